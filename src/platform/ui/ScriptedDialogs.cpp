/*
 * Answers dialog calls from a queue without opening a window, and keeps a record of each one. A
 * box method fills a Box with what it was asked, then looks at the front of the queue: an entry of
 * a fitting type is taken as the answer, otherwise fail() marks the box and it ends as cancelled,
 * except that an OK-only message box needs no entry while the queue is empty. The filled Box then
 * goes through record(), which stores it and runs the hooks before the caller gets its answer. The
 * unexpected and shown reports are shared by the whole program, and a new instance copies them
 * when it is constructed.
 */
#include "platform/ui/ScriptedDialogs.h"

#include <algorithm>
#include <stdexcept>

namespace ui {

namespace {

QString buttonsName(int buttons) {
    switch (buttonsOf(buttons)) {
    case OKCancel: return QStringLiteral("OKCancel");
    case AbortRetryIgnore: return QStringLiteral("AbortRetryIgnore");
    case YesNoCancel: return QStringLiteral("YesNoCancel");
    case YesNo: return QStringLiteral("YesNo");
    case RetryCancel: return QStringLiteral("RetryCancel");
    default: return QStringLiteral("OK");
    }
}

// Compares the whole value, so it needs an icon already separated from the rest of the style, as
// message() stores it through iconOf(). buttonsName() does that separation itself.
QString iconName(int icon) {
    switch (icon) {
    case Critical: return QStringLiteral("Critical");
    case Question: return QStringLiteral("Question");
    case Exclamation: return QStringLiteral("Exclamation");
    case Information: return QStringLiteral("Information");
    default: return QStringLiteral("no icon");
    }
}

}  // namespace

QString boxKindName(BoxKind kind) {
    switch (kind) {
    case BoxKind::Message: return QStringLiteral("message");
    case BoxKind::Input: return QStringLiteral("input");
    case BoxKind::OpenFile: return QStringLiteral("open file");
    case BoxKind::SaveFile: return QStringLiteral("save file");
    case BoxKind::Folder: return QStringLiteral("folder");
    case BoxKind::Color: return QStringLiteral("colour");
    case BoxKind::Font: return QStringLiteral("font");
    }
    return QString();
}

namespace {
// The static lives inside the function, so it is constructed at the first call and can be set even
// while other globals are still being initialised. Returning a reference lets the setter and the
// constructor share one object.
std::function<void(const ScriptedDialogs::Box&)>& unexpectedReport() {
    static std::function<void(const ScriptedDialogs::Box&)> report;
    return report;
}
std::function<void(const ScriptedDialogs::Box&)>& shownReport() {
    static std::function<void(const ScriptedDialogs::Box&)> report;
    return report;
}
}  // namespace

// The reports are copied here, so setting another one later leaves existing instances as they are,
// and replacing a hook on one instance leaves the shared report alone.
ScriptedDialogs::ScriptedDialogs() : onUnexpected(unexpectedReport()), onShown(shownReport()) {}

void ScriptedDialogs::setUnexpectedReport(std::function<void(const Box&)> report) {
    unexpectedReport() = std::move(report);
}

void ScriptedDialogs::setShownReport(std::function<void(const Box&)> report) {
    shownReport() = std::move(report);
}

ScriptedDialogs& ScriptedDialogs::install() {
    auto owned = std::make_unique<ScriptedDialogs>();
    // The reference is taken before ownership is handed over. Moving the unique_ptr does not move
    // the object it points to, so the reference still names the installed instance.
    ScriptedDialogs& ref = *owned;
    Dialogs::install(std::move(owned));
    return ref;
}

void ScriptedDialogs::push(Answer answer) { queue_.push_back(answer); }
void ScriptedDialogs::pushText(const QString& text) { queue_.push_back(text); }
// Wrapped in FileName so that a path and an input text, both QString, stay different queue
// entries: a path never answers an input box, nor a text a file chooser.
void ScriptedDialogs::pushFile(const QString& path) { queue_.push_back(FileName{path}); }
void ScriptedDialogs::pushColor(const QColor& color) { queue_.push_back(color); }
void ScriptedDialogs::pushFont(const QFont& font) { queue_.push_back(font); }
void ScriptedDialogs::pushCancel() { queue_.push_back(Cancel{}); }
void ScriptedDialogs::pushEscape() { queue_.push_back(Escape{}); }
void ScriptedDialogs::pushFirst(Answer answer) { queue_.push_front(answer); }

// The reference points into `boxes`, so showing another box or calling clear() can invalidate it.
const ScriptedDialogs::Box& ScriptedDialogs::last() const {
    if (boxes.empty()) throw std::out_of_range("no box was shown");
    return boxes.back();
}

// Boxes covered by expectUnanswered() carry only `unscripted` and are left out.
std::vector<ScriptedDialogs::Box> ScriptedDialogs::unanswered() const {
    std::vector<Box> out;
    for (const Box& b : boxes)
        if (b.unexpected) out.push_back(b);
    return out;
}

std::vector<ScriptedDialogs::Box> ScriptedDialogs::ofKind(BoxKind kind) const {
    std::vector<Box> out;
    for (const Box& b : boxes)
        if (b.kind == kind) out.push_back(b);
    return out;
}

QStringList ScriptedDialogs::texts() const {
    QStringList out;
    for (const Box& b : boxes) out << b.text;
    return out;
}

// An input box titled "Find" with prompt "Code", default "001" and answer "002" gives: input
// "Find": Code (default "001") -> "002".
QString ScriptedDialogs::describe(const Box& b) {
    QString out = boxKindName(b.kind);
    if (b.kind == BoxKind::Message)
        out += QStringLiteral(" [%1, %2]").arg(buttonsName(b.buttons), iconName(b.icon));
    // Title and text go in with a single arg() call, so a "%1" or "%2" inside the title is not
    // taken for a place marker.
    out += QStringLiteral(" \"%1\": %2").arg(b.title, b.text);
    if (!b.defaultText.isEmpty()) out += QStringLiteral(" (default \"%1\")").arg(b.defaultText);
    out += QStringLiteral(" -> ");
    // For kinds other than Message, the optional that is set tells the answer. A scripted empty
    // text prints as "" and so stays distinct from a cancelled box.
    if (b.kind == BoxKind::Message) out += answerName(b.answer);
    else if (b.textAnswer) out += QStringLiteral("\"%1\"").arg(*b.textAnswer);
    else if (b.colorAnswer) out += b.colorAnswer->name();
    else if (b.fontAnswer) out += b.fontAnswer->family();
    else out += QStringLiteral("cancelled");
    if (b.unexpected) out += QStringLiteral("  << UNEXPECTED");
    else if (b.unscripted) out += QStringLiteral("  (expected unanswered)");
    return out;
}

QString ScriptedDialogs::describe() const {
    QString out;
    int n = 0;
    // The number goes in before the description, so markers inside a box's own text are left
    // untouched.
    for (const Box& b : boxes)
        out += QStringLiteral("%1. %2\n").arg(++n).arg(describe(b));
    if (!queue_.empty()) out += QStringLiteral("(%1 scripted answer(s) unused)\n").arg(queue_.size());
    if (expectedUnanswered_ > 0)
        out += QStringLiteral("(%1 expected unanswered box(es) not shown)\n").arg(expectedUnanswered_);
    return out;
}

// The box is stored before the hooks run, so last() called in a hook finds it, and boxes a hook
// shows are listed after it. Its own queue entry is already gone by then, so a nested box takes
// the next one.
ScriptedDialogs::Box ScriptedDialogs::record(Box box) {
    boxes.push_back(std::move(box));
    // Copies: the hooks may show further boxes, which moves the vector.
    const Box copy = boxes.back();
    if (onShown) onShown(copy);
    if (whileOpen) whileOpen(copy);
    if (copy.unexpected && onUnexpected) onUnexpected(copy);
    return copy;
}

// Must run before record(), which copies the flags. After expectUnanswered(2), three unscripted
// boxes bring the count from 2 to 1 to 0, and the third is marked unexpected.
void ScriptedDialogs::fail(Box& box) {
    box.unscripted = true;
    if (expectedUnanswered_ > 0)
        --expectedUnanswered_;
    else
        box.unexpected = true;
}

Answer ScriptedDialogs::message(const QString& text, int style, const QString& title) {
    Box b;
    b.kind = BoxKind::Message;
    b.text = text;
    b.title = title;
    b.buttons = buttonsOf(style);
    b.icon = iconOf(style);
    b.defaultButton = defaultButtonOf(style);
    b.escape = escapeAnswer(style);
    const std::vector<Answer> answers = answersOf(style);
    const Answer* queued = queue_.empty() ? nullptr : std::get_if<Answer>(&queue_.front());
    // The answer must also be one the button set offers. Yes queued for an OK/Cancel box fails
    // this test, is no Escape, and the queue is not empty, so the box ends in fail() with Yes
    // still in front. An OK-only box fails the same way while an unfitting entry waits.
    if (queued && std::find(answers.begin(), answers.end(), *queued) != answers.end()) {
        // Copied before pop_front(), which destroys the entry `queued` points to.
        b.answer = *queued;
        queue_.pop_front();
    } else if (!queue_.empty() && std::holds_alternative<Escape>(queue_.front())) {
        b.answer = b.escape;
        queue_.pop_front();
    } else if (queue_.empty() && b.buttons == OK) {
        b.answer = Answer::Ok;   // an OK-only box asks nothing
    } else {
        // Nobody answers: the box is closed as Escape closes it, with its cancelling answer.
        fail(b);
        b.answer = b.escape;
    }
    return record(std::move(b)).answer;
}

std::optional<QString> ScriptedDialogs::input(const QString& prompt, const QString& title,
                                              const QString& defaultText) {
    Box b;
    b.kind = BoxKind::Input;
    b.text = prompt;
    b.title = title;
    b.defaultText = defaultText;
    if (!queue_.empty() && std::holds_alternative<QString>(queue_.front())) {
        b.textAnswer = std::get<QString>(queue_.front());
        queue_.pop_front();
    } else if (!queue_.empty() && std::holds_alternative<Cancel>(queue_.front())) {
        // A scripted cancel leaves textAnswer unset without calling fail(), so neither flag is
        // raised.
        queue_.pop_front();
    } else {
        fail(b);
    }
    return record(std::move(b)).textAnswer;
}

// Shared by the three file choosers; a queued path answers whichever comes next, as `kind` is only
// recorded. The caller gets an empty string on cancel, while the Box keeps nullopt.
QString ScriptedDialogs::chooseFile(BoxKind kind, const QString& title, const QString& dir,
                                    const QString& filter) {
    Box b;
    b.kind = kind;
    b.title = title;
    b.defaultText = dir;
    b.filter = filter;
    if (!queue_.empty() && std::holds_alternative<FileName>(queue_.front())) {
        b.textAnswer = std::get<FileName>(queue_.front()).path;
        queue_.pop_front();
    } else if (!queue_.empty() && std::holds_alternative<Cancel>(queue_.front())) {
        queue_.pop_front();
    } else {
        fail(b);
    }
    return record(std::move(b)).textAnswer.value_or(QString());
}

QString ScriptedDialogs::openFileName(const QString& title, const QString& dir,
                                      const QString& filter) {
    return chooseFile(BoxKind::OpenFile, title, dir, filter);
}

QString ScriptedDialogs::saveFileName(const QString& title, const QString& dir,
                                      const QString& filter) {
    return chooseFile(BoxKind::SaveFile, title, dir, filter);
}

QString ScriptedDialogs::folderName(const QString& title, const QString& dir) {
    return chooseFile(BoxKind::Folder, title, dir, QString());
}

std::optional<QColor> ScriptedDialogs::chooseColor(const QColor& initial, const QString& title) {
    Box b;
    b.kind = BoxKind::Color;
    b.title = title;
    // QColor::name() gives "#000000" for an invalid colour, which would read as black, so an
    // invalid start colour is recorded as empty text.
    b.defaultText = initial.isValid() ? initial.name() : QString();
    if (!queue_.empty() && std::holds_alternative<QColor>(queue_.front())) {
        b.colorAnswer = std::get<QColor>(queue_.front());
        queue_.pop_front();
    } else if (!queue_.empty() && std::holds_alternative<Cancel>(queue_.front())) {
        queue_.pop_front();
    } else {
        fail(b);
    }
    return record(std::move(b)).colorAnswer;
}

std::optional<QFont> ScriptedDialogs::chooseFont(const QFont& initial, const QString& title) {
    Box b;
    b.kind = BoxKind::Font;
    b.title = title;
    // Only the family of the initial font is recorded, whereas fontAnswer holds the complete
    // scripted font, size and style included.
    b.defaultText = initial.family();
    if (!queue_.empty() && std::holds_alternative<QFont>(queue_.front())) {
        b.fontAnswer = std::get<QFont>(queue_.front());
        queue_.pop_front();
    } else if (!queue_.empty() && std::holds_alternative<Cancel>(queue_.front())) {
        queue_.pop_front();
    } else {
        fail(b);
    }
    return record(std::move(b)).fontAnswer;
}

}  // namespace ui
