#pragma once
// The main program's payment desk: Enter in the NOP box shows the whole bill (`Proses`, the
// first row of the NOP), the cash handed over shows the change, "Simpan" records the payment
// (running total, payment date of every row of the NOP, a payment row with officer and cash),
// "mem 0" zeroes the desk's figure: the payments this desk took since its last "mem 0" (another
// desk's stay on that desk; sppt::CounterShare). Every fresh opening passes the password gate ("byrsppt"):
// the gate writes "Bayar pajak" into `l_ckun` and shows the form.

#include "platform/db/Database.h"
#include "platform/ui/Form.h"
#include "tax/CounterShare.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SpptRecordPanel;
namespace ui { class Timer; }

class Frm_SPPT_bayar : public ui::Form {
    Q_OBJECT
public:
    Frm_SPPT_bayar();

    SpptRecordPanel* rec = nullptr;
    QLineEdit* t_bayar = nullptr;      // cash handed over
    QLineEdit* t_pembayar = nullptr;   // who pays
    QComboBox* Combo1 = nullptr;       // group key
    QLineEdit* t_tugas = nullptr;      // officer
    QLineEdit* t_tgl = nullptr;
    QLabel* l_jam = nullptr;
    QLabel* l_Ketbyr = nullptr;
    QLabel* l_layar = nullptr;
    QLabel* l_jalan = nullptr;
    QLineEdit* e_tung = nullptr;
    QPushButton* Command1 = nullptr;   // "Simpan"
    QPushButton* Command2 = nullptr;   // "mem 0"
    QLabel* L_DATA = nullptr;
    QLabel* l_ckun = nullptr;          // the gate's pass: "Bayar pajak"
    ui::Timer* Timer1 = nullptr;

    // The data source of `Seting` (also used by the main menu's region-code item).
    db::DatabasePtr Dt_setsppt() const { return db_; }

    Q_INVOKABLE void Proses();
    Q_INVOKABLE void bersih();
    void etung();
    void Command1_Click();
    void Command2_Click();
    void t_bayar_KeyUp(int key);
    void t_bayar_Enter();
    void c_kelompok_Click();
    void Timer1_Timer();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    db::DatabasePtr db_;
    sppt::CounterShare share_;   // this desk's running figure
    bool hamletsFilled_ = false;
    bool firstBoxNext_ = false;   // the gate admitted: the tax number takes the keys first
};
