#include "tax/frm_resetSPPT.h"

#include "common/DatedCopy.h"
#include "common/LayoutsSppt.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/text/Dates.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBuilder.h"
#include "shell/TaxHost.h"
#include "tax/SpptData.h"
#include "tax/TaxForms.h"

#include <QDir>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

frm_resetSPPT::frm_resetSPPT() {
    setObjectName(QStringLiteral("frm_resetSPPT"));
    setCaption(QStringLiteral("Program Kushus"));
    ui::FormBuilder make(this);
    Command1 = make.button("Command1", taxhost::current().isTaxProgram()
                                           ? QStringLiteral("Menghapus semua data Wajib Pajak")
                                           : QStringLiteral("Menghapus semua data WP"));
    Command2 = make.button("Command2", QStringLiteral("Menghapus semua pembayaran NJOP"));
    Command3 = make.button("Command3", QStringLiteral("Menghapus semua tagihan Pajak"));
    pb1 = new QProgressBar(this);
    pb1->setObjectName(QStringLiteral("pb1"));
    pb1->setRange(0, 100);
    pb1->setValue(0);
    auto* l = new QVBoxLayout(this);
    for (QWidget* w : {static_cast<QWidget*>(Command1), static_cast<QWidget*>(Command2),
                       static_cast<QWidget*>(Command3), static_cast<QWidget*>(pb1)})
        l->addWidget(w);
    resize(360, 170);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
}

void frm_resetSPPT::Form_Activate() {
    taxhost::holdMainWindow();
    if (!taxhost::current().isTaxProgram()) pb1->setValue(0);
}

void frm_resetSPPT::Form_Unload(int&) { taxhost::releaseMainWindow(); }

bool frm_resetSPPT::confirmAndBackup(const QString& what) {
    lastBackup_.clear();
    // The question stands on "Tidak": Enter twice on the form wipes nothing.
    if (ui::msgBox(QStringLiteral("Yakin akan ") + what + QStringLiteral("?\r\n"
                   "Salinan SPPT.mdb yang sekarang disimpan dulu di folder Backup."),
                   ui::YesNo | ui::Critical | ui::DefaultButton2, QStringLiteral("AWAS BAHAYA")) != ui::Answer::Yes)
        return false;
    // Two actions in one second keep two copies.
    QString copy;
    try {
        copy = datedcopy::make(QString::fromUtf8(dbfile::Sppt), QStringLiteral("sppt"), sys::now());
    } catch (const std::exception& e) {
        ui::msgBox(QStringLiteral("Salinan SPPT.mdb tidak dapat dibuat, data tidak dihapus: ") +
                       QString::fromUtf8(e.what()),
                   ui::OKOnly | ui::Critical);
        return false;
    }
    lastBackup_ = copy;
    return true;
}

void frm_resetSPPT::Command1_Click() {
    if (!confirmAndBackup(QStringLiteral("menghapus semua data wajib pajak"))) return;
    try {
        auto d = sppt::open();
        db::Transaction tx(*d);
        d->remove(SpptMaster::Table, {});
        tx.commit();
    } catch (const std::exception& e) {
        taxforms::reportFailure(e, true);
        return;
    }
    ui::msgBox(QStringLiteral("Semua data wajib pajak telah dihapus.\r\nSalinan data lama: ") +
                   lastBackup_,
               ui::OKOnly | ui::Information, QStringLiteral("Info"));
}

void frm_resetSPPT::Command2_Click() {
    if (!confirmAndBackup(QStringLiteral("menghapus semua pembayaran NJOP"))) return;
    try {
        auto d = sppt::open();
        db::Transaction tx(*d);
        pb1->setValue(50);
        d->update(SpptMaster::Table, {}, {{SpptMaster::TglBayar, QStringLiteral("")}});
        pb1->setValue(0);
        d->remove(SpptBayar::Table, {});
        tx.commit();
    } catch (const std::exception& e) {
        pb1->setValue(0);
        taxforms::reportFailure(e, true);
        return;
    }
    ui::msgBox(QStringLiteral("Semua Bukti dan tgl Pembayaran  telah dihapus, namun tarif pajak di "
                              "master tetap\r\nSalinan data lama: ") + lastBackup_,
               ui::OKOnly | ui::Critical, QStringLiteral("Info"));
}

void frm_resetSPPT::Command3_Click() {
    if (!confirmAndBackup(QStringLiteral("menghapus semua tagihan pajak"))) return;
    try {
        auto d = sppt::open();
        db::Transaction tx(*d);
        d->update(SpptMaster::Table, {},
                  {{SpptMaster::TarifPajak, 0}, {SpptMaster::TglBayar, QStringLiteral("")}});
        tx.commit();
        pb1->setValue(100);
    } catch (const std::exception& e) {
        taxforms::reportFailure(e, true);
        return;
    }
    ui::msgBox(QStringLiteral("Data Tagihan Pajak telah kosong\r\nSalinan data lama: ") + lastBackup_,
               ui::OKOnly | ui::Critical, QStringLiteral("Info"));
    pb1->setValue(0);
}
