#pragma once
// The voter list: its file and layout, and the voter rules over a resident row, shared by the
// voter entry form, its automatic take-over, the voter list window and the voter import.
//
// dpt.mdb `PENDUDUK` has the positions of the resident register (Penduduk::), with these
// meanings of its own: field 0 the order key, 1 the voter list number, 11 the age at the
// reference date, 12 the polling station.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

namespace db { class Database; struct TableLayout; }

namespace dbfile {
inline constexpr const char Dpt[] = "dpt.mdb";
// The exclusion list of the voter entry: table `Pekerjaan`, field 0 an occupation.
inline constexpr const char SettingDll[] = "setting.dll";
}  // namespace dbfile

namespace Dpt {
inline constexpr const char Table[] = "PENDUDUK";
enum : int {
    Kunci = 0,       // order key: polling station + number (or hamlet, RW, RT + number)
    NoDaftar = 1,    // voter list number, zero-padded like a register number
    Umur = 11,       // age in whole years at the reference date
    TPS = 12,        // polling station
};
}  // namespace Dpt

namespace Pengecualian {
inline constexpr const char Table[] = "Pekerjaan";
enum : int { Pekerjaan = 0 };
}  // namespace Pengecualian

namespace layouts {
const db::TableLayout& dpt();           // dpt.mdb PENDUDUK
const db::TableLayout& pengecualian();  // setting.dll Pekerjaan
}  // namespace layouts

namespace voters {

// Fields of the voter list that carry an index (look-ups by NIK, station, birth date, order).
const std::vector<int>& dptIndexes();

// --- Age at the reference date

struct Age {
    std::optional<int> years;   // empty when the reference date cannot be read
    QString shortfall;          // "3 bulan 5 hari", only when one year short and born later
    bool underAge = false;
};
// The age rule: the difference of the years, lowered by one only when it equals the reference
// age and the birthday of the reference year lies after the reference date. An empty age is
// under any positive reference age.
Age ageAt(const QDate& born, const QDate& reference, int referenceAge);

// --- The other rules

// The first entry of the exclusion list equal to the occupation, letter case ignored (whole
// text, no trimming); empty when none.
std::optional<QString> excludedBy(db::Database& settingDll, const QString& occupation);

// True when the resident is not yet a voter: the entry limit date is on or before the
// registration date, or either cannot be read as a date.
bool pastEntryLimit(const QVariant& registered, const QString& limitText);

// Order key of a voter entered by hand: station followed by the number.
QString orderKey(const QString& tps, const QString& number);
// Order key of the automatic take-over: hamlet without its leading blanks, RW and RT, cut to
// 49 minus the number's length, then the whole number.
QString autoOrderKey(const QString& dukuh, const QString& rw, const QString& rt,
                     const QString& number);

// Sex code ("L"/"P") of the entry at `position` of the sex list: field 2 of the "Jenis Kelamin"
// rows whose field 0 is that position (the last one counts); empty when none.
QString sexCode(db::Database& setting, int position);
// The list position for a stored sex code: field 0 of the last row whose field 2 is the code;
// -1 when none.
int sexPosition(db::Database& setting, const QString& code);

// Highest voter list number (numeric value of field 1) among the voters of the station,
// compared exactly; 0 when there are none. An empty station never matches.
long long highestNumber(db::Database& dpt, const QString& tps);

// The voter list number a save stores, taken inside the save's transaction (so two computers
// never both store the number they were both shown): the number proposed while no voter of
// the station holds its value; otherwise one more than the station's highest, padded to the
// width (numbering::rubahNomor) when one is known. A proposal of value 0 and a voter without
// a station are taken as they are.
QString takeNumber(db::Database& dpt, const QString& tps, const QString& proposed,
                   std::optional<long long> width);

// The voters that look like the entry: the same NIK, or the same name and birth place (letter
// case ignored) and the same birth date. A field without value is unequal. In table order.
struct Entry {
    QString nik, nama, tempatLahir;
    QDate tanggalLahir;
};
std::vector<std::vector<QVariant>> duplicates(db::Database& dpt, const Entry& entry);
// The rowids of those voters, ascending.
std::vector<long long> duplicateIds(db::Database& dpt, const Entry& entry);

// The text of a file kind field: the name without its last four characters and the last three
// characters as the kind, as the register stores "foto.jpg". A name with no dot keeps whole.
struct FileName {
    QString name, kind;
};
FileName splitFile(const QString& stored);

// --- The voter list window's orders

// The seven entries of the sort chooser, in their order.
const QStringList& listOrders();
// The list key (field 0) that entry `order` gives a voter row (values by position, as stored
// or as read); empty for an order outside the seven. Parts are joined as text with nothing
// between them; the date (51) and time (52) of the recording enter in the system's short forms.
QString listKey(int order, const std::vector<QVariant>& row);
// Writes the key of that order into field 0 of every voter, in one transaction: a failure
// writes nothing and is thrown (db::Error). Returns the number of voters.
long long rewriteListKeys(db::Database& dpt, int order);

// --- Voter list workbooks

// The name line of a voter: name, ", " and the title after it when there is one, led by the
// title before it and a blank when there is one.
QString nameLine(const QString& nama, const QString& gelarDepan, const QString& gelarBelakang);
// Marital letter of a status (first character in capitals): B stays B; K and S give S; C, J,
// D and P give P; any other character is itself; an empty status gives an empty letter.
// group: 0 B, 1 S, 2 P, -1 none.
struct MaritalLetter {
    QString letter;
    int group = -1;
};
MaritalLetter maritalLetter(const QString& status);
// A count as a workbook prints it: "#,#" then " orang" (0 prints no digit).
QString countCell(long long count);

// One row of the recap per polling station: a run of consecutive voters (table order) with
// the same station; sex "L" is a man, anything else a woman.
struct RecapRun {
    QString station;
    long long men = 0, women = 0;
};
// The runs of the voter list in table order; an empty list gives one run without station.
std::vector<RecapRun> recapRuns(db::Database& dpt);

}  // namespace voters
