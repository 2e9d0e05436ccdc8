// The shared letter steps: the template test with the caller's message, and the birth
// letter template merged with its merge file.

#include "office_fixture.h"

#include "common/LayoutsSmall.h"
#include "common/WordMerge.h"
#include "platform/db/Database.h"
#include "platform/office/Letter.h"
#include "platform/office/Templates.h"

#include <QFile>

#include "support/DiskRefusal.h"

namespace {

// Drives common::wordMerge as a form would: a template name looked up in the program folder, a
// merge file given by its C: path, and the message to show when the template is no use. The
// fixture's dialogs and launcher record what the user would have seen, and programFiles() taken
// before and after shows whether anything was left behind. A finished letter is opened again and
// read, and a refused one must come to exactly one message.
class WordMergeTest : public OfficeFolderTest {};

TEST_F(WordMergeTest, MissingOrEmptyTemplateGivesTheCallersMessageAndWritesNothing) {
    // The first round has no template at all. The second opens one for writing and puts nothing in
    // it, which leaves a file of 0 bytes under the right name.
    for (bool empty : {false, true}) {
        if (empty) {
            QFile f(inProgram("2007022131.des"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        // Listed after the empty template is made, so that file belongs to the state that must not
        // change.
        QStringList before = programFiles();
        dialogs->clear();
        EXPECT_FALSE(common::wordMerge("2007022131.des", "C:\\intel\\lair.mdb", "Pendukung Lampiran A-3 belum ketemu"));
        ASSERT_EQ(dialogs->boxes.size(), 1u) << (empty ? "empty" : "missing");
        EXPECT_EQ(dialogs->last().text, "Pendukung Lampiran A-3 belum ketemu");
        EXPECT_EQ(dialogs->last().title, "ERROR SYSTEM");
        EXPECT_EQ(dialogs->last().icon, ui::Critical);
        EXPECT_EQ(dialogs->last().buttons, ui::OK);
        EXPECT_EQ(programFiles(), before);
        EXPECT_TRUE(launcher->starts.empty());
    }
}

TEST_F(WordMergeTest, BirthLetterIsMergedWithTheFirstRecordOfItsMergeFile) {
    const QString templates = office::templatesDir();
    ASSERT_FALSE(templates.isEmpty()) << "the build made no templates";
    ASSERT_TRUE(QFile::copy(templates + "/2007022131.des", inProgram("2007022131.des")));
    {
        // The block closes the database before wordMerge opens the same file, which it knows as
        // C:\intel\lair.mdb.
        auto db = db::Database::open(driveC + "/intel/lair.mdb", true);
        db->createTable(layouts::officeAddressList());
        // The row has one value for each column of the table, addressed by position from 0. The
        // columns not set here stay null, and their fields must still vanish from the letter.
        std::vector<QVariant> row(OfficeAddressList::FieldCount);
        row[0] = "BANYUMAS";
        row[2] = "SUKAMAJU";
        row[5] = "Slamet Riyadi";
        row[6] = "42";
        // The value starts with a blank, yet the letter must read "SUKAMAJU, 17 Agustus 2026" with
        // a single blank after the comma.
        row[7] = " 17 Agustus 2026";
        row[8] = "RARA AYU";
        row[71] = "3302155708260001";
        row[70] = "474.1";
        db->insert(OfficeAddressList::Table, row);
    }
    dialogs->clear();
    EXPECT_TRUE(common::wordMerge("2007022131.des", "C:\\intel\\lair.mdb", "Pendukung Lampiran A-3 belum ketemu"));
    EXPECT_TRUE(dialogs->boxes.empty());
    ASSERT_EQ(opened().size(), 1u);
    const QString letterPath = opened()[0];
    // The letter is made in the program folder, beside the template.
    EXPECT_EQ(QFileInfo(letterPath).dir().absolutePath(), QDir(programDir).absolutePath());
    EXPECT_TRUE(badXmlParts(letterPath).isEmpty()) << badXmlParts(letterPath).join("\n").toStdString();

    office::Letter letter;
    ASSERT_TRUE(letter.open(letterPath));
    // Few columns have a value, so a count of 0 shows that fields without data are resolved too.
    EXPECT_EQ(letter.mergeFieldCount(), 0);
    QString text = letter.text();
    // The number line joins two columns: 474.1 from position 70 and 42 from position 6 give
    // "474.1/42/".
    for (const char* part : {"PEMERINTAH KABUPATEN BANYUMAS", "DESA SUKAMAJU", "Nomor : 474.1/42/", "RARA AYU",
                             "3302155708260001", "SUKAMAJU, 17 Agustus 2026", "Slamet Riyadi"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QChar(0xAB)));
    // The raw part is searched as well, since a field instruction left in the XML need not show in
    // the text.
    EXPECT_FALSE(partOf(letterPath, "word/document.xml").contains("MERGEFIELD"));
    // The template itself stays as it was.
    office::Letter again;
    ASSERT_TRUE(again.open(inProgram("2007022131.des")));
    EXPECT_GT(again.mergeFieldCount(), 50);
}

// A letter the disk refuses (full, or the program folder read-only) is told with its reason,
// once, whoever asked; nothing is left behind and nothing is opened.
TEST_F(WordMergeTest, ALetterTheDiskRefusesIsToldWithItsReason) {
    const QString templates = office::templatesDir();
    ASSERT_FALSE(templates.isEmpty()) << "the build made no templates";
    ASSERT_TRUE(QFile::copy(templates + "/2007022131.des", inProgram("2007022131.des")));
    const struct {
        const char* what;
        bool full;
    } cases[] = {{"disk full", true}, {"read-only folder", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList before = programFiles();
        dialogs->clear();
        // Starts as true, so the false expected below can come from nothing but the call.
        bool made = true;
        {
            // The refusal lasts for this block alone, so the folder is listed afterwards under
            // normal conditions. If it does not take hold the test stops, because a write that
            // succeeds would show nothing about the message.
            const DiskRefusal refusal(c.full, 512, programDir);
            ASSERT_TRUE(refusal.refuses());
            // No merge file is made in this test, and what must be told is the refused write and
            // not the caller's message about the template.
            made = common::wordMerge("2007022131.des", "C:\\intel\\lair.mdb", "Pendukung Lampiran A-3 belum ketemu");
        }
        EXPECT_FALSE(made);
        ASSERT_EQ(dialogs->boxes.size(), 1u) << dialogs->describe();
        const QString reason = c.full ? QStringLiteral("disk penuh")
                                      : QStringLiteral("folder program tidak dapat ditulisi");
        // The letter is named after its template with a number added. Both rounds expect -1, which
        // holds because the first round leaves no file that would take the number.
        EXPECT_EQ(dialogs->last().text, "Surat tidak dapat ditulis ke 2007022131-1.docx: " + reason + ".");
        EXPECT_EQ(dialogs->last().title, "Surat");
        EXPECT_EQ(dialogs->last().icon, ui::Critical);
        EXPECT_EQ(programFiles(), before);
        EXPECT_TRUE(opened().empty());
    }
}

}  // namespace
