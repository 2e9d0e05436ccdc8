#pragma once
// Fixture of the event list view tests: a fresh office folder with the search columns, the
// settings the views read, the main window with its region terms, the population password and
// the positions in the family.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <utility>
#include <vector>

#include "support/Printing.h"
#include "common/Layouts.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Launcher.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/Timer.h"
#include "shell/Frm_Pasword.h"
#include "shell/MenuTargets.h"
#include "shell/Menu_Utama.h"
#include "shell/UserStore.h"
#include "support/OfficeSettings.h"
#include "support/TempOffice.h"
#include "views/EventList.h"


namespace viewstest {

using Fields = std::initializer_list<std::pair<int, QVariant>>;
inline const QString kPopulationPassword = QStringLiteral("pend123");

// Search columns, in this order (Setingan field 27 = 0 chooses "Nama").
enum Column { ColNama = 0, ColInduk = 1, ColNIK = 2, ColTanggal = 3 };

// A stand-in for a form of another part of the program that a view shows.
class StandIn : public ui::Form {
public:
    StandIn() { setObjectName(QStringLiteral("StandIn")); }
};

class ViewsTest : public OfficeTest {
protected:
    void SetUp() override {
        OfficeTest::SetUp();
        boxes = &office->dialogs();
        boxes->onUnexpected = [](const ui::ScriptedDialogs::Box& b) {
            ADD_FAILURE() << "unexpected box: " << b.text.toStdString();
        };
        office->clock().set(QDateTime(QDate(2026, 3, 2), QTime(9, 30)));
        penduduk = office->open(QString::fromLatin1(dbfile::Penduduk));
        setting = office->open(QString::fromLatin1(dbfile::Setting));
        officeSettings::searchColumns(*setting, {{"Nama", Penduduk::Nama}, {"No Induk", Penduduk::NoInduk},
                                                 {"NIK", Penduduk::KTP}, {"Tanggal Lahir", Penduduk::TanggalLahir}});
        setSeting({{Setingan::KolomCari, 0}, {Setingan::FolderPhoto, office->programDir()}});
        const QString posisi = QString::fromLatin1(lookup::PosisiDalamKeluarga::Table);
        setting->remove(posisi, {});
        for (const char* name : {"KEPALA KELUARGA", "ISTRI", "ANAK"}) {
            std::vector<QVariant> row(setting->fieldCount(posisi));
            row[lookup::PosisiDalamKeluarga::Nomor] = int(setting->count(posisi)) + 1;
            row[lookup::PosisiDalamKeluarga::Nama] = QString::fromUtf8(name);
            setting->insert(posisi, row);
        }
        UserStore::open().SetSectionPassword(UserStore::Population, kPopulationPassword);
        Menu_Utama* m = forms::get<Menu_Utama>();
        m->setPanel(13, QStringLiteral("Dusun"));
        m->setPanel(14, QStringLiteral("Desa"));
        m->setToolbar4(2, QStringLiteral("Kecamatan"));
        m->setToolbar4(3, QStringLiteral("Kec."));
        m->setToolbar4(5, QStringLiteral("Kabupaten"));
        m->setToolbar4(6, QStringLiteral("Kab."));
        m->setToolbar4(7, QStringLiteral("Provinsi"));
        m->sys_desa = QStringLiteral("Sukamaju");
        m->sys_kec = QStringLiteral("Cilongok");
        m->sys_kab = QStringLiteral("Banyumas");
        m->setFormState(ui::WindowState::Normal);
    }

    void TearDown() override {
        forms::unloadAll();
        ui::flushDeletedForms();
        menutargets::reset();
        penduduk.reset();
        setting.reset();
        OfficeTest::TearDown();
    }

    void setSeting(Fields fields) { officeSettings::set(*setting, fields); }

    // Appends a row to a table of a database; the fields not given stay empty.
    static long long addRow(db::Database& d, const QString& table, Fields fields) {
        std::vector<QVariant> row(size_t(d.fieldCount(table)));
        for (const auto& [f, v] : fields) row[size_t(f)] = v;
        return d.insert(table, row);
    }
    long long addBirth(Fields fields) {
        return addRow(*penduduk, QString::fromLatin1(Kelahiran::Table), fields);
    }

    Menu_Utama* menu() { return forms::get<Menu_Utama>(); }

    // A view by its system name, shown and active, as the main menu opens it.
    template <class View>
    View* openView(const char* name, const QString& flag = {}) {
        ui::Form* f = menutargets::get(QString::fromLatin1(name));
        EXPECT_NE(f, nullptr) << name;
        auto* v = dynamic_cast<View*>(f);
        if (!v) return nullptr;
        v->show();
        v->activate();
        if (!flag.isEmpty()) v->dt_cari->setText(flag);
        return v;
    }

    // Types into the search box and releases a key.
    static void typeSearch(views::EventList* v, const QString& text) {
        v->Txt_cari->setText(text);
        v->cariAwal();
    }
    static QString currentField(views::EventList* v, int field) {
        return v->hasCurrent() ? v->dt_penduduk()->text(field) : QStringLiteral("<none>");
    }

    // The gate as "Pembetulan" left it, answered with a text (empty: cancelled).
    void answerGate(const QString& typed) {
        auto* gate = forms::find<Frm_Pasword>();
        ASSERT_NE(gate, nullptr);
        if (typed.isNull()) {
            gate->tutup();
            return;
        }
        gate->txt_pasword->setText(typed);
        gate->keRja();
    }

    ui::ScriptedDialogs* boxes = nullptr;
    db::DatabasePtr penduduk;
    db::DatabasePtr setting;
};

}  // namespace viewstest
