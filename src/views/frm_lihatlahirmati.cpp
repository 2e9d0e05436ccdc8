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
    e.layout = &layouts::lahirmati();
    e.columns = {
        {"NO KK", nullptr}, {"NAMA", nullptr}, {"Tempat Lahir", "TEMPAT"},
        {"Tanggal Lahir", "tgl lahir"}, {"Tempat Bersalin", "TEMPAT BERSALIN"},
        {"Penolong", "PENOLONG"}, {"Kelamin", "kelamin"}, {"Sebab Meninggal", nullptr},
        {"Penentu meninggal", nullptr}, {"Lama dalam Kandungan", nullptr},
        {"Cara Penguburan", nullptr}, {"Alamat", "ALAMAT"}, {"RT", nullptr}, {"RW", nullptr},
        {"Dukuh", "DUKUH"}, {"Desa", "DESA"}, {"Kecamatan", "KECAMATAN"},
        {"Propinsi", "PROPINSI"}, {"Kode POS", "KODE POS"},
        {"Kelainan Khusus", "KELAINAN KHUSUS"}, {"NIK_AYAH", nullptr}, {"KTP_AYAH", nullptr},
        {"NAMA AYAH", "NAMA_AYAH"}, {"Kewarganegaraan Ayah", "KEWARGAAN_AYAH"},
        {"Tempat Lahir Ayah", "TEMPAT_LAHIR_AYAH"}, {"Tanggal Lahir Ayah", "TANGGAL_LAHIR_AYAH"},
        {"Alamat Ayah", "ALAMAT_AYAH"}, {"NIK_IBU", nullptr}, {"KTP_IBU", nullptr},
        {"NAMA IBU", nullptr}, {"Kewarganegaraan Ibu", "KEWARGAAN_IBU"},
        {"Tempat Lahir Ibu", "TEMPAT_LAHIR_IBU"}, {"Tgl Lahir Ibu", "TANGGAL_LAHIR_IBU"},
        {"Alamat Ibu", "ALAMAT_IBU"}, {"Pelapor", nullptr}, {"Anak ke", nullptr},
        {"1", nullptr}, {"2", nullptr}, {"Folder Photo", nullptr}, {"File Photo", nullptr},
        {"user", nullptr}, {"Tgl Rekam", nullptr}, {"jam rekam", "jam"},
    };
    e.navCaption = QStringLiteral("Data Kelahiran ");
    e.detailPanel = false;
    e.maximised = false;
    return e;
}

}  // namespace

frm_lihatlahirmati::frm_lihatlahirmati() : views::EventList(memberParams()) {
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
}

void frm_lihatlahirmati::closingMenu() {
    if (Menu_Utama* m = forms::find<Menu_Utama>()) m->setFormState(ui::WindowState::Maximized);
    if (dt_cari->text() == QLatin1String("lapshow")) showLauncher();
}
