// Finding and showing a resident: by register number, by NIK, not found, died, moved away.

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QPainter>

#include "common/HariPasaran.h"
#include "common/LayoutsAccessories.h"
#include "platform/sys/Paths.h"

#include <sqlite3.h>

#include "resa_fixture.h"

namespace {

using resa::ResidentForm;

TEST_F(ResidentForm, LookUpByRegisterNumberShowsTheWholeRecord) {
    addResident("000012", "3202101508850007", "BUDI",
                {{Penduduk::NoKK, "3202100001"},
                 {Penduduk::UrutKK, "1"},
                 {Penduduk::TanggalLahir, QDate(1945, 8, 17)},
                 {Penduduk::JenisKelamin, "p"},
                 {Penduduk::Agama, "KRISTEN"},
                 {Penduduk::NoStatus, "01-02-2003 474/12/II/2003"},
                 {Penduduk::Dukuh, "KRAJAN"},
                 {Penduduk::RT, "001"},
                 {Penduduk::PosisiDalamKK, 2},
                 {Penduduk::FilePhoto, "foto.jpeg"},
                 {Penduduk::FileTTD, "budiT.png"}});
    auto* f = form();
    lookUp(f, "12");   // padded to the width of 6

    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(f->txt_Induk->text(), "000012");
    EXPECT_EQ(f->txt_KTP->text(), "3202101508850007");
    EXPECT_EQ(f->TXT_NAMA->text(), "BUDI");
    EXPECT_EQ(f->txt_nokk->text(), "3202100001");
    EXPECT_EQ(f->txt_kelamin->currentText(), "PEREMPUAN");   // code compared in upper case
    EXPECT_EQ(f->txt_agama->currentText(), "KRISTEN");
    EXPECT_EQ(f->txt_tglnikah->text(), "01-02-2003");
    EXPECT_EQ(f->txt_nostatus->text(), "474/12/II/2003");
    EXPECT_EQ(f->txt_posisi->currentText(), "ANAK");
    // File kinds split at the last dot.
    EXPECT_EQ(f->txt_exe->currentText(), "jpeg");
    EXPECT_EQ(f->txt_ettd->currentText(), "png");
    EXPECT_EQ(f->txt_tgllhr->value(), QDate(1945, 8, 17));
    EXPECT_TRUE(f->l_info->text().startsWith("lahir pada Jum'at Legi, 17 Agustus 1945"))
        << f->l_info->text().toStdString();
    EXPECT_TRUE(f->l_info->text().endsWith("sekarang berumur 81 Thn"));
    // Keys locked, correction mode on, shown-resident flag "0".
    EXPECT_FALSE(f->txt_Induk->isEnabled());
    EXPECT_FALSE(f->txt_KTP->isEnabled());
    EXPECT_FALSE(f->Command3->isEnabled());
    EXPECT_TRUE(f->c_edit->isEnabled());
    EXPECT_TRUE(f->Mpdk60->menuAction()->isEnabled());
    EXPECT_EQ(f->dt_catatanTag, "0");
    EXPECT_EQ(f->txt_folder->text(), "C:\\FOTO");   // empty folder: the default one
    EXPECT_EQ(f->focusWidget(), f->TXT_NAMA);
    // In mode "New" save and delete stay as the clearing left them.
    EXPECT_FALSE(f->Simpan->isEnabled());
}

TEST_F(ResidentForm, AShownResidentShowsHisOwnEmptyFieldsNotTheDefaults) {
    addResident("000001", "3202101508850007", "BUDI");   // religion, occupation: no value
    auto* f = form();
    f->RESIK();
    EXPECT_EQ(f->txt_agama->currentText(), "ISLAM");    // the cleared form holds the defaults
    lookUp(f, "1");
    EXPECT_EQ(f->TXT_NAMA->text(), "BUDI");
    EXPECT_EQ(f->txt_agama->currentText(), "");
    EXPECT_EQ(f->txt_pekerjaan->currentText(), "");
    EXPECT_EQ(f->txt_warga->currentText(), "");
}

TEST_F(ResidentForm, LookUpByNikWhenTheNumberBoxIsEmpty) {
    addResident("000001", "3202101508850007", "BUDI");
    addResident("000002", "3202105508850003", "SITI");
    auto* f = form();
    f->txt_Induk->clear();
    f->txt_KTP->setText("3202105508850003");   // 16 characters: no length question
    f->Proses();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(f->TXT_NAMA->text(), "SITI");
    EXPECT_EQ(f->txt_Induk->text(), "000002");
}

// A NIK box holding what no NIK can be is told; nothing is looked up and no number proposed.
TEST_F(ResidentForm, ANikWithLettersOrTooLongIsToldAndGetsNoNumber) {
    addResident("000001", "3202101508850007", "BUDI");
    auto* f = form("DataAwal");
    for (const char* typed : {"3202BUDI", "32021015088500073202101508", "3202 10150885000"}) {
        SCOPED_TRACE(typed);
        boxes->clear();
        f->txt_Induk->clear();
        f->txt_KTP->setText(QString::fromLatin1(typed));
        f->Proses();
        ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
        EXPECT_EQ(boxes->last().text, "NIK hanya boleh berisi angka, paling banyak 16 angka");
        EXPECT_EQ(f->txt_Induk->text(), "") << "no register number proposed";
        EXPECT_EQ(f->TXT_NAMA->text(), "");
    }
}

TEST_F(ResidentForm, ARegisterNumberOfValueZeroNeverMatches) {
    // A resident recorded without a register number is found by his NIK only, and gets the
    // next number proposed.
    addResident("000000", "3202101111110001", "TANPA NOMOR");
    addResident("000007", "3202105508850003", "SITI");
    auto* f = form();
    f->txt_Induk->setText("0");
    f->txt_KTP->setText("3202105508850003");
    f->Proses();
    EXPECT_EQ(f->TXT_NAMA->text(), "SITI");
    EXPECT_EQ(f->txt_Induk->text(), "000007");
}

// Writes to setting.mdb as another program would: its own connection, outside this program's
// database layer.
void writeAsAnotherProgram(const QString& table, int field, const QVariant& value,
                           const QString& where = QString()) {
    auto probe = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Setting)));
    const QString sql = QStringLiteral("UPDATE %1 SET %2 = ?1%3")
                            .arg(db::quotedName(table),
                                 db::quotedName(probe->layout(table).fields[size_t(field)].name),
                                 where);
    probe.reset();
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(sys::mapPath(QString::fromUtf8(dbfile::Setting)))
                               .constData(), &h), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(h, sql.toUtf8().constData(), -1, &st, nullptr), SQLITE_OK)
        << sqlite3_errmsg(h);
    const QByteArray v = value.toString().toUtf8();
    sqlite3_bind_text(st, 1, v.constData(), int(v.size()), SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(st), SQLITE_DONE) << sqlite3_errmsg(h);
    sqlite3_finalize(st);
    sqlite3_close(h);
}

// The form keeps its settings and lists between look-ups; what another form or another program
// wrote to setting.mdb in between is what the next look-up or clearing uses.
TEST_F(ResidentForm, SettingsWrittenElsewhereAreSeenAtTheNextLookUp) {
    addResident("000012", "3202101508850007", "BUDI", {{Penduduk::JenisKelamin, "P"}});
    auto* f = form();
    lookUp(f, "12");
    ASSERT_EQ(f->txt_Induk->text(), "000012");
    ASSERT_EQ(f->txt_kelamin->currentText(), "PEREMPUAN");
    f->RESIK();
    ASSERT_EQ(f->txt_ktpbpk->text(), "320210");
    ASSERT_EQ(f->txt_agama->currentText(), "ISLAM");

    // Another form of this program (its own connection): width and NIK prefix.
    setSeting(Setingan::DigitInduk, 8);
    setSeting(Setingan::AwalanNIK, "3202");
    f->RESIK();
    EXPECT_EQ(f->txt_ktpbpk->text(), "3202");
    f->txt_Induk->setText("12");
    f->RubahNomor();
    EXPECT_EQ(f->txt_Induk->text(), "00000012");

    // Another program: the width again, the entry default of religion and a sex code.
    writeAsAnotherProgram(QString::fromUtf8(Setingan::Table), Setingan::DigitInduk, 6);
    writeAsAnotherProgram(QString::fromUtf8(SetPenduduk::Table), SetPenduduk::Agama, "1");
    f->RESIK();
    EXPECT_EQ(f->txt_agama->currentText(), "KRISTEN");
    lookUp(f, "12");
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(f->TXT_NAMA->text(), "BUDI");
    writeAsAnotherProgram(QString::fromUtf8(lookup::JenisKelamin::Table), lookup::JenisKelamin::Kode,
                          "W", QStringLiteral(" WHERE \"Kode\" = 'P'"));
    f->RESIK();
    lookUp(f, "12");
    EXPECT_EQ(f->TXT_NAMA->text(), "BUDI");
    EXPECT_EQ(f->txt_kelamin->currentText(), "");   // code "P" is in the list no more
}

// With "Penampilan catatan" ticked every note about the shown resident is said, one box each; a
// note written elsewhere after the first look-up is said at the next one.
TEST_F(ResidentForm, NotesOfTheShownResidentAreSaidAtEachLookUp) {
    addResident("000012", "3202101508850007", "BUDI");
    addResident("000013", "3202101508850008", "SITI");
    auto notes = office->open(QString::fromUtf8(dbfile::Catatan));
    const auto note = [&](const char* induk, const char* text) {
        notes->insert(QString::fromUtf8(Catatan::Table),
                      {QStringLiteral("k") + QString::fromUtf8(text), QString::fromUtf8(induk), QDate(2026, 8, 17),
                       QStringLiteral("08:00:00"), -1, QString::fromUtf8(text)});
    };
    note("000012", "Pinjam cangkul");
    note("000013", "Bukan untuk Budi");
    auto* f = form();
    f->Check2->setChecked(true);
    lookUp(f, "12");
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_TRUE(boxes->last().text.startsWith("Pada Tanggal 17-08-2026 jam 08:00:00\r\n"))
        << boxes->last().text.toStdString();
    EXPECT_TRUE(boxes->last().text.endsWith("memiliki catatan sbb \r\nPinjam cangkul"));

    note("000012", "Cangkul kembali");
    f->RESIK();
    lookUp(f, "12");
    ASSERT_EQ(boxes->boxes.size(), 3u) << boxes->describe().toStdString();
    QStringList said;
    for (std::size_t i = 1; i < 3; ++i) said << boxes->boxes[i].text.section(QStringLiteral("\r\n"), -1);
    said.sort();
    EXPECT_EQ(said, QStringList({"Cangkul kembali", "Pinjam cangkul"}));

    f->Check2->setChecked(false);
    f->RESIK();
    lookUp(f, "12");
    EXPECT_EQ(boxes->boxes.size(), 3u);
}

TEST_F(ResidentForm, NotFoundSaysSoAndKeepsTheKeys) {
    addResident("000001", "3202101508850007", "BUDI");
    auto* f = form();
    lookUp(f, "99");
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text,
              "Sorry deh data Induk " + forms::get<Menu_Utama>()->toolbar4(1) +
                  " 000099 atau NIK 320210 tidak ditemukan");
    EXPECT_EQ(boxes->last().title, "INFORMASI");
    EXPECT_EQ(boxes->last().icon, ui::Critical);
    EXPECT_TRUE(f->txt_Induk->isEnabled());
    EXPECT_EQ(f->txt_Induk->text(), "000099");
    EXPECT_FALSE(f->c_edit->isEnabled());
    EXPECT_EQ(f->dt_catatanTag, "1");
}

TEST_F(ResidentForm, NotFoundInInitialDataModeProposesTheNextNumber) {
    addResident("000041", "3202101508850007", "BUDI");
    auto* f = form("DataAwal");
    f->txt_Induk->clear();
    f->txt_KTP->setText("3202109999990001");
    f->Proses();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(f->txt_Induk->text(), "000042");
    EXPECT_EQ(f->Label43->text(), "42");
}

struct MovedCase {
    const char* table;
    int dateField;
    std::vector<std::pair<int, QVariant>> fields;
    const char* expected;
};

class MovedOut : public ResidentForm, public ::testing::WithParamInterface<MovedCase> {};

TEST_P(MovedOut, ALivingResidentIsNotThereButTheEventSays) {
    const MovedCase& c = GetParam();
    std::vector<QVariant> r(pdd->fieldCount(QString::fromUtf8(c.table)));
    r[1] = "000015";
    r[2] = "3202101508850015";
    r[5] = "WARSO";
    for (const auto& [pos, v] : c.fields) r[pos] = v;
    pdd->insert(QString::fromUtf8(c.table), r);
    auto* f = form();
    lookUp(f, "15");
    ASSERT_EQ(boxes->boxes.size(), 1u);
    QString expected = QString::fromUtf8(c.expected);
    expected.replace("induk Desa", "induk " + forms::get<Menu_Utama>()->toolbar4(1));
    EXPECT_EQ(boxes->last().text, expected);
    EXPECT_EQ(boxes->last().icon, ui::Critical);
    EXPECT_EQ(f->TXT_NAMA->text(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Register, MovedOut,
    ::testing::Values(
        MovedCase{Meninggal::Table, Meninggal::TanggalMeninggal,
                  {{Meninggal::TanggalMeninggal, QDate(2025, 1, 6)},
                   {Meninggal::TempatMeninggal, "RUMAH"},
                   {Meninggal::SebabMeninggal, "SAKIT"}},
                  "Maaf, NIK 3202101508850015 nama WARSO\r\nCatatan induk Desa 000015 TELAH "
                  "MENINGGAL Senin, 06 Januari 2025\r\nDi RUMAH\r\nKarena SAKIT"},
        MovedCase{Pindah::Table, Pindah::TglPindah,
                  {{Pindah::TglPindah, QDate(2025, 2, 3)},
                   {Pindah::AlasanPindah, "PEKERJAAN"},
                   {Pindah::Tujuan, "BANDUNG"}},
                  "Maaf, NIK 3202101508850015 nama WARSO\r\nCatatan induk Desa 000015 TELAH "
                  "PINDAH Senin, 03 Februari 2025\r\nAlasan PEKERJAAN\r\nTujuan BANDUNG"}));

TEST_F(ResidentForm, ALivingResidentWinsOverTheDeathRegister) {
    addResident("000015", "3202101508850015", "WARSO");
    addResident("000015", "3202101508850015", "WARSO", {}, Meninggal::Table);
    auto* f = form();
    lookUp(f, "15");
    EXPECT_TRUE(boxes->boxes.empty());
    EXPECT_EQ(f->TXT_NAMA->text(), "WARSO");
}

TEST_F(ResidentForm, EmptyKeysAskForTheNikLengthThenRefuse) {
    auto* f = form();
    f->txt_Induk->clear();
    f->txt_KTP->clear();
    boxes->push(ui::Answer::No);
    f->Proses();
    ASSERT_EQ(boxes->boxes.size(), 2u);
    EXPECT_EQ(boxes->boxes[0].text,
              "Maaf, pengisian No. KTP belum standar \r\n16 Carakter mengalami perbedaan\r\n\r\n"
              "Apa ingin coba mencari ?\r\nYa = coba cari, Tidak = Berlanjut apa adanya, "
              "Batal = Batal");
    EXPECT_EQ(boxes->boxes[0].title, "PERINGATAN");
    EXPECT_EQ(boxes->boxes[1].text, "Maaf, Pokok pencarian data belum diisikan");
    EXPECT_EQ(boxes->boxes[1].title, "PERINGATAN !");
}

TEST_F(ResidentForm, ActivationFillsListsOnceAndProposesTheVillage) {
    auto* f = form();
    EXPECT_EQ(f->txt_desa->text(), "SUKAMAJU");
    EXPECT_EQ(f->txt_KTP->text(), "320210");
    EXPECT_EQ(f->txt_dukuh->count(), 2);   // hamlets of this village only
    EXPECT_EQ(f->txt_kelamin->count(), 2);
    EXPECT_EQ(f->txt_posisi->count(), 3);
    EXPECT_EQ(f->txt_urutkk->count(), 3);
    // Another activation leaves the appended lists as they were.
    ui::ActiveForm::activate(nullptr);
    f->activate();
    EXPECT_EQ(f->txt_posisi->count(), 3);
    EXPECT_EQ(f->txt_tempatlhr->count(), 2);
}

// A picture of the form with a resident shown, for a person to look at (saved beside the build).
TEST_F(ResidentForm, PictureOfAShownResident) {
    // A photo and a signature in the photo folder, under the resident's file names.
    const QString folder = sys::mapPath(QStringLiteral("C:\\FOTO"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QImage photo(120, 150, QImage::Format_RGB32);
    photo.fill(QColor(170, 200, 230));
    {
        QPainter p(&photo);
        p.setBrush(QColor(230, 190, 160));
        p.drawEllipse(35, 25, 50, 60);
        p.drawRect(20, 95, 80, 55);
    }
    ASSERT_TRUE(photo.save(folder + QStringLiteral("/3202101508850007.jpg")));
    QImage sign(120, 60, QImage::Format_RGB32);
    sign.fill(Qt::white);
    {
        QPainter p(&sign);
        p.drawLine(10, 40, 50, 15);
        p.drawLine(50, 15, 70, 45);
        p.drawLine(70, 45, 110, 20);
    }
    ASSERT_TRUE(sign.save(folder + QStringLiteral("/3202101508850007T.jpg")));

    addResident("000012", "3202101508850007", "BUDI SANTOSO",
                {{Penduduk::NoKK, "3202100001"},
                 {Penduduk::UrutKK, "1"},
                 {Penduduk::TempatLahir, "SUKABUMI"},
                 {Penduduk::TanggalLahir, QDate(1985, 8, 15)},
                 {Penduduk::JenisKelamin, "L"},
                 {Penduduk::GolDarah, "O"},
                 {Penduduk::Agama, "ISLAM"},
                 {Penduduk::Status, "KAWIN"},
                 {Penduduk::NoStatus, "12-06-2010 474/33/VI/2010"},
                 {Penduduk::Alamat, "Jl. Raya Sukamaju 12"},
                 {Penduduk::RT, "001"},
                 {Penduduk::RW, "002"},
                 {Penduduk::Dukuh, "KRAJAN"},
                 {Penduduk::Desa, "SUKAMAJU"},
                 {Penduduk::Kecamatan, "CISAAT"},
                 {Penduduk::Kabupaten, "SUKABUMI"},
                 {Penduduk::Propinsi, "JAWA BARAT"},
                 {Penduduk::KodePOS, "43152"},
                 {Penduduk::Pendidikan, "SLTA"},
                 {Penduduk::SekolahTerakhir, "SMA NEGERI 1"},
                 {Penduduk::Pekerjaan, "PEDAGANG"},
                 {Penduduk::TempatKerja, "PASAR CISAAT"},
                 {Penduduk::Kewargaan, "WNI"},
                 {Penduduk::Suku, "SUNDA"},
                 {Penduduk::NamaBapak, "AHMAD"},
                 {Penduduk::NamaIbu, "AMINAH"},
                 {Penduduk::PosisiDalamKK, 0},
                 {Penduduk::FolderPhotoDanTTD, "C:\\FOTO"},
                 {Penduduk::FilePhoto, "3202101508850007.jpg"},
                 {Penduduk::FileTTD, "3202101508850007T.jpg"},
                 {Penduduk::Keterangan, "Pindahan dari Cianjur 2012"}});
    // The day and market day the main window shows in its status bar.
    Menu_Utama* m = mainMenu();
    m->setPanel(4, QStringLiteral("Senin"));
    m->setPanel(5, hariPasaran(QDate(2026, 3, 2)));
    auto* f = form();
    f->resize(1180, 720);
    lookUp(f, "12");
    f->Timer1_Timer();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(f->TXT_NAMA->text(), "BUDI SANTOSO");
    EXPECT_TRUE(f->Image1->hasPicture());
    EXPECT_TRUE(f->Image2->hasPicture());

    QCoreApplication::sendPostedEvents();   // the layout follows the texts, as on screen
    const QImage image = f->grab().toImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_GE(image.width(), 1000);
    const QString dir = TempOffice::buildDir() + QStringLiteral("/screens");
    QDir().mkpath(dir);
    EXPECT_TRUE(image.save(dir + QStringLiteral("/Frm_IsiPenduduk.png")));
}

// Stored file names are read only inside the photo folder: a name that climbs out of it shows
// no picture, whether it is the resident's own photo, signature or a parent's picture.
TEST_F(ResidentForm, PicturesOutsideThePhotoFolderAreNotShown) {
    const QString folder = sys::mapPath(QStringLiteral("C:\\FOTO"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(sys::mapPath(QStringLiteral("C:\\rahasia.jpg"))));
    ASSERT_TRUE(picture.save(folder + QStringLiteral("/3202101508850007.jpg")));
    setSeting(Setingan::FileOtomatis, 2);   // parents' pictures under their NIK

    struct Case { const char* induk; const char* photo; const char* sign; const char* father; bool shown; };
    const Case cases[] = {
        {"000012", "3202101508850007.jpg", "3202101508850007.jpg", "3202101508850007", true},
        {"000013", "..\\rahasia.jpg", "../rahasia.jpg", "..\\rahasia", false},
    };
    for (const Case& c : cases) {
        addResident(c.induk, QStringLiteral("320210150885%1").arg(c.induk + 2), "BUDI",
                    {{Penduduk::FolderPhotoDanTTD, "C:\\FOTO"},
                     {Penduduk::FilePhoto, c.photo},
                     {Penduduk::FileTTD, c.sign},
                     {Penduduk::NoKTPBapak, c.father}});
        auto* f = form();
        f->RESIK();
        lookUp(f, c.induk);
        f->Timer1_Timer();
        EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
        EXPECT_EQ(f->txt_ktpbpk->text(), c.father);
        EXPECT_EQ(f->Image1->hasPicture(), c.shown) << c.induk;
        EXPECT_EQ(f->Image2->hasPicture(), c.shown) << c.induk;
        EXPECT_EQ(f->Image3->hasPicture(), c.shown) << c.induk;
    }
}

// A stored photo folder is read only inside the office, on any of its drives (D:\FOTO on the
// office's drive D: as C:\FOTO): a folder of this machine elsewhere, one reached by climbing out
// of the program folder, or a drive the office does not have shows no picture, though its files
// have the very names the form looks for.
TEST_F(ResidentForm, PicturesInAFolderOutsideTheOfficeAreNotShown) {
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString outside = office->dir() + QStringLiteral("/luar");
    for (const QString& dir : {sys::mapPath(QStringLiteral("C:\\FOTO")), outside, office->dir() + QStringLiteral("/drive_d/FOTO")}) {
        ASSERT_TRUE(QDir().mkpath(dir));
        ASSERT_TRUE(picture.save(dir + QStringLiteral("/3202101508850007.jpg")));
        ASSERT_TRUE(picture.save(dir + QStringLiteral("/3202101508850007T.jpg")));
    }
    struct Case { const char* induk; QString folder; bool shown; };
    const Case cases[] = {
        {"000012", QStringLiteral("C:\\FOTO"), true},
        {"000013", outside, false},
        {"000014", QStringLiteral("..\\luar"), false},
        {"000015", QStringLiteral("D:\\FOTO"), true},
        {"000016", QStringLiteral("E:\\FOTO"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        addResident(c.induk, QStringLiteral("320210150885%1").arg(c.induk + 2), "BUDI",
                    {{Penduduk::FolderPhotoDanTTD, c.folder},
                     {Penduduk::FilePhoto, "3202101508850007.jpg"},
                     {Penduduk::FileTTD, "3202101508850007T.jpg"}});
        auto* f = form();
        f->RESIK();
        lookUp(f, c.induk);
        EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
        EXPECT_EQ(f->txt_folder->text(), c.folder);
        EXPECT_EQ(f->Image1->hasPicture(), c.shown);
        EXPECT_EQ(f->Image2->hasPicture(), c.shown);
    }
}

}  // namespace
