#pragma once
// The boxes of the road tests: real message and input boxes, each with its own event loop as in
// the program, answered from the keyboard through the X server (xinput) the way a clerk answers
// them. The answers are scripted and recorded as with ScriptedDialogs (push, pushText,
// pushCancel; an unscripted question fails the test and is closed with Escape):
//   - a message box: Tab until the button of the scripted answer has the focus, then Enter;
//   - an input box: its text selected and the answer typed, then Enter (Escape to cancel);
//   - closeWith(key): the next box is closed with that one key instead (Enter for its default
//     button, Escape for its cancelling one), as a person in a hurry does.
// File, colour and font choosers are answered from the queue without a window.
//
// installTestDialogs() installs RoadDialogs on a display of the test's own (xsession), else
// ScriptedDialogs; TempOffice and the test entry use it.

#include <QStringList>

#include <deque>
#include <functional>

#include "platform/ui/ScriptedDialogs.h"

class QWidget;

namespace road {

class RoadDialogs : public ui::ScriptedDialogs {
public:
    void closeWith(int qtKey) { closers_.push_back(qtKey); }
    // Runs with each real message box once it stands in front, before the keys answer it (a road
    // measures the box there).
    std::function<void(QWidget* box)> whileInFront;
    // The windows of the program that stood above the last message box when it was answered (by
    // their object names): none, when the box stood in front as a person must see it.
    const QStringList& lastCoveredBy() const { return covered_; }

    ui::Answer message(const QString& text, int style, const QString& title) override;
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& defaultText) override;

private:
    std::deque<int> closers_;
    QStringList covered_;
};

}  // namespace road

ui::ScriptedDialogs& installTestDialogs();
