#pragma once
// A line box shows a text the program wrote into it from its beginning: a long name or region
// filled in by a look-up reads "AMAJU KIDUL WE...", not "...WETAN SEBERANG", as on the office's
// desktop. Typing is as before: when the keys come to the box (Tab, Enter moving on, the form
// handing it the focus) the cursor stands at the end of such a text, so what is typed follows it
// (a NIK after its region prefix); a click puts the cursor where it was clicked.
//
// Every form's line boxes get it when the form is first shown (date boxes excepted: they show
// their parts).

class QLineEdit;

namespace ui {

void showTextFromStart(QLineEdit* box);

}  // namespace ui
