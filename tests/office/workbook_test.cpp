// Workbooks from a template and from nothing: the template's settings stay, written cells,
// formats, merges, borders, pictures and protection are there when the file is read back.

#include "xlsx_view.h"

#include "common/ExcelTemplate.h"
#include "platform/office/Cells.h"
#include "platform/office/SpreadsheetReader.h"
#include "platform/office/Templates.h"
#include "platform/office/Workbook.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>

#include <functional>
#include <limits>
#include <map>
#include <sstream>

namespace {

// Writes workbooks by three ways, the report steps (lap_template, LapExcel, lap_tampil), Workbook
// with its Sheet, and the row streams, then looks at the saved file and not at the objects that
// made it. SpreadsheetReader gives the values back, while XlsxView and partOf show the styles and
// the XML itself. The report steps find the template by name in the program folder, where SetUp
// copies it, and leave their results there. The fixture's launcher and dialogs record what was
// opened or told, so nothing is really shown.
class WorkbookTest : public OfficeFolderTest {
protected:
    // The base SetUp comes first, since the program folder and tmp used below belong to the
    // fixture it prepares. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        OfficeFolderTest::SetUp();
        templatePath = office::templatesDir() + "/2000080200.dll";
        ASSERT_TRUE(QFile::exists(templatePath)) << "the build made no templates";
        ASSERT_TRUE(QFile::copy(templatePath, inProgram("2000080200.dll")));
        // The logo is 120 by 80, a ratio of 3 to 2 that the check on the drawing's size depends
        // on.
        QImage logo(120, 80, QImage::Format_RGB32);
        logo.fill(Qt::darkGreen);
        logoPath = tmp.filePath("logopemkab.set");   // a picture under another kind's name
        ASSERT_TRUE(logo.save(logoPath, "PNG"));
    }
    QString templatePath, logoPath;
};

TEST_F(WorkbookTest, ReportKeepsTheTemplateAndHoldsWhatWasWritten) {
    // NewFromCopy copies the template to the working name "Laporan", without an extension, and the
    // finished report becomes a separate file, Laporan.xlsx.
    common::LapExcel lap = common::lap_template("2000080200.dll", "Laporan", common::OpenMode::NewFromCopy, "Penduduk");
    ASSERT_NE(lap.sheet(), nullptr);
    EXPECT_TRUE(QFile::exists(inProgram("Laporan")));   // the working copy
    lap.write(1, 2, "PEMERINTAH KABUPATEN BANYUMAS");
    lap.write(11, 1, "3302155708260001");
    // A text that looks like a formula. It must stay a text, which is checked below both by its
    // value and by the missing <f> element.
    lap.write(11, 2, "=1+1");
    lap.write(11, 3, 12);
    lap.write(11, 6, QDate(2026, 8, 17));
    lap.bold(11, 2);
    lap.fontSize(11, 2, 14);
    lap.write(12, 1, "Gabungan");
    // The arguments are first row, first column, last row, last column, so this is A12:F12.
    lap.merge(12, 1, 12, 6);
    lap.centre(12, 1, 12, 6);
    // Lines go round the outside of A14:F16 here, while allBorders gives the cells of A18:C19
    // lines on their four sides.
    lap.borderAround(14, 1, 16, 6);
    lap.allBorders(18, 1, 19, 3);
    office::Sheet* s = lap.sheet();
    // The logo replaces the template's place-holder, as the recaps do.
    EXPECT_EQ(s->pictureCount(), 1);
    // The place-holder goes first, so the pasted logo takes index 0 and the sheet ends with one
    // picture.
    EXPECT_TRUE(s->deletePicture(0));
    int logo = s->pastePicture(1, 1, logoPath);
    EXPECT_EQ(logo, 0);
    EXPECT_TRUE(s->setPictureHeight(logo, 100));
    s->protect("rahasia");
    // Saves the workbook, hands it to the launcher and lets go of it: lap has no sheet afterwards,
    // so s is not used again and the checks go on from the file.
    common::lap_tampil(lap);
    EXPECT_EQ(lap.sheet(), nullptr);

    ASSERT_EQ(opened().size(), 1u);
    const QString out = opened()[0];
    EXPECT_EQ(QFileInfo(out).fileName(), "Laporan.xlsx");
    EXPECT_TRUE(badXmlParts(out).isEmpty()) << badXmlParts(out).join("\n").toStdString();

    // Values, read as the import converter reads them.
    office::SpreadsheetReader reader;
    ASSERT_TRUE(reader.open(out)) << reader.errorString();
    // Rows and columns count from 0 here and from 1 in the sheet, so rows[10][5] is the cell F11
    // written above as (11, 6).
    auto rows = reader.readAll("Penduduk");
    ASSERT_GE(rows.size(), 12u);
    EXPECT_EQ(rows[0][1], QVariant("PEMERINTAH KABUPATEN BANYUMAS"));
    EXPECT_EQ(rows[9][0], QVariant("Uraian"));   // the template's headings
    EXPECT_EQ(rows[9][5], QVariant("Jumlah"));
    EXPECT_EQ(rows[10][0], QVariant("3302155708260001"));
    EXPECT_EQ(rows[10][1], QVariant("=1+1"));
    // The int 12 comes back as a double, the one form in which the reader gives a plain number.
    EXPECT_EQ(rows[10][2], QVariant(12.0));
    EXPECT_EQ(rows[10][5], QVariant(QDate(2026, 8, 17)));
    EXPECT_EQ(rows[11][0], QVariant("Gabungan"));

    XlsxView tpl(templatePath), view(out);
    // The template is opened by the same viewer, so its settings are compared element by element
    // with those of the report.
    ASSERT_TRUE(tpl.ok && view.ok);
    // What the template sets stays.
    EXPECT_EQ(view.print("cols"), tpl.print("cols"));
    EXPECT_EQ(view.print("pageSetup"), tpl.print("pageSetup"));
    EXPECT_EQ(view.print("pageMargins"), tpl.print("pageMargins"));
    EXPECT_EQ(view.print("headerFooter"), tpl.print("headerFooter"));
    EXPECT_TRUE(view.bold("A10"));
    EXPECT_EQ(view.borders("A10"), QStringList({"left", "right", "top", "bottom"}));
    // C11 was written by the report with a bare number, so the format the template gave the cell
    // is still in force.
    EXPECT_EQ(view.numberFormat("C11"), "#,##0");
    EXPECT_EQ(view.hAlign("C11"), "right");
    EXPECT_EQ(view.numberFormat("A9"), "[$-421]dd mmmm yyyy");
    // What the report set.
    EXPECT_FALSE(view.cell("B11").child("f"));
    // The texts are kept inside the cell and not in a shared table, and a cell of type inlineStr
    // is not calculated, whatever its text begins with.
    EXPECT_STREQ(view.cell("A11").attribute("t").value(), "inlineStr");
    EXPECT_STREQ(view.cell("B11").attribute("t").value(), "inlineStr");
    EXPECT_TRUE(view.bold("B11"));
    EXPECT_EQ(view.size("B11"), 14.0);
    // B11 was made bold and shares its row with C11, so this shows that the change made a new
    // style for B11 and did not alter one in common use.
    EXPECT_FALSE(view.bold("C11"));
    // A date brings its own number format to the cell, while the other settings of the cell's
    // style remain.
    EXPECT_EQ(view.numberFormat("F11"), "dd-mm-yyyy");
    EXPECT_EQ(view.hAlign("F11"), "right");          // the template's alignment kept
    EXPECT_EQ(view.hAlign("A12"), "center");
    EXPECT_TRUE(view.merges().contains("A12:F12"));
    EXPECT_TRUE(view.merges().contains("A7:F7"));
    // A14 is the top left corner of the frame and has two lines, C14 lies on the top edge and has
    // one, B15 is inside and has none, and F16 is the opposite corner.
    EXPECT_EQ(view.borders("A14"), QStringList({"left", "top"}));
    EXPECT_EQ(view.borders("C14"), QStringList({"top"}));
    EXPECT_EQ(view.borders("B15"), QStringList());
    EXPECT_EQ(view.borders("F16"), QStringList({"right", "bottom"}));
    EXPECT_EQ(view.borders("B18"), QStringList({"left", "right", "top", "bottom"}));
    EXPECT_EQ(view.borders("C19"), QStringList({"left", "right", "top", "bottom"}));
    pugi::xml_node prot = view.sheet.child("worksheet").child("sheetProtection");
    EXPECT_STREQ(prot.attribute("sheet").value(), "1");
    // The test asks whether the attribute is there and leaves its value open.
    EXPECT_TRUE(prot.attribute("password"));
    // The flag makes the spreadsheet program calculate the whole workbook when it opens it.
    EXPECT_TRUE(partOf(out, "xl/workbook.xml").contains("fullCalcOnLoad=\"1\""));

    // The picture: one drawing object, the logo, 100 points high, its media in the package.
    QByteArray drawing = partOf(out, "xl/drawings/drawing1.xml");
    EXPECT_EQ(drawing.count("<xdr:pic"), 1);
    // Drawings are measured in units of 12,700 to the point. A height of 100 points is 1,270,000,
    // and the ratio of 120 to 80 makes the width 150 points, or 1,905,000.
    EXPECT_TRUE(drawing.contains("cy=\"1270000\""));
    EXPECT_TRUE(drawing.contains("cx=\"1905000\""));   // the shape kept
    QByteArray rels = partOf(out, "xl/drawings/_rels/drawing1.xml.rels");
    // The logo was saved as PNG under a .set name, so the png ending here must come from its
    // content. The link to image1.png, the place-holder's, has to be gone.
    EXPECT_TRUE(rels.contains("../media/image2.png"));
    EXPECT_FALSE(rels.contains("../media/image1.png"));
    // Setting the height changes the size on the sheet and not the picture, which still has its
    // 120 by 80 pixels.
    QImage back = QImage::fromData(partOf(out, "xl/media/image2.png"));
    EXPECT_EQ(back.size(), QSize(120, 80));
    // A package must state a content type for the files in it, so adding a PNG also needs this
    // entry.
    EXPECT_TRUE(partOf(out, "[Content_Types].xml").contains("Extension=\"png\""));
}

TEST_F(WorkbookTest, DataTextIsAlwaysATextCell) {
    // Texts a spreadsheet likes to take for something else: a number of 16 digits where it keeps
    // 15, a leading =, +, - or @, leading zeros, an exponent, and "_x0041_", which has the form of
    // an escape. The others try a control character, blanks at the ends and XML marks.
    const QStringList values = {"3201234567890123", "=SUM(A1:A2)", "+62812345", "-5", "0012", "1e5",
                                "_x0041_", QString("a") + QChar(1) + "b", " spasi ", "a & <b>",
                                "@SUM(A1:A2)", "@nama"};
    office::Workbook book;
    office::Sheet* s = book.addSheet("Data");
    for (int i = 0; i < values.size(); ++i) s->setValue(i + 1, 1, QVariant(values[i]));
    {
        // There is no sheet "Aliran" yet, so the stream adds it as the second one. The 12 values
        // stand below each other in "Data" and side by side in one row here.
        office::SheetStream* st = book.streamSheet("Aliran");
        std::vector<QVariant> row;
        for (const QString& v : values) row.emplace_back(v);
        ASSERT_TRUE(st->appendRow(row));
    }
    ASSERT_TRUE(book.saveAs(inProgram("teks.xlsx")));
    EXPECT_TRUE(badXmlParts(inProgram("teks.xlsx")).isEmpty()) << badXmlParts(inProgram("teks.xlsx")).join("\n").toStdString();
    // No formula in either sheet, the written one or the streamed one.
    for (const char* part : {"xl/worksheets/sheet1.xml", "xl/worksheets/sheet2.xml"}) {
        const QByteArray xml = partOf(inProgram("teks.xlsx"), part);
        ASSERT_FALSE(xml.isEmpty()) << part;
        // The two patterns cover <f> with and without attributes and do not match longer element
        // names that begin with f.
        EXPECT_FALSE(xml.contains("<f>") || xml.contains("<f ")) << part;
    }
    office::SpreadsheetReader r;
    ASSERT_TRUE(r.open(inProgram("teks.xlsx")));
    auto data = r.readAll("Data");
    auto streamed = r.readAll("Aliran");
    ASSERT_EQ(data.size(), size_t(values.size()));
    ASSERT_EQ(streamed.size(), 1u);
    for (int i = 0; i < values.size(); ++i) {
        // Compared as variants holding text, so "0012" must come back with its zeros and not as
        // the number 12.
        EXPECT_EQ(data[size_t(i)][0], QVariant(values[i])) << i;
        EXPECT_EQ(streamed[0][size_t(i)], QVariant(values[i])) << i;
    }
}

TEST_F(WorkbookTest, CellsWrittenInAnyOrderStandInColumnOrder) {
    // Rows that already hold formatted empty cells (as a template's rows do), then values
    // written left to right, right to left and leaping back, onto and between those cells.
    {
        office::Workbook book;
        office::Sheet* s = book.addSheet("Data");
        // Range takes first row, first column, last row, last column: B2:F3 gets a format, which
        // leaves empty cells in the file.
        s->setNumberFormat(office::Range(2, 2, 3, 6), "#,##0");
        ASSERT_TRUE(book.saveAs(inProgram("urut.xlsx")));
    }
    office::Workbook book;
    ASSERT_TRUE(book.open(inProgram("urut.xlsx")));
    office::Sheet* s = book.sheet("Data");
    ASSERT_NE(s, nullptr);
    // Row 2 gets cells before, on and after its formatted ones. Row 3 starts beyond them at H and
    // leaps back, row 1 is made after the later rows, and (3, 6) is written twice to show that no
    // second cell arises.
    const std::pair<int, int> order[] = {{2, 1}, {2, 3}, {2, 7}, {2, 4}, {2, 2}, {2, 6}, {2, 5},
                                         {3, 8}, {3, 6}, {3, 2}, {3, 7}, {3, 1}, {1, 4}, {3, 6}};
    // The value tells the place: row 2, column 7 holds 27, so a cell put in the wrong place is
    // noticed.
    for (auto [r, c] : order) s->setNumber(r, c, r * 10 + c);
    ASSERT_TRUE(book.saveAs(inProgram("urut2.xlsx")));
    office::SpreadsheetReader rd;
    ASSERT_TRUE(rd.open(inProgram("urut2.xlsx")));
    const auto rows = rd.readAll("Data");
    ASSERT_EQ(rows.size(), 3u);
    for (auto [r, c] : order) {
        // A row ends at its last value, so the length is checked before the index is used.
        ASSERT_GT(rows[size_t(r - 1)].size(), size_t(c - 1)) << r << "," << c;
        EXPECT_EQ(rows[size_t(r - 1)][size_t(c - 1)].toDouble(), r * 10 + c) << r << "," << c;
    }
    // One cell per place, every row's cells in column order, the extent over them all.
    const QString xml = QString::fromUtf8(partOf(inProgram("urut2.xlsx"), "xl/worksheets/sheet1.xml"));
    // The cells are gathered in the order of the file, not sorted, so a cell out of place or
    // written double would show in the lists below.
    QRegularExpression cell(QStringLiteral("<c r=\"([A-Z]+)(\\d+)\""));
    std::map<int, QStringList> byRow;
    for (auto it = cell.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        byRow[m.captured(2).toInt()] << m.captured(1);
    }
    EXPECT_EQ(byRow[1], QStringList({"D"}));
    EXPECT_EQ(byRow[2], QStringList({"A", "B", "C", "D", "E", "F", "G"}));
    EXPECT_EQ(byRow[3], QStringList({"A", "B", "C", "D", "E", "F", "G", "H"}));
    // The extent takes column A from rows 2 and 3, row 1 from the single cell D1, and H3 from the
    // widest row.
    EXPECT_TRUE(xml.contains(QStringLiteral("<dimension ref=\"A1:H3\""))) << xml.toStdString();
}

TEST_F(WorkbookTest, StylesAreSharedAndColumnWidthsSplitARange) {
    office::Workbook book;
    ASSERT_TRUE(book.open(inProgram("2000080200.dll")));
    office::Sheet* s = book.sheet("penduduk");   // names compare without regard to case
    ASSERT_NE(s, nullptr);
    s->setBold("B20");
    // The workbook stays in use after saving: s is changed further and saved again under another
    // name, and the two files are compared.
    ASSERT_TRUE(book.saveAs(inProgram("a.xlsx")));
    XlsxView first(inProgram("a.xlsx"));
    // Counts the elements themselves and not the count attribute, which could disagree with them.
    auto count = [](const XlsxView& v, const char* list) {
        auto n = v.styles.child("styleSheet").child(list);
        return std::distance(n.children().begin(), n.children().end());
    };
    long xfs = count(first, "cellXfs"), fonts = count(first, "fonts");
    // Ten more cells become bold and B20 is made bold a second time, yet the style lists must not
    // grow: the style made for B20 in the first file serves them all.
    s->setBold("B21:B30");
    s->setBold("B20");
    EXPECT_EQ(s->columnWidth(3), 9.0);
    // Columns 3 and 5 have the width 9 before and after, so setting column 4 must part it from its
    // neighbours and leave them alone.
    s->setColumnWidth(4, 20);
    ASSERT_TRUE(book.saveAs(inProgram("b.xlsx")));
    XlsxView second(inProgram("b.xlsx"));
    EXPECT_EQ(count(second, "cellXfs"), xfs);
    EXPECT_EQ(count(second, "fonts"), fonts);
    EXPECT_EQ(second.xf("B20").attribute("fontId").as_int(), second.xf("B25").attribute("fontId").as_int());
    EXPECT_EQ(s->columnWidth(3), 9.0);
    EXPECT_EQ(s->columnWidth(4), 20.0);
    EXPECT_EQ(s->columnWidth(5), 9.0);
    EXPECT_EQ(s->columnWidth(6), 11.0);
    // Each range must begin after the end of the one before, which rules out both overlaps and a
    // wrong order. The last range still ends at column 6.
    int last = 0;
    for (pugi::xml_node c : second.sheet.child("worksheet").child("cols").children("col")) {
        EXPECT_GT(c.attribute("min").as_int(), last);
        last = c.attribute("max").as_int();
    }
    EXPECT_EQ(last, 6);
}

// A new cell takes its row's style when the row has one of its own, else the style of the
// first <col> that covers its column; widths set later split the ranges and keep their styles.
TEST_F(WorkbookTest, NewCellsTakeTheirColumnsStyleBeforeAndAfterWidthsChange) {
    // The package is put together by hand, since the sheet needs <col> ranges that overlap and one
    // that runs backwards.
    office::detail::Package p;
    p.set("[Content_Types].xml",
          "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
          "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
          "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>");
    p.set("_rels/.rels",
          "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
          "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/>"
          "</Relationships>");
    p.set("xl/workbook.xml",
          "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
          "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
          "<sheets><sheet name=\"Kolom\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>");
    p.set("xl/_rels/workbook.xml.rels",
          "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
          "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
          "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>"
          "</Relationships>");
    // A cell's style number is a position in cellXfs counted from 0, so there are styles 0 to 4.
    // Their number formats differ, so no two of them are alike.
    p.set("xl/styles.xml",
          "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
          "<fonts count=\"1\"><font/></fonts><fills count=\"1\"><fill/></fills><borders count=\"1\"><border/></borders>"
          "<cellXfs count=\"5\"><xf numFmtId=\"0\"/><xf numFmtId=\"3\"/><xf numFmtId=\"4\"/><xf numFmtId=\"49\"/>"
          "<xf numFmtId=\"14\"/></cellXfs></styleSheet>");
    // B:C style 1, C:E style 2 (C keeps the first), an empty range, I without a style, K on.
    p.set("xl/worksheets/sheet1.xml",
          "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><cols>"
          "<col min=\"2\" max=\"3\" width=\"9\" style=\"1\"/><col min=\"3\" max=\"5\" width=\"9\" style=\"2\"/>"
          "<col min=\"7\" max=\"6\" width=\"9\" style=\"3\"/><col min=\"9\" max=\"9\" width=\"9\"/>"
          "<col min=\"11\" max=\"16384\" width=\"9\" style=\"4\"/></cols><sheetData>"
          "<row r=\"3\" s=\"3\" customFormat=\"1\"/></sheetData></worksheet>");
    ASSERT_TRUE(p.write(tmp.filePath("kolom.xlsx")));

    struct Case {
        const char* ref;
        int style;
    };
    // C lies in two ranges and takes style 1 from the first. G gets 0 because the range from 7 to
    // 6 covers nothing, and XFD is column 16384, the last one of the range that starts at K.
    const std::vector<Case> before = {{"A1", 0}, {"B1", 1}, {"C1", 1}, {"D1", 2}, {"E1", 2}, {"F1", 0},
                                      {"G1", 0}, {"I1", 0}, {"J1", 0}, {"K1", 4}, {"XFD1", 4}, {"B3", 3},
                                      {"F3", 3}};
    // Widths over C:D and F:H split B:C and C:E and add a range without a style.
    const std::vector<Case> after = {{"B2", 1}, {"C2", 1}, {"D2", 2}, {"E2", 2}, {"F2", 0},
                                     {"H2", 0}, {"K2", 4}, {"L2", 4}, {"C3", 3}};
    office::Workbook book;
    ASSERT_TRUE(book.open(tmp.filePath("kolom.xlsx")));
    office::Sheet* s = book.sheet("Kolom");
    ASSERT_NE(s, nullptr);
    // These cells are made while the ranges are still as the file had them. The later ones are
    // other cells, so they take their style from the ranges after the split.
    for (const Case& c : before) s->setValue(QString::fromLatin1(c.ref), 1.5);
    s->setColumnWidth(3, 4, 20);
    s->setColumnWidth(6, 8, 12);
    // Column 12 is L, inside the range from K to the last column. The range is split round it, and
    // both K2 and L2 must still find style 4.
    s->setColumnWidth(12, 12, 5);
    for (const Case& c : after) s->setValue(QString::fromLatin1(c.ref), 1.5);
    ASSERT_TRUE(book.saveAs(tmp.filePath("kolom2.xlsx")));

    XlsxView view(tmp.filePath("kolom2.xlsx"));
    ASSERT_TRUE(view.ok);
    for (const auto* cases : {&before, &after})
        for (const Case& c : *cases) {
            SCOPED_TRACE(c.ref);
            // A missing cell would have no style attribute and read as 0, which some cases expect,
            // so the cell itself is asked for first.
            ASSERT_TRUE(view.cell(c.ref));
            EXPECT_EQ(view.cell(c.ref).attribute("s").as_int(), c.style);
        }
    EXPECT_EQ(s->columnWidth(3), 20.0);
    EXPECT_EQ(s->columnWidth(7), 12.0);
}

TEST_F(WorkbookTest, UnderlineRemovedLinesAndTextMarkedByAnApostrophe) {
    office::Workbook book;
    office::Sheet* s = book.addSheet("Umur");
    s->setText(1, 1, "H. Slamet");
    s->setBold("A1");
    s->setUnderline("A1");
    // The range is A2:B3, rows first. The line between the two rows belongs to both, so A2 must
    // keep its bottom line when the lines of row 3 are removed.
    s->allBorders({2, 1, 3, 2});
    s->removeBorders({3, 1, 3, 2});   // lines of the lower row gone, the upper row's kept
    // A typed text may begin with an apostrophe that marks it as text: the mark is dropped and
    // "00-04" is stored. setText does no such thing, so the third cell keeps its apostrophe.
    s->setTypedText(4, 1, "'00-04");
    s->setTypedText(4, 2, "05-09");
    s->setText(4, 3, "'dari data");   // data text stays as it is
    ASSERT_TRUE(book.saveAs(inProgram("u.xlsx")));
    XlsxView view(inProgram("u.xlsx"));
    EXPECT_TRUE(view.font("A1").child("u"));
    EXPECT_TRUE(view.bold("A1"));
    EXPECT_EQ(view.borders("A2"), QStringList({"left", "right", "top", "bottom"}));
    EXPECT_EQ(view.borders("A3"), QStringList());
    EXPECT_EQ(view.borders("B3"), QStringList());
    EXPECT_EQ(s->value(4, 1), QVariant("00-04"));
    EXPECT_EQ(s->value(4, 2), QVariant("05-09"));
    EXPECT_EQ(s->value(4, 3), QVariant("'dari data"));
}

// Every cell of a sheet part as "B3 t=.. f=.. v=.. | bold underline 20 #,### center/center wrap
// left right top bottom": what a person sees of it, whatever the style's number.
QStringList cellLooks(const QString& file, const char* part) {
    XlsxView x(file, part);
    QStringList out;
    // A part that cannot be read gives one entry and not an empty list. Two such lists would still
    // be equal, so the caller also checks the number of cells.
    if (!x.ok) return {"(not read)"};
    for (pugi::xml_node row : x.sheet.child("worksheet").child("sheetData").children("row"))
        for (pugi::xml_node c : row.children("c")) {
            const char* ref = c.attribute("r").value();
            const pugi::xml_node a = x.xf(ref).child("alignment");
            // A cell holds its content in <v> or as inline text in <is>. The one that is missing
            // adds nothing, so joining the two gives whichever is there.
            QString v = QString::fromUtf8(c.child("v").text().get()) + QString::fromUtf8(c.child("is").child("t").text().get());
            // The twelve values go into one arg() call, which fills the places in a single pass.
            // With chained calls a "%1" inside a cell's text would be taken for a place.
            out << QStringLiteral("%1 t=%2 f=%3 v=%4 | %5 %6 %7 %8 %9/%10 %11 %12")
                       .arg(QString::fromUtf8(ref), QString::fromUtf8(c.attribute("t").value()),
                            QString::fromUtf8(c.child("f").text().get()), v, x.bold(ref) ? "bold" : "",
                            x.font(ref).child("u") ? "underline" : "", QString::number(x.size(ref)), x.numberFormat(ref),
                            x.hAlign(ref), QString::fromUtf8(a.attribute("vertical").value()),
                            a.attribute("wrapText").as_bool() ? "wrap" : "", x.borders(ref).join(u' '));
        }
    return out;
}

// Rows held and released in order write the same cells, values and looks as the same steps
// on a sheet, whatever order the rows were filled in; a row the stream has passed stays as
// it was written, and the page breaks of a streamed sheet are kept.
TEST_F(WorkbookTest, HeldRowsWriteWhatTheSheetWouldInRowOrder) {
    // The parameter is auto, so the very same steps run on a Sheet and on HeldRows. They jump
    // between rows 3 and 7 and format cells before they have a value, as with the borders of rows
    // 3 to 5.
    const auto steps = [](auto& t) {
        t.setText(5, 2, "kelima");
        t.allBorders(office::Range(3, 1, 5, 4));
        t.setNumber(3, 1, 1500.25);
        t.setNumberFormat(office::Range(3, 1), "#,###");
        t.setFormula(4, 11, "=IF(1<2,\"a&b\",0)", 7);
        // The result passed along is not a number, so both ways of writing must also agree on a
        // formula that has no number to store.
        t.setFormula(3, 11, "=1/0", std::numeric_limits<double>::quiet_NaN());
        t.setDate(3, 2, QDate(2024, 2, 29), "dd/mm/yyyy");
        t.setBold(office::Range(4, 1, 4, 3));
        t.setUnderline(office::Range(4, 2));
        t.setWrapText(office::Range(5, 2));
        t.setText(7, 1, "dua\r\nbaris");
        t.setHorizontalAlignment(office::Range(3, 1, 7, 4), office::HAlign::Center);
        t.setVerticalAlignment(office::Range(5, 2, 5, 3), office::VAlign::Center);
        t.setFontSize(office::Range(7, 1), 20);
        t.setText(4, 3, " tepi ");
        t.setValue(6, 3, QVariant(true));
        t.setValue(6, 4, QVariant(qint64(-12)));
        // Clearing comes after the cell was given borders, wrapping and alignment, so what is left
        // of it is compared as well.
        t.clear(5, 2);
        t.setText(3, 4, "'teks");
    };
    office::Workbook onSheet;
    office::Sheet* s = onSheet.addSheet("Kas");
    s->setText(1, 1, "JUDUL");
    steps(*s);
    s->setText(8, 1, "sesudah");
    s->setPageBreakAbove(6);
    ASSERT_TRUE(onSheet.saveAs(inProgram("lembar.xlsx")));

    office::Workbook streamed;
    office::Sheet* h = streamed.addSheet("Kas");
    h->setText(1, 1, "JUDUL");
    // The stream starts at row 3, while row 1 was written on the sheet beforehand and row 2 stays
    // empty.
    office::SheetStream* st = streamed.streamSheet("Kas", 3);
    ASSERT_NE(st, nullptr);
    {
        office::HeldRows held(st);
        steps(held);
        // Rows 3 to 6 go out and row 7 stays held, so the next row of the stream is 7.
        EXPECT_TRUE(held.release(6));
        EXPECT_EQ(st->nextRow(), 7);
        held.setText(5, 1, "terlambat");   // the stream has passed row 5
        held.setText(8, 1, "sesudah");
        // The break is set on the sheet while its rows are being streamed, above a row that has
        // already gone out. It must still reach the file.
        h->setPageBreakAbove(6);
        // Without a row number the rest is written, here rows 7 and 8.
        EXPECT_TRUE(held.release());
    }
    ASSERT_TRUE(streamed.saveAs(inProgram("aliran.xlsx")));
    EXPECT_TRUE(badXmlParts(inProgram("aliran.xlsx")).isEmpty()) << badXmlParts(inProgram("aliran.xlsx")).join("\n").toStdString();
    const QStringList want = cellLooks(inProgram("lembar.xlsx"), "xl/worksheets/sheet1.xml");
    // Guards the comparison below, which would also hold for two files that could not be read.
    ASSERT_GT(want.size(), 20);
    EXPECT_EQ(cellLooks(inProgram("aliran.xlsx"), "xl/worksheets/sheet1.xml"), want);
    office::Workbook back;
    ASSERT_TRUE(back.open(inProgram("aliran.xlsx")));
    EXPECT_EQ(back.sheet("Kas")->pageBreaksAbove(), QList<int>{6});
    EXPECT_EQ(back.sheet("Kas")->formula(4, 11), "=IF(1<2,\"a&b\",0)");
    // The text was given with "\r\n" and is kept with a single "\n".
    EXPECT_EQ(back.sheet("Kas")->value(7, 1), QVariant("dua\nbaris"));
}

TEST_F(WorkbookTest, WorkbookThatCannotBeWrittenLeavesNoEmptyFile) {
    common::LapExcel lap = common::lap_template();
    office::SheetStream* rows = lap.workbook()->streamSheet(lap.sheet()->name());
    ASSERT_NE(rows, nullptr);
    // Skipping as many rows as a sheet can hold leaves no room, so the next row must be refused.
    // That failure is what makes the workbook unfit for saving.
    rows->skipRows(office::kMaxRows);
    EXPECT_FALSE(rows->appendRow({QString("satu terlalu banyak")}));
    // Listed after the failed append and just before the report is shown, so that a file left by
    // the refused save would appear as a difference.
    const QStringList before = programFiles();
    common::lap_tampil(lap);
    EXPECT_TRUE(lap.shownPath().isEmpty());
    EXPECT_TRUE(opened().empty());
    EXPECT_EQ(programFiles(), before);
}

TEST_F(WorkbookTest, WrittenButNotOpenedIsToldApartFromNotWritten) {
    // Opened: written and handed over.
    common::LapExcel lap = common::lap_template("2000080200.dll", "Log.xls", common::OpenMode::CopyItself, "Penduduk");
    lap.write(11, 1, "ada");
    // Opened means that the file was both written and shown, so the two paths agree.
    EXPECT_EQ(common::lap_tampil(lap), common::Tampil::Opened);
    EXPECT_EQ(lap.shownPath(), lap.writtenPath());
    // No spreadsheet program: the file is there all the same, only not shown.
    launcher->succeed = false;
    common::LapExcel unseen = common::lap_template("2000080200.dll", "Laporan", common::OpenMode::NewFromCopy, "Penduduk");
    unseen.write(11, 1, "tanpa program");
    // The two paths part here: writtenPath() names the file that was saved, and shownPath() is
    // empty because nobody saw it.
    EXPECT_EQ(common::lap_tampil(unseen), common::Tampil::NotOpened);
    EXPECT_TRUE(unseen.shownPath().isEmpty());
    ASSERT_FALSE(unseen.writtenPath().isEmpty());
    office::SpreadsheetReader r;
    ASSERT_TRUE(r.open(unseen.writtenPath()));
    EXPECT_EQ(r.readAll("Penduduk")[10][0], QVariant("tanpa program"));
    // Nothing to write.
    common::LapExcel none = common::lap_template("hilang.dll", "Baru", common::OpenMode::NewFromCopy, "Penduduk");
    EXPECT_EQ(common::lap_tampil(none), common::Tampil::NotWritten);
    EXPECT_TRUE(none.writtenPath().isEmpty());
}

TEST_F(WorkbookTest, EachRunStartsFromAFreshCopyOfItsTemplate) {
    common::LapExcel first = common::lap_template("2000080200.dll", "Laporan", common::OpenMode::NewFromCopy, "Penduduk");
    first.write(11, 1, "pertama");
    common::lap_tampil(first);
    ASSERT_EQ(opened().size(), 1u);
    {   // the user changes the shown workbook and saves it, and still has it open
        office::Workbook shown;
        ASSERT_TRUE(shown.open(opened()[0]));
        shown.sheet("Penduduk")->setText(12, 1, "diubah");
        ASSERT_TRUE(shown.save());
        // A file of this name is the mark LibreOffice leaves beside a document it has open. It
        // makes the second run write under another name and not over the user's changes.
        QFile mark(inProgram(".~lock.Laporan.xlsx#"));
        ASSERT_TRUE(mark.open(QIODevice::WriteOnly));
    }
    common::LapExcel second = common::lap_template("2000080200.dll", "Laporan", common::OpenMode::NewFromCopy, "Penduduk");
    second.write(11, 2, "kedua");
    common::lap_tampil(second);
    ASSERT_EQ(opened().size(), 2u);
    EXPECT_NE(opened()[0], opened()[1]);
    office::SpreadsheetReader r;
    ASSERT_TRUE(r.open(opened()[1]));
    auto rows = r.readAll("Penduduk");
    // The rows end at the last one with a value. The second run wrote row 11 and the user's row 12
    // is in the other file, so a twelfth row would mean that the first result was used as the
    // template.
    ASSERT_EQ(rows.size(), 11u);   // nothing of the first run below the second's row
    // The first run put "pertama" in A11. An empty value shows that the second began from the
    // template again.
    EXPECT_FALSE(rows[10][0].isValid());
    EXPECT_EQ(rows[10][1], QVariant("kedua"));
    ASSERT_TRUE(r.open(opened()[0]));
    EXPECT_EQ(r.readAll("Penduduk")[11][0], QVariant("diubah"));   // the first stays as the user left it

    // Another report with the same working name leaves its own template there.
    office::Workbook tax;
    // The sheet has the same name as the working copy, so the list opened below finds it only if
    // its own template has replaced the copy left by the earlier report.
    tax.addSheet("Laporan")->setText(1, 1, "DAFTAR PAJAK");
    ASSERT_TRUE(tax.saveAs(inProgram("njop2009.dll")));
    common::LapExcel list = common::lap_template("njop2009.dll", "Laporan", common::OpenMode::NewFromCopy, "Laporan");
    EXPECT_NE(list.sheet(), nullptr);
    ASSERT_TRUE(r.open(inProgram("Laporan")));
    EXPECT_EQ(r.sheetNames(), QStringList{"Laporan"});
}

TEST_F(WorkbookTest, CopyItselfMissingSheetAndMissingTemplate) {
    // A sheet that is not there: every operation passes over, the workbook is still shown.
    common::LapExcel lap = common::lap_template("2000080200.dll", "LapGlobal", common::OpenMode::CopyItself, "TidakAda");
    // No sheet, but still a workbook: the operations below have nothing to act on and must do
    // nothing, and the file is then written and shown.
    EXPECT_EQ(lap.sheet(), nullptr);
    lap.write(1, 1, "x");
    lap.bold(1, 1);
    lap.merge(1, 1, 2, 2);
    common::lap_tampil(lap);
    ASSERT_EQ(opened().size(), 1u);
    // The working name has no extension, and the file that is shown gets .xlsx.
    EXPECT_EQ(QFileInfo(opened()[0]).fileName(), "LapGlobal.xlsx");
    office::SpreadsheetReader r;
    ASSERT_TRUE(r.open(opened()[0]));
    EXPECT_EQ(r.readAll("Penduduk")[9][0], QVariant("Uraian"));

    // A missing template leaves an earlier working copy in use.
    common::LapExcel again = common::lap_template("hilang.dll", "LapGlobal", common::OpenMode::CopyItself, "Penduduk");
    EXPECT_NE(again.sheet(), nullptr);

    // Without a template or a working copy there is no workbook and nothing is shown.
    common::LapExcel none = common::lap_template("hilang.dll", "Baru", common::OpenMode::NewFromCopy, "Penduduk");
    EXPECT_EQ(none.workbook(), nullptr);
    none.write(1, 1, "x");
    common::lap_tampil(none);
    // Still the one opened by the first run.
    EXPECT_EQ(opened().size(), 1u);

    // An archived workbook of the old kind is shown as it is; it cannot be filled.
    const QString archived = tmp.filePath("arsip/rekap 2009.xls");
    QDir().mkpath(tmp.filePath("arsip"));
    QFile old(archived);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // The 8 bytes at the head and 504 zeros make 512, the size that the shown copy is checked
    // against below.
    old.write(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(504, '\0'));
    old.close();
    common::LapExcel shown = common::lap_template(archived, "Laporan.xls", common::OpenMode::CopyItself, "Sheet1");
    EXPECT_EQ(shown.sheet(), nullptr);
    shown.write(1, 1, "x");
    common::lap_tampil(shown);
    ASSERT_EQ(opened().size(), 2u);
    // Here the name keeps .xls, since the content is copied as it is and not turned into the new
    // format.
    EXPECT_EQ(QFileInfo(opened()[1]).fileName(), "Laporan.xls");
    EXPECT_EQ(shown.shownPath(), opened()[1]);
    QFile back(opened()[1]);
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    EXPECT_EQ(back.size(), 512);
    // A new workbook cannot be made from it.
    common::LapExcel fromOld = common::lap_template(archived, "Laporan.xls", common::OpenMode::NewFromCopy, "Sheet1");
    // NewFromCopy has to read its template to build a workbook, which fails for the old kind, so
    // the number of opened files stays at 2.
    common::lap_tampil(fromOld);
    EXPECT_EQ(opened().size(), 2u);
}

TEST_F(WorkbookTest, EachRunOverwritesTheOneWorkingCopy) {
    // The files in the program folder that fit a pattern, sorted by name, so the result can be
    // compared with a fixed list.
    const auto files = [this](const QString& pattern) {
        return QDir(inProgram(".")).entryList({pattern}, QDir::Files, QDir::Name);
    };
    // One whole report, from template to shown file. lap ends with the call, so a later run does
    // not meet a workbook still held by an earlier one.
    const auto run = [](const char* working, common::OpenMode mode, const char* text) {
        common::LapExcel lap = common::lap_template("2000080200.dll", working, mode, "Penduduk");
        lap.write(11, 1, text);
        EXPECT_EQ(common::lap_tampil(lap), common::Tampil::Opened);
        return lap.writtenPath();
    };
    // A new workbook from the copy and the copy itself: run twice, one workbook each.
    struct Case { const char* working; common::OpenMode mode; const char* pattern; QStringList left; };
    // NewFromCopy leaves two files, the working copy and the report made from it. CopyItself fills
    // the copy and leaves one, with .xls in the working name turned into .xlsx.
    const Case cases[] = {
        {"CTPS", common::OpenMode::NewFromCopy, "CTPS*", {"CTPS", "CTPS.xlsx"}},
        {"Lapbkbsr.xls", common::OpenMode::CopyItself, "Lapbkbsr*", {"Lapbkbsr.xlsx"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.working);
        const QString first = run(c.working, c.mode, "pertama");
        const QString second = run(c.working, c.mode, "kedua");
        // The same path twice: the second run writes over the first, and the value read below is
        // from the second.
        EXPECT_EQ(first, second);
        EXPECT_EQ(files(c.pattern), c.left);
        office::SpreadsheetReader r;
        ASSERT_TRUE(r.open(second));
        EXPECT_EQ(r.readAll("Penduduk")[10][0], QVariant("kedua"));
    }
    // While the spreadsheet program holds the working copy, a numbered one is written; it goes
    // at a later run once nothing holds it, and the plain name is used again.
    const QString lock = inProgram(".~lock.CTPS.xlsx#");
    { QFile mark(lock); ASSERT_TRUE(mark.open(QIODevice::WriteOnly)); }
    EXPECT_EQ(QFileInfo(run("CTPS", common::OpenMode::NewFromCopy, "ketiga")).fileName(), "CTPS1.xlsx");
    QFile::remove(lock);
    EXPECT_EQ(QFileInfo(run("CTPS", common::OpenMode::NewFromCopy, "keempat")).fileName(), "CTPS.xlsx");
    // CTPS1.xlsx is gone again, cleared away by the run that found the plain name free.
    EXPECT_EQ(files("CTPS*"), (QStringList{"CTPS", "CTPS.xlsx"}));
    // A missing template: the copy itself of the run before is shown again.
    QFile::remove(inProgram("2000080200.dll"));
    // The template was just removed, so the sheet comes from Lapbkbsr.xlsx as the loop above left
    // it, with the text of its second run.
    common::LapExcel again = common::lap_template("2000080200.dll", "Lapbkbsr.xls", common::OpenMode::CopyItself, "Penduduk");
    ASSERT_NE(again.sheet(), nullptr);
    EXPECT_EQ(again.sheet()->value(11, 1).toString(), "kedua");
}

TEST_F(WorkbookTest, WorkbookWithoutTemplateGetsItsSheetNamedAtTheEnd) {
    // Called without a template, lap_template gives a new workbook that already has a sheet to
    // write on.
    common::LapExcel lap = common::lap_template();
    ASSERT_NE(lap.sheet(), nullptr);
    lap.write(1, 1, "LAPORAN KAS");
    lap.write(2, 1, 1500000.5);
    // The name is given after the cells are written. It becomes the sheet's name and also that of
    // the file, as no working name was given.
    lap.nameSheet("LapKas");
    common::lap_tampil(lap);
    ASSERT_EQ(opened().size(), 1u);
    EXPECT_EQ(QFileInfo(opened()[0]).fileName(), "LapKas.xlsx");
    office::SpreadsheetReader r;
    ASSERT_TRUE(r.open(opened()[0]));
    EXPECT_EQ(r.sheetNames(), QStringList{"LapKas"});
    auto rows = r.readAll("LapKas");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1][0], QVariant(1500000.5));
}

TEST_F(WorkbookTest, StreamedSheetReadsBackWhole) {
    // Column 52 is AZ. Together with the title and the heading row the sheet comes to 20,002 rows.
    constexpr int kRows = 20000, kCols = 52;
    office::Workbook book;
    ASSERT_TRUE(book.open(inProgram("2000080200.dll")));
    office::Sheet* reg = book.addSheet("Register");
    // Widths stand before the rows in a sheet's XML, so they are set before the stream is opened.
    reg->setColumnWidth(1, 20);
    reg->setText(1, 1, "DAFTAR PENDUDUK");
    office::SheetStream* st = book.streamSheet("Register");
    ASSERT_NE(st, nullptr);
    // The stream goes on below what the sheet already holds: the title is in row 1, so the next is
    // row 2.
    EXPECT_EQ(st->nextRow(), 2);
    office::CellStyle headerStyle;
    headerStyle.bold = true;
    headerStyle.borders = true;
    // The workbook keeps the style and returns its number, which can then be given to a whole row
    // without describing the style again.
    int header = book.style(headerStyle);
    QStringList titles;
    for (int c = 1; c <= kCols; ++c) titles << QString("Kolom %1").arg(c);
    ASSERT_TRUE(st->appendTextRow(titles, header));
    for (int r = 0; r < kRows; ++r) {
        std::vector<QVariant> row(kCols);
        // The number is filled up to six digits, "000001" for the first row, and stays a text.
        row[0] = QString("%1").arg(r + 1, 6, 10, QChar('0'));
        row[1] = QString("3302%1").arg(150000000000LL + r);
        row[2] = QString("NAMA PENDUDUK %1").arg(r);
        row[3] = QDate(1980, 1, 1).addDays(r);
        row[4] = r;
        for (int c = 5; c < kCols; ++c) row[size_t(c)] = (c % 3 == 0) ? QVariant() : QVariant(QString("n%1").arg(c));
        ASSERT_TRUE(st->appendRow(row));
    }
    reg->merge("A1:E1");   // what follows the rows may still change
    ASSERT_TRUE(book.saveAs(inProgram("register.xlsx"))) << book.errorString().toStdString();
    EXPECT_TRUE(badXmlParts(inProgram("register.xlsx")).isEmpty());

    office::SpreadsheetReader r;
    ASSERT_TRUE(r.open(inProgram("register.xlsx")));
    EXPECT_EQ(r.sheetNames(), QStringList({"Penduduk", "Register"}));
    int count = 0, lastRow = 0;
    bool ok = r.readSheet("Register", [&](int row, const std::vector<QVariant>& v) {
        ++count;
        lastRow = row;
        if (row == 1) {
            EXPECT_EQ(v[0], QVariant("DAFTAR PENDUDUK"));
        }
        if (row == 2) {
            EXPECT_EQ(v[51], QVariant("Kolom 52"));
        }
        if (row >= 3) {
            // Row 1 is the title and row 2 the headings, so row 3 is the first data row and has
            // index 0.
            int i = row - 3;
            EXPECT_EQ(v[1], QVariant(QString("3302%1").arg(150000000000LL + i)));
            EXPECT_EQ(v[3], QVariant(QDate(1980, 1, 1).addDays(i)));
            // Written as an int and read as a double, since the file does not tell the two apart.
            EXPECT_EQ(v[4], QVariant(double(i)));
            EXPECT_EQ(v.size(), size_t(kCols - 1));   // column 52 (index 51) is empty: 51 % 3 == 0
        }
        // Returning true asks for the next row. The reader hands rows over one at a time, so
        // 20,000 of them need not be held together here.
        return true;
    });
    EXPECT_TRUE(ok) << r.errorString().toStdString();
    EXPECT_EQ(count, kRows + 2);
    EXPECT_EQ(lastRow, kRows + 2);
    // "Register" was added after the template's own sheet and is therefore the second part.
    XlsxView v(inProgram("register.xlsx"), "xl/worksheets/sheet2.xml");
    EXPECT_TRUE(v.merges().contains("A1:E1"));
    // AZ2 is the last heading, so the row's style reached its far end.
    EXPECT_TRUE(v.bold("AZ2"));
    EXPECT_EQ(r.readAll("Penduduk")[9][0], QVariant("Uraian"));
}

// Streamed cells look as cells written one by one do: a style may draw only some sides, and a
// text with a line break is wrapped (keeping the row's style), in both kinds of row.
TEST_F(WorkbookTest, StreamedEdgesAndLineBreaks) {
    office::Workbook book;
    office::SheetStream* st = book.streamSheet("Aliran");
    ASSERT_NE(st, nullptr);
    office::CellStyle open;
    // The sides are flags joined with |. This draws left and top, where borders = true would draw
    // the four sides.
    open.edges = office::Sheet::Left | office::Sheet::Top;
    const int edged = book.style(open);
    // The third text is empty, yet C1 must be in the file, since its lines are checked below.
    ASSERT_TRUE(st->appendTextRow({"satu", "dua\r\ntiga", ""}, edged));
    ASSERT_TRUE(st->appendRow({QString("empat\nlima"), QString("enam")}));
    ASSERT_TRUE(book.saveAs(inProgram("aliran.xlsx"))) << book.errorString().toStdString();
    XlsxView v(inProgram("aliran.xlsx"));
    const auto wrapped = [&v](const char* ref) {
        return v.xf(ref).child("alignment").attribute("wrapText").as_bool();
    };
    for (const char* ref : {"A1", "B1", "C1"})
        EXPECT_EQ(v.borders(ref), QStringList({"left", "top"})) << ref;
    EXPECT_FALSE(wrapped("A1"));
    // B1 needs wrapping in addition to the two lines of the row's style. A1 has the same row style
    // and must not be wrapped, so the row's style itself is not altered.
    EXPECT_TRUE(wrapped("B1"));
    EXPECT_EQ(v.cell("B1").child("is").child("t").text().as_string(), std::string("dua\ntiga"));
    EXPECT_TRUE(wrapped("A2"));
    // The second row was given no style, so the wrapping it needs must come without lines.
    EXPECT_TRUE(v.borders("A2").isEmpty());
    EXPECT_FALSE(wrapped("B2"));
}

// The spreadsheet program keeps a row at the height the file gives it: a text written into a
// sheet stands whole on the saved sheet all the same. Each case is one row of one sheet.
TEST_F(WorkbookTest, WrittenTextsStandWholeOnTheSavedSheet) {
    // 95 characters, about twice what the widest column below takes at its width of 50.
    const QString region = "DESA SUKAMAJU ABADI JAYA SENTOSA RAYA KECAMATAN CIKEMBAR TENGAH "
                           "KABUPATEN SUKABUMI SELATAN RAYA";
    office::Workbook book;
    office::Sheet* s = book.addSheet("Uji");
    s->setColumnWidth(1, 30);
    s->setColumnWidth(2, 3);
    s->setColumnWidth(3, 50);
    s->setColumnWidth(4, 12);
    const struct {
        const char* what;
        const char* ref;
        // The steps are stored and run later in one loop, all on the same sheet. They refer to s
        // and region by reference, and each case keeps to rows of its own so that the heights do
        // not mix.
        std::function<void()> write;
    } cases[] = {
        {"three lines of an address", "C1",
         [&] { s->setText(1, 3, "JL. MAWAR RT005 RW012 DUSUN KRAJAN\n" + region + "\nPROP. JAWA BARAT KODE POS 43157"); }},
        {"a long text in a wrapped cell", "C2", [&] {
             // C2 is set to wrap before its text is written and A3 after it, so the height must
             // not depend on the order of the two steps.
             s->setWrapText(office::Range("C2"));
             s->setText(2, 3, region + " " + region);
         }},
        {"wrapped first, then written", "A3", [&] {
             s->setText(3, 1, region);
             s->setWrapText(office::Range("A3"));
         }},
        {"a heading wider than its merged cells", "A4", [&] {
             // The text has 33 + 95 = 128 characters, and the four merged columns are 30 + 3 + 50
             // + 12 = 95 wide, so it cannot fit at its full size.
             s->setText(4, 1, "Administrasi Keuangan Pemerintah " + region);
             s->setBold(office::Range("A4"));
             s->setFontSize(office::Range("A4"), 13);
             s->merge(office::Range("A4:D4"));
             s->setHorizontalAlignment(office::Range("A4:D4"), office::HAlign::Center);
         }},
        {"a title in a large font", "A5", [&] {
             s->setText(5, 1, "BIO DATA");
             s->setFontSize(office::Range("A5"), 20);
         }},
        {"lines in merged rows", "D6", [&] {
             // Four lines over two rows: at the usual height of 15 each, D6:D7 has room for about
             // two.
             s->setText(6, 4, "SATU\nDUA\nTIGA\nEMPAT");
             s->merge(office::Range("D6:D7"));
         }},
    };
    for (const auto& c : cases) c.write();
    // Left as they were: a row of one short line, a row the template made tall enough, a
    // hidden row.
    s->setText(8, 1, "pendek");
    // The height is set before the text. At 60 it is more than the two lines need, so it must not
    // be changed.
    s->setRowHeight(9, 60);
    s->setText(9, 3, "SATU\nDUA");
    // A height of 0 hides the row, and the three lines written into it must not bring it back into
    // view.
    s->setRowHeight(10, 0);
    s->setText(10, 3, "SATU\nDUA\nTIGA");
    ASSERT_TRUE(book.saveAs(inProgram("utuh.xlsx"))) << book.errorString().toStdString();
    EXPECT_TRUE(badXmlParts(inProgram("utuh.xlsx")).isEmpty());
    XlsxView v(inProgram("utuh.xlsx"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The text is checked to be there before its fit is judged, so an empty cell does not
        // count as one that fits.
        EXPECT_FALSE(v.text(c.ref).isEmpty());
        // notWhole gives an empty text when the cell shows its content whole, and otherwise says
        // what is lacking.
        EXPECT_EQ(v.notWhole(c.ref), QString());
    }
    // Merged cells keep the heading on one line: it is shrunk, not wrapped.
    EXPECT_TRUE(v.shrinks("A4"));
    EXPECT_FALSE(v.wraps("A4"));
    EXPECT_DOUBLE_EQ(v.rowHeight(6), 15);   // the merged rows' lack goes to the last of them
    EXPECT_GT(v.rowHeight(7), 15);
    // One short line needs no height of its own, so the attribute is missing and the program's
    // default applies.
    EXPECT_FALSE(v.sheet.select_node("//row[@r='8']").node().attribute("ht"));
    EXPECT_DOUBLE_EQ(v.rowHeight(9), 60);
    EXPECT_TRUE(v.sheet.select_node("//row[@r='10']").node().attribute("hidden").as_bool());
    // What was written reads back as it was.
    office::SpreadsheetReader r;
    ASSERT_TRUE(r.open(inProgram("utuh.xlsx")));
    // Row 4 has index 3. The heading is shrunk in how it looks, and its text is stored uncut.
    EXPECT_EQ(r.readAll("Uji")[3][0].toString(), "Administrasi Keuangan Pemerintah " + region);
}

// Streamed rows, also those held and released as a block, are as tall as their wrapped texts.
TEST_F(WorkbookTest, StreamedWrappedTextsStandWhole) {
    // 95 characters for a column 28 wide, which makes at least four lines.
    const QString uraian = "PEMBAYARAN HONOR PERANGKAT DESA BULAN JANUARI SAMPAI DENGAN BULAN MARET "
                           "TAHUN ANGGARAN BERJALAN";
    office::Workbook book;
    office::Sheet* sheet = book.addSheet("Kas");
    sheet->setColumnWidth(1, 10);
    sheet->setColumnWidth(2, 28);
    office::SheetStream* st = book.streamSheet("Kas");
    ASSERT_NE(st, nullptr);
    office::CellStyle wrap;
    wrap.wrap = true;
    const int wrapped = book.style(wrap);
    // The second list gives a style for each cell: the usual one for the date and wrapping for the
    // long text.
    ASSERT_TRUE(st->appendRow({QString("01-01"), uraian}, {0, wrapped}));
    // No style is given here. The line breaks alone must bring wrapping and a height for three
    // lines.
    ASSERT_TRUE(st->appendTextRow({"satu\ndua\ntiga", "pendek"}));
    // A wrapped row whose texts fit on one line, for which no height may be written.
    ASSERT_TRUE(st->appendTextRow({"01-02", "pendek"}, wrapped));
    {
        office::HeldRows held(st);
        // Three rows have been streamed, so the held ones begin at 4. Row 5 is filled first, and
        // release puts row 4 before it.
        held.setText(5, 1, "02-01");
        held.setText(5, 2, uraian);
        held.setWrapText(office::Range(5, 2));
        held.setText(4, 2, "lebih dulu");
        ASSERT_TRUE(held.release());
    }
    ASSERT_TRUE(book.saveAs(inProgram("kas.xlsx"))) << book.errorString().toStdString();
    EXPECT_TRUE(badXmlParts(inProgram("kas.xlsx")).isEmpty()) << badXmlParts(inProgram("kas.xlsx")).join("\n").toStdString();
    XlsxView v(inProgram("kas.xlsx"));
    for (const char* ref : {"B1", "A2", "B3", "B4", "B5"}) EXPECT_EQ(v.notWhole(ref), QString()) << ref;
    // Two lines of 15 would make 30, and the text needs at least four, so a height that counted
    // too few lines fails here.
    EXPECT_GT(v.rowHeight(1), 30);
    EXPECT_FALSE(v.sheet.select_node("//row[@r='3']").node().attribute("ht"));
    EXPECT_FALSE(v.sheet.select_node("//row[@r='4']").node().attribute("ht"));
    office::SpreadsheetReader r;
    ASSERT_TRUE(r.open(inProgram("kas.xlsx")));
    const auto rows = r.readAll("Kas");
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0][1].toString(), uraian);
    EXPECT_EQ(rows[4][1].toString(), uraian);
}

// Streamed text keeps every character as the program reads it back, whichever kind of row
// carries it: letters beyond ASCII, characters outside the basic plane, a blank that is not a
// space at an end, a lone carriage return, a line break from "\r\n" (wrapped), escapes.
TEST_F(WorkbookTest, StreamedTextKeepsEveryCharacter) {
    // Half of a surrogate pair, which a QString can hold but UTF-8 cannot.
    const QString loneSurrogate = QString("a") + QChar(0xD800) + "b";
    const QStringList texts = {
        QString::fromUtf8("Jos\xC3\xA9 \xE2\x80\x94 \xE6\x97\xA5\xE6\x9C\xAC"),   // é, a dash, CJK
        QString::fromUtf8("\xF0\x9F\x98\x80 senyum \xF0\x9F\x98\x80"),          // outside the basic plane
        QString::fromUtf8("\xC2\xA0" "dalam" "\xC2\xA0"),                               // no-break blanks at the ends
        "a\rb", "baris\r\nkedua", "tab\tdi", "_x0041_ dan _X00e9_", "_x004_", "<&>",
        QString("kontrol") + QChar(0x1F) + QChar(0x7F), loneSurrogate, "\xF0\x9F", "a_"};
    office::Workbook book;
    office::SheetStream* st = book.streamSheet("Aliran");
    ASSERT_NE(st, nullptr);
    // The same texts go through both ways of adding a row: row 1 as a list of strings, row 2 as
    // variants.
    ASSERT_TRUE(st->appendTextRow(texts));
    std::vector<QVariant> row;
    for (const QString& t : texts) row.emplace_back(t);
    ASSERT_TRUE(st->appendRow(row));
    ASSERT_TRUE(book.saveAs(inProgram("huruf.xlsx"))) << book.errorString().toStdString();
    EXPECT_TRUE(badXmlParts(inProgram("huruf.xlsx")).isEmpty()) << badXmlParts(inProgram("huruf.xlsx")).join("\n").toStdString();

    office::SpreadsheetReader r;
    ASSERT_TRUE(r.open(inProgram("huruf.xlsx")));
    const auto rows = r.readAll("Aliran");
    ASSERT_EQ(rows.size(), 2u);
    XlsxView v(inProgram("huruf.xlsx"));
    for (int i = 0; i < texts.size(); ++i) {
        QString expected = texts[i];
        expected.replace("\r\n", "\n");
        // There and back through UTF-8 the lone surrogate becomes a replacement character, so the
        // expected text suffers the same change as the one in the file.
        expected = QString::fromUtf8(expected.toUtf8());   // as UTF-8 can hold it
        for (int rowNo : {1, 2}) {
            // Column letter and row number joined: i = 4 in row 2 is E2.
            const std::string ref = office::columnName(i + 1).toStdString() + std::to_string(rowNo);
            SCOPED_TRACE(ref);
            ASSERT_GT(rows[size_t(rowNo - 1)].size(), size_t(i));
            EXPECT_EQ(rows[size_t(rowNo - 1)][size_t(i)].toString(), expected);
            const bool preserved = bool(v.cell(ref.c_str()).child("is").child("t").attribute("xml:space"));
            // Index 2 is the text with no-break spaces at its ends, the one case here that must be
            // marked so that its blanks are kept.
            EXPECT_EQ(preserved, i == 2);
            const bool wrapped = v.xf(ref.c_str()).child("alignment").attribute("wrapText").as_bool();
            // Index 4 is the text with "\r\n". The lone "\r" at index 3 is no line break and must
            // not cause wrapping.
            EXPECT_EQ(wrapped, i == 4);
        }
    }
    // Compared byte by byte in the XML: the character must stand as one sequence of four bytes and
    // not as two encoded surrogates.
    EXPECT_EQ(v.cell("B1").child("is").child("t").text().as_string(),
              std::string("\xF0\x9F\x98\x80 senyum \xF0\x9F\x98\x80"));
}

TEST_F(WorkbookTest, TimesOfDayAndDatesWithATimeKeepTheirTime) {
    const QDateTime noon(QDate(2026, 8, 17), QTime(12, 30));
    const QDateTime birthTime(QDate(1899, 12, 30), QTime(8, 15));   // a time alone, as the databases keep it
    // A time of 8:15 is stored as 8.25 / 24 = 0.34375 of a day. Day 0 is 30 December 1899, so a
    // bare QTime comes back as a date and time on that day.
    struct Case {
        QVariant value;
        QString format;   // empty: no cell
        QVariant back;
    };
    const std::vector<Case> cases = {
        {QDate(2026, 8, 17), "dd-mm-yyyy", QDate(2026, 8, 17)},
        {noon, "dd-mm-yyyy hh:mm:ss", noon},
        {birthTime, "hh:mm:ss", birthTime},
        {QTime(8, 15), "hh:mm:ss", birthTime},
        {QDate(), "", QVariant()},
        {QDateTime(), "", QVariant()},
    };
    office::Workbook book;
    office::Sheet* cells = book.addSheet("Sel");
    office::SheetStream* stream = book.streamSheet("Aliran");
    for (size_t i = 0; i < cases.size(); ++i) {
        cells->setValue(int(i) + 1, 1, cases[i].value);
        ASSERT_TRUE(stream->appendRow({cases[i].value, QVariant(QByteArray())}));
    }
    ASSERT_TRUE(book.saveAs(inProgram("waktu.xlsx")));
    EXPECT_TRUE(badXmlParts(inProgram("waktu.xlsx")).isEmpty());

    office::SpreadsheetReader r;
    ASSERT_TRUE(r.open(inProgram("waktu.xlsx")));
    const char* parts[] = {"xl/worksheets/sheet1.xml", "xl/worksheets/sheet2.xml"};
    int part = 0;
    for (const char* sheet : {"Sel", "Aliran"}) {
        auto rows = r.readAll(sheet);
        // The index moves along with the sheet names: "Sel" is in sheet1.xml and "Aliran" in
        // sheet2.xml.
        XlsxView view(inProgram("waktu.xlsx"), parts[part++]);
        for (size_t i = 0; i < cases.size(); ++i) {
            const std::string ref = "A" + std::to_string(i + 1);
            SCOPED_TRACE(std::string(sheet) + " " + ref);
            // The two invalid values come last, and the reader may give no row for them, so a
            // missing row or cell counts as an empty value.
            QVariant back = i < rows.size() && !rows[i].empty() ? rows[i][0] : QVariant();
            EXPECT_EQ(back, cases[i].back);
            if (cases[i].format.isEmpty()) {
                EXPECT_FALSE(view.cell(ref.c_str()).child("v"));
                continue;
            }
            EXPECT_EQ(view.numberFormat(ref.c_str()), cases[i].format);
            // A cell without a value reads as -1 and fails. A time alone gives a fraction between
            // 0 and 1, which passes.
            EXPECT_GE(view.cell(ref.c_str()).child("v").text().as_double(-1), 0.0);
        }
    }
}

TEST_F(WorkbookTest, ReaderReadsSharedStringsBooleansAndDates) {
    // Days counted from 30 December 1899, as the file stores them: 46251 for 17 August 2026.
    const int serial = int(QDate(1899, 12, 30).daysTo(QDate(2026, 8, 17)));
    office::detail::Package p;
    p.set("[Content_Types].xml",
          "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
          "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
          "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>");
    p.set("_rels/.rels",
          "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
          "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/>"
          "</Relationships>");
    // The elements have the prefix x here and none in the string and style parts, so the reader
    // must go by the element's own name and not by its prefix.
    p.set("xl/workbook.xml",
          "<x:workbook xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
          "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
          "<x:sheets><x:sheet name=\"Data\" sheetId=\"1\" r:id=\"rId1\"/></x:sheets></x:workbook>");
    // Targets come in two forms: relative to the folder of the workbook part, or from the root of
    // the package with a leading slash. Both must lead to a part under xl.
    p.set("xl/_rels/workbook.xml.rels",
          "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
          "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/data.xml\"/>"
          "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" Target=\"/xl/sst.xml\"/>"
          "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>"
          "</Relationships>");
    // The second string is made of two runs, "Du" and "a", which join to "Dua". The text in <rPh>
    // is a reading aid and must not be added.
    p.set("xl/sst.xml",
          "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
          "<si><t>Satu</t></si><si><r><t>Du</t></r><r><rPr><b/></rPr><t>a</t></r><rPh><t>x</t></rPh></si></sst>");
    // Style 1 uses the built-in date format 14, style 2 a format of its own with date and time,
    // and style 3 a plain number format. This is how the same kind of number becomes a date, a
    // date with time or a number.
    p.set("xl/styles.xml",
          "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
          "<numFmts count=\"1\"><numFmt numFmtId=\"170\" formatCode=\"dd/mm/yyyy hh:mm\"/></numFmts>"
          "<fonts count=\"1\"><font/></fonts><fills count=\"1\"><fill/></fills><borders count=\"1\"><border/></borders>"
          "<cellXfs count=\"4\"><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"170\"/><xf numFmtId=\"3\"/></cellXfs>"
          "</styleSheet>");
    // The serial fills both places: 46251 in D1 is the date, and 46251.5 in E1 is noon of that
    // day. The cells of row 4 have no reference and are counted from the left, so 7 and 8 land in
    // columns 1 and 3.
    p.set("xl/worksheets/data.xml",
          QString("<x:worksheet xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><x:sheetData>"
                  "<x:row r=\"1\"><x:c r=\"A1\" t=\"s\"><x:v>0</x:v></x:c><x:c r=\"B1\" t=\"s\"><x:v>1</x:v></x:c>"
                  "<x:c r=\"C1\" t=\"b\"><x:v>1</x:v></x:c><x:c r=\"D1\" s=\"1\"><x:v>%1</x:v></x:c>"
                  "<x:c r=\"E1\" s=\"2\"><x:v>%1.5</x:v></x:c><x:c r=\"F1\" t=\"inlineStr\"><x:is><x:t>Tiga</x:t></x:is></x:c>"
                  "<x:c r=\"G1\" s=\"3\"><x:v>2.5</x:v></x:c><x:c r=\"H1\" t=\"str\"><x:f>A1</x:f><x:v>Satu</x:v></x:c></x:row>"
                  "<x:row r=\"4\"><x:c><x:v>7</x:v></x:c><x:c/><x:c><x:v>8</x:v></x:c></x:row>"
                  "</x:sheetData></x:worksheet>")
              .arg(serial)
              .toUtf8());
    ASSERT_TRUE(p.write(tmp.filePath("baca.xlsx")));
    office::SpreadsheetReader r;
    ASSERT_TRUE(r.open(tmp.filePath("baca.xlsx"))) << r.errorString().toStdString();
    EXPECT_EQ(r.kind(), office::SpreadsheetReader::Kind::Xlsx);
    EXPECT_EQ(r.sheetNames(), QStringList{"Data"});
    auto rows = r.readAll("Data");
    ASSERT_EQ(rows.size(), 4u);
    const std::vector<QVariant> first = {"Satu", "Dua", true, QDate(2026, 8, 17),
                                         QDateTime(QDate(2026, 8, 17), QTime(12, 0)), "Tiga", 2.5, "Satu"};
    EXPECT_EQ(rows[0], first);
    // The file has no rows 2 and 3. readAll fills the gap with empty rows so that an index still
    // matches its row number.
    EXPECT_TRUE(rows[1].empty() && rows[2].empty());
    EXPECT_EQ(rows[3], (std::vector<QVariant>{7.0, QVariant(), 8.0}));
    // An unknown sheet is a failure, which a caller can tell from a sheet without rows.
    EXPECT_FALSE(r.readSheet("Tidak", [](int, const std::vector<QVariant>&) { return true; }));

    // The same sheet through the workbook itself.
    office::Workbook book;
    ASSERT_TRUE(book.open(tmp.filePath("baca.xlsx")));
    // Workbook has its own way to a value and must resolve the shared string, and in the next
    // check the date, as the reader does.
    EXPECT_EQ(book.sheet("Data")->value(1, 2), QVariant("Dua"));
    EXPECT_EQ(book.sheet("Data")->value(1, 4), QVariant(QDate(2026, 8, 17)));
}

// A workbook of one sheet "Data" with the given shared strings and sheet parts.
static bool packageOf(const QString& path, const QByteArray& sst, const QByteArray& sheet) {
    // The package has no styles part, so numbers in the sheet are plain numbers. The string and
    // sheet parts are taken as given, which lets a caller pass a declaration in front of them or
    // XML that breaks off.
    office::detail::Package p;
    p.set("[Content_Types].xml",
          "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
          "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
          "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>");
    p.set("_rels/.rels",
          "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
          "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/>"
          "</Relationships>");
    p.set("xl/workbook.xml",
          "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
          "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
          "<sheets><sheet name=\"Data\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>");
    p.set("xl/_rels/workbook.xml.rels",
          "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
          "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/data.xml\"/>"
          "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" Target=\"sst.xml\"/>"
          "</Relationships>");
    p.set("xl/sst.xml", sst);
    p.set("xl/worksheets/data.xml", sheet);
    return p.write(path);
}

TEST_F(WorkbookTest, ReaderReadsEveryFormOfAPartAlike) {
    // The same parts read as a whole and, behind a document type declaration, as a stream: the
    // same rows, whatever the references, texts, escapes and whitespace.
    const QByteArray sst =
        "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<si><t>Satu_x000D_</t></si><si><r><t xml:space=\"preserve\"> Du</t></r> <r><t>a</t></r><rPh><t>x</t></rPh></si>"
        "<si><t><![CDATA[a<b]]> &amp; &#x41;</t></si><si/></sst>";
    // In the first row "$C$3" counts as C3, the cell after it has no reference and becomes D3, and
    // "f3" counts as F3, which leaves E empty. The last cell asks for string 9 of a table of four
    // and must give no value.
    const QByteArray sheet =
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>\n"
        "<row r=\"3\"><c r=\"A3\" t=\"s\"><v>0</v></c><c r=\"$C$3\" t=\"s\"><v> 1 </v></c><c t=\"s\"><v>2</v></c>"
        "<c r=\"f3\" t=\"s\"><v>3</v></c><c t=\"s\"><v>9</v></c></row>\n"
        "<row><c r=\"A4\"><v>\n12\n</v></c><c r=\"B4\"><v>abc</v></c><c r=\"C4\" t=\"e\"><v>#N/A</v></c>"
        "<c r=\"D4\" t=\"inlineStr\"><is><t>Ka</t><rPh><t>zz</t></rPh><r><t>ta</t></r></is></c>"
        "<c r=\"E4\" t=\"inlineStr\"><is><t> </t></is></c><c r=\"F4\" t=\"b\"><v>true</v></c>"
        "<c r=\"G4\" t=\"str\"><f>A1</f><v>x_x0009_y</v></c></row>\n"
        "<row r=\"2\"><c r=\"B2\"><v>5</v></c></row>\n"
        "<row r=\"9\"><c r=\"A9\"/></row><row r=\"10\"><c r=\"B10\"><v>-1.5E3</v></c></row>\n"
        "</sheetData></worksheet>";
    const QByteArray doctype = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><!DOCTYPE data>";
    ASSERT_TRUE(packageOf(tmp.filePath("utuh.xlsx"), sst, sheet));
    ASSERT_TRUE(packageOf(tmp.filePath("arus.xlsx"), doctype + sst, doctype + sheet));
    // Gathers rows with their numbers and asks the reader to stop once it has stopAfter of them.
    // readSheet must still return true then, since stopping early is no failure.
    const auto read = [](const QString& path, int stopAfter) {
        office::SpreadsheetReader r;
        std::vector<std::pair<int, std::vector<QVariant>>> rows;
        EXPECT_TRUE(r.open(path)) << r.errorString().toStdString();
        EXPECT_TRUE(r.readSheet("Data", [&](int row, const std::vector<QVariant>& values) {
            rows.emplace_back(row, values);
            return int(rows.size()) < stopAfter;
        }));
        return rows;
    };
    const auto whole = read(tmp.filePath("utuh.xlsx"), 100);
    EXPECT_EQ(whole, read(tmp.filePath("arus.xlsx"), 100));
    ASSERT_EQ(whole.size(), 4u);
    EXPECT_EQ(whole[0].first, 3);
    // E is a gap and so has no value, while F points to the empty <si/> and holds an empty text.
    // The two must not be confused.
    EXPECT_EQ(whole[0].second, (std::vector<QVariant>{"Satu\r", QVariant(), " Dua", "a<b & A", QVariant(), QString()}));
    EXPECT_EQ(whole[1].first, 4);
    // The row has no number and follows row 3. Blanks round 12 are dropped, "abc" stays a text
    // although its cell has no type, "Ka" and "ta" join without the reading aid, and _x0009_
    // becomes a tab.
    EXPECT_EQ(whole[1].second, (std::vector<QVariant>{12.0, "abc", "#N/A", "Kata", " ", true, "x\ty"}));
    EXPECT_EQ(whole[2].first, 5) << "a row numbered before the last follows it";
    // Row 9 holds one cell without a value and is not handed over, so the row after 5 is 10.
    EXPECT_EQ(whole[3].first, 10);
    EXPECT_EQ(whole[3].second, (std::vector<QVariant>{QVariant(), -1500.0}));
    EXPECT_EQ(read(tmp.filePath("utuh.xlsx"), 2), read(tmp.filePath("arus.xlsx"), 2)) << "stopped after two rows";
    EXPECT_EQ(read(tmp.filePath("utuh.xlsx"), 2).size(), 2u);

    // A sheet that is no well-formed XML reads as the stream reads it: its rows up to the fault,
    // then the failure.
    ASSERT_TRUE(packageOf(tmp.filePath("rusak.xlsx"), sst, sheet.left(sheet.indexOf("<row r=\"2\">")) + "<row><c>"));
    office::SpreadsheetReader r;
    ASSERT_TRUE(r.open(tmp.filePath("rusak.xlsx")));
    int rows = 0;
    // The callback counts and returns true for each row, so the false result comes from the fault
    // and not from a wish to stop.
    EXPECT_FALSE(r.readSheet("Data", [&](int, const std::vector<QVariant>&) { return ++rows > 0; }));
    EXPECT_EQ(rows, 2);
    EXPECT_TRUE(r.errorString().contains("ends too early")) << r.errorString().toStdString();
}

// A plain text under an .xlsx name must be refused for its content, by the workbook and the reader
// alike.
TEST_F(WorkbookTest, NotAWorkbook) {
    QFile f(tmp.filePath("bukan.xlsx"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("teks biasa");
    // Closed first, so that both open the text as it stands on disk and not an empty file.
    f.close();
    office::Workbook book;
    EXPECT_FALSE(book.open(f.fileName()));
    office::SpreadsheetReader r;
    EXPECT_FALSE(r.open(f.fileName()));
    EXPECT_EQ(r.kind(), office::SpreadsheetReader::Kind::None);
}

}  // namespace
