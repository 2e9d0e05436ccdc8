// The voter entry form: the gate, numbering, saving and its refusals, taking a resident under
// the voter rules, the NIK look-up, duplicates, clearing and the timer.

#include "voter_fixture.h"

#include <QFile>

#include "common/BoundRow.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/FileLists.h"

#include "register/Agi.h"
#include "register/frm_isipendudukktp.h"
#include "support/DiskRefusal.h"
#include "support/PerhapsWritten.h"

#include <cerrno>
#include "support/LateCommit.h"

namespace {

using voterform::Row;
using voterform::VoterForm;
namespace P = Penduduk;

QString s(const Row& r, int f) { return db::asText(r.at(f)); }

TEST_F(VoterForm, GateGuardsTheFormAndCancelClosesIt) {
    addResident("0001", "3202104506900001", "ANI", QDate(1990, 6, 5));
    frm_isiDPT* f = opened();
    auto* gate = forms::find<Frm_Pasword>();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->l_index->text(), "isiDPT");
    EXPECT_FALSE(f->isEnabled());
    EXPECT_EQ(f->l_kode->text(), "UNLOAD");
    Menu_Utama* m = forms::find<Menu_Utama>();
    EXPECT_EQ(m->formState(), ui::WindowState::Minimized);
    EXPECT_TRUE(m->isEnabled());   // never disabled by this form

    // A hand-over before the password neither enables, fills nor searches the form.
    const agi::Mode* mode = agi::find(QStringLiteral("DPT"));
    ASSERT_TRUE(mode && mode->branch);
    agi::Resident r = agi::residentOf(pdd->select(QString::fromUtf8(P::Table)).front().values(), {});
    mode->branch(r);
    f->txt_KTP->setText(QStringLiteral("3202104506900001"));
    f->Proses();
    f->setEnabled(true);   // as the candidate list's closing does
    f->activate();
    EXPECT_FALSE(f->isEnabled());
    EXPECT_TRUE(f->TXT_NAMA->text().isEmpty());

    gate->tutup();
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<frm_isiDPT>(), nullptr);
    EXPECT_EQ(m->formState(), ui::WindowState::Maximized);
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

TEST_F(VoterForm, PickerAndWordSearchHandOverAskFirst) {
    addResident("0005", "3202104506900001", "ANI", QDate(1990, 6, 5));
    frm_isiDPT* f = form();
    const agi::Mode* mode = agi::find(QStringLiteral("DPT"));
    const Row row = pdd->select(QString::fromUtf8(P::Table)).front().values();
    agi::Resident r = agi::residentOf(row, set->select(QString::fromUtf8(Setingan::Table)).front().values());
    boxes->push(ui::Answer::No);
    mode->branch(r);
    EXPECT_EQ(boxes->last().text, "Data Induk 0005 dimasukkan");
    EXPECT_TRUE(f->TXT_NAMA->text().isEmpty());
    boxes->push(ui::Answer::Yes);
    mode->branch(r);
    EXPECT_EQ(f->TXT_NAMA->text(), "ANI");
    EXPECT_EQ(f->txt_Induk->text(), "0001");   // the next voter number of station 3
    // A word-search row goes over by its NIK: its number may be a voter number.
    f->bersih();
    r.fromWordSearch = true;
    r.row[P::NoInduk] = QStringLiteral("0077");
    boxes->push(ui::Answer::Yes);
    mode->branch(r);
    EXPECT_EQ(f->TXT_NAMA->text(), "ANI");
    // The picker's closing gives the form back.
    f->setFormState(ui::WindowState::Minimized);
    mode->restore();
    EXPECT_EQ(f->formState(), ui::WindowState::Normal);
    EXPECT_EQ(boxes->boxes.size(), 3u) << boxes->describe().toStdString();
}

TEST_F(VoterForm, AdmittedFormShowsBoundSettingsAndWritesBackOnlyItsStation) {
    frm_isiDPT* f = form();
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(f->TPS->text(), "3");
    EXPECT_EQ(f->txt_uspat->text(), "17");
    EXPECT_EQ(f->TXT_TGLSET->text(), "15-07-2024");
    EXPECT_EQ(f->txt_btgl->text(), "01-06-2024");
    EXPECT_EQ(f->txt_KTP->text(), "320210");
    EXPECT_EQ(f->Label25->text(), "Desa SUKAMAJU Kec. CIREUNGHAS");
    EXPECT_TRUE(f->caption().startsWith("Program memasukan data TPS Pamulo versi "));
    // The date line holds its two lines as laid out when the form first showed.
    f->resize(1200, 820);
    EXPECT_TRUE(f->l_hari->text().endsWith("01 Juli 2024"));
    EXPECT_GE(f->l_hari->height(), f->l_hari->sizeHint().height());
    f->TPS->setText(QStringLiteral("7"));
    f->txt_btgl->setText(QStringLiteral("bukan tanggal"));
    f->Command4_Click();
    ui::flushDeletedForms();
    EXPECT_EQ(db::asText(seting(Setingan::TPS)), "7");
    EXPECT_EQ(seting(Setingan::TanggalDPT).toDate(), QDate(2024, 6, 1));   // not a date: kept
    EXPECT_EQ(db::asText(seting(Setingan::KaurUmum)), "SITI (kaur umum)");   // the seventh official
}

// Two clerks on one office folder: the other program (a connection of its own) changes the
// station and the voting age while this clerk changes the station. His next number refresh writes
// nothing and tells him; the age box shows the other's age, his station stays as typed; closing
// writes his station, knowingly, and keeps the other's age.
TEST_F(VoterForm, ABoundSettingChangedElsewhereTooIsToldAndTheTypingKept) {
    frm_isiDPT* f = form();
    auto other = db::Database::open(office->path(QString::fromUtf8(dbfile::Setting)));
    other->update(QString::fromUtf8(Setingan::Table), {},
                  {{Setingan::TPS, QStringLiteral("5")}, {Setingan::UsiaPemilih, QStringLiteral("18")}});
    boxes->clear();
    f->TPS->setText(QStringLiteral("7"));
    f->indukAkir();
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().text, QStringLiteral("Seting pemilih tidak tersimpan:\n") + common::BoundRow::collisionText());
    EXPECT_FALSE(boxes->last().unexpected);
    EXPECT_EQ(db::asText(seting(Setingan::TPS)), "5");
    EXPECT_EQ(f->TPS->text(), "7");
    EXPECT_EQ(f->txt_uspat->text(), "18");
    EXPECT_EQ(f->TXT_TGLSET->text(), "15-07-2024");

    boxes->clear();
    f->Command4_Click();
    ui::flushDeletedForms();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(db::asText(seting(Setingan::TPS)), "7");
    EXPECT_EQ(db::asText(seting(Setingan::UsiaPemilih)), "18");
}

TEST_F(VoterForm, NumbersRunPerStationPaddedToTheRegisterWidth) {
    for (int i = 1; i <= 7; ++i) addVoter("3", QString::number(i));
    for (int i = 1; i <= 30; ++i) addVoter("4", QString::number(i));
    addVoter("03", "0099");
    frm_isiDPT* f = form();
    f->indukAkir();
    EXPECT_EQ(f->txt_Induk->text(), "0008");
    f->TPS->setText(QStringLiteral("9"));   // typed a moment ago: counts at once
    f->indukAkir();
    EXPECT_EQ(f->txt_Induk->text(), "0001");
    f->TPS->setText(QStringLiteral("4"));
    f->indukAkir();
    EXPECT_EQ(f->txt_Induk->text(), "0031");
    // RubahNomor: wider than the width stays; at most twenty zeros.
    f->txt_Induk->setText(QStringLiteral("123456"));
    f->RubahNomor();
    EXPECT_EQ(f->txt_Induk->text(), "123456");
    setSeting(Setingan::DigitInduk, 25);
    f->txt_Induk->setText(QStringLiteral("1"));
    f->RubahNomor();
    EXPECT_EQ(f->txt_Induk->text().size(), 21);
}

// Two clerks, each with a voter form of their own over its own connection, both shown number
// 0001 of polling station 3. The second to save takes the next free number inside the save,
// stores it (number and order key) and says so; the form then proposes the one after it.
TEST_F(VoterForm, TwoFormsShownTheSameNumberStoreTwoNumbers) {
    addResident("0005", "3202104506900001", "ANI", QDate(1990, 6, 5));
    addResident("0006", "3202104506900002", "BUDI", QDate(1988, 2, 1));
    frm_isiDPT* a = form();
    auto b = std::make_unique<frm_isiDPT>();
    b->l_kode->setText(QStringLiteral("OK"));   // past its gate
    b->show();
    b->admit();
    take(a, QStringLiteral("3202104506900001"));
    take(b.get(), QStringLiteral("3202104506900002"));
    ASSERT_EQ(a->txt_Induk->text(), "0001");
    ASSERT_EQ(b->txt_Induk->text(), "0001");
    b->Simpan_Click();
    a->Simpan_Click();
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().text, "No. Daftar 0001 TPS 3 sudah dipakai dari komputer lain.\r\n"
                                  "ANI disimpan dengan No. Daftar 0002");
    EXPECT_EQ(boxes->last().title, "Pemberitahuan");
    const auto v = voters();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(s(v[0], P::Nama), "BUDI");
    EXPECT_EQ(s(v[0], Dpt::NoDaftar), "0001");
    EXPECT_EQ(s(v[1], P::Nama), "ANI");
    EXPECT_EQ(s(v[1], Dpt::NoDaftar), "0002");
    EXPECT_EQ(s(v[1], Dpt::Kunci), "30002");
    EXPECT_EQ(a->txt_Induk->text(), "0003");
    // A number typed by hand that no voter of the station holds is stored as typed.
    boxes->clear();
    take(a, QStringLiteral("3202104506900001"));
    a->txt_Induk->setText(QStringLiteral("0010"));
    a->Simpandata();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(s(voters().back(), Dpt::NoDaftar), "0010");
    b->unload();
}

// The other clerk's save of number 0001 of station 3 is under way as this clerk saves the voter he
// was shown 0001 for: his save waits for it at its begin and takes the next number there.
TEST_F(VoterForm, ANumberStoredElsewhereAsTheSaveBeginsIsTakenInTheSave) {
    addResident("0005", "3202104506900001", "ANI", QDate(1990, 6, 5));
    frm_isiDPT* f = form();
    take(f, QStringLiteral("3202104506900001"));
    ASSERT_EQ(f->txt_Induk->text(), "0001");
    boxes->clear();
    const auto& fields = layouts::dpt().fields;
    {
        support::LateCommit other(office->path(QString::fromUtf8(dbfile::Dpt)),
                                  QStringLiteral("INSERT INTO \"PENDUDUK\" (\"%1\", \"%2\", \"%3\") "
                                                 "VALUES ('3', '0001', 'BUDI')")
                                      .arg(fields[Dpt::TPS].name, fields[Dpt::NoDaftar].name, fields[P::Nama].name));
        ASSERT_TRUE(other.written());
        f->Simpan_Click();
    }
    const auto v = voters();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(s(v[0], P::Nama), "BUDI");
    EXPECT_EQ(s(v[1], P::Nama), "ANI");
    EXPECT_EQ(s(v[1], Dpt::NoDaftar), "0002");
    EXPECT_EQ(s(v[1], Dpt::Kunci), "30002");
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().text, "No. Daftar 0001 TPS 3 sudah dipakai dari komputer lain.\r\n"
                                  "ANI disimpan dengan No. Daftar 0002");
}

// A number the clerk typed that a voter of the station holds already: the voter is stored
// under the next free number and the clerk is told that his number was in use, not that another
// computer took it.
TEST_F(VoterForm, ATypedNumberAlreadyUsedIsToldAsTheClerksOwn) {
    addResident("0005", "3202104506900001", "ANI", QDate(1990, 6, 5));
    for (const char* no : {"0001", "0002", "0003"}) addVoter("3", QString::fromUtf8(no));
    frm_isiDPT* f = form();
    take(f, QStringLiteral("3202104506900001"));
    ASSERT_EQ(f->txt_Induk->text(), "0004");   // proposed
    f->txt_Induk->setText(QStringLiteral("0002"));
    f->Simpandata();
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().text, "No. Daftar 0002 TPS 3 yang diisikan sudah dipakai pemilih lain.\r\n"
                                  "ANI disimpan dengan No. Daftar 0004");
    EXPECT_EQ(boxes->last().title, "Pemberitahuan");
    EXPECT_EQ(s(voters().back(), Dpt::NoDaftar), "0004");
}

TEST_F(VoterForm, TakingAResidentAndSavingWritesTheVoterRecord) {
    addResident("0005", "3202104506900001", "ANI", QDate(1990, 6, 5),
                {{P::FileTTD, QStringLiteral("ttd.png")}, {P::Keterangan, QStringLiteral("catatan")}});
    addVoter("3", "0011");
    frm_isiDPT* f = form();
    // Found by register number typed without its zeros.
    f->txt_Induk->setText(QStringLiteral("5"));
    f->txt_KTP->setText(QStringLiteral("320210"));
    f->Proses();
    EXPECT_EQ(f->TXT_NAMA->text(), "ANI");
    EXPECT_EQ(f->txt_KTP->text(), "3202104506900001");
    EXPECT_EQ(f->txt_kelamin->currentText(), "PEREMPUAN");
    EXPECT_EQ(f->txt_darah->currentText(), "34");
    EXPECT_EQ(f->txt_file->text(), "foto");
    EXPECT_EQ(f->txt_exe->currentText(), "jpeg");
    EXPECT_EQ(f->txt_Induk->text(), "0012");
    EXPECT_TRUE(f->l_info->text().startsWith("lahir pada Selasa "));
    f->Timer1_Timer();
    ASSERT_TRUE(f->Simpan->isEnabled());
    f->Simpan_Click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    const auto v = voters();
    ASSERT_EQ(v.size(), 2u);
    const Row& r = v[1];
    EXPECT_EQ(s(r, Dpt::Kunci), "30012");
    EXPECT_EQ(s(r, Dpt::NoDaftar), "0012");
    EXPECT_EQ(s(r, Dpt::TPS), "3");
    EXPECT_EQ(s(r, Dpt::Umur), "34");
    EXPECT_EQ(s(r, P::JenisKelamin), "P");
    EXPECT_EQ(r[P::TanggalLahir].toDate(), QDate(1990, 6, 5));
    EXPECT_EQ(s(r, P::Pencatat), "OPERATOR UJI");
    EXPECT_EQ(s(r, P::FileTTD), "3202104506900001T.png");   // the timer names the files by NIK
    EXPECT_EQ(s(r, P::Keterangan), "catatan");
    EXPECT_TRUE(r[P::NamaBapak].isNull());
    EXPECT_TRUE(r[P::TandaCek].isNull());
    EXPECT_EQ(r[P::TglMasukDs].toDate(), QDate(2024, 7, 1));
    // The form is cleared and proposes the next number.
    EXPECT_TRUE(f->TXT_NAMA->text().isEmpty());
    EXPECT_EQ(f->txt_Induk->text(), "0013");
}

TEST_F(VoterForm, SaveRefusalsAndAFailingWriteKeepTheVoter) {
    addResident("0005", "3202104506900001", "ANI", QDate(1990, 6, 5));
    frm_isiDPT* f = form();
    struct Case {
        const char* what;
        std::function<void()> spoil;
        const char* message;
        const char* title;
    };
    const std::vector<Case> cases = {
        {"hamlet", [&] { f->txt_dukuh->setEditText(QString()); }, "Maaf, Dukuh harus diisi", "PERINGATAN!"},
        {"number", [&] { f->txt_Induk->clear(); }, "Dasar Pencarian data belum ditemukan", "PERINGATAN !"},
        {"nik", [&] { f->txt_KTP->setText(QStringLiteral("320210")); }, "Dasar Pencarian data belum ditemukan", "PERINGATAN !"},
        {"rt", [&] { f->txt_rt->clear(); }, "Pengisian data belum komplit", "PERINGATAN !"},
        {"date", [&] { f->txt_tgllhr->setValue(QDate()); }, "Pengisian data belum komplit", "PERINGATAN !"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes->clear();
        take(f, QStringLiteral("3202104506900001"));
        c.spoil();
        f->Simpandata();
        ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
        EXPECT_EQ(boxes->last().text, c.message);
        EXPECT_EQ(boxes->last().title, c.title);
        EXPECT_EQ(f->TXT_NAMA->text(), "ANI");
        EXPECT_TRUE(voters().empty());
    }
    // A write the file refuses: said, and the voter stays on screen.
    boxes->clear();
    take(f, QStringLiteral("3202104506900001"));
    f->txt_ket1->setText(QString(60, QLatin1Char('x')));   // wider than its field
    f->Simpandata();
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_TRUE(boxes->last().text.startsWith("Data pemilih gagal disimpan"));
    EXPECT_EQ(f->TXT_NAMA->text(), "ANI");
    EXPECT_TRUE(voters().empty());
}

// A voter save the disk fails at each write in turn, its file unreadable from the failure on:
// nothing stored under "Data pemilih gagal disimpan", or perhaps stored, told in the data layer's
// words with the number the voter may stand under, never under that lead. The voter stays.
TEST_F(VoterForm, AVoterPerhapsStoredIsToldWithTheNumberItMayStandUnder) {
    addResident("0005", "3202104506900001", "ANI", QDate(1990, 6, 5));
    FailingWrites disk;   // before the form opens its files
    frm_isiDPT* f = form();
    bool saved = false;
    int unsure = 0;
    for (int n = 1; !saved && !unsure && n < 100; ++n) {
        SCOPED_TRACE(testing::Message() << "write " << n);
        boxes->clear();
        take(f, QStringLiteral("3202104506900001"));
        const QString number = f->txt_Induk->text();
        const QString tps = f->TPS->text();
        disk.failWrite(n, EIO);
        disk.failReadsOnceFailed();
        f->Simpandata();
        disk.failWrite(0, 0);
        const size_t stored = voters().size();
        if (boxes->boxes.empty()) {
            EXPECT_EQ(stored, 1u);
            saved = true;
            continue;
        }
        ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
        const QString told = boxes->last().text;
        EXPECT_EQ(f->TXT_NAMA->text(), "ANI") << "the voter stays on screen";
        if (told.startsWith("Data mungkin sudah tersimpan")) {
            ++unsure;
            EXPECT_TRUE(told.endsWith("\r\nANI mungkin sudah tercatat dengan No. Daftar " + number + " TPS " + tps + "."))
                << told.toStdString();
            EXPECT_FALSE(told.contains("gagal disimpan")) << told.toStdString();
            EXPECT_LE(stored, 1u);
        } else {
            EXPECT_TRUE(told.startsWith("Data pemilih gagal disimpan\r\n")) << told.toStdString();
            EXPECT_FALSE(told.contains("Data mungkin")) << told.toStdString();
            EXPECT_EQ(stored, 0u);
        }
        if (HasFailure()) return;
    }
    EXPECT_GT(unsure, 0) << "no save left its file unreadable";
}

TEST_F(VoterForm, ProsesRulesDeadExcludedEntryLimitAndThePrefixRow) {
    addResident("0001", "320210", "KOSONG", QDate(1980, 1, 1));
    addResident("0002", "3202104506900002", "BUDI", QDate(1990, 6, 5));
    addResident("0003", "3202104506900003", "CITRA", QDate(1990, 6, 5), {{P::Pekerjaan, QStringLiteral("tni")}});
    addResident("0004", "3202104506900004", "DEDI", QDate(1990, 6, 5), {{P::TglMasukDs, QDate(2024, 6, 1)}});
    addResident("0009", "3202104506900009", "MATI", QDate(1950, 1, 1),
                {{Meninggal::TanggalMeninggal, QDate(2023, 2, 1)},
                 {Meninggal::TempatMeninggal, QStringLiteral("RUMAH")},
                 {Meninggal::SebabMeninggal, QStringLiteral("SAKIT")}},
                Meninggal::Table);
    dll->insert(QString::fromUtf8(Pengecualian::Table), {QStringLiteral("TNI")});
    frm_isiDPT* f = form();

    // "@@@": the bare prefix row before the number's row is no match.
    f->txt_Induk->setText(QStringLiteral("2"));
    f->txt_KTP->setText(QStringLiteral("320210"));
    f->Proses();
    EXPECT_EQ(f->TXT_NAMA->text(), "BUDI");
    f->bersih();
    f->txt_Induk->setText(QStringLiteral("77"));
    f->txt_KTP->setText(QStringLiteral("320210"));
    f->Proses();
    EXPECT_EQ(f->txt_KTP->text(), "320210@@@");
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();

    // Dead: message, keys stay; not checked: nothing said.
    f->bersih();
    take(f, QStringLiteral("3202104506900009"));
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Maaf, NIK 3202104506900009 an. MATI\r\nTelah meninggal\r\n"
                                  "Rabu, 01 Februari 2023\r\nDi RUMAH\r\nKarena SAKIT");
    f->Check2->setChecked(false);
    take(f, QStringLiteral("3202104506900009"));
    EXPECT_EQ(boxes->boxes.size(), 1u);
    f->Check2->setChecked(true);

    // Excluded occupation (letter case ignored): message and cleared.
    boxes->clear();
    take(f, QStringLiteral("3202104506900003"));
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_TRUE(boxes->last().text.endsWith("pekerjaan sbg TNI"));
    EXPECT_TRUE(f->TXT_NAMA->text().isEmpty());

    // Registered on the entry limit date: Yes starts over, No goes on.
    for (ui::Answer a : {ui::Answer::Yes, ui::Answer::No}) {
        boxes->clear();
        boxes->push(a);
        take(f, QStringLiteral("3202104506900004"));
        ASSERT_EQ(boxes->boxes.size(), 1u);
        EXPECT_EQ(boxes->last().title, "Penekanan");
        EXPECT_EQ(f->TXT_NAMA->text(), a == ui::Answer::Yes ? "" : "DEDI");
    }
}

// The region prefix goes only before an entry shorter than a NIK: a newcomer from another
// regency, whose NIK carries his old region's code, is found by the NIK as typed.
TEST_F(VoterForm, AWholeNikIsSearchedAsTypedAndOnlyAShortOneGetsThePrefix) {
    addResident("0001", "3202101203800005", "WARGA ASLI", QDate(1980, 3, 12));
    addResident("0002", "3273011203800005", "PENDATANG", QDate(1980, 3, 12));
    frm_isiDPT* f = form();
    const struct {
        const char* induk;   // the number box ("77" is nobody's number)
        const char* ktp;     // the NIK box
        const char* name;    // the resident taken
        const char* nik;     // his NIK, shown in the box
    } cases[] = {
        {"", "3273011203800005", "PENDATANG", "3273011203800005"},     // whole, another regency
        {"77", "3273011203800005", "PENDATANG", "3273011203800005"},   // the same with a number
        {"", "3202101203800005", "WARGA ASLI", "3202101203800005"},    // whole, the prefix in it
        {"77", "1203800005", "WARGA ASLI", "3202101203800005"},        // short: prefixed
        {"77", "320210", "", "320210"},                                // the prefix alone: nobody
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.induk) + " / " + c.ktp);
        f->bersih();
        f->txt_Induk->setText(QString::fromUtf8(c.induk));
        f->txt_KTP->setText(QString::fromUtf8(c.ktp));
        f->Proses();
        EXPECT_EQ(f->TXT_NAMA->text(), QString::fromUtf8(c.name));
        EXPECT_EQ(f->txt_KTP->text(), QString::fromUtf8(c.nik));
    }
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

TEST_F(VoterForm, UnderAgeIsRefusedWithItsMessageOrSilentlyInAutomaticMode) {
    addResident("0001", "3202104506900001", "MUDA", QDate(2007, 10, 20));
    frm_isiDPT* f = form();
    take(f, QStringLiteral("3202104506900001"));
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().title, "KESALAHAN USIA");
    EXPECT_TRUE(boxes->last().text.contains("Usia masih kurang 3 bulan 5 hari untuk mencapai 17 tahun"));
    EXPECT_TRUE(f->TXT_NAMA->text().isEmpty());
    f->Frame3->setTitle(QStringLiteral("oto"));
    boxes->clear();
    take(f, QStringLiteral("3202104506900001"));
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_TRUE(f->TXT_NAMA->text().isEmpty());
}

TEST_F(VoterForm, NikLookUpCompletesOneMatchAndListsThree) {
    addResident("0001", "3202104506900007", "SATU", QDate(1990, 6, 5));
    for (int i = 1; i <= 3; ++i)
        addResident(QStringLiteral("001%1").arg(i), QStringLiteral("320210010180000%1").arg(i),
                    QStringLiteral("TIGA%1").arg(i), QDate(1980, 1, 1));
    frm_isiDPT* f = form();
    take(f, QStringLiteral("320210450690"));
    EXPECT_EQ(f->txt_KTP->text(), "3202104506900007");
    EXPECT_EQ(f->TXT_NAMA->text(), "SATU");
    // No match: four zeros, and nothing taken.
    f->bersih();
    take(f, QStringLiteral("320210450699"));
    EXPECT_EQ(f->txt_KTP->text(), "3202104506990000");
    EXPECT_TRUE(f->TXT_NAMA->text().isEmpty());
    // Three: the candidate list, the form disabled.
    take(f, QStringLiteral("320210010180"));
    EXPECT_FALSE(f->isEnabled());
    EXPECT_EQ(pdd->count(QString::fromUtf8(TemplateMeninggal::Table)), 3);
    ui::Form* list = forms::findNamed("frm_isipendudukktp");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->findChild<QLabel*>(QStringLiteral("l_inde"))->text(), "KTP");
    ASSERT_NE(dynamic_cast<frm_isipendudukktp*>(list), nullptr);
    static_cast<frm_isipendudukktp*>(list)->Command5_Click();
    ui::flushDeletedForms();
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(f->TXT_NAMA->text(), "TIGA1");
    EXPECT_EQ(pdd->count(QString::fromUtf8(TemplateMeninggal::Table)), 0);
}

TEST_F(VoterForm, TwoDuplicatesAskTwiceAndOneYesSavesNothing) {
    addResident("0001", "3202104506900001", "ANI", QDate(1990, 6, 5));
    addVoter("1", "0001", QStringLiteral("3202104506900001"), QStringLiteral("LAIN"));
    {
        Row r(P::FieldCount);
        r[P::KTP] = QStringLiteral("9999");
        r[P::Nama] = QStringLiteral("ani");
        r[P::TempatLahir] = QStringLiteral("sukabumi");
        r[P::TanggalLahir] = QDate(1990, 6, 5);
        dpt->insert(QString::fromUtf8(Dpt::Table), r);
    }
    frm_isiDPT* f = form();
    take(f, QStringLiteral("3202104506900001"));
    boxes->push(ui::Answer::Yes);
    boxes->push(ui::Answer::No);
    f->Simpan_Click();
    ASSERT_EQ(boxes->boxes.size(), 2u) << boxes->describe().toStdString();
    EXPECT_TRUE(boxes->boxes[0].text.startsWith("Maaf, data anda kok sama ya ...  \r\nTPS 1, 0001 yakni 3202104506900001 , LAIN , "));
    EXPECT_EQ(voters().size(), 2u);
    EXPECT_TRUE(f->Frame4->title().isEmpty());
    EXPECT_TRUE(f->TXT_NAMA->text().isEmpty());
    // No to both: forced.
    take(f, QStringLiteral("3202104506900001"));
    boxes->push(ui::Answer::No);
    boxes->push(ui::Answer::No);
    f->Simpan_Click();
    EXPECT_EQ(voters().size(), 3u);
}

// Two clerks on one office folder, both entering ANI as a voter. While this clerk's duplicate
// question is open (ANI's NIK is on the list under another name; he forces the save), or while
// nothing is asked and the other program is in the middle of its save as this one saves, the
// other records ANI. ANI is not recorded twice: this clerk is told, and ANI stays on his screen
// for the next save to ask about.
TEST_F(VoterForm, AVoterRecordedElsewhereMeanwhileIsNotRecordedTwice) {
    addResident("0001", "3202104506900001", "ANI", QDate(1990, 6, 5));
    const auto& fields = layouts::dpt().fields;
    const QString recordAni = QStringLiteral("INSERT INTO \"PENDUDUK\" (\"%1\", \"%2\", \"%3\", \"%4\") "
                                             "VALUES ('3', '0009', '3202104506900001', 'ANI')")
                                  .arg(fields[Dpt::TPS].name, fields[Dpt::NoDaftar].name, fields[P::KTP].name,
                                       fields[P::Nama].name);
    enum class When { WhileAsked, WhileSaving };
    for (When when : {When::WhileAsked, When::WhileSaving}) {
        SCOPED_TRACE(when == When::WhileAsked ? "while asked" : "while saving");
        dpt->remove(QString::fromUtf8(Dpt::Table), {});
        if (when == When::WhileAsked) addVoter("1", "0001", QStringLiteral("3202104506900001"), QStringLiteral("LAIN"));
        const size_t listed = voters().size();
        frm_isiDPT* f = form();
        take(f, QStringLiteral("3202104506900001"));
        ASSERT_EQ(f->TXT_NAMA->text(), "ANI");
        boxes->clear();
        if (when == When::WhileAsked) {
            boxes->push(ui::Answer::No);   // record it all the same
            bool recorded = false;
            boxes->whileOpen = [&](const ui::ScriptedDialogs::Box& box) {
                if (recorded || !box.text.startsWith("Maaf, data anda kok sama ya")) return;
                recorded = true;
                db::Database::open(office->path(QString::fromUtf8(dbfile::Dpt)))->exec(recordAni);
            };
            f->Simpan_Click();
            boxes->whileOpen = {};
            ASSERT_TRUE(recorded);
        } else {
            support::LateCommit saving(office->path(QString::fromUtf8(dbfile::Dpt)), recordAni);
            ASSERT_TRUE(saving.written());
            f->Simpan_Click();
        }
        int ani = 0;
        for (const Row& v : voters()) ani += s(v, P::Nama) == QLatin1String("ANI");
        EXPECT_EQ(ani, 1);
        EXPECT_EQ(voters().size(), listed + 1);
        ASSERT_FALSE(boxes->boxes.empty());
        EXPECT_EQ(boxes->last().text, "Maaf, ANI baru saja direkam dari komputer lain sebagai pemilih TPS 3 "
                                      "No. Daftar 0009.\r\nTidak disimpan lagi; simpan sekali lagi untuk memeriksanya.");
        EXPECT_EQ(boxes->last().title, "PERINGATAN !");
        EXPECT_FALSE(boxes->last().unexpected);
        EXPECT_EQ(f->TXT_NAMA->text(), "ANI") << "the voter stays on screen";
        EXPECT_EQ(f->txt_KTP->text(), "3202104506900001");
        f->unload();
        ui::flushDeletedForms();
    }
}

TEST_F(VoterForm, ClearingKeepsCardAndParentsOnRequestAndTheTimerRefills) {
    frm_isiDPT* f = form();
    f->txt_nokk->setText(QStringLiteral("3202000000000001"));
    f->txt_namabpk->setText(QStringLiteral("BAPAK"));
    f->Check1->setChecked(true);
    f->Check1_Click();
    f->Check3->setChecked(true);
    f->Check3_Click();
    EXPECT_FALSE(f->txt_nokk->isEnabled());
    f->bersih();
    EXPECT_EQ(f->txt_nokk->text(), "3202000000000001");
    EXPECT_EQ(f->txt_namabpk->text(), "BAPAK");
    EXPECT_FALSE(f->Check3->isChecked());
    EXPECT_TRUE(f->txt_namabpk->isEnabled());
    f->bersih();
    EXPECT_TRUE(f->txt_namabpk->text().isEmpty());
    EXPECT_EQ(f->txt_ktpbpk->text(), "320210");
    EXPECT_EQ(f->txt_KTP->text(), "");
    f->Timer1_Timer();
    EXPECT_EQ(f->txt_KTP->text(), "320210");
    f->Timer1_Timer();
    EXPECT_EQ(f->l_ktplen->text(), "Proses");
    EXPECT_FALSE(f->Simpan->isEnabled());
}

TEST_F(VoterForm, AutomaticTakeOverWritesAllOrNothing) {
    const char* names[] = {"SATU", "DUA", "TIGA", "EMPAT", "LIMA"};
    for (int i = 0; i < 5; ++i)
        addResident(QStringLiteral("000%1").arg(i + 1), QStringLiteral("320210450690000%1").arg(i + 1),
                    QString::fromUtf8(names[i]), i == 1 ? QDate(2010, 1, 1) : QDate(1990 + i, 6, 5),
                    {{P::GolDarah, QVariant()}, {P::Alamat, QVariant()}});
    frm_isiDPT* f = form();
    f->C_hapus_Click();
    // How many were taken, and why not the others.
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().text, "Pengambilan otomatis selesai: 4 dari 5 penduduk diambil sebagai pemilih.\r\n\r\n"
                                  "Tidak diambil:\r\n- 1 belum cukup umur pada tanggal 15-07-2024");
    EXPECT_EQ(boxes->last().title, "Pemberitahuan");
    auto v = voters();
    ASSERT_EQ(v.size(), 4u);
    const QStringList numbers = {s(v[0], Dpt::NoDaftar), s(v[1], Dpt::NoDaftar), s(v[2], Dpt::NoDaftar),
                                 s(v[3], Dpt::NoDaftar)};
    EXPECT_EQ(numbers, QStringList({"0001", "0003", "0004", "0005"}));
    EXPECT_EQ(s(v[0], Dpt::Kunci), "KRAJAN0020010001");
    EXPECT_EQ(s(v[0], Dpt::TPS), "1");
    EXPECT_EQ(s(v[0], P::Alamat), "");   // no value: empty, never a neighbour's
    EXPECT_EQ(s(v[0], P::FilePhoto), "foto.jpeg");
    EXPECT_TRUE(v[0][P::NamaBapak].isNull());
    EXPECT_EQ(f->Frame3->title(), "oto");
    EXPECT_TRUE(f->Timer1->isEnabled());

    // A second run adds nothing.
    boxes->clear();
    f->C_hapus_Click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Hapus dulu data Daftar Pemilih");
    EXPECT_EQ(voters().size(), 4u);

    // A run whose write fails midway writes nothing.
    dpt->remove(QString::fromUtf8(Dpt::Table), {});
    dpt->exec(QStringLiteral("CREATE TRIGGER penuh BEFORE INSERT ON \"PENDUDUK\" WHEN NEW.\"Nama\" = 'EMPAT' "
                             "BEGIN SELECT RAISE(ABORT, 'disk penuh'); END"));
    boxes->clear();
    f->C_hapus_Click();
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_TRUE(boxes->last().text.startsWith("Pengambilan otomatis gagal"));
    EXPECT_TRUE(voters().empty());
}

// A take-over whose list cannot be read back after a failed write: perhaps taken, told in the data
// layer's words, never under "tidak ada data pemilih yang disimpan"; every voter in, or none.
TEST_F(VoterForm, ATakeOverPerhapsStoredIsNeverToldAsNothingStored) {
    for (int i = 0; i < 3; ++i)
        addResident(QStringLiteral("000%1").arg(i + 1), QStringLiteral("320210450690000%1").arg(i + 1),
                    QStringLiteral("WARGA %1").arg(i), QDate(1990 + i, 6, 5));
    FailingWrites disk;   // before the form opens its files
    frm_isiDPT* f = form();
    size_t taken = 0;
    const QString told = support::toldWhenPerhapsWritten(disk, *boxes, [&] {
        dpt->remove(QString::fromUtf8(Dpt::Table), {});
        f->C_hapus_Click();
        taken = voters().size();
    });
    EXPECT_TRUE(told.startsWith("Data mungkin sudah tersimpan")) << told.toStdString();
    EXPECT_FALSE(told.contains("tidak ada data pemilih yang disimpan")) << told.toStdString();
    EXPECT_TRUE(taken == 0 || taken == 3) << taken;
}

// The take-over on a disk that stays full from each of its writes in turn, the last ones those of
// the settings it changed (the station it gives its voters, the limit date typed): its voters and
// those settings are stored together or not at all, and a run that stores nothing says the disk
// is full. The number proposed after it is the next of the station its voters stand under.
TEST_F(VoterForm, ATakeOverStoresItsSettingsWithItsVotersOrNothing) {
    for (int i = 0; i < 3; ++i)
        addResident(QStringLiteral("000%1").arg(i + 1), QStringLiteral("320210450690000%1").arg(i + 1),
                    QStringLiteral("WARGA %1").arg(i), QDate(1990 + i, 6, 5));
    FailingWrites disk;   // before the form opens its files
    frm_isiDPT* f = form();
    const auto settings = [&] { return db::asText(seting(Setingan::TPS)) + " " + db::asText(seting(Setingan::TanggalDPT)); };
    const QString before = settings();
    bool stored = false;
    for (int n = 1; !stored && n < 200; ++n) {
        SCOPED_TRACE(testing::Message() << "writes from " << n << " on failing");
        boxes->clear();
        f->txt_btgl->setText(QStringLiteral("15-07-2024"));
        disk.failWritesFrom(n, ENOSPC);
        f->C_hapus_Click();
        stored = !disk.failed();
        disk.failWrite(0, 0);
        ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
        const QString told = boxes->last().text;
        if (stored) {
            EXPECT_TRUE(told.startsWith("Pengambilan otomatis selesai: 3 dari 3")) << told.toStdString();
            EXPECT_EQ(voters().size(), 3u);
            EXPECT_EQ(settings(), "1 2024-07-15");
            EXPECT_EQ(f->txt_Induk->text(), "0004");
        } else {
            EXPECT_TRUE(told.startsWith("Pengambilan otomatis gagal, tidak ada data pemilih yang disimpan\r\n"))
                << told.toStdString();
            EXPECT_TRUE(told.endsWith("tidak dapat ditulis: disk penuh")) << told.toStdString();
            EXPECT_TRUE(voters().empty()) << "voters stored without their settings";
            EXPECT_EQ(settings(), before);
        }
        if (HasFailure()) return;
    }
    EXPECT_TRUE(stored) << "the take-over never went through";
}

// A station typed into its box that the disk does not let the settings file keep: the clerk is
// told so in the data layer's words, the box keeps it, and the number proposed is the next of
// that station, the one the save writes into the voter's row, never one of the station stored
// before (0001, which a voter of the typed station holds). Closing on the full disk says so and
// keeps the form open; once the disk writes again, closing stores the station.
TEST_F(VoterForm, AStationTheDiskDidNotStoreIsToldAndGetsNoTakenNumber) {
    for (int i = 1; i <= 3; ++i) addVoter("1", QStringLiteral("000%1").arg(i));
    FailingWrites disk;   // before the form opens its files
    frm_isiDPT* f = form();
    boxes->clear();
    f->TPS->setText(QStringLiteral("1"));
    disk.failWritesFrom(1, ENOSPC);
    f->cmd_akir->click();
    ASSERT_TRUE(disk.failed());
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_TRUE(boxes->last().text.startsWith("Seting pemilih tidak tersimpan:\n")) << boxes->last().text.toStdString();
    EXPECT_TRUE(boxes->last().text.endsWith("tidak dapat ditulis: disk penuh")) << boxes->last().text.toStdString();
    EXPECT_EQ(db::asText(seting(Setingan::TPS)), "3");
    EXPECT_EQ(f->TPS->text(), "1");
    EXPECT_EQ(f->txt_Induk->text(), "0004");

    boxes->clear();
    f->Command4_Click();
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<frm_isiDPT>(), f) << "closed with its station unstored";
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_TRUE(boxes->last().text.startsWith("Seting pemilih tidak tersimpan:\n"));

    disk.failWrite(0, 0);
    boxes->clear();
    f->Command4_Click();
    ui::flushDeletedForms();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(db::asText(seting(Setingan::TPS)), "1");
}

// An excluded occupation corrected in its grid cell: a write the disk refuses is told as not
// saved, with the stored one shown again; one whose file cannot be read back after the failure
// may have been written, and is told in the data layer's words, never under "tidak tersimpan".
TEST_F(VoterForm, AnExcludedOccupationTheDiskStopsIsToldByWhatItLeft) {
    dll->insert(QString::fromUtf8(Pengecualian::Table), {QStringLiteral("TNI")});
    FailingWrites disk;   // before the form opens its files
    frm_isiDPT* f = form();

    disk.failWrite(1, ENOSPC);
    EXPECT_FALSE(f->DBGrid1->setCellText(0, 0, QStringLiteral("POLRI")));
    ASSERT_TRUE(disk.failed());
    disk.failWrite(0, 0);
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_TRUE(boxes->last().text.startsWith("Pekerjaan yang dikecualikan tidak tersimpan:\n")) << boxes->last().text.toStdString();
    EXPECT_EQ(f->DBGrid1->cellText(0, 0), "TNI");
    EXPECT_EQ(db::asText(dll->query(QStringLiteral("SELECT * FROM \"%1\"").arg(QString::fromUtf8(Pengecualian::Table)))
                             .at(0).at(Pengecualian::Pekerjaan)),
              "TNI");

    int n = 0;
    const QString told = support::toldWhenPerhapsWritten(disk, *boxes, [&] {
        f->DBGrid1->setCellText(0, 0, QStringLiteral("POLRI %1").arg(++n));
    });
    EXPECT_TRUE(told.startsWith("Data mungkin sudah tersimpan")) << told.toStdString();
    EXPECT_FALSE(told.contains("tidak tersimpan")) << told.toStdString();
}

// Two residents that look the same: the take-over asks about the second, each choice under the
// word its button shows; "Ya" leaves the second out.
TEST_F(VoterForm, AutomaticTakeOverAsksAboutALookAlikeUnderTheButtonsWords) {
    addResident("0001", "3202104506900001", "ANI", QDate(1990, 6, 5));
    addResident("0002", "3202104506900001", "ANI", QDate(1990, 6, 5));
    frm_isiDPT* f = form();
    boxes->push(ui::Answer::Yes);
    f->C_hapus_Click();
    ASSERT_EQ(boxes->boxes.size(), 2u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->boxes[0].title, "PERINGATAN");
    EXPECT_EQ(boxes->boxes[0].buttons, ui::YesNo);
    EXPECT_TRUE(boxes->boxes[0].text.endsWith("\r\n\r\n\r\nApa pingin mengulangi?\r\n"
                                              "Ya = tidak kerekam dan mengulang isi data lagi\r\n"
                                              "Tidak = Memaksa untuk di rekam"))
        << boxes->boxes[0].text.toStdString();
    EXPECT_EQ(voters().size(), 1u);
}

// Escape at the look-alike never forces it into the list: "Tidak" is the answer that goes on.
TEST_F(VoterForm, AutomaticTakeOverLeavesALookAlikeOutOnEscape) {
    addResident("0001", "3202104506900001", "ANI", QDate(1990, 6, 5));
    addResident("0002", "3202104506900001", "ANI", QDate(1990, 6, 5));
    frm_isiDPT* f = form();
    boxes->pushEscape();
    f->C_hapus_Click();
    ASSERT_GE(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->boxes[0].answer, ui::Answer::Yes);
    EXPECT_EQ(voters().size(), 1u);
}

// A look-alike's question may wait a long while for the clerk: meanwhile the register is not held,
// and another desk saves a resident at once. The question still shows the register as it was read.
TEST_F(VoterForm, AutomaticTakeOverHoldsNoRegisterWhileALookAlikeIsAsked) {
    addResident("0001", "3202104506900001", "ANI", QDate(1990, 6, 5));
    addResident("0002", "3202104506900001", "ANI", QDate(1990, 6, 5));
    addResident("0003", "3202104506900003", "CICI", QDate(1980, 1, 1));
    frm_isiDPT* f = form();
    bool saved = false;
    QString why;
    boxes->whileOpen = [&](const ui::ScriptedDialogs::Box& b) {
        if (b.buttons != ui::YesNo) return;
        try {
            auto desk = db::Database::open(pdd->path());
            const db::BriefWait brief(200);
            desk->update(QString::fromUtf8(Penduduk::Table), db::Criteria::eq(Penduduk::NoInduk, QStringLiteral("0003")),
                         {{Penduduk::Nama, QStringLiteral("CICI RAHAYU")}});
            saved = true;
        } catch (const std::exception& e) {
            why = QString::fromUtf8(e.what());
        }
    };
    boxes->push(ui::Answer::No);
    f->C_hapus_Click();
    boxes->whileOpen = nullptr;
    ASSERT_EQ(boxes->boxes.size(), 2u) << boxes->describe().toStdString();
    EXPECT_TRUE(saved) << why.toStdString();
    const auto v = voters();
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(s(v[2], Penduduk::Nama), "CICI");
}

// The automatic take-over says how many residents it took and why it took none: an empty
// "Batas Tgl Adm" stops it at once, every other run ends with its count and its reasons.
TEST_F(VoterForm, AutomaticTakeOverSaysHowManyItTookAndWhyNotTheOthers) {
    addResident("0001", "3202104506900001", "ANI", QDate(1990, 6, 5));
    addResident("0002", "3202104506900002", "BUDI", QDate(1985, 1, 1), {{P::Pekerjaan, QStringLiteral("TNI")}});
    addResident("0003", "3202104506900003", "CICI", QDate(1980, 1, 1), {{P::Status, QVariant()}});
    dll->remove(QString::fromUtf8(Pengecualian::Table), {});
    dll->insert(QString::fromUtf8(Pengecualian::Table), {QStringLiteral("tni")});
    frm_isiDPT* f = form();
    struct Case {
        const char* limit;
        const char* text;
        int icon;
        size_t taken;
    };
    const Case cases[] = {
        {"",
         "Tidak ada pemilih yang diambil: Batas Tgl Adm masuk desa belum diisi dengan tanggal, jadi tidak ada "
         "penduduk yang memenuhi batas pendaftaran.\r\nIsikan tanggalnya, lalu ulangi.",
         ui::Exclamation, 0},
        {"bukan tanggal",
         "Tidak ada pemilih yang diambil: Batas Tgl Adm masuk desa belum diisi dengan tanggal, jadi tidak ada "
         "penduduk yang memenuhi batas pendaftaran.\r\nIsikan tanggalnya, lalu ulangi.",
         ui::Exclamation, 0},
        {"01-01-2019",
         "Pengambilan otomatis selesai: 0 dari 3 penduduk diambil sebagai pemilih.\r\n\r\nTidak diambil:\r\n"
         "- 3 tercatat masuk desa pada atau sesudah Batas Tgl Adm 01-01-2019",
         ui::Exclamation, 0},
        {"01-06-2024",
         "Pengambilan otomatis selesai: 1 dari 3 penduduk diambil sebagai pemilih.\r\n\r\nTidak diambil:\r\n"
         "- 1 pekerjaannya dikecualikan\r\n"
         "- 1 datanya belum lengkap (NIK, nama, tempat lahir, jenis kelamin, status, RT, RW atau Dukuh)",
         ui::Information, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        dpt->remove(QString::fromUtf8(Dpt::Table), {});
        boxes->clear();
        f->txt_btgl->setText(QString::fromUtf8(c.limit));
        f->C_hapus_Click();
        ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
        EXPECT_EQ(boxes->last().text, QString::fromUtf8(c.text));
        EXPECT_EQ(boxes->last().title, "Pemberitahuan");
        EXPECT_EQ(boxes->last().icon, c.icon);
        EXPECT_EQ(voters().size(), c.taken);
    }
    EXPECT_EQ(s(voters().front(), P::Nama), "ANI");
}

TEST_F(VoterForm, OlderListFileFeedsThreeNiksAndThenSaysSo) {
    addResident("0001", "3202104506900001", "ANI", QDate(1990, 6, 5));
    const QString file = office->path(QStringLiteral("calonDPT.mdb"));
    {
        auto c = db::Database::open(file, true);
        c->createTable({QStringLiteral("Data"), {{QStringLiteral("No")}, {QStringLiteral("NIK")}}});
        for (const char* nik : {"3202104506900001", "3202104506900077", "3202104506900078"})
            c->insert(QStringLiteral("Data"), {QStringLiteral("1"), QString::fromUtf8(nik)});
    }
    frm_isiDPT* f = form();
    f->Dir1->setPath(office->programDir());
    ASSERT_EQ(f->File1->fileNames(), QStringList{"calonDPT.mdb"});
    ASSERT_TRUE(f->File1->setFileName(QStringLiteral("calonDPT.mdb")));
    f->File1_Click();
    EXPECT_EQ(f->Label25->text(), "Terdapat data sebanyak 3");
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().title, "Pemberitahuan");
    QStringList seen;
    for (int i = 0; i < 3; ++i) {
        f->txt_KTP->setText(QStringLiteral("320210"));
        f->feed(false);
        seen << f->Label25->text();
        if (i == 0) {
            EXPECT_EQ(f->TXT_NAMA->text(), "ANI");
        }
    }
    EXPECT_EQ(seen, QStringList({"Jumlah data sebanyak 2", "Jumlah data sebanyak 1", "Jumlah data sebanyak 0"}));
    boxes->clear();
    f->txt_KTP->setText(QStringLiteral("320210"));
    f->feed(false);
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Maaf, file bantuan tidak terpilih");
}

}  // namespace
