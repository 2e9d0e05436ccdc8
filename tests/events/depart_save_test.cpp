// The departure form: the save (out of the village and inside it) in one transaction, its
// refusals, the departure letters read back, and the reprint road.

#include "depart_fixture.h"
#include "common/LetterNumber.h"
#include "support/PerhapsWritten.h"
#include "support/TemplateFields.h"
#include "monthly_balance.h"

#include <QFile>

#include "events/frm_lihatpindahed.h"
#include "family/Frm_RincianKK.h"
#include "platform/ui/Keys.h"

namespace {

using depart::DepartForm;
using depart::Row;
using depart::at;
namespace P = Penduduk;

class DepartSave : public DepartForm {
protected:
    // Everything the save may write, to compare before and after a refused save.
    struct Snapshot {
        size_t penduduk, pindah, data, log, pendpid;
        long long pindahCounter, skck;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot snapshot() const {
        auto pp = office->open(QString::fromUtf8(dbfile::Pendpid));
        const QString t = QString::fromUtf8(Pindah::Table);
        return {rows().size(), rows(Pindah::Table).size(), log->select(QString::fromUtf8(LogData::Table)).size(),
                letterLog().size(), pp->hasTable(t) ? size_t(pp->count(t)) : size_t(0),
                counter(JenisSurat::Pindah), counter(JenisSurat::SKCK)};
    }
};

TEST_F(DepartSave, DepartureWithThreeFollowersMovesFourPeopleInOneGo) {
    Frm_pindah* f = leaving();
    for (const char* induk : {"000011", "000012", "000013"}) follow(f, induk);
    ASSERT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    ASSERT_TRUE(f->Simpan->isEnabled());
    f->Simpan_Click();

    // The head leaves with every member of his card: nobody stays to become the new head, so
    // nothing is asked and no family card opens.
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();

    const auto moved = rows(Pindah::Table);
    ASSERT_EQ(moved.size(), 4u);
    QStringList names;
    for (const Row& r : moved) {
        names << at(r, P::Nama);
        EXPECT_EQ(db::asInteger(r[Pindah::TingkatPindah]), 2);   // another district, same regency
        EXPECT_EQ(at(r, Pindah::NoSuratPindah), "474.2/42/512.71/2026");
        EXPECT_EQ(r[Pindah::TglPindah].toDate(), QDate(2026, 3, 2));
        EXPECT_EQ(at(r, Pindah::AlasanPindah), "PEKERJAAN");
        EXPECT_EQ(at(r, Pindah::Tujuan),
                  "Jl. Mawar 5 Dukuh PASIR 002/004 Ds.SUKAMANAH Kec. CISAAT Kab. SUKABUMI JAWA BARAT Indonesia");
        EXPECT_EQ(at(r, Pindah::Pencatat), "OPERATOR UJI");
        EXPECT_EQ(at(r, 55), "");   // the remark stays behind
    }
    EXPECT_EQ(names, QStringList({"BUDI KEPALA", "SITI ISTRI", "ANAK SATU", "ANAK DUA"}));
    EXPECT_EQ(at(moved[0], P::FileTTD), "3202100101800001T.jpg");
    const auto left = rows();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(at(left[0], P::Nama), "TETANGGA");

    const auto data = log->select(QString::fromUtf8(LogData::Table));
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(at(data[0], LogData::Pengenal), "0000103202100101800001");
    EXPECT_TRUE(at(data[0], LogData::Uraian).startsWith("Pindahnya BUDI KEPALA RT003/001 Dukuh KRAJAN ke Jl. Mawar 5"));
    EXPECT_LE(at(data[0], LogData::Uraian).size(), 150);

    auto pp = office->open(QString::fromUtf8(dbfile::Pendpid));
    const auto copy = pp->select(QString::fromUtf8(Pindah::Table));
    ASSERT_EQ(copy.size(), 1u);
    EXPECT_EQ(at(copy[0], P::NoInduk), "000010");
    EXPECT_EQ(at(copy[0], P::Desa), "SUKAMANAH");
    EXPECT_EQ(at(copy[0], P::NoIndukAsing), "Indonesia");
    EXPECT_EQ(db::asInteger(copy[0][Pindah::TingkatPindah]), 2);

    EXPECT_EQ(counter(JenisSurat::Pindah), 42);
    EXPECT_EQ(counter(JenisSurat::SKCK), 8);
    const auto ll = letterLog();
    ASSERT_EQ(ll.size(), 2u);
    EXPECT_EQ(at(ll[0], LogSurat::Nomor), "42");
    EXPECT_EQ(at(ll[0], LogSurat::Uraian), "Surat Pindah Tempat BUDI KEPALA");
    EXPECT_EQ(at(ll[0], LogSurat::Kelompok), "3");
    EXPECT_EQ(at(ll[1], LogSurat::Nomor), "8");
    EXPECT_EQ(at(ll[1], LogSurat::Uraian), "SKCK Pindah tempat BUDI KEPALA");
    EXPECT_EQ(at(ll[1], LogSurat::Kelompok), "18");

    // The merge record and the letter made from it.
    const Row mr = mergeRecord();
    EXPECT_EQ(at(mr, 6), "42");
    EXPECT_EQ(at(mr, 70), "474.2");
    EXPECT_EQ(at(mr, 69), "8");
    EXPECT_EQ(at(mr, 68), "331");
    EXPECT_EQ(at(mr, 79), "Antar Kecamatan Dalam Satu Kabupaten");
    EXPECT_EQ(at(mr, 34), "1");
    EXPECT_EQ(at(mr, 36), "SITI ISTRI");
    EXPECT_EQ(at(mr, 39), "ISTRI");
    EXPECT_EQ(at(mr, 44), "16 th");   // 2026 - 2010
    EXPECT_EQ(at(mr, 45), "ANAK");
    EXPECT_EQ(at(mr, 49), "P");
    for (int i = 52; i <= 63; ++i) EXPECT_EQ(at(mr, i), "-") << i;
    EXPECT_EQ(at(mr, 65), "3");
    EXPECT_EQ(at(mr, 80), "4");
    EXPECT_EQ(at(mr, 76), "Jl. Mawar 5 Dukuh PASIR");
    const QStringList docs = documentsOpened();
    ASSERT_EQ(docs.size(), 1);
    const QString text = letterText();
    for (const char* part : {"474.2/42/512.71/2026", "BUDI KEPALA", "SUKAMANAH",
                             "Antar Kecamatan Dalam Satu Kabupaten", "ANAK DUA", "331/8"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;

    // The form closed once; no family card view is left open on an empty card.
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<Frm_pindah>(), nullptr);
    EXPECT_EQ(forms::find<Frm_RincianKK>(), nullptr);
    EXPECT_TRUE(rows(TemplatePindah::Table).empty());
}

TEST_F(DepartSave, AMemberLeavingAloneClosesTheFormWithTheMenuMinimised) {
    const QString longName = "ANAK SATU BIN BUDI KEPALA SASTRAWIJAYA KUSUMANEGARA";
    pdd->update(QString::fromUtf8(P::Table), db::Criteria::eq(P::NoInduk, "000012"), {{P::Nama, longName}});
    Frm_pindah* f = leaving("000012");
    f->t_al7->setText("Jalan Raya Nanggeleng Gang Mawar Nomor 5 Belakang Pasar");
    f->Timer1_Timer();
    f->Simpan_Click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    // The change-log text keeps its first 150 characters.
    const auto data = log->select(QString::fromUtf8(LogData::Table));
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(at(data[0], LogData::Uraian).size(), 150);
    EXPECT_TRUE(at(data[0], LogData::Uraian).startsWith("Pindahnya " + longName + " RT003/001"));
    ASSERT_EQ(rows(Pindah::Table).size(), 1u);
    EXPECT_EQ(rows().size(), 4u);
    EXPECT_EQ(forms::find<Frm_RincianKK>(), nullptr);
    const Row mr = mergeRecord();
    EXPECT_EQ(at(mr, 65), "- ");
    EXPECT_EQ(at(mr, 80), "1");
    EXPECT_EQ(at(mr, 64), "");
    EXPECT_EQ(at(mr, 34), "-");
    Menu_Utama* m = forms::find<Menu_Utama>();
    EXPECT_TRUE(m->isEnabled());
    EXPECT_EQ(m->formState(), ui::WindowState::Minimized);
}

// The whole card away, to another district or to a village of this one: each letter writes
// every field its template asks.
class DepartLetter : public DepartSave {
protected:
    void expectEveryFieldWritten(bool sameDistrict) {
        Frm_pindah* f = leaving();
        for (const char* induk : {"000011", "000012", "000013"}) follow(f, induk);
        if (sameDistrict)
            destination(f, f->txt_propinsi->text(), f->txt_kabupaten->text(), f->txt_kecamatan->text(), "LAIN");
        const QString templ = sameDistrict ? "2007022120.des" : "2007022121.des";
        f->Simpan_Click();
        EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
        const auto moved = rows(Pindah::Table);
        ASSERT_FALSE(moved.empty());
        EXPECT_EQ(db::asInteger(moved[0][Pindah::TingkatPindah]), sameDistrict ? 1 : 2);   // the letter's level
        auto m = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::PindahMerge)));
        EXPECT_EQ(templatefields::missing(templatefields::asked(templ), templatefields::written(*m)), "");
    }
};

TEST_F(DepartLetter, OutOfTheDistrictWritesEveryFieldItsTemplateAsks) { expectEveryFieldWritten(false); }

// The letter for a move out of the district serves every level from another district up: its
// corner names the level of this move, as its "Klasifikasi pindah" does, never a fixed one.
TEST_F(DepartLetter, TheCornerOfTheLetterNamesTheLevelOfTheMove) {
    const struct {
        const char* induk;
        const char* prop;
        const char* kab;
        const char* kec;
        const char* level;
    } cases[] = {
        {"000011", "JAWA TENGAH", "CILACAP", "KROYA", "Antar Propinsi Dalam Satu Negara"},
        {"000012", "JAWA BARAT", "CIANJUR", "CUGENANG", "Antar Kabupaten Dalam Satu Propinsi"},
        {"000013", "JAWA BARAT", "SUKABUMI", "CISAAT", "Antar Kecamatan Dalam Satu Kabupaten"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        const qsizetype before = documentsOpened().size();
        Frm_pindah* f = leaving(c.induk);
        destination(f, c.prop, c.kab, c.kec, "DESA TUJUAN");
        f->Timer1_Timer();
        f->Simpan_Click();
        ASSERT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
        ASSERT_EQ(documentsOpened().size(), before + 1);
        EXPECT_EQ(at(mergeRecord(), 79), c.level);
        const QStringList lines = letterText().split(u'\n');
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.first(), QStringLiteral("Pindah ") + c.level);
        EXPECT_EQ(lines.filter(QString::fromUtf8(c.level)).size(), 2) << lines.join(" / ").toStdString();
        ui::flushDeletedForms();
    }
}

TEST_F(DepartLetter, WithinTheDistrictWritesEveryFieldItsTemplateAsks) { expectEveryFieldWritten(true); }

TEST_F(DepartSave, PendpidWithoutItsTableLeavesEveryFileAsBefore) {
    auto pp = office->open(QString::fromUtf8(dbfile::Pendpid));
    pp->dropTable(QString::fromUtf8(Pindah::Table));
    pp.reset();
    Frm_pindah* f = leaving("000012");
    follow(f, "000013");
    const Snapshot before = snapshot();
    f->Simpan_Click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_TRUE(boxes->last().text.startsWith("Maaf, data pindah tidak tersimpan")) << boxes->last().text.toStdString();
    EXPECT_EQ(boxes->last().title, "PERINGATAN");
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(documentsOpened().isEmpty());
    // The entry stays for another try.
    EXPECT_EQ(f->TXT_NAMA->text(), "ANAK SATU");
    EXPECT_EQ(rows(TemplatePindah::Table).size(), 1u);
}

TEST_F(DepartSave, RefusalsWriteNothingAndTakeNoNumber) {
    struct Case {
        const char* what;
        std::function<void(DepartSave&, Frm_pindah*)> spoil;
        QString text;
        QString title;
    } cases[] = {
        {"restricted role", [](DepartSave&, Frm_pindah*) { forms::find<Menu_Utama>()->L_SETAKTIVE = "PENDUDUK"; },
         "Maaf, perubahan data tidak kami izinkan", "PERINGATAN"},
        {"number typed after the look-up",
         [](DepartSave&, Frm_pindah* f) { f->txt_Induk->setText("000013"); },
         "Dasar Pencarian data belum ditemukan", "PERINGATAN !"},
        {"resident changed meanwhile",
         [](DepartSave& t, Frm_pindah*) {
             t.pdd->update(QString::fromUtf8(P::Table), db::Criteria::eq(P::NoInduk, "000012"),
                           {{P::KTP, "3202100101100099"}});
         },
         "Dasar Pencarian data belum ditemukan", "PERINGATAN !"},
        {"follower left the card meanwhile",
         [](DepartSave& t, Frm_pindah*) {
             t.pdd->update(QString::fromUtf8(P::Table), db::Criteria::eq(P::NoInduk, "000013"),
                           {{P::NoKK, depart::KKLain}});
         },
         "Maaf, pengikut ANAK DUA (000013) tidak lagi terdapat dalam KK 3202000000000009. Data tidak kami simpan.",
         "KESALAHAN"},
        {"template missing",
         [](DepartSave& t, Frm_pindah*) { QFile::remove(t.folder().path("2007022121.des")); },
         "Pendukung belum ketemu", "ERROR SYSTEM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Frm_pindah* f = leaving("000012");
        follow(f, "000013");
        c.spoil(*this, f);
        const Snapshot before = snapshot();
        boxes->clear();
        f->Simpan_Click();
        ASSERT_FALSE(boxes->boxes.empty());
        EXPECT_EQ(boxes->boxes.front().text, c.text);
        EXPECT_EQ(boxes->boxes.front().title, c.title);
        EXPECT_EQ(snapshot(), before);
        EXPECT_TRUE(documentsOpened().isEmpty());
        forms::unloadAll();
        forms::find<Menu_Utama>();
        pdd->remove(QString::fromUtf8(P::Table), {});
        family();
    }
}

TEST_F(DepartSave, ClearingEndsTheLookUpsMark) {
    Frm_pindah* f = leaving("000012");
    f->bersih();
    f->txt_Induk->setText("000012");
    f->txt_KTP->setText("3202100101100003");
    f->txt_sebab->setEditText("PEKERJAAN");
    f->Simpan_Click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Dasar Pencarian data belum ditemukan");
    EXPECT_TRUE(rows(Pindah::Table).empty());
    EXPECT_EQ(counter(JenisSurat::Pindah), 41);
}

TEST_F(DepartSave, MoveInsideTheVillageEditsTheRowsAndOpensTheOldCard) {
    Frm_pindah* f = leaving("000012");
    follow(f, "000013");
    destination(f, "jawa barat", "Sukabumi", "CIREUNGHAS", "SUKAMAJU");   // case does not count
    f->t_dukuh7->setEditText("KRAJAN");
    f->t_al7->setText("Gg. Baru 7");
    f->t_neg7->setText("Malaysia");   // the country takes no part
    boxes->pushText(depart::KKLain);
    f->Simpan_Click();
    ASSERT_EQ(boxes->boxes.size(), 2u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->boxes[0].title, "KK Tujuan");
    EXPECT_EQ(boxes->boxes[0].defaultText, depart::KK);
    EXPECT_EQ(boxes->boxes[1].text, "Silahkan edit data ANAK SATU dan cek semua data \r\nSerta posisi dalam keluarga sekarang");

    EXPECT_TRUE(rows(Pindah::Table).empty());
    EXPECT_TRUE(log->select(QString::fromUtf8(LogData::Table)).empty());
    const auto all = rows();
    ASSERT_EQ(all.size(), 5u);
    for (const Row& r : all) {
        const QString induk = at(r, P::NoInduk);
        if (induk == "000012" || induk == "000013") {
            EXPECT_EQ(at(r, P::NoKK), depart::KKLain);
            EXPECT_EQ(at(r, P::UrutKK), "2");   // one order number for both
            EXPECT_EQ(at(r, P::Alamat), "Gg. Baru 7");
            EXPECT_EQ(at(r, P::RT), "002");
            EXPECT_EQ(at(r, P::Dukuh), "KRAJAN");
        } else {
            EXPECT_NE(at(r, P::Alamat), "Gg. Baru 7") << induk.toStdString();
        }
    }
    EXPECT_EQ(counter(JenisSurat::Pindah), 42);
    EXPECT_EQ(counter(JenisSurat::SKCK), 8);
    const auto ll = letterLog();
    ASSERT_EQ(ll.size(), 1u);   // no SKCK row inside the village
    EXPECT_EQ(at(mergeRecord(), 79), "Dalam Satu Desa");
    EXPECT_EQ(documentsOpened().size(), 1);

    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<Frm_pindah>(), nullptr);
    auto* kk = forms::find<Frm_RincianKK>();
    ASSERT_NE(kk, nullptr);
    EXPECT_EQ(kk->l_inde->text(), depart::KK);
    EXPECT_EQ(kk->dt_keyTag, "Noadm");
}

TEST_F(DepartSave, NoCardNamedAbandonsTheMoveInsideTheVillage) {
    Frm_pindah* f = leaving("000012");
    destination(f, "JAWA BARAT", "SUKABUMI", "CIREUNGHAS", "SUKAMAJU");
    const Snapshot before = snapshot();
    boxes->pushCancel();
    f->Simpan_Click();
    EXPECT_EQ(snapshot(), before);
    boxes->pushText("");
    f->Simpan_Click();
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(boxes->boxes.size(), 2u);
    EXPECT_NE(forms::find<Frm_pindah>(), nullptr);
}

TEST_F(DepartSave, SevenFollowersFillFiveSlotsAndWarnTwice) {
    for (int i = 0; i < 4; ++i)
        addResident(QString("00003%1").arg(i), QString("320210010110004%1").arg(i), QString("CUCU %1").arg(i),
                    depart::KK, QString::number(5 + i), 3);
    Frm_pindah* f = leaving("000011");
    for (const char* induk : {"000010", "000012", "000013", "000030", "000031", "000032", "000033"})
        follow(f, induk);
    ASSERT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    f->Simpan_Click();
    const auto info = [&] {
        int n = 0;
        for (const auto& b : boxes->boxes) n += b.title == "INFORMASI";
        return n;
    }();
    EXPECT_EQ(info, 2);
    EXPECT_EQ(rows(Pindah::Table).size(), 8u);
    const Row mr = mergeRecord();
    EXPECT_EQ(at(mr, 58), "5");
    EXPECT_EQ(at(mr, 60), "CUCU 1");
    EXPECT_EQ(at(mr, 63), "CUCU");
    EXPECT_EQ(at(mr, 65), "7");
    EXPECT_EQ(at(mr, 80), "8");
}

// --- Blank form ---

TEST_F(DepartSave, BlankFormTakesTheLastLettersDestinationAndNoNumber) {
    // No destination typed and no letter printed yet: refused, nothing written or opened.
    Frm_pindah* f = form();
    f->isiword();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text,
              "Ulangi lagi\r\nSilahkan isi Propinsi, Kabupaten, Kecamatan, dan Desa Tujuan dulu");
    EXPECT_TRUE(letterLog().empty());
    EXPECT_TRUE(documentsOpened().isEmpty());
    forms::unloadAll();

    // A departure letter leaves its destination in the merge record ...
    leaving("000012")->Simpan_Click();
    ASSERT_EQ(documentsOpened().size(), 1);
    const Row letter = mergeRecord();
    const size_t logs = letterLog().size();
    const long long number = counter(JenisSurat::Pindah);
    forms::unloadAll();

    // ... which a blank form with empty destination boxes takes over; no number is taken and
    // the merge record stays as the letter left it.
    boxes->clear();
    f = form();
    ASSERT_TRUE(f->txt_Induk->text().isEmpty());
    ASSERT_TRUE(f->t_prop7->currentText().isEmpty());
    f->isiword();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(f->t_prop7->currentText(), "JAWA BARAT");
    EXPECT_EQ(f->t_kab7->currentText(), "SUKABUMI");
    EXPECT_EQ(f->t_kec7->currentText(), "CISAAT");
    EXPECT_EQ(f->t_desa7->currentText(), "SUKAMANAH");
    EXPECT_EQ(counter(JenisSurat::Pindah), number);
    const auto ll = letterLog();
    ASSERT_EQ(ll.size(), logs + 1);
    EXPECT_EQ(at(ll.back(), LogSurat::Nomor), QString::fromUtf8("\u00f4\u00f4\u00f4"));
    EXPECT_EQ(at(ll.back(), LogSurat::Uraian), "Cetak Blanko Pindah Tempat ");
    EXPECT_EQ(at(ll.back(), LogSurat::Kelompok), "3a");
    EXPECT_EQ(mergeRecord(), letter);
    EXPECT_EQ(documentsOpened().size(), 2);
    EXPECT_TRUE(rows(Pindah::Table).size() == 1u);

    // A missing template refuses before the log row.
    QFile::remove(folder().path("2007022120.des"));
    QFile::remove(folder().path("2007022121.des"));
    boxes->clear();
    f->isiword();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Pendukung belum ketemu");
    EXPECT_EQ(boxes->last().title, "ERROR SYSTEM");
    EXPECT_EQ(letterLog().size(), logs + 1);
}

// --- Reprint ---

// A departure whose commit fails past its point: the move may be saved with the letter number it
// took; no letter is made, and the clerk reads the data layer's words and where that number shows.
TEST_F(DepartSave, ACommitPastItsPointSaysWhereTheNumberItMayHaveTakenShows) {
    Frm_pindah* f = leaving("000012");
    FailingWrites disk;
    disk.failFolderSyncAfterCommit();
    f->Simpan_Click();
    ASSERT_TRUE(disk.failed());
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().text, db::CommitUnknown(QStringLiteral("disk gagal menulisnya")).message() +
                                      letternumber::mayBeTaken(counter(JenisSurat::Pindah)));
    EXPECT_EQ(rows(Pindah::Table).size(), 1u) << "the move is in the files";
    EXPECT_TRUE(documentsOpened().isEmpty());
}

// A blank form's log row whose file cannot be read back after a failed write: perhaps written,
// told in the data layer's words, never under "surat pindah tidak dapat dibuat"; no letter made.
TEST_F(DepartSave, ABlankFormsLogRowPerhapsWrittenIsToldInTheDataLayersWords) {
    leaving("000012")->Simpan_Click();
    ASSERT_EQ(documentsOpened().size(), 1);
    forms::unloadAll();
    FailingWrites disk;
    int opened = 0;
    const QString told = support::toldWhenPerhapsWritten(disk, *boxes, [&] {
        const int before = int(documentsOpened().size());
        Frm_pindah* f = form();
        f->isiword();
        opened = int(documentsOpened().size()) - before;
        forms::unloadAll();
    });
    EXPECT_TRUE(told.startsWith("Data mungkin sudah tersimpan")) << told.toStdString();
    EXPECT_FALSE(told.contains("tidak dapat dibuat")) << told.toStdString();
    EXPECT_EQ(opened, 0);
}

TEST_F(DepartSave, ReprintPrintsTheStoredNumberWithoutTakingOne) {
    leaving("000012")->Simpan_Click();
    ASSERT_EQ(rows(Pindah::Table).size(), 1u);
    const Row stored = rows(Pindah::Table)[0];
    log->update(QString::fromUtf8(NomorSurat::Table), {}, {{NomorSurat::counter(JenisSurat::Pindah), 50}});
    const size_t logs = letterLog().size();
    office->launcher().starts.clear();

    form();   // the departure form is open, as its reprint button needs
    Frm_pindah::panggilRekaman(stored);
    auto* f = forms::find<Frm_pindah>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->reprintMode());
    EXPECT_EQ(f->Command2->text(), "Panggil rekaman");
    EXPECT_EQ(f->TXT_NAMA->text(), "ANAK SATU");
    EXPECT_EQ(f->L_Nosur->text(), "474.2/42/512.71/2026");
    auto* d = forms::find<frm_lihatpindahed>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->l_inde->text(), "pindah");
    EXPECT_EQ(d->Label1->text(), at(stored, Pindah::Tujuan));
    f->Timer1_Timer();
    EXPECT_FALSE(f->Simpan->isEnabled());   // reprint mode never saves

    d->t_prop7->setEditText("JAWA TENGAH");
    d->t_kab7->setEditText("CILACAP");
    d->t_kec7->setEditText("KROYA");
    d->t_desa7->setEditText("AYAH");
    d->Command3_Click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();

    EXPECT_EQ(counter(JenisSurat::Pindah), 50);
    const auto ll = letterLog();
    ASSERT_EQ(ll.size(), logs + 1);
    EXPECT_EQ(at(ll.back(), LogSurat::Nomor), QString::fromUtf8("\u00f4\u00f4\u00f4"));
    EXPECT_EQ(at(ll.back(), LogSurat::Uraian), "Cetak Ulang Pindah Tempat ");
    EXPECT_EQ(at(ll.back(), LogSurat::Kelompok), "3b");
    const Row mr = mergeRecord();
    EXPECT_EQ(at(mr, 6), "42");
    EXPECT_EQ(at(mr, 70), "474.2");
    EXPECT_EQ(at(mr, 33), "512.71");
    EXPECT_EQ(at(mr, 19), "2026");
    EXPECT_EQ(at(mr, 69), "");
    EXPECT_EQ(at(mr, 79), "Antar Propinsi Dalam Satu Negara");
    EXPECT_TRUE(at(mr, 17).contains("CILACAP"));   // the dialog's destination
    ASSERT_EQ(documentsOpened().size(), 1);
    EXPECT_TRUE(letterText().contains("474.2/42/512.71/2026"));
    EXPECT_EQ(rows(Pindah::Table)[0], stored);
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<frm_lihatpindahed>(), nullptr);
}

TEST_F(DepartSave, ReprintDialogActsOnlyForAFormInReprintMode) {
    mainMenu();
    auto* d = forms::get<frm_lihatpindahed>();
    d->show();
    d->Command3_Click();   // no mode: nothing
    EXPECT_TRUE(boxes->boxes.empty());
    d->l_inde->setText("pindah");
    d->Command3_Click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().title, "PERINGATAN");
    EXPECT_EQ(forms::find<Frm_pindah>(), nullptr);
    EXPECT_TRUE(letterLog().empty());
}

TEST_F(DepartSave, ReprintDialogCascadesItsOwnRegionLists) {
    auto st = office->open(QString::fromUtf8(dbfile::Settatik));
    st->remove(QString::fromUtf8(wilayah::Propinsi::Table), {});
    st->insert(QString::fromUtf8(wilayah::Propinsi::Table), {"32", "JAWA BARAT"});
    st->insert(QString::fromUtf8(wilayah::Propinsi::Table), {"33", "JAWA TENGAH"});
    // The dialog ties a regency to the place of its province in the list, counted from 1.
    list(lookup::Kabupaten::Table, {{"3202", "1", "SUKABUMI"}, {"3203", "01", "CIANJUR"},
                                    {"3301", "2", "CILACAP"}, {"9999", "", "LAINNYA"},
                                    {"3204", "1", "SUKABUMI KOTA"}});
    mainMenu();
    auto* d = forms::get<frm_lihatpindahed>();
    d->show();
    const auto items = [](QComboBox* c) {
        QStringList out;
        for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
        return out;
    };
    EXPECT_EQ(items(d->t_prop7), QStringList({"JAWA BARAT", "JAWA TENGAH"}));
    EXPECT_TRUE(d->t_prop7->currentText().isEmpty());

    struct Case {
        int province;   // place picked in the province list; -1: typed
        QStringList regencies;
    } cases[] = {
        {0, {"SUKABUMI", "CIANJUR", "SUKABUMI KOTA"}},
        {1, {"CILACAP"}},
        {-1, {"LAINNYA"}},   // no entry picked: the regencies without a province code
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.province);
        if (c.province >= 0) ui::setListIndex(d->t_prop7, c.province);
        else d->t_prop7->setEditText("BALI");
        EXPECT_EQ(items(d->t_kab7), c.regencies);
    }

    // Typing a regency offers every district; picking one offers its own, by the whole name.
    d->t_kab7->setEditText("SUKA");
    EXPECT_EQ(items(d->t_kec7), QStringList({"CIREUNGHAS", "CISAAT", "CUGENANG", "CIKOLE"}));
    ui::setListIndex(d->t_prop7, 0);
    ui::setListIndex(d->t_kab7, 0);
    EXPECT_EQ(d->t_kab7->currentText(), "SUKABUMI");
    EXPECT_EQ(items(d->t_kec7), QStringList({"CIREUNGHAS", "CISAAT"}));
    // Villages and hamlets by their district and village, whatever the letter case.
    d->t_kec7->setEditText("cisaat");
    EXPECT_EQ(items(d->t_desa7), QStringList({"SUKAMANAH", "NANGGELENG"}));
    d->t_desa7->setEditText("Sukamanah");
    EXPECT_EQ(items(d->t_dukuh7), QStringList({"PASIR"}));
    d->t_dukuh7->setEditText("PASIR");

    // A new province empties the regency box only.
    ui::setListIndex(d->t_prop7, 1);
    EXPECT_TRUE(d->t_kab7->currentText().isEmpty());
    EXPECT_EQ(d->t_kec7->currentText(), "cisaat");
    EXPECT_EQ(d->t_desa7->currentText(), "Sukamanah");
    EXPECT_EQ(d->t_dukuh7->currentText(), "PASIR");

    // Enter walks the boxes to OK.
    const QList<QWidget*> order = {d->t_neg7, d->t_prop7, d->t_kab7, d->t_kec7, d->t_desa7, d->t_dukuh7,
                                   d->t_rt7,  d->t_rw7,   d->t_al7,  d->t_pos7an, d->Command3};
    for (int i = 0; i + 1 < order.size(); ++i) {
        order[i]->setFocus();
        ui::sendKey(Qt::Key_Return);
        EXPECT_EQ(ui::keyTarget(), order[i + 1]) << order[i]->objectName().toStdString();
    }
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

TEST_F(DepartSave, TheMonthlyReportCountsTheLeaverAndFollowersAsMovesOfTheirLevel) {
    Frm_pindah* f = leaving();
    for (const char* induk : {"000011", "000012"}) follow(f, induk);
    // Counted as the entry stands, just before the save.
    events_test::MonthlyBalance month(*pdd, QDate(2026, 3, 2));
    f->Simpan_Click();
    // A child stays on the card: the new head is chosen on the family card, without the password.
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().title, "Penentuan Kepala Keluarga Baru");
    EXPECT_TRUE(boxes->last().text.startsWith("Pilihlah siapa yang mewakili sebagai Kepala Keluarga?\r\n"));
    month.expectSaved(3, 3, 2);
    ui::flushDeletedForms();
    auto* kk = forms::find<Frm_RincianKK>();
    ASSERT_NE(kk, nullptr);
    EXPECT_EQ(kk->l_inde->text(), depart::KK);
    EXPECT_EQ(kk->dt_keyTag, "Noadm");
}

}  // namespace
