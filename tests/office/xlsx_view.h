#pragma once
// Reads back what a workbook holds for one sheet part: cells, their fonts, borders and
// number formats, straight from the XML the program wrote.

#include "office_fixture.h"

#include <pugixml.hpp>

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QStringList>
#include <QTextLayout>

#include "platform/office/Cells.h"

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

    // The text of a cell written by the program (an inline string), line breaks as "\n".
    QString text(const char* ref) const {
        QString out;
        for (pugi::xml_node t : cell(ref).child("is").children("t")) out += QString::fromUtf8(t.text().get());
        return out;
    }
    bool wraps(const char* ref) const { return xf(ref).child("alignment").attribute("wrapText").as_bool(); }
    bool shrinks(const char* ref) const { return xf(ref).child("alignment").attribute("shrinkToFit").as_bool(); }
    // A row's height in points: its own, else the sheet's default.
    double rowHeight(int row) const {
        const pugi::xml_node r = sheet.select_node(QStringLiteral("//row[@r='%1']").arg(row).toUtf8().constData()).node();
        if (r.attribute("ht")) return r.attribute("ht").as_double();
        const double d = sheet.child("worksheet").child("sheetFormatPr").attribute("defaultRowHeight").as_double();
        return d > 0 ? d : 15;
    }
    // A column's width as the file stores it (characters with the padding).
    double storedWidth(int col) const {
        for (pugi::xml_node c : sheet.child("worksheet").child("cols").children("col"))
            if (col >= c.attribute("min").as_int() && col <= c.attribute("max").as_int())
                return c.attribute("hidden").as_bool() ? 0 : c.attribute("width").as_double();
        return 9.140625;   // the program's default of 8.43 characters
    }
    // The merged area a cell belongs to, or the cell alone.
    office::Range areaOf(const char* ref) const {
        const office::Range one(QString::fromLatin1(ref));
        for (const QString& m : merges()) {
            const office::Range r(m);
            if (r.contains(one.row1, one.col1)) return r;
        }
        return one;
    }
    // Why a cell's text would not stand whole as the spreadsheet program lays it out (and
    // prints it): empty when it does. The text is laid out by Qt's own text layout in the
    // cell's font, in the room its column (or merged columns) gives, and its lines are set
    // against the height its row (or merged rows) has. A cell that shrinks its text to fit
    // stands whole on one line; one that does not wrap runs on over empty cells to its right.
    QString notWhole(const char* ref) const {
        const QString t = text(ref);
        if (t.isEmpty()) return {};
        const office::Range area = areaOf(ref);
        const bool shrink = shrinks(ref), wrap = wraps(ref) && !shrink;
        double stored = 0;
        for (int c = area.col1; c <= area.col2; ++c) stored += storedWidth(c);
        if (area.single() && !wrap && !shrink) {
            // A text runs on over the empty cells to its right, within the sheet's used columns.
            const office::Range used(QString::fromUtf8(sheet.child("worksheet").child("dimension").attribute("ref").value()));
            for (int c = area.col1 + 1; c <= used.col2; ++c) {
                const pugi::xml_node next = cell(office::cellName(area.row1, c).toLatin1().constData());
                if (next.child("v") || next.child("is")) break;
                stored += storedWidth(c);
            }
        }
        const double room = std::max(0.0, stored * 7.0 - 5.0) * 0.75;   // points
        double height = 0;
        for (int r = area.row1; r <= area.row2; ++r) height += rowHeight(r);
        static QImage device = [] {
            QImage img(1, 1, QImage::Format_ARGB32);
            img.setDotsPerMeterX(28346);   // 720 dots per inch: 10 dots a point
            img.setDotsPerMeterY(28346);
            return img;
        }();
        const pugi::xml_node f = font(ref);
        QFont face(QString::fromUtf8(f.child("name").attribute("val").value()));
        face.setPointSizeF(f.child("sz") ? f.child("sz").attribute("val").as_double() : 11);
        face.setBold(bool(f.child("b")));
        face.setItalic(bool(f.child("i")));
        const QFontMetricsF fm(face, &device);
        if (!wrap && t.contains(u'\n')) return QStringLiteral("line breaks in a cell that does not wrap");
        QString laid = t;
        laid.replace(u'\n', QChar::LineSeparator);
        QTextLayout layout(laid, face, &device);
        QTextOption option;
        option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        int lines = 0;
        double widest = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(wrap ? room * 10.0 : 1e9);
            widest = std::max(widest, line.naturalTextWidth() / 10.0);
            ++lines;
        }
        layout.endLayout();
        const double need = lines * fm.height() / 10.0;
        if (!shrink && widest > room + 0.5)
            return QStringLiteral("%1 pt of text in %2 pt of room").arg(widest).arg(room);
        if (height + 0.01 < need)
            return QStringLiteral("%1 line(s) need %2 pt, the row gives %3 pt").arg(lines).arg(need).arg(height);
        return {};
    }
};
