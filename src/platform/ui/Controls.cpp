#include "platform/ui/Controls.h"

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
}  // namespace

void DatePicker::mouseReleaseEvent(QMouseEvent* event) {
    QDateEdit::mouseReleaseEvent(event);
    if (isLeftRelease(event) && rect().contains(event->position().toPoint())) emit clicked();
}

bool DatePicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit() && isLeftRelease(event)) {
        const auto* e = static_cast<const QMouseEvent*>(event);
        if (lineEdit()->rect().contains(e->position().toPoint())) emit clicked();
    }
    return QDateEdit::eventFilter(watched, event);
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

void DatePicker::keyPressEvent(QKeyEvent* event) {
    if (allowEmpty_ && event->key() == Qt::Key_Delete) {
        clear();
        event->accept();
        return;
    }
    // Typing a digit into an empty box starts from today, day first: the day is selected so
    // that the digits typed replace it (and go on into the month and the year).
    if (isEmpty() && !event->text().isEmpty() && event->text().at(0).isDigit()) {
        setDate(sys::today());
        setSelectedSection(QDateTimeEdit::DaySection);
    }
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
