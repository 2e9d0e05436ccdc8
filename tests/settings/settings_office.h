#pragma once
// Fixture of the settings tests: a fresh office folder (TempOffice) with a fixed clock, and
// helpers to read the settings rows.

#include <QVariant>

#include <gtest/gtest.h>

#include "common/Layouts.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/TempOffice.h"

namespace settingstest {

class Office : public OfficeTest {
protected:
    void SetUp() override {
        OfficeTest::SetUp();
        boxes = &office->dialogs();
        office->clock().set(QDateTime(QDate(2024, 3, 5), QTime(14, 5, 30)));
    }
    void TearDown() override {
        forms::unloadAll();
        OfficeTest::TearDown();
    }
    db::DatabasePtr open(const char* file) const { return office->open(QString::fromUtf8(file)); }
    std::vector<QVariant> firstRow(const char* file, const char* table) const {
        const auto rows = open(file)->select(QString::fromUtf8(table), {}, {}, 1);
        return rows.empty() ? std::vector<QVariant>{} : rows.front();
    }
    QString setingan(int field) const {
        return db::asText(firstRow(dbfile::Setting, Setingan::Table).at(size_t(field)));
    }

    ui::ScriptedDialogs* boxes = nullptr;
};

}  // namespace settingstest
