#pragma once
// The voter list deletion: a window over the voter list (dpt.mdb PENDUDUK) whose button
// "Hapus" asks for the population password (gate code "HapusDPT"); once it is given the gate
// shows and enables the window and calls hapusdpt(), which empties the list in one
// transaction. A cancelled gate shows and enables the window; nothing is deleted.

#include "platform/db/Database.h"
#include "platform/ui/Form.h"

class QPushButton;

namespace ui { class BoundGrid; }

class frm_hapusdpt : public ui::Form {
    Q_OBJECT
public:
    frm_hapusdpt();
    ~frm_hapusdpt() override;

    ui::BoundGrid* DBGrid1 = nullptr;
    QPushButton* Command1 = nullptr;   // "Hapus"

    void Command1_Click();
    // Deletes every voter; a failure deletes nothing and is said.
    void hapusdpt();

protected:
    void Form_Load() override;

private:
    db::DatabasePtr dpt_;
};
