// The document archive's saves in the table of saves on a failing disk (failing_saves.h).

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "archive/DocRegisterForm.h"
#include "archive/DocStore.h"
#include "archive/archive_fixture.h"
#include "archive/frm_docseting.h"
#include "failing_saves.h"

namespace {

using namespace failingsaves;

struct Archive : On<archivetest::ArchiveTest> {
    archive::DocRegisterForm* f = nullptr;
    QString stored() override { return dump(*doc, {"Kwitansi", DocSeting::Table}); }
    // The receipts' register with two entries, the second one chosen.
    void receipts() {
        add("Kwitansi", {"", "Kwitansi Januari", file("kw1.doc"), ""});
        add("Kwitansi", {"", "Kwitansi Februari", file("kw2.doc"), ""});
        f = ArchiveTest::open("Frm_DocKwitansi");
        choose(f, 1);
    }
};

// A file of the chooser's folder stored in the archive under the identity typed.
struct StoreAFile : Archive {
    void prepare() override {
        file("kw3.doc");
        f = ArchiveTest::open("Frm_DocKwitansi");
        f->Dir1->setPath(files);
        f->Timer1_Timer();
        f->File1->setFileName(QStringLiteral("kw3.doc"));
        boxes->pushText(QStringLiteral("Kwitansi Maret"));
    }
    void press() override { f->File1_DblClick(); }
    bool kept() override { return f->isVisible(); }
};

// An entry's identity corrected behind the system password.
struct CorrectAnEntry : Archive {
    void prepare() override {
        receipts();
        f->editButton()->click();
        boxes->pushText(QStringLiteral("Kwitansi Februari 2026"));
    }
    void press() override { answerGate(archivetest::kSistem); }
    bool kept() override { return f->isVisible(); }
};

// An entry deleted behind the system password (its file stays).
struct DeleteAnEntry : Archive {
    void prepare() override {
        receipts();
        f->Command2->click();
    }
    void press() override { answerGate(archivetest::kSistem); }
    bool kept() override { return f->isVisible() && listedAgain(*f->DBGrid1, 2, *boxes); }
};

// A group's display name, written as its box is left.
struct GroupName : Archive {
    frm_docseting* s = nullptr;
    void prepare() override {
        s = forms::get<frm_docseting>();
        s->show();
        s->Text[3]->setText(QStringLiteral("Kwitansi Desa"));
    }
    void press() override { s->Text_LostFocus(3); }
    bool kept() override { return s->Text[3]->text() == "Kwitansi Desa"; }
};

// A group's tick for the resident form.
struct GroupTick : Archive {
    frm_docseting* s = nullptr;
    void prepare() override {
        s = forms::get<frm_docseting>();
        s->show();
        s->activate();
        s->Check[2]->setChecked(!s->Check[2]->isChecked());
    }
    void press() override { s->Check_Click(2); }
    // A refused tick goes back to what the file holds.
    bool kept() override {
        const auto r = archive::setingRow();
        const int flag = DocSeting::flagOf(2);
        return s->Check[2]->isChecked() == (flag < int(r.size()) && db::asText(r[size_t(flag)]) == "1");
    }
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Archive, FailingSave,
                         ::testing::Values(row<StoreAFile>("StoreAFile"), row<CorrectAnEntry>("CorrectAnEntry"),
                                           row<DeleteAnEntry>("DeleteAnEntry"), row<GroupName>("GroupName"),
                                           row<GroupTick>("GroupTick")),
                         nameOf);
