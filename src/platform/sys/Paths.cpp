#include "platform/sys/Paths.h"
#include "platform/sys/Links.h"
#include "platform/sys/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

namespace sys {

using namespace Qt::StringLiterals;

namespace {

QString clean(const QString& path) { return QDir::cleanPath(path); }

bool isDriveLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// The entry of `dir` named `name` without regard to case. An exact match wins; among names
// that differ only in case the first in sorted order is taken, so the answer is stable.
QString matchEntry(const QString& dir, const QString& name) {
    if (QFileInfo::exists(dir + u'/' + name)) return name;
    const QStringList entries = QDir(dir).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0) return e;
    return {};
}

// Appends `components` to `root`, each matched against the folder it lies in. Once a
// component is missing, the rest cannot exist either and keeps its spelling.
QString resolveUnder(const QString& root, const QStringList& components) {
    QString path = root;
    bool looking = QFileInfo(root).isDir();
    for (const QString& c : components) {
        if (looking) {
            const QString found = matchEntry(path, c);
            if (found.isEmpty()) {
                looking = false;
                path += u'/' + c;
            } else {
                path += u'/' + found;
                looking = QFileInfo(path).isDir();
            }
        } else {
            path += u'/' + c;
        }
    }
    return path;
}

// Splits a relative part into components; ".." never climbs above the root, as on a drive.
QStringList componentsClamped(const QString& rest) {
    QStringList out;
    for (const QString& c : rest.split(u'/', Qt::SkipEmptyParts)) {
        if (c == u".") continue;
        if (c == u"..") {
            if (!out.isEmpty()) out.removeLast();
            continue;
        }
        out << c;
    }
    return out;
}

// True when `path` lies inside `root` (or is it); `rest` receives the part below it.
bool below(const QString& path, const QString& root, QString& rest) {
    rest.clear();
    if (path == root) return true;
    const QString prefix = root.endsWith(u'/') ? root : root + u'/';
    if (!path.startsWith(prefix)) return false;
    rest = path.mid(prefix.size());
    return true;
}

QString resolveAbsolute(const QString& absolute) {
    // Only the program folder and drive C: are the system's own trees, where names were
    // given as on Windows; any other path of this machine is taken as written.
    const QString c = clean(driveC());
    const QString p = clean(programDir());
    // The deeper root first, in case one lies inside the other.
    const QString roots[2] = {c.size() >= p.size() ? c : p, c.size() >= p.size() ? p : c};
    for (const QString& root : roots) {
        QString rest;
        if (below(absolute, root, rest))
            return resolveUnder(root, rest.split(u'/', Qt::SkipEmptyParts));
    }
    return absolute;
}

}  // namespace

QString programDir() { return QDir::currentPath(); }

namespace {

// driveC() for a program folder already known: one look at the current folder serves both.
QString driveCOf(const QString& program) {
    const QString env = qEnvironmentVariable("RUKAMA_DRIVE_C");
    if (!env.isEmpty()) return clean(QDir(program).absoluteFilePath(env));
    return clean(program + u"/../drive_c"_s);
}

// The drive a folder beside drive C: stands for, in the only spelling mapPath gives it ("D:" is
// drive_d); none for drive C: itself and any other folder.
std::optional<QChar> driveOfFolder(const QString& name) {
    if (name.size() != 7 || !name.startsWith(u"drive_"_s) || name[6] < u'a' || name[6] > u'z' || name[6] == u'c')
        return std::nullopt;
    return name[6];
}

}  // namespace

QString driveC() { return driveCOf(programDir()); }

QString mapPath(const QString& systemPath) {
    if (systemPath.isEmpty()) return {};
    QString p = systemPath;
    p.replace(u'\\', u'/');

    if (p.size() >= 2 && p[1] == u':' && isDriveLetter(p[0])) {
        const QChar letter = p[0].toLower();
        // Drive C: is the office's own; any other drive stands beside it as drive_<letter>.
        const QString root = letter == u'c'
                                 ? clean(driveC())
                                 : clean(driveC() + u"/../drive_"_s + letter);
        return resolveUnder(root, componentsClamped(p.mid(2)));
    }
    if (p.startsWith(u'/')) return resolveAbsolute(clean(p));
    return resolveAbsolute(clean(programDir() + u'/' + p));
}

TypedPath mapTypedPath(const QString& typed) {
    TypedPath r;
    if (typed.isEmpty()) return r;
    if (typed.size() >= 2 && typed[1] == u':' && isDriveLetter(typed[0])) {
        const QChar letter = typed[0].toLower();
        if (letter != u'c' && !QFileInfo(clean(driveC() + u"/../drive_"_s + letter)).isDir()) {
            r.missingDrive = letter.toUpper();
            return r;
        }
    }
    r.path = mapPath(typed);
    return r;
}

QList<QChar> officeDrives() {
    QList<QChar> drives{u'C'};
    const QString c = clean(driveC());
    const QStringList beside = QDir(c + u"/.."_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : beside)
        if (const auto letter = driveOfFolder(name)) drives << letter->toUpper();
    return drives;
}

bool inOffice(const QString& systemPath) {
    if (systemPath.isEmpty()) return false;
    QString p = systemPath;
    p.replace(u'\\', u'/');
    const QString program = clean(programDir());
    const QString c = driveCOf(program);
    // A drive letter: ".." stops at the drive's root (mapPath), so only the drive counts.
    const auto isDrive = [&c](QChar letter) {
        return letter == u'c' || QFileInfo(clean(c + u"/../drive_"_s + letter)).isDir();
    };
    if (p.size() >= 2 && p[1] == u':' && isDriveLetter(p[0])) return isDrive(p[0].toLower());
    // A path of this machine or one below the program folder, as mapPath places it: the
    // matching of letter case below a root never leaves the root.
    const QString path = p.startsWith(u'/') ? clean(p) : clean(program + u'/' + p);
    QString rest;
    if (below(path, c, rest) || below(path, program, rest)) return true;
    // Another drive of the office, as this machine names it (drive_d beside drive C:).
    if (!below(path, clean(c + u"/.."_s), rest)) return false;
    const auto letter = driveOfFolder(rest.section(u'/', 0, 0));
    return letter && isDrive(*letter);
}

QString mapPathInOffice(const QString& systemPath) {
    return inOffice(systemPath) ? mapPath(systemPath) : QString();
}

QString officeRoot(const QString& machinePath) {
    const QString program = clean(programDir());
    const QString c = driveCOf(program);
    QString best, rest;
    for (const QString& root : {program, c})
        if (root.size() > best.size() && below(machinePath, root, rest)) best = root;
    const QString besideC = clean(c + u"/.."_s);
    if (below(machinePath, besideC, rest)) {
        const QString drive = besideC + u'/' + rest.section(u'/', 0, 0);
        if (driveOfFolder(rest.section(u'/', 0, 0)) && drive.size() > best.size()) best = drive;
    }
    return best;
}

QString systemPath(const QString& machinePath) {
    if (machinePath.isEmpty()) return {};
    const QString path = clean(QDir(programDir()).absoluteFilePath(machinePath));
    const QString c = clean(driveC());
    const QString p = clean(programDir());
    const auto windows = [](const QString& rest) { return QString(rest).replace(u'/', u'\\'); };
    // The deeper root first, in case one lies inside the other.
    const bool cDeeper = c.size() >= p.size();
    for (int i = 0; i < 2; ++i) {
        const bool drive = (i == 0) == cDeeper;
        QString rest;
        if (!below(path, drive ? c : p, rest)) continue;
        if (drive) return u"C:\\"_s + windows(rest);
        return rest.isEmpty() ? u"."_s : windows(rest);
    }
    // Another drive of the office: drive_<letter> beside drive C:.
    const QString besideC = clean(c + u"/.."_s);
    QString rest;
    if (below(path, besideC, rest)) {
        const QString top = rest.section(u'/', 0, 0);
        if (top.size() == 7 && top.startsWith(u"drive_"_s) && isDriveLetter(top[6]))
            return QString(top[6].toUpper()) + u":\\"_s + windows(rest.section(u'/', 1));
    }
    return machinePath;
}

QString shownPath(const QString& machinePath) {
    if (machinePath.isEmpty()) return {};
    const QString named = systemPath(machinePath);
    if (named == u"."_s) return u"folder program"_s;
    return QDir::toNativeSeparators(named);
}

QString shownFolder(const QString& machinePath) {
    const QString named = shownPath(machinePath);
    return named == u"folder program"_s ? named : u"folder "_s + named;
}

bool exists(const QString& systemPath) {
    const QString p = mapPath(systemPath);
    return !p.isEmpty() && QFileInfo::exists(p);
}

bool fileExists(const QString& systemPath) {
    const QString p = mapPath(systemPath);
    return !p.isEmpty() && QFileInfo(p).isFile();
}

qint64 length(const QString& systemPath) {
    const QFileInfo fi(mapPath(systemPath));
    return fi.isFile() ? fi.size() : -1;
}

QDateTime lastWrite(const QString& systemPath) {
    const QFileInfo fi(mapPath(systemPath));
    return fi.exists() ? fi.lastModified() : QDateTime();
}

bool copyFile(const QString& from, const QString& to, bool overwrite, WriteFailure* failure) {
    const QString src = mapPath(from);
    const QString dst = mapPath(to);
    if (src.isEmpty() || dst.isEmpty()) return false;
    const QFileInfo srcInfo(src);
    if (!srcInfo.isFile()) return false;
    const QFileInfo dstInfo(dst);
    if (dstInfo.exists()) {
        if (!overwrite || !dstInfo.isFile()) return false;
        // Copying a file onto itself would destroy it before it is read.
        if (srcInfo.canonicalFilePath() == dstInfo.canonicalFilePath()) return false;
    }
    // Written beside the target and moved in place once whole and on disk: a reader never sees
    // half a database, and a failed or killed copy leaves the old target as it was.
    return copyWhole(src, dst, overwrite, nullptr, failure);
}

bool renameFile(const QString& from, const QString& to) {
    const QString src = mapPath(from);
    const QString dst = mapPath(to);
    if (src.isEmpty() || dst.isEmpty()) return false;
    const QFileInfo srcInfo(src);
    if (!srcInfo.exists()) return false;
    const QFileInfo dstInfo(dst);
    if (dstInfo.exists()) {
        // A new spelling of the same name renames in place; any other existing target is
        // refused, as the file system of the office did.
        if (srcInfo.canonicalFilePath() != dstInfo.canonicalFilePath()) return false;
        const QString spelled = QFileInfo(QString(to).replace(u'\\', u'/')).fileName();
        const QString target = srcInfo.absolutePath() + u'/' + spelled;
        if (target == src) return true;
        return std::rename(QFile::encodeName(src).constData(),
                           QFile::encodeName(target).constData()) == 0;
    }
    return QDir().rename(src, dst);
}

bool removeFile(const QString& systemPath) {
    const QString p = mapPath(systemPath);
    if (p.isEmpty() || !linkOnWay(p).isEmpty() || !QFileInfo(p).isFile()) return false;
    return QFile::remove(p);
}

bool makeDir(const QString& systemPath) {
    const QString p = mapPath(systemPath);
    if (p.isEmpty() || !linkOnWay(p).isEmpty()) return false;
    QDir().mkpath(p);
    return QFileInfo(p).isDir();
}

bool isSafeFileName(const QString& name) {
    if (name.isEmpty() || name.size() > 200) return false;
    int dots = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar ch = name[i];
        const char16_t c = ch.unicode();
        const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                           (c >= u'0' && c <= u'9') || c == u'-' || c == u'_';
        if (plain) continue;
        if (c != u'.') return false;
        // One dot, with a name before it and a kind after it.
        if (++dots > 1 || i == 0 || i == name.size() - 1) return false;
    }
    return true;
}

QString safeJoin(const QString& dir, const QString& name) {
    if (dir.isEmpty() || !isSafeFileName(name)) return {};
    const QString base = clean(dir);
    const QString joined = clean(base + u'/' + name);
    const QString prefix = base.endsWith(u'/') ? base : base + u'/';
    if (!joined.startsWith(prefix) || joined.size() == prefix.size()) return {};
    return joined;
}

}  // namespace sys
