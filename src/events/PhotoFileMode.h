#pragma once
// The photo and signature naming mode of the forms that register a new resident (a newborn, a
// newcomer): the three-state box "c_utofile" (0 off, 1 file names by register number, 2 by NIK)
// and the file name and file kind boxes it locks.

#include <QString>

#include <memory>

class QComboBox;
class QLineEdit;
namespace db { class Database; }
namespace ui { class CheckBox3; }

namespace events {

struct PhotoFileBoxes {
    ui::CheckBox3* mode;
    QLineEdit* file;     // photo file name
    QLineEdit* ttd;      // signature file name
    QComboBox* exe;      // photo file kind
    QComboBox* ettd;     // signature file kind
};

// A click on the mode box. Off: the name and kind boxes are open for typing. On: unless this is
// the first switch-on of the form (frame1Caption still "1") or the activation is putting the
// stored mode in (fromSetting), the user is asked whether names follow the NIK (Yes, mode 2) or
// the register number (No, mode 1); frame1Caption is emptied, the boxes are locked and the file
// kinds are the stored ones. Then the mode is stored in Setingan, except while the activation
// puts it in and for the restricted role; a mode that cannot be stored is told. `setting` is the
// form's settings file, opened into it when first needed.
void photoFileModeClick(const PhotoFileBoxes& boxes, QString& frame1Caption, bool fromSetting,
                        std::shared_ptr<db::Database>& setting);

// The naming rule of the form timer: the photo name is the register number (mode 1) or the NIK
// (modes 0 and 2), the signature name the same with "T" after it. In mode 0 the boxes are open
// for typing: a name the clerk typed stays; a box still empty or holding the name the rule made
// last goes on following the NIK.
void photoFileNames(const PhotoFileBoxes& boxes, const QString& induk, const QString& nik);

}  // namespace events
