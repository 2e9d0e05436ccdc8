#pragma once
// "Laporan": the report launcher. One tabbed window from which the office reaches every report
// and register view: each button opens its window by system name (menutargets) and, in most
// cases, the launcher then closes. A button is offered only while its window is part of the
// program. "Laporan Bulanan" runs the monthly report of the current month unattended,
// "Rekap Mutasi " starts the companion program of the program folder.
//
// Opened by a plain show from the main menu (one window at a time); the list views of births,
// arrivals, departures and stillbirths show it again when they close with their flag "lapshow".

#include <QColor>
#include <QString>

#include <vector>

#include "platform/ui/Form.h"

class QGroupBox;
class QLabel;
class QTabWidget;
class QToolButton;

namespace ui {
class Timer;
}

class frm_lapshow : public ui::Form {
    Q_OBJECT
public:
    // What a button does with its target.
    enum class Action {
        Open,        // show the window, then close the launcher
        OpenList,    // show the list view, flag it "lapshow", then close the launcher
        RunClose,    // show the window, run its `Proses`, then close the launcher
        RunStay,     // show the window, run its `Proses`; the launcher stays open
        Monthly,     // the monthly report of the current month, unattended
        Companion,   // start the companion program; the launcher stays open
    };
    struct LaunchButton {
        const char* name;      // system name of the button
        int tab;               // 0 "Kependudukan", 1 "Keuangan", 4 "Pemilih"
        const char* caption;
        const char* tip;       // "" for none
        QColor colour;
        Action action;
        const char* target;    // system name of the window it opens; "" for the companion
        const char* glyph;     // letters on its drawn picture
        unsigned picture;      // colour of the picture 0xRRGGBB
    };
    static const std::vector<LaunchButton>& buttons();

    // The companion program of "Rekap Mutasi ": one fixed file of the program folder.
    static QString companionFile();

    frm_lapshow();
    ~frm_lapshow() override;

    QLabel* Label3 = nullptr;        // the date line
    QToolButton* Command8 = nullptr; // close
    QTabWidget* SSTab1 = nullptr;
    QGroupBox* Frame1 = nullptr;     // "Laporan Keuangan"
    QLabel* Label1 = nullptr;        // "Pertanahan": "Belum ada program"
    QLabel* Label2 = nullptr;        // administration: "Belum ada program"
    QLabel* Label4 = nullptr;        // the notice at the bottom
    ui::Timer* Timer1 = nullptr;     // 150 ms: keeps the launcher in front of our windows

    // A button by its system name (Command1 ... Command24), nullptr when there is none.
    QToolButton* button(const QString& name) const;

    // Runs a button's action, as a click does (a button that is off does nothing).
    void click(const QString& name);
    void Command7_Click();
    void Command8_Click();
    void Command24_Click();
    void Timer1_Timer();

    // Offers each button whose window is part of the program.
    void enableByWiring();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

private:
    void run(const LaunchButton& button);
    void closeLauncher();
};
