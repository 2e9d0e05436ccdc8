// The roads of the period reports: from "Laporan Penduduk &Pindah" a period set through its
// input boxes, hamlet, RW, RT and ages picked, a counting run into the recap workbook, then a
// detailed run into the result grid; the same for births.

#include "road_fixture.h"

#include <QProgressBar>

#include "platform/office/Workbook.h"
#include "reports/PeriodReportForms.h"
#include "reports/frm_laporan.h"

namespace {

using road::Road;
using road::Row;

// Seeds the departures and births tables on top of the fixture's small family, so that each
// report's filters have rows to keep and rows to drop. The tests then drive the report forms by
// mouse and scripted input boxes, and read the outcome from the recorded boxes, the recap workbook
// or the result grid.
class PeriodRoad : public Road {
protected:
    void SetUp() override {
        // Has to run first: it opens pdd and sets boxes, which the inserts below and dateBy rely
        // on.
        Road::SetUp();
        // Three departures of the year and one of the year before.
        const auto departed = [&](const char* induk, const char* rt, const QDate& on, const QDate& born) {
            // Sized by the departures table itself, because the row is filled through both
            // Penduduk and Pindah positions and indexing a vector does not grow it.
            Row r(pdd->fieldCount(QString::fromUtf8(Pindah::Table)));
            r[Penduduk::NoInduk] = QString::fromLatin1(induk);
            r[Penduduk::NoKK] = QStringLiteral("3202000000000011");
            r[Penduduk::Nama] = QStringLiteral("PERGI ") + QString::fromLatin1(induk);
            r[Penduduk::JenisKelamin] = QStringLiteral("L");
            r[Penduduk::Agama] = QStringLiteral("ISLAM");
            r[Penduduk::TanggalLahir] = born;
            r[Penduduk::PosisiDalamKK] = 0;
            r[Penduduk::Dukuh] = QStringLiteral("KRAJAN");
            r[Penduduk::RW] = QStringLiteral("001");
            r[Penduduk::RT] = QString::fromLatin1(rt);
            r[Pindah::TglPindah] = on;
            r[Pindah::Tujuan] = QStringLiteral("JAKARTA");
            pdd->insert(QString::fromUtf8(Pindah::Table), r);
        };
        // Each of the other three rows fails just one filter of the first test: 000101 the age,
        // 000103 the RT and 000104 the year. The last two were 34 when they left, so their age
        // alone would let them in.
        departed("000101", "002", QDate(2025, 2, 1), QDate(1980, 1, 1));
        departed("000102", "002", QDate(2025, 5, 1), QDate(2000, 1, 1));
        departed("000103", "003", QDate(2025, 7, 1), QDate(1991, 1, 1));
        departed("000104", "002", QDate(2024, 7, 1), QDate(1990, 1, 1));
        Row b(pdd->fieldCount(QString::fromUtf8(Kelahiran::Table)));
        b[Kelahiran::NoInduk] = QStringLiteral("000201");
        b[Kelahiran::Nama] = QStringLiteral("BAYI");
        b[Kelahiran::JenisKelamin] = QStringLiteral("P");
        b[Kelahiran::TanggalLahir] = QDate(2026, 2, 20);
        b[Kelahiran::Dukuh] = QStringLiteral("KRAJAN");
        b[Kelahiran::PosisiDalamKK] = 2;
        // Birth and recording both fall between 1 February and 2 March 2026, the period of the
        // births test.
        b[Kelahiran::TglRekam] = QDate(2026, 2, 21);
        pdd->insert(QString::fromUtf8(Kelahiran::Table), b);
    }
    // A date given through the box's input box.
    void dateBy(QLineEdit* box, const QString& typed) {
        // The answer is queued before the click, since the click is what brings up the input box
        // that takes it.
        boxes->pushText(typed);
        click(box);
        ui::flushDeletedForms();
    }
};

}  // namespace

TEST_F(PeriodRoad, DeparturesCountedIntoTheRecapThenListedInTheGrid) {
    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    chooseWithMouse(m, {"pndk1", "tam1", "mlap006_st"});
    auto* f = forms::find<frm_lappindah>();
    ASSERT_NE(f, nullptr) << "the report menu opened no departures report";
    ASSERT_TRUE(QTest::qWaitFor([&] { return f->isVisible(); }, 2000));
    dateBy(f->txt_tgllap, QStringLiteral("01-01-2025"));
    dateBy(f->tglakir, QStringLiteral("31-12-2025"));
    // The dates are typed as day-month-year numbers and shown with the Indonesian month name;
    // 31-12-2025 proves that the day comes first.
    EXPECT_EQ(f->txt_tgllap->text(), "01 Januari 2025");
    EXPECT_EQ(f->tglakir->text(), "31 Desember 2025");
    pick(f->txt_dukuh, QStringLiteral("KRAJAN"));
    pick(f->txt_rw, QStringLiteral("001"));
    pick(f->txt_rt, QStringLiteral("002"));
    pick(f->txt_awAL, QStringLiteral("20"));
    // With a lower age picked, the box for the upper age must be open to a choice.
    EXPECT_TRUE(f->txt_AKIR->isEnabled());
    pick(f->txt_AKIR, QStringLiteral("40"));
    pick(f->txt_laporan, QStringLiteral("Global"));
    shot(f, QStringLiteral("road_frm_lappindah"));
    // The bar moves while it counts and ends at 0.
    int highest = 0;
    // Connected before the run because the bar is back at 0 afterwards, so only its signals can
    // show that it moved. With f as context the connection ends with the form.
    QObject::connect(f->ProgressBar1, &QProgressBar::valueChanged, f,
                     [&highest](int v) { highest = std::max(highest, v); });
    boxes->push(ui::Answer::Yes);
    // Counted from here, so boxes recorded earlier do not matter.
    const size_t before = boxes->boxes.size();
    click(f->Command1);   // "Hitung"
    ASSERT_EQ(boxes->boxes.size(), before + 1) << boxes->describe().toStdString();
    // 000102 is 25 at the departure; 000101 is 45, 000103 lives in RT 003, 000104 left in 2024.
    EXPECT_EQ(boxes->boxes.back().text, "Data diketemu sebanyak 1 orang");
    EXPECT_GT(highest, 0);
    EXPECT_EQ(f->ProgressBar1->value(), 0);
    EXPECT_EQ(f->l_dc->text(), "RT002  RW001  " + m->panel(13) + " KRAJAN, Usianya 20-40");
    office::Workbook book;
    // The path comes from the recording launcher: the last document the program handed over to be
    // opened.
    ASSERT_TRUE(book.open(lastWorkbook())) << lastWorkbook().toStdString();
    EXPECT_NE(book.sheet(QStringLiteral("Penduduk")), nullptr);
    // The detailed run: the grid lists what was found, the report closes.
    pick(f->txt_laporan, QStringLiteral("Rinci"));
    click(f->Command1);
    // Carries out pending deletions, so that the lookup below finds the report gone and not merely
    // closing.
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<frm_lappindah>(), nullptr);
    auto* grid = forms::find<frm_laporan>();
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->isVisible(); }, 2000));
    EXPECT_EQ(grid->Label1->text(), "LAPORAN DATA PINDAH 01 Januari 2025 s/d 31 Desember 2025");
    EXPECT_EQ(grid->Label2->text(), "Data ditemukan sebanyak 1 Orang");
    shot(grid, QStringLiteral("road_frm_laporan_pindah"));
    click(grid->Command4);   // "Keluar"
    ui::flushDeletedForms();
    // Leaving the grid must give the main window back to the clerk.
    EXPECT_TRUE(m->isEnabled());
}

TEST_F(PeriodRoad, BirthsListedInTheGrid) {
    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    chooseWithMouse(m, {"pndk1", "tam1", "mlap003_st"});
    auto* f = forms::find<frm_LapLair>();
    ASSERT_NE(f, nullptr) << "the report menu opened no births report";
    ASSERT_TRUE(QTest::qWaitFor([&] { return f->isVisible(); }, 2000));
    dateBy(f->txt_tgllap, QStringLiteral("01-02-2026"));
    // Only the start was typed; the end shows the day the fixture sets on the office clock, 2
    // March 2026.
    EXPECT_EQ(f->tglakir->text(), "02 Maret 2026");
    pick(f->txt_dukuh, QStringLiteral("KRAJAN"));
    pick(f->txt_kelamin, QStringLiteral("PEREMPUAN"));
    // The word picked is turned into the one-letter code that the seeded birth carries in
    // JenisKelamin.
    EXPECT_EQ(f->TXT_JK->currentText(), "P");
    shot(f, QStringLiteral("road_frm_LapLair"));
    const size_t before = boxes->boxes.size();
    click(f->Command1);   // "Rinci" is chosen
    // The detailed run goes to the grid without showing a box, unlike the counting run, which
    // reports its total in one.
    EXPECT_EQ(boxes->boxes.size(), before) << boxes->describe().toStdString();
    ui::flushDeletedForms();
    auto* grid = forms::find<frm_laporan>();
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->isVisible(); }, 2000));
    EXPECT_EQ(grid->Label1->text(), "LAPORAN DATA KELAHIRAN 01 Februari 2026 s/d 02 Maret 2026");
    EXPECT_EQ(grid->Label2->text(), "Data ditemukan sebanyak 1 Orang");
    shot(grid, QStringLiteral("road_frm_laporan_lahir"));
    click(grid->Command4);
    ui::flushDeletedForms();
}
