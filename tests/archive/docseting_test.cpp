// The group settings: tick boxes from the stored flags, a click written at once, a name written
// when its box is left, refused writes told; what the main menu and the resident form make of
// them; and the way there through the password gate.

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>

#include "archive/frm_docseting.h"
#include "archive_fixture.h"
#include "register/Frm_IsiPenduduk.h"
#include "shell/Menu_Utama.h"
#include "support/LateCommit.h"

namespace archivetest {
namespace {

class DocSetingTest : public ArchiveTest {
protected:
    frm_docseting* openSettings() {
        auto* f = forms::get<frm_docseting>();
        f->show();
        return f;
    }
    Frm_IsiPenduduk* resident() {
        auto* r = forms::get<Frm_IsiPenduduk>();
        r->show();
        return r;
    }
};

TEST_F(DocSetingTest, TickBoxesShowTheStoredFlags) {
    setSeting(DocSeting::flagOf(DocSeting::Kwitansi), 1);
    setSeting(DocSeting::flagOf(DocSeting::Usulan), 0);
    setSeting(DocSeting::flagOf(DocSeting::Perdes), QVariant());   // never written
    frm_docseting* f = openSettings();
    EXPECT_EQ(f->caption(), "Setingan Identifikasi Daftar Data");
    EXPECT_TRUE(f->Check[DocSeting::Kwitansi]->isChecked());
    EXPECT_FALSE(f->Check[DocSeting::Usulan]->isChecked());
    EXPECT_FALSE(f->Check[DocSeting::Perdes]->isChecked());
    EXPECT_EQ(f->Text[DocSeting::Perdes]->text(), "Peraturan Desa");
    // No tick box for the resident form's own item and the spreadsheet groups.
    for (int g : {11, 13, 14}) EXPECT_EQ(f->Check[size_t(g)], nullptr) << g;
    for (int g = 1; g <= 15; ++g) EXPECT_NE(f->Text[size_t(g)], nullptr) << g;
}

TEST_F(DocSetingTest, AClickWritesItsFlagAtOnce) {
    frm_docseting* f = openSettings();
    f->Check[DocSeting::Kwitansi]->click();   // ticked as delivered: now off
    EXPECT_EQ(db::asText(seting(37)), "0");
    f->Check[DocSeting::DataLain]->click();
    EXPECT_EQ(db::asText(seting(43)), "0");
    f->Check[DocSeting::Pribadi2]->click();   // off as delivered: now on
    EXPECT_EQ(db::asText(seting(32)), "1");
    f->unload();
    ui::flushDeletedForms();
    f = openSettings();
    EXPECT_TRUE(f->Check[DocSeting::Pribadi2]->isChecked());
    EXPECT_FALSE(f->Check[DocSeting::Kwitansi]->isChecked());
}

// A file without its settings row, and another program writing a setting into it as the click
// writes this one (its row made and about to be committed): the click finds that row and writes
// its flag into it; the file never gets a second settings row, which every reader would pass over.
TEST_F(DocSetingTest, AClickOnAFileWithoutItsRowAddsNoSecondOne) {
    frm_docseting* f = openSettings();
    doc->remove(QString::fromUtf8(DocSeting::Table), {});
    {
        support::LateCommit other(office->path(QString::fromUtf8(dbfile::Doc)),
                                  QStringLiteral("INSERT INTO \"Seting\" (\"%1\") VALUES ('1')")
                                      .arg(doc->field(QString::fromUtf8(DocSeting::Table),
                                                      DocSeting::flagOf(DocSeting::Usulan)).name));
        ASSERT_TRUE(other.written());
        f->Check[DocSeting::Kwitansi]->click();
    }
    EXPECT_EQ(doc->count(QString::fromUtf8(DocSeting::Table)), 1);
    EXPECT_EQ(db::asText(seting(DocSeting::flagOf(DocSeting::Usulan))), "1");   // the other's
    EXPECT_EQ(db::asText(seting(DocSeting::flagOf(DocSeting::Kwitansi))), f->Check[DocSeting::Kwitansi]->isChecked() ? "1" : "0");
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

TEST_F(DocSetingTest, UntickedGroupLeavesTheResidentFormAtItsNextActivation) {
    setSeting(DocSeting::flagOf(DocSeting::Perdes), QVariant());   // never written: offered
    frm_docseting* f = openSettings();
    f->Check[DocSeting::Kwitansi]->click();
    Frm_IsiPenduduk* r = resident();
    EXPECT_FALSE(r->Mpdk503->isVisible());
    EXPECT_TRUE(r->Mpdk502->isVisible());
    EXPECT_EQ(r->Mpdk502->text(), "Undangan");
    EXPECT_TRUE(r->Mpdk505->isVisible());
    EXPECT_FALSE(r->Mpdk5011->isVisible());   // the personal groups are off as delivered
}

TEST_F(DocSetingTest, ANameIsWrittenWhenItsBoxIsLeft) {
    frm_docseting* f = openSettings();
    f->Text[12]->setText(QString());
    EXPECT_EQ(db::asText(seting(12)), "Dokumen Lain");
    f->Text_LostFocus(12);
    EXPECT_EQ(db::asText(seting(12)), "");
    f->Text[1]->setText(QStringLiteral("Arsip Kades"));
    f->unload();   // a name still in its box is written as the window closes
    EXPECT_EQ(db::asText(seting(1)), "Arsip Kades");
    // The main menu hides the group without a name at its next activation.
    Menu_Utama* m = forms::get<Menu_Utama>();
    m->show();
    ui::ActiveForm::activate(nullptr);
    m->activate();
    EXPECT_FALSE(m->menuItem(QStringLiteral("Md00107"))->isVisible());
    EXPECT_EQ(m->menuItem(QStringLiteral("Md00111"))->text(), "Arsip Kades");
    EXPECT_TRUE(m->menuItem(QStringLiteral("Md00111"))->isVisible());
}

TEST_F(DocSetingTest, ARefusedNameIsToldAndTheRowKeepsItsValue) {
    frm_docseting* f = openSettings();
    f->Text[6]->setText(QString(150, QLatin1Char('u')));
    f->Text_LostFocus(6);
    EXPECT_TRUE(boxes->last().text.startsWith("Data tidak dapat disimpan"));
    EXPECT_EQ(db::asText(seting(6)), "Undangan");
    EXPECT_EQ(f->Text[6]->text().size(), 150);   // what was typed stays in the box
}

TEST_F(DocSetingTest, ReachedThroughTheGateWithTheSystemPassword) {
    Menu_Utama* m = forms::get<Menu_Utama>();
    m->show();
    QAction* item = m->menuItem(QStringLiteral("asys_dd"));
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    EXPECT_EQ(forms::find<Frm_Pasword>()->l_index->text(), "setdoc");
    answerGate(QStringLiteral("salah"));
    EXPECT_EQ(forms::find<frm_docseting>(), nullptr);
    answerGate(kSistem);
    ASSERT_NE(forms::find<frm_docseting>(), nullptr);
    EXPECT_TRUE(forms::find<frm_docseting>()->isVisible());
    EXPECT_TRUE(m->isEnabled());
}

}  // namespace
}  // namespace archivetest
