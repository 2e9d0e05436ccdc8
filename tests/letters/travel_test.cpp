// The travel certificate: its dialog opened from the resident form, the day count and end date,
// the signer, the companions handed over by the picker, and the letter read back.

#include "letters_fixture.h"
#include "support/TemplateFields.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "letters/frm_datapergi.h"
#include "platform/text/Dates.h"
#include "platform/ui/BoundGrid.h"
#include "register/Agi.h"
#include "register/Frm_cari.h"

namespace letters_test {
namespace {

// Exercises the travel dialog from its opening on the resident form to the letter text read back
// from the document. openDialog shows the resident and triggers the menu action, handOver plays
// the picker by running the "Pergi" mode on a database row, and Command1_Click makes the letter.
// The dialog closes after a letter, so a test has to look it up again before using it further.
// Clicks and key presses are imitated by calling the handlers after setting a control.
class Travel : public LetterTest {
protected:
    // The base set-up has to run first: it opens the databases and stores the settings and the
    // resident that the lines below build on.
    void SetUp() override {
        LetterTest::SetUp();
        menu = forms::get<Menu_Utama>();
        setSeting(Setingan::KaurUmum, "UJANG");
        setSeting(Setingan::NIPUmum, "19800404");
        // The first travel letter of a test therefore takes 12.
        setCounter(counterOfType(7), 11);
        log->update(QString::fromUtf8(SetingSurat::Table), {}, {{SetingSurat::indexCode(7), "474.1"}});
        const std::pair<const char*, const char*> family[] = {
            {"000102", "SITI AMINAH"}, {"000103", "ANDI"}, {"000104", "RINA"},
            {"000105", "DANI"}, {"000106", "EKO"}, {"000107", "FITRI"}};
        int i = 0;
        // The counter i makes each relative different: it ends the NIK, odd numbers are "P" and
        // even ones "L", and the birth year is 2000 + i. The birthday on 31 December is still to
        // come on the test's date, so an age counted in completed years would come out one lower
        // than the calendar-year age the letter shows.
        for (const auto& [induk, nama] : family) {
            ++i;   // before the call: its arguments are evaluated in no set order
            addResident(QString::fromUtf8(induk), QStringLiteral("320210010190000%1").arg(i), QString::fromUtf8(nama),
                        {{Penduduk::NoKK, "3202100001"}, {Penduduk::JenisKelamin, i % 2 ? "P" : "L"},
                         {Penduduk::TanggalLahir, QDate(2000 + i, 12, 31)},
                         {Penduduk::PosisiDalamKK, i == 1 ? 1 : 2}});
        }
        // Three residents for the refusals and gaps: one on another family card, one with no card
        // number, and one on the right card but without a birth date and with position 7, for
        // which the dialog has no name.
        addResident("000201", "3202100101900099", "TETANGGA", {{Penduduk::NoKK, "3202100009"}});
        addResident("000202", "3202100101900098", "TANPA KK", {});
        addResident("000203", "3202100101900097", "BAYI", {{Penduduk::NoKK, "3202100001"},
                                                          {Penduduk::PosisiDalamKK, 7}});
    }
    frm_datapergi* openDialog() {
        resident = shown();
        resident->skb_st->trigger();
        auto* d = forms::find<frm_datapergi>();
        // A fatal assertion cannot be used in a function that returns a value, so the test goes on
        // with a null pointer after this failure. Callers that want to stop must check the result
        // themselves.
        EXPECT_NE(d, nullptr);
        return d;
    }
    // The picker's hand-over of a resident in mode "Pergi".
    void handOver(const char* induk) {
        // The row is read afresh from the residents' table, so the resident must exist there; a
        // number without a row fails the next check.
        const auto found = pdd->select(QString::fromUtf8(Penduduk::Table),
                                       db::Criteria::eq(Penduduk::NoInduk, QString::fromUtf8(induk)));
        ASSERT_EQ(found.size(), 1u) << induk;
        const agi::Mode* m = agi::find(QStringLiteral("Pergi"));
        ASSERT_TRUE(m && m->branch);
        m->branch(agi::residentOf(found[0].values(), {}));
    }
    // The lines the letter prints under its companions' heading, empty ones left out.
    static QStringList companionLines(const QString& letter) {
        const QString heading = QStringLiteral("Pengikut (No. / NIK / Nama / Jenis kelamin / Umur / Status dalam keluarga):\n");
        const qsizetype from = letter.indexOf(heading);
        const qsizetype to = letter.indexOf(QStringLiteral("Surat keterangan ini berlaku"));
        // Also covers a missing end marker, because its position of -1 is smaller than that of the
        // heading. The text returned keeps a letter without the heading from passing as one with
        // no companions.
        if (from < 0 || to < from) return {QStringLiteral("(no companions' heading)")};
        QStringList lines;
        for (const QString& l : letter.mid(from + heading.size(), to - from - heading.size()).split('\n'))
            if (!l.trimmed().isEmpty()) lines << l;
        return lines;
    }
    Menu_Utama* menu = nullptr;
    Frm_IsiPenduduk* resident = nullptr;
};

TEST_F(Travel, OpensForTheResidentShownWithTheSignerAndDefaultDays) {
    auto* d = openDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(resident->skb_st->isEnabled());
    // The dialog keeps the family card number of the resident who travels; companions are checked
    // against it.
    EXPECT_EQ(d->dt_pendudukTag, "3202100001");
    EXPECT_EQ(d->l_index->text(), "Pergi");
    EXPECT_EQ(resident->l_surset->text(), "474.1");
    EXPECT_FALSE(resident->isEnabled());
    EXPECT_EQ(d->l_awal->text(), "Senin, 02 Maret 2026");
    EXPECT_EQ(d->txt_hari->text(), "30");
    // The days are added to the start date, which is not itself counted: 2 March plus 30 days is 1
    // April, as March has 31.
    EXPECT_EQ(d->l_akir->text(), "Rabu, 01 April 2026") << "the end of the days proposed";
    EXPECT_EQ(d->Combo2->currentText(), "Kepala Desa");
    EXPECT_EQ(d->Combo1->currentText(), "H. ENDANG");
    EXPECT_EQ(d->Combo3->currentText(), "19650101");
    EXPECT_EQ(d->Label4->text(), "");
    // The chosen signer moves name and staff number along.
    d->Combo2->setCurrentIndex(6);
    // The handler is called by hand after the index is set, and it is this call that is expected
    // to bring the name and staff number of the chosen signer.
    d->Combo2_Click();
    EXPECT_EQ(d->Combo1->currentText(), "UJANG");
    EXPECT_EQ(d->Combo3->currentText(), "19800404");
    // Back from the picker: the signer and the day count the clerk chose stay.
    d->txt_hari->setText("5");
    d->txt_hari_KeyUp();
    handOver("000102");
    EXPECT_EQ(d->Combo2->currentText(), "Kaur Umum") << "a hand-over alone changes nothing";
    // Shows the picker and then activates the dialog again, as on the way back from choosing a
    // companion. This second activation must not put the default signer and day count back.
    forms::get<Frm_cari>()->show();
    d->show();
    d->activate();
    EXPECT_EQ(d->Combo2->currentText(), "Kaur Umum");
    EXPECT_EQ(d->Combo1->currentText(), "UJANG");
    EXPECT_EQ(d->Combo3->currentText(), "19800404");
    EXPECT_EQ(d->txt_hari->text(), "5");
    // The 5 days typed before the hand-over still count: 2 March plus 5 is 7 March.
    EXPECT_EQ(d->l_akir->text(), "Sabtu, 07 Maret 2026");
    EXPECT_EQ(d->Label4->text(), "1 Orang");
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    // The letter says what the dialog showed.
    d->Command1_Click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    // Field 28 holds the day count, 21 the end date, and 5 and 71 the signer's name and staff
    // number.
    EXPECT_EQ(merge(28), "5");
    EXPECT_EQ(merge(21), "Sabtu, 07 Maret 2026");
    EXPECT_EQ(merge(5), "UJANG");
    EXPECT_EQ(merge(71), "19800404");
}

TEST_F(Travel, DayCountGivesTheEndDateAndNeverStopsTheProgram) {
    auto* d = openDialog();
    const struct { const char* typed; const char* end; } cases[] = {
        {"3", "Kamis, 05 Maret 2026"}, {"0", "Senin, 02 Maret 2026"}, {"1", "Selasa, 03 Maret 2026"},
        {"1.5", "Selasa, 03 Maret 2026"}, {"-2", "Sabtu, 28 Februari 2026"},
        {"2 hari", "Rabu, 04 Maret 2026"}, {"x", "Senin, 02 Maret 2026"}, {"", "Senin, 02 Maret 2026"},
        {"999999999999", "-"},
    };
    // The count is read from the start of the text: "2 hari" gives 2 days, "1.5" loses its
    // fraction, and "x" or an empty box gives 0, which leaves the start date. A negative count
    // goes back, so -2 gives 28 February. A count too large for a date shows "-".
    for (const auto& c : cases) {
        d->txt_hari->setText(QString::fromUtf8(c.typed));
        d->txt_hari_KeyUp();
        EXPECT_EQ(d->l_akir->text(), QString::fromUtf8(c.end)) << c.typed;
    }
}

// The cases build on each other in one dialog: 000102 is accepted first and refused when it comes
// again. 000101 is the traveller himself.
TEST_F(Travel, CompanionsOfTheCardOnlyEachOnce) {
    auto* d = openDialog();
    const struct { const char* induk; const char* refusal; } cases[] = {
        {"000102", nullptr},
        {"000201", "Maaf, data yang anda pilih tidak terdapat dalam KK 3202100001"},
        {"000101", "Maaf, ini orang yang minta akan pergi"},
        {"000102", "Maaf, data yang anda pilih sudah ada dalam daftar pengikut"},
        {"000202", "Maaf, data yang anda pilih belum mempunyai No KK"},
        {"999999", nullptr},   // deleted meanwhile: nothing added, nothing said
        {"000203", nullptr},
    };
    for (const auto& c : cases) {
        boxes->clear();
        if (c.refusal) boxes->push(ui::Answer::Ok);
        const auto before = d->companionCount();
        // handOver would fail for this number because it has no row. The tag is set and the
        // dialog's own step called instead, as if the row had gone after it was chosen.
        if (QString::fromUtf8(c.induk) == "999999") {
            d->dt_tempTag = QStringLiteral("999999");
            d->prosesIkut();
        } else {
            handOver(c.induk);
        }
        if (c.refusal) {
            ASSERT_EQ(boxes->boxes.size(), 1u) << c.induk;
            EXPECT_EQ(boxes->last().text, QString::fromUtf8(c.refusal));
            EXPECT_EQ(boxes->last().title, "KESALAHAN");
            EXPECT_EQ(boxes->last().icon, ui::Critical);
            // A refusal must leave the list as it was, as well as showing its message.
            EXPECT_EQ(d->companionCount(), before);
        } else {
            EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
        }
        EXPECT_EQ(d->Label4->text(), QString::number(d->companionCount()) + " Orang");
    }
    ASSERT_EQ(d->companionCount(), 2);
    const auto siti = d->companion(0);
    // The first column holds the resident's number with an "a" in front, not the bare number.
    EXPECT_EQ(db::asText(siti[0]), "a000102");
    EXPECT_EQ(db::asText(siti[Penduduk::KTP]), "3202100101900001");
    EXPECT_EQ(db::asText(siti[frm_datapergi::Usia]), "25 Th");   // 2026 - 2001, calendar years
    EXPECT_EQ(db::asText(siti[frm_datapergi::Hubungan]), "ISTRI");
    // The grid must show the worked-out age and relation too, not just the list behind it.
    EXPECT_EQ(d->DBGrid1->cellText(0, 8), "25 Th");
    EXPECT_EQ(d->DBGrid1->cellText(0, 10), "ISTRI");
    const auto bayi = d->companion(1);
    EXPECT_EQ(db::asText(bayi[frm_datapergi::Usia]), " Th") << "no birth date";
    EXPECT_EQ(db::asText(bayi[frm_datapergi::Hubungan]), "") << "a position the list does not hold";
}

TEST_F(Travel, LetterNamesUpToFiveCompanionsAndPrintsTheNumberItTook) {
    auto* d = openDialog();
    // One more than the five slots the letter has.
    for (const char* induk : {"000102", "000103", "000104", "000105", "000106", "000107"}) handOver(induk);
    EXPECT_EQ(d->Label4->text(), "6 Orang");
    d->txt_keperluan->setText("Menjenguk saudara");
    d->txt_catatan->setText("Bandung");
    d->txt_hari->setText("3");
    d->Combo2->setCurrentIndex(6);
    d->Combo2_Click();
    // A sixth companion: no letter, no number, the list kept.
    boxes->push(ui::Answer::Ok);
    d->Command1_Click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Maaf, data yang mampu kami kelola cuman 5. Selebihnya mohon diisikan manual");
    EXPECT_EQ(boxes->last().title, "INFORMASI");
    // The limit is checked before a number is taken, so the clerk can shorten the list and try
    // again without leaving a gap in the register.
    EXPECT_EQ(counter(counterOfType(7)), 11);
    EXPECT_TRUE(letterLog().empty());
    EXPECT_EQ(forms::find<frm_datapergi>(), d);
    // Three rows deleted in the grid, the letter is made with the three left.
    for (int i = 0; i < 3; ++i) {
        // The rows below move up after each deletion, so index 3 removes the fourth, fifth and
        // sixth companions in turn and leaves SITI AMINAH, ANDI and RINA.
        d->DBGrid1->setCurrentRowIndex(3);
        ASSERT_TRUE(d->DBGrid1->deleteCurrentRow());
    }
    d->Command1_Click();
    // The one box is still the refusal from the first attempt; the second attempt added none.
    EXPECT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(forms::find<frm_datapergi>(), nullptr);
    EXPECT_TRUE(resident->isEnabled());
    EXPECT_EQ(menu->formState(), ui::WindowState::Minimized);
    EXPECT_EQ(counter(counterOfType(7)), 12);
    const auto logRows = letterLog();
    ASSERT_EQ(logRows.size(), 1u);
    EXPECT_EQ(db::asText(logRows[0][LogSurat::Nomor]), "12");
    EXPECT_EQ(db::asText(logRows[0][LogSurat::Uraian]), "Surat Keterangan BepergianBudi Santoso NIK.3202100101850001");
    EXPECT_EQ(merge(6), "12") << "the number in the log row";
    EXPECT_EQ(merge(5), "UJANG");
    EXPECT_EQ(merge(16), "Menjenguk saudara");
    EXPECT_EQ(merge(17), "Bandung");
    EXPECT_EQ(merge(21), "Kamis, 05 Maret 2026");
    EXPECT_EQ(merge(28), "3");
    // A signer other than the village head is introduced by "an" in field 29, with the office held
    // in field 30. When the head signs, as in the second letter below, field 29 has the prefix
    // from the settings and field 30 is empty.
    EXPECT_EQ(merge(29), "an");
    EXPECT_EQ(merge(30), "Kaur Umum");
    EXPECT_EQ(merge(71), "19800404");
    EXPECT_EQ(templatefields::missing(templatefields::asked("2007022105.des"), templatefields::written(*ket)), "")
        << "every field the letter prints is written, the slots of companions not there too";
    EXPECT_EQ(merge(70), "474.1");
    const char* const names[] = {"SITI AMINAH", "ANDI", "RINA"};
    // Each companion has six fields, and slot k starts at 28 + 6k. The first slot runs from 34 to
    // 39 and the fifth from 58 to 63; within a slot the first field is the running number and the
    // third the name. Slots 4 and 5 must be written as empty.
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(merge(28 + 6 * k), k <= 3 ? QString::number(k) : QString()) << k;
        EXPECT_EQ(merge(30 + 6 * k), k <= 3 ? QString::fromUtf8(names[k - 1]) : QString()) << k;
    }
    EXPECT_EQ(merge(31 + 6), "P");
    EXPECT_EQ(merge(32 + 6), "25 Th");
    EXPECT_EQ(merge(33 + 6), "ISTRI");
    EXPECT_EQ(merge(65), "3");
    const QString letter = lastLetter();
    EXPECT_TRUE(letter.contains("SITI AMINAH")) << letter.toStdString();
    // The slots without a companion print nothing, not their colon and slashes.
    EXPECT_EQ(companionLines(letter),
              QStringList({"1", ": 3202100101900001 / SITI AMINAH / P / 25 Th / ISTRI", "2",
                           ": 3202100101900002 / ANDI / L / 24 Th / ANAK", "3",
                           ": 3202100101900003 / RINA / P / 23 Th / ANAK"}))
        << letter.toStdString();

    // The resident form is cleared after a letter. The next travel letter without companions
    // leaves the whole block empty; Enter in the day box makes it even with the box empty.
    EXPECT_EQ(resident->TXT_NAMA->text(), "");
    // The closed dialog is cleared away before the next one is opened, and d is then looked up
    // again, as the old pointer belongs to the form that closed.
    ui::flushDeletedForms();
    lookUp(resident, QStringLiteral("000101"));
    resident->skb_st->trigger();
    d = forms::find<frm_datapergi>();
    ASSERT_NE(d, nullptr) << boxes->describe().toStdString();
    EXPECT_EQ(d->companionCount(), 0);
    d->txt_hari->setText("");
    d->txt_hari->setFocus();
    emit d->txt_hari->returnPressed();
    EXPECT_EQ(counter(counterOfType(7)), 13);
    // These are all five slots. The letter before left three companions in the same record, so
    // they stay empty only if the producer overwrites each slot, used or not.
    for (int f = 34; f <= 63; ++f) EXPECT_EQ(merge(f), "") << f;
    EXPECT_EQ(merge(65), "0");   // "Jumlah pengikut : 0 orang", not a blank before "orang"
    EXPECT_TRUE(lastLetter().contains("Jumlah pengikut\n:\n0 orang")) << lastLetter().toStdString();
    EXPECT_EQ(companionLines(lastLetter()), QStringList()) << lastLetter().toStdString();
    EXPECT_FALSE(lastLetter().contains(QStringLiteral(": / / / /"))) << lastLetter().toStdString();
    EXPECT_EQ(merge(28), "");
    // An empty day box counts as 0 days, so the end date is the start date although field 28
    // itself stays empty.
    EXPECT_EQ(merge(21), "Senin, 02 Maret 2026");
    EXPECT_EQ(merge(29), "Pj");
    EXPECT_EQ(merge(30), "");
}

TEST_F(Travel, BerlanjutWantsADayCountAndKembaliWritesNothing) {
    auto* d = openDialog();
    handOver("000102");
    d->txt_hari->setText("");
    boxes->push(ui::Answer::Ok);
    // Unlike Enter in the day box, this button insists on a day count, and the dialog stays open
    // so that one can be typed.
    d->Command1_Click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Silahkan isi berapa hari lamanya berlakunya surat");
    EXPECT_EQ(boxes->last().title, "PEMBERITAHUAN");
    EXPECT_EQ(boxes->last().icon, ui::Exclamation);
    EXPECT_EQ(forms::find<frm_datapergi>(), d);
    // A companion is already in the dialog's list here. Comparing field 34 before and after shows
    // that closing with Command2 does not carry the list into the merge record.
    const QString before = merge(34);
    d->Command2->click();
    EXPECT_EQ(forms::find<frm_datapergi>(), nullptr);
    EXPECT_TRUE(resident->isEnabled());
    EXPECT_EQ(menu->formState(), ui::WindowState::Minimized);
    EXPECT_EQ(merge(34), before);
    EXPECT_EQ(counter(counterOfType(7)), 11);
    // The next opening starts with no companions.
    resident->skb_st->trigger();
    EXPECT_EQ(forms::find<frm_datapergi>()->companionCount(), 0);
}

TEST_F(Travel, MissingTemplateTakesNoNumber) {
    auto* d = openDialog();
    // The dialog is already open when the template goes, so the check has to happen when the
    // letter is made.
    removeTemplate("2007022105.des");
    boxes->push(ui::Answer::Ok);
    d->Command1_Click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Pendukung Surat Keterangan belum ketemu");
    EXPECT_EQ(boxes->last().title, "ERROR SYSTEM");
    EXPECT_EQ(counter(counterOfType(7)), 11);
    EXPECT_TRUE(letterLog().empty());
    // The dialog closes although no letter was made, whereas too many companions or a missing day
    // count leave it open.
    EXPECT_EQ(forms::find<frm_datapergi>(), nullptr);
    EXPECT_EQ(resident->TXT_NAMA->text(), "Budi Santoso") << "the resident stays shown";
}

TEST_F(Travel, AHandOverToAClosedDialogIsTold) {
    ASSERT_EQ(forms::find<frm_datapergi>(), nullptr);
    boxes->push(ui::Answer::Ok);
    // With no dialog to receive the companion, the hand-over must answer with a message and must
    // not open a new dialog in passing.
    handOver("000102");
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_TRUE(boxes->last().text.contains("Surat Keterangan Bepergian sudah ditutup"));
    EXPECT_EQ(forms::find<frm_datapergi>(), nullptr);
}

}  // namespace
}  // namespace letters_test
