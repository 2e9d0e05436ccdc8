// A person's road through the deaths register: from the main window's menu to "Data Ke&matian",
// a search typed into the box, a cell corrected after the population password, the export; then
// the resident form's word search ("Cari Kata") and a hit taken into the resident form. Driven
// by key and mouse events on the real forms. Screens are written when RUKAMA_SHOTS names a
// folder (run under xvfb-run with QT_QPA_PLATFORM=xcb to see them as a person does).
#include <QApplication>
#include <QFileInfo>
#include "platform/ui/Keys.h"
#include "support/Road.h"

#include "register/Frm_IsiPenduduk.h"
#include "register/Frm_cari.h"
#include "views/Frm_Carikata.h"
#include "views/frm_lihatPendatang.h"
#include "views/frm_lihatmati.h"
#include "views/frm_lihatpindah.h"
#include "views/views_fixture.h"

namespace viewstest {
namespace {

namespace P = Penduduk;
namespace M = Meninggal;

class ViewsRoad : public ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        shots = qEnvironmentVariable("RUKAMA_SHOTS");
    }
    // Writes what the window shows, when asked to.
    void shot(QWidget* w, const char* name) {
        if (shots.isEmpty() || !w) return;
        QApplication::processEvents();
        EXPECT_TRUE(w->grab().save(shots + QLatin1Char('/') + QString::fromLatin1(name) +
                                   QStringLiteral(".png")));
    }
    // Waits until the window takes the keys, as a person waits for a window to come up.
    static void waitActive(QWidget* w) {
        EXPECT_TRUE(road::waitFor([w] { return QApplication::activeWindow() == w; }))
            << w->objectName().toStdString() << " does not take the keys";
    }
    // The main window, shown as the program starts it.
    void mainWindow() {
        Menu_Utama* m = menu();
        m->show();
        waitActive(m);
    }
    QString shots;
};

TEST_F(ViewsRoad, DeathsRegisterSearchCorrectAndExport) {
    const std::pair<const char*, const char*> deaths[] = {
        {"000011", "ANDI"}, {"000012", "BUDI SANTOSO"}, {"000013", "BUNGA"}, {"000014", "CITRA"}};
    for (const auto& [induk, nama] : deaths)
        addRow(*penduduk, QString::fromLatin1(M::Table),
               {{0, induk}, {P::NoInduk, induk}, {P::Nama, nama}, {P::JenisKelamin, "L"},
                {P::TanggalLahir, QDate(1950, 5, 1)}, {M::TanggalMeninggal, QDate(2026, 2, 1)},
                {M::TempatMeninggal, "RUMAH"}, {M::SebabMeninggal, "SAKIT"}});
    mainWindow();
    shot(menu(), "road_1_main");

    // "Data Ke&matian" by its shortcut key.
    ASSERT_TRUE(menu()->menuItem(QStringLiteral("tam3_st"))->isEnabled());
    road::shortcut(menu(), Qt::Key_F5, ui::CtrlKey);
    auto* v = forms::find<frm_lihatmati>();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->isVisible());
    EXPECT_FALSE(menu()->isEnabled());
    waitActive(v);
    shot(v, "road_2_deaths");

    // The search box takes the typed letters and moves to the first match.
    road::type(v->Txt_cari, QStringLiteral("bu"));
    EXPECT_EQ(currentField(v, P::Nama), "BUDI SANTOSO");
    // The detail follows the current row at the list's next tick.
    EXPECT_TRUE(road::waitFor([v] { return v->l_nama->text() == "BUDI SANTOSO"; })) << v->l_nama->text().toStdString();
    // Enter asks about the next match: yes, then no.
    boxes->push(ui::Answer::Yes);
    boxes->push(ui::Answer::No);
    road::enter();
    EXPECT_EQ(currentField(v, P::Nama), "BUNGA");
    shot(v, "road_3_search");

    // "Pembetulan": the password, then the name cell of the row typed anew.
    road::click(v->Command3);
    auto* gate = forms::find<Frm_Pasword>();
    ASSERT_NE(gate, nullptr);
    waitActive(gate);
    shot(gate, "road_4_password");
    road::type(gate->txt_pasword, kPopulationPassword);
    road::enter();
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<Frm_Pasword>(), nullptr);
    ASSERT_TRUE(v->correcting());
    waitActive(v);
    int nameColumn = -1;
    for (int c = 0; c < v->DBGrid1->model()->columnCount(); ++c)
        if (v->DBGrid1->model()->headerData(c, Qt::Horizontal).toString() == QLatin1String("NAMA"))
            nameColumn = c;
    ASSERT_GE(nameColumn, 0);
    road::clickCell(v->DBGrid1, int(v->DBGrid1->currentRowIndex()), nameColumn);
    road::key(Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    road::key(Qt::Key_A, ui::CtrlKey);
    road::keys(QStringLiteral("BUNGA LESTARI"));
    shot(v, "road_5_correcting");
    road::enter();
    // Leaving the row ends the correction (at the list's next tick) and writes it.
    road::key(Qt::Key_Down);
    EXPECT_TRUE(road::waitFor([v] { return !v->correcting(); }));
    QStringList names;
    for (const auto& row : penduduk->select(QString::fromLatin1(M::Table))) names << db::asText(row[P::Nama]);
    EXPECT_EQ(names, (QStringList{"ANDI", "BUDI SANTOSO", "BUNGA LESTARI", "CITRA"}));

    // "Transfer Excel": the workbook goes to the spreadsheet program.
    office->launcher().starts.clear();
    road::click(v->Command1);
    EXPECT_TRUE(QFileInfo::exists(v->lastExport));
    ASSERT_FALSE(office->launcher().starts.empty());
    EXPECT_EQ(QFileInfo(office->launcher().starts.back().target).fileName(),
              QFileInfo(v->lastExport).fileName());
    shot(v, "road_6_exported");

    // "Keluar": the main window comes back.
    road::click(v->Command4);
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<frm_lihatmati>(), nullptr);
    EXPECT_TRUE(menu()->isEnabled());
    EXPECT_EQ(menu()->formState(), ui::WindowState::Maximized);
    EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
}

}  // namespace
// The arrivals and departures registers as a person opens them from the menu: rows, the detail
// of the current row and the search box ready.
TEST_F(ViewsRoad, ArrivalsAndDeparturesAsTheyOpen) {
    const std::pair<const char*, const char*> people[] = {
        {"000021", "AGUS SALIM"}, {"000022", "DEWI LESTARI"}, {"000023", "EKO PRASETYO"}};
    for (const auto& [induk, nama] : people) {
        addRow(*penduduk, QString::fromLatin1(Pendatang::Table),
               {{0, induk}, {P::NoInduk, induk}, {P::KTP, "3202101505900001"}, {P::Nama, nama},
                {P::NoKK, "3202100000000021"}, {P::JenisKelamin, "L"}, {P::TanggalLahir, QDate(1990, 5, 15)},
                {P::Agama, "ISLAM"}, {P::Pekerjaan, "PETANI"}, {P::RT, "001"}, {P::RW, "002"},
                {P::Dukuh, "KRAJAN"}, {Pendatang::AlamatAsal, "JL. MERDEKA 1 BANDUNG"},
                {Pendatang::TglRekam, QDate(2026, 2, 10)}});
        addRow(*penduduk, QString::fromLatin1(Pindah::Table),
               {{0, induk}, {P::NoInduk, induk}, {P::KTP, "3202101505900002"}, {P::Nama, nama},
                {P::NoKK, "3202100000000022"}, {P::JenisKelamin, "P"}, {P::TanggalLahir, QDate(1992, 7, 1)},
                {P::Agama, "ISLAM"}, {P::RT, "003"}, {P::RW, "001"}, {P::Dukuh, "KRAJAN"},
                {Pindah::TglPindah, QDate(2026, 2, 12)}, {Pindah::Tujuan, "JAKARTA"},
                {Pindah::AlasanPindah, "PEKERJAAN"}});
    }
    mainWindow();
    // "Kependudukan" > "Tampilan" > the list, with the mouse; "Keluar" closes it.
    const auto look = [&](const char* item, const char* screen) {
        ASSERT_TRUE(road::choose(menu(), {QStringLiteral("pndk1"), QStringLiteral("tamp1"), QString::fromLatin1(item)}));
        ui::flushDeletedForms();
        views::EventList* v = nullptr;
        road::waitFor([&v] { return (v = qobject_cast<views::EventList*>(QApplication::activeWindow())) != nullptr; });
        ASSERT_NE(v, nullptr) << item << " showed no list";
        EXPECT_EQ(v->DBGrid1->rowCount(), 3);
        EXPECT_TRUE(road::waitFor([v] { return v->l_nama->text() == "AGUS SALIM"; })) << v->l_nama->text().toStdString();
        shot(v, screen);
        road::click(v->Command4);
        ui::flushDeletedForms();
    };
    look("tam6_st", "road_7_arrivals");
    look("tam5_st", "road_8_departures");
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

}  // namespace viewstest
