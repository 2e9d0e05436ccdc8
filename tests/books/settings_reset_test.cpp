// The digit settings, the report categories, the budget plan, last year's remainder and the
// year-end resets.

#include "books_fixture.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "books/BookSettings.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Keys.h"
#include "shell/Menu_Utama.h"
#include "support/PerhapsWritten.h"

namespace {

using namespace bookstest;

class BookSettings : public Office {
protected:
    db::Row setting() const { return bk->select(QString::fromUtf8(BukuSetting::Table)).at(0); }
};

TEST_F(BookSettings, DigitSettingsAreReadWhenTheFormOpensAndStoredAsTyped) {
    auto* f = forms::get<Frm_Setdigitbuku>();
    f->show();
    EXPECT_EQ(f->Text1->text(), "0");
    f->Text1->setText("3");
    f->Text2->setText("x5");
    // Leaving and coming back before "Simpan" keeps what was typed.
    ui::ActiveForm::activate(nullptr);
    f->activate();
    EXPECT_EQ(f->Text1->text(), "3");
    EXPECT_EQ(f->Text2->text(), "x5");
    f->Command1->click();
    EXPECT_EQ(db::asText(setting()[BukuSetting::DigitGlobal]), "3");
    EXPECT_EQ(db::asText(setting()[BukuSetting::DigitBagian]), "x5");
    EXPECT_TRUE(boxes->boxes.empty());
    // A file without its settings row says so.
    bk->remove(QString::fromUtf8(BukuSetting::Table), {});
    f->Command1->click();
    EXPECT_EQ(boxes->last().title, "PERINGATAN");
}

TEST_F(BookSettings, CategoriesAndBudgetsAreEditedInTheirGrids) {
    auto* c = forms::get<frm_setaperk>();
    c->show();
    EXPECT_EQ(c->DBGrid1->rowCount(), 6);
    EXPECT_EQ(c->DBGrid1->cellText(0, 1), "Pendapatan Asli Desa");
    EXPECT_TRUE(c->DBGrid1->setCellText(0, 1, "PADes"));
    EXPECT_EQ(db::asText(bk->select(QString::fromUtf8(SetAlokasi::Table)).at(0)[SetAlokasi::SetLap]), "PADes");

    account("5.1", "Belanja", 0, 10 * Rp);
    auto* r = forms::get<frm_rencbk>();
    r->show();
    EXPECT_EQ(r->DBGrid1->rowCount(), 1);
    EXPECT_EQ(r->DBGrid1->cellText(0, 2), "10");
    EXPECT_TRUE(r->DBGrid1->setCellText(0, 2, "1.500.000"));
    EXPECT_EQ(accountRow("5.1")[Perkiraan::Rencana].toLongLong(), 1500000 * Rp);
    EXPECT_FALSE(r->DBGrid1->setCellText(0, 2, "1.5"));
    EXPECT_EQ(boxes->last().title, "PERINGATAN");
    EXPECT_EQ(accountRow("5.1")[Perkiraan::Rencana].toLongLong(), 1500000 * Rp);
    // Number and name may be changed here; Delete removes nothing.
    EXPECT_TRUE(r->DBGrid1->setCellText(0, 0, "5.1.1"));
    r->DBGrid1->setCurrentRowIndex(0);
    r->DBGrid1->setFocus();
    ui::sendKey(Qt::Key_Delete);
    EXPECT_EQ(bk->count(QString::fromUtf8(Perkiraan::Table)), 1);
    EXPECT_TRUE(books::accountExists(*bk, "5.1.1"));
}

TEST_F(BookSettings, LastYearsRemainder) {
    auto* menu = forms::get<Menu_Utama>();
    auto* f = forms::get<Frm_Saldokas>();
    f->show();
    EXPECT_FALSE(menu->isEnabled());
    struct Case { const char* typed; const char* caption; const char* shown; };
    const Case cases[] = {
        {"0", "Sisa Tahun Lalu", "0"},
        {"", "Sisa Tahun Lalu", ""},
        {"abc", "Sisa Tahun Lalu", "abc"},
        {"-2.500.000", "Saldo kurang Tahun Lalu", "-2.500.000"},
        {"1500000,5", "Sisa Lebih Tahun Lalu", "1.500.000,5"},
    };
    for (const Case& c : cases) {
        f->Text2->setText(c.typed);
        f->Timer1_Timer();
        EXPECT_EQ(f->l_utext2->text(), c.caption) << c.typed;
        EXPECT_EQ(f->l_text2->text(), c.shown) << c.typed;
    }
    f->Text1->setText("2024");
    f->Text2->setText("-2.500.000");
    EXPECT_TRUE(f->writeBack());
    EXPECT_EQ(setting()[BukuSetting::User].toLongLong(), -2500000 * Rp);
    EXPECT_EQ(db::asText(setting()[BukuSetting::TahunBuku]), "2024");
    // A remainder that is no amount is not written; closing asks before it is given up.
    f->Text2->setText("abc");
    boxes->push(ui::Answer::Ok);   // the amount refused
    boxes->push(ui::Answer::No);   // not closed
    f->unload();
    EXPECT_EQ(boxes->last().title, "PERINGATAN");
    EXPECT_NE(forms::find<Frm_Saldokas>(), nullptr);
    f->Text2->setText("250");
    f->unload();
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<Frm_Saldokas>(), nullptr);
    EXPECT_EQ(setting()[BukuSetting::User].toLongLong(), 250 * Rp);
    EXPECT_TRUE(menu->isEnabled());
}

// The remainder whose file cannot be read back after a failed write: perhaps stored, told in the
// data layer's words, never under "Seting saldo tidak tersimpan".
TEST_F(BookSettings, ARemainderPerhapsStoredIsToldInTheDataLayersWords) {
    FailingWrites disk;
    auto* f = forms::get<Frm_Saldokas>();
    f->show();
    f->Text1->setText("2024");
    int n = 0;
    const QString told = support::toldWhenPerhapsWritten(disk, *boxes, [&] {
        f->Text2->setText(QString::number(++n));
        f->writeBack();
    });
    EXPECT_TRUE(told.startsWith("Data mungkin sudah tersimpan")) << told.toStdString();
    EXPECT_FALSE(told.contains("tidak tersimpan")) << told.toStdString();
    f->Text2->setText(QString::number(n));   // nothing left to ask on closing
}

// The book year is a year of four digits and the remainder an amount: anything else is refused
// with a message and nothing of the two is written; the year is stored as text.
TEST_F(BookSettings, LastYearsRemainderRefusesAYearThatIsNoYear) {
    auto* f = forms::get<Frm_Saldokas>();
    f->show();
    f->Text1->setText("2023");
    f->Text2->setText("100");
    ASSERT_TRUE(f->writeBack());
    const QString noYear = QStringLiteral("Tahun Buku harus diisi tahun empat angka, misalnya 2024");
    struct Case { const char* year; const char* remainder; const char* told; const char* stored; qint64 user; };
    const Case cases[] = {
        {"1.500.000", "100", "year", nullptr, 0},
        {"24", "100", "year", nullptr, 0},
        {"20245", "100", "year", nullptr, 0},
        {"2O24", "100", "year", nullptr, 0},
        {"", "100", "year", nullptr, 0},
        {"2024", "1,500,000", "amount", nullptr, 0},
        {"2024", "1.500.000", nullptr, "2024", 1500000},
        {" 2025 ", "-250", nullptr, "2025", -250},
    };
    QString year = "2023";
    qint64 user = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.year) + " / " + c.remainder);
        boxes->clear();
        f->Text1->setText(c.year);
        f->Text2->setText(c.remainder);
        EXPECT_EQ(f->writeBack(), c.told == nullptr);
        if (c.told) {
            ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
            EXPECT_EQ(boxes->last().title, "PERINGATAN");
            EXPECT_EQ(boxes->last().text,
                      QString::fromUtf8(c.told) == "year" ? noYear : text::amountRefusedMessage(c.remainder));
        } else {
            EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
            year = QString::fromUtf8(c.stored);
            user = c.user;
        }
        EXPECT_EQ(setting()[BukuSetting::TahunBuku], QVariant(year)) << "the year as text";
        EXPECT_EQ(setting()[BukuSetting::User].toLongLong(), user * Rp);
    }
}

// Two clerks on one office folder with "Seting Perkiraan Kas" open (a second form instance stands
// for the other program): a save writes only the box its clerk changed, so another's save
// meanwhile stands; a box another changed since it was shown is told to the clerk who changes it
// too, who writes nothing and keeps his typing.
TEST_F(BookSettings, TwoClerksOnTheDigitSettingsKeepEachOthersBoxes) {
    auto* a = forms::get<Frm_Setdigitbuku>();
    a->show();
    QPointer<Frm_Setdigitbuku> b = new Frm_Setdigitbuku;
    b->show();
    b->activate();
    ASSERT_EQ(b->Text2->text(), "0");
    b->Text2->setText("7");
    b->Command1_Click();
    ASSERT_EQ(db::asText(setting()[BukuSetting::DigitBagian]), "7");

    a->activate();
    EXPECT_EQ(a->Text2->text(), "0") << "shown when it opened";
    a->Text1->setText("3");
    a->Command1_Click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(db::asText(setting()[BukuSetting::DigitGlobal]), "3");
    EXPECT_EQ(db::asText(setting()[BukuSetting::DigitBagian]), "7") << "the other clerk's box written over";

    // Now B changes the first box too, which A changed since B was shown it: B is told.
    b->Text1->setText("4");
    b->Command1_Click();
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().title, "PERINGATAN");
    EXPECT_EQ(boxes->last().text, QStringLiteral("Seting digit tidak tersimpan:\n") + db::RowChanged().message());
    EXPECT_EQ(db::asText(setting()[BukuSetting::DigitGlobal]), "3");
    EXPECT_EQ(db::asText(setting()[BukuSetting::DigitBagian]), "7");
    EXPECT_EQ(b->Text1->text(), "4") << "the form keeps what was typed";
    // A's next change of the first box follows his own save.
    a->Text1->setText("5");
    a->Command1_Click();
    EXPECT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(db::asText(setting()[BukuSetting::DigitGlobal]), "5");
    EXPECT_EQ(db::asText(setting()[BukuSetting::DigitBagian]), "7");
    if (b) b->unload();
}

// The same for "Seting Saldo Tahun Lalu", whose boxes are written back as they are left: the
// other program (a connection of its own) stores a remainder while this clerk changes the book
// year; the year is written and the remainder kept. A remainder both changed is refused here.
TEST_F(BookSettings, TwoClerksOnLastYearsRemainderKeepEachOthersFields) {
    bk->update(QString::fromUtf8(BukuSetting::Table), {}, {{BukuSetting::TahunBuku, QStringLiteral("2023")}});
    auto* f = forms::get<Frm_Saldokas>();
    f->show();
    ASSERT_EQ(f->Text1->text(), "2023");
    ASSERT_EQ(f->Text2->text(), "0");
    auto other = db::Database::open(office->path(QString::fromUtf8(dbfile::Pembukuan)));
    other->update(QString::fromUtf8(BukuSetting::Table), {}, {{BukuSetting::User, 750000 * Rp}});

    f->Text1->setText("2024");
    EXPECT_TRUE(f->writeBack());
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(db::asText(setting()[BukuSetting::TahunBuku]), "2024");
    EXPECT_EQ(setting()[BukuSetting::User].toLongLong(), 750000 * Rp) << "the other program's remainder written over";

    // A second form of the other program changes the remainder again; this clerk's change of it
    // collides and is told.
    QPointer<Frm_Saldokas> theirs = new Frm_Saldokas;
    theirs->show();
    theirs->Text2->setText("-250.000");
    ASSERT_TRUE(theirs->writeBack());
    f->Text2->setText("100.000");
    EXPECT_FALSE(f->writeBack());
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().title, "PERINGATAN");
    EXPECT_EQ(boxes->last().text, QStringLiteral("Seting saldo tidak tersimpan:\n") + db::RowChanged().message());
    EXPECT_EQ(setting()[BukuSetting::User].toLongLong(), -250000 * Rp);
    EXPECT_EQ(db::asText(setting()[BukuSetting::TahunBuku]), "2024");
    EXPECT_EQ(f->Text2->text(), "100.000");
    boxes->push(ui::Answer::Ok);    // refused again as it closes
    boxes->push(ui::Answer::Yes);   // closed without saving
    f->unload();
    if (theirs) theirs->unload();
}

TEST_F(BookSettings, EachResetAsksMakesACopyAndSaysItIsDone) {
    account("1.1", "Kas", -500 * Rp, 900 * Rp);
    posted("KK-000001", 1, QDate(2024, 3, 2));
    entry().add(*bk, {"1.1", "a", "KK-000002", 2, QDate(2024, 3, 4), true, Rp});
    auto* f = forms::get<frm_perkreset>();
    f->show();
    // No: nothing changes, no copy.
    boxes->push(ui::Answer::No);
    f->Command3->click();
    EXPECT_EQ(boxes->last().text, "Yakinkah proses Mengosongkan semua Saldo dan transaksi Perkiraan harian dijalankan?");
    EXPECT_EQ(rows(Jurnal::Table).size(), 1u);
    EXPECT_FALSE(QFile::exists(office->path("Backup/pembukuan-20240305-140509.mdb")));

    boxes->push(ui::Answer::Yes);
    f->Command2->click();
    EXPECT_EQ(boxes->last().text, "Proses Mengosongkan semua nilai Anggaran Perkiraan TELAH SELESAI\n"
                                  "Salinan sebelumnya: Backup\\pembukuan-20240305-140509.mdb");
    EXPECT_EQ(accountRow("1.1")[Perkiraan::Rencana].toLongLong(), 0);
    EXPECT_EQ(accountRow("1.1")[Perkiraan::SaldoAwal].toLongLong(), -500 * Rp);
    auto copy = db::Database::open(office->path("Backup/pembukuan-20240305-140509.mdb"));
    EXPECT_EQ(copy->select(QString::fromUtf8(Perkiraan::Table)).at(0)[Perkiraan::Rencana].toLongLong(), 900 * Rp);

    // The copy of this second is taken: the next reset is refused and changes nothing.
    boxes->push(ui::Answer::Yes);
    f->Command3->click();
    EXPECT_TRUE(boxes->last().text.startsWith("Salinan PEMBUKUAN.MDB tidak dapat dibuat")) << boxes->last().text.toStdString();
    EXPECT_EQ(rows(Jurnal::Table).size(), 1u);

    office->clock().set(QDateTime(QDate(2024, 3, 5), QTime(14, 6, 0)));
    boxes->push(ui::Answer::Yes);
    f->Command3->click();
    EXPECT_TRUE(boxes->last().text.startsWith("Proses Mengosongkan semua Saldo dan transaksi Perkiraan harian TELAH SELESAI"));
    EXPECT_EQ(rows(Jurnal::Table).size(), 0u);
    EXPECT_EQ(accountRow("1.1")[Perkiraan::SaldoAwal].toLongLong(), 0);

    // A locked file: the reset fails as a whole and says so.
    posted("KK-000009", 9, QDate(2024, 3, 2));
    office->clock().set(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 0)));
    auto other = db::Database::open(office->path(QString::fromUtf8(dbfile::Pembukuan)));
    other->exec("PRAGMA busy_timeout = 0");
    other->begin();
    other->exec("UPDATE \"Jurnal\" SET \"Uraian\" = 'kunci'");
    boxes->push(ui::Answer::Yes);
    f->Command1->click();
    other->rollback();
    EXPECT_TRUE(boxes->last().text.contains("GAGAL") || boxes->last().text.startsWith("Salinan"))
        << boxes->last().text.toStdString();
    EXPECT_EQ(bk->count(QString::fromUtf8(Perkiraan::Table)), 1);
    // Deleting every account keeps the journal and the open entry.
    office->clock().set(QDateTime(QDate(2024, 3, 5), QTime(14, 8, 0)));
    boxes->push(ui::Answer::Yes);
    f->Command1->click();
    EXPECT_EQ(boxes->last().text.section('\n', 0, 0), "Proses Menghapus semua Perkiraan TELAH SELESAI");
    EXPECT_EQ(bk->count(QString::fromUtf8(Perkiraan::Table)), 0);
    EXPECT_EQ(rows(Jurnal::Table).size(), 1u);
    EXPECT_EQ(books::entryLineCount(*bk), 1);
}

}  // namespace
