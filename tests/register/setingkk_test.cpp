/*
 * Checks the settings dialog by its caption: the text in l_defa decides the mode, and with it
 * which setting fields fill txt_defa and Text1 and which ones Simpan_Click writes back. SetUp
 * seeds four fields; a typical test then edits the boxes, saves, and reads the result from the
 * database rather than from the form. The caption has to be in place before show(), because the
 * boxes are expected to be filled once the form is shown.
 */
#include "register/Frm_SetingKK.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include "platform/ui/FormTestScope.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/Timer.h"
#include "resb_fixture.h"
#include "support/TempOffice.h"

#include <gtest/gtest.h>

namespace {

class SetingKKTest : public OfficeTest {
protected:
    void SetUp() override {
        OfficeTest::SetUp();
        setting = office->open(dbfile::Setting);
        // Four different values, so that a save reaching the wrong field shows up when the fields
        // are read back.
        resb::setSeting(*setting, Setingan::AwalanKK, "3202-");
        resb::setSeting(*setting, Setingan::AwalanNIK, "320210");
        resb::setSeting(*setting, Setingan::PanjangNIK, 16);
        resb::setSeting(*setting, Setingan::TandaCek, "P");
    }
    Frm_SetingKK* open(const QString& caption) {
        auto* f = forms::get<Frm_SetingKK>();
        f->l_defa->setText(caption);
        f->show();
        return f;
    }
    QString seting(int field) { return resb::seting(*setting, field); }

    ui::FormTestScope scope;
    db::DatabasePtr setting;
};

TEST_F(SetingKKTest, FamilyCardPrefix) {
    auto* f = open("Default KK");
    EXPECT_EQ(f->mode(), "KK");
    EXPECT_EQ(f->txt_defa->text(), "3202-");
    // A family card prefix has no length to go with it, so the second box stays empty and locked.
    EXPECT_FALSE(f->Text1->isEnabled());
    EXPECT_TRUE(f->Text1->text().isEmpty());
    f->txt_defa->setText("3202-10-");
    f->Simpan_Click();
    EXPECT_EQ(seting(Setingan::AwalanKK), "3202-10-");
    EXPECT_EQ(seting(Setingan::AwalanNIK), "320210");
    EXPECT_NE(forms::find<Frm_SetingKK>(), nullptr);   // stays open
}

TEST_F(SetingKKTest, NikPrefixAndLengthInOneUpdate) {
    auto* f = open("Default KTP");
    EXPECT_EQ(f->txt_defa->text(), "320210");
    EXPECT_EQ(f->Text1->text(), "16");
    f->txt_defa->setText("330101");
    f->Text1->setText("18");
    f->Simpan_Click();
    EXPECT_EQ(seting(Setingan::AwalanNIK), "330101");
    EXPECT_EQ(seting(Setingan::PanjangNIK), "18");
}

// Two clerks on one office folder with the NIK settings open (a second instance stands for the
// other program): a save that changed the prefix only leaves the length the other saved
// meanwhile; a length both changed is told to the later one, who writes nothing.
TEST_F(SetingKKTest, ASaveWritesOnlyWhatItsClerkChanged) {
    auto* a = open("Default KTP");
    // Made with new, because forms::get would not serve for a second copy beside the first. The
    // QPointer turns null if the form is deleted, which the unload at the end checks.
    QPointer<Frm_SetingKK> b = new Frm_SetingKK();
    b->l_defa->setText("Default KTP");
    b->show();
    b->Text1->setText("18");
    b->Simpan_Click();
    ASSERT_EQ(seting(Setingan::PanjangNIK), "18");

    // This form loaded length 16 and the file now holds 18; saving the prefix must not put the 16
    // back.
    a->txt_defa->setText("330101");
    a->Simpan_Click();
    EXPECT_TRUE(office->dialogs().boxes.empty()) << office->dialogs().describe().toStdString();
    EXPECT_EQ(seting(Setingan::AwalanNIK), "330101");
    EXPECT_EQ(seting(Setingan::PanjangNIK), "18");

    // Now the length differs three ways: 16 loaded, 18 stored, 20 typed. The save is refused and
    // 18 stays.
    a->Text1->setText("20");
    a->Simpan_Click();
    ASSERT_EQ(office->dialogs().boxes.size(), 1u);
    EXPECT_EQ(office->dialogs().last().text, "Setingan tidak dapat disimpan:\n" + db::RowChanged().message());
    EXPECT_EQ(seting(Setingan::PanjangNIK), "18");
    if (b) b->unload();
}

TEST_F(SetingKKTest, ANikLengthThatIsNoNumberIsRefused) {
    auto* f = open("Default KTP");
    for (const char* bad : {"abc", "", "1 6"}) {
        SCOPED_TRACE(bad);
        // A good prefix beside the bad length: the refusal must hold back both fields, not just
        // the length.
        f->txt_defa->setText("999999");
        f->Text1->setText(QString::fromLatin1(bad));
        f->Simpan_Click();
        EXPECT_EQ(seting(Setingan::AwalanNIK), "320210");
        EXPECT_EQ(seting(Setingan::PanjangNIK), "16");
        EXPECT_EQ(office->dialogs().last().title, "PERINGATAN");
    }
    EXPECT_NE(forms::find<Frm_SetingKK>(), nullptr);
}

TEST_F(SetingKKTest, ProposalKeptWhenTheFieldHoldsNoValue) {
    resb::setSeting(*setting, Setingan::AwalanNIK, QVariant());
    // Not through open(): the proposal has to be in the box before show(), which must then leave
    // it alone as the stored prefix is null.
    auto* f = forms::get<Frm_SetingKK>();
    f->l_defa->setText("Default KTP");
    f->txt_defa->setText("321002");   // joined region codes of the system settings form
    f->show();
    EXPECT_EQ(f->txt_defa->text(), "321002");
}

TEST_F(SetingKKTest, ValidationMarkIsCutToTwoCharacters) {
    auto* f = open("Default penandaan CEK DATA");
    EXPECT_EQ(f->mode(), "TA");
    EXPECT_EQ(f->txt_defa->text(), "P");
    f->txt_defa->setText("PQR");
    // The cut happens on the timer's tick, not while typing, so the test ticks by hand before
    // saving: "PQR" becomes "PQ".
    f->Timer1->tick();
    EXPECT_EQ(f->txt_defa->text(), "PQ");
    f->Simpan_Click();
    EXPECT_EQ(seting(Setingan::TandaCek), "PQ");
}

TEST_F(SetingKKTest, OtherCaptionLoadsAndStoresNothing) {
    auto* f = open("Default lain");
    EXPECT_EQ(f->mode(), "");
    EXPECT_TRUE(f->txt_defa->text().isEmpty());
    f->txt_defa->setText("X");
    f->Simpan_Click();
    EXPECT_EQ(seting(Setingan::AwalanKK), "3202-");
    EXPECT_EQ(seting(Setingan::TandaCek), "P");
}

TEST_F(SetingKKTest, YellowSeeThroughAndKeluar) {
    auto* f = open("Default KK");
    EXPECT_EQ(f->seeThroughColor(), QColor(255, 255, 0));
    f->Command4_Click();
    EXPECT_EQ(forms::find<Frm_SetingKK>(), nullptr);
}

}  // namespace
