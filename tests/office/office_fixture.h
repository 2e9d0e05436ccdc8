#pragma once
// A program folder of its own for each test (the current folder), its drive C folder, a
// recording launcher and scripted dialogs; plus readers of what the tests wrote: the parts
// of a zip package and a strict check of every XML part.

#include "support/Printing.h"
#include "platform/office/Package.h"
#include "platform/sys/Launcher.h"
#include "platform/ui/ScriptedDialogs.h"

#include <QDir>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <ostream>

// Readable values in the messages of failed checks.
inline std::ostream& operator<<(std::ostream& os, const QString& s) { return os << s.toStdString(); }

class OfficeFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        previousDir = QDir::currentPath();
        programDir = tmp.filePath(QStringLiteral("program"));
        driveC = tmp.filePath(QStringLiteral("drive_c"));
        QDir().mkpath(programDir);
        QDir().mkpath(driveC + QStringLiteral("/intel"));
        QDir::setCurrent(programDir);
        hadDriveC = qEnvironmentVariableIsSet("RUKAMA_DRIVE_C");
        previousDriveC = qgetenv("RUKAMA_DRIVE_C");
        qputenv("RUKAMA_DRIVE_C", driveC.toUtf8());
        auto l = std::make_unique<sys::RecordingLauncher>();
        launcher = l.get();
        sys::Launcher::install(std::move(l));
        dialogs = &ui::ScriptedDialogs::install();
    }
    void TearDown() override {
        sys::Launcher::install(nullptr);
        ui::Dialogs::install(nullptr);
        QDir::setCurrent(previousDir);
        if (hadDriveC) qputenv("RUKAMA_DRIVE_C", previousDriveC);
        else qunsetenv("RUKAMA_DRIVE_C");
    }

    QString inProgram(const QString& name) const { return QDir(programDir).filePath(name); }
    QStringList programFiles() const {
        return QDir(programDir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    std::vector<QString> opened() const {
        std::vector<QString> out;
        for (const auto& s : launcher->starts)
            if (s.kind == sys::RecordingLauncher::Start::Document) out.push_back(s.target);
        return out;
    }

    QTemporaryDir tmp;
    QString previousDir, programDir, driveC;
    bool hadDriveC = false;
    QByteArray previousDriveC;
    sys::RecordingLauncher* launcher = nullptr;
    ui::ScriptedDialogs* dialogs = nullptr;
};

// One part of a zip package; empty when absent.
inline QByteArray partOf(const QString& file, const QString& part) {
    office::detail::Package p;
    if (!p.read(file)) return {};
    return p.get(part);
}

// Every XML part of a package, read by a strict parser: the parts that fail, with the reason.
inline QStringList badXmlParts(const QString& file) {
    office::detail::Package p;
    if (!p.read(file)) return {QStringLiteral("not a zip package")};
    QStringList bad;
    for (const QString& n : p.names()) {
        if (!n.endsWith(QStringLiteral(".xml")) && !n.endsWith(QStringLiteral(".rels"))) continue;
        QXmlStreamReader x(p.get(n));
        while (!x.atEnd()) x.readNext();
        if (x.hasError()) bad << n + QStringLiteral(": ") + x.errorString();
    }
    return bad;
}
