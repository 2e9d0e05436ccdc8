#pragma once
// The note form (objectName "frm_catatan", caption "Catatan Khusus"): one new note about the
// resident shown on the resident form, appended to catatan.mdb `Catatan`. Only the password
// gate opens it (code "iCatatan"), which fills in the resident before showing it. While it is
// loaded the resident form is disabled.

#include "platform/ui/Form.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace ui {
class DatePicker;
class RichTextBox;
}  // namespace ui

class frm_catatan : public ui::Form {
    Q_OBJECT
public:
    frm_catatan();
    ~frm_catatan() override;

    // The criteria, in the order whose position a note stores.
    static const QStringList& kreteria();

    QLineEdit* txt_Induk = nullptr;
    QLineEdit* txt_KTP = nullptr;
    QLineEdit* TXT_NAMA = nullptr;
    QComboBox* Combo1 = nullptr;
    ui::DatePicker* t_tgl = nullptr;
    QLineEdit* t_jam = nullptr;
    ui::RichTextBox* Txt_catatan = nullptr;
    QCheckBox* Check1 = nullptr;        // "setelah disimpan langsung ditutup"
    QPushButton* Simpan = nullptr;
    QPushButton* CAri = nullptr;        // "Edit Daftar"

    // Appends the note; closes when Check1 is ticked. A save that fails is told and the form
    // keeps what was entered. True when the note was stored.
    bool Simpan_Click();
    void CAri_Click();

protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
};
