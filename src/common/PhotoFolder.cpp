#include "common/PhotoFolder.h"

#include <QDir>
#include <QStringList>

#include "platform/sys/Paths.h"

namespace photofolder {

QString inside(const QString& root, const QString& folderText) {
    QString path = root;
    QString text = folderText;
    // A drive ("C:") names no folder inside the root.
    if (text.size() >= 2 && text[1] == QLatin1Char(':') && text[0].isLetter()) text = text.mid(2);
    for (const QString& part : text.replace(QLatin1Char('\\'), QLatin1Char('/'))
                                   .split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        path = sys::safeJoin(path, part);
        if (path.isEmpty()) return {};
    }
    return path;
}

bool isSingleName(const QString& name) {
    if (name.trimmed().isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name)
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 32) return false;
    return true;
}

QString officeFolder(const QString& folderText) {
    const QString text = QString(folderText).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (text.startsWith(QLatin1Char('/'))) return {};   // a folder of this machine, not the office's
    for (const QString& part : text.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        if (part.trimmed() == QLatin1String("..")) return {};
    return QDir::cleanPath(sys::mapPathInOffice(folderText.isEmpty() ? QStringLiteral(".") : folderText));
}

QString storedFolder(const QString& folderText) {
    if (folderText.trimmed().isEmpty()) return {};
    return sys::mapPathInOffice(folderText);
}

QString choiceRefusal(const QString& folderText) {
    if (folderText.trimmed().isEmpty() || !storedFolder(folderText).isEmpty()) return {};
    return QStringLiteral("Folder foto ") + folderText + QStringLiteral(" harus berada di drive C");
}

QString storedFile(const QString& folderText, const QString& fileName) {
    const QString dir = storedFolder(folderText);
    return dir.isEmpty() ? QString() : sys::safeJoin(dir, fileName);
}

QString nameRefusal(const QString& name) {
    if (name.trimmed().isEmpty() || isSingleName(name)) return {};
    return QStringLiteral("nama %1 bukan nama berkas").arg(name);
}

QString folderRefusal(const QString& folderText) {
    if (folderText.trimmed().isEmpty() || !storedFolder(folderText).isEmpty()) return {};
    return QStringLiteral("folder %1 di luar folder kantor").arg(folderText);
}

}  // namespace photofolder
