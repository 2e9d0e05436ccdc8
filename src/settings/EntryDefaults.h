#pragma once
// What the two entry-defaults forms share beyond the stored defaults themselves
// (common/EntryDefaults.h: applying a defaults row to boxes and reading it back from them).

#include <QString>

#include "common/EntryDefaults.h"

class QComboBox;
class QGridLayout;
class QWidget;

namespace entrydefaults {

// The village whose hamlets the forms offer: the settings row's village name, which the
// resident form filters its hamlets by (the main window's sys_desa when the row is unreadable).
QString ownVillage();
// Disables / enables the main window when it is loaded.
void setMainMenuEnabled(bool enabled);

// A combo box in which text can be typed, named as the system names it.
QComboBox* combo(QWidget* parent, const char* name);
// A label beside a box in a grid row.
void addRow(QGridLayout* grid, int row, int column, const QString& label, QWidget* box);

}  // namespace entrydefaults
