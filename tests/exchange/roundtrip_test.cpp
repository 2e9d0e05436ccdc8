// An export of this system imported back: the dated copy in its month folder, into a register
// that is not empty. Every field but the numbers and the picture names comes back, and every
// picture is found.
#include "exchange_fixture.h"

#include "reports/frm_exportshow.h"

using namespace exch;

TEST_F(ExchangeTest, AnExportComesBackWithItsPictures) {
    bytes(sys::mapPath("C:\\FOTO\\a.jpg"), "foto a");
    bytes(sys::mapPath("C:\\FOTO\\a_ttd.jpg"), "ttd a");
    ResidentRow("0000000001")
        .set(Penduduk::KTP, "3202010101800001")
        .set(Penduduk::NoKK, "3202010000000001")
        .set(Penduduk::Nama, "ADI")
        .set(Penduduk::TanggalLahir, QDate(1980, 1, 1))
        .set(Penduduk::NamaBapak, "BUDI")
        .set(Penduduk::FolderPhotoDanTTD, "C:\\FOTO")
        .set(Penduduk::FilePhoto, "a.jpg")
        .set(Penduduk::FileTTD, "a_ttd.jpg")
        .set(Penduduk::TglMasukDs, QDate(2020, 1, 2))
        .set(Penduduk::Keterangan, "catatan")
        .insertInto(*pdd);
    ResidentRow("0000000002").set(Penduduk::Nama, "SITI").set(Penduduk::KTP, "3202014101850002").insertInto(*pdd);
    const db::Rows before = rows(*pdd);

    // The export, its dated copy put into its month folder.
    ASSERT_TRUE(sys::copyFile(QString::fromUtf8(dbfile::PendudukKosong), "Penduduk.des", true));
    auto* ex = forms::get<frm_exportshow>();
    ex->show();
    ex->Command1->click();
    ASSERT_FALSE(ex->datedCopy().isEmpty());
    ASSERT_EQ(rows(*pdd).size(), 0u);
    const QString month = QDir::cleanPath(sys::mapPath(frm_exportshow::monthFolder(QDate(2024, 3, 5))));
    ASSERT_TRUE(QFile::copy(office->path(ex->datedCopy()), month + "/" + ex->datedCopy()));
    boxes->push(ui::Answer::Ok);   // the export tells where it lies when it closes
    ex->unload();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    boxes->boxes.clear();
    EXPECT_FALSE(QFile::exists(sys::mapPath("C:\\FOTO\\a.jpg")));   // moved by the export

    // A register that is not empty receives it.
    ResidentRow("0000000007").set(Penduduk::Nama, "BARU").insertInto(*pdd);
    folder = month;
    auto* w = handOver<frm_importshow>(ex->datedCopy());
    ASSERT_NE(w, nullptr);
    w->Command1->click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    const db::Rows after = rows(*pdd);
    ASSERT_EQ(after.size(), 3u);
    const QStringList numbers = {"0000000008", "0000000009"};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const db::Row& was = before[i];
        const db::Row& now = after[i + 1];
        EXPECT_EQ(db::asText(now[Penduduk::KodeRekam]), numbers[int(i)]);
        EXPECT_EQ(db::asText(now[Penduduk::NoInduk]), numbers[int(i)]);
        for (int f = Penduduk::KTP; f <= Penduduk::Keterangan; ++f) {
            if (f == Penduduk::FilePhoto || f == Penduduk::FileTTD) continue;
            EXPECT_EQ(now[f], was[f]) << "field " << f;
        }
    }
    EXPECT_EQ(db::asText(after[1][Penduduk::FilePhoto]), "0000000008.jpg");
    EXPECT_EQ(db::asText(after[1][Penduduk::FileTTD]), "0000000008T.jpg");
    EXPECT_EQ(read(sys::mapPath("C:\\FOTO\\0000000008.jpg")), "foto a");
    EXPECT_EQ(read(sys::mapPath("C:\\FOTO\\0000000008T.jpg")), "ttd a");
    EXPECT_EQ(w->lastResult().rows[0].outcome, "Dimasukkan");
}
