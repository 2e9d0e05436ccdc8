// The voter entry form: controls, bound settings, opening behind the gate, lists and defaults,
// the screen timer, clearing, numbering and the small buttons.

#include "voters/frm_isiDPT.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/FormFiles.h"
#include "common/PersonLists.h"
#include "common/EntryDefaults.h"
#include "common/HariPasaran.h"
#include "common/IdBoxes.h"
#include "common/Layouts.h"
#include "common/LayoutsLookup.h"
#include "common/Lists.h"
#include "common/Numbering.h"
#include "common/Voters.h"
#include "common/Proposals.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/text/Dates.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/FileLists.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Timer.h"
#include "shell/Frm_Pasword.h"
#include "shell/Menu_Utama.h"
#include "shell/MenuTargets.h"
#include "shell/ProgramLog.h"
#include "voters/VoterStep.h"

using voters::step;

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

// The order matters: the wiring connects controls that buildControls() has to create first, and
// the timer comes last because its tick reads and writes nearly all parts of the form.
frm_isiDPT::frm_isiDPT() {
    setObjectName(QStringLiteral("frm_isiDPT"));
    setCaption(QStringLiteral("Mengisi daftar pemilih"));
    buildControls();
    wireEvents();
    wireKeys();
    Timer1 = new ui::Timer(this, [this] { Timer1_Timer(); }, 150);
    Timer1->setObjectName(QStringLiteral("Timer1"));
}

frm_isiDPT::~frm_isiDPT() = default;

// ---------------------------------------------------------------------------------------------
// Controls

void frm_isiDPT::buildControls() {
    namespace P = Penduduk;
    const ui::FormBuilder make(this);
    // The voter list keeps the resident's positions; field 12, the birth certificate's number in
    // the register, holds the polling station there.
    const db::TableLayout& voter = layouts::dpt();
    // Three layouts are in play: boxes of the voter's row take their field from voter, the
    // settings of the entry from entry, and txt_noakte alone from resident, because that position
    // means the polling station in the voter list.
    const db::TableLayout& resident = layouts::penduduk();
    const db::TableLayout& entry = layouts::setingan();   // the entry's settings

    l_kode = make.label("l_kode", QStringLiteral("New"));
    // Left panel.
    txt_Induk = make.line("txt_Induk", voter, Dpt::NoDaftar);
    cmd_akir = make.button("cmd_akir", QStringLiteral("Lihat No.Daftar Terakhir"));
    txt_KTP = make.line("txt_KTP", voter, P::KTP);
    l_ktplen = make.label("l_ktplen");
    l_ktplen->setToolTip(QStringLiteral("Klik untuk memproses data"));
    l_ktplen->setMinimumWidth(50);
    CAri = make.button("CAri", QStringLiteral("Mencari"));
    txt_gelardpn = make.combo("txt_gelardpn", voter, P::GelarDepan);
    TXT_NAMA = make.line("TXT_NAMA", voter, P::Nama);
    txt_gelarblk = make.combo("txt_gelarblk", voter, P::GelarBelakang);
    txt_tempatlhr = make.combo("txt_tempatlhr", voter, P::TempatLahir);
    txt_tgllhr = make.date("txt_tgllhr");
    // Form_Activate() compares with this same date and puts today in its place, so the two
    // literals must stay equal.
    txt_tgllhr->setValue(QDate(2009, 5, 31));   // the design value: no date taken yet
    l_info = make.label("l_info");
    l_info->setWordWrap(true);
    txt_status = make.combo("txt_status", voter, P::Status);
    // This box holds the voter's Umur field. It is disabled, so its text comes from code and not
    // from the clerk.
    txt_darah = make.combo("txt_darah", voter, Dpt::Umur);
    txt_darah->setEnabled(false);
    txt_kelamin = ui::notStored(make.combo("txt_kelamin"));   // its entry's code is kept
    txt_kelamin->setToolTip(QStringLiteral("F5 = langsung ke simpan"));
    Label35 = make.label("Label35", QStringLiteral("Dukuh"));
    txt_dukuh = make.combo("txt_dukuh", voter, P::Dukuh);
    txt_rt = make.line("txt_rt", voter, P::RT);
    txt_rw = make.line("txt_rw", voter, P::RW);
    Label37 = make.label("Label37", QStringLiteral("Desa"));
    txt_desa = make.line("txt_desa", voter, P::Desa);
    Label5 = make.label("Label5", QStringLiteral("Kec."));
    txt_kecamatan = make.line("txt_kecamatan", voter, P::Kecamatan);
    Label9 = make.label("Label9", QStringLiteral("Kab."));
    txt_kabupaten = make.line("txt_kabupaten", voter, P::Kabupaten);
    Label31 = make.label("Label31", QStringLiteral("Prop."));
    txt_propinsi = make.line("txt_propinsi", voter, P::Propinsi);
    txt_kodepos = make.line("txt_kodepos", voter, P::KodePOS);
    for (QLineEdit* e : {txt_desa, txt_kecamatan, txt_kabupaten, txt_propinsi, txt_kodepos})
        e->setEnabled(false);

    // Behind the display frame: they carry a resident from the look-up to the save.
    txt_pekerjaan = make.combo("txt_pekerjaan", voter, P::Pekerjaan);
    txt_tempatkerja = make.line("txt_tempatkerja", voter, P::TempatKerja, QStringLiteral("Tempat Bekerja"));
    txt_nostatus = make.line("txt_nostatus", voter, P::NoStatus, QStringLiteral("Nomor Surat Kawin / Cerai"));
    txt_pendidikan = make.combo("txt_pendidikan", voter, P::Pendidikan);
    txt_tempatdidik = make.line("txt_tempatdidik", voter, P::SekolahTerakhir,
                                QStringLiteral("Nama Sekolahan Terakhir"));
    txt_agama = make.combo("txt_agama", voter, P::Agama);
    txt_suku = make.combo("txt_suku", voter, P::Suku);
    txt_warga = make.combo("txt_warga", voter, P::Kewargaan);
    txt_nosbkri = make.line("txt_nosbkri", voter, P::NoSBKRI);
    txt_skgantinama = make.line("txt_skgantinama", voter, P::SKGantiNama);
    txt_namalama = make.line("txt_namalama", voter, P::NamaLama);
    txt_NIOasing = make.line("txt_NIOasing", voter, P::NoIndukAsing);
    txt_skppt = make.line("txt_skppt", voter, P::NoSKPPT);
    txt_tmptinggal = make.combo("txt_tmptinggal", voter, P::StatusTinggal);
    txt_tempatskrg = make.line("txt_tempatskrg", voter, P::TinggalSekarang);
    TXT_ALAMAT = make.line("TXT_ALAMAT", voter, P::Alamat);
    txt_noakte = make.line("txt_noakte", resident, P::NoAkteKelahiran);

    // Display frame.
    l_hari = make.label("l_hari");
    Label25 = make.label("Label25");
    Label25->setWordWrap(true);
    l_file = make.label("l_file");
    l_file->setWordWrap(true);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->hide();

    // Settings frame.
    txt_uspat = make.line("txt_uspat", entry, Setingan::UsiaPemilih);
    txt_uspat->setText(QStringLiteral("17"));
    TXT_TGLSET = make.line("TXT_TGLSET", entry, Setingan::TanggalSampai);
    // Made with the voter's field, but its text also belongs to the bound settings: loadBound()
    // fills it from Setingan::TPS and boundChanges() writes it back there.
    TPS = make.line("TPS", voter, Dpt::TPS);
    txt_btgl = make.line("txt_btgl", entry, Setingan::TanggalDPT);
    DBGrid1 = new ui::BoundGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    Drive1 = new ui::DriveList(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Dir1 = new ui::FolderList(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setToolTip(QStringLiteral("File yang terlihat adalah yang huruf depannya CALON"));
    File1 = new ui::FileList(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setPattern(QStringLiteral("calon*.mdb"));
    File1->setToolTip(QStringLiteral(
        "Pilih File dbase (Calon DPT.mdb) [untuk masukkan data tekan + di No.KTP'/klik proses]"));
    Label34 = make.label("Label34");
    Label34->setWordWrap(true);
    Check2 = make.check("Check2", QStringLiteral("Check data meninggal dan pindah"));
    Check2->setChecked(true);

    // Family and parents.
    txt_indukbpk = make.line("txt_indukbpk", voter, P::NoIndukBapak);
    txt_ktpbpk = make.line("txt_ktpbpk", voter, P::NoKTPBapak);
    txt_namabpk = make.line("txt_namabpk", voter, P::NamaBapak);
    txt_alamatbpk = make.line("txt_alamatbpk", voter, P::AlamatBapak);
    Check3 = make.check("Check3", QString(), QStringLiteral("Menentukan Data Bapak Tidak Hilang"));
    txt_indukibu = make.line("txt_indukibu", voter, P::NoIndukIbu);
    txt_ktpibu = make.line("txt_ktpibu", voter, P::NIKIbu);
    txt_namaibu = make.line("txt_namaibu", voter, P::NamaIbu);
    txt_alamatibu = make.line("txt_alamatibu", voter, P::AlamatIbu);
    txt_nokk = make.line("txt_nokk", voter, P::NoKK);
    Check1 = make.check("Check1", QString(), QStringLiteral("Menentukan No. KK Tidak Hilang"));
    txt_urutkk = make.combo("txt_urutkk", voter, P::UrutKK);
    Command6 = make.button("Command6", QStringLiteral("Automatis"));
    txt_posisi = ui::notStored(make.combo("txt_posisi"));   // its entry's place is kept
    txt_kelainan = make.line("txt_kelainan", voter, P::KelainanKhusus);
    txt_ket1 = make.line("txt_ket1", voter, P::Keterangan,
                         QStringLiteral("Keterangan diisi maksimal 50 carakter"));
    txt_folder = make.line("txt_folder", voter, P::FolderPhotoDanTTD);
    txt_folder->setEnabled(false);
    c_utofile = make.check3("c_utofile", QStringLiteral("Automatis"));

    // Pictures and files.
    Image1 = make.picture("Image1", QStringLiteral("Photo "));
    Image2 = make.picture("Image2", QStringLiteral("Tanda Tangan"));
    Image1->setFixedSize(150, 190);
    Image2->setFixedSize(180, 90);
    // The photo field and the signature field each have two boxes, a line and a combo, made with
    // the same field. The timer writes the line, while the combo is filled from a list.
    txt_file = make.line("txt_file", voter, P::FilePhoto, QStringLiteral("File Photo"));
    txt_exe = make.combo("txt_exe", voter, P::FilePhoto);
    txt_ttd = make.line("txt_ttd", voter, P::FileTTD, QStringLiteral("File Tanda tangan"));
    idboxes::nik({txt_KTP, txt_ktpbpk, txt_ktpibu, txt_nokk});
    idboxes::photoFiles({txt_file, txt_ttd});
    txt_ettd = make.combo("txt_ettd", voter, P::FileTTD);
    l_jam = make.clock("l_jam");

    Command3 = make.button("Command3", QStringLiteral("LIHAT DAFTAR DPT"));
    Command3->setMinimumHeight(60);
    Simpan = make.button("Simpan", QStringLiteral("Simpan"));
    // Stays disabled until Timer1_Timer() finds the required boxes filled.
    Simpan->setEnabled(false);
    Command5 = make.button("Command5", QStringLiteral("Batal"));
    C_hapus = make.button("C_hapus", QStringLiteral("Ambil otomatis dari DBase Penduduk"));
    Command4 = make.button("Command4", QStringLiteral("Keluar"));
    for (QPushButton* b : {Simpan, Command5, C_hapus, Command4}) b->setMinimumHeight(48);

    // ---- Layout: the left panel (person, display frame), the right panel (settings frame,
    // photo and signature, buttons). The boxes behind the frames are not shown.
    auto* root = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    root->addLayout(left, 1);
    root->addLayout(right, 1);

    auto* person = new QGridLayout;
    int r = 0;
    // Adds one line to the person grid and moves r on, so calls must stand in the order the rows
    // appear. A label passed in replaces the caption, which lets Form_Activate() change the region
    // terms later. QLabels among the boxes get stretch 0, the other widgets share the width.
    auto row = [&](const QString& caption, std::initializer_list<QWidget*> boxes,
                   QLabel* label = nullptr) {
        person->addWidget(label ? label : make.caption(caption), r, 0);
        auto* h = new QHBoxLayout;
        for (QWidget* w : boxes) h->addWidget(w, qobject_cast<QLabel*>(w) ? 0 : 1);
        person->addLayout(h, r++, 1);
    };
    row(QStringLiteral("No. Daftar"), {txt_Induk, cmd_akir});
    row(QStringLiteral("No. KTP   "), {txt_KTP, l_ktplen, CAri});
    row(QStringLiteral("Nama"), {txt_gelardpn, TXT_NAMA, txt_gelarblk});
    txt_gelardpn->setMaximumWidth(70);
    txt_gelarblk->setMaximumWidth(70);
    row(QStringLiteral("Tempat lahir / Tgl lahir"), {txt_tempatlhr, txt_tgllhr});
    // Takes a grid row of its own over both columns and therefore advances r itself, as the RT/RW
    // block further down does; without that the next row() would land on top of it.
    person->addWidget(l_info, r++, 0, 1, 2);
    row(QStringLiteral("S t a t u s "), {txt_status, txt_darah});
    txt_darah->setMaximumWidth(60);
    row(QStringLiteral("J. Kelamin"), {txt_kelamin});
    row(QString(), {txt_dukuh}, Label35);
    {
        auto* h = new QHBoxLayout;
        h->addWidget(txt_rt);
        h->addWidget(make.caption(QStringLiteral("RW")));
        h->addWidget(txt_rw);
        person->addWidget(make.caption(QStringLiteral("RT")), r, 0);
        person->addLayout(h, r++, 1);
    }
    row(QString(), {txt_desa}, Label37);
    row(QString(), {txt_kecamatan}, Label5);
    row(QString(), {txt_kabupaten}, Label9);
    row(QString(), {txt_propinsi}, Label31);
    row(QStringLiteral("Kode Pos"), {txt_kodepos});
    left->addLayout(person);

    Frame4 = new QGroupBox(this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    {
        auto* l = new QVBoxLayout(Frame4);
        l_hari->setStyleSheet(QStringLiteral("font-weight: bold;"));
        // Two lines (greeting, then the day and date), whatever the text holds when the frame
        // is first laid out.
        QFont bold = l_hari->font();
        bold.setBold(true);
        l_hari->setMinimumHeight(2 * QFontMetrics(bold).lineSpacing() + 4);
        l_hari->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->addWidget(l_hari);
        l->addStretch(1);
        l->addWidget(Label25);
        l->addWidget(l_file);
        l->addWidget(ProgressBar1);
    }
    left->addWidget(Frame4, 1);

    Frame3 = new QGroupBox(this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    {
        auto* g = new QGridLayout(Frame3);
        int k = 0;
        const auto setting = [&](const QString& caption, QLineEdit* box) {
            g->addWidget(make.caption(caption), k, 0);
            g->addWidget(box, k++, 1);
        };
        setting(QStringLiteral("Usia Pathokan"), txt_uspat);
        setting(QStringLiteral("s/d tanggal"), TXT_TGLSET);
        setting(QStringLiteral("TPS"), TPS);
        setting(QStringLiteral("Batas Tgl Adm masuk desa"), txt_btgl);
        // By now k is 4, one row per setting, so the exclusion list spans rows 0 to 3 on the
        // right. The file chooser continues from k: Drive1 in row 4, Dir1 in 5, File1 in 6, with
        // Label34 beside all three and Check2 in row 7. A further setting moves everything below
        // it down without other edits.
        auto* ex = new QVBoxLayout;
        ex->addWidget(make.caption(QStringLiteral("DAFTAR PENGECUALIAN")));
        ex->addWidget(DBGrid1);
        DBGrid1->setMaximumHeight(110);
        g->addLayout(ex, 0, 2, k, 1);
        // The older list chooser under the settings, its instructions beside it.
        g->addWidget(Drive1, k, 0, 1, 2);
        g->addWidget(Dir1, k + 1, 0, 1, 2);
        g->addWidget(File1, k + 2, 0, 1, 2);
        g->addWidget(Label34, k, 2, 3, 1);
        Dir1->setMaximumHeight(64);
        File1->setMaximumHeight(64);
        g->addWidget(Check2, k + 3, 0, 1, 3);
    }
    right->addWidget(Frame3);

    // Behind the settings frame, and the frames' hidden boxes.
    for (QWidget* w : std::initializer_list<QWidget*>{
             txt_pekerjaan, txt_tempatkerja, txt_nostatus, txt_pendidikan, txt_tempatdidik,
             txt_agama, txt_suku, txt_warga, txt_nosbkri, txt_skgantinama, txt_namalama,
             txt_NIOasing, txt_skppt, txt_tmptinggal, txt_tempatskrg, TXT_ALAMAT, txt_noakte,
             txt_indukbpk, txt_ktpbpk, txt_namabpk, txt_alamatbpk, Check3, txt_indukibu,
             txt_ktpibu, txt_namaibu, txt_alamatibu, txt_nokk, Check1, txt_urutkk, Command6,
             txt_posisi, txt_kelainan, txt_ket1, txt_folder, c_utofile})
        w->hide();

    auto* pictures = new QGridLayout;
    pictures->addWidget(Image1, 0, 0, 2, 1);
    pictures->addWidget(Command3, 0, 1);
    pictures->addWidget(Image2, 1, 1);
    {
        auto* files = new QGridLayout;
        files->addWidget(txt_file, 0, 0);
        files->addWidget(txt_ttd, 0, 1);
        files->addWidget(txt_exe, 1, 0);
        files->addWidget(txt_ettd, 1, 1);
        pictures->addLayout(files, 2, 0, 1, 2);
    }
    pictures->addWidget(l_jam, 3, 0);
    pictures->addWidget(l_kode, 3, 1);
    right->addLayout(pictures);
    right->addStretch(1);
    auto* buttons = new QGridLayout;
    buttons->addWidget(Simpan, 0, 0);
    buttons->addWidget(Command5, 0, 1);
    buttons->addWidget(C_hapus, 1, 0);
    buttons->addWidget(Command4, 1, 1);
    right->addLayout(buttons);
}

void frm_isiDPT::wireEvents() {
    connect(Simpan, &QPushButton::clicked, this, [this] { Simpan_Click(); });
    // Cancelling does nothing but clear the person on screen; what has been saved is not touched.
    connect(Command5, &QPushButton::clicked, this, [this] { bersih(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(C_hapus, &QPushButton::clicked, this, [this] { C_hapus_Click(); });
    // An excluded occupation the file refused: the grid shows the stored one again, and says why.
    connect(DBGrid1, &ui::BoundGrid::writeFailed, this, [this] {
        ui::msgBox(DBGrid1->failureText({QStringLiteral("Pekerjaan yang dikecualikan tidak tersimpan:\n")}), ui::Critical,
                   QStringLiteral("PERINGATAN"));
    });
    connect(cmd_akir, &QPushButton::clicked, this, [this] { indukAkir(); });
    connect(CAri, &QPushButton::clicked, this, [this] { CAri_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { AUTOURUTKK(); });
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    connect(Check3, &QCheckBox::clicked, this, [this] { Check3_Click(); });
    // The lists start at the program's folder; the folder list follows the drive and the file
    // list the folder, then this form's steps.
    ui::linkLists(Drive1, Dir1, File1, sys::programDir());
    connect(Drive1, &ui::DriveList::changed, this, [this] { Drive1_Change(); });
    ui::tellUnreadable(Drive1);
    connect(Dir1, &ui::FolderList::changed, this, [this] { Dir1_Change(); });
    connect(File1, &ui::FileList::clicked, this, [this] { File1_Click(); });
    ui::onComboClick(txt_dukuh, [this] { moveFocus(txt_rt); });
    ui::onComboClick(txt_pekerjaan, [this] { moveFocus(txt_tempatkerja); });
    ui::onComboClick(txt_status, [this] { moveFocus(txt_kelamin); });
    // Goes to the hamlet, or straight to the save button when the hamlet box is disabled or
    // hidden. If neither can take it, the focus stays where it is.
    ui::onComboClick(txt_kelamin, [this] { focusFirst({txt_dukuh, Simpan}); });
    ui::onComboClick(txt_pendidikan, [this] { moveFocus(txt_tempatdidik); });
    // QLabel has no clicked signal, so the form has to watch the label's events itself to notice a
    // click on it.
    l_ktplen->installEventFilter(this);
}

// ---------------------------------------------------------------------------------------------
// Data files

db::Database* frm_isiDPT::dpt() { return formfiles::openOnce(dpt_, dbfile::Dpt); }
db::Database* frm_isiDPT::penduduk() { return formfiles::openOnce(penduduk_, dbfile::Penduduk); }
db::Database* frm_isiDPT::setting() { return formfiles::openOnce(setting_, dbfile::Setting); }
db::Database* frm_isiDPT::settingDll() { return formfiles::openOnce(settingDll_, dbfile::SettingDll); }

// Looks for a main menu that is already there and can return null; each use in this form tests for
// that.
Menu_Utama* frm_isiDPT::menu() { return forms::find<Menu_Utama>(); }

// Reads the settings row anew at each call, so a setting changed elsewhere is picked up. The row
// can be empty or shorter than expected: check its size before indexing a field.
std::vector<QVariant> frm_isiDPT::setingRow(bool* notRead) { return formfiles::setinganRow(setting(), notRead); }

QString frm_isiDPT::seting(int field) { return formfiles::setinganText(setting(), field); }

// ---------------------------------------------------------------------------------------------
// The four bound settings: shown as loaded, written back (changed fields only) when the
// numbering refreshes the settings and when the form closes.

namespace {
// The order is a contract: loadBound() pairs these fields with the boxes TPS, txt_uspat,
// TXT_TGLSET and txt_btgl, boundChanges() repeats that order, and it treats index 2 and up as
// dates. A new field has to be added in all three places, with text fields before the dates.
const int kBound[] = {Setingan::TPS, Setingan::UsiaPemilih, Setingan::TanggalSampai,
                      Setingan::TanggalDPT};

// Dates are shown in the short form; other values appear as their plain text.
QString boundText(const QVariant& v) {
    if (v.typeId() == QMetaType::QDate) return text::shortDate(v.toDate());
    return db::asText(v);
}
}  // namespace

// Without the settings file bound_ stays empty, and boundChanges() then returns nothing, so text
// left in the boxes is not taken for a change. A failure while showing the row is swallowed by
// step(), and the form still opens.
void frm_isiDPT::loadBound() {
    db::Database* st = setting();
    if (!st) return;
    bound_ = common::BoundRow(
        {{TPS, kBound[0]}, {txt_uspat, kBound[1]}, {TXT_TGLSET, kBound[2]}, {txt_btgl, kBound[3]}}, boundText);
    step([&] { bound_.show(*st, QString::fromUtf8(Setingan::Table)); });
}

// Collects field and value for each box whose text differs from what bound_ holds. An emptied date
// box yields a null value and clears the setting, while "abc" in the same box is left out, so the
// stored date survives. The two text fields are passed on as typed, without a check.
std::vector<std::pair<int, QVariant>> frm_isiDPT::boundChanges() const {
    std::vector<std::pair<int, QVariant>> set;
    if (bound_.empty()) return set;
    QLineEdit* boxes[] = {TPS, txt_uspat, TXT_TGLSET, txt_btgl};
    for (int i = 0; i < 4; ++i) {
        if (!bound_.changed({boxes[i], kBound[i]})) continue;
        const QString typed = boxes[i]->text();
        QVariant v = typed;
        if (i >= 2) {   // the two date fields take a date, or nothing
            const QDate d = text::readDate(typed.trimmed());
            if (!typed.trimmed().isEmpty() && !d.isValid()) continue;   // not a date: kept
            v = d.isValid() ? QVariant(d) : QVariant();
        }
        set.push_back({kBound[i], v});
    }
    return set;
}

// Returns false only when there were changes and they could not be stored. Having nothing to
// write, or no settings file, counts as success, so that closing the form is not held up by it. A
// false from bound_.save() is the collision case, in which the row was changed by someone else;
// database errors arrive as exceptions.
bool frm_isiDPT::saveBound() {
    db::Database* st = setting();
    const auto set = boundChanges();
    if (!st || set.empty()) return true;
    try {
        if (bound_.save(*st, QString::fromUtf8(Setingan::Table), set)) return true;
        ui::msgBox(QStringLiteral("Seting pemilih tidak tersimpan:\n") + common::BoundRow::collisionText(),
                   ui::Critical, QStringLiteral("PERINGATAN !"));
    } catch (const db::Error& e) {
        // The boxes keep what was typed: the next refresh or the closing writes it again.
        if (!ui::reportIfDamaged(e))
            ui::msgBox(db::failureText(QStringLiteral("Seting pemilih tidak tersimpan:\n"), e), ui::Critical,
                       QStringLiteral("PERINGATAN !"));
    }
    return false;
}

namespace {
// Shared by withSettings(), which attaches the settings file under this name, and writeBound(),
// which puts it before the table name; both must use the same one.
const char kSettingAlias[] = "seting";
}

// Opens a connection of its own on the voter list, apart from the dpt_ member, and attaches the
// settings file to it. One connection then reaches both files, so voter rows and settings can be
// written together. Errors from opening or attaching go to the caller.
db::DatabasePtr frm_isiDPT::withSettings() {
    auto d = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Dpt)));
    d->attach(sys::mapPath(QString::fromUtf8(dbfile::Setting)), QString::fromLatin1(kSettingAlias));
    return d;
}

// Needs a database from withSettings(), since the table is addressed through the attached alias.
// Only a row changed by someone else is turned into false; any other database error passes
// through, so the caller can abandon its whole write. After a false, boundCollided() is the method
// that tells the user.
bool frm_isiDPT::writeBound(db::Database& d, const std::vector<std::pair<int, QVariant>>& changes) {
    if (changes.empty()) return true;
    try {
        bound_.write(d, QString::fromLatin1(kSettingAlias) + u'.' + QString::fromUtf8(Setingan::Table), changes);
        return true;
    } catch (const db::RowChanged&) {
        return false;   // nothing of them written; the rows go on
    }
}

// Shows the settings again together with what was typed, then explains the collision. The
// re-reading is wrapped in step() so that a settings file that has become unreadable does not
// suppress the message.
void frm_isiDPT::boundCollided(const common::BoundRow::Typing& typed) {
    step([&] {
        if (db::Database* st = setting()) bound_.showAgain(*st, QString::fromUtf8(Setingan::Table), typed);
    });
    ui::msgBox(QStringLiteral("Seting pemilih tidak tersimpan:\n") + common::BoundRow::collisionText(), ui::Critical,
               QStringLiteral("PERINGATAN !"));
}

// ---------------------------------------------------------------------------------------------
// Opening, activation, closing

void frm_isiDPT::Form_Load() {
    resize(1200, 820);
    loadBound();
    step([&] {
        // The call opens the file and fills settingDll_; the grid is then given that member rather
        // than the raw pointer. Edits in the grid go directly to the table, and a refused one
        // comes back through writeFailed, connected in wireEvents().
        if (db::Database* d = settingDll(); d && settingDll_) {
            DBGrid1->bindTable(settingDll_, QString::fromUtf8(Pengecualian::Table),
                               {{Pengecualian::Pekerjaan, QStringLiteral("Jenis Pekerjaan"), 150}});
            DBGrid1->setEditable(true);
        }
    });
}

// The flag is what counts: Form_Activate() disables the form at its end as long as admitted_ is
// false, so enabling it without setting the flag would last only until the next activation.
void frm_isiDPT::admit() {
    admitted_ = true;
    setEnabled(true);
}

// Runs at each activation, not just the first, so its steps either refresh what is displayed or
// fill boxes that are still empty. l_kode carries the state of the opening: "New" leads to the
// gate and becomes "OK", and "OK" leads to the entry defaults and becomes "UNLOAD". Both changes
// happen in the first activation, so later ones ask for no password and apply no defaults over the
// clerk's work.
void frm_isiDPT::Form_Activate() {
    Menu_Utama* m = menu();
    // 1. Region terms of the main menu.
    if (m) {
        Label35->setText(m->panel(13));
        Label37->setText(m->panel(14));
        Label5->setText(m->toolbar4(3));
        Label9->setText(m->toolbar4(6));
        Label31->setText(m->toolbar4(8));
    }
    // 2. The progress bar waits off the file label.
    progressTop = 4090;
    ProgressBar1->hide();
    // 3. How to feed an older list.
    Label34->setText(QStringLiteral("Cara memasukkan data berdasarkan daftar pemilih yg lama ") + kCrLf +
                     QStringLiteral("1. Copy DPT lama ke file CalonDPT.mdb") + kCrLf +
                     QStringLiteral("2. Pilih file CalonDPT.mdb di driverfolder disamping") + kCrLf +
                     QStringLiteral("3. Untuk memasukkan data tekan + di kolom ktp"));
    // 4. Region line.
    if (m)
        Label25->setText(m->panel(14) + QLatin1Char(' ') + m->sys_desa + QLatin1Char(' ') +
                         m->toolbar4(3) + QLatin1Char(' ') + m->sys_kec);
    // 5. Reference date.
    if (TXT_TGLSET->text().isEmpty()) TXT_TGLSET->setText(text::shortDate(sys::now().date()));
    // 6. The main menu waits minimised (never disabled).
    if (m) m->setFormState(ui::WindowState::Minimized);
    // 7. Caption.
    setCaption(QStringLiteral("Program memasukan data TPS Pamulo") + programlog::versionText());
    // 8. Today.
    if (m) {
        const QDate today = sys::now().date();
        l_hari->setText(QStringLiteral("Pada hari ini ") + kCrLf + m->panel(4) + QLatin1Char(' ') +
                        m->panel(5) + QStringLiteral(", ") +
                        text::format(today, QStringLiteral("dd mmmm yyyy")));
    }
    // One reading of the settings serves the remaining steps. The helper below gives an empty text
    // for a field the row does not have, so unreadable settings lead to empty proposals and not to
    // an index error.
    const auto s = setingRow();
    const auto set = [&](int f) { return f < int(s.size()) ? db::asText(s[f]) : QString(); };
    // 9. Number prefixes into empty boxes.
    if (txt_nokk->text().isEmpty()) txt_nokk->setText(set(Setingan::AwalanKK));
    for (QLineEdit* e : {txt_KTP, txt_ktpbpk, txt_ktpibu})
        if (e->text().isEmpty()) e->setText(set(Setingan::AwalanNIK));
    // 10. The village's region, into boxes nobody typed in: coming back to the form changes
    // nothing the clerk typed.
    proposals::region(txt_desa, txt_kecamatan, txt_kabupaten, txt_propinsi, s);
    // 11. The gate, at the first activation.
    if (l_kode->text() == QLatin1String("New")) {
        auto* gate = forms::get<Frm_Pasword>();
        gate->show();
        gate->l_index->setText(QStringLiteral("isiDPT"));
        // The form stays disabled behind the gate until admit() is called.
        setEnabled(false);
        // Both the entries and the typed text have to go, because fillLists() below loads the sex,
        // hamlet and status lists only while their boxes show nothing.
        for (QComboBox* c : {txt_tmptinggal, txt_gelardpn, txt_gelarblk, txt_kelamin, txt_dukuh,
                             txt_pekerjaan, txt_status, txt_posisi, txt_pendidikan, txt_agama,
                             txt_ettd, txt_exe, txt_warga, txt_suku, txt_tempatlhr}) {
            c->clear();
            c->setEditText(QString());
        }
        // Set only after the gate is up; step 16 of this same activation looks for this text.
        l_kode->setText(QStringLiteral("OK"));
    }
    // 12. Lists.
    fillLists(!listsFilled_);
    // From now on fillLists() leaves the person lists alone, so coming back to the form does not
    // clear a choice already made in them.
    listsFilled_ = true;
    // 13. The design date stands for no date.
    if (txt_tgllhr->value() == QDate(2009, 5, 31)) txt_tgllhr->setValue(sys::now().date());
    // 14. Citizenship, postcode, photo folder, file naming.
    // Each a proposal for a box that shows none.
    step([&] { proposals::listEntry(txt_warga, s, Setingan::WargaAwal); });
    proposals::intoEmpty({txt_kodepos}, set(Setingan::KodePos));
    proposals::intoEmpty({txt_folder}, set(Setingan::FolderPhoto));
    // at() throws when the settings row is empty or too short, and step() catches that, leaving
    // the box at its present value.
    step([&] { c_utofile->setValue(int(db::asInteger(s.at(Setingan::FileOtomatis)))); });
    // 15. Automatic names lock the four file boxes.
    const bool auto_ = c_utofile->value() == 1 || c_utofile->value() == 2;
    // Values 1 and 2 both count as automatic. The lock keeps the clerk from typing names that the
    // timer would overwrite at its next tick.
    for (QWidget* w : std::initializer_list<QWidget*>{txt_file, txt_ttd, txt_exe, txt_ettd})
        w->setEnabled(!auto_);
    if (auto_) {
        step([&] { proposals::listEntry(txt_exe, s, Setingan::ExistensiPhoto); });
        step([&] { proposals::listEntry(txt_ettd, s, Setingan::ExistensiTTD); });
    }
    // 16. Entry defaults, once.
    if (l_kode->text() == QLatin1String("OK")) {
        step([&] { DEFASET(); });
        // The state moves on even when the defaults could not be applied, so they are not tried
        // again over a half-filled form.
        l_kode->setText(QStringLiteral("UNLOAD"));
    }
    // Not yet admitted: the form stays shut whatever a hand-over did meanwhile.
    if (!admitted_) setEnabled(false);
}

// Three groups are handled differently: the birth places are reloaded each time with the shown
// text put back, the person lists are loaded only when firstTime is set, and sex, hamlet and
// status only while their box is empty. Without the settings file the lists stay as they are.
void frm_isiDPT::fillLists(bool firstTime) {
    db::Database* st = setting();
    if (!st) return;
    step([&] {
        // Filling the combo replaces its contents, so the text on screen is remembered here and
        // restored afterwards.
        const QString shown = txt_tempatlhr->currentText();
        ui::fillCombo(txt_tempatlhr, *st, lists::kabupaten());
        ui::setComboText(txt_tempatlhr, shown);
    });
    if (firstTime) {
        personlists::Boxes person;
        person.tempatTinggal = txt_tmptinggal;
        person.gelarDepan = txt_gelardpn;
        person.gelarBelakang = txt_gelarblk;
        person.pekerjaan = txt_pekerjaan;
        person.posisi = txt_posisi;
        person.urutKK = txt_urutkk;
        person.pendidikan = txt_pendidikan;
        person.agama = txt_agama;
        person.photoKind = txt_exe;
        person.signatureKind = txt_ettd;
        person.warga = txt_warga;
        person.suku = txt_suku;
        personlists::fill(*st, person, personlists::Shown::Cleared);
    }
    if (txt_kelamin->currentText().isEmpty())
        step([&] { ui::fillCombo(txt_kelamin, *st, lists::jenisKelamin()); });
    // The hamlets depend on the village in txt_desa, so Form_Activate() has to propose the region
    // before it calls this method.
    if (txt_dukuh->currentText().isEmpty())
        step([&] { ui::fillCombo(txt_dukuh, *st, lists::dukuhOf(txt_desa->text())); });
    if (txt_status->currentText().isEmpty())
        step([&] { ui::fillCombo(txt_status, *st, lists::status()); });
}

// Entry defaults of "Set Penduduk" (the blood group is not one here), then the NIK box.
void frm_isiDPT::DEFASET() {
    // Stays empty when the settings cannot be read or the table has no row; apply() is still
    // called then, and the focus still moves to the NIK box.
    std::vector<QVariant> row;
    step([&] {
        if (db::Database* st = setting()) {
            const auto rows = st->select(QString::fromUtf8(SetPenduduk::Table), {}, {}, 1);
            if (!rows.empty()) row = rows.front().values();
        }
    });
    using namespace SetPenduduk;
    // Names such as Agama and Warga resolve to SetPenduduk here, the layout of the row just read,
    // and not to Penduduk, with which buildControls() made the same boxes.
    entrydefaults::apply(row,
                         {{txt_agama, Agama},
                          {txt_suku, Suku},
                          {txt_tempatlhr, TempatLahir},
                          {txt_warga, Warga},
                          {txt_dukuh, Dukuh},
                          {txt_status, Status},
                          {txt_pendidikan, Pendidikan},
                          {txt_kelamin, Kelamin},
                          {txt_pekerjaan, Pekerjaan},
                          {txt_posisi, Posisi},
                          {txt_tmptinggal, TempatTinggal}},
                         entrydefaults::Outside::Keeps);
    txt_KTP->setFocus();
}

void frm_isiDPT::Form_Unload(int& cancel) {
    // A setting another program changed too stays on screen with what was typed: closing again
    // writes it.
    step([&] {
        // Setting cancel keeps the form open. If saveBound() itself throws, step() swallows it and
        // cancel stays 0, so an unexpected error cannot trap the clerk in the form.
        if (!saveBound()) cancel = 1;
    });
    // The main menu stays minimised while the form remains open.
    if (cancel) return;
    if (Menu_Utama* m = menu()) m->setFormState(ui::WindowState::Maximized);
}

void frm_isiDPT::Command4_Click() {
    // unload() answers false when Form_Unload() cancelled the closing, and the main menu must then
    // stay as it is.
    if (!unload()) return;
    if (Menu_Utama* m = menu()) {
        m->setEnabled(true);
        m->setFormState(ui::WindowState::Maximized);
    }
}

// ---------------------------------------------------------------------------------------------
// Screen timer

void frm_isiDPT::Timer1_Timer() {
    // Each tick derives the display from the current boxes instead of reacting to single edits.
    // Code that changes a box therefore need not update the length, the file names or the save
    // button. The other side of this is that values set elsewhere in those controls last only
    // until the next tick.
    Menu_Utama* m = menu();
    // 1. Region line while no older list file is chosen.
    if (l_file->text().isEmpty() && m)
        Label25->setText(m->panel(14) + QLatin1Char(' ') + m->sys_desa + QLatin1Char(' ') +
                         m->toolbar4(3) + QLatin1Char(' ') + m->sys_kec);
    // 2. The NIK box's tip names the older list file.
    step([&] {
        const QString p = ui::joinPath(Dir1->path(), File1->fileName());
        txt_KTP->setToolTip(QStringLiteral("+ untuk input data ") + p + QStringLiteral(" [data file ") +
                            p + QStringLiteral(" yang dimasukkan/diproses akan dihapus]"));
    });
    // Read at each tick, so a new number prefix takes effect without reopening the form.
    const auto s = setingRow();
    const QString prefix = Setingan::AwalanNIK < int(s.size()) ? db::asText(s[Setingan::AwalanNIK]) : QString();
    // 3. NIK length.
    l_ktplen->setText(QString::number(txt_KTP->text().size()));
    // A box holding nothing beyond the prefix shows a word instead of a length. With the prefix
    // "3301", the text "3301" gives "Proses" and "33015" gives "5".
    if (!s.empty() && txt_KTP->text() == prefix) l_ktplen->setText(QStringLiteral("Proses"));
    // 4. File names.
    const QString base = c_utofile->value() == 1 ? txt_Induk->text() : txt_KTP->text();
    // Value 1 names the files after the list number, other values after the NIK. With value 1 and
    // list number "12" the photo becomes "12" and the signature "12T"; the added T keeps the two
    // names apart.
    txt_file->setText(base);
    txt_ttd->setText(base + QLatin1Char('T'));
    // 5. Clock.
    l_jam->setText(text::timeText(sys::now().time()));
    // 6. Save button.
    const bool complete = !txt_Induk->text().isEmpty() && !txt_tempatlhr->currentText().isEmpty() &&
                          txt_tgllhr->value().isValid() && !txt_kelamin->currentText().isEmpty() &&
                          !txt_status->currentText().isEmpty() && !txt_rt->text().isEmpty() &&
                          !txt_rw->text().isEmpty() && !txt_dukuh->currentText().isEmpty();
    // Emptying any one of the boxes tested above disables the button again at the next tick. These
    // tests ask only that something is filled in and that the birth date is valid.
    Simpan->setEnabled(complete);
    // 7, 8. Default prefixes.
    if (!s.empty()) {
        // Emptying the NIK box by hand brings the prefix back at the next tick. bersih() relies on
        // this for the NIK and the family card number, which it merely clears.
        if (txt_KTP->text().isEmpty()) txt_KTP->setText(prefix);
        if (txt_nokk->text().isEmpty()) txt_nokk->setText(db::asText(s[Setingan::AwalanKK]));
    }
    // 9. Info colour.
    l_info->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 192);"));
}

// ---------------------------------------------------------------------------------------------
// Clearing

void frm_isiDPT::bersih() {
    // Prepares the form for the next voter. The station, the other bound settings and the region
    // boxes are left alone, since they apply to the whole session; the family card number and the
    // parents can be kept through Check1 and Check3.
    const auto s = setingRow();
    const QString prefix = Setingan::AwalanNIK < int(s.size()) ? db::asText(s[Setingan::AwalanNIK]) : QString();
    l_info->clear();
    txt_Induk->clear();
    txt_KTP->clear();
    if (!Check1->isChecked()) txt_nokk->clear();
    txt_urutkk->setEditText(QString());
    txt_urutkk->setCurrentIndex(-1);
    TXT_NAMA->clear();
    for (QComboBox* c : {txt_gelardpn, txt_gelarblk, txt_tempatlhr}) {
        // Both calls are needed: the index drops the chosen entry, and the edit text drops
        // anything typed that matches no entry.
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    // An invalid date, unlike the design date, is not replaced by today when the form is activated
    // again, and it keeps the save button off until a birth date is entered.
    txt_tgllhr->setValue(QDate());
    for (QComboBox* c : {txt_kelamin, txt_darah, txt_agama, txt_status, txt_dukuh,
                         txt_pendidikan, txt_pekerjaan, txt_warga, txt_suku, txt_tmptinggal}) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    for (QLineEdit* e : {txt_noakte, txt_nostatus, TXT_ALAMAT, txt_rt, txt_rw, txt_tempatdidik,
                         txt_tempatkerja, txt_nosbkri, txt_skgantinama, txt_namalama, txt_skppt,
                         txt_NIOasing, txt_kelainan, txt_tempatskrg})
        e->clear();
    if (!Check3->isChecked()) {
        txt_indukbpk->clear();
        txt_namabpk->clear();
        // The parents' NIK boxes get the prefix here because the timer refills only the voter's
        // own NIK and the family card number.
        txt_ktpbpk->setText(prefix);
        txt_alamatbpk->clear();
        txt_namaibu->clear();
        txt_ktpibu->setText(prefix);
        txt_indukibu->clear();
        txt_alamatibu->clear();
    }
    // Check3 keeps the parents through one clearing only, while Check1 stays as the clerk left it.
    // setChecked() does not emit clicked(), so the handler is called by hand to enable the eight
    // parent boxes again.
    Check3->setChecked(false);
    Check3_Click();
    if (txt_posisi->count() > 0) ui::setListIndex(txt_posisi, 0);
    txt_ttd->clear();
    txt_file->clear();
    txt_ket1->clear();
    Command5->setEnabled(false);
    Simpan->setEnabled(false);
    Image1->clearPicture();
    Image2->clearPicture();
    // Must come last: it fills boxes that were emptied above, such as religion, hamlet and birth
    // place, and it puts the cursor into the NIK box for the next entry.
    step([&] { DEFASET(); });
}

// ---------------------------------------------------------------------------------------------
// Numbering and the small buttons

void frm_isiDPT::indukAkir() {
    txt_Induk->clear();
    step([&] { saveBound(); });   // a station typed a moment ago is stored (told when it cannot be)
    // The station the save writes into the voter's row: the box's, also when its setting could
    // not be stored, so that no number its voters hold is proposed. A station without voters
    // (none can match an empty one) begins at 1.
    const QString tps = TPS->text();
    QString next;
    // propose() answers whether the number could be read; if not, the box stays empty as cleared
    // at the start. When the highest number of the station is 41, next becomes "42" before
    // RubahNomor() gives it the register's form.
    const bool read = numbering::propose(numbering::Proposal::NoDaftar, [&] {
        next = QString::number(tps.isEmpty() ? 1 : voters::highestNumber(formfiles::opened(dpt_, dbfile::Dpt), tps) + 1);
    });
    if (read) {
        txt_Induk->setText(next);
        step([&] { RubahNomor(); });
    }
    // Taken from the box after RubahNomor(), so it matches the text the clerk sees. Together with
    // the station it records what was proposed and for which station; after a failed reading the
    // number is empty.
    proposedNumber_ = txt_Induk->text();
    proposedTps_ = tps;
}

void frm_isiDPT::RubahNomor() {
    db::Database* st = setting();
    if (!st) return;
    // Without a stored width the number keeps the form it has; a missing settings file ends the
    // method earlier with the same effect.
    const std::optional<long long> width = numbering::registerWidth(*st);
    if (width) txt_Induk->setText(numbering::rubahNomor(txt_Induk->text(), *width));
}

void frm_isiDPT::AUTOURUTKK() {
    // The next place within the family is looked up through the resident register's pointer, by
    // the card number in the box. If there is no proposal the box is emptied, so that a place from
    // another family does not remain.
    const std::optional<long long> next = numbering::proposedUrutKK(penduduk_, txt_nokk->text());
    txt_urutkk->setEditText(next ? QString::number(*next) : QString());
    moveFocus(txt_posisi);
}

void frm_isiDPT::CAri_Click() {
    setFormState(ui::WindowState::Minimized);
    step([&] {
        // The search form is fetched by name and its label found by object name, so this file
        // needs no knowledge of its class. The text "DPT" tells it on whose behalf it was opened.
        // step() keeps a failure here from leaving the click handler.
        ui::Form* picker = menutargets::get(QStringLiteral("Frm_cari"));
        if (!picker) return;
        if (auto* l = picker->findChild<QLabel*>(QStringLiteral("l_index")))
            l->setText(QStringLiteral("DPT"));
        picker->show();
    });
    txt_KTP->setFocus();
}

void frm_isiDPT::Command3_Click() {
    setFormState(ui::WindowState::Minimized);
    step([&] {
        // Works like CAri_Click() with another target: minimise, hand over the "DPT" mark if the
        // form has the label, then show it.
        ui::Form* list = menutargets::get(QStringLiteral("FRM_CARITPS"));
        if (!list) return;
        if (auto* l = list->findChild<QLabel*>(QStringLiteral("l_index")))
            l->setText(QStringLiteral("DPT"));
        list->show();
    });
    // Set here already, so that the NIK box has the focus when the clerk returns to this form.
    txt_KTP->setFocus();
}

// Ticked means kept: the box is locked against typing, and bersih() skips it.
void frm_isiDPT::Check1_Click() { txt_nokk->setEnabled(!Check1->isChecked()); }

void frm_isiDPT::Check3_Click() {
    // Inverted on purpose: a tick protects the parents' data, so the boxes are editable only
    // without it.
    const bool on = !Check3->isChecked();
    for (QLineEdit* e : {txt_indukbpk, txt_ktpbpk, txt_namabpk, txt_alamatbpk, txt_indukibu,
                         txt_ktpibu, txt_namaibu, txt_alamatibu})
        e->setEnabled(on);
}

void frm_isiDPT::moveFocus(QWidget* target) {
    // A disabled target is passed over silently and the focus stays where it was.
    if (target && target->isEnabled()) target->setFocus();
}

bool frm_isiDPT::focusFirst(std::initializer_list<QWidget*> targets) {
    for (QWidget* w : targets) {
        // isHidden() is true only for a widget that was itself hidden, so the choice does not
        // depend on whether the form is on screen at that moment, as isVisible() would.
        if (w && w->isEnabled() && !w->isHidden()) {
            w->setFocus();
            return true;
        }
    }
    return false;
}
