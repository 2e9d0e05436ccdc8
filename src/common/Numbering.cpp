#include "common/Numbering.h"

#include "common/FormFiles.h"
#include "common/Layouts.h"
#include "common/LayoutsPenduduk.h"
#include "common/LayoutsSetting.h"
#include "common/RegisterIndexes.h"
#include "platform/db/Database.h"
#include "platform/ui/DamagedFiles.h"

#include <limits>

namespace numbering {
namespace {

constexpr long long kMax = std::numeric_limits<long long>::max();

// The register's numeric value of a text field in SQL, the same rule as leadingValue: a text
// that does not begin with a digit (after blanks) is 0; the engine's cast reads the leading
// digits and saturates on overflow.
QString leadingValueSql(const QString& column) {
    return QStringLiteral("CASE WHEN ltrim(%1, ' ') GLOB '[0-9]*' "
                          "THEN CAST(ltrim(%1, ' ') AS INTEGER) ELSE 0 END").arg(column);
}

long long maxOf(db::Database& d, const QString& sql) {
    const auto rows = d.query(sql);
    if (rows.empty() || rows[0].empty() || rows[0][0].isNull()) return 0;
    return std::max(0LL, rows[0][0].toLongLong());
}

long long highestIn(db::Database& d, const QString& table, int field) {
    if (!d.hasTable(table)) return 0;
    const QString column = db::quotedName(d.field(table, field).name);
    // Texts that begin with a digit lie in one range of the field's (case-blind) index, so the
    // engine reads only the index; the engine's cast reads the leading digits, as leadingValue.
    const long long digits = maxOf(
        d, QStringLiteral("SELECT max(CAST(%1 AS INTEGER)) FROM %2 "
                          "WHERE %1 >= '0' COLLATE NOCASE AND %1 < ':' COLLATE NOCASE")
               .arg(column, db::quotedName(table)));
    // Leading blanks are skipped by the rule: those few rows are read apart.
    const long long blanks = maxOf(
        d, QStringLiteral("SELECT max(%1) FROM %2 WHERE %3 >= ' ' COLLATE NOCASE "
                          "AND %3 < '!' COLLATE NOCASE")
               .arg(leadingValueSql(column), db::quotedName(table), column));
    return std::max(digits, blanks);
}

// The highest register number of the four registers through the index of the numbers' values,
// read from its top: wherever a number's value counts (its first character after blanks a digit)
// the engine's cast reads that very value, so the first row whose value counts as indexed is the
// highest of its register; a text the cast reads otherwise ("+900", a tab in front) is 0 to the
// register and passed by. One statement, which names the indexes: a file that lacks a register
// or an index (an older one) does not take it, and is read as above.
long long highestByValueIndex(db::Database& d, const char* const (&tables)[4]) {
    QString parts;
    for (const char* t : tables) {
        const QString table = QString::fromLatin1(t);
        const QString column = db::quotedName(d.field(table, Penduduk::NoInduk).name);
        const QString value = registerindexes::noIndukValue(column);
        if (!parts.isEmpty()) parts += QStringLiteral(" UNION ALL ");
        parts += QStringLiteral("SELECT (SELECT %1 FROM %2 INDEXED BY %3 WHERE %1 > 0 AND %4 = %1 "
                                "ORDER BY %1 DESC LIMIT 1) AS v")
                     .arg(value, db::quotedName(table), db::quotedName(registerindexes::noIndukValueIndex(table)),
                          leadingValueSql(column));
    }
    return maxOf(d, QStringLiteral("SELECT max(v) FROM (%1)").arg(parts));
}long long plusOne(long long v) { return v == kMax ? kMax : v + 1; }

}  // namespace

long long leadingValue(const QString& text) {
    int i = 0;
    while (i < text.size() && text[i] == u' ') ++i;
    long long v = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        const int digit = text[i].unicode() - u'0';
        if (v > (kMax - digit) / 10) return kMax;
        v = v * 10 + digit;
    }
    return v;
}

QString rubahNomor(const QString& text, long long width, int maxZeros) {
    const long long n = text.size();
    if (width <= 0 || n > width) return text;
    const long long zeros = std::min(width - n, (long long)std::max(maxZeros, 0));
    return QString(int(zeros), u'0') + text;
}

std::optional<long long> registerWidth(db::Database& setting) {
    return registerWidth(setting.select(QString::fromLatin1(Setingan::Table), {}, {}, 1));
}

std::optional<long long> registerWidth(const db::Rows& rows) {
    if (rows.empty() || int(rows[0].size()) <= Setingan::DigitInduk) return std::nullopt;
    const QVariant& v = rows[0][Setingan::DigitInduk];
    if (v.isNull()) return std::nullopt;
    return leadingValue(db::asText(v));
}

long long highestInduk(db::Database& penduduk) {
    static const char* const tables[4] = {Penduduk::Table, Meninggal::Table, Pindah::Table, DataYangDihapus::Table};
    try {
        return highestByValueIndex(penduduk, tables);
    } catch (const db::Error&) {
    }
    long long best = 0;
    for (const char* table : tables)
        best = std::max(best, highestIn(penduduk, QString::fromLatin1(table), Penduduk::NoInduk));
    return best;
}

long long nextInduk(db::Database& penduduk, long long offset) {
    const long long next = plusOne(highestInduk(penduduk));
    if (offset > 0 && next > kMax - offset) return kMax;
    return next + offset;
}

QString nextIndukText(db::Database& penduduk, std::optional<long long> width, long long offset) {
    const QString plain = QString::number(nextInduk(penduduk, offset));
    return width ? rubahNomor(plain, *width) : plain;
}

long long nextUrutKK(db::Database& penduduk, const QString& noKK) {
    const QString table = QString::fromLatin1(Penduduk::Table);
    const QString kk = db::quotedName(penduduk.field(table, Penduduk::NoKK).name);
    const QString urut = db::quotedName(penduduk.field(table, Penduduk::UrutKK).name);
    // The first term lets the case-blind index on the card number find the members; the
    // second keeps the comparison exact.
    const auto rows = penduduk.query(
        QStringLiteral("SELECT max(%1) FROM %2 WHERE %3 = ? COLLATE NOCASE AND %3 = ?")
            .arg(leadingValueSql(urut), db::quotedName(table), kk),
        {noKK, noKK});
    if (rows.empty() || rows[0].empty() || rows[0][0].isNull()) return 1;
    return std::max(1LL, plusOne(rows[0][0].toLongLong()));
}

bool propose(Proposal what, const std::function<void()>& read) {
    const char* name = "";
    switch (what) {
    case Proposal::Induk: name = "Nomor Induk berikutnya"; break;
    case Proposal::UrutKK: name = "Nomor urut dalam KK"; break;
    case Proposal::Nik: name = "Nomor urut NIK"; break;
    case Proposal::NoDaftar: name = "No. Daftar berikutnya"; break;
    case Proposal::NoSurat: name = "Nomor surat berikutnya"; break;
    case Proposal::NoBukti: name = "Nomor bukti"; break;
    }
    return ui::readOrTell(QString::fromUtf8(name) + QStringLiteral(" tidak dapat ditentukan:\n"),
                          QStringLiteral("PERINGATAN"), read);
}

std::optional<long long> proposedInduk(std::shared_ptr<db::Database>& penduduk, long long offset) {
    std::optional<long long> next;
    propose(Proposal::Induk, [&] { next = nextInduk(formfiles::opened(penduduk, dbfile::Penduduk), offset); });
    return next;
}

std::optional<long long> proposedUrutKK(std::shared_ptr<db::Database>& penduduk, const QString& noKK) {
    std::optional<long long> next;
    propose(Proposal::UrutKK, [&] { next = nextUrutKK(formfiles::opened(penduduk, dbfile::Penduduk), noKK); });
    return next;
}

}  // namespace numbering
