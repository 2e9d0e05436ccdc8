#include "support/Road.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QAbstractItemView>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "shell/Menu_Utama.h"

namespace road {

namespace {

// The menu a menu item belongs to (the popup it stands in, or the menu bar).
QWidget* holderOf(QAction* a, QWidget* bar) {
    for (QObject* o : a->associatedObjects())
        if (auto* m = qobject_cast<QMenu*>(o)) return m;
    return bar;
}

QRect geometryIn(QWidget* holder, QAction* a) {
    if (auto* m = qobject_cast<QMenu*>(holder)) return m->actionGeometry(a);
    if (auto* b = qobject_cast<QMenuBar*>(holder)) return b->actionGeometry(a);
    return {};
}

bool waitVisible(QWidget* w) {
    QElapsedTimer t;
    t.start();
    while (!w->isVisible() && t.elapsed() < 2000) QTest::qWait(10);
    return w->isVisible();
}

// A click on a window brings it to the front: the window system activates it (so focus moves
// between its boxes with their focus events) and its form becomes the program's active form
// (offscreen the forms do not follow the window system by themselves).
void toFront(QWidget* w) {
    QWidget* window = w->window();
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
        QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }, 500);
    }
    if (auto* form = qobject_cast<ui::Form*>(window); form && !form->isActiveForm()) form->activate();
}

}  // namespace

bool choose(Menu_Utama* menu, const QStringList& path) {
    QWidget* bar = menu->MenuBar;
    for (int i = 0; i < path.size(); ++i) {
        QAction* a = menu->menuItem(path[i]);
        if (!a) {
            ADD_FAILURE() << "no menu item " << path[i].toStdString();
            return false;
        }
        if (!a->isEnabled()) {
            ADD_FAILURE() << "menu item " << path[i].toStdString() << " is disabled";
            return false;
        }
        QWidget* holder = i == 0 ? bar : holderOf(a, bar);
        if (i > 0 && !waitVisible(holder)) {
            ADD_FAILURE() << "the menu holding " << path[i].toStdString() << " did not open";
            return false;
        }
        const QRect r = geometryIn(holder, a);
        if (!r.isValid()) {
            ADD_FAILURE() << "menu item " << path[i].toStdString() << " is not shown";
            return false;
        }
        QTest::mouseMove(holder, r.center());
        QTest::mouseClick(holder, Qt::LeftButton, {}, r.center());
        settle();
    }
    return true;
}

void click(QWidget* w) {
    toFront(w);
    QPoint at = w->rect().center();
    QWidget* target = w;
    // The part under the pointer takes the click (the edit line of a list box, say).
    if (QWidget* c = w->childAt(at); c && c->isVisible()) {
        at = c->mapFrom(w, at);
        target = c;
    }
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
    settle();
}

void type(QWidget* box, const QString& text, bool keep) {
    click(box);
    if (!keep) {
        ui::sendKey(Qt::Key_A, ui::CtrlKey, QString());
        ui::sendKey(Qt::Key_Backspace);
    }
    ui::typeText(text);
    settle();
}

void keys(const QString& text) {
    ui::typeText(text);
    settle();
}

void enter() {
    ui::sendKey(Qt::Key_Return);
    settle();
}

void key(int k, int shift) {
    ui::sendKey(k, shift);
    settle();
}

bool pick(QComboBox* box, const QString& entry) {
    const int target = box->findText(entry, Qt::MatchFixedString);
    if (target < 0) {
        QStringList listed;
        for (int i = 0; i < box->count(); ++i) listed << box->itemText(i);
        ADD_FAILURE() << box->objectName().toStdString() << " does not list " << entry.toStdString()
                      << " (it lists: " << listed.join(", ").toStdString() << ")";
        return false;
    }
    toFront(box);
    QStyleOptionComboBox opt;
    opt.initFrom(box);
    opt.editable = box->isEditable();
    const QRect arrow = box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, box);
    QTest::mouseClick(box, Qt::LeftButton, {}, arrow.center());
    QAbstractItemView* list = box->view();
    if (!QTest::qWaitFor([&] { return list->isVisible(); }, 2000)) {
        ADD_FAILURE() << "the list of " << box->objectName().toStdString() << " did not open";
        return false;
    }
    for (int guard = 0; list->currentIndex().row() != target && guard < box->count() + 2; ++guard)
        QTest::keyClick(list, list->currentIndex().row() < target ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Return);
    settle();
    EXPECT_EQ(box->currentText(), box->itemText(target)) << box->objectName().toStdString();
    return box->currentText() == box->itemText(target);
}

void date(const QString& digits) {
    key(Qt::Key_Home);
    key(Qt::Key_Right, ui::ShiftKey);
    key(Qt::Key_Right, ui::ShiftKey);
    keys(digits);
}

QWidget* focus() { return ui::keyTarget(); }

void settle(int ms) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    if (ms > 0) QTest::qWait(ms);
}

void shot(QWidget* w, const QString& name) {
    const QString dir = qEnvironmentVariable("RUKAMA_SHOTS");
    if (dir.isEmpty() || !w) return;
    QDir().mkpath(dir);
    EXPECT_TRUE(w->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")))) << name.toStdString();
}

}  // namespace road
