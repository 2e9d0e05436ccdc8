// Date box that can be empty, three-state tick box, plain rich text box, picture box.
#include "platform/ui/Controls.h"

#include "platform/sys/Clock.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/FileModes.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(DatePickerUi, StartsEmptyAndHoldsADateOrNone) {
    ui::DatePicker d;
    EXPECT_TRUE(d.isEmpty());
    EXPECT_FALSE(d.value().isValid());
    EXPECT_EQ(d.displayedText(), "");
    QSignalSpy changed(&d, &ui::DatePicker::valueChanged);

    d.setValue(QDate(2024, 2, 29));
    EXPECT_FALSE(d.isEmpty());
    EXPECT_EQ(d.value(), QDate(2024, 2, 29));
    EXPECT_EQ(d.displayedText(), "29-02-2024");
    EXPECT_EQ(d.text(), "29-02-2024");

    d.clear();
    EXPECT_TRUE(d.isEmpty());
    EXPECT_EQ(d.displayedText(), "");
    ASSERT_EQ(changed.count(), 2);
    EXPECT_FALSE(changed.at(1).at(0).toDate().isValid());

    d.setValue(QDate(1990, 1, 5));
    d.show();
    QTest::keyClick(&d, Qt::Key_Delete);   // the user empties it
    EXPECT_TRUE(d.isEmpty());
}

// Digits typed into an empty box are the date, day first, each part moving on when it is full.
TEST(DatePickerUi, DigitsTypedIntoAnEmptyBoxAreTheDate) {
    for (const char* typed : {"15081985"}) {
        ui::DatePicker d;
        d.show();
        QTest::keyClicks(&d, typed);
        EXPECT_EQ(d.value(), QDate(1985, 8, 15)) << typed << ": " << d.text().toStdString();
    }
}

// A date box on a window with a box after it, as on a form: Tab must reach the next box.
class DateTyping : public ::testing::Test {
protected:
    void SetUp() override {
        auto* lay = new QHBoxLayout(&window);
        before = new QLineEdit(&window);
        picker = new ui::DatePicker(&window);
        after = new QLineEdit(&window);
        lay->addWidget(before);
        lay->addWidget(picker);
        lay->addWidget(after);
        picker->setValue(QDate(2025, 2, 20));
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // A click on the character at `at` of the text (0 the day's first digit).
    void clickAt(int at) {
        QLineEdit* line = picker->findChild<QLineEdit*>();
        const int y = line->height() / 2;
        for (int x = 0; x < line->width(); ++x) {
            if (line->cursorPositionAt(QPoint(x, y)) == at) {
                QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(x + 1, y));
                return;
            }
        }
        FAIL() << "no place in the box for character " << at;
    }
    QString shown() const { return picker->text(); }

    QWidget window;
    QLineEdit* before = nullptr;
    ui::DatePicker* picker = nullptr;
    QLineEdit* after = nullptr;
};

// A click selects the part under it and digits replace that part; a full part moves on to the
// next; Ctrl+A and a whole date, with or without separators, replaces the date.
TEST_F(DateTyping, EachPartTakesTheDigitsTypedOverIt) {
    struct Case {
        const char* what;
        int click;              // character clicked (-1: none, Ctrl+A first)
        const char* typed;
        QDate expected;
    };
    const Case cases[] = {
        {"click on the day", 0, "15", QDate(2025, 2, 15)},
        {"click just right of the day", 2, "15", QDate(2025, 2, 15)},
        {"click on the month", 4, "11", QDate(2025, 11, 20)},
        {"month of one digit moves on to the year", 3, "31990", QDate(1990, 3, 20)},
        {"click on the year", 8, "1985", QDate(1985, 2, 20)},
        {"day of one digit moves on", 1, "407", QDate(2025, 7, 4)},
        {"day, month and year in a row", 0, "05031990", QDate(1990, 3, 5)},
        {"whole date", -1, "03122025", QDate(2025, 12, 3)},
        {"whole date with dashes", -1, "15-12-2026", QDate(2026, 12, 15)},
        {"short parts with slashes", -1, "5/3/1990", QDate(1990, 3, 5)},
        {"a day of one digit ended by its separator", -1, "1-3-1990", QDate(1990, 3, 1)},
        {"the 31st over February, then December", -1, "31122024", QDate(2024, 12, 31)},
        {"the 29th of February in a leap year", -1, "29022024", QDate(2024, 2, 29)},
        {"no such day begins anew", 0, "35", QDate(2025, 2, 5)},
        {"a day of 4 or more moves on at once", 0, "45", QDate(2025, 5, 4)},
        {"letters are not taken", 0, "x1y2", QDate(2025, 2, 12)},
    };
    for (const Case& c : cases) {
        picker->setValue(QDate(2025, 2, 20));
        picker->setFocus();
        if (c.click >= 0) clickAt(c.click);
        else QTest::keyClick(picker, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(picker, QString::fromLatin1(c.typed));
        QTest::keyClick(picker, Qt::Key_Tab);
        EXPECT_EQ(picker->value(), c.expected) << c.what << ": shows " << shown().toStdString();
    }
}

// A day the month does not have shows as typed and is no date: when the year is finished, or
// the clerk leaves the box, it is said once and the day is selected for typing again; the box
// never holds another date in its place.
TEST_F(DateTyping, ADayTheMonthDoesNotHaveIsSaidAndNeverTakenForAnother) {
    auto& boxes = static_cast<ui::ScriptedDialogs&>(ui::Dialogs::instance());
    struct Case {
        const char* what;
        QDate from;             // the date the box held
        int click;              // character clicked (-1: none, Ctrl+A first)
        const char* typed;
        bool tab;               // Tab pressed after the digits
        const char* shown;
    };
    const Case cases[] = {
        {"the 31st of February, the year finished", QDate(2025, 2, 20), -1, "31022026", false, "31-02-2026"},
        {"the 29th of February of a year without it", QDate(2025, 2, 20), -1, "29022023", false, "29-02-2023"},
        {"the 31st and then April, Tab", QDate(2025, 2, 20), -1, "3104", true, "31-04-2025"},
        {"a year of two digits, Tab", QDate(2025, 2, 20), -1, "310226", true, "31-02-2026"},
        {"a month typed under a day it lacks", QDate(2025, 1, 31), 4, "02", true, "31-02-2025"},
        {"a year typed under the 29th of February", QDate(2024, 2, 29), 8, "2025", false, "29-02-2025"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        picker->setValue(c.from);
        picker->setFocus();
        if (c.click >= 0) clickAt(c.click);
        else QTest::keyClick(picker, Qt::Key_A, Qt::ControlModifier);
        QSignalSpy changed(picker, &ui::DatePicker::valueChanged);
        boxes.clear();
        QTest::keyClicks(picker, QString::fromLatin1(c.typed));
        if (c.tab) QTest::keyClick(picker, Qt::Key_Tab);
        EXPECT_EQ(shown(), c.shown);
        EXPECT_FALSE(picker->value().isValid()) << picker->value().toString().toStdString();
        ASSERT_EQ(boxes.boxes.size(), 1u) << boxes.describe().toStdString();
        EXPECT_EQ(boxes.last().text, "Format tanggal salah\r\nIsikan dengan format TANGGAL-BULAN-TAHUN");
        EXPECT_EQ(boxes.last().title, "Kesalahan Tanggal");
        EXPECT_EQ(boxes.last().icon, ui::Critical);
        EXPECT_TRUE(picker->hasFocus());
        EXPECT_EQ(picker->findChild<QLineEdit*>()->selectedText(), QString::fromLatin1(c.shown).left(2));
        // The month's last day in its place was never given to the form.
        const QDate held = QDate::fromString(QString::fromLatin1(c.shown).mid(3), "MM-yyyy");
        const QDate lastDay(held.year(), held.month(), held.daysInMonth());
        for (const auto& signal : changed) EXPECT_NE(signal.at(0).toDate(), lastDay);
        // The day typed again makes it a date, and Tab leaves.
        QTest::keyClicks(picker, "28");
        EXPECT_EQ(picker->value().day(), 28);
        EXPECT_EQ(shown(), QStringLiteral("28") + QString::fromLatin1(c.shown).mid(2));
        QTest::keyClick(picker, Qt::Key_Tab);
        EXPECT_TRUE(after->hasFocus());
        EXPECT_EQ(boxes.boxes.size(), 1u) << boxes.describe().toStdString();
    }
}

// Leaving the box for another by the keyboard or by a click is said once, and the clerk comes
// back to the day; a date set by code replaces the day typed.
TEST_F(DateTyping, LeavingADayTheMonthLacksBringsTheClerkBack) {
    auto& boxes = static_cast<ui::ScriptedDialogs&>(ui::Dialogs::instance());
    picker->setFocus();
    clickAt(0);
    QTest::keyClick(picker, Qt::Key_3);
    QSignalSpy changed(picker, &ui::DatePicker::valueChanged);
    QTest::keyClick(picker, Qt::Key_0);
    EXPECT_EQ(shown(), "30-02-2025");
    EXPECT_EQ(changed.count(), 0);   // no 28th of February meanwhile
    after->setFocus();
    ASSERT_EQ(boxes.boxes.size(), 1u) << boxes.describe().toStdString();
    EXPECT_TRUE(picker->hasFocus());
    EXPECT_EQ(shown(), "30-02-2025");

    boxes.clear();
    QTest::mouseClick(after, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !boxes.boxes.empty(); }, 2000));
    EXPECT_EQ(boxes.boxes.size(), 1u) << boxes.describe().toStdString();
    EXPECT_TRUE(picker->hasFocus());
    EXPECT_EQ(picker->findChild<QLineEdit*>()->selectedText(), "30");

    // Enter takes nothing from it either.
    QTest::keyClick(picker, Qt::Key_Return);
    EXPECT_EQ(shown(), "30-02-2025");
    EXPECT_FALSE(picker->value().isValid());
    // The month stepped keeps the day: March has it.
    clickAt(4);
    QTest::keyClick(picker, Qt::Key_Up);
    EXPECT_EQ(picker->value(), QDate(2025, 3, 30));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toDate(), QDate(2025, 3, 30));

    clickAt(4);
    QTest::keyClicks(picker, "02");
    EXPECT_FALSE(picker->value().isValid());
    picker->setValue(QDate(2025, 2, 28));
    EXPECT_EQ(shown(), "28-02-2025");
    EXPECT_EQ(picker->value(), QDate(2025, 2, 28));
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(1).at(0).toDate(), QDate(2025, 2, 28));
    boxes.clear();
    QTest::keyClick(picker, Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus());
    EXPECT_TRUE(boxes.boxes.empty()) << boxes.describe().toStdString();
}

// Tab and Shift+Tab leave the box at once, whatever part is selected; Left, Right and the
// separators move between the parts.
TEST_F(DateTyping, TabLeavesTheBoxAndTheArrowsMoveBetweenTheParts) {
    for (int click : {0, 4, 8}) {
        picker->setFocus();
        clickAt(click);
        QTest::keyClick(picker, Qt::Key_Tab);
        EXPECT_TRUE(after->hasFocus()) << "Tab from character " << click;
        picker->setFocus();
        clickAt(click);
        QTest::keyClick(picker, Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_TRUE(before->hasFocus()) << "Shift+Tab from character " << click;
    }
    // Entered with Tab the day is selected.
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_TRUE(picker->hasFocus());
    QTest::keyClicks(picker, "07");
    QTest::keyClick(picker, Qt::Key_Right);
    QTest::keyClicks(picker, "2030");
    QTest::keyClick(picker, Qt::Key_Left);
    QTest::keyClick(picker, Qt::Key_Left);
    QTest::keyClicks(picker, "9");
    QTest::keyClick(picker, Qt::Key_End);
    QTest::keyClick(picker, Qt::Key_Home);
    QTest::keyClicks(picker, "1");
    QTest::keyClick(picker, Qt::Key_Tab);
    EXPECT_EQ(picker->value(), QDate(2030, 2, 1)) << shown().toStdString();
    EXPECT_TRUE(after->hasFocus());
}

// A year of two digits is taken when the clerk moves on; one of one or three digits is not, and
// leaves the year the box had. Up and Down step the selected part.
TEST_F(DateTyping, AShortYearIsTakenOrLeftAndTheArrowsStep) {
    struct Case { const char* typed; QDate expected; };
    const QByteArray thisYear = QByteArray::number(sys::today().year() % 100).rightJustified(2, '0');
    const Case cases[] = {
        {"85", QDate(1985, 2, 20)},
        {"2", QDate(2025, 2, 20)},
        {"198", QDate(2025, 2, 20)},
        {thisYear.constData(), QDate(sys::today().year(), 2, 20)},
    };
    for (const Case& c : cases) {
        picker->setValue(QDate(2025, 2, 20));
        picker->setFocus();
        clickAt(8);
        QTest::keyClicks(picker, QString::fromLatin1(c.typed));
        QTest::keyClick(picker, Qt::Key_Tab);
        EXPECT_EQ(picker->value(), c.expected) << c.typed << ": shows " << shown().toStdString();
        EXPECT_EQ(shown(), picker->value().toString("dd-MM-yyyy")) << c.typed;
    }
    picker->setValue(QDate(2025, 2, 20));
    picker->setFocus();
    clickAt(4);
    QTest::keyClick(picker, Qt::Key_Up);
    QTest::keyClick(picker, Qt::Key_Up);
    clickAt(0);
    QTest::keyClick(picker, Qt::Key_Down);
    EXPECT_EQ(picker->value(), QDate(2025, 4, 19));
    // Delete empties the box; a digit then starts from today, day first.
    QTest::keyClick(picker, Qt::Key_Delete);
    EXPECT_TRUE(picker->isEmpty());
    QTest::keyClicks(picker, "09");
    EXPECT_EQ(picker->value(), QDate(sys::today().year(), sys::today().month(), 9));
}

TEST(DatePickerUi, WithoutEmptyStateAnInvalidDateChangesNothing) {
    ui::DatePicker d;
    d.setValue(QDate(2020, 7, 1));
    d.setAllowEmpty(false);
    d.setValue(QDate());
    d.clear();
    EXPECT_EQ(d.value(), QDate(2020, 7, 1));
}

// The same date or text again writes nothing (no layout, no signal); a date typed but not yet
// taken is still replaced by the value set.
TEST(DatePickerUi, TheSameValueAgainWritesNothing) {
    ui::DatePicker d;
    d.setValue(QDate(1985, 8, 15));
    QSignalSpy edited(&d, &QDateEdit::dateChanged);
    d.setValue(QDate(1985, 8, 15));
    EXPECT_EQ(edited.count(), 0);
    d.clear();
    d.clear();
    EXPECT_EQ(edited.count(), 1);
    EXPECT_TRUE(d.isEmpty());

    QLineEdit box;
    QSignalSpy changed(&box, &QLineEdit::textChanged);
    ui::setText(&box, "BUDI");
    ui::setText(&box, "BUDI");
    ui::setText(&box, "");
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(box.text(), "");
}

TEST(CheckBox3Ui, ValuesAndClicks) {
    ui::CheckBox3 c("Aktif");
    EXPECT_EQ(c.value(), 0);
    struct Case { int set; int read; Qt::CheckState state; };
    for (const Case& k : {Case{1, 1, Qt::Checked}, Case{2, 2, Qt::PartiallyChecked},
                          Case{0, 0, Qt::Unchecked}, Case{5, 0, Qt::Unchecked}}) {
        c.setValue(k.set);
        EXPECT_EQ(c.value(), k.read) << k.set;
        EXPECT_EQ(c.checkState(), k.state) << k.set;
    }
    c.setValue(2);
    c.click();   // grayed -> checked
    EXPECT_EQ(c.value(), 1);
    c.click();
    EXPECT_EQ(c.value(), 0);
    c.click();   // never grayed by a click
    EXPECT_EQ(c.value(), 1);
}

TEST(RichTextBoxUi, PlainText) {
    ui::RichTextBox r;
    r.setText("Baris satu\nBaris <b>dua</b>");
    EXPECT_EQ(r.text(), "Baris satu\nBaris <b>dua</b>");
    r.setLocked(true);
    EXPECT_TRUE(r.isLocked());
}

class PictureBoxUi : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString write(const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    QString picture(const QString& name, const char* format, QSize size) {
        QImage img(size, QImage::Format_RGB32);
        img.fill(Qt::darkGreen);
        const QString tmp = dir.filePath("tmp-picture");
        EXPECT_TRUE(img.save(tmp, format));
        const QString path = dir.filePath(name);
        QFile::remove(path);
        EXPECT_TRUE(QFile::rename(tmp, path));
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(PictureBoxUi, ReadsAPictureByItsContentWhateverItsExtension) {
    ui::PictureBox p;
    struct Case { const char* name; const char* format; };
    for (const Case& c : {Case{"3301.gbr", "PNG"}, Case{"3302.jpg", "PNG"}, Case{"ttd.dat", "BMP"},
                          Case{"foto", "JPG"}}) {
        const QString path = picture(c.name, c.format, QSize(40, 30));
        EXPECT_TRUE(p.load(path)) << c.name;
        EXPECT_TRUE(p.hasPicture()) << c.name;
        EXPECT_EQ(p.picture().size(), QSize(40, 30)) << c.name;
        EXPECT_EQ(p.path(), path);
        EXPECT_FALSE(p.pixmap().isNull());
    }
}

TEST_F(PictureBoxUi, ShowsNothingWhenTheFileIsNoPicture) {
    ui::PictureBox p;
    ASSERT_TRUE(p.load(picture("a.gbr", "PNG", QSize(10, 10))));
    const QString text = write("catatan.gbr", "Ini bukan gambar, hanya teks biasa.\n");
    EXPECT_FALSE(p.load(text));
    EXPECT_FALSE(p.hasPicture());
    EXPECT_TRUE(p.pixmap().isNull());
    EXPECT_EQ(p.path(), "");

    ASSERT_TRUE(p.load(picture("b.gbr", "PNG", QSize(10, 10))));
    EXPECT_FALSE(p.load(dir.filePath("tidak-ada.gbr")));
    EXPECT_TRUE(p.pixmap().isNull());
    EXPECT_FALSE(p.load(write("kosong.gbr", "")));
    EXPECT_FALSE(p.load(QString()));
}

// A photo or a signature written is an ordinary file of the office folder: the other desks
// read it as they read a letter (the mode of a plainly created file, the umask respected).
TEST_F(PictureBoxUi, APictureWrittenHasTheModeOfAPlainlyCreatedFile) {
    QImage img(QSize(8, 6), QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    for (unsigned mask : {022u, 002u, 027u}) {
        const support::Umask set(mask);
        const QString photo = dir.filePath(QStringLiteral("3301-%1.jpg").arg(mask, 0, 8));
        ASSERT_TRUE(ui::PictureBox::writeImage(img, photo));
        EXPECT_EQ(support::modeOf(photo), support::plainlyCreatedMode(dir.filePath("plain")))
            << "umask " << std::oct << mask;
        EXPECT_EQ(support::modeOf(photo), 0666u & ~mask);
    }
}

// A picture copied in from a file the clerk chose ends as one the program writes, whatever the
// chosen file's permissions: as it is (the kind its name says already) or converted.
TEST_F(PictureBoxUi, APictureCopiedInHasTheModeOfAPlainlyCreatedFile) {
    const support::Umask set(022);
    const QString chosen = picture("kamera.jpg", "JPG", QSize(8, 6));
    ASSERT_TRUE(QFile::setPermissions(chosen, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    for (const char* target : {"3301.jpg", "3301.png"}) {
        SCOPED_TRACE(target);
        ASSERT_TRUE(ui::PictureBox::copyPicture(chosen, dir.filePath(QString::fromUtf8(target))));
        EXPECT_EQ(support::modeOf(dir.filePath(QString::fromUtf8(target))), support::plainlyCreatedMode(dir.filePath("plain")));
    }
}

TEST_F(PictureBoxUi, StretchScalesToTheBox) {
    ui::PictureBox p;
    p.setStretch(true);
    EXPECT_TRUE(p.hasScaledContents());
    p.setStretch(false);
    EXPECT_FALSE(p.hasScaledContents());
}

}  // namespace
