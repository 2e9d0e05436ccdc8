// The toolbars of the main window: their buttons, the options that show and dock the games and
// applications toolbars (desa.msg Key 13-16), and what each button starts or reports.
#include <QDir>
#include <QFile>
#include <QToolBar>

#include "menu_office.h"
#include "shell/Frm_Pasword.h"
#include "shell/Toolbars.h"

namespace menutest {
namespace {

// The tables hold the expected buttons of two toolbars, and expectButtons compares them with the
// window as loaded. The other tests choose menu items or pass a button key to a click handler,
// then read launcher->starts, boxes->boxes and the state of the window. For the toolbar options
// the order matters: the stored values are written first, the window is loaded, and CARIFILE
// applies them. Replies to an input box are queued before the item is chosen, because the box is
// answered within that call. What an option stores is read back from the file through keyField.
struct ButtonRow {
    const char* key;       // "" for a separator
    const char* caption;
    const char* tooltip;
    bool hidden;
};

// The position of a row is the button number less one, so separators need rows as well:
// "jornal_Bar" is button 10 because the separator before it counts as 9. Keys are compared with
// their letter case, which is mixed here.
const ButtonRow kToolbar1[] = {
    {"Master", "Penduduk", "Melihat/mengisikan data rincian tiap warga (F3)", false},
    {"datang_st", "Datang", "Memasukkan data warga yang datang (F6)", false},
    {"lair_mst", "Kelahiran", "Memasukkan data kelahiran (F4)", false},
    {"lairm_st", "Lair Mati", "Memasukkan data bayi lahir mati", false},
    {"mati_st", "Meninggal", "Mencatat data warga meninggal (F5)", false},
    {"Pindah_st", "Pindah", "Pencatatan data warga yang pindah (F7)", false},
    {"ca1", "Cari Warga", "Mencari/melihat data warga [F1]", false},
    {"kk_bar", "Kartu KK", "Melihat Rincian Kartu Keluarga [F2]", false},
    {"", "", "", false},
    {"jornal_Bar", "Jornal", "Memasukkan Transaksi Keuangan [F9]", false},
    {"pbb_bar", "PBB", "Memasukkan Transaksi Pembayaran Pajak [F8]", false},
    {"telp_bar", "Telepon", "Melihat data Nomor Telepon (F11)", true},
    {"Tgl_bar", "Aplikasi", "Memanggil Aplikasi lain", true},
    {"barban", "Bantuan", "Melihat Bantuan Program [Shift+F1]", true},
    {"barhps", "Hapus", "Menghapus File Backupan", true},
    {"lap_bar", "Laporan", "Menampilkan Laporan", false},
    {"", "", "", false},
    {"metu", "Keluar", "Keluar dari Program [Alt+F4]", false},
};

// Tooltips are compared exactly, including the blank at the end of the one for "bardvd" and the
// two blanks within the one for "b_etas". A separator can be hidden too, as row 14 is.
const ButtonRow kToolbar3[] = {
    {"barexplorer", "Explorer", "Explorer [Default]", false},
    {"barkeyboard", "Keyboard", "Aplikasi Keyboard", false},
    {"barkalkulator", "Kalkulator", "Aplikasi Kalkulator", false},
    {"bartelp", "Telpon", "Buku Telpon", false},
    {"bartgl", "Tanggal", "Tanggalan", false},
    {"", "", "", false},
    {"bardvd", "Cyberlink", "Player Cyberlink PowerDVD ", true},
    {"barjet", "Jet Audio", "Player JetAudio", true},
    {"barplayer", "MPlayer", "Windows Media Player", false},
    {"barwinamp", "Winamp", "Winamp", false},
    {"barword", "Ms.Word", "Microsoft Word", false},
    {"barexcel", "Ms.Excel", "Microsoft Excel", false},
    {"barpoin", "PwrPoint", "Microsoft PowerPoint", true},
    {"", "", "", true},
    {"barnote", "Notepad", "NotePad", false},
    {"barwordpad", "Wordpad", "Wordpad", true},
    {"barpain", "Paint", "Paint untuk menggambar", true},
    {"barclean", "CleanUp", "Membersihkan file tidak terpakai", true},
    {"b_etas", "Task M.", "Task Manager / Melihat  Program yang aktif/terbuka", false},
    {"tentang", "Tentang", "Tentang Program ini", false},
    {"", "", "", false},
    {"barshut", "Shutdown", "Mematikan Komputer", false},
};

class MenuToolbars : public Office {
protected:
    // Rows count from 0 and toolbar buttons from 1, so row i is checked against button i + 1. The
    // count is asserted first so that the loop asks for no button beyond the end. That assertion
    // ends only this helper; the calling test goes on with its next toolbar.
    void expectButtons(Menu_Utama* m, int toolbar, const ButtonRow* rows, size_t n) {
        ASSERT_EQ(m->toolbarButtonCount(toolbar), int(n));
        for (size_t i = 0; i < n; ++i) {
            SCOPED_TRACE(testing::Message() << "Toolbar" << toolbar << " button " << i + 1);
            QAction* a = m->toolbarButton(toolbar, int(i) + 1);
            EXPECT_EQ(a->isSeparator(), rows[i].key[0] == 0);
            if (!a->isSeparator()) {
                EXPECT_EQ(a->objectName(), QString::fromLatin1(rows[i].key));
                EXPECT_EQ(a->text(), QString::fromUtf8(rows[i].caption));
                EXPECT_EQ(a->toolTip(), QString::fromUtf8(rows[i].tooltip));
                EXPECT_FALSE(a->icon().isNull());
            }
            // Checked for separators too. This is the flag of the action itself, so it can be read
            // although the window has not been shown.
            EXPECT_EQ(a->isVisible(), !rows[i].hidden);
        }
    }
    // Opens the file on each call, so it sees what was stored and not what the window holds in
    // memory. The value comes back as text: a field written as the number 1 compares equal to "1".
    QString keyField(int field) const {
        return db::asText(firstRowField(dbfile::DesaMsg, DesaKey::Table, field));
    }
    const ui::ScriptedDialogs::Box* lastBox() const {
        return boxes->boxes.empty() ? nullptr : &boxes->boxes.back();
    }
};

TEST_F(MenuToolbars, ButtonsAsLoaded) {
    Menu_Utama* m = menu();
    expectButtons(m, 1, kToolbar1, std::size(kToolbar1));
    expectButtons(m, 3, kToolbar3, std::size(kToolbar3));
    // Games: twenty buttons without separators, the last five hidden at load.
    ASSERT_EQ(m->toolbarButtonCount(2), 20);
    // The third button has the key "game4", so the number in a key is not the position of its
    // button.
    const char* firstGames[][3] = {{"game1", "Freecell", "Game Freecell"},
                                   {"game2", "Solitaire", "Game Solitaire"},
                                   {"game4", "Spider", "Game Spider"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(m->toolbarButton(2, i + 1)->objectName(), firstGames[i][0]);
        EXPECT_EQ(m->toolbarButton(2, i + 1)->text(), firstGames[i][1]);
        EXPECT_EQ(m->toolbarButton(2, i + 1)->toolTip(), firstGames[i][2]);
    }
    QStringList keys;
    for (int i = 1; i <= 20; ++i) {
        QAction* a = m->toolbarButton(2, i);
        EXPECT_FALSE(a->isSeparator());
        // Buttons 1 to 15 are visible, 16 to 20 hidden.
        EXPECT_EQ(a->isVisible(), i < 16) << i;
        keys << a->objectName();
    }
    // Toolbar2_ButtonClick gets nothing but the key, so two buttons with the same key could not be
    // told apart.
    keys.removeDuplicates();
    EXPECT_EQ(keys.size(), 20);
}

TEST_F(MenuToolbars, StoredOptionsAreAppliedAndTheApplicationsOptionHidesAtOnce) {
    // Shown is set while the position is left empty; the toolbar must still appear.
    setFirstRow(dbfile::DesaMsg, DesaKey::Table,
                {{DesaKey::AplikasiTampil, 1}, {DesaKey::AplikasiLetak, QString()}});
    Menu_Utama* m = menu();
    ASSERT_TRUE(m->CARIFILE());
    // isHidden tells whether the toolbar itself was hidden. isVisible would be false in both cases
    // here, because the window around it is not shown.
    EXPECT_FALSE(m->Toolbar3->isHidden());
    EXPECT_TRUE(m->menuItem(QStringLiteral("aplbar_apl"))->isChecked());

    // Switching off needs no position, so no reply is queued, and the check at the end of the test
    // expects no box.
    m->chooseItem(QStringLiteral("aplbar_apl"));
    EXPECT_TRUE(m->Toolbar3->isHidden());
    EXPECT_FALSE(m->menuItem(QStringLiteral("aplbar_apl"))->isChecked());
    EXPECT_EQ(keyField(DesaKey::AplikasiTampil), "0");
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_F(MenuToolbars, AHiddenToolbarAsksForItsPositionAndIsDockedThere) {
    // The position is null here, and the input box then proposes "0".
    setFirstRow(dbfile::DesaMsg, DesaKey::Table,
                {{DesaKey::AplikasiTampil, 0}, {DesaKey::AplikasiLetak, QVariant()}});
    Menu_Utama* m = menu();
    ASSERT_TRUE(m->CARIFILE());
    EXPECT_TRUE(m->Toolbar3->isHidden());

    // Queued before the choice, since the input box opens and is answered inside chooseItem.
    boxes->pushText(QStringLiteral("4"));
    m->chooseItem(QStringLiteral("aplbar_apl"));
    ASSERT_EQ(boxes->boxes.size(), 1u);
    const auto& box = boxes->boxes[0];
    EXPECT_EQ(box.kind, ui::BoxKind::Input);
    EXPECT_EQ(box.title, "Set tolbar");
    EXPECT_EQ(box.text,
              "Isikan nomor setingan posisi tolbar\r\n0=Default\r\n1=Diatas\r\n2=Dibawah\r\n"
              "3=Dikiri\r\n4=Dikanan");
    EXPECT_EQ(box.defaultText, "0");
    EXPECT_FALSE(m->Toolbar3->isHidden());
    // The reply 4 is "Dikanan" in the prompt and docks the toolbar at the right edge, where it has
    // to turn vertical.
    EXPECT_EQ(m->toolbarAlign(3), toolbars::Right);
    EXPECT_EQ(m->Toolbar3->orientation(), Qt::Vertical);
    EXPECT_TRUE(m->menuItem(QStringLiteral("aplbar_apl"))->isChecked());
    // An accepted reply stores two fields, the position and the shown flag; both are needed to
    // bring the toolbar back in the same place.
    EXPECT_EQ(keyField(DesaKey::AplikasiLetak), "4");
    EXPECT_EQ(keyField(DesaKey::AplikasiTampil), "1");
}

TEST_F(MenuToolbars, TheGamesOptionProposesTheStoredPositionAndRefusesOthers) {
    // Position 3 is stored although the toolbar is off, so the box has something other than "0" to
    // propose.
    setFirstRow(dbfile::DesaMsg, DesaKey::Table,
                {{DesaKey::HiburanTampil, 0}, {DesaKey::HiburanLetak, QStringLiteral("3")}});
    Menu_Utama* m = menu();
    ASSERT_TRUE(m->CARIFILE());

    // Cancelled: nothing stored, the toolbar stays hidden.
    boxes->pushCancel();
    m->chooseItem(QStringLiteral("aplbarhib"));
    // A cancelled box brings no message after it, so last() is still the input box.
    EXPECT_EQ(boxes->last().defaultText, "3");
    EXPECT_TRUE(m->Toolbar2->isHidden());
    EXPECT_FALSE(m->menuItem(QStringLiteral("aplbarhib"))->isChecked());

    // Not a position: told so, nothing stored or applied.
    for (const char* wrong : {"7", "x", "12", "-1"}) {
        // The prompt offers 0 to 4. "7" is a digit outside that range, "x" no number, "-1"
        // negative, and "12" would slip through if only its first character were looked at.
        boxes->pushText(QString::fromLatin1(wrong));
        m->chooseItem(QStringLiteral("aplbarhib"));
        // The input box and the refusal have the same title, so the kind is what shows that a
        // message followed the input.
        EXPECT_EQ(boxes->last().kind, ui::BoxKind::Message) << wrong;
        EXPECT_EQ(boxes->last().title, "Set tolbar");
        EXPECT_TRUE(m->Toolbar2->isHidden()) << wrong;
        EXPECT_EQ(keyField(DesaKey::HiburanLetak), "3");
        EXPECT_EQ(keyField(DesaKey::HiburanTampil), "0");
    }

    boxes->pushText(QStringLiteral("2"));
    m->chooseItem(QStringLiteral("aplbarhib"));
    EXPECT_FALSE(m->Toolbar2->isHidden());
    // After the refusals a valid reply still works: 2 is "Dibawah", the bottom edge, and replaces
    // the stored 3.
    EXPECT_EQ(m->toolbarAlign(2), toolbars::Bottom);
    EXPECT_EQ(keyField(DesaKey::HiburanLetak), "2");
    EXPECT_EQ(keyField(DesaKey::HiburanTampil), "1");
    EXPECT_TRUE(m->menuItem(QStringLiteral("aplbarhib"))->isChecked());
}

TEST_F(MenuToolbars, ApplicationButtonsStartTheirDesktopToolsOrSayTheyAreMissing) {
    using T = sys::Tool;
    struct Case {
        const char* key;
        T tool;
        bool silentWhenMissing;
    };
    // Buttons hidden at load, such as "bardvd" and "barclean", are covered as well, because the
    // handler is called with the key and not through the button. Only the spreadsheet and the
    // presentation program stay silent when missing.
    const Case cases[] = {
        {"barexplorer", T::FileExplorer, false}, {"barkeyboard", T::OnScreenKeyboard, false},
        {"barkalkulator", T::Calculator, false}, {"bardvd", T::DvdPlayer, false},
        {"barjet", T::AudioPlayer, false},        {"barplayer", T::MediaPlayer, false},
        {"barwinamp", T::Winamp, false},          {"barword", T::WordProcessor, false},
        {"barexcel", T::Spreadsheet, true},       {"barpoin", T::Presentation, true},
        {"barnote", T::Notepad, false},           {"barwordpad", T::WordPad, false},
        {"barpain", T::Paint, false},             {"barclean", T::DiskCleaner, false},
        {"b_etas", T::TaskManager, false},
    };
    // As in a program without its own calculator window.
    menutargets::unwire(QStringLiteral("frm_Kalkulator"));
    Menu_Utama* m = menu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        boxes->clear();
        launcher->starts.clear();
        // First pass with nothing installed: no start, and either the common message or silence.
        // The second pass installs the one tool of the row, so a button tied to a different tool
        // would fail.
        launcher->installedTools.clear();
        m->Toolbar3_ButtonClick(QString::fromLatin1(c.key));
        EXPECT_TRUE(launcher->starts.empty());
        if (c.silentWhenMissing) {
            EXPECT_TRUE(boxes->boxes.empty());
        } else {
            ASSERT_EQ(boxes->boxes.size(), 1u);
            EXPECT_EQ(boxes->last().text, "Maaf, Pendukung belum lengkap");
            EXPECT_EQ(boxes->last().title, "Info Error");
            EXPECT_EQ(boxes->last().icon, ui::Critical);
        }
        boxes->clear();
        launcher->installedTools = {c.tool};
        m->Toolbar3_ButtonClick(QString::fromLatin1(c.key));
        ASSERT_EQ(launcher->starts.size(), 1u);
        EXPECT_EQ(launcher->starts[0].tool, c.tool);
        EXPECT_TRUE(boxes->boxes.empty());
    }
    // A key of no button does nothing.
    m->Toolbar3_ButtonClick(QStringLiteral("BAREXPLORER"));
    // The one start is left from the last row of the loop, since nothing was cleared after it.
    // Keys have to match in letter case.
    EXPECT_EQ(launcher->starts.size(), 1u);
}

TEST_F(MenuToolbars, FormButtonsOfLaterSubsystemsAreDisabledAndReportWhenPressed) {
    // As before these forms were built.
    for (const char* form : {"Telpon", "tanggalan", "frmAbout"}) menutargets::unwire(QString::fromLatin1(form));
    Menu_Utama* m = menu();
    // Runs the activation of the window before the enabled states are read.
    activate();
    for (const char* key : {"telp_bar"})
        EXPECT_FALSE(m->toolbarButton(1, QString::fromLatin1(key))->isEnabled()) << key;
    for (const char* key : {"Master", "lair_mst", "lairm_st", "datang_st", "Pindah_st", "pbb_bar", "barban", "barhps", "metu", "ca1",
                            "kk_bar", "mati_st", "jornal_Bar", "lap_bar", "Tgl_bar"})
        EXPECT_TRUE(m->toolbarButton(1, QString::fromLatin1(key))->isEnabled()) << key;
    for (const char* key : {"bartelp", "bartgl", "tentang"})
        EXPECT_FALSE(m->toolbarButton(3, QString::fromLatin1(key))->isEnabled()) << key;

    // The handler is called directly because triggering a disabled action does nothing in Qt. This
    // shows that a press is still answered if it gets through.
    m->Toolbar1_ButtonClick(QStringLiteral("telp_bar"));
    EXPECT_EQ(boxes->last().text, "Pendukung belum ada");
    EXPECT_EQ(boxes->last().title, "Error File");
    // The third toolbar has its own wording for a missing form, different from that of the first.
    m->Toolbar3_ButtonClick(QStringLiteral("tentang"));
    EXPECT_EQ(boxes->last().text, "Maaf, Pendukung belum lengkap");
}

TEST_F(MenuToolbars, FormButtonsShowTheirFormsAndSearchMinimisesTheMenu) {
    FakeForm* resident = fake(QStringLiteral("Frm_IsiPenduduk"));
    FakeForm* search = fake(QStringLiteral("Frm_cari"));
    FakeForm* about = fake(QStringLiteral("frmAbout"));
    Menu_Utama* m = menu();
    activate();
    EXPECT_TRUE(m->toolbarButton(1, QStringLiteral("Master"))->isEnabled());
    // Goes through the action itself, so the link from the button to its handler is tested along
    // with the handler.
    m->toolbarButton(1, QStringLiteral("Master"))->trigger();
    EXPECT_TRUE(resident->isVisible());
    EXPECT_EQ(m->formState(), ui::WindowState::Normal);

    m->Toolbar1_ButtonClick(QStringLiteral("ca1"));
    EXPECT_TRUE(search->isVisible());
    EXPECT_EQ(search->command4(), "Ke Menu");
    // The window was still normal after the resident form opened, so it is the search button that
    // minimizes it.
    EXPECT_EQ(m->formState(), ui::WindowState::Minimized);

    m->Toolbar3_ButtonClick(QStringLiteral("tentang"));
    EXPECT_TRUE(about->isVisible());
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_F(MenuToolbars, TaxButtonStartsTheTaxProgramsOrAsksForTheGate) {
    Menu_Utama* m = menu();
    activate();
    // The office delivers pbb.exe; with pbb.bat beside it both start, the program first.
    writeFile(QStringLiteral("pbb.bat"), "#!/bin/sh\n");
    m->Toolbar1_ButtonClick(QStringLiteral("pbb_bar"));
    // Asserted because the next lines index both entries; their order in the list is the order of
    // starting.
    ASSERT_EQ(launcher->starts.size(), 2u);
    EXPECT_TRUE(launcher->starts[0].target.endsWith(QStringLiteral("/pbb.exe")));
    EXPECT_TRUE(launcher->starts[1].target.endsWith(QStringLiteral("/pbb.bat")));
    EXPECT_EQ(m->formState(), ui::WindowState::Minimized);
    // find is used because it gives null for a form that is not loaded, whereas get would load it.
    EXPECT_EQ(forms::find<Frm_Pasword>(), nullptr);

    // Neither present: the gate with the built-in payment form's code.
    launcher->starts.clear();
    // Maximized again, as the first click left the window minimized and the check below would
    // prove nothing.
    m->setFormState(ui::WindowState::Maximized);
    // Both files have to go: with either one left the button would start it and not open the gate.
    ASSERT_TRUE(QFile::remove(office->path(QStringLiteral("pbb.bat"))));
    ASSERT_TRUE(QFile::remove(sys::mapPath(QStringLiteral("pbb.exe"))));
    m->Toolbar1_ButtonClick(QStringLiteral("pbb_bar"));
    EXPECT_TRUE(launcher->starts.empty());
    EXPECT_EQ(m->formState(), ui::WindowState::Minimized);
    ASSERT_NE(forms::find<Frm_Pasword>(), nullptr);
    EXPECT_TRUE(forms::find<Frm_Pasword>()->isVisible());
    EXPECT_EQ(forms::find<Frm_Pasword>()->l_index->text(), "qvkzpaq");

    // A start that fails is reported.
    forms::unload<Frm_Pasword>();
    // Only pbb.bat comes back and pbb.exe stays removed. One file is enough for a start, so its
    // failure is reported and the gate is not opened.
    writeFile(QStringLiteral("pbb.bat"), "#!/bin/sh\n");
    launcher->succeed = false;
    m->Toolbar1_ButtonClick(QStringLiteral("pbb_bar"));
    EXPECT_EQ(boxes->last().text, "Pendukung belum ada");
}

TEST_F(MenuToolbars, HelpButtonShowsTheHelpFileOrReports) {
    Menu_Utama* m = menu();
    // With a viewer installed, the message after the first click can only come from the missing
    // help file.
    launcher->installedTools = {sys::Tool::HelpViewer};
    m->Toolbar1_ButtonClick(QStringLiteral("barban"));   // no help file delivered
    EXPECT_TRUE(launcher->starts.empty());
    EXPECT_EQ(boxes->last().text, "Pendukung belum ada");

    writeFile(QStringLiteral("rukama.hlp"), "help");
    boxes->clear();
    m->Toolbar1_ButtonClick(QStringLiteral("barban"));
    ASSERT_EQ(launcher->starts.size(), 1u);
    EXPECT_EQ(launcher->starts[0].tool, sys::Tool::HelpViewer);
    // The full path goes to the viewer as a single argument.
    EXPECT_EQ(launcher->starts[0].args, QStringList{office->path(QStringLiteral("rukama.hlp"))});
    EXPECT_TRUE(boxes->boxes.empty());

    // Now the file is there and the viewer is not; the user gets the same message as for a missing
    // file.
    launcher->installedTools.clear();
    m->Toolbar1_ButtonClick(QStringLiteral("barban"));
    EXPECT_EQ(boxes->last().text, "Pendukung belum ada");
}

TEST_F(MenuToolbars, GamesStartWhatIsThereAndNeverSayAnything) {
    Menu_Utama* m = menu();
    // Clicks the five hidden buttons too, by their keys.
    for (int i = 1; i <= 20; ++i) m->Toolbar2_ButtonClick(m->toolbarButton(2, i)->objectName());
    EXPECT_TRUE(boxes->boxes.empty());
    // The card games are desktop tools (none installed here); the others start by their name,
    // button 14 only from the program folder.
    QStringList started;
    for (const auto& s : launcher->starts) started << s.target;
    // Twenty clicks leave sixteen starts: card games that are not installed leave no record, and
    // neither does button 14, whose program is not in the folder.
    EXPECT_EQ(started.size(), 16);
    EXPECT_EQ(started.first(), "winmine.exe");
    EXPECT_FALSE(started.contains(QStringLiteral("lightsoff")));
    EXPECT_EQ(launcher->starts.back().style, sys::WindowStyle::Maximized);
    EXPECT_EQ(launcher->starts.front().style, sys::WindowStyle::Normal);

    launcher->starts.clear();
    launcher->installedTools = {sys::Tool::FreeCell};
    m->Toolbar2_ButtonClick(QStringLiteral("game1"));
    m->Toolbar2_ButtonClick(QStringLiteral("game2"));
    // Two clicks but one start: "game2" finds its tool missing and is passed over silently.
    ASSERT_EQ(launcher->starts.size(), 1u);
    EXPECT_EQ(launcher->starts[0].tool, sys::Tool::FreeCell);
    EXPECT_TRUE(boxes->boxes.empty());
}

}  // namespace
}  // namespace menutest
