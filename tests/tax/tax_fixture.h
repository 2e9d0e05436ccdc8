#pragma once
// Fixture of the tax form tests: a fresh office folder, its sppt.mdb, helpers to add bills and
// read them back, and a stand-in host whose main window the tax forms switch off and on.

#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/Layouts.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Launcher.h"
#include "platform/ui/Form.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "shell/MenuTargets.h"
#include "shell/TaxHost.h"
#include "support/TempOffice.h"

// A program around the tax forms: its own main window and key word.
class StandInHost : public taxhost::Host {
public:
    ui::Form* window = nullptr;
    QString keyWord;
    int settingsShown = 0;
    bool taxProgram = false;
    ui::Form* mainWindow() const override { return window; }
    QString programTitle() const override { return QStringLiteral("Uji"); }
    bool keyWordMatches(const QString& typed) const override {
        return !keyWord.isEmpty() && typed == keyWord;
    }
    bool showReceiptSettings() override {
        ++settingsShown;
        return true;
    }
    bool isTaxProgram() const override { return taxProgram; }
};

class TaxOffice : public OfficeTest {
protected:
    void SetUp() override {
        OfficeTest::SetUp();
        boxes = &office->dialogs();
        sppt = office->open(QString::fromUtf8(dbfile::Sppt));
        menutargets::reset();
        window = new ui::Form;
        window->setObjectName(QStringLiteral("StandInMain"));
        auto h = std::make_unique<StandInHost>();
        host = h.get();
        host->window = window;
        previous = taxhost::install(std::move(h));
        office->clock().set(QDateTime(QDate(2026, 3, 9), QTime(10, 15, 0)));
    }
    void TearDown() override {
        forms::unloadAll();
        delete window;
        taxhost::install(std::move(previous));
        menutargets::reset();
        sppt.reset();
        OfficeTest::TearDown();
    }

    // A bill: NOP, payer, address, tax to pay (whole rupiah; < 0 for none), group, payment date.
    long long addBill(const QString& nop, const QString& name, qint64 tarif = 150000,
                      const QString& group = QStringLiteral("KELOMPOK I"),
                      const QVariant& paid = QStringLiteral(""),
                      const QString& address = QStringLiteral("RT 01")) {
        std::vector<QVariant> row(SpptMaster::FieldCount);
        row[SpptMaster::No_SPPT] = nop;
        row[SpptMaster::Nama] = name;
        row[SpptMaster::AlamatWP] = address;
        if (tarif >= 0) row[SpptMaster::TarifPajak] = tarif;
        row[SpptMaster::TglBayar] = paid;
        row[SpptMaster::Kelompok] = group;
        return sppt->insert(SpptMaster::Table, row);
    }
    void addGroup(int kode, const QString& name, const QString& collector = {}) {
        sppt->insert(SpptKelompok::Table, {kode, name, collector, QString()});
    }
    std::vector<db::Row> rowsOf(const char* table) const { return sppt->select(QString::fromUtf8(table)); }
    std::vector<db::Row> billsOf(const QString& nop) const {
        return sppt->select(SpptMaster::Table, db::Criteria::eq(SpptMaster::No_SPPT, nop));
    }
    qint64 total() const {
        return sppt->select(SpptSeting::Table)[0][SpptSeting::JumlahJalan].toLongLong();
    }
    void setTotal(qint64 v) { sppt->update(SpptSeting::Table, {}, {{SpptSeting::JumlahJalan, v}}); }
    db::Row receipt() const {
        return office->open(QString::fromUtf8(dbfile::KwitansiKasir))
            ->select(KwitansiKasir::Table)[0];
    }
    // Every message box so far, as text, for a failing expectation.
    QString shown() const { return boxes->describe(); }

    ui::ScriptedDialogs* boxes = nullptr;
    db::DatabasePtr sppt;
    ui::Form* window = nullptr;
    StandInHost* host = nullptr;
    std::unique_ptr<taxhost::Host> previous;
};

inline QString s(const char* v) { return QString::fromUtf8(v); }
inline QString txt(const QVariant& v) { return db::asText(v); }
