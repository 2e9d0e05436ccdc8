// The rukama-setup program: the password comes from the first line of a non-terminal stdin,
// never from the command line; a second run changes nothing; master passwords need the system
// password.
#include "common/Layouts.h"
#include "common/Password.h"
#include "platform/db/Database.h"
#include "support/TempOffice.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// exit starts at -1 and keeps that value when the program fails to start or runs too long, so such
// a run cannot pass for one of the expected codes 0 to 4.
struct Outcome {
    int exit = -1;
    QString out, err;
};

// Gives each test its own temporary folder. The office folder below it is only named here, not
// created, so a test can tell by its presence whether the program made an office.
class SetupCli : public ::testing::Test {
protected:
    void SetUp() override {
        exe_ = TempOffice::buildDir() + "/rukama-setup";
        // GTEST_SKIP returns from SetUp and the test body does not run, so a build without the
        // program reports skipped tests instead of failures.
        if (!QFileInfo(exe_).isExecutable()) GTEST_SKIP() << "rukama-setup not built at " << exe_.toStdString();
        ASSERT_TRUE(tmp_.isValid());
        dir_ = tmp_.path() + "/kantor";
    }

    // Runs the program to its end with the given bytes on a pipe, which is how it gets a stdin
    // that is not a terminal.
    Outcome run(const QStringList& args, const QByteArray& input) {
        QProcess p;
        p.start(exe_, args);
        if (!p.waitForStarted(10000)) return {};
        p.write(input);
        // Closing the channel sends end of file once the bytes are written. A program still
        // reading would otherwise wait until the 60 second limit.
        p.closeWriteChannel();
        if (!p.waitForFinished(60000)) return {};
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }

    QStringList installArgs() const { return {dir_, "--user", "admin", "--operator", "Operator Desa"}; }

    QString stored(const char* table, int field) {
        // Opens the database anew for each call and drops the handle with the statement, so the
        // value is what the finished program left on disk. An empty table gives an empty string.
        const auto rows = db::Database::open(dir_ + "/program/desa.msg")->select(table, {}, {}, 1);
        return rows.empty() ? QString() : db::asText(rows[0][field]);
    }

    QString exe_;
    QTemporaryDir tmp_;
    QString dir_;
};

TEST_F(SetupCli, PasswordFromTheFirstLineOfStdin) {
    // The second line is there to be ignored: it must not match afterwards, nor may the password
    // show up in the printed text.
    const Outcome r = run(installArgs(), "Kunci Pertama\nbaris lain\n");
    ASSERT_EQ(r.exit, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("Kata kunci bagian Sistem, Kependudukan, Keuangan dan Pajak"));
    EXPECT_FALSE(r.out.contains("Kunci Pertama"));
    const QString v = stored(DesaSystem::Table, DesaSystem::KataKunci);
    EXPECT_TRUE(password::matchPassword(v, "Kunci Pertama"));
    EXPECT_FALSE(password::matchPassword(v, "baris lain"));
    EXPECT_TRUE(password::matchPassword(stored(DesaKey::Table, DesaKey::Pajak), "Kunci Pertama"));
}

// The bare word matches, so both the carriage return and the line feed were cut off before the
// password was stored.
TEST_F(SetupCli, WindowsLineEndIsNotPartOfThePassword) {
    ASSERT_EQ(run(installArgs(), "kunci\r\n").exit, 0);
    EXPECT_TRUE(password::matchPassword(stored(DesaSystem::Table, DesaSystem::KataKunci), "kunci"));
}

TEST_F(SetupCli, SecondRunChangesNothingAndSaysSo) {
    ASSERT_EQ(run(installArgs(), "satu\n").exit, 0);
    const QString before = stored(DesaSystem::Table, DesaSystem::KataKunci);
    const Outcome again = run(installArgs(), "dua\n");
    EXPECT_EQ(again.exit, 3);
    EXPECT_TRUE(again.out.contains("sudah ada")) << again.out.toStdString();
    // The stored values are compared as a whole, so a rewrite that alters them shows, not just one
    // that makes the second password match.
    EXPECT_EQ(stored(DesaSystem::Table, DesaSystem::KataKunci), before);
}

TEST_F(SetupCli, NoPasswordNoOffice) {
    // The two inputs are a stdin closed without a byte and one whose first line is empty. Both
    // must end with 1 and a message on stderr, before the program folder exists.
    for (const QByteArray& input : {QByteArray(), QByteArray("\n")}) {
        const Outcome r = run(installArgs(), input);
        EXPECT_EQ(r.exit, 1) << input.toStdString();
        EXPECT_FALSE(r.err.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(dir_ + "/program"));
    }
}

TEST_F(SetupCli, WrongUsageIsRefused) {
    // Stdin holds a usable password in these three runs, so the refusal comes from the arguments:
    // a password on the command line, a missing operator, and none at all.
    EXPECT_EQ(run({dir_, "--user", "admin", "--operator", "x", "--password", "p"}, "p\n").exit, 2);
    EXPECT_EQ(run({dir_, "--user", "admin"}, "p\n").exit, 2);
    EXPECT_EQ(run({}, "p\n").exit, 2);
    EXPECT_FALSE(QFileInfo::exists(dir_ + "/program"));
}

TEST_F(SetupCli, MasterPasswordNeedsTheSystemPassword) {
    ASSERT_EQ(run(installArgs(), "sistem\n").exit, 0);
    const QString before = db::asText(
        db::Database::open(dir_ + "/program/desa.msg")->select(DesaMaster::Table)[0][DesaMaster::Sandi]);

    // Stdin now carries two lines, the system password and then the new master password. A wrong
    // first line ends with 4, an unknown name with 2 although the system password is right, and
    // row 0 keeps its value.
    const Outcome wrong = run({dir_, "--master-password", "UMUM"}, "salah\nbaru\n");
    EXPECT_EQ(wrong.exit, 4);
    const Outcome unknown = run({dir_, "--master-password", "LAIN"}, "sistem\nbaru\n");
    EXPECT_EQ(unknown.exit, 2);
    auto master = db::Database::open(dir_ + "/program/desa.msg")->select(DesaMaster::Table);
    EXPECT_EQ(db::asText(master[0][DesaMaster::Sandi]), before);

    const Outcome ok = run({dir_, "--master-password", "UMUM"}, "sistem\nInduk Baru\n");
    ASSERT_EQ(ok.exit, 0) << ok.err.toStdString();
    // An empty second line is accepted and leaves the master password of USER2, row 2, empty. Row
    // 1 was named in neither run and keeps the password it was delivered with.
    const Outcome off = run({dir_, "--master-password", "USER2"}, "sistem\n\n");
    ASSERT_EQ(off.exit, 0) << off.err.toStdString();
    master = db::Database::open(dir_ + "/program/desa.msg")->select(DesaMaster::Table);
    EXPECT_TRUE(password::matchPassword(db::asText(master[0][DesaMaster::Sandi]), "Induk Baru"));
    EXPECT_TRUE(password::matchPassword(db::asText(master[1][DesaMaster::Sandi]), "pINTU mASUKAN"));
    EXPECT_EQ(db::asText(master[2][DesaMaster::Sandi]), "");
}

}  // namespace
