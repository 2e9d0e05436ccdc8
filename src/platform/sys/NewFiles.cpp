/*
 * Files copied in or kept are gathered by path, and one later sync goes over them all, files first
 * and then folders, stopping at the first failure.
 */
#include "platform/sys/NewFiles.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include "platform/sys/Paths.h"
#include "platform/sys/WholeFile.h"

namespace sys {

bool NewFiles::copy(const QString& from, const QString& target, QString* why, WriteFailure* failure) {
    if (!copyIn(from, target, false, why, failure, false)) return false;
    keep(target);
    return true;
}

void NewFiles::keep(const QString& path) {
    files_ << path;
    // A set, so ten files in one folder cost one folder sync, not ten.
    folders_.insert(QFileInfo(path).absolutePath());
}

bool NewFiles::sync(QString* why) {
    const auto fail = [&](const QString& path) {
        if (why)
            *why = QStringLiteral("%1 tidak dapat ditulis: %2").arg(shownPath(path), writeFailure(errno, path).reason());
        return false;
    };
    for (const QString& f : files_)
        if (!syncPath(f, false)) return fail(f);
    for (const QString& d : folders_)
        if (!syncPath(d, true)) return fail(d);
    return true;
}

}  // namespace sys
