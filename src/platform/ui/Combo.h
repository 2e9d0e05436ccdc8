#pragma once
// Combo boxes as the forms use them.
//
// Lookup lists: a stored "position in a list" (the settings of entry defaults) is only
// meaningful when the form that writes it and every form that reads it build the list the same
// way. ListSource is that one description (table, value field, filter, order) and
// listEntries() the one builder; fillCombo() fills a box from it. Define each list once (in
// common) and pass the same ListSource everywhere:
//
//   const ui::ListSource Agama{"Agama", 0};
//   ui::fillCombo(txt_agama, db, Agama);
//   ui::setListIndex(txt_agama, storedPosition);   // -1 empties the box
//   int pos = ui::listIndex(txt_agama);             // -1 when the text is no entry of the list
//
// Entries are the field's values of every row in stored order (unless `order` is given), as
// text (null reads as ""), one entry per row, duplicates kept: position n is the n-th row.
// fillCombo empties the box first and leaves no entry selected (ListIndex -1, text empty),
// running none of the box's handlers. refillCombo renews the entries and keeps what the box
// shows.
//
// Filling selects nothing: entries added to a box by code, whichever way (fillCombo,
// setComboItems, or addItem/addItems/clear by hand), never choose an entry by themselves. A box
// with no entry selected still has none afterwards and shows the text it showed (a box filled
// into while empty does not take its first entry, as a bare Qt box would); a box with an entry
// selected keeps that entry. This holds for every box made by prepareCombo (so every box of the
// form builder) and every box given a click handler.
//
// Click handler: onComboClick(box, h) runs h when the user picks an entry (mouse, keys, also a
// pick of the entry already chosen) AND when code selects an entry on purpose (setCurrentIndex,
// setListIndex, setComboText on a pick-only box): a form shows a stored record's choice that
// way and the choice's consequences follow, as a pick's do. It never runs while entries are
// added, removed or cleared (filling is no choice), nor when the box is emptied or its text
// typed/set by code.
//
// A typed entry taken because the box is left: an editable box whose typed text is an entry
// selects that entry as it loses the focus (a click elsewhere, Tab, another window). The handler
// runs then too (the lists that hang on the choice are filled), but the focus stays where the
// clerk put it: what the handler does to the focus (moving on to the next box) is undone before
// the box clicked or tabbed to gets it, and no box on the way sees the focus. Moving on is for a
// pick from the list and for Enter.
//
// An open list and a click elsewhere: the click closes the list and reaches what was clicked
// (a box takes the focus, a button is pressed), as on the office's desktop; a click on the box
// itself only closes the list.

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

#include "platform/db/Database.h"

class QComboBox;

namespace ui {

struct ListSource {
    QString table;
    int field = 0;
    db::Criteria filter = {};
    db::Sort order = {};
};

// The entries of a list, in the order a box offers them.
QStringList listEntries(const db::Database& db, const ListSource& list);

// Empties `box` and fills it from the list; returns the number of entries.
int fillCombo(QComboBox* box, const db::Database& db, const ListSource& list);
int fillCombo(QComboBox* box, const db::Database& db, const QString& table, int fieldPos,
              const db::Criteria& filter = {}, const db::Sort& order = {});
// One pass over a table filling several boxes, each from its own field (same rows, same order).
int fillCombos(const db::Database& db, const QString& table,
               const std::vector<std::pair<QComboBox*, int>>& boxesAndFields,
               const db::Criteria& filter = {}, const db::Sort& order = {});
// Empties the box and fills it with fixed entries (design-time lists).
void setComboItems(QComboBox* box, const QStringList& items);
// Renews the entries of a box and keeps what it shows: its text (typed, chosen or shown by code)
// stays, with the equal entry, if any, selected. Runs none of the box's handlers.
void refillCombo(QComboBox* box, const QStringList& entries);

// Style of a box: Dropdown = text can be typed too; DropdownList = pick only. Neither adds a
// typed text to the list, and both start with no entry selected.
enum class ComboStyle { Dropdown = 0, DropdownList = 2 };
void prepareCombo(QComboBox* box, ComboStyle style);

// Selected position: -1 when nothing is selected or the text shown is not the selected entry
// (typed by the user or set by code).
int listIndex(const QComboBox* box);
// Selects an entry by position (runs the click handler); -1 or out of range empties the box.
void setListIndex(QComboBox* box, int position);
// Sets the text of a box. Editable: the text, with the equal entry (if any) selected quietly
// (no click). Pick-only: selects the equal entry (a selection by code: the click runs), or
// empties the box when there is none.
void setComboText(QComboBox* box, const QString& text);
// Shows a stored value in a box: the same as emptying the box (setListIndex(box, -1)) and then
// setComboText, but an editable box already showing it is left as it is.
void showComboText(QComboBox* box, const QString& text);
// Empties a box (no entry selected, no text); a box that is empty already is left as it is.
void clearCombo(QComboBox* box);

void onComboClick(QComboBox* box, std::function<void()> handler);

// Whether the box's entries are being added, removed or cleared at this moment (a change of its
// selection now is the fill's, not a choice).
bool isFilling(const QComboBox* box);

// A click made while a box's list is open reaches what was clicked (see above). Installed once
// for the program; forms do it when they are made.
void clicksPassOpenLists();

// The box stays wide enough to show its longest entry whole (up to a width a form can hold), as
// its entries change. Every form's boxes get it when the form is first shown.
void fitLongestEntry(QComboBox* box);

}  // namespace ui
