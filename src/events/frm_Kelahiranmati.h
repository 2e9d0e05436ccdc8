#pragma once
// The stillbirth form ("Data Lair Mati"): records a child born dead behind the population
// password: the child's particulars, the cause of death, the parents, the family card and the
// reporter. The save writes the change-log row and the stillbirth register row (Lahirmati.mdb)
// together with the numbered stillbirth letter, which shares the birth letters' numbers; the
// child joins no register.
//
// Opening: a caller shows the form and passes nothing. The first activation shows the gate
// (action code "Lahirmati") over the disabled form; once the gate admits it, the gate shows and
// enables the form, and the activation that follows fills the lists and applies the defaults
// (once per opening). Cancelling the gate unloads it.
//
// State (caption of l_kode): "New", "OK" (gate up), "UNLOAD" (lists and defaults applied),
// "NoSave" (saved).
//
// Hand-overs of the resident picker (modes "Data Lahir Mati Bapak", "Data Lahir Mati Ibu") call
// serahOrangTua with the chosen register row and the picker's address line.

#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

#include "platform/ui/Form.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Menu_Utama;

namespace db {
class Database;
using DatabasePtr = std::shared_ptr<Database>;
}  // namespace db
namespace ui {
class DatePicker;
class PictureBox;
class Timer;
}  // namespace ui

class frm_Kelahiranmati : public ui::Form {
    Q_OBJECT
public:
    frm_Kelahiranmati();
    ~frm_Kelahiranmati() override;

    QLabel* l_kode = nullptr;
    QLabel* l_nam = nullptr;
    QLabel* l_pasaran = nullptr;
    QLabel* Label50 = nullptr;
    QLabel* Label35 = nullptr;   // region terms: hamlet, village, district, regency, province
    QLabel* Label37 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label31 = nullptr;
    QGroupBox* Frame2 = nullptr;   // family position; holds the parent's card during the offer

    // --- The child ---
    QLineEdit* TXT_NAMA = nullptr;
    QComboBox* txt_tempatlhr = nullptr;
    ui::DatePicker* txt_tgllhr = nullptr;
    QComboBox* c_kelahiran = nullptr;
    QComboBox* c_anakke = nullptr;
    QComboBox* c_bersalin = nullptr;
    QComboBox* c_penolong = nullptr;
    QComboBox* txt_anak = nullptr;
    QLineEdit* TXT_ALAMAT = nullptr;
    QComboBox* txt_dukuh = nullptr;
    QComboBox* txt_rw = nullptr;
    QComboBox* txt_rt = nullptr;
    QLineEdit* txt_desa = nullptr;
    QLineEdit* txt_kecamatan = nullptr;
    QLineEdit* txt_kabupaten = nullptr;
    QLineEdit* txt_propinsi = nullptr;
    QLineEdit* txt_kodepos = nullptr;
    QComboBox* txt_sebab = nullptr;
    QComboBox* txt_penentu = nullptr;
    QComboBox* txt_kubur = nullptr;
    QComboBox* txt_lamamati = nullptr;
    QComboBox* txt_kelamin = nullptr;

    // --- Parents ---
    QLineEdit* txt_indukbpk = nullptr;
    QLineEdit* txt_ktpbpk = nullptr;
    QLineEdit* txt_namabpk = nullptr;
    QComboBox* txt_wargabpk = nullptr;
    QComboBox* txt_tempatbpk = nullptr;
    QLineEdit* txt_tanggalbpk = nullptr;
    QLineEdit* txt_alamatbpk = nullptr;
    QLineEdit* txt_indukibu = nullptr;
    QLineEdit* txt_ktpibu = nullptr;
    QLineEdit* txt_namaibu = nullptr;
    QComboBox* txt_wargaibu = nullptr;
    QComboBox* txt_tempatibu = nullptr;
    QLineEdit* txt_tanggalibu = nullptr;
    QLineEdit* txt_alamatibu = nullptr;
    ui::PictureBox* Image1 = nullptr;
    ui::PictureBox* Image2 = nullptr;

    // --- Family card and reporter ---
    QLineEdit* txt_nokk = nullptr;
    QComboBox* txt_urutkk = nullptr;
    QComboBox* txt_posisi = nullptr;
    QLineEdit* txt_pelapor = nullptr;
    QComboBox* txt_hubpelapor = nullptr;
    QCheckBox* Check1 = nullptr;

    QPushButton* Command1 = nullptr;   // "Data Ayah"
    QPushButton* Command2 = nullptr;   // "Data Ibu"
    QPushButton* Command6 = nullptr;   // "Automatis"
    QPushButton* Simpan = nullptr;
    QPushButton* Command4 = nullptr;   // "Keluar"
    ui::Timer* Timer1 = nullptr;

    Q_INVOKABLE void proSesawal();
    Q_INVOKABLE void AnaKe();
    Q_INVOKABLE void AUTOURUTKK();
    Q_INVOKABLE void ruDukuh();
    Q_INVOKABLE void ruRw();
    void ctk_Word();   // after the save: the letter from the record just written

    // The picker's hand-over of a parent: shows the form.
    void serahOrangTua(bool bapak, const std::vector<QVariant>& row, const QString& addressLine);

    void Simpan_Click();
    void Command4_Click();
    void Timer1_Timer();

    static Menu_Utama* menu();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void wireKeys();
    db::Database* penduduk();
    db::Database* setting();
    std::vector<QVariant> setingRow();
    QString seting(int field);
    void fillLists();
    void moveFocus(QWidget* target);
    void parentLookup(QLineEdit* box);
    void applyParent(bool bapak, const std::vector<QVariant>& row, bool rewriteKtp);
    void parentDateEnter(QLineEdit* box, QWidget* next);
    void openPicker(const QString& mode, QWidget* focusAfter);
    bool saveRows(QString* failure);

    db::DatabasePtr penduduk_, setting_;
    bool listsFilled_ = false;
    QWidget* keyDownIn_ = nullptr;
};
