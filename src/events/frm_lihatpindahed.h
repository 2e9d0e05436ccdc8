#pragma once
// The departure letter reprint dialog: the destination of a recorded departure entered again,
// part by part, before its letters are printed once more with the stored number.
//
// Entry (the departure form's reprint hand-over, Frm_pindah::panggilRekaman): Label1 gets the
// stored destination, the dialog is shown, l_inde gets "pindah". OK copies the ten destination
// boxes into the departure form's boxes of the same names and calls its isiword(); it acts only
// while the departure form is loaded in reprint mode.

#include <QVariant>

#include <functional>
#include <vector>

#include "platform/ui/Form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace ui { class RichTextBox; }

class frm_lihatpindahed : public ui::Form {
    Q_OBJECT
public:
    frm_lihatpindahed();
    ~frm_lihatpindahed() override;

    QLabel* Label1 = nullptr;     // the stored destination, for reference
    QLabel* Label26 = nullptr;    // "Alamat yang dituju"
    QLabel* Label22 = nullptr;    // the hamlet term
    QLabel* l_inde = nullptr;     // "pindah"
    QLineEdit* t_neg7 = nullptr;
    QComboBox* t_prop7 = nullptr;
    QComboBox* t_kab7 = nullptr;
    QComboBox* t_kec7 = nullptr;
    QComboBox* ket_desa7 = nullptr;
    QComboBox* t_desa7 = nullptr;
    QComboBox* t_dukuh7 = nullptr;
    QLineEdit* t_rt7 = nullptr;
    QLineEdit* t_rw7 = nullptr;
    ui::RichTextBox* t_al7 = nullptr;
    QLineEdit* t_pos7an = nullptr;
    QPushButton* Command3 = nullptr;   // "OK"

    Q_INVOKABLE void adKab();          // regencies of the chosen province

    void Command3_Click();
    // Cascade steps (tests call them as the events would).
    void t_kab7_Change();
    void t_kab7_Click();
    void t_kec7_Change();
    void t_desa7_Change();

protected:
    void Form_Activate() override;

private:
    void fillFrom(QComboBox* box, const char* table, int field, const std::function<bool(const std::vector<QVariant>&)>& take);
};
