#pragma once
// What the peers of the benchmarks share. A pair is our side ("_Rukama") beside a peer that does
// the same work as well as a careful programmer would ("_Sqlite", "_Widgets", "_QTable",
// "_Xlsxwriter", ...); before either side is timed the pair is run once and the peer's result
// compared with ours, and a difference stops the benchmark with an error (bench::differs).
//
//   WidgetsFloor   the least a look-up shown in a form's boxes costs: the bare statement, then
//                  the boxes that differ written by the widgets' own setters with what the form
//                  showed for the same resident
//   PlainTable     a plain QTableWidget window filled with the rows a list view shows
//   sheetCells     a workbook's sheet read back, to compare two workbooks cell by cell
//   boxesShown     the boxes a side showed, each as the clerk meets it, to compare two sides'

#include <QDate>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class QWidget;
struct sqlite3;
struct sqlite3_stmt;
namespace benchmark { class State; }
namespace ui {
class BoundGrid;
class DatePicker;
class PictureBox;
}

namespace bench {

// Stops the benchmark with "<what>: <why>" when why is not empty; true when it stopped it.
bool differs(benchmark::State& state, const QString& what, const QString& why);
// The same for a plain yes or no.
bool differs(benchmark::State& state, const QString& what, bool same);

// A column of the current row of a statement as text; a null reads as the empty text.
QString columnText(sqlite3_stmt* st, int column);

// ---- look-ups shown in boxes

// The boxes of a form and what they showed after a look-up, one sample per resident. Line
// boxes (the lists' own among them), labels, date pickers (written as dates), lists (their
// chosen entry; a list with a line box chosen quietly, as the forms choose the entry equal to
// the text they show, then its text) and picture boxes (the file shown: read again by its
// content and set as the label's picture when another is shown) are taken; a box inside a date
// picker is the picker's.
class WidgetsFloor {
public:
    explicit WidgetsFloor(QWidget* form);
    // What the form shows now, as the next sample.
    void capture();
    size_t samples() const { return samples_.size(); }
    // Writes sample k into the boxes whose content differs, by the widgets' own setters.
    void show(size_t k);
    // The text sample k showed in a line box (empty when the box is not one of the form's).
    QString textOf(size_t k, const QLineEdit* box) const;

private:
    struct Sample {
        std::vector<QString> edits, labels;
        std::vector<QDate> dates;
        std::vector<int> lists, choices;
        std::vector<QString> pictures;
    };
    std::vector<QLineEdit*> edits_;
    std::vector<QLabel*> labels_;
    std::vector<ui::DatePicker*> dates_;
    std::vector<QComboBox*> lists_, choices_;   // without and with a line box
    std::vector<ui::PictureBox*> pictures_;
    std::vector<QString> pictureShown_;         // the file each shows now
    std::vector<Sample> samples_;
};

// ---- list views beside a plain table

// The rows a grid shows in its viewport: its column captions and each row's cell texts.
struct ShownRows {
    QStringList captions;
    std::vector<int> widths;
    std::vector<QStringList> rows;
    long long first = 0;   // the grid row of the first shown
    QSize size;            // the grid's size
};
ShownRows shownRows(const ui::BoundGrid* grid);

// A window holding a plain QTableWidget of the grid's size and columns, filled with rows of
// texts and shown; made and shown by open(), gone with the object.
class PlainTable {
public:
    PlainTable(QStringList captions, std::vector<int> widths, QSize size);
    ~PlainTable();
    // Makes the window, fills the table with the rows (a caption line above it) and shows it;
    // the row `current` is made current (and scrolled to).
    void open(const std::vector<QStringList>& rows, const QString& caption, int current = 0);
    // What its cells hold (to compare with the grid's).
    std::vector<QStringList> cells() const;
    void close();

private:
    QStringList captions_;
    std::vector<int> widths_;
    QSize size_;
    std::unique_ptr<QWidget> window_;
    QTableWidget* table_ = nullptr;
};

// A column of the current row of a bare statement as a grid shows a field of that type: a
// date "dd-mm-yyyy" (a time of day after it when there is one), a whole number without
// decimals, a null as the empty text.
QString gridText(sqlite3_stmt* st, int column, int fieldType);

// A plain QTableWidget kept open in a window of the grid's size, refilled with rows of texts by
// its own setters (the floor of a view whose grid shows a few rows at a time).
class TableFloor {
public:
    TableFloor(const QStringList& captions, const std::vector<int>& widths, QSize size);
    ~TableFloor();
    void fill(const std::vector<QStringList>& rows);

private:
    std::unique_ptr<QTableWidget> table_;
};

// The first differing row of two lists of row texts ("" when equal).
QString compareRows(const std::vector<QStringList>& ours, const std::vector<QStringList>& theirs);

// ---- what two sides wrote

// Every row a statement gives, each column as its storage kind and its text ("3:abc"; 5 for a
// null), columns joined by "|": to compare what two sides wrote, value and kind.
std::vector<QString> storedRows(sqlite3* h, const std::string& sql);
// The first differing row of two such lists ("" when equal).
QString compareStored(const std::vector<QString>& ours, const std::vector<QString>& theirs);
// The same statement stepped on two database files side by side: the first row where they
// differ in a value or its kind, or in their number of rows ("" when equal); `rows` gets the
// rows compared. For tables too large to hold as texts.
QString compareFiles(const QString& ours, const QString& theirs, const std::string& sql, long long* rows = nullptr);

// ---- the boxes a side showed

// Every box the installed dialogs have recorded, each on one line as the clerk meets it: its
// kind, buttons, icon, default button and what Escape answers, title, text, the default text of
// an input box, a chooser's filter, and the answer it gave. Two sides compared by these lines
// showed the same boxes and went on with the same answers.
QStringList boxesShown();
// The first differing box of two such lists ("" when equal).
QString compareBoxes(const QStringList& ours, const QStringList& theirs);

// ---- workbooks

using Cells = std::vector<std::vector<QVariant>>;
// The rows of a workbook's sheet (the first when no name is given) as read back: an empty
// text read as no value, trailing empty cells and rows dropped.
Cells sheetCells(const QString& path, const QString& sheet = {});
// The first differing cell, its kind (text, number, date) included ("" when equal).
QString compareCells(const Cells& ours, const Cells& theirs);

}  // namespace bench
