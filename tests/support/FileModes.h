#pragma once
// The permission bits of a file, and those a plainly created file gets under the umask in
// force: what every file the program writes must end with, whichever way it is written.
//
//   support::Umask mask(027);
//   EXPECT_EQ(support::modeOf(written), support::plainlyCreatedMode(dir + "/plain"));

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace support {

inline unsigned modeOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return 0;
    return unsigned(st.st_mode & 07777);
}

// The mode of a file made at `path` by a plain create (open with O_CREAT and 0666), then
// removed again.
inline unsigned plainlyCreatedMode(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0) return 0;
    ::close(fd);
    const unsigned mode = modeOf(path);
    ::unlink(name.constData());
    return mode;
}

// The umask set while it lives.
class Umask {
public:
    explicit Umask(unsigned mask) : previous_(::umask(mode_t(mask))) {}
    ~Umask() { ::umask(previous_); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t previous_;
};

}  // namespace support
