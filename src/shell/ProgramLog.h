#pragma once
// The program log: table `program` of desalog.dll, one row per start and end of a run
// (0 date, 1 time, 2 what happened). Rows are only appended.

#include <QString>

namespace db {
class Recordset;
}

namespace programlog {

// The fields of `program` are LogProgram:: (common/LayoutsDesalog.h).
inline constexpr const char kDesalogFile[] = "desalog.dll";

// The program's version information.
inline constexpr const char kProductName[] = "Rukama tercinta";
inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 1;
inline constexpr int kVersionRevision = 4;
// " versi 1.1.4"
QString versionText();

// The row texts.
inline constexpr const char kPasswordSalah[] = "Membuka dengan pasword salah";
inline constexpr const char kControlClose[] = "Program Menutup dengan control close ";
inline constexpr const char kMenuSelesai[] = "Program sukses ditutup dengan menu";
inline constexpr const char kToolbarKeluar[] = "Program sukses ditutup dengan tolbar";
inline constexpr const char kShutdown[] = "Sukses menutup langsung mematikan CPU";
inline constexpr const char kClosePenduduk[] = "Program Menutup dengan control close dialog penduduk ";
inline constexpr const char kMenuPenduduk[] = "Program Menutup dengan menu dialog penduduk ";
// The user list ends the program after a desktop picture was chosen.
inline constexpr const char kUserListEnds[] = "Program Menutup dari Seting User";
// "Sukses membuka Rukama tercinta versi 1.1.4 dengan user USER ; OPERATOR" (both upper-cased)
QString suksesMembuka(const QString& userName, const QString& operatorName);
// "Membatalkan membuka Program Rukama tercinta versi 1.1.4"
QString membatalkan();

// Appends one row through the writer's own data source (add, date, time, text, update).
// Returns false when a step failed; the failed row is dropped, never left half-written.
bool append(db::Recordset& dtLog, const QString& text);
// The same through a data source of its own on desalog.dll of the program folder.
bool append(const QString& text);

}  // namespace programlog
