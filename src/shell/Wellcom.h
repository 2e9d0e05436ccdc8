#pragma once
// The login form: checks a user name and password against desa.msg, sets the main window up
// for the user, runs the yearly letter-number reset and writes the program log.
//
// Callers (the splash when it closes, the change-user items of the main menu and of the
// resident form) show it modeless and write nothing into it first:
//   forms::get<Wellcom>()->show();
// A change of user shows it over the running program; cancelling it ends the program.

#include <QString>

#include <functional>
#include <vector>

#include <QVariant>

#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class PictureBox;
class Timer;
}  // namespace ui

class Wellcom : public ui::Form {
    Q_OBJECT
public:
    Wellcom();
    ~Wellcom() override;

    // --- Controls (system names) ---
    QLineEdit* txt_user = nullptr;       // user name
    QLineEdit* txt_kunci = nullptr;      // password
    QLabel* Label1 = nullptr;            // "User"
    QLabel* Label2 = nullptr;            // "Kata Kunci"
    QLabel* Label3 = nullptr;            // message line of the form
    QPushButton* Command1 = nullptr;     // "Lanjut": runs the check
    QPushButton* Command2 = nullptr;     // "Batal": cancels
    ui::PictureBox* Image1 = nullptr;    // logo
    ui::PictureBox* Image2 = nullptr;    // a click runs the check
    ui::PictureBox* Image3 = nullptr;    // a click cancels
    ui::Timer* Timer1 = nullptr;         // 150 ms: keeps the login in front

    // --- Public procedures ---
    void benar();      // the check, with everything that follows from its outcome
    void batal();      // cancel: log row, then the program ends

    // Checks made during this showing of the form (raised at the start of every check).
    int attempts() const { return attempts_; }

    // Shows the resident form for the resident-only role. Empty until the resident form is
    // part of the program; the register subsystem sets it (tests set it to observe the call).
    static std::function<void()>& residentFormOpener();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Timer1_Timer();
    void accepted(const std::vector<QVariant>& user);
    void refused();
    void writeLog(const QString& text);
    int attempts_ = 0;
};
