#include "common/DatedCopy.h"

#include "platform/db/Database.h"
#include "platform/sys/Paths.h"

namespace datedcopy {

QString make(const QString& file, const QString& stem, const QDateTime& now) {
    const QString dated = stem + u'-' + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = dated + QStringLiteral(".mdb");
    for (int n = 2; sys::exists(QStringLiteral("Backup\\") + name); ++n)
        name = dated + QStringLiteral("-%1.mdb").arg(n);
    if (!sys::makeDir(QStringLiteral("Backup")))
        throw db::Error(QStringLiteral("Folder Backup tidak dapat dibuat"));
    db::Database::copyFile(sys::mapPath(file), sys::mapPath(QStringLiteral("Backup\\") + name), false);
    return QStringLiteral("Backup\\") + name;
}

}  // namespace datedcopy
