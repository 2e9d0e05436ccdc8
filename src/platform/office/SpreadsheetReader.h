#pragma once
// Reading workbooks: the sheets of an .xlsx (or an old .xls) and their cell values, row by
// row, without holding a large sheet whole. Values come as text (QString), numbers (double),
// truth values (bool) and dates (QDate, or QDateTime with a time of day) where the cell's
// format shows a date.
//
// Old .xls workbooks are read through the system's FreeXL library: text, numbers and dates
// come back, but a cell holding a formula comes back empty (the library reads no
// formula results). A workbook whose values matter in formula cells must be saved as .xlsx
// first.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

namespace office {

class SpreadsheetReader {
public:
    enum class Kind { None, Xlsx, Xls };

    SpreadsheetReader();
    ~SpreadsheetReader();

    // Opens a workbook by its content, whatever its name. False when it is neither kind.
    bool open(const QString& path);
    Kind kind() const;
    QStringList sheetNames() const;

    // Calls onRow for every row that holds a value, in order: the row number (from 1) and its
    // values by column (index 0 is column A; empty cells are invalid QVariants). onRow returns
    // false to stop. False when the sheet is missing or cannot be read.
    using RowFn = std::function<bool(int row, const std::vector<QVariant>& values)>;
    bool readSheet(const QString& name, const RowFn& onRow);
    // Every row from row 1 to the last one holding a value (rows without values are empty).
    std::vector<std::vector<QVariant>> readAll(const QString& name);

    QString errorString() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace office
