#pragma once
// The waiting form: a borderless picture asking the user to wait, on a see-through yellow
// background. Long runs show it modeless when they start and unload it when they finish:
//   forms::get<Tunggu_Sebentar>()->show();  ...  forms::unload<Tunggu_Sebentar>();

#include "platform/ui/Form.h"

namespace ui {
class PictureBox;
}

class Tunggu_Sebentar : public ui::Form {
    Q_OBJECT
public:
    Tunggu_Sebentar();
    ~Tunggu_Sebentar() override;

    ui::PictureBox* Image1 = nullptr;

    // The picture the form carries when "Tunggu.gif" is not in the program folder.
    static QImage storedPicture();

protected:
    void Form_Load() override;
};
