// Password verifiers: salted PBKDF2 with one marker; plain values of old files compared
// exactly; damaged verifiers match nothing; a failing random source writes nothing.
#include "common/Password.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The iteration count and the random source are global to the password module, so a value set in
// one test would reach the next. The fixture lowers the count because the time of PBKDF2 grows
// with it, and afterwards puts both back: 0 stands for the production count and an empty function
// for the built-in source.
class PasswordTest : public ::testing::Test {
protected:
    void SetUp() override { password::setDefaultIterations(1000); }
    void TearDown() override {
        password::setDefaultIterations(0);
        password::setRandomSource({});
    }
};

TEST_F(PasswordTest, VerifierMatchesOnlyItsPassword) {
    const QString v = password::makeVerifier("Rahasia 1");
    EXPECT_TRUE(v.startsWith(password::Marker));
    EXPECT_FALSE(v.contains("Rahasia"));
    EXPECT_TRUE(password::isVerifier(v));
    EXPECT_TRUE(password::matchPassword(v, "Rahasia 1"));
    // Each wrong value differs in one way: case, a space added, a space left out, nothing typed,
    // one character more. Trimming or case folding in the comparison would let one of them
    // through.
    for (const char* wrong : {"rahasia 1", "Rahasia 1 ", "Rahasia1", "", "Rahasia 12"})
        EXPECT_FALSE(password::matchPassword(v, wrong)) << wrong;
}

TEST_F(PasswordTest, TwoVerifiersOfOnePasswordDiffer) {
    const QString a = password::makeVerifier("sama");
    const QString b = password::makeVerifier("sama");
    EXPECT_NE(a, b);
    // Split at '$', a verifier has five parts: the marker takes the first two, then come cost,
    // salt and digest at 2, 3 and 4.
    EXPECT_NE(a.split('$')[3], b.split('$')[3]);   // each has its own salt
    EXPECT_TRUE(password::matchPassword(a, "sama"));
    EXPECT_TRUE(password::matchPassword(b, "sama"));
}

// Matching must use the count found in the verifier, not the current default, or raising the
// default would lock out every existing user.
TEST_F(PasswordTest, CostIsStoredInTheVerifier) {
    const QString v = password::makeVerifier("x", 1234);
    EXPECT_EQ(v.split('$')[2], "1234");
    password::setDefaultIterations(5000);   // a later default does not change an old verifier
    EXPECT_TRUE(password::matchPassword(v, "x"));
    EXPECT_EQ(password::makeVerifier("x").split('$')[2], "5000");
    password::setDefaultIterations(0);
    EXPECT_EQ(password::defaultIterations(), password::ProductionIterations);
}

TEST_F(PasswordTest, SaltHasAtLeast16BytesAndDigest32) {
    const QStringList parts = password::makeVerifier("x").split('$');
    ASSERT_EQ(parts.size(), 5);
    // The salt may grow, so only its minimum is fixed, while the digest must be exactly 32 bytes.
    // Both are measured after decoding, as Base64 text is longer.
    EXPECT_GE(QByteArray::fromBase64(parts[3].toLatin1()).size(), 16);
    EXPECT_EQ(QByteArray::fromBase64(parts[4].toLatin1()).size(), 32);
}

// A stored value without the marker is compared as it is, without trimming or case folding. An
// empty one matches nothing, not even an empty entry, so an unset password opens nothing.
TEST_F(PasswordTest, PlainValuesAreComparedExactly) {
    struct Case {
        const char* stored;
        const char* typed;
        bool match;
    };
    const Case cases[] = {
        {"admin", "admin", true},     {"admin", "Admin", false}, {"admin", "admin ", false},
        {" admin", "admin", false},   {"", "", false},           {"", " ", false},
        {"%71", "%71", true},         {"%71&", "%71", false},
        {"pINTU mASUKAN", "pintu masukan", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(password::matchPassword(c.stored, c.typed), c.match)
            << "'" << c.stored << "' vs '" << c.typed << "'";
}

TEST_F(PasswordTest, NonAsciiPasswordsWork) {
    const QString v = password::makeVerifier(QStringLiteral("kunci-é-ü"));
    EXPECT_TRUE(password::matchPassword(v, QStringLiteral("kunci-é-ü")));
    // Accented letters must not be reduced to their base letters before hashing.
    EXPECT_FALSE(password::matchPassword(v, QStringLiteral("kunci-e-u")));
}

TEST_F(PasswordTest, DamagedVerifierMatchesNothing) {
    const QStringList good = password::makeVerifier("x").split('$');
    const QString salt = good[3], digest = good[4];
    const QString m = QString::fromLatin1(password::Marker);
    // The marker already ends with '$', so the cost follows directly; the extra '$' in the fourth
    // entry is what makes its cost empty.
    const QString damaged[] = {
        m,                                                   // marker alone
        m + "1000$" + salt,                                  // no digest
        m + "1000$" + salt + "$" + digest + "$extra",        // one part too many
        m + "$" + salt + "$" + digest,                       // no cost
        m + "0$" + salt + "$" + digest,                      // zero cost
        m + "-5$" + salt + "$" + digest,                     // negative cost
        m + "1e3$" + salt + "$" + digest,                    // cost not digits
        m + "99999999$" + salt + "$" + digest,               // cost beyond the limit
        m + "1000$" + "!!!notbase64$" + digest,              // salt not decodable
        m + "1000$" + "YWJj$" + digest,                      // salt too short (3 bytes)
        m + "1000$" + salt + "$" + "YWJj",                   // digest too short
        m + "1000$" + salt + "$" + "@@@@",                   // digest not decodable
    };
    for (const QString& v : damaged) {
        // The marker alone decides what counts as a verifier. If a damaged one were taken for a
        // plain value, typing the stored text itself would match, which the second check below
        // rules out.
        EXPECT_TRUE(password::isVerifier(v));
        EXPECT_FALSE(password::matchPassword(v, "x")) << v.toStdString();
        EXPECT_FALSE(password::matchPassword(v, v)) << v.toStdString();
        EXPECT_FALSE(password::matchPassword(v, "")) << v.toStdString();
    }
}

TEST_F(PasswordTest, FailingRandomSourceThrowsAndMakesNoVerifier) {
    // Returning false reports failure. The exception must come before any verifier is returned,
    // since one built on an unfilled salt would be predictable.
    password::setRandomSource([](unsigned char*, int) { return false; });
    EXPECT_THROW(password::makeVerifier("x"), password::RandomError);
    password::setRandomSource({});
    EXPECT_TRUE(password::matchPassword(password::makeVerifier("x"), "x"));
}

TEST_F(PasswordTest, SaltComesFromTheRandomSource) {
    // A fixed source gives a fixed salt: proof that the salt is drawn, not derived.
    password::setRandomSource([](unsigned char* b, int n) {
        // Numbers the bytes from 0 in each call, so the expected 00 to 0f also shows that the salt
        // is 16 bytes drawn in one call; two calls of 8 would give 00 to 07 twice.
        for (int i = 0; i < n; ++i) b[i] = static_cast<unsigned char>(i);
        return true;
    });
    const QString a = password::makeVerifier("x");
    // With salt, cost and password all equal the whole verifier repeats, so nothing else random
    // goes into it.
    EXPECT_EQ(a, password::makeVerifier("x"));
    EXPECT_EQ(QByteArray::fromBase64(a.split('$')[3].toLatin1()),
              QByteArray::fromHex("000102030405060708090a0b0c0d0e0f"));
}

}  // namespace
