#pragma once
// Fixture of the search tests: a fresh office folder with a few residents, the search columns
// and the settings the search windows read, and the main window's region terms.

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
#include "common/SearchableList.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Launcher.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keys.h"
#include "platform/ui/ScriptedDialogs.h"
#include "register/Agi.h"
#include "register/Frm_cari.h"
#include "shell/Menu_Utama.h"
#include "support/OfficeSettings.h"
#include "support/TempOffice.h"

// Readable texts in failure messages.

namespace searchtest {

namespace P = Penduduk;
using Fields = std::initializer_list<std::pair<int, QVariant>>;

// Search columns of the tests, in this order (Setingan field 27 = 0 chooses "Nama").
enum Column { ColNama = 0, ColInduk = 1, ColNIK = 2, ColAlamat = 3, ColTanggal = 4 };

class SearchOffice : public OfficeTest {
protected:
    void SetUp() override {
        OfficeTest::SetUp();
        boxes = &office->dialogs();
        boxes->onUnexpected = [](const ui::ScriptedDialogs::Box& b) {
            ADD_FAILURE() << "unexpected box: " << b.text.toStdString();
        };
        office->clock().set(QDateTime(QDate(2012, 5, 17), QTime(9, 30)));
        agi::reset();
        Frm_cari::setBrowserOpener({});
        penduduk = office->open(QString::fromLatin1(dbfile::Penduduk));
        setting = office->open(QString::fromLatin1(dbfile::Setting));
        officeSettings::searchColumns(*setting, {{"Nama", P::Nama}, {"No Induk", P::NoInduk}, {"NIK", P::KTP},
                                                 {"Alamat", P::Alamat}, {"Tanggal Lahir", P::TanggalLahir}});
        setSeting({{Setingan::KolomCari, 0},
                   {Setingan::AwalanNIK, QStringLiteral("330215")},
                   {Setingan::AwalanKK, QStringLiteral("3302150")}});
    }

    void TearDown() override {
        forms::unloadAll();
        ui::flushDeletedForms();
        agi::reset();
        Frm_cari::setBrowserOpener({});
        penduduk.reset();
        setting.reset();
        OfficeTest::TearDown();
    }

    void setSeting(Fields fields) { officeSettings::set(*setting, fields); }

    // Appends a resident; the fields not given stay empty (null).
    long long addResident(Fields fields) {
        std::vector<QVariant> row(P::FieldCount);
        for (const auto& [f, v] : fields) row[f] = v;
        if (row[P::KodeRekam].isNull()) row[P::KodeRekam] = row[P::NoInduk];
        return penduduk->insert(QString::fromLatin1(P::Table), row);
    }

    // The main window with the region terms the hand-over and the export read.
    Menu_Utama* menuWithTerms() {
        Menu_Utama* m = forms::get<Menu_Utama>();
        m->setPanel(13, QStringLiteral("Dusun"));
        m->setPanel(14, QStringLiteral("Desa"));
        m->setToolbar4(2, QStringLiteral("Kecamatan"));
        m->setToolbar4(3, QStringLiteral("Kec."));
        m->setToolbar4(5, QStringLiteral("Kabupaten"));
        m->setToolbar4(6, QStringLiteral("Kab."));
        m->setToolbar4(7, QStringLiteral("Propinsi"));
        m->sys_desa = QStringLiteral("Sukamaju");
        m->sys_kec = QStringLiteral("Cilongok");
        m->sys_kab = QStringLiteral("Banyumas");
        return m;
    }

    // The search window, shown and active, in a mode (empty: plain search).
    Frm_cari* openCari(const QString& mode = {}) {
        Frm_cari* f = forms::get<Frm_cari>();
        if (!mode.isEmpty()) f->l_index->setText(mode);
        f->show();
        f->activate();
        return f;
    }

    // Types the text into the search box and releases a key, as the user does.
    static void typeSearch(Frm_cari* f, const QString& text) {
        f->Txt_cari->setText(text);
        f->Txt_cari->setFocus();
        f->cariAwal();
    }

    static QString currentInduk(Frm_cari* f) {
        return f->hasCurrent() ? f->dt_penduduk()->text(P::NoInduk) : QString();
    }

    ui::ScriptedDialogs* boxes = nullptr;
    db::DatabasePtr penduduk;
    db::DatabasePtr setting;
};

}  // namespace searchtest
