// The arrival form: controls, opening behind the gate, lists and defaults, closing, the timer,
// the numbering aids (register number, NIK, order in the family card), the RW and RT lists, the
// origin cascade, photo and signature, and the clearing procedure.

#include "events/Frm_Pendatang.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/FormFiles.h"
#include "common/IdBoxes.h"
#include "common/PersonLists.h"
#include "common/Layouts.h"
#include "common/LayoutsLookup.h"
#include "common/LayoutsRegion.h"
#include "common/Lists.h"
#include "common/NikSearch.h"
#include "common/Numbering.h"
#include "common/PictureTarget.h"
#include "common/Proposals.h"
#include "events/EventStep.h"
#include "events/HamletLists.h"
#include "events/NewResidentNik.h"
#include "events/OrangTua.h"
#include "events/PhotoFileMode.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/text/Dates.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Forms.h"
#include "platform/ui/PictureClipboard.h"
#include "platform/ui/Timer.h"
#include "shell/Frm_Pasword.h"
#include "shell/Menu_Utama.h"
#include "shell/MenuTargets.h"
#include "shell/PictureBrowser.h"

using events::step;

namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

// tempelPhoto and tempelTTD hold this word while Image1 or Image2 shows a pasted picture.
// Timer1_Timer compares against it before it loads a file preview, and popi3_Click and popa3_Click
// take the mark away.
const QString kTempel = QStringLiteral("tempel");
// The last character is tested by indekKTP, which builds a NIK only while Label1 ends in 1. Any
// other caption put into Label1 must keep to that rule; bersih writes this text back so that the
// next newcomer gets a NIK built again.
const QString kMarkUntouched = QStringLiteral("No. KTP        1");

// At most ten zeros go in front of the arrival form's register number.
constexpr int kMaxZeros = 10;

}  // namespace

// The controls come first, because wireEvents connects to the button, combo and picture pointers
// that buildControls fills. After that the form lives from two drivers: Form_Activate fills lists
// and defaults, guarded so that returning to the form repeats nothing harmful, and Timer1_Timer
// keeps file names, previews, the origin line and the buttons in step with the boxes.
Frm_Pendatang::Frm_Pendatang() : followers_(QString::fromUtf8(TemplatePendatang::Table)) {
    setObjectName(QStringLiteral("Frm_Pendatang"));
    setCaption(QStringLiteral("Warga Pendatang "));
    buildControls();
    wireEvents();
    wireKeys();
    // The timer runs once the gate has let the user in.
    Timer1 = new ui::Timer(this, [this] { Timer1_Timer(); }, 150, false);
    Timer1->setObjectName(QStringLiteral("Timer1"));
}

Frm_Pendatang::~Frm_Pendatang() = default;

// The result can be null when no main menu exists, and the callers test for that: captions then
// stay as built, and the region terms in the origin line become empty.
Menu_Utama* Frm_Pendatang::menu() { return forms::find<Menu_Utama>(); }

// ---------------------------------------------------------------------------------------------
// Controls

void Frm_Pendatang::buildControls() {
    namespace P = Penduduk;
    namespace D = Pendatang;
    // The widgets are made with the form as parent, so Qt deletes them with the form and the raw
    // pointers kept in the members need no delete.
    ui::FormBuilder make(this);
    // The newcomer's boxes go into the register row and the arrival row alike (the same widths
    // at 0-55); the origin boxes into the copy in the move file.
    const db::TableLayout& resident = layouts::penduduk();
    const db::TableLayout& arrival = layouts::pendatang();
    auto label = [&](const char* name, const QString& caption) { return make.label(name, caption); };
    auto line = [&](const char* name, const QString& tip = {}) {
        return tip.isEmpty() ? make.line(name) : make.line(name, tip);
    };
    auto combo = [&](const char* name, const QString& tip = {}) {
        QComboBox* c = make.combo(name);
        if (!tip.isEmpty()) c->setToolTip(tip);
        return c;
    };
    auto button = [&](const char* name, const QString& caption, const QString& tip = {}) {
        return make.button(name, caption, tip);
    };
    auto date = [&](const char* name, const QString& tip = {}) {
        ui::DatePicker* d = make.date(name);
        if (!tip.isEmpty()) d->setToolTip(tip);
        // The pickers start at today when the form is built.
        d->setValue(sys::now().date());
        return d;
    };
    auto rich = [this](const char* name) {
        // A rich text box used as an entry box of one line. Its height is held at 28 pixels, and
        // Tab moves on to the next box instead of putting a tab character into the text.
        auto* r = new ui::RichTextBox(this);
        r->setObjectName(q(name));
        r->setMaximumHeight(28);
        r->setTabChangesFocus(true);
        return r;
    };
    auto picture = [&](const char* name, const QString& tip = {}) {
        ui::PictureBox* p = make.picture(name, tip);
        p->setFixedSize(72, 88);
        return p;
    };

    // This hidden label holds the stage of the opening. It starts as New; Form_Activate opens the
    // gate and makes it OK, then loads the entry defaults and makes it UNLOAD, all in the first
    // activation. From the second activation on it reads UNLOAD, which is the condition for
    // applying the stored file naming mode. Changing one of these words means changing the
    // comparisons in Form_Activate too.
    l_kode = label("l_kode", QStringLiteral("New"));
    l_kode->hide();
    Label1 = label("Label1", kMarkUntouched);
    Label23 = label("Label23", QStringLiteral("Nomor surat datang "));
    Label26 = label("Label26", QStringLiteral("/"));
    Label35 = label("Label35", QStringLiteral("Dukuh"));
    Label54 = label("Label54", QStringLiteral("Dukuh"));
    Label42 = label("Label42", QStringLiteral("Kec."));
    Label39 = label("Label39", QStringLiteral("Kab."));
    Label40 = label("Label40", QStringLiteral("Prop."));
    // The text is a placeholder. Form_Activate replaces it with three lines taken from the main
    // menu's panels and today's date.
    l_hari = label("l_hari", QStringLiteral("Minggu Pahing"));
    l_hari->setAlignment(Qt::AlignCenter);
    l_jam = ui::FormBuilder(this).clock("l_jam");

    // The newcomer.
    txt_Induk = ui::bindField(line("txt_Induk"), resident, P::NoInduk);
    txt_KTP = ui::bindField(line("txt_KTP"), resident, P::KTP);
    txt_KTP->setMinimumWidth(150);
    TXT_NAMA = ui::bindField(line("TXT_NAMA", QStringLiteral("Isikan nama pendatang")), resident, P::Nama);
    txt_gelardpn = ui::bindField(combo("txt_gelardpn", QStringLiteral("Gelar Depan Pendatang")),
                                 resident, P::GelarDepan);
    txt_gelarblk = ui::bindField(combo("txt_gelarblk", QStringLiteral("Gelar Belakang Pendatang")),
                                 resident, P::GelarBelakang);
    txt_tempatlhr = ui::bindField(combo("txt_tempatlhr", QStringLiteral("Tempat Lahir yang datang")),
                                  resident, P::TempatLahir);
    txt_tgllhr = date("txt_tgllhr", QStringLiteral("Tanggal lahir"));
    txt_kelamin = ui::notStored(combo("txt_kelamin", QStringLiteral("Jenis Kelamin [L/P]")));   // its code is kept
    txt_darah = ui::bindField(combo("txt_darah", QStringLiteral("Golongan darah")), resident, P::GolDarah);
    txt_noakte = ui::bindField(line("txt_noakte", QStringLiteral("No Akta Kelahiran")),
                               resident, P::NoAkteKelahiran);
    txt_agama = ui::bindField(combo("txt_agama", QStringLiteral("Agama")), resident, P::Agama);
    txt_status = ui::bindField(combo("txt_status", QStringLiteral("Status Perkawinan")), resident, P::Status);
    txt_nostatus = ui::bindField(line("txt_nostatus", QStringLiteral("Nomor Surat Kawin / Cerai")),
                                 resident, P::NoStatus);
    // The number and the date of the marriage or divorce paper are bound to the same register
    // column, NoStatus, so a change to that column concerns both boxes. The photo and signature
    // boxes are paired in the same way: file name and file kind share FilePhoto, and FileTTD.
    txt_tglnikah = ui::bindField(line("txt_tglnikah", QStringLiteral("Tanggal Surat Kawin / Cerai")),
                                 resident, P::NoStatus);
    txt_nostatus->setPlaceholderText(QStringLiteral("No. Surat"));
    txt_tglnikah->setPlaceholderText(QStringLiteral("Tgl Surat"));
    txt_pendidikan = ui::bindField(combo("txt_pendidikan", QStringLiteral("Pendidikan Terakhir")),
                                   resident, P::Pendidikan);
    txt_tempatdidik = ui::bindField(line("txt_tempatdidik", QStringLiteral("Nama Sekolahan Terakhir")),
                                    resident, P::SekolahTerakhir);
    txt_pekerjaan = ui::bindField(combo("txt_pekerjaan", QStringLiteral("Pekerjaan pendatang")),
                                  resident, P::Pekerjaan);
    txt_tempatkerja = ui::bindField(line("txt_tempatkerja", QStringLiteral("Tempat Bekerja")),
                                    resident, P::TempatKerja);
    txt_warga = ui::bindField(combo("txt_warga", QStringLiteral("Kewarganegaraan")), resident, P::Kewargaan);
    txt_suku = ui::bindField(combo("txt_suku", QStringLiteral("Suku")), resident, P::Suku);
    txt_kelainan = ui::bindField(combo("txt_kelainan", QStringLiteral("Kelainan khusus yang dimiliki")),
                                 resident, P::KelainanKhusus);
    txt_nosbkri = ui::bindField(line("txt_nosbkri"), resident, P::NoSBKRI);
    txt_skppt = ui::bindField(line("txt_skppt"), resident, P::NoSKPPT);
    txt_NIOasing = ui::bindField(line("txt_NIOasing"), resident, P::NoIndukAsing);
    txt_tempatasal = ui::bindField(line("txt_tempatasal"), arrival, D::AlamatAsal);

    // Parents.
    txt_indukbpk = ui::bindField(line("txt_indukbpk", QStringLiteral("No Induk Bapak")),
                                 resident, P::NoIndukBapak);
    txt_ktpbpk = ui::bindField(line("txt_ktpbpk", QStringLiteral("NIK Bapak")), resident, P::NoKTPBapak);
    txt_namabpk = ui::bindField(line("txt_namabpk", QStringLiteral("Nama Bapak")), resident, P::NamaBapak);
    txt_alamatbpk = ui::bindField(line("txt_alamatbpk", QStringLiteral("Alamat Bapak")),
                                  resident, P::AlamatBapak);
    txt_indukibu = ui::bindField(line("txt_indukibu", QStringLiteral("Induk Ibu")), resident, P::NoIndukIbu);
    txt_ktpibu = ui::bindField(line("txt_ktpibu", QStringLiteral("NIK Ibu")), resident, P::NIKIbu);
    txt_namaibu = ui::bindField(line("txt_namaibu", QStringLiteral("Nama Ibu")), resident, P::NamaIbu);
    txt_alamatibu = ui::bindField(line("txt_alamatibu", QStringLiteral("Alamat Ibu")),
                                  resident, P::AlamatIbu);
    Image3 = picture("Image3");
    Image4 = picture("Image4");

    // Domicile.
    txt_nokk = ui::bindField(line("txt_nokk"), resident, P::NoKK);
    txt_urutkk = ui::bindField(combo("txt_urutkk"), resident, P::UrutKK);
    txt_posisi = ui::notStored(combo("txt_posisi"));   // its entry's place is kept
    TXT_ALAMAT = ui::bindField(line("TXT_ALAMAT"), resident, P::Alamat);
    txt_rt = ui::bindField(combo("txt_rt"), resident, P::RT);
    txt_rw = ui::bindField(combo("txt_rw"), resident, P::RW);
    txt_dukuh = ui::bindField(combo("txt_dukuh"), resident, P::Dukuh);
    txt_desa = ui::bindField(line("txt_desa"), resident, P::Desa);
    txt_kecamatan = ui::bindField(line("txt_kecamatan"), resident, P::Kecamatan);
    txt_kabupaten = ui::bindField(line("txt_kabupaten"), resident, P::Kabupaten);
    txt_propinsi = ui::bindField(line("txt_propinsi"), resident, P::Propinsi);
    txt_kodepos = ui::bindField(line("txt_kodepos"), resident, P::KodePOS);
    // The village's own region is not typed here. proposals::region supplies it from the settings
    // row at each activation, and fillFirstActivation reads txt_desa afterwards.
    for (QLineEdit* own : {txt_desa, txt_kecamatan, txt_kabupaten, txt_propinsi}) own->setReadOnly(true);
    txt_rumah = ui::bindField(line("txt_rumah"), arrival, D::TinggalDiRumah);
    txt_ket1 = ui::bindField(line("txt_ket1", QStringLiteral("No. Suat keterangan bahwa orang tersebut telah "
                                                             "diterima [asal surat kabupaten/RT/lainnya]")),
                             resident, P::Keterangan);
    txt_folder = ui::bindField(line("txt_folder", QStringLiteral("Folder Photo")),
                               resident, P::FolderPhotoDanTTD);
    txt_file = ui::bindField(line("txt_file", QStringLiteral("File Photo")), resident, P::FilePhoto);
    txt_exe = ui::bindField(combo("txt_exe"), resident, P::FilePhoto);
    txt_ttd = ui::bindField(line("txt_ttd", QStringLiteral("File Tanda tangan")), resident, P::FileTTD);
    txt_ettd = ui::bindField(combo("txt_ettd"), resident, P::FileTTD);
    idboxes::nik({txt_KTP, txt_ktpbpk, txt_ktpibu, txt_nokk});
    idboxes::photoFiles({txt_file, txt_ttd});
    // The box stands for the naming mode kept in the setting FileOtomatis. It can be changed by a
    // click or from code, and utofileSetting_ tells the two apart.
    c_utofile = make.check3("c_utofile", QStringLiteral("Nama File Foto dan ttd Automatis"),
                            QStringLiteral("Memerintah file pengisian file photo"));
    Image1 = picture("Image1", QStringLiteral("Klik sini untuk mengisi photo"));
    Image2 = picture("Image2", QStringLiteral("Klik sini untuk mengisi Tanda Tangan"));
    DBGrid1 = new ui::BoundGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setMinimumHeight(80);

    // Origin and moving letter.
    t_neg7 = ui::bindField(line("t_neg7", QStringLiteral("Negara Asal")), arrival, P::NoIndukAsing);
    t_neg7->setText(QStringLiteral("Indonesia"));
    t_prop7 = ui::bindField(combo("t_prop7", QStringLiteral("Propinsi Asal")), arrival, P::Propinsi);
    // This list runs parallel to t_prop7: entry 4 here is the code of entry 4 there. Form_Activate
    // fills both in one loop and adKab relies on equal positions, so neither list may be sorted,
    // filtered or extended alone.
    t_propin7 = ui::notStored(combo("t_propin7"));   // the code of the province chosen
    t_propin7->hide();
    t_kab7 = ui::bindField(combo("t_kab7", QStringLiteral("Kabupaten Asal")), arrival, P::Kabupaten);
    t_kec7 = ui::bindField(combo("t_kec7", QStringLiteral("Kecamatan Asal")), arrival, P::Kecamatan);
    ket_desa7 = ui::notStored(combo("ket_desa7"));   // a word of the origin line
    ket_desa7->addItems({QStringLiteral("Ds."), QStringLiteral("Kel.")});
    ket_desa7->setCurrentIndex(0);
    ket_desa7->setMinimumContentsLength(4);
    t_desa7 = ui::bindField(combo("t_desa7", QStringLiteral("Desa Asal")), arrival, P::Desa);
    t_dukuh7 = ui::bindField(combo("t_dukuh7", QStringLiteral("Dukuh Asal")), arrival, P::Dukuh);
    t_rt7 = ui::bindField(line("t_rt7", QStringLiteral("RT Asal")), arrival, P::RT);
    t_rw7 = ui::bindField(line("t_rw7", QStringLiteral("RW asal")), arrival, P::RW);
    t_al7 = rich("t_al7");
    t_kkasal = rich("t_kkasal");
    t_nkkasal = rich("t_nkkasal");
    nik_kkASAL = rich("nik_kkASAL");
    txt_tglSurat = date("txt_tglSurat");
    txt_nosurat = ui::bindField(line("txt_nosurat"), arrival, D::NoSuratPindah);
    txt_alasan = ui::bindField(combo("txt_alasan"), arrival, D::AlasanDatang);
    l_ud = ui::notStored(line("l_ud"));   // the running part of the arrival letter's number
    l_ud->setMaximumWidth(70);

    // Buttons.
    Simpan = button("Simpan", QStringLiteral("Simpan"));
    CAri = button("CAri", QStringLiteral("Mencari"), QStringLiteral("Mencari data "));
    cmd_akir = button("cmd_akir", QStringLiteral("Lihat No.Induk Terakhir"),
                      QStringLiteral("CAri Nomor Induk terakir dalam Desa"));
    Command1 = button("Command1", QStringLiteral("Data Ayah"), QStringLiteral("Mengambil data ayah"));
    Command2 = button("Command2", QStringLiteral("Data ibu"), QStringLiteral("Mengmbil data Ibu"));
    Command3 = button("Command3", QStringLiteral("Proses"),
                      QStringLiteral("Proses data yang telah diisikan pada Induk dan KTP"));
    Command4 = button("Command4", QStringLiteral("Keluar"), QStringLiteral("Keluar dari Menu Pendatang."));
    Command5 = button("Command5", QStringLiteral("Batal"), QStringLiteral("Mengosongkan tampilan"));
    Command6 = button("Command6", QStringLiteral("Automatis"));
    Command7 = button("Command7", QStringLiteral("Panggil no.KK"), QStringLiteral("Mengambil data ayah"));
    Command8 = button("Command8", QStringLiteral("Ke Ecxel"),
                      QStringLiteral("Melakukan pencetakan sebelum disimpan / cetak ulang tapi isikan "
                                     "data dulu/kembali"));
    Command9 = button("Command9", QStringLiteral("Pengikut"));
    // Both buttons start disabled. Timer1_Timer turns them on once the required boxes have text,
    // so nothing can be saved before the timer has run.
    Simpan->setEnabled(false);
    Command5->setEnabled(false);

    // Picture menus.
    pop1 = new QMenu(QStringLiteral("Menu 1"), this);
    pop1->setObjectName(QStringLiteral("pop1"));
    popi1 = pop1->addAction(QStringLiteral("Ambil Gambar photo"));
    popi2 = pop1->addAction(QStringLiteral("Tempel Photo dari Clipboard"));
    pop1->addSeparator();
    popi3 = pop1->addAction(QStringLiteral("Kosongkan Foto"));
    pop2 = new QMenu(QStringLiteral("Menu 2"), this);
    pop2->setObjectName(QStringLiteral("pop2"));
    popa1 = pop2->addAction(QStringLiteral("Ambil gambar tanda tangan"));
    popa2 = pop2->addAction(QStringLiteral("Tempel tanda tangan dari clipboard"));
    pop2->addSeparator();
    popa3 = pop2->addAction(QStringLiteral("Kosongkan gambar Tanda tangan"));
    popi1->setObjectName(QStringLiteral("popi1"));
    popi2->setObjectName(QStringLiteral("popi2"));
    popi3->setObjectName(QStringLiteral("popi3"));
    popa1->setObjectName(QStringLiteral("popa1"));
    popa2->setObjectName(QStringLiteral("popa2"));
    popa3->setObjectName(QStringLiteral("popa3"));
    // Taking a picture goes through the picture browser, when it is part of the program.
    popi1->setEnabled(menutargets::isWired(QStringLiteral("frm_picture")));
    popa1->setEnabled(popi1->isEnabled());

    // Layout: the person and parents on the left, domicile in the middle, origin on the right.
    auto* root = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    head->addWidget(Label23);
    head->addWidget(l_ud);
    head->addWidget(Label26);
    head->addStretch(1);
    // The label is built with a single slash, but Form_Activate later puts the letter code and the
    // year behind it. The minimum width reserves that room from the start.
    Label26->setMinimumWidth(110);
    // Room for the three lines that Form_Activate writes, plus 4 pixels. With a font height of 16
    // this gives 16 * 3 + 4 = 52 pixels, so the layout does not jump when the short placeholder is
    // replaced.
    l_hari->setMinimumHeight(l_hari->fontMetrics().height() * 3 + 4);
    root->addLayout(head);
    auto* columns = new QHBoxLayout;
    root->addLayout(columns, 1);

    auto group = [this](const char* name, const QString& title) {
        auto* g = new QGroupBox(title, this);
        g->setObjectName(q(name));
        return g;
    };
    auto cap = [this](const QString& text) { return new QLabel(text, this); };
    // The grids have a caption column and two box columns. The default span of 2 fills both box
    // columns; a span of 1 leaves column 2 free for a button, as in the rows for the register
    // number and the NIK.
    auto add = [](QGridLayout* l, int row, QWidget* caption, QWidget* box, int span = 2) {
        l->addWidget(caption, row, 0);
        l->addWidget(box, row, 1, 1, span);
    };
    // The layout is returned without a parent. The caller must hand it to addLayout, which takes
    // ownership; it may add more widgets first, as the row with the three foreigner numbers does.
    auto pair = [this](QWidget* a, QWidget* b, const QString& between = {}) {
        auto* h = new QHBoxLayout;
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(a, 1);
        if (!between.isEmpty()) h->addWidget(new QLabel(between, this));
        h->addWidget(b, 1);
        return h;
    };

    // Person.
    Frame1 = group("Frame1", QString());
    {
        auto* l = new QGridLayout(Frame1);
        // r is the current row and is raised by the last widget placed in a row. A line that uses
        // plain r shares its row with the next one, so when a widget is added the r++ must stay on
        // the last of the row, or boxes land on top of each other.
        int r = 0;
        add(l, r, label("Label12", QStringLiteral("No. Induk")), txt_Induk, 1);
        l->addWidget(cmd_akir, r++, 2);
        add(l, r, Label1, txt_KTP, 1);
        l->addWidget(Command3, r++, 2);
        add(l, r, label("Label11", QStringLiteral("Nama")), TXT_NAMA, 1);
        l->addWidget(CAri, r++, 2);
        l->addWidget(label("Label7", QStringLiteral("Gelar Depan")), r, 0);
        {
            auto* h = new QHBoxLayout;
            h->setContentsMargins(0, 0, 0, 0);
            h->addWidget(txt_gelardpn, 1);
            h->addWidget(label("Label3", QStringLiteral("Gelar Belakang")));
            h->addWidget(txt_gelarblk, 1);
            l->addLayout(h, r++, 1, 1, 2);
        }
        l->addWidget(label("Label8", QStringLiteral("Tempat lahir / Tgl lahir")), r, 0);
        l->addLayout(pair(txt_tempatlhr, txt_tgllhr), r++, 1, 1, 2);
        l->addWidget(label("Label29", QStringLiteral("J. Kelamin")), r, 0);
        {
            auto* h = new QHBoxLayout;
            h->setContentsMargins(0, 0, 0, 0);
            h->addWidget(txt_kelamin, 1);
            h->addWidget(label("Label6", QStringLiteral("Gol Darah")));
            h->addWidget(txt_darah, 1);
            l->addLayout(h, r++, 1, 1, 2);
        }
        // Two short boxes to a row, so that the column fits the office laptop's screen.
        l->addWidget(label("Label25", QStringLiteral("No Akte Kelahiran")), r, 0);
        {
            auto* h = new QHBoxLayout;
            h->setContentsMargins(0, 0, 0, 0);
            h->addWidget(txt_noakte, 1);
            h->addWidget(label("Label27", QStringLiteral("A g a m a")));
            h->addWidget(txt_agama, 1);
            l->addLayout(h, r++, 1, 1, 2);
        }
        l->addWidget(label("Label32", QStringLiteral("S t a t u s ")), r, 0);
        l->addLayout(pair(txt_status, txt_nostatus), r, 1);
        l->addWidget(txt_tglnikah, r++, 2);
        l->addWidget(label("Label28", QStringLiteral("Pendidikan ")), r, 0);
        l->addLayout(pair(txt_pendidikan, txt_tempatdidik), r++, 1, 1, 2);
        l->addWidget(label("Label46", QStringLiteral("Pekerjaan")), r, 0);
        l->addLayout(pair(txt_pekerjaan, txt_tempatkerja), r++, 1, 1, 2);
        l->addWidget(label("Label44", QStringLiteral("warganegara")), r, 0);
        {
            auto* h = new QHBoxLayout;
            h->setContentsMargins(0, 0, 0, 0);
            h->addWidget(txt_warga, 1);
            h->addWidget(label("Label15", QStringLiteral("Suku")));
            h->addWidget(txt_suku, 1);
            l->addLayout(h, r++, 1, 1, 2);
        }
        add(l, r++, label("Label52", QStringLiteral("Kelainan Khusus")), txt_kelainan);
        l->addWidget(cap(QStringLiteral("SBKRI / SKPPT / No.Induk Asing")), r, 0);
        {
            auto* h = pair(txt_nosbkri, txt_skppt);
            h->addWidget(txt_NIOasing, 1);
            l->addLayout(h, r++, 1, 1, 2);
        }
        add(l, r++, label("Label51", QStringLiteral("Alamat Asal")), txt_tempatasal);
    }
    auto* left = new QVBoxLayout;
    left->addWidget(Frame1);
    auto parentBox = [&](const char* name, const QString& title, QLineEdit* induk, QLineEdit* ktp,
                         QLineEdit* nama, QLineEdit* alamat, ui::PictureBox* photo,
                         QPushButton* pick) {
        // Both parents get the same frame. The picture stands in column 3 across the four rows,
        // and it is made smaller here than the 72 by 88 that the picture helper gave it, because
        // the second fixed size replaces the first.
        auto* g = group(name, title);
        auto* l = new QGridLayout(g);
        add(l, 0, cap(QStringLiteral("No. Induk")), induk, 1);
        l->addWidget(pick, 0, 2);
        add(l, 1, cap(QStringLiteral("No. KTP")), ktp);
        add(l, 2, cap(QStringLiteral("Nama")), nama);
        add(l, 3, cap(QStringLiteral("Alamat")), alamat);
        l->addWidget(photo, 0, 3, 4, 1, Qt::AlignTop);
        photo->setFixedSize(56, 68);
        left->addWidget(g);
    };
    parentBox("Frame2", QStringLiteral("Data Ayah"), txt_indukbpk, txt_ktpbpk, txt_namabpk,
              txt_alamatbpk, Image3, Command1);
    parentBox("Frame3", QStringLiteral("Data Ibu"), txt_indukibu, txt_ktpibu, txt_namaibu,
              txt_alamatibu, Image4, Command2);
    columns->addLayout(left, 5);

    // Domicile.
    auto* dom = group("Frame4", QStringLiteral("Data Domisili  sekarang / yang dituju"));
    {
        auto* l = new QGridLayout(dom);
        int r = 0;
        add(l, r, label("Label38", QStringLiteral("Kartu Keluarga")), txt_nokk, 1);
        l->addWidget(Command7, r++, 2);
        add(l, r, label("Label4", QStringLiteral("No Urut KK")), txt_urutkk, 1);
        l->addWidget(Command6, r++, 2);
        add(l, r++, label("Label13", QStringLiteral("Posisi dlm Kluarga")), txt_posisi);
        add(l, r++, Label35, txt_dukuh);
        l->addWidget(label("Label36", QStringLiteral("RW                  RT")), r, 0);
        l->addLayout(pair(txt_rw, txt_rt), r++, 1, 1, 2);
        add(l, r++, label("Label34", QStringLiteral("Jalan")), TXT_ALAMAT);
        add(l, r++, cap(QStringLiteral("Desa")), txt_desa);
        add(l, r++, cap(QStringLiteral("Kecamatan")), txt_kecamatan);
        add(l, r++, cap(QStringLiteral("Kabupaten")), txt_kabupaten);
        add(l, r++, cap(QStringLiteral("Propinsi")), txt_propinsi);
        add(l, r++, cap(QStringLiteral("Kode Pos")), txt_kodepos);
        add(l, r++, label("Label22", QStringLiteral("Tinggal di rumah")), txt_rumah);
        add(l, r++, label("Label14", QStringLiteral("No.Surat pengantar datang")), txt_ket1);
        add(l, r++, label("Label20", QStringLiteral("Folder Photo")), txt_folder);
        l->addWidget(cap(QStringLiteral("File Photo / TTD")), r, 0);
        {
            // The photo's file above the signature's: each name (a whole NIK) shows beside its
            // kind within the frame's width.
            auto* h = new QGridLayout;
            h->setContentsMargins(0, 0, 0, 0);
            h->addWidget(txt_file, 0, 0);
            h->addWidget(txt_exe, 0, 1);
            h->addWidget(txt_ttd, 1, 0);
            h->addWidget(txt_ettd, 1, 1);
            h->setColumnStretch(0, 2);
            h->setColumnStretch(1, 1);
            l->addLayout(h, r++, 1, 1, 2);
        }
        l->addWidget(c_utofile, r++, 0, 1, 3);
        auto* pics = new QHBoxLayout;
        pics->addWidget(Image1);
        pics->addWidget(Image2);
        pics->addStretch(1);
        l->addLayout(pics, r++, 0, 1, 3);
        l->addWidget(label("Label10", QStringLiteral("No.")), r, 0);
        l->addWidget(Command9, r++, 1, 1, 2);
        l->addWidget(DBGrid1, r++, 0, 1, 3);
    }
    columns->addWidget(dom, 4);

    // Origin.
    auto* org = group("Frame5", QStringLiteral("Data Surat Menyurat Daerah Asal"));
    {
        auto* l = new QGridLayout(org);
        int r = 0;
        add(l, r++, cap(QStringLiteral("Tanggal Surat Pindah")), txt_tglSurat);
        add(l, r++, cap(QStringLiteral("Nomor Surat Pindah")), txt_nosurat);
        add(l, r++, cap(QStringLiteral("Alasan berdasar surat Pindah")), txt_alasan);
        add(l, r++, label("Label45", QStringLiteral("Negara")), t_neg7);
        add(l, r++, Label40, t_prop7);
        add(l, r++, Label39, t_kab7);
        add(l, r++, Label42, t_kec7);
        l->addWidget(ket_desa7, r, 0);
        l->addWidget(t_desa7, r++, 1, 1, 2);
        add(l, r++, Label54, t_dukuh7);
        l->addWidget(label("Label55", QStringLiteral("RT          RW")), r, 0);
        l->addLayout(pair(t_rt7, t_rw7), r++, 1, 1, 2);
        add(l, r++, cap(QStringLiteral("Jalan Asal")), t_al7);
        add(l, r++, cap(QStringLiteral("No. KK Asal")), t_kkasal);
        add(l, r++, cap(QStringLiteral("Nama Kepala Keluarga Asal")), t_nkkasal);
        add(l, r++, cap(QStringLiteral("NIK Kepala Keluarga Asal")), nik_kkASAL);
        // After the last r++ the counter points at the row below the last box. Giving that empty
        // row the stretch lets it take the spare height, so the boxes stay together at the top.
        l->setRowStretch(r, 1);
        // Long captions take two lines, so that the boxes get the room: a card number or a NIK
        // of sixteen digits shows on one line.
        for (QLabel* c : org->findChildren<QLabel*>())
            if (c->text().size() > 20) c->setWordWrap(true);
        idboxes::nik({t_kkasal, nik_kkASAL});
    }
    auto* right = new QVBoxLayout;
    right->addWidget(org, 1);
    // The day with its market day and the time, above the buttons.
    auto* today = new QHBoxLayout;
    today->addStretch(1);
    today->addWidget(l_hari);
    today->addWidget(l_jam);
    right->addLayout(today);
    auto* buttons = new QGridLayout;
    buttons->addWidget(Simpan, 0, 0);
    buttons->addWidget(Command5, 0, 1);
    buttons->addWidget(Command8, 1, 0);
    buttons->addWidget(Command4, 1, 1);
    right->addLayout(buttons);
    columns->addLayout(right, 4);
}

// The lambdas are connected with the form as context object, so Qt drops the connections when the
// form is destroyed and no handler runs on a dead form.
void Frm_Pendatang::wireEvents() {
    connect(Simpan, &QPushButton::clicked, this, [this] { Simpan_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Proses(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { AUTOURUTKK(); });
    connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
    connect(Command9, &QPushButton::clicked, this, [this] { Command9_Click(); });
    connect(cmd_akir, &QPushButton::clicked, this, [this] { indukAkir(); });
    connect(CAri, &QPushButton::clicked, this, [this] { openPicker(QStringLiteral("Pendatang"), txt_KTP); });
    connect(Command1, &QPushButton::clicked, this,
            [this] { openPicker(QStringLiteral("Bapak Pendatang"), txt_indukbpk); });
    connect(Command2, &QPushButton::clicked, this,
            [this] { openPicker(QStringLiteral("Ibu Pendatang"), txt_indukibu); });
    connect(Command7, &QPushButton::clicked, this,
            [this] { openPicker(QStringLiteral("Pendatangnokk"), txt_posisi); });
    // stateChanged also fires when the program sets the box, not just on a click. Form_Activate
    // therefore raises utofileSetting_ around its own change, and c_utofile_Click passes that flag
    // on.
    connect(c_utofile, &QCheckBox::stateChanged, this, [this] { c_utofile_Click(); });
    connect(popi1, &QAction::triggered, this, [this] { popi1_Click(); });
    connect(popa1, &QAction::triggered, this, [this] { popa1_Click(); });
    connect(popi2, &QAction::triggered, this, [this] { popi2_Click(); });
    connect(popi3, &QAction::triggered, this, [this] { popi3_Click(); });
    connect(popa2, &QAction::triggered, this, [this] { popa2_Click(); });
    connect(popa3, &QAction::triggered, this, [this] { popa3_Click(); });
    // A change of the birth date, and a click on its box, build the NIK; a day its month does
    // not have builds none (the date box says so itself).
    const auto birthDate = [this] {
        // indekKTP can open a warning and move the focus. A date that changes while the form is
        // hidden or closing must not set that off, so the handler looks at the form's state first.
        if (isVisible() && !isUnloading() && !txt_tgllhr->isImpossible()) indekKTP();
    };
    connect(txt_tgllhr, &ui::DatePicker::valueChanged, this, birthDate);
    connect(txt_tgllhr, &ui::DatePicker::clicked, this, birthDate);
    // The origin cascade: a pick fills the level below; typing a province offers every regency.
    connect(t_prop7, &QComboBox::editTextChanged, this, [this] { adKab(); });
    ui::onComboClick(t_prop7, [this] { adKab(); });
    ui::onComboClick(t_kab7, [this] { t_kab7_Click(); });
    ui::onComboClick(t_kec7, [this] { aDesa(); });
    ui::onComboClick(t_desa7, [this] { t_desa7_Click(); });
    // Choices in the own address and person lists.
    ui::onComboClick(txt_dukuh, [this] { ruDukuh(); });
    ui::onComboClick(txt_rw, [this] { ruRw(); });
    ui::onComboClick(txt_rt, [this] { moveFocus(TXT_ALAMAT); });
    ui::onComboClick(txt_kelamin, [this] { indekKTP(); });
    ui::onComboClick(txt_pekerjaan, [this] { moveFocus(txt_tempatkerja); });
    ui::onComboClick(txt_pendidikan, [this] { moveFocus(txt_tempatdidik); });
    ui::onComboClick(txt_status, [this] { moveFocus(txt_nostatus); });
    Image1->installEventFilter(this);
    Image2->installEventFilter(this);
}

bool Frm_Pendatang::eventFilter(QObject* watched, QEvent* event) {
    // The menu opens on the release of whichever mouse button was used. popup returns at once and
    // does not wait for a choice, so the event still goes on to the base class and the picture box
    // handles it as usual.
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == Image1) pop1->popup(QCursor::pos());
        if (watched == Image2) pop2->popup(QCursor::pos());
    }
    return ui::Form::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Data files

db::Database* Frm_Pendatang::penduduk() { return formfiles::openOnce(penduduk_, dbfile::Penduduk); }

// The settings file is held in setting_ for the life of the form. The callers test the pointer,
// since a file that could not be opened must leave the boxes as they are and not stop the form.
db::Database* Frm_Pendatang::setting() { return formfiles::openOnce(setting_, dbfile::Setting); }

// The row may be empty or shorter than a field number asks for. Callers that index it themselves
// check the size first and take an empty text for a missing field.
std::vector<QVariant> Frm_Pendatang::setingRow() { return formfiles::setinganRow(setting()); }

QString Frm_Pendatang::seting(int field) { return formfiles::setinganText(setting(), field); }

// ---------------------------------------------------------------------------------------------
// Opening, activation, closing

void Frm_Pendatang::Form_Load() {
    resize(1280, 780);
    // The followers table is taken for this arrival: the form keeps only the followers parked
    // for it, so an arrival open in another program keeps its own. Rows of an earlier run that
    // ended without closing the form are nobody's followers; they go when no program has an
    // arrival open.
    step([&] {
        // If the register cannot be opened now, nothing is taken here and takeFollower tries again
        // when the first follower arrives.
        if (db::Database* d = penduduk()) followers_.take(*d);
    });
}

// Runs each time the form becomes active, so each step either repeats harmlessly or is guarded by
// an empty box, l_kode or listsFilled_. The order matters: the region is set before the lists,
// because fillFirstActivation reads txt_desa; the lists come before the file kinds, because
// filling them clears those boxes; and DEFASET comes after the lists, because its defaults are
// positions in them.
void Frm_Pendatang::Form_Activate() {
    Menu_Utama* m = menu();
    // 1. Region terms.
    if (m) {
        // The hamlet term goes to the own address and to the origin alike. origin() reads the same
        // panel and toolbar texts, so the captions and the composed address use the same words.
        Label35->setText(m->panel(13));
        Label54->setText(m->panel(13));
        Label42->setText(m->toolbar4(3));
        Label39->setText(m->toolbar4(6));
        Label40->setText(m->toolbar4(8));
    }
    // 2. The date pickers start at today when the form is built; a date set stays.
    // 3. The main menu waits behind the form.
    if (m) {
        // The menu is disabled as well as minimized, so it takes no input while the form is open.
        // Form_Unload undoes both; a new way of closing the form must pass through there, or the
        // menu stays locked.
        m->setEnabled(false);
        m->setFormState(ui::WindowState::Minimized);
    }
    // 4. Provinces of origin, while none is chosen.
    if (t_prop7->currentText().isEmpty()) {
        step([&] {
            auto st = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Settatik)));
            const auto rows = st->select(QString::fromUtf8(wilayah::Propinsi::Table));
            // The first entry added to an empty combo becomes the current one and changes its edit
            // text. Without the blocker this would run adKab in the middle of the filling, while
            // the list of codes is still incomplete.
            const QSignalBlocker quiet(t_prop7);
            t_prop7->clear();
            t_propin7->clear();
            for (const auto& r : rows) {
                t_prop7->addItem(db::asText(r[wilayah::Propinsi::Nama]));
                t_propin7->addItem(db::asText(r[wilayah::Propinsi::Kode]));
            }
            // Adding entries has selected the first province. Index -1 and an empty text take that
            // back, so that no origin is claimed which the clerk did not choose.
            t_prop7->setCurrentIndex(-1);
            t_prop7->setEditText(QString());
        });
    }
    const std::vector<QVariant> s = setingRow();
    const auto set = [&](int f) { return f < int(s.size()) ? db::asText(s[f]) : QString(); };
    // 5, 6. Running number and the letter number around it.
    step([&] {
        auto log = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Desalog)));
        // A number already in the box, typed or proposed, stays when the clerk returns to the
        // form. Only an empty box gets the stored counter, and proposedUd_ then keeps that
        // proposal apart from the box, which can still be edited.
        if (l_ud->text().isEmpty()) {
            const auto n = log->select(QString::fromUtf8(NomorSurat::Table), {}, {}, 1);
            if (!n.empty())
                l_ud->setText(db::asText(n.front()[NomorSurat::counter(JenisSurat::Pendatang)]));
            proposedUd_ = l_ud->text();
        }
        const auto k = log->select(QString::fromUtf8(SetingSurat::Table), {}, {}, 1);
        const QString code =
            k.empty() ? QString() : db::asText(k.front()[SetingSurat::indexCode(JenisSurat::Pendatang)]);
        // Label23, l_ud and Label26 together read as one letter number. With index code 470,
        // running number 12, letter code DS and the year 2024 the head shows "Nomor surat datang
        // 470/", then 12 in the box, then "/DS/2024".
        Label23->setText(QStringLiteral("Nomor surat datang ") + code + QLatin1Char('/'));
    });
    Label26->setText(QLatin1Char('/') + set(Setingan::KodeSurat) + QLatin1Char('/') +
                     QString::number(sys::now().date().year()));
    // 7. Caption.
    if (m) setCaption(m->caption());
    // 8. Day label.
    if (m)
        l_hari->setText(QStringLiteral("Pada hari ini \r\n") + m->panel(4) + QLatin1Char(' ') +
                        m->panel(5) + QStringLiteral("\r\n") +
                        text::format(sys::now().date(), QStringLiteral("dd mmm yyyy")));
    // Coming back to the form changes nothing the clerk typed or a look-up showed: the
    // settings' values below go only into boxes that are empty or that nobody typed in.
    // 9. Prefixes.
    proposals::intoEmpty({txt_nokk}, set(Setingan::AwalanKK));
    proposals::intoEmpty({txt_KTP, txt_ktpbpk, txt_ktpibu}, set(Setingan::AwalanNIK));
    // 10. The village's own region.
    proposals::region(txt_desa, txt_kecamatan, txt_kabupaten, txt_propinsi, s);
    // 11. The gate, at the first activation of each opening.
    if (l_kode->text() == QLatin1String("New")) {
        // The form is shown but locked until the user has passed the gate. l_kode leaves New in
        // the same block, so activating the form again while the gate is open does not bring up a
        // second one.
        auto* gate = forms::get<Frm_Pasword>();
        gate->show();
        gate->l_index->setText(QStringLiteral("datang"));
        setEnabled(false);
        l_kode->setText(QStringLiteral("OK"));
    }
    db::Database* st = setting();
    // 12. Birthplaces, every activation, keeping the text.
    if (st) {
        step([&] {
            const QString shown = txt_tempatlhr->currentText();
            ui::fillCombo(txt_tempatlhr, *st, lists::kabupaten());
            ui::setComboText(txt_tempatlhr, shown);
        });
    }
    // 13. Lookup lists, once per opening.
    if (st && !listsFilled_) {
        // Runs once because it empties the boxes it fills: a second run would wipe the clerk's
        // choices. The flag is set only when the settings file was open, so an opening that failed
        // is tried again at the next activation.
        fillFirstActivation();
        listsFilled_ = true;
    }
    // 14. File kinds and citizenship take their default only when the user chose none.
    for (const auto& [c, field] : {std::pair{txt_exe, int(Setingan::ExistensiPhoto)},
                                   std::pair{txt_ettd, int(Setingan::ExistensiTTD)},
                                   std::pair{txt_warga, int(Setingan::WargaAwal)}})
        step([&] { proposals::listEntry(c, s, field); });
    // 15. Postcode and photo folder.
    proposals::intoEmpty({txt_kodepos}, set(Setingan::KodePos));
    proposals::intoEmpty({txt_folder}, set(Setingan::FolderPhoto));
    // 16. The stored naming mode, once set up.
    if (l_kode->text() == QLatin1String("UNLOAD")) {
        // In the first activation l_kode still reads OK at this point and becomes UNLOAD only in
        // the next step. The stored mode is therefore first applied at the second activation, such
        // as the return from the gate.
        step([&] {
            // The flag marks the change as made by the program. setValue can run c_utofile_Click
            // through stateChanged, and it must not be taken there for a click by the clerk.
            utofileSetting_ = true;
            c_utofile->setValue(int(numbering::leadingValue(set(Setingan::FileOtomatis))));
            utofileSetting_ = false;
        });
    }
    // 17. Entry defaults and the next register number, once per opening.
    if (l_kode->text() == QLatin1String("OK")) {
        step([&] { DEFASET(); });
        l_kode->setText(QStringLiteral("UNLOAD"));
    }
    // 18. Special conditions, keeping the text.
    if (st) {
        step([&] {
            const QString shown = txt_kelainan->currentText();
            ui::fillCombo(txt_kelainan, *st, lists::kelainan());
            ui::setComboText(txt_kelainan, shown);
        });
    }
    // The followers waiting for this arrival.
    showFollowers();
    // 19. Focus.
    if (TXT_NAMA->text().isEmpty()) moveFocus(TXT_NAMA);
}

void Frm_Pendatang::fillFirstActivation() {
    db::Database* st = setting();
    if (!st) return;
    step([&] { ui::fillCombo(txt_alasan, *st, lists::pindahAlasan()); });
    personlists::Boxes person;
    person.gelarDepan = txt_gelardpn;
    person.gelarBelakang = txt_gelarblk;
    person.kelamin = txt_kelamin;
    person.dukuh = txt_dukuh;
    // Read from the box and not from the settings, so proposals::region must have run before.
    // Form_Activate keeps that order.
    person.desa = txt_desa->text();
    person.darah = txt_darah;
    person.pekerjaan = txt_pekerjaan;
    person.status = txt_status;
    person.posisi = txt_posisi;
    person.urutKK = txt_urutkk;
    person.pendidikan = txt_pendidikan;
    person.agama = txt_agama;
    person.photoKind = txt_exe;
    person.signatureKind = txt_ettd;
    person.warga = txt_warga;
    person.suku = txt_suku;
    personlists::fill(*st, person, personlists::Shown::Cleared);
    // The boxes are left with lists but without a choice, so an entry that is still missing shows
    // up as empty in the completeness test of the timer. Birthplace and special conditions are not
    // among them, because Form_Activate refills those at each activation and keeps their text.
    for (QComboBox* c : {txt_alasan, txt_gelardpn, txt_gelarblk, txt_kelamin, txt_dukuh, txt_darah,
                         txt_pekerjaan, txt_status, txt_posisi, txt_urutkk, txt_pendidikan,
                         txt_agama, txt_exe, txt_ettd, txt_warga, txt_suku}) {
        // Emptying a box is not a choice by the clerk, so the slots connected to the combo must
        // not react to it.
        const QSignalBlocker quiet(c);
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
}

void Frm_Pendatang::Command4_Click() {
    // Form_Unload clears the followers again, which also covers a form closed in another way. The
    // second run finds none left of its own, since the first one forgot them.
    TemBersih();
    unload();
}

void Frm_Pendatang::Form_Unload(int&) {
    if (Menu_Utama* m = menu()) {
        m->setEnabled(true);
        m->setFormState(ui::WindowState::Maximized);
    }
    // The followers are removed before the hold on the table is released, while the rows still
    // count as this form's. release gets the pointer as it stands and opens nothing; it is null
    // when the register could not be opened.
    TemBersih();
    followers_.release(penduduk_.get());
}

// Only this arrival's followers: an arrival open in another program keeps its own.
void Frm_Pendatang::TemBersih() {
    step([&] {
        if (db::Database* d = penduduk()) {
            // Removal comes first, because followers_ is what knows which rows belong to this
            // arrival. Forgetting them before would leave the rows in the table with no one to
            // remove them.
            followers_.removeAll(*d);
            followers_.forgetAll();
        }
    });
    showFollowers();
}

void Frm_Pendatang::takeFollower(qlonglong rowId) {
    // Held by this form before it counts as its own (an opening that could not take it).
    step([&] {
        if (db::Database* d = penduduk(); d && !followers_.taken()) followers_.take(*d);
    });
    followers_.own(rowId);
    showFollowers();
}

std::vector<std::vector<QVariant>> Frm_Pendatang::followers() {
    std::vector<std::vector<QVariant>> rows;
    step([&] {
        // The call to penduduk() opens the file if that has not happened yet; only then is
        // penduduk_ usable. An empty result can mean that there are no followers or that the
        // register could not be opened.
        if (penduduk()) rows = followers_.values(penduduk_);
    });
    return rows;
}

void Frm_Pendatang::showFollowers() {
    // TemBersih also runs during closing, when the grid is about to go away and must not be bound
    // to new rows.
    if (isUnloading()) return;
    step([&] {
        DBGrid1->bindRows(followers(), {{Penduduk::NoInduk, QStringLiteral("No. Induk")},
                                        {Penduduk::KTP, QStringLiteral("NIK")},
                                        {Penduduk::Nama, QStringLiteral("Nama")},
                                        {Penduduk::UrutKK, QStringLiteral("Urut")}});
    });
}

void Frm_Pendatang::moveFocus(QWidget* target) {
    // The check matters in the first activation: the form is already locked by the gate when
    // DEFASET ends in indukAkir, so its child boxes count as disabled and the focus request is
    // dropped.
    if (target && target->isEnabled() && target->isVisible()) target->setFocus();
}

// ---------------------------------------------------------------------------------------------
// Timer

QString Frm_Pendatang::origin() const {
    // menu() is not a const method, so the constness is cast away for the call. The menu is only
    // read here.
    const Menu_Utama* m = const_cast<Frm_Pendatang*>(this)->menu();
    const QString dukuhTerm = m ? m->panel(13) : QString();
    const QString kecTerm = m ? m->toolbar4(3) : QString();
    const QString kabTerm = m ? m->toolbar4(6) : QString();
    const QChar b = QLatin1Char(' ');
    QString rtrw;
    // The RW branch comes second and replaces the RT text whenever an RW is given. RT 3 alone
    // gives " RT3 "; RT 3 with RW 5 gives " 3/5 ", without the letters RT; with both boxes empty
    // the part is left out.
    if (!t_rt7->text().isEmpty()) rtrw = QStringLiteral(" RT") + t_rt7->text() + b;
    if (!t_rw7->text().isEmpty()) rtrw = b + t_rt7->text() + QLatin1Char('/') + t_rw7->text() + b;
    const QString dukuh = t_dukuh7->currentText().isEmpty() ? QString()
                                                            : dukuhTerm + b + t_dukuh7->currentText();
    const QString street = t_al7->text().isEmpty() ? QString() : t_al7->text() + b;
    const QString line = street + dukuh + rtrw + ket_desa7->currentText() + t_desa7->currentText() + b +
                         kecTerm + b + t_kec7->currentText() + b + kabTerm + b +
                         t_kab7->currentText() + b + t_prop7->currentText() + b + t_neg7->text();
    // Street and hamlet stand in front and the country at the end, so an address of more than 100
    // characters loses its province and country first.
    return line.left(100);
}

// Each tick works out the state from the boxes afresh, so a box needs no handler of its own to
// keep buttons and previews right. The order counts: file names are settled before the previews
// read txt_file and txt_ttd, and the save button is judged after the certificate button has looked
// at it.
void Frm_Pendatang::Timer1_Timer() {
    // 1. The certificate button follows the save button of the previous tick.
    Command8->setEnabled(!Simpan->isEnabled());
    // 2. File names.
    step([&] {
        events::photoFileNames({c_utofile, txt_file, txt_ttd, txt_exe, txt_ettd}, txt_Induk->text(),
                               txt_KTP->text());
    });
    // 3. Clock.
    l_jam->setText(sys::now().time().toString(QStringLiteral("HH:mm:ss")));
    // 4. Save and cancel need every required entry.
    {
        // One empty box is enough to disable both buttons. The test asks only whether there is
        // text, not whether it is valid. txt_tempatasal needs no typing: the origin step further
        // down fills it, and the next tick sees it.
        bool complete = true;
        for (QLineEdit* e : {txt_rumah, txt_ket1, txt_nosurat, txt_tempatasal, txt_Induk, TXT_NAMA,
                             txt_namabpk, txt_namaibu})
            complete = complete && !e->text().isEmpty();
        for (QComboBox* c : {txt_alasan, txt_urutkk, txt_tempatlhr, txt_kelamin, txt_status, txt_rt,
                             txt_rw, txt_dukuh, txt_pendidikan, txt_pekerjaan, txt_warga, txt_suku,
                             txt_posisi})
            complete = complete && !c->currentText().isEmpty();
        Simpan->setEnabled(complete);
        Command5->setEnabled(complete);
    }
    // 5-7. Defaults of empty boxes.
    if (txt_KTP->text().isEmpty() || txt_nokk->text().isEmpty() || txt_folder->text().isEmpty()) {
        const auto s = setingRow();
        const auto set = [&](int f) { return f < int(s.size()) ? db::asText(s[f]) : QString(); };
        if (!s.empty()) {
            if (txt_KTP->text().isEmpty()) txt_KTP->setText(set(Setingan::AwalanNIK));
            if (txt_nokk->text().isEmpty()) txt_nokk->setText(set(Setingan::AwalanKK));
            if (txt_folder->text().isEmpty()) txt_folder->setText(set(Setingan::FolderPhoto));
        }
    }
    // 8, 9. Parents' pictures by the naming mode of the settings.
    step([&] {
        const long long mode = numbering::leadingValue(seting(Setingan::FileOtomatis));
        // The parents' photos are looked up under the name their own files carry: mode 2 uses the
        // parent's NIK and mode 1 the register number. With another mode neither picture is
        // touched. The kind is taken from the newcomer's txt_exe for both.
        if (mode == 2) {
            showPicture(Image3, txt_ktpbpk->text(), txt_exe->currentText(), &shownBapak_);
            showPicture(Image4, txt_ktpibu->text(), txt_exe->currentText(), &shownIbu_);
        } else if (mode == 1) {
            showPicture(Image3, txt_indukbpk->text(), txt_exe->currentText(), &shownBapak_);
            showPicture(Image4, txt_indukibu->text(), txt_exe->currentText(), &shownIbu_);
        }
    });
    // 10, 11. Previews, unless the picture on show was pasted.
    if (tempelPhoto != kTempel) showPicture(Image1, txt_file->text(), txt_exe->currentText(), &shownPhoto_);
    if (tempelTTD != kTempel) showPicture(Image2, txt_ttd->text(), txt_ettd->currentText(), &shownTTD_);
    // 12. Origin line.
    // Read from its start: longer than the box, the line would show its end.
    if (const QString line = origin(); txt_tempatasal->text() != line) {
        // Written only when the line differs. Setting the same text on every tick would throw the
        // cursor back to the start again and again while someone reads along the box.
        txt_tempatasal->setText(line);
        txt_tempatasal->setCursorPosition(0);
    }
}

// A preview reads its file again only when the path changes (or it was emptied meanwhile).
void Frm_Pendatang::showPicture(ui::PictureBox* box, const QString& name, const QString& kind,
                                QString* lastPath) {
    const QString path = residentphoto::shownPath(txt_folder->text(), name, kind);
    const bool parent = box == Image3 || box == Image4;
    // An unchanged path is skipped when a picture is on show, when there is no path or when the
    // file does not exist. What is left is an empty box whose file has appeared meanwhile: same
    // path, no picture, file present. That case goes on and loads, so a photo saved later shows up
    // by itself.
    if (path == *lastPath && (box->hasPicture() || path.isEmpty() || !sys::exists(path))) return;
    *lastPath = path;
    if (path.isEmpty() || !sys::exists(path)) {
        // For the newcomer a missing file empties the box, so no earlier photo stands beside the
        // new name. A parent's picture stays as it is, because it can also have been put there by
        // other means than this path.
        if (!parent) box->clearPicture();
        return;
    }
    if (parent) {
        // The image is read first and shown only if it could be decoded, so an unreadable file
        // does not wipe a parent's picture that is already there.
        const QImage img = ui::PictureBox::readImage(path);
        if (!img.isNull()) box->setPicture(img);
    } else {
        box->load(path);
    }
}

// ---------------------------------------------------------------------------------------------
// Register number, NIK, order in the family card, entry defaults

void Frm_Pendatang::RubahNomor() {
    step([&] {
        db::Database* st = setting();
        if (!st) return;
        // Without a width in the settings the number stays in the box as it is, unpadded.
        const std::optional<long long> width = numbering::registerWidth(*st);
        if (width) txt_Induk->setText(numbering::rubahNomor(txt_Induk->text(), *width, kMaxZeros));
    });
}

void Frm_Pendatang::indukAkir() {
    // Numbers once given (deaths, departures, deletions) are not given again; a register that
    // could not be read proposes none.
    const std::optional<long long> next = numbering::proposedInduk(penduduk_);
    // With no proposal the box becomes empty instead of keeping an old number. As txt_Induk is a
    // required box, the timer then keeps the save button disabled until a number is entered.
    // RubahNomor works on the text in the box, so it has to follow this line.
    txt_Induk->setText(next ? QString::number(*next) : QString());
    if (next) RubahNomor();
    moveFocus(txt_KTP);
}

void Frm_Pendatang::indekKTP() {
    // Once Label1 no longer ends in 1, the NIK in the box is left alone, and a later change of
    // birth date or sex does not overwrite it.
    if (!Label1->text().endsWith(QLatin1Char('1'))) return;
    const QDate born = txt_tgllhr->value();
    // A default sex chosen while the form is cleared has no birth date to go with yet.
    if (!born.isValid() && clearing_) return;
    if (!born.isValid()) {
        ui::msgBox(QStringLiteral("Isikan Tanggal kelahiran dengan benar lalu ENTER"),
                   ui::Critical | ui::OKOnly, QStringLiteral("PERINGATAN"));
        moveFocus(txt_tgllhr);
        return;
    }
    const auto s = setingRow();
    // Birth date and sex go in together because a NIK carries both: the date stands as ddmmyy, and
    // for a woman 40 is added to the day. Someone born on 17 August 1990 has 170890 in the NIK as
    // a man and 570890 as a woman, so changing either entry calls for a new number.
    events::fillNewNik(txt_KTP, s, penduduk_, born, nik::isMan(txt_kelamin->currentText()));
}

void Frm_Pendatang::AUTOURUTKK() {
    // Nothing when the card's next order cannot be read; the box written once, when it changes.
    const std::optional<long long> order = numbering::proposedUrutKK(penduduk_, txt_nokk->text());
    // An empty result clears the order box, and since txt_urutkk is required, the arrival cannot
    // be saved until the clerk enters an order by hand.
    const QString next = order ? QString::number(*order) : QString();
    if (txt_urutkk->currentText() != next) txt_urutkk->setEditText(next);
    moveFocus(txt_posisi);
}

// Puts the stored entry defaults into the person boxes and proposes the next register number. It
// is called once per opening and again from bersih for each cleared form. If the defaults cannot
// be read, row stays empty, the loop passes over the boxes and only the number is proposed.
void Frm_Pendatang::DEFASET() {
    std::vector<QVariant> row;
    step([&] {
        if (db::Database* st = setting()) {
            const auto rows = st->select(QString::fromUtf8(SetPenduduk::Table), {}, {}, 1);
            if (!rows.empty()) row = rows.front();
        }
    });
    using namespace SetPenduduk;
    const std::pair<int, QComboBox*> boxes[] = {
        {Agama, txt_agama},       {Suku, txt_suku},           {TempatLahir, txt_tempatlhr},
        {Warga, txt_warga},       {Dukuh, txt_dukuh},         {Status, txt_status},
        {Pendidikan, txt_pendidikan}, {Kelamin, txt_kelamin}, {Pekerjaan, txt_pekerjaan},
        {Darah, txt_darah},       {Posisi, txt_posisi},
    };
    for (const auto& [field, box] : boxes) {
        if (field >= int(row.size()) || row[field].isNull()) continue;
        const QString stored = db::asText(row[field]).trimmed();
        if (stored.isEmpty()) continue;
        bool ok = false;
        // What is stored is a position in the list, counted from 0, not a text. With five entries
        // in the box, a stored 2 selects the third one, while 5, -1 or a word leaves the box as it
        // is. The lists must therefore be filled before, and reordering a list changes what a
        // stored default means.
        const int pos = stored.toInt(&ok);
        if (ok && pos >= 0 && pos < box->count()) step([&] { ui::setListIndex(box, pos); });
    }
    indukAkir();
}

// ---------------------------------------------------------------------------------------------
// Hamlet, RW and RT (gathered in memory from the register)

void Frm_Pendatang::ruDukuh() {
    // The RT box goes along with the RW box, since the RT choices depend on the RW and those of
    // the former hamlet no longer apply.
    events::fillRwOfHamlet(penduduk(), txt_dukuh, txt_rw, txt_rt);
    moveFocus(txt_rw);
}

void Frm_Pendatang::ruRw() {
    // Hamlet and RW are both passed, because an RW number by itself does not say which hamlet's
    // RTs are meant.
    events::fillRtOfRw(penduduk(), txt_dukuh, txt_rw, txt_rt);
    moveFocus(txt_rt);
}

// ---------------------------------------------------------------------------------------------
// Origin cascade

void Frm_Pendatang::adKab() {
    // The entry picked gives the code at its own place (of two provinces of one name, the one
    // chosen); a province typed rather than picked has no code: every regency is offered.
    const int picked = ui::listIndex(t_prop7);
    const bool chosen = picked >= 0;
    step([&] {
        // The comparison with the count protects against a list of codes shorter than the list of
        // names. Such a pick is treated like a typed province: the code stays empty and the
        // regencies are not narrowed.
        if (chosen && picked < t_propin7->count())
            t_propin7->setCurrentIndex(picked);
        else {
            t_propin7->setCurrentIndex(-1);
            t_propin7->setEditText(QString());
        }
    });
    // Cleared before the settings are opened. If they cannot be read, the box ends up empty and
    // does not go on offering the regencies of the former province.
    t_kab7->clear();
    t_kab7->setEditText(QString());
    step([&] {
        db::Database* st = setting();
        if (!st) return;
        const QString code = t_propin7->currentText();
        bool numeric = !code.isEmpty() && code.at(0).isDigit();
        const long long want = numbering::leadingValue(code);
        QStringList names;
        for (const auto& r : st->select(QString::fromUtf8(lookup::Kabupaten::Table))) {
            const QVariant k = r[lookup::Kabupaten::KodePropinsi];
            // A regency is left out only when both sides have a code and the codes differ. With
            // province code 33, a row with 33 is listed, a row with 34 is not, and a row without a
            // code is listed under whichever province is chosen. Without a province code, numeric
            // is false and the whole table passes.
            const bool comparable = numeric && !k.isNull() && !db::asText(k).isEmpty();
            if (!comparable || numbering::leadingValue(db::asText(k)) == want)
                names << db::asText(r[lookup::Kabupaten::Nama]);
        }
        const QSignalBlocker quiet(t_kab7);
        t_kab7->addItems(names);
        // addItems makes the first regency current, so the box is set back to no choice. The clerk
        // has to pick one, and that pick then fills the districts.
        t_kab7->setCurrentIndex(-1);
        t_kab7->setEditText(QString());
    });
}

void Frm_Pendatang::t_kab7_Click() {
    const QSignalBlocker quiet(t_kec7);
    // As in adKab, the old districts go before the new ones are looked up, so a failed look-up
    // leaves no districts of another regency behind. The blocker covers the whole method, refill
    // included.
    t_kec7->clear();
    t_kec7->setEditText(QString());
    step([&] {
        if (db::Database* st = setting()) {
            t_kec7->addItems(ui::listEntries(*st, lists::kecamatanOf(t_kab7->currentText())));
            t_kec7->setCurrentIndex(-1);
            t_kec7->setEditText(QString());
        }
    });
}

void Frm_Pendatang::aDesa() {
    const QSignalBlocker quiet(t_desa7);
    t_desa7->clear();
    t_desa7->setEditText(QString());
    step([&] {
        db::Database* st = setting();
        if (!st) return;
        ui::ListSource l = lists::desaOf(t_kab7->currentText(), t_kec7->currentText());
        // The filter compares one column that holds regency and district joined without a blank,
        // so the key must be built in the same order: regency "Abc" and district "Def" look for
        // "AbcDef", in upper or lower case. With the regency in the key, two districts of the same
        // name in different regencies are kept apart.
        l.filter = {{lookup::Desa::KabupatenKecamatan, db::Op::EqNoCase,
                     t_kab7->currentText() + t_kec7->currentText()}};
        t_desa7->addItems(ui::listEntries(*st, l));
        t_desa7->setCurrentIndex(-1);
        t_desa7->setEditText(QString());
    });
}

void Frm_Pendatang::t_desa7_Click() {
    const QSignalBlocker quiet(t_dukuh7);
    // The last level of the cascade. A hamlet that is not in the list can still be typed, because
    // origin() reads the text of the box and not the entry picked.
    t_dukuh7->clear();
    t_dukuh7->setEditText(QString());
    step([&] {
        if (db::Database* st = setting()) {
            t_dukuh7->addItems(ui::listEntries(*st, lists::dukuhOf(t_desa7->currentText())));
            t_dukuh7->setCurrentIndex(-1);
            t_dukuh7->setEditText(QString());
        }
    });
}

// ---------------------------------------------------------------------------------------------
// Photo and signature

// The picture browser in the arrival modes: it puts its picture on the clipboard and pastes it
// here as popi2 / popa2 do; the save writes it to the person's file.
void Frm_Pendatang::popi1_Click() {
    // The browser gets the full path the picture is meant for, put together from three boxes:
    // folder D:/foto, file 00057 and kind jpg give D:/foto/00057.jpg. The boxes should be filled
    // before, since empty ones leave only the separators.
    picturebrowser::open(QStringLiteral("ftdatang"), txt_folder->text() + QStringLiteral("/") +
                                                         txt_file->text() + QStringLiteral(".") +
                                                         txt_exe->currentText());
}

void Frm_Pendatang::popa1_Click() {
    picturebrowser::open(QStringLiteral("ttadatang"), txt_folder->text() + QStringLiteral("/") +
                                                          txt_ttd->text() + QStringLiteral(".") +
                                                          txt_ettd->currentText());
}

void Frm_Pendatang::popi2_Click() {
    // The mark is set before the picture, and from then on the timer leaves Image1 alone. It stays
    // until the photo is emptied or the form is cleared.
    tempelPhoto = kTempel;
    Image1->setPicture(ui::PictureClipboard::current().read());
}

void Frm_Pendatang::popi3_Click() {
    // Emptying takes back the paste, not the file. With the mark gone and the remembered path
    // forgotten, the next tick looks at the file again, so a photo already stored under the
    // current name comes back into view.
    tempelPhoto.clear();
    Image1->clearPicture();
    shownPhoto_.clear();
}

void Frm_Pendatang::popa2_Click() {
    tempelTTD = kTempel;
    Image2->setPicture(ui::PictureClipboard::current().read());
}

void Frm_Pendatang::popa3_Click() {
    tempelTTD.clear();
    Image2->clearPicture();
    shownTTD_.clear();
}

void Frm_Pendatang::c_utofile_Click() {
    // utofileSetting_ goes along so that a mode set by Form_Activate can be told from a click.
    // setting_ is passed as the holder and not through setting(), so the callee receives it
    // whether or not the file has been opened yet.
    events::photoFileModeClick({c_utofile, txt_file, txt_ttd, txt_exe, txt_ettd}, Frame1Caption,
                               utofileSetting_, setting_);
}

// ---------------------------------------------------------------------------------------------
// Clearing

void Frm_Pendatang::Command5_Click() { bersih(); }

// Empties the person, the parents and the address and then loads the defaults again, which ends
// with the next register number proposed. The origin boxes, the moving letter, the house and the
// followers are left as they are.
void Frm_Pendatang::bersih() {
    const auto s = setingRow();
    const auto set = [&](int f) { return f < int(s.size()) ? db::asText(s[f]) : QString(); };
    // Brings back the ending 1, without which indekKTP would build no NIK for the next newcomer.
    Label1->setText(kMarkUntouched);
    txt_Induk->clear();
    // The NIK and family card boxes go back to their prefixes from the settings, not to empty,
    // just as they look after opening. The parents' NIK boxes are treated alike further down.
    txt_KTP->setText(set(Setingan::AwalanNIK));
    txt_nokk->setText(set(Setingan::AwalanKK));
    for (QComboBox* c : {txt_urutkk, txt_gelardpn, txt_gelarblk, txt_tempatlhr}) {
        const QSignalBlocker quiet(c);
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    TXT_NAMA->clear();
    {
        // An empty date sent through valueChanged would reach indekKTP before clearing_ is set,
        // and the clerk would be asked for a birth date in the middle of clearing. The blocker
        // keeps the change silent.
        const QSignalBlocker quiet(txt_tgllhr);
        txt_tgllhr->setValue(QDate());
    }
    for (QComboBox* c : {txt_kelamin, txt_darah, txt_agama, txt_status, txt_rt, txt_rw, txt_dukuh,
                         txt_pendidikan, txt_pekerjaan, txt_warga, txt_suku, txt_kelainan}) {
        const QSignalBlocker quiet(c);
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    for (QLineEdit* e : {txt_noakte, txt_nostatus, TXT_ALAMAT, txt_tempatdidik, txt_tempatkerja,
                         txt_nosbkri, txt_skppt, txt_NIOasing, txt_indukbpk, txt_namabpk,
                         txt_alamatbpk, txt_namaibu, txt_indukibu, txt_alamatibu, txt_ttd, txt_file,
                         txt_ket1})
        e->clear();
    txt_ktpbpk->setText(set(Setingan::AwalanNIK));
    txt_ktpibu->setText(set(Setingan::AwalanNIK));
    if (txt_posisi->count() > 0) {
        const QSignalBlocker quiet(txt_posisi);
        // Unlike the other lists, this one falls back to its first entry. DEFASET may replace it
        // afterwards with the stored position.
        ui::setListIndex(txt_posisi, 0);
    }
    // Switched off at once, so that a quick second click cannot save the half cleared form before
    // the next tick judges the boxes again.
    Command5->setEnabled(false);
    Simpan->setEnabled(false);
    // Both pictures and both paste marks: the next newcomer starts without the last one's.
    popi3_Click();
    popa3_Click();
    // Covers just the call of DEFASET. Its default for the sex runs indekKTP while the birth date
    // is still empty; with the flag up indekKTP returns quietly, where it would otherwise show its
    // warning.
    clearing_ = true;
    try {
        DEFASET();
    } catch (...) {
        // The flag must fall on the error path too. If it stayed up, indekKTP would go on ignoring
        // an empty birth date without a word when the clerk later picks a sex. The error itself is
        // passed on to the caller.
        clearing_ = false;
        throw;
    }
    clearing_ = false;
}
