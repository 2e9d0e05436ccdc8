// Correcting and deleting an entry behind the password gate: the gate's answers, the row that
// is current when the gate calls back, the code written last, and the refused writes.

#include <QPointer>
#include <QPushButton>

#include "archive/DocRegisterForm.h"
#include "archive_fixture.h"
#include "platform/ui/DamagedFiles.h"
#include "support/DiskRefusal.h"

#include <cerrno>

namespace archivetest {
namespace {

class CorrectDelete : public ArchiveTest {
protected:
    void SetUp() override {
        ArchiveTest::SetUp();
        kw1 = file("kw1.doc");
        kw2 = file("kw2.doc");
        add("Kwitansi", {"", "Kwitansi Januari", kw1, ""});
        add("Kwitansi", {"", "Kwitansi Februari", kw2, ""});
    }
    std::vector<Entry> both(const QString& first, const QString& second) const {
        return {{"", first, kw1, ""}, {"", second, kw2, ""}};
    }
    QString kw1, kw2;
};

TEST_F(CorrectDelete, CorrectionAsksWithThePathAndStoresTheAnswerAsTyped) {
    archive::DocRegisterForm* f = open("Frm_DocKwitansi");
    for (const QString& answer : {QStringLiteral("kwitansi januari"), QStringLiteral("   ")}) {
        f->editButton()->click();
        ASSERT_TRUE(gateOpen());
        EXPECT_TRUE(f->isEnabled());   // the form stays usable behind the gate
        boxes->pushText(answer);
        answerGate(kSistem);
        EXPECT_FALSE(gateOpen());
        const auto& box = boxes->last();
        EXPECT_EQ(box.kind, ui::BoxKind::Input);
        EXPECT_EQ(box.title, "Pengenal");
        EXPECT_EQ(box.text, "Isikan Keterangan untuk panggil file " + kw1);
        EXPECT_EQ(entries("Kwitansi"), both(answer, "Kwitansi Februari"));
        EXPECT_EQ(f->DBGrid1->cellText(0, 0), answer);
    }
    EXPECT_EQ(boxes->boxes.at(1).defaultText, "kwitansi januari");
}

TEST_F(CorrectDelete, CancelOrEmptyAnswerKeepsTheRow) {
    archive::DocRegisterForm* f = open("Frm_DocKwitansi");
    for (bool cancel : {true, false}) {
        f->editButton()->click();
        if (cancel) boxes->pushCancel();
        else boxes->pushText(QString());
        answerGate(kSistem);
        EXPECT_FALSE(gateOpen());
        EXPECT_EQ(entries("Kwitansi"), both("Kwitansi Januari", "Kwitansi Februari"));
    }
}

TEST_F(CorrectDelete, WrongPasswordKeepsTheGateThenTheRightOneCorrects) {
    archive::DocRegisterForm* f = open("Frm_DocKwitansi");
    f->editButton()->click();
    answerGate(QStringLiteral("salah"));
    EXPECT_EQ(boxes->last().text, "Pengisian kata kunci salah tuh");
    EXPECT_EQ(boxes->last().title, "Salah isi");
    EXPECT_TRUE(gateOpen());
    EXPECT_EQ(entries("Kwitansi"), both("Kwitansi Januari", "Kwitansi Februari"));
    boxes->pushText(QStringLiteral("benar"));
    answerGate(kSistem);
    EXPECT_EQ(entries("Kwitansi"), both("benar", "Kwitansi Februari"));
}

TEST_F(CorrectDelete, TheRowCurrentWhenTheGateCallsBackIsTheOneChanged) {
    archive::DocRegisterForm* f = open("Frm_DocKwitansi");
    f->editButton()->click();
    choose(f, 1);
    boxes->pushText(QStringLiteral("Februari"));
    answerGate(kSistem);
    EXPECT_EQ(entries("Kwitansi"), both("Kwitansi Januari", "Februari"));

    f->Command2->click();
    choose(f, 0);
    answerGate(kSistem);
    EXPECT_EQ(entries("Kwitansi"), (std::vector<Entry>{{"", "Februari", kw2, ""}}));
    EXPECT_TRUE(QFile::exists(kw1));   // the file stays on disk
    EXPECT_EQ(f->DBGrid1->rowCount(), 1);
    EXPECT_FALSE(f->Data1()->hasCurrent());
    EXPECT_EQ(boxes->ofKind(ui::BoxKind::Message).size(), 0u) << boxes->describe().toStdString();
}

TEST_F(CorrectDelete, TheCodeWrittenLastDecides) {
    add("Undangan", {"", "Undangan 17an", file("u.doc"), ""});
    archive::DocRegisterForm* kw = open("Frm_DocKwitansi");
    archive::DocRegisterForm* und = open("frm_docund");
    kw->editButton()->click();
    und->Command2->click();
    answerGate(kSistem);
    EXPECT_TRUE(entries("Undangan").empty());
    EXPECT_EQ(entries("Kwitansi"), both("Kwitansi Januari", "Kwitansi Februari"));
    EXPECT_TRUE(boxes->ofKind(ui::BoxKind::Input).empty());
}

TEST_F(CorrectDelete, CancelledGateChangesNothing) {
    archive::DocRegisterForm* f = open("Frm_DocKwitansi");
    for (QPushButton* b : {f->editButton(), f->Command2}) {
        b->click();
        answerGate(QString());
        EXPECT_FALSE(gateOpen());
        EXPECT_TRUE(f->isEnabled());
    }
    EXPECT_EQ(entries("Kwitansi"), both("Kwitansi Januari", "Kwitansi Februari"));
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

TEST_F(CorrectDelete, AnEmptyGroupCorrectsNothingAndRefusesTheDeletion) {
    archive::DocRegisterForm* f = open("frm_excellain");
    f->editButton()->click();
    answerGate(kSistem);
    EXPECT_FALSE(gateOpen());
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    f->Command2->click();
    answerGate(kSistem);
    EXPECT_FALSE(gateOpen());
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Maaf, pilih dulu data yang dihapus");
    EXPECT_EQ(boxes->last().icon, ui::Critical);
    EXPECT_EQ(boxes->last().buttons, ui::OK);
}

TEST_F(CorrectDelete, AFormReloadedByTheGateDeletesNothingButCorrectsItsFirstRow) {
    archive::DocRegisterForm* f = open("Frm_DocKwitansi");
    choose(f, 1);
    f->Command2->click();
    f->Command4_Click();   // closed while the gate waits
    answerGate(kSistem);
    EXPECT_EQ(boxes->last().text, "Maaf, pilih dulu data yang dihapus");
    EXPECT_EQ(entries("Kwitansi"), both("Kwitansi Januari", "Kwitansi Februari"));
    ASSERT_NE(forms::find<Frm_DocKwitansi>(), nullptr);
    EXPECT_TRUE(forms::find<Frm_DocKwitansi>()->isVisible());

    forms::find<Frm_DocKwitansi>()->editButton()->click();
    forms::find<Frm_DocKwitansi>()->Command4_Click();
    boxes->pushText(QStringLiteral("Januari"));
    answerGate(kSistem);
    EXPECT_EQ(entries("Kwitansi"), both("Januari", "Kwitansi Februari"));
}

TEST_F(CorrectDelete, RefusedWritesAreToldAndChangeNothing) {
    archive::DocRegisterForm* f = open("Frm_DocKwitansi");
    // Too long for the field.
    f->editButton()->click();
    boxes->pushText(QString(300, QLatin1Char('k')));
    answerGate(kSistem);
    EXPECT_TRUE(boxes->last().text.startsWith("Data tidak dapat disimpan"));
    EXPECT_EQ(boxes->last().title, "KESALAHAN");
    // A database that takes no writes: correction and deletion.
    f->Data1()->database().exec(QStringLiteral("PRAGMA query_only = 1"));
    f->editButton()->click();
    boxes->pushText(QStringLiteral("baru"));
    answerGate(kSistem);
    EXPECT_TRUE(boxes->last().text.startsWith("Data tidak dapat disimpan"));
    f->Command2->click();
    answerGate(kSistem);
    EXPECT_TRUE(boxes->last().text.startsWith("Data tidak dapat dihapus: ")) << boxes->last().text.toStdString();
    EXPECT_EQ(entries("Kwitansi"), both("Kwitansi Januari", "Kwitansi Februari"));
    EXPECT_EQ(f->DBGrid1->cellText(0, 0), "Kwitansi Januari");
}

// A correction or a deletion the disk fails, the register unreadable from then on: the failed
// write is told, then, once, that the list cannot be read again; nothing escapes the handler,
// no entry is chosen, and once the disk reads the list shows the entries as they stand.
TEST_F(CorrectDelete, AWriteOnADiskGoneBadLeavesAListThatSaysItCannotBeRead) {
    for (const bool deletion : {false, true}) {
        SCOPED_TRACE(deletion ? "deletion" : "correction");
        FailingWrites disk;   // before the form opens the register
        archive::DocRegisterForm* f = open("Frm_DocKwitansi");
        choose(f, 0);
        if (deletion) {
            f->Command2->click();
        } else {
            f->editButton()->click();
            boxes->pushText(QStringLiteral("baru"));
        }
        boxes->clear();
        disk.failWrite(1, EIO);
        disk.failReadsOnceFailed();
        answerGate(kSistem);
        ASSERT_TRUE(disk.failed());
        disk.failWrite(0, 0);
        const auto told = boxes->ofKind(ui::BoxKind::Message);
        ASSERT_EQ(told.size(), 2u) << boxes->describe().toStdString();
        EXPECT_EQ(told[0].title, "KESALAHAN");
        EXPECT_TRUE(told[1].text.startsWith("Daftar tidak dapat dibaca lagi")) << boxes->describe().toStdString();
        EXPECT_EQ(f->DBGrid1->rowCount(), 0);
        EXPECT_EQ(f->DBGrid1->currentRowIndex(), -1);
        EXPECT_EQ(entries("Kwitansi"), both("Kwitansi Januari", "Kwitansi Februari"));

        boxes->clear();
        f->DBGrid1->refresh();
        EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
        EXPECT_EQ(f->DBGrid1->rowCount(), 2);
        f->unload();
        ui::flushDeletedForms();
        ui::forgetReportedDamage();   // the next case is another action
    }
}

// Two clerks on one office folder (a second form instance stands for the other program): the
// other deletes the entry this list shows and registers another, which takes its place and its
// rowid; this clerk's deletion then takes nothing and says why.
TEST_F(CorrectDelete, ADeletionTakesOnlyTheEntryTheListShowed) {
    archive::DocRegisterForm* a = open("Frm_DocKwitansi");
    choose(a, 1);
    ASSERT_EQ(a->DBGrid1->cellText(1, 0), "Kwitansi Februari");
    const long long shownId = a->DBGrid1->currentRowId();

    QPointer<Frm_DocKwitansi> b = new Frm_DocKwitansi();
    b->show();
    choose(b, 1);
    b->Command2->click();
    answerGate(QString());
    b->hapUs();
    const QString kw3 = file("kw3.doc");
    add("Kwitansi", {"", "Kwitansi Maret", kw3, ""});   // as the other program registers it
    ASSERT_EQ(doc->first(QStringLiteral("Kwitansi"), db::Criteria::eq(DocGroup::Uraian, "Kwitansi Maret"))->first,
              shownId);

    boxes->clear();
    a->Command2->click();
    answerGate(kSistem);
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().text, "Data tidak dapat dihapus: " + db::RowChanged().message());
    EXPECT_EQ(entries("Kwitansi"), (std::vector<Entry>{{"", "Kwitansi Januari", kw1, ""}, {"", "Kwitansi Maret", kw3, ""}}));
    EXPECT_EQ(a->DBGrid1->cellText(1, 0), "Kwitansi Maret");   // the list as it is now
    if (b) b->unload();
}

}  // namespace
}  // namespace archivetest
