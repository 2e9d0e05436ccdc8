#pragma once
// Photo and signature of the resident form: a click on the photo (Image1) or the signature
// (Image2) attaches a picture file under the resident's file name in the photo folder.
//
// The target is built from the form's boxes (folder, file name, kind), so it is checked first:
// the name may hold letters, digits, "-" and "_" only, the kind must be an entry of the list
// "Existensi File", and the path must stay inside the photo folder; anything else is refused
// with a message. Replacing the picture of a resident who is on file asks the gate ("foto1" /
// "ttd1") in every mode but "DataAwal" and the family member the family-card view opened.

#include <QString>
#include <QStringList>

#include "common/PictureTarget.h"

class Frm_IsiPenduduk;

namespace residentphoto {

enum class Kind { Photo, Signature };

// Event handlers of Image1 and Image2.
void Image1_Click(Frm_IsiPenduduk& form);
void Image2_Click(Frm_IsiPenduduk& form);

// `setpoto` / `setttd`: the gate calls them back after the population password.
void setpoto(Frm_IsiPenduduk& form);
void setttd(Frm_IsiPenduduk& form);

// Whether a click may attach without the gate.
bool withoutGate(Frm_IsiPenduduk& form);


}  // namespace residentphoto
