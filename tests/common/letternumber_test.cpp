// Taking a letter number: counter, log row and merge record in the caller's transaction.

#include <QFile>

#include <set>

#include "support/TempOffice.h"
#include "common/Layouts.h"
#include "common/LetterNumber.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"

namespace {

// Each test starts with an empty log and counter 9 at 41, so the first number taken from it is 42.
// The log member is a connection of its own, apart from the one the letters use: it prepares the
// state and afterwards sees only what was committed.
class LetterNumberTest : public OfficeTest {
protected:
    void SetUp() override {
        // The base comes first because the office it sets up is used on the next line.
        OfficeTest::SetUp();
        log = office->open(QString::fromUtf8(dbfile::Desalog));
        // No conditions means every row goes, so the row counts in the tests are those of their
        // own letters.
        log->remove(QString::fromUtf8(LogSurat::Table), {});
        setCounter(9, 41);
    }
    void setCounter(int pos, const QVariant& v) {
        log->update(QString::fromUtf8(NomorSurat::Table), {}, {{NomorSurat::counter(pos), v}});
    }
    void setChoice(int type, const QVariant& v) {
        log->update(QString::fromUtf8(SetingSurat::Table), {}, {{SetingSurat::counterChoice(type), v}});
    }
    // The counter's position is also its column in the row, and the first row is the one that
    // counts.
    long long counter(int pos) {
        return db::asInteger(log->select(QString::fromUtf8(NomorSurat::Table))[0][pos]);
    }
    std::vector<db::Row> logRows() {
        return log->select(QString::fromUtf8(LogSurat::Table));
    }
    // A connection on the resident database with the letter log and the merge file attached,
    // as the letters open them.
    db::DatabasePtr letterConnection() {
        // With all three files on one connection, one transaction can cover the counter, the log
        // row and the merge record. The names given to attach are the ones the tests pass on to
        // the letternumber calls.
        auto d = db::Database::open(office->path(QString::fromUtf8(dbfile::Penduduk)));
        d->attach(office->path(QString::fromUtf8(dbfile::Desalog)), QStringLiteral("desalog"));
        d->attach(office->path(QString::fromUtf8(dbfile::Keterangan)), QStringLiteral("merge"));
        return d;
    }
    db::DatabasePtr log;
    const QDateTime now{QDate(2026, 3, 2), QTime(9, 30, 15)};
};

TEST_F(LetterNumberTest, TakeRaisesTheCounterAndLogsTheNewNumberWithItsGroup) {
    auto d = letterConnection();
    EXPECT_EQ(letternumber::proposed(*d, "desalog", 9), 42);
    EXPECT_EQ(letternumber::proposed(*d, "desalog", 9), 42) << "a proposal reserves nothing";
    db::Transaction tx(*d);
    // The first 9 picks the counter to raise, the second is the group stored in the log row. The
    // number returned is the raised value, 41 + 1.
    const long long n = letternumber::take(*d, "desalog", 9, "Surat Keterangan Penduduk BUDI NIK.3202", 9, now);
    letternumber::writeMergeRecord(*d, "merge", {{6, n}, {8, "BUDI"}});
    tx.commit();
    EXPECT_EQ(n, 42);
    EXPECT_EQ(counter(9), 42);
    const auto rows = logRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(db::asText(rows[0][LogSurat::Tanggal]), "2026-03-02");
    EXPECT_EQ(db::asText(rows[0][LogSurat::Nomor]), "42");
    EXPECT_EQ(db::asText(rows[0][LogSurat::Uraian]), "Surat Keterangan Penduduk BUDI NIK.3202");
    EXPECT_EQ(db::asInteger(rows[0][LogSurat::Kelompok]), 9);
    // Only the last eight characters, the time, are compared, whatever the stored text has before
    // them.
    EXPECT_EQ(db::asText(rows[0][LogSurat::Jam]).right(8), "09:30:15");
    auto k = office->open(QString::fromUtf8(dbfile::Keterangan));
    const auto merge = k->select(QString::fromUtf8(OfficeAddressList::Table));
    ASSERT_EQ(merge.size(), 1u);
    EXPECT_EQ(db::asText(merge[0][6]), "42");
    EXPECT_EQ(db::asText(merge[0][8]), "BUDI");
}

// The record handed back is the one this transaction wrote, every field of the file's table by
// its name: the letter is merged from it, whatever another program writes there after the commit.
TEST_F(LetterNumberTest, TheRecordWrittenIsHandedBackForTheLetter) {
    auto d = letterConnection();
    // Field 16 is filled beforehand so that finding it empty in the record handed back proves the
    // clearing.
    letternumber::writeMergeRecord(*d, "merge", {{16, "keperluan lama"}});
    db::Transaction tx(*d);
    const office::MergeRecord written = letternumber::writeMergeRecord(*d, "merge", {{6, 42}, {8, "BUDI"}});
    tx.commit();
    letternumber::writeMergeRecord(*letterConnection(), "merge", {{6, 43}, {8, "SITI"}});

    const db::TableLayout l = office->open(QString::fromUtf8(dbfile::Keterangan))
                                  ->layout(QString::fromUtf8(OfficeAddressList::Table));
    ASSERT_EQ(written.fields().size(), l.fields.size());
    EXPECT_EQ(written.text(l.fields[6].name), "42");
    EXPECT_EQ(written.text(l.fields[8].name), "BUDI");
    EXPECT_EQ(written.text(l.fields[16].name), "") << "cleared before the letter wrote it";
}

TEST_F(LetterNumberTest, MergeRecordIsClearedBeforeALetterWritesIt) {
    auto d = letterConnection();
    letternumber::writeMergeRecord(*d, "merge", {{16, "keperluan lama"}, {22, "sisa"}});
    // This write names field 6 alone, yet fields 16 and 22 of the earlier letter must go empty and
    // the table must still hold a single row.
    letternumber::writeMergeRecord(*d, "merge", {{6, 7}});
    auto k = office->open(QString::fromUtf8(dbfile::Keterangan));
    const auto merge = k->select(QString::fromUtf8(OfficeAddressList::Table));
    ASSERT_EQ(merge.size(), 1u);
    EXPECT_EQ(db::asText(merge[0][6]), "7");
    EXPECT_TRUE(db::asText(merge[0][16]).isEmpty());
    EXPECT_TRUE(db::asText(merge[0][22]).isEmpty());
}

TEST_F(LetterNumberTest, CounterChoiceFollowsSetingAndRefusesWhatNamesNoCounter) {
    auto d = letterConnection();
    setChoice(19, 20);
    EXPECT_EQ(letternumber::counterChoice(*d, "desalog", 19), 20);
    EXPECT_EQ(letternumber::counterChoice(*d, "desalog", 2), 2) << "types 1-4 always count on their own";
    struct Case { QVariant value; const char* why; };
    // Each of these settings must give no counter at all, rather than fall back on the type's own
    // number 11.
    for (const Case& c : {Case{QVariant(), "empty"}, Case{0, "zero"}, Case{24, "beyond the counters"},
                          Case{-3, "negative"}}) {
        setChoice(11, c.value);
        EXPECT_FALSE(letternumber::counterChoice(*d, "desalog", 11).has_value()) << c.why;
    }
    setChoice(11, "11");
    EXPECT_EQ(letternumber::counterChoice(*d, "desalog", 11), 11) << "a number kept as text";
}

TEST_F(LetterNumberTest, TwoTypesOnOneCounterShareOneSequence) {
    auto d = letterConnection();
    setChoice(19, 20);
    setCounter(20, 5);
    // Type 19 was just pointed at counter 20. Type 20 keeps the setting it has in the office's
    // file, and the checks below hold only if that is 20 too.
    const int c19 = *letternumber::counterChoice(*d, "desalog", 19);
    const int c20 = *letternumber::counterChoice(*d, "desalog", 20);
    EXPECT_EQ(letternumber::proposed(*d, "desalog", c19), letternumber::proposed(*d, "desalog", c20));
    EXPECT_EQ(letternumber::take(*d, "desalog", c20, "a", c20, now), 6);
    // Counter 20 started at 5, so the other type took 6 and this one goes on with 7. Both log rows
    // carry group 20, the counter, not the letter's type.
    EXPECT_EQ(letternumber::take(*d, "desalog", c19, "b", c19, now), 7);
    const auto rows = logRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(db::asInteger(rows[0][LogSurat::Kelompok]), 20);
    EXPECT_EQ(db::asInteger(rows[1][LogSurat::Kelompok]), 20);
}

TEST_F(LetterNumberTest, AFailingWriteLeavesCounterLogAndRecordAsTheyWere) {
    auto d = letterConnection();
    letternumber::writeMergeRecord(*d, "merge", {{8, "SEBELUMNYA"}});
    try {
        // The transaction lives inside the try block, so the exception destroys it uncommitted
        // before the checks below run.
        db::Transaction tx(*d);
        letternumber::take(*d, "desalog", 9, "x", 9, now);
        // The bad field comes after the counter was raised and the log row written, so there is
        // work in all three places that must not remain.
        letternumber::writeMergeRecord(*d, "merge", {{6, 42}, {500, "no such field"}});
        tx.commit();
        FAIL() << "a write to a field the record lacks must fail";
    } catch (const db::Error&) {
    }
    EXPECT_EQ(counter(9), 41);
    EXPECT_TRUE(logRows().empty());
    auto k = office->open(QString::fromUtf8(dbfile::Keterangan));
    EXPECT_EQ(db::asText(k->select(QString::fromUtf8(OfficeAddressList::Table))[0][8]), "SEBELUMNYA");
}

TEST_F(LetterNumberTest, AnEmptyCounterIsAnErrorNotANumber) {
    auto d = letterConnection();
    // An empty counter must not pass for 0, which would hand out 1 and begin the sequence anew.
    setCounter(9, QVariant());
    EXPECT_THROW(letternumber::take(*d, "desalog", 9, "x", 9, now), db::Error);
    EXPECT_TRUE(logRows().empty());
}

TEST_F(LetterNumberTest, TwoConnectionsTakingInTurnNeverGetTheSameNumber) {
    auto a = letterConnection();
    auto b = letterConnection();
    std::set<long long> seen;
    for (int i = 0; i < 6; ++i) {
        db::Database& d = (i % 2) ? *b : *a;
        // Each turn commits before the other connection begins, so the next take must read the
        // counter from the file and not from a value its connection remembers. Six turns from 41
        // give 42 to 47.
        db::Transaction tx(d);
        const long long n = letternumber::take(d, "desalog", 9, QString::number(i), 9, now);
        tx.commit();
        // insert reports false in second when the number was already in the set, which is how a
        // duplicate shows.
        EXPECT_TRUE(seen.insert(n).second) << n;
    }
    EXPECT_EQ(counter(9), 47);
    EXPECT_EQ(logRows().size(), 6u);
}

TEST_F(LetterNumberTest, ALogRowThatCannotBeWrittenLeavesTheCounterAsItWas) {
    // desalog.dll refusing the log row (as a read-only or damaged file does) after the counter
    // was raised in the same transaction.
    log->exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON log BEGIN "
                             "SELECT RAISE(ABORT, 'attempt to write a readonly database'); END"));
    auto d = letterConnection();
    EXPECT_THROW(
        {
            db::Transaction tx(*d);
            letternumber::take(*d, "desalog", 9, "x", 9, now);
            tx.commit();
        },
        db::Error);
    // ABORT undoes only the failing insert and leaves the transaction open, so the raised counter
    // goes back to 41 only because the transaction ends without a commit.
    EXPECT_EQ(counter(9), 41);
    EXPECT_TRUE(logRows().empty());
}

// Blanks around a part are cut, but an empty part still gets its slashes: no index, number 3 and
// no area give "/3//2026". Slashes inside a part stay, so the text cannot in general be split back
// into its four parts.
TEST(LetterNumberText, JoinsIndexNumberAreaAndYearWithSlashes) {
    struct Case { const char* index; const char* number; const char* area; int year; const char* text; };
    const Case cases[] = {
        {"470", "12", "512.71.64/08", 2011, "470/12/512.71.64/08/2011"},   // area keeps its own "/"
        {"474.1", "1", "512.71.64", 2026, "474.1/1/512.71.64/2026"},
        {" 470 ", " 7", "512.71.64/08 ", 2026, "470/7/512.71.64/08/2026"},  // no blanks in the text
        {"", "3", "", 2026, "/3//2026"},                                   // empty parts keep their place
        {"145/A", "120", "512/08/2", 2030, "145/A/120/512/08/2/2030"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(letternumber::numberText(QString::fromUtf8(c.index), QString::fromUtf8(c.number),
                                           QString::fromUtf8(c.area), c.year),
                  QString::fromUtf8(c.text))
            << c.text;
    }
    // The number may also be given as an integer, and the text must come out the same as from
    // "12".
    EXPECT_EQ(letternumber::numberText(QStringLiteral("470"), 12LL, QStringLiteral("512.71.64/08"), 2011),
              QStringLiteral("470/12/512.71.64/08/2011"));
}

}  // namespace
