// The land and building tax over a register of 100,000 bills, each beside the bare SQLite
// statements that do the same work (compare "_Rukama" with "_Sqlite"): a bill looked up by its
// NOP, a payment saved (checked unpaid, running total, payment date, journal and batch rows, one
// transaction), a name search in the record list that matches nothing, and the receipt of a
// batch of 1,000 payments with its recap.
#include "BareSqlite.h"
#include "RegisterFixture.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>

#include <map>

#include <sqlite3.h>

#include "common/LayoutsSppt.h"
#include "platform/db/Database.h"
#include "platform/ui/Forms.h"
#include "tax/Isi_BayarNJOP.h"
#include "tax/SpptData.h"
#include "tax/TaxReports.h"
#include "tax/frm_carisppt.h"
#include "tax/frm_lapnjop.h"

#include <benchmark/benchmark.h>

namespace {

using bench::rowsCounter;
using bench::Statement;

constexpr int kBills = 100000;
constexpr int kBatch = 1000;

QString nopOf(int i) { return QStringLiteral("33.01.%1.0").arg(i, 6, 10, QLatin1Char('0')); }

QString field(const db::TableLayout& l, int pos) { return db::quotedName(l.fields[size_t(pos)].name); }

struct Office {
    QString program;    // the program folder (current folder of the forms)
    QString sppt;       // its sppt.mdb
};

// Made once per process: an office folder whose sppt.mdb holds 100,000 unpaid bills in 40
// groups; the bills from 90,000 on are left for the payment benchmarks.
const Office& taxOffice() {
    static const Office o = [] {
        bench::ensureApplication();
        Office out;
        out.program = bench::officeFolder(10000);
        out.sppt = QDir(out.program).filePath(QStringLiteral("sppt.mdb"));
        sqlite3* h = bench::openBare(out.sppt);
        const auto& m = layouts::spptMaster();
        const QByteArray sql =
            QStringLiteral("INSERT INTO \"Master\" (%1, %2, %3, %4, %5, %6) VALUES (?1, ?2, ?3, ?4, '', ?5)")
                .arg(field(m, SpptMaster::No_SPPT), field(m, SpptMaster::Nama), field(m, SpptMaster::AlamatWP),
                     field(m, SpptMaster::TarifPajak), field(m, SpptMaster::TglBayar), field(m, SpptMaster::Kelompok))
                .toUtf8();
        sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
        {
            Statement add(h, sql.constData());
            Statement group(h, "INSERT INTO \"Kelompok\" VALUES (?1, ?2, 'PENGELOLA', '')");
            for (int g = 1; g <= 40; ++g) {
                sqlite3_bind_int(group.st(), 1, g);
                group.bindText(2, QStringLiteral("KELOMPOK %1").arg(g));
                group.exec();
            }
            const char* names[] = {"AMIN", "BUDI", "CICI", "DEDI", "EKO", "FATIMAH", "GITA", "HADI"};
            for (int i = 0; i < kBills; ++i) {
                add.bindText(1, nopOf(i));
                add.bindText(2, QStringLiteral("%1 %2").arg(QString::fromUtf8(names[i % 8])).arg(i));
                add.bindText(3, QStringLiteral("RT %1 RW %2").arg(i % 20).arg(i % 7));
                sqlite3_bind_int64(add.st(), 4, 5000 + (i % 400) * 2500);
                add.bindText(5, QStringLiteral("KELOMPOK %1").arg(1 + i % 40));
                add.exec();
            }
        }
        if (sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error("the generated bills were not written");
        sqlite3_close(h);
        return out;
    }();
    QDir::setCurrent(o.program);
    return o;
}

// ---- a bill by its NOP: every row of the NOP, the last one read whole

void BM_TaxLookUp_Rukama(benchmark::State& state) {
    taxOffice();
    auto d = sppt::open();
    int i = 0;
    for (auto _ : state) {
        const auto ids = sppt::rowsOfNop(*d, nopOf((i += 7919) % kBills));
        if (ids.empty()) {
            state.SkipWithError("not found");
            break;
        }
        benchmark::DoNotOptimize(sppt::masterRow(*d, ids.back()));
    }
}

void BM_TaxLookUp_Sqlite(benchmark::State& state) {
    Statement s(taxOffice().sppt, "SELECT * FROM \"Master\" WHERE \"No_SPPT\" = ?1 COLLATE NOCASE AND \"No_SPPT\" = ?1 "
                           "ORDER BY rowid DESC LIMIT 1");
    int i = 0;
    for (auto _ : state) {
        s.bindText(1, nopOf((i += 7919) % kBills));
        if (!s.next()) state.SkipWithError("not found");
        benchmark::DoNotOptimize(s.textBytes(0, 37));
        s.reset();
    }
}

// ---- a payment saved: each iteration pays the next unpaid bill

void BM_TaxPayment_Rukama(benchmark::State& state) {
    taxOffice();
    auto d = sppt::open();
    static int next = 90000;   // 90,000 - 94,999
    for (auto _ : state) {
        if (next >= 95000) {
            state.SkipWithError("no unpaid bill left");
            break;
        }
        sppt::Payment p;
        p.nop = nopOf(next++);
        p.date = QStringLiteral("09-03-2026");
        p.time = QStringLiteral("10:15:00");
        p.amount = *text::Money::fromRupiah(5000);
        p.payer = QStringLiteral("PAK RT");
        p.group = QStringLiteral("KELOMPOK 1");
        p.addToBatch = true;
        p.name = QStringLiteral("AMIN");
        p.address = QStringLiteral("RT 1");
        if (sppt::pay(*d, p).outcome != sppt::PayOutcome::Paid) state.SkipWithError("not paid");
    }
    d->remove(SpptShow::Table, {});
}

void BM_TaxPayment_Sqlite(benchmark::State& state) {
    const Office& o = taxOffice();
    sqlite3* h = bench::openBare(o.sppt);
    const auto& m = layouts::spptMaster();
    const auto& b = layouts::spptBayar();
    const auto& w = layouts::spptShow();
    const QByteArray check = QStringLiteral("SELECT rowid, %1 FROM \"Master\" WHERE \"No_SPPT\" = ?1 COLLATE NOCASE AND "
                                                "\"No_SPPT\" = ?1 ORDER BY rowid")
                                 .arg(field(m, SpptMaster::TglBayar)).toUtf8();
    const QByteArray total = QStringLiteral("UPDATE \"Seting\" SET %1 = %1 + ?1")
                                 .arg(field(layouts::spptSeting(), SpptSeting::JumlahJalan)).toUtf8();
    const QByteArray date = QStringLiteral("UPDATE \"Master\" SET %1 = ?2 WHERE \"No_SPPT\" = ?1 COLLATE NOCASE AND \"No_SPPT\" = ?1")
                                .arg(field(m, SpptMaster::TglBayar)).toUtf8();
    const QByteArray journal =
        QStringLiteral("INSERT INTO \"Bayar\" (%1, %2, %3, %4, %5, %6) VALUES (?1, ?2, '10:15:00', ?3, 'PAK RT', 'KELOMPOK 1')")
            .arg(field(b, SpptBayar::NOP), field(b, SpptBayar::TglBayar), field(b, SpptBayar::JamBayar),
                 field(b, SpptBayar::BesarBayar), field(b, SpptBayar::Penyetor), field(b, SpptBayar::NamaKelompok))
            .toUtf8();
    const QByteArray batch =
        QStringLiteral("INSERT INTO \"Show\" (%1, %2, %3, %4, %5) VALUES (?1, 'AMIN', 'RT 1', ?2, 'PAK RT')")
            .arg(field(w, SpptShow::NOP), field(w, SpptShow::Nama), field(w, SpptShow::Alamat),
                 field(w, SpptShow::Jumlah), field(w, SpptShow::Penyetor))
            .toUtf8();
    Statement begin(h, "BEGIN IMMEDIATE"), commit(h, "COMMIT");
    Statement find(h, check.constData()), grow(h, total.constData()), paid(h, date.constData()),
        add(h, journal.constData()), show(h, batch.constData());
    static int next = 95000;   // 95,000 - 99,999
    for (auto _ : state) {
        if (next >= kBills) {
            state.SkipWithError("no unpaid bill left");
            break;
        }
        const QString nop = nopOf(next++);
        begin.exec();
        find.bindText(1, nop);
        bool unpaid = false;
        while (find.next()) unpaid = find.textBytes(1, 1) == 0;
        find.reset();
        if (!unpaid) state.SkipWithError("paid already");
        sqlite3_bind_int64(grow.st(), 1, 5000);
        grow.exec();
        paid.bindText(1, nop);
        paid.bindText(2, QStringLiteral("09-03-2026"));
        paid.exec();
        add.bindText(1, nop);
        add.bindText(2, QStringLiteral("09-03-2026"));
        sqlite3_bind_int64(add.st(), 3, 5000);
        add.exec();
        show.bindText(1, nop);
        sqlite3_bind_int64(show.st(), 2, 5000);
        show.exec();
        if (!commit.exec()) state.SkipWithError(commit.error());
    }
    sqlite3_exec(h, "DELETE FROM \"Show\"", nullptr, nullptr, nullptr);
    sqlite3_close(h);
}

// ---- the record list searched by a name that no bill has

void BM_TaxNameSearchNone_Rukama(benchmark::State& state) {
    taxOffice();
    auto* f = forms::get<frm_carisppt>();
    f->show();
    f->Combo1->setCurrentIndex(1);
    f->Txt_cari->setText(QStringLiteral("ZULKARNAEN"));
    for (auto _ : state) {
        f->Txt_cari_KeyUp(Qt::Key_N);
        if (f->currentNop()) state.SkipWithError("a row matched");
    }
    forms::unload<frm_carisppt>();
    rowsCounter(state, kBills * (long long)state.iterations());
}

void BM_TaxNameSearchNone_Sqlite(benchmark::State& state) {
    Statement s(taxOffice().sppt,
                "SELECT rowid FROM \"Master\" WHERE \"Nama\" >= ?1 COLLATE NOCASE AND \"Nama\" < ?2 "
                "COLLATE NOCASE ORDER BY rowid LIMIT 1");
    for (auto _ : state) {
        s.bindPrefix(QStringLiteral("ZULKARNAEN"));
        if (s.next()) state.SkipWithError("a row matched");
        s.reset();
    }
    rowsCounter(state, kBills * (long long)state.iterations());
}

// ---- the receipt of a batch of 1,000 payments: number, record, zeroing, letter and recap

// A batch of 1,000 payments in `Show` and its running total, as the desk leaves them.
void fillBatch(sqlite3* h) {
    const auto& w = layouts::spptShow();
    const QByteArray sql =
        QStringLiteral("INSERT INTO \"Show\" (%1, %2, %3, %4, %5) SELECT %1, %2, %3, %4, 'PAK RT' FROM \"Master\" "
                       "WHERE rowid <= %6")
            .arg(field(w, SpptShow::NOP), field(w, SpptShow::Nama), field(w, SpptShow::Alamat),
                 field(w, SpptShow::Jumlah), field(w, SpptShow::Penyetor))
            .arg(kBatch)
            .toUtf8();
    sqlite3_exec(h, "DELETE FROM \"Show\"", nullptr, nullptr, nullptr);
    sqlite3_exec(h, sql.constData(), nullptr, nullptr, nullptr);
    const QByteArray total = QStringLiteral("UPDATE \"Seting\" SET %1 = (SELECT sum(%2) FROM \"Show\")")
                                 .arg(field(layouts::spptSeting(), SpptSeting::JumlahJalan),
                                      field(w, SpptShow::Jumlah))
                                 .toUtf8();
    sqlite3_exec(h, total.constData(), nullptr, nullptr, nullptr);
}

void BM_TaxReceiptOfABatch_Rukama(benchmark::State& state) {
    const Office& o = taxOffice();
    {
        // The receipt's letterhead, set up once.
        auto kw = db::Database::open(QDir(o.program).filePath(QString::fromUtf8(dbfile::KwitansiKasir)));
        kw->exec(QStringLiteral("UPDATE \"Office Address List\" SET \"Kabupaten\" = 'KABUPATEN SUKABUMI'"));
    }
    sqlite3* h = bench::openBare(o.sppt);
    auto* f = forms::get<Isi_BayarNJOP>();
    f->show();
    f->t_stor->setEditText(QStringLiteral("PAK RT"));
    for (auto _ : state) {
        state.PauseTiming();
        fillBatch(h);
        state.ResumeTiming();
        if (!f->kWitansi()) state.SkipWithError("no receipt");
    }
    forms::unload<Isi_BayarNJOP>();
    sqlite3_close(h);
    rowsCounter(state, kBatch * (long long)state.iterations());
}

void BM_TaxReceiptOfABatch_Sqlite(benchmark::State& state) {
    const Office& o = taxOffice();
    sqlite3* h = bench::openBare(o.sppt);
    const QByteArray attach =
        ("ATTACH DATABASE '" + QDir(o.program).filePath(QString::fromUtf8(dbfile::KwitansiKasir)) + "' AS kw")
            .toUtf8();
    sqlite3_exec(h, attach.constData(), nullptr, nullptr, nullptr);
    const auto& w = layouts::spptShow();
    const QByteArray rows = QStringLiteral("SELECT %1, %2, %3, %4 FROM \"Show\" ORDER BY rowid")
                                .arg(field(w, SpptShow::NOP), field(w, SpptShow::Nama), field(w, SpptShow::Alamat),
                                     field(w, SpptShow::Jumlah))
                                .toUtf8();
    const QByteArray zero = QStringLiteral("UPDATE \"Seting\" SET %1 = 0")
                                .arg(field(layouts::spptSeting(), SpptSeting::JumlahJalan)).toUtf8();
    Statement read(h, rows.constData()), begin(h, "BEGIN IMMEDIATE"), commit(h, "COMMIT"),
        record(h, "UPDATE kw.\"Office Address List\" SET \"NoBukti\" = \"NoBukti\" + 1, \"Jumlah\" = ?1 "
                  "WHERE rowid = (SELECT min(rowid) FROM kw.\"Office Address List\")"),
        total(h, zero.constData()), clear(h, "DELETE FROM \"Show\"");
    for (auto _ : state) {
        state.PauseTiming();
        fillBatch(h);
        state.ResumeTiming();
        long long sum = 0, bytes = 0;
        while (read.next()) {
            sum += read.integer(3);
            bytes += read.textBytes(0, 2);
        }
        read.reset();
        benchmark::DoNotOptimize(bytes);
        begin.exec();
        record.bindText(1, QString::number(sum));
        record.exec();
        total.exec();
        clear.exec();
        if (!commit.exec()) state.SkipWithError(commit.error());
    }
    sqlite3_close(h);
    rowsCounter(state, kBatch * (long long)state.iterations());
}

// ---- the tax reports over 20,000 objects in 40 groups with 30,000 payments

struct ReportFile {
    QString program;
    QString sppt;
};

// Its own office folder: 20,000 bills (half of them paid, on 30 days), 40 groups, 30,000
// payment rows (a third of the paid bills paid twice).
const ReportFile& reportOffice() {
    static const ReportFile f = [] {
        bench::ensureApplication();
        ReportFile out;
        out.program = bench::officeFolder(10000);
        out.sppt = QDir(out.program).filePath(QStringLiteral("sppt.mdb"));
        sqlite3* h = bench::openBare(out.sppt);
        const auto& m = layouts::spptMaster();
        const auto& b = layouts::spptBayar();
        const QByteArray addBill =
            QStringLiteral("INSERT INTO \"Master\" (%1, %2, %3, %4, %5, %6) VALUES (?1, ?2, 'RT 1', ?3, ?4, ?5)")
                .arg(field(m, SpptMaster::No_SPPT), field(m, SpptMaster::Nama), field(m, SpptMaster::AlamatWP),
                     field(m, SpptMaster::TarifPajak), field(m, SpptMaster::TglBayar), field(m, SpptMaster::Kelompok))
                .toUtf8();
        const QByteArray addPay =
            QStringLiteral("INSERT INTO \"Bayar\" (%1, %2, %3, %4) VALUES (?1, ?2, ?3, ?4)")
                .arg(field(b, SpptBayar::NOP), field(b, SpptBayar::TglBayar), field(b, SpptBayar::Penyetor),
                     field(b, SpptBayar::NamaKelompok))
                .toUtf8();
        sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
        {
            Statement group(h, "INSERT INTO \"Kelompok\" VALUES (?1, ?2, 'PENGELOLA', '')");
            for (int g = 1; g <= 40; ++g) {
                sqlite3_bind_int(group.st(), 1, g);
                group.bindText(2, QStringLiteral("KELOMPOK %1").arg(g));
                group.exec();
            }
            Statement bill(h, addBill.constData()), pay(h, addPay.constData());
            const char* payers[] = {"PAK RT 1", "PAK RT 2", "BU RW", "PAK KADUS"};
            int payments = 0;
            for (int i = 0; i < 20000; ++i) {
                const QString group = QStringLiteral("KELOMPOK %1").arg(1 + i % 40);
                const bool paid = i % 2 == 0;
                const QString date = QStringLiteral("%1-03-2026").arg(1 + (i / 2) % 30, 2, 10, QLatin1Char('0'));
                bill.bindText(1, nopOf(i));
                bill.bindText(2, QStringLiteral("WAJIB PAJAK %1").arg(i));
                sqlite3_bind_int64(bill.st(), 3, 5000 + (i % 300) * 1500);
                bill.bindText(4, paid ? date : QString());
                bill.bindText(5, group);
                bill.exec();
                for (int k = 0; paid && k < (i % 6 == 0 ? 2 : 1); ++k) {
                    pay.bindText(1, nopOf(i));
                    pay.bindText(2, date);
                    pay.bindText(3, QString::fromUtf8(payers[(i + k) % 4]));
                    pay.bindText(4, group);
                    pay.exec();
                    ++payments;
                }
            }
            // Up to 30,000 payment rows: more payments of paid bills.
            for (int i = 0; payments < 30000; i += 2, ++payments) {
                pay.bindText(1, nopOf(i % 20000));
                pay.bindText(2, QStringLiteral("%1-03-2026").arg(1 + ((i % 20000) / 2) % 30, 2, 10, QLatin1Char('0')));
                pay.bindText(3, QString::fromUtf8(payers[i % 4]));
                pay.bindText(4, QStringLiteral("KELOMPOK %1").arg(1 + (i % 20000) % 40));
                pay.exec();
            }
        }
        if (sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error("the generated tax file was not written");
        sqlite3_close(h);
        return out;
    }();
    QDir::setCurrent(f.program);
    return f;
}

QStringList reportGroups() {
    QStringList g;
    for (int i = 1; i <= 40; ++i) g << QStringLiteral("KELOMPOK %1").arg(i);
    return g;
}

// The recap's figures by bare SQL: Baku and Dibayar per group name in capitals.
std::map<QString, std::pair<long long, long long>> bareRecap(sqlite3* h) {
    const auto& m = layouts::spptMaster();
    const QByteArray sql =
        QStringLiteral("SELECT upper(%1), sum(%2), sum(CASE WHEN %3 IS NOT NULL AND %3 <> '' THEN %2 ELSE 0 END) "
                       "FROM \"Master\" GROUP BY upper(%1)")
            .arg(field(m, SpptMaster::Kelompok), field(m, SpptMaster::TarifPajak), field(m, SpptMaster::TglBayar))
            .toUtf8();
    Statement s(h, sql.constData());
    std::map<QString, std::pair<long long, long long>> out;
    while (s.next())
        out[QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s.st(), 0)))] = {s.integer(1), s.integer(2)};
    return out;
}

void BM_TaxRecap_Rukama(benchmark::State& state) {
    reportOffice();
    auto d = sppt::open();
    {
        // Figures checked equal to the bare query's before timing.
        sqlite3* h = bench::openBare(reportOffice().sppt);
        const auto bare = bareRecap(h);
        sqlite3_close(h);
        for (const auto& f : taxreports::recap(taxreports::readBills(*d), reportGroups())) {
            const auto it = bare.find(f.name.toUpper());
            if (it == bare.end() || it->second.first != f.baku.wholeRupiah() ||
                it->second.second != f.dibayar.wholeRupiah()) {
                state.SkipWithError("recap differs from the bare query");
                return;
            }
        }
    }
    for (auto _ : state) {
        const auto figures = taxreports::recap(taxreports::readBills(*d), reportGroups());
        benchmark::DoNotOptimize(figures.data());
    }
    rowsCounter(state, 20000 * (long long)state.iterations());
}

void BM_TaxRecap_Sqlite(benchmark::State& state) {
    sqlite3* h = bench::openBare(reportOffice().sppt);
    for (auto _ : state) benchmark::DoNotOptimize(bareRecap(h).size());
    sqlite3_close(h);
    rowsCounter(state, 20000 * (long long)state.iterations());
}

// The whole "Laporan Global" of the form, its workbook written.
void BM_TaxRecapWorkbook_Rukama(benchmark::State& state) {
    reportOffice();
    auto* f = forms::get<frm_lapnjop>();
    f->show();
    for (auto _ : state) f->Command3_Click();
    forms::unload<frm_lapnjop>();
    rowsCounter(state, 20000 * (long long)state.iterations());
}

void BM_TaxUnpaidList_Rukama(benchmark::State& state) {
    reportOffice();
    auto d = sppt::open();
    const QString group = QStringLiteral("kelompok 7");
    {
        sqlite3* h = bench::openBare(reportOffice().sppt);
        const auto bare = bareRecap(h);
        sqlite3_close(h);
        const auto r = taxreports::listReport(taxreports::readBills(*d), group, taxreports::ListKind::Unpaid);
        const auto it = bare.find(group.toUpper());
        if (it == bare.end() || r.due.wholeRupiah() != it->second.first || r.paid.wholeRupiah() != it->second.second ||
            r.listedTotal.wholeRupiah() != it->second.first - it->second.second) {
            state.SkipWithError("list differs from the bare query");
            return;
        }
    }
    for (auto _ : state) {
        const auto r = taxreports::listReport(taxreports::readBills(*d), group, taxreports::ListKind::Unpaid);
        benchmark::DoNotOptimize(r.listed.data());
    }
    rowsCounter(state, 20000 * (long long)state.iterations());
}

void BM_TaxUnpaidList_Sqlite(benchmark::State& state) {
    const auto& m = layouts::spptMaster();
    const QByteArray sql =
        QStringLiteral("SELECT %1, %2, %3, %4, %5 FROM \"Master\" WHERE upper(%6) = ?1 AND (%5 IS NULL OR %5 = '') "
                       "ORDER BY rowid")
            .arg(field(m, SpptMaster::No_SPPT), field(m, SpptMaster::Nama), field(m, SpptMaster::AlamatWP),
                 field(m, SpptMaster::TarifPajak), field(m, SpptMaster::TglBayar), field(m, SpptMaster::Kelompok))
            .toUtf8();
    Statement s(reportOffice().sppt, sql.constData());
    long long n = 0;
    for (auto _ : state) {
        s.bindText(1, QStringLiteral("KELOMPOK 7"));
        long long bytes = 0;
        n += s.readAll(0, 4, bytes);
        benchmark::DoNotOptimize(bytes);
    }
    rowsCounter(state, 20000 * (long long)state.iterations());
}

// The dated report: a group's payments of one day by a payer prefix.
QByteArray datedSql();

void BM_TaxDatedReport_Rukama(benchmark::State& state) {
    reportOffice();
    auto d = sppt::open();
    const taxreports::DatedQuery q{QStringLiteral("KELOMPOK 1"), QStringLiteral("PAK"), QDate(2026, 3, 1)};
    {
        Statement bare(reportOffice().sppt, datedSql().constData());
        long long bytes = 0;
        const long long rows = bare.readAll(0, 4, bytes);
        const auto r = taxreports::datedReport(*d, taxreports::readBills(*d), q);
        if (rows == 0 || rows != (long long)r.listed.size()) {
            static std::string why;
            why = "dated report differs from the bare query: " + std::to_string(r.listed.size()) +
                  " rows against " + std::to_string(rows);
            state.SkipWithError(why.c_str());
            return;
        }
    }
    for (auto _ : state) {
        const auto r = taxreports::datedReport(*d, taxreports::readBills(*d), q);
        benchmark::DoNotOptimize(r.listed.data());
    }
}

QByteArray datedSql() {
    const auto& m = layouts::spptMaster();
    const auto& b = layouts::spptBayar();
    // The listing joins each payment of the day by the payer to the paid bills of its NOP.
    const QByteArray sql =
        QStringLiteral("SELECT m.%1, m.%2, m.%3, m.%4, m.%5 FROM \"Bayar\" AS p JOIN \"Master\" AS m "
                       "ON m.%1 = p.%6 COLLATE NOCASE AND m.%1 = p.%6 "
                       "WHERE p.%7 = '01-03-2026' AND upper(substr(p.%8, 1, 3)) = 'PAK' "
                       "AND upper(substr(m.%9, 1, 10)) = 'KELOMPOK 1' AND m.%5 = '01-03-2026' "
                       "ORDER BY p.rowid, m.rowid")
            .arg(field(m, SpptMaster::No_SPPT), field(m, SpptMaster::Nama), field(m, SpptMaster::AlamatWP),
                 field(m, SpptMaster::TarifPajak), field(m, SpptMaster::TglBayar), field(b, SpptBayar::NOP),
                 field(b, SpptBayar::TglBayar), field(b, SpptBayar::Penyetor), field(m, SpptMaster::Kelompok))
            .toUtf8();
    return sql;
}

void BM_TaxDatedReport_Sqlite(benchmark::State& state) {
    const QByteArray sql = datedSql();
    Statement s(reportOffice().sppt, sql.constData());
    for (auto _ : state) {
        long long bytes = 0;
        benchmark::DoNotOptimize(s.readAll(0, 4, bytes));
    }
}

}  // namespace

BENCHMARK(BM_TaxLookUp_Rukama);
BENCHMARK(BM_TaxLookUp_Sqlite);
BENCHMARK(BM_TaxPayment_Rukama)->Iterations(2000);
BENCHMARK(BM_TaxPayment_Sqlite)->Iterations(2000);
BENCHMARK(BM_TaxNameSearchNone_Rukama);
BENCHMARK(BM_TaxNameSearchNone_Sqlite);
BENCHMARK(BM_TaxReceiptOfABatch_Rukama)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TaxReceiptOfABatch_Sqlite)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TaxRecap_Rukama)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TaxRecap_Sqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TaxRecapWorkbook_Rukama)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TaxUnpaidList_Rukama)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TaxUnpaidList_Sqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TaxDatedReport_Rukama)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TaxDatedReport_Sqlite)->Unit(benchmark::kMillisecond);
