#pragma once
// "Seting Surat Menyurat": for each of the 23 letter types the counter that numbers it and its
// index code (desalog.dll `Seting`), and the 23 counters themselves (`Nomorsurat`).
//
// Opened from the gate (action "setsrt") or by the yearly reset of a new office; the main menu
// is minimised and disabled while it is open. Closing writes back only the boxes the user
// changed, both rows in one transaction, so a number a letter took meanwhile (here or in another
// running program) is not set back; a box he changed whose field changed meanwhile too is told,
// nothing written, and both rows are shown again with his typing kept (common::BoundRow). A counter choice that is no whole number from 1 to 23, or a
// counter that is no whole number, is refused at closing with its row named; the form stays
// open. A timer keeps counter n (4-23) editable only while some type chooses it.

#include "common/BoundRow.h"
#include "platform/ui/Form.h"

#include <array>

#include <QString>

class QLabel;
class QLineEdit;

namespace ui { class Timer; }

class frm_setSurat : public ui::Form {
    Q_OBJECT
public:
    static constexpr int Rows = 23;

    frm_setSurat();
    ~frm_setSurat() override;

    // Row t (1-23): the counter choice of type t (`Seting` t), its index code (`Seting` 30 + t)
    // and counter t (`Nomorsurat` t).
    QLineEdit* kode(int t) const { return kode_.at(size_t(t - 1)); }
    QLineEdit* indexSurat(int t) const { return index_.at(size_t(t - 1)); }
    QLineEdit* noKeluar(int t) const { return nomor_.at(size_t(t - 1)); }

    // The captions of row t: the letter type on the left, the counter on the right.
    static QString leftCaption(int t);
    static QString rightCaption(int t);

    ui::Timer* Timer1 = nullptr;
    void Timer1_Timer();

    // Writes the changed boxes; false (after a message) when nothing could be written.
    bool saveBound();

protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

private:
    void loadRows();
    std::array<QLineEdit*, Rows> kode_{}, index_{}, nomor_{};
    common::BoundRow setingRow_, nomorRow_;   // `Seting` and `Nomorsurat` as the boxes show them
    bool loaded_ = false;
};
