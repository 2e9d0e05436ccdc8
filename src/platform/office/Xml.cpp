/*
 * Wraps pugixml for the parts of office documents: parseXml fills a tree and writeXml turns it
 * back into bytes. nsOf finds the prefix a root gives a namespace, and child, childInOrder and
 * isElement take that Ns and compare whole prefixed names. xmlText and decodeOfficeEscapes both
 * rest on escapeAt, so they agree on what counts as an escape.
 */
#include "platform/office/Xml.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace office::detail {

bool parseXml(pugi::xml_document& doc, const QByteArray& data) {
    pugi::xml_parse_result r = doc.load_buffer(data.constData(), size_t(data.size()),
                                               pugi::parse_default | pugi::parse_declaration |
                                                   pugi::parse_ws_pcdata_single,
                                               pugi::encoding_auto);
    return bool(r);
}

namespace {
struct ByteWriter : pugi::xml_writer {
    QByteArray out;
    void write(const void* data, size_t size) override {
        out.append(static_cast<const char*>(data), qsizetype(size));
    }
};
}  // namespace

QByteArray writeXml(const pugi::xml_document& doc) {
    ByteWriter w;
    // Only a declaration that is the first child counts. format_no_declaration stops pugixml from
    // adding one of its own after this text; a declaration node already in the document is still
    // written by save.
    if (doc.first_child().type() != pugi::node_declaration)
        w.out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n";
    doc.save(w, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return w.out;
}

// Looks only at the attributes of `root` itself. If xmlns:w carries this uri the prefix is "w" and
// q("p") gives "w:p". An empty prefix comes back both for the default namespace and for a uri not
// declared here, so the result does not tell the two apart.
Ns nsOf(pugi::xml_node root, const char* uri) {
    for (pugi::xml_attribute a : root.attributes()) {
        const char* n = a.name();
        if (std::strcmp(a.value(), uri) != 0) continue;
        if (std::strcmp(n, "xmlns") == 0) return Ns{};
        if (std::strncmp(n, "xmlns:", 6) == 0) return Ns{std::string(n + 6)};
    }
    return Ns{};
}

const char* localName(const char* qname) {
    const char* c = std::strchr(qname, ':');
    return c ? c + 1 : qname;
}

bool isElement(pugi::xml_node n, const Ns& ns, const char* local) {
    return n.type() == pugi::node_element && n.name() == ns.q(local);
}

void setAttr(pugi::xml_node node, const char* name, const char* value) {
    pugi::xml_attribute a = node.attribute(name);
    if (!a) a = node.append_attribute(name);
    a.set_value(value);
}

void setAttr(pugi::xml_node node, const char* name, const QString& value) {
    setAttr(node, name, value.toUtf8().constData());
}

void setAttr(pugi::xml_node node, const char* name, long long value) {
    setAttr(node, name, std::to_string(value).c_str());
}

void setAttrD(pugi::xml_node node, const char* name, double value) {
    setAttr(node, name, numberText(value).c_str());
}

QString attr(pugi::xml_node node, const char* name) {
    return QString::fromUtf8(node.attribute(name).value());
}

pugi::xml_node child(pugi::xml_node parent, const Ns& ns, const char* local) {
    return parent.child(ns.q(local).c_str());
}

// With the order a, b, c and a parent holding a and c, asking for b collects c as a later name and
// inserts b before it. A `local` that is not in `order` has no later names and goes to the end.
pugi::xml_node childInOrder(pugi::xml_node parent, const Ns& ns, const char* local,
                            std::initializer_list<const char*> order) {
    std::string q = ns.q(local);
    if (!parent.first_child()) return parent.append_child(q.c_str());   // nothing to keep order with
    pugi::xml_node existing = parent.child(q.c_str());
    if (existing) return existing;
    // The names that must come after `local`.
    bool after = false;
    std::vector<std::string> later;
    for (const char* o : order) {
        // Tested before the flag is set, so `local` itself stays out of the later names.
        if (after) later.push_back(ns.q(o));
        if (std::strcmp(o, local) == 0) after = true;
    }
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) continue;
        for (const std::string& l : later)
            if (l == c.name()) return parent.insert_child_before(q.c_str(), c);
    }
    return parent.append_child(q.c_str());
}

namespace {
bool xmlAllowed(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}
bool isHex(QChar c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
// True when text[i..] reads "_xHHHH_".
bool escapeAt(const QString& text, qsizetype i) {
    if (i + 7 > text.size()) return false;
    if (text[i] != '_' || (text[i + 1] != 'x' && text[i + 1] != 'X') || text[i + 6] != '_') return false;
    for (int k = 2; k < 6; ++k)
        if (!isHex(text[i + k])) return false;
    return true;
}
}  // namespace

QString xmlText(const QString& text, bool officeEscapes) {
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        QChar c = text[i];
        char32_t code = c.unicode();
        if (c.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) {
            out += c;
            out += text[i + 1];
            ++i;
            continue;
        }
        if (c.isSurrogate()) continue;   // a lone half of a pair cannot be written
        if (!xmlAllowed(code)) {
            // U+000B becomes "_x000b_", toUpper makes it "_X000B_", and the replace restores the
            // small x.
            if (officeEscapes) out += QStringLiteral("_x%1_").arg(uint(code), 4, 16, QChar('0')).toUpper().replace("_X", "_x");
            continue;
        }
        // Only the underscore is replaced and the rest is copied as it is: "_x0041_" becomes
        // "_x005F_x0041_", which decodes to "_" followed by the plain text "x0041_".
        if (officeEscapes && c == '_' && escapeAt(text, i)) {
            out += QStringLiteral("_x005F_");
            continue;
        }
        out += c;
    }
    return out;
}

QString decodeOfficeEscapes(const QString& text) {
    if (!text.contains(QStringLiteral("_x"), Qt::CaseInsensitive)) return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (escapeAt(text, i)) {
            bool ok = false;
            uint code = text.mid(i + 2, 4).toUInt(&ok, 16);
            if (ok) {
                out += QChar(char16_t(code));
                // Six here and one from the loop pass the whole escape, so a decoded underscore
                // cannot begin another one.
                i += 6;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::string numberText(double v) {
    if (!std::isfinite(v)) return "0";
    // Whole values go around to_chars, whose shortest form of 100000 is "1e+05". The bound keeps
    // the cast well within long long.
    if (v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string((long long)v);
    char buf[64];
    // to_chars writes no terminating zero; r.ptr marks the end of the digits.
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

}  // namespace office::detail
