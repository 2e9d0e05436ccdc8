/*
 * Writes the rows of a sheet as XML text straight to the output, so they need not exist as a tree,
 * and adds held rows for code that fills cells out of order. A row goes through beginRow, the
 * append methods for its cells and endRow; the text gathers in buffer, goes to file in large
 * pieces, and next moves on. Held rows form a window of rows not yet written, which release sends
 * down the same path. finish adds what follows the rows. Once failed is set, no further row is
 * accepted.
 */
#include "platform/office/WorkbookImpl.h"

#include <QDebug>
#include <QHash>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <deque>
#include <unordered_map>

namespace office {

using namespace detail;

namespace {

// Marks the place of the rows in the serialized sheet. finish cuts after the first occurrence, so
// this text must not turn up earlier in the XML.
const char kMarker[] = "rukama-stream-rows";

bool isHexByte(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Appends UTF-8 text as the content of an XML text node, with the office escapes. Plain runs
// are copied whole.
void appendEscaped(std::string& out, const QByteArray& u) {
    const char* p = u.constData();
    const qsizetype n = u.size();
    qsizetype run = 0;   // start of the plain run not yet copied
    const auto flush = [&](qsizetype upTo) {
        if (upTo > run) out.append(p + run, size_t(upTo - run));
    };
    for (qsizetype i = 0; i < n; ++i) {
        const char c = p[i];
        const char* escape = nullptr;
        char buf[10];
        switch (c) {
        case '&': escape = "&amp;"; break;
        case '<': escape = "&lt;"; break;
        case '>': escape = "&gt;"; break;
        case '_':
            // Text that already looks like an escape must not be read back as one: _x0041_ goes
            // out as _x005F_x0041_, which a reader turns back into _x0041_ and not into A.
            if (i + 6 < n && (p[i + 1] == 'x' || p[i + 1] == 'X') && isHexByte(p[i + 2]) &&
                isHexByte(p[i + 3]) && isHexByte(p[i + 4]) && isHexByte(p[i + 5]) && p[i + 6] == '_')
                escape = "_x005F_";
            break;
        default:
            // XML 1.0 has no place for these control characters, and a bare carriage return would
            // be read as a line feed. The byte 0x07 becomes _x0007_ and 0x0D becomes _x000D_.
            if ((unsigned char)c < 0x20 && c != '\t' && c != '\n') {
                std::snprintf(buf, sizeof buf, "_x%04X_", (unsigned)(unsigned char)c);
                escape = buf;
            }
        }
        if (!escape) continue;
        flush(i);
        out += escape;
        run = i + 1;
    }
    flush(n);
}

// The same escapes written straight from UTF-16 into `to` (room for 7 bytes a character), in
// one pass: a sheet of a whole register passes millions of cells through here. Returns the
// bytes written, and whether a line feed came; -1 at a carriage return or a lone surrogate,
// which the slower way above handles as it always has.
qsizetype escapeUtf16(char* to, QStringView s, bool& lineFeed) {
    // Seven bytes is the worst case, reached by _x005F_ and by control characters; other
    // characters need at most five, and a surrogate pair four for its two units. The end of the
    // target is not checked here, so the caller must provide the full room.
    const char16_t* p = s.utf16();
    const qsizetype n = s.size();
    char* o = to;
    const auto put = [&o](const char* text, int len) {
        std::memcpy(o, text, size_t(len));
        o += len;
    };
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i];
        if (c < 0x80) {
            if (c >= 0x20 && c != u'&' && c != u'<' && c != u'>' && c != u'_') {
                *o++ = char(c);
                continue;
            }
            switch (c) {
            case u'&': put("&amp;", 5); break;
            case u'<': put("&lt;", 4); break;
            case u'>': put("&gt;", 4); break;
            case u'_': {
                // The range is tested before narrowing, because U+0141 cut to one byte would be
                // 0x41 and pass as the hex digit A.
                const auto hex = [](char16_t h) { return h < 0x80 && isHexByte(char(h)); };
                if (i + 6 < n && (p[i + 1] == u'x' || p[i + 1] == u'X') && hex(p[i + 2]) &&
                    hex(p[i + 3]) && hex(p[i + 4]) && hex(p[i + 5]) && p[i + 6] == u'_')
                    put("_x005F_", 7);
                else
                    *o++ = '_';
                break;
            }
            case u'\t': *o++ = '\t'; break;
            case u'\n':
                lineFeed = true;
                *o++ = '\n';
                break;
            case u'\r': return -1;
            default: {
                static const char digits[] = "0123456789ABCDEF";
                // Only values below 0x20 get here, so the first two digits are fixed: 0x1F gives
                // _x001F_.
                const char escaped[7] = {'_', 'x', '0', '0', digits[c >> 4], digits[c & 15], '_'};
                put(escaped, 7);
            }
            }
        } else if (c < 0x800) {
            *o++ = char(0xC0 | (c >> 6));
            *o++ = char(0x80 | (c & 0x3F));
        } else if (c < 0xD800 || c > 0xDFFF) {
            *o++ = char(0xE0 | (c >> 12));
            *o++ = char(0x80 | ((c >> 6) & 0x3F));
            *o++ = char(0x80 | (c & 0x3F));
        } else if (c <= 0xDBFF && i + 1 < n && p[i + 1] >= 0xDC00 && p[i + 1] <= 0xDFFF) {
            // Example: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, written as the
            // bytes F0 9F 98 80. The second unit is then skipped.
            const char32_t u = 0x10000 + ((char32_t(c) - 0xD800) << 10) + (char32_t(p[i + 1]) - 0xDC00);
            *o++ = char(0xF0 | (u >> 18));
            *o++ = char(0x80 | ((u >> 12) & 0x3F));
            *o++ = char(0x80 | ((u >> 6) & 0x3F));
            *o++ = char(0x80 | (u & 0x3F));
            ++i;
        } else {
            return -1;
        }
    }
    return o - to;
}

// A whole number as decimal text.
std::string_view decimal(char (&buf)[24], long long n) {
    // The result points into buf and is good only as long as the caller's array. 24 characters are
    // enough for a 64-bit number with its sign.
    const auto r = std::to_chars(buf, buf + sizeof buf, n);
    return {buf, size_t(r.ptr - buf)};
}

// The length comes from the literal's type, less the closing zero, so it is known without scanning
// the text.
template <size_t N>
void add(std::string& out, const char (&literal)[N]) {
    out.append(literal, N - 1);
}

void addStyle(std::string& out, int style) {
    // A cell without the attribute has format 0 anyway.
    if (!style) return;
    char buf[24];
    add(out, " s=\"");
    out += decimal(buf, style);
    out += '"';
}

// A cell's opening tag up to its attributes: <c r="B7" s="3"
void openCell(std::string& out, const std::string& column, std::string_view rowNo, int style) {
    add(out, "<c r=\"");
    out += column;
    out += rowNo;
    out += '"';
    addStyle(out, style);
}

}  // namespace

// Names are made once, in order, up to the column asked for: a first request for column 3 stores
// three names and returns the third. col must be at least 1.
const std::string& SheetStream::Impl::column(int col) {
    while (int(columnNames.size()) < col)
        columnNames.push_back(columnName(int(columnNames.size()) + 1).toStdString());
    return columnNames[size_t(col - 1)];
}

// Waits until 1 MiB (1 << 20 bytes) has gathered unless forced, so that not every row costs a
// write. It must not run inside a row: endRow still uses an offset into the buffer to insert the
// height.
void SheetStream::Impl::flush(bool force) {
    if (failed || (!force && buffer.size() < (size_t(1) << 20))) return;
    file->write(buffer);
    if (file->failed()) failed = true;
}

// Does its work once; a later call only repeats the outcome. Because finished is set first,
// beginRow takes no more rows from here on.
bool SheetStream::Impl::finish() {
    if (finished) return !failed;
    finished = true;
    // What follows the rows is taken now, so that merges, pictures and protection set while
    // the rows were streamed are kept.
    Sheet::Impl& sh = *sheet->d;
    // The marker becomes the last child of sheetData just long enough to be serialized, then the
    // tree is as before. What comes after it in the text, from the rest of sheetData on, is what
    // still has to be written.
    sh.sheetData.append_child(pugi::node_pcdata).set_value(kMarker);
    QByteArray xml = writeXml(sh.doc);
    sh.sheetData.remove_child(sh.sheetData.last_child());
    // sizeof counts the closing zero of the marker, hence the - 1.
    qsizetype at = xml.indexOf(kMarker) + qsizetype(sizeof(kMarker)) - 1;
    buffer.append(xml.constData() + at, size_t(xml.size() - at));
    flush(true);
    if (!failed && !file->finish()) failed = true;
    if (failed) qWarning() << "office: writing the rows of" << sheet->name() << "failed:" << file->errorString();
    return !failed;
}

SheetStream::SheetStream(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}
SheetStream::~SheetStream() = default;

// One text cell: the text with "\r\n" as "\n", blanks at its ends kept.
void SheetStream::Impl::appendText(std::string_view rowNo, int col, const QString& text, int style) {
    std::string& out = buffer;
    bool lineFeed = false;
    qsizetype length = 0;
    if (!text.isEmpty()) {
        // cell is scratch space reused between calls. Its size is the room it offers, not the
        // length of the text, so only the first length bytes may be copied out.
        const size_t room = size_t(text.size()) * 7;
        if (cell.size() < room) cell.resize(std::max(room, size_t(256)));
        length = escapeUtf16(cell.data(), text, lineFeed);
        if (length < 0) {
            // The fast pass stopped part way, so the whole text is done again. Line feeds are
            // looked for anew, since "\r\n" has just become one. A carriage return standing alone
            // is kept as _x000D_.
            QString s = text;
            s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            lineFeed = s.contains(u'\n');
            cell.clear();
            appendEscaped(cell, s.toUtf8());
            length = qsizetype(cell.size());
        }
    }
    // A line break shows only in a wrapped cell.
    if (lineFeed) style = book->wrappedStyle(style);
    // The style must be settled by now, as the height is measured with it and openCell writes it.
    if (lineFeed || book->styles.wraps(style)) fitRow(col, text, style);
    openCell(out, column(col), rowNo, style);
    if (text.isEmpty()) {
        add(out, "/>");
        return;
    }
    add(out, " t=\"inlineStr\"><is><t");
    // Without this attribute a reader may drop the blanks at the ends.
    if (text.front().isSpace() || text.back().isSpace()) add(out, " xml:space=\"preserve\"");
    out += '>';
    out.append(cell.data(), size_t(length));
    add(out, "</t></is></c>");
}

// rowNo is a view into rowBuf, so the caller must keep that array until the row is done. The
// offset just before the closing bracket is remembered because the height is known only after the
// cells. Going past kMaxRows fails the whole stream, not just this row.
bool SheetStream::Impl::beginRow(char (&rowBuf)[24], std::string_view& rowNo) {
    if (finished || failed) return false;
    if (next > kMaxRows) {
        failed = true;
        return false;
    }
    rowNo = decimal(rowBuf, next);
    add(buffer, "<row r=\"");
    buffer += rowNo;
    buffer += '"';
    rowAttributes = buffer.size();
    rowHeight = 0;
    buffer += '>';
    return true;
}

// Raises rowHeight to what this text needs; the tallest cell decides. Merges are looked up while
// the cell is appended, so a merge has to be set before its row is streamed to count here.
void SheetStream::Impl::fitRow(int col, const QString& text, int style) {
    Sheet::Impl& sh = *sheet->d;
    const Range area = sh.mergeAt(next, col);
    // Only the first cell of merged cells shows; the rows under it are not written yet.
    if (area.row1 != next || area.col1 != col || area.row2 != next) return;
    const double need = sh.heightNeeded(text, style, area, rowHeight > 0 ? rowHeight : sh.defaultRowHeight());
    rowHeight = std::max(rowHeight, need);
}

void SheetStream::Impl::endRow() {
    // Heights are rounded up to a quarter point: 25.6 * 4 = 102.4 becomes 103, which gives 25.75.
    // The 1e-9 keeps a 30 with a tiny rounding error from becoming 30.25.
    if (rowHeight > 0) {
        // The row as tall as its wrapped texts: written into the row's opening tag.
        std::string ht = " ht=\"" + numberText(std::ceil(rowHeight * 4.0 - 1e-9) / 4.0) + '"';
        buffer.insert(rowAttributes, ht);
        rowHeight = 0;
    }
    add(buffer, "</row>");
    ++next;
    flush(false);
}

void SheetStream::Impl::appendEmpty(std::string_view rowNo, int col, int style) {
    openCell(buffer, column(col), rowNo, style);
    add(buffer, "/>");
}

void SheetStream::Impl::appendNumber(std::string_view rowNo, int col, double value, int style) {
    std::string& out = buffer;
    openCell(out, column(col), rowNo, style);
    add(out, "><v>");
    // Infinity and NaN cannot be written as a cell's number, so 0 stands in for them.
    if (std::isfinite(value)) out += numberText(value);
    else out += '0';
    add(out, "</v></c>");
}

void SheetStream::Impl::appendBool(std::string_view rowNo, int col, bool value, int style) {
    std::string& out = buffer;
    openCell(out, column(col), rowNo, style);
    if (value) add(out, " t=\"b\"><v>1</v></c>");
    else add(out, " t=\"b\"><v>0</v></c>");
}

void SheetStream::Impl::appendFormula(std::string_view rowNo, int col, const QString& formula, double value,
                                      int style) {
    std::string& out = buffer;
    openCell(out, column(col), rowNo, style);
    add(out, "><f>");
    // The file keeps formulas without the equals sign: =A1+B1 is written as A1+B1.
    const QStringView f = formula.startsWith(u'=') ? QStringView(formula).mid(1) : QStringView(formula);
    bool lineFeed = false;
    const size_t room = size_t(f.size()) * 7;
    if (cell.size() < room) cell.resize(std::max(room, size_t(256)));
    qsizetype length = escapeUtf16(cell.data(), f, lineFeed);
    if (length < 0) {
        cell.clear();
        appendEscaped(cell, f.toUtf8());
        length = qsizetype(cell.size());
    }
    out.append(cell.data(), size_t(length));
    add(out, "</f>");
    // A result that is not finite is left out, so the cell then has its formula but no stored
    // value.
    if (std::isfinite(value)) {
        add(out, "<v>");
        out += numberText(value);
        add(out, "</v>");
    }
    add(out, "</c>");
}

// values[i] goes to column i + 1. Where styles is shorter the style is 0, and values beyond
// kMaxCols are dropped.
bool SheetStream::appendRow(const std::vector<QVariant>& values, const std::vector<int>& styles) {
    char rowBuf[24];
    std::string_view rowNo;
    if (!d->beginRow(rowBuf, rowNo)) return false;
    for (size_t i = 0; i < values.size() && i < size_t(kMaxCols); ++i) {
        const QVariant& v = values[i];
        int style = i < styles.size() ? styles[i] : 0;
        bool empty = !v.isValid() || v.isNull() ||
                     (v.typeId() == QMetaType::QString && v.toString().isEmpty()) ||
                     (v.typeId() == QMetaType::QDate && !v.toDate().isValid()) ||
                     (v.typeId() == QMetaType::QDateTime && !v.toDateTime().isValid()) ||
                     (v.typeId() == QMetaType::QTime && !v.toTime().isValid());
        // An empty value with a style still makes a cell, so that borders or a fill show.
        if (empty && !style) continue;
        const int col = int(i) + 1;
        if (empty) {
            d->appendEmpty(rowNo, col, style);
            continue;
        }
        switch (v.typeId()) {
        case QMetaType::Bool: d->appendBool(rowNo, col, v.toBool(), style); break;
        case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
        case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
            d->appendNumber(rowNo, col, v.toDouble(), style);
            break;
        case QMetaType::QDate:
        case QMetaType::QDateTime:
        case QMetaType::QTime:
            // A date is stored as a number and looks like a date only through its format, so one
            // without a style gets the format for its kind. A style given by the caller is used as
            // it is.
            d->appendNumber(rowNo, col, serialOf(dateTimeOfValue(v), d->book->date1904),
                            style ? style : d->book->formatStyle(QString::fromLatin1(formatOfDateValue(v))));
            break;
        default: d->appendText(rowNo, col, v.toString(), style); break;
        }
    }
    d->endRow();
    return !d->failed;
}

bool SheetStream::appendTextRow(const QStringList& values, int style) {
    // As appendRow with text values, without making a value of each.
    char rowBuf[24];
    std::string_view rowNo;
    if (!d->beginRow(rowBuf, rowNo)) return false;
    for (qsizetype i = 0; i < values.size() && i < kMaxCols; ++i) {
        if (values[i].isEmpty() && !style) continue;
        d->appendText(rowNo, int(i) + 1, values[i], style);
    }
    d->endRow();
    return !d->failed;
}

int SheetStream::nextRow() const { return d->next; }
void SheetStream::skipRows(int count) {
    // Nothing is written, since each row carries its own number and gaps are allowed. The position
    // stops at one past the last row, where beginRow refuses.
    if (count > 0) d->next = std::min(d->next + count, kMaxRows + 1);
}
Sheet* SheetStream::sheet() const { return d->sheet; }
bool SheetStream::failed() const { return d->failed; }

// --- Held rows ---

namespace {

struct HeldCell {
    // An Absent cell was never touched and is not written; an Empty one is written for its look
    // alone.
    enum Kind : unsigned char { Absent, Empty, Text, Number, Bool, Formula };
    Kind kind = Absent;
    int xf = 0;
    double number = 0;
    QString text;   // a text, or a formula
};

// The changes of look the held rows apply, each known by a number: the fixed ones first,
// then a number format or a font size each as it is first asked for.
enum FixedChange { BoldOn, BoldOff, UnderlineOn, UnderlineOff, WrapOn, WrapOff, Borders, HAlignFirst,
                   VAlignFirst = HAlignFirst + 8, FixedCount = VAlignFirst + 5 };

}  // namespace

struct HeldRows::Impl {
    // Borrowed, not owned: the SheetStream must outlive the use of these rows.
    SheetStream::Impl* stream = nullptr;
    int first = 0;                               // the row of rows.front()
    std::deque<std::vector<HeldCell>> rows;
    std::vector<Styles::Change> changes;         // by number
    QHash<QString, int> formatChanges;
    std::map<double, int> sizeChanges;
    std::unordered_map<quint64, int> derived;    // (format, change) -> format

    bool usable() const { return stream && !stream->finished && !stream->failed; }
    HeldCell* cell(int row, int col);
    int changed(int xf, int change);
    void apply(const Range& r, int change);
    bool writeRow(int row, const std::vector<HeldCell>& cells);
};

// Gives the held cell, making it and any rows between as needed, or null if the row is already
// written, the place is off the sheet or the stream takes no more. With rows 10 to 12 held, asking
// for row 8 puts two rows in front and first becomes 8. The pointer holds until its row grows or
// is released.
HeldCell* HeldRows::Impl::cell(int row, int col) {
    if (!usable() || row < stream->next || !Range(row, col).valid()) return nullptr;
    if (rows.empty()) first = row;
    while (row < first) {
        rows.emplace_front();
        --first;
    }
    while (row >= first + int(rows.size())) rows.emplace_back();
    std::vector<HeldCell>& cells = rows[size_t(row - first)];
    if (int(cells.size()) < col) cells.resize(size_t(col));
    HeldCell& c = cells[size_t(col - 1)];
    // A cell touched for the first time starts from the sheet's default style for that place, and
    // later changes build on it.
    if (c.kind == HeldCell::Absent) {
        c.kind = HeldCell::Empty;
        c.xf = stream->sheet->d->defaultStyle(row, col);
    }
    return &c;
}

// Keeps each result, so a change over many cells of one format is derived once. Format 3 with
// change 4 has the key 0x0000000300000004. An entry of changes must stay as it is once used,
// because results are remembered by its number.
int HeldRows::Impl::changed(int xf, int change) {
    const quint64 key = (quint64(quint32(xf)) << 32) | quint32(change);
    if (auto it = derived.find(key); it != derived.end()) return it->second;
    const int s = stream->book->styles.derive(xf, changes[size_t(change)]);
    derived.emplace(key, s);
    return s;
}

// Formatting makes cells: each place in the range that can still be held gets one, so a very tall
// range takes memory to match. Rows already written are passed over silently.
void HeldRows::Impl::apply(const Range& r, int change) {
    if (!r.valid()) return;
    for (int row = r.row1; row <= r.row2; ++row)
        for (int col = r.col1; col <= r.col2; ++col)
            if (HeldCell* c = cell(row, col)) c->xf = changed(c->xf, change);
}

bool HeldRows::Impl::writeRow(int row, const std::vector<HeldCell>& cells) {
    SheetStream::Impl& si = *stream;
    // Skips the rows in which nothing was held. If rows were appended directly to the stream past
    // this one, the later number wins and the held row goes out there.
    si.next = std::max(si.next, row);
    char rowBuf[24];
    std::string_view rowNo;
    if (!si.beginRow(rowBuf, rowNo)) return false;
    for (size_t i = 0; i < cells.size(); ++i) {
        const HeldCell& c = cells[i];
        const int col = int(i) + 1;
        switch (c.kind) {
        case HeldCell::Absent: break;
        case HeldCell::Empty: si.appendEmpty(rowNo, col, c.xf); break;
        case HeldCell::Text: si.appendText(rowNo, col, c.text, c.xf); break;
        case HeldCell::Number: si.appendNumber(rowNo, col, c.number, c.xf); break;
        case HeldCell::Bool: si.appendBool(rowNo, col, c.number != 0, c.xf); break;
        case HeldCell::Formula: si.appendFormula(rowNo, col, c.text, c.number, c.xf); break;
        }
    }
    si.endRow();
    return !si.failed;
}

HeldRows::HeldRows(SheetStream* stream) : d(std::make_unique<Impl>()) {
    // With a null stream the object can still be called: usable is false, the setters change
    // nothing and release returns false.
    d->stream = stream ? stream->d.get() : nullptr;
    d->changes.resize(FixedCount);
    d->changes[BoldOn].bold = true;
    d->changes[BoldOff].bold = false;
    d->changes[UnderlineOn].underline = true;
    d->changes[UnderlineOff].underline = false;
    d->changes[WrapOn].wrap = true;
    d->changes[WrapOff].wrap = false;
    Styles::Change& b = d->changes[Borders];
    b.left = b.right = b.top = b.bottom = true;
    // The alignment setters add the enum value to the same start, so HAlign must run from 0 to 7
    // and VAlign from 0 to 4.
    for (int a = 0; a < 8; ++a) d->changes[size_t(HAlignFirst + a)].hAlign = HAlign(a);
    for (int a = 0; a < 5; ++a) d->changes[size_t(VAlignFirst + a)].vAlign = VAlign(a);
}

HeldRows::~HeldRows() = default;

void HeldRows::setText(int row, int col, const QString& text) {
    if (text.isEmpty()) {
        clear(row, col);
        return;
    }
    HeldCell* c = d->cell(row, col);
    if (!c) return;
    c->kind = HeldCell::Text;
    c->text = text;
    // A line break shows only in a wrapped cell, as on a sheet.
    if (text.contains(u'\n')) c->xf = d->changed(c->xf, WrapOn);
}

void HeldRows::setTypedText(int row, int col, const QString& text) {
    // A leading apostrophe marks an entry as text and is not kept: '007 is held as 007, and an
    // apostrophe alone clears the cell.
    setText(row, col, text.startsWith(u'\'') ? text.mid(1) : text);
}

void HeldRows::setNumber(int row, int col, double value) {
    if (!std::isfinite(value)) {
        clear(row, col);
        return;
    }
    if (HeldCell* c = d->cell(row, col)) {
        c->kind = HeldCell::Number;
        c->number = value;
        c->text.clear();
    }
}

void HeldRows::setDate(int row, int col, const QDate& date, const QString& format) {
    if (!date.isValid()) {
        clear(row, col);
        return;
    }
    HeldCell* c = d->cell(row, col);
    if (!c) return;
    c->kind = HeldCell::Number;
    c->number = serialOf(date, d->stream->book->date1904);
    c->text.clear();
    // The format changes only if one is given or the cell has no date format yet, so a cell
    // already formatted for dates keeps its look.
    if (!format.isEmpty() || !d->stream->book->styles.isDate(c->xf))
        setNumberFormat(Range(row, col), format.isEmpty() ? QString::fromLatin1(kShortDateFormat) : format);
}

void HeldRows::setValue(int row, int col, const QVariant& value) {
    if (!value.isValid() || value.isNull()) {
        clear(row, col);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Bool:
        if (HeldCell* c = d->cell(row, col)) {
            c->kind = HeldCell::Bool;
            c->number = value.toBool() ? 1 : 0;
            c->text.clear();
        }
        return;
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
        setNumber(row, col, value.toDouble());
        return;
    case QMetaType::QDate: setDate(row, col, value.toDate()); return;
    case QMetaType::QDateTime:
    case QMetaType::QTime: {
        const QDateTime dt = dateTimeOfValue(value);
        const char* format = formatOfDateValue(value);
        if (format == kShortDateFormat) {
            setDate(row, col, dt.date());
        } else if (dt.isValid() && d->cell(row, col)) {
            // cell() has just returned a pointer, which proves that the stream is not null and can
            // be asked for its date system.
            setNumber(row, col, serialOf(dt, d->stream->book->date1904));
            setNumberFormat(Range(row, col), QString::fromLatin1(format));
        } else {
            clear(row, col);
        }
        return;
    }
    default: setText(row, col, value.toString()); return;
    }
}

void HeldRows::setFormula(int row, int col, const QString& formula, double value) {
    if (HeldCell* c = d->cell(row, col)) {
        c->kind = HeldCell::Formula;
        c->text = formula;
        c->number = value;
    }
}

// Makes no cell where none is held, unlike the setters, and keeps the format of one that is. The
// old number may stay, as an Empty cell is written without it.
void HeldRows::clear(int row, int col) {
    if (!d->usable() || row < d->first || row >= d->first + int(d->rows.size())) return;
    std::vector<HeldCell>& cells = d->rows[size_t(row - d->first)];
    if (col < 1 || col > int(cells.size()) || cells[size_t(col - 1)].kind == HeldCell::Absent) return;
    cells[size_t(col - 1)].kind = HeldCell::Empty;
    cells[size_t(col - 1)].text.clear();
}

void HeldRows::setBold(const Range& r, bool on) { d->apply(r, on ? BoldOn : BoldOff); }
void HeldRows::setUnderline(const Range& r, bool on) { d->apply(r, on ? UnderlineOn : UnderlineOff); }
void HeldRows::setWrapText(const Range& r, bool on) { d->apply(r, on ? WrapOn : WrapOff); }
void HeldRows::allBorders(const Range& r) { d->apply(r, Borders); }
void HeldRows::setHorizontalAlignment(const Range& r, HAlign a) { d->apply(r, HAlignFirst + int(a)); }
void HeldRows::setVerticalAlignment(const Range& r, VAlign a) { d->apply(r, VAlignFirst + int(a)); }

// A size seen before gets its old number back, so the formats already derived for it are found
// again. setNumberFormat does the same by format code.
void HeldRows::setFontSize(const Range& r, double points) {
    auto it = d->sizeChanges.find(points);
    if (it == d->sizeChanges.end()) {
        Styles::Change c;
        c.size = points;
        d->changes.push_back(c);
        it = d->sizeChanges.emplace(points, int(d->changes.size()) - 1).first;
    }
    d->apply(r, it->second);
}

void HeldRows::setNumberFormat(const Range& r, const QString& code) {
    auto it = d->formatChanges.constFind(code);
    if (it == d->formatChanges.constEnd()) {
        Styles::Change c;
        c.numberFormat = code;
        d->changes.push_back(c);
        it = d->formatChanges.insert(code, int(d->changes.size()) - 1);
    }
    d->apply(r, it.value());
}

// Writes and drops held rows from the top up to lastRow, or all of them for 0 or less. Cells of a
// written row can no longer be set, because cell() refuses rows before next. A row that fails
// stays held, and the next call then clears everything.
bool HeldRows::release(int lastRow) {
    if (!d->usable()) {
        d->rows.clear();
        return false;
    }
    while (!d->rows.empty() && (lastRow <= 0 || d->first <= lastRow)) {
        const std::vector<HeldCell>& cells = d->rows.front();
        const bool any = std::any_of(cells.begin(), cells.end(), [](const HeldCell& c) { return c.kind != HeldCell::Absent; });
        // An untouched row is dropped without moving next, so it can still be filled until a later
        // row is written.
        if (any && !d->writeRow(d->first, cells)) return false;
        d->rows.pop_front();
        ++d->first;
    }
    return !d->stream->failed;
}

}  // namespace office
