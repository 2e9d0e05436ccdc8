#pragma once
// Letter menu items of the resident form that work without the letter-data dialog and open a
// form of another part of the program, reached by its system name; each item is offered once
// that form is part of the program (src/app). The resident form is reached by its boxes.
//
//   snmn_st   "Surat &Nikah Model N": the resident as the first person of frm_datan
//   sur1020   "Surat Keterangan Kem&atian": Frm_meninggalket, marked as opened from here
//   skb_st    "Surat Keterangan &Bepergian": the travel-certificate dialog frm_datapergi
//
// A string flag that the system carries on a target's data control is written as a dynamic
// property of the target named after the control with "Tag" ("dt_agamaTag").

#include <QString>

namespace ui { class Form; }

namespace directitems {

void snmn_st(ui::Form& resident);
void sur1020(ui::Form& resident);
void skb_st(ui::Form& resident);

// Writes the text of a named control of a form: line edit, combo box (its text), label or
// group box (its title). False when the form has no such control.
bool setBoxText(ui::Form& form, const char* name, const QString& text);

}  // namespace directitems
