// Saving a resident: a new one with its defaults and change-log row, a correction of the shown
// row only, a failed save that keeps the form, the gate, and the resident-only role.

#include "resa_fixture.h"
#include "resb_fixture.h"
#include "shell/Frm_Pasword.h"
#include "support/DiskRefusal.h"
#include "support/LateCommit.h"

#include <QDir>
#include <QPointer>

#include <functional>
#include <memory>

namespace {

using resa::ResidentForm;

TEST_F(ResidentForm, NewResidentInInitialDataModeIsSavedWithItsLogRow) {
    auto* f = form("DataAwal");
    f->RESIK();   // "Kosongkan": the entry defaults of a new person
    fillNew(f, "000051", "3202101508850051");
    f->txt_tglnikah->setText("05-03-2001");
    f->txt_nostatus->setText("123");
    f->txt_ket1->setText("pindahan lama");
    f->MENUSIMPAN();   // initial data entry: no gate

    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    const auto all = rows();
    ASSERT_EQ(all.size(), 1u);
    const auto& r = all[0];
    using namespace Penduduk;
    EXPECT_EQ(db::asText(r[KodeRekam]), "000051");
    EXPECT_EQ(db::asText(r[NoInduk]), "000051");
    EXPECT_EQ(db::asText(r[Nama]), "Budi Santoso");   // a new row keeps the name as typed
    EXPECT_EQ(db::asText(r[NamaBapak]), "AHMAD");     // parents always in upper case
    EXPECT_EQ(db::asText(r[NamaIbu]), "AMINAH");
    EXPECT_EQ(db::asText(r[JenisKelamin]), "L");
    EXPECT_EQ(db::asInteger(r[PosisiDalamKK]), 0);
    EXPECT_EQ(r[TanggalLahir].toDate(), QDate(1985, 8, 15));
    // The entry defaults of a new resident were saved with it.
    EXPECT_EQ(db::asText(r[Agama]), "ISLAM");
    EXPECT_EQ(db::asText(r[Pekerjaan]), "PETANI");   // the default, kept by the fixture
    EXPECT_EQ(db::asText(r[Kewargaan]), "WNI");
    EXPECT_EQ(db::asText(r[Suku]), "SUNDA");
    EXPECT_EQ(db::asText(r[Status]), "BELUM KAWIN");
    EXPECT_EQ(db::asText(r[NoStatus]), "05-03-2001 123");
    EXPECT_EQ(db::asText(r[Desa]), "SUKAMAJU");
    EXPECT_EQ(r[TglMasukDs].toDate(), QDate(2026, 3, 2));
    EXPECT_EQ(r[JamMasuk].toDateTime().time(), QTime(9, 30, 15));
    EXPECT_EQ(db::asText(r[Pencatat]), "OPERATOR UJI");
    EXPECT_EQ(db::asText(r[TandaCek]), "V");
    EXPECT_EQ(db::asText(r[FilePhoto]), "");   // no name, no kind: no file named
    EXPECT_EQ(db::asText(r[Keterangan]), "pindahan lama");
    EXPECT_TRUE(r[NoPaspor].isNull());
    EXPECT_TRUE(r[AnakYangKe].isNull());

    const auto logRows = dataLog();
    ASSERT_EQ(logRows.size(), 1u);
    EXPECT_EQ(logRows[0][LogData::Tanggal].toDate(), QDate(2026, 3, 2));
    EXPECT_EQ(db::asText(logRows[0][LogData::Pengenal]), "0000513202101508850051");
    EXPECT_EQ(db::asText(logRows[0][LogData::Uraian]),
              "Perubahan data Budi Santoso RT001/002 Dukuh KRAJAN");

    // The form is cleared for the next person, correction mode off, marriage date gone.
    EXPECT_EQ(f->TXT_NAMA->text(), "");
    EXPECT_EQ(f->txt_Induk->text(), "");
    EXPECT_EQ(f->txt_tglnikah->text(), "");
    EXPECT_FALSE(f->c_edit->isEnabled());
}

TEST_F(ResidentForm, CorrectionRewritesOnlyTheRowThatWasShown) {
    const long long first = addResident("000020", "3202101508850020", "LAMA",
                                        {{Penduduk::TglMasukDs, QDate(2020, 1, 2)},
                                         {Penduduk::NoPaspor, "P-1"},
                                         {Penduduk::AnakYangKe, "2"}});
    addResident("000020", "3202101508850099", "KEMBAR");   // the same number, another person
    auto* f = form("DataAwal");
    lookUp(f, "20");
    ASSERT_EQ(f->TXT_NAMA->text(), "LAMA");
    fillNew(f, "000020", "3202101508850020");
    f->TXT_NAMA->setText("Nama Baru");
    f->MENUSIMPAN();   // a shown resident: the gate asks first
    auto* gate = forms::find<Frm_Pasword>();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->l_index->text(), "savePenduduk");
    EXPECT_FALSE(f->isEnabled());
    gate->txt_pasword->setText(resa::kPopulationPassword + "000020");
    gate->keRja();
    EXPECT_TRUE(f->isEnabled());

    const auto all = rows();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(db::asText(all[0][Penduduk::Nama]), "NAMA BARU");   // a correction: upper case
    EXPECT_EQ(all[0][Penduduk::TglMasukDs].toDate(), QDate(2020, 1, 2));   // kept
    EXPECT_EQ(all[0][Penduduk::JamMasuk].toDateTime(), QDateTime(QDate(2026, 3, 2), QTime(0, 0)));
    EXPECT_EQ(db::asText(all[0][Penduduk::NoPaspor]), "P-1");      // never written
    EXPECT_EQ(db::asText(all[0][Penduduk::AnakYangKe]), "2");
    EXPECT_EQ(db::asText(all[1][Penduduk::Nama]), "KEMBAR");       // untouched
    EXPECT_EQ(dataLog().size(), 1u);
    (void)first;
}

TEST_F(ResidentForm, AGateClosedByTheWindowManagerGivesTheCorrectionBack) {
    // The gate of a correction closed with the window's own close (Alt+F4, the close box): the
    // resident form is usable again with what was typed, and saves it at the next Simpan.
    addResident("000020", "3202101508850020", "LAMA");
    auto* f = form("DataAwal");
    lookUp(f, "20");
    fillNew(f, "000020", "3202101508850020");
    f->TXT_NAMA->setText("Nama Baru");
    f->MENUSIMPAN();
    QPointer<Frm_Pasword> gate = forms::find<Frm_Pasword>();
    ASSERT_NE(gate, nullptr);
    ASSERT_FALSE(f->isEnabled());
    gate->txt_pasword->setText(resa::kPopulationPassword + "000020");
    EXPECT_TRUE(gate->close());   // what the window manager's close does
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<Frm_Pasword>(), nullptr);
    EXPECT_TRUE(f->isEnabled()) << "the resident form is left disabled";
    EXPECT_EQ(f->TXT_NAMA->text(), "Nama Baru");
    EXPECT_EQ(db::asText(rows()[0][Penduduk::Nama]), "LAMA") << "nothing saved without the gate";

    f->MENUSIMPAN();
    gate = forms::find<Frm_Pasword>();
    ASSERT_NE(gate, nullptr);
    gate->txt_pasword->setText(resa::kPopulationPassword + "000020");
    gate->keRja();
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(db::asText(rows()[0][Penduduk::Nama]), "NAMA BARU");
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

TEST_F(ResidentForm, AFailedRegisterWriteWritesNothingAndKeepsTheForm) {
    auto* f = form("DataAwal");
    fillNew(f, "000051", "3202101508850051");
    // Put in by the program (no clerk types past the field), a value too long for its field is
    // refused by the write and said, not cut.
    f->txt_urutkk->setEditText(QString(20, '1'));   // wider than the order field
    f->MENUSIMPAN();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_TRUE(boxes->last().text.startsWith("Maaf, data tidak tersimpan:"));
    EXPECT_TRUE(boxes->last().text.contains("\"Urut KK\" terlalu panjang: 20 karakter, paling banyak 10"))
        << boxes->last().text.toStdString();
    EXPECT_EQ(boxes->last().icon, ui::Critical);
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(dataLog().empty());   // the change-log row went back with it
    EXPECT_EQ(f->TXT_NAMA->text(), "Budi Santoso");
    EXPECT_EQ(f->txt_Induk->text(), "000051");
}

TEST_F(ResidentForm, AFullDiskIsToldInTheOfficesWordsAndWritesNothing) {
    auto* f = form("DataAwal");
    fillNew(f, "000051", "3202101508850051");
    {
        FileSizeLimit full(1024);   // not even the journal of the save fits
        f->MENUSIMPAN();
    }
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    const QString told = boxes->last().text;
    EXPECT_TRUE(told.startsWith("Maaf, data tidak tersimpan:\r\nBerkas penduduk.mdb")) << told.toStdString();
    EXPECT_TRUE(told.endsWith(" tidak dapat ditulis: disk penuh")) << told.toStdString();
    EXPECT_FALSE(told.contains("full") || told.contains("I/O")) << told.toStdString();
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(dataLog().empty());
    EXPECT_EQ(f->TXT_NAMA->text(), "Budi Santoso");
}

TEST_F(ResidentForm, ACorrectionWhoseRowIsGoneWritesNothing) {
    const long long id = addResident("000020", "3202101508850020", "LAMA");
    auto* f = form("DataAwal");
    lookUp(f, "20");
    fillNew(f, "000020", "3202101508850020");
    pdd->exec(QStringLiteral("DELETE FROM \"PENDUDUK\" WHERE rowid = ?"), {id});
    f->Simpandata();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_TRUE(boxes->last().text.contains("sudah diubah atau dihapus dari komputer lain sejak ditampilkan"));
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(dataLog().empty());
    EXPECT_EQ(f->TXT_NAMA->text(), "Budi Santoso");
}

// Two clerks show the same resident, each in a resident form of their own over its own
// connection, and the second one saves first: a correction, or the deletion into "Data yang
// dihapus". The first clerk's correction is refused, since the row is no longer as it was
// shown: nothing is written (no log row either) and the form keeps what was typed. Shown
// again, the correction is saved over the second clerk's.
TEST_F(ResidentForm, ACorrectionOfAResidentChangedElsewhereSinceItWasShownIsRefused) {
    struct Case {
        const char* what;
        std::function<void(Frm_IsiPenduduk*)> elsewhere;
        const char* storedName;   // after the refusal; empty: the row is gone
        size_t logRows;           // the second clerk's
    };
    const Case cases[] = {
        {"corrected elsewhere",
         [&](Frm_IsiPenduduk* b) {
             fillNew(b, "000020", "3202101508850020");
             b->TXT_NAMA->setText(QStringLiteral("Lama"));
             b->txt_pekerjaan->setEditText(QStringLiteral("PEDAGANG"));
             b->Simpandata();
         },
         "LAMA", 1},
        {"deleted elsewhere",
         [&](Frm_IsiPenduduk* b) {
             boxes->push(ui::Answer::Yes);
             b->hAPUSDATA();
         },
         "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pdd->remove(QString::fromUtf8(Penduduk::Table), {});
        pdd->remove(QString::fromUtf8(DataYangDihapus::Table), {});
        log->remove(QString::fromUtf8(LogData::Table), {});
        addResident("000020", "3202101508850020", "LAMA");
        auto* a = form("DataAwal");
        lookUp(a, "20");
        ASSERT_EQ(a->TXT_NAMA->text(), "LAMA");
        fillNew(a, "000020", "3202101508850020");   // the first clerk's correction, typed

        auto b = std::make_unique<Frm_IsiPenduduk>();
        b->l_kode->setText(QStringLiteral("DataAwal"));
        b->show();
        lookUp(b.get(), "20");
        ASSERT_EQ(b->TXT_NAMA->text(), "LAMA");
        c.elsewhere(b.get());
        EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
        if (*c.storedName) {
            EXPECT_EQ(db::asText(rows()[0][Penduduk::Pekerjaan]), "PEDAGANG") << boxes->describe().toStdString();
        }
        boxes->clear();

        a->Simpandata();
        ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
        EXPECT_EQ(boxes->last().text,
                  "Maaf, data tidak tersimpan:\r\nData ini sudah diubah atau dihapus dari komputer lain sejak "
                  "ditampilkan, jadi tidak ada yang disimpan.\r\nTampilkan lagi datanya, lalu ulangi.");
        const auto stored = rows();
        if (*c.storedName) {
            ASSERT_EQ(stored.size(), 1u);
            EXPECT_EQ(db::asText(stored[0][Penduduk::Nama]), c.storedName);
            EXPECT_EQ(db::asText(stored[0][Penduduk::Pekerjaan]), "PEDAGANG");
        } else {
            EXPECT_TRUE(stored.empty());
            EXPECT_EQ(rows(DataYangDihapus::Table).size(), 1u);
        }
        EXPECT_EQ(dataLog().size(), c.logRows);
        EXPECT_EQ(a->TXT_NAMA->text(), "Budi Santoso");   // kept as typed

        if (*c.storedName) {
            // Shown again, the correction goes through.
            a->RESIK();
            lookUp(a, "20");
            ASSERT_EQ(a->txt_pekerjaan->currentText(), "PEDAGANG");
            fillNew(a, "000020", "3202101508850020");
            boxes->clear();
            a->Simpandata();
            EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
            EXPECT_EQ(db::asText(rows()[0][Penduduk::Nama]), "BUDI SANTOSO");
            EXPECT_EQ(db::asText(rows()[0][Penduduk::Pekerjaan]), "PEDAGANG");
        }
        b->unload();
        a->unload();
    }
}

// Another program saved a person with the proposed register number, or the same NIK, after
// this form proposed it: the save refuses with the reason, writes nothing (no log row either)
// and the form keeps what was typed. Free numbers save as usual.
TEST_F(ResidentForm, ANewPersonWhoseNumbersWereTakenMeanwhileIsRefused) {
    struct Case { const char* otherInduk; const char* otherNik; const char* text; };
    const Case cases[] = {
        {"000051", "3202101508850099",
         "Maaf, data tidak tersimpan:\r\nNo. Induk 000051 sudah dipakai oleh SITI"},
        {"000052", "3202101508850051",
         "Maaf, data tidak tersimpan:\r\nNIK 3202101508850051 sudah dipakai oleh SITI"},
    };
    auto* f = form("DataAwal");
    for (const Case& c : cases) {
        pdd->remove(QString::fromUtf8(Penduduk::Table), {});
        boxes->clear();
        f->RESIK();
        fillNew(f, "000051", "3202101508850051");
        // The other program's save, on a connection of its own.
        db::Database::open(office->path(QString::fromUtf8(dbfile::Penduduk)))
            ->insert(QString::fromUtf8(Penduduk::Table),
                     resb::resident(c.otherInduk, c.otherNik, QStringLiteral("SITI")));
        f->MENUSIMPAN();
        ASSERT_EQ(boxes->boxes.size(), 1u) << c.text;
        EXPECT_EQ(boxes->last().text, c.text);
        EXPECT_EQ(rows().size(), 1u);
        EXPECT_TRUE(dataLog().empty());
        EXPECT_EQ(f->txt_Induk->text(), "000051");
        EXPECT_EQ(f->txt_KTP->text(), "3202101508850051");
        EXPECT_EQ(f->TXT_NAMA->text(), "Budi Santoso");
    }
    // Neither number taken: saved.
    pdd->remove(QString::fromUtf8(Penduduk::Table), {});
    addResident("000050", "3202101508850050", "SITI");
    boxes->clear();
    f->MENUSIMPAN();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(rows().size(), 2u);
}

// The other program's save of the proposed register number is under way as this clerk saves: his
// save waits for it at its begin and finds the number taken there.
TEST_F(ResidentForm, ANumberSavedElsewhereAsTheSaveBeginsIsRefusedInTheSave) {
    auto* f = form("DataAwal");
    f->RESIK();
    fillNew(f, "000051", "3202101508850051");
    boxes->clear();
    const auto& fields = layouts::penduduk().fields;
    {
        support::LateCommit other(office->path(QString::fromUtf8(dbfile::Penduduk)),
                                  QStringLiteral("INSERT INTO \"PENDUDUK\" (\"%1\", \"%2\") VALUES ('000051', 'SITI')")
                                      .arg(fields[Penduduk::NoInduk].name, fields[Penduduk::Nama].name));
        ASSERT_TRUE(other.written());
        f->MENUSIMPAN();
    }
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().text, "Maaf, data tidak tersimpan:\r\nNo. Induk 000051 sudah dipakai oleh SITI");
    EXPECT_EQ(rows().size(), 1u);
    EXPECT_TRUE(dataLog().empty());
    EXPECT_EQ(f->TXT_NAMA->text(), "Budi Santoso");
}

// The sex code is read from setting.mdb at the save; when that list cannot be read a correction
// does not go through with the old code: the save says so and writes nothing.
TEST_F(ResidentForm, AnUnreadableSexCodeListStopsTheSave) {
    addResident("000020", "3202101508850020", "LAMA", {{Penduduk::JenisKelamin, "L"}});
    auto* f = form("DataAwal");
    lookUp(f, "20");
    ASSERT_EQ(f->TXT_NAMA->text(), "LAMA");
    fillNew(f, "000020", "3202101508850020");
    ui::setListIndex(f->txt_kelamin, 1);   // PEREMPUAN
    f->TXT_NAMA->setText("Nama Baru");
    set->dropTable(QString::fromUtf8(lookup::JenisKelamin::Table));
    f->Simpandata();
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_TRUE(boxes->last().text.startsWith("Maaf, data tidak tersimpan:\r\n")) << boxes->last().text.toStdString();
    const auto all = rows();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(db::asText(all[0][Penduduk::Nama]), "LAMA");
    EXPECT_EQ(db::asText(all[0][Penduduk::JenisKelamin]), "L");
    EXPECT_TRUE(dataLog().empty());
    EXPECT_EQ(f->TXT_NAMA->text(), "Nama Baru");
}

TEST_F(ResidentForm, ChecksStopBeforeAnythingIsWritten) {
    struct Case {
        std::function<void(Frm_IsiPenduduk*)> spoil;
        const char* text;
    };
    const std::vector<Case> cases = {
        {[](Frm_IsiPenduduk* f) { f->txt_dukuh->setEditText(""); }, "Maaf, Dukuh harus diisi"},
        {[](Frm_IsiPenduduk* f) { f->txt_KTP->setText("320210"); },
         "Dasar Pencarian data belum ditemukan"},
        {[](Frm_IsiPenduduk* f) { f->txt_namaibu->clear(); }, "Pengisian data belum komplit"},
        {[](Frm_IsiPenduduk* f) { f->txt_KTP->setText("3202BUDI SANTOSO"); },
         "NIK hanya boleh berisi angka, paling banyak 16 angka"},
        {[](Frm_IsiPenduduk* f) { f->txt_KTP->setText("32021015088500513202101508"); },
         "NIK hanya boleh berisi angka, paling banyak 16 angka"},
        {[](Frm_IsiPenduduk* f) { f->txt_nokk->setText("3202-10"); },
         "No. KK hanya boleh berisi angka, paling banyak 16 angka"},
        {[](Frm_IsiPenduduk* f) { f->txt_nokk->setText("32021015088500510"); },
         "No. KK hanya boleh berisi angka, paling banyak 16 angka"},
    };
    auto* f = form("DataAwal");
    for (const Case& c : cases) {
        boxes->clear();
        fillNew(f, "000051", "3202101508850051");
        c.spoil(f);
        f->Simpandata();
        ASSERT_EQ(boxes->boxes.size(), 1u) << c.text;
        EXPECT_EQ(boxes->last().text, c.text);
    }
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(dataLog().empty());
}

TEST_F(ResidentForm, NewModeAsksTheGateAndAWrongPasswordSavesNothing) {
    auto* f = form();
    fillNew(f, "000051", "3202101508850051");
    f->MENUSIMPAN();
    auto* gate = forms::find<Frm_Pasword>();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->l_index->text(), "savePenduduk");
    gate->txt_pasword->setText(resa::kPopulationPassword + "000099");   // not the shown number
    gate->keRja();
    EXPECT_EQ(boxes->last().text, "Kode Kunci anda salah");
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(f->TXT_NAMA->text(), "Budi Santoso");
}

TEST_F(ResidentForm, FamilyCardModeSkipsTheGateOnlyForTheMemberItOpened) {
    addResident("000030", "3202101508850030", "KEPALA", {{Penduduk::NoKK, "3202100000000030"}});
    // The family card view that opened it says which card.
    auto* f = fromFamilyCard("3202100000000030", "30");
    auto* m = forms::find<Menu_Utama>();
    ASSERT_EQ(f->gantikkInduk, "000030");
    fillNew(f, "000030", "3202101508850030");
    f->TXT_NAMA->setText("Kepala Baru");
    // Back at the family card view, which was given no card number here: it asks for one.
    boxes->expectUnanswered();
    f->MENUSIMPAN();
    EXPECT_EQ(forms::find<Frm_Pasword>(), nullptr);
    const auto all = rows();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(db::asText(all[0][Penduduk::Nama]), "KEPALA BARU");
    EXPECT_EQ(db::asText(all[0][Penduduk::Pencatat]), "KK");
    // The save closed the form back to the family card; panel 3 has the operator again.
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<Frm_IsiPenduduk>(), nullptr);
    EXPECT_EQ(m->panel(3), "OPERATOR UJI");

    // Another number typed in that mode goes through the gate.
    auto* g = form("gantikk");
    g->gantikkInduk = "000030";
    fillNew(g, "000031", "3202101508850031");
    g->MENUSIMPAN();
    auto* gate = forms::find<Frm_Pasword>();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->l_index->text(), "savePenduduk");
    EXPECT_EQ(rows().size(), 1u);
}

// The correction from the family card of residents without a photo or a signature: the form's
// timer names the files after the NIK, but without a kind no file is named, so nothing is
// stored; a photo on file keeps its name.
TEST_F(ResidentForm, ACorrectionNamesNoPictureTheResidentDoesNotHave) {
    struct Case {
        const char* photo;           // stored before
        const char* signature;
        const char* photoAfter;      // stored by the correction
        const char* signatureAfter;
    };
    const Case cases[] = {
        {"", "", "", ""},
        {"3202105209220001.jpg", "", "3202105209220001.jpg", ""},
        {".", "3202105209220001T.", "", ""},   // names stored so by older saves
        {"", "3202105209220001T.png", "", "3202105209220001T.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.photo) + " / " + c.signature);
        pdd->remove(QString::fromUtf8(Penduduk::Table), {});
        addResident("000030", "3202105209220001", "KEPALA",
                    {{Penduduk::NoKK, "3202100000000030"},
                     {Penduduk::FilePhoto, QString::fromUtf8(c.photo)},
                     {Penduduk::FileTTD, QString::fromUtf8(c.signature)}});
        auto* f = fromFamilyCard("3202100000000030", "30");
        ASSERT_EQ(f->gantikkInduk, "000030");
        fillNew(f, "000030", "3202105209220001");
        f->Timer1_Timer();   // the file names follow the NIK
        ASSERT_EQ(f->txt_ttd->text(), "3202105209220001T");
        boxes->expectUnanswered();
        f->MENUSIMPAN();
        const auto all = rows();
        ASSERT_EQ(all.size(), 1u);
        EXPECT_EQ(db::asText(all[0][Penduduk::FilePhoto]), c.photoAfter);
        EXPECT_EQ(db::asText(all[0][Penduduk::FileTTD]), c.signatureAfter);
        ui::flushDeletedForms();
        boxes->clear();
    }
}

// The photo and signature names follow the NIK box. A NIK that is a path reaches no file and no
// stored name: typed, the save refuses it; a resident stored so by another program keeps the NIK
// through a correction, but the rows name no picture after it, and the clerk is told so.
TEST_F(ResidentForm, ANikThatIsAPathNamesNoPictureOnSaving) {
    const QString nik = QStringLiteral("../../x/..\\a:b*?");
    const QStringList before = QDir(office->dir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    auto* f = form("DataAwal");
    f->RESIK();
    fillNew(f, "000051", nik);
    f->Timer1_Timer();
    ASSERT_EQ(f->txt_file->text(), nik);
    f->Simpandata();
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().text, "NIK hanya boleh berisi angka, paling banyak 16 angka");
    EXPECT_TRUE(rows().empty());
    boxes->clear();
    f->unload();
    ui::flushDeletedForms();

    addResident("000030", nik, "KEPALA",
                {{Penduduk::NoKK, "3202100000000030"},
                 {Penduduk::FilePhoto, "foto.jpg"},
                 {Penduduk::FileTTD, "fotoT.jpg"}});
    auto* g = fromFamilyCard("3202100000000030", "30");
    ASSERT_EQ(g->txt_KTP->text(), nik);
    fillNew(g, "000030", nik);
    g->Timer1_Timer();
    ASSERT_EQ(g->txt_ttd->text(), nik + "T");
    ASSERT_EQ(g->txt_exe->currentText(), "jpg");
    boxes->expectUnanswered();   // the family card view, back, asks for its card
    g->MENUSIMPAN();
    const auto told = boxes->ofKind(ui::BoxKind::Message);
    ASSERT_EQ(told.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(told[0].text, "Data tersimpan, tetapi nama file foto dan tanda tangan berikut tidak disimpan:\r\n"
                            "foto nama " + nik + ".jpg bukan nama berkas\r\n"
                            "tanda tangan nama " + nik + "T.jpg bukan nama berkas");
    EXPECT_EQ(told[0].title, "PERINGATAN !");
    const auto all = rows();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(db::asText(all[0][Penduduk::KTP]), nik);
    EXPECT_EQ(db::asText(all[0][Penduduk::Nama]), "BUDI SANTOSO");   // the correction was saved
    EXPECT_EQ(db::asText(all[0][Penduduk::FilePhoto]), "");
    EXPECT_EQ(db::asText(all[0][Penduduk::FileTTD]), "");
    EXPECT_EQ(QDir(office->dir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

// A correction keeps the picture names the clerk left alone: a name stored without a kind by an
// older register ("...T", no dot) is shown as a name without a kind and stored again as it was;
// a kind the clerk chooses for it gives the name with that kind.
TEST_F(ResidentForm, ACorrectionKeepsAPictureNameWithoutAKindTheClerkLeftAlone) {
    struct Case {
        const char* photo;           // stored before
        const char* signature;
        const char* kind;            // chosen for the signature, "" leaves its box as shown
        const char* photoAfter;      // stored by the correction
        const char* signatureAfter;
    };
    const Case cases[] = {
        {"3202105209220001", "3202105209220001T", "", "3202105209220001", "3202105209220001T"},
        {"3202105209220001.jpg", "3202105209220001T", "", "3202105209220001.jpg", "3202105209220001T"},
        {"", "3202105209220001T", "png", "", "3202105209220001T.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.photo) + " / " + c.signature + " / " + c.kind);
        pdd->remove(QString::fromUtf8(Penduduk::Table), {});
        addResident("000030", "3202105209220001", "KEPALA",
                    {{Penduduk::NoKK, "3202100000000030"},
                     {Penduduk::FilePhoto, QString::fromUtf8(c.photo)},
                     {Penduduk::FileTTD, QString::fromUtf8(c.signature)}});
        auto* f = fromFamilyCard("3202100000000030", "30");
        ASSERT_EQ(f->gantikkInduk, "000030");
        EXPECT_EQ(f->txt_ttd->text(), "3202105209220001T");
        EXPECT_EQ(f->txt_ettd->currentText(), "") << "no kind stored, none shown";
        fillNew(f, "000030", "3202105209220001");
        if (*c.kind) f->txt_ettd->setEditText(QString::fromUtf8(c.kind));
        f->Timer1_Timer();   // the file names follow the NIK
        boxes->expectUnanswered();
        f->MENUSIMPAN();
        const auto all = rows();
        ASSERT_EQ(all.size(), 1u);
        EXPECT_EQ(db::asText(all[0][Penduduk::FilePhoto]), c.photoAfter);
        EXPECT_EQ(db::asText(all[0][Penduduk::FileTTD]), c.signatureAfter);
        ui::flushDeletedForms();
        boxes->clear();
    }
}

TEST_F(ResidentForm, ResidentOnlyRoleIsRefusedEverySave) {
    auto* m = mainMenu();
    m->L_SETAKTIVE = "PENDUDUK";
    for (const char* mode : {"New", "DataAwal", "gantikk", "DATANG"}) {
        boxes->clear();
        auto* f = form(QString::fromUtf8(mode));
        fillNew(f, "000051", "3202101508850051");
        f->MENUSIMPAN();
        ASSERT_EQ(boxes->boxes.size(), 1u) << mode;
        EXPECT_EQ(boxes->last().text, "Maaf, perubahan data tidak kami izinkan");
        EXPECT_EQ(boxes->last().title, "PERINGATAN");
        EXPECT_EQ(boxes->last().icon, ui::Critical);
        // The save itself refuses too, whoever calls it.
        f->Simpandata();
        EXPECT_EQ(boxes->last().text, "Maaf, perubahan data tidak kami izinkan");
    }
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(dataLog().empty());
    EXPECT_EQ(forms::find<Frm_Pasword>(), nullptr);
}

TEST_F(ResidentForm, ResidentOnlyRoleEndsTheProgramWhenTheFormCloses) {
    // "Keluar" writes its row and the closing's; the menu item "&Keluar" its own row alone.
    struct Case {
        bool menuItem;
        QStringList rows;
    };
    const Case cases[] = {
        {false,
         {"Program Menutup dengan tombol keluar dialog penduduk ",
          "Program Menutup dengan control close dialog penduduk "}},
        {true, {"Program Menutup dengan menu dialog penduduk "}},
    };
    for (const Case& c : cases) {
        ui::clearProgramEnded();
        auto* m = mainMenu();
        m->L_SETAKTIVE = "PENDUDUK";
        auto* f = form();
        const int before = programLog().size();
        if (c.menuItem)
            f->metu1->trigger();
        else
            f->Command4_Click();
        EXPECT_TRUE(ui::programEnded()) << c.menuItem;
        EXPECT_EQ(programLog().mid(before), c.rows) << c.menuItem;
        forms::unloadAll();   // the program has ended: no closing handler runs
        ui::clearProgramEnded();
    }
}

TEST_F(ResidentForm, ClosingReturnsToTheMainMenu) {
    auto* m = mainMenu();
    auto* f = form();
    EXPECT_FALSE(m->isEnabled());
    EXPECT_EQ(m->panel(8), "IsiPenduduk");
    f->Command4_Click();
    EXPECT_FALSE(ui::programEnded());
    EXPECT_TRUE(m->isEnabled());
    EXPECT_EQ(m->formState(), ui::WindowState::Maximized);
    EXPECT_EQ(m->panel(8), "");
}

}  // namespace
