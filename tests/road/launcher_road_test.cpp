// The road through the report launcher: "Laporan" on the main toolbar shows it, a click on
// "Laporan Pindah" opens the departures report and the launcher goes; a list view opened from it
// brings it back when it closes.

#include "road_fixture.h"

#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include "reports/PeriodReportForms.h"
#include "reports/frm_lapshow.h"
#include "views/Frm_lihatkelahiran.h"

namespace {

using road::Road;

class LauncherRoad : public Road {
protected:
    void SetUp() override {
        // The base setup comes first because the insert below needs the pdd it provides.
        Road::SetUp();
        // One departure of last year, so that the departures report has something to show.
        road::Row r(pdd->fieldCount(QString::fromUtf8(Pindah::Table)));
        // A departures row is filled through two sets of column indices: those of Penduduk for the
        // person, those of Pindah for the date and destination.
        r[Penduduk::NoInduk] = QStringLiteral("000101");
        r[Penduduk::NoKK] = QStringLiteral("3202000000000011");
        r[Penduduk::Nama] = QStringLiteral("PERGI");
        r[Penduduk::JenisKelamin] = QStringLiteral("L");
        r[Penduduk::TanggalLahir] = QDate(1980, 1, 1);
        r[Penduduk::Dukuh] = QStringLiteral("KRAJAN");
        r[Pindah::TglPindah] = QDate(2025, 5, 1);
        r[Pindah::Tujuan] = QStringLiteral("JAKARTA");
        pdd->insert(QString::fromUtf8(Pindah::Table), r);
    }
    // Uses EXPECT and early returns because gtest's ASSERT macros work only in functions returning
    // void. A null result means a failure is already recorded, and the caller stops on it with its
    // own ASSERT.
    frm_lapshow* openLauncher(Menu_Utama* m) {
        QAction* button = m->toolbarButton(1, QStringLiteral("lap_bar"));
        EXPECT_NE(button, nullptr);
        if (!button) return nullptr;
        EXPECT_TRUE(button->isEnabled());
        // The click goes to the widget the toolbar made for the action, so the mouse path is
        // tested and not just the action's trigger.
        click(m->toolbar(1)->widgetForAction(button));
        auto* l = forms::find<frm_lapshow>();
        EXPECT_NE(l, nullptr) << "the toolbar button showed no launcher";
        if (l) {
            EXPECT_TRUE(road::waitFor([&] { return l->isVisible(); }));
        }
        return l;
    }
};

}  // namespace

TEST_F(LauncherRoad, FromTheToolbarIntoTheDeparturesReport) {
    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    frm_lapshow* l = openLauncher(m);
    ASSERT_NE(l, nullptr);
    // A fixed text: it holds only while the program takes 2 March 2026 as today.
    EXPECT_EQ(l->Label3->text(), "Laporan per tanggal 02 Maret 2026");
    EXPECT_EQ(l->SSTab1->currentIndex(), 0);
    // The launcher must not block the main window, whose toolbar is clicked again further down.
    EXPECT_TRUE(m->isEnabled());
    shot(l, QStringLiteral("road_frm_lapshow"));
    road::clickTab(l->SSTab1, 1);
    shot(l, QStringLiteral("road_frm_lapshow_keuangan"));
    road::clickTab(l->SSTab1, 4);
    shot(l, QStringLiteral("road_frm_lapshow_pemilih"));
    road::clickTab(l->SSTab1, 0);

    // The same window when asked again.
    openLauncher(m);
    EXPECT_EQ(forms::find<frm_lapshow>(), l);

    click(l->button(QStringLiteral("Command4")));   // "Laporan Pindah"
    // Closed forms may still await deletion; flushing them first keeps the lookups below from
    // finding a launcher that is already closed. From here on l may dangle, so the launcher is
    // looked up by type.
    ui::flushDeletedForms();
    auto* f = forms::find<frm_lappindah>();
    ASSERT_NE(f, nullptr) << "the launcher opened no departures report; " << boxes->describe().toStdString();
    ASSERT_TRUE(road::waitFor([&] { return f->isVisible(); }));
    EXPECT_EQ(forms::find<frm_lapshow>(), nullptr) << "the launcher stayed open";
    shot(f, QStringLiteral("road_frm_lapshow_pindah"));
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

TEST_F(LauncherRoad, TheBirthsListBringsTheLauncherBack) {
    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    frm_lapshow* l = openLauncher(m);
    ASSERT_NE(l, nullptr);
    click(l->button(QStringLiteral("Command17")));   // "Lihat Data Kelahiran"
    ui::flushDeletedForms();
    auto* v = forms::find<Frm_lihatkelahiran>();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(road::waitFor([&] { return v->isVisible(); }));
    EXPECT_EQ(forms::find<frm_lapshow>(), nullptr);
    // Read while the list is open, since v must not be used once "Keluar" has closed it.
    EXPECT_EQ(v->dt_cari->text(), "lapshow");
    click(v->Command4);   // "Keluar"
    ui::flushDeletedForms();
    // No launcher existed while the list was open, so this is a new window and l is not reused.
    auto* back = forms::find<frm_lapshow>();
    ASSERT_NE(back, nullptr) << "the launcher did not come back";
    // Checked without waiting: the launcher has to be visible as soon as the list is gone.
    EXPECT_TRUE(back->isVisible());
    EXPECT_EQ(m->formState(), ui::WindowState::Maximized);
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}
