// The resident form: controls, activation, closing, screen state and the form's own commands.
// Look-up and numbering: Frm_IsiPenduduk_Proses.cpp; saving, deleting and clearing:
// Frm_IsiPenduduk_Simpan.cpp; keyboard: Frm_IsiPenduduk_Keys.cpp.

#include "register/Frm_IsiPenduduk.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Layouts.h"
#include "common/FormFiles.h"
#include "common/HariPasaran.h"
#include "common/IdBoxes.h"
#include "platform/db/Database.h"
#include "platform/db/RowCache.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Timer.h"
#include "register/Frm_IsiPenduduk_Lists.h"
#include "register/ResidentMenus.h"
#include "register/ResidentPhoto.h"
#include "register/ResidentStep.h"
#include "shell/Frm_Pasword.h"
#include "shell/MenuTargets.h"
#include "shell/Menu_Utama.h"
#include "shell/ProgramLog.h"
#include "shell/Wellcom.h"

namespace {

// The resident-only login opens this form through the login's hook.
const bool kLoginHook = [] {
    // This runs while the program's static objects are initialised, before any window exists, so
    // it may only store the lambda. The form itself is made when the login calls the hook, by
    // which time the application object that Qt widgets need is there. The constant has no other
    // use than to give the initialiser a place to run.
    Wellcom::residentFormOpener() = [] {
        auto* f = forms::get<Frm_IsiPenduduk>();
        f->show();
        f->activate();
    };
    return true;
}();

using resident::step;

QString q(const char* s) { return QString::fromUtf8(s); }

}  // namespace

Frm_IsiPenduduk::Frm_IsiPenduduk() {
    setObjectName(QStringLiteral("Frm_IsiPenduduk"));
    // The boxes hold Latin text, which needs no shaping step: without it, laying out the twenty
    // boxes a shown resident changes costs a fraction of what it would.
    QFont plain = font();
    plain.setStyleStrategy(QFont::PreferNoShaping);
    setFont(plain);
    // The order of these calls matters. buildControls makes the menu bar that buildMenus fills,
    // and the CAri button that buildMenus switches; wireEvents connects both the buttons and the
    // menu actions, so it needs them all. The timer comes last because it is enabled from the
    // start and its handler reads nearly every control without asking whether it exists.
    buildControls();
    buildMenus();
    wireEvents();
    wireKeys();
    Timer1 = new ui::Timer(this, [this] { Timer1_Timer(); }, 150);
    Timer1->setObjectName(QStringLiteral("Timer1"));
}

Frm_IsiPenduduk::~Frm_IsiPenduduk() = default;

// Gives null while there is no main window, for instance when the form is opened alone. The
// callers test the pointer and then leave out the region words, the panels and the way back to the
// menu.
Menu_Utama* Frm_IsiPenduduk::menu() { return forms::find<Menu_Utama>(); }

// ---------------------------------------------------------------------------------------------
// Controls

void Frm_IsiPenduduk::buildControls() {
    const ui::FormBuilder make(this);
    const db::TableLayout& resident = layouts::penduduk();

    // Hidden state labels.
    l_kode = make.label("l_kode", QStringLiteral("New"));
    // The text of l_kode is the form's mode. setMode writes it, and applyModeLook, Form_Unload,
    // Command4_Click and the timer compare it letter by letter with "gantikk", "DATANG" and
    // "DataAwal". The starting text "New" is none of these, so it brings no colour, hides no menu
    // and lets the timer enable no save button.
    l_kode->hide();
    l_ktplen = make.label("l_ktplen", QStringLiteral("0"));
    l_ktplen->hide();
    Label43 = make.label("Label43", QStringLiteral("0"));
    Label43->hide();
    l_nosurat = make.label("l_nosurat", {});
    l_nosurat->hide();
    l_surset = make.label("l_surset", {});
    l_surset->hide();

    l_info = make.label("l_info", {});
    // A label normally lets its parent show through. The background has to be filled for the
    // Window colour that the timer sets on it to be seen.
    l_info->setAutoFillBackground(true);
    l_info->setMinimumHeight(22);
    l_jam = make.clock("l_jam");
    l_hari = make.label("l_hari", {});
    l_hari->setAlignment(Qt::AlignCenter);

    txt_Induk = make.line("txt_Induk", resident, Penduduk::NoInduk);
    txt_Induk->setToolTip(QStringLiteral("Isikan No Urut Induk Desa lalu Enter"));
    txt_KTP = make.line("txt_KTP", resident, Penduduk::KTP);
    txt_nokk = make.line("txt_nokk", resident, Penduduk::NoKK);
    txt_nokk->setToolTip(QStringLiteral("Isikan No KK lalu Enter"));
    txt_urutkk = make.combo("txt_urutkk", resident, Penduduk::UrutKK);
    txt_urutkk->setToolTip(QStringLiteral("Nomor urut dalam nomor KK "));
    TXT_NAMA = make.line("TXT_NAMA", resident, Penduduk::Nama);
    txt_gelardpn = make.combo("txt_gelardpn", resident, Penduduk::GelarDepan);
    txt_gelarblk = make.combo("txt_gelarblk", resident, Penduduk::GelarBelakang);
    txt_tempatlhr = make.combo("txt_tempatlhr", resident, Penduduk::TempatLahir);
    txt_tgllhr = make.date("txt_tgllhr");
    txt_tgllhr->setValue(sys::today());
    txt_kelamin = ui::notStored(make.combo("txt_kelamin"));   // its entry's code is kept
    txt_darah = make.combo("txt_darah", resident, Penduduk::GolDarah);
    txt_noakte = make.line("txt_noakte", resident, Penduduk::NoAkteKelahiran);
    txt_agama = make.combo("txt_agama", resident, Penduduk::Agama);
    txt_status = make.combo("txt_status", resident, Penduduk::Status);
    txt_nostatus = make.line("txt_nostatus", resident, Penduduk::NoStatus);
    txt_tglnikah = make.line("txt_tglnikah", resident, Penduduk::NoStatus, 10);
    txt_tglnikah->setToolTip(QStringLiteral("Tanggal Surat Kawin / Cerai"));
    TXT_ALAMAT = make.line("TXT_ALAMAT", resident, Penduduk::Alamat);
    txt_rt = make.combo("txt_rt", resident, Penduduk::RT);
    txt_rw = make.combo("txt_rw", resident, Penduduk::RW);
    txt_dukuh = make.combo("txt_dukuh", resident, Penduduk::Dukuh);
    txt_desa = make.line("txt_desa", resident, Penduduk::Desa);
    txt_kecamatan = make.line("txt_kecamatan", resident, Penduduk::Kecamatan);
    txt_kabupaten = make.line("txt_kabupaten", resident, Penduduk::Kabupaten);
    txt_propinsi = make.line("txt_propinsi", resident, Penduduk::Propinsi);
    txt_kodepos = make.line("txt_kodepos", resident, Penduduk::KodePOS);
    txt_pendidikan = make.combo("txt_pendidikan", resident, Penduduk::Pendidikan);
    txt_tempatdidik = make.line("txt_tempatdidik", resident, Penduduk::SekolahTerakhir);
    txt_pekerjaan = make.combo("txt_pekerjaan", resident, Penduduk::Pekerjaan);
    txt_tempatkerja = make.line("txt_tempatkerja", resident, Penduduk::TempatKerja);
    txt_warga = make.combo("txt_warga", resident, Penduduk::Kewargaan);
    txt_suku = make.combo("txt_suku", resident, Penduduk::Suku);
    txt_nosbkri = make.line("txt_nosbkri", resident, Penduduk::NoSBKRI);
    txt_skgantinama = make.line("txt_skgantinama", resident, Penduduk::SKGantiNama);
    txt_namalama = make.line("txt_namalama", resident, Penduduk::NamaLama);
    txt_skppt = make.line("txt_skppt", resident, Penduduk::NoSKPPT);
    txt_NIOasing = make.line("txt_NIOasing", resident, Penduduk::NoIndukAsing);
    txt_kelainan = make.combo("txt_kelainan", resident, Penduduk::KelainanKhusus);
    txt_tmptinggal = make.combo("txt_tmptinggal", resident, Penduduk::StatusTinggal);
    txt_tempatskrg = make.line("txt_tempatskrg", resident, Penduduk::TinggalSekarang);
    txt_namabpk = make.line("txt_namabpk", resident, Penduduk::NamaBapak);
    txt_namabpk->setToolTip(QStringLiteral("Nama orang tua laki - laki"));
    txt_indukbpk = make.line("txt_indukbpk", resident, Penduduk::NoIndukBapak);
    txt_indukbpk->setToolTip(QStringLiteral("Isikan Induk orang tua laki - laki lalu Enter"));
    txt_ktpbpk = make.line("txt_ktpbpk", resident, Penduduk::NoKTPBapak);
    txt_ktpbpk->setToolTip(QStringLiteral("Isikan Nomor KTP orang tua laki - laki lalu Enter"));
    txt_alamatbpk = make.line("txt_alamatbpk", resident, Penduduk::AlamatBapak);
    txt_alamatbpk->setToolTip(QStringLiteral("Alamat orang tua laki - laki"));
    txt_namaibu = make.line("txt_namaibu", resident, Penduduk::NamaIbu);
    txt_namaibu->setToolTip(QStringLiteral("Nama Orang tua Perempuan"));
    txt_ktpibu = make.line("txt_ktpibu", resident, Penduduk::NIKIbu);
    txt_ktpibu->setToolTip(QStringLiteral("Isikan No KTP orang tua Perempuan lalu Enter"));
    txt_indukibu = make.line("txt_indukibu", resident, Penduduk::NoIndukIbu);
    txt_indukibu->setToolTip(QStringLiteral("Isikan Induk Orang tua Perempuan lalu Enter"));
    txt_alamatibu = make.line("txt_alamatibu", resident, Penduduk::AlamatIbu);
    txt_alamatibu->setToolTip(QStringLiteral("Alamat orang tua perempuan"));
    txt_posisi = ui::notStored(make.combo("txt_posisi"));   // its entry's place is kept
    txt_folder = make.line("txt_folder", resident, Penduduk::FolderPhotoDanTTD);
    txt_file = make.line("txt_file", resident, Penduduk::FilePhoto);
    // The photo's name and its kind stand in two boxes but belong to one column, FilePhoto;
    // followerRow joins the two through residentphoto::storedName. The signature boxes txt_ttd and
    // txt_ettd share FileTTD in the same way.
    txt_exe = make.combo("txt_exe", resident, Penduduk::FilePhoto);
    txt_ttd = make.line("txt_ttd", resident, Penduduk::FileTTD);
    txt_ettd = make.combo("txt_ettd", resident, Penduduk::FileTTD);
    idboxes::nik({txt_KTP, txt_nokk, txt_ktpbpk, txt_ktpibu});
    idboxes::photoFiles({txt_file, txt_ttd});
    txt_ket1 = make.line("txt_ket1", resident, Penduduk::Keterangan);   // the remark's 50
    txt_ket1->setToolTip(QStringLiteral("Keterangan diisi maksimal 50 carakter"));

    Image1 = make.picture("Image1");
    // Fixed sizes keep the side column still while pictures are loaded and cleared. The parents'
    // pictures below are half as wide and half as high, 60 by 75 against 120 by 150, so they keep
    // the same proportions.
    Image1->setFixedSize(120, 150);
    Image1->setToolTip(QStringLiteral("Klik sini untuk ganti/panggil poto"));
    Image2 = make.picture("Image2");
    Image2->setFixedSize(120, 60);
    Image2->setToolTip(QStringLiteral("klik sini untuk panggil file tanda tangan"));
    Image3 = make.picture("Image3");
    Image3->setFixedSize(60, 75);
    Image4 = make.picture("Image4");
    Image4->setFixedSize(60, 75);

    Command1 = make.button("Command1", QStringLiteral("Data Ayah"),
                      QStringLiteral("Mencari data Orang tua laki-laki"));
    Command2 = make.button("Command2", QStringLiteral("Data Ibu"),
                      QStringLiteral("Mencari data Orang tua perempuan"));
    Command3 = make.button("Command3", QStringLiteral("PROSES"));
    Command4 = make.button("Command4", QStringLiteral("Keluar"),
                      QStringLiteral("Keluar dari Rindian Penduduk"));
    Command5 = make.button("Command5", QStringLiteral("Kosongkan"),
                      QStringLiteral("Mengosongkan tampilan"));
    Command6 = make.button("Command6", QStringLiteral("Automatis"),
                      QStringLiteral("Mencari urutan outomatis nomor urut dalam KK"));
    CAri = make.button("CAri", QStringLiteral("Mencari"));
    cmd_akir = make.button("cmd_akir", QStringLiteral("Lihat No.Induk Terakhir"));
    c_edit = make.button("c_edit", QStringLiteral("Simpan Pembetulan"));
    c_edit->setEnabled(false);
    c_edit->hide();   // its enabled state is the correction mode; it has no click of its own
    C_hapus = make.button("C_hapus", QStringLiteral("Hapus"),
                     QStringLiteral("Menghapus simpanan data yang tampil"));
    C_hapus->setEnabled(false);
    Simpan = make.button("Simpan", QStringLiteral("Simpan"), QStringLiteral("Simpan data yang tampil"));
    // Saving starts switched off, and so does deleting above. The timer decides about both from
    // the contents of the boxes, so a newly opened form offers neither before its required boxes
    // are filled.
    Simpan->setEnabled(false);

    Check1 = make.check("Check1", QStringLiteral("Check1"));
    Check1->setToolTip(QStringLiteral("Menentukan No. KK agar Tidak Hilang"));
    Check2 = make.check("Check2", QStringLiteral("Penampilan catatan"));
    Check2->setToolTip(
        QStringLiteral("Menentukan catatan atas data yang dipanggil untuk ditampilkan"));
    // Both locks carry the caption "Check1".
    Check3 = make.check("Check3", QStringLiteral("Check1"));
    Check3->setToolTip(QStringLiteral("Menentukan Data Bapak agar Tidak Hilang"));
    // A box with three values. 1 names the picture files after the register number and 2 after the
    // NIK, both with the file boxes disabled; 0 leaves those boxes enabled. The value is kept in
    // the settings field FileOtomatis: da8_Click writes it and Form_Activate reads it back, so the
    // numbers must stay the same in both.
    c_utofile = make.check3("c_utofile", QStringLiteral("Automatis"));

    // --- Layout: keys on top, two frames side by side, pictures and buttons on the right ---
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(4, 0, 4, 4);
    root->setSpacing(4);
    MenuBar = new QMenuBar(this);
    MenuBar->setObjectName(QStringLiteral("MenuBar"));
    root->setMenuBar(MenuBar);

    // The order of the addWidget calls here and in the frames is more than looks: layoutOrder
    // follows the layouts, so moving a box also moves its turn in a Tab order taken from there.
    // The second number is the stretch, which gives the NIK box twice the share of the register
    // number's.
    auto* keys = new QHBoxLayout;
    keys->addWidget(make.caption(QStringLiteral("No. Induk")));
    keys->addWidget(txt_Induk, 1);
    keys->addWidget(make.caption(QStringLiteral("NIK")));
    keys->addWidget(txt_KTP, 2);
    keys->addWidget(Command3);
    keys->addWidget(cmd_akir);
    keys->addWidget(CAri);
    keys->addStretch();
    keys->addWidget(l_jam);
    root->addLayout(keys);

    auto frame = [this](const char* name) {
        auto* f = new QFrame(this);
        f->setObjectName(q(name));
        f->setFrameShape(QFrame::StyledPanel);
        // The frame paints its own background, which applyModeLook needs: it tells the modes apart
        // by changing the Window colour of both frames.
        f->setAutoFillBackground(true);
        return f;
    };
    Frame1 = frame("Frame1");
    Frame2 = frame("Frame2");
    auto* g1 = new QGridLayout(Frame1);
    auto* g2 = new QGridLayout(Frame2);
    for (QGridLayout* g : {g1, g2}) {
        g->setContentsMargins(6, 6, 6, 6);
        g->setHorizontalSpacing(6);
        g->setVerticalSpacing(3);
    }
    // Puts one caption and its control into a grid row. Each logical column c takes two grid
    // columns, the caption in c * 2 and the control in c * 2 + 1, so c = 0 uses 0 and 1, and c = 1
    // would use 2 and 3. A second control shares the cell with the first at a width of 1 to 2.
    // When a label is passed in, it is used as it is and the caption text is ignored.
    auto row = [this](QGridLayout* g, int r, int c, const QString& caption, QWidget* w,
                      QWidget* extra = nullptr, QLabel* l = nullptr) {
        if (!l) l = new QLabel(caption, this);
        g->addWidget(l, r, c * 2);
        if (extra) {
            auto* h = new QHBoxLayout;
            h->setSpacing(3);
            h->addWidget(w, 2);
            h->addWidget(extra, 1);
            g->addLayout(h, r, c * 2 + 1);
        } else {
            g->addWidget(w, r, c * 2 + 1);
        }
    };
    // Person.
    int r = 0;
    // The row number moves on with each call, so a line can be inserted or taken out without
    // renumbering those after it.
    row(g1, r++, 0, QStringLiteral("No. KK / Urut"), txt_nokk, txt_urutkk);
    row(g1, r++, 0, QStringLiteral("Nama"), TXT_NAMA);
    row(g1, r++, 0, QStringLiteral("Gelar depan / blk"), txt_gelardpn, txt_gelarblk);
    row(g1, r++, 0, QStringLiteral("Tempat lahir"), txt_tempatlhr);
    row(g1, r++, 0, QStringLiteral("Tanggal lahir"), txt_tgllhr);
    // The birth line has no caption: it spans one row and two columns, caption and control
    // together. It goes into the grid directly because the row helper always places a caption
    // beside the control.
    g1->addWidget(l_info, r++, 0, 1, 2);
    row(g1, r++, 0, QStringLiteral("Jenis kelamin"), txt_kelamin);
    row(g1, r++, 0, QStringLiteral("Gol. darah"), txt_darah);
    row(g1, r++, 0, QStringLiteral("No. akte lahir"), txt_noakte);
    row(g1, r++, 0, QStringLiteral("Agama"), txt_agama);
    row(g1, r++, 0, QStringLiteral("Status"), txt_status);
    row(g1, r++, 0, QStringLiteral("Tgl / No. surat"), txt_tglnikah, txt_nostatus);
    row(g1, r++, 0, QStringLiteral("Pendidikan"), txt_pendidikan);
    row(g1, r++, 0, QStringLiteral("Sekolah terakhir"), txt_tempatdidik);
    row(g1, r++, 0, QStringLiteral("Pekerjaan"), txt_pekerjaan);
    row(g1, r++, 0, QStringLiteral("Tempat kerja"), txt_tempatkerja);
    row(g1, r++, 0, QStringLiteral("Kewarganegaraan"), txt_warga);
    row(g1, r++, 0, QStringLiteral("Suku"), txt_suku);
    row(g1, r++, 0, QStringLiteral("No. SBKRI"), txt_nosbkri);
    row(g1, r++, 0, QStringLiteral("SK ganti nama"), txt_skgantinama);
    row(g1, r++, 0, QStringLiteral("Nama lama"), txt_namalama);
    row(g1, r++, 0, QStringLiteral("No. SKPPT"), txt_skppt);
    row(g1, r++, 0, QStringLiteral("No. induk asing"), txt_NIOasing);
    // After the last line r is the first unused row. Giving it the whole stretch sends spare
    // height there, and the lines above stay close together at the top when the window grows. The
    // second grid does the same.
    g1->setRowStretch(r, 1);

    // Address, parents, family, files.
    Label35 = make.label("Label35", QStringLiteral("Dukuh"));
    // These captions are members, unlike the plain ones, because Form_Activate replaces their
    // texts with the region words of the main window. The words given here are what the form shows
    // when there is no main window.
    Label37 = make.label("Label37", QStringLiteral("Desa"));
    Label5 = make.label("Label5", QStringLiteral("Kec."));
    Label9 = make.label("Label9", QStringLiteral("Kab."));
    Label31 = make.label("Label31", QStringLiteral("Prop."));
    // The counter starts again for the second grid. Where a line is built by hand, as for RW and
    // RT below, the caption uses r as it stands and only the addLayout after it moves it on, so
    // both land in the same row.
    r = 0;
    row(g2, r++, 0, {}, txt_dukuh, nullptr, Label35);
    {
        auto* h = new QHBoxLayout;
        h->addWidget(make.caption(QStringLiteral("RW")));
        h->addWidget(txt_rw, 1);
        h->addWidget(make.caption(QStringLiteral("RT")));
        h->addWidget(txt_rt, 1);
        g2->addWidget(make.caption(QStringLiteral("RW / RT")), r, 0);
        g2->addLayout(h, r++, 1);
    }
    row(g2, r++, 0, QStringLiteral("Alamat"), TXT_ALAMAT);
    row(g2, r++, 0, {}, txt_desa, nullptr, Label37);
    row(g2, r++, 0, {}, txt_kecamatan, nullptr, Label5);
    row(g2, r++, 0, {}, txt_kabupaten, nullptr, Label9);
    row(g2, r++, 0, {}, txt_propinsi, txt_kodepos, Label31);
    row(g2, r++, 0, QStringLiteral("Status tinggal"), txt_tmptinggal);
    row(g2, r++, 0, QStringLiteral("Tinggal sekarang"), txt_tempatskrg);
    {
        auto* h = new QHBoxLayout;
        h->addWidget(txt_indukbpk, 1);
        h->addWidget(txt_ktpbpk, 2);
        h->addWidget(Check3);
        g2->addWidget(make.caption(QStringLiteral("Induk / NIK ayah")), r, 0);
        g2->addLayout(h, r++, 1);
    }
    row(g2, r++, 0, QStringLiteral("Nama ayah"), txt_namabpk);
    row(g2, r++, 0, QStringLiteral("Alamat ayah"), txt_alamatbpk);
    {
        auto* h = new QHBoxLayout;
        h->addWidget(txt_indukibu, 1);
        h->addWidget(txt_ktpibu, 2);
        g2->addWidget(make.caption(QStringLiteral("Induk / NIK ibu")), r, 0);
        g2->addLayout(h, r++, 1);
    }
    row(g2, r++, 0, QStringLiteral("Nama ibu"), txt_namaibu);
    row(g2, r++, 0, QStringLiteral("Alamat ibu"), txt_alamatibu);
    {
        auto* h = new QHBoxLayout;
        h->addWidget(txt_posisi, 2);
        h->addWidget(Command6);
        h->addWidget(Check1);
        g2->addWidget(make.caption(QStringLiteral("Posisi dalam KK")), r, 0);
        g2->addLayout(h, r++, 1);
    }
    row(g2, r++, 0, QStringLiteral("Kelainan khusus"), txt_kelainan);
    row(g2, r++, 0, QStringLiteral("Folder foto"), txt_folder);
    row(g2, r++, 0, QStringLiteral("File foto"), txt_file, txt_exe);
    row(g2, r++, 0, QStringLiteral("File tanda tangan"), txt_ttd, txt_ettd);
    row(g2, r++, 0, QStringLiteral("Keterangan"), txt_ket1);
    g2->setRowStretch(r, 1);

    auto* side = new QVBoxLayout;
    side->addWidget(l_hari);
    side->addWidget(Image1, 0, Qt::AlignHCenter);
    side->addWidget(Image2, 0, Qt::AlignHCenter);
    side->addWidget(c_utofile);
    {
        auto* h = new QHBoxLayout;
        h->addWidget(Image3);
        h->addWidget(Image4);
        side->addLayout(h);
    }
    side->addWidget(Check2);
    side->addStretch();
    for (QPushButton* b : {Command1, Command2, Simpan, C_hapus, Command5, Command4})
        side->addWidget(b);

    auto* body = new QHBoxLayout;
    body->addWidget(Frame1, 5);
    body->addWidget(Frame2, 6);
    body->addLayout(side);
    root->addLayout(body, 1);

    setCaption(QStringLiteral("Administrasi Kependudukan"));
}

void Frm_IsiPenduduk::buildMenus() {
    // Without a parent the menu goes into the menu bar, otherwise it becomes a submenu. The object
    // name is set on the menu and also on its action, so a search by name finds either; the action
    // is the one that visibility and enabling act on.
    auto menuOf = [this](QMenu* parent, const char* name, const QString& caption) {
        QMenu* m = parent ? parent->addMenu(caption) : MenuBar->addMenu(caption);
        m->setObjectName(q(name));
        m->menuAction()->setObjectName(q(name));
        return m;
    };
    auto item = [this](QMenu* m, const char* name, const QString& caption,
                       const QKeySequence& key = {}) {
        // Makes one menu entry under its object name. An entry without a key gets no shortcut at
        // all.
        QAction* a = m->addAction(caption);
        a->setObjectName(q(name));
        if (!key.isEmpty()) {
            a->setShortcut(key);
            a->setShortcutContext(Qt::WindowShortcut);
        }
        // The action is added to the form as well as to the menu. With the window context its key
        // then belongs to the form itself and works wherever the focus stands in this window. Qt
        // ignores the key of a disabled action, so switching an entry off also silences its
        // shortcut.
        addAction(a);
        return a;
    };

    da1 = menuOf(nullptr, "da1", QStringLiteral("&Data"));
    da4 = item(da1, "da4", QStringLiteral("Data &Baru"), QKeySequence(QStringLiteral("Ctrl+N")));
    mnp_da2a = item(da1, "mnp_da2a", QStringLiteral("Memanggil"));
    da7 = item(da1, "da7", QStringLiteral("Nomor &Induk Terakhir"), QKeySequence(Qt::Key_F5));
    da2 = item(da1, "da2", QStringLiteral("&Proses Data"));
    da1->addSeparator();
    da5 = item(da1, "da5", QStringLiteral("&Simpan Data"), QKeySequence(QStringLiteral("Ctrl+S")));
    da6 = item(da1, "da6", QStringLiteral("&Hapus Data"), QKeySequence(QStringLiteral("Ctrl+H")));
    da6a = item(da1, "da6a", QStringLiteral("Batalkan panggil data"),
                QKeySequence(QStringLiteral("Ctrl+B")));
    da1->addSeparator();
    da10 = item(da1, "da10", QStringLiteral("Simpan Seting E&xistensi Foto"));
    da8 = item(da1, "da8", QStringLiteral("Protect Automatis &File Foto"));
    da8->setCheckable(true);
    da9 = item(da1, "da9", QStringLiteral("Protect &Dukuh, RT dan RW"));
    da9->setCheckable(true);
    da1->addSeparator();
    // The recent items start without a caption; RecSurat and RecData fill them from the logs.
    mnp_rec1 = menuOf(da1, "mnp_rec1", QStringLiteral("Berkas Surat - Menyurat"));
    mnp_rec1a = item(mnp_rec1, "mnp_rec1a", {});
    mnp_rec1b = item(mnp_rec1, "mnp_rec1b", {});
    mnp_rec1c = item(mnp_rec1, "mnp_rec1c", {});
    mnp_rec1d = item(mnp_rec1, "mnp_rec1d", {});
    mnp_rec1e = item(mnp_rec1, "mnp_rec1e", {});
    mnp_rec2 = menuOf(da1, "mnp_rec2", QStringLiteral("Berkas Data"));
    mnp_rec2a = item(mnp_rec2, "mnp_rec2a", {});
    mnp_rec2b = item(mnp_rec2, "mnp_rec2b", {});
    mnp_rec2c = item(mnp_rec2, "mnp_rec2c", {});
    mnp_rec2d = item(mnp_rec2, "mnp_rec2d", {});
    mnp_rec2e = item(mnp_rec2, "mnp_rec2e", {});

    Pnd200 = menuOf(nullptr, "Pnd200", QStringLiteral("Pem&betulan"));
    da101 = item(Pnd200, "da101", QStringLiteral("Pembetulan Nomor K&TP"), QKeySequence(Qt::Key_F4));
    pnd202 = item(Pnd200, "pnd202", QStringLiteral("Pembetulan Nomor &KK"));
    pnd203 = item(Pnd200, "pnd203", QStringLiteral("Pembetulan data &lainnya"));
    // Only the menu's own action is hidden, so the three entries stay as they are and come back
    // with it when applyModeLook shows the menu. The key F4 of da101 is registered on the form by
    // the item helper, not on this menu alone.
    Pnd200->menuAction()->setVisible(false);   // shown by the mode "gantikk"

    Mpdk2 = menuOf(nullptr, "Mpdk2", QStringLiteral("&Pencarian"));
    da3a = item(Mpdk2, "da3a", QStringLiteral("Mencari dengan &nama"), QKeySequence(Qt::Key_F3));
    da3 = item(Mpdk2, "da3", QStringLiteral("Men&cari Data Warga"), QKeySequence(Qt::Key_F1));
    Mpdk203 = item(Mpdk2, "Mpdk203", QStringLiteral("Cari data &Bapak"));
    Mpdk204 = item(Mpdk2, "Mpdk204", QStringLiteral("Cari data &Ibu"));

    Mpdk20 = menuOf(nullptr, "Mpdk20", QStringLiteral("&Menampilkan"));
    Mpdk202 = item(Mpdk20, "Mpdk202", QStringLiteral("Melihat Rincian Daftar &KK"));
    Mpdk23 = item(Mpdk20, "Mpdk23", QStringLiteral("Melihat data ke&lahiran"));
    Mpdk24 = item(Mpdk20, "Mpdk24", QStringLiteral("Melihat data Pen&datang"));
    Mpdk25 = item(Mpdk20, "Mpdk25", QStringLiteral("Melihat data &pindah"));
    Mpdk26 = item(Mpdk20, "Mpdk26", QStringLiteral("Melihat data Me&ninggal"));

    sur1 = menuOf(nullptr, "sur1", QStringLiteral("&Surat Menyurat"));
    sur1ap1 = item(sur1, "sur1ap1", QStringLiteral("Ke&lahiran"));
    sur1ap2 = item(sur1, "sur1ap2", QStringLiteral("&Pindah Tempat"));
    sur1ap3 = item(sur1, "sur1ap3", QStringLiteral("Ke&matian"));
    sur1->addSeparator()->setObjectName(QStringLiteral("mnp_batas5"));
    surkp1 = item(sur1, "surkp1", QStringLiteral("Permohonan KTP"));
    sur2 = item(sur1, "sur2", QStringLiteral("Surat &Keterangan"));
    sur4 = item(sur1, "sur4", QStringLiteral("Surat Keterangan k&elahiran"));
    sur1020 = item(sur1, "sur1020", QStringLiteral("Surat Keterangan Kem&atian"));
    skb_st = item(sur1, "skb_st", QStringLiteral("Surat Keterangan &Bepergian"));
    skp_st = item(sur1, "skp_st", QStringLiteral("Surat Keterangan Pen&duduk (KTP Sementara)"));
    sur1013 = item(sur1, "sur1013", QStringLiteral("Surat Keterangan &Usaha (SKU)"));
    sur1036 = item(sur1, "sur1036", QStringLiteral("Surat Keterangan Ke&ringanan Sekolah"));
    sktm_st = item(sur1, "sktm_st", QStringLiteral("Surat Keterangan &Tidak Mampu"));
    skj_st = item(sur1, "skj_st", QStringLiteral("Surat Keterangan &JPS"));
    sur1->addSeparator()->setObjectName(QStringLiteral("mnp_batas5a"));
    sur1014 = item(sur1, "sur1014", QStringLiteral("Surat Perm&ohonan Duplikat Nikah"));
    SKPK_st = item(sur1, "SKPK_st", QStringLiteral("Surat Keterangan Per&gi Kawin"));
    sur1035 = menuOf(sur1, "sur1035", QStringLiteral("Surat Keterangan &Wali"));
    sur1035b = item(sur1035, "sur1035b", QStringLiteral("Keterangan &Wali"));
    sur1035a = item(sur1035, "sur1035a", QStringLiteral("Keterangan Wali &Hakim"));
    snmn_st = item(sur1, "snmn_st", QStringLiteral("Surat &Nikah Model N"));
    si_st = item(sur1, "si_st", QStringLiteral("Surat Pengantar &Imunisasi"));
    sur5001 = item(sur1, "sur5001", QStringLiteral("Surat Permohonan &Cerai"));
    sur1->addSeparator()->setObjectName(QStringLiteral("mnp_batas5b"));
    sur3 = item(sur1, "sur3", QStringLiteral("Surat Pengantar &SKCK"));
    sur1011 = item(sur1, "sur1011", QStringLiteral("Surat Pengantar I&zin Keramain"));
    sur1012 = item(sur1, "sur1012", QStringLiteral("Surat Pengantar Laporan Ke&hilangan"));
    sur1039 = item(sur1, "sur1039", QStringLiteral("Surat Pemberitahuan Keramaian"));
    sur1->addSeparator()->setObjectName(QStringLiteral("mnp_batas6a"));
    // Letter items stay off until their letters are wired in (residentmenu::setLetterWiring).
    for (QAction* a : {sur1ap1, sur1ap2, sur1ap3, surkp1, sur2, sur4, sur1020, skb_st, skp_st,
                       sur1013, sur1036, sktm_st, skj_st, sur1014, SKPK_st, sur1035b, sur1035a,
                       snmn_st, si_st, sur5001, sur3, sur1011, sur1012, sur1039})
        a->setEnabled(false);
    Mpdk509 = item(sur1, "Mpdk509", QStringLiteral("Surat Menyurat Lainnya"));
    Mpdk60 = menuOf(sur1, "Mpdk60", QStringLiteral("Pengelompokan Pen&yimpanan Surat"));
    Mpdk5011 = item(Mpdk60, "Mpdk5011", {});
    Mpdk5012 = item(Mpdk60, "Mpdk5012", {});
    Mpdk5013 = item(Mpdk60, "Mpdk5013", {});
    Mpdk5014 = item(Mpdk60, "Mpdk5014", {});
    Mpdk5015 = item(Mpdk60, "Mpdk5015", {});
    Mpdk50b = item(Mpdk60, "Mpdk50b", {});
    Mpdk502 = item(Mpdk60, "Mpdk502", {});
    Mpdk503 = item(Mpdk60, "Mpdk503", {});
    Mpdk504 = item(Mpdk60, "Mpdk504", {});
    Mpdk505 = item(Mpdk60, "Mpdk505", {});
    Mpdk506 = item(Mpdk60, "Mpdk506", {});
    Mpdk508 = item(Mpdk60, "Mpdk508", {});
    Mpdk60->menuAction()->setEnabled(false);

    Mpdk53 = menuOf(nullptr, "Mpdk53", QStringLiteral("&Catatan"));
    Mpdk700 = item(Mpdk53, "Mpdk700", QStringLiteral("&Isi Catatan"));
    Mpdk701 = item(Mpdk53, "Mpdk701", QStringLiteral("&Perintah Menampilkan Catatan"));
    Mpdk701->setCheckable(true);

    Mpdk50 = menuOf(nullptr, "Mpdk50", QStringLiteral("&Fasilitas"));
    Mpdk51 = item(Mpdk50, "Mpdk51", QStringLiteral("Ganti &Pemakai"));
    Mpdk52 = item(Mpdk50, "Mpdk52", QStringLiteral("&Buku Telpon"));

    metu1 = MenuBar->addAction(QStringLiteral("&Keluar"));
    metu1->setObjectName(QStringLiteral("metu1"));

    // Items that open forms of later subsystems stay off until those forms are built.
    // The search windows, once they are part of the program.
    const bool cari = menutargets::isWired(QStringLiteral("Frm_cari"));
    // Whether the search window is wired is asked here once, while the form is built: the wiring
    // has to be in place before the form is made for these entries and the CAri button to start
    // enabled. The buttons for the parents differ, since the timer asks anew at each tick.
    for (QAction* a : {mnp_da2a, da3}) a->setEnabled(cari);
    CAri->setEnabled(cari);
    da3a->setEnabled(menutargets::isWired(QStringLiteral("frm_Caricepat")));
    // Mpdk203 and Mpdk204 are only switched off to begin with: the timer sets them together with
    // Command1 and Command2 as soon as a register number and a name are there. The archive entries
    // get their captions, and are hidden where they have none, in Form_Activate.
    for (QAction* a : {Mpdk203, Mpdk204, Mpdk23, Mpdk24, Mpdk25,
                       Mpdk26, Mpdk5011, Mpdk5012, Mpdk5013, Mpdk5014, Mpdk5015,
                       Mpdk50b, Mpdk502, Mpdk503, Mpdk504, Mpdk505, Mpdk506, Mpdk508})
        a->setEnabled(false);
    // Recent items, corrections, notes, change of user and phone book.
    residentmenu::wire(*this);
}

void Frm_IsiPenduduk::wireEvents() {
    // Most commands can be given by a button and by a menu entry, and both lead to the same
    // method, so a change to the method reaches both. The exception is processing: this button
    // calls Command3_Click and the entry da2 calls da2_Click, which weigh an empty NIK
    // differently. The form is the context of each connection, so the lambdas are dropped with it.
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { RESIK(); });
    connect(Command6, &QPushButton::clicked, this, [this] { AUTOURUTKK(); });
    connect(cmd_akir, &QPushButton::clicked, this, [this] { indukAkir(); });
    connect(CAri, &QPushButton::clicked, this, [this] { cariData(); });
    connect(Command1, &QPushButton::clicked, this, [this] { CARI_BAPAK(); });
    connect(Command2, &QPushButton::clicked, this, [this] { CARI_IBU(); });
    connect(Simpan, &QPushButton::clicked, this, [this] { MENUSIMPAN(); });
    connect(C_hapus, &QPushButton::clicked, this, [this] { C_hapus_Click(); });

    // da4 (new data) and da6a (call off the shown data) both come down to clearing the form, as
    // the Kosongkan button does.
    connect(da4, &QAction::triggered, this, [this] { RESIK(); });
    connect(da6a, &QAction::triggered, this, [this] { RESIK(); });
    connect(da7, &QAction::triggered, this, [this] { indukAkir(); });
    connect(da2, &QAction::triggered, this, [this] { da2_Click(); });
    connect(da5, &QAction::triggered, this, [this] { MENUSIMPAN(); });
    connect(da6, &QAction::triggered, this, [this] { da6_Click(); });
    connect(da10, &QAction::triggered, this, [this] { da10_Click(); });
    connect(da8, &QAction::triggered, this, [this] { da8_Click(); });
    connect(da9, &QAction::triggered, this, [this] { da9_Click(); });
    connect(da101, &QAction::triggered, this, [this] { da101_Click(); });
    connect(mnp_da2a, &QAction::triggered, this, [this] { cariData(); });
    connect(da3a, &QAction::triggered, this, [] {
        // The quick search is fetched by name when it is asked for; if none can be had, the
        // command does nothing.
        if (ui::Form* f = menutargets::get(QStringLiteral("frm_Caricepat"))) f->show();
    });
    connect(da3, &QAction::triggered, this, [this] { cariData(); });
    connect(Mpdk203, &QAction::triggered, this, [this] { CARI_BAPAK(); });
    connect(Mpdk204, &QAction::triggered, this, [this] { CARI_IBU(); });
    connect(metu1, &QAction::triggered, this, [this] { metu1_Click(); });

    // A click on the photo or the signature attaches a picture file.
    Image1->installEventFilter(this);
    Image2->installEventFilter(this);

    // Notes setting: written on every change of the box; the tick stands for the stored setting,
    // so one that cannot be stored goes back (and is told).
    connect(Check2, &QCheckBox::toggled, this, [this](bool on) {
        // Example of a setting that cannot be stored: the clerk ticks the box, on is true, storing
        // fails, on turns to false and the box is cleared again. When storing works, on keeps its
        // value and the box is left alone.
        if (!formfiles::storeSetting(setting_, {{Setingan::TampilCatatan, on ? 1 : 0}},
                                     QStringLiteral("Pilihan penampilan catatan"))) {
            on = !on;
            // Without the blocker, setting the box back would fire toggled again and start a
            // second attempt to store, now with the opposite value.
            const QSignalBlocker quiet(Check2);
            Check2->setChecked(on);
        }
        // The menu's mark is set outside the branch, so it follows the value that finally holds,
        // whether the setting was stored or the tick went back.
        Mpdk701->setChecked(on);
    });
    // Locks.
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) { txt_nokk->setEnabled(!on); });
    // One tick locks the eight boxes of both parents, the mother's as well as the father's, and
    // clearing it enables all eight. Their contents are not touched here.
    connect(Check3, &QCheckBox::toggled, this, [this](bool on) {
        for (QLineEdit* e : {txt_indukbpk, txt_ktpbpk, txt_namabpk, txt_alamatbpk, txt_indukibu,
                             txt_ktpibu, txt_namaibu, txt_alamatibu})
            e->setEnabled(!on);
    });
}

bool Frm_IsiPenduduk::eventFilter(QObject* watched, QEvent* event) {
    // The filter sits on the two pictures because they give no click signal to connect to here. It
    // waits for the release of the mouse button and returns true, which ends the event; everything
    // else goes on to the base class, whose own handling must not be lost.
    if (event->type() == QEvent::MouseButtonRelease && (watched == Image1 || watched == Image2)) {
        if (watched == Image1)
            residentphoto::Image1_Click(*this);
        else
            residentphoto::Image2_Click(*this);
        return true;
    }
    return ui::Form::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Data files

db::Database* Frm_IsiPenduduk::penduduk() {
    // The file is opened at first use and then kept open for the life of the form. If opening
    // fails, penduduk_ stays empty, so the next call tries again and a file that was missing for a
    // moment is picked up later. The caller gets a bare pointer that penduduk_ owns, or null, and
    // has to test it.
    if (!penduduk_) {
        try {
            penduduk_ = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Penduduk)));
        } catch (...) {
            ui::reportIfDamaged();
            return nullptr;
        }
    }
    return penduduk_.get();
}

db::Database* Frm_IsiPenduduk::setting() {
    // Works like penduduk(), but is called far more often: the timer asks at every tick, so while
    // the file cannot be opened there is a fresh attempt each 150 ms.
    if (!setting_) {
        try {
            setting_ = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Setting)));
        } catch (...) {
            ui::reportIfDamaged();
            return nullptr;
        }
    }
    return setting_.get();
}

db::Database* Frm_IsiPenduduk::desalog() {
    // Opened only when the first log row is written, so a session that logs nothing never opens
    // the log file.
    if (!desalog_) {
        try {
            desalog_ = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Desalog)));
        } catch (...) {
            ui::reportIfDamaged();
            return nullptr;
        }
    }
    return desalog_.get();
}

const db::Rows& Frm_IsiPenduduk::settingRows(const db::TableLayout& table, long long limit) {
    // The result is a reference, so there is no null to return for a file that cannot be opened:
    // an exception takes its place. A caller therefore needs a handler around the call, as
    // seting() has.
    if (!setting()) throw db::Error(QStringLiteral("setting.mdb tidak dapat dibuka"));
    // The cache is made once and works on the open settings file, so it must not be created before
    // setting() has succeeded in the line above.
    if (!settingRows_) settingRows_ = std::make_unique<db::RowCache>(setting_);
    return settingRows_->rows(table, limit);
}

QString Frm_IsiPenduduk::seting(int field) {
    try {
        const auto& rows = settingRows(layouts::setingan(), 1);
        // An empty table, a file that cannot be opened and a failed read all give an empty text,
        // so callers cannot tell them from a field that is really empty. The field number has to
        // be a position of the Setingan layout.
        if (rows.empty()) return {};
        return db::asText(rows.front()[field]);
    } catch (...) {
        ui::reportIfDamaged();
        return {};
    }
}

QString Frm_IsiPenduduk::awalanNIK() { return seting(Setingan::AwalanNIK); }

void Frm_IsiPenduduk::writeLogRow(const QString& text) {
    step([&] {
        if (db::Database* d = desalog()) {
            // The clock is read once and split into date and time. Two readings around midnight
            // could put the old date beside the new time. When the log file cannot be opened no
            // row is written and the caller goes on.
            const QDateTime now = sys::now();
            d->insert(QString::fromUtf8(LogProgram::Table), {now.date(), now.time(), text});
        }
    });
}

// ---------------------------------------------------------------------------------------------
// Loading, activation, closing

void Frm_IsiPenduduk::Form_Load() {
    resize(1180, 720);
}

void Frm_IsiPenduduk::Form_Activate() {
    // This runs each time the form is activated, not just the first time, so its steps fall into
    // three kinds. Labels, title and the two rebuilt lists are renewed on each run; default values
    // go in only while no resident is shown; the other lists are filled once. A new step has to be
    // put into the right kind, or coming back from another window would change what the clerk
    // sees.
    Menu_Utama* m = menu();
    // 1. Region words.
    if (m) {
        step([&] { Label35->setText(m->panel(13)); });
        step([&] { Label37->setText(m->toolbar4(1)); });
        step([&] { Label5->setText(m->toolbar4(3)); });
        step([&] { Label9->setText(m->toolbar4(6)); });
        step([&] { Label31->setText(m->toolbar4(8)); });
    }
    // 2. Tool tips.
    TXT_NAMA->setToolTip(QStringLiteral(
        "Isikan nama lalu Enter;  Untuk cari data = Kosongkan data [No Induk & No KTP] kemudian "
        "isi nama yang dicari lalu enter"));
    txt_KTP->setToolTip(QStringLiteral(
        "Isikan NIK lalu Enter; Untuk cari data isikan [no area]+ Tgl lahir (perempuan=[tgl+40]) "
        "+ bln + thn lalu Enter"));
    // 3. Recent items.
    step([&] { RecSurat(); });
    step([&] { RecData(); });
    // 4. Initial data entry locks the register number: part of the mode's look (19).
    // 5.
    if (m) m->setPanel(8, QStringLiteral("IsiPenduduk"));
    // 6. Archive items: captions from doc.dll; an item without a name or switched off hides.
    step([&] {
        struct A { QAction* item; int name; };
        const A items[] = {{Mpdk5011, 1}, {Mpdk5012, 2}, {Mpdk5013, 3}, {Mpdk5014, 4},
                           {Mpdk5015, 5}, {Mpdk502, 6},  {Mpdk503, 7},  {Mpdk504, 8},
                           {Mpdk505, 9},  {Mpdk506, 10}, {Mpdk508, 12}, {Mpdk50b, 15}};
        // The row stays empty when the file cannot be read or its table holds nothing. All twelve
        // names are then empty and the loop below hides all twelve entries.
        std::vector<QVariant> row;
        try {
            auto doc = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Doc)));
            auto rows = doc->select(QString::fromUtf8(DocSeting::Table), {}, {}, 1);
            if (!rows.empty()) row = rows.front();
        } catch (...) {
            ui::reportIfDamaged();
        }
        for (const A& a : items) {
            // The number is a position in the row, checked against its length: a row of six fields
            // has positions 0 to 5, so Mpdk502, whose name stands at 6, gets an empty caption and
            // is hidden.
            const QString name = a.name < int(row.size()) ? db::asText(row[a.name]) : QString();
            a.item->setText(name);
        }
        for (const A& a : items) {
            const int flag = DocSeting::flagOf(a.name);
            // Only a stored 0 switches a group off: a flag that holds nothing keeps its item.
            const bool off = flag < int(row.size()) && !row[flag].isNull() &&
                             !db::asText(row[flag]).isEmpty() && db::asNumber(row[flag]) == 0;
            if (a.item->text().isEmpty() || off) a.item->setVisible(false);
        }
    });
    // 7. The main menu waits behind the form.
    if (m) {
        // Form_Unload undoes this when it goes back to the menu, and so do Command4_Click and
        // metu1_Click after unloading. A new way of leaving the form has to enable the main window
        // too, or the program stays behind a window that takes no input.
        m->setEnabled(false);
        m->setFormState(ui::WindowState::Minimized);
    }
    // 8. Title.
    if (m) {
        step([&] {
            setCaption(QStringLiteral("Administrasi Kependudukan Rukama Versi %1.%2.%3  untuk ")
                           .arg(programlog::kVersionMajor)
                           .arg(programlog::kVersionMinor)
                           .arg(programlog::kVersionRevision) +
                       m->toolbar4(1) + QLatin1Char(' ') + m->sys_desa + QLatin1Char(' ') +
                       m->toolbar4(3) + QLatin1Char(' ') + m->sys_kec + QLatin1Char(' ') +
                       m->toolbar4(6) + QLatin1Char(' ') + m->sys_kab);
        });
    }
    // 9. Day label.
    step([&] {
        // The date is fetched once, so that the day name, the pasaran and the written date belong
        // together. With a main window the two words are taken from its panels, which keeps both
        // windows alike; without one they are worked out from the date.
        const QDate today = sys::today();
        const QString day = m ? m->panel(4) : text::dayName(today);
        const QString pasaran = m ? m->panel(5) : hariPasaran(today);
        l_hari->setText(QStringLiteral("Pada hari ini \r\n") + day + QLatin1Char(' ') + pasaran +
                        QStringLiteral("\r\n") + text::format(today, QStringLiteral("dd mmm yyyy")));
    });
    // Settings row once for the remaining steps.
    std::vector<QVariant> set;
    step([&] {
        // The first row is copied, so the steps below all work from the same reading. If there is
        // no file or no row, the copy stays empty, haveSet becomes false and steps 10, 11 and 15
        // to 18 are left out.
        if (db::Database* s = setting()) {
            auto rows = s->select(QString::fromUtf8(Setingan::Table), {}, {}, 1);
            if (!rows.empty()) set = rows.front();
        }
    });
    // A field beyond the end of the row reads as an empty text, the same as a field that holds
    // nothing.
    auto sf = [&](int f) { return f < int(set.size()) ? db::asText(set[f]) : QString(); };
    const bool haveSet = !set.empty();
    // Coming back to the form changes nothing a shown resident holds, nor what the clerk typed:
    // the defaults below go only into the boxes of a form that shows nobody, and a region
    // typed there stays.
    const bool proposes = haveSet && !shownRowId;
    // 10. Default prefixes into empty boxes.
    if (proposes) {
        // Only an empty box gets the prefix, so a number already begun is kept. A card number that
        // is still just the prefix counts as missing later, when the timer decides whether saving
        // is possible.
        if (txt_nokk->text().isEmpty()) txt_nokk->setText(sf(Setingan::AwalanKK));
        // The region boxes in the next step go by another test: QLineEdit marks itself as modified
        // when the user types, not when a program sets its text. That mark, and not emptiness,
        // protects a typed region, so an untouched box is written again from the settings at each
        // activation.
        for (QLineEdit* e : {txt_KTP, txt_ktpbpk, txt_ktpibu})
            if (e->text().isEmpty()) e->setText(sf(Setingan::AwalanNIK));
        // 11. The village's own region.
        for (const auto& [box, field] : {std::pair{txt_desa, int(Setingan::Desa)},
                                         std::pair{txt_kecamatan, int(Setingan::Kecamatan)},
                                         std::pair{txt_kabupaten, int(Setingan::Kabupaten)},
                                         std::pair{txt_propinsi, int(Setingan::Propinsi)}})
            if (!box->isModified()) ui::setText(box, sf(field));
    }
    db::Database* s = setting();
    // 12. Places of birth, rebuilt keeping the text shown.
    if (s) {
        step([&] {
            // Filling the list may change the text shown in an editable box, so the text is put
            // aside and set again afterwards. A place that is not in the list survives this way as
            // well.
            const QString keep = txt_tempatlhr->currentText();
            ui::fillCombo(txt_tempatlhr, *s, residentlists::tempatLahir());
            txt_tempatlhr->setEditText(keep);
        });
    }
    // 13. The appended lists: complete after the first activation, unchanged afterwards.
    if (s && !appendedListsFilled_) {
        // Set before the lists are filled, so later activations skip the whole block whatever
        // became of a single list. While the settings file cannot be opened the flag stays false,
        // and the next activation tries again.
        appendedListsFilled_ = true;
        step([&] { ui::fillCombo(txt_tmptinggal, *s, residentlists::keberadaan()); });
        step([&] { ui::fillCombo(txt_gelardpn, *s, residentlists::gelarDepan()); });
        step([&] { ui::fillCombo(txt_gelarblk, *s, residentlists::gelarBelakang()); });
        step([&] { ui::fillCombo(txt_posisi, *s, residentlists::posisi()); });
        step([&] { ui::fillCombo(txt_urutkk, *s, residentlists::posisiNomor()); });
        // The hamlets are chosen by the village in txt_desa, so this has to come after step 11,
        // which writes the village of the settings into that box. Filled earlier, the list would
        // be made for an empty village name.
        step([&] { ui::fillCombo(txt_dukuh, *s, residentlists::dukuh(txt_desa->text())); });
        step([&] { ui::fillCombo(txt_darah, *s, residentlists::darah()); });
        step([&] { ui::fillCombo(txt_pekerjaan, *s, residentlists::pekerjaan()); });
        step([&] { ui::fillCombo(txt_status, *s, residentlists::status()); });
        step([&] { ui::fillCombo(txt_pendidikan, *s, residentlists::pendidikan()); });
        step([&] { ui::fillCombo(txt_agama, *s, residentlists::agama()); });
        step([&] { ui::fillCombo(txt_exe, *s, residentlists::existensi()); });
        step([&] { ui::fillCombo(txt_ettd, *s, residentlists::existensi()); });
        step([&] { ui::fillCombo(txt_warga, *s, residentlists::warga()); });
        step([&] { ui::fillCombo(txt_suku, *s, residentlists::suku()); });
        step([&] { ui::fillCombo(txt_kelamin, *s, residentlists::kelamin()); });
    }
    // 14. Special conditions, rebuilt keeping the text shown.
    if (s) {
        step([&] {
            const QString keep = txt_kelainan->currentText();
            ui::fillCombo(txt_kelainan, *s, residentlists::kelainan());
            txt_kelainan->setEditText(keep);
        });
    }
    if (haveSet) {
        // 15. Citizenship default.
        if (proposes && txt_warga->currentText().isEmpty()) {
            // The setting holds a position in the list, not a word. With three entries a stored 2
            // selects the third, while 3 or a negative number selects nothing. The test for an
            // empty text keeps a missing setting apart from position 0. The list must be filled by
            // then, so this step stands after step 13.
            const int pos = int(text::val(sf(Setingan::WargaAwal)));
            if (!sf(Setingan::WargaAwal).isEmpty() && pos >= 0 && pos < txt_warga->count())
                ui::setListIndex(txt_warga, pos);
        }
        // 16.
        if (proposes && txt_kodepos->text().isEmpty()) txt_kodepos->setText(sf(Setingan::KodePos));
        if (proposes && txt_folder->text().isEmpty()) txt_folder->setText(sf(Setingan::FolderPhoto));
        // 17. Automatic photo naming.
        const int auto21 = int(text::val(sf(Setingan::FileOtomatis)));
        // The stored number goes to the box as it is, while the menu mark only tells zero from the
        // rest. Setting the mark from here does not call da8_Click, because QAction sends
        // triggered for a user's click and not for setChecked, so the question about the file
        // names is not asked.
        c_utofile->setValue(auto21);
        da8->setChecked(auto21 != 0);
        // 18.
        const bool automatic = c_utofile->value() == 1 || c_utofile->value() == 2;
        // While names are automatic the timer writes the name boxes, so they are closed to the
        // clerk; anything typed there would be replaced at the next tick. The two kind boxes are
        // closed with them and take their values from the settings.
        for (QWidget* w : std::initializer_list<QWidget*>{txt_file, txt_ttd, txt_exe, txt_ettd})
            w->setEnabled(!automatic);
        // The file kinds of automatic names, for a resident still to be entered: a shown
        // resident's photo keeps its own kind.
        if (automatic && proposes) {
            auto select = [&](QComboBox* box, int field) {
                // An empty setting leaves the kind as it is. A position must also lie inside the
                // list, which step 13 has filled before; a number past the end is ignored.
                if (sf(field).isEmpty()) return;
                const int pos = int(text::val(sf(field)));
                if (pos >= 0 && pos < box->count()) ui::setListIndex(box, pos);
            };
            select(txt_exe, Setingan::ExistensiPhoto);
            select(txt_ettd, Setingan::ExistensiTTD);
        }
    }
    // 19. The mode's look.
    applyModeLook();
}

void Frm_IsiPenduduk::setMode(const QString& mode) {
    // The mode is stored at once, but the look is applied only to a form that is already on
    // screen. For a hidden one the last step of Form_Activate does it, so the mode may be set
    // before or after show().
    l_kode->setText(mode);
    if (isVisible()) applyModeLook();
}

// Nothing here undoes an earlier mode's look.
void Frm_IsiPenduduk::applyModeLook() {
    // The three names are compared exactly, and any other text changes nothing. "DataAwal" is
    // asked for twice: here it closes the register number box, and at the end it sets the colour
    // and hides one menu.
    const QString mode = l_kode->text();
    if (mode == QLatin1String("DataAwal")) txt_Induk->setEnabled(false);
    // Copies the palette of each frame and changes only the Window colour, so its other colours
    // stay as they were.
    auto paint = [&](const QColor& c) {
        for (QFrame* f : {Frame1, Frame2}) {
            QPalette p = f->palette();
            p.setColor(QPalette::Window, c);
            f->setPalette(p);
        }
    };
    if (mode == QLatin1String("gantikk")) {
        paint(QColor(192, 255, 192));
        Pnd200->menuAction()->setVisible(true);
        // Hiding the action that opens the menu takes the whole menu off the bar without touching
        // the entries in it.
        for (QMenu* mm : {Mpdk20, Mpdk50, sur1}) mm->menuAction()->setVisible(false);
    } else if (mode == QLatin1String("DATANG")) {
        paint(QColor(255, 255, 128));
        for (QMenu* mm : {Mpdk20, Mpdk50, sur1}) mm->menuAction()->setVisible(false);
    } else if (mode == QLatin1String("DataAwal")) {
        paint(QColor(255, 255, 255));
        Mpdk50->menuAction()->setVisible(false);
    }
}

void Frm_IsiPenduduk::Form_Unload(int& cancel) {
    // Decides where the user goes after the form, and the order of the questions counts: first the
    // role that ends the program, then the family card, then the arrival form, and only when none
    // of these applies the main menu. Just one of them is followed. cancel is left as it came, so
    // nothing here keeps the form open.
    Menu_Utama* m = menu();
    // 1. The resident-only role has nothing to go back to.
    if (m && m->residentOnly()) {
        // The row is written before the program ends, while the log can still be reached. The
        // return skips the rest, which would bring back a main window this role does not work
        // with.
        writeLogRow(QString::fromUtf8(programlog::kClosePenduduk));
        ui::endProgram();
        return;
    }
    if (m && m->panel(3) == QLatin1String("KK")) {
        // 2. Back to the family card: its number goes in before the view is shown, so the
        // view asks for none.
        step([&] {
            if (ui::Form* kk = menutargets::get(QStringLiteral("Frm_RincianKK"))) {
                if (auto* l = kk->findChild<QLabel*>(QStringLiteral("l_inde"))) l->setText(dt_logTag);
                kk->show();
                // The card view is known here only as a ui::Form, so its procedure is called by
                // name through Qt's meta-object. The name is a plain text the compiler does not
                // check, so renaming the procedure means changing it here too. The direct
                // connection runs it before the next line.
                QMetaObject::invokeMethod(kk, "RinciKK", Qt::DirectConnection);
            }
        });
        // Panel 3 held the word that led here. Putting the normal text back keeps the next closing
        // from taking the same way again. Both lines stand outside the step above and so do not
        // depend on the view being found.
        m->setPanel(3, m->l_umum);
        m->setEnabled(true);
    } else if (l_kode->text() == QLatin1String("DATANG")) {
        // 3. Back to the arrival form.
        step([&] {
            if (ui::Form* dtg = menutargets::get(QStringLiteral("Frm_Pendatang"))) {
                // If the arrival form cannot be had, this step changes nothing. Otherwise it is
                // shown and enabled again; the main menu is not brought forward, since the arrival
                // form is where the work goes on.
                dtg->show();
                dtg->setEnabled(true);
            }
        });
    } else if (m) {
        // 4. Back to the main menu.
        m->setEnabled(true);
        // Enabling alone would not be enough: Form_Activate also minimised the main window, so it
        // has to be opened again as well.
        m->setFormState(ui::WindowState::Maximized);
    }
    // Takes back the form's name that Form_Activate put into this panel, whichever way was taken
    // above except the end of the program.
    if (m) m->setPanel(8, QString());
}

// ---------------------------------------------------------------------------------------------
// Screen state (every 150 ms)

void Frm_IsiPenduduk::Timer1_Timer() {
    // The state of buttons, marks and pictures is worked out anew from the boxes at each tick, not
    // by signals from each box. Code that fills or clears boxes therefore need not care for the
    // buttons, but a value set by hand elsewhere lasts only until the next tick if it is handled
    // here. The settings row is read each time too, so a changed setting takes effect without
    // reopening the form.
    std::vector<QVariant> set;
    step([&] {
        if (db::Database* s = setting()) {
            s->require(layouts::setingan());   // the row is read by the settings' field numbers
            auto rows = s->select(QString::fromUtf8(Setingan::Table), {}, {}, 1);
            if (!rows.empty()) set = rows.front();
        }
    });
    const bool haveSet = !set.empty();
    auto sf = [&](int f) { return f < int(set.size()) ? db::asText(set[f]) : QString(); };
    const QString prefix = sf(Setingan::AwalanNIK);

    // 1. Process button.
    if (haveSet) {
        // n counts the characters beyond the prefix; only lengths are compared. With a prefix of 6
        // characters, a box of 6 gives 0 and the button works only if a register number is there;
        // a box of 7 gives 1 and it works without one; a box of 4 gives -2 and it is off. A
        // disabled NIK box switches it off as well.
        const int n = int(txt_KTP->text().size()) - int(prefix.size());
        Command3->setEnabled(!(!txt_KTP->isEnabled() || n < 0 ||
                               (txt_Induk->text().isEmpty() && n == 0)));
    }
    // 2.
    l_ktplen->setText(QString::number(txt_KTP->text().size()));
    // 3. Parent look-up, while the search window is part of the program.
    {
        // The two buttons and the two menu entries always get the same value, so they cannot
        // disagree. The search window is asked for at each tick, which lets a later wiring take
        // effect.
        const bool on = !txt_Induk->text().isEmpty() && !TXT_NAMA->text().isEmpty() &&
                        menutargets::isWired(QStringLiteral("Frm_cari"));
        Command1->setEnabled(on);
        Command2->setEnabled(on);
        Mpdk203->setEnabled(on);
        Mpdk204->setEnabled(on);
    }
    // 4. Notes display.
    if (haveSet) {
        // The stored setting leads and the box follows, so a change made anywhere else shows here
        // within a tick.
        const bool on = db::asNumber(set[Setingan::TampilCatatan]) != 0;
        if (Check2->isChecked() != on) {
            // The toggled handler of this box writes the setting. Without the blocker, showing the
            // stored value would store it again.
            const QSignalBlocker block(Check2);
            Check2->setChecked(on);
        }
        Mpdk701->setChecked(on);
    }
    // 5. File names follow the number boxes.
    if (c_utofile->value() == 1) {
        // Register number 12 gives the photo name 12 and the signature name 12T. The added letter
        // keeps the two files apart, as both names come from the same number.
        txt_file->setText(txt_Induk->text());
        txt_ttd->setText(txt_Induk->text() + QLatin1Char('T'));
    } else {
        txt_file->setText(txt_KTP->text());
        txt_ttd->setText(txt_KTP->text() + QLatin1Char('T'));
    }
    // 6. Clock.
    l_jam->setText(text::timeText(sys::now().time()));
    // 7. Save and delete.
    {
        // One empty box among these eleven and more is enough to call the form incomplete. The NIK
        // and the birth date are not among them, so a resident without a NIK does not keep the
        // buttons off.
        bool incomplete = false;
        for (QLineEdit* e : {txt_Induk, TXT_NAMA, txt_namabpk, txt_namaibu})
            if (e->text().isEmpty()) incomplete = true;
        for (QComboBox* c : {txt_urutkk, txt_tempatlhr, txt_kelamin, txt_status, txt_rt, txt_rw,
                             txt_dukuh, txt_pendidikan, txt_pekerjaan, txt_warga, txt_suku,
                             txt_posisi})
            if (c->currentText().isEmpty()) incomplete = true;
        // A family card box that holds just the prefix looks filled but has no number yet, so it
        // counts as missing. Without a settings row there is no prefix to compare with and the
        // test is left out.
        if (haveSet && txt_nokk->text() == sf(Setingan::AwalanKK)) incomplete = true;
        // An incomplete form switches the buttons off in every mode, but a complete one switches
        // them on only in the three modes named below. In any other mode, "New" included, they
        // keep the state they had, so whatever handles that mode has to enable them itself.
        const QString mode = l_kode->text();
        if (incomplete) {
            // The menu entries go with the buttons. As a disabled action does not answer its key,
            // Ctrl+S and Ctrl+H are off too, and the keyboard cannot save what the button refuses.
            C_hapus->setEnabled(false);
            Simpan->setEnabled(false);
            da5->setEnabled(false);
            da6->setEnabled(false);
        } else if (mode == QLatin1String("gantikk") || mode == QLatin1String("DataAwal") ||
                   mode == QLatin1String("DATANG")) {
            if (dt_catatanTag == QLatin1String("0")) C_hapus->setEnabled(true);
            Simpan->setEnabled(true);
            da5->setEnabled(true);
            da6->setEnabled(true);
        }
    }
    // In contrast to step 10 of Form_Activate, this also happens while a resident is shown: a
    // number box that was emptied gets its prefix back within one tick. A box with even one
    // character in it is left alone.
    if (haveSet) {
        // 8, 9. Prefixes back into emptied boxes.
        if (txt_KTP->text().isEmpty()) txt_KTP->setText(prefix);
        if (txt_nokk->text().isEmpty()) txt_nokk->setText(sf(Setingan::AwalanKK));
    }
    // 10. Birth-line colour.
    {
        // The colour goes by the text that stands in the line at this moment: cyan for an empty
        // line, pale yellow for a filled one.
        QPalette p = l_info->palette();
        p.setColor(QPalette::Window,
                   l_info->text().isEmpty() ? QColor(0, 255, 255) : QColor(255, 255, 192));
        l_info->setPalette(p);
    }
    // 11. Parents' pictures, only reloaded when their paths change.
    step([&] {
        // The mode is taken from the stored setting and not from c_utofile. Without a settings row
        // it is 0, and then no picture of a parent is looked for.
        const int mode = haveSet ? int(text::val(sf(Setingan::FileOtomatis))) : 0;
        const QString f = txt_folder->text();
        const QString k = txt_exe->currentText();
        // Stored numbers become file names only inside the photo folder.
        auto pathOf = [&](const QString& name) { return residentphoto::shownPath(f, name, k); };
        // Both paths start empty and are filled only in modes 2 and 1, from the parents' NIKs or
        // their register numbers. In any other mode they stay empty, and the helper below then
        // clears both pictures.
        QString bapak, ibu;
        if (mode == 2) {
            bapak = pathOf(txt_ktpbpk->text());
            ibu = pathOf(txt_ktpibu->text());
        } else if (mode == 1) {
            bapak = pathOf(txt_indukbpk->text());
            ibu = pathOf(txt_indukibu->text());
        }
        auto show = [](ui::PictureBox* box, const QString& path) {
            const QString& local = path;
            // Nothing is done when the path is unchanged and there is either no file to show or
            // its picture is already there. A path whose picture is not loaded gets past this
            // test, so a file that arrives later appears by itself at one of the next ticks.
            if (local == box->path() && (local.isEmpty() || box->hasPicture())) return;
            // The old picture goes first, so that a file that fails to load leaves the box empty
            // and does not show another person's parent.
            box->clearPicture();
            if (!local.isEmpty()) box->load(local);
        };
        show(Image3, bapak);
        show(Image4, ibu);
    });
    // 12. Birth line.
    step([&] { LAIR(); });
}

// ---------------------------------------------------------------------------------------------
// Commands

void Frm_IsiPenduduk::Command3_Click() {
    // The part after the prefix decides. With the prefix 1234 a box holding 12340007 gives 0007,
    // while a box of 1234 or shorter gives an empty text. Only when that part and the register
    // number are both empty is the last number looked up; one of them is enough to process.
    const QString p = awalanNIK();
    const QString r = txt_KTP->text().size() > p.size() ? txt_KTP->text().mid(p.size()) : QString();
    if (r.isEmpty() && txt_Induk->text().isEmpty())
        indukAkir();
    else
        Proses();
}

void Frm_IsiPenduduk::da2_Click() {
    // The menu entry takes the same part of the NIK but does not ask for the register number: with
    // register number 12 and a bare prefix it shows the last number, where the PROSES button would
    // process number 12.
    const QString p = awalanNIK();
    const QString r = txt_KTP->text().size() > p.size() ? txt_KTP->text().mid(p.size()) : QString();
    if (r.isEmpty())
        indukAkir();
    else
        Proses();
}

void Frm_IsiPenduduk::Command4_Click() {
    Menu_Utama* m = menu();
    // This row tells that the closing came from the button. It is written before unload(), after
    // which the resident-only role has no program left to write it.
    if (m && m->residentOnly())
        writeLogRow(QStringLiteral("Program Menutup dengan tombol keluar dialog penduduk "));
    if (l_kode->text() == QLatin1String("DATANG")) {
        // Form_Unload brings the arrival form back in this mode, so the method stops here; going
        // on would open the main menu over it.
        unload();
        return;
    }
    // The comma fixes the order: the form is unloaded first, and only then is it asked whether
    // that ended the program, which Form_Unload does for the resident-only role. Asked the other
    // way round, the answer would come too early.
    const bool ended = (unload(), ui::programEnded());
    if (!ended && m) {
        m->setEnabled(true);
        m->setFormState(ui::WindowState::Maximized);
    }
}

void Frm_IsiPenduduk::metu1_Click() {
    Menu_Utama* m = menu();
    if (m && m->residentOnly()) {
        // The menu's own row is the only one: the program ends without the closing's row.
        writeLogRow(QString::fromUtf8(programlog::kMenuPenduduk));
        ui::endProgram();
        return;
    }
    // The main window was fetched before this call. After it only that local pointer and the state
    // of the program are used, no member of the form.
    unload();
    if (m && !ui::programEnded()) {
        m->setEnabled(true);
        m->setFormState(ui::WindowState::Maximized);
    }
}

void Frm_IsiPenduduk::askGate(const QString& code) {
    auto* gate = forms::get<Frm_Pasword>();
    // The code written into l_index tells the password window what it was opened for, so it has to
    // match the text expected there. This method returns without waiting for an answer, and
    // nothing is deleted here.
    gate->show();
    gate->l_index->setText(code);
}

void Frm_IsiPenduduk::da6_Click() { askGate(QStringLiteral("PaswordPenduduk")); }

void Frm_IsiPenduduk::C_hapus_Click() {
    // A form opened for a change of family card warns first that deleting alters the monthly
    // counts and names the death and moving functions instead. The box is a notice with OK alone,
    // so hAPUSDATA follows it in every case. Otherwise the button goes the same way as the menu
    // entry da6.
    if (gantikkOpenedThis()) {
        ui::msgBox(QStringLiteral("Mohon maaf, penghapusan ini akan mempengaruhi perbedaan jumlah "
                                  "lapor bulan.\r\nKami menganjurkan jangan menghapus dengan "
                                  "fasilitas ini namun gunakan fasilitas kematian dan pindah tempat"),
                   ui::Critical | ui::OKOnly, QStringLiteral("Info Gawat"));
        hAPUSDATA();
        return;
    }
    askGate(QStringLiteral("PaswordPenduduk"));
}

void Frm_IsiPenduduk::da101_Click() {
    // The box offers the present number, so confirming it without a change leaves everything as it
    // was. An empty answer also keeps the present number and never clears it.
    const QString answer = ui::inputBox(QStringLiteral("Isikan Nomor KTP yang baru"),
                                        QStringLiteral("Pembetulan Nomor KTP"), txt_KTP->text());
    if (answer.isEmpty()) return;
    // An answer that reads as the number 0 ("0", "000") keeps the box.
    bool number = false;
    // Blanks are cut off for this test only. An answer such as "12a", or one with too many digits
    // for 64 bits, does not convert, number becomes false and the text is taken as typed.
    const qlonglong v = answer.trimmed().toLongLong(&number);
    if (number && v == 0) return;
    // Only the box changes here. The register keeps the old number until the form is saved.
    txt_KTP->setText(answer);
}

void Frm_IsiPenduduk::da8_Click() {
    // The menu toggled its own mark already; act on the state it had before the click.
    const bool wasChecked = !da8->isChecked();
    // Example: the mark was set and the user clicks. Qt clears it before this method runs, so
    // isChecked() is false, wasChecked is true, and the automatic names are switched off. From a
    // clear mark the same click leads to the other branch.
    if (wasChecked) {
        da8->setChecked(false);
        c_utofile->setValue(0);
        for (QWidget* w : std::initializer_list<QWidget*>{txt_file, txt_ttd, txt_exe, txt_ettd})
            w->setEnabled(true);
    } else {
        da8->setChecked(true);
        // The mark is already set while the question stands. Yes stores 2, names after the NIK;
        // any other answer stores 1, names after the register number. The question offers no way
        // to leave the names as they were.
        const ui::Answer a = ui::msgBox(
            QStringLiteral("File Photo berdasar \r\n") +
                ui::explainButtons({{ui::Answer::Yes, QStringLiteral("Nomor KTP")},
                                    {ui::Answer::No, QStringLiteral("Nomor Induk")}}),
            ui::YesNo | ui::Information);
        c_utofile->setValue(a == ui::Answer::Yes ? 2 : 1);
        for (QWidget* w : std::initializer_list<QWidget*>{txt_file, txt_ttd, txt_exe, txt_ettd})
            w->setEnabled(false);
        auto select = [&](QComboBox* box, int field) {
            const QString v = seting(field);
            // The same rule as at activation: an empty setting, a negative position or one past
            // the end of the list leaves the box as it is.
            const int pos = int(text::val(v));
            if (!v.isEmpty() && pos >= 0 && pos < box->count()) ui::setListIndex(box, pos);
        };
        select(txt_exe, Setingan::ExistensiPhoto);
        select(txt_ettd, Setingan::ExistensiTTD);
    }
    // Reached from both branches, so switching off is stored as 0 just as switching on is stored
    // as 1 or 2. The next activation then finds the state the clerk left.
    formfiles::storeSetting(setting_, {{Setingan::FileOtomatis, c_utofile->value()}},
                            QStringLiteral("Pilihan nama file photo"));
}

void Frm_IsiPenduduk::da10_Click() {
    // What is stored is the place of the chosen kind in its list, not the kind itself, and it is
    // read back as a place. Changing the order of that list would make stored settings point to
    // other kinds. Only the photo's kind is kept by this command.
    formfiles::storeSetting(setting_, {{Setingan::ExistensiPhoto, ui::listIndex(txt_exe)}},
                            QStringLiteral("Jenis file photo"));
}

void Frm_IsiPenduduk::da9_Click() {
    // The click has toggled the mark.
    const bool locked = da9->isChecked();
    // The lock only disables the three boxes and keeps their contents, so the same hamlet, RT and
    // RW can serve for the next entry. They still have to be filled for the timer to allow saving.
    for (QComboBox* c : {txt_dukuh, txt_rt, txt_rw}) c->setEnabled(!locked);
}

// The search window, for a resident, the father or the mother: the resident form waits,
// minimised, until the search hands a row over (nothing happens while no search is installed).
void Frm_IsiPenduduk::cariData() {
    // The search window is fetched before anything else changes. If there is none, the form must
    // not be minimised and disabled, since nothing would bring it back.
    ui::Form* cari = menutargets::get(QStringLiteral("Frm_cari"));
    if (!cari) return;
    setFormState(ui::WindowState::Minimized);
    // This text is the key to the whole hand-over: it has to equal the mode's text in Agi.cpp
    // exactly. That mode writes the chosen register number into this form and runs Proses, and its
    // restore step opens and enables the form again. The text is set before show(), so the window
    // knows its task when it appears.
    if (auto* l = cari->findChild<QLabel*>(QStringLiteral("l_index")))
        l->setText(QStringLiteral("Master Kependudukan"));
    cari->show();
    // The focus is set while the form is still enabled, because a disabled widget cannot take it.
    // The form is closed to input only afterwards, so the line below must stay last.
    txt_KTP->setFocus();
    setEnabled(false);
}

void Frm_IsiPenduduk::CARI_BAPAK() {
    // Follows the same steps as cariData with another mode. The chosen person is not loaded as the
    // shown resident: the branch for this mode fills the father's number, NIK, name and address,
    // and the resident's own boxes stay as they are.
    ui::Form* cari = menutargets::get(QStringLiteral("Frm_cari"));
    if (!cari) return;
    setFormState(ui::WindowState::Minimized);
    if (auto* l = cari->findChild<QLabel*>(QStringLiteral("l_index")))
        l->setText(QStringLiteral("Data Bapak"));
    cari->show();
    // The focus waits in the father's number box, but the restore step in Agi.cpp moves it to
    // txt_KTP when the search closes, for all three searches of this form.
    txt_indukbpk->setFocus();
    setEnabled(false);
}

void Frm_IsiPenduduk::CARI_IBU() {
    // The mother's search differs from the father's in the mode text and the box that gets the
    // focus. The three methods repeat the same order of steps, so a change to that order belongs
    // in all of them.
    ui::Form* cari = menutargets::get(QStringLiteral("Frm_cari"));
    if (!cari) return;
    setFormState(ui::WindowState::Minimized);
    if (auto* l = cari->findChild<QLabel*>(QStringLiteral("l_index")))
        l->setText(QStringLiteral("Data Ibu"));
    cari->show();
    txt_indukibu->setFocus();
    setEnabled(false);
}
