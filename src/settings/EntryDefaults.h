#pragma once
// What the two entry-defaults forms share: a stored default is the position of an entry in the
// list its box offers (empty text: no default; -1: a typed text that is no entry of the list),
// applied to and read from the boxes in the same way by both forms.

#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

class QComboBox;
class QGridLayout;
class QWidget;

namespace entrydefaults {

struct Box {
    QComboBox* box;
    int field;   // field of the defaults row
};

// Selects in each box the position stored in its field: empty or null leaves the box as it
// is, -1 or a position outside the list empties it, text that is no number leaves it.
void apply(const std::vector<QVariant>& row, const std::vector<Box>& boxes);
// What a save writes: empty text for an empty box, else the box's position (-1 when typed).
std::vector<std::pair<int, QVariant>> values(const std::vector<Box>& boxes);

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
