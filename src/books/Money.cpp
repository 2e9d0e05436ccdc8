/*
 * Turns signed amounts into Indonesian-style text by splitting the magnitude into whole rupiah and
 * a four-digit fraction, then putting the minus back in front.
 */
#include "books/Money.h"

namespace books {

namespace {

QString grouped(quint64 whole) {
    QString digits = QString::number(whole);
    QString out;
    const int n = int(digits.size());
    for (int i = 0; i < n; ++i) {
        // A dot goes in where a multiple of three digits remains: 1234567 becomes "1.234.567".
        if (i > 0 && (n - i) % 3 == 0) out += QLatin1Char('.');
        out += digits[i];
    }
    return out;
}

// Adding 1 before negating keeps the lowest qint64 from overflowing: -5 gives 4, then 5.
quint64 magnitude(Money v) { return v < 0 ? quint64(-(v + 1)) + 1 : quint64(v); }

QString decimalsOf(quint64 frac) {
    // Padding keeps leading zeros: 25 gives "0025", 2500 gives "25", 0 ends empty.
    QString d = QStringLiteral("%1").arg(frac, 4, 10, QLatin1Char('0'));
    while (d.endsWith(QLatin1Char('0'))) d.chop(1);
    return d;
}

}  // namespace

QString formatAmount(Money value) {
    const quint64 m = magnitude(value);
    // Halves round away from zero: 15000 units give "2", while -4999 gives "" without a minus.
    const quint64 whole = m / quint64(kRupiah) + (m % quint64(kRupiah) >= quint64(kRupiah) / 2 ? 1 : 0);
    if (whole == 0) return QString();
    return (value < 0 ? QStringLiteral("-") : QString()) + grouped(whole);
}

// The comma stays even without decimals: "1.500,", and ",5" below one rupiah.
QString formatAmountDecimals(Money value) {
    const quint64 m = magnitude(value);
    const quint64 whole = m / quint64(kRupiah);
    const QString intPart = whole == 0 ? QString() : grouped(whole);
    if (m == 0) return QStringLiteral(",");
    return (value < 0 ? QStringLiteral("-") : QString()) + intPart + QLatin1Char(',') +
           decimalsOf(m % quint64(kRupiah));
}

QString plainAmount(Money value) {
    const quint64 m = magnitude(value);
    QString s = (value < 0 ? QStringLiteral("-") : QString()) + QString::number(m / quint64(kRupiah));
    const QString d = decimalsOf(m % quint64(kRupiah));
    if (!d.isEmpty()) s += QLatin1Char(',') + d;
    return s;
}

}  // namespace books
