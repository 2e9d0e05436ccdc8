// The birth form from the keyboard: the Enter chains, the parent and reporter look-ups with the
// family-card offer, the witness prompts, the date boxes, and the picker hand-overs.

#include "birth_fixture.h"

#include <QApplication>
#include <QDir>
#include <QImage>

#include "platform/ui/Keys.h"
#include "register/Frm_cari.h"

namespace {

using birth::BirthForm;
using birth::Row;

class BirthKeys : public BirthForm {
protected:
    void SetUp() override {
        BirthForm::SetUp();
        using namespace Penduduk;
        addResident("000012", "3202101508850003", "AHMAD",
                    {{GelarDepan, "H."}, {GelarBelakang, "S.Pd"}, {NoKK, "KKAYAH"},
                     {TempatLahir, "SUKABUMI"}, {TanggalLahir, QDate(1985, 8, 15)},
                     {Kewargaan, "WNI"}, {RT, "001"}, {RW, "002"}, {Dukuh, "KRAJAN"},
                     {Desa, "SUKAMAJU"}, {Kecamatan, "CIREUNGHAS"}, {Kabupaten, "SUKABUMI"},
                     {Propinsi, "JAWA BARAT"}, {Pekerjaan, "PETANI"}, {UrutKK, "2"}});
        addResident("000013", "3202105508900004", "SITI",
                    {{NoKK, "KKIBU"}, {NoStatus, "01-01-2015 12/NKH"}, {Dukuh, QString(60, 'X')}, {Desa, QString(60, 'Y')}});
    }
    void press(QWidget* box, int key) {
        box->setFocus();
        ui::sendKey(key);
    }
};

TEST_F(BirthKeys, FatherByNumberFillsHisBoxesAndOffersHisCardSilently) {
    Frm_Kelahiran* f = form();
    f->txt_indukbpk->setText("12");
    press(f->txt_indukbpk, Qt::Key_Return);
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(f->txt_indukbpk->text(), "000012");
    EXPECT_EQ(f->txt_ktpbpk->text(), "3202101508850003");
    EXPECT_EQ(f->txt_namabpk->text(), "H. AHMAD, S.Pd");
    EXPECT_EQ(f->txt_pelapor->text(), "H. AHMAD, S.Pd");
    EXPECT_EQ(f->txt_tanggalbpk->text(), "15-08-1985");
    EXPECT_EQ(f->txt_tempatbpk->currentText(), "SUKABUMI");
    EXPECT_EQ(f->txt_alamatbpk->text(),
              "Dukuh KRAJAN RT001 RW002 Ds. SUKAMAJU, Kec. CIREUNGHAS, Kab. SUKABUMI");
    EXPECT_EQ(f->txt_alamatbpk->cursorPosition(), 0);   // the narrow box shows the start
    EXPECT_EQ(f->txt_nokk->text(), "KKAYAH");   // the box held only the prefix
    EXPECT_EQ(f->txt_urutkk->currentText(), "1");   // numbered for the card before the offer
    EXPECT_EQ(ui::keyTarget(), f->txt_ktpibu);

    // Nobody: nothing changes, the focus moves on.
    f->txt_indukbpk->setText("77");
    press(f->txt_indukbpk, Qt::Key_Down);
    EXPECT_EQ(f->txt_namabpk->text(), "H. AHMAD, S.Pd");
    EXPECT_EQ(ui::keyTarget(), f->txt_ktpbpk);
    // Digits typed do not look up.
    f->txt_indukbpk->setFocus();
    ui::typeText("13");
    EXPECT_EQ(f->txt_namabpk->text(), "H. AHMAD, S.Pd");
}

// The father's photo comes from his own folder or the photo folder of the settings, each only
// while it lies in the office.
TEST_F(BirthKeys, AParentsPhotoInAFolderOutsideTheOfficeIsNotShown) {
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString outside = folder().dir() + QStringLiteral("/luar");
    for (const QString& dir : {sys::mapPath(QStringLiteral("C:\\WARGA")), outside}) {
        ASSERT_TRUE(QDir().mkpath(dir));
        ASSERT_TRUE(picture.save(dir + QStringLiteral("/ayah.jpg"), "JPG"));
    }
    struct Case { QString own; QString settings; bool shown; };
    const Case cases[] = {
        {QStringLiteral("C:\\WARGA"), QStringLiteral("C:\\FOTO"), true},
        {outside, QStringLiteral("C:\\FOTO"), false},
        {QStringLiteral("..\\luar"), QStringLiteral("C:\\FOTO"), false},
        {QString(), outside, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.own + " / " + c.settings).toStdString());
        setSeting(Setingan::FolderPhoto, c.settings);
        pdd->update(QString::fromUtf8(Penduduk::Table), db::Criteria::eq(Penduduk::NoInduk, "000012"),
                    {{Penduduk::FolderPhotoDanTTD, c.own}, {Penduduk::FilePhoto, "ayah.jpg"}});
        Frm_Kelahiran* f = form();
        f->txt_indukbpk->setText("12");
        press(f->txt_indukbpk, Qt::Key_Return);
        ASSERT_EQ(f->txt_namabpk->text(), "H. AHMAD, S.Pd");
        EXPECT_EQ(f->Image1->hasPicture(), c.shown);
        f->unload();
        ui::flushDeletedForms();
        boxes->clear();
    }
}

TEST_F(BirthKeys, MotherByNikAsksBeforeTakingAnotherCard) {
    Frm_Kelahiran* f = form();
    f->txt_nokk->setText("TYPED");
    f->txt_ktpibu->setText("3202105508900004");
    boxes->push(ui::Answer::No);
    press(f->txt_ktpibu, Qt::Key_Return);
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().title, "Penawaran");
    EXPECT_EQ(boxes->last().text,
              "Maaf, NoKK Ibunya KKIBU\r\nNoKK yang telah diisikan TYPED\r\n\r\n"
              "Yakin anda pingin memasukkan anak tersebut ke No KK Ibunya?\r\n"
              "Ya = Masuk KK ibunya KKIBU\r\nTidak = Tetap pada posisi KK yang telah diisikanTYPED");
    EXPECT_EQ(f->txt_nokk->text(), "TYPED");
    EXPECT_EQ(f->txt_indukibu->text(), "000013");
    EXPECT_EQ(f->txt_namaibu->text(), "SITI");
    EXPECT_EQ(f->txt_alamatibu->text().size(), 100);
    EXPECT_EQ(f->dt_keteranganTag, "01-01-2015 12/NKH");
    EXPECT_EQ(f->txt_pelapor->text(), "");   // a mother is not the reporter
    EXPECT_EQ(ui::keyTarget(), f->txt_nokk);

    boxes->push(ui::Answer::Yes);
    press(f->txt_ktpibu, Qt::Key_Up);
    EXPECT_EQ(f->txt_nokk->text(), "KKIBU");
    // The same card again: no question.
    press(f->txt_ktpibu, Qt::Key_Return);
    EXPECT_EQ(boxes->boxes.size(), 2u);
}

TEST_F(BirthKeys, ParentDateBoxes) {
    Frm_Kelahiran* f = form();
    for (const char* typed : {"5-3-1980", "5/3/1980", "05-03-1980"}) {
        f->txt_tanggalibu->setText(typed);
        press(f->txt_tanggalibu, Qt::Key_Return);
        EXPECT_EQ(f->txt_tanggalibu->text(), "05-03-1980") << typed;
        EXPECT_EQ(ui::keyTarget(), f->txt_alamatibu);
    }
    f->txt_tanggalbpk->setText("31-02-1980");
    press(f->txt_tanggalbpk, Qt::Key_Return);
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Maaf, Pengisian Tanggal belum benar");
    EXPECT_EQ(boxes->last().title, "PERINGATAN !");
    EXPECT_EQ(f->txt_tanggalbpk->text(), "31-02-1980");
    EXPECT_EQ(ui::keyTarget(), f->txt_tanggalbpk);
}

TEST_F(BirthKeys, ReporterByNikAndTheWitnessPrompts) {
    Frm_Kelahiran* f = form();
    f->txt_nikpelapor->setText("3202101508850003 ");   // a trailing blank finds nobody
    press(f->txt_nikpelapor, Qt::Key_Return);
    EXPECT_EQ(f->txt_pelapor->text(), "");
    f->txt_nikpelapor->setText("3202101508850003");
    press(f->txt_nikpelapor, Qt::Key_PageUp);
    EXPECT_EQ(f->txt_pelapor->text(), "AHMAD");
    EXPECT_EQ(f->txt_tgllap->text(), "15-08-1985");
    EXPECT_EQ(f->txt_kerjalap->text(), "PETANI");
    EXPECT_EQ(f->txt_almlap->text(),
              "Dukuh KRAJAN RT001 RW002 Ds. SUKAMAJU Kec. CIREUNGHAS Kab. SUKABUMI JAWA BARAT");
    EXPECT_EQ(ui::keyTarget(), f->txt_pelapor);
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();

    // Empty details are asked for at a key in a witness box, in order, each once.
    for (QLineEdit* e : {f->txt_tmplap, f->txt_tgllap, f->txt_kerjalap, f->txt_almlap}) e->clear();
    boxes->pushText("BOGOR");
    boxes->pushText("1-1-1970");
    boxes->pushCancel();
    boxes->pushText("JL. MAWAR");
    press(f->txt_niksaksi1, Qt::Key_Return);
    ASSERT_EQ(boxes->boxes.size(), 4u);
    EXPECT_EQ(boxes->boxes[0].text, "Isikan Tempat Lahir Pelapor");
    EXPECT_EQ(boxes->boxes[3].text, "Isikan Alamat Pelapor");
    EXPECT_EQ(f->txt_tgllap->text(), "1-1-1970");
    EXPECT_EQ(f->txt_kerjalap->text(), "");
    EXPECT_EQ(ui::keyTarget(), f->txt_namasaksi1);
}

TEST_F(BirthKeys, EnterChainsAndTheNameWarning) {
    Frm_Kelahiran* f = form();
    // Enter in the number box proposes the number and stops in the name box.
    press(f->txt_Induk, Qt::Key_Return);
    EXPECT_EQ(f->txt_Induk->text(), "000014");
    EXPECT_EQ(ui::keyTarget(), f->txt_nama);
    // Typing while the NIK is empty warns at every key, the letters still go in.
    f->txt_KTP->clear();
    f->txt_nama->setFocus();
    ui::typeText("abc");
    EXPECT_EQ(boxes->boxes.size(), 3u);
    EXPECT_EQ(boxes->last().text, "Nomor induk dan KTP harus diisi");
    EXPECT_EQ(f->txt_nama->text(), "abc");
    boxes->clear();
    f->txt_KTP->setText("320210");
    press(f->txt_nama, Qt::Key_Down);
    EXPECT_EQ(f->txt_nama->text(), "ABC");
    EXPECT_EQ(ui::keyTarget(), f->txt_tempatlhr);

    struct Step { QWidget* from; QWidget* to; };
    const Step steps[] = {{f->txt_tempatlhr, f->txt_tgllhr}, {f->c_bersalin, f->c_penolong},
                          {f->txt_noakte, f->txt_anak}, {f->txt_alamat, f->txt_darah},
                          {f->txt_pendidikan, f->txt_pelapor}, {f->txt_suku, f->txt_kelamin},
                          {f->txt_kelainan, f->txt_indukbpk}, {f->txt_alamatbpk, f->txt_indukibu},
                          {f->txt_urutkk, f->txt_posisi}, {f->txt_posisi, f->txt_nikpelapor},
                          {f->txt_pelapor, f->txt_hubpelapor}};
    for (const Step& s : steps) {
        press(s.from, Qt::Key_Return);
        EXPECT_EQ(ui::keyTarget(), s.to) << s.from->objectName().toStdString();
    }
    // A key that went down in another box does not act here: no look-up, no hint.
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    // Enter in the sex box: the quick NIK (prefix and birth part)...
    f->txt_tgllhr->setValue(QDate(2026, 2, 27));
    ui::setListIndex(f->txt_kelamin, 0);
    press(f->txt_kelamin, Qt::Key_Return);
    EXPECT_EQ(f->txt_KTP->text(), "320210270226");
    // ... and the full one when the box loses the focus in a window that has it.
    QApplication::setActiveWindow(f);
    f->txt_kelamin->setFocus();
    f->txt_warga->setFocus();
    EXPECT_EQ(f->txt_KTP->text(), "3202102702260001");
    EXPECT_EQ(ui::keyTarget(), f->txt_warga);
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

TEST_F(BirthKeys, PickerHandOvers) {
    Frm_Kelahiran* f = form();
    const Row ayah = rows()[0];
    const Row ibu = rows()[1];
    // Father: the box holds the prefix, so his card is taken without a question.
    f->serahOrangTua(true, ayah, "ALAMAT AYAH");
    EXPECT_EQ(f->txt_namabpk->text(), "H. AHMAD, S.Pd");
    EXPECT_EQ(f->txt_alamatbpk->text(), "ALAMAT AYAH");
    EXPECT_EQ(f->txt_nokk->text(), "KKAYAH");
    EXPECT_EQ(f->txt_urutkk->currentText(), "3");   // AHMAD is number 2 of his card
    // Mother: another card is offered; No keeps the father's. The question handed over by the
    // picker names the kept number alone.
    boxes->push(ui::Answer::No);
    f->serahOrangTua(false, ibu, "ALAMAT IBU");
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_TRUE(boxes->last().text.endsWith("\r\nTidak = Tetap pada posisi KK KKAYAH")) << boxes->last().text.toStdString();
    EXPECT_EQ(f->txt_nokk->text(), "KKAYAH");
    EXPECT_EQ(f->dt_keteranganTag, "01-01-2015 12/NKH");
    // Reporter and witnesses: without titles, nothing else touched.
    f->serahPelapor(ayah, "ALAMAT");
    f->serahSaksi(2, ibu);
    EXPECT_EQ(f->txt_pelapor->text(), "AHMAD");
    EXPECT_EQ(f->txt_almlap->text(), "ALAMAT");
    EXPECT_EQ(f->txt_niksaksi2->text(), "3202105508900004");
    EXPECT_EQ(f->txt_namasaksi2->text(), "SITI");
    EXPECT_EQ(f->txt_urutkk->currentText(), "3");
}

TEST_F(BirthKeys, ParentAndWitnessThroughThePicker) {
    Frm_Kelahiran* f = form();
    f->Timer1_Timer();
    f->Command1->click();   // "Data Ayah"
    auto* cari = forms::find<Frm_cari>();
    ASSERT_NE(cari, nullptr);
    EXPECT_EQ(cari->l_index->text(), "Data Lahir Bapak");
    cari->moveTo(0);
    cari->Agi();
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<Frm_cari>(), nullptr);
    EXPECT_EQ(f->txt_namabpk->text(), "H. AHMAD, S.Pd");
    EXPECT_EQ(f->txt_nokk->text(), "KKAYAH");
    EXPECT_EQ(f->txt_urutkk->currentText(), "3");
    EXPECT_TRUE(f->txt_alamatbpk->text().startsWith("Dukuh KRAJAN RT001 RW002 "));

    f->Command8->click();   // "SAKSI II"
    cari = forms::find<Frm_cari>();
    ASSERT_NE(cari, nullptr);
    cari->moveTo(1);
    cari->Agi();
    ui::flushDeletedForms();
    EXPECT_EQ(f->txt_namasaksi2->text(), "SITI");
    EXPECT_EQ(f->txt_namabpk->text(), "H. AHMAD, S.Pd");
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

TEST_F(BirthKeys, PictureOfTheForm) {
    Frm_Kelahiran* f = form();
    fill(f);
    f->txt_indukbpk->setText("12");
    boxes->push(ui::Answer::No);   // the father's family card is offered; the typed one stays
    press(f->txt_indukbpk, Qt::Key_Return);
    f->Timer1_Timer();
    QCoreApplication::sendPostedEvents();
    const QImage image = f->grab().toImage();
    ASSERT_FALSE(image.isNull());
    const QString dir = TempOffice::buildDir() + QStringLiteral("/screens");
    QDir().mkpath(dir);
    EXPECT_TRUE(image.save(dir + QStringLiteral("/Frm_Kelahiran.png")));
}

}  // namespace
