/*
 * Runs a follower of an arrival from the filled resident form into the TemplatePendatang table and
 * reads the stored row back. DtPenDatang takes the form, stores the row and reports by its result:
 * true means parked and the form closed, false means nothing stored and the form still open.
 * followerRow returns the row itself, so field values can be checked without the table. The
 * fixture fixes the clock and the typed texts first, because the expected row is made up of both.
 */
#include "register/DtPenDatang.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "common/Lists.h"
#include "platform/sys/Clock.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormTestScope.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "register/Frm_IsiPenduduk.h"
#include "resb_fixture.h"
#include "support/TempOffice.h"

#include <gtest/gtest.h>

namespace {

class DtPenDatangTest : public OfficeTest {
protected:
    // The base SetUp comes first because it provides the office used on the next line. Both tables
    // start empty, so a count of one row or none afterwards is the work of the test alone.
    void SetUp() override {
        OfficeTest::SetUp();
        penduduk = office->open(dbfile::Penduduk);
        resb::emptyTable(*penduduk, Penduduk::Table);
        resb::emptyTable(*penduduk, TemplatePendatang::Table);
        office->clock().set(QDateTime(QDate(2026, 3, 2), QTime(10, 15, 0)));
        f = forms::get<Frm_IsiPenduduk>();
        f->l_kode->setText("DATANG");
        f->txt_Induk->setText("00101");
        f->txt_KTP->setText("3202105508850003");
        f->txt_nokk->setText("3202-77");
        f->txt_urutkk->setEditText("2");
        f->TXT_NAMA->setText("siti aminah");
        f->txt_namabpk->setText("ahmad");
        f->txt_namaibu->setText("fatimah");
        f->txt_tempatkerja->setText("Pasar baru");
        f->txt_skgantinama->setText("SK-1");    // not carried by a follower
        f->txt_namalama->setText("lama");
        f->txt_tempatskrg->setText("sini");
        // File names and kinds start empty, which lets the first test expect empty FilePhoto and
        // FileTTD; the picture test fills them in itself.
        f->txt_file->clear();
        f->txt_ttd->clear();
        f->txt_exe->setEditText(QString());
        f->txt_ettd->setEditText(QString());
        // Index -1 means that no entry is chosen. The two fields then differ: the position is
        // stored as -1, the sex as null.
        ui::setListIndex(f->txt_posisi, -1);
        ui::setListIndex(f->txt_kelamin, -1);
        f->txt_ket1->setText("ikut suami");
    }
    std::vector<db::Row> followers() {
        return penduduk->select(QString::fromLatin1(TemplatePendatang::Table));
    }

    ui::FormTestScope scope;
    db::DatabasePtr penduduk;
    // Valid while the form is open. After a successful DtPenDatang the form is no longer found in
    // the registry, so tests read the table and leave this pointer alone.
    Frm_IsiPenduduk* f = nullptr;
};

TEST_F(DtPenDatangTest, ParksTheFollowerAndClosesTheForm) {
    ASSERT_TRUE(residentarrival::DtPenDatang(*f));
    const auto rows = followers();
    ASSERT_EQ(rows.size(), 1u);
    const auto& r = rows[0];
    auto t = [&r](int field) { return db::asText(r[field]); };
    EXPECT_EQ(t(Penduduk::KodeRekam), "00101");
    EXPECT_EQ(t(Penduduk::NoInduk), "00101");
    EXPECT_EQ(t(Penduduk::KTP), "3202105508850003");
    EXPECT_EQ(t(Penduduk::NoKK), "3202-77");
    EXPECT_EQ(t(Penduduk::UrutKK), "2");
    EXPECT_EQ(t(Penduduk::Nama), "SITI AMINAH");
    EXPECT_EQ(t(Penduduk::NamaBapak), "AHMAD");
    EXPECT_EQ(t(Penduduk::NamaIbu), "FATIMAH");
    EXPECT_EQ(t(Penduduk::TempatKerja), "Pasar baru");   // other texts keep their case
    // SetUp typed "SK-1", "lama" and "sini" into the form, so empty fields here show that such
    // texts are left out, not that there was nothing to copy.
    for (int empty : {Penduduk::SKGantiNama, Penduduk::NamaLama, Penduduk::NoPaspor,
                      Penduduk::StatusTinggal, Penduduk::TinggalSekarang})
        EXPECT_TRUE(t(empty).isEmpty()) << empty;
    EXPECT_EQ(db::asInteger(r[Penduduk::PosisiDalamKK]), -1);
    EXPECT_TRUE(r[Penduduk::JenisKelamin].isNull());
    EXPECT_EQ(t(Penduduk::FilePhoto), "");   // no name, no kind: no file named
    EXPECT_EQ(t(Penduduk::FileTTD), "");
    // The date comes from the office clock, set to 2 March 2026 at 10:15, so the result does not
    // depend on the day the test is run.
    EXPECT_EQ(r[Penduduk::TglMasukDs].toDate(), QDate(2026, 3, 2));
    EXPECT_EQ(t(Penduduk::Keterangan), "ikut suami");
    // Nothing reaches the register, and the form is gone.
    EXPECT_EQ(penduduk->count(QString::fromLatin1(Penduduk::Table)), 0);
    EXPECT_EQ(forms::find<Frm_IsiPenduduk>(), nullptr);
}

TEST_F(DtPenDatangTest, SexCodeFromTheChosenEntry) {
    auto setting = office->open(dbfile::Setting);
    ui::fillCombo(f->txt_kelamin, *setting, lists::jenisKelamin());
    ui::fillCombo(f->txt_posisi, *setting, lists::posisi());
    // Index 1 needs at least two entries and index 2 at least three; with shorter lists the
    // choices below would not take hold.
    ASSERT_GT(f->txt_kelamin->count(), 1);
    ASSERT_GT(f->txt_posisi->count(), 2);
    ui::setListIndex(f->txt_kelamin, 1);
    ui::setListIndex(f->txt_posisi, 2);
    const auto row = residentarrival::followerRow(*f);
    QString expected;
    // The expected code is looked up in the table that belongs to the list: the row whose first
    // field is "1" gives its third field. The position needs no look-up, since its list index 2 is
    // stored as it is.
    for (const auto& k : setting->select("Jenis Kelamin"))
        if (db::asText(k[0]) == "1") expected = db::asText(k[2]);
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(db::asText(row[Penduduk::JenisKelamin]), expected);
    EXPECT_EQ(db::asInteger(row[Penduduk::PosisiDalamKK]), 2);
}

// A picture name that is a path is not stored with the follower, and the clerk is told so in the
// words the resident form tells its own; a plain name beside it is stored.
TEST_F(DtPenDatangTest, APathForAPictureNameIsToldAndNotStored) {
    f->txt_file->setText("..\\foto\\siti");
    f->txt_exe->setEditText("jpg");
    f->txt_ttd->setText("3202105508850003T");
    f->txt_ettd->setEditText("bmp");
    // The answer has to be queued before the call, because the box opens and is answered inside
    // DtPenDatang.
    office->dialogs().push(ui::Answer::Ok);
    ASSERT_TRUE(residentarrival::DtPenDatang(*f));
    ASSERT_EQ(office->dialogs().boxes.size(), 1u) << office->dialogs().describe().toStdString();
    const auto& box = office->dialogs().last();
    // The message names the joined text, "..\foto\siti" plus "." plus "jpg", so the clerk sees
    // which name was left out.
    EXPECT_EQ(box.text, "Data tersimpan, tetapi nama file foto dan tanda tangan berikut tidak disimpan:\r\n"
                        "foto nama ..\\foto\\siti.jpg bukan nama berkas");
    EXPECT_EQ(box.icon, ui::Exclamation);
    const auto rows = followers();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(db::asText(rows[0][Penduduk::FilePhoto]), "");
    EXPECT_EQ(db::asText(rows[0][Penduduk::FileTTD]), "3202105508850003T.bmp");
    EXPECT_EQ(forms::find<Frm_IsiPenduduk>(), nullptr) << "parked as any follower";
}

TEST_F(DtPenDatangTest, AFollowerThatCannotBeStoredIsReportedAndTheFormStays) {
    // QLineEdit cuts a text at its maximum length, so the limit is raised first; otherwise the 80
    // characters might not reach the table.
    f->txt_ket1->setMaxLength(200);
    f->txt_ket1->setText(QString(80, u'x'));   // wider than the 50 characters of the remark
    EXPECT_FALSE(residentarrival::DtPenDatang(*f));
    EXPECT_TRUE(followers().empty());
    // The form must still be open here, since the next check reads what was typed through f.
    ASSERT_NE(forms::find<Frm_IsiPenduduk>(), nullptr);
    EXPECT_EQ(f->TXT_NAMA->text(), "siti aminah");   // what was typed stays
    const auto& box = office->dialogs().last();
    EXPECT_EQ(box.icon, ui::Critical);
    EXPECT_TRUE(box.text.startsWith("Data pengikut tidak dapat disimpan")) << box.text.toStdString();
}

}  // namespace
