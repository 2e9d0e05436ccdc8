// An export of this system imported back from the folder its closing message names: into an
// emptied register every field and every picture comes back as it was (a resident without a
// photo keeps an empty name); into a register that is not empty the rows are renumbered after
// it and their pictures follow the new numbers.
#include "exchange_fixture.h"

#include <QDateTime>

#include "reports/frm_exportshow.h"

using namespace exch;

namespace {

class RoundTrip : public ExchangeTest {
protected:
    // "Penampilan data Expsort Penduduk" as the export menu item opens it: the transfer, then
    // "Keluar" with its message. Returns the folder the message names.
    QString exportRegister() {
        EXPECT_TRUE(sys::copyFile(QString::fromUtf8(dbfile::PendudukKosong), "Penduduk.des", true));
        auto* ex = forms::get<frm_exportshow>();
        ex->show();
        ex->Command1->click();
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
