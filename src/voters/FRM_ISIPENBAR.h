#pragma once
// The voter recap: a small window with only a progress bar. Showing it runs the recap of the
// voter list per polling station and sex into a workbook made from "TPS20070221002.dll" (its
// working copy "RTPS"), which it shows; then the window closes itself. Callers show it and pass
// nothing. A missing template, a template without the sheet "REKAP" or a workbook that cannot
// be written is said, and no workbook is shown.

#include "platform/ui/Form.h"

class QProgressBar;

class FRM_ISIPENBAR : public ui::Form {
    Q_OBJECT
public:
    FRM_ISIPENBAR();
    ~FRM_ISIPENBAR() override;

    QProgressBar* PROG1 = nullptr;
    // The workbook the last run wrote ("" when none).
    static QString lastWorkbook();

protected:
    void Form_Activate() override;
};
