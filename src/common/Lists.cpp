/*
 * Describes each choice list as a table, the field shown and, where needed, a filter; no database
 * is opened here, and the caller runs the description against its own connection. The plain lists
 * go through one helper, and the narrower ones start from such a list and add a filter. Because
 * forms store positions in some lists, changing a field or filter here changes what stored
 * positions mean.
 */
#include "common/Lists.h"

#include "common/LayoutsLookup.h"
#include "common/LayoutsSetting.h"

namespace lists {

namespace {
// Sets only table and field; the remaining members keep their defaults, so a list is unfiltered
// until its function says otherwise.
ui::ListSource all(const char* table, int field) { return {QString::fromUtf8(table), field}; }
}  // namespace

using namespace lookup;

ui::ListSource agama() { return all(Agama::Table, Agama::Nama); }
ui::ListSource pekerjaan() { return all(Pekerjaan::Table, Pekerjaan::Nama); }
ui::ListSource sekolah() { return all(Sekolah::Table, Sekolah::Nama); }
ui::ListSource status() { return all(Status::Table, Status::Nama); }
ui::ListSource suku() { return all(Suku::Table, Suku::Nama); }
ui::ListSource warganegara() { return all(Warganegara::Table, Warganegara::Nama); }
ui::ListSource golonganDarah() { return all(GolonganDarah::Table, GolonganDarah::Nama); }
ui::ListSource jenisKelamin() { return all(JenisKelamin::Table, JenisKelamin::Nama); }
ui::ListSource gelarDepan() { return all(GelarDepan::Table, GelarDepan::Nama); }
ui::ListSource gelarBelakang() { return all(GelarBelakang::Table, GelarBelakang::Nama); }
ui::ListSource posisi() { return all(PosisiDalamKeluarga::Table, PosisiDalamKeluarga::Nama); }
// Must stay as unfiltered as posisi, so that both lists run over the same rows.
ui::ListSource posisiNomor() { return all(PosisiDalamKeluarga::Table, PosisiDalamKeluarga::Nomor); }
ui::ListSource posisiBayi() {
    ui::ListSource l = posisi();
    // Leaving rows out shifts positions: if the second row is not active, the third one stands
    // second here. A place in this list is therefore not a place in posisi.
    l.filter = db::Criteria::eq(PosisiDalamKeluarga::Aktif, true);
    return l;
}
ui::ListSource keberadaan() { return all(Keberadaan::Table, Keberadaan::Nama); }
ui::ListSource lahirPenolong() { return all(LahirPenolong::Table, LahirPenolong::Nama); }
ui::ListSource lahirTempat() { return all(LahirTempat::Table, LahirTempat::Nama); }
ui::ListSource lahiran() { return all(Lahiran::Table, Lahiran::Nama); }
ui::ListSource meninggalAlasan() { return all(MeninggalAlasan::Table, MeninggalAlasan::Nama); }
ui::ListSource meninggalPenentu() { return all(MeninggalPenentu::Table, MeninggalPenentu::Nama); }
ui::ListSource meninggalTempat() { return all(MeninggalTempat::Table, MeninggalTempat::Nama); }
ui::ListSource penguburan() { return all(Penguburan::Table, Penguburan::Nama); }
ui::ListSource pindahAlasan() { return all(PindahAlasan::Table, PindahAlasan::Nama); }
ui::ListSource existensiFile() { return all(ExistensiFile::Table, ExistensiFile::Nama); }
ui::ListSource kelainan() { return all(Kelainan::Table, Kelainan::Nama); }

// The leading :: takes this layout from the global scope, not through the using directive for
// lookup.
ui::ListSource pencarian() { return all(::Pencarian::Table, ::Pencarian::Nama); }

ui::ListSource kabupaten() { return all(Kabupaten::Table, Kabupaten::Nama); }

ui::ListSource kabupatenOfPropinsi(const QString& provinceCode) {
    ui::ListSource l = kabupaten();
    // Codes are kept as text; "032" and "32" name the same province.
    bool ok = false;
    // "032" and " 32 " both become "32". Text that is no whole number, such as "3A", an empty code
    // or one too large for the type, leaves ok false and is compared as trimmed text.
    const long long code = provinceCode.trimmed().toLongLong(&ok);
    l.filter = db::Criteria::eq(Kabupaten::KodePropinsi,
                                ok ? QString::number(code) : provinceCode.trimmed());
    return l;
}

ui::ListSource kecamatanOf(const QString& regency) {
    ui::ListSource l = all(Kecamatan::Table, Kecamatan::Nama);
    // The name is passed on as given, neither trimmed nor changed in case.
    l.filter = db::Criteria::eq(Kecamatan::NamaKabupaten, regency);
    return l;
}

ui::ListSource desaOf(const QString& regency, const QString& district) {
    ui::ListSource l = all(Desa::Table, Desa::Nama);
    // The key is both names joined without a separator, regency first: "Sleman" and "Depok" give
    // "SlemanDepok". Rows of the village table have to hold their key built the same way, or the
    // list comes up empty.
    l.filter = db::Criteria::eq(Desa::KabupatenKecamatan, regency + district);
    return l;
}

ui::ListSource dukuhOf(const QString& village, Qt::CaseSensitivity villageCase) {
    ui::ListSource l = all(Dukuh::Table, Dukuh::Nama);
    // By default "Karang" also finds hamlets stored under "KARANG"; with Qt::CaseSensitive only
    // the exact spelling does.
    l.filter = {{Dukuh::NamaDesa, villageCase == Qt::CaseSensitive ? db::Op::Eq : db::Op::EqNoCase, village}};
    return l;
}

}  // namespace lists
