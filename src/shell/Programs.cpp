#include "shell/Programs.h"

#include "shell/MenuTargets.h"
#include "platform/ui/Form.h"

#include <QDir>
#include <QFileInfo>

#include <map>

#include "common/LayoutsSmall.h"
#include "platform/db/Database.h"
#include "platform/sys/Launcher.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Dialogs.h"
#include "shell/Menu_Utama.h"
#include "shell/Toolbars.h"

namespace programs {

namespace {

// The full path of a file of the program folder as the user reads it in a message.
QString shownPath(const QString& name) { return sys::shownPath(sys::programDir() + QLatin1Char('/') + name); }

sys::Launcher& launcher() { return sys::Launcher::instance(); }

}  // namespace

QStringList splitCommandLine(const QString& line) {
    QStringList out;
    QString current;
    bool inQuotes = false;
    bool have = false;   // a word has begun (also an empty quoted one)
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == QLatin1Char('"')) {
            if (inQuotes && i + 1 < line.size() && line[i + 1] == QLatin1Char('"')) {
                current += c;
                ++i;
            } else {
                inQuotes = !inQuotes;
            }
            have = true;
        } else if (!inQuotes && c.isSpace()) {
            if (have) out << current;
            current.clear();
            have = false;
        } else {
            current += c;
            have = true;
        }
    }
    if (have) out << current;
    return out;
}

QString companionFile(const QString& item) {
    static const std::map<QString, QString> files = {
        {QStringLiteral("au2001_st"), QStringLiteral("KartuInventaris.dll")},
        {QStringLiteral("au2002_st"), QStringLiteral("KibBangunan.dll")},
        {QStringLiteral("au2003_st"), QStringLiteral("KibPrasarana.dll")},
        {QStringLiteral("au2004_st"), QStringLiteral("KibTanah.dll")},
        {QStringLiteral("au2005_st"), QStringLiteral("KibPemkab.dll")},
        {QStringLiteral("au3103_st"), QStringLiteral("Linmas.dll")},
        {QStringLiteral("au3105_st"), QStringLiteral("KarangTaruna.dll")},
        {QStringLiteral("au4101_st"), QStringLiteral("JpsOlah.dll")},
        {QStringLiteral("au4102_st"), QStringLiteral("RaskinOlah.dll")},
        {QStringLiteral("au4201_st"), QStringLiteral("JpsLapor.dll")},
        {QStringLiteral("au4202_st"), QStringLiteral("RaskinLapor.dll")},
    };
    const auto it = files.find(item);
    return it == files.end() ? QString() : it->second;
}

QString aplikasiLainFile() { return QStringLiteral("AplikasiLain.dll"); }
QString aparaturProgram() { return QStringLiteral("Aparatur.exe"); }
QString helpFile() { return QStringLiteral("rukama.hlp"); }

bool directoryTest(const QString& systemPath) { return sys::fileExists(systemPath); }

bool lengthTest(const QString& systemPath) { return sys::length(systemPath) > 0; }

void startMenuTool(const QString& item) {
    struct Entry {
        sys::Tool tool;
        sys::WindowStyle style;
        const char* what;
    };
    static const std::map<QString, Entry> tools = {
        {QStringLiteral("apl4_st"), {sys::Tool::Calculator, sys::WindowStyle::Normal, "Kalkulator"}},
        {QStringLiteral("Pop90"), {sys::Tool::Calculator, sys::WindowStyle::Normal, "Kalkulator"}},
        {QStringLiteral("apl5_st"),
         {sys::Tool::OnScreenKeyboard, sys::WindowStyle::Normal, "Keyboard di layar"}},
        {QStringLiteral("apl6_st"),
         {sys::Tool::FileExplorer, sys::WindowStyle::Maximized, "Explorer (pengelola file)"}},
    };
    const auto it = tools.find(item);
    if (it == tools.end()) return;
    if (it->second.tool == sys::Tool::Calculator) {
        if (startCalculator()) return;
    } else if (launcher().startTool(it->second.tool, {}, it->second.style)) {
        return;
    }
    ui::msgBox(QStringLiteral("Maaf, program ") + QString::fromUtf8(it->second.what) +
                   QStringLiteral(" belum terpasang di komputer ini"),
               ui::Critical);
}

bool startCalculator() {
    if (launcher().startTool(sys::Tool::Calculator, {}, sys::WindowStyle::Normal)) return true;
    // Without a calculator on the desktop the program's own calculator window stands in.
    if (ui::Form* f = menutargets::get(QStringLiteral("frm_Kalkulator"))) {
        f->show();
        f->raise();
        f->activate();
        return true;
    }
    return false;
}

void startHapus() {
    const QString name = QStringLiteral("hapus.dll");
    if (lengthTest(name)) {
        launcher().startProgram(sys::mapPath(name), {}, sys::WindowStyle::Normal);
        return;
    }
    ui::msgBox(QStringLiteral("Pendukung ") + shownPath(name) + QStringLiteral(" belum ketemu"),
               ui::Critical, QStringLiteral("ERROR SYSTEM"));
}

QString administrasiUmumCommand() {
    try {
        auto database = db::Database::open(sys::mapPath(QStringLiteral("Comapl.dll")));
        const auto rows = database->select(QString::fromUtf8(ComaplMenu::Table), {}, {}, 1);
        if (rows.empty() || int(rows.front().size()) <= ComaplMenu::Perintah) return {};
        return db::asText(rows.front()[ComaplMenu::Perintah]);
    } catch (const std::exception&) {
        return {};
    }
}

void startAdministrasiUmum(bool reportEmpty) {
    const QString command = administrasiUmumCommand();
    const QStringList parts = splitCommandLine(command);
    if (parts.isEmpty()) {
        if (reportEmpty)
            ui::msgBox(QStringLiteral("Program Administrasi Umum belum Keprogram"), ui::Critical);
        return;
    }
    // A batch file runs in a minimised window.
    const sys::WindowStyle style = command.right(3).toUpper() == QLatin1String("BAT")
                                       ? sys::WindowStyle::Minimized
                                       : sys::WindowStyle::Normal;
    launcher().startProgram(parts.first(), parts.mid(1), style);
}

void startCompanion(const QString& item) {
    const QString file = companionFile(item);
    if (file.isEmpty()) return;
    const bool asSpelled = item == QLatin1String("au2001_st");
    if (!directoryTest(file)) {
        ui::msgBox(QStringLiteral("Maaf, file pendukung ") + (asSpelled ? file : file.toUpper()) +
                       QStringLiteral(" tidak di ketemukan"),
                   ui::OKOnly);
        return;
    }
    if (!launcher().startProgram(sys::mapPath(file), {}, sys::WindowStyle::Normal) && !asSpelled) {
        ui::msgBox(QStringLiteral("Maaf, program ") + file.toUpper() +
                       QStringLiteral(" tidak bisa dijalankan"),
                   ui::Critical);
    }
}

void startAparatur(Menu_Utama& menu) {
    launcher().startProgram(aparaturProgram(), {}, sys::WindowStyle::Normal);
    menu.setFormState(ui::WindowState::Minimized);
}

void startAplikasiLain(Menu_Utama& menu) {
    const QString file = aplikasiLainFile();
    if (!directoryTest(file)) {
        ui::msgBox(QStringLiteral("Maaf File ") + file.toUpper() + QStringLiteral(" tidak terbaca"),
                   ui::OKOnly);
        return;
    }
    launcher().startProgram(file, {}, sys::WindowStyle::Normal);
    menu.setFormState(ui::WindowState::Minimized);
}

PbbStart startPbb() {
    const QString exe = QStringLiteral("pbb.exe");
    const QString bat = QStringLiteral("pbb.bat");
    const bool haveExe = directoryTest(exe);
    const bool haveBat = directoryTest(bat);
    if (!haveExe && !haveBat) return PbbStart::NoneInstalled;
    bool ok = true;
    if (haveExe) ok = launcher().startProgram(sys::mapPath(exe), {}, sys::WindowStyle::Normal) && ok;
    if (haveBat) ok = launcher().startProgram(sys::mapPath(bat), {}, sys::WindowStyle::Normal) && ok;
    return ok ? PbbStart::Started : PbbStart::Failed;
}

bool startHelp() {
    // The viewer is given the help file; without the file there is nothing to show.
    if (!directoryTest(helpFile())) return false;
    return launcher().startTool(sys::Tool::HelpViewer, {sys::mapPath(helpFile())},
                                sys::WindowStyle::Normal);
}

bool startGame(const QString& key) {
    for (const toolbars::Game& g : toolbars::games()) {
        if (key != QLatin1String(g.key)) continue;
        const QString program = QString::fromUtf8(g.program);
        switch (g.how) {
        case toolbars::Game::CardGame:
            if (const auto tool = sys::toolForWindowsProgram(program))
                return launcher().startTool(*tool, {}, sys::WindowStyle::Normal);
            return false;
        case toolbars::Game::BareName:
            return launcher().startProgram(program, {}, sys::WindowStyle::Normal);
        case toolbars::Game::ProgramFolder:
            if (!directoryTest(program)) return false;
            return launcher().startProgram(sys::mapPath(program), {}, sys::WindowStyle::Normal);
        case toolbars::Game::BareNameMaximized:
            return launcher().startProgram(program, {}, sys::WindowStyle::Maximized);
        }
    }
    return false;
}

}  // namespace programs
