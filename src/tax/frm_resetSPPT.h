#pragma once
// The tax data reset: three buttons that clear parts of sppt.mdb for a new tax year. Each
// asks first (naming what it removes), keeps a dated copy of the file in Backup and then acts
// in one transaction.

#include "platform/ui/Form.h"

class QProgressBar;
class QPushButton;

class frm_resetSPPT : public ui::Form {
    Q_OBJECT
public:
    frm_resetSPPT();

    QPushButton* Command1 = nullptr;   // every tax record
    QPushButton* Command2 = nullptr;   // every payment
    QPushButton* Command3 = nullptr;   // every bill zeroed
    QProgressBar* pb1 = nullptr;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    // The copy the last action kept ("Backup/sppt-yyyymmdd-hhmmss.mdb"); empty when none.
    QString lastBackup() const { return lastBackup_; }

protected:
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

private:
    bool confirmAndBackup(const QString& what);
    QString lastBackup_;
};
