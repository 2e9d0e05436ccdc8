#pragma once
// What the accessories find in a new office folder: the wuku names and the fortunes of
// settatik.mdb, the calendar's picture "tgl.pic" and the readme "baca rukama.txt".

#include <QString>

namespace db { class Database; }

namespace install {

// The thirty wuku of `Wukon` by the number the calendar computes (30 is Sinta).
const char* wukuName(int number);

// Rows of `Wukon`, `Ramalan` and "Ramalan Bintang".
void deliverCalendarRows(db::Database& settatik);

// "tgl.pic" and "baca rukama.txt" in the program folder.
void writeAccessoryFiles(const QString& programDir);

}  // namespace install
