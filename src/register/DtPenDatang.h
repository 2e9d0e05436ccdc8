#pragma once
// A follower of an arrival: in the mode "DATANG" the resident form's save parks the person as one
// row of "Template Pendatang" for the arrival form, instead of writing the register. Frm_IsiPenduduk
// calls this from MENUSIMPAN.

#include <QVariant>

#include <vector>

class Frm_IsiPenduduk;

namespace residentarrival {

// The follower row (Pendatang layout; PENDUDUK positions 0-55) from the form's boxes.
std::vector<QVariant> followerRow(Frm_IsiPenduduk& form);

// `DtPenDatang`: appends the row, hands it to this program's arrival form as one of its
// followers (its list shows it) and closes the resident form. A row that cannot be stored is reported and the form stays open with what was
// typed. Returns whether the row was stored.
bool DtPenDatang(Frm_IsiPenduduk& form);

}  // namespace residentarrival
