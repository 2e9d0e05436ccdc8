// The land and building tax's saves in the table of saves on a failing disk (failing_saves.h).

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "failing_saves.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Timer.h"
#include "shell/MenuTargets.h"
#include "tax/Frm_SPPT_bayar.h"
#include "tax/Frm_SPPT_master.h"
#include "tax/Isi_BayarNJOP.h"
#include "tax/SpptRecordPanel.h"
#include "tax/Isi_NJOP.h"
#include "tax/frm_dialogcopi.h"
#include "tax/frm_klmSPPT.h"
#include "tax/frm_resetSPPT.h"
#include "tax/tax_fixture.h"

namespace {

using namespace failingsaves;

struct Tax : On<TaxOffice> {
    QString stored() override {
        return dump(*sppt, {SpptMaster::Table, SpptBayar::Table, SpptShow::Table, SpptSeting::Table, SpptKelompok::Table});
    }
};

// The payment desk of the main program: bills paid into the batch, then the batch zeroed.
struct Desk : Tax {
    Isi_BayarNJOP* f = nullptr;
    void desk() {
        addGroup(1, s("KELOMPOK I"));
        addBill(s("N1"), s("AMIN"), 1000000, s("KELOMPOK I"), s(""), s("RT 01 RW 02"));
        addBill(s("N2"), s("BUDI"), 525000);
        f = forms::get<Isi_BayarNJOP>();
        f->show();
        f->t_stor->setEditText(s("Pak Lurah"));
    }
    void pay(const QString& nop) {
        f->t_njop->setText(nop);
        f->Proses();
        f->cmd_simpan_Click();
    }
    void receiptFlag(int v) {
        office->open(QString::fromUtf8(dbfile::NjopSystem))->update(NjopSystem::Table, {}, {{NjopSystem::CetakKwitansi, v}});
    }
};

// A bill paid.
struct Payment : Desk {
    void prepare() override {
        desk();
        f->t_njop->setText(s("N1"));
        f->Proses();
    }
    void press() override { f->cmd_simpan_Click(); }
    bool kept() override { return f->t_njop->text() == "N1" && f->t_stor->currentText() == "Pak Lurah"; }
};

// The batch zeroed without a receipt.
struct Zeroing : Desk {
    void prepare() override {
        receiptFlag(0);
        desk();
        pay(s("N1"));
        pay(s("N2"));
    }
    void press() override { f->Command1_Click(); }
    bool kept() override { return f->l_jalan->text() == "1.525.000"; }
};

// The batch zeroed with its receipt: the receipt's record beside the tax file, then printed. Told
// that the zeroing may be stored (its commit failing past its point, or its files unreadable once
// it failed), it prints no receipt: the checker holds every row to that.
struct ZeroingWithReceipt : Zeroing {
    void prepare() override {
        desk();
        pay(s("N1"));
        pay(s("N2"));
        f->Timer1->tick();
    }
    QString stored() override {
        return Tax::stored() + dumpFile(office->path(QString::fromUtf8(dbfile::KwitansiKasir)), {KwitansiKasir::Table});
    }
};

// The desk's choice of printing a receipt.
struct ReceiptChoice : Desk {
    bool ticked = false;
    void prepare() override {
        desk();
        f->c_kwi->setChecked(!f->c_kwi->isChecked());
        ticked = f->c_kwi->isChecked();
    }
    void press() override { f->c_kwi_Click(); }
    QString stored() override { return dumpFile(office->path(QString::fromUtf8(dbfile::NjopSystem)), {NjopSystem::Table}); }
    // The tick is the clerk's: it stays as he set it, for him to click again.
    bool kept() override { return forms::find<Isi_BayarNJOP>() == f && f->c_kwi->isChecked() == ticked; }
};

// A bill's rate entered for every row of its NOP.
struct RateEntry : Tax {
    Isi_NJOP* f = nullptr;
    void prepare() override {
        addBill(s("N1"), s("PERTAMA"), 100000, s("KELOMPOK I"), s("01-02-2026"));
        addBill(s("N1"), s("KEDUA"), 200000, s("KELOMPOK II"));
        f = forms::get<Isi_NJOP>();
        f->show();
        f->t_njop->setText(s("N1"));
        f->pCari();
        f->t_nama->setText(s("BARU"));
        f->t_nwp->setText(s("1.500.000"));
        f->Timer1->tick();
    }
    void press() override { f->cmd_simpan->click(); }
    bool kept() override { return f->t_nama->text() == "BARU" && f->t_nwp->text() == "1.500.000"; }
};

// Every row of a NOP deleted.
struct RateDeletion : RateEntry {
    void prepare() override {
        addBill(s("N1"), s("NOL"), 0);
        addBill(s("N1"), s("NOL"), 0);
        addBill(s("N2"), s("LAIN"));
        f = forms::get<Isi_NJOP>();
        f->show();
        f->t_njop->setText(s("N1"));
        f->pCari();
        f->Timer1->tick();
    }
    void press() override { f->cmd_hps_Click(); }
    bool kept() override { return f->t_njop->text() == "N1"; }
};

// A new group of the group list (its number taken with its row).
struct NewGroup : Tax {
    frm_klmSPPT* f = nullptr;
    void prepare() override {
        addGroup(1, s("KELOMPOK I"));
        f = forms::get<frm_klmSPPT>();
        f->show();
    }
    void press() override { f->cmd_tambah_Click(); }
    bool kept() override { return f->DBGrid1->rowCount() == 1; }
    QStringList toldBeforeWriting() override { return {s("Langsung isikan pada kolom kosong paling bawah pada tabel")}; }
};

// A group's name typed into its cell.
struct GroupCell : NewGroup {
    void prepare() override {
        NewGroup::prepare();
        f->DBGrid1->setCellText(0, 1, s("KELOMPOK SATU"));
        f->DBGrid1->setCurrentRowIndex(0);
    }
    void press() override { f->DBGrid1->setCellText(0, 2, s("PAK RT")); }
    // The cell shows what is stored again.
    bool kept() override {
        const auto rows = sppt->select(QString::fromUtf8(SpptKelompok::Table), {}, {}, 1);
        return !rows.empty() && f->DBGrid1->cellText(0, 2) == db::asText(rows.front()[2]);
    }
};

// The reset of the tax file: a dated copy in Backup first, then every payment gone.
struct ResetPayments : Tax {
    frm_resetSPPT* f = nullptr;
    void prepare() override {
        addBill(s("N1"), s("ANI"), 5000, s("K"), s("01-03-2026"));
        sppt->insert(SpptBayar::Table, {s("N1"), s("01-03-2026"), s("08:00:00"), 5000, s("ani")});
        f = forms::get<frm_resetSPPT>();
        f->show();
        boxes->push(ui::Answer::Yes);
    }
    void press() override { f->Command2_Click(); }
    // Nothing typed: the form stays, ready to run again.
    bool kept() override { return forms::find<frm_resetSPPT>() == f && f->Command2->isEnabled(); }
    QString fileFolder() override { return office->path(s("Backup")); }
};

// The tax file copied out into a new dated folder of the chosen place.
struct TaxFileOut : Tax {
    QTemporaryDir elsewhere;
    frm_dialogcopi* f = nullptr;
    void prepare() override {
        addBill(s("N1"), s("AMIN"));
        f = forms::get<frm_dialogcopi>();
        f->l_indek->setText(s("keluar pbb"));
        f->show();
        f->Text3->setText(QDir::toNativeSeparators(elsewhere.path() + s("/20260309101500")));
    }
    void press() override { f->C_simpan_Click(); }
    QString stored() override {
        return filesOf(elsewhere.path() + s("/20260309101500")) +
               dumpFile(elsewhere.path() + s("/20260309101500/SPPT.mdb"), {SpptMaster::Table});
    }
    bool kept() override { return f->Text3->text().endsWith(s("20260309101500")); }
    QString fileFolder() override { return elsewhere.path(); }
};

// A tax file of another office copied in over ours.
struct TaxFileIn : Tax {
    QTemporaryDir elsewhere;
    frm_dialogcopi* f = nullptr;
    void prepare() override {
        addBill(s("N1"), s("AMIN"));
        const QString theirs = elsewhere.path() + s("/sppt.MDB");
        db::Database::copyFile(office->path(QString::fromUtf8(dbfile::Sppt)), theirs);
        db::Database::open(theirs)->update(SpptMaster::Table, {}, {{SpptMaster::Nama, s("DARI LUAR")}});
        f = forms::get<frm_dialogcopi>();
        f->l_indek->setText(s("masuk pbb"));
        f->show();
        f->Text3->setText(QDir::toNativeSeparators(elsewhere.path()));
    }
    void press() override { f->C_simpan_Click(); }
    bool kept() override { return f->Text3->text() == QDir::toNativeSeparators(elsewhere.path()); }
    QString fileFolder() override { return office->programDir(); }
};

// A bill's record corrected in the master form for every row of its NOP.
struct MasterRecord : Tax {
    Frm_SPPT_master* f = nullptr;
    void prepare() override {
        sppt->update(SpptSeting::Table, {}, {{SpptSeting::KodeWilayah, s("32.02.")}});
        addGroup(1, s("KELOMPOK I"));
        addBill(s("N1"), s("PERTAMA"), 1000, s("KELOMPOK I"), s("01-01-2026"));
        addBill(s("N1"), s("KEDUA"), 1500000);
        f = forms::get<Frm_SPPT_master>();
        f->show();
        f->rec->txt_nosppt->setText(s("N1"));
        f->Proses();
        f->rec->t_tempo->setText(s("30-09-2026"));
        f->rec->c_kelompok->setEditText(s("KELOMPOK I"));
        f->rec->t_obj[0]->setText(s("BUMI"));
        f->rec->t_pajak->setText(s("1.750.000"));
    }
    void press() override { f->Command1_Click(); }
    bool kept() override { return f->rec->t_pajak->text() == "1.750.000"; }
};

// A payment at the desk that takes the cash and records the officer.
struct DeskPayment : Tax {
    Frm_SPPT_bayar* f = nullptr;
    void prepare() override {
        addGroup(1, s("KELOMPOK I"), s("PAK RT"));
        addBill(s("N1"), s("ANI"), 150000, s("KELOMPOK I"));
        menutargets::reset();
        f = forms::get<Frm_SPPT_bayar>();
        f->show();
        f->l_ckun->setText(s("Bayar pajak"));   // what the gate writes as it admits
        f->show();
        f->rec->txt_nosppt->setText(s("N1"));
        f->Proses();
        f->rec->c_kelompok->setCurrentIndex(0);
        f->t_bayar->setText(s("200.000"));
        f->t_bayar_Enter();
        f->Timer1->tick();
        f->t_tugas->setText(s("Petugas A"));
    }
    void press() override { f->Command1_Click(); }
    bool kept() override { return f->rec->txt_nosppt->text() == "N1" && f->t_bayar->text() == "200.000"; }
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Tax, FailingSave,
                         ::testing::Values(row<Payment>("Payment"), row<Zeroing>("Zeroing"), row<ZeroingWithReceipt>("ZeroingWithReceipt"),
                                           row<ReceiptChoice>("ReceiptChoice"),
                                           row<RateEntry>("RateEntry"), row<RateDeletion>("RateDeletion"),
                                           row<NewGroup>("NewGroup"), row<GroupCell>("GroupCell"),
                                           row<ResetPayments>("ResetPayments"), row<TaxFileOut>("TaxFileOut"),
                                           row<TaxFileIn>("TaxFileIn"), row<MasterRecord>("MasterRecord"),
                                           row<DeskPayment>("DeskPayment")),
                         nameOf);
