#pragma once
// The dialogs of the tests: records every box and answers from a queue, at once.
//
//   auto& boxes = ui::ScriptedDialogs::install();   // fresh, installed; reference stays valid
//   boxes.push(ui::Answer::Yes);                    // answers the next question box
//   boxes.pushText("001");                          // answers the next input box
//   boxes.pushCancel();                             // cancels the next input box / chooser
//   boxes.pushEscape();                             // closes the next message box with Escape
//   boxes.pushFile("/tmp/x.jpg"); boxes.pushColor(Qt::red); boxes.pushFont(QFont("Arial"));
//   form->cmd_Simpan_Click();
//   EXPECT_EQ(boxes.last().text, "Data sudah disimpan");
//   EXPECT_TRUE(boxes.unanswered().empty()) << boxes.describe();
//   EXPECT_EQ(boxes.pending(), 0u);                 // every scripted answer was used
//
// Answers are taken in order, one per box. With the queue empty:
//   - a message box with the OK button only is answered Ok (it asks nothing);
//   - any other box is an UNEXPECTED box: it is recorded with unexpected = true, and answered
//     as cancelled (as Escape answers it, ui::escapeAnswer; input and choosers cancelled).
// An answer that does not fit the box (a text for a message box, Yes for an OK/Cancel box) is
// not taken: the box is unexpected and answered as cancelled, and the answer stays queued.
//
// An unexpected box fails the test: onUnexpected runs at the very box, and every ScriptedDialogs
// starts with the report set by setUnexpectedReport (the test programs set one that fails the
// running test). A test that means to leave a box unanswered says so beforehand:
//   boxes.expectUnanswered();        // the next unscripted box is answered as cancelled, quietly
// Such a box is recorded with unexpected = false and unscripted = true.
// whileOpen runs while each box is "open", before it answers (e.g. to tick a form's timer);
// onShown too, for every box (set by setShownReport).

#include "platform/ui/Dialogs.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <variant>
#include <vector>

namespace ui {

enum class BoxKind { Message, Input, OpenFile, SaveFile, Folder, Color, Font };
QString boxKindName(BoxKind kind);

class ScriptedDialogs : public Dialogs {
public:
    struct Box {
        BoxKind kind = BoxKind::Message;
        QString text;          // message or prompt
        QString title;
        int buttons = OK;      // message boxes: button set (MsgStyle values)
        int icon = 0;          // message boxes: Critical / Question / Exclamation / Information
        int defaultButton = 0; // message boxes: 0-based default button
        Answer escape = Answer::None;   // message boxes: what Escape answers (ui::escapeAnswer)
        QString defaultText;   // input: default text; file choosers: dir; colour: initial name
        QString filter;        // file choosers
        bool unexpected = false;   // nobody scripted an answer for it (or the answer did not fit)
        bool unscripted = false;   // answered as cancelled (unexpected, or expected unanswered)
        // What it answered.
        Answer answer = Answer::None;
        std::optional<QString> textAnswer;   // input and file choosers; nullopt = cancelled
        std::optional<QColor> colorAnswer;
        std::optional<QFont> fontAnswer;
    };

    ScriptedDialogs();

    // Installs a fresh ScriptedDialogs and returns it (owned by Dialogs).
    static ScriptedDialogs& install();

    // What every ScriptedDialogs made from now on does at an unexpected box (its first
    // onUnexpected); empty: nothing.
    static void setUnexpectedReport(std::function<void(const Box&)> report);

    // What every ScriptedDialogs made from now on does with each box it shows (its first
    // onShown), before the box answers; empty: nothing. The test programs look over every box so.
    static void setShownReport(std::function<void(const Box&)> report);

    // Queue of answers.
    void push(Answer answer);
    void pushText(const QString& text);     // input box
    void pushFile(const QString& path);     // open / save / folder chooser
    void pushColor(const QColor& color);
    void pushFont(const QFont& font);
    void pushCancel();                      // input box or chooser cancelled
    void pushEscape();                      // message box closed with Escape (its escape answer)
    void pushFirst(Answer answer);          // answers the very next box, before those queued
    // The next n boxes without a scripted answer are expected: answered as cancelled, no failure.
    void expectUnanswered(int n = 1) { expectedUnanswered_ += n; }
    size_t pending() const { return queue_.size(); }
    void clearQueue() { queue_.clear(); }

    // What happened.
    std::vector<Box> boxes;
    const Box& last() const;                // the last box (throws when there is none)
    std::vector<Box> unanswered() const;    // the unexpected boxes
    std::vector<Box> ofKind(BoxKind kind) const;
    QStringList texts() const;              // texts of all boxes, in order
    QString describe() const;               // every box on one line each, for failure messages
    static QString describe(const Box& box);   // one box on one line
    int expectedUnanswered() const { return expectedUnanswered_; }   // not shown yet
    void clear() { boxes.clear(); }

    std::function<void(const Box&)> onUnexpected;
    std::function<void(const Box&)> onShown;
    std::function<void(const Box&)> whileOpen;

    // Dialogs
    Answer message(const QString& text, int style, const QString& title) override;
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& defaultText) override;
    QString openFileName(const QString& title, const QString& dir, const QString& filter) override;
    QString saveFileName(const QString& title, const QString& dir, const QString& filter) override;
    QString folderName(const QString& title, const QString& dir) override;
    std::optional<QColor> chooseColor(const QColor& initial, const QString& title) override;
    std::optional<QFont> chooseFont(const QFont& initial, const QString& title) override;

private:
    struct Cancel {};
    struct Escape {};
    struct FileName { QString path; };
    using Item = std::variant<Answer, QString, FileName, QColor, QFont, Cancel, Escape>;
    std::deque<Item> queue_;
    int expectedUnanswered_ = 0;

    Box record(Box box);   // stores it, runs the hooks, returns it
    void fail(Box& box);
    QString chooseFile(BoxKind kind, const QString& title, const QString& dir,
                       const QString& filter);
};

}  // namespace ui
