#pragma once
// The count by criterion over the resident register: the scope count, the hamlets, the age
// list, and the tallies that turn the register into count result rows, each value counted and
// split by sex. Every tally is a few GROUP BY queries with bound values, never a walk of the
// register per list value or per age.
//
//   counting::Scope scope{hamlet};                       // empty hamlet: the whole village
//   counting::Input in{scope, c_dukuh->currentText(), counting::scopeCount(*pdd, scope)};
//   auto rows = counting::tally(*pdd, *set, counting::Member::Status, in);
//   counting::sortForReading(rows);                      // the order the result window shows
//
// A resident whose compared field holds no value, or whose hamlet field is null, counts in no
// value row (a test that cannot be evaluated is not met); such residents make up the
// difference of the incomplete-data row.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "common/CountedLists.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace common { class WorkRows; }

namespace db {
class Database;
struct TableLayout;
}

namespace counting {

// Which residents a count covers: the whole village (every resident whose hamlet field holds
// a value), or those whose hamlet field begins with the hamlet text, letter case counting.
struct Scope {
    QString hamlet;   // empty: the whole village
    bool village() const { return hamlet.isEmpty(); }
};

// One count result row. Fields by the positions the readers know them by: 0 key, 1 heading,
// 2 value, 3 total, 5 criterion word, 6 men, 7 women, 8 others, 19 scope text. A count that
// is not written is null.
struct CountRow {
    QString key;
    QString heading;
    QString value;
    QVariant total;
    QString criterion;
    QVariant laki, perempuan, lain;
    QString scope;
    // The row as 20 values at the positions above (the grid and the workbook read these).
    std::vector<QVariant> fields() const;
};
using CountRows = std::vector<CountRow>;

// The tallies of the lookup lists, named as the criterion form names them.
enum class Member { Status, Pekerjaan, Pendidikan, LP, Darah, Agama, Posisi, GelarBelakang,
                    GelarDepan };

// The words of a member: its criterion text in the criterion box and its heading caption.
QString criterionText(Member m);   // "Status", "Pekerjaan", ..., "Gelar Depan Nama"
QString labelCaption(Member m);    // what the form's heading shows while it counts

struct Input {
    Scope scope;
    QString scopeText;      // the scope box's text, written into every value row
    long long scopeCount = 0;
};

// Progress of a count, 0 to 100.
using Progress = std::function<void(int)>;

// Number of residents of the scope: every row of the register for the whole village
// (wholeRegister), else the rows whose hamlet begins with the scope's hamlet.
long long scopeCount(const db::Database& penduduk, const Scope& scope);
long long registerCount(const db::Database& penduduk);
// Every distinct hamlet of the register once, in the order of first appearance; a null hamlet
// gives no entry. `table`: an event register keeps the hamlet at the same position.
QStringList hamlets(const db::Database& penduduk,
                    const QString& table = QStringLiteral("PENDUDUK"));
// The greatest difference between the report year and a birth year in the whole register; 0
// for an empty register or one without birth dates (a birth date that is no date is skipped).
int greatestAge(const db::Database& penduduk, const QDate& reportDate,
                const QString& table = QStringLiteral("PENDUDUK"));

// The rows of one lookup tally (value rows in list order, then the closing rows).
CountRows tally(const db::Database& penduduk, const db::Database& setting, Member member,
                const Input& in, const Progress& progress = {});

// The rows of the age tally from firstAge up to lastAge (the first age is always counted).
// byDate: ages in whole years at the report date ("Tanggal"), else the year difference
// ("Tahun"). allCriteria: the run of "Semua", which also writes the incomplete-data rows.
CountRows tallyAge(const db::Database& penduduk, const Input& in, const QDate& reportDate,
                   bool byDate, int firstAge, int lastAge, bool allCriteria,
                   const Progress& progress = {});

// The order in which the rows are read back: ascending key, letter case ignored, rows of equal
// keys in the order written.
void sortForReading(CountRows& rows);

// ---- Selections by several criteria --------------------------------------------------------
//
// A selection of residents as a condition over the register's fields, with its values bound:
// the multi-criteria report builds one from its boxes, the validation-mark report from the
// chosen mark, and both count, tally and copy detail rows by it. Only a criterion that is set
// narrows the selection; a test that meets a field holding no value is not met.
//
//   counting::Criteria c;
//   c.prefixes.push_back({Penduduk::Agama, "IS"});       // begins with, any letter case
//   c.sexLetter = "l";                                    // first letter of the sex
//   c.age = counting::AgeRange{17, 20, true};             // by birth date at the report date
//   c.reportDate = QDate(2010, 6, 15);                    // registered on or before, and the
//                                                         // date ages are taken at
//   const counting::Filter f = counting::filterOf(c);
//   long long n = counting::countWhere(*pdd, f);

struct Filter {
    QString where = QStringLiteral("1");   // a condition on the register's fields
    std::vector<QVariant> params;          // its bound values, in order
};

struct AgeRange {
    double low = 0, high = 0;   // both inclusive; a bound may hold a fraction ("17.5": 18 and up)
    bool byDate = false;        // true: whole years at the report date; false: the year difference
    AgeRange() = default;
    // Whole-year and fractional bounds alike.
    template <class Low, class High>
    AgeRange(Low l, High h, bool date) : low(double(l)), high(double(h)), byDate(date) {}
};

struct Criteria {
    // The positions its tests read; the event registers give their own.
    int birthField = 9, sexField = 10, positionField = 48, registrationField = 51;
    // The register's layout (names of its fields); none: PENDUDUK.
    const db::TableLayout* layout = nullptr;

    struct Prefix {
        int field;
        QString text;   // the field begins with it, upper and lower case alike (every letter,
                        // not ASCII only), nothing trimmed
    };
    std::vector<Prefix> prefixes;
    QString sexLetter;              // empty: any; else its first letter against the field's
    std::optional<int> position;    // the list position the field holds (-1: a typed name)
    std::optional<AgeRange> age;    // none: any age, also none known
    QDate reportDate;               // the latest registration; invalid: no registration test
    QDate ageDate;                  // ages are taken at it; invalid: at the report date, else today
    int ageDateField = -1;          // >= 0: ages are taken at this date field of each row
                                    // (a row whose date is missing or no date is not met)
    // The period an event belongs to: the date in periodField on or after `from` and on or
    // before `to` (both inclusive, any time of day dropped); a start after the end finds no
    // one, and a date that is missing or no date is not in any period.
    struct Period {
        int field;
        QDate from, to;
    };
    std::optional<Period> period;
    std::optional<QString> mark;    // exact mark; an empty text: no mark (null or empty)
};

Filter filterOf(const Criteria& c);
long long countWhere(const db::Database& penduduk, const Filter& f,
                     const QString& table = QStringLiteral("PENDUDUK"));

// ---- The counters of the counted lookup lists ----------------------------------------------
//
// The rows a selection leaves in the counters of the lists of countedLists() (CountedLists.h):
// by default the nine the recap prints, "Jenis Kelamin", Agama, Sekolah, Pekerjaan, Status,
// "Golongan Darah", "Gelar Depan", "Gelar Belakang" and "Posisi Dalam Keluarga"; ten with the
// special conditions (Perangkat). Every row of each list gets its male (sex exactly "L"),
// female (exactly "P") and other counts; a list row that no selected row matches gets 0. Sex
// by its first letter in any case (an empty code and an empty sex share the empty one),
// Agama, Sekolah, Pekerjaan, Status, blood group and special condition whole in any case, the
// titles exactly, the position by the row at that place (field 0 = stored place + 1). A value the list holds twice counts in both rows. The
// selection is read in one pass, in chunks of the table whose progress follows the share done.
//
//   auto counts = counting::listCounts(*pdd, *set, "Pindah", criteria);   // reads only
//   db::Transaction tx(*set);
//   counting::writeListCounts(*set, counts);                               // every row
//   tx.commit();
//
// The criteria's layout, sexField and positionField say where the register keeps them.
struct ListCount {
    QString list;
    long long rowid = 0;
    int lakiField = 0;   // the male counter; the female and other counters follow it
    long long laki = 0, perempuan = 0, lain = 0;
};
// found: when given, the number of rows the selection holds (the pass counts them anyway).
std::vector<ListCount> listCounts(const db::Database& reg, const db::Database& setting,
                                  const QString& table, const Criteria& c,
                                  const Progress& progress = {}, int lists = kRecapBlocks,
                                  long long* found = nullptr);
// Writes every row's three counters; run it inside the caller's transaction on setting.
void writeListCounts(db::Database& setting, const std::vector<ListCount>& counts);

// ---- The run of a criteria report over the resident register --------------------------------
//
// The residents the criteria select are counted into the lists' counters and, for a detail
// run, become the grid's rows of "Template Penduduk" of the scratch file (key, fields 1-55),
// in place of the ones its earlier run wrote; the rows of another program's grid stay.
// The register is read first, outside any transaction; the counters and the detail rows are
// then one transaction over setting and the attached scratch file. Returns the number found,
// which equals the detail rows written. Throws db::Error, having written nothing, when a list,
// a counter field or the detail table cannot be written. A list of an older settings file that
// lacks its counters gets them first.
//
//   counting::RunOptions options{10, true};     // with the special conditions; detail rows
//   long long found = counting::run(*pdd, *set, prnPath, criteria, options, progress);
// The pass reads the register in chunks of this many rowids; the progress moves after each.
inline constexpr long long kPassChunk = 20000;

struct RunOptions {
    int lists = kRecapBlocks;   // the first lists of countedLists()
    bool detail = false;
    // Whose detail rows the run replaces: this program's grid's (resultgrid::detailRows) unless
    // given. Another program's rows in the detail table stay as they are.
    std::shared_ptr<common::WorkRows> detailRows = {};
    // When given, the counters the run wrote, once committed: the recap of this run prints them,
    // whatever another program's run writes into the lists afterwards.
    std::vector<ListCount>* counts = nullptr;
};
long long run(const db::Database& reg, db::Database& setting, const QString& prnPath,
              const Criteria& c, const RunOptions& options, const Progress& progress = {});

// ---- Detail rows of an event register ------------------------------------------------------
//
// What a period report writes into "Template Penduduk" for each selected event: a key in
// field 0 and fields copied from the event row, some cut to a length. As SQL expressions over
// the register's fields, one per field of the detail row (field 0 first), for
// resultgrid::DetailStage.
struct DetailColumns {
    enum class Key {
        DatedFamily,   // keyDate as yyyymmdd, then No.KK, Urut KK and No.Induk as stored
        Stamped,       // keyDate as yyyymmdd, keyTime as hhmmss, then No.Induk as stored
        Running        // the row's number in the run, at least six digits ("000001")
    };
    Key key = Key::Running;
    int keyDate = -1, keyTime = -1;
    struct Copy {
        int to, from;
        int cut = 0;            // > 0: its first characters only
    };
    std::vector<Copy> copies;   // fields not named stay empty
    std::vector<int> emptyText; // fields written as the empty text
};
QStringList detailExpressions(const db::TableLayout& layout, const DetailColumns& d);

}  // namespace counting
