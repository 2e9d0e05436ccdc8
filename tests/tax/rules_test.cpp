// The shared tests of the tax register (NOP match, paid, group), the tax amount, and one
// payment routine for both desks: all or nothing, one payment per bill across connections.
#include "tax/SpptData.h"
#include "tax_fixture.h"

namespace {

// These tables call the sppt rules on plain values, with no database, so they pin how null, blanks
// and letter case are treated.
TEST(TaxRules, PaidGroupAndNopTable) {
    // Null and empty text mean unpaid. Anything else means paid, even a single blank or "x", so
    // the value is neither trimmed nor parsed as a date.
    const struct { QVariant date; bool paid; } paid[] = {
        {QVariant(), false}, {s(""), false}, {s(" "), true}, {s("09-03-2026"), true}, {s("x"), true}};
    for (const auto& c : paid) EXPECT_EQ(sppt::isPaid(c.date), c.paid) << txt(c.date).toStdString();

    // Groups compare without regard to case, but a trailing blank still makes them differ. A null
    // group on the bill counts as empty text and so matches "".
    const struct { QVariant bill; const char* group; bool in; } groups[] = {
        {s("Kelompok I"), "KELOMPOK I", true}, {s("KELOMPOK I"), "kelompok i", true},
        {s("KELOMPOK I "), "KELOMPOK I", false}, {QVariant(), "", true},
        {s("KELOMPOK II"), "KELOMPOK I", false}};
    for (const auto& c : groups) EXPECT_EQ(sppt::inGroup(c.bill, s(c.group)), c.in) << c.group;

    // A NOP must match exactly, in case and in trailing blanks on either side. Unlike a group, a
    // null stored NOP does not match even empty input.
    const struct { QVariant stored; const char* typed; bool match; } nops[] = {
        {s("32.01-A"), "32.01-A", true}, {s("32.01-A"), "32.01-a", false},
        {s("32.01-A"), "32.01-A ", false}, {s("32.01-A "), "32.01-A", false},
        {QVariant(), "", false}};
    for (const auto& c : nops) EXPECT_EQ(sppt::nopMatches(c.stored, s(c.typed)), c.match) << c.typed;
}

TEST(TaxRules, TaxAmountTable) {
    // Dots are accepted only as thousands separators: "1.500.000" reads as 1500000, while "1.5" is
    // refused because its last group lacks three digits. The largest amount taken here is
    // 999999999999; one rupiah more is refused.
    const struct { const char* typed; std::optional<qint64> rupiah; } cases[] = {
        {"1.500.000", 1500000}, {"1500000", 1500000}, {"0", 0}, {"999.999.999.999", 999999999999LL},
        {"1.000.000.000.000", std::nullopt}, {"1.500.000,25", std::nullopt}, {"1.5", std::nullopt},
        {"1,500,000", std::nullopt}, {"12abc", std::nullopt}, {"-5", std::nullopt}, {"", std::nullopt}};
    for (const auto& c : cases) {
        const sppt::TaxAmount a = sppt::readTaxAmount(s(c.typed));
        // Stopping here on a mismatch keeps the dereference of c.rupiah below valid, since both
        // sides then hold a value or neither does.
        ASSERT_EQ(a.value.has_value(), c.rupiah.has_value()) << c.typed;
        EXPECT_EQ(a.refusal.isEmpty(), c.rupiah.has_value()) << c.typed;
        if (a.value) {
            EXPECT_EQ(a.value->wholeRupiah(), *c.rupiah) << c.typed;
        }
    }
}

class TaxData : public TaxOffice {};

TEST_F(TaxData, NopLookUpIsExactAndInTableOrder) {
    const long long a = addBill(s("32.01-A"), s("SATU"));
    addBill(s("32.01-a"), s("KECIL"));
    addBill(s("32.01-A "), s("BLANK"));
    const long long b = addBill(s("32.01-A"), s("DUA"));
    // The two exact matches come back in insertion order, although near matches were stored
    // between them.
    EXPECT_EQ(sppt::rowsOfNop(*sppt, s("32.01-A")), (std::vector<long long>{a, b}));
    EXPECT_EQ(sppt::rowsOfNop(*sppt, s("32.01-a")).size(), 1u);
    EXPECT_TRUE(sppt::rowsOfNop(*sppt, s("32.01")).empty());
}

sppt::Payment payment(const QString& nop, qint64 rupiah, bool batch) {
    sppt::Payment p;
    p.nop = nop;
    p.date = s("09-03-2026");
    p.time = s("10:15:00");
    // The result is dereferenced unchecked, so callers must pass an amount that Money can hold.
    p.amount = *text::Money::fromRupiah(rupiah);
    p.payer = s("Budi");
    p.group = s("KELOMPOK I");
    p.addToBatch = batch;
    p.name = s("SATU");
    return p;
}

TEST_F(TaxData, APaymentMarksEveryRowOfItsNopAndAddsItsRows) {
    addBill(s("N1"), s("SATU"));
    addBill(s("N1"), s("SATU LAGI"));
    setTotal(1000);
    const sppt::PayResult r = sppt::pay(*sppt, payment(s("N1"), 150000, true));
    EXPECT_EQ(r.outcome, sppt::PayOutcome::Paid);
    // The amount is added once per payment, not once per bill row: 1000 + 150000 = 151000,
    // although two rows carry N1.
    EXPECT_EQ(total(), 151000);
    for (const auto& row : billsOf(s("N1"))) EXPECT_EQ(txt(row[SpptMaster::TglBayar]), "09-03-2026");
    ASSERT_EQ(rowsOf(SpptBayar::Table).size(), 1u);
    ASSERT_EQ(rowsOf(SpptShow::Table).size(), 1u);
    EXPECT_EQ(rowsOf(SpptShow::Table)[0][SpptShow::Jumlah].toLongLong(), 150000);
    EXPECT_EQ(txt(rowsOf(SpptShow::Table)[0][SpptShow::Penyetor]), "Budi");
}

TEST_F(TaxData, OneBillPaidFromTwoConnectionsIsPaidOnce) {
    addBill(s("N1"), s("SATU"));
    // This second connection opens the same file, so it sees the first payment only through what
    // was committed there.
    auto other = db::Database::open(office->path(QString::fromUtf8(dbfile::Sppt)));
    EXPECT_EQ(sppt::pay(*sppt, payment(s("N1"), 150000, true)).outcome, sppt::PayOutcome::Paid);
    const sppt::PayResult second = sppt::pay(*other, payment(s("N1"), 150000, false));
    EXPECT_EQ(second.outcome, sppt::PayOutcome::AlreadyPaid);
    // The refusal reports the date and payer already on record, and the total stays at 150000.
    EXPECT_EQ(second.paidDate, "09-03-2026");
    EXPECT_EQ(second.paidBy, "Budi");
    EXPECT_EQ(total(), 150000);
    EXPECT_EQ(rowsOf(SpptBayar::Table).size(), 1u);
    // A NOP that is in no Master row is recorded as the desk holds it; no bill changes.
    EXPECT_EQ(sppt::pay(*other, payment(s("NX"), 1, false)).outcome, sppt::PayOutcome::Paid);
    EXPECT_EQ(total(), 150001);
    // This must stop the test on failure, because the next check indexes the second row.
    ASSERT_EQ(rowsOf(SpptBayar::Table).size(), 2u);
    EXPECT_EQ(txt(rowsOf(SpptBayar::Table)[1][SpptBayar::NOP]), "NX");
    EXPECT_EQ(billsOf(s("NX")).size(), 0u);
}

TEST_F(TaxData, AFailureInTheLastWriteLeavesEveryTableAsItWas) {
    addBill(s("N1"), s("SATU"));
    setTotal(500);
    // ABORT undoes only the failing insert and leaves an open transaction active, so the earlier
    // writes vanish only if pay rolls them back.
    sppt->exec(s("CREATE TRIGGER gagal BEFORE INSERT ON \"Show\" BEGIN SELECT RAISE(ABORT, 'disk penuh'); END"));
    EXPECT_THROW(sppt::pay(*sppt, payment(s("N1"), 150000, true)), db::Error);
    EXPECT_EQ(total(), 500);
    EXPECT_EQ(txt(billsOf(s("N1"))[0][SpptMaster::TglBayar]), "");
    EXPECT_TRUE(rowsOf(SpptBayar::Table).empty());
    EXPECT_TRUE(rowsOf(SpptShow::Table).empty());
}

TEST_F(TaxData, TheRunningTotalRefusesToOverflow) {
    addBill(s("N1"), s("SATU"));
    // Adding 150000 would still fit in a qint64, so the refusal comes from a lower limit. It is
    // returned as an outcome, not thrown, and leaves the bill unpaid with no payment row.
    setTotal(922337203685477LL);
    EXPECT_EQ(sppt::pay(*sppt, payment(s("N1"), 150000, true)).outcome, sppt::PayOutcome::TotalOverflow);
    EXPECT_TRUE(rowsOf(SpptBayar::Table).empty());
    EXPECT_EQ(txt(billsOf(s("N1"))[0][SpptMaster::TglBayar]), "");
}

}  // namespace
