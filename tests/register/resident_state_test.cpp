// The resident form's screen state, its wiring into the login, the gate and the main menu.

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QMenu>

#include "platform/ui/Controls.h"
#include "shell/GateActions.h"

#include "resa_fixture.h"
#include "shell/Frm_Pasword.h"
#include "shell/MenuTargets.h"
#include "shell/Wellcom.h"

namespace {

using resa::ResidentForm;

TEST_F(ResidentForm, TickPutsPrefixesBackAndFollowsTheNumberBoxes) {
    auto* f = form();
    f->txt_KTP->clear();
    f->txt_nokk->clear();
    f->txt_Induk->clear();
    f->Timer1_Timer();
    EXPECT_EQ(f->txt_KTP->text(), "320210");
    EXPECT_EQ(f->txt_nokk->text(), "320210");
    EXPECT_EQ(f->l_ktplen->text(), "0");      // counted before the prefix came back
    f->Timer1_Timer();
    EXPECT_FALSE(f->Command3->isEnabled());   // nothing after the prefix, no number
    EXPECT_EQ(f->l_ktplen->text(), "6");
    f->txt_Induk->setText("000012");
    f->Timer1_Timer();
    EXPECT_TRUE(f->Command3->isEnabled());
    f->txt_KTP->setText("3202");               // shorter than the prefix
    f->Timer1_Timer();
    EXPECT_FALSE(f->Command3->isEnabled());
    // File names follow the NIK, or the register number while "Automatis" is ticked.
    f->txt_KTP->setText("3202101508850007");
    f->Timer1_Timer();
    EXPECT_EQ(f->txt_file->text(), "3202101508850007");
    EXPECT_EQ(f->txt_ttd->text(), "3202101508850007T");
    f->c_utofile->setValue(1);
    f->Timer1_Timer();
    EXPECT_EQ(f->txt_file->text(), "000012");
    EXPECT_EQ(f->txt_ttd->text(), "000012T");
}

// Switching the automatic photo naming on asks which number names the files, each choice under
// the word its button shows: "Ya" names them by the NIK, "Tidak" by the register number.
TEST_F(ResidentForm, ThePhotoNamingQuestionNamesItsButtonsAsTheyRead) {
    struct Case { ui::Answer answer; int mode; };
    for (const Case c : {Case{ui::Answer::Yes, 2}, Case{ui::Answer::No, 1}}) {
        auto* f = form();
        f->da8->setChecked(false);
        boxes->clear();
        boxes->push(c.answer);
        f->da8->trigger();   // the menu item ticked
        ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
        EXPECT_EQ(boxes->last().text, "File Photo berdasar \r\nYa = Nomor KTP\r\nTidak = Nomor Induk");
        EXPECT_EQ(boxes->last().buttons, ui::YesNo);
        EXPECT_EQ(f->c_utofile->value(), c.mode);
        EXPECT_TRUE(f->da8->isChecked());
    }
}

TEST_F(ResidentForm, TickEnablesSaveOnlyInTheEntryModesWhenComplete) {
    struct Case { const char* mode; bool saveable; };
    for (const Case c : {Case{"DataAwal", true}, Case{"New", false}}) {
        forms::unloadAll();
        auto* f = form(QString::fromUtf8(c.mode));
        f->RESIK();
        fillNew(f, "000051", "3202101508850051");
        f->Timer1_Timer();
        EXPECT_EQ(f->Simpan->isEnabled(), c.saveable) << c.mode;
        EXPECT_FALSE(f->C_hapus->isEnabled()) << c.mode;   // no resident from the register
        f->txt_nokk->setText("320210");                     // the bare prefix: incomplete
        f->Timer1_Timer();
        EXPECT_FALSE(f->Simpan->isEnabled()) << c.mode;
    }
}

// "Data Awal" through the gate: the form wears the entry look from its first paint, whether
// the mode is written before the form is shown or after.
TEST_F(ResidentForm, DataAwalShowsItsLookFromTheFirstPaint) {
    mainMenu();
    auto expectEntryLook = [](Frm_IsiPenduduk* f, const char* how) {
        ASSERT_NE(f, nullptr) << how;
        EXPECT_TRUE(f->isVisible()) << how;
        EXPECT_EQ(f->l_kode->text(), "DataAwal") << how;
        EXPECT_EQ(f->Frame1->palette().color(QPalette::Window), QColor(255, 255, 255)) << how;
        EXPECT_FALSE(f->Mpdk50->menuAction()->isVisible()) << how << ": no \"Fasilitas\"";
        EXPECT_FALSE(f->txt_Induk->isEnabled()) << how << ": the register number is locked";
    };
    const gate::Action* dataAwal = gate::find(QStringLiteral("DataAwal"));
    ASSERT_TRUE(dataAwal && dataAwal->run);
    dataAwal->run();
    expectEntryLook(forms::find<Frm_IsiPenduduk>(), "through the gate");

    forms::unloadAll();
    ui::flushDeletedForms();
    auto* f = forms::get<Frm_IsiPenduduk>();
    f->show();
    ASSERT_TRUE(f->txt_Induk->isEnabled());
    f->setMode(QStringLiteral("DataAwal"));
    expectEntryLook(f, "mode written after showing");
}

// Tool tips of the pictures and captions of the two locks.
TEST_F(ResidentForm, PicturesAndLocksCarryTheirTexts) {
    auto* f = form();
    EXPECT_EQ(f->Image1->toolTip(), "Klik sini untuk ganti/panggil poto");
    EXPECT_EQ(f->Image2->toolTip(), "klik sini untuk panggil file tanda tangan");
    EXPECT_EQ(f->Check1->text(), "Check1");
    EXPECT_EQ(f->Check1->toolTip(), "Menentukan No. KK agar Tidak Hilang");
    EXPECT_EQ(f->Check3->text(), "Check1");
    EXPECT_EQ(f->Check3->toolTip(), "Menentukan Data Bapak agar Tidak Hilang");
}

TEST_F(ResidentForm, ResidentOnlyLoginOpensTheForm) {
    ASSERT_TRUE(bool(Wellcom::residentFormOpener()));
    Wellcom::residentFormOpener()();
    auto* f = forms::find<Frm_IsiPenduduk>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(menutargets::isWired("Frm_IsiPenduduk"));
}

TEST_F(ResidentForm, InitialDataGateOpensTheFormInItsMode) {
    mainMenu();
    auto* gate = forms::get<Frm_Pasword>();
    gate->show();
    gate->l_index->setText("DataAwal");
    gate->txt_pasword->setText(resa::kPopulationPassword);
    gate->keRja();
    auto* f = forms::find<Frm_IsiPenduduk>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->l_kode->text(), "DataAwal");
    ui::ActiveForm::activate(nullptr);   // the next activation applies the mode
    f->activate();
    EXPECT_FALSE(f->txt_Induk->isEnabled());
}

TEST_F(ResidentForm, ItemsOfUnbuiltFormsStayOffAndTheSearchesFollowTheirWiring) {
    auto* f = form();
    EXPECT_EQ(f->da3->isEnabled(), menutargets::isWired("Frm_cari"));
    EXPECT_EQ(f->CAri->isEnabled(), menutargets::isWired("Frm_cari"));
    EXPECT_EQ(f->da3a->isEnabled(), menutargets::isWired("frm_Caricepat"));
    EXPECT_EQ(f->Mpdk202->isEnabled(), menutargets::isWired("Frm_RincianKK"));
    EXPECT_EQ(f->Mpdk23->isEnabled(), menutargets::isWired("Frm_lihatkelahiran"));
    EXPECT_EQ(f->Mpdk24->isEnabled(), menutargets::isWired("frm_lihatPendatang"));
    EXPECT_EQ(f->Mpdk25->isEnabled(), menutargets::isWired("frm_lihatpindah"));
    EXPECT_EQ(f->Mpdk26->isEnabled(), menutargets::isWired("frm_lihatmati"));
}

TEST_F(ResidentForm, NikCorrectionKeepsTheBoxForZero) {
    auto* f = form();
    f->txt_KTP->setText("3202101508850007");
    for (const char* answer : {"0", "000"}) {
        boxes->pushText(answer);
        f->da101_Click();
        EXPECT_EQ(f->txt_KTP->text(), "3202101508850007") << answer;
    }
    boxes->pushCancel();
    f->da101_Click();
    EXPECT_EQ(f->txt_KTP->text(), "3202101508850007");
    boxes->pushText("3202101508850099");
    f->da101_Click();
    EXPECT_EQ(f->txt_KTP->text(), "3202101508850099");
    EXPECT_EQ(boxes->last().title, "Pembetulan Nomor KTP");
}

}  // namespace
