// Entry defaults: a stored list position applied to a box, as the defaults forms show it and
// as the entry forms take it.

#include <QComboBox>

#include <gtest/gtest.h>

#include "common/EntryDefaults.h"
#include "platform/ui/Combo.h"

namespace {

TEST(EntryDefaultsApply, AStoredPositionSelectsItsEntryOrLeavesTheBox) {
    using entrydefaults::Outside;
    struct Case { QVariant stored; Outside outside; const char* shown; };
    const Case cases[] = {
        {"1", Outside::Keeps, "KRISTEN"},
        {" 2 ", Outside::Empties, "HINDU"},
        {"2.0", Outside::Keeps, "HINDU"},           // a whole number written with decimals
        {"0", Outside::Empties, "ISLAM"},
        {"", Outside::Empties, "LAMA"},             // no default: the box as it was
        {QVariant(), Outside::Keeps, "LAMA"},
        {"dua", Outside::Empties, "LAMA"},          // no number
        {"1.5", Outside::Keeps, "LAMA"},
        {"-1", Outside::Keeps, ""},                 // a typed text that is no entry
        {"-1", Outside::Empties, ""},
        {"3", Outside::Keeps, "LAMA"},              // an entry deleted since: this box goes without
        {"3", Outside::Empties, ""},                // the defaults form shows no valid default
        {"-7", Outside::Keeps, "LAMA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString() + (c.outside == Outside::Keeps ? " keeps" : " empties"));
        QComboBox box;
        ui::prepareCombo(&box, ui::ComboStyle::Dropdown);
        box.addItems({"ISLAM", "KRISTEN", "HINDU"});
        box.setCurrentIndex(-1);
        box.setEditText("LAMA");
        entrydefaults::apply({QVariant(), c.stored}, {{&box, 1}}, c.outside);
        EXPECT_EQ(box.currentText(), c.shown);
    }
}

// One field may serve several boxes, each judged by its own list; a field the row lacks and a
// box outside its list cost only that box.
TEST(EntryDefaultsApply, EachBoxIsJudgedOnItsOwnAndValuesReadThemBack) {
    QComboBox a, b, c, d;
    for (QComboBox* box : {&a, &b, &c, &d}) ui::prepareCombo(box, ui::ComboStyle::Dropdown);
    a.addItems({"X", "Y", "Z"});
    b.addItems({"X"});
    c.addItems({"P", "Q"});
    d.addItems({"M"});
    for (QComboBox* box : {&a, &b, &c, &d}) ui::setListIndex(box, -1);
    entrydefaults::apply({QVariant(), "2", "1"}, {{&a, 1}, {&b, 1}, {&c, 2}, {&d, 5}},
                         entrydefaults::Outside::Keeps);
    EXPECT_EQ(a.currentText(), "Z");
    EXPECT_EQ(b.currentText(), "");
    EXPECT_EQ(c.currentText(), "Q");
    EXPECT_EQ(d.currentText(), "");
    d.setEditText("DIKETIK");
    const auto stored = entrydefaults::values({{&a, 1}, {&b, 3}, {&d, 4}});
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[0], (std::pair<int, QVariant>{1, "2"}));
    EXPECT_EQ(stored[1], (std::pair<int, QVariant>{3, ""}));
    EXPECT_EQ(stored[2], (std::pair<int, QVariant>{4, "-1"}));
}

}  // namespace
