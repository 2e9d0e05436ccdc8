#include "platform/ui/Combo.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>

#include <memory>

namespace ui {

namespace {

// A list's entry: a field the file's table lacks is a DamagedFile, never an empty entry.
QString entryText(const db::Row& row, int field) { return db::textAt(row, field); }

// Empties a box and fills it without running its handlers, leaving nothing selected.
void refill(QComboBox* box, const QStringList& entries) {
    const QSignalBlocker block(box);
    box->clear();
    box->addItems(entries);
    box->setCurrentIndex(-1);
    if (box->isEditable()) box->setEditText(QString());
}

}  // namespace

QStringList listEntries(const db::Database& db, const ListSource& list) {
    QStringList out;
    if (list.field >= 0) db.field(list.table, list.field);   // there, even with no rows
    for (const auto& row : db.select(list.table, list.filter, list.order))
        out << entryText(row, list.field);
    return out;
}

int fillCombo(QComboBox* box, const db::Database& db, const ListSource& list) {
    const QStringList entries = listEntries(db, list);
    refill(box, entries);
    return int(entries.size());
}

int fillCombo(QComboBox* box, const db::Database& db, const QString& table, int fieldPos,
              const db::Criteria& filter, const db::Sort& order) {
    return fillCombo(box, db, ListSource{table, fieldPos, filter, order});
}

int fillCombos(const db::Database& db, const QString& table,
               const std::vector<std::pair<QComboBox*, int>>& boxesAndFields,
               const db::Criteria& filter, const db::Sort& order) {
    for (const auto& [box, field] : boxesAndFields)
        if (field >= 0) db.field(table, field);   // there, even with no rows: no box half filled
    const auto rows = db.select(table, filter, order);
    for (const auto& [box, field] : boxesAndFields) {
        QStringList entries;
        for (const auto& row : rows) entries << entryText(row, field);
        refill(box, entries);
    }
    return int(rows.size());
}

void setComboItems(QComboBox* box, const QStringList& items) {
    refill(box, items);
}

void prepareCombo(QComboBox* box, ComboStyle style) {
    const QSignalBlocker block(box);
    box->setEditable(style == ComboStyle::Dropdown);
    box->setInsertPolicy(QComboBox::NoInsert);
    // Typing is plain typing: no completion of the text from the list.
    if (box->isEditable()) box->setCompleter(nullptr);
    box->setCurrentIndex(-1);
}

int listIndex(const QComboBox* box) {
    const int index = box->currentIndex();
    if (index < 0) return -1;
    if (box->isEditable() && box->currentText() != box->itemText(index)) return -1;
    return index;
}

void setListIndex(QComboBox* box, int position) {
    if (position < 0 || position >= box->count()) {
        box->setCurrentIndex(-1);
        if (box->isEditable() && !box->currentText().isEmpty()) box->setEditText(QString());
        return;
    }
    if (box->currentIndex() == position && box->isEditable() &&
        box->currentText() != box->itemText(position)) {
        // Same entry, other text typed: show the entry again (the selection did not change).
        box->setEditText(box->itemText(position));
        return;
    }
    box->setCurrentIndex(position);
}

void setComboText(QComboBox* box, const QString& text) {
    const int match = box->findText(text, Qt::MatchExactly);
    if (box->isEditable()) {
        {
            const QSignalBlocker block(box);
            if (match >= 0) box->setCurrentIndex(match);
        }
        // The box shows this very text already (choosing the entry has just written it, or it
        // stood there): writing it again would change nothing but lay the text out once more
        // (a look-up fills many boxes).
        if (box->currentText() == text) return;
        box->setEditText(text);
        return;
    }
    setListIndex(box, match);
}

void showComboText(QComboBox* box, const QString& text) {
    if (!box->isEditable()) {
        box->setCurrentIndex(-1);
        setComboText(box, text);
        return;
    }
    const int match = box->findText(text, Qt::MatchExactly);
    if (match >= 0) {
        if (box->currentIndex() != match) {
            const QSignalBlocker block(box);
            box->setCurrentIndex(match);
        }
    } else if (box->currentIndex() != -1) {
        box->setCurrentIndex(-1);
    }
    if (box->currentText() != text) box->setEditText(text);
}

void clearCombo(QComboBox* box) {
    if (box->currentIndex() != -1) box->setCurrentIndex(-1);
    if (box->isEditable() && !box->currentText().isEmpty()) box->setEditText(QString());
}

void onComboClick(QComboBox* box, std::function<void()> handler) {
    // A user's pick emits currentIndexChanged then activated in one go; a selection by code
    // emits only currentIndexChanged; a pick of the entry already chosen emits only activated.
    // Run the handler once for each of the three.
    auto justChanged = std::make_shared<bool>(false);
    QObject::connect(box, &QComboBox::currentIndexChanged, box,
                     [box, handler, justChanged](int index) {
                         if (index < 0) return;
                         *justChanged = true;
                         QTimer::singleShot(0, box, [justChanged] { *justChanged = false; });
                         handler();
                     });
    QObject::connect(box, &QComboBox::activated, box, [handler, justChanged](int index) {
        if (*justChanged) {
            *justChanged = false;
            return;
        }
        if (index >= 0) handler();
    });
}

namespace {

// No box grows past this, whatever its entries: the window around it must stay on the screen.
constexpr int WidestBox = 180;

void refit(QComboBox* box) {
    box->setProperty("fitPending", false);
    const QFontMetrics fm(box->font());
    int longest = 0;
    for (int i = 0; i < box->count(); ++i) longest = std::max(longest, fm.horizontalAdvance(box->itemText(i)));
    QStyleOptionComboBox opt;
    opt.initFrom(box);
    opt.editable = box->isEditable();
    const int width =
        box->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, QSize(longest, fm.height()), box).width();
    const int wanted = std::min(width, WidestBox);
    if (wanted > box->minimumWidth()) box->setMinimumWidth(wanted);
}

}  // namespace

void fitLongestEntry(QComboBox* box) {
    if (box->property("fitsLongest").toBool()) return;
    box->setProperty("fitsLongest", true);
    // Once per batch of changes: a list of thousands fills row by row.
    auto later = [box] {
        if (box->property("fitPending").toBool()) return;
        box->setProperty("fitPending", true);
        QTimer::singleShot(0, box, [box] { refit(box); });
    };
    QAbstractItemModel* model = box->model();
    QObject::connect(model, &QAbstractItemModel::rowsInserted, box, later);
    QObject::connect(model, &QAbstractItemModel::modelReset, box, later);
    QObject::connect(model, &QAbstractItemModel::dataChanged, box, later);
    refit(box);
}

}  // namespace ui
