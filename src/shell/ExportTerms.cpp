#include "shell/ExportTerms.h"

#include "platform/ui/Forms.h"
#include "shell/Menu_Utama.h"

namespace menuterms {

common::ExportTerms exportTerms() {
    common::ExportTerms t;
    if (Menu_Utama* m = forms::find<Menu_Utama>()) {
        t.istilahDukuh = m->panel(13);
        t.istilahDesa = m->panel(14);
        t.istilahKecamatan = m->toolbar4(2);
        t.istilahKabupaten = m->toolbar4(5);
        t.desa = m->sys_desa;
        t.kecamatan = m->sys_kec;
        t.kabupaten = m->sys_kab;
    }
    return t;
}

}  // namespace menuterms
