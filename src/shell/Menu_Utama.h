#pragma once
// The main window: the hub of the program and the keeper of the state that the forms of every
// subsystem share. Other forms read and write the shared items below by name; an item nobody
// has written yet holds its design value, which is also the program's default region term.

#include <QString>

#include <array>
#include <memory>

#include "platform/ui/Form.h"

class QLabel;
class QMenuBar;
class QStatusBar;
class QToolBar;

namespace db {
class Recordset;
}

class Menu_Utama : public ui::Form {
    Q_OBJECT
public:
    Menu_Utama();
    ~Menu_Utama() override;

    // --- Shared state labels (captions of hidden labels in the design) ---
    QString L_SETAKTIVE = QStringLiteral("SEMUA");  // role flag: "SEMUA" or "PENDUDUK"
    QString L_BANTU;      // mailbox: "KRETERIA", "kreting", "1" or a folder name
    QString l_user;       // user name typed at the accepted login, in capitals
    QString l_kunci;      // password typed at the accepted login; never shown or logged
    QString l_umum;       // operator name put aside while panel 3 reads "KK"
    QString sys_desa, sys_kec, sys_kab, sys_prop, sys_negara;

    bool residentOnly() const { return L_SETAKTIVE == QLatin1String("PENDUDUK"); }

    // --- Status bar StatusBar1, panels 1..15 (design texts until written) ---
    QString panel(int n) const;
    void setPanel(int n, const QString& text);

    // --- Captions of the hidden region-terms toolbar Toolbar4, buttons 1..10 ---
    QString toolbar4(int n) const;
    void setToolbar4(int n, const QString& caption);

    // --- Data sources opened when the window loads (nullptr when the file failed to open) ---
    db::Recordset* dt_seting() const { return dt_seting_.get(); }       // setting.mdb Setingan
    db::Recordset* dt_log() const { return dt_log_.get(); }             // desalog.dll program
    db::Recordset* dt_docdllset() const { return dt_docdllset_.get(); } // doc.dll Seting

    // --- Title look (written by the login and the user list) ---
    QLabel* l_tdes = nullptr;    // the title
    QLabel* l_layar1 = nullptr;  // its shadow
    QStatusBar* StatusBar1 = nullptr;

    // The installation check, run by the login at every activation. Ends the program (after
    // its message) when a required file is missing; returns false then.
    bool CARIFILE();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, ui::UnloadMode mode) override;

private:
    std::array<QString, 16> panels_;     // index 1..15
    std::array<QString, 11> toolbar4_;   // index 1..10
    std::unique_ptr<db::Recordset> dt_seting_, dt_log_, dt_docdllset_;
    struct Ui;
    std::unique_ptr<Ui> ui_;
};
