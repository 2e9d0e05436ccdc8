#pragma once
// The password gate: the one small window in front of every protected action.
//
// Protocol for callers (keep it exactly so):
//   auto* gate = forms::get<Frm_Pasword>();
//   gate->show();                              // modeless; the caller stays usable
//   gate->l_index->setText("setsys");          // the action code, right after showing
// Nothing else is handed over. The gate reads the code only when OK is pressed, so the code
// written last is the one performed. A caller that must not be used while the gate waits
// disables itself (or stops its timer) before asking; the gate enables it again on success or
// cancel as the action table says (GateActions.h).
//
// Writing a different code while another one is pending cancels the pending request first
// (its caller is restored as on "Batal"), so no form stays disabled behind a replaced request.
// The password box is emptied then, so a text typed for the first request never admits the
// second one.
//
// keRja() is OK (also Enter in the box and a click on the OK picture); tutup() is cancel (also
// Escape, the "X" and "Batal"). A gate closed any other way without admitting (the window
// manager's close, Alt+F4) cancels as tutup() does.

#include <QLabel>
#include <QString>

#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;

namespace ui {
class PictureBox;
class Timer;
}  // namespace ui

class Frm_Pasword : public ui::Form {
    Q_OBJECT
public:
    // The hidden label holding the action code. setText() here (not QLabel's) tells the gate
    // that a new request arrived; callers always write through this type.
    class CodeLabel : public QLabel {
    public:
        explicit CodeLabel(Frm_Pasword* gate);
        void setText(const QString& code);
    private:
        Frm_Pasword* gate_;
    };

    Frm_Pasword();
    ~Frm_Pasword() override;

    // --- Controls (system names) ---
    ui::PictureBox* Image1 = nullptr;   // background body of the gate
    QLabel* Label1 = nullptr;           // prompt, design caption "ISIKAN  KATA KUNCI"
    QLineEdit* txt_pasword = nullptr;   // the typed password, masked with "*"
    ui::PictureBox* Image2 = nullptr;   // the visible OK button
    QLabel* LblClose = nullptr;         // "X": cancel
    QPushButton* C_OK = nullptr;        // "OK" (serves Enter)
    QPushButton* Command1 = nullptr;    // "Batal"
    CodeLabel* l_index = nullptr;       // the action code (never shown)
    ui::Timer* Timer1 = nullptr;        // 150 ms: keeps the gate in front

    // --- Public procedures ---
    void keRja();   // check the typed text for the code in l_index and perform its action
    void tutup();   // cancel: restore the caller of the code in l_index and close the gate

    // The design prompt, restored by every new use of the gate.
    static QString designPrompt();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Timer1_Timer();
    void codeWritten(const QString& previous, const QString& code);
    void refuse();
    void backToTheBox();
    void cancelRequest();   // the caller of the code in l_index restored, once
    bool closing_ = false;
};
