// The road of the land and building tax in the main program: a bill typed in the tax-rate entry
// form ("1.500.000"), paid at the main program's desk ("Pem&bayaran PBB") with the change shown,
// then two payments taken at the collector's desk ("PBB" of the toolbar, in an office without
// the tax program) and the batch zeroed, which prints the numbered receipt and its recap.

#include "road_fixture.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QToolBar>
#include <QToolButton>

#include "common/LayoutsSppt.h"
#include "platform/office/Workbook.h"
#include "platform/sys/Paths.h"
#include "support/RoadDialogs.h"
#include "tax/Frm_SPPT_bayar.h"
#include "tax/Frm_SPPT_master.h"
#include "tax/Isi_BayarNJOP.h"
#include "tax/Isi_NJOP.h"
#include "tax/SpptRecordPanel.h"
#include "tax/frm_resetSPPT.h"

namespace {

using road::Road;
using road::Row;

template <class R>
QString t(const R& r, int f) { return db::asText(r[f]); }

class TaxRoad : public Road {
protected:
    void SetUp() override {
        Road::SetUp();
        sp = office->open(QString::fromUtf8(dbfile::Sppt));
        sp->insert(SpptKelompok::Table, {1, QStringLiteral("KELOMPOK I"), QStringLiteral("PAK RT"), QString()});
        addBill("33.01.001.002-0001.0", "BUDI", 525000);
        addBill("33.01.001.002-0002.0", "CICI", 75000);
        // The receipt's letterhead, as the office has set it up.
        office->open(QString::fromUtf8(dbfile::KwitansiKasir))
            ->exec(QStringLiteral("UPDATE \"Office Address List\" SET \"Kabupaten\" = ?, "
                                  "\"Kecamatan\" = ?, \"Desa\" = ?"),
                   {QStringLiteral("PEMERINTAH KABUPATEN SUKABUMI"),
                    QStringLiteral("KECAMATAN CIREUNGHAS"), QStringLiteral("DESA SUKAMAJU")});
    }
    void TearDown() override {
        sp.reset();
        Road::TearDown();
    }
    void addBill(const char* nop, const char* name, qint64 rupiah) {
        Row r(SpptMaster::FieldCount);
        r[SpptMaster::No_SPPT] = QString::fromUtf8(nop);
        r[SpptMaster::Nama] = QString::fromUtf8(name);
        r[SpptMaster::AlamatWP] = QStringLiteral("RT 002 RW 001");
        r[SpptMaster::TarifPajak] = rupiah;
        r[SpptMaster::TglBayar] = QString();
        r[SpptMaster::Kelompok] = QStringLiteral("KELOMPOK I");
        sp->insert(SpptMaster::Table, r);
    }
    auto bills(const QString& nop) const {
        return sp->select(SpptMaster::Table, db::Criteria::eq(SpptMaster::No_SPPT, nop));
    }
    QStringList started(sys::RecordingLauncher::Start::Kind kind) const {
        QStringList out;
        for (const auto& s : office->launcher().starts)
            if (s.kind == kind) out << s.target;
        return out;
    }
    // A button of the main toolbar, clicked.
    static void clickToolbar(Menu_Utama* m, const char* key) {
        QAction* a = m->Toolbar1->findChild<QAction*>(QString::fromUtf8(key));
        ASSERT_NE(a, nullptr) << key;
        QWidget* b = m->Toolbar1->widgetForAction(a);
        ASSERT_NE(b, nullptr) << key;
        click(b);
        QCoreApplication::processEvents();
    }

    // The main program's payment desk, from its menu item past the password.
    Frm_SPPT_bayar* openDesk(Menu_Utama* m) {
        chooseWithMouse(m, {"pbb00", "pbb3_st"});
        passGate("byrsppt");
        auto* d = forms::find<Frm_SPPT_bayar>();
        EXPECT_TRUE(d && d->isVisible());
        return d;
    }

    db::DatabasePtr sp;
};

TEST_F(TaxRoad, ABillEnteredPaidAtBothDesksAndTheBatchZeroedWithItsReceipt) {
    const QString nop = QStringLiteral("33.01.001.002-0003.0");
    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);

    // ---- the bill, typed into the tax-rate entry form ----------------------------------------
    chooseWithMouse(m, {"pbb00", "pbb1m_st", "PBB2_st"});
    passGate("Isinjop");
    auto* e = forms::find<Isi_NJOP>();
    ASSERT_TRUE(e && e->isVisible());
    EXPECT_FALSE(m->isEnabled()) << "the entry form holds the main window";
    click(e->t_njop);
    enter(nop);                                  // unknown: a new bill
    EXPECT_EQ(e->mode(), "baru");
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_TRUE(m->isMinimized()) << "the main window the entry form holds stays on the task bar";
    click(e->t_nama);
    enter(QStringLiteral("AMIN"));
    EXPECT_EQ(focused(), "t_alamat");
    enter(QStringLiteral("RT 003 RW 001"));
    EXPECT_EQ(focused(), "t_kelompok");
    pick(e->t_kelompok, QStringLiteral("KELOMPOK I"));
    click(e->t_nwp);
    type(QStringLiteral("1.500.000"));
    shot(e, QStringLiteral("road_Isi_NJOP"));
    click(e->cmd_simpan);
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    auto rows = bills(nop);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(t(rows[0], SpptMaster::Nama), "AMIN");
    EXPECT_EQ(t(rows[0], SpptMaster::AlamatWP), "RT 003 RW 001");
    EXPECT_EQ(rows[0][SpptMaster::TarifPajak].toLongLong(), 1500000);
    EXPECT_EQ(t(rows[0], SpptMaster::Kelompok), "KELOMPOK I");
    EXPECT_EQ(e->t_njop->text(), "") << "the form is ready for the next bill";
    road::closeWindow(e);
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<Isi_NJOP>(), nullptr);
    EXPECT_TRUE(m->isEnabled());

    // ---- paid at the main program's desk, the change shown -----------------------------------
    chooseWithMouse(m, {"pbb00", "pbb3_st"});
    passGate("byrsppt");
    auto* d = forms::find<Frm_SPPT_bayar>();
    ASSERT_TRUE(d && d->isVisible());
    EXPECT_EQ(d->t_tgl->text(), "02-03-2026");
    EXPECT_EQ(focused(), "txt_nosppt") << "the first box of the payment takes the keys";
    click(d->rec->txt_nosppt);
    enter(nop);
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(d->rec->t_namawp->text(), "AMIN");
    EXPECT_EQ(d->L_DATA->text(), "EDIT");
    EXPECT_EQ(focused(), "t_bayar");
    type(QStringLiteral("2.000.000"));
    EXPECT_EQ(d->l_Ketbyr->text(), "Pembayaran");
    EXPECT_EQ(d->l_layar->text(), "2.000.000");
    key(Qt::Key_Return);
    EXPECT_EQ(d->l_Ketbyr->text(), "Kembalian");
    EXPECT_EQ(d->l_layar->text(), "500.000");
    // The amount in words follows at the form's next tick.
    EXPECT_TRUE(road::waitFor([d] { return !d->e_tung->text().isEmpty(); }));
    shot(d, QStringLiteral("road_Frm_SPPT_bayar"));
    // No payer until the clerk names one: the group picked from its list proposes its
    // collector, and the clerk keeps it.
    EXPECT_EQ(d->t_pembayar->text(), "");
    pick(d->rec->c_kelompok, QStringLiteral("KELOMPOK I"));
    EXPECT_EQ(d->t_pembayar->text(), "PAK RT");
    click(d->t_pembayar);
    enter();
    EXPECT_EQ(focused(), "Command1");
    key(Qt::Key_Space);
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    rows = bills(nop);
    EXPECT_EQ(t(rows[0], SpptMaster::TglBayar), "02-03-2026");
    auto paid = sp->select(SpptBayar::Table);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0][SpptBayar::BesarBayar].toLongLong(), 1500000);
    EXPECT_EQ(paid[0][SpptBayar::UangBayar].toLongLong(), 2000000);
    EXPECT_EQ(t(paid[0], SpptBayar::Penyetor), "PAK RT");
    EXPECT_EQ(d->l_jalan->text(), "1500000");
    road::closeWindow(d);
    ui::flushDeletedForms();

    // ---- the collector's desk, reached by "PBB" where no tax program is installed ------------
    ASSERT_TRUE(QFile::remove(sys::mapPath(QStringLiteral("pbb.exe"))));
    clickToolbar(m, "pbb_bar");
    EXPECT_TRUE(started(sys::RecordingLauncher::Start::Program).isEmpty());
    passGate("qvkzpaq");
    auto* c = forms::find<Isi_BayarNJOP>();
    ASSERT_TRUE(c && c->isVisible());
    EXPECT_TRUE(c->c_kwi->isChecked()) << "the office prints receipts";
    EXPECT_EQ(c->t_tgl->text(), "02-03-2026");
    click(c->t_stor);
    enter(QStringLiteral("Pak RT"));
    EXPECT_EQ(focused(), "t_njop");
    // A bill paid already at the other desk is refused with who paid it.
    enter(nop);
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].text, "Telah dibayar pada tanggal 02-03-2026\r\ndibayar oleh PAK RT");
    boxes->clear();
    // The NOP's Enter puts the cursor on "Bayar" and pays nothing; Enter there pays (the main
    // keyboard's for the first bill, the keypad's for the second).
    size_t shown = 0;
    for (const auto& [n, pay] : {std::pair{"33.01.001.002-0001.0", int(Qt::Key_Return)},
                                 std::pair{"33.01.001.002-0002.0", int(Qt::Key_Enter)}}) {
        EXPECT_EQ(focused(), "t_njop");
        enter(QString::fromUtf8(n));
        EXPECT_EQ(focused(), "cmd_simpan") << n;
        EXPECT_EQ(sp->select(SpptShow::Table).size(), shown) << n;
        if (QString::fromUtf8(n).endsWith("1.0")) shot(c, QStringLiteral("road_Isi_BayarNJOP"));
        key(pay);
        EXPECT_EQ(sp->select(SpptShow::Table).size(), ++shown) << n;
    }
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(c->l_jalan->text(), "600.000") << "the desk's own batch, not the other desk's payment";
    EXPECT_EQ(sp->select(SpptShow::Table).size(), 2u);

    // ---- zeroing: the receipt and the recap are printed --------------------------------------
    click(c->Command1);
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(c->l_jalan->text(), "");
    EXPECT_EQ(c->e_tung->text(), "") << "no amount in words beside the zeroed total";
    EXPECT_TRUE(sp->select(SpptShow::Table).empty());
    EXPECT_EQ(sp->select(SpptSeting::Table)[0][SpptSeting::JumlahJalan].toLongLong(), 1500000)
        << "the other desk's payment stays until its own zeroing";
    const auto receipt = office->open(QString::fromUtf8(dbfile::KwitansiKasir))
                             ->select(KwitansiKasir::Table)[0];
    EXPECT_EQ(t(receipt, KwitansiKasir::NoBukti), "0");
    EXPECT_EQ(t(receipt, KwitansiKasir::Penyetor), "PAK RT");
    EXPECT_EQ(t(receipt, KwitansiKasir::Jumlah), "Rp 600.000,-")
        << "the receipt covers the rows it lists, not the older payment";
    const QStringList prints = started(sys::RecordingLauncher::Start::Print);
    ASSERT_EQ(prints.size(), 2) << "the receipt and its recap";
    const QString letter = letterText(prints[0]);
    EXPECT_TRUE(letter.contains("Rp 600.000,-")) << letter.toStdString();
    EXPECT_TRUE(letter.contains("ENAM RATUS RIBU RUPIAH")) << letter.toStdString();
    EXPECT_TRUE(letter.contains("DESA SUKAMAJU"));
    office::Workbook recap;
    ASSERT_TRUE(recap.open(prints[1])) << prints[1].toStdString();
    office::Sheet* s = recap.sheet(0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(db::asText(s->value(6, 3)), "BUDI");
    EXPECT_EQ(db::asText(s->value(7, 3)), "CICI");
    EXPECT_EQ(db::asText(s->value(8, 5)), "600.000");
    shot(c, QStringLiteral("road_Isi_BayarNJOP_zeroed"));
    road::closeWindow(c);
    ui::flushDeletedForms();
    EXPECT_TRUE(m->isEnabled());
}

// The tax master at the keyboard: a record loaded by Enter in its NOP box, corrected and saved.
// The save leaves the mode and the boxes as they were, "Simpan" off and the cursor in the NOP
// box, where one Enter loads the record as saved, ready for the next correction.
TEST_F(TaxRoad, TheMasterSavedThenLoadedAgainByEnterInItsNopBox) {
    const QString nop = QStringLiteral("33.01.001.002-0001.0");
    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    chooseWithMouse(m, {"pbb00", "pbb1m_st", "PBb1_st"});
    passGate("mastersppt");
    auto* f = forms::find<Frm_SPPT_master>();
    ASSERT_TRUE(f && road::waitFor([f] { return QApplication::activeWindow() == f; }));
    retype(f->rec->txt_nosppt, nop);
    key(Qt::Key_Return);
    EXPECT_EQ(f->L_DATA->text(), "EDIT");
    EXPECT_EQ(focused(), "t_pajak");
    EXPECT_TRUE(f->Command1->isEnabled());
    retype(f->rec->t_namawp, QStringLiteral("BUDI SANTOSO"));
    retype(f->rec->t_tempo, QStringLiteral("30-09-2026"));
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), "t_tbayar");
    enter();
    EXPECT_EQ(focused(), "Command1");
    key(Qt::Key_Return);
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(t(bills(nop)[0], SpptMaster::Nama), "BUDI SANTOSO");
    EXPECT_EQ(f->L_DATA->text(), "EDIT");
    EXPECT_FALSE(f->Command1->isEnabled()) << "each save needs the record loaded again";
    EXPECT_EQ(focused(), "txt_nosppt");
    EXPECT_EQ(f->rec->txt_nosppt->text(), nop);
    // One Enter where the cursor is: the record as saved, "Simpan" on again.
    key(Qt::Key_Return);
    EXPECT_TRUE(f->Command1->isEnabled());
    EXPECT_EQ(f->rec->t_namawp->text(), "BUDI SANTOSO");
    EXPECT_EQ(focused(), "t_pajak");
    retype(f->rec->t_pajak, QStringLiteral("530000"));
    click(f->Command1);
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(bills(nop)[0][SpptMaster::TarifPajak].toLongLong(), 530000);
    road::closeWindow(f);
}

// A clerk in a hurry on the tax reset: its warning passed, the gate too, then Enter on the first
// button and Enter again on its question. The questions that lead to wiping the tax data stand
// on "Tidak": every bill and payment stays, and no copy is made for a wipe that did not happen.
TEST_F(TaxRoad, EnterEnterOnTheTaxResetLeavesEveryBill) {
    auto* keys = dynamic_cast<road::RoadDialogs*>(boxes);
    ASSERT_NE(keys, nullptr) << "the boxes are not answered from the keyboard";
    sp->insert(SpptBayar::Table, {QStringLiteral("33.01.001.002-0001.0"), QStringLiteral("01-03-2026"),
                                  QStringLiteral("08:00:00"), 525000, QStringLiteral("PAK RT")});
    const auto before = sp->select(SpptMaster::Table);
    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    // The warning of the menu item, hurried through with Enter: it stands on "Tidak".
    keys->closeWith(Qt::Key_Return);
    chooseWithMouse(m, {"pbb00", "pbb1m_st", "pbb5_st"});
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().title, "AWAS BAHAYA");
    EXPECT_EQ(boxes->last().answer, ui::Answer::No);
    EXPECT_EQ(forms::find<Frm_Pasword>(), nullptr) << "Enter went on to the gate";
    // Chosen again and answered "Ya" on purpose.
    boxes->push(ui::Answer::Yes);
    chooseWithMouse(m, {"pbb00", "pbb1m_st", "pbb5_st"});
    passGate("resetsppt");
    auto* f = forms::find<frm_resetSPPT>();
    ASSERT_TRUE(f && f->isVisible());
    ASSERT_TRUE(road::waitFor([f] { return QApplication::activeWindow() == f; }));
    EXPECT_EQ(focused(), "Command1") << "the form opens on its first button";
    boxes->clear();
    keys->closeWith(Qt::Key_Return);
    key(Qt::Key_Return);
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().title, "AWAS BAHAYA");
    EXPECT_EQ(boxes->last().answer, ui::Answer::No);
    EXPECT_EQ(sp->select(SpptMaster::Table), before) << "every bill stays as it was";
    EXPECT_EQ(sp->select(SpptBayar::Table).size(), 1u);
    EXPECT_TRUE(f->lastBackup().isEmpty());
    EXPECT_TRUE(QDir(sys::mapPath(QStringLiteral("Backup"))).entryList({QStringLiteral("sppt*")}).isEmpty());
    road::closeWindow(f);
    ui::flushDeletedForms();
    EXPECT_TRUE(m->isEnabled());
}

// The clerk's payer, typed at the desk, stays when the clerk goes to the main window and back,
// with the NOP typed and the bill shown; only a group picked from the list proposes its
// collector, and the payment stores the payer the clerk named.
TEST_F(TaxRoad, ThePayerTypedAtTheDeskStaysWhenTheClerkComesBack) {
    sp->insert(SpptKelompok::Table, {2, QStringLiteral("KELOMPOK II"), QStringLiteral("BU LURAH"), QString()});
    Row bill(SpptMaster::FieldCount);
    bill[SpptMaster::No_SPPT] = QStringLiteral("33.01.001.002-0009.0");
    bill[SpptMaster::Nama] = QStringLiteral("DEDI");
    bill[SpptMaster::AlamatWP] = QStringLiteral("AMAJU KIDUL WETAN SEBERANG RT 004 RW 002");
    bill[SpptMaster::TarifPajak] = 40000;
    bill[SpptMaster::TglBayar] = QString();
    bill[SpptMaster::Kelompok] = QStringLiteral("KELOMPOK II");
    sp->insert(SpptMaster::Table, bill);
    set->update(QString::fromUtf8(Setingan::Table), {}, {{Setingan::Kecamatan, "JHANRATU SELATAN"}});
    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    chooseWithMouse(m, {"pbb00", "pbb3_st"});
    passGate("byrsppt");
    auto* d = forms::find<Frm_SPPT_bayar>();
    ASSERT_TRUE(d && d->isVisible());
    EXPECT_EQ(d->t_pembayar->text(), "") << "nobody chose a payer yet";
    // A long region or address filled in by the desk reads from its beginning.
    const auto readsFromItsStart = [](QLineEdit* box) {
        box->grab();   // the box scrolls its text as it paints
        return box->cursorPosition() == 0 && box->inputMethodQuery(Qt::ImCursorRectangle).toRect().x() < 10;
    };
    EXPECT_EQ(d->rec->txt_kec->text(), "JHANRATU SELATAN");
    EXPECT_TRUE(readsFromItsStart(d->rec->txt_kec));

    const auto awayAndBack = [&] {
        road::toFront(m);
        ASSERT_TRUE(road::waitFor([m] { return ui::ActiveForm::current() == m; }));
        road::toFront(d);
        ASSERT_TRUE(road::waitFor([d] { return ui::ActiveForm::current() == d; }));
    };
    click(d->t_pembayar);
    type(QStringLiteral("Ibu Sri"));
    awayAndBack();
    EXPECT_EQ(d->t_pembayar->text(), "Ibu Sri");

    // The NOP typed, away and back: still the NOP typed.
    road::type(d->rec->txt_nosppt, QStringLiteral("33.01.001.002-0009.0"));
    awayAndBack();
    EXPECT_EQ(d->rec->txt_nosppt->text(), "33.01.001.002-0009.0");
    click(d->rec->txt_nosppt);
    key(Qt::Key_End);
    enter();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(d->rec->c_kelompok->currentText(), "KELOMPOK II");
    EXPECT_EQ(d->t_pembayar->text(), "Ibu Sri") << "the bill's group proposes nobody";
    EXPECT_TRUE(readsFromItsStart(d->rec->t_alamat)) << "AMAJU KIDUL WETAN SEBERANG ...";
    type(QStringLiteral("40.000"));
    key(Qt::Key_Return);
    // Away and back with the bill shown: the bill, its group and the payer as they were.
    awayAndBack();
    EXPECT_EQ(d->rec->txt_nosppt->text(), "33.01.001.002-0009.0");
    EXPECT_EQ(d->rec->c_kelompok->currentText(), "KELOMPOK II");
    EXPECT_EQ(d->t_pembayar->text(), "Ibu Sri");
    shot(d, QStringLiteral("road_Frm_SPPT_bayar_back"));
    ASSERT_TRUE(road::waitFor([d] { return d->Command1->isEnabled(); }));
    click(d->Command1);
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    const auto paid = sp->select(SpptBayar::Table);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(t(paid[0], SpptBayar::NOP), "33.01.001.002-0009.0");
    EXPECT_EQ(t(paid[0], SpptBayar::Penyetor), "Ibu Sri");
    EXPECT_EQ(t(paid[0], SpptBayar::NamaKelompok), "KELOMPOK II");
    // The paid bill has gone from the desk; the payer stays for the next one.
    EXPECT_EQ(d->rec->t_alamat->text(), "");
    EXPECT_EQ(d->rec->c_kelompok->currentText(), "");
    EXPECT_EQ(d->t_pembayar->text(), "Ibu Sri");
    EXPECT_TRUE(road::waitFor([d] { return d->e_tung->text().isEmpty(); })) << "no bill, no words";
    // A group picked from the list proposes its collector.
    pick(d->rec->c_kelompok, QStringLiteral("KELOMPOK I"));
    EXPECT_EQ(d->t_pembayar->text(), "PAK RT");
    road::closeWindow(d);
    ui::flushDeletedForms();
}

// A date refused at "Simpan" of the desk: the keys go back to the date, wholly selected, so the
// date typed again replaces it; the bill and everything else stay as they were.
TEST_F(TaxRoad, ADateRefusedAtTheDeskGivesTheKeysBackToTheDate) {
    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    auto* d = openDesk(m);
    ASSERT_NE(d, nullptr);
    click(d->rec->txt_nosppt);
    enter(QStringLiteral("33.01.001.002-0001.0"));
    EXPECT_EQ(d->rec->t_namawp->text(), "BUDI");
    EXPECT_EQ(focused(), "t_bayar");
    enter(QStringLiteral("600.000"));
    click(d->t_pembayar);
    type(QStringLiteral("Ibu Sri"));
    retype(d->t_tgl, QStringLiteral("31-02-2026"));
    const QString bill = d->rec->t_pajak->text();
    ASSERT_TRUE(road::waitFor([d] { return d->Command1->isEnabled(); }));
    click(d->Command1);
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().text, " Pengisian data tanggal salah");
    EXPECT_EQ(focused(), "t_tgl");
    EXPECT_EQ(d->t_tgl->selectedText(), "31-02-2026");
    type(QStringLiteral("28-02-2026"));
    EXPECT_EQ(d->t_tgl->text(), "28-02-2026");
    EXPECT_EQ(d->rec->t_pajak->text(), bill) << "the date typed again went into the bill";
    EXPECT_EQ(d->t_bayar->text(), "600.000");
    EXPECT_EQ(d->t_pembayar->text(), "Ibu Sri");
    ASSERT_TRUE(road::waitFor([d] { return d->Command1->isEnabled(); }));
    click(d->Command1);
    EXPECT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    const auto paid = sp->select(SpptBayar::Table);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0][SpptBayar::BesarBayar].toLongLong(), 525000);
    EXPECT_EQ(t(bills(QStringLiteral("33.01.001.002-0001.0"))[0], SpptMaster::TglBayar), "28-02-2026");
}

}  // namespace
