#pragma once
// The backup-deletion tool's one form "Menghapus File Backup Rukama": the user opens one dated
// backup folder under "Backup" of the program folder (or a backup copied elsewhere), and
// "HAPUS" deletes the start-up backup's copies from it, then the folder when nothing
// else is left in it.
//
// "HAPUS" acts on any folder but "Backup" itself whose real path is longer than the program
// folder's: so never on the program folder or a folder above it. Only files of the start-up
// backup's names (any case) are deleted, and no data file of an office bears one of them, so a
// folder holding live data files loses none of them. A link is never deleted from nor followed:
// a folder that is one (or lies behind one) keeps everything, and a copy's name that is one stays;
// the clerk is told which.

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
    // Whether "HAPUS" may act on `folder`: an existing folder other than the backup folder whose
    // real path is longer than the program folder's.
    static bool mayDeleteIn(const QString& folder);
    // Deletes the backup names (any case) from `folder`, then the folder when it is
    // empty; returns how many files were deleted. The links met, the folder's own or a backup
    // name's, go into `links` and stay.
    static int deleteBackup(const QString& folder, QStringList* links = nullptr);

protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
};

}  // namespace hapus
