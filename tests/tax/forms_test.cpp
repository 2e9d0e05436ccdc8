// The record list's search and hand-overs, the master form, the reset, and the main program's
// payment desk.
#include "tax/Frm_SPPT_bayar.h"
#include "tax/Frm_SPPT_master.h"
#include "tax/Isi_NJOP.h"
#include "tax/SpptRecordPanel.h"
#include "tax/frm_carisppt.h"
#include "tax/frm_resetSPPT.h"
#include "tax_fixture.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <functional>
#include <memory>

#include "platform/ui/BoundGrid.h"
#include "platform/ui/Timer.h"
#include "shell/Frm_Pasword.h"
#include "shell/Menu_Utama.h"
#include "shell/UserStore.h"
#include "shell/Wellcom.h"
#include "common/LayoutsDesaMsg.h"
#include "platform/ui/Keys.h"

namespace {

// Adds nothing to TaxOffice; it gives the list, key word, reset and payment desk tests a suite
// name of their own. The master form's tests have their own class below because they share an
// open() helper.
class TaxForms : public TaxOffice {};

// Four names, three of which begin with "bu" in differing letter case, so the search must ignore
// case. The bills are added in NOP order, and the walk below expects 32.02, 33.01, 33.02.
TEST_F(TaxForms, ListFindsByPrefixAndWalksTheMatchesOnEnter) {
    addBill(s("32.01"), s("ANI"));
    addBill(s("32.02"), s("Budi"), 750);
    addBill(s("33.01"), s("BUDIMAN"));
    addBill(s("33.02"), s("bulan"));
    auto* f = forms::get<frm_carisppt>();
    f->show();
    EXPECT_EQ(f->Combo1->currentText(), "Nama");
    EXPECT_FALSE(f->Command2->isEnabled());
    f->Txt_cari->setText(s("bu"));
    f->Txt_cari_KeyUp(Qt::Key_U);
    EXPECT_EQ(f->currentNop(), s("32.02"));
    // Enter asks at each match; Yes moves on, past the last there is no row.
    for (int i = 0; i < 3; ++i) boxes->push(ui::Answer::Yes);
    // The whole walk happens inside this one call, so the answers have to be queued before it.
    // Three Yes answers step from Budi to BUDIMAN to bulan and then off the end, which leaves
    // currentNop() without a value, not on the last match.
    f->Txt_cari_KeyUp(Qt::Key_Return);
    EXPECT_EQ(boxes->boxes.size(), 3u);
    EXPECT_EQ(boxes->last().text, "Ingin lihat yang nama depannya BU\r\n pada data berikutnya");
    EXPECT_EQ(f->currentNop(), std::nullopt);
    boxes->push(ui::Answer::Yes);
    boxes->push(ui::Answer::No);
    // Enter with no current row starts again at the first match: Yes at 32.02 moves on to 33.01,
    // and No stops there.
    f->Txt_cari_KeyUp(Qt::Key_Return);
    EXPECT_EQ(f->currentNop(), s("33.01"));
    // By NOP prefix, and by the whole amount in plain digits.
    f->Combo1->setCurrentIndex(0);
    // The blanks around the typed text must not count: " 33. " searches as "33." and lands on
    // 33.01, the first of the two bills with that prefix.
    f->Txt_cari->setText(s(" 33. "));
    f->Txt_cari_KeyUp(Qt::Key_Space);
    EXPECT_EQ(f->currentNop(), s("33.01"));
    f->Combo1->setCurrentIndex(2);
    // An amount matches as a whole, unlike the names and NOPs above, which match by their
    // beginning. For the bill of 750, "750" finds it, while "75" (a prefix) and "0750" (equal as a
    // number, not as text) find nothing. A thousands dot is not accepted in this search either.
    const struct { const char* typed; std::optional<QString> nop; } amounts[] = {
        {"750", s("32.02")}, {"75", std::nullopt}, {"0750", std::nullopt}, {"1.500", std::nullopt}};
    for (const auto& c : amounts) {
        f->Txt_cari->setText(s(c.typed));
        f->Txt_cari_KeyUp(Qt::Key_0);
        EXPECT_EQ(f->currentNop(), c.nop) << c.typed;
    }
    // Coming back to the list keeps the column the clerk chose.
    ui::ActiveForm::activate(nullptr);
    // Activation is repeated by hand after taking it away. If it set the column again as the first
    // show does, the box would read "Nama" here and the clerk's choice would be lost.
    f->activate();
    EXPECT_EQ(f->Combo1->currentText(), "Tarif");
}

// The typed word is compared with its letter case: "kunci" against "Kunci" opens nothing and
// leaves the list standing. The right word opens the entry form already loaded with the list's
// bill, in mode "ada", its tax of 5000 in t_nwp.
TEST_F(TaxForms, CorrectionNeedsTheKeyWordExactly) {
    addBill(s("N1"), s("ANI"), 5000);
    host->keyWord = s("Kunci");
    auto* f = forms::get<frm_carisppt>();
    f->show();
    boxes->pushText(s("kunci"));
    f->Command1_Click();
    EXPECT_EQ(forms::find<Isi_NJOP>(), nullptr);
    EXPECT_NE(forms::find<frm_carisppt>(), nullptr);
    boxes->pushText(s("Kunci"));
    f->Command1_Click();
    auto* entry = forms::find<Isi_NJOP>();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->t_njop->text(), "N1");
    EXPECT_EQ(entry->mode(), "ada");
    EXPECT_EQ(entry->t_nwp->text(), "5000");
}

// With nobody logged in there is no user row to check against, so even the office's valid password
// is refused. The empty word is tested on both paths, because a key word that is not set must not
// be matched by typing nothing.
TEST_F(TaxForms, MainProgramKeyWordIsTheUsersVerifierOrTheTaxKeyWord) {
    auto main = taxhost::mainProgramHost();
    EXPECT_FALSE(main->keyWordMatches(s(TempOffice::Password))) << "nobody logged in";
    EXPECT_FALSE(main->keyWordMatches(s("")));
    EXPECT_FALSE(taxhost::taxKeyWordMatches(s(""))) << "delivered off";
}

// Follows one host object through four states: logged in with no tax key word, key word set, key
// word in the wrong case, and the user's row removed. Its answers must follow what the DesaMsg
// file holds at that moment, since the test changes the file and not the host.
TEST_F(TaxForms, MainProgramKeyWordAfterALoginIsThatUsersPasswordOrTheSetTaxKeyWord) {
    // A second user whose name differs only in letter case, with a password of its own.
    auto desa = office->open(QString::fromUtf8(dbfile::DesaMsg));
    std::vector<QVariant> other(DesaSystem::FieldCount);
    other[DesaSystem::NamaTampil] = s("ADMIN");
    other[DesaSystem::Pengguna] = s("ADMIN");
    other[DesaSystem::KataKunci] = UserStore::MakeVerifier(s("lain-lain"));
    desa->insert(QString::fromUtf8(DesaSystem::Table), other);
    // The real login: user, Tab, password, Enter.
    auto* w = forms::get<Wellcom>();
    w->show();
    // The keys go to whatever has the focus, so the user box must have it before typing starts.
    // The login then runs through the form's own key handling, not through a direct call.
    w->txt_user->setFocus();
    ui::typeText(s(TempOffice::User));
    ui::sendKey(Qt::Key_Tab);
    ui::typeText(s(TempOffice::Password));
    ui::sendKey(Qt::Key_Return);
    // A form that has been closed may still await deletion. Flushing first makes the next check
    // mean what its message says: a Wellcom still found is a refused login.
    ui::flushDeletedForms();
    ASSERT_EQ(forms::find<Wellcom>(), nullptr) << "the login was not accepted";
    Menu_Utama* m = forms::find<Menu_Utama>();
    // The menu shows the user in capitals, so this text cannot tell the two users apart. The key
    // word check has to go by the user who really logged in; the refusal of "lain-lain", the other
    // user's password, proves it.
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->l_user, "ADMIN") << "both users read the same in capitals";
    auto main = taxhost::mainProgramHost();
    const struct { const char* typed; bool passes; } off[] = {
        {TempOffice::Password, true}, {"rahasia-123", false}, {"lain-lain", false},
        {"", false}, {"pajak", false}};
    for (const auto& c : off) EXPECT_EQ(main->keyWordMatches(s(c.typed)), c.passes) << c.typed;
    // The tax key word set: it passes beside the user's password.
    desa->update(QString::fromUtf8(DesaMaster::Table),
                 db::Criteria::eq(DesaMaster::Kode, s(DesaMaster::KunciPajak)),
                 {{DesaMaster::Sandi, UserStore::MakeVerifier(s("pajak"))}});
    for (const char* typed : {TempOffice::Password, "pajak"})
        EXPECT_TRUE(main->keyWordMatches(s(typed))) << typed;
    EXPECT_FALSE(main->keyWordMatches(s("Pajak")));
    // The user's row gone: only the key word passes.
    desa->remove(QString::fromUtf8(DesaSystem::Table),
                 db::Criteria::eq(DesaSystem::Pengguna, s(TempOffice::User)));
    // The same password passed a moment ago. It fails now because its verifier went with the
    // user's row, while the tax key word is kept in another table and still passes.
    EXPECT_FALSE(main->keyWordMatches(s(TempOffice::Password)));
    EXPECT_TRUE(main->keyWordMatches(s("pajak")));
}

// Tests of the form that edits and creates bills, with one helper to open it.
class Master : public TaxOffice {
protected:
    Frm_SPPT_master* open() {
        auto* f = forms::get<Frm_SPPT_master>();
        f->show();
        return f;
    }
};

// Two Master rows share the NOP N1, the first already paid. The form shows the later one, KEDUA,
// but the save goes by NOP and writes both rows, so PERTAMA's name and its payment date are
// replaced too. The payment desk differs: it shows the first row of a NOP.
TEST_F(Master, LoadsTheLaterRowAndOverwritesEveryRowMakingItUnpaid) {
    sppt->update(SpptSeting::Table, {}, {{SpptSeting::KodeWilayah, s("32.02.")}});
    addGroup(1, s("KELOMPOK I"));
    addBill(s("N1"), s("PERTAMA"), 1000, s("KELOMPOK I"), s("01-01-2026"));
    addBill(s("N1"), s("KEDUA"), 1500000);
    auto* f = open();
    // With no bill loaded yet, the NOP box starts with the region code from the settings, so the
    // clerk types just the rest.
    EXPECT_EQ(f->rec->txt_nosppt->text(), "32.02.");
    EXPECT_EQ(f->rec->txt_desa->text(), "SUKAMAJU");
    EXPECT_EQ(f->rec->c_kelompok->count(), 1);
    EXPECT_TRUE(window->isEnabled()) << "the master form leaves the main window alone";
    f->rec->txt_nosppt->setText(s("N1"));
    f->Proses();
    EXPECT_EQ(f->L_DATA->text(), "EDIT");
    EXPECT_EQ(f->rec->t_namawp->text(), "KEDUA");
    EXPECT_EQ(f->rec->t_pajak->text(), "1500000");
    EXPECT_EQ(f->l_layar->text(), "1.500.000");
    // KEDUA was added without a due date or a group. The save refuses a record without a due date,
    // so these boxes are filled before it.
    f->rec->t_tempo->setText(s("30-09-2026"));
    f->rec->c_kelompok->setEditText(s("KELOMPOK I"));
    f->rec->t_obj[0]->setText(s("BUMI"));
    f->rec->t_pajak->setText(s("1.750.000"));
    f->Command1_Click();
    EXPECT_TRUE(boxes->boxes.empty()) << shown().toStdString();
    // A stored record switches the save button off; a refused one leaves it on, as
    // RefusalsAndANewRecord checks.
    EXPECT_FALSE(f->Command1->isEnabled());
    const auto rows = billsOf(s("N1"));
    ASSERT_EQ(rows.size(), 2u);
    for (const auto& r : rows) {
        EXPECT_EQ(txt(r[SpptMaster::Nama]), "KEDUA");
        EXPECT_EQ(r[SpptMaster::TarifPajak].toLongLong(), 1750000);
        EXPECT_EQ(txt(r[SpptMaster::Obyek1]), "BUMI");
        EXPECT_EQ(txt(r[SpptMaster::WilayahWP]), "Desa SUKAMAJU Kec. CIKEMBAR Kab. SUKABUMI");
        EXPECT_EQ(txt(r[SpptMaster::TglBayar]), "");
        // An overwritten row gets an empty text as its payment date, not null. A newly inserted
        // bill has null there, so code that looks for unpaid bills must accept both.
        EXPECT_FALSE(r[SpptMaster::TglBayar].isNull());
    }
}

// Two clerks load the same record, each in a master form of their own over its own connection;
// the second one saves first (a correction, or a payment that the desk stored). The first one's
// save would overwrite it and make a paid bill unpaid again: it is refused and writes nothing.
TEST_F(Master, ASaveOfARecordChangedElsewhereSinceItWasLoadedIsRefused) {
    // One change made between the first clerk's loading and saving. name and paid are what the row
    // must still hold after the refused save, that is, the other side's values.
    struct Case {
        const char* what;
        std::function<void(Frm_SPPT_master*)> elsewhere;
        const char* name;
        const char* paid;
    };
    // The first case saves through the second form; the second writes the payment date straight
    // into the table, as a change from outside any master form. Both must be noticed, so the check
    // cannot depend on who made the change.
    const Case cases[] = {
        {"corrected elsewhere",
         [&](Frm_SPPT_master* b) {
             b->rec->t_namawp->setText(s("KEDUA"));
             b->Command1_Click();
         },
         "KEDUA", ""},
        {"paid at the desk meanwhile",
         [&](Frm_SPPT_master*) {
             sppt->update(SpptMaster::Table, db::Criteria::eq(SpptMaster::No_SPPT, s("N1")),
                          {{SpptMaster::TglBayar, s("09-03-2026")}});
         },
         "PERTAMA", "09-03-2026"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both rounds use the NOP N1, so the table is emptied first; a leftover row would break
        // the check for exactly one row.
        sppt->remove(SpptMaster::Table, {});
        addBill(s("N1"), s("PERTAMA"), 150000);
        auto* a = open();
        // Made directly and not through forms::get, so that it is a second form beside the first,
        // owned by the test.
        auto b = std::make_unique<Frm_SPPT_master>();
        b->show();
        // Both forms load before anything is changed, which is what makes the first one's view out
        // of date later. The due date and group are filled so that its save is not stopped earlier
        // for a missing field.
        for (Frm_SPPT_master* f : {a, b.get()}) {
            f->rec->txt_nosppt->setText(s("N1"));
            f->Proses();
            ASSERT_EQ(f->L_DATA->text(), "EDIT");
            f->rec->t_tempo->setText(s("30-09-2026"));
            f->rec->c_kelompok->setEditText(s("KELOMPOK I"));
        }
        c.elsewhere(b.get());
        // Drops any box from the other clerk's save, so that the single box counted below belongs
        // to the refused one.
        boxes->clear();
        a->rec->t_pajak->setText(s("200000"));
        a->Command1_Click();
        ASSERT_EQ(boxes->boxes.size(), 1u) << shown().toStdString();
        EXPECT_TRUE(boxes->last().text.contains(s("sudah diubah atau dihapus dari komputer lain sejak ditampilkan")))
            << shown().toStdString();
        const auto rows = billsOf(s("N1"));
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(txt(rows[0][SpptMaster::Nama]), c.name);
        // The first clerk typed 200000; the tax still being 150000 shows that no part of the
        // refused save was written.
        EXPECT_EQ(rows[0][SpptMaster::TarifPajak].toLongLong(), 150000);
        EXPECT_EQ(txt(rows[0][SpptMaster::TglBayar]), c.paid);
        // Both forms are unloaded so that the next round starts with forms that have loaded
        // nothing.
        b->unload();
        a->unload();
    }
}

// Tab walks the record in its entry order, the region boxes and the street address last, and
// comes round to the NOP again.
TEST_F(Master, TabWalksTheRecordInItsEntryOrder) {
    auto* f = open();
    QStringList order{"txt_nosppt", "t_namawp", "t_dukuhwp", "t_rtwp", "t_rwwp", "t_tahunsppt",
                      "t_npwp", "t_persil", "t_dukuhobj", "t_rtobj", "t_rwobj"};
    // Adds twenty boxes, object by object: t_obj1, t_luas1, t_kelas1, t_njop1, t_jnjop1, then the
    // same five for 2, 3 and 4.
    for (int k = 1; k <= 4; ++k)
        for (const char* box : {"t_obj", "t_luas", "t_kelas", "t_njop", "t_jnjop"})
            order << QString::fromLatin1(box) + QString::number(k);
    const char* amounts[] = {"t_dasarpbb", "t_njoptkp", "t_njoppbb", "t_njkp", "t_pajakterhutang"};
    // Puts a numbered Text box before its amount: Text12, t_dasarpbb, Text13, t_njoptkp, and so on
    // to Text16, t_pajakterhutang.
    for (int k = 0; k < 5; ++k) order << s("Text") + QString::number(12 + k) << s(amounts[k]);
    order << "t_pajak" << "Text22" << "t_tempo" << "t_tbayar" << "c_kelompok" << "Command1"
          << "txt_desa" << "txt_kec" << "t_alamat" << "txt_kab" << "txt_nosppt";
    f->rec->txt_nosppt->setFocus();
    QStringList walked{ui::keyTarget()->objectName()};
    // Starts at 1 because the first name was noted before any Tab. The list has 52 names, so 51
    // Tabs are sent, and the last must return to txt_nosppt. Comparing whole lists shows where the
    // order departs.
    for (int i = 1; i < order.size(); ++i) {
        ui::sendKey(Qt::Key_Tab);
        walked << ui::keyTarget()->objectName();
    }
    EXPECT_EQ(walked, order);
}

TEST_F(Master, RefusalsAndANewRecord) {
    addBill(s("N1"), s("ADA"));
    auto* f = open();
    f->rec->txt_nosppt->setText(s("N1"));
    f->Proses();
    // Required fields.
    f->rec->t_tempo->clear();
    f->Command1_Click();
    EXPECT_EQ(boxes->last().text, "Pengisian data tanggal jatuh tempo salah");
    EXPECT_EQ(boxes->last().title, "Error Data");
    EXPECT_TRUE(f->Command1->isEnabled());
    // A NOP changed after loading: said, nothing stored.
    f->rec->t_tempo->setText(s("30-09-2026"));
    f->rec->c_kelompok->setEditText(s("KELOMPOK I"));
    // The form still holds N1 in edit mode while the box says N9. The save looks up the NOP in the
    // box, finds no row to overwrite and must not create one; a new record needs Proses to be run
    // on its NOP first.
    f->rec->txt_nosppt->setText(s("N9"));
    f->Command1_Click();
    EXPECT_TRUE(boxes->last().text.startsWith(s("Data NOP N9 tidak ditemukan")));
    EXPECT_TRUE(billsOf(s("N9")).empty());
    // "1.5" is refused, not stored as 1.5.
    f->Proses();
    EXPECT_EQ(f->L_DATA->text(), "BARU");
    // Dots count just as thousands marks between groups of three digits. "1.500.000" is accepted
    // as 1500000, but "1.5" must become neither 15 nor 1.5.
    f->rec->t_pajak->setText(s("1.5"));
    boxes->clear();
    f->Command1_Click();
    EXPECT_EQ(boxes->boxes.size(), 1u);
    EXPECT_TRUE(billsOf(s("N9")).empty());
    f->rec->t_pajak->setText(s("1.500.000"));
    f->Command1_Click();
    const auto rows = billsOf(s("N9"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][SpptMaster::TarifPajak].toLongLong(), 1500000);
    EXPECT_TRUE(rows[0][SpptMaster::TglBayar].isNull());
    // The due date is checked on Enter.
    f->rec->t_tempo->setText(s("31-02-2026"));
    f->t_tempo_Enter();
    EXPECT_EQ(boxes->last().text, "Pengisian tanggal salah");
}

// The three buttons are tried from the mildest to the harshest: payments removed with the bills
// kept, then all taxes set to zero, then the Master rows deleted. The data needs a paid bill, its
// Bayar row and a total, so that each effect can be told from the others.
TEST_F(TaxForms, ResetAsksKeepsADatedCopyAndActsInOneGo) {
    addBill(s("N1"), s("ANI"), 5000, s("K"), s("01-03-2026"));
    sppt->insert(SpptBayar::Table, {s("N1"), s("01-03-2026"), s("08:00:00"), 5000, s("ani")});
    setTotal(5000);
    auto* f = forms::get<frm_resetSPPT>();
    f->show();
    EXPECT_FALSE(window->isEnabled());
    EXPECT_EQ(f->Command1->text(), "Menghapus semua data WP");
    // No changes nothing; each question stands on "Tidak".
    boxes->push(ui::Answer::No);
    f->Command2_Click();
    // Buttons are counted from 0, so 1 is the second one, "Tidak". An Enter pressed without
    // reading therefore deletes nothing.
    EXPECT_EQ(boxes->last().defaultButton, 1);
    EXPECT_EQ(rowsOf(SpptBayar::Table).size(), 1u);
    EXPECT_TRUE(f->lastBackup().isEmpty());
    // Yes: a copy with the old rows, then every payment gone, the bills kept.
    boxes->push(ui::Answer::Yes);
    f->Command2_Click();
    EXPECT_TRUE(boxes->last().text.startsWith(
        s("Semua Bukti dan tgl Pembayaran  telah dihapus, namun tarif pajak di master tetap")));
    ASSERT_FALSE(f->lastBackup().isEmpty());
    EXPECT_TRUE(boxes->last().text.contains(f->lastBackup()));
    // The form gives the copy's path with backslashes, and they are turned round before the file
    // is opened here. That the copy still holds the payment and its date proves it was made before
    // the deletion.
    auto copy = db::Database::open(office->path(f->lastBackup().replace(u'\\', u'/')));
    EXPECT_EQ(copy->count(SpptBayar::Table), 1);
    EXPECT_EQ(txt(copy->select(SpptMaster::Table)[0][SpptMaster::TglBayar]), "01-03-2026");
    EXPECT_TRUE(rowsOf(SpptBayar::Table).empty());
    EXPECT_EQ(txt(billsOf(s("N1"))[0][SpptMaster::TglBayar]), "");
    EXPECT_EQ(billsOf(s("N1"))[0][SpptMaster::TarifPajak].toLongLong(), 5000);
    EXPECT_EQ(total(), 5000) << "the running total is not touched";
    // Zero every bill, then delete every tax record (a second later: its own copy).
    boxes->push(ui::Answer::Yes);
    f->Command3_Click();
    EXPECT_EQ(billsOf(s("N1"))[0][SpptMaster::TarifPajak].toLongLong(), 0);
    EXPECT_EQ(f->pb1->value(), 0);
    office->clock().set(office->clock().now().addSecs(1));
    boxes->push(ui::Answer::Yes);
    f->Command1_Click();
    EXPECT_TRUE(rowsOf(SpptMaster::Table).empty());
    f->unload();
    EXPECT_TRUE(window->isEnabled());
}

// A bill whose tax is a word (another program's write) at the main program's desk: the tax file
// is told, no bill of Rp 0 shown, no "no data" said of it.
TEST_F(TaxForms, MainProgramDeskTellsABillWhoseTaxIsNoNumberAsDamage) {
    addGroup(1, s("KELOMPOK I"), s("PAK RT"));
    addBill(s("N1"), s("ANI"), 150000, s("KELOMPOK I"));
    // Plain SQL puts a word where the tax amount belongs. The column's name is taken from the
    // layout and quoted, so the test follows the layout if the field is renamed.
    sppt->exec(QStringLiteral("UPDATE \"Master\" SET %1 = 'abc'")
                   .arg(db::quotedName(layouts::spptMaster().fields[SpptMaster::TarifPajak].name)));
    auto* f = forms::get<Frm_SPPT_bayar>();
    // This label text is what admits the desk. Without it show() hides the form and opens the
    // password gate, as the next test checks.
    f->l_ckun->setText(s("Bayar pajak"));
    f->show();
    boxes->clear();
    f->rec->txt_nosppt->setText(s("N1"));
    f->Proses();
    ASSERT_EQ(boxes->boxes.size(), 1u) << shown().toStdString();
    EXPECT_TRUE(boxes->boxes[0].text.startsWith("Berkas sppt.mdb rusak atau versi lama: tabel \"Master\": isi field"))
        << shown().toStdString();
    EXPECT_NE(f->L_DATA->text(), "EDIT");
    EXPECT_EQ(f->rec->t_pajak->text(), "") << "the box of an empty desk, not a bill of 0";
    EXPECT_EQ(total(), 0);
}

// One long run whose steps build on each other: the total and the Bayar rows left by one step are
// what the next compares with. Keep the order when adding to it.
TEST_F(TaxForms, MainProgramDeskPassesTheGateShowsTheChangeAndRecordsOfficerAndCash) {
    addGroup(1, s("KELOMPOK I"), s("PAK RT"));
    addBill(s("N1"), s("ANI"), 150000, s("KELOMPOK I"));
    addBill(s("N1"), s("ANI LAGI"), 150000, s("KELOMPOK I"));
    addBill(s("LUNAS"), s("DEDI"), 1000, s("KELOMPOK I"), s("01-03-2026"));
    menutargets::reset();
    auto* f = forms::get<Frm_SPPT_bayar>();
    f->show();
    // Not admitted yet: hidden, the gate asks with its code.
    EXPECT_FALSE(f->isVisible());
    auto* gate = forms::find<Frm_Pasword>();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->l_index->text(), "byrsppt");
    // Set by hand in place of answering the gate; the second show() then lets the desk appear.
    f->l_ckun->setText(s("Bayar pajak"));
    f->show();
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(window->isEnabled()) << "this desk leaves the main window alone";
    EXPECT_EQ(f->t_tgl->text(), "09-03-2026");
    // A paid bill.
    f->rec->txt_nosppt->setText(s("LUNAS"));
    f->Proses();
    EXPECT_EQ(boxes->last().text,
              "Pajak NOP LUNAS AN. DEDI sebesar Rp 1.000 telah dibayar pada tanggal 01-03-2026");
    // An unpaid one: the first row of the NOP.
    f->rec->txt_nosppt->setText(s("N1"));
    f->Proses();
    EXPECT_EQ(f->L_DATA->text(), "EDIT");
    // This is the earlier of the two N1 rows, not "ANI LAGI".
    EXPECT_EQ(f->rec->t_namawp->text(), "ANI");
    // Choosing the group fills in the payer with the name stored beside that group, here PAK RT.
    f->rec->c_kelompok->setCurrentIndex(0);
    EXPECT_EQ(f->t_pembayar->text(), "PAK RT");
    f->t_bayar->setText(s("200.000"));
    f->t_bayar_Enter();
    EXPECT_EQ(f->l_Ketbyr->text(), "Kembalian");
    // The cash less the tax: 200.000 - 150.000 = 50.000, labelled as change.
    EXPECT_EQ(f->l_layar->text(), "50.000");
    // The timer is ticked by hand, so the test need not wait. The words spell the tax of 150.000,
    // not the cash or the change.
    f->Timer1->tick();
    EXPECT_EQ(f->e_tung->text(), "  SERATUS LIMA PULUH RIBU RUPIAH");
    EXPECT_TRUE(f->Command1->isEnabled());
    f->t_tugas->setText(s("Petugas A"));
    boxes->clear();
    f->Command1_Click();
    EXPECT_TRUE(boxes->boxes.empty()) << shown().toStdString();
    // The NOP has two Master rows of 150000, but the payment counts once: the total is 150000 and
    // not 300000, with a single Bayar row, while both Master rows get the payment date.
    EXPECT_EQ(total(), 150000);
    EXPECT_EQ(f->l_jalan->text(), "150000");
    for (const auto& r : billsOf(s("N1"))) EXPECT_EQ(txt(r[SpptMaster::TglBayar]), "09-03-2026");
    const auto bayar = rowsOf(SpptBayar::Table);
    ASSERT_EQ(bayar.size(), 1u);
    EXPECT_EQ(txt(bayar[0][SpptBayar::PetugasBayar]), "Petugas A");
    // Cash and tax are stored apart; their difference, 50000, is the change shown above.
    EXPECT_EQ(bayar[0][SpptBayar::UangBayar].toLongLong(), 200000);
    EXPECT_EQ(bayar[0][SpptBayar::BesarBayar].toLongLong(), 150000);
    EXPECT_TRUE(rowsOf(SpptShow::Table).empty()) << "this desk adds nothing to the batch";
    // A bad date saves nothing, an impossible year as much as a word; "mem 0" zeroes the
    // total only.
    for (const char* bad : {"kemarin", "01-01-0001", "31-12-1899", "09-03-9999"}) {
        SCOPED_TRACE(bad);
        boxes->clear();
        f->Command1->setEnabled(true);
        f->t_tgl->setText(s(bad));
        f->Command1_Click();
        ASSERT_EQ(boxes->boxes.size(), 1u) << shown().toStdString();
        EXPECT_EQ(boxes->last().text, " Pengisian data tanggal salah");
        EXPECT_EQ(rowsOf(SpptBayar::Table).size(), 1u);
        EXPECT_EQ(total(), 150000);
    }
    // Clears the running total and leaves the payments alone: the first Bayar row is still there
    // when the rows are counted at the end.
    f->Command2_Click();
    EXPECT_EQ(total(), 0);
    EXPECT_EQ(f->l_jalan->text(), "0");
    // An unknown NOP.
    f->rec->txt_nosppt->setText(s("XX"));
    f->Proses();
    EXPECT_EQ(boxes->last().text, "Maaf, Data belum ada");
    // The save records what the boxes hold: a NOP without a Master row still gets its Bayar
    // row and its amount in the running total.
    f->rec->txt_nosppt->setText(s("XX"));
    f->rec->t_pajak->setText(s("20.000"));
    f->t_bayar->setText(s("20.000"));
    // The loop above left the year 9999 in this box, and the save would be refused for it.
    f->t_tgl->setText(s("09-03-2026"));
    boxes->clear();
    f->Command1_Click();
    EXPECT_TRUE(boxes->boxes.empty()) << shown().toStdString();
    // The total was zeroed just before, so it now holds this payment alone.
    EXPECT_EQ(total(), 20000);
    const auto after = rowsOf(SpptBayar::Table);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(txt(after[1][SpptBayar::NOP]), "XX");
    EXPECT_EQ(after[1][SpptBayar::BesarBayar].toLongLong(), 20000);
    EXPECT_TRUE(billsOf(s("XX")).empty());
}

}  // namespace
