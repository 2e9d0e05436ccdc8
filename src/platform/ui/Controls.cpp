#include "platform/ui/Controls.h"

#include <algorithm>

#include <QCalendarWidget>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTimer>

#include "platform/sys/Clock.h"

namespace ui {

namespace {
// The empty date is the lowest date the box allows, shown as a blank.
const QDate kEmpty(1752, 9, 14);
}  // namespace

// ---- Time box --------------------------------------------------------------------------

namespace {

// Selects the whole text of its box when the box takes the focus. A click places the cursor
// after the focus has come, so after a click the text is selected once the click is done.
class SelectOnFocus : public QObject {
public:
    explicit SelectOnFocus(QLineEdit* box) : QObject(box), box_(box) { box->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == box_ && event->type() == QEvent::FocusIn) {
            box_->selectAll();
            if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
                QTimer::singleShot(0, box_, [box = box_] {
                    if (box->hasFocus()) box->selectAll();
                });
        }
        return false;
    }

private:
    QLineEdit* box_;
};

}  // namespace

void makeTimeBox(QLineEdit* box) {
    static const QRegularExpression growing(
        QStringLiteral("^[0-9]{0,2}(?:[:.][0-9]{0,2}(?:[:.][0-9]{0,2})?)?$"));
    box->setValidator(new QRegularExpressionValidator(growing, box));
    new SelectOnFocus(box);
}

// ---- DatePicker --------------------------------------------------------------------------

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent) {
    // The office's own language for the calendar, not whatever the desktop is set to: its
    // figures are the same, and the box need not ask the desktop for them at every change.
    // A date has no time of day, so no time zone either: nothing is converted from local time.
    setLocale(QLocale(QLocale::Indonesian, QLocale::Indonesia));
    setTimeSpec(Qt::UTC);
    setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    setCalendarPopup(true);
    setMinimumDate(kEmpty);
    setSpecialValueText(QStringLiteral(" "));
    setDate(kEmpty);
    last_ = QDate();
    connect(this, &QDateEdit::dateChanged, this, [this] {
        const QDate v = value();
        if (v == last_) return;
        last_ = v;
        emit valueChanged(v);
    });
    // A click in the text lands on the box's own line edit.
    lineEdit()->installEventFilter(this);
}

namespace {
bool isLeftRelease(const QEvent* event) {
    return event->type() == QEvent::MouseButtonRelease &&
           static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
}

const QDateTimeEdit::Section kSections[] = {QDateTimeEdit::DaySection, QDateTimeEdit::MonthSection,
                                            QDateTimeEdit::YearSection};

// A year typed with two digits: the one of this century or the last that lies no more than
// twenty years ahead of today, as a clerk means "85" or "26".
int yearOfTwoDigits(int yy) {
    const int now = sys::today().year();
    const int year = now / 100 * 100 + yy;
    return year > now + 20 ? year - 100 : year < now - 79 ? year + 100 : year;
}
}  // namespace

void DatePicker::mouseReleaseEvent(QMouseEvent* event) {
    QDateEdit::mouseReleaseEvent(event);
    if (isLeftRelease(event) && rect().contains(event->position().toPoint())) emit clicked();
}

bool DatePicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit() && isLeftRelease(event)) {
        const auto* e = static_cast<const QMouseEvent*>(event);
        const QPoint at = e->position().toPoint();
        // The part under the click is selected, so that the digits typed next replace it. The
        // line edit's own release changes no selection (its text cannot be dragged).
        if (lineEdit()->rect().contains(at)) {
            if (!isEmpty()) {
                settleYear();
                selectPart(partAt(lineEdit()->cursorPositionAt(at)));
            }
            emit clicked();
        }
    }
    return QDateEdit::eventFilter(watched, event);
}

DatePicker::Part DatePicker::partAt(int cursor) const {
    // "dd-MM-yyyy": a click on the day or just right of it is the day, up to the month's own
    // right edge the month, the rest the year.
    return cursor <= 2 ? Day : cursor <= 5 ? Month : Year;
}

void DatePicker::selectPart(Part part) {
    part_ = part;
    typed_.clear();
    if (!isEmpty()) setSelectedSection(kSections[part]);
}

void DatePicker::moveTo(Part part) {
    settleYear();
    selectPart(part);
}

void DatePicker::showDate(int day, int month, int year) {
    const QDate first(year, month, 1);
    if (!first.isValid()) return;
    const QDate shown(year, month, std::min(day, first.daysInMonth()));
    if (shown <= kEmpty) return;
    if (shown != date()) setDate(shown);
    else if (text() != textFromDateTime(dateTime())) setDate(shown);   // a year left half typed
    setSelectedSection(kSections[part_]);
}

void DatePicker::settleYear() {
    if (part_ != Year || typed_.isEmpty()) return;
    const QString digits = typed_;
    typed_.clear();
    int year = beforeYear_.year();
    if (digits.size() == 4) year = digits.toInt();
    else if (digits.size() == 2) year = yearOfTwoDigits(digits.toInt());
    const int day = wantedDay_ > 0 ? wantedDay_ : beforeYear_.day();
    showDate(day, beforeYear_.month(), year);
    // A year the box cannot hold (before its first date) leaves the one it had.
    if (text() != textFromDateTime(dateTime())) {
        setDate(beforeYear_);
        setSelectedSection(QDateTimeEdit::YearSection);
    }
}

void DatePicker::typeDigit(QKeyEvent* event, int digit) {
    if (isEmpty()) {
        // An empty box starts from today, day first.
        setDate(sys::today());
        part_ = Day;
        typed_.clear();
        wantedDay_ = 0;
    }
    const QChar c = QLatin1Char(char('0' + digit));
    if (part_ == Year) {
        if (typed_.isEmpty()) {
            beforeYear_ = date();
            setSelectedSection(QDateTimeEdit::YearSection);
        }
        typed_ += c;
        // The box shows the year's digits as they come; it is taken once the fourth is there
        // (or, with two, when the clerk moves on).
        QDateEdit::keyPressEvent(event);
        if (typed_.size() == 4) settleYear();   // the next digit starts a new year
        return;
    }
    const int most = part_ == Day ? 31 : 12;
    typed_ += c;
    int v = typed_.toInt();
    if (typed_.size() == 2 && (v == 0 || v > most)) {
        // No such day or month: the digit begins the part anew.
        typed_ = c;
        v = digit;
    }
    const bool full = typed_.size() == 2 || v * 10 > most;
    if (v > 0) {
        if (part_ == Day) {
            wantedDay_ = v;
            showDate(v, date().month(), date().year());
        } else {
            showDate(wantedDay_ > 0 ? wantedDay_ : date().day(), v, date().year());
        }
    }
    if (full) {
        selectPart(part_ == Day ? Month : Year);
        movedOn_ = true;
    }
}

QDate DatePicker::value() const {
    return date() == kEmpty ? QDate() : date();
}

void setText(QLineEdit* box, const QString& text) {
    if (box->text() != text) box->setText(text);
}

void DatePicker::setValue(const QDate& date) {
    const bool empty = !date.isValid() || date <= kEmpty;
    if (empty && !allowEmpty_) return;
    const QDate target = empty ? kEmpty : date;
    typed_.clear();
    wantedDay_ = 0;
    // The same date shown as it is stored: writing it again would only lay the text out anew.
    if (QDateEdit::date() == target && text() == textFromDateTime(dateTime())) return;
    setDate(target);
}

bool DatePicker::isEmpty() const {
    return !value().isValid();
}

void DatePicker::clear() {
    setValue(QDate());
}

void DatePicker::setAllowEmpty(bool allow) {
    allowEmpty_ = allow;
    if (!allow && isEmpty()) setDate(sys::today());
}

QString DatePicker::displayedText() const {
    return isEmpty() ? QString() : value().toString(displayFormat());
}

void DatePicker::focusInEvent(QFocusEvent* event) {
    QDateEdit::focusInEvent(event);
    typed_.clear();
    wantedDay_ = 0;
    movedOn_ = false;
    // Entered from the keyboard, the day is ready to be typed over; a click selects the part
    // it lands on when it is released.
    if (event->reason() != Qt::MouseFocusReason) selectPart(Day);
}

void DatePicker::focusOutEvent(QFocusEvent* event) {
    settleYear();
    QDateEdit::focusOutEvent(event);
}

bool DatePicker::focusNextPrevChild(bool next) {
    // Tab and Shift+Tab leave the box: the parts are reached with Left, Right and the
    // separators, as in the desktop's date box.
    settleYear();
    return QWidget::focusNextPrevChild(next);
}

void DatePicker::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const bool separatorAfterFull = movedOn_;
    movedOn_ = false;
    if (key == Qt::Key_Delete) {
        if (allowEmpty_) clear();
        event->accept();
        return;
    }
    if (mods == Qt::ControlModifier && key == Qt::Key_A) {
        settleYear();
        part_ = Day;
        typed_.clear();
        lineEdit()->selectAll();
        event->accept();
        return;
    }
    if (mods != Qt::NoModifier) {
        // Alt+Down opens the calendar; Ctrl+C copies; the rest is the box's own.
        settleYear();
        QDateEdit::keyPressEvent(event);
        return;
    }
    const QString t = event->text();
    if (t.size() == 1 && t.at(0).isDigit() && t.at(0).unicode() < 128) {
        typeDigit(event, t.at(0).digitValue());
        event->accept();
        return;
    }
    switch (key) {
    case Qt::Key_Minus:
    case Qt::Key_Slash:
    case Qt::Key_Period:
    case Qt::Key_Right:
        // A separator typed just after a part filled itself and moved on is already where it
        // leads ("15-12-2026"); otherwise it, like Right, goes on to the next part.
        if (!(separatorAfterFull && key != Qt::Key_Right) && !isEmpty())
            moveTo(part_ == Day ? Month : Year);
        event->accept();
        return;
    case Qt::Key_Left:
        if (!isEmpty()) moveTo(part_ == Year ? Month : Day);
        event->accept();
        return;
    case Qt::Key_Home:
        if (!isEmpty()) moveTo(Day);
        event->accept();
        return;
    case Qt::Key_End:
        if (!isEmpty()) moveTo(Year);
        event->accept();
        return;
    case Qt::Key_Backspace:
        // Gives up a year being typed; the parts are replaced, not rubbed out.
        if (part_ == Year && !typed_.isEmpty()) {
            typed_.clear();
            setDate(beforeYear_);
            selectPart(Year);
        }
        event->accept();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        settleYear();
        if (isEmpty()) {
            setDate(sys::today());
            selectPart(Day);
        } else {
            setSelectedSection(kSections[part_]);
            QDateEdit::keyPressEvent(event);
            wantedDay_ = 0;
            selectPart(part_);
        }
        event->accept();
        return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Reaches here only when there is nowhere else to go.
        event->ignore();
        return;
    default:
        break;
    }
    if (!t.isEmpty() && t.at(0).isPrint()) {
        event->accept();   // a date holds digits only
        return;
    }
    // Enter, Escape, function keys: the form's and the box's own.
    settleYear();
    QDateEdit::keyPressEvent(event);
}

// ---- CheckBox3 ---------------------------------------------------------------------------

CheckBox3::CheckBox3(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {
    setTristate(true);
}

int CheckBox3::value() const {
    switch (checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

void CheckBox3::setValue(int value) {
    setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

void CheckBox3::nextCheckState() {
    // The user only ticks and unticks; a grayed box becomes ticked.
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

// ---- RichTextBox -------------------------------------------------------------------------

RichTextBox::RichTextBox(QWidget* parent) : QPlainTextEdit(parent) {}

QString RichTextBox::text() const {
    return toPlainText();
}

void RichTextBox::setText(const QString& text) {
    setPlainText(text);
}

// ---- PictureBox --------------------------------------------------------------------------

PictureBox::PictureBox(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QImage PictureBox::readImage(const QString& path) {
    // A resident without a picture is common: no reader is set up for a file that is not there.
    if (!QFileInfo(path).isFile()) return QImage();
    // Photos are kept under the system's own extensions: the content says what they are.
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    return reader.read();
}

bool PictureBox::load(const QString& path) {
    const QImage image = path.isEmpty() ? QImage() : readImage(path);
    image_ = image;
    path_ = image.isNull() ? QString() : path;
    showImage();
    return !image_.isNull();
}

void PictureBox::setPicture(const QImage& image) {
    image_ = image;
    path_.clear();
    showImage();
}

void PictureBox::clearPicture() {
    if (image_.isNull() && path_.isEmpty() && text().isEmpty() && pixmap().isNull()) return;
    setPicture(QImage());
}

void PictureBox::setStretch(bool stretch) {
    stretch_ = stretch;
    setScaledContents(stretch);
}

void PictureBox::showImage() {
    if (image_.isNull())
        QLabel::clear();
    else
        setPixmap(QPixmap::fromImage(image_));
}

}  // namespace ui
