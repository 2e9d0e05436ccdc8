#pragma once
// The monthly population report around one registration save: the register's four groups
// (WNI men, WNI women, other men, other women) and the month's event list and moves, counted
// by the report's own counts before and after the save. What the save added must keep the
// report's balance closed: after = before + births - deaths + arrivals - departures, group by
// group, every person of the save one row of its kind, and an arrival's or departure's people
// among the moves of its level in the same groups.

#include <gtest/gtest.h>

#include <QDate>

#include "platform/db/Database.h"
#include "reports/MutasiCount.h"

namespace events_test {

class MonthlyBalance {
public:
    MonthlyBalance(const db::Database& penduduk, const QDate& today) : pdd_(penduduk) {
        period_.index = today.month();
        period_.year = today.year();
        take(before_);
    }

    // kind: 0 births, 1 deaths, 2 arrivals, 3 departures; people: the persons the save
    // registered; level: the level of the move (arrivals and departures).
    void expectSaved(int kind, long long people, int level = 0) const {
        Counts after;
        take(after);
        std::array<std::array<long long, 4>, 4> added{};
        for (size_t k = 0; k < 4; ++k)
            for (size_t g = 0; g < 4; ++g)
                added[k][g] = after.sums.group[k][g] - before_.sums.group[k][g];
        for (size_t g = 0; g < 4; ++g) {
            EXPECT_EQ(after.groups[g],
                      before_.groups[g] + added[0][g] - added[1][g] + added[2][g] - added[3][g])
                << "group " << g << ": before " << before_.groups[g] << ", births " << added[0][g] << ", deaths " << added[1][g] << ", arrivals " << added[2][g] << ", departures " << added[3][g];
        }
        for (size_t k = 0; k < 4; ++k) {
            long long n = 0;
            for (size_t g = 0; g < 4; ++g) n += added[k][g];
            EXPECT_EQ(n, int(k) == kind ? people : 0) << "event kind " << k;
        }
        EXPECT_EQ(after.rows - before_.rows, size_t(people));
        if (kind < 2) return;
        const auto& now = kind == 2 ? after.moves.datang : after.moves.pindah;
        const auto& then = kind == 2 ? before_.moves.datang : before_.moves.pindah;
        for (size_t j = 0; j < 4; ++j)
            EXPECT_EQ(now[size_t(4 * level) + j] - then[size_t(4 * level) + j], added[size_t(kind)][j])
                << "moves of level " << level << ", group " << j;
    }

private:
    struct Counts {
        std::array<long long, 4> groups{};
        mutasi::EventSums sums;
        mutasi::Moves moves;
        size_t rows = 0;
    };
    void take(Counts& c) const {
        c.groups = mutasi::countRegister(pdd_, mutasi::Lists{}, period_.year, period_.year).groups;
        const auto rows = mutasi::eventList(pdd_, period_);
        for (const auto& r : rows) c.sums.add(r);
        c.rows = rows.size();
        c.moves = mutasi::moves(pdd_, period_);
    }

    const db::Database& pdd_;
    mutasi::Period period_;
    Counts before_;
};

}  // namespace events_test
