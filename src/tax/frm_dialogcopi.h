#pragma once
// The tax file copy ("Dialog Koi File"): in the mode "masuk pbb" the program's sppt.mdb is
// replaced by the "SPPT.mdb" of a chosen folder, in the mode "keluar pbb" it is copied into a
// new folder named after the date and time under the chosen folder. The file is copied whole
// or not at all: a copy out is a snapshot through the database engine; a file taken in must be
// a tax file and is written into sppt.mdb by the engine in one transaction, and only while no
// form of either program has sppt.mdb open; when sppt.mdb is missing, the checked file is put
// in its place whole (written beside it, synced and renamed).
//
// Entry from the menu: write the mode into `l_indek`, then show the dialog (its activation
// reads the mode).

#include "platform/ui/Form.h"

class QFileSystemModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;

namespace ui { class DriveList; }

class frm_dialogcopi : public ui::Form {
    Q_OBJECT
public:
    frm_dialogcopi();

    QLabel* Label1 = nullptr;
    ui::DriveList* Drive1 = nullptr;  // the office's drives
    QTreeView* Dir1 = nullptr;        // folders of the chosen drive
    QLabel* Label2 = nullptr;
    QLineEdit* Text3 = nullptr;       // the working path
    QPushButton* C_simpan = nullptr;
    QPushButton* Command7 = nullptr;  // "Keluar"
    QLabel* l_indek = nullptr;        // the mode, never shown

    // The folder list's path as the office names it ("D:\PBB"), and choosing a folder in it
    // (runs Dir1_Change), named so or as this machine names it; false when it lies on no drive
    // of the office or is no folder.
    QString dirPath() const;
    bool setDirPath(const QString& path);

    void Drive1_Change();
    void Dir1_Change();
    void C_simpan_Click();
    void Command7_Click();

protected:
    void Form_Activate() override;

private:
    // folder: the place on this machine of the typed path. A failure says why into `why`
    // (empty when the clerk typed no folder).
    bool copyIn(const QString& folder, QString* why);
    bool copyOut(const QString& folder, QString* why);
    QString stamp() const;
    void showDrive(const QString& root);   // the folder tree of that drive's root
    QFileSystemModel* model_ = nullptr;
    bool followCurrent_ = true;   // the tree keeps its current folder in sight
};
