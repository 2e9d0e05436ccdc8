#include "tax/TaxReports.h"

#include "common/LayoutsSppt.h"
#include "platform/db/StatementReader.h"
#include "platform/text/Dates.h"
#include "tax/SpptData.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace taxreports {

namespace {

QString columns(const db::TableLayout& l, std::initializer_list<int> fields) {
    QStringList out;
    for (int f : fields) out << db::quotedName(l.fields[size_t(f)].name);
    return out.join(QStringLiteral(", "));
}

// Calls progress when the percentage of i out of n changes.
class Walk {
public:
    Walk(const Progress& p, size_t n) : p_(p), n_(n) {}
    void at(size_t i) {
        if (!p_ || n_ == 0) return;
        const int pc = int(std::min<size_t>(i + 1, n_) * 100 / n_);
        if (pc != last_) p_(last_ = pc);
    }

private:
    const Progress& p_;
    size_t n_;
    int last_ = -1;
};

// The most NOPs whose payments the dated report reads one NOP at a time; more are read with the
// whole payment table.
constexpr int kNopLookUps = 500;

bool sameDay(const QVariant& stored, const std::optional<QDate>& date) {
    if (!date) return true;
    if (stored.isNull()) return false;
    const QDate d = text::readDate(db::asText(stored));
    return d.isValid() && d == *date;
}

// The tests of a report against every bill's stored texts, each distinct text worked out once:
// the groups and the dates of a table repeat from row to row.
class GroupTest {
public:
    enum class Rule {
        Whole,          // the stored name is the box (inGroup)
        WholeOrEvery,   // the same, an empty box taking every name (groupMatches)
        Prefix,         // the stored name begins with the box (prefixMatches)
    };
    GroupTest(const QString& box, Rule rule) : box_(box.toUpper()), size_(box.size()), rule_(rule) {}
    bool operator()(const QVariant& stored) {
        if (stored.isNull()) return false;
        const QString t = db::asText(stored);
        if (const auto it = seen_.constFind(t); it != seen_.cend()) return *it;
        bool m = false;
        switch (rule_) {
        case Rule::Whole: m = t.toUpper() == box_; break;
        case Rule::WholeOrEvery: m = box_.isEmpty() || t.toUpper() == box_; break;
        case Rule::Prefix: m = t.toUpper().left(size_) == box_; break;
        }
        seen_.insert(t, m);
        return m;
    }

private:
    QString box_;
    qsizetype size_;
    Rule rule_;
    QHash<QString, bool> seen_;
};

// What the dated report reads of `Master` for its group: the group's own bills, or every bill
// with a group when the box is empty (every stored text begins with the empty text).
BillScope datedScope(const QString& group) {
    return group.isEmpty() ? BillScope{BillScope::Kind::GroupPrefix, group} : BillScope{BillScope::Kind::Group, group};
}

class DayTest {
public:
    explicit DayTest(const std::optional<QDate>& date) : date_(date) {}
    bool operator()(const QVariant& stored) {
        if (!date_ || stored.isNull()) return sameDay(stored, date_);
        const QString t = db::asText(stored);
        if (const auto it = seen_.constFind(t); it != seen_.cend()) return *it;
        const bool m = sameDay(stored, date_);
        seen_.insert(t, m);
        return m;
    }

private:
    std::optional<QDate> date_;
    QHash<QString, bool> seen_;
};

// A map by stored bytes, looked up by the bytes where the engine holds them.
struct BytesHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
template <class T>
using BytesMap = std::unordered_map<std::string, T, BytesHash, std::equal_to<>>;

// A test of a stored value worked out once per distinct stored bytes: asText reads a text and
// bytes alike (as UTF-8), so the test of either is a function of its bytes.
template <class Test>
class ByBytes {
public:
    explicit ByBytes(Test& test) : test_(test) {}
    bool operator()(const db::StatementReader& row, int column) {
        if (!row.hasBytes(column)) return test_(row.value(column));
        const QByteArrayView b = row.bytes(column);
        const std::string_view key(b.data(), size_t(b.size()));
        if (const auto it = seen_.find(key); it != seen_.end()) return it->second;
        const bool m = test_(row.value(column));
        seen_.emplace(std::string(key), m);
        return m;
    }

private:
    Test& test_;
    BytesMap<bool> seen_;
};

// Whether a bill of the current row is paid (sppt::isPaid of its stored payment date): a text or
// bytes when not empty.
bool paidAt(const db::StatementReader& row, int column) {
    return row.hasBytes(column) ? !row.bytes(column).isEmpty() : sppt::isPaid(row.value(column));
}

}  // namespace

namespace {

// The fields of a bill, in the order of Bill, from the rows a condition takes, in table order.
QString billsSql(const QString& where) {
    using namespace SpptMaster;
    return QStringLiteral("SELECT %1 FROM %2%3 ORDER BY rowid")
        .arg(columns(layouts::spptMaster(), {No_SPPT, Nama, AlamatWP, TarifPajak, TglBayar, Kelompok}),
             db::quotedName(QString::fromUtf8(Table)), where);
}
enum BillColumn { NopColumn, NameColumn, AddressColumn, TarifColumn, PaidColumn, GroupColumn };

std::vector<Bill> billsOf(db::Database& d, const QString& where, const std::vector<QVariant>& params,
                          const Progress& progress) {
    const auto rows = d.query(billsSql(where), params);
    std::vector<Bill> out;
    out.reserve(rows.size());
    Walk walk(progress, rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        out.push_back({db::asText(r[0]), db::asText(r[1]), db::asText(r[2]), r[3], r[4], r[5]});
        walk.at(i);
    }
    return out;
}

// Whether a text holds anything outside printable ASCII, where the engine's capitals may differ
// from the program's.
bool beyondAscii(const QString& s) {
    for (const QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e) return true;
    return false;
}

}  // namespace

std::vector<Bill> readBills(db::Database& d, const Progress& progress) { return billsOf(d, {}, {}, progress); }

namespace {

// The condition that narrows what a scope reads, its values appended to params.
QString scopeWhere(const BillScope& scope, std::vector<QVariant>& params) {
    // The engine compares ASCII letters without regard to case (NOCASE), as the program's
    // capitals do; a stored group with a character beyond ASCII (its characters fewer than its
    // bytes) or held as bytes, and a group typed beyond ASCII, are let through for the reports'
    // own test (in capitals as the program writes them). Every row of the table is tested, so
    // the tests are the engine's cheap ones, not upper() and GLOB.
    const QString g = db::quotedName(layouts::spptMaster().fields[SpptMaster::Kelompok].name);
    if (beyondAscii(scope.group)) return QStringLiteral(" WHERE %1 IS NOT NULL").arg(g);
    const QString rest = QStringLiteral(" COLLATE NOCASE OR length(%1) <> length(CAST(%1 AS BLOB)) OR %1 >= x''").arg(g);
    if (scope.kind == BillScope::Kind::Group) {
        params.push_back(scope.group);
        return QStringLiteral(" WHERE %1 = ?").arg(g) + rest;
    }
    params.push_back(int(scope.group.size()));
    params.push_back(scope.group);
    return QStringLiteral(" WHERE substr(%1, 1, ?) = ?").arg(g) + rest;
}

}  // namespace

std::vector<Bill> readBills(db::Database& d, const BillScope& scope, const Progress& progress) {
    std::vector<QVariant> params;
    const QString where = scopeWhere(scope, params);
    return billsOf(d, where, params, progress);
}

text::Money amountOf(const QVariant& tarif) { return sppt::moneyOf(tarif); }

text::Money add(text::Money a, text::Money b) {
    const auto s = text::checkedAdd(a, b);
    if (!s) throw TooLarge();
    return *s;
}

text::Money ListReport::unpaid() const { return *text::checkedSub(due, paid); }
text::Money DatedReport::unpaid() const { return *text::checkedSub(due, paid); }

bool inGroup(const Bill& b, const QString& group) {
    return !b.group.isNull() && sppt::inGroup(b.group, group);
}

ListReport listReport(const std::vector<Bill>& bills, const QString& group, ListKind kind) {
    ListReport r;
    GroupTest inTheGroup(group, GroupTest::Rule::Whole);
    for (const Bill& b : bills) {
        if (!inTheGroup(b.group)) continue;
        const text::Money m = amountOf(b.tarif);
        const bool paid = sppt::isPaid(b.paidDate);
        r.due = add(r.due, m);
        if (paid) r.paid = add(r.paid, m);
        if ((kind == ListKind::Paid && !paid) || (kind == ListKind::Unpaid && paid)) continue;
        r.listed.push_back(&b);
        r.listedTotal = add(r.listedTotal, m);
    }
    return r;
}

namespace {

// The figures of each group (kept by its name in capitals), in the order of the groups given.
std::vector<GroupFigures> inGroupOrder(const QHash<QString, GroupFigures>& by, const QStringList& groups) {
    std::vector<GroupFigures> out;
    for (const QString& g : groups) {
        GroupFigures f = by.value(g.toUpper());
        f.name = g;
        out.push_back(f);
    }
    return out;
}

}  // namespace

std::vector<GroupFigures> recap(db::Database& d, const QStringList& groups, const Progress& progress) {
    using namespace SpptMaster;
    QHash<QString, GroupFigures> by;
    for (const QString& g : groups) by.insert(g.toUpper(), {});
    const auto counted = d.query(QStringLiteral("SELECT count(*) FROM %1").arg(db::quotedName(QString::fromUtf8(Table))));
    // One pass over the groups, amounts and payment dates of every bill; each stored name is put
    // in capitals once.
    db::StatementReader rows(d, QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                                    .arg(columns(layouts::spptMaster(), {Kelompok, TarifPajak, TglBayar}),
                                         db::quotedName(QString::fromUtf8(Table))));
    const auto figuresOf = [&by](const QVariant& name) -> GroupFigures* {
        const auto it = by.find(db::asText(name).toUpper());
        return it == by.end() ? nullptr : &*it;
    };
    BytesMap<GroupFigures*> stored;
    Walk walk(progress, size_t(counted.at(0).at(0).toLongLong()));
    for (size_t i = 0; rows.next(); walk.at(i++)) {
        if (rows.isNull(0)) continue;
        GroupFigures* f = nullptr;
        if (rows.hasBytes(0)) {
            const QByteArrayView b = rows.bytes(0);
            const std::string_view key(b.data(), size_t(b.size()));
            auto it = stored.find(key);
            if (it == stored.end()) it = stored.emplace(std::string(key), figuresOf(rows.value(0))).first;
            f = it->second;
        } else {
            f = figuresOf(rows.value(0));
        }
        if (!f) continue;
        const text::Money m = amountOf(rows.value(1));
        f->baku = add(f->baku, m);
        if (paidAt(rows, 2)) f->dibayar = add(f->dibayar, m);
    }
    return inGroupOrder(by, groups);
}

std::vector<GroupFigures> recap(const std::vector<Bill>& bills, const QStringList& groups) {
    // One pass over the bills: figures by the group's name in capitals.
    QHash<QString, GroupFigures> by;
    for (const QString& g : groups) by.insert(g.toUpper(), {});
    // The stored names repeat: each is put in capitals once.
    QHash<QString, GroupFigures*> stored;
    for (const Bill& b : bills) {
        if (b.group.isNull()) continue;
        const QString name = db::asText(b.group);
        auto s = stored.constFind(name);
        if (s == stored.cend()) {
            const auto it = by.find(name.toUpper());
            s = stored.insert(name, it == by.end() ? nullptr : &*it);
        }
        GroupFigures* const it = *s;
        if (!it) continue;
        const text::Money m = amountOf(b.tarif);
        it->baku = add(it->baku, m);
        if (sppt::isPaid(b.paidDate)) it->dibayar = add(it->dibayar, m);
    }
    return inGroupOrder(by, groups);
}

bool prefixMatches(const QVariant& stored, const QString& box) {
    if (stored.isNull()) return false;
    return db::asText(stored).toUpper().left(box.size()) == box.toUpper();
}

bool groupMatches(const QVariant& stored, const QString& box) {
    if (stored.isNull()) return false;
    return box.isEmpty() || sppt::inGroup(stored, box);
}

namespace {

// The payments of the day by the payer, each listing the bills of its NOP (byNop: the bills of
// the group paid that day, by NOP, in table order).
void listPayments(db::Database& d, const DatedQuery& q, const QHash<QString, std::vector<const Bill*>>& byNop,
                  const Progress& progress, DatedReport& r) {
    using namespace SpptBayar;
    const QString cols = columns(layouts::spptBayar(), {NOP, TglBayar, Penyetor});
    const QString table = db::quotedName(QString::fromUtf8(Table));
    std::vector<std::vector<QVariant>> pays;
    if (byNop.isEmpty()) {
        // No bill of the group was paid that day: no payment can list one.
    } else if (byNop.size() <= kNopLookUps) {
        // Few NOPs: their payments through the NOP's index, by one statement in payment order
        // (the NOPs handed over as one list; a NOP alike but for letter case is left out below).
        const QString nop = db::quotedName(layouts::spptBayar().fields[NOP].name);
        QJsonArray nops;
        for (auto it = byNop.cbegin(); it != byNop.cend(); ++it) nops.append(it.key());
        pays = d.query(QStringLiteral("SELECT %1 FROM %2 WHERE %3 COLLATE NOCASE IN (SELECT value FROM json_each(?)) "
                                      "ORDER BY rowid")
                           .arg(cols, table, nop),
                       {QString::fromUtf8(QJsonDocument(nops).toJson(QJsonDocument::Compact))});
    } else {
        pays = d.query(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(cols, table));
    }
    Walk walk(progress, pays.size());
    DayTest paidThatDay(q.date);
    GroupTest byThePayer(q.payer, GroupTest::Rule::Prefix);
    for (size_t i = 0; i < pays.size(); ++i) {
        walk.at(i);
        const auto& p = pays[i];
        if (!paidThatDay(p[1]) || !byThePayer(p[2])) continue;
        const auto it = byNop.constFind(db::asText(p[0]));
        if (p[0].isNull() || it == byNop.constEnd()) continue;
        for (const Bill* b : *it) {
            r.listed.push_back(b);
            r.listedTotal = add(r.listedTotal, amountOf(b->tarif));
        }
    }
}

}  // namespace

DatedReport datedReport(db::Database& d, const std::vector<Bill>& bills, const DatedQuery& q,
                        const Progress& progress) {
    DatedReport r;
    // The group's totals, and the bills a payment can list, by NOP, in table order.
    QHash<QString, std::vector<const Bill*>> byNop;
    GroupTest inTheGroup(q.group, GroupTest::Rule::WholeOrEvery);
    DayTest onTheDay(q.date);
    for (const Bill& b : bills) {
        if (!inTheGroup(b.group)) continue;
        const text::Money m = amountOf(b.tarif);
        r.due = add(r.due, m);
        if (!sppt::isPaid(b.paidDate)) continue;
        r.paid = add(r.paid, m);
        if (onTheDay(b.paidDate)) byNop[b.nop].push_back(&b);
    }
    listPayments(d, q, byNop, progress, r);
    return r;
}

DatedReport datedReport(db::Database& d, const DatedQuery& q, const Progress& progress) {
    DatedReport r;
    // One pass over the bills the group can take; a bill is made (its texts read) only when it
    // was paid that day, the tests of the group and the day once per stored text.
    std::vector<QVariant> params;
    const QString where = scopeWhere(datedScope(q.group), params);
    db::StatementReader rows(d, billsSql(where), params);
    auto bills = std::make_shared<std::vector<Bill>>();
    GroupTest groupTest(q.group, GroupTest::Rule::WholeOrEvery);
    DayTest dayTest(q.date);
    ByBytes inTheGroup(groupTest);
    ByBytes onTheDay(dayTest);
    while (rows.next()) {
        if (!inTheGroup(rows, GroupColumn)) continue;
        const QVariant tarif = rows.value(TarifColumn);
        const text::Money m = amountOf(tarif);
        r.due = add(r.due, m);
        if (!paidAt(rows, PaidColumn)) continue;
        r.paid = add(r.paid, m);
        if (!onTheDay(rows, PaidColumn)) continue;
        bills->push_back({db::asText(rows.value(NopColumn)), db::asText(rows.value(NameColumn)),
                          db::asText(rows.value(AddressColumn)), tarif, rows.value(PaidColumn),
                          rows.value(GroupColumn)});
    }
    QHash<QString, std::vector<const Bill*>> byNop;
    for (const Bill& b : *bills) byNop[b.nop].push_back(&b);
    r.bills = bills;
    listPayments(d, q, byNop, progress, r);
    return r;
}

QStringList payersOf(db::Database& d, const QString& group) {
    using namespace SpptBayar;
    const auto pays = d.query(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                                  .arg(columns(layouts::spptBayar(), {Penyetor, NamaKelompok}),
                                       db::quotedName(QString::fromUtf8(Table))));
    QStringList out;
    QString previous = QStringLiteral("0");
    for (const auto& p : pays) {
        if (p[0].isNull()) continue;
        const QString payer = db::asText(p[0]);
        if (payer.toUpper() == previous.toUpper()) continue;
        previous = payer;
        if (groupMatches(p[1], group)) out << payer;
    }
    return out;
}

}  // namespace taxreports
