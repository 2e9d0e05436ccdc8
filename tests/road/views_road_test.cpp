// A person's road through the deaths register: from the main window's menu to "Data Ke&matian",
// a search typed into the box, a cell corrected after the population password, the export; then
// the resident form's word search ("Cari Kata") and a hit taken into the resident form. Driven
// by key and mouse events on the real forms. Screens are written when RUKAMA_SHOTS names a
// folder (run under xvfb-run with QT_QPA_PLATFORM=xcb to see them as a person does).
#include <QApplication>
#include <QFileInfo>
#include <QTest>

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
    // Makes a window the one that takes the keys.
    static void focusOn(QWidget* w) {
        w->activateWindow();
        QApplication::setActiveWindow(w);
        QApplication::processEvents();
    }
    void mainWindow() {
        Menu_Utama* m = menu();
        m->show();
        ui::ActiveForm::activate(nullptr);
        m->activate();
        focusOn(m);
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
    QTest::keyClick(menu(), Qt::Key_F5, Qt::ControlModifier);
    auto* v = forms::find<frm_lihatmati>();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->isVisible());
    EXPECT_FALSE(menu()->isEnabled());
    focusOn(v);
    v->Timer1->tick();
    shot(v, "road_2_deaths");

    // The search box takes the typed letters and moves to the first match.
    QTest::keyClicks(v->Txt_cari, QStringLiteral("bu"));
    EXPECT_EQ(currentField(v, P::Nama), "BUDI SANTOSO");
    v->Timer1->tick();
    EXPECT_EQ(v->l_nama->text(), "BUDI SANTOSO");
    // Enter asks about the next match: yes, then no.
    boxes->push(ui::Answer::Yes);
    boxes->push(ui::Answer::No);
    QTest::keyClick(v->Txt_cari, Qt::Key_Return);
    EXPECT_EQ(currentField(v, P::Nama), "BUNGA");
    shot(v, "road_3_search");

    // "Pembetulan": the password, then the name cell of the row typed anew.
    QTest::mouseClick(v->Command3, Qt::LeftButton);
    auto* gate = forms::find<Frm_Pasword>();
    ASSERT_NE(gate, nullptr);
    focusOn(gate);
    shot(gate, "road_4_password");
    QTest::keyClicks(gate->txt_pasword, kPopulationPassword);
    QTest::keyClick(gate->txt_pasword, Qt::Key_Return);
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<Frm_Pasword>(), nullptr);
    ASSERT_TRUE(v->correcting());
    focusOn(v);
    int nameColumn = -1;
    for (int c = 0; c < v->DBGrid1->model()->columnCount(); ++c)
        if (v->DBGrid1->model()->headerData(c, Qt::Horizontal).toString() == QLatin1String("NAMA"))
            nameColumn = c;
    ASSERT_GE(nameColumn, 0);
    const QModelIndex cell = v->DBGrid1->model()->index(int(v->DBGrid1->currentRowIndex()), nameColumn);
    v->DBGrid1->scrollTo(cell);
    const QRect r = v->DBGrid1->visualRect(cell);
    QTest::mouseClick(v->DBGrid1->viewport(), Qt::LeftButton, {}, r.center());
    QTest::keyClick(v->DBGrid1, Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, QStringLiteral("BUNGA LESTARI"));
    shot(v, "road_5_correcting");
    QTest::keyClick(editor, Qt::Key_Return);
    // Leaving the row ends the correction and writes it.
    QTest::keyClick(v->DBGrid1, Qt::Key_Down);
    v->Timer1->tick();
    EXPECT_FALSE(v->correcting());
    QStringList names;
    for (const auto& row : penduduk->select(QString::fromLatin1(M::Table))) names << db::asText(row[P::Nama]);
    EXPECT_EQ(names, (QStringList{"ANDI", "BUDI SANTOSO", "BUNGA LESTARI", "CITRA"}));

    // "Transfer Excel": the workbook goes to the spreadsheet program.
    office->launcher().starts.clear();
    QTest::mouseClick(v->Command1, Qt::LeftButton);
    EXPECT_TRUE(QFileInfo::exists(v->lastExport));
    ASSERT_FALSE(office->launcher().starts.empty());
    EXPECT_EQ(QFileInfo(office->launcher().starts.back().target).fileName(),
              QFileInfo(v->lastExport).fileName());
    shot(v, "road_6_exported");

    // "Keluar": the main window comes back.
    QTest::mouseClick(v->Command4, Qt::LeftButton);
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
    const auto look = [&](const char* item, const char* screen) -> views::EventList* {
        QAction* a = menu()->menuItem(QString::fromLatin1(item));
        EXPECT_TRUE(a && a->isEnabled()) << item;
        if (!a) return nullptr;
        a->trigger();
        ui::flushDeletedForms();
        auto* v = qobject_cast<views::EventList*>(ui::ActiveForm::current());
        EXPECT_NE(v, nullptr) << item << " showed no list";
        if (!v) return nullptr;
        focusOn(v);
        v->Timer1->tick();
        EXPECT_EQ(v->DBGrid1->rowCount(), 3);
        EXPECT_EQ(v->l_nama->text(), "AGUS SALIM");
        shot(v, screen);
        return v;
    };
    if (auto* v = look("tam6_st", "road_7_arrivals")) v->unload();
    ui::flushDeletedForms();
    if (auto* v = look("tam5_st", "road_8_departures")) v->unload();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

}  // namespace viewstest
