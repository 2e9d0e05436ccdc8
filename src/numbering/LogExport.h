#pragma once
// "Transfer Excel" of the four log views: the template "desalog1.dll" copied to "Log.xls",
// sheet "Log": A1 the title, A2 "DESA <village> KECAMATAN <district> KABUPATEN <regency>" in
// upper case (names of the main window), row 4 the headings, from row 5 one row per log row
// with columns A to C, every value a text cell. The workbook is written and shown; the logs are
// only read.
//
// A missing template or sheet, or a "Log.xls" that cannot be replaced (still open from an
// earlier export), gives a message and no workbook, so an earlier export is never shown as if
// it were this one.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <functional>
#include <vector>

#include "platform/db/Database.h"

namespace logexport {

struct LogSheet {
    QString table;                     // the log's table in desalog.dll
    QString title;                     // A1
    std::array<QString, 3> headings;   // A4, B4, C4
    long long firstRow = 0;            // rows before it (in stored order) are left out
    db::Criteria rows = {};            // the rows exported: all unless given (a view's own)
    // Columns A-C of one row.
    std::function<std::array<QString, 3>(const std::vector<QVariant>&)> columns;
};

// Column A of the letter log: the date "dd mmm yyyy", two blanks, the time.
QString dateAndTime(const QVariant& date, const QVariant& time);
QString dateOnly(const QVariant& date);   // "dd mmm yyyy"
QString timeOnly(const QVariant& time);   // "hh:mm:ss"

// The region line of A2, from the main window's names.
QString regionLine();

// Runs the export; the path of the written workbook, empty after a message.
QString run(const LogSheet& sheet);

}  // namespace logexport
