/*
 * Steps an SQLite statement row by row and reads the columns of the current row straight from the
 * engine. The constructor prepares the statement and binds its values, and next() must return true
 * before a column is read. A null st_ marks the end: after the last row the reading methods answer
 * as for a null or an empty value.
 */
#include "platform/db/StatementReader.h"

#include "platform/db/Sql.h"

#include <sqlite3.h>

namespace db {

StatementReader::StatementReader(const Database& db, const QString& sql, const std::vector<QVariant>& params)
    : db_(db) {
    const QByteArray utf8 = sql.toUtf8();
    const char* tail = nullptr;
    db.refuseWhenLost();
    if (sqlite3_prepare_v2(db.handle(), utf8.constData(), int(utf8.size()), &st_, &tail) != SQLITE_OK)
        sql::fail(db.handle());
    // SQLite prepares a blank or comment-only text without an error and leaves no statement, so
    // there is nothing to finalize here yet.
    if (!st_) throw Error(QStringLiteral("perintah SQL kosong"));
    try {
        // "SELECT 1; " leaves a blank tail and passes, while "SELECT 1; SELECT 2" is refused. The
        // tail points into utf8, which has to outlive this test.
        if (tail && !QByteArray(tail).trimmed().isEmpty())
            throw Error(QStringLiteral("satu perintah SQL saja bila memakai parameter"));
        if (!sqlite3_stmt_readonly(st_)) sql::wrote();
        sql::bindAll(db.handle(), st_, params);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the statement is
        // released here.
        sqlite3_finalize(st_);
        throw;
    }
    columns_ = sqlite3_column_count(st_);
    converted_.resize(size_t(columns_));
}

StatementReader::~StatementReader() {
    if (st_) sqlite3_finalize(st_);
}

bool StatementReader::next() {
    if (!st_) return false;
    if (!sql::step(db_.handle(), st_)) {
        sqlite3_finalize(st_);   // the read lock goes with the statement
        // Another step after the end would run the query afresh; the null keeps next() at false.
        st_ = nullptr;
        return false;
    }
    return true;
}

QVariant StatementReader::value(int column) const { return st_ ? sql::column(st_, column) : QVariant(); }

bool StatementReader::isText(int column) const { return st_ && sqlite3_column_type(st_, column) == SQLITE_TEXT; }

bool StatementReader::hasBytes(int column) const {
    if (!st_) return false;
    const int t = sqlite3_column_type(st_, column);
    return t == SQLITE_TEXT || t == SQLITE_BLOB;
}

std::string_view StatementReader::text(int column) const {
    if (!st_) return {};
    switch (sqlite3_column_type(st_, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_TEXT:
    case SQLITE_INTEGER: {
        // The engine writes a whole number as its digits, as asText does.
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st_, column));
        // Asked after sqlite3_column_text, which may convert the value: the length is then that of
        // the digits, so 120 gives 3.
        return {p, size_t(sqlite3_column_bytes(st_, column))};
    }
    default: {
        // Other numbers, and blobs (read as UTF-8, as asText reads them).
        std::string& out = converted_[size_t(column)];
        out = asText(sql::column(st_, column)).toStdString();
        return out;
    }
    }
}

bool StatementReader::isNull(int column) const { return !st_ || sqlite3_column_type(st_, column) == SQLITE_NULL; }

std::optional<long long> StatementReader::wholeNumber(int column) const {
    if (!st_ || sqlite3_column_type(st_, column) != SQLITE_INTEGER) return std::nullopt;
    return sqlite3_column_int64(st_, column);
}

QByteArrayView StatementReader::bytes(int column) const {
    if (!st_) return {};
    switch (sqlite3_column_type(st_, column)) {
    case SQLITE_TEXT: {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st_, column));
        return QByteArrayView(p, sqlite3_column_bytes(st_, column));
    }
    case SQLITE_BLOB: {
        const auto* p = static_cast<const char*>(sqlite3_column_blob(st_, column));
        return QByteArrayView(p, sqlite3_column_bytes(st_, column));
    }
    default:
        return {};
    }
}

}  // namespace db
