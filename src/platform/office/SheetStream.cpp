#include "platform/office/WorkbookImpl.h"

#include <QDebug>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace office {

using namespace detail;

namespace {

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
            if (i + 6 < n && (p[i + 1] == 'x' || p[i + 1] == 'X') && isHexByte(p[i + 2]) &&
                isHexByte(p[i + 3]) && isHexByte(p[i + 4]) && isHexByte(p[i + 5]) && p[i + 6] == '_')
                escape = "_x005F_";
            break;
        default:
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
    const auto r = std::to_chars(buf, buf + sizeof buf, n);
    return {buf, size_t(r.ptr - buf)};
}

template <size_t N>
void add(std::string& out, const char (&literal)[N]) {
    out.append(literal, N - 1);
}

void addStyle(std::string& out, int style) {
    if (!style) return;
    char buf[24];
    add(out, " s=\"");
    out += decimal(buf, style);
    out += '"';
}

}  // namespace

const std::string& SheetStream::Impl::column(int col) {
    while (int(columnNames.size()) < col)
        columnNames.push_back(columnName(int(columnNames.size()) + 1).toStdString());
    return columnNames[size_t(col - 1)];
}

void SheetStream::Impl::flush(bool force) {
    if (failed || (!force && buffer.size() < (size_t(1) << 20))) return;
    file->write(buffer);
    if (file->failed()) failed = true;
}

bool SheetStream::Impl::finish() {
    if (finished) return !failed;
    finished = true;
    // What follows the rows is taken now, so that merges, pictures and protection set while
    // the rows were streamed are kept.
    Sheet::Impl& sh = *sheet->d;
    sh.sheetData.append_child(pugi::node_pcdata).set_value(kMarker);
    QByteArray xml = writeXml(sh.doc);
    sh.sheetData.remove_child(sh.sheetData.last_child());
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
        const size_t room = size_t(text.size()) * 7;
        if (cell.size() < room) cell.resize(std::max(room, size_t(256)));
        length = escapeUtf16(cell.data(), text, lineFeed);
        if (length < 0) {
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
    add(out, "<c r=\"");
    out += column(col);
    out += rowNo;
    out += '"';
    addStyle(out, style);
    if (text.isEmpty()) {
        add(out, "/>");
        return;
    }
    add(out, " t=\"inlineStr\"><is><t");
    if (text.front().isSpace() || text.back().isSpace()) add(out, " xml:space=\"preserve\"");
    out += '>';
    out.append(cell.data(), size_t(length));
    add(out, "</t></is></c>");
}

bool SheetStream::appendRow(const std::vector<QVariant>& values, const std::vector<int>& styles) {
    if (d->finished || d->failed) return false;
    if (d->next > kMaxRows) {
        d->failed = true;
        return false;
    }
    std::string& out = d->buffer;
    char rowBuf[24];
    const std::string_view rowNo = decimal(rowBuf, d->next);
    add(out, "<row r=\"");
    out += rowNo;
    add(out, "\">");
    for (size_t i = 0; i < values.size() && i < size_t(kMaxCols); ++i) {
        const QVariant& v = values[i];
        int style = i < styles.size() ? styles[i] : 0;
        bool empty = !v.isValid() || v.isNull() ||
                     (v.typeId() == QMetaType::QString && v.toString().isEmpty()) ||
                     (v.typeId() == QMetaType::QDate && !v.toDate().isValid()) ||
                     (v.typeId() == QMetaType::QDateTime && !v.toDateTime().isValid()) ||
                     (v.typeId() == QMetaType::QTime && !v.toTime().isValid());
        if (empty && !style) continue;
        const int type = v.typeId();
        const bool textual = !empty && type != QMetaType::Bool && type != QMetaType::Int &&
                             type != QMetaType::UInt && type != QMetaType::LongLong &&
                             type != QMetaType::ULongLong && type != QMetaType::Double &&
                             type != QMetaType::Float && type != QMetaType::Short &&
                             type != QMetaType::UShort && type != QMetaType::QDate &&
                             type != QMetaType::QDateTime && type != QMetaType::QTime;
        if (textual) {
            d->appendText(rowNo, int(i) + 1, v.toString(), style);
            continue;
        }
        add(out, "<c r=\"");
        out += d->column(int(i) + 1);
        out += rowNo;
        out += '"';
        if (empty) {
            addStyle(out, style);
            add(out, "/>");
            continue;
        }
        switch (v.typeId()) {
        case QMetaType::Bool:
            addStyle(out, style);
            if (v.toBool()) add(out, " t=\"b\"><v>1</v></c>");
            else add(out, " t=\"b\"><v>0</v></c>");
            break;
        case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
        case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort: {
            double n = v.toDouble();
            addStyle(out, style);
            add(out, "><v>");
            if (std::isfinite(n)) out += numberText(n);
            else out += '0';
            add(out, "</v></c>");
            break;
        }
        case QMetaType::QDate:
        case QMetaType::QDateTime:
        case QMetaType::QTime: {
            const double serial = serialOf(dateTimeOfValue(v), d->book->date1904);
            addStyle(out, style ? style : d->book->formatStyle(QString::fromLatin1(formatOfDateValue(v))));
            add(out, "><v>");
            out += numberText(serial);
            add(out, "</v></c>");
            break;
        }
        default:
            break;   // text, written above
        }
    }
    add(out, "</row>");
    ++d->next;
    d->flush(false);
    return !d->failed;
}

bool SheetStream::appendTextRow(const QStringList& values, int style) {
    // As appendRow with text values, without making a value of each.
    if (d->finished || d->failed) return false;
    if (d->next > kMaxRows) {
        d->failed = true;
        return false;
    }
    std::string& out = d->buffer;
    char rowBuf[24];
    const std::string_view rowNo = decimal(rowBuf, d->next);
    add(out, "<row r=\"");
    out += rowNo;
    add(out, "\">");
    for (qsizetype i = 0; i < values.size() && i < kMaxCols; ++i) {
        if (values[i].isEmpty() && !style) continue;
        d->appendText(rowNo, int(i) + 1, values[i], style);
    }
    add(out, "</row>");
    ++d->next;
    d->flush(false);
    return !d->failed;
}

int SheetStream::nextRow() const { return d->next; }
void SheetStream::skipRows(int count) {
    if (count > 0) d->next = std::min(d->next + count, kMaxRows + 1);
}
Sheet* SheetStream::sheet() const { return d->sheet; }
bool SheetStream::failed() const { return d->failed; }

}  // namespace office
