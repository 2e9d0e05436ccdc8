/*
 * Shows the voter list in a grid and empties the table once a password gate has let the user
 * through. Control leaves the form at the button click and comes back through hapusdpt(), which
 * copies the file, deletes inside a transaction and reloads the grid. The database pointer doubles
 * as the permission to delete: it is set only while the list could be opened and bound.
 */
#include "voters/frm_hapusdpt.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/DatedCopy.h"
#include "common/Layouts.h"
#include "common/Voters.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Forms.h"
#include "shell/Frm_Pasword.h"

frm_hapusdpt::frm_hapusdpt() {
    setObjectName(QStringLiteral("frm_hapusdpt"));
    setCaption(QStringLiteral("Fasilitas Penghapusan Data Pemilih"));
    const ui::FormBuilder make(this);
    DBGrid1 = new ui::BoundGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    Command1 = make.button("Command1", QStringLiteral("Hapus"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(DBGrid1, 1);
    auto* h = new QHBoxLayout;
    h->addStretch(1);
    h->addWidget(Command1);
    l->addLayout(h);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

frm_hapusdpt::~frm_hapusdpt() = default;

void frm_hapusdpt::Form_Load() {
    resize(760, 420);
    try {
        dpt_ = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Dpt)));
        DBGrid1->bindTable(dpt_, QString::fromUtf8(Dpt::Table),
                           {{Dpt::TPS, QStringLiteral("TPS"), 50},
                            {Dpt::NoDaftar, QStringLiteral("No"), 60},
                            {Penduduk::KTP, QStringLiteral("NIK"), 150},
                            {Penduduk::Nama, QStringLiteral("Nama"), 200},
                            {Penduduk::Dukuh, QStringLiteral("Dukuh"), 120},
                            {Penduduk::RT, QStringLiteral("RT"), 40},
                            {Penduduk::RW, QStringLiteral("RW"), 40}});
    } catch (const db::Error& e) {
        dpt_.reset();   // a list that cannot be shown is not deleted either
        if (!ui::reportIfDamaged(e)) ui::msgBox(e.message(), ui::Critical, QStringLiteral("ERROR FILE"));
    }
}

void frm_hapusdpt::Command1_Click() {
    auto* gate = forms::get<Frm_Pasword>();
    gate->show();
    // Tells the shared password form which request it is answering. This form is disabled
    // meanwhile, so the button cannot be pressed a second time while the gate is open.
    gate->l_index->setText(QStringLiteral("HapusDPT"));
    setEnabled(false);
}

void frm_hapusdpt::hapusdpt() {
    // An empty pointer means that Form_Load() could not show the list.
    if (!dpt_) return;
    // The list is kept first as a dated copy in Backup; without the copy nothing is deleted.
    try {
        datedcopy::make(QString::fromUtf8(dbfile::Dpt), QStringLiteral("dpt"), sys::now());
    } catch (const std::exception& e) {
        ui::msgBox(QStringLiteral("Salinan DPT.mdb tidak dapat dibuat, data pemilih tidak dihapus") +
                       QStringLiteral("\r\n") + QString::fromUtf8(e.what()),
                   ui::Critical, QStringLiteral("PERINGATAN !"));
        // Leaving here keeps the order copy first, delete second: without a copy the table is not
        // touched.
        return;
    }
    try {
        db::Transaction tx(*dpt_);
        // Empty criteria match every row. Only commit() makes the deletion final, so an error
        // thrown before it leaves through the catch below with nothing committed.
        dpt_->remove(QString::fromUtf8(Dpt::Table), {});
        tx.commit();
    } catch (const db::Error& e) {
        ui::msgBox(db::failureText({QStringLiteral("Data pemilih gagal dihapus, tidak ada yang berubah\r\n")}, e),
                   ui::Critical, QStringLiteral("PERINGATAN !"));
    }
    // Runs after a failed deletion too, so the grid shows what the table really holds.
    DBGrid1->refresh();
}
