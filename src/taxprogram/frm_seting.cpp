#include "taxprogram/frm_seting.h"

#include "common/LayoutsSppt.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBuilder.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace taxprogram {

namespace {

const char* const kColumns[5] = {KwitansiKasir::KabupatenName, KwitansiKasir::KecamatanName,
                                 KwitansiKasir::DesaName, KwitansiKasir::AlamatInstansiName,
                                 KwitansiKasir::PetugasName};
const char* const kCaptions[5] = {"Kop Baris 1", "Kop Baris 2", "Kop Baris 3", "Alamat", "Petugas"};
const int kWidths[5] = {100, 100, 100, 255, 100};

db::DatabasePtr receiptFile() {
    auto d = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::KwitansiKasir)));
    d->require(layouts::kwitansiKasir());
    return d;
}

QString table() { return db::quotedName(QString::fromUtf8(KwitansiKasir::Table)); }

}  // namespace

frm_seting::frm_seting() {
    setObjectName(QStringLiteral("frm_seting"));
    setCaption(QStringLiteral("Seting"));
    ui::FormBuilder make(this);
    Label6 = make.label("Label6", QStringLiteral("SETING BUAT KWITANSI"));
    QFont f = Label6->font();
    f.setBold(true);
    f.setPointSize(12);
    Label6->setFont(f);
    Label6->setAlignment(Qt::AlignCenter);
    auto* g = new QGridLayout;
    for (int i = 0; i < 5; ++i) {
        const QByteArray name = "Text" + QByteArray::number(i + 1);
        Text[size_t(i)] = make.line(name.constData(), kWidths[i]);
        g->addWidget(make.caption(QString::fromUtf8(kCaptions[i])), i, 0);
        g->addWidget(Text[size_t(i)], i, 1);
    }
    g->setColumnStretch(1, 1);
    auto* all = new QVBoxLayout(this);
    all->addWidget(Label6);
    all->addLayout(g);
    all->addStretch();
    resize(460, 230);
}

void frm_seting::Form_Load() {
    try {
        auto d = receiptFile();
        QStringList cols;
        for (const char* c : kColumns) cols << db::quotedName(QString::fromUtf8(c));
        const auto rows = d->query(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid LIMIT 1")
                                       .arg(cols.join(QStringLiteral(", ")), table()));
        if (rows.empty()) return;
        for (size_t i = 0; i < 5; ++i) {
            shown_[i] = db::asText(rows.front()[i]);
            Text[i]->setText(shown_[i]);
        }
        loaded_ = true;
    } catch (const std::exception& e) {
        ui::msgBox(QString::fromUtf8(e.what()), ui::OKOnly | ui::Critical);
    }
}

bool frm_seting::saveBound() {
    QStringList set;
    std::vector<QVariant> values;
    for (size_t i = 0; i < 5; ++i) {
        if (Text[i]->text() == shown_[i]) continue;
        set << db::quotedName(QString::fromUtf8(kColumns[i])) + QStringLiteral(" = ?");
        values.push_back(Text[i]->text());
    }
    if (set.isEmpty()) return true;
    try {
        auto d = receiptFile();
        db::Transaction tx(*d);
        d->exec(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = (SELECT min(rowid) FROM %1)")
                    .arg(table(), set.join(QStringLiteral(", "))),
                values);
        if (d->changes() != 1) throw db::Error(QString::fromUtf8(dbfile::KwitansiKasir) + QStringLiteral(": tabel kosong"));
        tx.commit();
    } catch (const std::exception& e) {
        ui::msgBox(db::failureText(QStringLiteral("Maaf, seting tidak tersimpan:\n"), e),
                   ui::OKOnly | ui::Critical, QStringLiteral("Kesalahan"));
        return false;
    }
    for (size_t i = 0; i < 5; ++i) shown_[i] = Text[i]->text();
    return true;
}

void frm_seting::Form_Deactivate() { saveBound(); }

void frm_seting::Form_Unload(int& cancel) {
    // What was typed is not lost: a failed write keeps the form open.
    if (!saveBound()) cancel = 1;
}

}  // namespace taxprogram
