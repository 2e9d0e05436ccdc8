// Programs started from the menu: the companion programs with their file tests and messages,
// the general administration program of comapl.dll, the officials program and the desktop
// tools; the command line of comapl.dll is split into a program and its arguments.
#include <QDir>
#include <QFile>

#include "menu_office.h"
#include "shell/Programs.h"

namespace menutest {
namespace {

// Drives the menu handlers in process and reads the outcome from two recorders of the fixture:
// launcher->starts for programs started and boxes->boxes for messages shown. Both recorders keep
// growing within a test, so a step that counts entries either clears them first or relies on the
// count so far. Failures are set up through the files in the office folder, launcher->succeed and
// launcher->installedTools. Expected file names mostly come from the functions of programs::, so
// the tests fix what is done with a name rather than the name itself. The splitting test calls its
// function directly and needs no office.
TEST(MenuPrograms, CommandLinesAreSplitWithoutAShell) {
    // An unquoted blank ends an argument, so C:\Program Files\... falls into two entries unless it
    // is quoted. Inside quotes a doubled quote stands for one quote, and a bare pair of quotes is
    // an empty argument: the fourth row gives three entries, the last of them empty. Characters
    // such as ; | $ and > stay plain text. A blank line gives an empty list, so a caller has to
    // check before it takes the first entry as the program.
    const std::pair<const char*, QStringList> cases[] = {
        {"adm.exe", {"adm.exe"}},
        {"  C:\\Program Files\\Adm\\adm.exe", {"C:\\Program", "Files\\Adm\\adm.exe"}},
        {"\"C:\\Program Files\\Adm\\adm.exe\" /s data.mdb",
         {"C:\\Program Files\\Adm\\adm.exe", "/s", "data.mdb"}},
        {"tool \"a \"\"b\"\" c\" \"\"", {"tool", "a \"b\" c", ""}},
        {"run.bat; rm -rf x | y", {"run.bat;", "rm", "-rf", "x", "|", "y"}},
        {"prog $(whoami) `id` >out", {"prog", "$(whoami)", "`id`", ">out"}},
        {"", {}},
        {"   ", {}},
    };
    for (const auto& [line, expected] : cases)
        EXPECT_EQ(programs::splitCommandLine(QString::fromUtf8(line)), expected) << line;
}

class MenuProgramStarts : public Office {
protected:
    // Changes the row in the file and not the window. The assertions in setFirstRow end only that
    // helper, so after a failure there the test goes on with the old command.
    void setCommand(const QVariant& command) {
        setFirstRow(dbfile::Comapl, ComaplMenu::Table, {{ComaplMenu::Perintah, command}});
    }
};

TEST_F(MenuProgramStarts, BackupDeletionToolNeedsAFileThatIsNotEmpty) {
    Menu_Utama* m = menu();
    // The office delivers the tool.
    m->chooseItem(QStringLiteral("liyo1_st"));
    ASSERT_EQ(launcher->starts.size(), 1u);
    EXPECT_EQ(launcher->starts[0].target, sys::mapPath(QStringLiteral("hapus.dll")));
    EXPECT_TRUE(boxes->boxes.empty());

    // An empty file counts as missing; the message names the full path.
    launcher->starts.clear();
    // Truncating keeps the file in place with length zero, which separates this case from a file
    // that is absent.
    QFile f(sys::mapPath(QStringLiteral("hapus.dll")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.close();
    // The toolbar button is a second way to the tool chosen above as liyo1_st.
    m->Toolbar1_ButtonClick(QStringLiteral("barhps"));
    EXPECT_TRUE(launcher->starts.empty());
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text,
              QStringLiteral("Pendukung hapus.dll belum ketemu"));
    EXPECT_EQ(boxes->last().title, "ERROR SYSTEM");
    EXPECT_EQ(boxes->last().icon, ui::Critical);
}

TEST_F(MenuProgramStarts, GeneralAdministrationProgramFromTheCommandSettings) {
    Menu_Utama* m = menu();
    // None set up: the letters item says so, the popup item says nothing.
    m->chooseItem(QStringLiteral("au1000_st"));
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Program Administrasi Umum belum Keprogram");
    EXPECT_EQ(boxes->last().title, "");
    EXPECT_EQ(boxes->last().icon, ui::Critical);
    m->chooseItem(QStringLiteral("pop20"));
    // The one box is still the message of au1000_st; an unchanged count shows that pop20 stayed
    // silent.
    EXPECT_EQ(boxes->boxes.size(), 1u);
    EXPECT_TRUE(launcher->starts.empty());

    struct Case {
        const char* command;
        const char* program;
        QStringList args;
        sys::WindowStyle style;
    };
    // The style follows the extension of the program: mulai.BaT runs minimized despite its mixed
    // case, the .exe rows run normally. In the last row ";reboot" reaches arsip.exe as an ordinary
    // argument.
    const Case cases[] = {
        {"\"C:\\Adm Desa\\adm.exe\" /buka surat.mdb", "C:\\Adm Desa\\adm.exe", {"/buka", "surat.mdb"},
         sys::WindowStyle::Normal},
        {"C:\\adm\\mulai.BaT", "C:\\adm\\mulai.BaT", {}, sys::WindowStyle::Minimized},
        {"arsip.exe ;reboot", "arsip.exe", {";reboot"}, sys::WindowStyle::Normal},
    };
    for (const Case& c : cases) {
        for (const char* item : {"au1000_st", "pop20"}) {
            SCOPED_TRACE(testing::Message() << item << " " << c.command);
            // The window stays loaded while the table changes, so the command has to be read at
            // each choice; a value kept from loading would fail here.
            setCommand(QString::fromUtf8(c.command));
            launcher->starts.clear();
            m->chooseItem(QString::fromLatin1(item));
            ASSERT_EQ(launcher->starts.size(), 1u);
            EXPECT_EQ(launcher->starts[0].kind, sys::RecordingLauncher::Start::Program);
            EXPECT_EQ(launcher->starts[0].target, QString::fromUtf8(c.program));
            EXPECT_EQ(launcher->starts[0].args, c.args);
            EXPECT_EQ(launcher->starts[0].style, c.style);
        }
    }
    // A missing comapl.dll is no command at all.
    ASSERT_TRUE(QFile::remove(office->path(QString::fromUtf8(dbfile::Comapl))));
    // The same text was already recorded at the start of this test. Without clearing, last() could
    // return that old box and the check would pass even if nothing was said.
    boxes->clear();
    m->chooseItem(QStringLiteral("au1000_st"));
    EXPECT_EQ(boxes->last().text, "Program Administrasi Umum belum Keprogram");
}

TEST_F(MenuProgramStarts, CompanionProgramsAreTestedAndNamedWhenMissing) {
    Menu_Utama* m = menu();
    // au2001_st is left out because its message keeps the spelling of the file name, while these
    // ten show it in capitals.
    const char* items[] = {"au2002_st", "au2003_st", "au2004_st", "au2005_st", "au3103_st",
                           "au3105_st", "au4101_st", "au4102_st", "au4201_st", "au4202_st"};
    QStringList files;
    for (const char* item : items) {
        const QString file = programs::companionFile(QString::fromLatin1(item));
        ASSERT_TRUE(file.endsWith(QStringLiteral(".dll"))) << item;
        files << file;
        boxes->clear();
        m->chooseItem(QString::fromLatin1(item));
        ASSERT_EQ(boxes->boxes.size(), 1u) << item;
        EXPECT_EQ(boxes->last().text, QStringLiteral("Maaf, file pendukung ") + file.toUpper() +
                                          QStringLiteral(" tidak di ketemukan"));
        EXPECT_EQ(boxes->last().icon, 0);
        EXPECT_EQ(boxes->last().title, "");
    }
    // Ten names left after removing duplicates means that no two items share a file.
    files.removeDuplicates();
    EXPECT_EQ(files.size(), int(std::size(items)));
    EXPECT_TRUE(launcher->starts.empty());

    // "Kartu &Inventaris" names its file as it is spelled.
    const QString inventaris = programs::companionFile(QStringLiteral("au2001_st"));
    m->chooseItem(QStringLiteral("au2001_st"));
    EXPECT_EQ(boxes->last().text, QStringLiteral("Maaf, file pendukung ") + inventaris +
                                      QStringLiteral(" tidak di ketemukan"));
    // Guards the check before it: if the name were all capitals, the spelled and the capitalised
    // message would be the same.
    EXPECT_NE(inventaris, inventaris.toUpper());

    // Present (found without regard to letter case): started from the program folder.
    writeFile(programs::companionFile(QStringLiteral("au2004_st")).toLower());
    boxes->clear();
    m->chooseItem(QStringLiteral("au2004_st"));
    EXPECT_TRUE(boxes->boxes.empty());
    ASSERT_EQ(launcher->starts.size(), 1u);
    // The target carries the lower-case name found on disk, not the spelling that companionFile
    // returns.
    EXPECT_EQ(launcher->starts[0].target,
              office->path(programs::companionFile(QStringLiteral("au2004_st")).toLower()));

    // A start that fails after the file was found says which program did not run.
    launcher->succeed = false;
    // The file is still there, so the message speaks of a program that cannot be run and not of a
    // missing supporting file.
    m->chooseItem(QStringLiteral("au2004_st"));
    EXPECT_EQ(boxes->last().text,
              QStringLiteral("Maaf, program ") +
                  programs::companionFile(QStringLiteral("au2004_st")).toUpper() +
                  QStringLiteral(" tidak bisa dijalankan"));
}

TEST_F(MenuProgramStarts, OfficialsProgramStartsWithoutTestAndMinimisesTheMenu) {
    Menu_Utama* m = menu();
    for (const char* item : {"au3101_st", "pop21"}) {
        // Set again for each item; otherwise the second pass would find the window still minimized
        // from the first.
        m->setFormState(ui::WindowState::Maximized);
        launcher->starts.clear();
        launcher->succeed = false;   // not installed: nothing is said
        m->chooseItem(QString::fromLatin1(item));
        // The launcher records an attempt even when succeed is false, so one start is expected
        // although it failed.
        ASSERT_EQ(launcher->starts.size(), 1u) << item;
        EXPECT_EQ(launcher->starts[0].target, programs::aparaturProgram());
        EXPECT_EQ(m->formState(), ui::WindowState::Minimized) << item;
        EXPECT_TRUE(boxes->boxes.empty());
    }
}

TEST_F(MenuProgramStarts, DataFromOtherApplications) {
    Menu_Utama* m = menu();
    m->setFormState(ui::WindowState::Maximized);
    m->chooseItem(QStringLiteral("pend162"));
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, QStringLiteral("Maaf File ") +
                                      programs::aplikasiLainFile().toUpper() +
                                      QStringLiteral(" tidak terbaca"));
    EXPECT_EQ(boxes->last().icon, 0);
    // With the file missing the handler stops before it minimizes the window or starts anything.
    EXPECT_EQ(m->formState(), ui::WindowState::Maximized);
    EXPECT_TRUE(launcher->starts.empty());

    writeFile(programs::aplikasiLainFile());
    m->chooseItem(QStringLiteral("pend162"));
    ASSERT_EQ(launcher->starts.size(), 1u);
    EXPECT_EQ(launcher->starts[0].target, programs::aplikasiLainFile());
    EXPECT_EQ(m->formState(), ui::WindowState::Minimized);
}

TEST_F(MenuProgramStarts, DesktopToolsOfTheMenuSayWhichProgramIsMissing) {
    struct Case {
        const char* item;
        sys::Tool tool;
        const char* missing;
        sys::WindowStyle style;
    };
    const Case cases[] = {
        {"apl4_st", sys::Tool::Calculator, "Maaf, program Kalkulator belum terpasang di komputer ini",
         sys::WindowStyle::Normal},
        {"Pop90", sys::Tool::Calculator, "Maaf, program Kalkulator belum terpasang di komputer ini",
         sys::WindowStyle::Normal},
        {"apl5_st", sys::Tool::OnScreenKeyboard,
         "Maaf, program Keyboard di layar belum terpasang di komputer ini", sys::WindowStyle::Normal},
        {"apl6_st", sys::Tool::FileExplorer,
         "Maaf, program Explorer (pengelola file) belum terpasang di komputer ini",
         sys::WindowStyle::Maximized},
    };
    // As in a program without its own calculator window.
    menutargets::unwire(QStringLiteral("frm_Kalkulator"));
    Menu_Utama* m = menu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        boxes->clear();
        launcher->starts.clear();
        launcher->installedTools.clear();
        m->chooseItem(QString::fromLatin1(c.item));
        ASSERT_EQ(boxes->boxes.size(), 1u);
        EXPECT_EQ(boxes->last().text, QString::fromUtf8(c.missing));
        EXPECT_TRUE(launcher->starts.empty());

        boxes->clear();
        // Only the tool of this row is installed, so a start proves that the item asks for this
        // tool and no other.
        launcher->installedTools = {c.tool};
        m->chooseItem(QString::fromLatin1(c.item));
        EXPECT_TRUE(boxes->boxes.empty());
        ASSERT_EQ(launcher->starts.size(), 1u);
        EXPECT_EQ(launcher->starts[0].tool, c.tool);
        EXPECT_EQ(launcher->starts[0].style, c.style);
    }
}

}  // namespace
}  // namespace menutest
