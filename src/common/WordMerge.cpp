#include "common/WordMerge.h"

#include "platform/office/Letter.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Dialogs.h"

#include <QDebug>

namespace common {

bool templateReady(const QString& templateName) {
    return sys::fileExists(templateName) && sys::length(templateName) > 0;
}

bool wordMerge(const QString& templateName, const QString& mergeDatabase,
               const QString& missingMessage, const QString& mergeTable) {
    if (!templateReady(templateName)) {
        ui::msgBox(missingMessage, ui::OK | ui::Critical, QStringLiteral("ERROR SYSTEM"));
        return false;
    }
    office::Letter letter;
    if (!letter.addFromTemplate(sys::mapPath(templateName))) {
        qWarning() << "letter: template" << templateName << "cannot be used:" << letter.errorString();
        return true;
    }
    if (!letter.openDataSource(sys::mapPath(mergeDatabase), mergeTable))
        qWarning() << "letter: merge data" << mergeDatabase << "cannot be read:" << letter.errorString();
    if (!letter.show())
        qWarning() << "letter: cannot be shown:" << letter.errorString();
    return true;
}

}  // namespace common
