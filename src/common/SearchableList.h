#pragma once
// The searchable list: one table of a database shown in a grid, a search column chosen from
// the shared column list `Pencarian`, a search box that moves to the first row whose value in
// that column begins with the typed text on every key release, a find-next that steps through
// the further matches with a question at each, a detail panel refreshed by a timer, and the
// export of its rows into a workbook. The resident search window is its first member;
// the event list views are members with their own tables, detail rules and questions.
//
// A member gives its parameters (ListParams) to the constructor and overrides the hooks:
//   detailRule()       fills the detail panel from the current row (timer tick)
//   askNext()          the find-next question for a matching row
//   handOver()         what the find-next does on "hand over" (the resident picker)
//   closingSteps()     what closing gives back to the opener
// Searching is a bound query on the table (an index range for a prefix), never a scan in C++:
// the typed text is a bound value and "%" or "_" in it are plain characters.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

#include "platform/db/Database.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QGridLayout;
class QHBoxLayout;

namespace ui {
class PictureBox;
class Timer;
}  // namespace ui

namespace common {

struct ListParams {
    QString caption;                     // window caption
    QString databaseFile;                // in the program folder, e.g. "penduduk.mdb"
    QString table;                       // e.g. "PENDUDUK"
    std::vector<ui::GridColumn> columns; // grid columns by field position
    // Fields the program reads of the table: a file whose table has fewer (damaged or older)
    // is reported and not opened. 0: not checked.
    int fieldCount = 0;
    // Order of the rows (cursor and grid); empty: the order in which they were added. The
    // fields of the order get an index when the list opens.
    db::Sort order = {};
    // The rows listed (cursor, grid, searches, export): every row of the table unless this
    // says otherwise (a result table shared with other programs: this program's own rows).
    db::Criteria filter = {};
};

// One column of an export: the title in the titles row and the cell text of a row.
struct ExportColumn {
    QString title;
    std::function<QString(const db::Recordset&)> value;
};

struct ExportPlan {
    QString sheetName;                   // also the base of the workbook's file name
    std::vector<QStringList> headRows;   // rows written above the titles (may be empty rows)
    std::vector<ExportColumn> columns;
};

class SearchableList : public ui::Form {
    Q_OBJECT
public:
    explicit SearchableList(ListParams params, QWidget* parent = nullptr);
    ~SearchableList() override;

    // --- controls, with the system's names ---
    ui::BoundGrid* DBGrid1 = nullptr;
    QComboBox* Combo1 = nullptr;     // names of the search columns
    QComboBox* Combo2 = nullptr;     // their field numbers (hidden), same position as Combo1
    QLineEdit* Txt_cari = nullptr;
    QPushButton* Command2 = nullptr; // find-next; caption written by the timer
    // Navigation bar of the table (first, previous, caption, next, last).
    QPushButton* navFirst = nullptr;
    QPushButton* navPrevious = nullptr;
    QLabel* navCaption = nullptr;
    QPushButton* navNext = nullptr;
    QPushButton* navLast = nullptr;
    QPushButton* Command1 = nullptr; // "Transfer Excel"
    QPushButton* Command4 = nullptr; // "Keluar"
    QProgressBar* Progres1 = nullptr;
    ui::PictureBox* Image1 = nullptr;
    QLabel* l_nama = nullptr;
    QLabel* l_kelamin = nullptr;
    QLabel* l_agama = nullptr;
    QLabel* l_usia = nullptr;
    QLabel* l_kerja = nullptr;
    QLabel* l_alamat = nullptr;
    QLabel* l_ortu = nullptr;
    ui::Timer* Timer1 = nullptr;

    // The table's cursor (the current row of every action); nullptr when it failed to open.
    db::Recordset* dt_penduduk() const { return rs_.get(); }
    db::DatabasePtr database() const { return db_; }
    // The first row of Setingan (setting.mdb), read at load; empty when unreadable.
    const std::vector<QVariant>& setingan() const { return setingan_; }
    QString setingText(int field) const;

    // The find-next (Enter in the search box, Command2).
    void LanJut();
    // The incremental search for the text of the search box (every key release).
    void cariAwal();
    // Column choice: Combo2 follows Combo1 and the focus goes to the search box.
    virtual void Combo1_Click();
    // The timer tick: find-next caption and detail panel.
    void Timer1_Timer();

    // The field number of the chosen column (0 when none or not a number).
    int searchField() const;
    // Whether a row is current.
    bool hasCurrent() const;
    // Leaves the cursor after its last row (no current row) and the grid without a selection.
    void moveAfterLast();
    // Moves the cursor (and the grid) to a position.
    void moveTo(long long position);
    // Reads the rows again (after writes) and makes the first row current.
    void requeryList();

    // Writes the rows listed into a new workbook, row by row straight to the file, every value
    // a text cell; shows it in the spreadsheet program. Returns the file written, or an empty
    // text after telling the user why nothing could be written. A workbook written that no
    // spreadsheet program opens is done: the user is told where it is and its path returned.
    // progress gets 0..100.
    QString exportTable(const ExportPlan& plan, const std::function<void(int)>& progress);

    // Position in the column list of Setingan field 27 and the rebuild of both lists.
    void fillChooser();

    // The prefix test of the searches on the current row (text trimmed at both ends; a blank
    // text passes every row, a missing value fails every other).
    bool passes(const QString& typed) const;

protected:
    enum class NextAnswer { Next, Stop, HandOver };
    // The question of the find-next for the current row; prefix = its first n characters in
    // upper case.
    virtual NextAnswer askNext(const QString& prefix) = 0;
    virtual void handOver() {}
    // Fills the detail panel from the current row (only called with a current row).
    virtual void detailRule() {}
    // Detail panel when there is no current row.
    virtual void noCurrentRow() {}
    // Runs at every way of closing, before the window goes.
    virtual void closingSteps() {}

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    // Layout pieces a member adds to.
    QHBoxLayout* buttonRow() const { return buttonRow_; }
    QGridLayout* panelGrid() const { return panelGrid_; }
    QWidget* leftPanel() const { return leftPanel_; }
    QWidget* navigationBar() const { return navBar_; }
    // Lays the detail panel out anew: one row per caption and value control, top to bottom;
    // the value labels of the design that are not named are hidden.
    void arrangePanel(const std::vector<std::pair<QString, QWidget*>>& rows);

    // Selects the default column (Setingan field 27) after fillChooser, when the list opens; on
    // coming back to it, the column the clerk had chosen before the chooser was filled again
    // stands again, quietly.
    void selectDefaultColumn();
    // The criterion of the prefix test for typed text (empty criterion for blank text).
    db::Criteria prefixCriteria(const QString& typed) const;
    void syncGrid();
    // Reads the photo path rule: folder (or the default folder) and file; placeholder first.
    void showPhoto(const QString& folder, const QString& file);
    // The detail lines of a row that keeps a resident's fields at the register's positions:
    // name with its titles, NIK, work, address (RT/RW hamlet), parents and photo.
    void showResidentLines(const db::Recordset& rs);
    // Its birth date; none when the field holds no date.
    static QDate birthDate(const db::Recordset& rs);

private:
    int chosenColumn_ = -1;       // the column chosen when fillChooser filled the lists again
    bool columnProposed_ = false; // the default column has been chosen once
    void buildControls();
    void openSources();
    void ensureIndex(int field);

    ListParams p_;
    db::DatabasePtr db_;
    std::unique_ptr<db::Recordset> rs_;
    db::DatabasePtr setting_;   // the settings file, opened at load, for the chooser's lists too
    std::vector<QVariant> setingan_;
    QHBoxLayout* buttonRow_ = nullptr;
    QGridLayout* panelGrid_ = nullptr;
    QWidget* leftPanel_ = nullptr;
    QWidget* navBar_ = nullptr;
    std::vector<QLabel*> panelCaptions_;
    bool syncing_ = false;
};

}  // namespace common
