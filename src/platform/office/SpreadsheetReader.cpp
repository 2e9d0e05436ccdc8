/*
 * Reads cell values from a workbook and hands them to a callback row by row. open() picks the
 * zipped XML form or the old binary form by the first bytes, then openXlsx() or openXls() fills
 * the Impl with sheet names and, for the XML form, part paths, shared strings and styles.
 * readSheet() needs that state: it turns a name into an index for readXlsx() or readXls(). A
 * small, plain XML sheet goes through a parsed tree in readParsed(), others through a stream
 * reader; both routes follow the same rules, so a change to one belongs in the other too.
 */
#include "platform/office/SpreadsheetReader.h"

#include "platform/office/Package.h"
#include "platform/office/Styles.h"
#include "platform/office/WorkbookImpl.h"
#include "platform/office/Xml.h"

#include <QFile>
#include <QXmlStreamReader>

#include <cstring>
#include <string>

#include <freexl.h>

namespace office {

using namespace detail;

namespace {

// The largest part read through a parsed tree (a few times its size in memory); a larger one is
// read as a stream.
constexpr qsizetype kWholePartLimit = 64 << 20;

// A part the tree reads as the stream reader reads it: UTF-8 (a byte order mark aside), no
// document type declaration (whose entities only the stream reader expands). Its text from the
// first element on, in `body`.
bool plainXml(const QByteArray& data, QByteArrayView* body) {
    // The view points into data and a mark is cut off by moving its start, so nothing is copied
    // and *body is good only as long as data lives.
    QByteArrayView v(data);
    if (v.startsWith("\xEF\xBB\xBF")) v = v.sliced(3);
    if (!v.startsWith('<')) return false;
    if (v.startsWith("<?xml")) {
        const qsizetype end = v.indexOf("?>");
        if (end < 0) return false;
        // Lower case first, so UTF-8 and utf-8 both match. A declaration that names no encoding
        // passes, since XML then means UTF-8.
        const QByteArray decl = v.first(end).toByteArray().toLower();
        const qsizetype enc = decl.indexOf("encoding");
        if (enc >= 0) {
            const QByteArray rest = decl.mid(enc + 8).trimmed();
            if (!rest.startsWith('=')) return false;
            const QByteArray value = rest.mid(1).trimmed();
            if (!value.startsWith("\"utf-8\"") && !value.startsWith("'utf-8'")) return false;
        }
    }
    if (v.first(std::min<qsizetype>(v.size(), 4096)).indexOf("<!DOCTYPE") >= 0) return false;
    *body = v;
    return true;
}

// Parses a plain part into a tree keeping every text, whitespace included, as the stream reader
// reports it; false when it is no plain part or is not well formed (then read as a stream).
bool parseWhole(pugi::xml_document& doc, const QByteArray& data) {
    QByteArrayView body;
    if (!plainXml(data, &body)) return false;
    // load_buffer copies the text, so the tree may outlive data. Without parse_ws_pcdata pugixml
    // drops text nodes made of whitespace alone, and a string holding a single space would come
    // back empty.
    return bool(doc.load_buffer(body.data(), size_t(body.size()),
                                pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_utf8));
}

// The elements and texts of a tree in document order, as a stream reader meets them: start at
// an element's opening (its local name and node), text for each text or CDATA node, end at its
// closing. start returns false to stop.
template <class Start, class Text, class End>
void walk(pugi::xml_node root, Start&& start, Text&& text, End&& end) {
    pugi::xml_node n = root.first_child();
    while (n) {
        bool descend = false;
        if (n.type() == pugi::node_element) {
            if (!start(localName(n.name()), n)) return;
            descend = bool(n.first_child());
            // An element without children gets its end right after its start, as a self-closing
            // tag does in a stream.
            if (!descend && !end(localName(n.name()))) return;
        } else if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) {
            text(n.value());
        }
        if (descend) {
            n = n.first_child();
            continue;
        }
        // Climbs out of finished elements, reporting their ends, until one has a next sibling.
        // After the last cell of a row, for instance, it reports the row's end and moves on to the
        // next row; reaching root ends the walk.
        while (n && !n.next_sibling()) {
            n = n.parent();
            if (!n || n == root) return;
            if (n.type() == pugi::node_element && !end(localName(n.name()))) return;
        }
        if (n) n = n.next_sibling();
    }
}

// A decimal attribute as QStringView::toInt reads it (digits alone read here, anything else by
// Qt itself).
int intOf(const char* v) {
    // At most nine digits are added up here, so n stays at 999999999 or below and cannot overflow
    // an int. A tenth digit, a sign or an empty value goes to Qt, which gives 0 for what it cannot
    // read.
    int n = 0, digits = 0;
    for (const char* c = v; *c; ++c, ++digits) {
        if (*c < '0' || *c > '9' || digits >= 9) return QString::fromUtf8(v).toInt();
        n = n * 10 + (*c - '0');
    }
    return digits ? n : QString::fromUtf8(v).toInt();
}

// The column of a cell reference ("AB12" -> 28), as the stream reader works it out.
int columnOf(const char* ref) {
    // Qt's upper casing can turn some characters outside ASCII into a plain letter (the dotless i
    // becomes I), so references holding such characters take the slower route through QString.
    for (const char* c = ref; *c; ++c)
        if (uchar(*c) >= 0x80) {
            int col = 0;
            for (QChar ch : QString::fromUtf8(ref)) {
                const char16_t u = ch.toUpper().unicode();
                if (u == '$') continue;
                if (u < 'A' || u > 'Z') break;
                col = col * 26 + (u - 'A' + 1);
            }
            return col;
        }
    // Letters are digits in base 26 with A as 1: BA gives 2 * 26 + 1 = 53, and $C$7 gives 3. No
    // letter gives 0, which readParsed() takes as no position and so as the next column.
    int col = 0;
    for (const char* c = ref; *c; ++c) {
        char u = *c >= 'a' && *c <= 'z' ? char(*c - 'a' + 'A') : *c;
        if (u == '$') continue;
        if (u < 'A' || u > 'Z') break;
        col = col * 26 + (u - 'A' + 1);
    }
    return col;
}

}  // namespace

struct SpreadsheetReader::Impl {
    QString path;
    Kind kind = Kind::None;
    QString error;
    // .xlsx
    QStringList names;
    // Runs parallel to names: entry i is the part of sheet i. It stays empty for an .xls, where
    // the index alone picks the sheet.
    QStringList parts;
    // Shared strings in file order. A cell of type s holds a position in this list, so no entry
    // may be left out.
    std::vector<QString> strings;
    Styles styles;
    bool date1904 = false;
    // .xls
    const void* xls = nullptr;

    bool openXlsx();
    bool openXls();
    bool readXlsx(int index, const RowFn& onRow);
    bool readParsed(const pugi::xml_document& doc, const RowFn& onRow);
    bool readXls(int index, const RowFn& onRow);
    // Can be called repeatedly, as the handle is cleared after closing. Impl has no destructor
    // that does this, so whoever drops an Impl must call it first.
    void close() {
        if (xls) freexl_close(xls);
        xls = nullptr;
    }
};

SpreadsheetReader::SpreadsheetReader() : d(std::make_unique<Impl>()) {}
SpreadsheetReader::~SpreadsheetReader() { d->close(); }

// Drops the old workbook before looking at the new file, so a failed open leaves none open. On
// failure kind goes back to None, which makes readSheet() refuse, while error keeps the reason.
bool SpreadsheetReader::open(const QString& path) {
    d->close();
    d = std::make_unique<Impl>();
    d->path = path;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        d->error = QStringLiteral("%1 cannot be opened").arg(path);
        return false;
    }
    QByteArray head = f.read(8);
    f.close();
    if (head.startsWith("PK\x03\x04")) {
        d->kind = Kind::Xlsx;
        if (d->openXlsx()) return true;
    } else if (head == QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)) {
        d->kind = Kind::Xls;
        if (d->openXls()) return true;
    } else {
        d->error = QStringLiteral("%1 is not a workbook").arg(path);
    }
    d->kind = Kind::None;
    return false;
}

SpreadsheetReader::Kind SpreadsheetReader::kind() const { return d->kind; }
QStringList SpreadsheetReader::sheetNames() const { return d->names; }
QString SpreadsheetReader::errorString() const { return d->error; }

bool SpreadsheetReader::Impl::openXlsx() {
    QByteArray data;
    // The usual path, kept when the package's root relations are absent, cannot be parsed or name
    // no main document.
    QString wbPart = QStringLiteral("xl/workbook.xml");
    if (zipRead(path, QStringLiteral("_rels/.rels"), &data)) {
        Rels root;
        root.base.clear();
        if (parseXml(root.doc, data)) {
            QString id = root.idOfType(QStringLiteral("officeDocument"));
            if (!id.isEmpty()) wbPart = root.targetOf(id);
        }
    }
    if (!zipRead(path, wbPart, &data, &error)) return false;
    pugi::xml_document wb;
    if (!parseXml(wb, data)) {
        error = QStringLiteral("%1: the workbook part cannot be read").arg(path);
        return false;
    }
    Rels rels;
    qsizetype slash = wbPart.lastIndexOf('/');
    rels.base = slash < 0 ? QString() : wbPart.left(slash);
    QByteArray relData;
    if (zipRead(path, relsPartOf(wbPart), &relData)) parseXml(rels.doc, relData);

    pugi::xml_node root = wb.document_element();
    Ns ns = nsOf(root, kSpreadsheetNs);
    Ns r = nsOf(root, kRelNs);
    std::string idAttr = r.q("id");
    // An attribute without a prefix belongs to no namespace, so an empty prefix cannot stand for
    // the relations namespace here; the customary r: is tried in its place.
    if (r.prefix.empty()) idAttr = "r:id";
    QString d1904 = attr(child(root, ns, "workbookPr"), "date1904");
    date1904 = d1904 == QLatin1String("1") || d1904 == QLatin1String("true");
    const std::string sheetName_ = ns.q("sheet");
    for (pugi::xml_node s : child(root, ns, "sheets").children(sheetName_.c_str())) {
        // Both lists grow together, even when no target is found, so that indexes keep matching;
        // readSheet() turns an empty part away.
        names << attr(s, "name");
        parts << rels.targetOf(attr(s, idAttr.c_str()));
    }

    QString sid = rels.idOfType(QStringLiteral("styles"));
    QByteArray stylesData;
    if (!sid.isEmpty()) zipRead(path, rels.targetOf(sid), &stylesData);
    // An unreadable style part does not stop the reading. Empty input makes Styles build its own
    // minimal sheet, in which no format is a date, so date serials then come back as plain
    // numbers.
    if (!styles.load(stylesData)) styles.load({});

    QString tid = rels.idOfType(QStringLiteral("sharedStrings"));
    QByteArray sst;
    pugi::xml_document sstDoc;
    const bool got = !tid.isEmpty() && zipRead(path, rels.targetOf(tid), &sst);
    if (got && sst.size() <= kWholePartLimit && parseWhole(sstDoc, sst)) {
        // Read as the stream below reads it.
        std::string current;
        // Text counts inside a t within an si, but not within an rPh, whose phonetic reading would
        // otherwise be mixed into the string. The runs of a rich text join up: Hel and lo in two t
        // elements give Hello.
        bool inSi = false, inT = false;
        int phonetic = 0;
        walk(
            sstDoc,
            [&](const char* n, pugi::xml_node) {
                if (!std::strcmp(n, "si")) { inSi = true; current.clear(); }
                else if (!std::strcmp(n, "rPh")) ++phonetic;
                else if (!std::strcmp(n, "t")) inT = inSi && !phonetic;
                return true;
            },
            [&](const char* t) {
                if (inT) current += t;
            },
            [&](const char* n) {
                // Closing an si stores a string even if it is empty, so later positions do not
                // shift.
                if (!std::strcmp(n, "si")) {
                    strings.push_back(decodeOfficeEscapes(QString::fromStdString(current)));
                    inSi = false;
                } else if (!std::strcmp(n, "rPh")) --phonetic;
                else if (!std::strcmp(n, "t")) inT = false;
                return true;
            });
    } else if (got) {
        QXmlStreamReader x(sst);
        QString current;
        bool inSi = false, inT = false;
        int phonetic = 0;
        while (!x.atEnd()) {
            switch (x.readNext()) {
            case QXmlStreamReader::StartElement:
                if (x.name() == QLatin1String("si")) { inSi = true; current.clear(); }
                else if (x.name() == QLatin1String("rPh")) ++phonetic;
                else if (x.name() == QLatin1String("t")) inT = inSi && !phonetic;
                break;
            case QXmlStreamReader::EndElement:
                if (x.name() == QLatin1String("si")) { strings.push_back(decodeOfficeEscapes(current)); inSi = false; }
                else if (x.name() == QLatin1String("rPh")) --phonetic;
                else if (x.name() == QLatin1String("t")) inT = false;
                break;
            case QXmlStreamReader::Characters:
                if (inT) current += x.text();
                break;
            default: break;
            }
        }
        if (x.hasError()) {
            error = QStringLiteral("%1: the shared strings cannot be read: %2").arg(path, x.errorString());
            return false;
        }
    }
    return true;
}

// Expects an index checked by readSheet(), with a part path that is not empty. Returns true both
// at the end of the sheet and when onRow asked to stop; false goes with a text in error.
bool SpreadsheetReader::Impl::readXlsx(int index, const RowFn& onRow) {
    {
        // A part of moderate size is parsed whole, much faster than a stream reader reads it,
        // and read the same way; a larger one, or one the tree cannot read, as a stream.
        ZipStream zs;
        QByteArray data;
        bool whole = zs.open(path, parts[index]);
        // Collects the unpacked part until an empty chunk marks its end. failed() is tested first,
        // since a failed read must not pass for the end, and the size before appending, so data
        // never grows past the limit.
        while (whole) {
            const QByteArray chunk = zs.read();
            if (zs.failed() || data.size() + chunk.size() > kWholePartLimit) whole = false;
            else if (chunk.isEmpty()) break;
            else data += chunk;
        }
        pugi::xml_document doc;
        // Nothing has gone to onRow before this point, so giving up on the tree and starting over
        // below delivers no row twice. Reporting errors is left to the second pass.
        if (whole && parseWhole(doc, data)) return readParsed(doc, onRow);
    }
    ZipStream zs;
    if (!zs.open(path, parts[index], &error)) return false;
    QXmlStreamReader x;
    int row = 0, col = 0, cellStyle = 0;
    QString cellType, text;
    bool inCell = false, inValue = false, inInline = false, inT = false;
    int phonetic = 0;
    std::vector<QVariant> values;
    bool stop = false;

    // Runs when a cell closes and its text is complete. Inline text comes before the test for
    // empty text, so an inline cell with no characters is an empty string, while other types
    // without text are an empty cell.
    auto cellValue = [&]() -> QVariant {
        if (cellType == QLatin1String("inlineStr")) return decodeOfficeEscapes(text);
        if (text.isEmpty()) return {};
        if (cellType == QLatin1String("s")) {
            int i = text.trimmed().toInt();
            return i >= 0 && i < int(strings.size()) ? QVariant(strings[size_t(i)]) : QVariant();
        }
        if (cellType == QLatin1String("str") || cellType == QLatin1String("e")) return decodeOfficeEscapes(text);
        if (cellType == QLatin1String("b")) return text.trimmed() == QLatin1String("1") || text.trimmed() == QLatin1String("true");
        // What remains is a number or a type not handled above. Text that is no number is passed
        // on as it stands: 2024-01-31 in a cell of type d stays text. The style is asked here
        // alone, to tell a date from a number.
        bool ok = false;
        double n = text.trimmed().toDouble(&ok);
        if (!ok) return text;
        if (styles.isDate(cellStyle)) return dateOfSerial(n, date1904);
        return n;
    };

    // The parser is fed in chunks: the inner loop runs until the data at hand is used up, then the
    // next chunk is added and parsing goes on where it paused. The row and cell state lives
    // outside the loop because a chunk may end in the middle of a cell.
    for (;;) {
        while (!x.atEnd() && !stop) {
            switch (x.readNext()) {
            case QXmlStreamReader::StartElement: {
                auto n = x.name();
                if (n == QLatin1String("row")) {
                    int r = x.attributes().value(QLatin1String("r")).toInt();
                    // Row numbers rise strictly. A missing or backward number means the row after
                    // the last: r values 5, none, 3 give 5, 6, 7.
                    row = r > row ? r : row + 1;
                    col = 0;
                    values.clear();
                } else if (n == QLatin1String("c")) {
                    auto a = x.attributes();
                    int c = 0;
                    for (QChar ch : a.value(QLatin1String("r"))) {
                        char16_t u = ch.toUpper().unicode();
                        if (u == '$') continue;
                        if (u < 'A' || u > 'Z') break;
                        c = c * 26 + (u - 'A' + 1);
                    }
                    // Columns follow the same rule: B2 and then a cell with no r give columns 2
                    // and 3.
                    col = c > col ? c : col + 1;
                    cellType = a.value(QLatin1String("t")).toString();
                    cellStyle = a.value(QLatin1String("s")).toInt();
                    text.clear();
                    inCell = true;
                } else if (inCell && n == QLatin1String("v")) {
                    inValue = true;
                } else if (inCell && n == QLatin1String("is")) {
                    inInline = true;
                } else if (inInline && n == QLatin1String("rPh")) {
                    ++phonetic;
                } else if (inInline && n == QLatin1String("t")) {
                    inT = !phonetic;
                }
                break;
            }
            case QXmlStreamReader::EndElement: {
                auto n = x.name();
                if (n == QLatin1String("c")) {
                    QVariant v = cellValue();
                    if (v.isValid() && col >= 1) {
                        // Grows the row just far enough for this column, leaving gaps invalid: A
                        // and D filled give four entries, the middle two invalid. Empty cells do
                        // not make it grow, so the last entry is a real value.
                        if (int(values.size()) < col) values.resize(size_t(col));
                        values[size_t(col - 1)] = v;
                    }
                    inCell = false;
                } else if (n == QLatin1String("v")) {
                    inValue = false;
                } else if (n == QLatin1String("is")) {
                    inInline = false;
                } else if (n == QLatin1String("rPh")) {
                    --phonetic;
                } else if (n == QLatin1String("t")) {
                    inT = false;
                } else if (n == QLatin1String("row")) {
                    if (!values.empty() && !onRow(row, values)) stop = true;
                }
                break;
            }
            case QXmlStreamReader::Characters:
                // A formula's own text sits in an f element, which sets neither flag, so it is not
                // gathered.
                if (inValue || inT) text += x.text();
                break;
            default: break;
            }
        }
        if (stop) return true;
        // Running out of data shows up as PrematureEndOfDocumentError, from which the reader
        // recovers after addData; other errors are final.
        if (x.hasError() && x.error() != QXmlStreamReader::PrematureEndOfDocumentError) {
            error = QStringLiteral("%1: sheet %2 cannot be read: %3").arg(path, names[index], x.errorString());
            return false;
        }
        QByteArray chunk = zs.read();
        if (zs.failed()) {
            error = QStringLiteral("%1: sheet %2 cannot be unpacked").arg(path, names[index]);
            return false;
        }
        if (chunk.isEmpty()) break;
        x.addData(chunk);
    }
    // The part has ended, so lacking data now means the document was cut short. Rows completed
    // before that have already gone to onRow.
    if (x.hasError()) {
        error = QStringLiteral("%1: sheet %2 ends too early").arg(path, names[index]);
        return false;
    }
    return true;
}

// The sheet's tree read as readXlsx reads the stream: the same rows, columns, values and stop.
bool SpreadsheetReader::Impl::readParsed(const pugi::xml_document& doc, const RowFn& onRow) {
    // The tree is known to be well formed by now, so there is no error to report and both the end
    // and a stop give true. strings, styles and date1904 must have been filled by openXlsx().
    int row = 0, col = 0, cellStyle = 0;
    std::string cellType, text;
    bool inCell = false, inValue = false, inInline = false, inT = false;
    int phonetic = 0;
    std::vector<QVariant> values;
    const auto cellValue = [&]() -> QVariant {
        if (cellType == "inlineStr") return decodeOfficeEscapes(QString::fromStdString(text));
        if (text.empty()) return {};
        const QString t = QString::fromStdString(text);
        if (cellType == "s") {
            const int i = t.trimmed().toInt();
            return i >= 0 && i < int(strings.size()) ? QVariant(strings[size_t(i)]) : QVariant();
        }
        if (cellType == "str" || cellType == "e") return decodeOfficeEscapes(t);
        if (cellType == "b") return t.trimmed() == QLatin1String("1") || t.trimmed() == QLatin1String("true");
        bool ok = false;
        const double n = t.trimmed().toDouble(&ok);
        if (!ok) return t;
        if (styles.isDate(cellStyle)) return dateOfSerial(n, date1904);
        return n;
    };
    walk(
        doc,
        [&](const char* n, pugi::xml_node e) {
            if (!std::strcmp(n, "row")) {
                const int r = intOf(e.attribute("r").value());
                row = r > row ? r : row + 1;
                col = 0;
                values.clear();
            } else if (!std::strcmp(n, "c")) {
                const int c = columnOf(e.attribute("r").value());
                col = c > col ? c : col + 1;
                cellType = e.attribute("t").value();
                cellStyle = intOf(e.attribute("s").value());
                text.clear();
                inCell = true;
            } else if (inCell && !std::strcmp(n, "v")) {
                inValue = true;
            } else if (inCell && !std::strcmp(n, "is")) {
                inInline = true;
            } else if (inInline && !std::strcmp(n, "rPh")) {
                ++phonetic;
            } else if (inInline && !std::strcmp(n, "t")) {
                inT = !phonetic;
            }
            return true;
        },
        [&](const char* t) {
            if (inValue || inT) text += t;
        },
        [&](const char* n) {
            if (!std::strcmp(n, "c")) {
                QVariant v = cellValue();
                if (v.isValid() && col >= 1) {
                    if (int(values.size()) < col) values.resize(size_t(col));
                    values[size_t(col - 1)] = v;
                }
                inCell = false;
            } else if (!std::strcmp(n, "v")) {
                inValue = false;
            } else if (!std::strcmp(n, "is")) {
                inInline = false;
            } else if (!std::strcmp(n, "rPh")) {
                --phonetic;
            } else if (!std::strcmp(n, "t")) {
                inT = false;
            } else if (!std::strcmp(n, "row")) {
                if (!values.empty() && !onRow(row, values)) return false;   // stopped: a read that ends well
            }
            return true;
        });
    return true;
}

bool SpreadsheetReader::Impl::openXls() {
    int rc = freexl_open(QFile::encodeName(path).constData(), &xls);
    if (rc != FREEXL_OK) {
        error = QStringLiteral("%1 cannot be read as an old workbook (%2)").arg(path).arg(rc);
        xls = nullptr;
        return false;
    }
    unsigned int count = 0;
    if (freexl_get_info(xls, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) count = 0;
    for (unsigned int i = 0; i < count; ++i) {
        const char* name = nullptr;
        freexl_get_worksheet_name(xls, (unsigned short)i, &name);
        // A name that cannot be had is stored as empty, so that an entry's index stays the sheet
        // number passed to FreeXL.
        names << QString::fromUtf8(name ? name : "");
    }
    return true;
}

bool SpreadsheetReader::Impl::readXls(int index, const RowFn& onRow) {
    // FreeXL's size and cell calls work on the active sheet, so this has to come first.
    if (freexl_select_active_worksheet(xls, (unsigned short)index) != FREEXL_OK) {
        error = QStringLiteral("%1: sheet %2 cannot be read").arg(path, names[index]);
        return false;
    }
    unsigned int rows = 0;
    unsigned short cols = 0;
    if (freexl_worksheet_dimensions(xls, &rows, &cols) != FREEXL_OK) {
        error = QStringLiteral("%1: sheet %2 cannot be read").arg(path, names[index]);
        return false;
    }
    std::vector<QVariant> values;
    for (unsigned int r = 0; r < rows; ++r) {
        // Sets the full width again for each row, since the trimming below may have shortened the
        // vector.
        values.assign(cols, QVariant());
        bool any = false;
        for (unsigned short c = 0; c < cols; ++c) {
            FreeXL_CellValue cell;
            if (freexl_get_cell_value(xls, r, c, &cell) != FREEXL_OK) continue;
            QVariant v;
            switch (cell.type) {
            // Whole numbers become double, so callers meet one number type for both kinds of
            // workbook.
            case FREEXL_CELL_INT: v = double(cell.value.int_value); break;
            case FREEXL_CELL_DOUBLE: v = cell.value.double_value; break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT: v = QString::fromUtf8(cell.value.text_value); break;
            case FREEXL_CELL_DATE:
                v = QDate::fromString(QString::fromLatin1(cell.value.text_value), QStringLiteral("yyyy-MM-dd"));
                break;
            case FREEXL_CELL_DATETIME: {
                QDateTime dt = QDateTime::fromString(QString::fromLatin1(cell.value.text_value),
                                                     QStringLiteral("yyyy-MM-dd HH:mm:ss"));
                // Midnight is taken as no time of day: 2024-03-01 00:00:00 becomes the date
                // 2024-03-01.
                v = dt.time() == QTime(0, 0) ? QVariant(dt.date()) : QVariant(dt);
                break;
            }
            case FREEXL_CELL_TIME: v = QString::fromLatin1(cell.value.text_value); break;
            default: break;
            }
            if (v.isValid()) {
                values[c] = v;
                any = true;
            }
        }
        if (!any) continue;
        while (!values.empty() && !values.back().isValid()) values.pop_back();
        // FreeXL counts rows from 0, callers from 1. A stop asked for by onRow is a successful
        // read.
        if (!onRow(int(r) + 1, values)) return true;
    }
    return true;
}

bool SpreadsheetReader::readSheet(const QString& name, const RowFn& onRow) {
    int index = -1;
    for (int i = 0; i < d->names.size(); ++i)
        if (d->names[i].compare(name, Qt::CaseInsensitive) == 0) { index = i; break; }
    if (index < 0) {
        d->error = QStringLiteral("no sheet %1").arg(name);
        return false;
    }
    if (d->kind == Kind::Xlsx) {
        if (d->parts[index].isEmpty()) {
            d->error = QStringLiteral("sheet %1 is no worksheet").arg(name);
            return false;
        }
        return d->readXlsx(index, onRow);
    }
    if (d->kind == Kind::Xls) return d->readXls(index, onRow);
    d->error = QStringLiteral("no workbook is open");
    return false;
}

std::vector<std::vector<QVariant>> SpreadsheetReader::readAll(const QString& name) {
    std::vector<std::vector<QVariant>> out;
    readSheet(name, [&](int row, const std::vector<QVariant>& values) {
        // readSheet() passes over empty rows, so the gaps are filled here: values in rows 2 and 5
        // give five entries, with 1, 3 and 4 empty. Row numbers start at 1, so row - 1 is a proper
        // index.
        if (int(out.size()) < row) out.resize(size_t(row));
        out[size_t(row - 1)] = values;
        return true;
    });
    return out;
}

}  // namespace office
