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
};

TEST_F(RefusedWriteTest, ReasonsInTheOfficesWords) {
    const QString file = inProgram("Laporan.xlsx");
    const struct {
        int error;
        sys::WriteFault fault;
        QString reason;
        bool told;    // a failure of the write, told with its reason
    } cases[] = {
        {ENOSPC, sys::WriteFault::DiskFull, "disk penuh", true},
        {EFBIG, sys::WriteFault::DiskFull, "disk penuh", true},
        {EDQUOT, sys::WriteFault::DiskFull, "disk penuh", true},
        {EACCES, sys::WriteFault::NotWritable, "folder program tidak dapat ditulisi", true},
        {EROFS, sys::WriteFault::NotWritable, "folder program tidak dapat ditulisi", true},
        {EBUSY, sys::WriteFault::Held, "berkas Laporan.xlsx sedang dipakai program lain", true},
        {EIO, sys::WriteFault::Other, "disk gagal menulisnya", true},
        {0, sys::WriteFault::None, "", false},
    };
    for (const auto& c : cases) {
        const sys::WriteFailure f = sys::writeFailure(c.error, file);
        EXPECT_EQ(f.fault, c.fault) << c.error;
        EXPECT_EQ(f.reason(), c.reason) << c.error;
        EXPECT_EQ(bool(f), c.told) << c.error;
    }
    // A folder of a drive, or of the program folder, named as the office names it.
    EXPECT_EQ(sys::writeFailure(EACCES, driveC + "/PBB2026/SPPT.mdb").reason(), "folder C:\\PBB2026 tidak dapat ditulisi");
    EXPECT_EQ(sys::writeFailure(EACCES, inProgram("Backup/x.mdb")).reason(), "folder Backup tidak dapat ditulisi");
    // A file being written that was taken away before its naming.
    EXPECT_EQ((sys::WriteFailure{sys::WriteFault::Removed, inProgram("Surat-1.docx")}.reason()),
              "berkas Surat-1.docx dihapus atau dipindahkan sebelum selesai ditulis");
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
                                      : QStringLiteral("folder program tidak dapat ditulisi");
        EXPECT_EQ(dialogs->last().text,
                  "Lembar kerja tidak dapat ditulis ke Laporan.xlsx: " + reason + ".");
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
        EXPECT_TRUE(dialogs->last().text.startsWith("Lembar kerja tidak dapat ditulis ke Laporan.xls: "))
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
