#pragma once
// "Seting Default Blanko Kelahiran": the entry each choice box of the birth form starts with,
// kept in "Set Kelahiran" of setting.mdb as positions in the boxes' lists. Its timer frees the
// box of the child's order within its delivery only for a kind of birth that lets it be chosen.

#include "platform/ui/Form.h"

#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

namespace ui { class Timer; }
namespace entrydefaults { struct Box; }

class Set_defaultlair : public ui::Form {
    Q_OBJECT
public:
    Set_defaultlair();
    ~Set_defaultlair() override;

    // --- Controls (system names) ---
    QComboBox *txt_agama, *txt_suku, *txt_tempatlhr, *txt_warga, *txt_dukuh, *txt_status,
        *txt_pendidikan, *txt_kelamin, *txt_pekerjaan, *txt_darah, *txt_posisi, *c_kelahiran,
        *txt_anak, *c_bersalin, *c_penolong;
    QComboBox *txt_urutkk, *c_anakke, *txt_hubpelapor;   // filled, never stored
    QLabel* l_kode;           // "New" until the lists are filled, then "OK"
    QPushButton* Simpan;
    ui::Timer* Timer1;        // 150 ms: window rule and the rule of c_anakke

    void Simpan_Click();
    void Timer1_Timer();

    // The boxes of "Set Kelahiran" fields 1 to 11 and 13 to 16, in field order.
    std::vector<entrydefaults::Box> defaultBoxes() const;

protected:
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

private:
    void fillLists();
};
