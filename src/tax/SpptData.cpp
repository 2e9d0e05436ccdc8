/*
 * Reads and writes the tax register: it finds bills by NOP, records payments and keeps the running
 * total. pay() is the centre, checking the bill's rows, raising the total, and writing the date,
 * the `Bayar` row and the optional `Show` row in one transaction. The total functions share one
 * rule: the stored total counts as at least the sum of the `Show` rows, so the order of changes to
 * the total and to those rows matters.
 */
#include "tax/SpptData.h"

#include "common/LayoutsSppt.h"
#include "platform/db/FieldKinds.h"
#include "platform/db/InsertUnless.h"
#include "platform/sys/FileUse.h"
#include "platform/sys/Paths.h"

#include <algorithm>

namespace sppt {

namespace {

QString tableName(const char* t) { return QString::fromUtf8(t); }

QString nopWhere() {
    // The first term lets the case-blind NOP index find the candidates, the second keeps the
    // comparison exact.
    const QString col = db::quotedName(QStringLiteral("No_SPPT"));
    // One arg() fills both %1 places, but the two question marks are separate parameters, so a
    // query using this text must bind the NOP twice.
    return QStringLiteral("%1 = ? COLLATE NOCASE AND %1 = ?").arg(col);
}

}  // namespace

bool nopMatches(const QVariant& field0, const QString& nop) {
    // The null test comes first, so a null field never matches, not even an empty NOP.
    return !field0.isNull() && db::asText(field0) == nop;
}

bool isPaid(const QVariant& paymentDate) {
    return !paymentDate.isNull() && !db::asText(paymentDate).isEmpty();
}

bool inGroup(const QVariant& billGroup, const QString& groupName) {
    return db::asText(billGroup).toUpper() == groupName.toUpper();
}

TaxAmount readTaxAmount(const QString& typed) {
    TaxAmount r;
    const auto m = text::readAmount(typed);
    if (!m) {
        r.refusal = text::amountRefusedMessage(typed);
        return r;
    }
    if (!m->isWholeRupiah()) {
        r.refusal = QStringLiteral("Besar pajak \"%1\" harus rupiah utuh, tanpa sen.").arg(typed);
        return r;
    }
    if (m->wholeRupiah() > kMaxBillRupiah) {
        r.refusal = QStringLiteral("Besar pajak \"%1\" terlalu besar: paling banyak "
                                   "Rp 999.999.999.999.").arg(typed);
        return r;
    }
    r.value = m;
    return r;
}

// Null, a value that does not convert to an integer, and one the money type does not accept all
// come back as the default amount. Callers that must tell damage from zero have to check the kind
// beforehand, as masterRow() does.
text::Money moneyOf(const QVariant& stored) {
    if (stored.isNull()) return {};
    bool ok = false;
    const qint64 r = stored.toLongLong(&ok);
    if (!ok) return {};
    return text::Money::fromRupiah(r).value_or(text::Money());
}

QVariant storedOf(text::Money m) { return QVariant(qlonglong(m.wholeRupiah())); }

db::DatabasePtr open() {
    const QString path = sys::mapPath(tableName(dbfile::Sppt));
    db::DatabasePtr d = db::Database::open(path);
    for (const db::TableLayout* l :
         {&layouts::spptMaster(), &layouts::spptBayar(), &layouts::spptKelompok(),
          &layouts::spptSeting(), &layouts::spptShow()})
        d->require(*l);
    // The file is marked in use for as long as the connection is held, so that the tax file
    // copy never replaces it under an open form of either program.
    struct Held {
        db::DatabasePtr db;
        std::shared_ptr<void> inUse;
    };
    // The returned pointer points at the connection but shares ownership of Held. Copies of it
    // therefore keep the mark alive too, and the last one to go releases both.
    auto held = std::make_shared<Held>(Held{d, sys::markInUse(path)});
    return db::DatabasePtr(held, held->db.get());
}

std::vector<const db::TableLayout*> requiredTables() {
    return {&layouts::spptMaster(), &layouts::spptBayar(), &layouts::spptKelompok(),
            &layouts::spptSeting(), &layouts::spptShow(), &layouts::spptTampilBayar()};
}

std::vector<long long> rowidsOf(const std::vector<db::ShownRow>& shown) {
    std::vector<long long> ids;
    ids.reserve(shown.size());
    for (const db::ShownRow& row : shown) ids.push_back(row.rowid);
    return ids;
}

std::vector<long long> rowsOfNop(db::Database& d, const QString& nop) {
    std::vector<long long> ids;
    // The statement's text made once: a look-up is a few microseconds of the engine's.
    static const QString sql = QStringLiteral("SELECT rowid FROM %1 WHERE %2 ORDER BY rowid")
                                   .arg(db::quotedName(tableName(SpptMaster::Table)), nopWhere());
    const auto rows = d.query(sql, {nop, nop});
    for (const auto& r : rows) ids.push_back(r[0].toLongLong());
    return ids;
}

std::vector<QVariant> masterRow(db::Database& d, long long rowid) {
    // The columns are named in the layout's order, so a value's index in the result is its
    // SpptMaster position. The text is built once, on the first call.
    static const QString sql = [] {
        QStringList cols;
        for (const auto& f : layouts::spptMaster().fields) cols << db::quotedName(f.name);
        return QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
            .arg(cols.join(QLatin1Char(',')), db::quotedName(tableName(SpptMaster::Table)));
    }();
    const auto rows = d.query(sql, {rowid});
    if (rows.empty()) return {};
    // A bill's amount that is no number is damage of the tax file, never a bill of Rp 0.
    const db::TableLayout file = d.layout(tableName(SpptMaster::Table));
    for (size_t i = 0; i < rows.front().size(); ++i) db::requireKind(rows.front()[i], file, int(i));
    return rows.front();
}

// Passing a bill's own rowids in `except` makes this find only another bill under the same NOP. A
// row that disappears between the two queries is passed over.
std::optional<BillHolder> billOf(db::Database& d, const QString& nop, const std::vector<long long>& except) {
    for (long long id : rowsOfNop(d, nop)) {
        if (std::find(except.begin(), except.end(), id) != except.end()) continue;
        const auto row = masterRow(d, id);
        if (row.empty()) continue;
        return BillHolder{db::asText(row[SpptMaster::No_SPPT]), db::asText(row[SpptMaster::Nama])};
    }
    return std::nullopt;
}

std::optional<BillHolder> addBill(db::Database& d, const std::vector<QVariant>& row) {
    const QString nop = db::asText(row.at(SpptMaster::No_SPPT));
    return db::insertUnless(d, tableName(SpptMaster::Table), row, [&] { return billOf(d, nop); });
}

QString nopTakenText(const BillHolder& holder) {
    return QStringLiteral("NOP %1 sudah ada di data pajak, atas nama %2: tidak ada yang disimpan.\r\n"
                          "Tekan Enter pada kotak NOP untuk menampilkannya.")
        .arg(holder.nop, holder.name);
}

QStringList groupNames(db::Database& d) {
    QStringList names;
    for (const auto& r : d.select(SpptKelompok::Table)) {
        const QVariant& v = r[SpptKelompok::NamaKelompok];
        if (!v.isNull()) names << db::asText(v);
    }
    return names;
}

QString firstPayerOf(db::Database& d, const QString& nop) {
    const auto rows = d.select(SpptBayar::Table, db::Criteria::eq(SpptBayar::NOP, nop), {}, 1);
    return rows.empty() ? QString() : db::asText(rows.front()[SpptBayar::Penyetor]);
}

std::optional<text::Money> runningTotal(db::Database& d) {
    const auto rows = d.select(SpptSeting::Table, {}, {}, 1);
    if (rows.empty()) return std::nullopt;
    return moneyOf(rows.front()[SpptSeting::JumlahJalan]);
}

void setRunningTotal(db::Database& d, text::Money m) {
    // On an empty table min(rowid) is null, which no rowid equals, so nothing is updated. With
    // several rows only the lowest rowid changes, and the others keep their value.
    d.exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = (SELECT min(rowid) FROM %1)")
               .arg(db::quotedName(tableName(SpptSeting::Table)),
                    db::quotedName(layouts::spptSeting().fields[SpptSeting::JumlahJalan].name)),
           {storedOf(m)});
}

std::optional<text::Money> batchAmount(const std::vector<db::Row>& show) {
    text::Money sum;
    for (const db::Row& r : show) {
        const auto next = text::checkedAdd(sum, moneyOf(r[SpptShow::Jumlah]));
        // An overflow is reported rather than cut off, because a smaller sum would later be taken
        // off the running total as if it were the whole batch.
        if (!next) return std::nullopt;
        sum = *next;
    }
    return sum;
}

text::Money waitingTotal(db::Database& d) {
    static const QString sql = QStringLiteral("SELECT %1 FROM %2")
                                   .arg(db::quotedName(layouts::spptShow().fields[SpptShow::Jumlah].name),
                                        db::quotedName(tableName(SpptShow::Table)));
    text::Money sum;
    for (const auto& r : d.query(sql)) sum = text::checkedAdd(sum, moneyOf(r[0])).value_or(sum);
    return sum;
}

namespace {

// The stored total, never below the payments waiting for their receipt.
std::optional<text::Money> storedTotal(db::Database& d, text::Money waiting) {
    const auto total = runningTotal(d);
    if (!total) return std::nullopt;
    // With 0 stored and 300.000 waiting the total counts as 300.000, so a later subtraction starts
    // from money that is really in the table.
    return std::max(*total, waiting);
}

}  // namespace

// With a total of 500.000 and 300.000 waiting the desks' figure is 200.000. storedTotal() has
// already raised the total to at least the waiting sum, so the difference is not negative.
std::optional<text::Money> counterTotal(db::Database& d) {
    const text::Money waiting = waitingTotal(d);
    const auto total = storedTotal(d, waiting);
    if (!total) return std::nullopt;
    return text::checkedSub(*total, waiting).value_or(text::Money());
}

// With a total of 500.000 and 300.000 waiting, a share of 150.000 leaves 350.000. A share of
// 250.000 would leave 250.000, so the waiting 300.000 is stored instead.
void zeroShare(db::Database& d, text::Money share) {
    const text::Money waiting = waitingTotal(d);
    const auto total = storedTotal(d, waiting);
    if (!total) return;
    setRunningTotal(d, std::max(text::checkedSub(*total, share).value_or(waiting), waiting));
}

// The floor here is zero, not the waiting sum, because the batch's own `Show` rows are still
// counted as waiting. With 300.000 in both total and waiting, closing a batch of 100.000 must
// store 200.000, which a floor at 300.000 would prevent. If the rows were deleted first, a stored
// total below the waiting sum would be raised too little and the batch then taken off it.
void closeBatch(db::Database& d, text::Money batch) {
    const auto total = storedTotal(d, waitingTotal(d));
    if (!total) return;
    setRunningTotal(d, std::max(text::checkedSub(*total, batch).value_or(text::Money()), text::Money()));
}

PayResult pay(db::Database& d, const Payment& p) {
    PayResult r;
    db::Transaction tx(d);
    // The payment records what the desk's boxes hold: a NOP that is in no Master row (edited
    // after the search) still gets its Bayar row and its amount, and changes no Master row.
    const std::vector<long long> ids = rowsOfNop(d, p.nop);
    // All rows of the NOP are checked before the first write, so a refusal leaves nothing half
    // done. One paid row refuses the whole NOP. The row handed back is the first of the NOP, which
    // need not be the one that carries the date.
    for (long long id : ids) {
        const std::vector<QVariant> row = masterRow(d, id);
        if (!row.empty() && isPaid(row[SpptMaster::TglBayar])) {
            r.outcome = PayOutcome::AlreadyPaid;
            r.firstRow = masterRow(d, ids.front());
            r.paidDate = db::asText(row[SpptMaster::TglBayar]);
            r.paidBy = firstPayerOf(d, p.nop);
            return r;
        }
    }
    // This has to come before the `Show` insert. With 0 stored, 300.000 waiting and a payment of
    // 50.000 it stores 350.000; after the insert the waiting sum would already be 350.000 and the
    // payment would count twice.
    if (const auto total = storedTotal(d, waitingTotal(d))) {
        const auto sum = text::checkedAdd(*total, p.amount);
        if (!sum) {
            r.outcome = PayOutcome::TotalOverflow;
            return r;
        }
        setRunningTotal(d, *sum);
        r.runningTotal = *sum;
        r.hasTotal = true;
    }
    for (long long id : ids)
        d.exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?")
                   .arg(db::quotedName(tableName(SpptMaster::Table)),
                        db::quotedName(layouts::spptMaster().fields[SpptMaster::TglBayar].name)),
               {p.date, id});
    // Fields not assigned below stay null, among them the officer and the cash when the payment
    // carries none.
    std::vector<QVariant> bayar(SpptBayar::FieldCount);
    bayar[SpptBayar::NOP] = p.nop;
    bayar[SpptBayar::TglBayar] = p.date;
    bayar[SpptBayar::JamBayar] = p.time;
    bayar[SpptBayar::BesarBayar] = storedOf(p.amount);
    bayar[SpptBayar::Penyetor] = p.payer;
    bayar[SpptBayar::NamaKelompok] = p.group;
    if (p.officer) bayar[SpptBayar::PetugasBayar] = *p.officer;
    if (p.cash) bayar[SpptBayar::UangBayar] = storedOf(*p.cash);
    d.insert(SpptBayar::Table, bayar);
    if (p.addToBatch) {
        std::vector<QVariant> show(SpptShow::FieldCount);
        show[SpptShow::NOP] = p.nop;
        show[SpptShow::Nama] = p.name;
        show[SpptShow::Alamat] = p.address;
        show[SpptShow::Jumlah] = storedOf(p.amount);
        show[SpptShow::Penyetor] = p.payer;
        r.batchRow = d.insert(SpptShow::Table, show);
    }
    // Read after the `Show` insert, so a batch payment raises total and waiting alike and leaves
    // this figure unchanged: 500.000 less 300.000 becomes 550.000 less 350.000. A payment outside
    // the batch raises it by its amount.
    if (r.hasTotal) r.counterTotal = counterTotal(d).value_or(text::Money());
    tx.commit();
    return r;
}

}  // namespace sppt
