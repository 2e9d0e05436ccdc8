#pragma once
// Reads back what a workbook holds for one sheet part: cells, their fonts, borders and
// number formats, straight from the XML the program wrote.

#include "office_fixture.h"

#include <pugixml.hpp>

#include <QStringList>

#include <sstream>

struct XlsxView {
    pugi::xml_document sheet, styles;
    bool ok = false;

    XlsxView(const QString& file, const QString& sheetPart = "xl/worksheets/sheet1.xml") {
        QByteArray s = partOf(file, sheetPart), st = partOf(file, "xl/styles.xml");
        ok = sheet.load_buffer(s.constData(), size_t(s.size())) && styles.load_buffer(st.constData(), size_t(st.size()));
    }
    pugi::xml_node cell(const char* ref) const {
        return sheet.select_node((std::string("//c[@r='") + ref + "']").c_str()).node();
    }
    pugi::xml_node xf(const char* ref) const {
        return nth(styles.child("styleSheet").child("cellXfs"), "xf", cell(ref).attribute("s").as_int());
    }
    static pugi::xml_node nth(pugi::xml_node parent, const char* name, int n) {
        for (pugi::xml_node c : parent.children(name))
            if (n-- == 0) return c;
        return {};
    }
    pugi::xml_node font(const char* ref) const {
        return nth(styles.child("styleSheet").child("fonts"), "font", xf(ref).attribute("fontId").as_int());
    }
    bool bold(const char* ref) const { return bool(font(ref).child("b")); }
    double size(const char* ref) const { return font(ref).child("sz").attribute("val").as_double(); }
    QString numberFormat(const char* ref) const {
        int id = xf(ref).attribute("numFmtId").as_int();
        switch (id) {
        case 0: return "General";
        case 3: return "#,##0";
        case 4: return "#,##0.00";
        case 49: return "@";
        default: break;
        }
        for (pugi::xml_node n : styles.child("styleSheet").child("numFmts").children("numFmt"))
            if (n.attribute("numFmtId").as_int() == id) return QString::fromUtf8(n.attribute("formatCode").value());
        return QString::number(id);
    }
    QString hAlign(const char* ref) const { return QString::fromUtf8(xf(ref).child("alignment").attribute("horizontal").value()); }
    // The sides with a line, as "left right top bottom".
    QStringList borders(const char* ref) const {
        pugi::xml_node b = nth(styles.child("styleSheet").child("borders"), "border", xf(ref).attribute("borderId").as_int());
        QStringList out;
        for (const char* side : {"left", "right", "top", "bottom"})
            if (b.child(side).attribute("style")) out << side;
        return out;
    }
    QStringList merges() const {
        QStringList out;
        for (pugi::xml_node m : sheet.child("worksheet").child("mergeCells").children("mergeCell"))
            out << QString::fromUtf8(m.attribute("ref").value());
        return out;
    }
    QString print(const char* element) const {
        std::ostringstream s;
        sheet.child("worksheet").child(element).print(s, "", pugi::format_raw);
        return QString::fromStdString(s.str());
    }
};
