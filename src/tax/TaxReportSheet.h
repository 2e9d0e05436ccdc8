#pragma once
// The workbook steps the tax reports share: the template check and its workbook, the heading
// and the bill rows of the list and dated reports, the group's summary block, the shares, and
// the showing. Every figure goes into its cell as formatted text.

#include "common/ExcelTemplate.h"
#include "platform/text/Money.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QProgressBar;

namespace taxreports { struct Bill; }

namespace taxsheet {

// The workbook of a template ("njop2009.dll"), sheet "Laporan", working copy "Laporan". A
// missing template is said ("Maaf, pendukung ... tidak kami temukan ") and gives nothing.
std::optional<common::LapExcel> open(const QString& templateFile);

// A1 the title, A2 "Kelompok " + the group, row 4 the six headings with their borders and the
// widths of columns A to F.
void heading(common::LapExcel& lap, const QString& title, const QString& group);
// A listed bill on its row: the count, NOP, name, address, amount (right) and payment date
// (centred), bordered.
void billRow(common::LapExcel& lap, int row, int count, const taxreports::Bill& b);
// The three rows from `row`: what the group should pay, has paid and has not, with the shares
// ("#,###.###%") when there is anything to pay; bordered.
void summary(common::LapExcel& lap, int row, const QString& group, text::Money due, text::Money paid);

// The body of a list report: the heading, a row per listed bill, the total row after them
// (the label in A merged through D, the amount in E, bold and bordered through F; centred when
// asked) and the group's summary two rows below it. Amounts are right-aligned in E and F from
// the total row through `alignedRows` rows more.
struct BillList {
    QString title, group, totalLabel;
    bool centredTotal = false;
    int alignedRows = 4;
};
void billList(common::LapExcel& lap, const BillList& list,
              const std::vector<const taxreports::Bill*>& listed, text::Money listedTotal,
              text::Money due, text::Money paid);

// Makes a report: `fill` reads the bills and fills the workbook, then it is shown. A sum too
// large to add or a failure is said instead and nothing is shown; the bar ends at 0.
void make(common::LapExcel& lap, QProgressBar* bar, const std::function<void()>& fill);

// part / whole in a percent pattern; nothing when whole is 0.
std::optional<QString> share(text::Money part, text::Money whole, const QString& pattern);
// "#,#" of a count.
QString count(long long n);

// Writes and shows the workbook; a workbook written but not opened says where it is, one not
// written says so.
void show(common::LapExcel& lap);

}  // namespace taxsheet
