// A letter of a resident of the demonstration register reads as a real resident's: the address
// line names the hamlet, the RT and the RW once each.

#include "letters_fixture.h"

#include "install/RegisterGenerator.h"

#include <QRegularExpression>

namespace letters_test {
namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class DemoLetter : public LetterTest {};

// Counts the places where the pattern matches. The text is used as a regular expression, so a
// hamlet name put into it must hold no characters with a special meaning there.
int occurrences(const QString& text, const QString& pattern) {
    return int(text.count(QRegularExpression(pattern)));
}

TEST_F(DemoLetter, AddressLineNamesHamletRtAndRwOnce) {
    install::RegisterGenerator generator;
    for (int i = 0; i < 12; ++i) {   // families of several hamlets and streets
        const std::vector<QVariant> row = generator.next();
        const QString induk = db::asText(row[Penduduk::NoInduk]);
        SCOPED_TRACE(induk.toStdString());
        // The row must be in the register before the look-up below, because the form finds the
        // resident by its number there.
        pdd->insert(QString::fromUtf8(Penduduk::Table), row);
        const QString dukuh = db::asText(row[Penduduk::Dukuh]);
        // The pattern has three alternatives: RT, RW and the hamlet as a whole word. None may be
        // in the stored street address, or the composed line would name it twice.
        EXPECT_EQ(occurrences(db::asText(row[Penduduk::Alamat]), QStringLiteral("\\bRT|\\bRW|\\b") + dukuh + "\\b"), 0)
            << "the street address alone: " << db::asText(row[Penduduk::Alamat]).toStdString();

        // Forgets the letters of earlier rounds, so the text read below is this resident's.
        office->launcher().starts.clear();
        Frm_IsiPenduduk* f = form();
        lookUp(f, induk);
        // Stops the test if the look-up failed, since the letter would then be about somebody
        // else.
        ASSERT_EQ(f->TXT_NAMA->text(), db::asText(row[Penduduk::Nama]));
        f->beginLetter();
        f->l_surset->setText(QStringLiteral("470"));
        f->isiword();
        ASSERT_TRUE(f->produce(QStringLiteral("S_KETERANGAN"))) << boxes->describe().toStdString();

        const QString text = lastLetter();
        const qsizetype at = text.indexOf(QStringLiteral("\nAlamat\n:\n"));
        ASSERT_GE(at, 0) << text.toStdString();
        // The marker found above is 10 characters long: six for the word Alamat, one for the colon
        // and three line breaks. Skipping them leaves the start of the address, which is cut at
        // the next line break.
        const QString line = text.mid(at + 10).section('\n', 0, 0);
        EXPECT_TRUE(line.startsWith(db::asText(row[Penduduk::Alamat]) + QLatin1Char(' '))) << line.toStdString();
        EXPECT_EQ(occurrences(line, QStringLiteral("\\b") + dukuh + "\\b"), 1) << line.toStdString();
        EXPECT_EQ(occurrences(line, QStringLiteral("\\bRT")), 1) << line.toStdString();
        EXPECT_EQ(occurrences(line, QStringLiteral("\\bRW")), 1) << line.toStdString();
        // RT and RW stand side by side with their numbers directly attached, so this also fixes
        // their order.
        EXPECT_TRUE(line.contains(QStringLiteral("RT") + db::asText(row[Penduduk::RT]) + QStringLiteral(" RW") +
                                  db::asText(row[Penduduk::RW])))
            << line.toStdString();
    }
}

}  // namespace
}  // namespace letters_test
