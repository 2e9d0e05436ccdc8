/*
 * Lays out the reporter and witness tables for births and deaths, and the stillbirth register. The
 * first two are written out in full; the third starts from a copy of the birth register's columns,
 * so a change in kelahiran() carries over wherever a column is not replaced here.
 */
#include "common/LayoutsEvents.h"

#include "common/LayoutsBuild.h"
#include "common/LayoutsPenduduk.h"

namespace layouts {

using namespace build;

const db::TableLayout& saksiLahir() {
    static const db::TableLayout l = table(SaksiLahir::Table, {
        text("No.Induk", 30),
        text("Nama", 100),
        text("NIK Pelapor", 50),
        text("Nama Pelapor", 100),
        text("Tempat Lahir Pelapor", 100),
        text("Tgl Lahir Pelapor", 50),
        text("Pekerjaan Pelapor", 100),
        memo("Alamat Pelapor"),
        text("NIK Saksi1", 50),
        text("Nama Saksi1", 100),
        text("NIK Saksi2", 50),
        text("Nama Saksi2", 100),
    });
    return l;
}

const db::TableLayout& saksiMati() {
    // There is no name of the deceased at 1, so the reporter's columns start one earlier than in
    // saksiLahir(); "Hubungan Pelapor" at 7 brings the witnesses back to 8-11 in both tables.
    static const db::TableLayout l = table(SaksiMati::Table, {
        text("No.Induk", 30),
        text("NIK Pelapor", 50),
        text("Nama Pelapor", 100),
        text("Tempat Lahir Pelapor", 100),
        text("Tgl Lahir Pelapor", 50),
        text("Pekerjaan Pelapor", 100),
        memo("Alamat Pelapor"),
        text("Hubungan Pelapor", 100),
        text("NIK Saksi1", 50),
        text("Nama Saksi1", 100),
        text("NIK Saksi2", 50),
        text("Nama Saksi2", 100),
    });
    return l;
}

// The birth register's positions, with the stillbirth's own meanings at 0-2, 50 and 51.
const db::TableLayout& lahirmati() {
    static const db::TableLayout l = [] {
        const db::TableLayout& k = kelahiran();
        std::vector<db::FieldDef> f(k.fields.begin(), k.fields.begin() + Lahirmati::FolderPhoto);
        // Names as the stillbirths list binds them; 55, 59 and 60 are never written.
        f[Lahirmati::KodeRekam] = text("Kode Rekam", 20);
        f[Lahirmati::LamaKandungan] = text("Lama dalam Kandungan", 50);
        f[Lahirmati::Penguburan] = text("Cara Penguburan", 100);
        f[Lahirmati::SebabMati] = text("Sebab Meninggal", 100);
        f[Lahirmati::PenentuMati] = text("Penentu meninggal", 100);
        // Only the name changes; type and width stay those of the birth register's column 55.
        f[Lahirmati::Kosong55].name = QStringLiteral("2");
        // The copy stops before FolderPhoto (59), so these two land at 59 and 60 and complete the
        // 61 fields.
        f.push_back(text("Folder Photo", 255));
        f.push_back(text("File Photo", 100));
        return table(Lahirmati::Table, std::move(f));
    }();
    return l;
}

}  // namespace layouts
