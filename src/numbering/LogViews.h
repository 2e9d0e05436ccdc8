#pragma once
// The views of desalog.dll's three logs, each with its "Transfer Excel":
//
//   frm_log       the letter log `log`; a click on the grid lets the label l_index follow the
//                 current row's letter group, and "Khusus Kelompok Surat Terpilih" copies that
//                 group into `showlog` and shows it in frm_logkusus. Its export starts at the
//                 current row (the last row after each activation).
//   frm_logkusus  the chosen group (`showlog`), editable in the grid; closing deletes its rows.
//   frm_logp      the program log `program`; its grid follows the form's size.
//   frm_logdata   the change log `Data`.
//
// The group copy replaces the group view's rows of `showlog` in one transaction (its earlier
// group deleted, then the group copied), so the group view never shows an earlier group, and an
// open group view reads it again. The group view of another program on the office folder keeps
// its own rows in `showlog` beside these: neither shows, edits, exports or deletes the other's.

#include "platform/ui/BoundGrid.h"
#include "platform/ui/Form.h"

#include <memory>
#include <vector>

namespace common { class WorkRows; }

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace ui { class Timer; }

// What the four views share: a grid over one table of desalog.dll, moved to its last row at
// each activation, and the export button.
class LogView : public ui::Form {
    Q_OBJECT
public:
    ui::BoundGrid* DBGrid1 = nullptr;
    QPushButton* Command1 = nullptr;   // "Transfer Excel"

    virtual void Command1_Click() = 0;
    // Reads the table again.
    void reload();

protected:
    LogView(const char* name, const QString& caption, const QString& table);
    void Form_Load() override;
    void Form_Activate() override;
    virtual std::vector<ui::GridColumn> columns() const = 0;
    // The rows of the table the view lists: all of them unless it keeps rows of its own.
    virtual db::Criteria rowsShown() const { return {}; }
    QVBoxLayout* layout_ = nullptr;
    QWidget* buttons_ = nullptr;   // the row under the grid
    QString table_;
    db::DatabasePtr db_;
    bool lastOnActivate_ = true;
};

class frm_log : public LogView {
    Q_OBJECT
public:
    frm_log();
    QLabel* l_index = nullptr;
    QPushButton* Command5 = nullptr;   // "Khusus Kelompok Surat Terpilih"
    ui::Timer* Timer1 = nullptr;

    void DBGrid1_Click();
    void Timer1_Timer();
    void Command1_Click() override;
    void Command5_Click();

protected:
    std::vector<ui::GridColumn> columns() const override;
};

class frm_logkusus : public LogView {
    Q_OBJECT
public:
    frm_logkusus();
    ~frm_logkusus() override;
    void Command1_Click() override;
    // Copies the rows of `log` of the letter group into `showlog` as this view's, in place of
    // the group it showed, in one transaction; the grid lists them. False, after telling why,
    // when nothing could be copied (the view keeps what it showed).
    bool copyGroup(const QString& group);

protected:
    void Form_Unload(int& cancel) override;
    std::vector<ui::GridColumn> columns() const override;
    db::Criteria rowsShown() const override;

private:
    std::unique_ptr<common::WorkRows> group_;   // its rows of `showlog`
};

class frm_logp : public LogView {
    Q_OBJECT
public:
    frm_logp();
    ui::Timer* Timer1 = nullptr;
    void Timer1_Timer();
    void Command1_Click() override;

protected:
    std::vector<ui::GridColumn> columns() const override;
};

class frm_logdata : public LogView {
    Q_OBJECT
public:
    frm_logdata();
    void Command1_Click() override;

protected:
    std::vector<ui::GridColumn> columns() const override;
};
