#include "platform/ui/AfterAction.h"

#include "platform/ui/Dialogs.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

namespace ui {
namespace {

// Waits, a little at a time, until the loop is the action's again and no box is open.
void runWhenBack(int level, std::function<void()> step) {
    QCoreApplication* app = QCoreApplication::instance();
    if (app && (QThread::currentThread()->loopLevel() > level || boxOpen())) {
        QTimer::singleShot(20, app, [level, step = std::move(step)]() mutable { runWhenBack(level, std::move(step)); });
        return;
    }
    step();
}

}  // namespace

void afterAction(std::function<void()> step) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
        step();
        return;
    }
    const int level = QThread::currentThread()->loopLevel();
    QTimer::singleShot(0, app, [level, step = std::move(step)]() mutable { runWhenBack(level, std::move(step)); });
}

}  // namespace ui
