/*
 * Gives each test a clean start by clearing what outlives a form: the program-ended flag is reset
 * on both sides of the test, and the loaded forms go at its end. SetUp fills `boxes` and `set`
 * from the office that OfficeTest::SetUp has made ready, so a derived SetUp must call it before
 * using list() or setSeting(). The letter helpers read what the recording launcher noted, and
 * shownPastTheGate() goes through passGate().
 */
#include "support/FormTest.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>

#include "common/Layouts.h"
#include "common/LayoutsLookup.h"
#include "platform/db/Database.h"
#include "platform/office/Letter.h"
#include "platform/sys/Launcher.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "shell/Frm_Pasword.h"

void FormTest::SetUp() {
    OfficeTest::SetUp();
    ui::clearProgramEnded();
    boxes = &office->dialogs();
    set = office->open(QString::fromUtf8(dbfile::Setting));
}

void FormTest::TearDown() {
    // Forms unload while the office is still up, before the base class tears down; clearing the
    // flag afterwards also covers one raised by the unloading.
    forms::unloadAll();
    ui::clearProgramEnded();
    OfficeTest::TearDown();
}

void FormTest::list(const char* table, ListRows rows) {
    const QString name = QString::fromUtf8(table);
    if (!set->hasTable(name)) set->createTable(layouts::lookupList(table));
    set->remove(name, {});
    const int n = set->fieldCount(name);
    for (const auto& r : rows) {
        std::vector<QVariant> row(r);
        // In a table of three fields the row {"ISLAM"} becomes "ISLAM" and two null values; values
        // beyond the field count are dropped.
        row.resize(n);
        set->insert(name, row);
    }
}

void FormTest::setSeting(int field, const QVariant& v) {
    set->update(QString::fromUtf8(Setingan::Table), {}, {{field, v}});
}

QStringList FormTest::documentsOpened() const {
    QStringList out;
    for (const auto& s : office->launcher().starts)
        if (s.kind == sys::RecordingLauncher::Start::Document) out << s.target;
    return out;
}

QStringList FormTest::lettersOpened() const {
    QStringList out;
    for (const QString& path : documentsOpened()) {
        office::Letter letter;
        // An unreadable document still adds an entry, so the positions here match those of
        // documentsOpened().
        out << (letter.open(path) ? letter.text() : QString());
    }
    return out;
}

::testing::AssertionResult FormTest::letterHas(const QString& text, std::initializer_list<const char*> parts,
                                               std::initializer_list<const char*> absent) {
    for (const char* p : parts)
        if (!text.contains(QString::fromUtf8(p)))
            return ::testing::AssertionFailure() << "no \"" << p << "\" in: " << text.toStdString();
    for (const char* p : absent)
        if (text.contains(QString::fromUtf8(p)))
            return ::testing::AssertionFailure() << "\"" << p << "\" in: " << text.toStdString();
    return ::testing::AssertionSuccess();
}

void FormTest::awayAndBack(ui::Form* form) {
    QPointer<ui::Form> other = new ui::Form;
    other->show();
    form->activate();
    // Activating `form` may already have deleted the other one; the QPointer is null then.
    if (other) other->unload();
    ui::flushDeletedForms();
}

ui::Form* FormTest::shownPastTheGate(ui::Form* made) {
    QPointer<ui::Form> form = made;
    if (!form) return nullptr;
    form->show();
    QApplication::processEvents();
    if (auto* gate = forms::find<Frm_Pasword>(); gate && gate->isVisible()) passGate(TempOffice::Password);
    QApplication::processEvents();
    return form;
}

void FormTest::passGate(const QString& password) {
    auto* gate = forms::find<Frm_Pasword>();
    ASSERT_NE(gate, nullptr) << "no password gate";
    gate->txt_pasword->setText(password);
    gate->keRja();
    ui::flushDeletedForms();
}
