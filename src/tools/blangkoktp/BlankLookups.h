#pragma once
// What the identity-card blank looks up beside the block: the officials heading the resident's
// RT and RW (with the captions of their positions) in Perangkat.mdb, and the head of the
// resident's family in the register. Files of the program folder; a file that is missing or
// cannot be read finds nothing, so its cells stay as the template has them.

#include <QString>

#include <QVariant>

#include "platform/db/Database.h"

#include <optional>
#include <vector>

namespace blangkoktp {

// Values are the last qualifying row in table order; nullopt when no row qualifies.
struct RtRwHeads {
    std::optional<QString> rt, rw;                 // the names of the heads
    std::optional<QString> rtCaption, rwCaption;   // "Ketua " and the names of positions 13, 12
    // What an officials' file of an earlier version lacks (the RT and RW fields of `Perangkat`,
    // the table `JABATAN`), for the form to say; the heads or captions it would give are none.
    std::optional<db::DamagedFile> lacking;
};

// Heads of the RT and RW of the hamlet: RW numerically equal, hamlet equal ignoring case, and
// for the RW head an empty RT, for the RT head the RT numerically equal. The officials' file is
// only read, never written.
RtRwHeads rtRwHeads(const QString& hamlet, const QString& rt, const QString& rw);

// The name of the head of the family card `kk` (compared without outer blanks): the last row
// whose position in the family is numerically `headCode`. An empty number has no head.
std::optional<QString> headOfFamily(const QString& kk, const QString& headCode);

// The condition "PENDUDUK field, without outer blanks, equals ?1" read through the field's
// case-blind index (the rows that begin with the value or with a blank, then compared), and its
// parameters for a value (already without outer blanks).
QString trimmedEquals(int field);
std::vector<QVariant> trimmedEqualsParams(const QString& value);

}  // namespace blangkoktp
