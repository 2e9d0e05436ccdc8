/*
 * Turns an XML source into an office document: a <letter> root becomes a word-processor file and a
 * <workbook> root a spreadsheet. buildTemplate parses the source and hands the root to one of two
 * builders. The letter builder walks the elements recursively, passing a run style down by value,
 * and joins markup strings into the parts of a package. The workbook builder instead carries out
 * each element as calls on a Workbook, in the order they stand, and then saves it. Both keep
 * trouble in an error string, which buildTemplate prefixes with the source path; a build that
 * finds one stops before the output is written.
 */
#include "platform/office/TemplateBuilder.h"

#include "platform/office/Package.h"
#include "platform/office/Workbook.h"
#include "platform/office/Xml.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <cstring>

namespace office {

using namespace detail;

namespace {

// Double quotes are escaped as well as <, > and &, so the result fits both element text and the
// double-quoted attributes built below. xmlText has to come first: run after the escaping, it
// would see entities instead of the source's characters.
QString escaped(const QString& s) { return xmlText(s, false).toHtmlEscaped(); }

// A twip is 1/1440 inch and an inch is 25.4 mm, so 20 mm gives 1133.86, rounded to 1134.
int twipsOfMm(double mm) { return int(std::lround(mm * 1440.0 / 25.4)); }

// The fallback stands in for a missing attribute. An attribute that is there but holds no number
// reads as 0, not as the fallback.
double number(pugi::xml_node n, const char* name, double fallback = 0) {
    pugi::xml_attribute a = n.attribute(name);
    return a ? a.as_double(fallback) : fallback;
}

// The comparison is exact and case-sensitive: "True" or "on" counts as false, just as a missing
// attribute does.
bool flag(pugi::xml_node n, const char* name) {
    QString v = attr(n, name);
    return v == QLatin1String("1") || v == QLatin1String("true") || v == QLatin1String("yes");
}

// ---------------------------------------------------------------------------------------------
// Letters

struct RunStyle {
    // Off is the resting state of these flags: the styles part written by build sets no bold,
    // italic, underline or capitals, so a run needs markup just for what is on.
    bool bold = false, italic = false, underline = false, caps = false;
    double size = 0;   // points; 0 = the letter's size
    // Empty means the letter's font, which runs take from the document defaults in
    // word/styles.xml.
    QString font;
};

// Builds a letter as strings. The methods that make markup return it even after trouble and leave
// a message in error, so their result counts only once error has been found empty; build does that
// test after each top-level element.
struct LetterBuilder {
    QString error;
    // Finished paragraphs and tables in source order. Build adds to it and never clears it, so one
    // builder serves one letter.
    QString body;

    // Run properties for a style, or an empty string when nothing differs from the defaults. The
    // schema fixes the order of these children (fonts, bold, italic, capitals, size, underline),
    // so a new property must go in at its place and not simply at the end.
    static QString rPr(const RunStyle& s) {
        QString out;
        if (!s.font.isEmpty())
            out += QStringLiteral("<w:rFonts w:ascii=\"%1\" w:hAnsi=\"%1\" w:cs=\"%1\"/>").arg(escaped(s.font));
        if (s.bold) out += QStringLiteral("<w:b/><w:bCs/>");
        if (s.italic) out += QStringLiteral("<w:i/><w:iCs/>");
        if (s.caps) out += QStringLiteral("<w:caps/>");
        // Sizes are stored in half points: 10.5 becomes 21. The Cs twin, like bCs and iCs above,
        // carries the same setting for complex scripts.
        if (s.size > 0)
            out += QStringLiteral("<w:sz w:val=\"%1\"/><w:szCs w:val=\"%1\"/>").arg(int(std::lround(s.size * 2)));
        if (s.underline) out += QStringLiteral("<w:u w:val=\"single\"/>");
        return out.isEmpty() ? out : QStringLiteral("<w:rPr>") + out + QStringLiteral("</w:rPr>");
    }

    // xml:space="preserve" keeps blanks at the ends of a run. Without it the space in "No. "
    // before a merge field could be lost, since text and field are separate runs. Empty text gives
    // no run at all, so callers need not test for it.
    static QString textRun(const QString& text, const RunStyle& s) {
        if (text.isEmpty()) return {};
        return QStringLiteral("<w:r>") + rPr(s) + QStringLiteral("<w:t xml:space=\"preserve\">") + escaped(text) +
               QStringLiteral("</w:t></w:r>");
    }

    // A merge field in the form the word processor writes: begin, code, separate, the name
    // shown between guillemets, end. `switches` follow the name in the code as written
    // (\b " / " puts " / " before a value that is not empty).
    static QString fieldRuns(const QString& name, const RunStyle& s, const QString& switches = {}) {
        QString p = rPr(s);
        // A name with a space is quoted, as the field code would otherwise end the name at the
        // space: Case No becomes MERGEFIELD "Case No". The name shown between guillemets stays
        // unquoted.
        QString code = name.contains(' ') ? QStringLiteral("\"%1\"").arg(name) : name;
        if (!switches.isEmpty()) code += QLatin1Char(' ') + switches;
        return QStringLiteral("<w:r>") + p + QStringLiteral("<w:fldChar w:fldCharType=\"begin\"/></w:r>") +
               QStringLiteral("<w:r>") + p + QStringLiteral("<w:instrText xml:space=\"preserve\"> MERGEFIELD ") +
               escaped(code) + QStringLiteral(" </w:instrText></w:r>") + QStringLiteral("<w:r>") + p +
               QStringLiteral("<w:fldChar w:fldCharType=\"separate\"/></w:r>") +
               textRun(QString(QChar(0xAB)) + name + QChar(0xBB), s) + QStringLiteral("<w:r>") + p +
               QStringLiteral("<w:fldChar w:fldCharType=\"end\"/></w:r>");
    }

    // Splits text at its «name» marks: the stretch before each mark becomes a plain run, the mark
    // a merge field, and whatever follows the last mark a final run. Text without marks passes
    // through as one run. A mark has to lie within a single text node, because inlineContent calls
    // this once per node.
    static QString textWithFields(const QString& text, const RunStyle& s) {
        // At least one character is needed between the guillemets, so «» stays as ordinary text.
        static const QRegularExpression field(QStringLiteral("\u00AB([^\u00BB]+)\u00BB"));
        QString out;
        qsizetype at = 0;
        auto it = field.globalMatch(text);
        while (it.hasNext()) {
            auto m = it.next();
            out += textRun(text.mid(at, m.capturedStart() - at), s);
            // «F36 \b " / "»: the field's switches after its name, from the first backslash.
            const QString inside = m.captured(1);
            // For the example above the backslash is at index 4: the name is the trimmed "F36 "
            // and the switches are the rest, \b " / ". Trimming leaves the blanks around the slash
            // alone, as they are inside the quotes.
            const qsizetype sw = inside.indexOf(QLatin1Char('\\'));
            out += sw < 0 ? fieldRuns(inside.trimmed(), s)
                          : fieldRuns(inside.left(sw).trimmed(), s, inside.mid(sw).trimmed());
            at = m.capturedEnd();
        }
        out += textRun(text.mid(at), s);
        return out;
    }

    // The style of an element inside one of style s. What the element does not mention is
    // inherited, and s is a copy, so siblings are unaffected. Applying the same element twice
    // changes nothing more, which table relies on when it passes a cell to paragraph.
    RunStyle styled(pugi::xml_node n, RunStyle s) {
        const char* name = n.name();
        if (std::strcmp(name, "b") == 0) s.bold = true;
        if (std::strcmp(name, "i") == 0) s.italic = true;
        if (std::strcmp(name, "u") == 0) s.underline = true;
        // Attributes are read after the element name and so win over it: <b bold="0"> is not bold.
        // Likewise size="0" inside a larger style returns to the letter's size, because rPr writes
        // no size for 0.
        if (n.attribute("bold")) s.bold = flag(n, "bold");
        if (n.attribute("italic")) s.italic = flag(n, "italic");
        if (n.attribute("underline")) s.underline = flag(n, "underline");
        if (n.attribute("caps")) s.caps = flag(n, "caps");
        if (n.attribute("size")) s.size = number(n, "size");
        if (n.attribute("font")) s.font = attr(n, "font");
        return s;
    }

    // Turns mixed content into runs, calling itself for nested <b>, <i>, <u> and <span> with the
    // style each of them yields. An unknown element sets error but does not end the loop; the
    // caller's output is then discarded by build.
    QString inlineContent(pugi::xml_node parent, const RunStyle& s) {
        QString out;
        for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling()) {
            if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) {
                QString t = QString::fromUtf8(c.value());
                // Line breaks and indentation in the source collapse to one space. This must come
                // before the trimming below, which takes off no more than a single space at either
                // end.
                t.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
                // Whether text is first or last is judged within its own parent. In "a <b>b</b> c"
                // both spaces stay, since each text node has <b> as a neighbour, but a space just
                // inside <b> is dropped. Spaces between words therefore belong outside the nested
                // element.
                if (!c.previous_sibling()) t = t.trimmed().isEmpty() ? QString() : QString(t).remove(QRegularExpression(QStringLiteral("^ ")));
                if (!c.next_sibling() && t.endsWith(' ')) t.chop(1);
                out += textWithFields(t, s);
            } else if (c.type() == pugi::node_element) {
                const char* n = c.name();
                // Tabs and breaks carry the run properties too, so a tab inside <u> is underlined
                // and can serve as a line to write on.
                if (std::strcmp(n, "tab") == 0) out += QStringLiteral("<w:r>") + rPr(s) + QStringLiteral("<w:tab/></w:r>");
                else if (std::strcmp(n, "br") == 0) out += QStringLiteral("<w:r>") + rPr(s) + QStringLiteral("<w:br/></w:r>");
                else if (std::strcmp(n, "field") == 0) out += fieldRuns(attr(c, "name"), styled(c, s));
                else if (std::strcmp(n, "b") == 0 || std::strcmp(n, "i") == 0 || std::strcmp(n, "u") == 0 ||
                         std::strcmp(n, "span") == 0)
                    out += inlineContent(c, styled(c, s));
                else error = QStringLiteral("unknown inline element <%1>").arg(QString::fromUtf8(n));
            }
        }
        return out;
    }

    // Makes one paragraph from a <p> or from a table cell of inline content. The paragraph's own
    // attributes are laid over base first, so they reach both its runs and its mark.
    QString paragraph(pugi::xml_node p, const RunStyle& base) {
        RunStyle s = styled(p, base);
        // Children in the order the schema gives them.
        QString pPr;
        if (flag(p, "keep-next")) pPr += QStringLiteral("<w:keepNext/>");
        if (flag(p, "line-below"))
            pPr += QStringLiteral("<w:pBdr><w:bottom w:val=\"thinThickSmallGap\" w:sz=\"18\" w:space=\"1\" w:color=\"auto\"/></w:pBdr>");
        QString tabs = attr(p, "tabs");   // "left:60 right:170" in mm
        if (!tabs.isEmpty()) {
            pPr += QStringLiteral("<w:tabs>");
            // Positions are measured in mm and written in twips: "left:60 right:170" gives a left
            // stop at 3402 and a right stop at 9638.
            for (const QString& t : tabs.split(' ', Qt::SkipEmptyParts)) {
                QString kind = t.section(':', 0, 0), pos = t.section(':', 1, 1);
                pPr += QStringLiteral("<w:tab w:val=\"%1\" w:pos=\"%2\"/>").arg(kind).arg(twipsOfMm(pos.toDouble()));
            }
            pPr += QStringLiteral("</w:tabs>");
        }
        double before = number(p, "space-before"), after = number(p, "space-after");
        double line = number(p, "line", 1.0);
        // Space before and after is in points, stored as twentieths: 6 becomes 120. The line
        // factor is stored in 240ths of a line: 1.15 becomes 276.
        pPr += QStringLiteral("<w:spacing w:before=\"%1\" w:after=\"%2\" w:line=\"%3\" w:lineRule=\"auto\"/>")
                   .arg(int(before * 20)).arg(int(after * 20)).arg(int(std::lround(line * 240)));
        double left = number(p, "indent"), hanging = number(p, "hanging"), first = number(p, "first-line");
        // The first line can either hang or be indented, not both, and hanging wins if the source
        // gives the two. With indent and hanging both 10, left and hanging are 567 each, so the
        // first line starts at the margin and the others 10 mm in.
        if (left || hanging || first) {
            pPr += QStringLiteral("<w:ind w:left=\"%1\"").arg(twipsOfMm(left));
            if (hanging) pPr += QStringLiteral(" w:hanging=\"%1\"").arg(twipsOfMm(hanging));
            else if (first) pPr += QStringLiteral(" w:firstLine=\"%1\"").arg(twipsOfMm(first));
            pPr += QStringLiteral("/>");
        }
        QString align = attr(p, "align");
        if (!align.isEmpty()) {
            static const QStringList known{"left", "center", "right", "both"};
            if (!known.contains(align)) error = QStringLiteral("unknown alignment %1").arg(align);
            pPr += QStringLiteral("<w:jc w:val=\"%1\"/>").arg(align);
        }
        QString runs = inlineContent(p, s);
        // These properties belong to the paragraph mark. They give an empty paragraph the height
        // of its own font size instead of the letter's, and the schema wants them after the
        // alignment.
        QString markRpr = rPr(s);
        if (!markRpr.isEmpty()) pPr += markRpr;
        return QStringLiteral("<w:p><w:pPr>") + pPr + QStringLiteral("</w:pPr>") + runs + QStringLiteral("</w:p>");
    }

    // Widths in mm are required, as they make both the grid and each cell's width. The style is
    // passed down from table to row to cell to paragraph, each level overriding the one above.
    QString table(pugi::xml_node t, const RunStyle& base) {
        QList<int> widths;
        for (const QString& w : attr(t, "widths").split(' ', Qt::SkipEmptyParts)) widths << twipsOfMm(w.toDouble());
        if (widths.isEmpty()) {
            error = QStringLiteral("a table needs widths");
            return {};
        }
        bool borders = flag(t, "borders");
        int total = 0;
        for (int w : widths) total += w;
        QString out = QStringLiteral("<w:tbl><w:tblPr><w:tblW w:w=\"%1\" w:type=\"dxa\"/>").arg(total);
        if (double ind = number(t, "indent")) out += QStringLiteral("<w:tblInd w:w=\"%1\" w:type=\"dxa\"/>").arg(twipsOfMm(ind));
        QString line = borders ? QStringLiteral("w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"")
                               : QStringLiteral("w:val=\"nil\"");
        out += QStringLiteral("<w:tblBorders><w:top %1/><w:left %1/><w:bottom %1/><w:right %1/>"
                              "<w:insideH %1/><w:insideV %1/></w:tblBorders>")
                   .arg(line);
        // Fixed layout holds the columns to the given widths instead of fitting them to their
        // content. The side margins of 57 twips, about 1 mm, replace the 108 of the TableNormal
        // style written in build.
        out += QStringLiteral("<w:tblLayout w:type=\"fixed\"/><w:tblCellMar><w:left w:w=\"57\" w:type=\"dxa\"/>"
                              "<w:right w:w=\"57\" w:type=\"dxa\"/></w:tblCellMar>"
                              "<w:tblLook w:val=\"0000\"/></w:tblPr><w:tblGrid>");
        for (int w : widths) out += QStringLiteral("<w:gridCol w:w=\"%1\"/>").arg(w);
        out += QStringLiteral("</w:tblGrid>");
        RunStyle ts = styled(t, base);
        for (pugi::xml_node row : t.children("row")) {
            out += QStringLiteral("<w:tr>");
            int col = 0;
            RunStyle rs = styled(row, ts);
            for (pugi::xml_node cell : row.children("cell")) {
                // A span of 0 or less counts as 1, so col moves forward with every cell.
                int span = std::max(1, cell.attribute("span").as_int(1));
                int w = 0;
                // A cell is as wide as the columns it covers. With widths 20 30 40, a cell of span
                // 2 starting at the second column gets 1701 + 2268 = 3969. Columns beyond the last
                // width add nothing.
                for (int k = col; k < col + span && k < widths.size(); ++k) w += widths[k];
                col += span;
                out += QStringLiteral("<w:tc><w:tcPr><w:tcW w:w=\"%1\" w:type=\"dxa\"/>").arg(w);
                if (span > 1) out += QStringLiteral("<w:gridSpan w:val=\"%1\"/>").arg(span);
                out += QStringLiteral("</w:tcPr>");
                RunStyle cs = styled(cell, rs);
                // The format requires a paragraph in every cell, and both branches give one, even
                // for an empty cell. Once a cell has a <p>, its <p> children alone are written.
                if (cell.child("p")) {
                    for (pugi::xml_node p : cell.children("p")) out += paragraph(p, cs);
                } else {
                    // A cell of inline content is one paragraph with the cell's attributes.
                    out += paragraph(cell, cs);
                }
                out += QStringLiteral("</w:tc>");
            }
            out += QStringLiteral("</w:tr>");
        }
        out += QStringLiteral("</w:tbl>");
        return out;
    }

    bool build(pugi::xml_node letter, const QString& outputPath) {
        // Left at its defaults on purpose: the letter's font and size go into the document
        // defaults below, so a run carries markup only where it departs from them.
        RunStyle base;
        QString font = attr(letter, "font");
        if (font.isEmpty()) font = QStringLiteral("Liberation Serif");
        double size = number(letter, "size", 12);
        for (pugi::xml_node c : letter.children()) {
            // The parser keeps whitespace between elements as text nodes, which have to be passed
            // over here.
            if (c.type() != pugi::node_element) continue;
            if (std::strcmp(c.name(), "p") == 0) body += paragraph(c, base);
            else if (std::strcmp(c.name(), "table") == 0) body += table(c, base);
            else error = QStringLiteral("unknown element <%1>").arg(QString::fromUtf8(c.name()));
            if (!error.isEmpty()) return false;
        }
        // Paper: A4 unless the source asks for folio (215 x 330 mm) or letter.
        QString paper = attr(letter, "paper");
        // Sizes are in twips: 11906 by 16838 is 210 x 297 mm, and 12240 by 15840 is 8.5 x 11
        // inches. Any other paper name keeps A4.
        int w = 11906, h = 16838;
        if (paper == QLatin1String("folio")) { w = twipsOfMm(215); h = twipsOfMm(330); }
        else if (paper == QLatin1String("letter")) { w = 12240; h = 15840; }
        // Missing values are filled with 20 mm from the end, so "25 15" means 25 at the top, 15 on
        // the right and 20 for bottom and left.
        QStringList m = attr(letter, "margins").split(' ', Qt::SkipEmptyParts);   // top right bottom left, mm
        while (m.size() < 4) m << QStringLiteral("20");
        QString sect = QStringLiteral("<w:sectPr><w:pgSz w:w=\"%1\" w:h=\"%2\"/><w:pgMar w:top=\"%3\" w:right=\"%4\" "
                                      "w:bottom=\"%5\" w:left=\"%6\" w:header=\"709\" w:footer=\"709\" w:gutter=\"0\"/>"
                                      "</w:sectPr>")
                           .arg(w).arg(h).arg(twipsOfMm(m[0].toDouble())).arg(twipsOfMm(m[1].toDouble()))
                           .arg(twipsOfMm(m[2].toDouble())).arg(twipsOfMm(m[3].toDouble()));
        const QString wNs = QString::fromLatin1(kWordNs);
        // The body is joined on after arg has run, so a percent sign and digit in the letter's
        // text is not taken for a place marker. The section properties must remain the last child
        // of the body.
        QByteArray document =
            (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                            "<w:document xmlns:w=\"%1\" xmlns:r=\"%2\"><w:body>")
                 .arg(wNs, QString::fromLatin1(kRelNs)) +
             body + sect + QStringLiteral("</w:body></w:document>"))
                .toUtf8();
        // The defaults that unmarked runs and paragraphs fall back on. A letter size of 12 is
        // written as 24 half points, and paragraphs start with no space after and single line
        // spacing.
        QByteArray styles =
            (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                            "<w:styles xmlns:w=\"%1\"><w:docDefaults><w:rPrDefault><w:rPr>"
                            "<w:rFonts w:ascii=\"%2\" w:eastAsia=\"%2\" w:hAnsi=\"%2\" w:cs=\"%2\"/>"
                            "<w:sz w:val=\"%3\"/><w:szCs w:val=\"%3\"/><w:lang w:val=\"id-ID\"/></w:rPr></w:rPrDefault>"
                            "<w:pPrDefault><w:pPr><w:spacing w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/></w:pPr>"
                            "</w:pPrDefault></w:docDefaults>"
                            "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/>"
                            "<w:qFormat/></w:style>"
                            "<w:style w:type=\"table\" w:default=\"1\" w:styleId=\"TableNormal\"><w:name w:val=\"Normal Table\"/>"
                            "<w:tblPr><w:tblInd w:w=\"0\" w:type=\"dxa\"/><w:tblCellMar><w:top w:w=\"0\" w:type=\"dxa\"/>"
                            "<w:left w:w=\"108\" w:type=\"dxa\"/><w:bottom w:w=\"0\" w:type=\"dxa\"/>"
                            "<w:right w:w=\"108\" w:type=\"dxa\"/></w:tblCellMar></w:tblPr></w:style>"
                            "</w:styles>")
                 .arg(wNs, escaped(font))
                 .arg(int(std::lround(size * 2))))
                .toUtf8();
        // The compatibility mode is stated because Word otherwise takes the file for one from an
        // older release and opens it in compatibility mode.
        QByteArray settings =
            (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                            "<w:settings xmlns:w=\"%1\"><w:defaultTabStop w:val=\"720\"/>"
                            "<w:characterSpacingControl w:val=\"doNotCompress\"/><w:compat>"
                            "<w:compatSetting w:name=\"compatibilityMode\" w:uri=\"http://schemas.microsoft.com/office/word\" w:val=\"15\"/>"
                            "</w:compat></w:settings>")
                 .arg(wNs))
                .toUtf8();
        QString title = attr(letter, "title");
        Package pkg;
        // Names the content type of each part. A part added below needs an entry here unless its
        // extension's default fits, and a relationship if readers are to find it.
        pkg.set(QStringLiteral("[Content_Types].xml"),
                "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                "<Override PartName=\"/word/document.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
                "<Override PartName=\"/word/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
                "<Override PartName=\"/word/settings.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml\"/>"
                "<Override PartName=\"/docProps/core.xml\" ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>"
                "</Types>");
        pkg.set(QStringLiteral("_rels/.rels"),
                "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"word/document.xml\"/>"
                "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties\" Target=\"docProps/core.xml\"/>"
                "</Relationships>");
        pkg.set(QStringLiteral("docProps/core.xml"),
                (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                                "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
                                "xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>%1</dc:title></cp:coreProperties>")
                     .arg(escaped(title)))
                    .toUtf8());
        pkg.set(QStringLiteral("word/document.xml"), document);
        pkg.set(QStringLiteral("word/styles.xml"), styles);
        pkg.set(QStringLiteral("word/settings.xml"), settings);
        // Targets are relative to the word folder, unlike those in _rels/.rels, which start from
        // the root of the package.
        pkg.set(QStringLiteral("word/_rels/document.xml.rels"),
                "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>"
                "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings\" Target=\"settings.xml\"/>"
                "</Relationships>");
        // Every part must read back as XML before it is written.
        for (const QString& n : pkg.names()) {
            pugi::xml_document check;
            // This covers XML form alone. The order and nesting of elements, which word processors
            // are strict about, rest on the methods above.
            if (!parseXml(check, pkg.get(n))) {
                error = QStringLiteral("part %1 is not well-formed").arg(n);
                return false;
            }
        }
        return pkg.write(outputPath, &error);
    }
};

// ---------------------------------------------------------------------------------------------
// Workbooks

HAlign hAlignOf(const QString& s, bool* ok) {
    *ok = true;
    if (s == QLatin1String("left")) return HAlign::Left;
    if (s == QLatin1String("center")) return HAlign::Center;
    if (s == QLatin1String("right")) return HAlign::Right;
    if (s == QLatin1String("justify")) return HAlign::Justify;
    if (s == QLatin1String("center-across")) return HAlign::CenterAcross;
    *ok = s.isEmpty() || s == QLatin1String("general");
    // An unknown word returns General as well; ok is what tells it apart from an empty value or
    // "general".
    return HAlign::General;
}

// An empty value and "bottom" both give Bottom with ok true; an unknown word gives Bottom with ok
// false, so test ok before using the result.
VAlign vAlignOf(const QString& s, bool* ok) {
    *ok = true;
    if (s == QLatin1String("top")) return VAlign::Top;
    if (s == QLatin1String("center")) return VAlign::Center;
    *ok = s.isEmpty() || s == QLatin1String("bottom");
    return VAlign::Bottom;
}

// A place-holder picture: a light square with a frame and its diagonals, where an office's
// logo will go.
QString placeholderPicture(const QString& dir) {
    QImage img(160, 160, QImage::Format_RGB32);
    img.fill(QColor(0xF2, 0xF2, 0xF2));
    QPainter p(&img);
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 3));
    p.drawRect(2, 2, 155, 155);
    p.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), 2));
    p.drawLine(4, 4, 155, 155);
    p.drawLine(155, 4, 4, 155);
    // Painting has to end before the image is saved.
    p.end();
    QString path = dir + QStringLiteral("/placeholder.png");
    // The path is the same at each call, so several placeholders in one workbook rewrite one file
    // with the same picture. An empty path means it could not be saved.
    return img.save(path, "PNG") ? path : QString();
}

// Applies the source to a Workbook step by step. Unlike the letter builder, its methods report
// failure by their return value, or by an invalid range, together with a message in error.
struct WorkbookBuilder {
    QString error;
    // The folder that picture files are looked up in; it has to be set before build.
    QString sourceDir;

    // Each of these fields is set whether or not its attribute is present: a missing one arrives
    // as false, 0, an empty string, General or Bottom. Nothing in the result tells a missing
    // attribute from one set to that value.
    bool styleOf(pugi::xml_node n, CellStyle* st) {
        bool ok1 = true, ok2 = true;
        st->bold = flag(n, "bold");
        st->italic = flag(n, "italic");
        st->fontSize = number(n, "size");
        st->fontName = attr(n, "font");
        st->hAlign = hAlignOf(attr(n, "align"), &ok1);
        st->vAlign = vAlignOf(attr(n, "valign"), &ok2);
        st->wrap = flag(n, "wrap");
        st->borders = flag(n, "borders");
        st->numberFormat = attr(n, "format");
        if (!ok1 || !ok2) error = QStringLiteral("unknown alignment in <%1>").arg(QString::fromUtf8(n.name()));
        return ok1 && ok2;
    }

    // The range is returned even when it is invalid, so callers must test valid() before using it;
    // the message has been set by then.
    Range rangeOf(pugi::xml_node n, const char* name) {
        Range r(attr(n, name));
        if (!r.valid()) error = QStringLiteral("<%1> has no valid %2").arg(QString::fromUtf8(n.name()), QString::fromUtf8(name));
        return r;
    }

    bool sheet(Workbook& book, pugi::xml_node s, const QString& tmpDir) {
        Sheet* sh = book.addSheet(attr(s, "name"));
        // The sheet may end up with a name other than the one asked for. The source's name has to
        // hold exactly, so any difference is an error.
        if (sh->name() != attr(s, "name")) {
            error = QStringLiteral("sheet name %1 is not allowed").arg(attr(s, "name"));
            return false;
        }
        for (pugi::xml_node c : s.children()) {
            if (c.type() != pugi::node_element) continue;
            QString n = QString::fromUtf8(c.name());
            if (n == QLatin1String("page")) {
                // Built afresh for each <page>, so what a second one leaves out starts from the
                // defaults again, not from the first.
                PageSetup p;
                QString paper = attr(c, "paper");
                p.paper = paper == QLatin1String("folio") ? PageSetup::Folio
                        : paper == QLatin1String("letter") ? PageSetup::Letter
                        : paper == QLatin1String("legal") ? PageSetup::Legal : PageSetup::A4;
                p.landscape = attr(c, "orientation") == QLatin1String("landscape");
                p.fitToWidth = c.attribute("fit-width").as_int(0);
                p.fitToHeight = c.attribute("fit-height").as_int(0);
                QStringList m = attr(c, "margins").split(' ', Qt::SkipEmptyParts);   // inches: top right bottom left
                // Margins count only when all four are given; otherwise the defaults of PageSetup
                // stay. Letters differ here: they use mm and fill in what is missing.
                if (m.size() == 4) {
                    p.marginTop = m[0].toDouble();
                    p.marginRight = m[1].toDouble();
                    p.marginBottom = m[2].toDouble();
                    p.marginLeft = m[3].toDouble();
                }
                p.centerHorizontally = flag(c, "center");
                p.footer = attr(c, "footer");
                QString rows = attr(c, "repeat-rows");
                if (!rows.isEmpty()) {
                    // Written as first:last, so "1:3" repeats rows 1 to 3 on each printed page.
                    p.repeatRowsFirst = rows.section(':', 0, 0).toInt();
                    p.repeatRowsLast = rows.section(':', 1, 1).toInt();
                }
                sh->setPageSetup(p);
            } else if (n == QLatin1String("column")) {
                QString ref = attr(c, "ref");
                // For "B:D" the two sections are B and D. A single "C" has no colon, so both
                // sections yield C and one column is set. A result of 0 marks a name that is not a
                // column.
                int a = columnNumber(ref.section(':', 0, 0)), b = columnNumber(ref.section(':', -1));
                if (!a || !b) {
                    error = QStringLiteral("column %1 is not valid").arg(ref);
                    return false;
                }
                sh->setColumnWidth(a, b, number(c, "width", 8.43));
            } else if (n == QLatin1String("row")) {
                sh->setRowHeight(c.attribute("ref").as_int(), number(c, "height", 15));
            } else if (n == QLatin1String("cell")) {
                Range r = rangeOf(c, "ref");
                if (!r.valid()) return false;
                QString text = QString::fromUtf8(c.text().get());
                // The value goes into the top left cell, while the style below covers the whole
                // range: ref="A1:D1" fills A1 and styles all four. Numbers need a decimal point
                // whatever the system's language, and text that is not a number reads as 0.
                if (attr(c, "type") == QLatin1String("number")) sh->setNumber(r.row1, r.col1, text.toDouble());
                else sh->setText(r.row1, r.col1, text);
                CellStyle st;
                if (!styleOf(c, &st)) return false;
                sh->setStyle(r, st);
            } else if (n == QLatin1String("style")) {
                Range r = rangeOf(c, "range");
                CellStyle st;
                if (!r.valid() || !styleOf(c, &st)) return false;
                sh->setStyle(r, st);
            } else if (n == QLatin1String("merge")) {
                // With each-row, A5:C7 gives three merged cells, A5:C5, A6:C6 and A7:C7, where a
                // plain merge gives one.
                Range r = rangeOf(c, "range");
                if (!r.valid()) return false;
                // The rows of a table merged alike, each on its own.
                if (flag(c, "each-row"))
                    for (int row = r.row1; row <= r.row2; ++row) sh->merge(Range(row, r.col1, row, r.col2));
                else
                    sh->merge(r);
            } else if (n == QLatin1String("border")) {
                Range r = rangeOf(c, "range");
                if (!r.valid()) return false;
                QString sides = attr(c, "sides");
                if (sides == QLatin1String("around")) sh->borderAround(r);
                else if (sides == QLatin1String("all") || sides.isEmpty()) sh->allBorders(r);
                else {
                    // Sides are gathered as bits, so "left top" sets both in one call and a side
                    // named twice does no harm. An unknown name returns before any edge of this
                    // element is set.
                    int e = 0;
                    for (const QString& side : sides.split(' ', Qt::SkipEmptyParts)) {
                        if (side == QLatin1String("left")) e |= Sheet::Left;
                        else if (side == QLatin1String("right")) e |= Sheet::Right;
                        else if (side == QLatin1String("top")) e |= Sheet::Top;
                        else if (side == QLatin1String("bottom")) e |= Sheet::Bottom;
                        else {
                            error = QStringLiteral("unknown side %1").arg(side);
                            return false;
                        }
                    }
                    sh->setEdges(r, e);
                }
            } else if (n == QLatin1String("picture")) {
                Range r = rangeOf(c, "ref");
                if (!r.valid()) return false;
                // Just "1" asks for the placeholder here; "true" and "yes", which flag accepts,
                // lead to the file attribute instead.
                QString file = attr(c, "placeholder") == QLatin1String("1") ? placeholderPicture(tmpDir)
                                                                           : sourceDir + '/' + attr(c, "file");
                // A negative result means that no picture was added. A missing height is passed as
                // 0.
                if (sh->pastePicture(r.row1, r.col1, file, number(c, "height")) < 0) {
                    error = QStringLiteral("picture %1 cannot be read").arg(file);
                    return false;
                }
            } else {
                error = QStringLiteral("unknown element <%1> in a sheet").arg(n);
                return false;
            }
            if (!error.isEmpty()) return false;
        }
        return true;
    }

    bool build(pugi::xml_node wb, const QString& outputPath) {
        // Declared before the book and so destroyed after it: placeholder pictures stay on disk
        // until saveAs has finished, and the folder is removed on every way out.
        QTemporaryDir tmp;
        Workbook book;
        for (pugi::xml_node s : wb.children("sheet"))
            if (!sheet(book, s, tmp.path())) return false;
        if (book.sheetNames().isEmpty()) {
            error = QStringLiteral("a workbook needs a sheet");
            return false;
        }
        if (!book.saveAs(outputPath)) {
            error = book.errorString();
            return false;
        }
        return true;
    }
};

}  // namespace

// Returns true once the output is written. On failure the message goes to error, which may be null
// if the caller does not want it.
bool buildTemplate(const QString& sourcePath, const QString& outputPath, QString* error) {
    // The two-argument arg fills both markers in one pass, so a percent sign in the path or the
    // message is left as it is.
    auto fail = [&](const QString& e) {
        if (error) *error = QStringLiteral("%1: %2").arg(sourcePath, e);
        return false;
    };
    QFile f(sourcePath);
    if (!f.open(QIODevice::ReadOnly)) return fail(QStringLiteral("cannot be read"));
    pugi::xml_document doc;
    QByteArray data = f.readAll();
    // Whitespace-only text is dropped by default. It is kept here because the space in <b>A</b>
    // <i>B</i> is such a node, and the words would run together without it.
    pugi::xml_parse_result r = doc.load_buffer(data.constData(), size_t(data.size()),
                                               pugi::parse_default | pugi::parse_ws_pcdata);
    if (!r) return fail(QStringLiteral("not well-formed: %1 at %2").arg(QString::fromUtf8(r.description())).arg(r.offset));
    pugi::xml_node root = doc.document_element();
    // There is a root to test here, as pugixml reports a document without any element as a parse
    // error.
    if (std::strcmp(root.name(), "letter") == 0) {
        LetterBuilder b;
        if (!b.build(root, outputPath)) return fail(b.error);
        return true;
    }
    if (std::strcmp(root.name(), "workbook") == 0) {
        WorkbookBuilder b;
        // Made absolute so that picture paths follow the source file, wherever the program was
        // started.
        b.sourceDir = QFileInfo(sourcePath).absolutePath();
        if (!b.build(root, outputPath)) return fail(b.error);
        return true;
    }
    return fail(QStringLiteral("the root must be <letter> or <workbook>"));
}

}  // namespace office
