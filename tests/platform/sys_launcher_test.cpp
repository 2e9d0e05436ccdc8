// Starting programs: the recording double, the map of Windows tools, and the real launcher
// against programs made for the test (the search path points at a folder of fakes only).
#include "platform/sys/Launcher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using sys::Tool;
using Start = sys::RecordingLauncher::Start;

// The double starts no process. It appends each request to starts in call order, and the indexes
// below depend on that order: two programs, one document, one print, one end.
TEST(RecordingLauncher, RecordsEveryRequest) {
    sys::RecordingLauncher rec;
    EXPECT_TRUE(rec.startProgram("pbb.exe", {}, sys::WindowStyle::Normal));
    EXPECT_TRUE(rec.startProgram("Comapl.bat", {"a", "b c"}, sys::WindowStyle::Minimized));
    EXPECT_EQ(rec.openDocument("surat.docx"), sys::Opening::Opened);
    EXPECT_TRUE(rec.printDocument("laporan.xlsx"));
    EXPECT_FALSE(rec.ended());
    // Ending is recorded like any other request, with the exit code in its entry, and the test
    // goes on running afterwards. ended() turns true from here.
    rec.endProgram(3);
    EXPECT_TRUE(rec.ended());

    // This has to be an ASSERT: with fewer than five entries the indexing below would read past
    // the end of the vector.
    ASSERT_EQ(rec.starts.size(), 5u);
    EXPECT_EQ(rec.starts[0].kind, Start::Program);
    EXPECT_EQ(rec.starts[0].target, "pbb.exe");
    EXPECT_EQ(rec.starts[1].args, (QStringList{"a", "b c"}));
    EXPECT_EQ(rec.starts[1].style, sys::WindowStyle::Minimized);
    EXPECT_EQ(rec.starts[2].kind, Start::Document);
    EXPECT_EQ(rec.starts[2].target, "surat.docx");
    EXPECT_EQ(rec.starts[3].kind, Start::Print);
    EXPECT_EQ(rec.starts[4].kind, Start::End);
    EXPECT_EQ(rec.starts[4].code, 3);
}

TEST(RecordingLauncher, AnswersFailureWhenTold) {
    sys::RecordingLauncher rec;
    // succeed changes the answers, not the recording, so the three refused requests below still
    // leave three entries.
    rec.succeed = false;
    EXPECT_FALSE(rec.startProgram("hapus.dll"));
    EXPECT_EQ(rec.openDocument("x.docx"), sys::Opening::NotOpened);
    EXPECT_FALSE(rec.printDocument("x.docx"));
    EXPECT_EQ(rec.starts.size(), 3u);   // tried, and recorded
    // succeed is still false here, so unsure takes precedence over it for openDocument.
    rec.unsure = true;
    EXPECT_EQ(rec.openDocument("x.docx"), sys::Opening::Unsure);
}

TEST(RecordingLauncher, ToolsAnswerFromInstalledList) {
    sys::RecordingLauncher rec;
    // Tool questions are answered from this list and not from the machine's search path, so the
    // result is the same on every machine. A tool left out of the list gives an empty program and
    // an empty command.
    rec.installedTools = {Tool::Calculator, Tool::Notepad};
    EXPECT_EQ(rec.toolProgram(Tool::Calculator), "Calculator");
    EXPECT_TRUE(rec.toolProgram(Tool::Paint).isEmpty());
    EXPECT_TRUE(rec.toolCommand(Tool::Paint).isEmpty());

    // A missing tool is refused before anything is recorded, unlike a request that fails because
    // succeed is false.
    EXPECT_FALSE(rec.startTool(Tool::Paint));
    EXPECT_TRUE(rec.starts.empty());   // nothing started for a missing tool

    EXPECT_TRUE(rec.startTool(Tool::Notepad, {"baca rukama.txt"}, sys::WindowStyle::Maximized));
    ASSERT_EQ(rec.starts.size(), 1u);
    EXPECT_EQ(rec.starts[0].kind, Start::ToolStart);
    EXPECT_EQ(rec.starts[0].tool, Tool::Notepad);
    EXPECT_EQ(rec.starts[0].args, QStringList{"baca rukama.txt"});
    EXPECT_EQ(rec.starts[0].style, sys::WindowStyle::Maximized);
}

TEST(LauncherService, InstallAndRestore) {
    auto rec = std::make_unique<sys::RecordingLauncher>();
    // The plain pointer is taken before the move, because rec is empty once install has taken
    // ownership. It must not be used after the next install replaces the double.
    sys::RecordingLauncher* raw = rec.get();
    sys::Launcher::install(std::move(rec));
    EXPECT_EQ(&sys::Launcher::instance(), raw);
    sys::Launcher::instance().startProgram("pbb.exe");
    EXPECT_EQ(raw->starts.size(), 1u);
    sys::Launcher::install(nullptr);
    // The check goes by type: whatever instance() gives after a null install, it is not the
    // recording double.
    EXPECT_EQ(dynamic_cast<sys::RecordingLauncher*>(&sys::Launcher::instance()), nullptr);
}

TEST(WindowsTools, FileNamesMapToTools) {
    // The match goes by the last part of the path, with letter case ignored and the extension
    // required. So "C:\\Windows\\Explorer.exe" gives FileExplorer and "calc.EXE" gives Calculator,
    // while plain "calc" and the empty name give no tool. Names of the office's own programs, such
    // as pbb.exe, must also give none, or they would be taken for Windows tools.
    const struct { const char* program; std::optional<Tool> tool; } cases[] = {
        {"CALC.EXE", Tool::Calculator},
        {"calc.EXE", Tool::Calculator},
        {"OSK.EXE", Tool::OnScreenKeyboard},
        {"C:\\Windows\\Explorer.exe", Tool::FileExplorer},
        {"NOTEPAD.EXE", Tool::Notepad},
        {"write.exe", Tool::WordPad},
        {"mspaint.exe", Tool::Paint},
        {"cleanmgr.exe", Tool::DiskCleaner},
        {"Taskmgr.exe", Tool::TaskManager},
        {"C:\\Program Files\\CyberLink\\PowerDVD\\PowerDVD.exe", Tool::DvdPlayer},
        {"C:\\Program Files\\JetAudio\\JetAudio.exe", Tool::AudioPlayer},
        {"c:\\program files\\Windows Media Player\\wmplayer.exe", Tool::MediaPlayer},
        {"c:\\program files\\Winamp\\winamp.exe", Tool::Winamp},
        {"shutdown.exe", Tool::ShutDown},
        {"winhlp32.exe", Tool::HelpViewer},
        {"freecell.exe", Tool::FreeCell},
        {"sol.exe", Tool::Solitaire},
        {"spider.exe", Tool::Spider},
        {"MSINFO32.EXE", Tool::SystemInfo},
        {"dxdiag.exe", Tool::Diagnostics},
        {"pbb.exe", std::nullopt},
        {"hapus.dll", std::nullopt},
        {"calc", std::nullopt},
        {"", std::nullopt},
    };
    // The program name is added to the message because all rows share this one line, and a failure
    // would not otherwise say which row it was.
    for (const auto& c : cases) EXPECT_EQ(sys::toolForWindowsProgram(c.program), c.tool) << c.program;
}

// A program folder as the current folder, and a search path holding only the fakes made here.
class RealLauncher : public ::testing::Test {
protected:
    // Changes the current folder and the environment of the whole test process, so the old values
    // are read before anything is overwritten. The search path is replaced, not extended: a real
    // calculator or office suite on the machine would otherwise be found and started.
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        // The temporary folder may be reached through a symbolic link. The tests compare full
        // paths as text, so the root is resolved once here and every other path is built from it.
        root = QFileInfo(tmp.path()).canonicalFilePath();
        prog = root + "/program";
        bin = root + "/bin";
        QDir().mkpath(prog);
        QDir().mkpath(bin);
        oldCwd = QDir::currentPath();
        oldPath = qgetenv("PATH");
        oldDrive = qgetenv("RUKAMA_DRIVE_C");
        // A value set on the machine would send drive C: elsewhere. Without it, C: is looked for
        // in drive_c beside the program folder, which ProgramAtFixedPathStartsWhenPresent relies
        // on.
        qunsetenv("RUKAMA_DRIVE_C");
        qputenv("PATH", bin.toLocal8Bit());
        ASSERT_TRUE(QDir::setCurrent(prog));
    }
    // Runs before the members are destroyed, so the process has left the temporary folder by the
    // time tmp removes it.
    void TearDown() override {
        QDir::setCurrent(oldCwd);
        qputenv("PATH", oldPath);
        // A null value means the variable was not set at all, which differs from one set to an
        // empty text, so it is removed again instead of being set to nothing.
        if (oldDrive.isNull()) qunsetenv("RUKAMA_DRIVE_C");
        else qputenv("RUKAMA_DRIVE_C", oldDrive);
    }
    // A script that writes its arguments, one a line, into `out`.
    static void script(const QString& path, const QString& out, bool executable = true) {
        QFile f(path);
        // An ASSERT in a helper returns from the helper alone. The calling test runs on and would
        // then fail at its own checks too.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Shell built-ins only: the search path holds nothing but the fakes.
        f.write(("#!/bin/sh\n{ for a in \"$@\"; do printf '%s\\n' \"$a\"; done; echo END; } > '" +
                 out + "'\n").toLocal8Bit());
        // Closing flushes the text, so the launcher finds the whole script when it inspects or
        // starts it.
        f.close();
        // setPermissions replaces the whole set, so reading and writing are named again beside the
        // execute bit. Without that bit the script can be run only by handing it to its
        // interpreter.
        auto perms = QFile::ReadOwner | QFile::WriteOwner;
        if (executable) perms |= QFile::ExeOwner;
        QFile::setPermissions(path, perms);
    }
    // The started program runs on its own; wait until it has written all it writes.
    static QStringList waitForLines(const QString& path) {
        // Tries up to 400 times with 50 ms between tries, about 20 seconds in all, and returns as
        // soon as the file is complete.
        for (int i = 0; i < 400; ++i) {
            QFile f(path);
            if (f.open(QIODevice::ReadOnly)) {
                // The shell creates the output file before it writes the lines, so a half-written
                // file can be seen here. The END line marks it complete. For one argument x the
                // text "x\nEND\n" splits into x, END and an empty last piece; the empty piece and
                // END are dropped, leaving x.
                QStringList lines = QString::fromLocal8Bit(f.readAll()).split('\n');
                if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
                if (!lines.isEmpty() && lines.last() == "END") {
                    lines.removeLast();
                    return lines;
                }
            }
            // qWait keeps the event loop turning while it waits, which a plain sleep would not.
            QTest::qWait(50);
        }
        // Kept apart from the empty list, which means the program ran and was given no arguments.
        // This answer also covers a program that started but never wrote END.
        return {"<not started>"};
    }
    // Declared first and so destroyed last: the folder outlives the launcher and is removed with
    // everything the fakes wrote into it.
    QTemporaryDir tmp;
    QString root, prog, bin, oldCwd;
    QByteArray oldPath, oldDrive;
    // Constructed with the fixture, before SetUp has changed the search path and the current
    // folder. The tests work because the launcher looks these up at each call.
    sys::Launcher launcher;
};

TEST_F(RealLauncher, RefusesMissingPrograms) {
    EXPECT_FALSE(launcher.startProgram("tidakada.exe"));
    EXPECT_FALSE(launcher.startProgram("Blangkoktp.dll"));
    EXPECT_FALSE(launcher.startProgram("C:\\Program Files\\Nothing\\x.exe"));
    EXPECT_FALSE(launcher.startProgram(""));
    EXPECT_FALSE(launcher.startProgram("CALC.EXE"));       // no calculator on this search path
    EXPECT_EQ(launcher.openDocument("tidakada.docx"), sys::Opening::NotOpened);
    EXPECT_FALSE(launcher.printDocument("tidakada.docx"));
}

// Both files exist, so it is not absence that refuses them. The batch file has neither an execute
// bit nor a "#!" line naming an interpreter, and the other file is empty.
TEST_F(RealLauncher, RefusesFilesThatAreNoPrograms) {
    QFile f(prog + "/pbb.bat");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("@echo off\r\npbb.exe\r\n");
    f.close();
    EXPECT_FALSE(launcher.startProgram("pbb.bat"));
    QFile empty(prog + "/hapus.dll");
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    EXPECT_FALSE(launcher.startProgram("hapus.dll"));
}

// The bin folder is still empty here, so no candidate for these tools can be found.
TEST_F(RealLauncher, NoToolWithoutEquivalentOnSearchPath) {
    for (Tool t : {Tool::Calculator, Tool::Notepad, Tool::WordProcessor, Tool::ShutDown,
                   Tool::FreeCell, Tool::MediaPlayer, Tool::FileExplorer}) {
        EXPECT_TRUE(launcher.toolProgram(t).isEmpty()) << sys::toolName(t).toStdString();
        EXPECT_FALSE(launcher.startTool(t)) << sys::toolName(t).toStdString();
    }
}

// The fakes are looked up and never started. Each is added after an earlier question has been
// answered, which also shows that the search is made anew each time: kcalc wins although xcalc was
// found a moment before.
TEST_F(RealLauncher, ToolsFoundOnSearchPathInOrderOfPreference) {
    script(bin + "/xcalc", root + "/unused");
    EXPECT_EQ(launcher.toolProgram(Tool::Calculator), bin + "/xcalc");
    script(bin + "/kcalc", root + "/unused");
    EXPECT_EQ(launcher.toolProgram(Tool::Calculator), bin + "/kcalc");   // preferred to xcalc

    script(bin + "/soffice", root + "/unused");
    // One program can serve several tools, told apart by its switches, so toolCommand gives the
    // full path followed by the fixed arguments.
    EXPECT_EQ(launcher.toolCommand(Tool::WordProcessor), (QStringList{bin + "/soffice", "--writer"}));
    EXPECT_EQ(launcher.toolCommand(Tool::Spreadsheet), (QStringList{bin + "/soffice", "--calc"}));
    EXPECT_EQ(launcher.toolCommand(Tool::WordPad), (QStringList{bin + "/soffice", "--writer"}));

    script(bin + "/sol", root + "/unused");
    EXPECT_EQ(launcher.toolCommand(Tool::FreeCell),
              (QStringList{bin + "/sol", "--variation", "freecell"}));
    EXPECT_EQ(launcher.toolCommand(Tool::Solitaire), QStringList{bin + "/sol"});

    // A candidate that needs a second program is skipped without it.
    script(bin + "/xterm", root + "/unused");
    EXPECT_TRUE(launcher.toolProgram(Tool::TaskManager).isEmpty());
    script(bin + "/top", root + "/unused");
    // The first word is the path that was found, while top stays a bare name for the terminal to
    // look up itself.
    EXPECT_EQ(launcher.toolCommand(Tool::TaskManager), (QStringList{bin + "/xterm", "-e", "top"}));
}

TEST_F(RealLauncher, StartsLauncherFileOfProgramFolderWithArgumentsAsGiven) {
    // The file is named in small letters and asked for in capitals, so the start below also needs
    // a lookup that ignores case.
    script(prog + "/pbb.exe", root + "/pbb.out");
    // Text that a shell would act on arrives as plain arguments.
    ASSERT_TRUE(launcher.startProgram("PBB.EXE", {"a b", "; touch hacked", "$(id)"}));
    EXPECT_EQ(waitForLines(root + "/pbb.out"), (QStringList{"a b", "; touch hacked", "$(id)"}));
    EXPECT_FALSE(QFileInfo::exists(prog + "/hacked"));
}

TEST_F(RealLauncher, StartsScriptWithoutExecuteBitThroughItsInterpreter) {
    script(prog + "/hapus.dll", root + "/hapus.out", false);
    // The path mixes the folder's own slashes with a Windows backslash and capitals, and must
    // still reach hapus.dll.
    ASSERT_TRUE(launcher.startProgram(prog + "\\HAPUS.DLL", {"x"}));
    EXPECT_EQ(waitForLines(root + "/hapus.out"), QStringList{"x"});
}

TEST_F(RealLauncher, WindowsToolNameStartsDesktopEquivalent) {
    script(bin + "/gedit", root + "/gedit.out");
    // The file has to exist for its name to be matched: "BACA RUKAMA.TXT" then reaches the editor
    // as the full path in the spelling on disk. The window style adds no argument.
    QFile readme(prog + "/baca rukama.txt");
    ASSERT_TRUE(readme.open(QIODevice::WriteOnly));
    readme.close();
    ASSERT_TRUE(launcher.startProgram("NOTEPAD.EXE", {"BACA RUKAMA.TXT"}, sys::WindowStyle::Maximized));
    EXPECT_EQ(waitForLines(root + "/gedit.out"), QStringList{prog + "/baca rukama.txt"});
}

TEST_F(RealLauncher, ShutDownDropsWindowsSwitches) {
    // The fake also keeps the test from switching off the machine, since the search path leads to
    // no other systemctl.
    script(bin + "/systemctl", root + "/systemctl.out");
    ASSERT_TRUE(launcher.startProgram("shutdown.exe", {"-s", "-t", "00", "-f"}, sys::WindowStyle::Minimized));
    EXPECT_EQ(waitForLines(root + "/systemctl.out"), QStringList{"poweroff"});
}

TEST_F(RealLauncher, FixedPathPlayerFallsBackToDesktopPlayer) {
    script(bin + "/vlc", root + "/vlc.out");
    ASSERT_TRUE(launcher.startProgram("c:\\program files\\Windows Media Player\\wmplayer.exe"));
    // The empty list means vlc was started without arguments. The Windows path itself is not
    // passed on to it.
    EXPECT_EQ(waitForLines(root + "/vlc.out"), QStringList{});
}

TEST_F(RealLauncher, ProgramAtFixedPathStartsWhenPresent) {
    // Folder names are matched without regard to case as well: the request says "program files",
    // the folder is "Program Files".
    QDir().mkpath(root + "/drive_c/Program Files/Winamp");
    script(root + "/drive_c/Program Files/Winamp/winamp.exe", root + "/winamp.out");
    ASSERT_TRUE(launcher.startProgram("c:\\program files\\Winamp\\winamp.exe", {"lagu.mp3"}));
    EXPECT_EQ(waitForLines(root + "/winamp.out"), QStringList{"lagu.mp3"});
}

TEST_F(RealLauncher, OpenAndPrintGoThroughDesktopCommands) {
    script(bin + "/xdg-open", root + "/open.out");
    script(bin + "/lp", root + "/lp.out");
    QFile doc(prog + "/Surat.pdf");
    ASSERT_TRUE(doc.open(QIODevice::WriteOnly));
    doc.write("%PDF-1.4");
    doc.close();
    // The document is asked for as "surat.PDF" and handed over as the full path of Surat.pdf, for
    // opening and for printing alike.
    ASSERT_EQ(launcher.openDocument("surat.PDF"), sys::Opening::Opened);
    EXPECT_EQ(waitForLines(root + "/open.out"), QStringList{prog + "/Surat.pdf"});
    ASSERT_TRUE(launcher.printDocument("surat.pdf"));
    EXPECT_EQ(waitForLines(root + "/lp.out"), QStringList{prog + "/Surat.pdf"});
}

// The opener's own answer decides: one that finds no program for the kind (xdg-open exits 3)
// is a failure; one that ends well has opened it; one still at work after the wait (it stays with
// the opened program, or fails later) is not known either way and is left running.
TEST_F(RealLauncher, OpenerThatFindsNoProgramIsAFailure) {
    const struct {
        const char* what;
        // The bodies call /bin/sleep by its full path because the search path holds only the
        // fakes. %OUT% is replaced by the output file's path when the script is written.
        const char* body;   // after the arguments are written
        sys::Opening opened;
    } cases[] = {
        {"no program for the kind", "echo 'xdg-open: no method available for opening' >&2\nexit 3\n",
         sys::Opening::NotOpened},
        {"opened at once", "exit 0\n", sys::Opening::Opened},
        {"stays with the opened program", "/bin/sleep 2\necho SHOWN >> '%OUT%'\nexit 0\n", sys::Opening::Unsure},
        {"fails after the wait", "/bin/sleep 1\nexit 1\n", sys::Opening::Unsure},
    };
    QFile doc(prog + "/Surat.docx");
    ASSERT_TRUE(doc.open(QIODevice::WriteOnly));
    doc.write(QByteArray("PK\x03\x04", 4));
    doc.close();
    // Half a second lies between the openers that end at once and those that sleep for one or two
    // seconds, so the last two cases outlast the wait and give Unsure.
    launcher.setAnswerWait(500);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString out = root + "/open.out";
        // Output left by the case before would otherwise pass for this one's.
        QFile::remove(out);
        QFile f(bin + "/xdg-open");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(("#!/bin/sh\n{ for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '" + out + "'\n" +
                 QString::fromLatin1(c.body).replace("%OUT%", out) + "").toLocal8Bit());
        f.close();
        QFile::setPermissions(bin + "/xdg-open", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_EQ(launcher.openDocument("surat.docx"), c.opened);
        if (QString::fromLatin1(c.body).contains("SHOWN")) {
            // Not killed when the wait was over: it goes on to the end.
            QStringList lines;
            // Allows up to 10 seconds for an opener that sleeps for two. Waiting for its last line
            // also keeps it from writing into the next case's output file.
            for (int i = 0; i < 200 && !lines.contains("SHOWN"); ++i) {
                QTest::qWait(50);
                QFile o(out);
                if (o.open(QIODevice::ReadOnly)) lines = QString::fromLocal8Bit(o.readAll()).split('\n');
            }
            // value(0) gives an empty text for an empty list, so a missing output is a failed
            // check and not a crash.
            EXPECT_EQ(lines.value(0), prog + "/Surat.docx");
            EXPECT_TRUE(lines.contains("SHOWN"));
        }
    }
    // The word processor's print switch answers the same way.
    script(bin + "/lp", root + "/lp.out");
    QFile office(bin + "/soffice");
    ASSERT_TRUE(office.open(QIODevice::WriteOnly));
    office.write("#!/bin/sh\necho 'Error: no printer' >&2\nexit 1\n");
    office.close();
    QFile::setPermissions(bin + "/soffice", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The lp fake would have accepted the job, so a false answer also shows that a failed word
    // processor is not followed by a second try through the spooler.
    EXPECT_FALSE(launcher.printDocument("surat.docx"));
}

TEST_F(RealLauncher, SpoolerRefusingAJobIsAFailure) {
    // No word processor is installed here and the document is a PDF, so the exit code of lp alone
    // decides the answer.
    QFile lp(bin + "/lp");
    ASSERT_TRUE(lp.open(QIODevice::WriteOnly));
    lp.write("#!/bin/sh\necho 'lp: Error - no default destination available.' >&2\nexit 1\n");
    lp.close();
    QFile::setPermissions(bin + "/lp", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile doc(prog + "/buku.pdf");
    ASSERT_TRUE(doc.open(QIODevice::WriteOnly));
    doc.write("%PDF-1.4");
    doc.close();
    EXPECT_FALSE(launcher.printDocument("buku.pdf"));
}

// The word processor loads no printout: given one it says "source file could not be loaded" and
// answers as if it had printed. Without a spooler a printout is refused, not handed to it.
TEST_F(RealLauncher, PrintoutWithoutSpoolerIsRefusedNotHandedToTheWordProcessor) {
    // The fake leaves a file behind when it is called and ends with success. Handing it the
    // printout would therefore show twice: as a true answer and as soffice.out on disk.
    QFile office(bin + "/soffice");
    ASSERT_TRUE(office.open(QIODevice::WriteOnly));
    office.write(("#!/bin/sh\n{ for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '" + root +
                  "/soffice.out'\necho 'Error: source file could not be loaded' >&2\nexit 0\n")
                     .toLocal8Bit());
    office.close();
    QFile::setPermissions(bin + "/soffice", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile doc(prog + "/bukubesar-1.pdf");
    ASSERT_TRUE(doc.open(QIODevice::WriteOnly));
    doc.write("%PDF-1.4");
    doc.close();
    launcher.setAnswerWait(2000);
    EXPECT_FALSE(launcher.printDocument("bukubesar-1.pdf"));
    EXPECT_FALSE(QFileInfo::exists(root + "/soffice.out"));
}

// No spooler, no printer: a letter or a receipt is refused too, not handed to the word
// processor, which would print it on nothing and answer that it had. With a spooler, its
// default printer decides, and the print switch counts only once it has ended well.
TEST_F(RealLauncher, ALetterIsPrintedOnlyOnAPrinterAndOnlyOnceTheWordProcessorHasDone) {
    const QString out = root + "/soffice.out";
    const auto office = [&](const char* body) {
        // Removed with each new fake, so a file found later comes from a call made after this
        // point.
        QFile::remove(out);
        QFile f(bin + "/soffice");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // END is written before the body runs, so the arguments can be read even when the fake
        // then fails or is still sleeping.
        f.write(("#!/bin/sh\n{ for a in \"$@\"; do printf '%s\\n' \"$a\"; done; echo END; } > '" + out + "'\n" + body)
                    .toLocal8Bit());
        f.close();
        QFile::setPermissions(bin + "/soffice", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    const auto lpstat = [&](const char* said) {
        QFile f(bin + "/lpstat");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write((QByteArray("#!/bin/sh\n") + said).constData());
        f.close();
        QFile::setPermissions(bin + "/lpstat", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    QFile letter(prog + "/Kwitansi-1.docx");
    ASSERT_TRUE(letter.open(QIODevice::WriteOnly));
    letter.write(QByteArray("PK\x03\x04", 4));
    letter.close();
    launcher.setAnswerWait(200);
    // Printing goes by this longer wait, not by the answer wait. The fake that sleeps 0.5 s
    // outlasts 200 ms but not 1500 ms and counts as printed; the one that sleeps 3 s outlasts both
    // and does not.
    launcher.setPrintWait(1500);

    office("exit 0\n");
    EXPECT_FALSE(launcher.printDocument("Kwitansi-1.docx")) << "no spooler";
    EXPECT_FALSE(QFileInfo::exists(out)) << "handed to the word processor without a printer";

    script(bin + "/lp", root + "/lp.out");
    // This lpstat ends with success, so its exit code is not enough: the text has to name a
    // default printer.
    lpstat("echo 'no system default destination'\n");
    EXPECT_FALSE(launcher.printDocument("Kwitansi-1.docx")) << "no default printer";
    EXPECT_FALSE(QFileInfo::exists(out));
    lpstat("echo 'lpstat: Scheduler is not running.' >&2\nexit 1\n");
    EXPECT_FALSE(launcher.printDocument("Kwitansi-1.docx")) << "the spooler does not answer";
    EXPECT_FALSE(QFileInfo::exists(out));

    // From here a default printer is named, and the answer depends on how the word processor ends.
    lpstat("echo 'system default destination: Kantor'\n");
    const struct {
        const char* what;
        const char* body;
        bool printed;
    } cases[] = {
        {"ended well", "exit 0\n", true},
        {"ended with a failure", "exit 1\n", false},
        {"ended well after a while", "/bin/sleep 0.5\nexit 0\n", true},
        {"still running after the wait", "/bin/sleep 3\nexit 0\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        office(c.body);
        EXPECT_EQ(launcher.printDocument("Kwitansi-1.docx"), c.printed);
        // Checked for the failing cases too: the letter was handed over each time, so false comes
        // from the way the word processor ended and not from an earlier refusal.
        EXPECT_EQ(waitForLines(out), (QStringList{"-p", prog + "/Kwitansi-1.docx"}));
    }
}

// There is no lpstat fake in this test, and both prints are still accepted: not being able to ask
// for the default printer is not taken as having none.
TEST_F(RealLauncher, LettersPrintThroughWordProcessor) {
    script(bin + "/lp", root + "/lp.out");
    QFile doc(prog + "/surat.docx");
    ASSERT_TRUE(doc.open(QIODevice::WriteOnly));
    doc.write(QByteArray("PK\x03\x04", 4));
    doc.close();
    // Without a word processor the spooler takes it; with one, the word processor prints.
    ASSERT_TRUE(launcher.printDocument("surat.docx"));
    EXPECT_EQ(waitForLines(root + "/lp.out"), QStringList{prog + "/surat.docx"});
    // Added between the two prints, so the same launcher must notice it at the next call and
    // prefer it to lp.
    script(bin + "/soffice", root + "/soffice.out");
    ASSERT_TRUE(launcher.printDocument("surat.docx"));
    EXPECT_EQ(waitForLines(root + "/soffice.out"), (QStringList{"-p", prog + "/surat.docx"}));
}

}  // namespace
