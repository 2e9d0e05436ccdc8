// The hidden files the program writes beside a file (a copy, a database copy, a workbook, a
// letter, the tax file copy-in's snapshot), left behind when the program is killed while writing
// them: each writer is killed at each of its file steps, and the next start takes away every
// hidden file it left.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include <functional>

#include "common/Layouts.h"
#include "platform/db/Database.h"
#include "platform/office/Letter.h"
#include "platform/office/Workbook.h"
#include "platform/sys/Paths.h"
#include "platform/sys/WholeFile.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "shell/Menu_Utama.h"
#include "support/KilledAt.h"
#include "support/TempOffice.h"
#include "tax/frm_dialogcopi.h"

namespace {

class LeftCopies : public OfficeTest {
protected:
    void SetUp() override {
        OfficeTest::SetUp();
        // The tax file another office sent, for the copy-in.
        elsewhere = office->dir() + QStringLiteral("/kiriman");
        ASSERT_TRUE(QDir().mkpath(elsewhere));
        const QString theirs = elsewhere + QStringLiteral("/SPPT.mdb");
        db::Database::copyFile(sys::mapPath(QString::fromUtf8(dbfile::Sppt)), theirs);
        std::vector<QVariant> bill(SpptMaster::FieldCount);
        bill[SpptMaster::No_SPPT] = QStringLiteral("KIRIMAN");
        db::Database::open(theirs)->insert(SpptMaster::Table, bill);
        ASSERT_TRUE(QDir().mkpath(sys::mapPath(QStringLiteral("Backup"))));
        before = hidden();
    }
    void TearDown() override {
        sys::setStepHook({});
        forms::unloadAll();
        OfficeTest::TearDown();
    }

    // Runs `write` in a child process killed at its n-th file step. True when it was killed
    // there, false when it ran to its end first.
    static bool killedAt(int n, const std::function<void()>& write) {
        return support::runKilledAtStep(n, write, "the writer") == support::CutOff::Killed;
    }

    // The hidden files (a name beginning with ".") of the office folder: the program folder, the
    // folder standing for drive C: and their sub-folders.
    QStringList hidden() const {
        QStringList out;
        QDirIterator it(office->dir(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo f = it.nextFileInfo();
            if (f.fileName().startsWith(u'.')) out << QDir(office->dir()).relativeFilePath(f.filePath());
        }
        out.sort();
        return out;
    }

    // The next start of the program: the main window loaded.
    static void start() {
        forms::unloadAll();
        forms::get<Menu_Utama>();
        forms::unloadAll();
    }

    QString elsewhere;
    QStringList before;
};

struct Writer {
    const char* what;
    std::function<void()> write;
    std::function<bool()> written;   // what the write did, once it ran to its end
};

TEST_F(LeftCopies, EveryHiddenFileAKilledWriteLeavesGoesAtTheNextStart) {
    const Writer writers[] = {
        {"a file copied (the start-up backup)",
         [] { sys::copyFile(QStringLiteral("Telepon.mdb"), QStringLiteral("Backup\\Telepon.syd")); },
         [] { return sys::fileExists(QStringLiteral("Backup\\Telepon.syd")); }},
        {"a database copied through the engine (the dated copy before a reset)",
         [] {
             db::Database::copyFile(sys::mapPath(QString::fromUtf8(dbfile::Sppt)),
                                    sys::programDir() + QStringLiteral("/Backup/sppt-20260309-101500.mdb"));
         },
         [] { return sys::fileExists(QStringLiteral("Backup\\sppt-20260309-101500.mdb")); }},
        {"a working copy on drive C: (the start-up's merge files)",
         [] {
             QFile::remove(sys::mapPath(QString::fromUtf8(dbfile::Lair)));
             db::Database::copyFile(sys::mapPath(QString::fromUtf8(dbfile::KeteranganWindows)),
                                    sys::mapPath(QString::fromUtf8(dbfile::Lair)));
         },
         [] { return sys::fileExists(QString::fromUtf8(dbfile::Lair)); }},
        {"a workbook saved (a report's)",
         [] {
             office::Workbook book;
             book.addSheet(QStringLiteral("Laporan"))->setText(1, 1, QStringLiteral("Laporan"));
             sys::makeDir(QStringLiteral("DataLaporan"));
             book.saveAs(sys::mapPath(QStringLiteral("DataLaporan")) + QStringLiteral("/Laporan.xlsx"));
         },
         [] { return office::Workbook().open(sys::mapPath(QStringLiteral("DataLaporan\\Laporan.xlsx"))); }},
        {"a letter saved",
         [] {
             office::Letter letter;
             if (letter.addFromTemplate(sys::mapPath(QStringLiteral("2007022131.des"))))
                 letter.saveAs(sys::programDir() + QStringLiteral("/Surat.docx"));
         },
         [] { return office::Letter().open(sys::mapPath(QStringLiteral("Surat.docx"))); }},
        {"the tax file copied in",
         [this] {
             auto* f = forms::get<frm_dialogcopi>();
             f->l_indek->setText(QStringLiteral("masuk pbb"));
             f->show();
             f->Text3->setText(elsewhere);
             office->dialogs().push(ui::Answer::Ok);
             f->C_simpan_Click();
         },
         [this] {
             return office->open(QString::fromUtf8(dbfile::Sppt))
                        ->count(SpptMaster::Table, db::Criteria::eq(SpptMaster::No_SPPT, QStringLiteral("KIRIMAN"))) == 1;
         }},
    };
    for (const Writer& w : writers) {
        SCOPED_TRACE(w.what);
        int leftAtSomeStep = 0;
        int n = 1;
        for (; n < 20 && killedAt(n, w.write); ++n) {
            SCOPED_TRACE(n);
            QStringList left = hidden();
            for (const QString& b : before) left.removeAll(b);
            for (const QString& f : left)
                EXPECT_TRUE(sys::isLeftCopy(QFileInfo(f).fileName())) << f.toStdString() << ": not of the sweep's form";
            if (!left.isEmpty()) ++leftAtSomeStep;
            start();
            EXPECT_EQ(hidden(), before) << "left after the start: " << left.join(u' ').toStdString();
        }
        EXPECT_LT(n, 20) << "the writer never ran to its end";
        EXPECT_TRUE(w.written()) << "the writer run to its end did not write";
        EXPECT_GT(leftAtSomeStep, 0) << "no step of the writer had a hidden file to leave";
        EXPECT_EQ(hidden(), before) << "the writer run to its end leaves nothing hidden";
    }
}

// A receipt (a numbered letter) killed at each step of its save: its number shows the whole
// letter or nothing, never an empty or half file, and the next receipt takes the number a killed
// one did not; the next start takes the hidden files away.
TEST_F(LeftCopies, ANumberedLetterKilledWhileSavedLeavesItsNumberFree) {
    const auto receipts = [] {
        return QDir(sys::programDir()).entryList({QStringLiteral("Kwitansi-*.docx")}, QDir::Files, QDir::Name);
    };
    const auto save = [] {
        office::Letter letter;
        if (letter.addFromTemplate(sys::mapPath(QStringLiteral("2007022131.des"))))
            letter.saveNew({}, QStringLiteral("Kwitansi"));
    };
    int n = 1;
    for (; n < 20 && killedAt(n, save); ++n) {
        SCOPED_TRACE(n);
        for (const QString& r : receipts())
            EXPECT_TRUE(office::Letter().open(sys::programDir() + u'/' + r)) << r.toStdString() << ": not whole";
        start();
        EXPECT_EQ(hidden(), before);
        for (const QString& r : receipts()) QFile::remove(sys::programDir() + u'/' + r);
    }
    EXPECT_LT(n, 20) << "the save never ran to its end";
    EXPECT_EQ(receipts(), QStringList{QStringLiteral("Kwitansi-1.docx")});
    EXPECT_TRUE(office::Letter().open(sys::programDir() + QStringLiteral("/Kwitansi-1.docx")));
}

// A folder of the program folder that is a link (to a folder outside the office, or "Backup" made
// one), and a hidden copy's name that is a link, lead out of the office: the
// start's sweep passes them by and everything behind them stays, hidden copies of the same form
// included. The office's own hidden copies still go.
TEST_F(LeftCopies, TheStartsSweepNeverFollowsALink) {
    const QString outside = office->dir() + QStringLiteral("/luar");
    const QStringList theirs = {QStringLiteral(".20260301101500.dsa.Ab12Cd"), QStringLiteral(".DataDesap.dbd.Qw34Er"),
                                QStringLiteral(".lair.mdb.Zx56Cv")};
    const auto write = [](const QString& path) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("milik orang lain");
    };
    for (const QString& name : theirs) write(outside + u'/' + name);
    ASSERT_TRUE(QFile::link(outside, office->path(QStringLiteral("Maret 2026"))));
    ASSERT_TRUE(QDir(office->path(QStringLiteral("Backup"))).removeRecursively());
    ASSERT_TRUE(QFile::link(outside, office->path(QStringLiteral("Backup"))));
    const QString linkedCopy = office->path(QStringLiteral(".Penduduk.des.Ty78Ui"));
    ASSERT_TRUE(QFile::link(outside + u'/' + theirs[0], linkedCopy));
    // The office's own, in the program folder and in a folder of it.
    write(office->path(QStringLiteral(".Laporan.xlsx.Gh90Jk")));
    write(office->path(QStringLiteral("DataLaporan/.Rekap.xlsx.Bn12Mq")));

    start();

    QStringList expected = theirs;
    expected.sort();
    EXPECT_EQ(QDir(outside).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    EXPECT_TRUE(QFileInfo(linkedCopy).isSymLink()) << "the link itself stays";
    EXPECT_FALSE(QFileInfo::exists(office->path(QStringLiteral(".Laporan.xlsx.Gh90Jk"))));
    EXPECT_FALSE(QFileInfo::exists(office->path(QStringLiteral("DataLaporan/.Rekap.xlsx.Bn12Mq"))));
}

}  // namespace
