// The birth form: the save (its refusals, its rows in four files written together or not at all)
// and the birth letter (number, log row, merge record, reprint), read back from the tables and
// from the letter the word processor was given.

#include "birth_fixture.h"
#include "common/LetterNumber.h"
#include "support/DiskRefusal.h"
#include "support/TemplateFields.h"
#include "monthly_balance.h"
#include "events/OrangTua.h"

#include <QFile>
#include <QPointer>
#include <QTest>

#include "platform/ui/Keys.h"
#include "support/AtLetter.h"

namespace {

using birth::BirthForm;
using birth::Row;

QString at(const Row& r, int f) { return f < int(r.size()) ? db::asText(r[f]) : QString("<none>"); }

class BirthSave : public BirthForm {
protected:
    Frm_Kelahiran* ready() {
        addResident("000010", "3202100101800001", "KEPALA", {{Penduduk::NoKK, "3202000000000009"},
                                                             {Penduduk::PosisiDalamKK, 0}});
        addResident("000011", "3202105511950002", "SITI", {{Penduduk::Pekerjaan, "PETANI"},
                                                           {Penduduk::Desa, "SUKAMAJU"},
                                                           {Penduduk::Suku, "SUNDA"}});
        Frm_Kelahiran* f = form();
        fill(f);
        f->txt_indukibu->setText("000011");
        return f;
    }
    long long counter() const {
        return db::asInteger(log->select(QString::fromUtf8(NomorSurat::Table))[0][1]);
    }
    std::vector<Row> letterLog() const { return log->select(QString::fromUtf8(LogSurat::Table)); }
};

// The letter's head of a card: its first member, in register order, at the head's place; the
// card compared exactly.
TEST_F(BirthSave, TheHeadOfACardIsItsFirstMemberAtTheHeadsPlace) {
    addResident("000020", "", "TANPA POSISI", {{Penduduk::NoKK, "KK-7"}});
    addResident("000021", "", "ANAK", {{Penduduk::NoKK, "KK-7"}, {Penduduk::PosisiDalamKK, 2}});
    addResident("000022", "", "KEPALA SATU", {{Penduduk::NoKK, "KK-7"}, {Penduduk::PosisiDalamKK, 0}});
    addResident("000023", "", "KEPALA DUA", {{Penduduk::NoKK, "KK-7"}, {Penduduk::PosisiDalamKK, 0}});
    addResident("000024", "", "LAIN KARTU", {{Penduduk::NoKK, "kk-7"}, {Penduduk::PosisiDalamKK, 0}});
    const struct { const char* kk; long long place; const char* head; } cases[] = {
        {"KK-7", 0, "KEPALA SATU"}, {"KK-7", 2, "ANAK"}, {"kk-7", 0, "LAIN KARTU"},
        {"KK-7", 5, ""}, {"KK-8", 0, ""}, {"KK-7 ", 0, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kk);
        EXPECT_EQ(orangtua::kepalaKeluarga(*pdd, c.kk, c.place), c.head);
    }
}

TEST_F(BirthSave, SavesFourRowsAndOpensTheNumberedLetter) {
    Frm_Kelahiran* f = ready();
    ui::setListIndex(f->txt_posisi, 1);   // ANAK: place 2 in the whole list
    f->txt_niksaksi1->setText("N1");
    f->txt_namasaksi1->setText("Saksi Satu");
    ASSERT_TRUE(f->Simpan->isEnabled());
    f->Simpan->click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();

    // The newborn in the register.
    const auto pend = rows();
    ASSERT_EQ(pend.size(), 3u);
    const Row& p = pend[2];
    EXPECT_EQ(at(p, Penduduk::NoInduk), "000012");
    EXPECT_EQ(at(p, Penduduk::KodeRekam), "000012");
    EXPECT_EQ(at(p, Penduduk::KTP), "3202106702260001");
    EXPECT_EQ(at(p, Penduduk::Nama), "AYU LESTARI");
    EXPECT_EQ(at(p, Penduduk::JenisKelamin), "P");
    EXPECT_EQ(p[Penduduk::TanggalLahir].toDate(), QDate(2026, 2, 27));
    EXPECT_EQ(db::asInteger(p[Penduduk::PosisiDalamKK]), 2);
    EXPECT_EQ(at(p, Penduduk::NamaIbu), "SITI");
    EXPECT_EQ(at(p, Penduduk::Pencatat), "OPERATOR UJI");
    EXPECT_EQ(at(p, Penduduk::TandaCek), "V");
    EXPECT_EQ(at(p, Penduduk::FilePhoto), "3202106702260001.jpg");
    EXPECT_EQ(at(p, Penduduk::FileTTD), "3202106702260001T.png");
    EXPECT_EQ(p[Penduduk::TglMasukDs].toDate(), QDate(2026, 3, 2));

    // The birth register and the witnesses.
    const auto kel = rows(Kelahiran::Table);
    ASSERT_EQ(kel.size(), 1u);
    EXPECT_EQ(at(kel[0], Kelahiran::NoInduk), "000012");
    EXPECT_EQ(at(kel[0], Kelahiran::Pelapor), "BUDI");
    EXPECT_EQ(at(kel[0], Kelahiran::JenisLahir), "TUNGGAL");
    EXPECT_EQ(db::asInteger(kel[0][Kelahiran::PosisiDalamKK]), 2);
    EXPECT_EQ(at(kel[0], Kelahiran::TanggalLahirIbu), "15-11-1995");
    EXPECT_EQ(at(kel[0], Kelahiran::JamLahir), "09:30:15");
    const auto wit = saksi->select(QString::fromUtf8(SaksiLahir::Table));
    ASSERT_EQ(wit.size(), 1u);
    EXPECT_EQ(at(wit[0], SaksiLahir::NoInduk), "000012");
    EXPECT_EQ(at(wit[0], SaksiLahir::NamaSaksi1), "Saksi Satu");
    EXPECT_EQ(at(wit[0], SaksiLahir::NamaPelapor), "Budi");

    // Change log, counter 41 -> 42, letter log.
    const auto data = log->select(QString::fromUtf8(LogData::Table));
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(at(data[0], LogData::Pengenal), "0000123202106702260001");
    EXPECT_EQ(at(data[0], LogData::Uraian), "Penambahan kelahiran Ayu Lestari RT003/001 Dukuh Kulon");
    EXPECT_EQ(counter(), 42);
    const auto ll = letterLog();
    ASSERT_EQ(ll.size(), 1u);
    EXPECT_EQ(at(ll[0], LogSurat::Nomor), "42");
    EXPECT_EQ(at(ll[0], LogSurat::Uraian), "Surat kelahiran Ayu Lestari");
    EXPECT_EQ(at(ll[0], LogSurat::Kelompok), "1");

    // The merge record: cleared first, then the letter's fields.
    const Row mr = mergeRecord();
    EXPECT_EQ(at(mr, 6), "42");
    EXPECT_EQ(at(mr, 7), " 02 Maret 2026");
    EXPECT_EQ(at(mr, 18), "03");
    EXPECT_EQ(at(mr, 22), "Jum'at Kliwon");   // 27 February 2026
    EXPECT_EQ(at(mr, 32), "KEPALA");
    EXPECT_EQ(at(mr, 36), "CIANJUR, 15-11-1995 Umur : 31th");
    EXPECT_EQ(at(mr, 40), "");              // no father's date: no age
    EXPECT_EQ(at(mr, 57), "PETANI");
    EXPECT_EQ(at(mr, 62), "SUNDA");
    EXPECT_EQ(at(mr, 63), "");              // no father in the register
    EXPECT_EQ(at(mr, 70), "474.1");
    EXPECT_EQ(at(mr, 33), "512.71");
    EXPECT_EQ(at(mr, 24), "");

    // The form closed; the letter went to the word processor with the merged values.
    EXPECT_EQ(forms::find<Frm_Kelahiran>(), nullptr);
    const QStringList docs = documentsOpened();
    ASSERT_EQ(docs.size(), 1);
    office::Letter letter;
    ASSERT_TRUE(letter.open(docs[0]));
    const QString text = letter.text();
    for (const char* part : {"474.1/42/512.71/03/2026", "Ayu Lestari",
                             "KEPALA", "3202106702260001", "Jum'at Kliwon"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
    Menu_Utama* m = forms::find<Menu_Utama>();
    EXPECT_TRUE(m->isEnabled());
    EXPECT_EQ(m->formState(), ui::WindowState::Minimized);
}

TEST_F(BirthSave, RefusalsWriteNothing) {
    struct Case {
        const char* what;
        std::function<void(BirthSave&, Frm_Kelahiran*)> prepare;
        const char* message;   // nullptr: nothing shown
    };
    const Case cases[] = {
        {"empty number", [](BirthSave&, Frm_Kelahiran* f) { f->txt_Induk->clear(); }, nullptr},
        {"marriage today", [](BirthSave&, Frm_Kelahiran* f) {
             f->tgl_nikah->setValue(QDate(2026, 3, 2));
             f->dt_keteranganTag = "01-01-2020 12/NKH";
         }, "Tolong isi tanggal nikah ibunya dengan benar\r\n\r\ndistatus ibu bayi tercatat "
            "01-01-2020 12/NKH\r\nData yg anda isikan Senin, 02 Maret 2026"},
        {"restricted role", [](BirthSave&, Frm_Kelahiran*) {
             forms::get<Menu_Utama>()->L_SETAKTIVE = "PENDUDUK";
         }, "Maaf, perubahan data tidak kami izinkan"},
        {"number given", [](BirthSave& t, Frm_Kelahiran* f) {
             t.addResident("12", "", "OLD", {}, Pindah::Table);
             f->txt_Induk->setText("0012");
         }, "Maaf, data kelahiran tidak tersimpan:\r\nNo. Induk 0012 sudah dipakai oleh OLD (pindah)"},
        {"NIK given", [](BirthSave& t, Frm_Kelahiran* f) {
             t.addResident("99", "3202106702260001", "OLD", {}, Meninggal::Table);
         }, "Maaf, data kelahiran tidak tersimpan:\r\nNIK 3202106702260001 sudah dipakai oleh OLD (meninggal)"},
        {"no template", [](BirthSave& t, Frm_Kelahiran*) {
             QFile::remove(t.folder().path("2007022131.des"));
         }, "Pendukung Lampiran A-3 belum ketemu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Frm_Kelahiran* f = ready();
        c.prepare(*this, f);
        boxes->clear();
        f->Simpan_Click();
        if (c.message) {
            ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
            EXPECT_EQ(boxes->last().text, c.message);
        } else {
            EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
        }
        EXPECT_EQ(rows().size(), 2u);
        EXPECT_TRUE(rows(Kelahiran::Table).empty());
        EXPECT_TRUE(log->select(QString::fromUtf8(LogData::Table)).empty());
        EXPECT_TRUE(letterLog().empty());
        EXPECT_EQ(counter(), 41);
        EXPECT_NE(f->l_kode->text(), "NoSave");
        EXPECT_NE(forms::find<Frm_Kelahiran>(), nullptr);
        forms::unloadAll();
        pdd->remove(QString::fromUtf8(Penduduk::Table), {});
        pdd->remove(QString::fromUtf8(Pindah::Table), {});
        pdd->remove(QString::fromUtf8(Meninggal::Table), {});
        QFile::copy(TempOffice::templateOffice() + "/program/2007022131.des",
                    office->path("2007022131.des"));
    }
}

// A birth date its month does not have is said, builds no NIK and is never saved as another
// date: the box holds no date until the clerk types a real one.
TEST_F(BirthSave, AnImpossibleBirthDateBuildsNoNikAndIsNotSaved) {
    Frm_Kelahiran* f = ready();
    f->activateWindow();   // the clerk's window: leaving a box is a change of focus
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    f->txt_KTP->setText("320210");   // the prefix: leaving the date box builds the rest
    boxes->clear();
    f->txt_tgllhr->setFocus();
    ui::sendKey(Qt::Key_A, ui::CtrlKey);
    ui::typeText("31022026");
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().text, "Format tanggal salah\r\nIsikan dengan format TANGGAL-BULAN-TAHUN");
    EXPECT_EQ(boxes->last().title, "Kesalahan Tanggal");
    EXPECT_EQ(f->txt_tgllhr->text(), "31-02-2026");
    EXPECT_FALSE(f->txt_tgllhr->value().isValid());

    // Leaving the box is said once more; the clerk stays, and no NIK is built.
    f->txt_kelamin->setFocus();
    EXPECT_EQ(boxes->boxes.size(), 2u) << boxes->describe().toStdString();
    EXPECT_EQ(ui::keyTarget(), f->txt_tgllhr);
    EXPECT_EQ(f->txt_KTP->text(), "320210");

    // The save is off; a press that came before the timer turned it off saves nothing.
    f->Timer1_Timer();
    EXPECT_FALSE(f->Simpan->isEnabled());
    f->Simpan_Click();
    EXPECT_EQ(rows().size(), 2u);
    EXPECT_TRUE(rows(Kelahiran::Table).empty());
    EXPECT_TRUE(log->select(QString::fromUtf8(LogData::Table)).empty());
    EXPECT_EQ(counter(), 41);
    EXPECT_TRUE(documentsOpened().isEmpty());
    EXPECT_NE(forms::find<Frm_Kelahiran>(), nullptr);

    // The day typed again is the date; leaving builds its NIK and the save takes it.
    ui::typeText("28");
    f->txt_kelamin->setFocus();
    EXPECT_EQ(f->txt_tgllhr->value(), QDate(2026, 2, 28));
    EXPECT_EQ(f->txt_KTP->text(), "3202106802260001");
    f->Timer1_Timer();
    ASSERT_TRUE(f->Simpan->isEnabled());
    boxes->clear();
    f->Simpan_Click();
    const auto kel = rows(Kelahiran::Table);
    ASSERT_EQ(kel.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(kel[0][Kelahiran::TanggalLahir].toDate(), QDate(2026, 2, 28));
}

TEST_F(BirthSave, FailingWriteLeavesNoRowInAnyFileAndTheEntryStays) {
    Frm_Kelahiran* f = ready();
    // The witness file has lost its table: the save cannot be completed.
    saksi->dropTable(QString::fromUtf8(SaksiLahir::Table));
    boxes->clear();
    f->Simpan_Click();
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_TRUE(boxes->last().text.startsWith("Maaf, data kelahiran tidak tersimpan"));
    EXPECT_EQ(rows().size(), 2u);
    EXPECT_TRUE(rows(Kelahiran::Table).empty());
    EXPECT_TRUE(log->select(QString::fromUtf8(LogData::Table)).empty());
    EXPECT_TRUE(letterLog().empty());
    EXPECT_EQ(counter(), 41);
    EXPECT_EQ(at(mergeRecord(), 6), "");
    EXPECT_EQ(f->txt_nama->text(), "Ayu Lestari");
    f->Timer1_Timer();
    EXPECT_TRUE(f->Simpan->isEnabled());
    EXPECT_TRUE(documentsOpened().isEmpty());

    // Repaired, the same entry saves.
    saksi->createTable(layouts::saksiLahir());
    boxes->clear();
    f->Simpan_Click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(rows().size(), 3u);
    EXPECT_EQ(counter(), 42);
}

// The commit over the four files fails past its point (the folder sync after the
// super-journal went): every row is saved, and the clerk is told it may be and to look; no
// letter, the entry stays, and pressed again the save is refused by the register number, so
// the birth is never entered twice. Before, it said "tidak tersimpan" and a second entry made a
// second birth.
TEST_F(BirthSave, ACommitPastItsPointIsToldAsPerhapsSavedAndNeverSavedTwice) {
    FailingWrites disk;
    Frm_Kelahiran* f = ready();
    boxes->clear();
    disk.failFolderSyncAfterCommit();
    f->Simpan_Click();
    ASSERT_TRUE(disk.failed());
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    // Where the letter number it may have taken shows, for no letter was made.
    EXPECT_EQ(boxes->last().text,
              db::CommitUnknown(QStringLiteral("disk gagal menulisnya")).message() + letternumber::mayBeTaken(42));
    const auto written = [&] {
        return std::vector<size_t>{rows().size(), rows(Kelahiran::Table).size(),
                                   log->select(QString::fromUtf8(LogData::Table)).size(), letterLog().size(),
                                   size_t(counter())};
    };
    EXPECT_EQ(written(), (std::vector<size_t>{3, 1, 1, 1, 42}));
    EXPECT_TRUE(documentsOpened().isEmpty());
    EXPECT_EQ(f->txt_nama->text(), "Ayu Lestari");

    boxes->clear();
    f->Simpan_Click();
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_TRUE(boxes->last().text.startsWith("Maaf, data kelahiran tidak tersimpan")) << boxes->last().text.toStdString();
    EXPECT_EQ(written(), (std::vector<size_t>{3, 1, 1, 1, 42}));
}

TEST_F(BirthSave, TheLetterWritesEveryFieldItsTemplateAsks) {
    Frm_Kelahiran* f = ready();
    f->Simpan_Click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    auto lair = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Lair)));
    EXPECT_EQ(templatefields::missing(templatefields::asked("2007022131.des"), templatefields::written(*lair)), "");
}

TEST_F(BirthSave, LetterClearsWhatAnEarlierLetterLeft) {
    {
        Frm_Kelahiran* f = ready();
        f->txt_indukbpk->setText("000010");   // a father in the register
        f->Simpan_Click();
    }
    EXPECT_EQ(at(mergeRecord(), 63), "");
    EXPECT_EQ(at(mergeRecord(), 57), "PETANI");
    Frm_Kelahiran* f = form();
    fill(f);
    f->txt_nama->setText("Dua");
    f->txt_KTP->setText("3202106702260002");
    f->txt_nokk->setText("NONE");
    f->txt_indukibu->setText("999");   // nobody
    f->Simpan_Click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    const Row mr = mergeRecord();
    EXPECT_EQ(at(mr, 6), "43");
    EXPECT_EQ(at(mr, 8), "Dua");
    EXPECT_EQ(at(mr, 32), "");   // no head in that card
    EXPECT_EQ(at(mr, 57), "");   // not the earlier mother's
}

TEST_F(BirthSave, ReprintLogsAndShowsTheLastLetter) {
    {
        Frm_Kelahiran* f = ready();
        f->Simpan_Click();
    }
    Frm_Kelahiran* f = form();
    f->Timer1_Timer();
    ASSERT_TRUE(f->Command9->isEnabled());
    f->Command9->click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(counter(), 42);
    const auto ll = letterLog();
    ASSERT_EQ(ll.size(), 2u);
    EXPECT_EQ(at(ll[1], LogSurat::Nomor), QString::fromUtf8("\u00e2\u00e2\u00e2"));
    EXPECT_EQ(at(ll[1], LogSurat::Uraian), "Cetak Blanko Surat kelahiran ");
    EXPECT_EQ(at(ll[1], LogSurat::Kelompok), QString::fromUtf8("1\u00e2"));
    EXPECT_EQ(at(mergeRecord(), 6), "42");
    EXPECT_EQ(documentsOpened().size(), 2);
    EXPECT_EQ(forms::find<Frm_Kelahiran>(), nullptr);

    // Without its template the reprint writes no log row.
    QFile::remove(office->path("2007022131.des"));
    f = form();
    f->Timer1_Timer();
    boxes->clear();
    f->ctk_Word();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Pendukung Lampiran A-3 belum ketemu");
    EXPECT_EQ(letterLog().size(), 2u);
}

// Two births at once: the birth form of another program (a second form instance over the same
// office folder) commits between this one's commit and its letter. Each numbered letter prints
// what its own save wrote. The reprint shows the last numbered birth letter that the office's
// merge file holds (the one taken last, whichever program took it), as the Part's "last birth
// letter produced on this machine" reads with one C:\intel per office folder.
TEST_F(BirthSave, EachNumberedLetterPrintsItsOwnSaveAndTheReprintTheLastNumbered) {
    Frm_Kelahiran* a = ready();
    QPointer<Frm_Kelahiran> b = new Frm_Kelahiran();
    b->l_kode->setText(QStringLiteral("OK"));   // past its own gate
    b->show();
    b->activate();
    fill(b);
    b->txt_nama->setText(QStringLiteral("Bagus Pratama"));
    b->txt_Induk->setText(QStringLiteral("000013"));
    b->txt_KTP->setText(QStringLiteral("3202100302260002"));
    b->Timer1_Timer();
    ASSERT_EQ(a->txt_Induk->text(), "000012");
    support::AtLetter between([&] { return counter() == 42 && rows(Kelahiran::Table).size() == 1; },
                              [&] { b->Simpan_Click(); });
    a->Simpan_Click();
    ASSERT_TRUE(between.ran());
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(counter(), 43);

    QStringList letters = lettersOpened();   // the other program's came first
    ASSERT_EQ(letters.size(), 2);
    EXPECT_TRUE(letterHas(letters[1], {"Ayu Lestari", "474.1/42/512.71/03/2026"}, {"Bagus Pratama"}));
    EXPECT_TRUE(letterHas(letters[0], {"Bagus Pratama", "474.1/43/512.71/03/2026"}));

    Frm_Kelahiran* f = form();
    f->Timer1_Timer();
    ASSERT_TRUE(f->Command9->isEnabled());
    f->Command9->click();
    letters = lettersOpened();
    ASSERT_EQ(letters.size(), 3);
    EXPECT_TRUE(letterHas(letters[2], {"Bagus Pratama", "474.1/43/512.71/03/2026"}));
    if (b) b->unload();
}

TEST_F(BirthSave, TheMonthlyReportCountsTheBirthAndStaysBalanced) {
    Frm_Kelahiran* f = ready();
    ui::setListIndex(f->txt_posisi, 1);
    f->txt_niksaksi1->setText("N1");
    f->txt_namasaksi1->setText("Saksi Satu");
    // Counted as the entry stands, just before the save.
    events_test::MonthlyBalance month(*pdd, QDate(2026, 3, 2));
    f->Simpan->click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    month.expectSaved(0, 1);
}

}  // namespace
