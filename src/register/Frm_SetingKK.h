#pragma once
// The default numbers dialog: edits one entry default of the settings row, chosen by the last two
// characters of l_defa: "KK" the family-card prefix (Setingan 24), "TP" the NIK prefix and the
// NIK length (25 and 15), "TA" the validation mark (17, at most two characters). Any other
// caption loads and stores nothing. The opener writes l_defa (and prepares Text1 / Label1 for
// the NIK mode) before showing it. Loading disables the main window, unloading enables it.

#include <QString>

#include <optional>

#include "platform/db/ShownRow.h"
#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
namespace ui {
class PictureBox;
class Timer;
}  // namespace ui

class Frm_SetingKK : public ui::Form {
    Q_OBJECT
public:
    Frm_SetingKK();
    ~Frm_SetingKK() override;

    QLabel* l_defa = nullptr;       // title; its last two characters are the mode
    QLineEdit* txt_defa = nullptr;  // the default value
    QLabel* Label1 = nullptr;       // caption of the length box
    QLineEdit* Text1 = nullptr;     // NIK length; usable only when the opener enables it
    QPushButton* Simpan = nullptr;
    QPushButton* Command4 = nullptr;   // "Keluar"
    ui::PictureBox* Image1 = nullptr;
    ui::Timer* Timer1 = nullptr;       // 150 ms: keeps the dialog shown, cuts the mark

    void Simpan_Click();
    void Command4_Click();
    void Timer1_Timer();

    QString mode() const;   // "KK", "TP", "TA" or "" (no mode)

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

private:
    std::optional<QString> loaded_;   // the mode whose stored values the boxes were given
    // The settings row as the boxes were given it: a save writes only what the clerk changed,
    // while another computer has not changed it meanwhile.
    db::ShownRow shown_;
};
