// The start-up splash: the clock check against desalog.dll, the dated backup by mode, the
// working files, and how it closes into the login.

#include "support/BackupNames.h"
#include <QRegularExpression>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>

#include <QElapsedTimer>
#include <QTest>

#include <memory>

#include <sqlite3.h>

#include "platform/ui/Timer.h"
#include "platform/ui/DamagedFiles.h"
#include "common/BackupSet.h"
#include "common/KtpApplication.h"
#include "common/LayoutsAccessories.h"
#include "common/LayoutsBooks.h"
#include "common/Voters.h"
#include "shell/Wellcom.h"
#include "shell/frmSplash.h"
#include "support/HeldLock.h"
#include "shella_office.h"

namespace shella {
namespace {

using support::kBackupNames;

class Splash : public Office {
protected:
    void SetUp() override {
        Office::SetUp();
        logins = 0;
        frmSplash::loginOpener() = [this] { ++logins; };
        // A table "isi" in data files, by the names the office folder spells them, so that each
        // copy is seen to be of its file; the identity-card register, which the installer does not
        // deliver, made, so that every file can be copied.
        for (const char* name : {dbfile::Catatan, dbfile::Dpt, dbfile::Lahirmati, dbfile::Pembukuan, dbfile::Sppt,
                                 dbfile::Perangkat, dbfile::Saksi, dbfile::SettingDll, ktp::RegisterFile})
            makeDatabase(office->path(QString::fromUtf8(name)), "isi");
        setLastWrite(QDateTime(clock->now().date().addDays(-1), QTime(17, 0)));
    }
    void TearDown() override {
        frmSplash::loginOpener() = [] {};
        Office::TearDown();
    }

    static void makeDatabase(const QString& path, const char* table) {
        auto d = db::Database::open(path, true);
        d->createTable({QString::fromUtf8(table), {{QStringLiteral("a"), db::FieldType::Text, 20}}});
    }
    void setLastWrite(const QDateTime& when) const {
        QFile f(office->path(QString::fromUtf8(dbfile::Desalog)));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
    }
    void setMode(const QVariant& mode) const { setKey(DesaKey::Backup, mode); }

    frmSplash* start() {
        ui::flushDeletedForms();
        auto* s = forms::get<frmSplash>();
        s->show();
        return s;
    }
    QString backupDir(const QString& name = QString()) const {
        return office->path(QStringLiteral("Backup")) + (name.isEmpty() ? QString() : u'/' + name);
    }
    QStringList subfolders() const {
        return QDir(backupDir()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }
    QStringList filesIn(const QString& folder) const {
        QStringList names = QDir(backupDir(folder)).entryList(QDir::Files, QDir::Name);
        names.sort(Qt::CaseInsensitive);
        return names;
    }
    static QStringList sorted(QStringList l) {
        l.sort(Qt::CaseInsensitive);
        return l;
    }
    static bool hasTable(const QString& path, const QString& table) {
        try {
            return db::Database::open(path)->hasTable(table);
        } catch (const std::exception&) {
            return false;
        }
    }

    int logins = 0;
};

// Every data file of the backup set is named as a new office folder spells it: a copy restored
// by hand under that name on a disk that tells letter case apart replaces the file, not a second
// file beside it. The identity-card register is made by the first application only.
TEST(BackupSet, EveryFileIsNamedAsTheOfficeFolderSpellsIt) {
    const QStringList delivered =
        QDir(TempOffice::templateOffice() + QStringLiteral("/program")).entryList(QDir::Files);
    ASSERT_FALSE(delivered.isEmpty());
    QStringList misspelt;
    for (const backupset::File& f : backupset::files()) {
        const QString source = QString::fromUtf8(f.source);
        if (source == QLatin1String(ktp::RegisterFile)) continue;
        if (!delivered.contains(source))
            misspelt << source + QStringLiteral(" (the office folder: ") +
                            delivered.filter(QRegularExpression(QStringLiteral("^%1$").arg(QRegularExpression::escape(source)),
                                                                QRegularExpression::CaseInsensitiveOption))
                                .join(QStringLiteral(", ")) +
                            u')';
    }
    EXPECT_TRUE(misspelt.isEmpty()) << misspelt.join(u'\n').toStdString();
}

TEST_F(Splash, LoadSetsTheCaptions) {
    auto* s = start();
    EXPECT_EQ(s->lblPlatform->text(), QStringLiteral("Rukama"));
    EXPECT_EQ(s->lblVersion->text(), QStringLiteral("Version 1.1.4"));
    EXPECT_EQ(s->lblCompany->text(), QStringLiteral("Pamulo"));
    EXPECT_EQ(s->lblCopyright->text(), QStringLiteral("Diprogram oleh"));
    EXPECT_EQ(s->lblWarning->text(), QStringLiteral("Loading....."));
    EXPECT_EQ(s->lblCompanyProduct->text(), QStringLiteral("CompanyProduct"));
    EXPECT_EQ(s->lblProductName->text(), QStringLiteral("Tavoni Korvel"));
}

TEST_F(Splash, NoClockWarningForALastWriteTodayOrEarlier) {
    struct Case { QDateTime lastWrite; QDateTime now; };
    const Case cases[] = {
        {QDateTime(QDate(2026, 3, 1), QTime(23, 59)), QDateTime(QDate(2026, 3, 2), QTime(8, 0))},
        {QDateTime(QDate(2026, 3, 2), QTime(7, 0)), QDateTime(QDate(2026, 3, 2), QTime(8, 0))},
        {QDateTime(QDate(2026, 3, 2), QTime(23, 0)), QDateTime(QDate(2026, 3, 2), QTime(8, 0))},
        {QDateTime(QDate(2026, 1, 31), QTime(12, 0)), QDateTime(QDate(2026, 2, 1), QTime(8, 0))},
    };
    for (const Case& c : cases) {
        forms::unloadAll();
        boxes->clear();
        clock->set(c.now);
        setLastWrite(c.lastWrite);
        start();
        EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
        EXPECT_FALSE(launcher->ended());
    }
}

TEST_F(Splash, ALastWriteTomorrowWarnsAndYesEndsTheProgram) {
    clock->set(QDateTime(QDate(2026, 3, 2), QTime(8, 30)));
    setLastWrite(QDateTime(QDate(2026, 3, 3), QTime(10, 15, 20)));
    QDir(backupDir()).removeRecursively();
    boxes->push(ui::Answer::Yes);
    QString shownWhileOpen;
    boxes->whileOpen = [&](const ui::ScriptedDialogs::Box&) {
        shownWhileOpen = forms::find<frmSplash>()->lblCompanyProduct->text() + u'|' +
                         forms::find<frmSplash>()->lblProductName->text();
    };
    auto* s = start();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    const auto& box = boxes->last();
    EXPECT_EQ(box.text, QStringLiteral("Maaf, terakir transaksi Selasa, 03 Maret 2026 masak sekarang "
                                       "Senin, 02 Maret 2026\nSebaiknya seting tanggal dulu\n\n"
                                       "Apakah pingin mengeset tanggal dulu?"));
    EXPECT_EQ(box.buttons, int(ui::YesNo));
    EXPECT_EQ(box.icon, int(ui::Critical));
    EXPECT_TRUE(box.title.isEmpty());
    EXPECT_EQ(shownWhileOpen, QStringLiteral("Transaksi Terakir|03-03-2026 10:15:20"));
    EXPECT_TRUE(launcher->ended());
    EXPECT_FALSE(s->Timer1->isEnabled());
    EXPECT_FALSE(QFileInfo::exists(backupDir())) << "nothing after the check runs";
    s->unload();
    EXPECT_EQ(logins, 0) << "the login is not shown after Yes";
}

// "Tidak" is the answer that goes on: Escape ends the program as "Ya" does.
TEST_F(Splash, ALastWriteTomorrowClosedWithEscapeEndsTheProgram) {
    setLastWrite(QDateTime(clock->now().date().addDays(1), QTime(9, 0)));
    boxes->pushEscape();
    start();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().answer, ui::Answer::Yes);
    EXPECT_TRUE(launcher->ended());
}

TEST_F(Splash, ALastWriteTomorrowAndNoGoesOnWithTheBackup) {
    setLastWrite(QDateTime(clock->now().date().addDays(1), QTime(9, 0)));
    setMode(4);
    boxes->push(ui::Answer::No);
    auto* s = start();
    EXPECT_EQ(boxes->boxes.size(), 1u);
    EXPECT_FALSE(launcher->ended());
    EXPECT_EQ(filesIn(QStringLiteral("2026-03-02")), sorted(kBackupNames));
    EXPECT_TRUE(s->Timer1->isEnabled());
}

TEST_F(Splash, EachBackupModeNamesItsFolderAndCopiesEveryDataFile) {
    struct Case { QVariant mode; const char* folder; };
    const Case cases[] = {
        {1, "2026-03-02-083015"}, {2, "2026-03-02-0830"}, {3, "2026-03-02-08"}, {4, "2026-03-02"},
        {5, "2026-03"}, {6, "2026"}, {9, "2026-03-02"}, {QVariant(), "2026-03-02"},
    };
    for (const Case& c : cases) {
        forms::unloadAll();
        QDir(backupDir()).removeRecursively();
        setMode(c.mode);
        auto* s = start();
        const QString folder = QString::fromUtf8(c.folder);
        SCOPED_TRACE(folder.toStdString());
        EXPECT_EQ(s->Text1->text(), folder);
        EXPECT_EQ(subfolders(), QStringList{folder});
        EXPECT_EQ(filesIn(folder), sorted(kBackupNames));
    }
    // The copies are whole databases under their backup names.
    EXPECT_TRUE(hasTable(backupDir(QStringLiteral("2026-03-02/DtDesamsg.syd")), QStringLiteral("Key")));
    EXPECT_TRUE(hasTable(backupDir(QStringLiteral("2026-03-02/DataDesap.dbd")), QStringLiteral("PENDUDUK")));
    EXPECT_TRUE(hasTable(backupDir(QStringLiteral("2026-03-02/DataDesal.dld")), QStringLiteral("Nomorsurat")));
    EXPECT_TRUE(hasTable(backupDir(QStringLiteral("2026-03-02/DataDesal.dbd")), QStringLiteral("isi")));
    EXPECT_TRUE(QFileInfo(office->path(QStringLiteral("temp.tmp"))).size() > 0);
}

TEST_F(Splash, FolderNamesByModeAtOtherMoments) {
    const QDateTime at(QDate(2012, 5, 17), QTime(9, 3, 5));
    EXPECT_EQ(frmSplash::backupFolderName(1, at), QStringLiteral("2012-05-17-090305"));
    EXPECT_EQ(frmSplash::backupFolderName(2, at), QStringLiteral("2012-05-17-0903"));
    EXPECT_EQ(frmSplash::backupFolderName(3, QDateTime(QDate(2012, 5, 17), QTime(23, 0))),
              QStringLiteral("2012-05-17-23"));
    EXPECT_EQ(frmSplash::backupFolderName(5, at), QStringLiteral("2012-05"));
    EXPECT_EQ(frmSplash::backupFolderName(0, at), QString());
}

TEST_F(Splash, ASecondStartInTheSamePeriodKeepsTheFirstBackup) {
    setMode(4);
    start();
    const QString backup = backupDir(QStringLiteral("2026-03-02/DataDesap.dbd"));
    QFile f(backup);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray first = f.readAll();
    f.close();
    open(dbfile::Penduduk)->insert(QString::fromUtf8(Penduduk::Table),
                                   {QStringLiteral("0001"), QStringLiteral("0001")});
    clock->advanceSeconds(3600);
    forms::unloadAll();
    start();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), first);
    EXPECT_EQ(subfolders().size(), 1);
}

// The dated folder, or "Backup" itself, made a link to a folder outside the office: the start
// writes none of its copies (the users' password verifiers among them) behind it, and makes no
// folder there; the start goes on to the login as ever.
TEST_F(Splash, NoBackupIsWrittenThroughALink) {
    setMode(4);
    const QString outside = office->dir() + QStringLiteral("/luar");
    for (const QString& link : {backupDir(QStringLiteral("2026-03-02")), backupDir()}) {
        SCOPED_TRACE(link.toStdString());
        forms::unloadAll();
        ASSERT_TRUE(QDir(backupDir()).removeRecursively() || QFile::remove(backupDir()));
        ASSERT_TRUE(QDir().mkpath(outside));
        if (link != backupDir()) ASSERT_TRUE(QDir().mkpath(backupDir()));
        ASSERT_TRUE(QFile::link(outside, link));
        start();
        EXPECT_EQ(QDir(outside).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        ASSERT_TRUE(QFile::remove(link));
    }
}

TEST_F(Splash, EveryStartBacksUpInModeOne) {
    setMode(1);
    start();
    clock->advanceSeconds(60);
    forms::unloadAll();
    start();
    EXPECT_EQ(subfolders(), (QStringList{"2026-03-02-083015", "2026-03-02-083115"}));
    for (const QString& folder : subfolders()) EXPECT_EQ(filesIn(folder), sorted(kBackupNames));
}

// Beside the thirteen: the document archive, the identity-card applications, the tax program's
// users and receipt header, and what the office typed in its own tools, each copied whole with
// what it holds. The applications' register before the first application is passed over, and
// the next start in the period takes it without touching the copies made.
TEST_F(Splash, TheArchiveApplicationsAndTaxFilesAreCopiedWholeAndAFileNotThereYetIsPassedOver) {
    setMode(4);
    ASSERT_TRUE(QFile::remove(office->path(QStringLiteral("Penduduk.ktp"))));
    std::vector<QVariant> entry(DocGroup::FieldCount);
    entry[DocGroup::Uraian] = QStringLiteral("Undangan rapat");
    entry[DocGroup::Lokasi] = QStringLiteral("C:\\Surat\\rapat.docx");
    open(dbfile::Doc)->insert(QStringLiteral("Undangan"), entry);
    open(dbfile::Doc)->update(QString::fromUtf8(DocSeting::Table), {}, {{DocSeting::Undangan, QStringLiteral("Rapat")}});
    open(dbfile::NjopSystem)->update(QString::fromUtf8(NjopSystem::Table), {}, {{NjopSystem::User, QStringLiteral("kasir")}});
    open(dbfile::KwitansiKasir)->update(QString::fromUtf8(KwitansiKasir::Table), {}, {{KwitansiKasir::NoBukti, 7}});
    open(dbfile::VeziZode)->update(QString::fromUtf8(IsdlmDesa::Table), {}, {{IsdlmDesa::Dusun, QStringLiteral("Kampung")}});
    open(dbfile::Comapl)->update(QString::fromUtf8(ComaplMenu::Table), {}, {{ComaplMenu::Perintah, QStringLiteral("adm.exe")}});
    open(dbfile::DesaST)->update(QString::fromUtf8(DesaTampil::Table), {}, {{DesaTampil::JenisHuruf, QStringLiteral("Carlito")}});

    start();
    const QString folder = QStringLiteral("2026-03-02");
    QStringList withoutApplications = kBackupNames;
    withoutApplications.removeAll(QStringLiteral("DataDesak.dbd"));
    EXPECT_EQ(filesIn(folder), sorted(withoutApplications));
    const auto first = [&](const char* backup, const char* table, int field) {
        const auto rows = db::Database::open(backupDir(folder + u'/' + QString::fromUtf8(backup)))
                              ->select(QString::fromUtf8(table), {}, {}, 1);
        return rows.empty() ? QString() : db::asText(rows.front()[field]);
    };
    EXPECT_EQ(first("DataDesaa.dld", "Undangan", DocGroup::Lokasi), "C:\\Surat\\rapat.docx");
    EXPECT_EQ(first("DataDesaa.dld", DocSeting::Table, DocSeting::Undangan), "Rapat");
    EXPECT_EQ(first("DtDesanjp.dld", NjopSystem::Table, NjopSystem::User), "kasir");
    EXPECT_EQ(first("DtDesakwi.dbd", KwitansiKasir::Table, KwitansiKasir::NoBukti), "7");
    EXPECT_EQ(first("DtDesavez.dld", IsdlmDesa::Table, IsdlmDesa::Dusun), "Kampung");
    EXPECT_EQ(first("DtDesacom.dld", ComaplMenu::Table, ComaplMenu::Perintah), "adm.exe");
    EXPECT_EQ(first("DtDesatmp.dld", DesaTampil::Table, DesaTampil::JenisHuruf), "Carlito");

    // The first application makes the register; the receipt number moves on meanwhile.
    ASSERT_TRUE(QFile::copy(real(QString::fromUtf8(dbfile::PendudukKosong)), office->path(QStringLiteral("Penduduk.ktp"))));
    open("Penduduk.ktp")->insert(QString::fromUtf8(Penduduk::Table), {QStringLiteral("0007"), QStringLiteral("0007")});
    open(dbfile::KwitansiKasir)->update(QString::fromUtf8(KwitansiKasir::Table), {}, {{KwitansiKasir::NoBukti, 8}});
    clock->advanceSeconds(3600);
    forms::unloadAll();
    start();
    EXPECT_EQ(filesIn(folder), sorted(kBackupNames));
    EXPECT_EQ(first("DataDesak.dbd", Penduduk::Table, Penduduk::NoInduk), "0007");
    EXPECT_EQ(first("DtDesakwi.dbd", KwitansiKasir::Table, KwitansiKasir::NoBukti), "7")
        << "the day's first backup stays";
}

TEST_F(Splash, EmptyBackupsAreCopiedAgainOnlyForTheSettingsFiles) {
    setMode(4);
    QDir().mkpath(backupDir(QStringLiteral("2026-03-02")));
    for (const char* name : {"DtDesaset.dbd", "DtDesamsg.syd", "DataDesap.dbd", "DataDesal.dld"}) {
        QFile f(backupDir(QStringLiteral("2026-03-02/") + QString::fromUtf8(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    start();
    auto size = [&](const char* name) {
        return QFileInfo(backupDir(QStringLiteral("2026-03-02/") + QString::fromUtf8(name))).size();
    };
    EXPECT_GT(size("DtDesaset.dbd"), 0);
    EXPECT_GT(size("DtDesamsg.syd"), 0);
    EXPECT_EQ(size("DataDesap.dbd"), 0);
    EXPECT_EQ(size("DataDesal.dld"), 0);
    EXPECT_GT(size("DataDesac.dbd"), 0);
}

// A database another program holds locked is never copied as bytes halfway through a write:
// it is passed over, leaves no part of itself behind, and is copied at the next start. A file
// that is not a database is copied as it is.
TEST_F(Splash, ALockedDatabaseIsCopiedAtTheNextStartAndOtherFilesAsBytes) {
    setMode(4);
    const QByteArray plain("bukan database\r\n");
    {
        QFile f(office->path(QString::fromUtf8(dbfile::Telepon)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(plain);
    }
    // Another program in the middle of writing the register, and the tax program in the middle
    // of writing its users: each holds a lock no reader passes.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(office->path(QString::fromUtf8(dbfile::Penduduk)).toUtf8().constData(), &other),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE; DELETE FROM \"PENDUDUK\"", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3* tax = nullptr;
    ASSERT_EQ(sqlite3_open(office->path(QString::fromUtf8(dbfile::NjopSystem)).toUtf8().constData(), &tax),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(tax, "BEGIN EXCLUSIVE; DELETE FROM \"system\"", nullptr, nullptr, nullptr), SQLITE_OK);
    start();
    const QString folder = QStringLiteral("2026-03-02");
    QStringList withoutRegister = kBackupNames;
    withoutRegister.removeAll(QStringLiteral("DataDesap.dbd"));
    withoutRegister.removeAll(QStringLiteral("DtDesanjp.dld"));
    EXPECT_EQ(sorted(QDir(backupDir(folder)).entryList(QDir::Files | QDir::Hidden)), sorted(withoutRegister));
    QFile copy(backupDir(folder + QStringLiteral("/DataDesat.dbd")));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), plain);

    for (sqlite3* held : {other, tax}) {
        sqlite3_exec(held, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(held);
    }
    forms::unloadAll();
    start();
    EXPECT_EQ(filesIn(folder), sorted(kBackupNames));
    EXPECT_TRUE(hasTable(backupDir(folder + QStringLiteral("/DataDesap.dbd")), QStringLiteral("PENDUDUK")));
    EXPECT_EQ(db::Database::open(backupDir(folder + QStringLiteral("/DtDesanjp.dld")))
                  ->count(QString::fromUtf8(NjopSystem::Table)),
              1)
        << "the tax users as they stood, not the half-done write";
}

TEST_F(Splash, ModeZeroMakesNoBackupAndPreparesNoWorkingFile) {
    setMode(0);
    QDir(backupDir()).removeRecursively();
    QFile::remove(real(QStringLiteral("C:\\intel\\lair.mdb")));
    QFile::remove(office->path(QStringLiteral("Pendpid.mdb")));
    QFile::remove(office->path(QString::fromUtf8(dbfile::Keterangan)));
    auto* s = start();
    EXPECT_TRUE(QFileInfo(backupDir()).isDir());
    EXPECT_TRUE(subfolders().isEmpty());
    EXPECT_FALSE(present(QStringLiteral("C:\\intel\\lair.mdb")));
    EXPECT_FALSE(present(QStringLiteral("Pendpid.mdb")));
    // The letter merge database comes back before the mode is read, whatever the mode.
    EXPECT_TRUE(hasTable(office->path(QString::fromUtf8(dbfile::Keterangan)),
                         QString::fromUtf8(OfficeAddressList::Table)));
    EXPECT_TRUE(QFileInfo(office->path(QStringLiteral("temp.tmp"))).isFile());
    EXPECT_EQ(s->Text1->text(), QStringLiteral("2026-03-02"));
    EXPECT_TRUE(s->Timer1->isEnabled()) << "the splash still closes by its timer";
}

TEST_F(Splash, WorkingFilesArePutInPlace) {
    setMode(4);
    QFile::remove(real(QString::fromUtf8(dbfile::KeteranganWindows)));
    QFile::remove(real(QString::fromUtf8(dbfile::KeteranganC)));
    makeDatabase(real(QString::fromUtf8(dbfile::KeteranganC)), "penanda");
    for (const char* f : {dbfile::Lair, dbfile::Mati, dbfile::PindahMerge, dbfile::PendudukPrn, dbfile::DesaSet})
        QFile::remove(real(QString::fromUtf8(f)));
    { QFile empty(real(QString::fromUtf8(dbfile::Mati))); ASSERT_TRUE(empty.open(QIODevice::WriteOnly)); }
    QFile::remove(office->path(QStringLiteral("Pendpid.mdb")));
    makeDatabase(office->path(QStringLiteral("Pembkshow.mdb")), "penanda");

    start();

    const QString merge = QString::fromUtf8(OfficeAddressList::Table);
    EXPECT_TRUE(hasTable(real(QString::fromUtf8(dbfile::KeteranganWindows)), merge));
    EXPECT_TRUE(hasTable(real(QString::fromUtf8(dbfile::KeteranganC)), merge));
    EXPECT_FALSE(hasTable(real(QString::fromUtf8(dbfile::KeteranganC)), QStringLiteral("penanda")))
        << "overwritten from the program folder when the Windows copy was recreated";
    for (const char* f : {dbfile::Lair, dbfile::Mati, dbfile::PindahMerge})
        EXPECT_TRUE(hasTable(real(QString::fromUtf8(f)), merge)) << f;
    EXPECT_TRUE(hasTable(real(QString::fromUtf8(dbfile::PendudukPrn)), QString::fromUtf8(Penduduk::Table)));
    EXPECT_EQ(db::Database::open(real(QString::fromUtf8(dbfile::PendudukPrn)))->count(QString::fromUtf8(Penduduk::Table)), 0);
    EXPECT_TRUE(hasTable(real(QString::fromUtf8(dbfile::DesaSet)), QString::fromUtf8(Setingan::Table)));
    EXPECT_TRUE(hasTable(office->path(QStringLiteral("Pendpid.mdb")), QString::fromUtf8(Penduduk::Table)));
    EXPECT_TRUE(hasTable(office->path(QStringLiteral("Pembkshow.mdb")), QStringLiteral("penanda")))
        << "an existing journal copy stays";
}

TEST_F(Splash, AMissingJournalCopyIsMadeFromTheBooks) {
    setMode(4);
    QFile::remove(office->path(QStringLiteral("Pembkshow.mdb")));
    start();
    EXPECT_TRUE(hasTable(office->path(QStringLiteral("Pembkshow.mdb")), QStringLiteral("isi")));
}

TEST_F(Splash, TheFirstTickClosesTheSplashAndShowsTheLogin) {
    auto* s = start();
    ASSERT_TRUE(s->Timer1->isEnabled());
    EXPECT_EQ(s->Timer1->interval(), 1000);
    EXPECT_EQ(logins, 0);
    s->Timer1->tick();
    EXPECT_EQ(s->Label1->text(), QStringLiteral("1"));
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(forms::find<frmSplash>(), nullptr);
}

TEST_F(Splash, ADamagedDesaMsgIsNamedHoweverTheSplashCloses) {
    // The login that the splash opens finds desa.msg damaged or empty: the file is named before
    // the installation message, whether the splash closes by its own tick, a key or a click.
    frmSplash::loginOpener() = [] { forms::get<Wellcom>()->show(); };
    const QByteArray contents[] = {QByteArray(), QByteArray("bukan database sama sekali, rusak")};
    for (const QByteArray& content : contents) {
        for (int way = 0; way < 3; ++way) {
            SCOPED_TRACE(std::to_string(way) + (content.isEmpty() ? " empty" : " damaged"));
            forms::unloadAll();
            ui::flushDeletedForms();
            ui::forgetReportedDamage();
            ui::clearProgramEnded();
            boxes->clear();
            {
                QFile f(office->path(QString::fromUtf8(dbfile::DesaMsg)));
                ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                f.write(content);
            }
            auto* s = start();
            if (way == 0)
                s->Timer1->tick();
            else if (way == 1)
                QTest::keyClick(s, Qt::Key_Space);
            else
                s->Frame1_Click();
            // Expected boxes: the damaged file, then the installation message.
            ASSERT_EQ(boxes->boxes.size(), 2u) << boxes->describe().toStdString();
            EXPECT_TRUE(boxes->boxes[0].text.startsWith("Berkas desa.msg rusak"))
                << boxes->boxes[0].text.toStdString();
            EXPECT_EQ(boxes->boxes[1].title, "KESALAHAN SYSTEM 12");
            EXPECT_TRUE(ui::programEnded());
        }
    }
}

// Another program holds desa.msg for the whole start: the splash passes over its copies of it,
// and the login says at once that it is in use. Neither waits for the busy timeout (set long
// here, so that one wait of it stands out from the start's own time), at the first try or after
// "Coba lagi"; once the other program is done, the options are read and the login goes on.
TEST_F(Splash, ADesaMsgHeldForTheWholeStartIsToldAtOnce) {
    frmSplash::loginOpener() = [] { forms::get<Wellcom>()->show(); };
    setMode(4);
    constexpr int kBusyWait = 20000;
    auto lock = std::make_unique<HeldLock>(office->path(QString::fromUtf8(dbfile::DesaMsg)), kBusyWait);
    ASSERT_TRUE(lock->held());
    ASSERT_EQ(db::Database::busyTimeout(), kBusyWait);
    QElapsedTimer since;
    std::vector<qint64> toldAfter;
    std::vector<int> waitWhileTold;
    boxes->whileOpen = [&](const ui::ScriptedDialogs::Box&) {
        toldAfter.push_back(since.restart());
        waitWhileTold.push_back(db::Database::busyTimeout());
        if (toldAfter.size() == 2) lock->release();   // the other program is done meanwhile
    };
    boxes->push(ui::Answer::Retry);
    boxes->push(ui::Answer::Retry);
    since.start();
    start()->Timer1->tick();
    boxes->whileOpen = {};
    ASSERT_EQ(boxes->boxes.size(), 2u) << boxes->describe().toStdString();
    for (const auto& box : boxes->boxes) {
        EXPECT_EQ(box.text, "Berkas desa.msg sedang dipakai program lain: tunggu sampai program itu selesai, lalu ulangi");
        EXPECT_EQ(box.buttons, ui::RetryCancel);
    }
    ASSERT_EQ(toldAfter.size(), 2u);
    EXPECT_LT(toldAfter[0], kBusyWait) << "the start waited for the busy timeout before it told";
    EXPECT_LT(toldAfter[1], kBusyWait) << "\"Coba lagi\" waited for the busy timeout";
    EXPECT_EQ(waitWhileTold, (std::vector<int>{kBusyWait, kBusyWait})) << "the wait in force comes back";
    EXPECT_FALSE(ui::programEnded());
    auto* login = forms::find<Wellcom>();
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(login->isVisible());
    // The backup of the day holds every file but the one that was held; the next start takes it.
    QStringList withoutDesaMsg = kBackupNames;
    withoutDesaMsg.removeAll(QStringLiteral("DtDesamsg.syd"));
    EXPECT_EQ(filesIn(QStringLiteral("2026-03-02")), sorted(withoutDesaMsg));
}

TEST_F(Splash, AKeyOrAFrameClickClosesItAtOnce) {
    QTest::keyClick(start(), Qt::Key_Space);
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(forms::find<frmSplash>(), nullptr);
    auto* s = start();
    s->Frame1_Click();
    EXPECT_EQ(logins, 2);
}

}  // namespace
}  // namespace shella
