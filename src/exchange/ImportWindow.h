#pragma once
// The import preview: the rows of the work file before they go into their target table, one
// design for the resident import `frm_importshow` (target penduduk.mdb PENDUDUK, "Transfer ")
// and the voter import `Frm_importdpt` (target dpt.mdb PENDUDUK, "Memasukkan", `Check1`).
//
// Opening: the chooser copies the chosen file into the work file and shows the window; its
// first activation finds the next free number of the target (`indukAkir`), and when the
// chooser's flag `L_NOMOR` reads "1" renumbers every work row after it in one transaction,
// writes "2" and closes the chooser. The chooser then calls setFolder() with the chosen folder.
// Every later activation only refreshes the three labels.
//
// The transfer checks every row, then writes the accepted ones in one transaction and lists
// each row with its verdict below the grid (`DBGrid2`, counts in `l_hasil`).

#include <QString>

#include "exchange/ImportWork.h"
#include "platform/db/Database.h"
#include "platform/ui/Form.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
namespace ui {
class BoundGrid;
class PictureBox;
class Timer;
}  // namespace ui

class ImportWindow : public ui::Form {
    Q_OBJECT
public:
    ~ImportWindow() override;

    ui::BoundGrid* DBGrid1 = nullptr;   // the work rows, read-only
    QComboBox* Combo1 = nullptr;        // search column names
    QComboBox* Combo2 = nullptr;        // their field numbers (hidden)
    QLineEdit* Txt_cari = nullptr;
    QLabel* txt_induk = nullptr;        // next free number of the target
    QLabel* l_ina = nullptr;            // txt_induk - 1
    QLabel* l_jmldata = nullptr;        // work rows
    QLabel* L_NOMOR = nullptr;          // the number being given
    QLabel* l_folder = nullptr;         // the chosen folder
    QLabel* l_chek = nullptr;           // path of the current row's photo
    ui::PictureBox* Image1 = nullptr;
    QProgressBar* Progres1 = nullptr;
    ui::Timer* Timer1 = nullptr;        // photo rule, 150 ms
    QPushButton* Command1 = nullptr;    // the transfer
    QPushButton* Command4 = nullptr;    // "Keluar"
    QCheckBox* Check1 = nullptr;        // "Informasi data Double" (voter window only)
    ui::BoundGrid* DBGrid2 = nullptr;   // the verdict of every row of the last transfer
    QLabel* l_hasil = nullptr;          // its counts

    // The chosen folder, written by the chooser after the opening.
    void setFolder(const QString& folder);

    // `indukAkir`: the next free number of the target into txt_induk.
    void indukAkir();
    // `RubahNomor`: L_NOMOR padded with at most ten zeros to the width of Setingan 16.
    void RubahNomor();

    void Timer1_Timer();
    void Combo1_Click();
    // Key release in the search box (Qt key code; Esc closes, Enter asks to go on).
    void Txt_cari_KeyUp(int key);
    void Command1_Click();
    void Command4_Click();

    // The last transfer's result.
    const importwork::Result& lastResult() const { return last_; }
    importwork::Target target() const { return target_; }

protected:
    explicit ImportWindow(importwork::Target target);
    void Form_Load() override;
    void Form_Activate() override;

private:
    void openSources();
    void bindWork();
    void refreshLabels();
    std::optional<long long> width() const;
    long long searchField() const;

    importwork::Target target_;
    db::DatabasePtr work_, target_db_;
    bool opened_ = false;   // the first activation (the hand-over's) has run
    QString shownPhoto_;
    bool driveLevels_ = false;   // the chosen folder lays pictures out under a level per drive
    importwork::Result last_;
    QGridLayout* grid_ = nullptr;   // the window's layout: the verdicts' row grows once shown
};

class frm_importshow : public ImportWindow {
    Q_OBJECT
public:
    frm_importshow();
};

class Frm_importdpt : public ImportWindow {
    Q_OBJECT
public:
    Frm_importdpt();
};
