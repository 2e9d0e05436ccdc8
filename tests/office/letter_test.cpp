// Letters: merge fields in both forms replaced by the record's values, nothing of the codes
// left, new letters never overwrite earlier ones, open / print / save as / close.

#include "office_fixture.h"

#include "platform/db/Database.h"
#include "platform/office/Letter.h"
#include "platform/office/MergeRecord.h"

#include <QFile>

namespace {

// The namespace declaration that binds the w prefix. The body and the header part both splice it
// into their root element, since each part is an XML document of its own.
const char kW[] = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";

// The default body holds seven merge fields, each in a different shape, and one PAGE field that
// must survive the merge. Adding or removing a field here changes the counts and the expected
// texts of the tests that use this template.
QByteArray documentXml() {
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<w:document ") + kW +
           "><w:body>"
           // A simple field.
           "<w:p><w:r><w:t xml:space=\"preserve\">Nama: </w:t></w:r>"
           "<w:fldSimple w:instr=\" MERGEFIELD  Nama \\* MERGEFORMAT \"><w:r><w:rPr><w:b/></w:rPr>"
           "<w:t>\xC2\xABNama\xC2\xBB</w:t></w:r></w:fldSimple></w:p>"
           // A complex field whose code and result are split over several runs, with text
           // before it and after it in the same runs.
           "<w:p><w:r><w:t xml:space=\"preserve\">Lengkap: </w:t><w:fldChar w:fldCharType=\"begin\"/></w:r>"
           "<w:r><w:instrText xml:space=\"preserve\"> MERGE</w:instrText></w:r>"
           "<w:r><w:instrText xml:space=\"preserve\">FIELD \"Nama Lengkap\" \\* Up</w:instrText></w:r>"
           "<w:r><w:instrText>per</w:instrText></w:r>"
           "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r>"
           "<w:r><w:rPr><w:i/></w:rPr><w:t xml:space=\"preserve\">\xC2\xABNama </w:t></w:r>"
           "<w:r><w:rPr><w:i/></w:rPr><w:t>Lengkap\xC2\xBB</w:t></w:r>"
           "<w:r><w:fldChar w:fldCharType=\"end\"/><w:t xml:space=\"preserve\"> (akhir)</w:t></w:r></w:p>"
           // A whole complex field in one run; the record names it "tgl lahir".
           "<w:p><w:r><w:t xml:space=\"preserve\">Lahir: </w:t></w:r><w:r><w:fldChar w:fldCharType=\"begin\"/>"
           "<w:instrText xml:space=\"preserve\"> MERGEFIELD TGL_LAHIR </w:instrText><w:fldChar w:fldCharType=\"separate\"/>"
           "<w:t>\xC2\xABTGL_LAHIR\xC2\xBB</w:t><w:fldChar w:fldCharType=\"end\"/></w:r></w:p>"
           // Numbers, and a field without a result part.
           "<w:p><w:r><w:t xml:space=\"preserve\">Berat: </w:t></w:r>"
           "<w:fldSimple w:instr=\"MERGEFIELD berat\"/><w:r><w:t xml:space=\"preserve\"> kg, </w:t></w:r>"
           "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText>MERGEFIELD Panjang</w:instrText></w:r>"
           "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r></w:p>"
           // A field the record lacks; its \\b text goes with it.
           "<w:p><w:r><w:t>Hilang: [</w:t></w:r><w:fldSimple w:instr=\"MERGEFIELD Tidak_Ada \\b &quot;X&quot;\">"
           "<w:r><w:t>\xC2\xABTidak_Ada\xC2\xBB</w:t></w:r></w:fldSimple><w:r><w:t>]</w:t></w:r></w:p>"
           // A value with a line break; and a page number, which is no merge field and stays.
           "<w:p><w:r><w:t xml:space=\"preserve\">Alamat: </w:t></w:r><w:fldSimple w:instr=\"MERGEFIELD Alamat\"/></w:p>"
           "<w:p><w:r><w:t xml:space=\"preserve\">Halaman </w:t></w:r><w:r><w:fldChar w:fldCharType=\"begin\"/></w:r>"
           "<w:r><w:instrText> PAGE </w:instrText></w:r><w:r><w:fldChar w:fldCharType=\"separate\"/></w:r>"
           "<w:r><w:t>1</w:t></w:r><w:r><w:fldChar w:fldCharType=\"end\"/></w:r></w:p>"
           "<w:sectPr/></w:body></w:document>";
}

// A .docx template with a merge field in its header too.
void writeTemplate(const QString& path, const QByteArray& document = documentXml()) {
    // Four parts are enough for a letter: the content types, the root relationship that leads to
    // the body, the body and the header. No relationship ties the header to the body, yet the
    // tests count its field, so finding it cannot depend on such a link.
    office::detail::Package p;
    // The body is declared with the template content type on purpose: the merge test checks that
    // the saved letter declares the document type instead.
    p.set("[Content_Types].xml",
          "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
          "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
          "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
          "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
          "<Override PartName=\"/word/document.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml\"/>"
          "<Override PartName=\"/word/header1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml\"/>"
          "</Types>");
    p.set("_rels/.rels",
          "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
          "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
          "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"word/document.xml\"/>"
          "</Relationships>");
    p.set("word/document.xml", document);
    // The literal is broken after \xAB because a hex escape takes in all hex digits that follow.
    // Written in one piece, the D and e of Desa would become part of the escape. The same break
    // stands before other names that begin with A to F, while \xABNama needs none, as N is no hex
    // digit.
    p.set("word/header1.xml", QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<w:hdr ") + kW +
                                  "><w:p><w:r><w:t xml:space=\"preserve\">Desa </w:t></w:r>"
                                  "<w:fldSimple w:instr=\"MERGEFIELD Desa\"><w:r><w:t>\xC2\xAB" "Desa\xC2\xBB</w:t></w:r>"
                                  "</w:fldSimple></w:p></w:hdr>");
    // ASSERT_TRUE leaves only this function, which is why it returns void. Called from SetUp, a
    // failure here keeps the test body from running; called from a test body, the rest of that
    // test still runs.
    ASSERT_TRUE(p.write(path));
}

// The record that fits the default template, with names that deliberately differ in spelling from
// the codes: "tgl lahir" answers TGL_LAHIR and "Berat" answers berat. Tidak_Ada is left out so
// that a field without a value is covered too.
office::MergeRecord budi() {
    office::MergeRecord r;
    r.add("Nama", "Budi");
    r.add("Nama Lengkap", "Budi Santoso");
    // The type given beside the value decides how it is printed: this date becomes "17 Agustus
    // 2026", and of the two doubles below 3.0 becomes "3" while 48.5 keeps its decimal.
    r.add("tgl lahir", QDate(2026, 8, 17), db::FieldType::Date);
    r.add("Berat", 3.0, db::FieldType::Double);
    r.add("Panjang", 48.5, db::FieldType::Double);
    r.add("Alamat", "Jl. Mawar 5\nRT 01 RW 02");
    r.add("Desa", "Sukamaju");
    return r;
}

// What text() gives for the default template filled from budi(). Paragraphs are joined by a line
// feed, and a line break inside a value reads the same way, so seven paragraphs give eight lines.
// The capitals in BUDI SANTOSO come from the Upper switch in the field code, not from the record.
// The header's text is not part of it.
const char kExpected[] =
    "Nama: Budi\nLengkap: BUDI SANTOSO (akhir)\nLahir: 17 Agustus 2026\nBerat: 3 kg, 48.5\n"
    "Hilang: []\nAlamat: Jl. Mawar 5\nRT 01 RW 02\nHalaman 1";

// Writes the default template anew before each test. A test that needs another body writes it over
// the same path before its letter reads the template.
class LetterTest : public OfficeFolderTest {
protected:
    void SetUp() override {
        OfficeFolderTest::SetUp();
        // The base name returns in the names of new letters, such as surat-1.docx. The template is
        // not among the program folder's files, so tests can expect programFiles() to list just
        // what was saved there.
        templatePath = tmp.filePath("surat.des");
        writeTemplate(templatePath);
    }
    QString templatePath;
};

TEST_F(LetterTest, MergeFillsSimpleAndComplexFieldsAndLeavesNoCodes) {
    office::Letter letter;
    ASSERT_TRUE(letter.addFromTemplate(templatePath)) << letter.errorString();
    EXPECT_EQ(letter.mergeFieldCount(), 8);   // seven in the body, one in the header
    EXPECT_EQ(letter.merge(budi()), 8);
    EXPECT_EQ(letter.text(), QString::fromUtf8(kExpected));
    // Zero also covers Tidak_Ada: a field the record lacks is removed with its code, not left for
    // a later merge.
    EXPECT_EQ(letter.mergeFieldCount(), 0);

    // Without arguments the letter goes to the program folder. The checks below read the saved
    // package's raw parts, because text() would not show a leftover code or lost formatting.
    QString path = letter.saveNew();
    ASSERT_FALSE(path.isEmpty()) << letter.errorString();
    EXPECT_EQ(QFileInfo(path).dir().absolutePath(), QDir(programDir).absolutePath());
    EXPECT_TRUE(badXmlParts(path).isEmpty()) << badXmlParts(path).join("\n").toStdString();
    QByteArray doc = partOf(path, "word/document.xml");
    EXPECT_FALSE(doc.contains("MERGEFIELD"));
    EXPECT_FALSE(doc.contains("fldSimple"));
    EXPECT_FALSE(doc.contains("\xC2\xAB"));   // no «field name» shown any more
    EXPECT_TRUE(doc.contains("PAGE"));        // other fields stay
    // The value keeps the look of the field's result.
    EXPECT_TRUE(doc.contains("<w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">Budi</w:t></w:r>"));
    // The field's result was split over two italic runs, "«Nama " and "Lengkap»". The value
    // replaces them as one piece of text and keeps their italic.
    EXPECT_TRUE(doc.contains("<w:rPr><w:i/></w:rPr><w:t xml:space=\"preserve\">BUDI SANTOSO</w:t>"));
    QByteArray header = partOf(path, "word/header1.xml");
    EXPECT_TRUE(header.contains("Sukamaju"));
    EXPECT_FALSE(header.contains("MERGEFIELD"));
    // A document made from a template is a document.
    EXPECT_TRUE(partOf(path, "[Content_Types].xml").contains("wordprocessingml.document.main+xml"));
}

TEST_F(LetterTest, FieldsSavedAsPlainTextAreFilledToo) {
    // A word processor that keeps no merge fields saves «Name» as text, in one run or several.
    writeTemplate(templatePath,
                  QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<w:document ") + kW +
                      "><w:body>"
                      "<w:p><w:r><w:t>Nama: \xC2\xABNama\xC2\xBB, lahir \xC2\xABtgl lahir\xC2\xBB.</w:t></w:r></w:p>"
                      "<w:p><w:r><w:t xml:space=\"preserve\">Lengkap: \xC2\xAB" "Nama </w:t></w:r>"
                      "<w:r><w:rPr><w:b/></w:rPr><w:t>Lengkap\xC2\xBB (</w:t></w:r><w:r><w:t>\xC2\xABTidak_Ada\xC2\xBB)</w:t></w:r></w:p>"
                      "<w:p><w:r><w:t xml:space=\"preserve\">Alamat: \xC2\xAB" "Alamat\xC2\xBB</w:t></w:r></w:p>"
                      "<w:p><w:r><w:t>Kutipan \xC2\xAB" "bukan / kolom\xC2\xBB tetap.</w:t></w:r></w:p>"
                      "<w:sectPr/></w:body></w:document>");
    // This has to follow the writeTemplate call above, which replaces the default body that SetUp
    // wrote.
    office::Letter letter;
    ASSERT_TRUE(letter.addFromTemplate(templatePath));
    // The five are Nama, tgl lahir, Nama Lengkap, Tidak_Ada and Alamat. A marker whose name the
    // record lacks still counts as filled, with nothing.
    EXPECT_EQ(letter.merge(budi()), 6);   // five in the body, the field of the header
    // «Tidak_Ada» leaves "()", whereas «bukan / kolom», with a slash in it, is kept as quoted
    // text. Nama Lengkap stays in mixed case here, since a plain marker carries no Upper switch.
    EXPECT_EQ(letter.text(), QString::fromUtf8("Nama: Budi, lahir 17 Agustus 2026.\nLengkap: Budi Santoso ()\n"
                                               "Alamat: Jl. Mawar 5\nRT 01 RW 02\n"
                                               "Kutipan \xC2\xAB" "bukan / kolom\xC2\xBB tetap."));
    QString path = letter.saveNew();
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(badXmlParts(path).isEmpty()) << badXmlParts(path).join("\n").toStdString();
}

// A value is printed as it was typed: what reads like a field in it («F5», «Nama», a field
// code) is the clerk's text, not the template's, in every form a template holds a field and in
// its header too.
TEST_F(LetterTest, ValuesStandAsTypedWhateverTheyHold) {
    // The body mixes complex fields, simple fields and plain markers, some side by side in one
    // paragraph, so a value inserted for one stands right next to text that is still to be
    // searched for another.
    writeTemplate(templatePath,
                  QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<w:document ") + kW +
                      "><w:body>"
                      // A complex field, then a marker after it in the same paragraph.
                      "<w:p><w:r><w:t xml:space=\"preserve\">Nama: </w:t><w:fldChar w:fldCharType=\"begin\"/></w:r>"
                      "<w:r><w:instrText xml:space=\"preserve\"> MERGEFIELD F8 </w:instrText></w:r>"
                      "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>\xC2\xAB" "F8\xC2\xBB</w:t></w:r>"
                      "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r>"
                      "<w:r><w:t xml:space=\"preserve\">, keperluan \xC2\xABKeperluan\xC2\xBB.</w:t></w:r></w:p>"
                      // A simple field and a marker split over two runs.
                      "<w:p><w:fldSimple w:instr=\" MERGEFIELD Catatan \"><w:r><w:t>\xC2\xAB" "Catatan\xC2\xBB</w:t></w:r>"
                      "</w:fldSimple><w:r><w:t xml:space=\"preserve\"> / \xC2\xAB" "Ko</w:t></w:r>"
                      "<w:r><w:t>de\xC2\xBB</w:t></w:r></w:p>"
                      // A field's value followed by template text that closes a marker.
                      "<w:p><w:fldSimple w:instr=\"MERGEFIELD Awal\"/><w:r><w:t>F5\xC2\xBB akhir</w:t></w:r></w:p>"
                      "<w:sectPr/></w:body></w:document>");
    // F5 and Nama have real values although no field of this template asks for them. Were an
    // inserted value searched again, ASEP or SITI would turn up in the letter and give it away.
    office::MergeRecord r;
    r.add("F5", "H. ASEP SUPRIATNA");
    r.add("Nama", "SITI");
    // A second pass over the filled text would turn this into "BUDI H. ASEP SUPRIATNA SANTOSO".
    r.add("F8", QString::fromUtf8("BUDI \xC2\xAB" "F5\xC2\xBB SANTOSO"));
    r.add("Keperluan", QString::fromUtf8("Melamar \xC2\xABNama\xC2\xBB di pabrik"));
    // Holds a field code, markup and an ampersand, which must be escaped to stay text, and ends in
    // a marker that is opened but not closed, just before the template's own «Kode».
    r.add("Catatan", QString::fromUtf8("MERGEFIELD F5 <w:fldSimple w:instr=\"MERGEFIELD F5\"/> & \xC2\xAB" "F5"));
    // The value contains its own marker, so a merge that repeated until no marker was left would
    // never finish.
    r.add("Kode", QString::fromUtf8("\xC2\xAB" "Kode\xC2\xBB \xC2\xAB" "F5\xC2\xBB"));
    // The value ends in an opening mark and the template goes on with "F5»". Joined they read as
    // «F5», though neither the template nor the value holds that marker alone.
    r.add("Awal", QString::fromUtf8("lalu \xC2\xAB"));
    r.add("Desa", QString::fromUtf8("\xC2\xABNama\xC2\xBB"));
    office::Letter letter;
    ASSERT_TRUE(letter.addFromTemplate(templatePath));
    // F8, Keperluan, Catatan, Kode and Awal in the body, and Desa in the header. Marks brought in
    // by values add nothing to the count.
    EXPECT_EQ(letter.merge(r), 6);   // five in the body, the header's field
    const QString path = letter.saveNew();
    ASSERT_FALSE(path.isEmpty()) << letter.errorString();
    EXPECT_TRUE(badXmlParts(path).isEmpty()) << badXmlParts(path).join("\n");

    office::Letter reread;
    ASSERT_TRUE(reread.open(path));
    // The count is 0 although the text still shows «F5» and «Nama»: these markers in plain text
    // are not counted as merge fields.
    EXPECT_EQ(reread.mergeFieldCount(), 0);
    EXPECT_EQ(reread.text(),
              QString::fromUtf8("Nama: BUDI \xC2\xAB" "F5\xC2\xBB SANTOSO, keperluan Melamar \xC2\xABNama\xC2\xBB di pabrik.\n"
                                "MERGEFIELD F5 <w:fldSimple w:instr=\"MERGEFIELD F5\"/> & \xC2\xAB" "F5 / "
                                "\xC2\xAB" "Kode\xC2\xBB \xC2\xAB" "F5\xC2\xBB\n"
                                "lalu \xC2\xAB" "F5\xC2\xBB akhir"));
    EXPECT_FALSE(reread.text().contains("ASEP"));
    // The value of Catatan contains this very tag, but escaped its bracket is written as an
    // entity, so the raw tag can be found only if a real field element exists.
    EXPECT_FALSE(partOf(path, "word/document.xml").contains("<w:fldSimple")) << "a value became a field";
    const QByteArray header = partOf(path, "word/header1.xml");
    // Desa's value is itself the marker «Nama», so the header must show the marker and not SITI.
    EXPECT_TRUE(header.contains("\xC2\xABNama\xC2\xBB")) << header.toStdString();
    EXPECT_FALSE(header.contains("SITI"));
}

// The declared type steers the result along with the value: the string "2026-01-05" given as a
// Date prints as "05 Januari 2026", with its leading zero. A midnight time is dropped, 42.0 in a
// Memo loses its decimal part, a null gives an empty text, and plain text keeps its outer spaces.
TEST_F(LetterTest, ValuesAreWrittenAsALetterShowsThem) {
    struct Case {
        QVariant value;
        db::FieldType type;
        const char* shown;
    } cases[] = {
        {QDate(2026, 8, 17), db::FieldType::Date, "17 Agustus 2026"},
        {QString("2026-01-05"), db::FieldType::Date, "05 Januari 2026"},
        {QDateTime(QDate(2026, 3, 1), QTime(0, 0)), db::FieldType::DateTime, "01 Maret 2026"},
        {3.0, db::FieldType::Double, "3"},
        {2.75, db::FieldType::Currency, "2.75"},
        {qlonglong(42), db::FieldType::Integer, "42"},
        {42.0, db::FieldType::Memo, "42"},
        {true, db::FieldType::Bool, "Ya"},
        {QVariant(), db::FieldType::Text, ""},
        {QString("  apa adanya "), db::FieldType::Text, "  apa adanya "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(office::MergeRecord::display(c.value, c.type), QString::fromUtf8(c.shown)) << c.shown;
}

TEST_F(LetterTest, FieldNamesMatchWithoutRegardToCaseOrUnderscores) {
    office::MergeRecord r;
    r.add("Nama Lengkap", "x");
    EXPECT_NE(r.find("nama lengkap"), nullptr);
    EXPECT_NE(r.find("NAMA_LENGKAP"), nullptr);
    // The whole name has to match: "Nama" does not find "Nama Lengkap". A name that is not found
    // gives a null pointer, which callers must check.
    EXPECT_EQ(r.find("Nama"), nullptr);
}

TEST_F(LetterTest, RecordComesFromTheFirstRowOfTheMergeTable) {
    QString dbPath = driveC + "/intel/lair.mdb";
    {
        // The inner block ends the handle's life before the letter opens the same file as its data
        // source.
        auto db = db::Database::open(dbPath, true);
        db->createTable({"Office_Address_List",
                         {{"Nama", db::FieldType::Text, 50},
                          {"Nama Lengkap", db::FieldType::Text, 50},
                          {"TGL LAHIR", db::FieldType::Date, 0},
                          {"Berat", db::FieldType::Double, 0},
                          {"Alamat", db::FieldType::Memo, 0}}});
        db->insert("Office_Address_List", {"Budi", "Budi Santoso", QDate(2026, 8, 17), 3.0, "Jl. Mawar 5"});
        // A second row with different values, so that a merge taking the wrong row would show Ani
        // in the text.
        db->insert("Office_Address_List", {"Ani", "Ani Lestari", QDate(2020, 1, 1), 2.0, "lain"});
    }
    office::Letter letter;
    ASSERT_TRUE(letter.addFromTemplate(templatePath));
    // Opening the data source also performs the merge; no call to merge() is needed. It succeeds
    // even though the table lacks some of the template's fields.
    EXPECT_TRUE(letter.openDataSource(dbPath));
    // Panjang, Desa and Tidak_Ada are not in the table: they become empty.
    EXPECT_EQ(letter.text(), QString::fromUtf8("Nama: Budi\nLengkap: BUDI SANTOSO (akhir)\nLahir: 17 Agustus 2026\n"
                                               "Berat: 3 kg, \nHilang: []\nAlamat: Jl. Mawar 5\nHalaman 1"));
    EXPECT_EQ(letter.mergeFieldCount(), 0);
}

TEST_F(LetterTest, TheTaxReceiptsMergeTableIsFoundByItsOwnName) {
    QString dbPath = inProgram("Kwitansi_kasir.mdb");
    {
        auto db = db::Database::open(dbPath, true);
        // Here the table's name has spaces where the previous test's has underscores; both must be
        // found.
        db->createTable({"Office Address List", {{"Nama", db::FieldType::Text, 50}}});
        db->insert("Office Address List", {"Kasir Desa"});
    }
    office::Letter letter;
    ASSERT_TRUE(letter.addFromTemplate(templatePath));
    EXPECT_TRUE(letter.openDataSource(dbPath));
    // Nama is the table's sole column, so just the first line is checked; the other fields have no
    // value.
    EXPECT_TRUE(letter.text().startsWith("Nama: Kasir Desa\n"));
}

TEST_F(LetterTest, UnreadableDataSourceLeavesTheFieldsEmpty) {
    office::Letter letter;
    ASSERT_TRUE(letter.addFromTemplate(templatePath));
    // The call reports failure and yet clears the fields, so a letter never goes out with codes in
    // it after a missing data source.
    EXPECT_FALSE(letter.openDataSource(driveC + "/intel/tidak-ada.mdb"));
    EXPECT_EQ(letter.mergeFieldCount(), 0);
    // Two spaces stand before "(akhir)": one precedes the emptied field and one follows it.
    EXPECT_TRUE(letter.text().startsWith("Nama: \nLengkap:  (akhir)\nLahir: \n"));
}

TEST_F(LetterTest, ASecondLetterDoesNotOverwriteTheFirst) {
    office::Letter first;
    ASSERT_TRUE(first.addFromTemplate(templatePath));
    first.merge(budi());
    // Showing a letter that was made from a template first saves it under a new numbered name and
    // then opens that file.
    ASSERT_TRUE(first.show());
    office::MergeRecord ani;
    ani.add("Nama", "Ani");
    office::Letter second;
    ASSERT_TRUE(second.addFromTemplate(templatePath));
    second.merge(ani);
    ASSERT_TRUE(second.show());

    ASSERT_EQ(opened().size(), 2u);
    EXPECT_NE(opened()[0], opened()[1]);
    EXPECT_EQ(QFileInfo(opened()[0]).fileName(), "surat-1.docx");
    EXPECT_EQ(QFileInfo(opened()[1]).fileName(), "surat-2.docx");
    office::Letter reread;
    // The first file is read back after the second letter was saved, and must still hold Budi's
    // full text.
    ASSERT_TRUE(reread.open(opened()[0]));
    EXPECT_EQ(reread.text(), QString::fromUtf8(kExpected));
}

TEST_F(LetterTest, OpenPrintSaveAsAndClose) {
    office::Letter letter;
    ASSERT_TRUE(letter.addFromTemplate(templatePath));
    letter.merge(budi());
    QString copy = inProgram("salinan.docx");
    ASSERT_TRUE(letter.saveAs(copy));
    EXPECT_EQ(letter.path(), copy);
    letter.close();
    EXPECT_FALSE(letter.isOpen());
    // A closed letter has nothing to print. The count of one start below also shows that this
    // refused call launched nothing.
    EXPECT_FALSE(letter.print());

    office::Letter opened;
    ASSERT_TRUE(opened.open(copy));
    // The text read back from disk equals the merged text, so saveAs wrote the filled letter and
    // not the template.
    EXPECT_EQ(opened.text(), QString::fromUtf8(kExpected));
    ASSERT_TRUE(opened.print());
    ASSERT_EQ(launcher->starts.size(), 1u);
    EXPECT_EQ(launcher->starts[0].kind, sys::RecordingLauncher::Start::Print);
    EXPECT_EQ(launcher->starts[0].target, copy);
    // Opening an existing document writes no new one.
    ASSERT_TRUE(opened.show());
    // The local letter named opened hides the fixture's method of that name, hence this->.
    EXPECT_EQ(this->opened().back(), copy);
    // Had print() or show() saved the letter again, a numbered file would stand beside
    // salinan.docx.
    EXPECT_EQ(programFiles(), QStringList{"salinan.docx"});
}

TEST_F(LetterTest, NoDocumentFromAFileThatIsNoLetter) {
    QFile f(tmp.filePath("rusak.des"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("bukan dokumen");
    // Closing flushes the buffered bytes to disk; the letter opens the file by name and would
    // otherwise find it empty.
    f.close();
    office::Letter letter;
    EXPECT_FALSE(letter.addFromTemplate(f.fileName()));
    // After a refused template the letter holds no document, so show() fails too, leaving no file
    // in the program folder and starting no program.
    EXPECT_FALSE(letter.show());
    EXPECT_TRUE(programFiles().isEmpty());
    EXPECT_TRUE(launcher->starts.empty());
}

}  // namespace
