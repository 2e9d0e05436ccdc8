#pragma once
// "Rubah Rekaman Pekerjaan": replaces one value of one coded field of PENDUDUK in every resident
// that holds it (letter case does not count in the comparison). The field is picked in Combo3,
// the old value in Combo1 (the values found in the register), the new one in Combo2 (the
// field's lookup list, or for RT and RW the values found in the register); "Proses" writes all
// matching rows in one transaction and reports how many were written. Reached through the gate
// with the action code "rubahkrj".

#include <QString>
#include <QStringList>

#include "platform/ui/Form.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

class Frm_rubahkerja : public ui::Form {
    Q_OBJECT
public:
    Frm_rubahkerja();
    ~Frm_rubahkerja() override;

    QComboBox* Combo3 = nullptr;   // the field
    QComboBox* Combo1 = nullptr;   // value to replace
    QComboBox* Combo2 = nullptr;   // new value
    QLabel* Label1 = nullptr;      // "... yang dirubah"
    QLabel* Label2 = nullptr;      // "... yang baru"
    QLabel* Label3 = nullptr;      // "Data yang dirubah"
    QLabel* l_index = nullptr;     // PENDUDUK field number of the picked choice
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* Command1 = nullptr;   // "Proses"
    QPushButton* Command4 = nullptr;   // "Keluar"

    Q_INVOKABLE void keRja();      // captions and both value lists for the picked field
    void Combo3_Click();
    void Command1_Click();         // the replacement pass
    void Command4_Click();

    // The twelve choices of Combo3, in order, and the PENDUDUK field of each.
    static QStringList choices();
    static int fieldOf(int choice);
    int lastCount() const { return lastCount_; }   // rows written by the last pass

protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

private:
    int choice() const { return picked_; }
    int picked_ = -1;     // position last picked in Combo3; typing there changes nothing
    int lastCount_ = 0;
};
