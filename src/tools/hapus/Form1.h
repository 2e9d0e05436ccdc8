#pragma once
// The backup-deletion tool's one form "Menghapus File Backup Rukama": the user opens one dated
// backup folder under "Backup" of the program folder, and "HAPUS" deletes the start-up
// backup's thirteen copies from it, then the folder when nothing else is left in it.
//
// Only a direct sub-folder of "Backup" counts, compared by real paths (a link in "Backup" that
// leads elsewhere does not), and only files of the thirteen names (any case) are deleted.

#include "platform/ui/Form.h"

class QPushButton;
class QLabel;

namespace ui {
class FolderList;
class Timer;
}  // namespace ui

namespace hapus {

class Form1 : public ui::Form {
    Q_OBJECT
public:
    Form1();
    ~Form1() override;

    QLabel* l_folder = nullptr;        // the folder the list is in
    ui::FolderList* Dir1 = nullptr;
    QPushButton* Command1 = nullptr;   // "HAPUS"
    ui::Timer* Timer1 = nullptr;       // 150 ms

    void Timer1_Timer();
    void Command1_Click();

    // The backup folder of the program folder ("Backup").
    static QString backupFolder();
    // Whether `folder` is a direct sub-folder of the backup folder, by real paths.
    static bool isBackupSubFolder(const QString& folder);
    // Deletes the thirteen backup names (any case) from `folder`, then the folder when it is
    // empty; returns how many files were deleted.
    static int deleteBackup(const QString& folder);

protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
};

}  // namespace hapus
