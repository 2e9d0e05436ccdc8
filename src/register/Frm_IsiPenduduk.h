#pragma once
// The resident form: finds one resident by register number or NIK and shows the whole record,
// takes a new resident in from the keyboard, saves (new row or correction, each with its
// change-log row) and deletes into "Data yang dihapus".
//
// Modes (caption of the hidden label l_kode, compared exactly):
//   "New"      design value; opened from the main menu or a search window. A save asks the
//              gate ("savePenduduk": population password + register number) first.
//   "DataAwal" initial data entry, written by the gate after the main-menu item "Data Awal".
//              A new person is saved without the gate; a shown resident still asks it. The
//              register-number box is locked; a number found nowhere proposes the next one.
//   "gantikk"  a family member opened by the family-card view to change the head of a family.
//              Only the register number that view opened (gantikkInduk) saves or deletes
//              without the gate; closing returns to the family card while panel 3 reads "KK".
//   "DATANG"   a follower of an arrival; a save parks the follower for the arrival form
//              (DtPenDatang) instead of writing the register; closing returns to that form.
//
// State shared by the two halves of the form:
//   - c_edit enabled  = correction mode: the next save rewrites the row that was shown
//     (shownRowId). Showing a resident starts it; every save and every clearing ends it.
//   - dt_catatanTag   = shown-resident flag: "0" while a resident read from the register is
//     shown, "1" otherwise.
//   - dt_agamaTag     = new-number mark: "akhir" after Enter in an empty register-number box
//     proposed a number (keys in the NIK box then keep it), "Agama" after a look-up.
//
// Public procedures take no arguments and read their inputs from the controls, as callers
// (search windows, family-card view, gate, arrival form) expect: write the boxes, then call.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/ui/Form.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QWidget;
class Menu_Utama;

namespace db {
class Database;
class RowCache;
class Rows;
struct TableLayout;
using DatabasePtr = std::shared_ptr<Database>;
}  // namespace db
namespace ui {
class CheckBox3;
class DatePicker;
class PictureBox;
class Timer;
}  // namespace ui

class Frm_IsiPenduduk : public ui::Form {
    Q_OBJECT
    // The letters' hand-over slots, written by the letter dialogs by name (see below).
    Q_PROPERTY(QString dt_darahTag MEMBER dt_darahTag)
    Q_PROPERTY(QString dt_dukuhTag MEMBER dt_dukuhTag)
    Q_PROPERTY(QString dt_fileTag MEMBER dt_fileTag)
    // Written by name by the family-card view when it opens a member in the mode "gantikk".
    Q_PROPERTY(QString dt_logTag MEMBER dt_logTag)
    Q_PROPERTY(QString gantikkInduk MEMBER gantikkInduk)
public:
    Frm_IsiPenduduk();
    ~Frm_IsiPenduduk() override;

    // --- Mode and hidden labels ---
    QLabel* l_kode = nullptr;      // mode: "New", "DataAwal", "gantikk", "DATANG"
    QLabel* l_ktplen = nullptr;    // length of the NIK box (kept by the timer)
    QLabel* l_info = nullptr;      // birth line
    QLabel* l_jam = nullptr;       // clock
    QLabel* l_hari = nullptr;      // "Pada hari ini" with weekday, market day and date
    QLabel* Label43 = nullptr;     // last proposed register number, unpadded
    QLabel* l_nosurat = nullptr;   // letter number handed over by the letter dialog
    QLabel* l_surset = nullptr;    // index code of the letter being made
    // Region words (hamlet, village, district, regency, province).
    QLabel* Label35 = nullptr;
    QLabel* Label37 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label31 = nullptr;

    // --- Number boxes ---
    QLineEdit* txt_Induk = nullptr;      // PENDUDUK 1 (and 0)
    QLineEdit* txt_KTP = nullptr;        // 2
    QLineEdit* txt_nokk = nullptr;       // 3
    QComboBox* txt_urutkk = nullptr;     // 4

    // --- Person ---
    QLineEdit* TXT_NAMA = nullptr;       // 5
    QComboBox* txt_gelardpn = nullptr;   // 6
    QComboBox* txt_gelarblk = nullptr;   // 7
    QComboBox* txt_tempatlhr = nullptr;  // 8
    ui::DatePicker* txt_tgllhr = nullptr;// 9
    QComboBox* txt_kelamin = nullptr;    // 10 through "Jenis Kelamin"
    QComboBox* txt_darah = nullptr;      // 11
    QLineEdit* txt_noakte = nullptr;     // 12
    QComboBox* txt_agama = nullptr;      // 13
    QComboBox* txt_status = nullptr;     // 14
    QLineEdit* txt_nostatus = nullptr;   // 15: number of the marriage / divorce letter
    QLineEdit* txt_tglnikah = nullptr;   // 15: its date, "dd-mm-yyyy"

    // --- Address ---
    QLineEdit* TXT_ALAMAT = nullptr;     // 16
    QComboBox* txt_rt = nullptr;         // 17
    QComboBox* txt_rw = nullptr;         // 18
    QComboBox* txt_dukuh = nullptr;      // 19
    QLineEdit* txt_desa = nullptr;       // 20
    QLineEdit* txt_kecamatan = nullptr;  // 21
    QLineEdit* txt_kabupaten = nullptr;  // 22
    QLineEdit* txt_propinsi = nullptr;   // 23
    QLineEdit* txt_kodepos = nullptr;    // 24

    // --- Schooling, work, citizenship, documents ---
    QComboBox* txt_pendidikan = nullptr;   // 25
    QLineEdit* txt_tempatdidik = nullptr;  // 26
    QComboBox* txt_pekerjaan = nullptr;    // 27
    QLineEdit* txt_tempatkerja = nullptr;  // 28
    QComboBox* txt_warga = nullptr;        // 29
    QComboBox* txt_suku = nullptr;         // 30
    QLineEdit* txt_nosbkri = nullptr;      // 31
    QLineEdit* txt_skgantinama = nullptr;  // 32
    QLineEdit* txt_namalama = nullptr;     // 33
    QLineEdit* txt_skppt = nullptr;        // 34
    QLineEdit* txt_NIOasing = nullptr;     // 35
    QComboBox* txt_kelainan = nullptr;     // 37
    QComboBox* txt_tmptinggal = nullptr;   // 38
    QLineEdit* txt_tempatskrg = nullptr;   // 39

    // --- Parents ---
    QLineEdit* txt_namabpk = nullptr;      // 40
    QLineEdit* txt_indukbpk = nullptr;     // 41
    QLineEdit* txt_ktpbpk = nullptr;       // 42
    QLineEdit* txt_alamatbpk = nullptr;    // 43
    QLineEdit* txt_namaibu = nullptr;      // 44
    QLineEdit* txt_ktpibu = nullptr;       // 45
    QLineEdit* txt_indukibu = nullptr;     // 46
    QLineEdit* txt_alamatibu = nullptr;    // 47

    // --- Family position, files, remark ---
    QComboBox* txt_posisi = nullptr;       // 48: list position in "Posisi Dalam Keluarga"
    QLineEdit* txt_folder = nullptr;       // 49
    QLineEdit* txt_file = nullptr;         // 50: name ...
    QComboBox* txt_exe = nullptr;          // 50: ... and kind
    QLineEdit* txt_ttd = nullptr;          // 54: name ...
    QComboBox* txt_ettd = nullptr;         // 54: ... and kind
    QLineEdit* txt_ket1 = nullptr;         // 55, at most 50 characters

    // --- Pictures: photo, signature, father, mother ---
    ui::PictureBox* Image1 = nullptr;
    ui::PictureBox* Image2 = nullptr;
    ui::PictureBox* Image3 = nullptr;
    ui::PictureBox* Image4 = nullptr;

    // --- Buttons and check boxes ---
    QPushButton* Command1 = nullptr;   // "Data Ayah"
    QPushButton* Command2 = nullptr;   // "Data Ibu"
    QPushButton* Command3 = nullptr;   // "PROSES" (caption: follower offset in mode "DATANG")
    QPushButton* Command4 = nullptr;   // "Keluar"
    QPushButton* Command5 = nullptr;   // "Kosongkan"
    QPushButton* Command6 = nullptr;   // "Automatis" (order in the family card)
    QPushButton* CAri = nullptr;       // "Mencari"
    QPushButton* cmd_akir = nullptr;   // "Lihat No.Induk Terakhir"
    QPushButton* c_edit = nullptr;     // "Simpan Pembetulan": enabled = correction mode
    QPushButton* C_hapus = nullptr;    // "Hapus"
    QPushButton* Simpan = nullptr;     // "Simpan"
    QCheckBox* Check1 = nullptr;       // keep the family-card number
    QCheckBox* Check2 = nullptr;       // "Penampilan catatan"
    QCheckBox* Check3 = nullptr;       // keep the parents for one clearing
    ui::CheckBox3* c_utofile = nullptr;// "Automatis": 0 off, 1 by register number, 2 by NIK

    QFrame* Frame1 = nullptr;          // person
    QFrame* Frame2 = nullptr;          // address, parents, files

    // --- Menus ---
    QMenuBar* MenuBar = nullptr;
    QMenu* da1 = nullptr;        // "&Data"
    QMenu* Pnd200 = nullptr;     // "Pem&betulan" (shown in mode "gantikk")
    QMenu* Mpdk2 = nullptr;      // "&Pencarian"
    QMenu* Mpdk20 = nullptr;     // "&Menampilkan"
    QMenu* sur1 = nullptr;       // "&Surat Menyurat"
    QMenu* Mpdk60 = nullptr;     // "Pengelompokan Pen&yimpanan Surat" (archive groups)
    QMenu* sur1035 = nullptr;    // "Surat Keterangan &Wali"
    // The letters menu, in its order; an item is offered once its letter is wired (src/app).
    QAction* sur1ap1 = nullptr, *sur1ap2 = nullptr, *sur1ap3 = nullptr, *surkp1 = nullptr,
           *sur2 = nullptr, *sur4 = nullptr, *sur1020 = nullptr, *skb_st = nullptr,
           *skp_st = nullptr, *sur1013 = nullptr, *sur1036 = nullptr, *sktm_st = nullptr,
           *skj_st = nullptr, *sur1014 = nullptr, *SKPK_st = nullptr, *sur1035b = nullptr,
           *sur1035a = nullptr, *snmn_st = nullptr, *si_st = nullptr, *sur5001 = nullptr,
           *sur3 = nullptr, *sur1011 = nullptr, *sur1012 = nullptr, *sur1039 = nullptr;
    QMenu* Mpdk53 = nullptr;     // "&Catatan"
    QMenu* Mpdk50 = nullptr;     // "&Fasilitas"
    QMenu* mnp_rec1 = nullptr;   // "Berkas Surat - Menyurat"
    QMenu* mnp_rec2 = nullptr;   // "Berkas Data"
    QAction* da4 = nullptr;      // "Data &Baru"
    QAction* mnp_da2a = nullptr; // "Memanggil"
    QAction* da7 = nullptr;      // "Nomor &Induk Terakhir"
    QAction* da2 = nullptr;      // "&Proses Data"
    QAction* da5 = nullptr;      // "&Simpan Data"
    QAction* da6 = nullptr;      // "&Hapus Data"
    QAction* da6a = nullptr;     // "Batalkan panggil data"
    QAction* da10 = nullptr;     // "Simpan Seting E&xistensi Foto"
    QAction* da8 = nullptr;      // "Protect Automatis &File Foto" (checkable)
    QAction* da9 = nullptr;      // "Protect &Dukuh, RT dan RW" (checkable)
    QAction* mnp_rec1a = nullptr, *mnp_rec1b = nullptr, *mnp_rec1c = nullptr,
           *mnp_rec1d = nullptr, *mnp_rec1e = nullptr;
    QAction* mnp_rec2a = nullptr, *mnp_rec2b = nullptr, *mnp_rec2c = nullptr,
           *mnp_rec2d = nullptr, *mnp_rec2e = nullptr;
    QAction* da101 = nullptr;    // "Pembetulan Nomor K&TP"
    QAction* pnd202 = nullptr;   // "Pembetulan Nomor &KK"
    QAction* pnd203 = nullptr;   // "Pembetulan data &lainnya"
    QAction* da3a = nullptr;     // "Mencari dengan &nama"
    QAction* da3 = nullptr;      // "Men&cari Data Warga"
    QAction* Mpdk203 = nullptr;  // "Cari data &Bapak"
    QAction* Mpdk204 = nullptr;  // "Cari data &Ibu"
    QAction* Mpdk202 = nullptr;  // "Melihat Rincian Daftar &KK"
    QAction* Mpdk23 = nullptr;   // "Melihat data ke&lahiran"
    QAction* Mpdk24 = nullptr;   // "Melihat data Pen&datang"
    QAction* Mpdk25 = nullptr;   // "Melihat data &pindah"
    QAction* Mpdk26 = nullptr;   // "Melihat data Me&ninggal"
    QAction* Mpdk509 = nullptr;  // "Surat Menyurat Lainnya"
    QAction* Mpdk5011 = nullptr, *Mpdk5012 = nullptr, *Mpdk5013 = nullptr, *Mpdk5014 = nullptr,
           *Mpdk5015 = nullptr, *Mpdk502 = nullptr, *Mpdk503 = nullptr, *Mpdk504 = nullptr,
           *Mpdk505 = nullptr, *Mpdk506 = nullptr, *Mpdk508 = nullptr, *Mpdk50b = nullptr;
    QAction* Mpdk700 = nullptr;  // "&Isi Catatan"
    QAction* Mpdk701 = nullptr;  // "&Perintah Menampilkan Catatan" (checkable)
    QAction* Mpdk51 = nullptr;   // "Ganti &Pemakai"
    QAction* Mpdk52 = nullptr;   // "&Buku Telpon"
    QAction* metu1 = nullptr;    // "&Keluar"

    ui::Timer* Timer1 = nullptr; // 150 ms screen state

    // --- Flags carried on the form's data sources (see above) ---
    QString dt_catatanTag = QStringLiteral("1");
    QString dt_agamaTag;
    QString dt_logTag;           // family-card number of the member the family-card view opened
    // The letter's purpose, note and day count, handed over by a letter dialog before isiword;
    // a letter started without a dialog empties them (beginLetter).
    QString dt_darahTag;
    QString dt_dukuhTag;
    QString dt_fileTag = QStringLiteral("0");
    // The register number the family-card view opened in mode "gantikk"; taken from the first
    // resident shown in that mode when the view did not write it.
    QString gantikkInduk;
    // The register row now shown (rowid in PENDUDUK); the correction rewrites only this row.
    std::optional<long long> shownRowId;

    // Opening in a mode: writes l_kode and, when the form is on screen already, gives it the
    // mode's look at once (frames, menus, a locked register number in "DataAwal"), so the form
    // shows its mode from its first paint whether the caller shows it before or after:
    //   auto* f = forms::get<Frm_IsiPenduduk>(); f->setMode("DataAwal"); f->show();
    void setMode(const QString& mode);

    // --- Public procedures ---
    Q_INVOKABLE void Proses();      // look up and show the resident of the number boxes
    Q_INVOKABLE void DEFASET();     // entry defaults of a new resident ("Set Penduduk")
    Q_INVOKABLE void bersih();      // clear the entry, keeping the two number boxes
    Q_INVOKABLE void RESIK();       // empty the number boxes, then bersih
    Q_INVOKABLE void LAIR();        // birth line into l_info
    Q_INVOKABLE void MENUSIMPAN();  // save command: refuses, asks the gate or saves
    Q_INVOKABLE void Simpandata();  // the save itself (one transaction with its log row)
    Q_INVOKABLE void hAPUSDATA();   // move the shown resident into "Data yang dihapus"
    Q_INVOKABLE void indukAkir();   // next free register number into txt_Induk
    Q_INVOKABLE void RubahNomor();  // pad txt_Induk with zeros to the configured width
    Q_INVOKABLE void AUTOURUTKK();  // next order in the family card of txt_nokk
    Q_INVOKABLE void cariData();    // search window, mode "Master Kependudukan"
    Q_INVOKABLE void CARI_BAPAK();  // search window, mode "Data Bapak"
    Q_INVOKABLE void CARI_IBU();    // search window, mode "Data Ibu"
    Q_INVOKABLE void ruDukuh();     // RW list of the hamlet
    Q_INVOKABLE void ruRw();        // RT list of the hamlet and RW
    Q_INVOKABLE void RecSurat();    // recent letters into mnp_rec1a..e
    Q_INVOKABLE void RecData();     // recent register changes into mnp_rec2a..e
    Q_INVOKABLE void indekKTP();    // NIK prefix search

    // --- Letters (Frm_IsiPenduduk_Surat.cpp) ---
    // The resident block of the letter in hand (residentmerge::inHand) from the boxes, the
    // hand-over slots and l_surset, written into the merge record; the main window minimised.
    Q_INVOKABLE void isiword();
    // isiword of a letter started without a dialog, with the village head as signer (field 5).
    Q_INVOKABLE void IsiDoc();
    // A letter started without the letter dialog: the letter in hand and the slots emptied.
    Q_INVOKABLE void beginLetter();
    // "Keterangan Wali &Hakim": the guardian-judge certificate at once, without the dialog.
    void sur1035a_Click();
    // The letter producers: number, log row, merge record and the letter shown; the form is
    // cleared once the letter is shown and keeps the resident otherwise.
    Q_INVOKABLE void S_Penduduk();
    Q_INVOKABLE void S_pergiKwn();
    Q_INVOKABLE void s_duplikatnikah();
    Q_INVOKABLE void S_ketLair();
    Q_INVOKABLE void S_JPS();
    Q_INVOKABLE void S_TMampu();
    Q_INVOKABLE void S_IMUNISASI();
    Q_INVOKABLE void S_SKCK();
    Q_INVOKABLE void S_KETERANGAN();
    Q_INVOKABLE void s_pergi();
    Q_INVOKABLE void S_ramai();
    Q_INVOKABLE void s_tauramai();
    Q_INVOKABLE void S_Hilang();
    Q_INVOKABLE void S_Usaha();
    Q_INVOKABLE void s_ketwali();
    Q_INVOKABLE void s_ketwalihakim();
    Q_INVOKABLE void s_ketsekolah();
    // The producer by its name; false when the name is no producer or no letter was made.
    bool produce(const QString& producer);

    // --- Event handlers (tests call them as clicks and ticks would) ---
    void Command3_Click();   // look up or propose
    void da2_Click();        // the same, by the NIK box alone
    void Command4_Click();   // "Keluar"
    void C_hapus_Click();
    void da6_Click();
    void da101_Click();      // NIK correction
    void da8_Click();        // automatic photo naming
    void da10_Click();       // photo kind setting
    void da9_Click();        // hamlet, RT and RW lock
    void metu1_Click();
    void Timer1_Timer();

    // The main window, when it exists.
    static Menu_Utama* menu();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // bersih before a resident found is shown: the boxes showRow writes are left for it, so a
    // box keeps its text when the next resident has the same (one write, or none, not two).
    void bersihFor(bool residentFollows);
    // DEFASET; before a resident found is shown, only the boxes whose choice runs a handler
    // (the rest showRow overwrites, whatever they held).
    void entryDefaults(bool residentFollows);
    bool hamletDefaultSelects();   // "Set Penduduk" chooses a hamlet of txt_dukuh's list
    void buildControls();
    void applyModeLook();   // the look of the mode in l_kode (activation steps 4 and 19)
    void buildMenus();
    void wireKeys();
    void wireEvents();

    // Data files, opened on first use (nullptr when the file cannot be opened).
    db::Database* penduduk();
    db::Database* setting();
    db::Database* desalog();
    QString seting(int field);            // Setingan field as text ("" when unreadable)
    // Rows of a table of setting.mdb, kept while the file is unchanged (a look-up reads its
    // settings and lists for every resident shown) and checked against the layout, so each
    // has the layout's fields; db::Error (a DamagedFile for a short table) when unreadable.
    const db::Rows& settingRows(const db::TableLayout& table, long long limit = -1);
    QString awalanNIK();                  // Setingan field 25

    // Steps of Proses and of the save.
    void showRow(const std::vector<QVariant>& row);
    // A stored picture name as its name and kind boxes show it: split at the last dot
    // ("foto.jpeg" is "foto" and "jpeg"; a name without a dot is all name, without a kind).
    static std::pair<QString, QString> pictureBoxes(const QString& stored);
    // The picture name the save stores from a name and a kind box: a correction keeps the shown
    // row's own file name while both boxes still show it, also one without a kind ("NIKT", from
    // an older register) that a name typed now would not be stored as; a stored name that names
    // no file ("NIKT.") or is no plain file name is not kept.
    QString pictureNameToStore(int field, const QString& name, const QString& kind) const;
    bool refuseForRole();
    bool gantikkOpenedThis() const;       // mode "gantikk" on the number the view opened
    void askGate(const QString& code);
    void writeLogRow(const QString& text);  // program log

    // Keys.
    void moveFocus(std::initializer_list<QWidget*> targets);
    void parentLookup(QLineEdit* box, int key);
    QString registerColumns(std::initializer_list<int> fields) const;
    void namaEnter();

    // How the shown row was found (field and value), so a save or a deletion finds that one
    // row again by its rowid.
    int shownField_ = -1;
    QString shownValue_;
    // Every field of the shown row as it was read: the correction writes only while the row
    // still holds them.
    std::vector<QVariant> shownValues_;
    // The NIK and family-card number as the shown row holds them: a value kept from an older
    // register passes the save's digits check unchanged; a typed one is checked.
    QString shownKtp_, shownNoKK_;
    db::DatabasePtr penduduk_, setting_, desalog_;
    db::DatabasePtr catatan_;   // the notes file, opened at the first look-up that shows notes
    std::unique_ptr<db::RowCache> settingRows_;
    long long recentStamp_ = -1;   // change stamp of desalog.dll when the recent items were read
    QString photoFolder(const QString& name);
    // The photo folder last found on the disk: name, program folder and drive C it was found
    // for, the path and its encoded form.
    QByteArray photoFolderKey_, photoFolderFound_;
    qint64 photoFolderSeen_ = 0;   // steady-clock ms of the last look at the folder on the disk
    QString photoFolderPath_;
    bool appendedListsFilled_ = false;
    // The RW and RT lists as last filled: for which hamlet (and RW), at which change stamp of
    // the register, with which entries.
    struct AddressList {
        bool filled = false;
        QString key;
        long long stamp = -1;
        QStringList entries;
    };
    AddressList rwList_, rtList_;
    void fillAddressList(QComboBox* box, AddressList& list, const QString& key,
                         const std::function<QStringList(db::Database&)>& read);
};
