#pragma once
// The start form: shows the title and version while its activation checks the clock against
// the last write of desalog.dll, makes the start-up backup into "Backup" and puts the working
// files in place; about a second later it closes, and closing it shows the login.

#include <QString>

#include <functional>

#include "platform/ui/Form.h"
#include "common/BackupSet.h"

class QFrame;
class QLabel;
class QLineEdit;

namespace ui {
class PictureBox;
class Timer;
}  // namespace ui

class frmSplash : public ui::Form {
    Q_OBJECT
public:
    frmSplash();
    ~frmSplash() override;

    // --- Controls (system names) ---
    ui::PictureBox* imgLogo = nullptr;
    QLabel* lblPlatform = nullptr;       // "Rukama"
    QLabel* lblVersion = nullptr;        // "Version 1.1.4"
    QLabel* lblCopyright = nullptr;      // "Diprogram oleh"
    QLabel* lblCompany = nullptr;        // the author
    QLabel* lblWarning = nullptr;        // "Loading....."
    QLabel* lblCompanyProduct = nullptr; // "Transaksi Terakir", then "CompanyProduct"
    QLabel* lblProductName = nullptr;    // last write of desalog.dll, then the company name
    QFrame* Frame1 = nullptr;            // a click closes the splash
    ui::Timer* Timer1 = nullptr;         // 1000 ms, enabled by the activation; closes the splash
    QLabel* Label1 = nullptr;            // tick counter (hidden)
    QLineEdit* Text1 = nullptr;          // name of this start's backup sub-folder (hidden)

    void Timer1_Timer();
    void Frame1_Click();

    // What closing the splash shows: the login unless a test puts something else here.
    static std::function<void()>& loginOpener();

    // The backup sub-folder name of a backup mode at a moment ("" for mode 0; the date for a
    // value other than 1 to 6).
    static QString backupFolderName(int mode, const QDateTime& at);

    // The data files and their names in a backup folder, in copying order; a backup that
    // exists is kept, unless it is empty and alsoWhenEmpty is set.
    using BackupFile = backupset::File;
    static const BackupFile* backupFiles(int& count);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool clockCheck();          // false: the user chose to end the program
    int readBackupMode();
    void makeBackup();
    void prepareWorkingFiles();
    bool activated_ = false;
};
