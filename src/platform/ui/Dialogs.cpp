#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QStringList>

#include <algorithm>

#include "platform/ui/Form.h"

namespace ui {

namespace {

std::unique_ptr<Dialogs>& installed() {
    static std::unique_ptr<Dialogs> d;
    return d;
}

QString titleOr(const QString& title) {
    if (!title.isEmpty()) return title;
    const QString name = QGuiApplication::applicationDisplayName();
    return name.isEmpty() ? QStringLiteral("Rukama") : name;
}

// Boxes belong to the active form, so they stand in front of it.
QWidget* owner() {
    return ActiveForm::current();
}

QMessageBox::ButtonRole roleOf(Answer a) {
    switch (a) {
    case Answer::Ok: case Answer::Yes: case Answer::Retry: return QMessageBox::AcceptRole;
    case Answer::No: return QMessageBox::NoRole;
    case Answer::Cancel: case Answer::Abort: return QMessageBox::RejectRole;
    case Answer::Ignore: return QMessageBox::DestructiveRole;
    default: return QMessageBox::ActionRole;
    }
}

// The title the desktop's title bar shows: the window's own followed by the program's name
// ("TANGGAL LAPORAN — Rukama"), as the toolkit hands titles to the window manager.
QString shownTitle(const QString& title) {
    const QString name = QGuiApplication::applicationDisplayName();
    if (name.isEmpty() || title.endsWith(name)) return title.isEmpty() ? name : title;
    return title.isEmpty() ? name : title + QStringLiteral(" \u2014 ") + name;
}

// The width a window needs for its whole title on the desktop's title bar: the shown title in a
// bold face (title bars draw it bold) beside the frame's icon and its three buttons, each about as
// wide as the bar is high.
int titleBarWidth(const QWidget* window, const QString& title) {
    QFont bold = window->font();
    bold.setBold(true);
    const QFontMetrics fm(bold);
    const int bar = std::max(fm.height() + 10, 24);
    return fm.horizontalAdvance(shownTitle(title)) + 4 * bar + 16;
}

// A box is laid out by its text, entry and buttons alone; a row as wide as the title keeps a short
// text under a long title from cutting the title off.
void widenToTitle(QWidget& box) {
    const int need = titleBarWidth(&box, box.windowTitle());
    auto* spacer = new QSpacerItem(need, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(spacer, grid->rowCount(), 0, 1, grid->columnCount());
    else if (box.layout())
        box.layout()->addItem(spacer);
    else {
        delete spacer;
        box.setMinimumWidth(std::max(box.minimumWidth(), need));
    }
}

// A text too long for the screen (a list of many lines) scrolls inside the box: the box stays
// within the work area with its buttons in sight, and every line can be read.
void keepWithinScreen(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    if (!grid || !label || !screen) return;
    const int text = label->sizeHint().height();
    // The room the text may take: the work area less the title bar and the rest of the box.
    const int titleBar = std::max(QFontMetrics(box.font()).height() + 12, 30);
    const int rest = std::max(0, grid->sizeHint().height() - text);
    const int most = screen->availableGeometry().height() - titleBar - rest - 2 * titleBar;
    if (text <= most || most <= 0) return;
    const int at = grid->indexOf(label);
    if (at < 0) return;
    int row = 0, column = 0, rows = 1, columns = 1;
    grid->getItemPosition(at, &row, &column, &rows, &columns);
    grid->removeWidget(label);
    auto* scroll = new QScrollArea(&box);
    scroll->setObjectName(QStringLiteral("teks"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setWidget(label);
    scroll->setMinimumSize(label->sizeHint().width() + scroll->verticalScrollBar()->sizeHint().width() + 4, most);
    grid->addWidget(scroll, row, column, rows, columns);
}

}  // namespace

std::vector<Answer> answersOf(int buttons) {
    switch (buttonsOf(buttons)) {
    case OKCancel: return {Answer::Ok, Answer::Cancel};
    case AbortRetryIgnore: return {Answer::Abort, Answer::Retry, Answer::Ignore};
    case YesNoCancel: return {Answer::Yes, Answer::No, Answer::Cancel};
    case YesNo: return {Answer::Yes, Answer::No};
    case RetryCancel: return {Answer::Retry, Answer::Cancel};
    default: return {Answer::Ok};
    }
}

QString answerText(Answer answer) {
    switch (answer) {
    case Answer::Ok: return QStringLiteral("OK");
    case Answer::Cancel: return QStringLiteral("Batal");
    case Answer::Abort: return QStringLiteral("Hentikan");
    case Answer::Retry: return QStringLiteral("Coba lagi");
    case Answer::Ignore: return QStringLiteral("Abaikan");
    case Answer::Yes: return QStringLiteral("Ya");
    case Answer::No: return QStringLiteral("Tidak");
    default: return QString();
    }
}

QString explainButtons(std::initializer_list<ButtonMeaning> buttons, const QString& between) {
    QStringList parts;
    for (const ButtonMeaning& b : buttons) parts << answerText(b.answer) + QStringLiteral(" = ") + b.meaning;
    return parts.join(between);
}

QString answerName(Answer answer) {
    switch (answer) {
    case Answer::Ok: return QStringLiteral("Ok");
    case Answer::Cancel: return QStringLiteral("Cancel");
    case Answer::Abort: return QStringLiteral("Abort");
    case Answer::Retry: return QStringLiteral("Retry");
    case Answer::Ignore: return QStringLiteral("Ignore");
    case Answer::Yes: return QStringLiteral("Yes");
    case Answer::No: return QStringLiteral("No");
    default: return QStringLiteral("None");
    }
}

Dialogs& Dialogs::instance() {
    auto& d = installed();
    if (!d) d = std::make_unique<QtDialogs>();
    return *d;
}

void Dialogs::install(std::unique_ptr<Dialogs> dialogs) {
    installed() = std::move(dialogs);
}

// ---- QtDialogs ---------------------------------------------------------------------------

Answer QtDialogs::message(const QString& text, int style, const QString& title) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (iconOf(style)) {
    case Critical: icon = QMessageBox::Critical; break;
    case Question: icon = QMessageBox::Question; break;
    case Exclamation: icon = QMessageBox::Warning; break;
    case Information: icon = QMessageBox::Information; break;
    default: break;
    }
    QMessageBox box(icon, titleOr(title), text, QMessageBox::NoButton, owner());
    const std::vector<Answer> answers = answersOf(style);
    std::vector<QAbstractButton*> buttons;
    for (Answer a : answers) buttons.push_back(box.addButton(answerText(a), roleOf(a)));
    const int def = defaultButtonOf(style);
    if (def < int(buttons.size())) box.setDefaultButton(static_cast<QPushButton*>(buttons[def]));
    // Escape closes only a box that has a Cancel button or just OK.
    for (size_t i = 0; i < answers.size(); ++i)
        if (answers[i] == Answer::Cancel || answers.size() == 1) box.setEscapeButton(buttons[i]);
    widenToTitle(box);
    keepWithinScreen(box);
    box.exec();
    for (size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i]) return answers[i];
    return answers.size() == 1 ? Answer::Ok : Answer::Cancel;
}

std::optional<QString> QtDialogs::input(const QString& prompt, const QString& title,
                                        const QString& defaultText) {
    QInputDialog dlg(owner());
    dlg.setInputMode(QInputDialog::TextInput);
    dlg.setWindowTitle(titleOr(title));
    dlg.setLabelText(prompt);
    dlg.setTextValue(defaultText);
    dlg.setOkButtonText(answerText(Answer::Ok));
    dlg.setCancelButtonText(answerText(Answer::Cancel));
    widenToTitle(dlg);
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    return dlg.textValue();
}

QString QtDialogs::openFileName(const QString& title, const QString& dir, const QString& filter) {
    return QFileDialog::getOpenFileName(owner(), titleOr(title), dir, filter);
}

QString QtDialogs::saveFileName(const QString& title, const QString& dir, const QString& filter) {
    return QFileDialog::getSaveFileName(owner(), titleOr(title), dir, filter);
}

QString QtDialogs::folderName(const QString& title, const QString& dir) {
    return QFileDialog::getExistingDirectory(owner(), titleOr(title), dir);
}

std::optional<QColor> QtDialogs::chooseColor(const QColor& initial, const QString& title) {
    const QColor c = QColorDialog::getColor(initial.isValid() ? initial : QColor(Qt::white),
                                            owner(), titleOr(title));
    if (!c.isValid()) return std::nullopt;
    return c;
}

std::optional<QFont> QtDialogs::chooseFont(const QFont& initial, const QString& title) {
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, initial, owner(), titleOr(title));
    if (!ok) return std::nullopt;
    return f;
}

// ---- shorthands --------------------------------------------------------------------------

namespace {

int& openBoxes() {
    static int n = 0;
    return n;
}

// Counts a box as open while it is shown.
struct Open {
    Open() { ++openBoxes(); }
    ~Open() { --openBoxes(); }
    Open(const Open&) = delete;
    Open& operator=(const Open&) = delete;
};

}  // namespace

bool boxOpen() { return openBoxes() > 0; }

Answer msgBox(const QString& text, int style, const QString& title) {
    const Open open;
    return Dialogs::instance().message(text, style, title);
}

QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    const Open open;
    return Dialogs::instance().input(prompt, title, defaultText).value_or(QString());
}

std::optional<QString> inputBoxOrCancel(const QString& prompt, const QString& title,
                                        const QString& defaultText) {
    const Open open;
    return Dialogs::instance().input(prompt, title, defaultText);
}

QString openFileName(const QString& title, const QString& dir, const QString& filter) {
    const Open open;
    return Dialogs::instance().openFileName(title, dir, filter);
}

QString saveFileName(const QString& title, const QString& dir, const QString& filter) {
    const Open open;
    return Dialogs::instance().saveFileName(title, dir, filter);
}

QString folderName(const QString& title, const QString& dir) {
    const Open open;
    return Dialogs::instance().folderName(title, dir);
}

std::optional<QColor> chooseColor(const QColor& initial, const QString& title) {
    const Open open;
    return Dialogs::instance().chooseColor(initial, title);
}

std::optional<QFont> chooseFont(const QFont& initial, const QString& title) {
    const Open open;
    return Dialogs::instance().chooseFont(initial, title);
}

}  // namespace ui
