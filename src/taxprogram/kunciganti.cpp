/*
 * Shows the program's users in a grid and writes each edited cell at once. Form_Load() reads the
 * rows into shown_, whose index is the grid row, and changed() checks an edit against that copy,
 * saves it and replaces the copy with the row as written. filling_ separates the code's own cell
 * changes from the user's, since the grid signals both alike.
 */
#include "taxprogram/kunciganti.h"

#include "common/LayoutsNjop.h"
#include "common/Password.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Dialogs.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace taxprogram {

namespace {

db::DatabasePtr users() {
    auto d = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::NjopSystem)));
    d->require(layouts::njopSystem());
    return d;
}

// Quoted for use inside SQL text; the ShownRow calls are given the plain name.
QString table() { return db::quotedName(QString::fromUtf8(NjopSystem::Table)); }

}  // namespace

QString kunciganti::mask() { return QStringLiteral("********"); }

kunciganti::kunciganti() {
    setObjectName(QStringLiteral("kunciganti"));
    setCaption(QStringLiteral("Ganti Kunci"));
    DBGrid1 = new QTableWidget(0, 2, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("user"), QStringLiteral("code")});
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setColumnWidth(0, 180);
    (new QVBoxLayout(this))->addWidget(DBGrid1);
    resize(420, 220);
    connect(DBGrid1, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) { changed(i); });
}

void kunciganti::Form_Load() {
    // Stays set until the grid is filled; otherwise each setItem() would reach changed() as if
    // typed.
    filling_ = true;
    DBGrid1->setRowCount(0);
    shown_.clear();
    try {
        auto d = users();
        const QString t = QString::fromUtf8(NjopSystem::Table);
        for (const auto& id : d->query(QStringLiteral("SELECT rowid FROM %1 ORDER BY rowid").arg(table()))) {
            db::ShownRow row = d->shownRow(t, id[0].toLongLong());
            // A row deleted between the list of rowids and this read comes back empty and is left
            // out, so shown_ and the grid keep the same rows.
            if (row.empty()) continue;
            // The cells show the user and stand for the password: both are what a write expects.
            row.fields = {NjopSystem::User, NjopSystem::Code};
            shown_.push_back(std::move(row));
        }
        DBGrid1->setRowCount(int(shown_.size()));
        for (int r = 0; r < int(shown_.size()); ++r) showRow(r, shown_[size_t(r)]);
    } catch (const std::exception& e) {
        ui::msgBox(QString::fromUtf8(e.what()), ui::OKOnly | ui::Critical);
    }
    filling_ = false;
}

// The former value of filling_ is put back instead of false, because Form_Load() calls this with
// the flag already set and still has rows to fill.
void kunciganti::showRow(int r, const db::ShownRow& row) {
    const bool filling = filling_;
    filling_ = true;
    const QVariant user = NjopSystem::User < int(row.values.size()) ? row.values[NjopSystem::User] : QVariant();
    DBGrid1->setItem(r, 0, new QTableWidgetItem(db::asText(user)));
    DBGrid1->setItem(r, 1, new QTableWidgetItem(mask()));
    filling_ = filling;
}

// Handles one edited cell: column 1 is the password, column 0 the user name.
void kunciganti::changed(QTableWidgetItem* item) {
    if (filling_ || !item) return;
    const int r = item->row();
    if (r < 0 || r >= int(shown_.size())) return;
    const bool isCode = item->column() == 1;
    // The mask itself means no change, so leaving the cell as shown does not store eight asterisks
    // as a password.
    if (isCode && item->text() == mask()) return;
    const int field = isCode ? NjopSystem::Code : NjopSystem::User;
    try {
        // A typed password is kept only as its verifier; the cell shows the mask again.
        const QVariant value = isCode ? QVariant(password::makeVerifier(item->text())) : QVariant(item->text());
        auto d = users();
        const QString t = QString::fromUtf8(NjopSystem::Table);
        // Only into the row the grid shows, while it holds what the grid read of it: its user and
        // its password, whichever cell was typed into.
        db::Transaction tx(*d);
        d->requireShown(t, shown_[size_t(r)]);
        db::ShownRow now = d->saveShown(t, shown_[size_t(r)], {{field, value}});
        tx.commit();
        // Replaced only after the commit. A user renamed from A to B is then expected as B at the
        // next edit, while a failed write leaves the old expectation in place.
        shown_[size_t(r)] = std::move(now);
    } catch (const db::RowChanged& e) {
        ui::msgBox(db::failureText(QStringLiteral("Maaf, data pemakai tidak tersimpan:\n"), e),
                   ui::OKOnly | ui::Critical);
        // The row as it stands now, for the clerk to type into again.
        try {
            // If the row is gone or cannot be read, shown_ keeps its earlier copy and the grid
            // shows that again.
            db::ShownRow now = users()->shownRow(QString::fromUtf8(NjopSystem::Table), shown_[size_t(r)].rowid);
            now.fields = {NjopSystem::User, NjopSystem::Code};
            if (!now.empty()) shown_[size_t(r)] = now;
        } catch (const std::exception&) {
        }
        showRow(r, shown_[size_t(r)]);
        return;
    } catch (const std::exception& e) {
        ui::msgBox(db::failureText(QStringLiteral("Maaf, data pemakai tidak tersimpan:\n"), e),
                   ui::OKOnly | ui::Critical);
    }
    // Reached after a successful write and after an ordinary failure, so the typed password does
    // not stay readable in the grid.
    if (isCode) {
        filling_ = true;
        item->setText(mask());
        filling_ = false;
    }
}

}  // namespace taxprogram
