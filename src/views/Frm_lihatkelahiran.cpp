/*
 * Describes the birth register to views::EventList through one parameter block and fills the
 * detail panel from the current row. The base class does the searching, polling and correction,
 * and calls detail with the row to show. Stored photo names pass through photoFile on the way,
 * because they may lack the dot before the file kind.
 */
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
    // The runs are joined in grid order, with this register's own columns set between the shared
    // ones. A nullptr field means that the caption itself is the field's name, so changing such a
    // caption would unbind the column.
    e.columns = views::joinColumns({
        views::identityColumns(),
        {{"Tempat Bersalin", "TEMPAT BERSALIN"}, {"Penolong", "PENOLONG"}},
        views::particularsColumns(),
        {{"Kelainan Khusus", "KELAINAN KHUSUS"}},
        views::birthParentColumns(),
        {{"Posisi di KK", "POSISI_DLM_KK"}, {"Pelapor", nullptr}, {"Anak ke", nullptr},
         {"1", nullptr}, {"2", nullptr}},
        views::recordColumns(),
    });
    e.navCaption = QStringLiteral("Data Kelahiran ");
    // A code that is not empty is what gives the view its "Pembetulan" button.
    e.gateCode = QStringLiteral("Edlair");
    e.notice = QStringLiteral("Jika cursor dipindah ke data lain fasilitas untuk pembetulan akan mati");
    e.background = QColor(192, 255, 192);
    e.fixedBorder = true;
    e.taskbar = false;
    return e;
}

// The birth form keeps the file kind right after the name ("anakjpg"): a name without a dot
// gets one before a known kind.
QString photoFile(const QString& stored) {
    // A dot anywhere leaves the name as it is, so a complete name is never changed.
    if (stored.contains(QLatin1Char('.'))) return stored;
    for (const char* kind : {"jpeg", "jpg", "bmp", "gif", "png"}) {
        const QString k = QString::fromLatin1(kind);
        // Something must remain before the kind: "anakjpg" becomes "anak.jpg", while a bare "jpg"
        // is returned unchanged. The comparison ignores case and the stored letters are kept, so
        // "ANAKJPG" gives "ANAK.JPG".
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
    // The informant's relation comes first and the name in brackets, as in "Ayah(Budi)"; with both
    // fields empty "()" remains.
    l_alamat->setText(rs.text(K::HubunganPelapor) + QLatin1Char('(') + rs.text(K::Pelapor) +
                      QLatin1Char(')'));
    showEventPhoto(rs.text(K::FolderPhoto), photoFile(rs.text(K::FilePhoto)));
}
