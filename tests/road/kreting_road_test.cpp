// The road of the multi-criteria report: from "Laporan Kreteria &Bertingkat / Bersyarat" a
// clerk picks hamlet, RW, RT, an age range by birth date and a religion, counts them into the
// recap workbook, then lists them in the result grid and makes the recap from there.

#include "road_fixture.h"

#include <QRadioButton>

#include "platform/office/Workbook.h"
#include "platform/sys/Paths.h"
#include "platform/ui/BoundGrid.h"
#include "reports/FRM_KRETING.h"
#include "reports/frm_laporan.h"
#include "support/GridSight.h"

namespace {

using road::Road;

// Sets up a register in which the criteria of the test below leave exactly one person. Two
// residents get ISLAM, so religion alone would not bring the count down to 1: hamlet, RW, RT and
// age have to be applied with it.
class KretingRoad : public Road {
protected:
    void SetUp() override {
        // The base set-up runs first, because the updates below already go through pdd. Empty
        // criteria match every row, so the whole register gets the same entry date.
        Road::SetUp();
        // Registered long ago; AHMAD is the one Muslim of RT 003.
        pdd->update(QString::fromUtf8(Penduduk::Table), {}, {{Penduduk::TglMasukDs, QDate(2020, 1, 6)}});
        pdd->update(QString::fromUtf8(Penduduk::Table), db::Criteria::eq(Penduduk::NoInduk, "000001"),
                    {{Penduduk::Agama, "ISLAM"}, {Penduduk::Pekerjaan, "KARYAWAN SWASTA"},
                     {Penduduk::NoStatus, "232/KUA/V/1992"}, {Penduduk::NoAkteKelahiran, "3302-LT-18081996-0175"}});
        pdd->update(QString::fromUtf8(Penduduk::Table), db::Criteria::eq(Penduduk::NoInduk, "000002"),
                    {{Penduduk::Agama, "KRISTEN"}});
        pdd->update(QString::fromUtf8(Penduduk::Table), db::Criteria::eq(Penduduk::NoInduk, "000003"),
                    {{Penduduk::Agama, "ISLAM"}});
    }
};

}  // namespace

// Runs the same criteria through both report kinds. "Global" asks, then writes the recap workbook
// and leaves the form open; "Rinci" asks nothing and replaces the form with the grid, whose own
// button makes a recap again. Both recaps must count one person.
TEST_F(KretingRoad, CriteriaToTheRecapThenToTheGridAndItsRecap) {
    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    chooseWithMouse(m, {"pndk1", "tam1", "tam2_st"});
    ui::flushDeletedForms();
    auto* f = forms::find<FRM_KRETING>();
    ASSERT_NE(f, nullptr) << "the report menu opened no multi-criteria form";
    ASSERT_TRUE(road::waitFor([&] { return f->isVisible(); }));
    EXPECT_EQ(f->txt_laporan->currentText(), "Rinci");
    pick(f->txt_dukuh, QStringLiteral("KRAJAN"));
    pick(f->txt_rw, QStringLiteral("001"));
    pick(f->txt_rt, QStringLiteral("003"));
    // The lower age is picked first: the upper box has to be enabled before 45 can be chosen in
    // it.
    pick(f->txt_awAL, QStringLiteral("30"));
    EXPECT_TRUE(f->txt_AKIR->isEnabled());
    pick(f->txt_AKIR, QStringLiteral("45"));
    click(f->Option2);
    EXPECT_TRUE(f->Option2->isChecked());
    pick(f->txt_agama, QStringLiteral("ISLAM"));
    pick(f->txt_laporan, QStringLiteral("Global"));
    shot(f, QStringLiteral("road_FRM_KRETING"));

    // Queued before the click, since the question comes up while the click is still being handled.
    boxes->push(ui::Answer::Yes);   // "Apa pingin menampilkan laporan?"
    click(f->Command1);             // "Hitung"
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->boxes[0].text, "Data diketemu sebanyak 1 orang\r\nApa pingin menampilkan laporan?");
    // Emptied so that the later checks for no boxes see only what comes after this question.
    boxes->boxes.clear();
    EXPECT_EQ(f->l_jml->text(), "1");
    {
        office::Workbook book;
        ASSERT_TRUE(book.open(lastWorkbook())) << lastWorkbook().toStdString();
        office::Sheet* s = book.sheet(QStringLiteral("Penduduk"));
        ASSERT_NE(s, nullptr);
        // The heading is put together from the picks: RT 003, RW 001, hamlet KRAJAN, ages 30 and
        // 45, ISLAM. The word before the hamlet is read from the main window's panel, not spelled
        // out here.
        EXPECT_EQ(cell(s, 8, 1), "RT003  RW001  " + m->panel(13) + " KRAJAN, Usianya 30-45, ISLAM");
        EXPECT_EQ(cell(s, 12, 6), "1");
        EXPECT_EQ(cell(s, 14, 2), "L");
    }

    // Only the report kind changes; the other picks stay, so the grid must show the same single
    // person.
    pick(f->txt_laporan, QStringLiteral("Rinci"));
    click(f->Command1);
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    // The form is gone after this, so f must not be used any more.
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<FRM_KRETING>(), nullptr);
    auto* g = forms::find<frm_laporan>();
    ASSERT_NE(g, nullptr) << "no result grid";
    ASSERT_TRUE(road::waitFor([&] { return g->isVisible(); }));
    EXPECT_EQ(g->Label2->text(), "Data ditemukan sebanyak 1 Orang");
    EXPECT_EQ(g->DBGrid1->rowCount(), 1);
    shot(g, QStringLiteral("road_frm_laporan_kreting"));
    const QStringList cut = support::cutInSight(g->DBGrid1);
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
    click(g->Command2);   // "Global"
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    {
        office::Workbook book;
        ASSERT_TRUE(book.open(lastWorkbook())) << lastWorkbook().toStdString();
        office::Sheet* s = book.sheet(QStringLiteral("Penduduk"));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(cell(s, 12, 6), "1");
        // Compared as a date value, so the cell's display format does not matter.
        EXPECT_EQ(s->value(9, 1).toDate(), QDate(2026, 3, 2));
    }
    click(g->Command4);   // "Keluar"
    ui::flushDeletedForms();
    // With the grid closed, the main window must accept input again.
    EXPECT_TRUE(m->isEnabled());
}
