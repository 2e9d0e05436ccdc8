// Deleting an entry that residents carry: the question says how many carry it and, for a list
// the recap counts, that they then count as "Data Kosong / salah"; the counts after the deletion
// show exactly that. An entry no one carries is asked as before.

#include "common/CountEngine.h"
#include "lookup_fixture.h"
#include "settings/LookupListForm.h"
#include "support/ResidentRow.h"

namespace {

using namespace lookup;

class LookupCarriers : public LookupOffice {
protected:
    void SetUp() override {
        LookupOffice::SetUp();
        pdd = office->open(QString::fromUtf8(dbfile::Penduduk));
        pdd->remove(QString::fromUtf8(Penduduk::Table), {});
        empty(Pekerjaan::Table);
        for (const char* v : {"BURUH", "PETANI", "NELAYAN"}) {
            std::vector<QVariant> row(Pekerjaan::FieldCount);
            row[Pekerjaan::Nama] = s(v);
            insert(Pekerjaan::Table, row);
        }
        int n = 0;
        for (const auto& [kerja, dukuh] : {std::pair{"PETANI", "KRAJAN"}, {"petani", "KRAJAN"}, {"PETANI", "SAWAH"},
                                           {"BURUH", "SAWAH"}, {"BURUH", "KRAJAN"}}) {
            ++n;
            ResidentRow(QString::number(n))
                .set(Penduduk::Pekerjaan, s(kerja))
                .set(Penduduk::Dukuh, s(dukuh))
                .set(Penduduk::Desa, s("SUKAMAJU"))
                .set(Penduduk::JenisKelamin, n % 2 ? s("L") : s("P"))
                .insertInto(*pdd);
        }
    }

    // The residents no occupation of the list accounts for, as the recap works it out: those
    // found less those the list's counters hold.
    long long withoutOccupation() {
        long long found = 0;
        const auto counts = counting::listCounts(*pdd, *setting, QString::fromUtf8(Penduduk::Table), {}, {},
                                                 counting::kRecapBlocks, &found);
        long long listed = 0;
        for (const counting::ListCount& c : counts)
            if (c.list == QString::fromUtf8(Pekerjaan::Table)) listed += c.laki + c.perempuan + c.lain;
        return found - listed;
    }

    db::DatabasePtr pdd;
};

TEST_F(LookupCarriers, TheQuestionSaysWhoCarriesTheOccupationAndTheCountsShowThemAfterwards) {
    auto* f = open("set_kerjaan");
    f->DBGrid1->setCurrentRowIndex(1);   // PETANI
    EXPECT_EQ(withoutOccupation(), 0);

    boxes->push(ui::Answer::No);
    f->cmd_hapus_Click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text,
              s("\"PETANI\" tercatat pada 3 penduduk; data mereka tidak berubah.\r\n"
                "Sesudah dihapus, mereka dihitung sebagai \"Data Kosong / salah\" pada rekapitulasi laporan.\r\n"
                "Apakah \"PETANI\" akan dihapus dari daftar ?"));
    EXPECT_EQ(boxes->last().defaultButton, 1);
    EXPECT_EQ(count(Pekerjaan::Table), 3);

    boxes->push(ui::Answer::Yes);
    f->cmd_hapus_Click();
    EXPECT_EQ(count(Pekerjaan::Table), 2);
    EXPECT_EQ(withoutOccupation(), 3);
    EXPECT_EQ(pdd->count(QString::fromUtf8(Penduduk::Table), db::Criteria::eq(Penduduk::Pekerjaan, s("PETANI"))), 2)
        << "the residents keep their text";

    // An occupation no one carries is asked as before.
    boxes->clear();
    f->DBGrid1->setCurrentRowIndex(1);   // NELAYAN
    boxes->push(ui::Answer::No);
    f->cmd_hapus_Click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, s("Apakah \"NELAYAN\" akan dihapus dari daftar ?"));
}

// A hamlet is no block of the recap: the question gives the number alone.
TEST_F(LookupCarriers, AHamletOfTheVillageGivesItsNumber) {
    empty(Dukuh::Table);
    insert(Dukuh::Table, {s("SUKAMAJUKRAJAN"), s("KRAJAN"), s("SUKAMAJU")});
    insert(Dukuh::Table, {s("LAINKRAJAN"), s("KRAJAN"), s("LAIN")});
    auto* f = open("set_dukuh");
    for (const auto& [row, text] : {std::pair{0, "\"KRAJAN\" tercatat pada 3 penduduk; data mereka tidak berubah.\r\n"
                                                 "Apakah \"KRAJAN\" akan dihapus dari daftar ?"},
                                    {1, "Apakah \"KRAJAN\" akan dihapus dari daftar ?"}}) {
        SCOPED_TRACE(row);
        f->DBGrid1->setCurrentRowIndex(row);
        boxes->push(ui::Answer::No);
        f->cmd_hapus_Click();
        EXPECT_EQ(boxes->last().text, s(text));
    }
    EXPECT_EQ(count(Dukuh::Table), 2);
}

}  // namespace
