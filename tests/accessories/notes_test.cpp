// Resident notes: the gate opens the note form with the resident, "Simpan" appends the note,
// the list shows and deletes notes of every resident.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "accessories/Frm_catatanedit.h"
#include "accessories/frm_catatan.h"
#include "common/LayoutsAccessories.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "register/Frm_IsiPenduduk.h"
#include "shell/GateActions.h"
#include "support/TempOffice.h"

namespace {

// Gives each test an office at a fixed time and a connection of its own to the notes, so that
// saved rows are read from the database and not from the form.
class Notes : public OfficeTest {
protected:
    void SetUp() override {
        OfficeTest::SetUp();
        // The key and the saving date of a note come from this clock, so they can be compared as
        // fixed text.
        office->clock().set(QDateTime(QDate(2024, 1, 3), QTime(14, 5, 9)));
        boxes = &office->dialogs();
        db = office->open(QString::fromUtf8(dbfile::Catatan));
    }
    void TearDown() override {
        forms::unloadAll();
        // The test's own connection is let go after the forms are closed and before the base class
        // takes the office down.
        db.reset();
        OfficeTest::TearDown();
    }
    // Fills in the resident by hand, as the gate does from the resident form. The number and the
    // NIK given here become part of the key of each saved note.
    frm_catatan* open(const char* induk, const char* nik) {
        auto* f = forms::get<frm_catatan>();
        f->txt_Induk->setText(QString::fromUtf8(induk));
        f->txt_KTP->setText(QString::fromUtf8(nik));
        f->TXT_NAMA->setText(QStringLiteral("WARSITO"));
        f->show();
        return f;
    }
    // Selects anew on each call, so a test sees what a click has just changed; rows taken earlier
    // stay as they were.
    std::vector<db::Row> rows() { return db->select(QString::fromUtf8(Catatan::Table)); }
    ui::ScriptedDialogs* boxes = nullptr;
    db::DatabasePtr db;
};

TEST_F(Notes, SavedNoteHasItsKeyAndFieldsAndTheFormClosesWhenTicked) {
    EXPECT_TRUE(gate::isWired(QStringLiteral("iCatatan")));
    frm_catatan* f = open("000123", "3202100101010001");
    EXPECT_EQ(f->t_tgl->value(), QDate(2024, 1, 3));
    EXPECT_EQ(f->t_jam->text(), "14:05:09");
    EXPECT_TRUE(f->Check1->isChecked());
    EXPECT_EQ(f->Combo1->count(), 6);
    EXPECT_EQ(f->Combo1->currentIndex(), -1);
    // Date and time are set apart from the clock on purpose: the checks below can then tell which
    // fields follow the form and which the moment of saving.
    f->t_tgl->setValue(QDate(2023, 12, 31));
    f->t_jam->setText(QStringLiteral("07:30:00"));
    f->Txt_catatan->setText(QStringLiteral("Berselisih soal batas tanah"));
    ASSERT_TRUE(f->Simpan_Click());
    // A form that closes is deleted later; without the flush find could still meet it.
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<frm_catatan>(), nullptr);
    const auto r = rows();
    ASSERT_EQ(r.size(), 1u);
    // The three literals join into one text: the clock's date and time to the second, the
    // resident's number and the NIK. The 31-12-2023 and 07:30:00 typed into the form do not enter
    // the key.
    EXPECT_EQ(db::asText(r[0][Catatan::Kunci]), "20240103140509" "000123" "3202100101010001");
    EXPECT_EQ(db::asText(r[0][Catatan::NoInduk]), "000123");
    EXPECT_EQ(r[0][Catatan::Tanggal].toDate(), QDate(2023, 12, 31));
    EXPECT_EQ(db::asText(r[0][Catatan::Jam]), "07:30:00");
    EXPECT_EQ(db::asInteger(r[0][Catatan::Kreteria]), -1) << "no criterion chosen";
    EXPECT_EQ(db::asText(r[0][Catatan::Teks]), "Berselisih soal batas tanah");
    // The saving date follows the clock, while Tanggal above holds the date typed in.
    EXPECT_EQ(r[0][Catatan::TanggalSimpan].toDate(), QDate(2024, 1, 3));
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_F(Notes, ClearedCheckKeepsTheFormForFurtherNotesAndTheListShowsAll) {
    frm_catatan* f = open("000123", "3202");
    f->Check1->setChecked(false);
    f->Combo1->setCurrentIndex(4);
    f->Txt_catatan->setText(QStringLiteral("satu"));
    ASSERT_TRUE(f->Simpan_Click());
    // The key counts time in seconds, so two notes for one resident within the same second would
    // get the same key.
    office->clock().advanceSeconds(1);
    f->Txt_catatan->setText(QStringLiteral("dua"));
    ASSERT_TRUE(f->Simpan_Click());
    ui::flushDeletedForms();
    // The same form must still be there after the flush, not a new one opened in its place.
    EXPECT_EQ(forms::find<frm_catatan>(), f);
    auto r = rows();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(db::asInteger(r[0][Catatan::Kreteria]), 4);
    EXPECT_NE(db::asText(r[0][Catatan::Kunci]), db::asText(r[1][Catatan::Kunci]));
    // A note of another resident, written past the form, to show that the list is not narrowed to
    // the resident the form was opened for.
    db->insert(QString::fromUtf8(Catatan::Table), {QStringLiteral("x"), QStringLiteral("000999"), QDate(2020, 1, 1),
                                                   QStringLiteral("08:00:00"), 0, QStringLiteral("lain")});

    f->CAri->click();
    auto* list = forms::find<Frm_catatanedit>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->DBGrid1->rowCount(), 3) << "every resident's notes";
    EXPECT_EQ(list->DBGrid1->cellText(2, 2), "000999");
    // Rows count from 0, so this chooses "satu"; "dua" moves up to be the first row left.
    list->DBGrid1->setCurrentRowIndex(0);
    list->C_hapus->click();
    EXPECT_EQ(rows().size(), 2u);
    EXPECT_EQ(db::asText(rows()[0][Catatan::Teks]), "dua");
    // An empty list: nothing happens.
    db->exec(QStringLiteral("DELETE FROM \"Catatan\""));
    // The rows were deleted behind the grid's back, so it has to read again before it knows that
    // it is empty.
    list->DBGrid1->refresh();
    list->C_hapus->click();
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_F(Notes, TheGateOpensTheFormWithTheShownResidentWhichWaitsBehindIt) {
    auto* resident = forms::get<Frm_IsiPenduduk>();
    resident->show();
    resident->txt_Induk->setText(QStringLiteral("000777"));
    resident->txt_KTP->setText(QStringLiteral("3202000000000777"));
    resident->TXT_NAMA->setText(QStringLiteral("SUMINAH"));
    const gate::Action* a = gate::find(QStringLiteral("iCatatan"));
    // Checks both that the action is known and that it has something to run, as either could be
    // missing and the call below needs both.
    ASSERT_TRUE(a && a->run);
    // The action takes no arguments; the resident must come from the fields of the form that is
    // open.
    a->run();
    frm_catatan* f = forms::find<frm_catatan>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->txt_Induk->text(), "000777");
    EXPECT_EQ(f->txt_KTP->text(), "3202000000000777");
    EXPECT_EQ(f->TXT_NAMA->text(), "SUMINAH");
    EXPECT_FALSE(resident->isEnabled());
    f->unload();
    // Closing the note form has to free the resident form again, or the clerk could not go on with
    // it.
    EXPECT_TRUE(resident->isEnabled());
}

TEST_F(Notes, AFailedSaveIsSaidAndTheFormKeepsTheNote) {
    frm_catatan* f = open("000123", "3202");
    // Set after open() has shown the form, so the save is the first step to meet the long number.
    f->txt_Induk->setText(QString(60, QLatin1Char('7')));   // wider than the field
    f->Txt_catatan->setText(QStringLiteral("catatan penting"));
    EXPECT_FALSE(f->Simpan_Click());
    ui::flushDeletedForms();
    // Looked up after the flush, so a form that was merely waiting for its deletion would not pass
    // as still open.
    EXPECT_EQ(forms::find<frm_catatan>(), f);
    EXPECT_TRUE(boxes->last().text.startsWith(QStringLiteral("Catatan tidak dapat disimpan")));
    EXPECT_EQ(f->Txt_catatan->text(), "catatan penting");
    // The save fails as a whole: no row with some of the fields stays behind.
    EXPECT_TRUE(rows().empty());
}

}  // namespace
