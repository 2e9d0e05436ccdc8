#include "platform/ui/TextFromStart.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

namespace ui {

namespace {

// Set on a box while its cursor stands at the start of a text the program wrote, for the keys
// to find it at the end.
constexpr const char* kParked = "textFromStart";
constexpr const char* kTyped = "textTyped";

// Watches the box, and the list box it is the text of (which takes the focus for it).
class StartKeeper : public QObject {
public:
    explicit StartKeeper(QLineEdit* box) : QObject(box), box_(box) {}

    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::FocusIn && type != QEvent::KeyPress && type != QEvent::MouseButtonPress)
            return false;
        QLineEdit* box = box_;
        if (!box->property(kParked).toBool()) return false;
        box->setProperty(kParked, false);
        // A click places the cursor itself; the keys, however they come, find it after the text.
        const bool click = type == QEvent::MouseButtonPress ||
                           (type == QEvent::FocusIn &&
                            static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason);
        // A selection or a cursor the program set since stays as it set them.
        if (!click && !box->hasSelectedText() && box->cursorPosition() == 0) box->end(false);
        return false;
    }

private:
    QLineEdit* box_;
};

void park(QLineEdit* box) {
    if (box->hasFocus() || box->text().isEmpty()) return;
    box->setCursorPosition(0);
    box->setProperty(kParked, true);
}

}  // namespace

void showTextFromStart(QLineEdit* box) {
    if (box->property("showsTextFromStart").toBool()) return;
    box->setProperty("showsTextFromStart", true);
    auto* keeper = new StartKeeper(box);
    box->installEventFilter(keeper);
    if (auto* list = qobject_cast<QComboBox*>(box->parentWidget())) list->installEventFilter(keeper);
    // A change the clerk typed comes as an edit first (the box emits textEdited just before
    // textChanged): his cursor stays where he types.
    QObject::connect(box, &QLineEdit::textEdited, box, [box] { box->setProperty(kTyped, true); });
    QObject::connect(box, &QLineEdit::textChanged, box, [box] {
        if (box->property(kTyped).toBool()) {
            box->setProperty(kTyped, false);
            return;
        }
        park(box);
    });
    park(box);
}

}  // namespace ui
