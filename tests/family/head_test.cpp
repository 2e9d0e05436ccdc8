// Change of head of family: the view opens a member in the resident form, with or without the
// population password, and comes back on the same card.

#include "family/family_fixture.h"

#include "platform/ui/Combo.h"
#include "register/Frm_IsiPenduduk.h"
#include "register/ResidentMenus.h"
#include "shell/Frm_Pasword.h"

namespace fam {
namespace {

// Follows a resident from the family-card view into the resident form and back again. The view
// passes the password gate unless it was opened as Noadm, and saving or closing the resident form
// brings up a view on the same card. The last two tests start from the resident form instead. All
// tests share card KK1, with BUDI as head in row 0 and SITI as wife in row 1, and each begins with
// the population table emptied by the base fixture.
class Head : public FamilyTest {
protected:
    void SetUp() override {
        FamilyTest::SetUp();
        list(lookup::JenisKelamin::Table, {{0, "LAKI-LAKI", "L"}, {1, "PEREMPUAN", "P"}});
        addMember("000001", "KK1", "1", "BUDI", 0, complete("L"));
        addMember("000002", "KK1", "2", "SITI", 1, complete("P"));
    }

    // The saving test changes only the position on the form, so the other personal data it saves
    // has to come from these values.
    static std::vector<std::pair<int, QVariant>> complete(const char* sex) {
        return {{Penduduk::TempatLahir, "SUKABUMI"}, {Penduduk::TanggalLahir, QDate(1980, 1, 1)},
                {Penduduk::JenisKelamin, QString::fromUtf8(sex)}, {Penduduk::Status, "KAWIN"},
                {Penduduk::RT, "001"}, {Penduduk::RW, "002"}, {Penduduk::Dukuh, "KRAJAN"},
                {Penduduk::Pendidikan, "SD"}, {Penduduk::Pekerjaan, "PETANI"},
                {Penduduk::Kewargaan, "WNI"}, {Penduduk::Suku, "SUNDA"},
                {Penduduk::NamaBapak, "AYAH"}, {Penduduk::NamaIbu, "IBU"}};
    }

    QVariant positionOf(const QString& induk) {
        auto rows = pdd->select(QString::fromUtf8(Penduduk::Table),
                                db::Criteria::eq(Penduduk::NoInduk, induk));
        // An unknown register number gives an invalid QVariant, because front() on an empty result
        // would be undefined.
        return rows.empty() ? QVariant() : rows.front()[Penduduk::PosisiDalamKK];
    }

    // Looks the form up without creating it, so a null result proves that it is not loaded;
    // forms::get would load it.
    Frm_IsiPenduduk* resident() { return forms::find<Frm_IsiPenduduk>(); }
};

TEST_F(Head, NoadmOpensTheMemberWithoutPasswordAndTheViewComesBack) {
    auto* v = openCard("KK1", true);
    v->setCurrentIndex(1);   // SITI
    v->DBGrid1_RowAction();
    EXPECT_EQ(forms::find<Frm_Pasword>(), nullptr);
    // A closed form is deleted later, not inside the close, so the pending deletions must run
    // before the lookup can report it gone.
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<Frm_RincianKK>(), nullptr);   // the view closed itself
    Frm_IsiPenduduk* f = resident();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->l_kode->text(), "gantikk");
    EXPECT_EQ(f->txt_Induk->text(), "000002");
    EXPECT_EQ(f->TXT_NAMA->text(), "SITI");
    EXPECT_FALSE(f->CAri->isEnabled());
    // The card number travels on the resident form, since the view that knew it no longer exists
    // when the way back is taken.
    EXPECT_EQ(f->dt_logTag, "KK1");
    // Panel 3 shows KK during the change and l_umum keeps the operator's name meanwhile; the name
    // is back in the panel after the save.
    EXPECT_EQ(menu()->panel(3), "KK");
    EXPECT_EQ(menu()->l_umum, "OPERATOR UJI");

    ui::setListIndex(f->txt_posisi, 0);   // SITI becomes head of the family
    f->MENUSIMPAN();
    ui::flushDeletedForms();
    EXPECT_EQ(positionOf("000002").toLongLong(), 0);
    EXPECT_EQ(resident(), nullptr);
    auto* back = forms::find<Frm_RincianKK>();
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->isVisible());
    // The new head is not moved to the top: the rows keep their order numbers 1 and 2.
    EXPECT_EQ(names(back), (QStringList{"BUDI", "SITI"}));
    EXPECT_EQ(back->l_namakk->text(), "SITI ");   // the later head in the register
    EXPECT_EQ(menu()->panel(3), "OPERATOR UJI");
    // The Noadm tag went with the closed view. The new one has an empty tag, so GantiKK below
    // leads to the gate.
    EXPECT_TRUE(back->dt_keyTag.isEmpty());
    // The view that came back asks the password for the next change.
    back->setCurrentIndex(0);
    back->GantiKK();
    auto* gate = forms::find<Frm_Pasword>();
    ASSERT_NE(gate, nullptr);
    // The gate's code has a capital G, while the resident form's l_kode is "gantikk"; both
    // comparisons are case-sensitive.
    EXPECT_EQ(gate->l_index->text(), "Gantikk");
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

TEST_F(Head, ClosingTheResidentFormWithoutSavingAlsoReturnsToTheCard) {
    auto* v = openCard("KK1", true);
    v->setCurrentIndex(0);
    v->proseskk();
    ASSERT_NE(resident(), nullptr);
    // Unloading skips MENUSIMPAN, so the return to the card has to hang on the closing of the form
    // and not on the save.
    resident()->unload();
    ui::flushDeletedForms();
    auto* back = forms::find<Frm_RincianKK>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->L_NOKK->text(), "KK1");
    EXPECT_EQ(back->familyRows().size(), 2u);
    EXPECT_EQ(positionOf("000001").toLongLong(), 0);
}

TEST_F(Head, ThroughTheGate) {
    auto* v = openCard("KK1");
    v->setCurrentIndex(1);
    // click() does nothing on a disabled button, so the test enables it first.
    v->Command2->setEnabled(true);
    v->Command2->click();
    // The view's timer stands still while the gate is open; each way back to the view without a
    // change must start it again.
    EXPECT_FALSE(v->Timer1->isEnabled());
    auto* gate = forms::find<Frm_Pasword>();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->l_index->text(), "Gantikk");

    // A wrong password keeps the gate open; Cancel brings the view back with its timer.
    boxes->onUnexpected = nullptr;
    gate->txt_pasword->setText("salah");
    gate->keRja();
    EXPECT_EQ(boxes->last().text, "Pengisian kata kunci salah tuh");
    EXPECT_EQ(boxes->last().title, "Salah isi");
    EXPECT_TRUE(gate->isVisible());
    gate->tutup();
    EXPECT_TRUE(v->isVisible());
    EXPECT_TRUE(v->Timer1->isEnabled());
    EXPECT_EQ(resident(), nullptr);

    // The population password opens the member.
    v->GantiKK();
    gate = forms::find<Frm_Pasword>();
    ASSERT_NE(gate, nullptr);
    gate->txt_pasword->setText(kPopulationPassword);
    gate->keRja();
    ASSERT_NE(resident(), nullptr);
    EXPECT_EQ(resident()->l_kode->text(), "gantikk");
    EXPECT_EQ(resident()->txt_Induk->text(), "000002");
}

// The right password does not outweigh the role: the refusal comes after the gate has accepted it,
// and before panel 3 is switched to KK.
TEST_F(Head, RestrictedRoleIsRefusedAndTheTimerRunsAgain) {
    menu()->L_SETAKTIVE = QStringLiteral("PENDUDUK");
    auto* v = openCard("KK1");
    v->setCurrentIndex(0);
    v->GantiKK();
    auto* gate = forms::find<Frm_Pasword>();
    ASSERT_NE(gate, nullptr);
    gate->txt_pasword->setText(kPopulationPassword);
    gate->keRja();
    EXPECT_EQ(boxes->last().text, "Maaf, Perubahan tidak diizinkan");
    EXPECT_EQ(boxes->last().title, "BELUM IZIN");
    EXPECT_EQ(boxes->last().icon, ui::Critical);
    EXPECT_EQ(resident(), nullptr);
    EXPECT_TRUE(v->Timer1->isEnabled());
    EXPECT_EQ(menu()->panel(3), "OPERATOR UJI");
}

TEST_F(Head, WithoutACurrentRowNothingOpens) {
    auto* v = openCard("NOCARD", true);
    boxes->onUnexpected = nullptr;
    // Card NOCARD has no members, so there is no current row to hand over.
    v->proseskk();
    EXPECT_EQ(boxes->last().text, "Pilih Data Dulu");
    EXPECT_EQ(boxes->last().icon, ui::Critical);
    EXPECT_EQ(resident(), nullptr);
    EXPECT_TRUE(v->Timer1->isEnabled());
}

// --- The resident form's family card command -------------------------------------------------

TEST_F(Head, ResidentFormShowsTheFamilyCardAndComesBack) {
    auto* f = forms::get<Frm_IsiPenduduk>();
    f->show();
    f->txt_Induk->setText("000002");
    // The register number alone picks SITI here; this box holds just the prefix that the fixture
    // stores as AwalanNIK.
    f->txt_KTP->setText("320210");
    f->Proses();
    ASSERT_EQ(f->txt_nokk->text(), "KK1");
    ASSERT_TRUE(f->Mpdk202->isEnabled());
    f->Mpdk202->trigger();
    ui::flushDeletedForms();
    EXPECT_EQ(menu()->dt_logTag, "dt_log");
    EXPECT_EQ(resident(), nullptr);
    auto* v = forms::find<Frm_RincianKK>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(names(v), (QStringList{"BUDI", "SITI"}));
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    v->Command4_Click();
    ui::flushDeletedForms();
    ASSERT_NE(resident(), nullptr);
    EXPECT_TRUE(resident()->isVisible());
    EXPECT_EQ(menu()->formState(), ui::WindowState::Minimized);
}

TEST_F(Head, ResidentFormWithoutANumberShowsTheViewBare) {
    auto* f = forms::get<Frm_IsiPenduduk>();
    f->show();
    boxes->pushCancel();
    // The form was never filled, so there is no card number to show and the command asks for one.
    // The Cancel had to be queued before the call.
    residentmenu::lihatKk(*f);
    EXPECT_EQ(boxes->last().title, "Pekok Pencarian");
    EXPECT_EQ(menu()->dt_logTag, "dt_log");
    EXPECT_NE(resident(), nullptr);
}

}  // namespace
}  // namespace fam
