#pragma once
// Controls the forms need beyond what Qt offers as is.
//
//   DatePicker   a date box that can also hold no date: value() is an invalid QDate when
//                empty; shows "dd-MM-yyyy"; setValue(QDate()) or clear() empties it; with
//                setAllowEmpty(true) (default) the user empties it with Delete. It takes a date
//                as the desktop's date box does: day, month and year are its parts; a click
//                selects the part under it; digits replace the selected part and move on to the
//                next when it is full ("4" in the day is the 4th, "1" waits for a second digit);
//                Left/Right, "-", "/" and "." move between the parts; Ctrl+A selects the whole
//                date, so that "15122026" or "15-12-2026" typed after it is the date; Tab and
//                Shift+Tab leave the box at once. A day the month does not have ("31" over
//                February, "29-02" of a year without it) is shown as typed and kept while the
//                clerk goes on typing ("31" and then "12" is the 31st of December); meanwhile
//                value() is no date, never another one. When the year is finished, or the clerk
//                leaves the box, with such a day, the box says "Format tanggal salah" once and
//                keeps the focus with the day selected for typing again. A year typed with two
//                digits is the one of this century or the last that lies within twenty years
//                from now, one of one or three digits is not taken.
//   CheckBox3    three-state tick box with the system's values: 0 unchecked, 1 checked,
//                2 grayed. Only code sets grayed; a click on a grayed box checks it, otherwise
//                a click toggles checked/unchecked.
//   RichTextBox  a multi-line text box used as plain text: text() / setText(), locked.
//   PictureBox   shows a picture read by its content, whatever the file's extension (a JPEG
//                named ".gbr" shows); load() returns false and clears the box when the file
//                cannot be read as a picture. Stretch scales it to the box. Pictures are
//                written (writeImage, copyPicture) in the kind their file name says.

#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>

class QLineEdit;

namespace ui {

// Writes a text into a box only when it differs from what the box holds: the same text again
// would be laid out anew and change nothing the user sees (a look-up fills some sixty boxes).
void setText(QLineEdit* box, const QString& text);

// Makes a line box a box for a time of day: what is typed can only grow into a time (hours and
// minutes, optionally seconds, ":" or "." between; text::readTime reads it), and the whole text
// is selected whenever the box takes the focus (selectOnFocus). Text set by code is not checked.
void makeTimeBox(QLineEdit* box);
// The whole text of the box is selected whenever it takes the focus, by a key or a click, so
// that typing replaces a proposed value instead of being appended to it.
void selectOnFocus(QLineEdit* box);

// A box (a line box or an editable list box) that keeps its text from before, such as the
// description of the line entered last: entered from the keyboard or moved to by the form, its
// text is selected, so that what the clerk types replaces it and Enter keeps it. A click places
// the cursor as usual, and a box the focus comes back to with its window keeps its selection.
void selectOnEntry(QWidget* box);

// Gives the keyboard back to a box whose value a step refused: the box takes the focus with its
// text selected for typing again (a date box: its day). A step that disabled the button holding
// the focus gives it back so; Qt would hand that focus on to the next box in the order, whose text
// the clerk would then type over.
void backTo(QWidget* box);

class DatePicker : public QDateEdit {
    Q_OBJECT
public:
    explicit DatePicker(QWidget* parent = nullptr);

    QDate value() const;                 // invalid when empty or impossible
    void setValue(const QDate& date);    // invalid date: empty (when allowed)
    bool isEmpty() const;                // shows no date at all
    void clear() override;               // empty (when allowed)
    void setAllowEmpty(bool allow);
    bool allowEmpty() const { return allowEmpty_; }
    QString displayedText() const;       // what the box shows ("" when empty)
    // Shows a day its month does not have ("31-02-2026"): value() is no date meanwhile.
    bool isImpossible() const;
    // When the box shows such a day, says so once and selects the day for typing again; true
    // when it did. For a step (a save) that must not go on with it.
    bool refuseImpossible();
    // Selects the day for typing again, as entering the box from the keyboard does.
    void selectDay();

signals:
    // Invalid when emptied. A day the month does not have changes no value: the signal comes
    // when the date typed becomes a real one (or the box is emptied).
    void valueChanged(const QDate& date);
    // The left button released over the box (its text or its buttons), as a click on the
    // system's date picker; the user's click only, never a change made by code.
    void clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    QString textFromDateTime(const QDateTime& dateTime) const override;
    QValidator::State validate(QString& input, int& pos) const override;

private:
    enum Part { Day, Month, Year };
    void selectPart(Part part);
    void moveTo(Part part);
    void typeDigit(QKeyEvent* event, int digit);
    void showDate(int day, int month, int year);
    void setShown(const QDate& date);   // a date the box's own typing shows
    void settleYear();          // a year partly typed is taken or given up
    void noteValue();           // valueChanged when value() differs from the last one given
    void refuseAfterClick();
    bool leftAlready() const;   // nothing (more) to say about the box being left
    Part partAt(int cursor) const;

    bool allowEmpty_ = true;
    QDate last_;
    Part part_ = Day;
    QString typed_;             // the digits typed into the selected part so far
    // The day shown, kept when the month (or year) shown does not have it; 0: the date's own.
    int wantedDay_ = 0;
    QDate heldWith_;            // the date the box held when it kept that day
    bool typing_ = false;       // the date is being changed by the box's own typing
    bool refusing_ = false;     // saying that the day shown is impossible
    QDate beforeYear_;          // the date while its year is being typed
    bool movedOn_ = false;      // the last digit filled its part and moved to the next
};

class CheckBox3 : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox3(const QString& caption = {}, QWidget* parent = nullptr);
    int value() const;             // 0, 1 or 2
    void setValue(int value);      // anything else than 1 or 2 is 0

protected:
    void nextCheckState() override;
};

class RichTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget* parent = nullptr);
    QString text() const;
    void setText(const QString& text);
    void setLocked(bool locked) { setReadOnly(locked); }
    bool isLocked() const { return isReadOnly(); }
};

class PictureBox : public QLabel {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Reads the file by its content; false (box cleared) when it is no readable picture.
    bool load(const QString& path);
    void setPicture(const QImage& image);   // a null image clears the box
    void clearPicture();
    bool hasPicture() const { return !image_.isNull(); }
    const QImage& picture() const { return image_; }
    QString path() const { return path_; }   // the file shown; empty when none

    void setStretch(bool stretch);
    bool stretch() const { return stretch_; }

    // Reads a picture by content (shared with code that needs the image without a box).
    static QImage readImage(const QString& path);
    // Writes the picture, whole or not at all, in the kind its file name says (".PNG" a PNG,
    // ".jpg" a JPEG, whatever the letter case); a kind nothing here writes (".gbr", ".gif") as
    // a bitmap, which every reader takes by its content.
    static bool writeImage(const QImage& image, const QString& path);
    // Copies a picture file to `to` in the kind that name says: its bytes as they are when it
    // is of that kind already (or the kind is one nothing writes), else the picture written
    // anew in that kind. Paths of this machine.
    static bool copyPicture(const QString& from, const QString& to);

private:
    void showImage();
    QImage image_;
    QString path_;
    bool stretch_ = false;
};

}  // namespace ui
