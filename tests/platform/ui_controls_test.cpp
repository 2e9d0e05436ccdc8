// Date box that can be empty, three-state tick box, plain rich text box, picture box.
#include "platform/ui/Controls.h"

#include <QFile>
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

TEST_F(PictureBoxUi, StretchScalesToTheBox) {
    ui::PictureBox p;
    p.setStretch(true);
    EXPECT_TRUE(p.hasScaledContents());
    p.setStretch(false);
    EXPECT_FALSE(p.hasScaledContents());
}

}  // namespace
