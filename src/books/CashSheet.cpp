#include "books/CashSheet.h"

#include "common/ExcelTemplate.h"
#include "platform/office/Workbook.h"
#include "platform/text/Dates.h"

#include <cstring>

namespace books {

namespace {

constexpr char kAmount[] = "#,###";
constexpr int A = 1, B = 2, C = 3, D = 4, F = 6, G = 7, H = 8, I = 9, K = 11;

double rupiahValue(Money v) { return double(v) / double(kRupiah); }

// A line's date as the report shows it, "05-01-2024", made without the locale's formatter (a
// report writes one for every line).
QString lineDate(const QDate& d) {
    const int y = d.year();
    if (!d.isValid() || y < 1000 || y > 9999) return d.toString(QStringLiteral("dd-MM-yyyy"));
    const auto digit = [](int v) { return QChar(char16_t(u'0' + v)); };
    const QChar t[] = {digit(d.day() / 10), digit(d.day() % 10), u'-', digit(d.month() / 10), digit(d.month() % 10),
                       u'-', digit(y / 1000), digit(y / 100 % 10), digit(y / 10 % 10), digit(y % 10)};
    return QString(t, 10);
}

}  // namespace

CashSheet::CashSheet(common::LapExcel& lap, CashNames names)
    : lap_(lap), n_(std::move(names)), held_(std::make_unique<office::HeldRows>(nullptr)) {}

CashSheet::~CashSheet() = default;

namespace {

// Writes the number text of an amount ending just before `end`; returns where it starts.
char* numberBefore(char* end, Money v) {
    static_assert(kRupiah == 10000, "four decimals of a rupiah");
    const bool neg = v < 0;
    const quint64 mag = neg ? quint64(-(v + 1)) + 1 : quint64(v);
    char* p = end;
    quint64 frac = mag % quint64(kRupiah);
    if (frac) {
        int digits = 4;
        while (frac % 10 == 0) {
            frac /= 10;
            --digits;
        }
        for (; digits > 0; --digits, frac /= 10) *--p = char('0' + frac % 10);
        *--p = '.';
    }
    quint64 whole = mag / quint64(kRupiah);
    do {
        *--p = char('0' + whole % 10);
        whole /= 10;
    } while (whole);
    if (neg) *--p = '-';
    return p;
}

// Appends the number text of an amount at `to`; returns the end.
char* appendNumber(char* to, Money v) {
    char buf[32];
    char* const end = buf + sizeof buf;
    const char* p = numberBefore(end, v);
    const size_t n = size_t(end - p);
    std::memcpy(to, p, n);
    return to + n;
}

}  // namespace

QString CashSheet::formulaNumber(Money v) {
    char buf[32];
    char* const end = buf + sizeof buf;
    const char* p = numberBefore(end, v);
    return QString::fromLatin1(p, end - p);
}

qint64 CashSheet::leadingNumber(const QString& text) {
    const QString t = text.trimmed();
    int i = 0;
    bool neg = false;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) neg = t[i++] == u'-';
    qint64 v = 0;
    while (i < t.size() && t[i].isDigit() && v < 100000000000LL) v = v * 10 + t[i++].digitValue();
    return neg ? -v : v;
}

Money CashSheet::balance(int row) const {
    auto it = k_.find(row);
    return it == k_.end() ? 0 : it->second;
}

void CashSheet::amountCell(int row, int col, Money v) {
    static const QString amount = QString::fromLatin1(kAmount);
    held_->setNumber(row, col, rupiahValue(v));
    held_->setNumberFormat(office::Range(row, col), amount);
}

void CashSheet::borders(int row1, int col1, int row2, int col2) {
    held_->allBorders(office::Range(row1, col1, row2, col2));
}

void CashSheet::centre(int row1, int col1, int row2, int col2) {
    held_->setHorizontalAlignment(office::Range(row1, col1, row2, col2), office::HAlign::Center);
}

void CashSheet::merge(int row1, int col1, int row2, int col2) {
    if (office::Sheet* s = lap_.sheet()) s->merge(office::Range(row1, col1, row2, col2));
}

// --- Preparing ---

void CashSheet::prepare() {
    office::Sheet* s = lap_.sheet();
    if (s) {
        office::PageSetup page;
        page.landscape = true;
        page.paper = office::PageSetup::Folio;
        page.marginLeft = page.marginRight = page.marginTop = page.marginBottom = 1.0 / 72.0;   // 1 point
        s->setPageSetup(page);
    }
    lap_.fontSize(1, A, 20);
    if (s) s->setRowHeight(1, 26);   // the title's row is as tall as its large font
    lap_.write(1, A, QStringLiteral("LAPORAN KAS"));
    lap_.write(2, A, (n_.termDesa + u' ' + n_.desa + u' ' + n_.termKec + u' ' + n_.kec + u' ' +
                      n_.termKab + u' ' + n_.kab).toUpper());
    for (int r = 1; r <= 3; ++r) lap_.merge(r, A, r, K);
    lap_.write(5, A, QStringLiteral("PENERIMAAN"));
    lap_.write(5, F, QStringLiteral("PENGELUARAN"));
    lap_.merge(5, A, 5, D);
    lap_.merge(5, F, 5, I);
    lap_.centre(1, A, 6, K);
    lap_.allBorders(5, A, 6, D);
    lap_.allBorders(5, F, 6, I);
    if (s) s->setBold(office::Range(1, A, 6, K));
    if (s) {
        const double widths[] = {10, 28, 12, 15, 1, 10, 28, 12, 15, 1, 15};
        for (int c = 0; c < 11; ++c) s->setColumnWidth(c + 1, widths[c]);
    }
    const char* heads[] = {"TANGGAL", "URAIAN", "BUKTI", "RUPIAH"};
    for (int c = 0; c < 4; ++c) {
        lap_.write(6, A + c, QString::fromLatin1(heads[c]));
        lap_.write(6, F + c, QString::fromLatin1(heads[c]));
    }
    lap_.write(6, K, QStringLiteral("SALDO"));
    lap_.allBorders(5, K, 6, K);
    if (s) s->setVerticalAlignment(office::Range(5, K, 6, K), office::VAlign::Center);
    lap_.mergeLabel(5, K, 6, K);
    // From row 7 the rows go straight to the file, a month block at a time: the two sides of
    // a block fill their rows each at its own pace, so a block is held until it is closed.
    office::SheetStream* stream = s && lap_.workbook() ? lap_.workbook()->streamSheet(s->name(), 7) : nullptr;
    held_ = std::make_unique<office::HeldRows>(stream);
}

void CashSheet::opening(const QString& bookYear, Money v) {
    const int row = 7;
    const QString before = QString::number(leadingNumber(bookYear) - 1);
    const QString dateText = QStringLiteral("01/01/") + bookYear;
    const QDate date = QDate::fromString(dateText, QStringLiteral("dd/MM/yyyy"));
    const bool left = v >= 0;
    const int first = left ? A : F;
    const QString label = v > 0   ? QStringLiteral("SISA LEBIH TAHUN LALU [")
                          : v < 0 ? QStringLiteral("KEKURANGAN TAHUN LALU [")
                                  : QStringLiteral("SISA TAHUN LALU [");
    if (date.isValid()) held_->setDate(row, first, date, QStringLiteral("dd/mm/yyyy"));
    else held_->setText(row, first, dateText);
    held_->setText(row, first + 1, label + before + u']');
    k_[row] = v;
    top_ = row;
    amountCell(row, K, v);
    amountCell(row, first + 3, v);   // the amount as it is, a shortfall with its sign
    (left ? d_ : i_)[row] = v;
    held_->setWrapText(office::Range(row, first + 1));
    borders(row, A, row, D);
    borders(row, F, row, I);
    borders(row, K, row, K);
}

// --- Lines ---

void CashSheet::line(int row, int first, const QDate& date, const QString& uraian, const QString& bukti,
                     Money amount) {
    held_->setWrapText(office::Range(row, first + 1));
    held_->setText(row, first, lineDate(date));
    held_->setText(row, first + 1, uraian);
    held_->setText(row, first + 2, bukti);
    amountCell(row, first + 3, amount);
    (first == A ? d_ : i_)[row] = amount;
    // The row's lines on both sides, drawn when the row is first written (the other side's
    // line later finds them there). Its balance waits for the block's close.
    if (d_.count(row) + i_.count(row) == 1) {
        borders(row, A, row, D);
        borders(row, F, row, I);
        borders(row, K, row, K);
    }
}

void CashSheet::receipt(int row, const QDate& date, const QString& uraian, const QString& bukti, Money amount) {
    line(row, A, date, uraian, bukti, amount);
}

void CashSheet::payment(int row, const QDate& date, const QString& uraian, const QString& bukti, Money amount) {
    line(row, F, date, uraian, bukti, amount);
}

void CashSheet::writeBalances(int last) {
    static const QString amount = QString::fromLatin1(kAmount);
    // The two sides fill their rows each at its own pace: a row's balance is known only once
    // every row above it has both its lines, so the block's balances are written at its close,
    // from the top down.
    Money value = balance(top_);
    for (int row = top_ + 1; row <= last; ++row) {
        const auto in = d_.find(row), out = i_.find(row);
        if (in == d_.end() && out == i_.end()) {
            k_[row] = value;   // no line here: the balance passes on unwritten
            continue;
        }
        // "=above+receipt-payment", made in one buffer: a report writes one per row.
        char text[3 * 32];
        char* p = text;
        *p++ = '=';
        p = appendNumber(p, value);
        if (in != d_.end()) {
            *p++ = '+';
            p = appendNumber(p, in->second);
            value += in->second;
        }
        if (out != i_.end()) {
            *p++ = '-';
            p = appendNumber(p, out->second);
            value -= out->second;
        }
        k_[row] = value;
        held_->setFormula(row, K, QString::fromLatin1(text, p - text), rupiahValue(value));
        held_->setNumberFormat(office::Range(row, K), amount);
    }
}

// --- Closing ---

void CashSheet::totals(int t, Money receipts, Money payments) {
    // The labels stand in the first cell of their merged A:C and F:H, where they show.
    held_->setWrapText(office::Range(t, B));
    held_->setText(t, A, QStringLiteral("JUMLAH PENERIMAAN"));
    amountCell(t, D, receipts);
    borders(t, A, t, D);
    borders(t, F, t, I);
    held_->setWrapText(office::Range(t, G));
    held_->setText(t, F, QStringLiteral("JUMLAH PENGELUARAN"));
    amountCell(t, I, payments);
    amountCell(t, K, receipts - payments);
    k_[t] = receipts - payments;
    borders(t, K, t, K);
    merge(t, A, t, C);
    centre(t, A, t, C);
    merge(t, F, t, H);
    centre(t, F, t, H);
}

void CashSheet::signatures(int s, int month, int year) {
    const QDate last = QDate(year, month, 1).addMonths(1).addDays(-1);
    centre(s, A, s + 6, K);
    merge(s, H, s, K);
    merge(s + 2, H, s + 2, K);
    merge(s + 6, H, s + 6, K);
    held_->setText(s, H, n_.settingDesa + QStringLiteral(", ") + text::format(last, QStringLiteral("dd mmmm yyyy")));
    held_->setText(s + 2, H, QStringLiteral("Bendahara"));
    held_->setText(s + 6, H, n_.kabagKeuangan);
    held_->setBold(office::Range(s + 6, A, s + 6, K));
    held_->setUnderline(office::Range(s + 6, A, s + 6, K));
    held_->setText(s + 1, D, QStringLiteral("Mengetahui"));
    held_->setText(s + 2, D, n_.titleKades + u' ' + n_.settingDesa);
    held_->setText(s + 6, D, n_.kepalaDesa);
}

int CashSheet::closeMonth(int last, Money receipts, Money payments, int month, int year, const QDate& next) {
    writeBalances(last);
    const int t = last + 1;
    totals(t, receipts, payments);
    const int s = t + 2;
    signatures(s, month, year);
    const int p = s + 8;
    if (office::Sheet* sh = lap_.sheet()) sh->setPageBreakAbove(p);
    held_->setText(p, A, QStringLiteral("PENERIMAAN"));
    held_->setText(p, F, QStringLiteral("PENGELUARAN"));
    merge(p, A, p, D);
    merge(p, F, p, I);
    borders(p, A, p, D);
    borders(p, F, p, I);
    centre(p, A, p + 1, K);
    held_->setBold(office::Range(p, A, p + 1, K));
    const char* heads[] = {"TANGGAL", "URAIAN", "BUKTI", "RUPIAH"};
    for (int c = 0; c < 4; ++c) {
        held_->setText(p + 1, A + c, QString::fromLatin1(heads[c]));
        held_->setText(p + 1, F + c, QString::fromLatin1(heads[c]));
    }
    held_->setText(p, K, QStringLiteral("SALDO"));   // shown by the merged K over both rows
    borders(p, K, p + 1, K);
    held_->setVerticalAlignment(office::Range(p, K, p + 1, K), office::VAlign::Center);
    merge(p, K, p + 1, K);
    borders(p + 1, A, p + 2, D);
    borders(p + 1, F, p + 2, I);
    const int c = p + 2;
    held_->setText(c, A, QStringLiteral("01-") + next.toString(QStringLiteral("MM-yyyy")));
    held_->setText(c, B, QStringLiteral("PINDAHAN DARI BULAN ") + text::monthName(month).toUpper());
    amountCell(c, D, receipts);
    amountCell(c, I, payments);
    amountCell(c, K, receipts - payments);
    k_[c] = receipts - payments;
    top_ = c;
    borders(c, K, c, K);
    // The month is whole: its rows go to the file.
    held_->release();
    return c;
}

void CashSheet::closeYear(int last, Money receipts, Money payments, int month, int year, const QDateTime& now) {
    writeBalances(last);
    const int t = last + 1;
    totals(t, receipts, payments);
    const int s = t + 2;
    signatures(s, month, year);
    held_->setText(s + 11, A, QStringLiteral("Output data ") +
                                  text::format(now.date(), QStringLiteral("dddd, dd mmmm yyyy")) + u' ' +
                                  text::timeText(now.time()));
    held_->release();
}

}  // namespace books
