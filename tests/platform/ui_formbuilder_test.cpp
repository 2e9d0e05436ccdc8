// A form's controls made by the builder: found under the form by their system names, with the
// settings every form gives that kind of control.
#include "platform/ui/FormBuilder.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/db/Database.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FieldBox.h"

namespace {

TEST(FormBuilderUi, ControlsCarryTheirNamesAndTheFormsCommonSettings) {
    QDialog form;
    const ui::FormBuilder make(&form);
    make.label("l_kode", QStringLiteral("New"));
    make.line("txt_Induk", 20);
    make.line("txt_nokk", QStringLiteral("Isikan Nomor KK lalu Enter"));
    make.combo("txt_rw");
    make.combo("txt_agama", ui::ComboStyle::DropdownList);
    make.button("Simpan", QStringLiteral("Simpan"), QStringLiteral("Simpan data"));
    make.date("txt_tgllhr");
    make.check("Check1", QStringLiteral("Hari Pasaran"), QStringLiteral("tip"));
    make.check3("c_utofile", QStringLiteral("Automatis"));
    make.picture("Image1", QStringLiteral("Klik sini"));
    QLabel* caption = make.caption(QStringLiteral("No. Induk"));

    struct Case { const char* name; const char* type; const char* text; const char* tip; };
    const Case cases[] = {
        {"l_kode", "QLabel", "New", ""},
        {"txt_Induk", "QLineEdit", "", ""},
        {"txt_nokk", "QLineEdit", "", "Isikan Nomor KK lalu Enter"},
        {"txt_rw", "QComboBox", "", ""},
        {"Simpan", "QPushButton", "Simpan", "Simpan data"},
        {"txt_tgllhr", "ui::DatePicker", "", ""},
        {"Check1", "QCheckBox", "Hari Pasaran", "tip"},
        {"c_utofile", "ui::CheckBox3", "Automatis", ""},
        {"Image1", "ui::PictureBox", "", "Klik sini"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* w = form.findChild<QWidget*>(QString::fromUtf8(c.name));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->parentWidget(), &form);
        EXPECT_STREQ(w->metaObject()->className(), c.type);
        EXPECT_EQ(w->toolTip(), c.tip);
        QString text;
        if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
        if (*c.text) {
            EXPECT_EQ(text, c.text);
        }
    }
    EXPECT_EQ(caption->parentWidget(), &form);
    EXPECT_TRUE(caption->objectName().isEmpty());
    EXPECT_EQ(caption->text(), "No. Induk");

    EXPECT_EQ(form.findChild<QLineEdit*>("txt_Induk")->maxLength(), 20);
    EXPECT_EQ(form.findChild<QLineEdit*>("txt_nokk")->maxLength(), QLineEdit().maxLength());
    EXPECT_TRUE(form.findChild<QComboBox*>("txt_rw")->isEditable());
    EXPECT_FALSE(form.findChild<QComboBox*>("txt_agama")->isEditable());
    EXPECT_EQ(form.findChild<QComboBox*>("txt_rw")->minimumContentsLength(), 8);
    auto* picture = form.findChild<ui::PictureBox*>("Image1");
    EXPECT_TRUE(picture->stretch());
    EXPECT_EQ(picture->frameShape(), QFrame::Box);
}

// Enter in a box of a dialog never presses a made button: the boxes handle Enter themselves.
TEST(FormBuilderUi, EnterInABoxDoesNotPressAButton) {
    QDialog form;
    const ui::FormBuilder make(&form);
    QLineEdit* box = make.line("txt_nama");
    QPushButton* simpan = make.button("Simpan", QStringLiteral("Simpan"));
    QSignalSpy clicked(simpan, &QPushButton::clicked);
    form.show();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_FALSE(simpan->isDefault());
}

}  // namespace

// A clock beside buttons in a row without room to spare: its first tick moves no button (a
// click aimed at a button just shown lands on it).
TEST(FormBuilderUi, AClocksFirstTickMovesNothingBesideIt) {
    for (const QString& prefix : {QString(), QStringLiteral("Jam ")}) {
        SCOPED_TRACE(prefix.toStdString());
        QWidget form;
        const ui::FormBuilder make(&form);
        auto* row = new QHBoxLayout(&form);
        auto* box = make.line("txt_KTP");
        QPushButton* button = make.button("CAri", QStringLiteral("Mencari"));
        QLabel* clock = make.clock("l_jam", prefix);
        row->addWidget(box, 1);
        row->addWidget(button);
        row->addWidget(clock);
        form.resize(400, 40);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        const QRect before = button->geometry();
        for (const char* time : {"23:59:58", "00:00:00", "18:48:08"}) {
            clock->setText(prefix + QString::fromLatin1(time));
            row->activate();
            EXPECT_EQ(button->geometry(), before) << time;
            EXPECT_GE(clock->width(), clock->QLabel::sizeHint().width()) << "the time is cut";
        }
    }
}

// A box made for a field of a layout takes as many characters typed as the field holds, and
// tells which field it shows; a combo box's text box tells its combo box's binding.
TEST(FormBuilderUi, ABoxOfAFieldTakesTheFieldsWidthTyped) {
    const db::TableLayout layout{QStringLiteral("T"),
                                 {{QStringLiteral("Nama"), db::FieldType::Text, 100},
                                  {QStringLiteral("Catatan"), db::FieldType::Memo, 0},
                                  {QStringLiteral("Jumlah"), db::FieldType::Integer, 0},
                                  {QStringLiteral("RT"), db::FieldType::Text, 10}}};
    QDialog form;
    const ui::FormBuilder make(&form);
    struct Case {
        const char* what;
        QLineEdit* box;
        int field;
        int limit;
    };
    QComboBox* rt = make.combo("txt_rt", layout, 3);
    QComboBox* pick = make.combo("txt_pick", layout, 3, ui::ComboStyle::DropdownList);
    const Case cases[] = {
        {"text", make.line("TXT_NAMA", layout, 0), 0, 100},
        {"text, a narrower limit kept", make.line("txt_tgl", layout, 0, 10), 0, 10},
        {"text, a limit wider than the field", make.line("txt_lebar", layout, 0, 300), 0, 100},
        {"memo", make.line("txt_catatan", layout, 1), 1, 0},
        {"number", make.line("txt_jumlah", layout, 2), 2, 0},
        {"number with a limit", make.line("txt_nilai", layout, 2, 30), 2, 30},
        {"with a tip", make.line("txt_nama2", layout, 0, QStringLiteral("Nama")), 0, 100},
        {"a combo box's text", rt->lineEdit(), 3, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ui::typingLimit(c.box), c.limit);
        EXPECT_EQ(c.box->maxLength(), 32767) << "a box that cuts what it shows";
        const std::optional<ui::FieldBinding> b = ui::fieldBinding(c.box);
        ASSERT_TRUE(b.has_value());
        EXPECT_EQ(b->table, &layout);
        EXPECT_EQ(b->field, c.field);
        EXPECT_FALSE(ui::isNotStored(c.box));
    }
    EXPECT_TRUE(ui::fieldBinding(pick).has_value());   // pick-only: no text box to limit
    EXPECT_EQ(form.findChild<QLineEdit*>(QStringLiteral("txt_nama2"))->toolTip(), "Nama");

    // Bound again (the field the clerk chose), the box takes the new field's width.
    QLineEdit* again = make.line("txt_lagi", layout, 0);
    ui::bindField(again, layout, 3);
    EXPECT_EQ(ui::typingLimit(again), 10);
    EXPECT_EQ(ui::fieldBinding(again)->field, 3);

    // A box no table keeps, and one made without either mark.
    QComboBox* search = ui::notStored(make.combo("txt_cari"));
    EXPECT_TRUE(ui::isNotStored(search->lineEdit()));
    EXPECT_FALSE(ui::fieldBinding(search->lineEdit()).has_value());
    QLineEdit* plain = make.line("txt_polos", 20);
    EXPECT_FALSE(ui::isNotStored(plain));
    EXPECT_FALSE(ui::fieldBinding(plain).has_value());
}

// The clerk types no more than the field holds, a paste included; what the program puts into the
// box stays whole however long (the write refuses it), and may be shortened but not lengthened.
// A validator the box had keeps its say.
TEST(FormBuilderUi, TheWidthHoldsTheTypingNotWhatTheProgramShows) {
    const db::TableLayout layout{QStringLiteral("T"), {{QStringLiteral("Nama"), db::FieldType::Text, 5}}};
    QDialog form;
    const ui::FormBuilder make(&form);
    QLineEdit* box = make.line("txt_nama", layout, 0);
    QComboBox* combo = make.combo("txt_pilih", layout, 0);
    form.show();
    for (QLineEdit* e : {box, combo->lineEdit()}) {
        SCOPED_TRACE(e->objectName().toStdString());
        e->setFocus();
        e->clear();
        QTest::keyClicks(e, QStringLiteral("ABCDEFG"));
        EXPECT_EQ(e->text(), "ABCDE");
        e->clear();
        QApplication::clipboard()->setText(QStringLiteral("1234567"));
        e->paste();
        EXPECT_EQ(e->text(), "") << "a paste too long for the field is cut";
        e->setText(QStringLiteral("ABCDEFGH"));   // a value longer than the field, shown whole
        EXPECT_EQ(e->text(), "ABCDEFGH");
        e->end(false);
        QTest::keyClick(e, Qt::Key_X);
        EXPECT_EQ(e->text(), "ABCDEFGH");
        QTest::keyClick(e, Qt::Key_Backspace);
        EXPECT_EQ(e->text(), "ABCDEFG");
        EXPECT_TRUE(e->hasAcceptableInput());
    }
    combo->addItem(QStringLiteral("PANJANG SEKALI"));
    combo->setCurrentIndex(0);
    EXPECT_EQ(combo->currentText(), "PANJANG SEKALI") << "a list's entry is cut";

    // Bound after a validator of its own (digits only), the box takes both.
    QLineEdit* digits = make.line("txt_angka");
    digits->setValidator(new QIntValidator(digits));
    ui::bindField(digits, layout, 0);
    digits->setFocus();
    QTest::keyClicks(digits, QStringLiteral("12a3456789"));
    EXPECT_EQ(digits->text(), "12345");
}
