#include "common/CountEngine.h"

#include "common/WorkRows.h"

#include "common/CountedLists.h"
#include "common/Layouts.h"
#include "common/LayoutsLookup.h"
#include "common/LayoutsPenduduk.h"
#include "common/ResultGrid.h"
#include "platform/db/Database.h"
#include "platform/db/StatementReader.h"
#include "platform/text/Numbers.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include <QHash>

namespace counting {

namespace {

QString col(int pos) { return db::quotedName(layouts::penduduk().at(pos).name); }
QString table() { return db::quotedName(QString::fromUtf8(Penduduk::Table)); }

// The scope as a condition on the hamlet field, with its bound values.
QString scopeCondition(const Scope& s, std::vector<QVariant>& params) {
    if (s.village()) return col(Penduduk::Dukuh) + QStringLiteral(" IS NOT NULL");
    params.push_back(s.hamlet.size());
    params.push_back(s.hamlet);
    return QStringLiteral("substr(%1, 1, ?) = ?").arg(col(Penduduk::Dukuh));
}

// Blanks only, as the system's Trim.
QString trimBlanks(const QString& s) {
    int a = 0, b = s.size();
    while (a < b && s[a] == QLatin1Char(' ')) ++a;
    while (b > a && s[b - 1] == QLatin1Char(' ')) --b;
    return s.mid(a, b - a);
}

struct Counts {
    long long total = 0, l = 0, p = 0, other = 0;
    void add(const Counts& c) { total += c.total; l += c.l; p += c.p; other += c.other; }
};

struct Words {
    const char* list;          // lookup table
    int valueField;            // of the list
    int suffixField;           // of the list: the key suffix (-1: see keyBy)
    enum { Running, Value, ListField, Place } keyBy;
    int residentField;
    bool trimResident;         // Agama: the resident's field is trimmed
    const char* keyWord;
    const char* criterionWord; // fields 1 and 5
    const char* blankKey;
    const char* incomplete;
    const char* sumText;
    const char* label;         // Label2 caption; nullptr: set only after the sum row
    bool agamaExtra;           // Agama: the sum row follows the incomplete-data rows too
};

const char kKosong[] = "Data kosong / tidak lengkap ";
const char kKosongCap[] = "Data Kosong / Tidak lengkap ";

const Words& words(Member m) {
    static const Words w[] = {
        {lookup::Status::Table, lookup::Status::Nama, -1, Words::Running, Penduduk::Status, false,
         "status", "Status", "Status", kKosong, "JUMLAH", "Status", false},
        {lookup::Pekerjaan::Table, lookup::Pekerjaan::Nama, -1, Words::Value, Penduduk::Pekerjaan,
         false, "Pekerjaan", "Pekerjaan", "Pekerjaan", kKosong, "JUMLAH ", nullptr, false},
        {lookup::Sekolah::Table, lookup::Sekolah::Nama, lookup::Sekolah::Nomor, Words::ListField,
         Penduduk::Pendidikan, false, "Pendidikan", "Pendidikan", "Pendidikan", kKosong,
         "JUMLAH ", "Pendidikan", false},
        {lookup::JenisKelamin::Table, lookup::JenisKelamin::Kode, -1, Words::Value,
         Penduduk::JenisKelamin, false, "JenisKelamin", "Jenis Kelamin", "Jenis", kKosongCap,
         "JUMLAH ", "Jenis Kelamin", false},
        {lookup::GolonganDarah::Table, lookup::GolonganDarah::Nama, -1, Words::Value,
         Penduduk::GolDarah, false, "Golongan Darah", "Golongan Darah", "Golongan Darah",
         kKosongCap, "JUMLAH ", "Golongan Darah", false},
        {lookup::Agama::Table, lookup::Agama::Nama, -1, Words::Value, Penduduk::Agama, true,
         "Agama", "Agama", "Agama", kKosongCap, "JUMLAH ", "Agama", true},
        {lookup::PosisiDalamKeluarga::Table, lookup::PosisiDalamKeluarga::Nama, -1, Words::Place,
         Penduduk::PosisiDalamKK, false, "Posisi", "Posisi", "Posisi", kKosong, "JUMLAH ",
         "Posisi DAlam Keluarga", false},
        {lookup::GelarBelakang::Table, lookup::GelarBelakang::Nama, lookup::GelarBelakang::Nomor,
         Words::ListField, Penduduk::GelarBelakang, false, "Gelarblk", "Gelar Belakang",
         "Gelarblk", kKosong, "JUMLAH ", "Gelar Belakang", false},
        {lookup::GelarDepan::Table, lookup::GelarDepan::Nama, lookup::GelarDepan::Nomor,
         Words::ListField, Penduduk::GelarDepan, false, "Gelardpn", "Gelar Depan", "Gelardpn",
         kKosong, "JUMLAH ", "Gelar Depan", false},
    };
    return w[int(m)];
}

QString s(const char* c) { return QString::fromUtf8(c); }

CountRow blank(const QString& key) {
    CountRow r;
    r.key = key;
    return r;
}

// The closing rows every tally writes after its value rows (none when nothing was counted).
void closing(CountRows& rows, const QString& keyWord, const QString& blankKey,
             const QString& incomplete, const QString& sumText, const Counts& sum,
             long long scopeCount, bool incompleteRows, bool sumAfterIncomplete) {
    if (sum.total <= 0) return;
    const auto sumRow = [&] {
        CountRow r;
        r.key = keyWord + QStringLiteral("xxxxx");
        r.value = sumText;
        r.total = sum.total;
        r.laki = sum.l;
        r.perempuan = sum.p;
        r.lain = sum.other;
        rows.push_back(r);
        rows.push_back(blank(blankKey));
    };
    if (scopeCount - sum.total > 0) {
        if (!incompleteRows) return;
        CountRow a;
        a.key = keyWord + QStringLiteral("xxxx1");
        a.value = incomplete;
        a.total = scopeCount - sum.total;
        rows.push_back(a);
        rows.push_back(blank(blankKey));
        CountRow b;
        b.key = keyWord + QStringLiteral("xxxx2");
        b.value = QStringLiteral("JUMLAH DATA ");
        b.total = scopeCount;
        rows.push_back(b);
        rows.push_back(blank(blankKey));
        if (sumAfterIncomplete) sumRow();
        return;
    }
    sumRow();
}

}  // namespace

std::vector<QVariant> CountRow::fields() const {
    std::vector<QVariant> f(20);
    f[0] = key;
    f[1] = heading;
    f[2] = value;
    f[3] = total;
    f[5] = criterion;
    f[6] = laki;
    f[7] = perempuan;
    f[8] = lain;
    f[19] = scope;
    return f;
}

QString criterionText(Member m) {
    static const char* t[] = {"Status", "Pekerjaan", "Pendidikan", "Jenis Kelamin",
                              "Golongan Darah", "Agama", "Posisi dalam Keluarga",
                              "Gelar Belakang Nama", "Gelar Depan Nama"};
    return s(t[int(m)]);
}

QString labelCaption(Member m) {
    const Words& w = words(m);
    return w.label ? s(w.label) : QString();
}

long long registerCount(const db::Database& penduduk) {
    return penduduk.count(QString::fromUtf8(Penduduk::Table));
}

long long scopeCount(const db::Database& penduduk, const Scope& scope) {
    std::vector<QVariant> params;
    const QString where = scopeCondition(scope, params);
    const auto r = penduduk.query(
        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table(), where), params);
    return r.empty() ? 0 : r[0][0].toLongLong();
}

QStringList hamlets(const db::Database& penduduk, const QString& table) {
    const QString dukuh = db::quotedName(penduduk.field(table, Penduduk::Dukuh).name);
    const auto r = penduduk.query(
        QStringLiteral("SELECT %1 FROM %2 WHERE %1 IS NOT NULL GROUP BY %1 ORDER BY MIN(rowid)")
            .arg(dukuh, db::quotedName(table)));
    QStringList out;
    for (const auto& row : r) out << db::asText(row[0]);
    return out;
}

int greatestAge(const db::Database& penduduk, const QDate& reportDate, const QString& table) {
    // Dates are stored as ISO text: the year is their first four characters.
    const QString born = db::quotedName(penduduk.field(table, Penduduk::TanggalLahir).name);
    const auto r = penduduk.query(
        QStringLiteral("SELECT MIN(CAST(substr(%1, 1, 4) AS INTEGER)) FROM %2 "
                       "WHERE date(substr(%1, 1, 10)) IS NOT NULL")
            .arg(born, db::quotedName(table)));
    if (r.empty() || r[0][0].isNull()) return 0;
    return std::max(0, reportDate.year() - int(r[0][0].toLongLong()));
}

CountRows tally(const db::Database& penduduk, const db::Database& setting, Member member,
                const Input& in, const Progress& progress) {
    const Words& w = words(member);
    if (progress) progress(0);
    // One pass over the register: the residents of the scope by the compared value, split by
    // the first letter of the sex.
    std::vector<QVariant> params;
    const QString where = scopeCondition(in.scope, params);
    const QString f = col(w.residentField);
    const QString sex = col(Penduduk::JenisKelamin);
    const auto grouped = penduduk.query(
        QStringLiteral("SELECT %1, COUNT(*), SUM(substr(%2, 1, 1) = 'L'), "
                       "SUM(substr(%2, 1, 1) = 'P') FROM %3 WHERE %1 IS NOT NULL AND %4 "
                       "GROUP BY %1")
            .arg(f, sex, table(), where),
        params);
    if (progress) progress(50);
    std::map<QString, Counts> byText;      // upper-cased value
    std::map<long long, Counts> byPlace;   // positions in the family
    for (const auto& g : grouped) {
        Counts c;
        c.total = g[1].toLongLong();
        c.l = g[2].toLongLong();
        c.p = g[3].toLongLong();
        c.other = c.total - c.l - c.p;
        if (w.keyBy == Words::Place) {
            const QString t = db::asText(g[0]);
            byPlace[text::wholeNumber(t)].add(c);
        } else {
            QString t = db::asText(g[0]);
            if (w.trimResident) t = trimBlanks(t);
            byText[t.toUpper()].add(c);
        }
    }

    CountRows rows;
    Counts sum;
    int marker = 0;   // value rows written
    const db::Rows list = setting.select(QString::fromUtf8(w.list));
    for (size_t i = 0; i < list.size(); ++i) {
        const db::Row& lr = list[i];
        const QVariant v = lr[w.valueField];
        Counts c;
        if (w.keyBy == Words::Place) {
            auto it = byPlace.find((long long)i);
            if (it != byPlace.end()) c = it->second;
        } else if (!v.isNull()) {
            auto it = byText.find(db::asText(v).toUpper());
            if (it != byText.end()) c = it->second;
        }
        if (c.total > 0) {
            CountRow r;
            QString suffix;
            switch (w.keyBy) {
            case Words::Running: suffix = QString::number(marker); break;
            case Words::Value: suffix = db::asText(v); break;
            case Words::ListField: suffix = db::asText(lr[w.suffixField]); break;
            case Words::Place: suffix = QString::number(1000 + i); break;
            }
            r.key = s(w.keyWord) + suffix;
            if (marker == 0) r.heading = s(w.criterionWord);
            r.value = db::asText(v);
            r.total = c.total;
            r.criterion = s(w.criterionWord);
            r.laki = c.l;
            r.perempuan = c.p;
            r.lain = c.other;
            r.scope = in.scopeText;
            rows.push_back(r);
            ++marker;
            sum.add(c);
        }
        if (progress && !list.empty()) progress(50 + int(50 * (i + 1) / list.size()));
    }
    closing(rows, s(w.keyWord), s(w.blankKey), s(w.incomplete), s(w.sumText), sum, in.scopeCount,
            true, w.agamaExtra);
    if (progress) progress(0);
    return rows;
}

CountRows tallyAge(const db::Database& penduduk, const Input& in, const QDate& reportDate,
                   bool byDate, int firstAge, int lastAge, bool allCriteria,
                   const Progress& progress) {
    if (progress) progress(0);
    std::vector<QVariant> params;
    params.push_back(reportDate.year());
    // On the date basis a birthday still ahead at the report date takes a year off; ISO dates
    // compare their month and day as text ("02-29" is still ahead on "02-28").
    QString age = QStringLiteral("(? - CAST(substr(%1, 1, 4) AS INTEGER))").arg(col(Penduduk::TanggalLahir));
    if (byDate) {
        age = QStringLiteral("(%1 - (substr(%2, 6, 5) > ?))").arg(age, col(Penduduk::TanggalLahir));
        params.push_back(reportDate.toString(QStringLiteral("MM-dd")));
    }
    const QString where = scopeCondition(in.scope, params);
    const QString sex = col(Penduduk::JenisKelamin);
    // "Tanggal" splits by the first letter of the sex, "Tahun" by the whole field.
    const QString isL = byDate ? QStringLiteral("substr(%1, 1, 1) = 'L'").arg(sex)
                               : QStringLiteral("%1 = 'L'").arg(sex);
    const QString isP = byDate ? QStringLiteral("substr(%1, 1, 1) = 'P'").arg(sex)
                               : QStringLiteral("%1 = 'P'").arg(sex);
    const auto grouped = penduduk.query(
        QStringLiteral("SELECT %1 AS umur, COUNT(*), SUM(%2), SUM(%3) FROM %4 "
                       "WHERE %5 IS NOT NULL AND length(%5) >= 10 AND %6 GROUP BY umur")
            .arg(age, isL, isP, table(), col(Penduduk::TanggalLahir), where),
        params);
    std::map<long long, Counts> byAge;
    for (const auto& g : grouped) {
        Counts c;
        c.total = g[1].toLongLong();
        c.l = g[2].toLongLong();
        c.p = g[3].toLongLong();
        c.other = c.total - c.l - c.p;
        byAge[g[0].toLongLong()] = c;
    }
    CountRows rows;
    Counts sum;
    int number = 1000;
    const long long span = std::max(1, lastAge - firstAge + 1);
    long long a = firstAge;
    do {
        auto it = byAge.find(a);
        if (it != byAge.end() && it->second.total > 0) {
            const Counts& c = it->second;
            ++number;
            CountRow r;
            r.key = QStringLiteral("Usia") + QString::number(number);
            if (number == 1001) r.heading = QStringLiteral("Umur");
            r.value = QString::number(a) + QStringLiteral(" Tahun");
            r.total = c.total;
            r.criterion = QStringLiteral("Umur");
            r.laki = c.l;
            r.perempuan = c.p;
            r.lain = c.other;
            r.scope = in.scopeText;
            rows.push_back(r);
            sum.add(c);
        }
        if (progress) progress(int(std::min<long long>(100, 100 * (a - firstAge + 1) / span)));
        ++a;
    } while (lastAge >= a);
    closing(rows, QStringLiteral("Usia"), QStringLiteral("Usia"), s(kKosong),
            QStringLiteral("JUMLAH "), sum, in.scopeCount, allCriteria, false);
    if (progress) progress(0);
    return rows;
}

void sortForReading(CountRows& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const CountRow& a, const CountRow& b) {
        return a.key.compare(b.key, Qt::CaseInsensitive) < 0;
    });
}

Filter filterOf(const Criteria& c) {
    const db::TableLayout& l = c.layout ? *c.layout : layouts::penduduk();
    const auto q = [&l](int pos) { return db::quotedName(l.at(pos).name); };
    QStringList parts;
    Filter f;
    // Both sides of a test in upper case by the one rule (ucase), letters beyond ASCII included.
    for (const Criteria::Prefix& p : c.prefixes) {
        if (p.text.isEmpty()) continue;
        // Compared as text, not as a pattern: "%" and "_" are plain characters. The engine
        // counts characters, not UTF-16 units.
        parts << QStringLiteral("(%1 IS NOT NULL AND ucase(substr(%1, 1, ?)) = ucase(?))").arg(q(p.field));
        f.params.push_back(int(p.text.toUcs4().size()));
        f.params.push_back(p.text);
    }
    if (!c.sexLetter.isEmpty()) {
        parts << QStringLiteral("(%1 IS NOT NULL AND ucase(substr(%1, 1, 1)) = ucase(substr(?, 1, 1)))")
                     .arg(q(c.sexField));
        f.params.push_back(c.sexLetter);
    }
    if (c.position) {
        parts << QStringLiteral("(%1 IS NOT NULL AND CAST(%1 AS TEXT) = ?)").arg(q(c.positionField));
        f.params.push_back(QString::number(*c.position));
    }
    const QDate at = c.ageDate.isValid() ? c.ageDate
                     : c.reportDate.isValid() ? c.reportDate : QDate::currentDate();
    if (c.age) {
        // Dates are stored as ISO text: the year is their first four characters, and month
        // and day compare as text ("02-29" is still ahead on "02-28").
        const QString birth = q(c.birthField);
        QString age, known = QStringLiteral("date(substr(%1, 1, 10)) IS NOT NULL").arg(birth);
        if (c.ageDateField >= 0) {
            // At the row's own date: a row without one is not met.
            const QString ref = q(c.ageDateField);
            known += QStringLiteral(" AND date(substr(%1, 1, 10)) IS NOT NULL").arg(ref);
            age = QStringLiteral("(CAST(substr(%1, 1, 4) AS INTEGER) - CAST(substr(%2, 1, 4) AS INTEGER))")
                      .arg(ref, birth);
            if (c.age->byDate)
                age = QStringLiteral("(%1 - (substr(%2, 6, 5) > substr(%3, 6, 5)))").arg(age, birth, ref);
        } else {
            age = QStringLiteral("(? - CAST(substr(%1, 1, 4) AS INTEGER))").arg(birth);
            f.params.push_back(at.year());
            if (c.age->byDate) {
                age = QStringLiteral("(%1 - (substr(%2, 6, 5) > ?))").arg(age, birth);
                f.params.push_back(at.toString(QStringLiteral("MM-dd")));
            }
        }
        parts << QStringLiteral("(%1 AND %2 BETWEEN ? AND ?)").arg(known, age);
        f.params.push_back(c.age->low);
        f.params.push_back(c.age->high);
    }
    if (c.period) {
        const QString d = q(c.period->field);
        parts << QStringLiteral("(date(substr(%1, 1, 10)) IS NOT NULL AND substr(%1, 1, 10) BETWEEN ? AND ?)")
                     .arg(d);
        f.params.push_back(c.period->from.toString(Qt::ISODate));
        f.params.push_back(c.period->to.toString(Qt::ISODate));
    }
    if (c.reportDate.isValid()) {
        // A registration date that is missing or no date is not on or before the report date.
        const QString reg = q(c.registrationField);
        parts << QStringLiteral("(date(substr(%1, 1, 10)) IS NOT NULL AND substr(%1, 1, 10) <= ?)")
                     .arg(reg);
        f.params.push_back(c.reportDate.toString(Qt::ISODate));
    }
    if (c.mark) {
        const QString m = q(Penduduk::TandaCek);
        if (c.mark->isEmpty()) {
            parts << QStringLiteral("(%1 IS NULL OR %1 = '')").arg(m);
        } else {
            parts << QStringLiteral("%1 = ?").arg(m);
            f.params.push_back(*c.mark);
        }
    }
    if (!parts.isEmpty()) f.where = parts.join(QStringLiteral(" AND "));
    return f;
}

long long countWhere(const db::Database& penduduk, const Filter& f, const QString& table) {
    const auto r = penduduk.query(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2")
                                      .arg(db::quotedName(table), f.where),
                                  f.params);
    return r.empty() ? 0 : r[0][0].toLongLong();
}


namespace {

struct Split {
    long long l = 0, p = 0, other = 0;
};

QString keyOf(Match m, const QString& v) {
    switch (m) {
    case Match::NoCase: return v.toUpper();
    case Match::Exact: return v;
    case Match::FirstLetter: return v.left(1).toUpper();
    // A stored place counts in the row at that place, whose number is one more.
    case Match::PlacePlusOne: return QString::number(text::wholeNumber(v));
    }
    return v;
}

// The register field a list is matched against: the sex and the position where the criteria
// say the register keeps them.
int residentField(const CountedList& cl, const Criteria& c) {
    if (cl.match == Match::PlacePlusOne) return c.positionField;
    if (cl.residentField == Penduduk::JenisKelamin) return c.sexField;
    return cl.residentField;
}


// One pass over the selected rows of `from` (a quoted table name), in chunks of rowids so that
// the progress follows the share of the table done: the number of rows, and for each list its
// rows by stored value (null left out), split by the exact sex.
struct Pass {
    long long found = 0;
    std::vector<QHash<QString, Split>> byValue;
};

// The stored texts of a list's field, with their counts: a register repeats a few hundred
// values in every row, so the pass keeps them as the engine gives them and makes a text of
// each once, at the end.
struct Bytes {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using ByStored = std::unordered_map<std::string, Split, Bytes, std::equal_to<>>;

Pass pass(const db::Database& conn, const QString& from, const db::TableLayout& layout,
          const Criteria& c, int lists, const Filter& w, const Progress& progress) {
    const auto& all = countedLists();
    Pass out;
    out.byValue.resize(size_t(lists));
    QStringList cols;
    cols << db::quotedName(layout.at(c.sexField).name);
    for (int i = 0; i < lists; ++i) cols << db::quotedName(layout.at(residentField(all[size_t(i)], c)).name);
    const auto range = conn.query(QStringLiteral("SELECT min(rowid), max(rowid) FROM %1").arg(from));
    if (progress) progress(0);
    if (range.empty() || range[0][0].isNull()) return out;
    const long long first = range[0][0].toLongLong(), last = range[0][1].toLongLong();
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE rowid BETWEEN ? AND ? AND (%3)")
                            .arg(cols.join(QStringLiteral(", ")), from, w.where);
    std::vector<QVariant> params(2);
    params.insert(params.end(), w.params.begin(), w.params.end());
    std::vector<ByStored> stored;
    stored.resize(size_t(lists));
    for (long long lo = first; lo <= last; lo += kPassChunk) {
        const long long hi = std::min(last, lo + kPassChunk - 1);
        params[0] = lo;
        params[1] = hi;
        db::StatementReader rows(conn, sql, params);
        while (rows.next()) {
            ++out.found;
            // The exact sex: a text "L" or "P"; anything else, a null or a number, is neither.
            const std::string_view sex = rows.text(0);
            const int kind = !rows.isText(0) ? 2 : sex == "L" ? 0 : sex == "P" ? 1 : 2;
            for (int i = 0; i < lists; ++i) {
                if (rows.isNull(i + 1)) continue;
                const std::string_view v = rows.text(i + 1);
                ByStored& m = stored[size_t(i)];
                auto it = m.find(v);
                if (it == m.end()) it = m.emplace(std::string(v), Split{}).first;
                (kind == 0 ? it->second.l : kind == 1 ? it->second.p : it->second.other) += 1;
            }
        }
        if (progress) progress(int(100 * (hi - first + 1) / (last - first + 1)));
    }
    // Texts that differ only in bytes that do not make a character count as the one text.
    for (int i = 0; i < lists; ++i)
        for (const auto& [bytes, n] : stored[size_t(i)]) {
            Split& sp = out.byValue[size_t(i)][QString::fromUtf8(bytes.data(), qsizetype(bytes.size()))];
            sp.l += n.l;
            sp.p += n.p;
            sp.other += n.other;
        }
    return out;
}

// Every row of the lists with the counts the pass found for its value.
std::vector<ListCount> countsOf(const db::Database& setting, const Pass& p, int lists) {
    const auto& all = countedLists();
    std::vector<ListCount> out;
    for (int i = 0; i < lists; ++i) {
        const CountedList& cl = all[size_t(i)];
        // The stored values by the list's key: values that differ only where the match does not
        // look (letter case, what follows the first letter) count together.
        QHash<QString, Split> byKey;
        // An empty text has an empty first letter: an empty code counts the empty sex.
        for (auto it = p.byValue[size_t(i)].cbegin(); it != p.byValue[size_t(i)].cend(); ++it) {
            QString k = keyOf(cl.match, it.key());
            if (cl.match == Match::PlacePlusOne) k = QString::number(text::wholeNumber(it.key()) + 1);
            Split& sp = byKey[k];
            sp.l += it->l;
            sp.p += it->p;
            sp.other += it->other;
        }
        const QString list = QString::fromUtf8(cl.table);
        const auto rows = setting.query(QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid")
                                            .arg(db::quotedName(setting.field(list, cl.matchField).name),
                                                 db::quotedName(list)));
        for (const auto& row : rows) {
            ListCount lc;
            lc.list = list;
            lc.rowid = row[0].toLongLong();
            lc.lakiField = cl.laki;
            const QString v = db::asText(row[1]);
            if (!row[1].isNull()) {
                auto it = byKey.constFind(keyOf(cl.match, v));
                if (it != byKey.cend()) {
                    lc.laki = it->l;
                    lc.perempuan = it->p;
                    lc.lain = it->other;
                }
            }
            out.push_back(lc);
        }
    }
    return out;
}

}  // namespace

std::vector<ListCount> listCounts(const db::Database& reg, const db::Database& setting,
                                  const QString& table, const Criteria& c,
                                  const Progress& progress, int lists, long long* found) {
    const db::TableLayout& layout = c.layout ? *c.layout : layouts::penduduk();
    const Pass p = pass(reg, db::quotedName(table), layout, c, lists, filterOf(c), progress);
    if (found) *found = p.found;
    return countsOf(setting, p, lists);
}

void writeListCounts(db::Database& setting, const std::vector<ListCount>& counts) {
    for (const ListCount& c : counts) {
        const QString sql = QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ?, %4 = ? WHERE rowid = ?")
                                .arg(db::quotedName(c.list),
                                     db::quotedName(setting.field(c.list, c.lakiField).name),
                                     db::quotedName(setting.field(c.list, c.lakiField + 1).name),
                                     db::quotedName(setting.field(c.list, c.lakiField + 2).name));
        setting.exec(sql, {c.laki, c.perempuan, c.lain, c.rowid});
    }
}

long long run(const db::Database& reg, db::Database& setting, const QString& prnPath,
              const Criteria& c, const RunOptions& options, const Progress& progress) {
    // A settings file of an older version lacks counters (the special conditions had none):
    // they are added before anything is read, so the run writes them like the others.
    for (int i = 0; i < options.lists && i < int(countedLists().size()); ++i)
        setting.addMissingFields(layouts::lookupList(countedLists()[size_t(i)].table));
    const Filter w = filterOf(c);
    const db::TableLayout& layout = layouts::penduduk();
    std::optional<resultgrid::DetailStage> stage;
    Pass p;
    if (options.detail) {
        // The selected rows are staged first; the counts are taken from the stage, so the number
        // found, the counters and the detail rows are of one reading of the register.
        stage.emplace(setting, reg.path(), w.where, w.params);
        p = pass(setting, stage->table(), layout, c, options.lists, Filter{}, progress);
    } else {
        p = pass(reg, db::quotedName(QString::fromUtf8(Penduduk::Table)), layout, c, options.lists, w,
                 progress);
    }
    const std::vector<ListCount> counts = countsOf(setting, p, options.lists);
    const std::shared_ptr<common::WorkRows> rows =
        options.detailRows ? options.detailRows : resultgrid::detailRows();
    if (options.detail) {
        resultgrid::takeDetailTable(*rows, prnPath);
        if (!setting.isAttached(QStringLiteral("prn"))) setting.attach(prnPath, QStringLiteral("prn"));
    }
    db::Transaction tx(setting);
    writeListCounts(setting, counts);
    db::RowIds written;
    if (stage) written = stage->replace(QStringLiteral("prn.") + QString::fromUtf8(TemplatePenduduk::Table), *rows);
    tx.commit();
    if (stage) resultgrid::DetailStage::adopt(*rows, written);
    if (options.counts) *options.counts = counts;
    return p.found;
}

QStringList detailExpressions(const db::TableLayout& layout, const DetailColumns& d) {
    const auto q = [&layout](int pos) { return db::quotedName(layout.at(pos).name); };
    // A date or date-and-time stored as ISO text, its digits only; nothing when it is none.
    const auto digits = [](const QString& e, int from, int length) {
        return QStringLiteral("coalesce(replace(replace(substr(%1, %2, %3), '-', ''), ':', ''), '')")
            .arg(e).arg(from).arg(length);
    };
    const auto text = [](const QString& e) { return QStringLiteral("coalesce(%1, '')").arg(e); };
    QStringList out(TemplatePenduduk::FieldCount, QStringLiteral("NULL"));
    switch (d.key) {
    case DetailColumns::Key::DatedFamily:
        out[0] = digits(q(d.keyDate), 1, 10) + QStringLiteral(" || ") + text(q(Penduduk::NoKK)) +
                 QStringLiteral(" || ") + text(q(Penduduk::UrutKK)) + QStringLiteral(" || ") +
                 text(q(Penduduk::NoInduk));
        break;
    case DetailColumns::Key::Stamped: {
        // The time of a date-and-time value follows its date; a bare time stands alone.
        const QString t = q(d.keyTime);
        const QString time = QStringLiteral("CASE WHEN length(%1) >= 19 THEN %2 ELSE %3 END")
                                 .arg(t, digits(t, 12, 8), digits(t, 1, 8));
        out[0] = digits(q(d.keyDate), 1, 10) + QStringLiteral(" || coalesce(") + time +
                 QStringLiteral(", '') || ") + text(q(Penduduk::NoInduk));
        break;
    }
    case DetailColumns::Key::Running:
        out[0] = QStringLiteral("CASE WHEN row_number() OVER (ORDER BY rowid) < 1000000 "
                                "THEN substr('00000' || row_number() OVER (ORDER BY rowid), -6) "
                                "ELSE CAST(row_number() OVER (ORDER BY rowid) AS TEXT) END");
        break;
    }
    for (const DetailColumns::Copy& c : d.copies) {
        out[c.to] = c.cut > 0 ? QStringLiteral("substr(%1, 1, %2)").arg(q(c.from)).arg(c.cut)
                              : q(c.from);
    }
    for (int f : d.emptyText) out[f] = QStringLiteral("''");
    return out;
}

}  // namespace counting
