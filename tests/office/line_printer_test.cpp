// The line printer: items at character columns, pushed items, clipping, page breaks, the
// orientation kept for the run, and the one print job per printout.

#include "office_fixture.h"

#include "platform/office/LinePrinter.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>

namespace {

using office::LinePrinter;
using office::Orientation;

// Prints short texts through LinePrinter and checks where each one landed. A test places items
// with at, text or wholeText, closes lines with endLine, and calls endDoc, which writes the PDF
// and starts the print job through the fixture's recording launcher. The checks then read pages(),
// whose items keep position, line, size, the full text and the part shown. Orientation and font
// outlive a single printer, so this state is reset around each test.
class LinePrinterTest : public OfficeFolderTest {
protected:
    void SetUp() override {
        OfficeFolderTest::SetUp();
        // Without this, a landscape page or bold font set by one test would still hold for the
        // next test in the same process.
        LinePrinter::resetRun();
    }
    void TearDown() override {
        LinePrinter::resetRun();
        OfficeFolderTest::TearDown();
    }
    std::vector<sys::RecordingLauncher::Start> prints() const {
        std::vector<sys::RecordingLauncher::Start> out;
        for (const auto& s : launcher->starts)
            if (s.kind == sys::RecordingLauncher::Start::Print) out.push_back(s);
        return out;
    }
    // Pages of a written PDF, counted from its page objects.
    static int pdfPages(const QString& path) {
        QFile f(path);
        // -1 marks a file that is missing or not a PDF, which keeps it apart from a PDF in which
        // no page was found.
        if (!f.open(QIODevice::ReadOnly)) return -1;
        const QByteArray pdf = f.readAll();
        if (!pdf.startsWith("%PDF")) return -1;
        // The word boundary keeps the page tree node out: "/Type /Page" counts, "/Type /Pages"
        // does not. Latin-1 turns each byte into one character, so binary streams do no harm to
        // the search.
        return int(QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b"))));
    }
};

TEST_F(LinePrinterTest, ColumnsCountAverageWidthsAndFollowingItemsFollow) {
    LinePrinter p;
    p.setFont("Arial");
    p.setSize(10);
    p.at(1, "A");
    // Columns count from 1, so column 1 lies at x = 0, column 11 ten average widths in and column
    // 21 twenty.
    p.at(11, "B");
    p.text("C");
    p.at(21, "D");
    p.endLine();
    ASSERT_TRUE(p.endDoc(inProgram("cetak.pdf")));
    ASSERT_EQ(p.pages().size(), 1u);
    const auto& items = p.pages()[0].items;
    ASSERT_EQ(items.size(), 4u);
    EXPECT_DOUBLE_EQ(items[0].x, 0.0);
    EXPECT_GT(items[1].x, 0.0);
    EXPECT_NEAR(items[3].x, 2 * items[1].x, 1e-6);       // column 21 is twice column 11's offset
    EXPECT_GT(items[2].x, items[1].x);                    // "C" follows "B"
    EXPECT_LT(items[2].x, items[3].x);
    for (const auto& i : items) EXPECT_EQ(i.line, 1);
    EXPECT_EQ(p.pages()[0].lineTexts(1), (QStringList{"A", "B", "C", "D"}));
}

TEST_F(LinePrinterTest, PassedColumnMovesTheItemToTheNextLineAndEmptyLinesCount) {
    LinePrinter p;
    p.setSize(12);
    p.at(1, "Uraian yang panjang sekali melewati kolom");
    p.at(5, "Rp 100");
    p.endLine();
    p.endLine();   // an empty line
    p.at(5, "akhir");
    p.endLine();
    ASSERT_TRUE(p.endDoc(inProgram("cetak.pdf")));
    const auto& page = p.pages()[0];
    ASSERT_EQ(page.items.size(), 3u);
    EXPECT_EQ(page.items[1].line, 2);
    EXPECT_EQ(page.items[2].line, 4);
    EXPECT_NEAR(page.items[1].x, page.items[2].x, 1e-6);  // both at column 5
    EXPECT_GT(page.items[1].y, page.items[0].y);
    EXPECT_NEAR(page.items[2].y - page.items[1].y, 2 * (page.items[1].y - page.items[0].y), 1e-6);
    EXPECT_EQ(page.lines, 4);
}

TEST_F(LinePrinterTest, TextPastTheRightEdgeIsCutOff) {
    LinePrinter p;
    p.setSize(12);
    const QString longText = QString(400, QChar('x'));
    p.at(1, longText);
    p.at(200, "tidak muat");   // starts past the edge: nothing of it shows
    p.endLine();
    ASSERT_TRUE(p.endDoc(inProgram("cetak.pdf")));
    const auto& items = p.pages()[0].items;
    // An item that shows nothing is still recorded: text keeps what was asked for, shown only what
    // fits on the page.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].text, longText);
    EXPECT_GT(items[0].shown.size(), 20);
    EXPECT_LT(items[0].shown.size(), longText.size());
    EXPECT_TRUE(longText.startsWith(items[0].shown));
    EXPECT_EQ(items[1].shown, QString());
}


// A text that must stand whole is printed smaller where the page is too narrow for it, never
// below 6 points; one that fits keeps its size, and the next items keep theirs.
TEST_F(LinePrinterTest, TextThatMustStandWholeIsPrintedSmallerNotCut) {
    const QString region = "Kecamatan CIKEMBAR TENGAH SEJAHTERA BERSATUAN Kabupaten OGAN KOMERING ULU SELATAN RAYA BARU";
    const struct {
        const char* what;
        QString text;
        bool whole;     // shown whole
        bool smaller;   // printed below the 12 points set
    } cases[] = {
        {"fits", "Buku Besar", true, false},
        {"too wide at 12 points", region, true, true},
        {"too wide even at 6 points", QString(400, QChar('x')), false, true},
    };
    LinePrinter p;
    p.setFont("Times New Roman");
    p.setSize(12);
    for (const auto& c : cases) {
        p.wholeText(c.text);
        p.endLine();
    }
    p.text("sesudahnya");
    p.endLine();
    ASSERT_TRUE(p.endDoc(inProgram("cetak.pdf")));
    const auto& page = p.pages()[0];
    ASSERT_EQ(page.items.size(), 4u);
    for (size_t i = 0; i < 3; ++i) {
        const auto& c = cases[i];
        const auto& it = page.items[i];
        SCOPED_TRACE(c.what);
        EXPECT_EQ(it.text, c.text);
        EXPECT_EQ(it.shown == it.text, c.whole);
        // The 400 letters are both smaller and cut: the size stops at 6 points, and what is still
        // too wide is clipped.
        EXPECT_EQ(it.size < 12, c.smaller) << it.size;
        EXPECT_GE(it.size, 6);
        if (c.whole) {
            QFont f(it.family);
            f.setPointSizeF(it.size);
            QImage device(1, 1, QImage::Format_ARGB32);   // 10 dots a point
            // 28346 dots a metre times 0.0254 is 720 dots an inch. With 72 points to the inch that
            // makes 10 dots a point, hence the division by 10 below. The half point added to the
            // page width allows for rounding.
            device.setDotsPerMeterX(28346);
            device.setDotsPerMeterY(28346);
            EXPECT_LE(it.x + QFontMetricsF(f, &device).horizontalAdvance(it.text) / 10.0, page.width + 0.5);
        }
    }
    EXPECT_GT(page.items[1].size, 6);   // no smaller than it must be
    EXPECT_DOUBLE_EQ(page.items[3].size, 12);
    EXPECT_GT(page.items[2].y, page.items[1].y);
}
TEST_F(LinePrinterTest, RepeatedTextsAreCutAsEachAloneWouldBe) {
    // A rule repeated in two sizes and at two columns, as the ledger printouts repeat theirs:
    // each is cut where a printout of that one item cuts it.
    const QString rule(300, QChar('-'));
    auto alone = [&](double size, int column) {
        LinePrinter q;
        q.setSize(size);
        q.at(column, rule);
        q.endLine();
        // ASSERT_TRUE cannot be used here, since it returns without a value and this lambda
        // returns a length.
        EXPECT_TRUE(q.endDoc(inProgram("sendiri.pdf")));
        return q.pages().at(0).items.at(0).shown.size();
    };
    const qsizetype small1 = alone(10, 1), small15 = alone(10, 15), large1 = alone(14, 1);
    // Column 15 leaves less room and 14 points needs more, so both cuts are shorter than the
    // first. Were the lengths equal, a cut wrongly reused from another size or column would go
    // unnoticed.
    EXPECT_GT(small1, small15);
    EXPECT_GT(small1, large1);
    LinePrinter p;
    // Every round prints the same rule in all three ways, so each repeat comes after a different
    // size or column. Round i fills items 3i to 3i + 2; the last round, i = 2, fills items 6, 7
    // and 8.
    for (int i = 0; i < 3; ++i) {
        p.setSize(10);
        p.at(1, rule);
        p.endLine();
        p.at(15, rule);
        p.endLine();
        p.setSize(14);
        p.at(1, rule);
        p.endLine();
    }
    ASSERT_TRUE(p.endDoc(inProgram("cetak.pdf")));
    const auto& items = p.pages()[0].items;
    ASSERT_EQ(items.size(), 9u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(items[3 * i].shown.size(), small1) << i;
        EXPECT_EQ(items[3 * i + 1].shown.size(), small15) << i;
        EXPECT_EQ(items[3 * i + 2].shown.size(), large1) << i;
        EXPECT_EQ(items[3 * i + 2].size, 14.0) << i;
    }
}

TEST_F(LinePrinterTest, LineThatNoLongerFitsStartsTheNextPage) {
    LinePrinter p;
    p.setSize(12);
    for (int i = 1; i <= 150; ++i) {
        p.at(1, QString::number(i));
        p.endLine();
    }
    // Neither the fixture nor this test makes the DataLaporan folder, so endDoc has to succeed
    // without finding it there.
    const QString pdf = inProgram("DataLaporan/cetak.pdf");
    ASSERT_TRUE(p.endDoc(pdf));
    const auto& pages = p.pages();
    ASSERT_GE(pages.size(), 2u);
    int total = 0;
    for (const auto& page : pages) {
        total += page.lines;
        EXPECT_EQ(page.lineTexts(1).size(), 1);
        for (const auto& i : page.items) EXPECT_LE(i.y, page.height);
    }
    // Each number is one line, so a total of 150 means that no line was lost or counted twice at a
    // page break.
    EXPECT_EQ(total, 150);
    // The first line of the second page is the one after the last of the first.
    EXPECT_EQ(pages[1].lineTexts(1), QStringList{QString::number(pages[0].lines + 1)});
    EXPECT_DOUBLE_EQ(pages[1].items[0].y, 0.0);
    // The file must hold as many pages as the printer reports in memory.
    EXPECT_EQ(pdfPages(pdf), int(pages.size()));
}

TEST_F(LinePrinterTest, NewPageEndsTheLineAndStartsAtTheTop) {
    LinePrinter p;
    p.setSize(12);
    p.at(1, QStringLiteral("satu"));
    p.endLine();
    p.at(1, QStringLiteral("dua"));
    p.newPage();   // ends the open line first
    // No line is open now, so the page left behind has 0 lines but still counts, and "tiga" lands
    // on the third.
    p.newPage();   // an empty page between
    p.at(5, QStringLiteral("tiga"));
    p.endLine();
    ASSERT_TRUE(p.endDoc(inProgram("DataLaporan/halaman.pdf")));
    const auto& pages = p.pages();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].lines, 2);
    EXPECT_EQ(pages[0].lineTexts(2), QStringList{QStringLiteral("dua")});
    EXPECT_EQ(pages[1].lines, 0);
    EXPECT_EQ(pages[2].lineTexts(1), QStringList{QStringLiteral("tiga")});
    EXPECT_DOUBLE_EQ(pages[2].items[0].y, 0.0);
    // Three pages still make one job, because the job is started for the document and not for each
    // page.
    EXPECT_EQ(prints().size(), 1u);
}

TEST_F(LinePrinterTest, OneJobPerPrintoutAndOrientationKeptForTheRun) {
    {
        // This printer is gone before the next one is made, so the settings that carry over cannot
        // live in the object itself.
        LinePrinter p;
        p.setOrientation(Orientation::Landscape);
        p.setFont("Times New Roman");
        p.setBold(true);
        p.at(1, "Buku Harian");
        p.endLine();
        ASSERT_TRUE(p.endDoc(inProgram("harian.pdf")));
        EXPECT_EQ(p.pages()[0].orientation, Orientation::Landscape);
        EXPECT_GT(p.pages()[0].width, p.pages()[0].height);
    }
    LinePrinter later;   // set nothing: the printer keeps the landscape page and the font
    later.at(1, "Buku Besar");
    later.endLine();
    ASSERT_TRUE(later.endDoc(inProgram("besar.pdf")));
    EXPECT_EQ(later.pages()[0].orientation, Orientation::Landscape);
    EXPECT_EQ(later.pages()[0].items[0].family, "Times New Roman");
    EXPECT_TRUE(later.pages()[0].items[0].bold);
    const auto jobs = prints();
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_TRUE(jobs[0].target.endsWith("harian.pdf"));
    EXPECT_TRUE(jobs[1].target.endsWith("besar.pdf"));
    EXPECT_EQ(pdfPages(inProgram("harian.pdf")), 1);
}

TEST_F(LinePrinterTest, RefusedJobIsReportedAndThePdfKept) {
    launcher->succeed = false;
    LinePrinter p;
    p.at(1, "Buku Pembantu");
    p.endLine();
    // False reports the refused job, not a failed file: the PDF is still there with its one page,
    // and error() has a text for the user.
    EXPECT_FALSE(p.endDoc(inProgram("pembantu.pdf")));
    EXPECT_FALSE(p.error().isEmpty());
    EXPECT_EQ(prints().size(), 1u);
    EXPECT_EQ(pdfPages(inProgram("pembantu.pdf")), 1);
}

}  // namespace
