#pragma once
// The base of the shell test fixtures: a fresh office folder (TempOffice) with its test clock set
// to the test morning, the recording launcher and scripted dialogs at hand, forms unloaded and the
// program-ended flag cleared around every test, and the helpers every shell test reads rows with.

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QTime>
#include <QVariant>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "common/Layouts.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Launcher.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/TempOffice.h"

namespace shelltest {

class Office : public OfficeTest {
protected:
    explicit Office(QTime startTime = QTime(8, 30)) : startTime_(startTime) {}

    void SetUp() override {
        OfficeTest::SetUp();
        boxes = &office->dialogs();
        launcher = &office->launcher();
        clock = &office->clock();
        clock->set(QDateTime(QDate(2026, 3, 2), startTime_));
        ui::clearProgramEnded();
    }

    void TearDown() override {
        forms::unloadAll();
        ui::clearProgramEnded();
        afterFormsUnloaded();
        OfficeTest::TearDown();
    }

    // What a fixture resets once the forms are gone and before the office folder goes.
    virtual void afterFormsUnloaded() {}

    db::DatabasePtr open(const char* file) const { return office->open(QString::fromUtf8(file)); }

    // The texts of the program log, oldest first.
    QStringList programLog() const {
        QStringList out;
        for (const auto& row : open(dbfile::Desalog)->select(QString::fromUtf8(LogProgram::Table)))
            out << db::asText(row[LogProgram::Uraian]);
        return out;
    }

    // Adds a user row to desa.msg `system` with the password field as given (verifier or plain)
    // and any further fields.
    void insertUser(const QString& user, const QVariant& stored, const QVariant& operatorName,
                    const QVariant& role, const QVariant& identity,
                    const std::vector<std::pair<int, QVariant>>& more = {}) const {
        std::vector<QVariant> row(DesaSystem::FieldCount);
        row[DesaSystem::NamaTampil] = user;
        row[DesaSystem::Pengguna] = user;
        row[DesaSystem::KataKunci] = stored;
        row[DesaSystem::Identitas] = identity;
        row[DesaSystem::Operator] = operatorName;
        row[DesaSystem::Peran] = role;
        for (const auto& [field, value] : more) row[size_t(field)] = value;
        open(dbfile::DesaMsg)->insert(QString::fromUtf8(DesaSystem::Table), row);
    }

    ui::ScriptedDialogs* boxes = nullptr;
    sys::RecordingLauncher* launcher = nullptr;
    sys::TestClock* clock = nullptr;

private:
    QTime startTime_;
};

}  // namespace shelltest
