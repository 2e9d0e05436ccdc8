#include "common/TimedWorkbook.h"

#include "platform/office/Workbook.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/sys/TakenFile.h"
#include "platform/text/Dates.h"

namespace common {

QString saveTimedWorkbook(office::Workbook& book, const QString& title) {
    return sys::writeNewFile(sys::mapPath(QStringLiteral("DataLaporan")),
                             title + QLatin1Char(' ') + text::format(sys::now(), QStringLiteral("yyyymmdd-hhnnss")),
                             QStringLiteral("xlsx"), [&](const QString& path) { return book.saveAs(path); })
        .path;
}

}  // namespace common
