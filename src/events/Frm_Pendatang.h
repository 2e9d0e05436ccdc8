#pragma once
// The arrival form: registers a newcomer who moves into the village, with the origin address,
// the moving letter, the arrival letter number, photo and signature, and the followers who come
// along (entered one by one on the resident form in its mode "DATANG", waiting in "Template
// Pendatang" until the save). The save writes the change-log row, the arrival letter counter,
// the newcomer's and every follower's register and arrival rows, the copy in the move file and
// empties the followers' table, all in one transaction; then the arrival certificate opens.
//
// Opening: a caller shows the form and passes nothing. The first activation shows the password
// gate (action code "datang") over the disabled form and fills the lists and entry defaults;
// once the gate admits it, the gate shows and enables the form, starts Timer1 and puts the focus
// in txt_tglSurat. Cancelling the gate unloads the form.
//
// State (caption of the hidden label l_kode): "New" when created, "OK" during the first
// activation, "UNLOAD" once set up.
//
// Hand-overs of the resident picker (modes "Pendatang", "Pendatangnokk", "Bapak Pendatang",
// "Ibu Pendatang") call serahPendatang / serahNoKK / serahOrangTua with the chosen register row;
// the picker's closing enables the form again (restoreFromPicker).

#include <QImage>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

#include "common/WorkRows.h"
#include "platform/ui/Form.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class Menu_Utama;

namespace db {
class Database;
using DatabasePtr = std::shared_ptr<Database>;
}  // namespace db
namespace ui {
class BoundGrid;
class CheckBox3;
class DatePicker;
class PictureBox;
class RichTextBox;
class Timer;
}  // namespace ui

class Frm_Pendatang : public ui::Form {
    Q_OBJECT
public:
    Frm_Pendatang();
    ~Frm_Pendatang() override;

    // --- State and labels ---
    QLabel* l_kode = nullptr;       // "New", "OK", "UNLOAD"
    QLabel* Label1 = nullptr;       // "No. KTP        1"; last character: the NIK mark
    QLabel* Label23 = nullptr;      // "Nomor surat datang " + index code + "/"
    QLabel* Label26 = nullptr;      // "/" + village code + "/" + year
    QLabel* Label35 = nullptr;      // hamlet term (own address)
    QLabel* Label54 = nullptr;      // hamlet term (origin)
    QLabel* Label42 = nullptr;      // short district term
    QLabel* Label39 = nullptr;      // short regency term
    QLabel* Label40 = nullptr;      // short province term
    QLabel* l_hari = nullptr;       // day label
    QLabel* l_jam = nullptr;        // clock
    QGroupBox* Frame1 = nullptr;    // the person
    // "1" until the photo naming mode is first switched on: that first switch asks nothing.
    QString Frame1Caption = QStringLiteral("1");

    // --- The newcomer ---
    QLineEdit* txt_Induk = nullptr;
    QLineEdit* txt_KTP = nullptr;
    QLineEdit* TXT_NAMA = nullptr;
    QComboBox* txt_gelardpn = nullptr;
    QComboBox* txt_gelarblk = nullptr;
    QComboBox* txt_tempatlhr = nullptr;
    ui::DatePicker* txt_tgllhr = nullptr;
    QComboBox* txt_kelamin = nullptr;
    QComboBox* txt_darah = nullptr;
    QLineEdit* txt_noakte = nullptr;
    QComboBox* txt_agama = nullptr;
    QComboBox* txt_status = nullptr;
    QLineEdit* txt_nostatus = nullptr;
    QLineEdit* txt_tglnikah = nullptr;
    QComboBox* txt_pendidikan = nullptr;
    QLineEdit* txt_tempatdidik = nullptr;
    QComboBox* txt_pekerjaan = nullptr;
    QLineEdit* txt_tempatkerja = nullptr;
    QComboBox* txt_warga = nullptr;
    QComboBox* txt_suku = nullptr;
    QComboBox* txt_kelainan = nullptr;
    QLineEdit* txt_nosbkri = nullptr;
    QLineEdit* txt_skppt = nullptr;
    QLineEdit* txt_NIOasing = nullptr;
    QLineEdit* txt_tempatasal = nullptr;   // origin line, composed by the timer

    // --- Parents ---
    QLineEdit* txt_indukbpk = nullptr;
    QLineEdit* txt_ktpbpk = nullptr;
    QLineEdit* txt_namabpk = nullptr;
    QLineEdit* txt_alamatbpk = nullptr;
    QLineEdit* txt_indukibu = nullptr;
    QLineEdit* txt_ktpibu = nullptr;
    QLineEdit* txt_namaibu = nullptr;
    QLineEdit* txt_alamatibu = nullptr;
    ui::PictureBox* Image3 = nullptr;      // father's picture
    ui::PictureBox* Image4 = nullptr;      // mother's picture

    // --- Domicile in the village ---
    QLineEdit* txt_nokk = nullptr;
    QComboBox* txt_urutkk = nullptr;
    QComboBox* txt_posisi = nullptr;
    QLineEdit* TXT_ALAMAT = nullptr;
    QComboBox* txt_rt = nullptr;
    QComboBox* txt_rw = nullptr;
    QComboBox* txt_dukuh = nullptr;
    QLineEdit* txt_desa = nullptr;
    QLineEdit* txt_kecamatan = nullptr;
    QLineEdit* txt_kabupaten = nullptr;
    QLineEdit* txt_propinsi = nullptr;
    QLineEdit* txt_kodepos = nullptr;
    QLineEdit* txt_rumah = nullptr;
    QLineEdit* txt_ket1 = nullptr;
    QLineEdit* txt_folder = nullptr;
    QLineEdit* txt_file = nullptr;
    QComboBox* txt_exe = nullptr;
    QLineEdit* txt_ttd = nullptr;
    QComboBox* txt_ettd = nullptr;
    ui::CheckBox3* c_utofile = nullptr;    // 0 off, 1 by register number, 2 by NIK
    ui::PictureBox* Image1 = nullptr;      // photo
    ui::PictureBox* Image2 = nullptr;      // signature
    ui::BoundGrid* DBGrid1 = nullptr;      // followers ("Template Pendatang")

    // --- Origin and moving letter ---
    QLineEdit* t_neg7 = nullptr;
    QComboBox* t_prop7 = nullptr;
    QComboBox* t_propin7 = nullptr;        // province codes, entry n beside entry n of t_prop7
    QComboBox* t_kab7 = nullptr;
    QComboBox* t_kec7 = nullptr;
    QComboBox* ket_desa7 = nullptr;        // "Ds." / "Kel."
    QComboBox* t_desa7 = nullptr;
    QComboBox* t_dukuh7 = nullptr;
    QLineEdit* t_rt7 = nullptr;
    QLineEdit* t_rw7 = nullptr;
    ui::RichTextBox* t_al7 = nullptr;
    ui::RichTextBox* t_kkasal = nullptr;
    ui::RichTextBox* t_nkkasal = nullptr;
    ui::RichTextBox* nik_kkASAL = nullptr;
    ui::DatePicker* txt_tglSurat = nullptr;
    QLineEdit* txt_nosurat = nullptr;
    QComboBox* txt_alasan = nullptr;
    QLineEdit* l_ud = nullptr;             // running number of the arrival letter

    // --- Buttons ---
    QPushButton* Simpan = nullptr;
    QPushButton* CAri = nullptr;       // "Mencari"
    QPushButton* cmd_akir = nullptr;   // "Lihat No.Induk Terakhir"
    QPushButton* Command1 = nullptr;   // "Data Ayah"
    QPushButton* Command2 = nullptr;   // "Data ibu"
    QPushButton* Command3 = nullptr;   // "Proses"
    QPushButton* Command4 = nullptr;   // "Keluar"
    QPushButton* Command5 = nullptr;   // "Batal"
    QPushButton* Command6 = nullptr;   // "Automatis"
    QPushButton* Command7 = nullptr;   // "Panggil no.KK"
    QPushButton* Command8 = nullptr;   // "Ke Ecxel"
    QPushButton* Command9 = nullptr;   // "Pengikut"

    // --- Picture menus ---
    QMenu* pop1 = nullptr;
    QMenu* pop2 = nullptr;
    QAction* popi1 = nullptr;   // "Ambil Gambar photo" (picture browser)
    QAction* popi2 = nullptr;   // "Tempel Photo dari Clipboard"
    QAction* popi3 = nullptr;   // "Kosongkan Foto"
    QAction* popa1 = nullptr;
    QAction* popa2 = nullptr;
    QAction* popa3 = nullptr;

    ui::Timer* Timer1 = nullptr;       // 150 ms; started by the gate

    // Paste marks: "tempel" while the picture on show was pasted and is written by the save.
    QString tempelPhoto, tempelTTD;

    // --- Public procedures ---
    Q_INVOKABLE void Proses();       // duplicate check of the typed numbers
    Q_INVOKABLE void TemBersih();    // deletes this arrival's followers from "Template Pendatang"
    Q_INVOKABLE void RubahNomor();   // pads txt_Induk (at most ten zeros)
    Q_INVOKABLE void indukAkir();    // next free register number
    Q_INVOKABLE void indekKTP();     // proposed NIK while the NIK mark is "1"
    Q_INVOKABLE void AUTOURUTKK();   // next order in the family card
    Q_INVOKABLE void DEFASET();      // entry defaults of "Set Penduduk", then indukAkir
    Q_INVOKABLE void bersih();       // clears the newcomer's part
    Q_INVOKABLE void ruDukuh();      // RW list of the hamlet
    Q_INVOKABLE void ruRw();         // RT list of the hamlet and RW
    Q_INVOKABLE void adKab();        // regencies of the origin province
    Q_INVOKABLE void aDesa();        // villages of the origin district
    Q_INVOKABLE void Simpandata();   // the save
    Q_INVOKABLE void ketDatang();    // the arrival certificate workbook

    // Hand-overs of the resident picker (the chosen PENDUDUK row and the picker's address line).
    void serahPendatang(const std::vector<QVariant>& row, const QString& prefixNIK);
    void serahNoKK(const std::vector<QVariant>& row);
    void serahOrangTua(bool bapak, const std::vector<QVariant>& row, const QString& nameWithTitles,
                       const QString& addressLine, const QString& prefixKK);
    void restoreFromPicker();

    // The resident form parked a follower of this arrival: the row of "Template Pendatang" it
    // appended becomes one of this form's followers and the grid shows it. Rows that another
    // program's arrival form keeps there are never this form's.
    Q_INVOKABLE void takeFollower(qlonglong rowId);
    // This arrival's followers as they stand, in the order they were entered.
    std::vector<std::vector<QVariant>> followers();

    // --- Event handlers (tests call them as clicks and ticks would) ---
    void Simpan_Click();
    void Command4_Click();
    void Command5_Click();
    void Command8_Click();
    void Command9_Click();
    void c_utofile_Click();
    void t_kab7_Click();
    void t_desa7_Click();
    void popi1_Click();
    void popa1_Click();
    // Paste steps; the picture browser calls them by name.
    Q_INVOKABLE void popi2_Click();
    void popi3_Click();
    Q_INVOKABLE void popa2_Click();
    void popa3_Click();
    void Timer1_Timer();

    // The level-of-move template of the certificate for the boxes as they stand.
    QString certificateTemplate() const;
    // The last certificate written (the file opened); empty before.
    QString lastCertificate() const { return lastCertificate_; }

    static Menu_Utama* menu();

    // The rows of an arrival (the newcomer and the followers given, the change log, the counter,
    // the copy in the move file, the emptied followers' table), written in one transaction after
    // the checks that the numbers are free; false with the reason in *failure. Simpandata runs it
    // after its own checks and writes the pictures and the certificate once it is true.
    bool saveRows(const std::vector<std::vector<QVariant>>& followers, QString* failure);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void wireEvents();
    void wireKeys();

    db::Database* penduduk();
    db::Database* setting();
    std::vector<QVariant> setingRow();
    QString seting(int field);

    void fillFirstActivation();
    void moveFocus(QWidget* target);
    void openPicker(const QString& mode, QWidget* focusFirst);
    void parentLookup(QLineEdit* box);
    void remarkKey(QKeyEvent* key, bool* swallow);
    void birthDateKey();
    void letterDateKey();
    void marriageDateEnter();
    QString parentAddressLine(const std::vector<QVariant>& row) const;
    void showPicture(ui::PictureBox* box, const QString& name, const QString& kind,
                     QString* lastPath);
    void fillCertificate(const std::vector<std::vector<QVariant>>& followers);
    // The certificate names where the newcomer came from: false, and the clerk told so, when
    // none of the origin's region boxes is filled.
    bool originGiven();
    QString origin() const;

    void showFollowers();

    db::DatabasePtr penduduk_, setting_;
    common::WorkRows followers_;
    bool listsFilled_ = false;
    bool utofileSetting_ = false;   // the activation puts the stored mode into c_utofile
    bool clearing_ = false;         // bersih empties the birth date before the defaults
    QString shownPhoto_, shownTTD_, shownBapak_, shownIbu_;   // previews reload only on change
    QString lastCertificate_;
    // The running number the form put into l_ud from the counter. While l_ud still reads it the
    // save takes the counter as it stands then (another program may have taken that number);
    // a number the clerk typed over it is the clerk's.
    QString proposedUd_;
    // The letter number the save's transaction took (0 before it took one): a commit of unknown
    // outcome says where that number shows.
    long long takenNumber_ = 0;
};
