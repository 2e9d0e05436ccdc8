#pragma once
// The departure form "Warga Pindah Tempat": records that a resident moves away, with the
// members of the same family card who leave along (the followers), and prints the numbered
// departure letters. A move inside the village keeps everybody in the register and only changes
// their address (and, when the user names one, their family card).
//
// Opening: a caller shows the form. The resident form's "&Pindah Tempat" first writes "New"
// into l_kode and the resident's NIK and register number into txt_KTP and txt_Induk; the
// activation then shows the password gate (action code "Pindah") over the disabled form, and
// the activation that follows the gate looks the resident up when txt_KTP holds a whole NIK.
//
// Hand-overs of the resident picker: mode "Pindah" writes txt_Induk and txt_KTP and calls
// Proses(); mode "Pengikut" writes l_idikut and calls prosesIkut().
//
// Reprint road: the departure list view calls Frm_pindah::panggilRekaman(row) with the chosen
// row of `Pindah`: the form is shown in reprint mode with the recorded departure, and the reprint
// dialog frm_lihatpindahed opens with the stored destination; its OK writes the destination
// boxes and calls isiword(), which prints the stored number without taking a new one.
//
// Modes as form state: reprintMode() (the caption of Command2 reads "Panggil rekaman"), the
// saved flag (a save has begun; the closing leaves the main menu minimised) and the found
// resident (the row the last look-up showed, which alone a save may move or edit).

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

#include "common/FormFiles.h"
#include "common/WorkRows.h"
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
class BoundGrid;
class DatePicker;
class PictureBox;
class RichTextBox;
class Timer;
}  // namespace ui

class Frm_pindah : public ui::Form {
    Q_OBJECT
public:
    Frm_pindah();
    ~Frm_pindah() override;

    // --- State labels ---
    QLabel* l_kode = nullptr;       // "New": the next activation asks for the password
    QLabel* l_idikut = nullptr;     // register number of a picked follower
    QLabel* NIK_KK = nullptr;       // NIK of the head of the family card
    QLabel* L_Nosur = nullptr;      // the departure letter number
    QLabel* Label42 = nullptr;      // "Hari ini"
    QLabel* l_hari = nullptr;
    QLabel* l_tanggal = nullptr;
    QLabel* l_jam = nullptr;
    QLabel* Label35 = nullptr;      // hamlet term, left frame
    QLabel* Label22 = nullptr;      // hamlet term, destination
    QLabel* Label40 = nullptr;      // province term, destination
    QLabel* Label39 = nullptr;      // regency term, destination
    QLabel* Label23 = nullptr;      // district term, destination

    // --- The leaving resident ---
    QLineEdit* txt_Induk = nullptr;
    QLineEdit* txt_KTP = nullptr;
    QLineEdit* txt_nokk = nullptr;
    QLineEdit* txt_NamaKK = nullptr;
    QComboBox* txt_urutkk = nullptr;
    QComboBox* txt_posisi = nullptr;
    QLineEdit* TXT_NAMA = nullptr;
    QComboBox* txt_gelardpn = nullptr;
    QComboBox* txt_gelarblk = nullptr;
    QComboBox* txt_tempatlhr = nullptr;
    QLineEdit* txt_tgllhr = nullptr;
    QLineEdit* txt_noakte = nullptr;
    QLineEdit* TXT_ALAMAT = nullptr;
    QComboBox* txt_dukuh = nullptr;
    QLineEdit* txt_rt = nullptr;
    QLineEdit* txt_rw = nullptr;
    QLineEdit* txt_desa = nullptr;
    QComboBox* txt_darah = nullptr;
    QComboBox* txt_pekerjaan = nullptr;
    QLineEdit* txt_tempatkerja = nullptr;
    QComboBox* txt_status = nullptr;
    QLineEdit* txt_nostatus = nullptr;
    QComboBox* txt_pendidikan = nullptr;
    QLineEdit* txt_tempatdidik = nullptr;
    QComboBox* txt_agama = nullptr;
    QComboBox* txt_suku = nullptr;
    QComboBox* txt_kelamin = nullptr;
    QComboBox* txt_warga = nullptr;
    QLineEdit* txt_nosbkri = nullptr;
    QLineEdit* txt_skgantinama = nullptr;
    QLineEdit* txt_namalama = nullptr;
    QLineEdit* txt_skppt = nullptr;
    QLineEdit* txt_NIOasing = nullptr;
    QLineEdit* txt_tempatskrg = nullptr;
    QLineEdit* txt_tujuan = nullptr;
    // Hidden: the resident's region (the village's own before a look-up) and residence status.
    QLineEdit* txt_kecamatan = nullptr;
    QLineEdit* txt_kabupaten = nullptr;
    QLineEdit* txt_propinsi = nullptr;
    QLineEdit* txt_kodepos = nullptr;
    QComboBox* txt_tmptinggal = nullptr;

    // --- Parents ---
    QLineEdit* txt_indukbpk = nullptr;
    QLineEdit* txt_ktpbpk = nullptr;
    QLineEdit* txt_namabpk = nullptr;
    QLineEdit* txt_indukibu = nullptr;
    QLineEdit* txt_ktpibu = nullptr;
    QLineEdit* txt_namaibu = nullptr;
    // Hidden.
    QLineEdit* txt_alamatbpk = nullptr;
    QLineEdit* txt_alamatibu = nullptr;
    QLineEdit* txt_kelainan = nullptr;
    QLineEdit* txt_ket1 = nullptr;
    QLineEdit* txt_folder = nullptr;
    QLineEdit* txt_file = nullptr;
    QComboBox* txt_exe = nullptr;
    QLineEdit* txt_ttd = nullptr;
    QComboBox* txt_ettd = nullptr;

    // --- The move ---
    ui::DatePicker* txt_tglpindah = nullptr;
    QComboBox* txt_sebab = nullptr;
    QLineEdit* t_neg7 = nullptr;
    QComboBox* t_prop7 = nullptr;
    QComboBox* t_propin7 = nullptr;   // hidden: province codes beside t_prop7
    QComboBox* t_kab7 = nullptr;
    QComboBox* t_kec7 = nullptr;
    QComboBox* ket_desa7 = nullptr;
    QComboBox* t_desa7 = nullptr;
    QComboBox* t_dukuh7 = nullptr;
    QLineEdit* t_rt7 = nullptr;
    QLineEdit* t_rw7 = nullptr;
    ui::RichTextBox* t_al7 = nullptr;
    QLineEdit* t_pos7an = nullptr;

    // --- Followers, pictures, buttons ---
    ui::BoundGrid* DBGrid1 = nullptr;   // "Template Pindah", read-only
    ui::PictureBox* Image1 = nullptr;   // photo
    ui::PictureBox* Image2 = nullptr;   // signature
    QPushButton* CAri = nullptr;        // "Mencari"
    QPushButton* Command3 = nullptr;    // "Proses"
    QPushButton* Command1 = nullptr;    // "Pengikut"
    QPushButton* Command7 = nullptr;    // "Hapus daftar pengikut"
    QPushButton* Command2 = nullptr;    // "Cetak Ulang" / "Panggil rekaman"
    QPushButton* Command6 = nullptr;    // "Hidupkan Kolom" / "Matikan Kolom"
    QPushButton* Simpan = nullptr;
    QPushButton* Command5 = nullptr;    // "Batal"
    QPushButton* Command4 = nullptr;    // "Keluar"

    ui::Timer* Timer1 = nullptr;        // 150 ms

    // --- Public procedures ---
    Q_INVOKABLE void RubahNomor();   // pads txt_Induk to the register-number width
    Q_INVOKABLE void LisKTP();       // partial NIK: completes the box or lists the candidates
    Q_INVOKABLE void Proses();       // looks the resident up from txt_Induk / txt_KTP
    Q_INVOKABLE void nKK();          // head of the family card in txt_nokk
    Q_INVOKABLE void prosesIkut();   // checks and lists the follower in l_idikut
    Q_INVOKABLE void bersih();       // clears the entry
    Q_INVOKABLE void isMati();       // locks the resident's boxes
    Q_INVOKABLE void isHidup();      // unlocks them
    Q_INVOKABLE void adKab();        // regencies of the chosen province
    Q_INVOKABLE void aDesa();        // villages of the regency and district typed or chosen
    Q_INVOKABLE void Simpandata();   // commits a departure out of the village
    // The rows of a departure out of the village (the resident the look-up showed and the listed
    // followers moved to Pindah, the change log, the copy in Pendpid.mdb, the letters' numbers,
    // log rows and merge record), written in one transaction; false with the message to show
    // and its title when nothing was written. Simpandata runs it after its checks, then shows
    // the letter from the merge record as this save wrote it (*letter).
    bool saveRows(QString* refusal, QString* title, office::MergeRecord* letter);
    Q_INVOKABLE void isiword();      // the departure letters (new, reprint or blank form)

    // The reprint hand-over of the departure list view: shows this form in reprint mode with
    // the recorded departure `row` (Pindah fields by position) and opens the reprint dialog
    // with its stored destination. Works on the loaded form or creates it.
    static void panggilRekaman(const std::vector<QVariant>& row);

    bool reprintMode() const { return reprintMode_; }
    void setReprintMode(bool on);
    bool savedFlag() const { return saved_; }
    bool hasFoundResident() const { return foundRowId_ >= 0; }

    // --- Event handlers (tests call them as clicks and ticks would) ---
    void Simpan_Click();
    void Command1_Click();
    void Command2_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void CAri_Click();
    void DBGrid1_Click();
    void t_kab7_Click();
    void t_desa7_Click();
    void Timer1_Timer();

    // The companion program started after each print (a plain file name in the program folder).
    static constexpr const char kCompanionProgram[] = "PindahSurat.exe";

    static Menu_Utama* menu();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* alSlot_ = nullptr;   // the street box's place in the layout, at its resting height
    bool streetOpen_ = false;
    void openStreet(bool open);
    void placeStreet();
    void buildControls();
    void wireEvents();
    void wireKeys();

    db::Database* penduduk();
    db::Database* setting();
    std::vector<QVariant> setingRow();
    QString seting(int field);

    void fillLists();
    void fillProvinces();
    void releaseFollowers();
    void refreshFollowers();
    // Whether the register holds the departure's tables whole; a damaged one is told once
    // and the form writes nothing to it.
    bool registerSound();
    void showResident(const std::vector<QVariant>& row);
    void loadPictures();
    void applyEntryDefaults();
    void ktpKeyPress(QChar ch);
    std::vector<QWidget*> lockSet() const;

    // Save paths and letters.
    struct MergeNumbers {
        QString kode, nomor, desa, tahun;   // the departure letter's number
        QString kodeSkck, nomorSkck;        // the SKCK cover letter's
    };
    bool refuseWithoutResident();
    void pindahDalamDesa();
    // Takes the letter's numbers in the caller's transaction; returns the departure letter's
    // number as the departure rows store it, and the merge record as written in *letter.
    QString letterRows(db::Database& d, const QString& log, const QString& merge, const QDateTime& now,
                       office::MergeRecord* letter);
    // The letter number letterRows took last (0 before it took one): a commit of unknown outcome
    // says where that number shows.
    long long takenNumber_ = 0;
    std::vector<std::pair<int, QVariant>> mergeFields(const MergeNumbers& n, const QDateTime& now);
    // The letter merged from `letter`, the record its save wrote; without one (the blank form)
    // from the merge file as it stands.
    // `number`: the number the letter's save took (0: none, a blank form or a reprint).
    void showLetter(const QString& templ, const office::MergeRecord* letter, long long number);
    void startCompanion();
    void openFamilyCard(const QString& noKK);
    QString chosenTemplate() const;

    db::DatabasePtr penduduk_, setting_;
    // This form's followers in "Template Pindah" (another program's departure keeps its own
    // there), and their rowids in the order the grid shows them.
    common::WorkRows followers_;
    std::vector<long long> shownFollowers_;
    formfiles::SettingRows settingRows_;   // the settings and lists a look-up reads
    bool listsFilled_ = false;
    bool provincesFilled_ = false;
    bool reprintMode_ = false;
    bool saved_ = false;
    bool registerDamaged_ = false;
    bool gateJustShown_ = false;
    // The found resident: rowid of the PENDUDUK row and the numbers it held when shown;
    // -1 when no resident is marked. Its position in the family decides the new head.
    long long foundRowId_ = -1;
    QString foundInduk_, foundKtp_;
    QVariant foundPosisi_;
};
