#pragma once
// "Laporan Hasil  Penghitungan": the rows of the last count by criterion under its title line,
// in a read-only grid; "Transfer Excel" writes them into the statistics workbook, a double
// click leads to the multi-criteria search, L_Rinci copies the residents behind the current
// row into show.mdb "Penduduk".
//
// The one entry, from the criterion form: tampilkan(title, rows) before show(). The rows are
// held in memory and shown at once, also when the window is open already; closing it touches
// no file.

#include <QString>

#include "common/CountEngine.h"
#include "platform/ui/Form.h"

class QLabel;
class QProgressBar;
class QPushButton;
class Menu_Utama;
namespace ui {
class BoundGrid;
class Timer;
}

class FRM_LaporanShow : public ui::Form {
    Q_OBJECT
public:
    FRM_LaporanShow();
    ~FRM_LaporanShow() override;

    QLabel* Label1 = nullptr;          // the title line
    QLabel* Image1 = nullptr;          // the regency logo
    ui::BoundGrid* DBGrid1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* Command1 = nullptr;   // "Transfer Excel"
    QPushButton* Command4 = nullptr;   // "Keluar"
    ui::Timer* Timer1 = nullptr;

    // Title line and rows of a finished count (rows in the order written).
    void tampilkan(const QString& title, counting::CountRows rows);
    // The rows as the grid shows them (ascending key).
    const counting::CountRows& rows() const { return rows_; }
    // The workbook the last export wrote; empty when none.
    QString lastWorkbook() const { return lastWorkbook_; }

    Q_INVOKABLE void L_Rinci();
    void Command1_Click();
    void Command4_Click();
    void DBGrid1_DblClick();
    void Timer1_Timer();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

private:
    Menu_Utama* menu() const;
    counting::CountRows rows_;
    QString lastWorkbook_;
};
