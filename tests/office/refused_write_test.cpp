// A report's workbook that the disk refuses (full, or a folder that takes no writing) is told
// once, with its reason, by the shared workbook steps.

#include "office_fixture.h"

#include "common/ExcelTemplate.h"
#include "platform/office/Templates.h"
#include "platform/sys/Paths.h"
#include "platform/sys/WholeFile.h"
#include "support/DiskRefusal.h"

#include <QFile>

#include <cerrno>

namespace {

class RefusedWriteTest : public OfficeFolderTest {
protected:
    void SetUp() override {
        OfficeFolderTest::SetUp();
        const QString templ = office::templatesDir() + "/2000080200.dll";
        ASSERT_TRUE(QFile::exists(templ)) << "the build made no templates";
        ASSERT_TRUE(QFile::copy(templ, inProgram("2000080200.dll")));
    }
    static QString native(const QString& path) { return QDir::toNativeSeparators(path); }
};

TEST_F(RefusedWriteTest, ReasonsInTheOfficesWords) {
    const QString file = inProgram("Laporan.xlsx");
    const struct {
        int error;
        sys::WriteFault fault;
        QString reason;
    } cases[] = {
        {ENOSPC, sys::WriteFault::DiskFull, "disk penuh"},
        {EFBIG, sys::WriteFault::DiskFull, "disk penuh"},
        {EDQUOT, sys::WriteFault::DiskFull, "disk penuh"},
        {EACCES, sys::WriteFault::NotWritable, "folder " + native(programDir) + " tidak dapat ditulisi"},
        {EROFS, sys::WriteFault::NotWritable, "folder " + native(programDir) + " tidak dapat ditulisi"},
        {EBUSY, sys::WriteFault::Held, "berkas Laporan.xlsx sedang dipakai program lain"},
        {EIO, sys::WriteFault::Other, ""},
        {0, sys::WriteFault::None, ""},
    };
    for (const auto& c : cases) {
        const sys::WriteFailure f = sys::writeFailure(c.error, file);
        EXPECT_EQ(f.fault, c.fault) << c.error;
        EXPECT_EQ(f.reason(), c.reason) << c.error;
        EXPECT_EQ(bool(f), !c.reason.isEmpty()) << c.error;
    }
}

// The workbook itself refused: the report was filled, the file cannot be written.
TEST_F(RefusedWriteTest, AWorkbookTheDiskRefusesIsToldOnceWithItsReason) {
    const struct {
        const char* what;
        bool full;   // else a folder that takes no writing
    } cases[] = {{"disk full", true}, {"read-only folder", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(inProgram("Laporan.xlsx"));
        common::LapExcel lap =
            common::lap_template("2000080200.dll", "Laporan", common::OpenMode::NewFromCopy, "Penduduk");
        ASSERT_TRUE(lap.templateCopied());
        lap.write(11, 1, QStringLiteral("isi laporan"));
        dialogs->clear();
        common::Tampil shown;
        {
            const DiskRefusal refusal(c.full, 4096, programDir);
            ASSERT_TRUE(refusal.refuses());
            shown = common::lap_tampil(lap);
        }
        EXPECT_EQ(shown, common::Tampil::NotWritten);
        EXPECT_TRUE(lap.failureTold());
        EXPECT_TRUE(opened().empty());
        ASSERT_EQ(dialogs->boxes.size(), 1u) << dialogs->describe();
        const QString reason = c.full ? QStringLiteral("disk penuh")
                                      : "folder " + native(programDir) + " tidak dapat ditulisi";
        EXPECT_EQ(dialogs->last().text,
                  "Lembar kerja tidak dapat ditulis ke " + native(inProgram("Laporan.xlsx")) + ": " + reason + ".");
        EXPECT_EQ(dialogs->last().title, "Lembar kerja");
        EXPECT_EQ(dialogs->last().icon, ui::Critical);
        EXPECT_FALSE(QFile::exists(inProgram("Laporan.xlsx")));
    }
}

// The template's copy refused: told there, and the workbook written after it tells nothing more.
TEST_F(RefusedWriteTest, ATemplateCopyTheDiskRefusesIsToldOnceForTheWholeReport) {
    const struct {
        const char* what;
        bool full;
    } cases[] = {{"disk full", true}, {"read-only folder", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs->clear();
        common::Tampil shown;
        bool copied = true, told = false;
        {
            const DiskRefusal refusal(c.full, 4096, programDir);
            ASSERT_TRUE(refusal.refuses());
            common::LapExcel lap =
                common::lap_template("2000080200.dll", "Laporan.xls", common::OpenMode::CopyItself, "Penduduk");
            copied = lap.templateCopied();
            shown = common::lap_tampil(lap);
            told = lap.failureTold();
        }
        EXPECT_FALSE(copied);
        EXPECT_EQ(shown, common::Tampil::NotWritten);
        EXPECT_TRUE(told);
        ASSERT_EQ(dialogs->boxes.size(), 1u) << dialogs->describe();
        EXPECT_TRUE(dialogs->last().text.startsWith("Lembar kerja tidak dapat ditulis ke " + native(inProgram("Laporan.xls")) + ": "))
            << dialogs->last().text;
        EXPECT_TRUE(dialogs->last().text.endsWith(c.full ? QStringLiteral(": disk penuh.")
                                                         : " tidak dapat ditulisi."))
            << dialogs->last().text;
        const QStringList left = programFiles();
        for (const QString& f : left) EXPECT_FALSE(sys::isLeftCopy(f)) << f << " left behind";
    }
    // A template that is not there is no write refused: nothing told, as before.
    dialogs->clear();
    common::LapExcel none = common::lap_template("hilang.dll", "Baru", common::OpenMode::NewFromCopy, "Penduduk");
    EXPECT_EQ(common::lap_tampil(none), common::Tampil::NotWritten);
    EXPECT_FALSE(none.failureTold());
    EXPECT_TRUE(dialogs->boxes.empty()) << dialogs->describe();
}

}  // namespace
