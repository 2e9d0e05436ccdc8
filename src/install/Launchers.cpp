#include "install/Launchers.h"

#include "install/Catalogue.h"

#include <QFile>
#include <QFileDevice>

#include <stdexcept>

namespace install {
namespace {

// Quotes a text for the shell: inside single quotes nothing is special but the quote itself.
QString shellQuote(const QString& text) {
    QString out = text;
    out.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + out + QLatin1Char('\'');
}

}  // namespace

QString launcherScript(const Companion& c, const QString& binDir) {
    const QString exe = binDir + QLatin1Char('/') + QString::fromUtf8(c.executable);
    QString s;
    s += QStringLiteral("#!/bin/sh\n");
    s += QStringLiteral("# Launcher of %1 (\"%2\"): starts the installed program in this "
                        "program folder.\n")
             .arg(QString::fromUtf8(c.what), QString::fromUtf8(c.file));
    s += QStringLiteral("exe=%1\n").arg(shellQuote(exe));
    s += QStringLiteral("cd \"$(dirname \"$0\")\" || exit 1\n");
    s += QStringLiteral("if [ -x \"$exe\" ]; then\n  exec \"$exe\" \"$@\"\nfi\n");
    const QString missing = QStringLiteral("Maaf, %1 (%2) belum terpasang")
                                .arg(QString::fromUtf8(c.what), QString::fromUtf8(c.file));
    s += QStringLiteral("echo %1 >&2\n").arg(shellQuote(missing + QStringLiteral(": ") + exe));
    // Started from a menu there is no terminal to read stderr: the main program shows the
    // message in a window, when there is a screen to show it on.
    s += QStringLiteral("main=%1\n").arg(shellQuote(binDir + QStringLiteral("/rukama")));
    s += QStringLiteral("if [ -x \"$main\" ] && [ -n \"${DISPLAY:-}${WAYLAND_DISPLAY:-}\" ] && "
                        "[ \"${QT_QPA_PLATFORM:-}\" != offscreen ]; then\n"
                        "  \"$main\" --pesan %1\nfi\n")
             .arg(shellQuote(missing));
    s += QStringLiteral("exit 127\n");
    return s;
}

void writeLaunchers(const QString& programDir, const QString& binDir) {
    for (const Companion& c : companions()) {
        const QString path = programDir + QLatin1Char('/') + QString::fromUtf8(c.file);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            f.write(launcherScript(c, binDir).toUtf8()) < 0) {
            throw std::runtime_error(("Tidak dapat menulis " + path).toStdString());
        }
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                         QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                         QFileDevice::ReadOther | QFileDevice::ExeOther);
    }
}

}  // namespace install
