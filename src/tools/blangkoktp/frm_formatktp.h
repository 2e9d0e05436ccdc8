#pragma once
// The identity-card application form tool's one form "Format Blanko Pengajuan KTP". The
// resident form has written the identity-card block of Keterangan.mdb for one resident; this
// form reads it once when it first activates, offers the signer, the family-card status, the
// new-registration mark and the RT/RW heads option, and one of the three kind buttons fills the
// blank (Proses), shows it in the spreadsheet program and ends the tool.

#include <QImage>
#include <QVariant>

#include <vector>

#include "platform/ui/Form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace ui {
class PictureBox;
class Timer;
}  // namespace ui

namespace blangkoktp {

class frm_formatktp : public ui::Form {
    Q_OBJECT
public:
    frm_formatktp();
    ~frm_formatktp() override;

    QPushButton* Command2 = nullptr;   // "PENGAJUAN KTP BARU": kind A
    QPushButton* Command3 = nullptr;   // "PENGAJUAN KTP PERPANJANGAN": kind B
    QPushButton* Command4 = nullptr;   // "PENGAJUAN KTP PENGGANTI": kind C
    QLabel* Label12 = nullptr;
    QComboBox* Combo2 = nullptr;       // signer's position (also typed)
    QComboBox* Combo1 = nullptr;       // signer's name
    QComboBox* Combo3 = nullptr;       // signer's staff number
    QLabel* Label1 = nullptr;          // "NoMOR KK ..."
    QComboBox* Combo4 = nullptr;       // family card new or existing
    QLabel* Label2 = nullptr;
    QCheckBox* Check2 = nullptr;       // new registration
    QCheckBox* Check1 = nullptr;       // RT and RW heads on the blank
    ui::Timer* Timer1 = nullptr;       // 150 ms: stays shown
    ui::Timer* Timer5 = nullptr;       // 200 ms: moving caption

    // State of the fill procedure.
    QString L_KK;          // family card number of the block
    QString L_KTP;         // NIK of the block
    ui::PictureBox* Image1 = nullptr;
    QString l_gambar;      // "", "ADA" or "RUSAK1"
    QString l_photo;       // the photo file loaded, when "ADA"
    QString kind;          // "A", "B" or "C"
    QString captionText;

    void Check1_Click();
    void Combo2_Change();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void keRja();
    void Proses();
    void Timer1_Timer();
    void Timer5_Timer();

    // The block as read at the first activation (field by position; empty when unreadable).
    const std::vector<QString>& block() const { return block_; }

protected:
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void readBlock();
    void findPhoto();
    std::vector<QString> block_;
    bool blockRead_ = false;
    bool settingsRead_ = false;
};

}  // namespace blangkoktp
