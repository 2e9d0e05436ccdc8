/*
 * Compares two places from the widest region level down and returns at the first difference, so
 * the order of the tests decides the level: equal village names in different districts give
 * AntarKecamatan, not SatuDesa.
 */
#include "common/MoveLevel.h"

namespace movelevel {

namespace {

bool differs(const QString& a, const QString& b) {
    return a.toUpper() != b.toUpper();
}

}  // namespace

Level tingkatPindah(const Region& other, const Region& own, Negara negara) {
    // An empty country counts as abroad here.
    if (negara == Negara::Dibandingkan && other.negara.toUpper() != QStringLiteral("INDONESIA"))
        return LuarNegeri;
    if (differs(other.propinsi, own.propinsi))
        return AntarPropinsi;
    if (differs(other.kabupaten, own.kabupaten))
        return AntarKabupaten;
    if (differs(other.kecamatan, own.kecamatan))
        return AntarKecamatan;
    if (differs(other.desa, own.desa))
        return AntarDesa;
    return SatuDesa;
}

bool dalamSatuDesa(const Region& other, const Region& own) {
    return tingkatPindah(other, own, Negara::Diabaikan) == SatuDesa;
}

}  // namespace movelevel
