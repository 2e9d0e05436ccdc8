#pragma once
// Finding residents from the front part of a NIK (region prefix + birth part), and the serial
// of a new NIK. Shared by the resident form, the voter entry and the event forms, which all
// keep their candidates in "Template Meninggal".

#include <QDate>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace db { class Database; }

namespace nik {

// A resident whose NIK begins with the searched text.
struct Candidate {
    QString induk;   // PENDUDUK 1
    QString ktp;     // PENDUDUK 2
    QString nama;    // PENDUDUK 5
};

// The user may type the birth part first and the region prefix after it: a text that ends with
// the prefix (and is longer than it) gets the prefix moved to the front. An empty prefix moves
// nothing.
QString prefixToFront(const QString& typed, const QString& prefix);

// Characters compared: the typed length, at most the NIK length minus the four serial digits;
// the whole typed length when the NIK length is unknown.
int comparedLength(int typedLength, std::optional<long long> nikLength);

struct SearchResult {
    int compared = 0;                    // n
    std::vector<Candidate> candidates;   // in register order
    long long lastSerial = 0;            // x: value of the rest of the last match's NIK
};

// Residents of the living register whose NIK begins with the first `compared` characters of
// `text` (exact, case-sensitive). The serial of a match is the numeric value of its NIK's last
// nikLength - n characters (left at the previous match's when the NIK length is unknown).
SearchResult search(db::Database& penduduk, const QString& text,
                    std::optional<long long> nikLength);

// Completion of the box after a search with at most one candidate: the compared part of the
// text followed by the serial padded to four digits ("0000" when nothing matched; twenty zeros
// when the serial has more than four digits).
QString serialText(long long serial);
QString completed(const QString& text, const SearchResult& result);

// The candidates table "Template Meninggal" of penduduk.mdb: field 0 NIK + name, 1 register
// number, 2 NIK, 5 name. writeCandidates returns the rowids of the rows it wrote.
std::vector<long long> writeCandidates(db::Database& penduduk, const std::vector<Candidate>& candidates);
void clearCandidates(db::Database& penduduk);
// The candidates this program wrote last, which its NIK match list shows: the table is shared
// with the look-ups of other programs on the folder, and what they write there is never this
// program's list. Emptied with clearCandidates.
const std::vector<Candidate>& writtenCandidates();

// The NIK look-up of an entry form (`indekKTP`): search, and with two or more candidates their
// list for the match list, the table emptied and written in one transaction. What keeps the
// register from being read or the list from being written is told ("Pencarian NIK tidak dapat
// dilakukan:" and the data layer's words) and nullopt returned: the form then completes no NIK
// (an unread register is no register without the NIK) and shows no list (it would show another
// search's).
// `penduduk` is the form's connection, opened into it when it is not open yet.
inline constexpr char kLookUpFailed[] = "Pencarian NIK tidak dapat dilakukan:\n";
std::optional<SearchResult> lookUp(std::shared_ptr<db::Database>& penduduk, const QString& text,
                                   std::optional<long long> nikLength);

// Serial of a new NIK: among the living residents whose NIK begins with `front` (at most its
// first nikLength - 4 characters), the highest value of the last four characters + 1, padded to
// four digits; "0001" when none matches.
QString newSerial(db::Database& penduduk, const QString& front, std::optional<long long> nikLength);

// Building the NIK of a newborn (`indekKTP`): region prefix + birth part + a serial above every
// serial the office has given to that prefix and birth part.
//
// A sex name counts as a man when its first character, in upper case, is "L".
bool isMan(const QString& sexName);
// "ddMMyy" for a man; for a woman the day of the month plus 40 (41-71) followed by "MMyy".
QString birthPart(const QDate& born, bool man);
// Highest value of the last four characters among the NIKs that begin with `front` (exact), in
// the living register and in Meninggal, Pindah and "Data yang dihapus", so that the serial of a
// resident who died, moved away or was deleted is never given again. 0 when none matches; a
// table missing from the file is passed over.
long long highestSerial(db::Database& penduduk, const QString& front);

struct NewNik {
    QString built;            // region prefix + birth part, uncut
    QString nik;              // the NIK to propose (the built text alone when no serial fits)
    bool exhausted = false;   // every serial up to 9999 is taken: nothing may be proposed
};
// The built text is cut to nikLength - 4 characters (not padded when shorter) before the
// four-digit serial; an unknown NIK length keeps it whole; a NIK length below 4 gives the built
// text without a serial.
NewNik build(db::Database& penduduk, const QString& prefix, const QDate& born, bool man,
             std::optional<long long> nikLength);

// NIK length (Setingan field 15) and default prefix (field 25) of setting.mdb's first row;
// nullopt when the row or the field holds no value.
std::optional<long long> nikLength(db::Database& setting);
std::optional<QString> regionPrefix(db::Database& setting);

}  // namespace nik
