/*
 * Reads zip packages into an ordered list of parts, lets them be changed by name, and writes the
 * list back through libzip. Reading by path goes through one callback source over an open
 * descriptor, and so does the new package, which is built in a hidden file beside the target and
 * put in place only after libzip has closed it whole. A part's content is bytes in memory, a plain
 * file on disk, or a file of raw deflate data that is copied in as it stands. Such a deflate file
 * is made by a packer thread fed from a short queue; it must be finished before its crc, size and
 * file are used, and its file must last until the package is written. Separate helpers stream one
 * part in pieces, list the entries, or read a single part without loading the rest.
 */
#include "platform/office/Package.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <zip.h>
#include <zlib.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/sys/DiskCalls.h"
#include "platform/sys/Paths.h"
#include "platform/sys/WholeFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <deque>
#include <mutex>
#include <thread>

namespace office::detail {

namespace {

QString zipErrorText(int code) {
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    QString s = QString::fromUtf8(zip_error_strerror(&e));
    zip_error_fini(&e);
    return s;
}

void setError(QString* error, const QString& text) {
    if (error) *error = text;
}

// Raw deflate data of a file unpacked: size bytes, empty when the data is damaged.
QByteArray inflated(QFile& f, quint64 size) {
    // The limit is checked before the buffer is allocated, and it also keeps the narrowing to uInt
    // below exact: 512 MiB fits in 32 bits.
    if (size > kMaxPartBytes) return {};
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    z_stream z{};
    // Negative window bits select raw deflate, with no zlib header or trailer, which is the form
    // DeflatedFile produces.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return {};
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(size);
    int rc = Z_OK;
    while (rc == Z_OK) {
        const QByteArray piece = f.read(1 << 20);
        // End of file and a read error both come back as an empty piece. Either way rc is still
        // Z_OK here, so the data counts as cut short below.
        if (piece.isEmpty()) break;
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.constData()));
        z.avail_in = uInt(piece.size());
        while (z.avail_in > 0 && rc == Z_OK) rc = inflate(&z, Z_NO_FLUSH);
    }
    // Both tests are needed. With size 1000, a stream that ends after 990 bytes fails the total,
    // and one that would give 1200 fills the buffer and stops before Z_STREAM_END.
    const bool whole = rc == Z_STREAM_END && z.total_out == size;
    inflateEnd(&z);
    return whole ? out : QByteArray();
}

// A part packed already, read from its file when the package is written: its statistics
// declare the deflate method, the crc and both sizes, so that libzip copies it unchanged.
struct PackedPart {
    // Kept in the file system's encoding, ready for fopen. The file is opened only when libzip
    // asks for the data, so adding many such parts holds no descriptors open.
    QByteArray path;
    quint32 crc = 0;
    quint64 size = 0, packed = 0;
    std::FILE* file = nullptr;
    zip_error_t error;
};

// The callback libzip drives for a PackedPart. Failures are stored in p->error and signalled by
// -1; libzip then fetches them with ZIP_SOURCE_ERROR. No seek command is offered, so the file is
// read from front to back.
zip_int64_t packedPart(void* userData, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    auto* p = static_cast<PackedPart*>(userData);
    switch (command) {
    case ZIP_SOURCE_OPEN:
        p->file = std::fopen(p->path.constData(), "rb");
        if (!p->file) {
            zip_error_set(&p->error, ZIP_ER_OPEN, errno);
            return -1;
        }
        return 0;
    case ZIP_SOURCE_READ: {
        const size_t n = std::fread(data, 1, size_t(length), p->file);
        // A count of zero means the end of the data unless the stream's error flag is set, so the
        // two must be told apart here.
        if (n == 0 && std::ferror(p->file)) {
            zip_error_set(&p->error, ZIP_ER_READ, errno);
            return -1;
        }
        return zip_int64_t(n);
    }
    case ZIP_SOURCE_CLOSE:
        if (p->file) std::fclose(p->file);
        p->file = nullptr;
        return 0;
    case ZIP_SOURCE_STAT: {
        auto* st = static_cast<zip_stat_t*>(data);
        zip_stat_init(st);
        st->size = p->size;
        st->comp_size = p->packed;
        st->crc = p->crc;
        st->comp_method = ZIP_CM_DEFLATE;
        st->encryption_method = ZIP_EM_NONE;
        st->mtime = std::time(nullptr);
        // libzip heeds only the fields whose bit is set. Without the method, crc and sizes marked
        // valid it could not take the data as already packed.
        st->valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_CRC | ZIP_STAT_COMP_METHOD |
                    ZIP_STAT_ENCRYPTION_METHOD | ZIP_STAT_MTIME;
        return zip_int64_t(sizeof(zip_stat_t));
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&p->error, data, length);
    // The source owns p: this last command releases it, along with a file still open if no close
    // came before.
    case ZIP_SOURCE_FREE:
        if (p->file) std::fclose(p->file);
        zip_error_fini(&p->error);
        delete p;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                              ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
        zip_error_set(&p->error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

// The package written straight into the file it is given (the program's hidden file), not into
// a file of the library's own renamed over it: the hidden file keeps its mark of use from its
// making to its naming, so that no start-up of another program takes it for a killed one's. A
// package read is read through the same source (read only), so that its reads are the disk's
// calls the writers' are (DiskCalls.h).
struct InPlace {
    // Owned by the source and closed on ZIP_SOURCE_FREE, not on ZIP_SOURCE_CLOSE, because libzip
    // may open and close the same source more than once.
    int fd = -1;
    bool writable = true;
    // The read position is kept apart from the descriptor's own offset, which belongs to the
    // writing commands. Reads use pread, so neither side moves the other.
    zip_uint64_t readAt = 0;
    zip_error_t error;
};

// The callback libzip drives for an InPlace. Opening merely rewinds the read position, since the
// descriptor is open already. Size queries ask the file system each time, because the file grows
// while it is written.
zip_int64_t inPlace(void* userData, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    auto* p = static_cast<InPlace*>(userData);
    const auto failed = [p](int code) {
        // Takes errno as it stands at the call, so nothing that could change it may come between
        // the failing system call and this.
        zip_error_set(&p->error, code, errno);
        return zip_int64_t(-1);
    };
    const auto size = [p]() -> zip_int64_t {
        struct stat st {};
        return ::fstat(p->fd, &st) == 0 ? zip_int64_t(st.st_size) : -1;
    };
    switch (command) {
    case ZIP_SOURCE_OPEN:
        p->readAt = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        ssize_t n;
        // A read interrupted by a signal is tried again; other errors end the loop and are
        // reported. A short read is fine, as readAt advances by what was really read.
        while ((n = sys::disk::pread(p->fd, data, size_t(length), off_t(p->readAt))) < 0 && errno == EINTR) {
        }
        if (n < 0) return failed(ZIP_ER_READ);
        p->readAt += zip_uint64_t(n);
        return zip_int64_t(n);
    }
    case ZIP_SOURCE_CLOSE:
        return 0;
    case ZIP_SOURCE_STAT: {
        const zip_int64_t bytes = size();
        if (bytes < 0) return failed(ZIP_ER_READ);
        auto* st = static_cast<zip_stat_t*>(data);
        zip_stat_init(st);
        st->size = zip_uint64_t(bytes);
        st->mtime = std::time(nullptr);
        st->valid |= ZIP_STAT_SIZE | ZIP_STAT_MTIME;
        return zip_int64_t(sizeof(zip_stat_t));
    }
    case ZIP_SOURCE_SEEK: {
        const zip_int64_t bytes = size();
        if (bytes < 0) return failed(ZIP_ER_SEEK);
        // Works out the new position from the current one, the size and the caller's offset and
        // whence. It records its own error for a position outside the file, so failed() is not
        // used here.
        const zip_int64_t at = zip_source_seek_compute_offset(p->readAt, zip_uint64_t(bytes), data, length, &p->error);
        if (at < 0) return -1;
        p->readAt = zip_uint64_t(at);
        return 0;
    }
    case ZIP_SOURCE_TELL:
        return zip_int64_t(p->readAt);
    // Starting, rolling back and removing all come to the same thing: the file is emptied but
    // stays under its name. ftruncate does not move the offset, so without the lseek the next
    // write would begin past the end and leave a gap of zeros.
    case ZIP_SOURCE_BEGIN_WRITE:
    case ZIP_SOURCE_ROLLBACK_WRITE:
    case ZIP_SOURCE_REMOVE:
        if (::ftruncate(p->fd, 0) != 0 || ::lseek(p->fd, 0, SEEK_SET) < 0) return failed(ZIP_ER_WRITE);
        return 0;
    case ZIP_SOURCE_WRITE: {
        int cause = 0;
        if (!sys::disk::writeAll(p->fd, data, size_t(length), &cause)) {
            // writeAll reports its reason through cause; it is put back into errno because
            // failed() reads it from there.
            errno = cause;
            return failed(ZIP_ER_WRITE);
        }
        return zip_int64_t(length);
    }
    case ZIP_SOURCE_SEEK_WRITE: {
        const auto* args = ZIP_SOURCE_GET_ARGS(zip_source_args_seek_t, data, length, &p->error);
        if (!args) return -1;
        // Moves the descriptor's offset, which the next write uses; readAt is left alone.
        if (::lseek(p->fd, off_t(args->offset), args->whence) < 0) return failed(ZIP_ER_SEEK);
        return 0;
    }
    case ZIP_SOURCE_TELL_WRITE: {
        const off_t at = ::lseek(p->fd, 0, SEEK_CUR);
        if (at < 0) return failed(ZIP_ER_TELL);
        return zip_int64_t(at);
    }
    case ZIP_SOURCE_COMMIT_WRITE:
        return 0;   // synced when it is put in place
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&p->error, data, length);
    case ZIP_SOURCE_FREE:
        if (p->fd >= 0) ::close(p->fd);
        zip_error_fini(&p->error);
        delete p;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        // For a package opened to be read the writing commands are left out of the bitmap, so
        // libzip sees a source that can be read and sought but not written.
        if (!p->writable)
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                                  ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, ZIP_SOURCE_SEEK, ZIP_SOURCE_TELL,
                                                  ZIP_SOURCE_SUPPORTS, -1);
        return ZIP_SOURCE_SUPPORTS_WRITABLE;
    default:
        zip_error_set(&p->error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

// Whether the disk failed a read (not a damaged or foreign file, nor a folder under the name).
bool readRefused(const zip_error_t* e) {
    // Opening a folder for reading succeeds and only the first read fails, with EISDIR. That is
    // why this one system error is ruled out while others, such as EIO, count as the disk's
    // failure.
    const int code = zip_error_code_zip(e);
    return zip_error_system_type(e) == ZIP_ET_SYS && (code == ZIP_ER_READ || code == ZIP_ER_SEEK) &&
           zip_error_code_system(e) != 0 && zip_error_code_system(e) != EISDIR;
}

// The package in the open file fd (taken over, closed with the package), opened with `flags`;
// nullptr with the library's error in *code and its whole error in *failed.
zip_t* packageOn(int fd, bool writable, int flags, int* code, zip_error_t* failed) {
    // Ownership passes in steps. Until the source exists, p and fd are released by hand;
    // afterwards freeing the source does both through ZIP_SOURCE_FREE. A successful open hands the
    // source to the archive, while a failed one leaves it with the caller, hence the
    // zip_source_free below.
    auto* p = new InPlace;
    p->fd = fd;
    p->writable = writable;
    zip_error_init(&p->error);
    zip_source_t* src = zip_source_function_create(inPlace, p, failed);
    if (!src) {
        *code = zip_error_code_zip(failed);
        ::close(fd);
        zip_error_fini(&p->error);
        delete p;
        return nullptr;
    }
    zip_t* z = zip_open_from_source(src, flags, failed);
    if (!z) {
        *code = zip_error_code_zip(failed);
        zip_source_free(src);
    }
    return z;
}

// A zip file opened to be read; nullptr with the library's error in *code, and *unreadable (when
// asked) set when the disk failed its reads.
zip_t* openToRead(const QString& path, int* code, bool* unreadable = nullptr) {
    *code = 0;
    if (unreadable) *unreadable = false;
    // The descriptor is not inherited by programs started through exec.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *code = errno == ENOENT ? ZIP_ER_NOENT : ZIP_ER_OPEN;
        // Only an input/output error counts as the disk's fault. A missing file or a refused
        // permission leaves the flag false.
        if (unreadable) *unreadable = errno == EIO;
        return nullptr;
    }
    zip_error_t error;
    zip_error_init(&error);
    zip_t* z = packageOn(fd, false, ZIP_RDONLY, code, &error);
    if (!z && unreadable) *unreadable = readRefused(&error);
    zip_error_fini(&error);
    return z;
}

// A new package in the file at path (written over whatever it holds); nullptr with the
// system's error number in *cause (0 when the library failed).
zip_t* packageIn(const QString& path, int* cause, int* code) {
    *cause = 0;
    *code = 0;
    // There is no O_CREAT: the file must exist already. ZIP_TRUNCATE below makes libzip ignore
    // what it holds instead of reading it as an archive.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        *cause = errno;
        *code = ZIP_ER_OPEN;
        return nullptr;
    }
    zip_error_t error;
    zip_error_init(&error);
    zip_t* z = packageOn(fd, true, ZIP_CREATE | ZIP_TRUNCATE, code, &error);
    if (!z && zip_error_system_type(&error) == ZIP_ET_SYS) *cause = zip_error_code_system(&error);
    zip_error_fini(&error);
    return z;
}

// Wraps a file of raw deflate data as a source for the archive z. On success the source owns the
// PackedPart; on failure it is freed here and nullptr is returned.
zip_source_t* packedSource(zip_t* z, const QString& path, quint32 crc, quint64 size) {
    auto* p = new PackedPart;
    p->path = QFile::encodeName(path);
    p->crc = crc;
    p->size = size;
    // The packed size is taken from the disk at this moment, so the file must be complete and
    // flushed by now. DeflatedFile::finish() sees to that.
    p->packed = quint64(QFileInfo(path).size());
    zip_error_init(&p->error);
    zip_source_t* src = zip_source_function(z, packedPart, p);
    if (!src) {
        zip_error_fini(&p->error);
        delete p;
    }
    return src;
}

QString tooLarge(const QString& name, zip_uint64_t size) {
    return QStringLiteral("bagian %1 terlalu besar (%2 byte, paling banyak %3 byte): berkas rusak")
        .arg(name).arg(size).arg(kMaxPartBytes);
}

// One part read whole. The size the archive declares is not trusted: a damaged or crafted one
// may declare anything, so no more than a modest amount is reserved ahead of the data, and a
// part past kMaxPartBytes, declared or read, is refused with the reason in *why.
bool readEntry(zip_t* z, zip_uint64_t index, QByteArray* out, QString* why, bool* unreadable = nullptr) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(z, index, 0, &st) != 0) {
        *why = QString::fromUtf8(zip_strerror(z));
        return false;
    }
    // An entry without a stored name is called by its index in messages.
    const QString name = (st.valid & ZIP_STAT_NAME) ? QString::fromUtf8(st.name) : QString::number(index);
    if ((st.valid & ZIP_STAT_SIZE) && st.size > kMaxPartBytes) {
        *why = tooLarge(name, st.size);
        return false;
    }
    zip_file_t* f = zip_fopen_index(z, index, 0);
    if (!f) {
        *why = QString::fromUtf8(zip_strerror(z));
        return false;
    }
    // 16 MiB. An entry declaring 400 MiB gets 16 MiB reserved, and the buffer grows further only
    // as data really arrives.
    constexpr zip_uint64_t kMaxReserve = zip_uint64_t(16) << 20;
    QByteArray data;
    if (st.valid & ZIP_STAT_SIZE) data.reserve(qsizetype(std::min(st.size, kMaxReserve)));
    char buf[65536];
    zip_int64_t n;
    while ((n = zip_fread(f, buf, sizeof buf)) > 0) {
        // Checked before the append, so the buffer never passes the limit even when the declared
        // size was smaller or absent.
        if (zip_uint64_t(data.size()) + zip_uint64_t(n) > kMaxPartBytes) {
            zip_fclose(f);
            *why = tooLarge(name, zip_uint64_t(data.size()) + zip_uint64_t(n));
            return false;
        }
        data.append(buf, qsizetype(n));
    }
    // The loop ends with 0 at the end of the part and a negative count on an error. The error
    // belongs to the open part, so it has to be read before zip_fclose.
    if (n < 0) {
        *why = QString::fromUtf8(zip_file_strerror(f));
        if (unreadable) *unreadable = readRefused(zip_file_get_error(f));
    }
    zip_fclose(f);
    if (n < 0) return false;
    *out = std::move(data);
    return true;
}

// Collects the entries in archive order and stops at the first that cannot be read. The parts
// gathered before it stay in *parts, so callers use the list only on success.
bool readAll(zip_t* z, std::vector<std::pair<QString, QByteArray>>* parts, QString* error, bool* unreadable = nullptr) {
    zip_int64_t count = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(z, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (!name) continue;
        QString n = QString::fromUtf8(name);
        if (n.endsWith('/')) continue;   // folders carry no content
        QByteArray data;
        QString why;
        if (!readEntry(z, zip_uint64_t(i), &data, &why, unreadable)) {
            setError(error, QStringLiteral("cannot read part %1: %2").arg(n, why));
            return false;
        }
        parts->emplace_back(n, std::move(data));
    }
    return true;
}

}  // namespace

// The old content is dropped first and the new parts are moved in only when all were read, so a
// failed read leaves the package empty, never half filled.
bool Package::read(const QString& path, QString* error) {
    entries_.clear();
    unreadable_ = false;
    int code = 0;
    zip_t* z = openToRead(path, &code, &unreadable_);
    if (!z) {
        setError(error, QStringLiteral("%1: %2").arg(path, zipErrorText(code)));
        return false;
    }
    std::vector<std::pair<QString, QByteArray>> parts;
    bool ok = readAll(z, &parts, error, &unreadable_);
    // Closes the archive without writing anything back, which is all a read needs.
    zip_discard(z);
    if (!ok) return false;
    for (auto& [n, d] : parts) entries_.push_back({n, std::move(d), {}});
    return true;
}

bool Package::readData(const QByteArray& zipData, QString* error) {
    entries_.clear();
    unreadable_ = false;
    zip_error_t ze;
    zip_error_init(&ze);
    // The 0 tells libzip not to free the buffer. It borrows zipData's bytes, which is enough
    // because the archive is discarded before this method returns.
    zip_source_t* src = zip_source_buffer_create(zipData.constData(), zip_uint64_t(zipData.size()), 0, &ze);
    if (!src) {
        setError(error, QString::fromUtf8(zip_error_strerror(&ze)));
        zip_error_fini(&ze);
        return false;
    }
    zip_t* z = zip_open_from_source(src, ZIP_RDONLY, &ze);
    if (!z) {
        setError(error, QString::fromUtf8(zip_error_strerror(&ze)));
        zip_source_free(src);
        zip_error_fini(&ze);
        return false;
    }
    zip_error_fini(&ze);
    std::vector<std::pair<QString, QByteArray>> parts;
    bool ok = readAll(z, &parts, error);
    zip_discard(z);
    if (!ok) return false;
    for (auto& [n, d] : parts) entries_.push_back({n, std::move(d), {}});
    return true;
}

// An exact match anywhere wins over one that differs in case. With "xl/Styles.xml" stored first
// and "xl/styles.xml" second, asking for "xl/styles.xml" gives 1, while "XL/STYLES.XML" falls to
// the second pass and gives 0.
int Package::indexOf(const QString& name) const {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].name == name) return int(i);
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].name.compare(name, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

bool Package::has(const QString& name) const { return indexOf(name) >= 0; }

QString Package::find(const QString& name) const {
    int i = indexOf(name);
    return i < 0 ? QString() : entries_[size_t(i)].name;
}

// Parts held on disk are read anew at each call. A file that cannot be opened, or deflate data
// that does not unpack to the stated size, gives an empty array just as an absent part does; has()
// tells absence apart.
QByteArray Package::get(const QString& name) const {
    int i = indexOf(name);
    if (i < 0) return {};
    const Entry& e = entries_[size_t(i)];
    if (!e.file.isEmpty()) {
        QFile f(e.file);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return e.deflated ? inflated(f, e.size) : f.readAll();
    }
    return e.data;
}

// A part found keeps its place and its stored spelling, even when name differs in case; a new one
// goes to the end. The file path and deflated mark are reset because get() and write() look at
// them before data.
void Package::set(const QString& name, const QByteArray& data) {
    int i = indexOf(name);
    if (i < 0) {
        entries_.push_back({name, data, {}});
    } else {
        entries_[size_t(i)].data = data;
        entries_[size_t(i)].file.clear();
        entries_[size_t(i)].deflated = false;
    }
}

// Only the path is remembered. The file must still be there, with its final content, when get() or
// write() needs it.
void Package::setFile(const QString& name, const QString& diskPath) {
    int i = indexOf(name);
    if (i < 0) {
        entries_.push_back({name, {}, diskPath});
    } else {
        entries_[size_t(i)].data.clear();
        entries_[size_t(i)].file = diskPath;
        entries_[size_t(i)].deflated = false;
    }
}

// crc and size describe the unpacked bytes, not the file. They go into the package as given, so
// they must come from the same run that made the file.
void Package::setDeflatedFile(const QString& name, const QString& diskPath, quint32 crc, quint64 size) {
    int i = indexOf(name);
    if (i < 0) {
        entries_.push_back({name, {}, diskPath});
        i = int(entries_.size()) - 1;
    }
    Entry& e = entries_[size_t(i)];
    e.data.clear();
    e.file = diskPath;
    e.deflated = true;
    e.crc = crc;
    e.size = size;
}

void Package::remove(const QString& name) {
    int i = indexOf(name);
    if (i >= 0) entries_.erase(entries_.begin() + i);
}

QStringList Package::names() const {
    QStringList out;
    for (const Entry& e : entries_) out << e.name;
    return out;
}

// Follows a fixed order: make the hidden file, open an archive in it, add a source for each entry,
// close the archive, then put the file in place. Until that last step the target is not touched,
// and each failure before it returns early.
bool Package::write(const QString& path, QString* error, sys::WriteFailure* failure) const {
    // Written into the program's hidden file beside the target (removed here when the write
    // fails, by the start-up sweep when the program is killed) and moved in place once whole.
    sys::FileBeside part(path);
    if (!part.ok()) {
        const sys::WriteFailure why = part.failure();
        if (failure) *failure = why;
        setError(error, why ? QStringLiteral("%1: %2").arg(sys::shownPath(path), why.reason())
                            : QStringLiteral("%1 tidak dapat ditulis ke disk").arg(sys::shownPath(path)));
        return false;
    }
    // Written in the hidden file itself, which has the permissions of a new file.
    int cause = 0, code = 0;
    zip_t* z = packageIn(part.path(), &cause, &code);
    if (!z) {
        const sys::WriteFailure why = sys::writeFailure(cause, path);
        if (failure) *failure = why;
        setError(error, QStringLiteral("%1: %2").arg(sys::shownPath(path), why ? why.reason() : zipErrorText(code)));
        return false;
    }
    // Adding only registers the sources. libzip reads them during zip_close, so the entries'
    // buffers, which are lent and not copied, and the files must stay unchanged until then.
    for (const Entry& e : entries_) {
        zip_source_t* src = nullptr;
        if (e.deflated)
            src = packedSource(z, e.file, e.crc, e.size);
        else if (!e.file.isEmpty())
            src = zip_source_file(z, QFile::encodeName(e.file).constData(), 0, 0);
        else
            src = zip_source_buffer(z, e.data.constData(), zip_uint64_t(e.data.size()), 0);
        if (!src) {
            setError(error, QStringLiteral("%1: %2").arg(e.name, QString::fromUtf8(zip_strerror(z))));
            zip_discard(z);
            return false;
        }
        // Once added, the source belongs to the archive; when adding fails it is still ours and is
        // freed below. With ZIP_FL_OVERWRITE, two entries of exactly the same name end up as one
        // with the later content.
        zip_int64_t idx = zip_file_add(z, e.name.toUtf8().constData(), src,
                                       ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (idx < 0) {
            setError(error, QStringLiteral("%1: %2").arg(e.name, QString::fromUtf8(zip_strerror(z))));
            zip_source_free(src);
            zip_discard(z);
            return false;
        }
        // Large parts (streamed, or a sheet held in memory past a few pages of cells, such as a
        // template's formatted empty rows) are packed quickly: the tightest packing costs many
        // times the time for a few per cent of the size. The rest as tightly as usual. A part
        // packed already keeps the method its source declares, and is copied as it stands.
        constexpr qsizetype kLargePart = 64 << 10;
        // The size test is strict: 65536 bytes in memory are still packed at the default level
        // (0), 65537 at level 1. A part in a plain file counts as large whatever its size.
        const bool large = !e.file.isEmpty() || e.data.size() > kLargePart;
        if (!e.deflated) zip_set_file_compression(z, zip_uint64_t(idx), ZIP_CM_DEFLATE, large ? 1 : 0);
    }
    // The packing and writing happen here, so most disk errors surface here too. A failed close
    // leaves the archive open, which is why it is discarded after its error has been read.
    if (zip_close(z) != 0) {
        // The system's own reason, when writing the file is what failed (a full disk, a folder
        // that takes no writing).
        zip_error_t* ze = zip_get_error(z);
        // Only an error of the system type carries an errno. For other types why stays empty and
        // the message falls back to the library's text.
        const sys::WriteFailure why = zip_error_system_type(ze) == ZIP_ET_SYS
                                          ? sys::writeFailure(zip_error_code_system(ze), path)
                                          : sys::WriteFailure{};
        if (failure) *failure = why;
        setError(error, QStringLiteral("%1: %2").arg(sys::shownPath(path), why ? why.reason() : QString::fromUtf8(zip_strerror(z))));
        zip_discard(z);
        return false;
    }
    sys::reachedStep("package written");
    QString placeFailed;
    sys::WriteFailure why;
    if (!part.putInPlace(&placeFailed, &why)) {
        if (failure) *failure = why;
        setError(error, why ? QStringLiteral("%1: %2").arg(sys::shownPath(path), why.reason()) : placeFailed);
        return false;
    }
    return true;
}

// --- DeflatedFile ----------------------------------------------------------------------------

namespace {
constexpr size_t kPieceBytes = size_t(1) << 20;   // what the writer hands over at a time
constexpr size_t kWaitingPieces = 4;              // pieces that may wait for the packer
}

// State shared by the thread that hands over bytes and the packer. The mutex guards waiting, spare
// and closing. The deflate stream, file, crc and size are the packer's alone while it runs, and
// may be used by the other thread once stop() has joined it.
struct DeflatedFile::Impl {
    QTemporaryFile file;
    z_stream z{};
    bool zReady = false;
    std::thread packer;
    std::mutex m;
    // work wakes the packer for a new piece or for closing; room wakes the writer when a place in
    // the queue is free.
    std::condition_variable work, room;
    std::deque<std::string> waiting;
    std::vector<std::string> spare;   // emptied buffers, their room kept
    bool closing = false, finished = false;
    std::atomic<bool> failed{false};  // set by either thread
    QString error;
    quint32 crc = 0;
    quint64 size = 0;
    // Output buffer of 512 KiB, reused for each round of deflate.
    std::vector<char> out = std::vector<char>(kPieceBytes / 2);

    // Packer thread: deflates the pieces in order into the file.
    void run();
    bool pack(const char* data, size_t n, int flush);
    void stop();
};

// Feeds n bytes to deflate and writes out what it yields. It runs on the packer thread for the
// pieces, and on the caller's thread for the final flush after the join.
bool DeflatedFile::Impl::pack(const char* data, size_t n, int flush) {
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    z.avail_in = uInt(n);
    int rc;
    do {
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = uInt(out.size());
        rc = deflate(&z, flush);
        if (rc == Z_STREAM_ERROR) return false;
        const qint64 have = qint64(out.size() - z.avail_out);
        if (have > 0 && file.write(out.data(), have) != have) return false;
    } while (z.avail_out == 0 || (flush == Z_FINISH && rc != Z_STREAM_END));
    return true;
}

void DeflatedFile::Impl::run() {
    for (;;) {
        std::string piece;
        {
            std::unique_lock<std::mutex> lock(m);
            work.wait(lock, [this] { return !waiting.empty() || closing; });
            // An empty queue here means closing was set. Since waiting is tested first, pieces
            // queued before the closing are still packed.
            if (waiting.empty()) break;
            piece = std::move(waiting.front());
            waiting.pop_front();
        }
        room.notify_one();
        bool ok = true;
        // After a failure the pieces are still taken off the queue but dropped. If the packer
        // stopped taking them, a writer waiting for room would wait for ever.
        if (!failed) {
            // The packing runs outside the lock, so the writer can queue further pieces meanwhile.
            crc = quint32(crc32_z(crc, reinterpret_cast<const Bytef*>(piece.data()), piece.size()));
            size += piece.size();
            ok = pack(piece.data(), piece.size(), Z_NO_FLUSH);
        }
        piece.clear();
        std::lock_guard<std::mutex> lock(m);
        if (!ok && !failed) {
            failed = true;
            error = file.errorString();
        }
        // The cleared string keeps its allocation and goes back to write() for reuse, which spares
        // a large allocation per piece.
        spare.push_back(std::move(piece));
    }
}

// Lets the packer empty the queue and waits for its end. Does nothing if the thread was never
// started or was joined before, so finish() and the destructor may both call it.
void DeflatedFile::Impl::stop() {
    if (!packer.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(m);
        closing = true;
    }
    work.notify_one();
    packer.join();
}

DeflatedFile::DeflatedFile() : d(std::make_unique<Impl>()) {}

DeflatedFile::~DeflatedFile() {
    // The packer must be gone before the stream it uses is released.
    d->stop();
    if (d->zReady) deflateEnd(&d->z);
}

bool DeflatedFile::open(QString* error) {
    if (!d->file.open()) {
        setError(error, QStringLiteral("no temporary file: %1").arg(d->file.errorString()));
        return false;
    }
    // The level and window of the quick packing that large parts always had.
    if (deflateInit2(&d->z, 1, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY) != Z_OK) {
        setError(error, QStringLiteral("no packer"));
        return false;
    }
    d->zReady = true;
    d->crc = quint32(crc32_z(0, nullptr, 0));
    d->packer = std::thread([impl = d.get()] { impl->run(); });
    return true;
}

void DeflatedFile::write(std::string& bytes) {
    std::unique_lock<std::mutex> lock(d->m);
    // Bytes handed over before open(), after finish() or after a failure are dropped without a
    // word; the caller learns of it from failed() or finish().
    if (d->finished || !d->packer.joinable() || d->failed) {
        bytes.clear();
        return;
    }
    // With three pieces waiting the call goes on at once; with four it blocks until the packer
    // takes one. This bounds the memory when rows are made faster than they are packed.
    d->room.wait(lock, [this] { return d->waiting.size() < kWaitingPieces; });
    d->waiting.push_back(std::move(bytes));
    if (!d->spare.empty()) {
        bytes = std::move(d->spare.back());
        d->spare.pop_back();
    } else {
        bytes = std::string();
        // Room for 1.25 MiB, so a piece that runs somewhat past 1 MiB before it is handed over
        // need not grow the buffer.
        bytes.reserve(kPieceBytes + kPieceBytes / 4);
    }
    bytes.clear();
    lock.unlock();
    d->work.notify_one();
}

// Joins the packer first, so that this thread may use the stream and the file. A second call packs
// nothing and repeats the first result; without a running packer the outcome is failure.
bool DeflatedFile::finish() {
    if (d->finished) return !d->failed;
    d->finished = true;
    if (!d->packer.joinable()) {
        d->failed = true;
        return false;
    }
    d->stop();
    // The flush matters because the package reads the file by its name through another handle,
    // which would miss bytes still in Qt's buffer.
    if (!d->failed && (!d->pack(nullptr, 0, Z_FINISH) || !d->file.flush())) {
        d->failed = true;
        d->error = d->file.errorString();
    }
    return !d->failed;
}

bool DeflatedFile::failed() const { return d->failed; }
QString DeflatedFile::fileName() const { return d->file.fileName(); }
QString DeflatedFile::errorString() const { return d->error; }
// Settled only after finish(); before that the packer thread may still be changing it. The same
// holds for size().
quint32 DeflatedFile::crc() const { return d->crc; }
quint64 DeflatedFile::size() const { return d->size; }

ZipStream::ZipStream() = default;
ZipStream::~ZipStream() { close(); }

// Closes what was open before, so one object can serve several parts in turn. The part is looked
// up without regard to case, and the members are set only when both archive and part are open.
bool ZipStream::open(const QString& zipPath, const QString& part, QString* error) {
    close();
    failed_ = false;
    int code = 0;
    zip_t* z = openToRead(zipPath, &code);
    if (!z) {
        setError(error, QStringLiteral("%1: %2").arg(zipPath, zipErrorText(code)));
        return false;
    }
    zip_int64_t idx = zip_name_locate(z, part.toUtf8().constData(), ZIP_FL_NOCASE);
    zip_file_t* f = idx < 0 ? nullptr : zip_fopen_index(z, zip_uint64_t(idx), 0);
    if (!f) {
        setError(error, QStringLiteral("%1: no part %2").arg(zipPath, part));
        zip_discard(z);
        return false;
    }
    zip_ = z;
    file_ = f;
    return true;
}

QByteArray ZipStream::read(qint64 maxBytes) {
    if (!file_) return {};
    QByteArray buf(qsizetype(maxBytes), Qt::Uninitialized);
    // May give fewer bytes than asked. 0 marks the end and yields an empty array, as an error
    // does, but only the error sets failed_.
    zip_int64_t n = zip_fread(static_cast<zip_file_t*>(file_), buf.data(), zip_uint64_t(maxBytes));
    if (n < 0) {
        failed_ = true;
        return {};
    }
    buf.truncate(qsizetype(n));
    return buf;
}

// The part is closed before the archive it belongs to. Clearing the pointers makes a second call
// harmless, and read() then returns empty.
void ZipStream::close() {
    if (file_) zip_fclose(static_cast<zip_file_t*>(file_));
    if (zip_) zip_discard(static_cast<zip_t*>(zip_));
    file_ = nullptr;
    zip_ = nullptr;
}

// Lists names in archive order, folders included, unlike Package::read, which skips them. An
// archive that cannot be opened gives an empty list and sets the error.
QStringList zipEntries(const QString& zipPath, QString* error) {
    QStringList out;
    int code = 0;
    zip_t* z = openToRead(zipPath, &code);
    if (!z) {
        setError(error, QStringLiteral("%1: %2").arg(zipPath, zipErrorText(code)));
        return out;
    }
    zip_int64_t count = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(z, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (name) out << QString::fromUtf8(name);
    }
    zip_discard(z);
    return out;
}

bool zipRead(const QString& zipPath, const QString& part, QByteArray* out, QString* error) {
    int code = 0;
    zip_t* z = openToRead(zipPath, &code);
    if (!z) {
        setError(error, QStringLiteral("%1: %2").arg(zipPath, zipErrorText(code)));
        return false;
    }
    zip_int64_t idx = zip_name_locate(z, part.toUtf8().constData(), ZIP_FL_NOCASE);
    // Stands as the reason when the lookup fails; otherwise readEntry replaces it with its own on
    // failure. *out is assigned only when the whole part was read.
    QString why = QStringLiteral("not found");
    bool ok = idx >= 0 && readEntry(z, zip_uint64_t(idx), out, &why);
    if (!ok) setError(error, QStringLiteral("%1: cannot read part %2: %3").arg(zipPath, part, why));
    zip_discard(z);
    return ok;
}

}  // namespace office::detail
