#include "platform/office/WorkbookImpl.h"

#include <QDebug>

#include <cmath>

namespace office {

using namespace detail;

namespace {

const char kMarker[] = "rukama-stream-rows";

bool isHexByte(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Appends text as the content of an XML text node, with the office escapes. Plain runs are
// copied whole: a sheet of a whole register passes millions of cells through here.
void appendEscaped(QByteArray& out, const QByteArray& u) {
    const char* p = u.constData();
    const qsizetype n = u.size();
    qsizetype run = 0;   // start of the plain run not yet copied
    const auto flush = [&](qsizetype upTo) {
        if (upTo > run) out.append(p + run, upTo - run);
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

}  // namespace

const QByteArray& SheetStream::Impl::column(int col) {
    while (int(columnNames.size()) < col) columnNames.push_back(columnName(int(columnNames.size()) + 1).toLatin1());
    return columnNames[size_t(col - 1)];
}

void SheetStream::Impl::flush(bool force) {
    if (failed || (!force && buffer.size() < (1 << 20))) return;
    if (file->write(buffer) != buffer.size()) failed = true;
    buffer.clear();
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
    qsizetype at = xml.indexOf(kMarker);
    buffer += xml.mid(at + qsizetype(sizeof(kMarker)) - 1);
    flush(true);
    if (!file->flush()) failed = true;
    if (failed) qWarning() << "office: writing the rows of" << sheet->name() << "failed:" << file->errorString();
    return !failed;
}

SheetStream::SheetStream(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}
SheetStream::~SheetStream() = default;

// One text cell: the text with "\r\n" as "\n", blanks at its ends kept.
void SheetStream::Impl::appendText(const QByteArray& rowNo, int col, QString s, int style) {
    QByteArray& out = buffer;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // A line break shows only in a wrapped cell.
    if (s.contains(u'\n')) style = book->wrappedStyle(style);
    out += "<c r=\"";
    out += column(col);
    out += rowNo;
    out += '"';
    if (style) {
        out += " s=\"";
        out += QByteArray::number(style);
        out += '"';
    }
    if (s.isEmpty()) {
        out += "/>";
        return;
    }
    out += " t=\"inlineStr\"><is><t";
    if (s.front().isSpace() || s.back().isSpace()) out += " xml:space=\"preserve\"";
    out += '>';
    appendEscaped(out, s.toUtf8());
    out += "</t></is></c>";
}

bool SheetStream::appendRow(const std::vector<QVariant>& values, const std::vector<int>& styles) {
    if (d->finished || d->failed) return false;
    if (d->next > kMaxRows) {
        d->failed = true;
        return false;
    }
    QByteArray& out = d->buffer;
    const QByteArray rowNo = QByteArray::number(d->next);
    out += "<row r=\"";
    out += rowNo;
    out += "\">";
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
        out += "<c r=\"";
        out += d->column(int(i) + 1);
        out += rowNo;
        out += '"';
        auto styleAttr = [&](int s) {
            if (s) {
                out += " s=\"";
                out += QByteArray::number(s);
                out += '"';
            }
        };
        if (empty) {
            styleAttr(style);
            out += "/>";
            continue;
        }
        switch (v.typeId()) {
        case QMetaType::Bool:
            styleAttr(style);
            out += v.toBool() ? " t=\"b\"><v>1</v></c>" : " t=\"b\"><v>0</v></c>";
            break;
        case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
        case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort: {
            double n = v.toDouble();
            styleAttr(style);
            out += "><v>";
            out += std::isfinite(n) ? QByteArray::fromStdString(numberText(n)) : QByteArray("0");
            out += "</v></c>";
            break;
        }
        case QMetaType::QDate:
        case QMetaType::QDateTime:
        case QMetaType::QTime: {
            const double serial = serialOf(dateTimeOfValue(v), d->book->date1904);
            styleAttr(style ? style : d->book->formatStyle(QString::fromLatin1(formatOfDateValue(v))));
            out += "><v>";
            out += QByteArray::fromStdString(numberText(serial));
            out += "</v></c>";
            break;
        }
        default:
            break;   // text, written above
        }
    }
    out += "</row>";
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
    QByteArray& out = d->buffer;
    const QByteArray rowNo = QByteArray::number(d->next);
    out += "<row r=\"";
    out += rowNo;
    out += "\">";
    for (qsizetype i = 0; i < values.size() && i < kMaxCols; ++i) {
        if (values[i].isEmpty() && !style) continue;
        d->appendText(rowNo, int(i) + 1, values[i], style);
    }
    out += "</row>";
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
