// Links in the office: a linked folder, a linked file, a dangling link and a link that stays
// inside the office, each against the walk, the copies and the deletions; the folders the office
// stands in are taken as they are, links or not.
#include "platform/sys/Links.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "platform/sys/TakenFile.h"
#include "platform/sys/WholeFile.h"
#include "office_folder.h"

namespace {

using systest::readFile;
using systest::writeFile;

// Every entry below `dir`, links as links, with what a file holds: what a step must leave.
QStringList tree(const QString& dir) {
    QStringList out;
    const QDir d(dir);
    for (const QString& name : d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString path = d.filePath(name);
        const QFileInfo fi(path);
        if (fi.isSymLink()) out << name + " -> " + fi.symLinkTarget();
        else if (fi.isDir()) for (const QString& sub : tree(path)) out << name + "/" + sub;
        else out << name + " = " + QString::fromUtf8(readFile(path));
    }
    return out;
}

// The office folder, and a folder of the machine outside it, DIR/luar, with what a clerk must
// never lose or see copied.
class Links : public systest::OfficeFolder {
protected:
    void SetUp() override {
        OfficeFolder::SetUp();
        outside = root + "/luar";
        writeFile(outside + "/rahasia.mdb", "rahasia");
        writeFile(outside + "/.rahasia.mdb.AbCd12", "salinan orang lain");
        writeFile(prog + "/Asli/foto.jpg", "foto");
        writeFile(prog + "/Asli/.foto.jpg.QwEr34", "sisa");
        writeFile(prog + "/data.mdb", "data");
    }
    QString outside;
};

struct LinkCase {
    const char* what;
    const char* name;     // in the program folder
    const char* target;   // relative to DIR
    bool folder;          // leads to a folder
};

const LinkCase kLinks[] = {
    {"a linked folder", "Tautan", "luar", true},
    {"a linked file", "Salinan.mdb", "luar/rahasia.mdb", false},
    {"a dangling link", "Hilang.mdb", "luar/tidak-ada.mdb", false},
    {"a link that stays inside the office", "Dalam", "program/Asli", true},
};

TEST_F(Links, ALinkIsNeverWalkedCopiedFromWrittenThroughOrDeleted) {
    for (const LinkCase& c : kLinks) {
        SCOPED_TRACE(c.what);
        const QString link = prog + "/" + c.name;
        ASSERT_TRUE(QFile::link(root + "/" + c.target, link));
        const QStringList outsideBefore = tree(outside);
        const QStringList programBefore = tree(prog);
        EXPECT_TRUE(sys::isLink(link));
        EXPECT_EQ(sys::linkOnWay(link), link);

        // The walk lists neither the link nor anything behind it, and tells it.
        QStringList links;
        QStringList walked;
        for (const QFileInfo& f : sys::walk(prog, QDir::Files | QDir::Dirs | QDir::Hidden, true, {}, &links))
            walked << QDir(prog).relativeFilePath(f.filePath());
        walked.sort();
        EXPECT_EQ(walked, (QStringList{"Asli", "Asli/.foto.jpg.QwEr34", "Asli/foto.jpg", "data.mdb"}));
        EXPECT_EQ(links, QStringList{link});
        // Nor does a walk that starts behind it.
        links.clear();
        EXPECT_TRUE(sys::walk(link + (c.folder ? "" : "/x"), QDir::Files | QDir::Dirs, true, {}, &links).isEmpty());
        EXPECT_EQ(links, QStringList{link});

        // Copied from: refused, with the link named.
        const QString copy = prog + "/kopi.mdb";
        const QString from = c.folder ? link + "/rahasia.mdb" : link;
        sys::WriteFailure failure;
        QString why;
        EXPECT_FALSE(sys::copyWhole(from, copy, true, &why, &failure));
        EXPECT_EQ(failure.fault, sys::WriteFault::Link);
        EXPECT_EQ(failure.path, link);
        EXPECT_EQ(why, QString(c.name) + " adalah tautan, tidak disalin");
        EXPECT_FALSE(sys::copyIn(from, copy, true));
        EXPECT_FALSE(sys::copyFile(QString(c.name) + (c.folder ? "\\rahasia.mdb" : ""), "kopi.mdb"));
        EXPECT_THROW(db::Database::copyFile(from, copy), db::Error);
        EXPECT_FALSE(QFileInfo::exists(copy));

        // Written through, or put in its place: refused, the link and what it leads to stay.
        const QString into = c.folder ? link + "/baru.mdb" : link;
        EXPECT_FALSE(sys::copyWhole(prog + "/data.mdb", into, true, nullptr, &failure));
        EXPECT_EQ(failure.fault, sys::WriteFault::Link);
        EXPECT_FALSE(sys::copyIn(prog + "/data.mdb", into, true));
        EXPECT_THROW(db::Database::copyFile(prog + "/data.mdb", into), db::Error);
        EXPECT_FALSE(sys::makeDir(QString(c.name) + "\\Baru"));

        // A kept file (a letter, a workbook, a printout) written into it or under its name:
        // refused with the link named, its writer never run, nothing made on either side.
        bool wrote = false;
        const sys::FileWriter writer = [&](const QString& path) {
            wrote = true;
            return sys::writeBytes(path, "isi");
        };
        const QString folder = c.folder ? link : prog;
        const QString base = c.folder ? QStringLiteral("Surat") : QFileInfo(c.name).completeBaseName();
        const QString kind = c.folder ? QStringLiteral("docx") : QFileInfo(c.name).suffix();
        const sys::FileBeside beside(into);
        EXPECT_FALSE(beside.ok());
        EXPECT_EQ(beside.failure().fault, sys::WriteFault::Link);
        EXPECT_EQ(beside.failure().path, link);
        const sys::TakenFile fresh = sys::writeFreshFile(c.folder ? link + "/Laporan.xlsx" : link, writer);
        EXPECT_TRUE(fresh.path.isEmpty());
        EXPECT_EQ(fresh.failure.fault, sys::WriteFault::Link);
        EXPECT_EQ(fresh.failure.path, link);
        if (c.folder) {
            const sys::TakenFile numbered = sys::writeNumberedFile(folder, base, kind, writer);
            EXPECT_TRUE(numbered.path.isEmpty());
            EXPECT_EQ(numbered.failure.fault, sys::WriteFault::Link);
            EXPECT_EQ(numbered.error, QString(c.name) + ": " + sys::linkLeft(link, "disalin"));
        }
        EXPECT_FALSE(wrote);
        const sys::TakenFile working = sys::takeWorkingFile(folder, base, kind);
        EXPECT_TRUE(working.path.isEmpty());
        EXPECT_EQ(working.failure.fault, sys::WriteFault::Link);
        EXPECT_EQ(working.failure.path, link);

        // Deleted: neither the link nor a file behind it; the sweep of hidden copies passes it by.
        EXPECT_FALSE(sys::removeFile(QString(c.name) + (c.folder ? "\\foto.jpg" : "")));
        EXPECT_FALSE(sys::removeFile(c.name));
        EXPECT_EQ(sys::removeLeftCopies(link, true), 0);

        EXPECT_TRUE(sys::isLink(link));
        EXPECT_EQ(tree(outside), outsideBefore);
        EXPECT_EQ(tree(prog), programBefore);
        EXPECT_EQ(sys::linkLeft(link, "dihapus"), QString(c.name) + " adalah tautan, tidak dihapus");
        ASSERT_TRUE(QFile::remove(link));
    }
    // The office's own hidden copy goes; nothing else does.
    EXPECT_EQ(sys::removeLeftCopies(prog, true), 1);
    EXPECT_FALSE(QFileInfo::exists(prog + "/Asli/.foto.jpg.QwEr34"));
    EXPECT_EQ(readFile(outside + "/.rahasia.mdb.AbCd12"), "salinan orang lain");
}

// The folders the office stands in are the machine's to place: a drive that is a link to a disk
// of its own, or a program folder named through a link, is used as it is, while a link below
// them is still not followed.
TEST_F(Links, TheOfficesOwnFoldersMayBeLinks) {
    const QString disk = root + "/disk-d";
    writeFile(disk + "/FOTO/a.jpg", "a");
    ASSERT_TRUE(QFile::link(disk, root + "/drive_d"));
    EXPECT_EQ(sys::officeRoot(sys::mapPath("D:\\FOTO\\a.jpg")), root + "/drive_d");
    EXPECT_TRUE(sys::linkOnWay(sys::mapPath("D:\\FOTO\\a.jpg")).isEmpty());
    EXPECT_TRUE(sys::copyFile("D:\\FOTO\\a.jpg", "a.jpg"));
    EXPECT_TRUE(sys::copyFile("a.jpg", "D:\\FOTO\\b.jpg"));
    EXPECT_EQ(readFile(disk + "/FOTO/b.jpg"), "a");
    EXPECT_EQ(sys::walk(sys::mapPath("D:\\FOTO"), QDir::Files).size(), 2);

    ASSERT_TRUE(QFile::link(outside, disk + "/FOTO/Tautan"));
    EXPECT_EQ(sys::linkOnWay(sys::mapPath("D:\\FOTO\\Tautan\\rahasia.mdb")), root + "/drive_d/FOTO/Tautan");
    EXPECT_FALSE(sys::copyFile("D:\\FOTO\\Tautan\\rahasia.mdb", "r.mdb"));

    // A folder outside the office (another office's export the clerk chose) is taken as named;
    // below a root the caller gives, a link is still found.
    const QString chosen = root + "/kiriman";
    ASSERT_TRUE(QFile::link(outside, chosen));
    EXPECT_EQ(sys::linkOnWay(chosen), chosen) << "outside the office only the entry itself is looked at";
    EXPECT_TRUE(sys::linkOnWay(chosen + "/rahasia.mdb", chosen).isEmpty());
    writeFile(root + "/kiriman2/FOTO/x", "x");
    ASSERT_TRUE(QFile::link(outside, root + "/kiriman2/FOTO/Lain"));
    EXPECT_EQ(sys::linkOnWay(root + "/kiriman2/FOTO/Lain/rahasia.mdb", root + "/kiriman2"),
              root + "/kiriman2/FOTO/Lain");
}

}  // namespace
