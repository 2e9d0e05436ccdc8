/*
 * Puts a report's detail rows into the shared detail table and hands the finished report to the
 * grid through an installed function. replaceDetailRows inserts rows held in memory, while
 * DetailStage lets the engine copy them from the attached register into a temporary table and from
 * there into the target. Both remove the owner's earlier rows and add the new ones in one
 * transaction. The new rowids become the owner's through adopt only after the commit, because a
 * rollback would leave the owner naming rows that do not exist.
 */
#include "common/ResultGrid.h"

#include "common/LayoutsPenduduk.h"
#include "common/WorkRows.h"
#include "platform/db/Database.h"
#include "platform/text/Numbers.h"

#include <QStringList>

namespace resultgrid {

namespace {
// The name is fixed and a temporary table belongs to its connection, so one connection can hold
// one DetailStage at a time: a second would drop the first one's rows.
const char kStage[] = "temp.\"rukama detail stage\"";
const char kSource[] = "rukama_detail_source";

Opener& opener() {
    static Opener o;
    return o;
}
}  // namespace

void setOpener(Opener o) { opener() = std::move(o); }

std::shared_ptr<common::WorkRows> detailRows() {
    static const auto rows = std::make_shared<common::WorkRows>(QString::fromUtf8(TemplatePenduduk::Table));
    return rows;
}

void takeDetailTable(common::WorkRows& rows, const QString& prnPath) {
    rows.take(*db::Database::open(prnPath));
}

bool show(const HandOver& h) {
    if (!opener()) return false;
    opener()(h);
    return true;
}

QString detailKey(const QVariant& noKK, const QVariant& urutKK, const QVariant& noInduk) {
    // The padding makes text order follow number order within a card: 002 sorts before 010. Card
    // "3301", order "2" and register number "000012" give "3301002000012".
    const QString order = QString::number(text::wholeNumber(db::asText(urutKK)));
    return db::asText(noKK) + order.rightJustified(3, QLatin1Char('0')) + db::asText(noInduk);
}

void replaceDetailRows(db::Database& prn, const std::vector<std::vector<QVariant>>& rows,
                       common::WorkRows* owner) {
    common::WorkRows& mine = owner ? *owner : *detailRows();
    const QString table = QString::fromUtf8(TemplatePenduduk::Table);
    mine.take(prn);
    db::Transaction tx(prn);
    mine.removeAll(prn);
    const db::RowIds written = common::WorkRows::appended(prn, table, [&] {
        // A refused row throws past the commit and adopt, so the owner goes on naming its earlier
        // rows.
        for (const auto& r : rows) prn.insert(table, r);
        return (long long)rows.size();
    });
    tx.commit();
    DetailStage::adopt(mine, written);
}

// Has to give the same text as detailKey, so the two change together. Two zeros in front are
// enough as the order has at least one character: "2" becomes "002", of which the last 3 are kept;
// "1234" becomes "001234", of which the last 4 are kept.
QString detailKeySql(const QString& noKK, const QString& urutKK, const QString& noInduk) {
    // The order as a whole number the way text::wholeNumber reads it: blanks and tabs before
    // it are skipped, any other white space makes it 0 (the engine's cast would skip it too).
    const QString lead = QStringLiteral("ltrim(coalesce(%1, ''), ' ' || char(9))").arg(urutKK);
    // The inner cast reads the leading number, 0 if there is none; the outer one makes it text
    // again, so "007" is first 7 and then padded anew.
    const QString order =
        QStringLiteral("CAST(CASE WHEN substr(%1, 1, 1) IN (char(10), char(11), char(12), char(13)) "
                       "THEN 0 ELSE CAST(%1 AS INTEGER) END AS TEXT)")
            .arg(lead);
    // At least three characters, padded with 0 on the left as the text is (-5 gives 0-5).
    return QStringLiteral("coalesce(%1, '') || substr('00' || %2, -max(3, length(%2))) || "
                          "coalesce(%3, '')")
        .arg(noKK, order, noInduk);
}

DetailStage::DetailStage(db::Database& connection, const QString& registerPath,
                         const QString& where, const std::vector<QVariant>& params)
    : db_(connection) {
    const db::TableLayout& pl = layouts::penduduk();
    const auto col = [&pl](int f) { return db::quotedName(pl.at(f).name); };
    QStringList fields;
    fields << detailKeySql(col(Penduduk::NoKK), col(Penduduk::UrutKK), col(Penduduk::NoInduk));
    // Starts at 1 because the key takes the place of field 0; the other fields keep their register
    // positions.
    for (int f = 1; f <= Penduduk::Keterangan; ++f) fields << col(f);
    stage(registerPath, QString::fromUtf8(Penduduk::Table), fields, where, params);
}

DetailStage::DetailStage(db::Database& connection, const QString& registerPath,
                         const QString& table, const QStringList& fields, const QString& where,
                         const std::vector<QVariant>& params)
    : db_(connection) {
    stage(registerPath, table, fields, where, params);
}

void DetailStage::stage(const QString& registerPath, const QString& table,
                        const QStringList& fields, const QString& where,
                        const std::vector<QVariant>& params) {
    fields_ = int(fields.size());
    const QString source = QString::fromUtf8(kSource);
    // Clears a table that an earlier stage on this connection left behind, which would make the
    // CREATE fail.
    db_.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(QString::fromUtf8(kStage)));
    db_.attach(registerPath, source);
    try {
        // The condition and field expressions go into the statement as text, and only params are
        // bound. The condition cannot be empty, as WHERE needs an expression. The sort gives the
        // staged rows rowids in register order, which replace then follows.
        db_.exec(QStringLiteral("CREATE TABLE %1 AS SELECT %2 FROM %3.%4 WHERE %5 ORDER BY rowid")
                     .arg(QString::fromUtf8(kStage), fields.join(QStringLiteral(", ")), source,
                          db::quotedName(table), where),
                 params);
        const auto n = db_.query(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromUtf8(kStage)));
        rows_ = n.empty() ? 0 : n[0][0].toLongLong();
    } catch (...) {
        // A constructor that throws gets no destructor call, so the alias is released here;
        // otherwise the next attach under it would fail.
        db_.detach(source);
        throw;
    }
    // Detached before the caller's transaction, which would otherwise lock the register too.
    db_.detach(source);
}

QString DetailStage::table() { return QString::fromUtf8(kStage); }

DetailStage::~DetailStage() {
    // An exception leaving a destructor would end the program. A table that could not be dropped
    // goes with the connection or at the next stage.
    try {
        db_.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(QString::fromUtf8(kStage)));
    } catch (...) {
    }
}

db::RowIds DetailStage::replace(const QString& table, const common::WorkRows& owner) {
    QStringList cols;
    // The target's first fields_ names are paired with the staged columns by position, so the
    // stage's expressions must follow the target's field order.
    for (int f = 0; f < fields_; ++f) cols << db::quotedName(db_.field(table, f).name);
    QString schema, name = table;
    const qsizetype dot = table.indexOf(u'.');
    // "prn.Template Penduduk" is split into "prn." and "Template Penduduk", since quoting it whole
    // would make one name with a dot in it.
    if (dot > 0) {
        schema = table.left(dot) + u'.';
        name = table.mid(dot + 1);
    }
    const QString quoted = schema + db::quotedName(name);
    db::Transaction tx(db_);
    // The owner is only read here and still names the removed rows until adopt is called.
    common::WorkRows::removeRows(db_, table, owner.criteria());
    const db::RowIds written = common::WorkRows::appended(db_, table, [&] {
        db_.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT * FROM %3 ORDER BY rowid")
                     .arg(quoted, cols.join(QStringLiteral(", ")), QString::fromUtf8(kStage)));
        return rows_;
    });
    tx.commit();
    return written;
}

void DetailStage::adopt(common::WorkRows& owner, const db::RowIds& written) {
    // Forgetting comes first, or the new rows would be forgotten too. Old rowids must not be kept:
    // SQLite may give a freed one to a later row, perhaps another program's.
    owner.forgetAll();
    owner.own(written);
}

}  // namespace resultgrid
