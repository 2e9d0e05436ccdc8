// The quick name search on the road: "Cari Namanya Warga" from the main menu, the beginning of a
// name typed and Enter pressed, the list emptied under its header as the name is typed on, searched
// again, and the row clicked handed into the resident form with "Masukkan ke rincian Penduduk".

#include "road_fixture.h"

#include "platform/ui/BoundGrid.h"
#include "register/Frm_IsiPenduduk.h"
#include "register/frm_Caricepat.h"

#include <QHeaderView>

namespace {

using road::Road;

using QuickSearchRoad = Road;

QStringList names(ui::BoundGrid* grid, int column) {
    QStringList out;
    for (long long r = 0; r < grid->rowCount(); ++r) out << grid->cellText(r, column);
    return out;
}

int columnOf(ui::BoundGrid* grid, const QString& caption) {
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        if (grid->model()->headerData(c, Qt::Horizontal).toString() == caption) return c;
    return -1;
}

TEST_F(QuickSearchRoad, ANameTypedListsItsResidentsAndTheRowClickedOpensInTheResidentForm) {
    using namespace Penduduk;
    addResident("000004", "3202104101950005", "SITI AMINAH",
                {{NoKK, "3202000000000011"}, {UrutKK, "1"}, {PosisiDalamKK, 0}, {JenisKelamin, "P"},
                 {TempatLahir, "CIANJUR"}, {TanggalLahir, QDate(1995, 1, 1)}, {RT, "004"}, {RW, "002"},
                 {Dukuh, "CIKOLE"}, {Desa, "SUKAMAJU"}});
    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(road::choose(m, {"pndk1", "cw1"}));
    auto* q = forms::find<frm_Caricepat>();
    ASSERT_NE(q, nullptr) << "no quick search";
    ASSERT_TRUE(road::waitFor([q] { return q->isVisible() && QApplication::activeWindow() == q; }));
    ASSERT_FALSE(q->Check1->isChecked()) << "the search runs on Enter";

    click(q->Text1);
    type(QStringLiteral("sit"));
    key(Qt::Key_Return);
    ASSERT_TRUE(road::waitFor([q] { return q->DBGrid1->rowCount() == 2; })) << q->DBGrid1->rowCount();
    const int nama = columnOf(q->DBGrid1, QStringLiteral("NAMA"));
    ASSERT_GE(nama, 0) << "no column of names";
    const int columns = q->DBGrid1->model()->columnCount();
    EXPECT_EQ(names(q->DBGrid1, nama), QStringList({"SITI", "SITI AMINAH"}));

    // Typing on empties the list; its header stays in sight for the next search.
    type(QStringLiteral("i a"));
    EXPECT_EQ(q->DBGrid1->rowCount(), 0);
    EXPECT_EQ(q->DBGrid1->model()->columnCount(), columns);
    EXPECT_TRUE(q->DBGrid1->horizontalHeader()->isVisible());
    key(Qt::Key_Return);
    ASSERT_TRUE(road::waitFor([q] { return q->DBGrid1->rowCount() == 1; })) << q->DBGrid1->rowCount();
    EXPECT_EQ(q->DBGrid1->cellText(0, nama), "SITI AMINAH");
    EXPECT_EQ(q->DBGrid1->model()->columnCount(), columns);
    shot(q, QStringLiteral("road_frm_Caricepat"));

    // The row clicked, then handed over.
    road::click(q->DBGrid1->viewport(), q->DBGrid1->visualRect(q->DBGrid1->model()->index(0, nama)).center());
    ASSERT_TRUE(road::waitFor([q] { return q->Command1->isEnabled(); })) << "a click on a row offers the hand-over";
    click(q->Command1);
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<frm_Caricepat>(), nullptr) << "the quick search closes after the hand-over";
    auto* f = forms::find<Frm_IsiPenduduk>();
    ASSERT_NE(f, nullptr) << "no resident form";
    ASSERT_TRUE(road::waitFor([f] { return f->isVisible(); }));
    EXPECT_EQ(f->txt_Induk->text(), "000004");
    EXPECT_EQ(f->TXT_NAMA->text(), "SITI AMINAH");
    EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

}  // namespace
