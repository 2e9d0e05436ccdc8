#pragma once
// The birth form: registers a newborn behind the population password. It proposes the register
// number, the NIK, the birth number and the order in the family card, looks the parents, the
// reporter and the witnesses up in the register, and saves the newborn (change-log row, birth
// register row, witness row, resident row) together with its numbered birth letter.
//
// Opening: a caller shows the form and passes nothing. The first activation shows the password
// gate (action code "Lahir") over the disabled form; once the gate admits it, the gate shows
// and enables the form and puts the focus in txt_Induk, and the activation that follows fills
// the lists and applies the entry defaults (once per opening). Cancelling the gate unloads it.
//
// State (caption of the hidden label l_kode): "New" when created, "OK" while the gate is up,
// "UNLOAD" once lists and defaults are applied, "NoSave" once a save has been written.
//
// Hand-overs of the resident picker (modes "Data Lahir Bapak", "Data Lahir Ibu", "LAHIRLAPOR",
// "LAHIRSAKSI1", "LAHIRSAKSI2") call serahOrangTua / serahPelapor / serahSaksi with the chosen
// register row; they may run while the form is shown and enabled.

#include <QString>
#include <QVariant>

#include <vector>

#include "events/BirthFormBase.h"

namespace ui { class CheckBox3; }

class Frm_Kelahiran : public events::BirthFormBase {
    Q_OBJECT
public:
    Frm_Kelahiran();
    ~Frm_Kelahiran() override;

    // --- State labels ---
    QGroupBox* Frame1 = nullptr;    // the child
    // "1" until the photo naming mode is first switched on: that first switch asks nothing.
    QString Frame1Caption = QStringLiteral("1");

    // --- The child ---
    QLineEdit* txt_Induk = nullptr;
    QLineEdit* txt_KTP = nullptr;
    QLineEdit* txt_nama = nullptr;
    QLineEdit* txt_jamlair = nullptr;
    QComboBox* txt_darah = nullptr;
    QLineEdit* txt_noakte = nullptr;
    QComboBox* txt_agama = nullptr;
    QComboBox* txt_status = nullptr;
    QLineEdit* txt_nostatus = nullptr;
    QLineEdit* txt_alamat = nullptr;
    QComboBox* txt_pendidikan = nullptr;
    QLineEdit* txt_tempatdidik = nullptr;
    QComboBox* txt_pekerjaan = nullptr;
    QLineEdit* txt_tempatkerja = nullptr;
    QComboBox* txt_warga = nullptr;
    QComboBox* txt_suku = nullptr;
    QLineEdit* txt_nosbkri = nullptr;      // birth weight (kg)
    QComboBox* txt_kelainan = nullptr;
    ui::DatePicker* tgl_nikah = nullptr;   // the mother's marriage date

    // --- Files ---
    QLineEdit* txt_folder = nullptr;
    QLineEdit* txt_file = nullptr;
    QComboBox* txt_exe = nullptr;
    QLineEdit* txt_ttd = nullptr;
    QComboBox* txt_ettd = nullptr;
    ui::CheckBox3* c_utofile = nullptr;    // 0 off, 1 by register number, 2 by NIK

    // --- Parents ---

    // --- Reporter and witnesses ---
    QLineEdit* txt_nikpelapor = nullptr;
    QLineEdit* txt_tmplap = nullptr;       // hidden details of the reporter
    QLineEdit* txt_tgllap = nullptr;
    QLineEdit* txt_kerjalap = nullptr;
    QLineEdit* txt_almlap = nullptr;
    QLineEdit* txt_niksaksi1 = nullptr;
    QLineEdit* txt_namasaksi1 = nullptr;
    QLineEdit* txt_niksaksi2 = nullptr;
    QLineEdit* txt_namasaksi2 = nullptr;

    // --- Buttons ---
    QPushButton* Command9 = nullptr;   // "Cetak Ulang": enabled = the letter is a reprint
    QPushButton* Command5 = nullptr;   // "cari IndekKTP"
    QPushButton* cmd_akir = nullptr;   // "Induk Terakhir"
    QPushButton* Command3 = nullptr;   // "Pelapor"
    QPushButton* Command7 = nullptr;   // "SAKSI I"
    QPushButton* Command8 = nullptr;   // "SAKSI II"


    // The mother's marriage-letter number (No.Status), left by her look-up or hand-over.
    QString dt_keteranganTag;

    // --- Public procedures ---
    Q_INVOKABLE void proSesawal() override;   // entry defaults of "Set Kelahiran", then AnaKe
    Q_INVOKABLE void autoInduk();    // next register number into txt_Induk
    Q_INVOKABLE void AnaKe();        // birth number from the kind of birth
    Q_INVOKABLE void indekKTP();     // the newborn's NIK
    Q_INVOKABLE void AUTOURUTKK();   // next order in the family card of txt_nokk
    Q_INVOKABLE void LAP_kOSONG();   // asks for the reporter's missing details
    Q_INVOKABLE void bersih();       // clears the entry
    Q_INVOKABLE void infokkbpk();    // family-card offer of the father
    Q_INVOKABLE void infokkibu();    // family-card offer of the mother
    void ctk_Word() override;        // numbered letter (Command9 disabled) or reprint

    // Hand-overs of the resident picker: the chosen PENDUDUK row and the address line of the
    // picker (region terms of the main window). A parent hand-over (serahOrangTua) shows the
    // form and renumbers the child in the family card.
    void serahPelapor(const std::vector<QVariant>& row, const QString& addressLine);
    void serahSaksi(int which, const std::vector<QVariant>& row);

    // --- Event handlers (tests call them as clicks and ticks would) ---
    void Simpan_Click();
    void Command9_Click();
    void c_utofile_Click();
    void Timer1_Timer();

    // The rows of a save and of its numbered letter (no checks, no letter opened), written in
    // one transaction; false with the reason in *failure. Simpan_Click runs it after its checks.
    bool saveRows(QString* failure) override;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void wireKeys();
    void wireEvents();


    void fillOncePerOpening();
    void parentWritten(bool bapak, const std::vector<QVariant>& row) override;
    void parentFound(bool bapak) override;
    void parentHandedOver() override;
    void offerParentKK(bool bapak, const QString& parentKK, orangtua::KKOffer from) override;
    void offerKK(bool bapak, orangtua::KKOffer from = orangtua::KKOffer::LookUp);
    void reporterLookup();
    void namaWarning();
    void parentNameEnter(bool bapak);
    void quickKTP();
    void selectPosisiKepala();
    int posisiWholeListPlace() const;

    bool utofileSetting_ = false;    // the activation puts the stored mode into c_utofile
};
