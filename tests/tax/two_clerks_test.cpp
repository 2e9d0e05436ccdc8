// Two clerks on one office folder, each with tax forms of their own over connections of their
// own: a bill is deleted only as its clerk was shown it, a NOP makes one bill whichever form
// enters it first.
#include "tax/Frm_SPPT_master.h"
#include "tax/Isi_BayarNJOP.h"
#include "tax/Isi_NJOP.h"
#include "tax/SpptData.h"
#include "tax/SpptRecordPanel.h"
#include "tax_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <memory>

namespace {

class TaxTwoClerks : public TaxOffice {
protected:
    void SetUp() override {
        TaxOffice::SetUp();
        addGroup(1, s("KELOMPOK I"));
    }
    static void load(Isi_NJOP* f, const QString& nop) {
        f->t_njop->setText(nop);
        f->pCari();
    }
    static void fill(Isi_NJOP* f, const QString& name, const QString& amount) {
        f->t_nama->setText(name);
        f->t_alamat->setText(s("RT 03"));
        f->t_kelompok->setEditText(s("KELOMPOK I"));
        f->t_nwp->setText(amount);
    }
    // The other clerk's payment desk takes the bill's payment.
    void payAtTheDesk(const QString& nop) {
        auto desk = std::make_unique<Isi_BayarNJOP>();
        desk->show();
        desk->t_stor->setEditText(s("Amin"));
        desk->t_njop->setText(nop);
        desk->Proses();
        desk->cmd_simpan_Click();
        desk->unload();
    }
    long long payments(const QString& nop) const {
        return sppt->count(SpptBayar::Table, db::Criteria::eq(SpptBayar::NOP, nop));
    }
};

// The tax-rate form shows a bill; meanwhile the other clerk pays it, corrects it, deletes it and
// enters it again, or enters a second row of its NOP. "Menghapus" then deletes nothing and says
// why; a bill left as it was shown goes, every row of it.
TEST_F(TaxTwoClerks, ABillIsDeletedOnlyAsItWasShown) {
    struct Case {
        const char* what;
        std::function<void()> elsewhere;
        size_t rowsLeft;
    };
    const Case cases[] = {
        {"paid at the other clerk's desk", [&] { payAtTheDesk(s("0008")); }, 1},
        {"corrected in the other clerk's tax-rate form",
         [&] {
             auto other = std::make_unique<Isi_NJOP>();
             other->show();
             load(other.get(), s("0008"));
             other->t_nwp->setText(s("70.000"));
             other->cmd_simpan_Click();
             other->unload();
         },
         1},
        {"deleted and entered again elsewhere for another payer",
         [&] {
             sppt->remove(SpptMaster::Table, {});
             addBill(s("0008"), s("JOKO"), 60000);
         },
         1},
        {"given a second row elsewhere", [&] { addBill(s("0008"), s("SITI"), 60000); }, 2},
        {"left alone", [] {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sppt->remove(SpptMaster::Table, {});
        sppt->remove(SpptBayar::Table, {});
        addBill(s("0008"), s("SITI"), 60000);
        auto* b = forms::get<Isi_NJOP>();
        b->show();
        load(b, s("0008"));
        ASSERT_EQ(b->mode(), "ada");
        c.elsewhere();
        boxes->clear();
        b->cmd_hps_Click();
        EXPECT_EQ(billsOf(s("0008")).size(), c.rowsLeft);
        if (c.rowsLeft == 0) {
            EXPECT_TRUE(boxes->boxes.empty()) << shown().toStdString();
            EXPECT_EQ(b->t_njop->text(), "") << "cleared for the next bill";
        } else {
            ASSERT_EQ(boxes->boxes.size(), 1u) << shown().toStdString();
            EXPECT_TRUE(boxes->last().text.contains(s("sudah diubah atau dihapus dari komputer lain")))
                << shown().toStdString();
            // A deletion refused is told as a deletion: nothing was being saved.
            EXPECT_TRUE(boxes->last().text.startsWith(s("Data pajak tidak terhapus: "))) << shown().toStdString();
            EXPECT_EQ(b->t_njop->text(), "0008") << "the form keeps the bill it shows";
            EXPECT_EQ(b->t_nama->text(), "SITI");
        }
        b->unload();
    }
}

// A paid bill stays with its payment: the one the issue saw deleted under its Bayar row.
TEST_F(TaxTwoClerks, APaidBillKeepsItsBillBesideItsPayment) {
    addBill(s("0008"), s("SITI"), 60000);
    auto* b = forms::get<Isi_NJOP>();
    b->show();
    load(b, s("0008"));
    payAtTheDesk(s("0008"));
    ASSERT_EQ(payments(s("0008")), 1);
    boxes->clear();
    b->cmd_hps_Click();
    ASSERT_EQ(billsOf(s("0008")).size(), 1u);
    EXPECT_EQ(txt(billsOf(s("0008"))[0][SpptMaster::TglBayar]), "09-03-2026");
    EXPECT_EQ(boxes->boxes.size(), 1u) << shown().toStdString();
}

// A NOP typed without Enter shows nothing of its bill: "Menghapus" deletes nothing and says so,
// keeping what was typed; a NOP no bill holds deletes nothing and clears the form as always.
TEST_F(TaxTwoClerks, ANopTypedButNotShownDeletesNothing) {
    addBill(s("0008"), s("SITI"), 60000);
    addBill(s("0009"), s("JOKO"), 11000);
    auto* b = forms::get<Isi_NJOP>();
    b->show();
    struct Case {
        const char* what;
        const char* loaded;   // nullptr: nothing loaded
        const char* typed;
    };
    const Case cases[] = {
        {"typed without loading", nullptr, "0008"},
        {"another bill loaded, then this NOP typed", "0009", "0008"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        b->bersih();
        if (c.loaded) load(b, s(c.loaded));
        b->t_njop->setText(s(c.typed));
        boxes->clear();
        b->cmd_hps_Click();
        ASSERT_EQ(boxes->boxes.size(), 1u) << shown().toStdString();
        EXPECT_TRUE(boxes->last().text.startsWith(s("Data NOP 0008 belum ditampilkan"))) << shown().toStdString();
        EXPECT_EQ(billsOf(s("0008")).size(), 1u);
        EXPECT_EQ(billsOf(s("0009")).size(), 1u);
        EXPECT_EQ(b->t_njop->text(), "0008");
    }
    b->bersih();
    b->t_njop->setText(s("0010"));
    boxes->clear();
    b->cmd_hps_Click();
    EXPECT_TRUE(boxes->boxes.empty()) << shown().toStdString();
    EXPECT_EQ(b->t_njop->text(), "");
    EXPECT_EQ(sppt->count(SpptMaster::Table), 2);
}

// One new NOP entered in two programs, each clerk's Enter having found it free: the first save
// makes the bill, the second is told and writes nothing, keeping what its clerk typed, whichever
// of the two entry forms each uses. Otherwise one payment would mark both bills paid.
TEST_F(TaxTwoClerks, OneNewNopMakesOneBill) {
    struct Entry {
        std::function<void(const QString& name, const QString& amount)> type;
        std::function<void()> save;
        std::function<QString()> typedName;
        std::function<void()> close;
    };
    const auto njopForm = [&](bool registered) {
        auto f = std::make_shared<std::unique_ptr<Isi_NJOP>>();
        Isi_NJOP* form = registered ? forms::get<Isi_NJOP>() : (*f = std::make_unique<Isi_NJOP>()).get();
        form->show();
        load(form, s("0042"));
        EXPECT_EQ(form->mode(), "baru");
        return Entry{[=](const QString& name, const QString& amount) { fill(form, name, amount); },
                     [=] { form->cmd_simpan_Click(); }, [=] { return form->t_nama->text(); },
                     [=] {
                         form->unload();
                         f->reset();
                     }};
    };
    const auto masterForm = [&](bool registered) {
        auto f = std::make_shared<std::unique_ptr<Frm_SPPT_master>>();
        Frm_SPPT_master* form =
            registered ? forms::get<Frm_SPPT_master>() : (*f = std::make_unique<Frm_SPPT_master>()).get();
        form->show();
        form->rec->txt_nosppt->setText(s("0042"));
        form->Proses();
        EXPECT_EQ(form->L_DATA->text(), "BARU");
        return Entry{[=](const QString& name, const QString& amount) {
                         form->rec->t_namawp->setText(name);
                         form->rec->t_tempo->setText(s("30-09-2026"));
                         form->rec->c_kelompok->setEditText(s("KELOMPOK I"));
                         form->rec->t_pajak->setText(amount);
                     },
                     [=] { form->Command1_Click(); }, [=] { return form->rec->t_namawp->text(); },
                     [=] {
                         form->unload();
                         f->reset();
                     }};
    };
    struct Case {
        const char* what;
        bool firstIsMaster, secondIsMaster;
    };
    const Case cases[] = {
        {"two tax-rate forms", false, false},
        {"the tax master first, then the tax-rate form", true, false},
        {"the tax-rate form first, then the tax master", false, true},
        {"two tax masters", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sppt->remove(SpptMaster::Table, {});
        Entry a = c.firstIsMaster ? masterForm(true) : njopForm(true);
        // The second clerk's form: the program's own of its kind, or another one beside it.
        Entry b = c.secondIsMaster ? masterForm(!c.firstIsMaster) : njopForm(c.firstIsMaster);
        a.type(s("JOKO"), s("22.000"));
        b.type(s("SITI"), s("11.000"));
        boxes->clear();
        a.save();
        EXPECT_TRUE(boxes->boxes.empty()) << shown().toStdString();
        b.save();
        ASSERT_EQ(boxes->boxes.size(), 1u) << shown().toStdString();
        EXPECT_TRUE(boxes->last().text.startsWith(s("NOP 0042 sudah ada di data pajak, atas nama JOKO")))
            << shown().toStdString();
        const auto bills = billsOf(s("0042"));
        ASSERT_EQ(bills.size(), 1u);
        EXPECT_EQ(txt(bills[0][SpptMaster::Nama]), "JOKO");
        EXPECT_EQ(bills[0][SpptMaster::TarifPajak].toLongLong(), 22000);
        EXPECT_EQ(b.typedName(), "SITI") << "the refused clerk keeps his typing";
        b.close();
        a.close();
        ui::flushDeletedForms();
    }
}

// The loaded bill given the NOP of another bill is refused the same way: nothing renumbered.
TEST_F(TaxTwoClerks, ABillRenumberedOntoANopABillHoldsIsRefused) {
    addBill(s("0007"), s("JOKO"), 22000);
    auto* f = forms::get<Isi_NJOP>();
    f->show();
    load(f, s("0007"));
    addBill(s("0042"), s("SITI"), 11000);   // entered elsewhere meanwhile
    f->t_njop->setText(s("0042"));
    boxes->clear();
    f->cmd_simpan_Click();
    ASSERT_EQ(boxes->boxes.size(), 1u) << shown().toStdString();
    EXPECT_TRUE(boxes->last().text.startsWith(s("NOP 0042 sudah ada di data pajak, atas nama SITI")));
    EXPECT_EQ(billsOf(s("0007")).size(), 1u);
    EXPECT_EQ(billsOf(s("0042")).size(), 1u);
    EXPECT_EQ(f->t_njop->text(), "0042");
    EXPECT_EQ(f->mode(), "ada");
    // Its own NOP again: saved as ever.
    f->t_njop->setText(s("0007"));
    f->t_nwp->setText(s("23.000"));
    boxes->clear();
    f->cmd_simpan_Click();
    EXPECT_TRUE(boxes->boxes.empty()) << shown().toStdString();
    EXPECT_EQ(billsOf(s("0007"))[0][SpptMaster::TarifPajak].toLongLong(), 23000);
}

}  // namespace
