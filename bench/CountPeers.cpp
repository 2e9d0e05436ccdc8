/*
 * Counts a selection of register rows into the three counters of each lookup list with plain
 * SQLite statements, and holds the helpers that read, digest or clear what such a run wrote. The
 * constructor builds the SQL from the field names in the table layouts and prepares what it can.
 * run() then gathers counts per stored value in one pass, folds them into the keys the lists
 * compare by, and writes them inside one transaction. The pass and the writing share the order of
 * the lists: list i is read from column i + 1.
 */
#include "CountPeers.h"

#include "BareSqlite.h"
#include "Peers.h"

#include "common/Layouts.h"
#include "platform/db/Database.h"
#include "platform/text/Numbers.h"

#include <QHash>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <unordered_map>

namespace bench {

using counting::Match;

namespace {

std::string q(const QString& name) { return quoted(name); }

// A list's key of a text, as the list compares it; empty (and `skip`) when it counts nowhere.
QString keyOf(Match m, const QString& v, bool stored, bool* skip) {
    *skip = false;
    switch (m) {
    case Match::NoCase: return v.toUpper();
    case Match::Exact: return v;
    case Match::FirstLetter:
        if (v.isEmpty()) *skip = true;
        return v.left(1).toUpper();
    case Match::PlacePlusOne:
        // The one is added on the register's side only: a stored place 2 gets the key "3" and so
        // meets the list row that reads 3.
        return QString::number(text::wholeNumber(v) + (stored ? 1 : 0));
    }
    return v;
}

}  // namespace

// One lookup list at work: its definition, the statement reading its rows, the one updating their
// counters, and the counts of the present run.
struct BareCounters::List {
    counting::CountedList def;
    std::unique_ptr<Statement> rows, write;
    // The counts per value as stored, before any folding: index 0 for "L", 1 for "P", 2 for any
    // other sex.
    std::unordered_map<std::string, std::array<long long, 3>> byValue;
};

BareCounters::BareCounters(const QString& settingPath, const CountedSelection& s, const QString& prnPath,
                           const std::vector<std::string>& detailSql)
    : s_(s), h_(openBare(settingPath)), reg_(openBare(s.registerPath)), detailSql_(detailSql) {
    if (!prnPath.isEmpty()) attach(h_, prnPath, "prn");
    const db::TableLayout& layout = s.layout ? *s.layout : layouts::penduduk();
    // Definitions name fields by position; the layout turns a position into the column's name.
    const auto field = [&](int pos) { return q(layout.fields[size_t(pos)].name); };
    auto setting = db::Database::open(settingPath);
    // The sex comes first and the lists' fields follow in list order; run() reads the columns by
    // these places, so the order here and there must change together.
    std::string cols = field(s.sexField);
    for (int i = 0; i < s.lists; ++i) {
        auto l = std::make_unique<List>();
        l->def = counting::countedLists()[size_t(i)];
        // The selection may hold its sex and family position in other fields than PENDUDUK does,
        // so lists on those two follow the selection's positions, and the others keep their own
        // field.
        const int resident = l->def.match == Match::PlacePlusOne ? s.positionField
                             : l->def.residentField == Penduduk::JenisKelamin ? s.sexField
                                                                              : l->def.residentField;
        cols += ", " + field(resident);
        const QString table = QString::fromUtf8(l->def.table);
        const db::TableLayout list = setting->layout(table);
        const auto lf = [&](int pos) { return q(list.fields[size_t(pos)].name); };
        // The rowid is read along with the compared field because the update below finds its row
        // by it.
        l->rows = std::make_unique<Statement>(
            h_, ("SELECT rowid, " + lf(l->def.matchField) + " FROM " + q(table) + " ORDER BY rowid").c_str());
        l->write = std::make_unique<Statement>(h_, ("UPDATE " + q(table) + " SET " + lf(l->def.laki) + " = ?1, " +
                                                    lf(l->def.perempuan) + " = ?2, " + lf(l->def.lain) +
                                                    " = ?3 WHERE rowid = ?4").c_str());
        lists_.push_back(std::move(l));
    }
    if (s.passOverStage) {
        // Only the text is kept: temp.stage does not exist yet, and a statement over a missing
        // table cannot be prepared.
        passSql_ = "SELECT " + cols + " FROM temp.stage ORDER BY rowid";   // made at each run, after the stage
    } else {
        pass_ = std::make_unique<Statement>(reg_, ("SELECT " + cols + " FROM " + q(s.table) + " WHERE " + s.where.toStdString()).c_str());
    }
    // IMMEDIATE takes the write lock at the start, so a busy settings file shows before any
    // counter is written.
    begin_ = std::make_unique<Statement>(h_, "BEGIN IMMEDIATE");
    commit_ = std::make_unique<Statement>(h_, "COMMIT");
}

// The statements go before the connections they belong to: sqlite3_close() refuses a connection
// that still has unfinalized statements. Left to the members' own destruction, they would outlive
// both handles.
BareCounters::~BareCounters() {
    pass_.reset();
    begin_.reset();
    commit_.reset();
    lists_.clear();
    sqlite3_close(h_);
    sqlite3_close(reg_);
}

long long BareCounters::run() {
    const auto exec = [this](const std::string& sql) {
        char* error = nullptr;
        if (sqlite3_exec(h_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            // The message is copied before sqlite3_free() releases it, as the exception carries it
            // further.
            const std::string why = error ? error : "failed";
            sqlite3_free(error);
            throw std::runtime_error(why + ": " + sql);
        }
    };
    // A detailed run's rows staged first, the register attached for that alone.
    if (!s_.stageSql.empty()) {
        // A run that ended in an exception can leave its stage behind on this connection, and
        // CREATE would then fail.
        exec("DROP TABLE IF EXISTS temp.stage");
        attach(h_, s_.registerPath, "reg");
        exec(s_.stageSql);
        // Detached before the transaction begins, so the register is not attached to the
        // connection that writes.
        exec("DETACH DATABASE reg");
    }
    std::unique_ptr<Statement> staged;
    if (s_.passOverStage) staged = std::make_unique<Statement>(h_, passSql_.c_str());
    Statement& pass = staged ? *staged : *pass_;
    // The pass: each list's rows by stored value, split by the exact sex.
    for (auto& l : lists_) l->byValue.clear();
    long long found = 0;
    sqlite3_stmt* st = pass.st();
    std::string value;
    while (pass.next()) {
        ++found;
        const char* sex = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        // The match is exact: "L" is 0 and "P" is 1, while "l", an empty text, a number and NULL
        // all fall to 2.
        const int kind = sqlite3_column_type(st, 0) != SQLITE_TEXT ? 2
                         : std::strcmp(sex, "L") == 0            ? 0
                         : std::strcmp(sex, "P") == 0            ? 1
                                                                 : 2;
        for (size_t i = 0; i < lists_.size(); ++i) {
            const int c = int(i) + 1;
            // A NULL field counts in no list, though its row is still part of the number returned.
            if (sqlite3_column_type(st, c) == SQLITE_NULL) continue;
            if (sqlite3_column_type(st, c) == SQLITE_FLOAT) {
                const double d = sqlite3_column_double(st, c);
                // A whole number stored as a float is keyed without a fraction, 3.0 as "3", so
                // that it falls together with an integer 3; 2.5 stays "2.5".
                value = d == double((long long)d) ? std::to_string((long long)d)
                                                  : QString::number(d, 'g', 15).toStdString();
            } else {
                value.assign(reinterpret_cast<const char*>(sqlite3_column_text(st, c)), size_t(sqlite3_column_bytes(st, c)));
            }
            ++lists_[i]->byValue[value][size_t(kind)];
        }
    }
    // Both reads end before the writing starts. An open statement over temp.stage would also block
    // the DROP at the end. `pass` may refer to the staged statement, so it must not be used after
    // this.
    pass.reset();
    staged.reset();
    // The counters of every row of every list, and the detail rows, in one transaction.
    if (!begin_->exec()) throw std::runtime_error(begin_->error());
    for (auto& l : lists_) {
        // Folding happens once per distinct value, not per resident. Under NoCase, "Tani" with {3,
        // 2, 0} and "TANI" with {1, 0, 0} become one key with {4, 2, 0}.
        QHash<QString, std::array<long long, 3>> byKey;
        for (const auto& [v, n] : l->byValue) {
            bool skip = false;
            const QString k = keyOf(l->def.match, QString::fromStdString(v), true, &skip);
            if (skip) continue;
            auto& sum = byKey[k];
            for (size_t i = 0; i < 3; ++i) sum[i] += n[i];
        }
        while (l->rows->next()) {
            // The zeros stand for a list row whose field is NULL, has no key or was not met in the
            // pass, so counters of an earlier run are overwritten too. Two list rows with the same
            // key both get the full sum.
            std::array<long long, 3> n{0, 0, 0};
            if (sqlite3_column_type(l->rows->st(), 1) != SQLITE_NULL) {
                bool skip = false;
                const QString k = keyOf(l->def.match, columnText(l->rows->st(), 1), false, &skip);
                if (!skip) n = byKey.value(k, n);
            }
            for (int i = 0; i < 3; ++i) sqlite3_bind_int64(l->write->st(), i + 1, n[size_t(i)]);
            sqlite3_bind_int64(l->write->st(), 4, l->rows->integer(0));
            l->write->exec();
        }
        // Puts the list's reading statement back to its start for the next run.
        l->rows->reset();
    }
    // The detail rows are copied before the commit, so they and the counters become visible
    // together.
    for (const std::string& sql : detailSql_) exec(sql);
    if (!commit_->exec()) throw std::runtime_error(commit_->error());
    if (!s_.stageSql.empty()) exec("DROP TABLE IF EXISTS temp.stage");
    return found;
}

namespace {

// Calls `each` once per list with the open settings database and the names of the table and its
// three counters, already quoted for SQL. The database stays open until the last list is done.
template <class Each>
void eachList(const QString& settingPath, int lists, Each each) {
    auto setting = db::Database::open(settingPath);
    for (int i = 0; i < lists; ++i) {
        const counting::CountedList& l = counting::countedLists()[size_t(i)];
        const QString table = QString::fromUtf8(l.table);
        const db::TableLayout layout = setting->layout(table);
        const auto f = [&](int pos) { return q(layout.fields[size_t(pos)].name); };
        each(*setting, q(table), f(l.laki), f(l.perempuan), f(l.lain));
    }
}

}  // namespace

std::vector<unsigned long long> rowDigests(const QString& path, const QString& table) {
    Statement all(path, ("SELECT * FROM " + q(table) + " ORDER BY rowid").c_str());
    std::vector<unsigned long long> out;
    const int columns = sqlite3_column_count(all.st());
    while (all.next()) {
        // FNV-1a over each field's kind and bytes.
        unsigned long long h = 1469598103934665603ull;
        const auto mix = [&h](const unsigned char* p, int n) {
            for (int i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
        };
        for (int c = 0; c < columns; ++c) {
            // The storage kind goes into the digest, so an integer 1 and a text "1" differ; a NULL
            // adds its kind alone.
            const unsigned char kind = static_cast<unsigned char>(sqlite3_column_type(all.st(), c));
            mix(&kind, 1);
            if (kind == SQLITE_NULL) continue;
            const unsigned char* bytes = kind == SQLITE_BLOB ? static_cast<const unsigned char*>(sqlite3_column_blob(all.st(), c))
                                                             : sqlite3_column_text(all.st(), c);
            // The length is asked after the text or blob was fetched, since fetching a number as
            // text converts it and sets the length. It is mixed in ahead of the bytes to keep the
            // field boundaries apart.
            const int n = sqlite3_column_bytes(all.st(), c);
            mix(reinterpret_cast<const unsigned char*>(&n), int(sizeof n));
            mix(bytes, n);
        }
        out.push_back(h);
    }
    return out;
}

// The common rows are compared before the counts, so a differing row is named even when one side
// is also longer. Rows are numbered from 1.
QString compareDigests(const std::vector<unsigned long long>& ours, const std::vector<unsigned long long>& theirs) {
    for (size_t i = 0; i < std::min(ours.size(), theirs.size()); ++i)
        if (ours[i] != theirs[i]) return QStringLiteral("row %1 differs").arg(i + 1);
    if (ours.size() != theirs.size()) return QStringLiteral("%1 rows against %2").arg(ours.size()).arg(theirs.size());
    return {};
}

QString counterState(const QString& settingPath, int lists) {
    QString out;
    eachList(settingPath, lists, [&](db::Database& d, const std::string& t, const std::string& l, const std::string& p,
                                     const std::string& o) {
        // A NULL counter shows as "-"; without coalesce it would make the whole row NULL, and
        // group_concat would leave that row out. Two rows could read "4/2/0 -/0/1".
        const auto rows = d.query(QString::fromStdString("SELECT group_concat(coalesce(" + l + ", '-') || '/' || coalesce(" +
                                                         p + ", '-') || '/' || coalesce(" + o +
                                                         ", '-'), ' ') FROM (SELECT * FROM " + t + " ORDER BY rowid)"));
        out += QString::fromStdString(t) + u':' + (rows.empty() ? QString() : db::asText(rows[0][0])) + u';';
    });
    return out;
}

void zeroCounters(const QString& settingPath, int lists) {
    eachList(settingPath, lists, [&](db::Database& d, const std::string& t, const std::string& l, const std::string& p,
                                     const std::string& o) {
        // There is no WHERE: each row of the list is cleared, whatever its value.
        d.exec(QString::fromStdString("UPDATE " + t + " SET " + l + " = 0, " + p + " = 0, " + o + " = 0"));
    });
}

}  // namespace bench
