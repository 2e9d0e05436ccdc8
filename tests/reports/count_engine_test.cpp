// The tallies of the count by criterion: value rows, closing rows, keys and the reading order.
#include "reports_fixture.h"

using namespace rpt;
using counting::Member;

namespace {

class Tally : public ReportTest {
protected:
    counting::CountRows run(Member m, const QString& hamlet = {}) {
        counting::Input in;
        in.scope.hamlet = hamlet;
        in.scopeText = hamlet.isEmpty() ? QStringLiteral("Desa SUKAMAJU") : hamlet;
        in.scopeCount = hamlet.isEmpty() ? counting::registerCount(*pdd)
                                         : counting::scopeCount(*pdd, in.scope);
        return counting::tally(*pdd, *set, m, in);
    }
};

}  // namespace

// Scope count 12, values 7 and 4: value rows, the incomplete-data row 1 and the data total;
// the religion tally adds its sum row 11 after them.
TEST_F(Tally, IncompleteDataRowsAndTheReligionSum) {
    people(5, {{Penduduk::Status, "KAWIN"}, {Penduduk::Agama, "ISLAM"}});
    people(2, {{Penduduk::Status, "KAWIN"}, {Penduduk::Agama, "ISLAM"},
               {Penduduk::JenisKelamin, "P"}});
    people(4, {{Penduduk::Status, "JANDA"}, {Penduduk::Agama, " kristen "},
               {Penduduk::JenisKelamin, "P"}});
    person({{Penduduk::Status, "KAWIN "}, {Penduduk::Agama, QVariant()}});   // counted nowhere
    EXPECT_EQ(describe(run(Member::Status)),
              QStringList({"status0|Status|KAWIN|7|5|2|0", "status1||JANDA|4|0|4|0",
                           "statusxxxx1||Data kosong / tidak lengkap |1|-|-|-", "Status|||-|-|-|-",
                           "statusxxxx2||JUMLAH DATA |12|-|-|-", "Status|||-|-|-|-"}));
    EXPECT_EQ(describe(run(Member::Agama)),
              QStringList({"AgamaISLAM|Agama|ISLAM|7|5|2|0", "AgamaKRISTEN||KRISTEN|4|0|4|0",
                           "Agamaxxxx1||Data Kosong / Tidak lengkap |1|-|-|-", "Agama|||-|-|-|-",
                           "Agamaxxxx2||JUMLAH DATA |12|-|-|-", "Agama|||-|-|-|-",
                           "Agamaxxxxx||JUMLAH |11|5|6|0", "Agama|||-|-|-|-"}));
}

// Values that account for the whole scope end with the sum row and one blank row; a value
// nobody carries writes nothing; lower case matches, a trailing blank does not.
TEST_F(Tally, SumRowWhenEveryResidentIsCounted) {
    people(3, {{Penduduk::Status, "kawin"}});
    person({{Penduduk::Status, "JANDA"}, {Penduduk::JenisKelamin, "l"}});
    person({{Penduduk::Status, "JANDA"}, {Penduduk::JenisKelamin, QVariant()}});
    EXPECT_EQ(describe(run(Member::Status)),
              QStringList({"status0|Status|KAWIN|3|3|0|0", "status1||JANDA|2|0|0|2",
                           "statusxxxxx||JUMLAH|5|3|0|2", "Status|||-|-|-|-"}));
}

TEST_F(Tally, NobodyWithAValueWritesNoRow) {
    people(3, {{Penduduk::Status, "CERAI"}});
    EXPECT_TRUE(run(Member::Status).empty());
}

// The sex tally matches the whole field by its code: "l" counts in the L row as other, "LAKI"
// in no row.
TEST_F(Tally, SexByCode) {
    people(2, {});
    person({{Penduduk::JenisKelamin, "l"}});
    person({{Penduduk::JenisKelamin, "LAKI"}});
    person({{Penduduk::JenisKelamin, "P"}});
    EXPECT_EQ(describe(run(Member::LP)),
              QStringList({"JenisKelaminL|Jenis Kelamin|L|3|2|0|1", "JenisKelaminP||P|1|0|1|0",
                           "JenisKelaminxxxx1||Data Kosong / Tidak lengkap |1|-|-|-",
                           "Jenis|||-|-|-|-", "JenisKelaminxxxx2||JUMLAH DATA |5|-|-|-",
                           "Jenis|||-|-|-|-"}));
}

// Keys of the list-numbered, place-numbered and value-keyed tallies.
TEST_F(Tally, KeysOfTheMembers) {
    person({{Penduduk::Pendidikan, "S1"}, {Penduduk::PosisiDalamKK, 2},
            {Penduduk::GelarDepan, "DR"}, {Penduduk::GelarBelakang, "sh"},
            {Penduduk::Pekerjaan, "GURU"}, {Penduduk::GolDarah, "O"}});
    person({{Penduduk::Pendidikan, "SD"}, {Penduduk::PosisiDalamKK, 0},
            {Penduduk::GelarDepan, "Dr"}, {Penduduk::GelarBelakang, "SE"},
            {Penduduk::Pekerjaan, "PETANI"}, {Penduduk::GolDarah, "O "}});
    const auto keys = [](const counting::CountRows& rows) {
        QStringList k;
        for (const auto& r : rows) if (!r.criterion.isEmpty()) k << r.key + "=" + r.value;
        return k;
    };
    EXPECT_EQ(keys(run(Member::Pendidikan)), QStringList({"Pendidikan1=SD", "Pendidikan10=S1"}));
    EXPECT_EQ(keys(run(Member::Posisi)),
              QStringList({"Posisi1000=KEPALA KELUARGA", "Posisi1002=ANAK"}));
    // Two list values equal but for case each count the same residents.
    EXPECT_EQ(keys(run(Member::GelarDepan)), QStringList({"Gelardpn1=DR", "Gelardpn2=dr"}));
    EXPECT_EQ(keys(run(Member::GelarBelakang)), QStringList({"Gelarblk=SH", "Gelarblk2=SE"}));
    EXPECT_EQ(keys(run(Member::Pekerjaan)), QStringList({"PekerjaanPETANI=PETANI", "PekerjaanGURU=GURU"}));
    EXPECT_EQ(keys(run(Member::Darah)), QStringList({"Golongan DarahO=O"}));
    const auto dpn = run(Member::GelarDepan);
    EXPECT_EQ(dpn.back().key, "Gelardpn");                 // the sum row's blank row
    EXPECT_EQ(dpn[dpn.size() - 2].total.toLongLong(), 4);  // sum exceeds the scope count
}

// A hamlet's text selects every hamlet that begins with it, letter case counting; the village
// leaves out residents without a hamlet; a hamlet "Desa Baru" is a hamlet.
TEST_F(Tally, ScopesAndHamlets) {
    people(2, {{Penduduk::Dukuh, "Karang"}});
    people(3, {{Penduduk::Dukuh, "Karanganyar"}});
    person({{Penduduk::Dukuh, "karang"}});
    person({{Penduduk::Dukuh, QVariant()}});
    person({{Penduduk::Dukuh, ""}});
    person({{Penduduk::Dukuh, "Desa Baru"}});
    person({{Penduduk::Dukuh, "Karang"}});
    EXPECT_EQ(counting::scopeCount(*pdd, counting::Scope{"Karang"}), 6);
    EXPECT_EQ(counting::scopeCount(*pdd, counting::Scope{"Desa Baru"}), 1);
    EXPECT_EQ(counting::scopeCount(*pdd, counting::Scope{}), 9);
    EXPECT_EQ(counting::registerCount(*pdd), 10);
    EXPECT_EQ(counting::hamlets(*pdd),
              QStringList({"Karang", "Karanganyar", "karang", "", "Desa Baru"}));
    const auto rows = run(Member::LP, "Karang");
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].total.toLongLong(), 6);
    EXPECT_EQ(rows[0].scope, "Karang");
}

// Ages on both bases, at 15 June 2010.
TEST_F(Tally, AgesOnBothBases) {
    person({{Penduduk::TanggalLahir, QDate(1990, 6, 15)}});
    person({{Penduduk::TanggalLahir, QDate(1990, 6, 20)}, {Penduduk::JenisKelamin, "LAKI"}});
    person({{Penduduk::TanggalLahir, QDate(1990, 7, 10)}, {Penduduk::JenisKelamin, "P"}});
    person({{Penduduk::TanggalLahir, QDate(2010, 8, 1)}});
    person({{Penduduk::TanggalLahir, QVariant()}});
    counting::Input in{{}, "Desa SUKAMAJU", 5};
    const QDate at(2010, 6, 15);
    EXPECT_EQ(describe(counting::tallyAge(*pdd, in, at, true, 0, 25, false)),
              QStringList({"Usia1001|Umur|19 Tahun|2|1|1|0", "Usia1002||20 Tahun|1|1|0|0"}));
    EXPECT_EQ(describe(counting::tallyAge(*pdd, in, at, false, 0, 25, false)),
              QStringList({"Usia1001|Umur|0 Tahun|1|1|0|0", "Usia1002||20 Tahun|3|1|1|1"}));
    // The run of all criteria writes the incomplete-data rows.
    EXPECT_EQ(describe(counting::tallyAge(*pdd, in, at, false, 0, 25, true)).mid(2),
              QStringList({"Usiaxxxx1||Data kosong / tidak lengkap |1|-|-|-", "Usia|||-|-|-|-",
                           "Usiaxxxx2||JUMLAH DATA |5|-|-|-", "Usia|||-|-|-|-"}));
    // First age above the last: only the first is counted.
    EXPECT_EQ(describe(counting::tallyAge(*pdd, in, at, false, 20, 10, false)),
              QStringList({"Usia1001|Umur|20 Tahun|3|1|1|1"}));
    EXPECT_EQ(counting::greatestAge(*pdd, at), 20);
}

TEST_F(Tally, TwentyNinthOfFebruaryAndTheSumRow) {
    person({{Penduduk::TanggalLahir, QDate(2000, 2, 29)}});
    counting::Input in{{}, "Desa SUKAMAJU", 1};
    EXPECT_EQ(counting::tallyAge(*pdd, in, QDate(2011, 2, 28), true, 0, 20, false)[0].value,
              "10 Tahun");
    const auto march = counting::tallyAge(*pdd, in, QDate(2011, 3, 1), true, 0, 20, false);
    EXPECT_EQ(describe(march), QStringList({"Usia1001|Umur|11 Tahun|1|1|0|0",
                                            "Usiaxxxxx||JUMLAH |1|1|0|0", "Usia|||-|-|-|-"}));
}

// Readers take the rows by key, letter case ignored: each group's blank row first, then its
// value rows, then its closing rows; numeric suffixes are not padded.
TEST_F(Tally, ReadingOrder) {
    counting::CountRows rows;
    for (const char* k : {"status0", "status1", "status10", "status2", "statusxxxxx", "Status",
                          "Agamaxxxxx", "Agama", "AgamaISLAM", "JenisKelaminL", "Jenis"}) {
        counting::CountRow r;
        r.key = QString::fromUtf8(k);
        rows.push_back(r);
    }
    counting::sortForReading(rows);
    QStringList keys;
    for (const auto& r : rows) keys << r.key;
    EXPECT_EQ(keys, QStringList({"Agama", "AgamaISLAM", "Agamaxxxxx", "Jenis", "JenisKelaminL",
                                 "Status", "status0", "status1", "status10", "status2",
                                 "statusxxxxx"}));
}
