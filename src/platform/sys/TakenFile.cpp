#include "platform/sys/TakenFile.h"
#include "platform/sys/Links.h"
#include "platform/sys/Paths.h"
#include "platform/sys/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>

namespace sys {

namespace {

// A hold on a file: an advisory lock on it through a descriptor of its own, which every
// program of the office sees (a lock another program asks for alone is refused) and which goes
// with the program. The file it was taken on, to tell when another file has come in its place.
struct Hold {
    int fd = -1;
    dev_t dev = 0;
    ino_t ino = 0;
    ~Hold() {
        if (fd >= 0) ::close(fd);
    }
    bool isAt(const QString& path) const {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 && st.st_dev == dev && st.st_ino == ino;
    }
};

using HoldPtr = std::shared_ptr<Hold>;

// A hold on the file open at fd, locked as asked; nullptr (fd closed) when another has it.
HoldPtr holdOn(int fd, int how) {
    auto h = std::make_shared<Hold>();
    h->fd = fd;
    if (::flock(fd, how | LOCK_NB) != 0) return nullptr;
    struct stat st {};
    if (::fstat(fd, &st) != 0) return nullptr;
    h->dev = st.st_dev;
    h->ino = st.st_ino;
    return h;
}

QString keyOf(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

}  // namespace

struct NameHolder::Impl {
    std::mutex m;
    std::map<QString, HoldPtr> held;

    HoldPtr find(const QString& path) {
        const std::lock_guard<std::mutex> lock(m);
        const auto it = held.find(keyOf(path));
        return it == held.end() ? nullptr : it->second;
    }
    void put(const QString& path, HoldPtr h) {
        const std::lock_guard<std::mutex> lock(m);
        // Holds on files that have gone (a folder removed, a copy cleared) hold nothing.
        for (auto it = held.begin(); it != held.end();)
            it = it->second->isAt(it->first) ? std::next(it) : held.erase(it);
        held[keyOf(path)] = std::move(h);
    }
    void drop(const QString& path) {
        const std::lock_guard<std::mutex> lock(m);
        held.erase(keyOf(path));
    }
};

namespace {

NameHolder*& acting() {
    static NameHolder program;
    static NameHolder* current = &program;
    return current;
}

enum class Claim { Taken, Refused, Failed };

struct Attempt {
    Claim claim = Claim::Refused;
    int cause = 0;   // errno of a failed making
};

// A kept file this program made and still holds, or a name no file has yet, made and held.
Attempt claimOwned(const QString& path, NameHolder::Impl& names) {
    if (const HoldPtr mine = names.find(path)) {
        if (mine->isAt(path)) return {Claim::Taken};
        names.drop(path);
    }
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int cause = errno;
        if (cause == EEXIST || QFileInfo::exists(path)) return {Claim::Refused};
        return {Claim::Failed, cause};
    }
    // Nobody else has had it: made new just now.
    if (HoldPtr h = holdOn(fd, LOCK_EX)) names.put(path, std::move(h));
    return {Claim::Taken};
}

// A working copy: this program's own, or one no running program holds, made when missing.
Attempt claimWorking(const QString& path, NameHolder::Impl& names, const std::function<bool(const QString&)>& busy) {
    const auto refusedBy = [&](const QString& p) { return busy && busy(p); };
    for (int tries = 0; tries < 8; ++tries) {
        if (const HoldPtr mine = names.find(path)) {
            if (mine->isAt(path)) return {refusedBy(path) ? Claim::Refused : Claim::Taken};
            names.drop(path);   // removed or replaced behind this program's back: taken anew
        }
        if (refusedBy(path)) return {Claim::Refused};
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0) {
            const int cause = errno;
            // One that cannot be written counts as held, as by a program that has it open.
            if (QFileInfo::exists(path)) return {Claim::Refused};
            return {Claim::Failed, cause};
        }
        HoldPtr h = holdOn(fd, LOCK_EX);
        if (!h) return {Claim::Refused};   // another running program holds it
        // Removed by another program's clearing, or another file put in its place, between the
        // opening and the lock: the name is asked for again.
        if (!h->isAt(path)) continue;
        names.put(path, std::move(h));
        return {Claim::Taken};
    }
    return {Claim::Refused};
}

// A numbered working copy that nobody needs any more goes: this program's own, or one no
// running program holds, unless the office program has it open.
void clearLeftCopy(const QString& path, NameHolder::Impl& names, const std::function<bool(const QString&)>& busy) {
    if (busy && busy(path)) return;
    if (const HoldPtr mine = names.find(path); mine && mine->isAt(path)) {
        names.drop(path);
        QFile::remove(path);
        return;
    }
    names.drop(path);
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    const HoldPtr h = holdOn(fd, LOCK_EX);
    // Removed while held alone, so no program takes it in between.
    if (h && h->isAt(path)) QFile::remove(path);
}

// A kept file is never written through a link nor under a name that is one (Links.h): the
// link is the failure, with its reason, and nothing is made.
bool refusedByLink(const QString& path, TakenFile& made) {
    const QString link = linkOnWay(path);
    if (link.isEmpty()) return false;
    made.failure = {WriteFault::Link, link};
    made.error = QStringLiteral("%1: %2").arg(shownPath(path), made.failure.reason());
    return true;
}

TakenFile takeFirst(const QString& folder, const QString& base, const QString& kind,
                    const std::function<QString(int n)>& nameOf, const std::function<Attempt(const QString&)>& claim) {
    TakenFile made;
    if (refusedByLink(folder, made)) return made;
    QDir().mkpath(folder);
    for (int n = 0; n < 100000; ++n) {
        const QString name = nameOf(n);
        if (name.isEmpty()) continue;
        const QString candidate = QDir(folder).filePath(name);
        if (refusedByLink(candidate, made)) return made;
        const Attempt a = claim(candidate);
        if (a.claim == Claim::Refused) continue;
        if (a.claim == Claim::Failed) {
            made.failure = writeFailure(a.cause, candidate);
            made.error = made.failure ? QStringLiteral("%1: %2").arg(shownPath(candidate), made.failure.reason())
                                      : QStringLiteral("%1 cannot be written").arg(candidate);
            return made;
        }
        made.path = candidate;
        return made;
    }
    made.error = QStringLiteral("no free name for %1.%2 in %3").arg(base, kind, folder);
    return made;
}

QString withKind(const QString& name, const QString& kind) {
    return kind.isEmpty() ? name : name + QLatin1Char('.') + kind;
}

// A kept file's names: "<base>.<kind>", then "<base>-2.<kind>", "<base>-3.<kind>", ...
std::function<QString(int)> keptName(const QString& base, const QString& kind) {
    return [base, kind](int n) {
        if (n == 0) return withKind(base, kind);
        return n == 1 ? QString() : withKind(QStringLiteral("%1-%2").arg(base).arg(n), kind);
    };
}

const int kManyNames = 100000;

// A kept file written whole beside its names (a hidden file), then given the first of
// nameOf(0) .. nameOf(count - 1) that no file has (an empty name is passed over) as a second
// name, never in place of a file another program put there meanwhile.
TakenFile writeFirst(const QString& folder, const std::function<QString(int)>& nameOf, int count,
                     const FileWriter& write) {
    TakenFile made;
    if (refusedByLink(folder, made)) return made;
    QDir().mkpath(folder);
    const QDir dir(folder);
    // A name a link has (one that leads nowhere too) is taken.
    const auto taken = [&](const QString& path) { return QFileInfo::exists(path) || isLink(path); };
    const auto nextFree = [&](int from) {
        for (int n = from; n < count; ++n)
            if (const QString name = nameOf(n); !name.isEmpty() && !taken(dir.filePath(name))) return n;
        return -1;
    };
    // A file kept once under a name a link has is refused, not passed over as one kept before.
    if (count == 1 && refusedByLink(dir.filePath(nameOf(0)), made)) return made;
    int n = nextFree(0);
    // A file kept once whose name is taken: nothing to write.
    if (n < 0 && count == 1) return made;
    const QString first = dir.filePath(n < 0 ? nameOf(count - 1) : nameOf(n));
    FileBeside part(first);
    if (!part.ok()) {
        made.failure = part.failure();
        made.error = made.failure ? QStringLiteral("%1: %2").arg(shownPath(first), made.failure.reason())
                                  : QStringLiteral("%1 cannot be written").arg(first);
        return made;
    }
    if (!write(part.path())) {
        made.written = part.path();
        made.name = first;
        return made;
    }
    part.markAgain();   // the writer may have put a new file in its place
    for (; n >= 0; n = nextFree(n + 1)) {
        const QString candidate = dir.filePath(nameOf(n));
        part.retarget(candidate);
        QString why;
        WriteFailure failure;
        // In place even when the folder's sync after it failed: the file is whole under its name.
        if (part.putInPlace(&why, &failure, false) || part.placed()) {
            made.path = candidate;
            return made;
        }
        // Taken by another program since it was looked at: the next name.
        if (!failure && taken(candidate)) continue;
        made.failure = failure;
        made.error = failure ? QStringLiteral("%1: %2").arg(shownPath(candidate), failure.reason()) : why;
        return made;
    }
    if (count > 1) made.error = QStringLiteral("no free name for %1 in %2").arg(QFileInfo(first).fileName(), folder);
    return made;
}

}  // namespace

QString TakenFile::named(QString text) const {
    if (written.isEmpty()) return text;
    // Told as this machine names it or as the office does.
    return text.replace(written, name).replace(shownPath(written), shownPath(name));
}

NameHolder::NameHolder() : d(std::make_unique<Impl>()) {}
NameHolder::~NameHolder() = default;

NameHolder& NameHolder::current() { return *acting(); }

NameHolder::ActingFor::ActingFor(NameHolder& holder) : previous_(acting()) { acting() = &holder; }
NameHolder::ActingFor::~ActingFor() { acting() = previous_; }

TakenFile writeNumberedFile(const QString& folder, const QString& base, const QString& kind, const FileWriter& write) {
    return writeFirst(
        folder,
        [&](int n) { return n == 0 ? QString() : withKind(QStringLiteral("%1-%2").arg(base).arg(n), kind); },
        kManyNames, write);
}

TakenFile writeNewFile(const QString& folder, const QString& base, const QString& kind, const FileWriter& write) {
    return writeFirst(folder, keptName(base, kind), kManyNames, write);
}

TakenFile writeFreshFile(const QString& path, const FileWriter& write) {
    const QFileInfo fi(path);
    const QString name = fi.fileName();
    return writeFirst(fi.absolutePath(), [&](int) { return name; }, 1, write);
}

TakenFile takeOwnedFile(const QString& folder, const QString& base, const QString& kind) {
    NameHolder::Impl& names = NameHolder::current().names();
    return takeFirst(
        folder, base, kind,
        keptName(base, kind), [&](const QString& candidate) { return claimOwned(candidate, names); });
}

TakenFile takeWorkingFile(const QString& folder, const QString& base, const QString& kind,
                          const std::function<bool(const QString&)>& busy) {
    if (base.isEmpty()) {
        TakenFile none;
        none.error = QStringLiteral("no name for a working copy");
        return none;
    }
    NameHolder::Impl& names = NameHolder::current().names();
    const QDir dir(folder);
    const QString suffix = kind.isEmpty() ? QString() : QLatin1Char('.') + kind;
    const QRegularExpression numbered(QLatin1Char('^') + QRegularExpression::escape(base) +
                                          QStringLiteral("[0-9]+") + QRegularExpression::escape(suffix) +
                                          QLatin1Char('$'),
                                      QRegularExpression::CaseInsensitiveOption);
    for (const QFileInfo& e : walk(folder, QDir::Files | QDir::Hidden))
        if (numbered.match(e.fileName()).hasMatch()) clearLeftCopy(dir.filePath(e.fileName()), names, busy);
    return takeFirst(
        folder, base, kind,
        [&](int n) { return n == 0 ? base + suffix : base + QString::number(n) + suffix; },
        [&](const QString& candidate) { return claimWorking(candidate, names, busy); });
}

void giveBack(const QString& path) {
    if (path.isEmpty()) return;
    NameHolder::Impl& names = NameHolder::current().names();
    const HoldPtr mine = names.find(path);
    const QFileInfo fi(path);
    if (fi.isFile() && fi.size() == 0 && (!mine || mine->isAt(path))) QFile::remove(path);
    names.drop(path);
}

std::shared_ptr<void> holdForReplacement(const QString& target, const QString& newFile) {
    NameHolder::Impl& names = NameHolder::current().names();
    if (!names.find(target)) return nullptr;
    const int fd = ::open(QFile::encodeName(newFile).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    // Shared: the writer's own mark of use on the new file is shared too.
    return holdOn(fd, LOCK_SH);
}

void keepHolding(const QString& target, const std::shared_ptr<void>& prepared) {
    if (!prepared) return;
    NameHolder::current().names().put(target, std::static_pointer_cast<Hold>(prepared));
}

}  // namespace sys
