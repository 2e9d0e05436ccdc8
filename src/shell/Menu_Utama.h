#pragma once
// The main window: the hub of the program and the keeper of the state that the forms of every
// subsystem share. Other forms read and write the shared items below by name; an item nobody
// has written yet holds its design value, which is also the program's default region term.
//
// Its menu tree (MenuTree.h) and its toolbars (Toolbars.h) are built from tables; menu items
// are QActions whose objectName is the item's name, toolbar buttons QActions whose objectName
// is the button's Key.

#include <QString>

#include <array>
#include <memory>
#include <vector>

#include "platform/ui/Form.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QStatusBar;
class QToolBar;

namespace db {
class Recordset;
}
namespace ui {
class PictureBox;
class Timer;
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
    long long l_userId = -1;   // rowid of the accepted login's desa.msg `system` row
    QString l_umum;       // operator name put aside while panel 3 reads "KK"
    // Flag of the data source dt_log: where the family-card view returns when it closes ("KK on":
    // the main menu, "dt_log": the resident form). Empty at start; nothing resets it.
    QString dt_logTag;
    QString sys_desa, sys_kec, sys_kab, sys_prop, sys_negara;

    bool residentOnly() const { return L_SETAKTIVE == QLatin1String("PENDUDUK"); }
    // The restricted role's refusal of a change: its message, then true; false for other roles.
    bool refusedForRole();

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
    QLabel* l_tdes = nullptr;    // the title; its colour is the palette's WindowText
    QLabel* l_layar1 = nullptr;  // its shadow
    QStatusBar* StatusBar1 = nullptr;

    // The installation check, run by the login at every activation. Ends the program (after
    // its message) when a required file is missing; returns false then.
    bool CARIFILE();

    // --- Desktop, menus and toolbars ---
    ui::PictureBox* Image1 = nullptr;    // the desktop picture (the login loads the user's)
    QMenuBar* MenuBar = nullptr;
    QMenu* Pop = nullptr;                // the popup menu over the desktop
    QToolBar* Toolbar1 = nullptr;        // main toolbar
    QToolBar* Toolbar2 = nullptr;        // games toolbar
    QToolBar* Toolbar3 = nullptr;        // applications toolbar

    // A menu item by name (also sub-menus and top-level menus); nullptr when unknown.
    QAction* menuItem(const QString& name) const;
    // The menu that a sub-menu item opens; nullptr for items without sub-menu.
    QMenu* subMenu(const QString& name) const;
    // A toolbar button by toolbar (1-3) and position (1-based, separators counted), or by Key.
    QAction* toolbarButton(int toolbar, int index) const;
    QAction* toolbarButton(int toolbar, const QString& key) const;
    int toolbarButtonCount(int toolbar) const;
    QToolBar* toolbar(int n) const;   // 1, 2, 3

    // Docked position of the games (2) or applications (3) toolbar: toolbars::Align.
    int toolbarAlign(int toolbar) const;
    void setToolbarAlign(int toolbar, int align);

    // The window's width in twips, as the width rules compare it.
    int widthTwips() const;
    static constexpr int kTwipsPerPixel = 15;
    // What a login does on a window wider than 13360 twips: main toolbar buttons 12 to 15
    // shown, the long caption of games button 4, games buttons 16 to 20 shown.
    void showWideToolbars();
    // The colour of the title (l_tdes).
    void setTitleColor(const QColor& color);
    // The title's text, into the title and its shadow; it wraps and its face steps down where
    // it would not stand whole.
    void setTitleText(const QString& text);
    QColor titleColor() const;

    // --- Event handlers (tests call them as the clicks would) ---
    void Toolbar1_ButtonClick(const QString& key);
    void Toolbar2_ButtonClick(const QString& key);
    void Toolbar3_ButtonClick(const QString& key);
    void Image1_DblClick();
    void Image1_MouseUp(Qt::MouseButton button, const QPoint& globalPos);
    // Chooses a menu item by name as a click would; nothing when it is disabled or unknown.
    void chooseItem(const QString& name);
    // The click handler of the menu items, by item name (runs whatever the item's state).
    void mnu_Click(const QString& name);

    // The step of the activation that follows the window's width (toolbars by width).
    void applyToolbarWidth();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, ui::UnloadMode mode) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Menu tree and toolbars built from their tables.
    void buildMenus();
    void buildToolbars();
    void buildStatusBar();
    void placeToolbars();
    void refreshEnabled();
    void runDialogItem(const QString& name);

    // Patterns of the items.
    void openForm(const QString& form);
    void showGate(const QString& code);
    void toolbarOption(int toolbar);

    // Closings: each writes its own program-log row.
    bool writeLog(const QString& text);
    void ntek_Click();
    void metu();
    void barshut();

    // Activation steps.
    void refreshListCaptions();
    void refreshLettersCaption();
    void refreshArchiveItems();
    void refreshPicture();
    void refreshTitle();
    void refreshCaption();
    void removeExportFile();
    void refreshDatePanels();
    void updateClock();
    void layoutTitle();

    std::array<QString, 16> panels_;     // index 1..15
    std::array<QString, 11> toolbar4_;   // index 1..10
    std::unique_ptr<db::Recordset> dt_seting_, dt_log_, dt_docdllset_;
    bool exportFileKept_ = false;   // the office was told the export file could not be copied
    struct Ui;
    std::unique_ptr<Ui> ui_;
};
