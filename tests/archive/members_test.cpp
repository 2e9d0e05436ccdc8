// The fifteen register forms as one table: caption, buttons, patterns, what a registration
// writes, and the gate codes reaching the right group table.

#include <QPushButton>

#include "archive/DocRegisterForm.h"
#include "archive_fixture.h"

namespace archivetest {
namespace {

using archive::Family;

// Each row drives the three tests below: form names the window for open() and
// archive::docMember(), table is where its rows are read back, and the two codes are what the
// password gate must show in l_index. A new register form needs its row here, or the size check in
// the first test stops it.
struct Expected {
    const char* form;
    const char* table;
    const char* caption;   // after the first activation, with the delivered names
    Family family;
    const char* editCode;
    const char* deleteCode;
};

// Built at the first call and handed out by reference, so the loops walk one shared list. Table
// names must match the member table letter for letter, blanks included: EXPECT_STREQ compares
// them, and entries() and add() reach the rows through them.
const std::vector<Expected>& expected() {
    static const std::vector<Expected> e = {
        {"frm_docund", "Undangan", "Data Undangan", Family::Word, "docundedit", "docundhapus"},
        {"Frm_DocKwitansi", "Kwitansi", "Data Kwitansi", Family::Word, "dockwitansiedit", "dockwitansihapus"},
        {"frm_docPerijinan", "Perijinan", "Data Perijinan", Family::Word, "docperijinanedit", "docperijinanhapus"},
        {"Frm_docperdes", "Perdes", "Data Peraturan Desa", Family::Word, "docperdesedit", "docperdeshapus"},
        {"frm_docusulan", "Usulan", "Data Usulan", Family::Word, "docusulanedit", "docusulanhapus"},
        {"frm_doclain", "DocLain", "Data Dokumen Lain", Family::Word, "doclainedit", "doclainhapus"},
        {"frm_excelhadir", "Daftar Hadir", "Data Daftar Hadir", Family::Spreadsheet, "excelhadiredit", "excelhadirhapus"},
        {"frm_excellain", "File_ex", "Data Data Excel", Family::Spreadsheet, "excellainedit", "excellainhapus"},
        {"Frm_doccam", "Daftar data", "Data Data Lain", Family::Mixed, "doccamedit", "doccamhapus"},
        {"frm_docpribadi1", "Pribadi1", "Data Dokumen Pribadi 1", Family::Mixed, "docpribadi1edit", "docpribadi1hapus"},
        {"frm_docpribadi2", "Pribadi2", "Data Dokumen Pribadi 2", Family::Mixed, "docpribadi2edit", "docpribadi2hapus"},
        {"frm_docpribadi3", "Probadi3", "Data Dokumen Pribadi 3", Family::Mixed, "docpribadi3edit", "docpribadi3hapus"},
        {"frm_docpribadi4", "Pribadi4", "Data Dokumen Pribadi 4", Family::Mixed, "docpribadi4edit", "docpribadi4hapus"},
        {"frm_docpribadi5", "Pribadi5", "Data Dokumen Pribadi 5", Family::Mixed, "docpribadi5edit", "docpribadi5hapus"},
        {"Frm_bacaProgram", "File_load", "Memanggil File Program", Family::Program, "Bacaprogram", "Bacaprogramhapus"},
    };
    return e;
}

class Members : public ArchiveTest {};

TEST_F(Members, EveryFormHasItsTableCaptionButtonsAndPatterns) {
    // Looking up row by row would not notice a member that has no row here, so the sizes are
    // compared first.
    ASSERT_EQ(archive::docMembers().size(), expected().size());
    for (const Expected& e : expected()) {
        SCOPED_TRACE(e.form);
        const archive::DocMember& m = archive::docMember(QString::fromUtf8(e.form));
        EXPECT_STREQ(m.table, e.table);
        EXPECT_EQ(int(m.family), int(e.family));
        archive::DocRegisterForm* f = open(e.form);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->caption(), QString::fromUtf8(e.caption));
        // One row of buttons, left to right; the mixed family swaps two control names.
        const bool mixed = e.family == Family::Mixed;
        // Texts are checked by control name, places by role: in the mixed family Command1 says
        // "Membuka" and Command3 "Pembetulan", the reverse elsewhere, while openButton() and
        // editButton() must still stand in the same order from left to right.
        EXPECT_EQ(f->Command1->text(), mixed ? "Membuka" : "Pembetulan");
        EXPECT_EQ(f->Command3->text(), mixed ? "Pembetulan" : "Membuka");
        EXPECT_EQ(f->Command2->text(), "Hapus");
        EXPECT_EQ(f->Command4->text(), "Keluar");
        EXPECT_LT(f->openButton()->x(), f->Command2->x());
        EXPECT_LT(f->Command2->x(), f->editButton()->x());
        EXPECT_LT(f->editButton()->x(), f->Command4->x());
        // The pattern box and its first choice.
        switch (e.family) {
        // The starting pattern is the second choice here, not the first: "*.do*" lies between
        // "*.rtf" at 0 and "*.txt" at 2.
        case Family::Word:
            ASSERT_NE(f->Combo1, nullptr);
            EXPECT_EQ(f->Combo1->count(), 3);
            EXPECT_EQ(f->Combo1->currentText(), "*.do*");
            EXPECT_EQ(f->Combo1->itemText(0), "*.rtf");
            EXPECT_EQ(f->Combo1->itemText(2), "*.txt");
            break;
        case Family::Mixed:
            ASSERT_NE(f->Combo1, nullptr);
            EXPECT_EQ(f->Combo1->currentText(), "*.do*");
            EXPECT_EQ(f->Combo1->itemText(0), "*.xl*");
            EXPECT_EQ(f->Combo1->itemText(2), "*.rtf");
            break;
        case Family::Program:
            ASSERT_NE(f->Combo1, nullptr);
            EXPECT_EQ(f->Combo1->count(), 5);
            EXPECT_EQ(f->Combo1->currentText(), "*.exe");
            EXPECT_EQ(f->Combo1->itemText(4), "*.*");
            break;
        // These forms have no pattern box. The tick is called directly, so the check of the file
        // list does not have to wait for the running timer.
        case Family::Spreadsheet:
            EXPECT_EQ(f->Combo1, nullptr);
            f->Timer1_Timer();
            EXPECT_EQ(f->File1->pattern(), "*.xl*");
            break;
        }
        EXPECT_TRUE(f->Timer1->isRunning());
        f->unload();
    }
}

TEST_F(Members, ARegistrationWritesKindOnlyInTheMixedGroups) {
    file("surat.doc");
    file("hadir.xls");
    file("alat.exe");
    for (const Expected& e : expected()) {
        SCOPED_TRACE(e.form);
        archive::DocRegisterForm* f = open(e.form);
        ASSERT_NE(f, nullptr);
        f->Dir1->setPath(files);
        // The file is picked to suit the pattern the form starts with: hadir.xls for "*.xl*",
        // alat.exe for "*.exe", and surat.doc for "*.do*" in both the Word and the mixed groups.
        const QString name = e.family == Family::Spreadsheet ? "hadir.xls"
                             : e.family == Family::Program   ? "alat.exe"
                                                             : "surat.doc";
        registerFile(f, name, QStringLiteral("Identitas"));
        // Kind, identity, path and a fourth text left empty. With the pattern still at "*.do*" a
        // mixed group stores "Word"; the other families store an empty kind.
        std::vector<Entry> want = {{e.family == Family::Mixed ? "Word" : "", "Identitas",
                                    files + "/" + name, ""}};
        if (e.family == Family::Mixed) {
            // The first pattern ("*.xl*") registers a workbook, whatever the file is.
            f->Combo1->setCurrentIndex(0);
            registerFile(f, QStringLiteral("hadir.xls"), QStringLiteral("Lembar"));
            want.push_back({"Excel", "Lembar", files + "/hadir.xls", ""});
        }
        // The whole table is compared, so a mixed group must end with two rows in the order of
        // registration, "Word" and then "Excel", and the grid must already show both.
        EXPECT_EQ(entries(e.table), want);
        EXPECT_EQ(f->DBGrid1->rowCount(), (long long)want.size());
        f->unload();
    }
    EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
}

TEST_F(Members, EachCodeCorrectsAndDeletesInItsOwnTableOnly) {
    // Filled for the whole list before the first form opens. A code that reached another group's
    // table would then show up as a changed row there, or as an unchanged one in its own.
    for (const Expected& e : expected())
        add(e.table, {"", "lama", files + "/x.doc", ""});
    for (const Expected& e : expected()) {
        SCOPED_TRACE(e.form);
        // The forms before this one touched their own tables only.
        ASSERT_EQ(entries(e.table), (std::vector<Entry>{{"", "lama", files + "/x.doc", ""}}));
        archive::DocRegisterForm* f = open(e.form);
        ASSERT_NE(f, nullptr);
        f->editButton()->click();
        EXPECT_EQ(forms::find<Frm_Pasword>()->l_index->text(), e.editCode);
        // Queued before the gate is answered, because an accepted password leads straight to the
        // box asking for the new identity. The row must then read "baru" in place of "lama".
        boxes->pushText(QStringLiteral("baru"));
        answerGate(kSistem);
        EXPECT_FALSE(gateOpen());
        EXPECT_EQ(entries(e.table).at(0).uraian, "baru");
        // The second pass through the gate starts from the same form and the corrected row, this
        // time under the delete code, and must leave the table empty.
        f->Command2->click();
        EXPECT_EQ(forms::find<Frm_Pasword>()->l_index->text(), e.deleteCode);
        answerGate(kSistem);
        EXPECT_TRUE(entries(e.table).empty());
        f->unload();
    }
    EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
    // Correcting and deleting must run through without a message box. The input box answered with
    // "baru" is of another kind and does not count here.
    EXPECT_EQ(boxes->ofKind(ui::BoxKind::Message).size(), 0u) << boxes->describe().toStdString();
}

}  // namespace
}  // namespace archivetest
