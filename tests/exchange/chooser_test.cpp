// The import file chooser: the chosen path, refusals, the hand-over by mode, the work file.
#include "exchange_fixture.h"

using namespace exch;

namespace {

class Chooser : public ExchangeTest {
protected:
    void SetUp() override {
        ExchangeTest::SetUp();
        exportFile(folder + "/20240301100000.dsa", {ResidentRow("0000000001").set(Penduduk::Nama, "ADI")});
        voterFile(folder + "/dpt lain.mdb", {ResidentRow("0000000001").set(Penduduk::Nama, "BUDI")});
        bytes(folder + "/catatan.txt", "x");
    }
    void expectFailure() {
        ASSERT_FALSE(boxes->boxes.empty());
        const auto& b = boxes->boxes.back();
        EXPECT_EQ(b.text, frm_importpnddk::failureText());
        EXPECT_EQ(b.text.split("\r\n"), (QStringList{"Maaf, data yang mau di transfer belum kepilih", "Atau",
                                                      "masih dalam pemakaian", "Silahkan chek ulang"}));
        EXPECT_EQ(b.title, "PERINGATAN");
        EXPECT_EQ(b.icon, ui::Critical);
    }
};

TEST_F(Chooser, OpensOnTheProgramFolderAndDisablesTheMenu) {
    auto* c = chooser();
    EXPECT_EQ(c->caption(), "Import Converter Data Penduduk");
    EXPECT_FALSE(forms::get<Menu_Utama>()->isEnabled());
    EXPECT_EQ(c->Dir1->path(), QDir::cleanPath(sys::programDir()));
    EXPECT_EQ(c->l_file->text(), c->Dir1->path() + "/");
    EXPECT_EQ(c->L_NOMOR->text(), "1");
    EXPECT_EQ(c->l_index->text(), "");
    EXPECT_EQ(c->File1->pattern(), "*.dsa");
    c->Command2->click();
    EXPECT_EQ(forms::find<frm_importpnddk>(), nullptr);
    EXPECT_TRUE(forms::get<Menu_Utama>()->isEnabled());
}

// The pattern of the mode: only export files, or only voter files.
TEST_F(Chooser, TheFileListShowsTheModesFiles) {
    auto* c = chooser();
    ASSERT_TRUE(c->Dir1->setPath(folder));
    EXPECT_EQ(c->File1->fileNames(), QStringList{"20240301100000.dsa"});
    EXPECT_EQ(c->l_file->text(), folder + "/");
    forms::unloadAll();
    c = chooser("*.mdb", "DPT");
    ASSERT_TRUE(c->Dir1->setPath(folder));
    EXPECT_EQ(c->File1->fileNames(), QStringList{"dpt lain.mdb"});
}

// No file clicked, a drive changed after the click, a return from another window: the hand-over
// fails and the work file is not touched.
TEST_F(Chooser, OnlyAClickedFileIsHandedOver) {
    ASSERT_TRUE(QDir().mkpath(office->dir() + "/drive_d"));   // a second drive to change to
    const QString work = importwork::workPath();
    bytes(work, "lama");
    struct Case {
        const char* what;
        std::function<void(frm_importpnddk*)> step;
    };
    const Case cases[] = {
        {"no click", [&](frm_importpnddk* c) { ASSERT_TRUE(c->Dir1->setPath(folder)); }},
        {"drive change",
         [&](frm_importpnddk* c) {
             pick(c, folder, "20240301100000.dsa");
             const QStringList drives = c->Drive1->drives();
             ASSERT_GE(drives.size(), 2);
             c->Drive1->setDrive(drives[0] == c->Drive1->drive() ? drives[1] : drives[0]);
             EXPECT_EQ(c->l_file->text(), "");
         }},
        {"return",
         [&](frm_importpnddk* c) {
             pick(c, folder, "20240301100000.dsa");
             EXPECT_EQ(c->l_file->text(), folder + "/20240301100000.dsa");
             auto* other = forms::get<Menu_Utama>();
             other->setEnabled(true);
             other->show();
             c->activate();
             EXPECT_EQ(c->l_file->text(), folder + "/");
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto* c = chooser();
        k.step(c);
        boxes->push(ui::Answer::Ok);
        c->Command1->click();
        expectFailure();
        EXPECT_EQ(read(work), "lama");
        EXPECT_EQ(forms::find<frm_importshow>(), nullptr);
        EXPECT_NE(forms::find<frm_importpnddk>(), nullptr);   // stays open
        forms::unloadAll();
    }
}

// A folder at the top of its drive names a file with one separator only.
TEST_F(Chooser, ARootTakesOneSeparator) {
    auto* c = chooser();
    ASSERT_TRUE(c->Dir1->setPath("/"));
    EXPECT_EQ(c->folderText(), "/");
    EXPECT_EQ(c->chosenFolder(), "/");
    ASSERT_TRUE(c->Dir1->setPath(folder));
    EXPECT_EQ(c->folderText(), folder + "/");
    EXPECT_EQ(c->chosenFolder(), folder);
}

// The resident mode and the voter mode ("dpt" in small letters counts): the work file is a copy
// of the chosen file, the window of the mode gets the chosen folder and closes the chooser.
TEST_F(Chooser, HandsOverByMode) {
    auto* show = handOver<frm_importshow>("20240301100000.dsa");
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(forms::find<frm_importpnddk>(), nullptr);
    EXPECT_TRUE(forms::get<Menu_Utama>()->isEnabled());
    EXPECT_EQ(show->l_folder->text(), folder);
    EXPECT_EQ(workColumn(Penduduk::Nama), QStringList{"ADI"});
    show->Command4->click();

    auto* voters = handOver<Frm_importdpt>("dpt lain.mdb", "*.mdb", "dpt");
    ASSERT_NE(voters, nullptr);
    EXPECT_EQ(forms::find<frm_importshow>(), nullptr);
    EXPECT_EQ(voters->l_folder->text(), folder);
    EXPECT_EQ(workColumn(Penduduk::Nama), QStringList{"BUDI"});
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

// While an import window holds the work file, a second hand-over is refused and the open
// window keeps its rows.
TEST_F(Chooser, ASecondHandOverWhileTheWindowIsOpenIsRefused) {
    auto* show = handOver<frm_importshow>("20240301100000.dsa");
    ASSERT_NE(show, nullptr);
    exportFile(folder + "/lain.dsa", {ResidentRow("1"), ResidentRow("2")});
    auto* c = chooser();
    pick(c, folder, "lain.dsa");
    boxes->push(ui::Answer::Ok);
    c->Command1->click();
    expectFailure();
    EXPECT_EQ(workColumn(Penduduk::Nama), QStringList{"ADI"});
    EXPECT_EQ(show->DBGrid1->rowCount(), 1);
}

// A file that is no database, or one without the register's table and fields, is named with
// what it lacks; the work file stays as it was.
TEST_F(Chooser, AFileThatIsNoRegisterIsNamed) {
    const QString work = importwork::workPath();
    bytes(work, "lama");
    bytes(folder + "/rusak.dsa", "bukan database");
    {
        auto d = db::Database::open(folder + "/sempit.dsa", true);
        db::TableLayout l = layouts::penduduk();
        l.fields.resize(20);
        d->createTable(l);
    }
    for (const char* name : {"rusak.dsa", "sempit.dsa"}) {
        SCOPED_TRACE(name);
        boxes->push(ui::Answer::Ok);
        EXPECT_EQ(handOver<frm_importshow>(name), nullptr);
        ASSERT_EQ(boxes->boxes.size(), 1u);
        EXPECT_TRUE(boxes->boxes[0].text.contains(name)) << boxes->boxes[0].text.toStdString();
        EXPECT_EQ(read(work), "lama");
        EXPECT_FALSE(QFile::exists(work + ".baru"));
        boxes->boxes.clear();
        forms::unloadAll();
    }
}

}  // namespace
