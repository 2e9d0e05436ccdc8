#include "views/DisplayOrder.h"

#include "common/Layouts.h"
#include "platform/db/Database.h"

namespace displayorder {

namespace P = Penduduk;

long long rebuild(db::Database& db, const QString& table, int choice, const Fields& f) {
    if (choice < 0 || choice > 5) return 0;
    const db::TableLayout layout = db.layout(table);
    // Names come from the file's own layout; values never enter the statement's text.
    const auto col = [&layout](int pos) {
        return QStringLiteral("coalesce(CAST(%1 AS TEXT), '')").arg(db::quotedName(layout.at(pos).name));
    };
    const QString induk = col(P::NoInduk);
    const auto cut = [&induk](const QString& text) {
        return QStringLiteral("substr(%1, 1, max(0, 50 - length(%2)))").arg(text, induk);
    };
    QString key;
    switch (choice) {
    case 0:
        key = induk;
        break;
    case 1:
        key = cut(col(P::Nama)) + QStringLiteral(" || ") + induk;
        break;
    case 2:
        key = QStringLiteral("coalesce(strftime('%Y%m%d', %1), '') || "
                             "coalesce(strftime('%H%M%S', %2), '') || %3")
                  .arg(db::quotedName(layout.at(f.date).name),
                       db::quotedName(layout.at(P::JamMasuk).name), induk);
        break;
    case 3:
        key = cut(col(f.text)) + QStringLiteral(" || ") + induk;
        break;
    case 4:
        key = cut(col(P::Dukuh) + QStringLiteral(" || ") + col(P::RW) + QStringLiteral(" || ") +
                  col(P::RT)) +
              QStringLiteral(" || ") + induk;
        break;
    case 5:
        key = col(P::KTP) + QStringLiteral(" || ") + induk;
        break;
    }
    db::Transaction tx(db);
    db.exec(QStringLiteral("UPDATE %1 SET %2 = %3")
                .arg(db::quotedName(table), db::quotedName(layout.at(0).name), key));
    const long long n = db.changes();
    tx.commit();
    return n;
}

}  // namespace displayorder
