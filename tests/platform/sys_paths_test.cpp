// Program folder and drive C: mapping, case-insensitive look-up, file operations, safe names.
#include "platform/sys/Paths.h"
#include "office_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using systest::OfficeFolder;
using systest::readFile;
using systest::writeFile;

// The tables further down build their expected paths from prog and drive, so these two have to be
// what the calls give before a mapping can be judged.
TEST_F(OfficeFolder, ProgramFolderIsCurrentFolderAndDriveCLiesBesideIt) {
    EXPECT_EQ(sys::programDir(), prog);
    EXPECT_EQ(sys::driveC(), drive);
}

// The variable is set after the fixture's own set-up, so driveC() and mapPath() must both go by
// its present value. A folder settled on earlier would send system paths to the wrong place.
TEST_F(OfficeFolder, DriveCFollowsEnvironment) {
    const QString other = root + "/elsewhere";
    QDir().mkpath(other + "/intel");
    qputenv("RUKAMA_DRIVE_C", other.toLocal8Bit());
    EXPECT_EQ(sys::driveC(), other);
    // Only the folder intel exists, so INTEL takes the spelling on the disk, while the missing
    // lair.mdb keeps the one asked for.
    EXPECT_EQ(sys::mapPath("C:\\INTEL\\lair.mdb"), other + "/intel/lair.mdb");
}

// A path is resolved part by part from the drive's folder: a part that exists takes the disk's
// spelling, and from the first missing part on the text stays as typed. With intel there and Baru
// not, C:\Intel\Baru\Sub\x.mdb becomes intel/Baru/Sub/x.mdb.
TEST_F(OfficeFolder, FixedWindowsPathsMapUnderDriveC) {
    QDir().mkpath(drive + "/intel");
    QDir().mkpath(drive + "/windows/temp");
    writeFile(drive + "/intel/lair.mdb");
    // The same name lies in windows and in the root of the drive, spelled differently, so a
    // look-up that lost the folder on the way would show in the result.
    writeFile(drive + "/windows/Keterangan.mdb");
    writeFile(drive + "/keterangan.mdb");

    // A drive letter without a slash after it counts from the drive's root, and a trailing
    // backslash leaves no trailing slash in the result.
    const struct { const char* system; QString expected; } cases[] = {
        {"C:\\intel\\lair.mdb", drive + "/intel/lair.mdb"},
        {"c:\\INTEL\\Lair.MDB", drive + "/intel/lair.mdb"},
        {"C:\\Intel\\pindah.mdb", drive + "/intel/pindah.mdb"},           // missing file
        {"c:\\windows\\keterangan.mdb", drive + "/windows/Keterangan.mdb"},
        {"C:\\WINDOWS\\KETERANGAN.MDB", drive + "/windows/Keterangan.mdb"},
        {"c:\\keterangan.mdb", drive + "/keterangan.mdb"},
        {"C:\\WINDOWS\\TEMP\\desa210207.tmp", drive + "/windows/temp/desa210207.tmp"},
        {"C:\\Windows\\Explorer.exe", drive + "/windows/Explorer.exe"},
        {"C:\\Intel\\Baru\\Sub\\x.mdb", drive + "/intel/Baru/Sub/x.mdb"},   // missing folders
        {"c:\\program files\\Winamp\\winamp.exe", drive + "/program files/Winamp/winamp.exe"},
        {"c:/intel/lair.mdb", drive + "/intel/lair.mdb"},
        {"C:intel\\lair.mdb", drive + "/intel/lair.mdb"},
        {"c:\\", drive},
        {"C:\\windows\\.\\temp\\..\\KETERANGAN.mdb", drive + "/windows/Keterangan.mdb"},
        {"C:\\..\\..\\etc\\passwd", drive + "/etc/passwd"},                  // never above C:
        {"C:\\intel\\", drive + "/intel"},
        {"A:\\backup\\x.mdb", root + "/drive_a/backup/x.mdb"},
    };
    for (const auto& c : cases) EXPECT_EQ(sys::mapPath(c.system), c.expected) << c.system;
}

// A name without a drive letter starts at the program folder, whichever slash it uses, and its
// case is settled as under drive C:.
TEST_F(OfficeFolder, BareAndRelativeNamesMapUnderProgramFolder) {
    writeFile(prog + "/pembukuan.mdb");
    writeFile(prog + "/Backup/Penduduk.mdb");
    QDir().mkpath(drive + "/intel");
    writeFile(drive + "/intel/lair.mdb");

    // Here ".." may climb out of the program folder: ..\drive_c\Intel\LAIR.mdb goes up to the
    // root, down into drive_c, and then finds intel and lair.mdb. An empty name gives an empty
    // path and not the program folder, so a caller can tell that nothing was named.
    const struct { const char* system; QString expected; } cases[] = {
        {"Pembukuan.mdb", prog + "/pembukuan.mdb"},
        {"PEMBUKUAN.MDB", prog + "/pembukuan.mdb"},
        {"pembukuan.mdb", prog + "/pembukuan.mdb"},
        {"backup\\penduduk.MDB", prog + "/Backup/Penduduk.mdb"},
        {"BACKUP/x.mdb", prog + "/Backup/x.mdb"},
        {"DataLaporan\\x.xls", prog + "/DataLaporan/x.xls"},
        {".\\Pembukuan.mdb", prog + "/pembukuan.mdb"},
        {"..\\drive_c\\Intel\\LAIR.mdb", drive + "/intel/lair.mdb"},
        {"", QString()},
    };
    for (const auto& c : cases) EXPECT_EQ(sys::mapPath(c.system), c.expected) << c.system;
}

TEST_F(OfficeFolder, AbsolutePathsInsideTheOfficeResolveCaseOthersStay) {
    writeFile(prog + "/Rukama.pdf");
    EXPECT_EQ(sys::mapPath(prog + "\\RUKAMA.PDF"), prog + "/Rukama.pdf");
    EXPECT_EQ(sys::mapPath(prog + "/rukama.pdf"), prog + "/Rukama.pdf");
    // The file exists as File.txt, yet asking for file.txt gives back file.txt: outside the office
    // the spelling is not looked up, even where another case would match.
    writeFile(root + "/outside/File.txt");
    EXPECT_EQ(sys::mapPath(root + "/outside/file.txt"), root + "/outside/file.txt");
    EXPECT_EQ(sys::mapPath("/nonexistent/Foo/Bar"), "/nonexistent/Foo/Bar");
}

// The way back from mapPath(): a folder under a drive gets its letter, one under the program
// folder becomes relative to it, and the program folder itself is a single dot. Anything else
// comes back unchanged.
TEST_F(OfficeFolder, MachinePathsTurnBackIntoTheSystemsForm) {
    QDir().mkpath(drive + "/FOTO/Baru");
    // A null system form stands for a path that must come back as it went in. Those rows are left
    // out of the round trip below, which holds for the office's own folders.
    const struct { QString machine; const char* system; } cases[] = {
        {drive + "/FOTO", "C:\\FOTO"},
        {drive + "/FOTO/Baru", "C:\\FOTO\\Baru"},
        {drive, "C:\\"},
        {root + "/drive_d/Foto", "D:\\Foto"},
        {prog + "/FOTO", "FOTO"},
        {prog + "/Backup/x", "Backup\\x"},
        {prog, "."},
        {"/etc/passwd", "/etc/passwd"},              // not the office's: as it is
        {root + "/drive_xy/a", nullptr},             // no drive letter: as it is
    };
    for (const auto& c : cases) {
        const QString expected = c.system ? QString::fromLatin1(c.system) : c.machine;
        EXPECT_EQ(sys::systemPath(c.machine), expected) << c.machine.toStdString();
        // What the system stores leads back to the same folder.
        if (c.system) {
            // cleanPath drops a leftover "." part or trailing slash, so the program folder, stored
            // as ".", compares by the folder it leads to and not by how the path is written.
            EXPECT_EQ(QDir::cleanPath(sys::mapPath(expected)), c.machine);
        }
    }
    EXPECT_EQ(sys::systemPath(QString()), QString());
}

// What a message names: the office's name of a file or folder, never this machine's path for one
// of the office's own.
TEST_F(OfficeFolder, MessagesNameFilesAsTheOfficeNamesThem) {
    // The program folder has a name of its own in messages, where systemPath() would give a bare
    // dot. shownFolder() puts "folder " before the other names but must not double it here, so
    // both columns hold the same text.
    const struct { QString machine; QString shown; QString folder; } cases[] = {
        {drive + "/PBB2026/SPPT.mdb", "C:\\PBB2026\\SPPT.mdb", "folder C:\\PBB2026\\SPPT.mdb"},
        {drive, "C:\\", "folder C:\\"},
        {root + "/drive_d/PBB2026", "D:\\PBB2026", "folder D:\\PBB2026"},
        {prog + "/Laporan.xlsx", "Laporan.xlsx", "folder Laporan.xlsx"},
        {prog + "/DataLaporan/Rekap PBB.xlsx", "DataLaporan\\Rekap PBB.xlsx", "folder DataLaporan\\Rekap PBB.xlsx"},
        {prog + "/Backup", "Backup", "folder Backup"},
        {prog, "folder program", "folder program"},
        {prog + "/", "folder program", "folder program"},
        {root + "/outside/x.xlsx", root + "/outside/x.xlsx", "folder " + root + "/outside/x.xlsx"},
        {QString(), QString(), "folder "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sys::shownPath(c.machine), c.shown) << c.machine.toStdString();
        // An empty path is compared through shownPath() only.
        if (!c.machine.isEmpty()) EXPECT_EQ(sys::shownFolder(c.machine), c.folder) << c.machine.toStdString();
    }
}

// What a clerk types into a folder or file box is read as the system writes paths; a drive
// letter other than C: is a drive only while its folder stands beside drive C:.
TEST_F(OfficeFolder, TypedPathsMapAsTheSystemsPathsAndADriveThatIsNotThereMapsNowhere) {
    // Drive E: gets a folder and D: gets none, so the table can tell a missing drive from a
    // missing folder: C:\PBB2026 does not exist either, but still maps, because its drive is
    // there.
    QDir().mkpath(drive + "/PBB");
    QDir().mkpath(root + "/drive_e");
    // A zero in the last column means no drive is missing. Otherwise the path is empty and the
    // letter is reported in upper case, so d:pbb reports D.
    const struct { const char* typed; QString path; char missing; } cases[] = {
        {"C:\\PBB2026", drive + "/PBB2026", 0},
        {"c:\\pbb\\20260309", drive + "/PBB/20260309", 0},
        {"C:\\", drive, 0},
        {"E:\\PBB", root + "/drive_e/PBB", 0},
        {"D:\\PBB2026", QString(), 'D'},
        {"d:pbb", QString(), 'D'},
        {"Z:\\", QString(), 'Z'},
        {"Backup\\x", prog + "/Backup/x", 0},
        {"", QString(), 0},
    };
    for (const auto& c : cases) {
        const sys::TypedPath p = sys::mapTypedPath(QString::fromUtf8(c.typed));
        EXPECT_EQ(p.path, c.path) << c.typed;
        EXPECT_EQ(p.missingDrive, c.missing ? QChar(c.missing) : QChar()) << c.typed;
    }
    // A folder of this machine, as the folder lists give it, stays as it is.
    EXPECT_EQ(sys::mapTypedPath(root + "/elsewhere/PBB").path, root + "/elsewhere/PBB");
    // The program folder's path is also accepted in this machine's form, and a last part that does
    // not exist yet keeps its spelling.
    EXPECT_EQ(sys::mapTypedPath(prog + "/backup").path, prog + "/backup");
}

// A folder stored in the office's data lies in the office on any of its drives (C:, and each
// drive_<letter> folder beside it, as the drive lists show them) or in the program folder;
// neither ".." nor a path of this machine leads out, and a drive that is not there is none.
TEST_F(OfficeFolder, TheOfficeIsEveryDriveOfItAndTheProgramFolder) {
    // The folders beside the real drive differ from it by case or by one letter more. Neither may
    // be taken for a drive, though their names begin alike.
    QDir().mkpath(root + "/drive_d/FOTO");
    QDir().mkpath(root + "/drive_D");      // not a spelling the drive letters are mapped to
    QDir().mkpath(root + "/drive_dd");
    // An empty second column means the text leads outside the office. What counts is where a path
    // ends and not whether it climbs: ..\drive_c\FOTO lands on drive C: and is in, ..\luar lands
    // beside the drives and is out.
    const struct { QString text; QString mapped; } cases[] = {
        {"C:\\FOTO", drive + "/FOTO"},
        {"D:\\FOTO", root + "/drive_d/FOTO"},
        {"d:\\foto", root + "/drive_d/FOTO"},
        {"D:\\..\\..\\FOTO", root + "/drive_d/FOTO"},   // ".." stops at the drive's root
        {"D:", root + "/drive_d"},
        {"FOTO", prog + "/FOTO"},
        {"..\\drive_c\\FOTO", drive + "/FOTO"},
        {root + "/drive_d/FOTO", root + "/drive_d/FOTO"},
        {prog + "/FOTO", prog + "/FOTO"},
        {"E:\\FOTO", QString()},                      // no drive E: in this office
        {"e:foto", QString()},
        {"..\\luar", QString()},
        {"../..", QString()},
        {"/etc", QString()},
        {root + "/luar", QString()},
        {root + "/drive_dd/FOTO", QString()},
        {root + "/drive_D/FOTO", QString()},
        {root + "/drive_e/FOTO", QString()},
        {root, QString()},
        {"", QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // The two calls must agree for each text: inOffice() is true exactly where
        // mapPathInOffice() gives a path. If they parted, a caller could pass the check and then
        // hold an empty path.
        EXPECT_EQ(sys::inOffice(c.text), !c.mapped.isEmpty());
        EXPECT_EQ(QDir::cleanPath(sys::mapPathInOffice(c.text)), c.mapped);
    }
    // C: comes first and the others follow by letter. The folder made next puts B: after C: but
    // before D:, and it must show at once, so the list cannot be one kept from the first call.
    EXPECT_EQ(sys::officeDrives(), (QList<QChar>{u'C', u'D'}));
    QDir().mkpath(root + "/drive_b");
    EXPECT_EQ(sys::officeDrives(), (QList<QChar>{u'C', u'B', u'D'}));
    EXPECT_TRUE(sys::inOffice("B:\\"));
}

// This needs a file system that tells case apart, since both files must stand side by side. A name
// that matches one exactly must reach that one; DATA.MDB matches neither exactly, and capitals
// sort first, so it gets Data.mdb.
TEST_F(OfficeFolder, ExactSpellingWinsOverOtherCase) {
    writeFile(prog + "/Data.mdb", "upper");
    writeFile(prog + "/data.mdb", "lower");
    EXPECT_EQ(sys::mapPath("data.mdb"), prog + "/data.mdb");
    EXPECT_EQ(sys::mapPath("Data.mdb"), prog + "/Data.mdb");
    EXPECT_EQ(sys::mapPath("DATA.MDB"), prog + "/Data.mdb");   // first in sorted order
}

// exists() accepts a folder, fileExists() does not.
TEST_F(OfficeFolder, QueriesMatchWithoutRegardToCase) {
    writeFile(prog + "/telepon.mdb", "12345");
    writeFile(prog + "/kosong.mdb", "");
    QDir().mkpath(prog + "/Backup");

    EXPECT_TRUE(sys::exists("Telepon.mdb"));
    EXPECT_TRUE(sys::fileExists("TELEPON.MDB"));
    EXPECT_TRUE(sys::exists("backup"));
    EXPECT_FALSE(sys::fileExists("backup"));
    EXPECT_FALSE(sys::exists("show.mdb"));

    EXPECT_EQ(sys::length("Telepon.mdb"), 5);
    // An empty file has length 0, while a missing name and a folder both give -1, so a caller must
    // test for a negative length and not for zero.
    EXPECT_EQ(sys::length("KOSONG.MDB"), 0);
    EXPECT_EQ(sys::length("show.mdb"), -1);
    EXPECT_EQ(sys::length("Backup"), -1);

    EXPECT_TRUE(sys::lastWrite("telepon.MDB").isValid());
    // A missing file gives an invalid time rather than an error, so the caller has to ask
    // isValid() before using it.
    EXPECT_FALSE(sys::lastWrite("show.mdb").isValid());
}

// Without a third argument the copy overwrites: "old" becomes "merge". The target is found under
// its spelling on the disk, and no second file may appear under the capitals that were asked for.
TEST_F(OfficeFolder, CopyFileCopiesAndRespectsOverwrite) {
    writeFile(prog + "/Keterangan.mdb", "merge");
    writeFile(drive + "/windows/keterangan.mdb", "old");

    EXPECT_TRUE(sys::copyFile("keterangan.mdb", "C:\\WINDOWS\\KETERANGAN.MDB"));
    EXPECT_EQ(readFile(drive + "/windows/keterangan.mdb"), "merge");
    EXPECT_FALSE(QFileInfo::exists(drive + "/windows/KETERANGAN.MDB"));

    // The source now differs from the target, so the target's content shows whether a copy took
    // place: still "merge" after the refusal, "newer" once overwriting is allowed.
    writeFile(prog + "/Keterangan.mdb", "newer");
    EXPECT_FALSE(sys::copyFile("Keterangan.mdb", "c:\\windows\\keterangan.mdb", false));
    EXPECT_EQ(readFile(drive + "/windows/keterangan.mdb"), "merge");

    EXPECT_TRUE(sys::copyFile("Keterangan.mdb", "c:\\windows\\keterangan.mdb", true));
    EXPECT_EQ(readFile(drive + "/windows/keterangan.mdb"), "newer");
}

// Each refusal must also leave the folder as it was: no target made for a missing source, and the
// register still readable after a copy onto itself, which overwriting would otherwise put at risk.
TEST_F(OfficeFolder, CopyFileRefusesBadSourcesAndTargets) {
    writeFile(prog + "/penduduk.mdb", "register");
    QDir().mkpath(prog + "/Backup");
    EXPECT_FALSE(sys::copyFile("tidakada.mdb", "x.mdb"));
    EXPECT_FALSE(QFileInfo::exists(prog + "/x.mdb"));
    EXPECT_FALSE(sys::copyFile("Backup", "y.mdb"));            // a folder is no file
    EXPECT_FALSE(sys::copyFile("penduduk.mdb", "backup"));     // nor a target folder
    // Onto itself under another spelling: refused, the file is kept whole.
    EXPECT_FALSE(sys::copyFile("penduduk.mdb", "PENDUDUK.MDB"));
    EXPECT_EQ(readFile(prog + "/penduduk.mdb"), "register");
    // No working copy is left behind.
    EXPECT_EQ(QDir(prog).entryList(QDir::Files), QStringList{"penduduk.mdb"});
}

// copyFile() makes no folders. The same call fails and then succeeds with only makeDir() in
// between, so the missing folder is what stopped it.
TEST_F(OfficeFolder, CopyFileIntoMissingFolderFails) {
    writeFile(prog + "/a.mdb");
    EXPECT_FALSE(sys::copyFile("a.mdb", "C:\\intel\\lair.mdb"));
    ASSERT_TRUE(sys::makeDir("C:\\intel"));
    EXPECT_TRUE(sys::copyFile("a.mdb", "C:\\intel\\lair.mdb"));
    EXPECT_TRUE(QFileInfo(drive + "/intel/lair.mdb").isFile());
}

// A rename does not replace a file, and a target counts as taken in any case: Lain.xls meets
// lain.xls and is refused. A free name is then written just as it was asked for.
TEST_F(OfficeFolder, RenameFileKeepsExistingTargets) {
    writeFile(prog + "/laporan.xls", "a");
    writeFile(prog + "/lain.xls", "b");
    EXPECT_FALSE(sys::renameFile("LAPORAN.XLS", "Lain.xls"));
    EXPECT_EQ(readFile(prog + "/lain.xls"), "b");
    EXPECT_TRUE(sys::renameFile("LAPORAN.XLS", "Baru.xls"));
    EXPECT_EQ(readFile(prog + "/Baru.xls"), "a");
    EXPECT_FALSE(QFileInfo::exists(prog + "/laporan.xls"));
    EXPECT_FALSE(sys::renameFile("laporan.xls", "x.xls"));      // source gone
}

// The look-up finds the source itself under the new name. That must not count as a taken target,
// nor may the target fall back to the old spelling, or the name would never change.
TEST_F(OfficeFolder, RenameToAnotherSpellingOfTheSameName) {
    writeFile(prog + "/pembukuan.mdb", "a");
    EXPECT_TRUE(sys::renameFile("pembukuan.mdb", "Pembukuan.mdb"));
    EXPECT_EQ(QDir(prog).entryList(QDir::Files), QStringList{"Pembukuan.mdb"});
}

TEST_F(OfficeFolder, RemoveFileRemovesFilesOnly) {
    writeFile(prog + "/LAPORAN.XLS");
    QDir().mkpath(prog + "/Backup");
    EXPECT_TRUE(sys::removeFile("laporan.xls"));
    EXPECT_FALSE(QFileInfo::exists(prog + "/LAPORAN.XLS"));
    // Removing a name that is no longer there is a failure, not a quiet success, so true means
    // that a file went.
    EXPECT_FALSE(sys::removeFile("laporan.xls"));
    EXPECT_FALSE(sys::removeFile("Backup"));
    EXPECT_TRUE(QFileInfo(prog + "/Backup").isDir());
}

TEST_F(OfficeFolder, MakeDirCreatesParentsAndReusesExistingCase) {
    QDir().mkpath(drive + "/windows");
    // The existing windows is reused, while TEMP and Sub are new and keep the capitals as typed.
    // The later call for temp finds that TEMP and makes nothing beside it.
    EXPECT_TRUE(sys::makeDir("C:\\WINDOWS\\TEMP\\Sub"));
    EXPECT_TRUE(QFileInfo(drive + "/windows/TEMP/Sub").isDir());
    EXPECT_FALSE(QFileInfo::exists(drive + "/WINDOWS"));
    EXPECT_TRUE(sys::makeDir("c:\\windows\\temp"));   // exists already: still true
    writeFile(prog + "/berkas");
    EXPECT_FALSE(sys::makeDir("Berkas"));             // a file stands there
}

// The rule the table draws: ASCII letters, digits, underscore and hyphen, with at most one dot,
// which may be neither first nor last. Spaces, slashes, colons and line breaks are refused, and so
// is an empty name.
TEST(SafeNames, Table) {
    const struct { const char* name; bool safe; } cases[] = {
        {"foto.jpg", true},       {"3201012345678901.jpg", true}, {"ttd_kades-1.png", true},
        {"README", true},         {"a.b", true},                  {"Ab9", true},
        {"", false},              {"../x", false},                {"..", false},
        {".", false},             {"a/b", false},                 {"a.b.c", false},
        {".hidden", false},       {"x\\y", false},                {"name.", false},
        {"a b.jpg", false},       {"c:x.jpg", false},             {"foto.jpg ", false},
        {"x\n.jpg", false},       {"caf\u00e9.jpg", false},       {"a*.jpg", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sys::isSafeFileName(QString::fromUtf8(c.name)), c.safe) << c.name;
    // Both sides of the length limit: 200 characters pass, 201 do not.
    EXPECT_FALSE(sys::isSafeFileName(QString(201, 'a')));
    EXPECT_TRUE(sys::isSafeFileName(QString(200, 'a')));
}

// An unsafe name, an empty one or an empty folder gives an empty result and no partly joined path,
// so callers must check for that before opening anything. A slash already at the end of the folder
// is not doubled.
TEST(SafeNames, JoinStaysInsideFolder) {
    EXPECT_EQ(sys::safeJoin("/data/foto", "x.jpg"), "/data/foto/x.jpg");
    EXPECT_EQ(sys::safeJoin("/data/foto/", "x.jpg"), "/data/foto/x.jpg");
    EXPECT_EQ(sys::safeJoin("/data/foto", "../x.jpg"), "");
    EXPECT_EQ(sys::safeJoin("/data/foto", "..\\x.jpg"), "");
    EXPECT_EQ(sys::safeJoin("/data/foto", "/etc/passwd"), "");
    EXPECT_EQ(sys::safeJoin("/data/foto", ""), "");
    EXPECT_EQ(sys::safeJoin("", "x.jpg"), "");
}

}  // namespace
