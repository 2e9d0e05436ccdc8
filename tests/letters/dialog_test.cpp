// The letter menu entries and the letter-data dialog: refusal, caption, prompts, rows,
// proposal, signer, validity, Enter routing, the reminder, the event date and "Berlanjut".

#include "letters_fixture.h"

#include <QApplication>
#include <QPlainTextEdit>

#include "letters/Frm_data.h"
#include "letters/LetterMenu.h"
#include "platform/text/Dates.h"
#include "platform/ui/Keys.h"

namespace letters_test {
namespace {

class DialogTest : public LetterTest {
protected:
    // Opens the dialog by its menu entry from a resident form that is already filled. It returns
    // null when the entry is refused. activate() is called by hand, as coming back to the window
    // is part of what the tests examine.
    Frm_data* openLetter(const char* item) {
        Frm_IsiPenduduk* f = shown();
        Frm_data* d = lettermenu::open(*f, QString::fromLatin1(item));
        if (d) d->activate();
        return d;
    }
};

TEST_F(DialogTest, AnEntryWithoutAResidentIsRefusedAndOpensNothing) {
    Frm_IsiPenduduk* f = form();
    // A register number alone is not enough. The entry looks at the name, which is still empty.
    f->txt_Induk->setText(QStringLiteral("000101"));
    f->l_surset->setText(QStringLiteral("lama"));
    EXPECT_EQ(lettermenu::open(*f, QStringLiteral("skp_st")), nullptr);
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Data belum diisikan");
    EXPECT_EQ(boxes->last().title, "Kesalahan");
    EXPECT_EQ(boxes->last().icon, ui::Critical);
    EXPECT_EQ(forms::find<Frm_data>(), nullptr);
    // The old index code is still there, so the refusal comes before the entry changes anything on
    // the resident form.
    EXPECT_EQ(f->l_surset->text(), "lama");
    // A name of one blank counts as filled.
    f->TXT_NAMA->setText(QStringLiteral(" "));
    EXPECT_NE(lettermenu::open(*f, QStringLiteral("skp_st")), nullptr);
}

TEST_F(DialogTest, EntriesSetCaptionKeyProposalIndexCodeAndRows) {
    log->update(QString::fromUtf8(SetingSurat::Table), {}, {{SetingSurat::indexCode(11), "470/TM"}});
    // The counter is found through the letter type, since a type need not use the counter of its
    // own number. From 41 the dialog proposes 42.
    setCounter(counterOfType(11), 41);
    Frm_data* d = openLetter("sktm_st");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->caption(), "Keterangan Tidak Mampu");
    EXPECT_EQ(d->l_index->text(), "Tidak Mampu");
    EXPECT_EQ(d->txt_nosurat->text(), "42");
    // The index code goes to the resident form and not to the dialog, so it is read from there.
    EXPECT_EQ(forms::find<Frm_IsiPenduduk>()->l_surset->text(), "470/TM");
    EXPECT_FALSE(forms::find<Frm_IsiPenduduk>()->isEnabled()) << "the resident form waits";
    EXPECT_EQ(d->personRows(), 0);
    d->unload();
    EXPECT_TRUE(forms::find<Frm_IsiPenduduk>()->isEnabled());

    d = openLetter("sur4");
    EXPECT_EQ(d->caption(), "Surat Keterangan Kelahiran");
    EXPECT_EQ(d->Label2->text(), "Anak Nomor");
    // Four rows are in use, so the fourth box is enabled and the fifth is not. Enter later follows
    // the same limit.
    EXPECT_EQ(d->personRows(), 4);
    EXPECT_EQ(d->Label5->text(), "TTL Ayah");
    EXPECT_EQ(d->Label8->text(), "Kerjaan Ibu");
    EXPECT_EQ(d->Label10->text(), "Data Ortu");
    EXPECT_TRUE(d->tpas4->isEnabled());
    EXPECT_FALSE(d->tpas5->isEnabled());
    EXPECT_TRUE(d->CAri->isEnabled());
    EXPECT_TRUE(d->Command3->isEnabled());
    d->unload();

    d = openLetter("sur1035b");
    // With five rows the sixth box is disabled, its label is empty, and the button that the birth
    // letter offers is disabled too.
    EXPECT_EQ(d->personRows(), 5);
    EXPECT_FALSE(d->tpas6->isEnabled());
    EXPECT_EQ(d->Label9->text(), "");
    EXPECT_FALSE(d->Command3->isEnabled());
    d->unload();

    // Immunisation heading by the resident's sex: "L" exactly.
    d = openLetter("si_st");
    EXPECT_EQ(d->Label10->text(), "Data Calon Istri");
    EXPECT_EQ(d->txt_keperluan->toPlainText(), "Persyaratan melaksanakan nikah");
    d->unload();

    // The general certificate's residence statement.
    d = openLetter("sur2");
    EXPECT_TRUE(d->txt_keperluan->toPlainText().startsWith("Orang tersebut benar-benar penduduk "));
    EXPECT_TRUE(d->txt_keperluan->toPlainText().endsWith(" CISAAT Kabupaten SUKABUMI"))
        << d->txt_keperluan->toPlainText().toStdString();
    d->unload();
}

TEST_F(DialogTest, CrowdEventLettersShareOneCounterAndProposeTheSameNumber) {
    setCounter(20, 9);
    Frm_data* d = openLetter("sur1011");
    EXPECT_EQ(d->txt_nosurat->text(), "10");
    d->unload();
    d = openLetter("sur1039");
    // The second type proposes 10 as well, because both work from counter 20 and closing the first
    // dialog without a letter left it at 9.
    EXPECT_EQ(d->txt_nosurat->text(), "10");
    EXPECT_EQ(counter(20), 9) << "a proposal takes nothing";
}

TEST_F(DialogTest, ATypeWithoutACounterOpensWithAnEmptyNumberBox) {
    // 30 is no existing counter. The dialog opens nevertheless and leaves the number box empty.
    setChoice(9, 30);
    Frm_data* d = openLetter("skp_st");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->txt_nosurat->text(), "");
}

TEST_F(DialogTest, SignerFollowsThePositionAndComingBackKeepsItAndTheValidity) {
    Frm_data* d = openLetter("skp_st");
    EXPECT_EQ(d->Combo1->currentText(), "H. ENDANG");
    EXPECT_EQ(d->Combo3->currentText(), "19650101");
    EXPECT_EQ(d->txt_hari->text(), "30");
    // Choosing another position replaces the signer's name and number together, so the two boxes
    // always belong to the same person in the steps tested here.
    d->Combo2->setCurrentIndex(3);
    EXPECT_EQ(d->Combo1->currentText(), "DEDI") << "Kaur Keuangan signs with field 7";
    EXPECT_EQ(d->Combo3->currentText(), "19750303");
    d->txt_hari->setText(QStringLiteral("5"));
    d->updateEnd();
    // With no form active, the next activation is a real change of window. If it repeated the
    // filling done on opening, the position would fall back to the first entry and the days to 30.
    ui::ActiveForm::activate(nullptr);   // away (the picker, say) and back
    d->activate();
    EXPECT_EQ(d->Combo2->currentIndex(), 3);
    EXPECT_EQ(d->Combo1->currentText(), "DEDI");
    EXPECT_EQ(d->Combo3->currentText(), "19750303");
    EXPECT_EQ(d->txt_hari->text(), "5");
    // 2 March plus 5 days is 7 March, a Saturday, so the end date is not reset to the one for 30
    // days.
    EXPECT_EQ(d->l_akir->text(), "Sabtu, 07 Maret 2026") << "the end of the days typed";
}

// The stored prompts, and the purpose and notes boxes that grow over the rows below them while
// the user works in them and shrink again when they lose the focus.
TEST_F(DialogTest, PromptsAndTheGrowingPurposeAndNotesBoxes) {
    Frm_data* d = openLetter("skp_st");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Command1->toolTip(), "Melanjutkan ke perintah berikutnya [ke MS Word]");
    // The runs of 32, 2 and 12 blanks belong to the stored text. They are built by count because
    // they could not be checked by eye in one literal.
    EXPECT_EQ(d->Label3->text(), QStringLiteral("Masa berlaku") + QString(32, u' ') + QStringLiteral("hari") +
                                     QString(2, u' ') + QStringLiteral("mulai") + QString(12, u' '));
    // Turns twips, 1440 to the inch, into pixels; adding 720, half the divisor, rounds to the
    // nearest. At 96 dots per inch 1500 becomes 144720 / 1440 = 100.
    const auto twips = [d](int t) { return (t * d->logicalDpiY() + 720) / 1440; };
    // Lets waiting layout events run first, so the heights and positions measured below are final.
    QApplication::processEvents();
    for (QPlainTextEdit* box : {d->txt_keperluan, d->txt_catatan}) {
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_EQ(box->height(), twips(495));
        // Positions are taken relative to the dialog, so a shift of a container in between would
        // be noticed as well.
        const QPoint below = d->Label3->mapTo(d, QPoint());
        const QPoint hariAt = d->txt_hari->mapTo(d, QPoint());
        box->setFocus();
        box->insertPlainText(QStringLiteral("x"));
        EXPECT_EQ(box->height(), twips(1500));
        EXPECT_EQ(d->Label3->mapTo(d, QPoint()), below) << "the rows below stay where they are";
        EXPECT_EQ(d->txt_hari->mapTo(d, QPoint()), hariAt);
        // Moving the focus to another box is what makes this one shrink again.
        d->txt_nosurat->setFocus();
        EXPECT_EQ(box->height(), twips(495));
    }
}

TEST_F(DialogTest, ValidityEndFollowsTheDayCount) {
    Frm_data* d = openLetter("skp_st");
    const QDate today(2026, 3, 2);
    const QString pattern = QStringLiteral("dddd, dd mmmm yyyy");
    EXPECT_EQ(d->l_awal->text(), text::format(today, pattern));
    struct Case { const char* days; QString end; };
    // The number at the start counts, so "7 hari" is 7 and "abc" is 0. A negative count goes back,
    // here to 28 February, and one too large for a date gives a dash.
    const Case cases[] = {{"30", text::format(today.addDays(30), pattern)},
                          {"7 hari", text::format(today.addDays(7), pattern)},
                          {"abc", text::format(today, pattern)},
                          {"-2", text::format(today.addDays(-2), pattern)},
                          {"99999999999", QStringLiteral("-")}};
    for (const Case& c : cases) {
        d->txt_hari->setText(QString::fromUtf8(c.days));
        d->updateEnd();
        EXPECT_EQ(d->l_akir->text(), c.end) << c.days;
    }
}

TEST_F(DialogTest, BerlanjutMakesTheLetterWithTheDialogsFields) {
    setCounter(counterOfType(9), 41);
    Frm_data* d = openLetter("skp_st");
    d->txt_keperluan->setPlainText(QStringLiteral("Melamar kerja"));
    d->txt_catatan->setPlainText(QStringLiteral("Catatan A"));
    // This one choice reaches four fields: signer 5, number 71, the prefix "an" in 29 and the name
    // of the position in 30.
    d->Combo2->setCurrentIndex(3);
    d->Command1_Click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->last().text.toStdString();
    EXPECT_EQ(counter(counterOfType(9)), 42);
    EXPECT_EQ(merge(6), "42");
    EXPECT_EQ(merge(5), "DEDI");
    EXPECT_EQ(merge(71), "19750303");
    EXPECT_EQ(merge(29), "an");
    EXPECT_EQ(merge(30), "Kaur Keuangan");
    EXPECT_EQ(merge(16), "Melamar kerja");
    EXPECT_EQ(merge(17), "Catatan A");
    EXPECT_EQ(merge(28), "30");
    EXPECT_EQ(merge(8), "Budi Santoso");
    const QString text = lastLetter();
    EXPECT_TRUE(text.contains("Melamar kerja"));
    EXPECT_EQ(forms::find<Frm_data>(), nullptr) << "the dialog closes";
    // The resident form is usable again and emptied for the next person, but its tags still hold
    // the purpose and the day count of this letter.
    Frm_IsiPenduduk* f = forms::find<Frm_IsiPenduduk>();
    EXPECT_TRUE(f->isEnabled());
    EXPECT_TRUE(f->TXT_NAMA->text().isEmpty());
    EXPECT_EQ(f->dt_darahTag, "Melamar kerja");
    EXPECT_EQ(f->dt_fileTag, "30");
}

// What the clerk typed is printed as typed, even where it reads like a field of the template:
// the name with «F5» in it (F5 is the signer) and a purpose with «Nama» in it.
TEST_F(DialogTest, ANameAndAPurposeThatReadLikeFieldsArePrintedAsTyped) {
    // The literal is split before F5 because a hexadecimal escape takes in all hex digits that
    // follow it, and F and 5 are both such digits.
    const QString name = QString::fromUtf8("BUDI \xC2\xAB" "F5\xC2\xBB SANTOSO");
    const QString purpose = QString::fromUtf8("Melamar \xC2\xABNama\xC2\xBB di pabrik");
    // The name is changed in the register before the dialog opens, because the letter takes it
    // from the resident who is looked up then.
    pdd->update(QString::fromUtf8(Penduduk::Table), {}, {{Penduduk::Nama, name}});
    Frm_data* d = openLetter("skp_st");
    d->txt_keperluan->setPlainText(purpose);
    d->Command1_Click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    ASSERT_FALSE(opened().empty()) << "no letter was shown";
    office::detail::Package p;
    ASSERT_TRUE(p.read(opened().back()));
    // Each XML part of the letter is read to its end, so marks in the typed text that broke the
    // markup would show as an error with the name of the part.
    for (const QString& n : p.names()) {
        if (!n.endsWith(QStringLiteral(".xml")) && !n.endsWith(QStringLiteral(".rels"))) continue;
        QXmlStreamReader x(p.get(n));
        while (!x.atEnd()) x.readNext();
        EXPECT_FALSE(x.hasError()) << n.toStdString() << ": " << x.errorString().toStdString();
    }
    office::Letter letter;
    ASSERT_TRUE(letter.open(opened().back()));
    // No real merge field may be left over. The typed marks do not count as one, since they are
    // ordinary text.
    EXPECT_EQ(letter.mergeFieldCount(), 0);
    const QString text = letter.text();
    EXPECT_TRUE(text.contains(name)) << text.toStdString();
    EXPECT_TRUE(text.contains(purpose)) << text.toStdString();
    EXPECT_FALSE(text.contains("BUDI DEDI")) << "the signer's name went into the resident's";
}

TEST_F(DialogTest, TheVillageHeadSignsWithTheSettingsPrefixAndNoPosition) {
    Frm_data* d = openLetter("skp_st");
    d->Command1_Click();
    // The first position is the default. It prints the prefix from the settings in field 29 and
    // leaves field 30 empty, where other positions print "an" and their name.
    EXPECT_EQ(merge(5), "H. ENDANG");
    EXPECT_EQ(merge(29), "Pj");
    EXPECT_EQ(merge(30), "");
}

TEST_F(DialogTest, AnEmptyDayCountIsRemindedOnBerlanjutButNotOnEnter) {
    setCounter(counterOfType(9), 41);
    Frm_data* d = openLetter("skp_st");
    d->txt_hari->clear();
    // The button stops at the empty day count, before a number is taken, and keeps the dialog
    // open.
    d->Command1_Click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Silahkan isi berapa hari lamanya berlakunya surat");
    EXPECT_EQ(boxes->last().title, "PEMBERITAHUAN");
    EXPECT_EQ(boxes->last().icon, ui::Exclamation);
    EXPECT_EQ(counter(counterOfType(9)), 41);
    ASSERT_NE(forms::find<Frm_data>(), nullptr);
    // Enter in the day box makes the letter at once.
    d->txt_hari->setFocus();
    // Enter in the day box skips that reminder, so the letter is made with field 28 empty and the
    // counter goes to 42.
    ui::sendKey(Qt::Key_Return);
    EXPECT_EQ(counter(counterOfType(9)), 42);
    EXPECT_EQ(merge(28), "");
}

TEST_F(DialogTest, EnterRoutingFollowsTheLetter) {
    // Birth letter: Enter in the day box goes to row 1, then down the rows.
    Frm_data* d = openLetter("sur4");
    d->txt_hari->setFocus();
    ui::sendKey(Qt::Key_Return);
    EXPECT_EQ(ui::keyTarget(), d->tpas1);
    ui::sendKey(Qt::Key_Return);
    EXPECT_EQ(ui::keyTarget(), d->tpas2);
    // Row 4 is the last one in use for this letter, so Enter leads on to the button instead of a
    // disabled box.
    d->tpas4->setFocus();
    ui::sendKey(Qt::Key_Return);
    EXPECT_EQ(ui::keyTarget(), d->Command1) << "rows 5 and 6 are not in use";
    d->unload();
    // Crowd-event permit: Enter in row 1 checks the day count, then makes the letter.
    setCounter(20, 0);
    d = openLetter("sur1011");
    // In this letter Enter in row 1 does check the day count, unlike Enter in the day box of the
    // ordinary letter. The counter stays at 0 until the count is filled in.
    d->txt_hari->clear();
    d->tpas1->setFocus();
    ui::sendKey(Qt::Key_Return);
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(counter(20), 0);
    d->txt_hari->setText(QStringLiteral("1"));
    d->tpas1->setFocus();
    ui::sendKey(Qt::Key_Return);
    EXPECT_EQ(counter(20), 1);
}

TEST_F(DialogTest, NotificationAsksTheEventDateAndStaysOpenOnABadOne) {
    setCounter(20, 4);
    Frm_data* d = openLetter("sur1039");
    // A cancelled question counts as a bad date: the question is the first box recorded and the
    // error the second, and no number is taken.
    boxes->pushCancel();
    d->Command1_Click();
    ASSERT_EQ(boxes->boxes.size(), 2u);
    EXPECT_EQ(boxes->boxes[0].text, "Isikan Tanggal pelaksanaan keramaian");
    EXPECT_EQ(boxes->boxes[0].title, "TANGGAL");
    EXPECT_EQ(boxes->boxes[1].text, "Pengisian tanggal salah");
    EXPECT_EQ(boxes->boxes[1].icon, ui::Critical);
    EXPECT_EQ(counter(20), 4);
    EXPECT_EQ(forms::find<Frm_data>(), d) << "the dialog stays with what was typed";
    boxes->clear();
    // The date may be typed with its weekday. The letter splits it, with the day name in field 34
    // and the date in field 35.
    boxes->pushText(QStringLiteral("Sabtu, 14 Maret 2026"));
    d->Command1_Click();
    EXPECT_EQ(counter(20), 5);
    EXPECT_EQ(merge(34), "Sabtu");
    EXPECT_EQ(merge(35), "14 Maret 2026");
}

TEST_F(DialogTest, AnUnknownKeyStoresTheRecordAndMakesNoLetter) {
    setCounter(counterOfType(9), 41);
    Frm_data* d = openLetter("skp_st");
    // The key was set by the menu entry and is replaced here by one in small letters, which
    // matches no letter.
    d->l_index->setText(QStringLiteral("penduduk"));   // keys are compared exactly
    d->Command1_Click();
    EXPECT_TRUE(boxes->boxes.empty());
    EXPECT_EQ(counter(counterOfType(9)), 41);
    EXPECT_TRUE(opened().empty());
    // The record is filled before the kind of letter is decided, so the name is there although no
    // number was taken and nothing was opened. The dialog closes without a message.
    EXPECT_EQ(merge(8), "Budi Santoso");
    EXPECT_EQ(forms::find<Frm_data>(), nullptr);
}

TEST_F(DialogTest, AMissingTemplateStopsBerlanjutBeforeAnythingIsWritten) {
    removeTemplate("2007022109.des");
    setCounter(counterOfType(11), 41);
    Frm_data* d = openLetter("sktm_st");
    d->txt_keperluan->setPlainText(QStringLiteral("tidak boleh tertulis"));
    d->Command1_Click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Pendukung Surat Keterangan Tidak Mampu belum ketemu");
    EXPECT_EQ(counter(counterOfType(11)), 41);
    EXPECT_TRUE(letterLog().empty());
    // The purpose did not reach the merge record, so the template is looked for before the record
    // is written, and the resident form keeps its data.
    EXPECT_NE(merge(16), "tidak boleh tertulis");
    EXPECT_EQ(forms::find<Frm_IsiPenduduk>()->TXT_NAMA->text(), "Budi Santoso");
}

}  // namespace
}  // namespace letters_test
