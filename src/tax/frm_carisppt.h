#pragma once
// The tax record list: every bill in a read-only grid, found as the clerk types (by the start
// of the NOP or of the name, or by the whole tax to pay). "Mengaktifkan pembetulan" opens the
// current bill in the tax-rate entry form after the key word; "Memasukan ke Pembayaran"
// (enabled by the payment transaction form's "Mencari") hands it to that form.

#include "platform/db/Database.h"
#include "platform/ui/Form.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace ui { class BoundGrid; }

class frm_carisppt : public ui::Form {
    Q_OBJECT
public:
    frm_carisppt();
    ~frm_carisppt() override;

    QComboBox* Combo1 = nullptr;     // search column: "No_SPPT", "Nama", "Tarif"
    QLineEdit* Txt_cari = nullptr;
    ui::BoundGrid* DBGrid1 = nullptr;
    QPushButton* Command1 = nullptr; // "Mengaktifkan pembetulan"
    QPushButton* Command2 = nullptr; // "Memasukan ke Pembayaran"

    // The search run by a key released in the search box (Qt key code).
    void Txt_cari_KeyUp(int key);
    void Command1_Click();
    void Command2_Click();

    // The current bill's NOP; nullopt when no row is current.
    std::optional<QString> currentNop() const;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    bool opened_ = false;   // the search field has been proposed once
    void goTo(long long rowid);
    db::DatabasePtr db_;
    std::unique_ptr<db::Recordset> Data1;
};
