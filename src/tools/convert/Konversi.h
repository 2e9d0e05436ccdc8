#pragma once
// The spreadsheet converter's work, apart from its forms: the fixed column layout of the
// workbook, reading its header row, and adding its rows to the resident register.
//
// The workbook (.xlsx or an old .xls) holds the headers in row 1 and one resident per row from
// row 2 on, up to the first row whose column A is empty. Columns 1-41 feed the register by
// position (columns()); L, O, Z, AB and everything after AO are never read.
//
// An import judges the whole sheet first, then writes every accepted row in one transaction,
// so the register is locked only for the writing. Each row gets a verdict:
//   refused  a register number or non-empty NIK already in the register (or given to an earlier
//            row of the sheet), a value too long for its field, an identity number written as a
//            number cell of more than 15 digits (its last digits are lost in the cell), a NIK
//            or family-card number that is not digits only, at most 16;
//   noted    stored, with a field left empty because its value could not be read (a date), or
//            a picture folder outside the office or a picture name that is not a file name.
// Number cells become whole digits ("1", never "1.0" or "3.2E+15"); the register number is
// padded with zeros to the register's width, as the resident form looks numbers up.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

namespace db { class Database; }

namespace convert {

// One column that feeds the register: its number (A = 1), the register field, and the label
// shown beside it on the mapping form. Column A feeds field 0 as well as field 1.
struct Column {
    int column;
    int field;
    const char* label;
};
// The 37 columns in the order of the mapping form's boxes (Combo1 .. Combo37).
const std::vector<Column>& columns();
inline constexpr int LastColumn = 41;   // "AO"

// "AB" for 28.
QString columnLetter(int column);

// A cell as text: empty for an empty cell, whole digits for a whole number, a date as
// dd/mm/yyyy.
QString cellText(const QVariant& cell);

// The workbook's sheet read whole: rows from row 1, each by column (index 0 is column A).
struct SheetData {
    QString error;   // why the workbook or the sheet could not be read; empty when read
    QString sheet;   // the sheet's name as the workbook spells it
    std::vector<std::vector<QVariant>> rows;
};
// The sheet named `sheet` (outer blanks removed, letter case ignored) of the workbook at `path`.
// When headerOnly, row 1 alone is read.
SheetData readSheet(const QString& path, const QString& sheet, bool headerOnly = false);

// The header texts of row 1 from column A rightwards, up to the first empty cell.
QStringList headerTexts(const SheetData& data);

// The columns read whose header text in row 1 is not the label the layout expects there
// (letter case and blanks aside), one line each: Kolom B: "Nama", seharusnya "NIK/No.KTP".
// An empty header cell says nothing and is passed over.
QStringList headerMismatches(const SheetData& data);

// Writes the header list into "Template Kelahiran" of penduduk.mdb under the run's time
// ("hhmmss") and the column number padded to 7 digits, making the table when an older file
// lacks it. db::Error when it cannot be written.
void writeHeaderList(db::Database& penduduk, const QStringList& headers, const QString& hhmmss);
// Empties the header list (the mapping form closing).
void clearHeaderList(db::Database& penduduk);

struct Verdict {
    int row = 0;        // the sheet's row
    QString induk;      // column A as read
    QString reason;
};

struct Outcome {
    QString failure;     // why nothing was added (workbook, sheet, register); empty otherwise
    bool mayBeAdded = false;   // the commit failed, but the rows may be in: failure says so
    int read = 0;        // data rows read
    int added = 0;       // rows stored
    std::vector<Verdict> refused;
    std::vector<Verdict> notes;   // stored, with what was left empty
};

// Judges the data rows of `data` (from row 2 to the first empty column A) and adds the accepted
// ones to PENDUDUK of `penduduk` in one transaction. `width`: the register number's width
// (Setingan field 16), nullopt to leave numbers as the sheet holds them. A failure to begin or
// to commit adds nothing and says so in `failure`, unless the rows may be in all the same
// (mayBeAdded: `failure` is then the data layer's words and where to look).
Outcome importRows(db::Database& penduduk, const SheetData& data, std::optional<long long> width);

// The report the user sees at the end: the count, then the refused rows and the notes (sheet
// row, column A, reason), at most `maxLines` of each.
QString report(const Outcome& outcome, int maxLines = 25);

}  // namespace convert
