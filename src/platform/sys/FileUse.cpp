/*
 * Both marks are flock locks on a descriptor that Mark owns, shared or exclusive, and last until
 * the final shared_ptr to them goes.
 */
#include "platform/sys/FileUse.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace sys {

namespace {

struct Mark {
    int fd = -1;
    ~Mark() {
        if (fd >= 0) ::close(fd);   // closing lets go of the lock
    }
};

std::shared_ptr<void> mark(const QString& path, int how) {
    auto m = std::make_shared<Mark>();
    m->fd = ::open(path.toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC);
    if (m->fd < 0) return nullptr;
    // LOCK_NB makes a conflict fail at once instead of waiting; returning nullptr destroys the
    // Mark and closes its descriptor.
    if (::flock(m->fd, how | LOCK_NB) != 0) return nullptr;
    return m;
}

}  // namespace

std::shared_ptr<void> markInUse(const QString& path) { return mark(path, LOCK_SH); }

std::shared_ptr<void> takeAlone(const QString& path) { return mark(path, LOCK_EX); }

}  // namespace sys
