#pragma once
// The tax payment program's login: a user name and a password checked against the first row of
// the program's users (njop20091.dll `system`) or against the master login of the office
// (desa.msg `Master` "LOGINPBB", a verifier of name and password; empty as delivered, which
// admits nobody). A match hands the first row's stored password verifier to the main window
// and unloads the login; the first refusal is said, the second ends the program.
//
// Shown by the main window's activation while nobody has logged in.

#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace taxprogram {

class Kunci : public ui::Form {
    Q_OBJECT
public:
    Kunci();

    QLabel* Label1 = nullptr;
    QLineEdit* t_njop = nullptr;      // user name
    QLabel* Label2 = nullptr;
    QLineEdit* Text1 = nullptr;       // password
    QPushButton* Command1 = nullptr;  // "LANJUT"
    QPushButton* Command2 = nullptr;  // "BATAL"
    QLabel* Image1 = nullptr;
    QPushButton* Image2 = nullptr;    // a picture: runs the check
    QPushButton* Image3 = nullptr;    // a picture: ends the program

    // The checks made in this window's life, plus one.
    int attempts() const { return attempts_; }

    // The check.
    Q_INVOKABLE void Lanjutno();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

private:
    int attempts_ = 1;
};

// The text of the master login's verifier: the name and the password together.
QString masterLoginText(const QString& user, const QString& password);

}  // namespace taxprogram
