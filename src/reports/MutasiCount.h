#pragma once
// The counts of the monthly population report, read from the registers of penduduk.mdb:
//  - the event list of the period: one row per birth, death, arrival and departure whose
//    registration stamp falls in the period (the stamp keeps the balance closed: an event
//    counts in the month it entered the register, whatever day it happened);
//  - one pass over the resident register for the occupation, religion, education and
//    age-group tallies, the register's four groups and the heads of the families;
//  - the period's moves by level, citizenship and sex.
// The rules of sex and citizenship differ from count to count on purpose; each count says its
// own. Everything is read, nothing written: the report run (frm_mutasi) stores the results.

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace db {
class Database;
}

namespace mutasi {

// "Setahun", "Januari" .. "Desember": the period list of the form, position 0 the whole year.
const QStringList& periodNames();

struct Period {
    int index = -1;   // 0 the whole year, 1-12 a month
    int year = 0;
    QDate first() const;
    QDate last() const;
};

// The period of the form's boxes: a list position 0-12 and a year of four digits (blanks
// around it allowed); nullopt with the message to show otherwise.
std::optional<Period> periodOf(int index, const QString& yearText, QString* refusal = nullptr);

using Progress = std::function<void(int)>;   // 0-100

// ---- The event list -------------------------------------------------------------------
//
// A row of laporbulan.asp `Mutasi` (MutasiEvent positions). Births first, then deaths,
// arrivals and departures, each register in the order it holds its rows. The person's
// fields are copied as stored; exactly one flag holds 1: the man's flag of the event when
// the sex is exactly "L", the woman's for every other value.
using EventRow = std::vector<QVariant>;

// Stamp date "yyyymmdd", time "hhmmss" (nothing for an empty time), the event digit and the
// register number as stored; a departure's key keeps its first 50 characters.
QString rowKey(const QVariant& date, const QVariant& time, QChar digit, const QString& induk,
               int cut = 0);

// progress follows the register being read; passEnded(n) is called after the n-th register
// (1 births .. 4 departures).
std::vector<EventRow> eventList(const db::Database& penduduk, const Period& p,
                                const Progress& progress = {},
                                const std::function<void(int)>& passEnded = {});

// ---- The resident register ------------------------------------------------------------

// The lookup values the tallies count by, in list order.
struct Lists {
    QStringList pekerjaan;   // setting.mdb Pekerjaan field 0
    QStringList agama;       // Agama field 0
    QStringList sekolah;     // Sekolah field 1
    QString headPosition;    // Setingan field 26: the place of a head of family
};
Lists listsOf(const db::Database& setting);

// An occupation or religion row: n[MutasiTally::field(band, female, second)].
struct Tally {
    QString name;
    std::array<long long, 58> n{};
};
struct Education {
    QString name;
    long long men = 0, women = 0;
};

// Groups of the balance: 0 WNI men, 1 WNI women, 2 men of other citizenship, 3 women.
enum Group { WniL = 0, WniP = 1, LainL = 2, LainP = 3 };

struct RegisterCounts {
    // Occupation: whole value in any case; sex by its first letter in any case; group 1 the
    // citizenship beginning "WNI" in any case. Ages against the report year.
    std::vector<Tally> pekerjaan;
    // Religion: as occupation, blanks around both values ignored; group 2 the residents whose
    // education is the first education of the list, or empty.
    std::vector<Tally> agama;
    // Education: whole value in any case; a man only when the whole sex is "L" in any case.
    std::vector<Education> sekolah;
    // Age groups against this year, fields 1-30 of `Lain`; a man only for sex exactly "L".
    std::array<long long, 31> lain{};
    // The register's four groups: WNI when the citizenship is "WNI" in any case, a man when
    // the sex begins with "L" in any case.
    std::array<long long, 4> groups{};
    long long residents = 0;
    // Name of the first head of each family card (an empty card has none).
    QHash<QString, QString> heads;
};

// The age band (1-7) of the occupation and religion tallies; no age: band 7.
int ageBand(std::optional<int> age);
// The age group (1-15) of the age-group tally; no age: group 15.
int ageGroup(std::optional<int> age);

RegisterCounts countRegister(const db::Database& penduduk, const Lists& lists, int reportYear,
                             int thisYear, const Progress& progress = {});

// ---- Moves ------------------------------------------------------------------------------

// The period's departures and arrivals, index 4 * level + j (level 0-5 by the first
// character of `Tingkat Pindah`; j 0 WNI men, 1 WNI women, 2 other men, 3 other women; sex
// exactly "L", citizenship exactly "WNI").
struct Moves {
    std::array<long long, 24> pindah{}, datang{};
};
Moves moves(const db::Database& penduduk, const Period& p);

// ---- The event sums of the balance ----------------------------------------------------
//
// Per event kind (0 births, 1 deaths, 2 arrivals, 3 departures): the group sums (a WNI's
// row is a man's for sex exactly "L", anyone else's for a first letter "L" in any case; a
// man's group adds the men's flags only, a woman's the women's) and the totals of the men's
// and of the women's flags.
struct EventSums {
    std::array<std::array<long long, 4>, 4> group{};   // [kind][Group]
    std::array<long long, 4> male{}, female{};
    void add(const EventRow& row);
};
Group eventGroup(const EventRow& row);

}  // namespace mutasi
