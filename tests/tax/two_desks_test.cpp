// Payment desks of two programs on one office folder, each desk over a connection of its own: each
// main-program desk shows and zeroes its own running figure, and what a desk leaves when it ends
// (closed, or its program killed) goes to the next desk opened, whoever else is open.
#include "tax/Frm_SPPT_bayar.h"
#include "tax/Isi_BayarNJOP.h"
#include "tax/SpptData.h"
#include "tax/SpptRecordPanel.h"
#include "tax_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <csignal>
#include <functional>
#include <memory>

#include "support/KilledAt.h"

namespace {

class TaxTwoDesks : public TaxOffice {
protected:
    void SetUp() override {
        TaxOffice::SetUp();
        addGroup(1, s("KELOMPOK I"));
        addBill(s("A15"), s("AMIN"), 15000);
        addBill(s("B50"), s("BUDI"), 50000);
        addBill(s("C30"), s("CICI"), 30000);
        addBill(s("D85"), s("DEDI"), 85000);
        addBill(s("E20"), s("EKO"), 20000);
    }
    // A main-program desk past its gate: the program's own, or one of another program.
    static std::unique_ptr<Frm_SPPT_bayar> counterDesk() {
        auto desk = std::make_unique<Frm_SPPT_bayar>();
        desk->l_ckun->setText(s("Bayar pajak"));
        desk->show();
        return desk;
    }
    static void payAt(Frm_SPPT_bayar* desk, const QString& nop) {
        desk->rec->txt_nosppt->setText(nop);
        desk->Proses();
        desk->t_bayar->setText(desk->rec->t_pajak->text());
        desk->t_bayar_Enter();
        desk->Command1_Click();
    }
    static std::unique_ptr<Isi_BayarNJOP> transactionDesk(const char* payer) {
        auto desk = std::make_unique<Isi_BayarNJOP>();
        desk->show();
        desk->t_stor->setEditText(s(payer));
        return desk;
    }
    static void payAt(Isi_BayarNJOP* desk, const QString& nop) {
        desk->t_njop->setText(nop);
        desk->Proses();
        desk->cmd_simpan_Click();
    }
    // A desk of a program that is killed once `work` is done, as kill -9 cuts it.
    static void inAProgramKilledAfter(const std::function<void()>& work) {
        ASSERT_EQ(support::runKilledAtStep(1 << 30,
                                           [&] {
                                               work();
                                               ::raise(SIGKILL);
                                           },
                                           "the killed program's desk"),
                  support::CutOff::Killed);
    }
};

// A pays 15.000 and B 50.000 at the main program's desks of two programs: each shows its own
// figure, and A's "mem 0" zeroes A's alone.
TEST_F(TaxTwoDesks, EachCounterDeskShowsAndZeroesItsOwnFigure) {
    auto a = counterDesk();
    auto b = counterDesk();
    payAt(a.get(), s("A15"));
    payAt(b.get(), s("B50"));
    ASSERT_TRUE(boxes->boxes.empty()) << shown().toStdString();
    EXPECT_EQ(a->l_jalan->text(), "15000");
    EXPECT_EQ(b->l_jalan->text(), "50000") << "the other desk's payment is not this desk's";
    a->activate();
    b->activate();
    EXPECT_EQ(a->l_jalan->text(), "15000");
    EXPECT_EQ(b->l_jalan->text(), "50000");
    EXPECT_EQ(total(), 65000);

    a->Command2_Click();
    EXPECT_TRUE(boxes->boxes.empty()) << shown().toStdString();
    EXPECT_EQ(a->l_jalan->text(), "0");
    EXPECT_EQ(total(), 50000) << "B's payment stays in the running total";
    b->activate();
    EXPECT_EQ(b->l_jalan->text(), "50000");
    payAt(a.get(), s("C30"));
    EXPECT_EQ(a->l_jalan->text(), "30000");
    b->Command2_Click();
    EXPECT_EQ(b->l_jalan->text(), "0");
    EXPECT_EQ(total(), 30000);
    a->activate();
    EXPECT_EQ(a->l_jalan->text(), "30000");
}

// A transaction desk's batch waiting for its receipt beside two counter desks: each zeroing takes
// its own payments out of the running total, nothing of the others'.
TEST_F(TaxTwoDesks, CounterFiguresAndAWaitingBatchStayApart) {
    auto t = transactionDesk("Wati");
    auto a = counterDesk();
    auto b = counterDesk();
    payAt(t.get(), s("D85"));
    payAt(a.get(), s("A15"));
    payAt(b.get(), s("B50"));
    EXPECT_EQ(total(), 150000);
    b->Command2_Click();
    EXPECT_EQ(total(), 100000);
    EXPECT_EQ(t->l_jalan->text(), "85.000");
    a->activate();
    EXPECT_EQ(a->l_jalan->text(), "15000");
    a->Command2_Click();
    EXPECT_EQ(total(), 85000) << "what still waits for its receipt";
    t->c_kwi->setChecked(false);
    t->Command1_Click();
    EXPECT_EQ(total(), 0);
    EXPECT_TRUE(rowsOf(SpptShow::Table).empty());
    t->unload();
}

// A counter desk that ends without "mem 0", closed or killed, hands its figure to the next counter
// desk opened, while another desk stays open beside; a figure no desk noted (left by an older
// version) goes to the first desk opened while no other is open.
TEST_F(TaxTwoDesks, AFigureLeftByADeskThatEndedGoesToTheNextDesk) {
    struct Case {
        const char* what;
        std::function<void()> leave;   // B's desk takes 50.000 and ends
    };
    const Case cases[] = {
        {"closed", [&] {
             auto b = counterDesk();
             payAt(b.get(), s("B50"));
             b->unload();
         }},
        {"its program killed", [&] {
             inAProgramKilledAfter([&] {
                 auto b = counterDesk();
                 payAt(b.get(), s("B50"));
             });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sppt->update(SpptMaster::Table, {}, {{SpptMaster::TglBayar, s("")}});
        setTotal(0);
        auto a = counterDesk();
        payAt(a.get(), s("A15"));
        c.leave();
        EXPECT_EQ(total(), 65000);
        auto next = counterDesk();
        EXPECT_EQ(next->l_jalan->text(), "50000") << "the ended desk's figure, at once";
        EXPECT_EQ(a->l_jalan->text(), "15000");
        next->Command2_Click();
        EXPECT_EQ(total(), 15000);
        auto third = counterDesk();
        EXPECT_EQ(third->l_jalan->text(), "0") << "a figure is handed on once";
        a->Command2_Click();
        EXPECT_EQ(total(), 0);
        third.reset();
        next.reset();
        a.reset();
    }
    setTotal(7000);
    auto alone = counterDesk();
    EXPECT_EQ(alone->l_jalan->text(), "7000");
    auto beside = counterDesk();
    EXPECT_EQ(beside->l_jalan->text(), "0");
}

// A transaction desk killed with 85.000 waiting; another desk pays and zeroes its own; the first
// is started again beside it: it offers the 85.000 for its receipt at once, never "Beres".
TEST_F(TaxTwoDesks, ARestartedDeskReceiptsWhatItsKilledProgramLeftWaiting) {
    auto other = transactionDesk("Budi");
    inAProgramKilledAfter([&] {
        auto killed = transactionDesk("Wati");
        payAt(killed.get(), s("D85"));
    });
    ASSERT_EQ(rowsOf(SpptShow::Table).size(), 1u);
    payAt(other.get(), s("E20"));
    other->Command1_Click();
    EXPECT_EQ(txt(receipt()[KwitansiKasir::Jumlah]), "Rp 20.000,-");
    boxes->clear();
    auto again = transactionDesk("Wati");
    EXPECT_EQ(again->l_jalan->text(), "85.000");
    again->Command1_Click();
    EXPECT_TRUE(boxes->boxes.empty()) << shown().toStdString();
    EXPECT_EQ(txt(receipt()[KwitansiKasir::Penyetor]), "WATI");
    EXPECT_EQ(txt(receipt()[KwitansiKasir::Jumlah]), "Rp 85.000,-");
    EXPECT_TRUE(rowsOf(SpptShow::Table).empty());
    EXPECT_EQ(total(), 0);
    again->unload();
    other->unload();
}

// The desk that takes a killed desk's batch is itself killed at each step of taking it: the next
// desk opened beside another gets the batch, once.
TEST_F(TaxTwoDesks, ADeskKilledWhileTakingALeftBatchLosesNorDoublesIt) {
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        sppt->remove(SpptShow::Table, {});
        sppt->update(SpptMaster::Table, {}, {{SpptMaster::TglBayar, s("")}});
        setTotal(0);
        auto open = transactionDesk("Budi");
        inAProgramKilledAfter([&] {
            auto killed = transactionDesk("Wati");
            payAt(killed.get(), s("D85"));
        });
        const support::CutOff cut = support::runKilledAtStep(n, [&] { transactionDesk("Wati"); }, "the taking desk");
        auto next = transactionDesk("Wati");
        EXPECT_EQ(next->l_jalan->text(), "85.000");
        boxes->clear();
        next->c_kwi->setChecked(false);
        next->Command1_Click();
        EXPECT_TRUE(rowsOf(SpptShow::Table).empty());
        EXPECT_EQ(total(), 0);
        auto last = transactionDesk("Wati");
        EXPECT_EQ(last->l_jalan->text(), "");
        for (auto* desk : {&last, &next, &open}) {
            (*desk)->unload();
            desk->reset();
        }
        if (cut != support::CutOff::Killed) break;
    }
}

}  // namespace
