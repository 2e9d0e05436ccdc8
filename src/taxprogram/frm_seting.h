#pragma once
// The receipt header of the tax payment program ("SETING BUAT KWITANSI"): five boxes bound to
// the columns of the receipt record of Kwitansi_kasir.mdb, written back when the user leaves
// the form for another window and when it closes (or saveBound() is called). Only the boxes the
// user changed are written, while their fields hold what the boxes showed (common::BoundRow); a
// receipt writes its record into the same row meanwhile.

#include "common/BoundRow.h"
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

    // Writes the boxes the user changed into the record. False (after telling the user) when they
    // could not be written, or another program changed one of their fields since it was shown.
    bool saveBound();

protected:
    void Form_Load() override;
    void Form_Deactivate() override;
    void Form_Unload(int& cancel) override;

private:
    common::BoundRow row_;   // the record's first row as the boxes show it
    bool loaded_ = false;
};

}  // namespace taxprogram
