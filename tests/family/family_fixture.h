#pragma once
// Fixture of the family-card tests: a fresh office folder with a known position list and
// settings, the main window (hidden) with its region terms, helpers to add members and to
// open the view with a card as every caller does.

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "support/ResidentRow.h"
#include "support/FormTest.h"
#include "common/Layouts.h"
#include "common/LayoutsLookup.h"
#include "family/Frm_RincianKK.h"
#include "platform/db/Database.h"
#include "platform/office/Workbook.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Launcher.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/Timer.h"
#include "shell/MenuTargets.h"
#include "shell/Menu_Utama.h"
#include "shell/UserStore.h"

namespace fam {

inline const QString kPopulationPassword = QStringLiteral("pend123");

class FamilyTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        office->clock().set(QDateTime(QDate(2026, 3, 2), QTime(9, 30, 15)));
        boxes->onUnexpected = [this](const ui::ScriptedDialogs::Box& b) {
            ADD_FAILURE() << "unexpected box: " << b.text.toStdString();
        };
        pdd = office->open(QString::fromUtf8(dbfile::Penduduk));
        log = office->open(QString::fromUtf8(dbfile::Desalog));
        pdd->remove(QString::fromUtf8(Penduduk::Table), {});
        log->remove(QString::fromUtf8(LogSurat::Table), {});
        list(lookup::PosisiDalamKeluarga::Table,
             {{0, "KEPALA KELUARGA"}, {1, "ISTRI"}, {2, "ANAK"}});
        setSeting(Setingan::PosisiKepalaKeluarga, 0);
        setSeting(Setingan::AwalanKK, "320210");
        setSeting(Setingan::AwalanNIK, "320210");
        setSeting(Setingan::FolderPhoto, "C:\\FOTO");
        UserStore::open().SetSectionPassword(UserStore::Population, kPopulationPassword);
        menutargets::wire(QStringLiteral("Frm_RincianKK"),
                          [] { return static_cast<ui::Form*>(forms::get<Frm_RincianKK>()); });
        Menu_Utama* m = forms::get<Menu_Utama>();
        m->setPanel(3, QStringLiteral("OPERATOR UJI"));
        m->setPanel(13, QStringLiteral("Dusun"));
        m->setPanel(14, QStringLiteral("Desa"));
        const char* terms[] = {"Ds", "Kecamatan", "Kec.", "Camat", "Kabupaten", "Kab.",
                               "Propinsi", "Prop.", "Kadus"};
        for (int i = 0; i < 9; ++i) m->setToolbar4(i + 1, QString::fromUtf8(terms[i]));
    }

    void TearDown() override {
        forms::unloadAll();
        menutargets::reset();
        FormTest::TearDown();
    }

    Menu_Utama* menu() { return forms::get<Menu_Utama>(); }

    // A member of a card: register number, card, order, name, position; more by position.
    long long addMember(const QString& induk, const QString& noKK, const QVariant& urut,
                        const QString& nama, const QVariant& posisi,
                        const std::vector<std::pair<int, QVariant>>& more = {}) {
        ResidentRow r(induk);
        r.set(Penduduk::KTP, QStringLiteral("3202100101800") + induk.right(3))
            .set(Penduduk::NoKK, noKK)
            .set(Penduduk::UrutKK, urut)
            .set(Penduduk::Nama, nama)
            .set(Penduduk::PosisiDalamKK, posisi);
        for (const auto& [pos, v] : more) r.set(pos, v);
        return r.insertInto(*pdd);
    }

    // The view on a card, as the callers with a number open it: number, show, RinciKK.
    Frm_RincianKK* openCard(const QString& noKK, bool noadm = false) {
        menu();
        auto* v = forms::get<Frm_RincianKK>();
        v->l_inde->setText(noKK);
        if (noadm) v->setProperty("dt_keyTag", QStringLiteral("Noadm"));
        v->show();
        QMetaObject::invokeMethod(v, "RinciKK", Qt::DirectConnection);
        return v;
    }

    QStringList names(const Frm_RincianKK* v) const {
        QStringList out;
        for (const auto& r : v->familyRows()) out << db::asText(r[Penduduk::Nama]);
        return out;
    }

    // A small picture file (a photo) at a path of the office.
    QString picture(const QString& path, QColor colour = Qt::red) {
        QImage img(20, 24, QImage::Format_RGB32);
        img.fill(colour);
        QDir().mkpath(QFileInfo(path).absolutePath());
        EXPECT_TRUE(img.save(path, "PNG"));
        return path;
    }

    // The workbook the desktop was asked to open last.
    QString lastDocument() const {
        for (auto it = office->launcher().starts.rbegin(); it != office->launcher().starts.rend(); ++it)
            if (it->kind == sys::RecordingLauncher::Start::Document) return it->target;
        return {};
    }

    std::vector<std::vector<QVariant>> letterLog() const {
        return log->select(QString::fromUtf8(LogSurat::Table));
    }

    db::DatabasePtr pdd, log;
};

}  // namespace fam
