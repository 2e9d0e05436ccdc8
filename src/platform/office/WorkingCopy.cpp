#include "platform/office/WorkingCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace office {

bool isHeldOpen(const QString& path) {
    const QFileInfo fi(path);
    if (!fi.exists()) return false;
    const QDir dir = fi.absoluteDir();
    const QString name = fi.fileName();
    // The lock marks of the office programs: the spreadsheet program and the word processor of
    // this desktop, and those of the office's Windows machines (the owner file "~$").
    QStringList marks{QStringLiteral(".~lock.") + name + QLatin1Char('#'), QStringLiteral("~$") + name};
    if (name.size() > 2) marks << QStringLiteral("~$") + name.mid(2);
    for (const QString& m : marks)
        if (QFileInfo::exists(dir.filePath(m))) return true;
    if (!fi.isFile()) return true;   // a folder in its place cannot be replaced either
    QFile f(path);
    return !f.open(QIODevice::ReadWrite);   // opened without truncating: nothing is changed
}

QString workingCopy(const QString& folder, const QString& base, const QString& kind) {
    if (base.isEmpty()) return {};
    const QDir dir(folder);
    const QString suffix = kind.isEmpty() ? QString() : QLatin1Char('.') + kind;
    // Earlier numbered copies that nobody has open any more go.
    const QRegularExpression numbered(
        QLatin1Char('^') + QRegularExpression::escape(base) + QStringLiteral("[0-9]+") +
            QRegularExpression::escape(suffix) + QLatin1Char('$'),
        QRegularExpression::CaseInsensitiveOption);
    for (const QString& e : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (numbered.match(e).hasMatch() && !isHeldOpen(dir.filePath(e))) QFile::remove(dir.filePath(e));

    const QString plain = dir.filePath(base + suffix);
    if (!isHeldOpen(plain)) return plain;
    for (int n = 1; n < 10000; ++n) {
        const QString candidate = dir.filePath(base + QString::number(n) + suffix);
        if (!isHeldOpen(candidate)) return candidate;
    }
    return {};
}

}  // namespace office
