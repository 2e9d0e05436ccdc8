#include "platform/sys/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>

#include "platform/sys/DiskCalls.h"
#include "platform/sys/FileUse.h"
#include "platform/sys/Links.h"
#include "platform/sys/Paths.h"
#include "platform/sys/TakenFile.h"

namespace sys {

namespace {

std::function<void(const char*)>& stepHook() {
    static std::function<void(const char*)> hook;
    return hook;
}

void tell(QString* why, const QString& text) {
    if (why) *why = text;
}

const QString kJournal = QStringLiteral("-journal");

// The form of every hidden file made beside a file; mkostemp puts six letters or digits in
// place of the X's.
QByteArray hiddenTemplate(const QFileInfo& target) {
    return QFile::encodeName(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                             QStringLiteral(".XXXXXX"));
}

// The umask as the system reports it, without setting it: umask() can only be read by setting
// it, and a file another thread creates meanwhile would get the mask set for the read.
std::optional<mode_t> reportedUmask() {
    const int fd = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    QByteArray status;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        status.append(buffer, n);
    }
    ::close(fd);
    for (const QByteArray& line : status.split('\n')) {
        if (!line.startsWith("Umask:")) continue;
        bool ok = false;
        const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
        if (ok) return mode_t(mask);
    }
    return std::nullopt;
}

// The hidden files of this program being written, by path. A FileBeside put in place of another
// one's hidden file (a copy written into a backup's or a letter's hidden file) hands that one
// its own mark, which stays on the file through the rename: the hidden file is marked from its
// making to its naming, whoever writes into it.
std::mutex& besideMutex() {
    static std::mutex m;
    return m;
}

std::map<QString, FileBeside*>& living() {
    static std::map<QString, FileBeside*> byPath;
    return byPath;
}

}  // namespace

bool syncPath(const QString& path, bool folder) {
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_CLOEXEC | (folder ? O_DIRECTORY : 0));
    if (fd < 0) return false;
    const bool ok = disk::fsync(fd) == 0;
    const int cause = errno;
    ::close(fd);
    errno = cause;
    return ok;
}

unsigned plainFileMode() {
    if (const auto mask = reportedUmask()) return 0666u & ~unsigned(*mask);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666u & ~unsigned(mask);
}

FileBeside::FileBeside(const QString& targetPath) : target_(QFileInfo(targetPath).absoluteFilePath()) {
    // Never written through a link, nor put in the place of one (Links.h).
    if (const QString link = linkOnWay(target_); !link.isEmpty()) {
        failure_ = {WriteFault::Link, link};
        return;
    }
    QByteArray name = hiddenTemplate(QFileInfo(target_));
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        failure_ = writeFailure(errno, target_);
        return;
    }
    // The system makes it readable by its owner only; the file it becomes is an ordinary one.
    ::fchmod(fd, mode_t(plainFileMode()));
    ::close(fd);
    path_ = QFile::decodeName(name);
    auto mark = markInUse(path_);
    const std::lock_guard<std::mutex> lock(besideMutex());
    inUse_ = std::move(mark);
    living()[path_] = this;
}

void FileBeside::retarget(const QString& targetPath) {
    if (!placed_) target_ = QFileInfo(targetPath).absoluteFilePath();
}

void FileBeside::markAgain() {
    if (path_.isEmpty() || placed_) return;
    auto mark = markInUse(path_);
    const std::lock_guard<std::mutex> lock(besideMutex());
    // The new mark is taken before the old one goes.
    if (mark) inUse_ = std::move(mark);
}

FileBeside::~FileBeside() {
    if (!path_.isEmpty()) {
        const std::lock_guard<std::mutex> lock(besideMutex());
        living().erase(path_);
    }
    if (placed_ || path_.isEmpty()) return;
    QFile::remove(path_);
    QFile::remove(path_ + kJournal);
}

void FileBeside::handMarkOn() {
    const std::lock_guard<std::mutex> lock(besideMutex());
    const auto it = living().find(target_);
    if (it != living().end() && it->second != this && inUse_) it->second->inUse_ = inUse_;
}

bool FileBeside::vanished(WriteFailure* failure, QString* why) const {
    if (QFileInfo::exists(path_)) return false;
    if (failure) *failure = {WriteFault::Removed, target_};
    tell(why, QStringLiteral("%1 tidak dapat ditulis: %2").arg(shownPath(target_), WriteFailure{WriteFault::Removed, target_}.reason()));
    return true;
}

bool FileBeside::putInPlace(QString* why, WriteFailure* failure, bool replace, bool sync) {
    if (path_.isEmpty()) {
        tell(why, failure_ ? QStringLiteral("%1 tidak dapat ditulis: %2").arg(shownPath(target_), failure_.reason())
                           : QStringLiteral("Tidak dapat menulis di %1").arg(shownPath(QFileInfo(target_).absolutePath())));
        if (failure) *failure = failure_;
        return false;
    }
    if (sync && !syncPath(path_, false)) {
        if (vanished(failure, why)) return false;
        const WriteFailure f = writeFailure(errno, target_);
        if (failure) *failure = f;
        tell(why, QStringLiteral("%1 tidak dapat ditulis: %2").arg(shownPath(target_), f.reason()));
        return false;
    }
    reachedStep("copy written");
    // A working copy this program holds stays its own through the new file.
    const std::shared_ptr<void> stillHeld = holdForReplacement(target_, path_);
    const QByteArray from = QFile::encodeName(path_);
    const QByteArray to = QFile::encodeName(target_);
    if (!replace) {
        // A second name for the file, refused when the target exists; then the hidden one goes.
        // A file system without such names gets the target's absence checked just before.
        int placed = disk::link(from.constData(), to.constData());
        if (placed != 0 && (errno == EPERM || errno == EOPNOTSUPP || errno == ENOSYS)) {
            if (QFileInfo::exists(target_)) errno = EEXIST;
            else placed = disk::rename(from.constData(), to.constData());
        }
        if (placed != 0) {
            const int cause = errno;
            if (cause == ENOENT && vanished(failure, why)) return false;
            const WriteFailure f = writeFailure(cause, target_);
            if (failure) *failure = f;
            tell(why, cause == EEXIST ? QStringLiteral("Berkas tujuan sudah ada: %1").arg(shownPath(target_))
                                      : QStringLiteral("%1 tidak dapat ditulis: %2").arg(shownPath(target_), f.reason()));
            return false;
        }
        ::unlink(from.constData());
    } else if (disk::rename(from.constData(), to.constData()) != 0) {
        if (errno == ENOENT && vanished(failure, why)) return false;
        const WriteFailure f = writeFailure(errno, target_);
        if (failure) *failure = f;
        tell(why, QStringLiteral("%1 tidak dapat diganti: %2").arg(shownPath(target_), f.reason()));
        return false;
    }
    placed_ = true;
    handMarkOn();
    keepHolding(target_, stillHeld);
    // The new name is on disk only once its folder is.
    if (sync && !syncPath(QFileInfo(target_).absolutePath(), true)) {
        const WriteFailure f = writeFailure(errno, target_);
        if (failure) *failure = f;
        tell(why, QStringLiteral("%1 tidak dapat ditulis: %2").arg(shownPath(target_), f.reason()));
        return false;
    }
    reachedStep("copy in place");
    return true;
}

namespace {

bool copyBytes(const QString& from, const QString& to, bool overwrite, bool sourceMode, QString* why,
               WriteFailure* failure, bool sync = true) {
    // Never from or through a link (Links.h).
    if (const WriteFailure link = linkInCopy(from, to)) {
        if (failure) *failure = link;
        tell(why, link.reason());
        return false;
    }
    const QFileInfo fi(from);
    const QFileInfo ti(to);
    if (!fi.isFile()) {
        tell(why, QStringLiteral("Berkas tidak ditemukan: %1").arg(shownPath(from)));
        return false;
    }
    if (ti.exists()) {
        if (!overwrite || !ti.isFile()) {
            tell(why, QStringLiteral("Berkas tujuan sudah ada: %1").arg(shownPath(to)));
            return false;
        }
        // Copying a file onto itself would destroy it before it is read.
        if (fi.canonicalFilePath() == ti.canonicalFilePath()) {
            tell(why, QStringLiteral("Berkas tidak dapat disalin ke dirinya sendiri: %1").arg(shownPath(from)));
            return false;
        }
    }
    FileBeside part(to);
    if (!part.ok()) {
        if (failure) *failure = part.failure();
        tell(why, part.failure() ? QStringLiteral("%1 tidak dapat ditulis: %2").arg(shownPath(to), part.failure().reason())
                                 : QStringLiteral("%1 tidak dapat disalin ke %2").arg(shownPath(from), shownPath(to)));
        return false;
    }
    // The bytes through the system's own calls, so that a failed write says why (a full disk).
    const int in = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        if (errno == EIO && failure) *failure = {WriteFault::Unread, from};
        tell(why, QStringLiteral("%1 tidak dapat disalin ke %2").arg(shownPath(from), shownPath(to)));
        return false;
    }
    const int out = ::open(QFile::encodeName(part.path()).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (out < 0) {
        if (failure) *failure = writeFailure(errno, to);
        ::close(in);
        tell(why, QStringLiteral("%1 tidak dapat disalin ke %2").arg(shownPath(from), shownPath(to)));
        return false;
    }
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    qint64 copied = 0;
    bool readFailed = false;
    int writeError = 0;
    while (true) {
        const ssize_t n = disk::read(in, chunk.data(), size_t(chunk.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) readFailed = true;
        if (n <= 0) break;
        if (!disk::writeAll(out, chunk.constData(), size_t(n), &writeError)) break;
        copied += n;
    }
    // Synced later with others: the disk starts on it now.
    if (!sync && !writeError) ::sync_file_range(out, 0, 0, SYNC_FILE_RANGE_WRITE);
    ::close(in);
    if (::close(out) != 0 && !writeError) writeError = errno;
    if (writeError) {
        const WriteFailure f = writeFailure(writeError, to);
        if (failure) *failure = f;
        tell(why, QStringLiteral("%1 tidak dapat ditulis: %2").arg(shownPath(to), f.reason()));
        return false;
    }
    if (readFailed) {
        const WriteFailure f{WriteFault::Unread, from};
        if (failure) *failure = f;
        tell(why, QStringLiteral("%1 tidak dapat disalin ke %2: %3").arg(shownPath(from), shownPath(to), f.reason()));
        return false;
    }
    if (copied != fi.size()) {
        tell(why, QStringLiteral("%1 tidak dapat disalin ke %2").arg(shownPath(from), shownPath(to)));
        return false;
    }
    // A copy of the office's own file keeps its permissions; one brought in keeps those of a
    // file made here, and never replaces a file put there meanwhile unless asked to.
    if (sourceMode) {
        QFile::setPermissions(part.path(), fi.permissions());
        return part.putInPlace(why, failure);
    }
    return part.putInPlace(why, failure, overwrite, sync);
}

}  // namespace

bool copyWhole(const QString& from, const QString& to, bool overwrite, QString* why, WriteFailure* failure) {
    return copyBytes(from, to, overwrite, true, why, failure);
}

bool copyIn(const QString& from, const QString& to, bool overwrite, QString* why, WriteFailure* failure, bool sync) {
    return copyBytes(from, to, overwrite, false, why, failure, sync);
}

bool writeBytes(const QString& path, const QByteArray& bytes, WriteFailure* failure) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC,
                          mode_t(plainFileMode()));
    int cause = fd < 0 ? errno : 0;
    if (fd >= 0) {
        disk::writeAll(fd, bytes.constData(), size_t(bytes.size()), &cause);
        if (::close(fd) != 0 && !cause) cause = errno;
    }
    if (failure) *failure = writeFailure(cause, path);
    return cause == 0;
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

namespace {

// Whether a hidden file is still being written: marked in use, or made beside a hidden file
// that is (the archive library writes its own file beside the one it is given, then renames it
// over that one).
bool stillWritten(const QString& copy) {
    const auto alone = takeAlone(copy);
    if (QFileInfo::exists(copy) && !alone) return true;
    const QString beside = copy.left(copy.size() - 7);   // without its last ".XXXXXX"
    if (!isLeftCopy(QFileInfo(beside).fileName())) return false;
    return QFileInfo::exists(beside) && !takeAlone(beside);
}

}  // namespace

int removeLeftCopies(const QString& dir, bool recursive) {
    int removed = 0;
    // Never through a link: what lies behind one is no copy of the office's (Links.h).
    for (const QFileInfo& f : walk(dir, QDir::Files | QDir::Hidden, recursive)) {
        if (!isLeftCopy(f.fileName())) continue;
        QString copy = f.absoluteFilePath();
        if (copy.endsWith(kJournal)) copy.chop(kJournal.size());
        // A copy still being written (by another program) stays.
        if (stillWritten(copy)) continue;
        if (QFile::remove(f.absoluteFilePath())) ++removed;
    }
    return removed;
}

void setStepHook(std::function<void(const char* step)> hook) { stepHook() = std::move(hook); }

void reachedStep(const char* step) {
    if (stepHook()) stepHook()(step);
}

}  // namespace sys
