#pragma once
// The region-terms tool's start form "Seting Penyesuaian Istilah": the words the system uses
// for the five region levels, their short forms and the titles of their heads, stored in the
// first row of VeziZode.dll `IsdlmDesa`. "Simpan" stores them, "Abaikan" leaves them; either
// goes on to the progress form Menu_Seting, which replaces the region lists. The window's
// close box ends the tool without replacing anything.

#include "platform/db/ShownRow.h"
#include "platform/ui/Form.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace wilset {

class frm_UbahIstilah : public ui::Form {
    Q_OBJECT
public:
    frm_UbahIstilah();
    ~frm_UbahIstilah() override;

    QLineEdit* tiprop = nullptr;
    QLineEdit* tsprop = nullptr;
    QLineEdit* tpprop = nullptr;
    QLineEdit* tikab = nullptr;
    QLineEdit* tskab = nullptr;
    QLineEdit* tpkab = nullptr;
    QLineEdit* tikec = nullptr;
    QLineEdit* tskec = nullptr;
    QLineEdit* tpkec = nullptr;
    QComboBox* tides = nullptr;
    QLineEdit* tsdes = nullptr;
    QLineEdit* tpdes = nullptr;
    QComboBox* tidus = nullptr;
    QLineEdit* tsdus = nullptr;
    QLineEdit* tpdus = nullptr;
    QPushButton* Command2 = nullptr;   // "Abaikan"
    QPushButton* Command1 = nullptr;   // "Simpan"

    void Command1_Click();
    void Command2_Click();
    // Closes this form and shows the progress form.
    void tuTup();

protected:
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

private:
    bool handedOver_ = false;
    bool opened_ = false;
    // The terms row as the boxes were filled from it: a save writes only what the clerk changed,
    // while another computer has not changed it meanwhile.
    db::ShownRow shown_;
};

}  // namespace wilset
