#include "support/GridSight.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>

namespace support {

int wholeWidth(QTableView* grid, const QString& text) {
    const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    return QFontMetrics(grid->font()).horizontalAdvance(text) + 2 * margin + (grid->showGrid() ? 1 : 0);
}

QStringList cutInSight(QTableView* grid) {
    QStringList cut;
    const QAbstractItemModel* m = grid->model();
    if (!m) return cut;
    const int first = std::max(0, grid->rowAt(0));
    int last = grid->rowAt(std::max(0, grid->viewport()->height() - 1));
    if (last < 0) last = m->rowCount() - 1;
    for (int r = first; r <= last; ++r)
        for (int c = 0; c < m->columnCount(); ++c) {
            if (grid->isColumnHidden(c)) continue;
            const QString text = m->index(r, c).data(Qt::DisplayRole).toString();
            const int need = wholeWidth(grid, text);
            if (need > grid->columnWidth(c))
                cut << QStringLiteral("row %1, %2: \"%3\" needs %4 px, the column has %5")
                           .arg(r)
                           .arg(m->headerData(c, Qt::Horizontal).toString(), text)
                           .arg(need)
                           .arg(grid->columnWidth(c));
        }
    return cut;
}

}  // namespace support
