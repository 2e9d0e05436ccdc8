#pragma once
// What the tax forms need of the program that runs them. The main program and the tax payment
// program use the same tax forms; each installs its own host at start. A tax form reaches its
// program only through here (never through a main window class of its own).
//
//   taxhost::holdMainWindow();      // activation of an entry form: main window off, minimised
//   taxhost::releaseMainWindow();   // its unloading: main window on, maximised
//   if (taxhost::current().keyWordMatches(answer)) ...

#include <QString>

#include <memory>

namespace ui { class Form; }

namespace taxhost {

class Host {
public:
    virtual ~Host() = default;
    // The program's main window, which the entry forms disable and minimise while they are
    // active; nullptr when the program has none (yet).
    virtual ui::Form* mainWindow() const = 0;
    // The program's title, for message boxes that carry it.
    virtual QString programTitle() const = 0;
    // The answer of the key-word prompt "Isikan Kata kunci": the logged-in user's password
    // (checked against that user's stored verifier) or the tax key word when it is set.
    virtual bool keyWordMatches(const QString& typed) const = 0;
    // Shows the receipt settings form; false when the program has none (the main program).
    virtual bool showReceiptSettings() = 0;
    // True in the tax payment program: its reset form names the first button "Menghapus semua
    // data Wajib Pajak" and leaves the bar alone at activation.
    virtual bool isTaxProgram() const = 0;
};

// Installs the program's host (nullptr: none, which behaves as a program without a main
// window, title or key word). Returns the previous one (tests put it back).
std::unique_ptr<Host> install(std::unique_ptr<Host> host);
Host& current();

// The main window's part of an entry form's activation and unloading.
void holdMainWindow();
void releaseMainWindow();

// The main program's host: Menu_Utama, the logged-in user of desa.msg and the tax key word of
// desa.msg `Master`.
std::unique_ptr<Host> mainProgramHost();

// Checks the tax key word of desa.msg `Master` (false when it is empty or unreadable).
bool taxKeyWordMatches(const QString& typed);

}  // namespace taxhost
