// The letters' saves in the table of saves on a failing disk (failing_saves.h): a letter takes
// its number, its log row and its merge record in one transaction, then is made.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "common/ResidentMerge.h"
#include "failing_saves.h"
#include "letters/Frm_meninggalket.h"
#include "letters/frm_datacerai.h"
#include "letters/frm_datan.h"
#include "letters/letters_fixture.h"
#include "platform/ui/Combo.h"
#include "shell/MenuTargets.h"

namespace {

using namespace failingsaves;

// Common ground of the letter rows below. A row fills its form in prepare(), leaves the one call
// that saves to press(), and answers in kept() whether the typed values are still there. What
// counts as stored is the same for them all, so it is given once here, and r holds the resident
// form that each prepare() gets from shown().
struct Letter : On<letters_test::LetterTest> {
    Frm_IsiPenduduk* r = nullptr;
    // Two databases are joined into one text, log first and ket after it, so a change in either
    // one alters the result.
    QString stored() override {
        return dump(*log, {LogSurat::Table, NomorSurat::Table}) + dump(*ket, {OfficeAddressList::Table});
    }
    QString fileFolder() override { return office->programDir(); }
};

// A resident's letter from the resident form (Surat Keterangan Penduduk).
struct ResidentLetter : Letter {
    void prepare() override {
        setCounter(9, 41);
        r = shown();
        r->txt_alamatbpk->setText(QStringLiteral("KRAJAN"));
        r->txt_alamatibu->setText(QStringLiteral("KRAJAN"));
        r->beginLetter();
        r->l_surset->setText(QStringLiteral("474"));
        r->isiword();
    }
    // The slot is looked up by its name at run time, so a rename of it is not caught by the
    // compiler. The direct connection runs it before press() returns.
    void press() override { QMetaObject::invokeMethod(r, "S_Penduduk", Qt::DirectConnection); }
    // prepare() never sets this name: it has to match the one shown() leaves on the form.
    bool kept() override { return r->TXT_NAMA->text() == "Budi Santoso"; }
};

// The death certificate of a resident.
struct DeathCertificate : Letter {
    Frm_meninggalket* f = nullptr;
    void prepare() override {
        // The clock is fixed at 2 March 2026, so the death date entered below, 10 January 2026,
        // lies in the past whenever the test is run.
        office->clock().set(QDateTime(QDate(2026, 3, 2), QTime(9, 30)));
        list(lookup::MeninggalTempat::Table, {{1, "RUMAH"}, {2, "RUMAH SAKIT"}});
        // The counter, the choice and the index code must name the same letter slot, here 13.
        setCounter(13, 4);
        setChoice(13, 13);
        log->update(QString::fromUtf8(SetingSurat::Table), {}, {{SetingSurat::indexCode(13), "474.3"}});
        Menu_Utama* m = mainMenu();
        m->setPanel(13, QStringLiteral("Dukuh"));
        m->setPanel(14, QStringLiteral("Desa"));
        m->sys_desa = QStringLiteral("SUKAMAJU");
        r = shown();
        // The cast is not checked at run time, so the name passed must stay the one that yields a
        // Frm_meninggalket.
        f = static_cast<Frm_meninggalket*>(menutargets::get(QStringLiteral("Frm_meninggalket")));
        f->show();
        f->setProperty("dt_agamaTag", QStringLiteral("penduduk"));
        f->txt_KTP->setText("3202100101850001");
        f->Proses();
        f->txt_tglmati->setValue(QDate(2026, 1, 10));
        ui::setComboText(f->txt_tempatmati, "RUMAH");
        f->txt_Sebabmati->setText("SAKIT");
        f->TXT_KEPERLUAN->setText("Mengurus warisan");
    }
    void press() override { f->Command3->click(); }
    bool kept() override {
        // Forms waiting for deletion are cleared first, so that one closed by the press is not
        // found as if it had stayed. The pointer is compared before f is read, which keeps a
        // deleted form from being touched.
        ui::flushDeletedForms();
        return forms::find<Frm_meninggalket>() == f && f->TXT_KEPERLUAN->text() == "Mengurus warisan";
    }
};

// The marriage requirements (Model N) of a married resident, its number taken.
struct MarriageRequirements : Letter {
    frm_datan* f = nullptr;
    void prepare() override {
        setCounter(22, 41);
        setChoice(22, 22);
        log->update(QString::fromUtf8(SetingSurat::Table), {}, {{SetingSurat::indexCode(22), "474.2"}});
        r = shown();
        r->txt_status->setEditText(QStringLiteral("KAWIN"));
        // The answer is queued before the trigger, because the question comes up while the menu
        // action runs.
        boxes->push(ui::Answer::Yes);
        r->snmn_st->trigger();
        f = forms::find<frm_datan>();
        // A null form ends prepare() here, before the lines below would use it.
        ASSERT_NE(f, nullptr);
        f->Text2->setText("12 September 2026");
        f->Text3->setText("09.00");
        f->txt_suami->setText("ANI");
    }
    void press() override { f->Command1->click(); }
    bool kept() override {
        ui::flushDeletedForms();
        return forms::find<frm_datan>() == f && f->txt_suami->text() == "ANI";
    }
};

// The divorce application of a resident.
struct DivorceApplication : Letter {
    frm_datacerai* c = nullptr;
    void prepare() override {
        setCounter(23, 7);
        r = shown();
        // The handler is static and takes the resident form. The form it opens is not returned, so
        // it is looked up afterwards.
        frm_datacerai::sur5001_Click(*r);
        c = forms::find<frm_datacerai>();
        ASSERT_NE(c, nullptr);
        c->txt_nama2->setText(QStringLiteral("SITI AMINAH"));
        c->TXT_NIK2->setText(QStringLiteral("3202104101870002"));
        c->Text1->setText(QStringLiteral("Sering bertengkar"));
    }
    void press() override { c->Command1_Click(); }
    bool kept() override {
        ui::flushDeletedForms();
        return forms::find<frm_datacerai>() == c && c->txt_nama2->text() == "SITI AMINAH";
    }
};

}  // namespace

// A struct runs only if it has a row here, and the string is the name given to that row.
INSTANTIATE_TEST_SUITE_P(Letters, FailingSave,
                         ::testing::Values(row<ResidentLetter>("ResidentLetter"), row<DeathCertificate>("DeathCertificate"),
                                           row<MarriageRequirements>("MarriageRequirements"),
                                           row<DivorceApplication>("DivorceApplication")),
                         nameOf);
