// The tax-rate entry form: loading, saving into every row of a NOP, renumbering, deleting,
// amounts by the one amount reader, and the stand-in program's main window.
#include "tax/Isi_NJOP.h"
#include "tax_fixture.h"
#include "tax/SpptData.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/Timer.h"
#include "shell/Menu_Utama.h"

namespace {

// Drives the rate form through its widgets and click handlers, then reads the stored rows back to
// see what each action wrote. A NOP is typed and looked up with pCari, which leaves the mode at
// "ada" when rows exist and "baru" when none do. Saving then either rewrites the rows of the
// loaded NOP or adds a single new one. Button states follow the form's timer, so tests tick it by
// hand before checking them.
class IsiNjop : public TaxOffice {
protected:
    Isi_NJOP* open() {
        auto* f = forms::get<Isi_NJOP>();
        f->show();
        return f;
    }
    void load(Isi_NJOP* f, const QString& nop) {
        f->t_njop->setText(nop);
        f->pCari();
    }
};

TEST_F(IsiNjop, ActivationHoldsTheHostsMainWindowAndUnloadingGivesItBack) {
    addGroup(1, s("KELOMPOK I"));
    addGroup(2, s("KELOMPOK II"));
    auto* f = open();
    EXPECT_FALSE(window->isEnabled());
    EXPECT_EQ(window->formState(), ui::WindowState::Minimized);
    EXPECT_EQ(f->t_kelompok->count(), 2);
    EXPECT_EQ(forms::find<Menu_Utama>(), nullptr);
    // This text matches neither group in the list, so it survives the second activation only if
    // refilling the box leaves typed text alone.
    f->t_kelompok->setEditText(s("TIDAK ADA"));
    ui::ActiveForm::activate(nullptr);
    f->activate();
    EXPECT_EQ(f->t_kelompok->currentText(), "TIDAK ADA");
    f->unload();
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(window->formState(), ui::WindowState::Maximized);
}

TEST_F(IsiNjop, LoadingShowsTheLaterRowAndSavingChangesBothKeepingTheirPaymentDate) {
    // Two rows share one NOP and only the first carries a payment date. The ids are kept so each
    // row's date can be checked on its own after the save.
    const long long a = addBill(s("N1"), s("PERTAMA"), 100000, s("KELOMPOK I"), s("01-02-2026"));
    const long long b = addBill(s("N1"), s("KEDUA"), 200000, s("KELOMPOK II"));
    auto* f = open();
    load(f, s("N1"));
    EXPECT_EQ(f->mode(), "ada");
    EXPECT_EQ(f->l_nop->text(), "N1");
    EXPECT_EQ(f->t_nama->text(), "KEDUA");
    EXPECT_EQ(f->t_nwp->text(), "200000");
    EXPECT_EQ(f->t_kelompok->currentText(), "KELOMPOK II");
    f->t_nama->setText(s("BARU"));
    f->t_nwp->setText(s("1.500.000"));
    // The tick enables the save button from the current boxes. A click on a disabled button does
    // nothing, hence the assertion before it.
    f->Timer1->tick();
    ASSERT_TRUE(f->cmd_simpan->isEnabled());
    f->cmd_simpan->click();
    EXPECT_TRUE(boxes->boxes.empty()) << shown().toStdString();
    const auto rows = billsOf(s("N1"));
    ASSERT_EQ(rows.size(), 2u);
    for (const auto& r : rows) {
        EXPECT_EQ(txt(r[SpptMaster::Nama]), "BARU");
        EXPECT_EQ(r[SpptMaster::TarifPajak].toLongLong(), 1500000);
    }
    EXPECT_EQ(txt(sppt::masterRow(*sppt, a)[SpptMaster::TglBayar]), "01-02-2026");
    EXPECT_EQ(txt(sppt::masterRow(*sppt, b)[SpptMaster::TglBayar]), "");
    // Cleared for the next bill, the group kept.
    EXPECT_EQ(f->t_njop->text(), "");
    EXPECT_EQ(f->t_nama->text(), "");
    EXPECT_EQ(f->mode(), "baru");
    EXPECT_EQ(f->t_kelompok->currentText(), "KELOMPOK II");
}

TEST_F(IsiNjop, ChangingTheNopAfterLoadingRenumbersEveryRowOfIt) {
    std::vector<QVariant> full(SpptMaster::FieldCount);
    full[SpptMaster::No_SPPT] = s("LAMA");
    full[SpptMaster::Nama] = s("A");
    // Persil is set here so that its survival shows the renumbering updates existing rows instead
    // of replacing them with new ones.
    full[SpptMaster::Persil] = s("P-7");
    full[SpptMaster::TarifPajak] = 5000;
    sppt->insert(SpptMaster::Table, full);
    addBill(s("LAMA"), s("B"));
    auto* f = open();
    load(f, s("LAMA"));
    // No second lookup follows, so the save must still know LAMA from the load to find the two
    // rows it moves to BARU-1.
    f->t_njop->setText(s("BARU-1"));
    f->cmd_simpan_Click();
    EXPECT_TRUE(billsOf(s("LAMA")).empty());
    const auto rows = billsOf(s("BARU-1"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(txt(rows[0][SpptMaster::Persil]), "P-7");
}

TEST_F(IsiNjop, AnUnknownNopLeavesTheFormEmptyAndSavingAddsOneRow) {
    addBill(s("N1"), s("ADA"));
    auto* f = open();
    f->t_kelompok->setEditText(s("KELOMPOK I"));
    // Lookup is case-sensitive: "n1" does not find the "N1" row, so the save adds a separate bill
    // and leaves N1 at one row.
    load(f, s("n1"));
    EXPECT_EQ(f->mode(), "baru");
    EXPECT_EQ(f->t_njop->text(), "n1");
    EXPECT_EQ(f->t_nama->text(), "");
    EXPECT_EQ(f->t_kelompok->currentText(), "KELOMPOK I");
    f->t_nama->setText(s("BARU"));
    f->t_alamat->setText(s("RT 2"));
    f->t_nwp->setText(s("75000"));
    f->cmd_simpan_Click();
    const auto rows = billsOf(s("n1"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][SpptMaster::TarifPajak].toLongLong(), 75000);
    EXPECT_TRUE(rows[0][SpptMaster::TglBayar].isNull());
    EXPECT_EQ(billsOf(s("N1")).size(), 1u);
}

TEST_F(IsiNjop, AnAmountTheReaderRefusesIsSaidAndNothingIsWritten) {
    addBill(s("N1"), s("ADA"), 100000);
    auto* f = open();
    // Dots are accepted only as thousands separators: "1.500.000" saves as 1500000 elsewhere,
    // while "1.5", comma grouping, trailing letters, a decimal part and an empty box are each
    // refused.
    for (const char* bad : {"1.5", "1,500,000", "12abc", "1.500.000,25", ""}) {
        load(f, s("N1"));
        f->t_nwp->setText(s(bad));
        boxes->clear();
        f->cmd_simpan_Click();
        ASSERT_EQ(boxes->boxes.size(), 1u) << bad;
        EXPECT_EQ(boxes->last().icon, ui::Critical) << bad;
        EXPECT_EQ(billsOf(s("N1"))[0][SpptMaster::TarifPajak].toLongLong(), 100000) << bad;
        EXPECT_EQ(f->mode(), "ada") << "the form keeps what was typed";
    }
}

TEST_F(IsiNjop, AZeroBillLoadsEmptyAndDeleteRemovesEveryRowOfTheTypedNop) {
    addBill(s("N1"), s("NOL"), 0);
    addBill(s("N1"), s("NOL"), 0);
    addBill(s("N2"), s("LAIN"));
    auto* f = open();
    load(f, s("N1"));
    // A stored tax of 0 is shown as an empty box, not "0". That keeps saving disabled after the
    // tick, while deleting stays available because the NOP was found.
    EXPECT_EQ(f->t_nwp->text(), "");
    f->Timer1->tick();
    EXPECT_FALSE(f->cmd_simpan->isEnabled());
    EXPECT_TRUE(f->cmd_hps->isEnabled());
    f->cmd_hps_Click();
    EXPECT_TRUE(billsOf(s("N1")).empty());
    EXPECT_EQ(billsOf(s("N2")).size(), 1u);
    EXPECT_EQ(f->t_njop->text(), "");
    // The delete has emptied the form, and this further tick lets the button state catch up.
    f->Timer1->tick();
    EXPECT_FALSE(f->cmd_hps->isEnabled());
}

}  // namespace
