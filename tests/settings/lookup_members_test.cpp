// Every one-value lookup list form adds, corrects, deletes (after asking) and numbers its rows
// as its member row says: one table of cases over the members.

#include <QPushButton>

#include "lookup_fixture.h"
#include "platform/text/Numbers.h"

namespace {

using settings::LookupKind;
using settings::LookupMember;
using settings::Numbering;

// The cases come from the member table itself, so a new member of kind OneValue gets the whole set
// of tests below without an edit here.
std::vector<std::string> oneValueForms() {
    std::vector<std::string> out;
    for (const LookupMember& m : settings::lookupMembers())
        if (m.kind == LookupKind::OneValue) out.push_back(m.form);
    return out;
}

class OneValueMember : public LookupOffice, public ::testing::WithParamInterface<std::string> {
protected:
    const LookupMember& m() const { return settings::lookupMember(QString::fromStdString(GetParam())); }

    // Works out the number the add should give, from rows read before the add. The last row
    // counts, not the highest number: after 1, 7, 2 comes 3. Text numbers go through text::val
    // first, and an empty list starts at 1.
    double expectedNumber(const std::vector<db::Row>& before) const {
        if (before.empty()) return 1;
        const QVariant last = before.back()[0];
        const bool text = m().numbering == Numbering::LastText || m().numbering == Numbering::SteppingText;
        return (text ? text::val(db::asText(last)) : db::asNumber(last)) + 1;
    }
};

TEST_P(OneValueMember, AddsARowWithItsNumberValueAndFlag) {
    const auto before = rows(m().table);
    ASSERT_FALSE(before.empty()) << "the list is delivered filled";
    auto* f = open(m().form);
    EXPECT_EQ(f->caption(), s(m().caption));

    boxes->pushText(QStringLiteral("NILAI UJI"));
    f->cmd_tambah_Click();

    const auto& box = boxes->last();
    EXPECT_EQ(box.kind, ui::BoxKind::Input);
    EXPECT_EQ(box.text, s(m().addPrompt));
    // The blank at the end of the title belongs to the expected text.
    EXPECT_EQ(box.title, QStringLiteral("Pertanyaan "));
    EXPECT_EQ(box.defaultText, QString());

    const auto after = rows(m().table);
    ASSERT_EQ(after.size(), before.size() + 1);
    const auto& added = after.back();
    EXPECT_EQ(db::asText(added[size_t(m().valueField)]), QStringLiteral("NILAI UJI"));
    // There are three cases. A numbered list gets the next number in field 0; an unnumbered list
    // with its value elsewhere leaves field 0 null; an unnumbered list with its value in field 0
    // was already checked above.
    if (m().numbering != Numbering::None) {
        EXPECT_EQ(db::asNumber(added[0]), expectedNumber(before));
    } else if (m().valueField != 0) {
        EXPECT_TRUE(added[0].isNull()) << "field 0 is not written";
    }
    // A negative flagField means that the list has no flag column, so the test must come before
    // the cast to size_t. The members with flagIsZero store 0 for a new row, the others 1.
    if (m().flagField >= 0) {
        ASSERT_FALSE(added[size_t(m().flagField)].isNull());
        EXPECT_EQ(db::asNumber(added[size_t(m().flagField)]), m().flagIsZero ? 0 : 1);
    }
    // The grid shows the new row as the current one.
    EXPECT_EQ(f->DBGrid1->rowCount(), (long long)after.size());
    EXPECT_EQ(f->DBGrid1->currentRowIndex(), (long long)after.size() - 1);
}

TEST_P(OneValueMember, AnEmptyOrCancelledAnswerWritesNothing) {
    const auto before = rows(m().table);
    auto* f = open(m().form);
    boxes->pushText(QString());
    f->cmd_tambah_Click();
    boxes->pushCancel();
    f->cmd_tambah_Click();
    f->DBGrid1->setCurrentRowIndex(0);
    boxes->pushCancel();
    f->cmd_betul_Click();
    EXPECT_EQ(rows(m().table), before);
    // No answer may be left over: this shows that the two adds and the correction each really
    // opened a box, and that the table is not unchanged merely because nothing was asked.
    EXPECT_EQ(boxes->pending(), 0u);
}

TEST_P(OneValueMember, CorrectsTheCurrentRowFromItsValue) {
    auto before = rows(m().table);
    // The second row is the one corrected, so that the first can serve as the untouched neighbour.
    ASSERT_GE(before.size(), 2u);
    const QString second = db::asText(before[1][size_t(m().valueField)]);
    // The flag is cleared beforehand so that a 1 found later must come from the correction.
    // Members with flagIsZero are left out, since their flag is expected to be 0 anyway.
    if (m().flagField >= 0 && !m().flagIsZero)
        setting->update(s(m().table), db::Criteria::eq(m().valueField, second),
                        {{m().flagField, false}});
    // Read again after the update, because the comparisons below need the rows as they stand just
    // before the correction.
    before = rows(m().table);
    auto* f = open(m().form);
    f->DBGrid1->setCurrentRowIndex(1);

    boxes->pushText(QStringLiteral("DIBETULKAN"));
    f->cmd_betul_Click();

    EXPECT_EQ(boxes->last().text, s(m().editPrompt));
    EXPECT_EQ(boxes->last().defaultText, second);
    const auto after = rows(m().table);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(db::asText(after[1][size_t(m().valueField)]), QStringLiteral("DIBETULKAN"));
    EXPECT_EQ(after[0], before[0]);
    // Where the value itself is in field 0, that field has just been corrected and cannot be
    // expected to stay.
    if (m().valueField != 0) {
        EXPECT_EQ(after[1][0], before[1][0]) << "the number stays";
    }
    if (m().flagField >= 0) {
        EXPECT_EQ(db::asNumber(after[1][size_t(m().flagField)]), m().flagIsZero ? 0 : 1);
    }
}

TEST_P(OneValueMember, DeletesTheCurrentRowOnlyWhenTheUserSaysYes) {
    const auto before = rows(m().table);
    auto* f = open(m().form);
    ASSERT_NE(f->cmd_hapus, nullptr);
    EXPECT_EQ(f->cmd_hapus->text(), QStringLiteral("Menghapus"));
    f->DBGrid1->setCurrentRowIndex(1);

    boxes->push(ui::Answer::No);
    f->cmd_hapus_Click();
    const auto& question = boxes->last();
    EXPECT_EQ(question.kind, ui::BoxKind::Message);
    EXPECT_EQ(question.buttons, int(ui::YesNo));
    EXPECT_EQ(question.title, QStringLiteral("PERTANYAAN"));
    // The question has to name the value of the current row, so the user can see what would go.
    EXPECT_TRUE(question.text.contains(db::asText(before[1][size_t(m().valueField)])));
    EXPECT_EQ(rows(m().table), before);

    boxes->push(ui::Answer::Yes);
    f->cmd_hapus_Click();
    // The expected table is the old one without its second row. Whole rows are compared, so the
    // rows behind it must keep their numbers: 1, 2, 3 becomes 1, 3.
    auto expected = before;
    expected.erase(expected.begin() + 1);
    EXPECT_EQ(rows(m().table), expected);
    EXPECT_EQ(f->DBGrid1->rowCount(), (long long)expected.size());

    // The deleted row is no current row any more: nothing is asked, nothing changes.
    f->cmd_hapus_Click();
    f->cmd_betul_Click();
    // A box that came up without a scripted answer would be listed here, so an empty list means
    // neither button asked anything.
    EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
    EXPECT_EQ(rows(m().table), expected);
}

TEST_P(OneValueMember, AnEmptyListGetsNumberOneAndACorrectionChangesNothing) {
    empty(m().table);
    auto* f = open(m().form);
    boxes->pushText(QStringLiteral("PERTAMA"));
    f->cmd_tambah_Click();
    const auto after = rows(m().table);
    ASSERT_EQ(after.size(), 1u);
    if (m().numbering != Numbering::None) {
        EXPECT_EQ(db::asNumber(after[0][0]), 1);
    }

    // The unloaded form is deleted later, so the pending deletion is carried out here before the
    // form is opened again.
    f->unload();
    ui::flushDeletedForms();
    empty(m().table);
    auto* h = open(m().form);   // a fresh instance reads the empty list
    EXPECT_EQ(h->DBGrid1->rowCount(), 0);
    h->cmd_betul_Click();
    h->cmd_hapus_Click();
    EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
    EXPECT_EQ(count(m().table), 0);
}

// The form name becomes part of the test name. GoogleTest takes only letters, digits and
// underscores there and wants each name once, which the form names must respect.
INSTANTIATE_TEST_SUITE_P(Members, OneValueMember, ::testing::ValuesIn(oneValueForms()),
                         [](const auto& info) { return info.param; });

TEST(LookupMembers, TwentyFiveFormsInMenuOrderEachWiredToItsMenuItem) {
    const auto& all = settings::lookupMembers();
    // The count is asserted before front() and back() are used, which need a filled list.
    ASSERT_EQ(all.size(), 25u);
    EXPECT_STREQ(all.front().form, "Set_Kabupaten");
    EXPECT_STREQ(all.back().form, "set_alasanpindah");
    for (const LookupMember& m : all) {
        // The loop uses expectations that do not stop the test, and prints the form or table name,
        // so one run reports each member that fails.
        EXPECT_TRUE(menutargets::isWired(s(m.form))) << m.form;
        EXPECT_NO_THROW(layouts::lookupList(m.table)) << m.table;
        // Every grid column is bound to a field of the table.
        for (const auto& c : m.grid)
            EXPECT_GE(layouts::lookupList(m.table).indexOf(s(c.field)), 0) << m.form << " " << c.field;
    }
}

}  // namespace
