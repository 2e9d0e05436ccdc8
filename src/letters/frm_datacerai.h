#pragma once
// "Data yang mengajukan cerai": the husband and the wife who apply for a divorce, up to four
// reasons, and "Berlanjut", which numbers the application letter (letter type lain2), logs it
// and shows the letter "20090515001.des", signed in the name of the village head.
//
// The resident form's item "Surat Permohonan &Cerai" (sur5001_Click) writes the resident block
// of the resident on screen and puts that resident on the husband's or the wife's side; the
// other side is typed, taken with the picker ("Panggil data Suami" / "Panggil data Istri",
// modes "CERAI1" / "CERAI2") or taken from the resident form by the item again. The form keeps
// the resident block its item made and writes it again with the letter, so nothing of another
// letter reaches this one.

#include <QString>

#include "common/ResidentMerge.h"
#include "platform/ui/Form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frm_datacerai : public ui::Form {
    Q_OBJECT
public:
    frm_datacerai();
    ~frm_datacerai() override;

    // Side 1, the husband; side 2, the wife.
    QLineEdit* TXT_NIK1 = nullptr, *TXT_NIK2 = nullptr;
    QLineEdit* txt_nama1 = nullptr, *txt_nama2 = nullptr;
    QLineEdit* txt_ttl1 = nullptr, *txt_ttl2 = nullptr;
    QComboBox* txt_agama1 = nullptr, *txt_agama2 = nullptr;
    QComboBox* txt_kerja1 = nullptr, *txt_kerja2 = nullptr;
    QLineEdit* txt_alamat1 = nullptr, *txt_alamat2 = nullptr;
    QLineEdit* txt_nokk1 = nullptr, *txt_nokk2 = nullptr;
    QPushButton* Command4 = nullptr;   // "Panggil data Suami"
    QPushButton* Command3 = nullptr;   // "Panggil data Istri"
    QLineEdit* Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr;
    QLabel* Label26 = nullptr;         // index code
    QLabel* Label28 = nullptr;         // "/"
    QLineEdit* txt_nosurat = nullptr;  // the next number, shown only
    QLabel* Label27 = nullptr;         // area code, " /", year
    QPushButton* Command1 = nullptr;   // "Berlanjut"
    QPushButton* Command2 = nullptr;   // "Kembali"

    // The resident block the menu item wrote (written again with the letter).
    residentmerge::Fields block;

    // The menu item of the resident form (resident: Frm_IsiPenduduk, reached by its boxes).
    static void sur5001_Click(ui::Form& resident);

    void Command1_Click();   // "Berlanjut"
    void Command2_Click();   // "Kembali"
    void Command4_Click();
    void Command3_Click();

protected:
    void Form_Activate() override;

private:
    void openPicker(const char* mode);
};
