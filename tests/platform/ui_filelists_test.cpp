// Drive, folder and file lists of the choosers.
#include "platform/ui/FileLists.h"
#include "platform/sys/Paths.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void touch(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
}

// A temporary tree standing for the office's drives: DIR/drive_c, DIR/drive_d, RUKAMA_DRIVE_C
// on drive_c for the life of the fixture.
class FileListsUi : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        root = QDir::cleanPath(tmp.path());
        oldDriveC = qgetenv("RUKAMA_DRIVE_C");
        hadDriveC = qEnvironmentVariableIsSet("RUKAMA_DRIVE_C");
        QDir(root).mkpath("drive_c/Data/Foto");
        QDir(root).mkpath("drive_c/arsip");
        QDir(root).mkpath("drive_d");
        qputenv("RUKAMA_DRIVE_C", (root + "/drive_c").toLocal8Bit());
    }
    void TearDown() override {
        if (hadDriveC) qputenv("RUKAMA_DRIVE_C", oldDriveC);
        else qunsetenv("RUKAMA_DRIVE_C");
    }
    QString c() const { return root + "/drive_c"; }
    QTemporaryDir tmp;
    QString root;
    QByteArray oldDriveC;
    bool hadDriveC = false;
};

TEST(FileListsPaths, JoinPutsOneSeparatorAlsoAtARoot) {
    EXPECT_EQ(ui::joinPath("/data/impor", "a.dsa"), "/data/impor/a.dsa");
    EXPECT_EQ(ui::joinPath("/", "a.dsa"), "/a.dsa");
    EXPECT_EQ(ui::joinPath("C:\\", "a.dsa"), "C:\\a.dsa");
    EXPECT_EQ(ui::joinPath("", "a.dsa"), "a.dsa");
}

TEST(FileListsPaths, PatternsMatchRegardlessOfCase) {
    struct Case { const char* name; const char* pattern; bool match; };
    const Case cases[] = {
        {"surat.doc", "*.do*", true},  {"SURAT.DOCX", "*.do*", true}, {"a.Dot", "*.do*", true},
        {"a.xls", "*.do*", false},     {"doc", "*.do*", false},
        {"20240101.DSA", "*.dsa", true}, {"x.dsa.tmp", "*.dsa", false},
        {"calonDPT.mdb", "calon*.mdb", true}, {"dpt.mdb", "calon*.mdb", false},
        {"foto.JPG", "*.jpg;*.bmp", true}, {"ttd.bmp", "*.jpg; *.bmp", true}, {"x.gif", "*.jpg;*.bmp", false},
        {"README", "*.*", true}, {"a.b", "", true}, {"a1.txt", "a?.txt", true}, {"a12.txt", "a?.txt", false},
    };
    for (const Case& k : cases)
        EXPECT_EQ(ui::matchesPattern(k.name, k.pattern), k.match) << k.name << " / " << k.pattern;
}

// The drives are the office's, named as the system names them and mapped as its paths are:
// C: and D:, no folder of this machine.
TEST_F(FileListsUi, DrivesAreTheOfficesDrivesAsTheSystemNamesThem) {
    ui::DriveList drives;
    EXPECT_EQ(drives.drives(), (QStringList{c(), root + "/drive_d"}));
    QStringList names;
    for (int i = 0; i < drives.count(); ++i) names << drives.itemText(i);
    EXPECT_EQ(names, (QStringList{"C:", "D:"}));
    QStringList office;
    for (const QChar d : sys::officeDrives()) office << QString(d) + ':';
    EXPECT_EQ(names, office) << "the one list of the office's drives";
    for (int i = 0; i < drives.count(); ++i)
        EXPECT_EQ(drives.drives()[i], QDir::cleanPath(sys::mapPath(names[i] + "\\")));
    EXPECT_EQ(drives.drive(), c());

    // A folder belongs to the drive whose root is the longest start of it; one of this machine
    // outside the drives to none.
    EXPECT_EQ(drives.driveOf(c() + "/Data/Foto"), c());
    EXPECT_EQ(drives.driveOf(root + "/drive_d"), root + "/drive_d");
    EXPECT_EQ(drives.driveOf(root + "/drive_cx"), "");
    EXPECT_EQ(drives.driveOf("/"), "");
    EXPECT_FALSE(drives.setDrive(root));
    EXPECT_EQ(drives.drive(), c());
}

// Lists that start in the program folder, which lies on no drive: the drive list shows none and
// the walk stays in the program folder; a drive chosen then takes the folder list to its root.
TEST_F(FileListsUi, ListsStartingInTheProgramFolderShowNoDriveUntilOneIsChosen) {
    const QString program = root + "/program";
    QDir(root).mkpath("program/Arsip");
    const QString was = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(program));
    ui::DriveList drives;
    ui::FolderList dirs;
    ui::FileList files;
    ui::linkLists(&drives, &dirs, &files, program);
    EXPECT_EQ(dirs.path(), program);
    EXPECT_EQ(dirs.top(), program);
    EXPECT_EQ(drives.drive(), "");
    EXPECT_EQ(drives.currentIndex(), -1);
    EXPECT_FALSE(dirs.findItems("..", Qt::MatchExactly).size()) << "no walk up out of the program folder";
    QSignalSpy changed(&drives, &ui::DriveList::changed);
    emit drives.activated(0);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(dirs.path(), c());
    EXPECT_EQ(drives.drive(), c());
    ASSERT_TRUE(QDir::setCurrent(was));
}

// A change by code runs the change handler once, as the user's does; the same drive again runs
// nothing.
TEST_F(FileListsUi, ADriveSetByCodeRunsTheChangeHandler) {
    ui::DriveList drives;
    QSignalSpy changed(&drives, &ui::DriveList::changed);
    ASSERT_TRUE(drives.setDrive(root + "/drive_d"));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), root + "/drive_d");
    EXPECT_EQ(drives.drive(), root + "/drive_d");
    EXPECT_TRUE(drives.setDrive(root + "/drive_d"));
    EXPECT_EQ(changed.count(), 1);

    // The user's choice of a drive that cannot be read goes back to the drive shown before.
    QDir(root).mkpath("drive_e");
    drives.refresh();
    EXPECT_EQ(drives.drive(), root + "/drive_d");   // kept across the refresh
    const int e = drives.findData(root + "/drive_e");
    ASSERT_GE(e, 0);
    ASSERT_TRUE(QDir(root + "/drive_e").removeRecursively());
    QSignalSpy unreadable(&drives, &ui::DriveList::unreadable);
    emit drives.activated(e);
    EXPECT_EQ(unreadable.count(), 1);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(drives.drive(), root + "/drive_d");
    EXPECT_EQ(drives.currentIndex(), drives.findData(root + "/drive_d"));
}

TEST_F(FileListsUi, TheFolderListWalksDownAndUpToItsTop) {
    ui::FolderList dirs;
    QSignalSpy changed(&dirs, &ui::FolderList::changed);
    dirs.setTop(c());
    ASSERT_TRUE(dirs.setPath(c()));
    EXPECT_EQ(changed.count(), 1);
    auto names = [&] {
        QStringList out;
        for (int i = 0; i < dirs.count(); ++i) out << dirs.item(i)->text();
        return out;
    };
    EXPECT_EQ(names(), (QStringList{"arsip", "Data"}));   // at its top: no ".."

    emit dirs.itemActivated(dirs.item(1));
    EXPECT_EQ(dirs.path(), c() + "/Data");
    EXPECT_EQ(names(), (QStringList{"..", "Foto"}));
    emit dirs.itemActivated(dirs.item(0));
    EXPECT_EQ(dirs.path(), c());
    EXPECT_EQ(changed.count(), 3);

    // The same folder again changes nothing; a missing one is refused and nothing moves.
    EXPECT_TRUE(dirs.setPath(c() + "/"));
    EXPECT_EQ(changed.count(), 3);
    EXPECT_FALSE(dirs.setPath(c() + "/tidakada"));
    EXPECT_EQ(dirs.path(), c());
    EXPECT_EQ(changed.count(), 3);
}

TEST_F(FileListsUi, TheFileListFollowsFolderAndPatternAndRereadsOnlyOnAChange) {
    const QString dir = c() + "/arsip";
    for (const char* n : {"surat.doc", "Nota.DOCX", "blanko.dot", "rekap.xls", "b.dsa", "A.DSA"})
        touch(dir + "/" + n);
    ui::FileList files;
    files.setPattern("*.do*");
    files.setPath(dir);
    EXPECT_EQ(files.fileNames(), (QStringList{"blanko.dot", "Nota.DOCX", "surat.doc"}));
    EXPECT_EQ(files.fileName(), "");

    ASSERT_TRUE(files.setFileName("NOTA.docx"));
    EXPECT_EQ(files.fileName(), "Nota.DOCX");

    // The same folder and pattern set again (a chooser's timer) do not re-read: a new file shows
    // after refresh(), and the selection stays on its name.
    touch(dir + "/agenda.doc");
    files.setPath(dir);
    files.setPattern("*.do*");
    EXPECT_EQ(files.count(), 3);
    files.refresh();
    EXPECT_EQ(files.fileNames(), (QStringList{"agenda.doc", "blanko.dot", "Nota.DOCX", "surat.doc"}));
    EXPECT_EQ(files.fileName(), "Nota.DOCX");

    // The pattern as a property (how the main menu sets it on a form found by name).
    ASSERT_TRUE(files.setProperty("pattern", QStringLiteral("*.dsa")));
    EXPECT_EQ(files.pattern(), "*.dsa");
    EXPECT_EQ(files.fileNames(), (QStringList{"A.DSA", "b.dsa"}));
    EXPECT_EQ(files.fileName(), "");

    QSignalSpy clicked(&files, &ui::FileList::clicked);
    QTest::mouseClick(files.viewport(), Qt::LeftButton, {}, files.visualItemRect(files.item(1)).center());
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toString(), "b.dsa");
    EXPECT_EQ(files.fileName(), "b.dsa");

    files.setPath(QString());
    EXPECT_EQ(files.count(), 0);
}

// The linked lists: a drive change walks the folder list to its root, which lists the files; a
// folder set by code on another drive takes the drive list along.
TEST_F(FileListsUi, LinkedListsFollowEachOther) {
    touch(c() + "/Data/20240101.dsa");
    touch(root + "/drive_d/x.dsa");
    ui::DriveList drives;
    ui::FolderList dirs;
    ui::FileList files;
    files.setPattern("*.dsa");
    QSignalSpy folderChanged(&dirs, &ui::FolderList::changed);
    ui::linkLists(&drives, &dirs, &files, c() + "/Data");
    EXPECT_EQ(drives.drive(), c());
    EXPECT_EQ(dirs.path(), c() + "/Data");
    EXPECT_EQ(dirs.top(), c());
    EXPECT_EQ(files.fileNames(), QStringList{"20240101.dsa"});

    drives.setDrive(root + "/drive_d");
    EXPECT_EQ(dirs.path(), root + "/drive_d");
    EXPECT_EQ(dirs.top(), root + "/drive_d");
    EXPECT_EQ(files.fileNames(), QStringList{"x.dsa"});

    QSignalSpy driveChanged(&drives, &ui::DriveList::changed);
    ASSERT_TRUE(dirs.setPath(c() + "/Data/Foto"));
    EXPECT_EQ(drives.drive(), c());
    EXPECT_EQ(driveChanged.count(), 0);   // the folder is not walked back to the root
    EXPECT_EQ(dirs.path(), c() + "/Data/Foto");
    EXPECT_EQ(dirs.top(), c());
    EXPECT_EQ(files.count(), 0);
    EXPECT_EQ(folderChanged.count(), 3);
}

}  // namespace
