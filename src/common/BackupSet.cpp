#include "common/BackupSet.h"

namespace backupset {

const std::array<File, 13>& files() {
    static const std::array<File, 13> f = {{
        {"penduduk.mdb", "DataDesap.dbd", false},
        {"catatan.mdb", "DataDesac.dbd", false},
        {"dpt.mdb", "DataDesad.dbd", false},
        {"lahirmati.mdb", "DataDesal.dbd", false},
        {"pembukuan.mdb", "DataDesab.dbd", false},
        {"Telepon.mdb", "DataDesat.dbd", false},
        {"sppt.mdb", "DataDesas.dbd", false},
        {"desalog.dll", "DataDesal.dld", false},
        {"setting.mdb", "DtDesaset.dbd", true},
        {"perangkat.mdb", "DtDesapra.dbd", true},
        {"Saksi201004.mdb", "DtDesasa4.dbd", true},
        {"setting.dll", "DtDesaset.dld", true},
        {"desa.msg", "DtDesamsg.syd", true},
    }};
    return f;
}

}  // namespace backupset
