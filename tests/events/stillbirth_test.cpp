// The stillbirth form: opening behind the gate, lists and defaults, the entry rules, the save
// with its letter in one transaction, and the number shared with the birth letters.

#include "birth_fixture.h"
#include "common/LetterNumber.h"
#include "support/DiskRefusal.h"
#include "support/TemplateFields.h"

#include <QDir>
#include <QFile>

#include "events/frm_Kelahiranmati.h"
#include "platform/ui/Keys.h"
#include "register/Frm_cari.h"

namespace {

using birth::Row;

QString at(const Row& r, int f) { return f < int(r.size()) ? db::asText(r[f]) : QString("<none>"); }

// Builds on the birth form's fixture, so one test can save births and stillbirths against the same
// office folder, number counter and letter log.
class Stillbirth : public birth::BirthForm {
protected:
    void SetUp() override {
        // The base set-up comes first: the lists and the database below are written through the
        // office folder it prepares.
        BirthForm::SetUp();
        // The sizes of these lists matter to the tests: two reasons here are the two entries
        // expected later in txt_sebab.
        list(lookup::MeninggalAlasan::Table, {{1, "SAKIT"}, {2, "LAINNYA"}});
        list(lookup::MeninggalPenentu::Table, {{1, "BIDAN"}});
        list(lookup::Penguburan::Table, {{1, "DIKUBUR"}});
        mati = office->open(QString::fromUtf8(dbfile::Lahirmati));
        // Empty criteria match every row, so each test starts with no stillbirths and can take the
        // rows it finds as its own.
        mati->remove(QString::fromUtf8(Lahirmati::Table), {});
    }
    // Opens the form the way a clerk does: main menu, form, then the password gate that the first
    // activation raises. Tests that need the gate unanswered open the form themselves.
    frm_Kelahiranmati* stillForm() {
        mainMenu();
        auto* f = forms::get<frm_Kelahiranmati>();
        f->show();
        f->activate();
        auto* gate = forms::find<Frm_Pasword>();
        // An ASSERT cannot be used in a function that returns a value, so the missing gate is
        // recorded here and the block below is skipped.
        EXPECT_NE(gate, nullptr);
        if (gate) {
            gate->txt_pasword->setText(QStringLiteral("pend123"));
            gate->keRja();
            // The closed gate is deleted here, so a later search for forms or for the key target
            // does not meet it.
            ui::flushDeletedForms();
        }
        return f;
    }
    // Fills the form but not the position in the family card; tests that look at it choose it
    // themselves. Names are in mixed case and the reporter is 60 letters long on purpose, so the
    // save test can see what is upper-cased and cut to 50.
    void fillStill(frm_Kelahiranmati* f) {
        f->TXT_NAMA->setText("Bayi Ny. Siti");
        f->txt_tgllhr->setValue(QDate(2026, 2, 27));
        f->txt_kelamin->setEditText("Laki - Laki");
        f->txt_namabpk->setText("Budi");
        f->txt_namaibu->setText("Siti");
        f->txt_rt->setEditText("003");
        f->txt_rw->setEditText("001");
        f->txt_dukuh->setEditText("Kulon");
        f->TXT_ALAMAT->setText("Jl. Mawar");
        f->txt_pelapor->setText(QString(60, 'a'));
        f->txt_sebab->setEditText("SAKIT");
        f->txt_lamamati->setEditText("07");
        // The timer's work is run by hand, so the state of the save button follows the boxes
        // without waiting for a real tick.
        f->Timer1_Timer();
    }
    // The last number taken is the second field of the counter table's first row. It stands at 41
    // before any save, so the first letter of a test gets 42.
    long long counter() const { return db::asInteger(log->select(QString::fromUtf8(NomorSurat::Table))[0][1]); }
    db::DatabasePtr mati;
};

TEST_F(Stillbirth, GateListsAndDefaultsOnceAndTheDateOfTheFirstActivation) {
    mainMenu();
    auto* f = forms::get<frm_Kelahiranmati>();
    f->show();
    f->activate();
    EXPECT_EQ(forms::find<Frm_Pasword>()->l_index->text(), "Lahirmati");
    EXPECT_FALSE(f->isEnabled());
    // Behind the unanswered gate the sex list is still empty, while the ten entries of the next
    // box are there from the start.
    EXPECT_EQ(f->txt_kelamin->count(), 0);
    EXPECT_EQ(f->txt_lamamati->count(), 10);
    // Closing the gate without a password takes the stillbirth form away with it and gives the
    // main menu back.
    forms::find<Frm_Pasword>()->tutup();
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<frm_Kelahiranmati>(), nullptr);
    EXPECT_TRUE(forms::find<Menu_Utama>()->isEnabled());

    // The defaults are changed before the form opens again. The 7 has no entry in its list and the
    // 1 gives PEREMPUAN, which shows that a bad default does not stop the ones after it.
    set->update(QString::fromUtf8(SetKelahiran::Table), {}, {{SetKelahiran::Warga, "7"}, {SetKelahiran::Kelamin, "1"}});
    f = stillForm();
    EXPECT_EQ(f->caption(), "Data Lair Mati");
    EXPECT_EQ(f->l_kode->text(), "UNLOAD");
    EXPECT_EQ(ui::keyTarget(), f->TXT_NAMA);
    EXPECT_EQ(f->txt_tgllhr->value(), QDate(2026, 3, 2));
    EXPECT_EQ(f->txt_kodepos->text(), "43193");
    EXPECT_EQ(f->txt_sebab->count(), 2);
    EXPECT_EQ(f->txt_posisi->count(), 3);
    EXPECT_EQ(f->txt_hubpelapor->count(), 4);
    EXPECT_EQ(f->txt_wargabpk->currentText(), "");            // outside its list: that box only
    EXPECT_EQ(f->txt_kelamin->currentText(), "PEREMPUAN");   // later defaults still apply
    EXPECT_EQ(f->c_kelahiran->currentText(), "TUNGGAL");
    EXPECT_FALSE(f->c_anakke->isEnabled());
    // Later activations: lists once, a picked date stays (also the old design date).
    f->txt_tgllhr->setValue(QDate(2009, 5, 31));
    // Going to the menu and back makes a second activation; without it the checks below would only
    // repeat the state of the first.
    forms::get<Menu_Utama>()->activate();
    f->activate();
    EXPECT_EQ(f->txt_sebab->count(), 2);
    EXPECT_EQ(f->txt_tgllhr->value(), QDate(2009, 5, 31));
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

// The hamlet list holds the hamlets whose village is written exactly as the office's.
TEST_F(Stillbirth, HamletListComparesTheVillageExactly) {
    // Of the five hamlets, KIDUL fails by letter case, WETAN by a trailing blank and PASIR by
    // another village. KRAJAN and KULON remain, in table order.
    list(lookup::Dukuh::Table, {{"a", "KRAJAN", "SUKAMAJU"},
                                {"b", "KIDUL", "Sukamaju"},
                                {"c", "WETAN", "SUKAMAJU "},
                                {"d", "PASIR", "LAIN"},
                                {"e", "KULON", "SUKAMAJU"}});
    frm_Kelahiranmati* f = stillForm();
    QStringList shown;
    for (int i = 0; i < f->txt_dukuh->count(); ++i) shown << f->txt_dukuh->itemText(i);
    EXPECT_EQ(shown, QStringList({"KRAJAN", "KULON"}));
}

TEST_F(Stillbirth, EntryRules) {
    // The only card number given here is KKAYAH, so the lookup by the father's number has a card
    // to bring along, and KKBARU can stand for a card without members.
    addResident("000012", "3202101508850003", "AHMAD", {{Penduduk::NoKK, "KKAYAH"}, {Penduduk::UrutKK, "2"}});
    frm_Kelahiranmati* f = stillForm();
    // The fixed kind empties and locks the order; a free kind unlocks it.
    ui::setListIndex(f->c_kelahiran, 0);
    EXPECT_FALSE(f->c_anakke->isEnabled());
    EXPECT_EQ(f->c_anakke->currentText(), "");
    ui::setListIndex(f->c_kelahiran, 1);
    EXPECT_TRUE(f->c_anakke->isEnabled());
    // A first member gets the second entry of the position box.
    f->txt_nokk->setText("KKBARU");
    f->AUTOURUTKK();
    EXPECT_EQ(f->txt_urutkk->currentText(), "1");
    EXPECT_EQ(f->txt_posisi->currentText(), "ANAK");
    // The father by number: his card taken silently over the prefix, his name also the reporter.
    f->txt_nokk->setText("3202");
    // The short number 12 finds resident 000012, so the clerk need not type the leading zeros.
    f->txt_indukbpk->setText("12");
    // Keys go to the box that has the focus, so it must be set before Enter is sent; the same
    // holds for each box below.
    f->txt_indukbpk->setFocus();
    ui::sendKey(Qt::Key_Return);
    EXPECT_EQ(f->txt_namabpk->text(), "AHMAD");
    EXPECT_EQ(f->txt_pelapor->text(), "AHMAD");
    EXPECT_EQ(f->txt_nokk->text(), "KKAYAH");
    EXPECT_EQ(ui::keyTarget(), f->txt_ktpibu);
    // Names are upper-cased on Enter; parents' dates are checked.
    f->TXT_NAMA->setText("bayi");
    f->TXT_NAMA->setFocus();
    ui::sendKey(Qt::Key_Return);
    EXPECT_EQ(f->TXT_NAMA->text(), "BAYI");
    // A date typed without leading zeros is accepted and rewritten: 5-3-1980 becomes 05-03-1980,
    // with no message.
    f->txt_tanggalibu->setText("5-3-1980");
    f->txt_tanggalibu->setFocus();
    ui::sendKey(Qt::Key_Return);
    EXPECT_EQ(f->txt_tanggalibu->text(), "05-03-1980");
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    // The picker's hand-over of the mother shows the form with her boxes filled.
    f->Command2->click();
    auto* cari = forms::find<Frm_cari>();
    ASSERT_NE(cari, nullptr);
    // The label tells the picker which form and which parent asked, and so where the chosen
    // resident is handed back.
    EXPECT_EQ(cari->l_index->text(), "Data Lahir Mati Ibu");
    cari->moveTo(0);
    cari->Agi();
    ui::flushDeletedForms();
    EXPECT_EQ(f->txt_namaibu->text(), "AHMAD");
    EXPECT_EQ(f->txt_nokk->text(), "KKAYAH");
}

// A parent found in the register: the address line sets the village apart from the RW with a
// comma, as the district and the regency.
TEST_F(Stillbirth, ParentsAddressLineSeparatesTheVillage) {
    using namespace Penduduk;
    // This resident has a province and the next has none; neither expected line shows one, as the
    // address ends with the regency.
    addResident("000012", "3202101508850003", "AHMAD",
                {{RT, "001"}, {RW, "002"}, {Dukuh, "KRAJAN"}, {Desa, "SUKAMAJU"},
                 {Kecamatan, "CIREUNGHAS"}, {Kabupaten, "SUKABUMI"}, {Propinsi, "JAWA BARAT"}});
    addResident("000013", "3202105508900004", "SITI",
                {{RT, "003"}, {RW, "001"}, {Dukuh, "KULON"}, {Desa, "SUKAMAJU"},
                 {Kecamatan, "CIREUNGHAS"}, {Kabupaten, "SUKABUMI"}});
    frm_Kelahiranmati* f = stillForm();
    // Types into a box and presses Enter, which is what starts the lookup; setting the text alone
    // is not enough for these checks.
    const auto enter = [](QLineEdit* box, const char* text) {
        box->setText(QString::fromUtf8(text));
        box->setFocus();
        ui::sendKey(Qt::Key_Return);
    };
    enter(f->txt_indukbpk, "12");   // the father by register number
    EXPECT_EQ(f->txt_alamatbpk->text(), "Dukuh KRAJAN RT001 RW002, Ds. SUKAMAJU, Kec. CIREUNGHAS, Kab. SUKABUMI");
    enter(f->txt_ktpibu, "3202105508900004");   // the mother by NIK
    EXPECT_EQ(f->txt_alamatibu->text(), "Dukuh KULON RT003 RW001, Ds. SUKAMAJU, Kec. CIREUNGHAS, Kab. SUKABUMI");
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

// A parent handed over by the picker: the father's back title follows his name after a blank,
// the mother's after a comma and a blank, and the save keeps them so; a parent looked up by
// number gets the comma either way.
TEST_F(Stillbirth, HandedOverParentsCarryTheirBackTitleEachAfterItsOwnSeparator) {
    using namespace Penduduk;
    addResident("000012", "3202101508850003", "AHMAD", {{GelarDepan, "H."}, {GelarBelakang, "S.Pd"}});
    addResident("000013", "3202105508900004", "SITI", {{GelarBelakang, "S.E."}});
    addResident("000014", "3202101508850005", "BUDI", {{GelarDepan, "Ir."}});
    // The rows are taken in the order the residents were added, so index 0 is AHMAD, 1 is SITI and
    // 2 is BUDI in the cases below.
    const std::vector<Row> people = rows();
    frm_Kelahiranmati* f = stillForm();
    const struct {
        size_t person;
        bool bapak;
        const char* name;
    } cases[] = {
        {0, true, "H. AHMAD S.Pd"}, {0, false, "H. AHMAD, S.Pd"},
        {1, true, "SITI S.E."},     {1, false, "SITI, S.E."},
        {2, true, "Ir. BUDI"},      {2, false, "Ir. BUDI"},
    };
    // Each person is handed over once as father and once as mother. BUDI has no back title, so his
    // name must end without any separator in both roles.
    for (const auto& c : cases) {
        f->serahOrangTua(c.bapak, people.at(c.person), QStringLiteral("ALAMAT"));
        EXPECT_EQ((c.bapak ? f->txt_namabpk : f->txt_namaibu)->text(), c.name)
            << (c.bapak ? "father " : "mother ") << c.person;
    }

    // Saved: the father and the mother as handed over.
    fillStill(f);
    // The hand-over must follow fillStill, which would otherwise overwrite both names with its
    // own.
    f->serahOrangTua(true, people[0], QStringLiteral("ALAMAT"));
    f->serahOrangTua(false, people[1], QStringLiteral("ALAMAT"));
    ui::setListIndex(f->txt_posisi, 1);
    f->Timer1_Timer();
    ASSERT_TRUE(f->Simpan->isEnabled());
    f->Simpan->click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    const auto saved = mati->select(QString::fromUtf8(Lahirmati::Table));
    ASSERT_EQ(saved.size(), 1u);
    // The save upper-cases the title too, S.Pd to S.PD, but keeps the blank for the father and the
    // comma for the mother.
    EXPECT_EQ(at(saved[0], Lahirmati::NamaBapak), "H. AHMAD S.PD");
    EXPECT_EQ(at(saved[0], Lahirmati::NamaIbu), "SITI, S.E.");

    // Looked up by register number, the father's back title follows a comma.
    ui::flushDeletedForms();
    f = stillForm();
    f->txt_indukbpk->setText(QStringLiteral("12"));
    f->txt_indukbpk->setFocus();
    ui::sendKey(Qt::Key_Return);
    EXPECT_EQ(f->txt_namabpk->text(), "H. AHMAD, S.Pd");
}

TEST_F(Stillbirth, SaveWritesTheRegisterTheLogAndTheLetterTogether) {
    frm_Kelahiranmati* f = stillForm();
    fillStill(f);
    ui::setListIndex(f->txt_posisi, 1);
    // Hour, minute and second all differ, so the record code shows their order: the date 20260302,
    // then second 09, minute 07 and hour 14, giving 20260302090714.
    office->clock().set(QDateTime(QDate(2026, 3, 2), QTime(14, 7, 9)));
    ASSERT_TRUE(f->Simpan->isEnabled());
    f->Simpan->click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    const auto rows = mati->select(QString::fromUtf8(Lahirmati::Table));
    ASSERT_EQ(rows.size(), 1u);
    const Row& r = rows[0];
    EXPECT_EQ(at(r, Lahirmati::KodeRekam), "20260302090714");
    EXPECT_EQ(at(r, Lahirmati::Nama), "BAYI NY. SITI");
    EXPECT_EQ(at(r, Lahirmati::JenisKelamin), "L");
    EXPECT_EQ(at(r, Lahirmati::Pelapor), QString(50, 'A'));
    EXPECT_EQ(at(r, Lahirmati::LamaKandungan), "07");
    // The second entry of the list, index 1, is stored as 2: the register counts positions from
    // one.
    EXPECT_EQ(db::asInteger(r[Lahirmati::PosisiDalamKK]), 2);
    EXPECT_EQ(at(r, 11), "");
    const auto data = log->select(QString::fromUtf8(LogData::Table));
    ASSERT_EQ(data.size(), 1u);
    // The log row carries the register row's record code, which ties the two together.
    EXPECT_EQ(at(data[0], LogData::Pengenal), "20260302090714");
    // The log keeps the name as typed, while the register row above holds it in capitals.
    EXPECT_EQ(at(data[0], LogData::Uraian), "Laporan Lahir Mati Bayi Ny. Siti RT003/001 Dukuh Kulon");
    EXPECT_EQ(counter(), 42);
    const auto ll = log->select(QString::fromUtf8(LogSurat::Table));
    ASSERT_EQ(ll.size(), 1u);
    EXPECT_EQ(at(ll[0], LogSurat::Uraian), "Surat Lair Mati dari Siti + Budi");
    EXPECT_EQ(at(ll[0], LogSurat::Kelompok), "1");
    auto ket = office->open(QString::fromUtf8(dbfile::Keterangan));
    const Row mr = ket->select(QString::fromUtf8(OfficeAddressList::Table))[0];
    EXPECT_EQ(at(mr, 6), "42");
    EXPECT_EQ(at(mr, 15), "Jl. MawarRT003 RW001 Dukuh Kulon");
    EXPECT_EQ(at(mr, 17), "desa");
    // The day name belongs to the birth date, Friday 27 February 2026, with its Javanese market
    // day, and not to the Monday on which the form is saved.
    EXPECT_EQ(at(mr, 22), "Jum'at Kliwon");
    EXPECT_EQ(at(mr, 70), "474.1");
    // A successful save closes the form; the refusals tested further down leave it open.
    EXPECT_EQ(forms::find<frm_Kelahiranmati>(), nullptr);
    ASSERT_EQ(documentsOpened().size(), 1);
    office::Letter letter;
    ASSERT_TRUE(letter.open(documentsOpened()[0]));
    // The letter number joins the code 474.1, the number 42 taken by this save, the office code,
    // and the month and year of the save, not of the birth.
    EXPECT_TRUE(letter.text().contains("474.1/42/512.71/03/2026"));
    EXPECT_TRUE(letter.text().contains("SAKIT"));
}

// A commit past its point: the stillbirth may be saved with the number it took; no letter is
// made, and the clerk reads where that number shows.
TEST_F(Stillbirth, ACommitPastItsPointSaysWhereTheNumberItMayHaveTakenShows) {
    frm_Kelahiranmati* f = stillForm();
    fillStill(f);
    ui::setListIndex(f->txt_posisi, 1);
    // The failure is armed only after the form is open and filled, so it can hit nothing but the
    // save.
    FailingWrites disk;
    disk.failFolderSyncAfterCommit();
    f->Simpan->click();
    ASSERT_TRUE(disk.failed());
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().text,
              db::CommitUnknown(QStringLiteral("disk gagal menulisnya")).message() + letternumber::mayBeTaken(42));
    // The row and the counter are both there although the save reported trouble, which is why the
    // message may not say that nothing was stored.
    EXPECT_EQ(mati->select(QString::fromUtf8(Lahirmati::Table)).size(), 1u);
    EXPECT_EQ(counter(), 42);
    EXPECT_TRUE(documentsOpened().isEmpty());
    EXPECT_EQ(f->TXT_NAMA->text(), "Bayi Ny. Siti") << "the form as typed";
}

TEST_F(Stillbirth, TheLetterWritesEveryFieldItsTemplateAsks) {
    frm_Kelahiranmati* f = stillForm();
    fillStill(f);
    ui::setListIndex(f->txt_posisi, 1);
    f->Simpan->click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    auto ket = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Keterangan)));
    // Compares the fields the template asks for with those in the merge file; a failure prints the
    // names that were not written.
    EXPECT_EQ(templatefields::missing(templatefields::asked("2009071001.des"), templatefields::written(*ket)), "");
}

TEST_F(Stillbirth, SexCodes) {
    // Either word for a woman gives P whatever its letter case; an unknown sex and an empty box
    // both give a dash.
    const std::pair<const char*, const char*> cases[] = {
        {"Laki - Laki", "L"}, {"Perempuan", "P"}, {"wanita", "P"}, {"Tidak Tahu", "-"}, {"", "-"}};
    for (const auto& [shown, code] : cases) {
        frm_Kelahiranmati* f = stillForm();
        fillStill(f);
        f->txt_kelamin->setEditText(shown);
        f->Simpan_Click();
        const auto rows = mati->select(QString::fromUtf8(Lahirmati::Table));
        ASSERT_FALSE(rows.empty());
        // The rows of earlier rounds stay in the table, so the last one is the row this round
        // saved.
        EXPECT_EQ(at(rows.back(), Lahirmati::JenisKelamin), code) << shown;
        // Everything is unloaded so that the next round starts from a new menu, form and gate.
        forms::unloadAll();
    }
}

TEST_F(Stillbirth, RefusalsWriteNothing) {
    {
        frm_Kelahiranmati* f = stillForm();
        fillStill(f);
        // The right is taken away after the gate was passed, so it is the save itself that checks
        // it.
        forms::get<Menu_Utama>()->L_SETAKTIVE = "PENDUDUK";
        f->Simpan_Click();
        ASSERT_EQ(boxes->boxes.size(), 1u);
        EXPECT_EQ(boxes->last().text, "Maaf, perubahan data tidak kami izinkan");
        EXPECT_EQ(boxes->last().title, "PERINGATAN");
        EXPECT_EQ(boxes->last().icon, ui::Critical);
        EXPECT_EQ(f->l_kode->text(), "UNLOAD");
        forms::unloadAll();
    }
    // Without the letter's template the save must stop before its first write: no register row, no
    // log row, and the counter still at 41.
    QFile::remove(office->path("2009071001.des"));
    frm_Kelahiranmati* f = stillForm();
    fillStill(f);
    // The message of the first refusal is dropped, so the count of one below belongs to the
    // missing template alone.
    boxes->clear();
    f->Simpan_Click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Pendukung belum ketemu");
    EXPECT_EQ(boxes->last().title, "ERROR SYSTEM");
    EXPECT_TRUE(mati->select(QString::fromUtf8(Lahirmati::Table)).empty());
    EXPECT_TRUE(log->select(QString::fromUtf8(LogData::Table)).empty());
    EXPECT_EQ(counter(), 41);
    EXPECT_NE(forms::find<frm_Kelahiranmati>(), nullptr);
}

// A birth, a stillbirth and another birth are saved in turn. They take 42, 43 and 44 from one
// counter, and all three log rows carry group 1.
TEST_F(Stillbirth, SharesTheNumbersOfTheBirthLetters) {
    {
        Frm_Kelahiran* b = form();
        fill(b);
        b->Simpan_Click();
    }
    {
        frm_Kelahiranmati* f = stillForm();
        fillStill(f);
        f->Simpan_Click();
    }
    {
        Frm_Kelahiran* b = form();
        fill(b);
        // The second birth gets a NIK of its own, so that it is not the same person as the first.
        b->txt_KTP->setText("3202106702260002");
        b->Simpan_Click();
    }
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    const auto ll = log->select(QString::fromUtf8(LogSurat::Table));
    ASSERT_EQ(ll.size(), 3u);
    EXPECT_EQ(at(ll[0], LogSurat::Nomor), "42");
    EXPECT_EQ(at(ll[1], LogSurat::Nomor), "43");
    EXPECT_TRUE(at(ll[1], LogSurat::Uraian).startsWith("Surat Lair Mati"));
    EXPECT_EQ(at(ll[2], LogSurat::Nomor), "44");
    for (const auto& r : ll) EXPECT_EQ(at(r, LogSurat::Kelompok), "1");
}

}  // namespace

namespace {

// Saves a picture for a person to look at. Nothing compares it; the test fails only if the form
// cannot be drawn or the file cannot be written.
TEST_F(Stillbirth, PictureOfTheForm) {
    frm_Kelahiranmati* f = stillForm();
    fillStill(f);
    // Pending events are delivered first, so layout changes still waiting from the filling are in
    // the picture.
    QCoreApplication::sendPostedEvents();
    const QImage image = f->grab().toImage();
    ASSERT_FALSE(image.isNull());
    const QString dir = TempOffice::buildDir() + QStringLiteral("/screens");
    // Saving an image does not create its folder, so the folder is made first; an existing one
    // does no harm.
    QDir().mkpath(dir);
    EXPECT_TRUE(image.save(dir + QStringLiteral("/frm_Kelahiranmati.png")));
}

}  // namespace
