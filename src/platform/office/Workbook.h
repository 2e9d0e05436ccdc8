#pragma once
// Workbooks (.xlsx) in place of the spreadsheet program: a template is opened, its sheets
// filled and formatted in place, and the result written and shown. Everything the template
// sets (widths, number formats, fonts, print settings, pictures) stays unless changed here.
//
//   office::Workbook book;
//   book.open("2000080200.dll");                 // a template: an .xlsx under any name
//   office::Sheet* s = book.sheet("Penduduk");    // nullptr when the sheet is not there
//   s->setText(7, 1, "REKAPITULASI LAPORAN  ");   // data text is always a text cell
//   s->setBold("A7");  s->merge("A7:F7");  s->borderAround({10, 1, 20, 6});
//   book.show("Laporan.xlsx");                    // written, then opened on the desktop
//
// Whole-register sheets are written through a SheetStream: rows go straight to a file and
// are never held in memory.

#include "platform/office/Cells.h"
#include "platform/sys/WriteFault.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

namespace office {

enum class HAlign { General, Left, Center, Right, Fill, Justify, CenterAcross, Distributed };
enum class VAlign { Top, Center, Bottom, Justify, Distributed };

// "17 Agustus 2026" in the spreadsheet program whatever its language.
inline constexpr const char kLongDateFormat[] = "[$-421]dd mmmm yyyy";
// The grid form of the system's dates.
inline constexpr const char kShortDateFormat[] = "dd-mm-yyyy";

// A look for cells, as a difference from the workbook's normal style. Used for streamed rows
// and for formatting a range in one step.
struct CellStyle {
    bool bold = false;
    bool italic = false;
    double fontSize = 0;      // points; 0 keeps the normal size
    QString fontName;         // empty keeps the normal font
    HAlign hAlign = HAlign::General;
    VAlign vAlign = VAlign::Bottom;
    bool wrap = false;
    bool borders = false;     // a thin line on every side of every cell
    int edges = 0;            // thin lines on these sides only (Sheet::Edge values, or-ed)
    QString numberFormat;     // empty: General
};

// Print settings of a sheet.
struct PageSetup {
    enum Paper { Letter = 1, Legal = 5, A4 = 9, A3 = 8, Folio = 14 };
    Paper paper = A4;
    bool landscape = false;
    int fitToWidth = 0;        // pages across; 0 = no fitting
    int fitToHeight = 0;       // pages down; 0 = as many as needed
    double marginLeft = 0.7, marginRight = 0.7, marginTop = 0.75, marginBottom = 0.75;  // inches
    double marginHeader = 0.3, marginFooter = 0.3;
    bool centerHorizontally = false;
    QString footer;            // the spreadsheet program's header/footer codes ("&P")
    int repeatRowsFirst = 0;   // rows printed on every page; 0 = none
    int repeatRowsLast = 0;
};

class Workbook;
class SheetStream;

// One worksheet of a workbook; owned by the workbook and valid as long as it is.
// Rows and columns count from 1. Operations outside the sheet's limits do nothing.
class Sheet {
public:
    ~Sheet();
    QString name() const;
    bool rename(const QString& name);   // false when the name is not allowed or taken

    // Values. Text always becomes a text cell: "=1+1" or a 16-digit NIK stays as typed.
    // A written text stands whole on the saved sheet: a line break wraps the cell, a row is made
    // as tall as its wrapped texts' lines (or a large font) need, and a text wider than the
    // merged cells holding it is shrunk to fit them. Rows only grow; widths stay as they are.
    void setText(int row, int col, const QString& text);
    // A text as typed into the spreadsheet program: a leading apostrophe marks a text cell and
    // is not part of the value ("'00-04" holds and shows 00-04).
    void setTypedText(int row, int col, const QString& text);
    void setNumber(int row, int col, double value);
    // A date is a serial number with a date format (kShortDateFormat when none is given and
    // the cell has no date format yet).
    void setDate(int row, int col, const QDate& date, const QString& format = {});
    void setBool(int row, int col, bool value);
    // A database field's value: text as text, numbers as numbers, dates as dates, null empty.
    void setValue(int row, int col, const QVariant& value);
    void clear(int row, int col);   // the value only; the cell keeps its format
    // A formula ("=900+250") with the value it gives, which the cell shows as it stands until
    // the spreadsheet program calculates it again.
    void setFormula(int row, int col, const QString& formula, double value);
    QString formula(int row, int col) const;   // "=900+250"; empty when the cell has none
    void setText(const QString& cell, const QString& text);
    void setValue(const QString& cell, const QVariant& value);

    // Formats, each applied to every cell of the range.
    void setBold(const Range& range, bool on = true);
    void setItalic(const Range& range, bool on = true);
    void setUnderline(const Range& range, bool on = true);   // a single line
    void setFontSize(const Range& range, double points);
    void setFontName(const Range& range, const QString& name);
    void setHorizontalAlignment(const Range& range, HAlign align);
    void setVerticalAlignment(const Range& range, VAlign align);
    void setWrapText(const Range& range, bool on = true);
    void setNumberFormat(const Range& range, const QString& code);
    void setStyle(const Range& range, const CellStyle& style);
    void merge(const Range& range);      // an overlapping earlier merge is undone first
    void unmerge(const Range& range);
    void borderAround(const Range& range);   // thin continuous outline, automatic colour
    void allBorders(const Range& range);     // outline and every inner line
    void removeBorders(const Range& range);  // no line on any side of any cell
    enum Edge { Left = 1, Right = 2, Top = 4, Bottom = 8 };
    void setEdges(const Range& range, int edges);   // these sides of every cell of the range
    void setColumnWidth(int col, double characters);
    void setColumnWidth(int firstCol, int lastCol, double characters);
    void setRowHeight(int row, double points);
    void setPageSetup(const PageSetup& page);
    // A manual page break above the row.
    void setPageBreakAbove(int row);
    QList<int> pageBreaksAbove() const;

    // Pictures: pasted with their top-left corner on a cell, at their own size or scaled to
    // the given height (points) keeping their shape. Any readable picture file; returns the
    // picture's index among the sheet's pictures, -1 when the file is no picture.
    int pastePicture(int row, int col, const QString& imagePath, double heightPoints = 0);
    int pictureCount() const;
    bool deletePicture(int index);
    bool setPictureHeight(int index, double points);   // keeps the shape

    // Protects the sheet against changes; the password (may be empty) only guards against slips.
    void protect(const QString& password = {});

    // The sheet as it stands, for callers that read what the template holds.
    QVariant value(int row, int col) const;
    double columnWidth(int col) const;   // characters; 0 when the sheet sets none
    QList<Range> merges() const;

private:
    friend class Workbook;
    friend class SheetStream;
    friend class HeldRows;
    struct Impl;
    explicit Sheet(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d;
};

// Rows appended in order to a sheet, written straight to a file. The rows a sheet already
// holds (a template's header) come first; column widths and header rows must be set before
// the stream opens. Merges, page set-up, page breaks, pictures and protection may still be set afterwards.
class SheetStream {
public:
    ~SheetStream();
    // Appends the next row, values from column 1; a style per value (0: the normal style,
    // dates get a date format). A text with a line break is wrapped, as Sheet::setText does,
    // and the row is made as tall as its wrapped texts need (merged cells as they stand then).
    // Returns false after a write error.
    bool appendRow(const std::vector<QVariant>& values, const std::vector<int>& styles = {});
    bool appendTextRow(const QStringList& values, int style = 0);
    int nextRow() const;        // the row the next append fills
    void skipRows(int count);   // leaves rows empty
    Sheet* sheet() const;
    bool failed() const;

private:
    friend class Workbook;
    friend class HeldRows;
    struct Impl;
    explicit SheetStream(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d;
};

// Rows of a stream filled in any order before they are written: a report that fills a block
// of rows from two sides at once (the cash book, receipts and payments each on its own row
// count) sets the block's cells here and releases it when the block is closed. Values and
// looks are set as on a Sheet; a released row goes to the stream in order and can no longer
// change. Rows the stream has passed are left alone. Merges and page breaks are set on the
// sheet itself (SheetStream::sheet()).
class HeldRows {
public:
    explicit HeldRows(SheetStream* stream);   // nullptr: every operation does nothing
    ~HeldRows();
    HeldRows(const HeldRows&) = delete;
    HeldRows& operator=(const HeldRows&) = delete;

    void setText(int row, int col, const QString& text);
    void setTypedText(int row, int col, const QString& text);
    void setNumber(int row, int col, double value);
    void setDate(int row, int col, const QDate& date, const QString& format = {});
    void setValue(int row, int col, const QVariant& value);
    void setFormula(int row, int col, const QString& formula, double value);
    void clear(int row, int col);   // the value only; the cell keeps its format

    void setBold(const Range& range, bool on = true);
    void setUnderline(const Range& range, bool on = true);
    void setFontSize(const Range& range, double points);
    void setHorizontalAlignment(const Range& range, HAlign align);
    void setVerticalAlignment(const Range& range, VAlign align);
    void setWrapText(const Range& range, bool on = true);
    void setNumberFormat(const Range& range, const QString& code);
    void allBorders(const Range& range);

    // Writes the held rows up to `lastRow` (every one when 0) to the stream. False after a
    // write error.
    bool release(int lastRow = 0);

    struct Impl;
private:
    std::unique_ptr<Impl> d;
};

class Workbook {
public:
    Workbook();             // a new, empty workbook (the first added sheet is its only one)
    ~Workbook();
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    // Opens a template or an existing workbook (.xlsx, whatever its name); the file itself is
    // not changed until saved over. False when it cannot be read as a workbook.
    bool open(const QString& path);

    QStringList sheetNames() const;
    // The sheet of that name, compared without regard to case; nullptr when there is none.
    Sheet* sheet(const QString& name);
    Sheet* sheet(int index);   // 0-based
    // A new empty sheet after the others; an empty or taken name gets "Sheet<n>".
    Sheet* addSheet(const QString& name = {});
    // A stream into a sheet (added when there is none of that name); its rows start after
    // the rows the sheet holds, or at startRow when that is further down.
    SheetStream* streamSheet(const QString& name, int startRow = 1);

    // The style index of a look, shared with identical looks (for streamed rows).
    int style(const CellStyle& style);

    bool saveAs(const QString& path);
    bool save();              // over the file last saved or opened
    QString path() const;     // that file; empty for a new workbook never saved
    // Saves (to `path` when given) and opens the file in the desktop's spreadsheet program.
    bool show(const QString& path = {});

    QString errorString() const;
    // Whether the last workbook opened could not be read because the disk failed its reads (not
    // a damaged file).
    bool unreadable() const;
    // Why the last save could not write the file, when the system said (disk full, folder not
    // writable); no fault otherwise.
    sys::WriteFailure writeFailure() const;

    struct Impl;
private:
    std::unique_ptr<Impl> d;
};

}  // namespace office
