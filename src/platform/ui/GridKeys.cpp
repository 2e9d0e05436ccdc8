#include "platform/ui/GridKeys.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QVariant>

namespace ui {

namespace {

// Ctrl+Tab reaches the view as a key of its own (Qt moves the focus on a plain Tab only): it is
// handed on as the plain Tab, which moves the focus while the view does not take Tab.
class CtrlTabLeaves : public QObject {
public:
    explicit CtrlTabLeaves(QAbstractItemView* view) : QObject(view), view_(view) {
        view->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != view_ || event->type() != QEvent::KeyPress || view_->tabKeyNavigation())
            return false;
        auto* k = static_cast<QKeyEvent*>(event);
        if ((k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab) ||
            !(k->modifiers() & Qt::ControlModifier) || (k->modifiers() & Qt::AltModifier))
            return false;
        QKeyEvent plain(QEvent::KeyPress, k->key(), k->modifiers() & ~Qt::ControlModifier, k->text(),
                        k->isAutoRepeat(), ushort(k->count()));
        QCoreApplication::sendEvent(view_, &plain);
        return true;
    }

private:
    QAbstractItemView* view_;
};

}  // namespace

void tabLeavesView(QAbstractItemView* view) {
    view->setTabKeyNavigation(false);
    static const char kWatched[] = "rukamaCtrlTabLeaves";
    if (view->property(kWatched).toBool()) return;
    view->setProperty(kWatched, true);
    new CtrlTabLeaves(view);
}

}  // namespace ui
