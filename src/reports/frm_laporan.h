#pragma once
// "Rincian data Katergori bertingkat": the result grid of the statistical reports. It lists
// the detail rows this program's reports wrote into "Template Penduduk" (C:\intel\penduduk.prn)
// by ascending key, states how many there are, and makes the recap ("Global"), the per-family
// workbook ("Per KK") and the all-rows workbook ("Semua Data"). Closing it deletes its detail
// rows. The rows another program's reports keep in the same table are never listed, counted
// or written into its workbooks, and that program's run or closing leaves these.
//
// Reports reach it through resultgrid::show (common/ResultGrid.h), which calls serahkan()
// before the grid is shown.

#include <QDate>
#include <QString>

#include <memory>

#include "common/ResultGrid.h"
#include "platform/db/Database.h"
#include "platform/ui/Form.h"

class QLabel;
class QProgressBar;
class QPushButton;
class Menu_Utama;
namespace ui {
class BoundGrid;
class Timer;
}
namespace office {
class Workbook;
class SheetStream;
}
namespace common { class WorkRows; }

class frm_laporan : public ui::Form {
    Q_OBJECT
public:
    frm_laporan();
    ~frm_laporan() override;

    QLabel* Label1 = nullptr;     // report title
    QLabel* l_dc = nullptr;       // criteria line
    QLabel* Label2 = nullptr;     // count line
    ui::BoundGrid* DBGrid1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* Command2 = nullptr;   // "Global"
    QPushButton* Command3 = nullptr;   // "Per KK"
    QPushButton* Command1 = nullptr;   // "Semua Data"
    QPushButton* Command4 = nullptr;   // "Keluar"
    ui::Timer* Timer1 = nullptr;

    // Takes a report's hand-over; reads the rows again when the grid is loaded.
    void serahkan(const resultgrid::HandOver& h);
    // The hand-over count ("dt_posisi"'s flag): decimal digits.
    QString jumlah() const { return count_; }
    QDate reportDate() const { return reportDate_; }
    // Width of the grid in twips (11400 while a workbook is made).
    int gridTwips() const { return gridTwips_; }
    QString lastWorkbook() const { return lastWorkbook_; }

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Timer1_Timer();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

private:
    Menu_Utama* menu() const;
    void bind();
    long long rowCount() const;
    long long stamp() const;        // the scratch file's change stamp; -1 when unreadable
    bool gridCurrent() const;       // the grid's rows are the table's as it stands
    QStringList positions() const;
    void setGridTwips(int twips);
    QString regionLine() const;
    // What the per-family blocks counted, and the row of their last member.
    struct FamilyTotals {
        int lastRow = 6;
        long long blocks = 0, men = 0, women = 0, others = 0;
    };
    void familyRows(office::Workbook& book, office::SheetStream& stream, const QString& hamletTerm,
                    FamilyTotals& totals);

    db::DatabasePtr prn_;
    std::shared_ptr<common::WorkRows> rows_;   // the detail rows it lists
    // The file's change stamp when the grid read its rows: while it holds, the grid's rows and
    // count are the table's.
    long long boundStamp_ = -1;
    QString count_ = QStringLiteral("0");
    QDate reportDate_;
    std::vector<counting::ListCount> counts_;   // the counters of the run listed
    int gridTwips_ = 11880;
    QString lastWorkbook_;
};
