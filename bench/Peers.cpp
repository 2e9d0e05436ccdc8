/*
 * Holds what the paired benchmarks share: verdicts, the content of forms and grids taken down and
 * shown again in plain widgets, and comparisons of rows, database files and workbooks. The compare
 * functions return an empty text for agreement and otherwise describe the first difference;
 * differs() takes that text and either counts a passed check or stops the benchmark with an error.
 * The widget classes need their calls in order: WidgetsFloor must capture() before it can show(),
 * and PlainTable holds cells only between open() and close().
 */
#include "Peers.h"

#include "CheckRun.h"

#include "platform/db/Database.h"
#include "platform/office/SpreadsheetReader.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ScriptedDialogs.h"

#include <QComboBox>
#include <QHeaderView>
#include <QImageReader>
#include <QPixmap>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <string>

namespace bench {

// True means the two sides disagree and the benchmark has been marked as failed, so the caller
// should leave; false has already counted the check as passed.
bool differs(benchmark::State& state, const QString& what, const QString& why) {
    if (why.isEmpty()) {
        checkPassed();
        return false;
    }
    // The message must outlive the call: the library keeps the pointer.
    static std::vector<std::unique_ptr<std::string>> kept;
    // Each message has its own allocation, so its address holds when the vector grows and moves
    // its pointers.
    kept.push_back(std::make_unique<std::string>((what + QStringLiteral(": ") + why).toStdString()));
    state.SkipWithError(kept.back()->c_str());
    return true;
}

bool differs(benchmark::State& state, const QString& what, bool same) {
    return differs(state, what, same ? QString() : QStringLiteral("the peer and our side differ"));
}

// Writes each recorded dialog box as one line: what it showed, then the answer it got. The list is
// empty when the dialogs in use are not the scripted ones.
QStringList boxesShown() {
    QStringList out;
    const auto* boxes = dynamic_cast<const ui::ScriptedDialogs*>(&ui::Dialogs::instance());
    if (!boxes) return out;
    for (const ui::ScriptedDialogs::Box& b : boxes->boxes) {
        QString line = ui::boxKindName(b.kind);
        if (b.kind == ui::BoxKind::Message)
            line += QStringLiteral(" buttons %1 icon %2 default %3 escape %4")
                        .arg(b.buttons)
                        .arg(b.icon)
                        .arg(b.defaultButton)
                        .arg(ui::answerName(b.escape));
        line += QStringLiteral(" \"%1\": %2").arg(b.title, b.text);
        if (!b.defaultText.isEmpty()) line += QStringLiteral(" (default \"%1\")").arg(b.defaultText);
        if (!b.filter.isEmpty()) line += QStringLiteral(" (filter \"%1\")").arg(b.filter);
        line += QStringLiteral(" -> ");
        // A message box has a button as its answer; for the others the first answer present
        // counts. An empty text given as an answer shows as "", apart from "cancelled".
        if (b.kind == ui::BoxKind::Message) line += ui::answerName(b.answer);
        else if (b.textAnswer) line += QStringLiteral("\"%1\"").arg(*b.textAnswer);
        else if (b.colorAnswer) line += b.colorAnswer->name();
        else if (b.fontAnswer) line += b.fontAnswer->family();
        else line += QStringLiteral("cancelled");
        out << line;
    }
    return out;
}

QString compareBoxes(const QStringList& ours, const QStringList& theirs) {
    // Running to the longer list's end makes a missing box a difference too, shown as "none": with
    // 2 boxes against 3, box 3 is named if the first two agree.
    for (qsizetype i = 0; i < std::max(ours.size(), theirs.size()); ++i)
        if (i >= ours.size() || i >= theirs.size() || ours[i] != theirs[i])
            return QStringLiteral("%1 boxes against %2; box %3: %4 against %5")
                .arg(ours.size())
                .arg(theirs.size())
                .arg(i + 1)
                .arg(i < ours.size() ? ours[i] : QStringLiteral("none"), i < theirs.size() ? theirs[i] : QStringLiteral("none"));
    return {};
}

QString columnText(sqlite3_stmt* st, int column) {
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
    // The byte count is asked after the text, which may have been converted to UTF-8 first. NULL
    // gives a null string, which compares equal to an empty one, so callers that must tell them
    // apart also compare the column type.
    return t ? QString::fromUtf8(t, sqlite3_column_bytes(st, column)) : QString();
}

// ---- WidgetsFloor

namespace {

// Looks at the ancestors below `form` only, so a form that itself lies inside a date picker does
// not count.
bool insideDatePicker(const QWidget* w, const QWidget* form) {
    for (const QWidget* p = w->parentWidget(); p && p != form; p = p->parentWidget())
        if (qobject_cast<const ui::DatePicker*>(p)) return true;
    return false;
}

}  // namespace

// Sorts the form's widgets by how their content is set. The line edits within a date picker are
// left out, as the picker's own value covers them.
WidgetsFloor::WidgetsFloor(QWidget* form) {
    for (QLineEdit* e : form->findChildren<QLineEdit*>())
        if (!insideDatePicker(e, form)) edits_.push_back(e);
    for (QLabel* l : form->findChildren<QLabel*>()) {
        // A PictureBox is found among the labels, being one by inheritance; it is taken out here
        // because its content is a file path and not a text.
        if (auto* p = qobject_cast<ui::PictureBox*>(l)) {
            pictures_.push_back(p);
            pictureShown_.push_back(p->path());
        } else {
            labels_.push_back(l);
        }
    }
    for (ui::DatePicker* d : form->findChildren<ui::DatePicker*>()) dates_.push_back(d);
    // Editable boxes are kept apart because show() has to set them before the line edits; the edit
    // inside such a box is also among edits_.
    for (QComboBox* c : form->findChildren<QComboBox*>())
        (c->isEditable() ? choices_ : lists_).push_back(c);
}

// Takes down the form's present content as one more sample. Entry i of each list belongs to widget
// i of the matching member, so the widgets must stay the same between the constructor and show().
void WidgetsFloor::capture() {
    Sample s;
    for (QLineEdit* e : edits_) s.edits.push_back(e->text());
    for (QLabel* l : labels_) s.labels.push_back(l->text());
    for (ui::DatePicker* d : dates_) s.dates.push_back(d->value());
    for (QComboBox* c : lists_) s.lists.push_back(c->currentIndex());
    for (QComboBox* c : choices_) s.choices.push_back(c->currentIndex());
    for (ui::PictureBox* p : pictures_) s.pictures.push_back(p->path());
    samples_.push_back(std::move(s));
}

void WidgetsFloor::show(size_t k) {
    // The index wraps around: with 3 samples, k = 7 shows sample 1. At least one capture() must
    // have come before, as the remainder by zero is undefined.
    const Sample& s = samples_[k % samples_.size()];
    // The editable boxes come first: choosing an entry overwrites the text of the box's line edit,
    // and the loop over the edits then puts back the text that was captured, which need not be an
    // entry. Signals are blocked so that nothing reacts to the state in between.
    for (size_t i = 0; i < choices_.size(); ++i)
        if (choices_[i]->currentIndex() != s.choices[i]) {
            const QSignalBlocker quiet(choices_[i]);
            choices_[i]->setCurrentIndex(s.choices[i]);
        }
    // From here on a widget is touched only when its content differs, so the work is that of the
    // changes from one record to the next.
    for (size_t i = 0; i < edits_.size(); ++i)
        if (edits_[i]->text() != s.edits[i]) edits_[i]->setText(s.edits[i]);
    for (size_t i = 0; i < labels_.size(); ++i)
        if (labels_[i]->text() != s.labels[i]) labels_[i]->setText(s.labels[i]);
    for (size_t i = 0; i < dates_.size(); ++i)
        if (dates_[i]->value() != s.dates[i]) dates_[i]->setValue(s.dates[i]);
    for (size_t i = 0; i < lists_.size(); ++i)
        if (lists_[i]->currentIndex() != s.lists[i]) lists_[i]->setCurrentIndex(s.lists[i]);
    // A photo is read from its file again, by its content, and set as the label's picture.
    for (size_t i = 0; i < pictures_.size(); ++i) {
        // The path is remembered here because a pixmap does not tell which file it came from; the
        // same photo in two successive samples is not read twice.
        if (pictureShown_[i] == s.pictures[i]) continue;
        pictureShown_[i] = s.pictures[i];
        if (s.pictures[i].isEmpty()) {
            pictures_[i]->clear();
            continue;
        }
        QImageReader reader(s.pictures[i]);
        reader.setDecideFormatFromContent(true);
        // A file that cannot be read gives a null image, and the label then shows no picture.
        pictures_[i]->setPixmap(QPixmap::fromImage(reader.read()));
    }
}

// The text that sample k holds for `box`, with the index wrapped as in show(); a null string for a
// box that was not collected.
QString WidgetsFloor::textOf(size_t k, const QLineEdit* box) const {
    for (size_t i = 0; i < edits_.size(); ++i)
        if (edits_[i] == box) return samples_[k % samples_.size()].edits[i];
    return {};
}

// ---- list views

ShownRows shownRows(const ui::BoundGrid* grid) {
    ShownRows s;
    const auto* m = grid->model();
    for (int c = 0; c < m->columnCount(); ++c) {
        s.captions << m->headerData(c, Qt::Horizontal).toString();
        s.widths.push_back(grid->columnWidth(c));
    }
    s.size = grid->size();
    const int top = grid->rowAt(0);
    // With no row at the top of the viewport the grid is empty: the captions, widths and size are
    // returned without rows.
    if (top < 0) return s;
    int bottom = grid->rowAt(grid->viewport()->height() - 1);
    // rowAt() gives -1 for the lowest pixel when the rows end above it; the last row is then the
    // bottom one. A row cut off by the lower edge still counts as shown.
    if (bottom < 0) bottom = m->rowCount() - 1;
    s.first = top;
    for (int r = top; r <= bottom; ++r) {
        QStringList row;
        for (int c = 0; c < m->columnCount(); ++c) row << grid->cellText(r, c);
        s.rows.push_back(row);
    }
    return s;
}

PlainTable::PlainTable(QStringList captions, std::vector<int> widths, QSize size)
    : captions_(std::move(captions)), widths_(std::move(widths)), size_(size) {}

PlainTable::~PlainTable() = default;

// Builds the whole window anew at each call. Assigning window_ deletes the previous window
// together with its table, and table_ is a plain pointer to a child of the window, which owns it.
void PlainTable::open(const std::vector<QStringList>& rows, const QString& caption, int current) {
    window_ = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window_.get());
    layout->addWidget(new QLabel(caption, window_.get()));
    table_ = new QTableWidget(int(rows.size()), int(captions_.size()), window_.get());
    table_->setHorizontalHeaderLabels(captions_);
    for (size_t c = 0; c < widths_.size(); ++c) table_->setColumnWidth(int(c), widths_[c]);
    // Values beyond the last caption are dropped, and a row shorter than the captions leaves its
    // remaining cells without an item.
    for (size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size() && c < captions_.size(); ++c)
            table_->setItem(int(r), c, new QTableWidgetItem(rows[r][c]));
    layout->addWidget(table_);
    window_->resize(size_);
    window_->show();
    // Set after show(), when the table has its real height to scroll the row into view by.
    table_->setCurrentCell(current, 0);
}

// A cell without an item reads as an empty text, so each row comes out as wide as the table.
// Without an open window the result is empty.
std::vector<QStringList> PlainTable::cells() const {
    std::vector<QStringList> out;
    if (!table_) return out;
    for (int r = 0; r < table_->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < table_->columnCount(); ++c) {
            const QTableWidgetItem* i = table_->item(r, c);
            row << (i ? i->text() : QString());
        }
        out.push_back(row);
    }
    return out;
}

void PlainTable::close() {
    // The pointer is cleared first, since deleting the window deletes the table; cells() relies on
    // the null to know that nothing is open.
    table_ = nullptr;
    window_.reset();
}

// Sets up one table that is shown once and then filled again and again, in contrast to
// PlainTable's new window per opening.
TableFloor::TableFloor(const QStringList& captions, const std::vector<int>& widths, QSize size)
    : table_(std::make_unique<QTableWidget>(0, int(captions.size()))) {
    table_->setHorizontalHeaderLabels(captions);
    for (size_t c = 0; c < widths.size(); ++c) table_->setColumnWidth(int(c), widths[c]);
    table_->resize(size);
    table_->show();
}

TableFloor::~TableFloor() = default;

void TableFloor::fill(const std::vector<QStringList>& rows) {
    // Growing from 18 to 20 rows leaves the two new ones without items, which the loop then
    // creates; shrinking deletes the items of the rows cut off.
    if (table_->rowCount() != int(rows.size())) table_->setRowCount(int(rows.size()));
    for (size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size() && c < table_->columnCount(); ++c) {
            if (QTableWidgetItem* i = table_->item(int(r), c)) {
                // An item already there is kept, and an unchanged text is not set, which spares
                // the table a change notice and a repaint.
                if (i->text() != rows[r][c]) i->setText(rows[r][c]);
            } else {
                table_->setItem(int(r), c, new QTableWidgetItem(rows[r][c]));
            }
        }
}

// Gives a column's value as grid text from the bare statement. A whole float loses its fraction,
// 3.0 becoming "3". A stored date "2024-03-05" becomes "05-03-2024".
QString gridText(sqlite3_stmt* st, int column, int fieldType) {
    const int kind = sqlite3_column_type(st, column);
    if (kind == SQLITE_NULL) return {};
    if (kind == SQLITE_FLOAT) {
        const double d = sqlite3_column_double(st, column);
        if (d == double((long long)d)) return QString::number((long long)d);
        return QString::number(d, 'g', 15);
    }
    const QString t = columnText(st, column);
    const auto type = db::FieldType(fieldType);
    // Only the length and the two dashes are tested; a text in a date field that lacks them is
    // returned as stored.
    if ((type == db::FieldType::Date || type == db::FieldType::DateTime) && t.size() >= 10 && t[4] == u'-' &&
        t[7] == u'-') {
        QString out = t.mid(8, 2) + u'-' + t.mid(5, 2) + u'-' + t.left(4);
        // The time is added when it is not midnight: "2024-03-05 14:30:00" gives "05-03-2024
        // 14:30:00", and with 00:00:00 the date stands alone.
        if (type == db::FieldType::DateTime && t.size() >= 19 && t.mid(11, 8) != QLatin1String("00:00:00"))
            out += u' ' + t.mid(11, 8);
        return out;
    }
    return t;
}

QString compareRows(const std::vector<QStringList>& ours, const std::vector<QStringList>& theirs) {
    // No rows on our side is reported as a difference even if the peer has none either, because a
    // comparison of nothing would prove nothing.
    if (ours.empty()) return QStringLiteral("our side shows no row");
    if (ours.size() != theirs.size())
        return QStringLiteral("%1 rows against %2").arg(ours.size()).arg(theirs.size());
    for (size_t r = 0; r < ours.size(); ++r)
        if (ours[r] != theirs[r])
            return QStringLiteral("row %1: %2 against %3")
                .arg(r + 1)
                .arg(ours[r].join(QLatin1Char('|')), theirs[r].join(QLatin1Char('|')));
    return {};
}

// ---- what two sides wrote

std::vector<QString> storedRows(sqlite3* h, const std::string& sql) {
    sqlite3_stmt* st = nullptr;
    std::vector<QString> out;
    if (sqlite3_prepare_v2(h, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
        out.push_back(QStringLiteral("cannot read: ") + QString::fromUtf8(sqlite3_errmsg(h)));
        return out;
    }
    while (sqlite3_step(st) == SQLITE_ROW) {
        QString row;
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            if (c) row += u'|';
            // Each field carries SQLite's type number ahead of its text: the text "Ani" and the
            // integer 5 give "3:Ani|1:5". So a number stored as text shows as a difference.
            row += QString::number(sqlite3_column_type(st, c)) + u':' + columnText(st, c);
        }
        out.push_back(row);
    }
    sqlite3_finalize(st);
    return out;
}

// Compares what storedRows() gave for both sides, type numbers included; an empty list on our side
// counts as a failure.
QString compareStored(const std::vector<QString>& ours, const std::vector<QString>& theirs) {
    if (ours.empty()) return QStringLiteral("our side wrote no row");
    if (ours.size() != theirs.size())
        return QStringLiteral("%1 rows against %2").arg(ours.size()).arg(theirs.size());
    for (size_t r = 0; r < ours.size(); ++r)
        if (ours[r] != theirs[r]) return QStringLiteral("row %1: %2 against %3").arg(r + 1).arg(ours[r], theirs[r]);
    return {};
}

// Runs the same query on both files and steps the two results side by side, so only one row of
// each is held at a time. The query needs a fixed ORDER BY, or equal content in another order
// would differ.
QString compareFiles(const QString& ours, const QString& theirs, const std::string& sql, long long* rows) {
    sqlite3* a = nullptr;
    sqlite3* b = nullptr;
    sqlite3_stmt* sa = nullptr;
    sqlite3_stmt* sb = nullptr;
    QString why;
    const auto rowText = [](sqlite3_stmt* st) {
        QString row;
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            row += (c ? QStringLiteral("|") : QString()) + QString::number(sqlite3_column_type(st, c)) + u':' + columnText(st, c);
        return row;
    };
    long long n = 0;
    if (sqlite3_open_v2(ours.toUtf8().constData(), &a, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
        sqlite3_open_v2(theirs.toUtf8().constData(), &b, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(a, sql.c_str(), -1, &sa, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(b, sql.c_str(), -1, &sb, nullptr) != SQLITE_OK) {
        why = QStringLiteral("cannot read: ") + QString::fromUtf8(sqlite3_errmsg(sa ? b : a));
    } else {
        while (why.isEmpty()) {
            // Both statements are stepped in each round, and the loop ends as soon as either runs
            // out, so neither is stepped past its end.
            const bool ra = sqlite3_step(sa) == SQLITE_ROW, rb = sqlite3_step(sb) == SQLITE_ROW;
            if (!ra && !rb) break;
            ++n;
            if (ra != rb) {
                why = QStringLiteral("row %1 only on %2 side").arg(n).arg(ra ? QStringLiteral("our") : QStringLiteral("the peer's"));
                break;
            }
            bool same = sqlite3_column_count(sa) == sqlite3_column_count(sb);
            // The type is compared before the text, which keeps a NULL and an empty text apart
            // although columnText() makes them equal.
            for (int c = 0; same && c < sqlite3_column_count(sa); ++c)
                same = sqlite3_column_type(sa, c) == sqlite3_column_type(sb, c) && columnText(sa, c) == columnText(sb, c);
            if (!same) why = QStringLiteral("row %1: %2 against %3").arg(n).arg(rowText(sa), rowText(sb));
        }
        if (why.isEmpty() && n == 0) why = QStringLiteral("no row on either side");
    }
    // Reached on success and failure alike: a connection that failed to open must still be closed,
    // and SQLite accepts null for the statements and handles that were not made.
    sqlite3_finalize(sa);
    sqlite3_finalize(sb);
    sqlite3_close(a);
    sqlite3_close(b);
    // The number includes the row at which the comparison stopped.
    if (rows) *rows = n;
    return why;
}

// ---- workbooks

Cells sheetCells(const QString& path, const QString& sheet) {
    office::SpreadsheetReader r;
    if (!r.open(path)) return {};
    const QString name = sheet.isEmpty() ? r.sheetNames().value(0) : sheet;
    auto rows = r.readAll(name);
    // Evens out how writers leave cells empty: an empty text becomes an invalid value, and such
    // values at the end of a row and empty rows at the end of the sheet are dropped. "Ani", "", 5,
    // "" becomes three cells, the blank in the middle keeping its place.
    for (auto& row : rows) {
        for (QVariant& v : row)
            if (v.typeId() == QMetaType::QString && v.toString().isEmpty()) v = QVariant();
        while (!row.empty() && !row.back().isValid()) row.pop_back();
    }
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
}

QString compareCells(const Cells& ours, const Cells& theirs) {
    if (ours.empty()) return QStringLiteral("our workbook holds nothing");
    if (ours.size() != theirs.size())
        return QStringLiteral("rows differ: %1 against %2").arg(ours.size()).arg(theirs.size());
    for (size_t r = 0; r < ours.size(); ++r) {
        // The widths are compared first, so the loop below can index both rows with the same
        // column.
        if (ours[r].size() != theirs[r].size())
            return QStringLiteral("row %1 has %2 cells against %3").arg(r + 1).arg(ours[r].size()).arg(theirs[r].size());
        // The type has to agree as well as the value, so a number 5 and the text "5" differ; the
        // message names both types, as the values alone could look the same.
        for (size_t c = 0; c < ours[r].size(); ++c)
            if (ours[r][c] != theirs[r][c] || ours[r][c].typeId() != theirs[r][c].typeId())
                return QStringLiteral("row %1 column %2: %3 (%4) against %5 (%6)")
                    .arg(r + 1)
                    .arg(c + 1)
                    .arg(ours[r][c].toString(), QString::fromLatin1(ours[r][c].typeName()))
                    .arg(theirs[r][c].toString(), QString::fromLatin1(theirs[r][c].typeName()));
    }
    return {};
}

}  // namespace bench
