#include "common/DatedCopy.h"

#include <QFileInfo>

#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "platform/sys/TakenFile.h"

namespace datedcopy {

QString make(const QString& file, const QString& stem, const QDateTime& now) {
    const QString dated = stem + u'-' + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    if (!sys::makeDir(QStringLiteral("Backup")))
        throw db::Error(QStringLiteral("Folder Backup tidak dapat dibuat"));
    // Named once whole: another program's copy within the same second (perhaps taken after its
    // deletion) never comes in place of this one, and a killed copy leaves no name behind.
    std::exception_ptr failed;
    const sys::TakenFile made = sys::writeNewFile(sys::mapPath(QStringLiteral("Backup")), dated, QStringLiteral("mdb"),
                                                  db::copyWriter(sys::mapPath(file), failed));
    if (failed) db::throwCopyFailure(failed, made);
    if (made.path.isEmpty()) throw db::Error(made.error);
    return QStringLiteral("Backup\\") + QFileInfo(made.path).fileName();
}

}  // namespace datedcopy
