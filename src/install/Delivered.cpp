#include "install/Delivered.h"

#include "install/Accessories.h"

#include "common/Layouts.h"
#include "common/LayoutsBooks.h"
#include "common/Officials.h"
#include "common/Password.h"
#include "platform/db/Database.h"

#include <QVariant>

#include <cstring>
#include <functional>
#include <map>

namespace install {
namespace {

using Row = std::vector<QVariant>;

Row emptyRow(int fields) { return Row(size_t(fields)); }

QString verifier(const QString& password, const FirstUser& first) {
    return password::makeVerifier(password, first.iterations);
}

void deliverDesaMsg(db::Database& d, const FirstUser& first) {
    Row user = emptyRow(DesaSystem::FieldCount);
    user[DesaSystem::NamaTampil] = first.user;
    user[DesaSystem::Pengguna] = first.user;
    user[DesaSystem::KataKunci] = verifier(first.password, first);
    user[DesaSystem::Gambar] = QString();
    user[DesaSystem::Identitas] = QStringLiteral("Ya");
    user[DesaSystem::Operator] = first.operatorName;
    user[DesaSystem::Peran] = QStringLiteral("Semua");
    d.insert(DesaSystem::Table, user);

    // The four section passwords start as the first user's password, each with its own salt.
    Row key = emptyRow(DesaKey::FieldCount);
    for (int field : {int(DesaKey::Sistem), int(DesaKey::Kependudukan), int(DesaKey::Keuangan),
                      int(DesaKey::Pajak)})
        key[field] = verifier(first.password, first);
    key[DesaKey::HiburanTampil] = 0;
    key[DesaKey::AplikasiTampil] = 1;
    key[DesaKey::Backup] = 4;   // one start-up backup a day
    d.insert(DesaKey::Table, key);

    for (const MasterDefault& m : masterDefaults())
        d.insert(DesaMaster::Table, {QString::fromUtf8(m.kode),
                                     verifier(QString::fromUtf8(m.value), first),
                                     QString::fromUtf8(m.admits)});
    // The tax key word has no default: it is off until set with --master-password PAJAK.
    d.insert(DesaMaster::Table, {QString::fromUtf8(DesaMaster::KunciPajak), QString(),
                                 QStringLiteral("kata kunci pajak (daftar wajib pajak, "
                                                "pengosongan tarif di program PBB)")});
    // Nor the tax program's master login: nobody until set with --master-password LOGINPBB.
    d.insert(DesaMaster::Table, {QString::fromUtf8(DesaMaster::LoginPbb), QString(),
                                 QStringLiteral("login induk program PBB (nama dan kata kunci)")});
}

// Index codes of the letter types: the usual archive codes of village letters.
const char* const kIndexCodes[JenisSurat::Count] = {
    "474.1", "474.3", "475.2", "475.1", "470", "474.1", "470", "474.2", "470", "400",
    "400", "503", "474.3", "421", "474.2", "474.2", "474.2", "331", "440", "300",
    "331", "474.2", "474.2",
};

void deliverDesalog(db::Database& d, const FirstUser&) {
    // Year 0: the first login stores the year and opens the numbering settings.
    Row nomor = emptyRow(NomorSurat::FieldCount);
    nomor[NomorSurat::Tahun] = 0;
    for (int t = 1; t <= JenisSurat::Count; ++t) nomor[NomorSurat::counter(t)] = 0;
    d.insert(NomorSurat::Table, nomor);

    // The letter types of one index code count on one counter, the first such type's, so that a
    // printed number ("474.2/5/...") stands on one letter of the outgoing register only. Types 1
    // to 4 always count on their own counters; their index codes differ, so each is its own
    // first. The office may point any type elsewhere in the numbering settings.
    Row seting = emptyRow(SetingSurat::FieldCount);
    for (int t = 1; t <= JenisSurat::Count; ++t) {
        int counter = t;
        for (int first = 1; first < t; ++first)
            if (std::strcmp(kIndexCodes[first - 1], kIndexCodes[t - 1]) == 0) {
                counter = first;
                break;
            }
        seting[SetingSurat::counterChoice(t)] = counter;
        seting[SetingSurat::indexCode(t)] = QString::fromUtf8(kIndexCodes[t - 1]);
    }
    d.insert(SetingSurat::Table, seting);
}

void deliverSetting(db::Database& d, const FirstUser&) {
    using namespace Setingan;
    Row r = emptyRow(FieldCount);
    // A village of the delivered region data (32.02.10.2006), so that its codes are found.
    r[Desa] = QStringLiteral("SUKAMAJU");
    r[Kecamatan] = QStringLiteral("CIKEMBAR");
    r[Kabupaten] = QStringLiteral("SUKABUMI");
    r[Propinsi] = QStringLiteral("JAWA BARAT");
    r[KepalaDesa] = QStringLiteral("H. ASEP SUPRIATNA");
    r[Sekdes] = QStringLiteral("DEDI KURNIAWAN");
    r[KabagKeuangan] = QStringLiteral("SITI NURHAYATI");
    r[KabagKependudukan] = QStringLiteral("UJANG SOPANDI");
    r[KabagKesejahteraan] = QStringLiteral("ENENG ROHAENI");
    r[KabagPembangunan] = QStringLiteral("AGUS SETIAWAN");
    r[KaurUmum] = QStringLiteral("RINA MARLINA");
    for (int official : {int(KepalaDesa), int(Sekdes), int(KabagKeuangan), int(KabagKependudukan),
                         int(KabagKesejahteraan), int(KabagPembangunan), int(KaurUmum)})
        r[nipOf(official)] = QStringLiteral("-");
    r[KodeSurat] = QStringLiteral("412.201");
    r[KodeWilayah] = QStringLiteral("32.02.10");
    r[FolderPhotoPilihan] = 0;
    r[PanjangNIK] = 16;
    r[DigitInduk] = 6;
    r[TandaCek] = QStringLiteral("V");
    r[KodePos] = QStringLiteral("43157");
    r[FolderPhoto] = QStringLiteral("C:\\FOTO");
    r[ExistensiPhoto] = 0;
    r[FileOtomatis] = 0;
    r[WargaAwal] = 0;
    r[ExistensiTTD] = 0;
    r[AwalanKK] = QStringLiteral("320210");
    r[AwalanNIK] = QStringLiteral("320210");
    r[PosisiKepalaKeluarga] = 0;
    r[KolomCari] = 0;
    // The bottom letterhead line is the office's own addition: the letters print the address,
    // the postcode and the telephone from their own fields beside it, so a new office leaves it
    // empty rather than print them twice.
    r[DesaKop4] = QString();
    r[AlamatDesa] = QStringLiteral("Jl. Raya Sukamaju No. 1");
    r[MasaBerlakuSurat] = QStringLiteral("30");
    r[UsiaPemilih] = QStringLiteral("17");
    r[TampilCatatan] = 0;
    r[Setingan::Telepon] = QStringLiteral("(0266) 531234");
    r[RTRWdiBlanko] = 1;
    r[PenunjukKantor] = QStringLiteral("KANTOR KEPALA DESA");
    r[AwalanKepalaDesa] = QStringLiteral("  ");
    r[SandiLembar] = QString::fromUtf8(SandiLembarAwal);
    r[BarisBawahTelepon] = QString();
    d.insert(Table, r);
}

void deliverVeziZode(db::Database& d, const FirstUser&) {
    using namespace IsdlmDesa;
    Row r = emptyRow(FieldCount);
    r[KepalaDusun] = QStringLiteral("Kepala Dusun");
    r[Dusun] = QStringLiteral("Dusun");
    r[Desa] = QStringLiteral("Desa");
    r[KepalaDesa] = QStringLiteral("Kepala Desa");
    r[Kecamatan] = QStringLiteral("Kecamatan");
    r[KecamatanSingkat] = QStringLiteral("Kec.");
    r[Camat] = QStringLiteral("Camat");
    r[Kabupaten] = QStringLiteral("Kabupaten");
    r[KabupatenSingkat] = QStringLiteral("Kab.");
    r[Bupati] = QStringLiteral("Bupati");
    r[Propinsi] = QStringLiteral("Propinsi");
    r[PropinsiSingkat] = QStringLiteral("Prop.");
    r[Gubernur] = QStringLiteral("Gubernur");
    r[DesaSingkat] = QStringLiteral("Ds.");
    r[DusunSingkat] = QStringLiteral("Dsn");
    d.insert(Table, r);
    for (const char* term : {"Desa", "Kelurahan", "Nagari", "Gampong", "Kampung"})
        d.insert(Isdes::Table, {QString::fromUtf8(term)});
    for (const char* term : {"Dusun", "Dukuh", "Lingkungan", "Jorong", "Banjar"})
        d.insert(Isdus::Table, {QString::fromUtf8(term)});
    // The year's monthly counts, one row per month, all 0.
    for (int month = 1; month <= 12; ++month) {
        Row m = emptyRow(Lapmutasi::FieldCount);
        m[Lapmutasi::Bulan] = QString::number(month);
        for (int f = 1; f < Lapmutasi::FieldCount; ++f) m[f] = 0;
        d.insert(Lapmutasi::Table, m);
    }
}

void deliverDesaST(db::Database& d, const FirstUser&) {
    using namespace DesaTampil;
    Row r = emptyRow(FieldCount);
    r[JenisHuruf] = QStringLiteral("DejaVu Serif");
    r[UkuranHuruf] = QStringLiteral("36");
    r[HurufTebal] = true;
    r[HurufMiring] = false;
    r[BatasAtas] = 2340;
    r[WarnaBayangan] = 255 + 256 * 255;   // yellow
    d.insert(Table, r);
}

void deliverDoc(db::Database& d, const FirstUser&) {
    using namespace DocSeting;
    Row r = emptyRow(FieldCount);
    const std::pair<int, const char*> names[] = {
        {Pribadi1, "Dokumen Pribadi 1"}, {Pribadi2, "Dokumen Pribadi 2"},
        {Pribadi3, "Dokumen Pribadi 3"}, {Pribadi4, "Dokumen Pribadi 4"},
        {Pribadi5, "Dokumen Pribadi 5"}, {Undangan, "Undangan"}, {Kwitansi, "Kwitansi"},
        {Usulan, "Usulan"}, {Perdes, "Peraturan Desa"}, {Perijinan, "Perijinan"},
        {SuratKeterangan, "Surat Keterangan"}, {DocLain, "Dokumen Lain"},
        {DaftarHadir, "Daftar Hadir"}, {DataExcel, "Data Excel"}, {DataLain, "Data Lain"},
    };
    for (const auto& [field, name] : names) r[field] = QString::fromUtf8(name);
    // The resident form offers the office's groups, not the personal ones.
    for (int field = Pribadi1; field <= Pribadi5; ++field) r[flagOf(field)] = 0;
    for (int field : {int(Undangan), int(Kwitansi), int(Usulan), int(Perdes), int(Perijinan),
                      int(SuratKeterangan), int(DocLain), int(DataLain)})
        r[flagOf(field)] = 1;
    d.insert(Table, r);
}

void deliverComapl(db::Database& d, const FirstUser&) {
    Row r = emptyRow(ComaplMenu::FieldCount);
    r[ComaplMenu::Perintah] = QString();   // no general administration program set up yet
    r[ComaplMenu::Istilah] = QStringLiteral("&Surat Menyurat");
    d.insert(ComaplMenu::Table, r);
}

// The tax register: the one settings row (no NOP prefix yet, a running total of 0).
void deliverSppt(db::Database& d, const FirstUser&) {
    Row seting = emptyRow(SpptSeting::FieldCount);
    seting[SpptSeting::KodeWilayah] = QString();
    seting[SpptSeting::JumlahJalan] = 0;
    d.insert(SpptSeting::Table, seting);
}

// The tax payment program's users: the first user, with the receipt printed at each zeroing.
void deliverNjop(db::Database& d, const FirstUser& first) {
    Row user = emptyRow(NjopSystem::FieldCount);
    user[0] = first.user;
    user[NjopSystem::User] = first.user;
    user[NjopSystem::Code] = verifier(first.password, first);
    user[NjopSystem::CetakKwitansi] = 1;
    d.insert(NjopSystem::Table, user);
}

// The receipt record; its header is filled from the village settings afterwards.
void deliverKwitansi(db::Database& d, const FirstUser&) {
    d.insert(KwitansiKasir::Table, emptyRow(KwitansiKasir::FieldCount));
}

void deliverKeterangan(db::Database& d, const FirstUser&) {
    // The one merge record every letter edits in place.
    d.insert(OfficeAddressList::Table, emptyRow(OfficeAddressList::FieldCount));
}

// The books: the report categories (row k holds kode k, as the account entry stores the
// position) and the one settings row. The display copy starts as the same file.
void deliverBooks(db::Database& d, const FirstUser&) {
    struct Category { const char* name; bool aktive; };
    const Category categories[] = {
        {"Pendapatan Asli Desa", true},
        {"Bagi Hasil Pajak dan Retribusi", true},
        {"Bantuan Pemerintah", true},
        {"Belanja Pegawai", false},
        {"Belanja Barang dan Jasa", false},
        {"Belanja Modal", false},
    };
    int k = 0;
    for (const Category& c : categories) {
        d.insert(SetAlokasi::Table, {k + 1, QString::fromUtf8(c.name), k, c.aktive});
        ++k;
    }
    Row setting = emptyRow(BukuSetting::FieldCount);
    setting[BukuSetting::ID] = 1;
    setting[BukuSetting::DigitGlobal] = QStringLiteral("0");
    setting[BukuSetting::DigitBagian] = QStringLiteral("0");
    setting[BukuSetting::User] = 0;
    setting[BukuSetting::TahunBuku] = QString();
    d.insert(BukuSetting::Table, setting);
}

// The voucher types of the journal with their side letters ("K": a new line proposes Debet).
void deliverSettatik(db::Database& d, const FirstUser&) {
    struct Type { const char* code; const char* side; const char* what; };
    const Type types[] = {
        {"KK", "K", "Kas Keluar"},
        {"KM", "M", "Kas Masuk"},
        {"BK", "K", "Bank Keluar"},
        {"BM", "M", "Bank Masuk"},
        {"MM", "A", "Memorial"},
    };
    int id = 1;
    for (const Type& t : types)
        d.insert(BuktiPembukuan::Table, {id++, QString::fromUtf8(t.code), QString::fromUtf8(t.side),
                                         QString::fromUtf8(t.what)});
    deliverCalendarRows(d);
}

}  // namespace

const std::vector<MasterDefault>& masterDefaults() {
    static const std::vector<MasterDefault> m = {
        {DesaMaster::Umum, "%71",
         "setsys, setsrt, setdoc, Aturkunci1, Suntingsurat (di samping kata kunci sistem); "
         "rubahkrj (di samping kata kunci kependudukan)"},
        {DesaMaster::User1, "pINTU mASUKAN", "USER (di samping kata kunci sistem)"},
        {DesaMaster::User2, "%71&", "USER (di samping kata kunci sistem)"},
    };
    return m;
}

// The positions of the officials' database; the identity-card blank captions its RT and RW
// heads with the names of codes 12 and 13.
void deliverPerangkat(db::Database& d, const FirstUser&) {
    for (const auto& [code, name] : officials::deliveredPositions())
        d.insert(QString::fromUtf8(Jabatan::Table), {QString::number(code), QString::fromUtf8(name)});
}

void deliverRows(const QString& file, db::Database& database, const FirstUser& first) {
    static const std::map<QString, std::function<void(db::Database&, const FirstUser&)>> by = {
        {QString::fromUtf8(dbfile::DesaMsg).toLower(), deliverDesaMsg},
        {QString::fromUtf8(dbfile::Desalog).toLower(), deliverDesalog},
        {QString::fromUtf8(dbfile::Setting).toLower(), deliverSetting},
        {QString::fromUtf8(dbfile::VeziZode).toLower(), deliverVeziZode},
        {QString::fromUtf8(dbfile::DesaST).toLower(), deliverDesaST},
        {QString::fromUtf8(dbfile::Doc).toLower(), deliverDoc},
        {QString::fromUtf8(dbfile::Comapl).toLower(), deliverComapl},
        {QString::fromUtf8(dbfile::Keterangan).toLower(), deliverKeterangan},
        {QString::fromUtf8(dbfile::Kwitansi).toLower(), deliverKeterangan},
        {QString::fromUtf8(dbfile::Pembukuan).toLower(), deliverBooks},
        {QString::fromUtf8(dbfile::Pembkshow).toLower(), deliverBooks},
        {QString::fromUtf8(dbfile::Settatik).toLower(), deliverSettatik},
        {QString::fromUtf8(dbfile::Sppt).toLower(), deliverSppt},
        {QString::fromUtf8(dbfile::NjopSystem).toLower(), deliverNjop},
        {QString::fromUtf8(dbfile::KwitansiKasir).toLower(), deliverKwitansi},
        {QString::fromUtf8(dbfile::Perangkat).toLower(), deliverPerangkat},
    };
    auto it = by.find(file.toLower());
    if (it != by.end()) it->second(database, first);
}

}  // namespace install
