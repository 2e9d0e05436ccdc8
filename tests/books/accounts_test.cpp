// The account search with its printout and correction, and the account entry.

#include "books_fixture.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <chrono>
#include <future>
#include <thread>

#include "books/Frm_IsiPerk.h"
#include "books/Frm_cariperk.h"
#include "office/xlsx_view.h"
#include "platform/office/SpreadsheetReader.h"
#include "platform/sys/Launcher.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Timer.h"
#include "shell/Frm_Pasword.h"
#include "shell/UserStore.h"
#include "support/DiskRefusal.h"
#include "support/HeldLock.h"
#include "platform/ui/DamagedFiles.h"

namespace {

using namespace bookstest;

class Accounts : public Office {
protected:
    void SetUp() override {
        Office::SetUp();
        UserStore::open().SetSectionPassword(UserStore::Finance, QStringLiteral("Uang#3"));
        account("1.1.01", "Kas Desa", -750 * Rp, 100 * Rp);
        account("1.1.02", "Kas di Bank", 0, 0);
        account("4.1", "Pendapatan Asli Desa", 0, 5000 * Rp);
        account("5.1", " Kas kecil", 0, 0);
        account("5.2", "Kas on hand", 0, 0);
    }
    Frm_cariperk* search() {
        auto* f = forms::get<Frm_cariperk>();
        f->show();
        return f;
    }
    void find(Frm_cariperk* f, const QString& t, int key = Qt::Key_S) {
        f->Txt_cari->setText(t);
        f->Txt_cari_KeyUp(key);
    }
    QString current(Frm_cariperk* f) const {
        return f->DBGrid1->currentRowIndex() < 0 ? QString("-") : db::asText(f->DBGrid1->currentValue(Perkiraan::Nomor));
    }
};

TEST_F(Accounts, SearchByTheStartOfANameOrANumber) {
    Frm_cariperk* f = search();
    EXPECT_EQ(f->Combo1->count(), 2);
    EXPECT_EQ(f->Combo1->currentText(), "Nama Perkiraan");
    struct Case { int column; const char* text; const char* found; };
    const Case cases[] = {
        {0, "kas", "1.1.01"}, {0, "kas o", "5.2"}, {0, "ka", "1.1.01"}, {0, "  kas di ", "1.1.02"},
        {0, "", "1.1.01"}, {0, "zzz", "-"}, {1, "1.1", "1.1.01"}, {1, "1.1.02", "1.1.02"}, {1, "4", "4.1"},
    };
    for (const Case& c : cases) {
        ui::setListIndex(f->Combo1, c.column);
        find(f, c.text);
        EXPECT_EQ(current(f), c.found) << c.text;
    }
    // Activating again keeps two entries and the field the clerk chose last.
    const QString chosen = f->Combo1->currentText();
    for (int i = 0; i < 3; ++i) {
        ui::ActiveForm::activate(nullptr);
        f->activate();
    }
    EXPECT_EQ(f->Combo1->count(), 2);
    EXPECT_EQ(f->Combo1->currentText(), chosen);
    EXPECT_EQ(f->focusWidget(), f->Txt_cari);
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

TEST_F(Accounts, SearchComparesInTheProgramsCapitalsBeyondAscii) {
    account("6.1", "\u0131buk\u00f6ta", 0, 0);   // dotless i: its capital is a plain I
    account("6.2", "\u00d1andu", 0, 0);
    account("6.3", "Ibu", 0, 0);
    Frm_cariperk* f = search();
    struct Case { const char* text; const char* found; };
    const Case cases[] = {{"ibu", "6.1"}, {"IBUK\u00d6", "6.1"}, {"\u00f1an", "6.2"}, {"ibu ", "6.1"},
                          {"ibuk\u00f6tax", "-"}, {"n", "-"}};
    for (const Case& c : cases) {
        find(f, QString::fromUtf8(c.text));
        EXPECT_EQ(current(f), c.found) << c.text;
    }
    boxes->push(ui::Answer::Yes);
    boxes->push(ui::Answer::No);
    find(f, "IBU", Qt::Key_Return);
    ASSERT_EQ(boxes->boxes.size(), 2u);
    EXPECT_EQ(boxes->boxes[0].text, "Ingin lihat yang nama Perkiraan depannya IBU\n pada data berikutnya");
    EXPECT_EQ(current(f), "6.3");
}

TEST_F(Accounts, EnterAsksForTheNextMatch) {
    Frm_cariperk* f = search();
    boxes->push(ui::Answer::Yes);
    boxes->push(ui::Answer::No);
    find(f, "kas", Qt::Key_Return);
    ASSERT_EQ(boxes->boxes.size(), 2u);
    EXPECT_EQ(boxes->boxes[0].text, "Ingin lihat yang nama Perkiraan depannya KAS\n pada data berikutnya");
    EXPECT_EQ(boxes->boxes[0].title, "Pertanyaan");
    EXPECT_EQ(current(f), "1.1.02");
    // Yes on the last match leaves no row current.
    boxes->push(ui::Answer::Yes);
    find(f, "kas o", Qt::Key_Return);
    EXPECT_EQ(current(f), "-");
    // In the look-up mode a key in the grid hands nothing over.
    f->DBGrid1->setCurrentRowIndex(0);
    f->DBGrid1->setFocus();
    ui::sendKey(Qt::Key_A, 0, "a");
    EXPECT_NE(forms::find<Frm_cariperk>(), nullptr);
}

// A search that cannot read the accounts (the books damaged or held by another program after the
// window opened) says which file and why, by the rule every form keeps, and is never shown as
// "no match": the list stays on the row it was on.
TEST_F(Accounts, ASearchThatCannotReadTheAccountsIsToldNotShownAsNoMatch) {
    const QString path = office->path("pembukuan.mdb");
    const QString whole = path + ".utuh";
    ASSERT_TRUE(QFile::copy(path, whole));
    bk.reset();
    enum class Damage { Held, NoTable, ShortTable, NotADatabase };
    struct Case { const char* name; Damage damage; const char* told; };
    const Case cases[] = {
        {"held by another program", Damage::Held,
         "Berkas pembukuan.mdb sedang dipakai program lain: tunggu sampai program itu selesai, lalu ulangi"},
        {"table missing", Damage::NoTable, "Berkas pembukuan.mdb rusak atau versi lama: "},
        {"table cut short", Damage::ShortTable, "Berkas pembukuan.mdb rusak atau versi lama: "},
        {"no database", Damage::NotADatabase, "Berkas pembukuan.mdb rusak atau versi lama: bukan berkas database"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forms::unloadAll();
        ui::flushDeletedForms();
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(QFile::copy(whole, path));
        Frm_cariperk* f = search();
        f->DBGrid1->setCurrentRowIndex(2);
        std::unique_ptr<HeldLock> held;
        switch (c.damage) {
        case Damage::Held:
            held = std::make_unique<HeldLock>(path);
            ASSERT_TRUE(held->held());
            break;
        case Damage::NoTable:
            db::Database::open(path)->dropTable(QString::fromUtf8(Perkiraan::Table));
            break;
        case Damage::ShortTable: {
            auto d = db::Database::open(path);
            d->dropTable(QString::fromUtf8(Perkiraan::Table));
            d->exec(QStringLiteral("CREATE TABLE \"Perkiraan\" (\"KategoriLaporan\" INTEGER)"));
            break;
        }
        case Damage::NotADatabase: {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(QByteArray("Ini catatan biasa, bukan database.\r\n").repeated(64));
            break;
        }
        }
        boxes->clear();
        ui::forgetReportedDamage();
        find(f, "kas");
        ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
        EXPECT_TRUE(boxes->last().text.startsWith(QString::fromUtf8(c.told))) << boxes->last().text.toStdString();
        EXPECT_EQ(f->DBGrid1->currentRowIndex(), 2) << "no \"no match\"";
    }
    forms::unloadAll();
    ui::flushDeletedForms();
}

TEST_F(Accounts, CorrectionCoversTheOneAccountAdmittedByThePassword) {
    Frm_cariperk* f = search();
    f->DBGrid1->setCurrentRowIndex(0);
    f->Timer1_Timer();
    EXPECT_FALSE(f->DBGrid1->setCellText(0, 2, "900"));
    f->Command1->click();
    Frm_Pasword* gate = forms::find<Frm_Pasword>();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->l_index->text(), "editperk");
    gate->txt_pasword->setText("Uang#3");
    gate->C_OK->click();
    EXPECT_TRUE(f->correcting());
    EXPECT_TRUE(f->DBGrid1->setCellText(0, 2, "1.500.000"));
    EXPECT_TRUE(f->DBGrid1->setCellText(0, 3, "-2.500,5"));
    EXPECT_FALSE(f->DBGrid1->setCellText(0, 0, "9"));   // number and name are locked
    EXPECT_FALSE(f->DBGrid1->setCellText(0, 1, "x"));
    EXPECT_EQ(accountRow("1.1.01")[Perkiraan::Rencana].toLongLong(), 1500000 * Rp);
    EXPECT_EQ(accountRow("1.1.01")[Perkiraan::SaldoAwal].toLongLong(), -25005000);
    // Another row ends the correction at the next tick.
    f->DBGrid1->setCurrentRowIndex(1);
    f->Timer1_Timer();
    EXPECT_FALSE(f->correcting());
    EXPECT_FALSE(f->DBGrid1->setCellText(1, 2, "5"));
    EXPECT_EQ(f->l_isho->text(), "1.1.02");
}

// A chart the disk cannot read is no chart cut short: no printout, and the clerk is told why.
TEST_F(Accounts, APrintoutOfAChartThatCannotBeReadIsNotMade) {
    FailingWrites disk;   // before the list opens the books
    Frm_cariperk* f = search();
    boxes->clear();
    disk.failReadsOf({QString::fromUtf8(dbfile::Pembukuan)});
    boxes->push(ui::Answer::Ok);
    f->Command3->click();
    disk.failReadsOf({});
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_TRUE(boxes->boxes[0].text.startsWith("Daftar kode perkiraan tidak dapat dibuat")) << boxes->describe().toStdString();
    EXPECT_TRUE(boxes->boxes[0].text.contains(db::Unreadable(QString::fromUtf8(dbfile::Pembukuan)).message()));
    EXPECT_TRUE(office->launcher().starts.empty());
}

TEST_F(Accounts, PrintoutListsEveryAccountAsStored) {
    Frm_cariperk* f = search();
    f->DBGrid1->setCurrentRowIndex(2);
    f->Command3->click();
    EXPECT_EQ(f->DBGrid1->currentRowIndex(), -1);
    const auto& starts = office->launcher().starts;
    ASSERT_EQ(starts.size(), 1u);
    const QString file = starts[0].target;
    office::SpreadsheetReader reader;
    ASSERT_TRUE(reader.open(file));
    const auto all = reader.readAll(reader.sheetNames().value(0));
    ASSERT_EQ(all.size(), 8u);
    EXPECT_EQ(all[0][0].toString(), "DAFTAR KODE PERKIRAAN");
    EXPECT_EQ(all[2][0].toString(), "NO. PERK");
    EXPECT_EQ(all[2][3].toString(), "RENCANA ANGGARAN");
    EXPECT_EQ(all[3][0].toString(), "1.1.01");
    EXPECT_EQ(all[3][0].typeId(), QMetaType::QString);
    EXPECT_EQ(all[3][2].toDouble(), -750);
    EXPECT_EQ(all[3][3].toDouble(), 100);
    EXPECT_EQ(all[5][1].toString(), "Pendapatan Asli Desa");
    XlsxView v(file);
    ASSERT_TRUE(v.ok);
    EXPECT_TRUE(v.merges().contains("A1:D1"));
    EXPECT_TRUE(v.bold("A1"));
    EXPECT_EQ(v.size("A1"), 20);
    EXPECT_TRUE(v.bold("C3"));
    EXPECT_EQ(v.borders("D7").size(), 4);
    EXPECT_TRUE(v.print("cols").contains("width=\"45")) << v.print("cols").toStdString();
}

TEST_F(Accounts, EntryStoresTheSignedBalanceAndTheCategoryPosition) {
    auto* f = forms::get<Frm_IsiPerk>();
    f->show();
    EXPECT_EQ(f->txt_saldo->text(), "0");
    EXPECT_GT(f->txt_laporan->count(), 2);
    f->Timer1_Timer();
    EXPECT_FALSE(f->Simpan->isEnabled());
    struct Case { const char* nomor; const char* saldo; const char* side; int category; const char* rencana;
                  qint64 stored; int kategori; qint64 budget; };
    const Case cases[] = {
        {"6.1", "2.500", "Debet", 2, "", 2500 * Rp, 2, 0},
        {"6.2", "1.500.000,25", "Kredit", 0, "10.000", -15000002500, 0, 10000 * Rp},
        {"O'6", "0", "Kredit", -1, "7", 0, -1, 7 * Rp},
    };
    for (const Case& c : cases) {
        f->txt_nomor->setText(c.nomor);
        f->TXT_NAMA->setText("Akun");
        f->txt_saldo->setText(c.saldo);
        ui::setComboText(f->txt_alokasi, c.side);
        if (c.category >= 0) ui::setListIndex(f->txt_laporan, c.category);
        else f->txt_laporan->setEditText("ketik sendiri");
        f->txt_rencana->setText(c.rencana);
        f->Timer1_Timer();
        EXPECT_TRUE(f->Simpan->isEnabled()) << c.nomor;
        f->Simpan->click();
        const auto r = accountRow(c.nomor);
        EXPECT_EQ(r[Perkiraan::SaldoAwal].toLongLong(), c.stored) << c.nomor;
        EXPECT_EQ(r[Perkiraan::KategoriLaporan].toInt(), c.kategori) << c.nomor;
        EXPECT_EQ(r[Perkiraan::Rencana].toLongLong(), c.budget) << c.nomor;
        EXPECT_EQ(r[Perkiraan::debitOf(1)].toLongLong(), 0);
        EXPECT_FALSE(r[Perkiraan::Cadangan32].isNull());
        EXPECT_EQ(f->txt_nomor->text(), "");
        EXPECT_EQ(f->txt_saldo->text(), "");
        EXPECT_EQ(f->txt_alokasi->currentText(), "Debet");
    }
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    // A taken number is refused on Enter and on saving; what was typed stays after saving.
    f->txt_nomor->setText("6.1");
    f->txt_nomor->setFocus();
    ui::sendKey(Qt::Key_Return);
    EXPECT_EQ(boxes->last().text, "Maaf, perkiraan telah ada.\nSilahkan ulangi lagi ");
    EXPECT_EQ(f->txt_nomor->text(), "6.1");
    EXPECT_FALSE(f->Simpan->isEnabled());   // until the next tick
    f->TXT_NAMA->setText("Lagi");
    f->txt_saldo->setText("1");
    f->Timer1_Timer();
    f->Simpan->click();
    EXPECT_EQ(f->txt_nomor->text(), "6.1");
    EXPECT_EQ(f->TXT_NAMA->text(), "Lagi");
    EXPECT_EQ(f->txt_saldo->text(), "1");
    EXPECT_EQ(bk->count(QString::fromUtf8(Perkiraan::Table), db::Criteria::eq(Perkiraan::Nomor, "6.1")), 1);
    // An amount the reader refuses writes nothing and keeps the boxes.
    f->txt_nomor->setText("6.9");
    f->TXT_NAMA->setText("Akun");
    f->txt_saldo->setText("1,5");
    ui::setComboText(f->txt_alokasi, "Debet");
    f->txt_saldo->setText("1.5");
    f->Timer1_Timer();
    f->Simpan->click();
    EXPECT_EQ(boxes->last().title, "PERINGATAN");
    EXPECT_FALSE(books::accountExists(*bk, "6.9"));
    EXPECT_EQ(f->txt_nomor->text(), "6.9");
}

TEST_F(Accounts, EntryKeysSideBoxAndDeletion) {
    auto* f = forms::get<Frm_IsiPerk>();
    f->show();
    // Enter on a zero balance jumps to Simpan; the side box takes only D and K.
    f->txt_saldo->setText("0");
    f->txt_saldo->setFocus();
    ui::sendKey(Qt::Key_Return);
    EXPECT_EQ(ui::keyTarget(), f->Simpan);
    f->txt_saldo->setText("5");
    f->txt_saldo->setFocus();
    ui::sendKey(Qt::Key_Return);
    EXPECT_EQ(ui::keyTarget(), f->txt_alokasi);
    EXPECT_EQ(f->txt_alokasi->currentText(), "");   // reached by Enter: the side is asked
    ui::sendKey(Qt::Key_K, 0, "k");
    EXPECT_EQ(f->txt_alokasi->currentText(), "Kredit");
    EXPECT_EQ(ui::keyTarget(), f->txt_laporan);
    // Deleting a number held by two rows deletes both after Yes.
    account("7.7", "Dobel");
    account("7.7", "Dobel");
    f->txt_nomor->setText("7.7");
    f->TXT_NAMA->setText("Dobel");
    boxes->push(ui::Answer::No);
    f->Batal_Click();
    EXPECT_EQ(boxes->last().text, "Yakinkah Perkiraan 7.7 Dobel dihapus?");
    EXPECT_EQ(boxes->last().title, "Pesan Hapus 7.7");
    EXPECT_TRUE(books::accountExists(*bk, "7.7"));
    boxes->push(ui::Answer::Yes);
    f->Batal_Click();
    EXPECT_FALSE(books::accountExists(*bk, "7.7"));
    // In the journal mode one save attempt closes it.
    f->setJournalMode();
    EXPECT_FALSE(f->Command1->isEnabled());
    f->txt_nomor->setText("8.1");
    f->TXT_NAMA->setText("Baru");
    f->txt_saldo->setText("0");
    ui::setComboText(f->txt_alokasi, "Debet");
    ui::setListIndex(f->txt_laporan, 0);
    f->Simpan->click();
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<Frm_IsiPerk>(), nullptr);
    EXPECT_TRUE(books::accountExists(*bk, "8.1"));
}

// The side of every account is the clerk's, not the "Debet" a save leaves in the box: reached
// from the keyboard (Enter in the balance, Tab, Shift+Tab) the box is emptied for it, for the
// second account as for the first; a click into it keeps what it shows. An empty side offers no
// Simpan.
TEST_F(Accounts, EveryAccountsSideIsAskedWhenTheKeysReachIt) {
    auto* f = forms::get<Frm_IsiPerk>();
    f->show();
    // The form is the window on screen: the box the focus moves to hears how it came.
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    // The first account, saved on the credit side: the save leaves "Debet" in the box.
    f->txt_nomor->setText("6.1.01");
    f->TXT_NAMA->setText("Hutang Pajak");
    f->txt_saldo->setText("1.000");
    ui::setComboText(f->txt_alokasi, "Kredit");
    ui::setListIndex(f->txt_laporan, 0);
    f->Simpan_Click();
    ASSERT_TRUE(books::accountExists(*bk, "6.1.01"));
    ASSERT_EQ(f->txt_alokasi->currentText(), "Debet");

    // The second account, up to the side.
    f->txt_nomor->setText("6.1.02");
    f->TXT_NAMA->setText("Belanja Modal");
    f->txt_saldo->setText("2.000");
    enum class Way { Enter, Tab, BackTab, Click };
    struct Case { const char* name; Way way; const char* side; };
    const Case cases[] = {
        {"Enter in the balance", Way::Enter, ""},
        {"Tab from the balance", Way::Tab, ""},
        {"Shift+Tab from the category", Way::BackTab, ""},
        {"a click", Way::Click, "Debet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f->txt_nomor->setFocus();
        ui::setComboText(f->txt_alokasi, "Debet");
        switch (c.way) {
        case Way::Enter:
            f->txt_saldo->setFocus();
            ui::sendKey(Qt::Key_Return);
            break;
        case Way::Tab:
            f->txt_saldo->setFocus();
            ui::sendKey(Qt::Key_Tab);
            break;
        case Way::BackTab:
            f->txt_laporan->setFocus();
            ui::sendKey(Qt::Key_Backtab, ui::ShiftKey);
            break;
        case Way::Click: f->txt_alokasi->setFocus(Qt::MouseFocusReason); break;
        }
        EXPECT_EQ(ui::keyTarget(), f->txt_alokasi);
        EXPECT_EQ(f->txt_alokasi->currentText(), c.side);
        EXPECT_EQ(ui::listIndex(f->txt_alokasi), QString(c.side).isEmpty() ? -1 : 0);
        f->Timer1_Timer();
        EXPECT_EQ(f->Simpan->isEnabled(), !QString(c.side).isEmpty());
    }
    // Asked, the side typed is the one stored.
    f->txt_saldo->setFocus();
    ui::sendKey(Qt::Key_Return);
    ui::sendKey(Qt::Key_D, 0, "d");
    EXPECT_EQ(f->txt_alokasi->currentText(), "Debet");
    EXPECT_EQ(ui::keyTarget(), f->txt_laporan);
    f->Timer1_Timer();
    ASSERT_TRUE(f->Simpan->isEnabled());
    f->Simpan->click();
    EXPECT_EQ(accountRow("6.1.01")[Perkiraan::SaldoAwal].toLongLong(), -1000 * Rp);
    EXPECT_EQ(accountRow("6.1.02")[Perkiraan::SaldoAwal].toLongLong(), 2000 * Rp);
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

// Two clerks on one office folder, each with the account entry of his own program (two forms,
// each on a database connection of its own), both saving 6.1.04, which was free when they typed
// it: the other program saved it first, or is in the middle of saving it (its row added, not yet
// committed) when this clerk saves. One account is made; this clerk is told who holds the
// number, nothing of his is written, what he typed stays, and the window stays open.
TEST_F(Accounts, TwoProgramsSavingOneNumberMakeOneAccount) {
    const QString table = QString::fromUtf8(Perkiraan::Table);
    const auto fill = [](Frm_IsiPerk* f, const QString& nama, const QString& saldo) {
        f->txt_nomor->setText(QStringLiteral("6.1.04"));
        f->TXT_NAMA->setText(nama);
        f->txt_saldo->setText(saldo);
        ui::setComboText(f->txt_alokasi, QStringLiteral("Debet"));
        ui::setListIndex(f->txt_laporan, 0);
    };
    enum class Other { SavedFirst, SavingMeanwhile };
    for (Other other : {Other::SavedFirst, Other::SavingMeanwhile}) {
        SCOPED_TRACE(other == Other::SavedFirst ? "saved first" : "saving meanwhile");
        bk->remove(table, db::Criteria::eq(Perkiraan::Nomor, "6.1.04"));
        boxes->clear();
        QPointer<Frm_IsiPerk> mine = new Frm_IsiPerk;
        mine->show();
        mine->setJournalMode();
        fill(mine, "Belanja Modal Jalan", "1.500.000");
        ASSERT_FALSE(books::accountExists(*bk, "6.1.04"));
        if (other == Other::SavedFirst) {
            QPointer<Frm_IsiPerk> theirs = new Frm_IsiPerk;
            theirs->show();
            fill(theirs, "Belanja Modal Gedung", "0");
            theirs->Simpan_Click();
            mine->Simpan_Click();
            theirs->unload();
        } else {
            // The other program's save, as the form writes it, held open across this save.
            std::promise<void> added;
            std::thread saving([&] {
                auto d = db::Database::open(office->path(QString::fromUtf8(dbfile::Pembukuan)));
                std::vector<QVariant> v(Perkiraan::FieldCount, QVariant(0));
                v[29] = QVariant();
                v[30] = QVariant();
                v[Perkiraan::Nomor] = QStringLiteral("6.1.04");
                v[Perkiraan::Nama] = QStringLiteral("Belanja Modal Gedung");
                db::Transaction tx(*d);
                d->insert(QString::fromUtf8(Perkiraan::Table), v);
                added.set_value();
                std::this_thread::sleep_for(std::chrono::milliseconds(400));
                tx.commit();
            });
            added.get_future().wait();
            mine->Simpan_Click();
            saving.join();
        }
        const db::Rows rows = bk->select(table, db::Criteria::eq(Perkiraan::Nomor, "6.1.04"));
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(db::asText(rows.front()[Perkiraan::Nama]), "Belanja Modal Gedung");
        ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
        EXPECT_EQ(boxes->last().text, "Maaf, perkiraan telah ada.\nSilahkan ulangi lagi \n"
                                      "Nomor perkiraan 6.1.04 sudah dipakai oleh perkiraan Belanja Modal Gedung.");
        EXPECT_EQ(mine->txt_nomor->text(), "6.1.04");
        EXPECT_EQ(mine->TXT_NAMA->text(), "Belanja Modal Jalan");
        EXPECT_EQ(mine->txt_saldo->text(), "1.500.000");
        ui::flushDeletedForms();
        ASSERT_TRUE(mine) << "the journal's account entry stays open over what was typed";
        EXPECT_FALSE(mine->isUnloading());
        // Another number saves what was typed, and closes it.
        mine->txt_nomor->setText(QStringLiteral("6.1.05"));
        mine->Simpan_Click();
        ui::flushDeletedForms();
        EXPECT_FALSE(mine);
        const auto saved = books::findAccount(*bk, "6.1.05");
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->nama, "Belanja Modal Jalan");
        EXPECT_EQ(saved->saldoAwal, 1500000 * Rp);
        bk->remove(table, db::Criteria::eq(Perkiraan::Nomor, "6.1.05"));
        if (mine) mine->unload();
        ui::flushDeletedForms();
    }
}

}  // namespace
