// The region-terms tool: the terms shown and stored, "Abaikan", the lists equal to the delivered
// ones afterwards (regency field 5 emptied, surplus rows gone, an empty source list), a failure
// midway keeping all four lists, the main program started only after a finished run, the
// missing files said by name.

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "common/Layouts.h"
#include "common/LayoutsLookup.h"
#include "common/LayoutsRegion.h"
#include "common/LayoutsSmall.h"
#include "platform/db/Database.h"
#include "platform/sys/Launcher.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/DiskRefusal.h"
#include "support/TempOffice.h"
#include "tools/wilset/Menu_Seting.h"
#include "tools/wilset/frm_UbahIstilah.h"

namespace {

using wilset::frm_UbahIstilah;
using wilset::Menu_Seting;

class Wilset : public OfficeTest {
protected:
    void SetUp() override {
        OfficeTest::SetUp();
        // Small delivered lists: two provinces, two regencies, three districts, no village.
        auto src = office->open(dbfile::DesaDbsSet);
        for (const char* t : {wilayah::Propinsi::Table, lookup::Kabupaten::Table,
                              lookup::Kecamatan::Table, lookup::Desa::Table})
            src->remove(QString::fromUtf8(t), {});
        src->insert(wilayah::Propinsi::Table, {QStringLiteral("32"), QStringLiteral("JAWA BARAT")});
        src->insert(wilayah::Propinsi::Table, {QStringLiteral("33"), QStringLiteral("JAWA TENGAH")});
        src->insert(lookup::Kabupaten::Table, {QStringLiteral("03"), QStringLiteral("32"), QStringLiteral("CIANJUR"),
                                               QStringLiteral("Kabupaten"), QStringLiteral("1"), QStringLiteral("1")});
        src->insert(lookup::Kabupaten::Table, {QStringLiteral("01"), QStringLiteral("33"), QStringLiteral("CILACAP"),
                                               QStringLiteral("Kabupaten"), QStringLiteral("1"), QStringLiteral("1")});
        for (const char* k : {"CIBEBER", "CUGENANG", "WARUNGKONDANG"})
            src->insert(lookup::Kecamatan::Table, {QStringLiteral("CIANJUR") + k, QString::fromLatin1(k),
                                                   QStringLiteral("CIANJUR")});
        // Surplus in the target: a regency row that is not delivered, with field 5 set.
        office->open(dbfile::Setting)->insert(lookup::Kabupaten::Table,
            {QStringLiteral("99"), QStringLiteral("99"), QStringLiteral("LAMA"), QStringLiteral("Kota"),
             QStringLiteral("1"), QStringLiteral("1")});
    }

    std::vector<std::vector<QVariant>> rows(const char* file, const char* table, int fields) const {
        std::vector<std::vector<QVariant>> out;
        for (const db::Row& r : office->open(QString::fromUtf8(file))->select(QString::fromUtf8(table))) {
            std::vector<QVariant> v;
            for (int i = 0; i < fields; ++i) v.push_back(db::asText(r[i]));
            out.push_back(v);
        }
        return out;
    }
    std::vector<QVariant> terms() const {
        return office->open(dbfile::VeziZode)->select(QString::fromUtf8(IsdlmDesa::Table), {}, {}, 1).at(0);
    }
    bool mainStarted() const {
        for (const auto& s : office->launcher().starts)
            if (s.kind == sys::RecordingLauncher::Start::Program && s.target.endsWith("Rukama.exe")) return true;
        return false;
    }
    frm_UbahIstilah* open() {
        auto* f = forms::get<frm_UbahIstilah>();
        f->show();
        return f;
    }
    // The delivered lists changed by `sql` are refused as a row's write refuses them (the message
    // holding `said`), and nothing is replaced.
    void refused(const char* sql, const char* said) {
        const auto regencies = rows(dbfile::Setting, lookup::Kabupaten::Table, 6);
        const auto provinces = rows(dbfile::Settatik, wilayah::Propinsi::Table, 2);
        office->open(dbfile::DesaDbsSet)->exec(QString::fromUtf8(sql));
        open()->Command2->click();
        auto& boxes = office->dialogs();
        ASSERT_EQ(boxes.boxes.size(), 1u) << boxes.describe().toStdString();
        EXPECT_TRUE(boxes.last().text.startsWith("Daftar wilayah tidak dapat diganti")) << boxes.last().text.toStdString();
        EXPECT_TRUE(boxes.last().text.contains(QString::fromUtf8(said))) << boxes.last().text.toStdString();
        EXPECT_TRUE(rows(dbfile::Setting, lookup::Kabupaten::Table, 6) == regencies);
        EXPECT_TRUE(rows(dbfile::Settatik, wilayah::Propinsi::Table, 2) == provinces);
        EXPECT_FALSE(mainStarted());
    }
};

TEST_F(Wilset, TheStoredTermsAreShownWhenTheFormOpensAndSimpanStoresThem) {
    auto* f = open();
    EXPECT_EQ(f->caption(), "Seting Penyesuaian Istilah");
    const auto before = terms();
    EXPECT_EQ(f->tides->currentText(), db::asText(before[IsdlmDesa::Desa]));
    EXPECT_EQ(f->tidus->currentText(), db::asText(before[IsdlmDesa::Dusun]));
    EXPECT_EQ(f->tpdus->text(), db::asText(before[IsdlmDesa::KepalaDusun]));
    EXPECT_EQ(f->tsdus->text(), db::asText(before[IsdlmDesa::DusunSingkat]));
    EXPECT_EQ(f->tpprop->text(), db::asText(before[IsdlmDesa::Gubernur]));
    const int offered = f->tides->count();
    ASSERT_GT(offered, 0);
    EXPECT_EQ(offered, int(office->open(dbfile::VeziZode)->count(QString::fromUtf8(Isdes::Table))));

    // Typed but not stored: coming back keeps what was typed, each term offered once.
    f->tikec->setText(QStringLiteral("diketik"));
    auto* other = new ui::Form;
    other->show();
    f->activate();
    EXPECT_EQ(f->tikec->text(), "diketik");
    EXPECT_EQ(f->tides->count(), offered);
    other->unload();

    // A term that is not offered is stored as typed; every box into its field.
    const char* names[IsdlmDesa::FieldCount] = {"tpdus", "tidus", "tides", "tpdes", "tikec", "tskec", "tpkec",
                                                "tikab", "tskab", "tpkab", "tiprop", "tsprop", "tpprop",
                                                "tsdes", "tsdus"};
    for (int i = 0; i < IsdlmDesa::FieldCount; ++i) {
        QWidget* w = f->findChild<QWidget*>(QString::fromLatin1(names[i]));
        ASSERT_TRUE(w) << names[i];
        const QString value = QStringLiteral("Nilai%1").arg(i);
        if (auto* c = qobject_cast<QComboBox*>(w)) c->setEditText(value);
        else qobject_cast<QLineEdit*>(w)->setText(value);
    }
    f->Command1->click();
    const auto after = terms();
    for (int i = 0; i < IsdlmDesa::FieldCount; ++i)
        EXPECT_EQ(db::asText(after[i]), QStringLiteral("Nilai%1").arg(i)) << "field " << i;
    EXPECT_EQ(office->dialogs().last().text,
              "Update adminduk terbaru telah selesai.\nTerima kasih anda menggunakan adminduk desa");
    EXPECT_TRUE(mainStarted());
    EXPECT_TRUE(office->launcher().ended());
}

// Two computers with the tool open on one office folder (a second instance stands for the other
// one): a save writes only the terms its clerk changed, never the other's saved terms back over.
TEST_F(Wilset, ASaveWritesOnlyTheTermsItsClerkChanged) {
    auto* a = open();
    QPointer<frm_UbahIstilah> b = new frm_UbahIstilah();
    b->show();
    b->tpkec->setText(QStringLiteral("CAMAT BARU"));
    b->Command1->click();
    ASSERT_EQ(db::asText(terms()[IsdlmDesa::Camat]), "CAMAT BARU");
    ui::clearProgramEnded();   // that was the other program; this one goes on

    a->tikec->setText(QStringLiteral("KECAMATAN BARU"));
    a->Command1->click();
    const auto after = terms();
    EXPECT_EQ(db::asText(after[IsdlmDesa::Kecamatan]), "KECAMATAN BARU");
    EXPECT_EQ(db::asText(after[IsdlmDesa::Camat]), "CAMAT BARU");
    EXPECT_TRUE(office->dialogs().unanswered().empty()) << office->dialogs().describe().toStdString();
}

TEST_F(Wilset, AbaikanKeepsTheTermsAndReplacesTheListsWithTheDeliveredOnes) {
    const auto before = terms();
    auto* f = open();
    f->tikab->setText(QStringLiteral("tidak disimpan"));
    f->Command2->click();
    EXPECT_EQ(terms(), before);

    auto& boxes = office->dialogs();
    ASSERT_EQ(boxes.boxes.size(), 1u) << boxes.describe().toStdString();
    EXPECT_EQ(boxes.last().title, "Pemberitahuan");
    EXPECT_EQ(boxes.last().icon, ui::Information);
    EXPECT_EQ(rows(dbfile::Settatik, wilayah::Propinsi::Table, 2),
              rows(dbfile::DesaDbsSet, wilayah::Propinsi::Table, 2));
    const auto regencies = rows(dbfile::Setting, lookup::Kabupaten::Table, 6);
    ASSERT_EQ(regencies.size(), 2u) << "the surplus row is gone";
    const auto delivered = rows(dbfile::DesaDbsSet, lookup::Kabupaten::Table, 5);
    for (size_t i = 0; i < regencies.size(); ++i) {
        EXPECT_EQ(std::vector<QVariant>(regencies[i].begin(), regencies[i].begin() + 5), delivered[i]);
        EXPECT_EQ(regencies[i][lookup::Kabupaten::Terpencil].toString(), "") << "field 5 is not copied";
    }
    EXPECT_EQ(rows(dbfile::Setting, lookup::Kecamatan::Table, 3),
              rows(dbfile::DesaDbsSet, lookup::Kecamatan::Table, 3))
        << "the regency name of a district is copied with it";
    EXPECT_TRUE(rows(dbfile::Setting, lookup::Desa::Table, 3).empty()) << "an empty source list";
    EXPECT_TRUE(mainStarted());
    EXPECT_TRUE(office->launcher().ended());
    EXPECT_FALSE(forms::find<Menu_Seting>() && forms::find<Menu_Seting>()->isVisible());
}

// A finished update deletes the earlier region-list tool's program file, whatever the letter case
// of its name, and nothing else; one that ends without replacing the lists leaves it.
TEST_F(Wilset, AFinishedUpdateDeletesTheEarlierListToolAndNothingElse) {
    const QString earlier = office->path(QString::fromUtf8(wilset::EarlierListTool).toUpper());
    const auto make = [&] {
        QFile f(earlier);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("MZ");
    };
    make();
    const QStringList others = QDir(office->programDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QStringList expected = others;
    expected.removeAll(QFileInfo(earlier).fileName());
    ASSERT_EQ(expected.size() + 1, others.size());

    // The delivered lists missing: nothing replaced, the earlier tool stays.
    const QString source = office->path(QString::fromUtf8(dbfile::DesaDbsSet));
    ASSERT_TRUE(QFile::rename(source, source + ".lepas"));
    open()->Command2->click();
    EXPECT_FALSE(mainStarted());
    EXPECT_TRUE(QFileInfo(earlier).isFile()) << "an update that did not finish";
    forms::unloadAll();
    ui::clearProgramEnded();
    office->dialogs().clear();
    ASSERT_TRUE(QFile::rename(source + ".lepas", source));

    open()->Command2->click();
    EXPECT_EQ(office->dialogs().last().title, "Pemberitahuan") << office->dialogs().describe().toStdString();
    EXPECT_FALSE(QFileInfo::exists(earlier));
    EXPECT_EQ(QDir(office->programDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), expected)
        << "every other file of the program folder stays";
    EXPECT_TRUE(mainStarted());
}

// The earlier tool's name is no file a new office holds: the deletion takes nothing of the office.
TEST(WilsetEarlierTool, IsNoFileOfANewOffice) {
    for (const QString& name : QDir(TempOffice::templateOffice() + QStringLiteral("/program")).entryList(QDir::AllEntries))
        EXPECT_NE(name.compare(QString::fromUtf8(wilset::EarlierListTool), Qt::CaseInsensitive), 0) << name.toStdString();
}

TEST_F(Wilset, AFailureMidwayKeepsEveryListAndStartsNothing) {
    // The village list refuses its rows (as a damaged or foreign file would): the fourth copy fails.
    office->open(dbfile::Setting)->exec(QStringLiteral(
        "CREATE TRIGGER tolak BEFORE INSERT ON Desa BEGIN SELECT RAISE(ABORT, 'ditolak'); END"));
    office->open(dbfile::DesaDbsSet)->insert(lookup::Desa::Table,
        {QStringLiteral("CIANJURCIBEBERSUKAMAJU"), QStringLiteral("SUKAMAJU"), QStringLiteral("CIANJURCIBEBER")});
    const auto provinces = rows(dbfile::Settatik, wilayah::Propinsi::Table, 2);
    const auto regencies = rows(dbfile::Setting, lookup::Kabupaten::Table, 6);
    const auto districts = rows(dbfile::Setting, lookup::Kecamatan::Table, 3);
    const auto villages = rows(dbfile::Setting, lookup::Desa::Table, 3);

    open()->Command2->click();
    auto& boxes = office->dialogs();
    ASSERT_EQ(boxes.boxes.size(), 1u) << boxes.describe().toStdString();
    EXPECT_TRUE(boxes.last().text.startsWith("Daftar wilayah tidak dapat diganti")) << boxes.last().text.toStdString();
    // (compared whole: a difference would print thousands of rows)
    EXPECT_TRUE(rows(dbfile::Settatik, wilayah::Propinsi::Table, 2) == provinces);
    EXPECT_TRUE(rows(dbfile::Setting, lookup::Kabupaten::Table, 6) == regencies);
    EXPECT_TRUE(rows(dbfile::Setting, lookup::Kecamatan::Table, 3) == districts);
    EXPECT_TRUE(rows(dbfile::Setting, lookup::Desa::Table, 3) == villages);
    EXPECT_GT(provinces.size(), 2u);
    EXPECT_FALSE(mainStarted());
    EXPECT_TRUE(office->launcher().ended());
}

// The lists replaced, but the commit over both files fails past its point (the folder sync after
// the super-journal's deletion): the delivered lists stand, so the clerk reads the data layer's
// words and what to do, never "tidak dapat diganti ... yang lama tetap dipakai".
TEST_F(Wilset, ListsPerhapsReplacedAreNeverToldAsTheOldOnesKept) {
    {
        FailingWrites disk;
        disk.failFolderSyncAfterCommit();
        open()->Command2->click();
        ASSERT_TRUE(disk.failed());
    }
    EXPECT_EQ(rows(dbfile::Settatik, wilayah::Propinsi::Table, 2), rows(dbfile::DesaDbsSet, wilayah::Propinsi::Table, 2));
    EXPECT_EQ(rows(dbfile::Setting, lookup::Kabupaten::Table, 6).size(), 2u) << "the delivered regencies";
    auto& boxes = office->dialogs();
    ASSERT_EQ(boxes.boxes.size(), 1u) << boxes.describe().toStdString();
    EXPECT_EQ(boxes.last().text, db::CommitUnknown(QStringLiteral("disk gagal menulisnya")).message() +
                                     "\nBila daftar wilayah di Rukama masih yang lama, jalankan pembaruan ini sekali lagi.");
    EXPECT_EQ(boxes.last().icon, ui::Critical);
    EXPECT_FALSE(mainStarted());
}

TEST_F(Wilset, ATextWiderThanItsTargetIsRefusedAsARowsWriteRefusesIt) {
    // In a file of another program, with wider fields.
    refused("ALTER TABLE \"Propinsi\" RENAME TO \"lama\"; CREATE TABLE \"Propinsi\" (\"Pro_ID\" TEXT(20), "
                  "\"Pro_Nama\" TEXT(100)); INSERT INTO \"Propinsi\" SELECT * FROM \"lama\"; DROP TABLE \"lama\"; "
                  "UPDATE \"Propinsi\" SET \"Pro_ID\" = '12345678901' WHERE \"Pro_ID\" = '32'",
                  "terlalu panjang");
}

TEST_F(Wilset, AWordInAWholeNumberFieldIsDamageOfTheListsAndNothingIsReplaced) {
    const auto regencies = rows(dbfile::Setting, lookup::Kabupaten::Table, 6);
    office->open(dbfile::DesaDbsSet)
        ->exec(QStringLiteral("UPDATE \"Kabupaten\" SET \"Kab_System\" = 'satu' WHERE \"Kab_ID\" = '03'"));
    open()->Command2->click();
    auto& boxes = office->dialogs();
    ASSERT_EQ(boxes.boxes.size(), 1u) << boxes.describe().toStdString();
    EXPECT_TRUE(boxes.last().text.contains(
        "Berkas DesaDbsSet.dll rusak atau versi lama: tabel \"Kabupaten\": isi field \"Kab_System\" bukan angka"))
        << boxes.describe().toStdString();
    EXPECT_TRUE(rows(dbfile::Setting, lookup::Kabupaten::Table, 6) == regencies) << "no 0 written in its place";
    EXPECT_FALSE(mainStarted());
}

TEST_F(Wilset, ValuesHeldOtherwiseAreWrittenAsARowsWriteWritesThem) {
    // Bytes that are no UTF-8 and a leading byte order mark read as the program reads them.
    auto src = office->open(dbfile::DesaDbsSet);
    src->exec(QStringLiteral("UPDATE \"Kecamatan\" SET \"Kecamatan\" = CAST(x'41C3' AS TEXT) WHERE \"Kecamatan\" = 'CIBEBER'"));
    src->exec(QStringLiteral("UPDATE \"Propinsi\" SET \"Pro_Nama\" = CAST(x'EFBBBF4A41574120' AS TEXT) WHERE \"Pro_ID\" = '32'"));
    open()->Command2->click();
    EXPECT_EQ(office->dialogs().last().title, "Pemberitahuan") << office->dialogs().describe().toStdString();
    auto set = office->open(dbfile::Setting);
    EXPECT_EQ(set->query(QStringLiteral("SELECT hex(\"Kecamatan\") FROM \"Kecamatan\" WHERE \"Kunci\" = 'CIANJURCIBEBER'")),
              (std::vector<std::vector<QVariant>>{{QStringLiteral("41EFBFBD")}}));
    EXPECT_EQ(office->open(dbfile::Settatik)->query(QStringLiteral(
                  "SELECT hex(\"Pro_Nama\") FROM \"Propinsi\" WHERE \"Pro_ID\" = '32'")),
              (std::vector<std::vector<QVariant>>{{QStringLiteral("4A41574120")}}));
    EXPECT_TRUE(mainStarted());
}

TEST_F(Wilset, CharactersBeyondAsciiWithinTheWidthAreCopied) {
    // Longer in bytes than the width, not in characters.
    office->open(dbfile::DesaDbsSet)->exec(QStringLiteral(
        "UPDATE \"Propinsi\" SET \"Pro_ID\" = '\u00c9\u00c9\u00c9\u00c9\u00c9\u00c9\u00c9' WHERE \"Pro_ID\" = '32'"));
    open()->Command2->click();
    auto& boxes = office->dialogs();
    EXPECT_EQ(boxes.last().title, "Pemberitahuan") << boxes.describe().toStdString();
    EXPECT_EQ(rows(dbfile::Settatik, wilayah::Propinsi::Table, 2), rows(dbfile::DesaDbsSet, wilayah::Propinsi::Table, 2));
    EXPECT_EQ(rows(dbfile::Settatik, wilayah::Propinsi::Table, 2).at(0).at(0).toString(), QString(7, QChar(0xc9)));
    EXPECT_TRUE(mainStarted());
}

TEST_F(Wilset, MissingFilesAreSaidAndNothingIsReplaced) {
    const auto regencies = rows(dbfile::Setting, lookup::Kabupaten::Table, 6);
    // The delivered lists missing: said by name.
    ASSERT_TRUE(QFile::remove(office->path(QString::fromUtf8(dbfile::DesaDbsSet))));
    open()->Command2->click();
    EXPECT_TRUE(office->dialogs().last().text.contains("DesaDbsSet.dll")) << office->dialogs().describe().toStdString();
    EXPECT_TRUE(rows(dbfile::Setting, lookup::Kabupaten::Table, 6) == regencies);
    EXPECT_FALSE(mainStarted());
    forms::unloadAll();
    ui::clearProgramEnded();

    // settatik.mdb missing: the installation is said to be broken.
    office->dialogs().clear();
    ASSERT_TRUE(QFile::remove(office->path(QString::fromUtf8(dbfile::Settatik))));
    open()->Command2->click();
    EXPECT_EQ(office->dialogs().last().title, "Kerusakan System");
    EXPECT_EQ(office->dialogs().last().text,
              "Maaf, Instalasi Zirovoze tidak ditemukan.\nSilahkan Chek ulang\n"
              "- Pastikan yang anda pilih folder adminduk\n- Jika belum terprogram silahkan install dulu adminduk");
    EXPECT_TRUE(rows(dbfile::Setting, lookup::Kabupaten::Table, 6) == regencies);
    EXPECT_FALSE(mainStarted());
}

TEST_F(Wilset, TheCloseBoxEndsTheToolWithoutReplacingAnything) {
    const auto regencies = rows(dbfile::Setting, lookup::Kabupaten::Table, 6);
    open()->close();
    EXPECT_TRUE(office->launcher().ended());
    EXPECT_FALSE(forms::find<Menu_Seting>());
    EXPECT_TRUE(rows(dbfile::Setting, lookup::Kabupaten::Table, 6) == regencies);
    EXPECT_TRUE(office->dialogs().boxes.empty());
}

TEST_F(Wilset, AMissingTermsFileOrSourceListIsSaidByNameAndNothingIsReplaced) {
    const auto provinces = rows(dbfile::Settatik, wilayah::Propinsi::Table, 2);
    const auto villages = rows(dbfile::Setting, lookup::Desa::Table, 3);
    const auto regencies = rows(dbfile::Setting, lookup::Kabupaten::Table, 6);
    auto& boxes = office->dialogs();

    // The terms file missing: said when the form comes up and again at "Simpan", which stores
    // nothing and keeps the form; no list is touched.
    const QString terms = office->path(QString::fromUtf8(dbfile::VeziZode));
    ASSERT_TRUE(QFile::rename(terms, terms + QStringLiteral(".lama")));
    auto* f = open();
    ASSERT_EQ(boxes.boxes.size(), 1u) << boxes.describe().toStdString();
    EXPECT_TRUE(boxes.last().text.contains("VeziZode.dll")) << boxes.last().text.toStdString();
    f->tikab->setText(QStringLiteral("Kabupaten"));
    f->Command1->click();
    ASSERT_EQ(boxes.boxes.size(), 2u) << boxes.describe().toStdString();
    EXPECT_TRUE(boxes.last().text.contains("VeziZode.dll"));
    EXPECT_TRUE(f->isVisible()) << "the form stays with what was typed";
    EXPECT_EQ(f->tikab->text(), "Kabupaten");
    EXPECT_FALSE(forms::find<Menu_Seting>());
    EXPECT_TRUE(rows(dbfile::Setting, lookup::Kabupaten::Table, 6) == regencies);
    forms::unloadAll();
    ui::clearProgramEnded();
    ASSERT_TRUE(QFile::rename(terms + QStringLiteral(".lama"), terms));

    // A delivered list missing from the update: said by its name and the file's, nothing replaced.
    boxes.clear();
    office->open(dbfile::DesaDbsSet)->dropTable(QString::fromUtf8(lookup::Desa::Table));
    open()->Command2->click();
    ASSERT_EQ(boxes.boxes.size(), 1u) << boxes.describe().toStdString();
    EXPECT_TRUE(boxes.last().text.contains("Desa") && boxes.last().text.contains("DesaDbsSet.dll"))
        << boxes.last().text.toStdString();
    EXPECT_TRUE(rows(dbfile::Settatik, wilayah::Propinsi::Table, 2) == provinces);
    EXPECT_TRUE(rows(dbfile::Setting, lookup::Kabupaten::Table, 6) == regencies);
    EXPECT_TRUE(rows(dbfile::Setting, lookup::Desa::Table, 3) == villages);
    EXPECT_FALSE(mainStarted());
    EXPECT_TRUE(office->launcher().ended());
}

}  // namespace
