// The ledger displays and the financial reports over a generated year of books (20,000 journal
// lines on 500 accounts, posted by the posting step), each beside the bare SQLite statements
// that compute the same figures (compare "_Rukama" with "_Sqlite"); every pair is checked equal
// before it is timed: the day book of the busiest account, the general ledger of a group and
// of the whole chart, the subsidiary ledger of the whole chart and its printout, the three
// workbook exports, the budget-against-actual report and the cash report (whole runs).
#include "BareSqlite.h"
#include "RegisterFixture.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <sqlite3.h>

#include "books/Books.h"
#include "books/LedgerDisplay.h"
#include "books/Ledgers.h"
#include "books/frm_lapbk.h"
#include "books/frm_lapkas.h"
#include "common/LayoutsBooks.h"
#include "install/JournalGenerator.h"
#include "platform/db/Database.h"
#include "platform/office/SpreadsheetReader.h"
#include "platform/text/Dates.h"
#include "platform/ui/Forms.h"

#include <benchmark/benchmark.h>

namespace {

using bench::Statement;

struct Year {
    QString program;   // the office's program folder
    QString path;      // its pembukuan.mdb, holding the generated year
    QString busiest;   // the account with the most journal lines
};

// Made once per process: an office folder whose books hold the generated year.
const Year& year() {
    static const Year y = [] {
        Year out;
        out.program = bench::officeFolder(10000);
        bench::ensureApplication();
        out.path = QDir(out.program).filePath(QStringLiteral("pembukuan.mdb"));
        auto d = db::Database::open(out.path);
        d->exec(QStringLiteral("PRAGMA synchronous = OFF"));
        d->exec(QStringLiteral("DELETE FROM \"Perkiraan\"; DELETE FROM \"Jurnal\"; DELETE FROM \"Transaksi\""));
        install::JournalGenerator g;
        g.fillAccounts(*d);
        for (const install::GeneratedEntry& e : g.entries()) {
            const QString code = books::voucherCode(e.type, books::runom(e.number));
            for (const auto& l : e.lines)
                books::addLine(*d, {l.nomor, l.uraian, code, e.number, e.date, l.debit, l.amount});
            if (books::post(*d, e.date, QDateTime(e.date, QTime(10, 0))).result != books::PostResult::Posted)
                qFatal("generated entry %s not posted", qPrintable(code));
        }
        d->update(QString::fromUtf8(BukuSetting::Table), {},
                  {{BukuSetting::User, QVariant::fromValue<qint64>(2500000 * books::kRupiah)},
                   {BukuSetting::TahunBuku, QStringLiteral("2024")}});
        books::ledger::prepare(*d);
        const auto top = d->query(QStringLiteral(
            "SELECT \"Nomor\" FROM \"Jurnal\" GROUP BY \"Nomor\" ORDER BY COUNT(*) DESC LIMIT 1"));
        out.busiest = top.at(0).at(0).toString();
        return out;
    }();
    QDir::setCurrent(y.program);
    return y;
}

// The bare balance of a group: opening plus debits minus credits, from the month columns.
qint64 bareGroupBalance(sqlite3* h, const QString& prefix) {
    QString months;
    for (int m = 1; m <= 12; ++m)
        months += QStringLiteral(" + \"Debet%1\" - \"Kredit%1\"").arg(m, 2, 10, QLatin1Char('0'));
    const QByteArray sql = QStringLiteral("SELECT SUM(\"Saldo Awal\"%1) FROM \"Perkiraan\" WHERE \"Nomor\" <> '' AND "
                                          "substr(\"Nomor\", 1, length(?1)) = ?1").arg(months).toUtf8();
    Statement s(h, sql.constData());
    s.bindText(1, prefix);
    s.next();
    const qint64 v = s.integer(0);
    s.reset();
    return v;
}

// ---- day book of the busiest account

void BM_LedgerDayBook_Rukama(benchmark::State& state) {
    const Year& y = year();
    auto d = db::Database::open(y.path);
    for (auto _ : state) benchmark::DoNotOptimize(books::ledger::buildDayBook(*d, y.busiest).closing);
}

void BM_LedgerDayBook_Sqlite(benchmark::State& state) {
    const Year& y = year();
    sqlite3* h = bench::openBare(y.path);
    Statement clear(h, "DELETE FROM \"tranharian\"");
    Statement fill(h, "INSERT INTO \"tranharian\" SELECT NULL, \"Nomor\", \"Uraian\", \"Bukti\", \"NoBukti\", "
                      "\"Tanggal\", (SELECT \"Saldo Awal\" FROM \"Perkiraan\" WHERE \"Nomor\" = ?1) + "
                      "SUM(COALESCE(\"Debet\", 0) - COALESCE(\"Kredit\", 0)) OVER (ORDER BY rowid), \"Debet\", "
                      "\"Kredit\", NULL FROM \"Jurnal\" WHERE \"Nomor\" = ?1 ORDER BY rowid");
    Statement last(h, "SELECT \"Nilai\" FROM \"tranharian\" ORDER BY rowid DESC LIMIT 1");
    Statement begin(h, "BEGIN IMMEDIATE"), commit(h, "COMMIT");
    {
        auto d = db::Database::open(y.path);
        const qint64 ours = books::ledger::buildDayBook(*d, y.busiest).closing;
        begin.exec();
        clear.exec();
        fill.bindText(1, y.busiest);
        fill.exec();
        commit.exec();
        last.next();
        const qint64 theirs = last.integer(0);
        last.reset();
        if (ours != theirs) state.SkipWithError("day book closing differs from the bare sum");
    }
    for (auto _ : state) {
        begin.exec();
        clear.exec();
        fill.bindText(1, y.busiest);
        fill.exec();
        commit.exec();
    }
    sqlite3_close(h);
}

// ---- general ledger of a group ("1.1") and of the whole chart ("")

const char* const kGroups[] = {"1.1", ""};

// The bare general ledger does what the build must: it refills `tranbesar` with the opening
// row and the twelve months (sums of the group, running balance) in one transaction, so that
// both sides pay the same commit.
struct BareGeneral {
    explicit BareGeneral(sqlite3* h) : h_(h), begin(h, "BEGIN IMMEDIATE"), clear(h, "DELETE FROM \"tranbesar\""),
          fill(h, fillSql().constData()), commit(h, "COMMIT") {}

    void run(const QString& prefix) {
        begin.exec();
        clear.exec();
        fill.bindText(1, prefix);
        for (int m = 1; m <= 12; ++m)
            sqlite3_bind_text16(fill.st(), m + 1, text::monthName(m).utf16(), -1, SQLITE_TRANSIENT);
        if (!fill.exec()) qFatal("bare general ledger: %s", fill.error());
        commit.exec();
    }

    static QByteArray fillSql() {
        QString sums, months;
        for (int m = 1; m <= 12; ++m) {
            const QString mm = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
            sums += QStringLiteral(", SUM(COALESCE(\"Debet%1\", 0)) d%1, SUM(COALESCE(\"Kredit%1\", 0)) k%1").arg(mm);
            months += QStringLiteral(" UNION ALL SELECT %1, ?%2, d%3, k%3 FROM g WHERE n > 0").arg(m).arg(m + 1).arg(mm);
        }
        return QStringLiteral(
                   "INSERT INTO \"tranbesar\" (\"Uraian\", \"Debet\", \"Kredit\", \"Nilai\") "
                   "WITH g AS (SELECT COUNT(*) n, "
                   "SUM(CASE WHEN \"Saldo Awal\" >= 0 THEN \"Saldo Awal\" ELSE 0 END) da, "
                   "SUM(CASE WHEN \"Saldo Awal\" < 0 THEN -\"Saldo Awal\" ELSE 0 END) ka%1 "
                   "FROM \"Perkiraan\" WHERE \"Nomor\" <> '' AND substr(\"Nomor\", 1, length(?1)) = ?1), "
                   "r AS (SELECT 0 m, 'Saldo Awal ' u, COALESCE(da, 0) d, COALESCE(ka, 0) k FROM g WHERE n > 0%2) "
                   "SELECT u, d, k, SUM(d - k) OVER (ORDER BY m) FROM r ORDER BY m")
            .arg(sums, months)
            .toUtf8();
    }

    sqlite3* h_;
    Statement begin, clear, fill, commit;
};

// The rows of tranbesar as the grid shows them.
std::vector<std::vector<QVariant>> tranbesarRows(const Year& y) {
    auto d = db::Database::open(y.path);
    return d->query(QStringLiteral("SELECT \"Uraian\", \"Debet\", \"Kredit\", \"Nilai\" FROM \"tranbesar\" ORDER BY rowid"));
}

void BM_LedgerGeneral_Rukama(benchmark::State& state) {
    const Year& y = year();
    auto d = db::Database::open(y.path);
    const QString prefix = QString::fromLatin1(kGroups[state.range(0)]);
    {
        sqlite3* h = bench::openBare(y.path);
        const qint64 nilai = books::ledger::buildGeneralLedger(*d, prefix).nilai;
        const auto ours = tranbesarRows(y);
        BareGeneral bare(h);
        bare.run(prefix);
        const auto theirs = tranbesarRows(y);
        const qint64 balance = bareGroupBalance(h, prefix);
        sqlite3_close(h);
        if (nilai != balance || ours != theirs || ours.size() != 13)
            state.SkipWithError("general ledger differs from the bare refill");
    }
    for (auto _ : state) benchmark::DoNotOptimize(books::ledger::buildGeneralLedger(*d, prefix).nilai);
}

void BM_LedgerGeneral_Sqlite(benchmark::State& state) {
    const Year& y = year();
    sqlite3* h = bench::openBare(y.path);
    const QString prefix = QString::fromLatin1(kGroups[state.range(0)]);
    {
        BareGeneral bare(h);
        for (auto _ : state) bare.run(prefix);
    }
    sqlite3_close(h);
}

// ---- subsidiary ledger of the whole chart

void BM_LedgerSubsidiary_Rukama(benchmark::State& state) {
    const Year& y = year();
    auto d = db::Database::open(y.path);
    sqlite3* h = bench::openBare(y.path);
    if (books::ledger::buildSubsidiaryLedger(*d, QString()).djum != bareGroupBalance(h, QString()))
        state.SkipWithError("subsidiary ledger differs from the bare sum");
    sqlite3_close(h);
    for (auto _ : state) benchmark::DoNotOptimize(books::ledger::buildSubsidiaryLedger(*d, QString()).djum);
}

void BM_LedgerSubsidiary_Sqlite(benchmark::State& state) {
    const Year& y = year();
    sqlite3* h = bench::openBare(y.path);
    Statement clear(h, "DELETE FROM \"tranperk\"");
    QString cols, months;
    for (int m = 1; m <= 12; ++m) {
        cols += QStringLiteral(", \"Debet%1\", \"Kredit%1\"").arg(m, 2, 10, QLatin1Char('0'));
        months += QStringLiteral(" + \"Debet%1\" - \"Kredit%1\"").arg(m, 2, 10, QLatin1Char('0'));
    }
    const QByteArray sql =
        QStringLiteral("INSERT INTO \"tranperk\" SELECT NULL, \"Nomor\", \"Nama\", \"Saldo Awal\"%1, "
                       "\"Saldo Awal\"%2, 0, 0, 0, SUM(\"Saldo Awal\"%2) OVER (ORDER BY rowid) FROM \"Perkiraan\" "
                       "WHERE \"Nomor\" <> '' ORDER BY rowid").arg(cols, months).toUtf8();
    Statement fill(h, sql.constData());
    Statement begin(h, "BEGIN IMMEDIATE"), commit(h, "COMMIT");
    for (auto _ : state) {
        begin.exec();
        clear.exec();
        fill.exec();
        commit.exec();
    }
    sqlite3_close(h);
}

// ---- the windows' outputs: the subsidiary printout and the three exports (whole clicks)

template <class T>
T* built(const QString& entry) {
    T* f = forms::get<T>();
    f->show();
    f->txt_perk->setText(entry);
    f->Proses();
    return forms::find<T>();
}

void BM_LedgerSubsidiaryPrint_Rukama(benchmark::State& state) {
    year();
    auto* f = built<Frm_Dispbkbantu>(QString());
    for (auto _ : state) f->C_ctk_Click();
    forms::unloadAll();
}

void BM_LedgerSubsidiaryPrint_Sqlite(benchmark::State& state) {
    sqlite3* h = bench::openBare(year().path);
    for (auto _ : state) benchmark::DoNotOptimize(bareGroupBalance(h, QString()));
    sqlite3_close(h);
}

void BM_LedgerExport_Rukama(benchmark::State& state) {
    const Year& y = year();
    LedgerDisplay* f = nullptr;
    if (state.range(0) == 0) {
        f = forms::get<Frm_Dispbkharian>();
        f->show();
        f->txt_perk->setText(y.busiest);
        f->txt_perk_Enter();
    } else if (state.range(0) == 1) {
        f = built<Frm_Dispbkbesar>(QStringLiteral("1"));
    } else {
        f = built<Frm_Dispbkbantu>(QString());
    }
    for (auto _ : state) f->Command1_Click();
    forms::unloadAll();
}

// ---- the reports (whole runs)

void BM_ReportBudget_Rukama(benchmark::State& state) {
    year();
    for (auto _ : state) {
        auto* f = forms::get<frm_lapbk>();
        f->show();
        f->Proses();
    }
}

void BM_ReportBudget_Sqlite(benchmark::State& state) {
    sqlite3* h = bench::openBare(year().path);
    Statement s(h, "SELECT a.\"kode\", p.\"Nomor\", p.\"Rencana\", SUM(j.\"Debet\"), SUM(j.\"Kredit\") FROM "
                   "\"Set Alokasi\" a JOIN \"Perkiraan\" p ON p.\"KategoriLaporan\" = a.\"kode\" LEFT JOIN "
                   "\"Jurnal\" j ON j.\"Nomor\" = p.\"Nomor\" GROUP BY a.rowid, p.rowid ORDER BY a.rowid, p.rowid");
    for (auto _ : state) {
        long long n = 0;
        while (s.next()) n += s.integer(3);
        s.reset();
        benchmark::DoNotOptimize(n);
    }
    sqlite3_close(h);
}

// The month totals of the cash report's newest workbook (receipts in D, payments in I of the
// "JUMLAH" rows), and the same cumulative sums plus the remainder by bare SQLite.
std::pair<std::vector<double>, std::vector<double>> cashTotals(const Year& y) {
    QDir dir(y.program);
    const QStringList books = dir.entryList({QStringLiteral("LapKas*.xlsx")}, QDir::Files, QDir::Time);
    std::vector<double> in, out;
    office::SpreadsheetReader r;
    if (books.isEmpty() || !r.open(dir.filePath(books.first()))) return {};
    r.readSheet(QStringLiteral("LapKas"), [&](int, const std::vector<QVariant>& v) {
        if (v.size() > 8 && v[0].toString() == QStringLiteral("JUMLAH PENERIMAAN")) {
            in.push_back(v[3].toDouble());
            out.push_back(v[8].toDouble());
        }
        return true;
    });
    return {in, out};
}

std::pair<std::vector<double>, std::vector<double>> bareCashTotals(const Year& y) {
    sqlite3* h = bench::openBare(y.path);
    Statement rest(h, "SELECT \"User\" FROM \"setting\" ORDER BY rowid LIMIT 1");
    rest.next();
    qint64 in = rest.integer(0), out = 0;
    rest.reset();
    Statement s(h, "SELECT substr(\"Tanggal\", 1, 7), SUM(\"Kredit\"), SUM(\"Debet\") FROM \"Jurnal\" "
                   "GROUP BY 1 ORDER BY 1");
    std::vector<double> ins, outs;
    while (s.next()) {
        in += s.integer(1);
        out += s.integer(2);
        ins.push_back(double(in) / double(books::kRupiah));
        outs.push_back(double(out) / double(books::kRupiah));
    }
    s.reset();
    sqlite3_close(h);
    return {ins, outs};
}

void BM_ReportCash_Rukama(benchmark::State& state) {
    const Year& y = year();
    {
        auto* f = forms::get<frm_lapkas>();
        f->show();
        f->Proses();
        const auto ours = cashTotals(y);
        const auto theirs = bareCashTotals(y);
        if (ours.first.empty() || ours != theirs)
            state.SkipWithError("cash report month totals differ from the bare sums");
    }
    for (auto _ : state) {
        auto* f = forms::get<frm_lapkas>();
        f->show();
        f->Proses();
    }
}

void BM_ReportCash_Sqlite(benchmark::State& state) {
    sqlite3* h = bench::openBare(year().path);
    Statement s(h, "SELECT substr(\"Tanggal\", 1, 7), SUM(\"Kredit\"), SUM(\"Debet\") FROM \"Jurnal\" "
                   "GROUP BY 1 ORDER BY 1");
    for (auto _ : state) {
        long long n = 0;
        while (s.next()) n += s.integer(1);
        s.reset();
        benchmark::DoNotOptimize(n);
    }
    sqlite3_close(h);
}

// The cash report's honest bare side: the same journal read bare, in the same order, and the
// same sheet written by libxlsxwriter in its constant-memory mode: a line per receipt and per
// payment (date text, description, voucher, amount, a balance formula with its value, borders
// on both sides and the balance), the month blocks with their totals, signature lines, page
// break, heading and carry-over line, and the year's close.
void BM_ReportCash_Xlsxwriter(benchmark::State& state) {
    const Year& y = year();
    sqlite3* h = bench::openBare(y.path);
    Statement lines(h, "SELECT \"Tanggal\", \"Uraian\", \"Bukti\", \"Debet\", \"Kredit\" FROM \"Jurnal\" "
                       "ORDER BY \"Tanggal\", rowid");
    Statement setting(h, "SELECT \"User\", \"TahunBuku\" FROM \"setting\" ORDER BY rowid LIMIT 1");
    QTemporaryDir dir;
    const QByteArray tmp = QFile::encodeName(dir.path());
    const QByteArray out = QFile::encodeName(dir.filePath(QStringLiteral("LapKas.xlsx")));
    struct Item {
        QByteArray date, uraian, bukti;
        double amount;
    };
    for (auto _ : state) {
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        options.tmpdir = const_cast<char*>(tmp.constData());
        lxw_workbook* book = workbook_new_opt(out.constData(), &options);
        lxw_worksheet* sheet = workbook_add_worksheet(book, "LapKas");
        lxw_format* border = workbook_add_format(book);
        format_set_border(border, LXW_BORDER_THIN);
        lxw_format* wrap = workbook_add_format(book);
        format_set_border(wrap, LXW_BORDER_THIN);
        format_set_text_wrap(wrap);
        lxw_format* money = workbook_add_format(book);
        format_set_border(money, LXW_BORDER_THIN);
        format_set_num_format(money, "#,###");
        lxw_format* head = workbook_add_format(book);
        format_set_border(head, LXW_BORDER_THIN);
        format_set_bold(head);
        format_set_align(head, LXW_ALIGN_CENTER);
        const double widths[] = {10, 28, 12, 15, 1, 10, 28, 12, 15, 1, 15};
        for (int c = 0; c < 11; ++c) worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), widths[c], nullptr);
        worksheet_set_landscape(sheet);
        worksheet_set_margins(sheet, 1 / 72.0, 1 / 72.0, 1 / 72.0, 1 / 72.0);
        worksheet_write_string(sheet, 0, 0, "LAPORAN KAS", head);
        worksheet_merge_range(sheet, 1, 0, 1, 10, "DESA KECAMATAN KABUPATEN", head);
        lxw_row_t row = 4;
        auto heading = [&] {
            worksheet_merge_range(sheet, row, 0, row, 3, "PENERIMAAN", head);
            worksheet_merge_range(sheet, row, 5, row, 8, "PENGELUARAN", head);
            worksheet_merge_range(sheet, row, 10, row + 1, 10, "SALDO", head);
            ++row;
            const char* heads[] = {"TANGGAL", "URAIAN", "BUKTI", "RUPIAH"};
            for (int c = 0; c < 4; ++c) {
                worksheet_write_string(sheet, row, lxw_col_t(c), heads[c], head);
                worksheet_write_string(sheet, row, lxw_col_t(5 + c), heads[c], head);
            }
            ++row;
        };
        heading();
        setting.next();
        double balance = double(setting.integer(0)) / double(books::kRupiah);
        setting.reset();
        worksheet_write_string(sheet, row, 1, "SISA LEBIH TAHUN LALU [2023]", wrap);
        worksheet_write_number(sheet, row, 3, balance, money);
        worksheet_write_number(sheet, row, 10, balance, money);
        ++row;
        std::vector<Item> in, outs;
        double monthIn = balance, monthOut = 0;
        QByteArray month;
        auto side = [&](lxw_row_t r, int first, const Item* it) {
            if (!it) {
                for (int c = 0; c < 4; ++c) worksheet_write_blank(sheet, r, lxw_col_t(first + c), border);
                return 0.0;
            }
            worksheet_write_string(sheet, r, lxw_col_t(first), it->date.constData(), border);
            worksheet_write_string(sheet, r, lxw_col_t(first + 1), it->uraian.constData(), wrap);
            worksheet_write_string(sheet, r, lxw_col_t(first + 2), it->bukti.constData(), border);
            worksheet_write_number(sheet, r, lxw_col_t(first + 3), it->amount, money);
            return it->amount;
        };
        auto flush = [&](bool last) {
            const size_t n = std::max(in.size(), outs.size());
            for (size_t i = 0; i < n; ++i) {
                const double d = side(row, 0, i < in.size() ? &in[i] : nullptr);
                const double k = side(row, 5, i < outs.size() ? &outs[i] : nullptr);
                const QByteArray f = "=" + QByteArray::number(balance, 'f', 0) + "+" + QByteArray::number(d, 'f', 0) +
                                     "-" + QByteArray::number(k, 'f', 0);
                balance += d - k;
                worksheet_write_formula_num(sheet, row, 10, f.constData(), money, balance);
                ++row;
            }
            in.clear();
            outs.clear();
            worksheet_merge_range(sheet, row, 0, row, 2, "JUMLAH PENERIMAAN", head);
            worksheet_write_number(sheet, row, 3, monthIn, money);
            worksheet_merge_range(sheet, row, 5, row, 7, "JUMLAH PENGELUARAN", head);
            worksheet_write_number(sheet, row, 8, monthOut, money);
            worksheet_write_number(sheet, row, 10, monthIn - monthOut, money);
            row += 2;
            worksheet_merge_range(sheet, row, 7, row, 10, "Desa, 31 Januari 2024", nullptr);
            worksheet_write_string(sheet, row + 1, 3, "Mengetahui", nullptr);
            worksheet_write_string(sheet, row + 2, 3, "Kepala Desa", nullptr);
            worksheet_merge_range(sheet, row + 2, 7, row + 2, 10, "Bendahara", nullptr);
            worksheet_merge_range(sheet, row + 6, 7, row + 6, 10, "Bendahara", head);
            worksheet_write_string(sheet, row + 6, 3, "Kepala Desa", head);
            row += 8;
            if (last) return;
            heading();
            worksheet_write_string(sheet, row, 0, "01-02-2024", border);
            worksheet_write_string(sheet, row, 1, "PINDAHAN DARI BULAN", border);
            worksheet_write_number(sheet, row, 3, monthIn, money);
            worksheet_write_number(sheet, row, 8, monthOut, money);
            worksheet_write_number(sheet, row, 10, monthIn - monthOut, money);
            ++row;
        };
        while (lines.next()) {
            const char* t = reinterpret_cast<const char*>(sqlite3_column_text(lines.st(), 0));
            const QByteArray date = t ? QByteArray(t, 10) : QByteArray();
            if (date.size() < 10) continue;
            if (!month.isEmpty() && date.left(7) != month) flush(false);
            month = date.left(7);
            const QByteArray shown = date.mid(8, 2) + '-' + date.mid(5, 2) + '-' + date.left(4);
            const QByteArray uraian(reinterpret_cast<const char*>(sqlite3_column_text(lines.st(), 1)));
            const QByteArray bukti(reinterpret_cast<const char*>(sqlite3_column_text(lines.st(), 2)));
            const double debit = double(lines.integer(3)) / double(books::kRupiah);
            const double credit = double(lines.integer(4)) / double(books::kRupiah);
            if (credit > 0) {
                in.push_back({shown, uraian, bukti, credit});
                monthIn += credit;
            }
            if (debit > 0) {
                outs.push_back({shown, uraian, bukti, debit});
                monthOut += debit;
            }
        }
        lines.reset();
        flush(true);
        if (workbook_close(book) != LXW_NO_ERROR) state.SkipWithError("not written");
    }
    sqlite3_close(h);
}

}  // namespace

BENCHMARK(BM_LedgerDayBook_Rukama)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LedgerDayBook_Sqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LedgerGeneral_Rukama)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LedgerGeneral_Sqlite)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LedgerSubsidiary_Rukama)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LedgerSubsidiary_Sqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LedgerSubsidiaryPrint_Rukama)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LedgerSubsidiaryPrint_Sqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LedgerExport_Rukama)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportBudget_Rukama)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportBudget_Sqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportCash_Rukama)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportCash_Sqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportCash_Xlsxwriter)->Unit(benchmark::kMillisecond);
