#include "common/HariPasaran.h"

#include <QDate>
#include <QDateTime>

namespace {
const QDate& dayZero() {
    static const QDate d(1899, 12, 30);
    return d;
}
}  // namespace

long long hariNomor(const QDate& date) { return dayZero().daysTo(date); }

int hariPasaranIndex(const QDate& date) {
    if (!date.isValid()) return -1;
    // Non-negative remainder, so dates before the day numbers begin keep the five-day cycle.
    const long long k = (hariNomor(date) - 3) % 5;
    return int(k < 0 ? k + 5 : k);
}

QString hariPasaran(const QDate& date) {
    static const char* const names[] = {"Pon", "Wage", "Kliwon", "Legi", "Pahing"};
    const int k = hariPasaranIndex(date);
    return k < 0 ? QString() : QString::fromLatin1(names[k]);
}

QString hariPasaran(const QDateTime& moment) {
    return moment.isValid() ? hariPasaran(moment.date()) : QString();
}
