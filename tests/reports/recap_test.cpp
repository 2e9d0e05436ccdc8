// The recap workbook: the counters of the lookup lists read back into sheet "Penduduk" under
// the letterhead, the criteria line, the date and the number found.
#include "reports_fixture.h"

#include <QFile>
#include <QImage>

#include "common/RecapWorkbook.h"
#include "platform/office/Package.h"
#include "platform/sys/Paths.h"

using namespace rpt;

namespace {

class Recap : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        const auto put = [this](int field, const char* v) {
            set->update(QString::fromUtf8(Setingan::Table), {}, {{field, QString::fromUtf8(v)}});
        };
        put(Setingan::Desa, "Sukamaju");
        put(Setingan::Kecamatan, "Cikembar");
        put(Setingan::Kabupaten, "Sukabumi");
        put(Setingan::KodePos, "43157");
        put(Setingan::DesaKop4, "Jl. Raya 1");
        put(Setingan::AlamatDesa, "Telp 123");
    }

    common::RecapInput input(const QString& count, const QString& criteria = "RT001, L") {
        return {count, criteria, "Kabupaten", "Kecamatan", "Desa", "Rekap"};
    }
    common::RecapMember kreting() { return {"LapGlobal", true, QDate(2010, 6, 15)}; }

    office::Sheet* made(const common::RecapResult& r) {
        EXPECT_EQ(r.shown, common::Tampil::Opened);
        EXPECT_EQ(lastDocument(), r.path);
        book = std::make_unique<office::Workbook>();
        if (!book->open(r.path)) return nullptr;
        return book->sheet("Penduduk");
    }
    static QVariant at(office::Sheet* s, int row, int col) { return s->value(row, col); }
    static QString t(office::Sheet* s, int row, int col) { return db::asText(s->value(row, col)); }
    static bool isNumber(const QVariant& v) {
        return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::LongLong ||
               v.typeId() == QMetaType::Int;
    }
    std::unique_ptr<office::Workbook> book;
};

using Q = QVariant;

}  // namespace

// Blocks as the counters give them: value lines from the title's row, the difference line,
// the total line, two empty rows, the next block; a negative difference; empty cells for 0.
TEST_F(Recap, BlocksFromTheCounters) {
    list(lookup::JenisKelamin::Table, {{0, "LAKI-LAKI", "L", Q(), Q(), 3, 0, 0},
                                       {1, "PEREMPUAN", "P", Q(), Q(), 0, 5, 0}});
    list(lookup::Agama::Table, {{"ISLAM", Q(), 2, 1, 0},
                                {"KATHOLIK", Q(), 0, 0, 0},    // nothing counted: no line
                                {"KRISTEN", Q(), 1, 0, 0},
                                {"HINDU", Q(), 0, 1, 0},
                                {"KONG", Q(), 5, Q(), 0},       // an empty counter: no line
                                {"BUDHA", Q(), 0, 0, 1}});
    list(lookup::Sekolah::Table, {{1, "SD", 0, Q(), Q(), 0, 0, 0}});
    list(lookup::Pekerjaan::Table, {{"PETANI", true, Q(), Q(), 7, 5, 0}});
    list(lookup::Status::Table, {{"1", "KAWIN", Q(), Q(), Q(), 4, 6, 0}});
    list(lookup::PosisiDalamKeluarga::Table, {{1, "KEPALA KELUARGA", Q(), Q(), Q(), 0, 0, 0},
                                              {2, "ISTRI", Q(), Q(), Q(), 0, 10, 0}});
    office::Sheet* s = made(common::lap_excel(kreting(), input("10", "RT001  RW002,\r\nL")));
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();

    EXPECT_EQ(t(s, 1, 2), "PEMERINTAH KABUPATEN SUKABUMI");
    EXPECT_EQ(t(s, 2, 2), "KECAMATAN CIKEMBAR");
    EXPECT_EQ(t(s, 3, 2), "KANTOR DESA SUKAMAJU");
    EXPECT_EQ(t(s, 4, 2), "Jl. Raya 1");
    EXPECT_EQ(t(s, 5, 2), "Telp 123");
    EXPECT_EQ(at(s, 5, 3), Q("43157"));   // the postcode stays text
    EXPECT_EQ(t(s, 7, 1), "REKAPITULASI LAPORAN  ");
    EXPECT_EQ(t(s, 8, 1), "RT001  RW002,\nL");   // the break reads back as a line feed
    EXPECT_EQ(at(s, 9, 1).toDate(), QDate(2010, 6, 15));
    EXPECT_EQ(t(s, 12, 1), "Pencarian data diketemukan sejumlah ");
    EXPECT_TRUE(isNumber(at(s, 12, 6)));
    EXPECT_EQ(at(s, 12, 6).toLongLong(), 10);

    // Block 1 at row 14: title and first value line share the row.
    const auto line = [&](int row) {
        QStringList out;
        for (int c = 1; c <= 6; ++c) out << t(s, row, c);
        return out.join('|');
    };
    const std::vector<std::pair<int, QString>> expected = {
        {13, "|||||"},
        {14, "Jenis Kelamin|L|3|||3"},
        {15, "|P||5||5"},
        {16, "|Data Kosong / salah||||2"},
        {17, "|JUMLAH|3|5||10"},
        {18, "|||||"}, {19, "|||||"},
        {20, "Agama|ISLAM|2|1||3"},              // title T = 20
        {21, "|KRISTEN|1|||1"},
        {22, "|HINDU||1||1"},
        {23, "|BUDHA|||1|1"},
        {24, "|Data Kosong / salah||||4"},
        {25, "|JUMLAH|3|2|1|10"},                // T + 5
        {28, "Pendidikan|Data Kosong / salah||||10"},   // T + 8; nothing counted
        {29, "|JUMLAH||||10"},
        {32, "Pekerjaan|PETANI|7|5||12"},
        {33, "|Data Kosong / salah||||-2"},      // counted more than found
        {34, "|JUMLAH|7|5||10"},
        {37, "Status|KAWIN|4|6||10"},
        {38, "|JUMLAH|4|6||10"},                 // all accounted for: no difference line
        {41, "Golongan Darah|Data Kosong / salah||||10"},
        {42, "|JUMLAH||||10"},
        {45, "Gelar Depan|Data Kosong / salah||||10"},
        {49, "Gelar Belakang|Data Kosong / salah||||10"},
        {53, "Posisi dalam KK|ISTRI||10||10"},   // the position's name
        {54, "|JUMLAH||10||10"},
        {55, "|||||"}, {57, "|||||"},            // block 9 ends the sheet
    };
    for (const auto& [row, want] : expected) EXPECT_EQ(line(row), want) << "row " << row;
    EXPECT_TRUE(isNumber(at(s, 14, 3)));
    EXPECT_TRUE(isNumber(at(s, 33, 6)));
    EXPECT_EQ(at(s, 14, 2), Q("L"));
}

// The count's caption: 0 leaves every count cell of the totals empty; no number at all writes
// no difference line, the totals then show their sums.
TEST_F(Recap, FoundCountZeroOrNone) {
    list(lookup::JenisKelamin::Table, {{0, "LAKI-LAKI", "L", Q(), Q(), 2, 0, 0}});
    for (const QString& count : {QString("0"), QString("")}) {
        SCOPED_TRACE(count.toStdString());
        office::Sheet* s = made(common::lap_excel(kreting(), input(count)));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(t(s, 12, 6), "");
        EXPECT_EQ(t(s, 14, 2), "L");
        if (count == "0") {
            EXPECT_EQ(t(s, 15, 2), "Data Kosong / salah");
            EXPECT_EQ(t(s, 15, 6), "-2");
            EXPECT_EQ(t(s, 16, 2), "JUMLAH");
            EXPECT_EQ(t(s, 16, 6), "");
        } else {
            EXPECT_EQ(t(s, 15, 2), "JUMLAH");
            EXPECT_EQ(t(s, 15, 6), "2");
        }
    }
}

// The logo from its file replaces the place-holder at A1, 100 points high; the period member
// keeps the place-holder and writes its date as text into its own working copy.
TEST_F(Recap, LogoAndTheMembers) {
    QImage logo(120, 80, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(office->path("logopemkab.set"), "PNG"));
    const common::RecapResult k = common::lap_excel(kreting(), input("1"));
    EXPECT_TRUE(k.path.endsWith("/LapGlobal.xlsx")) << k.path.toStdString();
    office::detail::Package p;
    ASSERT_TRUE(p.read(k.path));
    const QByteArray drawing = p.get("xl/drawings/drawing1.xml");
    EXPECT_EQ(drawing.count("<xdr:pic"), 1);
    EXPECT_TRUE(drawing.contains("<xdr:from><xdr:col>0</xdr:col>")) << drawing.toStdString();
    EXPECT_TRUE(drawing.contains("cy=\"1270000\""));   // 100 points
    EXPECT_TRUE(drawing.contains("cx=\"1905000\""));   // its shape kept

    const common::RecapResult period =
        common::lap_excel({"Laporan.xls", false, QString("01-01-2010")}, input("1"));
    EXPECT_TRUE(period.path.endsWith("/Laporan.xlsx")) << period.path.toStdString();
    office::detail::Package q;
    ASSERT_TRUE(q.read(period.path));
    EXPECT_FALSE(q.get("xl/drawings/drawing1.xml").contains("cy=\"1270000\""));
    office::Workbook b;
    ASSERT_TRUE(b.open(period.path));
    EXPECT_EQ(b.sheet("Penduduk")->value(9, 1), Q("01-01-2010"));
}

// A missing template is said, and no workbook is made: not even the working copy an earlier
// run left.
TEST_F(Recap, MissingTemplateMakesNoWorkbook) {
    ASSERT_EQ(common::lap_excel(kreting(), input("3")).shown, common::Tampil::Opened);
    const int starts = int(office->launcher().starts.size());
    ASSERT_TRUE(QFile::remove(office->path("2000080200.dll")));
    boxes->push(ui::Answer::Ok);
    const common::RecapResult r = common::lap_excel(kreting(), input("3"));
    EXPECT_EQ(r.shown, common::Tampil::NotWritten);
    EXPECT_EQ(r.path, QString());
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].text, "Maaf, pendukung 2000080200.dll tidak kami temukan ");
    EXPECT_EQ(boxes->boxes[0].title, "PERINGATAN....!!!");
    EXPECT_EQ(boxes->boxes[0].icon, ui::Critical);
    EXPECT_EQ(int(office->launcher().starts.size()), starts);
}
