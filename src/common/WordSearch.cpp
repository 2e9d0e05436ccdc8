/*
 * Copies the rows of a source table whose chosen field holds a word at a given position into a
 * shared result table, and records which copies belong to this program. The constructor builds the
 * SELECT and INSERT texts once; each pass runs them with its own start position, block by block.
 * The appending step takes the result table, runs the caller's passes in one transaction, and
 * hands over the new rowids only after the commit.
 */
#include "common/WordSearch.h"

#include <QStringList>

#include "common/Layouts.h"
#include "common/LayoutsPenduduk.h"
#include "common/WorkRows.h"
#include "platform/sys/Paths.h"

namespace common {

// Made on the first call and returned by every later one, so all callers share one list of owned
// rowids.
std::shared_ptr<WorkRows> wordHits() {
    static const auto hits = std::make_shared<WorkRows>(QString::fromLatin1(TemplatePenduduk::Table));
    return hits;
}

int appendHits(WorkRows& hits, bool browserOpen,
               const std::function<int(db::Database& results)>& passes) {
    const db::TableLayout& to = layouts::showTemplatePenduduk();
    db::DatabasePtr results = db::Database::open(sys::mapPath(QString::fromLatin1(dbfile::Show)));
    results->fieldCount(to.name);
    // Release comes before take because it drops the mark and forgets the rowids; take then marks
    // the table anew.
    if (!browserOpen) hits.release(results.get());
    // Held before the first hit is written: another program's opening never takes them away.
    hits.take(*results);
    int n = 0;
    const db::RowIds added = WorkRows::appended(*results, to.name, [&] { return n = passes(*results); });
    hits.own(added);
    return n;
}

namespace {
constexpr int kBlock = 1000;
}

// The layout is kept by reference and must outlive the search.
WordSearch::WordSearch(db::DatabasePtr source, const db::TableLayout& layout, int field,
                       const QString& typed, Order order)
    : source_(std::move(source)), layout_(layout), field_(field), typed_(typed),
      word_(db::upperText(typed.trimmed())), order_(order) {
    const db::TableLayout& to = layouts::showTemplatePenduduk();
    QStringList src, dst, marks;
    // Columns pair by position, not by name; the shorter layout sets how many are copied.
    for (size_t i = 0; i < to.fields.size() && i < layout_.fields.size(); ++i) {
        src << QStringLiteral("p.") + db::quotedName(layout_.fields[i].name);
        dst << db::quotedName(to.fields[i].name);
        marks << QStringLiteral("?");
    }
    searchable_ = field_ >= 0 && field_ < int(layout_.fields.size());
    const QString column = searchable_ ? QStringLiteral("CAST(p.") +
                                             db::quotedName(layout_.fields[field_].name) +
                                             QStringLiteral(" AS TEXT)")
                                       : QStringLiteral("NULL");
    // The marks are bound as start, length, word. Typed "ab " compares three characters with "AB",
    // so at position 1 the text "AB" matches and "ABC" does not.
    const QString from = QStringLiteral(" FROM main.") + db::quotedName(layout_.name) +
                         QStringLiteral(" AS p WHERE ") + column +
                         QStringLiteral(" IS NOT NULL AND ucase(substr(") + column +
                         QStringLiteral(", ?, ?)) = ?");
    if (order_ == ByRowid) {
        // Blocks follow the rowid: each block starts after the last row of the one before.
        select_ = QStringLiteral("SELECT p.rowid, ") + src.join(QLatin1Char(',')) + from +
                  QStringLiteral(" AND p.rowid > ? ORDER BY p.rowid LIMIT ") +
                  QString::number(kBlock);
    } else {
        // The rowid settles the order of equal keys, which OFFSET needs to continue where the last
        // block ended.
        const QString key = QStringLiteral("p.") + db::quotedName(layout_.fields[0].name);
        select_ = QStringLiteral("SELECT p.rowid, ") + src.join(QLatin1Char(',')) + from +
                  QStringLiteral(" ORDER BY ") + key + QStringLiteral(" COLLATE NOCASE, p.rowid") +
                  QStringLiteral(" LIMIT ") + QString::number(kBlock) + QStringLiteral(" OFFSET ?");
    }
    insert_ = QStringLiteral("INSERT INTO ") + db::quotedName(to.name) + QStringLiteral(" (") +
              dst.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") +
              marks.join(QLatin1Char(',')) + QStringLiteral(")");
}

int WordSearch::longest(int field) const {
    if (field < 0 || field >= int(layout_.fields.size())) return 0;
    const auto rows = source_->query(QStringLiteral("SELECT max(length(CAST(") +
                                     db::quotedName(layout_.fields[field].name) +
                                     QStringLiteral(" AS TEXT))) FROM main.") +
                                     db::quotedName(layout_.name));
    return rows.empty() ? 0 : int(db::asInteger(rows[0][0]));
}

int WordSearch::pass(db::Database& results, int p) const {
    if (!searchable_) return 0;
    int hits = 0;
    long long after = 0;
    while (true) {
        const auto rows = source_->query(select_, {p, int(typed_.size()), word_, after});
        // Column 0 is the rowid, needed only for paging, so the insert starts at the second value.
        for (const auto& row : rows)
            results.exec(insert_, std::vector<QVariant>(row.begin() + 1, row.end()));
        hits += int(rows.size());
        // With exactly 1000 hits a second, empty block ends the loop, so rows.back() below always
        // finds a row.
        if (int(rows.size()) < kBlock) break;
        after = order_ == ByRowid ? db::asInteger(rows.back().front()) : after + kBlock;
    }
    return hits;
}

}  // namespace common
