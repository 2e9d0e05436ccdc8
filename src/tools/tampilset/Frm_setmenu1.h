#pragma once
// The title look tool's one form "Seting Menu Utama": the font of the main menu's title (drawn
// as the title and as its shadow), the shadow's colour and the title's distance from the top of
// the window, with a preview of the village's four lines. The boxes carry the values of the
// first row of desaST201201.dll `Desa`; closing the form stores what was changed and ends the
// tool.

#include "platform/db/ShownRow.h"
#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tampilset {

class Frm_setmenu1 : public ui::Form {
    Q_OBJECT
public:
    Frm_setmenu1();
    ~Frm_setmenu1() override;

    QPushButton* Command1 = nullptr;   // "Melihat dan memilih huruf"
    QPushButton* Command2 = nullptr;   // "Warna Bayangan"
    QLabel* Label4 = nullptr;
    QLineEdit* t_letak = nullptr;         // "batas atas", twips
    QLineEdit* t_jenishuruf = nullptr;    // "Jenis Huruf"
    QLineEdit* t_ukuranhuruf = nullptr;   // "Ukuran huruf"
    QLineEdit* t_huruftebal = nullptr;    // "Huruf Tebal"
    QLineEdit* t_hurufmiring = nullptr;   // "Huruf Miring"
    QLineEdit* t_bayangan = nullptr;      // "warnabayangan"
    QLabel* label1 = nullptr;             // the title, red
    QLabel* layar1 = nullptr;             // its shadow

    void Command1_Click();
    void Command2_Click();
    void t_letak_KeyUp();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placePreview();
    void applyFont();
    bool loaded_ = false;   // the row was read: only then is anything stored
    bool changed_ = false;
    // The look row as the boxes were filled from it: a save writes only what the clerk changed,
    // while another computer has not changed it meanwhile.
    db::ShownRow shown_;
};

}  // namespace tampilset
