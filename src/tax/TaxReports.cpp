#include "tax/TaxReports.h"

#include "common/LayoutsSppt.h"
#include "platform/text/Dates.h"
#include "tax/SpptData.h"

#include <QHash>

#include <algorithm>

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
        const int pc = int((i + 1) * 100 / n_);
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

}  // namespace

namespace {

std::vector<Bill> billsOf(db::Database& d, const QString& where, const std::vector<QVariant>& params,
                          const Progress& progress) {
    using namespace SpptMaster;
    const auto rows = d.query(QStringLiteral("SELECT %1 FROM %2%3 ORDER BY rowid")
                                  .arg(columns(layouts::spptMaster(),
                                               {No_SPPT, Nama, AlamatWP, TarifPajak, TglBayar, Kelompok}),
                                       db::quotedName(QString::fromUtf8(Table)), where),
                              params);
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

std::vector<Bill> readBills(db::Database& d, const BillScope& scope, const Progress& progress) {
    // The engine's upper() changes ASCII letters only: a group or a name beyond ASCII is let
    // through for the reports' own test (in capitals as the program writes them).
    const QString g = db::quotedName(layouts::spptMaster().fields[SpptMaster::Kelompok].name);
    const bool wide = beyondAscii(scope.group);
    if (scope.kind == BillScope::Kind::Group)
        return billsOf(d,
                       QStringLiteral(" WHERE %1 IS NOT NULL AND (? OR upper(%1) = upper(?) OR %1 GLOB '*[^ -~]*')").arg(g),
                       {wide, scope.group}, progress);
    return billsOf(d,
                   QStringLiteral(" WHERE %1 IS NOT NULL AND (? OR upper(substr(%1, 1, ?)) = upper(?) OR %1 GLOB "
                                  "'*[^ -~]*')")
                       .arg(g),
                   {wide, int(scope.group.size()), scope.group}, progress);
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
    for (const Bill& b : bills) {
        if (!inGroup(b, group)) continue;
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

std::vector<GroupFigures> recap(const std::vector<Bill>& bills, const QStringList& groups) {
    // One pass over the bills: figures by the group's name in capitals.
    QHash<QString, GroupFigures> by;
    for (const QString& g : groups) by.insert(g.toUpper(), {});
    for (const Bill& b : bills) {
        if (b.group.isNull()) continue;
        auto it = by.find(db::asText(b.group).toUpper());
        if (it == by.end()) continue;
        const text::Money m = amountOf(b.tarif);
        it->baku = add(it->baku, m);
        if (sppt::isPaid(b.paidDate)) it->dibayar = add(it->dibayar, m);
    }
    std::vector<GroupFigures> out;
    for (const QString& g : groups) {
        GroupFigures f = by.value(g.toUpper());
        f.name = g;
        out.push_back(f);
    }
    return out;
}

bool prefixMatches(const QVariant& stored, const QString& box) {
    if (stored.isNull()) return false;
    return db::asText(stored).toUpper().left(box.size()) == box.toUpper();
}

DatedReport datedReport(db::Database& d, const std::vector<Bill>& bills, const DatedQuery& q,
                        const Progress& progress) {
    DatedReport r;
    // The group's totals, and the bills a payment can list, by NOP, in table order.
    QHash<QString, std::vector<const Bill*>> byNop;
    for (const Bill& b : bills) {
        if (!prefixMatches(b.group, q.group)) continue;
        const text::Money m = amountOf(b.tarif);
        r.due = add(r.due, m);
        if (!sppt::isPaid(b.paidDate)) continue;
        r.paid = add(r.paid, m);
        if (sameDay(b.paidDate, q.date)) byNop[b.nop].push_back(&b);
    }
    using namespace SpptBayar;
    const QString cols = columns(layouts::spptBayar(), {NOP, TglBayar, Penyetor});
    const QString table = db::quotedName(QString::fromUtf8(Table));
    std::vector<std::vector<QVariant>> pays;
    if (byNop.size() <= kNopLookUps) {
        // Few NOPs: their payments through the NOP's index, put back in payment order.
        const QString nop = db::quotedName(layouts::spptBayar().fields[NOP].name);
        std::vector<std::pair<long long, std::vector<QVariant>>> found;
        for (auto it = byNop.cbegin(); it != byNop.cend(); ++it)
            for (auto& row : d.query(QStringLiteral("SELECT rowid, %1 FROM %2 WHERE %3 = ? COLLATE NOCASE AND %3 = ?")
                                         .arg(cols, table, nop),
                                     {it.key(), it.key()}))
                found.emplace_back(row[0].toLongLong(), std::vector<QVariant>(row.begin() + 1, row.end()));
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& f : found) pays.push_back(std::move(f.second));
    } else {
        pays = d.query(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(cols, table));
    }
    Walk walk(progress, pays.size());
    for (size_t i = 0; i < pays.size(); ++i) {
        walk.at(i);
        const auto& p = pays[i];
        if (!sameDay(p[1], q.date) || !prefixMatches(p[2], q.payer)) continue;
        const auto it = byNop.constFind(db::asText(p[0]));
        if (p[0].isNull() || it == byNop.constEnd()) continue;
        for (const Bill* b : *it) {
            r.listed.push_back(b);
            r.listedTotal = add(r.listedTotal, amountOf(b->tarif));
        }
    }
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
        if (prefixMatches(p[1], group)) out << payer;
    }
    return out;
}

}  // namespace taxreports
