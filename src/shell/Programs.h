#pragma once
// Programs the main window starts as separate processes: the system's own companion programs,
// the maker's companion programs of the program folder, the general administration program
// set up in comapl.dll, the Windows tools (desktop equivalents) and the games. The main window
// never waits for them, hands them nothing but arguments and gets nothing back.

#include <QString>
#include <QStringList>

class Menu_Utama;

namespace programs {

// A command line as typed into comapl.dll, split into the program and its arguments: blanks
// separate, double quotes group (and are removed), "" inside quotes is one quote, backslashes
// are plain characters (Windows paths). Nothing is ever run through a shell.
QStringList splitCommandLine(const QString& line);

// The program file of a companion item of the menu (program folder), "" for other items.
QString companionFile(const QString& item);
// The companion program of "Data dari &Aplikasi lain".
QString aplikasiLainFile();
// The village officials program, started by its bare name without a test.
QString aparaturProgram();
// The help file that the help button shows (program folder).
QString helpFile();

// "Directory test": the file is in its folder. "Length test": the file is there and not empty.
bool directoryTest(const QString& systemPath);
bool lengthTest(const QString& systemPath);

// --- Starts of the menu items; each reports as the menu does ---

// "&Calculator", "Kalkulator", "&Keyboard", "&Explorer": a desktop tool; when none is
// installed the user is told which program is missing.
void startMenuTool(const QString& item);
// The desktop calculator; without one, the program's calculator window. False when neither.
bool startCalculator();
// The backup-deletion tool "hapus.dll" (menu "&Hapus Backupan Rukama", button "Hapus").
void startHapus();
// The general administration program of comapl.dll `Menu` (first row, field 0).
// reportEmpty: "&Surat Menyurat" tells the user when none is set up; "Pengarsipan" does not.
void startAdministrasiUmum(bool reportEmpty);
// The command of comapl.dll, "" when none is set up or the file cannot be read.
QString administrasiUmumCommand();
// A maker's companion program of the program folder (KIB, Linmas, Karang Taruna, JPS, Raskin).
void startCompanion(const QString& item);
// The village officials program; minimises the main window in any case.
void startAparatur(Menu_Utama& menu);
// "Data dari &Aplikasi lain".
void startAplikasiLain(Menu_Utama& menu);

// --- Starts of the toolbar buttons; false when nothing could be started ---

enum class PbbStart { Started, NoneInstalled, Failed };
// "pbb.exe" then "pbb.bat" of the program folder, each when present.
PbbStart startPbb();
// The help viewer on the program's help file.
bool startHelp();
// A games button (its key); a missing game starts nothing.
bool startGame(const QString& key);

}  // namespace programs
