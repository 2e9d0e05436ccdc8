#pragma once
// The forms the main menu and its toolbars can reach, by the names the system gives them.
//
// A menu item or toolbar button that opens a form is offered (enabled) only while that form is
// part of the program. The program's table is kept above the subsystems (src/app/MenuWiring.cpp)
// and installed at start-up with setProgram(); a form joins by one line there:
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
#include <map>

namespace ui {
class Form;
}

namespace menutargets {

// Returns the single instance of the form, created and loaded when needed.
using Opener = std::function<ui::Form*()>;
using Table = std::map<QString, Opener>;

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
// Installs the program's own table (the program and the test runner do this once at start).
void setProgram(std::function<Table()> forms);

}  // namespace menutargets
