#pragma once
// The forms the main menu and its toolbars can reach, by the names the system gives them.
//
// A menu item or toolbar button that opens a form is offered (enabled) only while that form is
// part of the program. A form joins by one line in the table of MenuTargets.cpp when the issue
// that builds it wires it:
//     {"Frm_IsiPenduduk", open<Frm_IsiPenduduk>},
// A public procedure that the menu calls on a form it opened (`Proses`) is found by its name
// through Qt's meta-object system: declare it `Q_INVOKABLE void Proses();`. Controls that the
// menu writes into before or after showing a form are found by their objectName (labels
// `l_index`, `l_indek`, `l_defa`, `Label1`, boxes `Text1`, `txt_defa`, the button `Command4`);
// the file list `File1` of frm_importpnddk takes its file pattern through a Q_PROPERTY named
// "pattern".

#include <QString>
#include <QStringList>

#include <functional>

namespace ui {
class Form;
}

namespace menutargets {

// Returns the single instance of the form, created and loaded when needed.
using Opener = std::function<ui::Form*()>;

bool isWired(const QString& form);
// The instance (created and loaded when needed), or nullptr when the form is not wired.
ui::Form* get(const QString& form);
// Every wired form name, sorted.
QStringList wired();

// Wiring at run time (tests stand in for forms of later subsystems this way).
void wire(const QString& form, Opener opener);
void unwire(const QString& form);
// Back to the program's own table.
void reset();

}  // namespace menutargets
