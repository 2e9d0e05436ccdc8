// The ledger displays and the financial reports over a generated year of books (20,000 journal
// lines on 500 accounts, posted by the posting step), each beside a bare peer that does the same
// work, checked equal before either is timed: the day book of the busiest account, the general
// ledger of a group and of the whole chart and the subsidiary ledger of the whole chart beside
// the bare SQLite statements that refill the same tables ("_Sqlite"); the subsidiary ledger's
// printout beside the same lines drawn by QPdfWriter/QPainter onto a PDF ("_QPdfWriter"); the
// three workbook exports beside the same workbook written by libxlsxwriter, values, formats and
// the template's formatted empty rows ("_Xlsxwriter"), and beside its values alone
// ("_XlsxwriterValues"); the budget-against-actual report (a whole run); the cash report (a
// whole run) beside the same sheet written by libxlsxwriter from the journal read bare
// ("_Xlsxwriter", CashPeer), both workbooks read back and compared cell by cell, with their
// merged ranges and balance formulas, before either is timed.
#include "BareSqlite.h"
#include "CashPeer.h"
#include "CheckRun.h"
#include "Peers.h"
#include "RegisterFixture.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <array>
#include <cstdio>
#include <optional>
#include <tuple>
#include <unordered_map>

#include <xlsxwriter.h>

#include <sqlite3.h>

#include "books/Books.h"
#include "books/OpenEntry.h"
#include "books/LedgerDisplay.h"
#include "books/Ledgers.h"
#include "common/WorkRows.h"
#include "books/frm_lapbk.h"
#include "books/frm_lapkas.h"
#include "common/LayoutsBooks.h"
#include "install/JournalGenerator.h"
#include "platform/db/Database.h"
#include "platform/office/LinePrinter.h"
#include "platform/office/Package.h"
#include "platform/office/SpreadsheetReader.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Launcher.h"
#include "platform/sys/Paths.h"
#include "platform/ui/ScriptedDialogs.h"
#include "common/Layouts.h"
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
        out.program = bench::officeFolder(bench::sized(10000));
        bench::ensureApplication();
        out.path = QDir(out.program).filePath(QStringLiteral("pembukuan.mdb"));
        auto d = db::Database::open(out.path);
        d->exec(QStringLiteral("PRAGMA synchronous = OFF"));
        d->exec(QStringLiteral("DELETE FROM \"Perkiraan\"; DELETE FROM \"Jurnal\"; DELETE FROM \"Transaksi\""));
        install::JournalOptions year;
        year.lines = bench::sized(year.lines);
        install::JournalGenerator g(year);
        g.fillAccounts(*d);
        books::OpenEntry entry;
        for (const install::GeneratedEntry& e : g.entries()) {
            const QString code = books::voucherCode(e.type, books::runom(e.number));
            for (const auto& l : e.lines)
                entry.add(*d, {l.nomor, l.uraian, code, e.number, e.date, l.debit, l.amount});
            if (entry.post(*d, e.date, QDateTime(e.date, QTime(10, 0))).result != books::PostResult::Posted)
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

// Every row of a display table, every field, in the order written.
std::vector<std::vector<QVariant>> displayTable(const Year& y, const char* table) {
    auto d = db::Database::open(y.path);
    return d->query(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(QString::fromUtf8(table)));
}

// The table our build left and the one the bare refill left, compared field by field ("" when
// alike; a table with fewer than `least` rows differs).
QString compareDisplays(const std::vector<std::vector<QVariant>>& ours, const std::vector<std::vector<QVariant>>& theirs,
                        size_t least) {
    if (ours.size() < least) return QStringLiteral("our table has %1 rows").arg(ours.size());
    if (ours.size() != theirs.size()) return QStringLiteral("%1 rows against %2").arg(ours.size()).arg(theirs.size());
    for (size_t r = 0; r < ours.size(); ++r)
        for (size_t c = 0; c < ours[r].size() && c < theirs[r].size(); ++c)
            if (ours[r][c] != theirs[r][c] || ours[r][c].typeId() != theirs[r][c].typeId())
                return QStringLiteral("row %1 field %2: %3 against %4")
                    .arg(r + 1).arg(c).arg(ours[r][c].toString(), theirs[r][c].toString());
    return {};
}

// ---- day book of the busiest account

// The bare day book: the display table refilled in one transaction by one insert ... select of
// the account's lines in table order, the running balance by a window sum from the opening.
struct BareDayBook {
    explicit BareDayBook(sqlite3* h)
        : clear(h, "DELETE FROM \"tranharian\""),
          fill(h, "INSERT INTO \"tranharian\" SELECT NULL, \"Nomor\", \"Uraian\", \"Bukti\", \"NoBukti\", "
                  "\"Tanggal\", coalesce((SELECT \"Saldo Awal\" FROM \"Perkiraan\" WHERE \"Nomor\" = ?1 ORDER BY rowid DESC "
                  "LIMIT 1), 0) + SUM(COALESCE(\"Debet\", 0) - COALESCE(\"Kredit\", 0)) OVER (ORDER BY rowid), \"Debet\", "
                  "\"Kredit\", NULL FROM \"Jurnal\" WHERE \"Nomor\" = ?1 ORDER BY rowid"),
          begin(h, "BEGIN IMMEDIATE"),
          commit(h, "COMMIT") {}
    bool run(const QString& account) {
        begin.exec();
        clear.exec();
        fill.bindText(1, account);
        const bool ok = fill.exec();
        return commit.exec() && ok;
    }
    Statement clear, fill, begin, commit;
};

QString compareDayBook() {
    const Year& y = year();
    {
        auto d = db::Database::open(y.path);
        common::WorkRows shown(QString::fromUtf8(Tranharian::Table));
        books::ledger::buildDayBook(*d, y.busiest, shown);
    }
    const auto ours = displayTable(y, Tranharian::Table);
    bench::Connection h(y.path);
    BareDayBook bare(h.h);
    if (!bare.run(y.busiest)) return QStringLiteral("bare day book not written");
    // The busiest account's lines of the year: some 20 of them, fewer in a check run's year.
    return compareDisplays(ours, displayTable(y, Tranharian::Table), bench::sized(20));
}

void BM_LedgerDayBook_Rukama(benchmark::State& state) {
    const Year& y = year();
    if (bench::differs(state, QStringLiteral("the day book and the bare refill"), compareDayBook())) return;
    auto d = db::Database::open(y.path);
    common::WorkRows shown(QString::fromUtf8(Tranharian::Table));
    for (auto _ : state) benchmark::DoNotOptimize(books::ledger::buildDayBook(*d, y.busiest, shown).closing);
}

void BM_LedgerDayBook_Sqlite(benchmark::State& state) {
    const Year& y = year();
    if (bench::differs(state, QStringLiteral("the day book and the bare refill"), compareDayBook())) return;
    bench::Connection h(y.path);
    BareDayBook bare(h.h);
    for (auto _ : state)
        if (!bare.run(y.busiest)) state.SkipWithError("not written");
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

// Our general ledger and the bare refill: the same rows, every field, and our closing balance
// the group's bare balance.
QString compareGeneral(const QString& prefix) {
    const Year& y = year();
    qint64 nilai = 0;
    {
        auto d = db::Database::open(y.path);
        common::WorkRows shown(QString::fromUtf8(Tranbesar::Table));
        nilai = books::ledger::buildGeneralLedger(*d, prefix, shown).nilai;
    }
    const auto ours = displayTable(y, Tranbesar::Table);
    bench::Connection h(y.path);
    {
        BareGeneral bare(h.h);
        bare.run(prefix);
    }
    const qint64 balance = bareGroupBalance(h.h, prefix);
    if (nilai != balance) return QStringLiteral("closing %1 against %2").arg(nilai).arg(balance);
    return compareDisplays(ours, displayTable(y, Tranbesar::Table), 13);
}

void BM_LedgerGeneral_Rukama(benchmark::State& state) {
    const Year& y = year();
    const QString prefix = QString::fromLatin1(kGroups[state.range(0)]);
    if (bench::differs(state, QStringLiteral("the general ledger and the bare refill"), compareGeneral(prefix))) return;
    auto d = db::Database::open(y.path);
    common::WorkRows shown(QString::fromUtf8(Tranbesar::Table));
    for (auto _ : state) benchmark::DoNotOptimize(books::ledger::buildGeneralLedger(*d, prefix, shown).nilai);
}

void BM_LedgerGeneral_Sqlite(benchmark::State& state) {
    const Year& y = year();
    const QString prefix = QString::fromLatin1(kGroups[state.range(0)]);
    if (bench::differs(state, QStringLiteral("the general ledger and the bare refill"), compareGeneral(prefix))) return;
    sqlite3* h = bench::openBare(y.path);
    {
        BareGeneral bare(h);
        for (auto _ : state) bare.run(prefix);
    }
    sqlite3_close(h);
}

// ---- subsidiary ledger of the whole chart

// The bare subsidiary ledger: `tranperk` refilled in one transaction with a row per account
// (the opening on its side, the months, the totals, the running balance by a window sum), the
// separator row and the totals row.
struct BareSubsidiary {
    explicit BareSubsidiary(sqlite3* h)
        : clear(h, "DELETE FROM \"tranperk\""), fill(h, fillSql().constData()),
          separator(h, "INSERT INTO \"tranperk\" (\"Nomor\", \"Nama\") VALUES ('----->', '----->')"),
          totals(h, totalsSql().constData()), begin(h, "BEGIN IMMEDIATE"), commit(h, "COMMIT") {}
    static QString months(const char* format) {
        QString out;
        for (int m = 1; m <= 12; ++m) out += QString::fromLatin1(format).arg(m, 2, 10, QLatin1Char('0'));
        return out;
    }
    // Per account: d = the debit-side opening plus the month debits, k the same of the credits.
    static QByteArray fillSql() {
        const QString d = QStringLiteral("(CASE WHEN \"Saldo Awal\" >= 0 THEN \"Saldo Awal\" ELSE 0 END") +
                          months(" + COALESCE(\"Debet%1\", 0)") + u')';
        const QString k = QStringLiteral("(CASE WHEN \"Saldo Awal\" < 0 THEN -\"Saldo Awal\" ELSE 0 END") +
                          months(" + COALESCE(\"Kredit%1\", 0)") + u')';
        return QStringLiteral("INSERT INTO \"tranperk\" SELECT NULL, \"Nomor\", \"Nama\", CASE WHEN \"Saldo Awal\" < 0 THEN "
                              "NULL ELSE COALESCE(\"Saldo Awal\", 0) END%1, %2 - %3, %2, %3, CASE WHEN \"Saldo Awal\" < 0 "
                              "THEN -\"Saldo Awal\" END, SUM(%2 - %3) OVER (ORDER BY rowid) FROM \"Perkiraan\" "
                              "WHERE \"Nomor\" <> '' ORDER BY rowid")
            .arg(months(", COALESCE(\"Debet%1\", 0), COALESCE(\"Kredit%1\", 0)"), d, k)
            .toUtf8();
    }
    // The totals row: the sums of the accounts' rows (the opening's two sides, the months, the
    // balance and the two totals).
    static QByteArray totalsSql() {
        const auto sum = [](int f) {
            return QStringLiteral("coalesce(sum(%1), 0)").arg(db::quotedName(layouts::tranperk().at(f).name));
        };
        QString cols = QStringLiteral("NULL, 'Jumlah ', NULL, ") + sum(Tranperk::SaldoAwal);
        for (int f = Tranperk::FirstMonth; f <= Tranperk::LastMonth; ++f) cols += QStringLiteral(", ") + sum(f);
        for (int f : {int(Tranperk::SALDO), int(Tranperk::saldodebet), int(Tranperk::saldokredit), int(Tranperk::sawal)})
            cols += QStringLiteral(", ") + sum(f);
        return QStringLiteral("INSERT INTO \"tranperk\" SELECT %1, NULL FROM \"tranperk\" WHERE \"Nomor\" <> '----->'")
            .arg(cols)
            .toUtf8();
    }
    bool run() {
        begin.exec();
        clear.exec();
        bool ok = fill.exec();
        ok = ok && separator.exec() && totals.exec();
        return commit.exec() && ok;
    }
    Statement clear, fill, separator, totals, begin, commit;
};

QString compareSubsidiary() {
    const Year& y = year();
    qint64 djum = 0;
    {
        auto d = db::Database::open(y.path);
        common::WorkRows shown(QString::fromUtf8(Tranperk::Table));
        djum = books::ledger::buildSubsidiaryLedger(*d, QString(), shown).djum;
    }
    const auto ours = displayTable(y, Tranperk::Table);
    bench::Connection h(y.path);
    const qint64 balance = bareGroupBalance(h.h, QString());
    if (djum != balance) return QStringLiteral("balance %1 against %2").arg(djum).arg(balance);
    BareSubsidiary bare(h.h);
    if (!bare.run()) return QStringLiteral("bare subsidiary ledger not written");
    return compareDisplays(ours, displayTable(y, Tranperk::Table), 400);
}

void BM_LedgerSubsidiary_Rukama(benchmark::State& state) {
    const Year& y = year();
    if (bench::differs(state, QStringLiteral("the subsidiary ledger and the bare refill"), compareSubsidiary())) return;
    auto d = db::Database::open(y.path);
    common::WorkRows shown(QString::fromUtf8(Tranperk::Table));
    for (auto _ : state) benchmark::DoNotOptimize(books::ledger::buildSubsidiaryLedger(*d, QString(), shown).djum);
}

void BM_LedgerSubsidiary_Sqlite(benchmark::State& state) {
    const Year& y = year();
    if (bench::differs(state, QStringLiteral("the subsidiary ledger and the bare refill"), compareSubsidiary())) return;
    bench::Connection h(y.path);
    BareSubsidiary bare(h.h);
    for (auto _ : state)
        if (!bare.run()) state.SkipWithError("not written");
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

// ---- the subsidiary printout beside a bare one

// The texts the printout takes from the window (the bare side is handed them).
struct PrintHeader {
    QString kop1, kop2, entry, disin;
};

PrintHeader headerOf(const LedgerDisplay* f) {
    return {f->lbl_kop1->text(), f->Lbl_Kop2->text(), f->txt_perk->text(), f->lbl_disin->text()};
}

// One item as it lands on paper: page and line (from 1), its left edge in hundredths of a
// point, its font and its whole text. Both sides list their items so for the equality check.
struct PrintedItem {
    int page = 0;
    int line = 0;
    qint64 x = 0;
    double size = 0;
    bool bold = false;
    QString text;
    bool operator==(const PrintedItem&) const = default;
};

std::vector<PrintedItem> printedItems(const std::vector<office::LinePrinter::Page>& pages) {
    std::vector<PrintedItem> out;
    for (size_t i = 0; i < pages.size(); ++i)
        for (const auto& p : pages[i].items)
            out.push_back({int(i) + 1, p.line, qRound64(p.x * 100), p.size, p.bold, p.text});
    return out;
}

// The pages of a PDF file: its page objects.
int pdfPages(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QByteArray pdf = file.readAll();
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    int n = 0;
    for (auto it = page.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next()) ++n;
    return n;
}

// "Rp #,#": whole rupiah rounded half away from zero, thousands grouped by dots, nothing after
// "Rp " for zero.
QString bareRp(qint64 units) {
    const quint64 mag = units < 0 ? 0 - quint64(units) : quint64(units);
    const quint64 whole = mag / books::kRupiah + ((mag % books::kRupiah) * 2 >= quint64(books::kRupiah) ? 1 : 0);
    if (whole == 0) return QStringLiteral("Rp ");
    const QString digits = QString::number(whole);
    QString out = units < 0 ? QStringLiteral("-Rp ") : QStringLiteral("Rp ");
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += u'.';
        out += digits[i];
    }
    return out;
}

// The bare printout: the chart read bare, the lines laid out and drawn straight onto a PDF by
// QPdfWriter and QPainter with the same page (A4, a quarter inch all round, 720 dots per inch),
// the same fonts, the same character columns (the frequency-weighted average width of the
// lower-case letters and the blank), the same pushes of an item past its column to the next
// line, the same clipping at the edge and the same page breaks. `record` gets every item.
class BarePrintout {
public:
    static constexpr double kUnits = 10.0;   // device units per point at 720 dpi

    BarePrintout(sqlite3* h)
        : accounts_(h, accountsSql().constData()) {}

    bool run(const PrintHeader& head, const QString& pdf, QPageLayout::Orientation orientation,
             std::vector<PrintedItem>* record) {
        accounts_.bindText(1, head.entry);
        QPdfWriter writer(pdf);
        writer.setResolution(720);
        writer.setCreator(QStringLiteral("Rukama"));
        const QPageLayout layout(QPageSize(QPageSize::A4), orientation, QMarginsF(18, 18, 18, 18),
                                 QPageLayout::Point);
        writer.setPageLayout(layout);
        const QRectF area = layout.paintRect(QPageLayout::Point);
        QFont title(QStringLiteral("Times New Roman"));
        title.setPointSizeF(14);
        title.setBold(true);
        QFont body(QStringLiteral("Times New Roman"));
        body.setPointSizeF(12);
        const QFontMetricsF ft(title, &writer), fb(body, &writer);
        const double column = averageWidth(fb);
        QPainter painter;
        if (!painter.begin(&writer)) return false;
        const QRectF clip(0, 0, area.width() * kUnits, area.height() * kUnits);
        painter.setClipRect(clip);

        int page = 1, lineNo = 0;
        double y = 0, cursor = 0;
        bool isTitle = false;
        const QFont* current = nullptr;
        struct Item {
            double x;
            QString text;
        };
        std::vector<Item> line;
        auto end = [&] {
            const QFontMetricsF& fm = isTitle ? ft : fb;
            const double height = fm.lineSpacing() / kUnits;
            if (lineNo > 0 && y + height > area.height() + 1e-6) {
                writer.newPage();
                painter.setClipRect(clip);
                ++page;
                lineNo = 0;
                y = 0;
            }
            ++lineNo;
            const QFont& font = isTitle ? title : body;
            if (!line.empty() && current != &font) {
                painter.setFont(font);
                current = &font;
            }
            for (const Item& i : line) {
                if (record) record->push_back({page, lineNo, qRound64(i.x * 100), font.pointSizeF(), isTitle, i.text});
                painter.drawText(QPointF(i.x * kUnits, y * kUnits + fm.ascent()), i.text);
            }
            line.clear();
            y += height;
            cursor = 0;
        };
        auto follow = [&](const QString& text) {
            const QFontMetricsF& fm = isTitle ? ft : fb;
            line.push_back({cursor, text});
            cursor += fm.horizontalAdvance(text) / kUnits;
        };
        auto at = [&](int col, const QString& text) {
            const double x = (col - 1) * column / kUnits;
            if (cursor > x + 1e-6) end();
            line.push_back({x, text});
            cursor = x + fb.horizontalAdvance(text) / kUnits;
        };

        isTitle = true;
        follow(QStringLiteral("Buku Besar"));
        end();
        follow(head.kop1);
        end();
        isTitle = false;
        follow(head.kop2);
        end();
        end();
        follow(QStringLiteral("Nomor Perkiraan Buku besar ") + head.entry);
        end();
        follow(QStringLiteral("Nama Perkiraan Buku Besar  ") + head.disin);
        end();
        const QString rule94(94, u'_'), dashes = QString(130, u'-'), spacedDashes = u' ' + QString(130, u'-');
        follow(rule94);
        end();
        at(1, QStringLiteral("Bulan"));
        at(38, QStringLiteral("Debet"));
        at(56, QStringLiteral("Kredit"));
        at(75, QStringLiteral("Saldo"));
        end();
        follow(rule94);
        end();
        qint64 grandDebit = 0, grandCredit = 0;
        sqlite3_stmt* st = accounts_.st();
        while (accounts_.next()) {
            at(1, QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))));
            at(15, QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))));
            end();
            at(15, dashes);
            end();
            at(15, QStringLiteral("Saldo Awal"));
            const qint64 opening = sqlite3_column_int64(st, 2);
            qint64 dsum = 0, ksum = 0;
            if (opening > 0) {
                at(38, bareRp(opening));
                dsum = opening;
            } else if (opening < 0) {
                at(56, bareRp(-opening));
                ksum = -opening;
            }
            qint64 running = dsum - ksum;
            at(75, bareRp(running));
            end();
            for (int m = 0; m < 12; ++m) {
                const qint64 d = sqlite3_column_int64(st, 3 + 2 * m), k = sqlite3_column_int64(st, 4 + 2 * m);
                if (d <= 0 && k <= 0) continue;
                at(15, QStringLiteral("Mutasi ") + QLatin1String(kMonths[m]));
                if (d > 0) {
                    at(38, bareRp(d));
                    dsum += d;
                }
                if (k > 0) {
                    at(56, bareRp(k));
                    ksum += k;
                }
                running += d - k;
                at(75, bareRp(running));
                end();
            }
            at(15, spacedDashes);
            end();
            at(15, QStringLiteral("Subs Total "));
            at(38, bareRp(dsum));
            at(56, bareRp(ksum));
            at(75, bareRp(dsum - ksum));
            end();
            follow(rule94);
            end();
            grandDebit += dsum;
            grandCredit += ksum;
        }
        accounts_.reset();
        at(15, QStringLiteral("Jumlah Total "));
        at(38, bareRp(grandDebit));
        at(56, bareRp(grandCredit));
        at(75, bareRp(grandDebit - grandCredit));
        end();
        follow(rule94);
        end();
        return painter.end();
    }

private:
    static constexpr const char* kMonths[] = {"Januari", "Februari", "Maret",     "April",   "Mei",      "Juni",
                                              "Juli",    "Agustus",  "September", "Oktober", "November", "Desember"};

    static QByteArray accountsSql() {
        QString cols;
        for (int m = 1; m <= 12; ++m) cols += QStringLiteral(", \"Debet%1\", \"Kredit%1\"").arg(m, 2, 10, QLatin1Char('0'));
        return QStringLiteral("SELECT \"Nomor\", \"Nama\", \"Saldo Awal\"%1 FROM \"Perkiraan\" WHERE \"Nomor\" <> '' "
                              "AND substr(\"Nomor\", 1, length(?1)) = ?1 ORDER BY rowid").arg(cols).toUtf8();
    }

    // The width a character column counts, in device units.
    static double averageWidth(const QFontMetricsF& fm) {
        static const std::pair<char, int> weights[] = {
            {'a', 64}, {'b', 14}, {'c', 27}, {'d', 35}, {'e', 100}, {'f', 20}, {'g', 14}, {'h', 42},
            {'i', 63}, {'j', 3},  {'k', 6},  {'l', 35}, {'m', 20},  {'n', 56}, {'o', 56}, {'p', 17},
            {'q', 4},  {'r', 49}, {'s', 56}, {'t', 71}, {'u', 31},  {'v', 10}, {'w', 18}, {'x', 3},
            {'y', 18}, {'z', 2},  {' ', 166}};
        double sum = 0;
        for (const auto& [c, w] : weights) sum += fm.horizontalAdvance(QChar::fromLatin1(c)) * w;
        return sum / 1000.0;
    }

    Statement accounts_;
};

QPageLayout::Orientation runOrientation() {
    return office::LinePrinter::runOrientation() == office::Orientation::Landscape ? QPageLayout::Landscape
                                                                                    : QPageLayout::Portrait;
}

// The PDF our printout handed to the printer last.
QString lastPrinted() {
    auto* l = dynamic_cast<sys::RecordingLauncher*>(&sys::Launcher::instance());
    if (!l) return {};
    for (auto it = l->starts.rbegin(); it != l->starts.rend(); ++it)
        if (it->kind == sys::RecordingLauncher::Start::Print) return it->target;
    return {};
}

// Our printout and the bare one, laid out once each and compared before either is timed: the
// same items (page, line, position, font, text) in the same order, and as many pages in both
// PDF files. `diff` is empty when they agree.
struct PrintCheck {
    QString diff;
    int pages = 0;
    qsizetype items = 0;
};

PrintCheck comparePrintouts(LedgerDisplay* f, sqlite3* h, const QString& barePdf) {
    PrintCheck c;
    f->C_ctk_Click();
    const auto ours = printedItems(office::LinePrinter::lastPages());
    c.pages = pdfPages(lastPrinted());
    c.items = qsizetype(ours.size());
    std::vector<PrintedItem> theirs;
    BarePrintout bare(h);
    if (!bare.run(headerOf(f), barePdf, runOrientation(), &theirs)) {
        c.diff = QStringLiteral("bare PDF not written");
        return c;
    }
    const int theirPages = pdfPages(barePdf);
    if (ours.empty() || c.pages < 1) c.diff = QStringLiteral("our printout is empty");
    else if (c.pages != theirPages || int(office::LinePrinter::lastPages().size()) != c.pages)
        c.diff = QStringLiteral("pages differ: %1 against %2").arg(c.pages).arg(theirPages);
    else if (ours.size() != theirs.size())
        c.diff = QStringLiteral("items differ: %1 against %2").arg(ours.size()).arg(theirs.size());
    for (size_t i = 0; c.diff.isEmpty() && i < ours.size(); ++i)
        if (!(ours[i] == theirs[i]))
            c.diff = QStringLiteral("item %1: page %2 line %3 x %4 \"%5\" against page %6 line %7 x %8 \"%9\"")
                         .arg(i).arg(ours[i].page).arg(ours[i].line).arg(ours[i].x).arg(ours[i].text)
                         .arg(theirs[i].page).arg(theirs[i].line).arg(theirs[i].x).arg(theirs[i].text);
    return c;
}

void BM_LedgerSubsidiaryPrint_Rukama(benchmark::State& state) {
    const Year& y = year();
    auto* f = built<Frm_Dispbkbantu>(QString());
    {
        QTemporaryDir dir;
        sqlite3* h = bench::openBare(y.path);
        const PrintCheck c = comparePrintouts(f, h, dir.filePath(QStringLiteral("bare.pdf")));
        sqlite3_close(h);
        bench::differs(state, QStringLiteral("the printout and the bare one"), c.diff);
        state.counters["pages"] = c.pages;
        state.counters["items"] = double(c.items);
    }
    for (auto _ : state) f->C_ctk_Click();
    forms::unloadAll();
}

// The bare side of the printout: the same chart read bare and the same lines drawn onto a PDF.
void BM_LedgerSubsidiaryPrint_QPdfWriter(benchmark::State& state) {
    const Year& y = year();
    auto* f = built<Frm_Dispbkbantu>(QString());
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("bare.pdf"));
    sqlite3* h = bench::openBare(y.path);
    const PrintCheck c = comparePrintouts(f, h, pdf);
    const PrintHeader head = headerOf(f);
    forms::unloadAll();
    bench::differs(state, QStringLiteral("the printout and the bare one"), c.diff);
    {
        BarePrintout bare(h);
        const auto orientation = runOrientation();
        for (auto _ : state)
            if (!bare.run(head, pdf, orientation, nullptr)) state.SkipWithError("bare PDF not written");
    }
    sqlite3_close(h);
}

// The window of an export, built as the bench exports it: the day book of the busiest account,
// the general ledger of group "1", the subsidiary ledger of the whole chart.
LedgerDisplay* exportWindow(const Year& y, int kind) {
    if (kind == 0) {
        LedgerDisplay* f = forms::get<Frm_Dispbkharian>();
        f->show();
        f->txt_perk->setText(y.busiest);
        f->txt_perk_Enter();
        return f;
    }
    if (kind == 1) return built<Frm_Dispbkbesar>(QStringLiteral("1"));
    return built<Frm_Dispbkbantu>(QString());
}

// The workbook our export handed to the spreadsheet program last.
QString lastOpened() {
    auto* l = dynamic_cast<sys::RecordingLauncher*>(&sys::Launcher::instance());
    if (!l) return {};
    for (auto it = l->starts.rbegin(); it != l->starts.rend(); ++it)
        if (it->kind == sys::RecordingLauncher::Start::Document) return it->target;
    return {};
}

// The bare exports: the display table read bare and the workbook written by libxlsxwriter in
// its constant-memory mode, row by row: the template's page, widths, merges, titles and column
// heads, the window's header texts, then the table's rows with their borders and formats
// (dates, "#,##0"), numbers as numbers and account numbers and all other data as text, the
// general ledger's "JUMLAH" row of the rounded column sums ("Rp" for a zero sum), and below the
// data the template's formatted empty cells (the day book's dates and amounts to row 5000, the
// general ledger's amounts to row 40, the subsidiary ledger's to row 3000), which our workbook
// carries over from its template. Without `formattedEmpty` it leaves those out: the values only.
class BareExport {
public:
    BareExport(sqlite3* h, int kind, const QString& dir, bool formattedEmpty)
        : kind_(kind), formattedEmpty_(formattedEmpty), tmp_(QFile::encodeName(dir)),
          rows_(h, kind == 0 ? "SELECT * FROM \"tranharian\" ORDER BY rowid"
                  : kind == 1 ? "SELECT * FROM \"tranbesar\" ORDER BY rowid"
                              : "SELECT * FROM \"tranperk\" ORDER BY rowid") {}

    bool run(const PrintHeader& head, const QString& path) {
        const QByteArray file = QFile::encodeName(path);
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        options.tmpdir = const_cast<char*>(tmp_.constData());
        book_ = workbook_new_opt(file.constData(), &options);
        sheet_ = workbook_add_worksheet(book_, "BUKU");
        head1_ = workbook_add_format(book_);
        format_set_bold(head1_);
        format_set_font_size(head1_, 13);
        head2_ = workbook_add_format(book_);
        format_set_bold(head2_);
        format_set_font_size(head2_, 11);
        if (kind_ != 2) {
            format_set_align(head1_, LXW_ALIGN_CENTER);
            format_set_align(head2_, LXW_ALIGN_CENTER);
        }
        title_ = workbook_add_format(book_);
        format_set_bold(title_);
        format_set_font_size(title_, 12);
        columnHead_ = workbook_add_format(book_);
        format_set_bold(columnHead_);
        format_set_align(columnHead_, LXW_ALIGN_CENTER);
        format_set_border(columnHead_, LXW_BORDER_THIN);
        if (kind_ == 2) {
            format_set_align(columnHead_, LXW_ALIGN_VERTICAL_CENTER);
            format_set_text_wrap(columnHead_);
        }
        text_ = workbook_add_format(book_);
        format_set_border(text_, LXW_BORDER_THIN);
        money_ = workbook_add_format(book_);
        format_set_border(money_, LXW_BORDER_THIN);
        format_set_num_format(money_, "#,##0");
        date_ = workbook_add_format(book_);
        format_set_border(date_, LXW_BORDER_THIN);
        format_set_num_format(date_, "dd/mm/yyyy");
        emptyMoney_ = workbook_add_format(book_);
        format_set_num_format(emptyMoney_, "#,##0");
        emptyDate_ = workbook_add_format(book_);
        format_set_num_format(emptyDate_, "dd/mm/yyyy");
        const QByteArray kop1 = head.kop1.toUtf8(), kop2 = head.kop2.toUtf8(), entry = head.entry.toUtf8(),
                         disin = head.disin.toUtf8();
        if (kind_ == 0) dayBook(kop1, kop2, entry, disin);
        else if (kind_ == 1) general(kop1, kop2, entry, disin);
        else subsidiary(kop1, kop2, entry, disin);
        return workbook_close(book_) == LXW_NO_ERROR;
    }

private:
    void page(bool landscape, double margin, std::initializer_list<double> widths) {
        if (landscape) worksheet_set_landscape(sheet_);
        worksheet_set_paper(sheet_, 9);
        worksheet_set_margins(sheet_, margin, margin, margin, margin);
        lxw_col_t c = 0;
        for (double w : widths) {
            worksheet_set_column(sheet_, c, c, w, nullptr);
            ++c;
        }
    }
    void string(lxw_row_t r, lxw_col_t c, const char* s, lxw_format* f = nullptr) {
        worksheet_write_string(sheet_, r, c, s, f);
    }
    // A text field of the current row; empty or none a bordered blank.
    void textCell(lxw_row_t r, lxw_col_t c, int field) {
        const char* t = reinterpret_cast<const char*>(sqlite3_column_text(rows_.st(), field));
        if (t && *t) worksheet_write_string(sheet_, r, c, t, text_);
        else worksheet_write_blank(sheet_, r, c, text_);
    }
    // The template's formatted empty cells of rows from..to (from 0), columns first..last.
    void emptyRows(lxw_row_t from, lxw_row_t to, lxw_col_t first, lxw_col_t last, lxw_format* f) {
        for (lxw_row_t r = from; r <= to; ++r)
            for (lxw_col_t c = first; c <= last; ++c) worksheet_write_blank(sheet_, r, c, f);
    }
    // An amount field of the current row in rupiah; none a bordered blank.
    void amount(lxw_row_t r, lxw_col_t c, int field) {
        if (sqlite3_column_type(rows_.st(), field) == SQLITE_NULL) worksheet_write_blank(sheet_, r, c, money_);
        else worksheet_write_number(sheet_, r, c, double(rows_.integer(field)) / double(books::kRupiah), money_);
    }

    void dayBook(const QByteArray& kop1, const QByteArray& kop2, const QByteArray& entry, const QByteArray& disin) {
        page(true, 0.4, {12, 12, 14, 40, 16, 16, 17});
        worksheet_repeat_rows(sheet_, 6, 6);
        worksheet_merge_range(sheet_, 0, 0, 0, 6, kop1.constData(), head1_);
        worksheet_merge_range(sheet_, 1, 0, 1, 6, kop2.constData(), head2_);
        string(2, 0, "BUKU HARIAN", title_);
        string(4, 0, "Nomor Perkiraan");
        string(4, 1, ":");
        string(4, 2, entry.constData());
        string(5, 0, "Nama Perkiraan");
        string(5, 1, ":");
        string(5, 2, disin.constData());
        const char* heads[] = {"Tanggal", "Bukti", "Perkiraan", "Uraian", "Debet", "Kredit", "Nilai"};
        for (lxw_col_t c = 0; c < 7; ++c) string(6, c, heads[c], columnHead_);
        lxw_row_t r = 7;
        while (rows_.next()) {
            const char* t = reinterpret_cast<const char*>(sqlite3_column_text(rows_.st(), JurnalLine::Tanggal));
            lxw_datetime d{};
            if (t && std::sscanf(t, "%4d-%2d-%2d", &d.year, &d.month, &d.day) == 3 &&
                QDate(d.year, d.month, d.day).isValid())
                worksheet_write_datetime(sheet_, r, 0, &d, date_);
            else if (t && *t) worksheet_write_string(sheet_, r, 0, t, date_);
            else worksheet_write_blank(sheet_, r, 0, date_);
            textCell(r, 1, JurnalLine::Bukti);
            textCell(r, 2, JurnalLine::Nomor);
            textCell(r, 3, JurnalLine::Uraian);
            amount(r, 4, JurnalLine::Debet);
            amount(r, 5, JurnalLine::Kredit);
            amount(r, 6, JurnalLine::Nilai);
            ++r;
        }
        rows_.reset();
        for (; formattedEmpty_ && r < 5000; ++r) {
            worksheet_write_blank(sheet_, r, 0, emptyDate_);
            for (lxw_col_t c = 4; c <= 6; ++c) worksheet_write_blank(sheet_, r, c, emptyMoney_);
        }
    }

    void general(const QByteArray& kop1, const QByteArray& kop2, const QByteArray& entry, const QByteArray& disin) {
        page(false, 0.5, {22, 18, 18, 18});
        worksheet_fit_to_pages(sheet_, 1, 1);
        worksheet_merge_range(sheet_, 0, 0, 0, 3, kop1.constData(), head1_);
        worksheet_merge_range(sheet_, 1, 0, 1, 3, kop2.constData(), head2_);
        string(2, 0, "BUKU BESAR", title_);
        string(3, 0, "Nomor Perkiraan");
        string(3, 1, entry.constData());
        string(4, 0, "Nama Perkiraan");
        string(4, 1, disin.constData());
        const char* heads[] = {"Uraian", "Debet", "Kredit", "Nilai"};
        for (lxw_col_t c = 0; c < 4; ++c) string(6, c, heads[c], columnHead_);
        lxw_row_t r = 7;
        qint64 debit = 0, credit = 0;
        while (rows_.next()) {
            textCell(r, 0, JurnalLine::Uraian);
            amount(r, 1, JurnalLine::Debet);
            amount(r, 2, JurnalLine::Kredit);
            amount(r, 3, JurnalLine::Nilai);
            debit += rows_.integer(JurnalLine::Debet);
            credit += rows_.integer(JurnalLine::Kredit);
            ++r;
        }
        rows_.reset();
        string(r, 0, "JUMLAH", text_);
        const qint64 totals[] = {debit, credit, debit - credit};
        for (lxw_col_t c = 1; c <= 3; ++c) {
            const qint64 v = totals[c - 1];
            const quint64 mag = v < 0 ? 0 - quint64(v) : quint64(v);
            const quint64 whole = mag / books::kRupiah + ((mag % books::kRupiah) * 2 >= quint64(books::kRupiah) ? 1 : 0);
            if (whole == 0) string(r, c, "Rp", text_);
            else worksheet_write_number(sheet_, r, c, v < 0 ? -double(whole) : double(whole), money_);
        }
        if (formattedEmpty_) emptyRows(r + 1, 39, 1, 3, emptyMoney_);
    }

    void subsidiary(const QByteArray& kop1, const QByteArray& kop2, const QByteArray& entry, const QByteArray& disin) {
        page(true, 0.3, {14, 28, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14,
                         14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14});
        worksheet_repeat_rows(sheet_, 7, 7);
        worksheet_merge_range(sheet_, 0, 0, 0, 7, kop1.constData(), head1_);
        worksheet_merge_range(sheet_, 1, 0, 1, 7, kop2.constData(), head2_);
        string(2, 0, "BUKU PEMBANTU", title_);
        string(3, 0, "Nomor Perkiraan");
        string(3, 2, entry.constData());
        string(4, 0, "Nama Perkiraan");
        string(4, 2, disin.constData());
        worksheet_set_row(sheet_, 7, 30, nullptr);
        static const QList<QByteArray> heads = [] {
            QList<QByteArray> h = {"Nomor Perkiraan", "Nama Perkiraan", "Debet Saldo Awal", "Kredit Saldo Awal"};
            const char* months[] = {"Januari", "Februari", "Maret",     "April",   "Mei",      "Juni",
                                    "Juli",    "Agustus",  "September", "Oktober", "November", "Desember"};
            for (const char* m : months) h << QByteArray("Debet ") + m << QByteArray("Kredit ") + m;
            h << "Jumlah Debet" << "Jumlah Kredit" << "Saldo buku besar";
            return h;
        }();
        for (lxw_col_t c = 0; c < 31; ++c) string(7, c, heads[c].constData(), columnHead_);
        // A row is written when the next one has come, so that the last one gets "JUMLAH".
        lxw_row_t r = 8;
        bool more = rows_.next();
        while (more) {
            // Columns 1 to 31: number, name, the opening's two sides, the months, the totals, the
            // running balance (fields 1, 2, 3, 31, 4 to 27, 29, 30, 32).
            const int fields[] = {1, 2, 3, 31, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                  20, 21, 22, 23, 24, 25, 26, 27, 29, 30, 32};
            std::array<std::optional<double>, 31> values;
            std::array<QByteArray, 2> texts;
            for (int c = 0; c < 2; ++c)
                texts[c] = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(rows_.st(), fields[c])));
            for (int c = 2; c < 31; ++c)
                if (sqlite3_column_type(rows_.st(), fields[c]) != SQLITE_NULL)
                    values[c] = double(rows_.integer(fields[c])) / double(books::kRupiah);
            more = rows_.next();
            if (!more) texts[0] = "JUMLAH";
            for (lxw_col_t c = 0; c < 2; ++c) {
                if (texts[c].isEmpty()) worksheet_write_blank(sheet_, r, c, text_);
                else worksheet_write_string(sheet_, r, c, texts[c].constData(), text_);
            }
            for (lxw_col_t c = 2; c < 31; ++c) {
                if (values[c]) worksheet_write_number(sheet_, r, c, *values[c], money_);
                else worksheet_write_blank(sheet_, r, c, money_);
            }
            ++r;
        }
        rows_.reset();
        if (formattedEmpty_) emptyRows(r, 2999, 2, 30, emptyMoney_);
    }

    int kind_;
    bool formattedEmpty_;
    QByteArray tmp_;
    Statement rows_;
    lxw_workbook* book_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    lxw_format *head1_ = nullptr, *head2_ = nullptr, *title_ = nullptr, *columnHead_ = nullptr, *text_ = nullptr,
               *money_ = nullptr, *date_ = nullptr, *emptyMoney_ = nullptr, *emptyDate_ = nullptr;
};

// Every row of a workbook's sheet "BUKU" as read back: empty text read as empty, trailing
// empty cells and rows dropped.
std::vector<std::vector<QVariant>> sheetCells(const QString& path) {
    office::SpreadsheetReader r;
    if (!r.open(path)) return {};
    auto rows = r.readAll(QStringLiteral("BUKU"));
    for (auto& row : rows) {
        for (QVariant& v : row)
            if (v.typeId() == QMetaType::QString && v.toString().isEmpty()) v = QVariant();
        while (!row.empty() && !row.back().isValid()) row.pop_back();
    }
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
}

// The cells a workbook's first sheet holds, formatted empty ones included.
int sheetCellCount(const QString& path) {
    office::detail::Package p;
    if (!p.read(path)) return -1;
    const QByteArray xml = p.get(QStringLiteral("xl/worksheets/sheet1.xml"));
    static const QRegularExpression cell(QStringLiteral("<c[ />]"));
    int n = 0;
    for (auto it = cell.globalMatch(QString::fromUtf8(xml)); it.hasNext(); it.next()) ++n;
    return n;
}

// Our export and the bare one, each made once and read back before either is timed: every cell
// of sheet "BUKU" the same, its kind (text, number, date) included, and (with `formattedEmpty`)
// as many cells in both sheets, formatted empty ones included. Empty when they agree.
QString compareExports(LedgerDisplay* f, sqlite3* h, int kind, const QString& barePath, const QString& dir,
                       bool formattedEmpty, int* rows) {
    f->Command1_Click();
    const auto ours = sheetCells(lastOpened());
    BareExport bare(h, kind, dir, formattedEmpty);
    if (!bare.run(headerOf(f), barePath)) return QStringLiteral("bare workbook not written");
    const auto theirs = sheetCells(barePath);
    *rows = int(ours.size());
    if (ours.size() < 8) return QStringLiteral("our workbook has %1 rows").arg(ours.size());
    if (ours.size() != theirs.size()) return QStringLiteral("rows differ: %1 against %2").arg(ours.size()).arg(theirs.size());
    for (size_t r = 0; r < ours.size(); ++r) {
        if (ours[r].size() != theirs[r].size())
            return QStringLiteral("row %1 has %2 cells against %3").arg(r + 1).arg(ours[r].size()).arg(theirs[r].size());
        for (size_t c = 0; c < ours[r].size(); ++c)
            if (ours[r][c] != theirs[r][c] || ours[r][c].typeId() != theirs[r][c].typeId())
                return QStringLiteral("row %1 column %2: %3 (%4) against %5 (%6)")
                    .arg(r + 1).arg(c + 1)
                    .arg(ours[r][c].toString(), QString::fromLatin1(ours[r][c].typeName()))
                    .arg(theirs[r][c].toString(), QString::fromLatin1(theirs[r][c].typeName()));
    }
    if (!formattedEmpty) return {};
    const int ourCells = sheetCellCount(lastOpened()), theirCells = sheetCellCount(barePath);
    if (ourCells != theirCells) return QStringLiteral("cells differ: %1 against %2").arg(ourCells).arg(theirCells);
    return {};
}

void BM_LedgerExport_Rukama(benchmark::State& state) {
    const Year& y = year();
    LedgerDisplay* f = exportWindow(y, int(state.range(0)));
    {
        QTemporaryDir dir;
        sqlite3* h = bench::openBare(y.path);
        int rows = 0;
        const QString diff = compareExports(f, h, int(state.range(0)), dir.filePath(QStringLiteral("bare.xlsx")),
                                            dir.path(), true, &rows);
        sqlite3_close(h);
        bench::differs(state, QStringLiteral("the workbook and the bare one"), diff);
        state.counters["rows"] = rows;
    }
    for (auto _ : state) f->Command1_Click();
    forms::unloadAll();
}

void bareExport(benchmark::State& state, bool formattedEmpty) {
    const Year& y = year();
    const int kind = int(state.range(0));
    LedgerDisplay* f = exportWindow(y, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bare.xlsx"));
    sqlite3* h = bench::openBare(y.path);
    int rows = 0;
    const QString diff = compareExports(f, h, kind, path, dir.path(), formattedEmpty, &rows);
    const PrintHeader head = headerOf(f);
    forms::unloadAll();
    bench::differs(state, QStringLiteral("the workbook and the bare one"), diff);
    {
        BareExport bare(h, kind, dir.path(), formattedEmpty);
        for (auto _ : state)
            if (!bare.run(head, path)) state.SkipWithError("bare workbook not written");
    }
    sqlite3_close(h);
}

// The same workbook as ours: values, formats and the template's formatted empty cells.
void BM_LedgerExport_Xlsxwriter(benchmark::State& state) { bareExport(state, true); }
// The values alone, without the template's formatted empty rows (what they cost both sides).
void BM_LedgerExport_XlsxwriterValues(benchmark::State& state) { bareExport(state, false); }

// ---- the budget-against-actual report (whole runs), beside the same workbook by libxlsxwriter

// Our run: the report's workbook written and handed to the spreadsheet program.
QString budgetOurs() {
    auto* f = forms::get<frm_lapbk>();
    f->show();
    f->Proses();
    return lastOpened();
}

// The bare report: the categories and the accounts read bare, the journal's amounts summed per
// account number in one grouped pass, and the sheet written by libxlsxwriter in constant-memory
// mode with the template's page, widths and formats: the heading (taken from our workbook: the
// region names and the main window's terms), the title, per category its bordered title, the
// column titles, a bordered row per account of the category (number, account, name, budget,
// realisation, difference) and the category's total, then the recap of receipts, expenditure
// and their balance; and the template's formatted empty amount cells below (to row 3000).
class BareBudget {
public:
    explicit BareBudget(sqlite3* h)
        : categories_(h, "SELECT \"set Lap\", \"kode\", \"Aktive\" FROM \"Set Alokasi\" ORDER BY rowid"),
          accounts_(h, "SELECT \"KategoriLaporan\", \"Nomor\", \"Nama\", \"Rencana\" FROM \"Perkiraan\" ORDER BY rowid"),
          journal_(h, "SELECT \"Nomor\", SUM(\"Debet\"), SUM(\"Kredit\") FROM \"Jurnal\" WHERE \"Nomor\" IS NOT NULL "
                      "GROUP BY \"Nomor\"") {}

    bool run(const bench::Cells& head, const QString& path, const QString& tmpdir) {
        struct Category {
            std::string name;
            long long kode;
            bool receipts;
        };
        struct Account {
            long long kategori;
            bool hasKategori;
            std::string nomor, nama;
            long long rencana;
        };
        std::vector<Category> categories;
        while (categories_.next())
            if (sqlite3_column_type(categories_.st(), 1) != SQLITE_NULL)
                categories.push_back({text(categories_, 0), categories_.integer(1),
                                      sqlite3_column_type(categories_.st(), 2) != SQLITE_NULL && categories_.integer(2) != 0});
            else
                categories.push_back({text(categories_, 0), 0, false});
        categories_.reset();
        std::vector<Account> accounts;
        while (accounts_.next())
            accounts.push_back({accounts_.integer(0), sqlite3_column_type(accounts_.st(), 0) != SQLITE_NULL,
                                text(accounts_, 1), text(accounts_, 2), accounts_.integer(3)});
        accounts_.reset();
        std::unordered_map<std::string, std::pair<long long, long long>> sums;
        while (journal_.next()) sums[text(journal_, 0)] = {journal_.integer(1), journal_.integer(2)};
        journal_.reset();

        const QByteArray tmp = QFile::encodeName(tmpdir), file = QFile::encodeName(path);
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        options.tmpdir = const_cast<char*>(tmp.constData());
        book_ = workbook_new_opt(file.constData(), &options);
        sheet_ = workbook_add_worksheet(book_, "BUKU");
        worksheet_set_paper(sheet_, 9);
        worksheet_fit_to_pages(sheet_, 1, 0);
        worksheet_set_margins(sheet_, 0.5, 0.5, 0.6, 0.6);
        worksheet_set_footer(sheet_, "&CHalaman &P dari &N");
        const double widths[] = {5, 14, 36, 17, 17, 17};
        for (lxw_col_t c = 0; c < 6; ++c) worksheet_set_column(sheet_, c, c, widths[c], nullptr);
        lxw_format* heading = format({.bold = true, .size = 11});
        lxw_format* title = format({.bold = true, .size = 20, .centre = true});
        for (lxw_row_t r = 0; r < 3; ++r)
            if (r < head.size() && !head[r].empty() && head[r][0].isValid())
                worksheet_write_string(sheet_, r, 0, head[r][0].toString().toUtf8().constData(), heading);
        worksheet_merge_range(sheet_, 4, 0, 4, 5, "LAPORAN KEUANGAN", title);
        long long inBudget = 0, inReal = 0, outBudget = 0, outReal = 0;
        filled_ = 5;
        lxw_row_t row = 5;   // 0-based: our row 6
        for (const Category& c : categories) {
            row += 2;
            outline(row, 0, 5, true, c.name);
            ++row;
            at(row);
            const char* titles[] = {"NO", "NOMOR", "NAMA PERKIRAAN", "ANGGARAN", "REALISASI", "+/-"};
            for (lxw_col_t i = 0; i < 6; ++i)
                worksheet_write_string(sheet_, row, i, titles[i], format({.centre = true, .all = true, .amount = i >= 3}));
            long long counter = 0, catBudget = 0, catReal = 0;
            for (const Account& a : accounts) {
                if (!a.hasKategori || a.kategori != c.kode) continue;
                ++row;
                at(row);
                const auto it = sums.find(a.nomor);
                const long long debit = it == sums.end() ? 0 : it->second.first, credit = it == sums.end() ? 0 : it->second.second;
                const long long real = c.receipts ? credit - debit : debit - credit;
                const long long diff = c.receipts ? real - a.rencana : a.rencana - real;
                worksheet_write_number(sheet_, row, 0, double(++counter), format({.all = true}));
                cell(row, 1, a.nomor, format({.all = true}));
                cell(row, 2, a.nama, format({.all = true}));
                worksheet_write_number(sheet_, row, 3, rupiah(a.rencana), format({.all = true, .amount = true}));
                worksheet_write_number(sheet_, row, 4, rupiah(real), format({.all = true, .amount = true}));
                worksheet_write_number(sheet_, row, 5, rupiah(diff), format({.all = true, .amount = true}));
                catBudget += a.rencana;
                catReal += real;
            }
            ++row;
            totals(row, "JUMLAH " + c.name, catBudget, catReal, catReal - catBudget);
            (c.receipts ? inBudget : outBudget) += catBudget;
            (c.receipts ? inReal : outReal) += catReal;
        }
        row += 2;
        outline(row, 0, 5, true, "REKAPITULASI JUMLAH ");
        totals(row + 1, "PENERIMAAN", inBudget, inReal, inReal - inBudget);
        totals(row + 2, "PENGELUARAN", outBudget, outReal, outReal - outBudget);
        totals(row + 3, "JUMLAH ", inBudget - outBudget, inReal - outReal, (inReal - outReal) - (inBudget - outBudget));
        emptyUpTo(3000);
        formats_.clear();
        return workbook_close(book_) == LXW_NO_ERROR;
    }

private:
    struct Look {
        bool bold = false;
        double size = 0;
        bool centre = false;
        bool all = false;        // every border
        int edges = 0;           // an outline's edges: 1 top, 2 bottom, 4 left, 8 right
        bool amount = false;     // "#,##0;-#,##0;0"
        auto key() const { return std::make_tuple(bold, size, centre, all, edges, amount); }
    };
    lxw_format* format(const Look& l) {
        for (const auto& [look, f] : formats_)
            if (look.key() == l.key()) return f;
        lxw_format* f = workbook_add_format(book_);
        if (l.bold) format_set_bold(f);
        if (l.size > 0) format_set_font_size(f, l.size);
        if (l.centre) format_set_align(f, LXW_ALIGN_CENTER);
        if (l.all) format_set_border(f, LXW_BORDER_THIN);
        if (l.edges & 1) format_set_top(f, LXW_BORDER_THIN);
        if (l.edges & 2) format_set_bottom(f, LXW_BORDER_THIN);
        if (l.edges & 4) format_set_left(f, LXW_BORDER_THIN);
        if (l.edges & 8) format_set_right(f, LXW_BORDER_THIN);
        if (l.amount) format_set_num_format(f, "#,##0;-#,##0;0");
        formats_.emplace_back(l, f);
        return f;
    }
    static std::string text(const Statement& s, int c) {
        const char* t = reinterpret_cast<const char*>(sqlite3_column_text(s.st(), c));
        return t ? t : "";
    }
    static double rupiah(long long units) { return double(units) / double(books::kRupiah); }
    void cell(lxw_row_t r, lxw_col_t c, const std::string& t, lxw_format* f) {
        if (t.empty()) worksheet_write_blank(sheet_, r, c, f);
        else worksheet_write_string(sheet_, r, c, t.c_str(), f);
    }
    // The template's formatted empty amount cells (D6:F3000) of the rows before `r` not yet
    // written (rows from 0 here).
    void emptyUpTo(lxw_row_t r) {
        for (; filled_ < r; ++filled_)
            if (filled_ >= 5)
                for (lxw_col_t c = 3; c <= 5; ++c) worksheet_write_blank(sheet_, filled_, c, format({.amount = true}));
    }
    // A row written from here on: the empty rows before it filled first.
    void at(lxw_row_t r) {
        emptyUpTo(r);
        filled_ = std::max(filled_, r + 1);
    }
    // A row outlined from column `from` to `to`, its text in the first column.
    void outline(lxw_row_t r, lxw_col_t from, lxw_col_t to, bool bold, const std::string& t) {
        at(r);
        for (lxw_col_t c = from; c <= to; ++c) {
            Look l{.bold = bold && c == from, .edges = 1 | 2 | (c == from ? 4 : 0) | (c == to ? 8 : 0), .amount = c >= 3};
            if (c == from) cell(r, c, t, format(l));
            else worksheet_write_blank(sheet_, r, c, format(l));
        }
    }
    // A total row: outlined A:C with its label in B, the three amounts bordered.
    void totals(lxw_row_t r, const std::string& label, long long budget, long long real, long long diff) {
        at(r);
        worksheet_write_blank(sheet_, r, 0, format({.edges = 1 | 2 | 4}));
        cell(r, 1, label, format({.edges = 1 | 2}));
        worksheet_write_blank(sheet_, r, 2, format({.edges = 1 | 2 | 8}));
        worksheet_write_number(sheet_, r, 3, rupiah(budget), format({.all = true, .amount = true}));
        worksheet_write_number(sheet_, r, 4, rupiah(real), format({.all = true, .amount = true}));
        worksheet_write_number(sheet_, r, 5, rupiah(diff), format({.all = true, .amount = true}));
    }

    Statement categories_, accounts_, journal_;
    lxw_workbook* book_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    std::vector<std::pair<Look, lxw_format*>> formats_;
    lxw_row_t filled_ = 0;   // the rows before it are written
};

// Our workbook and the bare one, each written once and read back: every cell the same, its kind
// included. `head` gets our heading rows.
QString compareBudget(const Year& y, const QString& barePath, const QString& tmp, bench::Cells* head) {
    const QString ours = budgetOurs();
    const bench::Cells cells = bench::sheetCells(ours);
    if (cells.size() < 20) return QStringLiteral("our workbook has %1 rows").arg(cells.size());
    head->assign(cells.begin(), cells.begin() + 3);
    bench::Connection h(y.path);
    BareBudget bare(h.h);
    if (!bare.run(*head, barePath, tmp)) return QStringLiteral("bare workbook not written");
    if (const QString d = bench::compareCells(cells, bench::sheetCells(barePath)); !d.isEmpty()) return d;
    const int ourCells = sheetCellCount(ours), theirCells = sheetCellCount(barePath);
    return ourCells == theirCells ? QString() : QStringLiteral("cells differ: %1 against %2").arg(ourCells).arg(theirCells);
}

void BM_ReportBudget_Rukama(benchmark::State& state) {
    const Year& y = year();
    {
        QTemporaryDir dir;
        bench::Cells head;
        if (bench::differs(state, QStringLiteral("the budget report and the bare one"),
                           compareBudget(y, dir.filePath(QStringLiteral("bare.xlsx")), dir.path(), &head)))
            return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(budgetOurs());
}

void BM_ReportBudget_Xlsxwriter(benchmark::State& state) {
    const Year& y = year();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bare.xlsx"));
    bench::Cells head;
    if (bench::differs(state, QStringLiteral("the budget report and the bare one"), compareBudget(y, path, dir.path(), &head)))
        return;
    bench::Connection h(y.path);
    BareBudget bare(h.h);
    for (auto _ : state)
        if (!bare.run(head, path, dir.path())) state.SkipWithError("not written");
}

// ---- the cash report, beside libxlsxwriter writing the same sheet

// Our run: the numbering question answered "as recorded" (Abort), the workbook written and
// handed to the spreadsheet program.
void cashRun() {
    if (auto* boxes = dynamic_cast<ui::ScriptedDialogs*>(&ui::Dialogs::instance())) boxes->push(ui::Answer::Abort);
    auto* f = forms::get<frm_lapkas>();
    f->show();
    f->Proses();
}

QString settingFile() { return sys::mapPath(QString::fromUtf8(dbfile::Setting)); }

// The first place two texts differ, with a little of each around it ("" when equal).
QString firstDifference(const QString& a, const QString& b) {
    if (a == b) return {};
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    const qsizetype from = std::max<qsizetype>(0, i - 40);
    return QStringLiteral("...%1 against ...%2").arg(a.mid(from, 120), b.mid(from, 120));
}

// The bare run: the numbering question asked as the report asks it and answered "as recorded"
// (Abort), then the workbook.
bool bareCashRun(const QString& books, const bench::CashTerms& terms, const QString& path, const QString& tmpdir) {
    if (auto* boxes = dynamic_cast<ui::ScriptedDialogs*>(&ui::Dialogs::instance())) boxes->push(ui::Answer::Abort);
    const ui::Answer mode = ui::msgBox(
        QStringLiteral("Nomor Bukti apa pingin diganti otomatis\r\n\r\n"
                       "Abaikan = Bukti diganti dengan bukti baru dengan berkelanjutan secara otomatis \r\n"
                       "Coba lagi = Bukti diganti dengan bukti baru tiap bulan dengan otomatis \r\n"
                       "Hentikan = Bukti sesuai dengan data yang kerekam "),
        ui::AbortRetryIgnore, QStringLiteral("Tentukan Penomoran"));
    if (mode != ui::Answer::Abort) return false;   // the peer writes the numbers as recorded only
    return bench::bareCashReport(books, settingFile(), terms, path, tmpdir, sys::now());
}

// Our workbook and the bare one, each made once at the same clock and read back before either
// is timed: every cell the same with its kind (text, number, date), as many cells (formatted
// empty ones included), the same merged ranges and the same balance formulas; and the same boxes
// shown, with the same answers.
QString compareCash(const Year& y) {
    QTemporaryDir dir;
    const QString bare = dir.filePath(QStringLiteral("bare.xlsx"));
    auto* boxes = dynamic_cast<ui::ScriptedDialogs*>(&ui::Dialogs::instance());
    sys::Clock::install(std::make_unique<sys::TestClock>(QDateTime(QDate(2025, 1, 2), QTime(16, 30, 5))));
    if (boxes) boxes->clear();
    cashRun();
    const QString ours = lastOpened();
    const QStringList ourBoxes = bench::boxesShown();
    if (boxes) boxes->clear();
    const bool written = bareCashRun(y.path, books::cashNamesOfMenu(), bare, dir.path());
    const QStringList bareBoxes = bench::boxesShown();
    if (boxes) boxes->clear();
    sys::Clock::install(nullptr);
    if (const QString why = bench::compareBoxes(ourBoxes, bareBoxes); !why.isEmpty()) return why;
    if (!written) return QStringLiteral("bare workbook not written");
    const auto ourCells = bench::sheetCells(ours);
    if (ourCells.size() < 50) return QStringLiteral("our workbook has %1 rows").arg(ourCells.size());
    QString diff = bench::compareCells(ourCells, bench::sheetCells(bare));
    if (diff.isEmpty()) diff = firstDifference(bench::sheetLayout(ours), bench::sheetLayout(bare));
    return diff;
}

void BM_ReportCash_Rukama(benchmark::State& state) {
    const Year& y = year();
    if (bench::differs(state, QStringLiteral("the cash report and the bare one"), compareCash(y))) return;
    for (auto _ : state) cashRun();
}

void BM_ReportCash_Xlsxwriter(benchmark::State& state) {
    const Year& y = year();
    if (bench::differs(state, QStringLiteral("the cash report and the bare one"), compareCash(y))) return;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LapKas.xlsx"));
    const bench::CashTerms terms = books::cashNamesOfMenu();
    for (auto _ : state)
        if (!bareCashRun(y.path, terms, path, dir.path())) state.SkipWithError("not written");
}

}  // namespace

BENCHMARK(BM_LedgerDayBook_Rukama)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LedgerDayBook_Sqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LedgerGeneral_Rukama)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LedgerGeneral_Sqlite)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LedgerSubsidiary_Rukama)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LedgerSubsidiary_Sqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LedgerSubsidiaryPrint_Rukama)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LedgerSubsidiaryPrint_QPdfWriter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LedgerExport_Rukama)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LedgerExport_Xlsxwriter)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LedgerExport_XlsxwriterValues)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportBudget_Rukama)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportBudget_Xlsxwriter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportCash_Rukama)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportCash_Xlsxwriter)->Unit(benchmark::kMillisecond);
