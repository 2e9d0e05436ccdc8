/*
 * Works out the order in which Tab walks a window and sets it in Qt. Layouts and widgets are
 * walked by two collect functions that call each other and append to one list; a control already
 * in the list is passed over, so the first place it is met decides. Layout order comes first, then
 * the direct children the layout missed, and applyTabOrder lets the caller's own list go before
 * both.
 */
#include "platform/ui/TabOrder.h"

#include <QAbstractScrollArea>
#include <QGridLayout>
#include <QLayout>
#include <QScrollArea>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace ui {

namespace {

// Qt::TabFocus is a single bit that StrongFocus and WheelFocus also carry, so the mask accepts
// those policies and rejects ClickFocus and NoFocus.
bool takesTab(const QWidget* w) { return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus; }

void collect(QWidget* w, QList<QWidget*>& out);

void collect(QLayout* layout, QList<QWidget*>& out) {
    struct Item {
        int row, column;
        QLayoutItem* item;
    };
    std::vector<Item> items;
    auto* grid = qobject_cast<QGridLayout*>(layout);
    for (int i = 0; i < layout->count(); ++i) {
        // Without a grid the index serves as the column and keeps the order of adding; a grid
        // overwrites it, so items added at (1,0), (0,1), (0,0) come out as (0,0), (0,1), (1,0).
        int row = 0, column = i, rows = 1, columns = 1;
        if (grid) grid->getItemPosition(i, &row, &column, &rows, &columns);
        items.push_back({row, column, layout->itemAt(i)});
    }
    if (grid)
        std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
            return a.row != b.row ? a.row < b.row : a.column < b.column;
        });
    if (auto* box = qobject_cast<QBoxLayout*>(layout);
        box && (box->direction() == QBoxLayout::RightToLeft || box->direction() == QBoxLayout::BottomToTop))
        std::reverse(items.begin(), items.end());
    for (const Item& it : items) {
        if (QWidget* w = it.item->widget())
            collect(w, out);
        else if (QLayout* sub = it.item->layout())
            collect(sub, out);
    }
}

void collect(QWidget* w, QList<QWidget*>& out) {
    if (out.contains(w)) return;
    if (auto* scroll = qobject_cast<QScrollArea*>(w); scroll && scroll->widget()) {
        collect(scroll->widget(), out);
        return;
    }
    // A control takes Tab as a whole (an editable list box with its text part, a grid with its
    // cells); a container hands it on to its controls.
    if (takesTab(w) && (!w->layout() || qobject_cast<QAbstractScrollArea*>(w))) {
        out << w;
        return;
    }
    if (QLayout* l = w->layout()) collect(l, out);
    // Controls outside the layout (placed by hand, or pages of a container) after those in it.
    for (QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow()) collect(child, out);
}

}  // namespace

QList<QWidget*> layoutOrder(QWidget* window) {
    QList<QWidget*> out;
    if (QLayout* l = window->layout()) collect(l, out);
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow()) collect(child, out);
    return out;
}

void applyTabOrder(QWidget* window, const QList<QWidget*>& first) {
    QList<QWidget*> order;
    for (QWidget* w : first)
        if (w && w->window() == window && !order.contains(w)) order << w;
    for (QWidget* w : layoutOrder(window))
        if (!order.contains(w)) order << w;
    // Pairs are linked from index 1, so an empty list or a single control sets nothing.
    for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

}  // namespace ui
