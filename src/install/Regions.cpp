#include "install/Regions.h"

#include "common/Layouts.h"
#include "common/LayoutsLookup.h"
#include "common/LayoutsRegion.h"
#include "install/Catalogue.h"
#include "install/Installer.h"
#include "platform/db/Database.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QVariant>

#include <sqlite3.h>

#include <vector>

namespace install {
namespace {

namespace KodeWilayah = wilayah::KodeWilayah;
namespace Propinsi = wilayah::Propinsi;

const char* const kFiles[] = {"provinces.csv", "regencies.csv", "districts.csv", "villages.csv"};

bool holdsData(const QString& dir) {
    for (const char* f : kFiles)
        if (!QFileInfo(QDir(dir).filePath(QString::fromUtf8(f))).isFile()) return false;
    return true;
}

// One CSV file as rows of fields (RFC 4180 quoting), without its header line.
std::vector<QStringList> readCsv(const QString& path, int columns) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Data wilayah %1 tidak dapat dibaca").arg(path));
    const QString all = QString::fromUtf8(f.readAll());
    std::vector<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false, header = true;
    auto endRow = [&] {
        row << field;
        field.clear();
        if (header) {
            header = false;
        } else if (!(row.size() == 1 && row.front().isEmpty())) {
            if (row.size() != columns)
                throw Error(QStringLiteral("Data wilayah %1 baris %2: %3 kolom, semestinya %4")
                                .arg(path).arg(rows.size() + 2).arg(row.size()).arg(columns));
            rows.push_back(row);
        }
        row.clear();
    };
    for (qsizetype i = 0; i < all.size(); ++i) {
        const QChar c = all.at(i);
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < all.size() && all.at(i + 1) == u'"') { field += u'"'; ++i; }
                else quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            row << field;
            field.clear();
        } else if (c == u'\n') {
            endRow();
        } else if (c != u'\r') {
            field += c;
        }
    }
    if (!field.isEmpty() || !row.isEmpty()) endRow();
    return rows;
}

// The part of an official code that belongs to its own level: "32.02.10" -> "10".
QString ownPart(const QString& code) { return code.section(u'.', -1); }
QString parentOf(const QString& code) { return code.section(u'.', 0, -2); }

struct Province { QString code, name; };
struct Regency { QString code, province, name, kind; };
struct District { QString code, regency, name; };
struct Village { QString code, district, name; };

struct Data {
    std::vector<Province> provinces;
    std::vector<Regency> regencies;
    std::vector<District> districts;
    std::vector<Village> villages;
    QHash<QString, int> provinceAt, regencyAt, districtAt;   // full code -> index
};

const Data& data() {
    static const Data d = [] {
        const QString dir = regionsDir();
        if (dir.isEmpty())
            throw Error(QStringLiteral("Data wilayah (data/regions) tidak ditemukan; "
                                       "tunjukkan foldernya dengan RUKAMA_DATA"));
        auto file = [&](int i) { return QDir(dir).filePath(QString::fromUtf8(kFiles[i])); };
        Data d;
        for (const QStringList& r : readCsv(file(0), 2)) {
            d.provinceAt.insert(r[0], int(d.provinces.size()));
            d.provinces.push_back({r[0], r[1]});
        }
        for (const QStringList& r : readCsv(file(1), 3)) {
            if (!d.provinceAt.contains(parentOf(r[0])))
                throw Error(QStringLiteral("Data wilayah: kabupaten %1 tanpa propinsi").arg(r[0]));
            d.regencyAt.insert(r[0], int(d.regencies.size()));
            d.regencies.push_back({r[0], parentOf(r[0]), r[1], r[2]});
        }
        d.districts.reserve(8000);
        for (const QStringList& r : readCsv(file(2), 2)) {
            if (!d.regencyAt.contains(parentOf(r[0])))
                throw Error(QStringLiteral("Data wilayah: kecamatan %1 tanpa kabupaten").arg(r[0]));
            d.districtAt.insert(r[0], int(d.districts.size()));
            d.districts.push_back({r[0], parentOf(r[0]), r[1]});
        }
        d.villages.reserve(90000);
        for (const QStringList& r : readCsv(file(3), 2)) {
            if (!d.districtAt.contains(parentOf(r[0])))
                throw Error(QStringLiteral("Data wilayah: desa %1 tanpa kecamatan").arg(r[0]));
            d.villages.push_back({r[0], parentOf(r[0]), r[1]});
        }
        return d;
    }();
    return d;
}

// Rows go in through one prepared statement per table, bound as UTF-8 text: the village
// tables alone are a quarter of a million rows, and the installer runs once per test process.
class Inserter {
public:
    Inserter(db::Database& database, const char* table, int fields) : db_(database.handle()) {
        QByteArray sql = "INSERT INTO \"" + QByteArray(table) + "\" VALUES (";
        for (int i = 0; i < fields; ++i) sql += i ? ",?" : "?";
        sql += ")";
        if (sqlite3_prepare_v2(db_, sql.constData(), int(sql.size()), &st_, nullptr) != SQLITE_OK)
            fail();
    }
    ~Inserter() { sqlite3_finalize(st_); }
    Inserter(const Inserter&) = delete;
    Inserter& operator=(const Inserter&) = delete;
    Inserter& text(const QByteArray& v) {
        sqlite3_bind_text(st_, ++at_, v.constData(), int(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Inserter& number(int v) {
        sqlite3_bind_int(st_, ++at_, v);
        return *this;
    }
    void insert() {
        if (sqlite3_step(st_) != SQLITE_DONE) fail();
        sqlite3_reset(st_);
        sqlite3_clear_bindings(st_);
        at_ = 0;
    }

private:
    [[noreturn]] void fail() {
        throw Error(QStringLiteral("Data wilayah tidak dapat disimpan: %1")
                        .arg(QString::fromUtf8(sqlite3_errmsg(db_))));
    }
    sqlite3* db_;
    sqlite3_stmt* st_ = nullptr;
    int at_ = 0;
};

QByteArray utf8(const QString& s) { return s.toUtf8(); }

// The region lists in the layouts of setting.mdb (and of their copies in DesaDbsSet.dll).
void insertLists(db::Database& database, bool withProvinces, bool withLists) {
    const Data& d = data();
    if (withProvinces) {
        Inserter ins(database, Propinsi::Table, Propinsi::FieldCount);
        for (const Province& p : d.provinces) ins.text(utf8(p.code)).text(utf8(p.name)).insert();
    }
    if (!withLists) return;
    using namespace lookup;
    static_assert(Kabupaten::FieldCount == 6 && Kecamatan::FieldCount == 3 && Desa::FieldCount == 3,
                  "the region rows below follow the layouts of the lists");
    {
        Inserter ins(database, Kabupaten::Table, Kabupaten::FieldCount);
        for (const Regency& r : d.regencies)
            ins.text(utf8(ownPart(r.code))).text(utf8(r.province)).text(utf8(r.name))
                .text(utf8(r.kind)).number(0).number(0).insert();
    }
    {
        Inserter ins(database, Kecamatan::Table, Kecamatan::FieldCount);
        for (const District& k : d.districts) {
            const QByteArray regency = utf8(d.regencies[size_t(d.regencyAt.value(k.regency))].name);
            const QByteArray name = utf8(k.name);
            ins.text(regency + name).text(name).text(regency).insert();
        }
    }
    {
        Inserter ins(database, Desa::Table, Desa::FieldCount);
        QString lastDistrict;
        QByteArray tie;
        for (const Village& v : d.villages) {
            if (v.district != lastDistrict) {
                const District& k = d.districts[size_t(d.districtAt.value(v.district))];
                tie = utf8(d.regencies[size_t(d.regencyAt.value(k.regency))].name + k.name);
                lastDistrict = v.district;
            }
            const QByteArray name = utf8(v.name);
            ins.text(tie + name).text(name).text(tie).insert();
        }
    }
}

void insertKodeWilayah(db::Database& database) {
    const Data& d = data();
    Inserter ins(database, KodeWilayah::Table, KodeWilayah::FieldCount);
    static_assert(KodeWilayah::Propinsi == 0 && KodeWilayah::KodeDesa == 7,
                  "the rows below follow the layout of Kode_Wilayah");
    QString lastDistrict;
    QByteArray p, r, k, pc, rc, kc;
    for (const Village& v : d.villages) {
        if (v.district != lastDistrict) {
            const District& dk = d.districts[size_t(d.districtAt.value(v.district))];
            const Regency& dr = d.regencies[size_t(d.regencyAt.value(dk.regency))];
            const Province& dp = d.provinces[size_t(d.provinceAt.value(dr.province))];
            p = utf8(dp.name); r = utf8(dr.name); k = utf8(dk.name);
            pc = utf8(dp.code); rc = utf8(ownPart(dr.code)); kc = utf8(ownPart(dk.code));
            lastDistrict = v.district;
        }
        ins.text(p).text(r).text(k).text(utf8(v.name)).text(pc).text(rc).text(kc)
            .text(utf8(ownPart(v.code))).insert();
    }
}

bool same(const QString& file, const char* name) {
    return file.compare(QString::fromUtf8(name), Qt::CaseInsensitive) == 0;
}

}  // namespace

QString regionsDir() {
    const QString env = qEnvironmentVariable("RUKAMA_DATA");
    if (!env.isEmpty()) {
        const QString dir = QDir(env).absoluteFilePath(QStringLiteral("regions"));
        return holdsData(dir) ? dir : QString();
    }
    if (QCoreApplication::instance()) {
        const QString beside =
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/regions"));
        if (holdsData(beside)) return beside;
    }
    // A program run from its build tree: the data folder of the sources it was built from
    // (named by the build, not by this file's compiled name, which a compiler cache may make
    // relative).
    const QString source =
        QDir::cleanPath(QStringLiteral(RUKAMA_SOURCE_DATA) + QStringLiteral("/regions"));
    return holdsData(source) ? source : QString();
}

RegionCounts regionCounts() {
    const Data& d = data();
    return {int(d.provinces.size()), int(d.regencies.size()), int(d.districts.size()),
            int(d.villages.size())};
}

void deliverRegions(const QString& file, db::Database& database) {
    if (same(file, dbfile::Settatik)) {
        insertLists(database, true, false);
    } else if (same(file, dbfile::Setting)) {
        insertLists(database, false, true);
    } else if (same(file, dbfile::DesaDbsSet)) {
        insertKodeWilayah(database);
        // The system settings list the districts of a regency from it.
        database.createIndex(QString::fromUtf8(KodeWilayah::Table), KodeWilayah::Kabupaten);
        insertLists(database, true, true);
    }
}

namespace {

// The region tables of DesaDbsSet.dll hold every region list the installation needs, so one
// such file, made once from the data files, serves every installation: it is kept under a
// name made from the data and the layouts (a change of either makes a new one).
QString cacheKey() {
    QCryptographicHash h(QCryptographicHash::Sha256);
    const QString dir = regionsDir();
    for (const char* f : kFiles) {
        QFile file(QDir(dir).filePath(QString::fromUtf8(f)));
        if (!file.open(QIODevice::ReadOnly)) return {};
        h.addData(file.readAll());
    }
    for (const db::TableLayout* l : programDatabase(QString::fromUtf8(dbfile::DesaDbsSet)).tables) {
        h.addData(l->name.toUtf8());
        for (const db::FieldDef& f : l->fields)
            h.addData(f.name.toUtf8() + QByteArray::number(int(f.type)) + QByteArray::number(f.width));
    }
    return QString::fromLatin1(h.result().toHex().left(16));
}

QString cacheFolder() {
    const QString env = qEnvironmentVariable("RUKAMA_CACHE");
    if (!env.isEmpty()) return env;
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return (base.isEmpty() ? QDir::tempPath() : base) + QStringLiteral("/rukama");
}

// The cached region database, made when missing; empty when it cannot be made.
QString cachedRegions() {
    const QString key = cacheKey();
    if (key.isEmpty()) return {};
    const QString folder = cacheFolder();
    const QString path = folder + QStringLiteral("/regions-") + key + QStringLiteral(".db");
    if (QFileInfo(path).isFile()) return path;
    if (!QDir().mkpath(folder)) return {};
    try {
        // Made beside its final name and renamed into place, so that installers running at
        // the same time never see half of it.
        QTemporaryFile temp(folder + QStringLiteral("/regions-XXXXXX.tmp"));
        if (!temp.open()) return {};
        temp.close();
        {
            auto d = db::Database::open(temp.fileName(), true);
            d->exec(QStringLiteral("PRAGMA cache_size=-65536"));
            db::Transaction tx(*d);
            for (const db::TableLayout* l : programDatabase(QString::fromUtf8(dbfile::DesaDbsSet)).tables)
                d->createTable(*l);
            deliverRegions(QString::fromUtf8(dbfile::DesaDbsSet), *d);
            tx.commit();
        }
        if (!QFile::rename(temp.fileName(), path) && !QFileInfo(path).isFile()) return {};
        return path;
    } catch (const std::exception&) {
        return {};
    }
}

void copyTable(db::Database& target, const char* table) {
    // The table names are the program's own layouts, never outside text.
    target.exec(QStringLiteral("INSERT INTO main.\"%1\" SELECT * FROM regions.\"%1\"")
                    .arg(QString::fromUtf8(table)));
}

}  // namespace

void loadRegions(const QString& programDir) {
    const QString cache = cachedRegions();
    auto target = [&](const char* file) {
        return db::Database::open(QDir(programDir).filePath(QString::fromUtf8(file)));
    };
    auto oneByOne = [&] {
        for (const char* file : {dbfile::Settatik, dbfile::Setting, dbfile::DesaDbsSet}) {
            auto d = target(file);
            db::Transaction tx(*d);
            deliverRegions(QString::fromUtf8(file), *d);
            tx.commit();
        }
    };
    if (cache.isEmpty()) {
        // No cache folder to write in: the rows go in one by one.
        oneByOne();
        return;
    }
    const QString regions = QDir(programDir).filePath(QString::fromUtf8(dbfile::DesaDbsSet));
    try {
        db::Database::copyFile(cache, regions, true);
    } catch (const db::Error&) {
        // Another program holds the shared cache locked past the busy timeout (or it cannot be
        // read): this office's region rows are made here, as without a cache; the office's own
        // file was left as it was by the failed copy.
        oneByOne();
        return;
    }
    struct Copy { const char* file; std::vector<const char*> tables; };
    const Copy copies[] = {
        {dbfile::Settatik, {Propinsi::Table}},
        {dbfile::Setting, {lookup::Kabupaten::Table, lookup::Kecamatan::Table, lookup::Desa::Table}},
    };
    for (const Copy& c : copies) {
        auto d = target(c.file);
        // The lists come from this office's own copy: a transaction takes a write lock on every
        // attached file, and the shared cache must not be locked against other installers.
        d->attach(regions, QStringLiteral("regions"));
        {
            db::Transaction tx(*d);
            for (const char* table : c.tables) copyTable(*d, table);
            tx.commit();
        }
        d->detach(QStringLiteral("regions"));
    }
}

}  // namespace install
