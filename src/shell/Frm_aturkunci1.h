#pragma once
// The section passwords ("Pengaturan kunci pengguna"): the system, population and finance
// passwords of desa.msg `Key`, and the tax payment program's user and password
// (njop20091.dll `system`), which the tax section password follows. No buttons: what was
// typed is stored when the window is closed. Stored passwords are never shown.

#include <QString>

#include <memory>

#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class UserStore;

class Frm_aturkunci1 : public ui::Form {
    Q_OBJECT
public:
    Frm_aturkunci1();
    ~Frm_aturkunci1() override;

    QLineEdit* Text1 = nullptr;   // "Kata Kunci System"
    QLineEdit* Text2 = nullptr;   // "Kata Kunci Kependudukan"
    QLineEdit* Text3 = nullptr;   // "Kata Kunci Keuangan"
    QLineEdit* Text4 = nullptr;   // "User PBB"
    QLineEdit* Text5 = nullptr;   // "Kata Kunci PBB": empty; a typed text is the new password

    // Stores what was typed (what closing does); false, with a message, when it failed.
    bool simpan();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, ui::UnloadMode mode) override;

private:
    void syncTax();
    std::unique_ptr<UserStore> store_;
    QString openFailure_;   // why desa.msg could not be opened at load
    bool taxReadable_ = false;
    QString storedTaxUser_;
};
