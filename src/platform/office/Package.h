#pragma once
// The parts of a zip package (.xlsx, .docx) held in memory in their stored order, so that a
// document can be changed part by part and written back with every other part untouched.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

#include "platform/sys/WriteFault.h"

namespace office::detail {

// The largest part of a package that is read into memory. No document of the office comes
// near it (a whole register's sheet is some 250 MB); a larger one, declared or read, is
// refused as a damaged file.
constexpr unsigned long long kMaxPartBytes = 512ULL << 20;

class Package {
public:
    bool read(const QString& path, QString* error = nullptr);
    // Whether the last read failed because the disk could not read the file (not a damaged one).
    bool unreadable() const { return unreadable_; }
    bool readData(const QByteArray& zipData, QString* error = nullptr);

    bool has(const QString& name) const;
    QByteArray get(const QString& name) const;         // empty when absent
    void set(const QString& name, const QByteArray& data);
    // A part whose content is a file on disk, taken when the package is written (large sheets).
    void setFile(const QString& name, const QString& diskPath);
    // A part whose content is already packed: a file of raw deflate data (see DeflatedFile),
    // the crc32 and the size of what it unpacks to. Written into the package as it stands.
    void setDeflatedFile(const QString& name, const QString& diskPath, quint32 crc, quint64 size);
    void remove(const QString& name);
    QStringList names() const;
    // The stored name of a part, matched without regard to case; empty when absent.
    QString find(const QString& name) const;

    // Writes the package to a temporary file beside `path` and moves it over `path`, so that a
    // failed write never leaves half a document behind. What kept it from being written, when
    // the system says, goes into `failure`.
    bool write(const QString& path, QString* error = nullptr, sys::WriteFailure* failure = nullptr) const;

private:
    struct Entry {
        QString name;
        QByteArray data;
        QString file;
        bool deflated = false;   // file holds raw deflate data of crc and size
        quint32 crc = 0;
        quint64 size = 0;
    };
    int indexOf(const QString& name) const;
    std::vector<Entry> entries_;
    bool unreadable_ = false;
};

// A large part packed while it is being made: the pieces handed over are deflated on a thread
// of their own into a temporary file, so that packing a sheet of a whole register overlaps
// with making its rows. At most a few pieces wait at any time; write() waits when the packer
// is that far behind.
class DeflatedFile {
public:
    DeflatedFile();
    ~DeflatedFile();   // stops the packer; the file goes with the object
    DeflatedFile(const DeflatedFile&) = delete;
    DeflatedFile& operator=(const DeflatedFile&) = delete;

    bool open(QString* error = nullptr);
    // Hands the bytes over to be packed and gives back an empty buffer to fill next (with
    // room reserved). Nothing is packed after a failure.
    void write(std::string& bytes);
    // Packs what is left and ends the data; false when anything failed. Once only.
    bool finish();
    bool failed() const;
    QString fileName() const;
    QString errorString() const;
    quint32 crc() const;    // of the bytes handed over
    quint64 size() const;   // bytes handed over

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Reads one part of a zip file in pieces, for parts too large to hold whole.
class ZipStream {
public:
    ZipStream();
    ~ZipStream();
    bool open(const QString& zipPath, const QString& part, QString* error = nullptr);
    // Next piece of at most maxBytes; empty at the end or on an error (see failed()).
    QByteArray read(qint64 maxBytes = 1 << 20);
    bool failed() const { return failed_; }
    void close();

private:
    void* zip_ = nullptr;
    void* file_ = nullptr;
    bool failed_ = false;
};

// Names of the parts of a zip file and one part read whole.
QStringList zipEntries(const QString& zipPath, QString* error = nullptr);
bool zipRead(const QString& zipPath, const QString& part, QByteArray* out, QString* error = nullptr);

}  // namespace office::detail
