#pragma once
// The system calls through which the program's own writers put its kept files on disk (the
// whole-file copy, a document's package, a printout, the hidden file renamed into its name) and
// read the files they take in (a template, the source of a copy): every write, every sync, every
// naming and every read goes through these, so that a test can stand a disk in front of them that
// is full, gone bad, fails a sync or reads nothing. The program stands none: each call is the
// system's, behind one look at a pointer.
//
//   if (!sys::disk::writeAll(fd, bytes.constData(), bytes.size(), &error)) ... error is errno

#include <sys/types.h>

#include <cstddef>

namespace sys::disk {

enum class Call { Write, Sync, Name, Read };

// A disk in front of the system's: given the call about to be made, the error number (errno) it
// fails with, 0 to let it through to the system, or a negative number to pass it over as done
// (a sync a test's disk need not wait for).
using Layer = int (*)(Call call);
// nullptr: the system's calls alone, as the program runs.
void setLayer(Layer layer);

// As the system's calls: -1 (or false) with errno set.
ssize_t write(int fd, const void* data, size_t n);
ssize_t read(int fd, void* data, size_t n);
ssize_t pread(int fd, void* data, size_t n, off_t at);
int fsync(int fd);
int rename(const char* from, const char* to);
int link(const char* from, const char* to);

// Every byte written, an interrupted call retried; false with the error number in *error (a
// write that took nothing counts as a full disk).
bool writeAll(int fd, const void* data, size_t n, int* error);

}  // namespace sys::disk
