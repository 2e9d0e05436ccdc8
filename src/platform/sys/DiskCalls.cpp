/*
 * Puts one optional Layer in front of the system's disk calls. Each wrapper asks refused first and
 * makes the real call unless it is told otherwise; writeAll goes through the wrapped write, so the
 * layer is asked again for each piece.
 */
#include "platform/sys/DiskCalls.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>

namespace sys::disk {

namespace {

std::atomic<Layer> standing{nullptr};

// What the disk in front says of the call: its error (errno set to it), 0 to make the call, or
// a negative number to pass it over.
inline int refused(Call call) {
    const Layer layer = standing.load(std::memory_order_relaxed);
    if (!layer) return 0;
    const int error = layer(call);
    // Only a positive answer touches errno, so the wrappers can return -1 just as the system
    // would.
    if (error > 0) errno = error;
    return error;
}

}  // namespace

void setLayer(Layer layer) { standing.store(layer); }

ssize_t write(int fd, const void* data, size_t n) {
    if (refused(Call::Write) > 0) return -1;
    return ::write(fd, data, n);
}

ssize_t read(int fd, void* data, size_t n) {
    if (refused(Call::Read) > 0) return -1;
    return ::read(fd, data, n);
}

ssize_t pread(int fd, void* data, size_t n, off_t at) {
    if (refused(Call::Read) > 0) return -1;
    return ::pread(fd, data, n, at);
}

int fsync(int fd) {
    // A negative answer reports the sync as done without making it. The other wrappers stop only
    // on a positive one.
    if (const int said = refused(Call::Sync)) return said > 0 ? -1 : 0;
    return ::fsync(fd);
}

int rename(const char* from, const char* to) {
    if (refused(Call::Name) > 0) return -1;
    return std::rename(from, to);
}

int link(const char* from, const char* to) {
    if (refused(Call::Name) > 0) return -1;
    return ::link(from, to);
}

bool writeAll(int fd, const void* data, size_t n, int* error) {
    const auto* bytes = static_cast<const char*>(data);
    for (size_t done = 0; done < n;) {
        const ssize_t w = write(fd, bytes + done, n - done);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            // A write returning 0 sets no errno, so ENOSPC is given in its place; without this
            // exit the loop would never end.
            if (error) *error = w < 0 ? errno : ENOSPC;
            return false;
        }
        done += size_t(w);
    }
    return true;
}

}  // namespace sys::disk
