#pragma once
// "Proses Laporan Pembukuan": the budget-against-actual report. The caller shows the window
// and calls Proses, which sums the posted journal per account in one pass, writes every report
// category with its accounts (budget, realisation, difference) and totals and the recap of
// receipts and expenditure into a workbook from "BUKU.dll", shows it and unloads the window.
// A receipts category (Aktive true) realises credit minus debit, any other debit minus credit.
// Nothing is written to a database.

#include "platform/ui/Form.h"

class QProgressBar;

class frm_lapbk : public ui::Form {
    Q_OBJECT
public:
    frm_lapbk();
    ~frm_lapbk() override;

    QProgressBar* ProgressBar1;   // the category being written
    QProgressBar* ProgressBar2;   // the journal pass

    Q_INVOKABLE void Proses();
};
