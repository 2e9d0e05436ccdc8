// The resident and voter transfers: the field mapping, the pictures, the refusals, the voter
// question, one transaction and the verdict of every row.
#include "exchange_fixture.h"

#include "support/DiskRefusal.h"
#include "support/FileModes.h"
#include "support/KilledAt.h"
#include "support/LateCommit.h"

using namespace exch;

namespace {

class Transfer : public ExchangeTest {
protected:
    void SetUp() override {
        ExchangeTest::SetUp();
        seting(Setingan::DigitInduk, 7);
    }
    frm_importshow* open(const std::vector<ResidentRow>& work, const QString& file = QStringLiteral("x.dsa")) {
        exportFile(folder + "/" + file, work);
        return handOver<frm_importshow>(file);
    }
    QString photo(const QString& systemPath) { return sys::mapPath(systemPath); }
};

// Number 0000123, folder Foto, photo lama.jpg, signature ttdlama.bmp; a photo foto.jpeg; a row
// without photo name, which keeps it empty. Names and stamp as the mapping says; the validation
// mark and "Anak yang ke" come along with the other fields.
TEST_F(Transfer, MovesRowsWithTheirPictures) {
    ResidentRow("0000122").insertInto(*pdd);
    bytes(folder + "/Foto/lama.jpg", "foto lama");
    bytes(folder + "/Foto/ttdlama.bmp", "ttd lama");
    bytes(folder + "/Foto/foto.jpeg", "foto jpeg");
    const QDateTime jam(QDate(2019, 4, 2), QTime(8, 15, 0));
    auto* w = open({ResidentRow("1")
                        .set(Penduduk::Nama, "Budi")
                        .set(Penduduk::NamaBapak, "sukri")
                        .set(Penduduk::NamaIbu, "siti")
                        .set(Penduduk::FolderPhotoDanTTD, "Foto")
                        .set(Penduduk::FilePhoto, "lama.jpg")
                        .set(Penduduk::FileTTD, "ttdlama.bmp")
                        .set(Penduduk::TglMasukDs, QDate(2019, 4, 2))
                        .set(Penduduk::JamMasuk, jam)
                        .set(Penduduk::Pencatat, "ANI")
                        .set(Penduduk::Keterangan, "catatan")
                        .set(Penduduk::TandaCek, "V")
                        .set(Penduduk::AnakYangKe, "2"),
                    ResidentRow("2").set(Penduduk::FolderPhotoDanTTD, "Foto").set(Penduduk::FilePhoto, "foto.jpeg"),
                    ResidentRow("3")});
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Command1->text(), "Transfer ");
    w->Command1->click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    const auto r = rows(*pdd);
    ASSERT_EQ(r.size(), 4u);
    const db::Row& a = r[1];
    EXPECT_EQ(db::asText(a[Penduduk::KodeRekam]), "0000123");
    EXPECT_EQ(db::asText(a[Penduduk::NoInduk]), "0000123");
    EXPECT_EQ(db::asText(a[Penduduk::Nama]), "Budi");
    EXPECT_EQ(db::asText(a[Penduduk::NamaBapak]), "SUKRI");
    EXPECT_EQ(db::asText(a[Penduduk::NamaIbu]), "SITI");
    EXPECT_EQ(db::asText(a[Penduduk::FolderPhotoDanTTD]), "Foto");
    EXPECT_EQ(db::asText(a[Penduduk::FilePhoto]), "0000123.jpg");
    EXPECT_EQ(db::asText(a[Penduduk::FileTTD]), "0000123T.bmp");
    EXPECT_EQ(a[Penduduk::TglMasukDs].toDate(), QDate(2019, 4, 2));
    EXPECT_EQ(a[Penduduk::JamMasuk].toDateTime(), jam);
    EXPECT_EQ(db::asText(a[Penduduk::Pencatat]), "ANI");
    EXPECT_EQ(db::asText(a[Penduduk::Keterangan]), "catatan");
    EXPECT_EQ(db::asText(a[Penduduk::TandaCek]), "V");
    EXPECT_EQ(db::asText(a[Penduduk::AnakYangKe]), "2");
    EXPECT_EQ(db::asText(r[2][Penduduk::FilePhoto]), "0000124jpeg");
    EXPECT_TRUE(r[3][Penduduk::FilePhoto].isNull());
    EXPECT_TRUE(r[3][Penduduk::FileTTD].isNull());
    // Copies below the program folder; the chosen folder keeps its files.
    EXPECT_EQ(read(photo("Foto\\0000123.jpg")), "foto lama");
    EXPECT_EQ(read(photo("Foto\\0000123T.bmp")), "ttd lama");
    EXPECT_EQ(read(photo("Foto\\0000124jpeg")), "foto jpeg");
    EXPECT_EQ(read(folder + "/Foto/lama.jpg"), "foto lama");
    // The work file is empty, the preview shows it, and every row has its verdict.
    EXPECT_EQ(workColumn(Penduduk::NoInduk), QStringList());
    EXPECT_EQ(w->DBGrid1->rowCount(), 0);
    EXPECT_EQ(w->l_jmldata->text(), "0");
    EXPECT_EQ(w->l_hasil->text(), "Dimasukkan 3, ditolak 0, tidak dimasukkan 0");
    ASSERT_EQ(w->DBGrid2->rowCount(), 3);
    EXPECT_EQ(w->DBGrid2->cellText(0, 0), "0000123");
    EXPECT_EQ(w->DBGrid2->cellText(0, 1), "Budi");
    EXPECT_EQ(w->DBGrid2->cellText(0, 2), "Dimasukkan");
    EXPECT_EQ(w->Progres1->value(), 0);
    // A second run writes nothing.
    w->Command1->click();
    EXPECT_EQ(rows(*pdd).size(), 4u);
    EXPECT_EQ(w->l_hasil->text(), "Dimasukkan 0, ditolak 0, tidak dimasukkan 0");
}

// Refused rows stay in the work file and are listed with the reason: the same number twice,
// a NIK of the register or twice in the file (a NIK that is only the region prefix is not
// looked for), a value too wide for its field.
TEST_F(Transfer, RefusesTakenNumbersAndValuesThatDoNotFit) {
    ResidentRow("0000050").set(Penduduk::KTP, "3202010101900001").set(Penduduk::Nama, "LAMA").insertInto(*pdd);
    db::TableLayout wide = layouts::penduduk();
    wide.fields[Penduduk::Nama].width = 200;
    {
        QFile::remove(folder + "/x.dsa");
        auto d = db::Database::open(folder + "/x.dsa", true);
        d->createTable(wide);
        const std::vector<ResidentRow> work = {
            ResidentRow("5").set(Penduduk::Nama, "A").set(Penduduk::KTP, "3202"),
            ResidentRow("5").set(Penduduk::Nama, "B").set(Penduduk::KTP, "3202"),
            ResidentRow("6").set(Penduduk::Nama, "C").set(Penduduk::KTP, "3202010101900001"),
            ResidentRow("7").set(Penduduk::Nama, "D").set(Penduduk::KTP, "3202020202020002"),
            ResidentRow("8").set(Penduduk::Nama, "E").set(Penduduk::KTP, "3202020202020002"),
            ResidentRow("9").set(Penduduk::Nama, QString(150, u'X')),
        };
        for (const ResidentRow& r : work) r.insertInto(*d);
    }
    auto* w = handOver<frm_importshow>("x.dsa");
    ASSERT_NE(w, nullptr);
    w->Command1->click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(column(*pdd, Penduduk::Nama), (QStringList{"LAMA", "A", "D"}));
    const auto& v = w->lastResult().rows;
    ASSERT_EQ(v.size(), 6u);
    EXPECT_EQ(v[0].outcome, "Dimasukkan");
    EXPECT_TRUE(v[1].outcome.startsWith("Ditolak: No. Induk 0000055")) << v[1].outcome.toStdString();
    EXPECT_TRUE(v[2].outcome.contains("3202010101900001")) << v[2].outcome.toStdString();
    EXPECT_EQ(v[3].outcome, "Dimasukkan");
    EXPECT_TRUE(v[4].outcome.contains("NIK 3202020202020002")) << v[4].outcome.toStdString();
    EXPECT_TRUE(v[5].outcome.contains("Nama lebih dari 100 karakter")) << v[5].outcome.toStdString();
    EXPECT_EQ(w->l_hasil->text(), "Dimasukkan 2, ditolak 4, tidak dimasukkan 0");
    EXPECT_EQ(workColumn(Penduduk::Nama), (QStringList{"B", "C", "E", QString(150, u'X')}));
    EXPECT_EQ(w->l_jmldata->text(), "4");
}

// The check of a run, with the numbers and NIKs read at once beforehand and without: the same
// verdict for each row. Numbers are held by value in any of the four tables ("  12" is 12), a
// NIK exactly (the case-blind index only narrows), odd characters and very long numbers too.
TEST_F(Transfer, TheCheckReadInBulkGivesEveryRowTheSameVerdict) {
    const auto put = [&](const char* table, const char* number, const char* nik, const char* nama) {
        ResidentRow(QString::fromUtf8(number)).set(Penduduk::KTP, QString::fromUtf8(nik))
            .set(Penduduk::Nama, QString::fromUtf8(nama)).insertInto(*pdd, QString::fromUtf8(table));
    };
    put(Penduduk::Table, "0000010", "3202aa", "HIDUP");
    put(Meninggal::Table, "  12", "3202BB", "MATI");
    put(Pindah::Table, "13", "3202\"cc\\", "PERGI");
    put(DataYangDihapus::Table, "000014", "3202DD", "HAPUS");
    struct Case { const char* number; const char* nik; const char* why; };
    const Case cases[] = {
        {"10", "", "sudah dipakai oleh HIDUP"},
        {"0000012", "", "sudah dipakai oleh MATI (meninggal)"},
        {"13x", "", "sudah dipakai oleh PERGI (pindah)"},
        {"14", "", "sudah dipakai oleh HAPUS (data yang dihapus)"},
        {"20", "3202AA", ""},   // the held NIK is 3202aa
        {"21", "3202BB", "NIK 3202BB sudah dipakai oleh MATI (meninggal)"},
        {"22", "3202\"cc\\", "sudah dipakai oleh PERGI (pindah)"},
        {"23", "3202dd", ""},
        {"99999999999999999999", "", ""},
        {"24", "3202", ""},      // the region prefix alone is not looked for
        {"020", "", "No. Induk 020 sudah dipakai baris sebelumnya"},
    };
    std::vector<std::vector<QVariant>> rows;
    for (const Case& c : cases)
        rows.push_back(ResidentRow(QString::fromUtf8(c.number)).set(Penduduk::KTP, QString::fromUtf8(c.nik)).values());
    for (const bool bulk : {false, true}) {
        importwork::RowCheck check(*pdd, true, QStringLiteral("3202"));
        if (bulk) check.expect(rows);
        for (size_t i = 0; i < rows.size(); ++i) {
            const QString why = check.why(rows[i]);
            const QString expected = QString::fromUtf8(cases[i].why);
            if (expected.isEmpty()) EXPECT_EQ(why, "") << (bulk ? "bulk " : "") << cases[i].number;
            else EXPECT_TRUE(why.contains(expected)) << (bulk ? "bulk " : "") << cases[i].number << ": " << why.toStdString();
        }
    }
}

// Pictures that would be read from outside the chosen folder or written outside the office's
// folders, missing ones, and a target that exists already: left out and noted; the row goes in
// without their names.
TEST_F(Transfer, UnsafeAndMissingPicturesAreLeftOutAndNoted) {
    bytes(office->dir() + "/rahasia.jpg", "luar");
    bytes(folder + "/etc/a.jpg", "a");
    bytes(folder + "/Foto/ada.jpg", "baru");
    bytes(photo("Foto\\0000004.jpg"), "sudah ada");
    auto* w = open({ResidentRow("1").set(Penduduk::FolderPhotoDanTTD, "..").set(Penduduk::FilePhoto, "rahasia.jpg"),
                    ResidentRow("2").set(Penduduk::FolderPhotoDanTTD, "/etc").set(Penduduk::FilePhoto, "a.jpg"),
                    ResidentRow("3").set(Penduduk::FolderPhotoDanTTD, "Foto").set(Penduduk::FilePhoto, "..\\ada.jpg"),
                    ResidentRow("4").set(Penduduk::FolderPhotoDanTTD, "Foto").set(Penduduk::FilePhoto, "ada.jpg"),
                    ResidentRow("5").set(Penduduk::FolderPhotoDanTTD, "Foto").set(Penduduk::FileTTD, "hilang.bmp")});
    ASSERT_NE(w, nullptr);
    w->Command1->click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(rows(*pdd).size(), 5u);
    const auto& v = w->lastResult().rows;
    ASSERT_EQ(v.size(), 5u);
    for (size_t k = 2; k < v.size(); ++k)
        EXPECT_TRUE(v[k].outcome.startsWith("Dimasukkan; tidak disalin: ")) << v[k].outcome.toStdString();
    EXPECT_TRUE(v[3].outcome.contains("sudah ada")) << v[3].outcome.toStdString();
    EXPECT_TRUE(v[4].outcome.contains("tanda tangan hilang.bmp tidak ada")) << v[4].outcome.toStdString();
    EXPECT_FALSE(QFile::exists(sys::mapPath("0000001.jpg")));
    EXPECT_FALSE(QFile::exists("/etc/0000002.jpg"));
    EXPECT_EQ(read(photo("Foto\\0000004.jpg")), "sudah ada");
    // A row names no picture that did not come: not the other file of that name either.
    for (const auto& r : rows(*pdd)) {
        EXPECT_TRUE(r[Penduduk::FilePhoto].isNull()) << db::asText(r[Penduduk::FilePhoto]).toStdString();
        EXPECT_TRUE(r[Penduduk::FileTTD].isNull()) << db::asText(r[Penduduk::FileTTD]).toStdString();
    }
    // Nor a folder outside the office, nor the pictures in it, and the verdict says so.
    EXPECT_EQ(column(*pdd, Penduduk::FolderPhotoDanTTD), (QStringList{"<null>", "<null>", "Foto", "Foto", "Foto"}));
    EXPECT_EQ(v[0].outcome, "Dimasukkan; folder .. di luar folder kantor, dikosongkan bersama foto rahasia.jpg");
    EXPECT_EQ(v[1].outcome, "Dimasukkan; folder /etc di luar folder kantor, dikosongkan bersama foto a.jpg");
}

// Another office's picture that is a link (to a file of this machine, dangling, or its folder a
// link to a folder of this machine), or a photo folder of this office that lies behind a link:
// nothing is copied from or through it, the row names no picture, and its verdict names the link.
TEST_F(Transfer, APictureThatIsALinkIsNeverCopied) {
    bytes(office->dir() + "/rahasia/kunci.jpg", "rahasia mesin ini");
    bytes(folder + "/Foto/ada.jpg", "foto");
    ASSERT_TRUE(QFile::link(office->dir() + "/rahasia/kunci.jpg", folder + "/Foto/000002.JPG"));
    ASSERT_TRUE(QFile::link(office->dir() + "/rahasia/tidak-ada.jpg", folder + "/Foto/hilang.jpg"));
    ASSERT_TRUE(QFile::link(office->dir() + "/rahasia", folder + "/Tautan"));
    QDir().mkpath(office->dir() + "/drive_d");
    ASSERT_TRUE(QFile::link(office->dir() + "/rahasia", office->dir() + "/drive_d/FOTO"));
    bytes(folder + "/FOTO/ada.jpg", "foto d");
    auto* w = open({ResidentRow("1").set(Penduduk::FolderPhotoDanTTD, "Foto").set(Penduduk::FilePhoto, "000002.JPG"),
                    ResidentRow("2").set(Penduduk::FolderPhotoDanTTD, "Foto").set(Penduduk::FileTTD, "hilang.jpg"),
                    ResidentRow("3").set(Penduduk::FolderPhotoDanTTD, "Tautan").set(Penduduk::FilePhoto, "kunci.jpg"),
                    ResidentRow("4").set(Penduduk::FolderPhotoDanTTD, "D:\\FOTO").set(Penduduk::FilePhoto, "ada.jpg"),
                    ResidentRow("5").set(Penduduk::FolderPhotoDanTTD, "Foto").set(Penduduk::FilePhoto, "ada.jpg")});
    ASSERT_NE(w, nullptr);
    w->Command1->click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    const auto& v = w->lastResult().rows;
    ASSERT_EQ(v.size(), 5u);
    EXPECT_EQ(v[0].outcome, "Dimasukkan; tidak disalin: foto Foto\\000002.JPG adalah tautan");
    EXPECT_EQ(v[1].outcome, "Dimasukkan; tidak disalin: tanda tangan Foto\\hilang.jpg adalah tautan");
    EXPECT_EQ(v[2].outcome, "Dimasukkan; tidak disalin: foto Tautan adalah tautan");
    EXPECT_EQ(v[3].outcome, "Dimasukkan; tidak disalin: foto D:\\FOTO adalah tautan");
    EXPECT_EQ(v[4].outcome, "Dimasukkan");
    const auto r = rows(*pdd);
    ASSERT_EQ(r.size(), 5u);
    for (size_t i : {0u, 1u, 2u, 3u}) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(r[i][Penduduk::FilePhoto].isNull()) << db::asText(r[i][Penduduk::FilePhoto]).toStdString();
        EXPECT_TRUE(r[i][Penduduk::FileTTD].isNull());
    }
    EXPECT_EQ(QDir(office->dir() + "/rahasia").entryList(QDir::Files), QStringList{"kunci.jpg"}) << "nothing written behind a link";
    EXPECT_EQ(read(office->dir() + "/rahasia/kunci.jpg"), "rahasia mesin ini");
    EXPECT_EQ(QDir(photo("Foto")).entryList(QDir::Files), QStringList{"0000005.jpg"}) << "no copy of the machine's file came in";
}

// Drive D: beside drive C: is the office's own: a row of another office's export (one made before
// drives had a level: its pictures by the folder text alone) with the photo folder D:\FOTO keeps
// it, and its pictures are copied there under the new names. A drive this office does not have
// (named so), a folder of this machine, or a climb with ".." is no folder of the office: the row
// comes without it and without the pictures, with or without pictures, and the verdict says so.
TEST_F(Transfer, PicturesOnTheOfficesDriveDComeAndFoldersOutsideItAreNotStored) {
    QDir().mkpath(office->dir() + "/drive_d");
    bytes(folder + "/FOTO/a.jpg", "foto a");
    bytes(folder + "/FOTO/aT.bmp", "ttd a");
    bytes(folder + "/FOTO/b.jpg", "foto b");
    auto* w = open({ResidentRow("1").set(Penduduk::FolderPhotoDanTTD, "D:\\FOTO").set(Penduduk::FilePhoto, "a.jpg")
                        .set(Penduduk::FileTTD, "aT.bmp"),
                    ResidentRow("2").set(Penduduk::FolderPhotoDanTTD, "E:\\FOTO").set(Penduduk::FilePhoto, "b.jpg"),
                    ResidentRow("3").set(Penduduk::FolderPhotoDanTTD, "/home/kantor/FOTO"),
                    ResidentRow("4").set(Penduduk::FolderPhotoDanTTD, "C:\\FOTO"),
                    // Inside drive D: as the forms once read it, yet a climb out: not stored either.
                    ResidentRow("5").set(Penduduk::FolderPhotoDanTTD, "D:\\..\\..\\etc").set(Penduduk::FilePhoto, "c.jpg")
                        .set(Penduduk::FileTTD, "cT.bmp")});
    ASSERT_NE(w, nullptr);
    w->Command1->click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    const auto r = rows(*pdd);
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(db::asText(r[0][Penduduk::FolderPhotoDanTTD]), "D:\\FOTO");
    EXPECT_EQ(db::asText(r[0][Penduduk::FilePhoto]), "0000001.jpg");
    EXPECT_EQ(db::asText(r[0][Penduduk::FileTTD]), "0000001T.bmp");
    EXPECT_EQ(read(office->dir() + "/drive_d/FOTO/0000001.jpg"), "foto a");
    EXPECT_EQ(read(office->dir() + "/drive_d/FOTO/0000001T.bmp"), "ttd a");
    for (size_t i : {1u, 2u, 4u}) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(r[i][Penduduk::FolderPhotoDanTTD].isNull()) << db::asText(r[i][Penduduk::FolderPhotoDanTTD]).toStdString();
        EXPECT_TRUE(r[i][Penduduk::FilePhoto].isNull());
        EXPECT_TRUE(r[i][Penduduk::FileTTD].isNull());
    }
    EXPECT_EQ(db::asText(r[3][Penduduk::FolderPhotoDanTTD]), "C:\\FOTO");
    EXPECT_FALSE(QFileInfo::exists(office->dir() + "/drive_e"));
    const auto& v = w->lastResult().rows;
    ASSERT_EQ(v.size(), 5u);
    EXPECT_EQ(v[0].outcome, "Dimasukkan");
    EXPECT_EQ(v[1].outcome, "Dimasukkan; folder E:\\FOTO: drive E: tidak ada, dikosongkan bersama foto b.jpg");
    EXPECT_EQ(v[2].outcome, "Dimasukkan; folder /home/kantor/FOTO di luar folder kantor, dikosongkan");
    EXPECT_EQ(v[3].outcome, "Dimasukkan");
    EXPECT_EQ(v[4].outcome, "Dimasukkan; folder D:\\..\\..\\etc di luar folder kantor, dikosongkan bersama foto c.jpg "
                            "dan tanda tangan cT.bmp");
}

// Names that name no file, as rows saved without a picture kind hold ("3202...T.", ".jpg"): no
// picture, nothing to copy or to note.
TEST_F(Transfer, NamesWithoutAKindOrANameAreNoPicture) {
    auto* w = open({ResidentRow("1").set(Penduduk::FolderPhotoDanTTD, "Foto").set(Penduduk::FilePhoto, "3202105209220001.")
                        .set(Penduduk::FileTTD, "3202105209220001T."),
                    ResidentRow("2").set(Penduduk::FolderPhotoDanTTD, "Foto").set(Penduduk::FilePhoto, ".jpg")
                        .set(Penduduk::FileTTD, ".")});
    ASSERT_NE(w, nullptr);
    w->Command1->click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    const auto& v = w->lastResult().rows;
    ASSERT_EQ(v.size(), 2u);
    for (const auto& k : v) EXPECT_EQ(k.outcome, "Dimasukkan");
    const auto r = rows(*pdd);
    ASSERT_EQ(r.size(), 2u);
    for (const auto& row : r) {
        EXPECT_TRUE(row[Penduduk::FilePhoto].isNull()) << db::asText(row[Penduduk::FilePhoto]).toStdString();
        EXPECT_TRUE(row[Penduduk::FileTTD].isNull()) << db::asText(row[Penduduk::FileTTD]).toStdString();
    }
}

// A write that fails leaves the register, the work file and the folders as they were.
TEST_F(Transfer, AFailedWriteChangesNothing) {
    pdd->exec(QStringLiteral("CREATE TRIGGER gagal BEFORE INSERT ON \"PENDUDUK\" WHEN NEW.\"Nama\" = 'GAGAL' "
                             "BEGIN SELECT RAISE(ABORT, 'disk penuh'); END"));
    bytes(folder + "/Foto/a.jpg", "a");
    auto* w = open({ResidentRow("1").set(Penduduk::FolderPhotoDanTTD, "Foto").set(Penduduk::FilePhoto, "a.jpg"),
                    ResidentRow("2").set(Penduduk::Nama, "GAGAL")});
    ASSERT_NE(w, nullptr);
    boxes->push(ui::Answer::Ok);
    w->Command1->click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_TRUE(boxes->boxes[0].text.contains("disk penuh")) << boxes->boxes[0].text.toStdString();
    EXPECT_EQ(rows(*pdd).size(), 0u);
    EXPECT_EQ(workColumn(Penduduk::NoInduk), (QStringList{"0000001", "0000002"}));
    EXPECT_FALSE(QFile::exists(photo("Foto\\0000001.jpg")));
    EXPECT_TRUE(w->lastResult().rows[0].outcome.startsWith("Tidak dimasukkan"));
    EXPECT_TRUE(w->l_hasil->text().contains("disk penuh"));
}

// The commit over the register and the work file fails past its point (the folder sync after
// the super-journal went): the rows are in the register, so the pictures they name stay, and
// the office is told the data may be in and to look, not that nothing was added. Before, the
// copied pictures were removed while the register named them.
TEST_F(Transfer, ACommitPastItsPointKeepsThePicturesAndSaysToLook) {
    bytes(folder + "/Foto/a.jpg", "foto a");
    bytes(folder + "/Foto/a.bmp", "ttd a");
    FailingWrites disk;
    auto* w = open({ResidentRow("1").set(Penduduk::FolderPhotoDanTTD, "Foto").set(Penduduk::FilePhoto, "a.jpg")
                        .set(Penduduk::FileTTD, "a.bmp"),
                    ResidentRow("2")});
    ASSERT_NE(w, nullptr);
    disk.failFolderSyncAfterCommit();
    boxes->push(ui::Answer::Ok);
    w->Command1->click();
    ASSERT_TRUE(disk.failed());
    const QString told = db::CommitUnknown(QStringLiteral("disk gagal menulisnya")).message();
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->boxes[0].text, told);
    EXPECT_EQ(w->l_hasil->text(), told);
    EXPECT_EQ(column(*pdd, Penduduk::NoInduk), (QStringList{"0000001", "0000002"}));
    EXPECT_EQ(column(*pdd, Penduduk::FilePhoto), (QStringList{"0000001.jpg", "<null>"}));
    EXPECT_EQ(read(photo("Foto\\0000001.jpg")), "foto a");
    EXPECT_EQ(read(photo("Foto\\0000001T.bmp")), "ttd a");
    EXPECT_EQ(workColumn(Penduduk::NoInduk), QStringList());
    for (const auto& v : w->lastResult().rows)
        EXPECT_EQ(v.outcome, "Mungkin sudah dimasukkan: periksa dulu sebelum mengulang");
}

// An import killed at each of its file steps (a picture copied, the commit) and run again:
// every resident is in the register once, each with the pictures it came with. Before, the
// run after a kill refused the pictures the killed run had copied ("sudah ada, tidak
// ditimpa") and stored the rows without them.
TEST_F(Transfer, AnImportKilledMidwayKeepsItsPicturesOnTheNextRun) {
    bytes(folder + "/Foto/a.jpg", "foto a");
    bytes(folder + "/Foto/a.bmp", "ttd a");
    bytes(folder + "/Foto/b.jpg", "foto b");
    const std::vector<ResidentRow> work{
        ResidentRow("1").set(Penduduk::FolderPhotoDanTTD, "Foto").set(Penduduk::FilePhoto, "a.jpg")
            .set(Penduduk::FileTTD, "a.bmp"),
        ResidentRow("2").set(Penduduk::FolderPhotoDanTTD, "Foto").set(Penduduk::FilePhoto, "b.jpg")};
    int cut = 0;
    for (int n = 1; n < 10; ++n) {
        SCOPED_TRACE(n);
        pdd->remove(QString::fromUtf8(Penduduk::Table), {});
        for (const char* f : {"Foto\\0000001.jpg", "Foto\\0000001T.bmp", "Foto\\0000002.jpg"}) QFile::remove(photo(f));
        forms::unloadAll();
        boxes->clear();
        auto* w = open(work);
        ASSERT_NE(w, nullptr);
        const support::CutOff how = support::runKilledAtStep(n, [w] { w->Command1->click(); }, "the import");
        if (how == support::CutOff::Hung) return;
        w->Command1->click();   // the office runs it again
        EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
        EXPECT_EQ(column(*pdd, Penduduk::NoInduk), (QStringList{"0000001", "0000002"}));
        EXPECT_EQ(column(*pdd, Penduduk::FilePhoto), (QStringList{"0000001.jpg", "0000002.jpg"}));
        EXPECT_EQ(column(*pdd, Penduduk::FileTTD), (QStringList{"0000001T.bmp", "<null>"}));
        EXPECT_EQ(read(photo("Foto\\0000001.jpg")), "foto a");
        EXPECT_EQ(read(photo("Foto\\0000001T.bmp")), "ttd a");
        EXPECT_EQ(read(photo("Foto\\0000002.jpg")), "foto b");
        for (const auto& v : w->lastResult().rows) EXPECT_EQ(v.outcome, "Dimasukkan");
        if (how == support::CutOff::Finished || HasFailure()) break;
        cut = n;
    }
    EXPECT_GE(cut, 4) << "the three pictures and the commit are steps";
}

// ---- voters ----

class VoterTransfer : public ExchangeTest {
protected:
    static ResidentRow voter(const char* number, const char* nik, const char* nama, const char* tempat,
                             QDate lahir, const char* tps = "01") {
        ResidentRow r(QString::fromUtf8(number));
        r.set(Dpt::Kunci, QString::fromUtf8(tps) + number);
        if (nik) r.set(Penduduk::KTP, QString::fromUtf8(nik));
        r.set(Penduduk::Nama, QString::fromUtf8(nama)).set(Penduduk::TempatLahir, QString::fromUtf8(tempat));
        if (lahir.isValid()) r.set(Penduduk::TanggalLahir, lahir);
        r.set(Dpt::TPS, QString::fromUtf8(tps));
        return r;
    }
};

TEST_F(VoterTransfer, TheDuplicateQuestion) {
    const QDate d(1990, 1, 1);
    struct Case {
        const char* what;
        std::vector<ResidentRow> list, work;
        bool ticked;
        std::vector<ui::Answer> answers;
        QStringList added;   // names on the list afterwards, in order
    };
    const std::vector<Case> cases = {
        {"unticked: all added", {voter("1", "111", "SITI", "BANDUNG", d)}, {voter("1", "111", "SITI", "BANDUNG", d)},
         false, {}, {"SITI", "SITI"}},
        {"ticked, empty list", {}, {voter("1", "111", "SITI", "BANDUNG", d)}, true, {}, {"SITI"}},
        {"same NIK, other name", {voter("1", "111", "SITI", "BANDUNG", d)}, {voter("1", "111", "ANI", "BOGOR", d)},
         true, {ui::Answer::No}, {"SITI"}},
        {"other case, same date", {voter("1", "111", "SITI", "BANDUNG", d)}, {voter("1", "222", "siti", "bandung", d)},
         true, {ui::Answer::Yes}, {"SITI", "siti"}},
        {"NIK in other letter case", {voter("1", "ab1", "SITI", "BANDUNG", d)}, {voter("1", "AB1", "ANI", "BOGOR", d)},
         true, {}, {"SITI", "ANI"}},
        {"other date", {voter("1", "111", "SITI", "BANDUNG", d)},
         {voter("1", "222", "SITI", "BANDUNG", QDate(1991, 1, 1))}, true, {}, {"SITI", "SITI"}},
        {"no NIK", {voter("1", "111", "SITI", "BANDUNG", d)}, {voter("1", nullptr, "SITI", "BANDUNG", d)}, true,
         {ui::Answer::No}, {"SITI"}},
        {"no birth date", {voter("1", "111", "SITI", "BANDUNG", QDate())},
         {voter("1", "222", "SITI", "BANDUNG", QDate())}, true, {}, {"SITI", "SITI"}},
        {"two matches, No then Yes", {voter("1", "111", "SITI", "BANDUNG", d), voter("2", "333", "SITI", "BANDUNG", d)},
         {voter("1", "111", "SITI", "BANDUNG", d)}, true, {ui::Answer::No, ui::Answer::Yes}, {"SITI", "SITI", "SITI"}},
        {"two matches, Yes then No", {voter("1", "111", "SITI", "BANDUNG", d), voter("2", "333", "SITI", "BANDUNG", d)},
         {voter("1", "111", "SITI", "BANDUNG", d)}, true, {ui::Answer::Yes, ui::Answer::No}, {"SITI", "SITI"}},
        {"equal rows of the file", {}, {voter("1", "444", "ADI", "SOLO", d), voter("2", "444", "ADI", "SOLO", d)}, true,
         {ui::Answer::No}, {"ADI"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        dpt->remove(QString::fromUtf8(Dpt::Table), {});
        for (const ResidentRow& r : k.list) r.insertInto(*dpt);
        voterFile(folder + "/v.mdb", k.work);
        auto* w = handOver<Frm_importdpt>("v.mdb", "*.mdb", "DPT");
        ASSERT_NE(w, nullptr);
        w->Check1->setChecked(k.ticked);
        for (ui::Answer a : k.answers) boxes->push(a);
        w->Command1->click();
        EXPECT_EQ(boxes->boxes.size(), k.answers.size()) << boxes->describe().toStdString();
        EXPECT_EQ(boxes->pending(), 0u);
        EXPECT_EQ(column(*dpt, Penduduk::Nama), k.added);
        EXPECT_EQ(workColumn(Penduduk::Nama), QStringList());   // declined rows leave the work file too
        boxes->boxes.clear();
        forms::unloadAll();
        forms::get<Menu_Utama>();
    }
}

// Two clerks on one office folder: while this clerk's duplicate question is open, the other one
// records a voter the import is about to add (the voter entry of his own program: a connection
// of its own). That row is not added a second time: the clerk is told, and it stays in the work
// file for the next run to ask about. What he answered for the others stands. With the list empty
// when the run looked (the question about two equal rows of the file) the same holds.
TEST_F(VoterTransfer, AVoterRecordedElsewhereWhileTheQuestionIsOpenIsNotAddedTwice) {
    const QDate d(1990, 1, 1);
    struct Case {
        const char* what;
        std::vector<ResidentRow> list, work;
        ResidentRow meanwhile;
        QStringList added;   // names on the list afterwards, in order
        QStringList left;    // names left in the work file
        QString verdicts;
    };
    const std::vector<Case> cases = {
        {"a voter of the list asked about",
         {voter("1", "111", "SITI", "BANDUNG", d)},
         {voter("1", "111", "SITI", "BANDUNG", d), voter("2", "222", "ANI", "BOGOR", d)},
         voter("0000000009", "222", "ANI", "BOGOR", d, "03"),
         {"SITI", "ANI", "SITI"}, {"ANI"}, "Dimasukkan 1, ditolak 1, tidak dimasukkan 0"},
        {"the list empty, two equal rows of the file",
         {},
         {voter("1", "444", "ADI", "SOLO", d), voter("2", "444", "ADI", "SOLO", d)},
         voter("0000000009", "444", "ADI", "SOLO", d, "03"),
         {"ADI"}, {"ADI", "ADI"}, "Dimasukkan 0, ditolak 2, tidak dimasukkan 0"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        dpt->remove(QString::fromUtf8(Dpt::Table), {});
        for (const ResidentRow& r : k.list) r.insertInto(*dpt);
        voterFile(folder + "/v.mdb", k.work);
        auto* w = handOver<Frm_importdpt>("v.mdb", "*.mdb", "DPT");
        ASSERT_NE(w, nullptr);
        w->Check1->setChecked(true);
        boxes->push(ui::Answer::Yes);   // keep it
        bool recorded = false;
        boxes->whileOpen = [&](const ui::ScriptedDialogs::Box& box) {
            if (recorded || !box.text.startsWith("Looh")) return;
            recorded = true;
            auto other = db::Database::open(office->path(QString::fromUtf8(dbfile::Dpt)));
            k.meanwhile.insertInto(*other);
        };
        w->Command1->click();
        boxes->whileOpen = {};
        ASSERT_TRUE(recorded);
        EXPECT_EQ(column(*dpt, Penduduk::Nama), k.added);
        EXPECT_EQ(workColumn(Penduduk::Nama), k.left);
        EXPECT_EQ(w->l_hasil->text(), k.verdicts);
        ASSERT_EQ(boxes->boxes.size(), 2u) << boxes->describe().toStdString();
        EXPECT_EQ(boxes->last().text,
                  QString::number(k.left.size()) +
                      " data tidak dimasukkan: pemilih yang sama baru saja direkam dari komputer lain.\r\n"
                      "Datanya tetap di berkas kerja; ulangi pemindahan untuk memeriksanya.");
        EXPECT_EQ(boxes->last().title, "PERINGATAN");
        EXPECT_FALSE(boxes->last().unexpected);
        bool told = false;
        for (long long r = 0; r < w->DBGrid2->rowCount(); ++r)
            if (w->DBGrid2->cellText(r, 2).contains("baru saja direkam dari komputer lain")) told = true;
        EXPECT_TRUE(told);
        boxes->boxes.clear();
        forms::unloadAll();
        forms::get<Menu_Utama>();
    }
}

// Two clerks on one office folder: the preview numbered the rows after the list's highest (1 at
// station 01), then the other clerk's entry form records a voter of station 01 under the number
// the first row was shown (2), before the run, as it begins, or while its question is open. That
// row is added under the number after every number of its station, list and run (4), with its key
// and its photo named so; the rows after it keep theirs, as does a row of another station under
// the same number. The verdict names both numbers and the clerk is told.
TEST_F(VoterTransfer, AListNumberRecordedElsewhereSinceThePreviewIsTakenAgain) {
    const QDate d(1990, 1, 1);
    const auto& fields = layouts::dpt().fields;
    const QString recordRina = QStringLiteral("INSERT INTO \"PENDUDUK\" (\"%1\", \"%2\", \"%3\", \"%4\", \"%5\") "
                                              "VALUES ('010000000002', '0000000002', '01', '999', 'RINA')")
                                   .arg(fields[Dpt::Kunci].name, fields[Dpt::NoDaftar].name, fields[Dpt::TPS].name,
                                        fields[Penduduk::KTP].name, fields[Penduduk::Nama].name);
    enum class When { BeforeTheRun, AsItBegins, WhileAsked };
    for (When when : {When::BeforeTheRun, When::AsItBegins, When::WhileAsked}) {
        SCOPED_TRACE(int(when));
        dpt->remove(QString::fromUtf8(Dpt::Table), {});
        voter("0000000001", "111", "SITI", "BANDUNG", d, "01").insertInto(*dpt);
        voterFile(folder + "/v.mdb", {voter("1", "111", "SITI", "BANDUNG", d, "01")
                                          .set(Penduduk::FolderPhotoDanTTD, "F")
                                          .set(Penduduk::FilePhoto, "s.jpg"),
                                      voter("2", "222", "ANI", "BOGOR", d, "01"),
                                      voter("1", "333", "BUDI", "SOLO", d, "02")});
        bytes(folder + "/F/s.jpg", "siti");
        QFile::remove(sys::mapPath("F\\0000000002.jpg"));
        QFile::remove(sys::mapPath("F\\0000000004.jpg"));
        auto* w = handOver<Frm_importdpt>("v.mdb", "*.mdb", "DPT");
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(workColumn(Dpt::NoDaftar), (QStringList{"0000000002", "0000000003", "0000000002"}));
        w->Check1->setChecked(true);
        boxes->push(ui::Answer::Yes);   // SITI is on the list already: keep her all the same
        bool recorded = false;
        const auto record = [&] {
            recorded = true;
            db::Database::open(office->path(QString::fromUtf8(dbfile::Dpt)))->exec(recordRina);
        };
        if (when == When::BeforeTheRun) record();
        if (when == When::WhileAsked)
            boxes->whileOpen = [&](const ui::ScriptedDialogs::Box& box) {
                if (!recorded && box.text.startsWith("Looh")) record();
            };
        if (when == When::AsItBegins) {
            support::LateCommit other(office->path(QString::fromUtf8(dbfile::Dpt)), recordRina);
            ASSERT_TRUE(other.written());
            recorded = true;
            w->Command1->click();
        } else {
            w->Command1->click();
        }
        boxes->whileOpen = {};
        ASSERT_TRUE(recorded);
        EXPECT_EQ(column(*dpt, Penduduk::Nama), (QStringList{"SITI", "RINA", "SITI", "ANI", "BUDI"}));
        EXPECT_EQ(column(*dpt, Dpt::NoDaftar),
                  (QStringList{"0000000001", "0000000002", "0000000004", "0000000003", "0000000002"}));
        EXPECT_EQ(column(*dpt, Dpt::Kunci),
                  (QStringList{"010000000001", "010000000002", "0000000004", "0000000003", "0000000002"}));
        EXPECT_EQ(column(*dpt, Penduduk::FilePhoto), (QStringList{"<null>", "<null>", "0000000004.jpg", "<null>", "<null>"}));
        EXPECT_EQ(read(sys::mapPath("F\\0000000004.jpg")), "siti");
        EXPECT_FALSE(QFile::exists(sys::mapPath("F\\0000000002.jpg")));
        EXPECT_EQ(workColumn(Penduduk::Nama), QStringList());
        ASSERT_EQ(w->DBGrid2->rowCount(), 3);
        EXPECT_EQ(w->DBGrid2->cellText(0, 0), "0000000002");
        EXPECT_EQ(w->DBGrid2->cellText(0, 2),
                  "Dimasukkan dengan No. Daftar 0000000004: No. 0000000002 sudah dipakai pemilih lain di TPS 01");
        EXPECT_EQ(w->DBGrid2->cellText(1, 2), "Dimasukkan");
        EXPECT_EQ(w->DBGrid2->cellText(2, 2), "Dimasukkan");
        EXPECT_EQ(w->l_hasil->text(), "Dimasukkan 3, ditolak 0, tidak dimasukkan 0");
        ASSERT_EQ(boxes->boxes.size(), 2u) << boxes->describe().toStdString();
        EXPECT_EQ(boxes->last().text, "1 data dimasukkan dengan No. Daftar lain dari yang ditampilkan: nomornya sudah "
                                      "dipakai pemilih lain di TPS-nya.\r\nNomor barunya ada di kolom Hasil.");
        EXPECT_EQ(boxes->last().title, "Pemberitahuan");
        EXPECT_FALSE(boxes->last().unexpected);
        boxes->boxes.clear();
        forms::unloadAll();
        forms::get<Menu_Utama>();
    }
}

// A file holding two voters of one station under one number (an older list numbered by hand): the
// second is added under the next number after the station's, and told; nobody else moves.
TEST_F(VoterTransfer, TwoRowsOfTheFileUnderOneNumberOfAStationAreAddedUnderTwo) {
    const QDate d(1990, 1, 1);
    voterFile(folder + "/v.mdb", {voter("1", "111", "SITI", "BANDUNG", d, "01"), voter("1", "222", "ANI", "BOGOR", d, "01"),
                                  voter("2", "333", "BUDI", "SOLO", d, "01")});
    auto* w = handOver<Frm_importdpt>("v.mdb", "*.mdb", "DPT");
    ASSERT_NE(w, nullptr);
    w->Command1->click();
    EXPECT_EQ(column(*dpt, Dpt::NoDaftar), (QStringList{"0000000001", "0000000003", "0000000002"}));
    ASSERT_EQ(w->DBGrid2->rowCount(), 3);
    EXPECT_EQ(w->DBGrid2->cellText(1, 2),
              "Dimasukkan dengan No. Daftar 0000000003: No. 0000000001 sudah dipakai pemilih lain di TPS 01");
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_TRUE(boxes->last().text.startsWith("1 data dimasukkan dengan No. Daftar lain"));
}

// The commit fails past its point with a row added under another number than it was shown: where
// the clerk is sent to look names the number it may stand under. (The disk fails from the
// question on: the look at the list before it commits over both files too.)
TEST_F(VoterTransfer, ACommitPastItsPointNamesTheNumberARowTakenAgainMayStandUnder) {
    const QDate d(1990, 1, 1);
    voter("0000000001", "111", "SITI", "BANDUNG", d, "01").insertInto(*dpt);
    voterFile(folder + "/v.mdb", {voter("1", "111", "SITI", "BANDUNG", d, "01"), voter("1", "222", "ANI", "BOGOR", d, "01")});
    FailingWrites disk;
    auto* w = handOver<Frm_importdpt>("v.mdb", "*.mdb", "DPT");
    ASSERT_NE(w, nullptr);
    w->Check1->setChecked(true);
    boxes->push(ui::Answer::Yes);
    boxes->push(ui::Answer::Ok);
    boxes->whileOpen = [&](const ui::ScriptedDialogs::Box& box) {
        if (box.text.startsWith("Looh")) disk.failFolderSyncAfterCommit();
    };
    w->Command1->click();
    boxes->whileOpen = {};
    ASSERT_TRUE(disk.failed());
    EXPECT_EQ(column(*dpt, Dpt::NoDaftar), (QStringList{"0000000001", "0000000002", "0000000003"}));
    ASSERT_EQ(w->lastResult().rows.size(), 2u);
    EXPECT_EQ(w->lastResult().rows[0].outcome, "Mungkin sudah dimasukkan: periksa dulu sebelum mengulang");
    EXPECT_EQ(w->lastResult().rows[1].outcome,
              "Mungkin sudah dimasukkan dengan No. Daftar 0000000003: periksa dulu sebelum mengulang");
    ASSERT_EQ(boxes->boxes.size(), 2u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().text, db::CommitUnknown(QStringLiteral("disk gagal menulisnya")).message());
}

TEST_F(VoterTransfer, TheQuestionShowsBothRowsAndTheRowKeepsItsKey) {
    dpt->remove(QString::fromUtf8(Dpt::Table), {});
    voter("0000000001", "111", "SITI", "BANDUNG", QDate(1990, 1, 1), "01").insertInto(*dpt);
    voterFile(folder + "/v.mdb", {voter("1", "111", "Siti", "Bogor", QDate(1990, 2, 3), "07")
                                      .set(Penduduk::NamaBapak, "budi")
                                      .set(Penduduk::FolderPhotoDanTTD, "F")
                                      .set(Penduduk::FilePhoto, "p.jpeg")});
    bytes(folder + "/F/p.jpeg", "p");
    auto* w = handOver<Frm_importdpt>("v.mdb", "*.mdb", "DPT");
    ASSERT_NE(w, nullptr);
    w->Check1->setChecked(true);
    boxes->push(ui::Answer::Yes);
    w->Command1->click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].text.split("\r\n"),
              (QStringList{"Looh, datanya anda kok sama ya ...  ", "TPS 07 yakni 111 , Siti , Bogor, 03-02-1990",
                           "Sama dengan dimaster yakni", "TPS 01 yakni 111 , SITI , BANDUNG, 01-01-1990", "",
                           "Apa pingin Tetap dimasukkan?"}));
    EXPECT_EQ(boxes->boxes[0].title, "PERINGATAN");
    EXPECT_EQ(boxes->boxes[0].icon, ui::Critical);
    const auto r = rows(*dpt);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(db::asText(r[1][Dpt::NoDaftar]), "0000000002");
    EXPECT_EQ(db::asText(r[1][Dpt::Kunci]), "0000000002");   // the key the preview gave
    EXPECT_EQ(db::asText(r[1][Penduduk::Nama]), "Siti");
    EXPECT_EQ(db::asText(r[1][Penduduk::NamaBapak]), "BUDI");
    EXPECT_EQ(db::asText(r[1][Penduduk::FilePhoto]), "0000000002jpeg");
    EXPECT_EQ(read(sys::mapPath("F\\0000000002jpeg")), "p");
}

}  // namespace

namespace {

// A picture brought in keeps none of its source's permissions: one readable by its owner alone
// is written as every file the program makes is, for the other desks to read.
TEST_F(Transfer, APictureReadableByItsOwnerAloneIsWrittenForEveryDesk) {
    const support::Umask mask(022);
    bytes(folder + "/Foto/lama.jpg", "foto lama");
    bytes(folder + "/Foto/ttdlama.bmp", "ttd lama");
    for (const char* f : {"/Foto/lama.jpg", "/Foto/ttdlama.bmp"})
        ASSERT_TRUE(QFile::setPermissions(folder + f, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    auto* w = open({ResidentRow("1")
                        .set(Penduduk::FolderPhotoDanTTD, "Foto")
                        .set(Penduduk::FilePhoto, "lama.jpg")
                        .set(Penduduk::FileTTD, "ttdlama.bmp")});
    ASSERT_NE(w, nullptr);
    w->Command1->click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    const unsigned plain = support::plainlyCreatedMode(photo("Foto\\polos"));
    EXPECT_EQ(plain, 0644u);
    for (const char* p : {"Foto\\0000001.jpg", "Foto\\0000001T.bmp"}) {
        EXPECT_EQ(read(photo(QString::fromUtf8(p))), QString::fromUtf8(p).endsWith("T.bmp") ? "ttd lama" : "foto lama");
        EXPECT_EQ(support::modeOf(photo(QString::fromUtf8(p))), plain) << p;
    }
}

// Two voters of one file at two stations under the same list number, their photos named after
// it in other letters: the first photo is copied, the second finds it there already, copied by
// this run (letter case ignored, as on the office's machines), and is neither copied over it nor
// beside it in other letters; its voter comes without a photo. A third's photo, of a name held in
// other letters by a file of the folder, is not copied either.
TEST_F(VoterTransfer, APhotoCopiedEarlierInTheRunIsNeverReplacedNorDoubledInOtherLetters) {
    const QDate d(1990, 1, 1);
    voterFile(folder + "/v.mdb", {voter("1", "111", "SITI", "BANDUNG", d, "01").set(Penduduk::FolderPhotoDanTTD, "F")
                                      .set(Penduduk::FilePhoto, "s.jpg"),
                                  voter("1", "333", "BUDI", "SOLO", d, "02").set(Penduduk::FolderPhotoDanTTD, "F")
                                      .set(Penduduk::FilePhoto, "b.JPG"),
                                  voter("2", "444", "ADI", "SOLO", d, "02").set(Penduduk::FolderPhotoDanTTD, "F")
                                      .set(Penduduk::FilePhoto, "a.jpg")});
    bytes(folder + "/F/s.jpg", "siti");
    bytes(folder + "/F/b.JPG", "budi");
    bytes(folder + "/F/a.jpg", "adi");
    auto* w = handOver<Frm_importdpt>("v.mdb", "*.mdb", "DPT");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(workColumn(Dpt::NoDaftar), (QStringList{"0000000001", "0000000001", "0000000002"}));
    bytes(sys::mapPath("F\\0000000002.JPG"), "lain");
    w->Command1->click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    const auto& v = w->lastResult().rows;
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0].outcome, "Dimasukkan");
    EXPECT_EQ(v[1].outcome, "Dimasukkan; tidak disalin: foto 0000000001.JPG sudah ada, tidak ditimpa");
    EXPECT_EQ(v[2].outcome, "Dimasukkan; tidak disalin: foto 0000000002.jpg sudah ada, tidak ditimpa");
    EXPECT_EQ(column(*dpt, Penduduk::FilePhoto), (QStringList{"0000000001.jpg", "<null>", "<null>"}));
    EXPECT_EQ(QDir(sys::mapPath("F")).entryList(QDir::Files | QDir::Hidden), (QStringList{"0000000001.jpg", "0000000002.JPG"}));
    EXPECT_EQ(read(sys::mapPath("F\\0000000001.jpg")), "siti");
}

}  // namespace
