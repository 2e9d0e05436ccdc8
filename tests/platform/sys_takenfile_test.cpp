// The names a program takes for the files of its clerk: a working copy is one running program's
// alone (another running program gets a numbered one; one that ended leaves its file to be
// written over), through every write that puts a new file in its place; a kept file is never
// written over; a name given back takes its empty file with it.
#include "platform/sys/TakenFile.h"
#include "platform/sys/WholeFile.h"
#include "support/Printing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

QByteArray contentOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

// Written as the workbooks and letters are: a new file beside the name, put in its place.
bool writeBeside(const QString& path, const QByteArray& content) {
    sys::FileBeside part(path);
    QFile f(part.path());
    if (!part.ok() || !f.open(QIODevice::WriteOnly) || f.write(content) != content.size()) return false;
    f.close();
    return part.putInPlace();
}

// Another running program on the same folder: the names it takes are held by a holder of its
// own, as a process of its own holds them; ending it lets go of them, as a program's end does.
struct OtherProgram {
    std::unique_ptr<sys::NameHolder> holder = std::make_unique<sys::NameHolder>();
    QString take(const QString& folder, const QString& base, const QString& kind, const QByteArray& content,
                 const std::function<bool(const QString&)>& busy = {}) {
        const sys::NameHolder::ActingFor as(*holder);
        const QString path = sys::takeWorkingFile(folder, base, kind, busy).path;
        EXPECT_FALSE(path.isEmpty());
        EXPECT_TRUE(writeBeside(path, content));
        return path;
    }
    void end() { holder.reset(); }
};

class TakenFile : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tmp.isValid()); }

public:
    // The folder of the case at hand.
    QString folder() const { return tmp.path() + "/" + sub; }
    QString at(const QString& name) const { return QDir(folder()).filePath(name); }
    QStringList files() const { return QDir(folder()).entryList(QDir::Files, QDir::Name); }
    void place(const QString& name, const QByteArray& content) { ASSERT_TRUE(writeBeside(at(name), content)); }

    QTemporaryDir tmp;
    QString sub = "kantor";
    // This program's own names: a holder of its own, so that no test sees another's.
    std::unique_ptr<sys::NameHolder> mine = std::make_unique<sys::NameHolder>();
};

TEST_F(TakenFile, AWorkingCopyIsOneRunningProgramsAlone) {
    struct Case {
        const char* what;
        // What is there before this program asks, and the office program's open files.
        std::function<void(TakenFile&, OtherProgram& a, OtherProgram& b)> before;
        const char* taken;            // the name this program gets
        QStringList left;             // the files of the folder once this program has written
        QByteArray othersFile;        // what "Laporan.xlsx" then holds ("" when it is this program's)
    };
    const Case cases[] = {
        {"a free name", [](TakenFile&, OtherProgram&, OtherProgram&) {}, "Laporan.xlsx", {"Laporan.xlsx"}, ""},
        {"a file nobody holds, left by an earlier run",
         [](TakenFile& t, OtherProgram&, OtherProgram&) { t.place("Laporan.xlsx", "LAMA"); }, "Laporan.xlsx",
         {"Laporan.xlsx"}, ""},
        {"another running program's report",
         [](TakenFile& t, OtherProgram& a, OtherProgram&) { a.take(t.folder(), "Laporan", "xlsx", "JOKO"); },
         "Laporan1.xlsx", {"Laporan.xlsx", "Laporan1.xlsx"}, "JOKO"},
        {"another running program's report, written again and again",
         [](TakenFile& t, OtherProgram& a, OtherProgram&) {
             for (const char* text : {"SATU", "DUA", "JOKO"}) a.take(t.folder(), "Laporan", "xlsx", text);
             // A copy put in place too keeps it that program's.
             t.place("sumber", "JOKO");
             const sys::NameHolder::ActingFor as(*a.holder);
             EXPECT_TRUE(sys::copyWhole(t.at("sumber"), t.at("Laporan.xlsx"), true));
             QFile::remove(t.at("sumber"));
         },
         "Laporan1.xlsx", {"Laporan.xlsx", "Laporan1.xlsx"}, "JOKO"},
        {"the report of a program that has ended since",
         [](TakenFile& t, OtherProgram& a, OtherProgram&) {
             a.take(t.folder(), "Laporan", "xlsx", "JOKO");
             a.end();
         },
         "Laporan.xlsx", {"Laporan.xlsx"}, ""},
        {"open in the office program",
         [](TakenFile& t, OtherProgram&, OtherProgram&) { t.place("Laporan.xlsx", "DIBUKA"); }, "Laporan1.xlsx",
         {"Laporan.xlsx", "Laporan1.xlsx"}, "DIBUKA"},
        {"numbered copies: a running program's stays, one nobody holds goes",
         [](TakenFile& t, OtherProgram& a, OtherProgram& b) {
             a.take(t.folder(), "Laporan", "xlsx", "JOKO");
             EXPECT_EQ(QFileInfo(b.take(t.folder(), "Laporan", "xlsx", "BUDI")).fileName(), "Laporan1.xlsx");
             t.place("Laporan2.xlsx", "SISA");
             a.end();
         },
         "Laporan.xlsx", {"Laporan.xlsx", "Laporan1.xlsx"}, ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sub = QString::number(++n);
        QDir().mkpath(folder());
        OtherProgram a, b;
        c.before(*this, a, b);
        const auto openInOffice = [&](const QString& p) {
            return QString(c.what) == "open in the office program" && QFileInfo(p).fileName() == "Laporan.xlsx";
        };
        const sys::NameHolder::ActingFor as(*mine);
        const sys::TakenFile taken = sys::takeWorkingFile(folder(), "Laporan", "xlsx", openInOffice);
        EXPECT_EQ(QFileInfo(taken.path).fileName(), c.taken);
        ASSERT_TRUE(writeBeside(taken.path, "SITI"));
        EXPECT_EQ(files(), c.left);
        EXPECT_EQ(contentOf(taken.path), "SITI");
        if (!c.othersFile.isEmpty()) {
            EXPECT_EQ(contentOf(at("Laporan.xlsx")), c.othersFile);
        }
        // Asked again, this program writes over its own.
        EXPECT_EQ(sys::takeWorkingFile(folder(), "Laporan", "xlsx", openInOffice).path, taken.path);
    }
}

TEST_F(TakenFile, AWorkingCopyWithoutAKindAndOneThatCannotBeMade) {
    const sys::NameHolder::ActingFor as(*mine);
    OtherProgram a;
    a.take(folder(), "Laporan", "", "JOKO");
    EXPECT_EQ(QFileInfo(sys::takeWorkingFile(folder(), "Laporan", "").path).fileName(), "Laporan1");
    // A folder that takes no files: no name, and why.
    QFile blocker(at("berkas"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const sys::TakenFile none = sys::takeWorkingFile(at("berkas"), "Laporan", "xlsx");
    EXPECT_TRUE(none.path.isEmpty());
    EXPECT_FALSE(none.error.isEmpty());
}

// A writer of the kept files: the content at the path it is handed.
sys::FileWriter writing(const QByteArray& content) {
    return [content](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
    };
}

TEST_F(TakenFile, AKeptFileIsNeverWrittenOverAndBearsItsNameOnlyWhole) {
    const QString name = "Rekap PBB 20260309-101500";
    // Two desks at once, then a third: each its own file, the first under the plain name.
    QStringList made;
    for (int i = 0; i < 3; ++i)
        made << QFileInfo(sys::writeNewFile(at("DataLaporan"), name, "xlsx", writing(QByteArray::number(i))).path).fileName();
    EXPECT_EQ(made, (QStringList{name + ".xlsx", name + "-2.xlsx", name + "-3.xlsx"}));
    EXPECT_EQ(contentOf(at("DataLaporan/" + name + "-2.xlsx")), "1");
    // The numbered ones of letters and printouts, from 1.
    EXPECT_EQ(QFileInfo(sys::writeNumberedFile(folder(), "bukuharian", "pdf", writing("a")).path).fileName(), "bukuharian-1.pdf");
    EXPECT_EQ(QFileInfo(sys::writeNumberedFile(folder(), "bukuharian", "pdf", writing("b")).path).fileName(), "bukuharian-2.pdf");
    // One name kept once: the first run's, which the second leaves as it was.
    const QString once = at("DataLaporan/Laporan Juni 2010.xlsx");
    EXPECT_EQ(sys::writeFreshFile(once, writing("PERTAMA")).path, once);
    const sys::TakenFile again = sys::writeFreshFile(once, writing("KEDUA"));
    EXPECT_TRUE(again.path.isEmpty());
    EXPECT_TRUE(again.error.isEmpty()) << "refused, not failed";
    EXPECT_EQ(contentOf(once), "PERTAMA");

    // While a letter is written its number shows no file; one another program names meanwhile
    // stays its own, and the letter takes the next number.
    const sys::TakenFile raced = sys::writeNumberedFile(folder(), "Kwitansi", "docx", [&](const QString& path) {
        EXPECT_FALSE(QFileInfo::exists(at("Kwitansi-1.docx"))) << "named before it is written";
        EXPECT_TRUE(writeBeside(at("Kwitansi-1.docx"), "MEREKA"));
        return writing("KAMI")(path);
    });
    EXPECT_EQ(QFileInfo(raced.path).fileName(), "Kwitansi-2.docx");
    EXPECT_EQ(contentOf(at("Kwitansi-1.docx")), "MEREKA");
    EXPECT_EQ(contentOf(at("Kwitansi-2.docx")), "KAMI");
    const sys::TakenFile raceLost = sys::writeFreshFile(at("Pengantar.doc"), [&](const QString& path) {
        EXPECT_TRUE(writeBeside(at("Pengantar.doc"), "MEREKA"));
        return writing("KAMI")(path);
    });
    EXPECT_TRUE(raceLost.path.isEmpty());
    EXPECT_TRUE(raceLost.error.isEmpty()) << "refused, not failed";
    EXPECT_EQ(contentOf(at("Pengantar.doc")), "MEREKA");

    // A writer that fails: no name, and nothing of it left, hidden or not.
    const QStringList before = QDir(folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    const sys::TakenFile failed = sys::writeNumberedFile(folder(), "Gagal", "docx", [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write("SEPARUH") < 0;
    });
    EXPECT_TRUE(failed.path.isEmpty());
    EXPECT_TRUE(failed.error.isEmpty()) << "the writer's own error stands";
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name), before);
}

TEST_F(TakenFile, APictureOfOneSecondIsThisProgramsToWriteAgain) {
    const QString second = "20260304130509";
    OtherProgram other;
    struct Step {
        const char* what;
        bool byOther;      // taken by the other program
        bool endOther;     // the other program ends first
        const char* name;  // the file taken
    };
    const Step steps[] = {
        {"this program's first", false, false, "20260304130509.jpg"},
        {"this program's again", false, false, "20260304130509.jpg"},
        {"another program's", true, false, "20260304130509-2.jpg"},
        {"another program's again", true, false, "20260304130509-2.jpg"},
        {"this program's once more", false, false, "20260304130509.jpg"},
        {"a program that ended left its own: kept", false, true, "20260304130509-3.jpg"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.endOther) {
            other.end();
            mine = std::make_unique<sys::NameHolder>();   // this program too is a new run
        }
        const sys::NameHolder::ActingFor as(s.byOther ? *other.holder : *mine);
        const QString path = sys::takeOwnedFile(folder(), second, "jpg").path;
        EXPECT_EQ(QFileInfo(path).fileName(), s.name);
        ASSERT_TRUE(writeBeside(path, s.what));
    }
    EXPECT_EQ(contentOf(at("20260304130509.jpg")), "this program's once more");
    EXPECT_EQ(contentOf(at("20260304130509-2.jpg")), "another program's again");
}

TEST_F(TakenFile, ANameGivenBackTakesOnlyAnEmptyFileWithIt) {
    const sys::NameHolder::ActingFor as(*mine);
    // Nothing written: the file made for it goes, and the name is free for anyone.
    const QString fresh = sys::takeWorkingFile(folder(), "Laporan", "xlsx").path;
    sys::giveBack(fresh);
    EXPECT_FALSE(QFileInfo::exists(fresh));
    // The working copy of an earlier run keeps what it holds.
    place("CTPS.xlsx", "LAMA");
    const QString earlier = sys::takeWorkingFile(folder(), "CTPS", "xlsx").path;
    sys::giveBack(earlier);
    EXPECT_EQ(contentOf(earlier), "LAMA");
    // Given back, it is another program's to take.
    OtherProgram other;
    EXPECT_EQ(QFileInfo(other.take(folder(), "CTPS", "xlsx", "JOKO")).fileName(), "CTPS.xlsx");
}

}  // namespace
