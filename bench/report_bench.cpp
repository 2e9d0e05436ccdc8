// The validation-mark runs and the register export over
// 10,000 and 100,000 residents, each beside the bare SQLite statements doing the same reading
// or copying (compare "_Rukama" with "_Sqlite" of the same size), checked equal before either
// is timed:
//   MarkRun       residents without a mark counted into the nine lists (Arg 1: with their
//                 detail rows written); the bare side reads the selection in one pass and writes
//                 the same counters (bench::BareCounters)
//   Export        the export window's transfer: every resident's pictures copied into the
//                 month folder (under a level for each drive), put on disk together, the whole
//                 register copied into the empty export file, read back and deleted, the
//                 pictures' originals removed, the dated copy written and the pictures left
//                 behind or missing told; the bare side does the same plainly (each folder
//                 judged once, each picture read once, the transfer in one transaction with the
//                 copies stepped beside their originals); both compared on every row of the
//                 export file, every file of the month folder and of the photo folders, and every
//                 box shown. One resident in ten names a photo and a signature
#include "BareFiles.h"
#include "BareSqlite.h"
#include "CheckRun.h"
#include "CountPeers.h"
#include "Peers.h"
#include "RegisterFixture.h"

#include "common/Layouts.h"
#include "common/LayoutsLookup.h"
#include "common/MarkCount.h"
#include "install/DeliveredLookup.h"
#include "platform/db/Database.h"
#include "common/ExportFile.h"
#include "common/PhotoFolder.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Links.h"
#include "platform/sys/Paths.h"
#include "platform/text/Dates.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "reports/frm_exportshow.h"
#include "shell/Menu_Utama.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cstring>
#include <map>
#include <stdexcept>
#include <memory>

namespace {

using bench::Statement;

struct Folder {
    QTemporaryDir dir;
    db::DatabasePtr setting;
    QString prn;
};

std::unique_ptr<Folder> folder() {
    auto f = std::make_unique<Folder>();
    f->setting = db::Database::open(f->dir.filePath(QStringLiteral("setting.mdb")), true);
    for (const db::TableLayout* l : layouts::lookupLists()) f->setting->createTable(*l);
    install::deliverLookupRows(QStringLiteral("setting.mdb"), *f->setting);
    f->prn = f->dir.filePath(QStringLiteral("penduduk.prn"));
    db::Database::open(f->prn, true)->createTable(layouts::templatePenduduk());
    return f;
}

const QString kWithoutMark = QStringLiteral("(\"Tanda Cek\" IS NULL OR \"Tanda Cek\" = '')");

// The detail rows: key and fields 1-55 of every selected resident, in register order, staged
// first (outside the write transaction), then copied into the emptied detail table.
std::string stageSql(bool detail) {
    if (!detail) return {};
    const db::TableLayout& pl = layouts::penduduk();
    QStringList sources;
    sources << "\"No.KK\" || substr('00' || CAST(CAST(\"Urut KK\" AS INTEGER) AS TEXT), -3) || \"No.Induk\"";
    for (int c = 1; c <= Penduduk::Keterangan; ++c) sources << db::quotedName(pl.at(c).name);
    return QStringLiteral("CREATE TEMP TABLE stage AS SELECT %1 FROM reg.PENDUDUK WHERE %2 ORDER BY rowid")
        .arg(sources.join(", "), kWithoutMark)
        .toStdString();
}
std::vector<std::string> detailSql(bool detail) {
    if (!detail) return {};
    const db::TableLayout& tl = layouts::templatePenduduk();
    QStringList targets;
    for (int c = 0; c <= Penduduk::Keterangan; ++c) targets << db::quotedName(tl.at(c).name);
    return {"DELETE FROM prn.\"Template Penduduk\"",
            QStringLiteral("INSERT INTO prn.\"Template Penduduk\" (%1) SELECT * FROM temp.stage ORDER BY rowid")
                .arg(targets.join(", "))
                .toStdString()};
}

bench::CountedSelection selection(const QString& path, bool detail) {
    bench::CountedSelection s;
    s.registerPath = path;
    s.where = kWithoutMark;
    // A detailed run counts the staged rows, as ours counts them.
    s.stageSql = stageSql(detail);
    s.passOverStage = detail;
    return s;
}

markcount::Selection withoutMark() {
    markcount::Selection sel;
    sel.withoutMark = true;
    return sel;
}

// Both sides once on the same folder, from counters set to zero: the same residents found, the
// same counters and as many detail rows.
QString compareMarkRuns(const QString& path, bool detail) {
    auto pdd = db::Database::open(path);
    auto f = folder();
    const QString set = f->setting->path();
    const auto detailRows = [&] { return bench::rowDigests(f->prn, QString::fromLatin1(TemplatePenduduk::Table)); };
    bench::zeroCounters(set);
    const long long ours = markcount::run(*pdd, *f->setting, f->prn, withoutMark(), detail).count;
    const QString ourCounters = bench::counterState(set);
    const auto ourRows = detailRows();
    if (f->setting->isAttached(QStringLiteral("prn"))) f->setting->detach(QStringLiteral("prn"));
    bench::zeroCounters(set);
    long long theirs = 0;
    {
        bench::BareCounters bare(set, selection(path, detail), f->prn, detailSql(detail));
        theirs = bare.run();
    }
    if (ours != theirs || ours != pdd->count(QString::fromUtf8(Penduduk::Table)))
        return QStringLiteral("%1 found against %2").arg(ours).arg(theirs);
    if (const QString why = bench::compareDigests(ourRows, detailRows()); !why.isEmpty()) return why;
    if (bench::counterState(set) != ourCounters) return QStringLiteral("the counters differ");
    return {};
}

void BM_MarkRun_Rukama(benchmark::State& state) {
    const QString path = bench::generatedRegister(int(state.range(0))).path;
    if (bench::differs(state, QStringLiteral("the run and the bare pass"), compareMarkRuns(path, state.range(1) != 0)))
        return;
    auto pdd = db::Database::open(path);
    auto f = folder();
    const markcount::Selection sel = withoutMark();
    for (auto _ : state)
        benchmark::DoNotOptimize(markcount::run(*pdd, *f->setting, f->prn, sel, state.range(1) != 0).count);
}

void BM_MarkRun_Sqlite(benchmark::State& state) {
    const QString path = bench::generatedRegister(int(state.range(0))).path;
    if (bench::differs(state, QStringLiteral("the run and the bare pass"), compareMarkRuns(path, state.range(1) != 0)))
        return;
    auto f = folder();
    bench::BareCounters bare(f->setting->path(), selection(path, state.range(1) != 0), f->prn, detailSql(state.range(1) != 0));
    for (auto _ : state) benchmark::DoNotOptimize(bare.run());
}

// ---- the register export, as the clerk runs it

// The export's office per size: its register names pictures as every register of the bench does
// (every tenth resident a photo and a signature in the photo folder C:\FOTO), and a few rows
// meet the pass's other paths: a name that is a path, another folder of drive C:, one outside
// the office, a folder below the photo folder, a folder of the office's drive D:, one of a drive
// the office does not have, a row without a folder (the settings' photo folder), a folder of the
// program folder. The register as made is kept beside it.
struct ExportOffice {
    QString program, pristine, drive, driveD;
    QTemporaryDir side;
};

// One resident in 25 of those that name pictures has none on disk (deleted by hand).
constexpr int kMissingPictures = 25;

ExportOffice& exportOffice(int rows) {
    static std::map<int, std::unique_ptr<ExportOffice>> made;
    auto& o = made[rows];
    if (o) {
        bench::enterOffice(o->program);
        return *o;
    }
    o = std::make_unique<ExportOffice>();
    o->program = bench::officeFolder(rows);
    o->drive = QString::fromLocal8Bit(qgetenv("RUKAMA_DRIVE_C"));
    o->driveD = QFileInfo(o->drive).absolutePath() + QStringLiteral("/drive_d");
    QDir().mkpath(o->driveD);
    const QString reg = QDir(o->program).filePath(QStringLiteral("penduduk.mdb"));
    {
        auto d = db::Database::open(reg);
        const auto set = [&](long long row, int field, const QString& value) {
            d->exec(QStringLiteral("UPDATE PENDUDUK SET %1 = ?1 WHERE rowid = ?2")
                        .arg(db::quotedName(layouts::penduduk().at(field).name)),
                    {value, row});
        };
        set(3, Penduduk::FilePhoto, QStringLiteral("..\\x.jpg"));
        set(4, Penduduk::FolderPhotoDanTTD, QStringLiteral("C:\\WINDOWS"));
        set(4, Penduduk::FilePhoto, QStringLiteral("win.jpg"));
        set(5, Penduduk::FolderPhotoDanTTD, o->side.filePath(QStringLiteral("luar")));
        set(5, Penduduk::FilePhoto, QStringLiteral("luar.jpg"));
        set(7, Penduduk::FolderPhotoDanTTD, QStringLiteral("C:\\FOTO\\LAMA"));
        set(7, Penduduk::FilePhoto, QStringLiteral("lama.jpg"));
        set(8, Penduduk::FolderPhotoDanTTD, QStringLiteral("D:\\Foto Warga"));
        set(8, Penduduk::FilePhoto, QStringLiteral("warga.jpg"));
        set(9, Penduduk::FolderPhotoDanTTD, QStringLiteral("E:\\FOTO"));
        set(9, Penduduk::FilePhoto, QStringLiteral("e.jpg"));
        set(11, Penduduk::FolderPhotoDanTTD, QString());
        set(11, Penduduk::FilePhoto, QStringLiteral("kosong.jpg"));
        set(13, Penduduk::FolderPhotoDanTTD, QStringLiteral("FOTO"));
        set(13, Penduduk::FilePhoto, QStringLiteral("program.jpg"));
    }
    o->pristine = o->side.filePath(QStringLiteral("penduduk.mdb"));
    QFile::copy(reg, o->pristine);
    return *o;
}

QString monthOf() { return text::monthName(sys::today().month()) + u' ' + QString::number(sys::today().year()); }

// One round's start: the register as made, an empty export file in the program folder (as the
// main window leaves it), the pictures on disk, no month folder but for two files an earlier
// export cut off left there: one the same as a resident's photo, one of that name but other bytes.
void prepareExport(const ExportOffice& o) {
    bench::enterOffice(o.program);
    const QDir program(o.program);
    QFile::remove(program.filePath(QStringLiteral("penduduk.mdb")));
    if (!QFile::copy(o.pristine, program.filePath(QStringLiteral("penduduk.mdb"))) ||
        !sys::copyFile(QString::fromUtf8(dbfile::PendudukKosong), QString::fromUtf8(exportfile::Name), true))
        throw std::runtime_error("cannot copy the register");
    for (const QString& d : {o.drive + QStringLiteral("/FOTO"), o.drive + QStringLiteral("/WINDOWS"),
                             o.driveD + QStringLiteral("/Foto Warga"), program.filePath(QStringLiteral("FOTO")),
                             program.filePath(monthOf()), o.side.filePath(QStringLiteral("luar"))})
        QDir(d).removeRecursively();
    // Where the office keeps them; a row without a folder in the settings' photo folder.
    bench::writePictures(o.pristine, o.drive + QStringLiteral("/FOTO"), kMissingPictures, QStringLiteral("PENDUDUK"),
                         bench::PictureLayout::Office);
    QDir().mkpath(o.side.filePath(QStringLiteral("luar")));
    QFile(o.side.filePath(QStringLiteral("luar/luar.jpg"))).open(QIODevice::WriteOnly);
    // Two rows that name pictures: the 10th and the 20th resident.
    const auto photoOf = [&](long long row) {
        bench::Statement name(o.pristine, ("SELECT " + db::quotedName(layouts::penduduk().at(Penduduk::FilePhoto).name).toStdString() +
                                           " FROM PENDUDUK WHERE rowid = ?1").c_str());
        sqlite3_bind_int64(name.st(), 1, row);
        return name.next() ? bench::columnText(name.st(), 0) : QString();
    };
    const QString month = program.filePath(monthOf() + QStringLiteral("/drive_c/FOTO"));
    QDir().mkpath(month);
    const QString same = photoOf(10), other = photoOf(20);
    QFile a(month + u'/' + same), b(month + u'/' + other);
    if (!a.open(QIODevice::WriteOnly) || a.write(bench::pictureBytes(same)) < 0 || !b.open(QIODevice::WriteOnly) ||
        b.write("a photo of someone else") < 0)
        throw std::runtime_error("cannot write the month folder");
}

// What an export left for the clerk: the boxes it showed, the residents left in the register,
// every row of the export file, the files of the month folder (the dated copy by its name and
// its rows) and the pictures left in the office's folders.
struct Exported {
    QStringList boxes;
    long long left = -1;
    std::vector<unsigned long long> rows;
    QStringList month, copies, pictures;
};

Exported exported(const ExportOffice& o) {
    Exported e;
    e.boxes = bench::boxesShown();
    const QDir program(o.program);
    e.left = db::Database::open(program.filePath(QStringLiteral("penduduk.mdb")))->count(QStringLiteral("PENDUDUK"));
    e.rows = bench::rowDigests(program.filePath(QString::fromUtf8(exportfile::Name)), QStringLiteral("PENDUDUK"));
    for (const QString& f : bench::filesBelow(program.filePath(monthOf()))) {
        const QString name = f.section(u' ', 0, 0);
        if (!name.endsWith(QStringLiteral(".dsa"))) {
            e.month << f;
            continue;
        }
        const auto rows = bench::rowDigests(program.filePath(monthOf() + u'/' + name), QStringLiteral("PENDUDUK"));
        e.copies << name + (rows == e.rows ? QStringLiteral(" holds the export") : QStringLiteral(" differs from the export"));
    }
    e.pictures = bench::filesBelow(o.drive) + bench::filesBelow(o.driveD) + bench::filesBelow(program.filePath(QStringLiteral("FOTO"))) +
                 bench::filesBelow(o.side.filePath(QStringLiteral("luar")));
    return e;
}

QString compareExported(const Exported& ours, const Exported& theirs, long long rows) {
    if (ours.left != 0 || theirs.left != 0) return QStringLiteral("%1 left against %2").arg(ours.left).arg(theirs.left);
    if (ours.rows.size() != size_t(rows)) return QStringLiteral("%1 rows exported of %2").arg(ours.rows.size()).arg(rows);
    if (const QString why = bench::compareBoxes(ours.boxes, theirs.boxes); !why.isEmpty()) return why;
    if (const QString why = bench::compareDigests(ours.rows, theirs.rows); !why.isEmpty()) return why;
    const auto files = [](const char* what, const QStringList& a, const QStringList& b) {
        return a == b ? QString()
                      : QStringLiteral("%1: %2 against %3")
                            .arg(QString::fromLatin1(what), a.mid(0, 5).join(u','), b.mid(0, 5).join(u','));
    };
    if (ours.month.size() < 4) return QStringLiteral("the month folder holds no pictures moved");
    for (const QString& why : {files("month folder", ours.month, theirs.month), files("dated copy", ours.copies, theirs.copies),
                               files("pictures left", ours.pictures, theirs.pictures)})
        if (!why.isEmpty()) return why;
    return {};
}

// Ours: the export window's "Transfer" (the picture pass, the transfer, the pictures' removal,
// the dated copy, the left-behind message); the window opened before and closed after.
frm_exportshow* openExport() {
    forms::get<Menu_Utama>();
    auto* f = forms::get<frm_exportshow>();
    f->show();
    return f;
}
void closeExport(frm_exportshow* f) {
    f->unload();
    ui::flushDeletedForms();
}

// The bare transfer, as a careful programmer writes it: in one write transaction every field of
// the register copied into the export file (field 0 the card number and the name; the validation
// mark and "Anak yang ke" after field 55 travel too), the copies stepped beside their originals
// field by field (kind and bytes), then the register emptied. The rows moved; -1 when a copy
// differs (nothing is kept).
long long transferBare(const QString& pdd, const QString& des) {
    bench::Connection c(pdd);
    bench::attach(c.h, des, "des");
    const db::TableLayout& pl = layouts::penduduk();
    QStringList targets, sources;
    for (int f = 0; f < Penduduk::FieldCount; ++f) targets << db::quotedName(pl.at(f).name);
    sources << QStringLiteral("NULLIF(coalesce(\"No.KK\", '') || coalesce(\"Nama\", ''), '')");
    for (int f = 1; f < Penduduk::FieldCount; ++f) sources << db::quotedName(pl.at(f).name);
    const std::string to = targets.join(u',').toStdString(), from = sources.join(u',').toStdString();
    Statement begin(c.h, "BEGIN IMMEDIATE"), commit(c.h, "COMMIT"), rollback(c.h, "ROLLBACK");
    Statement last(c.h, "SELECT max(rowid) FROM des.PENDUDUK");
    Statement copy(c.h, ("INSERT INTO des.PENDUDUK (" + to + ") SELECT " + from + " FROM main.PENDUDUK ORDER BY rowid").c_str());
    Statement originals(c.h, ("SELECT " + from + " FROM main.PENDUDUK ORDER BY rowid").c_str());
    Statement copies(c.h, ("SELECT " + to + " FROM des.PENDUDUK WHERE rowid > ?1 ORDER BY rowid").c_str());
    Statement empty(c.h, "DELETE FROM main.PENDUDUK");
    begin.exec();
    const long long before = last.next() ? last.integer(0) : 0;
    last.reset();
    copy.exec();
    sqlite3_bind_int64(copies.st(), 1, before);
    long long n = 0;
    bool same = true;
    const int fields = Penduduk::FieldCount;
    while (same && originals.next()) {
        same = copies.next();
        for (int f = 0; same && f < fields; ++f) {
            const int kind = sqlite3_column_type(originals.st(), f);
            same = kind == sqlite3_column_type(copies.st(), f);
            if (!same || kind == SQLITE_NULL) continue;
            const void* a = kind == SQLITE_BLOB ? sqlite3_column_blob(originals.st(), f) : sqlite3_column_text(originals.st(), f);
            const void* b = kind == SQLITE_BLOB ? sqlite3_column_blob(copies.st(), f) : sqlite3_column_text(copies.st(), f);
            const int bytes = sqlite3_column_bytes(originals.st(), f);
            same = bytes == sqlite3_column_bytes(copies.st(), f) && std::memcmp(a, b, size_t(bytes)) == 0;
        }
        ++n;
    }
    same = same && !copies.next();
    originals.reset();
    copies.reset();
    if (!same) {
        rollback.exec();
        return -1;
    }
    empty.exec();
    commit.exec();
    return n;
}

QByteArray bytesOf(const QString& path, bool* read = nullptr) {
    QFile f(path);
    const bool opened = f.open(QIODevice::ReadOnly);
    if (read) *read = opened;
    return opened ? f.readAll() : QByteArray();
}

// A file as lstat finds it: to tell that it changed since.
struct Stat {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = -1;
    long long modified = 0;
    bool operator==(const Stat&) const = default;
};
Stat statOf(const QString& path) {
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return {};
    return {st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec};
}

// The whole export, bare: the photo folder of the settings read once; each resident's pictures,
// in register order, by their folder text, each text looked at once (photofolder::judge; a row
// without a folder takes the settings'; where its pictures lie and where they go in the month
// folder, under a level for each drive: photofolder::exported; a link on either way), and by
// their name: a picture is read once, never from or into a link, a data file of the office left,
// and written whole under its name into the month folder (BareNewFiles), a file of that name
// there taken when it holds the same bytes and left otherwise; the copies synced at once; the
// bare transfer; each original removed while it and its copy are as they were; the export file
// copied beside the pictures under the moment's name and read back; the pictures left behind and
// those not there told, as the export window tells them. The rows moved.
long long exportBare() {
    const QString program = QDir::currentPath();
    const QString month = monthOf();
    const QString monthDir = QDir(program).filePath(month);
    QDir().mkpath(monthDir);
    QString photoSetting;
    {
        Statement first(QDir(program).filePath(QString::fromUtf8(dbfile::Setting)), "SELECT * FROM Setingan LIMIT 1");
        if (first.next()) photoSetting = bench::columnText(first.st(), Setingan::FolderPhoto);
    }
    const photofolder::Folder settings = photofolder::judge(photoSetting);
    struct Folder {
        photofolder::Folder own, from;
        QString fromLink, target, targetLink;
        int made = 0;
    };
    QHash<QString, Folder> folders;
    const auto folderOf = [&](const QString& text) -> Folder& {
        if (auto it = folders.find(text); it != folders.end()) return *it;
        Folder f;
        f.own = photofolder::judge(text);
        f.from = f.own.isEmpty() ? settings : f.own;
        if (f.from.why.isEmpty() && !f.from.path.isEmpty()) f.fromLink = sys::linkOnWay(f.from.path);
        f.target = photofolder::exported(monthDir, f.own);
        f.targetLink = sys::linkOnWay(f.target);
        return *folders.insert(text, f);
    };
    struct Moved {
        QString from, to;
        Stat original, copy;
    };
    QStringList left, missing;
    std::vector<Moved> moved;
    bench::BareNewFiles copies;
    const QString pdd = QDir(program).filePath(QStringLiteral("penduduk.mdb"));
    {
        const auto field = [](int f) { return db::quotedName(layouts::penduduk().at(f).name); };
        Statement rows(pdd, QStringLiteral("SELECT %1, %2, %3 FROM PENDUDUK ORDER BY rowid")
                                .arg(field(Penduduk::FolderPhotoDanTTD), field(Penduduk::FilePhoto), field(Penduduk::FileTTD))
                                .toUtf8()
                                .constData());
        while (rows.next()) {
            const QString text = bench::columnText(rows.st(), 0);
            for (int k = 1; k <= 2; ++k) {
                const QString name = bench::columnText(rows.st(), k);
                if (name.isEmpty()) continue;
                Folder& f = folderOf(text);
                const QString named = (f.own.isEmpty() ? photoSetting : text) + u'\\' + name;
                const auto leave = [&](const QString& why) { left << named + QStringLiteral(" (") + why + u')'; };
                if (!photofolder::isSingleName(name)) {
                    leave(QStringLiteral("bukan nama berkas"));
                    continue;
                }
                if (f.from.noDrive) {
                    missing << named + QStringLiteral(" (") + f.from.why + u')';
                    continue;
                }
                if (!f.from.why.isEmpty() || f.from.path.isEmpty()) {
                    leave(f.from.why.isEmpty() ? QStringLiteral("folder foto belum ditentukan") : f.from.why);
                    continue;
                }
                const QString source = f.from.path + u'/' + name;
                if (!f.fromLink.isEmpty() || sys::isLink(source)) {
                    leave(sys::linkLeft(f.fromLink.isEmpty() ? source : f.fromLink, {}));
                    continue;
                }
                bool there = false;
                const QByteArray bytes = QFileInfo(source).isFile() ? bytesOf(source, &there) : QByteArray();
                if (!there) {
                    missing << named;
                    continue;
                }
                if (bytes.startsWith(QByteArray("SQLite format 3\0", 16)) || bytes.startsWith("PK\x03\x04")) {
                    leave(QStringLiteral("bukan file gambar"));
                    continue;
                }
                const QString target = f.target + u'/' + name;
                if (!f.targetLink.isEmpty() || sys::isLink(target)) {
                    leave(sys::linkLeft(f.targetLink.isEmpty() ? target : f.targetLink, {}));
                    continue;
                }
                if (f.made == 0) f.made = QDir().mkpath(f.target) ? 1 : -1;
                if (f.made < 0) {
                    leave(QStringLiteral("folder tujuan tidak dapat dibuat"));
                    continue;
                }
                bool taken = false;
                const QByteArray already = bytesOf(target, &taken);
                // A picture that lies where the export keeps it already stays.
                if (taken && QFileInfo(source).canonicalFilePath() == QFileInfo(target).canonicalFilePath()) continue;
                if (taken) {
                    if (already != bytes) {
                        leave(QStringLiteral("file lain bernama sama sudah ada di ") + month);
                        continue;
                    }
                    copies.keep(target);
                } else if (!copies.write(target, bytes)) {
                    throw std::runtime_error("a picture was not copied");
                }
                moved.push_back({source, target, statOf(source), statOf(target)});
            }
        }
    }
    if (!copies.sync()) throw std::runtime_error("the pictures were not put on disk");
    const long long n = transferBare(pdd, QDir(program).filePath(QString::fromUtf8(exportfile::Name)));
    if (n < 0) return n;
    for (const Moved& m : moved)
        if (statOf(m.from) == m.original && statOf(m.to) == m.copy) QFile::remove(m.from);
    // The dated copy, a second's second copy after the first.
    const QString dated = monthDir + u'/' + sys::now().toString(QStringLiteral("yyyyMMddHHmmss"));
    QString copy = dated + QStringLiteral(".dsa");
    for (int k = 2; QFileInfo::exists(copy); ++k) copy = dated + QStringLiteral("-%1.dsa").arg(k);
    const QString des = QDir(program).filePath(QString::fromUtf8(exportfile::Name));
    if (!QFile::copy(des, copy) || bytesOf(copy) != bytesOf(des)) throw std::runtime_error("no dated copy");
    const auto listed = [](const QStringList& files) {
        QStringList lines = files.mid(0, 20);
        if (files.size() > 20) lines << QStringLiteral("... dan %1 lagi").arg(files.size() - 20);
        return lines.join(QStringLiteral("\r\n"));
    };
    QStringList told;
    if (!left.isEmpty())
        told << QStringLiteral("%1 file foto dan tanda tangan tidak ikut dipindahkan, tetap di tempatnya:\r\n").arg(left.size()) +
                    listed(left);
    if (!missing.isEmpty()) told << QStringLiteral("%1 file foto dan tanda tangan tidak ada:\r\n").arg(missing.size()) + listed(missing);
    if (!told.isEmpty()) ui::msgBox(told.join(QStringLiteral("\r\n\r\n")), ui::Exclamation, QStringLiteral("PEMBERITAHUAN"));
    return n;
}

ui::ScriptedDialogs& exportBoxes() { return static_cast<ui::ScriptedDialogs&>(ui::Dialogs::instance()); }

// One export on each side from the same start, at the same moment of a fixed clock.
QString compareExports(int rows) {
    ExportOffice& o = exportOffice(rows);
    prepareExport(o);
    exportBoxes().clear();
    frm_exportshow* f = openExport();
    f->Proses();
    const Exported ours = exported(o);
    closeExport(f);
    prepareExport(o);
    exportBoxes().clear();
    exportBare();
    const Exported theirs = exported(o);
    exportBoxes().clear();
    return compareExported(ours, theirs, rows);
}

struct FixedClock {
    FixedClock() { sys::Clock::install(std::make_unique<sys::TestClock>(QDateTime(QDate(2024, 7, 1), QTime(10, 20, 30)))); }
    ~FixedClock() { sys::Clock::install(nullptr); }
};

void BM_Export_Rukama(benchmark::State& state) {
    bench::ensureApplication();
    const FixedClock clock;
    const int rows = int(state.range(0));
    if (bench::differs(state, QStringLiteral("the export and the bare one"), compareExports(rows))) return;
    ExportOffice& o = exportOffice(rows);
    for (auto _ : state) {
        state.PauseTiming();
        prepareExport(o);
        exportBoxes().clear();
        frm_exportshow* f = openExport();
        state.ResumeTiming();
        f->Proses();
        state.PauseTiming();
        if (db::Database::open(QDir(o.program).filePath(QStringLiteral("penduduk.mdb")))->count(QStringLiteral("PENDUDUK")) != 0)
            state.SkipWithError("residents left");
        closeExport(f);
        state.ResumeTiming();
    }
    exportBoxes().clear();
}
void BM_Export_Sqlite(benchmark::State& state) {
    bench::ensureApplication();
    const FixedClock clock;
    const int rows = int(state.range(0));
    if (bench::differs(state, QStringLiteral("the export and the bare one"), compareExports(rows))) return;
    ExportOffice& o = exportOffice(rows);
    for (auto _ : state) {
        state.PauseTiming();
        prepareExport(o);
        exportBoxes().clear();
        state.ResumeTiming();
        if (exportBare() != rows) state.SkipWithError("rows differ");
    }
    exportBoxes().clear();
}

}  // namespace

BENCHMARK(BM_MarkRun_Rukama)->ArgsProduct({bench::registerSizes(), {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarkRun_Sqlite)->ArgsProduct({bench::registerSizes(), {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Export_Rukama)->ArgsProduct({bench::registerSizes()})->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Export_Sqlite)->ArgsProduct({bench::registerSizes()})->Unit(benchmark::kMillisecond)->Iterations(2);
