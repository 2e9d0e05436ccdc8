#include "shell/MergeTerms.h"

#include "shell/Menu_Utama.h"

namespace shellterms {

residentmerge::Terms mergeTerms(const Menu_Utama* m) {
    residentmerge::Terms t;
    if (!m) return t;
    t.kabupaten = m->sys_kab;
    t.kecamatan = m->sys_kec;
    t.desa = m->sys_desa;
    t.istilahDukuh = m->panel(13);
    t.istilahDesa = m->panel(14);
    t.judulKepalaDesa = m->panel(15);
    t.judulKepalaDukuh = m->toolbar4(9);
    t.judulCamat = m->toolbar4(4);
    t.judulBupati = m->toolbar4(10);
    t.istilahKecamatan = m->toolbar4(2);
    t.istilahKabupaten = m->toolbar4(5);
    t.istilahPropinsi = m->toolbar4(7);
    return t;
}

}  // namespace shellterms
