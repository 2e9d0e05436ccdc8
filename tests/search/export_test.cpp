// "Transfer Excel" of the search window: the whole register streamed into a workbook, read back
// cell by cell; every value a text cell; a workbook that cannot be shown is reported.
#include <QFileInfo>

#include "install/RegisterGenerator.h"
#include "platform/office/SpreadsheetReader.h"
#include "search_office.h"
#include "common/Tunggu_Sebentar.h"

namespace searchtest {
namespace {

// Drives the export button of the search window and checks the workbook it leaves behind. SetUp
// gives the family position list a known content; a test then fills the register before the window
// opens, and exportAndRead clicks the button, checks the progress display and the launch, and
// reads the sheet "Penduduk" back. The cells are addressed from 1 as in a spreadsheet: rows 1 to 4
// are the header, and the first resident stands in row 5. Tests about repeated exports or a failed
// launch click the button themselves, because they need the window and its lastExport afterwards.
class Export : public SearchOffice {
protected:
    void SetUp() override {
        SearchOffice::SetUp();
        menuWithTerms();
        const QString posisi = QString::fromLatin1(lookup::PosisiDalamKeluarga::Table);
        setting->remove(posisi, {});
        // The order matters: a resident's PosisiDalamKK picks from this list counting from 0, so 0
        // exports as KEPALA KELUARGA and 2 as ANAK.
        for (const char* name : {"KEPALA KELUARGA", "ISTRI", "ANAK"}) {
            std::vector<QVariant> row(setting->fieldCount(posisi));
            // The count is taken before the insert, so the three rows are numbered 1, 2 and 3.
            row[lookup::PosisiDalamKeluarga::Nomor] = int(setting->count(posisi)) + 1;
            row[lookup::PosisiDalamKeluarga::Nama] = QString::fromUtf8(name);
            setting->insert(posisi, row);
        }
    }

    // Uses EXPECT checks throughout, since the ASSERT macros of GoogleTest need a function
    // returning void. A failed check therefore does not stop the helper, and the caller has to
    // assert the row count before it indexes the result.
    std::vector<std::vector<QVariant>> exportAndRead() {
        Frm_cari* f = openCari();
        f->Command1->click();
        // The wait window may be gone or merely hidden after the click; both count as finished.
        EXPECT_EQ(forms::find<Tunggu_Sebentar>() ? forms::find<Tunggu_Sebentar>()->isVisible() : false,
                  false);
        EXPECT_EQ(f->Progres1->value(), 0);
        EXPECT_FALSE(f->lastExport.isEmpty());
        EXPECT_TRUE(QFileInfo::exists(f->lastExport));
        const auto& starts = office->launcher().starts;
        EXPECT_FALSE(starts.empty());
        // An empty launch list has only been reported at this point, and back() on it would be
        // undefined.
        if (!starts.empty()) {
            EXPECT_EQ(starts.back().target, f->lastExport);
        }
        office::SpreadsheetReader reader;
        EXPECT_TRUE(reader.open(f->lastExport));
        return reader.readAll(QStringLiteral("Penduduk"));
    }

    // Row and column count from 1. A row outside the sheet gives "<no row>" and not an empty text,
    // so a check for an empty cell cannot pass on a missing row. A column past the end of a short
    // row reads as empty.
    static QString cell(const std::vector<std::vector<QVariant>>& rows, int row, int col) {
        if (row < 1 || row > int(rows.size())) return QStringLiteral("<no row>");
        const auto& r = rows[row - 1];
        return col <= int(r.size()) ? r[col - 1].toString() : QString();
    }
    // The row must exist. A missing or invalid cell passes as text, because an empty field need
    // not leave a cell behind.
    static bool isText(const std::vector<std::vector<QVariant>>& rows, int row, int col) {
        const auto& r = rows[row - 1];
        return col > int(r.size()) || !r[col - 1].isValid() ||
               r[col - 1].typeId() == QMetaType::QString;
    }
};

TEST_F(Export, HeaderTitlesAndRowsCellByCell) {
    // The values are chosen to suffer if a cell were not text: the register number would lose its
    // leading zeros, and the address "=1+1" would be a formula.
    addResident({{P::NoInduk, "000001"}, {P::KTP, "3302151003800001"},
                 {P::NoKK, "3302150000000001"}, {P::UrutKK, "1"}, {P::Nama, "BUDI SANTOSO"},
                 {P::GelarDepan, "Drs."}, {P::TempatLahir, "BANYUMAS"},
                 {P::TanggalLahir, QDate(1980, 3, 10)}, {P::Alamat, "=1+1"},
                 {P::Dukuh, "KRAJAN"}, {P::Kabupaten, "BANYUMAS"}, {P::NIKIbu, "3302155505600001"},
                 {P::NoIndukIbu, "000009"}, {P::PosisiDalamKK, 0}, {P::FileTTD, "ttd1.jpg"},
                 {P::NoPaspor, "P123"}, {P::StatusTinggal, "TETAP"}});
    addResident({{P::NoInduk, "000002"}, {P::Nama, "SUMI"}, {P::PosisiDalamKK, 2},
                 {P::TanggalLahir, QDate(2011, 12, 31)}});
    // This resident and the next lie on either side of the valid positions 0 to 2, with -1 and 7;
    // both must export an empty position.
    addResident({{P::NoInduk, "000003"}, {P::Nama, "TANPA POSISI"}, {P::PosisiDalamKK, -1}});
    addResident({{P::NoInduk, "000004"}, {P::Nama, "DI LUAR DAFTAR"}, {P::PosisiDalamKK, 7}});

    const auto rows = exportAndRead();
    // Four header rows and four residents. The assertion also protects the direct access to
    // rows[2] and rows[3] below.
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(cell(rows, 1, 1), "DATA KEPENDUDUKAN ");
    EXPECT_EQ(cell(rows, 2, 1), "DESA SUKAMAJU KECAMATAN CILONGOK KABUPATEN BANYUMAS");
    // The spacer row may be read back without cells or with an invalid first cell.
    EXPECT_TRUE(rows[2].empty() || !rows[2][0].isValid());

    const QStringList titles = {
        "Nomor", "No.Induk", "KTP", "No.KK", "Urut KK", "Gelar Depan", "Nama", "Gelar Belakang",
        "Usia", "Tempat Lahir", "Tanggal Lahir", "No. Akte Kelahiran", "Jenis Kelamin",
        "Gol.Darah", "Agama", "Status", "No.Status", "Alamat", "RT", "RW", "Dusun", "Desa",
        "Kecamatan", "Kabupaten", "Propinsi", "Kode POS", "Pendidikan", "Sekolah Terakhir",
        "Pekerjaan", "Tempat Kerja", "Wargaegara", "Suku", "No. SBKRI", "SK Ganti Nama",
        "Nama Lama", "No. SKPPT", "No.Induk Asing", "No.Paspor", "Kelainan Khusus",
        "Tinggal sekarang", "Nama Bapak", "No.Induk Bapak", "No.KTP Bapak", "Alamat Bapak",
        "Nama Ibu", "No.Induk Ibu", "No.KTP Ibu", "Alamat Ibu", "Posisi dalam KK",
        "Folder Photo dan TTD", "File Photo", "File TTD"};
    // Stops the test before the loop could index past the list; column c is compared with titles[c
    // - 1].
    ASSERT_EQ(titles.size(), 52);
    for (int c = 1; c <= 52; ++c) EXPECT_EQ(cell(rows, 4, c), titles[c - 1]) << c;
    // The loop would not notice a 53rd column, so the width is checked separately.
    EXPECT_EQ(rows[3].size(), 52u);

    // First resident.
    const std::vector<std::pair<int, QString>> first = {
        {1, "1"}, {2, "000001"}, {3, "3302151003800001"}, {4, "3302150000000001"}, {5, "1"},
        {6, "Drs."}, {7, "BUDI SANTOSO"}, {8, ""}, {9, "32"}, {10, "BANYUMAS"},
        {11, "10 Maret 1980"}, {18, "=1+1"}, {21, "KRAJAN"}, {24, "BANYUMAS"}, {38, "P123"},
        {46, "000009"}, {47, "3302155505600001"}, {49, "KEPALA KELUARGA"}, {52, "ttd1.jpg"}};
    for (const auto& [c, v] : first) {
        EXPECT_EQ(cell(rows, 5, c), v) << "column " << c;
        EXPECT_TRUE(isText(rows, 5, c)) << "column " << c;
    }
    // Status Tinggal (field 38) is not exported: "Tinggal sekarang" is field 39.
    EXPECT_EQ(cell(rows, 5, 40), "");
    EXPECT_EQ(cell(rows, 6, 1), "2");
    // The ages 32 for 1980 and 1 for the end of 2011 both fit a plain difference of years counted
    // from 2012.
    EXPECT_EQ(cell(rows, 6, 9), "1");          // born on 31 December of last year
    EXPECT_EQ(cell(rows, 6, 49), "ANAK");
    EXPECT_EQ(cell(rows, 7, 49), "");          // -1: no position chosen
    EXPECT_EQ(cell(rows, 7, 9), "");           // no birth date, no age
    EXPECT_EQ(cell(rows, 8, 49), "");          // beyond the list
}

TEST_F(Export, AnEmptyRegisterGivesTheHeaderOnly) {
    const auto rows = exportAndRead();
    // Two title lines, the spacer and the column titles are written even when no resident follows.
    EXPECT_EQ(rows.size(), 4u);
    EXPECT_EQ(cell(rows, 4, 2), "No.Induk");
}

TEST_F(Export, ASecondExportOverwritesTheFirstUnlessItIsStillOpen) {
    addResident({{P::NoInduk, "000001"}, {P::Nama, "BUDI"}});
    Frm_cari* f = openCari();
    f->Command1->click();
    // Kept as a copy, because the later clicks set lastExport again.
    const QString first = f->lastExport;
    f->Command1->click();
    EXPECT_EQ(f->lastExport, first);   // one working copy, overwritten
    // The first still open in the spreadsheet program: the second beside it, both kept.
    const QString lock = QFileInfo(first).absolutePath() + "/.~lock." + QFileInfo(first).fileName() + "#";
    { QFile mark(lock); ASSERT_TRUE(mark.open(QIODevice::WriteOnly)); }
    // The marker is an empty file, closed at the end of its block; its presence beside the
    // workbook is enough to make this export choose another name.
    f->Command1->click();
    EXPECT_NE(f->lastExport, first);
    EXPECT_TRUE(QFileInfo::exists(first));
    EXPECT_TRUE(QFileInfo::exists(f->lastExport));
    // Every click launches the spreadsheet program, also the one that overwrote the file.
    EXPECT_EQ(office->launcher().starts.size(), 3u);
    // The list keeps its current resident.
    EXPECT_EQ(currentInduk(f), "000001");
}

TEST_F(Export, TheRunningNumberCarriesAThousandsSeparator) {
    install::RegisterGenerator::fill(*penduduk, 1000);
    const auto rows = exportAndRead();
    // Resident n stands in row n + 4, so row 1004 holds number 1000 and row 1003 the last number
    // without a separator.
    ASSERT_EQ(rows.size(), 1004u);
    EXPECT_EQ(cell(rows, 1004, 1), "1.000");
    EXPECT_EQ(cell(rows, 1003, 1), "999");
    EXPECT_EQ(cell(rows, 1004, 3).size(), 16);   // the NIK keeps every digit
    EXPECT_TRUE(isText(rows, 1004, 3));
}

TEST_F(Export, AWorkbookNoProgramOpensIsWrittenAndItsPlaceTold) {
    // No spreadsheet program on this desktop: the workbook is still the export, not a failure.
    office->launcher().succeed = false;
    addResident({{P::NoInduk, "000001"}, {P::Nama, "BUDI"}});
    Frm_cari* f = openCari();
    f->Command1->click();
    ASSERT_FALSE(f->lastExport.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(f->lastExport));
    // Exactly one box: the failed launch is told once, and as information, not as an error.
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().text,
              "Lembar kerja sudah dibuat di " + QFileInfo(f->lastExport).fileName() +
                  ", tetapi tidak ada program lembar kerja yang dapat membukanya.");
    EXPECT_EQ(boxes->last().title, "Transfer Excel");
    EXPECT_EQ(boxes->last().icon, ui::Information);
    // The wait window must be closed on this path too, or it would stay in front of the user.
    EXPECT_EQ(forms::find<Tunggu_Sebentar>(), nullptr);
    office::SpreadsheetReader reader;
    ASSERT_TRUE(reader.open(f->lastExport));
    const auto rows = reader.readAll(QStringLiteral("Penduduk"));
    // Row 5 is the first resident and column 7 the name, which proves the file is complete
    // although nothing opened it.
    EXPECT_EQ(cell(rows, 5, 7), "BUDI");
}

}  // namespace
}  // namespace searchtest
