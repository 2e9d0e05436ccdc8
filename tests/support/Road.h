#pragma once
// Helpers of the road tests: a person's hands on the real forms. Menus are opened and items
// chosen with the mouse, boxes are clicked and typed into, buttons clicked, keys pressed, all as
// events (QTest and ui::sendKey), offscreen as under a display (QT_QPA_PLATFORM=xcb with
// xvfb-run). Screens are kept when RUKAMA_SHOTS names a folder.
//
//   road::choose(menu, {"pndk1", "mskdt_st", "pndk12"});   // Kependudukan > Masukan Data > Pendatang
//   road::type(form->TXT_NAMA, "Budi");                   // click into the box, type
//   road::enter();                                        // Enter to the box that has the focus
//   road::click(form->Simpan);
//   road::shot(form, "arrival-filled");

#include <QString>
#include <QStringList>

class Menu_Utama;
class QComboBox;
class QWidget;

namespace road {

// Opens the menu bar's menu and the sub-menus along `path` (menu item names) with the mouse and
// clicks the last item. Fails the test (and returns false) when an item is missing or off.
bool choose(Menu_Utama* menu, const QStringList& path);

// A left click in the middle of the widget; a click into a box gives it the focus.
void click(QWidget* w);
// Clicks into the box, empties it (select all, delete) unless keep, and types the text.
void type(QWidget* box, const QString& text, bool keep = false);
// Keys to the widget that has the focus.
void keys(const QString& text);   // typed, character by character
void enter();
void key(int key, int shift = 0);   // shift: ui::ShiftKey, CtrlKey, AltKey
// Picks the entry of a list box by its text: opens the list with a click on its arrow, moves to
// the entry with the arrow keys and takes it with Enter, as the user does (the box's click
// handler runs once). Fails the test when the entry is not listed.
bool pick(QComboBox* box, const QString& entry);
// Types a date into a date box that has the focus, day, month and year as digits ("05031990"):
// Home and Shift+Right select the day, the digits replace it and go on into month and year.
void date(const QString& digits);
// The widget keys go to.
QWidget* focus();

// Lets queued events (deferred deletes, posted layouts, timers due) run.
void settle(int ms = 0);

// Saves what the widget shows as RUKAMA_SHOTS/name.png (nothing when the variable is unset).
void shot(QWidget* w, const QString& name);

}  // namespace road
