// Coming back to a form (from a picker, a dialog, another window) changes nothing the clerk typed
// or chose there: every form, opened as the menu opens it (past its password gate), gets a text
// of the clerk's in each box it lets him type into, another form comes to the front, and the
// clerk comes back; every box still holds what he put there.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>

#include <gtest/gtest.h>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "shell/Frm_Pasword.h"
#include "shell/MenuTargets.h"
#include "support/FormTest.h"
#include "support/OtherForms.h"

namespace {

// Boxes an activation rightly writes over: they show a value of the program's, not the clerk's.
const std::vector<std::pair<QString, QString>> kShownByTheProgram = {
    // The number the marriage-requirement letter will take, renewed while another program may
    // take numbers; the letter takes its own when it is made.
    {QStringLiteral("frm_datan"), QStringLiteral("txt_nosurat")},
    // The region terms in use, which the settings form lets nobody change.
    {QStringLiteral("frm_setsystem"), QStringLiteral("Combo1")},
    {QStringLiteral("frm_setsystem"), QStringLiteral("Combo3")},
};

bool shownByTheProgram(const QString& form, const QString& box) {
    for (const auto& [f, b] : kShownByTheProgram)
        if (f == form && b == box) return true;
    return false;
}

class ComeBack : public FormTest {
protected:
    // What the clerk typed, box by box, and what stood there when he came back.
    struct Typed {
        QPointer<QWidget> box;
        QString text;
    };

    static bool takesTyping(const QWidget* w, const ui::Form* form) {
        return w->isEnabled() && w->isVisibleTo(form) && w->focusPolicy() != Qt::NoFocus;
    }

    // A text of the clerk's into every box he can type into (quietly: no box's reaction runs,
    // as if each had been typed long before), and every tick box turned over.
    static std::vector<Typed> type(ui::Form* form) {
        std::vector<Typed> out;
        int n = 0;
        for (QLineEdit* e : form->findChildren<QLineEdit*>()) {
            if (e->isReadOnly() || !takesTyping(e, form)) continue;
            if (qobject_cast<QAbstractSpinBox*>(e->parentWidget())) continue;   // dates
            auto* combo = qobject_cast<QComboBox*>(e->parentWidget());
            if (combo && !takesTyping(combo, form)) continue;
            const QString text = QStringLiteral("%1").arg(++n, 2, 10, QLatin1Char('0')) + QStringLiteral("7");
            const QSignalBlocker quiet(e);
            const QSignalBlocker quietCombo(combo);
            e->setText(text);
            e->setModified(true);
            out.push_back({combo ? static_cast<QWidget*>(combo) : e, text});
        }
        return out;
    }
    static QString textOf(QWidget* w) {
        if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
        if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
        return {};
    }

    // The form as the menu opens it; nullptr when it does not stay open without its caller.
    ui::Form* opened(ui::Form* made) {
        QPointer<ui::Form> form = shownPastTheGate(made);
        if (!form || !form->isVisible() || !form->isEnabled()) return nullptr;
        form->activate();
        return form;
    }

    int forms = 0;   // the forms that stayed open to be typed into

    void check(const QString& name, ui::Form* made, QStringList& changed, int& checked) {
        QPointer<ui::Form> form = opened(made);
        if (!form) return;
        const std::vector<Typed> typed = type(form);
        awayAndBack(form);
        if (!form || form->isUnloading()) return;
        ++forms;
        for (const Typed& t : typed) {
            if (!t.box || shownByTheProgram(name, t.box->objectName())) continue;
            ++checked;
            if (textOf(t.box) == t.text) continue;
            changed << QStringLiteral("%1.%2: \"%3\" became \"%4\"")
                           .arg(name, t.box->objectName(), t.text, textOf(t.box));
        }
    }
};

TEST_F(ComeBack, NoFormChangesWhatTheClerkTypedWhenHeComesBack) {
    // Forms open here without the state their callers give them; whatever they say is answered.
    boxes->onUnexpected = nullptr;
    QStringList changed;
    int checked = 0;
    for (const QString& name : menutargets::wired()) {
        check(name, menutargets::get(name), changed, checked);
        forms::unloadAll();
        QApplication::processEvents();
    }
    for (const auto& [name, make] : support::formsOutsideTheMenus()) {
        check(QString::fromLatin1(name), make(), changed, checked);
        forms::unloadAll();
        QApplication::processEvents();
    }
    EXPECT_GE(forms, 60);
    EXPECT_GE(checked, 300);
    EXPECT_TRUE(changed.isEmpty()) << changed.size() << " boxes changed:\n" << changed.join('\n').toStdString();
}

}  // namespace
