/*
 * Builds a new office folder in a temporary folder beside its final place and moves it in only
 * when everything is made. createOffice creates and fills the databases, loads the regions, takes
 * the empty copies of the resident database, adds demo data if asked, and writes the remaining
 * files. The helpers share no state in memory: each opens the databases it needs by path under the
 * staged program folder, so those must have been created first. The order of steps matters, since
 * later ones copy or read what earlier ones wrote. Failures leave as exceptions, and the temporary
 * folder is then removed with its contents.
 */
#include "install/Installer.h"

#include "install/Accessories.h"

#include "common/Voters.h"

#include "common/Layouts.h"
#include "common/RegisterIndexes.h"
#include "common/Password.h"
#include "install/Catalogue.h"
#include "install/DeliveredLookup.h"
#include "install/DeliveredSetting.h"
#include "install/Launchers.h"
#include "install/RegisterGenerator.h"
#include "install/Regions.h"
#include "platform/db/Database.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace install {
namespace {

QString join(const QString& dir, const QString& name) { return dir + QLatin1Char('/') + name; }

// mkpath also makes missing parent folders and succeeds when the folder is already there, so
// callers may ask for the same folder again, as copyTree does for each file.
void makeDir(const QString& path) {
    if (!QDir().mkpath(path)) throw Error(QStringLiteral("Tidak dapat membuat folder %1").arg(path));
}

// Makes one database of the catalogue in a single transaction: tables first, because indexes and
// rows need them, then indexes, then the delivered rows. Nothing is committed until the last row
// is in.
void createDatabase(const QString& programDir, const ProgramDatabase& entry, const FirstUser& first) {
    const QString path = join(programDir, QString::fromUtf8(entry.file));
    db::DatabasePtr d = db::Database::open(path, true);
    db::Transaction tx(*d);
    for (const db::TableLayout* layout : entry.tables) d->createTable(*layout);
    // The resident database takes further indexes from the shared lists, on top of those named in
    // its catalogue entry.
    if (QString::fromUtf8(entry.file) == QLatin1String(dbfile::Penduduk)) {
        for (int field : pendudukIndexes()) d->createIndex(Penduduk::Table, field);
        registerindexes::ensure(*d);
    }
    for (const auto& [table, field] : entry.indexes) d->createIndex(QString::fromUtf8(table), field);
    // The three deliverers are called for each database and pick their rows by the file name, so
    // no choice is made here. The lookup and settings rows go into the settings database only.
    deliverRows(QString::fromUtf8(entry.file), *d, first);
    deliverLookupRows(QString::fromUtf8(entry.file), *d);
    deliverSettingRows(QString::fromUtf8(entry.file), *d);
    tx.commit();
}

// Copies every file under `from` into `to`, keeping sub-folders. Returns the number of files.
int copyTree(const QString& from, const QString& to) {
    int copied = 0;
    // Hidden files are included. Only files are listed, so an empty sub-folder is not recreated in
    // the target.
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // The path below `from` is kept: with from "/t" and to "/p", the file "/t/surat/a.rtf"
        // goes to "/p/surat/a.rtf".
        const QString target = join(to, QDir(from).relativeFilePath(file));
        makeDir(QFileInfo(target).absolutePath());
        // QFile::copy refuses to overwrite, so an existing target has to go first. The result is
        // not looked at, because usually there is nothing to remove; a file that could not be
        // removed makes the copy below fail.
        QFile::remove(target);
        if (!QFile::copy(file, target))
            throw Error(QStringLiteral("Tidak dapat menyalin %1 ke %2").arg(file, target));
        ++copied;
    }
    return copied;
}

// "amd.bat": a small file of the program folder that the voter list window copies to its
// marker "dirlistdpt" (only its presence matters).
void writeMarkerSource(const QString& path) {
    QFile f(path);
    // Opened without the Text flag, so the written line end stays exactly CR LF on each platform.
    if (!f.open(QIODevice::WriteOnly) || f.write("@echo off\r\n") < 0)
        throw Error(QStringLiteral("Tidak dapat membuat %1").arg(path));
}

// "Kosong.gbr": the picture the forms show for a person without a photo, a grey outline of
// a head and shoulders (a PNG under the name the forms ask for).
void writePlaceholderPhoto(const QString& path) {
    QImage image(120, 150, QImage::Format_RGB32);
    image.fill(QColor(236, 236, 236));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(178, 178, 178));
    // Head and body share the centre line x = 60 of the 120-pixel width: the head spans 35 to 85,
    // the body 14 to 106.
    p.drawEllipse(QRectF(35, 22, 50, 58));
    // The body starts at y = 88 and is 80 high, so it would end at 168. The image is 150 high and
    // cuts off the lowest 18 pixels, which makes the shoulders run out of the picture.
    p.drawRoundedRect(QRectF(14, 88, 92, 80), 40, 40);
    // The painter has to finish before the image is saved.
    p.end();
    // The format is named because Qt could not derive it from the ending .gbr.
    if (!image.save(path, "PNG")) throw Error(QStringLiteral("Tidak dapat menulis %1").arg(path));
}

void copyDatabase(const QString& from, const QString& to) {
    // Makes the target's folder first: the "windows" and "intel" folders of drive C come into
    // being only through this call.
    makeDir(QFileInfo(to).absolutePath());
    db::Database::copyFile(from, to, true);
}

// Generated residents in the village of the delivered settings row.
int fillDemoRegister(const QString& programDir, int residents, const FirstUser& first) {
    const auto setting = db::Database::open(join(programDir, QString::fromUtf8(dbfile::Setting)))
                             ->select(Setingan::Table, {}, {}, 1);
    RegisterOptions r;
    // Without a settings row the region fields keep the defaults of RegisterOptions, and the
    // register is still generated.
    if (!setting.empty()) {
        const auto& s = setting.front();
        r.regionCode = db::asText(s[Setingan::AwalanNIK]);
        r.desa = db::asText(s[Setingan::Desa]);
        r.kecamatan = db::asText(s[Setingan::Kecamatan]);
        r.kabupaten = db::asText(s[Setingan::Kabupaten]);
        r.propinsi = db::asText(s[Setingan::Propinsi]);
        r.kodePos = db::asText(s[Setingan::KodePos]);
    }
    r.today = QDate::currentDate();
    r.pencatat = first.operatorName.toUpper();
    db::DatabasePtr d = db::Database::open(join(programDir, QString::fromUtf8(dbfile::Penduduk)));
    // The register must be filled before the officials are made, since both queries below take
    // their hamlets from it.
    const int made = int(RegisterGenerator::fill(*d, residents, r));
    // A head for every hamlet of the generated register, so that the letters name one.
    db::DatabasePtr officials =
        db::Database::open(join(programDir, QString::fromUtf8(dbfile::Perangkat)));
    static const char* const kNames[] = {"SUPARMAN", "WARSITO", "SAIFUL ANWAR", "DARSONO",
                                         "MUJIONO", "SLAMET RAHARJO", "KUSNADI", "SURATMAN"};
    int i = 0;
    // Sorted by hamlet, so the codes 1, 2, 3 follow the order of the hamlet names. The rows are
    // read from one database and inserted into another.
    for (const auto& row : d->query(QStringLiteral("SELECT DISTINCT %1 FROM %2 ORDER BY 1")
                                        .arg(db::quotedName(layouts::penduduk().fields[Penduduk::Dukuh].name),
                                             db::quotedName(QString::fromUtf8(Penduduk::Table))))) {
        std::vector<QVariant> head(Perangkat::FieldCount);
        head[Perangkat::Kode] = QString::number(i + 1);
        // The eight names are used in turn: a ninth hamlet would get the first name again, with
        // code 9.
        head[Perangkat::Nama] = QString::fromLatin1(kNames[i % std::size(kNames)]);
        head[Perangkat::Jabatan] = QStringLiteral("Kepala Dusun");
        head[Perangkat::KodeJabatan] = QString::number(Perangkat::KepalaDukuh);
        head[Perangkat::Dukuh] = row[0];
        officials->insert(QString::fromUtf8(Perangkat::Table), head);
        ++i;
    }
    // An RW head and an RT head for each hamlet, at the RW and RT of its first resident (the
    // engine takes the plain columns from the row of the smallest rowid), for the
    // identity-card blank.
    int k = 0;
    // The MIN(rowid) column is not read from the result, but it has to stay in the query: without
    // it the RW and RT could come from any resident of the hamlet, and not necessarily both from
    // the first.
    for (const auto& row : d->query(QStringLiteral("SELECT %1, %2, %3, MIN(rowid) FROM %4 GROUP BY %1 ORDER BY 1")
                                        .arg(db::quotedName(layouts::penduduk().fields[Penduduk::Dukuh].name),
                                             db::quotedName(layouts::penduduk().fields[Penduduk::RW].name),
                                             db::quotedName(layouts::penduduk().fields[Penduduk::RT].name),
                                             db::quotedName(QString::fromUtf8(Penduduk::Table))))) {
        for (const int code : {Jabatan::KetuaRW, Jabatan::KetuaRT}) {
            std::vector<QVariant> head(Perangkat::FieldCount);
            // Each hamlet uses two codes: the first gets 100 for its RW head and 101 for its RT
            // head, the second 102 and 103. They stay apart from the hamlet heads, which count
            // from 1, as long as there are at most 99 hamlets.
            head[Perangkat::Kode] = QString::number(100 + k);
            // Shifted by three, so the first hamlet's RW and RT heads take the fourth and fifth
            // name while its hamlet head has the first.
            head[Perangkat::Nama] = QString::fromLatin1(kNames[(k + 3) % std::size(kNames)]);
            head[Perangkat::Jabatan] = code == Jabatan::KetuaRW ? QStringLiteral("Ketua RW") : QStringLiteral("Ketua RT");
            head[Perangkat::KodeJabatan] = QString::number(code);
            head[Perangkat::Dukuh] = row[0];
            head[Perangkat::RW] = row[1];
            // An RW head stands above the single RTs, so that field is an empty string.
            head[Perangkat::RT] = code == Jabatan::KetuaRT ? row[2] : QVariant(QString());
            officials->insert(QString::fromUtf8(Perangkat::Table), head);
            ++k;
        }
    }
    return made;
}

// The receipt header from the village settings: letterhead lines, address, officer.
void fillReceiptHeader(const QString& programDir, const FirstUser& first) {
    const auto setting = db::Database::open(join(programDir, QString::fromUtf8(dbfile::Setting)))
                             ->select(Setingan::Table, {}, {}, 1);
    // With no settings row there is nothing to build the header from, and the receipt table stays
    // as delivered.
    if (setting.empty()) return;
    const auto& s = setting.front();
    db::DatabasePtr d =
        db::Database::open(join(programDir, QString::fromUtf8(dbfile::KwitansiKasir)));
    // Sets these fields without a condition, as the table holds one row. The prefixes are added
    // here because the settings keep the bare names.
    d->update(KwitansiKasir::Table, {},
              {{KwitansiKasir::Kabupaten,
                QStringLiteral("PEMERINTAH KABUPATEN ") + db::asText(s[Setingan::Kabupaten])},
               {KwitansiKasir::Kecamatan,
                QStringLiteral("KECAMATAN ") + db::asText(s[Setingan::Kecamatan])},
               {KwitansiKasir::Desa, QStringLiteral("DESA ") + db::asText(s[Setingan::Desa])},
               {KwitansiKasir::AlamatInstansi, db::asText(s[Setingan::AlamatDesa])},
               {KwitansiKasir::Petugas, first.operatorName.toUpper()}});
}

// Demo tax data: three payment groups and a bill for some residents of the demo register.
int fillDemoTax(const QString& programDir) {
    db::DatabasePtr d = db::Database::open(join(programDir, QString::fromUtf8(dbfile::Sppt)));
    const QString prefix = QStringLiteral("32.02.100.006.");
    db::Transaction tx(*d);
    // The same prefix goes into the tax settings and into each bill number below, so that the two
    // agree.
    d->update(SpptSeting::Table, {}, {{SpptSeting::KodeWilayah, prefix}});
    static const char* const kGroups[][2] = {{"KELOMPOK I", "SUPARMAN"},
                                             {"KELOMPOK II", "WARSITO"},
                                             {"KELOMPOK III", "DARSONO"}};
    for (int g = 0; g < 3; ++g)
        d->insert(SpptKelompok::Table, {g + 1, QString::fromLatin1(kGroups[g][0]),
                                        QString::fromLatin1(kGroups[g][1]), QString()});
    // At most 60 residents get a bill; a smaller register gives fewer bills, an empty one none.
    // The demo register has to be filled before this runs.
    const auto people =
        db::Database::open(join(programDir, QString::fromUtf8(dbfile::Penduduk)))
            ->select(Penduduk::Table, {}, {}, 60);
    int made = 0;
    for (const auto& p : people) {
        std::vector<QVariant> bill(SpptMaster::FieldCount);
        // Twenty bills share one middle number. The first bill ends in "001-0001.0", the
        // twenty-first in "002-0021.0" and the sixtieth in "003-0060.0".
        bill[SpptMaster::No_SPPT] = prefix + QStringLiteral("%1-%2.0")
                                                 .arg(made / 20 + 1, 3, 10, QLatin1Char('0'))
                                                 .arg(made + 1, 4, 10, QLatin1Char('0'));
        bill[SpptMaster::Nama] = p[Penduduk::Nama];
        bill[SpptMaster::AlamatWP] = p[Penduduk::Alamat];
        // Spreads the amounts without random numbers, so that each run gives the same ones. Bill 0
        // gets 5000 * 3 = 15000 and bill 1 gets 5000 * 10 = 50000; the highest possible is 5000 *
        // 42 = 210000. As 7 and 40 have no common factor, the first 40 bills all differ.
        bill[SpptMaster::TarifPajak] = 5000 * (3 + (made * 7) % 40);
        bill[SpptMaster::TglBayar] = QString();
        // Bills go to the three groups in turn and refer to a group by its name, not its number,
        // so the name has to equal the one inserted above.
        bill[SpptMaster::Kelompok] = QString::fromLatin1(kGroups[made % 3][0]);
        d->insert(SpptMaster::Table, bill);
        ++made;
    }
    tx.commit();
    return made;
}

}  // namespace

// Made absolute, so that a relative folder gives a full path in messages and renames.
QString programDirOf(const QString& dir) { return join(QDir(dir).absolutePath(), QStringLiteral("program")); }
QString driveCDirOf(const QString& dir) { return join(QDir(dir).absolutePath(), QStringLiteral("drive_c")); }

// One of the two folders is enough to count as an office. A drive_c left alone would therefore
// block the next run, which is why createOffice removes it when its last step fails.
bool officeExists(const QString& dir) {
    return QFileInfo::exists(programDirOf(dir)) || QFileInfo::exists(driveCDirOf(dir));
}

// Returns a report for the user. An existing office is not an error: it gives one line and no
// change. `created` is set only after both folders are in place; failures throw.
Report createOffice(const Options& o) {
    Report report;
    const QString dir = QDir(o.dir).absolutePath();
    if (officeExists(dir)) {
        report.lines << QStringLiteral("Folder kantor %1 sudah ada: tidak ada yang diubah.").arg(dir);
        return report;
    }
    // Checked before anything is written, but after the test for an existing office, which needs
    // none of these values.
    if (o.first.user.isEmpty()) throw Error(QStringLiteral("Nama pengguna pertama kosong"));
    if (o.first.operatorName.isEmpty()) throw Error(QStringLiteral("Nama operator kosong"));
    if (o.first.password.isEmpty()) throw Error(QStringLiteral("Kata kunci kosong"));

    makeDir(dir);
    // Placed inside the office folder so that the final renames stay on one file system and need
    // no copying. Its destructor deletes what is still in it, also when an exception passes; the
    // office folder itself stays.
    QTemporaryDir staging(join(dir, QStringLiteral(".rukama-setup-XXXXXX")));
    if (!staging.isValid())
        throw Error(QStringLiteral("Tidak dapat membuat folder kerja di %1").arg(dir));
    const QString program = join(staging.path(), QStringLiteral("program"));
    const QString driveC = join(staging.path(), QStringLiteral("drive_c"));
    makeDir(program);
    makeDir(driveC);

    int templates = 0;
    int demo = 0;
    int demoBills = 0;
    try {
        for (const ProgramDatabase& entry : programDatabases()) createDatabase(program, entry, o.first);
        loadRegions(program);

        // The empty resident database: penduduk.mdb as made, before any resident is added.
        const QString penduduk = join(program, QString::fromUtf8(dbfile::Penduduk));
        const QString kosong = join(program, QString::fromUtf8(dbfile::PendudukKosong));
        // Both empty copies must be made before the demo step, or they would contain the generated
        // residents.
        copyDatabase(penduduk, kosong);
        copyDatabase(kosong, join(program, QString::fromUtf8(dbfile::Pendpid)));

        fillReceiptHeader(program, o.first);
        if (o.demo) {
            // Register before tax, because the bills are made out to its residents.
            demo = fillDemoRegister(program, o.demoResidents, o.first);
            demoBills = fillDemoTax(program);
        }

        makeDir(join(program, QStringLiteral("Backup")));
        makeDir(join(program, QStringLiteral("DataLaporan")));
        writeLaunchers(program, o.binDir);
        // A missing templates folder does not stop the installation: the count stays 0 and the
        // report says that none were copied.
        if (!o.templatesDir.isEmpty() && QFileInfo(o.templatesDir).isDir())
            templates = copyTree(o.templatesDir, program);
        // Written after the templates, so that the generated picture and marker file replace any
        // template of the same name, while a template can replace a launcher.
        writePlaceholderPhoto(join(program, QStringLiteral("Kosong.gbr")));
        writeMarkerSource(join(program, QStringLiteral("amd.bat")));
        writeAccessoryFiles(program);

        // Drive C: the copies of the letter merge database and the working files that the
        // start-up otherwise prepares, so that a start without backup finds them too.
        const QString keterangan = join(program, QString::fromUtf8(dbfile::Keterangan));
        copyDatabase(keterangan, join(driveC, QStringLiteral("windows/Keterangan.mdb")));
        copyDatabase(keterangan, join(driveC, QStringLiteral("keterangan.mdb")));
        for (const char* merge : {"lair.mdb", "mati.mdb", "pindah.mdb"})
            copyDatabase(keterangan, join(driveC, QStringLiteral("intel/") + QString::fromUtf8(merge)));
        // Taken from the empty copy and not from penduduk.mdb, so it holds no residents even when
        // demo data was asked for.
        copyDatabase(kosong, join(driveC, QStringLiteral("intel/penduduk.prn")));
        copyDatabase(join(program, QString::fromUtf8(dbfile::Setting)),
                     join(driveC, QStringLiteral("intel/desa.set")));
        makeDir(join(driveC, QStringLiteral("FOTO")));
    } catch (const Error&) {
        // An Error already carries a message for the user and passes unchanged; the handler below
        // puts its own introduction before the text of any other standard exception.
        throw;
    } catch (const std::exception& e) {
        throw Error(QStringLiteral("Folder kantor tidak dapat dibuat: %1").arg(QString::fromUtf8(e.what())));
    }

    // drive_c first: the program folder is what marks a finished office folder.
    if (!QDir().rename(driveC, driveCDirOf(dir)))
        throw Error(QStringLiteral("Tidak dapat memindahkan %1 ke %2").arg(driveC, driveCDirOf(dir)));
    if (!QDir().rename(program, programDirOf(dir))) {
        // Takes drive_c back out, because officeExists would otherwise report an office and the
        // next attempt would change nothing.
        QDir(driveCDirOf(dir)).removeRecursively();
        throw Error(QStringLiteral("Tidak dapat memindahkan %1 ke %2").arg(program, programDirOf(dir)));
    }

    report.created = true;
    report.lines << QStringLiteral("Folder kantor dibuat: %1").arg(dir)
                 << QStringLiteral("  folder program: %1").arg(programDirOf(dir))
                 << QStringLiteral("  folder drive C: %1").arg(driveCDirOf(dir))
                 << QStringLiteral("Pengguna pertama: %1 (operator %2, peran Semua).")
                        .arg(o.first.user, o.first.operatorName)
                 << QStringLiteral("Kata kunci bagian Sistem, Kependudukan, Keuangan dan Pajak "
                                   "sama dengan kata kunci pengguna pertama; gantilah lewat menu "
                                   "\"Kunci hak pengolahan data\".")
                 << QStringLiteral("Kata kunci induk gerbang (UMUM, USER1, USER2) terpasang dengan "
                                   "nilai bawaannya; ubah atau kosongkan dengan: "
                                   "rukama-setup %1 --master-password KODE").arg(dir);
    // The counts are those actually made, which for the bills can be lower than the number of
    // residents.
    if (o.demo)
        report.lines << QStringLiteral("Data contoh: %1 penduduk, %2 tagihan PBB.").arg(demo).arg(demoBills);
    if (templates > 0)
        report.lines << QStringLiteral("%1 berkas templat disalin.").arg(templates);
    else
        report.lines << QStringLiteral("Tidak ada templat surat dan laporan yang disalin (folder %1).")
                            .arg(o.templatesDir.isEmpty() ? QStringLiteral("-") : o.templatesDir);
    return report;
}

}  // namespace install
