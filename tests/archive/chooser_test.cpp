// The chooser's lists: patterns regardless of case, a file list that reads its folder only when
// folder or pattern changed, the folder walk and its change signal, the drives.

#include <QSignalSpy>

#include "archive/Chooser.h"
#include "archive_fixture.h"
#include "platform/sys/Paths.h"

namespace archivetest {
namespace {

class Chooser : public ArchiveTest {};

TEST_F(Chooser, PatternsMatchRegardlessOfCase) {
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    };
    const Case cases[] = {
        {"a.doc", "*.do*", true},    {"B.DOCX", "*.do*", true},  {"c.Dot", "*.do*", true},
        {"d.txt", "*.do*", false},   {"e.xls", "*.xl*", true},   {"f.XLSX", "*.xl*", true},
        {"g.exe", "*.exe", true},    {"h.exe.txt", "*.exe", false}, {"noext", "*.*", true},
        {"i.bat", "*.exe;*.bat", true}, {"j.rtf", "", true},     {"docx", "*.do*", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(archive::matchesPattern(QString::fromUtf8(c.name), QString::fromUtf8(c.pattern)), c.match)
            << c.name << " " << c.pattern;
    EXPECT_EQ(archive::joinPath("/", "a.doc"), "/a.doc");
    EXPECT_EQ(archive::joinPath("/x/y", "a.doc"), "/x/y/a.doc");
}

TEST_F(Chooser, AnUnchangedFolderAndPatternAreNotReadAgain) {
    file("a.doc");
    archive::FileList list;
    list.setPattern(QStringLiteral("*.do*"));
    list.setPath(files);
    ASSERT_TRUE(list.setFileName(QStringLiteral("A.DOC")));
    EXPECT_EQ(list.fileName(), "a.doc");
    file("b.doc");
    list.setPath(files);
    list.setPattern(QStringLiteral("*.do*"));
    EXPECT_EQ(list.fileNames(), QStringList{"a.doc"});
    list.refresh();
    EXPECT_EQ(list.fileNames(), (QStringList{"a.doc", "b.doc"}));
    EXPECT_EQ(list.fileName(), "a.doc");   // the selection stays on its name
    list.setPattern(QStringLiteral("*.txt"));
    EXPECT_TRUE(list.fileNames().isEmpty());
    EXPECT_TRUE(list.fileName().isEmpty());
}

TEST_F(Chooser, FolderWalkRunsItsChangeOnceAndStopsAtTheTop) {
    QDir().mkpath(files + "/Sub");
    archive::FolderList dirs;
    QSignalSpy spy(&dirs, &archive::FolderList::changed);
    dirs.setTop(files);
    EXPECT_TRUE(dirs.setPath(files));
    EXPECT_TRUE(dirs.setPath(files));   // unchanged: no second change
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(dirs.item(0)->text(), "Sub");   // no ".." at the top
    EXPECT_TRUE(dirs.setPath(files + "/Sub"));
    EXPECT_EQ(dirs.item(0)->text(), "..");
    EXPECT_FALSE(dirs.setPath(files + "/none"));
    EXPECT_EQ(dirs.path(), files + "/Sub");
    EXPECT_EQ(spy.count(), 2);
}

// The drives are the office's, as the system names them: C: first, no folder of this machine.
TEST_F(Chooser, DrivesAreTheOfficesDrives) {
    archive::DriveList drives;
    const QStringList roots = drives.drives();
    ASSERT_FALSE(roots.isEmpty());
    EXPECT_EQ(roots.front(), QDir::cleanPath(office->driveC()));
    EXPECT_EQ(drives.itemText(0), "C:");
    EXPECT_EQ(roots.size(), sys::officeDrives().size());
    EXPECT_FALSE(roots.contains("/"));
    QSignalSpy spy(&drives, &archive::DriveList::changed);
    EXPECT_EQ(drives.drive(), roots.front()) << "the list starts on the office's drive";
    EXPECT_TRUE(drives.setDrive(office->driveC() + "/intel"));
    EXPECT_EQ(drives.drive(), roots.front());
    EXPECT_EQ(spy.count(), 0) << "the drive chosen already: no change";
    EXPECT_FALSE(drives.setDrive(files)) << "a folder beside the office's drives lies on none";
    EXPECT_EQ(drives.drive(), roots.front());
    EXPECT_EQ(spy.count(), 0);
}

}  // namespace
}  // namespace archivetest
