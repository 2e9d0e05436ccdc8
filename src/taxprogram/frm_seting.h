#pragma once
// The receipt header of the tax payment program ("SETING BUAT KWITANSI"): five boxes bound to
// the columns of the receipt record of Kwitansi_kasir.mdb, written back when the user leaves
// the form for another window and when it closes (or saveBound() is called).

#include "platform/ui/Form.h"

#include <array>

class QLabel;
class QLineEdit;

namespace taxprogram {

class frm_seting : public ui::Form {
    Q_OBJECT
public:
    frm_seting();

    QLabel* Label6 = nullptr;                 // the heading
    std::array<QLineEdit*, 5> Text{};         // Text1 .. Text5

    // Writes the boxes into the record when they differ from it. False (after telling the user)
    // when they could not be written.
    bool saveBound();

protected:
    void Form_Load() override;
    void Form_Deactivate() override;
    void Form_Unload(int& cancel) override;

private:
    std::array<QString, 5> shown_;
    bool loaded_ = false;
};

}  // namespace taxprogram
