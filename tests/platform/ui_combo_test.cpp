// Combo boxes: the click handler on picks and code selections; lists filled from lookup tables.
#include "uitest_fixture.h"

#include "platform/db/Database.h"
#include "platform/ui/Combo.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace uitest;

namespace {

class ComboUiTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        db = db::Database::open(dir.filePath("setting.mdb"), true);
        db->createTable({"Dukuh",
                         {{"Kode", db::FieldType::Text, 5},
                          {"Dukuh", db::FieldType::Text, 30},
                          {"Desa", db::FieldType::Text, 30}}});
        for (auto [kode, dukuh, desa] : {std::tuple{"03", "Krajan", "Sukamaju"},
                                         std::tuple{"01", "Ngasem", "sukamaju"},
                                         std::tuple{"02", "Tegalrejo", "Mekarsari"},
                                         std::tuple{"04", "", "SUKAMAJU"}})
            db->insert("Dukuh", {QString(kode), QString(dukuh), QString(desa)});
        db->insert("Dukuh", {QString("05"), QVariant(), QString("Sukamaju")});
    }
    QTemporaryDir dir;
    db::DatabasePtr db;
    QComboBox box;
    int clicks = 0;
};

TEST_F(ComboUiTest, ClickRunsOnCodeSelectionAndOnAUsersPickButNotOnFillingOrTyping) {
    ui::prepareCombo(&box, ui::ComboStyle::DropdownList);
    ui::onComboClick(&box, [this] { ++clicks; });
    ui::setComboItems(&box, {"Islam", "Kristen", "Hindu"});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(ui::listIndex(&box), -1);   // filling selects nothing

    box.setCurrentIndex(1);
    EXPECT_EQ(clicks, 1);
    ui::setListIndex(&box, 2);
    EXPECT_EQ(clicks, 2);
    ui::setListIndex(&box, 2);   // already selected: no change, no click
    EXPECT_EQ(clicks, 2);
    ui::setComboText(&box, "Islam");   // pick-only box: selecting by text is a selection
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(ui::listIndex(&box), 0);

    // A user's pick with the keyboard: one click, not two.
    box.show();
    QTest::keyClick(&box, Qt::Key_Down);
    EXPECT_EQ(box.currentIndex(), 1);
    EXPECT_EQ(clicks, 4);
    // A user's pick of the entry already chosen is a click too.
    QCoreApplication::processEvents();
    emit box.activated(1);
    EXPECT_EQ(clicks, 5);

    ui::setListIndex(&box, -1);   // emptying is no click
    EXPECT_EQ(clicks, 5);
    EXPECT_EQ(box.currentText(), "");
    box.clear();
    EXPECT_EQ(clicks, 5);
}

TEST_F(ComboUiTest, TypedTextIsNoEntryOfTheList) {
    ui::prepareCombo(&box, ui::ComboStyle::Dropdown);
    ui::onComboClick(&box, [this] { ++clicks; });
    ui::setComboItems(&box, {"A", "B", "AB"});
    ASSERT_TRUE(box.isEditable());
    EXPECT_EQ(box.currentText(), "");
    ui::setListIndex(&box, 1);
    EXPECT_EQ(ui::listIndex(&box), 1);
    EXPECT_EQ(clicks, 1);
    box.setEditText("Bx");
    EXPECT_EQ(ui::listIndex(&box), -1);
    ui::setComboText(&box, "AB");   // text equal to an entry: that entry, quietly
    EXPECT_EQ(ui::listIndex(&box), 2);
    EXPECT_EQ(clicks, 1);
    ui::setComboText(&box, "zzz");
    EXPECT_EQ(ui::listIndex(&box), -1);
    EXPECT_EQ(box.currentText(), "zzz");
    ui::setListIndex(&box, 7);   // out of range empties
    EXPECT_EQ(box.currentText(), "");
    EXPECT_EQ(ui::listIndex(&box), -1);
}

// Setting the text of an editable box ends as choosing the equal entry quietly and writing the
// text would, from every state a box can be in, without a click; a box that shows the text
// already is not written again (its cursor stays where it was).
TEST_F(ComboUiTest, SettingATextEndsAsChoosingThenWritingAndWritesOnlyAChange) {
    const QStringList entries{"A", "B", "AB"};
    const struct { int index; const char* typed; } starts[] = {
        {-1, ""}, {-1, "zzz"}, {1, nullptr}, {1, "Bx"}, {2, nullptr}, {-1, "B"}, {2, "B"}};
    for (const char* value : {"", "B", "AB", "zzz", "Bx"}) {
        for (const auto& start : starts) {
            SCOPED_TRACE(std::string(value) + " after " + std::to_string(start.index) + " " +
                         (start.typed ? start.typed : "-"));
            QComboBox a, b;
            for (QComboBox* c : {&a, &b}) {
                ui::prepareCombo(c, ui::ComboStyle::Dropdown);
                ui::setComboItems(c, entries);
                ui::setListIndex(c, start.index);
                if (start.typed) c->setEditText(start.typed);
            }
            int clicks = 0;
            ui::onComboClick(&b, [&] { ++clicks; });
            {
                const QSignalBlocker block(&a);
                if (const int match = a.findText(value, Qt::MatchExactly); match >= 0) a.setCurrentIndex(match);
            }
            a.setEditText(value);
            // Shown already, its entry (if any) chosen already: nothing to write.
            const int match = b.findText(value, Qt::MatchExactly);
            const bool untouched = b.currentText() == value && (match < 0 || b.currentIndex() == match);
            b.lineEdit()->setCursorPosition(0);
            ui::setComboText(&b, value);
            EXPECT_EQ(b.currentText(), a.currentText());
            EXPECT_EQ(b.currentIndex(), a.currentIndex());
            EXPECT_EQ(ui::listIndex(&b), ui::listIndex(&a));
            EXPECT_EQ(clicks, 0);
            if (untouched) {
                EXPECT_EQ(b.lineEdit()->cursorPosition(), 0);
            }
        }
    }
}

// Showing a stored value ends where emptying the box and then setting its text would, from
// every state a box can be in, without a click; a box already showing it is not written.
TEST_F(ComboUiTest, ShowingAValueEndsAsEmptyingThenSettingAndWritesOnlyAChange) {
    const QStringList entries{"A", "B", "AB"};
    const struct { int index; const char* typed; } starts[] = {
        {-1, ""}, {-1, "zzz"}, {1, nullptr}, {1, "Bx"}, {2, nullptr}};
    for (const char* value : {"", "B", "AB", "zzz", "Bx"}) {
        for (const auto& start : starts) {
            SCOPED_TRACE(std::string(value) + " after " + std::to_string(start.index));
            QComboBox a, b;
            for (QComboBox* c : {&a, &b}) {
                ui::prepareCombo(c, ui::ComboStyle::Dropdown);
                ui::setComboItems(c, entries);
                ui::setListIndex(c, start.index);
                if (start.typed) c->setEditText(start.typed);
            }
            int clicks = 0, edits = 0;
            ui::onComboClick(&b, [&] { ++clicks; });
            QObject::connect(&b, &QComboBox::editTextChanged, [&] { ++edits; });
            ui::setListIndex(&a, -1);
            ui::setComboText(&a, value);
            ui::showComboText(&b, value);
            EXPECT_EQ(b.currentText(), a.currentText());
            EXPECT_EQ(b.currentIndex(), a.currentIndex());
            EXPECT_EQ(ui::listIndex(&b), ui::listIndex(&a));
            EXPECT_EQ(clicks, 0);
            const int before = edits;
            ui::showComboText(&b, value);   // shown already: nothing is written
            EXPECT_EQ(edits, before);
            ui::clearCombo(&b);
            EXPECT_EQ(b.currentText(), "");
            EXPECT_EQ(ui::listIndex(&b), -1);
            const int cleared = edits;
            ui::clearCombo(&b);
            EXPECT_EQ(edits, cleared);
        }
    }
}

TEST_F(ComboUiTest, FillsFromOneFieldInStoredOrderWithFilterAndOrder) {
    ui::prepareCombo(&box, ui::ComboStyle::DropdownList);
    ui::onComboClick(&box, [this] { ++clicks; });
    EXPECT_EQ(ui::fillCombo(&box, *db, "Dukuh", 1), 5);
    QStringList shown;
    for (int i = 0; i < box.count(); ++i) shown << box.itemText(i);
    EXPECT_EQ(shown, QStringList({"Krajan", "Ngasem", "Tegalrejo", "", ""}));   // null reads ""
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(ui::listIndex(&box), -1);

    // The hamlets of one village, whatever the letter case of the stored village name.
    const ui::ListSource ownHamlets{"Dukuh", 0, {{2, db::Op::EqNoCase, "SUKAMAJU"}}, {}};
    EXPECT_EQ(ui::listEntries(*db, ownHamlets), QStringList({"03", "01", "04", "05"}));
    const ui::ListSource byCode{"Dukuh", 1, {}, {{0, false}}};
    EXPECT_EQ(ui::listEntries(*db, byCode), QStringList({"Ngasem", "Tegalrejo", "Krajan", "", ""}));

    // Refilling empties first; the writer's and the reader's lists agree entry by entry.
    ui::setListIndex(&box, 2);
    EXPECT_EQ(ui::fillCombo(&box, *db, byCode), 5);
    EXPECT_EQ(ui::listIndex(&box), -1);
    QStringList refilled;
    for (int i = 0; i < box.count(); ++i) refilled << box.itemText(i);
    EXPECT_EQ(refilled, ui::listEntries(*db, byCode));
}

// Entries added or removed by hand, in every way a form does it, choose nothing and run no
// handler: a box that stood on no entry still does and shows the text it showed; a box on an
// entry keeps it. A bare box given a handler is kept so too.
TEST_F(ComboUiTest, FillingByHandSelectsNothingAndRunsNoHandler) {
    struct Case {
        const char* name;
        ui::ComboStyle style;
        bool prepared;
        const char* shown;   // the text the box shows before the fill ("" none)
        std::function<void(QComboBox&)> fill;
    };
    const auto addItems = [](QComboBox& b) { b.addItems({"Islam", "Kristen"}); };
    const auto oneByOne = [](QComboBox& b) {
        b.addItem("Islam");
        b.addItem("Kristen");
    };
    const auto clearAndAdd = [](QComboBox& b) {
        b.clear();
        b.addItems({"Islam", "Kristen"});
    };
    const auto insertFirst = [](QComboBox& b) { b.insertItem(0, "Islam"); };
    const Case cases[] = {
        {"pick-only, addItems", ui::ComboStyle::DropdownList, true, "", addItems},
        {"pick-only, addItem", ui::ComboStyle::DropdownList, true, "", oneByOne},
        {"pick-only, clear and add", ui::ComboStyle::DropdownList, true, "", clearAndAdd},
        {"editable, typed, addItems", ui::ComboStyle::Dropdown, true, "Kris", addItems},
        {"editable, typed, addItem", ui::ComboStyle::Dropdown, true, "Kris", oneByOne},
        {"editable, typed, insert", ui::ComboStyle::Dropdown, true, "Hin", insertFirst},
        {"bare box with a handler", ui::ComboStyle::DropdownList, false, "", addItems},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QComboBox b;
        int ran = 0;
        if (c.prepared) ui::prepareCombo(&b, c.style);
        ui::onComboClick(&b, [&] { ++ran; });
        if (b.isEditable()) b.setEditText(QString::fromUtf8(c.shown));
        int changes = 0;
        QObject::connect(&b, &QComboBox::currentIndexChanged, [&] { ++changes; });
        c.fill(b);
        EXPECT_GT(b.count(), 0);
        EXPECT_EQ(b.currentIndex(), -1);
        EXPECT_EQ(b.currentText(), QString::fromUtf8(c.shown));
        EXPECT_EQ(ran, 0);
        EXPECT_EQ(changes, 0) << "a fill says nothing of a choice";
        // A choice made by code afterwards is a choice.
        ui::setListIndex(&b, b.count() - 1);
        EXPECT_EQ(ran, 1);
    }
    // A box on an entry keeps that entry when entries go in before it or go out, and no handler
    // runs for either.
    ui::prepareCombo(&box, ui::ComboStyle::DropdownList);
    ui::onComboClick(&box, [this] { ++clicks; });
    ui::setComboItems(&box, {"Islam", "Kristen", "Hindu"});
    ui::setListIndex(&box, 1);
    EXPECT_EQ(clicks, 1);
    box.insertItem(0, "Budha");
    EXPECT_EQ(box.currentText(), "Kristen");
    box.removeItem(0);
    EXPECT_EQ(box.currentText(), "Kristen");
    box.removeItem(1);   // the entry chosen goes: the box moves on, which is no choice
    EXPECT_EQ(clicks, 1);
}

// Renewing a list keeps what the box shows: a text typed, an entry chosen (chosen again,
// quietly), an entry gone from a pick-only box empties it.
TEST_F(ComboUiTest, RefillKeepsWhatTheBoxShows) {
    ui::prepareCombo(&box, ui::ComboStyle::Dropdown);
    ui::onComboClick(&box, [this] { ++clicks; });
    ui::setComboItems(&box, {"KELOMPOK I", "KELOMPOK II"});
    ui::setListIndex(&box, 1);
    EXPECT_EQ(clicks, 1);
    ui::refillCombo(&box, {"KELOMPOK I", "KELOMPOK II", "KELOMPOK III"});
    EXPECT_EQ(box.count(), 3);
    EXPECT_EQ(box.currentText(), "KELOMPOK II");
    EXPECT_EQ(ui::listIndex(&box), 1);
    box.setEditText("KEL");
    ui::refillCombo(&box, {"KELOMPOK I"});
    EXPECT_EQ(box.currentText(), "KEL");
    EXPECT_EQ(ui::listIndex(&box), -1);
    EXPECT_EQ(clicks, 1);

    QComboBox pick;
    ui::prepareCombo(&pick, ui::ComboStyle::DropdownList);
    ui::setComboItems(&pick, {"A", "B"});
    ui::setListIndex(&pick, 1);
    ui::refillCombo(&pick, {"B", "C"});
    EXPECT_EQ(pick.currentText(), "B");
    ui::refillCombo(&pick, {"C"});
    EXPECT_EQ(pick.currentText(), "");
    EXPECT_EQ(pick.currentIndex(), -1);
}

TEST_F(ComboUiTest, OnePassFillsSeveralBoxesFromTheirFields) {
    QComboBox codes, names;
    EXPECT_EQ(ui::fillCombos(*db, "Dukuh", {{&codes, 0}, {&names, 1}}, {}, {{0, true}}), 5);
    ASSERT_EQ(codes.count(), 5);
    EXPECT_EQ(codes.itemText(0), "05");
    EXPECT_EQ(names.itemText(1), "");
    EXPECT_EQ(names.itemText(4), "Ngasem");
    EXPECT_EQ(codes.currentIndex(), -1);
    EXPECT_THROW(ui::fillCombo(&codes, *db, "Tidak Ada", 0), db::Error);
}

// An entry typed into a box that is then left (the focus given to another box, as a click or Tab
// gives it): the entry is taken and its handler runs, but the focus stays where it went, and the
// box the handler moves on to never sees the focus. Enter in the box moves on.
TEST_F(ComboUiTest, AnEntryTakenAsTheBoxIsLeftRunsItsHandlerAndTheFocusStaysWhereItWent) {
    QWidget window;
    auto* list = new QComboBox(&window);
    auto* clicked = new QLineEdit(&window);
    auto* next = new QLineEdit(&window);
    struct FocusCount : QObject {
        int in = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::FocusIn) ++in;
            return false;
        }
    } nextFocus;
    next->installEventFilter(&nextFocus);
    ui::prepareCombo(list, ui::ComboStyle::Dropdown);
    ui::setComboItems(list, {"KAWIN", "BELUM KAWIN"});
    ui::onComboClick(list, [&] {
        ++clicks;
        next->setFocus();
    });
    window.show();
    QApplication::setActiveWindow(&window);
    list->setFocus();
    ASSERT_TRUE(list->hasFocus());

    for (const Qt::FocusReason how : {Qt::MouseFocusReason, Qt::TabFocusReason}) {
        list->setFocus();
        list->lineEdit()->setText(how == Qt::MouseFocusReason ? "BELUM KAWIN" : "KAWIN");
        clicked->setFocus(how);
        EXPECT_EQ(clicks, how == Qt::MouseFocusReason ? 1 : 2) << how;
        EXPECT_EQ(ui::listIndex(list), how == Qt::MouseFocusReason ? 1 : 0) << how;
        EXPECT_EQ(QApplication::focusWidget(), clicked) << how;
        EXPECT_EQ(nextFocus.in, 0) << how;
    }

    list->setFocus();
    list->lineEdit()->setText("BELUM KAWIN");
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(QApplication::focusWidget(), next);
}

}  // namespace
