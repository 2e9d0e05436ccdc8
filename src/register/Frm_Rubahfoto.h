#pragma once
// "Perubahan Folder dan Existensi semua Foto": the default photo folder and the default photo and
// signature file kinds (Setingan 19, 20, 23), the photo folder and photo kind of every resident
// (PENDUDUK 49, 50) and the system photo folder of this machine (C:\intel\desa.set, fields 14
// and 19, shown in status panel 11). Photo files themselves are never moved or renamed. A photo
// folder outside the office (its drives, C: and any beside it, and the program folder) is refused
// before it is stored for the settings or the residents: no form reads a picture there.

#include <QString>

#include "platform/ui/Form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace ui {
class DriveList;
class FolderList;
}  // namespace ui

class Frm_Rubahfoto : public ui::Form {
    Q_OBJECT
public:
    Frm_Rubahfoto();
    ~Frm_Rubahfoto() override;

    QCheckBox* Check1 = nullptr;   // "Merubah folder poto"
    QCheckBox* Check2 = nullptr;   // "Merubah existensi  foto"
    QCheckBox* Check3 = nullptr;   // "Merubah Existensi Tanda tangan"
    ui::DriveList* Drive1 = nullptr;   // drives of the machine and the office
    ui::FolderList* Dir1 = nullptr;    // the folder chosen on that drive
    QLabel* Label3 = nullptr;      // the chosen folder
    QComboBox* Combo1 = nullptr;   // file kinds of "Existensi File"
    QPushButton* c_simseting = nullptr;   // "Simpan Setingan"
    QPushButton* Simpan = nullptr;        // "Ganti Semua Simpan di master penduduk"
    QPushButton* Command1 = nullptr;      // "FOLDER FOTO DI SETING SYSTEM"
    QPushButton* Command4 = nullptr;      // "Keluar"

    // The folder the folder list shows (its "Path"); setting it lists its sub-folders, takes
    // the drive list along and shows it in Label3 (the folder change).
    QString dir1Path() const;
    void setDir1Path(const QString& path);

    void Dir1_Change();

    void Check1_Click();
    void Check2_Click();
    void c_simseting_Click();
    void Simpan_Click();
    void Command1_Click();
    void Command4_Click();

    // File name with its kind replaced: the kind is what follows the last dot ("foto.jpeg" with
    // "gif" gives "foto.gif"); a name without a dot gets the kind added; a name of fewer than
    // four characters (no room for a name, a dot and a kind) stays as it is.
    static QString withKind(const QString& file, const QString& kind);

protected:
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

private:
    bool opened_ = false;   // the settings' kind and folder have been proposed once
    void buttonRule();
    // Tells why a folder may not be stored (outside the office); false when it may.
    bool folderRefused(const QString& folder);
};
