// The result grid of the statistical reports, reached as the reports reach it, and its two
// workbooks read back.
#include "reports_fixture.h"

#include <array>

#include <QFile>
#include <QProgressBar>

#include "common/AllRowsWorkbook.h"
#include "common/ResultGrid.h"
#include "common/WorkRows.h"
#include "office/xlsx_view.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Controls.h"
#include "reports/frm_laporan.h"
#include "common/Tunggu_Sebentar.h"
#include "support/GridSight.h"

using namespace rpt;

namespace {

class Grid : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        // A connection to the scratch database, where reports leave the detail rows that the grid
        // reads. The template table is emptied here, so a test begins without rows.
        prn = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::PendudukPrn)));
        prn->remove(QString::fromUtf8(TemplatePenduduk::Table), {});
        menu()->sys_kec = QStringLiteral("Cikembar");
        menu()->sys_kab = QStringLiteral("Sukabumi");
    }
    // A detail row as the resident reports write it: fields 1-55 of a resident.
    std::vector<QVariant> detail(Fields fields) {
        std::vector<QVariant> r(TemplatePenduduk::FieldCount);
        r[Penduduk::NoInduk] = QString::number(++serial).rightJustified(5, QLatin1Char('0'));
        r[Penduduk::Nama] = QStringLiteral("ORANG ") + QString::number(serial);
        r[Penduduk::JenisKelamin] = QStringLiteral("L");
        for (const auto& [f, v] : fields) r[f] = v;
        // The key is made after the overrides, so it follows the card, order and number the row
        // really has. A caller that changes one of these fields later would leave a stale key
        // behind.
        r[0] = resultgrid::detailKey(r[Penduduk::NoKK], r[Penduduk::UrutKK], r[Penduduk::NoInduk]);
        return r;
    }
    frm_laporan* grid() { return forms::find<frm_laporan>(); }
    // Rows and columns count from 1, unlike the column indexes of allrows::cells. The value is
    // turned into text, so this can't tell a number cell from a text cell; a test that cares has
    // to ask for the type.
    static QString v(office::Sheet* s, int row, int col) { return db::asText(s->value(row, col)); }
    db::DatabasePtr prn;
};

}  // namespace

// The key is the card number, the order within the card padded to three digits, and the resident's
// number: "1" + "002" + "5" gives "10025". An order of four digits stays whole ("1" + "1000" +
// "5"), "03" counts as 3, and an empty or null order becomes "000". A null card or number adds
// nothing.
TEST_F(Grid, DetailKeys) {
    EXPECT_EQ(resultgrid::detailKey("1", "2", "5"), "10025");
    EXPECT_EQ(resultgrid::detailKey("1", "7", "5"), "10075");
    EXPECT_EQ(resultgrid::detailKey("1", "123", "5"), "11235");
    EXPECT_EQ(resultgrid::detailKey("1", "1000", "5"), "110005");
    EXPECT_EQ(resultgrid::detailKey("1", "03", "5"), "10035");
    EXPECT_EQ(resultgrid::detailKey("1", "", "5"), "10005");
    EXPECT_EQ(resultgrid::detailKey("1", QVariant(), "5"), "10005");
    EXPECT_EQ(resultgrid::detailKey(QVariant(), "2", QVariant()), "002");
}

// The key the engine makes for copied rows is the key made here, odd orders included.
TEST_F(Grid, DetailKeysInSqlAsInCode) {
    const QVariant none;
    // The orders include nulls, leading white space, signs, fractions, exponents and letters,
    // where SQL and C++ conversions from text to number can easily part. Expected keys aren't
    // spelled out here: the engine's answer is held against detailKey, whose plain results are
    // pinned in DetailKeys.
    const std::vector<std::array<QVariant, 3>> cases = {
        {"1", "2", "5"}, {"1", "123", "5"}, {"1", "1000", "5"}, {"1", "03", "5"}, {"1", "", "5"},
        {"1", none, "5"}, {none, "2", none}, {"32010", " 4", "00017"}, {"3", "\t4", "9"},
        {"3", "\n4", "9"}, {"3", "-5", "9"}, {"3", "-123", "9"}, {"3", "+6", "9"},
        {"3", "3.7", "9"}, {"3", "1e5", "9"}, {"3", "x1", "9"}, {"3", "2a", "9"},
        {"BARU", "0", "A1"}, {"3", "- 5", "9"}};
    const QString expr = resultgrid::detailKeySql(QStringLiteral("?1"), QStringLiteral("?2"),
                                                  QStringLiteral("?3"));
    for (const auto& c : cases) {
        const auto r = prn->query(QStringLiteral("SELECT ") + expr, {c[0], c[1], c[2]});
        EXPECT_EQ(db::asText(r.at(0).at(0)), resultgrid::detailKey(c[0], c[1], c[2]))
            << c[1].toString().toStdString();
    }
}

// The hand-over from the caller's side: count line, criteria line, title, "Per KK", and the
// rows read again when the grid is open already; closing empties the table.
TEST_F(Grid, HandOverAndClose) {
    // The rows are written in the wrong order on purpose. With no order within the card, their
    // keys are "2" + "000" + "00001" and "1" + "000" + "00002", so the second row must come up
    // first in the grid.
    resultgrid::replaceDetailRows(*prn, {detail({{Penduduk::NoKK, "2"}}), detail({{Penduduk::NoKK, "1"}})});
    resultgrid::HandOver h;
    h.count = 2;
    h.criteria = QStringLiteral("Data berdasarkan chek validasi ");
    ASSERT_TRUE(resultgrid::show(h));
    ASSERT_NE(grid(), nullptr);
    EXPECT_EQ(grid()->Label2->text(), "Data ditemukan sebanyak 2 Orang");
    EXPECT_EQ(grid()->l_dc->text(), "Data berdasarkan chek validasi ");
    EXPECT_EQ(grid()->Label1->text(), QString::fromUtf8(resultgrid::kDesignTitle));
    EXPECT_EQ(grid()->jumlah(), "2");
    EXPECT_TRUE(grid()->Command3->isEnabled());
    EXPECT_EQ(grid()->DBGrid1->cellText(0, 2), "1");   // by ascending key: card 1 first
    EXPECT_FALSE(menu()->isEnabled());
    // A period report while the grid is open: its title, no "Per KK", its rows.
    resultgrid::replaceDetailRows(*prn, {detail({}), detail({}), detail({})});
    h.count = 3;
    h.title = QStringLiteral("LAPORAN DATA PINDAH 01-01-2010 s/d 31-01-2010");
    h.perKK = false;
    // The same form takes the new hand-over while it is still open. Title, buttons and count line
    // must follow `h`, and the rows must be read again, or the grid would still show the two
    // earlier ones.
    resultgrid::show(h);
    EXPECT_EQ(grid()->Label1->text(), h.title);
    EXPECT_FALSE(grid()->Command3->isEnabled());
    EXPECT_EQ(grid()->DBGrid1->rowCount(), 3);
    EXPECT_EQ(grid()->Label2->text(), "Data ditemukan sebanyak 3 Orang");
    // Closing gives control back to the main window, which was disabled while the grid was open,
    // and takes the detail rows out of the scratch table.
    grid()->Command4->click();
    EXPECT_EQ(prn->count(QString::fromUtf8(TemplatePenduduk::Table)), 0);
    EXPECT_TRUE(menu()->isEnabled());
    EXPECT_EQ(menu()->formState(), ui::WindowState::Maximized);
}

// The names and identity numbers of the rows in sight stand whole in their columns.
TEST_F(Grid, NamesAndNumbersInSightStandWhole) {
    resultgrid::replaceDetailRows(
        *prn, {detail({{Penduduk::Nama, "SITI NURHALIZAH BINTI ABDURRAHMAN"}, {Penduduk::KTP, "3202106009850004"},
                       {Penduduk::NoKK, "3202100101090012"}, {Penduduk::Pekerjaan, "KARYAWAN SWASTA"}}),
               detail({{Penduduk::Nama, "AHMAD"}, {Penduduk::KTP, "3202101508850003"}})});
    resultgrid::HandOver h;
    h.count = 2;
    h.criteria = QStringLiteral("Data berdasarkan chek validasi ");
    ASSERT_TRUE(resultgrid::show(h));
    ASSERT_NE(grid(), nullptr);
    // Lets pending layout and paint events run first, so that the column widths are measured as
    // they stand on the screen.
    QApplication::processEvents();
    const QStringList cut = support::cutInSight(grid()->DBGrid1);
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
}

TEST_F(Grid, ListingKinds) {
    using K = allrows::Kind;
    // The kind is chosen from the title alone. Text after the known heading, such as a period,
    // doesn't matter, but letter case does: the lower-case title falls back to Residents, as the
    // design title does.
    EXPECT_EQ(allrows::kindOf(QString::fromUtf8(resultgrid::kDesignTitle)), K::Residents);
    EXPECT_EQ(allrows::kindOf("LAPORAN DATA PINDAH 1 s/d 2"), K::Departures);
    EXPECT_EQ(allrows::kindOf("laporan data pindah"), K::Residents);
    EXPECT_EQ(allrows::kindOf("LAPORAN DATA LAHIR MATI "), K::Stillbirths);
    EXPECT_EQ(allrows::kindOf("LAPORAN DATA KELAHIRAN "), K::Births);
    EXPECT_EQ(allrows::kindOf("LAPORAN DATA PENDATANG "), K::Arrivals);
    EXPECT_EQ(allrows::kindOf("LAPORAN DATA MENINGGAL "), K::Deaths);
    const allrows::Terms t{"Dusun", "Desa", "Kec.", "Kab.", "Prop."};
    const auto res = allrows::columns(K::Residents, t);
    ASSERT_EQ(res.size(), 52u);
    // Indexes here count from 0 and sheet columns from 1, so index 20 is the "Dusun" heading that
    // the workbook test finds in column 21.
    EXPECT_EQ(res[20].title, "Dusun");
    EXPECT_EQ(res[11].width, 0);
    const auto still = allrows::columns(K::Stillbirths, t);
    ASSERT_EQ(still.size(), 53u);
    EXPECT_EQ(still[1].title, "Lama dikandungan");
    EXPECT_EQ(still[2].width, 17);
    EXPECT_EQ(still[32].title, "Berat Bayi");
    // The same index has different widths because the kinds order their last columns differently:
    // at 55 a death shows field 60 and an arrival field 59.
    EXPECT_EQ(allrows::columns(K::Deaths, t)[55].width, 15);
    EXPECT_EQ(allrows::columns(K::Arrivals, t)[55].width, 50);
    EXPECT_EQ(allrows::columns(K::Departures, t)[52].title, "Tgl Pindah");
}

// Cells of the listing kinds: ages by the year alone, dates as text, the position's name, card
// numbers ending in "BARU", the mother's pair, the event columns.
TEST_F(Grid, CellsOfTheListingKinds) {
    using K = allrows::Kind;
    auto d = detail({{Penduduk::NoKK, "123baru"}, {Penduduk::UrutKK, "1"},
                     {Penduduk::TanggalLahir, QDate(1990, 1, 5)}, {Penduduk::PosisiDalamKK, 2},
                     {Penduduk::NIKIbu, "NIKIBU"}, {Penduduk::NoIndukIbu, "INDIBU"},
                     {Penduduk::NoSBKRI, "2.5"}, {Penduduk::KTP, "3202"}});
    d[55] = QDate(2020, 1, 5);
    d[57] = QDate(2020, 1, 5);
    // Fields 58 to 60 hold their own numbers as text, so the expected lists below show directly in
    // which order a kind writes them.
    d[58] = QStringLiteral("58");
    d[59] = QStringLiteral("59");
    d[60] = QStringLiteral("60");
    d[52] = QDate(2021, 2, 3);
    const QStringList pos = {"KEPALA", "ISTRI", "ANAK"};
    const QDate today(2024, 1, 2);
    const QStringList r = allrows::cells(K::Residents, d, pos, 1000, today);
    ASSERT_EQ(r.size(), 52);
    EXPECT_EQ(r[0], "1.000");
    EXPECT_EQ(r[3], "123baru");
    // 2024 - 1990 = 34, although the birthday on 5 January is still three days away from `today`;
    // the age in full years would be 33.
    EXPECT_EQ(r[8], "34");
    EXPECT_EQ(r[10], "05-01-1990");
    EXPECT_EQ(r[45], "INDIBU");
    EXPECT_EQ(r[46], "NIKIBU");
    // The stored position indexes `pos` from 0, so 2 is "ANAK".
    EXPECT_EQ(r[48], "ANAK");
    const QStringList b = allrows::cells(K::Births, d, pos, 1, today);
    ASSERT_EQ(b.size(), 53);
    // Births leave empty the two cells where a resident listing shows the identity number and the
    // card number "123baru". The ending is matched without regard to case, while residents and
    // deaths keep that card number.
    EXPECT_EQ(b[2], "");
    EXPECT_EQ(b[3], "");
    // The weight comes from the NoSBKRI field. Births add the unit, and stillbirths, checked
    // below, show the bare value.
    EXPECT_EQ(b[32], "2.5 kg");
    // Index 45 holds the mother's NIK here, but her NoInduk in the resident listing, which puts
    // the NIK at 46.
    EXPECT_EQ(b[45], "NIKIBU");
    EXPECT_EQ(b[52], "03-02-2021");
    const QStringList a = allrows::cells(K::Arrivals, d, pos, 1, today);
    ASSERT_EQ(a.size(), 56);
    EXPECT_EQ(a[4], "");
    EXPECT_EQ(a.mid(52), QStringList({"05-01-2020", "58", "60", "59"}));
    const QStringList m = allrows::cells(K::Deaths, d, pos, 1, today);
    EXPECT_EQ(m[3], "123baru");
    EXPECT_EQ(m.mid(52), QStringList({"05-01-2020", "58", "59", "60"}));
    const QStringList s = allrows::cells(K::Stillbirths, d, pos, 1, today);
    // A stillbirth row reads the length of pregnancy from the resident number, which is "00001"
    // because `d` is the first row this test makes.
    EXPECT_EQ(s[1], "00001 bulan");
    EXPECT_EQ(s[32], "2.5");
    // Without a position or a birth date, the cells for position, age and date stay empty; -1 must
    // not reach into the list of names.
    d[48] = -1;
    d[9] = QVariant();
    const QStringList none = allrows::cells(K::Residents, d, pos, 1, today);
    EXPECT_EQ(none[48], "");
    EXPECT_EQ(none[8], "");
    EXPECT_EQ(none[10], "");
}

// "Semua Data": title block, header row, a row per detail row, every value a text cell.
TEST_F(Grid, AllRowsWorkbook) {
    std::vector<std::vector<QVariant>> rows;
    // A thousand rows bring the running number to "1.000", with its thousands dot. Data starts at
    // sheet row 7, so the last row is 7 + 999 = 1006. The card numbers are padded to four digits,
    // which keeps the key order equal to the order of insertion.
    for (int i = 0; i < 1000; ++i)
        rows.push_back(detail({{Penduduk::NoKK, QStringLiteral("3202%1").arg(i, 4, 10, QLatin1Char('0'))},
                               {Penduduk::KTP, "3202100101900001"},
                               {Penduduk::TanggalLahir, QDate(1990, 1, 5)},
                               {Penduduk::PosisiDalamKK, 0}}));
    resultgrid::replaceDetailRows(*prn, rows);
    resultgrid::HandOver h;
    h.count = 1000;
    h.criteria = QStringLiteral("rt 1");
    resultgrid::show(h);
    grid()->Command1->click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    // The waiting window must be gone once the workbook is written.
    EXPECT_EQ(forms::find<Tunggu_Sebentar>(), nullptr);
    office::Workbook book;
    ASSERT_TRUE(book.open(lastDocument())) << lastDocument().toStdString();
    office::Sheet* s = book.sheet(0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(v(s, 1, 1), QString::fromUtf8(resultgrid::kDesignTitle));
    EXPECT_EQ(v(s, 2, 1), "RT 1");
    // The place line joins the main window's terms with the names set in the fixtures and puts
    // them in capitals, as the criteria line does with "rt 1".
    EXPECT_EQ(v(s, 3, 1), "DESA SUKAMAJU KECAMATAN CIKEMBAR KABUPATEN SUKABUMI");
    EXPECT_EQ(v(s, 4, 1), "Data ditemukan sebanyak 1000 Orang");
    EXPECT_EQ(v(s, 6, 21), "Dusun");
    EXPECT_EQ(v(s, 7, 1), "1");
    // A spreadsheet number keeps only 15 significant digits, so an identity number of 16 digits
    // has to be a text cell to keep its last one.
    EXPECT_EQ(s->value(7, 3).typeId(), QMetaType::QString);
    EXPECT_EQ(v(s, 7, 3), "3202100101900001");
    EXPECT_EQ(v(s, 7, 11), "05-01-1990");
    EXPECT_EQ(v(s, 7, 49), "KEPALA KELUARGA");
    EXPECT_EQ(v(s, 1006, 1), "1.000");
    EXPECT_EQ(s->columnWidth(7), 30);
    EXPECT_EQ(grid()->gridTwips(), 11880);
}

// "Per KK" looks as the spreadsheet program would make it cell by cell: each card's header row
// outlined in three parts (A-C, D-E, F-P), every member cell bordered, a value with a line break
// wrapped, the totals plain; the title block keeps the template's looks.
TEST_F(Grid, PerFamilyWorkbookLooks) {
    // Card A takes header row 8 and members 9 and 10, row 11 separates the cards, and card B takes
    // header 12 and member 13. The totals start three rows below the last member, at 16.
    resultgrid::replaceDetailRows(
        *prn, {detail({{Penduduk::NoKK, "A"}, {Penduduk::UrutKK, "1"}}),
               detail({{Penduduk::NoKK, "A"}, {Penduduk::UrutKK, "2"},
                       {Penduduk::NamaIbu, "SITI\r\nAMINAH"}}),
               detail({{Penduduk::NoKK, "B"}, {Penduduk::UrutKK, "1"}})});
    resultgrid::HandOver h;
    h.count = 3;
    resultgrid::show(h);
    grid()->Command3->click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    XlsxView x(lastDocument());
    ASSERT_TRUE(x.ok);
    const QStringList all = {"left", "right", "top", "bottom"};
    // A part of the header row looks like one box because its inner sides are missing: A8 has no
    // right side, B8 has neither side, and C8 has no left side.
    const QStringList open = {"left", "top", "bottom"}, middle = {"top", "bottom"},
                      close = {"right", "top", "bottom"};
    const auto wrapped = [&x](const char* ref) {
        return x.xf(ref).child("alignment").attribute("wrapText").as_bool();
    };
    EXPECT_TRUE(x.bold("A1"));
    EXPECT_EQ(x.size("A1"), 14);
    EXPECT_TRUE(x.bold("A6"));
    EXPECT_EQ(x.borders("P6"), all);
    for (const char* row : {"8", "12"}) {
        const std::string r(row);
        const std::pair<std::string, QStringList> head[] = {
            {"A", open}, {"B", middle}, {"C", close}, {"D", open}, {"E", close},
            {"F", open}, {"G", middle}, {"O", middle}, {"P", close}};
        for (const auto& [col, sides] : head)
            EXPECT_EQ(x.borders((col + r).c_str()), sides) << col << r;
        EXPECT_FALSE(x.bold(("A" + r).c_str()));
    }
    for (const char* ref : {"A9", "B9", "H10", "N10", "O10", "P10", "P13"})
        EXPECT_EQ(x.borders(ref), all) << ref;
    EXPECT_TRUE(wrapped("N10"));
    EXPECT_FALSE(wrapped("M10"));
    // The text is read from the cell's inline string, where the CR LF of the field has become a
    // single LF.
    EXPECT_EQ(x.cell("N10").child("is").child("t").text().as_string(), std::string("SITI\nAMINAH"));
    EXPECT_TRUE(x.cell("A11").empty());
    for (const char* ref : {"A16", "D16", "C17", "D20"}) {
        EXPECT_FALSE(x.cell(ref).empty()) << ref;
        EXPECT_TRUE(x.borders(ref).isEmpty()) << ref;
    }
    EXPECT_EQ(x.cell("D20").child("is").child("t").text().as_string(), std::string("3"));
}

// "Per KK": a block per run of one card, members numbered on, totals; a missing template is
// said and the grid closes.
TEST_F(Grid, PerFamilyWorkbook) {
    // The sexes are "L" by default, "p", "l" and "X". Letter case doesn't count, so the totals are
    // 2 men, 1 woman and 1 other, 4 people on 2 cards. Position 7 lies beyond the three names of
    // the lookup list and must give an empty cell.
    resultgrid::replaceDetailRows(
        *prn, {detail({{Penduduk::NoKK, "A"}, {Penduduk::UrutKK, "1"}, {Penduduk::Dukuh, "KRAJAN"},
                       {Penduduk::RT, "1"}, {Penduduk::RW, "2"}, {Penduduk::PosisiDalamKK, 0},
                       {Penduduk::TanggalLahir, QDate(1980, 3, 4)}}),
               detail({{Penduduk::NoKK, "A"}, {Penduduk::UrutKK, "2"}, {Penduduk::JenisKelamin, "p"},
                       {Penduduk::PosisiDalamKK, 7}}),
               detail({{Penduduk::NoKK, "B"}, {Penduduk::UrutKK, "1"}, {Penduduk::JenisKelamin, "l"}}),
               detail({{Penduduk::NoKK, "B"}, {Penduduk::UrutKK, "2"}, {Penduduk::JenisKelamin, "X"}})});
    resultgrid::HandOver h;
    h.count = 4;
    resultgrid::show(h);
    grid()->Command3->click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    office::Workbook book;
    ASSERT_TRUE(book.open(lastDocument())) << lastDocument().toStdString();
    office::Sheet* s = book.sheet("Lap");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(v(s, 6, 4), "N a m a");
    EXPECT_EQ(v(s, 8, 1), "A");
    EXPECT_TRUE(v(s, 8, 6).startsWith("Dusun KRAJAN RT1 RW2 Desa "));
    EXPECT_EQ(v(s, 9, 1), "1");
    // This workbook writes dates with slashes, where "Semua Data" uses dashes.
    EXPECT_EQ(v(s, 9, 7), "04/03/1980");
    EXPECT_EQ(v(s, 9, 15), "KEPALA KELUARGA");
    EXPECT_EQ(v(s, 10, 15), "");
    EXPECT_EQ(v(s, 12, 1), "B");
    EXPECT_EQ(v(s, 13, 1), "3");    // numbered on across the cards
    EXPECT_EQ(v(s, 17, 1), "JUMLAH KK");
    EXPECT_EQ(v(s, 17, 4), "2");
    EXPECT_EQ(v(s, 18, 4), "2");    // "L" and "l"
    EXPECT_EQ(v(s, 19, 4), "1");
    EXPECT_EQ(v(s, 20, 4), "1");
    EXPECT_EQ(v(s, 21, 4), "4");
    ASSERT_NE(grid(), nullptr);

    ASSERT_TRUE(QFile::remove(office->path("2000080203.dll")));
    // The answer has to be queued before the click, because a box without a scripted answer counts
    // as unexpected and fails the test.
    boxes->push(ui::Answer::Ok);
    grid()->Command3->click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].text, "Maaf, pendukung 2000080203.dll tidak kami temukan ");
    EXPECT_EQ(boxes->boxes[0].title, "PERINGATAN....!!!");
    // A closed form is deleted later, not during the click; the flush carries that out before the
    // search for it.
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<frm_laporan>(), nullptr);
    EXPECT_EQ(forms::find<Tunggu_Sebentar>(), nullptr);
}

namespace {

// A report and a result grid of another program on the same office folder: connections of its
// own, its own detail rows in the scratch table.
struct OtherProgram {
    explicit OtherProgram(const QString& prnPath)
        : prn(db::Database::open(prnPath)),
          rows(std::make_shared<common::WorkRows>(QString::fromUtf8(TemplatePenduduk::Table))) {}
    db::DatabasePtr prn;
    std::shared_ptr<common::WorkRows> rows;
    // Not owned here: the form goes when it is closed and the deleted forms are flushed, and the
    // pointer must not be used after that.
    frm_laporan* grid = nullptr;
};

// Whatever another program's report or grid does meanwhile, this grid lists, counts and writes
// into its workbooks its own detail rows, and its closing takes only those; rows a killed
// program left belong to nobody and go once no grid holds the table.
TEST_F(Grid, AnotherProgramsRunAndGridLeaveThisGridsRows) {
    // The only resident in the register, so a criteria run without conditions returns 1 and writes
    // one detail row under a name that this grid must never show.
    person({{Penduduk::NoKK, "9"}, {Penduduk::Nama, "ORANG LAIN"}});
    const QString prnPath = sys::mapPath(QString::fromUtf8(dbfile::PendudukPrn));
    const QString t = QString::fromUtf8(TemplatePenduduk::Table);
    struct Case {
        const char* what;
        std::function<void(OtherProgram&)> meanwhile;
        QStringList othersLeft;   // the other program's rows once this grid is closed
    };
    const Case cases[] = {
        {"its report writes its detail rows",
         [&](OtherProgram& o) {
             // This grid's rows took serials 1 and 2, so the other program's rows are ORANG 3 to
             // 5. Passing `o.rows` marks them as belonging to that program.
             resultgrid::replaceDetailRows(*o.prn, {detail({}), detail({}), detail({})}, o.rows.get());
         },
         {"ORANG 3", "ORANG 4", "ORANG 5"}},
        {"its criteria report runs in detail",
         [&](OtherProgram& o) {
             counting::RunOptions options;
             options.detail = true;
             options.detailRows = o.rows;
             EXPECT_EQ(counting::run(*pdd, *set, prnPath, counting::Criteria{}, options), 1);
             // The second run replaces the rows of the first, so one "ORANG LAIN" is left and not
             // two.
             EXPECT_EQ(counting::run(*pdd, *set, prnPath, counting::Criteria{}, options), 1);
         },
         {"ORANG LAIN"}},
        {"its grid opens over its rows and closes",
         [&](OtherProgram& o) {
             resultgrid::replaceDetailRows(*o.prn, {detail({})}, o.rows.get());
             // Built directly, because resultgrid::show would hand the rows to the grid that is
             // already open. `h.rows` tells this second grid which rows are its own.
             o.grid = new frm_laporan();
             resultgrid::HandOver h;
             h.count = 1;
             h.rows = o.rows;
             o.grid->serahkan(h);
             o.grid->show();
             EXPECT_EQ(o.grid->DBGrid1->rowCount(), 1);
             EXPECT_EQ(o.grid->Label2->text(), "Data ditemukan sebanyak 1 Orang");
             o.grid->Command4->click();
             ui::flushDeletedForms();
         },
         {}},
        {"a killed program's rows", [&](OtherProgram& o) { o.prn->insert(t, detail({})); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting the numbers afresh gives this grid's rows the names ORANG 1 and ORANG 2 in each
        // case, which the checks below rely on.
        serial = 0;
        prn->remove(t, {});
        resultgrid::replaceDetailRows(*prn, {detail({{Penduduk::NoKK, "2"}}), detail({{Penduduk::NoKK, "1"}})});
        resultgrid::HandOver h;
        h.count = 2;
        ASSERT_TRUE(resultgrid::show(h));
        // Taken before the other program acts, since a search by type could find its grid once
        // there are two.
        frm_laporan* mine = grid();
        OtherProgram other(prnPath);
        c.meanwhile(other);
        // Reads the rows again after the other program's work; without this the checks would only
        // see what the grid had loaded earlier.
        mine->DBGrid1->refresh();
        mine->activate();
        EXPECT_EQ(mine->DBGrid1->rowCount(), 2);
        EXPECT_EQ(mine->DBGrid1->cellText(0, 4), "ORANG 2");   // card 1 first
        EXPECT_EQ(mine->Label2->text(), "Data ditemukan sebanyak 2 Orang");
        mine->Command1->click();   // "Semua Data"
        office::Workbook book;
        ASSERT_TRUE(book.open(lastDocument()));
        office::Sheet* s = book.sheet(0);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(v(s, 7, 7), "ORANG 2");
        EXPECT_EQ(v(s, 8, 7), "ORANG 1");
        EXPECT_EQ(v(s, 9, 1), "") << "its two rows only";
        mine->Command3->click();   // "Per KK": its two cards of one member each
        office::Workbook perKK;
        ASSERT_TRUE(perKK.open(lastDocument()));
        office::Sheet* lap = perKK.sheet("Lap");
        ASSERT_NE(lap, nullptr);
        int totals = 0;
        // Looks for the totals by their label, and stops at the first match. If there is none,
        // `totals` stays 0 and the assertion below ends the test before a wrong row is read.
        for (int r = 7; r < 40 && !totals; ++r)
            if (v(lap, r, 1) == "JUMLAH KK") totals = r;
        ASSERT_GT(totals, 0);
        EXPECT_EQ(v(lap, totals, 4), "2");
        // The number of people stands four rows under the number of cards, after the men, women
        // and others.
        EXPECT_EQ(v(lap, totals + 4, 4), "2");
        mine->Command4->click();
        ui::flushDeletedForms();
        QStringList left;
        for (const auto& r : prn->select(t)) left << db::textAt(r, Penduduk::Nama);
        EXPECT_EQ(left, c.othersLeft);
        // Gives up the other program's rows before the next case, so that its claim on the table
        // doesn't carry over.
        other.rows->release(other.prn.get());
    }
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

}  // namespace
