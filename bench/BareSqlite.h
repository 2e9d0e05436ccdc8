#pragma once
// The bare SQLite side of the benchmarks: a connection to a register file and statements
// prepared once per benchmark, reset after every use, read the way the engine reads fastest.

#include <QString>

#include <initializer_list>
#include <string>

struct sqlite3;
struct sqlite3_stmt;
namespace benchmark { class State; }

namespace bench {

// A plain SQLite connection to the same file, for the bare queries beside ours, with the page
// cache our connections keep (16 MB).
sqlite3* openBare(const QString& path);
// Another file attached to a bare connection under an alias (alias.TABLE in the queries).
void attach(sqlite3* connection, const QString& path, const char* alias);
// A name in double quotes, as a column or table name in the bare queries.
inline std::string quoted(const QString& name) { return "\"" + name.toStdString() + "\""; }

// A bare connection of its own, closed when it goes (after the statements declared after it).
struct Connection {
    explicit Connection(const QString& path) : h(openBare(path)) {}
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    sqlite3* h;
};

class Statement {
public:
    // Opens its own connection to the file, closed with the statement.
    Statement(const QString& path, const char* sql);
    // On a connection the caller keeps open.
    Statement(sqlite3* connection, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    sqlite3_stmt* st() const { return st_; }

    void bindText(int index, const QString& value);
    // A prefix as a range of the case-blind order in parameters 1 and 2, the fastest form the
    // engine offers (a bound LIKE is prepared again on every use).
    void bindPrefix(const QString& prefix);

    // Steps once: true when a row came.
    bool next();
    void reset();
    // Runs a statement that returns no rows and resets it: true when it completed.
    bool exec();
    // The engine's message of the last failed exec().
    const char* error() const { return error_.c_str(); }

    // A column of the current row as a whole number.
    long long integer(int column) const;
    // Reads columns from..to (both included) of the current row as text: their bytes.
    long long textBytes(int from, int to) const;
    // Steps through every row without reading it, then resets: the rows.
    long long countAll();
    // Reads every row the same way, then resets: the rows read; their bytes are added to bytes.
    long long readAll(int from, int to, long long& bytes);

private:
    sqlite3* h_;
    bool ownsConnection_;
    sqlite3_stmt* st_ = nullptr;
    std::string error_;
};

// The engine's plan of a prepared statement, its steps joined by "; " (to check that a bare
// query reads through the index it should).
std::string queryPlan(const Statement& s);

// The first step of a statement's plan that reads a table whole ("SCAN t" or "SEARCH t" without
// an index; a subquery's own rows and a constant row are no table), empty when it reads none: a
// peer that should go through an index is checked with it before it is timed.
std::string wholeScan(const Statement& s);
// The same for several statements, as a pair's difference: "the bare side reads a table whole:
// <step>" for the first that does, empty when none does.
QString wholeScans(std::initializer_list<const Statement*> statements);

// The counter of rows read, as an average per iteration.
void rowsCounter(benchmark::State& state, long long rows);

}  // namespace bench
