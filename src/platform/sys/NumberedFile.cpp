/*
 * Claims the first unused numbered name by creating an empty file there, which stays behind to
 * hold the name for the caller: with surat-1.pdf present, the result is surat-2.pdf.
 */
#include "platform/sys/NumberedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace sys {

NumberedFile takeNumberedFile(const QString& folder, const QString& base, const QString& kind) {
    NumberedFile made;
    QDir().mkpath(folder);
    for (int n = 1; n < 100000; ++n) {
        const QString candidate = QDir(folder).filePath(QStringLiteral("%1-%2.%3").arg(base).arg(n).arg(kind));
        // Made new or not at all: of two programs asking at once only one gets the name.
        QFile f(candidate);
        errno = 0;
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            // Saved before the existence check below, which may itself change errno.
            const int cause = errno;
            // Only a taken name moves on to the next number; any other failure ends the search.
            if (QFileInfo::exists(candidate)) continue;
            made.failure = writeFailure(cause, candidate);
            made.error = made.failure ? QStringLiteral("%1: %2").arg(candidate, made.failure.reason())
                                      : QStringLiteral("%1 cannot be written").arg(candidate);
            return made;
        }
        f.close();
        made.path = candidate;
        return made;
    }
    made.error = QStringLiteral("no free name for %1.%2 in %3").arg(base, kind, folder);
    return made;
}

}  // namespace sys
