#pragma once
// The voter list's workbooks: the list of one polling station (or of all, "SEMUA") in one of
// four layouts, and the recap of voters per polling station and sex. Both start from their
// template in the program folder, copied first to a working copy of fixed name ("CTPS",
// "RTPS"), and are shown in the spreadsheet program; every value is a text cell, except the
// recap's running numbers.
//
// A missing or empty template, a template without its sheet, or a workbook that cannot be
// written gives a Result whose message says so; nothing is shown then.

#include <QString>

#include <functional>

#include "common/ExcelTemplate.h"

namespace db { class Database; }

namespace voters {

struct Result {
    common::Tampil tampil = common::Tampil::NotWritten;
    QString path;        // the workbook written (empty when none)
    QString message;     // why nothing was written; empty otherwise
    QString title;       // the title of that message
    long long rows = 0;  // voter rows (list) or station rows (recap) written
};

// --- The list of one polling station

struct StationList {
    QString typed;               // the station as typed; "SEMUA" in any case: every voter
    bool birthOneColumn = true;  // birth place and date in one column
    bool addressSplit = false;   // hamlet, RT and RW in three columns
    QString desa, kecamatan;     // village and district names
    QString istilahDukuh;        // the term in use for the hamlet level
};
// The template of a layout: "TPS20070221001.dll" and its "a", "b" and "c" variants.
QString stationTemplate(bool birthOneColumn, bool addressSplit);
// The voters of the station in list order (field 0, then order of addition) from row 16, then
// the notes block; progress gets 0..100.
Result writeStationList(db::Database& dpt, const StationList& list,
                        const std::function<void(int)>& progress = {});

// --- The recap per polling station

struct RecapTerms {
    QString istilahDesa, desa;             // A2
    QString istilahKecamatan, kecamatan;   // A3
};
inline constexpr const char kRecapTemplate[] = "TPS20070221002.dll";
Result writeRecap(db::Database& dpt, const RecapTerms& terms,
                  const std::function<void(int)>& progress = {});

}  // namespace voters
