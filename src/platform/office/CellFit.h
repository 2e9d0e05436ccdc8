#pragma once
// How much room a cell's text takes as the spreadsheet program lays it out, so that a row can be
// given the height its text needs: the program keeps a row at the height the file gives it (one
// line unless it says otherwise), and a wrapped text of three lines would show one of them.
//
// Widths are measured in the cell's font where fonts can be measured (the programs and the
// tests run with the desktop's fonts); the template builder runs without them, and then only
// the text's own line breaks count.

#include <QString>

namespace office::detail {

struct Face {
    QString family;
    double size = 11;   // points
    bool bold = false;
    bool italic = false;
};

// The lines a text takes in a wrapped cell whose text area is `widthPoints` wide: each line
// break starts a line, and a paragraph wider than the area goes on at its last blank that fits
// (a word wider than the area alone is broken where it reaches the edge).
int wrappedLines(const QString& text, const Face& face, double widthPoints);

// The width of one line of text in the face, in points; 0 when fonts cannot be measured.
double textWidth(const QString& text, const Face& face);

// The tallest row the spreadsheet program allows, in points.
inline constexpr double kTallestRow = 409.5;

// The height the spreadsheet program gives a row of `lines` lines in a font of this size
// (Calibri 11: 15 points a line), in points; never above the tallest row.
double rowHeightFor(int lines, double size);

// The least height that still shows `lines` lines of this size whole: a row at least this tall
// is left as it is.
double leastHeightFor(int lines, double size);

// The room a column gives its text, in points, for a width as the file stores it (characters
// of the normal font's digits, padding included).
double textAreaOf(double storedWidth);

}  // namespace office::detail
