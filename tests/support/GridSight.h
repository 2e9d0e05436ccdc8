#pragma once
// What a grid shows of its values: the cells of the rows in sight whose text the view cuts short
// (drawn with "…"). Each cell is painted as the grid paints it (its delegate, the view's own item
// options, the style), once at its column's width and once with room to spare: a value shown
// whole paints the same in both.
//
//   EXPECT_TRUE(support::cutInSight(w->DBGrid1).isEmpty()) << support::cutInSight(w->DBGrid1).join('\n');

#include <QStringList>

class QTableView;

namespace support {

// "row 3, Nama: "SITI AMINAH" needs 96 px, the column has 80"; empty when every value in sight is
// whole. Hidden columns are left out; the rows in sight are those of the viewport's height.
QStringList cutInSight(QTableView* grid);

// The least column width (its grid line included) at which a cell of the grid paints `text` whole.
int wholeWidth(QTableView* grid, const QString& text);

}  // namespace support
