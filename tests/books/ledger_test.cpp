// The ledger displays: day book, general ledger and subsidiary ledger windows, their builds
// into their own display tables, printouts and workbooks.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "books/LedgerDisplay.h"
#include "books/Ledgers.h"
#include "books/Frm_cariperk.h"
#include "books_fixture.h"
#include "office/xlsx_view.h"
#include "platform/office/LinePrinter.h"
#include "platform/office/SpreadsheetReader.h"
#include "platform/sys/Launcher.h"
#include "platform/text/Dates.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Keys.h"
#include "shell/Menu_Utama.h"

namespace {

using bookstest::Rp;
using office::LinePrinter;

// The message the three ledgers share when no row matches the entry. It is compared whole, so a
// change of wording shows here.
const QString kNotFound = QStringLiteral("Maaf, data belum ada transaksi tidak bisa");

// Puts the region names into the menu form and clears the printer's run state around each test.
// The helpers below drive a window as a user does, then read the display table, the printed pages
// or the workbook it made.
class Ledgers : public bookstest::Office {
protected:
    void SetUp() override {
        Office::SetUp();
        // LinePrinter keeps its last pages and its orientation from one printout to the next.
        // Without the reset, a landscape day book in one test would turn the pages of another.
        LinePrinter::resetRun();
        // The headings take the village, district and regency from this form, so the names are set
        // before a ledger window opens.
        menu = forms::get<Menu_Utama>();
        menu->sys_desa = QStringLiteral("SUKAMAJU");
        menu->sys_kec = QStringLiteral("CIKEMBAR");
        menu->sys_kab = QStringLiteral("SUKABUMI");
    }
    void TearDown() override {
        LinePrinter::resetRun();
        Office::TearDown();
    }
    // An account with month movements: {month, debit, credit} in rupiah.
    struct Move { int month; qint64 debit; qint64 credit; };
    // Writes the opening balance and the month columns of Perkiraan but no journal lines. The
    // general and subsidiary ledgers see these movements; the day book needs posted() as well. A
    // negative saldo is a credit opening.
    void accountWith(const QString& nomor, const QString& nama, qint64 saldo, std::vector<Move> moves) {
        account(nomor, nama, saldo * Rp);
        for (const Move& m : moves)
            bk->update(QString::fromUtf8(Perkiraan::Table), db::Criteria::eq(Perkiraan::Nomor, nomor),
                       {{Perkiraan::debitOf(m.month), m.debit * Rp}, {Perkiraan::creditOf(m.month), m.credit * Rp}});
    }
    // Types the entry and presses Enter in the window's account box; the general and subsidiary
    // ledgers answer with a fresh window, returned here.
    template <class T>
    T* enter(T* f, const QString& entry) {
        // The key is sent without naming a target, so the account box needs the focus first.
        // Callers go on with the returned pointer, because the window passed in may be gone.
        f->txt_perk->setText(entry);
        f->txt_perk->setFocus();
        ui::sendKey(Qt::Key_Return);
        return forms::find<T>();
    }
    template <class T>
    T* open() {
        T* f = forms::get<T>();
        f->show();
        return f;
    }
    // Reads the display table in the order of building, unfiltered, so rows of any window would
    // appear here.
    std::vector<std::vector<QVariant>> table(const char* name) const {
        return bk->query(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(QString::fromUtf8(name)));
    }
    // A print the launcher was told to fail is listed too, so the count is of attempts and not of
    // successes.
    std::vector<sys::RecordingLauncher::Start> prints() const {
        std::vector<sys::RecordingLauncher::Start> out;
        for (const auto& s : office->launcher().starts)
            if (s.kind == sys::RecordingLauncher::Start::Print) out.push_back(s);
        return out;
    }
    // The first document wins. A test that opens several workbooks either clears the starts
    // between them or reads the same file name again after it has been rewritten.
    QString shownWorkbook() const {
        for (const auto& s : office->launcher().starts)
            if (s.kind == sys::RecordingLauncher::Start::Document) return s.target;
        return {};
    }
    // An unreadable file gives no rows, and at() then answers with invalid values, so the
    // comparison fails instead of the program.
    static std::vector<std::vector<QVariant>> sheet(const QString& file) {
        office::SpreadsheetReader reader;
        if (!reader.open(file)) return {};
        return reader.readAll(QStringLiteral("BUKU"));
    }
    // Row and column count from 1 as in the sheet: at(s, 21, 4) is D21. A cell past the rows or
    // columns read is an invalid value.
    static QVariant at(const std::vector<std::vector<QVariant>>& s, int row, int col) {
        if (row - 1 >= int(s.size())) return {};
        const auto& r = s[row - 1];
        return col - 1 < int(r.size()) ? r[col - 1] : QVariant();
    }
    // Every printed line of the last printout, its items' shown texts joined by "|".
    static QStringList printedLines() {
        QStringList out;
        for (const auto& page : LinePrinter::lastPages())
            for (int l = 1; l <= page.lines; ++l) out << page.lineTexts(l).join(u'|');
        return out;
    }

    Menu_Utama* menu = nullptr;
};

// --- Day book ---

TEST_F(Ledgers, DayBookRunningBalanceAndAccountLine) {
    struct Case {
        qint64 saldo;
        std::vector<std::pair<qint64, qint64>> lines;   // debit, credit in journal order
        QString disin;
        std::vector<qint64> nilai;
    };
    // The running balance starts from the signed opening: 500 + 200 = 700, then 700 - 100 = 600.
    // On the credit side, -800 - 100 = -900. An opening of 0 is named without a side.
    const Case cases[] = {
        {500, {{200, 0}, {0, 100}}, "Kas dengan saldo awal Debet 500", {700, 600}},
        {-800, {{0, 100}}, "Kas dengan saldo awal Kredit 800", {-900}},
        {0, {{2500000, 0}}, "Kas dengan saldo awal 0", {2500000}},
    };
    for (const Case& c : cases) {
        // Both tables are emptied, since the cases use the same account number with different
        // openings.
        bk->exec("DELETE FROM Perkiraan; DELETE FROM Jurnal");
        account("1.1", "Kas", c.saldo * Rp);
        account("1.10", "Bank", 7 * Rp);
        posted("KM-000001", 1, QDate(2024, 1, 2), "1.10", 99 * Rp, 0);   // a longer number: not listed
        int n = 1;
        // n serves as voucher number and as day of February, so the journal order is also the date
        // order that the loop below expects.
        for (auto [d, k] : c.lines) posted("KK-00000" + QString::number(n), n, QDate(2024, 2, n), "1.1", d * Rp, k * Rp), ++n;
        auto* f = open<Frm_Dispbkharian>();
        EXPECT_FALSE(f->C_ctk->isEnabled());
        enter(f, "1.1");
        EXPECT_TRUE(f->C_ctk->isEnabled());
        EXPECT_EQ(f->lbl_disin->text(), c.disin);
        const auto rows = table(Tranharian::Table);
        ASSERT_EQ(rows.size(), c.nilai.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i][JurnalLine::Nilai].toLongLong(), c.nilai[i] * Rp);
            EXPECT_EQ(rows[i][JurnalLine::Nomor].toString(), "1.1");
            EXPECT_EQ(rows[i][JurnalLine::Tanggal].toString(), QDate(2024, 2, int(i) + 1).toString(Qt::ISODate));
        }
        // The label shows the last row's balance, which is the account's closing balance.
        EXPECT_EQ(f->lbl_nilai->text(), books::plainAmount(c.nilai.back() * Rp));
        EXPECT_EQ(f->DBGrid1->rowCount(), (long long)rows.size());
        // The window is destroyed before the next case, so that case again begins with a new one
        // whose print button is off.
        f->unload();
        ui::flushDeletedForms();
    }
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

TEST_F(Ledgers, DayBookWithoutLinesAndNumberOutsideTheChart) {
    account("1.1", "Kas", 500 * Rp);
    account("2.1", "Utang", -300 * Rp);
    // The journal takes a number that Perkiraan lacks; it is looked up further down.
    posted("KK-000001", 1, QDate(2024, 2, 1), "9.9", 40 * Rp, 0);   // no account of that number
    auto* f = open<Frm_Dispbkharian>();
    enter(f, "2.1");
    EXPECT_EQ(boxes->last().text, kNotFound);
    EXPECT_EQ(boxes->last().icon, ui::Critical);
    EXPECT_EQ(f->lbl_disin->text(), "Utang dengan saldo awal Kredit 300");
    // An account without lines still enables printing, although the grid is empty and the box was
    // shown.
    EXPECT_TRUE(f->C_ctk->isEnabled());
    EXPECT_EQ(f->DBGrid1->rowCount(), 0);
    // A number outside the chart continues nobody's balance and shows no account.
    enter(f, "9.9");
    EXPECT_EQ(f->lbl_disin->text(), "");
    const auto rows = table(Tranharian::Table);
    // With no account there is no opening balance, so the balance starts from 0 and the single row
    // ends at 40. The -300 of the account shown before must not carry over.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][JurnalLine::Nilai].toLongLong(), 40 * Rp);
    // Case and blanks count: "1.1 " is another number.
    boxes->clear();
    enter(f, "1.1 ");
    EXPECT_EQ(boxes->last().text, kNotFound);
    EXPECT_EQ(f->lbl_disin->text(), "");
    // Activation disables the print button again, the rows stay.
    enter(f, "9.9");
    // Another window comes to the front first; the activation is then called directly, so the
    // check doesn't depend on the window system.
    forms::get<Frm_cariperk>()->show();
    f->activate();
    EXPECT_FALSE(f->C_ctk->isEnabled());
    EXPECT_EQ(f->DBGrid1->rowCount(), 1);
}

TEST_F(Ledgers, OpenJournalEntryStaysThroughBuildsAndExits) {
    account("1.1", "Kas", 100 * Rp);
    posted("KK-000001", 1, QDate(2024, 2, 1), "1.1", 40 * Rp, 0);
    // An entry left open, not posted: its line stays in Transaksi. The copy taken next is compared
    // at the end, field by field, to show that neither builds nor exits touch that table.
    entry().add(*bk, {"1.1", "Beli kertas", "KK-000002", 2, QDate(2024, 3, 5), true, 15 * Rp});
    const auto entry = table(Transaksi::Table);
    auto* d = open<Frm_Dispbkharian>();
    enter(d, "1.1");
    auto* g = enter(open<Frm_Dispbkbesar>(), "1.1");
    auto* s = enter(open<Frm_Dispbkbantu>(), "1.1");
    // Each display keeps its own rows.
    EXPECT_EQ(table(Tranharian::Table).size(), 1u);
    // Thirteen rows are the opening balance and twelve months. The three of the subsidiary ledger
    // are its one account, the separator and the totals.
    EXPECT_EQ(table(Tranbesar::Table).size(), 13u);
    EXPECT_EQ(table(Tranperk::Table).size(), 3u);
    // The exits come one at a time, so the day book's can be seen to empty its own table and leave
    // the general ledger's 13 rows.
    d->keluar->click();
    EXPECT_TRUE(table(Tranharian::Table).empty());
    EXPECT_EQ(table(Tranbesar::Table).size(), 13u);
    g->keluar->click();
    s->keluar->click();
    EXPECT_TRUE(table(Tranbesar::Table).empty());
    EXPECT_TRUE(table(Tranperk::Table).empty());
    EXPECT_EQ(table(Transaksi::Table), entry);
}

TEST_F(Ledgers, OlderFileGetsItsDisplayTables) {
    bk->dropTable("tranharian");
    bk->dropTable("tranbesar");
    bk->dropTable("tranperk");
    // An older subsidiary table with the journal line's fields.
    db::TableLayout old = layouts::transaksi();
    // The table has the right name but the journal line's fields. A check for the name alone would
    // accept it, so the field count is what is tested after the build.
    old.name = "tranperk";
    bk->createTable(old);
    account("1", "Aset", 10 * Rp);
    auto* s = enter(open<Frm_Dispbkbantu>(), "1");
    EXPECT_EQ(bk->fieldCount("tranperk"), Tranperk::FieldCount);
    // Opening one display brings back the day book's table as well, though that window was not
    // opened here.
    EXPECT_TRUE(bk->hasTable("tranharian"));
    EXPECT_EQ(table(Tranperk::Table).size(), 3u);
    EXPECT_TRUE(s->C_ctk->isEnabled());
}

TEST_F(Ledgers, MissingBooksFileIsNamed) {
    // The fixture's own connection is closed before the file is removed; some systems refuse to
    // delete an open file.
    bk.reset();
    QFile::remove(office->path("pembukuan.mdb"));
    auto* f = open<Frm_Dispbkharian>();
    EXPECT_TRUE(boxes->last().text.contains("pembukuan.mdb")) << boxes->describe().toStdString();
    const size_t shown = boxes->boxes.size();
    // Damage already reported would not be reported again. Forgetting it lets the Enter below show
    // its own box, which the count of boxes then proves.
    ui::forgetReportedDamage();
    enter(f, "1.1");
    EXPECT_GT(boxes->boxes.size(), shown);
    EXPECT_TRUE(boxes->last().text.contains("pembukuan.mdb"));
    // Opening a missing database can create an empty one. Neither showing the window nor building
    // may leave such a file.
    EXPECT_FALSE(QFile::exists(office->path("pembukuan.mdb")));
}

// --- General ledger ---

TEST_F(Ledgers, GeneralLedgerThroughTheReopening) {
    struct Case {
        QString entry;
        QString disin;
        QStringList totals;   // lbl_jd, lbl_jk, lbl_jt
        std::vector<qint64> nilai;   // 13 rows
    };
    // Three of the accounts begin with "1.1", a fourth with "1." only, and 2.1 stands apart. The
    // openings lie on both sides, so a group's totals have to sort them into debit and credit.
    accountWith("1.1", "Kas", 500, {{1, 200, 100}});
    accountWith("1.1.01", "Kas Kecil", 0, {{3, 50, 0}});
    accountWith("1.10", "Bank", 0, {{3, 0, 20}});
    accountWith("2.1", "Utang", -500, {});
    accountWith("1.2", "Piutang", -40, {});
    // For 1.1 the group is 1.1, 1.1.01 and 1.10: it opens at 500, January adds 200 - 100 to make
    // 600, and March adds 50 - 20 to make 630. The debit total is 500 + 200 + 50 = 750 and the
    // credit total 100 + 20 = 120. The entry "1." also takes 1.2, whose -40 raises the credit
    // total to 160 and lowers the balances by 40.
    const Case cases[] = {
        {"2.1", "Utang", {"Rp", "Rp500", "-Rp500"}, std::vector<qint64>(13, -500)},
        {"1.1", "Kas", {"Rp750", "Rp120", "Rp630"},
         {500, 600, 600, 630, 630, 630, 630, 630, 630, 630, 630, 630, 630}},
        {"1.", "", {"Rp750", "Rp160", "Rp590"},
         {460, 560, 560, 590, 590, 590, 590, 590, 590, 590, 590, 590, 590}},
    };
    for (const Case& c : cases) {
        // The entry "zz" matches nothing. It puts a build ahead of the one tested, so sums left
        // over from it would show as wrong totals.
        auto* f = enter(open<Frm_Dispbkbesar>(), "zz");   // a build before: the next starts at 0
        boxes->clear();
        f = enter(f, c.entry);
        ASSERT_NE(f, nullptr);
        // The entry has to outlast the change of window: it stands in the menu's panel and in the
        // new window's account box.
        EXPECT_EQ(menu->panel(8), c.entry);
        EXPECT_EQ(f->txt_perk->text(), c.entry);
        EXPECT_EQ(f->lbl_disin->text(), c.disin);
        EXPECT_EQ((QStringList{f->lbl_jd->text(), f->lbl_jk->text(), f->lbl_jt->text()}), c.totals) << c.entry;
        const auto rows = table(Tranbesar::Table);
        ASSERT_EQ(rows.size(), 13u);
        EXPECT_EQ(rows[0][JurnalLine::Uraian].toString(), "Saldo Awal ");
        EXPECT_EQ(rows[12][JurnalLine::Uraian].toString(), "Desember");
        for (int i = 0; i < 13; ++i) EXPECT_EQ(rows[i][JurnalLine::Nilai].toLongLong(), c.nilai[i] * Rp) << c.entry << i;
        EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
        EXPECT_TRUE(f->C_ctk->isEnabled());
    }
    // A trailing blank matches nothing; the empty entry takes the whole chart.
    auto* f = enter(forms::find<Frm_Dispbkbesar>(), "1.1 ");
    EXPECT_EQ(f->txt_perk->text(), "1.1 ");
    EXPECT_EQ(boxes->last().text, kNotFound);
    EXPECT_TRUE(table(Tranbesar::Table).empty());
    // When nothing matches, the total labels show a bare 0 instead of an amount with "Rp".
    EXPECT_EQ(f->lbl_jd->text(), "0");
    f = enter(f, "");
    // The whole chart is the "1." group's 590 and the -500 of 2.1, which leaves 90.
    EXPECT_EQ(f->lbl_jt->text(), "Rp90");
}

TEST_F(Ledgers, GeneralLedgerPrintoutAndWorkbook) {
    // The balance goes from 0 to 2,500 in March and to 2,100 in May. The other months have no
    // movement, which is where the printout and the workbook differ.
    accountWith("1.1", "Kas", 0, {{3, 2500, 0}, {5, 0, 400}});
    auto* f = enter(open<Frm_Dispbkbesar>(), "1.1");
    f->C_ctk->click();
    ASSERT_EQ(prints().size(), 1u);
    // The zero opening and the months without movement are not printed, so March is the first row
    // and May follows it directly.
    const QStringList lines = printedLines();
    ASSERT_GE(lines.size(), 12);
    EXPECT_EQ(lines[0], "Buku Besar");
    EXPECT_EQ(lines[4], "Perkiraan1.1 Kas");
    EXPECT_EQ(lines[6], "Uraian|Debet|Kredit|Nilai");
    EXPECT_EQ(lines[8], "Maret|Rp 2.500||2.500");       // credit 0 shows nothing
    EXPECT_EQ(lines[9], "Mei|Rp |400|2.100");           // debit 0 shows "Rp " alone
    EXPECT_EQ(lines[11], "Jumlah|Rp2.500|Rp400|Rp2.100");
    EXPECT_EQ(lines.size(), 13);
    f->Command1->click();
    const QString file = shownWorkbook();
    ASSERT_FALSE(file.isEmpty());
    const auto s = sheet(file);
    EXPECT_EQ(at(s, 4, 2).toString(), "1.1");
    EXPECT_EQ(at(s, 5, 2).toString(), "Kas");
    // The workbook keeps the 13 rows: the opening in row 8, month m in row 8 + m, so March in 11
    // and December in 20, and the totals in row 21.
    EXPECT_EQ(at(s, 8, 1).toString(), "Saldo Awal ");
    EXPECT_EQ(at(s, 11, 1).toString(), "Maret");
    EXPECT_EQ(at(s, 11, 2).toDouble(), 2500);
    EXPECT_EQ(at(s, 20, 1).toString(), "Desember");
    EXPECT_EQ(at(s, 20, 4).toDouble(), 2100);
    EXPECT_EQ(at(s, 21, 1).toString(), "JUMLAH");
    EXPECT_EQ(at(s, 21, 2).toDouble(), 2500);
    EXPECT_EQ(at(s, 21, 4).toDouble(), 2100);
    XlsxView v(file);
    EXPECT_EQ(v.borders("D21").size(), 4);
    // A zero total writes "Rp"; before any ledger the total cells stay empty.
    accountWith("3.1", "Nol", 0, {{1, 5, 5}});
    f = enter(f, "3.1");
    f->Command1->click();
    // The same file is read again because the export writes to the same name. Debit and credit of
    // 5 cancel out, and the zero total is the text "Rp" rather than a number.
    EXPECT_EQ(at(sheet(file), 21, 4).toString(), "Rp");
    f->keluar->click();
    ui::flushDeletedForms();
    auto* g = open<Frm_Dispbkbesar>();
    g->Command1->click();
    const auto empty = sheet(file);
    // Without a build there are no rows between, so the totals line moves up to row 8, where the
    // data would begin.
    EXPECT_EQ(at(empty, 8, 1).toString(), "JUMLAH");
    // Holds when the cell is missing and when it is an empty string.
    EXPECT_FALSE(at(empty, 8, 2).isValid() && !at(empty, 8, 2).toString().isEmpty());
}

// --- Subsidiary ledger ---

TEST_F(Ledgers, SubsidiaryLedgerListsTheGroup) {
    // The accounts are entered out of number order on purpose of the lists below: the ledger keeps
    // the chart's stored order, so 1.10 and 1.11 come after 12.
    accountWith("1", "Aset", 100, {{1, 10, 0}});
    accountWith("1.1", "Kas", -500, {{2, 0, 30}});
    accountWith("12", "Dua belas", 0, {});
    accountWith("2", "Utang", 7, {});
    accountWith("1.10", "Bank", 5, {});
    accountWith("1.11", "Giro", 6, {});
    struct Case { QString entry; QStringList numbers; QString disin; };
    // The entry is a plain prefix: "1" takes 12 as well as 1.1. The case "1.1" stands twice
    // because a second build must replace the rows of the first and not add to them.
    const Case cases[] = {
        {"1", {"1", "1.1", "12", "1.10", "1.11"}, "Aset"},
        {"1.1", {"1.1", "1.10", "1.11"}, "Kas"},
        {"1.1", {"1.1", "1.10", "1.11"}, "Kas"},
        {"", {"1", "1.1", "12", "2", "1.10", "1.11"}, ""},
    };
    for (const Case& c : cases) {
        auto* f = enter(open<Frm_Dispbkbantu>(), c.entry);
        const auto rows = table(Tranperk::Table);
        ASSERT_EQ(rows.size(), size_t(c.numbers.size() + 2)) << c.entry;
        QStringList numbers;
        // The last two rows are the separator and the totals, so the accounts end before them.
        for (size_t i = 0; i + 2 < rows.size(); ++i) numbers << rows[i][Tranperk::Nomor].toString();
        EXPECT_EQ(numbers, c.numbers);
        EXPECT_EQ(f->lbl_disin->text(), c.disin);
        EXPECT_TRUE(f->C_ctk->isEnabled());
        const auto& sep = rows[rows.size() - 2];
        const auto& tot = rows.back();
        EXPECT_EQ(sep[Tranperk::Nomor].toString(), "----->");
        EXPECT_EQ(tot[Tranperk::Nomor].toString(), "Jumlah ");
        // Running balance of the last account = the totals row's balance = lbl_djum.
        EXPECT_EQ(rows[rows.size() - 3][Tranperk::jumlah].toLongLong(), tot[Tranperk::SALDO].toLongLong());
        EXPECT_EQ(f->lbl_djum->text(), books::plainAmount(tot[Tranperk::SALDO].toLongLong()));
        qint64 sum29 = 0;
        for (size_t i = 0; i + 2 < rows.size(); ++i) sum29 += rows[i][Tranperk::saldodebet].toLongLong();
        EXPECT_EQ(tot[Tranperk::saldodebet].toLongLong(), sum29);
    }
    // -500 goes to sawal and the credit total.
    auto* f = enter(forms::find<Frm_Dispbkbantu>(), "1.1");
    const auto rows = table(Tranperk::Table);
    // A positive opening stands in SaldoAwal and a negative one, without its sign, in sawal; the
    // other field stays NULL. The credit total of the first row is 500 + 30 = 530.
    EXPECT_TRUE(rows[0][Tranperk::SaldoAwal].isNull());
    EXPECT_EQ(rows[0][Tranperk::sawal].toLongLong(), 500 * Rp);
    EXPECT_EQ(rows[0][Tranperk::saldokredit].toLongLong(), 530 * Rp);
    EXPECT_EQ(rows[1][Tranperk::SaldoAwal].toLongLong(), 5 * Rp);
    EXPECT_TRUE(rows[1][Tranperk::sawal].isNull());
    // Nothing listed: separator and zero totals, the message, print off.
    boxes->clear();
    f = enter(f, "9");
    EXPECT_EQ(boxes->last().text, kNotFound);
    EXPECT_FALSE(f->C_ctk->isEnabled());
    // The label still has the text the new window was made with, since no total is written to it
    // when nothing is listed.
    EXPECT_EQ(f->lbl_djum->text(), "Label1");
    const auto none = table(Tranperk::Table);
    // Even an empty group gets its separator and totals rows, so the table has two rows and the
    // totals are 0.
    ASSERT_EQ(none.size(), 2u);
    EXPECT_EQ(none[1][Tranperk::saldodebet].toLongLong(), 0);
}

TEST_F(Ledgers, TheChartsAmountsReadAsStoredOrAsTheirValue) {
    // Amounts another program left otherwise than as whole numbers: none counts 0, a fraction
    // rounds, a word is no amount.
    accountWith("1", "Aset", 100, {{1, 10, 0}, {12, 0, 4}});
    account("2", "Dua", 0);
    // SQLite stores a value of any type in these columns. Raw SQL puts in text, NULL and
    // fractions.
    bk->exec(QStringLiteral("UPDATE \"Perkiraan\" SET \"Debet01\" = 'x7', \"Kredit01\" = NULL, \"Debet02\" = 2.75, "
                            "\"Kredit12\" = -2.5, \"Saldo Awal\" = NULL, \"Nama\" = NULL WHERE \"Nomor\" = '2'"));
    const auto a = books::ledger::groupAccounts(*bk, QString());
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].nomor, "1");
    EXPECT_EQ(a[0].nama, "Aset");
    EXPECT_EQ(a[0].saldoAwal, 100 * Rp);
    EXPECT_EQ(a[0].debit[0], 10 * Rp);
    EXPECT_EQ(a[0].credit[11], 4 * Rp);
    EXPECT_EQ(a[1].nama, "");
    EXPECT_EQ(a[1].saldoAwal, 0);
    EXPECT_EQ(a[1].debit[0], 0);
    EXPECT_EQ(a[1].credit[0], 0);
    // These are stored units, not rupiah: 2.75 becomes 3, and -2.5 becomes -3, so a half rounds
    // away from zero.
    EXPECT_EQ(a[1].debit[1], 3);
    EXPECT_EQ(a[1].credit[11], -3);
    EXPECT_EQ(books::ledger::groupAccounts(*bk, QStringLiteral("2")).size(), 1u);
}

TEST_F(Ledgers, SubsidiaryPrintoutBlocks) {
    // For 5.1 the balance is 100 + 50 - 20 = 130. For 5.2 it is -100 + 30 + 20 = -50, because
    // taking away a credit of -20 adds 20. March of 5.2 has zeros on both sides and gets no line.
    accountWith("5.1", "Belanja", 100, {{1, 50, 20}});
    accountWith("5.2", "Honor", -100, {{2, 30, -20}, {3, 0, 0}});
    auto* f = enter(open<Frm_Dispbkbantu>(), "5.");
    f->C_ctk->click();
    ASSERT_EQ(prints().size(), 1u);
    const QStringList l = printedLines();
    // The grand totals add up the blocks' totals: 150 + 30 = 180 debit, 20 + 100 = 120 credit, and
    // 60 is their difference.
    const QStringList expected = {
        "Buku Besar",
        f->lbl_kop1->text(),
        f->Lbl_Kop2->text(),
        "",
        "Nomor Perkiraan Buku besar 5.",
        "Nama Perkiraan Buku Besar  ",
        QString(94, u'_'),
        "Bulan|Debet|Kredit|Saldo",
        QString(94, u'_'),
        "5.1|Belanja",
        QString(130, u'-'),
        "Saldo Awal|Rp 100|Rp 100",
        "Mutasi Januari|Rp 50|Rp 20|Rp 130",
        " " + QString(130, u'-'),
        "Subs Total |Rp 150|Rp 20|Rp 130",
        QString(94, u'_'),
        "5.2|Honor",
        QString(130, u'-'),
        "Saldo Awal|Rp 100|-Rp 100",
        "Mutasi Februari|Rp 30|-Rp 50",     // a stored credit of -20 is not printed but moves the balance
        " " + QString(130, u'-'),
        "Subs Total |Rp 30|Rp 100|-Rp 70",
        QString(94, u'_'),
        "Jumlah Total |Rp 180|Rp 120|Rp 60",
        QString(94, u'_'),
    };
    // Rules wider than the page are cut off; compare their starts.
    ASSERT_EQ(l.size(), expected.size()) << l.join("\n").toStdString();
    for (int i = 0; i < l.size(); ++i) {
        if (expected[i].contains(QString(20, u'-')) || expected[i].contains(QString(20, u'_'))) EXPECT_TRUE(expected[i].startsWith(l[i])) << i;
        else EXPECT_EQ(l[i], expected[i]) << i;
    }
    // Printing also fills these two labels of the window, as plain amounts without "Rp".
    EXPECT_EQ(f->l_ld->text(), "180");
    EXPECT_EQ(f->L_lk->text(), "120");
    EXPECT_EQ(LinePrinter::lastPages()[0].items[0].family, "Times New Roman");
}

TEST_F(Ledgers, SubsidiaryWorkbookColumnsAndJumlah) {
    // A credit opening and movements in the first and the last month, so both ends of the month
    // columns are checked.
    accountWith("1.1", "Kas", -500, {{1, 10, 0}, {12, 0, 3}});
    accountWith("1.2", "Bank", 200, {});
    auto* f = enter(open<Frm_Dispbkbantu>(), "1.");
    f->Command1->click();
    const QString file = shownWorkbook();
    ASSERT_FALSE(file.isEmpty());
    EXPECT_TRUE(file.endsWith("lapbkbantu.xlsx")) << file;
    const auto s = sheet(file);
    EXPECT_EQ(at(s, 4, 3).toString(), "1.");
    EXPECT_EQ(at(s, 9, 1).toString(), "1.1");
    // The number must be stored as text; as a numeric cell, 1.10 would turn into 1.1.
    EXPECT_EQ(at(s, 9, 1).typeId(), QMetaType::QString);
    EXPECT_EQ(at(s, 9, 4).toDouble(), 500);      // sawal
    EXPECT_EQ(at(s, 9, 5).toDouble(), 10);       // January debit
    // Month m has its debit in column 3 + 2m and its credit in the next one: January in 5 and 6,
    // December in 27 and 28.
    EXPECT_EQ(at(s, 9, 28).toDouble(), 3);       // December credit
    // -500 + 10 - 3 = -493; the next row continues from there with the second account's 200 to
    // -293.
    EXPECT_EQ(at(s, 9, 31).toDouble(), -493);    // running balance
    EXPECT_EQ(at(s, 10, 31).toDouble(), -293);
    EXPECT_EQ(at(s, 11, 1).toString(), "----->");
    // Accounts start in row 9, so n of them and the separator put the totals in row n + 10, here
    // 12. The credit total is 500 + 3 = 503.
    EXPECT_EQ(at(s, 12, 1).toString(), "JUMLAH");   // n + 10
    EXPECT_EQ(at(s, 12, 30).toDouble(), 503);
    XlsxView v(file);
    EXPECT_EQ(v.borders("AE12").size(), 4);
}

// --- Day book printout and workbook ---

TEST_F(Ledgers, DayBookPrintoutColumnsPushedItemsAndFailure) {
    account("1.1", "Kas", 0);
    posted("KK-000001", 1, QDate(2024, 2, 1), "1.1", 0, 300 * Rp);
    posted("KM-000002", 2, QDate(2024, 2, 2), "1.1", 0, 0);                 // no number, not printed
    bk->update(QString::fromUtf8(Jurnal::Table), db::Criteria::eq(JurnalLine::NoBukti, 2), {});
    posted("KM-000003", 3, QDate(2024, 2, 3), "1.1", 1000 * Rp, 0);
    // Seventy characters are more than the space before column 65, where the debit belongs, so the
    // rest of that row has to move to a new line.
    bk->update(QString::fromUtf8(Jurnal::Table), db::Criteria::eq(JurnalLine::NoBukti, 3),
               {{JurnalLine::Uraian, QString(70, u'u')}});
    auto* f = open<Frm_Dispbkharian>();
    enter(f, "1.1");
    f->C_ctk->click();
    ASSERT_EQ(prints().size(), 1u);
    const auto& pages = LinePrinter::lastPages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].orientation, office::Orientation::Landscape);
    const QStringList l = printedLines();
    EXPECT_EQ(l[0], "Buku Harian");
    EXPECT_EQ(l[1], "Administrasi Keuangan Pemerintah Desa SUKAMAJU");
    EXPECT_EQ(l[2], "Kecamatan CIKEMBAR Kabupaten SUKABUMI");
    EXPECT_EQ(l[4], "Perkiraan  1.1 Kas dengan saldo awal 0");
    EXPECT_EQ(l[6], "No|Perkiraan|Uraian|Debet|Kredit|Nilai|Tanggal|Bukti|Catatan");
    // The number counts printed lines: the zero line takes none, so KM-000003 is number 2. The
    // balance runs from -300 to -300 + 1,000 = 700.
    EXPECT_EQ(l[8], " 1|1.1|uraian|Rp |Rp 300|-Rp 300|" + text::shortDate(QDate(2024, 2, 1)) + "|KK-000001|");
    // The long description passes column 65: the debit and the rest go to the next line.
    EXPECT_EQ(l[9], " 2|1.1|" + QString(70, u'u'));
    EXPECT_EQ(l[10], "Rp 1.000|Rp |Rp 700|" + text::shortDate(QDate(2024, 2, 3)) + "|KM-000003|");
    // The test office's clock stands still, which makes the time of printing comparable.
    EXPECT_EQ(l[12], "Di cetak tanggal " + text::shortDate(QDate(2024, 3, 5)) + " 14:05:09");
    // The pushed debit stands at column 65 as the heading does.
    double headX = -1, pushedX = -2;
    for (const auto& it : pages[0].items) {
        if (it.line == 7 && it.text == "Debet") headX = it.x;
        if (it.line == 11 && it.text == "Rp 1.000") pushedX = it.x;
    }
    EXPECT_NEAR(headX, pushedX, 1e-6);
    // The orientation stays for the general ledger's printout of the same run.
    auto* g = enter(open<Frm_Dispbkbesar>(), "1.1");
    // From here the launcher refuses. The attempt is still recorded, the file stays on disk, and
    // the message tells the user where it is.
    office->launcher().succeed = false;
    g->C_ctk->click();
    EXPECT_EQ(LinePrinter::lastPages()[0].orientation, office::Orientation::Landscape);
    EXPECT_TRUE(boxes->last().text.contains("tidak dapat dicetak"));
    ASSERT_EQ(prints().size(), 2u);
    EXPECT_TRUE(QFile::exists(prints().back().target));
    EXPECT_EQ(QFileInfo(prints().back().target).fileName(), "bukubesar-1.pdf");
    EXPECT_TRUE(boxes->last().text.endsWith("Hasil cetakan disimpan di DataLaporan\\bukubesar-1.pdf")) << boxes->last().text.toStdString();
}

TEST_F(Ledgers, DayBookWorkbookRowsAndMissingTemplate) {
    account("1.1", "Kas", 100 * Rp);
    // A line with zero on both sides: the printout leaves such lines out, the workbook must not.
    posted("KK-000001", 1, QDate(2024, 2, 1), "1.1", 0, 0);
    posted("KK-000002", 2, QDate(2024, 2, 3), "1.1", 25 * Rp, 0);
    auto* f = open<Frm_Dispbkharian>();
    enter(f, "1.1");
    f->Command1->click();
    const QString file = shownWorkbook();
    ASSERT_TRUE(file.endsWith("Lapbkhr.xlsx")) << file;
    const auto s = sheet(file);
    EXPECT_EQ(at(s, 1, 1).toString(), "Administrasi Keuangan Pemerintah Desa SUKAMAJU");
    EXPECT_EQ(at(s, 5, 3).toString(), "1.1");
    EXPECT_EQ(at(s, 6, 3).toString(), "Kas dengan saldo awal Debet 100");
    EXPECT_EQ(at(s, 8, 2).toString(), "KK-000001");   // a zero row is in the workbook
    EXPECT_EQ(at(s, 9, 3).toString(), "1.1");
    EXPECT_EQ(at(s, 9, 3).typeId(), QMetaType::QString);
    EXPECT_EQ(at(s, 9, 5).toDouble(), 25);
    // 100 from the opening and 25 from the second line; the zero line before it leaves the balance
    // at 100.
    EXPECT_EQ(at(s, 9, 7).toDouble(), 125);
    EXPECT_EQ(at(s, 9, 1).toDate(), QDate(2024, 2, 3));
    // Seven heading rows and two lines. The day book's workbook has no totals row.
    EXPECT_EQ(s.size(), 9u);
    // Without its template nothing is made and the user is told which file is missing.
    QFile::remove(office->path("LAPEM18h.sys"));
    // The workbook of the first export goes too, so that a file found at the end could only come
    // from the second click.
    QFile::remove(file);
    office->launcher().starts.clear();
    f->Command1->click();
    EXPECT_TRUE(boxes->last().text.contains("LAPEM18h.sys"));
    EXPECT_TRUE(shownWorkbook().isEmpty());
    EXPECT_FALSE(QFile::exists(file));
}

}  // namespace

namespace {

// A heading of long region names stands whole in the window, neither end cut off: each of the
// three displays, its window no larger than it was made.
TEST_F(Ledgers, ARegionHeadingOfLongNamesStandsWhole) {
    menu->sys_desa = QStringLiteral("BUAY PEMATANG RIBU RANAU TENGAH");
    menu->sys_kec = QStringLiteral("BUAY PEMATANG RIBU RANAU TENGAH");
    menu->sys_kab = QStringLiteral("OGAN KOMERING ULU SELATAN");
    // Whether the label's text, in its face, wrapped as the label wraps, stands inside it.
    const auto whole = [](const QLabel* l) {
        const QRect room = l->contentsRect();
        const QFontMetrics fm(l->font());
        const int flags = int(l->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop |
                          (l->wordWrap() ? Qt::TextWordWrap : 0);
        // The text is laid out in the label's width with ample height, so the rectangle gives the
        // height it needs. Without word wrap, a long line shows up as too wide instead.
        const QRect need = fm.boundingRect(QRect(0, 0, room.width(), 10000), flags, l->text());
        return need.width() <= room.width() && need.height() <= room.height();
    };
    const auto check = [&](ui::Form* f, QLabel* kop1, QLabel* kop2) {
        SCOPED_TRACE(f->objectName().toStdString());
        // Taken before the window is shown, so growth caused by fitting the long heading is
        // noticed.
        const QSize made = f->size();
        f->show();
        // Pending layout and resize events are handled first; the labels have their final size
        // only after that.
        QApplication::processEvents();
        ASSERT_TRUE(kop2->text().contains("OGAN KOMERING ULU SELATAN")) << kop2->text().toStdString();
        for (const QLabel* l : {kop1, kop2})
            EXPECT_TRUE(whole(l)) << l->objectName().toStdString() << " \"" << l->text().toStdString() << "\" in "
                                  << l->contentsRect().width() << "x" << l->contentsRect().height() << ", "
                                  << l->font().pointSizeF() << " pt";
        EXPECT_EQ(f->size(), made);
    };
    // The form is fetched but not shown, unlike open(), because check() has to see its size before
    // the showing.
    auto* d = forms::get<Frm_Dispbkharian>();
    check(d, d->lbl_kop1, d->Lbl_Kop2);
    auto* g = forms::get<Frm_Dispbkbesar>();
    check(g, g->lbl_kop1, g->Lbl_Kop2);
    auto* s = forms::get<Frm_Dispbkbantu>();
    check(s, s->lbl_kop1, s->Lbl_Kop2);
}

// The heading stands whole on paper as well: in the merged heading cells of each workbook and
// on the heading lines of each printout, with village, district and regency names of 35
// characters.
TEST_F(Ledgers, ARegionHeadingOfLongNamesStandsWholeOnPaper) {
    menu->sys_desa = QStringLiteral("SUKAMAJU ABADI JAYA SENTOSA MAKMURA");
    menu->sys_kec = QStringLiteral("CIKEMBAR TENGAH SEJAHTERA BERSATUAN");
    menu->sys_kab = QStringLiteral("OGAN KOMERING ULU SELATAN RAYA BARU");
    // Keeps the names at the length the test is about when someone edits them.
    for (const QString& name : {menu->sys_desa, menu->sys_kec, menu->sys_kab}) ASSERT_EQ(name.size(), 35);
    account("1.1", "Kas", 100 * Rp);
    posted("KK-000001", 1, QDate(2024, 2, 1), "1.1", 25 * Rp, 0);
    // Text is measured on a device ten times finer than a point, so rounding to whole dots hardly
    // counts. 28346 dots per metre times 0.0254 is 720 per inch.
    QImage device(1, 1, QImage::Format_ARGB32);   // 720 dots per inch: 10 dots a point
    device.setDotsPerMeterX(28346);
    device.setDotsPerMeterY(28346);
    // A template, because enter() finds the reopened window by its exact type; a pointer to the
    // common base would not do.
    const auto check = [&]<class T>(T* f) {
        SCOPED_TRACE(f->objectName().toStdString());
        // The day book comes first and prints landscape. Without the reset, the other two would be
        // measured on its wider page.
        LinePrinter::resetRun();
        f = enter(f, "1.1");
        ASSERT_NE(f, nullptr);
        f->Command1->click();
        const QString file = shownWorkbook();
        ASSERT_FALSE(file.isEmpty());
        XlsxView v(file);
        ASSERT_TRUE(v.ok);
        EXPECT_TRUE(v.text("A2").contains(menu->sys_kab)) << v.text("A2");
        // The heading and the template's labels under it.
        for (const char* ref : {"A1", "A2", "A3", "A4", "A5", "A6"})
            EXPECT_EQ(v.notWhole(ref), QString()) << ref << " \"" << v.text(ref) << "\"";
        // shownWorkbook() returns the first document, so the next window's export needs an empty
        // list.
        office->launcher().starts.clear();

        ASSERT_TRUE(f->C_ctk->isEnabled());
        f->C_ctk->click();
        const auto& pages = LinePrinter::lastPages();
        ASSERT_FALSE(pages.empty());
        int heading = 0;
        for (const auto& it : pages[0].items) {
            if (it.line > 3) continue;
            ++heading;
            // What is shown can be shorter than the text when the printer cuts it at the page
            // edge; equal strings mean nothing was cut.
            EXPECT_EQ(it.shown, it.text) << it.line;
            QFont face(it.family);
            face.setPointSizeF(it.size);
            face.setBold(it.bold);
            // Left edge plus text width, in points, must end within the page; half a point is
            // allowed for rounding. The font is rebuilt with the item's own family, size and
            // weight.
            EXPECT_LE(it.x + QFontMetricsF(face, &device).horizontalAdvance(it.text) / 10.0, pages[0].width + 0.5)
                << it.text.toStdString() << " at " << it.size << " pt";
        }
        // Guards the loop above: with no heading items on the page, its checks would pass without
        // testing anything.
        EXPECT_EQ(heading, 3);
        EXPECT_TRUE(printedLines().value(2).contains(menu->sys_kab)) << printedLines().value(2).toStdString();
        f->keluar->click();
        ui::flushDeletedForms();
    };
    check(open<Frm_Dispbkharian>());
    check(open<Frm_Dispbkbesar>());
    check(open<Frm_Dispbkbantu>());
}

TEST_F(Ledgers, PrintButtonRulesAndTheAccountList) {
    account("1.1", "Kas", 0);
    // The general ledger prints from its first showing; the other two wait for a build.
    EXPECT_TRUE(open<Frm_Dispbkbesar>()->C_ctk->isEnabled());
    EXPECT_FALSE(open<Frm_Dispbkbantu>()->C_ctk->isEnabled());
    auto* d = open<Frm_Dispbkharian>();
    EXPECT_FALSE(d->C_ctk->isEnabled());
    EXPECT_EQ(d->lbl_kop1->text(), "Administrasi Keuangan Pemerintah Desa SUKAMAJU");
    // "Cari Perk." shows the account list in its look-up mode, which hands nothing back.
    auto* list = forms::get<Frm_cariperk>();
    // Sets the list up as the journal form would use it. The click has to take it out of that
    // mode, or a choice would be handed to the journal.
    list->l_index->setText("JORNAL");
    d->CAri->click();
    EXPECT_TRUE(list->isVisible());
    EXPECT_FALSE(list->journalMode());
    // The ledger window stays usable beside the list.
    EXPECT_TRUE(d->isEnabled());
}

}  // namespace

namespace {

// The reopening after Enter puts the window back at its starting place, wherever the user had
// moved it: the day book and the general ledger centred on the screen, the subsidiary ledger
// where a new window goes.
TEST_F(Ledgers, WindowsStartAtTheirPlaceThroughTheReopening) {
    accountWith("1.1", "Kas", 500, {{1, 200, 100}});
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    auto* d = open<Frm_Dispbkharian>();
    // Centred on the available area, which leaves out taskbars and the like, and not on the whole
    // screen.
    EXPECT_EQ(d->pos(), area.center() - d->rect().center());
    auto* g = open<Frm_Dispbkbesar>();
    const QPoint centred = area.center() - g->rect().center();
    EXPECT_EQ(g->pos(), centred);
    // Moved away first; a window that stayed where it was would otherwise pass for one put back.
    g->move(centred + QPoint(120, 80));
    g = enter(g, "1.1");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->pos(), centred);
    // The reopened window also has its build: 500 + 200 - 100 = 600.
    EXPECT_EQ(g->lbl_jt->text(), "Rp600");
    auto* s = open<Frm_Dispbkbantu>();
    // The place of a new window is up to the form, so it is noted here and not calculated.
    const QPoint fresh = s->pos();
    s->move(fresh + QPoint(120, 80));
    s = enter(s, "1");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->pos(), fresh);
    EXPECT_EQ(s->lbl_djum->text(), "600");
}

// Each window is a fixed dialog: its inner size in twips, no resizing, no title-bar buttons,
// out of the taskbar, and modeless.
TEST_F(Ledgers, WindowsAreFixedDialogsOfTheirSize) {
    struct Case {
        LedgerDisplay* window;
        int widthTwips, heightTwips;
    };
    const Case cases[] = {{open<Frm_Dispbkharian>(), 11895, 8280},
                          {open<Frm_Dispbkbesar>(), 11910, 8130},
                          {open<Frm_Dispbkbantu>(), 11895, 8025}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window->objectName().toStdString());
        // A twip is 1/1440 inch, and the added 720 rounds to the nearest pixel. At 96 dpi, 11895
        // twips are 793 pixels and 8280 are 552.
        const int w = (c.widthTwips * c.window->logicalDpiX() + 720) / 1440;
        const int h = (c.heightTwips * c.window->logicalDpiY() + 720) / 1440;
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        EXPECT_EQ(c.window->minimumSize(), QSize(w, h));
        EXPECT_EQ(c.window->maximumSize(), QSize(w, h));
        const Qt::WindowFlags f = c.window->windowFlags();
        // The type is compared under its mask, because Qt's window types share bits and a simple
        // test for Tool would also match others.
        EXPECT_EQ(f & Qt::WindowType_Mask, Qt::Tool);
        EXPECT_TRUE(f & Qt::CustomizeWindowHint);
        EXPECT_FALSE(f & (Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint));
        EXPECT_FALSE(c.window->isModal());
    }
}

// Amount columns stand right-aligned in all three grids; text and date columns keep the
// grid's left alignment.
TEST_F(Ledgers, AmountColumnsStandRight) {
    accountWith("1.1", "Kas", 500, {{1, 200, 100}});
    // The day book has rows only from the journal. The other two windows are filled by the month
    // columns set above.
    posted("KM-000001", 1, QDate(2024, 1, 5), "1.1", 700 * Rp, 200 * Rp);
    struct Case {
        LedgerDisplay* window;
        QStringList left;   // every other column is an amount
    };
    auto* g = enter(open<Frm_Dispbkbesar>(), "1.1");
    auto* s = enter(open<Frm_Dispbkbantu>(), "1.1");
    const Case cases[] = {
        {enter(open<Frm_Dispbkharian>(), "1.1"), {"Nomor Perkiraan", "Uraian", "Tanggal", "Bukti"}},
        {g, {"Uraian"}},
        {s, {"Nomor Perkiraan", "Nama Perkiraan"}},
    };
    for (const Case& c : cases) {
        const QAbstractItemModel* m = c.window->DBGrid1->model();
        // Alignment is asked of row 0, so an empty grid would give no answer for the amount
        // columns.
        ASSERT_GT(m->rowCount(), 0) << c.window->objectName().toStdString();
        int amounts = 0;
        for (int col = 0; col < m->columnCount(); ++col) {
            const QString caption = m->headerData(col, Qt::Horizontal).toString();
            const QVariant align = m->data(m->index(0, col), Qt::TextAlignmentRole);
            // Columns are told apart by caption. A new column counts as an amount until its
            // caption is added to the left list.
            if (c.left.contains(caption)) {
                EXPECT_FALSE(align.isValid()) << caption.toStdString();
            } else {
                ++amounts;
                EXPECT_EQ(Qt::Alignment(align.toInt()) & Qt::AlignHorizontal_Mask, Qt::AlignRight)
                    << c.window->objectName().toStdString() << " " << caption.toStdString();
            }
        }
        // Without a minimum, a grid whose captions all stood in the left list would pass.
        EXPECT_GE(amounts, 3);
    }
}

}  // namespace

namespace {

// The same display open in another program on the office folder (its own window and books
// connection) builds, shows and empties its rows beside this window's: whatever it does, this
// window's grid, printout rows and workbook are its own account's, and its exit takes only its
// own rows; rows a killed program left go once no window holds the table.
TEST_F(Ledgers, TheSameDisplayInAnotherProgramKeepsToItsOwnRows) {
    accountWith("1.1", "Kas", 500, {{1, 200, 0}});
    accountWith("2.1", "Utang", -300, {{2, 0, 40}});
    posted("KM-000001", 1, QDate(2024, 1, 5), "1.1", 200 * Rp, 0);
    posted("KK-000002", 2, QDate(2024, 2, 5), "2.1", 0, 40 * Rp);
    // One entry per display, so the three run through the same steps; only the windows, the row
    // count and the expected cells differ.
    struct Kind {
        const char* name;
        const char* table;
        std::function<LedgerDisplay*()> mine;    // this program's window, built for 1.1
        std::function<LedgerDisplay*()> other;   // the other program's window, not built
        long long rows;
        std::function<void(LedgerDisplay*)> check;   // this window's grid and workbook
    };
    // The other window is made with new, because forms::get would hand back this program's own. In
    // each kind 1.1 closes at 500 + 200 = 700, and 2.1 would show different figures.
    const Kind kinds[] = {
        {"day book", Tranharian::Table, [&] { return enter(open<Frm_Dispbkharian>(), "1.1"); },
         [] { return new Frm_Dispbkharian(); }, 1,
         [&](LedgerDisplay* f) {
             EXPECT_EQ(f->DBGrid1->cellText(0, 0), "1.1");
             EXPECT_EQ(f->DBGrid1->cellText(0, 4), "Rp700");
             f->Command1->click();
             const auto s = sheet(shownWorkbook());
             EXPECT_EQ(at(s, 8, 3).toString(), "1.1");
             EXPECT_EQ(at(s, 8, 7).toDouble(), 700);
             EXPECT_EQ(s.size(), 8u);
         }},
        {"general ledger", Tranbesar::Table, [&] { return enter(open<Frm_Dispbkbesar>(), "1.1"); },
         [] { return new Frm_Dispbkbesar(); }, 13,
         [&](LedgerDisplay* f) {
             EXPECT_EQ(f->DBGrid1->cellText(12, 3), "Rp700");
             f->Command1->click();
             const auto s = sheet(shownWorkbook());
             EXPECT_EQ(at(s, 8, 1).toString(), "Saldo Awal ");
             EXPECT_EQ(at(s, 20, 1).toString(), "Desember");
             EXPECT_EQ(at(s, 20, 4).toDouble(), 700);
             EXPECT_EQ(at(s, 21, 1).toString(), "JUMLAH");
         }},
        {"subsidiary ledger", Tranperk::Table, [&] { return enter(open<Frm_Dispbkbantu>(), "1.1"); },
         [] { return new Frm_Dispbkbantu(); }, 3,
         [&](LedgerDisplay* f) {
             EXPECT_EQ(f->DBGrid1->cellText(0, 0), "1.1");
             EXPECT_EQ(f->DBGrid1->cellText(1, 0), "----->");
             f->Command1->click();
             const auto s = sheet(shownWorkbook());
             EXPECT_EQ(at(s, 9, 1).toString(), "1.1");
             EXPECT_EQ(at(s, 10, 1).toString(), "----->");
             EXPECT_EQ(at(s, 11, 1).toString(), "JUMLAH");
         }},
    };
    // What happens in the shared table between this window's build and its check.
    enum class Meanwhile { Builds, BuildsAndExits, KilledProgramsRows };
    const std::pair<Meanwhile, const char*> actions[] = {
        {Meanwhile::Builds, "it builds 2.1"},
        {Meanwhile::BuildsAndExits, "it builds 2.1 and exits"},
        {Meanwhile::KilledProgramsRows, "a killed program's rows"},
    };
    for (const Kind& k : kinds) {
        for (const auto& [action, what] : actions) {
            SCOPED_TRACE(std::string(k.name) + ": " + what);
            const QString table = QString::fromUtf8(k.table);
            // Starts each round with an empty table, so the counts at the end belong to this
            // round.
            bk->remove(table, {});
            office->launcher().starts.clear();
            LedgerDisplay* mine = k.mine();
            ASSERT_NE(mine, nullptr);
            LedgerDisplay* other = nullptr;
            if (action == Meanwhile::KilledProgramsRows) {
                // A row put in past any window, as a stand for what a program leaves when it ends
                // without its exit.
                bk->insert(table, {QVariant(), "9.9"});
            } else {
                other = k.other();
                other->show();
                other->txt_perk->setText(QStringLiteral("2.1"));
                // Builds on the object itself. Enter could reopen the window through the forms
                // registry and mix up the two programs' windows.
                other->Proses();
                EXPECT_EQ(other->DBGrid1->rowCount(), k.rows);
                if (action == Meanwhile::BuildsAndExits) {
                    other->keluar->click();
                    ui::flushDeletedForms();
                    // The exit destroyed the window, and the null tells the steps below that no
                    // other window holds the table.
                    other = nullptr;
                }
            }
            // The grid reads the table again; only now could foreign rows get into it.
            mine->DBGrid1->refresh();
            EXPECT_EQ(mine->DBGrid1->rowCount(), k.rows);
            k.check(mine);
            mine->keluar->click();
            ui::flushDeletedForms();
            // The other window's rows stay while it is open; nothing else is left.
            EXPECT_EQ(bk->count(table), other ? k.rows : 0);
            if (other) {
                other->keluar->click();
                ui::flushDeletedForms();
            }
            EXPECT_EQ(bk->count(table), 0);
        }
    }
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

// Two printouts of the same ledger at once (the same display open in two programs on the office
// folder) are two files under DataLaporan: each printout goes to the printer as its own file, and
// the second does not write over the first before the printer has it.
TEST_F(Ledgers, EachPrintoutIsAFileOfItsOwn) {
    accountWith("1.1", "Kas", 500, {{1, 200, 0}});
    accountWith("2.1", "Utang", -300, {{2, 0, 40}});
    posted("KM-000001", 1, QDate(2024, 1, 5), "1.1", 200 * Rp, 0);
    posted("KK-000002", 2, QDate(2024, 2, 5), "2.1", 0, 40 * Rp);
    // A file that can't be opened gives an empty array, which the checks for non-empty content
    // turn into a failure.
    const auto bytes = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    for (LedgerKind kind : {LedgerKind::DayBook, LedgerKind::General, LedgerKind::Subsidiary}) {
        const LedgerMember& m = ledgerMember(kind);
        SCOPED_TRACE(m.systemName);
        office->launcher().starts.clear();
        // Two separate windows of one kind are needed, which the registry's single instance can't
        // provide.
        const auto window = [kind]() -> LedgerDisplay* {
            switch (kind) {
            case LedgerKind::DayBook: return new Frm_Dispbkharian();
            case LedgerKind::General: return new Frm_Dispbkbesar();
            case LedgerKind::Subsidiary: return new Frm_Dispbkbantu();
            }
            return nullptr;
        };
        // QPointer turns null when its window is destroyed, so the cleanup at the end touches only
        // windows that still exist.
        QPointer<LedgerDisplay> mine = window(), other = window();
        for (auto [f, perk] : {std::pair{mine.data(), "1.1"}, std::pair{other.data(), "2.1"}}) {
            f->show();
            f->txt_perk->setText(QString::fromLatin1(perk));
            f->Proses();
        }
        mine->C_ctk_Click();
        ASSERT_EQ(prints().size(), 1u);
        const QString first = prints()[0].target;
        // The first file is read before the second printout starts and compared afterwards; the
        // name alone would not show that its content was overwritten.
        const QByteArray printed = bytes(first);
        ASSERT_FALSE(printed.isEmpty());
        other->C_ctk_Click();
        ASSERT_EQ(prints().size(), 2u);
        const QString second = prints()[1].target;
        EXPECT_NE(first, second);
        EXPECT_EQ(bytes(first), printed) << "the first printout as it went to the printer";
        EXPECT_FALSE(bytes(second).isEmpty());
        // The accounts differ, so equal content would mean that one window printed the other's
        // rows.
        EXPECT_NE(bytes(second), printed);
        // The name is the ledger's print file without its extension, then a hyphen and whatever
        // tells the printouts apart.
        const QString base = QFileInfo(QString::fromLatin1(m.printFile)).completeBaseName();
        for (const QString& p : {first, second}) {
            EXPECT_EQ(QFileInfo(p).absolutePath(), QFileInfo(office->path("DataLaporan")).absoluteFilePath());
            EXPECT_TRUE(QFileInfo(p).fileName().startsWith(base + "-")) << p.toStdString();
        }
        for (LedgerDisplay* f : {mine.data(), other.data()})
            if (f) f->unload();
        ui::flushDeletedForms();
    }
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

}  // namespace
