#pragma once
// Fixture of the data import tests: a fresh office folder with an empty register and voter
// list, a width of 10 for numbers, the photo folder C:\FOTO, the main window (hidden), and
// helpers that make export files and picture files in a folder the user picks from.

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "common/Layouts.h"
#include "common/LayoutsLookup.h"
#include "common/Voters.h"
#include "exchange/ImportWindow.h"
#include "exchange/ImportWork.h"
#include "exchange/frm_importpnddk.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/FileLists.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "shell/Menu_Utama.h"
#include "support/ResidentRow.h"
#include "support/TempOffice.h"

namespace exch {

class ExchangeTest : public OfficeTest {
protected:
    void SetUp() override {
        OfficeTest::SetUp();
        office->clock().set(QDateTime(QDate(2024, 3, 5), QTime(10, 0, 0)));
        ui::clearProgramEnded();
        boxes = &office->dialogs();
        pdd = office->open(QString::fromUtf8(dbfile::Penduduk));
        set = office->open(QString::fromUtf8(dbfile::Setting));
        dpt = office->open(QString::fromUtf8(dbfile::Dpt));
        for (const char* t : {Penduduk::Table, Meninggal::Table, Pindah::Table, DataYangDihapus::Table})
            if (pdd->hasTable(QString::fromUtf8(t))) pdd->remove(QString::fromUtf8(t), {});
        dpt->remove(QString::fromUtf8(Dpt::Table), {});
        seting(Setingan::DigitInduk, 10);
        seting(Setingan::AwalanNIK, "3202");
        seting(Setingan::AwalanKK, "3202");
        seting(Setingan::FolderPhoto, "C:\\FOTO");
        folder = QDir::cleanPath(office->path("impor"));
        QDir().mkpath(folder);
        forms::get<Menu_Utama>();
    }
    void TearDown() override {
        forms::unloadAll();
        ui::clearProgramEnded();
        OfficeTest::TearDown();
    }

    void seting(int field, const QVariant& v) {
        set->update(QString::fromUtf8(Setingan::Table), {}, {{field, v}});
    }

    // An export file in the resident layout with these rows.
    void exportFile(const QString& path, const std::vector<ResidentRow>& rows) {
        QFile::remove(path);
        auto d = db::Database::open(path, true);
        d->createTable(layouts::penduduk());
        for (const ResidentRow& r : rows) r.insertInto(*d);
    }
    // A voter file of another installation.
    void voterFile(const QString& path, const std::vector<ResidentRow>& rows) {
        QFile::remove(path);
        auto d = db::Database::open(path, true);
        d->createTable(layouts::dpt());
        for (const ResidentRow& r : rows) r.insertInto(*d);
    }
    static void bytes(const QString& path, const QByteArray& content) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
        f.write(content);
    }
    static QByteArray read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // The chooser as the main menu opens it, optionally with a mode written after showing.
    frm_importpnddk* chooser(const QString& pattern = {}, const QString& mode = {}) {
        auto* c = forms::get<frm_importpnddk>();
        if (!pattern.isEmpty()) c->File1->setProperty("pattern", pattern);
        c->show();
        if (!mode.isEmpty()) c->l_index->setText(mode);
        return c;
    }
    // Walks the chooser to the folder and clicks the file.
    static void pick(frm_importpnddk* c, const QString& dir, const QString& name) {
        ASSERT_TRUE(c->Dir1->setPath(dir));
        ASSERT_TRUE(c->File1->setFileName(name)) << name.toStdString();
        c->File1_Click();
    }
    // The whole hand-over of a file: chooser, pick, "Berlanjut".
    template <class W>
    W* handOver(const QString& name, const QString& pattern = {}, const QString& mode = {}) {
        auto* c = chooser(pattern, mode);
        pick(c, folder, name);
        c->Command1->click();
        return forms::find<W>();
    }
    db::Rows rows(db::Database& d) { return d.select(QString::fromUtf8(Penduduk::Table)); }
    QStringList column(db::Database& d, int field) {
        QStringList out;
        for (const auto& r : rows(d)) out << (r[field].isNull() ? QStringLiteral("<null>") : db::asText(r[field]));
        return out;
    }
    QStringList workColumn(int field) {
        auto w = db::Database::open(importwork::workPath());
        return column(*w, field);
    }

    ui::ScriptedDialogs* boxes = nullptr;
    db::DatabasePtr pdd, set, dpt;
    QString folder;   // where the user picks files from
};

}  // namespace exch
