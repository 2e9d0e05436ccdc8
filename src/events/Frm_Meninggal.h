#pragma once
// The death form: records that a resident has died. The deceased is found in the living
// register (register number, NIK, partial NIK or the resident picker); the date, time, place and
// cause of death, the determiner, the burial, the reporter and two witnesses are entered; the save
// moves the resident's row from PENDUDUK to Meninggal, logs the change, keeps the reporter and the
// witnesses (saksi201004.mdb `mati`) and makes the numbered death letter, all in one transaction.
// When the deceased headed a family, the family-card view opens to choose the new head.
//
// Opening: a caller creates the form (forms::get / menutargets::get), may write l_kode ("New"),
// txt_KTP and txt_Induk, and shows it. Each loading asks the population password once (gate
// code "Mati"), whether the caller wrote "New" before or after showing: the gate enables the
// form and puts the focus in txt_KTP; cancelling it unloads the form.
//
// Hand-overs of the resident picker: modes "PELAPOR MATI", "SAKSI1 MATI", "SAKSI2 MATI" call
// serahPelapor / serahSaksi; "Kematian" writes txt_Induk and txt_KTP and calls Proses. The
// picker's closing in any of the four modes calls pickerClosed (timer on, window normal,
// enabled).
//
// Found state: c_edit is enabled while the person boxes hold the resident Proses found; typing in
// a number box or a look-up that finds nobody ends it. The save moves exactly that row.

#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

#include "common/FormFiles.h"
#include "platform/ui/Form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Menu_Utama;

namespace db {
class Database;
using DatabasePtr = std::shared_ptr<Database>;
}  // namespace db
namespace office { class MergeRecord; }
namespace ui {
class DatePicker;
class PictureBox;
class Timer;
}  // namespace ui

class Frm_Meninggal : public ui::Form {
    Q_OBJECT
public:
    Frm_Meninggal();
    ~Frm_Meninggal() override;

    // --- State labels ---
    QLabel* l_kode = nullptr;      // "New": the next activation asks the password; "OK"
    QLabel* l_tanggal = nullptr;
    QLabel* l_hari = nullptr;
    QLabel* l_jam = nullptr;
    QLabel* Label35 = nullptr;     // hamlet term
    QLabel* Label37 = nullptr;     // short village term

    // --- Finding the deceased ---
    QLineEdit* txt_KTP = nullptr;
    QLineEdit* txt_Induk = nullptr;
    QPushButton* CAri = nullptr;
    QPushButton* Command3 = nullptr;   // "Proses"
    QPushButton* Command2 = nullptr;   // "Hidupkan Kolom" / "Matikan Kolom"

    // --- The deceased (filled by Proses, locked by isMati) ---
    QLineEdit* txt_nokk = nullptr;
    QComboBox* txt_urutkk = nullptr;
    QLineEdit* TXT_NAMA = nullptr;
    QComboBox* txt_gelardpn = nullptr;
    QComboBox* txt_gelarblk = nullptr;
    QComboBox* txt_tempatlhr = nullptr;
    QLineEdit* txt_tgllhr = nullptr;
    QComboBox* txt_kelamin = nullptr;
    QComboBox* txt_darah = nullptr;
    QLineEdit* txt_noakte = nullptr;
    QComboBox* txt_agama = nullptr;
    QComboBox* txt_status = nullptr;
    QLineEdit* txt_nostatus = nullptr;
    QLineEdit* TXT_ALAMAT = nullptr;
    QLineEdit* txt_rt = nullptr;
    QLineEdit* txt_rw = nullptr;
    QComboBox* txt_dukuh = nullptr;
    QLineEdit* txt_desa = nullptr;
    QLineEdit* txt_kecamatan = nullptr;
    QLineEdit* txt_kabupaten = nullptr;
    QLineEdit* txt_propinsi = nullptr;
    QLineEdit* txt_kodepos = nullptr;
    QComboBox* txt_pendidikan = nullptr;
    QLineEdit* txt_tempatdidik = nullptr;
    QComboBox* txt_pekerjaan = nullptr;
    QLineEdit* txt_tempatkerja = nullptr;
    QComboBox* txt_warga = nullptr;
    QComboBox* txt_suku = nullptr;
    QLineEdit* txt_nosbkri = nullptr;
    QLineEdit* txt_skgantinama = nullptr;
    QLineEdit* txt_namalama = nullptr;
    QLineEdit* txt_skppt = nullptr;
    QLineEdit* txt_NIOasing = nullptr;
    QLineEdit* txt_kelainan = nullptr;
    QComboBox* txt_tmptinggal = nullptr;
    QLineEdit* txt_tempatskrg = nullptr;
    QLineEdit* txt_namabpk = nullptr;
    QLineEdit* txt_indukbpk = nullptr;
    QLineEdit* txt_ktpbpk = nullptr;
    QLineEdit* txt_alamatbpk = nullptr;
    QLineEdit* txt_namaibu = nullptr;
    QLineEdit* txt_ktpibu = nullptr;
    QLineEdit* txt_indukibu = nullptr;
    QLineEdit* txt_alamatibu = nullptr;
    QComboBox* txt_posisi = nullptr;
    QLineEdit* txt_folder = nullptr;
    QLineEdit* txt_ket1 = nullptr;
    QLineEdit* txt_file = nullptr;     // hidden: photo file without its kind
    QComboBox* txt_exe = nullptr;      // hidden: its kind
    QLineEdit* txt_ttd = nullptr;      // hidden: signature file
    QComboBox* txt_ettd = nullptr;
    ui::PictureBox* Image1 = nullptr;  // photo
    ui::PictureBox* Image2 = nullptr;  // signature (hidden)

    // --- The death ---
    ui::DatePicker* txt_tglmati = nullptr;   // may be empty
    QLineEdit* txt_jammati = nullptr;
    QComboBox* txt_ninggal = nullptr;
    QComboBox* txt_sebab = nullptr;
    QComboBox* txt_penentu = nullptr;
    QComboBox* txt_kubur = nullptr;

    // --- Reporter and witnesses ---
    QLineEdit* txt_nikpelapor = nullptr;
    QLineEdit* txt_pelapor = nullptr;
    QComboBox* txt_hubungan = nullptr;
    QLineEdit* txt_tmplap = nullptr;    // hidden details of the reporter
    QLineEdit* txt_tgllap = nullptr;
    QLineEdit* txt_kerjalap = nullptr;
    QLineEdit* txt_almlap = nullptr;
    QLineEdit* txt_niksaksi1 = nullptr;
    QLineEdit* txt_namasaksi1 = nullptr;
    QLineEdit* txt_niksaksi2 = nullptr;
    QLineEdit* txt_namasaksi2 = nullptr;
    QPushButton* Command1 = nullptr;    // "Pelapor"
    QPushButton* Command6 = nullptr;    // "Saksi 1"
    QPushButton* Command7 = nullptr;    // "Saksi 2"

    // --- Buttons ---
    QPushButton* Simpan = nullptr;
    QPushButton* c_edit = nullptr;      // enabled: a resident is loaded (no action of its own)
    QPushButton* Command4 = nullptr;    // "Keluar"
    QPushButton* Command5 = nullptr;    // "Keterangan kematian"
    QPushButton* Command9 = nullptr;    // "Cetak Ulang": enabled while Simpan is not

    ui::Timer* Timer1 = nullptr;        // 150 ms, running from the loading

    // The found resident's child order (PENDUDUK 57), for the letter.
    QString dt_saksiTag;
    // Position in the family of the last deceased the save moved ("" when none).
    QString dt_posisiTag;

    // --- Public procedures ---
    Q_INVOKABLE void bersih();
    Q_INVOKABLE void Proses();
    Q_INVOKABLE void isMati();
    Q_INVOKABLE void isHidup();
    Q_INVOKABLE void RubahNomor();
    Q_INVOKABLE void LisKTP();
    Q_INVOKABLE void LAP_kOSONG();
    Q_INVOKABLE void Simpandata();
    Q_INVOKABLE void ctk_Word();

    // Hand-overs of the resident picker: the chosen PENDUDUK row and its address line.
    void serahPelapor(const std::vector<QVariant>& row, const QString& addressLine);
    void serahSaksi(int which, const std::vector<QVariant>& row);
    // The picker closed in one of this form's modes.
    void pickerClosed();
    // The gate admitted the opening (code "Mati"): the form is shown, enabled and active with the
    // focus in txt_KTP, and asks no password again in this loading.
    void gateAdmitted();

    // --- Event handlers (tests call them as clicks and ticks would) ---
    void Simpan_Click();
    void CAri_Click();
    void Command2_Click();
    void Command5_Click();
    void Command9_Click();
    void Timer1_Timer();

    // Enter in txt_nikpelapor: the reporter found by NIK, with the address line.
    void reporterLookup();
    // The rows of a recording and of its numbered letter (no checks, no letter opened), written
    // in one transaction; false with the reason in *failure; *headOfFamily tells whether the
    // deceased headed the family, *letter holds the merge record as written, which the letter is
    // merged from. Simpandata runs it after its checks.
    bool saveRows(QString* failure, bool* headOfFamily, office::MergeRecord* letter);

    // The reporter's address as the look-up and the picker build it.
    static QString reporterAddress(const std::vector<QVariant>& row);
    static Menu_Utama* menu();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

private:
    void buildControls();
    void wireEvents();
    void wireKeys();
    void wireFindKeys();

    db::Database* penduduk();
    db::Database* setting();
    std::vector<QVariant> setingRow();
    QString seting(int field);

    void openPicker(const QString& mode);
    void moveFocus(QWidget* target);
    void dateOfDeathKey();
    void applyEntryDefaults();
    // The number box's text with zeros in front up to the register-number width (RubahNomor
    // writes it into the box).
    QString paddedNumber();
    void showRow(const std::vector<QVariant>& row);
    void showPictures();
    void endFound();
    QList<QWidget*> personBoxes() const;

    db::DatabasePtr penduduk_, setting_;
    formfiles::SettingRows settingRows_;   // the settings and lists a look-up reads
    bool gateAsked_ = false;            // the password was asked in this loading
    bool deathListsFilled_ = false;     // the one-time set-up of this loading ran
    std::optional<long long> foundRowId_;   // PENDUDUK rowid of the resident Proses showed
    QString foundInduk_, foundKtp_;
    // A death recorded whose letter was not made (the disk refused its file): while the form
    // still shows the deceased, "Cetak Ulang" makes it from the record the save wrote, and
    // Simpan stays off.
    std::shared_ptr<office::MergeRecord> owedLetter_;
    // The letter number the save's transaction took (0 before it took one): a commit of unknown
    // outcome says where that number shows.
    long long takenNumber_ = 0;
};
