#pragma once
// The menu tree of the main window as data: every item with its name, caption, level, shortcut,
// visibility and what choosing it does, in the stored order. The main window builds its menu
// bar and its popup menu `Pop` from this table; tests check it as a table.
//
// Levels: 0 for the top-level menus (including the hidden popup `Pop` and the hidden
// "P&ertanahan"), 1 for their items, 2 and 3 below that. An item belongs to the nearest item
// above it with the next lower level.

#include <QString>
#include <QStringList>

#include <vector>

namespace menutree {

enum class Act {
    SubMenu,        // only opens its sub-menu
    Separator,      // a line, no action
    Open,           // opens `target` modeless, writing nothing into it first
    Gate,           // shows the password gate, then writes `code` into its l_index
    RoleGate,       // refused for the resident-only role, otherwise as Gate
    ChangeUser,     // shows the login form over the running program
    End,            // "&Selesai": log row, then the program ends
    Program,        // starts a program (Programs.h), by the item's name
    ToolbarOption,  // shows or hides a toolbar and stores the choice (Key 13-16)
    Dialog,         // an action with its own question, input box or preparation of `target`
    None,           // no handler: choosing it does nothing
};

struct Item {
    const char* name;      // the item's name, also the QAction's objectName
    const char* caption;   // as stored; "&" marks the access key
    int level;
    const char* shortcut;  // QKeySequence text ("F3", "Ctrl+F4"); "" for none
    bool hidden;           // stored hidden
    Act act;
    const char* target;    // the form the action reaches (Open, ChangeUser, Dialog); "" none
    const char* code;      // action code of the gate (Gate, RoleGate, and Dialogs that end in it)
};

// The whole tree in stored order.
const std::vector<Item>& items();
// The item of that name, or nullptr.
const Item* find(const QString& name);
// Name of the item's parent ("" for a top-level menu).
QString parentOf(const QString& name);
// Whether the item has items below it.
bool hasChildren(const QString& name);

// The top-level menus shown in the menu bar, left to right.
QStringList menuBar();

// Whether the item's action can be carried out in this build: a form it opens must be part of
// the program (MenuTargets.h), an action code of the gate must be wired to its form
// (GateActions.h). Items without a target, separators and sub-menus always are.
bool isAvailable(const Item& item);

// The archive items of "&Dokumentasi" and the `Seting` field (doc.dll) that names each, in the
// order the activation treats them.
struct ArchiveItem {
    const char* name;
    int field;
};
const std::vector<ArchiveItem>& archiveItems();

}  // namespace menutree
