// The register's saves in the table of saves on a failing disk (failing_saves.h): the resident
// form and the small forms that change many residents or the register's settings.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include "common/PhotoFolder.h"
#include "failing_saves.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Combo.h"
#include "platform/ui/FormTestScope.h"
#include "register/Frm_IsiPenduduk.h"
#include "register/Frm_Rubahfoto.h"
#include "register/Frm_SetingKK.h"
#include "register/Frm_rubahkerja.h"
#include "register/ResidentMenus.h"
#include "register/resa_fixture.h"
#include "register/resb_fixture.h"
#include "shell/Frm_Pasword.h"

namespace {

using namespace failingsaves;

struct Resident : On<resa::ResidentForm> {
    Frm_IsiPenduduk* f = nullptr;
    QString stored() override {
        return dump(*pdd, {Penduduk::Table, DataYangDihapus::Table}) + dump(*log, {LogData::Table});
    }
    void gate(const QString& password) {
        auto* g = forms::find<Frm_Pasword>();
        ASSERT_NE(g, nullptr) << "no gate";
        g->txt_pasword->setText(password);
        g->keRja();
        ui::flushDeletedForms();
    }
};

// A new resident with its log row (initial data entry: no gate).
struct NewResident : Resident {
    void prepare() override {
        f = form(QStringLiteral("DataAwal"));
        f->RESIK();
        fillNew(f, QStringLiteral("000051"), QStringLiteral("3202101508850051"));
    }
    void press() override { f->MENUSIMPAN(); }
    bool kept() override { return f->TXT_NAMA->text() == "Budi Santoso" && f->txt_Induk->text() == "000051"; }
};

// A resident corrected behind the population password.
struct ResidentCorrection : Resident {
    void prepare() override {
        addResident(QStringLiteral("000020"), QStringLiteral("3202101508850020"), QStringLiteral("LAMA"));
        f = form(QStringLiteral("DataAwal"));
        lookUp(f, QStringLiteral("20"));
        fillNew(f, QStringLiteral("000020"), QStringLiteral("3202101508850020"));
        f->TXT_NAMA->setText(QStringLiteral("Nama Baru"));
        f->MENUSIMPAN();
    }
    void press() override { gate(resa::kPopulationPassword + QStringLiteral("000020")); }
    bool kept() override { return f->TXT_NAMA->text() == "Nama Baru"; }
};

// A resident moved into the deleted data behind the password and the question.
struct ResidentDeletion : Resident {
    void prepare() override {
        addResident(QStringLiteral("000020"), QStringLiteral("3202101508850020"), QStringLiteral("HAPUS"));
        addResident(QStringLiteral("000021"), QStringLiteral("3202101508850021"), QStringLiteral("TETAP"));
        f = form();
        lookUp(f, QStringLiteral("20"));
        f->da6_Click();
        boxes->push(ui::Answer::Yes);
    }
    void press() override { gate(resa::kPopulationPassword + QStringLiteral("000020")); }
    bool kept() override { return f->TXT_NAMA->text() == "HAPUS"; }
};

// The resident form's choice of showing its notes.
struct NotesShown : Resident {
    void prepare() override {
        setSeting(Setingan::TampilCatatan, 1);
        f = form();
    }
    void press() override { residentmenu::Mpdk701_Click(*f); }
    QString stored() override { return dump(*set, {Setingan::Table}); }
    // The tick as the file holds it.
    bool kept() override { return f->Check2->isChecked() == (resb::seting(*set, Setingan::TampilCatatan) == "1"); }
};

// The notes tick of the resident form, stored as it is clicked: one that cannot be stored goes
// back to what is stored.
struct NotesTicked : Resident {
    void prepare() override {
        setSeting(Setingan::TampilCatatan, 0);
        f = form();
    }
    void press() override { f->Check2->click(); }
    QString stored() override { return dump(*set, {Setingan::Table}); }
    bool kept() override { return f->Check2->isChecked() == (resb::seting(*set, Setingan::TampilCatatan) == "1"); }
};

// The small register forms over a plain office folder.
struct Small : On<OfficeTest> {
    ui::FormTestScope scope;
    db::DatabasePtr penduduk, setting;
    ui::ScriptedDialogs* boxes = nullptr;
    void base() {
        boxes = &office->dialogs();
        penduduk = office->open(dbfile::Penduduk);
        setting = office->open(dbfile::Setting);
        resb::emptyTable(*penduduk, Penduduk::Table);
    }
};

struct Photos : Small {
    Frm_Rubahfoto* f = nullptr;
    void photos() {
        base();
        QDir().mkpath(office->driveC() + QStringLiteral("/FOTO"));
        resb::setSeting(*setting, Setingan::FolderPhoto, QStringLiteral("C:\\FOTO"));
        resb::setSeting(*setting, Setingan::ExistensiPhoto, 1);
        for (const char* n : {"1", "2"}) {
            auto r = resb::resident(QString::fromUtf8(n));
            r[Penduduk::FilePhoto] = QStringLiteral("FT000%1.jpg").arg(QString::fromUtf8(n));
            r[Penduduk::FolderPhotoDanTTD] = QStringLiteral("D:\\LAMA");
            penduduk->insert(QString::fromLatin1(Penduduk::Table), r);
        }
        f = forms::get<Frm_Rubahfoto>();
        f->show();
    }
};

// The photo folder and kind of the settings.
struct PhotoSettings : Photos {
    void prepare() override {
        photos();
        ui::setListIndex(f->Combo1, 0);
        f->Check1->setChecked(true);
        f->Check1_Click();
        QDir().mkpath(office->driveC() + QStringLiteral("/FOTOBARU"));
        f->setDir1Path(office->driveC() + QStringLiteral("/FOTOBARU"));
    }
    void press() override { f->c_simseting_Click(); }
    QString stored() override { return dump(*setting, {Setingan::Table}); }
    bool kept() override { return f->Label3->text() == "C:\\FOTOBARU"; }
};

// Every resident's photo folder and kind rewritten.
struct PhotoRewrite : Photos {
    void prepare() override {
        photos();
        ui::setListIndex(f->Combo1, 0);
        f->Check1->setChecked(true);
        f->Check1_Click();
        f->Check2->setChecked(true);
        f->Check2_Click();
    }
    void press() override { f->Simpan_Click(); }
    QString stored() override { return dump(*penduduk, {Penduduk::Table}); }
    bool kept() override { return f->Check1->isChecked() && f->Check2->isChecked(); }
};

// The machine's own photo folder switched on (the system settings file of drive C:).
struct SystemPhotoFolder : Photos {
    QString desaSet;
    QString panelBefore;
    void prepare() override {
        photos();
        if (Menu_Utama* m = forms::find<Menu_Utama>()) panelBefore = m->panel(11);
        desaSet = sys::mapPath(QString::fromLatin1(dbfile::DesaSet));
        if (!QFile::exists(desaSet)) {
            QDir().mkpath(QFileInfo(desaSet).absolutePath());
            QFile::copy(office->path(dbfile::Setting), desaSet);
        }
        boxes->push(ui::Answer::Yes);
    }
    void press() override { f->Command1_Click(); }
    QString stored() override { return dumpFile(desaSet, {Setingan::Table}); }
    // Nothing typed: the form stays, and the main window names no folder that is not stored.
    bool kept() override {
        const Menu_Utama* m = forms::find<Menu_Utama>();
        return forms::find<Frm_Rubahfoto>() == f && (!m || m->panel(11) == panelBefore);
    }
};

// One value of a field replaced in every resident holding it.
struct FieldValueChange : Small {
    Frm_rubahkerja* f = nullptr;
    void prepare() override {
        base();
        for (const char* n : {"1", "2", "3"}) {
            auto r = resb::resident(QString::fromUtf8(n));
            r[Penduduk::Pekerjaan] = n[0] == '3' ? QStringLiteral("GURU") : QStringLiteral("PETANI");
            penduduk->insert(QString::fromLatin1(Penduduk::Table), r);
        }
        f = forms::get<Frm_rubahkerja>();
        f->show();
        ui::setListIndex(f->Combo3, 3);   // "Pekerjaan"
        f->Combo1->setEditText(QStringLiteral("PETANI"));
        f->Combo2->setEditText(QStringLiteral("WIRASWASTA"));
    }
    void press() override { f->Command1_Click(); }
    QString stored() override { return dump(*penduduk, {Penduduk::Table}); }
    bool kept() override { return f->Combo1->currentText() == "PETANI" && f->Combo2->currentText() == "WIRASWASTA"; }
};

// The NIK's prefix and length.
struct NikSettings : Small {
    Frm_SetingKK* f = nullptr;
    void prepare() override {
        base();
        resb::setSeting(*setting, Setingan::AwalanNIK, "320210");
        resb::setSeting(*setting, Setingan::PanjangNIK, 16);
        f = forms::get<Frm_SetingKK>();
        f->l_defa->setText(QStringLiteral("Default KTP"));
        f->show();
        f->txt_defa->setText(QStringLiteral("330101"));
        f->Text1->setText(QStringLiteral("18"));
    }
    void press() override { f->Simpan_Click(); }
    QString stored() override { return dump(*setting, {Setingan::Table}); }
    bool kept() override { return f->txt_defa->text() == "330101" && f->Text1->text() == "18"; }
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Register, FailingSave,
                         ::testing::Values(row<NewResident>("NewResident"), row<ResidentCorrection>("ResidentCorrection"),
                                           row<ResidentDeletion>("ResidentDeletion"), row<NotesShown>("NotesShown"), row<NotesTicked>("NotesTicked"),
                                           row<PhotoSettings>("PhotoSettings"), row<PhotoRewrite>("PhotoRewrite"),
                                           row<SystemPhotoFolder>("SystemPhotoFolder"),
                                           row<FieldValueChange>("FieldValueChange"), row<NikSettings>("NikSettings")),
                         nameOf);
