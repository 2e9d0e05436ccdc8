/*
 * Scans the whole lookup table without an early exit, so a later row with the same number replaces
 * the code found before; null numbers are skipped.
 */
#include "events/SexCode.h"

#include "common/LayoutsLookup.h"
#include "platform/db/Database.h"

namespace events {

std::optional<QString> sexCodeOfPlace(db::Database* setting, int place) {
    using namespace lookup;
    std::optional<QString> code;
    if (!setting) return code;
    for (const auto& k : setting->select(QString::fromUtf8(JenisKelamin::Table)))
        if (!k[JenisKelamin::Nomor].isNull() && db::asInteger(k[JenisKelamin::Nomor]) == place)
            code = db::asText(k[JenisKelamin::Kode]);
    return code;
}

}  // namespace events
