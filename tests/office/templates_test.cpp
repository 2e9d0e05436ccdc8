// Templates built from their readable sources: what the build made, and a source with a
// mistake refused with its reason.

#include "office_fixture.h"

#include "platform/office/Letter.h"
#include "platform/office/MergeRecord.h"
#include "platform/office/SpreadsheetReader.h"
#include "platform/office/TemplateBuilder.h"
#include "platform/office/Templates.h"
#include "platform/office/Workbook.h"

#include <QFile>

namespace {

// Runs the template builder from both ends: the files the build already left in templatesDir(),
// and small XML sources that a test writes to the temporary folder and hands to buildTemplate. A
// built letter is opened again through Letter and, where fields matter, filled from a MergeRecord,
// so the checks rest on the file and not on what the builder holds. Refused sources are judged by
// the error text and by the absence of an output file.
class TemplatesTest : public OfficeFolderTest {
protected:
    // The file is closed when f goes out of scope on return, so the text is on disk before the
    // builder opens the path. EXPECT is used because ASSERT cannot stand in a function that
    // returns a value.
    QString source(const QString& name, const QByteArray& text) {
        QString path = tmp.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return path;
    }
};

TEST_F(TemplatesTest, BuildMadeTheLetterAndTheWorkbook) {
    const QString dir = office::templatesDir();
    ASSERT_FALSE(dir.isEmpty());
    for (const char* name : {"2007022131.des", "2000080200.dll"})
        EXPECT_TRUE(badXmlParts(dir + "/" + name).isEmpty()) << name;

    office::Letter letter;
    ASSERT_TRUE(letter.addFromTemplate(dir + "/2007022131.des"));
    EXPECT_GT(letter.mergeFieldCount(), 50);
    EXPECT_TRUE(letter.text().contains(QString::fromUtf8("SURAT KETERANGAN KELAHIRAN")));
    // U+00AB and U+00BB enclose a field's name in the text of a letter not yet merged, so field F8
    // shows as its name between those two marks.
    EXPECT_TRUE(letter.text().contains(QString::fromUtf8("\u00ABF8\u00BB")));

    office::Workbook book;
    ASSERT_TRUE(book.open(dir + "/2000080200.dll"));
    EXPECT_EQ(book.sheetNames(), QStringList{"Penduduk"});
    EXPECT_EQ(book.sheet("Penduduk")->pictureCount(), 1);   // the logo's place-holder
    EXPECT_EQ(book.sheet("Penduduk")->columnWidth(2), 42.0);
    EXPECT_TRUE(book.sheet("Penduduk")->merges().contains(office::Range("A7:F7")));
}

TEST_F(TemplatesTest, SourceWithAMistakeIsRefused) {
    // One mistake per source, from the XML itself through the root, an element and an attribute to
    // the workbook's own rules: "1A" has its digits before its letter, and "A:B" has a colon in a
    // sheet name. The reason is a fragment looked for in the message, not the whole of it.
    struct Case {
        const char* name;
        QByteArray text;
        const char* reason;
    } cases[] = {
        {"rusak.xml", "<letter><p>tidak ditutup</letter>", "not well-formed"},
        {"akar.xml", "<buku/>", "<letter> or <workbook>"},
        {"unsur.xml", "<letter><gambar/></letter>", "unknown element <gambar>"},
        {"rata.xml", "<letter><p align=\"miring\">x</p></letter>", "unknown alignment"},
        {"sel.xml", "<workbook><sheet name=\"A\"><cell ref=\"1A\">x</cell></sheet></workbook>", "no valid ref"},
        {"lembar.xml", "<workbook><sheet name=\"A:B\"/></workbook>", "not allowed"},
        {"kosong.xml", "<workbook/>", "needs a sheet"},
    };
    for (const Case& c : cases) {
        QString error;
        QString out = tmp.filePath(QString(c.name) + ".out");
        EXPECT_FALSE(office::buildTemplate(source(c.name, c.text), out, &error)) << c.name;
        EXPECT_TRUE(error.contains(c.reason)) << c.name << ": " << error;
        EXPECT_FALSE(QFile::exists(out)) << c.name;
    }
}

TEST_F(TemplatesTest, LetterSourceBecomesMergeFields) {
    // The line break and blanks before "umur" shrink to one space in the letter, <tab/> becomes a
    // tab, and each of the two table cells comes out on a line of its own.
    QString src = source("surat.xml",
                         "<letter><p>Nama: <b>\xC2\xABNama Lengkap\xC2\xBB</b>,\n   umur \xC2\xAB" "Umur\xC2\xBB<tab/>th</p>"
                         "<table widths=\"40 80\"><row><cell>NIK</cell><cell>\xC2\xABNIK\xC2\xBB</cell></row></table></letter>");
    ASSERT_TRUE(office::buildTemplate(src, tmp.filePath("surat.des")));
    office::Letter letter;
    ASSERT_TRUE(letter.addFromTemplate(tmp.filePath("surat.des")));
    EXPECT_EQ(letter.mergeFieldCount(), 3);
    office::MergeRecord r;
    // The field is written "Nama Lengkap" in the source, so the lower-case name here also shows
    // that names match without regard to case.
    r.add("nama lengkap", "Ani");
    r.add("Umur", "7");
    r.add("NIK", "3302");
    EXPECT_EQ(letter.merge(r), 3);
    EXPECT_EQ(letter.text(), "Nama: Ani, umur 7\tth\nNIK\n3302");
}

// A text around a field written as the field's switch stands only beside a value: a row of
// empty fields prints nothing, not its separators.
TEST_F(TemplatesTest, SwitchesOfASourceFieldStandOnlyBesideAValue) {
    // The text after \b goes before the value and the text after \f behind it. With 3302, an empty
    // Nama and 7 the row gives ": 3302", nothing, then " / 7 th".
    QString src = source("baris.xml",
                         "<letter><p>\xC2\xABNIK \\b \": \"\xC2\xBB\xC2\xABNama \\b \" / \"\xC2\xBB"
                         "\xC2\xABUmur \\b \" / \" \\f \" th\"\xC2\xBB</p></letter>");
    ASSERT_TRUE(office::buildTemplate(src, tmp.filePath("baris.des")));
    struct Case { const char* nik; const char* nama; const char* umur; const char* text; };
    const Case cases[] = {
        {"3302", "ANI", "7", ": 3302 / ANI / 7 th"},
        {"", "", "", ""},
        {"3302", "", "7", ": 3302 / 7 th"},
    };
    for (const Case& c : cases) {
        office::Letter letter;
        // Loaded anew in each round, because a merged letter no longer has its three fields to
        // fill.
        ASSERT_TRUE(letter.addFromTemplate(tmp.filePath("baris.des")));
        EXPECT_EQ(letter.mergeFieldCount(), 3);
        office::MergeRecord r;
        r.add("NIK", c.nik);
        r.add("Nama", c.nama);
        r.add("Umur", c.umur);
        // The count is of fields dealt with, so it stays 3 even when the three values are empty.
        EXPECT_EQ(letter.merge(r), 3);
        EXPECT_EQ(letter.text(), QString::fromUtf8(c.text)) << c.nik << "/" << c.nama;
    }
}

}  // namespace
