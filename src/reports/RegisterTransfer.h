#pragma once
// The heart of the register export: the register's rows copied into the export file attached
// as "des", read back against their originals, then deleted from the register, all inside the
// caller's transaction.
//
//   db::Transaction tx(*penduduk);          // penduduk.mdb with Penduduk.des attached as "des"
//   registerexport::transfer(*penduduk, "Penduduk.des");
//   tx.commit();

#include <QString>

namespace db { class Database; }

namespace registerexport {

// Copies every row of PENDUDUK into des.PENDUDUK, field 0 made of card number and name, fields
// 1-57 as they are; reads the copies back row by row against their originals (every field, in
// order, each value as it was); deletes exactly the rows copied. Runs inside a transaction of d (db::Transaction takes
// the write lock at once). Returns the rows moved. Throws db::Error naming exportName when the copies differ: the caller's rollback
// then leaves both files as they were.
long long transfer(db::Database& d, const QString& exportName);

}  // namespace registerexport
