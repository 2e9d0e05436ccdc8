/*
 * Creates new files whole and makes them durable together. write() fills a hidden temporary file
 * in the target's folder, links it to the final name and records it through keep(); sync() then
 * flushes the recorded files first and their folders after.
 */
#include "BareFiles.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bench {

namespace {

bool fsynced(const QString& path, int flags) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | flags);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

BareNewFiles::BareNewFiles() {
    // The mask can only be read by setting it, so it is put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode_ = 0666u & ~unsigned(mask);
}

bool BareNewFiles::write(const QString& target, const QByteArray& bytes) {
    const QFileInfo t(target);
    QByteArray hidden = QFile::encodeName(t.absolutePath() + QStringLiteral("/.") + t.fileName() + QStringLiteral(".XXXXXX"));
    // mkostemp() creates the file with mode 0600, hence the fchmod() after it.
    const int fd = ::mkostemp(hidden.data(), O_CLOEXEC);
    if (fd < 0) return false;
    ::fchmod(fd, mode_t(mode_));
    bool ok = true;
    for (qsizetype done = 0; ok && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        ok = n > 0;
        done += n;
    }
    if (ok) ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    // close() stands first so that it runs even after a failed write; link() fails if the target
    // exists.
    ok = ::close(fd) == 0 && ok && ::link(hidden.constData(), QFile::encodeName(target).constData()) == 0;
    ::unlink(hidden.constData());
    if (ok) keep(target);
    return ok;
}

void BareNewFiles::keep(const QString& path) {
    files_ << path;
    folders_.insert(QFileInfo(path).absolutePath());
}

bool BareNewFiles::sync() {
    for (const QString& f : files_)
        if (!fsynced(f, 0)) return false;
    for (const QString& d : folders_)
        if (!fsynced(d, O_DIRECTORY)) return false;
    return true;
}

}  // namespace bench
