#include "books/CashSheet.h"

#include "common/ExcelTemplate.h"
#include "platform/office/Workbook.h"
#include "platform/text/Dates.h"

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

CashSheet::CashSheet(common::LapExcel& lap, CashNames names) : lap_(lap), n_(std::move(names)) {}

QString CashSheet::formulaNumber(Money v) {
    static_assert(kRupiah == 10000, "four decimals of a rupiah");
    const bool neg = v < 0;
    const quint64 mag = neg ? quint64(-(v + 1)) + 1 : quint64(v);
    // Written from the right into a buffer: a report writes two or three of these per line.
    char buf[32];
    char* const end = buf + sizeof buf;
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
    lap_.write(row, col, rupiahValue(v));
    if (office::Sheet* s = lap_.sheet()) s->setNumberFormat(office::Range(row, col), QString::fromLatin1(kAmount));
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
}

void CashSheet::opening(const QString& bookYear, Money v) {
    const int row = 7;
    const QString before = QString::number(leadingNumber(bookYear) - 1);
    const QString dateText = QStringLiteral("01/01/") + bookYear;
    const QDate date = QDate::fromString(dateText, QStringLiteral("dd/MM/yyyy"));
    const QVariant dateCell = date.isValid() ? QVariant(date) : QVariant(dateText);
    const bool left = v >= 0;
    const int first = left ? A : F;
    const QString label = v > 0   ? QStringLiteral("SISA LEBIH TAHUN LALU [")
                          : v < 0 ? QStringLiteral("KEKURANGAN TAHUN LALU [")
                                  : QStringLiteral("SISA TAHUN LALU [");
    if (date.isValid()) {
        if (office::Sheet* s = lap_.sheet()) s->setDate(row, first, date, QStringLiteral("dd/mm/yyyy"));
    } else {
        lap_.write(row, first, dateCell);
    }
    lap_.write(row, first + 1, label + before + u']');
    k_[row] = v;
    amountCell(row, K, v);
    amountCell(row, first + 3, v);   // the amount as it is, a shortfall with its sign
    (left ? d_ : i_)[row] = v;
    if (office::Sheet* s = lap_.sheet()) s->setWrapText(office::Range(row, first + 1));
    lap_.allBorders(row, A, row, D);
    lap_.allBorders(row, F, row, I);
    lap_.allBorders(row, K, row, K);
}

// --- Lines ---

void CashSheet::line(int row, int first, const QDate& date, const QString& uraian, const QString& bukti,
                     Money amount) {
    office::Sheet* s = lap_.sheet();
    if (s) s->setWrapText(office::Range(row, first + 1));
    if (s) s->setTypedText(row, first, u'\'' + lineDate(date));
    lap_.write(row, first + 1, uraian);
    lap_.write(row, first + 2, bukti);
    amountCell(row, first + 3, amount);
    (first == A ? d_ : i_)[row] = amount;
    writeBalance(row);
    // The row's lines on both sides, drawn when the row is first written (the other side's
    // line later finds them there).
    if (d_.count(row) + i_.count(row) == 1) {
        lap_.allBorders(row, A, row, D);
        lap_.allBorders(row, F, row, I);
        lap_.allBorders(row, K, row, K);
    }
}

void CashSheet::receipt(int row, const QDate& date, const QString& uraian, const QString& bukti, Money amount) {
    line(row, A, date, uraian, bukti, amount);
}

void CashSheet::payment(int row, const QDate& date, const QString& uraian, const QString& bukti, Money amount) {
    line(row, F, date, uraian, bukti, amount);
}

void CashSheet::writeBalance(int row) {
    Money value = balance(row - 1);
    QString text = u'=' + formulaNumber(value);
    if (auto it = d_.find(row); it != d_.end()) {
        text += u'+' + formulaNumber(it->second);
        value += it->second;
    }
    if (auto it = i_.find(row); it != i_.end()) {
        text += u'-' + formulaNumber(it->second);
        value -= it->second;
    }
    const bool first = k_.find(row) == k_.end();
    k_[row] = value;
    lap_.formula(row, K, text, rupiahValue(value));
    if (!first) return;   // the cell has its format from the row's first line
    if (office::Sheet* s = lap_.sheet()) s->setNumberFormat(office::Range(row, K), QString::fromLatin1(kAmount));
}

// --- Closing ---

void CashSheet::totals(int t, Money receipts, Money payments) {
    office::Sheet* s = lap_.sheet();
    if (s) s->setWrapText(office::Range(t, B));
    lap_.write(t, B, QStringLiteral("JUMLAH PENERIMAAN"));
    amountCell(t, D, receipts);
    lap_.allBorders(t, A, t, D);
    lap_.allBorders(t, F, t, I);
    if (s) s->setWrapText(office::Range(t, G));
    lap_.write(t, G, QStringLiteral("JUMLAH PENGELUARAN"));
    amountCell(t, I, payments);
    amountCell(t, K, receipts - payments);
    k_[t] = receipts - payments;
    lap_.allBorders(t, K, t, K);
    lap_.mergeLabel(t, A, t, C);
    lap_.centre(t, A, t, C);
    lap_.mergeLabel(t, F, t, H);
    lap_.centre(t, F, t, H);
}

void CashSheet::signatures(int s, int month, int year) {
    const QDate last = QDate(year, month, 1).addMonths(1).addDays(-1);
    lap_.centre(s, A, s + 6, K);
    lap_.merge(s, H, s, K);
    lap_.merge(s + 2, H, s + 2, K);
    lap_.merge(s + 6, H, s + 6, K);
    lap_.write(s, H, n_.settingDesa + QStringLiteral(", ") + text::format(last, QStringLiteral("dd mmmm yyyy")));
    lap_.write(s + 2, H, QStringLiteral("Bendahara"));
    lap_.write(s + 6, H, n_.kabagKeuangan);
    if (office::Sheet* sh = lap_.sheet()) {
        sh->setBold(office::Range(s + 6, A, s + 6, K));
        sh->setUnderline(office::Range(s + 6, A, s + 6, K));
    }
    lap_.write(s + 1, D, QStringLiteral("Mengetahui"));
    lap_.write(s + 2, D, n_.titleKades + u' ' + n_.settingDesa);
    lap_.write(s + 6, D, n_.kepalaDesa);
}

int CashSheet::closeMonth(int last, Money receipts, Money payments, int month, int year, const QDate& next) {
    const int t = last + 1;
    totals(t, receipts, payments);
    const int s = t + 2;
    signatures(s, month, year);
    const int p = s + 8;
    lap_.pageBreakAbove(p);
    lap_.write(p, A, QStringLiteral("PENERIMAAN"));
    lap_.write(p, F, QStringLiteral("PENGELUARAN"));
    lap_.merge(p, A, p, D);
    lap_.merge(p, F, p, I);
    lap_.allBorders(p, A, p, D);
    lap_.allBorders(p, F, p, I);
    lap_.centre(p, A, p + 1, K);
    if (office::Sheet* sh = lap_.sheet()) sh->setBold(office::Range(p, A, p + 1, K));
    const char* heads[] = {"TANGGAL", "URAIAN", "BUKTI", "RUPIAH"};
    for (int c = 0; c < 4; ++c) {
        lap_.write(p + 1, A + c, QString::fromLatin1(heads[c]));
        lap_.write(p + 1, F + c, QString::fromLatin1(heads[c]));
    }
    lap_.write(p + 1, K, QStringLiteral("SALDO"));
    lap_.allBorders(p, K, p + 1, K);
    if (office::Sheet* sh = lap_.sheet()) sh->setVerticalAlignment(office::Range(p, K, p + 1, K), office::VAlign::Center);
    lap_.mergeLabel(p, K, p + 1, K);
    lap_.allBorders(p + 1, A, p + 2, D);
    lap_.allBorders(p + 1, F, p + 2, I);
    const int c = p + 2;
    if (office::Sheet* sh = lap_.sheet())
        sh->setTypedText(c, A, QStringLiteral("'01-") + next.toString(QStringLiteral("MM-yyyy")));
    lap_.write(c, B, QStringLiteral("PINDAHAN DARI BULAN ") + text::monthName(month).toUpper());
    amountCell(c, D, receipts);
    amountCell(c, I, payments);
    amountCell(c, K, receipts - payments);
    k_[c] = receipts - payments;
    lap_.allBorders(c, K, c, K);
    return c;
}

void CashSheet::closeYear(int last, Money receipts, Money payments, int month, int year, const QDateTime& now) {
    const int t = last + 1;
    totals(t, receipts, payments);
    const int s = t + 2;
    signatures(s, month, year);
    lap_.write(s + 11, A, QStringLiteral("Output data ") + text::format(now.date(), QStringLiteral("dddd, dd mmmm yyyy")) +
                              u' ' + text::timeText(now.time()));
}

}  // namespace books
