// The resident form from the keyboard: Enter along the entry order, the number boxes and the
// parent look-up.

#include <QApplication>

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
        // The press moves to the mother's number box; the release of the same Enter reaches
        // that box and runs its look-up, which moves on to her NIK box.
        {f->txt_alamatbpk, f->txt_ktpibu},      {f->txt_alamatibu, f->txt_nokk},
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
