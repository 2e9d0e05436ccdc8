/*
 * Gives each list test an opened setting database, scripted answers for the dialogs and short
 * helpers around both. A test usually empties or fills a table, opens a form by name, pushes
 * answers, calls a click handler and reads the table again through the same connection. The
 * answers must be pushed before the click that asks for them.
 */
#pragma once
// Fixture of the lookup list tests: a fresh office folder, its setting.mdb, and helpers to open
// a lookup list form and read its table back.

#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

#include <vector>

#include "common/Layouts.h"
#include "platform/db/Database.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "settings/LookupListForms.h"
#include "shell/MenuTargets.h"
#include "support/TempOffice.h"

class LookupOffice : public OfficeTest {
protected:
    void SetUp() override {
        OfficeTest::SetUp();
        boxes = &office->dialogs();
        setting = office->open(QString::fromUtf8(dbfile::Setting));
        menutargets::reset();
    }
    // Undoes the set-up from the inside out: the forms go first, while the database and the office
    // still exist, then the connection, then the office.
    void TearDown() override {
        forms::unloadAll();
        menutargets::reset();
        setting.reset();
        OfficeTest::TearDown();
    }

    settings::LookupListForm* open(const char* form) {
        auto* f = settings::getLookupListForm(QString::fromUtf8(form));
        EXPECT_NE(f, nullptr) << form;
        return f;
    }

    std::vector<db::Row> rows(const char* table) const {
        return setting->select(QString::fromUtf8(table));
    }
    long long count(const char* table) const { return setting->count(QString::fromUtf8(table)); }
    void empty(const char* table) { setting->remove(QString::fromUtf8(table), {}); }
    void insert(const char* table, const std::vector<QVariant>& row) {
        setting->insert(QString::fromUtf8(table), row);
    }

    ui::ScriptedDialogs* boxes = nullptr;
    db::DatabasePtr setting;
};

inline QString s(const char* v) { return QString::fromUtf8(v); }
