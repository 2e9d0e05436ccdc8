#pragma once
// The bare side of the cash report (frm_lapkas): the journal read bare by line date, and the
// same sheet "LapKas" written by libxlsxwriter in its constant-memory mode, a month block at a
// time: the heading rows, the opening line, a row per receipt (A to D) and per payment (F to I)
// with the balance formula in K (the balance above plus the row's receipt minus its payment,
// made when the block closes), the month totals, signatures, page break, page heading and carry-over
// line, and the year's close with its "Output data" line.

#include <QDateTime>
#include <QString>

#include "books/CashSheet.h"

namespace bench {

// What the run takes from the main window: books::cashNamesOfMenu() (its settings' fields are
// read by the peer itself).
using CashTerms = books::CashNames;

// Writes the cash report of the books file `books` (settings file `setting`, both opened for
// the run, as the run opens them) to `path`, with the scratch files in `tmpdir`, at the time
// `now`. False when the workbook could not be written.
bool bareCashReport(const QString& books, const QString& setting, const CashTerms& terms, const QString& path,
                    const QString& tmpdir, const QDateTime& now);

// The cells of a workbook's first sheet (formatted empty ones included), its merged ranges and
// its formulas, as a text to compare two workbooks by.
QString sheetLayout(const QString& path);

}  // namespace bench
