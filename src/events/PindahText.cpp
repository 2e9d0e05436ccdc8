/*
 * Composes destination texts from the boxes and takes a letter number apart. The functions read
 * only their argument, keep no state and do not call each other. They differ in how they treat
 * empty parts: tujuanLine and jalanDukuh leave out some of them with their separators, while
 * alamatTujuan keeps each separator.
 */
#include "events/PindahText.h"

#include <QStringList>

namespace pindahtext {

QString tujuanLine(const Tujuan& t) {
    // RT 02 alone gives " RT02 ", RT 02 with RW 05 gives " 02/05 ", and neither gives one blank.
    // The second test overrides the first.
    QString rtrw = QStringLiteral(" ");
    if (!t.rt.isEmpty()) rtrw = QStringLiteral(" RT") + t.rt + QLatin1Char(' ');
    if (!t.rw.isEmpty()) rtrw = QLatin1Char(' ') + t.rt + QLatin1Char('/') + t.rw + QLatin1Char(' ');
    QString s = rtrw;
    // The front is built from right to left: the hamlet goes before RT/RW, then the street before
    // both.
    if (!t.dukuh.isEmpty()) s = t.istilahDukuh + QLatin1Char(' ') + t.dukuh + s;
    if (!t.jalan.isEmpty()) s = t.jalan + QLatin1Char(' ') + s;
    s += t.ketDesa + t.desa;
    s += QLatin1Char(' ') + t.singkatKecamatan + QLatin1Char(' ') + t.kecamatan;
    s += QLatin1Char(' ') + t.singkatKabupaten + QLatin1Char(' ') + t.kabupaten;
    s += QLatin1Char(' ') + t.propinsi;
    s += QLatin1Char(' ') + t.negara;
    return s.left(100);
}

QString alamatTujuan(const Tujuan& t) {
    const QChar b(' ');
    const QString s = t.jalan + QStringLiteral("  ") + t.istilahDukuh + b + t.dukuh + b + t.rt +
                      QLatin1Char('/') + t.rw + b + t.singkatDesa + b + t.desa + b +
                      t.singkatKecamatan + b + t.kecamatan + b + t.singkatKabupaten + b +
                      t.kabupaten + b + t.propinsi + b + t.negara;
    return s.left(200);
}

QString jalanDukuh(const Tujuan& t) {
    // The street is tested first, so with both empty the result is the term and a blank.
    if (t.jalan.isEmpty()) return t.istilahDukuh + QLatin1Char(' ') + t.dukuh;
    if (t.dukuh.isEmpty()) return t.jalan;
    return t.jalan + QLatin1Char(' ') + t.istilahDukuh + QLatin1Char(' ') + t.dukuh;
}

QString tingkatText(movelevel::Level level) {
    switch (level) {
    case movelevel::LuarNegeri:
    case movelevel::AntarPropinsi: return QStringLiteral("Antar Propinsi Dalam Satu Negara");
    case movelevel::AntarKabupaten: return QStringLiteral("Antar Kabupaten Dalam Satu Propinsi");
    case movelevel::AntarKecamatan: return QStringLiteral("Antar Kecamatan Dalam Satu Kabupaten");
    case movelevel::AntarDesa: return QStringLiteral("Antar Desa Dalam Satu Kecamatan");
    case movelevel::SatuDesa: break;
    }
    return QStringLiteral("Dalam Satu Desa");
}

NomorSurat splitNomor(const QString& shown) {
    NomorSurat n;
    QString rest = shown;
    // Takes the part after the last "/" and shortens rest by it; without a "/" it takes everything
    // and leaves rest empty. "A/B/12/33/2010" gives year 2010, village 33, number 12 and code
    // "A/B"; "12/2010" leaves number and code empty.
    const auto takeLast = [&rest]() {
        const int at = rest.lastIndexOf(QLatin1Char('/'));
        if (at < 0) {
            const QString all = rest;
            rest.clear();
            return all;
        }
        const QString part = rest.mid(at + 1);
        rest = rest.left(at);
        return part;
    };
    // The order of the three calls decides which part lands where.
    n.tahun = takeLast();
    n.desa = takeLast();
    n.nomor = takeLast();
    n.kode = rest;
    return n;
}

}  // namespace pindahtext
