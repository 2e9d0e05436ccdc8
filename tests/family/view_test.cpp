// The family card view: loading a card, opening, choice of card and closing.

#include "family/family_fixture.h"

#include <QDir>
#include <QFileInfo>

#include "common/PersonRules.h"

namespace fam {
namespace {

using View = FamilyTest;

// The key is the order number padded with zeros on the left to six characters, then card and
// resident number, so that comparing text gives number order: "2" becomes 000002 and stands before
// 000010. An empty order still pads to six zeros, while a null one, or one of seven characters, is
// replaced by twenty.
TEST(SortKey, OrderIsPaddedToSixCharactersElseTwentyZeros) {
    const QString z20(20, QLatin1Char('0'));
    const struct { QVariant urut; QString key; } cases[] = {
        {QStringLiteral("1"), QStringLiteral("000001KK1I1")},
        {QStringLiteral("2"), QStringLiteral("000002KK1I1")},
        {QStringLiteral("10"), QStringLiteral("000010KK1I1")},
        {QStringLiteral(""), QStringLiteral("000000KK1I1")},
        {QStringLiteral("1234567"), z20 + QStringLiteral("KK1I1")},
        {QVariant(), z20 + QStringLiteral("KK1I1")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Frm_RincianKK::sortKey(c.urut, QStringLiteral("KK1"), QStringLiteral("I1")), c.key)
            << c.urut.toString().toStdString();
    // Six characters of order, sixty of card and one of resident number make 67; the key is cut at
    // 50.
    EXPECT_EQ(Frm_RincianKK::sortKey(QStringLiteral("1"), QString(60, QLatin1Char('9')), "I").size(), 50);
}

// The rows are added out of order, so the sequence read back must come from sorting and not from
// the order of addition.
TEST_F(View, MembersComeInTheirOrderWithNumericOrderField) {
    addMember("000004", "KK1", "10", "D", 2);
    addMember("000003", "KK1", "2", "C", 2);
    // A null order sorts first: its twenty zeros still have a 0 in the sixth place, where the key
    // of order 1 has its 1.
    addMember("000009", "KK1", QVariant(), "N", 2);
    addMember("000001", "KK1", "1", "A", 0);
    addMember("000005", "KK2", "1", "OTHER", 0);
    // The card number has to match exactly: a trailing blank here, or small letters in the next
    // row, make it another card.
    addMember("000006", "KK1 ", "1", "BLANK", 0);
    addMember("000007", "kk1", "1", "CASE", 0);
    auto* v = openCard("KK1");
    EXPECT_EQ(names(v), (QStringList{"N", "A", "C", "D"}));
    // The padding lives in the sort key alone; the row itself keeps a plain number, or null where
    // none was given.
    EXPECT_EQ(v->familyRows()[1][Penduduk::UrutKK].toLongLong(), 1);
    EXPECT_EQ(v->familyRows()[3][Penduduk::UrutKK].toLongLong(), 10);
    EXPECT_TRUE(v->familyRows()[0][Penduduk::UrutKK].isNull());
    EXPECT_EQ(v->DBGrid1->rowCount(), 4);
    EXPECT_EQ(v->currentIndex(), 0);
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

// The member added with 0 as the fifth argument is the head. SITI, with 1, is listed but leaves
// the header alone.
TEST_F(View, HeaderComesFromTheHeadAndTheLastHeadWins) {
    addMember("000001", "KK1", "1", "BUDI", 0,
              {{Penduduk::GelarDepan, "DR."}, {Penduduk::Dukuh, "KRAJAN"}, {Penduduk::RT, "001"},
               {Penduduk::RW, "002"}, {Penduduk::Desa, "SUKAMAJU"}, {Penduduk::Kecamatan, "CIKEMBAR"},
               {Penduduk::Kabupaten, "SUKABUMI"}, {Penduduk::Propinsi, "JAWA BARAT"},
               {Penduduk::KodePOS, "43157"}});
    addMember("000002", "KK1", "2", "SITI", 1);
    auto* v = openCard("KK1");
    EXPECT_EQ(v->L_NOKK->text(), "KK1");
    // The front title is put before the name with a blank, and a blank follows the name even when
    // nothing comes after it. Without a front title there is no leading blank, as "SECOND " shows
    // further down.
    EXPECT_EQ(v->l_namakk->text(), "DR. BUDI ");
    EXPECT_EQ(v->l_alamatkk->text(), "Dusun KRAJAN RT001 RW002");
    EXPECT_EQ(v->l_desakk->text(), "SUKAMAJU");
    EXPECT_EQ(v->l_keckk->text(), "CIKEMBAR");
    EXPECT_EQ(v->l_kabkk->text(), "SUKABUMI");
    EXPECT_EQ(v->l_prokk->text(), "JAWA BARAT");
    EXPECT_EQ(v->l_kodekk->text(), "43157");

    // Two heads on one card: both stay in the grid, and the header is written by the later one in
    // the sorted order.
    addMember("000003", "KK2", "1", "FIRST", 0);
    addMember("000004", "KK2", "2", "SECOND", 0);
    // RinciKK reads the card number from l_inde, so the box is set first. The same view is loaded
    // again here, which would show rows or header texts carried over from KK1.
    v->l_inde->setText("KK2");
    v->RinciKK();
    EXPECT_EQ(v->l_namakk->text(), "SECOND ");
    EXPECT_EQ(names(v), (QStringList{"FIRST", "SECOND"}));   // nothing of the first card left
}

TEST_F(View, CardWithoutHeadShowsEmptyHeaderAndPlaceholder) {
    picture(office->driveC() + "/FOTO/budi.png", Qt::red);
    addMember("000001", "KK1", "1", "BUDI", 0,
              {{Penduduk::FilePhoto, "budi.png"}, {Penduduk::Desa, "SUKAMAJU"}});
    addMember("000002", "KK2", "1", "ANAK", 2);
    auto* v = openCard("KK1");
    ASSERT_TRUE(v->Image2->hasPicture());
    EXPECT_EQ(v->Image2->path(), QFileInfo(office->driveC() + "/FOTO/budi.png").absoluteFilePath());
    // Reloading for a card without a head must clear what the first head wrote, picture included;
    // otherwise BUDI's village and photo would stand over ANAK's card.
    v->l_inde->setText("KK2");
    v->RinciKK();
    EXPECT_EQ(v->l_namakk->text(), "");
    EXPECT_EQ(v->l_desakk->text(), "");
    EXPECT_EQ(v->Image2->path(), common::placeholderPhoto());
    EXPECT_EQ(names(v), QStringList{"ANAK"});
}

// A folder in the head's own record is used for the photo when there is one. KK2 names a file that
// was never made.
TEST_F(View, HeadPhotoFromOwnFolderElsePlaceholder) {
    picture(office->driveC() + "/own/p.png", Qt::blue);
    addMember("000001", "KK1", "1", "BUDI", 0,
              {{Penduduk::FolderPhotoDanTTD, office->driveC() + "/own"}, {Penduduk::FilePhoto, "p.png"}});
    addMember("000002", "KK2", "1", "MISSING", 0, {{Penduduk::FilePhoto, "none.png"}});
    // This name climbs out of its folder towards the picture made above, and gets the placeholder
    // all the same.
    addMember("000003", "KK3", "1", "UNSAFE", 0, {{Penduduk::FilePhoto, "../own/p.png"}});
    auto* v = openCard("KK1");
    // Looking at a pixel proves that the picture was really read from the head's own folder, not
    // just that a path was noted.
    EXPECT_EQ(v->Image2->picture().pixelColor(1, 1), QColor(Qt::blue));
    for (const char* card : {"KK2", "KK3"}) {
        v->l_inde->setText(card);
        v->RinciKK();
        EXPECT_EQ(v->Image2->path(), common::placeholderPhoto()) << card;
    }
}

TEST_F(View, UnknownCardGivesEmptyGridAndNoMessage) {
    addMember("000001", "KK1", "1", "BUDI", 0);
    auto* v = openCard("NOPE");
    EXPECT_TRUE(v->familyRows().empty());
    // With no rows there is no current row, so the index is -1 rather than the 0 of a loaded card.
    EXPECT_EQ(v->currentIndex(), -1);
    EXPECT_TRUE(v->isVisible());
    EXPECT_TRUE(boxes->boxes.empty());
}

// --- Opening and closing -------------------------------------------------------------------

TEST_F(View, NumberWrittenBeforeShowingAsksNothingAndFillsChoosers) {
    // Set before the card is opened, because opening fills the choosers: column 1 puts both on
    // entry 1.
    setSeting(Setingan::KolomCari, 1);
    addMember("000001", "KK1", "1", "BUDI", 0);
    auto* v = openCard("KK1", true);
    EXPECT_TRUE(boxes->boxes.empty());
    EXPECT_EQ(v->dt_keyTag, "Noadm");
    EXPECT_EQ(v->Label13->text(), "Desa");
    EXPECT_EQ(v->Label14->text(), "Kecamatan");
    EXPECT_EQ(v->Label15->text(), "Kabupaten");
    EXPECT_EQ(v->Label20->text(), "Propinsi");
    EXPECT_GT(v->Combo1->count(), 1);
    EXPECT_EQ(v->Combo1->currentIndex(), 1);
    EXPECT_EQ(v->Combo2->currentIndex(), 1);
    ASSERT_EQ(v->Combo4->count(), 7);
    EXPECT_EQ(v->Combo4->itemText(0), "H. ASEP SUPRIATNA");
    EXPECT_EQ(v->Combo4->itemText(2), "UJANG SOPANDI");   // field 8 before field 7
    EXPECT_EQ(v->Combo4->itemText(3), "SITI NURHAYATI");
    // While the view is open the main menu is disabled and minimized; closing has to undo both.
    EXPECT_FALSE(menu()->isEnabled());
    EXPECT_EQ(menu()->formState(), ui::WindowState::Minimized);
}

// With no default search column, or one beyond the list, neither chooser stands on an entry.
TEST_F(View, NoDefaultSearchColumnLeavesBothChoosersWithoutAnEntry) {
    addMember("000001", "KK1", "1", "BUDI", 0);
    // Null, too large and negative each have to give -1, not the first entry.
    for (const QVariant& column : {QVariant(), QVariant(99), QVariant(-1)}) {
        SCOPED_TRACE(column.toString().toStdString());
        setSeting(Setingan::KolomCari, column);
        auto* v = openCard("KK1");
        EXPECT_GT(v->Combo2->count(), 1);
        EXPECT_EQ(v->Combo1->currentIndex(), -1);
        EXPECT_EQ(v->Combo2->currentIndex(), -1);
        EXPECT_EQ(v->Combo2->currentText(), "");
        // Unloading leaves the deletion pending. The flush completes it, so that the next round's
        // view is opened afresh under the next setting.
        v->unload();
        ui::flushDeletedForms();
    }
}

TEST_F(View, BareOpeningAsksTheNumberAndReturnsToTheMainMenu) {
    addMember("000001", "KK1", "1", "BUDI", 0);
    menu()->dt_logTag = QStringLiteral("dt_log");
    // The answer is queued before show(), since the prompt comes up during that call.
    boxes->pushText("KK1");
    auto* v = forms::get<Frm_RincianKK>();
    v->show();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].text, "Isikan dulu Nomor KK yang akan dilihat");
    EXPECT_EQ(boxes->boxes[0].title, "Pekok Pencarian");
    EXPECT_EQ(boxes->boxes[0].defaultText, "320210");
    // An answered prompt replaces the earlier dt_log with "KK on", and this is why closing returns
    // to the menu instead of going to the resident form.
    EXPECT_EQ(menu()->dt_logTag, "KK on");
    EXPECT_EQ(names(v), QStringList{"BUDI"});
    EXPECT_TRUE(v->Timer1->isEnabled());
    v->Command4_Click();
    EXPECT_TRUE(menu()->isEnabled());
    EXPECT_EQ(menu()->formState(), ui::WindowState::Maximized);
    EXPECT_EQ(forms::find<Frm_RincianKK>(), nullptr);
    EXPECT_EQ(menu()->dt_logTag, "KK on");   // the closing never resets it
}

// A cancelled prompt leaves the flag as it was, so the earlier value decides: dt_log alone keeps
// the menu disabled and minimized, any other text here brings it back.
TEST_F(View, BareOpeningCancelledClosesTheViewUnderTheEarlierFlag) {
    const struct { const char* flag; bool mainBack; } cases[] = {
        {"", true}, {"KK on", true}, {"something", true}, {"dt_log", false}};
    for (const auto& c : cases) {
        menu()->setEnabled(true);
        // Normal is neither of the two expected states, so a round cannot pass on a state left
        // over from before.
        menu()->setFormState(ui::WindowState::Normal);
        menu()->dt_logTag = QString::fromUtf8(c.flag);
        boxes->pushCancel();
        forms::get<Frm_RincianKK>()->show();
        ui::flushDeletedForms();
        EXPECT_EQ(forms::find<Frm_RincianKK>(), nullptr) << c.flag;
        EXPECT_EQ(menu()->dt_logTag, QString::fromUtf8(c.flag));
        EXPECT_EQ(menu()->isEnabled(), c.mainBack) << c.flag;
        EXPECT_EQ(menu()->formState(), c.mainBack ? ui::WindowState::Maximized
                                                  : ui::WindowState::Minimized) << c.flag;
        // Everything is unloaded between rounds, then the view's wiring and panel 14 are set again
        // for the next one.
        forms::unloadAll();
        menutargets::wire(QStringLiteral("Frm_RincianKK"),
                          [] { return static_cast<ui::Form*>(forms::get<Frm_RincianKK>()); });
        menu()->setPanel(14, QStringLiteral("Desa"));
    }
}

TEST_F(View, ClosingWithDtLogShowsTheResidentForm) {
    bool shown = false;
    menutargets::wire(QStringLiteral("Frm_IsiPenduduk"), [&shown]() -> ui::Form* {
        shown = true;
        return nullptr;
    });
    addMember("000001", "KK1", "1", "BUDI", 0);
    // The card number is given here, so no prompt overwrites the flag and it still says dt_log at
    // closing.
    menu()->dt_logTag = QStringLiteral("dt_log");
    auto* v = openCard("KK1");
    v->unload();
    EXPECT_TRUE(shown);
    EXPECT_EQ(menu()->formState(), ui::WindowState::Minimized);
    EXPECT_FALSE(menu()->isEnabled());
}

// The role is compared with its case: "PENDUDUK" survives the closing, while "penduduk" becomes
// "SEMUA" like an empty one.
TEST_F(View, KeluarKeepsTheRestrictedRoleAndResetsAnyOther) {
    const struct { const char* before; const char* after; } cases[] = {
        {"PENDUDUK", "PENDUDUK"}, {"SEMUA", "SEMUA"}, {"penduduk", "SEMUA"}, {"", "SEMUA"}};
    for (const auto& c : cases) {
        menu()->L_SETAKTIVE = QString::fromUtf8(c.before);
        openCard("KK1")->Command4_Click();
        ui::flushDeletedForms();
        EXPECT_EQ(menu()->L_SETAKTIVE, QString::fromUtf8(c.after)) << c.before;
    }
}

TEST_F(View, NewCardPromptShowsAnotherCardOrCloses) {
    addMember("000001", "KK1", "1", "BUDI", 0);
    addMember("000002", "KK2", "1", "ANI", 2);
    addMember("000003", "KK2", "2", "ANTO", 2);
    auto* v = openCard("KK1");
    // The timer's handler is called directly, so the current member's name is filled in without
    // waiting for a tick.
    v->Timer1_Timer();
    EXPECT_EQ(v->l_nama->text(), "BUDI");
    boxes->pushText("KK2");
    v->new_noKK();
    EXPECT_EQ(boxes->last().title, "Pokok Pencarian");
    // This prompt offers the card now shown, unlike the one at a bare opening, which offers
    // 320210.
    EXPECT_EQ(boxes->last().defaultText, "KK1");
    EXPECT_EQ(names(v), (QStringList{"ANI", "ANTO"}));
    EXPECT_EQ(v->l_namakk->text(), "");
    EXPECT_TRUE(v->Timer1->isEnabled());
    // Cancelling closes the view even though a card is loaded; it does not fall back to KK2.
    boxes->pushCancel();
    v->new_noKK();
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<Frm_RincianKK>(), nullptr);
}

TEST_F(View, RegisterThatCannotBeOpenedIsReportedAndTheViewCloses) {
    // The fixture's own hold on the databases is given up before the file is removed from under
    // the view.
    pdd.reset();
    set.reset();
    QFile::remove(office->path(QString::fromUtf8(dbfile::Penduduk)));
    // The error box has no scripted answer, so the handler for unexpected boxes is taken off and
    // the box is checked afterwards.
    boxes->onUnexpected = nullptr;
    auto* v = openCard("KK1");
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_TRUE(boxes->last().text.startsWith("Maaf data tidak kami temukan"));
    EXPECT_TRUE(boxes->last().text.contains("penduduk.mdb"));
    EXPECT_EQ(boxes->last().title, "PEMBERITAHUAN");
    // The view is unloading but not yet deleted, so the pointer can still be read; flushing first
    // would leave it dangling.
    EXPECT_TRUE(v->isUnloading());
}

}  // namespace
}  // namespace fam

#include "register/Frm_cari.h"

namespace fam {
namespace {

// The resident picker's plain search hands the chosen resident's card to the view; a resident
// without a card number gets the view's own prompt.
TEST_F(View, PickerShowsTheCardOfTheChosenResident) {
    addMember("000001", "KK1", "1", "BUDI", 0);
    addMember("000002", "KK1", "2", "SITI", 1);
    addMember("000003", "", "1", "TANPA KK", 0);
    // KK9 has no members, so for the resident without a card only the prompt and the number handed
    // over are checked.
    const struct { const char* induk; QStringList names; bool asks; } cases[] = {
        {"000002", {"BUDI", "SITI"}, false}, {"000003", {"BUDI"}, true}};
    for (const auto& c : cases) {
        boxes->clear();
        if (c.asks) boxes->pushText("KK9");
        auto* f = forms::get<Frm_cari>();
        f->show();
        f->l_index->setText("Lihat PerKK");
        // The row is looked up by resident number, so the test does not depend on the picker's
        // order. The loop runs on past the match, which is why the form is moved back to it
        // afterwards; -1 means not found.
        long long at = -1;
        for (long long i = 0; i < f->dt_penduduk()->recordCount(); ++i) {
            f->moveTo(i);
            if (f->dt_penduduk()->text(Penduduk::NoInduk) == QLatin1String(c.induk)) at = i;
        }
        ASSERT_GE(at, 0);
        f->moveTo(at);
        f->Agi();
        ui::flushDeletedForms();
        // find() returns only a view that already exists, whereas get() would make one and hide
        // that the picker had opened none.
        auto* v = forms::find<Frm_RincianKK>();
        ASSERT_NE(v, nullptr) << c.induk;
        EXPECT_EQ(boxes->ofKind(ui::BoxKind::Input).size(), c.asks ? 1u : 0u) << c.induk;
        EXPECT_EQ(v->l_inde->text(), c.asks ? "KK9" : "KK1");
        if (!c.asks) {
            EXPECT_EQ(names(v), c.names);
        }
        forms::unloadAll();
    }
}

}  // namespace
}  // namespace fam
