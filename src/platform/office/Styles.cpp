/*
 * Holds a workbook's style sheet as an XML tree, answers questions about its cell formats and adds
 * new ones. load() must succeed first: it fills in missing lists, and index() records fonts,
 * borders and cell formats by position, which is the id the file uses. derive() applies a change
 * to a copy of a format through deriveNew() and intern(), which reuses an equal entry or appends
 * one. Entries already there are not altered, so ids in use keep their meaning and the caches stay
 * right. save() writes the tree with its counts brought up to date.
 */
#include "platform/office/Styles.h"

#include <QRegularExpression>

#include <map>
#include <sstream>

namespace office::detail {

namespace {

// These lists give the order of an element's children and go to childInOrder, so that a child it
// adds lands in its proper place.
constexpr std::initializer_list<const char*> kStyleSheetOrder = {
    "numFmts", "fonts", "fills", "borders", "cellStyleXfs", "cellXfs", "cellStyles", "dxfs",
    "tableStyles", "colors", "extLst"};
constexpr std::initializer_list<const char*> kFontOrder = {
    "b", "i", "strike", "condense", "extend", "outline", "shadow", "u", "vertAlign", "sz",
    "color", "name", "family", "charset", "scheme"};
constexpr std::initializer_list<const char*> kBorderOrder = {
    "start", "left", "end", "right", "top", "bottom", "diagonal", "vertical", "horizontal"};
constexpr std::initializer_list<const char*> kXfOrder = {"alignment", "protection", "extLst"};

// What load() starts from when given no bytes. It has one font, one border and one cell format, so
// index 0 is valid in the lists the class falls back on.
const char kNewStyles[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
    "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<fonts count=\"1\"><font><sz val=\"11\"/><color rgb=\"FF000000\"/><name val=\"Calibri\"/>"
    "<family val=\"2\"/></font></fonts>"
    "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
    "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
    "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
    "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
    "<cellXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/></cellXfs>"
    "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
    "<dxfs count=\"0\"/><tableStyles count=\"0\"/>"
    "</styleSheet>";

// Codes of formats a file may use by id without spelling them out. The escaped question marks in
// format 13 keep the compiler from reading two of them and a slash as a trigraph.
const std::map<int, const char*>& builtinFormats() {
    static const std::map<int, const char*> m = {
        {0, "General"}, {1, "0"}, {2, "0.00"}, {3, "#,##0"}, {4, "#,##0.00"}, {9, "0%"},
        {10, "0.00%"}, {11, "0.00E+00"}, {12, "# ?/?"}, {13, "# ?\?/?\?"}, {14, "mm-dd-yy"},
        {15, "d-mmm-yy"}, {16, "d-mmm"}, {17, "mmm-yy"}, {18, "h:mm AM/PM"},
        {19, "h:mm:ss AM/PM"}, {20, "h:mm"}, {21, "h:mm:ss"}, {22, "m/d/yy h:mm"},
        {37, "#,##0 ;(#,##0)"}, {38, "#,##0 ;[Red](#,##0)"}, {39, "#,##0.00;(#,##0.00)"},
        {40, "#,##0.00;[Red](#,##0.00)"}, {45, "mm:ss"}, {46, "[h]:mm:ss"}, {47, "mmss.0"},
        {48, "##0.0E+0"}, {49, "@"}};
    return m;
}

// Covers more ids than the table above: 30 counts as a date, though numberFormatOf() has no code
// for it unless the file defines one.
bool builtinIsDate(int id) {
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) ||
           (id >= 50 && id <= 58) || (id >= 71 && id <= 81);
}

// Text form of a node, used to tell whether two entries are equal. Attribute order counts, so the
// same font written in another order gets another key; that costs a second entry but mixes nothing
// up.
std::string keyOf(pugi::xml_node n) {
    std::ostringstream s;
    n.print(s, "", pugi::format_raw);
    return s.str();
}

const char* hName(HAlign a) {
    switch (a) {
    case HAlign::General: return "general";
    case HAlign::Left: return "left";
    case HAlign::Center: return "center";
    case HAlign::Right: return "right";
    case HAlign::Fill: return "fill";
    case HAlign::Justify: return "justify";
    case HAlign::CenterAcross: return "centerContinuous";
    case HAlign::Distributed: return "distributed";
    }
    return "general";
}

const char* vName(VAlign a) {
    switch (a) {
    case VAlign::Top: return "top";
    case VAlign::Center: return "center";
    case VAlign::Bottom: return "bottom";
    case VAlign::Justify: return "justify";
    case VAlign::Distributed: return "distributed";
    }
    return "bottom";
}

// An element with no val means on, so switching on removes a val that might say 0, and switching
// off removes the whole element.
void setFlag(pugi::xml_node font, const Ns& ns, const char* local, bool on) {
    pugi::xml_node n = font.child(ns.q(local).c_str());
    if (on) {
        if (!n) n = childInOrder(font, ns, local, kFontOrder);
        n.remove_attribute("val");
    } else if (n) {
        font.remove_child(n);
    }
}

void setEdge(pugi::xml_node border, const Ns& ns, const char* local) {
    // "left"/"right" may be written "start"/"end" by some programs.
    pugi::xml_node e = border.child(ns.q(local).c_str());
    if (!e && std::string(local) == "left") e = border.child(ns.q("start").c_str());
    if (!e && std::string(local) == "right") e = border.child(ns.q("end").c_str());
    if (!e) e = childInOrder(border, ns, local, kBorderOrder);
    // Replaces a line style already there, so a medium edge becomes thin.
    setAttr(e, "style", "thin");
    // Automatic colour: no colour element.
    pugi::xml_node c = e.child(ns.q("color").c_str());
    if (c) e.remove_child(c);
}

}  // namespace

// Returns false for text that cannot be parsed or whose root is not styleSheet. The caches go
// first, because their indexes and keys belong to the previous sheet.
bool Styles::load(const QByteArray& xml) {
    doc_.reset();
    derived_.clear();
    alignment_.clear();
    faces_.clear();
    changed_ = xml.isEmpty();
    if (!parseXml(doc_, xml.isEmpty() ? QByteArray(kNewStyles) : xml)) return false;
    root_ = doc_.document_element();
    ns_ = nsOf(root_, kSpreadsheetNs);
    if (root_.name() != ns_.q("styleSheet")) return false;
    // May be a null node; numberFormatId() makes the list when the first custom code needs it.
    numFmts_ = child(root_, ns_, "numFmts");
    fonts_ = childInOrder(root_, ns_, "fonts", kStyleSheetOrder);
    // Fonts, borders and cell formats get at least one entry each, because derive() and
    // deriveNew() fall back on index 0 when an id is out of range.
    if (!fonts_.first_child()) {
        pugi::xml_node f = fonts_.append_child(ns_.q("font").c_str());
        setAttr(f.append_child(ns_.q("sz").c_str()), "val", "11");
        setAttr(f.append_child(ns_.q("name").c_str()), "val", "Calibri");
    }
    if (!child(root_, ns_, "fills")) {
        // Spreadsheet programs take the first two fills as reserved, so a list made here starts
        // with both.
        pugi::xml_node fills = childInOrder(root_, ns_, "fills", kStyleSheetOrder);
        setAttr(fills.append_child(ns_.q("fill").c_str()).append_child(ns_.q("patternFill").c_str()),
                "patternType", "none");
        setAttr(fills.append_child(ns_.q("fill").c_str()).append_child(ns_.q("patternFill").c_str()),
                "patternType", "gray125");
    }
    borders_ = childInOrder(root_, ns_, "borders", kStyleSheetOrder);
    if (!borders_.first_child()) borders_.append_child(ns_.q("border").c_str());
    cellXfs_ = childInOrder(root_, ns_, "cellXfs", kStyleSheetOrder);
    if (!cellXfs_.first_child()) {
        pugi::xml_node x = cellXfs_.append_child(ns_.q("xf").c_str());
        setAttr(x, "numFmtId", "0");
        setAttr(x, "fontId", "0");
        setAttr(x, "fillId", "0");
        setAttr(x, "borderId", "0");
    }
    // Comes last, so that the entries added above get their positions too.
    index();
    return true;
}

void Styles::index() {
    auto collect = [&](pugi::xml_node list, const char* local, std::vector<pugi::xml_node>& items,
                       std::unordered_map<std::string, int>& keys) {
        items.clear();
        keys.clear();
        for (pugi::xml_node n = list.first_child(); n; n = n.next_sibling()) {
            // Comments and blank text between entries must not count, or the ids after them would
            // be off.
            if (!isElement(n, ns_, local)) continue;
            // emplace keeps the first of equal entries: if fonts 0 and 3 are the same, the key
            // leads to 0, while items still holds both, so that font 4 stays 4.
            keys.emplace(keyOf(n), int(items.size()));
            items.push_back(n);
        }
    };
    collect(fonts_, "font", fontList_, fontKeys_);
    collect(borders_, "border", borderList_, borderKeys_);
    collect(cellXfs_, "xf", xfs_, xfKeys_);
    customFormats_.clear();
    if (numFmts_) {
        for (pugi::xml_node n = numFmts_.first_child(); n; n = n.next_sibling()) {
            if (!isElement(n, ns_, "numFmt")) continue;
            customFormats_[n.attribute("numFmtId").as_int()] = attr(n, "formatCode");
        }
    }
}

QByteArray Styles::save() {
    // New entries are appended without touching the count attributes, so these are set from the
    // lists just before writing.
    auto count = [&](pugi::xml_node list, size_t n) {
        if (list) setAttr(list, "count", (long long)n);
    };
    count(fonts_, fontList_.size());
    count(borders_, borderList_.size());
    count(cellXfs_, xfs_.size());
    if (numFmts_) count(numFmts_, customFormats_.size());
    return writeXml(doc_);
}

// Gives the position of an entry equal to candidate, appending a copy if there is none. list,
// items and keys belong together and must grow in step: with three fonts, a new one becomes 3, and
// asking again gives 3. The candidate may live in a temporary document, since what is kept is the
// copy.
int Styles::intern(pugi::xml_node list, pugi::xml_node candidate,
                   std::unordered_map<std::string, int>& keys, std::vector<pugi::xml_node>& items) {
    std::string key = keyOf(candidate);
    auto it = keys.find(key);
    if (it != keys.end()) return it->second;
    pugi::xml_node added = list.append_copy(candidate);
    int idx = int(items.size());
    items.push_back(added);
    keys.emplace(key, idx);
    changed_ = true;
    return idx;
}

int Styles::numberFormatId(const QString& code) {
    if (code.isEmpty() || code.compare(QStringLiteral("General"), Qt::CaseInsensitive) == 0) return 0;
    // Programs show format 14 in the date order of the user's locale, so the code mm-dd-yy does
    // not map to it and gets a custom entry that keeps its order.
    for (auto& [id, c] : builtinFormats())
        if (id != 14 && code == QLatin1String(c)) return id;
    for (auto& [id, c] : customFormats_)
        if (c == code) return id;
    // Custom ids start at 164, above the built-in ones, and the next is one past the highest: 164
    // and 170 in use give 171.
    int next = 164;
    for (auto& [id, c] : customFormats_) next = std::max(next, id + 1);
    if (!numFmts_) {
        numFmts_ = childInOrder(root_, ns_, "numFmts", kStyleSheetOrder);
    }
    pugi::xml_node n = numFmts_.append_child(ns_.q("numFmt").c_str());
    setAttr(n, "numFmtId", (long long)next);
    setAttr(n, "formatCode", code);
    customFormats_[next] = code;
    changed_ = true;
    return next;
}

// A change as a short key: each part present or not, and its value.
std::string Styles::keyOfChange(int xf, const Change& c) {
    // A field added to Change must be added here too, or derive() would hand back the result of a
    // different change. Twelve marks follow the number in fixed places: xf 3 with bold on gives
    // 31, eleven dashes and two bars.
    std::string k = std::to_string(xf);
    auto flag = [&](const std::optional<bool>& b) { k += !b ? '-' : *b ? '1' : '0'; };
    flag(c.bold);
    flag(c.italic);
    flag(c.underline);
    flag(c.wrap);
    flag(c.shrink);
    k += c.hAlign ? char('a' + int(*c.hAlign)) : '-';
    k += c.vAlign ? char('a' + int(*c.vAlign)) : '-';
    k += c.left ? 'L' : '-';
    k += c.right ? 'R' : '-';
    k += c.top ? 'T' : '-';
    k += c.bottom ? 'B' : '-';
    k += c.noBorders ? 'N' : '-';
    if (c.size) k += '|' + std::to_string(*c.size);
    k += '|';
    // The + tells a text that is present but empty from one that is absent: an empty number format
    // sets General, an absent one leaves the format as it is.
    if (c.fontName) k += '+' + c.fontName->toStdString();
    k += '|';
    if (c.numberFormat) k += '+' + c.numberFormat->toStdString();
    return k;
}

// An id out of range counts as 0, and an empty change returns the id as it is. The memo saves
// copying and printing nodes when many cells ask for the same change.
int Styles::derive(int xf, const Change& change) {
    if (xf < 0 || xf >= int(xfs_.size())) xf = 0;
    if (change.empty()) return xf;
    // Cell formats are only ever added, so a change of a format always gives the same one.
    std::string memoKey = keyOfChange(xf, change);
    if (auto it = derived_.find(memoKey); it != derived_.end()) return it->second;
    const int result = deriveNew(xf, change);
    derived_.emplace(std::move(memoKey), result);
    return result;
}

// Works on copies in scratch documents, since the originals may be shared by other cells. xf must
// be in range, which derive() ensures. Font and border are interned before the format, because its
// key contains their ids.
int Styles::deriveNew(int xf, const Change& change) {
    pugi::xml_document scratch;
    pugi::xml_node x = scratch.append_copy(xfs_[size_t(xf)]);

    if (change.bold || change.italic || change.underline || change.size || change.fontName) {
        int fontId = x.attribute("fontId").as_int();
        if (fontId < 0 || fontId >= int(fontList_.size())) fontId = 0;
        pugi::xml_document fs;
        pugi::xml_node f = fs.append_copy(fontList_[size_t(fontId)]);
        if (change.bold) setFlag(f, ns_, "b", *change.bold);
        if (change.italic) setFlag(f, ns_, "i", *change.italic);
        if (change.underline) setFlag(f, ns_, "u", *change.underline);   // single underline
        if (change.size && *change.size > 0)
            setAttrD(childInOrder(f, ns_, "sz", kFontOrder), "val", *change.size);
        if (change.fontName && !change.fontName->isEmpty()) {
            setAttr(childInOrder(f, ns_, "name", kFontOrder), "val", *change.fontName);
            // A theme scheme would make the program show the theme's font instead.
            if (pugi::xml_node s = child(f, ns_, "scheme")) f.remove_child(s);
        }
        setAttr(x, "fontId", (long long)intern(fonts_, f, fontKeys_, fontList_));
        setAttr(x, "applyFont", "1");
    }
    if (change.left || change.right || change.top || change.bottom || change.noBorders) {
        int borderId = x.attribute("borderId").as_int();
        if (borderId < 0 || borderId >= int(borderList_.size())) borderId = 0;
        pugi::xml_document bs;
        pugi::xml_node b = bs.append_copy(borderList_[size_t(borderId)]);
        // Clearing comes before drawing, so a change with both noBorders and bottom ends with a
        // bottom line alone.
        if (change.noBorders) {
            // Every edge without a line, as the workbook's first border holds them.
            while (pugi::xml_node e = b.first_child()) b.remove_child(e);
            for (const char* e : {"left", "right", "top", "bottom", "diagonal"})
                b.append_child(ns_.q(e).c_str());
            // The diagonal flags are attributes of the border itself, so removing its children
            // does not reach them.
            b.remove_attribute("diagonalUp");
            b.remove_attribute("diagonalDown");
        }
        if (change.left) setEdge(b, ns_, "left");
        if (change.right) setEdge(b, ns_, "right");
        if (change.top) setEdge(b, ns_, "top");
        if (change.bottom) setEdge(b, ns_, "bottom");
        setAttr(x, "borderId", (long long)intern(borders_, b, borderKeys_, borderList_));
        setAttr(x, "applyBorder", "1");
    }
    if (change.numberFormat) {
        setAttr(x, "numFmtId", (long long)numberFormatId(*change.numberFormat));
        setAttr(x, "applyNumberFormat", "1");
    }
    if (change.hAlign || change.vAlign || change.wrap || change.shrink) {
        pugi::xml_node a = childInOrder(x, ns_, "alignment", kXfOrder);
        if (change.hAlign) {
            // General and Bottom are the defaults and are written as a missing attribute; one
            // spelling for one meaning lets intern() find equal formats.
            if (*change.hAlign == HAlign::General) a.remove_attribute("horizontal");
            else setAttr(a, "horizontal", hName(*change.hAlign));
        }
        if (change.vAlign) {
            if (*change.vAlign == VAlign::Bottom) a.remove_attribute("vertical");
            else setAttr(a, "vertical", vName(*change.vAlign));
        }
        if (change.wrap) {
            if (*change.wrap) setAttr(a, "wrapText", "1");
            else a.remove_attribute("wrapText");
        }
        if (change.shrink) {
            if (*change.shrink) setAttr(a, "shrinkToFit", "1");
            else a.remove_attribute("shrinkToFit");
        }
        setAttr(x, "applyAlignment", "1");
    }
    return intern(cellXfs_, x, xfKeys_, xfs_);
}

// Fields at their default say nothing, so a CellStyle can switch bold on but not off, and General
// or Bottom alignment leaves what the format has.
Styles::Change Styles::changeOf(const CellStyle& s) {
    Change c;
    if (s.bold) c.bold = true;
    if (s.italic) c.italic = true;
    if (s.fontSize > 0) c.size = s.fontSize;
    if (!s.fontName.isEmpty()) c.fontName = s.fontName;
    if (s.hAlign != HAlign::General) c.hAlign = s.hAlign;
    if (s.vAlign != VAlign::Bottom) c.vAlign = s.vAlign;
    if (s.wrap) c.wrap = true;
    if (s.borders) c.left = c.right = c.top = c.bottom = true;
    if (s.edges & Sheet::Left) c.left = true;
    if (s.edges & Sheet::Right) c.right = true;
    if (s.edges & Sheet::Top) c.top = true;
    if (s.edges & Sheet::Bottom) c.bottom = true;
    if (!s.numberFormat.isEmpty()) c.numberFormat = s.numberFormat;
    return c;
}

// The file's own codes are asked before the built-in ones, so a file that defines a built-in id
// wins. An id known to neither gives an empty string.
QString Styles::numberFormatOf(int xf) const {
    if (xf < 0 || xf >= int(xfs_.size())) return QStringLiteral("General");
    int id = xfs_[size_t(xf)].attribute("numFmtId").as_int();
    auto c = customFormats_.find(id);
    if (c != customFormats_.end()) return c->second;
    auto b = builtinFormats().find(id);
    return b != builtinFormats().end() ? QString::fromLatin1(b->second) : QString();
}

unsigned char Styles::alignmentOf(int xf) const {
    // Bit 0 marks an entry as read, so 0 can mean not looked up yet. A format that wraps but does
    // not shrink gives 3, one that does both gives 7.
    if (xf < 0 || xf >= int(xfs_.size())) return 1;
    if (alignment_.size() < xfs_.size()) alignment_.resize(xfs_.size(), 0);
    unsigned char& a = alignment_[size_t(xf)];
    if (!a) {
        // Cell formats never change once made, so what is read here holds.
        const pugi::xml_node al = child(xfs_[size_t(xf)], ns_, "alignment");
        const auto on = [&](const char* name) {
            const QString v = attr(al, name);
            return v == QLatin1String("1") || v == QLatin1String("true");
        };
        a = 1 | (on("wrapText") ? 2 : 0) | (on("shrinkToFit") ? 4 : 0);
    }
    return a;
}

bool Styles::wraps(int xf) const { return alignmentOf(xf) & 2; }
bool Styles::shrinks(int xf) const { return alignmentOf(xf) & 4; }

Styles::FontFace Styles::faceOf(int xf) const {
    if (xf < 0 || xf >= int(xfs_.size())) xf = 0;
    // derive() may have added formats since the last call, so the cache grows here; its new slots
    // start empty and are filled on first use.
    if (faces_.size() < std::max<size_t>(xfs_.size(), 1)) faces_.resize(std::max<size_t>(xfs_.size(), 1));
    std::optional<FontFace>& cached = faces_[size_t(xf)];
    if (cached) return *cached;
    FontFace face;
    int fontId = xfs_.empty() ? 0 : xfs_[size_t(xf)].attribute("fontId").as_int();
    if (fontId < 0 || fontId >= int(fontList_.size())) fontId = 0;
    if (!fontList_.empty()) {
        const pugi::xml_node f = fontList_[size_t(fontId)];
        const auto flagOn = [&](const char* local) {
            const pugi::xml_node n = child(f, ns_, local);
            if (!n) return false;
            const QString v = attr(n, "val");
            // A b or i element with no val is on, as with 1 or true; 0 is off.
            return v.isEmpty() || v == QLatin1String("1") || v == QLatin1String("true");
        };
        face.family = attr(child(f, ns_, "name"), "val");
        const double size = child(f, ns_, "sz").attribute("val").as_double();
        if (size > 0) face.size = size;
        face.bold = flagOn("b");
        face.italic = flagOn("i");
    }
    cached = face;
    return *cached;
}

// A custom code decides if the file has one for the id, else the built-in ranges do: 164 with the
// code 0.00 is a number, 14 with no code of its own a date.
bool Styles::isDate(int xf) const {
    if (xf < 0 || xf >= int(xfs_.size())) return false;
    int id = xfs_[size_t(xf)].attribute("numFmtId").as_int();
    auto c = customFormats_.find(id);
    if (c != customFormats_.end()) return isDateFormatCode(c->second);
    return builtinIsDate(id);
}

bool Styles::isDateFormatCode(const QString& code) {
    // Date and time letters outside quoted text, escapes and [..] sections (colours, locales).
    QString plain;
    // One pass copies into plain what can be a format letter. The code 0 "days" leaves 0 and a
    // blank, so the d, y and s of the word do not make it a date.
    bool quoted = false;
    int bracket = 0;
    for (qsizetype i = 0; i < code.size(); ++i) {
        QChar c = code[i];
        if (quoted) {
            if (c == '"') quoted = false;
            continue;
        }
        if (c == '"') { quoted = true; continue; }
        // These three take the next character with them, so it must not be read as a format
        // letter: 0\d leaves 0.
        if (c == '\\' || c == '_' || c == '*') { ++i; continue; }
        if (c == '[') {
            // [h], [m], [s] are elapsed times.
            if (i + 2 < code.size() && code[i + 2] == ']' &&
                QStringLiteral("hmsHMS").contains(code[i + 1])) {
                // Keeps the letter, so [h]:mm becomes h:mm and counts as a date, while [Red]0.00
                // loses its whole bracket, d included, and stays a number.
                plain += code[i + 1];
                i += 2;
                continue;
            }
            ++bracket;
            continue;
        }
        if (c == ']') { if (bracket) --bracket; continue; }
        if (!bracket) plain += c;
    }
    // Only the first section (positive numbers) decides.
    plain = plain.section(';', 0, 0);
    // Quoted and escaped semicolons are gone by now, so the cut falls on real section breaks:
    // 0.00;d leaves 0.00, a number.
    static const QRegularExpression dateLetters(QStringLiteral("[dmyhsDMYHS]"));
    if (plain.contains(QStringLiteral("General"), Qt::CaseInsensitive)) return false;
    return plain.contains(dateLetters);
}

}  // namespace office::detail
