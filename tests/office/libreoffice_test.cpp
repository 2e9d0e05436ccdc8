// When LibreOffice is on the machine (not needed in CI): a merged letter and a filled workbook
// convert to PDF, so they open in an ordinary office suite; and an old .xls that it writes is
// read back.

#include "office_fixture.h"

#include "common/ExcelTemplate.h"
#include "platform/office/Letter.h"
#include "platform/office/MergeRecord.h"
#include "platform/office/SpreadsheetReader.h"
#include "platform/office/Templates.h"
#include "platform/office/Workbook.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>

namespace {

// Hands files made by the program's own classes to a real office suite and checks what comes back.
// SetUp looks for soffice on the search path and skips the test without it. Each test builds its
// input in the fixture's temporary folder, then convert runs soffice as a separate process and
// returns the path of the result, or an empty string on failure. The tests stop on an empty path
// before they read the result.
class LibreOfficeTest : public OfficeFolderTest {
protected:
    void SetUp() override {
        OfficeFolderTest::SetUp();
        soffice = QStandardPaths::findExecutable("soffice");
        // A skip here keeps the test body from running, but TearDown still runs and restores the
        // current folder, so the base SetUp has to come first.
        if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";
    }
    // Converts a file into `kind` in the program folder with a profile of its own.
    QString convert(const QString& file, const QString& kind) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Home and profile both lie in the temporary folder, so a LibreOffice already running
        // under the user's own profile does not take over the conversion.
        env.insert("HOME", tmp.filePath("home"));
        p.setProcessEnvironment(env);
        p.start(soffice, {"-env:UserInstallation=file://" + tmp.filePath("lo-profile"), "--headless",
                          "--convert-to", kind, "--outdir", tmp.filePath("out"), file});
        // Waits three minutes at most. The exit code is not looked at: the output file alone
        // decides.
        if (!p.waitForFinished(180000)) p.kill();
        // Only the part of kind before the colon is the suffix: lama.xlsx with "xls:MS Excel 97"
        // gives out/lama.xls.
        QString out = tmp.filePath("out/" + QFileInfo(file).completeBaseName() + "." + kind.section(':', 0, 0));
        return QFile::exists(out) ? out : QString();
    }
    QString soffice;
};

TEST_F(LibreOfficeTest, LetterAndWorkbookConvertToPdf) {
    const QString templates = office::templatesDir();
    office::Letter letter;
    ASSERT_TRUE(letter.addFromTemplate(templates + "/2007022131.des"));
    office::MergeRecord r;
    r.add("F0", "BANYUMAS");
    r.add("F8", "RARA AYU");
    letter.merge(r);
    QString docx = letter.saveNew();
    ASSERT_FALSE(docx.isEmpty());

    ASSERT_TRUE(QFile::copy(templates + "/2000080200.dll", inProgram("2000080200.dll")));
    common::LapExcel lap = common::lap_template("2000080200.dll", "Laporan", common::OpenMode::NewFromCopy, "Penduduk");
    lap.write(7, 1, "REKAPITULASI LAPORAN  ");
    lap.write(11, 1, "Jenis Kelamin");
    lap.write(11, 2, "L");
    lap.write(11, 3, "12");
    lap.allBorders(11, 1, 12, 6);
    QImage logo(100, 100, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    logo.save(tmp.filePath("logo.png"));
    lap.sheet()->deletePicture(0);
    lap.sheet()->setPictureHeight(lap.sheet()->pastePicture(1, 1, tmp.filePath("logo.png")), 100);
    common::lap_tampil(lap);
    // The launcher only records the workbook's path, and the loop below converts the file at that
    // path.
    ASSERT_EQ(opened().size(), 1u);

    for (const QString& file : {docx, opened()[0]}) {
        QString pdf = convert(file, "pdf");
        ASSERT_FALSE(pdf.isEmpty()) << file.toStdString();
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray head = f.read(5);
        EXPECT_EQ(head, "%PDF-");
        EXPECT_GT(f.size(), 1000);
    }
}

TEST_F(LibreOfficeTest, LetterTemplateSavedByTheWordProcessorStillMerges) {
    // Opened and saved again in the word processor, the merge fields become their shown text.
    ASSERT_TRUE(QFile::copy(office::templatesDir() + "/2007022131.des", tmp.filePath("surat.docx")));
    QString odt = convert(tmp.filePath("surat.docx"), "odt");
    ASSERT_FALSE(odt.isEmpty());
    QString saved = convert(odt, "docx:MS Word 2007 XML");
    ASSERT_FALSE(saved.isEmpty());
    office::Letter letter;
    ASSERT_TRUE(letter.addFromTemplate(saved));
    office::MergeRecord r;
    r.add("F0", "BANYUMAS");
    r.add("F8", "RARA AYU");
    EXPECT_GT(letter.merge(r), 50);
    const QString text = letter.text();
    EXPECT_TRUE(text.contains("PEMERINTAH KABUPATEN BANYUMAS")) << text;
    EXPECT_TRUE(text.contains("RARA AYU")) << text;
    // 0xAB is the opening guillemet that stands before a merge field's shown name. None may be
    // left, not even from a field the record has no value for.
    EXPECT_FALSE(text.contains(QChar(0xAB))) << text;
}

TEST_F(LibreOfficeTest, OldXlsIsRead) {
    office::Workbook book;
    office::Sheet* s = book.addSheet("Lama");
    // Sixteen digits are one more than Excel keeps in a number, so this has to stay text all the
    // way.
    s->setText(1, 1, "3302155708260001");
    s->setNumber(1, 2, 42);
    s->setDate(2, 1, QDate(2026, 8, 17));
    ASSERT_TRUE(book.saveAs(inProgram("lama.xlsx")));
    QString xls = convert(inProgram("lama.xlsx"), "xls:MS Excel 97");
    ASSERT_FALSE(xls.isEmpty());
    office::SpreadsheetReader r;
    ASSERT_TRUE(r.open(xls)) << r.errorString().toStdString();
    EXPECT_EQ(r.kind(), office::SpreadsheetReader::Kind::Xls);
    EXPECT_EQ(r.sheetNames(), QStringList{"Lama"});
    auto rows = r.readAll("Lama");
    // Cells are set counting from 1 but read back from 0: the date at (2, 1) is rows[1][0].
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], QVariant("3302155708260001"));
    EXPECT_EQ(rows[0][1].toDouble(), 42.0);
    EXPECT_EQ(rows[1][0], QVariant(QDate(2026, 8, 17)));
}

}  // namespace
