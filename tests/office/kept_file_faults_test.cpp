// Every writer of kept files (the whole-file copy, a letter's and a workbook's package, a
// printout, a database's copy) on a disk that refuses it at a chosen call: its first or its last
// write, the sync of the file or of its folder, the naming of the hidden file into its name, or
// every read of what it is made from. It fails with the disk's fault, and leaves no file under
// a name and no hidden file beside the names.

#include "office_fixture.h"

#include "common/TimedWorkbook.h"
#include "platform/db/Database.h"
#include "platform/office/Letter.h"
#include "platform/office/LinePrinter.h"
#include "platform/office/Templates.h"
#include "platform/office/Workbook.h"
#include "platform/sys/TakenFile.h"
#include "platform/sys/WholeFile.h"
#include "support/DiskRefusal.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <functional>

namespace {

struct Written {
    bool ok = false;
    sys::WriteFailure failure;
};

class KeptFileFaultsTest : public OfficeFolderTest {
protected:
    void SetUp() override {
        OfficeFolderTest::SetUp();
        for (const char* t : {"2007022107.des", "2000080200.dll"})
            ASSERT_TRUE(QFile::copy(office::templatesDir() + "/" + t, inProgram(t))) << "the build made no templates";
        QFile f(inProgram("asal.bin"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(300000, 'x'));
        f.close();
        db::Database::open(inProgram("asal.mdb"), true)->exec("CREATE TABLE t(a)");
    }
    // Every entry of the program folder and of DataLaporan, hidden ones too.
    QStringList everything() const {
        QStringList all = programFiles();
        for (const QString& f : QDir(inProgram("DataLaporan")).entryList(QDir::Files | QDir::Hidden, QDir::Name))
            all << "DataLaporan/" + f;
        return all;
    }
};

struct Writer {
    const char* what;
    std::function<Written()> write;
    bool reads;   // reads a file of the office it is made from through the disk's calls
};

std::vector<Writer> writers(const QString& program) {
    return {
        {"a whole-file copy",
         [program] {
             Written w;
             w.ok = sys::copyWhole(program + "/asal.bin", program + "/salinan.bin", false, nullptr, &w.failure);
             return w;
         },
         true},
        {"a letter",
         [program] {
             Written w;
             office::Letter letter;
             if (!letter.addFromTemplate(program + "/2007022107.des")) {
                 w.failure = letter.unreadable() ? sys::WriteFailure{sys::WriteFault::Unread, program + "/2007022107.des"}
                                                 : sys::WriteFailure{};
                 return w;
             }
             w.ok = !letter.saveNew(program, "Surat").isEmpty();
             w.failure = letter.writeFailure();
             return w;
         },
         true},
        {"a workbook from its template",
         [program] {
             Written w;
             office::Workbook book;
             if (!book.open(program + "/2000080200.dll")) {
                 if (book.unreadable()) w.failure = {sys::WriteFault::Unread, program + "/2000080200.dll"};
                 return w;
             }
             book.sheet(book.sheetNames().value(0))->setText(1, 1, "isi");
             w.ok = !common::saveTimedWorkbook(book, "Rekap", &w.failure).isEmpty();
             return w;
         },
         true},
        {"a printout",
         [program] {
             Written w;
             office::LinePrinter p;
             p.text("BUKU HARIAN");
             p.endLine();
             const sys::TakenFile made = sys::writeNumberedFile(program + "/DataLaporan", "bukuharian", "pdf",
                                                                [&](const QString& path) { return p.writePdf(path); });
             w.ok = !made.path.isEmpty();
             w.failure = made.failure ? made.failure : made.named(p.writeFailure());
             return w;
         },
         false},
        {"a database's copy",
         [program] {
             Written w;
             try {
                 db::Database::copyFile(program + "/asal.mdb", program + "/salinan.mdb", false, &w.failure);
                 w.ok = true;
             } catch (const db::Error&) {
             }
             return w;
         },
         false},
    };
}

// The kept files' calls of a clean write.
struct Counts {
    int writes = 0, syncs = 0, namings = 0;
};

// How the disk fails the writer's calls, as the clean write counted them.
struct Fault {
    const char* what;
    std::function<bool(FailingWrites&, const Counts&)> arm;   // false: the writer makes no such call
    sys::WriteFault fault;
};

TEST_F(KeptFileFaultsTest, EachWriterFailsWithTheDisksFaultAndLeavesNothingBehind) {
    using C = Counts;
    const Fault faults[] = {
        {"its first write on a full disk", [](FailingWrites& d, const C& c) { d.failFileWrite(1, ENOSPC); return c.writes > 0; },
         sys::WriteFault::DiskFull},
        {"its last write on a failing disk",
         [](FailingWrites& d, const C& c) { d.failFileWrite(c.writes, EIO); return c.writes > 0; }, sys::WriteFault::Other},
        {"the sync of its file", [](FailingWrites& d, const C&) { d.failFileSync(1); return true; }, sys::WriteFault::Other},
        {"the sync of its folder", [](FailingWrites& d, const C& c) { d.failFileSync(c.syncs); return true; },
         sys::WriteFault::Other},
        {"its first naming on a full disk", [](FailingWrites& d, const C&) { d.failNaming(1, ENOSPC); return true; },
         sys::WriteFault::DiskFull},
        {"its naming into its name on a failing disk",
         [](FailingWrites& d, const C& c) { d.failNaming(c.namings, EIO); return true; }, sys::WriteFault::Other},
        {"every read", [](FailingWrites& d, const C&) { d.failReads(); return true; }, sys::WriteFault::Unread},
    };
    for (const Writer& w : writers(programDir)) {
        SCOPED_TRACE(w.what);
        const QStringList before = everything();
        FailingWrites disk;
        disk.failWrite(0, 0);
        const Written clean = w.write();
        ASSERT_TRUE(clean.ok) << clean.failure.reason();
        const C counts{disk.fileWrites(), disk.fileSyncs(), disk.namings()};
        // A document's package is put in place of the hidden file its name is then given to.
        EXPECT_GE(counts.namings, 1);
        EXPECT_EQ(counts.syncs, 2 * counts.namings) << "the file and its folder, at each naming";
        const QStringList written = everything();
        EXPECT_EQ(written.size(), before.size() + 1);
        // The next writes take the same names again.
        for (const QString& f : written)
            if (!before.contains(f)) QFile::remove(inProgram(f));
        for (const Fault& f : faults) {
            SCOPED_TRACE(f.what);
            if (QByteArray(f.what) == "every read" && !w.reads) continue;
            if (!f.arm(disk, counts)) continue;
            const Written refused = w.write();
            EXPECT_TRUE(disk.failed());
            disk.failWrite(0, 0);
            // The sync of the folder comes after the naming: the file stands whole under its name,
            // told as not written or not.
            if (QByteArray(f.what) == "the sync of its folder") {
                EXPECT_EQ(everything(), written);
                if (!refused.ok) {
                    EXPECT_EQ(refused.failure.fault, f.fault) << refused.failure.reason();
                }
            } else {
                EXPECT_FALSE(refused.ok);
                EXPECT_EQ(refused.failure.fault, f.fault) << refused.failure.reason();
                EXPECT_EQ(everything(), before);
            }
            for (const QString& f2 : everything())
                if (!before.contains(f2)) QFile::remove(inProgram(f2));
        }
    }
}

}  // namespace
