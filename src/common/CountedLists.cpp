/*
 * Builds the one table that ties each lookup list to the resident field it is matched with, the
 * rule for matching, its three counters and its recap title. The order of the entries carries
 * meaning: code that takes the first kRecapBlocks entries gets the nine printed lists, so Kelainan
 * has to stay last and a new printed list must go before it, with that constant raised.
 */
#include "common/CountedLists.h"

#include "common/LayoutsLookup.h"
#include "common/LayoutsPenduduk.h"

namespace counting {

const std::vector<CountedList>& countedLists() {
    using namespace lookup;
    // Built on the first call and shared by later ones. Entries are filled by position and several
    // neighbours are plain ints, so swapped fields would still compile. Only PosisiDalamKeluarga
    // matches on one field and shows another: a resident holding 0 belongs to the row whose Nomor
    // is 1.
    static const std::vector<CountedList> l = {
        {JenisKelamin::Table, JenisKelamin::Kode, Penduduk::JenisKelamin, Match::FirstLetter,
         JenisKelamin::Laki, JenisKelamin::Perempuan, JenisKelamin::Lain, "Jenis Kelamin",
         JenisKelamin::Kode},
        {Agama::Table, Agama::Nama, Penduduk::Agama, Match::NoCase, Agama::Laki, Agama::Perempuan,
         Agama::Lain, "Agama", Agama::Nama},
        {Sekolah::Table, Sekolah::Nama, Penduduk::Pendidikan, Match::NoCase, Sekolah::Laki,
         Sekolah::Perempuan, Sekolah::Lain, "Pendidikan", Sekolah::Nama},
        {Pekerjaan::Table, Pekerjaan::Nama, Penduduk::Pekerjaan, Match::NoCase, Pekerjaan::Laki,
         Pekerjaan::Perempuan, Pekerjaan::Lain, "Pekerjaan", Pekerjaan::Nama},
        {Status::Table, Status::Nama, Penduduk::Status, Match::NoCase, Status::Laki,
         Status::Perempuan, Status::Lain, "Status", Status::Nama},
        {GolonganDarah::Table, GolonganDarah::Nama, Penduduk::GolDarah, Match::NoCase,
         GolonganDarah::Laki, GolonganDarah::Perempuan, GolonganDarah::Lain, "Golongan Darah",
         GolonganDarah::Nama},
        {GelarDepan::Table, GelarDepan::Nama, Penduduk::GelarDepan, Match::Exact, GelarDepan::Laki,
         GelarDepan::Perempuan, GelarDepan::Lain, "Gelar Depan", GelarDepan::Nama},
        {GelarBelakang::Table, GelarBelakang::Nama, Penduduk::GelarBelakang, Match::Exact,
         GelarBelakang::Laki, GelarBelakang::Perempuan, GelarBelakang::Lain, "Gelar Belakang",
         GelarBelakang::Nama},
        {PosisiDalamKeluarga::Table, PosisiDalamKeluarga::Nomor, Penduduk::PosisiDalamKK,
         Match::PlacePlusOne, PosisiDalamKeluarga::Laki, PosisiDalamKeluarga::Perempuan,
         PosisiDalamKeluarga::Lain, "Posisi dalam KK", PosisiDalamKeluarga::Nama},
        {Kelainan::Table, Kelainan::Nama, Penduduk::KelainanKhusus, Match::NoCase, Kelainan::Laki,
         Kelainan::Perempuan, Kelainan::Lain, "Kelainan Khusus", Kelainan::Nama},
    };
    return l;
}

}  // namespace counting
