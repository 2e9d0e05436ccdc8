/*
 * Reads NIKs by their front part, both to find residents and to work out serials. A look-up goes
 * from lookUp through search and, with two or more matches, into the candidates table and an
 * in-process copy of that list, which have to change together. A new number goes from build
 * through birthPart to highestSerial. Both ways share withFront and frontParams, so the SQL and
 * the order of its parameters must stay in step.
 */
#include "common/NikSearch.h"

#include "common/FormFiles.h"
#include "common/Layouts.h"
#include "common/LayoutsPenduduk.h"
#include "common/LayoutsSetting.h"
#include "common/Numbering.h"
#include "platform/db/Database.h"
#include "platform/ui/DamagedFiles.h"

#include <algorithm>

namespace nik {
namespace {

// The last Unicode code point: appended to a front, it gives an upper bound above the texts that
// continue that front with digits or letters.
const QString kHighest = QString::fromUcs4(U"\U0010FFFF", 1);

// The rows of table whose NIK begins exactly with the front in parameter ?4 (?1 the front, ?2
// the front and the highest character, ?3 its length): the case-blind range lets the NIK index
// find the rows; the substr term keeps it exact.
QString withFront(db::Database& penduduk, const QString& table, const std::vector<int>& fields) {
    QStringList columns;
    for (int f : fields) columns << db::quotedName(penduduk.field(table, f).name);
    const QString ktp = db::quotedName(penduduk.field(table, Penduduk::KTP).name);
    return QStringLiteral("SELECT %1 FROM %2 WHERE %3 >= ?1 COLLATE NOCASE AND %3 < ?2 COLLATE NOCASE "
                          "AND substr(%3, 1, ?3) = ?4")
        .arg(columns.join(QStringLiteral(", ")), db::quotedName(table), ktp);
}

std::vector<QVariant> frontParams(const QString& front) {
    return {front, front + kHighest, qlonglong(front.size()), front};
}

// Field values of the PENDUDUK rows whose NIK begins exactly with `front`, in register order.
std::vector<std::vector<QVariant>> rowsWithFront(db::Database& penduduk, const QString& front,
                                                 const std::vector<int>& fields) {
    return penduduk.query(withFront(penduduk, QString::fromLatin1(Penduduk::Table), fields) +
                              QStringLiteral(" ORDER BY rowid"),
                          frontParams(front));
}

std::optional<QVariant> setingField(db::Database& setting, int field) {
    const auto rows = setting.select(QString::fromLatin1(Setingan::Table), {}, {}, 1);
    if (rows.empty() || rows[0][field].isNull())
        return std::nullopt;
    return rows[0][field];
}

}  // namespace

// With prefix "330101", "010190330101" becomes "330101010190". A text equal to the prefix stays as
// typed, since no birth part would be left to follow it.
QString prefixToFront(const QString& typed, const QString& prefix) {
    if (prefix.isEmpty() || typed.size() <= prefix.size() || !typed.endsWith(prefix))
        return typed;
    return prefix + typed.left(typed.size() - prefix.size());
}

// With a NIK length of 16, 14 typed characters give 12 and 10 give 10. A length below 4 would turn
// the result negative, hence the floor of 0.
int comparedLength(int typedLength, std::optional<long long> nikLength) {
    long long n = typedLength;
    if (nikLength && n >= *nikLength - 4) n = *nikLength - 4;
    return int(std::max(0LL, n));
}

SearchResult search(db::Database& penduduk, const QString& text,
                    std::optional<long long> nikLength) {
    SearchResult r;
    r.compared = comparedLength(int(text.size()), nikLength);
    const QString front = text.left(r.compared);
    for (const auto& row : rowsWithFront(penduduk, front,
                                         {Penduduk::NoInduk, Penduduk::KTP, Penduduk::Nama})) {
        Candidate c{db::asText(row[0]), db::asText(row[1]), db::asText(row[2])};
        if (nikLength) {
            // Each match overwrites lastSerial, so the last row in register order decides, not the
            // highest serial. Length 16 with 12 compared leaves 4 characters: "0007" gives 7.
            // Without a NIK length the value stays 0.
            const long long rest = *nikLength - r.compared;
            r.lastSerial = rest > 0 ? numbering::leadingValue(c.ktp.right(int(rest))) : 0;
        }
        r.candidates.push_back(std::move(c));
    }
    return r;
}

// More than four digits arise when the typed front is short: length 16 with 10 compared leaves six
// characters, and "120007" takes the branch of zeros.
QString serialText(long long serial) {
    const QString digits = QString::number(serial);
    if (digits.size() <= 4) return QString(4 - digits.size(), u'0') + digits;
    return QString(20, u'0');
}

QString completed(const QString& text, const SearchResult& result) {
    return text.left(result.compared) + serialText(result.lastSerial);
}

namespace {
// One list for the whole process, kept in a function so that it is built on first use.
std::vector<Candidate>& written() {
    static std::vector<Candidate> candidates;
    return candidates;
}
}  // namespace

std::vector<long long> writeCandidates(db::Database& penduduk, const std::vector<Candidate>& candidates) {
    const QString table = QString::fromLatin1(TemplateMeninggal::Table);
    const int count = penduduk.fieldCount(table);
    for (int f : {Penduduk::NoInduk, Penduduk::KTP, Penduduk::Nama}) penduduk.field(table, f);  // checked
    std::vector<long long> ids;
    db::Transaction tx(penduduk);
    for (const Candidate& c : candidates) {
        // Sized to the full table, so the fields not set below go in as null.
        std::vector<QVariant> row(count);
        row[0] = c.ktp + c.nama;
        row[Penduduk::NoInduk] = c.induk;
        row[Penduduk::KTP] = c.ktp;
        row[Penduduk::Nama] = c.nama;
        ids.push_back(penduduk.insert(table, row));
    }
    tx.commit();
    // Replaced after the commit, so a failed insert leaves the previous list in memory.
    written() = candidates;
    return ids;
}

void clearCandidates(db::Database& penduduk) {
    written().clear();
    penduduk.remove(QString::fromLatin1(TemplateMeninggal::Table), {});
}

const std::vector<Candidate>& writtenCandidates() { return written(); }

std::optional<SearchResult> lookUp(db::DatabasePtr& penduduk, const QString& text, std::optional<long long> nikLength) {
    std::optional<SearchResult> found;
    ui::readOrTell(QString::fromUtf8(kLookUpFailed), QStringLiteral("PERINGATAN"), [&] {
        db::Database& d = formfiles::opened(penduduk, dbfile::Penduduk);
        SearchResult r = search(d, text, nikLength);
        // With fewer than two matches, the table and the list in memory keep what they held.
        if (r.candidates.size() >= 2) {
            // Spans both the emptying and the writing, so a failed insert does not leave the table
            // emptied.
            db::Transaction tx(d);
            clearCandidates(d);
            writeCandidates(d, r.candidates);
            tx.commit();
        }
        // Reached after the commit, so a failure anywhere above leaves found empty.
        found = std::move(r);
    });
    // The list in memory takes no part in the transaction and may already hold the new candidates
    // when a step fails, so it is emptied by hand.
    if (!found) written().clear();
    return found;
}

// Reads the living register alone, unlike highestSerial. A highest ending of "0012" gives "0013".
QString newSerial(db::Database& penduduk, const QString& front,
                  std::optional<long long> nikLength) {
    const QString part = front.left(comparedLength(int(front.size()), nikLength));
    long long best = 0;
    for (const auto& row : rowsWithFront(penduduk, part, {Penduduk::KTP}))
        best = std::max(best, numbering::leadingValue(db::asText(row[0]).right(4)));
    const QString digits = QString::number(best + 1);
    return digits.size() < 4 ? QString(4 - digits.size(), u'0') + digits : digits;
}

// An empty name is not a man, so a caller passing the result to birthPart gets the form with 40
// added.
bool isMan(const QString& sexName) {
    return sexName.left(1).toUpper() == QLatin1String("L");
}

// 5 March 1990 gives "050390" for a man and "450390" for a woman. Day plus 40 has two digits for
// every day of a month, so it needs no padding.
QString birthPart(const QDate& born, bool man) {
    if (man) return born.toString(QStringLiteral("ddMMyy"));
    return QString::number(born.day() + 40) + born.toString(QStringLiteral("MMyy"));
}

long long highestSerial(db::Database& penduduk, const QString& front) {
    QStringList registers;
    for (const char* table : {Penduduk::Table, Meninggal::Table, Pindah::Table, DataYangDihapus::Table})
        registers << QString::fromLatin1(table);
    const auto highestIn = [&](const QStringList& tables) {
        QStringList parts;
        for (const QString& t : tables) parts << withFront(penduduk, t, {Penduduk::KTP});
        long long best = 0;
        // With no table held there is no SELECT to join, and an empty statement must not be run.
        if (parts.isEmpty()) return best;
        // The numbered parameters ?1 to ?4 recur in each SELECT, so one parameter list serves the
        // whole union.
        for (const auto& row : penduduk.query(parts.join(QStringLiteral(" UNION ALL ")), frontParams(front)))
            best = std::max(best, numbering::leadingValue(db::asText(row[0]).right(4)));
        return best;
    };
    // The registers are read by one statement. A file that lacks one of them (an older file)
    // is read again over those it holds, which one look at its tables finds.
    try {
        return highestIn(registers);
    } catch (const db::Error&) {
        // Any database error leads here, not just a missing table. If all four tables are present
        // the same statement runs again, and an error that persists reaches the caller.
        std::vector<QVariant> names(registers.begin(), registers.end());
        const auto present = penduduk.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                                           "name COLLATE NOCASE IN (?, ?, ?, ?)"),
                                            names);
        QStringList held;
        for (const QString& t : registers)
            for (const auto& row : present)
                if (db::asText(row[0]).compare(t, Qt::CaseInsensitive) == 0) {
                    // Keeps the layout's spelling of the name and stops at the first hit, so a
                    // register is read once.
                    held << t;
                    break;
                }
        return highestIn(held);
    }
}

// Prefix "330101" and a woman born 5 March 1990 give "330101450390". With length 16 all 12
// characters are kept, and a highest serial of 6 makes the NIK "3301014503900007".
NewNik build(db::Database& penduduk, const QString& prefix, const QDate& born, bool man,
             std::optional<long long> nikLength) {
    NewNik r;
    r.built = prefix + birthPart(born, man);
    r.nik = r.built;
    long long n = r.built.size();
    if (nikLength && *nikLength - 4 < n) n = *nikLength - 4;
    if (n < 0) return r;
    const QString front = r.built.left(int(n));
    const long long serial = highestSerial(penduduk, front) + 1;
    // A highest serial of 9999 gives 10000, which does not fit four digits. nik then still holds
    // the built text.
    if (serial > 9999) {
        r.exhausted = true;
        return r;
    }
    r.nik = front + QStringLiteral("%1").arg(serial, 4, 10, QLatin1Char('0'));
    return r;
}

// A filled field that does not begin with a digit gives 0, which counts as a known length: build
// then adds no serial and comparedLength returns 0. Only nullopt means unknown.
std::optional<long long> nikLength(db::Database& setting) {
    const auto v = setingField(setting, Setingan::PanjangNIK);
    if (!v) return std::nullopt;
    return numbering::leadingValue(db::asText(*v));
}

std::optional<QString> regionPrefix(db::Database& setting) {
    const auto v = setingField(setting, Setingan::AwalanNIK);
    if (!v) return std::nullopt;
    return db::asText(*v);
}

}  // namespace nik
