#pragma once
// The NIK search box of the resident form: `indekKTP` runs on the form's NIK box (Frm_IsiPenduduk
// calls it from its public procedure of the same name).

class Frm_IsiPenduduk;

namespace residentnik {

// Moves a trailing region prefix to the front, finds the residents whose NIK begins with the
// box text (at most NIK length - 4 characters) and either opens the match list (two or more;
// the form is disabled until the list closes) or completes the box with the last match's
// serial ("0000" for none) and looks the resident up through Proses.
void indekKTP(Frm_IsiPenduduk& form);

}  // namespace residentnik
