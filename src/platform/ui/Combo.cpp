#include "platform/ui/Combo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>
#include <QWindow>

#include <memory>

#include "platform/ui/AppFilter.h"

namespace ui {

namespace {

// A list's entry: a field the file's table lacks is a DamagedFile, never an empty entry.
QString entryText(const db::Row& row, int field) { return db::textAt(row, field); }

// Keeps the entries a box is filled with from choosing: a bare box filled while it has no entry
// selected takes its first entry and says so to every listener (the choice handler among them),
// overwriting the text it showed. While entries go in, such a box says nothing; afterwards it
// stands on no entry and shows its text again. While entries go in or out the box counts as
// filling, which the click handler passes over.
class FillGuard : public QObject {
public:
    explicit FillGuard(QComboBox* box) : QObject(box), box_(box) {
        QAbstractItemModel* m = box->model();
        connect(m, &QAbstractItemModel::rowsAboutToBeInserted, this, [this] { beginInsert(); });
        connect(m, &QAbstractItemModel::rowsInserted, this, [this] { endInsert(); });
        connect(m, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this] { ++depth_; });
        connect(m, &QAbstractItemModel::rowsRemoved, this, [this] { end(); });
        connect(m, &QAbstractItemModel::modelAboutToBeReset, this, [this] { ++depth_; });
        connect(m, &QAbstractItemModel::modelReset, this, [this] { end(); });
    }

    static FillGuard* of(const QComboBox* box) {
        return static_cast<FillGuard*>(box->property(kProperty).value<QObject*>());
    }
    static void install(QComboBox* box) {
        if (!of(box)) box->setProperty(kProperty, QVariant::fromValue<QObject*>(new FillGuard(box)));
    }
    bool filling() const { return depth_ > 0; }

private:
    static constexpr const char* kProperty = "fillGuard";

    void beginInsert() {
        if (depth_++ > 0) return;
        quiet_ = box_->currentIndex() < 0;
        if (!quiet_) return;
        text_ = box_->currentText();
        boxBlocked_ = box_->blockSignals(true);
        if (QLineEdit* e = box_->lineEdit()) editBlocked_ = e->blockSignals(true);
    }
    void endInsert() {
        if (depth_ == 1 && quiet_) {
            quiet_ = false;
            if (box_->currentIndex() >= 0) box_->setCurrentIndex(-1);
            if (box_->isEditable() && box_->currentText() != text_) box_->setEditText(text_);
            if (QLineEdit* e = box_->lineEdit()) e->blockSignals(editBlocked_);
            box_->blockSignals(boxBlocked_);
        }
        end();
    }
    void end() {
        if (depth_ > 0) --depth_;
    }

    QComboBox* box_;
    int depth_ = 0;
    bool quiet_ = false;
    bool boxBlocked_ = false;
    bool editBlocked_ = false;
    QString text_;
};

// Empties a box and fills it without running its handlers, leaving nothing selected.
void refill(QComboBox* box, const QStringList& entries) {
    const QSignalBlocker block(box);
    box->clear();
    box->addItems(entries);
    box->setCurrentIndex(-1);
    if (box->isEditable()) box->setEditText(QString());
}

}  // namespace

QStringList listEntries(const db::Database& db, const ListSource& list) {
    QStringList out;
    if (list.field >= 0) db.field(list.table, list.field);   // there, even with no rows
    for (const auto& row : db.select(list.table, list.filter, list.order))
        out << entryText(row, list.field);
    return out;
}

int fillCombo(QComboBox* box, const db::Database& db, const ListSource& list) {
    const QStringList entries = listEntries(db, list);
    refill(box, entries);
    return int(entries.size());
}

int fillCombo(QComboBox* box, const db::Database& db, const QString& table, int fieldPos,
              const db::Criteria& filter, const db::Sort& order) {
    return fillCombo(box, db, ListSource{table, fieldPos, filter, order});
}

int fillCombos(const db::Database& db, const QString& table,
               const std::vector<std::pair<QComboBox*, int>>& boxesAndFields,
               const db::Criteria& filter, const db::Sort& order) {
    for (const auto& [box, field] : boxesAndFields)
        if (field >= 0) db.field(table, field);   // there, even with no rows: no box half filled
    const auto rows = db.select(table, filter, order);
    for (const auto& [box, field] : boxesAndFields) {
        QStringList entries;
        for (const auto& row : rows) entries << entryText(row, field);
        refill(box, entries);
    }
    return int(rows.size());
}

void setComboItems(QComboBox* box, const QStringList& items) {
    refill(box, items);
}

void refillCombo(QComboBox* box, const QStringList& entries) {
    const QString shown = box->currentText();
    refill(box, entries);
    const QSignalBlocker block(box);
    const int match = box->findText(shown, Qt::MatchExactly);
    if (match >= 0) box->setCurrentIndex(match);
    if (box->isEditable() && box->currentText() != shown) box->setEditText(shown);
}

void prepareCombo(QComboBox* box, ComboStyle style) {
    const QSignalBlocker block(box);
    box->setEditable(style == ComboStyle::Dropdown);
    box->setInsertPolicy(QComboBox::NoInsert);
    // Typing is plain typing: no completion of the text from the list.
    if (box->isEditable()) box->setCompleter(nullptr);
    box->setCurrentIndex(-1);
    FillGuard::install(box);
}

int listIndex(const QComboBox* box) {
    const int index = box->currentIndex();
    if (index < 0) return -1;
    if (box->isEditable() && box->currentText() != box->itemText(index)) return -1;
    return index;
}

void setListIndex(QComboBox* box, int position) {
    if (position < 0 || position >= box->count()) {
        box->setCurrentIndex(-1);
        if (box->isEditable() && !box->currentText().isEmpty()) box->setEditText(QString());
        return;
    }
    if (box->currentIndex() == position && box->isEditable() &&
        box->currentText() != box->itemText(position)) {
        // Same entry, other text typed: show the entry again (the selection did not change).
        box->setEditText(box->itemText(position));
        return;
    }
    box->setCurrentIndex(position);
}

void setComboText(QComboBox* box, const QString& text) {
    const int match = box->findText(text, Qt::MatchExactly);
    if (box->isEditable()) {
        {
            const QSignalBlocker block(box);
            if (match >= 0) box->setCurrentIndex(match);
        }
        // The box shows this very text already (choosing the entry has just written it, or it
        // stood there): writing it again would change nothing but lay the text out once more
        // (a look-up fills many boxes).
        if (box->currentText() == text) return;
        box->setEditText(text);
        return;
    }
    setListIndex(box, match);
}

void showComboText(QComboBox* box, const QString& text) {
    if (!box->isEditable()) {
        box->setCurrentIndex(-1);
        setComboText(box, text);
        return;
    }
    const int match = box->findText(text, Qt::MatchExactly);
    if (match >= 0) {
        if (box->currentIndex() != match) {
            const QSignalBlocker block(box);
            box->setCurrentIndex(match);
        }
    } else if (box->currentIndex() != -1) {
        box->setCurrentIndex(-1);
    }
    if (box->currentText() != text) box->setEditText(text);
}

void clearCombo(QComboBox* box) {
    if (box->currentIndex() != -1) box->setCurrentIndex(-1);
    if (box->isEditable() && !box->currentText().isEmpty()) box->setEditText(QString());
}

bool isFilling(const QComboBox* box) {
    const FillGuard* guard = FillGuard::of(box);
    return guard && guard->filling();
}

namespace {

// Holds the focus where it is while it lives: a move of the focus inside the window (a handler's
// "on to the next box") is undone before it ends, and the widgets on the way see none of it (no
// focus event reaches them, so none of them acts on a visit it never had).
class FocusHold : public QObject {
public:
    FocusHold(QWidget* window, Qt::FocusReason reason)
        : window_(window), windowFocus_(window->focusWidget()), appFocus_(QApplication::focusWidget()),
          reason_(reason) {
        qApp->installEventFilter(this);
    }
    ~FocusHold() override {
        if (windowFocus_ && window_ && window_->focusWidget() != windowFocus_) windowFocus_->setFocus(reason_);
        if (appFocus_ && QApplication::focusWidget() != appFocus_) appFocus_->setFocus(reason_);
        qApp->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type t = event->type();
        if (t != QEvent::FocusIn && t != QEvent::FocusOut && t != QEvent::FocusAboutToChange) return false;
        auto* w = qobject_cast<QWidget*>(watched);
        return w && window_ && w->window() == window_;
    }

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> windowFocus_;
    QPointer<QWidget> appFocus_;
    Qt::FocusReason reason_;
};

// An editable box takes the entry equal to its typed text when it loses the focus (Qt does so
// for a click elsewhere, Tab, another window). That is a choice like a pick, and its
// consequences follow (the lists that hang on it are filled), but the clerk has put the focus
// somewhere already: the handler's move on to the next box is for a pick from the list and for
// Enter only. leaving() tells, while the box is being left, that a selection now is that one.
class LeaveWatch : public QObject {
public:
    static LeaveWatch* of(QComboBox* box) {
        if (auto* w = static_cast<LeaveWatch*>(box->property(kProperty).value<QObject*>())) return w;
        auto* w = new LeaveWatch(box);
        box->setProperty(kProperty, QVariant::fromValue<QObject*>(w));
        return w;
    }
    bool leaving() const { return leaving_ && !box_->hasFocus(); }
    Qt::FocusReason reason() const { return reason_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != box_) return false;
        if (event->type() == QEvent::FocusOut) {
            leaving_ = true;
            reason_ = static_cast<QFocusEvent*>(event)->reason();
            // Qt takes the entry while the focus-out is delivered; whatever comes later is no
            // part of leaving.
            QTimer::singleShot(0, this, [this] { leaving_ = false; });
        } else if (event->type() == QEvent::FocusIn) {
            leaving_ = false;
        }
        return false;
    }

private:
    static constexpr const char* kProperty = "leaveWatch";
    explicit LeaveWatch(QComboBox* box) : QObject(box), box_(box) { box->installEventFilter(this); }
    QComboBox* box_;
    bool leaving_ = false;
    Qt::FocusReason reason_ = Qt::OtherFocusReason;
};

}  // namespace

void onComboClick(QComboBox* box, std::function<void()> original) {
    FillGuard::install(box);
    LeaveWatch* leave = LeaveWatch::of(box);
    // The entry taken as the box is left: its handler runs, the focus stays where it went.
    const std::function<void()> handler = [box, leave, original] {
        if (!leave->leaving()) {
            original();
            return;
        }
        const FocusHold hold(box->window(), leave->reason());
        original();
    };
    // A user's pick emits currentIndexChanged then activated in one go; a selection by code
    // emits only currentIndexChanged; a pick of the entry already chosen emits only activated.
    // Run the handler once for each of the three. The selection moving because entries go in
    // or out is none of them.
    auto justChanged = std::make_shared<bool>(false);
    QObject::connect(box, &QComboBox::currentIndexChanged, box,
                     [box, handler, justChanged](int index) {
                         if (index < 0 || isFilling(box)) return;
                         *justChanged = true;
                         QTimer::singleShot(0, box, [justChanged] { *justChanged = false; });
                         handler();
                     });
    QObject::connect(box, &QComboBox::activated, box, [handler, justChanged](int index) {
        if (*justChanged) {
            *justChanged = false;
            return;
        }
        if (index >= 0) handler();
    });
}

namespace {

// No box grows past this, whatever its entries: the window around it must stay on the screen.
constexpr int WidestBox = 180;

void refit(QComboBox* box) {
    box->setProperty("fitPending", false);
    const QFontMetrics fm(box->font());
    int longest = 0;
    for (int i = 0; i < box->count(); ++i) longest = std::max(longest, fm.horizontalAdvance(box->itemText(i)));
    QStyleOptionComboBox opt;
    opt.initFrom(box);
    opt.editable = box->isEditable();
    const int width =
        box->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, QSize(longest, fm.height()), box).width();
    const int wanted = std::min(width, WidestBox);
    if (wanted > box->minimumWidth()) box->setMinimumWidth(wanted);
}

}  // namespace

void fitLongestEntry(QComboBox* box) {
    if (box->property("fitsLongest").toBool()) return;
    box->setProperty("fitsLongest", true);
    // Once per batch of changes: a list of thousands fills row by row.
    auto later = [box] {
        if (box->property("fitPending").toBool()) return;
        box->setProperty("fitPending", true);
        QTimer::singleShot(0, box, [box] { refit(box); });
    };
    QAbstractItemModel* model = box->model();
    QObject::connect(model, &QAbstractItemModel::rowsInserted, box, later);
    QObject::connect(model, &QAbstractItemModel::modelReset, box, later);
    QObject::connect(model, &QAbstractItemModel::dataChanged, box, later);
    refit(box);
}

namespace {

// The desktop the program runs on closes an open list at a click elsewhere and keeps the click to
// itself: the clerk would type on into the list box, not into the box clicked. Here the click
// goes on, once the list has closed, to the widget under the pointer: focus as a click gives it,
// then the press (and the release, when the button is up by then) through the widget's window.
class OpenListClicks : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) {
            if (auto* popup = qobject_cast<QWidget*>(watched)) pressOn(popup, static_cast<QMouseEvent*>(event));
        }
        return false;
    }

protected:
    void customEvent(QEvent* event) override {
        if (event->type() == replayType()) replay(static_cast<Replay*>(event));
    }

private:
    struct Replay : QEvent {
        Replay(QWidget* w, const QMouseEvent* e)
            : QEvent(replayType()), target(w), global(e->globalPosition()), button(e->button()),
              modifiers(e->modifiers()) {}
        QPointer<QWidget> target;
        QPointF global;
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
    };
    static QEvent::Type replayType() {
        static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
        return type;
    }

    void pressOn(QWidget* popup, const QMouseEvent* e) {
        if (!popup->isWindow() || popup->windowType() != Qt::Popup) return;
        auto* box = qobject_cast<QComboBox*>(popup->parentWidget());
        if (!box) return;
        const QPoint at = e->globalPosition().toPoint();
        if (popup->rect().contains(popup->mapFromGlobal(at))) return;   // a click in the list
        QWidget* target = QApplication::widgetAt(at);
        // The box itself opens and closes its list as it does; a window waiting behind another,
        // or behind a message box, takes no click.
        if (!target || target == box || box->isAncestorOf(target)) return;
        QWidget* window = target->window();
        if (!window->isEnabled() || !target->isEnabled() || window->windowType() == Qt::Popup) return;
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != window && !modal->isAncestorOf(window))
            return;
        QCoreApplication::postEvent(this, new Replay(target, e));
    }

    static void giveFocus(QWidget* target, QPoint local) {
        // As a click gives it: the first widget from the one clicked outwards that takes the
        // focus from a click; none past one that has it already.
        for (QWidget* w = target; w; w = w->parentWidget()) {
            QWidget* f = w->focusProxy() ? w->focusProxy() : w;
            if (w->isEnabled() && w->rect().contains(local) && (f->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
                w->setFocus(Qt::MouseFocusReason);
                return;
            }
            if (w->isWindow() || f->hasFocus()) return;
            local += w->pos();
        }
    }

    static void replay(const Replay* r) {
        QWidget* target = r->target.data();
        if (!target || !target->isVisible() || !target->isEnabled() || QApplication::activePopupWidget()) return;
        QWidget* window = target->window();
        QWindow* handle = window->windowHandle();
        if (!handle) return;
        if (!window->isActiveWindow()) window->activateWindow();
        giveFocus(target, target->mapFromGlobal(r->global.toPoint()));
        const QPointF local = handle->mapFromGlobal(r->global.toPoint());
        // Delivered through the window, as the display's own press would be: the widget under the
        // pointer gets it and the release that follows.
        const bool held = QGuiApplication::mouseButtons() & r->button;
        QMouseEvent press(QEvent::MouseButtonPress, local, local, r->global, r->button,
                          r->button | QGuiApplication::mouseButtons(), r->modifiers);
        QCoreApplication::sendEvent(handle, &press);
        if (held) return;
        // The button came up before the list had closed: the click is complete here.
        QMouseEvent release(QEvent::MouseButtonRelease, local, local, r->global, r->button,
                            QGuiApplication::mouseButtons() & ~r->button, r->modifiers);
        QCoreApplication::sendEvent(handle, &release);
    }
};

}  // namespace

void clicksPassOpenLists() { installAppFilterOnce<OpenListClicks>(); }

}  // namespace ui
