#pragma once
// "Penampilan data Expsort Penduduk": moves the whole register into the export file
// Penduduk.des (Proses), the residents' photo and signature files into a folder named after
// the month, and leaves a dated copy of the export (".dsa") beside them in that folder, from
// which an installation's data import reads the rows and finds the photos again. Closing
// without a transfer leaves the copy in the program folder; the closing message names the
// folder that holds the copy. The caller has copied the empty resident database over
// Penduduk.des.
//
// One transaction fills the export, reads it back and empties the register; files are copied
// before it and the originals deleted only after it, each while it and its copy are as the copy
// left them.

#include <QString>
#include <QStringList>

#include "platform/db/Database.h"
#include "platform/ui/Form.h"

class QLabel;
class QProgressBar;
class QPushButton;
class Menu_Utama;
namespace ui {
class BoundGrid;
class Timer;
}

class frm_exportshow : public ui::Form {
    Q_OBJECT
public:
    frm_exportshow();
    ~frm_exportshow() override;

    QPushButton* Command4 = nullptr;   // "Keluar"
    QPushButton* Command1 = nullptr;   // "Transfer "
    QLabel* Label1 = nullptr;
    ui::BoundGrid* DBGrid1 = nullptr;
    QProgressBar* Progres1 = nullptr;
    QLabel* l_folder = nullptr;
    ui::Timer* Timer1 = nullptr;

    Q_INVOKABLE void Proses();
    void Command4_Click();
    void Timer1_Timer();

    // The month folder's name for a date: "Desember 2026".
    static QString monthFolder(const QDate& date);
    // Files that stayed where they were in the last transfer (unsafe names, folders outside the
    // office, a link, a data file of the office, a different file of that name in the month
    // folder), one line each with its reason, and the files a row names that are not there (on a
    // drive the office does not have, with that reason); the transfer tells them when it ends.
    const QStringList& leftBehind() const { return leftBehind_; }
    const QStringList& missing() const { return missing_; }
    // The dated copy written last, relative to the program folder ("Juni 2010/x.dsa"); empty
    // when none.
    const QString& datedCopy() const { return datedCopy_; }

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, ui::UnloadMode mode) override;
    void Form_Unload(int& cancel) override;

private:
    Menu_Utama* menu() const;
    bool writeDatedCopy();
    void tellLeftBehind();

    db::DatabasePtr penduduk_;
    QStringList leftBehind_;
    QStringList missing_;
    QString datedCopy_;
    QString copyFolder_;   // where the dated copy goes: the month folder after a transfer
    bool transferred_ = false;
};
