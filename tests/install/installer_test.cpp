// The installer as a library: an existing office folder is left alone, a failure leaves no
// half-made folder, templates are copied, launchers start their program, and master passwords
// change only with the system password.
#include "common/Layouts.h"
#include "common/Password.h"
#include "install/Catalogue.h"
#include "install/Installer.h"
#include "install/Launchers.h"
#include "install/MasterPasswords.h"
#include "platform/db/Database.h"
#include "support/TempOffice.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>

namespace {

// Settings for a fresh office in dir, which each test then changes in the one or two fields it is
// about. The binDir does not exist, and the tests below still expect an office to be made with it.
install::Options options(const QString& dir) {
    install::Options o;
    o.dir = dir;
    o.first = {"kades", "Budi", "kunci-awal", 1000};
    o.binDir = "/nowhere/bin";
    return o;
}

// Every file under dir with a digest of its content.
std::map<QString, QByteArray> snapshot(const QString& dir) {
    // Paths are stored relative to dir and std::map keeps them sorted, so two snapshots are equal
    // only when the same names hold the same content. Hidden entries count too.
    std::map<QString, QByteArray> files;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QByteArray digest;
        // A folder keeps an empty digest, so an added or removed folder shows as well. An empty
        // file differs from a folder, because SHA-256 of no bytes is still 32 bytes long.
        if (it.fileInfo().isFile()) {
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            digest = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
        }
        files[QDir(dir).relativeFilePath(path)] = digest;
    }
    return files;
}

TEST(Installer, ExistingOfficeFolderIsLeftAsItIs) {
    QTemporaryDir tmp;
    const QString dir = tmp.path() + "/kantor";
    ASSERT_TRUE(install::createOffice(options(dir)).created);
    const auto before = snapshot(dir);

    // The second run brings another password, so if it stored the account again a digest would
    // change.
    install::Options again = options(dir);
    again.first.password = "lain";
    const install::Report r = install::createOffice(again);
    EXPECT_FALSE(r.created);
    ASSERT_FALSE(r.lines.isEmpty());
    EXPECT_TRUE(r.lines.join(' ').contains("sudah ada"));
    EXPECT_EQ(snapshot(dir), before);

    // A folder with only drive_c left counts as an office folder too.
    const QString half = tmp.path() + "/setengah";
    // mkpath makes the parent as well, so this folder holds drive_c and nothing else.
    QDir().mkpath(half + "/drive_c");
    EXPECT_FALSE(install::createOffice(options(half)).created);
    // Being refused is not enough: the run must not have begun to fill in the missing program
    // folder either.
    EXPECT_FALSE(QFileInfo::exists(half + "/program"));
}

TEST(Installer, FailureLeavesNothingBehind) {
    QTemporaryDir tmp;
    const QString dir = tmp.path() + "/kantor";
    // A source that returns false stands for a system that cannot give random bytes. It is set
    // through a free function and outlives the statement, so it has to be put back below.
    password::setRandomSource([](unsigned char*, int) { return false; });
    // EXPECT rather than ASSERT: if this fails the test goes on, and the next line still restores
    // the random source for later tests.
    EXPECT_THROW(install::createOffice(options(dir)), install::Error);
    password::setRandomSource({});
    // A folder that is gone and a folder that is empty both list as nothing, so either outcome
    // passes.
    EXPECT_TRUE(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty())
        << QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(' ').toStdString();
    // and the next run succeeds
    EXPECT_TRUE(install::createOffice(options(dir)).created);
}

TEST(Installer, AnotherInstallerWritingTheSharedRegionCacheDoesNotStopIt) {
    // The region database is made once and shared by every installer of the machine; an office
    // is made while another program holds a write lock on it. A cache folder of this test's own.
    QTemporaryDir tmp;
    const QByteArray previous = qgetenv("RUKAMA_CACHE");
    // qgetenv gives an empty array both for an unset variable and for one set to nothing. This
    // flag keeps the two apart for the restore at the end.
    const bool hadPrevious = qEnvironmentVariableIsSet("RUKAMA_CACHE");
    qputenv("RUKAMA_CACHE", (tmp.path() + "/cache").toUtf8());
    // The first office fills the new cache folder, which gives the test a real region database to
    // lock.
    ASSERT_TRUE(install::createOffice(options(tmp.path() + "/pertama")).created);
    const QStringList caches = QDir(tmp.path() + "/cache").entryList({"regions-*.db"}, QDir::Files);
    ASSERT_EQ(caches.size(), 1);

    // A connection of its own, as another program's would be, holding the lock of a write
    // being committed: no reader gets past it while it is held.
    const QByteArray cachePath = QDir(tmp.path() + "/cache").filePath(caches[0]).toUtf8();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(cachePath.constData(), &other), SQLITE_OK);
    // ASSERT matters here: without the lock the rest of the test would pass and prove nothing.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        // A probe with a third connection. In SQLite's WAL mode an exclusive transaction would
        // still let readers in, so the test first shows that this lock really keeps them out.
        sqlite3* reader = nullptr;
        ASSERT_EQ(sqlite3_open(cachePath.constData(), &reader), SQLITE_OK);
        // A plain connection has no busy timeout, so SQLite answers SQLITE_BUSY at once instead of
        // waiting. Reading sqlite_master needs the shared lock that the other connection denies.
        EXPECT_EQ(sqlite3_exec(reader, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr), SQLITE_BUSY)
            << "the lock blocks a reader";
        sqlite3_close(reader);
    }
    // The lock is held during the whole call and released only afterwards, so the installer cannot
    // succeed by waiting for it to end.
    EXPECT_NO_THROW(EXPECT_TRUE(install::createOffice(options(tmp.path() + "/kedua")).created));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Being created is not the whole proof: the second office must hold a full village table, with
    // as many rows as the first office, which was made with no lock in the way.
    const long long villages = db::Database::open(tmp.path() + "/kedua/program/setting.mdb")->count("Desa");
    EXPECT_GT(villages, 80000);
    EXPECT_EQ(villages, db::Database::open(tmp.path() + "/pertama/program/setting.mdb")->count("Desa"));

    if (hadPrevious) qputenv("RUKAMA_CACHE", previous);
    else qunsetenv("RUKAMA_CACHE");
}

TEST(Installer, RefusesAnEmptyPasswordOrName) {
    QTemporaryDir tmp;
    for (int which = 0; which < 3; ++which) {
        // A folder for each round, so one round cannot influence the next. With which = 1 the
        // folder is k1 and only the user name is cleared; 0 clears the password and 2 the
        // operator's name.
        install::Options o = options(tmp.path() + "/k" + QString::number(which));
        (which == 0 ? o.first.password : which == 1 ? o.first.user : o.first.operatorName).clear();
        EXPECT_THROW(install::createOffice(o), install::Error) << which;
        // The refusal must also leave nothing that a later run would take for an existing office.
        EXPECT_FALSE(install::officeExists(o.dir));
    }
}

TEST(Installer, CopiesEveryTemplateIntoTheProgramFolder) {
    QTemporaryDir tmp;
    const QString templates = tmp.path() + "/templates";
    QDir().mkpath(templates);
    for (const char* name : {"2007022131.des", "2000080200.dll"}) {
        QFile f(templates + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The content carries the file's own name, as in "isi 2000080200.dll", so templates copied
        // under each other's names would be noticed.
        f.write(QByteArray("isi ") + name);
    }
    install::Options o = options(tmp.path() + "/kantor");
    o.templatesDir = templates;
    const install::Report r = install::createOffice(o);
    ASSERT_TRUE(r.created);
    for (const char* name : {"2007022131.des", "2000080200.dll"}) {
        QFile f(install::programDirOf(o.dir) + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        EXPECT_EQ(f.readAll(), QByteArray("isi ") + name);
    }
    EXPECT_TRUE(r.lines.join('\n').contains("2 berkas templat"));
}

TEST(Installer, DemoFillsTheRegisterButNotTheEmptyDatabase) {
    QTemporaryDir tmp;
    install::Options o = options(tmp.path() + "/kantor");
    o.demo = true;
    o.demoResidents = 40;
    const install::Report r = install::createOffice(o);
    ASSERT_TRUE(r.created);
    const QString program = install::programDirOf(o.dir);
    db::DatabasePtr penduduk = db::Database::open(program + "/penduduk.mdb");
    EXPECT_EQ(penduduk->count(Penduduk::Table), 40);
    // The residents live in the delivered village and carry the operator's stamp.
    const auto first = penduduk->select(Penduduk::Table, {}, {}, 1).front();
    EXPECT_EQ(db::asText(first[Penduduk::Desa]), "SUKAMAJU");
    EXPECT_TRUE(db::asText(first[Penduduk::KTP]).startsWith("320210"));
    // options() gives the name as "Budi"; the register is expected to hold it in capitals.
    EXPECT_EQ(db::asText(first[Penduduk::Pencatat]), "BUDI");
    // Kosong.mdb has the same residents table, and the demo rows must not reach it.
    EXPECT_EQ(db::Database::open(program + "/Kosong.mdb")->count(Penduduk::Table), 0);
    EXPECT_TRUE(r.lines.join('\n').contains("40 penduduk"));
}

// The generated residents carry every field a real register holds for each resident, the
// parents' names of heads and wives included (the resident form saves no one without them),
// and the marriage document of the married.
TEST(Installer, DemoResidentsCarryEveryFieldOfARealRegister) {
    QTemporaryDir tmp;
    install::Options o = options(tmp.path() + "/kantor");
    o.demo = true;
    o.demoResidents = 300;
    ASSERT_TRUE(install::createOffice(o).created);
    db::DatabasePtr penduduk = db::Database::open(install::programDirOf(o.dir) + "/penduduk.mdb");
    using namespace Penduduk;
    // Field positions that must be filled for every resident. NoStatus is left out because it is
    // required only of the married, and is checked apart in the loop.
    const int always[] = {NoInduk, KTP, NoKK, UrutKK, Nama, TempatLahir, TanggalLahir, JenisKelamin,
                          GolDarah, Agama, Status, Alamat, RT, RW, Dukuh, Desa, Kecamatan, Kabupaten,
                          Propinsi, KodePOS, Pendidikan, Pekerjaan, Kewargaan, Suku, StatusTinggal,
                          TinggalSekarang, NamaBapak, AlamatBapak, NamaIbu, AlamatIbu, PosisiDalamKK,
                          TglMasukDs, JamMasuk, Pencatat};
    const auto rows = penduduk->select(Penduduk::Table);
    ASSERT_EQ(rows.size(), 300u);
    int married = 0;
    for (const auto& r : rows) {
        const QString who = db::asText(r[NoInduk]);
        // Trimmed first, so a field of blanks counts as empty. The message names the resident and
        // the field's position.
        for (int f : always) EXPECT_FALSE(db::asText(r[f]).trimmed().isEmpty()) << who.toStdString() << " field " << f;
        if (db::asText(r[Status]) == QLatin1String("KAWIN")) {
            ++married;
            EXPECT_FALSE(db::asText(r[NoStatus]).isEmpty()) << who.toStdString();
        }
    }
    // Guards the check inside the loop, which would pass unseen if no resident were married.
    EXPECT_GT(married, 50);
}

TEST(Installer, LauncherStartsItsProgramInTheProgramFolder) {
    QTemporaryDir tmp;
    // The space in the folder name checks that the launcher passes the program's path on as one
    // word.
    const QString bin = tmp.path() + "/bin dengan spasi";
    QDir().mkpath(bin);
    // A stand-in for the tax program: records its folder and arguments.
    {
        QFile f(bin + "/pbb");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // ran.txt is a relative name, so the place where it appears also tells which folder the
        // program ran in. The first line is that folder, the second the arguments.
        f.write("#!/bin/sh\npwd > ran.txt\necho \"$@\" >> ran.txt\n");
        f.close();
        // Without the owner's execute right the launcher could not start the script.
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    install::Options o = options(tmp.path() + "/kantor");
    o.binDir = bin;
    ASSERT_TRUE(install::createOffice(o).created);
    const QString program = install::programDirOf(o.dir);

    QProcess p;
    p.setWorkingDirectory(tmp.path());   // started from elsewhere: the launcher moves in
    p.start(program + "/pbb.exe", {"satu", "dua"});
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QFile ran(program + "/ran.txt");
    ASSERT_TRUE(ran.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(ran.readAll()).split('\n');
    // Both sides are resolved to canonical paths, since the temporary folder may be reached
    // through a symbolic link that pwd spells differently.
    EXPECT_EQ(QFileInfo(lines.value(0)).canonicalFilePath(), QFileInfo(program).canonicalFilePath());
    EXPECT_EQ(lines.value(1), "satu dua");
}

class MasterPasswordTest : public OfficeTest {
protected:
    QString sandi(const char* kode) {
        const auto rows = office->open(dbfile::DesaMsg)
                              ->select(DesaMaster::Table, db::Criteria::eq(DesaMaster::Kode, kode));
        return rows.empty() ? QString("<none>") : db::asText(rows[0][DesaMaster::Sandi]);
    }
};

TEST_F(MasterPasswordTest, ChangesOnlyWithTheSystemPassword) {
    const QString before = sandi(DesaMaster::Umum);
    EXPECT_EQ(install::setMasterPassword(office->programDir(), DesaMaster::Umum, "salah", "baru"),
              install::MasterChange::WrongPassword);
    // The system password is right this time, so the refusal can only come from the code.
    EXPECT_EQ(install::setMasterPassword(office->programDir(), "TIDAKADA", TempOffice::Password, "baru"),
              install::MasterChange::UnknownCode);
    EXPECT_EQ(sandi(DesaMaster::Umum), before);

    EXPECT_EQ(install::setMasterPassword(office->programDir(), DesaMaster::Umum, TempOffice::Password,
                                         "Induk-Baru"),
              install::MasterChange::Changed);
    const QString after = sandi(DesaMaster::Umum);
    // The new password is stored as a verifier and not as its text, so it is checked by matching
    // rather than by comparing strings.
    EXPECT_TRUE(password::isVerifier(after));
    EXPECT_TRUE(password::matchPassword(after, "Induk-Baru"));
    EXPECT_FALSE(password::matchPassword(after, "%71"));
    // Another code's password still matches, so the change touched only the row asked for.
    EXPECT_TRUE(password::matchPassword(sandi(DesaMaster::User1), "pINTU mASUKAN"));
}

TEST_F(MasterPasswordTest, EmptyNewPasswordSwitchesItOff) {
    // Switching off has its own result, Cleared, so a caller can tell it from Changed.
    EXPECT_EQ(install::setMasterPassword(office->programDir(), DesaMaster::User2, TempOffice::Password, ""),
              install::MasterChange::Cleared);
    EXPECT_EQ(sandi(DesaMaster::User2), "");
}

TEST_F(MasterPasswordTest, PlainSystemPasswordOfAnOldFileWorksAndBecomesAVerifier) {
    db::DatabasePtr d = office->open(dbfile::DesaMsg);
    // The empty criteria put no condition on the update. The password goes in as plain text, past
    // the code that would turn it into a verifier.
    d->update(DesaKey::Table, {}, {{DesaKey::Sistem, "lama"}});
    // Lets go of this test's handle before the installer opens the same file.
    d.reset();
    EXPECT_EQ(install::setMasterPassword(office->programDir(), DesaMaster::Umum, "lama", "x"),
              install::MasterChange::Changed);
    const auto key = office->open(dbfile::DesaMsg)->select(DesaKey::Table);
    const QString stored = db::asText(key[0][DesaKey::Sistem]);
    EXPECT_TRUE(password::isVerifier(stored));
    // Only the form of storage changes: the same system password must still open the file
    // afterwards.
    EXPECT_TRUE(password::matchPassword(stored, "lama"));
}

TEST_F(MasterPasswordTest, FailingRandomSourceWritesNothing) {
    const QString before = sandi(DesaMaster::Umum);
    password::setRandomSource([](unsigned char*, int) { return false; });
    // Here the random source's own error comes through, while createOffice reports the same
    // failure as install::Error.
    EXPECT_THROW(install::setMasterPassword(office->programDir(), DesaMaster::Umum,
                                            TempOffice::Password, "baru"),
                 password::RandomError);
    password::setRandomSource({});
    // The old value is still in place, so the failure came before anything was written for this
    // code.
    EXPECT_EQ(sandi(DesaMaster::Umum), before);
}

TEST_F(MasterPasswordTest, MissingOfficeIsReported) {
    // Code and system password are both valid, so only the folder is at fault. It is reported as a
    // result, not thrown.
    EXPECT_EQ(install::setMasterPassword(office->dir() + "/tidak-ada", DesaMaster::Umum,
                                         TempOffice::Password, "x"),
              install::MasterChange::NoOffice);
}

}  // namespace
