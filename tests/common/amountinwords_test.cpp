// The amount in words of the receipts, blanks exact, and a words reader that reads them back.
#include "common/AmountInWords.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace {

using text::Money;

// The result is dereferenced unchecked, so callers must stay within what Money can hold. A rupiah
// is 10000 units, which puts the limit at 922337203685477 either way.
Money rp(qint64 r) { return *Money::fromRupiah(r); }

TEST(AmountInWords, Table) {
    // Units are ten-thousandths of a rupiah. The blanks are part of the expected text: two lead
    // it, some digit words such as LIMA carry one behind them, and each empty group of three below
    // a scale word adds one more. So 1000000 rupiah has two blanks after JUTA for its empty
    // thousands, and 2000000000 has three after MILYAR.
    const struct { qint64 units; const char* words; } cases[] = {
        {0, "NULL"},
        {10000, "  SATU RUPIAH"},
        {50000, "  LIMA  RUPIAH"},
        {100000, "  SEPULUH RUPIAH"},
        {110000, "  SEBELAS RUPIAH"},
        {120000, "  DUA BELAS RUPIAH"},
        {150000, "  LIMA BELAS RUPIAH"},
        {190000, "  SEMBILAN BELAS RUPIAH"},
        {210000, "  DUA PULUH SATU RUPIAH"},
        {1000000, "  SERATUS RUPIAH"},
        {1010000, "  SERATUS SATU RUPIAH"},
        {1050000, "  SERATUS LIMA  RUPIAH"},
        {1110000, "  SERATUS SEBELAS RUPIAH"},
        {10000000, "  SATU RIBU RUPIAH"},
        {10010000, "  SATU RIBU SATU RUPIAH"},
        {10110000, "  SATU RIBU SEBELAS RUPIAH"},
        {20050000, "  DUA  RIBU LIMA  RUPIAH"},
        {110000000, "  SEBELAS RIBU RUPIAH"},
        {125000000, "  DUA BELAS RIBU LIMA RATUS RUPIAH"},
        {1032500000, "  SERATUS TIGA  RIBU DUA RATUS LIMA PULUH RUPIAH"},
        {10000000000, "  SATU JUTA  RUPIAH"},
        {10000010000, "  SATU JUTA  SATU RUPIAH"},
        {10005000000, "  SATU JUTA  LIMA RATUS RUPIAH"},
        {50000000000, "  LIMA  JUTA  RUPIAH"},
        {20000000000000, "  DUA  MILYAR   RUPIAH"},
        {9999999999990000, "  SEMBILAN RATUS SEMBILAN PULUH SEMBILAN  MILYAR SEMBILAN RATUS "
                           "SEMBILAN PULUH SEMBILAN  JUTA SEMBILAN RATUS SEMBILAN PULUH SEMBILAN  "
                           "RIBU SEMBILAN RATUS SEMBILAN PULUH SEMBILAN  RUPIAH"},
        {-15000000, "MINUS   SATU RIBU LIMA RATUS RUPIAH"},
        {15007000, "  SATU RIBU LIMA RATUS SATU RUPIAH"},   // 1500.7 rounds up
        {15005000, "  SATU RIBU LIMA RATUS SATU RUPIAH"},   // a half away from zero
        {15004999, "  SATU RIBU LIMA RATUS RUPIAH"},
        {4999, "NULL"},                                     // below a half
        {-4999, "NULL"},                                    // no sign on a rounded zero
        {std::numeric_limits<qint64>::max(),
         "  SEMBILAN RATUS DUA PULUH DUA  TRILYUN TIGA RATUS TIGA PULUH TUJUH  MILYAR DUA RATUS "
         "TIGA  JUTA ENAM RATUS DELAPAN PULUH LIMA  RIBU EMPAT RATUS TUJUH PULUH DELAPAN  RUPIAH"},
        {std::numeric_limits<qint64>::min(),
         "MINUS   SEMBILAN RATUS DUA PULUH DUA  TRILYUN TIGA RATUS TIGA PULUH TUJUH  MILYAR DUA "
         "RATUS TIGA  JUTA ENAM RATUS DELAPAN PULUH LIMA  RIBU EMPAT RATUS TUJUH PULUH DELAPAN  "
         "RUPIAH"},
    };
    // The two ends of qint64 are 922337203685477.58 rupiah in size, so both round up to a last
    // group of 478. The lowest value has no positive counterpart in qint64, so its sign cannot be
    // taken off by plain negation.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.units);
        EXPECT_EQ(common::etung(Money::fromUnits(c.units)), QString::fromUtf8(c.words));
    }
}

// The comma starts the decimals and the dot only groups thousands, which is why "1,5" is an amount
// and "1.5" is not. NULL answers both a zero and a text that is no amount.
TEST(AmountInWords, SourceTextGoesByTheAmountReader) {
    const struct { const char* source; const char* words; } cases[] = {
        {"", "NULL"},
        {"abc", "NULL"},
        {"0", "NULL"},
        {"125000 Rp", "NULL"},        // no amount by the reader
        {"1,5", "  DUA  RUPIAH"},     // one and a half, rounded
        {"1.525.000", "  SATU JUTA LIMA RATUS DUA PULUH LIMA  RIBU RUPIAH"},
        {"1525000", "  SATU JUTA LIMA RATUS DUA PULUH LIMA  RIBU RUPIAH"},
        {"-1.500", "MINUS   SATU RIBU LIMA RATUS RUPIAH"},
        {"1.5", "NULL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(common::etungText(QString::fromUtf8(c.source)), QString::fromUtf8(c.words));
    }
}

// Reads the words back into whole rupiah; -1 for a text that is not well formed.
qint64 readWords(QString w) {
    if (w == QLatin1String("NULL")) return 0;
    if (!w.endsWith(QLatin1String(" RUPIAH"))) return -1;
    w.chop(7);
    bool negative = false;
    if (w.startsWith(QLatin1String("MINUS "))) { negative = true; w.remove(0, 6); }
    // A word's index is its value. The empty entry only holds place 0, so a real digit gives d > 0
    // and an unknown word -1.
    static const QStringList digit = {"", "SATU", "DUA", "TIGA", "EMPAT", "LIMA", "ENAM",
                                      "TUJUH", "DELAPAN", "SEMBILAN"};
    // Runs of blanks vanish here, so this reader accepts wrong spacing; only the exact comparisons
    // above check the blanks.
    const QStringList tokens = w.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    qint64 total = 0, group = 0, pending = 0;
    for (const QString& t : tokens) {
        const int d = digit.indexOf(t);
        // A digit waits in pending until the next word tells its weight, so two digits in a row
        // are malformed.
        if (d > 0) { if (pending) return -1; pending = d; continue; }
        if (t == QLatin1String("SERATUS")) group += 100;
        else if (t == QLatin1String("SEPULUH")) group += 10;
        else if (t == QLatin1String("SEBELAS")) group += 11;
        else if (t == QLatin1String("RATUS")) { if (!pending) return -1; group += pending * 100; pending = 0; }
        else if (t == QLatin1String("PULUH")) { if (!pending) return -1; group += pending * 10; pending = 0; }
        else if (t == QLatin1String("BELAS")) { if (!pending) return -1; group += 10 + pending; pending = 0; }
        else {
            static const QStringList scale = {"", "RIBU", "JUTA", "MILYAR", "TRILYUN"};
            const int k = scale.indexOf(t);
            if (k <= 0) return -1;
            qint64 mul = 1;
            for (int i = 0; i < k; ++i) mul *= 1000;
            // A scale word closes its group. DUA BELAS RIBU LIMA RATUS: pending 2, group 12, total
            // 12000, then pending 5, group 500, and the end makes 12500.
            total += (group + pending) * mul;
            group = pending = 0;
        }
    }
    // The units group has no scale word to close it, so it is added here.
    total += group + pending;
    return negative ? -total : total;
}

TEST(AmountInWords, WordsReadBackToTheAmount) {
    for (qint64 r = 0; r <= 1000000; ++r) {
        const QString w = common::etung(rp(r));
        if (readWords(w) != r) FAIL() << r << " reads as " << w.toStdString();
    }
    std::mt19937_64 gen(7);
    // These are the largest whole rupiah whose units still fit qint64, so rp() holds a value for
    // every draw. The fixed seed repeats the same draws on each run.
    std::uniform_int_distribution<qint64> any(-922337203685477LL, 922337203685477LL);
    for (int i = 0; i < 20000; ++i) {
        const qint64 r = any(gen);
        const QString w = common::etung(rp(r));
        if (readWords(w) != r) FAIL() << r << " reads as " << w.toStdString();
    }
    EXPECT_EQ(readWords(common::etung(rp(999999999999LL))), 999999999999LL);
}

}  // namespace
