#pragma once
// Cell addresses as the spreadsheet program writes them: "B3" and "A1:F1", or row and column
// counted from 1, row first (column 1 is A).

#include <QString>

namespace office {

QString columnName(int col);              // 1 -> "A", 27 -> "AA"; "" when out of range
int columnNumber(const QString& letters); // "A" -> 1; 0 when not a column name
QString cellName(int row, int col);       // (3, 2) -> "B3"
// "B3" (also "$B$3") -> row 3, column 2; false when it is no cell address.
bool parseCell(const QString& text, int* row, int* col);

inline constexpr int kMaxRows = 1048576;
inline constexpr int kMaxCols = 16384;

// A rectangle of cells. Made from a cell (row, col), two corners, or an address ("B3",
// "A1:F1"); the corners are put in order. An address that does not parse gives an invalid range.
struct Range {
    int row1 = 0, col1 = 0, row2 = 0, col2 = 0;

    Range() = default;
    Range(int row, int col) : Range(row, col, row, col) {}
    Range(int r1, int c1, int r2, int c2);
    Range(const QString& address);   // NOLINT: an address reads naturally where a range is asked
    Range(const char* address) : Range(QString::fromLatin1(address)) {}

    bool valid() const;
    bool contains(int row, int col) const {
        return row >= row1 && row <= row2 && col >= col1 && col <= col2;
    }
    bool intersects(const Range& o) const {
        return row1 <= o.row2 && o.row1 <= row2 && col1 <= o.col2 && o.col1 <= col2;
    }
    bool single() const { return row1 == row2 && col1 == col2; }
    QString address() const;         // "A1:F1", or "B3" for one cell
    bool operator==(const Range& o) const = default;
};

}  // namespace office
