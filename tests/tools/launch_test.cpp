// The installer's launchers start the companion tools in the program folder: each built tool
// comes up with its form and waits for the user (it neither ends nor fails on its own).

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include "install/Catalogue.h"
#include "support/TempOffice.h"

namespace {

TEST_F(OfficeTest, EachBuiltToolStartsFromItsLauncherAndWaitsWithItsForm) {
    const QString bin = TempOffice::buildDir();
    int started = 0;
    for (const char* file : {"Tampilset.dll", "Wilset.dll", "Blangkoktp.dll", "hapus.dll", "KE_Rukama.exe"}) {
        const install::Companion* c = nullptr;
        for (const install::Companion& k : install::companions())
            if (QString::fromLatin1(k.file) == QString::fromLatin1(file)) c = &k;
        ASSERT_TRUE(c) << file;
        if (!QFileInfo(bin + "/" + QString::fromLatin1(c->executable)).exists()) continue;
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("RUKAMA_DRIVE_C", office->driveC());
        p.setProcessEnvironment(env);
        p.start(office->path(QString::fromLatin1(file)), {});
        ASSERT_TRUE(p.waitForStarted(5000)) << file;
        EXPECT_FALSE(p.waitForFinished(2500)) << file << " ended: " << p.readAllStandardError().toStdString();
        p.kill();
        p.waitForFinished(5000);
        ++started;
    }
    EXPECT_GE(started, 3);
}

}  // namespace
