// Two clerks on one office folder with the same lookup list open (a second form instance with
// connections of its own stands for the other program): a deletion takes only the entry the
// list showed, never one another clerk put in its place meanwhile.

#include "lookup_fixture.h"

#include <QPointer>

namespace {

class LookupTwoClerks : public LookupOffice {
protected:
    void TearDown() override {
        if (other) other->unload();
        ui::flushDeletedForms();
        LookupOffice::TearDown();
    }
    QStringList gelar() const {
        QStringList out;
        for (const db::Row& r : rows(lookup::GelarDepan::Table)) out << db::asText(r[1]);
        return out;
    }
    QPointer<Set_Gelardpn> other;
};

TEST_F(LookupTwoClerks, ADeletionTakesOnlyTheEntryTheListShowed) {
    empty(lookup::GelarDepan::Table);
    insert(lookup::GelarDepan::Table, {1, s("Dr."), true});
    insert(lookup::GelarDepan::Table, {2, s("Ust."), true});
    auto* a = open("Set_Gelardpn");
    a->DBGrid1->setCurrentRowIndex(1);
    ASSERT_EQ(a->DBGrid1->cellText(1, 0), s("Ust."));
    const long long shownId = a->DBGrid1->currentRowId();

    // The other clerk deletes "Ust." and adds "Ir. H.", which takes its place and its rowid.
    other = new Set_Gelardpn();
    other->show();
    other->DBGrid1->setCurrentRowIndex(1);
    boxes->push(ui::Answer::Yes);
    other->cmd_hapus_Click();
    boxes->pushText(s("Ir. H."));
    other->cmd_tambah_Click();
    ASSERT_EQ(gelar(), QStringList({"Dr.", "Ir. H."}));
    ASSERT_EQ(other->DBGrid1->currentRowId(), shownId);

    // The first clerk, still shown "Ust.", deletes it: the question names it, and nothing goes.
    boxes->clear();
    boxes->push(ui::Answer::Yes);
    a->cmd_hapus_Click();
    ASSERT_EQ(boxes->boxes.size(), 2u) << boxes->describe().toStdString();
    EXPECT_TRUE(boxes->boxes[0].text.contains(s("\"Ust.\""))) << boxes->boxes[0].text.toStdString();
    EXPECT_FALSE(boxes->boxes[0].text.contains(s("Ir. H.")));
    EXPECT_EQ(boxes->boxes[1].text, s("Data tidak dapat dihapus: ") + db::RowChanged().message());
    EXPECT_EQ(gelar(), QStringList({"Dr.", "Ir. H."}));
    // The list shows the entries as they are now.
    EXPECT_EQ(a->DBGrid1->cellText(1, 0), s("Ir. H."));
}

}  // namespace
