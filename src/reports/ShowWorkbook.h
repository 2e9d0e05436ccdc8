#pragma once
// Shows a finished report workbook; one that no spreadsheet program opens is said with its
// place, one that cannot be written is said as such. `last` receives the file written.

#include "common/ExcelTemplate.h"
#include "platform/ui/Dialogs.h"

namespace reports {

inline void showWorkbook(common::LapExcel& lap, QString& last, const QString& title) {
    const common::Tampil shown = common::lap_tampil(lap);
    last = lap.writtenPath();
    if (shown == common::Tampil::NotOpened)
        common::tellNotOpened(lap.writtenPath(), title);
    else if (shown == common::Tampil::NotWritten && !lap.failureTold())
        ui::msgBox(QStringLiteral("Lembar kerja tidak dapat ditulis"), ui::Critical, title);
}

}  // namespace reports
