/*
 * Picks the counter for a letter type, raises it, logs the number and composes the printed letter
 * number, and also fills the one-row merge record. A caller can show proposed() beforehand, but
 * only take() or raise() claims a number. The tables are addressed through an alias that may be
 * empty, and the settings and counter tables are read as single rows. Missing rows or columns
 * surface as db::Error, except in counterOf, which falls back instead.
 */
#include "common/LetterNumber.h"

#include "common/LayoutsDesalog.h"
#include "common/LayoutsSmall.h"
#include "platform/db/Database.h"
#include "platform/office/MergeRecord.h"

#include <QStringList>

namespace letternumber {

namespace {

// With alias "surat" the merge table becomes surat.Office_Address_List; an empty alias leaves the
// bare name.
QString qualified(const QString& alias, const char* table) {
    const QString name = QString::fromUtf8(table);
    return alias.isEmpty() ? name : alias + QLatin1Char('.') + name;
}

std::vector<QVariant> firstRow(db::Database& db, const QString& table) {
    const auto rows = db.select(table, {}, {}, 1);
    if (rows.empty())
        throw db::Error(QStringLiteral("Tabel %1 tidak berisi baris").arg(table));
    return rows.front();
}

// Checks the position first, because a table with fewer columns than expected would otherwise be
// read past the end of the row.
QVariant field(const std::vector<QVariant>& row, int pos, const QString& table) {
    if (pos < 0 || pos >= int(row.size()))
        throw db::Error(QStringLiteral("Tabel %1 tidak mempunyai kolom %2").arg(table).arg(pos));
    return row[pos];
}

}  // namespace

// Types 1 to 4 always use their own counter. For the others an unreadable, null or out-of-range
// setting yields the type itself, so the caller gets a number without learning that the setting
// was unusable; counterChoice is the strict form.
int counterOf(db::Database& db, const QString& alias, int type) {
    if (type >= 1 && type <= 4) return type;
    const QString table = qualified(alias, SetingSurat::Table);
    try {
        const auto row = firstRow(db, table);
        const QVariant v = field(row, SetingSurat::counterChoice(type), table);
        const long long c = db::asInteger(v);
        if (!v.isNull() && c >= 1 && c <= JenisSurat::Count) return int(c);
    } catch (const db::Error&) {
    }
    return type;
}

// Returns nullopt when the type is out of range or the stored choice is null or no whole number in
// range. A missing row or column still throws.
std::optional<int> counterChoice(db::Database& db, const QString& alias, int type) {
    if (type >= 1 && type <= 4) return type;
    if (type < 1 || type > JenisSurat::Count) return std::nullopt;
    const QString table = qualified(alias, SetingSurat::Table);
    const QVariant v = field(firstRow(db, table), SetingSurat::counterChoice(type), table);
    if (v.isNull()) return std::nullopt;
    bool ok = false;
    const double d = db::asText(v).trimmed().toDouble(&ok);
    // Whole numbers only: " 2 " is trimmed and gives 2, while "2.5" truncates to 2, differs from
    // 2.5 and gives nullopt.
    if (!ok || d != double((long long)d) || d < 1 || d > double(int(JenisSurat::Count))) return std::nullopt;
    return int(d);
}

QString indexCode(db::Database& db, const QString& alias, int type) {
    const QString table = qualified(alias, SetingSurat::Table);
    return db::asText(field(firstRow(db, table), SetingSurat::indexCode(type), table));
}

// Reads without writing: a counter at 41 proposes 42 and stays at 41. Another program may take 42
// meanwhile, so the number to print is the one take() returns.
long long proposed(db::Database& db, const QString& alias, int counter) {
    const QString table = qualified(alias, NomorSurat::Table);
    return db::asInteger(field(firstRow(db, table), NomorSurat::counter(counter), table)) + 1;
}

long long take(db::Database& db, const QString& alias, int counter, const QString& uraian,
               const QVariant& kelompok, const QDateTime& now) {
    // Encloses both the raise and the log row, and the commit is reached only when both succeeded.
    // raise() opens a Transaction of its own inside this one, so this relies on db::Transaction
    // being nestable.
    db::Transaction tx(db);
    const long long next = raise(db, alias, counter);
    logRow(db, alias, QString::number(next), uraian, kelompok, now);
    tx.commit();
    return next;
}

long long raise(db::Database& db, const QString& alias, int counter) {
    const QString table = qualified(alias, NomorSurat::Table);
    db::Transaction tx(db);
    const QVariant current = field(firstRow(db, table), NomorSurat::counter(counter), table);
    // An empty counter is an error, not a zero. Numbering has to be seeded: a stored 0 makes the
    // first letter number 1.
    if (current.isNull())
        throw db::Error(QStringLiteral("Penghitung nomor surat %1 kosong").arg(counter));
    const long long next = db::asInteger(current) + 1;
    // The row is one; the guard on the old value makes a second program's raise in between
    // visible instead of silently overwriting it.
    if (db.update(table, {{NomorSurat::counter(counter), db::Op::Eq, current}},
                  {{NomorSurat::counter(counter), next}}) != 1)
        throw db::Error(QStringLiteral("Nomor surat tidak dapat dinaikkan"));
    tx.commit();
    return next;
}

void logRow(db::Database& db, const QString& alias, const QString& nomor, const QString& uraian,
            const QVariant& kelompok, const QDateTime& now) {
    // Positions not assigned below stay null. Date and time come from the same now, so they cannot
    // fall on different sides of midnight.
    std::vector<QVariant> row(LogSurat::FieldCount);
    row[LogSurat::Tanggal] = now.date();
    row[LogSurat::Nomor] = nomor;
    row[LogSurat::Uraian] = uraian;
    row[LogSurat::Kelompok] = kelompok;
    row[LogSurat::Jam] = now.time();
    db.insert(qualified(alias, LogSurat::Table), row);
}

office::MergeRecord writeMergeRecord(db::Database& db, const QString& alias,
                                     const std::vector<std::pair<int, QVariant>>& fields) {
    const QString table = qualified(alias, OfficeAddressList::Table);
    const int count = db.fieldCount(table);
    // Sized by the table itself, not by OfficeAddressList::FieldCount. Positions the caller leaves
    // out remain null and are written as such, which clears what the previous letter put there. If
    // a position is given twice, the later value wins.
    std::vector<QVariant> values(count);
    for (const auto& [pos, v] : fields) {
        // Checked before the transaction opens, so a wrong position leaves the old record
        // untouched.
        if (pos < 0 || pos >= count)
            throw db::Error(QStringLiteral("Tabel %1 tidak mempunyai kolom %2").arg(table).arg(pos));
        values[pos] = v;
    }
    db::Transaction tx(db);
    if (db.count(table) == 0) {
        db.insert(table, values);
    } else {
        std::vector<std::pair<int, QVariant>> set;
        set.reserve(count);
        for (int i = 0; i < count; ++i) set.emplace_back(i, values[i]);
        db.update(table, {}, set);   // the table holds the one record
    }
    // Read back before the commit: afterwards another letter could already have replaced the row.
    office::MergeRecord written = office::MergeRecord::fromTable(db, table);
    tx.commit();
    return written;
}

// Parts " 470", "12", "KB" and 2024 give 470/12/KB/2024. An empty part keeps its slash: without
// the area code it reads 470/12//2024.
QString numberText(const QString& indexCode, const QString& number, const QString& areaCode,
                   int year) {
    return QStringList{indexCode.trimmed(), number.trimmed(), areaCode.trimmed(), QString::number(year)}
        .join(QLatin1Char('/'));
}

QString numberText(const QString& indexCode, long long number, const QString& areaCode, int year) {
    return numberText(indexCode, QString::number(number), areaCode, year);
}

// Leaves open whether the number was logged, whereas takenNotMade states it as fact. Both begin
// with a line break so that they can follow another message.
QString mayBeTaken(long long number) {
    return QStringLiteral("\nBila nomor %1 tercatat di Daftar Laporan Surat Menyurat (menu Log, Surat - menyurat), "
                          "nomor itu sudah terpakai, tetapi suratnya belum dibuat: surat yang dibuat lagi mendapat "
                          "nomor berikutnya.")
        .arg(number);
}

QString takenNotMade(long long number) {
    return QStringLiteral("\nNomor %1 sudah tercatat di Daftar Laporan Surat Menyurat (menu Log, Surat - menyurat), "
                          "tetapi suratnya belum dibuat: surat yang dibuat lagi mendapat nomor berikutnya.")
        .arg(number);
}

}  // namespace letternumber
