/*
 * Supplies the shared views::EventList with the settings for the Lahirmati table and overrides one
 * closing step. memberParams builds the whole parameter set before the base constructor runs, so
 * the constructor body is empty and the grid, search and export come from the base class.
 */
#include "views/frm_lihatlahirmati.h"

#include <QLabel>

#include "common/Layouts.h"
#include "platform/ui/Forms.h"
#include "shell/Menu_Utama.h"

namespace {

views::EventParams memberParams() {
    views::EventParams e;
    e.formName = QStringLiteral("frm_lihatlahirmati");
    e.caption = QStringLiteral("Data Lahir Mati");
    e.databaseFile = QString::fromLatin1(dbfile::Lahirmati);
    // Only the layout's address is kept here, so layouts::lahirmati() must refer to an object that
    // outlives these parameters.
    e.layout = &layouts::lahirmati();
    e.columns = views::joinColumns({
        {
            {"NO KK", nullptr}, {"NAMA", nullptr}, {"Tempat Lahir", "TEMPAT"},
            {"Tanggal Lahir", "tgl lahir"}, {"Tempat Bersalin", "TEMPAT BERSALIN"},
            {"Penolong", "PENOLONG"}, {"Kelamin", "kelamin"}, {"Sebab Meninggal", nullptr},
            {"Penentu meninggal", nullptr}, {"Lama dalam Kandungan", nullptr},
            {"Cara Penguburan", nullptr}, {"Alamat", "ALAMAT"}, {"RT", nullptr}, {"RW", nullptr},
            {"Dukuh", "DUKUH"}, {"Desa", "DESA"}, {"Kecamatan", "KECAMATAN"},
            {"Propinsi", "PROPINSI"}, {"Kode POS", "KODE POS"},
            {"Kelainan Khusus", "KELAINAN KHUSUS"},
        },
        views::birthParentColumns(),
        {{"Pelapor", nullptr}, {"Anak ke", nullptr}, {"1", nullptr}, {"2", nullptr}},
        views::recordColumns(),
    });
    e.navCaption = QStringLiteral("Data Kelahiran ");
    e.detailPanel = false;
    e.maximised = false;
    e.fixedBorder = true;
    return e;
}

}  // namespace

frm_lihatlahirmati::frm_lihatlahirmati() : views::EventList(memberParams()) {}

void frm_lihatlahirmati::closingMenu() {
    if (Menu_Utama* m = forms::find<Menu_Utama>()) m->setFormState(ui::WindowState::Maximized);
    // The search box doubles as a message from the opener: exactly "lapshow", in this case, brings
    // the launcher back, and other text leaves it alone.
    if (dt_cari->text() == QLatin1String("lapshow")) showLauncher();
}
