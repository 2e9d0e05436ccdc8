#pragma once
// "Seting ": the start-up backup mode, desa.msg `Key` field 17 (0 no backup, 1 to 6 the
// folder-name formats), which the splash reads at every start.

#include "platform/db/ShownRow.h"
#include "platform/ui/Form.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

class frm_Setbackupfile : public ui::Form {
    Q_OBJECT
public:
    frm_Setbackupfile();
    ~frm_Setbackupfile() override;

    // --- Controls (system names) ---
    QLabel* Label1;          // "Backup File Rukama"
    QRadioButton* Option1;   // "Hidup"
    QRadioButton* Option2;   // "Mati"
    QComboBox* Combo1;       // the seven modes; the index of the chosen entry is the mode
    QLabel* Label2;          // "Contoh" or empty
    QLabel* Label3;          // the example folder name
    QPushButton* Simpan;

    void Combo1_Click();
    void Option1_Click();
    void Option2_Click();
    void Simpan_Click();

protected:
    void Form_Activate() override;

private:
    bool opened_ = false;
    // The key row as the list was set from it: a save writes the mode only when the clerk
    // changed it, and only while another computer has not changed it meanwhile.
    db::ShownRow shown_;
};
