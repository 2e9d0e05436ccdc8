/*
 * Builds the state the numbering tests share on top of the base fixture's office folder, then
 * keeps one open handle on the log database. The readers go through first(), which fetches a
 * single row, and the setters write through the same handle, so a test sees its own changes at
 * once. A field or counter number is a column position in that row.
 */
#pragma once
// Fixture of the letter-numbering and log tests: a fresh office folder with a fixed clock, the
// main window with its region names, and helpers on desalog.dll.

#include <QDate>
#include <QDateTime>
#include <QVariant>

#include <gtest/gtest.h>

#include "common/Layouts.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Launcher.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "shell/Menu_Utama.h"
#include "support/TempOffice.h"

namespace numberingtest {

class Office : public OfficeTest {
protected:
    void SetUp() override {
        // The base part runs first, because the lines below already use the office.
        OfficeTest::SetUp();
        boxes = &office->dialogs();
        office->clock().set(QDateTime(QDate(2026, 3, 2), QTime(9, 30, 15)));
        menu = forms::get<Menu_Utama>();
        menu->sys_desa = QStringLiteral("Sukamaju");
        menu->sys_kec = QStringLiteral("Cikembar");
        menu->sys_kab = QStringLiteral("Sukabumi");
        log = office->open(QString::fromUtf8(dbfile::Desalog));
    }
    void TearDown() override {
        // Teardown runs in reverse: forms, then the log handle, then the office under them.
        forms::unloadAll();
        log.reset();
        OfficeTest::TearDown();
    }
    std::vector<QVariant> first(const char* table) const {
        // At most one row is asked for, and at(0) needs the table to hold one.
        return log->select(QString::fromUtf8(table), {}, {}, 1).at(0);
    }
    QString seting(int field) const { return db::asText(first(SetingSurat::Table).at(size_t(field))); }
    long long counter(int t) const { return db::asInteger(first(NomorSurat::Table).at(size_t(t))); }
    void setSeting(int field, const QVariant& v) const {
        log->update(QString::fromUtf8(SetingSurat::Table), {}, {{field, v}});
    }
    void setCounter(int t, const QVariant& v) const {
        log->update(QString::fromUtf8(NomorSurat::Table), {}, {{t, v}});
    }
    // A letter-log row.
    void addLog(const QDate& date, const QString& nomor, const QString& uraian, const QString& group,
                const QTime& time, const char* table = LogSurat::Table) const {
        log->insert(QString::fromUtf8(table), {date, nomor, uraian, group, time});
    }

    ui::ScriptedDialogs* boxes = nullptr;
    Menu_Utama* menu = nullptr;
    db::DatabasePtr log;
};

}  // namespace numberingtest
