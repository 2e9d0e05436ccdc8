#pragma once
// The three toolbars of the main window as data: the main toolbar `Toolbar1`, the games toolbar
// `Toolbar2` and the applications toolbar `Toolbar3`, each a list of buttons in order (index
// 1 first). The main window builds them from these tables and its click handlers compare the
// clicked button's Key with the keys named here.

#include <QString>

#include <vector>

class QIcon;

namespace toolbars {

struct Button {
    const char* key;        // "" for a separator
    const char* caption;
    const char* tooltip;
    bool hidden;            // hidden when the form is loaded
    const char* target;     // the form the button shows; "" when it shows none
    const char* glyph;      // letters drawn on the generated picture
    unsigned color;         // picture colour 0xRRGGBB
    bool separator() const { return key[0] == 0; }
};

const std::vector<Button>& toolbar1();
const std::vector<Button>& toolbar2();
const std::vector<Button>& toolbar3();
// The table of a toolbar by number (1, 2, 3).
const std::vector<Button>& buttons(int toolbar);

// Games toolbar: the program each button starts, as the system starts it.
struct Game {
    const char* key;
    const char* program;    // file name (a Windows card game or a program found on the path)
    enum How { CardGame, BareName, ProgramFolder, BareNameMaximized } how;
};
// One per button of Toolbar2, in button order.
const std::vector<Game>& games();
// Captions of games button 4: long on a wide window, short on a narrow one.
QString game4LongCaption();
QString game4ShortCaption();

// Docked positions of the games and applications toolbars (desa.msg Key 14 and 16).
enum Align { Default = 0, Top = 1, Bottom = 2, Left = 3, Right = 4 };
// A stored position read as a whole number by its leading digits (no digits: 0); -1 when the
// number is not one of 0 to 4.
int alignFromText(const QString& stored);

// A small picture for a button: a rounded square of the colour with the glyph on it.
QIcon makeIcon(const Button& button);

}  // namespace toolbars
