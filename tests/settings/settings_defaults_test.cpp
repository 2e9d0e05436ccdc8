// The entry-defaults forms: positions stored in "Set Penduduk" / "Set Kelahiran" and read back
// through the same list builders as the entry forms.

#include "settings_office.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>

#include "common/LayoutsLookup.h"
#include "common/Lists.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Timer.h"
#include "register/Frm_IsiPenduduk.h"
#include "settings/EntryDefaults.h"
#include "settings/SET_DefaPddk.h"
#include "settings/Set_defaultlair.h"
#include "shell/Menu_Utama.h"

namespace {

using settingstest::Office;

// Fixture for forms that keep a default as a position in a list. The tests set boxes on a form,
// save with Simpan_Click, then read the first row of the table straight from the setting database.
// Texts are turned into positions and back through lists read from that same database, so a form
// that orders or filters its entries differently shows up as a wrong name, not just a wrong
// number.
class EntryDefaults : public Office {
protected:
    // Deleted forms are flushed before the lookup, so a test can unload a form and open it again
    // as a fresh one that reads the stored row anew.
    template <class F>
    F* openForm() {
        ui::flushDeletedForms();
        auto* f = forms::get<F>();
        f->show();
        return f;
    }
    // Reads the list from the database directly, without a form, in the order whose indexes the
    // tests compare with the stored positions.
    QStringList entries(const ui::ListSource& list) const {
        return ui::listEntries(*open(dbfile::Setting), list);
    }
    // The first column is the key, village followed by hamlet: KRAJAN in SUKAMAJU is stored under
    // SUKAMAJUKRAJAN. Hamlet and village then follow as columns of their own.
    void addDukuh(const QString& hamlet, const QString& village) const {
        open(dbfile::Setting)->insert(QString::fromUtf8(lookup::Dukuh::Table),
                                      {village + hamlet, hamlet, village});
    }
    // Gives an empty vector when the table has no row, so indexing the result relies on the row
    // being there.
    std::vector<QVariant> row(const char* table) const { return firstRow(dbfile::Setting, table); }
};

// Full round trip: choose, save, compare the row with the lists, then reopen. LAIN sits between
// the own hamlets on purpose, since a form that failed to filter it out would shift the position
// of TENGAH.
TEST_F(EntryDefaults, ResidentDefaultsStoreAndReadBackPositionsOfTheSharedLists) {
    addDukuh(QStringLiteral("KRAJAN"), QStringLiteral("SUKAMAJU"));
    addDukuh(QStringLiteral("LAIN"), QStringLiteral("DESA LAIN"));
    addDukuh(QStringLiteral("TENGAH"), QStringLiteral("SUKAMAJU"));
    addDukuh(QStringLiteral("KIDUL"), QStringLiteral("Sukamaju"));   // letter case ignored
    auto* f = openForm<SET_DefaPddk>();
    EXPECT_EQ(f->l_kode->text(), "OK");

    // Hamlets of the own village only, as the resident form builds the list.
    const QStringList hamlets = entries(lists::dukuhOf(QStringLiteral("SUKAMAJU")));
    EXPECT_TRUE(hamlets.contains("TENGAH"));
    EXPECT_TRUE(hamlets.contains("KIDUL"));
    EXPECT_FALSE(hamlets.contains("LAIN"));
    QStringList shown;
    for (int i = 0; i < f->txt_dukuh->count(); ++i) shown << f->txt_dukuh->itemText(i);
    // Order counts as much as content here, because only the index of a hamlet is saved.
    EXPECT_EQ(shown, hamlets);
    const int tengah = int(hamlets.indexOf("TENGAH"));

    // Every box offers its shared list, entry for entry.
    EXPECT_EQ(f->txt_tempatlhr->count(), 514);
    EXPECT_EQ(f->txt_agama->count(), entries(lists::agama()).size());
    EXPECT_EQ(f->txt_alasandatang->count(), f->txt_alasanpindah->count());

    const QStringList agama = entries(lists::agama());
    const QStringList kab = entries(lists::kabupaten());
    ASSERT_GE(agama.size(), 2);
    ui::setListIndex(f->txt_agama, 1);
    ui::setListIndex(f->txt_tempatlhr, kab.indexOf(QStringLiteral("SUKABUMI")));
    ui::setListIndex(f->txt_dukuh, tengah);
    f->txt_status->setCurrentIndex(-1);                        // empty: no default
    f->Simpan_Click();

    // The stored numbers are resolved through the lists read from the database, so they must mean
    // the same entry outside the form too.
    const auto stored = row(SetPenduduk::Table);
    EXPECT_EQ(db::asText(stored[SetPenduduk::Agama]), "1");
    EXPECT_EQ(agama.at(db::asText(stored[SetPenduduk::Agama]).toInt()), f->txt_agama->currentText());
    EXPECT_EQ(kab.at(db::asText(stored[SetPenduduk::TempatLahir]).toInt()), "SUKABUMI");
    EXPECT_EQ(hamlets.at(db::asText(stored[SetPenduduk::Dukuh]).toInt()), "TENGAH");
    // No selection is stored as empty text, not as the box's index -1.
    EXPECT_EQ(db::asText(stored[SetPenduduk::Status]), "");
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();

    // A fresh form shows the stored choices; a -1 of an older save leaves its box empty.
    f->unload();
    // Changed while no resident defaults form is open, so that the next one finds -1 when it reads
    // the row.
    open(dbfile::Setting)->update(QString::fromUtf8(SetPenduduk::Table), {}, {{SetPenduduk::Suku, QStringLiteral("-1")}});
    f = openForm<SET_DefaPddk>();
    EXPECT_EQ(f->txt_agama->currentText(), agama.at(1));
    EXPECT_EQ(f->txt_tempatlhr->currentText(), "SUKABUMI");
    EXPECT_EQ(f->txt_dukuh->currentText(), "TENGAH");
    EXPECT_EQ(f->txt_suku->currentText(), "");
    EXPECT_EQ(ui::listIndex(f->txt_status), -1);
}

// A default is a place in its list: a typed text that is no entry is refused with a word and
// nothing is saved; the very text of an entry, typed, is that entry.
TEST_F(EntryDefaults, ATextThatIsNoEntryOfItsListIsRefused) {
    auto* f = openForm<SET_DefaPddk>();
    // A valid save first, so the refusals below have a known row to leave alone; occupation 2 is
    // checked once more at the end.
    ui::setListIndex(f->txt_pekerjaan, 2);
    f->Simpan_Click();
    const auto saved = row(SetPenduduk::Table);
    // The search column is kept in the settings row, not with the other defaults, so a refusal has
    // to leave two tables unchanged.
    const auto savedSeting = row(Setingan::Table);
    const struct Case {
        const char* what;
        QComboBox* box;
        QString label;
    } cases[] = {{"ethnic group", f->txt_suku, "Suku"},
                 {"occupation", f->txt_pekerjaan, "Pekerjaan"},
                 {"way of burial", f->txt_kubur, "Cara Penguburan"},
                 {"search column of the settings row", f->txt_dcari, "Default Pencarian"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes->clear();
        const int before = ui::listIndex(c.box);
        c.box->setEditText(QStringLiteral("KETIK SENDIRI"));
        // The refusal opens a message box; its answer has to be queued before the save that raises
        // it.
        boxes->push(ui::Answer::Ok);
        f->Simpan_Click();
        ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
        EXPECT_EQ(boxes->last().text, "\"KETIK SENDIRI\" tidak ada dalam daftar " + c.label +
                                          ".\r\nPilih dari daftarnya atau kosongkan isinya; tidak ada yang disimpan.");
        EXPECT_EQ(boxes->last().title, "Kesalahan");
        EXPECT_EQ(row(SetPenduduk::Table), saved);
        EXPECT_EQ(row(Setingan::Table), savedSeting);
        // Puts the old entry back so that the next case has just one wrong box and the message
        // names that one.
        ui::setListIndex(c.box, before);
    }

    // Typed as the list holds it: saved as that entry's place.
    boxes->clear();
    const QStringList agama = entries(lists::agama());
    f->txt_agama->setCurrentIndex(-1);
    f->txt_agama->setEditText(agama.at(2));
    // Setting the edit text does not move the current index of a combo box, so the save has to
    // find the entry by its text.
    ASSERT_EQ(ui::listIndex(f->txt_agama), -1);
    f->Simpan_Click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(db::asText(row(SetPenduduk::Table)[SetPenduduk::Agama]), "2");
    // Still the position saved at the start: the refused occupation text left no trace.
    EXPECT_EQ(db::asText(row(SetPenduduk::Table)[SetPenduduk::Pekerjaan]), "2");
}

// The birth defaults are saved the same way.
TEST_F(EntryDefaults, TheBirthDefaultsRefuseATextThatIsNoEntryToo) {
    auto* f = openForm<Set_defaultlair>();
    const auto saved = row(SetKelahiran::Table);
    f->c_penolong->setEditText(QStringLiteral("TETANGGA"));
    boxes->push(ui::Answer::Ok);
    f->Simpan_Click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "\"TETANGGA\" tidak ada dalam daftar Penolong Kelahiran."
                                  "\r\nPilih dari daftarnya atau kosongkan isinya; tidak ada yang disimpan.");
    // The whole row is compared, so a partial save of the other boxes would be noticed as well.
    EXPECT_EQ(row(SetKelahiran::Table), saved);
}

// The village renamed in the system settings after login: the main window still carries the
// old name, and both forms must number the hamlets of the village of the settings row.
TEST_F(EntryDefaults, TheHamletDefaultNamesTheSameHamletInTheResidentForm) {
    // These two hamlets belong to the new name only. A form that took the village from the main
    // window would look for SUKAMAJU and not offer them.
    addDukuh(QStringLiteral("SATU"), QStringLiteral("DESA BARU"));
    addDukuh(QStringLiteral("DUA"), QStringLiteral("DESA BARU"));
    open(dbfile::Setting)->update(QString::fromUtf8(Setingan::Table), {},
                                  {{Setingan::Desa, QStringLiteral("DESA BARU")}});
    auto* menu = forms::get<Menu_Utama>();
    menu->sys_desa = QStringLiteral("SUKAMAJU");   // taken at login

    auto* f = openForm<SET_DefaPddk>();
    ui::setListIndex(f->txt_dukuh, f->txt_dukuh->findText(QStringLiteral("DUA")));
    // Stops here if the text was not found, as the index passed above would then be -1.
    ASSERT_EQ(f->txt_dukuh->currentText(), "DUA");
    f->Simpan_Click();
    f->unload();

    auto* r = openForm<Frm_IsiPenduduk>();
    QStringList resident;
    for (int i = 0; i < r->txt_dukuh->count(); ++i) resident << r->txt_dukuh->itemText(i);
    EXPECT_EQ(resident, (QStringList{"SATU", "DUA"}));
    const int stored = db::asText(row(SetPenduduk::Table)[SetPenduduk::Dukuh]).toInt();
    // DUA is second in the list, so 1 is stored and entry 1 of the resident form must be DUA
    // again. An empty field would convert to 0 and give SATU, so it cannot pass by accident.
    EXPECT_EQ(resident.value(stored), "DUA");
}

// One save touches two concerns of the settings row: the search column goes from 2 to 3, while the
// head of family position is shown in a disabled box and must remain 0.
TEST_F(EntryDefaults, ResidentDefaultsKeepTheHeadOfFamilyAndWriteTheSearchColumn) {
    auto setting = open(dbfile::Setting);
    setting->update(QString::fromUtf8(Setingan::Table), {},
                    {{Setingan::PosisiKepalaKeluarga, 0}, {Setingan::KolomCari, 2}});
    auto* f = openForm<SET_DefaPddk>();
    EXPECT_FALSE(f->txt_dkk->isEnabled());
    EXPECT_EQ(ui::listIndex(f->txt_dcari), 2);
    EXPECT_EQ(ui::listIndex(f->txt_dkk), 0);
    ui::setListIndex(f->txt_dcari, 3);
    f->Simpan_Click();
    EXPECT_EQ(setingan(Setingan::KolomCari), "3");
    EXPECT_EQ(setingan(Setingan::PosisiKepalaKeluarga), "0");
}

TEST_F(EntryDefaults, ASecondActivationAddsNoEntriesAndKeepsTheClerksChoice) {
    auto* f = openForm<SET_DefaPddk>();
    const int count = f->txt_pekerjaan->count();
    ASSERT_GE(count, 3);
    ui::setListIndex(f->txt_pekerjaan, 2);
    f->Simpan_Click();
    // Differs from the saved 2, so a second activation that read the row again would be caught
    // putting 2 back.
    ui::setListIndex(f->txt_pekerjaan, 0);   // not saved
    auto* menu = forms::get<Menu_Utama>();
    menu->show();
    f->activate();
    EXPECT_EQ(f->txt_pekerjaan->count(), count);
    EXPECT_EQ(ui::listIndex(f->txt_pekerjaan), 0) << "the choice not saved yet stays";
    // The main window is disabled while this form is active, although it was shown just before,
    // and is enabled again once the form is unloaded.
    EXPECT_FALSE(menu->isEnabled());
    f->unload();
    EXPECT_TRUE(menu->isEnabled());
}

// Two clerks on one office folder with the resident defaults open (a second form instance
// stands for the other program): a save writes only the boxes its clerk changed, so another's
// save meanwhile stands; a box both changed is told to the later one, who writes nothing.
TEST_F(EntryDefaults, ASaveWritesOnlyWhatItsClerkChangedWhileAnotherSavedMeanwhile) {
    auto* a = openForm<SET_DefaPddk>();
    // Created with new because forms::get would not stand for a second program. The QPointer turns
    // null if the form is deleted, which the last line of the test checks before unloading it.
    QPointer<SET_DefaPddk> b = new SET_DefaPddk();
    b->show();
    ui::setListIndex(b->txt_agama, 2);
    ui::setListIndex(b->txt_dcari, 3);
    b->Simpan_Click();
    ASSERT_EQ(db::asText(row(SetPenduduk::Table)[SetPenduduk::Agama]), "2");

    // This form was opened before the other save and still shows the old religion and search
    // column. Changing education alone must not carry those old values into the rows.
    ui::setListIndex(a->txt_pendidikan, 1);
    a->Simpan_Click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    auto stored = row(SetPenduduk::Table);
    EXPECT_EQ(db::asText(stored[SetPenduduk::Agama]), "2");
    EXPECT_EQ(db::asText(stored[SetPenduduk::Pendidikan]), "1");
    EXPECT_EQ(setingan(Setingan::KolomCari), "3");

    // Both change the religion: B first, then A, who had not seen B's.
    const QVariant pekerjaan = stored[SetPenduduk::Pekerjaan];
    // The occupation must not be 2 already, or the check that 2 was not written would prove
    // nothing.
    ASSERT_NE(db::asText(pekerjaan), "2");
    ui::setListIndex(b->txt_agama, 1);
    b->Simpan_Click();
    ui::setListIndex(a->txt_agama, 3);
    // Nobody else touched the occupation, yet it must not be saved either: a collision on one box
    // holds back the whole save.
    ui::setListIndex(a->txt_pekerjaan, 2);
    a->Simpan_Click();
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().text, db::RowChanged().message());
    stored = row(SetPenduduk::Table);
    EXPECT_EQ(db::asText(stored[SetPenduduk::Agama]), "1");
    EXPECT_EQ(stored[SetPenduduk::Pekerjaan], pekerjaan);
    EXPECT_EQ(ui::listIndex(a->txt_agama), 3) << "the form keeps what was chosen";
    if (b) b->unload();
}

// A position past the end of the list, here 999, counts as no selection and does not keep the form
// from opening.
TEST_F(EntryDefaults, AStoredPositionOutsideItsListEmptiesTheBox) {
    open(dbfile::Setting)->update(QString::fromUtf8(SetPenduduk::Table), {},
                                  {{SetPenduduk::Agama, QStringLiteral("999")}});
    auto* f = openForm<SET_DefaPddk>();
    EXPECT_EQ(ui::listIndex(f->txt_agama), -1);
    EXPECT_TRUE(f->isVisible());
}

TEST_F(EntryDefaults, BirthDefaultsStoreAndReadBackPositions) {
    auto* f = openForm<Set_defaultlair>();
    const QStringList bayi = entries(lists::posisiBayi());
    EXPECT_EQ(f->txt_posisi->count(), bayi.size());
    EXPECT_EQ(f->txt_hubpelapor->count(), entries(lists::posisi()).size());
    ASSERT_GE(f->c_penolong->count(), 1);
    // The last entry is the highest valid position, count minus one, and checks the upper end of
    // the range.
    ui::setListIndex(f->c_penolong, f->c_penolong->count() - 1);
    ui::setListIndex(f->txt_tempatlhr, 5);
    ui::setListIndex(f->c_anakke, 0);   // never stored
    f->Simpan_Click();
    const auto stored = row(SetKelahiran::Table);
    EXPECT_EQ(db::asText(stored[SetKelahiran::Penolong]), QString::number(f->c_penolong->count() - 1));
    EXPECT_EQ(db::asText(stored[SetKelahiran::TempatLahir]), "5");
    EXPECT_EQ(db::asText(stored[12]), "") << "field 12 is never written";

    f->unload();
    f = openForm<Set_defaultlair>();
    EXPECT_EQ(ui::listIndex(f->txt_tempatlhr), 5);
    // The choice made before saving is gone in the fresh form, since this box has no stored value
    // to come back from.
    EXPECT_EQ(f->c_anakke->currentText(), "");
}

// The box is disabled only when the typed kind equals a table row whose third field is false.
// Tunggal has true there; the lower-case spelling and Lain match no row, so the box stays enabled
// for them.
TEST_F(EntryDefaults, TheChildOrderBoxFollowsTheKindOfBirth) {
    auto setting = open(dbfile::Setting);
    const QString table = QString::fromUtf8(lookup::Lahiran::Table);
    // The delivered kinds are replaced before the form opens, so the outcome depends on these two
    // rows alone.
    setting->remove(table, {});
    setting->insert(table, {1, QStringLiteral("Tunggal"), true, QStringLiteral("1")});
    setting->insert(table, {2, QStringLiteral("Kembar 2"), false, QStringLiteral("2")});
    auto* f = openForm<Set_defaultlair>();
    // Gives the box a selection first, so that the first case can show it being emptied when it is
    // disabled.
    ui::setListIndex(f->c_anakke, 1);
    struct Case { QString kind; bool enabled; };
    const Case cases[] = {{QStringLiteral("Kembar 2"), false}, {QStringLiteral("Tunggal"), true},
                          {QStringLiteral("kembar 2"), true}, {QStringLiteral("Lain"), true}};
    for (const Case& c : cases) {
        f->c_kelahiran->setEditText(c.kind);
        // Runs the timer's work at once instead of waiting for its interval.
        f->Timer1->tick();
        EXPECT_EQ(f->c_anakke->isEnabled(), c.enabled) << c.kind.toStdString();
        if (!c.enabled) {
            EXPECT_EQ(f->c_anakke->currentText(), "");
        }
    }
}

}  // namespace
