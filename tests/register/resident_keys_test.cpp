// The resident form from the keyboard: Enter along the entry order, the number boxes and the
// parent look-up.

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/ui/Controls.h"

#include "platform/ui/Keys.h"
#include "resa_fixture.h"

namespace {

using resa::ResidentForm;

QWidget* focused() { return ui::keyTarget(); }

TEST_F(ResidentForm, EnterInAnEmptyNumberBoxProposesANumberAndKeepsIt) {
    addResident("000122", "3202101508850122", "ADA");
    auto* f = form();
    f->txt_Induk->clear();
    f->txt_Induk->setFocus();
    ui::sendKey(Qt::Key_Return);
    // The press proposed the number and moved to the NIK box, whose release saw the same Enter
    // and, with the new-number mark set, kept the number.
    EXPECT_EQ(f->txt_Induk->text(), "000123");
    EXPECT_EQ(f->dt_agamaTag, "akhir");
    EXPECT_EQ(focused(), f->txt_KTP);
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();

    // Typing the NIK keeps the proposed number.
    ui::typeText("1508850123");
    EXPECT_EQ(f->txt_KTP->text(), "3202101508850123");
    EXPECT_EQ(f->txt_Induk->text(), "000123");
}

TEST_F(ResidentForm, EnterWithANumberLooksTheResidentUp) {
    addResident("000012", "3202101508850012", "BUDI");
    auto* f = form();
    f->txt_Induk->setFocus();
    ui::typeText("12");
    EXPECT_EQ(f->txt_KTP->text(), "320210");   // each release puts the bare prefix back
    ui::sendKey(Qt::Key_Return);
    EXPECT_EQ(f->TXT_NAMA->text(), "BUDI");
    EXPECT_EQ(focused(), f->TXT_NAMA);
}

TEST_F(ResidentForm, EnterMovesAlongTheEntryOrder) {
    auto* f = form();
    f->txt_Induk->setText("000001");   // not a blank form: Enter in the name asks first
    const std::vector<std::pair<QWidget*, QWidget*>> order = {
        {f->txt_gelardpn, f->txt_gelarblk},     {f->txt_gelarblk, f->txt_tempatlhr},
        {f->TXT_ALAMAT, f->txt_darah},          {f->txt_darah, f->txt_pekerjaan},
        {f->txt_pekerjaan, f->txt_tempatkerja}, {f->txt_tempatkerja, f->txt_status},
        {f->txt_status, f->txt_nostatus},       {f->txt_nostatus, f->txt_pendidikan},
        {f->txt_pendidikan, f->txt_tempatdidik},{f->txt_tempatdidik, f->txt_agama},
        {f->txt_agama, f->txt_suku},            {f->txt_suku, f->txt_kelamin},
        {f->txt_kelamin, f->txt_warga},         {f->txt_warga, f->txt_nosbkri},
        {f->txt_nosbkri, f->txt_skgantinama},   {f->txt_skgantinama, f->txt_namalama},
        {f->txt_namalama, f->txt_skppt},        {f->txt_skppt, f->txt_NIOasing},
        {f->txt_NIOasing, f->txt_tmptinggal},   {f->txt_tmptinggal, f->txt_tempatskrg},
        // The press moves to a parent's number box; the release of the same Enter reaches
        // that box and runs its look-up, which finds nobody and stays there.
        {f->txt_tempatskrg, f->txt_indukbpk},   {f->txt_alamatbpk, f->txt_indukibu},
        {f->txt_alamatibu, f->txt_nokk},
        // The birth place moves on at the release, the date at its own release only.
        {f->txt_gelarblk, f->txt_tempatlhr},    {f->txt_tempatlhr, f->txt_tgllhr},
        {f->txt_posisi, f->txt_kelainan},       {f->txt_kelainan, f->txt_ket1},
    };
    for (const auto& [from, to] : order) {
        from->setFocus();
        ASSERT_EQ(focused(), from) << from->objectName().toStdString();
        ui::sendKey(Qt::Key_Return);
        EXPECT_EQ(focused(), to) << from->objectName().toStdString() << " -> "
                                 << (focused() ? focused()->objectName().toStdString() : "none");
    }
}

// What a box holds, as the user sees it.
QString shown(QWidget* w) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* d = qobject_cast<ui::DatePicker*>(w)) return d->displayedText();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    return QString();
}

// The whole entry typed from the keyboard: each Enter moves exactly one step along the entry
// order, and every value stays in the box it was typed into (a birth date typed after the
// birth place is the birth date, not the hamlet).
TEST_F(ResidentForm, TheWholeEnterRoadReachesEveryBoxInOrderKeepingWhatWasTyped) {
    auto* f = form("DataAwal");
    // The form is the window on screen: a box the focus moves to hears of it, as on the user's
    // screen (a date box then selects its day for the digits typed).
    QApplication::setActiveWindow(f);
    f->indukAkir();
    f->txt_KTP->setText("3202101508850001");
    f->TXT_NAMA->setFocus();
    ui::typeText("budi");
    boxes->push(ui::Answer::No);   // not a search for the name
    ui::sendKey(Qt::Key_Return);
    ASSERT_EQ(focused(), f->txt_gelardpn);

    struct Step { QWidget* box; QString typed; QString holds; };
    const std::vector<Step> road = {
        {f->txt_gelardpn, "H.", "H."},
        {f->txt_gelarblk, "S.Pd", "S.Pd"},
        {f->txt_tempatlhr, "BANDUNG", "BANDUNG"},
        {f->txt_tgllhr, "15081985", "15-08-1985"},
        {f->txt_dukuh, "KRAJAN", "KRAJAN"},
        {f->txt_rw, "002", "002"},
        {f->txt_rt, "001", "001"},
        {f->TXT_ALAMAT, "JL. MAWAR 5", "JL. MAWAR 5"},
        {f->txt_darah, "AB", "AB"},
        {f->txt_pekerjaan, "GURU", "GURU"},
        {f->txt_tempatkerja, "SD 1", "SD 1"},
        {f->txt_status, "CERAI", "CERAI"},
        {f->txt_nostatus, "12/2010", "12/2010"},
        {f->txt_pendidikan, "D3", "D3"},
        {f->txt_tempatdidik, "POLTEK", "POLTEK"},
        {f->txt_agama, "HINDU", "HINDU"},
        {f->txt_suku, "BATAK", "BATAK"},
        {f->txt_kelamin, "LAKI-LAKI", "LAKI-LAKI"},
        {f->txt_warga, "WNA", "WNA"},
        {f->txt_nosbkri, "77", "77"},
        {f->txt_skgantinama, "88", "88"},
        {f->txt_namalama, "BUDIMAN", "BUDIMAN"},
        {f->txt_skppt, "99", "99"},
        {f->txt_NIOasing, "A1", "A1"},
        {f->txt_tmptinggal, "TETAP", "TETAP"},
        {f->txt_tempatskrg, "BANDUNG", "BANDUNG"},
        // Nobody with these parents' numbers: each look-up moves one step.
        {f->txt_indukbpk, "", ""},
        {f->txt_ktpbpk, "", "320210"},
        {f->txt_namabpk, "ahmad", "AHMAD"},
        {f->txt_alamatbpk, "KRAJAN", "KRAJAN"},
        {f->txt_indukibu, "", ""},
        {f->txt_ktpibu, "", "320210"},
        {f->txt_namaibu, "aminah", "AMINAH"},
        {f->txt_alamatibu, "KRAJAN", "KRAJAN"},
        {f->txt_nokk, "3202100077", "3202100077"},
        {f->txt_urutkk, "", "1"},   // proposed by the family-card number
        {f->txt_posisi, "", "ISTRI"},
        {f->txt_kelainan, "TIDAK ADA", "TIDAK ADA"},
    };
    for (size_t i = 0; i < road.size(); ++i) {
        const Step& s = road[i];
        const std::string name = s.box->objectName().toStdString();
        ASSERT_EQ(focused(), s.box) << "Enter before " << name << " ended in "
                                    << (focused() ? focused()->objectName().toStdString() : "none");
        if (!s.typed.isEmpty()) {
            if (auto* e = qobject_cast<QLineEdit*>(s.box)) e->clear();
            if (auto* c = qobject_cast<QComboBox*>(s.box)) c->setEditText(QString());
            ui::typeText(s.typed);
        }
        ui::sendKey(Qt::Key_Return);
        EXPECT_EQ(shown(s.box), s.holds) << name;
    }
    ASSERT_EQ(focused(), f->txt_ket1);
    ui::typeText("baru");
    f->Timer1_Timer();   // the screen state: the entry is complete
    ui::sendKey(Qt::Key_Return);
    EXPECT_EQ(focused(), f->Simpan);
    EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();

    // Everything typed is still where it was typed, and the save keeps it.
    for (const Step& s : road) EXPECT_EQ(shown(s.box), s.holds) << s.box->objectName().toStdString();
    EXPECT_EQ(f->txt_tgllhr->value(), QDate(1985, 8, 15));
    f->Simpan->click();
    const auto saved = rows();
    ASSERT_EQ(saved.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(saved[0][Penduduk::TanggalLahir].toDate(), QDate(1985, 8, 15));
    EXPECT_EQ(db::asText(saved[0][Penduduk::TempatLahir]), "BANDUNG");
    EXPECT_EQ(db::asText(saved[0][Penduduk::Dukuh]), "KRAJAN");
    EXPECT_EQ(db::asText(saved[0][Penduduk::Nama]), "BUDI");
}

// A key acts only in the box it went down in: the release of the Enter that moved on into a
// number box runs no look-up there; Enter pressed in the box does.
TEST_F(ResidentForm, AReleaseFromAnotherBoxRunsNoLookUpAndMovesNothingOn) {
    addResident("000012", "3202100101700012", "AHMAD", {{Penduduk::NoKK, "3202100003"}});
    auto* f = form();
    f->txt_indukbpk->setText("12");
    f->txt_tempatskrg->setFocus();
    ui::sendKey(Qt::Key_Return);
    EXPECT_EQ(focused(), f->txt_indukbpk) << "one Enter, one step";
    EXPECT_EQ(f->txt_namabpk->text(), "");
    EXPECT_EQ(f->txt_indukbpk->text(), "12");
    ui::sendKey(Qt::Key_Return);
    EXPECT_EQ(f->txt_namabpk->text(), "AHMAD");
    EXPECT_EQ(f->txt_indukbpk->text(), "000012");
    EXPECT_EQ(f->txt_nokk->text(), "3202100003");

    // The release of an F5 or an arrow pressed elsewhere moves nothing on either.
    f->txt_gelarblk->setFocus();
    ui::sendKey(Qt::Key_Return);
    ASSERT_EQ(focused(), f->txt_tempatlhr);
    QKeyEvent right(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
    QCoreApplication::sendEvent(f->txt_tempatlhr, &right);   // its press went to the box before
    EXPECT_EQ(focused(), f->txt_tempatlhr);
    ui::sendKey(Qt::Key_Right);
    EXPECT_EQ(focused(), f->txt_tgllhr);
}

TEST_F(ResidentForm, EnterPassesOverBoxesThatCannotTakeTheFocus) {
    auto* f = form();
    f->Check3->setChecked(true);   // parents locked
    f->txt_tempatskrg->setFocus();
    ui::sendKey(Qt::Key_Return);
    EXPECT_EQ(focused(), f->txt_nokk);

    // The hamlet protected: the birth date moves to the blood group.
    f->da9->setChecked(true);
    f->da9_Click();
    f->txt_noakte->setFocus();
    ui::sendKey(Qt::Key_Return);
    EXPECT_EQ(focused(), f->TXT_ALAMAT);
}

TEST_F(ResidentForm, NameEnterAsksThenUppercasesAndMovesOn) {
    auto* f = form();
    f->txt_Induk->setText("000001");
    f->TXT_NAMA->setText("budi");
    f->TXT_NAMA->setFocus();
    boxes->push(ui::Answer::No);
    ui::sendKey(Qt::Key_Return);
    EXPECT_EQ(boxes->last().text, "Apakah pingin mencari yang nama depannya budi?");
    EXPECT_EQ(boxes->last().title, "Informasi");
    EXPECT_EQ(f->TXT_NAMA->text(), "BUDI");
    EXPECT_EQ(focused(), f->txt_gelardpn);
}

TEST_F(ResidentForm, FamilyCardEnterProposesTheNextOrder) {
    addResident("000001", "3202100000000001", "A", {{Penduduk::NoKK, "3202100009"},
                                                    {Penduduk::UrutKK, "1"}});
    addResident("000002", "3202100000000002", "B", {{Penduduk::NoKK, "3202100009"},
                                                    {Penduduk::UrutKK, "4"}});
    auto* f = form();
    f->txt_nokk->setText("3202100009");
    f->txt_nokk->setFocus();
    ui::sendKey(Qt::Key_Return);
    EXPECT_EQ(f->txt_urutkk->currentText(), "5");
    EXPECT_EQ(focused(), f->txt_urutkk);
}

TEST_F(ResidentForm, FatherByRegisterNumberFillsHisBoxesAndTheFamilyCard) {
    addResident("000012", "3202100101700012", "AHMAD",
                {{Penduduk::NoKK, "3202100003"}, {Penduduk::UrutKK, "1"},
                 {Penduduk::GelarDepan, "H."}, {Penduduk::GelarBelakang, "S.Pd"},
                 {Penduduk::Dukuh, "KRAJAN"}, {Penduduk::RT, "001"}, {Penduduk::RW, "002"},
                 {Penduduk::Desa, "SUKAMAJU"}, {Penduduk::Kecamatan, "CISAAT"},
                 {Penduduk::Kabupaten, "SUKABUMI"}});
    auto* f = form();
    f->txt_indukbpk->setFocus();
    ui::typeText("12");
    EXPECT_EQ(f->txt_indukbpk->text(), "12");   // other keys do nothing
    ui::sendKey(Qt::Key_Return);
    EXPECT_EQ(f->txt_indukbpk->text(), "000012");
    EXPECT_EQ(f->txt_ktpbpk->text(), "3202100101700012");
    EXPECT_EQ(f->txt_namabpk->text(), "H. AHMAD, S.Pd");
    auto* m = forms::get<Menu_Utama>();
    EXPECT_EQ(f->txt_alamatbpk->text(), m->panel(13) + " KRAJAN RT001 RW002, " + m->toolbar4(1) +
                                            " SUKAMAJU, " + m->toolbar4(3) + " CISAAT, " +
                                            m->toolbar4(6) + " SUKABUMI");
    EXPECT_EQ(f->txt_nokk->text(), "3202100003");
    EXPECT_EQ(f->txt_urutkk->currentText(), "2");
    EXPECT_EQ(focused(), f->txt_ktpibu);
}

TEST_F(ResidentForm, AnEmptyParentNumberFindsNobody) {
    addResident("000000", "3202100000000000", "TANPA NOMOR");
    auto* f = form();
    f->txt_indukbpk->clear();
    f->txt_indukbpk->setFocus();
    ui::sendKey(Qt::Key_Return);
    EXPECT_EQ(f->txt_namabpk->text(), "");
    EXPECT_EQ(focused(), f->txt_ktpbpk);
}

TEST_F(ResidentForm, MotherNotFoundLeavesTheBoxesAndMovesToHerName) {
    auto* f = form();
    f->txt_ktpibu->setText("3202100000000000 ");
    f->txt_ktpibu->setFocus();
    ui::sendKey(Qt::Key_Return);
    EXPECT_EQ(f->txt_namaibu->text(), "");
    EXPECT_EQ(focused(), f->txt_namaibu);
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_F(ResidentForm, TypingInTheNumberBoxClearsTheShownResident) {
    addResident("000012", "3202101508850012", "BUDI");
    auto* f = form();
    lookUp(f, "12");
    ASSERT_EQ(f->TXT_NAMA->text(), "BUDI");
    f->RESIK();
    f->TXT_NAMA->setText("TERKETIK");
    f->txt_Induk->setFocus();
    ui::sendKey(Qt::Key_5);
    EXPECT_EQ(f->TXT_NAMA->text(), "");
    EXPECT_EQ(f->txt_Induk->text(), "5");
}

TEST_F(ResidentForm, RemarkKeepsFiftyCharactersAndLeadsToSave) {
    auto* f = form();
    f->txt_ket1->setText(QString(50, 'x'));
    f->txt_ket1->setFocus();
    f->txt_ket1->end(false);
    ui::sendKey(Qt::Key_Y);
    EXPECT_EQ(f->txt_ket1->text(), QString(50, 'x'));
    EXPECT_EQ(boxes->last().text,
              "Maaf, pengisian telah 50 karakter\r\nPengisian terpotong 50 caracter dari kiri");
    f->txt_ket1->setText("ok");
    ui::sendKey(Qt::Key_Return);
    EXPECT_EQ(boxes->last().text, "Pengisian data belum lengkap");
    EXPECT_EQ(focused(), f->txt_ket1);
}

}  // namespace
