// The quick name search: manual and automatic mode, the criterion (letter case, quotes and
// wildcards as plain characters, blanks counted), the look-only mode and the hand-over.
#include <QCheckBox>

#include "platform/ui/BoundGrid.h"
#include "platform/ui/Timer.h"
#include "register/Frm_IsiPenduduk.h"
#include "register/frm_Caricepat.h"
#include "search_office.h"

namespace searchtest {
namespace {

// Searches a register of seven residents by name and checks the listed register numbers, in manual
// mode with Enter and in automatic mode while typing. A search fills DBGrid1, a click on the grid
// enables Command1, and the hand-over opens the current row in the resident form and closes the
// search window. Text must be set before a search, because changing it empties the list.
class QuickSearch : public SearchOffice {
protected:
    void SetUp() override {
        SearchOffice::SetUp();
        addResident({{P::NoInduk, "000001"}, {P::Nama, "BUDI SANTOSO"}, {P::NoKK, "1"}});
        addResident({{P::NoInduk, "000002"}, {P::Nama, "SITI AMINAH"}});
        addResident({{P::NoInduk, "000003"}, {P::Nama, "BUDIMAN"}});
        // This name and the next differ in one character only, so a "_" taken as a wildcard would
        // find both.
        addResident({{P::NoInduk, "000004"}, {P::Nama, "MA'RUF"}});
        addResident({{P::NoInduk, "000005"}, {P::Nama, "MA_RUF"}});
        addResident({{P::NoInduk, "000006"}});   // no name
        addResident({{P::NoInduk, "000007"}, {P::Nama, "BUDI"}});
    }

    frm_Caricepat* open() {
        auto* f = forms::get<frm_Caricepat>();
        f->show();
        f->activate();
        return f;
    }

    // Keeps the order of the grid, so comparisons with it check the sorting as well as the
    // content.
    static QStringList listed(frm_Caricepat* f) {
        QStringList out;
        for (long long i = 0; i < f->DBGrid1->rowCount(); ++i)
            out << db::asText(f->DBGrid1->row(i)[P::NoInduk]);
        return out;
    }
};

TEST_F(QuickSearch, ManualModeSearchesOnEnter) {
    // Each row pairs a typed text with the register numbers expected. "BUDI " leaves out BUDIMAN
    // and the plain BUDI, which have no blank after the four letters. "%" as a wildcard would list
    // everybody, but no name contains it. The empty text lists six of the seven, without 000006.
    const struct { const char* typed; QStringList induk; } cases[] = {
        {"budi", {"000001", "000003", "000007"}},   // letter case ignored, register order
        {"BUDI ", {"000001"}},                      // the blank counts
        {"ma'", {"000004"}},                        // a quote is matched literally
        {"MA_", {"000005"}},                        // so is "_"
        {"%", {}},
        {"", {"000001", "000002", "000003", "000004", "000005", "000007"}},   // not the empty name
    };
    frm_Caricepat* f = open();
    EXPECT_EQ(f->caption(), "Mencari Data Kependudukan");
    EXPECT_EQ(f->Label1->text(), "Isikan Nama yang dicari           kemudian Enter");
    for (const auto& c : cases) {
        // Each text differs from the one before, so setting it clears the previous result; the
        // check for 0 rows below relies on that.
        f->Text1->setText(QString::fromUtf8(c.typed));
        f->Text1_KeyUp(Qt::Key_A);   // any other key: nothing in manual mode
        EXPECT_EQ(f->rowCount(), 0) << c.typed;
        f->Text1_KeyUp(Qt::Key_Return);
        EXPECT_EQ(listed(f), c.induk) << c.typed;
        // Only a list with rows has a first row to become current.
        if (!c.induk.isEmpty()) {
            EXPECT_EQ(f->DBGrid1->currentRowIndex(), 0);
        }
    }
}

TEST_F(QuickSearch, ManualModeEmptiesTheListWhenTheTextChanges) {
    frm_Caricepat* f = open();
    f->Text1->setText(QStringLiteral("siti"));
    f->prosesCari();
    EXPECT_EQ(f->rowCount(), 1);
    // Even a shorter text that would still match SITI AMINAH clears the row, so the list never
    // shows the result of an older text.
    f->Text1->setText(QStringLiteral("sit"));
    EXPECT_EQ(f->rowCount(), 0);
}

TEST_F(QuickSearch, AutomaticModeSearchesFromTheThirdCharacter) {
    frm_Caricepat* f = open();
    f->Check1->click();
    EXPECT_EQ(f->Label1->text(), "Isikan nama yang dicari           [>3 huruf atomatis tampil]");
    // The simulated keys need the name box to have the focus.
    f->Text1->setFocus();
    ui::typeText(QStringLiteral("bu"));
    EXPECT_EQ(f->rowCount(), 0);
    ui::typeText(QStringLiteral("d"));
    EXPECT_EQ(listed(f), (QStringList{"000001", "000003", "000007"}));
    // Back to two characters, "bu", the list must be emptied and not keep the three rows.
    ui::sendKey(Qt::Key_Backspace);
    EXPECT_EQ(f->rowCount(), 0);
    f->Check1->click();
    EXPECT_EQ(f->Label1->text(), "Isikan Nama yang dicari           kemudian Enter");
}

TEST_F(QuickSearch, TheArrivalScratchTableIsNeverTouched) {
    const QString scratch = QString::fromLatin1(TemplatePendatang::Table);
    std::vector<QVariant> follower(penduduk->fieldCount(scratch));
    // The scratch row is addressed with the register's own field index and has a number that no
    // resident in this test uses.
    follower[P::NoInduk] = QStringLiteral("000099");
    penduduk->insert(scratch, follower);
    frm_Caricepat* f = open();
    f->Text1->setText(QStringLiteral("budi"));
    f->prosesCari();
    f->unload();
    // Still one row after opening, searching and closing: the table was neither cleared nor filled
    // with the three matches for "budi".
    EXPECT_EQ(penduduk->count(scratch), 1);
}

TEST_F(QuickSearch, HandOverOpensTheResidentAndCloses) {
    frm_Caricepat* f = open();
    f->Text1->setText(QStringLiteral("siti"));
    f->prosesCari();
    // The search already made the first row current, but the button waits for a click on the grid.
    EXPECT_FALSE(f->Command1->isEnabled());
    f->DBGrid1_Click();
    EXPECT_TRUE(f->Command1->isEnabled());
    f->Command1->click();
    Frm_IsiPenduduk* r = forms::find<Frm_IsiPenduduk>();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->isVisible());
    EXPECT_EQ(r->txt_Induk->text(), "000002");
    EXPECT_EQ(r->TXT_NAMA->text(), "SITI AMINAH");   // found by the register number
    EXPECT_TRUE(r->Timer1->isEnabled());
    // The window is deleted later than it is closed, so the pending deletion has to run before the
    // lookup.
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<frm_Caricepat>(), nullptr);
}

TEST_F(QuickSearch, LookOnlyModeKeepsTheButtonDisabledButAKeyStillHandsOver) {
    frm_Caricepat* f = open();
    // Set before the grid is clicked, because the click is what would otherwise enable the button.
    f->Data1Tag = QStringLiteral("mati");
    f->Text1->setText(QStringLiteral("budiman"));
    f->prosesCari();
    f->DBGrid1_Click();
    EXPECT_FALSE(f->Command1->isEnabled());
    // The key handler hands over the current row without going through the disabled button.
    f->DBGrid1_KeyPress();
    ASSERT_NE(forms::find<Frm_IsiPenduduk>(), nullptr);
    EXPECT_EQ(forms::find<Frm_IsiPenduduk>()->txt_Induk->text(), "000003");
}

TEST_F(QuickSearch, AnEmptyListHandsNothingOverAndSaysSo) {
    frm_Caricepat* f = open();
    f->Text1->setText(QStringLiteral("zzz"));
    f->prosesCari();
    // Called directly, since the button is still disabled without a click on the grid. The window
    // stays open for another search.
    f->isiP();
    EXPECT_EQ(boxes->last().text, "Belum ada data penduduk yang dipilih");
    EXPECT_EQ(forms::find<frm_Caricepat>(), f);
}

// Enter in the name box of an empty resident form runs the quick search with that name.
TEST_F(QuickSearch, TheResidentFormsNameBoxRunsTheSearch) {
    Frm_IsiPenduduk* r = forms::get<Frm_IsiPenduduk>();
    r->show();
    r->activate();
    r->txt_Induk->clear();
    // The region prefix alone is what the form offers in an empty NIK box, so the form still
    // counts as empty here.
    r->txt_KTP->setText(QStringLiteral("330215"));
    r->TXT_NAMA->setText(QStringLiteral("budi"));
    r->TXT_NAMA->setFocus();
    ui::sendKey(Qt::Key_Return);
    frm_Caricepat* f = forms::find<frm_Caricepat>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->Text1->text(), "budi");
    EXPECT_EQ(listed(f), (QStringList{"000001", "000003", "000007"}));
}

TEST_F(QuickSearch, TheTwoSearchWindowsExcludeEachOther) {
    Frm_cari* cari = openCari();
    ASSERT_NE(forms::find<Frm_cari>(), nullptr);
    open();
    // After this the first pointer in cari is no longer valid; it is assigned anew before it is
    // used again.
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<Frm_cari>(), nullptr);
    cari = openCari();
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<frm_Caricepat>(), nullptr);
    EXPECT_NE(cari, nullptr);
}

}  // namespace
}  // namespace searchtest
