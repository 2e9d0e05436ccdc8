// A resident's values as long as their fields: typed into the resident form, saved, read back
// whole from the register, and shown whole when the resident is looked up again.

#include "resa_fixture.h"
#include "shell/Frm_Pasword.h"

#include <QTest>

namespace {

using resa::ResidentForm;

// A text of n characters, words of letters and blanks, that ends in a letter.
QString longText(const QString& start, int n) {
    QString s = start;
    for (int i = 0; s.size() < n; ++i) s += (i % 7 == 6) ? QLatin1Char(' ') : QChar(u'A' + i % 26);
    s.truncate(n);
    if (s.endsWith(u' ')) s[n - 1] = u'Z';
    return s;
}

TEST_F(ResidentForm, LongValuesAreSavedAndShownWhole) {
    struct Case {
        QLineEdit* Frm_IsiPenduduk::*box;
        int field;
        int length;
    };
    using namespace Penduduk;
    const Case cases[] = {
        {&Frm_IsiPenduduk::TXT_NAMA, Nama, 72},              // the converter's and the import's
        {&Frm_IsiPenduduk::TXT_ALAMAT, Alamat, 200},
        {&Frm_IsiPenduduk::txt_tempatdidik, SekolahTerakhir, 100},
        {&Frm_IsiPenduduk::txt_tempatkerja, TempatKerja, 100},
        {&Frm_IsiPenduduk::txt_namalama, NamaLama, 100},
        {&Frm_IsiPenduduk::txt_desa, Desa, 60},
        {&Frm_IsiPenduduk::txt_kabupaten, Kabupaten, 60},
        {&Frm_IsiPenduduk::txt_tempatskrg, TinggalSekarang, 255},
        {&Frm_IsiPenduduk::txt_namabpk, NamaBapak, 100},     // stored in upper case
        {&Frm_IsiPenduduk::txt_namaibu, NamaIbu, 100},
        {&Frm_IsiPenduduk::txt_nostatus, NoStatus, 80},      // the number alone: no date typed
    };
    auto* f = form("DataAwal");
    f->RESIK();
    fillNew(f, "000051", "3202101508850051");
    std::vector<QString> typed;
    for (const Case& c : cases) {
        QLineEdit* box = f->*c.box;
        box->clear();
        typed.push_back(longText(box->objectName() + u' ', c.length));
        QTest::keyClicks(box, typed.back());   // as the clerk types it
        ASSERT_EQ(box->text(), typed.back()) << box->objectName().toStdString() << " cuts the typing";
    }
    f->MENUSIMPAN();
    ASSERT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();

    const auto all = rows();
    ASSERT_EQ(all.size(), 1u);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const bool upper = cases[i].field == NamaBapak || cases[i].field == NamaIbu;
        EXPECT_EQ(db::asText(all[0][cases[i].field]), upper ? typed[i].toUpper() : typed[i])
            << "field " << cases[i].field;
    }
    // The change log names the resident by the whole name too.
    ASSERT_EQ(dataLog().size(), 1u);
    EXPECT_TRUE(db::asText(dataLog()[0][LogData::Uraian]).contains(typed[0]));

    // Looked up again, every box shows its stored value whole.
    lookUp(f, "51");
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ((f->*cases[i].box)->text(), db::asText(all[0][cases[i].field]))
            << (f->*cases[i].box)->objectName().toStdString();
}

TEST_F(ResidentForm, ARowStoredLongerElsewhereIsShownAndCorrectedWhole) {
    // The converter and the imports store names and addresses to their fields' widths: a
    // correction of another box writes them back as they were.
    const QString nama = longText(QStringLiteral("NAMA "), 100);
    const QString alamat = longText(QStringLiteral("JALAN "), 255);
    addResident("000020", "3202101508850020", nama, {{Penduduk::Alamat, alamat}});
    auto* f = form("DataAwal");
    lookUp(f, "20");
    ASSERT_EQ(f->TXT_NAMA->text(), nama);
    ASSERT_EQ(f->TXT_ALAMAT->text(), alamat);
    fillNew(f, "000020", "3202101508850020");
    f->TXT_NAMA->setText(nama);
    f->txt_noakte->setText(QStringLiteral("474/2001"));   // the clerk's correction
    f->MENUSIMPAN();
    auto* gate = forms::find<Frm_Pasword>();
    ASSERT_NE(gate, nullptr);
    gate->txt_pasword->setText(resa::kPopulationPassword + "000020");
    gate->keRja();
    ASSERT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    const auto all = rows();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(db::asText(all[0][Penduduk::NoAkteKelahiran]), "474/2001");
    EXPECT_EQ(db::asText(all[0][Penduduk::Nama]), nama);
    EXPECT_EQ(db::asText(all[0][Penduduk::Alamat]), alamat);
}

}  // namespace
