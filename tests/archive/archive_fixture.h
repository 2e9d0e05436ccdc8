#pragma once
// Fixture of the document archive tests: a fresh office folder with its doc.dll, the system
// password, a folder of files to register, and helpers to open a register form, fill and read
// its group table and answer the password gate.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "support/Printing.h"
#include "archive/DocRegisterForms.h"
#include "common/Layouts.h"
#include "platform/db/Database.h"
#include "platform/sys/Launcher.h"
#include "platform/ui/BoundGrid.h"
#include "archive/Chooser.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/Timer.h"
#include "shell/Frm_Pasword.h"
#include "shell/MenuTargets.h"
#include "shell/UserStore.h"
#include "support/TempOffice.h"


namespace archivetest {

inline const QString kSistem = QStringLiteral("Arsip#77");

// One entry of a group table: kind, identity, path, sheet.
struct Entry {
    QString jenis, uraian, lokasi, lembar;
    friend bool operator==(const Entry& a, const Entry& b) {
        return a.jenis == b.jenis && a.uraian == b.uraian && a.lokasi == b.lokasi &&
               a.lembar == b.lembar;
    }
    friend std::ostream& operator<<(std::ostream& os, const Entry& e) {
        return os << "{" << e.jenis.toStdString() << "|" << e.uraian.toStdString() << "|"
                  << e.lokasi.toStdString() << "|" << e.lembar.toStdString() << "}";
    }
};

class ArchiveTest : public OfficeTest {
protected:
    void SetUp() override {
        OfficeTest::SetUp();
        boxes = &office->dialogs();
        doc = office->open(QString::fromUtf8(dbfile::Doc));
        UserStore::open().SetSectionPassword(UserStore::System, kSistem);
        files = office->dir() + QStringLiteral("/arsip");
        QDir().mkpath(files);
    }
    void TearDown() override {
        forms::unloadAll();
        ui::flushDeletedForms();
        menutargets::reset();
        doc.reset();
        OfficeTest::TearDown();
    }

    // The register form, created (and loaded) when needed and shown.
    archive::DocRegisterForm* open(const char* form) {
        auto* f = archive::getDocRegisterForm(QString::fromUtf8(form));
        EXPECT_NE(f, nullptr) << form;
        if (f) f->show();
        return f;
    }

    // A file of the folder `files` (or of a sub-folder) with the given bytes.
    QString file(const QString& name, const QByteArray& bytes = "isi") const {
        const QString path = files + QLatin1Char('/') + name;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
        f.write(bytes);
        return path;
    }

    void add(const char* table, const Entry& e) {
        std::vector<QVariant> row(DocGroup::FieldCount);
        row[DocGroup::Jenis] = e.jenis;
        row[DocGroup::Uraian] = e.uraian;
        row[DocGroup::Lokasi] = e.lokasi;
        row[DocGroup::Lembar] = e.lembar;
        doc->insert(QString::fromUtf8(table), row);
    }

    std::vector<Entry> entries(const char* table) const {
        std::vector<Entry> out;
        for (const db::Row& r : doc->select(QString::fromUtf8(table)))
            out.push_back({db::asText(r[DocGroup::Jenis]), db::asText(r[DocGroup::Uraian]),
                           db::asText(r[DocGroup::Lokasi]), db::asText(r[DocGroup::Lembar])});
        return out;
    }

    void setSeting(int field, const QVariant& value) {
        doc->update(QString::fromUtf8(DocSeting::Table), {}, {{field, value}});
    }
    QVariant seting(int field) const {
        const auto rows = doc->select(QString::fromUtf8(DocSeting::Table), {}, {}, 1);
        return rows.empty() ? QVariant() : rows.front()[field];
    }

    // Selects a row of the list as a click does.
    static void choose(archive::DocRegisterForm* f, long long row) {
        f->DBGrid1->setCurrentRowIndex(row);
    }

    // The gate as a button left it, answered with a text (null: "Batal").
    void answerGate(const QString& typed) {
        auto* gate = forms::find<Frm_Pasword>();
        ASSERT_NE(gate, nullptr) << "no gate open";
        if (typed.isNull()) {
            gate->tutup();
            return;
        }
        gate->txt_pasword->setText(typed);
        gate->keRja();
        ui::flushDeletedForms();
    }
    bool gateOpen() const {
        auto* gate = forms::find<Frm_Pasword>();
        return gate && gate->isVisible() && !gate->isUnloading();
    }

    // Registers the file `name` of the folder shown in the chooser, answering the identity
    // question with `answer` (null: Cancel).
    void registerFile(archive::DocRegisterForm* f, const QString& name, const QString& answer) {
        f->Timer1_Timer();
        ASSERT_TRUE(f->File1->setFileName(name)) << name.toStdString() << " not listed in "
                                                 << f->File1->path().toStdString();
        if (answer.isNull()) boxes->pushCancel();
        else boxes->pushText(answer);
        f->File1_DblClick();
    }

    std::vector<QString> opened() const {
        std::vector<QString> out;
        for (const auto& s : office->launcher().starts)
            if (s.kind == sys::RecordingLauncher::Start::Document) out.push_back(s.target);
        return out;
    }

    ui::ScriptedDialogs* boxes = nullptr;
    db::DatabasePtr doc;
    QString files;
};

}  // namespace archivetest
