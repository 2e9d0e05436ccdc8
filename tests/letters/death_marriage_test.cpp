// The death certificate form and the marriage-requirement (Model N) form: opening, look-up,
// the picker hand-overs, and their numbered letters read back from the log, the merge record and
// the letter the word processor was given.

#include "letters_fixture.h"

#include <functional>

#include "support/TemplateFields.h"
#include "support/DiskRefusal.h"

#include "common/LetterNumber.h"
#include "letters/Frm_meninggalket.h"
#include "letters/frm_datan.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Keys.h"
#include "register/Agi.h"
#include "register/Frm_cari.h"
#include "shell/MenuTargets.h"

namespace {

using letters_test::LetterTest;

// Sets up both forms for one known day with two residents in the register: the one the base
// fixture brings, at row 0, and SITI, added here at row 1.
class DeathCertificate : public LetterTest {
protected:
    void SetUp() override {
        LetterTest::SetUp();
        // The clock is fixed because the date pickers, the ages, the month and the year in the
        // letter numbers are all compared with literal values below.
        office->clock().set(QDateTime(QDate(2026, 3, 2), QTime(9, 30)));
        list(lookup::MeninggalTempat::Table, {{1, "RUMAH"}, {2, "RUMAH SAKIT"}});
        // Counter 13 stands at 4, so the first certificate takes 5. The choice ties letter type 13
        // to the counter of the same number.
        setCounter(13, 4);
        setChoice(13, 13);
        log->update(QString::fromUtf8(SetingSurat::Table), {}, {{SetingSurat::indexCode(13), "474.3"}});
        // Model N works from counter 22, which stands at 41, so the form proposes 42.
        setCounter(22, 41);
        setChoice(22, 22);
        log->update(QString::fromUtf8(SetingSurat::Table), {}, {{SetingSurat::indexCode(22), "474.2"}});
        Menu_Utama* m = mainMenu();
        m->setPanel(13, QStringLiteral("Dukuh"));
        m->setPanel(14, QStringLiteral("Desa"));
        m->setToolbar4(3, QStringLiteral("Kec."));
        m->setToolbar4(6, QStringLiteral("Kab."));
        m->sys_desa = QStringLiteral("SUKAMAJU");
        m->sys_kec = QStringLiteral("CISAAT");
        m->sys_kab = QStringLiteral("SUKABUMI");
        // SITI has titles before and after her name and a full address, so the tests can see how
        // name and address lines are put together from the separate columns.
        addResident("000102", "3202104505900002", "SITI",
                    {{Penduduk::GelarDepan, "Hj."}, {Penduduk::GelarBelakang, "S.Pd"},
                     {Penduduk::TempatLahir, "CIANJUR"}, {Penduduk::TanggalLahir, QDate(1990, 5, 5)},
                     {Penduduk::RT, "003"}, {Penduduk::RW, "004"}, {Penduduk::Dukuh, "KRAJAN"},
                     {Penduduk::Desa, "SUKAMAJU"}, {Penduduk::Kecamatan, "CISAAT"},
                     {Penduduk::Kabupaten, "SUKABUMI"}, {Penduduk::Propinsi, "JAWA BARAT"},
                     {Penduduk::Pekerjaan, "GURU"}, {Penduduk::Agama, "ISLAM"}, {Penduduk::JenisKelamin, "P"}});
    }
    // Builds the same kind of value the picker hands over, from row i of the register and the
    // settings row. i counts from 0 and must lie within the table; the tests use 1 for SITI.
    agi::Resident chosen(int i) {
        return agi::residentOf(pdd->select(QString::fromUtf8(Penduduk::Table))[i],
                               set->select(QString::fromUtf8(Setingan::Table))[0].values());
    }
    // Fetches the form by its menu name and shows it. The cast is unchecked, so the name and the
    // class must stay in step. The flag says where the form was opened from and is set after
    // show(), so opening runs without it.
    Frm_meninggalket* certificate(const char* flag) {
        ui::Form* f = menutargets::get(QStringLiteral("Frm_meninggalket"));
        f->show();
        f->setProperty("dt_agamaTag", QString::fromUtf8(flag));
        return static_cast<Frm_meninggalket*>(f);
    }
};

TEST_F(DeathCertificate, OpeningLookUpWitnessesAndTheCertificate) {
    // The resident form has to be open before the certificate, since the test follows how it is
    // minimised and brought back.
    Frm_IsiPenduduk* r = shown();
    Frm_meninggalket* f = certificate("penduduk");
    // A new form: today in its pickers, its lists loaded, the deaths list offered.
    EXPECT_EQ(f->txt_tgllhr->value(), QDate(2026, 3, 2));
    EXPECT_EQ(f->txt_tglmati->value(), QDate(2026, 3, 2));
    EXPECT_EQ(f->txt_dukuh->count(), 2);    // the hamlets of SUKAMAJU only
    EXPECT_EQ(f->txt_tempatmati->count(), 2);
    EXPECT_TRUE(f->CAri->isEnabled());
    EXPECT_EQ(f->Label7->text(), "Dukuh");

    // The deceased by NIK.
    f->txt_KTP->setText("3202100101850001");
    // Setting the text does not look anybody up; Enter in the box does, and the key goes to the
    // control that has the focus.
    f->txt_KTP->setFocus();
    ui::sendKey(Qt::Key_Return);
    EXPECT_EQ(f->TXT_NAMA->text(), "Budi Santoso");
    EXPECT_EQ(f->txt_Induk->text(), "000101");
    EXPECT_EQ(f->txt_tgllhr->value(), QDate(1985, 8, 15));
    EXPECT_EQ(f->txt_kelamin->currentText(), "LAKI-LAKI");
    // Nobody: nothing changes.
    f->txt_KTP->setText("999");
    // The register number is spoiled as well, so that the look-up cannot find the old resident
    // through it. Both boxes are put back afterwards because the certificate prints the NIK.
    f->txt_Induk->setText("x");
    f->Proses();
    EXPECT_EQ(f->TXT_NAMA->text(), "Budi Santoso");
    f->txt_KTP->setText("3202100101850001");
    f->txt_Induk->setText("000101");

    // A witness: the caller is minimised, the picker hands over without showing the form.
    f->Command1->click();
    EXPECT_EQ(r->formState(), ui::WindowState::Minimized);
    auto* picker = forms::find<Frm_cari>();
    ASSERT_NE(picker, nullptr);
    // The key on the picker says which group of boxes the choice is for. The same key finds the
    // hand-over below.
    EXPECT_EQ(picker->l_index->text(), "SAKSIMATI1");
    // Calls the hand-over directly instead of choosing in the picker's list. The first witness is
    // filled and the second one's name stays empty.
    agi::find("SAKSIMATI1")->branch(chosen(1));
    EXPECT_EQ(f->txt_nama1->text(), "Hj. SITI, S.Pd");
    EXPECT_EQ(f->TXT_NIK1->text(), "3202104505900002");
    EXPECT_EQ(f->txt_tgl1->value(), QDate(1990, 5, 5));
    EXPECT_EQ(f->txt_dukuh1->currentText(), "KRAJAN");
    EXPECT_EQ(f->txt_pekerjaan1->currentText(), "GURU");
    EXPECT_EQ(f->txt_nama2->text(), "");
    picker->unload();
    // Closing the picker does not bring the resident form back; that waits until the certificate
    // itself is closed.
    EXPECT_EQ(r->formState(), ui::WindowState::Minimized);

    f->txt_tglmati->setValue(QDate(2026, 1, 10));
    // The place, the cause and the purpose are typed in, while the second witness is left blank on
    // purpose to see what the letter makes of it.
    ui::setComboText(f->txt_tempatmati, "RUMAH");
    f->txt_Sebabmati->setText("SAKIT");
    f->TXT_KEPERLUAN->setText("Mengurus warisan");
    f->Command3->click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    // The counter goes from 4 to 5, and the same 5 must turn up in the merge record and in the
    // printed number.
    EXPECT_EQ(counter(13), 5);
    const auto ll = letterLog();
    ASSERT_EQ(ll.size(), 1u);
    EXPECT_EQ(db::asText(ll[0][LogSurat::Uraian]), "Surat Keterangan Kematian Budi Santoso");
    EXPECT_EQ(db::asText(ll[0][LogSurat::Kelompok]), "13");
    EXPECT_EQ(merge(6), "5");
    EXPECT_EQ(merge(10), "LAKI-LAKI");
    EXPECT_EQ(merge(15), "RT001 RW002 Dukuh KRAJAN");
    EXPECT_EQ(merge(21), "3202100101850001");
    EXPECT_EQ(merge(31), "3202100101850001");
    // The ages match the plain difference of the years: 2026 - 1985 = 41 and, for the witness in
    // field 38, 2026 - 1990 = 36. Counting completed years would give 40 and 35, as neither
    // birthday has come yet.
    EXPECT_EQ(merge(22), "41");
    EXPECT_EQ(merge(27), "41");
    // The weekday belongs to the date of death, 10 January 2026, a Saturday, and not to the day of
    // the letter.
    EXPECT_EQ(merge(23), "Sabtu");
    EXPECT_EQ(merge(24), "10 Januari 2026");
    EXPECT_EQ(merge(37), "Dukuh KRAJAN RT003 RW004");
    EXPECT_EQ(merge(38), "36");
    EXPECT_EQ(merge(39), "CIANJUR, 05-05-1990");
    // For the blank witness the fixed words of the address line stay and just the values between
    // them are empty.
    EXPECT_EQ(merge(43), "Dukuh  RT RW");
    EXPECT_EQ(merge(44), "0");               // the second picker still holds today
    EXPECT_EQ(merge(70), "474.3");
    EXPECT_EQ(merge(30), "");                // cleared, not left by an earlier letter
    // Compares the fields the template asks for with those written to the record. An empty result
    // means that none is missing, so a field added to the template alone fails here.
    EXPECT_EQ(templatefields::missing(templatefields::asked("2007022135.des"), templatefields::written(*ket)), "")
        << "every field the certificate prints is written";
    const QString text = lastLetter();
    // The number with the month of the letter, as the other letters print it.
    EXPECT_TRUE(text.contains(QStringLiteral("Nomor : 474.3/5/2002/03/2026"))) << text.toStdString();
    for (const char* part : {"Budi Santoso", "Hj. SITI, S.Pd", "Mengurus warisan"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
    // A closed form is destroyed later, so the pending deletions have to run before the search can
    // come back empty.
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<Frm_meninggalket>(), nullptr);
    EXPECT_EQ(r->formState(), ui::WindowState::Normal);
}

TEST_F(DeathCertificate, CertificateFailuresWriteNothingAndKeepTheForm) {
    Frm_meninggalket* f = certificate("mati");
    f->TXT_NAMA->setText("X");
    // The template is taken away while the form is open, so the check happens when the letter is
    // made and not when the form opens.
    removeTemplate("2007022135.des");
    f->ctk_Word();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Pendukung belum ketemu");
    EXPECT_EQ(boxes->last().title, "ERROR SYSTEM");
    // No number is used up and no log row is left, and the form stays open with what was typed.
    EXPECT_EQ(counter(13), 4);
    EXPECT_TRUE(letterLog().empty());
    EXPECT_NE(forms::find<Frm_meninggalket>(), nullptr);

    // A counter choice outside 1 to 23 is refused before anything is written.
    QFile::copy(TempOffice::templateOffice() + "/program/2007022135.des", office->path("2007022135.des"));
    // The template was copied back first, as its absence would otherwise stop the letter before
    // the counter is looked at. 40 then lies outside the permitted choices.
    setChoice(13, 40);
    boxes->clear();
    f->ctk_Word();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_TRUE(boxes->last().text.startsWith("Surat tidak dibuat"));
    EXPECT_TRUE(letterLog().empty());
    EXPECT_TRUE(opened().empty());
    EXPECT_EQ(f->TXT_NAMA->text(), "X");
}

// A numbered letter whose commit fails past its point (the folder sync after the
// super-journal's deletion): the counter and its log row are stored. The clerk reads the data
// layer's words and where the number shows (the letter log), never "tidak ada yang disimpan";
// no letter is made, whose number may not stand; the letter made again takes the next number,
// as told. The resident letters, the death certificate and the model N alike.
TEST_F(DeathCertificate, ANumberPerhapsTakenIsToldAsSuchWithWhereItShows) {
    // Each case pairs a counter with the steps that make its letter. The steps are run twice, once
    // with the disk failing and once without, so they must be able to start from whatever the
    // first run left open.
    const struct {
        const char* what;
        int counter;
        std::function<void()> make;
    } cases[] = {
        {"Surat Keterangan Penduduk", counterOfType(9),
         [&] {
             Frm_IsiPenduduk* r = shown();
             r->beginLetter();
             r->produce(QStringLiteral("S_Penduduk"));
         }},
        {"Surat Keterangan Kematian", 13,
         [&] {
             Frm_meninggalket* f = certificate("mati");
             f->TXT_NAMA->setText("SITI");
             f->ctk_Word();
         }},
        {"Model N", 22,
         [&] {
             shown()->snmn_st->trigger();
             // An ASSERT inside the lambda leaves just the lambda, not the test. The checks after
             // the call still run and fail on their own.
             ASSERT_NE(forms::find<frm_datan>(), nullptr);
             forms::find<frm_datan>()->Command1_Click();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The three cases begin alike, with the counter at 41, an empty log and no started
        // programs, so one set of expected values, 42 and then 43, serves them.
        setCounter(c.counter, 41);
        log->remove(QString::fromUtf8(LogSurat::Table), {});
        office->launcher().starts.clear();
        boxes->clear();
        {
            // The failing disk lives in this inner block, so its effect ends before the letter is
            // made again.
            FailingWrites disk;
            disk.failFolderSyncAfterCommit();
            c.make();
            // Proves that the failure was really met. A letter that stopped earlier would not have
            // tested the commit at all.
            ASSERT_TRUE(disk.failed());
        }
        // The number is stored although the commit reported a failure, which is why the message
        // may not say that nothing was saved.
        EXPECT_EQ(counter(c.counter), 42);
        const auto ll = letterLog();
        ASSERT_EQ(ll.size(), 1u);
        EXPECT_EQ(db::asText(ll[0][LogSurat::Nomor]), "42");
        ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
        // The expected text is built from the same two sources the program uses, the data layer's
        // message and the sentence for number 42, so the check follows a change of wording in
        // either.
        EXPECT_EQ(boxes->last().text,
                  db::CommitUnknown(QStringLiteral("disk gagal menulisnya")).message() + letternumber::mayBeTaken(42));
        EXPECT_TRUE(boxes->last().text.contains("nomor 42 tercatat di Daftar Laporan Surat Menyurat (menu Log, "
                                                "Surat - menyurat)"));
        EXPECT_TRUE(opened().empty()) << "no letter for a number that may not stand";

        // Made again: the next number, and the letter.
        boxes->clear();
        // The second attempt does not reuse 42: the counter moves on to 43, the merge record
        // carries it, and exactly one letter is opened.
        c.make();
        EXPECT_EQ(counter(c.counter), 43);
        EXPECT_EQ(merge(6), "43");
        EXPECT_EQ(opened().size(), 1u) << boxes->describe().toStdString();
        // Open forms are closed and destroyed here so that the next case finds none of them.
        forms::unloadAll();
        ui::flushDeletedForms();
    }
}

// ---------------------------------------------------------------------------------------------
// Model N

TEST_F(DeathCertificate, ModelNForAMarriedManThroughTheResidentForm) {
    Frm_IsiPenduduk* r = shown();
    // The married status has to be in the box before the menu entry runs, because it makes the
    // entry ask a question. The answer is queued beforehand, since the box would otherwise find no
    // scripted reply.
    r->txt_status->setEditText(QStringLiteral("KAWIN"));
    boxes->push(ui::Answer::Yes);
    r->snmn_st->trigger();
    auto* f = forms::find<frm_datan>();
    ASSERT_NE(f, nullptr);
    // For a married man the former spouse's box can be filled and its label speaks of a wife,
    // while the partner frame is worded for a bride.
    EXPECT_TRUE(f->txt_suami->isEnabled());
    EXPECT_EQ(f->Label29->text(), "Nama Istri yg dulu");
    EXPECT_EQ(f->Frame4->title(), "DATA CALON PENGANTIN PUTRI");
    EXPECT_EQ(f->txt_nama1->text(), "Budi Santoso");
    EXPECT_EQ(f->txt_ttl1->text(), "SUKABUMI, 15 Agustus 1985");
    // This is a proposal, 41 + 1. The counter itself moves when the letter is made.
    EXPECT_EQ(f->txt_nosurat->text(), "42");
    EXPECT_EQ(f->l_kodesurat->text(), "474.2");
    EXPECT_EQ(f->Label27->text(), "2002 /2026");
    EXPECT_EQ(f->txt_agama2->count(), 2);

    // The partner from the register; the other groups stay.
    f->Command5->click();
    ASSERT_NE(forms::find<Frm_cari>(), nullptr);
    // The key reads MantenPutra here although the partner frame is for the bride, so the key
    // cannot be used to tell the partner's sex.
    EXPECT_EQ(forms::find<Frm_cari>()->l_index->text(), "MantenPutra");
    agi::find("MantenPutra")->branch(chosen(1));
    EXPECT_EQ(f->txt_nama4->text(), "Hj. SITI, S.Pd");
    EXPECT_EQ(f->txt_ttl4->text(), "CIANJUR, 05 Mei 1990");
    // The address is joined from the separate columns into one line, with a fixed word before most
    // parts but none before the province.
    EXPECT_EQ(f->txt_alamat4->text(),
              "Dukuh KRAJAN RT003 RW004 Desa SUKAMAJU Kec. CISAAT Kab. SUKABUMI JAWA BARAT");
    EXPECT_EQ(f->txt_kerja4->currentText(), "GURU");
    EXPECT_EQ(f->txt_nama1->text(), "Budi Santoso");
    EXPECT_EQ(f->txt_agama2->count(), 2);   // lists not filled again
    forms::find<Frm_cari>()->unload();

    // The marriage date: checked, written out, its weekday in capitals.
    f->Text2->setText("12-09-2026");
    f->Text2_Enter();
    EXPECT_EQ(f->Text2->text(), "12 September 2026");
    EXPECT_EQ(f->Text1->text(), "SABTU");
    f->Text2->setText("bukan tanggal");
    f->Text2_Enter();
    // The first of the two boxes is the question from the opening; the second is the message about
    // the date.
    ASSERT_EQ(boxes->boxes.size(), 2u);
    EXPECT_EQ(boxes->last().text, "Pengisian tanggal salah, ulangi lagi");
    EXPECT_EQ(boxes->last().title, "ERROR TANGGAL");
    // A date that cannot be read leaves the weekday of the last good one in place. The good date
    // is then put back as text without Enter, so the two agree again when the letter is made.
    EXPECT_EQ(f->Text1->text(), "SABTU");
    f->Text2->setText("12 September 2026");
    f->Text3->setText("09.00");
    f->txt_suami->setText("ANI");

    // Empties the list of message boxes so that the check after the click sees just those the
    // letter itself causes.
    boxes->clear();
    f->Command1->click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(counter(22), 42);
    const auto ll = letterLog();
    ASSERT_EQ(ll.size(), 1u);
    // The log entry names both partners, joined by a plus sign, with the titles of the one taken
    // from the register.
    EXPECT_EQ(db::asText(ll[0][LogSurat::Uraian]), "Persyaratan Nikah Budi Santoso + Hj. SITI, S.Pd");
    EXPECT_EQ(db::asText(ll[0][LogSurat::Kelompok]), "22");
    EXPECT_EQ(merge(6), "42");
    EXPECT_EQ(merge(8), "Budi Santoso");
    EXPECT_EQ(merge(29), "Pj");
    EXPECT_EQ(merge(34), "");                 // no father given
    EXPECT_EQ(merge(46), "Hj. SITI, S.Pd");
    // The date is printed in capitals, although the form holds it in mixed case.
    EXPECT_EQ(merge(53), "12 SEPTEMBER 2026");
    EXPECT_EQ(merge(54), "09.00");
    EXPECT_EQ(merge(70), "474.2");
    EXPECT_EQ(merge(71), "19650101");
    EXPECT_EQ(merge(76), "ANI");
    // Field 77 is the word for the partner's role and field 78 the one for the resident's own.
    EXPECT_EQ(merge(77), "Istri");
    EXPECT_EQ(merge(78), "Suami");
    // Making the letter adds to the merge record that opening the form began; it does not start a
    // new one.
    EXPECT_EQ(merge(2), "SUKAMAJU");          // the resident block of the opening stays
    EXPECT_EQ(templatefields::missing(templatefields::asked("2007022103.des"), templatefields::written(*ket)), "")
        << "every field the model N prints is written";
    const QString text = lastLetter();
    // The number as the form showed it: index code / number, the area code and the year.
    EXPECT_TRUE(text.contains(QStringLiteral("Nomor : 474.2/42/2002/2026"))) << text.toStdString();
    for (const char* part : {"Budi Santoso", "12 SEPTEMBER 2026", "ANI"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<frm_datan>(), nullptr);
}

TEST_F(DeathCertificate, ModelNRoleWordsAndAMissingTemplate) {
    // A woman's partner is the husband. With the sex left empty neither word can be chosen, so
    // both are printed with a slash.
    for (auto [sex, partner, self] : {std::tuple{"PEREMPUAN", "Suami", "Istri"},
                                      std::tuple{"", "Istri/Suami", "Suami/Istri"}}) {
        SCOPED_TRACE(sex);
        Frm_IsiPenduduk* r = shown();
        r->txt_kelamin->setEditText(QString::fromUtf8(sex));
        r->snmn_st->trigger();
        auto* f = forms::find<frm_datan>();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Frame4->title(), "Data Calon Penganten Putra");
        EXPECT_FALSE(f->txt_suami->isEnabled());
        // Nothing about the partner or the date is typed in, and the letter is made all the same,
        // with field 53 empty.
        f->Command1_Click();
        EXPECT_EQ(merge(77), partner);
        EXPECT_EQ(merge(78), self);
        EXPECT_EQ(merge(53), "");
        // Closing the forms makes the next round open a new model N form from the changed resident
        // form, as its wording is set on opening.
        forms::unloadAll();
    }
    // Two letters were made, so the counter went from 41 to 43. The failed attempt below must
    // leave it there.
    EXPECT_EQ(counter(22), 43);
    Frm_IsiPenduduk* r = shown();
    r->snmn_st->trigger();
    auto* f = forms::find<frm_datan>();
    ASSERT_NE(f, nullptr);
    removeTemplate("2007022103.des");
    boxes->clear();
    f->Command1_Click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Pendukung Pergi Kawin belum ketemu");
    EXPECT_EQ(counter(22), 43);
    // The log still has just the two rows of the loop. The death certificate keeps its form open
    // after the same failure; this one closes.
    EXPECT_EQ(letterLog().size(), 2u);
    // After the message the form closes.
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<frm_datan>(), nullptr);
}

}  // namespace
