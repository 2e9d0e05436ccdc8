// The road of the data import: "Data Pendudu&k" under "&Import" opens the chooser, the person
// walks to the folder of an export, clicks the file and "Berlanjut"; the preview shows the rows
// renumbered after the register's last number, the transfer puts them into the register and
// lists each row; the search window of the resident form then finds an imported resident with
// his photo. "&Import Daftar Pemilih" under "Pe&milih" asks first, then the same chooser takes
// another office's voter list, and its one duplicate is asked about. "Data &Simades" takes the
// other village system's register into an empty register.

#include "road_fixture.h"

#include <QCheckBox>
#include <QImage>

#include "exchange/ImportWindow.h"
#include "exchange/SimadesImport.h"
#include "exchange/frm_importsimades.h"
#include "exchange/frm_importpnddk.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/FileLists.h"
#include "common/Voters.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Controls.h"
#include "register/Frm_IsiPenduduk.h"
#include "support/AccessWriter.h"
#include "support/ResidentRow.h"

namespace {

using road::at;
using road::Road;
using ImportRoad = Road;

TEST_F(ImportRoad, AnExportChosenPreviewedAndTransferredIntoTheRegister) {
    // Another office's export in a folder of its own.
    const QString folder = office->path(QStringLiteral("kiriman"));
    QDir().mkpath(folder);
    {
        auto d = db::Database::open(folder + QStringLiteral("/kiriman.dsa"), true);
        d->createTable(layouts::penduduk());
        ResidentRow("000001").set(Penduduk::Nama, "BUDI").set(Penduduk::KTP, "3202111111110001")
            .set(Penduduk::FolderPhotoDanTTD, "Foto").set(Penduduk::FilePhoto, "budi.jpg").insertInto(*d);
        ResidentRow("000002").set(Penduduk::Nama, "WATI").set(Penduduk::KTP, "3202111111110002").insertInto(*d);
    }
    // His photo beside the export, as the export writes it.
    QDir().mkpath(folder + QStringLiteral("/Foto"));
    QImage face(60, 80, QImage::Format_RGB32);
    face.fill(Qt::darkCyan);
    ASSERT_TRUE(face.save(folder + QStringLiteral("/Foto/budi.jpg"), "JPG"));
    const long long before = pdd->count(QString::fromUtf8(Penduduk::Table));

    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    chooseWithMouse(m, {"pndk1", "pend16", "pend161"});   // "&Kependudukan" > "&Import" > "Data Pendudu&k"
    auto* c = forms::find<frm_importpnddk>();
    ASSERT_NE(c, nullptr) << "the menu opened no chooser";
    walkTo(c->Dir1, folder);
    road::clickEntry(c->File1, QStringLiteral("kiriman.dsa"));
    EXPECT_TRUE(c->l_file->text().endsWith(QStringLiteral("kiriman.dsa"))) << c->l_file->text().toStdString();
    shot(c, QStringLiteral("road_frm_importpnddk"));
    click(c->Command1);

    auto* w = forms::find<frm_importshow>();
    ASSERT_NE(w, nullptr) << boxes->describe().toStdString();
    EXPECT_EQ(w->l_jmldata->text(), "2");
    // The first row's photo is shown at the window's next tick.
    EXPECT_TRUE(road::waitFor([w] { return w->Image1->hasPicture(); }));
    EXPECT_EQ(w->l_chek->text(), folder + QStringLiteral("/Foto/budi.jpg"));
    shot(w, QStringLiteral("road_frm_importshow"));
    click(w->Command1);
    EXPECT_EQ(w->lastResult().added, 2) << w->lastResult().counts().toStdString();
    EXPECT_EQ(w->l_hasil->text(), "Dimasukkan 2, ditolak 0, tidak dimasukkan 0");
    shot(w, QStringLiteral("road_frm_importshow_done"));
    click(w->Command4);
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<frm_importshow>(), nullptr);

    const auto rows = pdd->select(QString::fromUtf8(Penduduk::Table));
    ASSERT_EQ((long long)rows.size(), before + 2);
    EXPECT_EQ(at(rows[rows.size() - 2], Penduduk::Nama), "BUDI");
    EXPECT_EQ(at(rows.back(), Penduduk::Nama), "WATI");
    EXPECT_EQ(at(rows.back(), Penduduk::KTP), "3202111111110002");
    const QString photo = at(rows[rows.size() - 2], Penduduk::FilePhoto);
    EXPECT_EQ(photo, at(rows[rows.size() - 2], Penduduk::NoInduk) + QStringLiteral(".jpg"));

    // The resident form's search window finds him by name and shows his photo.
    shortcut(m, Qt::Key_F3);
    auto* f = forms::find<Frm_IsiPenduduk>();
    ASSERT_NE(f, nullptr) << "F3 opened no resident form";
    ASSERT_TRUE(road::waitFor([&] { return f->isVisible(); }));
    click(f->CAri);
    auto* cari = forms::find<Frm_cari>();
    ASSERT_NE(cari, nullptr) << "no search window";
    if (cari->Combo1->currentText() != QLatin1String("Nama")) pick(cari->Combo1, QStringLiteral("Nama"));
    click(cari->Txt_cari);
    type(QStringLiteral("budi"));
    ASSERT_TRUE(road::waitFor([cari] { return cari->hasCurrent() && cari->l_nama->text() == "BUDI"; }));
    EXPECT_EQ(cari->l_nama->text(), "BUDI");
    EXPECT_TRUE(cari->Image1->hasPicture());
    EXPECT_TRUE(cari->Image1->path().endsWith(QStringLiteral("/Foto/") + photo)) << cari->Image1->path().toStdString();
    shot(cari, QStringLiteral("road_Frm_cari_imported"));
    EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
}

TEST_F(ImportRoad, AnotherOfficesVotersImportedWithOneQuestion) {
    // The voter list has SITI; the other office's list has her again (same NIK) and RUDI.
    auto voters = office->open(QString::fromUtf8(dbfile::Dpt));
    voters->remove(QString::fromUtf8(Dpt::Table), {});
    const auto voter = [](const char* key, const char* nik, const char* nama) {
        return ResidentRow(QString::fromUtf8(key)).set(Dpt::Kunci, QStringLiteral("01") + key).set(Dpt::TPS, "01")
            .set(Penduduk::KTP, QString::fromUtf8(nik)).set(Penduduk::Nama, QString::fromUtf8(nama))
            .set(Penduduk::TempatLahir, "CIANJUR").set(Penduduk::TanggalLahir, QDate(1990, 8, 15));
    };
    voter("1", "3202105508900004", "SITI").insertInto(*voters);
    const QString folder = office->path(QStringLiteral("dpt kiriman"));
    QDir().mkpath(folder);
    {
        auto d = db::Database::open(folder + QStringLiteral("/dpt lain.mdb"), true);
        d->createTable(layouts::dpt());
        voter("7", "3202105508900004", "SITI").insertInto(*d);
        voter("8", "3202100303800008", "RUDI").insertInto(*d);
    }

    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    boxes->push(ui::Answer::Yes);   // "Menambah data Daftar Pemilih dari File DPT lain"
    chooseWithMouse(m, {"menu1000_st", "apl503"});   // "Pe&milih" > "&Import Daftar Pemilih"
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().title, "PENENTUAN");
    auto* c = forms::find<frm_importpnddk>();
    ASSERT_NE(c, nullptr) << "the menu opened no chooser";
    EXPECT_EQ(c->l_index->text(), "DPT");
    walkTo(c->Dir1, folder);
    EXPECT_EQ(c->File1->fileNames(), QStringList{"dpt lain.mdb"});
    road::clickEntry(c->File1, QStringLiteral("dpt lain.mdb"));
    shot(c, QStringLiteral("road_frm_importpnddk_dpt"));
    click(c->Command1);

    auto* w = forms::find<Frm_importdpt>();
    ASSERT_NE(w, nullptr) << boxes->describe().toStdString();
    EXPECT_EQ(w->l_jmldata->text(), "2");
    ASSERT_NE(w->Check1, nullptr);
    click(w->Check1);
    EXPECT_TRUE(w->Check1->isChecked());
    shot(w, QStringLiteral("road_Frm_importdpt"));
    boxes->push(ui::Answer::No);   // SITI is on the list already: not again
    click(w->Command1);
    ASSERT_EQ(boxes->boxes.size(), 2u) << boxes->describe().toStdString();
    EXPECT_TRUE(boxes->last().text.contains("SITI")) << boxes->last().text.toStdString();
    EXPECT_EQ(boxes->last().title, "PERINGATAN");
    EXPECT_EQ(w->l_hasil->text(), "Dimasukkan 1, ditolak 0, tidak dimasukkan 1");
    EXPECT_EQ(w->l_jmldata->text(), "0");
    shot(w, QStringLiteral("road_Frm_importdpt_done"));

    QStringList names;
    for (const auto& r : voters->select(QString::fromUtf8(Dpt::Table))) names << at(r, Penduduk::Nama);
    EXPECT_EQ(names, (QStringList{"SITI", "RUDI"}));
    EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
}

TEST_F(ImportRoad, TheOtherVillageSystemsRegisterIntoAnEmptyRegister) {
    for (const char* t : {Penduduk::Table, Meninggal::Table, Pindah::Table, DataYangDihapus::Table})
        if (pdd->hasTable(QString::fromUtf8(t))) pdd->remove(QString::fromUtf8(t), {});
    // Its export: "Pend" with 55 columns, a NIK kept as a number, dates; a photo below the
    // program folder.
    const QString folder = office->path(QStringLiteral("simades"));
    QDir().mkpath(folder);
    std::vector<accesswriter::Column> columns;
    for (int i = 0; i < simades::SourceFields; ++i)
        columns.push_back({QStringLiteral("F%1").arg(i), i == 1 || i == 8 ? accesswriter::Date
                                                         : i == 3           ? accesswriter::Double
                                                                            : accesswriter::Text});
    std::vector<QVariant> a(simades::SourceFields), b(simades::SourceFields);
    a[0] = "7";
    a[3] = 111111110007.0;
    a[4] = "JAJANG";
    a[8] = QDate(1970, 4, 1);
    a[49] = "fotodesa";
    a[50] = "jajang.jpg";
    b[0] = "8";
    b[3] = 111111110008.0;
    b[4] = "IMAS";
    b[8] = QDate(1975, 6, 2);
    // The Access file that system exports, beside one of this system's own exports.
    accesswriter::write(folder + QStringLiteral("/desa.mdb"), QStringLiteral("Pend"), columns, {a, b});
    accesswriter::write(folder + QStringLiteral("/sendiri.dsa"), QStringLiteral("Pend"), columns, {});
    QDir().mkpath(office->path(QStringLiteral("fotodesa")));
    QImage face(60, 80, QImage::Format_RGB32);
    face.fill(Qt::darkGreen);
    ASSERT_TRUE(face.save(office->path(QStringLiteral("fotodesa/jajang.jpg")), "JPG"));

    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    chooseWithMouse(m, {"pndk1", "pend16", "pend163"});   // "&Kependudukan" > "&Import" > "Data &Simades"
    auto* c = forms::find<frm_importpnddk>();
    ASSERT_NE(c, nullptr) << "the menu opened no chooser";
    EXPECT_EQ(c->l_index->text(), "SIMADES");
    walkTo(c->Dir1, folder);
    EXPECT_EQ(c->File1->fileNames(), QStringList{QStringLiteral("desa.mdb")});
    road::clickEntry(c->File1, QStringLiteral("desa.mdb"));
    shot(c, QStringLiteral("road_frm_importpnddk_simades"));
    // "Berlanjut" starts the import at once; every row went in: the closing message.
    boxes->push(ui::Answer::Ok);
    click(c->Command1);
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().text, "Semua data Simades telah selesai ditransfer");
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<frm_importsimades>(), nullptr);

    const auto rows = pdd->select(QString::fromUtf8(Penduduk::Table));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(at(rows[0], Penduduk::NoInduk), "000007");
    EXPECT_EQ(at(rows[0], Penduduk::Nama), "JAJANG");
    EXPECT_EQ(at(rows[0], Penduduk::KTP), "320210111111110007");
    EXPECT_EQ(at(rows[0], Penduduk::FilePhoto), "000007.jpg");
    EXPECT_TRUE(QFile::exists(sys::mapPath(at(rows[0], Penduduk::FolderPhotoDanTTD)) + QStringLiteral("/000007.jpg")))
        << "the photo copied into the photo folder";
    EXPECT_EQ(at(rows[1], Penduduk::Nama), "IMAS");
    EXPECT_EQ(rows[1][Penduduk::TanggalLahir].toDate(), QDate(1975, 6, 2));
    EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
}

}  // namespace
