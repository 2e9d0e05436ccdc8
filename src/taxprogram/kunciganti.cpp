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

QString column(int field) { return db::quotedName(layouts::njopSystem().fields[size_t(field)].name); }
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
    filling_ = true;
    DBGrid1->setRowCount(0);
    try {
        auto d = users();
        const auto rows = d->query(QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid")
                                       .arg(column(NjopSystem::User), table()));
        DBGrid1->setRowCount(int(rows.size()));
        for (int r = 0; r < int(rows.size()); ++r) {
            auto* user = new QTableWidgetItem(db::asText(rows[size_t(r)][1]));
            user->setData(Qt::UserRole, rows[size_t(r)][0]);
            DBGrid1->setItem(r, 0, user);
            DBGrid1->setItem(r, 1, new QTableWidgetItem(mask()));
        }
    } catch (const std::exception& e) {
        ui::msgBox(QString::fromUtf8(e.what()), ui::OKOnly | ui::Critical);
    }
    filling_ = false;
}

void kunciganti::changed(QTableWidgetItem* item) {
    if (filling_ || !item) return;
    const int r = item->row();
    const QTableWidgetItem* user = DBGrid1->item(r, 0);
    if (!user) return;
    const long long id = user->data(Qt::UserRole).toLongLong();
    const bool isCode = item->column() == 1;
    if (isCode && item->text() == mask()) return;
    try {
        // A typed password is kept only as its verifier; the cell shows the mask again.
        const QVariant value = isCode ? QVariant(password::makeVerifier(item->text())) : QVariant(item->text());
        auto d = users();
        db::Transaction tx(*d);
        d->exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?")
                    .arg(table(), column(isCode ? NjopSystem::Code : NjopSystem::User)),
                {value, id});
        tx.commit();
    } catch (const std::exception& e) {
        ui::msgBox(db::failureText(QStringLiteral("Maaf, data pemakai tidak tersimpan:\n"), e),
                   ui::OKOnly | ui::Critical);
    }
    if (isCode) {
        filling_ = true;
        item->setText(mask());
        filling_ = false;
    }
}

}  // namespace taxprogram
