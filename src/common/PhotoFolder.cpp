/*
 * Splits a folder text into drive and parts, judges whether it names a folder of the office and
 * builds paths from the result. storedFolder, folderRefusal and choiceRefusal rest on the verdict
 * of judge, and storedFile adds a file name to the folder found. exported and inside place the
 * parts below an export's root instead. Links are looked for only after judge has accepted a
 * folder.
 */
#include "common/PhotoFolder.h"

#include <QDir>
#include <QFileInfo>

#include "platform/sys/Links.h"
#include "platform/sys/Paths.h"

namespace photofolder {

namespace {

bool isDriveLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// A folder text taken apart: its drive, its folders, and whether it is an absolute folder of a
// machine or climbs with "..". "." and empty parts name nothing.
struct Parts {
    QChar drive;
    QStringList parts;
    bool absolute = false;
    bool climbs = false;
};

Parts partsOf(const QString& folderText) {
    Parts p;
    QString text = QString(folderText).replace(u'\\', u'/');
    // "c:\FOTO\A" gives drive C and the parts FOTO and A. The slash after the colon vanishes with
    // the empty parts, so "C:FOTO" reads the same as "C:\FOTO".
    if (text.size() >= 2 && text[1] == u':' && isDriveLetter(text[0])) {
        p.drive = text[0].toUpper();
        text = text.mid(2);
    } else if (text.startsWith(u'/')) {
        p.absolute = true;
    }
    for (const QString& part : text.split(u'/', Qt::SkipEmptyParts)) {
        // Trimmed only to recognise the dots; the part itself keeps its blanks. A ".." also stays
        // in parts, so callers must test climbs before they use them.
        const QString bare = part.trimmed();
        if (bare == QLatin1String("..")) p.climbs = true;
        if (bare != QLatin1String(".")) p.parts << part;
    }
    return p;
}

const QString kOutside = QStringLiteral("di luar folder kantor");

}  // namespace

Folder judge(const QString& folderText) {
    Folder f;
    f.text = folderText;
    if (folderText.trimmed().isEmpty()) return f;
    const Parts p = partsOf(folderText);
    if (p.climbs) {
        f.why = kOutside;
        return f;
    }
    if (p.absolute) {
        // A folder of the office as this machine names it is the folder the system names so.
        const QString machine = QDir::cleanPath(QString(folderText).replace(u'\\', u'/'));
        const QString named = sys::inOffice(machine) ? sys::systemPath(machine) : QString();
        // A name that still begins with "/" is refused, since judging it again would come back to
        // this branch without end.
        if (named.isEmpty() || named.startsWith(u'/')) {
            f.why = kOutside;
            return f;
        }
        Folder g = judge(named);
        // The inner call saw the translated name; the caller gets back the text as stored.
        g.text = folderText;
        return g;
    }
    f.drive = p.drive;
    f.parts = p.parts;
    // drive and parts are already set at this point, but path stays empty, and that is what
    // storedFolder goes by.
    if (!p.drive.isNull() && !sys::inOffice(QString(p.drive) + u':')) {
        f.why = QStringLiteral("drive %1: tidak ada").arg(p.drive);
        f.noDrive = true;
        return f;
    }
    // Without parts the text means the drive's root or the program folder itself, so "C:" is
    // mapped as "C:/.".
    const QString below = p.parts.isEmpty() ? QStringLiteral(".") : p.parts.join(u'/');
    f.path = QDir::cleanPath(sys::mapPath(p.drive.isNull() ? below : QString(p.drive) + u':' + u'/' + below));
    return f;
}

QString folderRefusal(const QString& folderText) {
    const Folder f = judge(folderText);
    if (f.why.isEmpty()) return {};
    return f.noDrive ? QStringLiteral("folder %1: %2").arg(folderText, f.why)
                     : QStringLiteral("folder %1 %2").arg(folderText, f.why);
}

QString exported(const QString& root, const Folder& folder) {
    // An empty text and a refused folder both have an empty path, but the first belongs in the
    // root and the second gets no place at all. With root "/x", "D:\Foto Warga" gives
    // "/x/drive_d/Foto Warga".
    if (folder.isEmpty()) return root;
    if (!folder.why.isEmpty()) return {};
    QString path = root;
    if (!folder.drive.isNull()) path += QStringLiteral("/drive_") + folder.drive.toLower();
    for (const QString& part : folder.parts) path += u'/' + part;
    return path;
}

bool hasDriveLevels(const QString& root) {
    for (const QFileInfo& f : sys::walk(root, QDir::Dirs)) {
        const QString name = f.fileName();
        // Seven characters are "drive_" and one small letter, the form exported writes.
        if (name.size() == 7 && name.startsWith(QLatin1String("drive_")) && name[6] >= u'a' && name[6] <= u'z')
            return true;
    }
    return false;
}

QString inside(const QString& root, const QString& folderText) {
    const Parts p = partsOf(folderText);
    // The drive is ignored, so "C:\FOTO" and "D:\FOTO" both lead to FOTO below the root.
    if (p.climbs || p.absolute) return {};
    QString path = root;
    for (const QString& part : p.parts) path += u'/' + part;
    return path;
}

bool isSingleName(const QString& name) {
    if (name.trimmed().isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    // A colon is refused along with the slashes because on Windows it can mark a drive or a
    // stream; codes below 32 are control characters.
    for (const QChar c : name)
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 32) return false;
    return true;
}

QString storedFolder(const QString& folderText) {
    const QString dir = judge(folderText).path;
    return dir.isEmpty() || !sys::linkOnWay(dir).isEmpty() ? QString() : dir;
}

QString fileIn(const QString& dir, const QString& fileName) {
    // Only the file itself is tested for being a link here; the folders above it were tested by
    // storedFolder, so dir should come from there.
    const QString path = dir.isEmpty() ? QString() : sys::safeJoin(dir, fileName);
    return path.isEmpty() || sys::isLink(path) ? QString() : path;
}

QString choiceRefusal(const QString& folderText) {
    if (folderText.trimmed().isEmpty()) return {};
    if (const Folder f = judge(folderText); f.why.isEmpty()) {
        const QString link = sys::linkOnWay(f.path);
        return link.isEmpty() ? QString() : QStringLiteral("Folder foto ") + sys::linkLeft(link, QStringLiteral("dipakai"));
    }
    // The office's drives by name ("drive C: atau D:"), the ones the clerk may choose from.
    QStringList drives;
    for (const QChar letter : sys::officeDrives()) drives << QString(letter) + QLatin1Char(':');
    // Three drives read "C:, D: atau E:", a single one stands alone. takeLast needs at least one
    // entry, so officeDrives must name a drive.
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

}  // namespace photofolder
