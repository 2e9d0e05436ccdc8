/*
 * Edits one worksheet as a live XML tree: cells, formats, merges, column widths, page setup and
 * protection are read from and written straight into the part's nodes. The part is parsed on first
 * use, when row and cell numbers are also put in strict order; the row index and the cell searches
 * depend on that order. Cell writers check range and writability, fetch the node through cellNode,
 * empty it with clearValue, then store the new value. Caches of column styles, widths and merged
 * areas are filled on demand and must be reset by whatever changes their source elements. Saving
 * needs prepareForSave first, which raises rows to fit their text and rewrites the used range, and
 * then serialize.
 */
#include "platform/office/WorkbookImpl.h"

#include "platform/office/CellFit.h"

#include <QDebug>
#include <QRegularExpression>

#include <cmath>
#include <cstring>
#include <map>

namespace office {

using namespace detail;

namespace {

// These lists give the sequence in which the file format expects sibling elements. They go to
// childInOrder, because a child put in the wrong place can make the spreadsheet program reject the
// file.
constexpr std::initializer_list<const char*> kCellOrder = {"f", "v", "is", "extLst"};
constexpr std::initializer_list<const char*> kSheetPrOrder = {"tabColor", "outlinePr", "pageSetUpPr"};
constexpr std::initializer_list<const char*> kHeaderFooterOrder = {"oddHeader", "oddFooter",
                                                                    "evenHeader", "evenFooter",
                                                                    "firstHeader", "firstFooter"};
constexpr std::initializer_list<const char*> kWorkbookOrder = {
    "fileVersion", "fileSharing", "workbookPr", "workbookProtection", "bookViews", "sheets",
    "functionGroups", "externalReferences", "definedNames", "calcPr", "oleSize",
    "customWorkbookViews", "pivotCaches", "smartTagPr", "smartTagTypes", "webPublishing",
    "fileRecoveryPr", "webPublishObjects", "extLst"};

// Column of a cell reference ("AB12" -> 28); 0 when it has none.
int columnOfRef(const char* ref) {
    // Letters are digits 1 to 26 rather than 0 to 25, so Z is 26 and AA is 27. For "AB12" the loop
    // computes 1, then 1 * 26 + 2 = 28, and stops at the digit.
    int n = 0;
    for (const char* p = ref; *p; ++p) {
        char c = *p;
        if (c >= 'a' && c <= 'z') c = char(c - 32);
        if (c < 'A' || c > 'Z') break;
        n = n * 26 + (c - 'A' + 1);
    }
    return n;
}

// Tells whether a text has white space that a reader may drop or collapse unless the element
// carries xml:space="preserve": at either end, doubled, or as a line break or tab.
bool needsPreserve(const QString& t) {
    return !t.isEmpty() && (t.front().isSpace() || t.back().isSpace() || t.contains(QStringLiteral("  ")) ||
                            t.contains('\n') || t.contains('\t'));
}

// The width the file stores for a column that shows `chars` digits of the normal font.
double storedWidth(double chars) {
    // The result is cut down, not rounded, to a multiple of 1/256. For 10 characters, 75 / 7 is
    // about 10.714 and 10.7109375 is stored; columnWidth turns that back into 10.
    return std::trunc((chars * 7.0 + 5.0) / 7.0 * 256.0) / 256.0;
}

// The legacy 16-bit sheet password hash the spreadsheet program expects.
QString passwordHash(const QString& password) {
    // Works from the last character to the first, then mixes in the length and a constant. For "a"
    // the loop leaves 0x61, the final turn gives 0xC2, the length makes it 0xC3, and the result is
    // "CE88".
    QByteArray p = password.toLatin1();
    unsigned int h = 0;
    for (qsizetype i = p.size() - 1; i >= 0; --i) {
        // Rotates the value left by one within 15 bits: bit 14 comes round to bit 0, and the mask
        // drops what the shift pushed out above.
        h = ((h >> 14) & 0x01) | ((h << 1) & 0x7fff);
        h ^= (unsigned char)p[i];
    }
    h = ((h >> 14) & 0x01) | ((h << 1) & 0x7fff);
    h ^= unsigned(p.size());
    h ^= 0xCE4B;
    return QStringLiteral("%1").arg(h, 4, 16, QChar('0')).toUpper();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Sheet::Impl

bool Sheet::Impl::ensureLoaded() {
    // The flag is set before parsing, so a part that cannot be read is tried once; later calls
    // return false from the broken flag without parsing or warning again.
    if (loaded) return !broken;
    loaded = true;
    if (!parseXml(doc, book->pkg.get(part))) {
        broken = true;
        qWarning() << "office: sheet part cannot be read:" << part;
        return false;
    }
    ws = doc.document_element();
    ns = nsOf(ws, kSpreadsheetNs);
    sheetData = childInOrder(ws, ns, "sheetData", kWorksheetOrder);
    std::string rowName = ns.q("row"), cellName_ = ns.q("c");
    int prevRow = 0;
    for (pugi::xml_node r = sheetData.first_child(); r; r = r.next_sibling()) {
        if (r.name() != rowName) continue;
        pugi::xml_attribute ra = r.attribute("r");
        int rn = ra.as_int();
        // A row whose number is missing, repeated or too low takes the next free one. Rows marked
        // 5, nothing and 5 become 5, 6 and 7, so the keys of the index strictly rise and the hint
        // at the end of the map is right.
        if (rn <= prevRow) rn = prevRow + 1;
        // The number is written back only where it is missing, out of order or not plain.
        const std::string plain = std::to_string(rn);
        // The text is compared as well as the number, so a value such as "05" is rewritten as "5"
        // while a tidy sheet is left untouched.
        if (!ra || plain != ra.value()) setAttr(r, "r", (long long)rn);
        prevRow = rn;
        rows.emplace_hint(rows.end(), rn, r);   // rows come in ascending order
        int prevCol = 0;
        for (pugi::xml_node c = r.first_child(); c; c = c.next_sibling()) {
            if (c.name() != cellName_) continue;
            int cn = columnOfRef(c.attribute("r").value());
            // Cells get the same repair as rows: a column that is missing or not to the right of
            // the previous one becomes the next column. cellNode can then stop its walk at the
            // first larger column.
            if (cn <= prevCol) {
                cn = prevCol + 1;
                setAttr(c, "r", cellName(rn, cn));
            }
            prevCol = cn;
        }
    }
    return true;
}

// The gate for changes to cells, rows and columns. Methods that touch only elements outside the
// row data, such as merge, setPageSetup and protect, call ensureLoaded instead and so still work
// on a streamed sheet.
bool Sheet::Impl::writable() {
    if (!ensureLoaded()) return false;
    if (stream) {
        qWarning() << "office: sheet" << self->name() << "is being streamed; cells cannot change";
        return false;
    }
    return true;
}

// Returns the row's node, or a null node when it is absent and create is false. The index and the
// document must change together, since later insertions find their place through the index.
pugi::xml_node Sheet::Impl::rowNode(int row, bool create) {
    auto it = rows.find(row);
    if (it != rows.end()) return it->second;
    if (!create) return {};
    // The first row after the wanted one marks the insertion point, so the rows stay ascending in
    // the document whatever order they are written in.
    auto next = rows.upper_bound(row);
    pugi::xml_node r = next == rows.end()
                           ? sheetData.append_child(ns.q("row").c_str())
                           : sheetData.insert_child_before(ns.q("row").c_str(), next->second);
    setAttr(r, "r", (long long)row);
    rows[row] = r;
    return r;
}

// Finds or makes the cell at a position. It tries the row's last cell, then walks from the last
// cell found in the same row or from the row's start. The caller checks the range and that the
// sheet is loaded; without create, a missing cell gives a null node.
pugi::xml_node Sheet::Impl::cellNode(int row, int col, bool create) {
    pugi::xml_node r = rowNode(row, create);
    if (!r) return {};
    if (cellTag.empty()) cellTag = ns.q("c");
    const std::string& cname = cellTag;
    pugi::xml_node before;
    // Cells mostly come left to right: a row whose last cell lies before the column takes the
    // new one at its end without a walk.
    pugi::xml_node last = r.last_child();
    // The value is -1 when the row is empty or its last child is not a cell. Both shortcuts based
    // on the last cell are then off and the ordinary walk decides.
    const int lastCol = last && cname == last.name() ? columnOfRef(last.attribute("r").value()) : -1;
    // Each successful lookup goes through here, so that the next one in the same row can resume
    // after this cell instead of at the row's start.
    auto found = [&](pugi::xml_node c) {
        hintRow = r;
        hintCell = c;
        hintCol = col;
        return c;
    };
    if (lastCol == col) return found(last);
    // The walk starts past the last cell found in this row when it lies left of the column.
    pugi::xml_node start = r.first_child();
    // A null start skips the loop and leaves "before" null, which leads to an append. With cells
    // in A, B and D, a request for C walks instead, stops at D and inserts in front of it.
    if (lastCol >= 0 && lastCol < col) start = pugi::xml_node();
    else if (hintRow == r && hintCell && hintCol < col) start = hintCell.next_sibling();
    for (pugi::xml_node c = start; c; c = c.next_sibling()) {
        if (c.name() != cname) continue;
        int cn = columnOfRef(c.attribute("r").value());
        if (cn == col) return found(c);
        if (cn > col) {
            before = c;
            break;
        }
    }
    if (!create) return {};
    // A new cell must carry its format itself: once a cell exists, the format of its row or column
    // no longer applies to it.
    int style = defaultStyle(row, col);
    pugi::xml_node c = before ? r.insert_child_before(cname.c_str(), before) : r.append_child(cname.c_str());
    // The reference ("B3") made in place: a cell is made for nearly every value written.
    char ref[16];
    // The buffer is filled from its end backwards, digits first and then letters. Row 12, column
    // 28 writes 2, 1, B, A and reads "AB12"; the n - 1 is needed because the letters count from 1,
    // not 0.
    char* p = ref + sizeof ref;
    *--p = 0;
    for (int n = row; n > 0; n /= 10) *--p = char('0' + n % 10);
    for (int n = col; n > 0; n = (n - 1) / 26) *--p = char('A' + (n - 1) % 26);
    c.append_attribute("r") = p;
    if (style) c.append_attribute("s") = style;
    // The attribute is an optional hint about which columns the row occupies. A new cell can make
    // it untrue, so it is dropped rather than updated.
    r.remove_attribute("spans");
    return found(c);
}

// Gives the format an absent cell would show: the row's own when customFormat is set, otherwise
// the column's, otherwise 0. The column part is cached because this runs for each cell created.
int Sheet::Impl::defaultStyle(int row, int col) {
    pugi::xml_node r = rowNode(row, false);
    if (r && r.attribute("customFormat").as_bool()) return r.attribute("s").as_int();
    if (!columnStylesRead) {
        // Each column takes the style of the first <col> that covers it.
        columnStylesRead = true;
        columnStyles.clear();
        std::vector<bool> covered;
        const std::string colName_ = ns.q("col");
        for (pugi::xml_node c : child(ws, ns, "cols").children(colName_.c_str())) {
            // Clipping to 1 and kMaxCols bounds the size of the table below, whatever numbers the
            // file holds.
            const int mn = std::max(1, c.attribute("min").as_int()), mx = std::min(kMaxCols, c.attribute("max").as_int());
            if (mx < mn) continue;
            // The vector is indexed by the column number itself and slot 0 is unused, hence the
            // size of mx + 1.
            if (int(columnStyles.size()) <= mx) {
                columnStyles.resize(size_t(mx) + 1, 0);
                covered.resize(size_t(mx) + 1, false);
            }
            const int style = c.attribute("style").as_int();
            for (int k = mn; k <= mx; ++k)
                if (!covered[size_t(k)]) {
                    // Coverage needs its own flags, since 0 is a valid style: an earlier <col>
                    // with style 0 must still win over a later one that covers the same column.
                    covered[size_t(k)] = true;
                    columnStyles[size_t(k)] = style;
                }
        }
    }
    return col > 0 && col < int(columnStyles.size()) ? columnStyles[size_t(col)] : 0;
}

int Sheet::Impl::styleOf(pugi::xml_node cell) const { return cell.attribute("s").as_int(); }

// Empties a cell but keeps its node and its style. The type and the two metadata attributes must
// go as well, or the next value would be read under the old type; writers therefore call this
// before they set "t".
void Sheet::Impl::clearValue(pugi::xml_node cell) {
    if (cell.first_child()) {
        for (const char* n : {"f", "v", "is"})
            while (pugi::xml_node c = cell.child(ns.q(n).c_str())) cell.remove_child(c);
    }
    cell.remove_attribute("t");
    cell.remove_attribute("cm");
    cell.remove_attribute("vm");
}

// Checks neither range nor writability, so callers must have done so. Format 0 is the default and
// is expressed by leaving the attribute out.
void Sheet::Impl::setCellStyle(int row, int col, const Styles::Change& change) {
    pugi::xml_node c = cellNode(row, col, true);
    int s = book->styles.derive(styleOf(c), change);
    if (s) setAttr(c, "s", (long long)s);
    else c.remove_attribute("s");
    modified = true;
}

// Formats each cell of the range and creates those that are missing, so that empty cells show the
// format too. The work and the size of the part therefore grow with the area, even where there are
// no values.
void Sheet::Impl::applyChange(const Range& r, const Styles::Change& change) {
    if (!r.valid() || !writable()) return;
    std::map<int, int> derived;   // a cell format and what it becomes
    for (int row = r.row1; row <= r.row2; ++row) {
        for (int col = r.col1; col <= r.col2; ++col) {
            pugi::xml_node c = cellNode(row, col, true);
            int old = styleOf(c);
            auto it = derived.find(old);
            // Cells that share a format share the result: a thousand cells in two formats call
            // derive twice.
            int s = it != derived.end() ? it->second : (derived[old] = book->styles.derive(old, change));
            if (s) {
                pugi::xml_attribute a = c.attribute("s");
                (a ? a : c.append_attribute("s")) = s;
            } else {
                c.remove_attribute("s");
            }
        }
    }
    modified = true;
}

// Looks for a width in the first <col> that covers the column, then in the sheet's default, and
// last computes one from the base width. Without any of these the base is 8, and storedWidth(8.43)
// gives 9.140625.
double Sheet::Impl::storedColumnWidth(int col) {
    const std::string colName_ = ns.q("col");
    for (pugi::xml_node c : child(ws, ns, "cols").children(colName_.c_str())) {
        if (col < c.attribute("min").as_int() || col > c.attribute("max").as_int()) continue;
        if (c.attribute("hidden").as_bool()) return 0;
        if (pugi::xml_attribute w = c.attribute("width")) return w.as_double();
        // A covering <col> that is not hidden and names no width ends the search, and the sheet's
        // defaults below apply.
        break;
    }
    const pugi::xml_node f = child(ws, ns, "sheetFormatPr");
    if (pugi::xml_attribute w = f.attribute("defaultColWidth")) return w.as_double();
    const double base = f.attribute("baseColWidth").as_double(8);
    return storedWidth(base > 0 ? base + 0.43 : 8.43);
}

// Adds up the stored widths of the area's columns. In the cache -1 means not looked up yet, since
// 0 is a real answer for a hidden column; setColumnWidth empties the cache.
double Sheet::Impl::areaWidth(const Range& area) {
    double stored = 0;
    for (int c = area.col1; c <= area.col2; ++c) {
        if (c >= int(widths.size())) widths.resize(size_t(c) + 1, -1);
        if (widths[size_t(c)] < 0) widths[size_t(c)] = storedColumnWidth(c);
        stored += widths[size_t(c)];
    }
    return stored;
}

// In points; a missing, zero or negative default falls back to 15.
double Sheet::Impl::defaultRowHeight() {
    const double h = child(ws, ns, "sheetFormatPr").attribute("defaultRowHeight").as_double();
    return h > 0 ? h : 15;
}

// Reads the merged areas once and indexes them by row for mergeAt. The returned list is the cache
// itself, refilled by the next call after merge or unmerge resets the flag, so callers should not
// hold on to it across such a change.
const std::vector<Range>& Sheet::Impl::mergedAreas() {
    if (!mergesRead) {
        merged.clear();
        mergesByRow.clear();
        for (pugi::xml_node m : child(ws, ns, "mergeCells").children()) {
            const Range r(attr(m, "ref"));
            if (!r.valid()) continue;
            // The index is noted before the area is appended, so merged.size() is exactly the
            // position it is about to take.
            for (int row = r.row1; row <= r.row2; ++row) mergesByRow[row].push_back(merged.size());
            merged.push_back(r);
        }
        mergesRead = true;
    }
    return merged;
}

// A cell outside any merged area comes back as a range of one cell, so callers can handle both
// cases alike.
Range Sheet::Impl::mergeAt(int row, int col) {
    const std::vector<Range>& all = mergedAreas();
    if (auto it = mergesByRow.find(row); it != mergesByRow.end())
        for (size_t i : it->second)
            if (all[i].contains(row, col)) return all[i];
    return Range(row, col);
}

// Returns 0 when the available height is enough, and otherwise the height the whole area needs,
// not just the missing part. Text that shrinks to fit counts as one line even if wrapping is also
// on. The small tolerance keeps rounding error from asking for a taller row.
double Sheet::Impl::heightNeeded(const QString& text, int xf, const Range& area, double available) {
    if (text.isEmpty()) return 0;
    const Styles& st = book->styles;
    const Styles::FontFace f = st.faceOf(xf);
    const Face face{f.family, f.size, f.bold, f.italic};
    int lines = 1;
    if (st.wraps(xf) && !st.shrinks(xf)) lines = wrappedLines(text, face, textAreaOf(areaWidth(area)));
    if (available + 1e-6 >= leastHeightFor(lines, face.size)) return 0;
    return rowHeightFor(lines, face.size);
}

// Raises rows that received text through setText. It runs at save time rather than on each write
// because the line count depends on column widths, merges and formats that may be set after the
// text. Rows are only made taller here.
void Sheet::Impl::fitRowsToText() {
    if (textRows.empty()) return;
    std::vector<int> rowsToFit;
    // The swap takes the list and leaves textRows empty, so a later save looks just at rows
    // written since.
    rowsToFit.swap(textRows);
    std::sort(rowsToFit.begin(), rowsToFit.end());
    // setText leaves out only immediate repeats, so a sheet filled column by column lists its rows
    // many times.
    rowsToFit.erase(std::unique(rowsToFit.begin(), rowsToFit.end()), rowsToFit.end());
    const std::string cname = ns.q("c"), tname = ns.q("t"), rname = ns.q("r"), isName = ns.q("is");
    // Gives the text of an inline or shared string, joining the runs of a rich inline one; for
    // other types the result is empty.
    const auto textOf = [&](pugi::xml_node c) {
        const QString t = attr(c, "t");
        QString s;
        if (t == QLatin1String("inlineStr")) {
            for (pugi::xml_node n : c.child(isName.c_str()).children()) {
                if (n.name() == tname) s += QString::fromUtf8(n.text().get());
                else if (n.name() == rname) s += QString::fromUtf8(n.child(tname.c_str()).text().get());
            }
        } else if (t == QLatin1String("s")) {
            const auto& strings = book->strings();
            // The default of -1 makes a missing index fail the range test instead of picking the
            // first shared string.
            const int i = child(c, ns, "v").text().as_int(-1);
            if (i >= 0 && i < int(strings.size())) s = strings[size_t(i)];
        }
        return s;
    };
    std::map<int, double> heights;   // the rows to make taller, and how tall
    // A height already planned in this pass comes before the stored one, so several cells or areas
    // that meet in a row build on each other instead of overwriting.
    const auto heightOf = [&](int row) {
        if (auto it = heights.find(row); it != heights.end()) return it->second;
        pugi::xml_node n = rowNode(row, false);
        return n && n.attribute("ht") ? n.attribute("ht").as_double() : defaultRowHeight();
    };
    const Styles& st = book->styles;
    for (int row : rowsToFit) {
        pugi::xml_node r = rowNode(row, false);
        // A row noted by setText may be hidden by now; its height is left alone.
        if (!r || r.attribute("hidden").as_bool()) continue;
        for (pugi::xml_node c = r.first_child(); c; c = c.next_sibling()) {
            if (c.name() != cname) continue;
            const QString type = attr(c, "t");
            if (type != QLatin1String("inlineStr") && type != QLatin1String("s")) continue;
            const int col = columnOfRef(c.attribute("r").value());
            const Range area = mergeAt(row, col);
            if (area.row1 != row || area.col1 != col) continue;   // the area's first cell shows it
            int xf = styleOf(c);
            const bool wraps = st.wraps(xf) && !st.shrinks(xf);
            // A line of a cell alone fits unless its font is taller than the row.
            if (!wraps && area.single() && leastHeightFor(1, st.faceOf(xf).size) <= heightOf(row) + 1e-6) continue;
            // The text is fetched only now, when the cheaper test on font size could not settle
            // the cell.
            const QString text = textOf(c);
            if (text.isEmpty()) continue;
            if (!area.single() && !wraps && !st.shrinks(xf)) {
                // Merged cells never let a text run on past them: one wider is made smaller.
                const Styles::FontFace f = st.faceOf(xf);
                // The limit is 95 percent of the usable width, so a text that only just fits is
                // shrunk too.
                if (textWidth(text, Face{f.family, f.size, f.bold, f.italic}) > 0.95 * textAreaOf(areaWidth(area))) {
                    Styles::Change shrink;
                    shrink.shrink = true;
                    setCellStyle(row, col, shrink);
                    // setCellStyle gave the cell another format, and heightNeeded has to see the
                    // shrink setting in it.
                    xf = styleOf(c);
                }
            }
            double available = 0;
            // The area's rows are counted together. Two rows of 15 points offer 30; if the text
            // needs 45, the last row goes from 15 to 15 + 45 - 30 = 30, with kTallestRow as the
            // cap on any raise.
            for (int k = area.row1; k <= area.row2; ++k) available += heightOf(k);
            const double need = heightNeeded(text, xf, area, available);
            // What the area lacks goes to its last row.
            if (need > available)
                heights[area.row2] = std::max(heightOf(area.row2),
                                              std::min(heightOf(area.row2) + need - available, kTallestRow));
        }
    }
    for (const auto& [row, h] : heights) {
        // The row is created if necessary, since the last row of a merged area need not exist in
        // the part.
        pugi::xml_node r = rowNode(row, true);
        // Heights are rounded up to a quarter point, so 30.1 becomes 30.25. The tiny subtraction
        // keeps an exact quarter with a little rounding noise from moving up a further step.
        setAttrD(r, "ht", std::ceil(h * 4.0 - 1e-9) / 4.0);
    }
    if (!heights.empty()) modified = true;
}

// Brings row heights and the "dimension" element up to date before the part is written. Rows
// without cells do not count: cells B2 to D2 and A5 give A2:D5, and a sheet with no cells gives
// A1.
void Sheet::Impl::prepareForSave() {
    fitRowsToText();
    int minRow = 0, maxRow = 0, minCol = 0, maxCol = 0;
    std::string cname = ns.q("c");
    // The cells of a row stand in column order: its first and last cell give its extent.
    for (auto& [rn, r] : rows) {
        pugi::xml_node first = r.first_child();
        while (first && first.name() != cname) first = first.next_sibling();
        if (!first) continue;
        // The backward search needs no test for null, because a first cell was found above and the
        // loop must stop there at the latest.
        pugi::xml_node last = r.last_child();
        while (last.name() != cname) last = last.previous_sibling();
        const int c1 = columnOfRef(first.attribute("r").value()), c2 = columnOfRef(last.attribute("r").value());
        // The index is ascending, so the first row with cells is the minimum and each later one
        // simply replaces the maximum.
        if (!minRow) minRow = rn;
        maxRow = rn;
        if (!minCol || c1 < minCol) minCol = c1;
        if (c2 > maxCol) maxCol = c2;
    }
    QString ref = minRow ? Range(minRow, minCol, maxRow, maxCol).address() : QStringLiteral("A1");
    setAttr(childInOrder(ws, ns, "dimension", kWorksheetOrder), "ref", ref);
}

QByteArray Sheet::Impl::serialize() { return writeXml(doc); }

// The relations are loaded on first request and kept, so all callers share and change the same
// object.
Rels& Sheet::Impl::sheetRels() {
    if (!rels) {
        rels = std::make_unique<Rels>();
        rels->load(book->pkg, part);
    }
    return *rels;
}

// ---------------------------------------------------------------------------------------------
// Sheet

Sheet::Sheet(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}
Sheet::~Sheet() = default;

// The name lives in the workbook part, not in the sheet's own, so it can be read without loading
// the sheet.
QString Sheet::name() const { return attr(d->sheetEl, "name"); }

// Returns false before changing anything if the name is empty, longer than 31 characters, begins
// or ends with an apostrophe, holds a forbidden character, or matches another sheet without regard
// to case. A change of case in the sheet's own name is allowed.
bool Sheet::rename(const QString& name) {
    if (name.isEmpty() || name.size() > 31 || name.startsWith('\'') || name.endsWith('\'')) return false;
    for (QChar c : name)
        if (QStringLiteral(":\\/?*[]").contains(c)) return false;
    Workbook::Impl& b = *d->book;
    pugi::xml_node sheetsEl = d->sheetEl.parent();
    for (pugi::xml_node s : sheetsEl.children())
        if (s != d->sheetEl && attr(s, "name").compare(name, Qt::CaseInsensitive) == 0) return false;
    QString old = this->name();
    setAttr(d->sheetEl, "name", name);
    // Print titles and areas name their sheet.
    pugi::xml_node names = child(b.wb.document_element(), b.ns, "definedNames");
    // Sheet names in references are wrapped in apostrophes, with inner ones doubled: Q1's becomes
    // 'Q1''s'.
    auto quoted = [](const QString& n) { return '\'' + QString(n).replace('\'', QStringLiteral("''")) + '\''; };
    for (pugi::xml_node dn : names.children()) {
        QString t = QString::fromUtf8(dn.text().get());
        QString u = t;
        u.replace(quoted(old) + '!', quoted(name) + '!');
        // Handles references written without apostrophes. The name must stand at the start or
        // after a comma or bracket, so renaming Data leaves MyData! alone. The new name cannot
        // contain a backslash, as checked above, so \1 is the only back-reference in the
        // replacement.
        u.replace(QRegularExpression(QStringLiteral("(^|[,(])") + QRegularExpression::escape(old) + '!'),
                  QStringLiteral("\\1") + quoted(name) + '!');
        if (u != t) dn.text().set(u.toUtf8().constData());
    }
    // The sheet's name and the defined names belong to the workbook part, so that part is marked
    // as changed and not the sheet.
    b.wbChanged = true;
    return true;
}

// Stores the text inside the cell itself, so the shared string table is not involved. Empty text
// clears the cell but keeps its format.
void Sheet::setText(int row, int col, const QString& text) {
    if (!Range(row, col).valid() || !d->writable()) return;
    if (text.isEmpty()) {
        clear(row, col);
        return;
    }
    QString t = text;
    // Line ends are reduced to a single line feed, which is also what the wrap test below looks
    // for.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    pugi::xml_node c = d->cellNode(row, col, true);
    d->clearValue(c);
    // The type has to be set after clearValue, which removes it.
    setAttr(c, "t", "inlineStr");
    pugi::xml_node is = childInOrder(c, d->ns, "is", kCellOrder);
    pugi::xml_node tn = is.append_child(d->ns.q("t").c_str());
    if (needsPreserve(t)) tn.append_attribute("xml:space") = "preserve";
    tn.text().set(xmlText(t, true).toUtf8().constData());
    d->modified = true;
    // Notes the row for fitRowsToText. Comparing with just the last entry keeps this cheap when a
    // row is filled cell by cell.
    if (d->textRows.empty() || d->textRows.back() != row) d->textRows.push_back(row);
    // A line break shows only in a wrapped cell, as the program does when a value has one.
    if (t.contains('\n')) {
        Styles::Change w;
        w.wrap = true;
        d->setCellStyle(row, col, w);
    }
}

// A leading apostrophe marks typed input as text and is not part of it: '007 is stored as 007. One
// is removed at most, and the rest is stored as text even if it looks like a number.
void Sheet::setTypedText(int row, int col, const QString& text) {
    setText(row, col, text.startsWith(u'\'') ? text.mid(1) : text);
}

// A number is a cell with no type attribute, so clearValue alone sets the type. NaN and infinity
// have no form in the file and clear the cell instead.
void Sheet::setNumber(int row, int col, double value) {
    if (!Range(row, col).valid() || !d->writable()) return;
    if (!std::isfinite(value)) {
        clear(row, col);
        return;
    }
    pugi::xml_node c = d->cellNode(row, col, true);
    d->clearValue(c);
    childInOrder(c, d->ns, "v", kCellOrder).text().set(numberText(value).c_str());
    d->modified = true;
}

// The file keeps formulas without the equals sign, so "=A1+B1" is stored as "A1+B1" and formula()
// puts the sign back. The value is the cached result; passing NaN or infinity leaves it out.
void Sheet::setFormula(int row, int col, const QString& formula, double value) {
    if (!Range(row, col).valid() || !d->writable()) return;
    pugi::xml_node c = d->cellNode(row, col, true);
    d->clearValue(c);
    const QString f = formula.startsWith(u'=') ? formula.mid(1) : formula;
    childInOrder(c, d->ns, "f", kCellOrder).text().set(f.toUtf8().constData());
    if (std::isfinite(value)) childInOrder(c, d->ns, "v", kCellOrder).text().set(numberText(value).c_str());
    d->modified = true;
}

// Looks the cell up without creating it, so asking leaves the sheet unchanged. An empty string
// means there is no formula.
QString Sheet::formula(int row, int col) const {
    if (!d->ensureLoaded()) return {};
    pugi::xml_node c = d->cellNode(row, col, false);
    if (!c) return {};
    pugi::xml_node f = child(c, d->ns, "f");
    if (!f) return {};
    return u'=' + QString::fromUtf8(f.text().get());
}

// Adds the break once; a second call for the same row finds it present.
void Sheet::setPageBreakAbove(int row) {
    // The breaks follow the rows in the part: a streamed sheet takes them too.
    if (row < 2 || !Range(row, 1).valid() || !d->ensureLoaded()) return;
    pugi::xml_node breaks = childInOrder(d->ws, d->ns, "rowBreaks", kWorksheetOrder);
    // The file names the row above the break, so a break above row 5 has id 4. Row 1 has nothing
    // above it and is refused.
    const QString id = QString::number(row - 1);
    int count = 0;
    bool present = false;
    for (pugi::xml_node b : breaks.children()) {
        ++count;
        if (attr(b, "id") == id) present = true;
    }
    if (!present) {
        pugi::xml_node b = breaks.append_child(d->ns.q("brk").c_str());
        setAttr(b, "id", id);
        setAttr(b, "max", QStringLiteral("16383"));
        setAttr(b, "man", QStringLiteral("1"));
        ++count;
    }
    setAttr(breaks, "count", (long long)count);
    setAttr(breaks, "manualBreakCount", (long long)count);
    d->modified = true;
}

// The inverse of setPageBreakAbove: id 4 is reported as row 5. The rows come in the order of the
// document, not sorted.
QList<int> Sheet::pageBreaksAbove() const {
    QList<int> out;
    if (!d->ensureLoaded()) return out;
    pugi::xml_node breaks = child(d->ws, d->ns, "rowBreaks");
    for (pugi::xml_node b : breaks.children()) out << attr(b, "id").toInt() + 1;
    return out;
}

// A date is a serial number plus a date format; an invalid date clears the cell.
void Sheet::setDate(int row, int col, const QDate& date, const QString& format) {
    if (!date.isValid()) {
        clear(row, col);
        return;
    }
    if (!Range(row, col).valid() || !d->writable()) return;
    // The serial depends on which of the two date systems the workbook uses, so value() must be
    // given the same flag to get the date back.
    setNumber(row, col, serialOf(date, d->book->date1904));
    pugi::xml_node c = d->cellNode(row, col, true);
    // With no format asked for, a cell that already shows dates keeps its own; otherwise the short
    // date format is applied, without which the serial would appear as a plain number.
    if (!format.isEmpty() || !d->book->styles.isDate(d->styleOf(c))) {
        Styles::Change ch;
        ch.numberFormat = format.isEmpty() ? QString::fromLatin1(kShortDateFormat) : format;
        d->setCellStyle(row, col, ch);
    }
}

void Sheet::setBool(int row, int col, bool value) {
    if (!Range(row, col).valid() || !d->writable()) return;
    pugi::xml_node c = d->cellNode(row, col, true);
    d->clearValue(c);
    setAttr(c, "t", "b");
    childInOrder(c, d->ns, "v", kCellOrder).text().set(value ? "1" : "0");
    d->modified = true;
}

// Picks the writer by the type the variant holds, not by what it could be converted to: a string
// "12" stays text. Null and invalid values clear the cell, and types not listed are stored through
// toString.
void Sheet::setValue(int row, int col, const QVariant& value) {
    if (!value.isValid() || value.isNull()) {
        clear(row, col);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Bool: setBool(row, col, value.toBool()); return;
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
        setNumber(row, col, value.toDouble());
        return;
    case QMetaType::QDate: setDate(row, col, value.toDate()); return;
    case QMetaType::QDateTime:
    case QMetaType::QTime: {
        // A time alone (a QTime, or the zero day the databases keep it on) shows as a time.
        const QDateTime dt = dateTimeOfValue(value);
        const char* format = formatOfDateValue(value);
        // This compares pointers, so it holds when formatOfDateValue returns this very constant
        // and not merely equal text.
        if (format == kShortDateFormat) {
            setDate(row, col, dt.date());
        } else if (dt.isValid()) {
            // setNumber makes the same check, but it reports nothing back and setCellStyle below
            // has no check of its own.
            if (!Range(row, col).valid() || !d->writable()) return;
            setNumber(row, col, serialOf(dt, d->book->date1904));
            Styles::Change ch;
            ch.numberFormat = QString::fromLatin1(format);
            d->setCellStyle(row, col, ch);
        } else {
            clear(row, col);
        }
        return;
    }
    default: setText(row, col, value.toString()); return;
    }
}

// A reference that parseCell does not accept is ignored and nothing is written.
void Sheet::setText(const QString& cell, const QString& text) {
    int r = 0, c = 0;
    if (parseCell(cell, &r, &c)) setText(r, c, text);
}

void Sheet::setValue(const QString& cell, const QVariant& value) {
    int r = 0, c = 0;
    if (parseCell(cell, &r, &c)) setValue(r, c, value);
}

// Removes the content and keeps the cell's format. A cell that does not exist is not created, and
// the sheet is then not marked as modified.
void Sheet::clear(int row, int col) {
    if (!Range(row, col).valid() || !d->writable()) return;
    if (pugi::xml_node c = d->cellNode(row, col, false)) {
        d->clearValue(c);
        d->modified = true;
    }
}

// These setters fill a single field of a Change and leave the range check, the missing cells and
// the modified flag to applyChange.
void Sheet::setBold(const Range& r, bool on) { Styles::Change c; c.bold = on; d->applyChange(r, c); }
void Sheet::setItalic(const Range& r, bool on) { Styles::Change c; c.italic = on; d->applyChange(r, c); }
void Sheet::setUnderline(const Range& r, bool on) { Styles::Change c; c.underline = on; d->applyChange(r, c); }
void Sheet::setFontSize(const Range& r, double pt) {
    if (pt <= 0) return;
    Styles::Change c;
    c.size = pt;
    d->applyChange(r, c);
}
void Sheet::setFontName(const Range& r, const QString& name) {
    if (name.isEmpty()) return;
    Styles::Change c;
    c.fontName = name;
    d->applyChange(r, c);
}
void Sheet::setHorizontalAlignment(const Range& r, HAlign a) { Styles::Change c; c.hAlign = a; d->applyChange(r, c); }
void Sheet::setVerticalAlignment(const Range& r, VAlign a) { Styles::Change c; c.vAlign = a; d->applyChange(r, c); }
void Sheet::setWrapText(const Range& r, bool on) { Styles::Change c; c.wrap = on; d->applyChange(r, c); }
void Sheet::setNumberFormat(const Range& r, const QString& code) {
    Styles::Change c;
    c.numberFormat = code;
    d->applyChange(r, c);
}
void Sheet::setStyle(const Range& r, const CellStyle& style) { d->applyChange(r, Styles::changeOf(style)); }

// Draws a frame around the range as a whole, where allBorders gives each cell its own four sides.
// Inner cells are neither changed nor created.
void Sheet::borderAround(const Range& r) {
    if (!r.valid() || !d->writable()) return;
    std::map<std::pair<int, int>, int> derived;   // (format, edges) -> new format
    for (int row = r.row1; row <= r.row2; ++row) {
        for (int col = r.col1; col <= r.col2; ++col) {
            // Each side of the range has one bit. In a 3 by 3 range the top left cell gets 1 + 4 =
            // 5 and the middle one 0; a range of a single cell gets all four bits, 15.
            int edges = (row == r.row1 ? 1 : 0) | (row == r.row2 ? 2 : 0) | (col == r.col1 ? 4 : 0) |
                        (col == r.col2 ? 8 : 0);
            if (!edges) continue;
            pugi::xml_node c = d->cellNode(row, col, true);
            int old = d->styleOf(c);
            // The edges belong in the key because cells of the same format need different results
            // at a corner and along a side.
            auto key = std::make_pair(old, edges);
            auto it = derived.find(key);
            int s;
            if (it != derived.end()) {
                s = it->second;
            } else {
                Styles::Change ch;
                ch.top = edges & 1;
                ch.bottom = edges & 2;
                ch.left = edges & 4;
                ch.right = edges & 8;
                s = derived[key] = d->book->styles.derive(old, ch);
            }
            if (s) setAttr(c, "s", (long long)s);
        }
    }
    d->modified = true;
}

void Sheet::allBorders(const Range& r) {
    Styles::Change c;
    c.left = c.right = c.top = c.bottom = true;
    d->applyChange(r, c);
}

void Sheet::removeBorders(const Range& r) {
    Styles::Change c;
    c.noBorders = true;
    d->applyChange(r, c);
}

// The flags apply to each cell of the range, not to its outline.
void Sheet::setEdges(const Range& r, int edges) {
    Styles::Change c;
    c.left = edges & Left;
    c.right = edges & Right;
    c.top = edges & Top;
    c.bottom = edges & Bottom;
    d->applyChange(r, c);
}

// Uses ensureLoaded rather than writable, since the merge list stands apart from the rows and can
// still change while a sheet is streamed.
void Sheet::merge(const Range& r) {
    if (!r.valid() || r.single() || !d->ensureLoaded()) return;
    // Merged areas must not overlap, so those that touch the range go first. This has to come
    // before the element is fetched, because unmerge deletes it when it becomes empty and the
    // handle would then be stale.
    unmerge(r);
    pugi::xml_node mc = childInOrder(d->ws, d->ns, "mergeCells", kWorksheetOrder);
    setAttr(mc.append_child(d->ns.q("mergeCell").c_str()), "ref", r.address());
    d->mergesRead = false;
    setAttr(mc, "count", (long long)std::distance(mc.children().begin(), mc.children().end()));
    // Every cell of the area exists, so that borders and formats of its edges show (a
    // streamed sheet's rows are already written).
    if (!d->stream) {
        for (int row = r.row1; row <= r.row2; ++row)
            for (int col = r.col1; col <= r.col2; ++col) d->cellNode(row, col, true);
    }
    d->modified = true;
}

// Removes whole areas that share even one cell with the range; they are not cut down to what lies
// outside it.
void Sheet::unmerge(const Range& r) {
    if (!r.valid() || !d->ensureLoaded()) return;
    pugi::xml_node mc = child(d->ws, d->ns, "mergeCells");
    if (!mc) return;
    for (pugi::xml_node m = mc.first_child(); m;) {
        // The next sibling is taken first, because a removed node can no longer lead to it.
        pugi::xml_node next = m.next_sibling();
        if (Range(attr(m, "ref")).intersects(r)) {
            mc.remove_child(m);
            d->mergesRead = false;
            d->modified = true;
        }
        m = next;
    }
    long long n = std::distance(mc.children().begin(), mc.children().end());
    // An empty list element is not valid in the file format, so it goes with its last entry.
    if (n == 0) d->ws.remove_child(mc);
    else setAttr(mc, "count", n);
}

// Reads the elements directly and not through mergedAreas, so an entry whose reference is not a
// valid range is listed too.
QList<Range> Sheet::merges() const {
    QList<Range> out;
    if (!d->ensureLoaded()) return out;
    for (pugi::xml_node m : child(d->ws, d->ns, "mergeCells").children()) out << Range(attr(m, "ref"));
    return out;
}

void Sheet::setColumnWidth(int col, double characters) { setColumnWidth(col, col, characters); }

// Rebuilds the <cols> element so that the range has its own entries, while other columns keep
// theirs. With one entry for columns 1 to 5, setting 2 to 3 gives 1, 2 to 3, and 4 to 5, the outer
// two as copies of the old entry.
void Sheet::setColumnWidth(int first, int last, double characters) {
    if (first > last) std::swap(first, last);
    if (first < 1 || last > kMaxCols || !d->writable()) return;
    pugi::xml_node cols = childInOrder(d->ws, d->ns, "cols", kWorksheetOrder);
    // Both caches are derived from the elements rebuilt below and would otherwise go on answering
    // with old values.
    d->columnStylesRead = false;
    d->widths.clear();
    std::string colName = d->ns.q("col");
    struct Piece {
        int min, max;
        // The entry to copy the other attributes from, such as the style; null for columns that
        // had none.
        pugi::xml_node src;
        bool target;
    };
    std::vector<Piece> pieces;
    std::vector<pugi::xml_node> old;
    std::vector<std::pair<int, int>> covered;
    for (pugi::xml_node c : cols.children(colName.c_str())) {
        old.push_back(c);
        int mn = c.attribute("min").as_int(), mx = c.attribute("max").as_int();
        if (mx < first || mn > last) {
            pieces.push_back({mn, mx, c, false});
            continue;
        }
        if (mn < first) pieces.push_back({mn, first - 1, c, false});
        pieces.push_back({std::max(mn, first), std::min(mx, last), c, true});
        covered.emplace_back(std::max(mn, first), std::min(mx, last));
        if (mx > last) pieces.push_back({last + 1, mx, c, false});
    }
    // Columns of the range that no <col> covered yet.
    std::sort(covered.begin(), covered.end());
    int at = first;
    // Fills the gaps from left to right. For a range of 1 to 6 with 3 to 4 covered, it adds 1 to 2
    // here and 5 to 6 after the loop.
    for (auto& [a, b] : covered) {
        if (a > at) pieces.push_back({at, a - 1, {}, true});
        at = std::max(at, b + 1);
    }
    if (at <= last) pieces.push_back({at, last, {}, true});
    // Entries must stand in ascending column order, but the split parts and the gaps were
    // collected separately.
    std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.min < b.min; });

    for (const Piece& p : pieces) {
        pugi::xml_node n = p.src ? cols.append_copy(p.src) : cols.append_child(colName.c_str());
        setAttr(n, "min", (long long)p.min);
        setAttr(n, "max", (long long)p.max);
        if (p.target) {
            // A width of zero or less hides the columns. An existing width is kept, and a missing
            // one is filled in.
            if (characters <= 0) {
                setAttr(n, "hidden", "1");
                if (!n.attribute("width")) setAttrD(n, "width", storedWidth(8.43));
            } else {
                setAttrD(n, "width", storedWidth(characters));
                n.remove_attribute("hidden");
            }
            setAttr(n, "customWidth", "1");
        }
    }
    // The old entries go last because the pieces above are copied from them.
    for (pugi::xml_node o : old) cols.remove_child(o);
    d->modified = true;
}

// Undoes storedWidth and rounds to two decimals, so 10.7109375 reads as 10. The result is 0 when
// no <col> covers the column, which does not mean that it is hidden.
double Sheet::columnWidth(int col) const {
    if (!d->ensureLoaded()) return 0;
    for (pugi::xml_node c : child(d->ws, d->ns, "cols").children()) {
        if (col >= c.attribute("min").as_int() && col <= c.attribute("max").as_int()) {
            double w = c.attribute("width").as_double();
            return std::round((w * 7.0 - 5.0) / 7.0 * 100.0) / 100.0;
        }
    }
    return 0;
}

// Zero or less hides the row and leaves its stored height as it was; a positive height shows it
// again.
void Sheet::setRowHeight(int row, double points) {
    if (row < 1 || row > kMaxRows || !d->writable()) return;
    pugi::xml_node r = d->rowNode(row, true);
    if (points <= 0) {
        setAttr(r, "hidden", "1");
    } else {
        setAttrD(r, "ht", points);
        r.remove_attribute("hidden");
    }
    setAttr(r, "customHeight", "1");
    d->modified = true;
}

// Writes the print settings into the sheet part and the repeated rows into the workbook part, so
// both are marked as changed. Attributes that no longer apply are removed, which lets a second
// call replace the first.
void Sheet::setPageSetup(const PageSetup& page) {
    if (!d->ensureLoaded()) return;
    const Ns& ns = d->ns;
    pugi::xml_node ws = d->ws;
    bool fit = page.fitToWidth > 0 || page.fitToHeight > 0;
    pugi::xml_node sheetPr = childInOrder(ws, ns, "sheetPr", kWorksheetOrder);
    pugi::xml_node setUpPr = childInOrder(sheetPr, ns, "pageSetUpPr", kSheetPrOrder);
    // The page counts below take effect only with this flag on. One positive count is enough; a
    // count of 0 in the other direction means as many pages as needed.
    if (fit) setAttr(setUpPr, "fitToPage", "1");
    else setUpPr.remove_attribute("fitToPage");

    pugi::xml_node opts = childInOrder(ws, ns, "printOptions", kWorksheetOrder);
    if (page.centerHorizontally) setAttr(opts, "horizontalCentered", "1");
    else opts.remove_attribute("horizontalCentered");

    pugi::xml_node m = childInOrder(ws, ns, "pageMargins", kWorksheetOrder);
    setAttrD(m, "left", page.marginLeft);
    setAttrD(m, "right", page.marginRight);
    setAttrD(m, "top", page.marginTop);
    setAttrD(m, "bottom", page.marginBottom);
    setAttrD(m, "header", page.marginHeader);
    setAttrD(m, "footer", page.marginFooter);

    pugi::xml_node ps = childInOrder(ws, ns, "pageSetup", kWorksheetOrder);
    setAttr(ps, "paperSize", (long long)page.paper);
    setAttr(ps, "orientation", page.landscape ? "landscape" : "portrait");
    if (fit) {
        setAttr(ps, "fitToWidth", (long long)page.fitToWidth);
        setAttr(ps, "fitToHeight", (long long)page.fitToHeight);
    } else {
        ps.remove_attribute("fitToWidth");
        ps.remove_attribute("fitToHeight");
    }
    // An empty footer leaves one already in the sheet as it is.
    if (!page.footer.isEmpty()) {
        pugi::xml_node hf = childInOrder(ws, ns, "headerFooter", kWorksheetOrder);
        pugi::xml_node f = childInOrder(hf, ns, "oddFooter", kHeaderFooterOrder);
        f.text().set(xmlText(page.footer, true).toUtf8().constData());
    }

    // Rows repeated on every printed page: a name local to this sheet.
    Workbook::Impl& b = *d->book;
    pugi::xml_node root = b.wb.document_element();
    // A local name refers to its sheet by zero-based position in the workbook's list, so the
    // sheets before this one are counted.
    int localId = 0;
    for (pugi::xml_node s : child(root, b.ns, "sheets").children()) {
        if (s == d->sheetEl) break;
        ++localId;
    }
    pugi::xml_node names = child(root, b.ns, "definedNames");
    for (pugi::xml_node dn = names.first_child(); dn;) {
        // Earlier print titles of this sheet are dropped first, so that at most one remains. The
        // default of -1 keeps a name without a sheet number from being taken for one of the first
        // sheet.
        pugi::xml_node next = dn.next_sibling();
        if (attr(dn, "name") == QLatin1String("_xlnm.Print_Titles") &&
            dn.attribute("localSheetId").as_int(-1) == localId)
            names.remove_child(dn);
        dn = next;
    }
    if (page.repeatRowsFirst > 0) {
        names = childInOrder(root, b.ns, "definedNames", kWorkbookOrder);
        pugi::xml_node dn = names.append_child(b.ns.q("definedName").c_str());
        setAttr(dn, "name", "_xlnm.Print_Titles");
        setAttr(dn, "localSheetId", (long long)localId);
        QString sheetRef = '\'' + name().replace('\'', QStringLiteral("''")) + '\'';
        // A last row below the first, such as an unset 0, means one row: 3 and 0 give $3:$3. Rows
        // 1 to 2 of a sheet named Q1 Data are written as 'Q1 Data'!$1:$2.
        int last = std::max(page.repeatRowsFirst, page.repeatRowsLast);
        dn.text().set(QStringLiteral("%1!$%2:$%3").arg(sheetRef).arg(page.repeatRowsFirst).arg(last).toUtf8().constData());
    } else if (names && !names.first_child()) {
        root.remove_child(names);
    }
    b.wbChanged = true;
    d->modified = true;
}

// Locks the sheet with or without a password. Calling it again with an empty one removes the
// earlier hash but leaves the protection on.
void Sheet::protect(const QString& password) {
    if (!d->ensureLoaded()) return;
    pugi::xml_node p = childInOrder(d->ws, d->ns, "sheetProtection", kWorksheetOrder);
    setAttr(p, "sheet", "1");
    setAttr(p, "objects", "1");
    setAttr(p, "scenarios", "1");
    if (!password.isEmpty()) setAttr(p, "password", passwordHash(password));
    else p.remove_attribute("password");
    d->modified = true;
}

// Turns a cell back into a variant according to its type attribute. An absent cell, one with a
// format but no value, and a shared string index out of range all give an invalid variant.
QVariant Sheet::value(int row, int col) const {
    if (!d->ensureLoaded()) return {};
    pugi::xml_node c = d->cellNode(row, col, false);
    if (!c) return {};
    QString t = attr(c, "t");
    const Ns& ns = d->ns;
    if (t == QLatin1String("inlineStr")) {
        QString s;
        pugi::xml_node is = child(c, ns, "is");
        // Plain text sits directly in the element while rich text is split into runs; the pieces
        // are joined and their formatting is ignored.
        for (pugi::xml_node n : is.children()) {
            if (n.name() == ns.q("t")) s += QString::fromUtf8(n.text().get());
            else if (n.name() == ns.q("r")) s += QString::fromUtf8(n.child(ns.q("t").c_str()).text().get());
        }
        return decodeOfficeEscapes(s);
    }
    pugi::xml_node v = child(c, ns, "v");
    if (!v) return {};
    QString text = QString::fromUtf8(v.text().get());
    if (t == QLatin1String("s")) {
        const auto& strings = d->book->strings();
        int i = text.toInt();
        return i >= 0 && i < int(strings.size()) ? QVariant(strings[size_t(i)]) : QVariant();
    }
    if (t == QLatin1String("str") || t == QLatin1String("e")) return decodeOfficeEscapes(text);
    if (t == QLatin1String("b")) return text == QLatin1String("1") || text == QLatin1String("true");
    bool ok = false;
    // Cells with no type, or one not handled above, end up here. Content that is not a number is
    // returned as the text it is.
    double n = text.toDouble(&ok);
    if (!ok) return text;
    // Nothing but the number format tells a date from a number, which is why setDate makes sure
    // that the cell has a date format.
    if (d->book->styles.isDate(d->styleOf(c))) return dateOfSerial(n, d->book->date1904);
    return n;
}

}  // namespace office
