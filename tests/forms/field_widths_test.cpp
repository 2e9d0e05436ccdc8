// Every text box of every form, the tax program's and the companion tools' included, shows a
// stored field whole and hands it to a save whole: a box bound to a text field takes as many
// characters typed as the field's layout gives it and cuts nothing it shows, and a box that is
// bound to no field says that no table keeps its text. The binding the walk reads is the one the
// form made the box with.

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "accessories/Telpon_isi.h"
#include "accessories/frm_catatan.h"
#include "events/frm_lihatpindahed.h"
#include "install/Catalogue.h"
#include "platform/db/Database.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "register/Frm_rubahkerja.h"
#include "shell/frmSplash.h"
#include "shell/MenuTargets.h"
#include "support/FormTest.h"
#include "support/OtherForms.h"

namespace {

// The boxes that keep a limit narrower than their field on purpose, each with its reason. A
// narrower limit anywhere else cuts a value another program stored longer.
struct Narrower {
    const char* form;
    const char* box;
    int limit;
    const char* why;
};
const std::vector<Narrower> kNarrower = {
    {"Frm_IsiPenduduk", "txt_tglnikah", 10, "the document's date, dd-mm-yyyy, before its number"},
    {"frm_catatan", "t_jam", 8, "a time, hh:mm:ss, as the box's mask takes it"},
};

// The forms that only other forms open (the start, a gate's action, a form's button).
std::vector<std::pair<const char*, std::function<ui::Form*()>>> openedByOtherForms() {
    return {
        {"frmSplash", [] { return forms::get<frmSplash>(); }},
        {"Frm_rubahkerja", [] { return forms::get<Frm_rubahkerja>(); }},
        {"frm_catatan", [] { return forms::get<frm_catatan>(); }},
        {"Telpon_isi", [] { return forms::get<Telpon_isi>(); }},
        {"frm_lihatpindahed", [] { return forms::get<frm_lihatpindahed>(); }},
    };
}

// The layouts an office's files are made of: a box bound elsewhere shows no stored field.
std::set<const db::TableLayout*> knownLayouts() {
    std::set<const db::TableLayout*> all;
    for (const install::ProgramDatabase& d : install::programDatabases())
        for (const db::TableLayout* t : d.tables) all.insert(t);
    return all;
}

class FieldWidths : public FormTest {
protected:
    std::set<QString> narrowerMet;   // the listed boxes the walk found

    // The boxes of one form; what does not hold is listed.
    void check(const QString& name, ui::Form* form, QStringList& faults, int& bound) {
        static const std::set<const db::TableLayout*> known = knownLayouts();
        for (QLineEdit* box : form->findChildren<QLineEdit*>()) {
            QWidget* owner = box->parentWidget();
            // A date or number spinner's text is no stored text.
            if (qobject_cast<QAbstractSpinBox*>(owner)) continue;
            // Another window's boxes are that window's.
            bool own = true;
            for (QWidget* w = owner; w && w != form; w = w->parentWidget())
                if (w->isWindow()) own = false;
            if (!own) continue;
            auto* combo = qobject_cast<QComboBox*>(owner);
            const QString boxName = combo ? combo->objectName() : box->objectName();
            const QString where = name + u'.' + (boxName.isEmpty() ? QStringLiteral("(no name)") : boxName);
            const std::optional<ui::FieldBinding> b = ui::fieldBinding(box);
            if (!b) {
                if (!ui::isNotStored(box))
                    faults << where + QStringLiteral(": neither bound to a field nor marked as not stored");
                continue;
            }
            ++bound;
            if (!known.count(b->table)) {
                faults << where + QStringLiteral(": bound to a table of no office file");
                continue;
            }
            if (b->field < 0 || b->field >= int(b->table->fields.size())) {
                faults << where + QStringLiteral(": bound to no field of %1").arg(b->table->name);
                continue;
            }
            const db::FieldDef& f = b->table->fields[size_t(b->field)];
            const bool text = f.type == db::FieldType::Text;
            int listed = 0;
            for (const Narrower& n : kNarrower)
                if (name == QLatin1String(n.form) && boxName == QLatin1String(n.box)) listed = n.limit;
            if (text && b->limit > 0 && b->limit < f.width && listed != b->limit)
                faults << where + QStringLiteral(": keeps %1 of %2.%3's %4 characters, not listed")
                                      .arg(b->limit).arg(b->table->name, f.name).arg(f.width);
            // A text field's width, a narrower limit listed above; no limit for a memo, nor for
            // a number or a date unless the box was given one.
            if (listed > 0) narrowerMet.insert(name + u'.' + boxName);
            const int limit = text ? (listed > 0 ? listed : f.width)
                                   : (f.type == db::FieldType::Memo || b->limit <= 0 ? 0 : b->limit);
            if (ui::typingLimit(box) != limit)
                faults << where + QStringLiteral(": takes %1 characters typed, %2.%3 holds %4")
                                      .arg(ui::typingLimit(box))
                                      .arg(b->table->name, f.name)
                                      .arg(limit);
            // Nor does the box cut what the program shows in it (a mask shapes its own value).
            if (box->inputMask().isEmpty() && box->maxLength() != 32767)
                faults << where + QStringLiteral(": cuts what it shows at %1 characters").arg(box->maxLength());
        }
    }

    // The form as the menu opens it (past the password gate), and every form that opening it
    // loaded besides.
    void walk(const QString& name, ui::Form* opened, std::set<QString>& seen, QStringList& faults, int& bound) {
        QPointer<ui::Form> form = shownPastTheGate(opened);
        if (form && seen.insert(name).second) check(name, form, faults, bound);
        for (ui::Form* other : forms::all()) {
            const QString otherName =
                QString::fromUtf8(other->metaObject()->className()).section(QStringLiteral("::"), -1);
            if (other != form && seen.insert(otherName).second) check(otherName, other, faults, bound);
        }
    }
};

TEST_F(FieldWidths, EveryBoxOfEveryFormHoldsItsFieldWhole) {
    // Forms open here without the state their callers give them; whatever they say is answered.
    boxes->onUnexpected = nullptr;
    QStringList faults;
    std::set<QString> seen;
    int bound = 0;
    for (const QString& name : menutargets::wired()) {
        walk(name, menutargets::get(name), seen, faults, bound);
        forms::unloadAll();
        QApplication::processEvents();
    }
    auto others = support::formsOutsideTheMenus();
    for (auto& f : openedByOtherForms()) others.push_back(std::move(f));
    for (const auto& [name, make] : others) {
        walk(QString::fromLatin1(name), make(), seen, faults, bound);
        forms::unloadAll();
        QApplication::processEvents();
    }
    for (const Narrower& n : kNarrower)
        if (!narrowerMet.count(QString::fromUtf8(n.form) + u'.' + QString::fromUtf8(n.box)))
            faults << QStringLiteral("%1.%2: listed as narrower, but no such bound box").arg(n.form, n.box);
    // The walk reached the register's, the events', the letters', the voters' and the tax boxes.
    EXPECT_GE(bound, 200);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " boxes:\n" << faults.join('\n').toStdString();
}

}  // namespace
