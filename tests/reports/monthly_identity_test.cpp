// The balance over a generated year: each month's events registered, each month's report made
// at the month's close; every report must close on itself and on the next.
#include "monthly_fixture.h"

#include "install/RegisterGenerator.h"

namespace rpt {
namespace {

class MonthlyIdentity : public MonthlyTest {
protected:
    using Balance = std::array<std::array<long long, 9>, 6>;   // Lapor rows 9-14, columns 4-12

    Balance lapor(office::Workbook& book) {
        Balance b{};
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 9; ++c)
                b[size_t(r)][size_t(c)] = db::asInteger(book.sheet(QStringLiteral("Lapor"))->value(9 + r, 4 + c));
        return b;
    }
    // The register's four groups as a bare count: WNI by citizenship in any case, a man by the
    // first letter of the sex in any case.
    std::array<long long, 4> bareGroups() {
        std::array<long long, 4> g{};
        const db::TableLayout l = pdd->layout(QString::fromUtf8(Penduduk::Table));
        for (const auto& r : pdd->query(
                 QStringLiteral("SELECT upper(%1) = 'WNI', upper(substr(%2, 1, 1)) = 'L', COUNT(*) FROM PENDUDUK GROUP BY 1, 2")
                     .arg(db::quotedName(l.at(Penduduk::Kewargaan).name), db::quotedName(l.at(Penduduk::JenisKelamin).name))))
            g[size_t((db::asInteger(r[0]) ? 0 : 2) + (db::asInteger(r[1]) ? 0 : 1))] = db::asInteger(r[2]);
        return g;
    }
    static std::array<long long, 9> row(const std::array<long long, 4>& g) {
        return {g[0], g[1], g[0] + g[1], g[2], g[3], g[2] + g[3], g[0] + g[2], g[1] + g[3], g[0] + g[1] + g[2] + g[3]};
    }
    // The month's moves of levels 1-5 as a bare count, as LapBln lays them out.
    QString bareMoves(const char* table, int year, int month) {
        const db::TableLayout l = pdd->layout(QString::fromUtf8(table));
        const auto col = [&](int f) { return db::quotedName(l.at(f).name); };
        long long n[6][4] = {};
        for (const auto& r : pdd->query(
                 QStringLiteral("SELECT %1, %2 = 'WNI', %3 = 'L' FROM %4 WHERE substr(%5, 1, 7) = ?")
                     .arg(col(Pindah::TingkatPindah), col(Penduduk::Kewargaan), col(Penduduk::JenisKelamin),
                          db::quotedName(QString::fromUtf8(table)), col(Penduduk::TglMasukDs)),
                 {QStringLiteral("%1-%2").arg(year).arg(month, 2, 10, QLatin1Char('0'))})) {
            const long long level = db::asInteger(r[0]);
            if (level >= 1 && level <= 5)
                ++n[level][(db::asInteger(r[1]) ? 0 : 2) + (db::asInteger(r[2]) ? 0 : 1)];
        }
        QStringList out;
        for (int k = 1; k <= 5; ++k)
            for (int j = 0; j < 4; ++j) out << QString::number(n[k][j]);
        return out.join(u',');
    }
    static QString sheetMoves(office::Workbook& book, bool arrivals) {
        const int cols[2][4] = {{4, 5, 6, 8}, {17, 18, 20, 21}};
        QStringList out;
        for (int k = 1; k <= 5; ++k)
            for (int j = 0; j < 4; ++j)
                out << db::asText(book.sheet(QStringLiteral("LapBln"))->value(20 + k, cols[arrivals][j]));
        return out.join(u',');
    }
};

TEST_F(MonthlyIdentity, AGeneratedYearBalancesMonthByMonthAndAsAWhole) {
    install::RegisterOptions o;
    o.seed = 77;
    o.today = QDate(2009, 12, 31);
    o.wnaPercent = 15;
    install::RegisterGenerator::fill(*pdd, 300, o);
    const std::array<long long, 4> before = bareGroups();
    ASSERT_GT(before[2] + before[3], 0);   // foreigners in the register

    std::vector<Balance> months;
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        const install::MonthResult events =
            install::RegisterGenerator::month(*pdd, 2010, m, {3 + m % 3, 2, 2, 2}, o);
        const QDate close = QDate(2010, m, 1).addMonths(1).addDays(-1);
        office->clock().set(QDateTime(close, QTime(16, 0)));
        frm_mutasi* f = open();
        f->runMonth(m, 2010);
        ui::flushDeletedForms();
        office::Workbook book;
        ASSERT_TRUE(book.open(reportPath(m, QStringLiteral("2010"))));
        const Balance b = lapor(book);
        for (int c = 0; c < 9; ++c)
            EXPECT_EQ(b[0][c] + b[1][c] + b[3][c] - b[2][c] - b[4][c], b[5][c]) << "column " << 4 + c;
        EXPECT_EQ(b[5], row(bareGroups()));
        for (int k = 0; k < 4; ++k) {
            std::array<long long, 4> g{};
            for (int j = 0; j < 4; ++j) g[size_t(j)] = events.people[k][j];
            EXPECT_EQ(b[size_t(1 + k)], row(g)) << "event " << k;
        }
        if (m == 1) {
            EXPECT_EQ(b[0], row(before));
        } else {
            EXPECT_EQ(b[0], months.back()[5]);
        }
        months.push_back(b);

        // "Mutasi": a row per event and a total that is the balance's.
        office::Sheet* mut = book.sheet(QStringLiteral("Mutasi"));
        long long people = 0;
        for (int k = 0; k < 4; ++k) people += events.total(k);
        const int total = 9 + int(people);
        EXPECT_EQ(db::asText(mut->value(total, 2)), "JUMLAH");
        EXPECT_EQ(db::asInteger(mut->value(total - 1, 1)), people);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(db::asInteger(mut->value(total, 18 + k)), b[size_t(1 + k)][8]);

        // Lapmutasi: the month's row holds the balance's group sums and the moves.
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(lapmutasi(m, 4 * (k - 1) + 1, 4 * k),
                      QStringLiteral("%1|%2|%3|%4").arg(b[size_t(k)][0]).arg(b[size_t(k)][1]).arg(b[size_t(k)][3]).arg(b[size_t(k)][4]));
        EXPECT_EQ(lapmutasi(m, 17, 36).replace(u'|', u','), bareMoves(Pendatang::Table, 2010, m));
        EXPECT_EQ(lapmutasi(m, 37, 56).replace(u'|', u','), bareMoves(Pindah::Table, 2010, m));
        EXPECT_EQ(sheetMoves(book, false), bareMoves(Pindah::Table, 2010, m));
        EXPECT_EQ(sheetMoves(book, true), bareMoves(Pendatang::Table, 2010, m));

        // The age groups count the same men and women as the register.
        office::Sheet* ages = book.sheet(QStringLiteral("KEL.UMUR"));
        EXPECT_EQ(db::asInteger(ages->value(6, 31)), b[5][6]);
        EXPECT_EQ(db::asInteger(ages->value(6, 32)), b[5][7]);
        EXPECT_EQ(scratchRows(), 0);
    }

    // The whole year spans January's start to December's end.
    frm_mutasi* f = open();
    ui::setListIndex(f->Combo1, 0);
    f->txt_tahun->setText(QStringLiteral("2010"));
    f->PROSESa();
    office::Workbook year;
    ASSERT_TRUE(year.open(reportPath(0, QStringLiteral("2010"))));
    const Balance y = lapor(year);
    EXPECT_EQ(y[0], months.front()[0]);
    EXPECT_EQ(y[5], months.back()[5]);
    for (int r = 1; r <= 4; ++r) {
        std::array<long long, 9> sum{};
        for (const Balance& b : months)
            for (int c = 0; c < 9; ++c) sum[size_t(c)] += b[size_t(r)][size_t(c)];
        EXPECT_EQ(y[size_t(r)], sum) << "row " << 9 + r;
    }
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

}  // namespace
}  // namespace rpt
