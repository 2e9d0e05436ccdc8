/*
 * Lets the clerk choose the starting entries of the birth form, with the common work done by
 * EntryDefaultsForm. defaultBoxes says which boxes are stored and fillLists gives the boxes their
 * entries, whose order matters because a choice is stored as its position. Beyond that,
 * Timer1_Timer keeps checking the chosen kind of birth against its lookup table and locks or frees
 * c_anakke to match.
 */
#include "settings/Set_defaultlair.h"

#include <QComboBox>

#include "common/Layouts.h"
#include "common/Lists.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Combo.h"
#include "settings/EntryDefaults.h"

using entrydefaults::combo;

// The boxes created here join the inherited ones in the two groups given to finishForm, which
// therefore has to come after the last combo call.
Set_defaultlair::Set_defaultlair()
    : EntryDefaultsForm("Set_defaultlair", QStringLiteral("Seting Default Blanko Kelahiran"),
                        SetKelahiran::Table) {
    c_kelahiran = combo(this, "c_kelahiran");
    txt_anak = combo(this, "txt_anak");
    c_bersalin = combo(this, "c_bersalin");
    c_penolong = combo(this, "c_penolong");
    txt_urutkk = combo(this, "txt_urutkk");
    c_anakke = combo(this, "c_anakke");
    txt_hubpelapor = combo(this, "txt_hubpelapor");

    finishForm({{"A g a m a", txt_agama}, {"Suku", txt_suku}, {"Tempat lahir", txt_tempatlhr},
                {"warganegara", txt_warga}, {"Dukuh", txt_dukuh}, {"S t a t u s", txt_status},
                {"Pendidikan", txt_pendidikan}, {"Jenis Kelamin", txt_kelamin},
                {"Pekerjaan", txt_pekerjaan}},
               {{"Gol Darah", txt_darah}, {"Posisi dlm Kluarga", txt_posisi},
                {"No Urut dalam KK", txt_urutkk}, {"Kelahiran", c_kelahiran},
                {"lahiran yang ke", c_anakke}, {"Anak  yang ke", txt_anak},
                {"Tempat Bersalin", c_bersalin}, {"Penolong Kelahiran", c_penolong},
                {"Hubungan pelapor", txt_hubpelapor}});
}

Set_defaultlair::~Set_defaultlair() = default;

std::vector<entrydefaults::Box> Set_defaultlair::defaultBoxes() const {
    using namespace SetKelahiran;
    return {{txt_agama, Agama}, {txt_suku, Suku}, {txt_tempatlhr, TempatLahir},
            {txt_warga, Warga}, {txt_dukuh, Dukuh}, {txt_status, Status},
            {txt_pendidikan, Pendidikan}, {txt_kelamin, Kelamin}, {txt_pekerjaan, Pekerjaan},
            {txt_darah, Darah}, {txt_posisi, Posisi}, {c_kelahiran, SetKelahiran::Kelahiran},
            {txt_anak, AnakKe}, {c_bersalin, Bersalin}, {c_penolong, Penolong}};
}

void Set_defaultlair::fillLists(const db::Database& d) {
    ui::fillCombo(c_penolong, d, lists::lahirPenolong());
    ui::fillCombo(c_bersalin, d, lists::lahirTempat());
    ui::fillCombo(c_kelahiran, d, lists::lahiran());
    ui::fillCombo(txt_tempatlhr, d, lists::kabupaten());
    ui::fillCombo(txt_kelamin, d, lists::jenisKelamin());
    ui::fillCombo(txt_dukuh, d, lists::dukuhOf(entrydefaults::ownVillage()));
    ui::fillCombo(txt_darah, d, lists::golonganDarah());
    ui::fillCombo(txt_pekerjaan, d, lists::pekerjaan());
    ui::fillCombo(txt_status, d, lists::status());
    // Three separate questions share one list of numbers; of these boxes txt_anak alone is in
    // defaultBoxes.
    for (QComboBox* b : {txt_urutkk, c_anakke, txt_anak}) ui::fillCombo(b, d, lists::posisiNomor());
    ui::fillCombo(txt_posisi, d, lists::posisiBayi());   // only the positions of a newborn
    ui::fillCombo(txt_hubpelapor, d, lists::posisi());
    ui::fillCombo(txt_pendidikan, d, lists::sekolah());
    ui::fillCombo(txt_agama, d, lists::agama());
    ui::fillCombo(txt_warga, d, lists::warganegara());
    ui::fillCombo(txt_suku, d, lists::suku());
}

// Runs the base rule first, then decides c_anakke anew on each tick: it is enabled, and disabled
// again only if a matching row says so. A change of c_kelahiran thus takes effect at the next tick
// without a handler of its own, and a lookup file that can't be read leaves the box enabled.
void Set_defaultlair::Timer1_Timer() {
    EntryDefaultsForm::Timer1_Timer();
    c_anakke->setEnabled(true);
    // A kind of birth whose order is fixed leaves no choice of the child's order.
    try {
        auto setting = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Setting)));
        const QString kind = c_kelahiran->currentText();
        // The match is by the exact text shown in c_kelahiran. A row with Aktif false locks the
        // box; true or null leaves it free, and so does a text found in no row. There is no early
        // exit, but a second matching row would only repeat the same steps.
        for (const auto& row : setting->select(QString::fromUtf8(lookup::Lahiran::Table))) {
            const QVariant& aktif = row[lookup::Lahiran::Aktif];
            if (db::asText(row[lookup::Lahiran::Nama]) == kind && !aktif.isNull() &&
                !aktif.toBool()) {
                // Selection and text are both emptied, so a locked box doesn't go on showing an
                // order picked earlier.
                c_anakke->setEnabled(false);
                c_anakke->setCurrentIndex(-1);
                c_anakke->setEditText(QString());
            }
        }
    } catch (const std::exception&) {
    }
}
