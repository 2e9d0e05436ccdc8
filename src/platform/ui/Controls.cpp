#include "platform/ui/Controls.h"

#include <algorithm>

#include <QCalendarWidget>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTimer>

#include "platform/sys/Clock.h"
#include "platform/sys/Links.h"
#include "platform/sys/Paths.h"
#include "platform/sys/WholeFile.h"
#include "platform/ui/Dialogs.h"

namespace ui {

namespace {
// The empty date is the lowest date the box allows, shown as a blank.
const QDate kEmpty(1752, 9, 14);
}  // namespace

// ---- Time box --------------------------------------------------------------------------

namespace {

// Selects the whole text of its box when the box takes the focus. A click places the cursor
// after the focus has come, so after a click the text is selected once the click is done; a box
// that leaves the click its own (onEntry) is selected only when it is entered otherwise, and
// keeps its selection when its window or a list comes back to it.
class SelectOnFocus : public QObject {
public:
    SelectOnFocus(QWidget* box, QLineEdit* text, bool onEntry)
        : QObject(box), box_(box), text_(text), onEntry_(onEntry) {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != box_ || event->type() != QEvent::FocusIn) return false;
        const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
        if (onEntry_) {
            if (why != Qt::MouseFocusReason && why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason)
                text_->selectAll();
            return false;
        }
        text_->selectAll();
        if (why == Qt::MouseFocusReason)
            QTimer::singleShot(0, text_, [box = box_, text = text_] {
                if (box->hasFocus()) text->selectAll();
            });
        return false;
    }

private:
    QWidget* box_;
    QLineEdit* text_;
    bool onEntry_;
};

QLineEdit* textOf(QWidget* box) {
    if (auto* line = qobject_cast<QLineEdit*>(box)) return line;
    if (auto* list = qobject_cast<QComboBox*>(box)) return list->lineEdit();
    return nullptr;
}

}  // namespace

void selectOnEntry(QWidget* box) {
    if (QLineEdit* text = textOf(box)) new SelectOnFocus(box, text, true);
}

void backTo(QWidget* box) {
    if (!box) return;
    box->setFocus(Qt::OtherFocusReason);
    if (auto* date = qobject_cast<DatePicker*>(box)) date->selectDay();
    else if (QLineEdit* text = textOf(box)) text->selectAll();
}

void makeTimeBox(QLineEdit* box) {
    static const QRegularExpression growing(
        QStringLiteral("^[0-9]{0,2}(?:[:.][0-9]{0,2}(?:[:.][0-9]{0,2})?)?$"));
    box->setValidator(new QRegularExpressionValidator(growing, box));
    selectOnFocus(box);
}

void selectOnFocus(QLineEdit* box) { new SelectOnFocus(box, box, false); }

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
        // The box's own typing says what it changed once it is done (noteValue).
        if (typing_) return;
        // A date set from elsewhere (code, the calendar, the wheel) is shown as it is: a day
        // kept from the typing does not come back over it.
        if (wantedDay_ != 0 && date() != heldWith_) {
            wantedDay_ = 0;
            if (text() != textFromDateTime(dateTime())) setShown(date());
        }
        noteValue();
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

// The box holds the nearest real date (the month's last day) while it shows a day the month
// does not have; the text shows the day typed, and value() reads no date.
void DatePicker::showDate(int day, int month, int year) {
    const QDate first(year, month, 1);
    if (!first.isValid()) return;
    const QDate shown(year, month, std::min(day, first.daysInMonth()));
    if (shown <= kEmpty) return;
    wantedDay_ = day;
    // The same date again still lays out the text anew: a year left half typed, or the day
    // shown changed while the date held stays.
    if (shown != date() || text() != textFromDateTime(dateTime())) setShown(shown);
    heldWith_ = date();
    setSelectedSection(kSections[part_]);
    noteValue();
}

void DatePicker::setShown(const QDate& date) {
    typing_ = true;
    setDate(date);
    typing_ = false;
}

void DatePicker::noteValue() {
    if (isImpossible()) return;
    const QDate v = value();
    if (v == last_) return;
    last_ = v;
    emit valueChanged(v);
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
    // A year the box cannot hold (before its first date) leaves the one it had. Either way the
    // text is the box's own again, not the digits typed into it.
    setShown(text() != textFromDateTime(dateTime()) ? beforeYear_ : date());
    if (part_ == Year) setSelectedSection(QDateTimeEdit::YearSection);
    noteValue();
}

void DatePicker::selectDay() {
    settleYear();
    selectPart(Day);
}

bool DatePicker::isImpossible() const {
    return wantedDay_ > 0 && !isEmpty() && wantedDay_ > date().daysInMonth();
}

bool DatePicker::refuseImpossible() {
    if (!isImpossible() || refusing_) return false;
    refusing_ = true;
    ui::msgBox(QStringLiteral("Format tanggal salah\r\nIsikan dengan format TANGGAL-BULAN-TAHUN"),
               ui::Critical, QStringLiteral("Kesalahan Tanggal"));
    refusing_ = false;
    if (!hasFocus() && isVisible() && isEnabled()) setFocus(Qt::OtherFocusReason);
    selectPart(Day);
    return true;
}

QValidator::State DatePicker::validate(QString& input, int& pos) const {
    // While the box types a year, or shows a day its month lacks, the text is no date to be
    // taken as it stands: the box's own parser would cut the day to the month and take the
    // date at once. The box takes the date itself (settleYear); the parser only says whether
    // the text can still become one, reading a kept day as the day the box holds.
    if (!typing_ && !isImpossible()) return QDateEdit::validate(input, pos);
    const auto twoDigits = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    QString held = input;
    if (isImpossible() && held.startsWith(twoDigits(wantedDay_)))
        held.replace(0, 2, twoDigits(date().day()));
    int at = pos;
    return QDateEdit::validate(held, at) == QValidator::Invalid ? QValidator::Invalid
                                                                : QValidator::Intermediate;
}

QString DatePicker::textFromDateTime(const QDateTime& dateTime) const {
    const QDate d = dateTime.date();
    if (wantedDay_ > d.daysInMonth() && d == date() && d != kEmpty) {
        const QLatin1Char zero('0');
        return QStringLiteral("%1-%2-%3")
            .arg(wantedDay_, 2, 10, zero)
            .arg(d.month(), 2, 10, zero)
            .arg(d.year(), 4, 10, zero);
    }
    return QDateEdit::textFromDateTime(dateTime);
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
        typing_ = true;
        QDateEdit::keyPressEvent(event);
        typing_ = false;
        if (typed_.size() == 4) {
            settleYear();   // the next digit starts a new year
            refuseImpossible();   // the date is finished: a day its month lacks is said now
        }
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
        if (part_ == Day) showDate(v, date().month(), date().year());
        else showDate(wantedDay_ > 0 ? wantedDay_ : date().day(), v, date().year());
    }
    if (full) {
        selectPart(part_ == Day ? Month : Year);
        movedOn_ = true;
    }
}

QDate DatePicker::value() const {
    // A day the month does not have is no date: never the month's last day held meanwhile.
    return isEmpty() || isImpossible() ? QDate() : date();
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
    if (QDateEdit::date() != target || text() != textFromDateTime(dateTime())) setDate(target);
    noteValue();   // a day the month lacked, replaced by the date it held
}

bool DatePicker::isEmpty() const {
    return date() == kEmpty;
}

void DatePicker::clear() {
    setValue(QDate());
}

void DatePicker::setAllowEmpty(bool allow) {
    allowEmpty_ = allow;
    if (!allow && isEmpty()) setDate(sys::today());
}

QString DatePicker::displayedText() const {
    return isEmpty() ? QString() : textFromDateTime(dateTime());
}

void DatePicker::focusInEvent(QFocusEvent* event) {
    QDateEdit::focusInEvent(event);
    typed_.clear();
    // A day the month lacks stays until the clerk types another (the box came back after
    // saying so, or after a window or a box took the focus meanwhile).
    if (!isImpossible()) wantedDay_ = 0;
    movedOn_ = false;
    // Entered from the keyboard, the day is ready to be typed over; a click selects the part
    // it lands on when it is released.
    if (event->reason() != Qt::MouseFocusReason) selectPart(Day);
}

void DatePicker::focusOutEvent(QFocusEvent* event) {
    settleYear();
    QDateEdit::focusOutEvent(event);
    // Leaving with a day the month does not have: said, and the clerk comes back to the box.
    // A window, a menu or a message box that takes the keyboard meanwhile is no leaving.
    const Qt::FocusReason why = event->reason();
    if (!isImpossible() || why == Qt::ActiveWindowFocusReason || why == Qt::PopupFocusReason ||
        why == Qt::MenuBarFocusReason)
        return;
    if (why == Qt::MouseFocusReason) refuseAfterClick();
    else if (!leftAlready()) refuseImpossible();
}

// A box opened in the middle of a click would take the button's release, and the button
// clicked would stay pressed: the box says so once the click is done.
void DatePicker::refuseAfterClick() {
    QTimer::singleShot(10, this, [this] {
        if (QGuiApplication::mouseButtons() != Qt::NoButton) {
            refuseAfterClick();
            return;
        }
        // A click that opened another window, or whose step has told the clerk and brought
        // the focus back already, leaves nothing to say.
        if (!leftAlready() && window()->isActiveWindow()) refuseImpossible();
    });
}

bool DatePicker::leftAlready() const {
    return !isImpossible() || ui::boxOpen() || hasFocus() || !isVisible();
}

bool DatePicker::focusNextPrevChild(bool next) {
    // Tab and Shift+Tab leave the box: the parts are reached with Left, Right and the
    // separators, as in the desktop's date box. A day the month lacks keeps the clerk here.
    settleYear();
    if (refuseImpossible()) return true;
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
            setShown(beforeYear_);
            selectPart(Year);
            noteValue();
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
            // A step of the month or the year keeps the day shown, as typing does; a step of
            // the day goes from the day the box holds.
            const int day = wantedDay_ > 0 ? wantedDay_ : date().day();
            wantedDay_ = 0;
            setSelectedSection(kSections[part_]);
            typing_ = true;
            QDateEdit::keyPressEvent(event);
            typing_ = false;
            if (part_ != Day) showDate(day, date().month(), date().year());
            else if (text() != textFromDateTime(dateTime())) setShown(date());
            selectPart(part_);
            noteValue();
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

namespace {

// One name for each kind, as the writers know them ("jpg", "png", "bmp", "tiff").
QByteArray kindName(QByteArray kind) {
    kind = kind.toLower();
    if (kind == "jpeg") return "jpg";
    if (kind == "tif") return "tiff";
    return kind;
}

// The writer's format for the kind a file name says; empty when nothing here writes it.
QByteArray writerFor(const QString& path) {
    const QByteArray kind = kindName(QFileInfo(path).suffix().toLatin1());
    return QImageWriter::supportedImageFormats().contains(kind) ? kind : QByteArray();
}

// The kind a file's content is ("jpg", "png", ...); empty when it is no picture.
QByteArray contentKind(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return kindName(QImageReader::imageFormat(&file));
}

}  // namespace

bool PictureBox::writeImage(const QImage& image, const QString& path) {
    if (image.isNull() || path.isEmpty()) return false;
    QByteArray format = writerFor(path);
    if (format.isEmpty()) format = "bmp";
    sys::FileBeside part(path);
    return part.ok() && image.save(part.path(), format.constData()) && part.putInPlace();
}

bool PictureBox::copyPicture(const QString& from, const QString& to) {
    // Never from or through a link, re-encoded or not (sys/Links.h).
    if (sys::linkInCopy(sys::mapPath(from), sys::mapPath(to))) return false;
    const QByteArray kind = writerFor(to);
    // Bytes already of the named kind are kept as they are: a JPEG is not compressed again.
    // The copy is a file of the program's making, readable by every desk whatever its source.
    const auto asIs = [&] {
        const QString src = sys::mapPath(from);
        const QString dst = sys::mapPath(to);
        return !src.isEmpty() && !dst.isEmpty() && sys::copyIn(src, dst, true);
    };
    if (kind.isEmpty() || contentKind(from) == kind) return asIs();
    const QImage image = readImage(from);
    if (image.isNull()) return asIs();
    return writeImage(image, to);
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
