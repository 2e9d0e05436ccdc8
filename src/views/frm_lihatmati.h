#pragma once
// The deaths list view: the death register `Meninggal` (penduduk.mdb) in the order of its
// display-order key (field 0), with the deceased's facts in the detail panel, the correction of
// one row ("Edmati"), the rebuild of the key for a chosen order (Combo3, rbhindeX), and the
// hand-over of the chosen death to the death certificate form (c_masuk).
//
// The death certificate form and the resident form open it for the hand-over: show the view,
// then enable its button `c_masuk`:
//   ui::Form* v = menutargets::get("frm_lihatmati");
//   v->show();
//   v->findChild<QPushButton*>("c_masuk")->setEnabled(true);
// The hand-over fills the certificate form's boxes (created when needed, not shown) and closes
// the view; a view opened so leaves the main window as it found it when it closes.

#include "views/EventList.h"

class QComboBox;
class QLineEdit;

class frm_lihatmati : public views::EventList {
    Q_OBJECT
public:
    frm_lihatmati();

    QPushButton* c_masuk = nullptr;   // "Masukkan ke Surat keterangan"
    QComboBox* Combo3 = nullptr;      // "Urutan tampilan"
    QLineEdit* T_NIK = nullptr;

    Q_INVOKABLE void editMati() { koreksi(); }
    // Rewrites the display-order key for the choice of Combo3 and reads the rows again.
    Q_INVOKABLE void rbhindeX();
    void c_masuk_Click();

protected:
    void detail(const db::Recordset& rs) override;
    void activationMenu() override;
    void closingMenu() override;
};
