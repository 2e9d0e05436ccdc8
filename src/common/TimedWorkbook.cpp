/*
 * Saves a workbook under its title plus the current time, and hands back the path with any write
 * failure from either the file step or the workbook.
 */
#include "common/TimedWorkbook.h"

#include "platform/office/Workbook.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/sys/TakenFile.h"
#include "platform/text/Dates.h"

namespace common {

QString saveTimedWorkbook(office::Workbook& book, const QString& title, sys::WriteFailure* failure) {
    const sys::TakenFile made =
        sys::writeNewFile(sys::mapPath(QStringLiteral("DataLaporan")),
                          title + QLatin1Char(' ') + text::format(sys::now(), QStringLiteral("yyyymmdd-hhnnss")),
                          QStringLiteral("xlsx"), [&](const QString& path) { return book.saveAs(path); });
    // Assigned on success too, so an old value in the caller's variable is replaced.
    if (failure) *failure = made.failure ? made.failure : made.named(book.writeFailure());
    return made.path;
}

}  // namespace common
