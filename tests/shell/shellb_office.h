#pragma once
// Fixture of the login and password-gate tests: the shared TempOffice (first user
// TempOffice::User / TempOffice::Password, operator TempOffice::Operator) plus helpers to read
// the program log and add users.

#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

#include "common/Layouts.h"
#include "common/Password.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Launcher.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "shell/Wellcom.h"
#include "support/TempOffice.h"

namespace shellb {

class Office : public OfficeTest {
protected:
    void SetUp() override {
        OfficeTest::SetUp();
        boxes = &office->dialogs();
        launcher = &office->launcher();
        clock = &office->clock();
        clock->set(QDateTime(QDate(2026, 3, 2), QTime(8, 30)));
        ui::clearProgramEnded();
    }

    void TearDown() override {
        forms::unloadAll();
        ui::clearProgramEnded();
        Wellcom::residentFormOpener() = {};
        OfficeTest::TearDown();
    }

    db::DatabasePtr open(const char* file) const { return office->open(QString::fromUtf8(file)); }

    // The texts of the program log, oldest first.
    QStringList programLog() const {
        QStringList out;
        for (const auto& row : open(dbfile::Desalog)->select(QString::fromUtf8(LogProgram::Table)))
            out << db::asText(row[LogProgram::Uraian]);
        return out;
    }

    // Adds a user row to desa.msg `system`; the password is stored as a verifier unless
    // asVerifier is false (a plain password of an old file).
    void addUser(const QString& user, const QString& pass, const QVariant& operatorName,
                 const QVariant& role, const QVariant& identity = QStringLiteral("Ya"),
                 const QVariant& colour = QVariant(), bool asVerifier = true) {
        std::vector<QVariant> row(DesaSystem::FieldCount);
        row[DesaSystem::NamaTampil] = user;
        row[DesaSystem::Pengguna] = user;
        row[DesaSystem::KataKunci] = asVerifier ? password::makeVerifier(pass) : pass;
        row[DesaSystem::Identitas] = identity;
        row[DesaSystem::WarnaJudul] = colour;
        row[DesaSystem::Operator] = operatorName;
        row[DesaSystem::Peran] = role;
        open(dbfile::DesaMsg)->insert(QString::fromUtf8(DesaSystem::Table), row);
    }

    static QString adminUser() { return QString::fromUtf8(TempOffice::User); }
    static QString adminPassword() { return QString::fromUtf8(TempOffice::Password); }
    static QString adminOperator() { return QString::fromUtf8(TempOffice::Operator).toUpper(); }

    ui::ScriptedDialogs* boxes = nullptr;
    sys::RecordingLauncher* launcher = nullptr;
    sys::TestClock* clock = nullptr;
};

}  // namespace shellb
