#pragma once
// The tax report form of both programs: the payment groups in a box, three list reports of the
// chosen group (paid, unpaid, all), the recap of every group ("Laporan Global") and the dated
// payment report of the chosen group (`frm_lapnjop2`). Each report is a new workbook from a
// template, shown in the spreadsheet program and never saved. While active the form holds its
// program's main window; nobody hands it anything.

#include "platform/ui/Form.h"

#include <QStringList>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

class frm_lapnjop : public ui::Form {
    Q_OBJECT
public:
    frm_lapnjop();

    QLabel* Label4 = nullptr;
    QComboBox* t_kelompok = nullptr;
    QPushButton* Command1 = nullptr;   // "Rincian yang sudah bayar"
    QPushButton* Command2 = nullptr;   // "Rincian yang belum bayar"
    QPushButton* Command5 = nullptr;   // "Semua data kelompok terpilih"
    QPushButton* Command3 = nullptr;   // "Laporan Global"
    QPushButton* Command4 = nullptr;   // "Rincian pembayar per tanggal"
    QProgressBar* ProgressBar1 = nullptr;

    // The number of groups the last activation put into the box.
    int groupCount() const { return groupCount_; }

    void Command1_Click();
    void Command2_Click();
    void Command5_Click();
    void Command3_Click();
    void Command4_Click();

protected:
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

private:
    enum class Kind { Paid, Unpaid, All };
    void listReport(Kind kind);
    int groupCount_ = 0;
};
