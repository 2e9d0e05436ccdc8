#pragma once
// Register numbers and the order in the family card, shared by every form that enters a
// person (resident, birth, arrival, departure, voter list). A proposal is only text: nothing
// is reserved, the number is taken when the person is saved.

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace db { class Database; class Rows; }

namespace numbering {

// Numeric value of a text as the register compares numbers held as texts: the digits at the
// start, leading blanks skipped; a text that does not begin with a digit is 0.
// "000123" -> 123, "12A" -> 12, "A12" -> 0, "" -> 0. Values beyond 64 bits saturate.
long long leadingValue(const QString& text);

// `RubahNomor`: when text is not longer than width, puts zeros in front (at most maxZeros: 20 on
// the resident form, 10 on the arrival form) to make it that wide; a longer text, or a width of
// 0 or less, leaves it unchanged.
QString rubahNomor(const QString& text, long long width, int maxZeros = 20);

// Width of a register number: numeric value of Setingan field 16 of setting.mdb's first row;
// nullopt when there is no row or the field holds no value (the caller then leaves the number
// unpadded).
std::optional<long long> registerWidth(db::Database& setting);
// The same from the rows of Setingan read already (the first counts).
std::optional<long long> registerWidth(const db::Rows& setingan);

// Highest numeric register number used in penduduk.mdb: the living register (PENDUDUK) and
// the death, departure and deleted-resident tables (Meninggal, Pindah, "Data yang dihapus"),
// so that a new resident never inherits a number once given. 0 when none is at least 1.
// A table missing from the file is passed over.
long long highestInduk(db::Database& penduduk);

// `indukAkir` as a value: 1 + highestInduk, plus offset (the follower offset of an arrival,
// 0 otherwise), unpadded.
long long nextInduk(db::Database& penduduk, long long offset = 0);

// `indukAkir` as text: nextInduk padded by rubahNomor when a width is known.
QString nextIndukText(db::Database& penduduk, std::optional<long long> width,
                      long long offset = 0);

// `AUTOURUTKK`: 1 + the highest numeric order (PENDUDUK field 4) among the rows whose family
// card number (field 3) equals noKK exactly (case and blanks count), or 1.
long long nextUrutKK(db::Database& penduduk, const QString& noKK);

// The numbers an entry form proposes, each named as the form names it.
enum class Proposal {
    Induk,      // the register number
    UrutKK,     // the order in the family card
    Nik,        // the NIK with its next serial
    NoDaftar,   // the voter list number of a polling station
    NoSurat,    // the next letter number
    NoBukti,    // the next voucher number of the village books
};

// Runs `read`, which reads what the proposal needs and fills its box only once it read it all.
// A proposal read from a file that could not be read is no proposal: the caller's box stays as
// the caller emptied it (a number once given is never guessed, as "1" would be), and why is told
// once in the action under the number's name ("No. Daftar berikutnya tidak dapat ditentukan:"
// and the data layer's words). False when nothing was proposed.
bool propose(Proposal what, const std::function<void()>& read);

// The proposals of indukAkir and AUTOURUTKK read so from penduduk.mdb, through the form's own
// connection (`penduduk`, opened into it when it is not open yet): nextInduk and nextUrutKK, or
// nullopt, told, when the register cannot be read.
std::optional<long long> proposedInduk(std::shared_ptr<db::Database>& penduduk, long long offset = 0);
std::optional<long long> proposedUrutKK(std::shared_ptr<db::Database>& penduduk, const QString& noKK);

}  // namespace numbering
