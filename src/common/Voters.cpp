/*
 * Holds the voter rules on top of the resident register's layout: age and entry checks, number
 * assignment, duplicate search, list keys and the figures for workbooks. Most functions are
 * stateless and either work on plain values or read the database passed in; rewriteListKeys is the
 * one that writes. It registers listKey as an SQL function for the length of one UPDATE, so the
 * keys in the file and those computed in memory come from the same code. Field positions from
 * Dpt:: and Penduduk:: index both the rows and the layout's field names, so rows must keep the
 * layout's order.
 */
#include "common/Voters.h"

#include <algorithm>

#include <sqlite3.h>

#include "common/LayoutsBuild.h"
#include "common/LayoutsLookup.h"
#include "common/LayoutsPenduduk.h"
#include "common/Numbering.h"
#include "platform/db/Database.h"
#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"

namespace layouts {

// Voters share the resident layout object itself, so a change to penduduk() changes the voter list
// as well.
const db::TableLayout& dpt() { return penduduk(); }

const db::TableLayout& pengecualian() {
    // Built on the first call and kept, so the returned reference stays valid for the whole run.
    static const db::TableLayout l =
        build::table(Pengecualian::Table, {build::text("Pekerjaan", 100)});
    return l;
}

}  // namespace layouts

namespace voters {

const std::vector<int>& dptIndexes() {
    static const std::vector<int> f = {Dpt::Kunci, Penduduk::KTP, Penduduk::Nama,
                                       Penduduk::TanggalLahir, Dpt::TPS};
    return f;
}

Age ageAt(const QDate& born, const QDate& reference, int referenceAge) {
    Age a;
    if (!born.isValid()) return a;
    // With no readable reference date the years stay empty, and a positive reference age alone
    // makes the person under age.
    if (!reference.isValid()) {
        a.underAge = referenceAge > 0;
        return a;
    }
    int years = reference.year() - born.year();
    // Only this difference can be changed by the birthday. With reference age 17, a difference of
    // 16 is under age and 18 is not, whatever the month, so those years are left as the plain
    // difference.
    if (years == referenceAge) {
        const int mb = born.month(), db = born.day(), mr = reference.month(), dr = reference.day();
        if (mb > mr) {
            --years;
            int months = 0, days = 0;
            // Born 20 August 2009, reference 15 May 2026, age 17: 8 - 5 gives 3 months and 20 - 15
            // gives 5 days, "3 bulan 5 hari".
            if (db >= dr) {
                months = mb - mr;
                days = db - dr;
            } else {
                months = mb - mr - 1;
                // From day Dr of the month before the birth month (its last day when it has
                // none) up to the day of birth.
                const QDate birthday(born.year(), mb, db);
                // Born 10 August 2009 with reference day 15 May: 2 whole months reach 15 July, and
                // from there to 10 August is 26 days. For a birthday on 1 March and reference day
                // 31, the start is held at 28 February (29 in a leap year), since 31 February
                // would be an invalid date.
                const QDate before = birthday.addMonths(-1);
                const QDate from(before.year(), before.month(),
                                 std::min(dr, before.daysInMonth()));
                days = int(from.daysTo(birthday));
            }
            a.shortfall = QString::number(months) + QStringLiteral(" bulan ") +
                          QString::number(days) + QStringLiteral(" hari");
        } else if (mb == mr && db > dr) {
            // Same month but a later day: the year is taken off while shortfall stays empty, so a
            // caller can't rely on shortfall to detect someone under age.
            --years;
        }
    }
    a.years = years;
    a.underAge = years < referenceAge;
    return a;
}

std::optional<QString> excludedBy(db::Database& settingDll, const QString& occupation) {
    const QString wanted = occupation.toUpper();
    for (const auto& row : settingDll.select(QString::fromUtf8(Pengecualian::Table))) {
        const QVariant& v = row[Pengecualian::Pekerjaan];
        if (v.isNull()) continue;
        const QString entry = db::asText(v);
        // Returns the list's own spelling, not the caller's: "petani" finds "PETANI" and gives
        // back "PETANI".
        if (entry.toUpper() == wanted) return entry;
    }
    return std::nullopt;
}

bool pastEntryLimit(const QVariant& registered, const QString& limitText) {
    QDate reg;
    // A date with a time is reduced to its date, so the hour of registration plays no part in the
    // comparison.
    if (registered.typeId() == QMetaType::QDate) reg = registered.toDate();
    else if (registered.typeId() == QMetaType::QDateTime) reg = registered.toDateTime().date();
    else reg = text::readDate(db::asText(registered));
    const QDate limit = text::readDate(limitText.trimmed());
    // An unreadable date counts as past the limit, so missing data holds a resident back instead
    // of letting them through.
    if (!reg.isValid() || !limit.isValid()) return true;
    // The limit day itself is already past: a limit of 1 May and a registration on 1 May give
    // true.
    return limit <= reg;
}

QString orderKey(const QString& tps, const QString& number) { return tps + number; }

QString autoOrderKey(const QString& dukuh, const QString& rw, const QString& rt,
                     const QString& number) {
    QString lead = dukuh;
    int i = 0;
    while (i < lead.size() && lead.at(i) == QLatin1Char(' ')) ++i;
    const QString joined = lead.mid(i) + rw + rt;
    // The number is never shortened; the address part gives way. A number of 7 characters leaves
    // 42 for hamlet, RW and RT, and one of 49 or more leaves none.
    const int room = std::max(0, 49 - int(number.size()));
    return joined.left(room) + number;
}

QString sexCode(db::Database& setting, int position) {
    using namespace lookup;
    QString code;
    if (position < 0) return code;
    for (const auto& row : setting.select(QString::fromUtf8(JenisKelamin::Table))) {
        const QVariant& n = row[JenisKelamin::Nomor];
        // No early exit: a later row with the same position replaces the code found before.
        // sexPosition goes through the rows the same way.
        if (!n.isNull() && db::asInteger(n) == position) code = db::asText(row[JenisKelamin::Kode]);
    }
    return code;
}

int sexPosition(db::Database& setting, const QString& code) {
    using namespace lookup;
    // -1 fits sexCode, which answers any negative position with an empty code.
    int position = -1;
    for (const auto& row : setting.select(QString::fromUtf8(JenisKelamin::Table))) {
        const QVariant& c = row[JenisKelamin::Kode];
        if (!c.isNull() && db::asText(c) == code && !row[JenisKelamin::Nomor].isNull())
            position = int(db::asInteger(row[JenisKelamin::Nomor]));
    }
    return position;
}

long long highestNumber(db::Database& dpt, const QString& tps) {
    long long best = 0;
    const auto rows = dpt.query(QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE \"%3\" = ?")
                                    .arg(layouts::dpt().fields.at(Dpt::NoDaftar).name,
                                         QString::fromUtf8(Dpt::Table),
                                         layouts::dpt().fields.at(Dpt::TPS).name),
                                {tps});
    // The maximum is taken over numeric values here because text order would put "9" above "10".
    for (const auto& r : rows)
        if (!r.empty() && !r[0].isNull()) best = std::max(best, numbering::leadingValue(db::asText(r[0])));
    return best;
}

QString takeNumber(db::Database& dpt, const QString& tps, const QString& proposed,
                   std::optional<long long> width) {
    const long long wanted = numbering::leadingValue(proposed);
    // Without a station or a numeric value there is nothing to compare, so the list isn't read at
    // all.
    if (tps.isEmpty() || wanted == 0) return proposed;
    const auto rows = dpt.query(QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE \"%3\" = ?")
                                    .arg(layouts::dpt().fields.at(Dpt::NoDaftar).name,
                                         QString::fromUtf8(Dpt::Table),
                                         layouts::dpt().fields.at(Dpt::TPS).name),
                                {tps});
    long long best = 0;
    bool held = false;
    for (const auto& r : rows) {
        if (r.empty() || r[0].isNull()) continue;
        const long long n = numbering::leadingValue(db::asText(r[0]));
        // Compared by value, not by text: "0005" and "5" are the same number.
        held = held || n == wanted;
        best = std::max(best, n);
    }
    // A free number is kept even when it lies below the highest, so gaps can be filled by
    // proposing them.
    if (!held) return proposed;
    // Goes past the highest instead of looking for a gap: if 5 is held and the highest is 12, the
    // result is 13, not 6.
    const QString next = QString::number(best + 1);
    return width ? numbering::rubahNomor(next, *width) : next;
}

std::vector<long long> duplicateIds(db::Database& dpt, const Entry& e) {
    const QString table = QString::fromUtf8(Dpt::Table);
    // Two indexed look-ups (NIK; birth date, then name and place), merged back into table
    // order by rowid.
    const QString nikField = layouts::dpt().fields.at(Penduduk::KTP).name;
    const QString dateField = layouts::dpt().fields.at(Penduduk::TanggalLahir).name;
    // The NIK index is case-blind: it narrows the rows, the exact comparison decides.
    QString sql = QStringLiteral("SELECT rowid FROM \"%1\" WHERE \"%2\" = ?1 COLLATE NOCASE AND \"%2\" = ?1")
                      .arg(table, nikField);
    std::vector<long long> ids;
    for (const auto& r : dpt.query(sql, {e.nik})) ids.push_back(db::asInteger(r[0]));
    // Without a valid birth date only the NIK can make a match; name and birth place are then not
    // compared.
    if (e.tanggalLahir.isValid()) {
        sql = QStringLiteral("SELECT rowid, \"%2\", \"%3\" FROM \"%1\" WHERE \"%4\" = ?")
                  .arg(table, layouts::dpt().fields.at(Penduduk::Nama).name,
                       layouts::dpt().fields.at(Penduduk::TempatLahir).name, dateField);
        // The date is bound as ISO text such as "2009-08-20", so a match depends on the column
        // holding dates in that form.
        for (const auto& r : dpt.query(sql, {e.tanggalLahir.toString(Qt::ISODate)})) {
            if (r[1].isNull() || r[2].isNull()) continue;
            // Upper case is compared in Qt, because SQLite's built-in case folding covers ASCII
            // letters only.
            if (db::asText(r[1]).toUpper() != e.nama.toUpper()) continue;
            if (db::asText(r[2]).toUpper() != e.tempatLahir.toUpper()) continue;
            ids.push_back(db::asInteger(r[0]));
        }
    }
    std::sort(ids.begin(), ids.end());
    // A voter found by both look-ups is in the list twice. unique drops only neighbours, so the
    // sort must come first.
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

std::vector<std::vector<QVariant>> duplicates(db::Database& dpt, const Entry& e) {
    using P = std::vector<QVariant>;
    const QString table = QString::fromUtf8(Dpt::Table);
    std::vector<P> out;
    const QString one = QStringLiteral("SELECT * FROM \"%1\" WHERE rowid = ?").arg(table);
    for (long long id : duplicateIds(dpt, e)) {
        const auto rows = dpt.query(one, {id});
        // A row deleted between the two queries is left out, so the result can be shorter than
        // duplicateIds.
        if (rows.empty()) continue;
        P v = rows.front();
        const auto& fields = layouts::dpt().fields;
        // SELECT * gives values in column order, and each is converted by the layout field at the
        // same position. Columns beyond the layout stay as read.
        for (size_t i = 0; i < v.size() && i < fields.size(); ++i)
            v[i] = db::fromStored(v[i], fields[i].type);
        out.push_back(std::move(v));
    }
    return out;
}

FileName splitFile(const QString& stored) {
    // The last dot decides: "a.b.jpg" gives "a.b" and "jpg". A dot at the very end gives an empty
    // kind.
    const int dot = stored.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) return {stored, QString()};
    return {stored.left(dot), stored.mid(dot + 1)};
}

// ---- the list window's orders

const QStringList& listOrders() {
    // The position here is the order number that listKey switches on and rewriteListKeys checks
    // against. An entry added without its own case there would have an empty key written to every
    // voter.
    static const QStringList orders = {
        QStringLiteral("Urut No Daftar"),
        QStringLiteral("Urut TPS+NIK"),
        QStringLiteral("Urut TPS+Abjat Nama"),
        QStringLiteral("Urut TPS+Dukuh+RW+RT+NIK"),
        QStringLiteral("Urut TPS+Dukuh+RW+RT+Nama"),
        QStringLiteral("Urut TPS+Dukuh+Abjat Nama"),
        QStringLiteral("Urut TPS+Daftar"),
    };
    return orders;
}

namespace {

// A field's part of a key: its text; the recording date and time in the system's short forms.
QString keyPart(const std::vector<QVariant>& row, int field) {
    if (field >= int(row.size())) return {};
    const QVariant& v = row[field];
    if (v.isNull()) return {};
    const db::FieldType type = layouts::dpt().fields.at(field).type;
    // Text is converted by the field's type first, so a row as stored and a row already read give
    // the same key part.
    const QVariant read = v.typeId() == QMetaType::QString ? db::fromStored(v, type) : v;
    if (read.typeId() == QMetaType::QDate) return text::shortDate(read.toDate());
    if (read.typeId() == QMetaType::QDateTime) {
        const QDateTime t = read.toDateTime();
        // The recording time may arrive as a full date and time; only its time part enters the
        // key.
        return field == Penduduk::JamMasuk ? text::timeText(t.time()) : text::generalDate(t);
    }
    if (read.typeId() == QMetaType::QTime) return text::timeText(read.toTime());
    return db::asText(read);
}

QString joined(const std::vector<QVariant>& row, std::initializer_list<int> fields) {
    QString out;
    for (int f : fields) out += keyPart(row, f);
    return out;
}

}  // namespace

QString listKey(int order, const std::vector<QVariant>& row) {
    namespace P = Penduduk;
    const QString no = keyPart(row, Dpt::NoDaftar);
    // Room left for the other parts when the number must stay whole: a number of 7 characters
    // leaves 43 of the 50.
    const int room = std::max(0, 50 - int(no.size()));
    switch (order) {
    case 0: return joined(row, {Dpt::NoDaftar, P::TglMasukDs, P::JamMasuk}).left(50);
    case 1: return joined(row, {Dpt::TPS, P::KTP, Dpt::NoDaftar}).left(50);
    case 2: return joined(row, {Dpt::TPS, P::Nama, P::KTP, Dpt::NoDaftar}).left(50);
    // The cut comes before the NIK is added, so a long hamlet name can't push the NIK out. This
    // key holds no list number.
    case 3: return joined(row, {Dpt::TPS, P::Dukuh, P::RW, P::RT}).left(34) + keyPart(row, P::KTP);
    // The number goes on after the cut, so two voters with the same long name still get different
    // keys when their numbers differ.
    case 4: return joined(row, {Dpt::TPS, P::Dukuh, P::RW, P::RT, P::Nama}).left(room) + no;
    case 5: return joined(row, {Dpt::TPS, P::Dukuh, P::Nama}).left(room) + no;
    case 6: return joined(row, {Dpt::TPS, Dpt::NoDaftar, P::TglMasukDs, P::JamMasuk}).left(50);
    default: return {};
    }
}

namespace {

// Every field a key reads, by position.
constexpr int kKeyFields[] = {Dpt::NoDaftar, Penduduk::KTP, Penduduk::Nama, Dpt::TPS, Penduduk::RT,
                              Penduduk::RW, Penduduk::Dukuh, Penduduk::TglMasukDs, Penduduk::JamMasuk};
// Used to register, call and remove the function; all three must use the same name.
constexpr char kKeyFunction[] = "voter_list_key";

// A value as the engine holds it, as a query reads it.
QVariant storedValue(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return qlonglong(sqlite3_value_int64(v));
    case SQLITE_FLOAT: return sqlite3_value_double(v);
    case SQLITE_TEXT:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_value_blob(v)), sqlite3_value_bytes(v));
    // SQL NULL becomes an invalid QVariant, which keyPart turns into an empty part.
    default: return {};
    }
}

// voter_list_key(order, the key fields as stored): listKey of the row.
void keyOfRow(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    // One row buffer per thread, reused between calls. Nothing carries over from the voter before,
    // because the same key fields are overwritten on each call and the other positions stay null.
    thread_local std::vector<QVariant> row(Penduduk::FieldCount);
    // argv[0] is the order, so argument i belongs to kKeyFields[i - 1]. The UPDATE lists its
    // columns from the same array. A field that listKey reads but the array lacks would be null
    // here and drop out of the stored key.
    for (int i = 1; i < argc && i <= int(std::size(kKeyFields)); ++i) row[size_t(kKeyFields[i - 1])] = storedValue(argv[i]);
    // In UTF-8 as a bound text goes in (a character cut in half by a key's length becomes the
    // replacement character, as there).
    const QByteArray key = listKey(sqlite3_value_int(argv[0]), row).toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because key is gone when this
    // function returns.
    sqlite3_result_text(ctx, key.constData(), int(key.size()), SQLITE_TRANSIENT);
}

// The key function on a connection while a rewrite runs.
struct KeyFunction {
    explicit KeyFunction(sqlite3* h) : h(h) {
        sqlite3_create_function_v2(h, kKeyFunction, 1 + int(std::size(kKeyFields)), SQLITE_UTF8, nullptr, &keyOfRow,
                                   nullptr, nullptr, nullptr);
    }
    // Registering the same name and argument count with null callbacks removes the function from
    // the connection.
    ~KeyFunction() {
        sqlite3_create_function_v2(h, kKeyFunction, 1 + int(std::size(kKeyFields)), SQLITE_UTF8, nullptr, nullptr,
                                   nullptr, nullptr, nullptr);
    }
    sqlite3* h;
};

}  // namespace

long long rewriteListKeys(db::Database& dpt, int order) {
    // An unknown order must stop here: listKey would return an empty text for it and the UPDATE
    // would wipe the keys.
    if (order < 0 || order >= int(listOrders().size())) return 0;
    const auto& fields = layouts::dpt().fields;
    const QString table = db::quotedName(QString::fromUtf8(Dpt::Table));
    // One statement: the engine walks the list once, each key made by listKey from the row as
    // stored.
    QStringList columns;
    for (int f : kKeyFields) columns << db::quotedName(fields.at(f).name);
    // Declared before the transaction, so it is destroyed after it: the function is still
    // registered while the transaction ends, also when exec throws.
    const KeyFunction function(dpt.handle());
    db::Transaction tx(dpt);
    // The order is the bound parameter and becomes the function's first argument; the columns
    // follow in the order of kKeyFields.
    dpt.exec(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + db::quotedName(fields.at(Dpt::Kunci).name) +
                 QStringLiteral(" = ") + QString::fromLatin1(kKeyFunction) + QStringLiteral("(?, ") +
                 columns.join(QLatin1Char(',')) + QStringLiteral(")"),
             {order});
    const long long voters = dpt.changes();
    tx.commit();
    return voters;
}

// ---- workbooks

QString nameLine(const QString& nama, const QString& gelarDepan, const QString& gelarBelakang) {
    // "Nama" with "Dr." before and "S.H." after gives "Dr. Nama, S.H.". The title in front is
    // added last, so it leads the finished line.
    QString line = nama;
    if (!gelarBelakang.isEmpty()) line += QStringLiteral(", ") + gelarBelakang;
    if (!gelarDepan.isEmpty()) line = gelarDepan + QLatin1Char(' ') + line;
    return line;
}

MaritalLetter maritalLetter(const QString& status) {
    if (status.isEmpty()) return {};
    // Only the first character counts: "belum kawin" gives B and "Kawin" gives S. A leading blank
    // isn't skipped and ends in the default case with group -1.
    const QChar c = status.at(0).toUpper();
    switch (c.unicode()) {
    case 'B': return {QStringLiteral("B"), 0};
    case 'K': case 'S': return {QStringLiteral("S"), 1};
    case 'C': case 'J': case 'D': case 'P': return {QStringLiteral("P"), 2};
    default: return {QString(c), -1};
    }
}

QString countCell(long long count) {
    return text::formatNumber(double(count), QStringLiteral("#,#")) + QStringLiteral(" orang");
}

std::vector<RecapRun> recapRuns(db::Database& dpt) {
    const auto& fields = layouts::dpt().fields;
    const QByteArray sql = (QStringLiteral("SELECT ") + db::quotedName(fields.at(Dpt::TPS).name) + QLatin1Char(',') +
                            db::quotedName(fields.at(Penduduk::JenisKelamin).name) + QStringLiteral(" FROM ") +
                            db::quotedName(QString::fromUtf8(Dpt::Table)) + QStringLiteral(" ORDER BY rowid"))
                               .toUtf8();
    // The list stepped once, each station compared as the engine gives its text (a list of a
    // hundred thousand voters holds a few dozen runs): the texts a value reads as, a null
    // reading as the empty text.
    sqlite3* h = dpt.handle();
    sqlite3_stmt* st = nullptr;
    // Always throws, so the code after a call to it is not reached. The query is run again through
    // the database layer to raise that layer's own error; if it succeeds this time, the message
    // saved beforehand is thrown instead.
    const auto fail = [&] {
        // Told as the database layer tells it (a damaged or older file in the office's words).
        const QString why = QString::fromUtf8(sqlite3_errmsg(h));
        // The message is copied before this, since later calls on the connection can replace it.
        // Finalizing a null statement after a failed prepare does nothing.
        sqlite3_finalize(st);
        dpt.query(QString::fromUtf8(sql));
        throw db::Error(why);
    };
    if (sqlite3_prepare_v2(h, sql.constData(), int(sql.size()), &st, nullptr) != SQLITE_OK) fail();
    const auto text = [&](int col) {
        if (sqlite3_column_type(st, col) == SQLITE_BLOB)
            return db::asText(QByteArray(static_cast<const char*>(sqlite3_column_blob(st, col)), sqlite3_column_bytes(st, col))).toUtf8();
        // The text is fetched before its length, because sqlite3_column_text may convert the value
        // and the byte count must be that of the converted text.
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
        return QByteArray(p ? p : "", sqlite3_column_bytes(st, col));
    };
    std::vector<RecapRun> runs;
    QByteArray station;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const QByteArray s = text(0);
        // The empty check opens the first run even when the first station is blank and so equals
        // the initial value. Equal bytes skip the decoding; differing bytes that decode to the
        // same text stay in the run. Stations A, A, B, A give three runs, not two.
        if (runs.empty() || (s != station && QString::fromUtf8(s) != runs.back().station)) {
            station = s;
            runs.push_back({QString::fromUtf8(s)});
        }
        // An exact comparison: a null, an empty text or a small "l" is counted among the women.
        if (sqlite3_column_type(st, 1) != SQLITE_NULL && text(1) == "L")
            ++runs.back().men;
        else
            ++runs.back().women;
    }
    // The loop also ends on an error, and without this check a list read halfway would pass as a
    // complete recap.
    if (rc != SQLITE_DONE) fail();
    sqlite3_finalize(st);
    if (runs.empty()) runs.push_back({});
    return runs;
}

}  // namespace voters
