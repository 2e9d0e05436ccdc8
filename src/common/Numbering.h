#pragma once
// Register numbers and the order in the family card, shared by every form that enters a
// person (resident, birth, arrival, departure, voter list). A proposal is only text: nothing
// is reserved, the number is taken when the person is saved.

#include <QString>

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

}  // namespace numbering
