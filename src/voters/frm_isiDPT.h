#pragma once
// The voter entry form: builds the voter list (dpt.mdb PENDUDUK) of an election from the
// register, one resident at a time (register number, NIK, the resident picker, the NIK
// candidate list, an older list file) or all at once (the automatic take-over). Every resident
// passes the voter rules (common/Voters.h) and the duplicate check before it is appended.
//
// Opening: a caller shows the form and passes nothing. The first activation shows the password
// gate (action code "isiDPT") over the disabled form; the gate shows and enables it once the
// population password is given, and unloads it when cancelled. Until then no hand-over fills or
// searches the form: admitted() is false and Proses() does nothing.
//
// Hand-overs (picker and browser mode "DPT", the candidate list "KTP", the older list feed) write
// the keys into txt_Induk and txt_KTP and then call Proses(); declining calls bersih().
//
// State: l_kode "New" / "OK" / "UNLOAD" (stage of the first activation); Frame3 title "oto"
// after an automatic take-over (rules then refuse without messages); Frame4 title "Kembar" when
// the user declined to record a duplicate; keepNumber "Akhir" while txt_Induk holds a number
// proposed by Enter in the empty number box.

#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

#include "common/BoundRow.h"
#include "platform/db/Database.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class Menu_Utama;

namespace ui {
class BoundGrid;
class CheckBox3;
class DatePicker;
class DriveList;
class FileList;
class FolderList;
class PictureBox;
class Timer;
}  // namespace ui

class frm_isiDPT : public ui::Form {
    Q_OBJECT
public:
    frm_isiDPT();
    ~frm_isiDPT() override;

    // --- State ---
    QLabel* l_kode = nullptr;
    QGroupBox* Frame3 = nullptr;     // settings; title "oto" = automatic mode
    QGroupBox* Frame4 = nullptr;     // display; title "Kembar" = duplicate declined
    QString keepNumber;              // "Akhir" / "Agama" (the flag kept on dt_agama)
    bool admitted() const { return admitted_; }
    void admit();                    // the gate accepted the password

    // --- Keys and person ---
    QLineEdit* txt_Induk = nullptr;
    QLineEdit* txt_KTP = nullptr;
    QLabel* l_ktplen = nullptr;
    QComboBox* txt_gelardpn = nullptr;
    QLineEdit* TXT_NAMA = nullptr;
    QComboBox* txt_gelarblk = nullptr;
    QComboBox* txt_tempatlhr = nullptr;
    ui::DatePicker* txt_tgllhr = nullptr;
    QLabel* l_info = nullptr;
    QComboBox* txt_status = nullptr;
    QComboBox* txt_darah = nullptr;   // the age at the reference date
    QComboBox* txt_kelamin = nullptr;
    QComboBox* txt_dukuh = nullptr;
    QLineEdit* txt_rt = nullptr;
    QLineEdit* txt_rw = nullptr;
    QLineEdit* txt_desa = nullptr;
    QLineEdit* txt_kecamatan = nullptr;
    QLineEdit* txt_kabupaten = nullptr;
    QLineEdit* txt_propinsi = nullptr;
    QLineEdit* txt_kodepos = nullptr;
    QLabel *Label35 = nullptr, *Label37 = nullptr, *Label5 = nullptr, *Label9 = nullptr,
           *Label31 = nullptr;

    // Behind the display frame.
    QComboBox* txt_pekerjaan = nullptr;
    QLineEdit* txt_tempatkerja = nullptr;
    QLineEdit* txt_nostatus = nullptr;
    QComboBox* txt_pendidikan = nullptr;
    QLineEdit* txt_tempatdidik = nullptr;
    QComboBox* txt_agama = nullptr;
    QComboBox* txt_suku = nullptr;
    QComboBox* txt_warga = nullptr;
    QLineEdit* txt_nosbkri = nullptr;
    QLineEdit* txt_skgantinama = nullptr;
    QLineEdit* txt_namalama = nullptr;
    QLineEdit* txt_NIOasing = nullptr;
    QLineEdit* txt_skppt = nullptr;
    QComboBox* txt_tmptinggal = nullptr;
    QLineEdit* txt_tempatskrg = nullptr;
    QLineEdit* TXT_ALAMAT = nullptr;
    QLineEdit* txt_noakte = nullptr;

    // Display frame.
    QLabel* l_hari = nullptr;
    QLabel* Label25 = nullptr;
    QLabel* l_file = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    int progressTop = 4090;          // twips within Frame4: 4090 idle, 3720 while taking over

    // --- Settings frame ---
    QLineEdit* txt_uspat = nullptr;   // `kode2`
    QLineEdit* TXT_TGLSET = nullptr;  // `tambahan 3`
    QLineEdit* TPS = nullptr;         // the polling station
    QLineEdit* txt_btgl = nullptr;    // `IKET2`
    ui::BoundGrid* DBGrid1 = nullptr; // the exclusion list
    ui::DriveList* Drive1 = nullptr;  // drive of the older list files
    ui::FolderList* Dir1 = nullptr;   // folder of the older list files
    ui::FileList* File1 = nullptr;    // "calon*.mdb" in that folder
    QLabel* Label34 = nullptr;
    QCheckBox* Check2 = nullptr;      // check the deceased and departed

    // --- Family and parents ---
    QLineEdit *txt_indukbpk = nullptr, *txt_ktpbpk = nullptr, *txt_namabpk = nullptr,
              *txt_alamatbpk = nullptr;
    QLineEdit *txt_indukibu = nullptr, *txt_ktpibu = nullptr, *txt_namaibu = nullptr,
              *txt_alamatibu = nullptr;
    QCheckBox* Check3 = nullptr;
    QLineEdit* txt_nokk = nullptr;
    QCheckBox* Check1 = nullptr;
    QComboBox* txt_urutkk = nullptr;
    QPushButton* Command6 = nullptr;
    QComboBox* txt_posisi = nullptr;
    QLineEdit* txt_kelainan = nullptr;
    QLineEdit* txt_ket1 = nullptr;
    QLineEdit* txt_folder = nullptr;
    ui::CheckBox3* c_utofile = nullptr;

    // --- Pictures and files ---
    ui::PictureBox* Image1 = nullptr;
    ui::PictureBox* Image2 = nullptr;
    QLineEdit* txt_file = nullptr;
    QComboBox* txt_exe = nullptr;
    QLineEdit* txt_ttd = nullptr;
    QComboBox* txt_ettd = nullptr;
    QLabel* l_jam = nullptr;

    // --- Buttons ---
    QPushButton* cmd_akir = nullptr;
    QPushButton* CAri = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Simpan = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* C_hapus = nullptr;
    QPushButton* Command4 = nullptr;

    ui::Timer* Timer1 = nullptr;

    // --- Public procedures ---
    void DEFASET();
    Q_INVOKABLE void Proses();
    void indukAkir();
    void RubahNomor();
    void AUTOURUTKK();
    void Simpandata();
    void bersih();
    void CEK_DATA();
    void indekKTP();
    void LAIR();

    // --- Handlers the tests and hand-overs reach ---
    void Simpan_Click();
    void C_hapus_Click();
    void Timer1_Timer();
    void Command4_Click();
    void CAri_Click();
    void Command3_Click();
    void Check1_Click();
    void Check3_Click();
    void Drive1_Change();
    void Dir1_Change();
    void File1_Click();
    void feed(bool byKey);            // the older list feed (l_ktplen click / keypad "+")

    // True when a take-over would be refused now (the list holds voters).
    bool automatic() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

private:
    void buildControls();
    void wireEvents();
    void wireKeys();
    void fillLists(bool firstTime);
    void copyResident(const std::vector<QVariant>& row, bool automaticRun);
    void showPictures();
    void moveFocus(QWidget* target);
    bool focusFirst(std::initializer_list<QWidget*> targets);
    QString seting(int field);
    std::vector<QVariant> setingRow(bool* notRead = nullptr);
    void loadBound();
    // The bound settings the boxes changed, as they are written (a date box holding no date
    // keeps what is stored); none without a settings row.
    std::vector<std::pair<int, QVariant>> boundChanges() const;
    // Writes them on their own. False, told, when they could not be: another program changed a
    // setting the clerk changed too (shown again with his typing), or the file refused them (in
    // the data layer's words); the boxes keep what was typed.
    bool saveBound();
    // A save's own connection to the voter list with the settings file attached, for bound
    // settings that have changes to go into the save's transaction with its rows (a save without
    // them writes through the form's own connection).
    static db::DatabasePtr withSettings();
    // Inside that transaction: the changes written with the rows. False when another program
    // changed a setting the clerk changed too: none of them written, the rows go on, and the
    // caller tells it once committed (boundCollided). The caller whose transaction fails puts
    // back bound_'s shown row.
    bool writeBound(db::Database& d, const std::vector<std::pair<int, QVariant>>& changes);
    void boundCollided(const common::BoundRow::Typing& typed);
    int prosesDepth_ = 0;
    bool admitted_ = false;
    bool listsFilled_ = false;
    // The number indukAkir last proposed, and for which station: a taken number the clerk
    // typed himself is told as his, not as another computer's.
    QString proposedNumber_, proposedTps_;
    // The voters the duplicate question of this save was asked about (CEK_DATA): one that another
    // computer records meanwhile is found again in the save's transaction.
    std::optional<std::vector<long long>> askedAbout_;
    common::BoundRow bound_;          // the four bound settings as their boxes show them

    db::Database* dpt();
    db::Database* penduduk();
    db::Database* setting();
    db::Database* settingDll();
    db::DatabasePtr dpt_, penduduk_, setting_, settingDll_;
    Menu_Utama* menu();
};
