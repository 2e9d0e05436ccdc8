#pragma once
// Makes a form's controls: each is a child of the form, carries its system name as objectName
// (the name tests, key handlers and hand-overs find it by) and comes with the settings every
// form gives that kind of control, so a form's building code states only what is its own.
//
//   ui::FormBuilder make(this);
//   txt_Induk = make.line("txt_Induk", 20);              // at most 20 characters
//   TXT_NAMA  = make.line("TXT_NAMA", layouts::penduduk(), Penduduk::Nama);   // the field's width
//   txt_nokk  = make.line("txt_nokk", QStringLiteral("Isikan Nomor KK lalu Enter"));   // tool tip
//   txt_rw    = make.combo("txt_rw");                    // editable list, eight characters wide
//   txt_rt    = make.combo("txt_rt", layouts::penduduk(), Penduduk::RT);      // typed: the field's width
//   Simpan    = make.button("Simpan", QStringLiteral("Simpan"), QStringLiteral("Simpan data"));
//   layout->addWidget(make.caption(QStringLiteral("No. Induk")));   // a caption without a name
//
// A button never becomes the default button of its window (Enter belongs to the boxes' own key
// handling); a picture box stretches its picture inside a plain frame. A box made for a stored
// field carries its binding (platform/ui/FieldBox.h).

#include <QString>

#include "platform/ui/Combo.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace db {
struct TableLayout;
}

namespace ui {

class CheckBox3;
class DatePicker;
class PictureBox;

class FormBuilder {
public:
    explicit FormBuilder(QWidget* form) : form_(form) {}

    QLabel* label(const char* name, const QString& caption = {}) const;
    QLabel* caption(const QString& text) const;   // no name: a box's caption in a layout
    // A clock's label: it holds the room of the widest time ("00:00:00" after the prefix) from
    // its first paint, so that the first tick does not push the buttons beside it under the
    // pointer of someone about to click them.
    QLabel* clock(const char* name, const QString& prefix = {}) const;
    QLineEdit* line(const char* name, int maxLength = 0) const;   // 0: the widget's own limit
    QLineEdit* line(const char* name, const QString& tip) const;
    // A box showing a field of a table: as many characters as the field holds, or `limit` where
    // a narrower one is kept on purpose.
    QLineEdit* line(const char* name, const db::TableLayout& table, int field, int limit = 0) const;
    QLineEdit* line(const char* name, const db::TableLayout& table, int field, const QString& tip) const;
    QComboBox* combo(const char* name, ComboStyle style = ComboStyle::Dropdown) const;
    QComboBox* combo(const char* name, const db::TableLayout& table, int field,
                     ComboStyle style = ComboStyle::Dropdown) const;
    QPushButton* button(const char* name, const QString& caption, const QString& tip = {}) const;
    DatePicker* date(const char* name) const;
    QCheckBox* check(const char* name, const QString& caption, const QString& tip = {}) const;
    CheckBox3* check3(const char* name, const QString& caption, const QString& tip = {}) const;
    PictureBox* picture(const char* name, const QString& tip = {}) const;

private:
    QWidget* form_;
};

}  // namespace ui
