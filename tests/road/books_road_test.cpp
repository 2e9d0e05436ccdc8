// The road of a cash-out entry: from the login through F9 and the finance password, two lines
// typed (the first account picked with F3), "Simpan" and the receipt, to the journal rows, the
// month columns and the printed receipt.

#include "road_fixture.h"

#include <QLabel>
#include <QPointer>

#include <map>
#include <tuple>

#include "books/Books.h"
#include "books/Frm_IsiPerk.h"
#include "books/Frm_cariperk.h"
#include "books/isi_jornal.h"
#include "platform/ui/Controls.h"
#include "common/LayoutsBooks.h"
#include "platform/ui/BoundGrid.h"

namespace {

using road::Road;

class BooksRoad : public Road {
protected:
    void SetUp() override {
        Road::SetUp();
        bk = office->open(QString::fromUtf8(dbfile::Pembukuan));
        addAccount("1.1.01", "Kas Desa", -5000000);
        addAccount("5.2.01", "Belanja Alat Tulis Kantor", 0);
    }
    void addAccount(const QString& nomor, const QString& nama, qint64 saldoRupiah) {
        std::vector<QVariant> v(Perkiraan::FieldCount, QVariant(0));
        v[Perkiraan::Nomor] = nomor;
        v[Perkiraan::Nama] = nama;
        v[Perkiraan::SaldoAwal] = saldoRupiah * books::kRupiah;
        bk->insert(QString::fromUtf8(Perkiraan::Table), v);
    }
    // The journal from the main window: F9 and the finance password.
    isi_jornal* openJournal() {
        Menu_Utama* m = logIn();
        if (!m) return nullptr;
        shortcut(m, Qt::Key_F9);
        ui::flushDeletedForms();
        passGate("isijornal");
        isi_jornal* j = forms::find<isi_jornal>();
        EXPECT_TRUE(j && j->isVisible());
        return j;
    }
    // The account form from the main window's menu and the finance password, holding the keys.
    Frm_IsiPerk* openAccountForm() {
        Menu_Utama* m = logIn();
        if (!m) return nullptr;
        chooseWithMouse(m, {"uang1000", "uang10010", "uang1002"});
        ui::flushDeletedForms();
        passGate("isiperk");
        Frm_IsiPerk* f = forms::find<Frm_IsiPerk>();
        if (!f || !f->isVisible()) return nullptr;
        return road::waitFor([f] { return QApplication::activeWindow() == f; }) ? f : nullptr;
    }
    db::DatabasePtr bk;
};

TEST_F(BooksRoad, ACashOutEntryByKeyboardPostedWithItsReceipt) {
    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    shortcut(m, Qt::Key_F9);
    ui::flushDeletedForms();
    passGate("isijornal");
    isi_jornal* j = forms::find<isi_jornal>();
    ASSERT_TRUE(j && j->isVisible());
    EXPECT_EQ(j->Txt_tgl->displayedText(), "02-03-2026");
    EXPECT_EQ(j->Txt_bukti->currentText(), "KK");
    EXPECT_EQ(focused(), "txt_nombuk");
    enter();                                   // the proposed number, padded
    EXPECT_EQ(j->txt_nombuk->text(), "000001");
    EXPECT_EQ(focused(), "txt_perk");

    // The first account from the picker: F3, its name typed, Tab into the list, a key.
    key(Qt::Key_F3);
    Frm_cariperk* p = forms::find<Frm_cariperk>();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(j->isEnabled());
    click(p->Txt_cari);
    type("belanja");
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), "DBGrid1");
    type("x");
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<Frm_cariperk>(), nullptr);
    EXPECT_TRUE(j->isEnabled());
    EXPECT_EQ(j->txt_perk->text(), "5.2.01");
    EXPECT_EQ(j->Lbl_nmperk->text(), "Belanja Alat Tulis Kantor");
    EXPECT_EQ(focused(), "txt_uraian");
    enter("Beli kertas dan tinta");
    EXPECT_EQ(focused(), "txt_alokasi");
    enter();                                   // the side the voucher type proposes (Debet)
    EXPECT_EQ(focused(), "txt_nilai");
    retype(j->txt_nilai, "1.500.000");
    key(Qt::Key_Return);
    EXPECT_EQ(j->Jdebet->text(), "1500000");
    EXPECT_EQ(focused(), "txt_perk");

    // The second line on the cash account, on the credit side.
    enter("1.1.01");
    EXPECT_EQ(j->lbl_dispkredit->text(), "5.000.000");
    enter();                                   // the description kept
    EXPECT_EQ(j->txt_uraian->text(), "Beli kertas dan tinta");
    EXPECT_EQ(focused(), "txt_alokasi");
    type("k");
    EXPECT_EQ(j->txt_alokasi->currentText(), "Kredit");
    EXPECT_EQ(focused(), "txt_nilai");
    retype(j->txt_nilai, "1.500.000");
    key(Qt::Key_Return);
    EXPECT_EQ(j->JKredit->text(), "1500000");
    EXPECT_EQ(focused(), "Simpan");
    shot(j, "books_journal_entry");

    boxes->push(ui::Answer::Yes);               // the receipt
    key(Qt::Key_Space);
    ui::flushDeletedForms();
    EXPECT_EQ(boxes->boxes.back().text, "APAKAH BUKTI KWITANSI DI CETAK");
    EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();

    const auto jurnal = bk->select(QString::fromUtf8(Jurnal::Table));
    ASSERT_EQ(jurnal.size(), 2u);
    EXPECT_EQ(db::asText(jurnal[0][JurnalLine::Bukti]), "KK-000001");
    EXPECT_EQ(jurnal[0][JurnalLine::Debet].toLongLong(), 1500000 * books::kRupiah);
    EXPECT_EQ(jurnal[1][JurnalLine::Kredit].toLongLong(), 1500000 * books::kRupiah);
    EXPECT_EQ(db::asText(jurnal[0][JurnalLine::KodeJurnal]), "2026030209:30:155.2.01");
    EXPECT_EQ(books::entryLineCount(*bk), 0);
    const auto kas = books::findAccount(*bk, "1.1.01");
    EXPECT_EQ(kas->credit, 6500000 * books::kRupiah);
    std::vector<QString> prints;
    for (const auto& s : office->launcher().starts)
        if (s.kind == sys::RecordingLauncher::Start::Print) prints.push_back(s.target);
    ASSERT_EQ(prints.size(), 1u);
    const QString receipt = letterText(prints[0]);
    EXPECT_TRUE(receipt.contains("Rp 1.500.000"));
    EXPECT_TRUE(receipt.contains("SATU JUTA LIMA RATUS RIBU"));
    // The journal again, past the gate, with the posted lines in its view.
    j = forms::find<isi_jornal>();
    ASSERT_TRUE(j && j->isVisible());
    EXPECT_EQ(forms::find<Frm_Pasword>(), nullptr);
    EXPECT_EQ(j->txt_nombuk->text(), "2");
    EXPECT_EQ(j->DBGrid2->rowCount(), 2);
    shot(j, "books_journal_after");
}


// Vouchers posted at the keyboard as they are typed: 5.2.01 on the debit side for 1.500.000 and
// 1.1.01 on the credit side for 1.000.000, then a payment of one debit line, each posted with a
// click on Simpan. Every line reaches the journal and March's columns of its account as typed.
TEST_F(BooksRoad, VouchersArePostedAtSimpanAsTyped) {
    isi_jornal* j = openJournal();
    ASSERT_NE(j, nullptr);
    struct Typed { const char* account; const char* letter; const char* amount; books::Money units; };
    struct Voucher { const char* code; const char* uraian; std::vector<Typed> lines; };
    const Voucher vouchers[] = {
        {"KK-000001", "Beli kertas dan tinta",
         {{"5.2.01", "d", "1.500.000", 1500000 * books::kRupiah}, {"1.1.01", "k", "1.000.000", 1000000 * books::kRupiah}}},
        {"KK-000002", "Honor perangkat", {{"5.2.01", "d", "2.375.500", 2375500 * books::kRupiah}}},
    };
    std::map<QString, std::pair<books::Money, books::Money>> march;   // by account: debit, credit
    size_t posted = 0;
    for (const Voucher& v : vouchers) {
        SCOPED_TRACE(v.code);
        boxes->clear();
        ASSERT_TRUE(road::waitFor([] { return focused() == "txt_nombuk"; })) << focused().toStdString();
        EXPECT_EQ(j->Txt_bukti->currentText(), "KK");
        enter();                                   // the proposed number
        ASSERT_EQ(focused(), "txt_perk");
        for (const Typed& t : v.lines) {
            enter(QString::fromUtf8(t.account));
            enter(QString::fromUtf8(v.uraian));
            ASSERT_EQ(focused(), "txt_alokasi");
            type(QString::fromUtf8(t.letter));
            ASSERT_EQ(focused(), "txt_nilai");
            retype(j->txt_nilai, QString::fromUtf8(t.amount));
            key(Qt::Key_Return);
        }
        EXPECT_EQ(focused(), "txt_perk");          // the sides differ: on to a next line, if any
        ASSERT_TRUE(road::waitFor([j] { return j->Simpan->isEnabled(); })) << "Simpan is not offered";
        boxes->push(ui::Answer::No);               // no receipt
        click(j->Simpan);
        ui::flushDeletedForms();
        ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
        EXPECT_EQ(boxes->last().text, "APAKAH BUKTI KWITANSI DI CETAK");
        EXPECT_EQ(books::entryLineCount(*bk), 0);
        const auto jurnal = bk->select(QString::fromUtf8(Jurnal::Table));
        ASSERT_EQ(jurnal.size(), posted + v.lines.size()) << "the voucher was not posted";
        for (const Typed& t : v.lines) {
            const auto& r = jurnal[posted++];
            const bool debit = QLatin1String(t.letter) == QLatin1String("d");
            EXPECT_EQ(db::asText(r[JurnalLine::Nomor]), t.account);
            EXPECT_EQ(db::asText(r[JurnalLine::Bukti]), v.code);
            EXPECT_EQ(r[JurnalLine::Debet].toLongLong(), debit ? t.units : 0);
            EXPECT_EQ(r[JurnalLine::Kredit].toLongLong(), debit ? 0 : t.units);
            (debit ? march[t.account].first : march[t.account].second) += t.units;
        }
        for (const char* a : {"5.2.01", "1.1.01"}) {
            const auto row = bk->select(QString::fromUtf8(Perkiraan::Table), db::Criteria::eq(Perkiraan::Nomor, a)).at(0);
            EXPECT_EQ(row[Perkiraan::debitOf(3)].toLongLong(), march[a].first) << a;
            EXPECT_EQ(row[Perkiraan::creditOf(3)].toLongLong(), march[a].second) << a;
        }
        // The journal again, past the gate, for the next voucher.
        EXPECT_EQ(forms::find<Frm_Pasword>(), nullptr);
        j = forms::find<isi_jornal>();
        ASSERT_TRUE(j && j->isVisible());
    }
    EXPECT_EQ(books::findAccount(*bk, "1.1.01")->credit, 6000000 * books::kRupiah);
}

// Leaving the finance gate that the journal asked for, each way a person leaves it: the main
// window comes back on the screen, with no journal behind the gate.
TEST_F(BooksRoad, LeavingTheJournalsGateBringsTheMainWindowBack) {
    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    enum class Way { Escape, CloseBox, AltF4, WrongPassword };
    for (const auto& [way, name] : std::vector<std::pair<Way, const char*>>{
             {Way::Escape, "Escape"}, {Way::CloseBox, "the close box"}, {Way::AltF4, "Alt+F4"},
             {Way::WrongPassword, "a wrong password"}}) {
        SCOPED_TRACE(name);
        // A way that failed left the main window on the task bar: it is brought up for the next.
        if (m->isMinimized()) road::fromTaskbar(m);
        ASSERT_TRUE(road::waitFor([m] { return !m->isMinimized() && QApplication::activeWindow() == m; }));
        chooseWithMouse(m, {"uang1000", "uang10010", "uang1001"});
        ui::flushDeletedForms();
        QPointer<Frm_Pasword> gate = forms::find<Frm_Pasword>();
        ASSERT_NE(gate, nullptr) << "no password gate";
        EXPECT_EQ(gate->l_index->text(), "isijornal");
        ASSERT_TRUE(road::waitFor([gate] { return gate && QApplication::activeWindow() == gate; }))
            << "the gate is not the window the keyboard reaches";
        switch (way) {
        case Way::Escape: key(Qt::Key_Escape); break;
        case Way::CloseBox: click(gate->LblClose); break;   // its "X"
        case Way::AltF4: key(Qt::Key_F4, Qt::AltModifier); break;
        case Way::WrongPassword:
            // Refused: the gate stays, in front of the main window, until it is left.
            boxes->push(ui::Answer::Ok);
            click(gate->txt_pasword);
            enter(QStringLiteral("salah"));
            EXPECT_EQ(boxes->last().text, "Pengisian kata kunci salah tuh");
            ASSERT_TRUE(road::waitFor([gate] { return gate && QApplication::activeWindow() == gate; }));
            EXPECT_FALSE(m->isMinimized()) << "the gate stands over an empty desktop";
            click(gate->txt_pasword);
            key(Qt::Key_Escape);
            break;
        }
        ASSERT_TRUE(road::waitFor([gate] { return !gate || !gate->isVisible(); })) << "the gate stays";
        ui::flushDeletedForms();
        EXPECT_EQ(forms::find<isi_jornal>(), nullptr);
        EXPECT_TRUE(road::waitFor([m] { return m->isVisible() && !m->isMinimized(); }))
            << "nothing on the screen: the main window stays minimised";
        EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
        boxes->clear();
    }
}

// Two lines as the side box's tip asks: the account, Enter, the description, Enter, the side's
// letter. The letter reaches the side box (the release of the description's Enter checks nothing
// there) and is the side stored; the description typed replaces the one kept from the line before.
TEST_F(BooksRoad, TheSideLetterTypedAfterTheDescriptionIsTheSideStored) {
    isi_jornal* j = openJournal();
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(focused(), "txt_nombuk");
    enter();
    const QString honor = QStringLiteral("Honor perangkat Desember");
    for (const auto& [account, letter, side] : {std::tuple{"5.2.01", "d", "Debet"}, std::tuple{"1.1.01", "k", "Kredit"}}) {
        SCOPED_TRACE(side);
        EXPECT_EQ(focused(), "txt_perk");
        enter(QString::fromUtf8(account));
        EXPECT_EQ(focused(), "txt_uraian");
        enter(honor);
        EXPECT_EQ(j->txt_uraian->text(), honor);
        EXPECT_EQ(focused(), "txt_alokasi") << "the Enter went on past the side box";
        type(QString::fromUtf8(letter));
        EXPECT_EQ(j->txt_alokasi->currentText(), side);
        EXPECT_EQ(focused(), "txt_nilai");
        type(QStringLiteral("1.500.000"));
        key(Qt::Key_Return);
    }
    EXPECT_EQ(j->Jdebet->text(), "1500000");
    EXPECT_EQ(j->JKredit->text(), "1500000");
    EXPECT_EQ(focused(), "Simpan");
    const auto lines = bk->select(QString::fromUtf8(Transaksi::Table));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0][JurnalLine::Debet].toLongLong(), 1500000 * books::kRupiah);
    EXPECT_EQ(lines[1][JurnalLine::Debet].toLongLong(), 0);
    EXPECT_EQ(lines[1][JurnalLine::Kredit].toLongLong(), 1500000 * books::kRupiah);
    for (const auto& line : lines) EXPECT_EQ(db::asText(line[JurnalLine::Uraian]), honor);
    EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
}

// The journal's date box is the office's date box: a day its month lacks, left with Tab, is told
// once, and the box keeps the clerk with its day selected for typing again.
TEST_F(BooksRoad, TheJournalsDateLeftWithTabWithADayItsMonthLacksIsTold) {
    isi_jornal* j = openJournal();
    ASSERT_NE(j, nullptr);
    click(j->Txt_tgl);
    road::date(QStringLiteral("3102"));          // 31-02, the year kept: 2026
    key(Qt::Key_Tab);
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_TRUE(boxes->last().text.startsWith("Format tanggal salah")) << boxes->last().text.toStdString();
    EXPECT_EQ(focused(), "Txt_tgl");
    type(QStringLiteral("28"));
    key(Qt::Key_Tab);
    EXPECT_EQ(j->Txt_tgl->value(), QDate(2026, 2, 28));
    EXPECT_EQ(focused(), "Txt_bukti");
    EXPECT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
}

// Accounts one after the other at the keyboard: the side box reached by Enter from the balance
// or by Tab is empty each time, the "Debet" the save before left there too, so every account's
// side is typed; without one Simpan is not offered. A click into the box keeps what it shows.
TEST_F(BooksRoad, EveryAccountsSideIsTypedForIt) {
    Frm_IsiPerk* f = openAccountForm();
    ASSERT_NE(f, nullptr) << "the account form is not open with the keys";
    ASSERT_GT(f->txt_laporan->count(), 0);
    const QString category = f->txt_laporan->itemText(0);

    // number, Enter, name, Enter, balance, Enter: the side box, as the keys reach it.
    const auto upToTheSide = [&](const QString& nomor, const QString& nama, const QString& saldo) {
        click(f->txt_nomor);
        enter(nomor);
        EXPECT_EQ(focused(), "TXT_NAMA");
        enter(nama);
        EXPECT_EQ(focused(), "txt_saldo");
        retype(f->txt_saldo, saldo);
        key(Qt::Key_Return);
        EXPECT_EQ(focused(), "txt_alokasi");
    };
    upToTheSide(QStringLiteral("6.1.01"), QStringLiteral("Hutang Pajak"), QStringLiteral("1.000"));
    EXPECT_EQ(f->txt_alokasi->currentText(), "");
    type(QStringLiteral("k"));
    EXPECT_EQ(f->txt_alokasi->currentText(), "Kredit");
    EXPECT_EQ(focused(), "txt_laporan");
    pick(f->txt_laporan, category);
    ASSERT_TRUE(road::waitFor([f] { return f->Simpan->isEnabled(); }));
    click(f->Simpan);
    ASSERT_TRUE(books::accountExists(*bk, "6.1.01"));
    EXPECT_EQ(f->txt_alokasi->currentText(), "Debet") << "the save leaves its first entry";

    // The second account: the side the save left is no choice of the clerk's.
    upToTheSide(QStringLiteral("6.1.02"), QStringLiteral("Belanja Modal"), QStringLiteral("2.000"));
    EXPECT_EQ(f->txt_alokasi->currentText(), "") << "the side nobody chose is offered";
    EXPECT_TRUE(road::waitFor([f] { return !f->Simpan->isEnabled(); })) << "Simpan offered without a side";
    type(QStringLiteral("d"));
    EXPECT_EQ(f->txt_alokasi->currentText(), "Debet");
    EXPECT_EQ(focused(), "txt_laporan");
    // Back into the balance and on with Tab: asked again.
    click(f->txt_saldo);
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), "txt_alokasi");
    EXPECT_EQ(f->txt_alokasi->currentText(), "");
    type(QStringLiteral("d"));
    EXPECT_EQ(f->txt_alokasi->currentText(), "Debet");
    // A click into it keeps the side shown.
    click(f->txt_alokasi);
    EXPECT_EQ(focused(), "txt_alokasi");
    EXPECT_EQ(f->txt_alokasi->currentText(), "Debet");
    ASSERT_TRUE(road::waitFor([f] { return f->Simpan->isEnabled(); }));
    click(f->Simpan);
    ASSERT_TRUE(books::accountExists(*bk, "6.1.02"));

    const auto saldo = [this](const char* nomor) {
        return bk->select(QString::fromUtf8(Perkiraan::Table), db::Criteria::eq(Perkiraan::Nomor, QString::fromUtf8(nomor)))
            .at(0)[Perkiraan::SaldoAwal]
            .toLongLong();
    };
    EXPECT_EQ(saldo("6.1.01"), -1000 * books::kRupiah);
    EXPECT_EQ(saldo("6.1.02"), 2000 * books::kRupiah);
    EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
}

// The account form at the keyboard: a number, Tab, a name with a space. Tab goes on to the name
// box, which holds the name typed, and no look-up window opens; Tab walks on down the boxes.
TEST_F(BooksRoad, TabFromTheAccountNumberGoesOnToItsName) {
    Frm_IsiPerk* f = openAccountForm();
    ASSERT_NE(f, nullptr) << "the account form is not open with the keys";
    click(f->txt_nomor);
    type(QStringLiteral("1.1.02"));
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), "TXT_NAMA");
    type(QStringLiteral("Kas di Bendahara"));
    ui::flushDeletedForms();
    EXPECT_EQ(f->TXT_NAMA->text(), "Kas di Bendahara");
    EXPECT_EQ(f->txt_nomor->text(), "1.1.02");
    EXPECT_EQ(forms::find<Frm_cariperk>(), nullptr) << "the look-up window opened";
    EXPECT_EQ(QApplication::activeWindow(), f);
    QStringList walked;
    for (int i = 0; i < 4; ++i) {
        key(Qt::Key_Tab);
        walked << focused();
    }
    EXPECT_EQ(walked, QStringList({"txt_saldo", "txt_alokasi", "txt_laporan", "txt_rencana"}));
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

}  // namespace
