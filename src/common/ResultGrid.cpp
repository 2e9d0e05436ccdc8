#include "common/ResultGrid.h"

#include "common/LayoutsPenduduk.h"
#include "platform/db/Database.h"
#include "platform/text/Numbers.h"

namespace resultgrid {

namespace {
Opener& opener() {
    static Opener o;
    return o;
}
}  // namespace

void setOpener(Opener o) { opener() = std::move(o); }

bool show(const HandOver& h) {
    if (!opener()) return false;
    opener()(h);
    return true;
}

QString detailKey(const QVariant& noKK, const QVariant& urutKK, const QVariant& noInduk) {
    const QString order = QString::number(text::wholeNumber(db::asText(urutKK)));
    return db::asText(noKK) + order.rightJustified(3, QLatin1Char('0')) + db::asText(noInduk);
}

void replaceDetailRows(db::Database& prn, const std::vector<std::vector<QVariant>>& rows,
                       const QString& table) {
    db::Transaction tx(prn);
    prn.remove(table, {});
    for (const auto& r : rows) prn.insert(table, r);
    tx.commit();
}

}  // namespace resultgrid
