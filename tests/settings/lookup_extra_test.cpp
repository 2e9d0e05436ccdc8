// The lists with extra columns: positions in the family (only grow, no delete) and kinds of
// birth (order and flag), and the delivered sexes.

#include "common/Lists.h"
#include "lookup_fixture.h"

namespace {

using namespace lookup;

class ExtraColumns : public LookupOffice {};

// The field is cast to size_t and used without a bounds check, so it must be a column the row
// really has.
QString at(const std::vector<QVariant>& row, int field) { return db::asText(row[size_t(field)]); }

TEST_F(ExtraColumns, PositionsHaveNoDeleteAndGrowAtTheEndNumberedByPlace) {
    auto* f = open("set_posisiku");
    // The member must be null and the form must hold no child widget of that name, so a button
    // that was only hidden or disabled would fail here too.
    EXPECT_EQ(f->cmd_hapus, nullptr);
    EXPECT_EQ(f->findChild<QWidget*>(QStringLiteral("cmd_hapus")), nullptr);
    const auto before = rows(PosisiDalamKeluarga::Table);
    // Standing on the third row before the add shows that the new row goes to the end of the table
    // and not beside the current row.
    f->DBGrid1->setCurrentRowIndex(2);
    boxes->pushText(s("KEPONAKAN"));
    f->cmd_tambah_Click();
    EXPECT_EQ(boxes->last().text, s("Masukkan Tawaran daftar Posisi dalam KK yang ditambahkan"));
    const auto r = rows(PosisiDalamKeluarga::Table);
    ASSERT_EQ(r.size(), before.size() + 1);
    // The old rows are compared whole, so an add that renumbered or reactivated one of them would
    // fail.
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(r[i], before[i]);
    EXPECT_EQ(at(r.back(), PosisiDalamKeluarga::Nama), s("KEPONAKAN"));
    EXPECT_EQ(db::asNumber(r.back()[PosisiDalamKeluarga::Aktif]), 1);
    // Field 0 of every row is its place counted from 1.
    for (size_t i = 0; i < r.size(); ++i)
        EXPECT_EQ(db::asNumber(r[i][PosisiDalamKeluarga::Nomor]), double(i + 1)) << i;
    // The position box and the order box agree row for row.
    EXPECT_EQ(ui::listEntries(*setting, lists::posisi()).size(),
              ui::listEntries(*setting, lists::posisiNomor()).size());
    // The new position must also reach the choice that is built from the table, again as its last
    // entry.
    EXPECT_EQ(ui::listEntries(*setting, lists::posisi()).back(), s("KEPONAKAN"));
}

TEST_F(ExtraColumns, CorrectingAPositionRenamesItInPlaceAndMakesItActive) {
    const auto before = rows(PosisiDalamKeluarga::Table);
    // The flag has to start at 0, or the 1 read after the correction would not show that the
    // correction wrote it.
    ASSERT_EQ(db::asNumber(before[0][PosisiDalamKeluarga::Aktif]), 0) << "head of family: no newborn";
    auto* f = open("set_posisiku");
    f->DBGrid1->setCurrentRowIndex(0);
    boxes->pushText(s("KEPALA RUMAH TANGGA"));
    f->cmd_betul_Click();
    EXPECT_EQ(boxes->last().defaultText, s("KEPALA KELUARGA"));
    const auto r = rows(PosisiDalamKeluarga::Table);
    EXPECT_EQ(at(r[0], PosisiDalamKeluarga::Nama), s("KEPALA RUMAH TANGGA"));
    EXPECT_EQ(db::asNumber(r[0][PosisiDalamKeluarga::Aktif]), 1);
    EXPECT_EQ(db::asNumber(r[0][PosisiDalamKeluarga::Nomor]), 1);
    // With the flag gone from 0 to 1, the choice of posisiBayi has to offer the row, and under its
    // new name.
    EXPECT_TRUE(ui::listEntries(*setting, lists::posisiBayi()).contains(s("KEPALA RUMAH TANGGA")));
}

TEST_F(ExtraColumns, BirthKindAddAsksBothBoxesAndNeedsOnlyTheKind) {
    // Two adds follow and one row is expected, which can be counted directly only from an empty
    // table.
    empty(Lahiran::Table);
    auto* f = open("set_lahiran");
    // Answers are used up in the order they are pushed: the first add gets "KEMBAR 5" and an empty
    // order, the second a cancelled kind and the order "3".
    boxes->pushText(s("KEMBAR 5"));
    boxes->pushText(QString());
    f->cmd_tambah_Click();
    boxes->pushCancel();
    boxes->pushText(s("3"));
    f->cmd_tambah_Click();
    // Four boxes for two adds: cancelling the kind does not suppress the box for the order.
    ASSERT_EQ(boxes->boxes.size(), 4u);
    EXPECT_EQ(boxes->boxes[0].text, s("Masukkan Tawaran Kelahiran anak"));
    EXPECT_EQ(boxes->boxes[1].text, s("Masukkan urutan kelahiran yang ditambahkan"));
    const auto r = rows(Lahiran::Table);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(at(r[0], Lahiran::Nama), s("KEMBAR 5"));
    EXPECT_EQ(db::asNumber(r[0][Lahiran::Aktif]), 1);
    EXPECT_EQ(at(r[0], Lahiran::Urutan), QString());
    // The add leaves the number null, unlike the positions, which are numbered by their place.
    EXPECT_TRUE(r[0][Lahiran::Nomor].isNull());
}

TEST_F(ExtraColumns, BirthKindCorrectionSetsTheFlagFromTheQuestionAndKeepsTheOrderUnlessTyped) {
    auto* f = open("set_lahiran");
    const auto before = rows(Lahiran::Table);
    // The order must start as "1", or finding "1" after the empty answer would prove nothing.
    ASSERT_EQ(at(before[0], Lahiran::Urutan), s("1"));
    f->DBGrid1->setCurrentRowIndex(0);

    // Only the name is corrected: the order stays.
    boxes->pushText(s("LAHIR TUNGGAL"));
    // The second box is a question with buttons, so it takes an answer and not a text. The pushes
    // must keep the order of the boxes: name, question, order.
    boxes->push(ui::Answer::No);
    boxes->pushText(QString());
    f->cmd_betul_Click();
    ASSERT_EQ(boxes->boxes.size(), 3u);
    EXPECT_EQ(boxes->boxes[0].defaultText, s("TUNGGAL"));
    EXPECT_EQ(boxes->boxes[1].text, s("Apakah Jumlah Kelahiran akan diaktifkan"));
    EXPECT_EQ(boxes->boxes[1].title, s("PENAWARAN"));
    EXPECT_EQ(boxes->boxes[1].buttons, int(ui::YesNo));
    EXPECT_EQ(boxes->boxes[1].icon, int(ui::Information));
    EXPECT_EQ(boxes->boxes[2].text, s("Masukkan urutan kelahiran yang dibetuli"));
    auto r = rows(Lahiran::Table);
    EXPECT_EQ(at(r[0], Lahiran::Nama), s("LAHIR TUNGGAL"));
    // No stores 0, and the Yes of the next round stores 1 in the same row, so the flag follows the
    // answer and not its old value.
    EXPECT_EQ(db::asNumber(r[0][Lahiran::Aktif]), 0);
    EXPECT_EQ(at(r[0], Lahiran::Urutan), s("1"));

    // A typed order replaces it; Yes makes the order free.
    boxes->pushText(s("LAHIR TUNGGAL"));
    boxes->push(ui::Answer::Yes);
    boxes->pushText(s("2"));
    f->cmd_betul_Click();
    r = rows(Lahiran::Table);
    EXPECT_EQ(db::asNumber(r[0][Lahiran::Aktif]), 1);
    EXPECT_EQ(at(r[0], Lahiran::Urutan), s("2"));
}

TEST_F(ExtraColumns, CancellingTheBirthKindStillAsksTheRestAndWritesNothing) {
    const auto before = rows(Lahiran::Table);
    auto* f = open("set_lahiran");
    f->DBGrid1->setCurrentRowIndex(1);
    boxes->pushCancel();
    boxes->push(ui::Answer::No);
    // The No and the "9" would change the flag and the order if they were written, so the
    // whole-row comparison below shows that the cancelled kind holds back the other answers too.
    boxes->pushText(s("9"));
    f->cmd_betul_Click();
    EXPECT_EQ(boxes->boxes.size(), 3u);
    EXPECT_EQ(rows(Lahiran::Table), before);
}

TEST_F(ExtraColumns, BirthKindDeletionAsksFirst) {
    const auto before = rows(Lahiran::Table);
    auto* f = open("set_lahiran");
    // The button is checked first because this form, unlike the one for positions, must have it.
    ASSERT_NE(f->cmd_hapus, nullptr);
    f->DBGrid1->setCurrentRowIndex(0);
    boxes->push(ui::Answer::Yes);
    f->cmd_hapus_Click();
    EXPECT_EQ(boxes->last().title, s("PERTANYAAN"));
    EXPECT_EQ(count(Lahiran::Table), (long long)before.size() - 1);
}

TEST_F(ExtraColumns, SexesAreDeliveredWithTheirCodesAndPlaces) {
    const auto r = rows(JenisKelamin::Table);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(at(r[0], JenisKelamin::Kode), s("L"));
    EXPECT_EQ(at(r[1], JenisKelamin::Kode), s("P"));
    // Places count from 0 here: L has 0 and P has 1. The positions in the family count from 1.
    for (size_t i = 0; i < r.size(); ++i)
        EXPECT_EQ(db::asNumber(r[i][JenisKelamin::Nomor]), double(i));
    EXPECT_EQ(ui::listEntries(*setting, lists::jenisKelamin()),
              (QStringList{s("LAKI-LAKI"), s("PEREMPUAN")}));
}

TEST_F(ExtraColumns, AValueAlreadyInTheListIsAddedAgain) {
    auto* f = open("set_agama");
    boxes->pushText(s("ISLAM"));
    f->cmd_tambah_Click();
    const QStringList agama = ui::listEntries(*setting, lists::agama());
    // Two entries means the delivered one plus the new one: the add makes no check for duplicates,
    // and the new entry stands last.
    EXPECT_EQ(agama.count(s("ISLAM")), 2);
    EXPECT_EQ(agama.back(), s("ISLAM"));
}

}  // namespace
