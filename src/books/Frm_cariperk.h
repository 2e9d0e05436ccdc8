#pragma once
// "Cari Perkiraan": the chart of accounts in a grid, found by the start of a name or a number
// while the user types; printed to a workbook ("Cetak"); one account's budget and opening
// balance corrected behind the finance password ("Pembetulan", gate code "editperk", then
// edok()); and, when the journal opened it ("JORNAL" in l_index, written after showing it), the
// account picked by a key in the grid handed over into the journal's account box (ISIperK).

#include "platform/ui/Form.h"

#include "platform/db/Database.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class BoundGrid;
class Timer;
}  // namespace ui

class Frm_cariperk : public ui::Form {
    Q_OBJECT
public:
    Frm_cariperk();
    ~Frm_cariperk() override;

    QComboBox* Combo1;         // "Nama Perkiraan" / "Nomor Perkiraan"
    QLineEdit* Txt_cari;
    ui::BoundGrid* DBGrid1;
    QPushButton* Command1;     // "Pembetulan"
    QPushButton* Command3;     // "Cetak"
    QPushButton* keluar;       // "Keluar"
    QLabel* l_index;           // the mode: "JORNAL" or empty
    QLabel* l_isho;            // the account last seen current
    ui::Timer* Timer1;

    Q_INVOKABLE void edok();     // correction of the current account (after the gate)
    Q_INVOKABLE void ISIperK();  // hand-over into the journal (journal mode only)

    void Timer1_Timer();
    void Command1_Click();
    void Command3_Click();
    // The search at a key release in the search box.
    void Txt_cari_KeyUp(int key);

    bool journalMode() const;
    bool correcting() const;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

private:
    db::DatabasePtr books();
    QString currentNomor() const;
    db::DatabasePtr books_;
};
