/*
 * Builds one SELECT over a table's layout and steps it forward, handing out one row per call. The
 * constructor prepares and binds the statement, and next() steps it, converts the columns and
 * finalizes it after the last row. The Database is held by reference, so it must outlive the
 * reader.
 */
#include "platform/db/RowReader.h"

#include "platform/db/Sql.h"

#include <sqlite3.h>

#include <cstring>

namespace db {

RowReader::RowReader(const Database& db, const QString& table, const Criteria& filter,
                     const Sort& order, Values values)
    : db_(db), layout_(db.layout(table)), values_(values) {
    QStringList cols;
    // Selected in layout order, so result column i is field i; next() relies on this when it
    // decodes.
    for (const FieldDef& f : layout_.fields) cols << sql::quoted(f.name);
    std::vector<QVariant> params;
    const QString w = sql::where(layout_, filter, params);
    // The table's name as the API names it ("alias.table" for an attached file).
    QString from = sql::quoted(table);
    const qsizetype dot = table.indexOf(u'.');
    const QString schema = dot > 0 ? table.left(dot).toLower() : QString();
    // With "arsip" attached, "arsip.Warga" becomes "arsip"."Warga"; with no such schema the dot
    // belongs to the table's own name, which stays one identifier.
    if (dot > 0 && (schema == u"main" || schema == u"temp" || db.isAttached(schema)))
        from = sql::quoted(table.left(dot)) + u'.' + sql::quoted(table.mid(dot + 1));
    // Both arguments go in at once, so a "%2" inside a field name is not taken for a placeholder.
    QString text = QStringLiteral("SELECT %1 FROM %2").arg(cols.join(u','), from);
    if (!w.isEmpty()) text += QStringLiteral(" WHERE ") + w;
    text += QStringLiteral(" ORDER BY ") + sql::orderBy(layout_, order);
    const QByteArray utf8 = text.toUtf8();
    db.refuseWhenLost();
    if (sqlite3_prepare_v2(db.handle(), utf8.constData(), int(utf8.size()), &st_, nullptr) != SQLITE_OK)
        sql::fail(db.handle());
    try {
        sql::bindAll(db.handle(), st_, params);
    } catch (...) {
        // The destructor does not run when a constructor throws.
        sqlite3_finalize(st_);
        throw;
    }
}

RowReader::~RowReader() {
    if (st_) sqlite3_finalize(st_);
}

bool RowReader::next(std::vector<QVariant>& row) {
    if (!st_) return false;
    if (!sql::step(db_.handle(), st_)) {
        sqlite3_finalize(st_);   // the read lock goes with the statement
        st_ = nullptr;
        return false;
    }
    const size_t n = layout_.fields.size();
    row.resize(n);
    if (known_.size() != n) {
        lastText_.assign(n, std::string());
        lastValue_.assign(n, QVariant());
        known_.assign(n, 0);
    }
    for (size_t i = 0; i < n; ++i) {
        const int col = int(i);
        if (sqlite3_column_type(st_, col) == SQLITE_TEXT) {
            const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st_, col));
            const size_t bytes = size_t(sqlite3_column_bytes(st_, col));
            std::string& last = lastText_[i];
            // Without known_, an empty text in the first row would match the initial empty
            // lastText_ and return an invalid value. Nulls and numbers leave the memory alone, so
            // A, null, A converts A once.
            if (known_[i] && last.size() == bytes && std::memcmp(last.data(), p, bytes) == 0) {
                row[i] = lastValue_[i];
                continue;
            }
            last.assign(p, bytes);
            QVariant v = QString::fromUtf8(p, qsizetype(bytes));
            if (values_ == Values::Decoded) v = sql::fromStoredIn(v, layout_, col);
            lastValue_[i] = v;
            known_[i] = 1;
            row[i] = std::move(v);
            continue;
        }
        row[i] = sql::column(st_, col);
        if (values_ == Values::Decoded) row[i] = sql::fromStoredIn(row[i], layout_, col);
    }
    return true;
}

}  // namespace db
