// The delivered lists, the running number rule, and the window: timer, main menu, menu items,
// and a picture of a filled list for a person to look at.

#include <QDir>
#include <QImage>
#include <QPixmap>

#include "common/Lists.h"
#include "lookup_fixture.h"
#include "platform/ui/Form.h"
#include "platform/ui/Timer.h"
#include <QAction>
#include "settings/LookupListForm.h"
#include "shell/Menu_Utama.h"

namespace {

using namespace lookup;
using settings::Numbering;

class LookupWindow : public LookupOffice {};

TEST_F(LookupWindow, EveryListIsDeliveredFilled) {
    for (const db::TableLayout* l : layouts::lookupLists()) {
        // A missing table ends the test here, before its rows are counted.
        ASSERT_TRUE(setting->hasTable(l->name)) << l->name.toStdString();
        EXPECT_GT(setting->count(l->name), 0) << l->name.toStdString();
    }
    EXPECT_EQ(layouts::lookupLists().size(), 26u);
    // Only the first six entries are fixed, so the list may be longer.
    EXPECT_EQ(ui::listEntries(*setting, lists::agama()).mid(0, 6),
              (QStringList{s("ISLAM"), s("KRISTEN"), s("KATHOLIK"), s("HINDU"), s("BUDHA"),
                           s("KHONGHUCU")}));
    EXPECT_EQ(ui::listEntries(*setting, lists::status()),
              (QStringList{s("BELUM KAWIN"), s("KAWIN"), s("CERAI HIDUP"), s("CERAI MATI")}));
    EXPECT_EQ(ui::listEntries(*setting, lists::warganegara()), (QStringList{s("WNI"), s("WNA")}));
    const QStringList sekolah = ui::listEntries(*setting, lists::sekolah());
    // The size is asserted first because a fixed index into the list is read below.
    ASSERT_EQ(sekolah.size(), 10);
    EXPECT_EQ(sekolah.front(), s("TIDAK/BELUM SEKOLAH"));
    EXPECT_EQ(sekolah[6], s("AKADEMI/DIPLOMA III/S. MUDA"));
    EXPECT_EQ(sekolah.back(), s("STRATA III"));
    const QStringList posisi = ui::listEntries(*setting, lists::posisi());
    EXPECT_EQ(posisi.mid(0, 4), (QStringList{s("KEPALA KELUARGA"), s("SUAMI"), s("ISTRI"), s("ANAK")}));
    EXPECT_EQ(posisi.back(), s("LAINNYA"));
    EXPECT_TRUE(ui::listEntries(*setting, lists::pekerjaan()).contains(s("PETANI/PEKEBUN")));
    // The hamlets of the delivered village are offered for it.
    const QString desa = db::asText(setting->select(s(Setingan::Table))[0][Setingan::Desa]);
    // The village name comes from the first row of the settings table, so the test holds for
    // whichever village is delivered.
    EXPECT_FALSE(ui::listEntries(*setting, lists::dukuhOf(desa)).isEmpty());
}

// One case of the number rule: the rows are written in the given order, the data source is placed,
// and the number for the next row is compared.
struct NumberCase {
    std::vector<const char*> numbers;   // field 0 of the rows, in list order
    Numbering rule;
    long long current;                  // row the data source stands on; -1: past the end
    double expected;
};

TEST_F(LookupWindow, RunningNumberFollowsTheLastRowInListOrder) {
    // Field 0 of this table is written as text, so the cases can hold entries such as "3a" and "x"
    // that are not plain numbers.
    const NumberCase cases[] = {
        {{}, Numbering::LastText, 0, 1},
        {{"1", "2", "7"}, Numbering::LastText, 0, 8},
        {{"1", "7", "2"}, Numbering::LastText, 0, 3},        // not the highest number
        {{"1", "3a"}, Numbering::LastText, 0, 4},            // text + 1 reads the leading number
        {{"1", "x"}, Numbering::LastText, 0, 1},             // no number: counts as 0
        {{"1", "2", "5"}, Numbering::SteppingText, 1, 6},
        {{"1", "2", "5"}, Numbering::SteppingText, -1, 1},   // past the end: no row met
        {{}, Numbering::SteppingText, 0, 1},
    };
    for (const NumberCase& c : cases) {
        // Each case starts from an empty table, or the rows of the case before would decide which
        // row is last.
        empty(Suku::Table);
        for (const char* n : c.numbers) insert(Suku::Table, {s(n), s("X"), true});
        db::Recordset rs(setting, s(Suku::Table));
        // Moving to recordCount() puts the data source one place behind the last row, since rows
        // count from 0. An empty data source is not moved at all.
        if (c.current < 0) rs.moveTo(rs.recordCount());
        else if (!rs.empty()) rs.moveTo(c.current);
        // The stepping rule goes on from the current row to the end: from row 1 of 1, 2, 5 it
        // finishes on 5 and gives 6. From behind the last row it meets nothing and gives 1.
        EXPECT_EQ(settings::nextRunningNumber(rs, c.rule), c.expected)
            << c.numbers.size() << " rows, rule " << int(c.rule);
    }
    // The same rule for a table whose field 0 is written as an integer. 4, 9, 2 gives 3, from the
    // last row and not from the highest number.
    const NumberCase values[] = {
        {{}, Numbering::LastValue, 0, 1},
        {{"4", "9", "2"}, Numbering::LastValue, 0, 3},
        {{"4", "9", "2"}, Numbering::SteppingValue, 0, 3},
    };
    for (const NumberCase& c : values) {
        empty(GolonganDarah::Table);
        for (const char* n : c.numbers) insert(GolonganDarah::Table, {QString(s(n)).toInt(), s("X"), true});
        db::Recordset rs(setting, s(GolonganDarah::Table));
        EXPECT_EQ(settings::nextRunningNumber(rs, c.rule), c.expected);
    }
}

TEST_F(LookupWindow, TimerKeepsTheWindowNormal) {
    auto* f = open("set_agama");
    ASSERT_TRUE(f->Timer1);
    EXPECT_EQ(f->Timer1->interval(), 150);
    EXPECT_TRUE(f->Timer1->isEnabled());
    f->setFormState(ui::WindowState::Minimized);
    // The handler is called directly here. The second round goes through tick() instead, which
    // works only if the timer is connected to the handler.
    f->Timer1_Timer();
    EXPECT_EQ(f->formState(), ui::WindowState::Normal);
    f->setFormState(ui::WindowState::Maximized);
    f->Timer1->tick();
    EXPECT_EQ(f->formState(), ui::WindowState::Normal);
}

TEST_F(LookupWindow, ListFormsDisableTheMainMenuWhileOpenExceptTheRegencyList) {
    Menu_Utama* menu = forms::get<Menu_Utama>();
    ASSERT_TRUE(menu->menuItem(s("agm_st"))->isEnabled());
    menu->mnu_Click(s("agm_st"));
    auto* f = forms::find<set_agama>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(menu->isEnabled());
    f->Cmd_Keluar_Click();
    // The menu is free as soon as the form is closed, before the deletion of the form has been
    // carried out.
    EXPECT_TRUE(menu->isEnabled());
    // The closed form is deleted later, so the pending deletions are run before the search expects
    // to find nothing.
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<set_agama>(), nullptr);

    menu->mnu_Click(s("kab_st"));
    auto* k = forms::find<Set_Kabupaten>();
    ASSERT_NE(k, nullptr);
    // This list leaves the menu usable, which is why its item can be clicked again while the form
    // is open.
    EXPECT_TRUE(menu->isEnabled());
    menu->mnu_Click(s("kab_st"));   // the same open form comes forward
    EXPECT_EQ(forms::find<Set_Kabupaten>(), k);
}

TEST_F(LookupWindow, HamletPromptUsesTheHamletTermOfTheStatusBar) {
    Menu_Utama* menu = forms::get<Menu_Utama>();
    // The term has to be set before the add, whose prompt then says "Dusun" where the delivered
    // setting gives "Dukuh".
    menu->setPanel(13, s("Dusun"));
    auto* f = open("set_dukuh");
    boxes->pushText(s("A"));
    boxes->pushText(s("B"));
    f->cmd_tambah_Click();
    EXPECT_EQ(boxes->boxes[0].text, s("Masukkan Nama Dusun baru"));
    // The delivered hamlets are still in the table, so the new row is read from the end.
    const auto r = rows(Dukuh::Table);
    EXPECT_EQ(db::asText(r.back()[Dukuh::Kunci]), s("BA"));
}

TEST_F(LookupWindow, ATooLongValueIsRefusedWithAMessageAndNothingIsWritten) {
    const auto before = rows(ExistensiFile::Table);
    auto* f = open("Set_Existensi");
    // 40 characters are more than the value field of this list takes.
    boxes->pushText(QString(40, QChar('J')));
    f->cmd_tambah_Click();
    EXPECT_EQ(boxes->last().title, s("KESALAHAN"));
    EXPECT_EQ(rows(ExistensiFile::Table), before);
    // The refusal is only a message: the form stays open and the clerk can try again.
    EXPECT_FALSE(f->isUnloading());
}

// A picture of a filled list, for a person to look at (saved beside the build).
TEST_F(LookupWindow, PictureOfAFilledList) {
    auto* f = open("set_kerjaan");
    f->show();
    f->DBGrid1->setCurrentRowIndex(3);
    const QImage image = f->grab().toImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_GE(image.width(), 400);
    const QString dir = TempOffice::buildDir() + QStringLiteral("/screens");
    // Saving an image does not create folders, so the path is made first. mkpath also succeeds
    // when the folder is already there.
    QDir().mkpath(dir);
    EXPECT_TRUE(image.save(dir + QStringLiteral("/set_kerjaan.png")));
    EXPECT_EQ(f->DBGrid1->cellText(0, 0), s("BELUM/TIDAK BEKERJA"));
    // The flag column shows a word to the user, "Ya" for a set flag, and not the stored number.
    EXPECT_EQ(f->DBGrid1->cellText(0, 1), s("Ya"));

    auto* k = open("Set_Kabupaten");
    k->show();
    EXPECT_TRUE(k->grab().toImage().save(dir + QStringLiteral("/Set_Kabupaten.png")));
}

}  // namespace
