#include "platform/sys/WholeFile.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "platform/sys/FileUse.h"

namespace sys {

namespace {

std::function<void(const char*)>& stepHook() {
    static std::function<void(const char*)> hook;
    return hook;
}

bool syncPath(const QString& path, bool folder) {
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_CLOEXEC | (folder ? O_DIRECTORY : 0));
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

void tell(QString* why, const QString& text) {
    if (why) *why = text;
}

const QString kJournal = QStringLiteral("-journal");

}  // namespace

FileBeside::FileBeside(const QString& targetPath) : target_(QFileInfo(targetPath).absoluteFilePath()) {
    const QFileInfo ti(target_);
    QTemporaryFile part(ti.absolutePath() + QStringLiteral("/.") + ti.fileName() + QStringLiteral(".XXXXXX"));
    part.setAutoRemove(false);
    if (!part.open()) return;
    path_ = part.fileName();
    part.close();
    inUse_ = markInUse(path_);
}

FileBeside::~FileBeside() {
    if (placed_ || path_.isEmpty()) return;
    QFile::remove(path_);
    QFile::remove(path_ + kJournal);
}

bool FileBeside::putInPlace(QString* why) {
    if (path_.isEmpty()) {
        tell(why, QStringLiteral("Tidak dapat menulis di %1").arg(QFileInfo(target_).absolutePath()));
        return false;
    }
    if (!syncPath(path_, false)) {
        tell(why, QStringLiteral("%1 tidak dapat ditulis ke disk").arg(target_));
        return false;
    }
    reachedStep("copy written");
    if (std::rename(QFile::encodeName(path_).constData(), QFile::encodeName(target_).constData()) != 0) {
        tell(why, QStringLiteral("%1 tidak dapat diganti").arg(target_));
        return false;
    }
    placed_ = true;
    // The new name is on disk only once its folder is.
    if (!syncPath(QFileInfo(target_).absolutePath(), true)) {
        tell(why, QStringLiteral("%1 tidak dapat ditulis ke disk").arg(target_));
        return false;
    }
    reachedStep("copy in place");
    return true;
}

bool copyWhole(const QString& from, const QString& to, bool overwrite, QString* why) {
    const QFileInfo fi(from);
    const QFileInfo ti(to);
    if (!fi.isFile()) {
        tell(why, QStringLiteral("Berkas tidak ditemukan: %1").arg(from));
        return false;
    }
    if (ti.exists()) {
        if (!overwrite || !ti.isFile()) {
            tell(why, QStringLiteral("Berkas tujuan sudah ada: %1").arg(to));
            return false;
        }
        // Copying a file onto itself would destroy it before it is read.
        if (fi.canonicalFilePath() == ti.canonicalFilePath()) {
            tell(why, QStringLiteral("Berkas tidak dapat disalin ke dirinya sendiri: %1").arg(from));
            return false;
        }
    }
    FileBeside part(to);
    QFile in(from);
    QFile out(part.path());
    if (!part.ok() || !in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        tell(why, QStringLiteral("%1 tidak dapat disalin ke %2").arg(from, to));
        return false;
    }
    QByteArray chunk;
    while (!(chunk = in.read(1 << 20)).isEmpty()) {
        if (out.write(chunk) != chunk.size()) {
            tell(why, QStringLiteral("%1 tidak dapat ditulis: %2").arg(to, out.errorString()));
            return false;
        }
    }
    if (in.error() != QFileDevice::NoError || !out.flush() || out.size() != fi.size()) {
        tell(why, QStringLiteral("%1 tidak dapat disalin ke %2").arg(from, to));
        return false;
    }
    out.close();
    QFile::setPermissions(part.path(), fi.permissions());
    return part.putInPlace(why);
}

bool sameBytes(const QString& a, const QString& b) {
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly)) return false;
    if (fa.size() != fb.size()) return false;
    while (true) {
        const QByteArray ca = fa.read(1 << 20);
        const QByteArray cb = fb.read(1 << 20);
        if (ca != cb) return false;
        if (ca.isEmpty()) return fa.error() == QFileDevice::NoError && fb.error() == QFileDevice::NoError;
    }
}

bool isLeftCopy(const QString& fileName) {
    static const QRegularExpression hidden(QStringLiteral("^\\..+\\.[A-Za-z0-9]{6}(-journal)?$"));
    return hidden.match(fileName).hasMatch();
}

int removeLeftCopies(const QString& dir, bool recursive) {
    int removed = 0;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System,
                    recursive ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext()) {
        const QFileInfo f = it.nextFileInfo();
        if (!isLeftCopy(f.fileName())) continue;
        QString copy = f.absoluteFilePath();
        if (copy.endsWith(kJournal)) copy.chop(kJournal.size());
        // A copy still being written (by another program) is marked in use.
        const auto alone = takeAlone(copy);
        if (QFileInfo::exists(copy) && !alone) continue;
        if (QFile::remove(f.absoluteFilePath())) ++removed;
    }
    return removed;
}

void setStepHook(std::function<void(const char* step)> hook) { stepHook() = std::move(hook); }

void reachedStep(const char* step) {
    if (stepHook()) stepHook()(step);
}

}  // namespace sys
