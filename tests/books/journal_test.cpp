// The journal form: the gate in front of it, its activation, the entry fields from the keyboard,
// the running totals, the voucher view and posting through "Simpan".

#include "books_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "books/Frm_IsiPerk.h"
#include "books/Frm_cariperk.h"
#include "books/isi_jornal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Timer.h"
#include "shell/Frm_Pasword.h"
#include "shell/MenuTargets.h"
#include "shell/UserStore.h"
#include "support/DiskRefusal.h"

#include <cerrno>
#include <map>

namespace {

using namespace bookstest;
namespace L = JurnalLine;

const QString kFinance = QStringLiteral("Uang#3");

class Journal : public Office {
protected:
    void SetUp() override {
        Office::SetUp();
        UserStore::open().SetSectionPassword(UserStore::Finance, kFinance);
        account("1.1.01", "Kas Desa", -500000 * Rp);
        account("5.2.01", "Belanja ATK");
    }
    // The journal as the menu opens it, past the gate.
    isi_jornal* open() {
        ui::flushDeletedForms();
        menutargets::get(QStringLiteral("isi_jornal"))->show();
        ui::flushDeletedForms();
        EXPECT_EQ(forms::find<isi_jornal>(), nullptr);
        Frm_Pasword* gate = forms::find<Frm_Pasword>();
        EXPECT_NE(gate, nullptr);
        if (!gate) return nullptr;
        EXPECT_EQ(gate->l_index->text(), "isijornal");
        gate->txt_pasword->setText(kFinance);
        gate->C_OK->click();
        ui::flushDeletedForms();
        isi_jornal* j = forms::find<isi_jornal>();
        EXPECT_TRUE(j && j->isVisible());
        return j;
    }
    void press(QWidget* box, int key) {
        box->setFocus();
        ui::sendKey(key);
    }
    // Types the text into the box key by key, then the key.
    void type(QLineEdit* box, const QString& t, int key = Qt::Key_Return) {
        box->setFocus();
        box->clear();
        ui::typeText(t);
        ui::sendKey(key);
    }
    // A whole line from the keyboard, from the account box on.
    void line(isi_jornal* j, const QString& perk, const QString& uraian, const QString& side,
              const QString& amount) {
        type(j->txt_perk, perk);
        EXPECT_EQ(ui::keyTarget(), j->txt_uraian) << perk.toStdString();
        type(j->txt_uraian, uraian);
        // The Enter moves on to the side box; its release there checks nothing (it went down in
        // the description). The side, then Enter.
        j->txt_alokasi->setEditText(side);
        press(j->txt_alokasi, Qt::Key_Return);
        EXPECT_EQ(ui::keyTarget(), j->txt_nilai);
        type(j->txt_nilai, amount);
    }
    int boxCount() const { return int(boxes->boxes.size()); }
};

TEST_F(Journal, TheGateStandsInFrontAndCancellingLeavesNoJournal) {
    menutargets::get(QStringLiteral("isi_jornal"))->show();
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<isi_jornal>(), nullptr);
    Frm_Pasword* gate = forms::find<Frm_Pasword>();
    ASSERT_NE(gate, nullptr);
    gate->txt_pasword->setText("salah");
    gate->C_OK->click();
    EXPECT_EQ(boxes->last().text, "Pengisian kata kunci salah tuh");
    EXPECT_EQ(forms::find<isi_jornal>(), nullptr);
    gate->tutup();
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<isi_jornal>(), nullptr);
    EXPECT_EQ(forms::find<Frm_Pasword>(), nullptr);

    isi_jornal* j = open();
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->l_ckun->text(), "isijornal");
    EXPECT_TRUE(j->Timer1->isEnabled());
    // Batal empties the entry and asks for the password again.
    line(j, "5.2.01", "x", "D", "1");
    ASSERT_EQ(books::entryLineCount(*bk), 1);
    j->Batal_Click();
    ui::flushDeletedForms();
    EXPECT_EQ(books::entryLineCount(*bk), 0);
    EXPECT_EQ(forms::find<isi_jornal>(), nullptr);
    ASSERT_NE(forms::find<Frm_Pasword>(), nullptr);
    EXPECT_EQ(forms::find<Frm_Pasword>()->l_index->text(), "isijornal");
}

TEST_F(Journal, ActivationProposesTheNextNumberOfTheFirstType) {
    for (int n = 1; n <= 12; ++n) posted(books::voucherCode("KK", books::runom(n)), n, QDate(2024, 2, 1));
    posted("KM-000003", 3, QDate(2024, 2, 1));
    isi_jornal* j = open();
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->Txt_tgl->displayedText(), "05-03-2024");
    EXPECT_EQ(j->Txt_bukti->count(), 5);
    EXPECT_EQ(j->Txt_bukti->currentText(), "KK");
    EXPECT_EQ(j->txt_nombuk->text(), "13");
    EXPECT_EQ(j->l_cbuk->text(), "KK");
    EXPECT_EQ(j->txt_alokasi->currentText(), "Debet");   // side letter "K"
    EXPECT_EQ(j->Jdebet->text(), "0");
    EXPECT_FALSE(j->Simpan->isEnabled());
    EXPECT_EQ(j->lbl_kop1->text(), "Administrasi Keuangan Pemerintah Desa ");
    EXPECT_EQ(j->Lbl_Kop2->text(), " Kec.  Kab. ");
    // The view lists the type's posted lines.
    EXPECT_EQ(j->DBGrid2->rowCount(), 12);

    // Another type from the list: 1 for a type without lines, and its side.
    ui::setListIndex(j->Txt_bukti, 3);
    EXPECT_EQ(j->txt_nombuk->text(), "1");
    EXPECT_EQ(j->txt_alokasi->currentText(), "Kredit");
    // A type typed with Enter: cut to two upper-case letters, the last line's number plus 1.
    j->Txt_bukti->setEditText("kmx");
    press(j->Txt_bukti, Qt::Key_Return);
    EXPECT_EQ(j->Txt_bukti->currentText(), "KM");
    EXPECT_EQ(j->txt_nombuk->text(), "4");
    EXPECT_EQ(boxCount(), 0) << boxes->describe().toStdString();
}

TEST_F(Journal, AUsedVoucherIsRefusedOnceAndTheFocusGoesBackToItsNumber) {
    posted("KK-000007", 7, QDate(2024, 2, 1));
    posted("KK-000007", 7, QDate(2024, 2, 1));
    isi_jornal* j = open();
    ASSERT_NE(j, nullptr);
    type(j->txt_nombuk, "7");
    EXPECT_EQ(j->txt_nombuk->text(), "000007");
    ASSERT_EQ(boxCount(), 1);
    EXPECT_EQ(boxes->last().text, "Maaf, data telah ada transaksi tidak bisa");
    EXPECT_EQ(boxes->last().icon, ui::Critical);
    EXPECT_EQ(ui::keyTarget(), j->txt_nombuk);
    // A key in the account box checks again, under "PERHATIAN".
    j->txt_perk->setFocus();
    ui::sendKey(Qt::Key_1, 0, "1");
    ASSERT_EQ(boxCount(), 2);
    EXPECT_EQ(boxes->last().title, "PERHATIAN");
    EXPECT_EQ(ui::keyTarget(), j->txt_nombuk);
    // A free number moves on to the account.
    type(j->txt_nombuk, "8");
    EXPECT_EQ(j->txt_nombuk->text(), "000008");
    EXPECT_EQ(ui::keyTarget(), j->txt_perk);
    EXPECT_EQ(boxCount(), 2);
}

// Tab walks the entry fields in their order, from the date to the amount, with no button between.
TEST_F(Journal, TabWalksTheEntryFieldsInTheirOrder) {
    isi_jornal* j = open();
    ASSERT_NE(j, nullptr);
    const QList<QWidget*> order{j->Txt_tgl, j->Txt_bukti, j->txt_nombuk, j->txt_perk,
                                j->txt_uraian, j->txt_alokasi, j->txt_nilai};
    j->Txt_tgl->setFocus();
    QStringList walked{ui::keyTarget()->objectName()}, wanted{order.front()->objectName()};
    for (int i = 1; i < order.size(); ++i) {
        ui::sendKey(Qt::Key_Tab);
        walked << ui::keyTarget()->objectName();
        wanted << order[i]->objectName();
    }
    EXPECT_EQ(walked, wanted);
}

TEST_F(Journal, LookUpShowsTheAccountTotalsAndAnUnknownNumberIsEmptied) {
    isi_jornal* j = open();
    ASSERT_NE(j, nullptr);
    type(j->txt_perk, "1.1.01");
    EXPECT_EQ(j->Lbl_nmperk->text(), "Kas Desa");
    EXPECT_EQ(j->lbl_saldoD->text(), "0");
    EXPECT_EQ(j->lbl_saldoK->text(), "500000");
    EXPECT_EQ(j->Lbl_dispDebet->text(), "");
    EXPECT_EQ(j->lbl_dispkredit->text(), "500.000");
    EXPECT_EQ(ui::keyTarget(), j->txt_uraian);
    EXPECT_EQ(j->txt_nombuk->text(), "000001");   // padded by the account box's key release
    type(j->txt_perk, "9.9");
    EXPECT_EQ(boxes->last().text, "Maaf, perkiraan belum ada");
    EXPECT_EQ(boxes->last().title, "PERINGATAN");
    EXPECT_EQ(j->txt_perk->text(), "");
    EXPECT_EQ(j->Lbl_nmperk->text(), "Kas Desa");
}

TEST_F(Journal, LinesFromTheKeyboardWithTheirTotalsAndThePostingThatFollows) {
    isi_jornal* j = open();
    ASSERT_NE(j, nullptr);
    j->Txt_tgl->setValue(QDate(2024, 3, 20));
    ui::setListIndex(j->Txt_bukti, 4);   // MM: no receipt question
    line(j, "5.2.01", "Beli ATK", "d", "1.500.000");
    EXPECT_EQ(j->txt_nilai->text(), "1.500.000");
    EXPECT_EQ(j->txt_perk->text(), "");
    EXPECT_EQ(j->Jdebet->text(), "1500000");
    EXPECT_EQ(j->JKredit->text(), "0");
    EXPECT_EQ(ui::keyTarget(), j->txt_perk);
    // The side check turns k into Kredit; equal totals offer Simpan.
    line(j, "1.1.01", "Beli ATK", "k", "1500000");
    EXPECT_EQ(j->JKredit->text(), "1500000");
    EXPECT_TRUE(j->Simpan->isEnabled());
    EXPECT_EQ(ui::keyTarget(), j->Simpan);
    EXPECT_EQ(j->DBGrid1->rowCount(), 2);
    EXPECT_EQ(j->DBGrid1->cellText(0, 4), "1.500.000");
    const auto rowsT = rows(Transaksi::Table);
    ASSERT_EQ(rowsT.size(), 2u);
    EXPECT_EQ(rowsT[0][L::Debet].toLongLong(), 1500000 * Rp);
    EXPECT_EQ(rowsT[0][L::Kredit].toLongLong(), 0);
    EXPECT_EQ(db::asText(rowsT[0][L::Bukti]), "MM-000001");
    EXPECT_EQ(rowsT[1][L::Kredit].toLongLong(), 1500000 * Rp);
    EXPECT_EQ(boxCount(), 0) << boxes->describe().toStdString();

    j->Simpan->click();
    ui::flushDeletedForms();
    EXPECT_EQ(boxCount(), 0) << boxes->describe().toStdString();
    EXPECT_EQ(rows(Jurnal::Table).size(), 2u);
    EXPECT_EQ(books::entryLineCount(*bk), 0);
    EXPECT_EQ(accountRow("5.2.01")[Perkiraan::debitOf(3)].toLongLong(), 1500000 * Rp);
    EXPECT_EQ(accountRow("1.1.01")[Perkiraan::creditOf(3)].toLongLong(), 1500000 * Rp);
    // Shown again without the gate, ready for the next entry.
    EXPECT_EQ(forms::find<Frm_Pasword>(), nullptr);
    isi_jornal* again = forms::find<isi_jornal>();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, j);
    EXPECT_EQ(again->l_ckun->text(), "ISIJORNAL");
    EXPECT_EQ(again->Jdebet->text(), "0");
    EXPECT_EQ(again->Txt_tgl->displayedText(), "05-03-2024");
}

// Simpan posts a voucher as typed, its sides equal or not: the treasurer's payment of one debit
// line, a receipt of one credit line, sides that differ. Each line becomes a Jurnal row with its
// amount and the March columns of its account grow by it; the journal opens again for the next.
TEST_F(Journal, AnEntryIsPostedAsTypedWhetherOrNotItsSidesAreEqual) {
    account("4.1.01", "Dana Desa");
    struct Typed { const char* perk; const char* side; const char* amount; books::Money units; };
    struct Case { const char* name; int type; const char* code; std::vector<Typed> lines; };
    const Case cases[] = {
        {"debit above credit", 0, "KK-000001",
         {{"5.2.01", "d", "1.500.000", 1500000 * Rp}, {"1.1.01", "k", "1.000.000", 1000000 * Rp}}},
        {"a payment of one debit line", 0, "KK-000002", {{"5.2.01", "d", "2.375.500", 2375500 * Rp}}},
        {"a receipt of one credit line", 1, "KM-000001", {{"4.1.01", "k", "10.000.000", 10000000 * Rp}}},
        {"credit above debit, cents", 4, "MM-000001",
         {{"5.2.01", "d", "100", 100 * Rp}, {"1.1.01", "k", "150,25", 150 * Rp + 2500}}},
    };
    isi_jornal* j = open();
    ASSERT_NE(j, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes->clear();
        j->Txt_tgl->setValue(QDate(2024, 3, 20));
        ui::setListIndex(j->Txt_bukti, c.type);
        const auto before = bk->select(QString::fromUtf8(Perkiraan::Table));
        const size_t postedBefore = rows(Jurnal::Table).size();
        for (const Typed& t : c.lines) line(j, t.perk, "Kas desa", t.side, t.amount);
        j->Timer1_Timer();
        ASSERT_TRUE(j->Simpan->isEnabled());
        const bool cashOut = j->Txt_bukti->currentText() == "KK";
        if (cashOut) boxes->push(ui::Answer::No);   // no receipt
        j->Simpan->click();
        ui::flushDeletedForms();
        // Nothing said but the receipt question of a cash-out voucher.
        ASSERT_EQ(boxCount(), cashOut ? 1 : 0) << boxes->describe().toStdString();
        if (cashOut) {
            EXPECT_EQ(boxes->last().text, "APAKAH BUKTI KWITANSI DI CETAK");
        }
        EXPECT_EQ(books::entryLineCount(*bk), 0);
        const auto posted = rows(Jurnal::Table);
        ASSERT_EQ(posted.size(), postedBefore + c.lines.size());
        std::map<QString, std::pair<books::Money, books::Money>> grown;   // by account: debit, credit
        for (size_t i = 0; i < c.lines.size(); ++i) {
            const Typed& t = c.lines[i];
            const bool debit = QLatin1String(t.side) == QLatin1String("d");
            const auto& r = posted[postedBefore + i];
            EXPECT_EQ(db::asText(r[L::Nomor]), t.perk);
            EXPECT_EQ(db::asText(r[L::Bukti]), c.code);
            EXPECT_EQ(r[L::Tanggal].toDate(), QDate(2024, 3, 20));
            EXPECT_EQ(r[L::Debet].toLongLong(), debit ? t.units : 0);
            EXPECT_EQ(r[L::Kredit].toLongLong(), debit ? 0 : t.units);
            (debit ? grown[t.perk].first : grown[t.perk].second) += t.units;
        }
        for (const auto& b : before) {
            const QString nomor = db::asText(b[Perkiraan::Nomor]);
            SCOPED_TRACE(nomor.toStdString());
            EXPECT_EQ(accountRow(nomor)[Perkiraan::debitOf(3)].toLongLong(),
                      b[Perkiraan::debitOf(3)].toLongLong() + grown[nomor].first);
            EXPECT_EQ(accountRow(nomor)[Perkiraan::creditOf(3)].toLongLong(),
                      b[Perkiraan::creditOf(3)].toLongLong() + grown[nomor].second);
        }
        // Shown again without the gate, for the next voucher.
        EXPECT_EQ(forms::find<Frm_Pasword>(), nullptr);
        isi_jornal* again = forms::find<isi_jornal>();
        ASSERT_NE(again, nullptr);
        EXPECT_NE(again, j);
        EXPECT_EQ(again->l_ckun->text(), "ISIJORNAL");
        EXPECT_EQ(again->DBGrid1->rowCount(), 0);
        j = again;
    }
}

// A line with neither debit nor credit (Enter in an empty amount box, or 0 typed) stays in the
// open entry as the form adds it, but "Simpan" posts only the lines with an amount.
TEST_F(Journal, ALineWithoutAnAmountIsNotPosted) {
    isi_jornal* j = open();
    ASSERT_NE(j, nullptr);
    j->Txt_tgl->setValue(QDate(2024, 3, 20));
    ui::setListIndex(j->Txt_bukti, 4);   // MM: no receipt question
    line(j, "5.2.01", "Beli ATK", "d", "750");
    for (const char* none : {"", "0"}) line(j, "1.1.01", "tanpa nilai", "k", none);
    line(j, "1.1.01", "Beli ATK", "k", "750");
    ASSERT_EQ(books::entryLineCount(*bk), 4);
    ASSERT_TRUE(j->Simpan->isEnabled());

    j->Simpan->click();
    ui::flushDeletedForms();
    EXPECT_EQ(boxCount(), 0) << boxes->describe().toStdString();
    const auto posted = rows(Jurnal::Table);
    ASSERT_EQ(posted.size(), 2u);
    for (const auto& r : posted) {
        EXPECT_EQ(db::asText(r[L::Uraian]), "Beli ATK");
        EXPECT_NE(r[L::Debet].toLongLong() + r[L::Kredit].toLongLong(), 0);
    }
    EXPECT_EQ(books::entryLineCount(*bk), 0) << "the lines without an amount leave the entry too";
    EXPECT_EQ(accountRow("5.2.01")[Perkiraan::debitOf(3)].toLongLong(), 750 * Rp);
    EXPECT_EQ(accountRow("1.1.01")[Perkiraan::creditOf(3)].toLongLong(), 750 * Rp);
    ASSERT_NE(forms::find<isi_jornal>(), nullptr);
    EXPECT_EQ(forms::find<isi_jornal>()->DBGrid1->rowCount(), 0);
}

// The total of a side holds at most what an amount holds (922.337.203.685.477,5807): a line that
// would carry it past that is refused with a message, and the totals stay true.
TEST_F(Journal, ALineThatWouldCarryATotalPastWhatAnAmountHoldsIsRefused) {
    const QString tooLarge = QStringLiteral("Jumlah terlalu besar, baris tidak bisa ditambahkan");
    isi_jornal* j = open();
    ASSERT_NE(j, nullptr);
    ui::setListIndex(j->Txt_bukti, 4);
    line(j, "5.2.01", "a", "d", "900.000.000.000.000");
    // The second one of the issue: refused, nothing written, the amount kept to be corrected.
    line(j, "5.2.01", "b", "d", "900.000.000.000.000");
    ASSERT_EQ(boxCount(), 1) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().text, tooLarge);
    EXPECT_EQ(boxes->last().icon, ui::Critical);
    EXPECT_EQ(books::entryLineCount(*bk), 1);
    EXPECT_EQ(j->Jdebet->text(), "900000000000000");
    EXPECT_EQ(j->JKredit->text(), "0");
    EXPECT_EQ(ui::keyTarget(), j->txt_nilai);
    EXPECT_EQ(j->txt_nilai->text(), "900.000.000.000.000");
    // Up to the last whole rupiah that fits, taken; one rupiah more, refused.
    type(j->txt_nilai, "22.337.203.685.477");
    EXPECT_EQ(boxCount(), 1) << boxes->describe().toStdString();
    EXPECT_EQ(j->Jdebet->text(), "922337203685477");
    line(j, "5.2.01", "c", "d", "1");
    ASSERT_EQ(boxCount(), 2);
    EXPECT_EQ(boxes->last().text, tooLarge);
    EXPECT_EQ(books::entryLineCount(*bk), 2);
    EXPECT_EQ(j->Jdebet->text(), "922337203685477");
    // The other side has a total of its own.
    line(j, "1.1.01", "d", "k", "900.000.000.000.000");
    EXPECT_EQ(boxCount(), 2) << boxes->describe().toStdString();
    EXPECT_EQ(j->JKredit->text(), "900000000000000");
    EXPECT_EQ(books::entryLineCount(*bk), 3);
}

// Lines whose sum an amount cannot hold (an amount changed in the grid, lines left so) show no
// total at all, never 0 or a wrapped number, and cannot be posted until an amount is corrected.
TEST_F(Journal, TotalsPastWhatAnAmountHoldsShowNoNumber) {
    const QString tooLarge = QStringLiteral("Jumlah terlalu besar, periksa nilai baris transaksi");
    const books::Money big = 900000000000000LL * Rp;
    entry().add(*bk, {"5.2.01", "a", "MM-000001", 1, QDate(2024, 3, 5), true, big});
    entry().add(*bk, {"5.2.01", "b", "MM-000001", 1, QDate(2024, 3, 5), true, big});
    entry().add(*bk, {"1.1.01", "c", "MM-000001", 1, QDate(2024, 3, 5), false, 5 * Rp});
    leaveEntry();
    isi_jornal* j = open();
    ASSERT_NE(j, nullptr);
    ASSERT_EQ(boxCount(), 1) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().text, tooLarge);
    EXPECT_EQ(j->Jdebet->text(), "");
    EXPECT_EQ(j->JKredit->text(), "");
    j->Timer1_Timer();
    EXPECT_FALSE(j->Simpan->isEnabled());
    j->Save();
    EXPECT_EQ(boxes->last().text, tooLarge);
    EXPECT_EQ(rows(Jurnal::Table).size(), 0u);
    EXPECT_EQ(books::entryLineCount(*bk), 3);
    // Esc does not take the entry for a balanced one.
    press(j->Txt_tgl, Qt::Key_Escape);
    EXPECT_EQ(boxes->last().text, "Maaf, data anda belum balance, silahkan batalkan lewat menu batal");
    EXPECT_NE(forms::find<isi_jornal>(), nullptr);

    // Corrected in the grid: the totals come back.
    EXPECT_TRUE(j->DBGrid1->setCellText(1, 4, "5"));
    EXPECT_EQ(j->Jdebet->text(), "900000000000005");
    EXPECT_EQ(j->JKredit->text(), "5");
    j->Timer1_Timer();
    EXPECT_TRUE(j->Simpan->isEnabled());
    // Changed in the grid past what a total holds: told once more, no number shown.
    const int before = boxCount();
    EXPECT_TRUE(j->DBGrid1->setCellText(1, 4, "900.000.000.000.000"));
    ASSERT_EQ(boxCount(), before + 1);
    EXPECT_EQ(boxes->last().text, tooLarge);
    EXPECT_EQ(j->Jdebet->text(), "");
    EXPECT_EQ(j->JKredit->text(), "");
}

TEST_F(Journal, LineRules) {
    isi_jornal* j = open();
    ASSERT_NE(j, nullptr);
    // A side other than D or K is refused.
    j->txt_alokasi->setEditText("x");
    press(j->txt_alokasi, Qt::Key_Return);
    EXPECT_EQ(boxes->last().text, "Maaf, alokasi hanya bisa di isi dengan huruf D atau K");
    EXPECT_EQ(ui::keyTarget(), j->txt_alokasi);
    // An amount the reader refuses adds nothing.
    j->txt_alokasi->setEditText("Debet");
    for (const char* bad : {"1.5", "1,500,000", "12abc"}) {
        type(j->txt_nilai, bad);
        EXPECT_EQ(boxes->last().title, "PERINGATAN") << bad;
        EXPECT_EQ(books::entryLineCount(*bk), 0) << bad;
    }
    // An undated line is refused; a line with no account and 0 is added.
    // A day its month lacks, typed: the date box says so when the year is in, and the line is
    // refused all the same.
    j->Txt_tgl->setFocus();
    ui::sendKey(Qt::Key_A, ui::CtrlKey);
    ui::typeText("31022024");
    EXPECT_TRUE(j->Txt_tgl->isImpossible());
    EXPECT_TRUE(boxes->last().text.startsWith("Format tanggal salah")) << boxes->describe().toStdString();
    type(j->txt_nilai, "5");
    EXPECT_EQ(boxes->last().text, "Pengisian format Tanggal salah");
    EXPECT_EQ(ui::keyTarget(), j->Txt_tgl);
    EXPECT_EQ(books::entryLineCount(*bk), 0);
    j->Txt_tgl->setValue(QDate(2024, 3, 5));
    type(j->txt_nilai, "0");
    EXPECT_EQ(books::entryLineCount(*bk), 1);
    EXPECT_EQ(j->txt_nilai->text(), "");
    // The timer's rules.
    j->txt_nilai->setText("0");
    j->Timer1_Timer();
    EXPECT_FALSE(j->cmd_benar->isEnabled());
    EXPECT_FALSE(j->Simpan->isEnabled());
    j->txt_perk->setText("5.2.01");
    j->txt_nilai->setText("2.500");
    j->Timer1_Timer();
    EXPECT_TRUE(j->cmd_benar->isEnabled());
    EXPECT_TRUE(j->Com_cetak->isEnabled());
    j->Txt_bukti->setEditText("kk");
    j->Timer1_Timer();
    EXPECT_FALSE(j->Com_cetak->isEnabled());
    // Esc with totals 0 closes the form, lines of 0 notwithstanding.
    press(j->Txt_tgl, Qt::Key_Escape);
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<isi_jornal>(), nullptr);
    EXPECT_EQ(books::entryLineCount(*bk), 1);
}

TEST_F(Journal, LinesLeftByAnEarlierCloseShowWithTheirTotals) {
    entry().add(*bk, {"5.2.01", "x", "KK-000001", 1, QDate(2024, 3, 5), true, 750 * Rp});
    entry().add(*bk, {"1.1.01", "x", "KK-000001", 1, QDate(2024, 3, 5), false, 250 * Rp});
    leaveEntry();
    isi_jornal* j = open();
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->Jdebet->text(), "750");
    EXPECT_EQ(j->JKredit->text(), "250");
    j->Timer1_Timer();
    EXPECT_TRUE(j->Simpan->isEnabled());
    // Esc is refused while the totals are not 0.
    press(j->Txt_tgl, Qt::Key_Escape);
    EXPECT_EQ(boxes->last().text, "Maaf, data anda belum balance, silahkan batalkan lewat menu batal");
    EXPECT_NE(forms::find<isi_jornal>(), nullptr);
    // A changed amount in the grid gives new totals; a refused one changes nothing.
    EXPECT_TRUE(j->DBGrid1->setCellText(1, 5, "750"));
    EXPECT_EQ(j->JKredit->text(), "750");
    EXPECT_FALSE(j->DBGrid1->setCellText(1, 5, "7,5,0"));
    EXPECT_EQ(boxes->last().title, "PERINGATAN");
    EXPECT_EQ(j->JKredit->text(), "750");
    // keluar with Simpan on asks; No keeps everything.
    boxes->push(ui::Answer::No);
    j->keluar_Click();
    EXPECT_EQ(boxes->last().text, "Yakinkah data tidak disimpan?");
    EXPECT_EQ(books::entryLineCount(*bk), 2);
    boxes->push(ui::Answer::Yes);
    j->keluar_Click();
    ui::flushDeletedForms();
    EXPECT_EQ(books::entryLineCount(*bk), 0);
    EXPECT_EQ(forms::find<isi_jornal>(), nullptr);
}

TEST_F(Journal, PostingIsRefusedWhenAnotherProgramTookTheVoucher) {
    isi_jornal* j = open();
    ASSERT_NE(j, nullptr);
    ui::setListIndex(j->Txt_bukti, 4);
    line(j, "5.2.01", "a", "D", "750");
    line(j, "1.1.01", "a", "K", "750");
    posted("MM-000001", 1, QDate(2024, 3, 1));   // the other program
    j->Save();
    EXPECT_EQ(boxes->last().text, "Maaf, data telah ada transaksi tidak bisa");
    EXPECT_EQ(rows(Jurnal::Table).size(), 1u);
    EXPECT_EQ(books::entryLineCount(*bk), 2);
    EXPECT_EQ(forms::find<isi_jornal>(), j);
    // A date box without a date: refused too.
    bk->remove(QString::fromUtf8(Jurnal::Table), {});
    j->Txt_tgl->clear();
    j->Save();
    EXPECT_EQ(boxes->last().text, "Pengisian format Tanggal salah");
    EXPECT_EQ(books::entryLineCount(*bk), 2);
    EXPECT_EQ(rows(Jurnal::Table).size(), 0u);
}

TEST_F(Journal, VoucherViewByMonthAndItsStoredFlag) {
    posted("KK-000001", 1, QDate(2024, 3, 2));
    posted("KK-000002", 2, QDate(2023, 3, 9));
    posted("KK-000003", 3, QDate(2024, 4, 1));
    isi_jornal* j = open();
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->DBGrid2->rowCount(), 3);
    j->Check1->click();
    EXPECT_EQ(j->DBGrid2->rowCount(), 1);
    auto show = office->open(QString::fromUtf8(dbfile::Pembkshow));
    EXPECT_EQ(books::showByMonth(*show), 1);
    // The next opening ticks the box from the stored flag.
    j->unload();
    j = open();
    ASSERT_NE(j, nullptr);
    EXPECT_TRUE(j->Check1->isChecked());
    EXPECT_EQ(j->DBGrid2->rowCount(), 1);
    j->Check1->click();
    EXPECT_EQ(books::showByMonth(*show), 0);
    EXPECT_EQ(j->DBGrid2->rowCount(), 3);
}

// Amounts are shown as the money type holds them: cents are not rounded away in either grid,
// nor in the amount proposed for the counter line.
TEST_F(Journal, AmountsKeepTheirCents) {
    posted("KK-000009", 9, QDate(2024, 3, 2), "1.1", 15000, 0);   // 1,5
    isi_jornal* j = open();
    ASSERT_NE(j, nullptr);
    ASSERT_EQ(j->DBGrid2->rowCount(), 1);
    EXPECT_EQ(j->DBGrid2->cellText(0, 4), "1,5");
    EXPECT_EQ(j->DBGrid2->cellText(0, 5), "");
    ui::setListIndex(j->Txt_bukti, 4);
    line(j, "5.2.01", "Materai", "d", "1.000,25");
    EXPECT_EQ(j->txt_nilai->text(), "1.000,25");
    EXPECT_EQ(j->DBGrid1->cellText(0, 4), "1.000,25");
    EXPECT_EQ(rows(Transaksi::Table).at(0)[L::Debet].toLongLong(), 10002500);
}

// A posting the disk stops is told as what it left, read back from the journal: nothing posted
// under the form's "tidak ada yang ditulis" (a disk that stays full leaves the commit's journal
// unplayed: nothing stands, where before it was told as perhaps saved under that lead), perhaps
// posted in the data layer's words alone (a journal that cannot be read back).
TEST_F(Journal, APostingTheDiskStopsIsToldAsWhatItLeft) {
    const QString lead = QStringLiteral("Transaksi tidak tersimpan, tidak ada yang ditulis:\n");
    enum Disk { StaysFull, OnceThenUnreadable };
    for (const Disk disk_ : {StaysFull, OnceThenUnreadable}) {
        SCOPED_TRACE(disk_ == StaysFull ? "a disk that stays full" : "one write fails, then nothing readable");
        FailingWrites disk;   // before the journal opens its file
        isi_jornal* j = open();
        ASSERT_NE(j, nullptr);
        j->Txt_tgl->setValue(QDate(2024, 3, 20));
        ui::setListIndex(j->Txt_bukti, 4);   // MM: no receipt question
        line(j, "5.2.01", "Beli ATK", "d", "750");
        line(j, "1.1.01", "Beli ATK", "k", "750");
        bool posted = false;
        int unsure = 0;
        for (int n = 1; !posted && n < 200; ++n) {
            SCOPED_TRACE(testing::Message() << "write " << n);
            boxes->clear();
            if (disk_ == StaysFull) {
                disk.failWritesFrom(n, ENOSPC);
            } else {
                disk.failWrite(n, EIO);
                disk.failReadsOnceFailed();
            }
            const QPointer<isi_jornal> same(j);
            j->Save();
            disk.failWrite(0, 0);
            ui::flushDeletedForms();
            const size_t lines = rows(Jurnal::Table).size();
            const QString told = boxes->boxes.empty() ? QString() : boxes->last().text;
            // Opened again for the next entry: posted (what it writes on opening is told as its
            // own, see the test below).
            if (lines == 2u && !same) {
                posted = true;
            } else if (told.startsWith("Data mungkin sudah tersimpan")) {
                ++unsure;
                EXPECT_NE(disk_, StaysFull) << "a posting that left its journal told as perhaps saved";
                EXPECT_TRUE(lines == 0 || lines == 2) << lines;
                break;   // the clerk looks before posting again
            } else {
                EXPECT_TRUE(told.startsWith(lead)) << told.toStdString();
                EXPECT_FALSE(told.contains("Data mungkin")) << told.toStdString();
                EXPECT_EQ(lines, 0u);
                EXPECT_EQ(books::entryLineCount(*bk), 2) << "the entry stays for another try";
                ASSERT_EQ(forms::find<isi_jornal>(), j);
            }
            if (HasFailure()) return;
        }
        if (disk_ == StaysFull) {
            EXPECT_TRUE(posted) << "the posting never came through";
        } else {
            EXPECT_GT(unsure, 0) << "no posting left its journal unreadable";
        }
        forms::unloadAll();
        ui::flushDeletedForms();
        bk->remove(QString::fromUtf8(Jurnal::Table), {});
        bk->remove(QString::fromUtf8(Transaksi::Table), {});
    }
}

// A posting that came through and a later write the disk refuses (that one alone, or every one
// from it on): the journal opens again for the next entry and rebuilds its voucher view, a
// display copy, which the disk refuses. Told once, as what it is, with the posting standing, so
// that the clerk does not post it again; before, nothing was said and the view stood empty. The
// closing journal's own view rows, which the disk may refuse to delete, are no concern of the
// clerk's: the next opening that finds the view free sweeps them, and the view shows its type.
TEST_F(Journal, AVoucherViewTheDiskRefusesAfterAPostingIsToldWithThePostingStanding) {
    posted("MM-000001", 1, QDate(2024, 3, 2), "1.1.01", 100 * Rp, 0);   // the closing view's rows
    posted("KK-000001", 1, QDate(2024, 3, 2), "1.1.01", 0, 100 * Rp);   // the first type's
    const QString standing = QStringLiteral("\nTransaksi yang baru disimpan sudah tercatat di jurnal.");
    enum Disk { Once, StaysFull };
    for (const Disk kind : {Once, StaysFull}) {
        SCOPED_TRACE(kind == StaysFull ? "a disk that stays full" : "one write refused");
        int toldAfterPosting = 0;
        bool past = false;
        for (int n = 1; !past && n < 200; ++n) {
            SCOPED_TRACE(testing::Message() << "write " << n);
            FailingWrites disk;   // before the journal opens its files
            isi_jornal* j = open();
            ASSERT_NE(j, nullptr);
            j->Txt_tgl->setValue(QDate(2024, 3, 20));
            ui::setListIndex(j->Txt_bukti, 4);   // MM: no receipt question
            line(j, "5.2.01", "Beli ATK", "d", "750");
            line(j, "1.1.01", "Beli ATK", "k", "750");
            boxes->clear();
            if (kind == StaysFull) disk.failWritesFrom(n, ENOSPC);
            else disk.failWrite(n, ENOSPC);
            j->Save();
            past = !disk.failed();
            disk.failWrite(0, 0);
            ui::flushDeletedForms();
            if (rows(Jurnal::Table).size() == 4u) {   // posted: the journal is open for the next entry
                isi_jornal* next = forms::find<isi_jornal>();
                ASSERT_NE(next, nullptr);
                if (past || boxes->boxes.empty()) {
                    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
                    EXPECT_EQ(next->DBGrid2->rowCount(), 1) << "the view shows the first type's voucher";
                } else {
                    ++toldAfterPosting;
                    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
                    const QString told = boxes->last().text;
                    EXPECT_TRUE(told.startsWith("Daftar bukti tidak dapat disusun; daftar yang tampil belum sesuai "
                                                "dengan jurnal:\n") ||
                                told.startsWith("Data mungkin sudah tersimpan"))
                        << told.toStdString();
                    EXPECT_TRUE(told.endsWith(standing)) << told.toStdString();
                    EXPECT_FALSE(told.contains("tidak tersimpan")) << told.toStdString();
                    EXPECT_EQ(boxes->last().title, "PERINGATAN");
                }
                // Rebuilt once the disk takes writes again; a later rebuild refused is told again,
                // and says nothing of a posting.
                if (!past && kind == StaysFull) {
                    boxes->clear();
                    next->ProsesBukti();
                    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
                    disk.failWritesFrom(1, ENOSPC);
                    next->ProsesBukti();
                    disk.failWrite(0, 0);
                    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
                    EXPECT_TRUE(boxes->last().text.startsWith("Daftar bukti tidak dapat disusun"))
                        << boxes->last().text.toStdString();
                    EXPECT_FALSE(boxes->last().text.contains(standing)) << boxes->last().text.toStdString();
                }
            }
            forms::unloadAll();
            ui::flushDeletedForms();
            bk->remove(QString::fromUtf8(Jurnal::Table), db::Criteria{{L::KodeJurnal, db::Op::Ne, "x"}});
            bk->remove(QString::fromUtf8(Transaksi::Table), {});
            if (HasFailure()) return;
        }
        EXPECT_TRUE(past) << "the writes after the posting never came to an end";
        EXPECT_GT(toldAfterPosting, 0) << "no write after the posting was refused";
    }
}

// The view grid takes changes of its cells through the same checked write as the entry grid;
// they reach only the display copy. It adds and deletes no rows.
TEST_F(Journal, TheViewGridTakesChangesThroughTheCheckedWrite) {
    posted("KK-000001", 1, QDate(2024, 3, 2), "1.1", 500 * Rp, 0);
    isi_jornal* j = open();
    ASSERT_NE(j, nullptr);
    ASSERT_EQ(j->DBGrid2->rowCount(), 1);
    auto show = office->open(QString::fromUtf8(dbfile::Pembkshow));
    const auto shown = [&] { return show->select(QString::fromUtf8(Transaksi::Table)); };
    EXPECT_TRUE(j->DBGrid2->setCellText(0, 3, "diubah"));
    EXPECT_EQ(db::asText(shown().at(0)[L::Uraian]), "diubah");
    EXPECT_TRUE(j->DBGrid2->setCellText(0, 4, "750"));
    EXPECT_EQ(shown().at(0)[L::Debet].toLongLong(), 750 * Rp);
    boxes->clear();
    EXPECT_FALSE(j->DBGrid2->setCellText(0, 4, "7,5,0"));
    EXPECT_EQ(boxes->last().title, "PERINGATAN");
    EXPECT_EQ(shown().at(0)[L::Debet].toLongLong(), 750 * Rp);
    press(j->DBGrid2, Qt::Key_Delete);
    EXPECT_EQ(j->DBGrid2->rowCount(), 1);
    EXPECT_EQ(db::asText(rows(Jurnal::Table).at(0)[L::Uraian]), "uraian") << "the journal is not changed";
}

TEST_F(Journal, PickerHandsTheAccountOverInItsJournalModeOnly) {
    isi_jornal* j = open();
    ASSERT_NE(j, nullptr);
    press(j->txt_perk, Qt::Key_F3);
    Frm_cariperk* p = forms::find<Frm_cariperk>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->l_index->text(), "JORNAL");
    EXPECT_FALSE(j->isEnabled());
    p->DBGrid1->setCurrentRowIndex(0);
    p->DBGrid1->setFocus();
    ui::sendKey(Qt::Key_A, 0, "a");
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<Frm_cariperk>(), nullptr);
    EXPECT_TRUE(j->isEnabled());
    EXPECT_EQ(j->txt_perk->text(), "1.1.01");
    EXPECT_EQ(j->Lbl_nmperk->text(), "Kas Desa");
    EXPECT_EQ(ui::keyTarget(), j->txt_uraian);
    // Closed without a choice: the journal comes back with nothing written.
    j->CAri_Click();
    p = forms::find<Frm_cariperk>();
    ASSERT_NE(p, nullptr);
    p->keluar->click();
    ui::flushDeletedForms();
    EXPECT_TRUE(j->isEnabled());
    // F2 shows the account entry, Perk. Baru in its journal mode.
    press(j->txt_perk, Qt::Key_F2);
    ASSERT_NE(forms::find<Frm_IsiPerk>(), nullptr);
    EXPECT_FALSE(forms::find<Frm_IsiPerk>()->journalMode());
    forms::find<Frm_IsiPerk>()->unload();
    ui::flushDeletedForms();
    j->baru_Click();
    ASSERT_NE(forms::find<Frm_IsiPerk>(), nullptr);
    EXPECT_TRUE(forms::find<Frm_IsiPerk>()->journalMode());
    EXPECT_EQ(boxCount(), 0) << boxes->describe().toStdString();
}

}  // namespace

