// The phone book: search as the user types, correction, deletion, the entry form and the copy
// into a workbook.
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "accessories/Telpon.h"
#include "accessories/Telpon_isi.h"
#include "common/Layouts.h"
#include "platform/db/Database.h"
#include "platform/office/LinePrinter.h"
#include "platform/office/Workbook.h"
#include "platform/sys/Launcher.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keys.h"
#include "platform/ui/ScriptedDialogs.h"
#include "shell/MenuTargets.h"
#include "support/TempOffice.h"

namespace {

// Drives the phone book form and its entry form against the office that OfficeTest sets up, then
// checks the stored table, the grid's current row and the message boxes shown. A test puts records
// in with add, opens the form and calls its handlers or sends keys. Answers to questions are
// queued on boxes before the call that asks them, in the order they will be asked. The table is
// read back through db, apart from the form, so a check sees what was really stored. The printing
// and copying tests also look at the launcher's list of starts and at the files handed to it.
class PhoneBook : public OfficeTest {
protected:
    // The base goes first because office is used on the very next lines.
    void SetUp() override {
        OfficeTest::SetUp();
        boxes = &office->dialogs();
        db = office->open(QString::fromUtf8(dbfile::Telepon));
    }
    // The reverse of SetUp: forms go first, then the connection, and the office they work on last.
    void TearDown() override {
        forms::unloadAll();
        db.reset();
        OfficeTest::TearDown();
    }
    void add(const char* nomor, const char* nama, const char* alamat, const char* ket = "") {
        // Values stand in field order. Field 0 is the name followed directly by the number, so
        // "Budi" and "0812345" give "Budi0812345", the same form the entry form stores.
        db->insert(QString::fromUtf8(Telepon::Table),
                   {QString::fromUtf8(nama) + QString::fromUtf8(nomor), QString::fromUtf8(nomor),
                    QString::fromUtf8(nama), QString::fromUtf8(alamat), QString::fromUtf8(ket)});
    }
    Telpon* open() {
        auto* t = forms::get<Telpon>();
        t->show();
        return t;
    }
    // Reads the table anew at each call. A result kept in a variable does not follow later writes
    // and must be fetched again.
    std::vector<db::Row> rows() { return db->select(QString::fromUtf8(Telepon::Table)); }
    // Borrowed from office. Its own member boxes lists the boxes shown, oldest first, so an index
    // into it depends on every box shown earlier in the test.
    ui::ScriptedDialogs* boxes = nullptr;
    db::DatabasePtr db;
};

TEST_F(PhoneBook, SearchFindsByTheStartOfTheChosenField) {
    // Rows 0 and 2 share the start "budi" and the start "0812", so a search for either shows which
    // of two matches is taken.
    add("0812345", "Budi Santoso", "Dusun Krajan");
    add("0856777", " Ani", "Dusun Krajan");
    add("0812999", "BUDIMAN", "RT 02");
    Telpon* t = open();
    EXPECT_EQ(t->Combo1->count(), 3);
    EXPECT_EQ(t->Combo1->currentText(), "Nama");
    // object is the index in Combo1 (0 number, 1 name, 2 address); row is the grid row expected,
    // -1 when nothing matches.
    struct Case { int object; const char* typed; long long row; };
    // Typed blanks at the ends are dropped and letter case is ignored, so "  BUDIM " finds row 2.
    // Stored values are not trimmed, so "ani" misses " Ani". Empty text fits the first row, and
    // text longer than the stored name fits none.
    const Case cases[] = {
        {1, "budi", 0},      {1, "  BUDIM ", 2},  {1, "ani", -1},   // a leading blank is stored
        {1, "", 0},          {0, "0856", 1},      {0, "0812", 0},   {2, "rt", 2},
        {1, "budi santoso dan lain", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        t->Combo1->setCurrentIndex(c.object);
        t->Txt_cari->setText(QString::fromUtf8(c.typed));
        // The key adds no letter here; the text set on the line before is what gets searched.
        t->Txt_cari_KeyUp(Qt::Key_A);
        EXPECT_EQ(t->DBGrid1->currentRowIndex(), c.row);
    }
    // Typed: every key released in the box searches.
    t->Combo1->setCurrentIndex(1);
    t->Txt_cari->clear();
    // typeText names no target, so the focus decides which box receives the keys.
    t->Txt_cari->setFocus();
    ui::typeText(QStringLiteral("BUDIM"));
    EXPECT_EQ(t->DBGrid1->currentRowIndex(), 2);
    ui::sendKey(Qt::Key_Backspace);
    // "BUDI" is left, which rows 0 and 2 both start with. Going back from 2 to 0 shows that a
    // search starts at the top and not at the current row.
    EXPECT_EQ(t->DBGrid1->currentRowIndex(), 0);
    // Enter asks whether to go on: Yes moves to the next match, No stays.
    t->Combo1->setCurrentIndex(0);
    t->Txt_cari->setText(QStringLiteral("0812"));
    boxes->push(ui::Answer::Yes);
    // The search stands on row 0. Yes takes it to row 2, where the question comes a second time
    // and No ends it, hence two boxes.
    boxes->push(ui::Answer::No);
    t->Txt_cari_KeyUp(Qt::Key_Return);
    EXPECT_EQ(t->DBGrid1->currentRowIndex(), 2);
    ASSERT_EQ(boxes->boxes.size(), 2u);
    EXPECT_EQ(boxes->boxes[0].text, "Ingin melihat yang nomor telponnya 0812\r\n pada data berikutnya");
    EXPECT_EQ(boxes->boxes[0].title, "Pertanyaan");
    // Esc closes the window.
    t->Txt_cari_KeyUp(Qt::Key_Escape);
    // Carries out pending deletions; t must not be used after this.
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<Telpon>(), nullptr);
}

TEST_F(PhoneBook, CorrectionWritesTheAnswersAndDeletionAsks) {
    add("0812345", "Budi", "Krajan", "kantor");
    add("0856777", "Ani", "RT 02");
    Telpon* t = open();
    t->DBGrid1->setCurrentRowIndex(0);
    // Cancelling all four keeps fields 1 to 4 and empties field 0.
    for (int i = 0; i < 4; ++i) boxes->pushCancel();
    // Asks for number, name, address and remark, in that order, for the current row. Queued
    // answers must follow the same order.
    t->Command2_Click();
    auto r = rows();
    // Field 0 is built from the answers alone. Built from the stored values it would still read
    // "Budi0812345".
    EXPECT_EQ(db::asText(r[0][Telepon::Kunci]), "");
    EXPECT_EQ(db::asText(r[0][Telepon::Nomor]), "0812345");
    EXPECT_EQ(db::asText(r[0][Telepon::Keterangan]), "kantor");
    // A name in lower case is stored in capitals, also at the start of field 0.
    boxes->pushText(QStringLiteral("0811"));
    boxes->pushText(QStringLiteral("budi utomo"));
    // An empty answer works like Cancel: the address stays "Krajan".
    boxes->pushText(QString());
    boxes->pushText(QStringLiteral("rumah"));
    t->Command2_Click();
    r = rows();
    EXPECT_EQ(db::asText(r[0][Telepon::Nama]), "BUDI UTOMO");
    EXPECT_EQ(db::asText(r[0][Telepon::Kunci]), "BUDI UTOMO0811");
    EXPECT_EQ(db::asText(r[0][Telepon::Alamat]), "Krajan");
    EXPECT_EQ(db::asText(r[0][Telepon::Keterangan]), "rumah");
    // The first correction showed boxes 0 to 3 and the second 4 to 7, so 7 is the second remark
    // question. It already names the new number 0811, while box 4 offers the number stored before.
    EXPECT_EQ(boxes->boxes[7].text, "Betulkan Keterangan atau catatan khusus mengenai nomor telpon 0811 ini");
    EXPECT_EQ(boxes->boxes[4].defaultText, "0812345");
    // A value too long for its field: said with its reason, and the row keeps what it held.
    boxes->pushText(QString(60, QLatin1Char('9')));
    // The remaining three questions are still asked after the overlong number, so each needs its
    // answer queued.
    for (int i = 0; i < 3; ++i) boxes->pushCancel();
    t->Command2_Click();
    EXPECT_TRUE(boxes->last().text.startsWith("Data telepon tidak tersimpan:\n")) << boxes->last().text.toStdString();
    EXPECT_EQ(db::asText(rows()[0][Telepon::Nomor]), "0811");
    // No current row.
    t->DBGrid1->setCurrentRowIndex(-1);
    t->Command2_Click();
    EXPECT_EQ(boxes->last().text, "Manakah yang akan dibetuli");

    // Row 1 is Ani. Deleting the second row shows that the current row goes, not simply the first.
    t->DBGrid1->setCurrentRowIndex(1);
    boxes->push(ui::Answer::No);
    t->Command1_Click();
    EXPECT_EQ(boxes->last().text, "Yakin data 0856777\r\nNama Ani\r\nBenar akan dihapus");
    EXPECT_EQ(boxes->last().title, "PERINGATAN");
    EXPECT_EQ(rows().size(), 2u);
    boxes->push(ui::Answer::Yes);
    // No row is chosen again: after No the same record is still current and is asked about once
    // more.
    t->Command1_Click();
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(db::asText(rows()[0][Telepon::Nama]), "BUDI UTOMO");
}

TEST_F(PhoneBook, EntryFormTakesEnterFromBoxToBoxAndSaves) {
    Telpon* t = open();
    // Clicked as a user would, so the button's connection to the entry form is tested too.
    t->Command3->click();
    // find gives null when the form is not open, so it can tell whether the click really opened
    // one.
    Telpon_isi* e = forms::find<Telpon_isi>();
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(t->isEnabled()) << "the phone book waits while the entry form is active";
    EXPECT_EQ(e->seeThroughColor(), QColor(0, 0, 255));
    e->TXT_NOHP->setFocus();
    ui::typeText(QStringLiteral("0899"));
    ui::sendKey(Qt::Key_Return);
    EXPECT_EQ(ui::keyTarget(), e->TXT_NAMA);
    ui::typeText(QStringLiteral("siti"));
    ui::sendKey(Qt::Key_Return);
    ui::sendKey(Qt::Key_Return);   // an empty address moves on too
    EXPECT_EQ(ui::keyTarget(), e->TXT_KET);
    ui::typeText(QStringLiteral("bidan"));
    // Enter in the last box saves and closes the form, so e is no longer usable after the flush.
    ui::sendKey(Qt::Key_Return);
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<Telpon_isi>(), nullptr);
    EXPECT_TRUE(t->isEnabled());
    ASSERT_EQ(rows().size(), 1u);
    const auto r = rows()[0];
    // Name and number joined as in a correction, but without the change to capitals.
    EXPECT_EQ(db::asText(r[Telepon::Kunci]), "siti0899");
    EXPECT_EQ(db::asText(r[Telepon::Nama]), "siti") << "stored as typed";
    EXPECT_EQ(db::asText(r[Telepon::Alamat]), "");
    EXPECT_EQ(db::asText(r[Telepon::Keterangan]), "bidan");
    // The open phone book shows the new record without being opened again.
    EXPECT_EQ(t->DBGrid1->rowCount(), 1);

    // Empty boxes are stored as they are; the next opening starts empty.
    t->Command3->click();
    e = forms::find<Telpon_isi>();
    EXPECT_TRUE(e->TXT_NOHP->text().isEmpty());
    e->Simpan();
    EXPECT_EQ(rows().size(), 2u);

    // A save that fails is said and the form keeps what was typed.
    t->Command3->click();
    e = forms::find<Telpon_isi>();
    e->TXT_NOHP->setText(QString(51, QLatin1Char('1')));
    e->Simpan();
    // Had the failed save closed the form, its deletion would be carried out here, so finding it
    // afterwards proves it stayed open.
    ui::flushDeletedForms();
    ASSERT_NE(forms::find<Telpon_isi>(), nullptr);
    EXPECT_TRUE(boxes->last().text.startsWith(QStringLiteral("Data telepon tidak dapat disimpan")));
    EXPECT_EQ(e->TXT_NOHP->text().size(), 51);
    EXPECT_EQ(rows().size(), 2u);
    EXPECT_FALSE(t->isEnabled());
    // Closing without saving adds nothing and gives the phone book back.
    e->unload();
    EXPECT_TRUE(t->isEnabled());
    EXPECT_EQ(rows().size(), 2u);
}

TEST_F(PhoneBook, CopyFillsSheetNoTelpFromRowFive) {
    // The remark looks like a formula on purpose: it has to arrive in the sheet as the text
    // "=1+1".
    add("0812345", "Budi", "Krajan", "=1+1");
    add("0856777", "Ani", "RT 02");
    Telpon* t = open();
    const QString path = t->Picture2_Click();
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(office->launcher().starts.size(), 1u);
    // The workbook is opened again from its path, so the checks read what was saved.
    office::Workbook book;
    ASSERT_TRUE(book.open(path));
    office::Sheet* s = book.sheet(QStringLiteral("No.Telp"));
    ASSERT_NE(s, nullptr);
    // Title in row 1, headings in row 4, records from row 5; columns 1 to 4 are number, name,
    // address and remark.
    EXPECT_EQ(s->value(1, 1).toString(), "CATATAN NOMOR - NOMOR TELPON");
    EXPECT_EQ(s->value(4, 1).toString(), "NOMOR");
    EXPECT_EQ(s->value(4, 4).toString(), "KETERANGAN");
    // Stored as a number, 0812345 would lose its leading zero.
    EXPECT_EQ(s->value(5, 1).toString(), "0812345") << "numbers stay text";
    EXPECT_EQ(s->value(5, 4).toString(), "=1+1");
    EXPECT_EQ(s->value(6, 2).toString(), "Ani");
    // Copying leaves no current row, so a correction straight afterwards would first need a row
    // chosen.
    EXPECT_EQ(t->DBGrid1->currentRowIndex(), -1);
}

// Every line of a printout, its items' whole texts (before the right edge cuts them) joined
// by " | ".
QStringList printedLines() {
    QStringList out;
    for (const auto& page : office::LinePrinter::lastPages()) {
        out << QStringLiteral("--page--");
        // Lines count from 1. A line without items still gives an empty string, which keeps
        // distances such as first + 5 true.
        for (int l = 1; l <= page.lines; ++l) {
            std::vector<const office::LinePrinter::Placed*> on;
            for (const auto& item : page.items)
                if (item.line == l) on.push_back(&item);
            // Orders the items from left to right, whatever order they were placed in; items at
            // the same x keep their placing order.
            std::stable_sort(on.begin(), on.end(), [](auto a, auto b) { return a->x < b->x; });
            QStringList texts;
            for (const auto* item : on) texts << item->text;
            out << texts.join(QStringLiteral(" | "));
        }
    }
    return out;
}

TEST_F(PhoneBook, PrintoutOfAllRowsPutsSeventyOneOnAPageThenTheContinuationHeading) {
    office::LinePrinter::resetRun();
    // 71 records fill the first page exactly; 72 put one record on the next.
    for (int rowsWanted : {71, 72}) {
        SCOPED_TRACE(rowsWanted);
        // Empties the table so that the second round does not add to the first round's records.
        db->exec(QStringLiteral("DELETE FROM \"Telepon\""));
        // Record i gets number 8000 + i, so row 71 is 8071. The first record alone has a name too
        // long for its column.
        for (int i = 1; i <= rowsWanted; ++i)
            add(QByteArray::number(8000 + i).constData(),
                i == 1 ? "Nama yang panjangnya empat puluh huruf xx" : "Warga", "Jalan Raya Sukamaju Nomor 1234567");
        Telpon* t = open();
        office->launcher().starts.clear();
        // No prints all rows, Yes the current row alone, and Cancel nothing.
        boxes->push(ui::Answer::No);
        t->Picture1_Click();
        EXPECT_EQ(boxes->last().title, "PERHATIAN");
        EXPECT_TRUE(boxes->last().text.startsWith(QStringLiteral("Apakah ingin mencetak data pada record saja ? \r\n\r\nAnda Klik/Jawab")));
        ASSERT_EQ(office->launcher().starts.size(), 1u) << "one print job";
        const QStringList lines = printedLines();
        const int first = int(lines.indexOf(QStringLiteral("Data Nomor Telpon")));
        const int second = int(lines.lastIndexOf(QStringLiteral("Data Nomor Telpon")));
        ASSERT_GE(first, 0);
        ASSERT_GT(second, first) << "a continuation heading";
        // Distances are counted from the title: column names two lines below, the rule three, the
        // first record five. The continuation page keeps these distances, but its heading leaves
        // out "No.Urut" and its rule is 102 characters long.
        EXPECT_EQ(lines[first + 2], "No.Urut | Nomor Telepon | Nama Yang dituju | Alamat yang dituju");
        EXPECT_EQ(lines[first + 3], QString(81, QLatin1Char('=')));
        // 30 characters of the name; the address whole (on the next line when the name has
        // passed its column).
        EXPECT_TRUE(lines[first + 5].startsWith(QStringLiteral("1 | 8001 | Nama yang panjangnya empat pul")))
            << lines[first + 5].toStdString();
        EXPECT_FALSE(lines[first + 5].contains(QStringLiteral("empat puluh")));
        EXPECT_TRUE(lines.mid(first + 5, 2).join(QStringLiteral(" | ")).contains(QStringLiteral("Jalan Raya Sukamaju Nomor 1234567")));
        // Row 71 is the last before the continuation heading.
        const int row71 = int(lines.indexOf(QStringLiteral("71 | 8071 | Warga | Jalan Raya Sukamaju Nomor 1234567")));
        ASSERT_GT(row71, first);
        EXPECT_LT(row71, second);
        // The page ends directly after row 71, so the continuation heading stands on a new page.
        EXPECT_EQ(lines[row71 + 1], "--page--");
        EXPECT_EQ(lines[second + 2], "Nomor Telepon | Nama Yang dituju | Alamat yang dituju");
        EXPECT_EQ(lines[second + 3], QString(102, QLatin1Char('=')));
        if (rowsWanted == 72) {
            EXPECT_EQ(lines[second + 5], "72 | 8072 | Warga | Jalan Raya Sukamaju Nomor 1234567");
        } else {
            // The continuation heading follows as soon as row 71 is printed, whether or not a row
            // 72 exists.
            EXPECT_EQ(lines[second + 5], "") << "the heading alone, then the closing empty line";
            EXPECT_EQ(lines.size(), second + 6);
        }
        EXPECT_EQ(t->DBGrid1->currentRowIndex(), -1);
        // The next round opens a new form once the records have been replaced.
        forms::unloadAll();
    }
    // The current row alone; Cancel prints nothing.
    add("0812", "Budi", "Krajan");
    Telpon* t = open();
    // The record just added is the last row, behind the 72 left from the second round.
    t->DBGrid1->setCurrentRowIndex(t->DBGrid1->rowCount() - 1);
    office->launcher().starts.clear();
    boxes->push(ui::Answer::Cancel);
    t->Picture1_Click();
    EXPECT_TRUE(office->launcher().starts.empty());
    boxes->push(ui::Answer::Yes);
    t->Picture1_Click();
    // None of those 72 records appears, and the record's values stand one below the other instead
    // of in columns.
    EXPECT_EQ(printedLines(), (QStringList{"--page--", "Data Nomor Telepon Pribadi", "", "0812", "Budi", "Krajan", ""}));
}

TEST_F(PhoneBook, EachPrintoutGoesToThePrinterFromAFileOfItsOwn) {
    // Two phone books printing at once on one office folder: the second never overwrites the
    // file the first handed to the printer.
    add("0812", "Budi", "Krajan");
    add("0856", "Ani", "Sukamaju");
    Telpon* t = open();
    // Gives an empty array when the file cannot be opened, so the check for emptiness below
    // catches a missing file as well as an empty one.
    const auto bytes = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    office->launcher().starts.clear();
    QStringList targets;
    QList<QByteArray> printed;
    for (int row : {0, 1}) {
        t->DBGrid1->setCurrentRowIndex(row);
        boxes->push(ui::Answer::Yes);
        t->Picture1_Click();
        // row also counts the jobs before this one, so row + 1 starts are expected.
        ASSERT_EQ(office->launcher().starts.size(), size_t(row + 1));
        targets << office->launcher().starts.back().target;
        // Read at once, before the next job, to have something to compare the first file with
        // after the second printout.
        printed << bytes(targets.back());
        ASSERT_FALSE(printed.back().isEmpty());
    }
    EXPECT_NE(targets[0], targets[1]);
    EXPECT_EQ(bytes(targets[0]), printed[0]) << "the first printout as the printer got it";
    // The two printouts differ in content, so a first file overwritten by the second would show in
    // the comparison above.
    EXPECT_NE(printed[0], printed[1]);
    for (const QString& p : targets) {
        EXPECT_EQ(QFileInfo(p).absolutePath(), QFileInfo(office->path("DataLaporan")).absoluteFilePath());
        EXPECT_TRUE(QFileInfo(p).fileName().startsWith("telepon-")) << p.toStdString();
    }
}

TEST_F(PhoneBook, ResidentMenuAndMainMenuReachIt) {
    EXPECT_TRUE(menutargets::isWired(QStringLiteral("Telpon")));
    ui::Form* f = menutargets::get(QStringLiteral("Telpon"));
    ASSERT_NE(f, nullptr);
    // The menu name leads to the same form that the rest of the program finds.
    EXPECT_EQ(f, forms::find<Telpon>());
    EXPECT_EQ(f->caption(), "Daftar Nomor Telepon");
}

}  // namespace

namespace {

// Two programs copy the phone book into a workbook within one second: each clerk's workbook is
// a file of its own, handed to his spreadsheet program, and holds the book as he copied it.
TEST_F(PhoneBook, TwoCopiesOfOneSecondAreTwoFiles) {
    add("0812345", "Budi", "Krajan");
    auto* theirs = new Telpon();   // the other program's
    theirs->show();
    const QString first = theirs->Picture2_Click();
    // Added between the two copies: the first workbook must lack Ani and the second must have her.
    add("0856777", "Ani", "RT 02");
    const QString second = open()->Picture2_Click();
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(second.isEmpty());
    EXPECT_NE(first, second);
    const auto names = [](const QString& path) {
        office::Workbook book;
        QStringList out;
        // A marker instead of an empty list, so a workbook that cannot be read is not taken for a
        // phone book without records.
        if (!book.open(path)) return QStringList{"<unreadable>"};
        // Reads names from column 2, row 5 downwards, and stops at the first empty one; a record
        // without a name would end the list early.
        for (int row = 5; !book.sheet(QStringLiteral("No.Telp"))->value(row, 2).toString().isEmpty(); ++row)
            out << book.sheet(QStringLiteral("No.Telp"))->value(row, 2).toString();
        return out;
    };
    EXPECT_EQ(names(first), QStringList{"Budi"});
    EXPECT_EQ(names(second), (QStringList{"Budi", "Ani"}));
    ASSERT_EQ(office->launcher().starts.size(), 2u);
    // Starts are listed in the order they happened, so each program is matched with the path its
    // own copy returned.
    EXPECT_EQ(office->launcher().starts[0].target, first);
    EXPECT_EQ(office->launcher().starts[1].target, second);
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    theirs->unload();
    ui::flushDeletedForms();
}

}  // namespace
