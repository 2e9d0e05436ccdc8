/*
 * Sets up views::EventList for the arrival register and fills its detail panel, leaving search,
 * timer and correction to the base class. The panel reuses the shared labels for arrival facts, so
 * their names do not tell what they show.
 */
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
    e.columns = views::joinColumns({
        views::residentColumns(),
        {
            {"Tanggal datang", "TGL_datang"}, {"No_surat Datang", "NO SURAt  datang"},
            {"Tujuan", "TUJUAN"}, {"Alamat Asal", "ALAMAT_Asal"}, {"pengikut pendatang", nullptr},
        },
        views::recordColumns(),
    });
    e.navCaption = QStringLiteral("Data Pendatang");
    e.gateCode = QStringLiteral("Eddatang");
    // No notice text is set, so l_info stays nullptr in this view; border and taskbar keep the
    // defaults of an ordinary window.
    e.background = QColor(255, 192, 192);
    return e;
}

}  // namespace

frm_lihatPendatang::frm_lihatPendatang() : views::EventList(memberParams()) {
    // Command3 exists only because a gate code is set above; without one it would be nullptr here.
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
    // An arrival row starts as a copy of a resident row, so P:: positions read the person and D::
    // positions the arrival from the same record.
    l_nama->setText(rs.text(P::Nama));
    l_kelamin->setText(rs.text(P::JenisKelamin));
    l_usia->setText(ageText(rs, P::TanggalLahir));
    l_agama->setText(dateText(rs, D::TglSuratPindah));
    l_kerja->setText(rs.text(D::NoSuratPindah));
    l_alamat->setText(rs.text(D::AlasanDatang));
    l_ortu->setText(rs.text(P::NamaBapak) + QStringLiteral(" + ") + rs.text(P::NamaIbu));
    showEventPhoto(rs.text(P::FolderPhotoDanTTD), rs.text(P::FilePhoto));
}
