#include "install/Regions.h"

#include "common/Layouts.h"
#include "common/LayoutsLookup.h"
#include "common/LayoutsRegion.h"
#include "install/Installer.h"
#include "platform/db/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QVariant>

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

// The region lists in the layouts of setting.mdb (and of their copies in DesaDbsSet.dll),
// into tables named with `prefix` ("" or "alias.").
void insertLists(db::Database& database, bool withProvinces, bool withLists) {
    const Data& d = data();
    if (withProvinces)
        for (const Province& p : d.provinces)
            database.insert(QString::fromUtf8(Propinsi::Table), {p.code, p.name});
    if (!withLists) return;
    using namespace lookup;
    const QString kab = QString::fromUtf8(Kabupaten::Table);
    for (const Regency& r : d.regencies) {
        std::vector<QVariant> row(Kabupaten::FieldCount);
        row[Kabupaten::Kode] = ownPart(r.code);
        row[Kabupaten::KodePropinsi] = r.province;
        row[Kabupaten::Nama] = r.name;
        row[Kabupaten::Jenis] = r.kind;
        row[Kabupaten::AreaSystem] = 0;
        row[Kabupaten::Terpencil] = 0;
        database.insert(kab, row);
    }
    const QString kec = QString::fromUtf8(Kecamatan::Table);
    for (const District& k : d.districts) {
        const QString regency = d.regencies[size_t(d.regencyAt.value(k.regency))].name;
        std::vector<QVariant> row(Kecamatan::FieldCount);
        row[Kecamatan::Kunci] = regency + k.name;
        row[Kecamatan::Nama] = k.name;
        row[Kecamatan::NamaKabupaten] = regency;
        database.insert(kec, row);
    }
    const QString desa = QString::fromUtf8(Desa::Table);
    for (const Village& v : d.villages) {
        const District& k = d.districts[size_t(d.districtAt.value(v.district))];
        const QString tie = d.regencies[size_t(d.regencyAt.value(k.regency))].name + k.name;
        std::vector<QVariant> row(Desa::FieldCount);
        row[Desa::Kunci] = tie + v.name;
        row[Desa::Nama] = v.name;
        row[Desa::KabupatenKecamatan] = tie;
        database.insert(desa, row);
    }
}

void insertKodeWilayah(db::Database& database) {
    const Data& d = data();
    const QString table = QString::fromUtf8(KodeWilayah::Table);
    for (const Village& v : d.villages) {
        const District& k = d.districts[size_t(d.districtAt.value(v.district))];
        const Regency& r = d.regencies[size_t(d.regencyAt.value(k.regency))];
        const Province& p = d.provinces[size_t(d.provinceAt.value(r.province))];
        std::vector<QVariant> row(KodeWilayah::FieldCount);
        row[KodeWilayah::Propinsi] = p.name;
        row[KodeWilayah::Kabupaten] = r.name;
        row[KodeWilayah::Kecamatan] = k.name;
        row[KodeWilayah::Desa] = v.name;
        row[KodeWilayah::KodePropinsi] = p.code;
        row[KodeWilayah::KodeKabupaten] = ownPart(r.code);
        row[KodeWilayah::KodeKecamatan] = ownPart(k.code);
        row[KodeWilayah::KodeDesa] = ownPart(v.code);
        database.insert(table, row);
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
    // A program run from its build tree: the sources are where this file was compiled from.
    const QString source = QDir::cleanPath(QFileInfo(QStringLiteral(__FILE__)).absolutePath() +
                                           QStringLiteral("/../../data/regions"));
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

}  // namespace install
