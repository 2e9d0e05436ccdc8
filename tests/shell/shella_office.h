#pragma once
// Fixture of the start-up, yearly reset, user list and section password tests: the shell test
// office (clock at 08:30:15), plus small helpers to read and write the rows these forms touch.

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/Password.h"
#include "platform/sys/Paths.h"
#include "shell_office.h"

namespace shella {

class Office : public shelltest::Office {
protected:
    Office() : shelltest::Office(QTime(8, 30, 15)) {}

    // The first row of desa.msg `Key`.
    std::vector<QVariant> keyRow() const {
        return open(dbfile::DesaMsg)->select(QString::fromUtf8(DesaKey::Table), {}, {}, 1).at(0);
    }
    void setKey(int field, const QVariant& value) const {
        open(dbfile::DesaMsg)->update(QString::fromUtf8(DesaKey::Table), {}, {{field, value}});
    }

    std::vector<db::Row> users() const {
        return open(dbfile::DesaMsg)->select(QString::fromUtf8(DesaSystem::Table));
    }

    void addUser(const QString& user, const QString& stored, const QVariant& picture = QVariant(),
                 const QVariant& operatorName = QVariant(), const QVariant& role = QVariant(),
                 const QVariant& identity = QVariant()) const {
        insertUser(user, stored, operatorName, role, identity, {{DesaSystem::Gambar, picture}});
    }

    void removeAllUsers() const {
        open(dbfile::DesaMsg)->remove(QString::fromUtf8(DesaSystem::Table), {});
    }

    // A file of the office given as the system names it ("C:\intel\lair.mdb", "Backup\x").
    static QString real(const QString& systemPath) { return sys::mapPath(systemPath); }
    static bool present(const QString& systemPath) { return QFileInfo(real(systemPath)).isFile(); }
};

}  // namespace shella
