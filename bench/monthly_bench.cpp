// The monthly population report over 100,000 residents with a year of registered events
// (2024: each month 150 births, 60 deaths, 100 arrivals and 80 departures, moves with up to
// two followers each), for one month (Arg 0, June) and the whole year (Arg 1):
//   Count     the counts of a run: the period's event list, one pass over the register for
//             the occupation, religion, education and age-group tallies, the register's
//             groups and the heads of families, and the period's moves by level; beside the
//             bare SQLite side that opens the files at each run as ours does, reads the
//             period's event rows, passes once over the register counting into arrays through
//             hash maps of the lists' values, and once over each move table. Both are compared
//             in full first (every event's key, every tally, age group, group, head and move)
//   Run       the whole run of the form: counts, scratch tables, Lapmutasi, the workbook
//             filled and saved, the covering letter
#include "BareSqlite.h"
#include "Peers.h"
#include "RegisterFixture.h"

#include "common/Layouts.h"
#include "common/LayoutsEvents.h"
#include "common/LayoutsLookup.h"
#include "common/LayoutsMonthly.h"
#include "common/LayoutsSetting.h"
#include "install/RegisterGenerator.h"
#include "platform/db/Database.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Forms.h"
#include "reports/MutasiCount.h"
#include "reports/frm_mutasi.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <vector>
#include <string>

namespace {

using bench::Statement;

constexpr int kRows = 100000;
constexpr int kYear = 2024;

QString monthlyFolder() {
    static QString made;
    if (!made.isEmpty()) {
        QDir::setCurrent(made);
        return made;
    }
    const QString folder = bench::officeFolder(kRows);
    auto d = db::Database::open(folder + QStringLiteral("/penduduk.mdb"));
    for (const char* t : {Kelahiran::Table, Meninggal::Table, Pendatang::Table, Pindah::Table})
        d->remove(QString::fromUtf8(t), {});
    install::RegisterOptions o;
    o.wnaPercent = 3;
    for (int m = 1; m <= 12; ++m) install::RegisterGenerator::month(*d, kYear, m, {150, 60, 100, 80}, o);
    made = folder;
    return made;
}

mutasi::Period periodOf(benchmark::State& state) {
    return state.range(0) == 0 ? mutasi::Period{6, kYear} : mutasi::Period{0, kYear};
}

// What a count run finds, in full: the event list's rows (key, kind and sex flag, in order), the
// occupation and religion tallies, the education counts, the age groups, the register's groups,
// the heads of the families and the period's moves.
struct Counts {
    QStringList events;
    long long residents = 0;
    std::vector<std::array<long long, MutasiTally::FieldCount>> kerja, agama;
    std::vector<std::pair<long long, long long>> didik;
    std::array<long long, 31> lain{};
    std::array<long long, 4> groups{};
    std::map<QString, QString> heads;
    std::array<long long, 24> pindah{}, datang{};
};

Counts ours(const mutasi::Period& p) {
    auto pdd = db::Database::open(QDir(monthlyFolder()).filePath(QStringLiteral("penduduk.mdb")));
    auto set = db::Database::open(QDir(monthlyFolder()).filePath(QStringLiteral("setting.mdb")));
    Counts c;
    pdd->exec(QStringLiteral("BEGIN"));
    const auto events = mutasi::eventList(*pdd, p);
    const auto reg = mutasi::countRegister(*pdd, mutasi::listsOf(*set), p.year, p.year);
    const auto mv = mutasi::moves(*pdd, p);
    pdd->exec(QStringLiteral("COMMIT"));
    for (const auto& e : events)
        c.events << db::asText(e[MutasiEvent::Kunci]) + u'|' + db::asText(e[MutasiEvent::Kejadian]) + u'|' +
                        (db::asText(e[Penduduk::JenisKelamin]) == QLatin1String("L") ? u'L' : u'P');
    c.residents = reg.residents;
    for (const auto& t : reg.pekerjaan) c.kerja.push_back(t.n);
    for (const auto& t : reg.agama) c.agama.push_back(t.n);
    for (const auto& e : reg.sekolah) c.didik.push_back({e.men, e.women});
    c.lain = reg.lain;
    c.groups = reg.groups;
    for (auto i = reg.heads.cbegin(); i != reg.heads.cend(); ++i) c.heads[i.key()] = i.value();
    c.pindah = mv.pindah;
    c.datang = mv.datang;
    return c;
}

// ---- the bare side: one pass over each table, as a careful programmer counts

std::string upper(std::string s) {
    for (char& ch : s) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    return s;
}
std::string trimmed(const char* t) {
    std::string s = t ? t : "";
    const size_t a = s.find_first_not_of(" \t\r\n"), b = s.find_last_not_of(" \t\r\n");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}
const char* textOf(sqlite3_stmt* st, int column) {
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
    return t ? t : "";
}
// A stored date "yyyy-mm-dd..." (blanks around it allowed): its year, day and month; false
// when it holds no date.
bool dateParts(const char* stored, int& y, int& m, int& d) {
    const std::string s = trimmed(stored);
    return s.size() >= 10 && s[4] == '-' && s[7] == '-' && std::sscanf(s.c_str(), "%4d-%2d-%2d", &y, &m, &d) == 3 &&
           QDate(y, m, d).isValid();
}
// "hhmmss" of a stored time ("hh:mm:ss", "h:mm:ss" or "hh:mm", after a date when one comes
// first); empty when it holds none.
std::string timeDigits(const char* stored) {
    std::string s = trimmed(stored);
    const size_t gap = s.find_last_of(" T");
    if (gap != std::string::npos) s = s.substr(gap + 1);
    int h = -1, mi = -1, se = 0;
    char tail = 0;
    const int n = std::sscanf(s.c_str(), "%2d:%2d:%2d%c", &h, &mi, &se, &tail);
    const bool ok = (n == 3 && s.size() >= 7) || (n == 2 && s.size() == 5);
    if (!ok || h < 0 || h > 23 || mi < 0 || mi > 59 || se < 0 || se > 59) return {};
    char out[8];
    std::snprintf(out, sizeof out, "%02d%02d%02d", h, mi, se);
    return out;
}
int band(std::optional<int> age) {
    if (!age) return 7;
    const int a = *age;
    return a < 5 ? 1 : a < 7 ? 2 : a < 14 ? 3 : a < 18 ? 4 : a < 22 ? 5 : a < 46 ? 6 : 7;
}
int ageGroup(std::optional<int> age) {
    if (!age || *age >= 70) return 15;
    return *age <= 4 ? 1 : *age / 5 + 1;
}

struct EventPass {
    const char* table;
    const db::TableLayout& (*layout)();
    int date, time;
    char digit, letter;
    int cut;
};
const EventPass kEventPasses[] = {
    {Kelahiran::Table, &layouts::kelahiran, Kelahiran::TglRekam, Kelahiran::JamRekam, '1', 'L', 0},
    {Meninggal::Table, &layouts::meninggal, Meninggal::TglRekam, Meninggal::JamRekam, '2', 'M', 0},
    {Pendatang::Table, &layouts::pendatang, Pendatang::TglRekam, Pendatang::JamRekam, '3', 'D', 0},
    {Pindah::Table, &layouts::pindah, Pindah::TglRekam, Pindah::JamRekam, '4', 'P', 50}};

std::string col(const db::TableLayout& l, int field) { return bench::quoted(l.fields[size_t(field)].name); }

// The same numbers from the files opened at each run: every field of the period's event rows
// read (through the stamp's range), one pass over the register's nine fields counted into
// arrays through hash maps of the lists' values, one pass over each move table.
Counts bare(const mutasi::Period& p) {
    const std::string from = p.first().toString(Qt::ISODate).toStdString();
    const std::string to = p.last().addDays(1).toString(Qt::ISODate).toStdString();
    Counts c;
    bench::Connection h(QDir(monthlyFolder()).filePath(QStringLiteral("penduduk.mdb")));
    bench::attach(h.h, QDir(monthlyFolder()).filePath(QStringLiteral("setting.mdb")), "s");
    sqlite3_exec(h.h, "BEGIN", nullptr, nullptr, nullptr);
    for (const EventPass& e : kEventPasses) {
        const db::TableLayout& l = e.layout();
        Statement rows(h.h, ("SELECT * FROM \"" + std::string(e.table) + "\" WHERE " + col(l, e.date) + " >= ?1 AND " +
                             col(l, e.date) + " < ?2 ORDER BY rowid")
                                .c_str());
        sqlite3_bind_text(rows.st(), 1, from.c_str(), int(from.size()), SQLITE_STATIC);
        sqlite3_bind_text(rows.st(), 2, to.c_str(), int(to.size()), SQLITE_STATIC);
        const int fields = sqlite3_column_count(rows.st());
        long long bytes = 0;
        while (rows.next()) {
            int y = 0, m = 0, d = 0;
            if (!dateParts(textOf(rows.st(), e.date), y, m, d)) continue;
            bytes += rows.textBytes(0, fields - 1);
            char day[16];
            std::snprintf(day, sizeof day, "%04d%02d%02d", y, m, d);
            std::string key = day + timeDigits(textOf(rows.st(), e.time)) + e.digit + textOf(rows.st(), Penduduk::NoInduk);
            QString k = QString::fromStdString(key);
            if (e.cut > 0) k = k.left(e.cut);
            c.events << k + u'|' + QLatin1Char(e.letter) + u'|' +
                            (std::strcmp(textOf(rows.st(), Penduduk::JenisKelamin), "L") == 0 ? u'L' : u'P');
        }
        benchmark::DoNotOptimize(bytes);
    }
    // The lists, each value's rows (a value held twice counts in both).
    std::unordered_map<std::string, std::vector<int>> kerja, agama, didik;
    const auto list = [&](const char* table, int field, auto fold, auto& map) {
        Statement all(h.h, ("SELECT * FROM s.\"" + std::string(table) + "\" ORDER BY rowid").c_str());
        int n = 0;
        while (all.next()) map[fold(textOf(all.st(), field))].push_back(n++);
        return n;
    };
    const auto plain = [](const char* t) { return upper(t); };
    const auto blankless = [](const char* t) { return upper(trimmed(t)); };
    c.kerja.resize(size_t(list(lookup::Pekerjaan::Table, lookup::Pekerjaan::Nama, plain, kerja)));
    c.agama.resize(size_t(list(lookup::Agama::Table, lookup::Agama::Nama, blankless, agama)));
    std::string firstSekolah;
    {
        Statement first(h.h, ("SELECT * FROM s.\"" + std::string(lookup::Sekolah::Table) + "\" ORDER BY rowid LIMIT 1").c_str());
        if (first.next()) firstSekolah = upper(textOf(first.st(), lookup::Sekolah::Nama));
    }
    c.didik.resize(size_t(list(lookup::Sekolah::Table, lookup::Sekolah::Nama, plain, didik)));
    std::string headPosition;
    {
        Statement s(h.h, ("SELECT * FROM s.\"" + std::string(Setingan::Table) + "\" LIMIT 1").c_str());
        if (s.next()) headPosition = textOf(s.st(), Setingan::PosisiKepalaKeluarga);
    }
    const db::TableLayout& pl = layouts::penduduk();
    Statement pass(h.h, ("SELECT " + col(pl, Penduduk::NoKK) + ", " + col(pl, Penduduk::Nama) + ", " +
                         col(pl, Penduduk::TanggalLahir) + ", " + col(pl, Penduduk::JenisKelamin) + ", " +
                         col(pl, Penduduk::Agama) + ", " + col(pl, Penduduk::Pendidikan) + ", " +
                         col(pl, Penduduk::Pekerjaan) + ", " + col(pl, Penduduk::Kewargaan) + ", " +
                         col(pl, Penduduk::PosisiDalamKK) + " FROM \"PENDUDUK\" ORDER BY rowid")
                            .c_str());
    std::unordered_map<std::string, std::string> heads;
    while (pass.next()) {
        sqlite3_stmt* st = pass.st();
        ++c.residents;
        const std::string sex = textOf(st, 3), warga = textOf(st, 7);
        int y = 0, m = 0, d = 0;
        std::optional<int> age;   // against the report's year
        if (dateParts(textOf(st, 2), y, m, d)) age = p.year - y;
        const int b = band(age);
        const bool tallyMan = !sex.empty() && std::toupper(static_cast<unsigned char>(sex[0])) == 'L';
        const std::string kerjaValue = textOf(st, 6);
        if (!kerjaValue.empty()) {
            const bool second = upper(warga.substr(0, 3)) != "WNI";
            if (const auto i = kerja.find(upper(kerjaValue)); i != kerja.end())
                for (int k : i->second) ++c.kerja[size_t(k)][size_t(MutasiTally::field(b, !tallyMan, second))];
        }
        const std::string didikValue = textOf(st, 5);
        const std::string agamaValue = upper(trimmed(textOf(st, 4)));
        if (!agamaValue.empty()) {
            const bool second = didikValue.empty() || upper(didikValue) == firstSekolah;
            if (const auto i = agama.find(agamaValue); i != agama.end())
                for (int k : i->second) ++c.agama[size_t(k)][size_t(MutasiTally::field(b, !tallyMan, second))];
        }
        if (!didikValue.empty()) {
            const bool man = upper(sex) == "L";
            if (const auto i = didik.find(upper(didikValue)); i != didik.end())
                for (int k : i->second) ++(man ? c.didik[size_t(k)].first : c.didik[size_t(k)].second);
        }
        const int g = ageGroup(age);
        ++c.lain[size_t(sex == "L" ? 2 * g - 1 : 2 * g)];
        const bool wni = upper(warga) == "WNI";
        ++c.groups[size_t(wni ? (tallyMan ? 0 : 1) : (tallyMan ? 2 : 3))];
        const char* kk = textOf(st, 0);
        if (*kk && !headPosition.empty() && headPosition == textOf(st, 8)) heads.try_emplace(kk, textOf(st, 1));
    }
    for (const auto& [kk, name] : heads) c.heads[QString::fromStdString(kk)] = QString::fromStdString(name);
    for (const auto& [table, counts] : {std::pair{Pindah::Table, &c.pindah}, std::pair{Pendatang::Table, &c.datang}}) {
        const db::TableLayout& l = table == Pindah::Table ? layouts::pindah() : layouts::pendatang();
        Statement moves(h.h, ("SELECT " + col(l, Penduduk::JenisKelamin) + ", " + col(l, Penduduk::Kewargaan) + ", " +
                              col(l, Pindah::TingkatPindah) + " FROM \"" + table + "\" WHERE " + col(l, Pindah::TglRekam) +
                              " >= ?1 AND " + col(l, Pindah::TglRekam) + " < ?2")
                                 .c_str());
        sqlite3_bind_text(moves.st(), 1, from.c_str(), int(from.size()), SQLITE_STATIC);
        sqlite3_bind_text(moves.st(), 2, to.c_str(), int(to.size()), SQLITE_STATIC);
        while (moves.next()) {
            const char level = *textOf(moves.st(), 2);
            if (level < '0' || level > '5') continue;
            const int j = (std::strcmp(textOf(moves.st(), 1), "WNI") == 0 ? 0 : 2) +
                          (std::strcmp(textOf(moves.st(), 0), "L") == 0 ? 0 : 1);
            ++(*counts)[size_t(4 * (level - '0') + j)];
        }
    }
    sqlite3_exec(h.h, "COMMIT", nullptr, nullptr, nullptr);
    return c;
}

// The first difference between the two sides; empty when they agree in full.
QString compare(const Counts& a, const Counts& b) {
    if (a.events != b.events) {
        for (qsizetype i = 0; i < std::min(a.events.size(), b.events.size()); ++i)
            if (a.events[i] != b.events[i])
                return QStringLiteral("event %1: %2 against %3").arg(i).arg(a.events[i], b.events[i]);
        return QStringLiteral("%1 events against %2").arg(a.events.size()).arg(b.events.size());
    }
    if (a.events.isEmpty()) return QStringLiteral("no event in the period");
    if (a.residents != b.residents) return QStringLiteral("residents %1 against %2").arg(a.residents).arg(b.residents);
    if (a.kerja != b.kerja) return QStringLiteral("the occupation tallies differ");
    if (a.agama != b.agama) return QStringLiteral("the religion tallies differ");
    if (a.didik != b.didik) return QStringLiteral("the education counts differ");
    if (a.lain != b.lain) return QStringLiteral("the age groups differ");
    if (a.groups != b.groups) return QStringLiteral("the register's groups differ");
    if (a.heads != b.heads) return QStringLiteral("heads %1 against %2").arg(a.heads.size()).arg(b.heads.size());
    if (a.pindah != b.pindah || a.datang != b.datang) return QStringLiteral("the moves differ");
    return {};
}

const QString& countsDiffer(const mutasi::Period& p) {
    static std::map<int, QString> why;
    if (const auto i = why.find(p.index); i != why.end()) return i->second;
    const Counts a = ours(p), b = bare(p);
    std::fprintf(stderr, "monthly count %d: %lld events, %lld residents, %zu heads\n", p.index,
                 (long long)a.events.size(), a.residents, a.heads.size());
    return why[p.index] = compare(a, b);
}

void BM_MonthlyCount_Rukama(benchmark::State& state) {
    bench::ensureApplication();
    const mutasi::Period p = periodOf(state);
    if (bench::differs(state, QStringLiteral("the monthly counts and the bare ones"), countsDiffer(p))) return;
    for (auto _ : state) benchmark::DoNotOptimize(ours(p).residents);
}
void BM_MonthlyCount_Sqlite(benchmark::State& state) {
    bench::ensureApplication();
    const mutasi::Period p = periodOf(state);
    if (bench::differs(state, QStringLiteral("the monthly counts and the bare ones"), countsDiffer(p))) return;
    for (auto _ : state) benchmark::DoNotOptimize(bare(p).residents);
}

void BM_MonthlyRun_Rukama(benchmark::State& state) {
    bench::ensureApplication();
    const mutasi::Period p = periodOf(state);
    monthlyFolder();
    for (auto _ : state) {
        state.PauseTiming();
        QDir(QStringLiteral("DataLaporan")).removeRecursively();
        auto* f = forms::get<frm_mutasi>();
        f->show();
        f->activate();
        ui::setListIndex(f->Combo1, p.index);
        f->txt_tahun->setText(QString::number(p.year));
        f->setProperty("ReturnFlag", QStringLiteral("Oto"));
        state.ResumeTiming();
        f->PROSESa();
        state.PauseTiming();
        ui::flushDeletedForms();
        if (!QFileInfo::exists(QStringLiteral("DataLaporan/Laporan ") + mutasi::periodNames()[p.index] +
                               QStringLiteral(" 2024.xlsx")))
            throw std::runtime_error("no report saved");
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_MonthlyCount_Rukama)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MonthlyCount_Sqlite)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MonthlyRun_Rukama)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(2);
