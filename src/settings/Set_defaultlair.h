#pragma once
// "Seting Default Blanko Kelahiran": the entry each choice box of the birth form starts with,
// kept in "Set Kelahiran" of setting.mdb as positions in the boxes' lists. Its timer frees the
// box of the child's order within its delivery only for a kind of birth that lets it be chosen.

#include "settings/EntryDefaultsForm.h"

class Set_defaultlair : public EntryDefaultsForm {
    Q_OBJECT
public:
    Set_defaultlair();
    ~Set_defaultlair() override;

    // --- Controls of this form (system names) ---
    QComboBox *c_kelahiran, *txt_anak, *c_bersalin, *c_penolong;
    QComboBox *txt_urutkk, *c_anakke, *txt_hubpelapor;   // filled, never stored

    // Window rule, then the rule of c_anakke.
    void Timer1_Timer() override;

    // The boxes of "Set Kelahiran" fields 1 to 11 and 13 to 16, in field order.
    std::vector<entrydefaults::Box> defaultBoxes() const override;

protected:
    void fillLists(const db::Database& setting) override;
};
