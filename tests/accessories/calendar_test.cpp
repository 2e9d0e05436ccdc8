// The calendar: day label, wuku and sign of known dates, the age line, "Proses", and the
// fortune table it opens.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QCalendarWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

#include "accessories/CalendarRules.h"
#include "accessories/Frm_ramalan.h"
#include "accessories/tanggalan.h"
#include "common/LayoutsAccessories.h"
#include "common/LayoutsRegion.h"
#include "install/Accessories.h"
#include "platform/db/Database.h"
#include "platform/office/LinePrinter.h"
#include "platform/office/Workbook.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Launcher.h"
#include "platform/text/Dates.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/Timer.h"
#include "support/TempOffice.h"

namespace {

// Takes the day first, as the dates are written on screen, and turns the order round for QDate,
// which wants the year first.
QDate d(int day, int month, int year) { return QDate(year, month, day); }

// Checks the label and the wuku number of each date; the wuku name and the sign are compared only
// where the row gives one.
TEST(CalendarRules, KnownDatesNameTheirDayWukuAndSign) {
    struct Case {
        QDate date;
        const char* label;
        int wuku;
        const char* wukuName;   // "" when not checked
        const char* sign;       // "" when not checked
    };
    // The rows sit at the turning points. Up to 1-1-1900 the label has no second name, only the
    // weekday and a blank; from 2-1-1900 it has both. The wuku changes between Saturday and Sunday
    // (6-1-1900 is 12, 7-1-1900 is 13) and starts again after 30: 11-4-2026 is 30, the next day is
    // 1. 29-2-2000 and 1-3-2100 cover a century year with a leap day and one without.
    const Case cases[] = {
        {d(30, 12, 1899), "Sabtu ", 11, "Kuningan", ""},
        {d(29, 12, 1899), "Jum'at ", 11, "", ""},
        {d(23, 12, 1899), "Sabtu ", 10, "", ""},
        {d(1, 1, 1900), "Senin ", 12, "", "Kapricorn"},
        {d(2, 1, 1900), "Selasa Pon", 12, "", ""},
        {d(6, 1, 1900), "Sabtu Pahing", 12, "", ""},
        {d(7, 1, 1900), "Minggu Pon", 13, "", ""},
        {d(17, 8, 1945), "Jum'at Legi", 22, "Manahil", "Leo"},
        {d(1, 1, 2000), "Sabtu Legi", 9, "Sungsang", "Kapricorn"},
        {d(2, 1, 2000), "Minggu Pahing", 10, "", ""},
        {d(29, 2, 2000), "Selasa Kliwon", 18, "", "Pisces"},
        {d(21, 5, 2000), "Minggu Pahing", 30, "Sinta", "Gemini"},
        {d(1, 1, 2024), "Senin Pahing", 2, "Wukir", ""},
        {d(29, 2, 2024), "Kamis Legi", 10, "", "Pisces"},
        {d(12, 4, 2026), "Minggu Wage", 1, "Landep", "Aries"},
        {d(11, 4, 2026), "Sabtu Pon", 30, "", ""},
        {d(1, 3, 2100), "Senin Kliwon", 16, "", "Pisces"},
    };
    // The trace names the date, since several rows share a label or a wuku number and a failure
    // would not tell them apart.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(kalender::dayLabel(c.date), QString::fromUtf8(c.label));
        EXPECT_EQ(kalender::wukuNumber(c.date), c.wuku);
        if (c.wukuName[0]) {
            EXPECT_STREQ(install::wukuName(c.wuku), c.wukuName);
        }
        if (c.sign[0]) {
            EXPECT_EQ(kalender::zodiac(c.date), QString::fromUtf8(c.sign));
        }
    }
}

// Most dates come in pairs on both sides of a change of sign, such as 20-3 Pisces and 21-3 Aries.
// The sign that runs over the new year has two spellings: "Capricornus" for the December dates and
// "Kapricorn" for the January one.
TEST(CalendarRules, ZodiacBoundaries) {
    const std::pair<QDate, const char*> cases[] = {
        {d(19, 1, 2001), "Kapricorn"},   {d(20, 1, 2001), "Aquarius"}, {d(18, 2, 2001), "Aquarius"},
        {d(19, 2, 2001), "Pisces"},      {d(20, 3, 2001), "Pisces"},   {d(21, 3, 2001), "Aries"},
        {d(20, 12, 2001), "Sagitarius"}, {d(21, 12, 2001), "Capricornus"},
        {d(31, 12, 2001), "Capricornus"}, {d(20, 8, 2001), "Leo"},    {d(21, 8, 2001), "Virgo"},
    };
    for (const auto& [date, sign] : cases) EXPECT_EQ(kalender::zodiac(date), QString::fromUtf8(sign)) << sign;
}

TEST(CalendarRules, AgeLine) {
    struct Case { QDate today, chosen; const char* line; };
    // A future date gives only the days ahead; today itself counts as age 0. The days can pass the
    // length of a month: from 5-2 to 10-3 is 0 months and 33 days, 23 left in February and 10 in
    // March. From 20-1 to 10-3, February is the one whole month, and 11 days of January and 10 of
    // March make 21.
    const Case cases[] = {
        {d(10, 3, 2026), d(5, 1, 2000), "Usia 26 tahun  2 bulan 5 hari"},
        {d(10, 3, 2026), d(20, 1, 2000), "Usia 26 tahun  1 bulan 21 hari"},
        {d(10, 3, 2026), d(5, 2, 2000), "Usia 26 tahun  0 bulan 33 hari"},
        {d(10, 3, 2026), d(2, 3, 2000), "Usia 26 tahun  0 bulan 8 hari"},
        {d(10, 3, 2026), d(12, 3, 2026), "Maju 2 hari"},
        {d(10, 1, 2026), d(20, 12, 1999), "Usia 26 tahun  0 bulan 21 hari"},
        {d(10, 3, 2026), d(10, 3, 2026), "Usia 0 tahun  0 bulan 0 hari"},
        {d(10, 3, 2026), d(11, 3, 2026), "Maju 1 hari"},
        // A later day of this month in an earlier year: a year less and 11 months.
        {d(10, 3, 2026), d(25, 3, 2000), "Usia 25 tahun  11 bulan 16 hari"},
        // 29 February counts from 1 March in a common year.
        {d(10, 3, 2026), d(29, 2, 2000), "Usia 26 tahun  0 bulan 9 hari"},
    };
    // The table holds today first, but ageLine takes the chosen date first. Both are QDate, so the
    // compiler would not notice a swap.
    for (const Case& c : cases)
        EXPECT_EQ(kalender::ageLine(c.chosen, c.today), QString::fromUtf8(c.line))
            << c.chosen.toString(Qt::ISODate).toStdString();
}

// Runs the calendar and fortune windows against an office whose clock is set by the test, so that
// dates, ages and keys can be compared as fixed text.
class Calendar : public OfficeTest {
protected:
    void SetUp() override {
        OfficeTest::SetUp();
        // Later expectations rest on this moment: the opening date, "Jam 14:05:09", the ages and
        // the key of the fortune rows.
        office->clock().set(QDateTime(d(10, 3, 2026), QTime(14, 5, 9)));
        boxes = &office->dialogs();
    }
    void TearDown() override {
        forms::unloadAll();
        OfficeTest::TearDown();
    }
    // Shows the calendar and runs one tick by hand, so its labels can be read at once without
    // waiting for the timer.
    tanggalan* open() {
        auto* t = forms::get<tanggalan>();
        t->show();
        t->Timer1_Timer();
        return t;
    }
    // Typing a date is not enough for a test: the tick after it carries the text over to the
    // labels and the calendar.
    void choose(tanggalan* t, const QString& date) {
        t->Text1->setText(date);
        t->Timer1_Timer();
    }
    // Counts all rows of the table, whichever window wrote them. Tests with two windows use this
    // to tell one window's rows from the total.
    long long shown() {
        return office->open(QString::fromUtf8(dbfile::Settatik))->count(QString::fromUtf8(RamalanShow::Table));
    }
    ui::ScriptedDialogs* boxes = nullptr;
};

TEST_F(Calendar, OpensOnTodayAndNamesTheChosenDate) {
    tanggalan* t = open();
    EXPECT_EQ(t->Text1->text(), "10-03-2026");
    EXPECT_EQ(t->Combo1->count(), 2);
    EXPECT_EQ(t->Combo1->currentText(), "Maju");
    EXPECT_EQ(t->l_hari->text(), "Selasa Legi");
    EXPECT_EQ(t->lbl_statusbar->text(), "Selasa Legi, 10 Maret 2026");
    EXPECT_EQ(t->l_jam->text(), "Jam 14:05:09");
    EXPECT_TRUE(t->Image1->hasPicture()) << "tgl.pic of the office";
    EXPECT_EQ(t->Label5->text(), "Usia 0 tahun  0 bulan 0 hari");

    choose(t, QStringLiteral("17-08-1945"));
    // The typed text drives the calendar widget as well, not only the labels.
    EXPECT_EQ(t->Calendar1->selectedDate(), d(17, 8, 1945));
    EXPECT_EQ(t->Label3->text(), "Jum'at Legi");
    EXPECT_EQ(t->l_wuku->text(), "Manahil");
    EXPECT_EQ(t->l_bintang->text(), "Leo");
    EXPECT_EQ(t->Label1->text(), "17 Agustus 1945");

    // Text that is no date: a blank day label, the wuku and sign stay, the age follows the
    // calendar's last date.
    choose(t, QStringLiteral("17-08-19"));
    EXPECT_EQ(t->Label3->text(), " ");
    EXPECT_EQ(t->l_wuku->text(), "Manahil");
    EXPECT_EQ(t->Calendar1->selectedDate(), d(17, 8, 1945));
    // 17 August has not come yet on 10-3-2026, so the age is 80 and not 81. It is still reckoned
    // from 1945, the last date that could be read.
    EXPECT_TRUE(t->Label5->text().startsWith(QStringLiteral("Usia 80 tahun")));
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_F(Calendar, ProsesMovesTheDateByTheCount) {
    tanggalan* t = open();
    t->Timer1_Timer();
    EXPECT_FALSE(t->Command2->isEnabled()) << "nothing to move by";
    struct Case { const char* from; const char* count; const char* direction; const char* to; };
    // The dot in "1.000" groups thousands: the date moves 1000 days, to 04-12-2028, not one. A
    // count that is no number still enables the button but moves by nothing; the date is only
    // written anew, so "1-3-2026" becomes "01-03-2026".
    const Case cases[] = {
        {"10-03-2026", "7", "Mundur", "03-03-2026"},
        {"10-03-2026", "7", "Maju", "17-03-2026"},
        {"10-03-2026", "1.000", "Maju", "04-12-2028"},
        {"10-03-2026", "abc", "Maju", "10-03-2026"},
        {"1-3-2026", "abc", "Maju", "01-03-2026"},   // rewritten in the short form
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.count) + " " + c.direction);
        t->Text1->setText(QString::fromUtf8(c.from));
        t->Text2->setText(QString::fromUtf8(c.count));
        t->Combo1->setCurrentText(QString::fromUtf8(c.direction));
        // The tick enables the button once a count is there. It must run before the click, because
        // a disabled button ignores click() and the round before left the count empty.
        t->Timer1_Timer();
        EXPECT_TRUE(t->Command2->isEnabled());
        t->Command2->click();
        EXPECT_EQ(t->Text1->text(), QString::fromUtf8(c.to));
        EXPECT_EQ(t->Text2->text(), "");
        // No tick is run after the click, so "Proses" itself has to take the calendar along with
        // the text.
        EXPECT_EQ(t->Calendar1->selectedDate(), text::readDate(QString::fromUtf8(c.to)));
    }
}

TEST_F(Calendar, FortunesOfTheDayAndTheSignAreListedOnceAndEmptiedOnClose) {
    tanggalan* t = open();
    choose(t, QStringLiteral("17-08-1945"));
    t->Command1->click();
    // find only looks for an open window and gives null if there is none, so this proves that the
    // click opened it.
    Frm_ramalan* f = forms::find<Frm_ramalan>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->l_hari->text(), "Jum'at Legi");
    EXPECT_EQ(f->l_tgl->text(), "17-08-1945");
    EXPECT_EQ(f->l_wuku->text(), "Manahil");
    EXPECT_EQ(f->l_bintang->text(), "Leo");
    QStringList list = f->fortunes();
    // One fortune belongs to the day and one to the sign; the day's comes first.
    ASSERT_EQ(list.size(), 2);
    EXPECT_TRUE(list[0].contains(QStringLiteral("Jum'at Legi")));
    EXPECT_EQ(f->DBGrid1->rowCount(), 2);
    EXPECT_FALSE(t->isEnabled()) << "the calendar waits while the fortunes are open";
    EXPECT_EQ(shown(), 2);
    const auto keys = office->open(QString::fromUtf8(dbfile::Settatik))->select(QString::fromUtf8(RamalanShow::Table));
    // The key joins the day label of the chosen date with today's date and time, not with the
    // chosen date: "Jum'at Legi", "10-03-2026", "14:05:09".
    EXPECT_EQ(db::asText(keys[0][RamalanShow::Kode]), "Jum'at Legi10-03-202614:05:09");

    // Back from another form: no second look-up.
    t->activate();
    f->activate();
    // A second look-up would have added its rows again, making four.
    EXPECT_EQ(shown(), 2);

    // The copy: A2.. with the fortunes, A1 empty.
    const QString path = f->Command1_Click();
    ASSERT_FALSE(path.isEmpty());
    office::Workbook book;
    ASSERT_TRUE(book.open(path));
    office::Sheet* s = book.sheet(0);
    ASSERT_NE(s, nullptr);
    // Cells are addressed by row and column from 1, so (1, 1) is A1. Either no value or an empty
    // text counts as empty.
    EXPECT_FALSE(s->value(1, 1).isValid() && !s->value(1, 1).toString().isEmpty());
    EXPECT_EQ(s->value(2, 1).toString(), list[0]);
    EXPECT_EQ(s->value(3, 1).toString(), list[1]);

    // The printout: the heading lines in 20 points, one line per fortune.
    office::LinePrinter::resetRun();
    f->Command2->click();
    const auto& pages = office::LinePrinter::lastPages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].lineTexts(1), QStringList{"RAMALAN"});
    EXPECT_EQ(pages[0].lineTexts(2), QStringList{"17-08-1945, Jum'at Legi"});
    // Two heading lines and two fortunes.
    EXPECT_EQ(pages[0].lines, 4);
    EXPECT_EQ(pages[0].items[0].size, 20);

    f->unload();
    // Closing the window takes its rows out of the table, so the next one starts with none.
    EXPECT_EQ(shown(), 0);
    EXPECT_TRUE(t->isEnabled());
    // The calendar has been activated again by now; its directions must not have been added a
    // second time.
    EXPECT_EQ(t->Combo1->count(), 2);
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_F(Calendar, SignFoundInAnyCaseDayKeyOnlyExactlyNoneSaysSo) {
    auto settatik = office->open(QString::fromUtf8(dbfile::Settatik));
    // Changes the stored sign to capitals, while the window below asks for "Leo". A match then
    // shows that letter case does not count for signs.
    settatik->exec(QStringLiteral("UPDATE \"Ramalan Bintang\" SET \"Bintang\" = 'LEO' WHERE \"Bintang\" = 'Leo'"));
    tanggalan* t = open();
    // A day key in other letter case is not found; the sign is.
    auto* f = forms::get<Frm_ramalan>();
    // The labels are the search keys and must be filled before show(), which does the look-up.
    f->l_hari->setText(QStringLiteral("JUM'AT LEGI"));
    f->l_bintang->setText(QStringLiteral("Leo"));
    f->show();
    // Only the fortune of the sign is left; with the day matched as well there would be two.
    EXPECT_EQ(f->fortunes().size(), 1);
    f->unload();
    // An unloaded form is deleted later. The flush finishes that, so the next get builds a new
    // window with a look-up of its own.
    ui::flushDeletedForms();

    // Neither: the message, and the window closes again.
    t->setEnabled(true);
    f = forms::get<Frm_ramalan>();
    // The weekday alone is not a full day key, and no sign is called "Naga", so both look-ups come
    // back empty.
    f->l_hari->setText(QStringLiteral("Jum'at"));
    f->l_bintang->setText(QStringLiteral("Naga"));
    f->show();
    // Must hold before last() is read, and shows that two failed look-ups give one message, not
    // two.
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Maaf, ramalan tidak kami temukan");
    EXPECT_EQ(boxes->last().title, "PEMBERITAHUAN");
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<Frm_ramalan>(), nullptr);
    EXPECT_TRUE(t->isEnabled());
    // The failed look-up left no rows behind either.
    EXPECT_EQ(shown(), 0);
}

}  // namespace

// The fortune window of another program on the same folder (a second window with a connection
// of its own) lists its own day, and its closing leaves this window's list as it was; a row left
// by a program that was killed with its window open shows in neither and goes once neither is
// open.
TEST_F(Calendar, TheFortuneWindowOfAnotherProgramKeepsToItsOwnRows) {
    tanggalan* t = open();
    choose(t, QStringLiteral("17-08-1945"));
    t->Command1->click();
    Frm_ramalan* a = forms::find<Frm_ramalan>();
    ASSERT_NE(a, nullptr);
    // Kept as the measure for later: the list of this window must read the same while the other is
    // open and after it has closed.
    const QStringList mine = a->fortunes();
    ASSERT_EQ(mine.size(), 2);
    // A row as a killed program's window left it.
    office->open(QString::fromUtf8(dbfile::Settatik))
        ->insert(QString::fromUtf8(RamalanShow::Table), {QStringLiteral("Senin Pon01-01-202609:00:00"),
                                                         QStringLiteral("ramalan yang tertinggal")});

    // Built with new, not fetched through forms::get, because it has to stand beside the open
    // window as a second one.
    auto* b = new Frm_ramalan();
    b->l_hari->setText(QStringLiteral("Jum'at Legi"));
    b->l_bintang->setText(QStringLiteral("Naga"));
    b->show();
    // Only the day is found, as "Naga" is no sign. It is the same day fortune that the first
    // window lists, yet each window keeps a row of its own.
    EXPECT_EQ(b->fortunes().size(), 1);
    EXPECT_EQ(a->fortunes(), mine);
    // Two rows of the first window, one of the second and the one left behind.
    EXPECT_EQ(shown(), 4);
    b->unload();
    ui::flushDeletedForms();
    EXPECT_EQ(a->fortunes(), mine);
    // Only the second window's row has gone. The row left behind stays as long as a window is
    // open, so its removal cannot touch a list in use.
    EXPECT_EQ(shown(), 3);
    a->unload();
    // With the last window closed the row left behind goes too, not just the two of this window.
    EXPECT_EQ(shown(), 0);
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

namespace {

// Two programs copy their fortunes into a workbook within one second: each clerk's workbook is
// a file of its own, handed to his spreadsheet program, with his window's fortunes.
TEST_F(Calendar, TwoCopiesOfTheFortunesOfOneSecondAreTwoFiles) {
    tanggalan* t = open();
    choose(t, QStringLiteral("17-08-1945"));
    t->Command1->click();
    Frm_ramalan* a = forms::find<Frm_ramalan>();
    ASSERT_NE(a, nullptr);
    auto* b = new Frm_ramalan();   // the other program's window
    b->l_hari->setText(QStringLiteral("Jum'at Legi"));
    b->l_bintang->setText(QStringLiteral("Naga"));
    b->show();
    // The clock stands still, so both copies fall in the same second and a name made from the time
    // alone would be the same for both.
    const QString theirs = b->Command1_Click();
    const QString mine = a->Command1_Click();
    ASSERT_FALSE(theirs.isEmpty());
    ASSERT_FALSE(mine.isEmpty());
    EXPECT_NE(theirs, mine);
    // Reads a copy back from disk: column A from row 2 down to the first empty cell. A file that
    // cannot be opened gives a marker text, so it is not mistaken for an empty list.
    const auto listed = [](const QString& path) {
        office::Workbook book;
        QStringList out;
        if (!book.open(path)) return QStringList{"<unreadable>"};
        for (int row = 2; !book.sheet(0)->value(row, 1).toString().isEmpty(); ++row)
            out << book.sheet(0)->value(row, 1).toString();
        return out;
    };
    EXPECT_EQ(listed(theirs), b->fortunes());
    EXPECT_EQ(listed(mine), a->fortunes());
    // The lists differ because the first window has the fortune of the sign besides that of the
    // day.
    EXPECT_NE(listed(theirs), listed(mine));
    b->unload();
    ui::flushDeletedForms();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

}  // namespace
