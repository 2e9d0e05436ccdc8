#pragma once
// A form test: a fresh office folder (OfficeTest) with the settings database open in `set` and
// the scripted dialogs in `boxes`; every form is unloaded when the test ends. Helpers fill
// lookup lists and settings, pass the password gate and list the letters handed out.
//
//   class BirthForm : public FormTest {
//       void SetUp() override {
//           FormTest::SetUp();
//           list(lookup::Agama::Table, {{"ISLAM"}, {"KRISTEN"}});
//           setSeting(Setingan::Desa, "SUKAMAJU");
//       }
//   };

#include <QStringList>
#include <QVariant>

#include <initializer_list>

#include <gtest/gtest.h>

#include "support/TempOffice.h"

namespace ui {
class Form;
class ScriptedDialogs;
}

class FormTest : public OfficeTest {
protected:
    void SetUp() override;
    void TearDown() override;

public:
    using ListRows = std::initializer_list<std::initializer_list<QVariant>>;

    // A lookup list with exactly these rows (values by position, the rest empty); the table is
    // made when the folder has none.
    void list(const char* table, ListRows rows);
    // One value of the office settings row.
    void setSeting(int field, const QVariant& v);

    // The documents handed to the word processor, oldest first.
    QStringList documentsOpened() const;
    // Their body texts, oldest first (empty for a document that cannot be read).
    QStringList lettersOpened() const;
    // Whether a letter's text holds every one of `parts` and none of `absent`.
    static ::testing::AssertionResult letterHas(const QString& text, std::initializer_list<const char*> parts,
                                                std::initializer_list<const char*> absent = {});

    // The password typed at the open password gate and confirmed; fails the test when no
    // gate is open.
    static void passGate(const QString& password);
    // The form shown as the menu shows it: past the password gate when one opens (with the
    // office's password). nullptr when the form did not stay loaded.
    static ui::Form* shownPastTheGate(ui::Form* form);

    // Another form of the program comes to the front (a picker, the photo dialog), and the clerk
    // comes back to this one: its activation runs again.
    static void awayAndBack(ui::Form* form);

    ui::ScriptedDialogs* boxes = nullptr;
    db::DatabasePtr set;
};
