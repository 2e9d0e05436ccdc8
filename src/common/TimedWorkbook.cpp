#include "common/TimedWorkbook.h"

#include "platform/office/Workbook.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/sys/TakenFile.h"
#include "platform/text/Dates.h"

namespace common {

QString saveTimedWorkbook(office::Workbook& book, const QString& title) {
    const sys::TakenFile file =
        sys::takeNewFile(sys::mapPath(QStringLiteral("DataLaporan")),
                         title + QLatin1Char(' ') + text::format(sys::now(), QStringLiteral("yyyymmdd-hhnnss")),
                         QStringLiteral("xlsx"));
    if (file.path.isEmpty()) return {};
    if (book.saveAs(file.path)) return file.path;
    sys::giveBack(file.path);
    return {};
}

}  // namespace common
