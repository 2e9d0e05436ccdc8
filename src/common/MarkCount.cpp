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
    // Everything is read before the transaction: the register is only read.
    std::optional<resultgrid::DetailStage> stage;
    Result r;
    if (detail) {
        std::vector<QVariant> params;
        const QString w = where(s, params);
        stage.emplace(setting, pdd.path(), w, params);
        r.count = stage->rows();
    } else {
        r = select(pdd, s);
    }
    counting::Criteria c;
    c.mark = s.withoutMark ? QString() : s.mark;
    const std::vector<counting::ListCount> counts =
        counting::listCounts(pdd, setting, QString::fromUtf8(Penduduk::Table), c);
    if (detail && !setting.isAttached(QStringLiteral("prn"))) setting.attach(prnPath, QStringLiteral("prn"));
    db::Transaction tx(setting);
    counting::writeListCounts(setting, counts);
    if (stage) stage->replace(QStringLiteral("prn.") + QString::fromUtf8(TemplatePenduduk::Table));
    tx.commit();
    return r;
}

}  // namespace markcount
