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
    // The name taken when made: another program's copy within the same second (perhaps taken
    // after its deletion) never comes in place of this one.
    const sys::TakenFile made = sys::takeNewFile(sys::mapPath(QStringLiteral("Backup")), dated, QStringLiteral("mdb"));
    if (made.path.isEmpty()) throw db::Error(made.error);
    try {
        db::Database::copyFile(sys::mapPath(file), made.path, true);
    } catch (...) {
        sys::giveBack(made.path);
        throw;
    }
    return QStringLiteral("Backup\\") + QFileInfo(made.path).fileName();
}

}  // namespace datedcopy
