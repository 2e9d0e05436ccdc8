/*
 * Finds a person's photo on disk and tests values against a typed search text. photoPath returns
 * an empty text for a photo it cannot use and does not turn to placeholderPhoto itself.
 */
#include "common/PersonRules.h"

#include <QDir>
#include <QFileInfo>

#include "common/PhotoFolder.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"

namespace common {

QString placeholderPhoto() {
    return QDir(sys::programDir()).filePath(QStringLiteral("Kosong.gbr"));
}

QString photoPath(const QString& folder, const QString& file, const QString& defaultFolder) {
    if (file.isEmpty() || !sys::isSafeFileName(file)) return {};
    const QString dir = folder.isEmpty() ? defaultFolder : folder;
    if (dir.isEmpty()) return {};
    const QString path = photofolder::storedFile(dir, file);
    if (path.isEmpty() || !QFileInfo(path).isFile()) return {};
    return path;
}

bool passesPrefix(const QVariant& value, const QString& typed) {
    const QString t = typed.trimmed();
    if (value.isNull() || !value.isValid()) return false;
    if (t.isEmpty()) return true;
    // Typed " bud " is cut to "bud", so "Budi" gives "Bud" and passes; "Bu" is too short and
    // fails.
    return db::asText(value).left(t.size()).toUpper() == t.toUpper();
}

}  // namespace common
