// The sheets of the monthly report from given counts: the education table with and without
// its incomplete-data row, the age-group table, an empty tally table.
#include <gtest/gtest.h>

#include "platform/db/Database.h"
#include "platform/office/Workbook.h"
#include "reports/MutasiSheets.h"

namespace {

mutasi::Head head() {
    mutasi::Head h;
    h.desa = QStringLiteral("Sukamaju");
    h.kepalaDesa = QStringLiteral("H. Slamet");
    h.judulKepalaDesa = QStringLiteral("Kepala Desa");
    h.today = QDate(2010, 6, 15);
    return h;
}

QString row(office::Sheet* s, int r, int c1, int c2) {
    QStringList out;
    for (int c = c1; c <= c2; ++c) out << db::asText(s->value(r, c));
    return out.join(u'|');
}

TEST(MonthlySheets, EducationTableShowsTheUncountedResidents) {
    const std::vector<mutasi::Education> levels = {{"A", 3, 2}, {"B", 0, 0}, {"C", 0, 4}};
    struct Case {
        long long residents;
        const char* row7;
        const char* total;
    };
    const Case cases[] = {{10, "3|Data kosong / tidak lengkap|||1", "JUMLAH||3|6|10"},
                          {9, "||||", "JUMLAH||3|6|9"}};
    for (const Case& c : cases) {
        office::Workbook book;
        mutasi::fillPendidikan(book, head(), levels, c.residents);
        office::Sheet* s = book.sheet(QStringLiteral("Pendidikan"));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(row(s, 5, 1, 5), "1|A|3|2|5");
        EXPECT_EQ(row(s, 6, 1, 5), "2|C||4|4");   // no men: the cell stays empty
        EXPECT_EQ(row(s, 7, 1, 5), QString::fromUtf8(c.row7));
        EXPECT_EQ(row(s, 8, 1, 5), QString::fromUtf8(c.total));
        EXPECT_EQ(db::asText(s->value(10, 3)).left(10), "Sukamaju, ");
        EXPECT_EQ(db::asText(s->value(11, 3)), "Kepala Desa Sukamaju");
        EXPECT_EQ(db::asText(s->value(14, 3)), "H. Slamet");
        EXPECT_EQ(s->columnWidth(2), 37.0);
    }
    // An empty register: no level, the total on row 6.
    office::Workbook empty;
    mutasi::fillPendidikan(empty, head(), {{"A", 0, 0}}, 0);
    EXPECT_EQ(row(empty.sheet(QStringLiteral("Pendidikan")), 6, 1, 5), "JUMLAH||0|0|0");
}

TEST(MonthlySheets, AgeGroupTableTotalsMenAndWomen) {
    // Three men aged 2, a woman of 70, a man without a birth date.
    std::array<long long, 31> lain{};
    lain[1] = 3;
    lain[30] = 1;
    lain[29] = 1;
    office::Workbook book;
    mutasi::fillKelompokUmur(book, head(), lain);
    office::Sheet* s = book.sheet(QStringLiteral("KEL.UMUR"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(db::asText(s->value(1, 1)), "JUMLAH PENDUDUK BERDASARKAN KELOMPOK UMUR");
    EXPECT_EQ(row(s, 6, 1, 2), "3|0");
    EXPECT_EQ(row(s, 6, 29, 32), "1|1|4|1");
    EXPECT_EQ(row(s, 4, 1, 1) + row(s, 4, 3, 3) + row(s, 4, 29, 29) + row(s, 4, 31, 31), "00-0405-09>70JUMLAH");
    EXPECT_EQ(db::asText(s->value(13, 24)), "H. Slamet");
    EXPECT_EQ(s->columnWidth(31), 7.0);
}

TEST(MonthlySheets, AnEmptyTallyTableLeavesOnlyItsTotal) {
    office::Workbook book;
    office::Sheet* s = book.addSheet(QStringLiteral("Pekerjaan"));
    mutasi::fillTally(s, head(), {}, false);
    EXPECT_EQ(db::asText(s->value(6, 1)), "JUMLAH");
    EXPECT_EQ(row(s, 6, 3, 17), "0|0|0|0|0|0|0|0|0|0|0|0|0|0|0");
    EXPECT_EQ(db::asText(s->value(8, 13)).left(10), "Sukamaju, ");
    EXPECT_EQ(db::asText(s->value(9, 13)), "Kepala Desa Sukamaju");
    EXPECT_EQ(db::asText(s->value(12, 13)), "H. Slamet");
    // Three categories: men 6-8, women 9-11, the total on 12, its column sums.
    mutasi::Tally a{"A", {}}, b{"B", {}}, c{"C", {}};
    a.n[1] = 2;    // men, first group, under 5
    b.n[31] = 1;   // women, second group, under 5
    c.n[17] = 4;   // women, first group, 46 and over
    c.n[47] = 5;   // the third group counts in the total only
    office::Sheet* u = book.addSheet(QStringLiteral("Umur"));
    mutasi::fillTally(u, head(), {a, b, c}, true);
    EXPECT_EQ(row(u, 6, 1, 4) + "|" + row(u, 6, 17, 17), "Laki-laki|A|2|0|2");
    EXPECT_EQ(row(u, 10, 1, 4), "|B|0|1");
    EXPECT_EQ(row(u, 11, 2, 2) + "|" + row(u, 11, 15, 17), "C|4|0|4");
    EXPECT_EQ(row(u, 12, 1, 4) + "|" + row(u, 12, 15, 17), "JUMLAH||2|1|9|0|12");
    EXPECT_EQ(db::asText(u->value(18, 13)), "H. Slamet");
}

}  // namespace
