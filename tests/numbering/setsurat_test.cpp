// The letter-number settings form: the in-use rule of the counters, closing that writes only
// what was edited, refused values, the main window around it, and the ways it is opened.

#include "numbering_fixture.h"

#include <QLineEdit>

#include "common/BoundRow.h"
#include "common/LetterNumber.h"
#include "numbering/frm_setSurat.h"
#include "platform/ui/Timer.h"
#include "shell/Frm_Pasword.h"
#include "shell/MenuTargets.h"
#include "shell/UserStore.h"
#include "shell/prolog.h"

namespace {

using numberingtest::Office;

class SetSurat : public Office {
protected:
    frm_setSurat* openForm() {
        ui::flushDeletedForms();
        auto* f = forms::get<frm_setSurat>();
        f->show();
        return f;
    }
    static bool yellow(QLineEdit* box) {
        return box->palette().color(QPalette::Base) == QColor(255, 255, 0);
    }
    static void type(QLineEdit* box, const QString& text) {
        box->setText(text);
    }
};

TEST_F(SetSurat, OpensOnTheStoredRowsAndPutsTheMainWindowAside) {
    setSeting(SetingSurat::indexCode(7), "474.1");
    setCounter(7, 12);
    auto* f = openForm();
    EXPECT_EQ(f->caption(), "Seting Surat Menyurat");
    EXPECT_EQ(f->kode(7)->text(), "5") << "a new office: the travel letter with the other letters of 470";
    EXPECT_EQ(f->indexSurat(7)->text(), "474.1");
    EXPECT_EQ(f->noKeluar(7)->text(), "12");
    EXPECT_EQ(frm_setSurat::leftCaption(22), "Permohonan Nikah (Model N)");
    EXPECT_EQ(frm_setSurat::rightCaption(22), "Model N [Permohonan Nikah]");
    for (int t = 1; t <= 3; ++t) EXPECT_FALSE(f->kode(t)->isEnabled()) << t;
    EXPECT_TRUE(f->kode(4)->isEnabled());
    EXPECT_EQ(menu->formState(), ui::WindowState::Minimized);
    EXPECT_FALSE(menu->isEnabled());
    EXPECT_EQ(f->Timer1->interval(), 150);
    EXPECT_TRUE(f->Timer1->isEnabled());
    f->unload(ui::UnloadMode::ControlMenu);
    EXPECT_EQ(menu->formState(), ui::WindowState::Maximized);
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_EQ(counter(7), 12);   // nothing edited, nothing written
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

TEST_F(SetSurat, ACounterStaysEditableWhileSomeTypeChoosesIt) {
    // An office that has given every type a counter of its own.
    for (int t = 1; t <= JenisSurat::Count; ++t) setSeting(SetingSurat::counterChoice(t), t);
    auto* f = openForm();
    const auto editable = [f](int n) { return f->noKeluar(n)->isEnabled() && !yellow(f->noKeluar(n)); };
    const auto off = [f](int n) { return !f->noKeluar(n)->isEnabled() && yellow(f->noKeluar(n)); };
    f->Timer1->tick();
    for (int n = 1; n <= 23; ++n) EXPECT_TRUE(editable(n)) << n;
    // Type 11 moved onto counter 5.
    type(f->kode(11), "5");
    f->Timer1->tick();
    EXPECT_TRUE(off(11));
    EXPECT_TRUE(editable(5));
    // Types 5 and 12 both on counter 8.
    type(f->kode(11), "11");
    type(f->kode(5), "8");
    type(f->kode(12), "8");
    f->Timer1->tick();
    EXPECT_TRUE(off(5));
    EXPECT_TRUE(off(12));
    EXPECT_TRUE(editable(8));
    type(f->kode(5), "5");   // one of them moved away: counter 8 is still chosen
    f->Timer1->tick();
    EXPECT_TRUE(editable(8));
    EXPECT_TRUE(editable(5));
    // Type 20 cleared: counter 20 disabled, its value kept.
    const QString before = f->noKeluar(20)->text();
    type(f->kode(20), "");
    f->Timer1->tick();
    EXPECT_TRUE(off(20));
    EXPECT_EQ(f->noKeluar(20)->text(), before);
    // Counters 1 to 3 are never governed; 22 and 23 are.
    for (int t = 1; t <= 23; ++t) type(f->kode(t), "9");
    f->Timer1->tick();
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(editable(n)) << n;
    EXPECT_TRUE(off(22));
    EXPECT_TRUE(off(23));
    EXPECT_TRUE(off(4));
    type(f->kode(3), "22");   // a disabled choice still counts
    f->Timer1->tick();
    EXPECT_TRUE(editable(22));
    for (const char* odd : {"0", "24", "x", " 2 3", "1.5"}) {
        type(f->kode(3), QString::fromUtf8(odd));
        f->Timer1->tick();
        EXPECT_TRUE(off(22)) << odd;
    }
}

TEST_F(SetSurat, ClosingWritesOnlyTheEditsAndKeepsANumberTakenMeanwhile) {
    setCounter(9, 40);
    auto* f = openForm();
    type(f->kode(11), "5");
    type(f->indexSurat(11), "474/TM");
    type(f->noKeluar(6), "3");
    // A letter of type 9 takes its number while the form is open, here or in another program.
    {
        auto d = office->open(QString::fromUtf8(dbfile::Desalog));
        db::Transaction tx(*d);
        EXPECT_EQ(letternumber::take(*d, {}, 9, "Surat Keterangan Penduduk X NIK.1", 9, sys::now()), 41);
        tx.commit();
    }
    f->unload(ui::UnloadMode::ControlMenu);
    EXPECT_EQ(forms::find<frm_setSurat>(), nullptr);
    EXPECT_EQ(seting(SetingSurat::counterChoice(11)), "5");
    EXPECT_EQ(seting(SetingSurat::indexCode(11)), "474/TM");
    EXPECT_EQ(counter(6), 3);
    EXPECT_EQ(counter(9), 41) << "the number taken meanwhile is not set back";
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    // The letters now number type 11 on counter 5.
    auto d = office->open(QString::fromUtf8(dbfile::Desalog));
    EXPECT_EQ(letternumber::counterChoice(*d, {}, 11), 5);
}

// Two clerks on one office folder: this clerk sets counter 9 back to 30 and changes the index
// code of type 11; meanwhile a letter of type 9 takes number 41 in another program, whose clerk
// also changes the index code of type 4. Closing writes nothing of either row, tells him, and
// shows the rows as they stand with his two boxes as he typed them; closing again writes them,
// knowingly, and the other's index code stays.
TEST_F(SetSurat, ACounterChangedElsewhereWhileTheClerkChangedItIsToldNotSetBack) {
    setCounter(9, 40);
    auto* f = openForm();
    type(f->noKeluar(9), "30");
    type(f->indexSurat(11), "474/TM");
    {
        auto d = db::Database::open(office->path(QString::fromUtf8(dbfile::Desalog)));
        db::Transaction tx(*d);
        EXPECT_EQ(letternumber::take(*d, {}, 9, "Surat Keterangan Penduduk X NIK.1", 9, sys::now()), 41);
        d->update(QString::fromUtf8(SetingSurat::Table), {}, {{SetingSurat::indexCode(4), QStringLiteral("474/LAIN")}});
        tx.commit();
    }
    const QString index11 = seting(SetingSurat::indexCode(11));
    EXPECT_FALSE(f->unload(ui::UnloadMode::ControlMenu));
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().text,
              QStringLiteral("Pengaturan nomor surat tidak tersimpan:\n") + common::BoundRow::collisionText());
    EXPECT_FALSE(boxes->last().unexpected);
    EXPECT_EQ(forms::find<frm_setSurat>(), f);
    EXPECT_EQ(counter(9), 41) << "the number taken meanwhile is not set back";
    EXPECT_EQ(seting(SetingSurat::indexCode(11)), index11) << "nothing of the save written";
    EXPECT_EQ(f->noKeluar(9)->text(), "30");
    EXPECT_EQ(f->indexSurat(11)->text(), "474/TM");
    EXPECT_EQ(f->indexSurat(4)->text(), "474/LAIN") << "a box left alone shows the other's value";

    boxes->clear();
    EXPECT_TRUE(f->unload(ui::UnloadMode::ControlMenu));
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(counter(9), 30);
    EXPECT_EQ(seting(SetingSurat::indexCode(11)), "474/TM");
    EXPECT_EQ(seting(SetingSurat::indexCode(4)), "474/LAIN");
}

TEST_F(SetSurat, AValueThatCannotBeStoredIsRefusedWithItsRowAndTheFormStays) {
    const QString index5 = seting(SetingSurat::indexCode(5));
    auto* f = openForm();
    const struct { int row; bool choice; const char* typed; const char* says; } cases[] = {
        {11, true, "24", "Tidak Mampu"},
        {11, true, "", "Tidak Mampu"},
        {8, true, "abc", "Pergi Kawin"},
        {13, false, "12a", "Keterangan Kematian"},
        {22, false, "-1", "Model N [Permohonan Nikah]"},
    };
    for (const auto& c : cases) {
        boxes->clear();
        QLineEdit* box = c.choice ? f->kode(c.row) : f->noKeluar(c.row);
        const QString before = box->text();
        type(f->indexSurat(5), "474/K");   // a good edit beside it is not written either
        type(box, QString::fromUtf8(c.typed));
        boxes->push(ui::Answer::Ok);
        EXPECT_FALSE(f->unload(ui::UnloadMode::ControlMenu)) << c.typed;
        ASSERT_EQ(boxes->boxes.size(), 1u);
        EXPECT_TRUE(boxes->last().text.contains(QString::fromUtf8(c.says))) << boxes->last().text.toStdString();
        EXPECT_EQ(boxes->last().icon, ui::Critical);
        EXPECT_EQ(forms::find<frm_setSurat>(), f);
        EXPECT_FALSE(menu->isEnabled());
        EXPECT_EQ(seting(SetingSurat::indexCode(5)), index5) << "nothing written";
        type(box, before);
    }
    EXPECT_TRUE(f->unload(ui::UnloadMode::ControlMenu));
    EXPECT_EQ(seting(SetingSurat::indexCode(5)), "474/K");
}

TEST_F(SetSurat, IndexCodeTooLongIsToldAndNothingWritten) {
    auto* f = openForm();
    type(f->noKeluar(5), "7");
    type(f->indexSurat(5), QString(60, QLatin1Char('x')));
    boxes->push(ui::Answer::Ok);
    EXPECT_FALSE(f->unload(ui::UnloadMode::ControlMenu));
    EXPECT_TRUE(boxes->last().text.startsWith("Pengaturan nomor surat tidak tersimpan"));
    EXPECT_EQ(counter(5), 0) << "both rows in one transaction";
}

TEST_F(SetSurat, MenuItemRefusesTheRestrictedRoleElseTheGateOpensTheForm) {
    UserStore store = UserStore::open();
    store.SetSectionPassword(UserStore::System, QStringLiteral("sistem-1"));
    QAction* item = menu->menuItem(QStringLiteral("asys_sm"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    menu->L_SETAKTIVE = QStringLiteral("PENDUDUK");
    boxes->push(ui::Answer::Ok);
    item->trigger();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Maaf, perubahan data tidak kami izinkan");
    EXPECT_EQ(boxes->last().title, "PERINGATAN");
    EXPECT_EQ(forms::find<Frm_Pasword>(), nullptr);
    menu->L_SETAKTIVE = QStringLiteral("SEMUA");
    item->trigger();
    Frm_Pasword* g = forms::find<Frm_Pasword>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->l_index->text(), "setsrt");
    EXPECT_EQ(forms::find<frm_setSurat>(), nullptr);
    g->txt_pasword->setText(QStringLiteral("sistem-1"));
    g->C_OK->click();
    ASSERT_NE(forms::find<frm_setSurat>(), nullptr);
    EXPECT_TRUE(forms::find<frm_setSurat>()->isVisible());
}

TEST_F(SetSurat, FirstLoginOfAFreshOfficeOpensBothSettingsForms) {
    setCounter(NomorSurat::Tahun, 0);
    prolog(nullptr);
    EXPECT_EQ(db::asInteger(first(NomorSurat::Table)[NomorSurat::Tahun]), 2026);
    auto* s = forms::find<frm_setSurat>();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isVisible());
    EXPECT_NE(menutargets::get(QStringLiteral("frm_setsystem")), nullptr);
    EXPECT_TRUE(forms::findNamed("frm_setsystem") && forms::findNamed("frm_setsystem")->isVisible());
}

}  // namespace
