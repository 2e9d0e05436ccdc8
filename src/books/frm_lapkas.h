#pragma once
// "Laporan Kas": the cash report. The caller shows the window and calls Proses, which asks how
// vouchers are numbered, reads the remainder of the previous year and the book year from the
// books' settings, walks the posted journal by line date (then stored order) writing receipts
// (credit) and payments (debit) month by month into a new workbook (CashSheet), shows it and
// unloads the window. A change of month or of year closes the block; an undated line is left
// out and counted in a message after the run. Nothing is written to a database.

#include "platform/ui/Form.h"

#include "books/CashSheet.h"

class QCheckBox;
class QProgressBar;

namespace books {
// The region terms and names of the main window the cash report writes (the defaults when there
// is none); the settings' fields are left empty.
CashNames cashNamesOfMenu();
}  // namespace books

class frm_lapkas : public ui::Form {
    Q_OBJECT
public:
    frm_lapkas();
    ~frm_lapkas() override;

    QProgressBar* ProgressBar1;   // the journal, at every line
    QProgressBar* ProgressBar2;   // the journal, at every month change
    QCheckBox* Check1;            // "Urutan Bukti Otomatis": 0 as recorded, 1 running, 2 by month

    Q_INVOKABLE void Proses();
};
