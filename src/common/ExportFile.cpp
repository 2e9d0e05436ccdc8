#include "common/ExportFile.h"

#include <QDir>
#include <QDateTime>
#include <QFileInfo>

#include <algorithm>

#include "common/Layouts.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Links.h"
#include "platform/sys/Paths.h"
#include "platform/sys/WholeFile.h"
#include "platform/text/Dates.h"

namespace exportfile {

namespace {

QString exportPath() { return sys::mapPath(QString::fromUtf8(Name)); }

// A journal left by a transfer that was cut off is played back first, so that the bytes copied
// are those of the last finished transfer. A file that is not a database is copied as it is.
void settle(const QString& path) {
    try {
        db::Database::open(path)->query(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    } catch (const std::exception&) {
    }
}

}  // namespace

QString writeDatedCopy(const QDateTime& now, const QString& folder) {
    const QString from = exportPath();
    if (!QFileInfo(from).isFile()) throw db::Error(QStringLiteral("file %1 tidak ada").arg(QString::fromUtf8(Name)));
    settle(from);
    if (!folder.isEmpty() && !sys::makeDir(folder))
        throw db::Error(QStringLiteral("folder %1 tidak dapat dibuat").arg(folder));
    const QString dated = (folder.isEmpty() ? QString() : folder + QLatin1Char('/')) +
                          now.toString(QStringLiteral("yyyyMMddHHmmss"));
    QString name = dated + QStringLiteral(".dsa");
    for (int n = 2; sys::exists(name); ++n) {
        // The same export copied twice within a second is one copy.
        if (sys::sameBytes(from, sys::mapPath(name))) return name;
        name = dated + QStringLiteral("-%1.dsa").arg(n);
    }
    const QString to = sys::mapPath(name);
    QString why;
    if (!sys::copyWhole(from, to, false, &why)) throw db::Error(why);
    // Read back: only a copy with every byte counts.
    if (!sys::sameBytes(from, to)) throw db::Error(QStringLiteral("%1 tidak sama dengan %2").arg(name, QString::fromUtf8(Name)));
    return name;
}

QString wholeCopy() {
    const QString from = exportPath();
    const QFileInfo fi(from);
    if (!fi.isFile()) return {};
    // The program folder and its folders (a transfer writes its copy into its month folder),
    // never through a link: a file behind one is no copy the office keeps. Newest first, as the
    // copy of this export is normally the last one written.
    const QDir program(sys::programDir());
    const QStringList dsa{QStringLiteral("*.dsa")};
    QFileInfoList copies = sys::walk(program.path(), QDir::Files, false, dsa);
    for (const QFileInfo& sub : sys::walk(program.path(), QDir::Dirs))
        copies += sys::walk(sub.absoluteFilePath(), QDir::Files, false, dsa);
    std::stable_sort(copies.begin(), copies.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return a.lastModified() > b.lastModified();
    });
    for (const QFileInfo& c : copies)
        if (c.size() == fi.size() && sys::sameBytes(from, c.absoluteFilePath()))
            return program.relativeFilePath(c.absoluteFilePath());
    return {};
}

QString monthFolder(const QDate& date) {
    return text::monthName(date.month()) + QStringLiteral(" ") + QString::number(date.year());
}

namespace {

// Whether a folder's name is that of a transfer's month folder: its pictures lie in folders below.
bool isMonthFolder(const QString& name) {
    const qsizetype blank = name.lastIndexOf(u' ');
    bool year = false;
    if (blank < 0 || name.size() - blank != 5) return false;
    name.mid(blank + 1).toInt(&year);
    for (int m = 1; year && m <= 12; ++m)
        if (name.left(blank) == text::monthName(m)) return true;
    return false;
}

}  // namespace

void removeLeftCopies() {
    // A linked folder of the program folder is no folder of the office's: never swept.
    for (const QFileInfo& sub : sys::walk(sys::programDir(), QDir::Dirs))
        sys::removeLeftCopies(sub.absoluteFilePath(), isMonthFolder(sub.fileName()));
}

bool secure(QString* why) {
    if (sys::length(QString::fromUtf8(Name)) <= 0) return true;
    settle(exportPath());
    if (!wholeCopy().isEmpty()) return true;
    try {
        writeDatedCopy(sys::now());
        return true;
    } catch (const std::exception& e) {
        if (why)
            *why = QStringLiteral("Salinan file Penduduk.des tidak dapat dibuat (") +
                   QString::fromUtf8(e.what()) + QStringLiteral(")");
        return false;
    }
}

bool prepare(QString* why) {
    if (!secure(why)) return false;
    sys::WriteFailure failure;
    if (!sys::copyFile(QString::fromUtf8(dbfile::PendudukKosong), QString::fromUtf8(Name), true, &failure)) {
        if (why) *why = QStringLiteral("File Penduduk.des tidak dapat disiapkan dari ") +
                        QString::fromUtf8(dbfile::PendudukKosong) +
                        (failure ? QStringLiteral(": ") + failure.reason() : QString());
        return false;
    }
    return true;
}

}  // namespace exportfile
