#pragma once
// "Import Converter Data Penduduk": the entry into the data import. The user walks to a file
// with the drive, folder and file lists; "Berlanjut" hands it over by the import mode of
// `l_index` (upper case): "SIMADES" to the other village system's import, "DPT" to the voter
// import window, anything else to the resident import window. For the last two the chosen file
// is first copied into the work file, checked, and the window opened on it, which renumbers
// the rows and closes this chooser (`L_NOMOR` "1" -> "2"); the chosen folder then goes into the
// window's `l_folder`. The main menu is disabled while the chooser is loaded.
//
// Entry from the main menu: "Data Pendudu&k" shows it as it opens (mode empty, pattern
// "*.dsa"); "&Import Daftar Pemilih" sets File1's "pattern" to "*.mdb", shows it, then writes
// "DPT" into l_index; "Data &Simades" sets the pattern "*.mdb" as well, shows it and writes
// "SIMADES".

#include <QString>

#include "platform/ui/Form.h"

class QLabel;
class QPushButton;
namespace ui {
class DriveList;
class FileList;
class FolderList;
}  // namespace ui

class frm_importpnddk : public ui::Form {
    Q_OBJECT
public:
    frm_importpnddk();
    ~frm_importpnddk() override;

    ui::DriveList* Drive1 = nullptr;
    ui::FolderList* Dir1 = nullptr;
    ui::FileList* File1 = nullptr;     // pattern "*.dsa" when opened
    QLabel* l_file = nullptr;          // the chosen path
    QLabel* l_index = nullptr;         // the import mode
    QLabel* L_NOMOR = nullptr;         // "1" until the import window has renumbered the rows
    QPushButton* Command1 = nullptr;   // "Berlanjut"
    QPushButton* Command2 = nullptr;   // "Kembali"

    // The folder text: the folder list's path with one separator at its end.
    QString folderText() const;
    // The chosen folder handed to the import window: the folder list's path.
    QString chosenFolder() const;

    void Drive1_Change();
    void Dir1_Change();
    void File1_Click();
    void Command1_Click();
    void Command2_Click();

    // The message of a hand-over that cannot run (no file chosen, the work file in use).
    static QString failureText();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

private:
    bool handOverFile(bool voters);
};
