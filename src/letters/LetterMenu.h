#pragma once
// The resident form's letter menu items that go through the letter-data dialog (Frm_data),
// as data: item, letter key, letter type (Seting field of its counter and its index code),
// dialog caption, prompts, person rows and default texts. Every item first checks that a
// resident is shown, notes the index code on the resident form (l_surset), opens the dialog,
// writes the key, sets the dialog up for the letter and proposes the next number.
//
// The resident form is reached by name (its boxes txt_Induk, TXT_NAMA, txt_kelamin and its
// hidden label l_surset), as every form reaches another subsystem's form.

#include <QString>
#include <QStringList>

#include <vector>

namespace ui { class Form; }
class Frm_data;

namespace lettermenu {

struct DialogEntry {
    QString item;                 // menu item of the resident form ("skp_st")
    QString key;                  // letter key written into Frm_data's l_index
    int type = 0;                 // Seting field of the letter type
    QString caption;              // dialog caption ("" for the certificate of inability: key)
    QString label1, label2, label3;   // prompts replacing the design ("" keeps it)
    QString purpose;              // default text of the purpose box
    int rows = 0;                 // person rows shown and enabled (1 to 6)
    QStringList rowPrompts;       // prompts of rows 1 to 6 (null string keeps the design)
    QString heading;              // heading of the person section (null keeps the design)
    bool search1 = false, search3 = false;   // CAri, Command3
};

// The fifteen entries, in menu order.
const std::vector<DialogEntry>& dialogEntries();
const DialogEntry* findEntry(const QString& item);

// The click of one of these items on the resident form. Returns the dialog, or nullptr when
// the resident form shows nobody (after the message) or the item is unknown.
Frm_data* open(ui::Form& resident, const QString& item);

// The residence statement of the general certificate.
QString residenceStatement();

// Text of a box of a form by its name (line edit, combo box or label); "" when missing.
QString boxText(const ui::Form& form, const char* name);
// Presence test of the letter items: register number and name both non-empty.
bool residentShown(const ui::Form& resident);

}  // namespace lettermenu
