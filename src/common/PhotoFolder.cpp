#include "common/PhotoFolder.h"

#include <QDir>
#include <QStringList>

#include "platform/sys/Links.h"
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

namespace {

// A folder text of another office's file that leads out by itself: a folder of this machine, not
// the office's, or one reached with "..".
bool leadsOut(const QString& folderText) {
    const QString text = QString(folderText).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (text.startsWith(QLatin1Char('/'))) return true;
    for (const QString& part : text.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        if (part.trimmed() == QLatin1String("..")) return true;
    return false;
}

QString outside(const QString& folderText) {
    return QStringLiteral("folder %1 di luar folder kantor").arg(folderText);
}

}  // namespace

QString officeFolder(const QString& folderText) {
    if (leadsOut(folderText)) return {};
    return QDir::cleanPath(sys::mapPathInOffice(folderText.isEmpty() ? QStringLiteral(".") : folderText));
}

QString officeFolderRefusal(const QString& folderText) {
    if (folderText.trimmed().isEmpty() || (!leadsOut(folderText) && sys::inOffice(folderText))) return {};
    return outside(folderText);
}

QString storedFolder(const QString& folderText) {
    if (folderText.trimmed().isEmpty()) return {};
    const QString dir = sys::mapPathInOffice(folderText);
    return sys::linkOnWay(dir).isEmpty() ? dir : QString();
}

QString fileIn(const QString& dir, const QString& fileName) {
    const QString path = dir.isEmpty() ? QString() : sys::safeJoin(dir, fileName);
    return path.isEmpty() || sys::isLink(path) ? QString() : path;
}

QString choiceRefusal(const QString& folderText) {
    if (folderText.trimmed().isEmpty()) return {};
    if (sys::inOffice(folderText)) {
        const QString link = sys::linkOnWay(sys::mapPath(folderText));
        return link.isEmpty() ? QString() : QStringLiteral("Folder foto ") + sys::linkLeft(link, QStringLiteral("dipakai"));
    }
    // The office's drives by name ("drive C: atau D:"), the ones the clerk may choose from.
    QStringList drives;
    for (const QChar letter : sys::officeDrives()) drives << QString(letter) + QLatin1Char(':');
    const QString last = drives.takeLast();
    const QString named = drives.isEmpty() ? last : drives.join(QStringLiteral(", ")) + QStringLiteral(" atau ") + last;
    return QStringLiteral("Folder foto ") + folderText + QStringLiteral(" harus berada di drive ") + named;
}

QString storedFile(const QString& folderText, const QString& fileName) {
    return fileIn(storedFolder(folderText), fileName);
}

QString nameRefusal(const QString& name) {
    if (name.trimmed().isEmpty() || isSingleName(name)) return {};
    return QStringLiteral("nama %1 bukan nama berkas").arg(name);
}

QString folderRefusal(const QString& folderText) {
    // Judged from the text: a file of many rows names its folder in each of them.
    if (folderText.trimmed().isEmpty() || sys::inOffice(folderText)) return {};
    return outside(folderText);
}

}  // namespace photofolder
