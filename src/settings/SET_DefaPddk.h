#pragma once
// "Seting Default Kependudukan": the entry each choice box of a new resident starts with,
// kept in "Set Penduduk" of setting.mdb as positions in the boxes' lists, and the head-of-family
// position and the default search column of the settings row (fields 26 and 27).

#include "settings/EntryDefaultsForm.h"

class SET_DefaPddk : public EntryDefaultsForm {
    Q_OBJECT
public:
    SET_DefaPddk();
    ~SET_DefaPddk() override;

    // --- Controls of this form (system names) ---
    QComboBox *txt_tmptinggal, *txt_alasanpindah, *txt_alasandatang, *txt_tmpmati,
        *txt_Sebabmati, *txt_penentumati, *txt_kubur;
    QComboBox* txt_dkk;       // Setingan field 26 (shown, not changed here)
    QComboBox* txt_dcari;     // Setingan field 27
    QComboBox *txt_gelardpn, *txt_gelarblk, *txt_urutkk;   // filled, never stored

    // The boxes of "Set Penduduk" fields 1 to 18, in field order.
    std::vector<entrydefaults::Box> defaultBoxes() const override;
    std::vector<QComboBox*> moreSavedBoxes() const override { return {txt_dkk, txt_dcari}; }

protected:
    void fillLists(const db::Database& setting) override;
    void readMore(const db::Database& setting) override;
    void saveMore(const std::shared_ptr<db::Database>& setting) override;
    void savedMore() override { seting_ = setingSaved_; }

private:
    db::ShownRow seting_, setingSaved_;   // the settings row as shown, and as the save leaves it
};
