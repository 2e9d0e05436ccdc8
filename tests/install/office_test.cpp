// The office folder the installer makes: every database and table from its layout, the
// delivered rows, the drive-C copies, the launchers, and no password in clear.
#include "common/Layouts.h"
#include "common/Password.h"
#include "install/Catalogue.h"
#include "install/Delivered.h"
#include "install/Launchers.h"
#include "platform/db/Database.h"
#include "platform/office/Templates.h"
#include "platform/sys/Paths.h"
#include "support/TempOffice.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

namespace {

using Row = std::vector<QVariant>;

// An empty table gives an empty Row instead of an error. Indexing that is undefined, so a test
// should know that the row exists, by a count or a size check, before it reads a field.
Row firstRow(const db::DatabasePtr& d, const QString& table) {
    auto rows = d->select(table, {}, {}, 1);
    return rows.empty() ? Row() : rows.front();
}

// Compares a layout read back from a file with its definition. It has to return void because
// ASSERT leaves the function with a plain return; that ends only this helper, and the calling test
// goes on with the next table.
void expectSameLayout(const db::TableLayout& got, const db::TableLayout& want, const QString& where) {
    // Guards the indexing below, where one index runs over both lists.
    ASSERT_EQ(got.fields.size(), want.fields.size()) << where.toStdString();
    for (size_t i = 0; i < want.fields.size(); ++i) {
        EXPECT_EQ(got.fields[i].name, want.fields[i].name) << where.toStdString() << " " << i;
        EXPECT_EQ(got.fields[i].type, want.fields[i].type) << where.toStdString() << " " << i;
        // Only text fields have a width worth comparing, as in the layout tests.
        if (want.fields[i].type == db::FieldType::Text) {
            EXPECT_EQ(got.fields[i].width, want.fields[i].width) << where.toStdString() << " " << i;
        }
    }
}

TEST_F(OfficeTest, EveryDatabaseHasItsTablesAsDefined) {
    for (const install::ProgramDatabase& entry : install::programDatabases()) {
        const QString file = QString::fromUtf8(entry.file);
        ASSERT_TRUE(QFileInfo(office->path(file)).isFile()) << entry.file;
        db::DatabasePtr d = office->open(file);
        // Together with the hasTable check for each layout, the equal count rules out extra tables
        // as well as lacking ones.
        EXPECT_EQ(d->tables().size(), qsizetype(entry.tables.size())) << entry.file;
        for (const db::TableLayout* layout : entry.tables) {
            // Stops before the layout of an absent table is asked for, and names the file and the
            // table.
            ASSERT_TRUE(d->hasTable(layout->name)) << entry.file << " " << layout->name.toStdString();
            // Goes through names, order, types and text widths, so a change to a layout that the
            // created file does not carry shows up here with its field index.
            expectSameLayout(d->layout(layout->name), *layout, file + " " + layout->name);
        }
    }
}

TEST_F(OfficeTest, InstallationCheckFindsEveryRequiredFile) {
    // The names as the check writes them, resolved as the program resolves them.
    for (const char* name : {"PENDUDUK.MDB", "SETTING.MDB", "Desa.msg", "Telepon.mdb", "SHOW.MDB",
                             "C:\\WINDOWS\\KETERANGAN.MDB"})
        EXPECT_TRUE(sys::fileExists(QString::fromUtf8(name))) << name;
    // Shows that the Windows path was redirected into the test's own drive-C folder, so the check
    // above did not pass because of a file elsewhere on the machine.
    EXPECT_TRUE(sys::mapPath("C:\\WINDOWS\\KETERANGAN.MDB").startsWith(office->driveC()));
}

// The endings .prn and .set do not matter here: each copy has to open as a database and contain
// the table named beside it. The list mixes "C:" and "c:", so the path mapping must accept both.
TEST_F(OfficeTest, WorkingCopiesAtDriveCAreWholeDatabases) {
    const struct {
        const char* path;
        const char* table;
    } copies[] = {
        {"C:\\WINDOWS\\KETERANGAN.MDB", OfficeAddressList::Table},
        {"c:\\keterangan.mdb", OfficeAddressList::Table},
        {"C:\\intel\\lair.mdb", OfficeAddressList::Table},
        {"C:\\intel\\mati.mdb", OfficeAddressList::Table},
        {"C:\\intel\\pindah.mdb", OfficeAddressList::Table},
        {"C:\\intel\\penduduk.prn", TemplatePenduduk::Table},
        {"C:\\intel\\desa.set", Setingan::Table},
    };
    for (const auto& c : copies) {
        const QString path = sys::mapPath(QString::fromUtf8(c.path));
        // Checked before opening, so that an absent copy is reported under its Windows path.
        ASSERT_TRUE(QFileInfo(path).isFile()) << c.path;
        db::DatabasePtr d = db::Database::open(path);
        EXPECT_TRUE(d->hasTable(QString::fromUtf8(c.table))) << c.path;
    }
    // The merge copies carry the one merge record the letters edit.
    EXPECT_EQ(db::Database::open(sys::mapPath("C:\\intel\\lair.mdb"))->count(OfficeAddressList::Table), 1);
    // The photo folder is made along with the copies, directly under drive C.
    EXPECT_TRUE(QFileInfo(office->driveC() + "/FOTO").isDir());
}

TEST_F(OfficeTest, EmptyResidentDatabaseHasTheRegisterTablesAndNoRows) {
    for (const char* file : {dbfile::PendudukKosong, dbfile::Pendpid}) {
        db::DatabasePtr d = office->open(file);
        // The tables come from the catalogue entry of the full register, so a table added to the
        // register must also be present in both empty databases. Code that swaps one file for the
        // other can then find the same tables.
        for (const db::TableLayout* layout : install::programDatabase(dbfile::Penduduk).tables) {
            ASSERT_TRUE(d->hasTable(layout->name)) << file << " " << layout->name.toStdString();
            EXPECT_EQ(d->count(layout->name), 0) << file << " " << layout->name.toStdString();
        }
    }
    EXPECT_EQ(db::Database::open(sys::mapPath(dbfile::PendudukPrn))->fieldCount(TemplatePenduduk::Table),
              TemplatePenduduk::FieldCount);
}

// Without these indexes lookups would still give the right rows, only slower, so no other test
// would notice that one is gone.
TEST_F(OfficeTest, RegisterIsIndexedByNumberNikCardAndName) {
    db::DatabasePtr d = office->open(dbfile::Penduduk);
    // SQLite keeps the CREATE INDEX text of each index in sqlite_master. Indexes it makes by
    // itself have NULL there, which becomes an empty string and does no harm in the search below.
    const auto rows = d->query("SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ?",
                               {QString::fromUtf8(Penduduk::Table)});
    QStringList sql;
    for (const auto& r : rows) sql << r[0].toString();
    for (int field : install::pendudukIndexes()) {
        const QString name = layouts::penduduk().fields[field].name;
        // The quotes belong to the search: without them "Nama" would also be found in an index on
        // "Nama Bapak". The check therefore relies on the installer quoting the column names.
        EXPECT_TRUE(sql.join('\n').contains('"' + name + '"')) << name.toStdString();
    }
}

// The installer creates exactly one user, and the login must work with the password given at
// installation although the file holds only a verifier of it.
TEST_F(OfficeTest, FirstUserIsStoredWithAVerifier) {
    db::DatabasePtr d = office->open(dbfile::DesaMsg);
    // Also makes the row below certain to exist before its fields are read.
    ASSERT_EQ(d->count(DesaSystem::Table), 1);
    const Row u = firstRow(d, DesaSystem::Table);
    EXPECT_EQ(u[DesaSystem::NamaTampil].toString(), TempOffice::User);
    EXPECT_EQ(u[DesaSystem::Pengguna].toString(), TempOffice::User);
    const QString stored = u[DesaSystem::KataKunci].toString();
    EXPECT_TRUE(password::isVerifier(stored));
    EXPECT_FALSE(stored.contains(TempOffice::Password));
    // The verifier differs from one installation to the next because of its salt, so it cannot be
    // compared with a fixed text; only matching a right and a wrong password proves it.
    EXPECT_TRUE(password::matchPassword(stored, TempOffice::Password));
    EXPECT_FALSE(password::matchPassword(stored, "rahasia-123"));
    EXPECT_EQ(u[DesaSystem::Identitas].toString(), "Ya");
    EXPECT_EQ(u[DesaSystem::Operator].toString(), TempOffice::Operator);
    EXPECT_EQ(u[DesaSystem::Peran].toString(), "Semua");
    // Null, not an empty text or zero: no value has been stored for this field yet.
    EXPECT_TRUE(u[DesaSystem::WarnaJudul].isNull());
}

// Four section fields get the same password, each through its own call for a verifier. Copying one
// verifier into all four would still let the user in but would show that the passwords are equal,
// which the check on earlier values rules out.
TEST_F(OfficeTest, SectionPasswordsStartAsTheFirstUsersPassword) {
    const Row key = firstRow(office->open(dbfile::DesaMsg), DesaKey::Table);
    ASSERT_FALSE(key.empty());
    QStringList seen;
    for (int field : {int(DesaKey::Sistem), int(DesaKey::Kependudukan), int(DesaKey::Keuangan),
                      int(DesaKey::Pajak)}) {
        const QString v = key[field].toString();
        EXPECT_TRUE(password::isVerifier(v)) << field;
        EXPECT_TRUE(password::matchPassword(v, TempOffice::Password)) << field;
        EXPECT_FALSE(seen.contains(v)) << "each verifier has its own salt";
        seen << v;
    }
    EXPECT_EQ(db::asInteger(key[DesaKey::Backup]), 4);
    EXPECT_EQ(db::asInteger(key[DesaKey::AplikasiTampil]), 1);
    EXPECT_TRUE(key[DesaKey::HiburanLetak].isNull());
}

TEST_F(OfficeTest, MasterPasswordsAreDeliveredAsVerifiersOfTheirValues) {
    db::DatabasePtr d = office->open(dbfile::DesaMsg);
    const auto all = d->select(DesaMaster::Table);
    // The tax key word and the tax program's master login follow the master passwords,
    // delivered switched off (empty).
    ASSERT_EQ(all.size(), install::masterDefaults().size() + 2);
    EXPECT_EQ(all[all.size() - 2][DesaMaster::Kode].toString(), DesaMaster::KunciPajak);
    // Qt treats a null and an empty string as equal, so either form passes. An empty stored value
    // matches no typed password, not even an empty one, which is what keeps these two entries
    // switched off.
    EXPECT_EQ(db::asText(all[all.size() - 2][DesaMaster::Sandi]), QString());
    EXPECT_EQ(all.back()[DesaMaster::Kode].toString(), DesaMaster::LoginPbb);
    EXPECT_EQ(db::asText(all.back()[DesaMaster::Sandi]), QString());
    // Drops the two trailing rows so that row i belongs to entry i of the defaults. The pairing
    // depends on the rows coming back in the order of that list.
    const std::vector<db::Row> rows(all.begin(), all.end() - 2);
    for (size_t i = 0; i < rows.size(); ++i) {
        const install::MasterDefault& m = install::masterDefaults()[i];
        EXPECT_EQ(rows[i][DesaMaster::Kode].toString(), m.kode);
        const QString stored = rows[i][DesaMaster::Sandi].toString();
        EXPECT_TRUE(password::isVerifier(stored)) << m.kode;
        EXPECT_TRUE(password::matchPassword(stored, QString::fromUtf8(m.value))) << m.kode;
    }
    EXPECT_EQ(QString::fromUtf8(install::masterDefaults()[0].value), "%71");
}

// Searches the raw bytes of the files instead of reading tables, so a password left in a free
// page, a script or a text file is found too.
TEST_F(OfficeTest, NoFileHoldsAPasswordInClear) {
    QStringList secrets = {TempOffice::Password};
    // None of these values may be empty, because an empty byte array counts as contained in every
    // file and the test would fail throughout.
    for (const install::MasterDefault& m : install::masterDefaults()) secrets << m.value;
    // Hidden files have to be asked for explicitly, and the walk goes down into subfolders.
    QDirIterator it(office->dir(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        QFile f(it.next());
        // The region database holds only the delivered region data; in its 13 MB of pages the
        // three bytes of a short master password turn up by chance.
        if (QFileInfo(f).fileName() == QLatin1String(dbfile::DesaDbsSet)) continue;
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        ++files;
        // Looks for the UTF-8 form only, which is also how SQLite stores text by default.
        for (const QString& s : secrets)
            EXPECT_FALSE(bytes.contains(s.toUtf8())) << f.fileName().toStdString();
    }
    // Keeps the test from passing on an empty or nearly empty folder, where nothing could be
    // found. The skipped region database is not counted.
    EXPECT_GT(files, 20);
}

TEST_F(OfficeTest, DeliveredRowsLetTheShellStart) {
    const Row s = firstRow(office->open(dbfile::Setting), Setingan::Table);
    // Ensures that the positions read below exist, since firstRow gives an empty row for an empty
    // table.
    ASSERT_EQ(int(s.size()), Setingan::FieldCount);
    EXPECT_FALSE(s[Setingan::Desa].toString().isEmpty());
    EXPECT_EQ(db::asInteger(s[Setingan::PanjangNIK]), 16);
    EXPECT_EQ(db::asInteger(s[Setingan::DigitInduk]), 6);
    // The column is two characters wide in its layout, so the delivered value has to fit.
    EXPECT_LE(s[Setingan::TandaCek].toString().size(), 2);
    // The prefix must be shorter than the full NIK of 16 digits, or no digits would be left to
    // tell residents apart.
    EXPECT_TRUE(s[Setingan::AwalanNIK].toString().size() < 16);

    const Row terms = firstRow(office->open(dbfile::VeziZode), IsdlmDesa::Table);
    EXPECT_EQ(terms[IsdlmDesa::Dusun].toString(), "Dusun");
    EXPECT_EQ(terms[IsdlmDesa::DusunSingkat].toString(), "Dsn");
    EXPECT_EQ(terms[IsdlmDesa::KecamatanSingkat].toString(), "Kec.");
    EXPECT_EQ(terms[IsdlmDesa::Camat].toString(), "Camat");
    EXPECT_EQ(terms[IsdlmDesa::PropinsiSingkat].toString(), "Prop.");
    EXPECT_EQ(terms[IsdlmDesa::KepalaDesa].toString(), "Kepala Desa");

    db::DatabasePtr log = office->open(dbfile::Desalog);
    const Row nomor = firstRow(log, NomorSurat::Table);
    // The year and, in the loop below, each letter counter start at 0, so no number has been given
    // out yet.
    EXPECT_EQ(db::asInteger(nomor[NomorSurat::Tahun]), 0);
    // One counter per index code: the types of a code share the counter of its first type, so
    // that no printed number stands on two letters; types 1 to 4 count on their own.
    const Row seting = firstRow(log, SetingSurat::Table);
    // Remembers for each index code the counter of the first type that uses it; later types with
    // that code are compared with it.
    std::map<QString, long long> counterOfCode;
    // Letter types count from 1, so the bound includes Count.
    for (int t = 1; t <= JenisSurat::Count; ++t) {
        const QString code = seting[SetingSurat::indexCode(t)].toString();
        const long long c = db::asInteger(seting[SetingSurat::counterChoice(t)]);
        EXPECT_FALSE(code.isEmpty());
        EXPECT_EQ(db::asInteger(nomor[NomorSurat::counter(t)]), 0);
        ASSERT_GE(c, 1) << t;
        // No type may point to a counter after itself. With the next check this fixes the counter:
        // the first type of a code can point neither later nor to an earlier type, which would
        // have another code, so it must point to itself. The lower bound of 1 also keeps the index
        // lookup below in range.
        ASSERT_LE(c, t) << t;
        // The type whose counter is borrowed must carry the same code. Type 17 borrows counter 8,
        // so the code stored for type 8 has to equal that of type 17.
        EXPECT_EQ(seting[SetingSurat::indexCode(int(c))].toString(), code) << t;
        if (t <= 4) {
            EXPECT_EQ(c, t);
        }
        // Set only on the first meeting, so the comparison after it is trivial there and real for
        // each later type with the same code.
        if (!counterOfCode.count(code)) counterOfCode[code] = c;
        EXPECT_EQ(counterOfCode[code], c) << t << " " << code.toStdString();
    }
    EXPECT_EQ(counterOfCode.size(), 12u) << "the delivered codes";
    EXPECT_EQ(db::asInteger(seting[SetingSurat::counterChoice(17)]), 8) << "474.2: Duplikat Nikah with Pergi Kawin";
    EXPECT_EQ(db::asInteger(seting[SetingSurat::counterChoice(6)]), 1) << "474.1: with the birth letters";
    // The logs start without rows; delivered entries would show up as letters or actions of this
    // office.
    for (const char* empty : {LogSurat::Table, LogData::Table, LogProgram::Table, LogSurat::ShowTable})
        EXPECT_EQ(log->count(empty), 0) << empty;

    const Row look = firstRow(office->open(dbfile::DesaST), DesaTampil::Table);
    // Compared as text here, unlike the margin below, which is read as a number.
    EXPECT_EQ(look[DesaTampil::UkuranHuruf].toString(), "36");
    EXPECT_EQ(db::asInteger(look[DesaTampil::BatasAtas]), 2340);

    const Row doc = firstRow(office->open(dbfile::Doc), DocSeting::Table);
    // The stored value has the right spelling although the column that holds it is named "Surat
    // Keterngan".
    EXPECT_EQ(doc[DocSeting::SuratKeterangan].toString(), "Surat Keterangan");
    // flagOf leads from a document's field to its on or off field in the same row: the invitation
    // is delivered on, the first private document off.
    EXPECT_EQ(db::asInteger(doc[DocSeting::flagOf(DocSeting::Undangan)]), 1);
    EXPECT_EQ(db::asInteger(doc[DocSeting::flagOf(DocSeting::Pribadi1)]), 0);
    EXPECT_EQ(office->open(dbfile::Doc)->tables().size(), 16);

    const Row menu = firstRow(office->open(dbfile::Comapl), ComaplMenu::Table);
    // The ampersand is part of the stored text; in a Qt menu it marks the letter after it as the
    // access key.
    EXPECT_EQ(menu[ComaplMenu::Istilah].toString(), "&Surat Menyurat");
    EXPECT_TRUE(db::asText(menu[ComaplMenu::Perintah]).isEmpty());

    // The single merge record has to be there to be edited, while the register itself starts
    // empty.
    EXPECT_EQ(office->open(dbfile::Keterangan)->count(OfficeAddressList::Table), 1);
    EXPECT_EQ(office->open(dbfile::Penduduk)->count(Penduduk::Table), 0);
}

TEST_F(OfficeTest, TemplatesAreInTheProgramFolder) {
    const QString templates = office::templatesDir();
    // Templates come from a separate build step. Without them there is nothing to compare, so the
    // test is skipped instead of failing.
    if (templates.isEmpty()) GTEST_SKIP() << "no templates built";
    QDirIterator it(templates, QDir::Files, QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        // The relative path keeps subfolders in the comparison: a template must lie in the same
        // subfolder of the office, not merely somewhere in it.
        const QString rel = QDir(templates).relativeFilePath(it.next());
        EXPECT_TRUE(QFileInfo(office->path(rel)).isFile()) << rel.toStdString();
        ++files;
    }
    // An existing but empty template folder would otherwise pass without a single check.
    EXPECT_GT(files, 0);
}

TEST_F(OfficeTest, LaunchersSayPlainlyWhenTheirProgramIsMissing) {
    for (const install::Companion& c : install::companions()) {
        const QFileInfo info(office->path(c.file));
        ASSERT_TRUE(info.isFile()) << c.file;
        EXPECT_TRUE(info.isExecutable()) << c.file;
    }
    // A companion whose program is not built (every one is, here: its launcher made for an empty
    // bin folder stands in): the launcher refuses with a message naming what is missing.
    QTemporaryDir emptyBin;
    ASSERT_TRUE(emptyBin.isValid());
    // Keeps the address of an element, so companions() must return a reference to a list that
    // lasts, not a temporary.
    const install::Companion* missing = &install::companions().back();
    const QString launcher = emptyBin.filePath(QString::fromLatin1(missing->file));
    {
        // The inner block closes the file before the script is started. Until then its text may
        // still be in the buffer, and Linux refuses to run a file that is open for writing.
        QFile f(launcher);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(install::launcherScript(*missing, emptyBin.path()).toUtf8());
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    QProcess p;
    p.start(launcher, {});
    // Also false if the script could not be started at all, for example without the executable bit
    // set above.
    ASSERT_TRUE(p.waitForFinished(10000));
    // 127 is the shell's usual exit code for a command that was not found, so a caller can tell
    // this case from an error inside the program.
    EXPECT_EQ(p.exitCode(), 127);
    const QString err = QString::fromUtf8(p.readAllStandardError());
    EXPECT_TRUE(err.contains(QString::fromLatin1(missing->file))) << err.toStdString();
    // Indonesian for "not yet installed"; the wording is part of what the user is promised.
    EXPECT_TRUE(err.contains("belum terpasang")) << err.toStdString();
}

TEST(Launcher, OnADesktopTheMainProgramShowsTheMessage) {
    // A bin folder with a stand-in main program that records how it was called.
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    const QString record = bin.filePath("called");
    {
        QFile main(bin.filePath("rukama"));
        ASSERT_TRUE(main.open(QIODevice::WriteOnly));
        // The shell repeats the printf format for each argument, so every argument is recorded
        // with a bar after it and the borders between them stay visible. Qt's arg() replaces only
        // %1; the %s is not a place marker to it and reaches the script unchanged.
        main.write(QStringLiteral("#!/bin/sh\nprintf '%s|' \"$@\" > '%1'\n").arg(record).toUtf8());
        main.close();
        main.setPermissions(main.permissions() | QFileDevice::ExeOwner);
    }
    const install::Companion* pbb = nullptr;
    // Wrapped in QLatin1String to compare the characters; a plain == on two const char pointers
    // would compare addresses.
    for (const install::Companion& c : install::companions())
        if (QLatin1String(c.file) == QLatin1String("pbb.exe")) pbb = &c;
    ASSERT_NE(pbb, nullptr);
    const QString script = bin.filePath("pbb.exe");
    {
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(install::launcherScript(*pbb, bin.path()).toUtf8());
        // Closed before the start for the same reason as above: the text must be written out and
        // the file no longer open for writing.
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    // The main program may be called only if there is a screen and Qt is not told to draw
    // offscreen. In all three cases the exit code stays 127.
    const struct { const char* display; const char* platform; bool shown; } cases[] = {
        {":0", "", true},
        {":0", "offscreen", false},   // tests: nobody could close the window
        {"", "", false},              // no screen: stderr only
    };
    for (const auto& c : cases) {
        // The first case leaves a record behind. Without removing it, the two cases that expect no
        // call would find that old file and fail.
        QFile::remove(record);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A Wayland session on the developer's machine would pass this variable on, and the case
        // without a screen could then seem to have one.
        env.remove("WAYLAND_DISPLAY");
        // For the last case the variable is set but empty, so the launcher has to treat an empty
        // value like none.
        env.insert("DISPLAY", c.display);
        env.insert("QT_QPA_PLATFORM", c.platform);
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(script, {});
        ASSERT_TRUE(p.waitForFinished(10000));
        EXPECT_EQ(p.exitCode(), 127) << c.display << c.platform;
        QFile called(record);
        EXPECT_EQ(called.exists(), c.shown) << c.display << c.platform;
        if (c.shown && called.open(QIODevice::ReadOnly)) {
            // Two arguments, hence two bars: the switch, and the whole message as one argument
            // despite its spaces.
            EXPECT_EQ(QString::fromUtf8(called.readAll()),
                      "--pesan|Maaf, program pembayaran PBB (pbb.exe) belum terpasang|");
        }
    }
}

}  // namespace
