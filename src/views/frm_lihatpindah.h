#pragma once
// The departures list view: the departure register `Pindah` (penduduk.mdb) in the order of its
// display-order key (field 0), with the departure's facts in the detail panel, the correction of
// one row ("Edpindah"), the rebuild of the key (Combo3, rbhindeX) and the reprint of a departure
// letter.
//
// The departure form's "Cetak Ulang" opens it in reprint mode: show the view, then set the
// caption of its `Command5` to "Cetak Ulang Surat Pindah". A click on a row then enables
// Command5, whose click hands the chosen row to the departure form's reprint (setReprint: the
// departure form shows itself in reprint mode with the row, opens the destination dialog
// `frm_lihatpindahed` with the stored destination) and closes the view.

#include <QVariant>

#include <functional>
#include <vector>

#include "views/EventList.h"

class QComboBox;
class QLineEdit;

class frm_lihatpindah : public views::EventList {
    Q_OBJECT
public:
    frm_lihatpindah();

    QPushButton* Command5 = nullptr;   // "Cetak Surat Pindah" / "Cetak Ulang Surat Pindah"
    QComboBox* Combo3 = nullptr;       // "Urutan tampilan"
    QLineEdit* T_NIK = nullptr;

    Q_INVOKABLE void editPindah() { koreksi(); }
    Q_INVOKABLE void rbhindeX();
    void Command5_Click();
    void DBGrid1_Click();

    static constexpr const char kCetakUlang[] = "Cetak Ulang Surat Pindah";

    // The departure form's reprint of a recorded departure (Pindah fields by position); set by
    // the program's wiring. Unset, the reprint says the departure form is not available.
    using Reprint = std::function<void(const std::vector<QVariant>& row)>;
    static void setReprint(Reprint r);

protected:
    void detail(const db::Recordset& rs) override;
    void closingMenu() override;
};
