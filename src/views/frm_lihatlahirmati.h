#pragma once
// The stillbirths list view: the stillbirth register `Lahirmati` (Lahirmati.mdb) in a grid,
// searched and exported; no detail panel, no timer, no correction. It leaves the main window as
// it is while open and maximises it when it closes.

#include "views/EventList.h"

class frm_lihatlahirmati : public views::EventList {
    Q_OBJECT
public:
    frm_lihatlahirmati();

protected:
    void activationMenu() override {}
    void closingMenu() override;
};
