#pragma once
// The tax payment program's main window (objectName "Menu_Utama"): its menu and toolbar open the
// tax forms without a password, two settings items ask the key word first, and while nobody has
// logged in its activation shows the login. The shared tax forms reach this window only through
// the tax host (taxhost::), never by its class.

#include "platform/ui/Form.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QToolBar;

namespace taxprogram {

class Menu_Utama : public ui::Form {
    Q_OBJECT
public:
    Menu_Utama();

    QMenuBar* MenuBar = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QLabel* Image1 = nullptr;          // the user's picture over the background
    QMenu* mn_pop = nullptr;           // "Popmenu"

    // The first user's stored password (a verifier) once somebody has logged in; never shown.
    const QString& l_kunci() const { return kunci_; }
    bool loggedIn() const { return loggedIn_; }
    // What the login does on a match.
    void logIn(const QString& storedCode);

    // A menu item or toolbar button by its name ("a2001", "abayarpajak").
    QAction* item(const QString& name) const;
    // What choosing it does.
    void choose(const QString& name);

    // The key-word prompt: true when the answer is the logged-in user's password or the tax
    // key word of the office.
    bool keyWordPassed();

protected:
    void Form_Activate() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void open(const QString& form);
    void changePicture();
    void showPicture();
    QString kunci_;
    bool loggedIn_ = false;
};

}  // namespace taxprogram
