#include "support/RoadDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

#include "support/Road.h"
#include "support/XInput.h"
#include "support/XSession.h"

namespace road {

namespace {

// Waits (inside the box's own event loop) until a box of type T is the window the keyboard
// reaches, then answers it with `answer`. A box that never comes to the front fails the test and
// is closed, so that no road hangs.
template <class T>
class Answering {
public:
    explicit Answering(std::function<void(T*)> answer) : answer_(std::move(answer)) {
        waited_.start();
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start(10);
    }

private:
    void tick() {
        auto* box = qobject_cast<T*>(QApplication::activeModalWidget());
        // The box is answered once the window manager has given it the keyboard: the toolkit
        // calls it active as soon as it has asked for that, and keys typed then reach the box
        // through the toolkit while the X server keeps the keyboard on the window below, which
        // the toolkit then never hears back about when the box closes.
        if (box && hasTheKeyboard(box)) {
            timer_.stop();
            answer_(box);
            return;
        }
        if (waited_.elapsed() < 10000) return;
        timer_.stop();
        ADD_FAILURE() << "the box did not come to the front: the keyboard cannot answer it";
        if (box) box->reject();
    }
    std::function<void(T*)> answer_;
    QTimer timer_;
    QElapsedTimer waited_;
};

// The answer a key gives in a message box of that style.
ui::Answer answerOfKey(int key, int style) {
    const std::vector<ui::Answer> answers = ui::answersOf(style);
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        const size_t def = size_t(ui::defaultButtonOf(style));
        return def < answers.size() ? answers[def] : answers.front();
    }
    if (key == Qt::Key_Escape) return ui::escapeAnswer(style);
    return ui::Answer::None;
}

}  // namespace

ui::Answer RoadDialogs::message(const QString& text, int style, const QString& title) {
    const int closer = closers_.empty() ? 0 : closers_.front();
    if (closer) {
        closers_.pop_front();
        const ui::Answer byKey = answerOfKey(closer, style);
        EXPECT_NE(byKey, ui::Answer::None) << "that key closes no box: " << text.toStdString();
        pushFirst(byKey);
    }
    const ui::Answer wanted = ScriptedDialogs::message(text, style, title);
    covered_.clear();
    Answering<QMessageBox> answering([&](QMessageBox* box) {
        if (whileInFront) whileInFront(box);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != box && w->isVisible() && xinput::standsAbove(w, box)) covered_ << w->objectName();
        if (closer) {
            xinput::key(closer);
            return;
        }
        QAbstractButton* target = nullptr;
        for (QAbstractButton* b : box->buttons())
            if (b->text() == ui::answerText(wanted)) target = b;
        for (int i = 0; target && i < 8 && box->focusWidget() != target; ++i) xinput::key(Qt::Key_Tab);
        xinput::key(Qt::Key_Return);
    });
    ui::QtDialogs real;
    const ui::Answer got = real.message(text, style, title);
    EXPECT_EQ(ui::answerName(got).toStdString(), ui::answerName(wanted).toStdString())
        << "the keys did not give the scripted answer to: " << text.toStdString();
    return got;
}

std::optional<QString> RoadDialogs::input(const QString& prompt, const QString& title,
                                          const QString& defaultText) {
    const std::optional<QString> wanted = ScriptedDialogs::input(prompt, title, defaultText);
    Answering<QInputDialog> answering([&](QInputDialog*) {
        if (!wanted) {
            xinput::key(Qt::Key_Escape);
            return;
        }
        xinput::key(Qt::Key_A, Qt::ControlModifier);
        if (wanted->isEmpty())
            xinput::key(Qt::Key_Backspace);
        else
            xinput::type(*wanted);
        xinput::key(Qt::Key_Return);
    });
    ui::QtDialogs real;
    const std::optional<QString> got = real.input(prompt, title, defaultText);
    EXPECT_EQ(got.value_or(QStringLiteral("<cancelled>")).toStdString(),
              wanted.value_or(QStringLiteral("<cancelled>")).toStdString())
        << "the keys did not give the scripted answer to: " << prompt.toStdString();
    return got;
}

}  // namespace road

ui::ScriptedDialogs& installTestDialogs() {
    if (!xsession::running()) return ui::ScriptedDialogs::install();
    auto owned = std::make_unique<road::RoadDialogs>();
    road::RoadDialogs& ref = *owned;
    ui::Dialogs::install(std::move(owned));
    return ref;
}
