#include "common/BackupSet.h"

namespace backupset {

const std::vector<File>& files() {
    static const std::vector<File> f = {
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
        // Registers: the document archive's rows and groups (the documents stay where they
        // are), and the identity-card applications (no file before the first application).
        {"doc.dll", "DataDesaa.dld", false},
        {"Penduduk.ktp", "DataDesak.dbd", false},
        // The tax program's users and passwords (in step with desa.msg's tax password, so the
        // two come back from one folder), and the receipt header with the day's receipt number.
        {"njop20091.dll", "DtDesanjp.dld", true},
        {"Kwitansi_kasir.mdb", "DtDesakwi.dbd", true},
        // What the office typed in its own tools.
        {"VeziZode.dll", "DtDesavez.dld", true},
        {"comapl.dll", "DtDesacom.dld", true},
        {"desaST201201.dll", "DtDesatmp.dld", true},
    };
    return f;
}

}  // namespace backupset
