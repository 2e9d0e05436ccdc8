/*
 * Converts between cell addresses such as "AB12" and row and column numbers counted from 1. Range
 * builds on parseCell and cellName, and puts its corners in order so that the first is the top
 * left.
 */
#include "platform/office/Cells.h"

#include <algorithm>

namespace office {

QString columnName(int col) {
    if (col < 1 || col > kMaxCols) return {};
    QString s;
    while (col > 0) {
        // There is no zero digit, hence the col - 1: 28 gives B, then 1 gives A, so "AB".
        int rem = (col - 1) % 26;
        s.prepend(QChar('A' + rem));
        col = (col - 1) / 26;
    }
    return s;
}

int columnNumber(const QString& letters) {
    // Three letters at most keep n small; "AB" is 1 * 26 + 2 = 28.
    if (letters.isEmpty() || letters.size() > 3) return 0;
    int n = 0;
    for (QChar c : letters) {
        char16_t u = c.toUpper().unicode();
        if (u < 'A' || u > 'Z') return 0;
        n = n * 26 + (u - 'A' + 1);
    }
    return n <= kMaxCols ? n : 0;
}

QString cellName(int row, int col) { return columnName(col) + QString::number(row); }

bool parseCell(const QString& text, int* row, int* col) {
    QString t = text.trimmed();
    // "$B$7" is read as "B7".
    t.remove('$');
    qsizetype i = 0;
    while (i < t.size() && t[i].isLetter()) ++i;
    if (i == 0 || i == t.size()) return false;
    int c = columnNumber(t.left(i));
    bool ok = false;
    QString digits = t.mid(i);
    for (QChar d : digits)
        if (!d.isDigit()) return false;
    // Too many digits for an int leave ok false.
    int r = digits.toInt(&ok);
    if (!c || !ok || r < 1 || r > kMaxRows) return false;
    // Written only on success, and either pointer may be null.
    if (row) *row = r;
    if (col) *col = c;
    return true;
}

Range::Range(int r1, int c1, int r2, int c2)
    : row1(std::min(r1, r2)), col1(std::min(c1, c2)), row2(std::max(r1, r2)), col2(std::max(c1, c2)) {}

Range::Range(const QString& address) {
    QString a = address.trimmed();
    qsizetype colon = a.indexOf(':');
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    if (colon < 0) {
        if (!parseCell(a, &r1, &c1)) return;
        r2 = r1;
        c2 = c1;
    } else if (!parseCell(a.left(colon), &r1, &c1) || !parseCell(a.mid(colon + 1), &r2, &c2)) {
        // A half that does not parse leaves the members at their defaults.
        return;
    }
    *this = Range(r1, c1, r2, c2);
}

bool Range::valid() const {
    return row1 >= 1 && col1 >= 1 && row2 >= row1 && col2 >= col1 && row2 <= kMaxRows && col2 <= kMaxCols;
}

QString Range::address() const {
    if (!valid()) return {};
    if (single()) return cellName(row1, col1);
    return cellName(row1, col1) + ':' + cellName(row2, col2);
}

}  // namespace office
