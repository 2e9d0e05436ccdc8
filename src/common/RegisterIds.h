#pragma once
// The register number and NIK a new person is given must still be free when the person is
// written: two programs (or two offices' computers on one shared folder) may have proposed the
// same next number. Every save that adds a person to the living register (resident, birth,
// arrival) calls ensureFree inside its write transaction, before it inserts the row. A
// correction keeps its own numbers and does not call it.

#include <QString>

namespace db { class Database; }

namespace registerids {

// Empty when neither number is held by a row of `table` (on the connection given, "alias.table"
// for an attached file); otherwise the reason in the office's words, naming the number and the
// person holding it. An empty number, a register number of value 0 (a person recorded without
// one) and an empty NIK are not looked for. Text compares exactly, as the form pads numbers.
QString whyTaken(db::Database& penduduk, const QString& noInduk, const QString& nik,
                 const QString& table = QStringLiteral("PENDUDUK"));

// The check of a save: throws db::Error with whyTaken's text when a number is taken. Called
// inside the caller's transaction, so that the rows another program saved are seen and no row
// can come between the check and the insert; the thrown error rolls the transaction back.
void ensureFree(db::Database& penduduk, const QString& noInduk, const QString& nik,
                const QString& table = QStringLiteral("PENDUDUK"));

}  // namespace registerids
