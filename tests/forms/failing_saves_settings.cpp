// The settings forms' saves in the table of saves on a failing disk (failing_saves.h).

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "failing_saves.h"
#include "common/LayoutsLookup.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Combo.h"
#include "settings/SET_DefaPddk.h"
#include "settings/Set_defaultlair.h"
#include "settings/frm_Setbackupfile.h"
#include "settings/frm_setsystem.h"
#include "settings/LookupListForms.h"
#include "settings/lookup_fixture.h"
#include "settings/settings_office.h"

namespace {

using namespace failingsaves;

// The office's identity and officials: the boxes changed are written as the form closes; a
// failed write keeps it open with them.
struct SystemSettings : On<settingstest::Office> {
    frm_setsystem* f = nullptr;
    void prepare() override {
        f = forms::get<frm_setsystem>();
        f->show();
        // The two texts set here are the ones kept() looks for, so a change to either literal has
        // to be made in both places.
        f->Text8->setText(QStringLiteral("KADES BARU"));
        f->Text24->setText(QStringLiteral("(0266) 999"));
    }
    // Closing the form is itself the save, so no button is clicked; a write that fails has to stop
    // the unload.
    void press() override { f->unload(); }
    QString stored() override { return dumpFile(office->path(QString::fromUtf8(dbfile::Setting)), {Setingan::Table}); }
    bool kept() override {
        // The comparison with f asks for the same form still open, not another of its kind. It
        // also comes first because && then skips the boxes when the form is gone, and f is not
        // read after its deletion.
        return forms::find<frm_setsystem>() == f && f->Text8->text() == "KADES BARU" && f->Text24->text() == "(0266) 999";
    }
};

// The resident entry's defaults: their row and the settings row in one transaction.
struct ResidentDefaults : On<settingstest::Office> {
    SET_DefaPddk* f = nullptr;
    void prepare() override {
        f = forms::get<SET_DefaPddk>();
        f->show();
        ui::setListIndex(f->txt_agama, 1);
        ui::setListIndex(f->txt_dkk, 2);
    }
    void press() override { f->Simpan_Click(); }
    QString stored() override {
        // Both tables go into one text, so a save that changed one row and not the other differs
        // from the state before it as well as from the finished save.
        return dumpFile(office->path(QString::fromUtf8(dbfile::Setting)), {SetPenduduk::Table, Setingan::Table});
    }
    bool kept() override { return forms::find<SET_DefaPddk>() == f && f->txt_agama->currentIndex() == 1 && f->txt_dkk->currentIndex() == 2; }
};

// The birth entry's defaults.
struct BirthDefaults : On<settingstest::Office> {
    Set_defaultlair* f = nullptr;
    void prepare() override {
        f = forms::get<Set_defaultlair>();
        f->show();
        // Indexes count from 0, so 5 is the sixth entry; the list needs at least six for kept() to
        // find currentIndex() at 5.
        ui::setListIndex(f->txt_tempatlhr, 5);
    }
    void press() override { f->Simpan_Click(); }
    QString stored() override { return dumpFile(office->path(QString::fromUtf8(dbfile::Setting)), {SetKelahiran::Table}); }
    bool kept() override { return forms::find<Set_defaultlair>() == f && f->txt_tempatlhr->currentIndex() == 5; }
};

// The start-up backup's mode.
struct BackupMode : On<settingstest::Office> {
    frm_Setbackupfile* f = nullptr;
    void prepare() override {
        f = forms::get<frm_Setbackupfile>();
        f->show();
        f->Option1->click();
        ui::setListIndex(f->Combo1, 3);
    }
    void press() override { f->Simpan->click(); }
    // This row is kept in the DesaMsg file, not in the Setting file the three rows above read.
    QString stored() override { return dumpFile(office->path(QString::fromUtf8(dbfile::DesaMsg)), {DesaKey::Table}); }
    bool kept() override { return forms::find<frm_Setbackupfile>() == f && f->Combo1->currentIndex() == 3; }
};

// A lookup list's entries: added, corrected and deleted through their questions.
struct Lookup : On<LookupOffice> {
    // Set by the prepare() of each derived row, which opens the list it works on; stored() does
    // not need it.
    settings::LookupListForm* f = nullptr;
    // The same three tables are read for each derived row, so a change that landed in one of the
    // other lists would show too.
    QString stored() override { return dump(*setting, {lookup::ExistensiFile::Table, lookup::PosisiDalamKeluarga::Table, lookup::Lahiran::Table}); }
};

struct LookupAdd : Lookup {
    void prepare() override {
        f = LookupOffice::open("Set_Existensi");
        // The answer is queued before press(), because the question is asked while
        // cmd_tambah_Click() runs and nothing could answer it then.
        boxes->pushText(QStringLiteral("tif"));
    }
    void press() override { f->cmd_tambah_Click(); }
    // The text was typed into the question's box and not into the form, so there is no input to
    // compare: the form just must not be closing.
    bool kept() override { return !f->isUnloading(); }
};

struct LookupCorrection : Lookup {
    void prepare() override {
        f = LookupOffice::open("set_posisiku");
        // cmd_betul_Click() is given no row, so the entry to correct is picked beforehand as the
        // grid's current one, here the first.
        f->DBGrid1->setCurrentRowIndex(0);
        boxes->pushText(QStringLiteral("KEPALA RUMAH TANGGA"));
    }
    void press() override { f->cmd_betul_Click(); }
    bool kept() override { return !f->isUnloading(); }
};

struct LookupDeletion : Lookup {
    void prepare() override {
        f = LookupOffice::open("set_lahiran");
        f->DBGrid1->setCurrentRowIndex(0);
        // The deletion asks for a confirmation instead of a text, so a button answer is queued;
        // with Yes the run goes on to the write.
        boxes->push(ui::Answer::Yes);
    }
    void press() override { f->cmd_hapus_Click(); }
    bool kept() override { return !f->isUnloading(); }
};

}  // namespace

// A struct above runs once it has a row here; Lookup has none, being just the shared base of three
// rows. The quoted names become part of the test names, which GoogleTest requires to be unique
// within the suite.
INSTANTIATE_TEST_SUITE_P(Settings, FailingSave,
                         ::testing::Values(row<SystemSettings>("SystemSettings"), row<ResidentDefaults>("ResidentDefaults"),
                                           row<BirthDefaults>("BirthDefaults"), row<BackupMode>("BackupMode"),
                                           row<LookupAdd>("LookupAdd"), row<LookupCorrection>("LookupCorrection"),
                                           row<LookupDeletion>("LookupDeletion")),
                         nameOf);
