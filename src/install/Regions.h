#pragma once
// The region data delivered with every office: every province, regency, district and village
// of Indonesia with its official code, read from the CSV files of data/regions and loaded into
// the region tables when the installer makes their databases.

#include <QString>

namespace db { class Database; }

namespace install {

// The folder holding provinces.csv, regencies.csv, districts.csv and villages.csv:
// $RUKAMA_DATA/regions when RUKAMA_DATA is set; else "data/regions" beside the running
// program; else the source tree's data/regions. Empty when none of them holds the files.
QString regionsDir();

// Counts of the loaded data (the files are read once per process).
struct RegionCounts {
    int provinces = 0, regencies = 0, districts = 0, villages = 0;
};
RegionCounts regionCounts();   // throws Error when the files are missing or malformed

// Fills the region tables of the office's program folder, whose databases are made and hold no
// region rows yet: DesaDbsSet.dll becomes a copy of a region database made once from the data
// files and kept in a cache folder ($RUKAMA_CACHE, else the user's cache folder + "/rukama"),
// and the lists of settatik.mdb and setting.mdb are copied from it. Without a writable cache
// folder the rows are added one by one. Throws Error or db::Error.
void loadRegions(const QString& programDir);

// Adds the region rows of the database `file` (settatik.mdb, setting.mdb or DesaDbsSet.dll;
// nothing for any other file), inside the caller's transaction. Throws Error when the data
// files are missing or malformed.
void deliverRegions(const QString& file, db::Database& database);

}  // namespace install
