#include "tax/TaxReports.h"

#include "common/LayoutsSppt.h"
#include "platform/text/Dates.h"
#include "tax/SpptData.h"

#include <QHash>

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

bool sameDay(const QVariant& stored, const std::optional<QDate>& date) {
    if (!date) return true;
    if (stored.isNull()) return false;
    const QDate d = text::readDate(db::asText(stored));
    return d.isValid() && d == *date;
}

}  // namespace

std::vector<Bill> readBills(db::Database& d, const Progress& progress) {
    using namespace SpptMaster;
    const auto rows = d.query(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                                  .arg(columns(layouts::spptMaster(),
                                               {No_SPPT, Nama, AlamatWP, TarifPajak, TglBayar, Kelompok}),
                                       db::quotedName(QString::fromUtf8(Table))));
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
    const auto pays = d.query(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                                  .arg(columns(layouts::spptBayar(), {NOP, TglBayar, Penyetor}),
                                       db::quotedName(QString::fromUtf8(Table))));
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
