// Letter items that open forms of other parts of the program, tried against stand-ins that
// carry the controls those forms are reached by.

#include "letters_fixture.h"

#include <QAction>
#include <QGroupBox>
#include <QPointer>

#include "letters/DirectItems.h"
#include "letters/LetterMenu.h"
#include "register/ResidentMenus.h"
#include "shell/MenuTargets.h"

namespace letters_test {
namespace {

// A form with the named controls a letter item writes.
class StandIn : public ui::Form {
public:
    explicit StandIn(const QString& name) {
        setObjectName(name);
        for (const char* n : {"l_kode", "l_index", "Label29"}) label(n);
        for (const char* n : {"txt_KTP", "txt_Induk", "txt_suami", "txt_nama1", "txt_agama1",
                              "txt_alamat1", "txt_kerja1", "txt_ttl1"}) {
            auto* e = new QLineEdit(this);
            e->setObjectName(QString::fromLatin1(n));
        }
        // Starts disabled, so the later isEnabled() check on this box can pass only if the letter
        // item switched it on.
        findChild<QLineEdit*>("txt_suami")->setEnabled(false);
        for (const char* n : {"Frame1", "Frame2", "Frame3", "Frame4"}) {
            // Every group box starts with the title "design", so a title check passes only when
            // the item has written its own text over it.
            auto* g = new QGroupBox(QStringLiteral("design"), this);
            g->setObjectName(QString::fromLatin1(n));
        }
    }
    // Reads a control by its object name. The tests use it for labels (l_kode) and line edits
    // (txt_KTP) alike.
    QString box(const char* n) const { return lettermenu::boxText(*this, n); }
    // The found box is used without a null check, so n must be one of Frame1 to Frame4 made in the
    // constructor.
    QString title(const char* n) const { return findChild<QGroupBox*>(n)->title(); }

private:
    void label(const char* n) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(n));
    }
};

// Keeps one holder for each wired form, in the order of the standIn() calls. A test wires its
// forms first, triggers an item, then looks at made(i) to see whether the form was opened and what
// was written into it.
class DirectItemsTest : public LetterTest {
protected:
    void TearDown() override {
        LetterTest::TearDown();
        // The wiring lives outside the fixture object, so it has to be undone here or a later test
        // would meet openers from this one.
        menutargets::reset();
    }
    // Wires a stand-in under a form name; created on first use, like a form of the program.
    StandIn* standIn(const char* name) {
        const QString n = QString::fromLatin1(name);
        // The opener and the fixture share this holder. The QPointer inside turns null when the
        // form is deleted, so made() never returns a dangling form and the next opening builds a
        // fresh one.
        auto holder = std::make_shared<QPointer<StandIn>>();
        holders.push_back(holder);
        // Nothing is built at wiring time; the form appears only when the opener runs. That is why
        // made(i) == nullptr proves that an item opened nothing.
        menutargets::wire(n, [holder, n]() -> ui::Form* {
            if (!*holder) *holder = new StandIn(n);
            return holder->data();
        });
        return nullptr;
    }
    // i counts standIn() calls from 0 and is not checked against the size, so the form must have
    // been wired before.
    StandIn* made(size_t i) const { return holders[i]->data(); }
    std::vector<std::shared_ptr<QPointer<StandIn>>> holders;
};

TEST_F(DirectItemsTest, ModelNForAMarriedManAnsweredYes) {
    standIn("frm_datan");
    Frm_IsiPenduduk* f = shown();
    // Written in small letters here and in capitals in the next test; the married question is
    // asked for both spellings.
    f->txt_status->setEditText(QStringLiteral("kawin"));
    ASSERT_TRUE(f->snmn_st->isEnabled());
    // The answer is queued before the trigger because the question is asked and answered while
    // trigger() runs.
    boxes->push(ui::Answer::Yes);
    f->snmn_st->trigger();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Masak sih mau kawin lagi....?\nCek Status Budi Santoso");
    EXPECT_EQ(boxes->last().title, "Chek data");
    EXPECT_EQ(boxes->last().buttons, ui::YesNo);
    EXPECT_EQ(boxes->last().icon, 0);
    StandIn* d = made(0);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->findChild<QLineEdit*>("txt_suami")->isEnabled());
    EXPECT_EQ(d->box("Label29"), "Nama Istri yg dulu");
    EXPECT_EQ(d->box("txt_nama1"), "Budi Santoso");
    EXPECT_EQ(d->box("txt_ttl1"), "SUKABUMI, 15 Agustus 1985");
    EXPECT_TRUE(d->box("txt_alamat1").startsWith("RT001/002 ")) << d->box("txt_alamat1").toStdString();
    EXPECT_EQ(d->title("Frame1"), "DATA CALON PENGANTIN PUTRA");
    EXPECT_EQ(d->title("Frame4"), "DATA CALON PENGANTIN PUTRI");
    // Field 8 of the merge record holds the resident's name, so the item has filled the record as
    // well as the form.
    EXPECT_EQ(merge(8), "Budi Santoso");
}

TEST_F(DirectItemsTest, ModelNAnsweredNoOrWithoutAResidentOpensNothing) {
    standIn("frm_datan");
    Frm_IsiPenduduk* f = shown();
    f->txt_status->setEditText(QStringLiteral("KAWIN"));
    boxes->push(ui::Answer::No);
    // Called directly and not through the QAction, so the item's own checks are tried whatever the
    // enabled state of the menu entry.
    directitems::snmn_st(*f);
    EXPECT_EQ(made(0), nullptr);
    // After a No the record is left alone too, not just the form.
    EXPECT_NE(merge(8), "Budi Santoso");
    // Drops the box of the first half, so the count of 1 below covers only the refusal for the
    // cleared form.
    boxes->clear();
    f->RESIK();
    directitems::snmn_st(*f);
    ASSERT_EQ(boxes->boxes.size(), 1u) << "no married question for an empty form";
    EXPECT_EQ(boxes->last().text, "Siapa lo yang mau Nikah?");
    EXPECT_EQ(made(0), nullptr);
}

TEST_F(DirectItemsTest, DepartureItemHandsOverTheResidentInModeNewAndCloses) {
    standIn("Frm_pindah");
    Frm_IsiPenduduk* f = shown();
    ASSERT_TRUE(f->sur1ap2->isEnabled());
    // The item checks this menu label when it is triggered, not when the menu is shown: the action
    // is enabled, yet "PENDUDUK" is turned away with a box, while "SEMUA" further down lets the
    // same action through.
    forms::get<Menu_Utama>()->L_SETAKTIVE = QStringLiteral("PENDUDUK");
    f->sur1ap2->trigger();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Maaf, tidak memiliki hak liciensy");
    EXPECT_EQ(boxes->last().title, "ERROR USER");
    EXPECT_EQ(made(0), nullptr);
    forms::get<Menu_Utama>()->L_SETAKTIVE = QStringLiteral("SEMUA");
    f->sur1ap2->trigger();
    StandIn* p = made(0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->box("l_kode"), "New");
    EXPECT_EQ(p->box("txt_KTP"), "3202100101850001");
    EXPECT_EQ(p->box("txt_Induk"), "000101");
    // Pending form deletions are carried out before the lookup, so a form that is closed but not
    // yet destroyed is not mistaken for an open one. f must not be used after this.
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<Frm_IsiPenduduk>(), nullptr) << "the resident form is closed";
}

TEST_F(DirectItemsTest, TravelAndDeathCertificateItems) {
    standIn("frm_datapergi");
    // Wired second, so this form is made(1) and the travel form is made(0).
    standIn("Frm_meninggalket");
    // The letter index is stored before the item runs, since the item copies it from the settings
    // into l_surset.
    log->update(QString::fromUtf8(SetingSurat::Table), {}, {{SetingSurat::indexCode(7), "474/BP"}});
    Frm_IsiPenduduk* f = shown();
    f->skb_st->trigger();
    StandIn* t = made(0);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->box("l_index"), "Pergi");
    EXPECT_EQ(t->caption(), "Surat Keterangan Bepergian");
    // This is the family card number, the same value the divorce form shows in txt_nokk1, and not
    // the resident's own number 3202100101850001.
    EXPECT_EQ(t->property("dt_pendudukTag").toString(), "3202100001");
    EXPECT_EQ(f->l_surset->text(), "474/BP");
    f->sur1020->trigger();
    ASSERT_NE(made(1), nullptr);
    EXPECT_EQ(made(1)->property("dt_agamaTag").toString(), "penduduk");
}

}  // namespace
}  // namespace letters_test

namespace letters_test {
namespace {

TEST_F(LetterTest, OtherLettersStartTheirProgramWithTheResidentInTheRecord) {
    Frm_IsiPenduduk* f = shown();
    ASSERT_TRUE(f->Mpdk509->isEnabled());
    f->Mpdk509->trigger();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Maaf, File SURATLAIN.EXE tidak ditemukan");
    EXPECT_EQ(boxes->last().icon, ui::Critical);
    EXPECT_TRUE(office->launcher().starts.empty());
    // The missing program is noticed before the record is filled, so a refused start leaves no
    // resident behind in it.
    EXPECT_NE(merge(8), "Budi Santoso");
    // An empty file is enough: the item only needs to find it, and the launcher records the start
    // for the check below.
    QFile program(office->path(QString::fromLatin1(residentmenu::kSuratLainProgram)));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();
    boxes->clear();
    f->Mpdk509->trigger();
    EXPECT_TRUE(boxes->boxes.empty());
    ASSERT_EQ(office->launcher().starts.size(), 1u);
    EXPECT_EQ(office->launcher().starts[0].kind, sys::RecordingLauncher::Start::Program);
    EXPECT_EQ(merge(8), "Budi Santoso");
    EXPECT_EQ(merge(5), "H. ENDANG");
}

}  // namespace
}  // namespace letters_test
