#pragma once
// The region-terms tool's progress form "Sedang memproses.....": its activation replaces the
// province, regency, district and village lists of settatik.mdb and setting.mdb with the lists
// delivered in DesaDbsSet.dll, says the update is finished, deletes the earlier region-list
// tool's program file, starts the main program and ends the tool.
//
// The four lists change in one transaction: a failure keeps every list as it was, is said, and
// starts nothing.

#include "platform/ui/Form.h"

class QProgressBar;

namespace wilset {

// The program file of the earlier region-list tool, which a finished update deletes from the
// program folder (matched without regard to case): this tool does its work now.
inline constexpr char EarlierListTool[] = "Wilayah.exe";

class Menu_Seting : public ui::Form {
    Q_OBJECT
public:
    Menu_Seting();
    ~Menu_Seting() override;

    QProgressBar* pbar2 = nullptr;   // the whole run
    QProgressBar* Pbar1 = nullptr;   // the list being copied

    void Proses();

protected:
    void Form_Activate() override;

private:
    bool done_ = false;
};

}  // namespace wilset
