// Coming back to the resident form (from the photo dialog, a picker, another window) changes
// nothing a shown resident holds nor what the clerk typed; a NIK or family-card box holding the
// region prefix alone is stored empty.

#include "resa_fixture.h"
#include "shell/Frm_Pasword.h"

namespace {

using resa::ResidentForm;

TEST_F(ResidentForm, AShownResidentStaysAsShownWhenTheClerkComesBack) {
    setSeting(Setingan::FileOtomatis, 2);        // photos named by NIK, kinds locked
    setSeting(Setingan::ExistensiPhoto, 0);      // "jpg"
    setSeting(Setingan::KodePos, "43193");
    setSeting(Setingan::WargaAwal, 0);           // "WNI"
    setSeting(Setingan::Kecamatan, "CIREUNGHAS");
    using namespace Penduduk;
    addResident("000020", "3202101508850020", "LAMA",
                {{Desa, "SUKAMAJU"}, {Kecamatan, "CIBADAK"}, {FilePhoto, "3202101508850020.png"},
                 {NamaBapak, "AHMAD"}, {NamaIbu, "AMINAH"}});
    auto* f = form("DataAwal");
    lookUp(f, "20");
    ASSERT_EQ(f->TXT_NAMA->text(), "LAMA");
    // What the look-up showed: no parents' NIK, no postcode, no citizenship, his own district.
    ASSERT_EQ(f->txt_ktpbpk->text(), "");
    ASSERT_EQ(f->txt_ktpibu->text(), "");
    ASSERT_EQ(f->txt_kodepos->text(), "");
    ASSERT_EQ(f->txt_kecamatan->text(), "CIBADAK");
    ASSERT_EQ(f->txt_exe->currentText(), "png");
    ASSERT_EQ(f->txt_warga->currentText(), "");
    std::vector<std::pair<QLineEdit*, QString>> lines;
    for (QLineEdit* e : f->findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(e->parentWidget())) lines.push_back({e, e->text()});
    std::vector<std::pair<QComboBox*, QString>> lists;
    for (QComboBox* c : f->findChildren<QComboBox*>()) lists.push_back({c, c->currentText()});

    awayAndBack(f);
    for (const auto& [e, text] : lines) EXPECT_EQ(e->text(), text) << e->objectName().toStdString();
    for (const auto& [c, text] : lists) EXPECT_EQ(c->currentText(), text) << c->objectName().toStdString();

    // The correction stores what the resident had.
    fillNew(f, "000020", "3202101508850020");
    f->MENUSIMPAN();
    passGate(resa::kPopulationPassword + "000020");
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    const auto all = rows();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(db::asText(all[0][NoKTPBapak]), "");
    EXPECT_EQ(db::asText(all[0][NIKIbu]), "");
    EXPECT_EQ(db::asText(all[0][KodePOS]), "");
    EXPECT_EQ(db::asText(all[0][Kecamatan]), "CIBADAK");
    EXPECT_EQ(db::asText(all[0][FilePhoto]), "3202101508850020.png");
}

TEST_F(ResidentForm, OnAFormShowingNobodyTheDefaultsGoIntoEmptyBoxesOnly) {
    setSeting(Setingan::KodePos, "43193");
    auto* f = form();
    EXPECT_EQ(f->txt_ktpbpk->text(), "320210");
    EXPECT_EQ(f->txt_kodepos->text(), "43193");
    EXPECT_EQ(f->txt_desa->text(), "SUKAMAJU");
    f->txt_kodepos->setText(QStringLiteral("40000"));
    f->txt_ktpbpk->setText(QStringLiteral("3202101212800001"));
    f->txt_ktpibu->clear();
    f->txt_desa->setText(QStringLiteral("MEKARSARI"));
    f->txt_desa->setModified(true);   // typed
    awayAndBack(f);
    EXPECT_EQ(f->txt_kodepos->text(), "40000");
    EXPECT_EQ(f->txt_ktpbpk->text(), "3202101212800001");
    EXPECT_EQ(f->txt_ktpibu->text(), "320210") << "an empty box gets its prefix again";
    EXPECT_EQ(f->txt_desa->text(), "MEKARSARI");
}

TEST_F(ResidentForm, ABarePrefixIsStoredAsNoNumber) {
    auto* f = form("DataAwal");
    f->RESIK();
    fillNew(f, "000051", "3202101508850051");
    // The parents' boxes and the family card hold the prefixes the form proposed, nothing more.
    f->txt_ktpbpk->setText(QStringLiteral("320210"));
    f->txt_ktpibu->setText(QStringLiteral("320210"));
    f->txt_nokk->setText(QStringLiteral("320210"));
    f->MENUSIMPAN();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    const auto all = rows();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(db::asText(all[0][Penduduk::NoKTPBapak]), "");
    EXPECT_EQ(db::asText(all[0][Penduduk::NIKIbu]), "");
    EXPECT_EQ(db::asText(all[0][Penduduk::NoKK]), "");
    EXPECT_EQ(db::asText(all[0][Penduduk::KTP]), "3202101508850051");
}

}  // namespace
