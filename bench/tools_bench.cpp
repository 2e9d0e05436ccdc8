// Two companion tools over an office with the 100,000-resident register, beside the bare SQLite
// statements that do the same reading and writing (compare "_Rukama" with "_Sqlite"):
//   BlankStart    the identity-card blank tool's form coming up: the RT/RW option and the
//                 officials from the settings, the block read once, the applicant's photo
//                 looked for by NIK (compared without outer blanks, through the NIK's index)
//   BlankLookups  the look-ups of the fill: the RT and RW heads of the applicant's hamlet among
//                 the officials (and the captions of their positions), and the head of the
//                 applicant's family by family-card number (compared without outer blanks,
//                 through the number's index)
//   RegionLists   the region-terms tool's replacement of the province, regency, district and
//                 village lists by the delivered ones, in one transaction (the progress form's
//                 run; bare: delete and insert ... select over the attached files)
// Ours opens each file as the tools do (the form, the look-ups and the run open their files every
// time); the bare side keeps its connections and statements. Both sides are run once first and
// must find the same rows.
#include "BareSqlite.h"
#include "RegisterFixture.h"

#include "common/Layouts.h"
#include "common/LayoutsLookup.h"
#include "common/LayoutsPenduduk.h"
#include "common/LayoutsRegion.h"
#include "common/LayoutsSetting.h"
#include "common/LayoutsSmall.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Forms.h"
#include "tools/blangkoktp/BlankLookups.h"
#include "tools/blangkoktp/frm_formatktp.h"
#include "tools/wilset/Menu_Seting.h"

#include <QDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <stdexcept>
#include <string>

namespace {

using bench::Statement;

constexpr int kRegister = 100000;

struct Applicant {
    QString nik, kk, hamlet, rt, rw, headCode;
};

// The office of the whole run (each call of officeFolder makes a fresh one).
const QString& folder() {
    static const QString f = bench::officeFolder(kRegister);
    return f;
}

QString pendCol(int f) { return db::quotedName(layouts::penduduk().fields[f].name); }
std::string q(const QString& s) { return s.toStdString(); }

// The office, with the block written for a resident from the middle of the register (his NIK
// stored with a trailing blank, as old rows have it) and an RT and RW head of his hamlet.
const Applicant& applicant() {
    static Applicant a;
    if (!a.nik.isEmpty()) return a;
    auto reg = db::Database::open(QDir(folder()).filePath(QString::fromUtf8(dbfile::Penduduk)));
    const auto rows = reg->query(QStringLiteral("SELECT rowid, %1, %2, %3, %4, %5 FROM \"PENDUDUK\" WHERE rowid >= %6 "
                                                "AND %2 <> '' ORDER BY rowid LIMIT 1")
                                     .arg(pendCol(Penduduk::KTP), pendCol(Penduduk::NoKK), pendCol(Penduduk::Dukuh),
                                          pendCol(Penduduk::RT), pendCol(Penduduk::RW))
                                     .arg(kRegister / 2));
    if (rows.empty()) throw std::runtime_error("no resident for the blank");
    const auto& r = rows.front();
    a = {db::asText(r[1]).trimmed(), db::asText(r[2]).trimmed(), db::asText(r[3]), db::asText(r[4]),
         db::asText(r[5]), QString()};
    reg->update(QString::fromUtf8(Penduduk::Table), db::Criteria::eq(Penduduk::KTP, a.nik),
                {{Penduduk::KTP, a.nik + QLatin1Char(' ')}});
    auto set = db::Database::open(QDir(folder()).filePath(QString::fromUtf8(dbfile::Setting)));
    a.headCode = db::asText(set->select(QString::fromUtf8(Setingan::Table), {}, {}, 1).at(0)[Setingan::PosisiKepalaKeluarga]);
    auto ket = db::Database::open(QDir(folder()).filePath(QString::fromUtf8(dbfile::Keterangan)));
    ket->update(QString::fromUtf8(OfficeAddressList::Table), {},
                {{31, a.nik}, {47, a.kk}, {15, a.hamlet}, {16, a.rt}, {17, a.rw}});
    auto per = db::Database::open(QDir(folder()).filePath(QString::fromUtf8(dbfile::Perangkat)));
    for (const bool rtHead : {false, true}) {
        std::vector<QVariant> o(Perangkat::FieldCount);
        o[Perangkat::Nama] = rtHead ? QStringLiteral("KETUA RT BENCH") : QStringLiteral("KETUA RW BENCH");
        o[Perangkat::Dukuh] = a.hamlet;
        o[Perangkat::RW] = a.rw;
        o[Perangkat::RT] = rtHead ? a.rt : QString();
        per->insert(QString::fromUtf8(Perangkat::Table), o);
    }
    return a;
}

QString programFile(const char* name) { return QDir(folder()).filePath(QString::fromUtf8(name)); }

// The parameters of the look-up by a value without outer blanks (the field's index used).
void bindTrimmed(Statement& s, const QString& value) {
    const std::vector<QVariant> p = blangkoktp::trimmedEqualsParams(value);
    for (size_t i = 0; i < p.size(); ++i) s.bindText(int(i) + 1, p[i].toString());
}

// ---- the blank's start ----------------------------------------------------------------------

QString oursStart() {
    auto* f = forms::get<blangkoktp::frm_formatktp>();
    f->show();
    const QString found = f->l_gambar + QLatin1Char('|') + f->L_KTP;
    f->unload();
    ui::flushDeletedForms();
    ui::clearProgramEnded();
    return found;
}

struct BareStart {
    sqlite3* reg = bench::openBare(programFile(dbfile::Penduduk));
    sqlite3* set = bench::openBare(programFile(dbfile::Setting));
    sqlite3* ket = bench::openBare(programFile(dbfile::Keterangan));
    Statement settings{set, "SELECT * FROM \"Setingan\" LIMIT 1"};
    Statement block{ket, "SELECT * FROM \"Office_Address_List\" LIMIT 1"};
    Statement photo{reg, ("SELECT " + q(pendCol(Penduduk::FolderPhotoDanTTD)) + ", " + q(pendCol(Penduduk::FilePhoto)) +
                          " FROM \"PENDUDUK\" WHERE " + q(blangkoktp::trimmedEquals(Penduduk::KTP)) + " ORDER BY rowid")
                             .c_str()};
    ~BareStart() {
        settings.reset();
        for (sqlite3* h : {reg, set, ket}) sqlite3_close_v2(h);
    }
    // The photo rows of the block's NIK.
    long long once() {
        long long bytes = 0;
        settings.readAll(0, Setingan::FieldCount - 1, bytes);
        block.next();
        const QString nik = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(block.st(), 31))).trimmed();
        block.reset();
        bindTrimmed(photo, nik);
        const long long found = photo.readAll(0, 1, bytes);
        benchmark::DoNotOptimize(bytes);
        return found;
    }
};

// ---- the fill's look-ups ---------------------------------------------------------------------

QString oursLookups() {
    const Applicant& a = applicant();
    const blangkoktp::RtRwHeads h = blangkoktp::rtRwHeads(a.hamlet, a.rt, a.rw);
    const auto head = blangkoktp::headOfFamily(a.kk, a.headCode);
    return h.rt.value_or(QString()) + u'|' + h.rw.value_or(QString()) + u'|' + h.rtCaption.value_or(QString()) +
           u'|' + head.value_or(QString());
}

struct BareLookups {
    sqlite3* reg = bench::openBare(programFile(dbfile::Penduduk));
    sqlite3* per = bench::openBare(programFile(dbfile::Perangkat));
    Statement officials{per, "SELECT * FROM \"Perangkat\""};
    Statement positions{per, "SELECT * FROM \"JABATAN\""};
    Statement head{reg, ("SELECT " + q(pendCol(Penduduk::Nama)) + ", " + q(pendCol(Penduduk::PosisiDalamKK)) +
                         " FROM \"PENDUDUK\" WHERE " + q(blangkoktp::trimmedEquals(Penduduk::NoKK)) + " ORDER BY rowid")
                            .c_str()};
    ~BareLookups() {
        officials.reset();
        for (sqlite3* h : {reg, per}) sqlite3_close_v2(h);
    }
    // Rows read: every official, every position, the members of the family.
    long long once() {
        const Applicant& a = applicant();
        long long bytes = 0;
        long long rows = officials.readAll(0, Perangkat::FieldCount - 1, bytes);
        rows += positions.readAll(0, 1, bytes);
        bindTrimmed(head, a.kk);
        rows += head.readAll(0, 1, bytes);
        benchmark::DoNotOptimize(bytes);
        return rows;
    }
};

// ---- the region lists ------------------------------------------------------------------------

struct ListTarget {
    const char* table;
    bool inSettatik;
    int fields;
};
const ListTarget kLists[] = {{wilayah::Propinsi::Table, true, 2},
                             {lookup::Kabupaten::Table, false, 5},
                             {lookup::Kecamatan::Table, false, 3},
                             {lookup::Desa::Table, false, 3}};

long long oursRegions() {
    auto* m = forms::get<wilset::Menu_Seting>();
    m->Proses();
    ui::flushDeletedForms();
    ui::clearProgramEnded();
    auto set = db::Database::open(programFile(dbfile::Setting));
    return set->count(QString::fromUtf8(lookup::Desa::Table));
}

struct BareRegions {
    sqlite3* h = bench::openBare(programFile(dbfile::Setting));
    std::vector<std::unique_ptr<Statement>> steps;
    BareRegions() {
        const auto attach = [&](const char* file, const char* alias) {
            const std::string sql = "ATTACH DATABASE '" + q(programFile(file)) + "' AS " + alias;
            if (sqlite3_exec(h, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
                throw std::runtime_error(sqlite3_errmsg(h));
        };
        attach(dbfile::Settatik, "tatik");
        attach(dbfile::DesaDbsSet, "src");
        auto src = db::Database::open(programFile(dbfile::DesaDbsSet));
        for (const ListTarget& l : kLists) {
            const db::TableLayout from = src->layout(QString::fromUtf8(l.table));
            const db::TableLayout to = db::Database::open(programFile(l.inSettatik ? dbfile::Settatik : dbfile::Setting))
                                           ->layout(QString::fromUtf8(l.table));
            QStringList toCols, fromCols;
            for (int i = 0; i < l.fields; ++i) {
                toCols << db::quotedName(to.fields[size_t(i)].name);
                fromCols << db::quotedName(from.fields[size_t(i)].name);
            }
            const std::string target = std::string(l.inSettatik ? "tatik." : "main.") + "\"" + l.table + "\"";
            steps.push_back(std::make_unique<Statement>(h, ("DELETE FROM " + target).c_str()));
            steps.push_back(std::make_unique<Statement>(
                h, ("INSERT INTO " + target + " (" + q(toCols.join(u',')) + ") SELECT " + q(fromCols.join(u',')) +
                    " FROM src.\"" + l.table + "\" ORDER BY rowid")
                       .c_str()));
        }
    }
    ~BareRegions() {
        steps.clear();
        sqlite3_close_v2(h);
    }
    long long once() {
        sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        bool ok = true;
        for (auto& s : steps) ok = ok && s->exec();
        sqlite3_exec(h, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
        if (!ok) throw std::runtime_error("region lists not replaced");
        Statement count(h, "SELECT count(*) FROM main.\"Desa\"");
        count.next();
        return count.integer(0);
    }
};

// ---- both sides once -------------------------------------------------------------------------

void checkOnce() {
    static bool checked = false;
    if (checked) return;
    bench::ensureApplication();
    applicant();
    const QString start = oursStart();
    BareStart bs;
    const long long photoRows = bs.once();
    const QString lookups = oursLookups();
    BareLookups bl;
    const long long lookupRows = bl.once();
    const long long ourVillages = oursRegions();
    BareRegions br;
    const long long bareVillages = br.once();
    const long long delivered =
        db::Database::open(programFile(dbfile::DesaDbsSet))->count(QString::fromUtf8(lookup::Desa::Table));
    std::fprintf(stderr, "blank start: ours %s, bare %lld photo row(s); look-ups: ours %s, bare %lld rows; "
                         "villages: ours %lld, bare %lld, delivered %lld\n",
                 qPrintable(start), photoRows, qPrintable(lookups), lookupRows, ourVillages, bareVillages, delivered);
    if (!start.endsWith(applicant().nik) || photoRows != 1 || !lookups.startsWith(QStringLiteral("KETUA RT BENCH|KETUA RW BENCH|")) ||
        lookups.endsWith(u'|') || ourVillages != delivered || bareVillages != delivered)
        throw std::runtime_error("the two sides differ");
    checked = true;
}

void BM_BlankStart_Rukama(benchmark::State& state) {
    checkOnce();
    for (auto _ : state) benchmark::DoNotOptimize(oursStart());
}
void BM_BlankStart_Sqlite(benchmark::State& state) {
    checkOnce();
    BareStart b;
    for (auto _ : state) benchmark::DoNotOptimize(b.once());
}
void BM_BlankLookups_Rukama(benchmark::State& state) {
    checkOnce();
    for (auto _ : state) benchmark::DoNotOptimize(oursLookups());
}
void BM_BlankLookups_Sqlite(benchmark::State& state) {
    checkOnce();
    BareLookups b;
    for (auto _ : state) benchmark::DoNotOptimize(b.once());
}
void BM_RegionLists_Rukama(benchmark::State& state) {
    checkOnce();
    for (auto _ : state) benchmark::DoNotOptimize(oursRegions());
}
void BM_RegionLists_Sqlite(benchmark::State& state) {
    checkOnce();
    BareRegions b;
    for (auto _ : state) benchmark::DoNotOptimize(b.once());
}

}  // namespace

BENCHMARK(BM_BlankStart_Rukama)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlankStart_Sqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlankLookups_Rukama)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlankLookups_Sqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegionLists_Rukama)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegionLists_Sqlite)->Iterations(5)->Unit(benchmark::kMillisecond);
