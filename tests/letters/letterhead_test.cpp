// The letterhead of a new office: its address, postcode and telephone stand in its letters once.
// The letters print the settings' bottom letterhead line beside the address, postcode and
// telephone of their own fields, so a line that repeated them would print them twice.

#include "letters_fixture.h"

#include <QPlainTextEdit>

#include <map>

#include "letters/Frm_data.h"
#include "letters/LetterMenu.h"
#include "platform/office/MergeRecord.h"
#include "support/TemplateFields.h"

namespace letters_test {
namespace {

class Letterhead : public LetterTest {
protected:
    QString seting(int field) const {
        const auto rows = office->open(QString::fromUtf8(dbfile::Setting))->select(QString::fromUtf8(Setingan::Table));
        return rows.empty() ? QString() : db::textAt(rows.front(), field);
    }
};

// Every template with the office's letterhead, merged with the letterhead lines a new office's
// letters receive (merge fields 3, 4, 72 and 73 of the resident block; the other letters carry
// 3 and 4 only, and ask no more).
TEST_F(Letterhead, EveryLetterOfANewOfficeNamesItsAddressAndTelephoneOnce) {
    const QString address = seting(Setingan::AlamatDesa);
    const QString phone = seting(Setingan::Telepon);
    const QString postcode = seting(Setingan::KodePos);
    ASSERT_FALSE(address.isEmpty());
    ASSERT_FALSE(phone.isEmpty());
    ASSERT_FALSE(postcode.isEmpty());
    int letters = 0;
    for (const QString& name : templatefields::withFields()) {
        const std::set<int> asked = templatefields::asked(name);
        if (!asked.count(3) && !asked.count(4)) continue;
        SCOPED_TRACE(name.toStdString());
        std::map<int, QString> values;
        for (int f : asked) values[f] = QString();
        values[3] = seting(Setingan::DesaKop4);
        values[4] = address;
        values[72] = postcode;
        values[73] = phone;
        office::MergeRecord record;
        for (const auto& [f, v] : values) record.add(QStringLiteral("F%1").arg(f), v);
        office::Letter letter;
        ASSERT_TRUE(letter.addFromTemplate(office->path(name)));
        letter.merge(record);
        const QString text = letter.text();
        EXPECT_EQ(text.count(address, Qt::CaseInsensitive), 1) << text.toStdString();
        EXPECT_EQ(text.count(phone), asked.count(73) ? 1 : 0) << text.toStdString();
        EXPECT_EQ(text.count(postcode), asked.count(72) ? 1 : 0) << text.toStdString();
        // The line begins with the address when the office has no line of its own.
        EXPECT_FALSE(text.contains(QStringLiteral("\n ") + address)) << text.toStdString();
        ++letters;
    }
    EXPECT_GE(letters, 25) << "the letters with the office's letterhead";
}

// A resident letter made from the dialog, read back from its document.
TEST_F(Letterhead, AResidentLetterOfANewOfficeNamesItsAddressAndTelephoneOnce) {
    Frm_IsiPenduduk* f = shown();
    Frm_data* d = lettermenu::open(*f, QStringLiteral("sur2"));
    ASSERT_NE(d, nullptr);
    d->activate();
    d->txt_keperluan->setPlainText(QStringLiteral("Melamar kerja"));
    d->Command1_Click();
    const QString text = lastLetter();
    ASSERT_TRUE(text.contains(QStringLiteral("SURAT KETERANGAN"))) << text.toStdString();
    EXPECT_EQ(text.count(seting(Setingan::AlamatDesa)), 1) << text.toStdString();
    EXPECT_EQ(text.count(seting(Setingan::Telepon)), 1) << text.toStdString();
    EXPECT_EQ(text.count(seting(Setingan::KodePos)), 1) << text.toStdString();
}

}  // namespace
}  // namespace letters_test
