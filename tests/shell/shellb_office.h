#pragma once
// Fixture of the login and password-gate tests: the shell test office (first user
// TempOffice::User / TempOffice::Password, operator TempOffice::Operator) plus a helper to add
// users.

#include "common/Password.h"
#include "shell/Wellcom.h"
#include "shell_office.h"

namespace shellb {

class Office : public shelltest::Office {
protected:
    void afterFormsUnloaded() override { Wellcom::residentFormOpener() = {}; }

    // Adds a user row to desa.msg `system`; the password is stored as a verifier unless
    // asVerifier is false (a plain password of an old file).
    void addUser(const QString& user, const QString& pass, const QVariant& operatorName,
                 const QVariant& role, const QVariant& identity = QStringLiteral("Ya"),
                 const QVariant& colour = QVariant(), bool asVerifier = true) {
        insertUser(user, asVerifier ? password::makeVerifier(pass) : pass, operatorName, role,
                   identity, {{DesaSystem::WarnaJudul, colour}});
    }

    static QString adminUser() { return QString::fromUtf8(TempOffice::User); }
    static QString adminPassword() { return QString::fromUtf8(TempOffice::Password); }
    static QString adminOperator() { return QString::fromUtf8(TempOffice::Operator).toUpper(); }
};

}  // namespace shellb
