#pragma once
// The tax master form of the main program: the whole tax record of a NOP. Enter in the NOP box
// loads it (`Proses`: "EDIT" when found, "BARU" otherwise); "Simpan" overwrites every row of
// the NOP ("EDIT") or adds one, in one transaction. A record changed or deleted elsewhere since
// it was loaded is not overwritten, and a new record whose NOP another bill holds is not added.

#include "platform/db/Database.h"
#include "platform/ui/Form.h"

class QLabel;
class QPushButton;
class SpptRecordPanel;

class Frm_SPPT_master : public ui::Form {
    Q_OBJECT
public:
    Frm_SPPT_master();

    SpptRecordPanel* rec = nullptr;
    QLabel* l_layar = nullptr;
    QLabel* L_DATA = nullptr;
    QPushButton* Command1 = nullptr;   // "Simpan"

    Q_INVOKABLE void Proses();
    void Command1_Click();
    void t_tempo_Enter();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    db::DatabasePtr db_;
    bool hamletsFilled_ = false;
    // The rows of the loaded NOP as loaded ("EDIT"): "Simpan" overwrites them only while the
    // NOP still has exactly these rows, each as it was.
    std::vector<db::ShownRow> shown_;
};
