#include "common/BackupSet.h"

#include "common/KtpApplication.h"
#include "common/Layouts.h"
#include "common/LayoutsAccessories.h"
#include "common/LayoutsBooks.h"
#include "common/LayoutsNjop.h"
#include "common/LayoutsSppt.h"
#include "common/Voters.h"

namespace backupset {

// The data files by the names the installer gives them: a copy restored by hand under its source
// name on a disk that tells letter case apart replaces the file instead of standing beside it.
const std::vector<File>& files() {
    static const std::vector<File> f = {
        {dbfile::Penduduk, "DataDesap.dbd", false},
        {dbfile::Catatan, "DataDesac.dbd", false},
        {dbfile::Dpt, "DataDesad.dbd", false},
        {dbfile::Lahirmati, "DataDesal.dbd", false},
        {dbfile::Pembukuan, "DataDesab.dbd", false},
        {dbfile::Telepon, "DataDesat.dbd", false},
        {dbfile::Sppt, "DataDesas.dbd", false},
        {dbfile::Desalog, "DataDesal.dld", false},
        {dbfile::Setting, "DtDesaset.dbd", true},
        {dbfile::Perangkat, "DtDesapra.dbd", true},
        {dbfile::Saksi, "DtDesasa4.dbd", true},
        {dbfile::SettingDll, "DtDesaset.dld", true},
        {dbfile::DesaMsg, "DtDesamsg.syd", true},
        // Registers: the document archive's rows and groups (the documents stay where they
        // are), and the identity-card applications (no file before the first application).
        {dbfile::Doc, "DataDesaa.dld", false},
        {ktp::RegisterFile, "DataDesak.dbd", false},
        // The tax program's users and passwords (in step with desa.msg's tax password, so the
        // two come back from one folder), and the receipt header with the day's receipt number.
        {dbfile::NjopSystem, "DtDesanjp.dld", true},
        {dbfile::KwitansiKasir, "DtDesakwi.dbd", true},
        // What the office typed in its own tools.
        {dbfile::VeziZode, "DtDesavez.dld", true},
        {dbfile::Comapl, "DtDesacom.dld", true},
        {dbfile::DesaST, "DtDesatmp.dld", true},
    };
    return f;
}

}  // namespace backupset
