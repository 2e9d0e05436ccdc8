/*
 * Spells a rupiah amount by cutting its digits into groups of three and joining the words of each
 * group with its scale word, from the highest group down. The blanks are part of the result, so
 * the pieces must keep theirs: 1500 gives groups 1 and 500, hence "  SATU", " RIBU", " LIMA RATUS"
 * and " RUPIAH".
 */
#include "common/AmountInWords.h"

#include <QStringList>

namespace common {

namespace {

// The entry for 1 is empty because its word depends on the place: "SE" before RATUS and BELAS,
// "SATU" as a unit.
const char* const kDigit[10] = {"",      "",      "DUA ",     "TIGA ",    "EMPAT ",
                                "LIMA ", "ENAM ", "TUJUH ",   "DELAPAN ", "SEMBILAN "};
// Scale word of the group of thousands k (k = 1 thousands, 2 millions, ...).
const char* const kScale[] = {"",        "RIBU",         "JUTA",        "MILYAR",
                              "TRILYUN", "RIBU TRILYUN", "JUTA TRILYUN"};

// One group of one to three digits, each spoken digit one piece led by a blank.
QString spellGroup(const QString& g) {
    QString out;
    QString beforeTeen;
    bool teen = false;
    const int len = g.size();
    for (int i = 0; i < len; ++i) {
        const int d = g[i].unicode() - u'0';
        const int place = len - 1 - i;  // 2 hundreds, 1 tens, 0 units
        if (d == 0) continue;
        if (place == 2) {
            out += QLatin1Char(' ') + QLatin1String(d == 1 ? "SE" : kDigit[d]) + QLatin1String("RATUS");
        } else if (place == 1) {
            if (d == 1) {
                teen = true;
                beforeTeen = out;
                out += QLatin1String(" SEPULUH");
            } else {
                out += QLatin1Char(' ') + QLatin1String(kDigit[d]) + QLatin1String("PULUH");
            }
        } else if (teen) {
            // A unit after a ten of 1 replaces the SEPULUH already written: 115 goes back to "
            // SERATUS" and becomes " SERATUS LIMA BELAS". With a zero unit the loop skips on, and
            // SEPULUH stays.
            out = beforeTeen + QLatin1Char(' ') + QLatin1String(d == 1 ? "SE" : kDigit[d]) +
                  QLatin1String("BELAS");
        } else {
            out += QLatin1Char(' ') + QLatin1String(d == 1 ? "SATU" : kDigit[d]);
        }
    }
    return out;
}

}  // namespace

QString etung(text::Money amount) {
    const qint64 rounded = amount.roundedRupiah();
    if (rounded == 0) return QStringLiteral("NULL");
    const QString sign = rounded < 0 ? QStringLiteral("MINUS ") : QString();
    // Adding 1 before negating keeps the smallest qint64 from overflowing; -5 becomes 4, then 5.
    const quint64 mag = rounded < 0 ? static_cast<quint64>(-(rounded + 1)) + 1
                                    : static_cast<quint64>(rounded);
    const QString digits = QString::number(mag);

    // Groups of three from the right; groups[0] the units.
    QStringList groups;
    for (int end = digits.size(); end > 0; end -= 3) {
        const int start = std::max(0, end - 3);
        groups.append(digits.mid(start, end - start));
    }
    const auto scaleOf = [](int k) {
        return QLatin1String(kScale[std::min<int>(k, int(std::size(kScale)) - 1)]);
    };
    QString out = QLatin1Char(' ') + spellGroup(groups.last());
    for (int k = groups.size() - 2; k >= 0; --k) {
        out += QLatin1Char(' ');
        // A group of zeros gets no scale word but keeps its blank, so 1000000 reads "  SATU JUTA
        // RUPIAH" with two blanks before the last word.
        if (groups[k + 1].toInt() != 0) out += scaleOf(k + 1);
        out += spellGroup(groups[k]);
    }
    return sign + out + QStringLiteral(" RUPIAH");
}

QString etungText(const QString& source) {
    const auto amount = text::readAmount(source, /*allowSign=*/true);
    return amount ? etung(*amount) : QStringLiteral("NULL");
}

}  // namespace common
