#pragma once
// Fixture of the start-up, yearly reset, user list and section password tests: a fresh office
// folder with the test clock, recording launcher and scripted dialogs, plus small helpers to
// read and write the rows these forms touch.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

#include "common/Layouts.h"
#include "common/Password.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Launcher.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/TempOffice.h"

namespace shella {

class Office : public OfficeTest {
protected:
    void SetUp() override {
        OfficeTest::SetUp();
        boxes = &office->dialogs();
        launcher = &office->launcher();
        clock = &office->clock();
        clock->set(QDateTime(QDate(2026, 3, 2), QTime(8, 30, 15)));
        ui::clearProgramEnded();
    }

    void TearDown() override {
        forms::unloadAll();
        ui::clearProgramEnded();
        OfficeTest::TearDown();
    }

    db::DatabasePtr open(const char* file) const { return office->open(QString::fromUtf8(file)); }

    QStringList programLog() const {
        QStringList out;
        for (const auto& row : open(dbfile::Desalog)->select(QString::fromUtf8(LogProgram::Table)))
            out << db::asText(row[LogProgram::Uraian]);
        return out;
    }

    // The first row of desa.msg `Key`.
    std::vector<QVariant> keyRow() const {
        return open(dbfile::DesaMsg)->select(QString::fromUtf8(DesaKey::Table), {}, {}, 1).at(0);
    }
    void setKey(int field, const QVariant& value) const {
        open(dbfile::DesaMsg)->update(QString::fromUtf8(DesaKey::Table), {}, {{field, value}});
    }

    std::vector<std::vector<QVariant>> users() const {
        return open(dbfile::DesaMsg)->select(QString::fromUtf8(DesaSystem::Table));
    }

    void addUser(const QString& user, const QString& stored, const QVariant& picture = QVariant(),
                 const QVariant& operatorName = QVariant(), const QVariant& role = QVariant(),
                 const QVariant& identity = QVariant()) const {
        std::vector<QVariant> row(DesaSystem::FieldCount);
        row[DesaSystem::NamaTampil] = user;
        row[DesaSystem::Pengguna] = user;
        row[DesaSystem::KataKunci] = stored;
        row[DesaSystem::Gambar] = picture;
        row[DesaSystem::Identitas] = identity;
        row[DesaSystem::Operator] = operatorName;
        row[DesaSystem::Peran] = role;
        open(dbfile::DesaMsg)->insert(QString::fromUtf8(DesaSystem::Table), row);
    }

    void removeAllUsers() const {
        open(dbfile::DesaMsg)->remove(QString::fromUtf8(DesaSystem::Table), {});
    }

    // A file of the office given as the system names it ("C:\intel\lair.mdb", "Backup\x").
    static QString real(const QString& systemPath) { return sys::mapPath(systemPath); }
    static bool present(const QString& systemPath) { return QFileInfo(real(systemPath)).isFile(); }

    ui::ScriptedDialogs* boxes = nullptr;
    sys::RecordingLauncher* launcher = nullptr;
    sys::TestClock* clock = nullptr;
};

}  // namespace shella
