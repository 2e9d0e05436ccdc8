// The voter list deletion: the gate, all voters gone in one transaction, a failure changing
// nothing.

#include "voter_fixture.h"

#include "platform/ui/BoundGrid.h"
#include "voters/frm_hapusdpt.h"

namespace {

using voterform::VoterForm;

TEST_F(VoterForm, DeletionAsksThePasswordAndEmptiesTheListAtOnce) {
    for (int i = 1; i <= 500; ++i) addVoter("1", QString::number(i));
    mainMenu();
    auto* f = forms::get<frm_hapusdpt>();
    f->show();
    EXPECT_EQ(f->DBGrid1->rowCount(), 500);
    f->Command1_Click();
    EXPECT_FALSE(f->isEnabled());
    auto* gate = forms::find<Frm_Pasword>();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->l_index->text(), "HapusDPT");
    // Wrong (also in another letter case), then cancel: nothing deleted, window enabled.
    gate->txt_pasword->setText(QStringLiteral("PEND123"));
    gate->keRja();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Pengisian kata kunci salah tuh");
    gate->tutup();
    ui::flushDeletedForms();
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(voters().size(), 500u);
    // The population password: every voter gone, no message.
    f->Command1_Click();
    gate = forms::find<Frm_Pasword>();
    gate->txt_pasword->setText(QStringLiteral("pend123"));
    gate->keRja();
    ui::flushDeletedForms();
    EXPECT_TRUE(voters().empty());
    EXPECT_TRUE(f->isEnabled());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->DBGrid1->rowCount(), 0);
    EXPECT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
}

TEST_F(VoterForm, ADeletionThatFailsChangesNothingAndSaysSo) {
    for (int i = 1; i <= 3; ++i) addVoter("1", QString::number(i));
    dpt->exec(QStringLiteral("CREATE TRIGGER kunci BEFORE DELETE ON \"PENDUDUK\" WHEN OLD.\"No.Induk\" = '3' "
                             "BEGIN SELECT RAISE(ABORT, 'terkunci'); END"));
    auto* f = forms::get<frm_hapusdpt>();
    f->show();
    f->hapusdpt();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_TRUE(boxes->last().text.startsWith("Data pemilih gagal dihapus"));
    EXPECT_EQ(voters().size(), 3u);
}

}  // namespace
