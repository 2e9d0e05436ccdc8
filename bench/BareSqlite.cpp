/*
 * Wraps SQLite's C interface for the benchmarks: opening a connection with fixed settings, running
 * prepared statements on it and inspecting their plans. A Statement either owns its connection or
 * borrows one, is stepped with next(), and has to be reset before its next use, which exec(),
 * countAll() and readAll() do themselves. wholeScan() works on the plan text from queryPlan() to
 * tell whether a query goes through an index.
 */
#include "BareSqlite.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <stdexcept>

namespace bench {

sqlite3* openBare(const QString& path) {
    sqlite3* h = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot open " + path.toStdString());
    sqlite3_busy_timeout(h, 5000);
    // As on our connections, a double-quoted name is a name: a misspelt column is an error, not
    // a text that every row compares unequal to (a peer that checks nothing).
    sqlite3_db_config(h, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(h, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    // The page cache our connections keep (db::Database): with the default 2 MB a peer reads a
    // small register from the system at every run while ours holds it whole.
    sqlite3_exec(h, "PRAGMA cache_size=-16000", nullptr, nullptr, nullptr);
    return h;
}

Connection::~Connection() { sqlite3_close(h); }

void attach(sqlite3* connection, const QString& path, const char* alias) {
    const std::string sql = "ATTACH DATABASE '" + path.toStdString() + "' AS " + alias;
    sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr);
}

Statement::Statement(const QString& path, const char* sql) : h_(openBare(path)), ownsConnection_(true) {
    if (sqlite3_prepare_v2(h_, sql, -1, &st_, nullptr) != SQLITE_OK) {
        // The destructor doesn't run when a constructor throws, so the connection is closed here,
        // after its message is copied.
        const std::string message = sqlite3_errmsg(h_);
        sqlite3_close(h_);
        throw std::runtime_error(message);
    }
}

Statement::Statement(sqlite3* connection, const char* sql) : h_(connection), ownsConnection_(false) {
    if (sqlite3_prepare_v2(h_, sql, -1, &st_, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(h_));
}

Statement::~Statement() {
    // Finalized first, as sqlite3_close() refuses while a statement is left.
    sqlite3_finalize(st_);
    if (ownsConnection_) sqlite3_close(h_);
}

void Statement::bindText(int index, const QString& value) {
    const QByteArray u = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the text, as u is gone on return.
    sqlite3_bind_text(st_, index, u.constData(), int(u.size()), SQLITE_TRANSIENT);
}

void Statement::bindPrefix(const QString& prefix) {
    // The highest code point there is, so "Ab" becomes the range from "Ab" to "Ab" plus that
    // character, which takes in the texts beginning with Ab.
    static const QString highest = QString::fromUcs4(U"\U0010FFFF", 1);
    bindText(1, prefix);
    bindText(2, prefix + highest);
}

bool Statement::next() { return sqlite3_step(st_) == SQLITE_ROW; }

void Statement::reset() { sqlite3_reset(st_); }

bool Statement::exec() {
    const bool done = sqlite3_step(st_) == SQLITE_DONE;
    // Copied before the reset; a later success leaves it standing.
    if (!done) error_ = sqlite3_errmsg(h_);
    sqlite3_reset(st_);
    return done;
}

long long Statement::integer(int column) const { return sqlite3_column_int64(st_, column); }

long long Statement::textBytes(int from, int to) const {
    long long n = 0;
    for (int c = from; c <= to; ++c) {
        // Called for its conversion: sqlite3_column_bytes() then gives the length of the UTF-8
        // text, and 0 for NULL.
        sqlite3_column_text(st_, c);
        n += sqlite3_column_bytes(st_, c);
    }
    return n;
}

long long Statement::countAll() {
    long long rows = 0;
    while (next()) ++rows;
    reset();
    return rows;
}

long long Statement::readAll(int from, int to, long long& bytes) {
    long long rows = 0;
    while (next()) {
        bytes += textBytes(from, to);
        ++rows;
    }
    reset();
    return rows;
}

void rowsCounter(benchmark::State& state, long long rows) {
    // Takes the total over the iterations, which the flag divides by their number.
    state.counters["rows"] = benchmark::Counter(double(rows), benchmark::Counter::kAvgIterations);
}

}  // namespace bench

namespace bench {

std::string queryPlan(const Statement& s) {
    sqlite3* h = sqlite3_db_handle(s.st());
    const std::string sql = std::string("EXPLAIN QUERY PLAN ") + sqlite3_sql(s.st());
    Statement plan(h, sql.c_str());
    std::string out;
    while (plan.next()) {
        if (!out.empty()) out += "; ";
        // Column 3 of EXPLAIN QUERY PLAN holds the step's wording.
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(plan.st(), 3));
        out += t ? t : "";
    }
    return out;
}

std::string wholeScan(const Statement& s) {
    // The added separator lets the loop find the end of the last step too.
    const std::string plan = queryPlan(s) + "; ";
    for (size_t at = 0, end; (end = plan.find("; ", at)) != std::string::npos; at = end + 2) {
        const std::string step = plan.substr(at, end - at);
        // A search without an index reads the table whole too ("SEARCH t" alone).
        const bool reads = step.rfind("SCAN ", 0) == 0 || step.rfind("SEARCH ", 0) == 0;
        // "SCAN t" is returned, while "SCAN t USING COVERING INDEX i" and "SEARCH t USING INTEGER
        // PRIMARY KEY (rowid=?)" pass because of USING.
        if (reads && step.find("USING") == std::string::npos && step.find(" (subquery") == std::string::npos &&
            step.rfind("SCAN CONSTANT", 0) != 0)
            return step;
    }
    return {};
}

QString wholeScans(std::initializer_list<const Statement*> statements) {
    for (const Statement* s : statements)
        if (const std::string step = wholeScan(*s); !step.empty())
            return QStringLiteral("the bare side reads a table whole: ") + QString::fromStdString(step);
    return {};
}

}  // namespace bench
