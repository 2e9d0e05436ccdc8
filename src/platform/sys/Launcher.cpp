#include "platform/sys/Launcher.h"

#include "platform/sys/Paths.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

#include <QElapsedTimer>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sys {

using namespace Qt::StringLiterals;

namespace {

// One desktop program that can stand for a Windows tool.
struct Candidate {
    QString program;           // looked up on PATH
    QStringList fixedArgs;     // always passed first
    QStringList needs;         // other programs that must be on PATH too
    QStringList defaultArgs;   // passed when the caller gives no arguments
};

using Candidates = std::vector<Candidate>;

Candidates plain(std::initializer_list<const char*> programs) {
    Candidates out;
    for (const char* p : programs) out.push_back({QString::fromLatin1(p), {}, {}, {}});
    return out;
}

Candidates joined(Candidates a, const Candidates& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Candidates notepads() {
    return plain({"gedit", "gnome-text-editor", "mousepad", "xed", "kate", "kwrite", "pluma",
                  "featherpad", "leafpad"});
}

Candidates office(const char* module) {
    const QString m = QString::fromLatin1(module);
    return {{u"libreoffice"_s, {m}, {}, {}}, {u"soffice"_s, {m}, {}, {}}};
}

Candidates videoPlayers() {
    return joined(plain({"vlc", "totem", "celluloid", "smplayer", "parole", "dragon"}),
                  {{u"mpv"_s, {u"--player-operation-mode=pseudo-gui"_s}, {}, {}}});
}

Candidates audioPlayers() {
    return joined(plain({"audacious", "qmmp", "rhythmbox", "strawberry", "clementine",
                         "lollypop", "elisa"}),
                  videoPlayers());
}

Candidates candidatesFor(Tool tool) {
    switch (tool) {
    case Tool::Calculator:
        return plain({"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk",
                      "xcalc"});
    case Tool::OnScreenKeyboard:
        return plain({"onboard", "florence", "matchbox-keyboard", "xvkbd"});
    case Tool::FileExplorer: {
        Candidates c = plain({"nautilus", "thunar", "pcmanfm", "pcmanfm-qt", "dolphin", "caja",
                              "nemo"});
        // Explorer opens on the user's own files when given nothing to show.
        c.push_back({u"xdg-open"_s, {}, {}, {QDir::homePath()}});
        return c;
    }
    case Tool::Notepad:
        return notepads();
    case Tool::WordPad:
        return joined(joined(office("--writer"), plain({"abiword"})), notepads());
    case Tool::DiskCleaner:
        return plain({"bleachbit", "baobab", "filelight"});
    case Tool::TaskManager:
        return joined(plain({"gnome-system-monitor", "xfce4-taskmanager", "plasma-systemmonitor",
                             "ksysguard", "mate-system-monitor", "lxtask"}),
                      {{u"xterm"_s, {u"-e"_s, u"htop"_s}, {u"htop"_s}, {}},
                       {u"xterm"_s, {u"-e"_s, u"top"_s}, {u"top"_s}, {}}});
    case Tool::Paint:
        return plain({"pinta", "kolourpaint", "mtpaint", "drawing", "gimp"});
    case Tool::SystemInfo:
        return plain({"hardinfo", "kinfocenter", "gnome-system-monitor", "mate-system-monitor"});
    case Tool::Diagnostics:
        return plain({"hardinfo", "kinfocenter", "gnome-system-monitor"});
    case Tool::HelpViewer:
        return plain({"yelp", "khelpcenter"});
    case Tool::MediaPlayer:
    case Tool::MediaPlayerClassic:
    case Tool::RealPlayer:
    case Tool::DvdPlayer:
        return videoPlayers();
    case Tool::AudioPlayer:
    case Tool::Winamp:
        return audioPlayers();
    case Tool::Solitaire:
        return plain({"sol", "kpat"});
    case Tool::FreeCell:
        return joined({{u"sol"_s, {u"--variation"_s, u"freecell"_s}, {}, {}}},
                      plain({"kpat"}));
    case Tool::SoundPlayer:
        return {{u"ffplay"_s, {u"-nodisp"_s, u"-autoexit"_s, u"-loglevel"_s, u"quiet"_s}, {}, {}},
                {u"mpv"_s, {u"--no-video"_s, u"--really-quiet"_s}, {}, {}},
                {u"cvlc"_s, {u"--play-and-exit"_s, u"--quiet"_s}, {}, {}},
                {u"mplayer"_s, {u"-really-quiet"_s, u"-novideo"_s}, {}, {}}};
    case Tool::Spider:
        return joined({{u"sol"_s, {u"--variation"_s, u"spider"_s}, {}, {}}},
                      plain({"kpat"}));
    case Tool::Hearts:
        return plain({"gnome-hearts"});
    case Tool::Minesweeper:
        return plain({"gnome-mines", "kmines", "xdemineur"});
    case Tool::Presentation:
        return office("--impress");
    case Tool::WordProcessor:
        return joined(office("--writer"), plain({"abiword"}));
    case Tool::Spreadsheet:
        return joined(office("--calc"), plain({"gnumeric"}));
    case Tool::ShutDown:
        return {{u"systemctl"_s, {u"poweroff"_s}, {}, {}}};
    }
    return {};
}

struct Resolved {
    QStringList command;       // absolute program, then its fixed arguments
    QStringList defaultArgs;
};

std::optional<Resolved> resolve(Tool tool) {
    for (const Candidate& c : candidatesFor(tool)) {
        const QString exe = QStandardPaths::findExecutable(c.program);
        if (exe.isEmpty()) continue;
        const bool haveNeeds = std::all_of(c.needs.begin(), c.needs.end(), [](const QString& n) {
            return !QStandardPaths::findExecutable(n).isEmpty();
        });
        if (!haveNeeds) continue;
        return Resolved{QStringList{exe} + c.fixedArgs, c.defaultArgs};
    }
    return std::nullopt;
}

bool detach(const QString& program, const QStringList& args) {
    return QProcess::startDetached(program, args, programDir());
}

// Starts a program with arguments in the program folder, never through a shell; 0 when it
// cannot start.
pid_t spawned(const QString& program, const QStringList& args) {
    std::vector<QByteArray> held;
    held.push_back(QFile::encodeName(program));
    for (const QString& a : args) held.push_back(QFile::encodeName(a));
    std::vector<char*> argv;
    for (QByteArray& b : held) argv.push_back(b.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const QByteArray dir = QFile::encodeName(programDir());
    if (!dir.isEmpty()) posix_spawn_file_actions_addchdir_np(&actions, dir.constData());
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : 0;
}

enum class Ending { Succeeded, Failed, StillRunning };

// Waits at most waitMs for a started program to end. One still running after it is left
// running, never killed, and reaped when it ends.
Ending waitedFor(pid_t pid, int waitMs) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        int status = 0;
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Ending::Succeeded : Ending::Failed;
        if (done < 0) return errno == ECHILD ? Ending::Succeeded : Ending::Failed;   // reaped elsewhere
        if (clock.elapsed() >= waitMs) break;
        QThread::msleep(20);
    }
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return Ending::StillRunning;
}

// Starts an opener (xdg-open) and waits a short while for its answer: one that cannot do the
// job says so at once with its exit code. One still running after the wait may have found its
// program (some openers stay until the document is closed) or may yet fail.
Opening answered(const QString& program, const QStringList& args, int waitMs) {
    const pid_t pid = spawned(program, args);
    if (!pid) return Opening::NotOpened;
    switch (waitedFor(pid, waitMs)) {
    case Ending::Succeeded: return Opening::Opened;
    case Ending::Failed: return Opening::NotOpened;
    case Ending::StillRunning: break;
    }
    return Opening::Unsure;
}

// Starts the word processor's print switch and waits for it to end: it ends once the printer
// has the document. One still running after the wait has printed nothing yet, so it is not
// counted as done.
bool printedBy(const QString& program, const QStringList& args, int waitMs) {
    const pid_t pid = spawned(program, args);
    if (!pid) return false;
    return waitedFor(pid, waitMs) == Ending::Succeeded;
}

// Whether the spooler has a printer to print on: its default destination, which the word
// processor prints on too and which it never reports missing (it prints nothing and says it has
// printed). Without the status tool there is nothing to ask, and the print switch decides.
bool hasDefaultPrinter() {
    const QString lpstat = QStandardPaths::findExecutable(u"lpstat"_s);
    if (lpstat.isEmpty()) return true;
    QProcess p;
    p.setWorkingDirectory(programDir());
    p.start(lpstat, {u"-d"_s});
    if (!p.waitForStarted(10000)) return false;
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished(1000);
        return false;
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return false;
    // "system default destination: Kantor"; "no system default destination" when there is none.
    const QString said = QString::fromLocal8Bit(p.readAllStandardOutput());
    static const QRegularExpression named(u"default destination:\\s*\\S"_s);
    return named.match(said).hasMatch();
}

// Hands a file to the print spooler and waits for its answer: a job it refuses (no printer,
// the spooler stopped) is a failure, not a job sent.
bool spool(const QString& lp, const QString& path) {
    QProcess p;
    p.setWorkingDirectory(programDir());
    p.start(lp, {path});
    if (!p.waitForStarted(10000)) return false;
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished(1000);
        return false;
    }
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Starts a program file: an executable one directly, a script without the execute bit through
// the interpreter its first line names. Nothing goes through a shell command line.
bool startFile(const QString& path, const QStringList& args) {
    const QFileInfo fi(path);
    if (!fi.isFile()) return false;
    if (fi.isExecutable()) return detach(path, args);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray first = f.readLine(512).trimmed();
    if (!first.startsWith("#!")) return false;
    const QList<QByteArray> parts = first.mid(2).trimmed().split(' ');
    const QString interpreter = QFile::decodeName(parts.value(0));
    const QFileInfo interp(interpreter);
    if (!interp.isAbsolute() || !interp.isFile() || !interp.isExecutable()) return false;
    QStringList all;
    // The kernel passes the rest of the line as one argument; so do we.
    const QByteArray rest = first.mid(2).trimmed().mid(parts.value(0).size()).trimmed();
    if (!rest.isEmpty()) all << QFile::decodeName(rest);
    all << path << args;
    return detach(interpreter, all);
}

bool isDrivePath(const QString& p) {
    return p.size() >= 2 && p[1] == u':' && p[0].isLetter();
}

bool isOfficeDocument(const QString& path) {
    static const QStringList kinds = {u"docx"_s, u"doc"_s, u"xlsx"_s, u"xls"_s, u"odt"_s,
                                      u"ods"_s, u"odp"_s, u"pptx"_s, u"ppt"_s, u"rtf"_s};
    if (kinds.contains(QFileInfo(path).suffix().toLower())) return true;
    // Letters and workbooks may carry the system's own extensions; they are zip packages.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.read(4) == QByteArray("PK\x03\x04", 4);
}

QString firstExecutable(std::initializer_list<const char*> names) {
    for (const char* n : names) {
        const QString exe = QStandardPaths::findExecutable(QString::fromLatin1(n));
        if (!exe.isEmpty()) return exe;
    }
    return {};
}

std::unique_ptr<Launcher>& installed() {
    static std::unique_ptr<Launcher> launcher = std::make_unique<Launcher>();
    return launcher;
}

}  // namespace

QString toolName(Tool tool) {
    switch (tool) {
    case Tool::Calculator: return u"Calculator"_s;
    case Tool::OnScreenKeyboard: return u"OnScreenKeyboard"_s;
    case Tool::FileExplorer: return u"FileExplorer"_s;
    case Tool::Notepad: return u"Notepad"_s;
    case Tool::WordPad: return u"WordPad"_s;
    case Tool::DiskCleaner: return u"DiskCleaner"_s;
    case Tool::TaskManager: return u"TaskManager"_s;
    case Tool::Paint: return u"Paint"_s;
    case Tool::SystemInfo: return u"SystemInfo"_s;
    case Tool::Diagnostics: return u"Diagnostics"_s;
    case Tool::HelpViewer: return u"HelpViewer"_s;
    case Tool::MediaPlayer: return u"MediaPlayer"_s;
    case Tool::MediaPlayerClassic: return u"MediaPlayerClassic"_s;
    case Tool::RealPlayer: return u"RealPlayer"_s;
    case Tool::Solitaire: return u"Solitaire"_s;
    case Tool::FreeCell: return u"FreeCell"_s;
    case Tool::Hearts: return u"Hearts"_s;
    case Tool::Minesweeper: return u"Minesweeper"_s;
    case Tool::Presentation: return u"Presentation"_s;
    case Tool::WordProcessor: return u"WordProcessor"_s;
    case Tool::Spreadsheet: return u"Spreadsheet"_s;
    case Tool::ShutDown: return u"ShutDown"_s;
    case Tool::DvdPlayer: return u"DvdPlayer"_s;
    case Tool::AudioPlayer: return u"AudioPlayer"_s;
    case Tool::Winamp: return u"Winamp"_s;
    case Tool::Spider: return u"Spider"_s;
    case Tool::SoundPlayer: return u"SoundPlayer"_s;
    }
    return {};
}

std::optional<Tool> toolForWindowsProgram(const QString& program) {
    static const QHash<QString, Tool> byName = {
        {u"calc.exe"_s, Tool::Calculator},        {u"osk.exe"_s, Tool::OnScreenKeyboard},
        {u"explorer.exe"_s, Tool::FileExplorer},  {u"notepad.exe"_s, Tool::Notepad},
        {u"write.exe"_s, Tool::WordPad},          {u"wordpad.exe"_s, Tool::WordPad},
        {u"mspaint.exe"_s, Tool::Paint},          {u"cleanmgr.exe"_s, Tool::DiskCleaner},
        {u"taskmgr.exe"_s, Tool::TaskManager},    {u"msinfo32.exe"_s, Tool::SystemInfo},
        {u"dxdiag.exe"_s, Tool::Diagnostics},     {u"winhlp32.exe"_s, Tool::HelpViewer},
        {u"winhelp.exe"_s, Tool::HelpViewer},     {u"hh.exe"_s, Tool::HelpViewer},
        {u"wmplayer.exe"_s, Tool::MediaPlayer},   {u"mplayerc.exe"_s, Tool::MediaPlayerClassic},
        {u"mpc-hc.exe"_s, Tool::MediaPlayerClassic}, {u"realplay.exe"_s, Tool::RealPlayer},
        {u"powerdvd.exe"_s, Tool::DvdPlayer},     {u"jetaudio.exe"_s, Tool::AudioPlayer},
        {u"winamp.exe"_s, Tool::Winamp},          {u"sol.exe"_s, Tool::Solitaire},
        {u"freecell.exe"_s, Tool::FreeCell},      {u"spider.exe"_s, Tool::Spider},
        {u"mshearts.exe"_s, Tool::Hearts},        {u"winmine.exe"_s, Tool::Minesweeper},
        {u"powerpnt.exe"_s, Tool::Presentation},  {u"winword.exe"_s, Tool::WordProcessor},
        {u"excel.exe"_s, Tool::Spreadsheet},      {u"shutdown.exe"_s, Tool::ShutDown},
    };
    QString name = program.trimmed();
    name.replace(u'\\', u'/');
    name = name.mid(name.lastIndexOf(u'/') + 1).toLower();
    const auto it = byName.constFind(name);
    if (it == byName.constEnd()) return std::nullopt;
    return *it;
}

// ---- the real launcher ----

void Launcher::setAnswerWait(int ms) { answerWaitMs_ = std::max(0, ms); }
void Launcher::setPrintWait(int ms) { printWaitMs_ = std::max(0, ms); }

bool Launcher::startProgram(const QString& program, const QStringList& args, WindowStyle) {
    if (program.trimmed().isEmpty()) return false;
    const QString mapped = mapPath(program);
    if (QFileInfo(mapped).isFile()) return startFile(mapped, args);

    const bool bare = !program.contains(u'/') && !program.contains(u'\\') && !isDrivePath(program);
    if (bare) {
        const QString exe = QStandardPaths::findExecutable(program);
        if (!exe.isEmpty()) return detach(exe, args);
    }
    if (const auto tool = toolForWindowsProgram(program)) {
        QStringList toolArgs;
        // The shut-down switches are Windows ones; the desktop command says the same by itself.
        if (*tool != Tool::ShutDown) {
            for (const QString& a : args) toolArgs << (fileExists(a) ? mapPath(a) : a);
        }
        return startTool(*tool, toolArgs, WindowStyle::Normal);
    }
    return false;
}

Opening Launcher::openDocument(const QString& path) {
    const QString mapped = mapPath(path);
    if (mapped.isEmpty() || !QFileInfo::exists(mapped)) return Opening::NotOpened;
    const QString opener = QStandardPaths::findExecutable(u"xdg-open"_s);
    if (!opener.isEmpty()) return answered(opener, {mapped}, answerWaitMs_);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(mapped)) ? Opening::Opened : Opening::NotOpened;
}

bool Launcher::printDocument(const QString& path) {
    const QString mapped = mapPath(path);
    if (mapped.isEmpty() || !QFileInfo(mapped).isFile()) return false;
    // Without a spooler there is no printer, whatever the document: the word processor would
    // print a letter on nothing and say it had, and it loads no printout (PDF) at all.
    const QString lp = firstExecutable({"lp"});
    if (lp.isEmpty()) return false;
    // The spooler cannot lay out letters and workbooks; the word processor can, on the
    // spooler's default printer.
    const QString office = firstExecutable({"libreoffice", "soffice"});
    if (isOfficeDocument(mapped) && !office.isEmpty())
        return hasDefaultPrinter() && printedBy(office, {u"-p"_s, mapped}, printWaitMs_);
    return spool(lp, mapped);
}

QString Launcher::toolProgram(Tool tool) const { return toolCommand(tool).value(0); }

QStringList Launcher::toolCommand(Tool tool) const {
    const auto r = resolve(tool);
    return r ? r->command : QStringList();
}

bool Launcher::startTool(Tool tool, const QStringList& args, WindowStyle) {
    const auto r = resolve(tool);
    if (!r) return false;
    const QStringList all = r->command.mid(1) + (args.isEmpty() ? r->defaultArgs : args);
    return detach(r->command.first(), all);
}

void Launcher::endProgram(int code) {
    // Leaving the event loops sends no close event, so no form's closing handler runs.
    // Before any event loop runs (a check at start-up) there is no loop to leave.
    if (QCoreApplication::instance() && QThread::currentThread()->loopLevel() > 0) {
        QCoreApplication::exit(code);
        return;
    }
    std::exit(code);
}

Launcher& Launcher::instance() { return *installed(); }

void Launcher::install(std::unique_ptr<Launcher> launcher) {
    installed() = launcher ? std::move(launcher) : std::make_unique<Launcher>();
}

// ---- the recording launcher ----

bool RecordingLauncher::startProgram(const QString& program, const QStringList& args,
                                     WindowStyle style) {
    starts.push_back({Start::Program, program, args, style});
    return succeed;
}

Opening RecordingLauncher::openDocument(const QString& path) {
    starts.push_back({Start::Document, path, {}, WindowStyle::Normal});
    if (unsure) return Opening::Unsure;
    return succeed ? Opening::Opened : Opening::NotOpened;
}

bool RecordingLauncher::printDocument(const QString& path) {
    starts.push_back({Start::Print, path, {}, WindowStyle::Normal});
    return succeed;
}

bool RecordingLauncher::isInstalled(Tool tool) const {
    return std::find(installedTools.begin(), installedTools.end(), tool) != installedTools.end();
}

QString RecordingLauncher::toolProgram(Tool tool) const {
    return isInstalled(tool) ? toolName(tool) : QString();
}

QStringList RecordingLauncher::toolCommand(Tool tool) const {
    return isInstalled(tool) ? QStringList{toolName(tool)} : QStringList();
}

bool RecordingLauncher::startTool(Tool tool, const QStringList& args, WindowStyle style) {
    if (!isInstalled(tool)) return false;
    starts.push_back({Start::ToolStart, toolName(tool), args, style, tool});
    return succeed;
}

void RecordingLauncher::endProgram(int code) {
    Start s{Start::End, {}, {}, WindowStyle::Normal};
    s.code = code;
    starts.push_back(s);
}

bool RecordingLauncher::ended() const {
    return std::any_of(starts.begin(), starts.end(),
                       [](const Start& s) { return s.kind == Start::End; });
}

}  // namespace sys
