#pragma once
// Small helpers over pugixml for the parts of office documents: strict parsing that keeps the
// declaration, raw writing, element names under whatever prefix a part gives a namespace,
// children inserted where the schema wants them, and text made safe for XML.

#include <QByteArray>
#include <QString>

#include <pugixml.hpp>

#include <initializer_list>
#include <string>

namespace office::detail {

inline constexpr const char kSpreadsheetNs[] = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
inline constexpr const char kWordNs[] = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
inline constexpr const char kRelNs[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
inline constexpr const char kPackageRelNs[] = "http://schemas.openxmlformats.org/package/2006/relationships";
inline constexpr const char kRelTypeBase[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// Parses with the declaration kept and whitespace-only text kept where it is an element's only
// content (a " " in a text run matters).
bool parseXml(pugi::xml_document& doc, const QByteArray& data);
// Writes without added indentation; adds a standalone declaration when the part had none.
QByteArray writeXml(const pugi::xml_document& doc);

// Element names under the prefix the document uses for a namespace ("" for the default one).
struct Ns {
    std::string prefix;
    std::string q(const char* local) const {
        std::string out;
        out.reserve(prefix.size() + 1 + std::char_traits<char>::length(local));
        if (!prefix.empty()) {
            out.append(prefix);
            out.push_back(':');
        }
        out.append(local);
        return out;
    }
};
Ns nsOf(pugi::xml_node root, const char* uri);
// The name without its prefix.
const char* localName(const char* qname);
bool isElement(pugi::xml_node n, const Ns& ns, const char* local);

// Sets an attribute, adding it only when it is not there yet.
void setAttr(pugi::xml_node node, const char* name, const char* value);
void setAttr(pugi::xml_node node, const char* name, const QString& value);
void setAttr(pugi::xml_node node, const char* name, long long value);
void setAttrD(pugi::xml_node node, const char* name, double value);
QString attr(pugi::xml_node node, const char* name);

// The child `local`; when missing, inserted before the first child that comes after it in
// `order` (the schema's sequence of the parent's children).
pugi::xml_node childInOrder(pugi::xml_node parent, const Ns& ns, const char* local,
                            std::initializer_list<const char*> order);
pugi::xml_node child(pugi::xml_node parent, const Ns& ns, const char* local);

// Text fit for an XML text node: characters XML cannot hold are written as the office escape
// "_xHHHH_" (spreadsheets) or dropped (letters); a literal "_xHHHH_" is escaped so that it
// reads back as written.
QString xmlText(const QString& text, bool officeEscapes);
// Reads the office escapes back.
QString decodeOfficeEscapes(const QString& text);

// Numbers as the documents write them: shortest form that reads back the same.
std::string numberText(double v);

}  // namespace office::detail
