#pragma once
// Starting programs and opening documents without waiting for them. Tests install a
// RecordingLauncher that records every start and performs none.

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace sys {

enum class WindowStyle { Normal, Minimized, Maximized, Hidden };

// Windows tools the menus and toolbars start, mapped to desktop equivalents.
enum class Tool {
    Calculator, OnScreenKeyboard, FileExplorer, Notepad, WordPad, DiskCleaner, TaskManager,
    Paint, SystemInfo, Diagnostics, HelpViewer, MediaPlayer, MediaPlayerClassic, RealPlayer,
    Solitaire, FreeCell, Hearts, Minesweeper, Presentation, WordProcessor, Spreadsheet,
    ShutDown,
};

class Launcher {
public:
    virtual ~Launcher() = default;
    // Starts a program file with arguments (never through a shell); false when it cannot start.
    // A program of the system under its Windows name ("pbb.exe", "hapus.dll") is a launcher
    // file in the program folder and is started as a program all the same.
    virtual bool startProgram(const QString& program, const QStringList& args = {},
                              WindowStyle style = WindowStyle::Normal);
    // Opens a document in the desktop's application for its kind.
    virtual bool openDocument(const QString& path);
    // Prints a document through the desktop's print command.
    virtual bool printDocument(const QString& path);
    // The desktop program standing for a Windows tool; empty when none is installed.
    virtual QString toolProgram(Tool tool) const;
    // Starts a tool; false (nothing started) when no equivalent is installed.
    bool startTool(Tool tool, const QStringList& args = {}, WindowStyle style = WindowStyle::Normal);
    // Ends the program at once, running no form's closing handler.
    virtual void endProgram(int code = 0);

    static Launcher& instance();
    static void install(std::unique_ptr<Launcher> launcher);  // nullptr restores the real one
};

// Records every request; performs none. toolProgram answers from `installedTools`.
class RecordingLauncher : public Launcher {
public:
    struct Start {
        enum Kind { Program, Document, Print, End } kind;
        QString target;
        QStringList args;
        WindowStyle style;
    };
    std::vector<Start> starts;
    std::vector<Tool> installedTools;   // tools reported as present
    bool succeed = true;                // answer of startProgram/openDocument/printDocument

    bool startProgram(const QString& program, const QStringList& args = {},
                      WindowStyle style = WindowStyle::Normal) override;
    bool openDocument(const QString& path) override;
    bool printDocument(const QString& path) override;
    QString toolProgram(Tool tool) const override;
    void endProgram(int code = 0) override;
    bool ended() const;
};

}  // namespace sys
