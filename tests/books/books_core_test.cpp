// The shared steps of the books: amounts, account totals, voucher numbers, posting, the voucher
// view and the year-end resets, over an installed pembukuan.mdb.

#include "books_fixture.h"

#include <QDir>
#include <QFile>

#include <limits>
#include <map>

#include "common/LayoutsRegion.h"
#include "common/WorkRows.h"
#include "platform/sys/Paths.h"
#include "platform/sys/WholeFile.h"

namespace {

using namespace bookstest;
namespace L = JurnalLine;

// Adds nothing to Office; it gives the database tests of this file their own group name. The runom
// test uses plain TEST because it needs no installed books.
class BooksCore : public Office {};

TEST(BooksRunom, ZeroFillsBelowOneHundredThousand) {
    // The cases 0, 7 and -3 each carry five zeros before the number's own text, so the minus sign
    // makes -3 seven characters long. From 100000 on nothing is put in front, and 1234567 keeps
    // its seven digits.
    const std::pair<qint64, const char*> cases[] = {
        {0, "000000"}, {7, "000007"}, {12, "000012"}, {999, "000999"}, {99999, "099999"},
        {100000, "100000"}, {1234567, "1234567"}, {-3, "00000-3"}};
    for (const auto& [v, t] : cases) EXPECT_EQ(books::runom(v), QString::fromUtf8(t)) << v;
}

TEST_F(BooksCore, InstalledTablesAndDeliveredRows) {
    for (const char* t : {Perkiraan::Table, Transaksi::Table, Jurnal::Table, Tranperk::Table,
                          SetAlokasi::Table, BukuSetting::Table})
        EXPECT_TRUE(bk->hasTable(QString::fromUtf8(t))) << t;
    // The tests below read and write account fields by bare position (3, 8, 9, 26, 31), so the
    // count and the order of the fields are part of the contract. Inserting a field in the middle
    // would shift those positions without any compile error.
    EXPECT_EQ(bk->fieldCount(QString::fromUtf8(Perkiraan::Table)), 33);
    EXPECT_EQ(bk->layout(QString::fromUtf8(Perkiraan::Table)).at(31).name, "Rencana");
    EXPECT_EQ(bk->layout(QString::fromUtf8(Perkiraan::Table)).at(3).name, "Saldo Awal");
    EXPECT_EQ(bk->layout(QString::fromUtf8(BukuSetting::Table)).at(31).name, "User");
    EXPECT_EQ(bk->layout(QString::fromUtf8(BukuSetting::Table)).at(32).name, "Tahun Buku");
    EXPECT_EQ(rows(BukuSetting::Table).size(), 1u);
    const auto cats = rows(SetAlokasi::Table);
    ASSERT_GE(cats.size(), 3u);
    // Codes run 0, 1, 2 and so on without a gap, in the order the rows are stored, so a row's
    // position and its code can stand for each other.
    for (size_t k = 0; k < cats.size(); ++k) EXPECT_EQ(cats[k][SetAlokasi::Kode].toInt(), int(k));
    // sqlite_master is SQLite's own catalogue. Asking it by name proves that the indexes were
    // really created, which a query on the tables would not show, since it gives the same rows
    // without them.
    const auto idx = bk->query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'"));
    QStringList names;
    for (const auto& r : idx) names << r[0].toString();
    EXPECT_TRUE(names.contains("ix Perkiraan Nomor")) << names.join(",").toStdString();
    EXPECT_TRUE(names.contains("ix Jurnal Bukti"));
    EXPECT_TRUE(names.contains("ix Jurnal Nomor"));

    auto show = office->open(QString::fromUtf8(dbfile::Pembkshow));
    EXPECT_TRUE(show->hasTable(QString::fromUtf8(Transaksi::Table)));
    EXPECT_EQ(show->count(QString::fromUtf8(BukuSetting::Table)), 1);
    auto settatik = office->open(QString::fromUtf8(dbfile::Settatik));
    const auto types = settatik->select(QString::fromUtf8(BuktiPembukuan::Table));
    ASSERT_FALSE(types.empty());
    // The order of the voucher types matters as well as their presence: KK has to be the first row
    // delivered.
    EXPECT_EQ(db::asText(types.front()[BuktiPembukuan::Jenis]), "KK");
    auto kw = office->open(QString::fromUtf8(dbfile::Kwitansi));
    EXPECT_EQ(kw->count(QStringLiteral("Office_Address_List")), 1);
}

// The opening balance is one signed number, while the totals have two sides. A negative opening
// counts as credit and a positive one as debit, each added to the month columns of its side.
TEST_F(BooksCore, AccountTotalsCountTheOpeningOnItsSide) {
    account("1.1", "Kas", -500000 * Rp);
    account("1.2", "Bank", 0);
    account("5.1", "Belanja", 750 * Rp);
    // Belanja opens with 750 on the debit side. With 100 in March's debit and 30 in December's
    // credit, the totals become 750 + 100 = 850 debit and 30 credit, so both sides are kept and
    // not netted to 820.
    bk->update(QString::fromUtf8(Perkiraan::Table), db::Criteria::eq(Perkiraan::Nomor, "5.1"),
               {{Perkiraan::debitOf(3), 100 * Rp}, {Perkiraan::creditOf(12), 30 * Rp}});
    auto kas = books::findAccount(*bk, "1.1");
    ASSERT_TRUE(kas);
    EXPECT_EQ(kas->debit, 0);
    EXPECT_EQ(kas->credit, 500000 * Rp);
    EXPECT_EQ(kas->nama, "Kas");
    auto bank = books::findAccount(*bk, "1.2");
    EXPECT_EQ(bank->debit, 0);
    EXPECT_EQ(bank->credit, 0);
    auto bel = books::findAccount(*bk, "5.1");
    EXPECT_EQ(bel->debit, 850 * Rp);
    EXPECT_EQ(bel->credit, 30 * Rp);
    // The number is matched exactly: a trailing blank is not trimmed away, and an empty number
    // finds no account.
    EXPECT_FALSE(books::findAccount(*bk, "1.1 "));
    EXPECT_FALSE(books::findAccount(*bk, ""));
    // The number is a bound value: an apostrophe is just a character.
    account("O'1", "Apostrof");
    EXPECT_TRUE(books::accountExists(*bk, "O'1"));
    // Upper and lower case differ in account numbers, unlike the voucher view further down, which
    // matches its type in either case.
    EXPECT_FALSE(books::accountExists(*bk, "o'1"));
}

TEST_F(BooksCore, NextVoucherNumbers) {
    // With no voucher posted yet, both ways of counting start at 1.
    EXPECT_EQ(books::nextVoucherNumber(*bk, "KK"), 1);
    EXPECT_EQ(books::nextVoucherNumberByLast(*bk, "KK"), 1);
    // Posted 1 to 12, the last in posting order being 5; another type and a lower-case code.
    for (int n : {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 5}) posted(books::voucherCode("KK", books::runom(n)), n, QDate(2024, 1, 2));
    posted("KM-000040", 40, QDate(2024, 1, 2));
    posted("kk-000099", 99, QDate(2024, 1, 2));
    // This count takes the highest number of the type: 12 gives 13. The lower-case kk-000099 is
    // not counted as KK, or the answer would be 100, and KM-000040 belongs to a series of its own.
    EXPECT_EQ(books::nextVoucherNumber(*bk, "KK"), 13);
    // This count follows the row posted last, number 5, and gives 6, which the loop has posted as
    // well. Its result is therefore not a promise that the number is free; voucherUsed answers
    // that.
    EXPECT_EQ(books::nextVoucherNumberByLast(*bk, "KK"), 6);
    EXPECT_EQ(books::nextVoucherNumber(*bk, "KM"), 41);
    EXPECT_EQ(books::nextVoucherNumber(*bk, "BK"), 1);

    EXPECT_TRUE(books::voucherUsed(*bk, "KK-000012"));
    // The whole code is compared as text, so KK-12 is not the same voucher as KK-000012 although
    // both carry the number 12.
    EXPECT_FALSE(books::voucherUsed(*bk, "KK-12"));
    EXPECT_FALSE(books::voucherUsed(*bk, "kk-000012"));
    EXPECT_FALSE(books::voucherUsed(*bk, "KK-000013"));
}

// Three dates are kept apart here: the line's own date (4 March) goes into the journal row, the
// date box (20 March) picks the month columns, and the moment of posting (5 March, 14:05:09) goes
// into the journal code.
TEST_F(BooksCore, PostingMovesTheEntryIntoTheJournalAndTheMonthColumns) {
    account("5.1", "Belanja");
    account("1.1", "Kas");
    entry().add(*bk, {"5.1", "Beli ATK", "KK-000001", 1, QDate(2024, 3, 4), true, 750 * Rp});
    entry().add(*bk, {"1.1", "Beli ATK", "KK-000001", 1, QDate(2024, 3, 4), false, 750 * Rp});
    const auto totals = entry().totals(*bk);
    EXPECT_EQ(totals.debit, 750 * Rp);
    EXPECT_EQ(totals.credit, 750 * Rp);

    const auto out = entry().post(*bk, QDate(2024, 3, 20), QDateTime(QDate(2024, 3, 5), QTime(14, 5, 9)));
    ASSERT_EQ(out.result, books::PostResult::Posted) << out.message.toStdString();
    EXPECT_EQ(out.lines, 2);
    const auto j = rows(Jurnal::Table);
    ASSERT_EQ(j.size(), 2u);
    // The code is the posting day, the posting time and the account number joined without
    // separators: 20240305, 14:05:09 and 5.1.
    EXPECT_EQ(db::asText(j[0][L::KodeJurnal]), "2024030514:05:095.1");
    EXPECT_EQ(db::asText(j[1][L::KodeJurnal]), "2024030514:05:091.1");
    EXPECT_EQ(j[0][L::Debet].toLongLong(), 750 * Rp);
    EXPECT_EQ(j[0][L::Kredit].toLongLong(), 0);
    EXPECT_EQ(j[1][L::Kredit].toLongLong(), 750 * Rp);
    EXPECT_EQ(j[0][L::Tanggal].toDate(), QDate(2024, 3, 4));
    EXPECT_TRUE(j[0][L::Nilai].isNull());
    // Fields 8 and 9 are March's debit and credit. Each account grows on the side of its line, and
    // the other side stays 0.
    EXPECT_EQ(accountRow("5.1")[8].toLongLong(), 750 * Rp);
    EXPECT_EQ(accountRow("5.1")[9].toLongLong(), 0);
    EXPECT_EQ(accountRow("1.1")[9].toLongLong(), 750 * Rp);
    EXPECT_EQ(accountRow("1.1")[8].toLongLong(), 0);
    // The entry's lines are moved, not copied: after a successful posting nothing is left open to
    // be posted twice.
    EXPECT_EQ(books::entryLineCount(*bk), 0);
}

TEST_F(BooksCore, PostingKeepsTheEdgeCasesOfAnEntry) {
    // An unknown account, two lines on one account, one account number held by two rows, the
    // date box in December while the lines are dated March.
    account("5.1", "Belanja");
    account("5.1", "Belanja (dua kali)");
    entry().add(*bk, {"5.1", "a", "MM-000001", 1, QDate(2024, 3, 4), true, 100 * Rp});
    entry().add(*bk, {"5.1", "b", "MM-000001", 1, QDate(2024, 3, 4), true, 50 * Rp});
    entry().add(*bk, {"9.9", "c", "MM-000001", 1, QDate(2024, 3, 4), false, 150 * Rp});
    // The date box says December while the lines say March, which shows that the month columns
    // follow the date box.
    const auto out = entry().post(*bk, QDate(2024, 12, 1), QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    ASSERT_EQ(out.result, books::PostResult::Posted);
    // The line on 9.9 reaches the journal although no such account exists; it simply has no month
    // columns to grow.
    EXPECT_EQ(rows(Jurnal::Table).size(), 3u);
    for (const auto& r : bk->select(QString::fromUtf8(Perkiraan::Table))) {
        // Both lines on 5.1 add up, 100 + 50 = 150, and each of the two rows bearing that number
        // receives the full sum rather than a share of it.
        EXPECT_EQ(r[26].toLongLong(), 150 * Rp);   // December debit, both rows of the number
        EXPECT_EQ(r[8].toLongLong(), 0);
    }
    // Two lines on one account posted at the same moment get the same journal code, so the code
    // cannot serve as a unique key.
    EXPECT_EQ(db::asText(rows(Jurnal::Table)[0][L::KodeJurnal]), db::asText(rows(Jurnal::Table)[1][L::KodeJurnal]));
}

// A line with 0 on both sides leaves the open entry unposted; its voucher code is not checked.
TEST_F(BooksCore, PostingLeavesOutLinesWithoutAnAmount) {
    account("5.1", "Belanja");
    account("1.1", "Kas");
    entry().add(*bk, {"5.1", "a", "MM-000002", 2, QDate(2024, 3, 4), true, 100 * Rp});
    entry().add(*bk, {"5.1", "kosong", "MM-000001", 1, QDate(2024, 3, 4), true, 0});
    entry().add(*bk, {"5.1", "kosong", "MM-000002", 2, QDate(2024, 3, 4), false, 0});
    entry().add(*bk, {"1.1", "a", "MM-000002", 2, QDate(2024, 3, 4), false, 100 * Rp});
    // This planted journal row makes MM-000001 a used voucher. If the code of the 0 line were
    // checked, the posting would end as VoucherTaken instead of Posted.
    std::vector<QVariant> v(L::FieldCount);
    v[L::Bukti] = QStringLiteral("MM-000001");   // posted before
    bk->insert(QString::fromUtf8(Jurnal::Table), v);
    const auto out = entry().post(*bk, QDate(2024, 3, 4), QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    ASSERT_EQ(out.result, books::PostResult::Posted) << out.message.toStdString();
    EXPECT_EQ(out.lines, 2);
    const auto j = rows(Jurnal::Table);
    // The planted row and the two lines with an amount make three. The planted one comes first, so
    // the posted lines are rows 1 and 2.
    ASSERT_EQ(j.size(), 3u);
    EXPECT_EQ(db::asText(j[1][L::Uraian]), "a");
    EXPECT_EQ(db::asText(j[2][L::Uraian]), "a");
    // The lines of 0 leave the open entry too, although they never became journal rows.
    EXPECT_EQ(books::entryLineCount(*bk), 0);
    EXPECT_EQ(accountRow("5.1")[8].toLongLong(), 100 * Rp);
    EXPECT_EQ(accountRow("5.1")[9].toLongLong(), 0);
    EXPECT_EQ(accountRow("1.1")[9].toLongLong(), 100 * Rp);
}

// An entry posts as typed, its sides equal or not: every line with an amount becomes a Jurnal
// row with its amounts unchanged and grows its account's month columns by them; a line of 0 is
// left out. Only a side whose sum is past what an amount holds is refused, writing nothing.
TEST_F(BooksCore, PostingTakesAnEntryAsTyped) {
    account("5.1", "Belanja");
    account("1.1", "Kas");
    account("4.1", "Pendapatan");
    // Money is a whole number of ten-thousandths of a rupiah, so 2500 in the cases below is a
    // quarter rupiah. The last case puts the maximum and 1 on the debit side, one unit more than
    // the type holds.
    constexpr books::Money kMax = std::numeric_limits<books::Money>::max();
    struct Line { const char* nomor; bool debit; books::Money amount; };
    struct Case { const char* name; std::vector<Line> lines; books::PostResult result; };
    const Case cases[] = {
        {"debit above credit", {{"5.1", true, 1500000 * Rp}, {"1.1", false, 1000000 * Rp}}, books::PostResult::Posted},
        {"credit above debit", {{"5.1", true, 100 * Rp}, {"1.1", false, 150 * Rp}}, books::PostResult::Posted},
        {"a payment of one debit line", {{"5.1", true, 2375500 * Rp}}, books::PostResult::Posted},
        {"a receipt of one credit line", {{"4.1", false, 10000000 * Rp}}, books::PostResult::Posted},
        {"one side and a line of 0", {{"5.1", true, 100 * Rp}, {"1.1", false, 0}}, books::PostResult::Posted},
        {"a cent apart", {{"5.1", true, 100 * Rp + 2500}, {"1.1", false, 100 * Rp}}, books::PostResult::Posted},
        {"equal over three lines", {{"5.1", true, 60 * Rp}, {"5.1", true, 40 * Rp + 2500}, {"1.1", false, 100 * Rp + 2500}},
         books::PostResult::Posted},
        {"a debit side past what an amount holds", {{"5.1", true, kMax}, {"4.1", true, 1}},
         books::PostResult::TotalTooLarge},
    };
    const QDateTime now(QDate(2024, 3, 5), QTime(9, 0));
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case runs on the same books, so each takes a new voucher number; a repeated one
        // would be refused as already posted.
        const QString code = books::voucherCode("KK", books::runom(++number));
        // The month columns keep growing from case to case, so growth is measured against this
        // snapshot and not against 0.
        const auto before = bk->select(QString::fromUtf8(Perkiraan::Table));
        const auto postedBefore = rows(Jurnal::Table).size();
        for (const Line& l : c.lines)
            entry().add(*bk, {l.nomor, "x", code, number, QDate(2024, 3, 4), l.debit, l.amount});
        const auto out = entry().post(*bk, QDate(2024, 3, 4), now);
        // In the last case 5.1 already holds March amounts from earlier cases, so its month sum
        // would overflow too. TotalTooLarge shows that the sum of the side is checked before the
        // account's month sum.
        EXPECT_EQ(out.result, c.result) << out.message.toStdString();
        if (c.result != books::PostResult::Posted) {
            EXPECT_EQ(rows(Jurnal::Table).size(), postedBefore);
            EXPECT_TRUE(bk->select(QString::fromUtf8(Perkiraan::Table)) == before) << "the month columns changed";
            EXPECT_EQ(books::entryLineCount(*bk), static_cast<long long>(c.lines.size()));
            // A refused entry stays open with all its lines, so it is emptied here; otherwise they
            // would mix with the lines of any case added after this one.
            entry().clear(*bk);
            continue;
        }
        EXPECT_EQ(books::entryLineCount(*bk), 0);
        // The lines with an amount, in their order, as the Jurnal rows they became.
        std::vector<Line> typed;
        for (const Line& l : c.lines)
            if (l.amount != 0) typed.push_back(l);
        const auto j = rows(Jurnal::Table);
        ASSERT_EQ(j.size(), postedBefore + typed.size());
        // Reading an account that is not in the map yet creates it with 0 and 0, so an account the
        // case did not touch is expected to have grown by nothing.
        std::map<QString, std::pair<books::Money, books::Money>> grown;   // by account: debit, credit
        for (size_t i = 0; i < typed.size(); ++i) {
            const auto& r = j[postedBefore + i];
            EXPECT_EQ(db::asText(r[L::Nomor]), typed[i].nomor);
            EXPECT_EQ(db::asText(r[L::Bukti]), code);
            EXPECT_EQ(r[L::Debet].toLongLong(), typed[i].debit ? typed[i].amount : 0);
            EXPECT_EQ(r[L::Kredit].toLongLong(), typed[i].debit ? 0 : typed[i].amount);
            (typed[i].debit ? grown[typed[i].nomor].first : grown[typed[i].nomor].second) += typed[i].amount;
        }
        // March's columns grew by what was typed on each account, and nothing else changed.
        for (size_t a = 0; a < before.size(); ++a) {
            const QString nomor = db::asText(before[a][Perkiraan::Nomor]);
            SCOPED_TRACE(nomor.toStdString());
            auto afterRow = accountRow(nomor);
            // For the three-line case, 5.1 gets 60 and 40.25, so its March debit must rise by
            // 100.25 rupiah, stored as 1002500.
            EXPECT_EQ(afterRow[Perkiraan::debitOf(3)].toLongLong(),
                      before[a][Perkiraan::debitOf(3)].toLongLong() + grown[nomor].first);
            EXPECT_EQ(afterRow[Perkiraan::creditOf(3)].toLongLong(),
                      before[a][Perkiraan::creditOf(3)].toLongLong() + grown[nomor].second);
            // With March's two fields set back to their old values, one comparison of the whole
            // row covers the remaining fields, including any field added later.
            afterRow[Perkiraan::debitOf(3)] = before[a][Perkiraan::debitOf(3)];
            afterRow[Perkiraan::creditOf(3)] = before[a][Perkiraan::creditOf(3)];
            EXPECT_TRUE(afterRow == before[a]) << "another field of the account changed";
        }
    }
}

// An account whose month sum would pass what an amount holds refuses the posting: nothing is
// written and the entry stays open, the account named.
TEST_F(BooksCore, PostingThatWouldCarryAMonthSumPastAnAmountWritesNothing) {
    account("5.1", "Belanja");
    // The empty criteria update every account, so this has to run while 5.1 is the only one. If
    // 1.1 were created first, it would get the huge March sum as well.
    bk->update(QString::fromUtf8(Perkiraan::Table), {}, {{Perkiraan::debitOf(3), std::numeric_limits<qint64>::max() - Rp}});
    account("1.1", "Kas");
    entry().add(*bk, {"5.1", "a", "KK-000007", 7, QDate(2024, 3, 4), true, 2 * Rp});
    entry().add(*bk, {"1.1", "a", "KK-000007", 7, QDate(2024, 3, 4), false, 2 * Rp});
    const auto out = entry().post(*bk, QDate(2024, 3, 4), QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    // The entry's own sides are just 2 rupiah each, so the limit on an entry's total is not
    // reached. It is the account's column, with room for 1 rupiah more, that stops the posting.
    EXPECT_EQ(out.result, books::PostResult::Failed);
    EXPECT_EQ(out.message, "Jumlah perkiraan 5.1 bulan ini terlalu besar");
    EXPECT_TRUE(rows(Jurnal::Table).empty());
    EXPECT_EQ(books::entryLineCount(*bk), 2);
    EXPECT_EQ(accountRow("5.1")[8].toLongLong(), std::numeric_limits<qint64>::max() - Rp);
    EXPECT_EQ(accountRow("1.1")[9].toLongLong(), 0);
}

TEST_F(BooksCore, PostingRefusesWithoutWritingAnything) {
    account("5.1", "Belanja");
    entry().add(*bk, {"5.1", "a", "KK-000007", 7, QDate(2024, 3, 4), true, 100 * Rp});
    const QDateTime now(QDate(2024, 3, 5), QTime(9, 0));
    // No date in the date box.
    EXPECT_EQ(entry().post(*bk, QDate(), now).result, books::PostResult::NoDate);
    // The voucher posted meanwhile by another program.
    {
        // A second connection to the same file plays the other program. The voucher was still free
        // when the line was typed, so posting has to look again at the moment it runs.
        auto other = db::Database::open(office->path(QString::fromUtf8(dbfile::Pembukuan)));
        std::vector<QVariant> v(L::FieldCount);
        v[L::Bukti] = QStringLiteral("KK-000007");
        v[L::NoBukti] = 7;
        other->insert(QString::fromUtf8(Jurnal::Table), v);
    }
    EXPECT_EQ(entry().post(*bk, QDate(2024, 3, 4), now).result, books::PostResult::VoucherTaken);
    EXPECT_EQ(rows(Jurnal::Table).size(), 1u);
    EXPECT_EQ(books::entryLineCount(*bk), 1);
    EXPECT_EQ(accountRow("5.1")[8].toLongLong(), 0);
    // A write that fails midway (the second line's journal row is refused): nothing stays.
    bk->remove(QString::fromUtf8(Jurnal::Table), {});
    entry().add(*bk, {"999", "b", "KK-000007", 7, QDate(2024, 3, 4), false, 100 * Rp});
    // The trigger refuses the journal row of account 999, the entry's second line. In SQLite,
    // ABORT undoes just the failing statement and leaves the transaction open, so the checks that
    // follow depend on posting rolling back the first line's writes itself.
    bk->exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON \"Jurnal\" WHEN NEW.\"Nomor\" LIKE '999%' "
                            "BEGIN SELECT RAISE(ABORT, 'ditolak'); END"));
    const auto out = entry().post(*bk, QDate(2024, 3, 4), now);
    EXPECT_EQ(out.result, books::PostResult::Failed);
    EXPECT_TRUE(out.message.contains("ditolak")) << out.message.toStdString();
    EXPECT_EQ(rows(Jurnal::Table).size(), 0u);
    EXPECT_EQ(books::entryLineCount(*bk), 2);
    EXPECT_EQ(accountRow("5.1")[8].toLongLong(), 0);
}

TEST_F(BooksCore, MonthColumnsEqualJournalSumsAfterAGeneratedYear) {
    const QStringList accounts = {"1.1", "4.1", "5.1", "5.2"};
    for (const QString& a : accounts) account(a, "Akun " + a);
    // A fixed seed repeats the same run on the same C library, so a failure can be reproduced.
    std::srand(7);
    for (int e = 1; e <= 60; ++e) {
        // Days stop at 28 so that each month yields a valid date.
        const QDate d(2024, 1 + std::rand() % 12, 1 + std::rand() % 28);
        const QString code = books::voucherCode("MM", books::runom(e));
        // Adding a part below one rupiah gives amounts with fractions, so rounding anywhere
        // between the entry and the columns would show up in the sums.
        const books::Money amount = (1 + std::rand() % 100000) * Rp + std::rand() % Rp;
        entry().add(*bk, {accounts[std::rand() % 4], "x", code, e, d, true, amount});
        entry().add(*bk, {accounts[std::rand() % 4], "x", code, e, d, false, amount});
        // The date box gets the lines' own date. The columns follow the box while the query below
        // groups by the lines' date, so the two would disagree if these differed.
        ASSERT_EQ(entry().post(*bk, d, QDateTime(d, QTime(10, 0))).result, books::PostResult::Posted);
    }
    for (const QString& a : accounts)
        for (int m = 1; m <= 12; ++m) {
            // The stored date is text that begins with year, month and day, so characters 6 and 7
            // are the month: 03 in 2024-03-04. The coalesce turns the empty sum of a month without
            // lines into 0.
            const auto sums = bk->query(
                "SELECT coalesce(sum(Debet),0), coalesce(sum(Kredit),0) FROM Jurnal WHERE Nomor = ? "
                "AND substr(Tanggal, 6, 2) = ?", {a, QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'))});
            EXPECT_EQ(accountRow(a)[Perkiraan::debitOf(m)].toLongLong(), sums[0][0].toLongLong()) << a.toStdString() << m;
            EXPECT_EQ(accountRow(a)[Perkiraan::creditOf(m)].toLongLong(), sums[0][1].toLongLong());
        }
}

TEST_F(BooksCore, VoucherViewByTypeAndMonth) {
    // The rows are chosen to separate the rules: the same month in another year, a lower-case
    // code, a second type with the same first letter, and a row with no voucher code.
    posted("KK-000001", 1, QDate(2024, 3, 2));
    posted("KM-000001", 1, QDate(2024, 3, 2));
    posted("KK-000002", 2, QDate(2023, 3, 9));
    posted("kk-000003", 3, QDate(2024, 4, 1));
    posted("", 0, QDate(2024, 3, 1));
    auto show = office->open(QString::fromUtf8(dbfile::Pembkshow));
    common::WorkRows shown(QString::fromUtf8(Transaksi::Table));
    struct Case { const char* type; bool byMonth; QDate date; int count; };
    // The type matches the start of the code in either case: KK finds three rows, K adds the KM
    // one, and an empty type finds the four that have a code. By month the year counts too, so KK
    // in March 2024 leaves out the voucher of March 2023 and finds one. Without a valid date
    // nothing is found.
    const Case cases[] = {
        {"KK", false, QDate(2024, 3, 5), 3},
        {"K", false, QDate(2024, 3, 5), 4},
        {"", false, QDate(2024, 3, 5), 4},
        {"KK", true, QDate(2024, 3, 5), 1},
        {"", true, QDate(2024, 3, 5), 2},
        {"KK", true, QDate(), 0},
        {"BK", false, QDate(2024, 3, 5), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(books::rebuildView(*bk, *show, shown, QString::fromUtf8(c.type), c.byMonth, c.date), c.count) << c.type;
        // The table must hold exactly the rows of the latest call. The step from 4 rows to 1 shows
        // that a rebuild replaces the earlier view instead of adding to it.
        EXPECT_EQ(show->count(QString::fromUtf8(Transaksi::Table)), c.count) << c.type;
    }
    // An empty date is accepted when the view is not limited to a month.
    books::rebuildView(*bk, *show, shown, "KK", false, QDate());
    const auto r = show->select(QString::fromUtf8(Transaksi::Table));
    EXPECT_EQ(db::asText(r[0][L::Bukti]), "KK-000001");
    EXPECT_EQ(db::asText(r[0][L::KodeJurnal]), "x");
    EXPECT_EQ(db::asText(r[2][L::Bukti]), "kk-000003");

    EXPECT_EQ(books::showByMonth(*show), 0);
    books::setShowByMonth(*show, true);
    EXPECT_EQ(books::showByMonth(*show), 1);
    books::setShowByMonth(*show, false);
    EXPECT_EQ(books::showByMonth(*show), 0);
}

TEST_F(BooksCore, ResetsEachTouchOnlyTheirFields) {
    account("1.1", "Kas", -500 * Rp, 900 * Rp);
    // Puts values other than 0 into fields on both sides of the line between the two resets, so
    // that a field cleared by the wrong one is noticed.
    bk->update(QString::fromUtf8(Perkiraan::Table), {}, {{5, 7 * Rp}, {28, 3}, {32, 4}});
    posted("KK-000001", 1, QDate(2024, 3, 2));
    entry().add(*bk, {"1.1", "a", "KK-000002", 2, QDate(2024, 3, 4), true, Rp});

    // Clears the budget fields 31 and 32 and leaves the opening balance, the month columns and the
    // journal as they were.
    books::resetBudgets(*bk);
    auto r = accountRow("1.1");
    EXPECT_EQ(r[31].toLongLong(), 0);
    EXPECT_EQ(r[32].toLongLong(), 0);
    EXPECT_EQ(r[3].toLongLong(), -500 * Rp);
    EXPECT_EQ(r[5].toLongLong(), 7 * Rp);
    EXPECT_EQ(rows(Jurnal::Table).size(), 1u);

    // The budget was just cleared, so it gets a new value; otherwise the check that the next reset
    // leaves it alone would prove nothing.
    bk->update(QString::fromUtf8(Perkiraan::Table), {}, {{31, 9}});
    books::resetBalances(*bk);
    r = accountRow("1.1");
    // Fields 3 to 28 run from the opening balance through the month columns; the number, the name
    // and the budget lie outside and survive. The journal is emptied in the same step, so that the
    // cleared columns and the journal still agree.
    for (int f = 3; f <= 28; ++f) EXPECT_EQ(r[f].toLongLong(), 0) << f;
    EXPECT_EQ(r[31].toLongLong(), 9);
    EXPECT_EQ(db::asText(r[2]), "Kas");
    EXPECT_EQ(rows(Jurnal::Table).size(), 0u);

    // The balance reset emptied the journal, so a row is posted again to show that removing the
    // accounts does not touch it.
    posted("KK-000001", 1, QDate(2024, 3, 2));
    books::resetAccounts(*bk);
    EXPECT_EQ(rows(Perkiraan::Table).size(), 0u);
    EXPECT_EQ(rows(Jurnal::Table).size(), 1u);
    // The open line added at the start has survived all three resets.
    EXPECT_EQ(books::entryLineCount(*bk), 1);
}

TEST_F(BooksCore, BackupCopyHoldsTheOldRows) {
    account("1.1", "Kas");
    const QString name = books::backupBooks(QDateTime(QDate(2024, 12, 31), QTime(16, 30, 5)));
    // The name returned uses a backslash, while the file is opened below with a forward slash. The
    // moment passed in decides the name, down to the second.
    EXPECT_EQ(name, "Backup\\pembukuan-20241231-163005.mdb");
    // Wiping the live accounts before counting those in the copy proves that the copy is a file of
    // its own.
    books::resetAccounts(*bk);
    auto copy = db::Database::open(office->path("Backup/pembukuan-20241231-163005.mdb"));
    EXPECT_EQ(copy->count(QString::fromUtf8(Perkiraan::Table)), 1);
    // The same name again is refused rather than overwritten.
    EXPECT_THROW(books::backupBooks(QDateTime(QDate(2024, 12, 31), QTime(16, 30, 5))), db::Error);
}

}  // namespace

namespace {

// Two programs copy the books within one second: the copy whole first keeps the name; the other
// is refused, as when the copy of that second is there already, and neither is told the other's
// copy. The file of that name is whole from the moment it bears it.
TEST_F(BooksCore, OfTwoProgramsCopyingTheBooksInOneSecondOneIsRefused) {
    account("1.1", "Kas");
    const QDateTime now(QDate(2024, 12, 31), QTime(16, 30, 5));
    bool ran = false;
    bool refused = false;
    // The hook runs inside the outer backup and starts a complete second backup in the middle of
    // it, which gives the race a fixed order without threads or waiting.
    sys::setStepHook([&](const char* step) {
        // A copy in progress bears a hidden name with a leading dot and a suffix; finding one
        // shows that the outer backup has written its data but does not yet bear the final name.
        const QStringList writing = QDir(office->path("Backup")).entryList({".pembukuan-20241231-163005.mdb.*"},
                                                                           QDir::Files | QDir::Hidden);
        // The inner backup passes through the same steps and calls this hook again. The flag is
        // set before that call, so the hook does not start a third backup.
        if (ran || QByteArray(step) != "copy written" || writing.isEmpty()) return;
        ran = true;
        try {
            books::backupBooks(now);   // the other program's
        } catch (const db::Error&) {
            refused = true;
        }
    });
    // The copy named first is kept: here the other program's, whole before this one's.
    EXPECT_THROW(books::backupBooks(now), db::Error);
    // The hook refers to local variables of this test, so it must be removed before they go out of
    // scope. The check above does not end the test when it fails, so this line is reached then
    // too.
    sys::setStepHook({});
    ASSERT_TRUE(ran);
    EXPECT_FALSE(refused);
    // Exactly one file bears the name, and the count below shows that it can be opened and holds
    // the account.
    EXPECT_EQ(QDir(office->path("Backup")).entryList({"pembukuan-*"}, QDir::Files), QStringList{"pembukuan-20241231-163005.mdb"});
    EXPECT_EQ(db::Database::open(office->path("Backup/pembukuan-20241231-163005.mdb"))->count(QString::fromUtf8(Perkiraan::Table)), 1);
}

}  // namespace
