#include "platform/db/RowReader.h"

#include "platform/db/Sql.h"

namespace db {

RowReader::RowReader(const Database& db, const QString& table, const Criteria& filter,
                     const Sort& order, Values values)
    : db_(db), layout_(db.layout(table)), values_(values) {
    QStringList cols;
    for (const FieldDef& f : layout_.fields) cols << sql::quoted(f.name);
    std::vector<QVariant> params;
    const QString w = sql::where(layout_, filter, params);
    // The table's name as the API names it ("alias.table" for an attached file).
    QString from = sql::quoted(table);
    const qsizetype dot = table.indexOf(u'.');
    const QString schema = dot > 0 ? table.left(dot).toLower() : QString();
    if (dot > 0 && (schema == u"main" || schema == u"temp" || db.isAttached(schema)))
        from = sql::quoted(table.left(dot)) + u'.' + sql::quoted(table.mid(dot + 1));
    QString text = QStringLiteral("SELECT %1 FROM %2").arg(cols.join(u','), from);
    if (!w.isEmpty()) text += QStringLiteral(" WHERE ") + w;
    text += QStringLiteral(" ORDER BY ") + sql::orderBy(layout_, order);
    const QByteArray utf8 = text.toUtf8();
    if (sqlite3_prepare_v2(db.handle(), utf8.constData(), int(utf8.size()), &st_, nullptr) != SQLITE_OK)
        sql::fail(db.handle());
    try {
        sql::bindAll(db.handle(), st_, params);
    } catch (...) {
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
    for (size_t i = 0; i < n; ++i) {
        row[i] = sql::column(st_, int(i));
        if (values_ == Values::Decoded) row[i] = fromStored(row[i], layout_.fields[i].type);
    }
    return true;
}

}  // namespace db
