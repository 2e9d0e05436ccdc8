// The other village system's register: the refusal of a register that is not empty, the
// mapping by column position, the pictures, a file without "Pend", and the source only read.
#include "exchange_fixture.h"

#include "exchange/SimadesImport.h"
#include "exchange/frm_importsimades.h"
#include "platform/db/AccessFile.h"
#include "shell/MenuTargets.h"
#include "shell/Menu_Utama.h"
#include "support/AccessWriter.h"

using namespace exch;

namespace {

using Source = std::vector<QVariant>;

class Simades : public ExchangeTest {
protected:
    void SetUp() override {
        ExchangeTest::SetUp();
        seting(Setingan::DigitInduk, 6);
        set->remove(QString::fromUtf8(lookup::PosisiDalamKeluarga::Table), {});
        const int n = set->fieldCount(QString::fromUtf8(lookup::PosisiDalamKeluarga::Table));
        for (const auto& [nomor, nama] : std::vector<std::pair<int, QString>>{{1, "Kepala Keluarga"}, {2, "Istri"}, {3, "Anak"}}) {
            std::vector<QVariant> row(static_cast<size_t>(n), QVariant());
            row[lookup::PosisiDalamKeluarga::Nomor] = nomor;
            row[lookup::PosisiDalamKeluarga::Nama] = nama;
            set->insert(QString::fromUtf8(lookup::PosisiDalamKeluarga::Table), row);
        }
    }
    // 55 columns: 1 and 8 dates, 3 a number (a NIK kept as a number), the rest texts.
    static std::vector<accesswriter::Column> columns() {
        std::vector<accesswriter::Column> c;
        for (int i = 0; i < simades::SourceFields; ++i)
            c.push_back({QStringLiteral("F%1").arg(i), i == 1 || i == 8 ? accesswriter::Date
                                                       : i == 3           ? accesswriter::Double
                                                                          : accesswriter::Text});
        return c;
    }
    static Source person(const QVariant& number, const QString& nama) {
        Source s(simades::SourceFields);
        s[0] = number;
        s[4] = nama;
        return s;
    }
    QString source(const std::vector<Source>& rows, const QString& table = QStringLiteral("Pend")) {
        const QString path = folder + "/simades.mdb";
        accesswriter::write(path, table, columns(), rows);
        return path;
    }
    // The run as the main menu's item "Data &Simades" opens the chooser in the mode "SIMADES".
    frm_importsimades* run(const QString& file) {
        forms::get<Menu_Utama>()->mnu_Click(QStringLiteral("pend163"));
        auto* c = forms::find<frm_importpnddk>();
        EXPECT_NE(c, nullptr);
        if (!c) return nullptr;
        EXPECT_EQ(c->l_index->text(), "SIMADES");
        pick(c, QFileInfo(file).absolutePath(), QFileInfo(file).fileName());
        c->Command1->click();
        EXPECT_EQ(forms::find<frm_importpnddk>(), nullptr);
        return forms::find<frm_importsimades>();
    }
};

// A register that still holds a resident: the message, an empty export file and the export
// window; the source is not touched.
TEST_F(Simades, AFilledRegisterIsRefused) {
    ResidentRow("000001").insertInto(*pdd);
    const QString file = source({person("12", "ADI")});
    const QByteArray before = read(file);
    bytes(office->path("Penduduk.des"), "lama");
    boxes->push(ui::Answer::Ok);
    run(file);
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].text, "Data silahkan dikosongkan terlebih dahulu dengan EKSPORT DATA PENDUDUK");
    EXPECT_EQ(boxes->boxes[0].icon, ui::Critical);
    EXPECT_EQ(boxes->boxes[0].title, "");
    EXPECT_EQ(forms::find<frm_importsimades>(), nullptr);
    EXPECT_EQ(read(office->path("Penduduk.des")), read(office->path(QString::fromUtf8(dbfile::PendudukKosong))));
    ui::Form* exportWindow = forms::findNamed("frm_exportshow");
    ASSERT_NE(exportWindow, nullptr);
    EXPECT_TRUE(exportWindow->isVisible());
    EXPECT_EQ(rows(*pdd).size(), 1u);
    EXPECT_EQ(read(file), before);
}

// The mapping: numbers of width 6 (two digits, seven digits, empty, missing), the prefixes
// alone, names, the position in the family by name ('istri'; none: -1), a 16-digit NIK kept as
// a number, dates; the closing message when every row went in; the source file unchanged.
TEST_F(Simades, MapsEveryRowByPosition) {
    seting(Setingan::AwalanNIK, "");
    Source a = person("12", "budi");
    a[1] = QDate(2015, 6, 1);
    a[3] = 3201234567890123.0;
    a[6] = "istri";
    a[8] = QDate(1985, 7, 9);
    a[36] = "budi";
    a[33] = "wati";
    a[43] = "0001";
    a[20] = "Jl. Mawar";
    a[31] = "di sini";
    Source b = person("1234567", "ANI");
    b[6] = "FAMILI LAIN";
    Source c = person("", "CICI");
    Source d = person(QVariant(), "DEDI");
    const QString file = source({a, b, c, d});
    const QByteArray before = read(file);
    boxes->push(ui::Answer::Ok);
    run(file);
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->boxes[0].text, "Semua data Simades telah selesai ditransfer");
    EXPECT_EQ(boxes->boxes[0].title, "PEMBERITAHUAN");
    EXPECT_EQ(forms::find<frm_importsimades>(), nullptr);
    const auto r = rows(*pdd);
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(column(*pdd, Penduduk::NoInduk), (QStringList{"000012", "1234567", "000000", "<null>"}));
    EXPECT_EQ(column(*pdd, Penduduk::KodeRekam), (QStringList{"000012", "1234567", "000000", "<null>"}));
    EXPECT_EQ(db::asText(r[0][Penduduk::KTP]), "3201234567890123");
    EXPECT_EQ(db::asText(r[1][Penduduk::KTP]), "");
    EXPECT_EQ(db::asText(r[0][Penduduk::NoKK]), "32020001");
    EXPECT_EQ(db::asText(r[1][Penduduk::NoKK]), "3202");
    EXPECT_EQ(db::asText(r[0][Penduduk::Nama]), "budi");
    EXPECT_EQ(db::asText(r[0][Penduduk::NamaBapak]), "BUDI");
    EXPECT_EQ(db::asText(r[0][Penduduk::NamaIbu]), "WATI");
    EXPECT_EQ(db::asInteger(r[0][Penduduk::PosisiDalamKK]), 1);
    EXPECT_EQ(db::asInteger(r[1][Penduduk::PosisiDalamKK]), -1);
    EXPECT_EQ(r[0][Penduduk::TanggalLahir].toDate(), QDate(1985, 7, 9));
    EXPECT_EQ(r[0][Penduduk::TglMasukDs].toDate(), QDate(2015, 6, 1));
    EXPECT_EQ(db::asText(r[0][Penduduk::Alamat]), "Jl. Mawar");
    EXPECT_EQ(db::asText(r[0][Penduduk::TinggalSekarang]), "di sini");
    EXPECT_TRUE(r[0][Penduduk::JamMasuk].isNull());
    EXPECT_TRUE(r[0][Penduduk::Pencatat].isNull());
    EXPECT_EQ(read(file), before);
}

TEST_F(Simades, NumbersOfWidth25AndThePrefixesAlone) {
    seting(Setingan::DigitInduk, 25);
    const QString file = source({person("12", "ADI")});
    boxes->push(ui::Answer::Ok);
    run(file);
    const auto r = rows(*pdd);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(db::asText(r[0][Penduduk::NoInduk]), QString(20, u'0') + "12");
    EXPECT_EQ(db::asText(r[0][Penduduk::KTP]), "3202");
    EXPECT_EQ(db::asText(r[0][Penduduk::NoKK]), "3202");
}

// The pictures below the program folder's source folder are copied into the photo folder under
// the register number's names, one pair per resident even when they share their entry date; the
// stored names lead to the copies, and a picture that did not come is not named.
TEST_F(Simades, PicturesGoIntoThePhotoFolderUnderTheNumber) {
    bytes(sys::mapPath("foto\\x.jpg"), "foto x");
    bytes(sys::mapPath("foto\\y.bmp"), "ttd y");
    bytes(sys::mapPath("foto\\z.jpg"), "foto z");
    Source a = person("7", "ADI");
    a[1] = QDate(2015, 6, 1);
    a[49] = "foto";
    a[50] = "x.jpg";
    a[54] = "y.bmp";
    Source b = person("8", "BUDI");
    b[1] = QDate(2015, 6, 1);
    b[49] = "foto";
    b[50] = "z.jpg";
    b[54] = "hilang.bmp";
    const QString file = source({a, b});
    auto* w = run(file);
    ASSERT_NE(w, nullptr);   // a picture was missing: the window stays with the list
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    const auto r = rows(*pdd);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(db::asText(r[0][Penduduk::FolderPhotoDanTTD]), "C:\\FOTO");
    EXPECT_EQ(db::asText(r[0][Penduduk::FilePhoto]), "000007.jpg");
    EXPECT_EQ(db::asText(r[0][Penduduk::FileTTD]), "000007T.bmp");
    EXPECT_EQ(read(sys::mapPath("C:\\FOTO\\000007.jpg")), "foto x");
    EXPECT_EQ(read(sys::mapPath("C:\\FOTO\\000007T.bmp")), "ttd y");
    EXPECT_EQ(read(sys::mapPath("C:\\FOTO\\000008.jpg")), "foto z");
    EXPECT_EQ(db::asText(r[1][Penduduk::FilePhoto]), "000008.jpg");
    EXPECT_TRUE(r[1][Penduduk::FileTTD].isNull());   // the missing signature is named nowhere
    EXPECT_EQ(read(sys::mapPath("foto\\x.jpg")), "foto x");
    ASSERT_EQ(w->lastResult().rows.size(), 2u);
    EXPECT_TRUE(w->lastResult().rows[1].outcome.contains("hilang.bmp tidak ada"));
    EXPECT_EQ(w->DBGrid1->rowCount(), 2);
}

// A photo folder of the settings outside the office receives no picture: the row comes, without
// the names of pictures that did not, and the list says why.
TEST_F(Simades, APhotoFolderOutsideTheOfficeReceivesNoPicture) {
    const QString outside = office->dir() + "/luar";
    seting(Setingan::FolderPhoto, outside);
    bytes(sys::mapPath("foto\\x.jpg"), "foto x");
    Source a = person("7", "ADI");
    a[1] = QDate(2015, 6, 1);
    a[49] = "foto";
    a[50] = "x.jpg";
    auto* w = run(source({a}));
    EXPECT_FALSE(QFileInfo::exists(outside + "/000007.jpg"));
    const auto r = rows(*pdd);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_TRUE(r[0][Penduduk::FilePhoto].isNull());
    ASSERT_NE(w, nullptr);   // a picture did not come: the window stays with the list
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    ASSERT_EQ(w->lastResult().rows.size(), 1u);
    EXPECT_TRUE(w->lastResult().rows[0].outcome.contains("foto folder tujuan di luar folder kantor"))
        << w->lastResult().rows[0].outcome.toStdString();
}

// A file without "Pend", one with too few columns, no Access file at all: named, nothing written.
TEST_F(Simades, AFileItCannotUseIsNamed) {
    const QString other = source({person("1", "A")}, QStringLiteral("Lain"));
    accesswriter::write(folder + "/sempit.mdb", "Pend", {{"F0", accesswriter::Text}}, {{"1"}});
    bytes(folder + "/rusak.mdb", QByteArray(5000, 'x'));
    for (const QString& file : {other, folder + "/sempit.mdb", folder + "/rusak.mdb"}) {
        SCOPED_TRACE(file.toStdString());
        boxes->push(ui::Answer::Ok);
        auto* w = run(file);
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(boxes->boxes.size(), 1u);
        EXPECT_TRUE(boxes->boxes[0].text.contains(QFileInfo(file).fileName())) << boxes->boxes[0].text.toStdString();
        EXPECT_EQ(rows(*pdd).size(), 0u);
        boxes->boxes.clear();
        forms::unloadAll();
        forms::get<Menu_Utama>();
    }
}

// Two rows with one number: the second is refused and listed; no closing message.
TEST_F(Simades, ANumberGivenTwiceIsRefused) {
    const QString file = source({person("5", "A"), person("005", "B")});
    auto* w = run(file);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(column(*pdd, Penduduk::Nama), QStringList{"A"});
    EXPECT_TRUE(w->lastResult().rows[1].outcome.startsWith("Ditolak")) << w->lastResult().rows[1].outcome.toStdString();
    EXPECT_EQ(w->l_hasil->text(), "Dimasukkan 1, ditolak 1, tidak dimasukkan 0");
}

// The reader: nulls apart from empty texts, whole numbers as digits, dates in ISO.
TEST(AccessFileRead, ValuesByPosition) {
    QTemporaryDir tmp;
    const QString path = tmp.filePath("a.mdb");
    accesswriter::write(path, "Pend",
                        {{"A", accesswriter::Text}, {"B", accesswriter::Double}, {"C", accesswriter::Date},
                         {"D", accesswriter::Long}},
                        {{"x", 3276012345678901.0, QDate(2001, 2, 3), 7},
                         {QVariant(), QVariant(), QVariant(), QVariant()},
                         {"", 1.5, QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)), -2}});
    db::AccessFile f(path);
    EXPECT_EQ(f.tables(), QStringList{"Pend"});
    EXPECT_TRUE(f.hasTable("PEND"));
    EXPECT_EQ(f.columns("Pend"), (QStringList{"A", "B", "C", "D"}));
    std::vector<std::vector<QVariant>> got;
    f.forEachRow("Pend", [&](const std::vector<QVariant>& r) {
        got.push_back(r);
        return true;
    });
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0][0], QVariant("x"));
    EXPECT_EQ(db::asText(got[0][1]), "3276012345678901");
    EXPECT_EQ(got[0][2], QVariant(QDate(2001, 2, 3)));
    EXPECT_EQ(got[0][3].toLongLong(), 7);
    for (const QVariant& v : got[1]) EXPECT_TRUE(v.isNull());
    EXPECT_FALSE(got[2][0].isNull());
    EXPECT_EQ(got[2][0].toString(), "");
    EXPECT_EQ(got[2][1].toDouble(), 1.5);
    EXPECT_EQ(got[2][2].toDateTime(), QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)));
    EXPECT_THROW(f.columns("Lain"), db::Error);
    EXPECT_THROW(db::AccessFile(tmp.filePath("tidak.mdb")), db::Error);
}

// An empty "Pend": nothing enters the register, the run closes with its message.
TEST_F(Simades, AnEmptyPendClosesWithItsMessage) {
    const QString file = source({});
    const QByteArray before = read(file);
    boxes->push(ui::Answer::Ok);
    run(file);
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->boxes[0].text, "Semua data Simades telah selesai ditransfer");
    EXPECT_EQ(forms::find<frm_importsimades>(), nullptr);
    EXPECT_EQ(pdd->count(QString::fromUtf8(Penduduk::Table)), 0);
    EXPECT_EQ(read(file), before);
}

}  // namespace
