#pragma once
// Starting programs and opening documents without waiting for them. Tests install a
// RecordingLauncher that records every start and performs none.

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace sys {

// Advisory: desktops place new windows themselves; the style is passed on where a program
// can take it and recorded by the RecordingLauncher.
enum class WindowStyle { Normal, Minimized, Maximized, Hidden };

// Windows tools the menus and toolbars start, mapped to desktop equivalents.
enum class Tool {
    Calculator, OnScreenKeyboard, FileExplorer, Notepad, WordPad, DiskCleaner, TaskManager,
    Paint, SystemInfo, Diagnostics, HelpViewer, MediaPlayer, MediaPlayerClassic, RealPlayer,
    Solitaire, FreeCell, Hearts, Minesweeper, Presentation, WordProcessor, Spreadsheet,
    ShutDown,        // powers the machine off; takes no arguments
    DvdPlayer,       // the DVD player at its fixed path
    AudioPlayer,     // the audio player at its fixed path
    Winamp,          // the playlist player at its fixed path
    Spider,          // the card game
    SoundPlayer,     // plays a sound file in the background, without a window
};

// A plain English name of the tool ("Calculator"), for records and logs.
QString toolName(Tool tool);

// The tool that a Windows program file stands for ("CALC.EXE", "sol.exe",
// "c:\program files\Winamp\winamp.exe"), by its file name without regard to case.
std::optional<Tool> toolForWindowsProgram(const QString& program);

// What the opener of a document answered within its wait.
enum class Opening {
    Opened,      // it ended well: the document is with its program
    NotOpened,   // it said at once that no program here opens the document (or could not start)
    Unsure,      // it was still at work when the wait was over: its program may yet fail to show it
};

class Launcher {
public:
    virtual ~Launcher() = default;
    // Starts a program file with arguments (never through a shell); false when it cannot start.
    // A program of the system under its Windows name ("pbb.exe", "hapus.dll") is a launcher
    // file in the program folder and is started as a program all the same. A Windows tool
    // named by its file name ("CALC.EXE") and not present as a file starts its desktop
    // equivalent (see startTool).
    virtual bool startProgram(const QString& program, const QStringList& args = {},
                              WindowStyle style = WindowStyle::Normal);
    // Opens a document in the desktop's application for its kind. The opener's quick answer
    // is awaited (see setAnswerWait): NotOpened when it says at once that no program opens the
    // document, Unsure when it is still at work after the wait (left running: some openers stay
    // until the document is closed, others fail later); the opened program is never waited for.
    virtual Opening openDocument(const QString& path);
    // Prints a document through the desktop's print command; false when it is not printed.
    // Without a spooler nothing is printed. A file the spooler takes is handed over and its
    // answer awaited (false when it refuses the job); letters and workbooks go to the word
    // processor's print switch when the spooler has a default printer, and are printed when the
    // switch has ended well within the print wait.
    virtual bool printDocument(const QString& path);
    // How long an opener is given to say that it cannot do the job, in ms. One still running
    // after it is left running, its answer unknown (Unsure).
    void setAnswerWait(int ms);
    // How long the word processor's print switch is given to print, in ms. One still running
    // after it has not printed: it is left running, and the document counts as not printed.
    void setPrintWait(int ms);
    // The desktop program standing for a Windows tool; empty when none is installed.
    virtual QString toolProgram(Tool tool) const;
    // The whole command for a tool: the program, then its own fixed arguments (such as
    // "--writer"); empty when none is installed.
    virtual QStringList toolCommand(Tool tool) const;
    // Starts a tool; false (nothing started) when no equivalent is installed.
    virtual bool startTool(Tool tool, const QStringList& args = {},
                           WindowStyle style = WindowStyle::Normal);
    // Ends the program at once, running no form's closing handler. The real launcher leaves
    // the event loops (no close events are sent, so no closing handler runs) or, with no
    // event loop running, exits the process. The caller returns right after it.
    virtual void endProgram(int code = 0);

    static Launcher& instance();
    static void install(std::unique_ptr<Launcher> launcher);  // nullptr restores the real one

private:
    int answerWaitMs_ = 2000;
    int printWaitMs_ = 60000;   // as long as the spooler is given
};

// Records every request; performs none. toolProgram answers from `installedTools`.
class RecordingLauncher : public Launcher {
public:
    struct Start {
        enum Kind { Program, Document, Print, End, ToolStart } kind;
        QString target;       // program, document, or the tool's name (toolName)
        QStringList args;
        WindowStyle style;
        Tool tool = Tool::Calculator;   // meaningful for ToolStart
        int code = 0;                   // meaningful for End
    };
    std::vector<Start> starts;
    std::vector<Tool> installedTools;   // tools reported as present
    bool succeed = true;                // answer of startProgram/openDocument/printDocument/startTool
    bool unsure = false;                // openDocument answers Unsure (the opener still at work)

    bool startProgram(const QString& program, const QStringList& args = {},
                      WindowStyle style = WindowStyle::Normal) override;
    Opening openDocument(const QString& path) override;
    bool printDocument(const QString& path) override;
    QString toolProgram(Tool tool) const override;
    QStringList toolCommand(Tool tool) const override;
    // Records a ToolStart when the tool is in installedTools; otherwise records nothing.
    bool startTool(Tool tool, const QStringList& args = {},
                   WindowStyle style = WindowStyle::Normal) override;
    void endProgram(int code = 0) override;
    bool ended() const;
    bool isInstalled(Tool tool) const;
};

}  // namespace sys
