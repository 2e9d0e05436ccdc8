/*
 * Runs one query and hands out its columns as UTF-8 text, for texts and whole numbers as a view
 * into the engine's own memory. After construction next() moves to a row, and the views text()
 * gives last until the following next(). Values of other kinds are written into converted_, one
 * string per column.
 */
#include "platform/db/TextReader.h"

#include "platform/db/Sql.h"

#include <sqlite3.h>

namespace db {

TextReader::TextReader(const Database& db, const QString& sql, const std::vector<QVariant>& params) : db_(db) {
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v2(db.handle(), utf8.constData(), int(utf8.size()), &st_, nullptr) != SQLITE_OK)
        sql::fail(db.handle());
    try {
        sql::bindAll(db.handle(), st_, params);
    } catch (...) {
        sqlite3_finalize(st_);
        throw;
    }
    columns_ = sqlite3_column_count(st_);
    // Sized once, so a view of one column stays good while another is converted: 2.5 in column 1
    // is kept in converted_[1].
    converted_.resize(size_t(columns_));
}

TextReader::~TextReader() {
    if (st_) sqlite3_finalize(st_);
}

bool TextReader::next() {
    if (!st_) return false;
    if (!sql::step(db_.handle(), st_)) {
        sqlite3_finalize(st_);   // the read lock goes with the statement
        // From here isNull() is true and text() is empty, whatever the column number.
        st_ = nullptr;
        return false;
    }
    return true;
}

bool TextReader::isNull(int column) const {
    return !st_ || sqlite3_column_type(st_, column) == SQLITE_NULL;
}

bool TextReader::isText(int column) const {
    return st_ && sqlite3_column_type(st_, column) == SQLITE_TEXT;
}

std::string_view TextReader::text(int column) const {
    if (!st_) return {};
    switch (sqlite3_column_type(st_, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_TEXT:
    case SQLITE_INTEGER: {
        // The engine writes a whole number as its digits, as asText does.
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st_, column));
        return {p, size_t(sqlite3_column_bytes(st_, column))};
    }
    default: {
        std::string& out = converted_[size_t(column)];
        out = asText(sql::column(st_, column)).toStdString();
        return out;
    }
    }
}

}  // namespace db
