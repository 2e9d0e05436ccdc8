// The register export: one commit fills the export and empties the register; a refused row
// changes nothing; photo names inside and outside their folders; the dated copy; closing.
#include "reports_fixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include "platform/sys/Paths.h"
#include "platform/sys/WholeFile.h"
#include "reports/frm_exportshow.h"
#include "support/DiskRefusal.h"

using namespace rpt;

namespace {

class Export : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        set->update(QString::fromUtf8(Setingan::Table), {}, {{Setingan::FolderPhoto, "C:\\FOTO"}});
        QDir().mkpath(sys::mapPath("C:\\FOTO"));
        ASSERT_TRUE(sys::copyFile(QString::fromUtf8(dbfile::PendudukKosong), "Penduduk.des", true));
        menu()->L_BANTU = QStringLiteral("1");
    }
    void file(const QString& systemPath, const QByteArray& bytes) {
        QFile f(sys::mapPath(systemPath));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    frm_exportshow* open() {
        auto* f = forms::get<frm_exportshow>();
        f->show();
        return f;
    }
    long long exported() {
        return db::Database::open(office->path("Penduduk.des"))->count(QString::fromUtf8(Penduduk::Table));
    }
    long long residents() { return pdd->count(QString::fromUtf8(Penduduk::Table)); }
};

}  // namespace

TEST_F(Export, TransferMovesRowsAndFiles) {
    file("C:\\FOTO\\a.jpg", "foto a");
    file("C:\\FOTO\\a_ttd.jpg", "ttd a");
    file("C:\\FOTO\\b.jpg", "foto b");
    person({{Penduduk::NoKK, "320201"}, {Penduduk::Nama, "ADI"}, {Penduduk::FolderPhotoDanTTD, "C:\\FOTO"},
            {Penduduk::FilePhoto, "a.jpg"}, {Penduduk::FileTTD, "a_ttd.jpg"},
            {Penduduk::Keterangan, "catatan"}});
    person({{Penduduk::NoKK, QVariant()}, {Penduduk::Nama, "BUDI"},
            {Penduduk::FolderPhotoDanTTD, "C:\\FOTO"}, {Penduduk::FilePhoto, "..\\b.jpg"}});
    // A data file of the office that a row names is no picture.
    person({{Penduduk::FolderPhotoDanTTD, "C:\\WINDOWS"}, {Penduduk::FilePhoto, "Keterangan.mdb"}});
    person({{Penduduk::FolderPhotoDanTTD, "C:\\FOTO"}, {Penduduk::FilePhoto, "hilang.jpg"}});
    auto* f = open();
    EXPECT_FALSE(menu()->isEnabled());
    f->Command1->click();
    // The pictures it could not take are told, each with its reason, and those that are not there.
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().text, "2 file foto dan tanda tangan tidak ikut dipindahkan, tetap di tempatnya:\r\n"
                                  "C:\\FOTO\\..\\b.jpg (bukan nama berkas)\r\n"
                                  "C:\\WINDOWS\\Keterangan.mdb (bukan file gambar)\r\n\r\n"
                                  "1 file foto dan tanda tangan tidak ada:\r\n"
                                  "C:\\FOTO\\hilang.jpg");
    EXPECT_EQ(boxes->last().title, "PEMBERITAHUAN");
    boxes->clear();
    EXPECT_EQ(residents(), 0);
    EXPECT_EQ(exported(), 4);
    auto des = db::Database::open(office->path("Penduduk.des"));
    const auto rows = des->select(QString::fromUtf8(Penduduk::Table));
    EXPECT_EQ(db::asText(rows[0][0]), "320201ADI");
    EXPECT_EQ(db::asText(rows[1][0]), "BUDI");
    EXPECT_EQ(db::asText(rows[0][Penduduk::Keterangan]), "catatan");
    const QString month = frm_exportshow::monthFolder(QDate(2010, 6, 15));
    EXPECT_EQ(month, "Juni 2010");
    EXPECT_EQ(f->l_folder->text(), month);
    EXPECT_EQ(menu()->L_BANTU, month);
    EXPECT_TRUE(QFile::exists(office->path(month + "/drive_c/FOTO/a.jpg")));
    EXPECT_TRUE(QFile::exists(office->path(month + "/drive_c/FOTO/a_ttd.jpg")));
    EXPECT_FALSE(QFile::exists(sys::mapPath("C:\\FOTO\\a.jpg")));
    // Names that would leave their folder, and the office's data files, stay.
    EXPECT_TRUE(QFile::exists(sys::mapPath("C:\\FOTO\\b.jpg")));
    EXPECT_TRUE(QFile::exists(sys::mapPath("C:\\WINDOWS\\Keterangan.mdb")));
    EXPECT_EQ(f->leftBehind().size(), 2);
    EXPECT_EQ(f->missing(), QStringList{"C:\\FOTO\\hilang.jpg"});
    // The dated copy right after the commit, a whole database, beside the photos it moved.
    EXPECT_EQ(f->datedCopy(), month + "/20100615093015.dsa");
    EXPECT_EQ(db::Database::open(office->path(f->datedCopy()))->count(QString::fromUtf8(Penduduk::Table)), 4);
    // Closing tells where the export lies and writes no second copy.
    boxes->push(ui::Answer::Ok);
    office->clock().set(QDateTime(QDate(2010, 6, 15), QTime(9, 31)));
    f->Command4->click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].text,
              "Data export berada pada " + month);
    EXPECT_FALSE(QFile::exists(office->path("20100615093100.dsa")));
    EXPECT_FALSE(QFile::exists(office->path(month + "/20100615093100.dsa")));
    EXPECT_TRUE(menu()->isEnabled());
}

// A photo folder outside the office, as the settings or a row may name it, gives up no file: the
// export moves pictures only out of the office's own folders, and says which it left.
TEST_F(Export, PicturesOutsideTheOfficeStayWhereTheyAre) {
    const QString outside = office->dir() + "/luar";
    QDir().mkpath(outside);
    for (const char* name : {"x3.jpg", "x3_ttd.jpg"}) {
        QFile f(outside + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("foto luar");
    }
    set->update(QString::fromUtf8(Setingan::Table), {}, {{Setingan::FolderPhoto, outside}});
    person({{Penduduk::Nama, "ADI"}, {Penduduk::FolderPhotoDanTTD, outside},
            {Penduduk::FilePhoto, "x3.jpg"}, {Penduduk::FileTTD, "x3_ttd.jpg"}});
    auto* f = open();
    f->Command1->click();
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().text, "2 file foto dan tanda tangan tidak ikut dipindahkan, tetap di tempatnya:\r\n" +
                                      outside + "\\x3.jpg (di luar folder kantor)\r\n" + outside +
                                      "\\x3_ttd.jpg (di luar folder kantor)");
    EXPECT_EQ(exported(), 1);
    EXPECT_TRUE(QFile::exists(outside + "/x3.jpg"));
    EXPECT_TRUE(QFile::exists(outside + "/x3_ttd.jpg"));
    EXPECT_EQ(f->leftBehind().size(), 2);
    const QString month = frm_exportshow::monthFolder(QDate(2010, 6, 15));
    QDirIterator copies(office->path(month), {"x3*"}, QDir::Files, QDirIterator::Subdirectories);
    EXPECT_FALSE(copies.hasNext()) << "copied into the export: " << copies.next().toStdString();
}

// A row the export refuses changes nothing: the register keeps every row and every file.
TEST_F(Export, RefusedRowChangesNothing) {
    file("C:\\FOTO\\a.jpg", "foto a");
    person({{Penduduk::FolderPhotoDanTTD, "C:\\FOTO"}, {Penduduk::FilePhoto, "a.jpg"}});
    person({});
    // An export file whose register table holds a narrower field.
    QFile::remove(office->path("Penduduk.des"));
    {
        auto des = db::Database::open(office->path("Penduduk.des"), true);
        db::TableLayout l = layouts::penduduk();
        l.fields[Penduduk::Nama].width = 3;
        des->createTable(l);
    }
    auto* f = open();
    boxes->push(ui::Answer::Ok);
    f->Command1->click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_TRUE(boxes->boxes[0].text.startsWith("Data tidak dieksport")) << boxes->boxes[0].text.toStdString();
    EXPECT_EQ(residents(), 2);
    EXPECT_EQ(exported(), 0);
    EXPECT_TRUE(QFile::exists(sys::mapPath("C:\\FOTO\\a.jpg")));
    EXPECT_FALSE(QFile::exists(office->path("Juni 2010/FOTO/a.jpg")));
    EXPECT_EQ(f->datedCopy(), QString());
}

// The commit over the register and the export file fails past its point (the folder sync
// after the super-journal went): the residents are in the export file, so the photo stays both
// in the month folder and where it was, the export file gets its dated copy, and the office is
// told to look before exporting again. Before, it was told "tidak ada yang berubah", the photo
// copies were removed and no dated copy was made.
TEST_F(Export, ACommitPastItsPointKeepsThePhotosAndTheDatedCopy) {
    file("C:\\FOTO\\a.jpg", "foto a");
    person({{Penduduk::Nama, "ADI"}, {Penduduk::FolderPhotoDanTTD, "C:\\FOTO"}, {Penduduk::FilePhoto, "a.jpg"}});
    person({{Penduduk::Nama, "BUDI"}});
    FailingWrites disk;
    auto* f = open();
    disk.failFolderSyncAfterCommit();
    boxes->push(ui::Answer::Ok);
    f->Command1->click();
    ASSERT_TRUE(disk.failed());
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->boxes[0].text,
              "Data mungkin sudah dieksport, tetapi penyimpanannya gagal di akhir (disk gagal menulisnya). Periksa dulu "
              "data penduduk dan file export sebelum mengeksport lagi; foto tidak dipindahkan.");
    EXPECT_EQ(residents(), 0);
    EXPECT_EQ(exported(), 2);
    EXPECT_TRUE(QFile::exists(office->path("Juni 2010/drive_c/FOTO/a.jpg")));
    EXPECT_TRUE(QFile::exists(sys::mapPath("C:\\FOTO\\a.jpg")));
    EXPECT_EQ(f->datedCopy(), "Juni 2010/20100615093015.dsa");
    EXPECT_EQ(db::Database::open(office->path(f->datedCopy()))->count(QString::fromUtf8(Penduduk::Table)), 2);
}

// The copies are read back beside their originals: an export file that changes a row as it
// takes it is caught and nothing changes; earlier rows of the export stay before the new ones.
TEST_F(Export, CopiesAreReadBackBesideTheirOriginals) {
    person({{Penduduk::NoKK, "320201"}, {Penduduk::Nama, "ADI"}});
    person({{Penduduk::NoKK, "320201"}, {Penduduk::Nama, "ANI"}});
    {
        auto des = db::Database::open(office->path("Penduduk.des"));
        std::vector<QVariant> earlier(Penduduk::Keterangan + 1);
        earlier[0] = "320201ADI";   // an earlier export of the same resident
        earlier[Penduduk::Nama] = "ADI";
        earlier[Penduduk::NoKK] = "320201";
        des->insert(QString::fromUtf8(Penduduk::Table), earlier);
        des->exec("CREATE TRIGGER ubah AFTER INSERT ON PENDUDUK WHEN new.Nama = 'ANI' "
                  "BEGIN UPDATE PENDUDUK SET Keterangan = 'diubah' WHERE rowid = new.rowid; END");
    }
    auto* f = open();
    boxes->push(ui::Answer::Ok);
    f->Command1->click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_TRUE(boxes->boxes[0].text.startsWith("Data tidak dieksport")) << boxes->boxes[0].text.toStdString();
    EXPECT_TRUE(boxes->boxes[0].text.contains("tidak sama")) << boxes->boxes[0].text.toStdString();
    EXPECT_EQ(residents(), 2);
    EXPECT_EQ(exported(), 1);

    db::Database::open(office->path("Penduduk.des"))->exec("DROP TRIGGER ubah");
    boxes->boxes.clear();
    f->Command1->click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(residents(), 0);
    const auto rows = db::Database::open(office->path("Penduduk.des"))->select(QString::fromUtf8(Penduduk::Table));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(db::asText(rows[1][0]), "320201ADI");
    EXPECT_EQ(db::asText(rows[2][Penduduk::Nama]), "ANI");
}

// A different file of that name in the month folder is kept; the resident's file stays.
TEST_F(Export, EarlierExportsFileIsKept) {
    file("C:\\FOTO\\a.jpg", "new");
    QDir().mkpath(office->path("Juni 2010/drive_c/FOTO"));
    QFile old(office->path("Juni 2010/drive_c/FOTO/a.jpg"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    person({{Penduduk::FolderPhotoDanTTD, "C:\\FOTO"}, {Penduduk::FilePhoto, "a.jpg"}});
    auto* f = open();
    f->Command1->click();
    EXPECT_EQ(residents(), 0);
    QFile check(office->path("Juni 2010/drive_c/FOTO/a.jpg"));
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), "old");
    EXPECT_TRUE(QFile::exists(sys::mapPath("C:\\FOTO\\a.jpg")));
    EXPECT_EQ(f->leftBehind().size(), 1);
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().text, "1 file foto dan tanda tangan tidak ikut dipindahkan, tetap di tempatnya:\r\n"
                                  "C:\\FOTO\\a.jpg (file lain bernama sama sudah ada di Juni 2010)");
}

// A photo written again by another desk between its copy and the commit, or whose copy in the
// month folder was replaced meanwhile, stays where it is: only a picture whose copy is the file
// the export wrote, holding what the picture holds, leaves its folder.
TEST_F(Export, APictureChangedAfterItsCopyStaysWhereItIs) {
    file("C:\\FOTO\\a.jpg", "foto a");
    file("C:\\FOTO\\b.jpg", "foto b");
    file("C:\\FOTO\\c.jpg", "foto c");
    person({{Penduduk::Nama, "ADI"}, {Penduduk::FolderPhotoDanTTD, "C:\\FOTO"}, {Penduduk::FilePhoto, "a.jpg"}});
    person({{Penduduk::Nama, "BUDI"}, {Penduduk::FolderPhotoDanTTD, "C:\\FOTO"}, {Penduduk::FilePhoto, "b.jpg"}});
    person({{Penduduk::Nama, "CICI"}, {Penduduk::FolderPhotoDanTTD, "C:\\FOTO"}, {Penduduk::FilePhoto, "c.jpg"}});
    const QString month = office->path("Juni 2010/drive_c/FOTO/");
    sys::setStepHook([&](const char* step) {
        if (QByteArray(step) != "export committed") return;
        file("C:\\FOTO\\a.jpg", "foto a yang baru");
        QFile::remove(month + "c.jpg");
        QFile c(month + "c.jpg");
        if (c.open(QIODevice::WriteOnly)) c.write("foto C");
    });
    auto* f = open();
    f->Command1->click();
    sys::setStepHook({});
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(residents(), 0);
    const auto bytesOf = [](const QString& path) {
        QFile in(path);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("(tidak ada)");
    };
    EXPECT_EQ(bytesOf(sys::mapPath("C:\\FOTO\\a.jpg")), "foto a yang baru");
    EXPECT_EQ(bytesOf(month + "a.jpg"), "foto a");
    EXPECT_EQ(bytesOf(sys::mapPath("C:\\FOTO\\b.jpg")), "(tidak ada)");
    EXPECT_EQ(bytesOf(month + "b.jpg"), "foto b");
    EXPECT_EQ(bytesOf(sys::mapPath("C:\\FOTO\\c.jpg")), "foto c");
}

// Drive D: beside drive C: is the office's own: with the photo folder D:\FOTO the pictures go
// into the month folder below drive_d\FOTO, where the data import looks for them, and nothing is
// told.
TEST_F(Export, PicturesOnTheOfficesDriveDAreMoved) {
    QDir().mkpath(office->dir() + "/drive_d/FOTO");
    set->update(QString::fromUtf8(Setingan::Table), {}, {{Setingan::FolderPhoto, "D:\\FOTO"}});
    file("D:\\FOTO\\a.jpg", "foto a");
    file("D:\\FOTO\\aT.jpg", "ttd a");
    person({{Penduduk::Nama, "ADI"}, {Penduduk::FolderPhotoDanTTD, "D:\\FOTO"},
            {Penduduk::FilePhoto, "a.jpg"}, {Penduduk::FileTTD, "aT.jpg"}});
    auto* f = open();
    f->Command1->click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(exported(), 1);
    EXPECT_TRUE(f->leftBehind().isEmpty()) << f->leftBehind().join("; ").toStdString();
    for (const char* name : {"a.jpg", "aT.jpg"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(QFile::exists(office->path(QString("Juni 2010/drive_d/FOTO/") + name)));
        EXPECT_FALSE(QFile::exists(office->dir() + "/drive_d/FOTO/" + name));
    }
}

// Closing by the close box without a transfer: one dated copy of the empty file in the program
// folder, and the message names that folder (not what the main window's mailbox holds).
TEST_F(Export, CloseBoxWithoutTransfer) {
    person({});
    auto* f = open();
    boxes->push(ui::Answer::Ok);
    f->close();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].text,
              QStringLiteral("Data export berada pada folder program"));
    EXPECT_TRUE(QFile::exists(office->path("20100615093015.dsa")));
    EXPECT_EQ(residents(), 1);
    EXPECT_TRUE(menu()->isEnabled());
}

// The menu item: refused to the view-only role; the export form opened after the question.
TEST_F(Export, MenuItem) {
    menu()->L_SETAKTIVE = QStringLiteral("PENDUDUK");
    boxes->push(ui::Answer::Ok);
    menu()->mnu_Click(QStringLiteral("pend171"));
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].text, "Maaf, perubahan data tidak kami izinkan");
    EXPECT_EQ(forms::find<frm_exportshow>(), nullptr);
    menu()->L_SETAKTIVE = QStringLiteral("SEMUA");
    boxes->push(ui::Answer::Yes);
    menu()->mnu_Click(QStringLiteral("pend171"));
    EXPECT_NE(forms::find<frm_exportshow>(), nullptr);
}
