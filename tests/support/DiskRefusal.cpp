#include "support/DiskRefusal.h"

#include <QFile>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <fcntl.h>

FileSizeLimit::FileSizeLimit(long long bytes) {
    // Past the limit a write fails with EFBIG instead of the signal ending the process.
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous_);
    struct rlimit limited = previous_;
    limited.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &limited);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
}

namespace {

// Root writes into any folder through CAP_DAC_OVERRIDE: taken out of (and put back into) the
// effective set of this thread; the permitted set keeps it, so it can come back.
bool setOverride(bool on) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0) return false;
    const unsigned int bit = 1u << CAP_DAC_OVERRIDE;
    if (on) data[0].effective |= bit & data[0].permitted;
    else data[0].effective &= ~bit;
    return syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

ReadOnlyFolder::ReadOnlyFolder(const QString& dir) : dir_(dir) {
    const QByteArray path = QFile::encodeName(dir_);
    struct stat st{};
    if (::stat(path.constData(), &st) != 0) return;
    previousPermissions_ = st.st_mode & 07777;
    ::chmod(path.constData(), previousPermissions_ & ~0222u);
    if (::geteuid() == 0) capsDropped_ = setOverride(false);
    const QByteArray probe = path + "/.probe";
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    refuses_ = fd < 0;
    if (fd >= 0) {
        ::close(fd);
        ::unlink(probe.constData());
    }
}

ReadOnlyFolder::~ReadOnlyFolder() {
    if (capsDropped_) setOverride(true);
    if (previousPermissions_) ::chmod(QFile::encodeName(dir_).constData(), previousPermissions_);
}
