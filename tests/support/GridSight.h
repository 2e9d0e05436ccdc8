#pragma once
// What a grid shows of its values: the cells of the rows in sight whose text the view cuts short
// (drawn with "…"), measured as the style draws a cell's text (the cell less its grid line and
// the text margins on both sides), in the grid's own type.
//
//   EXPECT_TRUE(support::cutInSight(w->DBGrid1).isEmpty()) << support::cutInSight(w->DBGrid1).join('\n');

#include <QStringList>

class QTableView;

namespace support {

// "row 3, Nama: "SITI AMINAH" needs 96 px, the column has 80"; empty when every value in sight is
// whole. Hidden columns are left out; the rows in sight are those of the viewport's height.
QStringList cutInSight(QTableView* grid);

// The least column width that shows `text` whole in a cell of the grid.
int wholeWidth(QTableView* grid, const QString& text);

}  // namespace support
