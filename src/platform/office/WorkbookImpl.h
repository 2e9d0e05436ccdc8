#pragma once
// Inner workings of Workbook, Sheet and SheetStream, shared by their source files only.

#include "platform/office/Package.h"
#include "platform/office/Styles.h"
#include "platform/office/Workbook.h"
#include "platform/office/Xml.h"

#include <QTemporaryFile>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace office {

namespace detail {

inline constexpr const char kWorksheetType[] =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml";
inline constexpr const char kDrawingType[] = "application/vnd.openxmlformats-officedocument.drawing+xml";

// The schema's order of a worksheet's children.
inline constexpr std::initializer_list<const char*> kWorksheetOrder = {
    "sheetPr", "dimension", "sheetViews", "sheetFormatPr", "cols", "sheetData", "sheetCalcPr",
    "sheetProtection", "protectedRanges", "scenarios", "autoFilter", "sortState",
    "dataConsolidate", "customSheetViews", "mergeCells", "phoneticPr", "conditionalFormatting",
    "dataValidations", "hyperlinks", "printOptions", "pageMargins", "pageSetup", "headerFooter",
    "rowBreaks", "colBreaks", "customProperties", "cellWatches", "ignoredErrors", "smartTags",
    "drawing", "legacyDrawing", "legacyDrawingHF", "drawingHF", "picture", "oleObjects",
    "controls", "webPublishItems", "tableParts", "extLst"};

// Relationships of one part (its _rels file), kept as a document.
struct Rels {
    QString partName;   // the rels part, e.g. "xl/worksheets/_rels/sheet1.xml.rels"
    QString base;       // folder of the part the rels belong to, e.g. "xl/worksheets"
    pugi::xml_document doc;
    bool changed = false;

    void load(const Package& pkg, const QString& ownerPart);
    QString targetOf(const QString& id) const;            // resolved part name
    QString idOfType(const QString& typeSuffix) const;     // first relationship of that type
    QString add(const QString& typeSuffix, const QString& targetPart);
    void remove(const QString& id);
    void save(Package& pkg);
};

QString relsPartOf(const QString& part);
QString resolvePart(const QString& base, const QString& target);
QString relativeTarget(const QString& fromBase, const QString& toPart);

// [Content_Types].xml.
struct ContentTypes {
    pugi::xml_document doc;
    bool changed = false;
    void load(const Package& pkg);
    void ensureDefault(const QString& ext, const QString& type);
    void setOverride(const QString& part, const QString& type);
    void removeOverride(const QString& part);
    QString overrideOf(const QString& part) const;
    void save(Package& pkg);
};

// The day a time of day without a date is kept on (30 December 1899), in the databases as in
// the 1900 system of workbooks, where it is day 0.
inline const QDate kZeroDay{1899, 12, 30};

// Formats of a time of day alone and of a date with a time.
inline constexpr const char kTimeFormat[] = "hh:mm:ss";
inline constexpr const char kDateTimeFormat[] = "dd-mm-yyyy hh:mm:ss";

// The format a date or time value shows with when the cell sets none: a date, a time alone (on
// the zero day, or a QTime), or a date with a time of day.
const char* formatOfDateValue(const QVariant& value);
// A date, a date with a time, or a time alone (on the zero day) as one date and time.
QDateTime dateTimeOfValue(const QVariant& value);

// Excel's day number of a date (the 1900 system, or the 1904 one).
double serialOf(const QDate& d, bool date1904);
double serialOf(const QDateTime& dt, bool date1904);
QVariant dateOfSerial(double serial, bool date1904);

}  // namespace detail

struct Sheet::Impl {
    Workbook::Impl* book = nullptr;
    Sheet* self = nullptr;
    pugi::xml_node sheetEl;   // <sheet> in workbook.xml
    QString part;             // the worksheet part
    bool loaded = false;
    bool modified = false;
    bool broken = false;      // the part could not be read: every operation does nothing
    pugi::xml_document doc;
    detail::Ns ns;
    pugi::xml_node ws, sheetData;
    std::map<int, pugi::xml_node> rows;
    std::string cellTag;      // the cell element's qualified name
    // The cell cellNode found last: cells are mostly reached left to right along a row, so
    // that the next one is looked for from there (cells are never removed once made).
    pugi::xml_node hintRow, hintCell;
    int hintCol = 0;
    // The style of each column as <cols> gives it (index 0 unused), read again after a change.
    std::vector<int> columnStyles;
    bool columnStylesRead = false;
    std::unique_ptr<detail::Rels> rels;
    SheetStream* stream = nullptr;
    // Rows that texts were written into, in the order written (repeats kept): their heights
    // are fitted to their texts when the sheet is saved.
    std::vector<int> textRows;

    // Drawing part (pictures).
    QString drawingPart;
    pugi::xml_document drawing;
    bool drawingLoaded = false, drawingChanged = false;
    std::unique_ptr<detail::Rels> drawingRels;

    bool ensureLoaded();
    bool writable();          // loaded and not streaming
    pugi::xml_node rowNode(int row, bool create);
    pugi::xml_node cellNode(int row, int col, bool create);
    int defaultStyle(int row, int col);
    int styleOf(pugi::xml_node cell) const;
    void clearValue(pugi::xml_node cell);
    void applyChange(const Range& r, const detail::Styles::Change& change);
    void setCellStyle(int row, int col, const detail::Styles::Change& change);
    void prepareForSave();
    // Every written text stands whole: a text wider than the merged cells that hold it is shrunk
    // to fit, and a row is made as tall as the lines of its wrapped texts (or a large font) need.
    // Rows are only ever made taller; hidden rows stay hidden.
    void fitRowsToText();
    // The width of a column as the file stores it (characters, padding included).
    double storedColumnWidth(int col);
    // The stored widths of the area's columns together, as read last (widths are fixed once
    // rows are fitted or streamed).
    double areaWidth(const Range& area);
    std::vector<double> widths;   // by column; -1 not read yet
    // The row height a row without its own takes, in points.
    double defaultRowHeight();
    // The merged areas of the sheet, read again after a merge or unmerge.
    const std::vector<Range>& mergedAreas();
    std::vector<Range> merged;
    std::unordered_map<int, std::vector<size_t>> mergesByRow;   // row -> areas over it
    bool mergesRead = false;
    // The merged area whose cells include (row, col); a range of that cell alone when none.
    Range mergeAt(int row, int col);
    // The height (points) the rows of `area` must have together for a text of this format in
    // its first cell to show whole; 0 when the `available` height already does.
    double heightNeeded(const QString& text, int xf, const Range& area, double available);
    QByteArray serialize();
    detail::Rels& sheetRels();
    bool loadDrawing(bool create);
    void saveDrawing(detail::Package& pkg);
    std::vector<pugi::xml_node> pictureAnchors();
};

struct SheetStream::Impl {
    Workbook::Impl* book = nullptr;
    Sheet* sheet = nullptr;
    std::unique_ptr<detail::DeflatedFile> file;   // the sheet's XML, packed as it comes
    std::string buffer;                           // XML not yet handed to the packer
    std::string cell;                             // one cell's text, escaped
    int next = 1;
    bool finished = false;
    bool failed = false;
    std::vector<std::string> columnNames;
    size_t rowAttributes = 0;   // where the open row's attributes end in the buffer
    double rowHeight = 0;       // the height the open row's wrapped texts need; 0: its own

    const std::string& column(int col);
    // Opens the next row (false when the stream takes no more) and closes it.
    bool beginRow(char (&rowBuf)[24], std::string_view& rowNo);
    void endRow();
    // Makes the open row as tall as a wrapped text in this column needs.
    void fitRow(int col, const QString& text, int style);
    // One cell of the row numbered rowNo: a text, a number, a formula with the value it gives
    // (none when not finite), a truth value, or no value (the style alone).
    void appendText(std::string_view rowNo, int col, const QString& text, int style);
    void appendNumber(std::string_view rowNo, int col, double value, int style);
    void appendFormula(std::string_view rowNo, int col, const QString& formula, double value, int style);
    void appendBool(std::string_view rowNo, int col, bool value, int style);
    void appendEmpty(std::string_view rowNo, int col, int style);
    void flush(bool force);
    bool finish();
};

struct Workbook::Impl {
    detail::Package pkg;
    QString path;
    QString error;
    bool unreadable = false;   // the last file opened: the disk could not read it
    sys::WriteFailure writeFailure;   // of the last write
    QString workbookPart;
    pugi::xml_document wb;
    detail::Ns ns;
    std::string relId;   // "r:id" under the prefix of the workbook part
    std::unique_ptr<detail::Rels> rels;
    detail::ContentTypes types;
    detail::Styles styles;
    QString stylesPart;
    bool date1904 = false;
    bool wbChanged = false;
    std::vector<std::unique_ptr<Sheet>> sheets;
    std::vector<std::unique_ptr<SheetStream>> streams;
    std::vector<QString> sharedStrings;
    bool stringsLoaded = false;
    std::map<QString, int> formatStyles;   // number format -> style of streamed cells
    std::map<int, int> wrappedStyles;      // style -> the same, wrapped (streamed line breaks)
    int mediaCounter = 0;

    bool load();
    void makeNew();
    Sheet* makeSheet(pugi::xml_node sheetEl, const QString& part);
    QString uniquePart(const QString& pattern);   // pattern with %1 for a number
    const std::vector<QString>& strings();
    int defaultDateStyle();
    int formatStyle(const QString& numberFormat);
    int wrappedStyle(int style);
    bool write(const QString& target);
};

}  // namespace office
