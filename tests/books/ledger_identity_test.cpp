// The ledgers and both reports agree with bare SQLite sums over a generated year of books
// (500 accounts, 20,000 journal lines posted by the posting step), with groups 1, 1.1, 1.1.01
// and 1.10, both opening sides, receipts and expenditure categories and a remainder.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <map>

#include "books/LedgerDisplay.h"
#include "books/frm_lapbk.h"
#include "books/frm_lapkas.h"
#include "books_fixture.h"
#include "install/JournalGenerator.h"
#include "platform/office/LinePrinter.h"
#include "platform/office/SpreadsheetReader.h"
#include "platform/office/Workbook.h"
#include "platform/sys/Launcher.h"

namespace {

using books::Money;
using bookstest::Rp;

// Holds one generated year of books and gives the test two routes to a figure: what the windows
// and reports show, and sums taken straight from Perkiraan and Jurnal without the ledger code.
class LedgerIdentity : public bookstest::Office {
protected:
    void SetUp() override {
        Office::SetUp();
        // SQLite then doesn't wait for the disk at each commit. That only risks the file in a
        // power cut, and it keeps thousands of postings quick.
        bk->exec("PRAGMA synchronous = OFF");
        install::JournalGenerator g;
        g.fillAccounts(*bk);
        // The generator ends with SetUp, so the numbers are kept in the fixture for the test's
        // loops.
        accounts = g.accounts();
        // Numbers that sit beside the generated ones: a prefix group of its own and a number
        // that others begin with, on both opening sides.
        account("1.10", "Bank Desa", 1250 * Rp, 0, 0);
        account("1.1.01", "Kas Kecil", -730 * Rp, 0, 3);
        // Stamps one voucher code, number and date on copies of the lines, adds them to the open
        // entry and posts that entry as a whole. A failed ASSERT leaves only the lambda; SetUp
        // goes on.
        auto post = [&](const QString& code, qint64 no, const QDate& date, const std::vector<books::Line>& lines) {
            for (auto l : lines) {
                l.bukti = code;
                l.noBukti = no;
                l.tanggal = date;
                entry().add(*bk, l);
            }
            ASSERT_EQ(entry().post(*bk, date, QDateTime(date, QTime(10, 0))).result, books::PostResult::Posted);
        };
        // This voucher alone takes 1.10 from 1,250 to 1,650 and 1.1.01 from -730 to -1,130, so
        // both signs of balance occur.
        post("MM-900001", 900001, QDate(2024, 2, 10),
             {{"1.10", "setor", "", 0, {}, true, 400 * Rp}, {"1.1.01", "ambil", "", 0, {}, false, 400 * Rp}});
        // Posting follows the lines of one entry before the next entry's lines are added, so two
        // vouchers never stand in the open entry together.
        for (const install::GeneratedEntry& e : g.entries()) {
            const QString code = books::voucherCode(e.type, books::runom(e.number));
            for (const auto& l : e.lines)
                entry().add(*bk, {l.nomor, l.uraian, code, e.number, e.date, l.debit, l.amount});
            ASSERT_EQ(entry().post(*bk, e.date, QDateTime(e.date, QTime(10, 0))).result, books::PostResult::Posted);
        }
        accounts.push_back("1.10");
        accounts.push_back("1.1.01");
        // The 2,500,000 is the remainder which the cash report's receipts start from; the test
        // adds the same amount to its own sums.
        bk->update(QString::fromUtf8(BukuSetting::Table), {},
                   {{BukuSetting::User, QVariant::fromValue<qint64>(2500000 * Rp)}, {BukuSetting::TahunBuku, "2024"}});
    }
    // SUM over no rows is NULL in SQLite, so an account without journal lines counts as 0 here.
    qint64 bare(const QString& sql, const std::vector<QVariant>& params = {}) const {
        const auto r = bk->query(sql, params);
        return r.empty() || r[0][0].isNull() ? 0 : r[0][0].toLongLong();
    }
    // Opening + debits - credits of the accounts whose number begins with the prefix.
    qint64 groupBalance(const QString& prefix) const {
        // A plain prefix comparison without wildcards: "1.1" takes 1.1, 1.1.01 and 1.10 alike, and
        // the empty prefix equals the empty start of any number, which gives the whole chart.
        return bare("SELECT SUM(\"Saldo Awal\") FROM Perkiraan WHERE substr(Nomor, 1, length(?1)) = ?1", {prefix}) +
               bare("SELECT SUM(Debet) - SUM(Kredit) FROM Jurnal WHERE substr(Nomor, 1, length(?1)) = ?1", {prefix});
    }
    // Rows come in the order the build wrote them, so front() is the first row built and back()
    // the closing one.
    std::vector<std::vector<QVariant>> table(const char* name) const {
        return bk->query(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(QString::fromUtf8(name)));
    }
    QString shownWorkbook() const {
        QString file;
        // The last document started wins, so the starts are cleared before a report whose workbook
        // is wanted.
        for (const auto& s : office->launcher().starts)
            if (s.kind == sys::RecordingLauncher::Start::Document) file = s.target;
        return file;
    }
    template <class T>
    T* enter(const QString& entry) {
        // Calls the Enter handler directly. It may put a fresh window in place of f, so the window
        // is looked up again and f is not used afterwards.
        T* f = forms::get<T>();
        f->show();
        f->txt_perk->setText(entry);
        f->txt_perk_Enter();
        return forms::find<T>();
    }
    std::vector<QString> accounts;
};

TEST_F(LedgerIdentity, LedgersAndReportsMatchTheBareSums) {
    ASSERT_GE(bare("SELECT COUNT(*) FROM Jurnal"), 20000);
    // Per account that no other number begins with: day book closing = general ledger December
    // = the subsidiary ledger's balance = opening + debits - credits.
    std::vector<QString> leaves;
    for (const QString& a : accounts) {
        // An account's own number begins with itself, so a count of 1 means a leaf. The day book
        // lists one exact number while the other two ledgers take the group, so the three agree
        // only on leaves.
        if (bare("SELECT COUNT(*) FROM Perkiraan WHERE substr(Nomor, 1, length(?1)) = ?1", {a}) == 1) leaves.push_back(a);
    }
    ASSERT_GT(leaves.size(), 400u);
    int checked = 0;
    // More than 400 leaves in steps of seven give at least 58 rounds, which the check for more
    // than 50 below relies on.
    for (size_t i = 0; i < leaves.size(); i += 7) {   // every seventh: the build is the same for all
        const QString& a = leaves[i];
        const qint64 expected = groupBalance(a);
        auto* d = enter<Frm_Dispbkharian>(a);
        EXPECT_EQ(d->lbl_nilai->text(), books::plainAmount(expected)) << a.toStdString();
        auto* g = enter<Frm_Dispbkbesar>(a);
        // The last row is December, and its Nilai is the running balance, hence the year's closing
        // balance.
        EXPECT_EQ(table(Tranbesar::Table).back()[JurnalLine::Nilai].toLongLong(), expected) << a.toStdString();
        EXPECT_EQ(g->lbl_nilai->text(), books::plainAmount(expected));
        enter<Frm_Dispbkbantu>(a);
        EXPECT_EQ(table(Tranperk::Table).front()[Tranperk::SALDO].toLongLong(), expected) << a.toStdString();
        ++checked;
    }
    EXPECT_GT(checked, 50);
    // The day book shows a box for an account without lines. Those are dropped so that the check
    // after the groups speaks for the groups alone.
    boxes->clear();
    // Groups, the whole chart among them.
    for (const QString& prefix : {QString("1"), QString("1.1"), QString("1.1.01"), QString("1.10"), QString()}) {
        enter<Frm_Dispbkbesar>(prefix);
        EXPECT_EQ(table(Tranbesar::Table).back()[JurnalLine::Nilai].toLongLong(), groupBalance(prefix)) << prefix.toStdString();
        auto* s = enter<Frm_Dispbkbantu>(prefix);
        const auto rows = table(Tranperk::Table);
        const auto& totals = rows.back();
        qint64 d = 0, k = 0;
        // Leaves out the last two rows, the separator and the totals. Adding 2 to i instead of
        // subtracting it from the unsigned size avoids a wrap when there are fewer than two rows.
        for (size_t i = 0; i + 2 < rows.size(); ++i) {
            d += rows[i][Tranperk::saldodebet].toLongLong();
            k += rows[i][Tranperk::saldokredit].toLongLong();
        }
        EXPECT_EQ(totals[Tranperk::saldodebet].toLongLong(), d);
        EXPECT_EQ(totals[Tranperk::saldokredit].toLongLong(), k);
        EXPECT_EQ(totals[Tranperk::SALDO].toLongLong(), groupBalance(prefix));
        // The printout's grand totals are the same sums.
        s->C_ctk->click();
        EXPECT_EQ(s->l_ld->text(), books::plainAmount(d)) << prefix.toStdString();
        EXPECT_EQ(s->L_lk->text(), books::plainAmount(k));
    }
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();

    // Budget report: each account's realisation is its movement with the category's sign.
    office->launcher().starts.clear();
    auto* lb = forms::get<frm_lapbk>();
    lb->show();
    lb->Proses();
    office::SpreadsheetReader reader;
    ASSERT_TRUE(reader.open(shownWorkbook()));
    std::map<QString, double> realised;
    // Account rows have a positive number in the first column and an account number in the second;
    // heading texts convert to 0 and fall out.
    for (const auto& row : reader.readAll("BUKU"))
        if (row.size() >= 5 && row[0].toInt() > 0 && !row[1].toString().isEmpty()) realised[row[1].toString()] = row[4].toDouble();
    ASSERT_GT(realised.size(), 400u);
    for (const auto& [nomor, e] : realised) {
        // A nonzero Aktive turns the sign: a credit of 500 is a movement of -500 and a realisation
        // of 500.
        const bool receipts = bare("SELECT a.Aktive FROM Perkiraan p JOIN \"Set Alokasi\" a ON a.kode = p.KategoriLaporan "
                                   "WHERE p.Nomor = ?1", {nomor}) != 0;
        const qint64 move = bare("SELECT SUM(Debet) - SUM(Kredit) FROM Jurnal WHERE Nomor = ?1", {nomor});
        EXPECT_NEAR(e, double(receipts ? -move : move) / Rp, 1e-3) << nomor.toStdString();
    }

    // Cash report: each month's totals are the cumulative sums plus the remainder; the last is the year.
    office->launcher().starts.clear();
    // Queued before Proses runs, since nobody is there to press a button while it does.
    boxes->push(ui::Answer::Abort);
    auto* lk = forms::get<frm_lapkas>();
    lk->show();
    lk->Proses();
    office::Workbook book;
    ASSERT_TRUE(book.open(shownWorkbook()));
    office::Sheet* sh = book.sheet("LapKas");
    ASSERT_NE(sh, nullptr);
    std::vector<std::pair<double, double>> totals;
    // The line starting "Output data " ends the search; the row limit ends it when that line
    // doesn't appear.
    for (int r = 8; r < 60000; ++r) {
        if (sh->value(r, 1).toString() == "JUMLAH PENERIMAAN") totals.push_back({sh->value(r, 4).toDouble(), sh->value(r, 9).toDouble()});
        if (sh->value(r, 1).toString().startsWith("Output data ")) break;
    }
    ASSERT_EQ(totals.size(), 12u);
    for (int m = 1; m <= 12; ++m) {
        // The first day of the next month is an exclusive bound, so month lengths don't matter:
        // December gives 2025-01-01. ISO dates compare as text in date order.
        const QString until = QDate(2024, m, 1).addMonths(1).toString(Qt::ISODate);
        const qint64 in = 2500000 * Rp + bare("SELECT SUM(Kredit) FROM Jurnal WHERE Kredit > 0 AND Tanggal < ?1", {until});
        const qint64 out = bare("SELECT SUM(Debet) FROM Jurnal WHERE Debet > 0 AND Tanggal < ?1", {until});
        EXPECT_NEAR(totals[m - 1].first, double(in) / Rp, 1e-2) << m;
        EXPECT_NEAR(totals[m - 1].second, double(out) / Rp, 1e-2) << m;
    }
    // Without a date bound, so a line dated after the year would show up as a difference from
    // December's total.
    const qint64 yearIn = 2500000 * Rp + bare("SELECT SUM(Kredit) FROM Jurnal WHERE Kredit > 0");
    EXPECT_NEAR(totals.back().first, double(yearIn) / Rp, 1e-2);
}

}  // namespace
