#pragma once
// "Rekapitulasi Mutasi": the monthly population report. The user picks a month (or
// "Setahun") and a year and presses "Laporan Mutasi"; PROSESa counts the period's births,
// deaths, arrivals and departures (by their registration stamp), the period's moves by level,
// and today's register by occupation, religion, education and age group, fills the workbook
// made from "Desa0904001.dll", stores the month's counts in VeziZode.dll `Lapmutasi`, saves
// the workbook in "DataLaporan" and makes the covering letter; then the form closes.
//
// A run is one transaction over the report's scratch (laporbulan.asp, Pendpid.mdb's summary
// rows) and `Lapmutasi`: the scratch is emptied first and last, and a run that fails (a
// missing template, sheet, file or table, a refused write) writes nothing, says why and
// saves nothing. The registers are only read, in one read transaction.
//
// Unattended run (the report launcher's monthly button), with the form shown first so that its
// activation has run:
//     ui::Form* f = menutargets::get("frm_mutasi");
//     f->show();
//     QMetaObject::invokeMethod(f, "runMonth", Qt::DirectConnection, Q_ARG(int, month),
//                               Q_ARG(int, year));
// runMonth selects the month, writes the year, sets the ReturnFlag "Oto" (no month warning)
// and runs PROSESa, which unloads the form at its end.

#include <QString>

#include "platform/ui/Form.h"

class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace mutasi {
struct Period;
}

class frm_mutasi : public ui::Form {
    Q_OBJECT
    // "Oto" while the launcher's unattended run is under way; anything else: the user's run.
    Q_PROPERTY(QString ReturnFlag MEMBER dt_setingFlag)
public:
    frm_mutasi();
    ~frm_mutasi() override;

    QComboBox* Combo1 = nullptr;        // "Setahun", "Januari" .. "Desember"
    QLineEdit* txt_tahun = nullptr;     // the year
    QProgressBar* ProgressBar1 = nullptr;   // the table being read
    QProgressBar* ProgressBar2 = nullptr;   // the stage of the run
    QPushButton* Command1 = nullptr;    // "Laporan Mutasi"
    QPushButton* Command2 = nullptr;    // "Batal"

    QString dt_setingFlag;              // the ReturnFlag of dt_seting

    // The report run; a period that cannot be counted is refused with a message, nothing
    // written, and the form stays open.
    Q_INVOKABLE void PROSESa();
    // The unattended run of one month (1-12) of a year (see above).
    Q_INVOKABLE void runMonth(int month, int year);

    void Command1_Click();
    void Command2_Click();

    // What the last run wrote: the saved workbook (empty when a report of the period was kept
    // or nothing was saved), the workbook shown, the letter saved.
    QString savedWorkbook() const { return saved_; }
    QString shownWorkbook() const { return shown_; }
    QString savedLetter() const { return letter_; }
    bool running() const { return running_; }

protected:
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

private:
    void bar(QProgressBar* b, int percent);
    bool report(const mutasi::Period& p);
    void letter();

    bool running_ = false;
    bool opened_ = false;   // the period of today has been proposed
    QString saved_, shown_, letter_;
};
