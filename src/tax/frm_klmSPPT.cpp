/*
 * Keeps the list of groups in an editable grid bound straight to its table, so cell edits are
 * written by the grid and only adding a row goes through the database here. When the list closes,
 * it can refill the group box of the open tax-rate form. That depends on the `ReturnFlag`
 * property: `Form_Load` resets it, so a caller has to set it to "IsiNJOP" after the load, or the
 * closing list refreshes nothing.
 */
#include "tax/frm_klmSPPT.h"

#include "common/LayoutsSppt.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Forms.h"
#include "tax/SpptData.h"
#include "tax/TaxForms.h"

#include <QComboBox>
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
    // "Menghapus" waits for the first click in the grid.
    connect(DBGrid1, &QAbstractItemView::pressed, this, [this] { cmd_hapus->setEnabled(true); });
    connect(DBGrid1, &ui::BoundGrid::writeFailed, this, [this] {
        ui::msgBox(DBGrid1->failureText({QStringLiteral("Data kelompok tidak tersimpan: ")}), ui::OKOnly | ui::Critical);
    });
}

// If the open fails, `db_` stays null, and both adding and the refill at closing stop on that.
void frm_klmSPPT::Form_Load() {
    // Nobody waits for a refresh until the tax-rate form says so after showing the list.
    setProperty("ReturnFlag", QStringLiteral("Data1"));
    cmd_hapus->setEnabled(false);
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
    ui::msgBox(QStringLiteral("Langsung isikan pada kolom kosong paling bawah pada tabel"), ui::OKOnly);
    if (!db_) return;
    // The next number and its row in one go, so two desks adding at once cannot take one number;
    // a failure adds nothing and says why.
    try {
        db::Transaction tx(*db_);
        // Starting from 0 gives the first group of an empty table the number 1.
        long long highest = 0;
        for (const db::Row& r : db_->select(QString::fromUtf8(SpptKelompok::Table))) {
            const QVariant& v = r[SpptKelompok::Kode];
            if (v.isNull()) continue;
            bool ok = false;
            // Codes are read as numbers even when stored as text; null codes and text that is no
            // number are passed over. With codes 1, 4 and "x" the highest is 4 and the new row
            // gets 5: the gaps at 2 and 3 are not filled. A fraction is cut, so 7.5 counts as 7
            // and leads to 8.
            const double n = v.toDouble(&ok);
            if (ok && n > double(highest)) highest = static_cast<long long>(n);
        }
        // Only the code is filled; the other fields stay empty for the clerk to type into the
        // grid.
        std::vector<QVariant> row(SpptKelompok::FieldCount);
        row[SpptKelompok::Kode] = highest + 1;
        db_->insert(QString::fromUtf8(SpptKelompok::Table), row);
        tx.commit();
    } catch (const std::exception& e) {
        taxforms::reportFailure(e, true);
        return;
    }
    // The row was inserted through `db_`, not through the grid, so the grid rereads the table
    // before its last row is made current for typing.
    DBGrid1->refresh();
    DBGrid1->setCurrentRowIndex(DBGrid1->rowCount() - 1);
}

void frm_klmSPPT::cmd_hapus_Click() { DBGrid1->deleteCurrentRow(); }

// Refills the group box only when the tax-rate form asked for it, is still found and has a
// `t_kelompok` box; otherwise the list just closes. The names are read again from the table, so
// groups added, renamed or deleted here show up there.
void frm_klmSPPT::Form_Unload(int&) {
    if (property("ReturnFlag").toString() != QStringLiteral("IsiNJOP") || !db_) return;
    ui::Form* entry = forms::findNamed("Isi_NJOP");
    auto* box = entry ? entry->findChild<QComboBox*>(QStringLiteral("t_kelompok")) : nullptr;
    if (!box) return;
    box->clear();
    try {
        box->addItems(sppt::groupNames(*db_));
    } catch (const std::exception& e) {
        taxforms::reportFailure(e, false);
    }
}
