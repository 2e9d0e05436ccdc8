// The period report forms of the five event registers: opening, the date and age inputs, the
// address choosers, the criteria line, the runs with their counters and detail rows, the
// hand-over to the result grid, and the refusals that change nothing.
#include "period_fixture.h"
#include "common/ResultGrid.h"
#include "common/WorkRows.h"
#include "support/SharedRows.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>

#include <iterator>

#include "reports/PeriodReportForms.h"
#include "reports/frm_laporan.h"

using namespace rpt;
using reports::PeriodReportForm;

namespace {

// Drives the real forms against the test office folder: a test fills registers with event(), opens
// a form, queues answers in boxes, clicks, then reads labels, list counters and detail rows.
// Message and input boxes take their answers from that queue in order, so an answer has to be
// pushed before the click that raises its box. The counters live in set and the detail rows in the
// scratch database behind prn, so a run is judged by both. A register needs at least one row
// before its form is opened, or the form closes itself.
class PeriodForm : public PeriodTest {
protected:
    // The base comes first because it empties the five registers. Clearing the detail table as
    // well lets a later detailCount() of 0 mean that the run under test wrote none.
    void SetUp() override {
        PeriodTest::SetUp();
        prn = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::PendudukPrn)));
        prn->remove(QString::fromUtf8(TemplatePenduduk::Table), {});
    }
    // The scratch connection is let go before the base takes its own things down, the reverse of
    // the order in SetUp.
    void TearDown() override {
        prn.reset();
        PeriodTest::TearDown();
    }
    // show() also runs the form's activation, which fills the lists and may already close the form
    // when its register is empty. The returned pointer is therefore used only by tests that put a
    // row in first.
    template <class F>
    F* open() {
        auto* f = forms::get<F>();
        f->show();
        return f;
    }
    // A name that matches none of the first four falls through to the stillbirth form, so a
    // misspelt name opens that one instead of failing.
    PeriodReportForm* openMember(const QString& name) {
        if (name == QLatin1String("frm_lappindah")) return open<frm_lappindah>();
        if (name == QLatin1String("frm_lapmati")) return open<frm_lapmati>();
        if (name == QLatin1String("frm_lapdatang")) return open<frm_lapdatang>();
        if (name == QLatin1String("frm_LapLair")) return open<frm_LapLair>();
        return open<frm_laplairmati>();
    }
    // Uses find, which answers null for a form that is not loaded, whereas open() goes through get
    // to obtain one; asking with get would defeat the check.
    static bool loadedAny() {
        return forms::find<frm_lappindah>() || forms::find<frm_lapmati>() ||
               forms::find<frm_lapdatang>() || forms::find<frm_LapLair>() ||
               forms::find<frm_laplairmati>();
    }
    // Keeps the list's own order, so comparing the result checks the order and the absence of
    // duplicates too.
    static QStringList items(const QComboBox* c) {
        QStringList out;
        for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
        return out;
    }
    // The period of the whole year 2010.
    static void year2010(PeriodReportForm* f) {
        // The texts go straight into the fields, bypassing txt_tgllap_Click and tglakir_Click: no
        // input box comes up, and the end is not corrected against the start.
        f->txt_tgllap->setText(QStringLiteral("01 Januari 2010"));
        f->tglakir->setText(QStringLiteral("31 Desember 2010"));
    }
    // Runs "Global" and answers the count message; returns its text.
    QString global(PeriodReportForm* f, ui::Answer a = ui::Answer::No) {
        f->txt_laporan->setEditText(QStringLiteral("Global"));
        // Queued ahead of the click, since the count message is answered while click() is still
        // running.
        boxes->push(a);
        const size_t before = boxes->boxes.size();
        f->Command1->click();
        // Exactly one box per run. This also catches a run that says nothing, where the text
        // returned below would be that of an earlier box.
        EXPECT_EQ(boxes->boxes.size(), before + 1);
        // EXPECT does not stop the function, so an empty list has to be handled before back() is
        // called on it.
        return boxes->boxes.empty() ? QString() : boxes->boxes.back().text;
    }
    db::DatabasePtr prn;
};

// The order matters: RinciLeavesTheDetailRowsOfAnotherProgramsReport pairs these names by index
// with its own array of tables.
const char* const kMembers[] = {"frm_lappindah", "frm_lapmati", "frm_lapdatang", "frm_LapLair",
                                "frm_laplairmati"};

}  // namespace

TEST_F(PeriodForm, AnEmptyRegisterIsSaidAndTheFormCloses) {
    for (const char* name : kMembers) {
        boxes->push(ui::Answer::Ok);
        openMember(QString::fromUtf8(name));
        ASSERT_FALSE(boxes->boxes.empty()) << name;
        EXPECT_EQ(boxes->boxes.back().text, "Maaf, data belum ada") << name;
        EXPECT_EQ(boxes->boxes.back().title, "PERINGATAN !");
        // The form has unloaded itself by the time openMember returns, which is why its result is
        // dropped here; the menu must be usable again as well.
        EXPECT_FALSE(loadedAny()) << name;
        EXPECT_TRUE(menu()->isEnabled());
        EXPECT_EQ(menu()->formState(), ui::WindowState::Maximized);
    }
}

TEST_F(PeriodForm, ActivationFillsEveryListOfEachMember) {
    for (const reports::PeriodMember& m : reports::periodMembers()) {
        const char* t = m.table;
        event(t, {{Penduduk::Dukuh, "B"}});
        event(t, {{Penduduk::Dukuh, "A"}});
        // A missing hamlet gives no entry, and the second "B" below gives no second one, so the
        // chooser ends up as B, A in order of first appearance rather than alphabetically.
        event(t, {{Penduduk::Dukuh, QVariant()}});
        // The oldest birth sets the length of the age lists: 2010 - 1923 = 87, so the highest age
        // offers 0 to 87, which is 88 entries, and the lowest has "Semua" on top of these, 89.
        event(t, {{Penduduk::Dukuh, "B"}, {Penduduk::TanggalLahir, QDate(1923, 5, 5)}});
        PeriodReportForm* f = openMember(QString::fromUtf8(m.form));
        ASSERT_TRUE(f->isLoaded()) << m.form;
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8(m.caption));
        EXPECT_FALSE(menu()->isEnabled());
        EXPECT_EQ(items(f->txt_dukuh), QStringList({"B", "A"})) << m.form;
        EXPECT_EQ(f->Label3->text(), "Dusun");
        EXPECT_EQ(f->txt_tgllap->text(), "15 Juni 2010");
        EXPECT_EQ(f->tglakir->text(), "15 Juni 2010");
        EXPECT_EQ(f->txt_awAL->count(), 89);   // "Semua", 0 .. 87
        EXPECT_EQ(f->txt_AKIR->count(), 88);
        EXPECT_EQ(f->txt_awAL->currentText(), "Semua");
        EXPECT_FALSE(f->txt_AKIR->isEnabled());
        EXPECT_EQ(items(f->txt_kelamin), QStringList({"LAKI-LAKI", "PEREMPUAN"}));
        EXPECT_EQ(items(f->TXT_JK), QStringList({"L", "P"}));
        EXPECT_EQ(items(f->txt_kk), QStringList({"KEPALA KELUARGA", "ISTRI", "ANAK"}));
        EXPECT_EQ(items(f->txt_agama), QStringList({"ISLAM", "KRISTEN", "HINDU"}));
        EXPECT_EQ(f->txt_agama->currentText(), "");
        EXPECT_EQ(items(f->txt_laporan), QStringList({"Global", "Rinci"}));
        EXPECT_EQ(f->txt_laporan->currentText(), "Rinci");
        EXPECT_EQ(f->Command2->text(), QString::fromUtf8(m.listCaption));
        // The two sex lists keep one entry.
        ui::setListIndex(f->TXT_JK, 1);
        // Each list drives the other by index: entry 1 of the codes, "P", selects entry 1 of the
        // names, and entry 0 of the names brings back "L".
        EXPECT_EQ(f->txt_kelamin->currentText(), "PEREMPUAN");
        ui::setListIndex(f->txt_kelamin, 0);
        EXPECT_EQ(f->TXT_JK->currentText(), "L");
        // Unloading gives the menu back. Without it the next member would find the menu disabled
        // by this one.
        f->unload();
        EXPECT_TRUE(menu()->isEnabled());
    }
}

TEST_F(PeriodForm, DateInputsAndTheAgeLists) {
    event(Pindah::Table, {{Penduduk::TanggalLahir, QDate(2011, 2, 1)}});
    auto* f = open<frm_lappindah>();
    EXPECT_EQ(items(f->txt_AKIR), QStringList({"0"}));   // every birth after the end: N is 0
    // Cancelling the first day: the date message and today.
    f->txt_tgllap->setText(QStringLiteral("01 Januari 2011"));
    // Two boxes follow from one click: the input box takes the cancel, then the error message
    // takes the Ok.
    boxes->pushCancel();
    boxes->push(ui::Answer::Ok);
    f->txt_tgllap_Click();
    ASSERT_EQ(boxes->boxes.size(), 2u);
    EXPECT_EQ(boxes->boxes[0].title, "TANGGAL LAPORAN");
    // The field's long date is offered back in the typed form, day-month-year in digits.
    EXPECT_EQ(boxes->boxes[0].defaultText, "01-01-2011");
    EXPECT_EQ(boxes->boxes[1].title, "Kesalahan Tanggal");
    EXPECT_EQ(boxes->boxes[1].text, "Format tanggal salah\r\nIsikan dengan format TANGGAL-BULAN-TAHUN");
    EXPECT_EQ(f->txt_tgllap->text(), "15 Juni 2010");
    // A last day typed as 7-3-2011 after a first day of 1 January 2011.
    boxes->pushText("01-01-2011");
    f->txt_tgllap_Click();
    EXPECT_EQ(f->txt_tgllap->text(), "01 Januari 2011");
    boxes->pushText("7-3-2011");
    f->tglakir_Click();
    // Day and month may be typed with a single digit; the field shows the day with two.
    EXPECT_EQ(f->tglakir->text(), "07 Maret 2011");
    EXPECT_EQ(items(f->txt_AKIR), QStringList({"0"}));   // born 2011: difference 0
    // An end on or before the start becomes the start.
    boxes->pushText("31-12-2010");
    f->tglakir_Click();
    EXPECT_EQ(f->tglakir->text(), "01 Januari 2011");
    // The boundary case: an end equal to the start comes out as that same day, so a period of one
    // day is possible.
    boxes->pushText("01-01-2011");
    f->tglakir_Click();
    EXPECT_EQ(f->tglakir->text(), "01 Januari 2011");
    // A first day after the last is taken as it is.
    boxes->pushText("05-05-2012");
    // Only tglakir_Click pulls a wrong end to the start. Entering the first day leaves the end
    // alone, so a period running backwards can stand in the form; a run over one finds nobody.
    f->txt_tgllap_Click();
    EXPECT_EQ(f->txt_tgllap->text(), "05 Mei 2012");
    EXPECT_EQ(f->tglakir->text(), "01 Januari 2011");
    // The age switch: any case of "semua" disables the highest age.
    f->txt_awAL->setEditText("semua lagi");
    // The handler is called by hand after the text is set. The word has to be there in full:
    // "semua lagi" still switches the highest age off, while "sem" counts as something else and
    // switches it on.
    f->txt_awAL_Click();
    EXPECT_FALSE(f->txt_AKIR->isEnabled());
    f->txt_awAL->setEditText("sem");
    f->txt_awAL_Click();
    EXPECT_TRUE(f->txt_AKIR->isEnabled());
    // A period end that is no date: the lists stay.
    f->tglakir->setText("kemarin");
    boxes->push(ui::Answer::Ok);
    f->LISUMUR();
    EXPECT_EQ(boxes->boxes.back().title, "Kesalahan Tanggal");
    EXPECT_EQ(items(f->txt_AKIR), QStringList({"0"}));
}

TEST_F(PeriodForm, BirthsRebuildTheAgesOnANewFirstDay) {
    // The single birth in 2008 fixes both list lengths below: 2010 - 2008 = 2 gives 0 to 2, and
    // with the end in 2012 the difference is 4, giving 0 to 4.
    event(Kelahiran::Table, {{Kelahiran::TanggalLahir, QDate(2008, 2, 1)}});
    auto* f = open<frm_LapLair>();
    EXPECT_EQ(f->txt_AKIR->count(), 3);   // 0 .. 2 at 15 June 2010
    f->tglakir->setText("01 Januari 2012");
    // Something other than the default is put in, so that the return to "Semua" shows the list was
    // really rebuilt.
    f->txt_awAL->setEditText("1");
    boxes->pushText("01-01-2011");
    // The first day is what is entered here, yet the ages are counted to the end already in
    // tglakir. Without a rebuild on this click the list would keep its three entries.
    f->txt_tgllap_Click();
    EXPECT_EQ(f->txt_AKIR->count(), 5);   // against the end of 2012
    EXPECT_EQ(f->txt_awAL->currentText(), "Semua");
}

TEST_F(PeriodForm, AddressChoosersOfferEachValueOnceInOrderOfFirstAppearance) {
    const std::pair<const char*, const char*> rows[] = {{"A", "01"}, {"B", "02"}, {"a", "02"},
                                                        {"A", "01"}, {"A", "03"}};
    int rt = 0;
    // The rows get RT 1 to 5 in turn, so the RT list later tells exactly which rows were matched.
    for (const auto& [hamlet, rw] : rows)
        event(Pendatang::Table, {{Penduduk::Dukuh, hamlet}, {Penduduk::RW, rw},
                                 {Penduduk::RT, QString::number(++rt)}});
    event(Pendatang::Table, {{Penduduk::Dukuh, "A"}, {Penduduk::RW, QVariant()}});
    // An empty RW or RT is no value either: no empty entry.
    event(Pendatang::Table, {{Penduduk::Dukuh, "A"}, {Penduduk::RW, ""}, {Penduduk::RT, "9"}});
    event(Pendatang::Table, {{Penduduk::Dukuh, "A"}, {Penduduk::RW, "01"}, {Penduduk::RT, ""}});
    auto* f = open<frm_lapdatang>();
    // The hamlet list tells "A" and "a" apart, although choosing one of them matches both, as the
    // RW list below shows.
    EXPECT_EQ(items(f->txt_dukuh), QStringList({"A", "B", "a"}));
    // A leftover entry, to prove that choosing a hamlet empties the RT list as well as refilling
    // RW.
    f->txt_rt->addItem("x");
    ui::setListIndex(f->txt_dukuh, 0);
    // "02" comes from the row of hamlet "a", so the hamlet is matched in any case. The order is
    // again first appearance: rows 1, 3 and 5.
    EXPECT_EQ(items(f->txt_rw), QStringList({"01", "02", "03"}));
    EXPECT_EQ(f->txt_rw->currentText(), "");
    EXPECT_EQ(f->txt_rt->count(), 0);
    ui::setListIndex(f->txt_rw, 0);
    // Rows 1 and 4 are the ones with hamlet A and RW 01 that have an RT; the row with the empty RT
    // adds nothing.
    EXPECT_EQ(items(f->txt_rt), QStringList({"1", "4"}));
    f->txt_dukuh->setEditText("C");
    // A typed hamlet that no row has leaves the RW list empty rather than keeping the choices of
    // the hamlet before.
    f->txt_dukuh_Click();
    EXPECT_EQ(f->txt_rw->count(), 0);
}

TEST_F(PeriodForm, CriteriaLine) {
    event(Meninggal::Table, {});
    auto* f = open<frm_lapmati>();
    // Empty fields leave no trace in the line, but the age part is there even when nothing is
    // chosen.
    EXPECT_EQ(f->criteriaLine(), "Usianya Semua");
    f->txt_rt->setEditText("3");
    f->txt_rw->setEditText("1");
    // The order is fixed by the line, not by the order of entry. RT and RW are followed by two
    // spaces, the later parts by a comma.
    EXPECT_EQ(f->criteriaLine(), "RT3  RW1  Usianya Semua");
    f->txt_dukuh->setEditText("KRAJAN");
    f->txt_awAL->setEditText("20");
    f->txt_AKIR->setEditText("40");
    f->txt_darah->setEditText("A");
    f->txt_belakang->setEditText("SH");
    // This line has 54 characters, so it stays whole; the front title added next brings it to 56.
    EXPECT_EQ(f->criteriaLine(), "RT3  RW1  Dusun KRAJAN, Usianya 20-40, Gol.Darah A, SH");
    f->txt_depan->setEditText("DR");
    // Titles run together; 56 characters break before the last.
    EXPECT_EQ(f->criteriaLine(), "RT3  RW1  Dusun KRAJAN, Usianya 20-40, Gol.Darah A, DRS\r\nH");
    // 55 characters stay on one line, 56 break before the last, 130 break once.
    for (QComboBox* c : {f->txt_rt, f->txt_rw, f->txt_dukuh, f->txt_darah, f->txt_depan, f->txt_belakang})
        c->setEditText(QString());
    f->txt_awAL->setEditText("Semua");
    const QString base = QStringLiteral("Usianya Semua, ");   // 15 characters
    f->txt_agama->setEditText(QString(40, u'x'));
    EXPECT_EQ(f->criteriaLine(), base + QString(40, u'x'));
    f->txt_agama->setEditText(QString(41, u'x'));
    EXPECT_EQ(f->criteriaLine(), base + QString(40, u'x') + "\r\nx");
    // 15 + 115 = 130 characters: the first 55 stay, and the other 75 follow on one line without a
    // second break.
    f->txt_agama->setEditText(QString(115, u'x'));
    EXPECT_EQ(f->criteriaLine(), base + QString(40, u'x') + "\r\n" + QString(75, u'x'));
    f->txt_agama->setEditText(QString());
    // The line looks for "Semua" with its capital, so the lower-case word is printed as a lowest
    // age, joined to the 40 still in txt_AKIR from above.
    f->txt_awAL->setEditText("semua");
    EXPECT_EQ(f->criteriaLine(), "Usianya semua-40");
}

TEST_F(PeriodForm, GlobalRunCountsTalliesAndOffersTheRecap) {
    // Of the indices 0 to 14 the 7 odd ones are ISLAM and the 8 even ones "kristen"; multiples of
    // 3 are women. ISLAM thus has women at 3 and 9 and 5 men, "5/2/0", and KRISTEN women at 0, 6
    // and 12 and 5 men, "5/3/0".
    for (int i = 0; i < 15; ++i)
        event(Pindah::Table, {{Penduduk::Agama, i % 2 ? "ISLAM" : "kristen"},
                              {Penduduk::JenisKelamin, i % 3 ? "L" : "P"}});
    event(Pindah::Table, {{Pindah::TglPindah, QDate(2011, 1, 1)}});   // outside the period
    auto* f = open<frm_lappindah>();
    year2010(f);
    EXPECT_EQ(global(f), "Data diketemu sebanyak 15 orang");
    const auto& box = boxes->boxes.back();
    EXPECT_EQ(box.title, "Penawaran");
    EXPECT_EQ(box.buttons, int(ui::YesNo));
    EXPECT_EQ(box.icon, int(ui::Exclamation));
    EXPECT_EQ(f->l_jml->text(), "15");
    EXPECT_EQ(f->l_dc->text(), "Usianya Semua");
    EXPECT_EQ(f->ProgressBar1->value(), 0);
    EXPECT_TRUE(f->isLoaded());
    EXPECT_EQ(counters(lookup::Agama::Table, 0, lookup::Agama::Laki), "5/2/0");
    EXPECT_EQ(counters(lookup::Agama::Table, 1, lookup::Agama::Laki), "5/3/0");
    EXPECT_EQ(counters(lookup::Agama::Table, 2, lookup::Agama::Laki), "0/0/0");
    // A global run fills the counters only; the scratch table stays empty.
    EXPECT_EQ(detailCount(), 0);
    // Nobody: no number between the words.
    f->txt_agama->setEditText("BUDHA");
    // With nothing found the number is left out of the message, so two spaces meet, while the
    // label does show "0".
    EXPECT_EQ(global(f), "Data diketemu sebanyak  orang");
    EXPECT_EQ(f->l_jml->text(), "0");
    // The counters are written again even when nobody matches. Keeping the 5 and 2 of the run
    // before would make a recap print the wrong people.
    EXPECT_EQ(counters(lookup::Agama::Table, 0, lookup::Agama::Laki), "0/0/0");
}

TEST_F(PeriodForm, ThousandsAreGroupedInTheMessageOnly) {
    {
        // One transaction on pdd, where the deaths are kept, spares a commit for each of the 1234
        // rows. It is committed and closed before the form reads the register.
        db::Transaction tx(*pdd);
        for (int i = 0; i < 1234; ++i) event(Meninggal::Table, {});
        tx.commit();
    }
    auto* f = open<frm_lapmati>();
    year2010(f);
    EXPECT_EQ(global(f), "Data diketemu sebanyak 1.234 orang");
    EXPECT_EQ(f->l_jml->text(), "1234");
}

TEST_F(PeriodForm, SelectionByEveryCriterion) {
    event(Pindah::Table, {{Penduduk::RT, "1"}, {Penduduk::Agama, "KATOLIK"}});                        // 1
    event(Pindah::Table, {{Penduduk::RT, "10"}, {Penduduk::Agama, "KATHOLIK"},
                          {Penduduk::JenisKelamin, "p"}});                                          // 2
    event(Pindah::Table, {{Penduduk::RT, "2"}, {Penduduk::PosisiDalamKK, 2}, {Penduduk::GolDarah, "AB"}}); // 3
    event(Pindah::Table, {{Penduduk::TanggalLahir, QDate(2000, 6, 10)}, {Pindah::TglPindah, QDate(2010, 3, 1)}}); // 4
    event(Pindah::Table, {{Penduduk::TanggalLahir, QDate(2000, 6, 10)}, {Pindah::TglPindah, QDate(2010, 6, 10)}}); // 5
    auto* f = open<frm_lappindah>();
    year2010(f);
    ui::setListIndex(f->txt_laporan, 0);
    // Puts back each field the cases below change, then applies the one under test, so the cases
    // do not depend on their order. Inside the lambda the parameter set hides the fixture's
    // database of the same name.
    const auto run = [&](const std::function<void()>& set) {
        f->txt_tgllap->setText(QStringLiteral("01 Januari 2010"));
        f->tglakir->setText(QStringLiteral("31 Desember 2010"));
        for (QComboBox* c : {f->txt_rt, f->txt_agama, f->txt_kelamin, f->txt_kk, f->txt_darah})
            c->setEditText(QString());
        f->txt_awAL->setEditText("Semua");
        f->Option1->setChecked(true);
        set();
        global(f);
        return f->l_jml->text();
    };
    EXPECT_EQ(run([] {}), "5");
    // Text criteria match part of a value: RT "1" finds "1" and "10", "kat" finds both spellings
    // in any case, and blood group "A" finds "AB".
    EXPECT_EQ(run([&] { f->txt_rt->setEditText("1"); }), "2");
    EXPECT_EQ(run([&] { f->txt_agama->setEditText("kat"); }), "2");
    EXPECT_EQ(run([&] { f->txt_agama->setEditText("KATOLIK"); }), "1");
    EXPECT_EQ(run([&] { f->txt_kelamin->setEditText("Perempuan"); }), "1");
    EXPECT_EQ(run([&] { f->txt_darah->setEditText("A"); }), "1");
    // The position in the list is the place number: entry 2, ANAK, finds the row with place 2, and
    // entry 0 the four rows left at the fixture's place 0.
    EXPECT_EQ(run([&] { ui::setListIndex(f->txt_kk, 2); }), "1");
    EXPECT_EQ(run([&] { ui::setListIndex(f->txt_kk, 0); }), "4");
    EXPECT_EQ(run([&] { f->txt_kk->setEditText("TAMU"); }), "0");   // no entry: place -1
    // Both bounds belong to the period, so a period of one day finds the departure on that day;
    // turned around by one day it finds nobody.
    EXPECT_EQ(run([&] { f->txt_tgllap->setText("10 Juni 2010"); f->tglakir->setText("10 Juni 2010"); }), "1");
    EXPECT_EQ(run([&] { f->txt_tgllap->setText("11 Juni 2010"); f->tglakir->setText("10 Juni 2010"); }), "0");
    // Ages at the departure: 9 on 1 March 2010, 10 on the birthday.
    EXPECT_EQ(run([&] { f->txt_awAL->setEditText("10"); f->txt_AKIR->setEditText("10"); }), "2");
    // Option1 takes the difference of the years, 2010 - 2000 = 10 for both rows. Option2 takes the
    // exact age, so the departure of 1 March, before the birthday on 10 June, is still 9 and drops
    // out.
    EXPECT_EQ(run([&] {
        f->txt_awAL->setEditText("10");
        f->txt_AKIR->setEditText("10");
        f->Option2->setChecked(true);
    }), "1");
    EXPECT_EQ(run([&] { f->txt_awAL->setEditText("SEMUA"); }), "5");   // any case: every age
}

TEST_F(PeriodForm, RinciHandsTheRowsToTheGridAndCloses) {
    event(Pindah::Table, {{Penduduk::NoInduk, "00045"}, {Penduduk::NoKK, "3301"}, {Penduduk::UrutKK, "2"},
                          {Pindah::TglPindah, QDate(2010, 3, 5)}, {Pindah::Tujuan, QString(60, u't')}});
    event(Pindah::Table, {{Pindah::TglPindah, QDate(2010, 4, 5)}});
    event(Pindah::Table, {{Pindah::TglPindah, QDate(2009, 4, 5)}});
    // Written without a WorkRows owner. The run clears such a row, whereas rows owned by another
    // program's report stay, as RinciLeavesTheDetailRowsOfAnotherProgramsReport checks.
    prn->insert(QString::fromUtf8(TemplatePenduduk::Table), {QStringLiteral("of another report")});
    auto* f = open<frm_lappindah>();
    year2010(f);
    f->txt_agama->setEditText(QString());
    f->Command1->click();
    // The detail run closes its own form on handing over, so f must not be used from here on.
    EXPECT_EQ(forms::find<frm_lappindah>(), nullptr);
    auto* grid = forms::find<frm_laporan>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->Label1->text(), "LAPORAN DATA PINDAH 01 Januari 2010 s/d 31 Desember 2010");
    EXPECT_EQ(grid->jumlah(), "2");
    EXPECT_EQ(grid->l_dc->text(), "Usianya Semua");
    EXPECT_FALSE(grid->Command3->isEnabled());
    EXPECT_EQ(grid->Label2->text(), "Data ditemukan sebanyak 2 Orang");
    // Only this run's rows: found count = detail rows = grid count.
    const auto rows = detailRows();
    ASSERT_EQ(rows.size(), 2u);
    // The key is the departure date 20100305, the family number 3301, the place in the family card
    // 2 and the register number 00045, run together. Ascending keys therefore list the March row
    // before the April one.
    EXPECT_EQ(rows[0][0].toString(), "201003053301200045");
    EXPECT_EQ(rows[0][59].toString(), QString(50, u't'));
    // Closing the grid removes the detail rows it was showing.
    grid->Command4->click();
    EXPECT_EQ(detailCount(), 0);
}

TEST_F(PeriodForm, DetailRowsOfDeathsArrivalsBirthsAndStillbirths) {
    event(Meninggal::Table, {{Penduduk::NoInduk, "00077"},
                             {Meninggal::JamRekam, QDateTime(QDate(2010, 6, 15), QTime(7, 5, 9))},
                             {Meninggal::TempatMeninggal, QString(55, u'p')}, {Meninggal::Pelapor, "AMIR"}});
    event(Pendatang::Table, {{Pendatang::NoSuratPindah, QString(40, u'n')}, {Pendatang::AlamatAsal, "JL X"}});
    event(Kelahiran::Table, {{Kelahiran::Pelapor, QString(40, u'r')}, {Kelahiran::AlamatBapak, "JL B"},
                             {Kelahiran::PosisiDalamKK, 2}, {Kelahiran::AnakKe, "3"},
                             {Kelahiran::AlamatIbu, "JL I"}});
    event(Lahirmati::Table, {{Lahirmati::Pelapor, QString(40, u'r')}, {Lahirmati::AlamatBapak, "JL B"},
                             {Lahirmati::AnakKe, "4"}, {Lahirmati::AlamatIbu, "JL I"},
                             {Lahirmati::SebabMati, "SEBAB"}});
    // No dates are set: the forms open with 15 June 2010 on both ends and "Rinci" chosen, and
    // event() dates its rows to that day. The grid is closed each time so its row does not reach
    // the next register's check.
    const auto rinci = [&](PeriodReportForm* f) {
        f->Command1->click();
        auto rows = detailRows();
        EXPECT_EQ(rows.size(), 1u);
        forms::find<frm_laporan>()->Command4->click();
        // The size check above does not stop the test, so a missing row is replaced by 61 empty
        // values, which keeps the indices up to 60 below in range.
        return rows.empty() ? std::vector<QVariant>(61) : rows[0];
    };
    auto r = rinci(open<frm_lapmati>());
    // Recording date 20100615, time 070509 and register number 00077, with the zeros of the time
    // kept.
    EXPECT_EQ(r[0].toString(), "2010061507050900077");
    EXPECT_EQ(r[58].toString(), QString(50, u'p'));
    EXPECT_EQ(r[60].toString(), "AMIR");
    EXPECT_TRUE(r[56].isNull() && r[57].isNull());
    r = rinci(open<frm_lapdatang>());
    EXPECT_EQ(r[0].toString(), "000001");
    EXPECT_EQ(r[57].toString(), "2010-06-15");
    // The letter number is cut from 40 to 30 characters; the lengths allowed differ from column to
    // column and between registers.
    EXPECT_EQ(r[58].toString(), QString(30, u'n'));
    EXPECT_EQ(r[59].toString(), "JL X");
    r = rinci(open<frm_LapLair>());
    EXPECT_EQ(r[0].toString(), "000001");
    EXPECT_TRUE(r[41].isNull());
    EXPECT_EQ(r[48].toString(), "2");
    EXPECT_EQ(r[49].toString(), "3");
    EXPECT_EQ(r[57].toString(), QString(30, u'r'));
    EXPECT_TRUE(r[58].isNull());
    EXPECT_EQ(r[59].toString(), "JL B");
    r = rinci(open<frm_laplairmati>());
    EXPECT_EQ(r[41].toString(), "");
    // A null value also reads as "" through toString(), so this second check is what separates the
    // empty text here from the null that births leave in the same column.
    EXPECT_FALSE(r[41].isNull());
    EXPECT_EQ(r[49].toString(), "JL I");
    EXPECT_EQ(r[50].toString(), "SEBAB");
    // The same column as for births, but here all 40 characters of the reporter are kept, where
    // births cut them to 30.
    EXPECT_EQ(r[57].toString(), QString(40, u'r'));
    EXPECT_EQ(r[58].toString(), "4");
}

TEST_F(PeriodForm, KindInAnotherCaseCountsWithoutRows) {
    event(Pendatang::Table, {});
    auto* f = open<frm_lapdatang>();
    // Only "Rinci" in exactly this spelling makes detail rows. "RINCI" is accepted as a kind, yet
    // takes the path of the global run with its count message.
    f->txt_laporan->setEditText("RINCI");
    boxes->push(ui::Answer::No);
    f->Command1->click();
    EXPECT_EQ(boxes->boxes.back().title, "Penawaran");
    EXPECT_EQ(detailCount(), 0);
    EXPECT_TRUE(f->isLoaded());
    EXPECT_EQ(forms::find<frm_laporan>(), nullptr);
}

TEST_F(PeriodForm, RefusalsChangeNothing) {
    event(Pindah::Table, {});
    // The 9 goes into every row of the religion list. Since a run rewrites the counters, a 9 still
    // there afterwards proves that nothing was written.
    set->update(QString::fromUtf8(lookup::Agama::Table), {}, {{lookup::Agama::Laki, 9}});
    auto* f = open<frm_lappindah>();
    f->l_dc->setText("sebelumnya");
    // Checks after each refusal that the criteria line, counters and detail rows are as before and
    // the form is still open, so the inputs have to be tested before the first write.
    const auto refused = [&](const QString& title, const QString& text) {
        boxes->push(ui::Answer::Ok);
        const size_t before = boxes->boxes.size();
        f->Command1->click();
        ASSERT_EQ(boxes->boxes.size(), before + 1);
        EXPECT_EQ(boxes->boxes.back().title, title);
        EXPECT_TRUE(boxes->boxes.back().text.startsWith(text)) << boxes->boxes.back().text.toStdString();
        EXPECT_EQ(f->l_dc->text(), "sebelumnya");
        EXPECT_EQ(counters(lookup::Agama::Table, 0, lookup::Agama::Laki).left(2), "9/");
        EXPECT_EQ(detailCount(), 0);
        EXPECT_TRUE(f->isLoaded());
    };
    f->txt_laporan->setEditText(QString());
    refused(QString(), "Pilih Dulu jenis Laporan yang disajikan\r\nGLOBAL = Hanya melihat jumlahnya\r\n"
                       "RINCI  = Melihat data secara rinci");
    EXPECT_EQ(boxes->boxes.back().icon, int(ui::Critical));
    ui::setListIndex(f->txt_laporan, 1);
    // February 2010 has no 31st, so this is refused although it has the shape of a date.
    f->tglakir->setText("31-02-2010");
    refused("Kesalahan Tanggal", "Format tanggal salah");
    f->tglakir->setText("31 Desember 2010");
    f->txt_awAL->setEditText("5");
    // With a lowest age given, the highest has to be a number too; an empty one is refused just
    // like a word.
    f->txt_AKIR->setEditText(QString());
    refused("PERINGATAN !", "Isikan batas umur dengan angka");
    f->txt_AKIR->setEditText("lima");
    refused("PERINGATAN !", "Isikan batas umur dengan angka");
}

// A detail row the scratch table refuses undoes the whole run: counters and rows stay.
TEST_F(PeriodForm, AFailingWriteChangesNothing) {
    const QString prnPath = sys::mapPath(QString::fromUtf8(dbfile::PendudukPrn));
    // The connection is closed before its file is deleted and a new one is made at the same path.
    prn.reset();
    ASSERT_TRUE(QFile::remove(prnPath));
    db::TableLayout narrow = layouts::templatePenduduk();
    // The key column takes 4 characters: "old" fits, but the running number "000001" has 6 and
    // makes the insert fail in the middle of the run.
    narrow.fields[0].width = 4;
    prn = db::Database::open(prnPath, true);
    prn->createTable(narrow);
    // The detail row of this program's earlier run.
    support::appendOwned(*resultgrid::detailRows(), *prn, QString::fromUtf8(TemplatePenduduk::Table),
                         {QStringLiteral("old")});
    event(Kelahiran::Table, {{Penduduk::Agama, "ISLAM"}});
    set->update(QString::fromUtf8(lookup::Agama::Table), {}, {{lookup::Agama::Laki, 9}});
    auto* f = open<frm_LapLair>();
    boxes->push(ui::Answer::Ok);
    f->Command1->click();   // "Rinci": key 000001 is too wide
    ASSERT_FALSE(boxes->boxes.empty());
    EXPECT_TRUE(boxes->boxes.back().text.startsWith("Laporan tidak dapat dibuat"));
    // Counters and detail rows lie in two databases, and both must be as before. The old row
    // belongs to this program's own report, so a run that succeeded would have replaced it.
    EXPECT_EQ(counters(lookup::Agama::Table, 0, lookup::Agama::Laki).left(2), "9/");
    const auto rows = prn->select(QString::fromUtf8(TemplatePenduduk::Table));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(db::asText(rows[0][0]), "old");
    EXPECT_EQ(forms::find<frm_laporan>(), nullptr);
    EXPECT_TRUE(f->isLoaded());
    EXPECT_EQ(f->l_jml->text(), "0");
}

TEST_F(PeriodForm, ListViewButtonOpensTheRegistersView) {
    for (const reports::PeriodMember& m : reports::periodMembers()) {
        event(m.table, {});
        bool opened = false;
        menutargets::wire(QString::fromUtf8(m.listView), [&opened]() -> ui::Form* {
            opened = true;
            return nullptr;
        });
        PeriodReportForm* f = openMember(QString::fromUtf8(m.form));
        f->Command2->click();
        EXPECT_TRUE(opened) << m.form;
        EXPECT_TRUE(f->isLoaded());
        f->unload();
    }
}

TEST_F(PeriodForm, MenuItemsOpenTheirForms) {
    const std::pair<const char*, const char*> items[] = {
        {"mlap006_st", "frm_lappindah"}, {"mlap005_st", "frm_lapmati"}, {"mlap004_st", "frm_lapdatang"},
        {"mlap003_st", "frm_LapLair"},   {"mlap003a_st", "frm_laplairmati"}};
    // Each register gets a row first, because a form that opens on an empty one closes itself
    // again.
    for (const reports::PeriodMember& m : reports::periodMembers()) event(m.table, {});
    for (const auto& [item, form] : items) {
        QAction* a = menu()->menuItem(QString::fromUtf8(item));
        ASSERT_TRUE(a->isEnabled()) << item;
        a->trigger();
        // The cast gives null when the name leads to a form of another kind, so the check below
        // covers both a missing form and a wrong one.
        auto* f = qobject_cast<PeriodReportForm*>(menutargets::get(QString::fromUtf8(form)));
        ASSERT_NE(f, nullptr) << form;
        EXPECT_TRUE(f->isVisible()) << form;
        EXPECT_EQ(f->txt_laporan->currentText(), "Rinci");
        EXPECT_FALSE(menu()->isEnabled());
        // The open form keeps the menu disabled; it has to go before the next item can be
        // triggered.
        f->unload();
    }
}

// "Yes" to the count message makes the recap of this run's counters, dated by the first day.
TEST_F(PeriodForm, GlobalRecapReadsTheRunsCounters) {
    for (int i = 0; i < 3; ++i) event(Meninggal::Table, {{Penduduk::Agama, "ISLAM"}});
    event(Meninggal::Table, {{Penduduk::Agama, "HINDU"}, {Penduduk::JenisKelamin, "P"}});
    auto* f = open<frm_lapmati>();
    year2010(f);
    f->txt_rt->setEditText("02");
    EXPECT_EQ(global(f, ui::Answer::Yes), "Data diketemu sebanyak 4 orang");
    const QString path = lastDocument();
    // Only the beginning of the name is checked, since a working copy may carry a number after
    // "Laporan".
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith("Laporan", Qt::CaseInsensitive)) << path.toStdString();
    office::Workbook book;
    ASSERT_TRUE(book.open(path)) << path.toStdString();
    office::Sheet* s = book.sheet("Penduduk");
    ASSERT_NE(s, nullptr);
    const auto t = [s](int r, int c) { return db::asText(s->value(r, c)); };
    EXPECT_EQ(t(8, 1), "RT02  Usianya Semua");
    EXPECT_EQ(t(9, 1), "01 Januari 2010");
    EXPECT_EQ(s->value(12, 6).toLongLong(), 4);
    // The sex block, then the religions: ISLAM 3 men, HINDU 1 woman.
    EXPECT_EQ(t(14, 2) + "|" + t(14, 3) + "|" + t(14, 6), "L|3|3");
    QStringList religions;
    // The block's first line has "Agama" in column 1 and the following ones leave it empty, so
    // lines are gathered from that heading on. Lines of a later block may slip in, which does not
    // disturb the contains checks.
    for (int r = 18; r < 30; ++r)
        if (t(r, 1) == "Agama" || (!religions.isEmpty() && !t(r, 2).isEmpty() && t(r, 1).isEmpty()))
            religions << t(r, 2) + "=" + t(r, 6);
    EXPECT_TRUE(religions.contains("ISLAM=3")) << religions.join(", ").toStdString();
    EXPECT_TRUE(religions.contains("HINDU=1")) << religions.join(", ").toStdString();
    EXPECT_TRUE(f->isLoaded());
}

// Another program's run writes the lists' counters while this run's question is open: the recap
// "Yes" makes prints this run's.
TEST_F(PeriodForm, TheRecapPrintsItsOwnRunsCountersWhateverAnotherRunWroteSince) {
    for (int i = 0; i < 3; ++i) event(Meninggal::Table, {{Penduduk::Agama, "ISLAM"}});
    auto* f = open<frm_lapmati>();
    year2010(f);
    // Runs while the question is on the screen, after this run has written its counters and before
    // "Yes" makes the recap. The empty condition puts 9/0/0 into each row of the sex list.
    boxes->whileOpen = [&](const ui::ScriptedDialogs::Box&) {
        set->update(QString::fromUtf8(lookup::JenisKelamin::Table), {},
                    {{lookup::JenisKelamin::Laki, 9}, {lookup::JenisKelamin::Perempuan, 0},
                     {lookup::JenisKelamin::Lain, 0}});
    };
    EXPECT_EQ(global(f, ui::Answer::Yes), "Data diketemu sebanyak 3 orang");
    boxes->whileOpen = nullptr;
    office::Workbook book;
    ASSERT_TRUE(book.open(lastDocument())) << lastDocument().toStdString();
    office::Sheet* s = book.sheet("Penduduk");
    ASSERT_NE(s, nullptr);
    // Reading the table again at this point would print 9 instead of this run's 3.
    EXPECT_EQ(db::asText(s->value(14, 2)) + "|" + db::asText(s->value(14, 3)), "L|3");
    // Nobody here is "P", so that code has no line and the total follows at once. The 9 written
    // into its row would have added one.
    EXPECT_EQ(db::asText(s->value(15, 2)), "JUMLAH") << "no line of the other run's counters";
}

namespace {

// Another program on the same office folder keeps the detail rows of its own report in the
// scratch table (its grid open, its connection its own): the detail run of each period report
// here writes its rows beside them, its grid lists only its own, and its grid's closing leaves
// the other program's rows.
TEST_F(PeriodForm, RinciLeavesTheDetailRowsOfAnotherProgramsReport) {
    const QString t = QString::fromUtf8(TemplatePenduduk::Table);
    const char* const tables[] = {Pindah::Table, Meninggal::Table, Pendatang::Table, Kelahiran::Table,
                                  Lahirmati::Table};
    // Both arrays are walked with one index, so a form added to kMembers without its table stops
    // the build.
    static_assert(std::size(tables) == std::size(kMembers));
    std::vector<QVariant> theirs(Penduduk::Nama + 1);
    theirs[0] = QStringLiteral("000000");   // first in the grid's order, were it read
    theirs[Penduduk::Nama] = QStringLiteral("ORANG LAIN");
    for (size_t i = 0; i < std::size(kMembers); ++i) {
        SCOPED_TRACE(kMembers[i]);
        const QString events = QString::fromUtf8(tables[i]);
        dbOf(events).remove(events, {});
        event(tables[i], {});
        event(tables[i], {});
        // A second connection to the same scratch file stands for the other program, and others
        // marks the row as belonging to its report.
        auto otherPrn = db::Database::open(prn->path());
        common::WorkRows others(t);
        resultgrid::replaceDetailRows(*otherPrn, {theirs}, &others);
        openMember(QString::fromUtf8(kMembers[i]))->Command1->click();
        auto* grid = forms::find<frm_laporan>();
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->Label2->text(), "Data ditemukan sebanyak 2 Orang");
        QStringList names;
        // Column 4 of the grid is the name, the field by which the other program's row would show
        // itself.
        for (long long r = 0; r < grid->DBGrid1->rowCount(); ++r) names << grid->DBGrid1->cellText(r, 4);
        EXPECT_EQ(names.size(), 2) << names.join(", ").toStdString();
        EXPECT_FALSE(names.contains("ORANG LAIN")) << names.join(", ").toStdString();
        grid->Command4->click();
        // Closing only marks the form for deletion; flushing finishes that before the remaining
        // rows are read and the next member opens its grid.
        ui::flushDeletedForms();
        QStringList left;
        for (const auto& r : detailRows()) left << r[Penduduk::Nama].toString();
        EXPECT_EQ(left, QStringList{"ORANG LAIN"});
        // Releasing takes away the other program's row, so the next member starts from an empty
        // table.
        others.release(otherPrn.get());
        EXPECT_EQ(detailCount(), 0);
    }
    // A detail run asks nothing when it succeeds, so not one box may have come up for any of the
    // forms.
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

}  // namespace
