#include "platform/office/WorkingCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace office {

bool isHeldOpen(const QString& path) {
    const QFileInfo fi(path);
    if (!fi.exists()) return false;
    const QDir dir = fi.absoluteDir();
    const QString name = fi.fileName();
    // The lock marks of the office programs: the spreadsheet program and the word processor of
    // this desktop, and those of the office's Windows machines (the owner file "~$").
    QStringList marks{QStringLiteral(".~lock.") + name + QLatin1Char('#'), QStringLiteral("~$") + name};
    if (name.size() > 2) marks << QStringLiteral("~$") + name.mid(2);
    for (const QString& m : marks)
        if (QFileInfo::exists(dir.filePath(m))) return true;
    if (!fi.isFile()) return true;   // a folder in its place cannot be replaced either
    QFile f(path);
    return !f.open(QIODevice::ReadWrite);   // opened without truncating: nothing is changed
}

sys::TakenFile takeWorkingCopy(const QString& folder, const QString& base, const QString& kind) {
    if (base.isEmpty()) return {};
    return sys::takeWorkingFile(folder, base, kind, isHeldOpen);
}

QString workingCopy(const QString& folder, const QString& base, const QString& kind) {
    return takeWorkingCopy(folder, base, kind).path;
}

}  // namespace office
