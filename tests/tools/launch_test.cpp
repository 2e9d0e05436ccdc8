// The installer's launchers start the companion tools in the program folder: each built tool
// comes up with its form and waits for the user (it neither ends nor fails on its own). On an X
// display (ctest "tools-launch-under-xvfb") the tool's window is looked for by its caption.

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include "install/Catalogue.h"
#include "support/TempOffice.h"

namespace {

// Whether a window whose title holds `caption` shows on the X display within a few seconds.
bool windowShown(const QString& xdotool, const QString& caption) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 8000) {
        QProcess search;
        search.start(xdotool, {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                               QRegularExpression::escape(caption)});
        search.waitForFinished(3000);
        if (search.exitCode() == 0 && !search.readAllStandardOutput().trimmed().isEmpty()) return true;
        QThread::msleep(200);
    }
    return false;
}

TEST_F(OfficeTest, EachBuiltToolStartsFromItsLauncherAndWaitsWithItsForm) {
    const QString bin = TempOffice::buildDir();
    // On an X display the tools show their windows there, and they are looked for.
    const bool onX = qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("xcb") &&
                     !qEnvironmentVariable("DISPLAY").isEmpty();
    const QString xdotool = onX ? QStandardPaths::findExecutable(QStringLiteral("xdotool")) : QString();
    QDir().mkpath(office->path(QStringLiteral("Backup")));   // the deletion tool opens on it without a word
    const struct {
        const char* file;
        const char* caption;   // a part of the start form's caption (the blank's caption moves)
    } tools[] = {
        {"Tampilset.dll", "Seting Menu Utama"},
        {"Wilset.dll", "Seting Penyesuaian Istilah"},
        {"Blangkoktp.dll", "Pengajuan"},
        {"hapus.dll", "Menghapus File Backup Rukama"},
        {"KE_Rukama.exe", nullptr},
    };
    int started = 0;
    for (const auto& tool : tools) {
        const char* file = tool.file;
        const install::Companion* c = nullptr;
        for (const install::Companion& k : install::companions())
            if (QString::fromLatin1(k.file) == QString::fromLatin1(file)) c = &k;
        ASSERT_TRUE(c) << file;
        if (!QFileInfo(bin + "/" + QString::fromLatin1(c->executable)).exists()) continue;
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!onX) env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("RUKAMA_DRIVE_C", office->driveC());
        p.setProcessEnvironment(env);
        p.start(office->path(QString::fromLatin1(file)), {});
        ASSERT_TRUE(p.waitForStarted(5000)) << file;
        if (!xdotool.isEmpty() && tool.caption)
            EXPECT_TRUE(windowShown(xdotool, QString::fromUtf8(tool.caption)))
                << file << ": no window \"" << tool.caption << "\"";
        EXPECT_FALSE(p.waitForFinished(2500)) << file << " ended: " << p.readAllStandardError().toStdString();
        p.kill();
        p.waitForFinished(5000);
        ++started;
    }
    EXPECT_GE(started, 3);
}

}  // namespace
