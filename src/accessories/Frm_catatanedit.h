#pragma once
// The note list (objectName "Frm_catatanedit", caption "Daftar Catatan"): every note of every
// resident in an editable grid; "Hapus" deletes the note of the current row at once. Opened
// only by the note form's "Edit Daftar".

#include "platform/ui/Form.h"

#include <memory>

class QPushButton;

namespace db { class Database; }
namespace ui { class BoundGrid; }

class Frm_catatanedit : public ui::Form {
    Q_OBJECT
public:
    Frm_catatanedit();
    ~Frm_catatanedit() override;

    ui::BoundGrid* DBGrid1 = nullptr;
    QPushButton* C_hapus = nullptr;

    void C_hapus_Click();

protected:
    void Form_Load() override;

private:
    std::shared_ptr<db::Database> db_;
};
