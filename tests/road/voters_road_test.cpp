// The road of the voter list: from the login through "Pe&milih", "Mengisikan Daftar Pemilih"
// and its password, a resident taken by NIK and one through the picker, both saved; a newcomer
// taken by the NIK of another regency; the list opened with "LIHAT DAFTAR DPT", a voter found by
// name, a polling station printed into its workbook; back in the entry form when the list closes.

#include "road_fixture.h"

#include "common/Voters.h"

#include "platform/office/SpreadsheetReader.h"
#include "platform/sys/Paths.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FileLists.h"
#include "support/RoadDialogs.h"
#include "exchange/frm_importpnddk.h"
#include "voters/FRM_CARITPS.h"
#include "voters/frm_hapusdpt.h"
#include "voters/frm_isiDPT.h"

namespace {

using road::at;
using road::Road;
using road::Row;

class VotersRoad : public Road {
protected:
    void SetUp() override {
        Road::SetUp();
        using namespace Penduduk;
        // Registered long before the list's closing date; the station and the age of a voter.
        pdd->update(QString::fromUtf8(Table), {}, {{TglMasukDs, QDate(2020, 1, 1)}, {Status, "KAWIN"}});
        set->update(QString::fromUtf8(Setingan::Table), {},
                    {{Setingan::TPS, "3"}, {Setingan::UsiaPemilih, "17"},
                     {Setingan::TanggalSampai, QDate(2026, 4, 1)}, {Setingan::TanggalDPT, QDate(2026, 3, 1)}});
        dpt = office->open(QString::fromUtf8(dbfile::Dpt));
        dpt->remove(QString::fromUtf8(Dpt::Table), {});
    }
    void TearDown() override {
        dpt.reset();
        Road::TearDown();
    }
    db::DatabasePtr dpt;
};

TEST_F(VotersRoad, VotersTakenByNikAndPickerFoundInTheListAndAStationPrinted) {
    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    chooseWithMouse(m, {"menu1000_st", "menu1001_st"});   // "Pe&milih" > "Mengisikan &Daftar Pemilih"
    auto* f = forms::find<frm_isiDPT>();
    ASSERT_NE(f, nullptr) << "the menu opened no voter entry form";
    EXPECT_FALSE(f->isEnabled()) << "the form waits behind its gate";
    passGate("isiDPT");
    ASSERT_TRUE(f->isEnabled());
    EXPECT_EQ(f->TPS->text(), "3");

    // The first voter by NIK: typed whole, Enter looks the resident up.
    retype(f->txt_KTP, QStringLiteral("3202101508850003"));
    key(Qt::Key_Return);
    EXPECT_EQ(f->TXT_NAMA->text(), "AHMAD");
    EXPECT_EQ(f->txt_Induk->text(), "000001");   // the first voter number of station 3
    shot(f, QStringLiteral("road_frm_isiDPT"));
    // The lookup puts the cursor on "Simpan"; the Enter that did it saved nothing, the next saves.
    EXPECT_EQ(focused(), "Simpan");
    EXPECT_EQ(dpt->count(QString::fromUtf8(Dpt::Table)), 0);
    key(Qt::Key_Return);
    ASSERT_EQ(dpt->count(QString::fromUtf8(Dpt::Table)), 1) << boxes->describe().toStdString();

    // The second through the picker: found by name, handed over after the question.
    boxes->push(ui::Answer::Yes);
    pickResident(f->CAri, QStringLiteral("DPT"), QStringLiteral("SITI"));
    EXPECT_EQ(boxes->last().text, "Data Induk 000002 dimasukkan");
    EXPECT_EQ(f->TXT_NAMA->text(), "SITI");
    EXPECT_EQ(f->formState(), ui::WindowState::Normal) << "the picker's closing gives the form back";
    click(f->Simpan);
    const auto voters = dpt->select(QString::fromUtf8(Dpt::Table));
    ASSERT_EQ(voters.size(), 2u) << boxes->describe().toStdString();
    EXPECT_EQ(at(voters[0], Penduduk::Nama), "AHMAD");
    EXPECT_EQ(at(voters[1], Penduduk::Nama), "SITI");
    EXPECT_EQ(at(voters[1], Dpt::NoDaftar), "000002");
    EXPECT_EQ(at(voters[1], Dpt::Kunci), "3000002");

    // "LIHAT DAFTAR DPT": the list over the entry form, which waits minimised.
    click(f->Command3);
    auto* w = forms::find<FRM_CARITPS>();
    ASSERT_NE(w, nullptr) << "no voter list";
    EXPECT_EQ(f->formState(), ui::WindowState::Minimized);
    EXPECT_EQ(w->DBGrid1->rowCount(), 2);
    click(w->Txt_cari);
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_Delete);
    type(QStringLiteral("sit"));
    ASSERT_TRUE(w->hasCurrent());
    // The detail follows the current row at the list's next tick.
    EXPECT_TRUE(road::waitFor([w] { return w->l_nama->text() == "SITI"; })) << w->l_nama->text().toStdString();
    EXPECT_EQ(w->l_kelamin->text(), "3202105508900004");
    shot(w, QStringLiteral("road_FRM_CARITPS"));

    // A station printed: its number, one birth column, one address column.
    boxes->pushText(QStringLiteral("3"));
    boxes->push(ui::Answer::Yes);
    boxes->push(ui::Answer::No);
    click(w->Command1);
    ASSERT_FALSE(w->lastExport.isEmpty()) << boxes->describe().toStdString();
    office::SpreadsheetReader book;
    ASSERT_TRUE(book.open(w->lastExport));
    const auto sheet = book.readAll(QStringLiteral("TPS"));
    ASSERT_GE(sheet.size(), 17u);
    EXPECT_EQ(sheet[15][2].toString(), "AHMAD");
    EXPECT_EQ(sheet[16][2].toString(), "SITI");
    EXPECT_EQ(sheet[16][1].toString(), "3202105508900004");

    // Closing the list gives the entry form back with the cursor in its NIK box.
    click(w->Command4);
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<FRM_CARITPS>(), nullptr);
    EXPECT_EQ(f->formState(), ui::WindowState::Normal);
    EXPECT_EQ(focused(), "txt_KTP");
}

// A newcomer from another regency, in the register with the NIK he brought (his old region's
// code in front): that NIK typed whole and Enter take him as it stands, and he is saved as a
// voter. Only an entry shorter than a NIK gets the village's prefix.
TEST_F(VotersRoad, ANewcomersWholeNikFromAnotherRegencyTakesHim) {
    addResident("000004", "3273011203800005", "DEDI PENDATANG",
                {{Penduduk::JenisKelamin, "L"}, {Penduduk::TempatLahir, "BANDUNG"},
                 {Penduduk::TanggalLahir, QDate(1980, 3, 12)}, {Penduduk::Status, "KAWIN"},
                 {Penduduk::TglMasukDs, QDate(2020, 1, 1)}, {Penduduk::Dukuh, "KRAJAN"},
                 {Penduduk::RT, "002"}, {Penduduk::RW, "001"}});
    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    chooseWithMouse(m, {"menu1000_st", "menu1001_st"});   // "Pe&milih" > "Mengisikan &Daftar Pemilih"
    auto* f = forms::find<frm_isiDPT>();
    ASSERT_NE(f, nullptr) << "the menu opened no voter entry form";
    passGate("isiDPT");
    ASSERT_TRUE(f->isEnabled());

    retype(f->txt_KTP, QStringLiteral("3273011203800005"));
    key(Qt::Key_Return);
    EXPECT_EQ(f->txt_KTP->text(), "3273011203800005") << "the NIK typed was rewritten";
    EXPECT_EQ(f->TXT_NAMA->text(), "DEDI PENDATANG");
    EXPECT_EQ(focused(), "Simpan");
    key(Qt::Key_Return);
    const auto voters = dpt->select(QString::fromUtf8(Dpt::Table));
    ASSERT_EQ(voters.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(at(voters[0], Penduduk::KTP), "3273011203800005");
    EXPECT_EQ(at(voters[0], Penduduk::Nama), "DEDI PENDATANG");
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

// An older list taken as a clerk does: drive C picked in the drive list, its folders opened by
// double-clicks, the file clicked; a click on the NIK count then feeds the list's first NIK.
TEST_F(VotersRoad, AnOlderListChosenInTheDriveFolderAndFileListsFeedsItsFirstNik) {
    const QString folder = QDir::cleanPath(sys::driveC()) + QStringLiteral("/PEMILU/2019");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString older = folder + QStringLiteral("/calonDPT.mdb");
    {
        auto c = db::Database::open(older, true);
        c->createTable({QStringLiteral("Data"), {{QStringLiteral("No")}, {QStringLiteral("NIK")}}});
        c->insert(QStringLiteral("Data"), {QStringLiteral("1"), QStringLiteral("3202101508850003")});
        c->insert(QStringLiteral("Data"), {QStringLiteral("2"), QStringLiteral("3202105508900004")});
    }
    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    chooseWithMouse(m, {"menu1000_st", "menu1001_st"});
    auto* f = forms::find<frm_isiDPT>();
    ASSERT_NE(f, nullptr);
    passGate("isiDPT");
    ASSERT_TRUE(f->isEnabled());

    const int c = f->Drive1->findData(QDir::cleanPath(sys::driveC()));
    ASSERT_GE(c, 0) << "drive C is not listed";
    ASSERT_TRUE(road::pick(f->Drive1, f->Drive1->itemText(c)));
    EXPECT_TRUE(road::waitFor([f] { return f->Dir1->path() == QDir::cleanPath(sys::driveC()); }));
    walkTo(f->Dir1, folder);
    ASSERT_EQ(f->File1->fileNames(), QStringList{"calonDPT.mdb"});
    ASSERT_TRUE(road::clickEntry(f->File1, QStringLiteral("calonDPT.mdb")));
    EXPECT_EQ(f->l_file->text(), older);
    EXPECT_EQ(f->Label25->text(), "Terdapat data sebanyak 2");
    EXPECT_EQ(boxes->last().title, "Pemberitahuan");
    shot(f, QStringLiteral("road_frm_isiDPT_older_list"));

    // The NIK box holds the region prefix: a click on the count beside it feeds.
    EXPECT_TRUE(road::waitFor([f] { return f->txt_KTP->text() == "320210"; })) << f->txt_KTP->text().toStdString();
    click(f->l_ktplen);
    EXPECT_TRUE(road::waitFor([f] { return f->TXT_NAMA->text() == "AHMAD"; })) << boxes->describe().toStdString();
    EXPECT_EQ(f->txt_KTP->text(), "3202101508850003");
    EXPECT_EQ(f->Label25->text(), "Jumlah data sebanyak 1");
    EXPECT_EQ(db::Database::open(older)->count(QStringLiteral("Data")), 1);
}

// The deletion form from the menu: Tab, Shift+Tab and Ctrl+Tab leave its grid for "Hapus" (and
// back) instead of walking the cells, and Enter there asks for the password.
TEST_F(VotersRoad, TabLeavesTheDeletionGridForHapus) {
    for (const char* no : {"000001", "000002"}) {
        Row r(Penduduk::FieldCount);
        r[Dpt::Kunci] = QStringLiteral("3") + QString::fromUtf8(no);
        r[Dpt::NoDaftar] = QString::fromUtf8(no);
        r[Dpt::TPS] = QStringLiteral("3");
        dpt->insert(QString::fromUtf8(Dpt::Table), r);
    }
    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    boxes->push(ui::Answer::No);   // not in doubt: go on to the deletion
    chooseWithMouse(m, {"menu1000_st", "menu1004_st"});   // "Pe&milih" > "Meng&osongkan daftar pemilih"
    auto* f = forms::find<frm_hapusdpt>();
    ASSERT_NE(f, nullptr) << boxes->describe().toStdString();
    ASSERT_TRUE(road::waitFor([f] { return QApplication::activeWindow() == f; }));
    ASSERT_EQ(f->DBGrid1->rowCount(), 2);
    road::clickCell(f->DBGrid1, 0, 1);
    ASSERT_EQ(focused(), "DBGrid1");
    const struct { int key; Qt::KeyboardModifiers mods; const char* to; } steps[] = {
        {Qt::Key_Tab, Qt::NoModifier, "Command1"},
        {Qt::Key_Tab, Qt::ShiftModifier, "DBGrid1"},
        {Qt::Key_Tab, Qt::ControlModifier, "Command1"},
        {Qt::Key_Tab, Qt::NoModifier, "DBGrid1"},
        {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, "Command1"},
    };
    for (const auto& s : steps) {
        key(s.key, s.mods);
        EXPECT_EQ(focused(), s.to) << QKeySequence(int(s.mods) | s.key).toString().toStdString();
    }
    EXPECT_EQ(f->DBGrid1->currentIndex().row(), 0);
    EXPECT_EQ(f->DBGrid1->currentIndex().column(), 1) << "no Tab walked the cells";
    ASSERT_EQ(focused(), "Command1");
    key(Qt::Key_Return);
    auto* gate = forms::find<Frm_Pasword>();
    ASSERT_NE(gate, nullptr) << "Enter on \"Hapus\" asked no password";
    EXPECT_EQ(gate->l_index->text(), "HapusDPT");
    EXPECT_EQ(dpt->count(QString::fromUtf8(Dpt::Table)), 2) << "nothing deleted before the password";
}

// Escape in a question gives its cancelling answer, whichever button that is. The deletion
// question asks whether the clerk is in doubt: "Ya" cancels, so Escape opens no deletion window.
// An ordinary question still takes "Tidak" from Escape.
TEST_F(VotersRoad, EscapeInAQuestionNeverGoesOn) {
    auto* keys = dynamic_cast<road::RoadDialogs*>(boxes);
    ASSERT_NE(keys, nullptr) << "the boxes are not answered from the keyboard";
    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    keys->closeWith(Qt::Key_Escape);
    chooseWithMouse(m, {"menu1000_st", "menu1004_st"});   // "Pe&milih" > "Meng&osongkan daftar pemilih"
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().title, "MINTA KEPASTIAN");
    EXPECT_EQ(boxes->last().answer, ui::Answer::Yes);
    road::settle(300);
    EXPECT_EQ(forms::find<frm_hapusdpt>(), nullptr) << "Escape went on to the deletion window";

    keys->closeWith(Qt::Key_Escape);
    chooseWithMouse(m, {"menu1000_st", "apl503"});   // "Pe&milih" > "&Import Daftar Pemilih"
    ASSERT_EQ(boxes->boxes.size(), 2u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().title, "PENENTUAN");
    EXPECT_EQ(boxes->last().answer, ui::Answer::No);
    road::settle(300);
    EXPECT_EQ(forms::find<frm_importpnddk>(), nullptr) << "Escape went on to the import";
    EXPECT_TRUE(road::waitFor([m] { return m->isEnabled() && QApplication::activeWindow() == m; }))
        << "the main window does not take the keys again";
    EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
}

}  // namespace
