#include "views/frm_lihatPendatang.h"

#include <QLabel>
#include <QPushButton>

#include "common/Layouts.h"
#include "platform/db/Database.h"

namespace D = Pendatang;
namespace P = Penduduk;

namespace {

views::EventParams memberParams() {
    views::EventParams e;
    e.formName = QStringLiteral("frm_lihatPendatang");
    e.caption = QStringLiteral("Tampilan warga yang datang");
    e.databaseFile = QString::fromLatin1(dbfile::Penduduk);
    e.layout = &layouts::pendatang();
    e.columns = {
        {"INDUK", nullptr}, {"NO KTP", nullptr}, {"NO KK", nullptr},
        {"No Urut KK", "NO URUT KK"}, {"Gelar Depan", "gelar depan"}, {"NAMA", nullptr},
        {"Gelar belakang", "GELAR belakang"}, {"Tempat Lahir", "TEMPAT"},
        {"Tanggal Lahir", "tgl lahir"}, {"No. Akte Kelahiran", "AKTE LAHIR"},
        {"Kelamin", "kelamin"}, {"Gol.Darah", "GOL DARAH"}, {"Agama", "AGAMA"},
        {"Status", "STATUS"}, {"No.Surat Status", "NO SURAT STATUS"}, {"Alamat", "ALAMAT"},
        {"RT", nullptr}, {"RW", nullptr}, {"Dukuh", "DUKUH"}, {"Desa", "DESA"},
        {"Kecamatan", "KECAMATAN"}, {"Propinsi", "PROPINSI"}, {"Kode POS", "KODE POS"},
        {"Pendidikan", "PENDIDIKAN"}, {"Tempat Didik", "LOKASI DIDIK"},
        {"Pekerjaan", "PEKERJAAN"}, {"Tempat Kerja", "TEMPAT KERJA"}, {"Suku", "SUKU"},
        {"Kewarganegaraan", "WARGA NEGARA"}, {"No. SBKRI", "NO SBKRI"},
        {"SK Ganti Nama", "SK GANTI NAMA"}, {"NAMA LAMA", nullptr}, {"NO SKPPT", nullptr},
        {"No.Induk Org.Asing", "NO INDUK ASING"}, {"Kelainan Khusus", "KELAINAN KHUSUS"},
        {"Keberadaan", "KEBERADAAN"}, {"Tempat Tinggal", "TINGGAL"}, {"Nama Ayah", "NAMA AYAH"},
        {"NIK AYAH", nullptr}, {"KTP Ayah", nullptr}, {"Alamat Ayah", nullptr},
        {"Nama Ibu", "NAMA IBU"}, {"NIK IBU", nullptr}, {"KTP Ibu", nullptr},
        {"Alamat Ibu", nullptr}, {"Posisi di KK", "POSISI_DLM_KK"},
        {"Tanggal datang", "TGL_datang"}, {"No_surat Datang", "NO SURAt  datang"},
        {"Tujuan", "TUJUAN"}, {"Alamat Asal", "ALAMAT_Asal"}, {"pengikut pendatang", nullptr},
        {"Folder Photo", nullptr}, {"File Photo", nullptr}, {"user", nullptr},
        {"Tgl Rekam", nullptr}, {"jam rekam", "jam"},
    };
    e.navCaption = QStringLiteral("Data Pendatang");
    e.gateCode = QStringLiteral("Eddatang");
    e.background = QColor(255, 192, 192);
    return e;
}

}  // namespace

frm_lihatPendatang::frm_lihatPendatang() : views::EventList(memberParams()) {
    Command3->setToolTip(QString());
    arrangePanel({{QStringLiteral("Nama"), l_nama},
                  {QStringLiteral("Kelamin"), l_kelamin},
                  {QStringLiteral("Usia"), l_usia},
                  {QStringLiteral("Tgl datang"), l_agama},
                  {QStringLiteral("no_surat"), l_kerja},
                  {QStringLiteral("Alasan"), l_alamat},
                  {QStringLiteral("Orang tua"), l_ortu}});
}

void frm_lihatPendatang::detail(const db::Recordset& rs) {
    l_nama->setText(rs.text(P::Nama));
    l_kelamin->setText(rs.text(P::JenisKelamin));
    l_usia->setText(ageText(rs, P::TanggalLahir));
    l_agama->setText(dateText(rs, D::TglSuratPindah));
    l_kerja->setText(rs.text(D::NoSuratPindah));
    l_alamat->setText(rs.text(D::AlasanDatang));
    l_ortu->setText(rs.text(P::NamaBapak) + QStringLiteral(" + ") + rs.text(P::NamaIbu));
    showEventPhoto(rs.text(P::FolderPhotoDanTTD), rs.text(P::FilePhoto));
}
