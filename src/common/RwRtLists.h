#pragma once
// The RW and RT choices of an address: the values the register already holds for a hamlet (and
// an RW), built in memory from PENDUDUK. Shared by every form that enters an address (birth,
// stillbirth, arrival, resident).
//
// Each distinct value of the rows that pass the filter, in the order of its first appearance in
// the register; a row without a value (null or the empty text) adds nothing. Hamlets compare without regard to letter
// case; an RW compares exactly ("1" does not find "01").

#include <QString>
#include <QStringList>

namespace db { class Database; }

namespace rwrt {

// RW values of the residents of a hamlet (`ruDukuh`). `table`: an event register, which keeps
// the address at the same positions.
QStringList rwOf(db::Database& penduduk, const QString& dukuh,
                 const QString& table = QStringLiteral("PENDUDUK"));
// RT values of the residents of a hamlet and an RW (`ruRw`).
QStringList rtOf(db::Database& penduduk, const QString& dukuh, const QString& rw,
                 const QString& table = QStringLiteral("PENDUDUK"));

}  // namespace rwrt
