#pragma once
// The picture browser (objectName "frm_picture", caption "Beground Desktop"): walks drives and
// folders, previews a picture file or the clipboard's picture and puts it to one of five uses,
// chosen by the mode label `l_index`:
//
//   ""            desktop picture of the logged-in user (desa.msg `system` field 3)
//   "foto..."     the resident form's photo: the chosen file is copied to `l_file`
//   "ttd..."      the resident form's signature, likewise
//   "ftdatang"    the arrival form's photo: the picture goes over the clipboard into its box
//   "ttadatang"   the arrival form's signature, likewise
//
// Opening with a mode (resident and arrival forms, through picturebrowser::open in the shell):
// the caller writes `l_index` and `l_file` and disables toolbar button 1 ("Set Awal") before the
// browser shows; the main menu only shows it (a fresh browser works in the desktop mode).
// Nothing is handed back: the browser sets the caller's picture box itself (found by name) and
// calls the resident form's `Proses` or the arrival form's paste step by name.
//
// Files written: the resident's target `l_file`; the folders "Backupfoto" / "Backupttd" of the
// program folder, which receive a chosen original the user agrees to move (under a free name
// when an earlier backup of that name holds another picture); a clipboard picture saved by
// "Simpan" outside the resident modes, as program folder + "yyyymmddhhmmss.jpg". Every picture
// written is of the kind its name says (a chosen JPEG copied to a ".PNG" target is a PNG).

#include "platform/ui/Form.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;

namespace ui {
class DriveList;
class FileList;
class FolderList;
class PictureBox;
}  // namespace ui

class frm_picture : public ui::Form {
    Q_OBJECT
public:
    frm_picture();
    ~frm_picture() override;

    enum class Mode { Desktop, ResidentPhoto, ResidentSignature, ArrivalPhoto, ArrivalSignature,
                      Other };
    Mode mode() const;

    QToolBar* Toolbar1 = nullptr;
    QAction* aset_a1 = nullptr;   // "Set Awal"
    QAction* aset_a2 = nullptr;   // "Sebagai Walpaper Desa"
    QAction* aset_a3 = nullptr;   // "Poto Penduduk"
    QAction* aset_a4 = nullptr;   // "Tanda tangan penduduk"
    QAction* aset_a6 = nullptr;   // "Ambil dari Clipboard"
    QAction* aset_a7 = nullptr;   // "Simpan"
    // Toolbar button by position 1..7 (5 is the separator); nullptr outside.
    QAction* button(int position) const;

    ui::DriveList* Drive1 = nullptr;
    ui::FolderList* Dir1 = nullptr;
    ui::FileList* File1 = nullptr;
    QComboBox* Combo1 = nullptr;        // file pattern, editable
    QGroupBox* Frame1 = nullptr;        // "gambar"
    QPushButton* Cmd_Hidup = nullptr;   // "Tampil"
    QPushButton* Cmd_tutup = nullptr;   // "Sembunyi"
    QLabel* l_index = nullptr;          // mode
    QLabel* l_file = nullptr;           // target file of the resident modes
    QLineEdit* Text1 = nullptr;         // path box
    ui::PictureBox* Image1 = nullptr;   // preview

    // Public procedures.
    Q_INVOKABLE void aku();       // path box split at its last separator: folder and pattern
    Q_INVOKABLE void setawal();   // "Set Awal"
    Q_INVOKABLE void setbegP();   // "Sebagai Walpaper Desa"

    // Event handlers (tests call them as the user's actions would).
    void Combo1_Change();                 // kind typed or set by code
    void Combo1_Click();                  // kind chosen from the list
    void File1_Click();
    void Cmd_Hidup_Click();
    void Cmd_tutup_Click();
    void Text1_Enter();
    void Toolbar1_ButtonClick(QAction* button);

    // Sets the kind box's text as code does (its change handler runs).
    void setKind(const QString& pattern);

    // Window width and height in twips, and the preview's largest size by the form's rules.
    int windowWidthTwips() const;
    int windowHeightTwips() const;
    // The picture file a "Simpan" outside the resident modes writes now, made empty for it
    // (empty when none can be made).
    static QString savedPictureName();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    bool opened_ = false;   // the path box has shown the folder once
    void Dir1_Change();
    bool applyKind();              // steps shared by the kind's change and click handlers
    void residentPicture(bool photo);
    void arrivalPicture(bool photo);
    void simpan();
    void storeDesktopPicture(const QString& value);
    void setPreviewTwips(int width, int height);
    void placeControls();
};
