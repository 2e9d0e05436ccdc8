#pragma once
// The arrivals list view: the arrival register `Pendatang` (penduduk.mdb) in a grid, with the
// arrival's facts in the detail panel and the correction of one row ("Eddatang").

#include "views/EventList.h"

class frm_lihatPendatang : public views::EventList {
    Q_OBJECT
public:
    frm_lihatPendatang();

    Q_INVOKABLE void editDatang() { koreksi(); }

protected:
    void detail(const db::Recordset& rs) override;
};
