/*
 * Describes the tax payment program's user table as one static layout, whose list order must match
 * the NjopSystem positions, User 1 to CetakKwitansi 7.
 */
#include "common/LayoutsNjop.h"

#include "common/LayoutsBuild.h"

namespace layouts {

using namespace build;

const db::TableLayout& njopSystem() {
    static const db::TableLayout l = table(NjopSystem::Table, {
        text("Nama", 100),
        text("user", 100),
        text("code", 255),
        text("Cadangan3", 50),
        text("Cadangan4", 50),
        text("Cadangan5", 50),
        text("Cadangan6", 50),
        integer("CetakKwitansi"),
    });
    return l;
}

}  // namespace layouts
