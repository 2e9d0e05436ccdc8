#pragma once
// The cash report's worksheet: a two-sided cash book with receipts in A to D, payments in F to
// I and the balance in K, cut into month blocks with totals, signatures, a page break, a new
// page heading and a carry-over line. The run (frm_lapkas) decides what goes where; this
// writer only writes it.
//
// A balance cell holds a formula of numbers, the balance above plus the row's receipt minus its
// payment ("=900+250-40"), with its value. The two sides fill their rows each at its own pace,
// so a block's balances are written when the block closes, each from the one above as it ends.
//
// Rows 1 to 6 are made on the sheet; from row 7 the rows are streamed to the file, each month
// block when it is closed (closeMonth, closeYear): the sheet handle shows only the heading.

#include <QDate>
#include <QDateTime>
#include <QString>

#include <map>
#include <memory>

#include "books/Money.h"

namespace common {
class LapExcel;
}
namespace office {
class HeldRows;
}

namespace books {

// The names of the heading and the signature blocks.
struct CashNames {
    QString termDesa = QStringLiteral("Desa");           // status-bar panel 14
    QString titleKades;                                  // status-bar panel 15
    QString termKec = QStringLiteral("Kecamatan");       // Toolbar4 button 2
    QString termKab = QStringLiteral("Kabupaten");       // Toolbar4 button 5
    QString desa, kec, kab;                              // sys_desa, sys_kec, sys_kab
    QString settingDesa;                                 // Setingan field 1
    QString kepalaDesa;                                  // Setingan field 5
    QString kabagKeuangan;                               // Setingan field 7
};

class CashSheet {
public:
    CashSheet(common::LapExcel& lap, CashNames names);
    ~CashSheet();

    // Page set-up and rows 1 to 6.
    void prepare();
    // Row 7: the remainder of the previous year on the side of its sign.
    void opening(const QString& bookYear, Money remainder);
    void receipt(int row, const QDate& date, const QString& uraian, const QString& bukti, Money amount);
    void payment(int row, const QDate& date, const QString& uraian, const QString& bukti, Money amount);
    // Closes the month whose block ends at `last`; returns the row of the carry-over line.
    int closeMonth(int last, Money receipts, Money payments, int month, int year, const QDate& next);
    // Closes the year whose last block ends at `last`.
    void closeYear(int last, Money receipts, Money payments, int month, int year, const QDateTime& now);

    // The balance a row's K cell holds, once its block is closed (tests and callers that check
    // the sheet); the opening and carry-over rows hold theirs as soon as they are written.
    Money balance(int row) const;

    // The number text of an amount in a formula: "1500000", "-250", "12.5".
    static QString formulaNumber(Money v);
    // The number at the start of a text ("2010" -> 2010, "2010/11" -> 2010); 0 when none.
    static qint64 leadingNumber(const QString& text);

private:
    void line(int row, int first, const QDate& date, const QString& uraian, const QString& bukti, Money amount);
    void writeBalances(int last);   // K of the open block's rows, down to `last`
    void totals(int t, Money receipts, Money payments);
    void signatures(int s, int month, int year);
    void amountCell(int row, int col, Money v);
    void borders(int row1, int col1, int row2, int col2);
    void centre(int row1, int col1, int row2, int col2);
    void merge(int row1, int col1, int row2, int col2);

    common::LapExcel& lap_;
    CashNames n_;
    std::unique_ptr<office::HeldRows> held_;   // the rows from 7, until their block is closed
    std::map<int, Money> k_;        // K by row
    std::map<int, Money> d_, i_;    // D and I by row, as written
    int top_ = 7;                   // the row above the open block: the opening or carry-over line
};

}  // namespace books
