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
//             filled and saved, the covering letter; beside "_Plain": the same count, the
//             template filled in place by libzip and pugixml, Lapmutasi, the merge record and
//             the letter merged into its .docx the same way. Both runs are compared first:
//             every cell of every sheet, the merged ranges, the month's counts, the merge record
//             and the letter's text
#include "BareSqlite.h"
#include "CheckRun.h"
#include "CountPeers.h"
#include "Peers.h"
#include "RegisterFixture.h"

#include "common/Layouts.h"
#include "common/LayoutsEvents.h"
#include "common/LayoutsLookup.h"
#include "common/LayoutsMonthly.h"
#include "common/LayoutsSetting.h"
#include "common/LayoutsSmall.h"
#include "install/RegisterGenerator.h"
#include "platform/db/Database.h"
#include "platform/office/SpreadsheetReader.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Launcher.h"
#include "platform/text/Dates.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Forms.h"
#include "reports/MutasiCount.h"
#include "reports/frm_mutasi.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>
#include <sqlite3.h>
#include <zip.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <tuple>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <vector>
#include <string>

namespace {

using bench::Statement;

// Passed through bench::sized, as the monthly event counts in monthlyFolder are, so the register
// and its events are sized by the same function. The value is computed at start-up, hence const
// and not constexpr.
const int kRows = bench::sized(100000);
constexpr int kYear = 2024;

// Builds the data folder once per process and hands back the same path afterwards. Later calls
// also set the current directory again, because reportName, letterName and the clean-up of
// DataLaporan use paths relative to it.
QString monthlyFolder() {
    static QString made;
    if (!made.isEmpty()) {
        QDir::setCurrent(made);
        return made;
    }
    const QString folder = bench::officeFolder(kRows);
    auto d = db::Database::open(folder + QStringLiteral("/penduduk.mdb"));
    // The four event tables are emptied before the months are generated, so the period's events
    // are the generated ones alone and none the folder came with.
    for (const char* t : {Kelahiran::Table, Meninggal::Table, Pendatang::Table, Pindah::Table})
        d->remove(QString::fromUtf8(t), {});
    install::RegisterOptions o;
    o.wnaPercent = 3;
    const install::MonthEvents events{bench::sized(150), bench::sized(60), bench::sized(100), bench::sized(80)};
    for (int m = 1; m <= 12; ++m) install::RegisterGenerator::month(*d, kYear, m, events, o);
    // Set only after all twelve months are in. If a step above throws, the name stays empty and
    // the next call starts again instead of returning a half-filled folder.
    made = folder;
    return made;
}

// Turns the benchmark's argument into a period: 0 gives index 6 (June), anything else index 0 (the
// whole year). The same index picks the entry of the form's list in runOurs and the name in
// mutasi::periodNames, so the three must keep one numbering.
mutasi::Period periodOf(benchmark::State& state) {
    return state.range(0) == 0 ? mutasi::Period{6, kYear} : mutasi::Period{0, kYear};
}

// What a count run finds, in full: the event list's rows (key, kind and sex flag, in order), the
// occupation and religion tallies, the education counts, the age groups, the register's groups,
// the heads of the families and the period's moves.
// What the row of an event on the sheet "Mutasi" shows, as the bare run reads it.
struct EventCells {
    // The date is already in its shown form, dd-mm-yyyy; the other texts are the columns as read.
    // The order of the members matters, since bare() fills the struct by position.
    QString date, nama, warga, position, kk, dukuh, rt, rw;
    int kind = 0;      // 0 births, 1 deaths, 2 arrivals, 3 departures
    QString sex;       // as stored
};

// One shape for both sides, so compare() can test them field by field. ours() leaves the event
// cells and the names empty, and compare() doesn't look at them; only the sheets filled by the
// bare run use them.
struct Counts {
    QStringList events;
    // Read for the whole run only: the events' cells and the lists' names.
    std::vector<EventCells> rows;
    // Names in rowid order. Entry i belongs to entry i of kerja, agama or didik, and the sheets
    // pair them by that index.
    QStringList kerjaNames, agamaNames, didikNames;
    long long residents = 0;
    // One array for each row of the list, its slots chosen by MutasiTally::field from the age
    // band, the sex and the second-column flag.
    std::vector<std::array<long long, MutasiTally::FieldCount>> kerja, agama;
    // Men first, women second, one pair for each row of the education list.
    std::vector<std::pair<long long, long long>> didik;
    // Age groups by sex: group g (1 to 15) has its men at 2g - 1 and its women at 2g, so slots 1
    // to 30 are used and slot 0 stays zero.
    std::array<long long, 31> lain{};
    // WNI men, WNI women, other men, other women, in the order balanceRow expects.
    std::array<long long, 4> groups{};
    // Family card number to the head's name. An ordered map, so both sides compare equal however
    // their own maps were ordered.
    std::map<QString, QString> heads;
    // Six levels of four groups: the slot is 4 * level + group. Level 0 is counted and compared,
    // but fillLapBln and the stored month take levels 1 to 5 only.
    std::array<long long, 24> pindah{}, datang{};
};

// Opens both files anew at each call, as bare() does, so the cost of opening is in both
// measurements. The results are then turned into the plain types of Counts.
Counts ours(const mutasi::Period& p) {
    auto pdd = db::Database::open(QDir(monthlyFolder()).filePath(QStringLiteral("penduduk.mdb")));
    auto set = db::Database::open(QDir(monthlyFolder()).filePath(QStringLiteral("setting.mdb")));
    Counts c;
    // One transaction around the three reads: they see the same state of the register, and SQLite
    // keeps its read lock from the first to the last instead of taking it for each statement.
    pdd->exec(QStringLiteral("BEGIN"));
    const auto events = mutasi::eventList(*pdd, p);
    const auto reg = mutasi::countRegister(*pdd, mutasi::listsOf(*set), p.year, p.year);
    const auto mv = mutasi::moves(*pdd, p);
    pdd->exec(QStringLiteral("COMMIT"));
    // Each event becomes "key|kind|sex", with the sex L only for a stored value of exactly "L" and
    // P for anything else, empty included. bare() builds the same text, so one string comparison
    // covers key, kind, sex and order.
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
    // The cast keeps bytes above 127 inside the range std::toupper accepts; a negative char would
    // be undefined behaviour.
    for (char& ch : s) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    return s;
}
// Strips blanks, tabs and line ends from both ends; a null pointer or a text of blanks only gives
// an empty string.
std::string trimmed(const char* t) {
    std::string s = t ? t : "";
    const size_t a = s.find_first_not_of(" \t\r\n"), b = s.find_last_not_of(" \t\r\n");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}
// NULL and empty text both come back as "". The pointer belongs to the statement and holds only
// until its next step or reset, so callers copy what they keep beyond the row.
const char* textOf(sqlite3_stmt* st, int column) {
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
    return t ? t : "";
}
// A stored date "yyyy-mm-dd..." (blanks around it allowed): its year, day and month; false
// when it holds no date.
bool dateParts(const char* stored, int& y, int& m, int& d) {
    // The caller may read y, m and d only after a true result: sscanf can have filled some of them
    // before the check fails.
    const std::string s = trimmed(stored);
    // The length and the two dashes are tested first, because %4d and %2d would also take shorter
    // numbers. QDate then turns down days that don't exist: "2023-02-30" passes the pattern but
    // not the last test.
    return s.size() >= 10 && s[4] == '-' && s[7] == '-' && std::sscanf(s.c_str(), "%4d-%2d-%2d", &y, &m, &d) == 3 &&
           QDate(y, m, d).isValid();
}
// "hhmmss" of a stored time ("hh:mm:ss", "h:mm:ss" or "hh:mm", after a date when one comes
// first); empty when it holds none.
std::string timeDigits(const char* stored) {
    // For example "2024-06-03 7:05:09" is cut at its last blank to "7:05:09" and gives "070509";
    // "07:05" gives "070500", since the seconds start at 0.
    std::string s = trimmed(stored);
    const size_t gap = s.find_last_of(" T");
    if (gap != std::string::npos) s = s.substr(gap + 1);
    int h = -1, mi = -1, se = 0;
    char tail = 0;
    // The trailing %c catches anything after the seconds: "07:05:09x" reads four items and is
    // refused. With two items the length must be exactly 5, so a broken seconds part such as
    // "07:05:" is refused as well.
    const int n = std::sscanf(s.c_str(), "%2d:%2d:%2d%c", &h, &mi, &se, &tail);
    const bool ok = (n == 3 && s.size() >= 7) || (n == 2 && s.size() == 5);
    if (!ok || h < 0 || h > 23 || mi < 0 || mi > 59 || se < 0 || se > 59) return {};
    char out[8];
    std::snprintf(out, sizeof out, "%02d%02d%02d", h, mi, se);
    return out;
}
// The seven age bands of the occupation and religion sheets: 0-4, 5-6, 7-13, 14-17, 18-21, 22-45
// and 46 up. An unknown age goes to the last band, and a negative one, from a birth year after the
// report's, to the first.
int band(std::optional<int> age) {
    if (!age) return 7;
    const int a = *age;
    return a < 5 ? 1 : a < 7 ? 2 : a < 14 ? 3 : a < 18 ? 4 : a < 22 ? 5 : a < 46 ? 6 : 7;
}
// Five-year groups 1 to 15: age 4 gives 1, age 5 gives 5 / 5 + 1 = 2, age 69 gives 14. From 70 on,
// and for an unknown age, the group is 15.
int ageGroup(std::optional<int> age) {
    if (!age || *age >= 70) return 15;
    return *age <= 4 ? 1 : *age / 5 + 1;
}

// How bare() reads one event table. The date and time are positions in the table's layout and
// serve as column numbers of a SELECT * too, so the stored columns must stand in layout order. The
// digit goes into the key and the letter is the kind compared; a cut above 0 is the greatest
// length of the key.
struct EventPass {
    const char* table;
    const db::TableLayout& (*layout)();
    int date, time;
    char digit, letter;
    int cut;
};
// The order of the rows is the order of the events in the list. The digits must stay '1' to '4' in
// this order, because the event's kind (0 to 3) is the digit minus '1'.
const EventPass kEventPasses[] = {
    {Kelahiran::Table, &layouts::kelahiran, Kelahiran::TglRekam, Kelahiran::JamRekam, '1', 'L', 0},
    {Meninggal::Table, &layouts::meninggal, Meninggal::TglRekam, Meninggal::JamRekam, '2', 'M', 0},
    {Pendatang::Table, &layouts::pendatang, Pendatang::TglRekam, Pendatang::JamRekam, '3', 'D', 0},
    {Pindah::Table, &layouts::pindah, Pindah::TglRekam, Pindah::JamRekam, '4', 'P', 50}};

std::string col(const db::TableLayout& l, int field) { return bench::quoted(l.fields[size_t(field)].name); }

// The same numbers from the files opened at each run: every field of the period's event rows
// read (through the stamp's range), one pass over the register's nine fields counted into
// arrays through hash maps of the lists' values, one pass over each move table. thisYear: the
// year of the age groups (the report's year unless given); withCells: the events' cells and the
// lists' names kept for the sheets.
Counts bare(const mutasi::Period& p, int thisYear = 0, bool withCells = false) {
    // 0 stands for the report's year. The whole run passes today's year instead, which changes
    // only the age groups in lain; the bands of the tallies keep to the report's year.
    if (thisYear == 0) thisYear = p.year;
    const std::string from = p.first().toString(Qt::ISODate).toStdString();
    // The day after the last one, used as an exclusive upper bound on text. For June the range is
    // "2024-06-01" up to but not including "2024-07-01", so a stamp "2024-06-30 23:59:00" is still
    // inside, which a bound of "2024-06-30" would lose.
    const std::string to = p.last().addDays(1).toString(Qt::ISODate).toStdString();
    Counts c;
    // The register is the main database and the settings are attached as s, so one connection and
    // one transaction serve all the statements below.
    bench::Connection h(QDir(monthlyFolder()).filePath(QStringLiteral("penduduk.mdb")));
    bench::attach(h.h, QDir(monthlyFolder()).filePath(QStringLiteral("setting.mdb")), "s");
    sqlite3_exec(h.h, "BEGIN", nullptr, nullptr, nullptr);
    for (const EventPass& e : kEventPasses) {
        const db::TableLayout& l = e.layout();
        Statement rows(h.h, ("SELECT * FROM \"" + std::string(e.table) + "\" WHERE " + col(l, e.date) + " >= ?1 AND " +
                             col(l, e.date) + " < ?2 ORDER BY rowid")
                                .c_str());
        // SQLITE_STATIC makes SQLite keep the pointer without copying the text, which holds
        // because from and to outlive every statement here.
        sqlite3_bind_text(rows.st(), 1, from.c_str(), int(from.size()), SQLITE_STATIC);
        sqlite3_bind_text(rows.st(), 2, to.c_str(), int(to.size()), SQLITE_STATIC);
        const int fields = sqlite3_column_count(rows.st());
        // The bytes of all columns are added up and handed to DoNotOptimize, so the read of the
        // fields not otherwise used is really done.
        long long bytes = 0;
        while (rows.next()) {
            int y = 0, m = 0, d = 0;
            // The range compares text only, so a stamp can fall inside it and still be no date;
            // such a row is no event.
            if (!dateParts(textOf(rows.st(), e.date), y, m, d)) continue;
            bytes += rows.textBytes(0, fields - 1);
            char day[16];
            std::snprintf(day, sizeof day, "%04d%02d%02d", y, m, d);
            // Date, time, kind digit and resident number run together: a birth stamped "2024-06-03
            // 07:05:09" for resident 123 gives "20240603" "070509" "1" "123", joined. A stamp
            // without a time leaves the six digits out.
            std::string key = day + timeDigits(textOf(rows.st(), e.time)) + e.digit + textOf(rows.st(), Penduduk::NoInduk);
            QString k = QString::fromStdString(key);
            // Cut after the conversion to QString, so that the limit counts characters and not
            // UTF-8 bytes.
            if (e.cut > 0) k = k.left(e.cut);
            c.events << k + u'|' + QLatin1Char(e.letter) + u'|' +
                            (std::strcmp(textOf(rows.st(), Penduduk::JenisKelamin), "L") == 0 ? u'L' : u'P');
            // Kept only for the whole run, so that the count benchmark doesn't pay for texts it
            // never uses.
            if (withCells) {
                const auto t = [&](int f) { return bench::columnText(rows.st(), f); };
                char shown[16];
                std::snprintf(shown, sizeof shown, "%02d-%02d-%04d", d, m, y);
                // The initialisers follow the members of EventCells. A birth's position in the
                // family is taken from the position Kelahiran gives it, while the other three
                // kinds use that of Penduduk.
                c.rows.push_back({QString::fromLatin1(shown), t(Penduduk::Nama), t(Penduduk::Kewargaan),
                                  t(e.digit == '1' ? int(Kelahiran::PosisiDalamKK) : int(Penduduk::PosisiDalamKK)),
                                  t(Penduduk::NoKK), t(Penduduk::Dukuh), t(Penduduk::RT), t(Penduduk::RW), e.digit - '1',
                                  t(Penduduk::JenisKelamin)});
            }
        }
        benchmark::DoNotOptimize(bytes);
    }
    // The lists, each value's rows (a value held twice counts in both).
    std::unordered_map<std::string, std::vector<int>> kerja, agama, didik;
    // Reads one list of the settings into a map from the folded value to the positions of the rows
    // holding it, and returns the number of rows, with which the caller sizes its tallies. The
    // positions count in rowid order, which is also the order of the rows on the sheets.
    const auto list = [&](const char* table, int field, auto fold, auto& map, QStringList* names = nullptr) {
        Statement all(h.h, ("SELECT * FROM s.\"" + std::string(table) + "\" ORDER BY rowid").c_str());
        int n = 0;
        while (all.next()) {
            map[fold(textOf(all.st(), field))].push_back(n++);
            if (names) *names << bench::columnText(all.st(), field);
        }
        return n;
    };
    // Occupation and education are matched without regard to case but with their blanks, religion
    // without either. The residents' values below are folded the same way as their list, or
    // lookups would miss.
    const auto plain = [](const char* t) { return upper(t); };
    const auto blankless = [](const char* t) { return upper(trimmed(t)); };
    c.kerja.resize(size_t(list(lookup::Pekerjaan::Table, lookup::Pekerjaan::Nama, plain, kerja, &c.kerjaNames)));
    c.agama.resize(size_t(list(lookup::Agama::Table, lookup::Agama::Nama, blankless, agama, &c.agamaNames)));
    // The first value of the education list. A resident with this value, or with none, goes to the
    // second column of a band on the religion sheet.
    std::string firstSekolah;
    {
        Statement first(h.h, ("SELECT * FROM s.\"" + std::string(lookup::Sekolah::Table) + "\" ORDER BY rowid LIMIT 1").c_str());
        if (first.next()) firstSekolah = upper(textOf(first.st(), lookup::Sekolah::Nama));
    }
    c.didik.resize(size_t(list(lookup::Sekolah::Table, lookup::Sekolah::Nama, plain, didik, &c.didikNames)));
    // The position that marks the head of a family, compared exactly. While it is empty nobody
    // counts as a head, since otherwise every resident with an empty position would.
    std::string headPosition;
    {
        Statement s(h.h, ("SELECT * FROM s.\"" + std::string(Setingan::Table) + "\" LIMIT 1").c_str());
        if (s.next()) headPosition = textOf(s.st(), Setingan::PosisiKepalaKeluarga);
    }
    const db::TableLayout& pl = layouts::penduduk();
    // The columns are read below by their place in this list, 0 for the family card number up to 8
    // for the position in the family, so a change of the order must be carried through the loop.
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
        // The difference of the years alone, without month and day: born 2010-12-31, the age in a
        // report for 2024 is 14, band 4. Without a valid birth date the age stays empty.
        if (dateParts(textOf(st, 2), y, m, d)) age = p.year - y;
        const int b = band(age);
        // The sex is tested in three ways, and they must stay apart. Here and in the groups the
        // first letter in any case decides; education wants the whole value to be "L" in any case;
        // the age groups want exactly "L". A stored "Laki" is thus a man in the first and not in
        // the other two.
        const bool tallyMan = !sex.empty() && std::toupper(static_cast<unsigned char>(sex[0])) == 'L';
        const std::string kerjaValue = textOf(st, 6);
        if (!kerjaValue.empty()) {
            // Only the first three letters count here, so "WNI " with something after it is still
            // in the first column, while the groups below need the whole value to be WNI. An empty
            // citizenship goes to the second column.
            const bool second = upper(warga.substr(0, 3)) != "WNI";
            if (const auto i = kerja.find(upper(kerjaValue)); i != kerja.end())
                for (int k : i->second) ++c.kerja[size_t(k)][size_t(MutasiTally::field(b, !tallyMan, second))];
        }
        const std::string didikValue = textOf(st, 5);
        const std::string agamaValue = upper(trimmed(textOf(st, 4)));
        if (!agamaValue.empty()) {
            // The religion sheet splits its columns by schooling, not by citizenship: second is
            // true for an empty education and for the first value of the list.
            const bool second = didikValue.empty() || upper(didikValue) == firstSekolah;
            if (const auto i = agama.find(agamaValue); i != agama.end())
                for (int k : i->second) ++c.agama[size_t(k)][size_t(MutasiTally::field(b, !tallyMan, second))];
        }
        // A value that isn't in the list is counted nowhere here; fillPendidikan finds such
        // residents again as the difference to the number of residents.
        if (!didikValue.empty()) {
            const bool man = upper(sex) == "L";
            if (const auto i = didik.find(upper(didikValue)); i != didik.end())
                for (int k : i->second) ++(man ? c.didik[size_t(k)].first : c.didik[size_t(k)].second);
        }
        // y holds a year only when the birth date was valid, so the age is the test for using it.
        // Born 1990 with thisYear 2024 gives 34, group 34 / 5 + 1 = 7, and a man's slot 2 * 7 - 1
        // = 13.
        const int g = ageGroup(age ? std::optional<int>(thisYear - y) : std::nullopt);
        ++c.lain[size_t(sex == "L" ? 2 * g - 1 : 2 * g)];
        const bool wni = upper(warga) == "WNI";
        ++c.groups[size_t(wni ? (tallyMan ? 0 : 1) : (tallyMan ? 2 : 3))];
        const char* kk = textOf(st, 0);
        // try_emplace keeps the first head met in rowid order when a family has several. Rows
        // without a card number are passed over.
        if (*kk && !headPosition.empty() && headPosition == textOf(st, 8)) heads.try_emplace(kk, textOf(st, 1));
    }
    for (const auto& [kk, name] : heads) c.heads[QString::fromStdString(kk)] = QString::fromStdString(name);
    // Both tables are read with the field positions of Pindah and Penduduk, so the two layouts
    // must keep sex, citizenship, level and record date at the same positions.
    for (const auto& [table, counts] : {std::pair{Pindah::Table, &c.pindah}, std::pair{Pendatang::Table, &c.datang}}) {
        const db::TableLayout& l = table == Pindah::Table ? layouts::pindah() : layouts::pendatang();
        Statement moves(h.h, ("SELECT " + col(l, Penduduk::JenisKelamin) + ", " + col(l, Penduduk::Kewargaan) + ", " +
                              col(l, Pindah::TingkatPindah) + " FROM \"" + table + "\" WHERE " + col(l, Pindah::TglRekam) +
                              " >= ?1 AND " + col(l, Pindah::TglRekam) + " < ?2")
                                 .c_str());
        sqlite3_bind_text(moves.st(), 1, from.c_str(), int(from.size()), SQLITE_STATIC);
        sqlite3_bind_text(moves.st(), 2, to.c_str(), int(to.size()), SQLITE_STATIC);
        while (moves.next()) {
            // Only the first character of the level is used. An empty or NULL level gives the
            // terminating zero, which lies below '0' and is passed over.
            const char level = *textOf(moves.st(), 2);
            if (level < '0' || level > '5') continue;
            // Both tests are exact here, with no folding of case. For level 3 and a WNI woman the
            // slot is 4 * 3 + 1 = 13.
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
    // The events come first, since an entry that differs can be named with its position; a mere
    // difference in number is reported only when the common part agrees.
    if (a.events != b.events) {
        for (qsizetype i = 0; i < std::min(a.events.size(), b.events.size()); ++i)
            if (a.events[i] != b.events[i])
                return QStringLiteral("event %1: %2 against %3").arg(i).arg(a.events[i], b.events[i]);
        return QStringLiteral("%1 events against %2").arg(a.events.size()).arg(b.events.size());
    }
    // Two empty lists would agree, so a period without events counts as a difference; the
    // benchmark can't pass by measuring nothing.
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

// Runs both sides once per period and keeps the answer, so the two benchmarks share one check. The
// index is enough as key because the year is fixed, and the reference returned stays valid because
// a std::map doesn't move its elements.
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
    // The check comes before the loop, so its two counts aren't timed, and on a difference the
    // benchmark returns without measuring.
    if (bench::differs(state, QStringLiteral("the monthly counts and the bare ones"), countsDiffer(p))) return;
    for (auto _ : state) benchmark::DoNotOptimize(ours(p).residents);
}
void BM_MonthlyCount_Sqlite(benchmark::State& state) {
    bench::ensureApplication();
    const mutasi::Period p = periodOf(state);
    if (bench::differs(state, QStringLiteral("the monthly counts and the bare ones"), countsDiffer(p))) return;
    // With the default arguments: age groups against the report's year and no event cells, the
    // same work that countsDiffer has compared.
    for (auto _ : state) benchmark::DoNotOptimize(bare(p).residents);
}

// ---- the whole run beside a careful programmer's
//
// The bare run: the count above (the age groups at today's year, as the run takes them), then
// the template copied to its working name and filled in place with libzip and pugixml (each
// sheet's XML parsed, its cells written where the run writes them, the looks the run gives them
// made as styles derived from the template's, the two added sheets made), the month's counts
// stored in `Lapmutasi`, the covering letter's merge record written, and the letter merged into
// its .docx the same way (each merge field's runs replaced by its value). Both runs are compared
// first: every cell of every sheet (value and kind), the merged ranges, the month's counts, the
// merge record and the letter's text.

namespace runpeer {

// The parts of a zip package, in the order they came.
struct Parts {
    // Name and unpacked content. The order is kept so that the written package lists its parts as
    // the template did. A pointer from find() is lost once set() adds a new name, because the
    // vector may move its elements.
    std::vector<std::pair<std::string, std::string>> items;
    std::string* find(const std::string& name) {
        for (auto& [n, content] : items)
            if (n == name) return &content;
        return nullptr;
    }
    // Replaces the content in place when the name is known, otherwise adds the part at the end.
    void set(const std::string& name, std::string content) {
        if (std::string* c = find(name)) *c = std::move(content);
        else items.emplace_back(name, std::move(content));
    }
};

// Unpacks every entry into memory. On failure it returns false and out may hold some of the
// entries, so a caller must not use it then.
bool readZip(const QString& path, Parts& out) {
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!z) return false;
    const zip_int64_t n = zip_get_num_entries(z, 0);
    bool ok = true;
    for (zip_int64_t i = 0; ok && i < n; ++i) {
        zip_stat_t st;
        zip_file_t* f = zip_stat_index(z, zip_uint64_t(i), 0, &st) == 0 ? zip_fopen_index(z, zip_uint64_t(i), 0) : nullptr;
        if (!f) {
            ok = false;
            break;
        }
        std::string content(size_t(st.size), '\0');
        // A short read counts as a failure: the entry has to give exactly the size its header
        // states.
        ok = zip_fread(f, content.data(), st.size) == zip_int64_t(st.size);
        zip_fclose(f);
        out.items.emplace_back(st.name, std::move(content));
    }
    // The archive was only read, so it is closed without going through the writing path of
    // zip_close.
    zip_discard(z);
    return ok;
}

// Writes a fresh archive over whatever stands at the path; ZIP_TRUNCATE keeps old entries from
// surviving.
bool writeZip(const QString& path, const Parts& parts) {
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!z) return false;
    for (const auto& [name, content] : parts.items) {
        // The last argument 0 leaves the buffer with the caller. libzip reads it only in
        // zip_close, so the parts must stay unchanged until then.
        zip_source_t* src = zip_source_buffer(z, content.data(), content.size(), 0);
        if (!src || zip_file_add(z, name.c_str(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            // A source passes to the archive only when zip_file_add succeeds, so after a failure
            // it is still ours to free.
            if (src) zip_source_free(src);
            zip_discard(z);
            return false;
        }
    }
    // Compressing and writing happen here, so this result, and not the adding of the parts, tells
    // whether the file was made.
    return zip_close(z) == 0;
}

// pugixml hands its output over piece by piece; the pieces are gathered into one string.
struct StringWriter : pugi::xml_writer {
    std::string out;
    void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
};
std::string xmlOf(const pugi::xml_document& d) {
    StringWriter w;
    // Raw format adds no indentation or line breaks, which would otherwise get into the document
    // as white space.
    d.save(w, "", pugi::format_raw);
    return w.out;
}
bool parse(pugi::xml_document& d, const std::string& xml) {
    // parse_default drops the XML declaration; parse_declaration keeps it in the tree, so that
    // saving writes it back with its own attributes. load_buffer works on a copy, so the string
    // may be replaced while the document lives.
    return d.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_declaration);
}

// Column letters have no zero digit, hence the col - 1 in both places. For 28: 27 % 26 = 1 gives
// B, then 27 / 26 = 1 gives A in front, so "AB"; 26 gives "Z". 0 gives an empty string.
std::string columnName(int col) {
    std::string s;
    for (; col > 0; col = (col - 1) / 26) s.insert(s.begin(), char('A' + (col - 1) % 26));
    return s;
}
std::string ref(int row, int col) { return columnName(col) + std::to_string(row); }
// The inverse of columnName. It stops at the first character that is no capital letter, so a whole
// reference can be passed: "AB12" gives 1 * 26 + 2 = 28.
int columnOf(const char* r) {
    int col = 0;
    for (; *r >= 'A' && *r <= 'Z'; ++r) col = col * 26 + (*r - 'A' + 1);
    return col;
}
// A number as the shortest text that reads back the same.
std::string numberText(double v) {
    char buf[32];
    // A whole value is written without a decimal point, so a count of 12 is "12". For the rest, 17
    // significant digits are enough for a double to read back unchanged.
    if (v == double((long long)v)) std::snprintf(buf, sizeof buf, "%lld", (long long)v);
    else std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

// A change of a cell's look: -1 (or nothing) leaves that part as it is.
struct Look {
    // Must stay the first member: kBordered and kUnbordered set it by position.
    int border = -1;        // 0 none, 1 a thin line on every side
    int bold = -1, underline = -1;
    // In points; 0 leaves the size as it is.
    double size = 0;
    // Horizontal and vertical alignment as the format names them, for example "center". The
    // pointers aren't owned, so they should point to literals.
    const char* h = nullptr;
    const char* v = nullptr;
};

// The workbook's styles: cell formats derived from the template's, each made once.
class Styles {
public:
    // Keeps the fonts and cell formats in document order, because a cell's s attribute and a
    // format's fontId are positions in these lists. Nothing may be inserted before existing
    // entries, only added at the end.
    bool load(const std::string& xml) {
        if (!parse(doc_, xml)) return false;
        pugi::xml_node ss = doc_.document_element();
        fonts_ = ss.child("fonts");
        borders_ = ss.child("borders");
        xfs_ = ss.child("cellXfs");
        for (pugi::xml_node f : fonts_.children("font")) fontNodes_.push_back(f);
        for (pugi::xml_node x : xfs_.children("xf")) xfNodes_.push_back(x);
        int i = 0;
        for (pugi::xml_node b : borders_.children("border")) {
            // The first border with a thin left and top line is taken for kBordered; the other
            // sides aren't looked at.
            if (std::strcmp(b.child("left").attribute("style").value(), "thin") == 0 &&
                std::strcmp(b.child("top").attribute("style").value(), "thin") == 0 && thin_ < 0)
                thin_ = i;
            ++i;
        }
        // No such border in the template: one is added at the end, and i, by now the number of
        // borders, is its position.
        if (thin_ < 0) {
            pugi::xml_node b = borders_.append_child("border");
            for (const char* side : {"left", "right", "top", "bottom"}) b.append_child(side).append_attribute("style") = "thin";
            b.append_child("diagonal");
            thin_ = i;
        }
        return true;
    }
    // Gives the position of a cell format equal to xf with the change applied, making it on first
    // use. Without the cache each styled cell would add a format of its own. Looks build on one
    // another: passing the result in again with another Look adds to it.
    int derive(int xf, const Look& l) {
        // A position outside the list falls back to format 0, the one a cell without a style has.
        if (xf < 0 || xf >= int(xfNodes_.size())) xf = 0;
        // The alignments go into the key as text, so that two pointers to equal words find the
        // same entry.
        const auto key = std::make_tuple(xf, l.border, l.bold, l.underline, l.size, std::string(l.h ? l.h : ""),
                                         std::string(l.v ? l.v : ""));
        if (const auto it = made_.find(key); it != made_.end()) return it->second;
        pugi::xml_node x = xfs_.append_copy(xfNodes_[size_t(xf)]);
        if (l.border >= 0) {
            x.remove_attribute("borderId");
            // Position 0 of the borders is what "none" refers to here.
            x.append_attribute("borderId") = l.border ? thin_ : 0;
            if (!x.attribute("applyBorder")) x.append_attribute("applyBorder") = "1";
        }
        if (l.bold >= 0 || l.underline >= 0 || l.size > 0) {
            const int base = x.attribute("fontId").as_int();
            // Only the font's position in the format changes; the shared font itself stays,
            // because other cells use it too.
            x.attribute("fontId").set_value(font(base, l));
            if (!x.attribute("applyFont")) x.append_attribute("applyFont") = "1";
        }
        if (l.h || l.v) {
            pugi::xml_node a = x.child("alignment");
            if (!a) a = x.append_child("alignment");
            // Uses the attribute the copied format already has, or adds it, so that it never
            // appears twice.
            if (l.h) (a.attribute("horizontal") ? a.attribute("horizontal") : a.append_attribute("horizontal")) = l.h;
            if (l.v) (a.attribute("vertical") ? a.attribute("vertical") : a.append_attribute("vertical")) = l.v;
            if (!x.attribute("applyAlignment")) x.append_attribute("applyAlignment") = "1";
        }
        // The copy was added at the end of the formats, so its position is the number of formats
        // before it. The vector and the XML list must grow together for this to hold.
        const int id = int(xfNodes_.size());
        xfNodes_.push_back(x);
        made_[key] = id;
        return id;
    }
    std::string save() {
        // The lists have grown by the derived entries, so their count attributes are set again
        // before writing.
        fonts_.attribute("count").set_value(int(fontNodes_.size()));
        xfs_.attribute("count").set_value(int(xfNodes_.size()));
        borders_.attribute("count").set_value(int(std::distance(borders_.children("border").begin(), borders_.children("border").end())));
        return xmlOf(doc_);
    }

private:
    int font(int base, const Look& l) {
        if (base < 0 || base >= int(fontNodes_.size())) base = 0;
        // The key holds only what concerns the font, so formats that differ in border or alignment
        // alone share one font.
        const auto key = std::make_tuple(base, l.bold, l.underline, l.size);
        if (const auto it = fontsMade_.find(key); it != fontsMade_.end()) return it->second;
        pugi::xml_node f = fonts_.append_copy(fontNodes_[size_t(base)]);
        if (l.bold >= 0) {
            // Removed first in both cases, so switching bold on can't leave two such elements and
            // switching it off leaves none.
            f.remove_child("b");
            if (l.bold) f.prepend_child("b");
        }
        if (l.underline >= 0) {
            f.remove_child("u");
            if (l.underline) {
                pugi::xml_node sz = f.child("sz");
                sz ? f.insert_child_before("u", sz) : f.append_child("u");
            }
        }
        if (l.size > 0) {
            pugi::xml_node sz = f.child("sz");
            if (!sz) sz = f.append_child("sz");
            sz.remove_attribute("val");
            sz.append_attribute("val") = l.size;
        }
        const int id = int(fontNodes_.size());
        fontNodes_.push_back(f);
        fontsMade_[key] = id;
        return id;
    }
    pugi::xml_document doc_;
    pugi::xml_node fonts_, borders_, xfs_;
    // Handles into doc_, not copies: they are valid only as long as the document is.
    std::vector<pugi::xml_node> fontNodes_, xfNodes_;
    int thin_ = -1;
    // From a source format and a look to the position of the derived format.
    std::map<std::tuple<int, int, int, int, double, std::string, std::string>, int> made_;
    std::map<std::tuple<int, int, int, double>, int> fontsMade_;
};

// The parts of a worksheet in the order the format gives them.
const char* const kWorksheetOrder[] = {"sheetPr", "dimension", "sheetViews", "sheetFormatPr", "cols", "sheetData",
                                       "sheetCalcPr", "sheetProtection", "protectedRanges", "scenarios", "autoFilter",
                                       "sortState", "dataConsolidate", "customSheetViews", "mergeCells", "phoneticPr",
                                       "conditionalFormatting", "dataValidations", "hyperlinks", "printOptions",
                                       "pageMargins", "pageSetup", "headerFooter", "rowBreaks", "colBreaks",
                                       "customProperties", "cellWatches", "ignoredErrors", "smartTags", "drawing"};

// A worksheet parsed whole and filled in place.
class Sheet {
public:
    bool load(const std::string& xml) {
        if (!parse(doc_, xml)) return false;
        ws_ = doc_.document_element();
        // Found, or made if the sheet has none, before the rows are gathered: row() inserts new
        // rows under this node.
        data_ = part("sheetData");
        for (pugi::xml_node r : data_.children("row")) {
            const int n = r.attribute("r").as_int();
            // Rows are indexed by their number in the sheet. Numbers the sheet doesn't have stay
            // as null nodes, slot 0 among them.
            if (n >= int(rows_.size())) rows_.resize(size_t(n) + 1);
            rows_[size_t(n)] = r;
        }
        return true;
    }
    std::string save() { return xmlOf(doc_); }

    void text(int r, int c, const QString& t) {
        // An empty text clears a cell that exists, keeping its style, but doesn't make one that is
        // missing.
        if (t.isEmpty()) {
            if (pugi::xml_node x = cell(r, c, false)) clearValue(x);
            return;
        }
        pugi::xml_node x = cell(r, c, true);
        clearValue(x);
        // The text is stored in the cell itself, which leaves the workbook's shared string table
        // untouched. clearValue has taken away the old type, so the attribute isn't doubled.
        x.append_attribute("t") = "inlineStr";
        pugi::xml_node tn = x.append_child("is").append_child("t");
        const QByteArray u = t.toUtf8();
        // Without this mark a reader may drop blanks at the ends of the text.
        if (t.front().isSpace() || t.back().isSpace()) tn.append_attribute("xml:space") = "preserve";
        tn.text().set(u.constData());
    }
    void number(int r, int c, double v) {
        pugi::xml_node x = cell(r, c, true);
        // Clearing removes the type attribute as well, and a cell without one is read as a number.
        clearValue(x);
        x.append_child("v").text().set(numberText(v).c_str());
    }
    // Applies a look to every cell of the rectangle, corners included, making those that are
    // missing. Each cell's new style derives from its present one, so looks applied one after
    // another add up, and for the same property the last one wins.
    void look(int r1, int c1, int r2, int c2, Styles& st, const Look& l) {
        for (int r = r1; r <= r2; ++r)
            for (int c = c1; c <= c2; ++c) {
                pugi::xml_node x = cell(r, c, true);
                const int now = x.attribute("s").as_int();
                const int next = st.derive(now, l);
                (x.attribute("s") ? x.attribute("s") : x.append_attribute("s")) = next;
            }
    }
    // Adds the range as given and renews the count. It doesn't test for overlap with ranges
    // already there, so the caller must keep them apart.
    void merge(int r1, int c1, int r2, int c2) {
        pugi::xml_node m = part("mergeCells");
        m.append_child("mergeCell").append_attribute("ref") = (ref(r1, c1) + ":" + ref(r2, c2)).c_str();
        m.remove_attribute("count");
        m.append_attribute("count") = int(std::distance(m.children("mergeCell").begin(), m.children("mergeCell").end()));
    }
    void rowHeight(int r, double h) {
        pugi::xml_node x = row(r, true);
        x.remove_attribute("ht");
        x.remove_attribute("customHeight");
        x.append_attribute("ht") = h;
        // Marks the height as set by hand, so that it isn't fitted to the content again.
        x.append_attribute("customHeight") = 1;
    }
    // Adds a width entry without looking for one already covering these columns, so it is for
    // columns that have none yet, as on the two added sheets. The stored width is w plus a
    // constant: 4 becomes 4.7109375.
    void columnWidth(int c1, int c2, double w) {
        pugi::xml_node cols = part("cols");
        pugi::xml_node col = cols.append_child("col");
        col.append_attribute("min") = c1;
        col.append_attribute("max") = c2;
        col.append_attribute("width") = w + 0.7109375;
        col.append_attribute("customWidth") = 1;
    }
    // Paper (9 A4, 14 folio; 0 as it is), orientation, pages wide (0 as it is), left and right
    // margins in inches (negative: as they are).
    void page(int paper, bool landscape, int fitWidth, double left = -1, double right = -1) {
        pugi::xml_node ps = part("pageSetup");
        const auto set = [&ps](const char* name, const std::string& v) {
            ps.remove_attribute(name);
            ps.append_attribute(name) = v.c_str();
        };
        if (paper) set("paperSize", std::to_string(paper));
        if (landscape) set("orientation", "landscape");
        // A height of 0 pages leaves the length free, so only the width is forced to fit. The fit
        // takes effect only with fitToPage set in the sheet's properties, which the lines below
        // see to.
        if (fitWidth) {
            set("fitToWidth", std::to_string(fitWidth));
            set("fitToHeight", "0");
            pugi::xml_node pr = part("sheetPr");
            pugi::xml_node fit = pr.child("pageSetUpPr");
            if (!fit) fit = pr.append_child("pageSetUpPr");
            fit.remove_attribute("fitToPage");
            fit.append_attribute("fitToPage") = 1;
        }
        if (left >= 0 || right >= 0) {
            pugi::xml_node pm = part("pageMargins");
            for (const char* side : {"left", "right"}) {
                const double v = std::strcmp(side, "left") == 0 ? left : right;
                // Each side is judged on its own, so one margin can be set while the other stays.
                if (v < 0) continue;
                pm.remove_attribute(side);
                pm.append_attribute(side) = v;
            }
        }
    }
    void protect(const QString& password) {
        // Sets the protection flags anew and drops the template's password. With an empty password
        // the sheet is protected without one.
        pugi::xml_node p = part("sheetProtection");
        for (const char* a : {"sheet", "objects", "scenarios"}) {
            p.remove_attribute(a);
            p.append_attribute(a) = "1";
        }
        p.remove_attribute("password");
        if (password.isEmpty()) return;
        // The format's 16-bit hash of the password.
        const QByteArray b = password.toLatin1();
        // Runs from the last character to the first: a 15-bit rotation to the left by one, then
        // the character mixed in. One more rotation, the length and the constant follow. For "A":
        // 0x41, rotated 0x82, with length 1 it is 0x83, and with 0xCE4B it is "CEC8".
        unsigned h = 0;
        for (qsizetype i = b.size() - 1; i >= 0; --i) {
            h = ((h >> 14) & 0x01) | ((h << 1) & 0x7fff);
            h ^= static_cast<unsigned char>(b[i]);
        }
        h = ((h >> 14) & 0x01) | ((h << 1) & 0x7fff);
        h ^= unsigned(b.size());
        h ^= 0xCE4B;
        char hex[8];
        std::snprintf(hex, sizeof hex, "%04X", h);
        p.append_attribute("password") = hex;
    }

private:
    // Finds a direct child of the worksheet or makes it at its proper place in kWorksheetOrder.
    // The format prescribes that order, and a spreadsheet program may refuse a sheet whose parts
    // stand otherwise.
    pugi::xml_node part(const char* name) {
        if (pugi::xml_node n = ws_.child(name)) return n;
        size_t mine = 0;
        while (mine < std::size(kWorksheetOrder) && std::strcmp(kWorksheetOrder[mine], name) != 0) ++mine;
        // The new part goes before the first one that ranks after it. A name missing from the
        // table ranks last, so known parts are put in front of it.
        for (pugi::xml_node n : ws_.children()) {
            size_t at = 0;
            while (at < std::size(kWorksheetOrder) && std::strcmp(kWorksheetOrder[at], n.name()) != 0) ++at;
            if (at > mine) return ws_.insert_child_before(name, n);
        }
        return ws_.append_child(name);
    }
    // Gives the node of a row, or a null node when it is missing and make is false.
    pugi::xml_node row(int r, bool make) {
        if (r < int(rows_.size()) && rows_[size_t(r)]) return rows_[size_t(r)];
        if (!make) return {};
        if (r >= int(rows_.size())) rows_.resize(size_t(r) + 1);
        pugi::xml_node next;
        // Rows must stand in ascending order, so a new one goes before the next existing row and
        // only without one at the end. Filling downwards below the last row finds nothing to
        // search.
        for (size_t i = size_t(r) + 1; i < rows_.size() && !next; ++i) next = rows_[i];
        pugi::xml_node x = next ? data_.insert_child_before("row", next) : data_.append_child("row");
        x.append_attribute("r") = r;
        rows_[size_t(r)] = x;
        return x;
    }
    // Walks the row's cells from left to right and relies on their ascending order: the first cell
    // further right shows that the wanted one is missing and is also the place to insert it.
    pugi::xml_node cell(int r, int c, bool make) {
        pugi::xml_node x = row(r, make);
        if (!x) return {};
        for (pugi::xml_node k : x.children("c")) {
            const int at = columnOf(k.attribute("r").value());
            if (at == c) return k;
            if (at > c) {
                if (!make) return {};
                pugi::xml_node n = x.insert_child_before("c", k);
                n.append_attribute("r") = ref(r, c).c_str();
                return n;
            }
        }
        if (!make) return {};
        pugi::xml_node n = x.append_child("c");
        n.append_attribute("r") = ref(r, c).c_str();
        return n;
    }
    static void clearValue(pugi::xml_node x) {
        // Takes the type and all content, a formula included, but leaves the reference and the
        // style, so a refilled cell keeps its look.
        x.remove_attribute("t");
        x.remove_children();
    }
    pugi::xml_document doc_;
    pugi::xml_node ws_, data_;
    // Index is the row number; see load(). row() keeps it in step when it makes a row.
    std::vector<pugi::xml_node> rows_;
};

// Content type and relationship type declared for an added sheet; the package needs both before a
// reader finds the sheet and knows what it is.
const char kWorksheetType[] = "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml";
const char kWorksheetRel[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";

// The template workbook open: its sheets by name, parsed when first asked for.
class Book {
public:
    // Reads the whole package and the three parts every change touches: the workbook, its
    // relationships and the styles. Returns false if one is missing or doesn't parse, and the book
    // must not be used then.
    bool open(const QString& path) {
        if (!readZip(path, parts_)) return false;
        std::string* wb = parts_.find("xl/workbook.xml");
        std::string* rels = parts_.find("xl/_rels/workbook.xml.rels");
        std::string* st = parts_.find("xl/styles.xml");
        if (!wb || !rels || !st || !parse(wb_, *wb) || !parse(rels_, *rels) || !styles.load(*st)) return false;
        // A sheet's name leads to its part in two steps: the workbook gives the name a
        // relationship id, and the relationships give the id a target. Targets are taken as
        // relative to xl/, so "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml".
        std::map<std::string, std::string> target;
        for (pugi::xml_node r : rels_.document_element().children("Relationship"))
            target[r.attribute("Id").value()] = std::string("xl/") + r.attribute("Target").value();
        for (pugi::xml_node s : wb_.document_element().child("sheets").children("sheet"))
            parts[s.attribute("name").value()] = target[s.attribute("r:id").value()];
        return true;
    }
    // Parses a sheet on first request and returns the same object afterwards, so changes by
    // several callers gather in one tree. The book owns it. Null when the name is unknown or its
    // XML doesn't parse.
    Sheet* sheet(const std::string& name) {
        auto it = sheets_.find(name);
        if (it != sheets_.end()) return it->second.get();
        const auto p = parts.find(name);
        std::string* xml = p == parts.end() ? nullptr : parts_.find(p->second);
        if (!xml) return nullptr;
        auto s = std::make_unique<Sheet>();
        if (!s->load(*xml)) return nullptr;
        return (sheets_[name] = std::move(s)).get();
    }
    // A new sheet at the end, under its name.
    Sheet* add(const std::string& name) {
        // Number, part name and sheet id all come from the count of sheets, so with five sheets
        // the next is sheet6.xml with id 6. This expects the numbers in the template to stay
        // within its count.
        const int n = int(parts.size()) + 1;
        const std::string part = "xl/worksheets/sheet" + std::to_string(n) + ".xml";
        parts_.set(part, "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                         "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                         "<dimension ref=\"A1\"/><sheetViews><sheetView workbookViewId=\"0\"/></sheetViews>"
                         "<sheetFormatPr defaultRowHeight=\"15\"/><sheetData/><pageMargins left=\"0.7\" right=\"0.7\" "
                         "top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/></worksheet>");
        const std::string id = "rIdPeer" + std::to_string(n);
        pugi::xml_node rel = rels_.document_element().append_child("Relationship");
        rel.append_attribute("Id") = id.c_str();
        rel.append_attribute("Type") = kWorksheetRel;
        // Drops the leading "xl/", because the target is relative to the workbook's folder, the
        // reverse of what open() does.
        rel.append_attribute("Target") = part.substr(3).c_str();
        pugi::xml_node sheets = wb_.document_element().child("sheets");
        pugi::xml_node s = sheets.append_child("sheet");
        s.append_attribute("name") = name.c_str();
        s.append_attribute("sheetId") = n;
        s.append_attribute("r:id") = id.c_str();
        // Remembered for saveAs, which declares the content type of the added parts.
        added_.push_back(part);
        parts[name] = part;
        return sheet(name);
    }
    bool saveAs(const QString& path) {
        // Only the sheets that were asked for are written anew; the others go into the file as
        // they were read. The styles come after the fills, since filling adds formats to them.
        for (auto& [name, s] : sheets_) parts_.set(parts[name], s->save());
        parts_.set("xl/workbook.xml", xmlOf(wb_));
        parts_.set("xl/_rels/workbook.xml.rels", xmlOf(rels_));
        parts_.set("xl/styles.xml", styles.save());
        if (!added_.empty()) {
            pugi::xml_document types;
            // An added part needs an entry of its own in the content types. The entries are added
            // at each call, so a book is to be saved once.
            if (!parse(types, *parts_.find("[Content_Types].xml"))) return false;
            for (const std::string& part : added_) {
                pugi::xml_node o = types.document_element().append_child("Override");
                o.append_attribute("PartName") = ("/" + part).c_str();
                o.append_attribute("ContentType") = kWorksheetType;
            }
            parts_.set("[Content_Types].xml", xmlOf(types));
        }
        return writeZip(path, parts_);
    }
    // Shared by all sheets of the book, as their cells refer to one list of formats.
    Styles styles;
    std::map<std::string, std::string> parts;   // sheet name -> part

private:
    Parts parts_;
    pugi::xml_document wb_, rels_;
    std::map<std::string, std::unique_ptr<Sheet>> sheets_;
    std::vector<std::string> added_;
};

// ---- the sheets, as the run fills them

struct Head {
    // Read from the settings by headOf. The password protects the sheet "LapBln", and headPosition
    // marks the heads of families on "Mutasi".
    QString desa, kecamatan, kabupaten, propinsi, kepalaDesa, headPosition, password;
    // Used in the letter's merge record only, not on the sheets.
    QString kop4, alamat, kodeSurat, kodePos, telepon;
    // The main window's terms: the bench has no main window, so they are empty on both sides.
    QString judulKepalaDesa, istilahDesa, istilahKecamatan, istilahKabupaten, sysDesa, sysKec;
    // Taken once per run, so the sheets, the stored month and the letter all carry the same date.
    QDate today;
};

const Look kBordered{1}, kUnbordered{0};
Look boldLook() { Look l; l.bold = 1; return l; }
Look centred() { Look l; l.h = "center"; return l; }

// Place and date, title, and the village head's name three rows below, merged and centred.
void signature(Sheet* s, Styles& st, int placeRow, int nameRow, int c1, int c2, const QString& placeLine, const Head& h) {
    // Each line is merged over the block's columns and its text put into the first cell, the one a
    // merged range shows. All callers pass a nameRow four below placeRow, which leaves two empty
    // rows for the signature.
    s->merge(placeRow, c1, placeRow, c2);
    s->text(placeRow, c1, placeLine);
    s->merge(placeRow + 1, c1, placeRow + 1, c2);
    s->text(placeRow + 1, c1, h.judulKepalaDesa + QStringLiteral(" ") + h.desa);
    s->merge(nameRow, c1, nameRow, c2);
    s->text(nameRow, c1, h.kepalaDesa);
    Look name;
    name.bold = 1;
    name.underline = 1;
    s->look(nameRow, c1, nameRow, c1, st, name);
    // Centred last and over the whole block. This adds to the bold and underline of the name and
    // doesn't replace them.
    s->look(placeRow, c1, nameRow, c2, st, centred());
}
// The joint is the text between place and date; "Lapor" uses a comma without a blank, the others
// one with a blank.
QString longPlace(const Head& h, const QString& joint) { return h.desa + joint + text::format(h.today, QStringLiteral("dd mmmm yyyy")); }
void regionCells(Sheet* s, const Head& h, const QString& title) {
    // The title and the region stand in the same cells on "Mutasi" and "Lapor", so both fill them
    // here.
    s->text(2, 1, title);
    s->text(3, 3, QStringLiteral(": ") + h.propinsi);
    s->text(3, 10, QStringLiteral(": ") + h.kecamatan);
    s->text(4, 3, QStringLiteral(": ") + h.kabupaten);
    s->text(4, 10, QStringLiteral(": ") + h.desa);
}
using Groups = std::array<long long, 4>;   // WNI men, WNI women, other men, other women
void balanceRow(Sheet* s, int row, const Groups& g) {
    // Columns 4 to 12: WNI men, women and sum, the others' men, women and sum, then all men, all
    // women and everyone. Groups of 10, 12, 1 and 2 give 10, 12, 22, 1, 2, 3, 11, 14, 25.
    const long long v[9] = {g[0], g[1], g[0] + g[1], g[2], g[3], g[2] + g[3], g[0] + g[2], g[1] + g[3], g[0] + g[1] + g[2] + g[3]};
    for (int c = 0; c < 9; ++c) s->number(row, 4 + c, double(v[c]));
}

// The event sums: per kind the groups (a WNI by the exact sex, anyone else by its first letter
// in any case; a man's group adds the men's events only, a woman's the women's), the men's and
// the women's events.
struct Sums {
    // Indexed by the event's kind, 0 births to 3 departures, then by group.
    std::array<Groups, 4> group{};
    std::array<long long, 4> male{}, female{};
};

Sums fillMutasi(Sheet* s, Styles& st, const Head& h, const QString& title, const Counts& c) {
    Sums sums;
    regionCells(s, h, title);
    // The heading's last row; the loop steps on before writing, so the first event stands in row
    // 9.
    int row = 8;
    long long done = 0;
    // Needs counts taken with their cells, as bare() gives them with withCells set; otherwise the
    // list is empty and the sheet has no events.
    for (const EventCells& e : c.rows) {
        ++row;
        ++done;
        s->number(row, 1, double(done));
        s->text(row, 2, e.date);
        s->text(row, 3, e.nama);
        s->text(row, 4, e.warga);
        const bool man = e.sex == QLatin1String("L");
        const bool wni = e.warga.toUpper() == QLatin1String("WNI");
        const bool firstL = e.sex.left(1).toUpper() == QLatin1String("L");
        const int g = wni ? (man ? 0 : 1) : (firstL ? 2 : 3);
        // The group and the man flag can disagree. A foreigner stored as "l" picks group 2 by the
        // first letter but isn't a man by the exact test, so nothing is added to the group, while
        // the event still counts among the women's below.
        sums.group[size_t(e.kind)][size_t(g)] += (g == 0 || g == 2) ? (man ? 1 : 0) : (man ? 0 : 1);
        ++(man ? sums.male : sums.female)[size_t(e.kind)];
        // Someone who is head of the family is named in person; for others the name comes from the
        // register's heads by family card number. Without either the cell stays as the template
        // has it.
        if (!h.headPosition.isEmpty() && e.position == h.headPosition) s->text(row, 5, e.nama);
        else if (const auto it = c.heads.find(e.kk); it != c.heads.end()) s->text(row, 5, it->second);
        s->text(row, 6, e.kk);
        s->text(row, 7, e.dukuh);
        s->text(row, 8, e.rt);
        s->text(row, 9, e.rw);
        // Men's kinds fill columns 10 to 13, women's 14 to 17, and 18 to 21 hold the kind whatever
        // the sex. A woman's arrival (kind 2) marks 10 + 4 + 2 = 16 and 20.
        s->number(row, 10 + (man ? 0 : 4) + e.kind, 1);
        s->number(row, 18 + e.kind, 1);
    }
    const int j = row + 1;
    s->text(j, 2, QStringLiteral("JUMLAH"));
    for (size_t k = 0; k < 4; ++k) {
        s->number(j, 10 + int(k), double(sums.male[k]));
        s->number(j, 14 + int(k), double(sums.female[k]));
        s->number(j, 18 + int(k), double(sums.male[k] + sums.female[k]));
    }
    // The order matters: the frames are cleared from the total row down, then drawn for the total
    // and the four rows above it. The other way round the total row would lose its frame.
    s->look(j, 1, j + 51, 21, st, kUnbordered);
    s->look(j - 4, 1, j, 21, st, kBordered);
    signature(s, st, j + 2, j + 6, 13, 21, h.desa + QStringLiteral(", ") + text::format(h.today, QStringLiteral("dd mmm yyyy")), h);
    // The sums go on to fillLapor and to the month stored in Lapmutasi, so they are counted in one
    // place.
    return sums;
}

void fillLapor(Sheet* s, Styles& st, const Head& h, const QString& title, const Counts& c, const Sums& sums) {
    regionCells(s, h, title);
    // Rows 10 to 13 are births, deaths, arrivals and departures; row 9 is the state before the
    // period and row 14 the state after it.
    for (size_t k = 0; k < 4; ++k) balanceRow(s, 10 + int(k), sums.group[k]);
    balanceRow(s, 14, c.groups);
    // The opening state is worked back from the register: births and arrivals taken off, deaths
    // and departures put back. A group of 1000 with 150 births, 60 deaths, 100 arrivals and 80
    // departures began with 1000 - 150 - 100 + 60 + 80 = 890.
    Groups start{};
    for (size_t g = 0; g < 4; ++g)
        start[g] = c.groups[g] - sums.group[0][g] - sums.group[2][g] + sums.group[1][g] + sums.group[3][g];
    balanceRow(s, 9, start);
    s->text(14, 2, QStringLiteral("Jumlah penduduk s/d ") + text::shortDate(h.today));
    signature(s, st, 16, 20, 9, 12, longPlace(h, QStringLiteral(",")), h);
}

void fillTally(Sheet* s, Styles& st, const Head& h, const QStringList& names,
               const std::vector<std::array<long long, MutasiTally::FieldCount>>& n, bool clearFrame) {
    // Only the sheet "Umur" asks for this. It must come before the rows are framed below, or it
    // would wipe their lines.
    if (clearFrame) s->look(6, 1, 20, 17, st, kUnbordered);
    int t = 6;
    // The list is written twice, first for men and then for women, with the label on the first row
    // of each block only.
    for (const bool female : {false, true}) {
        s->text(t, 1, female ? QStringLiteral("Perempuan") : QStringLiteral("Laki-laki"));
        for (size_t i = 0; i < n.size(); ++i) {
            s->look(t, 1, t, 17, st, kBordered);
            // value() gives an empty text for a missing name, so a list shorter than the tallies
            // doesn't stop the sheet.
            s->text(t, 2, names.value(qsizetype(i)));
            long long sum = 0;
            // A band takes two columns, 2b + 1 and 2b + 2: band 1 has 3 and 4, band 7 has 15 and
            // 16. Column 17 is the row's sum.
            for (int b = 1; b <= 7; ++b) {
                const long long first = n[i][size_t(MutasiTally::field(b, female, false))];
                const long long second = n[i][size_t(MutasiTally::field(b, female, true))];
                s->number(t, 2 * b + 1, double(first));
                s->number(t, 2 * b + 2, double(second));
                sum += first + second;
            }
            s->number(t, 17, double(sum));
            ++t;
        }
    }
    s->text(t, 1, QStringLiteral("JUMLAH"));
    // Totals of the columns from 3 on, so column c is at c - 3.
    std::array<long long, 17> col{};
    for (const auto& r : n)
        for (size_t b = 1; b <= 7; ++b) {
            // The slots are addressed by their distance from the band here, not through
            // MutasiTally::field, so a change of that numbering has to be made in these two lines
            // as well.
            col[2 * b - 2] += r[b] + r[b + 10] + r[b + 40];
            col[2 * b - 1] += r[b + 20] + r[b + 30] + r[b + 50];
        }
    long long total = 0;
    for (int c = 3; c <= 16; ++c) {
        s->number(t, c, double(col[size_t(c - 3)]));
        total += col[size_t(c - 3)];
    }
    s->number(t, 17, double(total));
    s->look(t, 1, t, 17, st, kBordered);
    s->merge(t, 1, t, 2);
    s->look(t, 1, t, 2, st, centred());
    // The looks add up: the label ends framed, centred and bold, the numbers framed and bold.
    s->look(t, 1, t, 17, st, boldLook());
    signature(s, st, t + 2, t + 6, 13, 17, longPlace(h, QStringLiteral(", ")), h);
}

void fillPendidikan(Sheet* s, Styles& st, const Head& h, const Counts& c) {
    // This sheet and "KEL.UMUR" are new and empty, so titles, headings, widths and heights are all
    // set here and not taken from the template.
    s->text(1, 1, QStringLiteral("LAPORAN PENDUDUK"));
    s->text(2, 1, QStringLiteral("BERDASAR PENDIDIKAN"));
    s->look(1, 1, 2, 5, st, boldLook());
    s->merge(1, 1, 1, 5);
    s->merge(2, 1, 2, 5);
    Look big;
    big.size = 20;
    s->look(1, 1, 2, 1, st, big);
    s->rowHeight(1, 26);
    s->rowHeight(2, 26);
    // Paper and orientation stay as they are; the sheet is fitted to one page in width.
    s->page(0, false, 1);
    const char* headings[] = {"NO", "PENDIDIKAN", "Laki-laki", "Perempuan", "Jumlah"};
    for (int col = 0; col < 5; ++col) s->text(4, col + 1, QString::fromUtf8(headings[col]));
    s->look(4, 1, 4, 5, st, boldLook());
    s->look(4, 1, 4, 5, st, kBordered);
    s->look(1, 1, 4, 5, st, centred());
    const double widths[] = {4, 37, 15, 15, 15};
    for (int col = 0; col < 5; ++col) s->columnWidth(col + 1, col + 1, widths[col]);
    int row = 5;
    long long number = 0, men = 0, women = 0;
    for (size_t i = 0; i < c.didik.size(); ++i) {
        const auto [m, w] = c.didik[i];
        // Levels nobody has are left out, and the running number counts the rows shown, not the
        // list's positions.
        if (m <= 0 && w <= 0) continue;
        ++number;
        s->look(row, 1, row, 5, st, kBordered);
        s->number(row, 1, double(number));
        s->text(row, 2, c.didikNames.value(qsizetype(i)));
        // A zero leaves its cell empty instead of showing 0.
        if (m > 0) {
            s->number(row, 3, double(m));
            men += m;
        }
        if (w > 0) {
            s->number(row, 4, double(w));
            women += w;
        }
        s->number(row, 5, double(m + w));
        ++row;
    }
    // Residents whose education is empty or not in the list appear as one row with a sum only: 100
    // residents with 60 men and 37 women counted leave 3. The test is for inequality, because a
    // value held twice in the list counts twice and can push the difference below zero.
    if (c.residents != men + women) {
        s->number(row, 1, double(number + 1));
        s->text(row, 2, QStringLiteral("Data kosong / tidak lengkap"));
        s->number(row, 5, double(c.residents - women - men));
        s->look(row, 1, row, 5, st, kBordered);
    }
    // The row that row points to holds the difference, or stays blank when there is none; the
    // total comes one below it in both cases.
    const int total = row + 1;
    s->look(total, 1, total, 5, st, kBordered);
    s->merge(total, 1, total, 2);
    s->look(total, 1, total, 2, st, centred());
    s->look(total, 1, total, 5, st, boldLook());
    s->text(total, 1, QStringLiteral("JUMLAH"));
    s->number(total, 3, double(men));
    s->number(total, 4, double(women));
    // The number of residents, not men plus women, so the total takes in those without a known
    // education.
    s->number(total, 5, double(c.residents));
    // Two rows on and one more in the call put the place line two rows below the total.
    row += 2;
    signature(s, st, row + 1, row + 5, 3, 5, longPlace(h, QStringLiteral(", ")), h);
}

void fillKelompokUmur(Sheet* s, Styles& st, const Head& h, const std::array<long long, 31>& lain) {
    // Folio, landscape, no fitting to pages, and side margins of half a point, given in inches as
    // 0.5 / 72.
    s->page(14, true, 0, 0.5 / 72.0, 0.5 / 72.0);
    s->text(1, 1, QStringLiteral("JUMLAH PENDUDUK BERDASARKAN KELOMPOK UMUR"));
    s->text(2, 1, (h.istilahDesa + u' ' + h.sysDesa + u' ' + h.istilahKecamatan + u' ' + h.sysKec).toUpper());
    s->merge(1, 1, 1, 32);
    s->merge(2, 1, 2, 32);
    s->look(1, 1, 2, 32, st, centred());
    Look big;
    big.size = 20;
    s->look(1, 1, 2, 1, st, big);
    s->rowHeight(1, 26);
    s->rowHeight(2, 26);
    s->look(1, 1, 2, 32, st, boldLook());
    const char* labels[] = {"00-04", "05-09", "10-14", "15-19", "20-24", "25-29", "30-34", "35-39",
                            "40-44", "45-49", "50-54", "55-59", "60-64", "65-69", ">70"};
    // Each group has two columns, men and women: group index 0 starts at column 1, index 14 at 29,
    // and the totals take 31 and 32.
    for (int g = 0; g < 15; ++g) s->text(4, 2 * g + 1, QString::fromUtf8(labels[g]));
    s->text(4, 31, QStringLiteral("JUMLAH"));
    for (int col = 1; col <= 31; col += 2) s->merge(4, col, 4, col + 1);
    s->look(4, 1, 5, 32, st, kBordered);
    s->look(4, 1, 5, 32, st, centred());
    s->look(4, 1, 5, 32, st, boldLook());
    s->columnWidth(1, 30, 4);
    s->columnWidth(31, 32, 7);
    // Odd columns are men and even ones women, which is also how lain is numbered, so its slots
    // below go to the columns of the same number.
    for (int col = 1; col <= 32; ++col) s->text(5, col, col % 2 ? QStringLiteral("L") : QStringLiteral("P"));
    long long men = 0, women = 0;
    // Starts at 1, as slot 0 of lain isn't used.
    for (int k = 1; k <= 30; ++k) {
        s->number(6, k, double(lain[size_t(k)]));
        (k % 2 ? men : women) += lain[size_t(k)];
    }
    s->number(6, 31, double(men));
    s->number(6, 32, double(women));
    s->look(6, 1, 6, 32, st, kBordered);
    s->rowHeight(6, 252);
    // The counts' row is very high, so its numbers are moved to the middle; the vertical alignment
    // is a look of its own.
    Look middle;
    middle.v = "center";
    s->look(6, 1, 6, 32, st, middle);
    signature(s, st, 9, 13, 24, 32, longPlace(h, QStringLiteral(", ")), h);
}

void fillLapBln(Sheet* s, const Head& h, const Counts& c) {
    // The columns of the four groups, departures on the left and arrivals on the right. They
    // aren't consecutive, hence the tables. Levels 1 to 5 go to rows 21 to 25: a WNI woman (group
    // 1) leaving at level 3 counts in row 23, column 5, and one arriving in column 18.
    const int left[4] = {4, 5, 6, 8}, right[4] = {17, 18, 20, 21};
    for (size_t k = 1; k <= 5; ++k)
        for (size_t j = 0; j < 4; ++j) {
            s->number(20 + int(k), left[j], double(c.pindah[4 * k + j]));
            s->number(20 + int(k), right[j], double(c.datang[4 * k + j]));
        }
    s->text(4, 14, h.desa.toUpper());
    s->text(5, 14, h.kecamatan.toUpper());
    s->text(1, 1, QStringLiteral("PEMERINTAH ") + (h.istilahKabupaten + u' ' + h.kabupaten).toUpper());
    s->text(33, 17, h.kepalaDesa);
    s->protect(h.password);
}

// ---- the letter: each merge field's runs replaced by one run of its value

// Replaces the complex merge fields of a paragraph (begin, instruction, separator, the shown
// result, end) by a run of the value, in the look of the field's first run; the number replaced.
int mergeParagraph(pugi::xml_node p, const std::map<std::string, std::string>& record) {
    int replaced = 0;
    // The runs are gathered before any change, since the loop inserts and removes children of the
    // same paragraph.
    std::vector<pugi::xml_node> runs;
    for (pugi::xml_node r : p.children("w:r")) runs.push_back(r);
    for (size_t i = 0; i < runs.size(); ++i) {
        pugi::xml_node fc = runs[i].child("w:fldChar");
        if (!fc || std::strcmp(fc.attribute("w:fldCharType").value(), "begin") != 0) continue;
        // A word processor may split the instruction over several runs, so the parts up to the
        // separator are joined. What follows the separator is the result shown last time and is
        // dropped with the field.
        std::string instruction;
        size_t end = i + 1;
        bool inResult = false;
        for (; end < runs.size(); ++end) {
            pugi::xml_node f = runs[end].child("w:fldChar");
            const char* type = f ? f.attribute("w:fldCharType").value() : "";
            if (std::strcmp(type, "end") == 0) break;
            if (std::strcmp(type, "separate") == 0) inResult = true;
            else if (!inResult)
                if (pugi::xml_node it = runs[end].child("w:instrText")) instruction += it.text().get();
        }
        // A field that doesn't end in this paragraph is left as it is, and with it the rest of the
        // paragraph.
        if (end >= runs.size()) break;
        // The first two words count: " MERGEFIELD F3 \* MERGEFORMAT " gives the name F3, and the
        // switches after it are passed over.
        std::istringstream words(instruction);
        std::string kind, name;
        words >> kind >> name;
        // Other fields, such as page numbers, stay untouched.
        if (kind != "MERGEFIELD") continue;
        const auto value = record.find(name);
        pugi::xml_node run = p.insert_child_before("w:r", runs[i]);
        if (pugi::xml_node rpr = runs[i].child("w:rPr")) run.append_copy(rpr);
        pugi::xml_node t = run.append_child("w:t");
        t.append_attribute("xml:space") = "preserve";
        // A name the record doesn't have gives an empty text, so the field goes in any case.
        t.text().set(value == record.end() ? "" : value->second.c_str());
        // Removed only after the new run is in place, because runs[i] marks where to insert it.
        // The loop then goes on behind the field.
        for (size_t k = i; k <= end; ++k) p.remove_child(runs[k]);
        i = end;
        ++replaced;
    }
    return replaced;
}

bool mergeLetter(const QString& templatePath, const std::map<std::string, std::string>& record, const QString& out) {
    Parts docx;
    if (!readZip(templatePath, docx)) return false;
    std::string* body = docx.find("word/document.xml");
    pugi::xml_document doc;
    if (!body || !parse(doc, *body)) return false;
    // Only the body of the letter is merged; headers, footers and all other parts are copied as
    // they are.
    for (pugi::xpath_node p : doc.select_nodes("//w:p")) mergeParagraph(p.node(), record);
    docx.set("word/document.xml", xmlOf(doc));
    return writeZip(out, docx);
}

// The text of a letter's body, paragraph by paragraph, and the merge fields left in it.
QString letterText(const QString& path) {
    Parts docx;
    pugi::xml_document doc;
    // An unreadable letter gives an empty text, which compareLeft takes as a failure even when
    // both sides have it.
    if (!readZip(path, docx) || !docx.find("word/document.xml") || !parse(doc, *docx.find("word/document.xml"))) return {};
    QString out;
    for (pugi::xpath_node p : doc.select_nodes("//w:p")) {
        for (pugi::xpath_node t : p.node().select_nodes(".//w:t")) out += QString::fromUtf8(t.node().text().get());
        out += u'\n';
    }
    // The leftovers are part of the text compared, so a field one side failed to replace shows as
    // a difference.
    const int left = int(doc.select_nodes("//w:instrText").size() + doc.select_nodes("//w:fldSimple").size());
    return out + QStringLiteral("fields left: %1").arg(left);
}

// The merged ranges of each sheet of a workbook, by sheet name.
QString mergedRanges(const QString& path) {
    Book b;
    if (!b.open(path)) return QStringLiteral("no workbook");
    QString out;
    Parts all;
    // Read a second time, because the book keeps its parts to itself and gives only the names of
    // the sheets and where they lie.
    readZip(path, all);
    for (const auto& [name, part] : b.parts) {
        pugi::xml_document d;
        if (!all.find(part) || !parse(d, *all.find(part))) return QStringLiteral("sheet %1 unreadable").arg(QString::fromStdString(name));
        QStringList refs;
        for (pugi::xml_node m : d.document_element().child("mergeCells").children("mergeCell")) refs << QString::fromUtf8(m.attribute("ref").value());
        // Sorted, so that the order in which a side merged its ranges makes no difference.
        refs.sort();
        out += QString::fromStdString(name) + u':' + refs.join(u' ') + u'\n';
    }
    return out;
}

}  // namespace runpeer

// ---- the run on each side, and what it left

const char kTemplate[] = "Desa0904001.dll";
// The extension says nothing about the content in this folder: the workbook template, named .dll,
// is opened as a zip package and VeziZode.dll as an SQLite database, while the letter's .doc is a
// zip package too.
const char kWorking[] = "Laporan";
const char kLetterTemplate[] = "LapBlnPenduduk.doc";

// Relative to the data folder. The benchmark tests for it against the current directory, which
// monthlyFolder sets.
QString reportName(const mutasi::Period& p) {
    return QStringLiteral("DataLaporan/Laporan ") + mutasi::periodNames()[p.index] + u' ' + QString::number(p.year) +
           QStringLiteral(".xlsx");
}
QString letterName() { return QStringLiteral("DataLaporan/Pengantar Lapor bulan.doc"); }

// Our run, as the launcher's monthly button runs it: the saved workbook and letter.
std::pair<QString, QString> runOurs(const mutasi::Period& p) {
    // The form's list, year and flag are set before PROSESa starts, as it works from the form and
    // takes no arguments.
    auto* f = forms::get<frm_mutasi>();
    f->show();
    f->activate();
    ui::setListIndex(f->Combo1, p.index);
    f->txt_tahun->setText(QString::number(p.year));
    f->setProperty("ReturnFlag", QStringLiteral("Oto"));
    f->PROSESa();
    // Both paths are copied out before the pending deletions are carried out, since the form may
    // be gone after that and f must not be used any more.
    std::pair<QString, QString> written{f->savedWorkbook(), f->savedLetter()};
    ui::flushDeletedForms();
    return written;
}

// The village's identity and what the run takes from the settings, read bare.
runpeer::Head headOf(sqlite3* h) {
    // Reads the first row of the settings through the name s, so the connection must have that
    // database attached. Without a row the texts stay empty and only the date is set.
    runpeer::Head head;
    Statement s(h, ("SELECT * FROM s.\"" + std::string(Setingan::Table) + "\" LIMIT 1").c_str());
    if (s.next()) {
        const auto t = [&](int f) { return bench::columnText(s.st(), f); };
        head.desa = t(Setingan::Desa);
        head.kecamatan = t(Setingan::Kecamatan);
        head.kabupaten = t(Setingan::Kabupaten);
        head.propinsi = t(Setingan::Propinsi);
        head.kepalaDesa = t(Setingan::KepalaDesa);
        head.headPosition = t(Setingan::PosisiKepalaKeluarga);
        head.password = t(Setingan::SandiLembar);
        head.kop4 = t(Setingan::DesaKop4);
        head.alamat = t(Setingan::AlamatDesa);
        head.kodeSurat = t(Setingan::KodeSurat);
        head.kodePos = t(Setingan::KodePos);
        head.telepon = t(Setingan::Telepon);
    }
    head.today = sys::today();
    return head;
}

// The covering letter's merge record as the resident letters write it, without a resident (the
// main window's terms empty, as the bench has no main window); the hamlet head, unknown without
// a resident, written empty like the rest, never left as an earlier letter wrote it.
std::map<int, QString> mergeFields(const runpeer::Head& h) {
    using text::format;
    const QString none;
    // Keyed by field number: 33 is column F33 of the stored record and the merge field F33 of the
    // letter. Numbers missing here are never bound, so they are stored as NULL and come out empty
    // in the letter, while the ones listed as none are stored as empty text.
    return {{0, none}, {1, none}, {2, none}, {3, h.kop4}, {4, h.alamat},
            {7, format(h.today, QStringLiteral(" dd mmmm yyyy"))}, {8, none},
            {9, QStringLiteral(", ") + format(QDate(), QStringLiteral("DD MMMM YYYY"))},
            {10, none}, {11, none}, {12, none}, {13, none}, {14, none}, {15, QStringLiteral("   RT RW")},
            {16, none}, {17, none}, {18, format(h.today, QStringLiteral("MM"))}, {19, QString::number(h.today.year())},
            {20, format(h.today, QStringLiteral("dddd, dd mmMM YYYY"))},
            {21, format(h.today, QStringLiteral("dddd, dd mmmm yyyy"))}, {31, none}, {32, none}, {33, h.kodeSurat},
            {70, none}, {72, h.kodePos}, {73, h.telepon}, {81, none}, {166, none}, {167, none}, {168, none},
            {169, none}, {170, none}, {171, none}, {172, none}, {173, none}, {174, none}, {175, none}};
}

// The bare run: its saved workbook and letter.
std::pair<QString, QString> runBare(const mutasi::Period& p) {
    // Any failure before the workbook is saved returns two empty paths, and a failed letter an
    // empty second one, so the benchmark needs to test the letter only.
    const QString folder = monthlyFolder();
    const auto at = [&](const char* name) { return QDir(folder).filePath(QString::fromUtf8(name)); };
    // The template checked and copied to its working name, as the run keeps it.
    QFile::remove(at(kWorking));
    // QFile::copy doesn't overwrite, which is why the working copy of the last run is removed
    // first.
    if (!QFile::copy(at(kTemplate), at(kWorking))) return {};
    runpeer::Book book;
    if (!book.open(at(kWorking))) return {};
    // All five sheets are fetched before anything is counted or stored, so a template lacking one
    // stops the run early and the calls below needn't test for null.
    for (const char* s : {"Mutasi", "Lapor", "LapBln", "Pekerjaan", "Umur"})
        if (!book.sheet(s)) return {};
    // Settings are read over a connection of their own that closes with the lambda, before bare()
    // opens its own. The file is opened and attached to itself as s, because headOf reads it under
    // that name.
    const runpeer::Head head = [&] {
        bench::Connection c(at("setting.mdb"));
        bench::attach(c.h, at("setting.mdb"), "s");
        return headOf(c.h);
    }();
    const Counts c = bare(p, head.today.year(), true);
    const QString title = p.index == 0 ? QStringLiteral("KEADAAN DALAM TAHUN ") + QString::number(p.year)
                                       : QStringLiteral("KEADAAN BULAN ") + mutasi::periodNames()[p.index].toUpper() +
                                             u' ' + QString::number(p.year);
    runpeer::Styles& st = book.styles;
    // Comes first among the sheets: it adds up the event sums that "Lapor" and the stored month
    // need.
    const runpeer::Sums sums = runpeer::fillMutasi(book.sheet("Mutasi"), st, head, title, c);
    runpeer::fillLapor(book.sheet("Lapor"), st, head, title, c, sums);
    runpeer::fillTally(book.sheet("Pekerjaan"), st, head, c.kerjaNames, c.kerja, false);
    runpeer::fillTally(book.sheet("Umur"), st, head, c.agamaNames, c.agama, true);
    // The added sheets go to the end of the workbook in the order of these two calls.
    runpeer::fillPendidikan(book.add("Pendidikan"), st, head, c);
    runpeer::fillKelompokUmur(book.add("KEL.UMUR"), st, head, c.lain);

    // The month's counts in the row of this calendar month, and the letter's merge record.
    {
        bench::Connection vz(at("VeziZode.dll"));
        // The values must stand in the order of the table's fields from 1 on: 16 event counts by
        // kind and group, then 20 arrivals and 20 departures by level and group, 56 in all.
        // Arrivals come before departures here, unlike in Counts.
        std::vector<long long> values;
        for (size_t k = 0; k < 4; ++k)
            for (size_t j = 0; j < 4; ++j) values.push_back(sums.group[k][j]);
        for (size_t k = 1; k <= 5; ++k)
            for (size_t j = 0; j < 4; ++j) values.push_back(c.datang[4 * k + j]);
        for (size_t k = 1; k <= 5; ++k)
            for (size_t j = 0; j < 4; ++j) values.push_back(c.pindah[4 * k + j]);
        const db::TableLayout& lap = layouts::lapmutasi();
        // Field f is bound to parameter f, and the rowid takes the number after the last, which is
        // the number of fields since field 0 isn't written.
        std::string sets;
        for (size_t f = 1; f < lap.fields.size(); ++f)
            sets += (f > 1 ? ", " : "") + bench::quoted(lap.fields[f].name) + " = ?" + std::to_string(f);
        Statement months(vz.h, ("SELECT rowid, " + bench::quoted(lap.fields[0].name) + " FROM \"Lapmutasi\"").c_str());
        Statement update(vz.h, ("UPDATE \"Lapmutasi\" SET " + sets + " WHERE rowid = ?" + std::to_string(lap.fields.size())).c_str());
        // IMMEDIATE takes the write lock at the start, so the reads and the updates below can't be
        // separated by another writer.
        Statement begin(vz.h, "BEGIN IMMEDIATE"), commit(vz.h, "COMMIT");
        begin.exec();
        std::vector<long long> rows;
        while (months.next()) {
            // The number the month field begins with ("03" is March).
            const QString m = bench::columnText(months.st(), 1).trimmed();
            // Counts the leading digits, so "03" gives 3 whatever follows, and a field without a
            // leading number is passed over. The month is that of today, not of the report.
            qsizetype len = 0;
            while (len < m.size() && m[len].isDigit()) ++len;
            if (len > 0 && m.left(len).toInt() == head.today.month()) rows.push_back(months.integer(0));
        }
        // The rows to change are gathered first and the reading statement is reset before the
        // updates, so no query is open on the table while it changes.
        months.reset();
        for (long long rowid : rows) {
            for (size_t i = 0; i < values.size(); ++i) sqlite3_bind_int64(update.st(), int(i) + 1, values[i]);
            sqlite3_bind_int64(update.st(), int(lap.fields.size()), rowid);
            update.exec();
        }
        commit.exec();
    }
    std::map<std::string, std::string> record;
    {
        bench::Connection k(at("Keterangan.mdb"));
        const std::map<int, QString> fields = mergeFields(head);
        std::string names, marks;
        for (int f = 0; f < OfficeAddressList::FieldCount; ++f) {
            // Column F0 is parameter 1, so field f is bound to f + 1 below.
            names += (f ? ", F" : "F") + std::to_string(f);
            marks += (f ? ", ?" : "?") + std::to_string(f + 1);
        }
        Statement begin(k.h, "BEGIN IMMEDIATE"), commit(k.h, "COMMIT"), empty(k.h, "DELETE FROM \"Office_Address_List\"");
        Statement insert(k.h, ("INSERT INTO \"Office_Address_List\" (" + names + ") VALUES (" + marks + ")").c_str());
        // Emptying and inserting share one transaction, so the table is never seen without its
        // row.
        begin.exec();
        empty.exec();
        for (const auto& [f, v] : fields) {
            insert.bindText(f + 1, v);
            // The letter is merged from the very values stored, so the two can't drift apart.
            record["F" + std::to_string(f)] = v.toStdString();
        }
        insert.exec();
        commit.exec();
    }
    // Filled after the databases are written but before saveAs, which is the last moment a sheet
    // can change.
    runpeer::fillLapBln(book.sheet("LapBln"), head, c);
    QDir(folder).mkpath(QStringLiteral("DataLaporan"));
    const QString workbook = QDir(folder).filePath(reportName(p));
    if (!book.saveAs(workbook)) return {};
    sys::Launcher::instance().openDocument(workbook);
    const QString letter = QDir(folder).filePath(letterName());
    if (!runpeer::mergeLetter(at(kLetterTemplate), record, letter)) return {workbook, {}};
    sys::Launcher::instance().openDocument(letter);
    return {workbook, letter};
}

// What a run left: every sheet's cells, the merged ranges, the month's counts, the merge record
// and the letter's text.
struct Left {
    std::map<QString, bench::Cells> sheets;
    QString merged, letter;
    // One digest for each row of Lapmutasi, taken from the database and not from the values the
    // run computed.
    std::vector<unsigned long long> months;
    QStringList record;   // "F5=3:value", field by field
};
// The one row of the merge record, field by field, so that a difference names its field.
QStringList recordFields(const QString& path) {
    Statement all(path, "SELECT * FROM \"Office_Address_List\" ORDER BY rowid");
    QStringList out;
    while (all.next())
        for (int c = 0; c < sqlite3_column_count(all.st()); ++c)
            out << QString::fromUtf8(sqlite3_column_name(all.st(), c)) + u'=' +
                       QString::number(sqlite3_column_type(all.st(), c)) + u':' + bench::columnText(all.st(), c);
    return out;
}
Left leftBy(const std::pair<QString, QString>& files) {
    // Must be called straight after a run: both sides write to the same databases and paths, so
    // the next clearStored would take its results away. A workbook that doesn't open leaves the
    // sheets empty, which compareLeft reports.
    Left l;
    office::SpreadsheetReader r;
    if (r.open(files.first))
        for (const QString& name : r.sheetNames()) l.sheets[name] = bench::sheetCells(files.first, name);
    l.merged = runpeer::mergedRanges(files.first);
    l.letter = runpeer::letterText(files.second);
    l.months = bench::rowDigests(QDir(monthlyFolder()).filePath(QStringLiteral("VeziZode.dll")), QStringLiteral("Lapmutasi"));
    l.record = recordFields(QDir(monthlyFolder()).filePath(QStringLiteral("Keterangan.mdb")));
    return l;
}
// Every count of the months set to zero and the merge record emptied, so a run that writes
// nothing shows.
void clearStored() {
    auto vz = db::Database::open(QDir(monthlyFolder()).filePath(QStringLiteral("VeziZode.dll")));
    std::vector<std::pair<int, QVariant>> zero;
    // Starts at 1 because field 0 holds the month, by which the runs find their row.
    for (int f = 1; f < Lapmutasi::FieldCount; ++f) zero.push_back({f, 0});
    vz->update(QString::fromUtf8(Lapmutasi::Table), {}, zero);
    db::Database::open(QDir(monthlyFolder()).filePath(QStringLiteral("Keterangan.mdb")))
        ->remove(QString::fromUtf8(OfficeAddressList::Table), {});
}

QString compareLeft(const Left& a, const Left& b) {
    // Five sheets filled from the template and the two added ones. A run that saved nothing has
    // none and stops here instead of agreeing with another empty one.
    if (a.sheets.size() != 7) return QStringLiteral("our workbook has %1 sheets").arg(a.sheets.size());
    for (const auto& [name, cells] : a.sheets) {
        const auto it = b.sheets.find(name);
        if (it == b.sheets.end()) return QStringLiteral("no sheet %1").arg(name);
        if (const QString why = bench::compareCells(cells, it->second); !why.isEmpty()) return name + QStringLiteral(": ") + why;
    }
    // Every sheet of ours has been found on the other side by now, so equal numbers mean that the
    // other has none besides.
    if (a.sheets.size() != b.sheets.size()) return QStringLiteral("%1 sheets against %2").arg(a.sheets.size()).arg(b.sheets.size());
    if (a.merged != b.merged) return QStringLiteral("merged ranges: ") + a.merged + QStringLiteral(" against ") + b.merged;
    // Empty on our side is a failure in itself, as for the merge record below; two missing letters
    // don't count as agreement.
    if (a.letter.isEmpty() || a.letter != b.letter) return QStringLiteral("letter: ") + a.letter + QStringLiteral(" against ") + b.letter;
    if (const QString why = bench::compareDigests(a.months, b.months); !why.isEmpty()) return QStringLiteral("months: ") + why;
    if (a.record.isEmpty() || a.record.size() != b.record.size())
        return QStringLiteral("merge record: %1 fields against %2").arg(a.record.size()).arg(b.record.size());
    for (qsizetype i = 0; i < a.record.size(); ++i)
        if (a.record[i] != b.record[i])
            return QStringLiteral("merge record: ") + a.record[i] + QStringLiteral(" against ") + b.record[i];
    return {};
}

const QString& runsDiffer(const mutasi::Period& p) {
    // One answer for each period, shared by both run benchmarks as in countsDiffer.
    static std::map<int, QString> why;
    if (const auto i = why.find(p.index); i != why.end()) return i->second;
    // Called for its effect: the data folder is made and the relative paths below refer to it.
    monthlyFolder();
    QDir(QStringLiteral("DataLaporan")).removeRecursively();
    // The stored values are reset before each side, so the second run can't pass on what the first
    // one wrote.
    clearStored();
    const Left ours = leftBy(runOurs(p));
    QDir(QStringLiteral("DataLaporan")).removeRecursively();
    clearStored();
    const Left theirs = leftBy(runBare(p));
    QDir(QStringLiteral("DataLaporan")).removeRecursively();
    return why[p.index] = compareLeft(ours, theirs);
}

void BM_MonthlyRun_Rukama(benchmark::State& state) {
    bench::ensureApplication();
    const mutasi::Period p = periodOf(state);
    if (bench::differs(state, QStringLiteral("the monthly run and the bare one"), runsDiffer(p))) return;
    for (auto _ : state) {
        // Removing the old reports, opening the form and entering the period aren't timed; only
        // PROSESa is, since the bare side has no form to open.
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
        // The deletion of the form and the test for the file are outside the timing too. A run
        // that saved no workbook is marked as an error, so its time isn't taken for a result.
        ui::flushDeletedForms();
        if (!QFileInfo::exists(reportName(p))) state.SkipWithError("no report saved");
        state.ResumeTiming();
    }
}

void BM_MonthlyRun_Plain(benchmark::State& state) {
    bench::ensureApplication();
    const mutasi::Period p = periodOf(state);
    if (bench::differs(state, QStringLiteral("the monthly run and the bare one"), runsDiffer(p))) return;
    for (auto _ : state) {
        state.PauseTiming();
        QDir(QStringLiteral("DataLaporan")).removeRecursively();
        state.ResumeTiming();
        // The letter's path is empty after a failure at any step, so this one test covers the
        // workbook as well.
        if (runBare(p).second.isEmpty()) state.SkipWithError("no report saved");
    }
}

}  // namespace

// The range 0 to 1 gives June and the whole year, as periodOf reads them. The number of iterations
// is fixed, so the library doesn't repeat these long runs to find one itself.
BENCHMARK(BM_MonthlyCount_Rukama)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MonthlyCount_Sqlite)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MonthlyRun_Rukama)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_MonthlyRun_Plain)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(2);
