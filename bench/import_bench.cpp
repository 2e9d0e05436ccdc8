// The data import's transfers of an import file of 3,000 rows into a register (and a voter list)
// of 100,000, beside bare SQLite statements doing the same checks and the same insert ... select
// plus delete over the attached work file (compare "_Rukama" with "_Sqlite"):
//   ResidentTransfer  every row checked (a value fits its field, the register number and the
//                     NIK free in the register, the dead, the departed and the deleted), each
//                     row's folder judged and its pictures copied from below the chosen export's
//                     folder (a level for each drive, as the export lays them out) into the
//                     office's photo folder and put on disk together, then the rows written and
//                     their work rows deleted in one transaction
//   VoterTransfer     the duplicate question ticked: every row looked for among the voters by
//                     NIK and by birth date, name and place (a voter found read whole for the
//                     question), the pictures as above, then written the same way, each list
//                     number (numbered after the list's highest, as the hand-over numbers them)
//                     looked at again in that transaction
//   Handover         the chosen export put in place as the work file (copied through the engine,
//                    its table checked), the next number read from the register, every work
//                    row renumbered after it: beside a backup copy, the highest number of the
//                    four tables and one UPDATE
//   SimadesImport    the other village system's register ("Pend" of an Access file, 100,000
//                    rows) into an empty register: every row mapped and checked, its pictures
//                    copied into the empty photo folder, then written in one transaction; beside
//                    a bare libmdb walk and one prepared INSERT per row
// The pictures are an office's: every row names the photo folder, one in ten a photo and a
// signature (one in fifty of the other system's), a few are missing, and a few rows meet the
// other paths (a folder outside the office, a name that is a path, a file named in other letters,
// a file of the new name already there); the office's photo folder holds its own residents'
// pictures. Each iteration starts from fresh copies of the target and the work file and the
// photo folder as it was (not timed). Before timing both sides run once from the same copies and
// must leave the same rows, every field in value and kind: the rows added to the target and those
// left in the work file (the hand-over: the work file), the same pictures in the photo folder and
// the same verdict on every row, as the preview lists them.
#include "BareFiles.h"
#include "BareSqlite.h"
#include "CheckRun.h"
#include "Peers.h"
#include "RegisterFixture.h"
#include "RegisterPeers.h"

#include "common/Layouts.h"
#include "common/Numbering.h"
#include "common/PhotoFolder.h"
#include "common/PictureTarget.h"
#include "common/Voters.h"
#include "exchange/ImportWork.h"
#include "exchange/SimadesImport.h"
#include "support/AccessWriter.h"
#include "install/RegisterGenerator.h"
#include "platform/db/Database.h"
#include "platform/sys/Links.h"
#include "platform/sys/Paths.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <mdbtools.h>
#include <sqlite3.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace {

using bench::Statement;
namespace P = Penduduk;

const int kRegister = bench::sized(100000);
const int kImport = bench::sized(3000);

struct Files {
    QString folder;                           // the office's program folder
    QString register_, voters;                // pristine copies of the targets
    QString residentWork, voterWork;          // pristine work files
    QString target, work;                     // what an iteration works on
    QString empty;                            // the register without residents
    QString simades;                          // the other system's file
    QString keptTarget, keptWork;             // what our side left, for the comparison
    QString chosen;                           // the chosen export's folder, its pictures below it
    QString drive;                            // the office's drive_c, where the pictures go
    QSet<QString> office;                     // the pictures of the office's own residents
};

QString pendCol(int f) { return db::quotedName(layouts::penduduk().fields[f].name); }
QString dptCol(int f) { return db::quotedName(layouts::dpt().fields[f].name); }

// Copies the resident rows of the attached file `from` into the voter layout of d, as the voter
// benchmarks fill their list.
void votersFrom(db::Database& d, const QString& from) {
    d.attach(from, QStringLiteral("src"));
    QStringList to, cols;
    for (int i = P::NoInduk; i <= P::TandaCek; ++i) {
        if (i == Dpt::NoDaftar || i == Dpt::TPS) continue;
        to << dptCol(i);
        cols << pendCol(i);
    }
    {
        db::Transaction tx(d);
        d.exec(QStringLiteral("INSERT INTO main.\"PENDUDUK\" (%1, %2, %3, %4) SELECT '7' || substr('000000' || rowid, -6, 6), "
                              "substr('000000' || rowid, -6, 6), '7', %5 FROM src.\"PENDUDUK\"")
                   .arg(dptCol(Dpt::Kunci), dptCol(Dpt::NoDaftar), dptCol(Dpt::TPS), to.join(u','),
                        cols.join(u',')));
        tx.commit();
    }
    d.detach(QStringLiteral("src"));
}

const Files& files() {
    static Files f;
    if (!f.folder.isEmpty()) return f;
    static QTemporaryDir side;
    f.folder = bench::officeFolder(kRegister);
    const QDir dir(side.path());
    f.register_ = dir.filePath(QStringLiteral("penduduk.mdb"));
    f.voters = dir.filePath(QStringLiteral("dpt.mdb"));
    f.residentWork = dir.filePath(QStringLiteral("import.dsa"));
    f.voterWork = dir.filePath(QStringLiteral("import-dpt.mdb"));
    f.target = dir.filePath(QStringLiteral("target.mdb"));
    f.work = dir.filePath(QStringLiteral("work.tmp"));
    f.empty = dir.filePath(QStringLiteral("kosong.mdb"));
    f.simades = dir.filePath(QStringLiteral("simades.mdb"));
    f.keptTarget = dir.filePath(QStringLiteral("ours-target.mdb"));
    f.keptWork = dir.filePath(QStringLiteral("ours-work.tmp"));
    QFile::copy(QDir(f.folder).filePath(QStringLiteral("penduduk.mdb")), f.register_);
    QFile::copy(QDir(f.folder).filePath(QStringLiteral("dpt.mdb")), f.voters);
    // The office's photo folder holds its residents' pictures (bench::officeFolder).
    f.chosen = dir.filePath(QStringLiteral("Juli 2024"));
    f.drive = QString::fromLocal8Bit(qgetenv("RUKAMA_DRIVE_C"));
    for (const QString& n : QDir(f.drive + QStringLiteral("/FOTO")).entryList(QDir::Files)) f.office.insert(n);
    {
        auto dpt = db::Database::open(f.voters);
        dpt->remove(QString::fromLatin1(Dpt::Table), {});
        votersFrom(*dpt, f.register_);
    }
    {
        // Generated residents given numbers after the register's and NIKs of their own, with the
        // pictures of an office that takes them (bench::namePictures), and a few rows that meet
        // the pictures' other paths: a folder outside the office, one that climbs out of it, a
        // name that is a path, a signature name without its kind, a photo whose file is named in
        // other letters; their files below the chosen export's folder, some missing.
        auto w = db::Database::open(f.residentWork, true);
        install::RegisterGenerator::fill(*w, kImport);
        w->exec(QStringLiteral("UPDATE \"PENDUDUK\" SET %1 = CAST(%3 + rowid AS TEXT), "
                               "%2 = '99' || substr('00000000000000' || rowid, -14, 14)")
                    .arg(pendCol(P::NoInduk), pendCol(P::KTP))
                    .arg(kRegister));
        bench::namePictures(f.residentWork, QStringLiteral("C:\\FOTO"));
        const auto set = [&](long long row, int field, const QString& value) {
            w->exec(QStringLiteral("UPDATE \"PENDUDUK\" SET %1 = ?1 WHERE rowid = ?2").arg(pendCol(field)), {value, row});
        };
        set(3, P::FolderPhotoDanTTD, QStringLiteral("/home/lain"));
        set(3, P::FilePhoto, QStringLiteral("lain.jpg"));
        set(4, P::FolderPhotoDanTTD, QStringLiteral("C:\\FOTO\\..\\..\\etc"));
        set(4, P::FilePhoto, QStringLiteral("naik.jpg"));
        set(5, P::FilePhoto, QStringLiteral("..\\x.jpg"));
        set(6, P::FilePhoto, QStringLiteral("tanpatitik"));
        set(6, P::FileTTD, QStringLiteral("3202T."));
        set(7, P::FilePhoto, QStringLiteral("BESAR.JPG"));
    }
    // Laid out as the register export lays them out, under a level for each drive.
    bench::writePictures(f.residentWork, f.chosen, 25, QStringLiteral("PENDUDUK"), bench::PictureLayout::Exported);
    const QString chosenPhotos = f.chosen + QStringLiteral("/drive_c/FOTO/");
    // And the 30th row's photo and signature gone from their folder.
    {
        Statement row(f.residentWork, "SELECT * FROM \"PENDUDUK\" WHERE rowid = 30");
        if (row.next())
            for (const int field : {int(P::FilePhoto), int(P::FileTTD)})
                QFile::remove(chosenPhotos + bench::columnText(row.st(), field));
    }
    // The file of row 7 named in small letters on disk.
    QFile::rename(chosenPhotos + QStringLiteral("BESAR.JPG"), chosenPhotos + QStringLiteral("besar.jpg"));
    {
        auto w = db::Database::open(f.voterWork, true);
        w->createTable(layouts::dpt());
        votersFrom(*w, f.residentWork);
        // The list numbers after the list's highest, as the hand-over numbers an import's rows.
        w->exec(QStringLiteral("UPDATE \"PENDUDUK\" SET %1 = substr('000000' || (rowid + %3), -6, 6), "
                               "%2 = '7' || substr('000000' || (rowid + %3), -6, 6)")
                    .arg(dptCol(Dpt::NoDaftar), dptCol(Dpt::Kunci))
                    .arg(kRegister));
    }
    return f;
}

long long rowsOf(const QString& path) {
    return db::Database::open(path)->count(QString::fromLatin1(P::Table));
}

// Fresh copies of a target and a work file for one run, and the office's photo folder with its
// residents' pictures, as an earlier run cut off left it: the photo of the work's 10th row there
// already under its new name, and another file under the new name of the 20th row's.
void fresh(const QString& target, const QString& work) {
    const Files& f = files();
    bench::enterOffice(f.folder);
    QFile::remove(f.target);
    QFile::remove(f.work);
    if (!QFile::copy(target, f.target) || !QFile::copy(work, f.work)) throw std::runtime_error("cannot copy");
    const QString photos = f.drive + QStringLiteral("/FOTO");
    for (const QString& n : QDir(photos).entryList(QDir::Files | QDir::Hidden))
        if (!f.office.contains(n)) QFile::remove(photos + u'/' + n);
    Statement rows(work, "SELECT * FROM \"PENDUDUK\" WHERE rowid IN (10, 20) ORDER BY rowid");
    for (int k = 0; rows.next(); ++k) {
        const QString stored = bench::columnText(rows.st(), P::FilePhoto);
        QFile out(photos + u'/' + importwork::newPhotoName(bench::columnText(rows.st(), P::NoInduk), stored));
        if (!out.open(QIODevice::WriteOnly) || out.write(k == 0 ? bench::pictureBytes(stored) : QByteArray("lain")) < 0)
            throw std::runtime_error("cannot write a picture");
    }
}

// What a transfer told of each work row: its number, name, outcome and the number it was stored
// under, as the preview window lists them.
QStringList verdictLines(const importwork::Result& r) {
    QStringList out;
    for (const importwork::Verdict& v : r.rows)
        out << v.number + u'|' + v.name + u'|' + v.outcome + u'|' + v.storedAs;
    return out;
}

// Ours: the transfer the preview window runs.
long long oursOnce(importwork::Target t, benchmark::State* state, QStringList* verdicts = nullptr) {
    const Files& f = files();
    const bool voter = t == importwork::Target::Voter;
    fresh(voter ? f.voters : f.register_, voter ? f.voterWork : f.residentWork);
    auto target = db::Database::open(f.target);
    importwork::Options o;
    o.target = t;
    o.chosenFolder = f.chosen;
    o.checkDouble = voter;
    o.ask = [](const auto&, const auto&) { return true; };
    o.nikPrefix = QStringLiteral("3202");
    if (state) state->ResumeTiming();
    const importwork::Result r = importwork::transfer(*target, f.work, o);
    if (state) state->PauseTiming();
    if (!r.failure.isEmpty() || r.added != kImport) {
        if (state) state->SkipWithError("rows refused or failed");
        else std::fprintf(stderr, "transfer: %s %s\n", qPrintable(r.failure), qPrintable(r.counts()));
    }
    if (verdicts) *verdicts = verdictLines(r);
    return target->count(QString::fromLatin1(P::Table));
}

// A picture name of a work row as the import stores it, `number` the row's register (or list)
// number: a name that names a file becomes the number's name with the old kind; one that names
// no file (empty, or "3202...T." without a kind) stores no name, and a row without one keeps
// its field as it was.
QString pictureName(const QString& field, const QString& number, const QString& tail) {
    const QString named = QStringLiteral("(trim(%1) <> '' AND substr(trim(%1), -1) <> '.' AND "
                                         "(substr(trim(%1), 1, 1) <> '.' OR instr(substr(trim(%1), 2), '.') > 0))")
                              .arg(field);
    return QStringLiteral("CASE WHEN %1 THEN %2 || '%3' || substr(%4, -4) WHEN coalesce(%4, '') <> '' THEN NULL "
                          "ELSE %4 END")
        .arg(named, number, tail, field);
}

// The pictures of the work rows, bare: each folder text judged once (photofolder::judge: whether
// it names a folder of the office; where its pictures lie below the chosen export's folder, under
// the export's level for each drive or, in an export made before, by the text alone; where they
// go, the photo folder of the settings for a row without a folder), each folder looked at once
// for a link on its way and its files listed once (links apart, never taken; a name found in
// other letters as the office's machines find it), a picture read once and written under its new
// name unless a file of that name is there (taken when it holds the same bytes), all of them
// synced at the end (BareNewFiles). What was not copied is told in the import's words.
struct BarePictures {
    struct Folder {
        QString outside, source, target;
    };
    struct Listing {
        QString link;   // on the way to the folder
        QSet<QString> exact, links;
        QHash<QString, QString> lower, lowerLinks;   // the first file, the last link, of each spelling
        bool made = false;
        void add(const QString& n) {
            exact.insert(n);
            if (!lower.contains(n.toCaseFolded())) lower.insert(n.toCaseFolded(), n);
        }
        QString find(const QString& n) const { return exact.contains(n) ? n : lower.value(n.toCaseFolded()); }
    };
    BarePictures(QString chosen, const QString& photoFolder)
        : chosen(std::move(chosen)), driveLevels(photofolder::hasDriveLevels(this->chosen)),
          settings(photofolder::judge(photoFolder)) {}
    Folder& folder(const QString& text) {
        if (auto it = folders.find(text); it != folders.end()) return *it;
        const photofolder::Folder judged = photofolder::judge(text);
        Folder f;
        if (!judged.why.isEmpty()) f.outside = photofolder::folderRefusal(text);
        else {
            f.source = driveLevels ? photofolder::exported(chosen, judged) : photofolder::inside(chosen, text);
            f.target = (judged.isEmpty() ? settings : judged).path;
        }
        return *folders.insert(text, f);
    }
    Listing& listing(const QString& dir, bool source) {
        QHash<QString, Listing>& in = source ? sources : targets;
        if (auto it = in.find(dir); it != in.end()) return *it;
        Listing l;
        l.link = source ? sys::linkOnWay(dir, chosen) : sys::linkOnWay(dir);
        QStringList links;
        if (l.link.isEmpty())
            for (const QFileInfo& f : sys::walk(dir, QDir::Files | QDir::Hidden, false, {}, &links)) l.add(f.fileName());
        for (const QString& path : links) {
            const QString n = QFileInfo(path).fileName();
            l.links.insert(n);
            l.lowerLinks.insert(n.toCaseFolded(), n);
        }
        return *in.insert(dir, l);
    }
    static QByteArray bytesOf(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Why the picture was not copied; empty when it was, or when there was none.
    QString copy(const Folder& f, const QString& stored, const QString& newName) {
        if (stored.isEmpty()) return {};
        if (QString why = photofolder::nameRefusal(stored); !why.isEmpty()) return why;
        if (f.source.isEmpty()) return QStringLiteral("folder asal %1 tidak aman").arg(stored);
        const Listing& from = listing(f.source, true);
        QString link = from.link, found;
        if (link.isEmpty()) {
            QString n = from.links.contains(stored) ? stored : QString();
            if (n.isEmpty() && (found = from.find(stored)).isEmpty()) n = from.lowerLinks.value(stored.toCaseFolded());
            if (!n.isEmpty()) link = f.source + u'/' + n;
        }
        if (!link.isEmpty())
            return QStringLiteral("%1 adalah tautan").arg(QDir(chosen).relativeFilePath(link).replace(u'/', u'\\'));
        if (found.isEmpty()) return QStringLiteral("%1 tidak ada").arg(stored);
        if (f.target.isEmpty()) return QStringLiteral("folder tujuan di luar folder kantor");
        if (!sys::isSafeFileName(newName)) return QStringLiteral("nama baru %1 tidak aman").arg(newName);
        const QString target = f.target + u'/' + newName;
        Listing& there = listing(f.target, false);
        if (!there.link.isEmpty() || there.links.contains(newName)) return sys::linkLeft(there.link.isEmpty() ? target : there.link, {});
        const QByteArray bytes = bytesOf(f.source + u'/' + found);
        if (const QString held = there.find(newName); !held.isEmpty() || QFileInfo::exists(target)) {
            if (held == newName && bytesOf(target) == bytes) {
                files.keep(target);
                return {};
            }
            return QStringLiteral("%1 sudah ada, tidak ditimpa").arg(newName);
        }
        if (!there.made) there.made = QDir().mkpath(f.target);
        if (!there.made || !files.write(target, bytes)) return QStringLiteral("%1 tidak dapat disalin").arg(stored);
        there.add(newName);
        return {};
    }
    QString chosen;
    bool driveLevels;
    photofolder::Folder settings;
    QHash<QString, Folder> folders;
    QHash<QString, Listing> sources, targets;
    bench::BareNewFiles files;
};

// A stored picture name that names a file, as the import reads it; empty otherwise.
QString namedPicture(const QString& stored) { return residentphoto::namesNoFile(stored) ? QString() : stored; }

// Bare: the same look-ups per row on prepared statements, the pictures copied, then one insert
// ... select and one delete over the attached work file, in one transaction; a resident takes
// every field both files have (an export of this system carries the validation mark and "Anak
// yang ke"), a picture not copied or a folder outside the office left empty. A voter's list
// number is looked at again in that transaction: one its station holds by then is taken again
// after the station's highest.
long long bareOnce(bool voter, benchmark::State* state, QStringList* verdicts = nullptr) {
    const Files& f = files();
    fresh(voter ? f.voters : f.register_, voter ? f.voterWork : f.residentWork);
    sqlite3* h = bench::openBare(f.target);
    const std::string attach = "ATTACH DATABASE '" + f.work.toStdString() + "' AS kerja";
    sqlite3_exec(h, attach.c_str(), nullptr, nullptr, nullptr);
    // The rows whose folder or pictures are left empty.
    sqlite3_exec(h, "CREATE TEMP TABLE kosong (id INTEGER PRIMARY KEY, folder INTEGER, foto INTEGER, ttd INTEGER)", nullptr,
                 nullptr, nullptr);
    const auto col = [&](int field) { return (voter ? dptCol(field) : pendCol(field)).toStdString(); };
    const std::string ni = col(P::NoInduk), nik = col(P::KTP);
    const auto columns = [&](const char* schema) {
        const std::string sql = std::string("SELECT count(*) FROM pragma_table_info('PENDUDUK', '") + schema + "')";
        Statement count(h, sql.c_str());
        return count.next() ? int(count.integer(0)) : 0;
    };
    const int fields = voter ? importwork::WorkFields : std::min(columns("main"), columns("kerja"));
    QStringList to, from;
    for (int i = 0; i < fields; ++i) {
        to << (voter ? dptCol(i) : pendCol(i));
        QString c = QStringLiteral("w.") + to.last();
        if (!voter && i == P::KodeRekam) c = QStringLiteral("w.") + pendCol(P::NoInduk);
        if (i == P::NamaBapak || i == P::NamaIbu) c = QStringLiteral("upper(%1)").arg(c);
        if (i == P::FilePhoto)
            c = QStringLiteral("CASE WHEN k.foto THEN NULL ELSE %1 END").arg(pictureName(c, QStringLiteral("w.") + to[P::NoInduk], QString()));
        if (i == P::FileTTD)
            c = QStringLiteral("CASE WHEN k.ttd THEN NULL ELSE %1 END")
                    .arg(pictureName(c, QStringLiteral("w.") + to[P::NoInduk], QStringLiteral("T")));
        if (i == P::FolderPhotoDanTTD) c = QStringLiteral("CASE WHEN k.folder THEN NULL ELSE %1 END").arg(c);
        from << c;
    }
    long long rows = 0;
    {
        Statement work(h, ("SELECT rowid, " + ni + ", " + nik + ", " + col(P::Nama) + ", " + col(P::TempatLahir) +
                           ", " + col(P::TanggalLahir) + ", " + col(P::FolderPhotoDanTTD) + ", " + col(P::FilePhoto) + ", " +
                           col(P::FileTTD) + " FROM kerja.\"PENDUDUK\" ORDER BY rowid").c_str());
        Statement empty(h, "INSERT INTO temp.kosong VALUES (?1, ?2, ?3, ?4)");
        BarePictures pictures(f.chosen, {});
        std::vector<std::unique_ptr<Statement>> numberIn, nikIn;
        if (!voter) {
            // Each register names its fields its own way.
            for (const db::TableLayout* l : bench::registerpeers::numberRegisters()) {
                const std::string table = "main." + bench::quoted(l->name);
                const std::string number = bench::registerpeers::columnOf(*l, P::NoInduk);
                const std::string card = bench::registerpeers::columnOf(*l, P::KTP);
                numberIn.push_back(std::make_unique<Statement>(
                    h, ("SELECT " + number + " FROM " + table + " WHERE CAST(trim(" + number + ") AS INTEGER) = ?1").c_str()));
                nikIn.push_back(std::make_unique<Statement>(
                    h, ("SELECT 1 FROM " + table + " WHERE " + card + " = ?1 COLLATE NOCASE AND " + card + " = ?1 LIMIT 1").c_str()));
            }
        } else {
            // A voter found is read whole: the question shows it beside the row.
            nikIn.push_back(std::make_unique<Statement>(
                h, ("SELECT * FROM main.\"PENDUDUK\" WHERE " + nik + " = ?1 COLLATE NOCASE AND " + nik + " = ?1").c_str()));
            nikIn.push_back(std::make_unique<Statement>(
                h, ("SELECT * FROM main.\"PENDUDUK\" WHERE " + col(P::TanggalLahir) + " = ?3 AND upper(" +
                    col(P::Nama) + ") = upper(?1) AND upper(" + col(P::TempatLahir) + ") = upper(?2)").c_str()));
        }
        Statement insert(h, QStringLiteral("INSERT INTO main.\"PENDUDUK\" (%1) SELECT %2 FROM kerja.\"PENDUDUK\" w "
                                           "LEFT JOIN temp.kosong k ON k.id = w.rowid ORDER BY w.rowid")
                                .arg(to.join(u','), from.join(u','))
                                .toUtf8()
                                .constData());
        Statement del(h, "DELETE FROM kerja.\"PENDUDUK\"");
        if (state) state->ResumeTiming();
        long long found = 0;
        while (work.next()) {
            sqlite3_stmt* w = work.st();
            if (!voter) {
                for (auto& s : numberIn) {
                    sqlite3_bind_int64(s->st(), 1, sqlite3_column_int64(w, 1));
                    while (s->next()) ++found;
                    s->reset();
                }
                for (auto& s : nikIn) {
                    sqlite3_bind_value(s->st(), 1, sqlite3_column_value(w, 2));
                    while (s->next()) ++found;
                    s->reset();
                }
            } else {
                sqlite3_bind_value(nikIn[0]->st(), 1, sqlite3_column_value(w, 2));
                while (nikIn[0]->next()) found += nikIn[0]->textBytes(0, P::FieldCount - 1);
                nikIn[0]->reset();
                for (int p = 1; p <= 3; ++p) sqlite3_bind_value(nikIn[1]->st(), p, sqlite3_column_value(w, p + 2));
                while (nikIn[1]->next()) found += nikIn[1]->textBytes(0, P::FieldCount - 1);
                nikIn[1]->reset();
            }
            // The row's pictures, and what the preview lists of it.
            const auto t = [&](int c) { return bench::columnText(w, c); };
            const QString number = t(1), folder = t(6), photo = namedPicture(t(7)), signature = namedPicture(t(8));
            BarePictures::Folder& where = pictures.folder(folder);
            QStringList notes;
            // A folder that names none of the office's is left empty, and so are its pictures.
            bool noPhoto = !where.outside.isEmpty(), noSignature = noPhoto;
            if (where.outside.isEmpty() && (!photo.isEmpty() || !signature.isEmpty())) {
                if (const QString why = pictures.copy(where, photo, importwork::newPhotoName(number, photo)); !why.isEmpty()) {
                    notes << QStringLiteral("foto ") + why;
                    noPhoto = true;
                }
                if (const QString why = pictures.copy(where, signature, importwork::newSignatureName(number, signature));
                    !why.isEmpty()) {
                    notes << QStringLiteral("tanda tangan ") + why;
                    noSignature = true;
                }
            }
            if (noPhoto || noSignature || !where.outside.isEmpty()) {
                sqlite3_bind_int64(empty.st(), 1, sqlite3_column_int64(w, 0));
                sqlite3_bind_int(empty.st(), 2, !where.outside.isEmpty());
                sqlite3_bind_int(empty.st(), 3, noPhoto);
                sqlite3_bind_int(empty.st(), 4, noSignature);
                empty.exec();
            }
            if (verdicts) {
                QString outcome = QStringLiteral("Dimasukkan");
                if (!notes.isEmpty()) outcome += QStringLiteral("; tidak disalin: ") + notes.join(QStringLiteral("; "));
                if (!where.outside.isEmpty()) {
                    QStringList gone;
                    if (!photo.isEmpty()) gone << QStringLiteral("foto ") + photo;
                    if (!signature.isEmpty()) gone << QStringLiteral("tanda tangan ") + signature;
                    outcome += QStringLiteral("; ") + where.outside + QStringLiteral(", dikosongkan") +
                               (gone.isEmpty() ? QString() : QStringLiteral(" bersama ") + gone.join(QStringLiteral(" dan ")));
                }
                *verdicts << number + u'|' + t(3) + u'|' + outcome + u'|';
            }
        }
        work.reset();
        if (!pictures.files.sync()) throw std::runtime_error("the pictures were not put on disk");
        sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
        bool ok = true;
        if (voter) {
            // The stations' numbers on the list as they stand now, and the highest of each past
            // every number of the run; a row whose number is held takes the next after it.
            const std::string tps = col(Dpt::TPS), kunci = col(Dpt::Kunci);
            Statement rows(h, ("SELECT rowid, " + tps + ", CAST(" + ni + " AS INTEGER), " + ni +
                               " FROM kerja.\"PENDUDUK\" ORDER BY rowid").c_str());
            Statement listed(h, ("SELECT CAST(" + ni + " AS INTEGER) FROM main.\"PENDUDUK\" WHERE " + tps + " = ?1").c_str());
            Statement again(h, ("UPDATE kerja.\"PENDUDUK\" SET " + ni + " = ?1, " + kunci + " = CASE WHEN " + kunci +
                                " = ?2 THEN ?1 ELSE " + kunci + " END WHERE rowid = ?3").c_str());
            struct Station {
                std::unordered_set<long long> held;
                long long highest = 0;
            };
            std::unordered_map<std::string, Station> stations;
            struct Row {
                long long rowid, number;
                std::string tps;
                QString was;
            };
            std::vector<Row> numbered;
            while (rows.next()) {
                if (sqlite3_column_type(rows.st(), 1) == SQLITE_NULL || rows.integer(2) <= 0) continue;
                const char* t = reinterpret_cast<const char*>(sqlite3_column_text(rows.st(), 1));
                if (!*t) continue;
                numbered.push_back({rows.integer(0), rows.integer(2), t, bench::columnText(rows.st(), 3)});
                auto [it, fresh] = stations.try_emplace(t);
                if (fresh) {
                    listed.bindText(1, QString::fromUtf8(t));
                    while (listed.next()) {
                        it->second.held.insert(listed.integer(0));
                        it->second.highest = std::max(it->second.highest, listed.integer(0));
                    }
                    listed.reset();
                }
                it->second.highest = std::max(it->second.highest, rows.integer(2));
            }
            rows.reset();
            for (const Row& r : numbered) {
                Station& s = stations[r.tps];
                if (s.held.insert(r.number).second) continue;
                s.held.insert(++s.highest);
                again.bindText(1, QString::number(s.highest));
                again.bindText(2, r.was);
                sqlite3_bind_int64(again.st(), 3, r.rowid);
                ok = ok && again.exec();
            }
        }
        ok = ok && insert.exec() && del.exec();
        sqlite3_exec(h, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
        if (state) state->PauseTiming();
        if (!ok) throw std::runtime_error(insert.error());
        benchmark::DoNotOptimize(found);
        Statement count(h, "SELECT count(*) FROM main.\"PENDUDUK\"");
        count.next();
        rows = count.integer(0);
    }
    sqlite3_close(h);
    return rows;
}

// What is left in two work files: the same rows ("" when equal, both empty included).
QString sameWork(const QString& ours, const QString& theirs) {
    const long long a = rowsOf(ours), b = rowsOf(theirs);
    if (a != b) return QStringLiteral("%1 work rows left against %2").arg(a).arg(b);
    return a == 0 ? QString() : bench::compareFiles(ours, theirs, "SELECT * FROM \"PENDUDUK\" ORDER BY rowid");
}

// Both sides once, before any timing, from the same copies: every row each added to the target
// the same in every field (value and kind), and the same rows left in the work file.
const QString& transferDiffers(bool voter) {
    static std::optional<QString> why[2];
    if (why[voter]) return *why[voter];
    const Files& f = files();
    QStringList oursTold, bareTold;
    const long long ours = oursOnce(voter ? importwork::Target::Voter : importwork::Target::Resident, nullptr, &oursTold);
    const QStringList oursPictures = bench::filesBelow(f.drive + QStringLiteral("/FOTO"));
    QFile::remove(f.keptTarget);
    QFile::remove(f.keptWork);
    QFile::copy(f.target, f.keptTarget);
    QFile::copy(f.work, f.keptWork);
    const long long bare = bareOnce(voter, nullptr, &bareTold);
    const QStringList barePictures = bench::filesBelow(f.drive + QStringLiteral("/FOTO"));
    QString diff;
    // The work file meets the pictures' paths: some copied, some not, a folder left empty.
    if (oursPictures.size() < f.office.size() + 4 || !oursTold.join(u'\n').contains(QStringLiteral("tidak disalin")) ||
        !oursTold.join(u'\n').contains(QStringLiteral("dikosongkan")))
        diff = QStringLiteral("the work file meets too few of the pictures' paths");
    for (qsizetype i = 0; diff.isEmpty() && i < std::max(oursTold.size(), bareTold.size()); ++i)
        if (oursTold.value(i) != bareTold.value(i))
            diff = QStringLiteral("row %1 told \"%2\" against \"%3\"").arg(i + 1).arg(oursTold.value(i), bareTold.value(i));
    if (diff.isEmpty() && oursPictures != barePictures)
        diff = QStringLiteral("%1 pictures in the photo folder against %2").arg(oursPictures.size()).arg(barePictures.size());
    long long added = 0;
    if (diff.isEmpty() && (ours != kRegister + kImport || bare != ours))
        diff = QStringLiteral("%1 rows against %2").arg(ours).arg(bare);
    if (diff.isEmpty())
        diff = bench::compareFiles(f.keptTarget, f.target,
                                   "SELECT * FROM \"PENDUDUK\" WHERE rowid > " + std::to_string(kRegister) + " ORDER BY rowid",
                                   &added);
    if (diff.isEmpty()) diff = sameWork(f.keptWork, f.work);
    why[voter] = diff;
    return *why[voter];
}

void run(benchmark::State& state, bool voter, bool ours) {
    bench::ensureApplication();
    if (bench::differs(state, QStringLiteral("the transfer and the bare one"), transferDiffers(voter))) return;
    const auto t = voter ? importwork::Target::Voter : importwork::Target::Resident;
    for (auto _ : state) {
        state.PauseTiming();
        const long long rows = ours ? oursOnce(t, &state) : bareOnce(voter, &state);
        if (rows != kRegister + kImport) {
            state.SkipWithError("counts differ");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["rows"] = kImport;
}

// ---- the hand-over: the chosen export becomes the work file, renumbered ----

constexpr long long kWidth = 7;

// The numbers of the work file in row order: "kode/induk,...".
QString workNumbers() {
    auto d = db::Database::open(importwork::workPath());
    const auto rows = d->query(QStringLiteral("SELECT group_concat(a || '/' || b, ',') FROM "
                                              "(SELECT %1 AS a, %2 AS b FROM \"PENDUDUK\" ORDER BY rowid)")
                                   .arg(pendCol(P::KodeRekam), pendCol(P::NoInduk)));
    return rows.empty() ? QString() : db::asText(rows[0][0]);
}

// Ours: what the chooser and the preview window run on "Berlanjut".
QString handoverOurs(benchmark::State* state) {
    const Files& f = files();
    QFile::remove(importwork::workPath());
    if (state) state->ResumeTiming();
    importwork::replaceWorkFile(f.residentWork);
    {
        auto reg = db::Database::open(f.register_);
        const long long next = numbering::nextInduk(*reg);
        auto work = db::Database::open(importwork::workPath());
        importwork::renumber(*work, next, kWidth);
    }
    if (state) state->PauseTiming();
    return workNumbers();
}

// Bare: a backup copy, the table's fields counted, the highest number of the four tables by
// their index, one UPDATE.
QString handoverBare(benchmark::State* state) {
    const Files& f = files();
    const QString path = importwork::workPath();
    QFile::remove(path);
    if (state) state->ResumeTiming();
    {
        sqlite3* src = bench::openBare(f.residentWork);
        sqlite3* dst = nullptr;
        sqlite3_open_v2(path.toUtf8().constData(), &dst, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        sqlite3_backup* b = sqlite3_backup_init(dst, "main", src, "main");
        const bool copied = b && sqlite3_backup_step(b, -1) == SQLITE_DONE;
        sqlite3_backup_finish(b);
        sqlite3_close(src);
        sqlite3_close(dst);
        if (!copied) throw std::runtime_error("backup failed");
    }
    long long next = 0;
    {
        sqlite3* reg = bench::openBare(f.register_);
        for (const db::TableLayout* l : bench::registerpeers::numberRegisters()) {
            const std::string sql = "SELECT max(CAST(trim(" + bench::registerpeers::columnOf(*l, P::NoInduk) +
                                    ") AS INTEGER)) FROM " + bench::quoted(l->name);
            Statement st(reg, sql.c_str());
            if (st.next()) next = std::max(next, st.integer(0));
        }
        sqlite3_close(reg);
        ++next;
    }
    sqlite3* h = bench::openBare(path);
    {
        Statement fields(h, "SELECT count(*) FROM pragma_table_info('PENDUDUK')");
        if (!fields.next() || fields.integer(0) < importwork::WorkFields) throw std::runtime_error("no fields");
    }
    const QString value = QStringLiteral("(CAST(trim(%1) AS INTEGER) + ?1 - 1)").arg(pendCol(P::NoInduk));
    const QString padded = QStringLiteral("CASE WHEN length(%1) < %2 THEN substr('%3' || %1, -%2) ELSE %1 END")
                               .arg(value).arg(kWidth).arg(QString(int(kWidth), u'0'));
    {
        Statement update(h, QStringLiteral("UPDATE \"PENDUDUK\" SET %1 = %3, %2 = %3")
                                .arg(pendCol(P::KodeRekam), pendCol(P::NoInduk), padded)
                                .toUtf8()
                                .constData());
        sqlite3_bind_int64(update.st(), 1, next);
        sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
        const bool ok = update.exec();
        sqlite3_exec(h, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
        if (!ok) throw std::runtime_error(update.error());
    }
    sqlite3_close(h);
    if (state) state->PauseTiming();
    return workNumbers();
}

void handover(benchmark::State& state, bool ours) {
    bench::ensureApplication();
    // Both sides once: the same work file, every field of every row.
    static const QString why = [] {
        const Files& f = files();
        if (handoverOurs(nullptr).isEmpty()) return QStringLiteral("our work file has no rows");
        QFile::remove(f.keptWork);
        QFile::copy(importwork::workPath(), f.keptWork);
        handoverBare(nullptr);
        return bench::compareFiles(f.keptWork, importwork::workPath(), "SELECT * FROM \"PENDUDUK\" ORDER BY rowid");
    }();
    if (bench::differs(state, QStringLiteral("the hand-over and the bare one"), why)) return;
    for (auto _ : state) {
        state.PauseTiming();
        if ((ours ? handoverOurs(&state) : handoverBare(&state)).isEmpty()) {
            state.SkipWithError("no rows");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["rows"] = kImport;
}

// ---- the other village system's register into an empty register ----

const int kSimades = bench::sized(100000);

// Source position <- register field, as the import maps them (texts).
constexpr std::pair<int, int> kSimadesTexts[] = {
    {4, P::Nama}, {5, P::GelarBelakang}, {7, P::TempatLahir}, {9, P::JenisKelamin}, {12, P::Status},
    {15, P::Pendidikan}, {16, P::Pekerjaan}, {18, P::Agama}, {19, P::GolDarah}, {20, P::Alamat},
    {21, P::RT}, {22, P::RW}, {23, P::Desa}, {24, P::Dukuh}, {25, P::Kecamatan}, {26, P::Kabupaten},
    {27, P::Propinsi}, {29, P::Kewargaan}, {43, P::NoKK}, {44, P::UrutKK},
};
constexpr std::pair<int, int> kSimadesUpper[] = {{33, P::NamaIbu}, {36, P::NamaBapak}};

// One resident in fifty of the other system names a photo and a signature.
const int kSimadesPictureEvery = 50;

// The other system's program folder: its pictures lie below it.
QString simadesPictures() { return QFileInfo(files().simades).absolutePath() + QStringLiteral("/simades"); }

// The empty register and the source file of the generated residents, made once.
void simadesFiles() {
    static bool made = false;
    if (made) return;
    const Files& f = files();
    QFile::remove(f.empty);
    QFile::copy(f.register_, f.empty);
    std::vector<std::vector<QVariant>> source;
    {
        auto d = db::Database::open(f.empty);
        for (const char* t : {P::Table, Meninggal::Table, Pindah::Table, DataYangDihapus::Table})
            if (d->hasTable(QString::fromLatin1(t))) d->remove(QString::fromLatin1(t), {});
        d->exec(QStringLiteral("VACUUM"));
        auto reg = db::Database::open(f.register_);
        long long i = 0;
        for (const db::Row& r : reg->select(QString::fromLatin1(P::Table))) {
            if (i == kSimades) break;
            std::vector<QVariant> s(simades::SourceFields);
            s[0] = QString::number(++i);
            s[1] = QDate(2015, 1, 1);
            s[3] = double(3300000000000000LL + i);
            s[6] = QStringLiteral("Anak");
            s[8] = r[P::TanggalLahir].toDate();
            for (const auto& [at, field] : kSimadesTexts)
                if (!r[field].isNull()) s[at] = db::asText(r[field]);
            for (const auto& [at, field] : kSimadesUpper)
                if (!r[field].isNull()) s[at] = db::asText(r[field]);
            if (i % kSimadesPictureEvery == 0) {
                s[49] = QStringLiteral("FOTO");
                s[50] = QStringLiteral("P%1.jpg").arg(i);
                s[54] = QStringLiteral("P%1T.jpg").arg(i);
            }
            source.push_back(std::move(s));
        }
    }
    std::vector<accesswriter::Column> columns;
    for (int i = 0; i < simades::SourceFields; ++i)
        columns.push_back({QStringLiteral("F%1").arg(i), i == 1 || i == 8 ? accesswriter::Date
                                                         : i == 3           ? accesswriter::Double
                                                                            : accesswriter::Text});
    // The pictures' other paths: a name that is a path, a folder that climbs out, a photo named
    // in other letters than its file; every 25th picture row's files missing, and the first
    // picture row's signature.
    source[2][49] = QStringLiteral("FOTO");
    source[2][50] = QStringLiteral("..\\x.jpg");
    source[4][49] = QStringLiteral("..\\..\\luar");
    source[4][50] = QStringLiteral("luar.jpg");
    source[6][49] = QStringLiteral("FOTO");
    source[6][50] = QStringLiteral("BESAR.JPG");
    QDir(simadesPictures()).removeRecursively();
    QDir().mkpath(simadesPictures() + QStringLiteral("/FOTO"));
    long long naming = 0;
    for (const auto& s : source) {
        if (db::asText(s[50]).isEmpty() || ++naming % 25 == 0) continue;
        for (const int at : {50, 54}) {
            const QString name = db::asText(s[size_t(at)]);
            if (name == QStringLiteral("P%1T.jpg").arg(kSimadesPictureEvery)) continue;   // the first signature missing
            if (name.isEmpty() || !sys::isSafeFileName(name) || db::asText(s[49]) != QLatin1String("FOTO")) continue;
            QFile out(simadesPictures() + QStringLiteral("/FOTO/") + (name == QLatin1String("BESAR.JPG") ? QStringLiteral("besar.jpg") : name));
            if (!out.open(QIODevice::WriteOnly) || out.write(bench::pictureBytes(name)) < 0) throw std::runtime_error("cannot write a picture");
        }
    }
    accesswriter::write(f.simades, QString::fromLatin1(simades::SourceTable), columns, source);
    made = true;
}

// Where the copies of the other system's pictures go, emptied before each run: the register is
// empty, and so is its photo folder.
QString simadesTarget() { return files().drive + QStringLiteral("/FOTOBARU"); }
void emptySimadesTarget() {
    QDir(simadesTarget()).removeRecursively();
}

simades::Settings simadesSettings() {
    simades::Settings s;
    s.width = kWidth;
    s.photoFolder = QStringLiteral("C:\\FOTOBARU");
    s.positions = {{1, QStringLiteral("Kepala Keluarga")}, {2, QStringLiteral("Istri")}, {3, QStringLiteral("Anak")}};
    return s;
}

// Ours: the run the Simades window starts.
long long simadesOurs(benchmark::State* state, QStringList* verdicts = nullptr) {
    const Files& f = files();
    fresh(f.empty, f.residentWork);
    emptySimadesTarget();
    auto target = db::Database::open(f.target);
    if (state) state->ResumeTiming();
    const importwork::Result r = simades::run(*target, f.simades, simadesPictures(), simadesSettings());
    if (state) state->PauseTiming();
    if (!r.failure.isEmpty() || r.added != kSimades)
        std::fprintf(stderr, "simades: %s %s\n", qPrintable(r.failure), qPrintable(r.counts()));
    if (verdicts) *verdicts = verdictLines(r);
    return target->count(QString::fromLatin1(P::Table));
}

// Bare: libmdb's walk over bound columns, each row's pictures copied (BarePictures, into the
// photo folder of the settings), one prepared INSERT per row (the same fields, a picture not
// copied left empty), one transaction.
long long simadesBare(benchmark::State* state, QStringList* verdicts = nullptr) {
    const Files& f = files();
    fresh(f.empty, f.residentWork);
    emptySimadesTarget();
    sqlite3* h = bench::openBare(f.target);
    QStringList to, values;
    std::vector<int> from;   // source position of each parameter
    // A field from one source column (or the settings' photo folder: -1), or two.
    const auto add = [&](int field, int source, const QString& expr, int second = -2) {
        to << pendCol(field);
        QString e = expr.arg(from.size() + 1);
        from.push_back(source);
        if (second != -2) {
            e = e.arg(from.size() + 1);
            from.push_back(second);
        }
        values << e;
    };
    const QByteArray photoFolder = simadesSettings().photoFolder.toUtf8();
    add(P::KodeRekam, 0, QStringLiteral("substr('0000000' || ?%1, -7)"));
    add(P::NoInduk, 0, QStringLiteral("substr('0000000' || ?%1, -7)"));
    add(P::KTP, 3, QStringLiteral("CAST(CAST(?%1 AS INTEGER) AS TEXT)"));
    add(P::TglMasukDs, 1, QStringLiteral("substr(?%1, 1, 10)"));
    add(P::TanggalLahir, 8, QStringLiteral("substr(?%1, 1, 10)"));
    add(P::PosisiDalamKK, 6, QStringLiteral("CASE upper(?%1) WHEN 'ANAK' THEN 2 ELSE -1 END"));
    for (const auto& [at, field] : kSimadesTexts) add(field, at, QStringLiteral("?%1"));
    for (const auto& [at, field] : kSimadesUpper) add(field, at, QStringLiteral("upper(?%1)"));
    // The pictures' names after the register number, in the photo folder of the settings.
    add(P::FolderPhotoDanTTD, -1, QStringLiteral("?%1"));
    // A row without a picture keeps an empty name; the name of one not copied (-2, -3: the copy's
    // verdicts, bound apart) is left empty.
    add(P::FilePhoto, 50,
        QStringLiteral("CASE WHEN coalesce(?%1, '') = '' THEN '' WHEN ?%2 THEN NULL ELSE substr('0000000' || ?%3, -7) || "
                       "substr(?%1, -4) END"),
        -3);
    values.back() = values.back().arg(from.size() + 1);
    from.push_back(0);
    add(P::FileTTD, 54,
        QStringLiteral("CASE WHEN coalesce(?%1, '') = '' THEN '' WHEN ?%2 THEN NULL ELSE substr('0000000' || ?%3, -7) || 'T' || "
                       "substr(?%1, -4) END"),
        -4);
    values.back() = values.back().arg(from.size() + 1);
    from.push_back(0);
    Statement insert(h, QStringLiteral("INSERT INTO \"PENDUDUK\" (%1) VALUES (%2)")
                            .arg(to.join(u','), values.join(u','))
                            .toUtf8()
                            .constData());
    if (state) state->ResumeTiming();
    MdbHandle* mdb = mdb_open(f.simades.toUtf8().constData(), MDB_NOFLAGS);
    if (!mdb || !mdb_read_catalog(mdb, MDB_TABLE)) throw std::runtime_error("cannot read the Access file");
    mdb_set_date_fmt(mdb, "%Y-%m-%d %H:%M:%S");
    MdbTableDef* def = mdb_read_table_by_name(mdb, const_cast<char*>(simades::SourceTable), MDB_TABLE);
    if (!def || !mdb_read_columns(def)) throw std::runtime_error("no table Pend");
    const size_t size = mdb->bind_size ? mdb->bind_size : MDB_BIND_SIZE;
    std::vector<std::vector<char>> buffers(def->num_cols, std::vector<char>(size + 1, 0));
    std::vector<int> lengths(def->num_cols, 0);
    for (unsigned int i = 0; i < def->num_cols; ++i) mdb_bind_column(def, int(i + 1), buffers[i].data(), &lengths[i]);
    mdb_rewind_table(def);
    BarePictures pictures(simadesPictures(), simadesSettings().photoFolder);
    const QString photoDir = QDir::cleanPath(photofolder::storedFolder(simadesSettings().photoFolder));
    const auto text = [&](int at) { return QString::fromUtf8(buffers[size_t(at)].data(), lengths[size_t(at)]); };
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    bool ok = true;
    while (ok && mdb_fetch_row(def)) {
        // The pictures, named after the register number.
        const QString number = QStringLiteral("%1").arg(text(0), int(kWidth), u'0');
        const QString photo = text(50), signature = text(54);
        QStringList notes;
        bool noPhoto = false, noSignature = false;
        if (!photo.isEmpty() || !signature.isEmpty()) {
            const BarePictures::Folder where{QString(), photofolder::inside(simadesPictures(), text(49)), photoDir};
            if (const QString why = pictures.copy(where, photo, importwork::newPhotoName(number, photo)); !why.isEmpty()) {
                notes << QStringLiteral("foto ") + why;
                noPhoto = true;
            }
            if (const QString why = pictures.copy(where, signature, importwork::newSignatureName(number, signature)); !why.isEmpty()) {
                notes << QStringLiteral("tanda tangan ") + why;
                noSignature = true;
            }
        }
        if (verdicts)
            *verdicts << number + u'|' + text(4) + QStringLiteral("|Dimasukkan") +
                             (notes.isEmpty() ? QString() : QStringLiteral("; tidak disalin: ") + notes.join(QStringLiteral("; "))) + u'|';
        for (size_t p = 0; p < from.size(); ++p) {
            const int at = from[p];
            if (at == -1) sqlite3_bind_text(insert.st(), int(p + 1), photoFolder.constData(), int(photoFolder.size()), SQLITE_STATIC);
            else if (at == -3 || at == -4) sqlite3_bind_int(insert.st(), int(p + 1), at == -3 ? noPhoto : noSignature);
            else if (lengths[at] == 0) sqlite3_bind_null(insert.st(), int(p + 1));
            else sqlite3_bind_text(insert.st(), int(p + 1), buffers[at].data(), lengths[at], SQLITE_TRANSIENT);
        }
        ok = insert.exec();
    }
    ok = ok && pictures.files.sync();
    sqlite3_exec(h, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
    mdb_free_tabledef(def);
    mdb_close(mdb);
    if (state) state->PauseTiming();
    if (!ok) throw std::runtime_error(insert.error());
    long long rows = 0;
    {
        Statement count(h, "SELECT count(*) FROM \"PENDUDUK\"");
        count.next();
        rows = count.integer(0);
    }
    sqlite3_close(h);
    return rows;
}

void simadesRun(benchmark::State& state, bool ours) {
    bench::ensureApplication();
    simadesFiles();
    // Both sides once into the same empty register: every field of every row the same.
    static const QString why = [] {
        const Files& f = files();
        QStringList oursTold, bareTold;
        const long long a = simadesOurs(nullptr, &oursTold);
        const QStringList oursPictures = bench::filesBelow(simadesTarget());
        QFile::remove(f.keptTarget);
        QFile::copy(f.target, f.keptTarget);
        const long long b = simadesBare(nullptr, &bareTold);
        const QStringList barePictures = bench::filesBelow(simadesTarget());
        if (a != kSimades || b != a) return QStringLiteral("%1 rows against %2").arg(a).arg(b);
        if (oursPictures.size() < 4 || !oursTold.join(u'\n').contains(QStringLiteral("tidak disalin")))
            return QStringLiteral("the source meets too few of the pictures' paths");
        for (qsizetype i = 0; i < std::max(oursTold.size(), bareTold.size()); ++i)
            if (oursTold.value(i) != bareTold.value(i))
                return QStringLiteral("row %1 told \"%2\" against \"%3\"").arg(i + 1).arg(oursTold.value(i), bareTold.value(i));
        if (oursPictures != barePictures)
            return QStringLiteral("%1 pictures in the photo folder against %2").arg(oursPictures.size()).arg(barePictures.size());
        return bench::compareFiles(f.keptTarget, f.target, "SELECT * FROM \"PENDUDUK\" ORDER BY rowid");
    }();
    if (bench::differs(state, QStringLiteral("the import and the bare one"), why)) return;
    for (auto _ : state) {
        state.PauseTiming();
        if ((ours ? simadesOurs(&state) : simadesBare(&state)) != kSimades) {
            state.SkipWithError("counts differ");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["rows"] = kSimades;
}

void BM_Handover_Rukama(benchmark::State& s) { handover(s, true); }
void BM_Handover_Sqlite(benchmark::State& s) { handover(s, false); }
void BM_SimadesImport_Rukama(benchmark::State& s) { simadesRun(s, true); }
void BM_SimadesImport_Libmdb(benchmark::State& s) { simadesRun(s, false); }

void BM_ResidentTransfer_Rukama(benchmark::State& s) { run(s, false, true); }
void BM_ResidentTransfer_Sqlite(benchmark::State& s) { run(s, false, false); }
void BM_VoterTransfer_Rukama(benchmark::State& s) { run(s, true, true); }
void BM_VoterTransfer_Sqlite(benchmark::State& s) { run(s, true, false); }

}  // namespace

BENCHMARK(BM_ResidentTransfer_Rukama)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResidentTransfer_Sqlite)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VoterTransfer_Rukama)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VoterTransfer_Sqlite)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Handover_Rukama)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Handover_Sqlite)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimadesImport_Rukama)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimadesImport_Libmdb)->Iterations(3)->Unit(benchmark::kMillisecond);
