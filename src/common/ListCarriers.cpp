#include "common/ListCarriers.h"

#include <QStringList>

#include "common/CountedLists.h"
#include "common/Layouts.h"
#include "common/LayoutsLookup.h"
#include "platform/db/Database.h"

namespace listcarriers {

namespace {

// A field of the list compared with a field of the register; the first pair is the value.
struct Pair {
    int listField;
    int residentField;
};

struct Rule {
    QString table;
    std::vector<Pair> pairs;
    bool exact = false;   // the same text; else the same text in upper case
    bool recap = false;
};

// The lists the counts match against the register, as they match them; then the lists the entry
// forms offer for a resident's own fields (a hamlet within its village).
const std::vector<Rule>& rules() {
    static const std::vector<Rule> all = [] {
        std::vector<Rule> r;
        const auto& counted = counting::countedLists();
        for (size_t i = 0; i < counted.size(); ++i) {
            const counting::CountedList& l = counted[i];
            if (l.match != counting::Match::NoCase && l.match != counting::Match::Exact) continue;
            r.push_back({QString::fromUtf8(l.table), {{l.matchField, l.residentField}},
                         l.match == counting::Match::Exact, int(i) < counting::kRecapBlocks});
        }
        using namespace lookup;
        const auto own = [&r](const char* table, std::vector<Pair> pairs) {
            r.push_back({QString::fromUtf8(table), std::move(pairs), false, false});
        };
        own(Dukuh::Table, {{Dukuh::Nama, Penduduk::Dukuh}, {Dukuh::NamaDesa, Penduduk::Desa}});
        own(Desa::Table, {{Desa::Nama, Penduduk::Desa}});
        own(Kecamatan::Table, {{Kecamatan::Nama, Penduduk::Kecamatan}});
        own(Kabupaten::Table, {{Kabupaten::Nama, Penduduk::Kabupaten}});
        own(Suku::Table, {{Suku::Nama, Penduduk::Suku}});
        own(Warganegara::Table, {{Warganegara::Nama, Penduduk::Kewargaan}});
        own(Keberadaan::Table, {{Keberadaan::Nama, Penduduk::StatusTinggal}});
        return r;
    }();
    return all;
}

QString valueAt(const std::vector<QVariant>& row, int field) {
    return field < int(row.size()) ? db::asText(row[size_t(field)]) : QString();
}

bool same(const Rule& rule, const QString& a, const QString& b) {
    return rule.exact ? a == b : db::upperText(a) == db::upperText(b);
}

}  // namespace

std::optional<Carriers> ofEntry(db::Database& penduduk, const db::Database& setting, const QString& listTable,
                                const std::vector<QVariant>& entry) {
    const Rule* rule = nullptr;
    for (const Rule& r : rules())
        if (r.table.compare(listTable, Qt::CaseInsensitive) == 0) rule = &r;
    if (!rule) return std::nullopt;
    Carriers c;
    c.recap = rule->recap;
    // The pairs the entry gives a value for; without its own value it stands for no one.
    std::vector<Pair> pairs;
    for (const Pair& p : rule->pairs)
        if (!valueAt(entry, p.listField).isEmpty()) pairs.push_back(p);
    if (pairs.empty() || pairs.front().listField != rule->pairs.front().listField) return c;

    const QString table = QString::fromUtf8(Penduduk::Table);
    const db::TableLayout layout = penduduk.layout(table);
    try {
        penduduk.createIndex(table, pairs.front().residentField);
    } catch (const db::Error&) {
        // A file another program holds, or one that cannot be written: the count reads the rows.
    }
    // Letter case aside: the range of the value's ASCII head in the index's case-blind order,
    // then the program's upper case decides (letters beyond ASCII too).
    static const QString highest = QString::fromUcs4(U"\U0010FFFF", 1);
    QStringList where;
    std::vector<QVariant> params;
    for (const Pair& p : pairs) {
        const QString col = db::quotedName(layout.at(p.residentField).name);
        const QString v = valueAt(entry, p.listField);
        if (rule->exact) {
            where << QStringLiteral("(%1 = ? COLLATE NOCASE AND %1 = ?)").arg(col);
            params.insert(params.end(), {v, v});
            continue;
        }
        qsizetype head = 0;
        while (head < v.size() && v[head].unicode() < 0x80) ++head;
        where << QStringLiteral("(%1 >= ? COLLATE NOCASE AND %1 < ? COLLATE NOCASE AND ucase(%1) = ucase(?))").arg(col);
        params.insert(params.end(), {v.left(head), v.left(head) + highest, v});
    }
    const auto n = penduduk.query(QStringLiteral("SELECT count(*) FROM %1 WHERE %2")
                                      .arg(db::quotedName(table), where.join(QStringLiteral(" AND "))),
                                  params);
    c.residents = n.empty() ? 0 : n[0][0].toLongLong();

    // The entry itself is one row of the list; a second one with the same values keeps them.
    int holding = 0;
    for (const auto& row : setting.select(listTable)) {
        bool all = true;
        for (const Pair& p : pairs)
            all = all && same(*rule, valueAt(row.values(), p.listField), valueAt(entry, p.listField));
        if (all && ++holding > 1) break;
    }
    c.keptByAnother = holding > 1;
    return c;
}

}  // namespace listcarriers
