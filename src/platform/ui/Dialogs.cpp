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
#include <QStyle>

#include <algorithm>

#include "platform/ui/AfterAction.h"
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

// The width the box's other columns take beside its text (margins, icon, indent, spacing).
int besideText(const QMessageBox& box, QGridLayout& grid, QLabel& label) {
    int row = 0, column = 0, rows = 1, columns = 1;
    grid.getItemPosition(grid.indexOf(&label), &row, &column, &rows, &columns);
    int spacing = grid.horizontalSpacing();
    if (spacing < 0) spacing = box.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, &box);
    const QMargins m = grid.contentsMargins();
    int width = m.left() + m.right();
    for (int i = 0; i < grid.count(); ++i) {
        QLayoutItem* item = grid.itemAt(i);
        if (!item || item->widget() == &label || item->isEmpty()) continue;
        int r = 0, c = 0, rs = 1, cs = 1;
        grid.getItemPosition(i, &r, &c, &rs, &cs);
        if (r > row || r + rs <= row || cs != 1 || c == column) continue;
        width += std::max(item->minimumSize().width(), item->sizeHint().width()) + spacing;
    }
    return width;
}

// A text too long for the work area (a list of many lines, a report of many long lines) scrolls
// inside the box: the box stays within the work area with its buttons in sight, and every line
// can be read. The toolkit wraps a text wider than half the screen (500 px at most) in a box of
// that width as the box is shown, which makes a text of long lines far taller than its lines
// (the height is judged at that width). Such a text is first given the widest box the toolkit
// draws; only what is too tall even then scrolls. A text that fits is left as the toolkit lays
// it out.
void keepWithinScreen(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    if (!grid || !label || !screen || grid->indexOf(label) < 0) return;
    const QRect room = screen->availableGeometry();
    // The toolkit's limits: a text wider than soft wraps in a box at least soft wide; no box is
    // made wider than hard.
    const int soft = std::min(room.width() / 2, 500);
    const int hard = room.width() <= 1024 ? room.width() : std::min(room.width() - 480, 1000);
    const bool wrapped = label->wordWrap();
    label->setWordWrap(false);
    const QSize lines = label->sizeHint();   // each line of the text on one line
    label->setWordWrap(wrapped);
    const int beside = besideText(box, *grid, *label) + 4;
    // The room the text may take: the work area less the title bar and the rest of the box.
    const int titleBar = std::max(QFontMetrics(box.font()).height() + 12, 30);
    const int rest = std::max(0, grid->sizeHint().height() - label->sizeHint().height());
    const int most = room.height() - titleBar - rest - 2 * titleBar;
    if (most <= 0) return;
    const auto heightAt = [&](int width) {
        const bool was = label->wordWrap();
        label->setWordWrap(true);
        const int h = label->heightForWidth(width);
        label->setWordWrap(was);
        return h;
    };
    const bool toolkitWraps = lines.width() + beside > soft;
    int width = lines.width();   // the text's width in the box
    if (!toolkitWraps) {
        if (lines.height() <= most) return;
    } else {
        if (heightAt(soft - beside) <= most) return;   // the narrowest box the toolkit makes fits
        width = std::min(lines.width(), hard - beside);
        if (heightAt(width) <= most) {
            // Wrapped in a wider box, it fits without scrolling.
            label->setMinimumWidth(width);
            return;
        }
    }
    const int bar = box.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &box) + 4;
    if (toolkitWraps) width = std::min(width, hard - beside - bar);
    int row = 0, column = 0, rows = 1, columns = 1;
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
    grid->removeWidget(label);
    auto* scroll = new QScrollArea(&box);
    scroll->setObjectName(QStringLiteral("teks"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setWidget(label);
    label->setWordWrap(toolkitWraps);
    scroll->setMinimumSize(width + bar, most);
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

Answer escapeAnswer(int style) {
    const std::vector<Answer> answers = answersOf(style);
    if (answers.size() == 1) return answers.front();
    if (std::find(answers.begin(), answers.end(), Answer::Cancel) != answers.end()) return Answer::Cancel;
    if (buttonsOf(style) == YesNo) return (style & NoGoesOn) ? Answer::Yes : Answer::No;
    return answers.front();   // Abort of Abort/Retry/Ignore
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
    // Escape and the close box give the cancelling answer, never the toolkit's guess (which
    // takes "Tidak" even where "Tidak" goes on).
    const Answer cancelling = escapeAnswer(style);
    for (size_t i = 0; i < answers.size(); ++i)
        if (answers[i] == cancelling) box.setEscapeButton(buttons[i]);
    widenToTitle(box);
    keepWithinScreen(box);
    box.exec();
    for (size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i]) return answers[i];
    return cancelling;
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

namespace {

QStringList& toldThisAction() {
    static QStringList told;
    return told;
}

}  // namespace

bool toldInThisAction(const QString& words) {
    if (words.isEmpty()) return false;
    for (const QString& t : toldThisAction())
        if (t.contains(words)) return true;
    return false;
}

void forgetToldInThisAction() { toldThisAction().clear(); }

Answer msgBox(const QString& text, int style, const QString& title) {
    if (toldThisAction().isEmpty()) afterAction([] { toldThisAction().clear(); });
    toldThisAction() << text;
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
