// The village books' saves in the table of saves on a failing disk (failing_saves.h).

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "books/BookSettings.h"
#include "books/Frm_IsiPerk.h"
#include "books/books_fixture.h"
#include "books/isi_jornal.h"
#include "failing_saves.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Keys.h"
#include "shell/Frm_Pasword.h"
#include "shell/MenuTargets.h"
#include "shell/UserStore.h"

namespace {

using namespace failingsaves;

// A new account: one row of the chart of accounts.
struct AccountEntry : On<bookstest::Office> {
    Frm_IsiPerk* f = nullptr;
    void prepare() override {
        account("1.1.01", "Kas Desa");
        f = forms::get<Frm_IsiPerk>();
        f->show();
        f->txt_nomor->setText(QStringLiteral("6.1"));
        f->TXT_NAMA->setText(QStringLiteral("Pendapatan Lain"));
        f->txt_saldo->setText(QStringLiteral("2.500"));
        ui::setComboText(f->txt_alokasi, QStringLiteral("Debet"));
        ui::setListIndex(f->txt_laporan, 2);
        f->Timer1_Timer();
    }
    void press() override { f->Simpan->click(); }
    QString stored() override { return dump(*bk, {Perkiraan::Table}); }
    bool kept() override {
        return forms::find<Frm_IsiPerk>() == f && f->txt_nomor->text() == "6.1" && f->TXT_NAMA->text() == "Pendapatan Lain" &&
               f->txt_saldo->text() == "2.500";
    }
};

// An account deleted after the question.
struct AccountDeletion : On<bookstest::Office> {
    Frm_IsiPerk* f = nullptr;
    void prepare() override {
        account("1.1.01", "Kas Desa");
        account("7.7", "Hapus");
        f = forms::get<Frm_IsiPerk>();
        f->show();
        f->txt_nomor->setText(QStringLiteral("7.7"));
        f->TXT_NAMA->setText(QStringLiteral("Hapus"));
        boxes->push(ui::Answer::Yes);
    }
    void press() override { f->Batal_Click(); }
    QString stored() override { return dump(*bk, {Perkiraan::Table}); }
    bool kept() override { return forms::find<Frm_IsiPerk>() == f && f->txt_nomor->text() == "7.7"; }
};

// The journal past its gate with one line of a voucher entered.
struct Journal : On<bookstest::Office> {
    isi_jornal* j = nullptr;
    void prepare() override {
        account("1.1.01", "Kas Desa", -500000 * bookstest::Rp);
        account("5.2.01", "Belanja ATK");
        j = journalPast(QStringLiteral("Uang#3"));
        ASSERT_NE(j, nullptr);
        j->Txt_tgl->setValue(QDate(2024, 3, 20));
        ui::setListIndex(j->Txt_bukti, 4);   // MM: no receipt question
        line("5.2.01", "Beli ATK", "d", "1.500.000");
    }
    void type(QLineEdit* box, const QString& t, int key = Qt::Key_Return) {
        box->setFocus();
        box->clear();
        ui::typeText(t);
        ui::sendKey(key);
    }
    void line(const QString& perk, const QString& uraian, const QString& side, const QString& amount) {
        type(j->txt_perk, perk);
        type(j->txt_uraian, uraian);
        j->txt_alokasi->setEditText(side);
        j->txt_alokasi->setFocus();
        ui::sendKey(Qt::Key_Return);
        type(j->txt_nilai, amount);
    }
    QString stored() override {
        return dump(*bk, {Perkiraan::Table, Jurnal::Table}) + QStringLiteral("open entry lines: %1\n").arg(books::entryLineCount(*bk));
    }
};

// A line of the voucher, written to the open entry as Enter leaves its amount.
struct JournalLine : Journal {
    void prepare() override {
        Journal::prepare();
        type(j->txt_perk, QStringLiteral("1.1.01"));
        type(j->txt_uraian, QStringLiteral("Beli ATK"));
        j->txt_alokasi->setEditText(QStringLiteral("k"));
        j->txt_alokasi->setFocus();
        ui::sendKey(Qt::Key_Return);
        j->txt_nilai->setFocus();
        j->txt_nilai->clear();
        ui::typeText(QStringLiteral("1500000"));
    }
    void press() override { ui::sendKey(Qt::Key_Return); }
    bool kept() override { return forms::find<isi_jornal>() == j && j->txt_nilai->text() == "1500000"; }
};

// The voucher posted: its lines into the journal and the accounts' month totals.
struct JournalPost : Journal {
    void prepare() override {
        Journal::prepare();
        line(QStringLiteral("1.1.01"), QStringLiteral("Beli ATK"), QStringLiteral("k"), QStringLiteral("1500000"));
    }
    void press() override {
        j->Simpan->click();
        ui::flushDeletedForms();
    }
    bool kept() override { return forms::find<isi_jornal>() == j && j->DBGrid1->rowCount() == 2; }
    // The voucher list shown anew after the posting is a step of its own.
    QStringList toldOfAFurtherStep() override { return {QStringLiteral("Daftar bukti tidak dapat disusun")}; }
};

// The book year and last year's remainder, written as the form closes.
struct BookYear : On<bookstest::Office> {
    Frm_Saldokas* f = nullptr;
    void prepare() override {
        f = forms::get<Frm_Saldokas>();
        f->show();
        f->Text1->setText(QStringLiteral("2025"));
        f->Text2->setText(QStringLiteral("1.500.000"));
        boxes->push(ui::Answer::No);   // the form not closed without its save
    }
    void press() override { f->unload(); }
    QString stored() override { return dump(*bk, {BukuSetting::Table}); }
    bool kept() override { return forms::find<Frm_Saldokas>() == f && f->Text1->text() == "2025" && f->Text2->text() == "1.500.000"; }
};

// The digits of the report's account levels.
struct ReportDigits : On<bookstest::Office> {
    Frm_Setdigitbuku* f = nullptr;
    void prepare() override {
        f = forms::get<Frm_Setdigitbuku>();
        f->show();
        f->activate();
        f->Text1->setText(QStringLiteral("3"));
        f->Text2->setText(QStringLiteral("5"));
    }
    void press() override { f->Command1_Click(); }
    QString stored() override { return dump(*bk, {BukuSetting::Table}); }
    bool kept() override { return f->Text1->text() == "3" && f->Text2->text() == "5"; }
};

// Every budget emptied, after a dated copy of the books in Backup.
struct BudgetsEmptied : On<bookstest::Office> {
    frm_perkreset* f = nullptr;
    void prepare() override {
        account("1.1.01", "Kas Desa", 0, 100 * bookstest::Rp);
        f = forms::get<frm_perkreset>();
        f->show();
        boxes->push(ui::Answer::Yes);
    }
    void press() override { f->Command2_Click(); }
    QString stored() override { return dump(*bk, {Perkiraan::Table}); }
    // Nothing typed: the form stays, ready to run again.
    bool kept() override { return forms::find<frm_perkreset>() == f && f->Command2->isEnabled(); }
    QString fileFolder() override { return office->path(QStringLiteral("Backup")); }
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Books, FailingSave,
                         ::testing::Values(row<AccountEntry>("AccountEntry"), row<AccountDeletion>("AccountDeletion"),
                                           row<JournalLine>("JournalLine"), row<JournalPost>("JournalPost"),
                                           row<BookYear>("BookYear"), row<ReportDigits>("ReportDigits"),
                                           row<BudgetsEmptied>("BudgetsEmptied")),
                         nameOf);
