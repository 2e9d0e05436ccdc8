#pragma once
// The office pointer of the letterhead (`Setingan` `IKET3`) and the validity of a letter
// ("Tamabhan kosong2"), with a preview of the letterhead beside the regency emblem
// ("logopemkab.set", left empty when missing or not a picture) and a sample letter number.
// Line 3 of the preview follows the pointer as it is typed; lines 1 and 2 are built once, when
// the window opens. Closing writes the boxes the user changed (nothing else of the row), while
// their fields hold what the boxes showed (common::BoundRow): a change of another program meanwhile
// to a box the user changed too is told and the window stays open, his typing kept.

#include "common/BoundRow.h"
#include "platform/ui/Form.h"

#include <QString>

class QLabel;
class QLineEdit;

namespace ui { class PictureBox; }

class frm_atursurat : public ui::Form {
    Q_OBJECT
public:
    frm_atursurat();

    QLineEdit *Text1 = nullptr, *Text2 = nullptr;   // IKET3, "Tamabhan kosong2"
    QLabel *Label1 = nullptr, *Label2 = nullptr;
    QLabel *Label4 = nullptr, *Label5 = nullptr, *Label3 = nullptr;   // preview lines 1, 2, 3
    QLabel *Label6 = nullptr, *Label7 = nullptr;                       // sample number, its key
    ui::PictureBox* Image2 = nullptr;                                  // the emblem

    void Text1_Change();
    // Writes the changed boxes; false after a message.
    bool saveBound();

protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

private:
    QString desa_;
    common::BoundRow row_;   // the settings row as Text1 and Text2 show it
    bool loaded_ = false;
};
