// A kept file being written (a letter, a dated copy of a database) is marked in use from the
// making of its hidden file to its naming, whoever writes into it: a start of another program
// that sweeps the hidden files of killed copies at any moment of the writing leaves it. One taken
// away all the same (by hand) is told as taken away, not as a disk that failed.

#include "office_fixture.h"

#include "platform/db/Database.h"
#include "platform/office/Letter.h"
#include "platform/office/MergeRecord.h"
#include "platform/office/Templates.h"
#include "platform/sys/TakenFile.h"
#include "platform/sys/WholeFile.h"

#include <QFile>
#include <QFileInfo>

#include <functional>

namespace {

class KeptFileMarksTest : public OfficeFolderTest {
protected:
    void TearDown() override {
        sys::setStepHook({});
        OfficeFolderTest::TearDown();
    }

    // Another program starting: the real sweep of the folder, at every named step of the writing
    // and once more as the writer hands its file back.
    void sweepAtEveryStep() {
        sys::setStepHook([this](const char* step) {
            steps << QString::fromLatin1(step);
            swept += sys::removeLeftCopies(programDir, false);
        });
    }
    sys::FileWriter sweptAfter(const sys::FileWriter& write) {
        return [this, write](const QString& path) {
            if (!write(path)) return false;
            steps << QStringLiteral("writer done");
            swept += sys::removeLeftCopies(programDir, false);
            return true;
        };
    }
    QStringList leftCopies() const {
        QStringList left;
        for (const QString& f : programFiles())
            if (sys::isLeftCopy(f)) left << f;
        return left;
    }

    QStringList steps;
    int swept = 0;
};

TEST_F(KeptFileMarksTest, ALetterBeingWrittenStaysThroughAnotherProgramsStart) {
    office::Letter letter;
    ASSERT_TRUE(letter.addFromTemplate(office::templatesDir() + "/2007022131.des"));
    sweepAtEveryStep();
    const sys::TakenFile made = sys::writeNumberedFile(programDir, "Surat", "docx",
                                                       sweptAfter([&](const QString& p) { return letter.saveAs(p); }));
    sys::setStepHook({});
    // The package written into the hidden file, the package put in its place, the writer's end,
    // the letter named: the sweep ran at each.
    EXPECT_TRUE(steps.contains("package written")) << steps.join(", ");
    EXPECT_TRUE(steps.contains("writer done")) << steps.join(", ");
    EXPECT_GE(steps.count("copy in place"), 2) << steps.join(", ");
    EXPECT_EQ(swept, 0);
    ASSERT_EQ(made.path, inProgram("Surat-1.docx")) << made.error;
    office::Letter reread;
    EXPECT_TRUE(reread.open(made.path)) << reread.errorString();
    EXPECT_TRUE(leftCopies().isEmpty()) << leftCopies().join(", ");
    // Once named, a hidden file nobody writes any more goes at the next start as before.
    QFile left(inProgram(".Surat-2.docx.Ab12Cd"));
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.close();
    EXPECT_EQ(sys::removeLeftCopies(programDir, false), 1);
}

// The dated copies and the books' backup: a database copied into the hidden file of a kept copy.
TEST_F(KeptFileMarksTest, ADatedCopyBeingWrittenStaysThroughAnotherProgramsStart) {
    {
        auto source = db::Database::open(inProgram("desa.mdb"), true);
        source->exec("CREATE TABLE t (a TEXT)");
        source->exec("INSERT INTO t VALUES ('isi')");
    }
    sweepAtEveryStep();
    std::exception_ptr failed;
    const sys::TakenFile made = sys::writeNewFile(programDir, "desa-20261219-101500", "mdb",
                                                  sweptAfter(db::copyWriter(inProgram("desa.mdb"), failed)));
    sys::setStepHook({});
    EXPECT_FALSE(failed);
    EXPECT_TRUE(steps.contains("writer done")) << steps.join(", ");
    EXPECT_EQ(swept, 0);
    ASSERT_EQ(made.path, inProgram("desa-20261219-101500.mdb")) << made.error;
    auto copy = db::Database::open(made.path);
    const auto rows = copy->query("SELECT a FROM t");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].toString(), "isi");
    EXPECT_TRUE(leftCopies().isEmpty()) << leftCopies().join(", ");
}

// Taken away by hand as it is being named: the letter is told as taken away, with its own name.
TEST_F(KeptFileMarksTest, ALetterTakenAwayBeforeItsNamingIsToldSo) {
    office::Letter letter;
    ASSERT_TRUE(letter.addFromTemplate(office::templatesDir() + "/2007022131.des"));
    int written = 0;
    sys::setStepHook([&](const char* step) {
        // The second "copy written": the letter's own hidden file, whole, about to be named.
        if (QByteArray(step) != "copy written" || ++written != 2) return;
        for (const QString& f : programFiles())
            if (sys::isLeftCopy(f)) QFile::remove(inProgram(f));
    });
    const QString path = letter.saveNew(programDir, "Surat");
    sys::setStepHook({});
    EXPECT_EQ(written, 2);
    EXPECT_TRUE(path.isEmpty());
    EXPECT_EQ(letter.writeFailure().fault, sys::WriteFault::Removed);
    EXPECT_TRUE(bool(letter.writeFailure()));
    EXPECT_EQ(letter.writeFailure().reason(), "berkas Surat-1.docx dihapus atau dipindahkan sebelum selesai ditulis");
    EXPECT_TRUE(letter.errorString().contains("dihapus atau dipindahkan")) << letter.errorString();
    EXPECT_FALSE(letter.errorString().contains("ke disk")) << letter.errorString();
    EXPECT_FALSE(QFileInfo::exists(inProgram("Surat-1.docx")));
}

}  // namespace
