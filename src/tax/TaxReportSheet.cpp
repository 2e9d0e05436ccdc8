/*
 * Fills a report workbook cell by cell and shows it. A report gets its workbook from open, then
 * passes make a callback that writes the rows, through billList or the smaller steps. The layout
 * hangs on fixed rows: headings in row 4, bills from row 5, the total right after the last bill
 * and the summary two rows below the total.
 */
#include "tax/TaxReportSheet.h"

#include "common/WordMerge.h"
#include "platform/office/Workbook.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Dialogs.h"
#include "tax/TaxForms.h"
#include "tax/TaxReports.h"

#include <QProgressBar>

namespace taxsheet {

std::optional<common::LapExcel> open(const QString& templateFile) {
    common::LapExcel lap;
    if (common::templateReady(templateFile))
        lap = common::lap_template(templateFile, QStringLiteral("Laporan"),
                                   common::OpenMode::NewFromCopy, QStringLiteral("Laporan"));
    // Without a ready template lap keeps no sheet, so this one test covers both a missing template
    // and one that gave no sheet.
    if (!lap.sheet()) {
        ui::msgBox(QStringLiteral("Maaf, pendukung ") + templateFile +
                       QStringLiteral(" tidak kami temukan "),
                   ui::OKOnly | ui::Critical, QStringLiteral("PERINGATAN....!!!"));
        return std::nullopt;
    }
    return lap;
}

void heading(common::LapExcel& lap, const QString& title, const QString& group) {
    lap.write(1, 1, title);
    lap.write(2, 1, QStringLiteral("Kelompok ") + group);
    const char* heads[] = {"No.", "NO. NJOP", "Nama", "Alamat", "NWP", "Tgl. Bayar"};
    const double widths[] = {6, 20, 22, 18, 14, 12};
    for (int c = 1; c <= 6; ++c) {
        lap.write(4, c, QString::fromUtf8(heads[c - 1]));
        lap.sheet()->setColumnWidth(c, widths[c - 1]);
    }
    lap.allBorders(4, 1, 4, 6);
}

// n is the number printed in column A, while row is the sheet row. A bill without a payment date
// gets an empty text in column F.
void billRow(common::LapExcel& lap, int row, int n, const taxreports::Bill& b) {
    lap.write(row, 1, count(n));
    lap.write(row, 2, b.nop);
    lap.write(row, 3, b.name);
    lap.write(row, 4, b.address);
    lap.write(row, 5, text::groupedRupiah(taxreports::amountOf(b.tarif)));
    lap.sheet()->setHorizontalAlignment(office::Range(row, 5), office::HAlign::Right);
    lap.write(row, 6, b.paidDate.isNull() ? QString() : db::asText(b.paidDate));
    lap.centre(row, 6, row, 6);
    lap.allBorders(row, 1, row, 6);
}

void summary(common::LapExcel& lap, int row, const QString& group, text::Money due, text::Money paid) {
    // Unpaid is derived from the other two sums, so the three rows agree: 1000 due and 400 paid
    // leave 600.
    const text::Money unpaid = *text::checkedSub(due, paid);
    lap.allBorders(row, 1, row + 2, 6);
    const QString head = QStringLiteral("Jumlah kelompok ") + group;
    const QString pattern = QStringLiteral("#,###.###%");
    lap.write(row, 1, head + QStringLiteral(" yang seharusnya dibayar"));
    lap.write(row, 5, text::groupedRupiah(due));
    lap.write(row + 1, 1, head + QStringLiteral(" yang telah dibayar"));
    lap.write(row + 1, 5, text::groupedRupiah(paid));
    // With nothing due share gives no value, and column F stays unwritten.
    if (auto s = share(paid, due, pattern)) lap.write(row + 1, 6, *s);
    lap.write(row + 2, 1, head + QStringLiteral(" yang belum dibayar"));
    lap.write(row + 2, 5, text::groupedRupiah(unpaid));
    if (auto s = share(unpaid, due, pattern)) lap.write(row + 2, 6, *s);
}

void billList(common::LapExcel& lap, const BillList& list,
              const std::vector<const taxreports::Bill*>& listed, text::Money listedTotal,
              text::Money due, text::Money paid) {
    heading(lap, list.title, list.group);
    // Starts on the heading row and is raised before each bill, so the first bill lands on row 5
    // with number 1. With no bills it stays 4 and the total takes row 5.
    int row = 4;
    for (const taxreports::Bill* b : listed) {
        ++row;
        billRow(lap, row, row - 4, *b);
    }
    const int t = row + 1;
    lap.write(t, 1, list.totalLabel);
    lap.write(t, 5, text::groupedRupiah(listedTotal));
    if (list.centredTotal) lap.centre(t, 1, t, 6);
    lap.allBorders(t, 1, t, 6);
    lap.merge(t, 1, t, 4);
    lap.sheet()->setBold(office::Range(t, 1, t, 6));
    summary(lap, t + 2, list.group, due, paid);
    // Comes after the optional centring, so E and F end right-aligned either way. With three bills
    // t is 8, the summary fills rows 10 to 12, and the default of 4 aligned rows reaches exactly
    // row 12.
    lap.sheet()->setHorizontalAlignment(office::Range(t, 5, t + list.alignedRows, 6), office::HAlign::Right);
}

void make(common::LapExcel& lap, QProgressBar* bar, const std::function<void()>& fill) {
    bar->setValue(0);
    try {
        fill();
    } catch (const taxreports::TooLarge&) {
        bar->setValue(0);
        ui::msgBox(QStringLiteral("Maaf, jumlah pajak terlalu besar untuk dijumlahkan"),
                   ui::OKOnly | ui::Critical);
        return;
    } catch (const std::exception& e) {
        bar->setValue(0);
        taxforms::reportFailure(e, false);
        return;
    }
    // Reached only when fill returned normally; both handlers return first, so a half-filled
    // workbook is never shown.
    show(lap);
    bar->setValue(0);
}

std::optional<QString> share(text::Money part, text::Money whole, const QString& pattern) {
    if (whole.isZero()) return std::nullopt;
    // A share, not an amount: the ratio of two exact sums.
    return text::formatNumber(double(part.units()) / double(whole.units()), pattern);
}

QString count(long long n) { return text::formatNumber(double(n), QStringLiteral("#,#")); }

void show(common::LapExcel& lap) {
    switch (common::lap_tampil(lap)) {
    case common::Tampil::Opened:
        break;
    case common::Tampil::NotOpened:
        common::tellNotOpened(lap.writtenPath(), QStringLiteral("Laporan"));
        break;
    case common::Tampil::NotWritten:
        // The workbook may have reported its own failure already, and then the general message
        // would tell it twice.
        if (lap.failureTold()) break;
        ui::msgBox(QStringLiteral("Maaf, laporan tidak dapat ditulis"), ui::OKOnly | ui::Critical,
                   QStringLiteral("PERINGATAN....!!!"));
        break;
    }
}

}  // namespace taxsheet
