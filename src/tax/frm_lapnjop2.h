#pragma once
// The dated payment report ("Laporan bersyarat"): the bills of a payment group paid on a date
// by a payer, listed once per payment, with the group's totals. The tax report form fills the
// group box, shows this form and hands it its group; the payer list follows the group box.
// The payer list is built in memory from the payment journal.

#include "platform/ui/Form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class frm_lapnjop2 : public ui::Form {
    Q_OBJECT
public:
    frm_lapnjop2();

    QLabel* Label1 = nullptr;
    QComboBox* t_kelompok = nullptr;
    QLabel* Label10 = nullptr;
    QLineEdit* txt_tgl = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* t_pembayar = nullptr;
    QPushButton* Command4 = nullptr;   // "Proses"
    QProgressBar* ProgressBar1 = nullptr;

    // The report.
    Q_INVOKABLE void baYar();
    // Refills the payer list for the group box.
    Q_INVOKABLE void resBayar();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
};
