#pragma once
// The hands of the road tests: a person at the keyboard and mouse of the program's display. Every
// key and click goes through the X server (xinput, XTest) to whatever window it has focused, as a
// real keyboard and mouse do; nothing is handed to a widget. Menus are opened and items chosen with
// the mouse, boxes clicked into and typed into, buttons clicked, keys pressed. A road test runs on
// a display of its own (xsession) and answers the program's boxes with keys (RoadDialogs).
//
//   road::choose(menu, {"pndk1", "mskdt_st", "pndk12"});   // Kependudukan > Masukan Data > Pendatang
//   road::type(form->TXT_NAMA, "Budi");                   // click into the box, type
//   road::enter();                                        // Enter, where the focus is
//   road::click(form->Simpan);
//   road::shot(form, "arrival-filled");
//
// A key that reaches no window of the program, or a click that no window takes, fails the test.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class Menu_Utama;
class QAbstractItemView;
class QModelIndex;
class QAction;
class QMenu;
class QMenuBar;
class QComboBox;
class QTabWidget;
class QWidget;

namespace road {

// How long a road waits for what a person waits for (a box, a list, a window) before it gives up:
// a loaded machine draws slowly, and a wait ends as soon as what it waits for is there.
inline constexpr int kPatience = 8000;

// Opens the menu bar's menu and the sub-menus along `path` (menu item names) with the mouse and
// clicks the last item. Fails the test (and returns false) when an item is missing or off.
bool choose(Menu_Utama* menu, const QStringList& path);
// The same on a form's own menu bar: the menus' actions (menu->menuAction()) and the item.
bool choose(QMenuBar* bar, const QList<QAction*>& path);

// A left click in the middle of the widget (or at `at`, in its coordinates); a click into a box
// gives it the focus. Fails the test when the widget is hidden or disabled.
void click(QWidget* w);
void click(QWidget* w, QPoint at);
void doubleClick(QWidget* w, QPoint at);
// A right click in the middle of the widget (a popup menu's click).
void rightClick(QWidget* w);
// An item of a popup menu that is open, clicked.
bool clickItem(QMenu* popup, QAction* item);
// Clicks into the box, selects its text (Ctrl+A) unless keep, and types the text over it.
void type(QWidget* box, const QString& text, bool keep = false);
// Keys where the focus is.
void keys(const QString& text);   // typed, character by character
void enter();
void key(int key, int shift = 0);   // shift: ui::ShiftKey, CtrlKey, AltKey
// Picks the entry of a list box by its text with the mouse: a click on its arrow opens the list,
// a click on the entry takes it (the arrow keys bring a long list's entry into view first).
// Fails the test when the entry is not listed.
bool pick(QComboBox* box, const QString& entry);
// Types a date into a date box that has the focus, day, month and year as digits ("05031990"):
// Ctrl+A selects the whole date, the digits replace it, day, month and year in turn.
void date(const QString& digits);
// The window brought to the front with a click on its title bar (the window manager's frame).
void toFront(QWidget* window);
// The window brought up from the desktop's task bar (a window wholly covered or minimised).
void fromTaskbar(QWidget* window);
// The window closed with the close box of its title bar (the window manager's frame), as a
// person closes a window that has no button of its own for it.
void closeWindow(QWidget* window);
// An entry of a list (a list box, a file or folder list, a grid) clicked, or double-clicked:
// the entry whose text in column 0 is `text`, else row `row`. An entry out of sight is brought
// into view with the scroll bars first, as a person scrolls. Fails the test when none is listed.
bool clickEntry(QAbstractItemView* list, const QString& text, bool twice = false);
// The same among the entries below `parent` of a tree (the sub-folders of a folder opened).
bool clickEntry(QAbstractItemView* list, const QModelIndex& parent, const QString& text, bool twice = false);
bool clickCell(QAbstractItemView* grid, int row, int column, bool twice = false);
// The same for the entry itself (the current entry of a list, an entry found by its place). The
// entry is clicked once it stands still in sight; one that moved under the pointer before the
// list took the press (a list that changes as it is read) is looked at and clicked again.
bool clickIndex(QAbstractItemView* list, const QModelIndex& entry, bool twice = false);
// A tab of a tab widget clicked.
void clickTab(QTabWidget* tabs, int index);
// A key pressed over a window: it is brought to the front first when it is not.
void shortcut(QWidget* window, int key, int shift = 0);
// The widget the keyboard reaches now: the focus widget of the window the X server has focused.
QWidget* focus();
// Whether the window stands in front with the keyboard, as a person sees it before typing: the
// program calls it its active window and the window manager has given it the X server's
// keyboard (the program calls a box active a moment before that, once it has asked for it).
bool hasTheKeyboard(QWidget* window);
// Waits until the condition holds (events run meanwhile), at most ms; whether it holds.
bool waitFor(const std::function<bool()>& condition, int ms = kPatience);

// Lets queued events (deferred deletes, posted layouts, timers due) run.
void settle(int ms = 0);

// Saves what the widget shows as RUKAMA_SHOTS/name.png (nothing when the variable is unset).
void shot(QWidget* w, const QString& name);

// The window's frame on the screen, as the X server has it once the window manager has framed
// and placed it and it stands still (a window fitted to the screen moves on its own a moment).
QRect settledFrame(QWidget* window);
// Where the frame stands off the middle of the work area, in words ("" when it stands in the
// middle, `slack` px either way across and down): its size, place and the room left on each side.
QString offCentre(const QRect& frame, const QRect& workArea, const QSize& slack = QSize(2, 2));

}  // namespace road
