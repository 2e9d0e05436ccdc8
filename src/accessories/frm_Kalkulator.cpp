/*
 * Runs a calculator whose state is mostly text in widgets: the entry in txt_play, the running
 * total in l_tung and the waiting operator in l_oper. Button clicks go to press(), and
 * eventFilter() turns typed operators and digits into the same calls. For an operator key,
 * Proses() must fold the entry into the total under the old operator before the new one is stored.
 * result() ends the sum, resets total and operator and leaves the result as the entry, so the next
 * sum can start from it. A timer copies the entry to the visible display.
 */
#include "accessories/frm_Kalkulator.h"

#include "platform/ui/FieldBox.h"
#include "platform/ui/Timer.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace kalkulator;

namespace {

// Keypad, row by row: caption and the button's number.
struct Key { const char* caption; int number; };
// Numbers run down the columns, so number = column * 4 + row + 1: "8" in row 0, column 1 is 5, and
// "=" in row 3, column 4 is 20.
const Key kKeys[4][5] = {
    {{"7", 1}, {"8", 5}, {"9", 9}, {"+/-", 13}, {"CE", 17}},
    {{"4", 2}, {"5", 6}, {"6", 10}, {"X", 14}, {"-", 18}},
    {{"1", 3}, {"2", 7}, {"3", 11}, {":", 15}, {"+", 19}},
    {{"0", 4}, {"00", 8}, {".", 12}, {"%", 16}, {"=", 20}},
};

// Decimal character codes of + - * / kept as text. Proses() acts on these four values only, so the
// captions "X" and ":" must be turned into 42 and 47 before they reach l_oper.
const QString kPlus = QStringLiteral("43");
const QString kMinus = QStringLiteral("45");
const QString kTimes = QStringLiteral("42");
const QString kDivide = QStringLiteral("47");

QFont arial(int points) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(points);
    f.setBold(true);
    return f;
}

}  // namespace

frm_Kalkulator::frm_Kalkulator() {
    setObjectName(QStringLiteral("frm_Kalkulator"));
    setCaption(QStringLiteral("Kalkulator"));
    // Sizable, with the close box only: no minimise and no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    // The calculator's figures: no table keeps them.
    txt_play = ui::notStored(new QLineEdit(this));   // first in the tab order
    txt_play->setObjectName(QStringLiteral("txt_play"));
    txt_play->setAlignment(Qt::AlignRight);
    txt_play->setFont(arial(48));
    txt_play->installEventFilter(this);
    l_neh = ui::notStored(new QLineEdit(this));
    l_neh->setObjectName(QStringLiteral("l_neh"));
    l_neh->setAlignment(Qt::AlignRight);
    l_neh->setFont(arial(60));
    l_neh->setFocusPolicy(Qt::NoFocus);
    l_neh->setStyleSheet(QStringLiteral("color: rgb(255,0,0); background: rgb(255,255,0);"));
    // Total "0" with a pending plus makes the first operand simply 0 + operand, so Proses() needs
    // no special first step.
    l_tung = ui::notStored(new QLineEdit(QStringLiteral("0"), this));
    l_tung->setObjectName(QStringLiteral("l_tung"));
    l_tung->hide();
    l_oper = new QLabel(kPlus, this);
    l_oper->setObjectName(QStringLiteral("l_oper"));
    l_oper->hide();

    auto* keys = new QGridLayout;
    keys->setSpacing(2);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 5; ++c) {
            const Key& k = kKeys[r][c];
            auto* b = new QPushButton(QString::fromUtf8(k.caption), this);
            b->setObjectName(QStringLiteral("Command%1").arg(k.number));
            b->setFont(arial(36));
            // A click leaves the focus in txt_play, so mouse and keyboard can be mixed within one
            // number.
            b->setFocusPolicy(Qt::NoFocus);
            b->setCursor(Qt::PointingHandCursor);
            b->setStyleSheet(QStringLiteral("background: rgb(255,192,128);"));
            b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            // Indexed by the button's number, not its grid position; Command[0] stays null.
            Command[k.number] = b;
            const QString caption = b->text();
            connect(b, &QPushButton::clicked, this, [this, caption] { press(caption); });
            keys->addWidget(b, r, c);
        }
    }
    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(2, 2, 2, 2);
    all->addWidget(l_neh, 3);
    all->addLayout(keys, 8);
    resize(560, 480);
    setFocusProxy(txt_play);

    Timer1 = new ui::Timer(this, [this] { Timer1_Timer(); }, 150);
}

frm_Kalkulator::~frm_Kalkulator() = default;

// txt_play is in no layout, so its place is set here. Hiding it instead would cost it the keyboard
// focus, and typed keys would no longer arrive.
void frm_Kalkulator::resizeEvent(QResizeEvent* event) {
    ui::Form::resizeEvent(event);
    // The entry lies below the bottom edge: it takes the keys, the display shows them.
    txt_play->setGeometry(0, height() + 10, width(), 60);
}

// ---- reading -------------------------------------------------------------------------------

std::optional<Decimal> frm_Kalkulator::entry() const {
    QString t = txt_play->text();
    // While the entry is still the untouched result, its full value is used, not the shortened
    // text: 2,34567 shown with three decimals goes on as 2,34567. Any edit makes the texts differ,
    // and the entry is then read as typed.
    if (shownValue_ && t == shownText_) return shownValue_;
    // The decimal key types "."; a keyed-in number with one "." and no "," has its decimals
    // after it. Results are written as the office writes numbers ("1.234,5") and read so.
    if (t.count(QLatin1Char('.')) == 1 && !t.contains(QLatin1Char(','))) t.replace(QLatin1Char('.'), QLatin1Char(','));
    return read(t);
}

std::optional<Decimal> frm_Kalkulator::total() const {
    // An empty total counts as nothing added yet.
    if (l_tung->text().trimmed().isEmpty()) return Decimal{};
    return read(l_tung->text());
}

// Leaves the cursor at the end, so Backspace takes off the last character.
void frm_Kalkulator::setEntry(const QString& text) {
    txt_play->setText(text);
    txt_play->setCursorPosition(int(text.size()));
}

void frm_Kalkulator::append(const QString& text) { setEntry(txt_play->text() + text); }

// ---- the steps ----------------------------------------------------------------------------

void frm_Kalkulator::Proses() {
    // Traced for 2 + 3 X 4 =: "+" makes 0 + 2 = 2, "X" makes 2 + 3 = 5, and "=" makes 5 * 4 = 20.
    // Each key applies the operator before it, which is why there is no precedence.
    const QString op = l_oper->text();
    if (op != kPlus && op != kMinus && op != kTimes && op != kDivide) return;
    const auto t = total();
    // An empty entry adds and subtracts nothing; it cannot be multiplied or divided by.
    std::optional<Decimal> e = entry();
    if (!e && txt_play->text().trimmed().isEmpty() && (op == kPlus || op == kMinus)) e = Decimal{};
    std::optional<Decimal> r;
    if (t && e) {
        if (op == kPlus) r = add(*t, *e);
        else if (op == kMinus) r = subtract(*t, *e);
        else if (op == kTimes) r = multiply(*t, *e);
        else r = divide(*t, *e);
    }
    // A step that fails keeps the total.
    if (r) l_tung->setText(plainText(*r));
    // Emptied after a failed step too, ready for the next number. Pressing a second operator
    // straight away finds an empty entry, keeps the total and merely replaces the operator.
    setEntry(QString());
}

// The text given as unreadable is shown only when there is no value. A whole number may come out
// of the pattern as "5,", so the trailing comma is cut; an empty text becomes "0". Text and value
// are stored together because entry() trusts the value only while the text matches.
void frm_Kalkulator::showResult(const std::optional<Decimal>& value, const QString& unreadable) {
    QString shown = value ? pattern(*value) : unreadable;
    if (shown.endsWith(QLatin1Char(','))) shown.chop(1);
    if (shown.isEmpty()) shown = QStringLiteral("0");
    setEntry(shown);
    shownText_ = shown;
    shownValue_ = value ? value : read(shown);
}

// The total is read and shown before it is emptied. Afterwards an empty total and a plus make the
// next operator start from 0 + the shown result, which carries the result on.
void frm_Kalkulator::result() {
    Proses();
    std::optional<Decimal> value = Decimal{};
    if (!l_tung->text().trimmed().isEmpty()) value = read(l_tung->text());
    showResult(value, l_tung->text());
    l_tung->setText(QString());
    l_oper->setText(kPlus);
}

void frm_Kalkulator::press(const QString& key) {
    if (key.size() <= 2 && key[0].isDigit()) {
        append(key);
    } else if (key == QLatin1String(".")) {
        append(QStringLiteral("."));   // the decimal key
    } else if (key == QLatin1String("+/-")) {
        // An untouched result is negated by its full value and shown as a result again; a typed
        // number is rewritten as plain text.
        if (shownValue_ && txt_play->text() == shownText_) showResult(negate(*shownValue_), {});
        else if (const auto e = entry()) setEntry(plainText(negate(*e)));
    } else if (key == QLatin1String("CE")) {
        setEntry(QString());
    } else if (key == QLatin1String("X") || key == QLatin1String(":") || key == QLatin1String("-") ||
               key == QLatin1String("+")) {
        Proses();
        l_oper->setText(key == QLatin1String("X")   ? kTimes
                        : key == QLatin1String(":") ? kDivide
                        : key == QLatin1String("-") ? kMinus
                                                    : kPlus);
    } else if (key == QLatin1String("%")) {
        // Only the entry is converted, then the pending operator is applied at once. That operator
        // stays set, but the entry is now empty, so a following "=" shows the total unchanged.
        if (const auto e = entry()) setEntry(plainText(percent(*e)));
        Proses();
    } else if (key == QLatin1String("=")) {
        result();
    }
    txt_play->setFocus();
}

// Returning true keeps a key from the line edit, so operators never land in the text. Digits go
// through append() to the end of the entry, wherever the cursor stands.
bool frm_Kalkulator::eventFilter(QObject* watched, QEvent* event) {
    if (watched != txt_play || event->type() != QEvent::KeyPress)
        return ui::Form::eventFilter(watched, event);
    auto* k = static_cast<QKeyEvent*>(event);
    switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        press(QStringLiteral("="));
        return true;
    case Qt::Key_Escape:
        setEntry(QString());   // the total and the pending operator stay
        return true;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return false;   // editing the entry
    default:
        break;
    }
    const QString t = k->text();
    // Keys without a single character of text, such as Shift, are left to the normal handling.
    if (t.size() != 1) return false;
    const QChar c = t[0];
    if (c.isDigit()) press(QString(c));
    else if (c == QLatin1Char('.')) press(QStringLiteral("."));
    else if (c == QLatin1Char(',')) append(QStringLiteral(","));   // the office's own decimal comma
    else if (c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('%')) press(QString(c));
    else if (c == QLatin1Char('*') || c == QLatin1Char('x') || c == QLatin1Char('X')) press(QStringLiteral("X"));
    else if (c == QLatin1Char('/') || c == QLatin1Char(':')) press(QStringLiteral(":"));
    else if (c == QLatin1Char('=')) press(QStringLiteral("="));
    // Any other character is no key of the calculator.
    return true;
}

// Operator keys are consumed in eventFilter(), so a lone sign can only have come into the entry
// another way; it is dropped before the display is updated. The display is written nowhere else
// and follows the entry by up to one tick.
void frm_Kalkulator::Timer1_Timer() {
    const QString t = txt_play->text();
    if (t == QLatin1String("+") || t == QLatin1String("-") || t == QLatin1String("*") ||
        t == QLatin1String("/"))
        setEntry(QString());
    l_neh->setText(txt_play->text());
}
