#pragma once
// The payment-group list: a grid over `Kelompok` (Kode, Nama Kelompok, Pengelola Kelompok,
// Ket), edited in place. "Menambah" adds a row numbered after the highest Kode, "Menghapus"
// deletes the current row (enabled by the first click in the grid), "Keluar" closes the list.
// The property "ReturnFlag" reads "Data1" at load; a caller that sets it to "IsiNJOP" gets the
// group box `t_kelompok` of its form "Isi_NJOP" refilled when the list closes.

#include "platform/db/Database.h"
#include "platform/ui/Form.h"

class QPushButton;
namespace ui { class BoundGrid; }

class frm_klmSPPT : public ui::Form {
    Q_OBJECT
public:
    frm_klmSPPT();

    ui::BoundGrid* DBGrid1 = nullptr;
    QPushButton* cmd_tambah = nullptr;   // "Menambah"
    QPushButton* cmd_hapus = nullptr;    // "Menghapus"
    QPushButton* cmd_keluar = nullptr;   // "Keluar"

    void cmd_tambah_Click();
    void cmd_hapus_Click();

protected:
    void Form_Load() override;
    // With the return flag "IsiNJOP" the open tax-rate form's group box is refilled from the table.
    void Form_Unload(int& cancel) override;

private:
    db::DatabasePtr db_;
};
