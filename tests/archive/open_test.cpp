// Opening the current entry: the missing-file message, the word-processor road (a merged new
// document, or a copy of other kinds), the spreadsheet road (the working copy replaced, never an
// earlier one shown), the program road, and the mixed groups choosing by the entry's kind.

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "archive/DocRegisterForm.h"
#include "archive_fixture.h"
#include "common/LayoutsSmall.h"
#include "platform/office/Letter.h"
#include "platform/office/TemplateBuilder.h"
#include "platform/office/Workbook.h"
#include "platform/sys/TakenFile.h"
#include "register/Frm_IsiPenduduk.h"
#include "support/DiskRefusal.h"

namespace archivetest {
namespace {

// The tests put a row into a group's table, click the form's open button and read from the
// recording launcher what would have been started: opened() gives the paths, starts the raw
// records. The helpers make real documents and workbooks, so that the contents handed over can be
// compared with the archived file. Those returning a value check with EXPECT, since gtest's ASSERT
// macros can stand only in functions returning void.
class OpenEntry : public ArchiveTest {
protected:
    // A letter document with a merge field for the resident's name.
    QString docx(const QString& name) {
        // letter.xml is rewritten at each call and is just the source; the built document goes to
        // the given name. Its field «F8» is filled from field 8 of the address list, which
        // mergeName() sets.
        const QString source = files + "/letter.xml";
        QFile f(source);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<letter title=\"Uji\"><p>Kepada «F8» di tempat</p></letter>\n")
                    .toUtf8());
        // Closed before building, so that the text has left QFile's buffer and buildTemplate()
        // reads the whole source.
        f.close();
        const QString out = files + "/" + name;
        QString error;
        EXPECT_TRUE(office::buildTemplate(source, out, &error)) << error.toStdString();
        return out;
    }
    // A workbook with two cells on its sheet "Data".
    QString xlsx(const QString& name, const QString& a1) {
        office::Workbook book;
        office::Sheet* s = book.addSheet(QStringLiteral("Data"));
        // One text and one number, so that a test can read both kinds of cell back from the same
        // positions in the copy.
        s->setText(1, 1, a1);
        s->setNumber(2, 1, 42);
        const QString out = files + "/" + name;
        EXPECT_TRUE(book.saveAs(out)) << book.errorString().toStdString();
        return out;
    }
    void mergeName(const QString& name) {
        auto ket = office->open(QString::fromUtf8(dbfile::Keterangan));
        // The update carries no condition and changes field 8 alone: the name that a merged letter
        // takes in place of «F8».
        ket->update(QString::fromUtf8(OfficeAddressList::Table), {}, {{8, name}});
    }
    static QString letterText(const QString& path) {
        office::Letter l;
        EXPECT_TRUE(l.open(path)) << path.toStdString();
        return l.text();
    }
    static QByteArray bytes(const QString& path) {
        QFile f(path);
        // An unreadable file gives an empty array, so a comparison with known contents fails
        // without stopping the test.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(OpenEntry, MissingEmptyOrNoFileGivesTheMessageAndOpensNothing) {
    const QString empty = file("kosong.doc", "");
    struct Case {
        const char* form;
        const char* table;
        QString lokasi;   // null: the group has no rows
    };
    // The cases span the four families, Word, spreadsheet, program and mixed: whichever road a
    // form takes to its file, the clerk must get the same message.
    const Case cases[] = {
        {"frm_docund", "Undangan", files + "/hilang.doc"},
        {"frm_docund", "Undangan", empty},
        {"frm_docund", "Undangan", ""},
        {"frm_docund", "Undangan", files},   // a folder is no file
        {"frm_excelhadir", "Daftar Hadir", QString()},
        {"Frm_bacaProgram", "File_load", files + "/hilang.exe"},
        {"frm_docpribadi2", "Pribadi2", QString()},
        {"frm_docpribadi2", "Pribadi2", files + "/hilang.xls"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.lokasi.toStdString());
        doc->remove(QString::fromUtf8(c.table), {});
        // isNull and not isEmpty, since a QString built from a literal is not null even when it
        // has no characters. Just the QString() cases leave the table without a row.
        if (!c.lokasi.isNull()) add(c.table, {"Excel", "entri", c.lokasi, ""});
        archive::DocRegisterForm* f = open(c.form);
        // Cleared once the form is open, so the count of one below covers the click alone.
        boxes->clear();
        f->openButton()->click();
        ASSERT_EQ(boxes->boxes.size(), 1u);
        // The path is quoted as it was stored. For a group without rows it contributes nothing,
        // which leaves two blanks in the middle of the text.
        EXPECT_EQ(boxes->last().text, "Pendukung " + c.lokasi + " belum ketemu");
        EXPECT_EQ(boxes->last().title, "ERROR SYSTEM");
        EXPECT_EQ(boxes->last().icon, ui::Critical);
        EXPECT_EQ(boxes->last().buttons, ui::OK);
        f->unload();
    }
    EXPECT_TRUE(office->launcher().starts.empty());
    // The spreadsheet cases must stop before the working copy is written, or a failed opening
    // would leave a Laporan.xls behind.
    EXPECT_FALSE(QFile::exists(office->path("Laporan.xls")));
}

TEST_F(OpenEntry, ADocxIsMergedIntoANewDocumentAndStaysUntouched) {
    const QString path = docx("undangan.docx");
    // Taken before the opening, to prove at the end that the merge wrote into the new document and
    // not into the archived one.
    const QByteArray before = bytes(path);
    add("Undangan", {"", "Undangan", path, ""});
    mergeName(QStringLiteral("SITI AMINAH"));
    archive::DocRegisterForm* f = open("frm_docund");
    f->openButton()->click();
    f->DBGrid1_DblClick();   // a double-click opens the same way
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    ASSERT_EQ(opened().size(), 2u);
    // The two merged letters must not share a file, unlike the plain copies further down, where a
    // second opening writes over Dokumen.rtf.
    EXPECT_NE(opened()[0], opened()[1]);
    for (const QString& letter : opened()) {
        EXPECT_EQ(QFileInfo(letter).absolutePath(), QDir(office->programDir()).absolutePath());
        // The template's "Kepada «F8» di tempat" has to come out with the name from the address
        // list and the words around it unchanged.
        EXPECT_EQ(letterText(letter), "Kepada SITI AMINAH di tempat");
    }
    EXPECT_EQ(bytes(path), before);
}

TEST_F(OpenEntry, OtherDocumentsAreOpenedAsACopy) {
    const QString rtf = file("surat.rtf", "{\\rtf1 Surat}");
    add("DocLain", {"", "Surat", rtf, ""});
    archive::DocRegisterForm* f = open("frm_doclain");
    f->openButton()->click();
    ASSERT_EQ(opened().size(), 1u);
    const QString copy = opened()[0];
    // The word processor is handed a copy in the program folder, so what the clerk changes there
    // does not reach the archived file. The ending is kept, so the copy still tells its kind.
    EXPECT_NE(copy, rtf);
    EXPECT_TRUE(copy.endsWith(".rtf"));
    EXPECT_EQ(QFileInfo(copy).absolutePath(), QDir(office->programDir()).absolutePath());
    EXPECT_EQ(bytes(copy), "{\\rtf1 Surat}");
    EXPECT_EQ(bytes(rtf), "{\\rtf1 Surat}");
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

// A desktop with no program for the kind: the clerk hears that the document was made, where
// it is, and that nothing here opens it.
TEST_F(OpenEntry, ADocumentNoProgramOpensIsToldWithWhereItWasMade) {
    // The launcher still records a start that it refuses, which is how opened() can give the path
    // of the document below.
    office->launcher().succeed = false;
    const struct {
        const char* form;
        const char* table;
        QString path;
    } cases[] = {
        {"frm_docund", "Undangan", docx("undangan.docx")},
        {"frm_doclain", "DocLain", file("surat.rtf", "{\\rtf1 Surat}")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        add(c.table, {"", "Surat", c.path, ""});
        archive::DocRegisterForm* f = open(c.form);
        boxes->clear();
        office->launcher().starts.clear();
        f->openButton()->click();
        ASSERT_EQ(opened().size(), 1u);
        const QString made = opened()[0];
        // The file must stay although nothing opened it, because the message sends the clerk to it
        // by name.
        EXPECT_TRUE(QFileInfo::exists(made));
        ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
        EXPECT_EQ(boxes->last().text, "Dokumen sudah dibuat di " + QFileInfo(made).fileName() +
                                          ", tetapi tidak ada program di komputer ini yang dapat membukanya.");
        EXPECT_EQ(boxes->last().title, "ERROR SYSTEM");
        // Information and not Critical: the document itself was made, and just the showing of it
        // failed.
        EXPECT_EQ(boxes->last().icon, ui::Information);
    }
}

TEST_F(OpenEntry, OpeningAgainOverwritesTheOneCopyUnlessItIsStillOpen) {
    const QString rtf = file("surat.rtf", "{\\rtf1 Surat}");
    add("DocLain", {"", "Surat", rtf, ""});
    archive::DocRegisterForm* f = open("frm_doclain");
    const auto copies = [this] {
        // Limited to .rtf files and sorted by name, so the result can be compared with a fixed
        // list.
        return QDir(office->programDir()).entryList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Name);
    };
    f->openButton()->click();
    f->openButton()->click();
    ASSERT_EQ(opened().size(), 2u);
    // With nothing holding the first copy, the second opening writes over it under the same name.
    EXPECT_EQ(opened()[0], opened()[1]);
    EXPECT_EQ(copies(), QStringList{"Dokumen.rtf"});
    // Still open in the word processor (its lock mark beside it): the next opening takes a
    // numbered copy, which goes once nothing holds it.
    const QString lock = office->path(".~lock.Dokumen.rtf#");
    { QFile mark(lock); ASSERT_TRUE(mark.open(QIODevice::WriteOnly)); }
    f->openButton()->click();
    ASSERT_EQ(opened().size(), 3u);
    // The mark counts as a sign that Dokumen.rtf is in use, so that file is left alone and the
    // copy goes to the name with the number 1.
    EXPECT_EQ(QFileInfo(opened()[2]).fileName(), "Dokumen1.rtf");
    EXPECT_EQ(bytes(opened()[2]), "{\\rtf1 Surat}");
    QFile::remove(lock);
    // Removing the mark frees the plain name. This opening returns to Dokumen.rtf, and by its end
    // Dokumen1.rtf has been cleared away, so numbered copies do not pile up in the program folder.
    f->openButton()->click();
    EXPECT_EQ(QFileInfo(opened()[3]).fileName(), "Dokumen.rtf");
    EXPECT_EQ(copies(), QStringList{"Dokumen.rtf"});
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

TEST_F(OpenEntry, AnOlderDriveLetterPathIsReadThroughTheDriveMapping) {
    QDir().mkpath(office->driveC() + "/Arsip");
    QFile f(office->driveC() + "/Arsip/lama.txt");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("lama");
    f.close();
    // The stored path has a drive letter and backslashes. "C:\Arsip\lama.txt" must be read as
    // driveC() followed by "/Arsip/lama.txt", the file written just above.
    add("Perijinan", {"", "Lama", "C:\\Arsip\\lama.txt", ""});
    open("frm_docPerijinan")->openButton()->click();
    ASSERT_EQ(opened().size(), 1u);
    EXPECT_EQ(bytes(opened()[0]), "lama");
}

TEST_F(OpenEntry, AWorkbookReplacesTheWorkingCopyWhichIsOpened) {
    // An earlier report's working copy.
    xlsx("lama.xlsx", "LAPORAN LAMA");
    // The stale copy is a readable workbook too, so if it were not replaced it would open without
    // complaint, and the cell text checked below would be what gives it away.
    ASSERT_TRUE(QFile::copy(files + "/lama.xlsx", office->path("Laporan.xls")));
    const QString path = xlsx("hadir.xlsx", "DAFTAR HADIR RAPAT");
    const QByteArray before = bytes(path);
    add("Daftar Hadir", {"", "Hadir", path, ""});
    open("frm_excelhadir")->openButton()->click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    ASSERT_EQ(opened().size(), 1u);
    // This workbook ends up as Laporan.xlsx although the earlier copy was called Laporan.xls. A
    // workbook of the old kind keeps the .xls ending, as the last test of this file shows.
    EXPECT_EQ(QFileInfo(opened()[0]).fileName(), "Laporan.xlsx");
    office::Workbook shown;
    ASSERT_TRUE(shown.open(opened()[0]));
    ASSERT_NE(shown.sheet(QStringLiteral("Data")), nullptr);
    EXPECT_EQ(shown.sheet(QStringLiteral("Data"))->value(1, 1).toString(), "DAFTAR HADIR RAPAT");
    EXPECT_EQ(shown.sheet(QStringLiteral("Data"))->value(2, 1).toDouble(), 42);
    EXPECT_EQ(bytes(path), before);
}

TEST_F(OpenEntry, AWorkingCopyThatCannotBeReplacedIsToldAndNothingOpens) {
    const QString path = xlsx("hadir.xlsx", "BARU");
    add("File_ex", {"", "Data", path, "Data"});
    // The working copy's place is taken by something that cannot be replaced.
    ASSERT_TRUE(QDir().mkpath(office->path("Laporan.xls")));
    // The source is a .xlsx, yet a folder standing at Laporan.xls is enough to stop the opening.
    // That nothing starts matters as much as the message: the clerk must not be shown some other
    // sheet as if it were this one.
    open("frm_excellain")->openButton()->click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_TRUE(boxes->last().text.contains("Laporan.xls"));
    EXPECT_EQ(boxes->last().title, "ERROR SYSTEM");
    EXPECT_TRUE(office->launcher().starts.empty());
}

// Nothing is open: the disk is full or the folder takes no writing, and the clerk hears that,
// not that a workbook should be closed first.
TEST_F(OpenEntry, AWorkingCopyTheDiskRefusesIsToldWithItsReason) {
    const QString path = xlsx("hadir.xlsx", "BARU");
    add("File_ex", {"", "Data", path, "Data"});
    const QString working = QStringLiteral("Laporan.xls");
    // Both cases share the sentence and differ in the reason after the colon; full selects which
    // refusal is set up.
    const struct {
        const char* what;
        bool full;
        QString reason;
    } cases[] = {
        {"disk full", true, QStringLiteral("disk penuh")},
        {"read-only folder", false,
         QStringLiteral("folder program tidak dapat ditulisi")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        archive::DocRegisterForm* f = open("frm_excellain");
        boxes->clear();
        office->launcher().starts.clear();
        {
            // The refusal is in scope just for the click, and the checks follow after it. The size
            // given is half the workbook's own, less than its copy needs.
            const DiskRefusal refusal(c.full, QFileInfo(path).size() / 2, office->programDir());
            // Guards against a machine where the refusal has no effect, for instance when the
            // tests run as a user whom folder permissions do not bind. The case would otherwise
            // prove nothing.
            ASSERT_TRUE(refusal.refuses());
            f->openButton()->click();
        }
        ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
        EXPECT_EQ(boxes->last().text, "Lembar kerja tidak dapat ditulis ke " + working + ": " + c.reason + ".");
        // These words belong to the advice to close the workbook first, which would mislead a
        // clerk who has nothing open.
        EXPECT_FALSE(boxes->last().text.contains("Tutup dulu"));
        EXPECT_EQ(boxes->last().icon, ui::Critical);
        EXPECT_TRUE(office->launcher().starts.empty());
    }
}

TEST_F(OpenEntry, AProgramIsStartedItselfWithoutArguments) {
    // The blank in the name must not split the path: the launcher has to get it whole as its
    // target, with nothing in args.
    const QString exe = file("alat kantor.exe", "MZ");
    add("File_load", {"", "Alat", exe, ""});
    archive::DocRegisterForm* f = open("Frm_bacaProgram");
    f->openButton()->click();
    ASSERT_EQ(office->launcher().starts.size(), 1u);
    const auto& s = office->launcher().starts[0];
    // Started as a program in its own right, not as a document handed to whatever program opens
    // its kind.
    EXPECT_EQ(s.kind, sys::RecordingLauncher::Start::Program);
    EXPECT_EQ(s.target, exe);
    EXPECT_TRUE(s.args.isEmpty());
    EXPECT_TRUE(f->isVisible());
    // A program that cannot start is passed over.
    office->launcher().succeed = false;
    // The start is refused this time. Unlike the document road, which tells the clerk, this one
    // must show no box.
    f->openButton()->click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

TEST_F(OpenEntry, MixedGroupsChooseTheRoadByTheExactKind) {
    const QString path = xlsx("data.xlsx", "DATA");
    struct Case {
        const char* jenis;
        bool asDocument;
    };
    // The match is exact: "Word" alone takes the document road. Other capitals, a trailing blank
    // or an empty kind fall to the spreadsheet road, just as "Excel" does.
    const Case cases[] = {{"Word", true},  {"Excel", false}, {"word", false},
                          {"WORD", false}, {"Word ", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("Jenis '") + c.jenis + "'");
        // One row per case, so the entry under test is the current one without having to be chosen
        // in the list.
        doc->remove(QStringLiteral("Pribadi4"), {});
        add("Pribadi4", {QString::fromUtf8(c.jenis), "Data", path, ""});
        office->launcher().starts.clear();
        archive::DocRegisterForm* f = open("frm_docpribadi4");
        f->openButton()->click();
        ASSERT_EQ(opened().size(), 1u);
        // The document road opens a copy of the file; the spreadsheet road the working copy.
        EXPECT_EQ(QFileInfo(opened()[0]).fileName() == "Laporan.xlsx", !c.asDocument);
        EXPECT_EQ(QFileInfo(opened()[0]).fileName().startsWith("Dokumen."), c.asDocument);
        f->unload();
    }
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

TEST_F(OpenEntry, FromTheResidentFormTheDocumentShowsThatResident) {
    const QString path = docx("kwitansi.docx");
    add("Kwitansi", {"", "Kwitansi", path, ""});
    // A rival name in the address list: a letter merged from that list as it stands here would
    // read ORANG LAIN.
    mergeName(QStringLiteral("ORANG LAIN"));
    auto* r = forms::get<Frm_IsiPenduduk>();
    r->show();
    // Put into the box without any saving step in the test; the letter has to follow what the
    // resident form shows.
    r->TXT_NAMA->setText(QStringLiteral("BUDI SANTOSO"));
    ASSERT_TRUE(r->Mpdk503->isEnabled());
    r->Mpdk503->trigger();
    // find() makes no form of its own, so a null here means that the menu item opened nothing.
    auto* f = forms::find<Frm_DocKwitansi>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    f->openButton()->click();
    ASSERT_EQ(opened().size(), 1u);
    EXPECT_TRUE(letterText(opened()[0]).contains("BUDI SANTOSO")) << letterText(opened()[0]).toStdString();
}

}  // namespace
}  // namespace archivetest

namespace archivetest {
namespace {

// Two programs open an archived file each at once: each clerk's word processor or spreadsheet
// program is handed a copy of his own file, the first under the plain name, the other numbered.
TEST_F(OpenEntry, TwoProgramsOpeningAtOnceAreEachHandedACopyOfTheirOwn) {
    const QByteArray oldKind("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    struct Case {
        const char* what;
        const char* theirForm;
        const char* theirTable;
        const char* myForm;
        const char* myTable;
        const char* kind;
        QByteArray head;       // what each file starts with
        const char* plain;     // the copy the first is handed
        const char* numbered;  // the second's
    };
    const Case cases[] = {
        {"a document", "frm_doclain", "DocLain", "frm_docPerijinan", "Perijinan", "rtf", "{\\rtf1 ", "Dokumen.rtf",
         "Dokumen1.rtf"},
        {"a workbook of the old kind", "frm_excelhadir", "Daftar Hadir", "frm_excellain", "File_ex", "xls", oldKind,
         "Laporan.xls", "Laporan1.xls"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both files have the same length and differ in their last four bytes alone. With the 8
        // bytes of oldKind the name starts at offset 8 + 504 = 512; with the 7 characters of the
        // rtf head it starts at 511. A mix-up of the two copies therefore shows in the byte
        // comparison and not in the size.
        const QByteArray joko = c.head + QByteArray(504, ' ') + "JOKO";
        const QByteArray siti = c.head + QByteArray(504, ' ') + "SITI";
        add(c.theirTable, {"", "Joko", file(QStringLiteral("joko.") + c.kind, joko), ""});
        add(c.myTable, {"", "Siti", file(QStringLiteral("siti.") + c.kind, siti), ""});
        // Emptied per case, so that positions 0, 1 and 2 below count the openings of this case.
        office->launcher().starts.clear();
        // Stands for the other running program and the names it holds. A pointer, because it must
        // outlast the block below, keeping its hold on the plain name, and still be ended in the
        // middle of the case.
        auto otherNames = std::make_unique<sys::NameHolder>();
        {
            // While this is in scope, the names taken are the other program's. After the block the
            // clicks act for this program again.
            const sys::NameHolder::ActingFor as(*otherNames);
            open(c.theirForm)->openButton()->click();
        }
        // The plain name is still held by the other program, so this copy has to go under the
        // number 1. Within one program the second opening would have written over the first copy,
        // as the test with the lock mark shows.
        open(c.myForm)->openButton()->click();
        EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
        ASSERT_EQ(opened().size(), 2u);
        EXPECT_EQ(QFileInfo(opened()[0]).fileName(), c.plain);
        EXPECT_EQ(QFileInfo(opened()[1]).fileName(), c.numbered);
        // Read after both openings, so this also proves that the second one left the first clerk's
        // copy as it was.
        EXPECT_EQ(bytes(opened()[0]), joko);
        EXPECT_EQ(bytes(opened()[1]), siti);
        // Once the other program has ended, the plain copy is this one's to write over.
        otherNames.reset();
        open(c.myForm)->openButton()->click();
        ASSERT_EQ(opened().size(), 3u);
        EXPECT_EQ(QFileInfo(opened()[2]).fileName(), c.plain);
        // The plain copy held the JOKO contents until this opening; now it must hold SITI, which
        // shows that it was written anew and not merely shown again.
        EXPECT_EQ(bytes(opened()[2]), siti);
    }
}

}  // namespace
}  // namespace archivetest
