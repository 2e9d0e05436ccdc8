// An export of this system imported back from the folder its closing message names: into an
// emptied register every field and every picture comes back as it was (a resident without a
// photo keeps an empty name); into a register that is not empty the rows are renumbered after
// it and their pictures follow the new numbers.
#include "exchange_fixture.h"

#include <QDateTime>

#include "common/PersonRules.h"
#include "common/PhotoFolder.h"
#include "reports/frm_exportshow.h"

using namespace exch;

namespace {

class RoundTrip : public ExchangeTest {
protected:
    // "Penampilan data Expsort Penduduk" as the export menu item opens it: the transfer, then
    // "Keluar" with its message. Returns the folder the message names.
    // What the transfer told (the pictures it did not take) goes into *told; without it nothing
    // may be told.
    QString exportRegister(QString* told = nullptr) {
        EXPECT_TRUE(sys::copyFile(QString::fromUtf8(dbfile::PendudukKosong), "Penduduk.des", true));
        auto* ex = forms::get<frm_exportshow>();
        ex->show();
        if (told) boxes->push(ui::Answer::Ok);
        ex->Command1->click();
        if (told && boxes->boxes.size() == 1u) {
            *told = boxes->boxes[0].text;
            boxes->boxes.clear();
        }
        EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
        EXPECT_EQ(rows(*pdd).size(), 0u);
        boxes->push(ui::Answer::Ok);   // where the export lies
        ex->Command4->click();
        if (boxes->boxes.size() != 1u) {
            ADD_FAILURE() << boxes->describe().toStdString();
            return {};
        }
        const QString text = boxes->boxes[0].text;
        boxes->boxes.clear();
        const QString lead = QStringLiteral("Data export berada pada ");
        EXPECT_TRUE(text.startsWith(lead)) << text.toStdString();
        // Named as the office names it (the month folder of the program folder): found from there.
        return sys::mapPath(text.mid(lead.size()));
    }
    // The one export copy the folder holds.
    static QString copyIn(const QString& dir) {
        const QStringList copies = QDir(dir).entryList({QStringLiteral("*.dsa")}, QDir::Files);
        if (copies.size() != 1) {
            ADD_FAILURE() << "export copies in " << dir.toStdString() << ": " << copies.join(", ").toStdString();
            return {};
        }
        return copies[0];
    }
};

// Every field of the layout holds a value of its own (the names of the parents in capitals, as
// the register keeps them); pictures named as the resident form names them.
ResidentRow everyField(int n, bool photo, const QVariant& noPhoto = QVariant()) {
    const QString induk = QStringLiteral("%1").arg(n, 10, 10, QLatin1Char('0'));
    ResidentRow r(induk);
    const db::TableLayout& l = layouts::penduduk();
    for (int f = Penduduk::KTP; f < Penduduk::FieldCount; ++f) {
        const db::FieldDef& d = l.at(f);
        switch (d.type) {
        case db::FieldType::Date: r.set(f, QDate(1980 + n, 1 + f % 12, 1 + f % 28)); break;
        case db::FieldType::DateTime: r.set(f, QDateTime(QDate(2020, 2, n), QTime(8, n, 30))); break;
        case db::FieldType::Integer: r.set(f, n + f); break;
        default: r.set(f, QStringLiteral("%1-%2").arg(f).arg(n).left(d.width)); break;
        }
    }
    r.set(Penduduk::NamaBapak, QStringLiteral("BAPAK %1").arg(n));
    r.set(Penduduk::NamaIbu, QStringLiteral("IBU %1").arg(n));
    r.set(Penduduk::FolderPhotoDanTTD, "C:\\FOTO");
    r.set(Penduduk::FilePhoto, photo ? QVariant(induk + ".jpg") : noPhoto);
    r.set(Penduduk::FileTTD, photo ? QVariant(induk + "T.bmp") : noPhoto);
    return r;
}

}  // namespace

TEST_F(RoundTrip, EveryFieldAndEveryPictureComeBack) {
    struct Case {
        int n;
        bool photo;
        QVariant noPhoto;
    } cases[] = {{1, true, {}}, {2, false, QString("")}, {3, true, {}}, {4, false, QVariant()}};
    for (const Case& c : cases) {
        everyField(c.n, c.photo, c.noPhoto).insertInto(*pdd);
        if (!c.photo) continue;
        const QString induk = QStringLiteral("%1").arg(c.n, 10, 10, QLatin1Char('0'));
        bytes(sys::mapPath("C:\\FOTO\\" + induk + ".jpg"), "foto " + QByteArray::number(c.n));
        bytes(sys::mapPath("C:\\FOTO\\" + induk + "T.bmp"), "ttd " + QByteArray::number(c.n));
    }
    const db::Rows before = rows(*pdd);
    ASSERT_EQ(before.size(), 4u);

    const QString where = exportRegister();
    ASSERT_FALSE(where.isEmpty());
    EXPECT_EQ(QDir::cleanPath(where), QDir::cleanPath(sys::mapPath(frm_exportshow::monthFolder(QDate(2024, 3, 5)))));
    const QString file = copyIn(where);
    ASSERT_FALSE(file.isEmpty());
    EXPECT_FALSE(QFile::exists(sys::mapPath("C:\\FOTO\\0000000001.jpg")));   // moved by the export

    folder = where;
    auto* w = handOver<frm_importshow>(file);
    ASSERT_NE(w, nullptr);
    w->Command1->click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    const db::Rows after = rows(*pdd);
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(i);
        for (int f = 0; f < Penduduk::FieldCount; ++f)
            EXPECT_EQ(after[i][f], before[i][f]) << "field " << f << " " << layouts::penduduk().at(f).name.toStdString();
        EXPECT_EQ(w->lastResult().rows[i].outcome, "Dimasukkan");
    }
    for (const Case& c : cases) {
        if (!c.photo) continue;
        const QString induk = QStringLiteral("%1").arg(c.n, 10, 10, QLatin1Char('0'));
        EXPECT_EQ(read(sys::mapPath("C:\\FOTO\\" + induk + ".jpg")), "foto " + QByteArray::number(c.n));
        EXPECT_EQ(read(sys::mapPath("C:\\FOTO\\" + induk + "T.bmp")), "ttd " + QByteArray::number(c.n));
    }
}

// Closing without a transfer: the copy of the (empty) export lies in the program folder, and
// the message says so, whatever the main window's mailbox holds.
TEST_F(RoundTrip, TheMessageNamesTheFolderOfTheCopy) {
    forms::get<Menu_Utama>()->L_BANTU = QStringLiteral("KRETERIA");
    ASSERT_TRUE(sys::copyFile(QString::fromUtf8(dbfile::PendudukKosong), "Penduduk.des", true));
    auto* ex = forms::get<frm_exportshow>();
    ex->show();
    boxes->push(ui::Answer::Ok);
    ex->Command4->click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].text, "Data export berada pada folder program");
    EXPECT_FALSE(copyIn(office->path(".")).isEmpty());
}

TEST_F(RoundTrip, IntoARegisterThatIsNotEmptyTheRowsFollowItsNumbers) {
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

    folder = exportRegister();
    ASSERT_FALSE(folder.isEmpty());
    const QString file = copyIn(folder);
    ASSERT_FALSE(file.isEmpty());
    EXPECT_FALSE(QFile::exists(sys::mapPath("C:\\FOTO\\a.jpg")));   // moved by the export

    // A register that is not empty receives it.
    ResidentRow("0000000007").set(Penduduk::Nama, "BARU").insertInto(*pdd);
    auto* w = handOver<frm_importshow>(file);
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
        for (int f = Penduduk::KTP; f < Penduduk::FieldCount; ++f) {
            if (f == Penduduk::FilePhoto || f == Penduduk::FileTTD) continue;
            EXPECT_EQ(now[f], was[f]) << "field " << f;
        }
    }
    EXPECT_EQ(db::asText(after[1][Penduduk::FilePhoto]), "0000000008.jpg");
    EXPECT_EQ(db::asText(after[1][Penduduk::FileTTD]), "0000000008T.jpg");
    EXPECT_TRUE(after[2][Penduduk::FilePhoto].isNull());   // SITI had no photo and has none
    EXPECT_TRUE(after[2][Penduduk::FileTTD].isNull());
    EXPECT_EQ(read(sys::mapPath("C:\\FOTO\\0000000008.jpg")), "foto a");
    EXPECT_EQ(read(sys::mapPath("C:\\FOTO\\0000000008T.jpg")), "ttd a");
    EXPECT_EQ(w->lastResult().rows[0].outcome, "Dimasukkan");
}

// Every folder of the office the readers take goes with the export, under its drive, and comes
// back where it was: the photo folder of the settings with a blank in its name ("D:\\Foto Warga"),
// C:\\FOTO while the settings say D:\\Foto Warga, and D:\\FOTO beside it with a file of the same
// name, kept apart; a resident without a folder of his own, whose pictures lie in the settings'
// folder where every reader finds them, gets them there again. A file a row names that is not
// there is told as missing, not as left behind.
TEST_F(RoundTrip, EveryFolderOfTheOfficeGoesAndComesBackUnderItsDrive) {
    ASSERT_TRUE(QDir().mkpath(office->dir() + "/drive_d"));
    seting(Setingan::FolderPhoto, "D:\\Foto Warga");
    const struct {
        const char* induk;
        QVariant folder;
        const char* photo;
        QByteArray bytes;   // empty: not on the disk
        QString at;         // where it lies, as the readers find it
    } residents[] = {
        {"0000000001", "D:\\Foto Warga", "a.jpg", "warga", "D:\\Foto Warga\\a.jpg"},
        {"0000000002", "C:\\FOTO", "a.jpg", "foto c", "C:\\FOTO\\a.jpg"},
        {"0000000003", "D:\\FOTO", "a.jpg", "foto d", "D:\\FOTO\\a.jpg"},
        {"0000000004", QVariant(), "9002.jpg", "tanpa folder", "D:\\Foto Warga\\9002.jpg"},
        {"0000000005", "C:\\FOTO", "hilang.jpg", {}, "C:\\FOTO\\hilang.jpg"},
    };
    for (const auto& r : residents) {
        ResidentRow(r.induk).set(Penduduk::Nama, QString("WARGA ") + r.induk).set(Penduduk::FolderPhotoDanTTD, r.folder)
            .set(Penduduk::FilePhoto, r.photo).insertInto(*pdd);
        if (!r.bytes.isEmpty()) bytes(sys::mapPath(r.at), r.bytes);
    }
    const db::Rows before = rows(*pdd);

    QString told;
    folder = exportRegister(&told);
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_EQ(told, "1 file foto dan tanda tangan tidak ada:\r\nC:\\FOTO\\hilang.jpg");
    EXPECT_EQ(read(folder + "/drive_d/Foto Warga/a.jpg"), "warga");
    EXPECT_EQ(read(folder + "/drive_c/FOTO/a.jpg"), "foto c");
    EXPECT_EQ(read(folder + "/drive_d/FOTO/a.jpg"), "foto d");
    EXPECT_EQ(read(folder + "/9002.jpg"), "tanpa folder");
    for (const auto& r : residents) EXPECT_FALSE(QFile::exists(sys::mapPath(r.at))) << r.at.toStdString() << " moved";

    auto* w = handOver<frm_importshow>(copyIn(folder));
    ASSERT_NE(w, nullptr);
    w->Command1->click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    const db::Rows after = rows(*pdd);
    ASSERT_EQ(after.size(), before.size());
    const auto& v = w->lastResult().rows;
    for (size_t i = 0; i < after.size(); ++i) {
        SCOPED_TRACE(residents[i].induk);
        EXPECT_EQ(after[i][Penduduk::FolderPhotoDanTTD], before[i][Penduduk::FolderPhotoDanTTD]);
        if (residents[i].bytes.isEmpty()) {
            EXPECT_EQ(v[i].outcome, "Dimasukkan; tidak disalin: foto hilang.jpg tidak ada");
            continue;
        }
        EXPECT_EQ(v[i].outcome, "Dimasukkan");
        const QString name = db::asText(after[i][Penduduk::FilePhoto]);
        EXPECT_EQ(name, QString(residents[i].induk) + ".jpg");
        const QString shown = common::photoPath(db::asText(after[i][Penduduk::FolderPhotoDanTTD]), name,
                                                photofolder::storedFolder("D:\\Foto Warga"));
        EXPECT_EQ(read(shown), residents[i].bytes) << shown.toStdString();
    }
    EXPECT_EQ(read(sys::mapPath("D:\\Foto Warga\\0000000004.jpg")), "tanpa folder");
}

// An export made before drives had a level holds its pictures by the folder text alone (the
// drive dropped): the import still finds them there, blanks in a folder's name as well.
TEST_F(RoundTrip, AnExportMadeBeforeDrivesHadALevelStillBringsItsPictures) {
    ASSERT_TRUE(QDir().mkpath(office->dir() + "/drive_d"));
    folder = office->path("Juni 2010");
    bytes(folder + "/FOTO/a.jpg", "foto c");
    bytes(folder + "/Foto Warga/b.jpg", "warga");
    exportFile(folder + "/20100615093015.dsa",
               {ResidentRow("0000000001").set(Penduduk::FolderPhotoDanTTD, "C:\\FOTO").set(Penduduk::FilePhoto, "a.jpg"),
                ResidentRow("0000000002").set(Penduduk::FolderPhotoDanTTD, "D:\\Foto Warga").set(Penduduk::FilePhoto, "b.jpg")});
    auto* w = handOver<frm_importshow>("20100615093015.dsa");
    ASSERT_NE(w, nullptr);
    w->Command1->click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    for (const auto& r : w->lastResult().rows) EXPECT_EQ(r.outcome, "Dimasukkan");
    EXPECT_EQ(read(sys::mapPath("C:\\FOTO\\0000000001.jpg")), "foto c");
    EXPECT_EQ(read(sys::mapPath("D:\\Foto Warga\\0000000002.jpg")), "warga");
}

