#pragma once
// The births list view: the birth register `Kelahiran` (penduduk.mdb) in a grid, with the
// newborn's facts in the detail panel and the correction of one row ("Edlair").

#include "views/EventList.h"

class Frm_lihatkelahiran : public views::EventList {
    Q_OBJECT
public:
    Frm_lihatkelahiran();

    // The correction callback of the password gate.
    Q_INVOKABLE void editlair() { koreksi(); }

protected:
    void detail(const db::Recordset& rs) override;
};
