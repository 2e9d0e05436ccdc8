#include "support/GridSight.h"

#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>

namespace support {

namespace {

// The options a view and its delegate give a cell before the style paints it (both protected).
struct ViewOptions : QTableView {
    using QTableView::initViewItemOption;
};
struct DelegateOptions : QStyledItemDelegate {
    using QStyledItemDelegate::initStyleOption;
};

QStyleOptionViewItem viewOption(QTableView* grid) {
    QStyleOptionViewItem opt;
    (grid->*(&ViewOptions::initViewItemOption))(&opt);
    opt.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    return opt;
}

QStyleOptionViewItem cellOption(QTableView* grid, const QModelIndex& index) {
    QStyleOptionViewItem opt = viewOption(grid);
    if (auto* d = qobject_cast<QStyledItemDelegate*>(grid->itemDelegateForIndex(index)))
        (d->*(&DelegateOptions::initStyleOption))(&opt, index);
    opt.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    return opt;
}

// The text as the style paints it in a cell `width` wide (its grid line left out), cropped to
// what it painted.
QImage painted(QTableView* grid, QStyleOptionViewItem opt, int width) {
    const int height = std::max(1, grid->verticalHeader()->defaultSectionSize());
    opt.rect = QRect(0, 0, std::max(1, width), height);
    QImage image(opt.rect.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        grid->style()->drawControl(QStyle::CE_ItemViewItem, &opt, &p, grid);
    }
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 0) ink |= QRect(x, y, 1, 1);
    }
    return ink.isEmpty() ? QImage() : image.copy(ink);
}

int gridLine(QTableView* grid) { return grid->showGrid() ? 1 : 0; }

// Whether the cell paints its text whole `width` wide: as it paints with room to spare (an even
// number of pixels more, so that centred text stands on the same fraction of a pixel).
bool whole(QTableView* grid, const QStyleOptionViewItem& opt, int width) {
    if (opt.text.isEmpty()) return true;
    return painted(grid, opt, width) == painted(grid, opt, width + 1000);
}

int leastWidth(QTableView* grid, const QStyleOptionViewItem& opt) {
    int low = 0, high = 64;
    while (!whole(grid, opt, high)) high *= 2;
    while (high - low > 1) {
        const int mid = (low + high) / 2;
        (whole(grid, opt, mid) ? high : low) = mid;
    }
    return high + gridLine(grid);
}

}  // namespace

int wholeWidth(QTableView* grid, const QString& text) {
    QStyleOptionViewItem opt = viewOption(grid);
    opt.text = text;
    opt.features |= QStyleOptionViewItem::HasDisplay;
    return leastWidth(grid, opt);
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
            const QModelIndex index = m->index(r, c);
            const QStyleOptionViewItem opt = cellOption(grid, index);
            if (whole(grid, opt, grid->columnWidth(c) - gridLine(grid))) continue;
            cut << QStringLiteral("row %1, %2: \"%3\" needs %4 px, the column has %5")
                       .arg(r)
                       .arg(m->headerData(c, Qt::Horizontal).toString(), opt.text)
                       .arg(leastWidth(grid, opt))
                       .arg(grid->columnWidth(c));
        }
    return cut;
}

}  // namespace support
