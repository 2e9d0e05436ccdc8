// The cash report: its sheet writer alone (opening line, balance formulas, month and year
// closing), and the run of frm_lapkas over a journal (numbering modes, month and year changes,
// the stored remainder, undated lines, a disk that refuses the workbook).

#include "books/CashSheet.h"
#include "books/frm_lapkas.h"
#include "books_fixture.h"
#include "office/xlsx_view.h"
#include "common/ExcelTemplate.h"
#include "platform/office/Workbook.h"
#include "platform/sys/Launcher.h"
#include "shell/Menu_Utama.h"
#include "support/DiskRefusal.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <cmath>
#include <limits>
#include <map>
#include <utility>
#include <vector>

namespace {

using books::CashSheet;
using books::Money;
using bookstest::Rp;


QString text(office::Sheet* s, int r, int c) { return s->value(r, c).toString(); }
double num(office::Sheet* s, int r, int c) { return s->value(r, c).toDouble(); }

class CashSheetTest : public bookstest::Office {
protected:
    common::LapExcel lap = common::lap_template();
    books::CashNames names() {
        books::CashNames n;
        n.desa = "SUKAMAJU";
        n.kec = "CIKEMBAR";
        n.kab = "SUKABUMI";
        n.titleKades = "Kepala Desa";
        n.settingDesa = "Sukamaju";
        n.kepalaDesa = "Pak Lurah";
        n.kabagKeuangan = "Bu Bendahara";
        return n;
    }
    // The rows from 7 go to the file as their block closes: the sheet is read back once written.
    office::Sheet* written(common::LapExcel& l, QString* path = nullptr) {
        const QString saved = dir.filePath(QStringLiteral("kas%1.xlsx").arg(++saves));
        EXPECT_TRUE(l.workbook()->saveAs(saved));
        if (path) *path = saved;
        book = std::make_unique<office::Workbook>();
        return book->open(saved) ? book->sheet(0) : nullptr;
    }
    QTemporaryDir dir;
    int saves = 0;
    std::unique_ptr<office::Workbook> book;
};

TEST_F(CashSheetTest, HeadingAndTheThreeOpeningLines) {
    struct Case { Money v; int col; QString label; };
    const Case cases[] = {{1500 * Rp, 2, "SISA LEBIH TAHUN LALU [2009]"},
                          {-300 * Rp, 7, "KEKURANGAN TAHUN LALU [2009]"},
                          {0, 2, "SISA TAHUN LALU [2009]"}};
    for (const Case& c : cases) {
        common::LapExcel l = common::lap_template();
        CashSheet sheet(l, names());
        sheet.prepare();
        sheet.opening("2010", c.v);
        EXPECT_EQ(sheet.balance(7), c.v);
        sheet.closeYear(7, 0, 0, 12, 2010, QDateTime(QDate(2011, 1, 2), QTime(8, 0, 0)));
        office::Sheet* s = written(l);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(text(s, 1, 1), "LAPORAN KAS");
        EXPECT_EQ(text(s, 2, 1), "DESA SUKAMAJU KECAMATAN CIKEMBAR KABUPATEN SUKABUMI");
        EXPECT_EQ(text(s, 5, 11), "SALDO");          // the label of K6 shows in the merged K5:K6
        EXPECT_EQ(text(s, 7, c.col), c.label);
        EXPECT_EQ(num(s, 7, c.col + 2), c.v / double(Rp));   // a shortfall keeps its sign
        EXPECT_EQ(num(s, 7, 11), c.v / double(Rp));
        EXPECT_EQ(s->value(7, c.col - 1).toDate(), QDate(2010, 1, 1));
    }
}

TEST_F(CashSheetTest, BalanceFormulasCarryValues) {
    CashSheet sheet(lap, names());
    sheet.prepare();
    sheet.opening("2024", 0);
    sheet.receipt(8, QDate(2024, 1, 5), "Dana desa", "KM-1", 100 * Rp);
    sheet.payment(8, QDate(2024, 1, 6), "ATK", "KK-1", 30 * Rp);
    // Two payments, then a receipt in the first of their rows: the row below it follows too.
    sheet.payment(9, QDate(2024, 1, 7), "Honor", "KK-2", 20 * Rp);
    sheet.payment(10, QDate(2024, 1, 8), "Listrik", "KK-3", 5 * Rp);
    sheet.receipt(9, QDate(2024, 1, 9), "Pajak", "KM-2", 40 * Rp);
    sheet.closeYear(10, 140 * Rp, 55 * Rp, 1, 2024, QDateTime(QDate(2024, 2, 1), QTime(8, 0, 0)));
    EXPECT_EQ(sheet.balance(9), 90 * Rp);
    EXPECT_EQ(sheet.balance(10), 85 * Rp);
    EXPECT_EQ(sheet.balance(11), 85 * Rp) << "the year's total";
    office::Sheet* s = written(lap);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->formula(8, 11), "=0+100-30");
    EXPECT_EQ(num(s, 8, 11), 70);
    EXPECT_EQ(text(s, 8, 1), "05-01-2024");
    EXPECT_EQ(text(s, 8, 8), "KK-1");
    EXPECT_EQ(s->formula(9, 11), "=70+40-20");
    EXPECT_EQ(num(s, 9, 11), 90);
    EXPECT_EQ(s->formula(10, 11), "=90-5");
    EXPECT_EQ(num(s, 10, 11), 85);
    EXPECT_EQ(num(s, 11, 11), 85);
    const std::pair<Money, const char*> numbers[] = {
        {12 * Rp + Rp / 2, "12.5"}, {-250 * Rp, "-250"}, {0, "0"}, {1, "0.0001"}, {-1, "-0.0001"},
        {1234567 * Rp + 50, "1234567.005"}, {10 * Rp + 1010, "10.101"},
        {std::numeric_limits<Money>::min(), "-922337203685477.5808"},
        {std::numeric_limits<Money>::max(), "922337203685477.5807"}};
    for (const auto& [v, text] : numbers) EXPECT_EQ(CashSheet::formulaNumber(v), text) << v;
}

// A line's row looks the same whichever side is written first and whether the other side
// follows: thin lines round every cell of A:D, F:I and K, the written side's description
// wrapped and its amount as "#,###", the balance as "#,###".
TEST_F(CashSheetTest, LineRowsLookAlikeWhicheverSideComesFirst) {
    CashSheet sheet(lap, names());
    sheet.prepare();
    sheet.opening("2024", 0);
    struct Case {
        int row;
        const char* order;   // r receipt, p payment, in the order written
    };
    const Case cases[] = {{8, "r"}, {9, "p"}, {10, "rp"}, {11, "pr"}};
    for (const Case& c : cases)
        for (const char* o = c.order; *o; ++o) {
            if (*o == 'r') sheet.receipt(c.row, QDate(2024, 1, 5), "Dana desa", "KM-1", 100 * Rp);
            else sheet.payment(c.row, QDate(2024, 1, 6), "ATK", "KK-1", 30 * Rp);
        }
    sheet.closeYear(11, 200 * Rp, 90 * Rp, 1, 2024, QDateTime(QDate(2024, 2, 1), QTime(8, 0, 0)));
    QString saved;
    ASSERT_NE(written(lap, &saved), nullptr);
    XlsxView x(saved);
    ASSERT_TRUE(x.ok);
    const QStringList allSides = {"left", "right", "top", "bottom"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        const QString order = QString::fromLatin1(c.order);
        auto ref = [&](char col) { return QStringLiteral("%1%2").arg(QChar(col)).arg(c.row).toStdString(); };
        for (char col : std::string("ABCDFGHIK")) {
            SCOPED_TRACE(std::string(1, col));
            EXPECT_EQ(x.borders(ref(col).c_str()), allSides);
        }
        EXPECT_EQ(x.numberFormat(ref('K').c_str()), "#,###");
        for (auto [side, first] : {std::pair{'r', 'A'}, std::pair{'p', 'F'}}) {
            if (!order.contains(QChar(side))) continue;
            EXPECT_TRUE(x.xf(ref(char(first + 1)).c_str()).child("alignment").attribute("wrapText").as_bool());
            EXPECT_EQ(x.numberFormat(ref(char(first + 3)).c_str()), "#,###");
        }
    }
}

TEST_F(CashSheetTest, MonthAndYearClosingRows) {
    CashSheet sheet(lap, names());
    sheet.prepare();
    sheet.opening("2024", 0);
    const int carry = sheet.closeMonth(20, 900 * Rp, 250 * Rp, 2, 2024, QDate(2024, 3, 4));
    EXPECT_EQ(carry, 33);
    sheet.receipt(34, QDate(2024, 3, 4), "Sewa", "KM-3", 50 * Rp);
    // The year: the totals after the last block, the signatures of December, the output line.
    sheet.closeYear(40, 950 * Rp, 250 * Rp, 12, 2024, QDateTime(QDate(2025, 1, 2), QTime(8, 0, 0)));
    EXPECT_EQ(sheet.balance(34), 700 * Rp);
    office::Sheet* s = written(lap);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(text(s, 21, 1), "JUMLAH PENERIMAAN");   // shown by the merged A21:C21
    EXPECT_EQ(text(s, 21, 6), "JUMLAH PENGELUARAN");
    EXPECT_EQ(num(s, 21, 11), 650);
    EXPECT_EQ(text(s, 23, 8), "Sukamaju, 29 Februari 2024");
    EXPECT_EQ(text(s, 25, 8), "Bendahara");
    EXPECT_EQ(text(s, 29, 8), "Bu Bendahara");
    EXPECT_EQ(text(s, 25, 4), "Kepala Desa Sukamaju");
    EXPECT_EQ(text(s, 29, 4), "Pak Lurah");
    EXPECT_EQ(text(s, 31, 1), "PENERIMAAN");
    EXPECT_EQ(text(s, 32, 2), "URAIAN");
    EXPECT_EQ(text(s, 31, 11), "SALDO");
    EXPECT_EQ(text(s, 33, 1), "01-03-2024");
    EXPECT_EQ(text(s, 33, 2), "PINDAHAN DARI BULAN FEBRUARI");
    EXPECT_EQ(num(s, 33, 11), 650);
    EXPECT_EQ(s->formula(34, 11), "=650+50");
    EXPECT_EQ(num(s, 41, 4), 950);
    EXPECT_EQ(text(s, 43, 8), "Sukamaju, 31 Desember 2024");
    EXPECT_TRUE(text(s, 54, 1).startsWith("Output data Kamis, 02 Januari 2025 08:00")) << text(s, 54, 1).toStdString();
    EXPECT_EQ(s->pageBreaksAbove(), QList<int>{31});
    const QList<office::Range> merged = s->merges();
    for (const char* m : {"A21:C21", "F21:H21", "H23:K23", "H29:K29", "A31:D31", "F31:I31", "K31:K32", "H43:K43"})
        EXPECT_TRUE(merged.contains(office::Range(m))) << m;
}

// --- The run ---

class CashRun : public bookstest::Office {
protected:
    void setting(const QVariant& user, const QString& year) {
        bk->update(QString::fromUtf8(BukuSetting::Table), {}, {{BukuSetting::User, user}, {BukuSetting::TahunBuku, year}});
    }
    office::Sheet* run(ui::Answer numbering) {
        office->launcher().starts.clear();
        boxes->push(numbering);
        auto* f = forms::get<frm_lapkas>();
        f->show();
        f->Proses();
        ui::flushDeletedForms();
        EXPECT_EQ(forms::find<frm_lapkas>(), nullptr);
        QString file;
        for (const auto& s : office->launcher().starts)
            if (s.kind == sys::RecordingLauncher::Start::Document) file = s.target;
        book = std::make_unique<office::Workbook>();
        if (file.isEmpty() || !book->open(file)) return nullptr;
        return book->sheet(QStringLiteral("LapKas"));
    }
    std::unique_ptr<office::Workbook> book;
};

TEST_F(CashRun, NumberingMonthsAndRemainder) {
    setting(QVariant::fromValue<qint64>(1500000 * Rp), "2024");   // the stored integer as it is
    posted("KM-000007", 7, QDate(2024, 3, 2), "1.1", 0, 200 * Rp);
    posted("KK-000009", 9, QDate(2024, 3, 1), "5.1", 50 * Rp, 0);   // earlier date, later row
    posted("KX-000001", 1, QDate(2024, 4, 1), "5.1", 30 * Rp, 10 * Rp);   // both sides
    posted("KZ-000001", 1, QDate(2024, 4, 2), "5.1", 0, 0);              // neither
    struct Case { ui::Answer answer; QStringList receipts; QStringList payments; };
    const Case cases[] = {
        {ui::Answer::Abort, {"KM-000007", "KX-000001"}, {"KK-000009", "KX-000001"}},
        {ui::Answer::Ignore, {"KM-1", "KM-2"}, {"KK-1", "KK-2"}},
        {ui::Answer::Retry, {"KM-1", "KM-1"}, {"KK-1", "KK-1"}},
    };
    for (const Case& c : cases) {
        office::Sheet* s = run(c.answer);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(boxes->boxes.front().title, "Tentukan Penomoran");
        EXPECT_EQ(num(s, 7, 4), 1500000);
        EXPECT_EQ(text(s, 7, 2), "SISA LEBIH TAHUN LALU [2023]");
        // January holds only the remainder: closed before March.
        EXPECT_EQ(num(s, 8, 4), 1500000);
        EXPECT_TRUE(text(s, 10, 8).endsWith(", 31 Januari 2024")) << text(s, 10, 8).toStdString();
        EXPECT_EQ(text(s, 20, 2), "PINDAHAN DARI BULAN JANUARI");
        // March: the payment of the 1st before the receipt of the 2nd, each on its side.
        EXPECT_EQ(text(s, 21, 3), c.receipts[0]);
        EXPECT_EQ(text(s, 21, 8), c.payments[0]);
        EXPECT_EQ(s->formula(21, 11), "=1500000+200-50");
        // March closed, April after the carry-over line.
        EXPECT_EQ(text(s, 22, 1), "JUMLAH PENERIMAAN");
        EXPECT_EQ(num(s, 22, 4), 1500200);
        EXPECT_EQ(text(s, 34, 2), "PINDAHAN DARI BULAN MARET");
        EXPECT_EQ(text(s, 35, 3), c.receipts[1]);
        EXPECT_EQ(text(s, 35, 8), c.payments[1]);
        EXPECT_EQ(num(s, 36, 4), 1500210);   // the year's totals
        EXPECT_EQ(num(s, 36, 9), 80);
        EXPECT_EQ(num(s, 36, 11), 1500130);
        boxes->clear();
    }
}

// The clerk reads the numbering question and presses the button it names for the numbering he
// wants: each explanation stands under the word its button shows, and that button gives it.
TEST_F(CashRun, TheNumberingQuestionExplainsEachButtonUnderItsOwnWord) {
    setting(QVariant::fromValue<qint64>(1500000 * Rp), "2024");
    posted("KM-000007", 7, QDate(2024, 3, 2), "1.1", 0, 200 * Rp);
    posted("KK-000009", 9, QDate(2024, 3, 1), "5.1", 50 * Rp, 0);
    posted("KX-000001", 1, QDate(2024, 4, 1), "5.1", 30 * Rp, 10 * Rp);
    ASSERT_NE(run(ui::Answer::Abort), nullptr);
    ASSERT_FALSE(boxes->boxes.empty());
    const ui::ScriptedDialogs::Box question = boxes->boxes.front();
    ASSERT_EQ(question.title, "Tentukan Penomoran");
    std::map<QString, ui::Answer> buttonOf;   // the word a button shows
    for (ui::Answer a : ui::answersOf(question.buttons)) buttonOf[ui::answerText(a)] = a;
    struct Case { const char* explanation; QStringList receipts; };
    const Case cases[] = {
        {"berkelanjutan secara otomatis", {"KM-1", "KM-2"}},
        {"tiap bulan", {"KM-1", "KM-1"}},
        {"sesuai dengan data yang kerekam", {"KM-000007", "KX-000001"}},
    };
    QSet<QString> named;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.explanation);
        QString word;
        for (const QString& l : question.text.split(QStringLiteral("\r\n")))
            if (l.contains(QString::fromUtf8(c.explanation))) word = l.section(QLatin1Char('='), 0, 0).trimmed();
        ASSERT_TRUE(buttonOf.count(word)) << "no button reads \"" << word.toStdString() << "\"";
        named << word;
        boxes->clear();
        office::Sheet* s = run(buttonOf[word]);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(text(s, 21, 3), c.receipts[0]);
        EXPECT_EQ(text(s, 35, 3), c.receipts[1]);
    }
    EXPECT_EQ(named.size(), 3) << "each button explained once";
}

TEST_F(CashRun, YearChangeAndUndatedLines) {
    setting(QVariant(), "2024");
    posted("KM-000001", 1, QDate(2024, 12, 30), "1.1", 0, 100 * Rp);
    posted("KM-000002", 2, QDate(2025, 12, 2), "1.1", 0, 40 * Rp);   // December of the next year
    bk->insert(QString::fromUtf8(Jurnal::Table), {"x", "1.1", "tanpa tanggal", "KM-9", 9, QVariant(), 0, 0, 5 * Rp});
    office::Sheet* s = run(ui::Answer::Abort);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(text(s, 7, 2), "SISA TAHUN LALU [2023]");
    EXPECT_EQ(text(s, 8, 3), "KM-000001");
    EXPECT_EQ(text(s, 9, 1), "JUMLAH PENERIMAAN");      // the year change closed December 2024
    EXPECT_TRUE(text(s, 11, 8).endsWith(", 31 Desember 2024")) << text(s, 11, 8).toStdString();
    EXPECT_EQ(text(s, 21, 1), "01-12-2025");
    EXPECT_EQ(text(s, 22, 3), "KM-000002");
    EXPECT_EQ(num(s, 23, 4), 140);
    EXPECT_EQ(boxes->last().text, "1 baris jurnal tanpa tanggal tidak dimasukkan ke dalam laporan kas.");
}

// The cash book as a treasurer keeps it: a receipt voucher of one credit line, a payment of one
// debit line, posted as typed. Each is listed once, on its own side, and the year's receipts,
// payments and closing cash are last year's remainder and the sums over Jurnal.
TEST_F(CashRun, OneSidedVouchersGiveTheCashBooksFigures) {
    setting(QVariant::fromValue<qint64>(2500000 * Rp), "2024");
    ASSERT_TRUE(postTreasurersVouchers());

    // What the books hold, read past the report.
    const auto remainder = bk->query("SELECT \"User\" FROM \"setting\" ORDER BY rowid LIMIT 1");
    const auto sums = bk->query("SELECT (SELECT coalesce(sum(\"Kredit\"), 0) FROM \"Jurnal\" WHERE \"Kredit\" > 0), "
                                "(SELECT coalesce(sum(\"Debet\"), 0) FROM \"Jurnal\" WHERE \"Debet\" > 0)");
    ASSERT_EQ(remainder.size(), 1u);
    const Money receipts = remainder[0][0].toLongLong() + sums[0][0].toLongLong();
    const Money payments = sums[0][1].toLongLong();
    EXPECT_EQ(receipts - payments, 8625000 * Rp);   // 2.500.000 + 10.575.500 - 4.450.500

    office::Sheet* s = run(ui::Answer::Abort);
    ASSERT_NE(s, nullptr);
    int yearTotals = 0;
    QStringList inCodes, outCodes;
    for (int r = 8; r < 400; ++r) {
        if (text(s, r, 1) == "JUMLAH PENERIMAAN") yearTotals = r;
        if (text(s, r, 3).startsWith("K")) inCodes << text(s, r, 3);
        if (text(s, r, 8).startsWith("K")) outCodes << text(s, r, 8);
    }
    ASSERT_GT(yearTotals, 0);
    EXPECT_EQ(inCodes, QStringList({"KM-000001", "KM-000002", "KM-000003"}));
    EXPECT_EQ(outCodes, QStringList({"KK-000001", "KK-000002", "KK-000003"}));
    EXPECT_EQ(num(s, yearTotals, 4), receipts / double(Rp));
    EXPECT_EQ(num(s, yearTotals, 9), payments / double(Rp));
    EXPECT_EQ(num(s, yearTotals, 11), (receipts - payments) / double(Rp));
}

// The treasurer signs the page by its balance column: whichever side a month fills first and
// however unevenly the two sides run, every row's balance is the running cash of the rows so far
// (the one above plus its receipt minus its payment, in value and in formula), and the last
// row's balance of each month is the closing total beneath it.
TEST_F(CashRun, EveryBalanceIsTheRunningCashWhateverOrderTheSidesFill) {
    const Money remainder = 1000000 * Rp;
    setting(QVariant::fromValue<qint64>(remainder), "2024");
    struct Voucher { QDate date; Money in, out; };
    const Voucher vouchers[] = {
        // March: four payments before the first receipt, then one voucher on both sides.
        {QDate(2024, 3, 1), 0, 250000 * Rp},
        {QDate(2024, 3, 2), 0, 100000 * Rp},
        {QDate(2024, 3, 4), 0, 75000 * Rp},
        {QDate(2024, 3, 5), 0, 40000 * Rp},
        {QDate(2024, 3, 8), 2000000 * Rp, 0},
        {QDate(2024, 3, 12), 300000 * Rp, 60000 * Rp},
        // April: three receipts before the only payment, then one more receipt.
        {QDate(2024, 4, 2), 1000000 * Rp, 0},
        {QDate(2024, 4, 3), 150000 * Rp, 0},
        {QDate(2024, 4, 9), 80000 * Rp + Rp / 2, 0},
        {QDate(2024, 4, 10), 0, 500000 * Rp},
        {QDate(2024, 4, 20), 20000 * Rp, 0},
    };
    // Each month's receipts and payments in the order their side lists them.
    std::map<int, std::pair<std::vector<Money>, std::vector<Money>>> sides;
    qint64 no = 0;
    for (const Voucher& v : vouchers) {
        ++no;
        posted(QStringLiteral("KX-%1").arg(no), no, v.date, "1.1", v.out, v.in);
        if (v.in) sides[v.date.month()].first.push_back(v.in);
        if (v.out) sides[v.date.month()].second.push_back(v.out);
    }
    office::Sheet* s = run(ui::Answer::Abort);
    ASSERT_NE(s, nullptr);
    const auto figure = [](Money v) { return CashSheet::formulaNumber(v); };
    const auto value = [&](int r, int c) { return Money(std::llround(num(s, r, c) * double(Rp))); };

    // The blocks as the sheet lays them out: January holds the remainder alone, then March and
    // April, each from the carry-over line above it down to its totals row.
    int top = 7;
    Money cash = remainder;
    for (int month : {1, 3, 4}) {
        SCOPED_TRACE(month);
        ASSERT_EQ(value(top, 11), cash) << "the line above the block, row " << top;
        const auto& [in, out] = sides[month];
        const size_t rows = std::max(in.size(), out.size());
        for (size_t i = 0; i < rows; ++i) {
            const int r = top + 1 + int(i);
            SCOPED_TRACE(r);
            QString formula = u'=' + figure(cash);
            if (i < in.size()) {
                EXPECT_EQ(value(r, 4), in[i]);
                cash += in[i];
                formula += u'+' + figure(in[i]);
            }
            if (i < out.size()) {
                EXPECT_EQ(value(r, 9), out[i]);
                cash -= out[i];
                formula += u'-' + figure(out[i]);
            }
            EXPECT_EQ(value(r, 11), cash);
            EXPECT_EQ(value(r, 11), value(r - 1, 11) + value(r, 4) - value(r, 9));
            EXPECT_EQ(s->formula(r, 11), formula);
        }
        const int totals = top + int(rows) + 1;
        ASSERT_EQ(text(s, totals, 1), "JUMLAH PENERIMAAN");
        EXPECT_EQ(value(totals, 11), value(totals - 1, 11)) << "the last balance is the closing total";
        EXPECT_EQ(value(totals, 11), cash);
        top = totals + 12;   // the carry-over line of the next page
    }
}

TEST_F(CashRun, EmptyJournalAndTheMenu) {
    setting(QVariant::fromValue<qint64>(-25000 * Rp), "2024");
    boxes->push(ui::Answer::Abort);
    forms::get<Menu_Utama>()->mnu_Click(QStringLiteral("Uang1006a"));
    ui::flushDeletedForms();
    QString file;
    for (const auto& st : office->launcher().starts)
        if (st.kind == sys::RecordingLauncher::Start::Document) file = st.target;
    office::Workbook b;
    ASSERT_TRUE(b.open(file)) << file.toStdString();
    office::Sheet* s = b.sheet(QStringLiteral("LapKas"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(text(s, 7, 7), "KEKURANGAN TAHUN LALU [2023]");
    EXPECT_EQ(num(s, 7, 9), -25000);
    EXPECT_EQ(num(s, 8, 9), 25000);      // the year's payments start at the shortfall
    EXPECT_TRUE(text(s, 10, 8).endsWith("31 Januari 2024")) << text(s, 10, 8).toStdString();
    EXPECT_TRUE(text(s, 21, 1).startsWith("Output data "));
}

TEST_F(CashRun, AFullDiskIsToldWithItsReasonAndNothingIsShown) {
    setting(QVariant::fromValue<qint64>(1000 * Rp), "2024");
    posted("KM-000001", 1, QDate(2024, 3, 2), "1.1", 0, 200 * Rp);
    office->launcher().starts.clear();
    boxes->push(ui::Answer::Abort);
    auto* f = forms::get<frm_lapkas>();
    f->show();
    {
        FileSizeLimit full(4096);
        f->Proses();
    }
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<frm_lapkas>(), nullptr);
    ASSERT_EQ(boxes->boxes.size(), 2u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->boxes[1].text, "Lembar kerja tidak dapat ditulis ke LapKas.xlsx: disk penuh.");
    EXPECT_EQ(boxes->boxes[1].icon, ui::Critical);
    for (const auto& st : office->launcher().starts)
        EXPECT_NE(st.kind, sys::RecordingLauncher::Start::Document) << st.target.toStdString();
    EXPECT_FALSE(QFileInfo::exists(office->path(QStringLiteral("LapKas.xlsx"))));
}

// The spreadsheet program of the desk answers through its opener: the report's workbook that it
// opens is shown without a word; one it says at once it cannot open is told as made; one whose
// opener is still at work when the wait is over (it may yet fail, as a viewer that gives up on the
// file does) is told where it lies.
TEST_F(CashRun, AWorkbookWhoseOpeningIsNotKnownIsToldWhereItLies) {
    setting(QVariant::fromValue<qint64>(1000 * Rp), "2024");
    posted("KM-000001", 1, QDate(2024, 3, 2), "1.1", 0, 200 * Rp);
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    struct SearchPath {
        QByteArray before = qgetenv("PATH");
        ~SearchPath() { qputenv("PATH", before); }
    } searchPath;
    qputenv("PATH", QFile::encodeName(bin.path()));
    auto real = std::make_unique<sys::Launcher>();
    real->setAnswerWait(300);
    sys::Launcher::install(std::move(real));
    const struct {
        const char* what;
        const char* viewer;   // the opener's script after its first line
        QString told;         // the notice after the numbering question; empty: none
    } cases[] = {
        {"opened", "exit 0\n", {}},
        {"no program for the kind", "echo 'xdg-open: no method available for opening' >&2\nexit 3\n",
         "Lembar kerja sudah dibuat di LapKas.xlsx, tetapi tidak ada program lembar kerja yang dapat membukanya."},
        {"fails after the wait", "/bin/sleep 1\nexit 1\n",
         "Lembar kerja disimpan di LapKas.xlsx. Bila tidak tampil, bukalah dari sana."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile opener(bin.filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(opener.open(QIODevice::WriteOnly | QIODevice::Truncate));
        opener.write(QByteArray("#!/bin/sh\n") + c.viewer);
        opener.close();
        opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        boxes->clear();
        boxes->push(ui::Answer::Abort);
        auto* f = forms::get<frm_lapkas>();
        f->show();
        f->Proses();
        ui::flushDeletedForms();
        EXPECT_TRUE(QFileInfo(office->path(QStringLiteral("LapKas.xlsx"))).isFile());
        ASSERT_EQ(boxes->boxes.size(), c.told.isEmpty() ? 1u : 2u) << boxes->describe().toStdString();
        if (c.told.isEmpty()) continue;
        EXPECT_EQ(boxes->boxes[1].text, c.told);
        EXPECT_EQ(boxes->boxes[1].icon, ui::Information);
    }
}

}  // namespace
