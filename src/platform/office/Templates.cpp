/*
 * Settles on one templates folder at run time: the environment's choice is returned as an absolute
 * path without a look at the disk, while the other two candidates count only as existing folders.
 */
#include "platform/office/Templates.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace office {

QString templatesDir() {
    QString env = qEnvironmentVariable("RUKAMA_TEMPLATES");
    if (!env.isEmpty()) return QDir(env).absolutePath();
    if (QCoreApplication::instance()) {
        QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("templates"));
        if (QFileInfo(beside).isDir()) return beside;
    }
#ifdef RUKAMA_BUILD_TEMPLATES_DIR
    if (QFileInfo(QStringLiteral(RUKAMA_BUILD_TEMPLATES_DIR)).isDir()) return QStringLiteral(RUKAMA_BUILD_TEMPLATES_DIR);
#endif
    return {};
}

}  // namespace office
