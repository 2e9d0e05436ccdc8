#pragma once
// An office folder in a temporary folder: DIR/program (the current folder while a test runs) and
// DIR/drive_c, the environment's drive C: set aside; and small file helpers.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace systest {

inline void writeFile(const QString& path, const QByteArray& content = "x") {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

inline QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class OfficeFolder : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        root = QFileInfo(tmp.path()).canonicalFilePath();
        prog = root + "/program";
        drive = root + "/drive_c";
        QDir().mkpath(prog);
        QDir().mkpath(drive);
        oldCwd = QDir::currentPath();
        oldDrive = qgetenv("RUKAMA_DRIVE_C");
        qunsetenv("RUKAMA_DRIVE_C");
        ASSERT_TRUE(QDir::setCurrent(prog));
    }
    void TearDown() override {
        QDir::setCurrent(oldCwd);
        if (oldDrive.isNull()) qunsetenv("RUKAMA_DRIVE_C");
        else qputenv("RUKAMA_DRIVE_C", oldDrive);
    }
    QTemporaryDir tmp;
    QString root, prog, drive, oldCwd;
    QByteArray oldDrive;
};

}  // namespace systest
