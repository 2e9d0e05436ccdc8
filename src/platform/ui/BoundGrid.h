#pragma once
// A grid bound to rows, read-only unless one row is opened for editing from code: a table (optionally filtered and sorted) of a database, a
// query written by the program, or rows held in memory. Columns are chosen by field position,
// each with its caption.
//
//   grid->bindTable(db, "PENDUDUK", {{Penduduk::NoInduk, "No Induk"}, {Penduduk::Nama, "Nama"}},
//                   db::Criteria::prefix(Penduduk::Nama, typed), {{Penduduk::Nama}});
//   connect(grid, &ui::BoundGrid::rowSelected, this, [this](int row) { ... });
//   QString nik = db::asText(grid->currentValue(Penduduk::NoInduk));
//
// Each column is as wide as its caption (or the width it is given) and grows to show the widest
// value of the rows in sight, as they come into sight (shown, bound, scrolled, grown, read again),
// never wider than the screen; only those rows are measured, so a grid over a whole register
// measures a screenful. A column never narrows under the same header; a width a form sets is its
// least, as a given one is; a width the user sets on the header (dragging a column's edge) stays.
//
// Rows are read lazily, a window at a time (only the rowids of a table are held), so a grid
// over 100,000 rows opens and scrolls without reading them all. refresh() reads again (after
// writes); the current row stays at its position when it still exists. A grid that cannot read
// its rows again (the disk gone bad after a failed write, the file damaged) throws nothing into
// the handler that asked: it shows no rows under its columns, says why across its empty rows
// (readFailure()), and the clerk is told once (ui::reportUnreadable); the next refresh that
// reads them shows them again.
// "Position" of a value = field position in the table (or column of the query / memory row),
// not the grid column. An empty column list shows every field, captioned with its name.
// Dates show as "dd-mm-yyyy", followed by "hh:mm:ss" when a value has a time of day; give a column its own `format` to show a value differently.
//
// Editable mode (setEditable(true); tables and memory rows): a cell edited in the grid is written
// to its row at once (the value as typed, into the column's field); Delete removes the current
// row, addRow() appends one. A write the database refuses changes nothing and is told through
// writeFailed(); the grid then shows the stored value again. So is a write into a row that was
// changed or deleted elsewhere since the grid showed it (db::RowChanged).

#include <QTableView>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

#include "platform/db/Database.h"

namespace ui {

struct GridColumn {
    int field = 0;
    QString caption;
    // Pixels: the column's least width; -1 = as wide as its caption. Either way the column grows
    // to the widest value in sight (see BoundGrid).
    int width = -1;
    std::function<QString(const QVariant&)> format = {};   // empty = default text
    // Editable mode: the value a typed text is written as (an amount read by the amount
    // reader); it throws to refuse the text, whose message writeFailed tells. Empty: the text.
    std::function<QVariant(const QString&)> parse = {};
    bool locked = false;   // never edited in the editable mode
    Qt::Alignment align = {};   // the cells' alignment; empty = the view's default (left)
};

// The width of a column that shows the given number of characters (digits of the program's
// font) whole, cell margins included.
int widthForChars(int chars);

class GridModel;

class BoundGrid : public QTableView {
    Q_OBJECT
    Q_PROPERTY(QString readFailure READ readFailure)
public:
    explicit BoundGrid(QWidget* parent = nullptr);
    ~BoundGrid() override;

    // A table of the database, rows in stored order unless `order` is given.
    void bindTable(db::DatabasePtr db, const QString& table, std::vector<GridColumn> columns = {},
                   const db::Criteria& filter = {}, const db::Sort& order = {});
    // A query written by the program (never built from typed text); values bound. Read in
    // pages with LIMIT/OFFSET, so give it an ORDER BY when the order matters.
    void bindQuery(db::DatabasePtr db, const QString& sql, const std::vector<QVariant>& params,
                   std::vector<GridColumn> columns);
    // Rows in memory (copied).
    void bindRows(std::vector<std::vector<QVariant>> rows, std::vector<GridColumn> columns);
    // Other rows in memory under the columns a grid of rows in memory shows already: its
    // columns and header stay as they are (nothing of them is measured again), the first row
    // becomes current. A grid bound to anything else gets the rows bound with its columns.
    void replaceRows(std::vector<std::vector<QVariant>> rows);
    void unbind();
    // No rows, the columns and header kept (a list emptied before it is searched again). The
    // next binding with the same captions and widths keeps the header as it is: its rows come
    // as inserted rows, nothing of the columns is measured again.
    void emptyRows();

    // Reads the rows again; false when they could not be read (see above).
    bool refresh();
    // Why the rows could not be read at the last refresh; empty when they were (or the grid was
    // bound since).
    const QString& readFailure() const { return readFailure_; }

    long long rowCount() const;
    // Rows are read from the source in blocks of BlockRows when one of them is first needed;
    // the grid keeps the BlocksKept blocks used last. rowsRead counts the rows read so far.
    static constexpr long long BlockRows = 64;   // a screen or two, one block of the cursor
    static constexpr int BlocksKept = 32;
    long long rowsRead() const;
    // Values of a whole row by position (all fields of a table row); empty when out of range.
    std::vector<QVariant> row(long long index) const;
    // The database rowid of a table row; -1 for queries, memory rows and out of range.
    long long rowId(long long index) const;

    // Current row: -1 when none.
    long long currentRowIndex() const;
    void setCurrentRowIndex(long long index);
    std::vector<QVariant> currentRow() const;
    QVariant currentValue(int field) const;     // null when no current row
    long long currentRowId() const;
    // A table row as the grid shows it (the values read for its columns, other fields empty,
    // and the fields its columns show), for a correction that writes it back only while the
    // stored row still holds them (db::Database::requireShown, db::Recordset::edit(shown)).
    // Every write of the grid itself is guarded so (a row the disk could not give back refuses
    // it with that failure, for it is no row changed). Empty when out of range.
    db::ShownRow shownRow(long long index) const;

    // Text shown in a cell (grid row, grid column).
    QString cellText(long long row, int column) const;

    // --- Editing one row in place (a table bound with bindTable only) ---
    // beginRowEdit() opens the current row: its cells (every column) can be edited in place,
    // the current cell with a floating editor. The edits are held in the grid until the row is
    // committed: commitRowEdit(), leaving the row (which also ends the edit state) or
    // endRowEdit(). A commit writes the changed fields of that row, found by its rowid, in one
    // update inside one transaction; a cell of a date field reads as it is shown
    // ("dd-mm-yyyy") and an empty cell of a non-text field is null. A write the database
    // refuses (too wide, not a date, busy file) writes nothing: editRefused(message) is
    // emitted and the row shows what is stored again.
    bool beginRowEdit();               // false when no row is current or the rows are no table
    bool commitRowEdit();              // false when a write was refused
    void endRowEdit();                 // commits, then back to the read-only state
    bool rowEditing() const;
    long long editRowIndex() const;    // -1 when no row is open for editing
    // Editable mode (see above).
    void setEditable(bool on);
    bool isEditable() const { return editable_; }
    // What a user's edit of a cell does; false when refused (not editable, or the write failed).
    bool setCellText(long long row, int column, const QString& text);
    // Deletes the current row (the Delete key); false when there is none or it failed.
    bool deleteCurrentRow();
    // Appends a row (values by field position; missing ones empty); false when it failed.
    bool addRow(const std::vector<QVariant>& values = {});
    // The last write the grid told as refused (writeFailed, editRefused), in a form's words
    // (db::failureText): its lead and tail when nothing was written, the data layer's own words
    // when the commit may have written it. A handler of those signals tells the clerk so.
    QString failureText(const db::FailureWords& words) const;

signals:
    // The current row changed (user or code); -1 when the grid lost its rows.
    void rowSelected(long long index);
    // A row was double-clicked or Enter was pressed on it.
    void rowChosen(long long index);
    // A commit of the row being edited was refused; nothing of it was written.
    void editRefused(const QString& message);
    // The edit state ended (the row was left or endRowEdit ran).
    void rowEditEnded();
    // An edit, deletion or addition the database refused (editable mode).
    void writeFailed(const QString& message);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setSource(std::unique_ptr<class GridSource> source, std::vector<GridColumn> columns);
    void measureScreen();
    // Widens the columns to the widest value of the rows in sight, up to the screen's width (a
    // grid not shown has none in sight).
    void fitColumnsToRowsInSight();
    void fitSoon();   // the same once the events at hand are done (coalesced)
    void setOwnWidth(int column, int width);
    int widestColumn() const;
    GridModel* model_;
    long long lastRow_ = -1;
    bool editable_ = false;
    bool sizing_ = false;                 // the grid itself is setting a width
    bool fitQueued_ = false;              // a fit waits for the scrolled rows to stand
    bool headerHeld_ = false;             // the user presses on the header
    std::vector<bool> userSized_;         // column widths the user set on the header
    QString readFailure_;                 // the rows could not be read again: why
};

}  // namespace ui
