// The small forms' saves in the table of saves on a failing disk (failing_saves.h): the letter
// numbering, the letterhead, the phone book and the notes about residents.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "accessories/Frm_catatanedit.h"
#include "accessories/Telpon.h"
#include "accessories/Telpon_isi.h"
#include "accessories/frm_catatan.h"
#include "common/LayoutsAccessories.h"
#include "failing_saves.h"
#include "numbering/frm_atursurat.h"
#include "numbering/frm_setSurat.h"
#include "numbering/numbering_fixture.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Controls.h"

namespace {

using namespace failingsaves;

// The letter numbers' settings, written as the form closes; a failed write keeps it open.
struct LetterNumberSettings : On<numberingtest::Office> {
    frm_setSurat* f = nullptr;
    void prepare() override {
        f = forms::get<frm_setSurat>();
        f->show();
        // The arguments pick single boxes out of the form's numbered sets. kept() reads
        // indexSurat(11) and noKeluar(6) again, so the numbers and texts there must follow any
        // change here.
        f->kode(11)->setText(QStringLiteral("5"));
        f->indexSurat(11)->setText(QStringLiteral("474/TM"));
        f->noKeluar(6)->setText(QStringLiteral("3"));
    }
    // The close is passed off as one from the window's own control menu, where the other forms
    // that save on closing are unloaded without a mode.
    void press() override { f->unload(ui::UnloadMode::ControlMenu); }
    // Read through the fixture's open database, both tables in one text, so a change to either of
    // them shows.
    QString stored() override { return dump(*log, {SetingSurat::Table, NomorSurat::Table}); }
    bool kept() override {
        // Deletions still pending are carried out first, so a form that did close is not found
        // below and taken for one kept open.
        ui::flushDeletedForms();
        return forms::find<frm_setSurat>() == f && f->indexSurat(11)->text() == "474/TM" && f->noKeluar(6)->text() == "3";
    }
};

// The letterhead's office line and validity, written as the window closes.
struct Letterhead : On<numberingtest::Office> {
    frm_atursurat* f = nullptr;
    void prepare() override {
        f = forms::get<frm_atursurat>();
        f->show();
        f->Text1->setText(QStringLiteral("kantor desa"));
        f->Text2->setText(QStringLiteral("14"));
    }
    void press() override { f->unload(); }
    QString stored() override { return dumpFile(office->path(QString::fromUtf8(dbfile::Setting)), {Setingan::Table}); }
    bool kept() override {
        ui::flushDeletedForms();
        // The text must stand in the box exactly as typed, lower case included; f is read after
        // find() has shown it is still open.
        return forms::find<frm_atursurat>() == f && f->Text1->text() == "kantor desa" && f->Text2->text() == "14";
    }
};

// The shared base of the three phone rows: a book of two entries, the form that lists them, and
// the order in which both are put away.
struct Phones : On<OfficeTest> {
    db::DatabasePtr db;
    Telpon* t = nullptr;
    // Not owned: it points at the office's scripted dialogs and is null until book() has run, so a
    // derived prepare() calls book() before it queues an answer.
    ui::ScriptedDialogs* boxes = nullptr;
    void book() {
        boxes = &office->dialogs();
        db = office->open(QString::fromUtf8(dbfile::Telepon));
        // The values are given by position. For the first pair the row is "Budi0812345",
        // "0812345", "Budi", "Krajan" and a null text: the first column is the name joined to the
        // number.
        for (const auto& [nomor, nama] : {std::pair{"0812345", "Budi"}, std::pair{"0856777", "Ani"}})
            db->insert(QString::fromUtf8(Telepon::Table), {QString::fromUtf8(nama) + QString::fromUtf8(nomor),
                                                           QString::fromUtf8(nomor), QString::fromUtf8(nama),
                                                           QStringLiteral("Krajan"), QString()});
        // The form is opened after the inserts, so that both entries are there for its grid to
        // list.
        t = forms::get<Telpon>();
        t->show();
    }
    // The order matters: the forms go while the database is still open, then this handle on it is
    // released, and the fixture's own finish() comes last.
    void finish() override {
        forms::unloadAll();
        db.reset();
        On<OfficeTest>::finish();
    }
    QString stored() override { return dump(*db, {Telepon::Table}); }
};

// A phone entry corrected through its four questions.
struct PhoneCorrection : Phones {
    void prepare() override {
        book();
        t->DBGrid1->setCurrentRowIndex(0);
        // One answer for each question, in the order they are asked. The empty third has to stay:
        // without it "rumah" would go to the third question and the fourth would have no answer.
        for (const char* answer : {"0811", "budi utomo", "", "rumah"}) boxes->pushText(QString::fromUtf8(answer));
    }
    void press() override { t->Command2_Click(); }
    bool kept() override { return listedAgain(*t->DBGrid1, 2, *boxes); }   // the entry as stored, shown again
};

// A phone entry deleted after the question.
struct PhoneDeletion : Phones {
    void prepare() override {
        book();
        t->DBGrid1->setCurrentRowIndex(1);
        boxes->push(ui::Answer::Yes);
    }
    void press() override { t->Command1_Click(); }
    // A deletion that failed leaves both entries of book(), hence 2 rows and not 1.
    bool kept() override { return listedAgain(*t->DBGrid1, 2, *boxes); }
};

// A new phone entry of the entry form.
struct PhoneEntry : Phones {
    Telpon_isi* e = nullptr;
    void prepare() override {
        book();
        // The entry form is opened by the list's own button and then looked up. The click has to
        // open it before it returns, as e is used straight away without a null check.
        t->Command3->click();
        e = forms::find<Telpon_isi>();
        e->TXT_NOHP->setText(QStringLiteral("0899"));
        e->TXT_NAMA->setText(QStringLiteral("siti"));
        e->TXT_KET->setText(QStringLiteral("bidan"));
    }
    void press() override { e->Simpan(); }
    bool kept() override {
        ui::flushDeletedForms();
        // Both typed texts are compared after the check that the same entry form is still open;
        // the list behind it is not looked at.
        return forms::find<Telpon_isi>() == e && e->TXT_NOHP->text() == "0899" && e->TXT_NAMA->text() == "siti";
    }
};

// A note about a resident.
struct ResidentNote : On<OfficeTest> {
    db::DatabasePtr db;
    frm_catatan* f = nullptr;
    void prepare() override {
        // The clock is fixed at 3 January 2024, 14:05:09, so a time the form takes from it is the
        // same in each run and the stored notes can be compared as text.
        office->clock().set(QDateTime(QDate(2024, 1, 3), QTime(14, 5, 9)));
        db = office->open(QString::fromUtf8(dbfile::Catatan));
        f = forms::get<frm_catatan>();
        // The resident is filled in before show() and the note after it, so the form appears with
        // its resident already named.
        f->txt_Induk->setText(QStringLiteral("000123"));
        f->txt_KTP->setText(QStringLiteral("3202100101010001"));
        f->TXT_NAMA->setText(QStringLiteral("WARSITO"));
        f->show();
        f->Txt_catatan->setText(QStringLiteral("Berselisih soal batas tanah"));
    }
    // As for the phone book: forms first, then the database handle, then the fixture. After
    // unloadAll() f no longer points at a usable form.
    void finish() override {
        forms::unloadAll();
        db.reset();
        On<OfficeTest>::finish();
    }
    void press() override { f->Simpan_Click(); }
    QString stored() override { return dump(*db, {Catatan::Table}); }
    bool kept() override {
        ui::flushDeletedForms();
        return forms::find<frm_catatan>() == f && f->Txt_catatan->text() == "Berselisih soal batas tanah";
    }
};

}  // namespace

// Phones has no row of its own, as it lacks a prepare(), press() and kept(). The prefix Small
// keeps these tests apart from the other groups of the same FailingSave suite.
INSTANTIATE_TEST_SUITE_P(Small, FailingSave,
                         ::testing::Values(row<LetterNumberSettings>("LetterNumberSettings"), row<Letterhead>("Letterhead"),
                                           row<PhoneCorrection>("PhoneCorrection"), row<PhoneDeletion>("PhoneDeletion"),
                                           row<PhoneEntry>("PhoneEntry"), row<ResidentNote>("ResidentNote")),
                         nameOf);
