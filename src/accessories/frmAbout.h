#pragma once
// The about box of both programs (objectName "frmAbout"): a shaped window over a blue key
// colour that names the program and the village it serves, its version and the maker's lines.
// In the main program it offers the readme, the help file, the manual, the representative
// program, the system information and the diagnostics through picture buttons and the popup
// menu "Petunjuk"; in the tax payment program (taxhost::current().isTaxProgram()) it is the
// smaller box with a feedback label and no menu. While it is loaded the program's main window
// is disabled; its unloading enables that window again.
//
// The login loads it minimised, shows it and unloads it at once: what stays is an enabled main
// window.

#include "platform/ui/Form.h"

class QLabel;
class QMenu;
class QAction;

namespace ui {
class PictureBox;
class Timer;
}  // namespace ui

class frmAbout : public ui::Form {
    Q_OBJECT
public:
    frmAbout();
    ~frmAbout() override;

    // The representative program's file in the program folder: a picture for Image2 at load
    // and a program that "Perwakilan yang di tunjuk" starts.
    static QString representativeFile();

    bool isTaxProgram() const { return tax_; }

    ui::PictureBox* Image2 = nullptr;    // the background picture
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* Label2 = nullptr;            // main program: the yellow edge of the description
    QLabel* lblDisclaimer = nullptr;     // tax program: the feedback lines
    QLabel* Image1 = nullptr;            // close
    QLabel* Image3 = nullptr;            // diagnostics
    QLabel* Image4 = nullptr;            // system information
    QLabel* Picture1 = nullptr;          // main program: manual
    QLabel* Picture2 = nullptr;          //               (no action)
    QLabel* Picture3 = nullptr;          //               help file
    QLabel* Picture4 = nullptr;          //               readme
    QMenu* mtentang_10 = nullptr;        // main program: the popup menu "Petunjuk"
    ui::Timer* Timer1 = nullptr;

    // A menu item of mtentang_10 by name ("mtentang_13").
    QAction* menuItem(const QString& name) const;

    // Finds and starts the system-information tool; tells the user when there is none.
    Q_INVOKABLE void StartSysInfo();

    // --- Event handlers (tests call them as the clicks would) ---
    // Mouse button released over the form or one of its three labels: the left or the right
    // button opens the popup menu (main program only).
    void Form_MouseUp(Qt::MouseButton button, const QPoint& globalPos);
    void Image1_Click();      // close
    void Image3_Click();      // diagnostics, then close
    void Image4_Click();      // system information, then close
    void Picture1_Click();    // manual
    void Picture3_Click();    // help file
    void Picture4_Click();    // readme
    void lblDisclaimer_Click();   // tax program: the representative program
    void mtentang_Click(const QString& name);
    void Timer1_Timer();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMain();
    void buildTax();
    void helpFile();
    void manual();
    void readme();
    void representative();
    void systemInfo();
    void diagnostics();
    bool tax_ = false;
};
