// The picker's hand-over into the letter dialog and the divorce form, the divorce item's sides,
// and the direct letter items.

#include "letters_fixture.h"

#include <QAction>

#include "letters/Frm_data.h"
#include "letters/LetterMenu.h"
#include "letters/frm_datacerai.h"
#include "register/Agi.h"

namespace letters_test {
namespace {

class HandOverTest : public LetterTest {
protected:
    // Builds the resident a user would choose in the picker. The default card 3202100009 differs
    // from Budi Santoso's 3202100001, which is what sets off the family card warning; pass his
    // number to avoid it.
    agi::Resident picked(const QString& kk = QStringLiteral("3202100009")) {
        // Sized to the whole table because the Penduduk constants are used as indexes; fields not
        // set below stay null.
        std::vector<QVariant> row(pdd->fieldCount(QString::fromUtf8(Penduduk::Table)));
        row[Penduduk::KTP] = "3202105505900003";
        row[Penduduk::NoKK] = kk;
        row[Penduduk::Nama] = "SITI";
        row[Penduduk::GelarDepan] = "Hj.";
        row[Penduduk::GelarBelakang] = "S.Pd";
        row[Penduduk::TempatLahir] = "CIANJUR";
        row[Penduduk::TanggalLahir] = QDate(1990, 5, 15);
        row[Penduduk::Agama] = "ISLAM";
        row[Penduduk::Pekerjaan] = "GURU";
        row[Penduduk::Dukuh] = "CIBODAS";
        row[Penduduk::RT] = "003";
        row[Penduduk::RW] = "001";
        return agi::residentOf(row, {});
    }
    // Runs the branch of a picker mode directly, without opening the picker. A failed ASSERT
    // leaves only this helper, so the calling test goes on to its own checks.
    void handOver(const char* mode, const agi::Resident& r) {
        const agi::Mode* m = agi::find(QString::fromLatin1(mode));
        ASSERT_NE(m, nullptr);
        // A mode can be listed without a branch; the check stops an empty one from being called.
        ASSERT_TRUE(m->branch) << mode << " is wired";
        m->branch(r);
    }
};

TEST_F(HandOverTest, LetterDialogModesFillTheirRows) {
    const agi::Resident r = picked();
    // rows holds the expected texts of tpas1 to tpas6 in order, so it needs six entries, with an
    // empty string for a row that must stay blank.
    struct Case { const char* item; const char* mode; std::vector<QString> rows; };
    const QString name = QStringLiteral("Hj. SITI, S.Pd");
    const QString born = QStringLiteral("CIANJUR, 15 Mei 1990");
    const Case cases[] = {
        {"sur1036", "Ketsekolah", {name, born, "ISLAM", r.addressLine(), "SD 1", "4"}},
        {"si_st", "imuniSasi", {name, "3202105505900003", born, "ISLAM", "GURU", r.addressLine()}},
        {"sur1035b", "WaliN", {name, born, "ISLAM", "GURU", r.addressLine(), "3202105505900003"}},
        {"sur4", "Surketlaira", {born, "GURU", "", "", "", ""}},
        {"sur4", "Surketlairi", {"", "", born, "GURU", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Frm_IsiPenduduk* f = shown();
        Frm_data* d = lettermenu::open(*f, QString::fromLatin1(c.item));
        ASSERT_NE(d, nullptr);
        d->tpas5->setText(QStringLiteral("SD 1"));
        d->tpas6->setText(QStringLiteral("4"));
        // The prefix matches both birth letter modes. Their expected rows 5 and 6 are blank, so
        // the preset texts are taken out again.
        if (QString::fromLatin1(c.mode).startsWith("Surketlair")) {
            d->tpas5->clear();
            d->tpas6->clear();
        }
        handOver(c.mode, r);
        // Collected anew for each case, since the dialog they belong to is unloaded at the end of
        // the turn.
        QLineEdit* rows[] = {d->tpas1, d->tpas2, d->tpas3, d->tpas4, d->tpas5, d->tpas6};
        for (int i = 0; i < 6; ++i) EXPECT_EQ(rows[i]->text(), c.rows[i]) << "row " << i + 1;
        // The birth letter dialog has no row for the parent's number, so it goes to boxes of the
        // resident form: the bpk boxes for Surketlaira, the ibu box for Surketlairi.
        if (QString::fromLatin1(c.mode) == "Surketlaira") {
            EXPECT_EQ(f->txt_ktpbpk->text(), "3202105505900003");
            EXPECT_EQ(f->txt_alamatbpk->text(), r.addressLine());
        } else if (QString::fromLatin1(c.mode) == "Surketlairi") {
            EXPECT_EQ(f->txt_ktpibu->text(), "3202105505900003");
        }
        EXPECT_TRUE(boxes->boxes.empty());
        // Closes the dialog so that the next case starts from a newly opened one, without rows
        // filled by this mode.
        d->unload();
    }
}

TEST_F(HandOverTest, AClosedLetterFormTakesNothingAndSaysSo) {
    // WaliN and Surketlaira hand over to the letter dialog, CERAI1 to the divorce form. None of
    // them is open here, and the hand-over must not create one just to have a target.
    for (const char* mode : {"WaliN", "Surketlaira", "CERAI1"}) {
        boxes->clear();
        handOver(mode, picked());
        ASSERT_EQ(boxes->boxes.size(), 1u) << mode;
        EXPECT_TRUE(boxes->last().text.contains("sudah ditutup")) << mode;
        EXPECT_EQ(forms::find<Frm_data>(), nullptr);
        EXPECT_EQ(forms::find<frm_datacerai>(), nullptr);
    }
}

TEST_F(HandOverTest, DivorceSidesAndTheFamilyCardWarning) {
    Frm_IsiPenduduk* f = shown();
    frm_datacerai::sur5001_Click(*f);
    frm_datacerai* c = forms::find<frm_datacerai>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->txt_nama1->text(), "Budi Santoso") << "a man goes to the husband's side";
    EXPECT_EQ(c->txt_nokk1->text(), "3202100001");
    // A side filled from the resident form shows the birth date in digits; the side filled from
    // the picker below shows the month name and a number after a slash.
    EXPECT_EQ(c->txt_ttl1->text(), "SUKABUMI, 15-08-1985");
    EXPECT_TRUE(c->txt_nama2->text().isEmpty());
    // The wife from the picker, on another family card: warned once, filled all the same.
    handOver("CERAI2", picked());
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Wah wah apa gak tinggal satu kluarga looooo");
    EXPECT_EQ(c->txt_nama2->text(), "Hj. SITI, S.Pd");
    EXPECT_EQ(c->TXT_NIK2->text(), "3202105505900003");
    EXPECT_EQ(c->txt_agama2->currentText(), "ISLAM");
    EXPECT_EQ(c->txt_kerja2->currentText(), "GURU");
    EXPECT_EQ(c->txt_ttl2->text(), "CIANJUR, 15 Mei 1990 / 36");
    EXPECT_EQ(c->txt_nama1->text(), "Budi Santoso") << "the other side stays";
    // Back from the picker: the lists keep one copy of each item, the typed texts stay.
    ui::ActiveForm::activate(nullptr);
    c->activate();
    EXPECT_EQ(c->txt_agama2->count(), 2);
    EXPECT_EQ(c->txt_kerja2->currentText(), "GURU");
    // The same family card: no warning.
    boxes->clear();
    handOver("CERAI2", picked(QStringLiteral("3202100001")));
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_F(HandOverTest, DivorceItemRefusesAnEmptyFormAndPutsAWomanOnTheWifesSide) {
    // form() gives a resident form with nobody looked up, unlike shown(), so the item has no one
    // to put on either side.
    Frm_IsiPenduduk* f = form();
    frm_datacerai::sur5001_Click(*f);
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Siapa lo yang mau cerai?");
    EXPECT_EQ(forms::find<frm_datacerai>(), nullptr);
    // "P" in JenisKelamin is what sends her to txt_nama2; Budi Santoso went to txt_nama1 through
    // the same item.
    addResident("000102", "3202104101870002", "SITI AMINAH", {{Penduduk::JenisKelamin, "P"}});
    lookUp(f, QStringLiteral("000102"));
    frm_datacerai::sur5001_Click(*f);
    frm_datacerai* c = forms::find<frm_datacerai>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->txt_nama2->text(), "SITI AMINAH");
    EXPECT_TRUE(c->txt_nama1->text().isEmpty());
}

TEST_F(HandOverTest, GuardianJudgeIsMadeAtOnceAndRefusedWithoutAResident) {
    // The counter starts at a known 2: the refused click must leave it there, and the successful
    // one must raise it to 3 and write that 3 into field 6 of the record.
    setCounter(counterOfType(16), 2);
    Frm_IsiPenduduk* f = form();
    f->sur1035a_Click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Data belum diisikan");
    EXPECT_EQ(counter(counterOfType(16)), 2) << "no number is taken";
    boxes->clear();
    lookUp(f, QStringLiteral("000101"));
    // Planted after the lookup and just before the click. This tag feeds field 16 when a dialog
    // has set it, so an empty field 16 shows that the item cleared it.
    f->dt_darahTag = QStringLiteral("dari dialog sebelumnya");
    f->sur1035a_Click();
    // The text after << is evaluated only when the check fails, that is when a box exists, so
    // last() is not called on an empty list.
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->last().text.toStdString();
    EXPECT_EQ(counter(counterOfType(16)), 3);
    EXPECT_EQ(merge(6), "3");
    EXPECT_EQ(merge(16), "") << "no purpose of an earlier dialog";
    const QString text = lastLetter();
    EXPECT_TRUE(text.contains("WALI HAKIM"));
}

TEST_F(HandOverTest, LetterItemsAreOfferedOnceWired) {
    Frm_IsiPenduduk* f = shown();
    // EXPECT and not ASSERT, so a single run names every action that is still disabled. A newly
    // wired letter item belongs in this list.
    for (QAction* a : {f->sur2, f->sur4, f->skp_st, f->sur1013, f->sur1036, f->sktm_st, f->skj_st,
                       f->sur1014, f->SKPK_st, f->sur1035b, f->sur1035a, f->si_st, f->sur5001,
                       f->sur3, f->sur1011, f->sur1012, f->sur1039, f->surkp1, f->sur1020, f->snmn_st,
                       f->skb_st})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    f->skp_st->trigger();
    ASSERT_NE(forms::find<Frm_data>(), nullptr);
    EXPECT_EQ(forms::find<Frm_data>()->caption(), "Surat Keterangan Penduduk");
}

}  // namespace
}  // namespace letters_test
