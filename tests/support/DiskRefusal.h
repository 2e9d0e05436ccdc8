#pragma once
// A disk that refuses what the program writes, made without privileges a test run may lack.
//
//   { FileSizeLimit full(4096); ... }   // no file grows past 4 KB: a write past it fails as
//                                       // on a full disk (EFBIG), for as long as it lives
//   { ReadOnlyFolder ro(dir); ... }     // nothing new can be made in dir (its files stay
//                                       // writable), also when the tests run as root
//   { DiskRefusal r(full, bytes, dir); } // one or the other, as a table of cases chooses
//
// Both act on the whole process (the limit) or the calling thread (root's override of file
// permissions, dropped while the folder is read-only), and put everything back when they go.
#include <QString>

#include <sys/resource.h>

#include <memory>

class FileSizeLimit {
public:
    explicit FileSizeLimit(long long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    struct rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& dir);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    // Whether the folder now refuses a new file (checked by making one).
    bool refuses() const { return refuses_; }

private:
    QString dir_;
    unsigned int previousPermissions_ = 0;
    bool capsDropped_ = false;
    bool refuses_ = false;
};

// A full disk (files limited to `bytes`) or a read-only `dir`, for the cases of a table.
class DiskRefusal {
public:
    DiskRefusal(bool full, long long bytes, const QString& dir) {
        if (full) limit_ = std::make_unique<FileSizeLimit>(bytes);
        else folder_ = std::make_unique<ReadOnlyFolder>(dir);
    }
    // A full disk always refuses; a folder, when making a file in it failed.
    bool refuses() const { return !folder_ || folder_->refuses(); }

private:
    std::unique_ptr<FileSizeLimit> limit_;
    std::unique_ptr<ReadOnlyFolder> folder_;
};
