/*
 * Refills the dependent address boxes from the register. Each refill chooses its first entry only
 * when the read delivered one, because an empty box has no index 0.
 */
#include "events/HamletLists.h"

#include <QComboBox>

#include "common/RwRtLists.h"
#include "events/EventStep.h"
#include "platform/db/Database.h"
#include "platform/ui/Combo.h"

namespace events {

void fillRwOfHamlet(db::Database* penduduk, QComboBox* dukuh, QComboBox* rw, QComboBox* rt) {
    for (QComboBox* c : {rt, rw}) {
        c->clear();
        c->setEditText(QString());
    }
    step([&] {
        if (penduduk) rw->addItems(rwrt::rwOf(*penduduk, dukuh->currentText()));
    });
    if (rw->count() > 0) ui::setListIndex(rw, 0);
}

void fillRtOfRw(db::Database* penduduk, QComboBox* dukuh, QComboBox* rw, QComboBox* rt) {
    rt->clear();
    rt->setEditText(QString());
    step([&] {
        // Hamlet and RW are read as they stand in the boxes now, so both must be set before this
        // call.
        if (penduduk) rt->addItems(rwrt::rtOf(*penduduk, dukuh->currentText(), rw->currentText()));
    });
    if (rt->count() > 0) ui::setListIndex(rt, 0);
}

}  // namespace events
