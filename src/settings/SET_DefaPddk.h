#pragma once
// "Seting Default Kependudukan": the entry each choice box of a new resident starts with,
// kept in "Set Penduduk" of setting.mdb as positions in the boxes' lists, and the head-of-family
// position and the default search column of the settings row (fields 26 and 27).

#include "platform/ui/Form.h"

#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

namespace ui { class Timer; }
namespace entrydefaults { struct Box; }

class SET_DefaPddk : public ui::Form {
    Q_OBJECT
public:
    SET_DefaPddk();
    ~SET_DefaPddk() override;

    // --- Controls (system names) ---
    QComboBox *txt_agama, *txt_suku, *txt_tempatlhr, *txt_warga, *txt_dukuh, *txt_status,
        *txt_pendidikan, *txt_kelamin, *txt_pekerjaan, *txt_darah, *txt_posisi, *txt_tmptinggal,
        *txt_alasanpindah, *txt_alasandatang, *txt_tmpmati, *txt_Sebabmati, *txt_penentumati,
        *txt_kubur;
    QComboBox* txt_dkk;       // Setingan field 26 (shown, not changed here)
    QComboBox* txt_dcari;     // Setingan field 27
    QComboBox *txt_gelardpn, *txt_gelarblk, *txt_urutkk;   // filled, never stored
    QLabel* l_kode;           // "New" until the lists are filled, then "OK"
    QPushButton* Simpan;
    ui::Timer* Timer1;        // 150 ms: keeps the window restored and in front

    void Simpan_Click();
    void Timer1_Timer();

    // The boxes of "Set Penduduk" fields 1 to 18, in field order.
    std::vector<entrydefaults::Box> defaultBoxes() const;

protected:
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

private:
    void fillLists();
};
