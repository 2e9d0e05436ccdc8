// Items of the main menu that ask, read a value or prepare the form they open, the items of the
// password gate with their role check, and the menu and command settings form.
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

#include "menu_office.h"
#include "support/DiskRefusal.h"
#include "shell/Frm_Pasword.h"
#include "shell/GateActions.h"
#include "common/LayoutsSppt.h"
#include "shell/frm_setcomapl.h"

namespace menutest {
namespace {

// The password gate is the usual witness here: an item that passes its checks shows the gate with
// its code in l_index, a refused item leaves the gate unseen. Items without a gate are judged by
// the fake forms they open and by what is stored.
class MenuDialogs : public Office {
protected:
    // Looks the gate up without creating one. A gate that is loaded but hidden counts as not
    // shown, so nullptr covers both cases.
    Frm_Pasword* gateShown() {
        Frm_Pasword* g = forms::find<Frm_Pasword>();
        return (g && g->isVisible()) ? g : nullptr;
    }
};

// ---- the password gate and the role check ----

TEST_F(MenuDialogs, GateItemsShowTheGateThenWriteTheirCodeAndTheLastCodeWins) {
    Menu_Utama* m = menu();
    activate();
    m->chooseItem(QStringLiteral("reg1_5_st"));
    ASSERT_NE(gateShown(), nullptr);
    EXPECT_EQ(gateShown()->l_index->text(), "Aturkunci1");
    // The second item is chosen while the gate is still open: the same gate stays and its code
    // changes from Aturkunci1 to isiperk.
    m->mnu_Click(QStringLiteral("uang1002"));
    EXPECT_EQ(gateShown()->l_index->text(), "isiperk");
    EXPECT_EQ(forms::all().size(), 3u);   // the main window, its settings form and one gate
}

TEST_F(MenuDialogs, RoleCheckRefusesTheResidentOnlyRoleExactly) {
    Menu_Utama* m = menu();
    activate();
    // The role is compared with its exact spelling: "PENDUDUK" is refused, while "penduduk"
    // further down passes like "SEMUA".
    m->L_SETAKTIVE = QStringLiteral("PENDUDUK");
    for (const char* item : {"asys_st", "asys_sm", "asys_dd", "pend181"}) {
        // Cleared for every item, so that a size of one means this item gave exactly one message.
        boxes->clear();
        m->mnu_Click(QString::fromLatin1(item));
        ASSERT_EQ(boxes->boxes.size(), 1u) << item;
        EXPECT_EQ(boxes->last().text, "Maaf, perubahan data tidak kami izinkan");
        EXPECT_EQ(boxes->last().title, "PERINGATAN");
        EXPECT_EQ(boxes->last().icon, ui::Critical);
        EXPECT_EQ(gateShown(), nullptr) << item;
    }
    // Other items behave as for any user.
    m->chooseItem(QStringLiteral("reg1_5_st"));
    ASSERT_NE(gateShown(), nullptr);
    // The gate opened by the unrestricted item is removed, so that the first gate seen below comes
    // from one of the checked items.
    forms::unload<Frm_Pasword>();

    const std::pair<const char*, const char*> codes[] = {
        {"asys_st", "setsys"}, {"asys_sm", "setsrt"}, {"asys_dd", "setdoc"}, {"pend181", "rubahkrj"}};
    for (const char* role : {"penduduk", "SEMUA"}) {
        m->L_SETAKTIVE = QString::fromLatin1(role);
        for (const auto& [item, code] : codes) {
            boxes->clear();
            m->mnu_Click(QString::fromLatin1(item));
            EXPECT_TRUE(boxes->boxes.empty()) << item;
            ASSERT_NE(gateShown(), nullptr) << item;
            // The gate stays open from item to item, so its being visible proves little after the
            // first. The codes differ, so a code left over from the item before would be noticed
            // here.
            EXPECT_EQ(gateShown()->l_index->text(), QString::fromLatin1(code));
        }
    }
}

TEST_F(MenuDialogs, LetterTemplateEditorIsLookedForBeforeTheRoleAndTheGate) {
    Menu_Utama* m = menu();
    activate();
    // Whether the item can be chosen depends on an action being wired for its code; the
    // expectation asks the same question instead of fixing an answer.
    EXPECT_EQ(m->menuItem(QStringLiteral("doc1_st"))->isEnabled(),
              gate::isWired(QStringLiteral("Suntingsurat")));
    // While the program file is absent, both roles get the same message. Even the refused role
    // hears of the missing file first, so that check precedes the one on the role.
    for (const char* role : {"PENDUDUK", "SEMUA"}) {
        m->L_SETAKTIVE = QString::fromLatin1(role);
        boxes->clear();
        m->mnu_Click(QStringLiteral("doc1_st"));
        ASSERT_EQ(boxes->boxes.size(), 1u);
        EXPECT_EQ(boxes->last().text, "Maaf, File SUNTINGSURAT.EXE tidak bisa ditemukan");
        EXPECT_EQ(boxes->last().icon, 0);
        EXPECT_EQ(gateShown(), nullptr);
    }
    // From here on the file exists and the next hurdle shows: the role is refused first, then
    // "SEMUA" gets through to the gate.
    writeFile(QStringLiteral("SuntingSurat.exe"));
    m->L_SETAKTIVE = QStringLiteral("PENDUDUK");
    boxes->clear();
    m->mnu_Click(QStringLiteral("doc1_st"));
    EXPECT_EQ(boxes->last().text, "Maaf, perubahan data tidak kami izinkan");
    EXPECT_EQ(gateShown(), nullptr);

    m->L_SETAKTIVE = QStringLiteral("SEMUA");
    boxes->clear();
    m->mnu_Click(QStringLiteral("doc1_st"));
    EXPECT_TRUE(boxes->boxes.empty());
    ASSERT_NE(gateShown(), nullptr);
    EXPECT_EQ(gateShown()->l_index->text(), "Suntingsurat");
    EXPECT_EQ(gateShown()->Label1->text(), "ISI KUNCI SYSTEM");
}

// The warnings read as advice; their buttons are explained under them: "Ya" goes on to the wipe.
TEST_F(MenuDialogs, WarningsBeforeTheYearEndAndTaxRateResets) {
    // The two warnings differ in text, code and default button; title, buttons and icon are the
    // same and are checked in the loop.
    struct Case {
        const char* item;
        const char* question;
        const char* code;
        int defaultButton;   // the tax reset's warning stands on "Tidak"
    };
    const Case cases[] = {
        {"uang1005",
         "Sebaiknya silahkan backup/copy file PEMBUKUAN.MDB dulu\r\n\r\n"
         "Ya = Lanjut ke tutup anggaran / pengosongan data pembukuan\r\n"
         "Tidak = Batal, tidak ada yang dikosongkan",
         "Anggarnol", 0},
        {"pbb5_st",
         "Sebaiknya silahkan backup/copy file SPPT.MDB dulu\r\n\r\n"
         "Ya = Lanjut ke pengosongan tarif PBB\r\n"
         "Tidak = Batal, tidak ada yang dikosongkan",
         "resetsppt", 1},
    };
    Menu_Utama* m = menu();
    activate();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // The answer is queued before the click, because the question is asked and answered inside
        // mnu_Click.
        boxes->push(ui::Answer::No);
        m->mnu_Click(QString::fromLatin1(c.item));
        EXPECT_EQ(boxes->last().text, QString::fromUtf8(c.question));
        EXPECT_EQ(boxes->last().title, "AWAS BAHAYA");
        EXPECT_EQ(boxes->last().buttons, ui::YesNo);
        EXPECT_EQ(boxes->last().icon, ui::Critical);
        EXPECT_EQ(boxes->last().defaultButton, c.defaultButton);
        EXPECT_EQ(gateShown(), nullptr);
        boxes->push(ui::Answer::Yes);
        m->mnu_Click(QString::fromLatin1(c.item));
        ASSERT_NE(gateShown(), nullptr);
        EXPECT_EQ(gateShown()->l_index->text(), QString::fromLatin1(c.code));
        // Without unloading, the gate of the first case would still be visible when the second
        // case answers "Tidak" and expects none.
        forms::unload<Frm_Pasword>();
    }
    // Four answers were queued, two for each case; none left over means that every question was
    // really asked.
    EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
}

// ---- items that prepare the form they open ----

TEST_F(MenuDialogs, SearchFromTheMenuMinimisesAndRenamesTheCloseButton) {
    FakeForm* search = fake(QStringLiteral("Frm_cari"));
    Menu_Utama* m = menu();
    activate();
    // Two items open the same search form, and only the one from the main menu changes it. The
    // popup goes first, so the unchanged state can be seen before "cw" alters caption and window.
    m->chooseItem(QStringLiteral("Pop10"));   // the popup's item leaves both as they are
    EXPECT_TRUE(search->isVisible());
    EXPECT_EQ(search->command4(), "Keluar");
    EXPECT_EQ(m->formState(), ui::WindowState::Normal);
    m->chooseItem(QStringLiteral("cw"));
    EXPECT_EQ(search->command4(), "Ke Menu");
    EXPECT_EQ(m->formState(), ui::WindowState::Minimized);
}

TEST_F(MenuDialogs, CriteriaReportWritesTheMailboxBeforeItOpens) {
    FakeForm* report = fake(QStringLiteral("FRM_KRETING"));
    Menu_Utama* m = menu();
    activate();
    m->chooseItem(QStringLiteral("tam2_st"));
    EXPECT_EQ(m->L_BANTU, "");
    // Hidden again so that the visibility checked at the end comes from the second item.
    report->hide();
    m->chooseItem(QStringLiteral("tamp1_st"));
    EXPECT_EQ(m->L_BANTU, "KRETERIA");
    EXPECT_TRUE(report->isVisible());
}

TEST_F(MenuDialogs, RegisterExportAsksThenStartsFromAnEmptyExportFile) {
    FakeForm* exportForm = fake(QStringLiteral("frm_exportshow"));
    Menu_Utama* m = menu();
    activate();
    // Old content is planted so that the comparison at the end shows it was replaced and not added
    // to.
    writeFile(QStringLiteral("Penduduk.des"), "previous export");
    boxes->push(ui::Answer::No);
    m->chooseItem(QStringLiteral("pend171"));
    EXPECT_EQ(boxes->last().text,
              "Semua data akan dieksport/dipindahkan dan data kependudukan akan kosong kembali"
              "\r\nYakinkah data akan di eksport ?");
    EXPECT_EQ(boxes->last().title, "PENENTUAN");
    EXPECT_EQ(boxes->last().buttons, ui::YesNo);
    EXPECT_EQ(boxes->last().icon, ui::Exclamation);
    // "Tidak" stops before the form opens.
    EXPECT_FALSE(exportForm->isVisible());

    boxes->push(ui::Answer::Yes);
    m->chooseItem(QStringLiteral("pend171"));
    EXPECT_TRUE(exportForm->isVisible());
    QFile out(office->path(QStringLiteral("Penduduk.des")));
    QFile empty(sys::mapPath(QString::fromUtf8(dbfile::PendudukKosong)));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    ASSERT_TRUE(empty.open(QIODevice::ReadOnly));
    // Compared byte for byte: the export file starts as an exact copy of the empty register
    // database.
    EXPECT_EQ(out.readAll(), empty.readAll());
}

// The export file the disk refuses to make is told with its cause, and the export does not open.
TEST_F(MenuDialogs, AnExportFileTheDiskRefusesIsToldByItsCause) {
    FakeForm* exportForm = fake(QStringLiteral("frm_exportshow"));
    Menu_Utama* m = menu();
    activate();
    // A precondition of this test: a template of 4096 bytes or less would fit under the limit set
    // below, and the copy would succeed.
    ASSERT_GT(QFileInfo(sys::mapPath(QString::fromUtf8(dbfile::PendudukKosong))).size(), 4096);
    boxes->push(ui::Answer::Yes);   // the question, then the refusal (expected)
    {
        // The limit has its own block, so that it covers only the menu item and not the checks
        // that follow.
        FileSizeLimit full(4096);
        m->chooseItem(QStringLiteral("pend171"));
    }
    ASSERT_EQ(boxes->boxes.size(), 2u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().text,
              QStringLiteral("File Penduduk.des tidak dapat disiapkan dari %1: disk penuh: data tidak dieksport")
                  .arg(QString::fromUtf8(dbfile::PendudukKosong)));
    EXPECT_FALSE(exportForm->isVisible());
    // A copy broken off halfway must not stay behind, where it could be taken for a usable export
    // file.
    EXPECT_FALSE(QFile::exists(office->path(QStringLiteral("Penduduk.des"))));
}

TEST_F(MenuDialogs, FinancialReportsRunTheirProcedureAfterShowing) {
    FakeForm* budget = fake(QStringLiteral("frm_lapbk"));
    FakeForm* cash = fake(QStringLiteral("frm_lapkas"));
    Menu_Utama* m = menu();
    activate();
    m->chooseItem(QStringLiteral("Uang1006"));
    // The fakes count the calls of their procedure, so it is also seen that the first item leaves
    // the cash report alone.
    EXPECT_EQ(budget->prosesCalls, 1);
    // Recorded at the moment of the call: the form was already visible when its procedure ran.
    EXPECT_TRUE(budget->prosesWhileVisible);
    EXPECT_EQ(cash->prosesCalls, 0);
    m->chooseItem(QStringLiteral("Uang1006a"));
    EXPECT_EQ(cash->prosesCalls, 1);
    EXPECT_TRUE(cash->prosesWhileVisible);
}

TEST_F(MenuDialogs, TaxFileCopyDialogGetsItsModeBeforeShowing) {
    FakeForm* copy = fake(QStringLiteral("frm_dialogcopi"));
    Menu_Utama* m = menu();
    activate();
    m->chooseItem(QStringLiteral("apl7_st_2"));
    // atShow holds the text as it was when the form appeared, label() the text now. The first
    // proves that the mode was set before showing, the second that it was not changed afterwards.
    EXPECT_EQ(copy->atShow[QStringLiteral("l_indek")], "masuk pbb");
    EXPECT_EQ(copy->label("l_indek"), "masuk pbb");
    // The same form serves both directions; hiding it makes the second item show it anew, so
    // atShow is filled again.
    copy->hide();
    m->chooseItem(QStringLiteral("apl8_st2"));
    EXPECT_EQ(copy->atShow[QStringLiteral("l_indek")], "keluar pbb");
    EXPECT_EQ(copy->label("l_indek"), "keluar pbb");
}

TEST_F(MenuDialogs, RegisterNumberWidthIsAskedAndStored) {
    Menu_Utama* m = menu();
    activate();
    // Reads the stored field at every call, so the checks see what reached the file and not what
    // was typed.
    const auto width = [&] {
        return db::asText(firstRowField(dbfile::Setting, Setingan::Table, Setingan::DigitInduk));
    };
    const QString before = width();
    boxes->pushCancel();
    m->chooseItem(QStringLiteral("digit_st"));
    EXPECT_EQ(boxes->last().text, "Banyaknya diget Nomor Induk");
    EXPECT_EQ(boxes->last().title, "PENENTUAN");
    EXPECT_EQ(boxes->last().defaultText, before);
    EXPECT_EQ(width(), before);
    // An empty answer leaves the width as it is, just like Cancel before it.
    boxes->pushText(QString());
    m->chooseItem(QStringLiteral("digit_st"));
    EXPECT_EQ(width(), before);
    boxes->pushText(QStringLiteral("8"));
    m->chooseItem(QStringLiteral("digit_st"));
    EXPECT_EQ(width(), "8");
    // An answer the field cannot hold is passed over without a message.
    boxes->pushText(QStringLiteral("delapan"));
    m->chooseItem(QStringLiteral("digit_st"));
    EXPECT_EQ(width(), "8");
    // Four questions so far: cancelled, empty, "8" and "delapan". A message about the word that is
    // not a number would have made it five.
    EXPECT_EQ(boxes->boxes.size(), 4u);
    boxes->pushText(QStringLiteral("9"));
    m->chooseItem(QStringLiteral("digit_st"));
    // The question offers the width stored last, so the 8 survived the rejected answer.
    EXPECT_EQ(boxes->last().defaultText, "8");
    EXPECT_EQ(width(), "9");
}

TEST_F(MenuDialogs, NumberSettingsFormIsPreparedForEachSetting) {
    FakeForm* seting = fake(QStringLiteral("Frm_SetingKK"));
    Menu_Utama* m = menu();
    activate();
    m->chooseItem(QStringLiteral("AKK1"));
    EXPECT_EQ(seting->atShow[QStringLiteral("l_defa")], "Default KK");
    // The KK setting locks this box and the KTP setting below has to unlock it again, because both
    // use the same form.
    EXPECT_FALSE(seting->Text1()->isEnabled());
    seting->hide();

    m->chooseItem(QStringLiteral("KTP_st"));
    EXPECT_EQ(seting->atShow[QStringLiteral("l_defa")], "Default KTP");
    EXPECT_EQ(seting->atShow[QStringLiteral("Label1")], "Banyak Caracter NO.KTP");
    EXPECT_TRUE(seting->Text1()->isEnabled());
    EXPECT_TRUE(seting->Text1()->hasFrame());
    seting->hide();

    m->chooseItem(QStringLiteral("klm_st"));
    EXPECT_EQ(seting->atShow[QStringLiteral("l_defa")], "Default penandaan CEK DATA");
    // Qt returns the family that was asked for, so this holds even where the font is not
    // installed.
    EXPECT_EQ(seting->txt_defa()->font().family(), "Wingdings 2");
    EXPECT_EQ(seting->txt_defa()->font().pointSize(), 20);
    EXPECT_TRUE(seting->txt_defa()->font().bold());
    EXPECT_EQ(seting->txt_defa()->toolTip(), "Pengisian tanda maksimal 2 karakter");
}

TEST_F(MenuDialogs, TaxRegionCodeIsAskedWithTheTaxFormLoadedButHidden) {
    {
        // The database handle lives only in this block and is gone before the menu opens the same
        // file. The empty condition makes the update apply to every row.
        auto sppt = db::Database::open(office->path(QString::fromUtf8(SpptSeting::File)));
        sppt->update(QString::fromUtf8(SpptSeting::Table), {},
                     {{SpptSeting::KodeWilayah, QStringLiteral("32.02.010")}});
    }
    FakeForm* payment = fake(QStringLiteral("Frm_SPPT_bayar"));
    Menu_Utama* m = menu();
    activate();
    const auto code = [&] {
        return db::asText(firstRowField(SpptSeting::File, SpptSeting::Table, SpptSeting::KodeWilayah));
    };
    boxes->pushCancel();
    m->chooseItem(QStringLiteral("setpbb01"));
    EXPECT_EQ(boxes->last().text, "Isikan Nomor kode wilayah");
    EXPECT_EQ(boxes->last().title, "Set Wilayah");
    // The question offers the code stored above, which shows that it is read from the tax file.
    EXPECT_EQ(boxes->last().defaultText, "32.02.010");
    EXPECT_EQ(code(), "32.02.010");
    boxes->pushText(QStringLiteral("32.02.011"));
    m->chooseItem(QStringLiteral("setpbb01"));
    EXPECT_EQ(code(), "32.02.011");
    // The payment form may be loaded for this item, but it must not appear to the clerk.
    EXPECT_FALSE(payment->isVisible());
}

TEST_F(MenuDialogs, VoterListDeletionAsksWhetherTheUserIsInDoubt) {
    FakeForm* deletion = fake(QStringLiteral("frm_hapusdpt"));
    Menu_Utama* m = menu();
    activate();
    // The question is put in the negative: "Ya" means being in doubt and cancels, "Tidak" opens
    // the deletion. Swapping the two answers would open it for a clerk who hesitates.
    boxes->push(ui::Answer::Yes);
    m->chooseItem(QStringLiteral("menu1004_st"));
    EXPECT_EQ(boxes->last().text,
              "Apakah anda ragu untuk mengapus data Pemilih?\r\n\r\nSebaiknya copy / backup dulu "
              "file DPT.mdb\r\n\r\nYa = Ragu, batal, tidak ada yang dihapus\r\n"
              "Tidak = Tidak ragu, lanjut ke penghapusan daftar pemilih");
    EXPECT_EQ(boxes->last().title, "MINTA KEPASTIAN");
    EXPECT_EQ(boxes->last().icon, ui::Exclamation);
    EXPECT_FALSE(deletion->isVisible());
    boxes->push(ui::Answer::No);
    m->chooseItem(QStringLiteral("menu1004_st"));
    EXPECT_TRUE(deletion->isVisible());
}

TEST_F(MenuDialogs, VoterImportSetsThePatternBeforeAndTheModeAfterShowing) {
    FakeForm* import = fake(QStringLiteral("frm_importpnddk"));
    Menu_Utama* m = menu();
    activate();
    boxes->push(ui::Answer::No);
    m->chooseItem(QStringLiteral("apl503"));
    EXPECT_EQ(boxes->last().text, "Menambah data Daftar Pemilih dari File DPT lain");
    EXPECT_EQ(boxes->last().title, "PENENTUAN");
    EXPECT_FALSE(import->isVisible());
    // After "Tidak" the file pattern is still "*.dsa"; it becomes "*.mdb" only once the question
    // is answered with "Ya".
    EXPECT_EQ(import->pattern(), "*.dsa");

    boxes->push(ui::Answer::Yes);
    m->chooseItem(QStringLiteral("apl503"));
    EXPECT_TRUE(import->isVisible());
    EXPECT_EQ(import->patternAtShow, "*.mdb");
    // Still empty when the form appeared and "DPT" afterwards, so the mode is set after showing,
    // while the pattern was already in place.
    EXPECT_EQ(import->atShow[QStringLiteral("l_index")], "");
    EXPECT_EQ(import->label("l_index"), "DPT");
}

TEST_F(MenuDialogs, VoterImportReportsAFormItCannotPrepare) {
    // This fake has no file list, so there is nothing to set the pattern on. The item fails
    // between the "Ya" and the showing, and the form stays hidden.
    FakeForm* import = fake(QStringLiteral("frm_importpnddk"), /*withFileList=*/false);
    Menu_Utama* m = menu();
    activate();
    boxes->push(ui::Answer::Yes);
    m->chooseItem(QStringLiteral("apl503"));
    EXPECT_EQ(boxes->last().text, "File tidak diketemukan");
    EXPECT_FALSE(import->isVisible());
}

// ---- the menu and command settings form ----

TEST_F(MenuDialogs, CommandSettingsShowTheFirstRowAndStoreEditsOnClosing) {
    Menu_Utama* m = menu();
    activate();
    m->chooseItem(QStringLiteral("asys_00"));
    auto* f = forms::find<frm_setcomapl>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->caption(), "Perintah");
    EXPECT_EQ(f->Label1->text(), "Istilah MENU");
    EXPECT_EQ(f->Label2->text(), "PERINTAH Pemanggilan Aplikasi");
    // Boxes 1 and 2 are the ones checked against the stored term and command. An empty command is
    // shown as empty, whereas the boxes from 3 on carry the design text.
    EXPECT_EQ(f->Text[1]->text(), "&Surat Menyurat");
    EXPECT_EQ(f->Text[2]->text(), "");
    for (int i = 3; i <= 22; ++i) EXPECT_EQ(f->Text[i]->text(), "--Kosong--") << i;

    f->Text[1]->setText(QStringLiteral("Administrasi &Umum"));
    f->Text[2]->setText(QStringLiteral("\"C:\\Adm Desa\\adm.exe\" /baru"));
    f->Text[3]->setText(QStringLiteral("tidak terikat"));
    // Nothing is saved by hand: unloading the form is what writes the changed boxes to the row.
    f->unload();
    ui::flushDeletedForms();
    EXPECT_EQ(db::asText(firstRowField(dbfile::Comapl, ComaplMenu::Table, ComaplMenu::Istilah)),
              "Administrasi &Umum");
    EXPECT_EQ(db::asText(firstRowField(dbfile::Comapl, ComaplMenu::Table, ComaplMenu::Perintah)),
              "\"C:\\Adm Desa\\adm.exe\" /baru");
    // The menu takes over the new term when the window is activated again.
    activate();
    EXPECT_EQ(m->menuItem(QStringLiteral("au1000_st"))->text(), "Administrasi &Umum");
    m->chooseItem(QStringLiteral("au1000_st"));
    ASSERT_EQ(launcher->starts.size(), 1u);
    // The quotes keep the path together despite its space; what follows them is passed as a
    // separate argument, so "/baru" does not become part of the file name.
    EXPECT_EQ(launcher->starts[0].target, "C:\\Adm Desa\\adm.exe");
    EXPECT_EQ(launcher->starts[0].args, QStringList{"/baru"});
}

// A write that fails, or no row to write into, is said on closing; the form stays open with
// what was typed and nothing is written.
TEST_F(MenuDialogs, CommandSettingsKeepTheFormOpenWhenTheWriteFails) {
    menu();
    activate();
    // The trigger makes every update of the table fail in SQLite with the text "ditolak", which
    // has to turn up in the message.
    open(dbfile::Comapl)->exec(QStringLiteral("CREATE TRIGGER tolak BEFORE UPDATE ON \"Menu\" "
                                              "BEGIN SELECT RAISE(ABORT, 'ditolak'); END"));
    auto* f = forms::get<frm_setcomapl>();
    f->show();
    f->Text[2]->setText(QStringLiteral("surat.exe"));
    // unload() returns false when the form refuses to close, so nothing the clerk typed is lost.
    EXPECT_FALSE(f->unload());
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().text, "Maaf, perintah tidak tersimpan:\nditolak");
    EXPECT_EQ(forms::find<frm_setcomapl>(), f);
    EXPECT_EQ(f->Text[2]->text(), "surat.exe");
    EXPECT_EQ(db::asText(firstRowField(dbfile::Comapl, ComaplMenu::Table, ComaplMenu::Perintah)), "");

    // No row at all: the same, with the reason.
    f->Text[2]->setText(QString());
    // With the box back at its stored, empty value there is nothing to write, so the form closes
    // although the trigger is still in place.
    EXPECT_TRUE(f->unload());
    open(dbfile::Comapl)->remove(QString::fromUtf8(ComaplMenu::Table), {});
    forms::unloadAll();   // the main window keeps a copy of the form for its captions
    ui::flushDeletedForms();
    f = forms::get<frm_setcomapl>();
    f->show();
    // Without a row the box falls back to the design text, and that text counts as unchanged: only
    // typing "Arsip" makes closing attempt a write.
    EXPECT_EQ(f->Text[1]->text(), "--Kosong--");
    f->Text[1]->setText(QStringLiteral("Arsip"));
    EXPECT_FALSE(f->unload());
    ASSERT_EQ(boxes->boxes.size(), 2u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().text, "Maaf, perintah tidak tersimpan:\ncomapl.dll: tabel Menu kosong");
    EXPECT_EQ(f->Text[1]->text(), "Arsip");
    // Back at the design text nothing is left to store, and the form closes even though the table
    // is still empty.
    f->Text[1]->setText(QStringLiteral("--Kosong--"));
    EXPECT_TRUE(f->unload());
}

// Another program writes the commands row while the form shows it: a box the clerk left keeps
// what the other program wrote; a box both changed is refused, said, and the row shown as it
// stands, so that closing again writes nothing over it.
TEST_F(MenuDialogs, CommandSettingsKeepWhatAnotherProgramWroteMeanwhile) {
    menu();
    activate();
    auto* f = forms::get<frm_setcomapl>();
    f->show();
    auto other = open(dbfile::Comapl);
    // The other program changes only the command, after the form has read the row; the clerk then
    // changes only the term. Both changes survive, so closing writes the edited box and not the
    // whole row.
    other->update(QString::fromUtf8(ComaplMenu::Table), {}, {{ComaplMenu::Perintah, QStringLiteral("arsip.exe")}});
    f->Text[1]->setText(QStringLiteral("Administrasi &Umum"));
    EXPECT_TRUE(f->unload());
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(db::asText(firstRowField(dbfile::Comapl, ComaplMenu::Table, ComaplMenu::Istilah)), "Administrasi &Umum");
    EXPECT_EQ(db::asText(firstRowField(dbfile::Comapl, ComaplMenu::Table, ComaplMenu::Perintah)), "arsip.exe");
    // The form is loaded afresh, so the second part begins from the row as both sides left it.
    forms::unloadAll();
    ui::flushDeletedForms();

    f = forms::get<frm_setcomapl>();
    f->show();
    // Now both sides change the term: stored is "Administrasi &Umum", the other program writes
    // "Arsip" and the clerk types "Surat". The stored value no longer matches the one the form
    // read, so the clerk's write is refused.
    other->update(QString::fromUtf8(ComaplMenu::Table), {}, {{ComaplMenu::Istilah, QStringLiteral("Arsip")}});
    f->Text[1]->setText(QStringLiteral("Surat"));
    EXPECT_FALSE(f->unload());
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_TRUE(boxes->last().text.contains(QStringLiteral("sudah diubah atau dihapus dari komputer lain")));
    EXPECT_EQ(db::asText(firstRowField(dbfile::Comapl, ComaplMenu::Table, ComaplMenu::Istilah)), "Arsip");
    EXPECT_EQ(f->Text[1]->text(), "Arsip") << "the row as it stands";
    // The refused text was replaced by the stored one, so there is no edit left; closing succeeds
    // without a further message.
    EXPECT_TRUE(f->unload());
    EXPECT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(db::asText(firstRowField(dbfile::Comapl, ComaplMenu::Table, ComaplMenu::Istilah)), "Arsip");
}

TEST_F(MenuDialogs, TheLettersCaptionComesFromTheRowTheSettingsFormStandsOn) {
    {
        auto d = open(dbfile::Comapl);
        // Every field of the second row starts as null and only its term is filled in, which is
        // enough to tell it from the first row.
        std::vector<QVariant> row(ComaplMenu::FieldCount);
        row[ComaplMenu::Istilah] = QStringLiteral("Arsip Surat");
        d->insert(QString::fromUtf8(ComaplMenu::Table), row);
    }
    Menu_Utama* m = menu();
    activate();
    // The form stands on its first row after loading, so the caption starts with that row's term.
    EXPECT_EQ(m->menuItem(QStringLiteral("au1000_st"))->text(), "&Surat Menyurat");
    auto* f = forms::get<frm_setcomapl>();
    f->Text[2]->setText(QStringLiteral("surat.exe"));
    // Moving on first writes the edit to the row being left. The command therefore lands in the
    // first row and not in the one now shown.
    f->moveNext();   // leaving the row stores its edits
    EXPECT_EQ(f->Text[1]->text(), "Arsip Surat");
    EXPECT_EQ(db::asText(firstRowField(dbfile::Comapl, ComaplMenu::Table, ComaplMenu::Perintah)),
              "surat.exe");
    activate();
    // The caption follows the form's current row, even though the first row still holds "&Surat
    // Menyurat".
    EXPECT_EQ(m->menuItem(QStringLiteral("au1000_st"))->text(), "Arsip Surat");
}

TEST_F(MenuDialogs, CommandSettingsReportATermTooLongAndKeepTheStoredOne) {
    auto* f = forms::get<frm_setcomapl>();
    f->Text[1]->setText(QString(101, QLatin1Char('x')));
    // Saving is called directly and reports failure. The 101 letters are not shortened to fit: the
    // stored term stays whole.
    EXPECT_FALSE(f->saveBound());
    EXPECT_EQ(boxes->last().icon, ui::Critical);
    EXPECT_EQ(db::asText(firstRowField(dbfile::Comapl, ComaplMenu::Table, ComaplMenu::Istilah)),
              "&Surat Menyurat");
}

TEST_F(MenuDialogs, CommandSettingsWithoutTheirFileKeepTheDesignTexts) {
    // Removed before the form is created, so the form meets the missing file while loading.
    ASSERT_TRUE(QFile::remove(office->path(QString::fromUtf8(dbfile::Comapl))));
    auto* f = forms::get<frm_setcomapl>();
    EXPECT_EQ(f->Data1(), nullptr);
    EXPECT_EQ(f->Text[1]->text(), "--Kosong--");
    // No value at all, rather than an empty text, tells the caller that there is no term to put in
    // the menu.
    EXPECT_FALSE(f->menuCaption().has_value());
    // Moving on and closing must both work without data: there is no row to leave or store, and no
    // message is due.
    f->moveNext();
    EXPECT_TRUE(f->unload());
    EXPECT_TRUE(boxes->boxes.empty());
}

}  // namespace
}  // namespace menutest
