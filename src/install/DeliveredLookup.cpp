/*
 * Fills the lookup lists of the settings database with their fixed vocabularies. deliverLookupRows
 * checks the file name and, on a match, adds the word lists and then the hamlets. Plain lists go
 * through two helpers that turn words into rows as wide as the table; lists with a code, a varying
 * flag or a default have their own loops. Place numbers come from the order of the words in the
 * source. Existing rows are neither looked for nor cleared here, so a second run on the same
 * database would add the rows again.
 */
#include "install/DeliveredLookup.h"

#include "common/Layouts.h"
#include "platform/db/Database.h"

#include <QVariant>

#include <initializer_list>

namespace install {
namespace {

using Row = std::vector<QVariant>;
using Values = std::initializer_list<const char*>;

// Decodes the literal as UTF-8, so a list word with a letter outside ASCII needs this source saved
// as UTF-8.
QString s(const char* v) { return QString::fromUtf8(v); }

// Lists whose field 0 is the value itself.
void valueFirst(db::Database& d, const char* table, int fields, Values values) {
    for (const char* v : values) {
        // The row starts as invalid QVariants, one for each field of the table, so a field not set
        // here reaches insert without a value.
        Row r(static_cast<size_t>(fields));
        r[0] = s(v);
        d.insert(s(table), r);
    }
}

// Lists of number, value and (optionally) a flag: the number is the row's place counted from 1,
// as text or as a number as the list's field 0 is declared; the flag is true.
void numbered(db::Database& d, const char* table, int fields, int flag, Values values) {
    // Counts up before use: {"WNI", "WNA"} gives the rows 1 WNI and 2 WNA.
    int n = 0;
    for (const char* v : values) {
        Row r(static_cast<size_t>(fields));
        // Number and value sit at the same two positions for each table passed in. A list with
        // another arrangement or with more columns to fill needs a loop of its own, as the
        // schooling levels and kinds of birth have.
        r[lookup::Baris::Nomor] = ++n;
        r[lookup::Baris::Nilai] = s(v);
        // A negative flag means the list has no flag column. The test has to come before the cast,
        // because -1 as size_t would be an index far beyond the row.
        if (flag >= 0) r[static_cast<size_t>(flag)] = true;
        d.insert(s(table), r);
    }
}

// In the numbered lists a word put in the middle moves the number of each word after it up by one,
// while a word added at the end leaves the others as they are.
void deliverVocabularies(db::Database& d) {
    using namespace lookup;
    valueFirst(d, Agama::Table, Agama::FieldCount,
               {"ISLAM", "KRISTEN", "KATHOLIK", "HINDU", "BUDHA", "KHONGHUCU",
                "KEPERCAYAAN TERHADAP TUHAN YME"});

    // The occupations of the national register, in its order.
    int n = 0;
    for (const char* v :
         {"BELUM/TIDAK BEKERJA", "MENGURUS RUMAH TANGGA", "PELAJAR/MAHASISWA", "PENSIUNAN",
          "PEGAWAI NEGERI SIPIL", "TENTARA NASIONAL INDONESIA", "KEPOLISIAN RI", "PERDAGANGAN",
          "PETANI/PEKEBUN", "PETERNAK", "NELAYAN/PERIKANAN", "INDUSTRI", "KONSTRUKSI",
          "TRANSPORTASI", "KARYAWAN SWASTA", "KARYAWAN BUMN", "KARYAWAN BUMD", "KARYAWAN HONORER",
          "BURUH HARIAN LEPAS", "BURUH TANI/PERKEBUNAN", "BURUH NELAYAN/PERIKANAN",
          "BURUH PETERNAKAN", "PEMBANTU RUMAH TANGGA", "TUKANG CUKUR", "TUKANG LISTRIK",
          "TUKANG BATU", "TUKANG KAYU", "TUKANG SOL SEPATU", "TUKANG LAS/PANDAI BESI",
          "TUKANG JAHIT", "TUKANG GIGI", "PENATA RIAS", "PENATA BUSANA", "PENATA RAMBUT",
          "MEKANIK", "SENIMAN", "TABIB", "PARAJI", "PERANCANG BUSANA", "PENTERJEMAH",
          "IMAM MASJID", "PENDETA", "PASTOR", "WARTAWAN", "USTADZ/MUBALIGH", "JURU MASAK",
          "PROMOTOR ACARA", "ANGGOTA DPR-RI", "ANGGOTA DPD", "ANGGOTA BPK", "PRESIDEN",
          "WAKIL PRESIDEN", "ANGGOTA MAHKAMAH KONSTITUSI", "ANGGOTA KABINET/KEMENTERIAN",
          "DUTA BESAR", "GUBERNUR", "WAKIL GUBERNUR", "BUPATI", "WAKIL BUPATI", "WALIKOTA",
          "WAKIL WALIKOTA", "ANGGOTA DPRD PROVINSI", "ANGGOTA DPRD KABUPATEN/KOTA", "DOSEN",
          "GURU", "PILOT", "PENGACARA", "NOTARIS", "ARSITEK", "AKUNTAN", "KONSULTAN", "DOKTER",
          "BIDAN", "PERAWAT", "APOTEKER", "PSIKIATER/PSIKOLOG", "PENYIAR TELEVISI",
          "PENYIAR RADIO", "PELAUT", "PENELITI", "SOPIR", "PIALANG", "PARANORMAL", "PEDAGANG",
          "PERANGKAT DESA", "KEPALA DESA", "BIARAWATI", "WIRASWASTA", "LAINNYA"}) {
        Row r(static_cast<size_t>(Pekerjaan::FieldCount));
        r[Pekerjaan::Nama] = s(v);
        // Only the name and the flag are set: this list stores no place number, so its order
        // exists only as the order in which the rows are inserted.
        r[Pekerjaan::Aktif] = true;
        d.insert(s(Pekerjaan::Table), r);
        ++n;
    }

    // The counter starts again for the schooling levels: TIDAK/BELUM SEKOLAH becomes 1 and STRATA
    // III becomes 10.
    n = 0;
    for (const char* v : {"TIDAK/BELUM SEKOLAH", "BELUM TAMAT SD/SEDERAJAT", "TAMAT SD/SEDERAJAT",
                          "SLTP/SEDERAJAT", "SLTA/SEDERAJAT", "DIPLOMA I/II",
                          "AKADEMI/DIPLOMA III/S. MUDA", "DIPLOMA IV/STRATA I", "STRATA II",
                          "STRATA III"}) {
        Row r(static_cast<size_t>(Sekolah::FieldCount));
        r[Sekolah::Nomor] = ++n;
        r[Sekolah::Nama] = s(v);
        // Written as the number 0 for each level, which is why this list cannot use numbered():
        // that would put true in the third column.
        r[Sekolah::Selected] = 0;
        d.insert(s(Sekolah::Table), r);
    }

    numbered(d, Status::Table, Status::FieldCount, Status::Aktif,
             {"BELUM KAWIN", "KAWIN", "CERAI HIDUP", "CERAI MATI"});
    numbered(d, Suku::Table, Suku::FieldCount, Suku::Aktif,
             {"JAWA", "SUNDA", "MADURA", "BETAWI", "MINANGKABAU", "BUGIS", "BATAK", "BANJAR",
              "BALI", "SASAK", "MELAYU", "DAYAK", "ACEH", "TIONGHOA", "LAINNYA"});
    numbered(d, Warganegara::Table, Warganegara::FieldCount, Warganegara::Aktif, {"WNI", "WNA"});
    // The plain groups take 1 to 4, those with a rhesus sign 5 to 12, and TIDAK TAHU 13.
    numbered(d, GolonganDarah::Table, GolonganDarah::FieldCount, GolonganDarah::Aktif,
             {"A", "B", "AB", "O", "A+", "A-", "B+", "B-", "AB+", "AB-", "O+", "O-",
              "TIDAK TAHU"});

    // Sexes: field 0 is the place counted from 0; the code is what PENDUDUK stores.
    const struct { const char* name; const char* code; } sexes[] = {{"LAKI-LAKI", "L"},
                                                                    {"PEREMPUAN", "P"}};
    n = 0;
    for (const auto& x : sexes) {
        Row r(static_cast<size_t>(JenisKelamin::FieldCount));
        // Counts after use, unlike the other loops, so LAKI-LAKI is 0 and PEREMPUAN is 1.
        r[JenisKelamin::Nomor] = n++;
        r[JenisKelamin::Nama] = s(x.name);
        r[JenisKelamin::Kode] = s(x.code);
        r[JenisKelamin::Aktif] = true;
        d.insert(s(JenisKelamin::Table), r);
    }

    // "Dr." and "dr." are separate entries, numbers 3 and 4, that differ only in case; a lookup
    // that ignores case cannot tell them apart.
    numbered(d, GelarDepan::Table, GelarDepan::FieldCount, GelarDepan::Aktif,
             {"H.", "Hj.", "Dr.", "dr.", "drg.", "Drs.", "Dra.", "Ir.", "Prof.", "KH.", "Ust."});
    numbered(d, GelarBelakang::Table, GelarBelakang::FieldCount, GelarBelakang::Aktif,
             {"S.Pd.", "S.Ag.", "S.H.", "S.E.", "S.Sos.", "S.Kom.", "S.T.", "S.P.", "S.Kep.",
              "S.Ked.", "A.Md.", "M.Pd.", "M.Si.", "M.M.", "M.H."});

    // Positions in the family: field 0 is the place counted from 1; the flag marks the
    // positions the birth form offers for a newborn.
    const struct { const char* name; bool newborn; } posisi[] = {
        {"KEPALA KELUARGA", false}, {"SUAMI", false}, {"ISTRI", false}, {"ANAK", true},
        {"MENANTU", false}, {"CUCU", true}, {"ORANGTUA", false}, {"MERTUA", false},
        {"FAMILI LAIN", true}, {"PEMBANTU", false}, {"LAINNYA", true}};
    n = 0;
    for (const auto& x : posisi) {
        Row r(static_cast<size_t>(PosisiDalamKeluarga::FieldCount));
        r[PosisiDalamKeluarga::Nomor] = ++n;
        r[PosisiDalamKeluarga::Nama] = s(x.name);
        // The flag varies here, where numbered() would set it for each row: it is true for ANAK
        // (4), CUCU (6), FAMILI LAIN (9) and LAINNYA (11).
        r[PosisiDalamKeluarga::Aktif] = x.newborn;
        d.insert(s(PosisiDalamKeluarga::Table), r);
    }

    numbered(d, Keberadaan::Table, Keberadaan::FieldCount, Keberadaan::Aktif,
             {"TETAP", "SEMENTARA", "PENDATANG", "MUSIMAN"});
    numbered(d, LahirPenolong::Table, LahirPenolong::FieldCount, LahirPenolong::Aktif,
             {"DOKTER", "BIDAN/PERAWAT", "DUKUN", "LAINNYA"});
    numbered(d, LahirTempat::Table, LahirTempat::FieldCount, LahirTempat::Aktif,
             {"RS/RB", "PUSKESMAS", "POLINDES", "RUMAH", "LAINNYA"});

    // Kinds of birth: a single birth fixes the child's order at 1; twins and more let the
    // birth form choose it.
    const struct { const char* name; bool choose; const char* order; } lahiran[] = {
        {"TUNGGAL", false, "1"}, {"KEMBAR 2", true, ""}, {"KEMBAR 3", true, ""},
        {"KEMBAR 4", true, ""}, {"LAINNYA", true, ""}};
    n = 0;
    for (const auto& x : lahiran) {
        Row r(static_cast<size_t>(Lahiran::FieldCount));
        // The number is stored as text here, "1" for TUNGGAL up to "5" for LAINNYA.
        r[Lahiran::Nomor] = QString::number(++n);
        r[Lahiran::Nama] = s(x.name);
        r[Lahiran::Aktif] = x.choose;
        // The order is text too: "1" for a single birth, and an empty string, not a missing value,
        // where the form lets the user choose.
        r[Lahiran::Urutan] = s(x.order);
        d.insert(s(Lahiran::Table), r);
    }

    numbered(d, MeninggalAlasan::Table, MeninggalAlasan::FieldCount, MeninggalAlasan::Aktif,
             {"SAKIT BIASA / TUA", "WABAH PENYAKIT", "KECELAKAAN", "KRIMINALITAS",
              "BUNUH DIRI", "LAINNYA"});
    numbered(d, MeninggalPenentu::Table, MeninggalPenentu::FieldCount, MeninggalPenentu::Aktif,
             {"DOKTER", "TENAGA KESEHATAN", "KEPOLISIAN", "LAINNYA"});
    numbered(d, MeninggalTempat::Table, MeninggalTempat::FieldCount, MeninggalTempat::Aktif,
             {"RUMAH", "RUMAH SAKIT", "PUSKESMAS", "DI PERJALANAN", "LAINNYA"});
    numbered(d, Penguburan::Table, Penguburan::FieldCount, Penguburan::Aktif,
             {"DIMAKAMKAN", "DIKREMASI", "DILARUNG", "LAINNYA"});
    numbered(d, PindahAlasan::Table, PindahAlasan::FieldCount, PindahAlasan::Aktif,
             {"PEKERJAAN", "PENDIDIKAN", "KEAMANAN", "KESEHATAN", "PERUMAHAN", "KELUARGA",
              "LAINNYA"});
    valueFirst(d, ExistensiFile::Table, ExistensiFile::FieldCount, {"JPG", "BMP", "PNG", "GIF"});
    // The -1 tells numbered() to set no flag, so these rows get just a number and a value.
    numbered(d, Kelainan::Table, Kelainan::FieldCount, -1,
             {"TIDAK ADA", "CACAT FISIK", "CACAT NETRA/BUTA", "CACAT RUNGU/WICARA",
              "CACAT MENTAL/JIWA", "CACAT FISIK DAN MENTAL", "CACAT LAINNYA"});
}

// The hamlets of the delivered village (the settings row names it).
void deliverDukuh(db::Database& d) {
    // Written out here and not read from the settings row, so a change of the delivered village
    // has to be made in both places.
    const QString desa = QStringLiteral("SUKAMAJU");
    for (const char* v : {"KRAJAN", "KARANGANYAR", "SIDAMULYA", "PAGERAJI", "CIBANGKONG",
                          "KALIWUNGU", "SAWANGAN", "GUNUNGSARI"}) {
        Row r(static_cast<size_t>(lookup::Dukuh::FieldCount));
        // The key is village and hamlet joined without a separator: KRAJAN gets "SUKAMAJUKRAJAN".
        // The same hamlet name in another village therefore gets a different key.
        r[lookup::Dukuh::Kunci] = desa + s(v);
        r[lookup::Dukuh::Nama] = s(v);
        r[lookup::Dukuh::NamaDesa] = desa;
        d.insert(s(lookup::Dukuh::Table), r);
    }
}

}  // namespace

void deliverLookupRows(const QString& file, db::Database& database) {
    // Upper and lower case count as equal, but the whole string must match: a name with a folder
    // in front of it would add nothing.
    if (file.compare(QString::fromUtf8(dbfile::Setting), Qt::CaseInsensitive) != 0) return;
    deliverVocabularies(database);
    deliverDukuh(database);
}

}  // namespace install
