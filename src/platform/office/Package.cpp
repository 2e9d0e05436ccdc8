#include "platform/office/Package.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <zip.h>

#include <algorithm>
#include <cstdio>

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

QString tooLarge(const QString& name, zip_uint64_t size) {
    return QStringLiteral("bagian %1 terlalu besar (%2 byte, paling banyak %3 byte): berkas rusak")
        .arg(name).arg(size).arg(kMaxPartBytes);
}

// One part read whole. The size the archive declares is not trusted: a damaged or crafted one
// may declare anything, so no more than a modest amount is reserved ahead of the data, and a
// part past kMaxPartBytes, declared or read, is refused with the reason in *why.
bool readEntry(zip_t* z, zip_uint64_t index, QByteArray* out, QString* why) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(z, index, 0, &st) != 0) {
        *why = QString::fromUtf8(zip_strerror(z));
        return false;
    }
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
    constexpr zip_uint64_t kMaxReserve = zip_uint64_t(16) << 20;
    QByteArray data;
    if (st.valid & ZIP_STAT_SIZE) data.reserve(qsizetype(std::min(st.size, kMaxReserve)));
    char buf[65536];
    zip_int64_t n;
    while ((n = zip_fread(f, buf, sizeof buf)) > 0) {
        if (zip_uint64_t(data.size()) + zip_uint64_t(n) > kMaxPartBytes) {
            zip_fclose(f);
            *why = tooLarge(name, zip_uint64_t(data.size()) + zip_uint64_t(n));
            return false;
        }
        data.append(buf, qsizetype(n));
    }
    if (n < 0) *why = QString::fromUtf8(zip_file_strerror(f));
    zip_fclose(f);
    if (n < 0) return false;
    *out = std::move(data);
    return true;
}

bool readAll(zip_t* z, std::vector<std::pair<QString, QByteArray>>* parts, QString* error) {
    zip_int64_t count = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(z, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (!name) continue;
        QString n = QString::fromUtf8(name);
        if (n.endsWith('/')) continue;   // folders carry no content
        QByteArray data;
        QString why;
        if (!readEntry(z, zip_uint64_t(i), &data, &why)) {
            setError(error, QStringLiteral("cannot read part %1: %2").arg(n, why));
            return false;
        }
        parts->emplace_back(n, std::move(data));
    }
    return true;
}

}  // namespace

bool Package::read(const QString& path, QString* error) {
    entries_.clear();
    int code = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!z) {
        setError(error, QStringLiteral("%1: %2").arg(path, zipErrorText(code)));
        return false;
    }
    std::vector<std::pair<QString, QByteArray>> parts;
    bool ok = readAll(z, &parts, error);
    zip_discard(z);
    if (!ok) return false;
    for (auto& [n, d] : parts) entries_.push_back({n, std::move(d), {}});
    return true;
}

bool Package::readData(const QByteArray& zipData, QString* error) {
    entries_.clear();
    zip_error_t ze;
    zip_error_init(&ze);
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

QByteArray Package::get(const QString& name) const {
    int i = indexOf(name);
    if (i < 0) return {};
    const Entry& e = entries_[size_t(i)];
    if (!e.file.isEmpty()) {
        QFile f(e.file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    return e.data;
}

void Package::set(const QString& name, const QByteArray& data) {
    int i = indexOf(name);
    if (i < 0) {
        entries_.push_back({name, data, {}});
    } else {
        entries_[size_t(i)].data = data;
        entries_[size_t(i)].file.clear();
    }
}

void Package::setFile(const QString& name, const QString& diskPath) {
    int i = indexOf(name);
    if (i < 0) {
        entries_.push_back({name, {}, diskPath});
    } else {
        entries_[size_t(i)].data.clear();
        entries_[size_t(i)].file = diskPath;
    }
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

bool Package::write(const QString& path, QString* error) const {
    QFileInfo target(path);
    QString tmp = target.absolutePath() + QStringLiteral("/.~") + target.fileName() +
                  QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16, QChar('0'));
    int code = 0;
    zip_t* z = zip_open(QFile::encodeName(tmp).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!z) {
        setError(error, QStringLiteral("%1: %2").arg(path, zipErrorText(code)));
        return false;
    }
    for (const Entry& e : entries_) {
        zip_source_t* src = nullptr;
        if (!e.file.isEmpty())
            src = zip_source_file(z, QFile::encodeName(e.file).constData(), 0, 0);
        else
            src = zip_source_buffer(z, e.data.constData(), zip_uint64_t(e.data.size()), 0);
        if (!src) {
            setError(error, QStringLiteral("%1: %2").arg(e.name, QString::fromUtf8(zip_strerror(z))));
            zip_discard(z);
            return false;
        }
        zip_int64_t idx = zip_file_add(z, e.name.toUtf8().constData(), src,
                                       ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (idx < 0) {
            setError(error, QStringLiteral("%1: %2").arg(e.name, QString::fromUtf8(zip_strerror(z))));
            zip_source_free(src);
            zip_discard(z);
            return false;
        }
        // Large streamed parts are packed quickly; the rest as tightly as usual.
        zip_set_file_compression(z, zip_uint64_t(idx), ZIP_CM_DEFLATE, e.file.isEmpty() ? 0 : 1);
    }
    if (zip_close(z) != 0) {
        setError(error, QStringLiteral("%1: %2").arg(path, QString::fromUtf8(zip_strerror(z))));
        zip_discard(z);
        QFile::remove(tmp);
        return false;
    }
    if (std::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(path).constData()) != 0) {
        setError(error, QStringLiteral("%1: cannot replace the file").arg(path));
        QFile::remove(tmp);
        return false;
    }
    return true;
}

ZipStream::ZipStream() = default;
ZipStream::~ZipStream() { close(); }

bool ZipStream::open(const QString& zipPath, const QString& part, QString* error) {
    close();
    failed_ = false;
    int code = 0;
    zip_t* z = zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY, &code);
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
    zip_int64_t n = zip_fread(static_cast<zip_file_t*>(file_), buf.data(), zip_uint64_t(maxBytes));
    if (n < 0) {
        failed_ = true;
        return {};
    }
    buf.truncate(qsizetype(n));
    return buf;
}

void ZipStream::close() {
    if (file_) zip_fclose(static_cast<zip_file_t*>(file_));
    if (zip_) zip_discard(static_cast<zip_t*>(zip_));
    file_ = nullptr;
    zip_ = nullptr;
}

QStringList zipEntries(const QString& zipPath, QString* error) {
    QStringList out;
    int code = 0;
    zip_t* z = zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY, &code);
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
    zip_t* z = zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY, &code);
    if (!z) {
        setError(error, QStringLiteral("%1: %2").arg(zipPath, zipErrorText(code)));
        return false;
    }
    zip_int64_t idx = zip_name_locate(z, part.toUtf8().constData(), ZIP_FL_NOCASE);
    QString why = QStringLiteral("not found");
    bool ok = idx >= 0 && readEntry(z, zip_uint64_t(idx), out, &why);
    if (!ok) setError(error, QStringLiteral("%1: cannot read part %2: %3").arg(zipPath, part, why));
    zip_discard(z);
    return ok;
}

}  // namespace office::detail
