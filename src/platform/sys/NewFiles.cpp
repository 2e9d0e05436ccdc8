#include "platform/sys/NewFiles.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/sys/DiskCalls.h"
#include "platform/sys/Paths.h"
#include "platform/sys/WholeFile.h"

namespace sys {

namespace {

// fsync of a file or a folder; errno tells why not.
bool synced(const QString& path, bool folder) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | (folder ? O_DIRECTORY : 0));
    if (fd < 0) return false;
    const bool ok = disk::fsync(fd) == 0;
    const int cause = errno;
    ::close(fd);
    errno = cause;
    return ok;
}

}  // namespace

bool NewFiles::copy(const QString& from, const QString& target, QString* why, WriteFailure* failure) {
    if (!copyIn(from, target, false, why, failure, false)) return false;
    keep(target);
    return true;
}

void NewFiles::keep(const QString& path) {
    files_ << path;
    folders_.insert(QFileInfo(path).absolutePath());
}

bool NewFiles::sync(QString* why) {
    const auto fail = [&](const QString& path) {
        if (why)
            *why = QStringLiteral("%1 tidak dapat ditulis ke disk: %2").arg(shownPath(path), writeFailure(errno, path).reason());
        return false;
    };
    for (const QString& f : files_)
        if (!synced(f, false)) return fail(f);
    for (const QString& d : folders_)
        if (!synced(d, true)) return fail(d);
    return true;
}

}  // namespace sys
