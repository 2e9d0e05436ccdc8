#include "tax/frm_klmSPPT.h"

#include "common/LayoutsSppt.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBuilder.h"
#include "tax/SpptData.h"
#include "tax/TaxForms.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

frm_klmSPPT::frm_klmSPPT() {
    setObjectName(QStringLiteral("frm_klmSPPT"));
    setCaption(QStringLiteral("Daftar Kelompok"));
    ui::FormBuilder make(this);
    DBGrid1 = new ui::BoundGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    cmd_tambah = make.button("cmd_tambah", QStringLiteral("Menambah"));
    cmd_hapus = make.button("cmd_hapus", QStringLiteral("Menghapus"));
    cmd_keluar = make.button("cmd_keluar", QStringLiteral("Keluar"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmd_tambah);
    buttons->addWidget(cmd_hapus);
    buttons->addStretch();
    buttons->addWidget(cmd_keluar);
    auto* all = new QVBoxLayout(this);
    all->addWidget(DBGrid1, 1);
    all->addLayout(buttons);
    resize(620, 320);
    connect(cmd_tambah, &QPushButton::clicked, this, [this] { cmd_tambah_Click(); });
    connect(cmd_hapus, &QPushButton::clicked, this, [this] { cmd_hapus_Click(); });
    connect(cmd_keluar, &QPushButton::clicked, this, [this] { unload(); });
    connect(DBGrid1, &ui::BoundGrid::writeFailed, this, [](const QString& message) {
        ui::msgBox(QStringLiteral("Data kelompok tidak tersimpan: ") + message, ui::OKOnly | ui::Critical);
    });
}

void frm_klmSPPT::Form_Load() {
    try {
        db_ = sppt::open();
        DBGrid1->bindTable(db_, QString::fromUtf8(SpptKelompok::Table),
                           {{SpptKelompok::Kode, QStringLiteral("Kode"), ui::widthForChars(6)},
                            {SpptKelompok::NamaKelompok, QStringLiteral("Nama Kelompok"), ui::widthForChars(20)},
                            {SpptKelompok::Pengelola, QStringLiteral("Pengelola Kelompok"), ui::widthForChars(20)},
                            {SpptKelompok::Ket, QStringLiteral("Ket"), ui::widthForChars(20)}});
        DBGrid1->setEditable(true);
    } catch (const std::exception& e) {
        taxforms::reportFailure(e, false);
    }
}

void frm_klmSPPT::cmd_tambah_Click() {
    if (!db_) return;
    ui::msgBox(QStringLiteral("Langsung isikan pada kolom kosong paling bawah pada tabel"), ui::OKOnly);
    long long next = 1;
    try {
        const auto max = db_->query(QStringLiteral("SELECT max(%1) FROM %2")
                                        .arg(db::quotedName(QStringLiteral("Kode")),
                                             db::quotedName(QString::fromUtf8(SpptKelompok::Table))));
        if (!max.empty() && !max.front().front().isNull()) next = max.front().front().toLongLong() + 1;
    } catch (const std::exception&) {
    }
    if (DBGrid1->addRow({next})) DBGrid1->setCurrentRowIndex(DBGrid1->rowCount() - 1);
}

void frm_klmSPPT::cmd_hapus_Click() { DBGrid1->deleteCurrentRow(); }
