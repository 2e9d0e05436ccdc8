/*
 * Builds a year's cash report as a one-sheet workbook, with receipts on the left, payments in the
 * middle and a running balance on the right. bareCashReport() reads the opening remainder, the
 * signers' names and the journal in date order, and feeds them to Report, which closes a page when
 * the month changes and amounts were booked. Report holds a month's rows back until its end,
 * because libxlsxwriter's constant-memory mode can't return to an earlier row. Amounts stay whole
 * numbers of small units until they are written. sheetLayout() reads a finished workbook back and
 * sums up its structure as text.
 */
#include "CashPeer.h"

#include "BareSqlite.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <cstdio>
#include <string>
#include <vector>

#include <sqlite3.h>
#include <xlsxwriter.h>

#include "books/Money.h"
#include "common/Layouts.h"
#include "common/LayoutsBooks.h"
#include "common/LayoutsSetting.h"
#include "platform/db/Database.h"
#include "platform/office/Package.h"
#include "platform/text/Dates.h"
#include "platform/text/Money.h"

namespace bench {

namespace {

using Money = long long;
constexpr Money kRupiah = books::kRupiah;

double rupiah(Money v) { return double(v) / double(kRupiah); }

// An amount in a formula: whole rupiah, then up to four decimals without trailing zeros.
std::string formulaNumber(Money v) {
    const bool neg = v < 0;
    // Adding 1 before negating keeps the smallest long long from overflowing.
    const unsigned long long mag = neg ? (unsigned long long)(-(v + 1)) + 1 : (unsigned long long)v;
    std::string s = std::to_string(mag / (unsigned long long)kRupiah);
    // The padding to four digits suits 10000 units to the rupiah: 12500 units then give 1.25, and
    // 10050 give 1.005, whose leading zeros would be lost unpadded.
    if (const unsigned long long frac = mag % (unsigned long long)kRupiah) {
        char f[8];
        std::snprintf(f, sizeof f, "%04llu", frac);
        std::string t(f);
        while (!t.empty() && t.back() == '0') t.pop_back();
        s += '.' + t;
    }
    return neg ? '-' + s : s;
}

// Reads the number at the front and ignores the rest: "2024/2025" gives 2024, and text without
// leading digits gives 0. The bound keeps v below a million million, far from overflow.
long long leadingNumber(const QString& text) {
    const QString t = text.trimmed();
    int i = 0;
    bool neg = false;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) neg = t[i++] == u'-';
    long long v = 0;
    while (i < t.size() && t[i].isDigit() && v < 100000000000LL) v = v * 10 + t[i++].digitValue();
    return neg ? -v : v;
}

const char* text(const sqlite3_stmt* st, int col) {
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(const_cast<sqlite3_stmt*>(st), col));
    return t ? t : "";
}

struct Item {
    std::string date, uraian, bukti;   // the date as shown, dd-mm-yyyy
    Money amount = 0;
};

// A row of a month block: what each side wrote there.
struct Row {
    // Both may be set: the nth receipt and the nth payment of a month share a row whatever their
    // dates.
    bool in = false, out = false;
    Item receipt, payment;
};

// Lays out the sheet from top to bottom. The calls have to come as prepare(), opening(), then
// receipt() and payment() for a month followed by closeMonth(), and closeYear() once at the end.
// Rows given as int count from 1 as in the sheet, while lxw_row_t values count from 0 as in the
// library. The book is the caller's to close, after closeYear().
class Report {
public:
    Report(lxw_workbook* book, const CashTerms& terms) : book_(book), terms_(terms) {
        sheet_ = workbook_add_worksheet(book, "LapKas");
        title_ = format([](lxw_format* f) {
            format_set_bold(f);
            format_set_align(f, LXW_ALIGN_CENTER);
            format_set_font_size(f, 20);
        });
        head_ = format([](lxw_format* f) {
            format_set_bold(f);
            format_set_align(f, LXW_ALIGN_CENTER);
        });
        headBorder_ = format([](lxw_format* f) {
            format_set_bold(f);
            format_set_align(f, LXW_ALIGN_CENTER);
            format_set_border(f, LXW_BORDER_THIN);
        });
        saldo_ = format([](lxw_format* f) {
            format_set_bold(f);
            format_set_align(f, LXW_ALIGN_CENTER);
            format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
            format_set_border(f, LXW_BORDER_THIN);
        });
        border_ = format([](lxw_format* f) { format_set_border(f, LXW_BORDER_THIN); });
        wrap_ = format([](lxw_format* f) {
            format_set_border(f, LXW_BORDER_THIN);
            format_set_text_wrap(f);
        });
        money_ = format([](lxw_format* f) {
            format_set_border(f, LXW_BORDER_THIN);
            format_set_num_format(f, "#,###");
        });
        date_ = format([](lxw_format* f) {
            format_set_border(f, LXW_BORDER_THIN);
            format_set_num_format(f, "dd/mm/yyyy");
        });
        label_ = format([](lxw_format* f) {
            format_set_border(f, LXW_BORDER_THIN);
            format_set_align(f, LXW_ALIGN_CENTER);
        });
        sign_ = format([](lxw_format* f) { format_set_align(f, LXW_ALIGN_CENTER); });
        signLast_ = format([](lxw_format* f) {
            format_set_align(f, LXW_ALIGN_CENTER);
            format_set_bold(f);
            format_set_underline(f, LXW_UNDERLINE_SINGLE);
        });
    }

    // Rows 1 to 6 and the page.
    void prepare() {
        worksheet_set_landscape(sheet_);
        worksheet_set_paper(sheet_, 14);
        worksheet_set_margins(sheet_, 1 / 72.0, 1 / 72.0, 1 / 72.0, 1 / 72.0);
        // Columns E and J, one wide, are the gaps between receipts (A to D), payments (F to I) and
        // the balance (K).
        const double widths[] = {10, 28, 12, 15, 1, 10, 28, 12, 15, 1, 15};
        for (lxw_col_t c = 0; c < 11; ++c) worksheet_set_column(sheet_, c, c, widths[c], nullptr);
        worksheet_set_row(sheet_, 0, 26, nullptr);
        worksheet_merge_range(sheet_, 0, 0, 0, 10, "LAPORAN KAS", title_);
        const QString where = (terms_.termDesa + u' ' + terms_.desa + u' ' + terms_.termKec + u' ' + terms_.kec + u' ' +
                               terms_.termKab + u' ' + terms_.kab).toUpper();
        worksheet_merge_range(sheet_, 1, 0, 1, 10, where.toUtf8().constData(), head_);
        worksheet_merge_range(sheet_, 2, 0, 2, 10, "", head_);
        for (lxw_col_t c = 0; c < 11; ++c) worksheet_write_blank(sheet_, 3, c, head_);
        pageHead(4);
    }

    // Row 7: last year's remainder on the side of its sign.
    void opening(const QString& bookYear, Money v) {
        const QString before = QString::number(leadingNumber(bookYear) - 1);
        const QString dateText = QStringLiteral("01/01/") + bookYear;
        const QDate date = QDate::fromString(dateText, QStringLiteral("dd/MM/yyyy"));
        const lxw_col_t first = v >= 0 ? 0 : 5;
        const char* label = v > 0 ? "SISA LEBIH TAHUN LALU [" : v < 0 ? "KEKURANGAN TAHUN LALU [" : "SISA TAHUN LALU [";
        // With first = 0 this blanks F to I, with first = 5 A to D; a remainder of zero stands on
        // the receipts side.
        blanks(6, 5 - first, 8 - first, border_);   // the other side
        if (date.isValid()) {
            lxw_datetime d{date.year(), date.month(), date.day(), 0, 0, 0};
            worksheet_write_datetime(sheet_, 6, first, &d, date_);
        } else {
            worksheet_write_string(sheet_, 6, first, dateText.toUtf8().constData(), border_);
        }
        worksheet_write_string(sheet_, 6, first + 1, (label + before.toStdString() + "]").c_str(), wrap_);
        worksheet_write_blank(sheet_, 6, first + 2, border_);
        worksheet_write_number(sheet_, 6, first + 3, rupiah(v), money_);
        worksheet_write_number(sheet_, 6, 10, rupiah(v), money_);
        // The opening line fills row 7, so the first entry goes to row 8 and its balance starts
        // from the remainder.
        base_ = 7;
        baseK_ = v;
    }

    // A receipt or a payment at a row of the month block (rows from 1).
    void receipt(int row, Item item) { line(row, true, std::move(item)); }
    void payment(int row, Item item) { line(row, false, std::move(item)); }

    // The month's rows, its totals, signatures and the next page's heading and carry-over line.
    int closeMonth(int last, Money receipts, Money payments, int month, int year, const QDate& next) {
        flush();
        const int t = last + 1;
        totals(t, receipts, payments);
        const int s = t + 2;
        signatures(s, month, year);
        const int p = s + 8;
        // A break counts the rows above it: p = 31 stores 30, and the new page begins with row 31.
        breaks_.push_back(lxw_row_t(p - 1));
        pageHead(lxw_row_t(p - 1));
        const lxw_row_t c = lxw_row_t(p + 1);
        // Dated by the month of the next entry, which need not follow directly: January closed by
        // an entry of 5 March gives 01-03 and the year, beside a label naming January.
        worksheet_write_string(sheet_, c, 0, ("01-" + next.toString(QStringLiteral("MM-yyyy")).toStdString()).c_str(),
                               border_);
        worksheet_write_string(
            sheet_, c, 1,
            (QStringLiteral("PINDAHAN DARI BULAN ") + text::monthName(month).toUpper()).toUtf8().constData(), border_);
        worksheet_write_blank(sheet_, c, 2, border_);
        worksheet_write_number(sheet_, c, 3, rupiah(receipts), money_);
        blanks(c, 5, 7, border_);
        worksheet_write_number(sheet_, c, 8, rupiah(payments), money_);
        worksheet_write_number(sheet_, c, 10, rupiah(receipts - payments), money_);
        base_ = p + 2;
        baseK_ = receipts - payments;
        return base_;
    }

    void closeYear(int last, Money receipts, Money payments, int month, int year, const QDateTime& now) {
        flush();
        const int t = last + 1;
        totals(t, receipts, payments);
        const int s = t + 2;
        signatures(s, month, year);
        const QString out = QStringLiteral("Output data ") +
                            text::format(now.date(), QStringLiteral("dddd, dd mmmm yyyy")) + u' ' +
                            text::timeText(now.time());
        worksheet_write_string(sheet_, lxw_row_t(s + 10), 0, out.toUtf8().constData(), nullptr);
        if (!breaks_.empty()) {
            // The library reads the array up to a 0, so the list has to end with one.
            breaks_.push_back(0);
            worksheet_set_h_pagebreaks(sheet_, breaks_.data());
        }
    }

private:
    template <class Set>
    lxw_format* format(Set set) {
        lxw_format* f = workbook_add_format(book_);
        set(f);
        return f;
    }
    void blanks(lxw_row_t r, lxw_col_t from, lxw_col_t to, lxw_format* f) {
        for (lxw_col_t c = from; c <= to; ++c) worksheet_write_blank(sheet_, r, c, f);
    }

    // The two heading rows of a page from row r (from 0).
    void pageHead(lxw_row_t r) {
        worksheet_merge_range(sheet_, r, 0, r, 3, "PENERIMAAN", headBorder_);
        worksheet_write_blank(sheet_, r, 4, head_);
        worksheet_merge_range(sheet_, r, 5, r, 8, "PENGELUARAN", headBorder_);
        worksheet_write_blank(sheet_, r, 9, head_);
        // Merging writes the cell in row r + 1 too, after which row r can't be reached, so
        // everything else in row r comes first.
        worksheet_merge_range(sheet_, r, 10, r + 1, 10, "SALDO", saldo_);
        const char* heads[] = {"TANGGAL", "URAIAN", "BUKTI", "RUPIAH"};
        for (lxw_col_t c = 0; c < 4; ++c) {
            worksheet_write_string(sheet_, r + 1, c, heads[c], headBorder_);
            worksheet_write_string(sheet_, r + 1, 5 + c, heads[c], headBorder_);
        }
        worksheet_write_blank(sheet_, r + 1, 4, head_);
        worksheet_write_blank(sheet_, r + 1, 9, head_);
    }

    // A line at `row` (from 1): its side's cells; the balances wait for the block's close.
    void line(int row, bool in, Item item) {
        // Entries have to lie below base_, or the difference would wrap round: with base_ = 7, row
        // 8 is index 0 and row 12 index 4. The two sides advance separately, so a payment for row
        // 9 may come after a receipt for row 12; writing them at once would run backwards.
        const size_t at = size_t(row - base_ - 1);
        if (rows_.size() <= at) rows_.resize(at + 1);
        Row& r = rows_[at];
        (in ? r.in : r.out) = true;
        (in ? r.receipt : r.payment) = std::move(item);
    }

    // A null item still gets its four bordered cells, so the grid has no holes.
    void side(lxw_row_t r, lxw_col_t first, const Item* it) {
        if (!it) {
            blanks(r, first, first + 3, border_);
            return;
        }
        worksheet_write_string(sheet_, r, first, it->date.c_str(), border_);
        if (it->uraian.empty()) worksheet_write_blank(sheet_, r, first + 1, wrap_);
        else worksheet_write_string(sheet_, r, first + 1, it->uraian.c_str(), wrap_);
        if (it->bukti.empty()) worksheet_write_blank(sheet_, r, first + 2, border_);
        else worksheet_write_string(sheet_, r, first + 2, it->bukti.c_str(), border_);
        worksheet_write_number(sheet_, r, first + 3, rupiah(it->amount), money_);
    }

    // The month block's rows, in order, each balance from the one above with both sides as the
    // block ends.
    void flush() {
        // Each balance is a formula of plain numbers, not of cell references: 1000000 above,
        // 250000 received and 100000 paid give "=1000000+250000-100000". The sum itself runs in
        // whole units in k, so no rounding builds up.
        Money k = baseK_;
        for (size_t i = 0; i < rows_.size(); ++i) {
            const lxw_row_t r = lxw_row_t(base_ + int(i));   // row base_ + 1 + i, from 0
            const Row& row = rows_[i];
            side(r, 0, row.in ? &row.receipt : nullptr);
            side(r, 5, row.out ? &row.payment : nullptr);
            std::string formula = '=' + formulaNumber(k);
            if (row.in) {
                formula += '+' + formulaNumber(row.receipt.amount);
                k += row.receipt.amount;
            }
            if (row.out) {
                formula += '-' + formulaNumber(row.payment.amount);
                k -= row.payment.amount;
            }
            // The library doesn't calculate, so the result is stored with the formula for programs
            // that don't recalculate.
            worksheet_write_formula_num(sheet_, r, 10, formula.c_str(), money_, rupiah(k));
        }
        rows_.clear();
    }

    void totals(int t, Money receipts, Money payments) {
        const lxw_row_t r = lxw_row_t(t - 1);
        worksheet_merge_range(sheet_, r, 0, r, 2, "JUMLAH PENERIMAAN", label_);
        worksheet_write_number(sheet_, r, 3, rupiah(receipts), money_);
        worksheet_merge_range(sheet_, r, 5, r, 7, "JUMLAH PENGELUARAN", label_);
        worksheet_write_number(sheet_, r, 8, rupiah(payments), money_);
        worksheet_write_number(sheet_, r, 10, rupiah(receipts - payments), money_);
    }

    void signatures(int s, int month, int year) {
        const lxw_row_t r = lxw_row_t(s - 1);
        // The month's last day by way of the next month's first: February 2024 gives 29 February.
        const QDate last = QDate(year, month, 1).addMonths(1).addDays(-1);
        const QString dated = settingDesa + QStringLiteral(", ") + text::format(last, QStringLiteral("dd mmmm yyyy"));
        // Every cell of the block centred; names in D, dates and signers merged over H to K.
        const auto signRow = [&](lxw_row_t k, const QString* d, const QString* h, lxw_format* f) {
            blanks(k, 0, 2, f);
            if (d) worksheet_write_string(sheet_, k, 3, d->toUtf8().constData(), f);
            else worksheet_write_blank(sheet_, k, 3, f);
            if (h) {
                blanks(k, 4, 6, f);
                worksheet_merge_range(sheet_, k, 7, k, 10, h->toUtf8().constData(), f);
            } else {
                blanks(k, 4, 10, f);
            }
        };
        const QString knows = QStringLiteral("Mengetahui"), kades = terms_.titleKades + u' ' + settingDesa,
                      treasurer = QStringLiteral("Bendahara");
        signRow(r, nullptr, &dated, sign_);
        signRow(r + 1, &knows, nullptr, sign_);
        signRow(r + 2, &kades, &treasurer, sign_);
        // Three empty rows as room to sign; with the names below them the block takes seven rows,
        // and closeMonth() leaves an eighth free before the next page.
        for (lxw_row_t k = r + 3; k <= r + 5; ++k) signRow(k, nullptr, nullptr, sign_);
        signRow(r + 6, &kepalaDesa, &kabagKeuangan, signLast_);
    }

public:
    // To be filled before the first closeMonth() or closeYear(), since signatures() reads them.
    QString settingDesa, kepalaDesa, kabagKeuangan;

private:
    lxw_workbook* book_;
    lxw_worksheet* sheet_ = nullptr;
    // Held by reference, so the terms have to outlive the report.
    const CashTerms& terms_;
    lxw_format *title_, *head_, *headBorder_, *saldo_, *border_, *wrap_, *money_, *date_, *label_, *sign_, *signLast_;
    int base_ = 7;       // the row above the month block (from 1)
    Money baseK_ = 0;    // its balance
    std::vector<Row> rows_;
    std::vector<lxw_row_t> breaks_;
};

std::string settingColumn(int field) {
    return quoted(layouts::setingan().fields[size_t(field)].name);
}

}  // namespace

bool bareCashReport(const QString& books, const QString& setting, const CashTerms& terms, const QString& path,
                    const QString& tmpdir, const QDateTime& now) {
    // Declared ahead of its statements so that it is destroyed after them.
    Connection bk(books);
    const auto& set = layouts::bukuSetting().fields;
    Statement head(bk.h, ("SELECT " + quoted(set[BukuSetting::User].name) + ", " + quoted(set[BukuSetting::TahunBuku].name) +
                          " FROM \"setting\" ORDER BY rowid LIMIT 1")
                             .c_str());
    // ISO dates sort as text, and the month changes below rely on this order; rowid settles
    // entries of one day.
    Statement lines(bk.h, "SELECT \"Tanggal\", \"Uraian\", \"Bukti\", \"Debet\", \"Kredit\" FROM \"Jurnal\" "
                          "ORDER BY \"Tanggal\", rowid");
    Money remainder = 0;
    QString bookYear;
    if (head.next()) {
        // An integer is taken as units as it stands, and anything else but NULL is parsed as text;
        // no value or an unreadable one leaves 0. The type is read before text() can convert the
        // column.
        if (sqlite3_column_type(head.st(), 0) == SQLITE_INTEGER) {
            remainder = head.integer(0);
        } else if (sqlite3_column_type(head.st(), 0) != SQLITE_NULL) {
            const auto m = text::readAmount(QString::fromUtf8(text(head.st(), 0)).trimmed(), true);
            remainder = m ? m->units() : 0;
        }
        bookYear = QString::fromUtf8(text(head.st(), 1));
    }
    head.reset();

    const QByteArray file = QFile::encodeName(path), tmp = QFile::encodeName(tmpdir);
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = const_cast<char*>(tmp.constData());
    lxw_workbook* book = workbook_new_opt(file.constData(), &options);
    Report report(book, terms);
    {
        Connection set(setting);
        Statement names(set.h, ("SELECT " + settingColumn(Setingan::Desa) + ", " + settingColumn(Setingan::KepalaDesa) +
                                ", " + settingColumn(Setingan::KabagKeuangan) + " FROM \"Setingan\" ORDER BY rowid LIMIT 1")
                                   .c_str());
        if (names.next()) {
            report.settingDesa = QString::fromUtf8(text(names.st(), 0));
            report.kepalaDesa = QString::fromUtf8(text(names.st(), 1));
            report.kabagKeuangan = QString::fromUtf8(text(names.st(), 2));
        }
    }
    report.prepare();
    report.opening(bookYear, remainder);
    // Three pairs of sums: the month at hand, the months already closed, and the year, which
    // equals the other two together. With a remainder of 100, 50 received in January and 30 in
    // February, January closes with 0 + 150 and the year ends with 180.
    Money monthIn = 0, monthOut = 0, closedIn = 0, closedOut = 0, yearIn = 0, yearOut = 0;
    int month = 1;
    int year = int(leadingNumber(bookYear));
    if (remainder > 0) monthIn = yearIn = remainder;
    else if (remainder < 0) monthOut = yearOut = -remainder;
    int inRow = 7, outRow = 7;
    while (lines.next()) {
        const char* t = text(lines.st(), 0);
        int y = 0, m = 0, d = 0;
        // Entries without a full date are left out; the length test turns away short forms such as
        // 2024-1-5, which sscanf would accept.
        if (std::sscanf(t, "%4d-%2d-%2d", &y, &m, &d) != 3 || std::strlen(t) < 10 || !QDate(y, m, d).isValid()) continue;
        const Money debit = lines.integer(3), credit = lines.integer(4);
        if (m != month || y != year) {
            // A month without amounts gets no page: if the first entry is in March and there is no
            // remainder, it goes straight under the opening line. With a remainder, January is
            // closed first.
            if (monthIn != 0 || monthOut != 0) {
                inRow = outRow = std::max(inRow, outRow);
                const int carry = report.closeMonth(inRow, closedIn + monthIn, closedOut + monthOut, month,
                                                    year > 0 ? year : y, QDate(y, m, d));
                closedIn += monthIn;
                closedOut += monthOut;
                inRow = outRow = carry;
            }
            monthIn = monthOut = 0;
            month = m;
            year = y;
            inRow = outRow = std::max(inRow, outRow);
        }
        // Tested after the month change, so an entry without amounts can still close a month.
        if (credit <= 0 && debit <= 0) continue;
        char shown[11];
        std::snprintf(shown, sizeof shown, "%02d-%02d-%04d", d, m, y);
        const std::string uraian = text(lines.st(), 1), bukti = text(lines.st(), 2);
        // Credit is the receipts side here and debit the payments side; an entry with both amounts
        // yields one of each, since the two tests are independent.
        if (credit > 0) {
            ++inRow;
            monthIn += credit;
            yearIn += credit;
            report.receipt(inRow, {shown, uraian, bukti, credit});
        }
        if (debit > 0) {
            ++outRow;
            monthOut += debit;
            yearOut += debit;
            report.payment(outRow, {shown, uraian, bukti, debit});
        }
    }
    lines.reset();
    inRow = outRow = std::max(inRow, outRow);
    // The last month is closed with the year's sums, which equal the closed months plus this one.
    // The current year steps in when neither the book nor an entry gives one.
    report.closeYear(inRow, yearIn, yearOut, month, year > 0 ? year : now.date().year(), now);
    // The file is assembled here, so the result tells whether it was written; the report's sheet
    // and formats are freed with the book.
    return workbook_close(book) == LXW_NO_ERROR;
}

QString sheetLayout(const QString& path) {
    office::detail::Package p;
    if (!p.read(path)) return QStringLiteral("(not read)");
    const QString xml = QString::fromUtf8(p.get(QStringLiteral("xl/worksheets/sheet1.xml")));
    // The character after c keeps "<col" and "<cols" from being counted as cells.
    static const QRegularExpression cell(QStringLiteral("<c[ />]"));
    static const QRegularExpression merge(QStringLiteral("<mergeCell ref=\"([A-Z0-9:]+)\""));
    static const QRegularExpression formula(QStringLiteral("<c r=\"([A-Z]+[0-9]+)\"[^>]*>(?:(?!</c>).)*?<f>([^<]*)</f>"));
    int cells = 0;
    for (auto it = cell.globalMatch(xml); it.hasNext(); it.next()) ++cells;
    QStringList merges, formulas;
    for (auto it = merge.globalMatch(xml); it.hasNext();) merges << it.next().captured(1);
    for (auto it = formula.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        formulas << m.captured(1) + u'=' + m.captured(2);
    }
    // Sorted, so that two workbooks merging the same ranges in a different order give the same
    // text.
    merges.sort();
    return QStringLiteral("%1 cells\nmerged %2\nformulas %3").arg(cells).arg(merges.join(u' '), formulas.join(u' '));
}

}  // namespace bench
