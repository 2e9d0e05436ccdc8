#include "platform/sys/Links.h"

#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/sys/Paths.h"

namespace sys {

namespace {

// What lstat says of an entry, without following it.
enum class Entry { Missing, Link, Folder, File, Other };

Entry entryAt(const QString& path) {
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return Entry::Missing;
    if (S_ISLNK(st.st_mode)) return Entry::Link;
    if (S_ISDIR(st.st_mode)) return Entry::Folder;
    if (S_ISREG(st.st_mode)) return Entry::File;
    return Entry::Other;
}

QString absolute(const QString& path) {
    return QDir::cleanPath(QDir(programDir()).absoluteFilePath(QDir::fromNativeSeparators(path)));
}

// The part of `path` below `root` ("" for the root itself); null when it does not lie in it.
QString partBelow(const QString& path, const QString& root) {
    if (root.isEmpty()) return {};
    if (path == root) return QStringLiteral("");
    const QString rest = QDir(root).relativeFilePath(path);
    const bool out = rest == QStringLiteral("..") || rest.startsWith(QStringLiteral("../")) || QDir::isAbsolutePath(rest);
    return out ? QString() : rest;
}

// The entries of a folder by name (as QDir::Name orders them), each with what it is: from the
// folder's own listing where the file system says, from lstat where it does not.
std::vector<std::pair<QString, Entry>> entriesOf(const QString& dir) {
    std::vector<std::pair<QString, Entry>> entries;
    DIR* d = ::opendir(QFile::encodeName(dir).constData());
    if (!d) return entries;
    while (const dirent* e = ::readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        const QString name = QFile::decodeName(e->d_name);
        Entry kind;
        switch (e->d_type) {
        case DT_LNK: kind = Entry::Link; break;
        case DT_DIR: kind = Entry::Folder; break;
        case DT_REG: kind = Entry::File; break;
        case DT_UNKNOWN: kind = entryAt(dir + u'/' + name); break;
        default: kind = Entry::Other; break;
        }
        entries.emplace_back(name, kind);
    }
    ::closedir(d);
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return entries;
}

void walkInto(const QString& dir, QDir::Filters kinds, bool recursive, const QStringList& nameFilters,
              QFileInfoList& out, QStringList* links) {
    const bool hidden = kinds.testFlag(QDir::Hidden);
    for (const auto& [name, kind] : entriesOf(dir)) {
        const QString path = dir + u'/' + name;
        const bool wanted = (hidden || !name.startsWith(u'.')) &&
                            (nameFilters.isEmpty() || QDir::match(nameFilters, name));
        switch (kind) {
        case Entry::Link:
            if (wanted && links) *links << path;
            break;
        case Entry::Folder:
            if (wanted && kinds.testFlag(QDir::Dirs)) out << QFileInfo(path);
            if (recursive) walkInto(path, kinds, recursive, nameFilters, out, links);
            break;
        case Entry::File:
            if (wanted && kinds.testFlag(QDir::Files)) out << QFileInfo(path);
            break;
        case Entry::Missing:
        case Entry::Other:
            break;
        }
    }
}

}  // namespace

bool isLink(const QString& path) { return !path.isEmpty() && entryAt(absolute(path)) == Entry::Link; }

QString linkOnWay(const QString& path, const QString& root) {
    if (path.isEmpty()) return {};
    const QString p = absolute(path);
    QString from = root.isEmpty() ? QString() : absolute(root);
    QString rest = partBelow(p, from);
    if (rest.isNull()) rest = partBelow(p, from = officeRoot(p));
    // Outside the office: only the entry itself.
    if (rest.isNull()) return entryAt(p) == Entry::Link ? p : QString();
    QString at = from;
    for (const QString& part : rest.split(u'/', Qt::SkipEmptyParts)) {
        at += u'/' + part;
        switch (entryAt(at)) {
        case Entry::Link: return at;
        case Entry::Missing: return {};   // nothing lies below a missing entry
        default: break;
        }
    }
    return {};
}

QString linkLeft(const QString& link, const QString& deed) {
    const QString named = shownPath(link) + QStringLiteral(" adalah tautan");
    return deed.isEmpty() ? named : named + QStringLiteral(", tidak ") + deed;
}

QFileInfoList walk(const QString& dir, QDir::Filters kinds, bool recursive, const QStringList& nameFilters,
                   QStringList* links) {
    QFileInfoList out;
    if (dir.isEmpty()) return out;
    const QString start = absolute(dir);
    if (const QString link = linkOnWay(start); !link.isEmpty()) {
        if (links) *links << link;
        return out;
    }
    if (entryAt(start) != Entry::Folder && !QFileInfo(start).isDir()) return out;
    walkInto(start, kinds, recursive, nameFilters, out, links);
    return out;
}

WriteFailure linkInCopy(const QString& from, const QString& to) {
    for (const QString& path : {from, to})
        if (const QString link = linkOnWay(path); !link.isEmpty()) return {WriteFault::Link, link};
    return {};
}

}  // namespace sys
