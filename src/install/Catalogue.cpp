#include "install/Catalogue.h"

#include "common/Layouts.h"
#include "common/LayoutsAccessories.h"
#include "common/LayoutsBooks.h"
#include "common/LayoutsLookup.h"
#include "common/LayoutsRegion.h"
#include "common/Voters.h"
#include "platform/db/Database.h"

#include <stdexcept>

namespace install {

namespace {
std::vector<const db::TableLayout*> booksTables() {
    return {&layouts::perkiraan(), &layouts::transaksi(), &layouts::jurnal(),
            &layouts::tranharian(), &layouts::tranbesar(), &layouts::tranperk(),
            &layouts::setAlokasi(), &layouts::bukuSetting()};
}
// The journal finds accounts by number and vouchers by code and number.
std::vector<std::pair<const char*, int>> booksIndexes() {
    return {{Perkiraan::Table, Perkiraan::Nomor}, {Jurnal::Table, JurnalLine::Bukti},
            {Jurnal::Table, JurnalLine::Nomor}, {Jurnal::Table, JurnalLine::NoBukti}};
}
}  // namespace

namespace {
std::vector<std::pair<const char*, int>> dptIndexes() {
    std::vector<std::pair<const char*, int>> i;
    for (int field : voters::dptIndexes()) i.push_back({Dpt::Table, field});
    return i;
}
}  // namespace

const std::vector<ProgramDatabase>& programDatabases() {
    static const std::vector<ProgramDatabase> catalogue = [] {
        std::vector<ProgramDatabase> s = {
            {dbfile::Penduduk, {&layouts::penduduk(), &layouts::dataYangDihapus(),
                                &layouts::kelahiran(), &layouts::meninggal(),
                                &layouts::pendatang(), &layouts::pindah(),
                                &layouts::templatePenduduk(), &layouts::templatePendatang(),
                                &layouts::templatePindah(), &layouts::templateMeninggal(),
                                &layouts::templateKelahiran()}},
            {dbfile::Setting, {&layouts::setingan(), &layouts::pencarian(), &layouts::setPenduduk(),
                               &layouts::setKelahiran()}},
            {dbfile::DesaMsg, {&layouts::desaSystem(), &layouts::desaKey(),
                               &layouts::desaMaster()}},
            {dbfile::Desalog, {&layouts::nomorSurat(), &layouts::setingSurat(),
                               &layouts::logSurat(), &layouts::showLog(), &layouts::logData(),
                               &layouts::logProgram(), &layouts::arsipLogSurat(),
                               &layouts::arsipLogProgram()}},
            {dbfile::Saksi, {&layouts::saksiLahir(), &layouts::saksiMati()}},
            {dbfile::Lahirmati, {&layouts::lahirmati()}},
            {dbfile::Telepon, {&layouts::telepon()}},
            {dbfile::Show, {&layouts::showTemplatePenduduk(), &layouts::showPenduduk()}},
            {dbfile::Keterangan, {&layouts::officeAddressList()}},
            {dbfile::Perangkat, {&layouts::perangkat(), &layouts::jabatan()}},
            {dbfile::VeziZode, {&layouts::isdlmDesa(), &layouts::isdes(), &layouts::isdus(),
                                &layouts::lapmutasi()}},
            {dbfile::LaporBulan, {&layouts::mutasiEvent(), &layouts::mutasiTally(MutasiTally::Pekerjaan),
                                  &layouts::mutasiTally(MutasiTally::Agama), &layouts::mutasiLain()}},
            {dbfile::DesaST, {&layouts::desaTampil()}},
            {dbfile::Comapl, {&layouts::comaplMenu()}},
            // The region databases (their rows: install/Regions.cpp).
            {dbfile::Settatik, {&layouts::propinsi(), &layouts::buktiPembukuan(), &layouts::wukon(),
                                &layouts::ramalan(), &layouts::ramalanBintang(),
                                &layouts::ramalanShow()}},
            // The resident notes, found by the register number.
            {dbfile::Catatan, {&layouts::catatan()}, {{Catatan::Table, Catatan::NoInduk}}},
            // The village books, their display copy and the receipt's merge database.
            {dbfile::Pembukuan, booksTables(), booksIndexes()},
            {dbfile::Pembkshow, booksTables(), booksIndexes()},
            {dbfile::Kwitansi, {&layouts::officeAddressList()}},
            {dbfile::DesaDbsSet, {&layouts::kodeWilayah(), &layouts::propinsi(),
                                  &layouts::lookupList(lookup::Kabupaten::Table),
                                  &layouts::lookupList(lookup::Kecamatan::Table),
                                  &layouts::lookupList(lookup::Desa::Table)}},
            // The land and building tax register, its receipt record and the tax payment
            // program's users with the receipt flag.
            {dbfile::Sppt, {&layouts::spptMaster(), &layouts::spptBayar(), &layouts::spptKelompok(),
                            &layouts::spptSeting(), &layouts::spptShow(),
                            &layouts::spptTampilBayar()},
             // Every tax form finds a bill, and the payer of a paid one, by its NOP.
             {{SpptMaster::Table, SpptMaster::No_SPPT}, {SpptBayar::Table, SpptBayar::NOP}}},
            {dbfile::KwitansiKasir, {&layouts::kwitansiKasir()}},
            {dbfile::NjopSystem, {&layouts::njopSystem()}},
            // The voter list and the exclusion list of its entry, delivered empty.
            {dbfile::Dpt, {&layouts::dpt()}, dptIndexes()},
            {dbfile::SettingDll, {&layouts::pengecualian()}},
            {dbfile::Doc, {&layouts::docSeting()}},   // last: its group tables follow
        };
        for (const char* group : DocGroup::tables())
            s.back().tables.push_back(&layouts::docGroup(group));
        // The lookup lists of setting.mdb.
        for (auto& entry : s)
            if (QString::fromUtf8(entry.file) == QLatin1String(dbfile::Setting))
                for (const db::TableLayout* l : layouts::lookupLists()) entry.tables.push_back(l);
        return s;
    }();
    return catalogue;
}

const ProgramDatabase& programDatabase(const QString& file) {
    for (const ProgramDatabase& s : programDatabases())
        if (file.compare(QString::fromUtf8(s.file), Qt::CaseInsensitive) == 0) return s;
    throw std::out_of_range("no such database: " + file.toStdString());
}

const std::vector<int>& pendudukIndexes() {
    static const std::vector<int> fields = {Penduduk::NoInduk, Penduduk::KTP, Penduduk::NoKK,
                                            Penduduk::Nama};
    return fields;
}

const std::vector<Companion>& companions() {
    static const std::vector<Companion> c = {
        {"Rukama.exe", "rukama", "program utama Rukama"},
        {"pbb.exe", "pbb", "program pembayaran PBB"},
        {"Blangkoktp.dll", "rukama-blangkoktp", "program blanko pengajuan KTP"},
        {"hapus.dll", "rukama-hapus", "program penghapus backup"},
        {"Tampilset.dll", "rukama-tampilset", "program pengaturan tampilan menu utama"},
        {"Wilset.dll", "rukama-wilset", "program pengaturan istilah wilayah"},
        {"KE_Rukama.exe", "rukama-convert", "program konversi data dari lembar kerja"},
    };
    return c;
}

}  // namespace install
