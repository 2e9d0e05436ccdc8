// "Transfer Excel" of the event list views: the 52-column plan in the resident layout, read
// back cell by cell; every value a text cell.
#include <QFileInfo>

#include "platform/office/SpreadsheetReader.h"
#include "views/Frm_lihatkelahiran.h"
#include "views/frm_lihatlahirmati.h"
#include "views_fixture.h"

namespace viewstest {
namespace {

namespace K = Kelahiran;

// Presses the view's export button and reads the saved workbook back, so the checks see the file
// and not the view. Rows and columns are numbered from 1, as in a sheet, and the helpers take 1
// off for the vectors.
class ListExport : public ViewsTest {
protected:
    // Expects the progress bar back at 0 and no row current once the export is done. These checks
    // do not stop the test, so a caller asserts the row count before it goes into the cells.
    std::vector<std::vector<QVariant>> exportAndRead(views::EventList* v, const QString& sheet) {
        v->Command1->click();
        EXPECT_EQ(v->Progres1->value(), 0);
        EXPECT_TRUE(QFileInfo::exists(v->lastExport)) << v->lastExport.toStdString();
        EXPECT_FALSE(v->hasCurrent());
        office::SpreadsheetReader reader;
        EXPECT_TRUE(reader.open(v->lastExport));
        return reader.readAll(sheet);
    }
    // A missing row gives a text of its own, so it cannot pass for an empty cell. A column past
    // the end of a row counts as empty.
    static QString cell(const std::vector<std::vector<QVariant>>& rows, int row, int col) {
        if (row < 1 || row > int(rows.size())) return QStringLiteral("<no row>");
        const auto& r = rows[row - 1];
        return col <= int(r.size()) ? r[col - 1].toString() : QString();
    }
    // Empty and absent cells pass; a number, date or boolean would not. The row is not
    // range-checked, so it must exist.
    static bool isText(const std::vector<std::vector<QVariant>>& rows, int row, int col) {
        const auto& r = rows[row - 1];
        return col > int(r.size()) || !r[col - 1].isValid() ||
               r[col - 1].typeId() == QMetaType::QString;
    }
};

TEST_F(ListExport, BirthsInTheResidentColumns) {
    addBirth({{K::NoInduk, "000001"}, {K::KTP, "3302151003250001"}, {K::Nama, "ANDI"},
              {K::JenisLahir, "TUNGGAL"}, {K::TanggalLahir, QDate(2026, 1, 15)},
              {K::Alamat, "=1+1"}, {K::Penolong, "BIDAN"}, {K::NIKIbu, "3302155505600001"},
              {K::AlamatIbu, "2 RT 01"}, {K::Pencatat, "ADMIN"}, {K::FolderPhoto, "C:\\FOTO"}});
    addBirth({{K::NoInduk, "000002"}, {K::Nama, "BUDI"}, {K::AlamatIbu, "JL. MAWAR"}});
    auto* v = openView<Frm_lihatkelahiran>("Frm_lihatkelahiran");
    const auto rows = exportAndRead(v, QString::fromLatin1(K::Table));
    // Four rows stand above the data, with the column headings in the fourth; two births make 4 +
    // 2 = 6.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(cell(rows, 1, 1), "DATA KEPENDUDUKAN ");
    EXPECT_EQ(cell(rows, 2, 1), "DESA SUKAMAJU KECAMATAN CILONGOK KABUPATEN BANYUMAS");
    EXPECT_EQ(cell(rows, 4, 1), "Nomor");
    EXPECT_EQ(cell(rows, 4, 21), "Dusun");
    EXPECT_EQ(cell(rows, 4, 24), "Kabupaten");
    EXPECT_EQ(cell(rows, 4, 25), "Propinsi");   // not the main window's term
    EXPECT_EQ(cell(rows, 4, 31), "Wargaegara");
    EXPECT_EQ(cell(rows, 4, 52), "File TTD");
    EXPECT_EQ(cell(rows, 5, 1), "1");
    EXPECT_EQ(cell(rows, 5, 2), "000001");
    EXPECT_EQ(cell(rows, 5, 3), "3302151003250001");
    EXPECT_EQ(cell(rows, 5, 6), "TUNGGAL");       // "Gelar Depan": the kind of birth
    EXPECT_EQ(cell(rows, 5, 9), "0");             // born this year
    EXPECT_EQ(cell(rows, 5, 11), "15 Januari 2026");
    // Must come back as the typed characters, not as a formula or its result 2.
    EXPECT_EQ(cell(rows, 5, 18), "=1+1");
    EXPECT_EQ(cell(rows, 5, 35), "BIDAN");        // "Nama Lama": the birth attendant
    EXPECT_EQ(cell(rows, 5, 44), "3302155505600001");   // "Alamat Bapak": mother's NIK (43)
    EXPECT_EQ(cell(rows, 5, 49), "ANAK");         // field 48 "2 RT 01" begins with 2
    EXPECT_EQ(cell(rows, 5, 50), "");
    EXPECT_EQ(cell(rows, 5, 51), "C:\\FOTO");     // "File Photo": photo folder (50)
    EXPECT_EQ(cell(rows, 5, 52), "ADMIN");
    EXPECT_EQ(cell(rows, 6, 49), "KEPALA KELUARGA");   // no number: 0
    for (int c = 1; c <= 52; ++c) EXPECT_TRUE(isText(rows, 5, c)) << c;
}

TEST_F(ListExport, ThousandthRowAndEmptyStillbirths) {
    const QString t = QString::fromLatin1(K::Table);
    // The thousand inserts share one transaction, which is committed before the view opens. The
    // numbers are padded to six digits: 7 becomes 000007.
    penduduk->begin();
    for (int i = 1; i <= 1000; ++i)
        addBirth({{K::NoInduk, QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'))}});
    penduduk->commit();
    auto* v = openView<Frm_lihatkelahiran>("Frm_lihatkelahiran");
    const auto rows = exportAndRead(v, t);
    // Birth n stands in sheet row n + 4, so the thousandth is in row 1004.
    ASSERT_EQ(rows.size(), 1004u);
    EXPECT_EQ(cell(rows, 5, 1), "1");
    // The running number is text with a dot between the thousands.
    EXPECT_EQ(cell(rows, 1004, 1), "1.000");
    v->unload();

    auto* s = openView<frm_lihatlahirmati>("frm_lihatlahirmati");
    const auto still = exportAndRead(s, QString::fromLatin1(Lahirmati::Table));
    // An empty register still gives a sheet with its four heading rows.
    ASSERT_EQ(still.size(), 4u);
    EXPECT_EQ(cell(still, 4, 52), "File TTD");
}

}  // namespace
}  // namespace viewstest
