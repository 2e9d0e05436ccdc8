#pragma once
// Every name the start-up backup gives its copies, as the tests pin them (the backup and the
// backup-deletion tool read one list in the program; the tests hold their own, so that a name
// dropped or changed there is seen).
#include <QStringList>

namespace support {

inline const QStringList kBackupNames = {
    "DataDesap.dbd", "DataDesac.dbd", "DataDesad.dbd", "DataDesal.dbd", "DataDesab.dbd",
    "DataDesat.dbd", "DataDesas.dbd", "DataDesal.dld", "DtDesaset.dbd", "DtDesapra.dbd",
    "DtDesasa4.dbd", "DtDesaset.dld", "DtDesamsg.syd",
    "DataDesaa.dld", "DataDesak.dbd", "DtDesanjp.dld", "DtDesakwi.dbd", "DtDesavez.dld",
    "DtDesacom.dld", "DtDesatmp.dld"};

}  // namespace support
