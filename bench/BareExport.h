#pragma once
// The bare side of "Transfer Excel" of a register (the resident search window, the event list
// views): the table read by one statement in stored order and the same 52 text cells of each
// row written by libxlsxwriter in its constant-memory mode, under the same heading rows and
// column titles (handed over, as they come from the main window's terms): the running number
// grouped by dots, the fields as stored, the age as the year difference to today, the birth
// date as "dd mmmm yyyy" in Indonesian, the position's name from the place its field holds.

#include "Peers.h"

#include <QString>
#include <QStringList>

struct sqlite3;
struct sqlite3_stmt;

namespace bench {

class BareRegisterExport {
public:
    // table: the register table of the file open on h; positions: the names of "Posisi Dalam
    // Keluarga" in stored order.
    // order: the rows' order (stored order when empty); digitDates: the birth date as
    // "dd-mm-yyyy" (the result grid's workbook) instead of "dd mmmm yyyy"; bordered: every cell
    // of a row, empty ones too, framed by thin lines (the result grid's workbook).
    BareRegisterExport(sqlite3* h, const QString& table, QStringList positions, const QString& order = {},
                       bool digitDates = false, bool bordered = false);
    ~BareRegisterExport();
    BareRegisterExport(const BareRegisterExport&) = delete;
    BareRegisterExport& operator=(const BareRegisterExport&) = delete;

    // Writes the workbook: `head` holds the rows above the data as our workbook has them (the
    // heading rows and the titles, read back once); tmpdir takes libxlsxwriter's scratch files.
    // The rows written.
    long long run(const Cells& head, const QString& sheet, const QString& path, const QString& tmpdir);

private:
    sqlite3_stmt* st_ = nullptr;
    QStringList positions_;
    bool digitDates_ = false;
    bool bordered_ = false;
};

// The names of "Posisi Dalam Keluarga" of the settings file, in stored order.
QStringList positionNames(const QString& settingPath);

}  // namespace bench
