#include "common/NotOpened.h"

#include <QDir>
#include <QFileInfo>

#include "platform/ui/Dialogs.h"

namespace common {

void tellNotOpened(const QString& path, const QString& title) {
    const QString kind = QFileInfo(path).suffix().toLower();
    const bool workbook = kind == QLatin1String("xlsx") || kind == QLatin1String("xls");
    const QString where = QDir::toNativeSeparators(path);
    ui::msgBox(workbook ? QStringLiteral("Lembar kerja sudah dibuat di ") + where +
                              QStringLiteral(", tetapi tidak ada program lembar kerja yang dapat membukanya.")
                        : QStringLiteral("Dokumen sudah dibuat di ") + where +
                              QStringLiteral(", tetapi tidak ada program di komputer ini yang dapat membukanya."),
               ui::Information | ui::OKOnly, title);
}

}  // namespace common
