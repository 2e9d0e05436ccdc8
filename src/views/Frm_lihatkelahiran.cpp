#include "views/Frm_lihatkelahiran.h"

#include <QLabel>

#include "common/Layouts.h"
#include "platform/db/Database.h"

namespace K = Kelahiran;

namespace {

views::EventParams memberParams() {
    views::EventParams e;
    e.formName = QStringLiteral("Frm_lihatkelahiran");
    e.caption = QStringLiteral("Tampilan Data Kelahiran");
    e.databaseFile = QString::fromLatin1(dbfile::Penduduk);
    e.layout = &layouts::kelahiran();
    e.columns = {
        {"INDUK", nullptr}, {"NO KTP", nullptr}, {"NO KK", nullptr},
        {"No Urut KK", "NO URUT KK"}, {"Gelar Depan", "gelar depan"}, {"NAMA", nullptr},
        {"Gelar belakang", "GELAR belakang"}, {"Tempat Lahir", "TEMPAT"},
        {"Tanggal Lahir", "tgl lahir"}, {"No. Akte Kelahiran", "AKTE LAHIR"},
        {"Tempat Bersalin", "TEMPAT BERSALIN"}, {"Penolong", "PENOLONG"},
        {"Kelamin", "kelamin"}, {"Gol.Darah", "GOL DARAH"}, {"Agama", "AGAMA"},
        {"Status", "STATUS"}, {"No.Surat Status", "NO SURAT STATUS"}, {"Alamat", "ALAMAT"},
        {"RT", nullptr}, {"RW", nullptr}, {"Dukuh", "DUKUH"}, {"Desa", "DESA"},
        {"Kecamatan", "KECAMATAN"}, {"Propinsi", "PROPINSI"}, {"Kode POS", "KODE POS"},
        {"Pendidikan", "PENDIDIKAN"}, {"Tempat Didik", "LOKASI DIDIK"},
        {"Pekerjaan", "PEKERJAAN"}, {"Tempat Kerja", "TEMPAT KERJA"}, {"Suku", "SUKU"},
        {"Kewarganegaraan", "WARGA NEGARA"}, {"No. SBKRI", "NO SBKRI"},
        {"Kelainan Khusus", "KELAINAN KHUSUS"}, {"NIK_AYAH", nullptr}, {"KTP_AYAH", nullptr},
        {"NAMA AYAH", "NAMA_AYAH"}, {"Kewarganegaraan Ayah", "KEWARGAAN_AYAH"},
        {"Tempat Lahir Ayah", "TEMPAT_LAHIR_AYAH"}, {"Tanggal Lahir Ayah", "TANGGAL_LAHIR_AYAH"},
        {"Alamat Ayah", "ALAMAT_AYAH"}, {"NIK_IBU", nullptr}, {"KTP_IBU", nullptr},
        {"NAMA IBU", nullptr}, {"Kewarganegaraan Ibu", "KEWARGAAN_IBU"},
        {"Tempat Lahir Ibu", "TEMPAT_LAHIR_IBU"}, {"Tgl Lahir Ibu", "TANGGAL_LAHIR_IBU"},
        {"Alamat Ibu", "ALAMAT_IBU"}, {"Posisi di KK", "POSISI_DLM_KK"}, {"Pelapor", nullptr},
        {"Anak ke", nullptr}, {"1", nullptr}, {"2", nullptr}, {"Folder Photo", nullptr},
        {"File Photo", nullptr}, {"user", nullptr}, {"Tgl Rekam", nullptr},
        {"jam rekam", "jam"},
    };
    e.navCaption = QStringLiteral("Data Kelahiran ");
    e.gateCode = QStringLiteral("Edlair");
    e.notice = QStringLiteral("Jika cursor dipindah ke data lain fasilitas untuk pembetulan akan mati");
    e.background = QColor(192, 255, 192);
    return e;
}

// The birth form keeps the file kind right after the name ("anakjpg"): a name without a dot
// gets one before a known kind.
QString photoFile(const QString& stored) {
    if (stored.contains(QLatin1Char('.'))) return stored;
    for (const char* kind : {"jpeg", "jpg", "bmp", "gif", "png"}) {
        const QString k = QString::fromLatin1(kind);
        if (stored.size() > k.size() && stored.endsWith(k, Qt::CaseInsensitive))
            return stored.left(stored.size() - k.size()) + QLatin1Char('.') + stored.right(k.size());
    }
    return stored;
}

}  // namespace

Frm_lihatkelahiran::Frm_lihatkelahiran() : views::EventList(memberParams()) {
    arrangePanel({{QStringLiteral("Nama"), l_nama},
                  {QStringLiteral("Kelamin"), l_kelamin},
                  {QStringLiteral("Usia"), l_usia},
                  {QStringLiteral("Agama"), l_agama},
                  {QStringLiteral("Orang tua"), l_ortu},
                  {QStringLiteral("Anak ke"), l_kerja},
                  {QStringLiteral("Pelapor"), l_alamat}});
}

void Frm_lihatkelahiran::detail(const db::Recordset& rs) {
    l_nama->setText(rs.text(K::Nama));
    l_kelamin->setText(rs.text(K::JenisKelamin));
    l_usia->setText(ageText(rs, K::TanggalLahir));
    l_agama->setText(rs.text(K::Agama));
    l_ortu->setText(rs.text(K::NamaBapak) + QStringLiteral(" + ") + rs.text(K::NamaIbu));
    l_kerja->setText(rs.text(K::AnakKe));
    l_alamat->setText(rs.text(K::HubunganPelapor) + QLatin1Char('(') + rs.text(K::Pelapor) +
                      QLatin1Char(')'));
    showEventPhoto(rs.text(K::FolderPhoto), photoFile(rs.text(K::FilePhoto)));
}
