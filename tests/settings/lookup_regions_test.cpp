// The region lists and the hamlet list: their own add and correct steps, and the choices the
// entry forms build from them.

#include "common/Lists.h"
#include "lookup_fixture.h"

namespace {

using namespace lookup;

class RegionLists : public LookupOffice {};

// The unnamed namespace keeps this helper local to the file, so the one of the same name in
// another test file does not clash when linking.
QString at(const std::vector<QVariant>& row, int field) { return db::asText(row[size_t(field)]); }

TEST_F(RegionLists, HamletAddJoinsVillageAndHamletIntoTheKey) {
    empty(Dukuh::Table);
    auto* f = open("set_dukuh");
    // The boxes ask for the hamlet first and the village second, while the key puts the village
    // first: "Barat" and "Timur" give "TimurBarat". The second add uses the same hamlet name in
    // another village, and the key keeps the two apart.
    boxes->pushText(s("Barat"));
    boxes->pushText(s("Timur"));
    f->cmd_tambah_Click();
    boxes->pushText(s("Barat"));
    boxes->pushText(s("Utara"));
    f->cmd_tambah_Click();
    EXPECT_EQ(boxes->boxes[0].text, s("Masukkan Nama Dukuh baru"));
    EXPECT_EQ(boxes->boxes[1].text, s("Masukkan Nama Desa tambahan"));
    const auto r = rows(Dukuh::Table);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(at(r[0], Dukuh::Kunci), s("TimurBarat"));
    EXPECT_EQ(at(r[0], Dukuh::Nama), s("Barat"));
    EXPECT_EQ(at(r[0], Dukuh::NamaDesa), s("Timur"));
    EXPECT_EQ(at(r[1], Dukuh::Kunci), s("UtaraBarat"));
    // The hamlet choice of a village lists only its own hamlets.
    EXPECT_EQ(ui::listEntries(*setting, lists::dukuhOf(s("Timur"))), QStringList{s("Barat")});
}

TEST_F(RegionLists, HamletCancelStillAsksTheVillageAndSavesNothing) {
    const auto before = rows(Dukuh::Table);
    auto* f = open("set_dukuh");
    boxes->pushCancel();
    // This answer would be a valid village. It is asked for and used up, yet without a hamlet name
    // no row may come of it.
    boxes->pushText(s("Timur"));
    f->cmd_tambah_Click();
    EXPECT_EQ(boxes->boxes.size(), 2u);
    EXPECT_EQ(rows(Dukuh::Table), before);
}

TEST_F(RegionLists, HamletCorrectionOffersTheRowAndRewritesTheKey) {
    auto* f = open("set_dukuh");
    const auto before = rows(Dukuh::Table);
    f->DBGrid1->setCurrentRowIndex(0);
    boxes->pushText(s("  "));   // blanks are an answer, saved as typed
    boxes->pushText(s("LAIN"));
    f->cmd_betul_Click();
    EXPECT_EQ(boxes->boxes[0].text, s("Masukkan Nama Dukuh yang diganti atau betuli"));
    EXPECT_EQ(boxes->boxes[0].defaultText, at(before[0], Dukuh::Nama));
    EXPECT_EQ(boxes->boxes[1].defaultText, at(before[0], Dukuh::NamaDesa));
    const auto r = rows(Dukuh::Table);
    // The new key is "LAIN" followed by the two blanks, so neither the name nor the key is
    // trimmed.
    EXPECT_EQ(at(r[0], Dukuh::Kunci), s("LAIN  "));
    EXPECT_EQ(at(r[0], Dukuh::Nama), s("  "));
}

TEST_F(RegionLists, VillageAddAndCorrection) {
    empty(Desa::Table);
    auto* f = open("Set_deSa");
    // The answers run from the smallest region to the largest: village, district, regency. The key
    // is joined the other way round, which gives "UTARA" + "TENGAH" + "SELATAN".
    for (const char* a : {"SELATAN", "TENGAH", "UTARA"}) boxes->pushText(s(a));
    f->cmd_tambah_Click();
    auto r = rows(Desa::Table);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(at(r[0], Desa::Kunci), s("UTARATENGAHSELATAN"));
    EXPECT_EQ(at(r[0], Desa::Nama), s("SELATAN"));
    EXPECT_EQ(at(r[0], Desa::KabupatenKecamatan), s("UTARATENGAH"));
    // The choice is asked with the regency first and the district second, the order in which the
    // two names are joined in the row.
    EXPECT_EQ(ui::listEntries(*setting, lists::desaOf(s("UTARA"), s("TENGAH"))),
              QStringList{s("SELATAN")});

    // A missing answer adds nothing (all three boxes are still asked).
    boxes->pushText(s("X"));
    boxes->pushCancel();
    boxes->pushText(s("Y"));
    f->cmd_tambah_Click();
    EXPECT_EQ(count(Desa::Table), 1);

    // The grid is not moved here: the only row of the list is the current one.
    boxes->pushText(s("BARU"));
    boxes->pushText(QString());   // accept nothing: the joined names must be given
    f->cmd_betul_Click();
    EXPECT_EQ(at(rows(Desa::Table)[0], Desa::Nama), s("SELATAN"));

    boxes->pushText(s("BARU"));
    boxes->pushText(s("UTARATENGAH"));
    f->cmd_betul_Click();
    // The correction asks for regency and district as one joined text and offers the stored one.
    EXPECT_EQ(boxes->last().defaultText, s("UTARATENGAH"));
    r = rows(Desa::Table);
    // The key is built anew from the joined text and the new name: "UTARATENGAH" + "BARU".
    EXPECT_EQ(at(r[0], Desa::Kunci), s("UTARATENGAHBARU"));
    EXPECT_EQ(at(r[0], Desa::Nama), s("BARU"));
}

TEST_F(RegionLists, VillageKeyKeepsItsFirstFiftyCharactersOnAdd) {
    empty(Desa::Table);
    auto* f = open("Set_deSa");
    // The lengths are chosen so that regency and district fill the key exactly: 30 + 20 = 50.
    // Nothing of "DESA" fits into it.
    const QString kab = QString(30, QChar('K')), kec = QString(20, QChar('C'));
    boxes->pushText(s("DESA"));
    boxes->pushText(kec);
    boxes->pushText(kab);
    f->cmd_tambah_Click();
    const auto r = rows(Desa::Table);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(at(r[0], Desa::Kunci), (kab + kec).left(50));
    // Only the key is cut. The joined names keep their full 50 characters in a field of their own.
    EXPECT_EQ(at(r[0], Desa::KabupatenKecamatan), kab + kec);
}

TEST_F(RegionLists, DistrictAddPromptCarriesTheDistrictAndTheRegencyMayBeEmpty) {
    empty(Kecamatan::Table);
    auto* f = open("set_Kecamatan");
    boxes->pushText(s("TENGAH"));
    boxes->pushText(QString());
    f->cmd_tambah_Click();
    // The second prompt is put together from the first answer, so it can be checked only after the
    // district was typed.
    EXPECT_EQ(boxes->boxes[1].text, s("Masukkan Nama Kabupaten kecamatan TENGAH"));
    auto r = rows(Kecamatan::Table);
    ASSERT_EQ(r.size(), 1u);
    // With an empty regency the key is the district name alone.
    EXPECT_EQ(at(r[0], Kecamatan::Kunci), s("TENGAH"));
    EXPECT_EQ(at(r[0], Kecamatan::Nama), s("TENGAH"));

    // A key longer than 50 characters keeps its first 50.
    const QString kab = QString(45, QChar('K'));
    boxes->pushText(s("KECAMATAN"));
    boxes->pushText(kab);
    f->cmd_tambah_Click();
    r = rows(Kecamatan::Table);
    // Regency and district make 45 + 9 = 54 characters, so the key ends after "KECAM".
    EXPECT_EQ(at(r[1], Kecamatan::Kunci), (kab + s("KECAMATAN")).left(50));
    // The district is still found under its regency and with its full name, although the key has
    // lost its last four letters.
    EXPECT_EQ(ui::listEntries(*setting, lists::kecamatanOf(kab)), QStringList{s("KECAMATAN")});
}

// A regency whose name starts another's must not list the other's districts.
TEST_F(RegionLists, DistrictsOfARegencyAreMatchedOnItsWholeName) {
    empty(Kecamatan::Table);
    auto* f = open("set_Kecamatan");
    for (const auto& [kec, kab] : {std::pair{"CIMAHI", "BANDUNG"}, std::pair{"LEMBANG", "BANDUNG BARAT"},
                                   std::pair{"SOREANG", "BANDUNG"}}) {
        boxes->pushText(s(kec));
        boxes->pushText(s(kab));
        f->cmd_tambah_Click();
    }
    // The joined keys would be "BANDUNGCIMAHI" and "BANDUNG BARATLEMBANG", and both begin with
    // "BANDUNG". Matching on the start of the key would therefore list LEMBANG here as well.
    EXPECT_EQ(ui::listEntries(*setting, lists::kecamatanOf(s("BANDUNG"))),
              (QStringList{s("CIMAHI"), s("SOREANG")}));
    EXPECT_EQ(ui::listEntries(*setting, lists::kecamatanOf(s("BANDUNG BARAT"))),
              QStringList{s("LEMBANG")});
}

TEST_F(RegionLists, DistrictCorrectionOffersTheRegencyPartOfTheKey) {
    empty(Kecamatan::Table);
    // A row as an older copy leaves it: the key alone names the regency.
    insert(Kecamatan::Table, {s("UTARATENGAH"), s("TENGAH"), QVariant()});
    auto* f = open("set_Kecamatan");
    boxes->pushText(s("TIMUR"));
    boxes->pushText(s("UTARA"));
    f->cmd_betul_Click();
    EXPECT_EQ(boxes->boxes[0].text, s("Ganti Nama Kecamatan"));
    EXPECT_EQ(boxes->boxes[0].defaultText, s("TENGAH"));
    EXPECT_EQ(boxes->boxes[1].text, s("Ganti Nama Kabupaten"));
    // The offer is what remains of the key once the name is taken off its end: "UTARATENGAH" has
    // 11 characters, "TENGAH" has 6, so the first 5 are left.
    EXPECT_EQ(boxes->boxes[1].defaultText, s("UTARA"));
    const auto r = rows(Kecamatan::Table);
    EXPECT_EQ(at(r[0], Kecamatan::Kunci), s("UTARATIMUR"));
    EXPECT_EQ(at(r[0], Kecamatan::Nama), s("TIMUR"));
    // The regency field was null before, so the correction also fills it from the answer.
    EXPECT_EQ(at(r[0], Kecamatan::NamaKabupaten), s("UTARA"));
}

TEST_F(RegionLists, DistrictCorrectionOfAKeyShorterThanTheNameSkipsTheRegencyBox) {
    empty(Kecamatan::Table);
    // The key has 2 characters and the name 5, so no regency part can be cut from it: 2 - 5 is
    // negative.
    insert(Kecamatan::Table, {s("AB"), s("ABCDE"), QVariant()});
    auto* f = open("set_Kecamatan");
    boxes->pushText(s("BARU"));
    f->cmd_betul_Click();
    EXPECT_EQ(boxes->boxes.size(), 1u);
    // Without a regency the new key is just the new name.
    EXPECT_EQ(at(rows(Kecamatan::Table)[0], Kecamatan::Kunci), s("BARU"));
}

TEST_F(RegionLists, RegencyAddStartsFromTheCurrentRowAndAsksTwoQuestions) {
    empty(Kabupaten::Table);
    insert(Kabupaten::Table, {s("10"), s("33"), s("KLATEN"), s("KABUPATEN"), 0, 0});
    auto* f = open("Set_Kabupaten");
    // Accept every offered value; Yes to the first question only.
    for (const char* v : {"10", "33", "KLATEN", "KABUPATEN"}) boxes->pushText(s(v));
    boxes->push(ui::Answer::Yes);
    boxes->push(ui::Answer::No);
    f->cmd_tambah_Click();
    // Four text boxes come first, then two questions, and the scripted answers must follow that
    // order.
    ASSERT_EQ(boxes->boxes.size(), 6u);
    EXPECT_EQ(boxes->boxes[0].text, s("Masukkan Kode Index Kabupaten"));
    EXPECT_EQ(boxes->boxes[0].defaultText, s("10"));
    EXPECT_EQ(boxes->boxes[1].defaultText, s("33"));
    EXPECT_EQ(boxes->boxes[2].defaultText, s("KLATEN"));
    EXPECT_EQ(boxes->boxes[3].defaultText, s("KABUPATEN"));
    EXPECT_EQ(boxes->boxes[4].title, s("PERTANYAAN"));
    EXPECT_EQ(boxes->boxes[4].icon, int(ui::Information));
    const auto r = rows(Kabupaten::Table);
    ASSERT_EQ(r.size(), 2u);
    // Fields 0 to 3 are the four typed texts. Accepting the offers makes a second row equal to the
    // first in them, and only the flags below differ.
    for (int field = 0; field <= 3; ++field) EXPECT_EQ(r[1][size_t(field)], r[0][size_t(field)]);
    EXPECT_EQ(db::asNumber(r[1][Kabupaten::AreaSystem]), 1);
    EXPECT_EQ(db::asNumber(r[1][Kabupaten::Terpencil]), 0);
    // The rows hold "33" and the choice is asked for "033", so a leading zero must not matter.
    // Both rows appear, as equal names are not merged.
    EXPECT_EQ(ui::listEntries(*setting, lists::kabupatenOfPropinsi(s("033"))),
              (QStringList{s("KLATEN"), s("KLATEN")}));

    // Correction, No to both: 0 and 0; an empty name writes nothing.
    f->DBGrid1->setCurrentRowIndex(0);
    // The last text is the kind, and it may be empty: the row is still written, with an empty
    // kind.
    for (const char* v : {"11", "33", "BOYOLALI", ""}) boxes->pushText(s(v));
    boxes->push(ui::Answer::No);
    boxes->push(ui::Answer::No);
    f->cmd_betul_Click();
    auto c = rows(Kabupaten::Table);
    EXPECT_EQ(at(c[0], Kabupaten::Kode), s("11"));
    EXPECT_EQ(at(c[0], Kabupaten::Nama), s("BOYOLALI"));
    EXPECT_EQ(at(c[0], Kabupaten::Jenis), QString());
    EXPECT_EQ(db::asNumber(c[0][Kabupaten::AreaSystem]), 0);
    // Here the third text, the name, is empty. The other answers all differ from the stored row,
    // so any partial write would show in the comparison with c.
    for (const char* v : {"12", "33", "", "KOTA"}) boxes->pushText(s(v));
    boxes->push(ui::Answer::Yes);
    boxes->push(ui::Answer::Yes);
    f->cmd_betul_Click();
    EXPECT_EQ(rows(Kabupaten::Table), c);
}

TEST_F(RegionLists, RegencyAddOnAnEmptyListOffersEmptyBoxes) {
    empty(Kabupaten::Table);
    auto* f = open("Set_Kabupaten");
    for (const char* v : {"01", "11", "SIMEULUE", "KABUPATEN"}) boxes->pushText(s(v));
    // No and then Yes, the reverse of the add in the previous test, shows that the second question
    // sets Terpencil.
    boxes->push(ui::Answer::No);
    boxes->push(ui::Answer::Yes);
    f->cmd_tambah_Click();
    // There is no current row to take values from, so the four boxes start empty and the add still
    // goes through.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(boxes->boxes[size_t(i)].defaultText, QString());
    const auto r = rows(Kabupaten::Table);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(db::asNumber(r[0][Kabupaten::Terpencil]), 1);
    EXPECT_EQ(ui::listEntries(*setting, lists::kabupaten()), QStringList{s("SIMEULUE")});
}

}  // namespace
