/*
 * Turns a chosen mark, or the lack of one, into the count engine's criteria, which select uses for
 * a plain COUNT over the register and run hands to the engine with the recap blocks. Both build
 * the criteria in the same way, so a change to one must be made in the other.
 */
#include "common/MarkCount.h"

#include "common/CountEngine.h"
#include "common/LayoutsPenduduk.h"
#include "common/ResultGrid.h"
#include "platform/db/Database.h"

#include <optional>

namespace markcount {

namespace {

QString table() { return db::quotedName(QString::fromUtf8(Penduduk::Table)); }

// The selection as the count engine's condition: the exact mark, or none.
QString where(const Selection& s, std::vector<QVariant>& params) {
    counting::Criteria c;
    // withoutMark wins over whatever text mark holds.
    c.mark = s.withoutMark ? QString() : s.mark;
    counting::Filter f = counting::filterOf(c);
    params.insert(params.end(), f.params.begin(), f.params.end());
    return f.where;
}

}  // namespace

Result select(const db::Database& pdd, const Selection& s) {
    Result r;
    std::vector<QVariant> params;
    const QString w = where(s, params);
    const auto n = pdd.query(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table(), w), params);
    r.count = n.empty() ? 0 : n[0][0].toLongLong();
    return r;
}

Result run(const db::Database& pdd, db::Database& setting, const QString& prnPath,
           const Selection& s, bool detail) {
    counting::Criteria c;
    c.mark = s.withoutMark ? QString() : s.mark;
    Result r;
    r.count = counting::run(pdd, setting, prnPath, c, {counting::kRecapBlocks, detail});
    return r;
}

}  // namespace markcount
