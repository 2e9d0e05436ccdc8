// The departure form: controls, opening behind the gate, lists, the screen-state timer, the
// clearing and closing, the lock of the resident's boxes and the destination cascade.

#include "events/Frm_pindah.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/FormFiles.h"
#include "common/IdBoxes.h"
#include "common/PersonLists.h"
#include "common/Layouts.h"
#include "common/LayoutsLookup.h"
#include "common/LetterNumber.h"
#include "common/Lists.h"
#include "common/Numbering.h"
#include "common/Proposals.h"
#include "events/EventStep.h"
#include "events/PindahText.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/text/Dates.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Timer.h"
#include "shell/Frm_Pasword.h"
#include "shell/MenuTargets.h"
#include "shell/Menu_Utama.h"

using events::step;

namespace {

// The date the form is created with; the first activation replaces it by today.
const QDate kCreated(2009, 5, 31);

// The street box: one line at rest, taller while it is being typed in.
constexpr int kAlRest = 25;
// Only the box itself takes this height. Its slot in the layout stays at kAlRest, so an opened box
// covers 104 - 25 = 79 pixels of what lies below instead of pushing it down.
constexpr int kAlOpen = 104;

}  // namespace

// The order of the calls matters. wireEvents and wireKeys attach handlers to widgets that
// buildControls creates, and the timer comes last because its tick reads those widgets. followers_
// gets just the table name here; its rows are taken in Form_Load, once the register has been
// checked.
Frm_pindah::Frm_pindah() : followers_(QString::fromUtf8(TemplatePindah::Table)) {
    setObjectName(QStringLiteral("Frm_pindah"));
    setCaption(QStringLiteral("Warga Pindah Tempat"));
    buildControls();
    wireEvents();
    wireKeys();
    Timer1 = new ui::Timer(this, [this] { Timer1_Timer(); }, 150);
    Timer1->setObjectName(QStringLiteral("Timer1"));
}

Frm_pindah::~Frm_pindah() = default;

// The main menu is looked up at each call and not kept. The result can be null, and the callers
// test it: without a menu, the region terms, the weekday line and the menu's window state are left
// out while the form goes on working.
Menu_Utama* Frm_pindah::menu() { return forms::find<Menu_Utama>(); }

// ---------------------------------------------------------------------------------------------
// Controls

void Frm_pindah::buildControls() {
    namespace P = Penduduk;
    ui::FormBuilder make(this);
    // The leaving resident's boxes show his register row; the destination goes into the
    // departure row and its copy in the move file.
    const db::TableLayout& resident = layouts::penduduk();
    const db::TableLayout& departure = layouts::pindah();
    // The lists of this form are a little narrower than the builder's default.
    const auto combo = [&](const char* name) {
        QComboBox* c = make.combo(name);
        c->setMinimumContentsLength(6);
        return c;
    };
    const QString yellow = QStringLiteral("QLineEdit { background: #ffffc0; }");

    // State labels.
    l_kode = make.label("l_kode", QStringLiteral("New"));
    l_idikut = make.label("l_idikut");
    NIK_KK = make.label("NIK_KK");
    // These labels are storage, not display. l_kode is a flag kept as text: "New" makes
    // Form_Activate bring up the gate, and "OK", set there, keeps later activations from doing so
    // again. Changing the label's text therefore changes the opening sequence.
    for (QLabel* l : {l_kode, l_idikut, NIK_KK}) l->hide();
    L_Nosur = make.label("L_Nosur");
    Label42 = make.label("Label42", QStringLiteral("Hari ini"));
    l_hari = make.label("l_hari");
    l_tanggal = make.label("l_tanggal");
    l_jam = make.clock("l_jam");
    Label35 = make.label("Label35", QStringLiteral("Dukuh"));
    Label22 = make.label("Label22", QStringLiteral("Dukuh"));
    Label40 = make.label("Label40", QStringLiteral("Prop."));
    Label39 = make.label("Label39", QStringLiteral("Kab."));
    Label23 = make.label("Label23", QStringLiteral("Kec."));

    // The leaving resident.
    txt_Induk = make.line("txt_Induk", resident, P::NoInduk, QStringLiteral("Isikan Induk Desa lalu Enter"));
    txt_KTP = make.line("txt_KTP", resident, P::KTP, QStringLiteral("Isikan No KTP lalu Enter"));
    txt_Induk->setStyleSheet(yellow);
    txt_KTP->setStyleSheet(yellow);
    txt_KTP->setMinimumWidth(150);
    txt_nokk = make.line("txt_nokk", resident, P::NoKK);
    txt_NamaKK = make.line("txt_NamaKK", resident, P::Nama);
    txt_urutkk = ui::bindField(combo("txt_urutkk"), resident, P::UrutKK);
    txt_posisi = ui::notStored(combo("txt_posisi"));   // the entry at the stored place
    TXT_NAMA = make.line("TXT_NAMA", resident, P::Nama);
    txt_gelardpn = ui::bindField(combo("txt_gelardpn"), resident, P::GelarDepan);
    txt_gelarblk = ui::bindField(combo("txt_gelarblk"), resident, P::GelarBelakang);
    txt_tempatlhr = ui::bindField(combo("txt_tempatlhr"), resident, P::TempatLahir);
    txt_tgllhr = make.line("txt_tgllhr", resident, P::TanggalLahir);
    txt_noakte = make.line("txt_noakte", resident, P::NoAkteKelahiran);
    TXT_ALAMAT = make.line("TXT_ALAMAT", resident, P::Alamat);
    txt_dukuh = ui::bindField(combo("txt_dukuh"), resident, P::Dukuh);
    txt_rt = make.line("txt_rt", resident, P::RT);
    txt_rw = make.line("txt_rw", resident, P::RW);
    txt_desa = make.line("txt_desa", resident, P::Desa);
    txt_darah = ui::bindField(combo("txt_darah"), resident, P::GolDarah);
    txt_pekerjaan = ui::bindField(combo("txt_pekerjaan"), resident, P::Pekerjaan);
    txt_tempatkerja = make.line("txt_tempatkerja", resident, P::TempatKerja,
                                QStringLiteral("Tempat Bekerja"));
    txt_status = ui::bindField(combo("txt_status"), resident, P::Status);
    txt_nostatus = make.line("txt_nostatus", resident, P::NoStatus,
                             QStringLiteral("Nomor Surat Kawin / Cerai"));
    txt_pendidikan = ui::bindField(combo("txt_pendidikan"), resident, P::Pendidikan);
    txt_tempatdidik = make.line("txt_tempatdidik", resident, P::SekolahTerakhir,
                                QStringLiteral("Nama Sekolahan Terakhir"));
    txt_agama = ui::bindField(combo("txt_agama"), resident, P::Agama);
    txt_suku = ui::bindField(combo("txt_suku"), resident, P::Suku);
    txt_kelamin = ui::notStored(combo("txt_kelamin"));   // the list's name of the stored code
    txt_warga = ui::bindField(combo("txt_warga"), resident, P::Kewargaan);
    txt_nosbkri = make.line("txt_nosbkri", resident, P::NoSBKRI);
    txt_skgantinama = make.line("txt_skgantinama", resident, P::SKGantiNama);
    txt_namalama = make.line("txt_namalama", resident, P::NamaLama);
    txt_skppt = make.line("txt_skppt", resident, P::NoSKPPT);
    txt_NIOasing = make.line("txt_NIOasing", resident, P::NoIndukAsing);
    txt_tempatskrg = make.line("txt_tempatskrg", resident, P::TinggalSekarang);
    txt_tujuan = make.line("txt_tujuan", departure, Pindah::Tujuan);
    // Timer1_Timer composes this line from the destination boxes and rewrites it whenever it
    // differs, so text typed here would be replaced at the next tick.
    txt_tujuan->setReadOnly(true);
    txt_kecamatan = make.line("txt_kecamatan", resident, P::Kecamatan);
    txt_kabupaten = make.line("txt_kabupaten", resident, P::Kabupaten);
    txt_propinsi = make.line("txt_propinsi", resident, P::Propinsi);
    txt_kodepos = make.line("txt_kodepos", resident, P::KodePOS);
    txt_tmptinggal = ui::bindField(combo("txt_tmptinggal"), resident, P::StatusTinggal);
    for (QWidget* w : std::initializer_list<QWidget*>{txt_kecamatan, txt_kabupaten, txt_propinsi,
                                                       txt_kodepos, txt_tmptinggal})
        w->hide();
    // These boxes start disabled, but they are also members of lockSet, so isHidup enables them
    // together with the resident's other boxes and isMati disables them again.
    for (QLineEdit* e : {txt_desa, txt_kecamatan, txt_kabupaten, txt_propinsi, txt_kodepos})
        e->setEnabled(false);

    // Parents and hidden details.
    txt_indukbpk = make.line("txt_indukbpk", resident, P::NoIndukBapak);
    txt_ktpbpk = make.line("txt_ktpbpk", resident, P::NoKTPBapak);
    txt_namabpk = make.line("txt_namabpk", resident, P::NamaBapak);
    txt_indukibu = make.line("txt_indukibu", resident, P::NoIndukIbu);
    txt_ktpibu = make.line("txt_ktpibu", resident, P::NIKIbu);
    txt_namaibu = make.line("txt_namaibu", resident, P::NamaIbu);
    txt_alamatbpk = make.line("txt_alamatbpk", resident, P::AlamatBapak);
    txt_alamatibu = make.line("txt_alamatibu", resident, P::AlamatIbu);
    txt_kelainan = make.line("txt_kelainan", resident, P::KelainanKhusus);
    // No step of the form keeps the remark.
    txt_ket1 = ui::notStored(make.line("txt_ket1", QStringLiteral("Keterangan diisi maksimal 50 carakter")));
    txt_folder = make.line("txt_folder", resident, P::FolderPhotoDanTTD);
    // Unlike the region boxes above, the folder is not in lockSet, so unlocking the resident's
    // boxes leaves it disabled.
    txt_folder->setEnabled(false);
    txt_file = make.line("txt_file", resident, P::FilePhoto);
    // The photo column is bound to two controls, this list and the line txt_file, and the
    // signature column likewise to txt_ettd and txt_ttd. bersih clears the two lines but leaves
    // the two lists as they are.
    txt_exe = ui::bindField(combo("txt_exe"), resident, P::FilePhoto);
    txt_ttd = make.line("txt_ttd", resident, P::FileTTD);
    idboxes::nik({txt_KTP, txt_nokk, txt_ktpbpk, txt_ktpibu});
    idboxes::photoFiles({txt_file, txt_ttd});
    txt_ettd = ui::bindField(combo("txt_ettd"), resident, P::FileTTD);
    for (QWidget* w : std::initializer_list<QWidget*>{txt_alamatbpk, txt_alamatibu, txt_kelainan,
                                                       txt_ket1, txt_folder, txt_file, txt_exe,
                                                       txt_ttd, txt_ettd})
        w->hide();

    // The move and its destination.
    txt_tglpindah = make.date("txt_tglpindah");
    // The creation date doubles as a marker: Form_Activate takes a box still holding it as a form
    // that has not been activated before. Setting another date here or earlier than the first
    // activation would skip both the switch to today and the loading of the provinces.
    txt_tglpindah->setValue(kCreated);
    txt_sebab = ui::bindField(combo("txt_sebab"), departure, Pindah::AlasanPindah);
    // The destination boxes use Penduduk's column numbers as positions in the departure layout, so
    // the two layouts must agree at these positions. The country goes to the position called
    // NoIndukAsing. A change of the column order in one layout has to be checked against these
    // bindings.
    t_neg7 = make.line("t_neg7", departure, P::NoIndukAsing);
    t_neg7->setText(QStringLiteral("Indonesia"));
    t_prop7 = ui::bindField(combo("t_prop7"), departure, P::Propinsi);
    t_propin7 = ui::notStored(combo("t_propin7"));   // the code of the province chosen
    // This hidden list runs parallel to t_prop7: entry n holds the code of the province shown as
    // entry n there. adKab depends on that pairing, so both lists must be filled together and
    // neither may be sorted or edited alone.
    t_propin7->hide();
    t_kab7 = ui::bindField(combo("t_kab7"), departure, P::Kabupaten);
    t_kec7 = ui::bindField(combo("t_kec7"), departure, P::Kecamatan);
    ket_desa7 = ui::notStored(combo("ket_desa7"));   // a word of the destination line
    ui::setComboItems(ket_desa7, {QStringLiteral("Ds."), QStringLiteral("Kel.")});
    ket_desa7->setEditText(QStringLiteral("Ds."));
    t_desa7 = ui::bindField(combo("t_desa7"), departure, P::Desa);
    t_dukuh7 = ui::bindField(combo("t_dukuh7"), departure, P::Dukuh);
    t_rt7 = make.line("t_rt7", departure, P::RT);
    t_rw7 = make.line("t_rw7", departure, P::RW);
    // The street box stands over a slot of the layout of its resting height; opened, it grows
    // over what lies below it, so the window keeps its size.
    alSlot_ = new QWidget(this);
    alSlot_->setFixedHeight(kAlRest);
    // The text box is a child of the form and stands in no layout. placeStreet gives it its
    // geometry, copied from alSlot_, whenever it opens or closes or the slot moves or changes
    // size.
    t_al7 = new ui::RichTextBox(this);
    t_al7->setObjectName(QStringLiteral("t_al7"));
    // Tab has to leave the box for the next one in the entry order instead of being typed into the
    // street.
    t_al7->setTabChangesFocus(true);
    t_pos7an = make.line("t_pos7an", departure, P::KodePOS);

    // Followers, pictures, buttons.
    DBGrid1 = new ui::BoundGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setToolTip(QStringLiteral("Mengisikan data pengikut"));
    DBGrid1->setStyleSheet(QStringLiteral("QTableView { background: #ffff80; color: red; }"));
    DBGrid1->setMinimumHeight(90);
    Image1 = make.picture("Image1");
    Image2 = make.picture("Image2");
    for (ui::PictureBox* p : {Image1, Image2}) p->setFixedSize(90, 110);
    CAri = make.button("CAri", QStringLiteral("Mencari"), QStringLiteral("Mencari data yang akan pindah"));
    Command3 = make.button("Command3", QStringLiteral("Proses"),
                      QStringLiteral("Mencari data berdasarkan mengisian Induk atau KTP"));
    Command1 = make.button("Command1", QStringLiteral("Pengikut"),
                      QStringLiteral("Memanggil data pengikut [harus dalam 1 KK, lain KK tidak bisa]"));
    Command7 = make.button("Command7", QStringLiteral("Hapus daftar pengikut"),
                      QStringLiteral("Menghapus data pengikut yang telah terdaftar"));
    Command7->setEnabled(false);
    Command2 = make.button("Command2", QStringLiteral("Cetak Ulang"),
                      QStringLiteral("Mencetak Surat Pindah Tempat dengan data terakir yang dibuka."));
    Command6 = make.button("Command6", QStringLiteral("Hidupkan Kolom"));
    Simpan = make.button("Simpan", QStringLiteral("Simpan"), QStringLiteral("Simpan tampilan data"));
    // Timer1_Timer decides from here on when saving is possible. The button starts disabled so
    // that it cannot be pressed before the first tick has looked at the boxes.
    Simpan->setEnabled(false);
    Command5 = make.button("Command5", QStringLiteral("Batal"), QStringLiteral("Mengosongkan tampilan"));
    Command4 = make.button("Command4", QStringLiteral("Keluar"),
                      QStringLiteral("Keluar dari Menu Pindah Tempat"));

    // Layout: the resident on the left, parents, move, destination and followers on the right.
    auto* root = new QHBoxLayout(this);
    const auto cap = [&](const QString& text) { return make.caption(text); };
    // Places one line of a four-column grid: the caption in column 0, the boxes from column 1 on.
    // A single box spans columns 1 to 3, while several take one column each. So {txt_nokk} fills
    // the row, and {txt_Induk, CAri} occupies columns 1 and 2. More than three boxes would widen
    // the grid, and a null caption leaves column 0 empty.
    auto row = [](QGridLayout* g, int r, QWidget* caption, std::initializer_list<QWidget*> boxes) {
        if (caption) g->addWidget(caption, r, 0);
        int c = 1;
        for (QWidget* w : boxes) g->addWidget(w, r, c++, 1, boxes.size() == 1 ? 3 : 1);
    };

    auto* left = new QGroupBox(this);
    left->setObjectName(QStringLiteral("Frame1"));
    auto* l = new QGridLayout(left);
    int r = 0;
    row(l, r++, cap(QStringLiteral("No. Induk")), {txt_Induk, CAri});
    row(l, r++, cap(QStringLiteral("No. KTP   ")), {txt_KTP, Command3});
    row(l, r++, cap(QStringLiteral("Kartu Keluarga No")), {txt_nokk});
    row(l, r++, cap(QStringLiteral("Nama Kepala Kluarga")), {txt_NamaKK});
    // The position in the family takes the rest of the row: "KEPALA KELUARGA" shows whole.
    l->addWidget(cap(QStringLiteral("No Urut KK")), r, 0);
    l->addWidget(txt_urutkk, r, 1);
    l->addWidget(txt_posisi, r++, 2, 1, 2);
    row(l, r++, cap(QStringLiteral("Nama")), {TXT_NAMA});
    row(l, r++, cap(QStringLiteral("Gelar Depan")), {txt_gelardpn, cap(QStringLiteral("Gelar Belakang")), txt_gelarblk});
    row(l, r++, cap(QStringLiteral("Tempat lahir, Tgl lahir")), {txt_tempatlhr, txt_tgllhr});
    row(l, r++, cap(QStringLiteral("No Akte Kelahiran")), {txt_noakte});
    row(l, r++, cap(QStringLiteral("Alamat")), {TXT_ALAMAT});
    {
        // Five widgets share this line, more than the three columns the row helper has for boxes,
        // so they get a layout of their own that spans those columns. The stretch factors give the
        // hamlet list twice the share of the RT and RW boxes.
        auto* h = new QHBoxLayout;
        h->addWidget(txt_dukuh, 2);
        h->addWidget(cap(QStringLiteral("RT")));
        h->addWidget(txt_rt, 1);
        h->addWidget(cap(QStringLiteral("RW")));
        h->addWidget(txt_rw, 1);
        l->addWidget(Label35, r, 0);
        l->addLayout(h, r++, 1, 1, 3);
    }
    row(l, r++, cap(QStringLiteral("Desa")), {txt_desa, cap(QStringLiteral("Gol Darah")), txt_darah});
    row(l, r++, cap(QStringLiteral("Pekerjaan")), {txt_pekerjaan, txt_tempatkerja});
    row(l, r++, cap(QStringLiteral("S t a t u s ")), {txt_status, txt_nostatus});
    row(l, r++, cap(QStringLiteral("Pendidikan ")), {txt_pendidikan, txt_tempatdidik});
    row(l, r++, cap(QStringLiteral("A g a m a")), {txt_agama, cap(QStringLiteral("Suku")), txt_suku});
    row(l, r++, cap(QStringLiteral("J. Kelamin")), {txt_kelamin, cap(QStringLiteral("warganegara")), txt_warga});
    row(l, r++, cap(QStringLiteral("No.SBKRI")), {txt_nosbkri});
    row(l, r++, cap(QStringLiteral("No.SK Ganti nama")), {txt_skgantinama});
    row(l, r++, cap(QStringLiteral("Nama lama")), {txt_namalama});
    row(l, r++, cap(QStringLiteral("No.SKPPT")), {txt_skppt, cap(QStringLiteral("NI Org Asing")), txt_NIOasing});
    row(l, r++, cap(QStringLiteral("Tempat Tinggal ")), {txt_tempatskrg});
    l->addWidget(txt_tujuan, r++, 0, 1, 4);
    l->addWidget(Command6, r++, 0, 1, 2);
    // By now r is the first unused row. Giving it the stretch lets it take the spare height, so
    // the rows above stay packed together when the window is taller than needed.
    l->setRowStretch(r, 1);
    root->addWidget(left, 1);

    auto* right = new QVBoxLayout;
    root->addLayout(right, 1);
    // The parents side by side, so that the right frame fits the office laptop's screen.
    {
        auto* parents = new QHBoxLayout;
        auto* g = new QGroupBox(QStringLiteral("Data Ayah"), this);
        auto* gl = new QGridLayout(g);
        row(gl, 0, cap(QStringLiteral("No. Induk")), {txt_indukbpk});
        row(gl, 1, cap(QStringLiteral("No. KTP")), {txt_ktpbpk});
        row(gl, 2, cap(QStringLiteral("Nama ")), {txt_namabpk});
        parents->addWidget(g);
        auto* gi = new QGroupBox(QStringLiteral("Data Ibu"), this);
        auto* gil = new QGridLayout(gi);
        row(gil, 0, cap(QStringLiteral("No. Induk")), {txt_indukibu});
        row(gil, 1, cap(QStringLiteral("KTP")), {txt_ktpibu});
        row(gil, 2, cap(QStringLiteral("Nama")), {txt_namaibu});
        parents->addWidget(gi);
        right->addLayout(parents);
    }
    {
        auto* g = new QGroupBox(QStringLiteral("Alamat yang dituju"), this);
        auto* gl = new QGridLayout(g);
        int k = 0;
        row(gl, k++, cap(QStringLiteral("Tanggal Pindah")), {txt_tglpindah});
        row(gl, k++, cap(QStringLiteral("Alasan Pindah")), {txt_sebab});
        row(gl, k++, cap(QStringLiteral("Negara")), {t_neg7});
        row(gl, k++, Label40, {t_prop7, Label39, t_kab7});
        row(gl, k++, Label23, {t_kec7, ket_desa7, t_desa7});
        {
            auto* h = new QHBoxLayout;
            h->addWidget(t_dukuh7, 2);
            h->addWidget(cap(QStringLiteral("RT")));
            h->addWidget(t_rt7, 1);
            h->addWidget(cap(QStringLiteral("RW")));
            h->addWidget(t_rw7, 1);
            gl->addWidget(Label22, k, 0);
            gl->addLayout(h, k++, 1, 1, 3);
        }
        row(gl, k++, cap(QStringLiteral("Jalan")), {alSlot_, cap(QStringLiteral("Kode pos")), t_pos7an});
        // The regency and village lists as wide as the province and district ones.
        gl->setColumnStretch(1, 1);
        gl->setColumnStretch(3, 1);
        right->addWidget(g);
    }
    {
        auto* g = new QGroupBox(QStringLiteral("Data Pengikut"), this);
        auto* gl = new QVBoxLayout(g);
        gl->addWidget(DBGrid1, 1);
        auto* h = new QHBoxLayout;
        h->addWidget(Command1);
        h->addWidget(Command7);
        h->addStretch(1);
        gl->addLayout(h);
        right->addWidget(g, 1);
    }
    {
        auto* h = new QHBoxLayout;
        h->addWidget(Image1);
        auto* clock = new QVBoxLayout;
        for (QLabel* c : {Label42, l_hari, l_tanggal, l_jam}) clock->addWidget(c);
        clock->addWidget(make.caption(QStringLiteral("No.Surat Pindah")));
        clock->addWidget(L_Nosur);
        clock->addStretch(1);
        h->addLayout(clock, 1);
        h->addWidget(Image2);
        right->addLayout(h);
    }
    {
        auto* h = new QHBoxLayout;
        h->addWidget(Command2);
        h->addStretch(1);
        for (QPushButton* b : {Simpan, Command5, Command4}) h->addWidget(b);
        right->addLayout(h);
    }
    // The keyboard order of the entry.
    setEntryOrder({txt_Induk, txt_KTP, Command3, txt_tglpindah, txt_sebab, t_neg7, t_prop7, t_kab7,
                   t_kec7, t_desa7, t_dukuh7, t_rt7, t_rw7, t_al7, t_pos7an, Command1, Command4, Simpan,
                   Command5, DBGrid1, Command6});
}

// The boxes that isMati and isHidup switch together. The two search boxes, the move date, the
// reason and the destination are left out, so they stay usable while the resident's data is
// locked. TXT_NAMA has to remain a member, because Command6_Click reads the state of the whole set
// from it.
std::vector<QWidget*> Frm_pindah::lockSet() const {
    return {txt_nokk, txt_urutkk, TXT_NAMA, txt_gelardpn, txt_gelarblk, txt_tempatlhr, txt_tgllhr,
            txt_kelamin, txt_darah, txt_noakte, txt_agama, txt_status, txt_nostatus, TXT_ALAMAT,
            txt_rt, txt_rw, txt_dukuh, txt_desa, txt_kecamatan, txt_kabupaten, txt_propinsi,
            txt_kodepos, txt_pendidikan, txt_tempatdidik, txt_pekerjaan, txt_tempatkerja,
            txt_warga, txt_suku, txt_nosbkri, txt_skgantinama, txt_namalama, txt_skppt,
            txt_NIOasing, txt_kelainan, txt_tmptinggal, txt_tempatskrg, txt_indukbpk,
            txt_namabpk, txt_ktpbpk, txt_alamatbpk, txt_namaibu, txt_ktpibu, txt_indukibu,
            txt_alamatibu, txt_posisi, txt_ket1, txt_NamaKK};
}

void Frm_pindah::wireEvents() {
    connect(Simpan, &QPushButton::clicked, this, [this] { Simpan_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Proses(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    connect(CAri, &QPushButton::clicked, this, [this] { CAri_Click(); });
    connect(DBGrid1, &QAbstractItemView::clicked, this, [this] { DBGrid1_Click(); });
    ui::onComboClick(t_prop7, [this] { adKab(); });
    ui::onComboClick(t_kab7, [this] { t_kab7_Click(); });
    // A click on a district only moves the focus. The village list is filled by the FocusOut that
    // this causes, which eventFilter passes to aDesa. That way a district typed by hand and one
    // picked from the list take the same path.
    ui::onComboClick(t_kec7, [this] { t_desa7->setFocus(); });
    ui::onComboClick(t_desa7, [this] { t_desa7_Click(); });
    t_kec7->installEventFilter(this);
    t_al7->installEventFilter(this);
    // The slot is watched because its place is known only after the layout has run, and it changes
    // with the window. Each move or resize of the slot must be passed on to the street box, which
    // no layout handles.
    alSlot_->installEventFilter(this);
}

// ---------------------------------------------------------------------------------------------
// Data files

db::Database* Frm_pindah::penduduk() { return formfiles::openOnce(penduduk_, dbfile::Penduduk); }

// The opened file is held in setting_ and shared by the list fillers and the settings row. The
// result may be null; the list fillers then return early and leave their list empty or as it was.
db::Database* Frm_pindah::setting() { return formfiles::openOnce(setting_, dbfile::Setting); }

std::vector<QVariant> Frm_pindah::setingRow() {
    // Called for its effect: it opens setting_, which the next line reads. Without it, a first
    // request for the settings would come before the file had been opened.
    setting();
    return settingRows_.setingan(setting_);
}

QString Frm_pindah::seting(int field) { return db::textAt(setingRow(), field); }

// ---------------------------------------------------------------------------------------------
// Opening, activation, closing

void Frm_pindah::Form_Load() {
    resize(1180, 780);
    // The followers table is taken for this departure: the form lists only the followers it
    // adds, so a departure open in another program keeps its own. Rows of an earlier run that
    // ended without closing the form are no followers of anybody; they go when no program has
    // a departure open. A register whose departure tables cannot be read is left as it is (it
    // is told).
    if (!registerSound()) return;
    // registerSound has just established that penduduk() is not null and that the departure tables
    // can be read, which is why the pointer is dereferenced here without a test. The check must
    // stay in front of this line.
    step([&] { followers_.take(*penduduk()); });
    refreshFollowers();
}

// Checks that the register and its departure tables have the expected layouts before anything is
// written. A failure is remembered in registerDamaged_, so the message appears once and later
// calls answer false straight away. releaseFollowers reads the same flag and then keeps away from
// the file on closing.
bool Frm_pindah::registerSound() {
    if (registerDamaged_) return false;
    db::Database* d = penduduk();
    if (!d) return false;   // told when it is damaged; nothing to write to
    try {
        for (const db::TableLayout* l : {&layouts::penduduk(), &layouts::pindah(), &layouts::templatePindah()})
            d->require(*l);
    } catch (const db::DamagedFile& e) {
        registerDamaged_ = true;
        ui::reportDamaged(e);
        return false;
    }
    return true;
}

// Runs at the first opening and again at each return to the form, so the steps that must not be
// repeated carry their own guard: the date by kCreated, the letter number by an empty L_Nosur, the
// gate by l_kode, the lists by listsFilled_, the proposals by a found resident or reprint mode.
// The lock has no guard, so coming back closes boxes that had been unlocked.
void Frm_pindah::Form_Activate() {
    Menu_Utama* m = menu();
    // 1. Region terms.
    if (m) {
        Label35->setText(m->panel(13));
        Label22->setText(m->panel(13));
        Label40->setText(m->toolbar4(8));
        Label39->setText(m->toolbar4(6));
        Label23->setText(m->toolbar4(3));
    }
    // 2. First activation: today's date and the provinces.
    if (txt_tglpindah->value() == kCreated) {
        txt_tglpindah->setValue(sys::today());
        fillProvinces();
    }
    // 3. - 7. The main menu waits behind the form; date, letter number, weekday.
    if (m) m->setEnabled(false);
    // The menu disabled just above is enabled again in Form_Unload, so the form has to close
    // through that method or the menu would stay blocked.
    l_tanggal->setText(text::format(sys::today(), QStringLiteral("dd mmm yyyy")));
    const std::vector<QVariant> s = setingRow();
    // A field beyond the end of the row reads as empty text. When no settings row could be read, s
    // has size 0 and each proposal below becomes empty instead of reaching outside the vector.
    const auto set = [&](int f) { return f < int(s.size()) ? db::asText(s[f]) : QString(); };
    // The number is worked out only while the label is empty, so it does not change under the user
    // when the form is activated again. Nothing is written here: the label shows the stored
    // counter plus one, and the counter itself stays as it was.
    if (L_Nosur->text().isEmpty()) {
        step([&] {
            auto log = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Desalog)));
            const auto nomor = log->select(QString::fromUtf8(NomorSurat::Table), {}, {}, 1);
            // These returns leave only the lambda, not the activation. The label stays empty, so
            // the next activation tries again.
            if (nomor.empty() || s.empty()) return;
            const QVariant counter = nomor.front()[NomorSurat::counter(JenisSurat::Pindah)];
            if (counter.isNull()) return;
            const QString kode = letternumber::indexCode(*log, {}, JenisSurat::Pindah);
            // Four parts joined by slashes: index code, next number, the village's letter code and
            // the current year. With a counter of 41 in the year 2024, the two numbers come out as
            // 42 and 2024. A counter kept as text counts by its leading value.
            L_Nosur->setText(kode + QLatin1Char('/') +
                             QString::number(numbering::leadingValue(db::asText(counter)) + 1) +
                             QLatin1Char('/') + set(Setingan::KodeSurat) + QLatin1Char('/') +
                             QString::number(sys::today().year()));
        });
    }
    if (m) {
        l_hari->setText(m->panel(4) + QLatin1Char(' ') + m->panel(5));
        m->setFormState(ui::WindowState::Minimized);
    }
    // 8. The gate, when asked for.
    bool gated = false;
    // The form shows the gate, gives it the name "Pindah" and disables itself behind it. l_kode
    // becomes "OK" in the same pass, so the activation that follows the gate does not ask again.
    // The lists emptied here are filled again further down in this call, because listsFilled_ is
    // set back to false.
    if (l_kode->text() == QLatin1String("New")) {
        auto* gate = forms::get<Frm_Pasword>();
        gate->show();
        gate->l_index->setText(QStringLiteral("Pindah"));
        setEnabled(false);
        for (QComboBox* c : {txt_tmptinggal, txt_gelardpn, txt_gelarblk, txt_kelamin, txt_dukuh,
                             txt_darah, txt_pekerjaan, txt_status, txt_posisi, txt_pendidikan,
                             txt_agama, txt_ettd, txt_exe, txt_warga, txt_suku, txt_tempatlhr,
                             txt_urutkk}) {
            // Clearing an editable combo box removes its text along with its entries. The text is
            // kept aside and put back, so a value already shown survives the emptying.
            const QString shown = c->currentText();
            c->clear();
            c->setEditText(shown);
        }
        listsFilled_ = false;
        l_kode->setText(QStringLiteral("OK"));
        gated = true;
    }
    // 9. Number prefixes, into the empty boxes of a form that shows nobody: coming back changes
    // nothing typed or shown.
    if (!hasFoundResident() && !reprintMode_) {
        proposals::intoEmpty({txt_nokk}, set(Setingan::AwalanKK));
        proposals::intoEmpty({txt_KTP, txt_ktpbpk, txt_ktpibu}, set(Setingan::AwalanNIK));
    }
    // 10. - 12. The village's own region (a found resident's is shown again by the look-up), the
    // lists once per loaded form.
    if (!hasFoundResident() && !reprintMode_)
        proposals::region(txt_desa, txt_kecamatan, txt_kabupaten, txt_propinsi, s);
    // The region proposal above must come first, because fillLists reads the village from txt_desa
    // to choose the hamlets. With an empty village box the hamlet list would be requested for no
    // village.
    if (!listsFilled_) {
        fillLists();
        listsFilled_ = true;
    }
    // 13. The resident's boxes are locked.
    isMati();
    // The caption names what the next click does. isMati has just locked the boxes, so the button
    // has to offer unlocking, whatever it said before this activation.
    Command6->setText(QStringLiteral("Hidupkan Kolom"));
    // 14. Photo folder, default citizenship, postcode.
    if (!hasFoundResident() && !reprintMode_) {
        proposals::intoEmpty({txt_folder}, set(Setingan::FolderPhoto));
        step([&] { proposals::listEntry(txt_warga, s, Setingan::WargaAwal); });
        proposals::intoEmpty({txt_kodepos}, set(Setingan::KodePos));
    }
    // 15. A whole NIK handed over is looked up once the gate has admitted the form.
    if (gated) return;
    // A missing or zero length switches the automatic look-up off. With a length of 16, a box
    // holding exactly 16 characters starts Proses, while a bare prefix of 6 does not. The tests
    // for a found resident and for reprint mode keep a return to the form from repeating the
    // look-up over data already shown.
    const long long length = numbering::leadingValue(set(Setingan::PanjangNIK));
    if (length > 0 && txt_KTP->text().size() == length && !reprintMode_ && !hasFoundResident())
        Proses();
}

void Frm_pindah::fillProvinces() {
    if (provincesFilled_) return;
    // The flag is set before the file is opened, so there is one attempt per form. If the read
    // fails, the lists stay empty and no later call tries again.
    provincesFilled_ = true;
    t_prop7->clear();
    t_propin7->clear();
    step([&] {
        auto st = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Settatik)));
        for (const auto& r : st->select(QString::fromUtf8(wilayah::Propinsi::Table))) {
            // A row without a name or a code enters one list only (as the lists were always
            // filled); an empty text keeps them aligned.
            if (!r[wilayah::Propinsi::Nama].isNull()) t_prop7->addItem(db::asText(r[wilayah::Propinsi::Nama]));
            if (!r[wilayah::Propinsi::Kode].isNull()) t_propin7->addItem(db::asText(r[wilayah::Propinsi::Kode]));
        }
    });
    // Qt makes the first entry added to an empty combo box the current one. Without this reset the
    // first province would appear chosen, and would enter the destination line, before anybody had
    // picked it.
    t_prop7->setCurrentIndex(-1);
    t_prop7->setEditText(QString());
}

void Frm_pindah::fillLists() {
    db::Database* st = setting();
    if (!st) return;
    // Fills one list in a step of its own and puts back the text that was shown, so a typed or
    // loaded value is not replaced by an entry of the new list.
    const auto fill = [&](QComboBox* c, const ui::ListSource& src) {
        step([&] {
            const QString shown = c->currentText();
            ui::fillCombo(c, *st, src);
            c->setEditText(shown);
        });
    };
    // A reason already chosen or typed marks an entry under way, so its list is then left alone.
    if (txt_sebab->currentText().isEmpty()) fill(txt_sebab, lists::pindahAlasan());
    personlists::Boxes person;
    person.gelarDepan = txt_gelardpn;
    person.gelarBelakang = txt_gelarblk;
    person.kelamin = txt_kelamin;
    person.dukuh = txt_dukuh;
    // The village is copied as text at this moment. A later change of txt_desa does not alter the
    // hamlet list, because the lists are filled once per loaded form.
    person.desa = txt_desa->text();
    person.darah = txt_darah;
    person.pekerjaan = txt_pekerjaan;
    person.status = txt_status;
    person.posisi = txt_posisi;
    person.urutKK = txt_urutkk;
    person.pendidikan = txt_pendidikan;
    person.agama = txt_agama;
    person.warga = txt_warga;
    person.suku = txt_suku;
    person.tempatTinggal = txt_tmptinggal;
    person.tempatLahir = txt_tempatlhr;
    person.photoKind = txt_exe;
    person.signatureKind = txt_ettd;
    personlists::fill(*st, person, personlists::Shown::Kept);
}

void Frm_pindah::Command4_Click() { unload(); }

void Frm_pindah::Command5_Click() { bersih(); }

// Undoes what activation did to the main menu: it is enabled again, and stays minimized after a
// save or comes back maximized otherwise. The grid is unbound before the followers are released,
// so that it no longer holds on to rows that are about to go. The argument is left untouched, so
// closing is not refused here.
void Frm_pindah::Form_Unload(int&) {
    if (Menu_Utama* m = menu()) {
        m->setEnabled(true);
        m->setFormState(saved_ ? ui::WindowState::Minimized : ui::WindowState::Maximized);
    }
    DBGrid1->unbind();
    releaseFollowers();
}

// This form's followers go with it; another program's departure keeps its own.
void Frm_pindah::releaseFollowers() {
    // After a failed check the file is passed as null, so closing does not try to write to tables
    // that could not be read. The list kept in memory is emptied in either case.
    followers_.release(registerDamaged_ ? nullptr : penduduk());
    shownFollowers_.clear();
}

// ---------------------------------------------------------------------------------------------
// Timer

void Frm_pindah::Timer1_Timer() {
    // 1. Save and followers.
    const bool filled = !txt_Induk->text().isEmpty() && !txt_sebab->currentText().isEmpty() &&
                        !txt_tujuan->text().isEmpty() && txt_tglpindah->value().isValid();
    // There are three outcomes. An incomplete entry disables both buttons, a complete one enables
    // them, and a complete one in reprint mode leaves them as they were. txt_tujuan is composed at
    // the end of this same method, so a change of the destination counts here only from the next
    // tick.
    if (!filled) {
        Simpan->setEnabled(false);
        Command1->setEnabled(false);
    } else if (!reprintMode_) {
        Simpan->setEnabled(true);
        Command1->setEnabled(true);
    }
    // 2. Reprint, while no resident is shown and the departure list is part of the program.
    Command2->setEnabled(txt_Induk->text().isEmpty() &&
                         menutargets::isWired(QStringLiteral("frm_lihatpindah")));
    // 3. Clock.
    l_jam->setText(sys::now().time().toString(QStringLiteral("HH:mm:ss")));
    // 4. Destination line.
    Menu_Utama* m = menu();
    // The parts are collected afresh at each tick, so the line follows typing, list choices and
    // values set by code without a change handler on each box.
    pindahtext::Tujuan t;
    t.jalan = t_al7->text();
    t.dukuh = t_dukuh7->currentText();
    t.rt = t_rt7->text();
    t.rw = t_rw7->text();
    t.ketDesa = ket_desa7->currentText();
    t.desa = t_desa7->currentText();
    t.kecamatan = t_kec7->currentText();
    t.kabupaten = t_kab7->currentText();
    t.propinsi = t_prop7->currentText();
    t.negara = t_neg7->text();
    // Without the main menu the region terms keep the defaults of the structure, and the line is
    // composed all the same.
    if (m) {
        t.istilahDukuh = m->panel(13);
        t.singkatKecamatan = m->toolbar4(3);
        t.singkatKabupaten = m->toolbar4(6);
    }
    // The line is read from its start (longer than the box, it would show its end).
    const QString line = pindahtext::tujuanLine(t);
    // Written only on a change. Setting the text at each tick would keep throwing the cursor back
    // to the start and drop a selection while somebody reads or copies the line.
    if (txt_tujuan->text() != line) {
        txt_tujuan->setText(line);
        txt_tujuan->setCursorPosition(0);
    }
}

// ---------------------------------------------------------------------------------------------
// Lock of the resident's boxes

void Frm_pindah::isMati() {
    for (QWidget* w : lockSet()) w->setEnabled(false);
}

void Frm_pindah::isHidup() {
    for (QWidget* w : lockSet()) w->setEnabled(true);
}

void Frm_pindah::Command6_Click() {
    // The name box stands for the whole lock set, since isMati and isHidup switch all of its
    // members together. Enabling or disabling TXT_NAMA alone elsewhere would make this button act
    // the wrong way round.
    if (TXT_NAMA->isEnabled()) {
        isMati();
        Command6->setText(QStringLiteral("Hidupkan Kolom"));
    } else {
        isHidup();
        Command6->setText(QStringLiteral("Matikan Kolom"));
    }
}

// ---------------------------------------------------------------------------------------------
// Clearing

void Frm_pindah::bersih() {
    // Reprint mode ends first. While it is on, the timer does not enable saving and an activation
    // puts no proposals into the boxes, so a new entry could not be started. The destination
    // boxes, the move date, the letter number and the followers are not touched by this method; of
    // the move, only the reason is cleared.
    setReprintMode(false);
    const auto s = setingRow();
    const auto set = [&](int f) { return f < int(s.size()) ? db::asText(s[f]) : QString(); };
    txt_NamaKK->clear();
    txt_Induk->clear();
    // The identity boxes go back to the prefixes from the settings rather than to empty, as on a
    // newly opened form. If there is no settings row, the prefix is empty text and they end up
    // empty.
    txt_KTP->setText(set(Setingan::AwalanNIK));
    txt_nokk->setText(set(Setingan::AwalanKK));
    for (QComboBox* c : {txt_urutkk, txt_gelardpn, txt_gelarblk, txt_tempatlhr, txt_kelamin,
                         txt_darah, txt_agama, txt_status, txt_dukuh, txt_pendidikan,
                         txt_pekerjaan, txt_warga, txt_suku, txt_tmptinggal, txt_posisi,
                         txt_sebab}) {
        // Only the choice and the text are removed. The entries stay, because the lists are not
        // filled a second time for the same form.
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    for (QLineEdit* e : {TXT_NAMA, txt_tgllhr, txt_noakte, txt_nostatus, TXT_ALAMAT, txt_rt,
                         txt_rw, txt_tempatdidik, txt_tempatkerja, txt_nosbkri, txt_skgantinama,
                         txt_namalama, txt_skppt, txt_NIOasing, txt_kelainan, txt_tempatskrg,
                         txt_indukbpk, txt_namabpk, txt_alamatbpk, txt_namaibu, txt_indukibu,
                         txt_alamatibu, txt_ttd, txt_file, txt_ket1})
        e->clear();
    txt_ktpbpk->setText(set(Setingan::AwalanNIK));
    txt_ktpibu->setText(set(Setingan::AwalanNIK));
    Image1->clearPicture();
    Image2->clearPicture();
    // Takes effect at once instead of at the next tick. The timer then keeps the button disabled,
    // since txt_Induk is now empty.
    Simpan->setEnabled(false);
    // The look-up's mark ends with the entry it belonged to.
    foundRowId_ = -1;
    foundInduk_.clear();
    foundKtp_.clear();
    foundPosisi_ = QVariant();
}

// The flag and the caption of Command2 change together, so the mode should be switched through
// this method and not by setting reprintMode_ directly, or the button would name the wrong action.
void Frm_pindah::setReprintMode(bool on) {
    reprintMode_ = on;
    Command2->setText(on ? QStringLiteral("Panggil rekaman") : QStringLiteral("Cetak Ulang"));
}

// ---------------------------------------------------------------------------------------------
// Destination cascade and keys

void Frm_pindah::adKab() {
    // The position in the visible list selects the code at the same position in the hidden one:
    // the province at index 3 takes code entry 3. A province typed without a matching entry has
    // index -1, and an index past the end of the codes has no partner; both give an empty code.
    const int at = t_prop7->currentIndex();
    const QString code = at >= 0 && at < t_propin7->count() ? t_propin7->itemText(at) : QString();
    t_propin7->setCurrentIndex(at < t_propin7->count() ? at : -1);
    // The old regencies go before the file is asked for, so a file that cannot be opened leaves
    // the list empty and not filled with those of the previous province.
    t_kab7->clear();
    t_kab7->setEditText(QString());
    db::Database* st = setting();
    if (!st) return;
    // The conversion is only a test; its value is dropped and the code is passed on as text. "33"
    // narrows the list to one province, while "3a" or an empty code fails the test.
    bool number = false;
    code.trimmed().toLongLong(&number);
    // A code that is no number cannot choose: every regency is offered.
    step([&] {
        ui::fillCombo(t_kab7, *st, number ? lists::kabupatenOfPropinsi(code) : lists::kabupaten());
    });
}

// Districts are chosen by the name shown in the regency box, not by a code as regencies are. The
// village box is not touched here; it is refilled when the focus leaves the district box.
void Frm_pindah::t_kab7_Click() {
    t_kec7->clear();
    t_kec7->setEditText(QString());
    db::Database* st = setting();
    if (!st) return;
    step([&] { ui::fillCombo(t_kec7, *st, lists::kecamatanOf(t_kab7->currentText())); });
}

// Runs each time the district box loses the focus, even if the district did not change. The
// village already entered is cleared by that too, so passing through the district box means
// choosing the village again. Regency and district are both passed, so that a district name is
// read within its regency.
void Frm_pindah::aDesa() {
    t_desa7->clear();
    t_desa7->setEditText(QString());
    db::Database* st = setting();
    if (!st) return;
    step([&] {
        ui::fillCombo(t_desa7, *st, lists::desaOf(t_kab7->currentText(), t_kec7->currentText()));
    });
}

// Only a click in the village list gets here. A village typed by hand leaves the hamlet list and
// its text as they were.
void Frm_pindah::t_desa7_Click() {
    t_dukuh7->clear();
    t_dukuh7->setEditText(QString());
    db::Database* st = setting();
    if (!st) return;
    step([&] { ui::fillCombo(t_dukuh7, *st, lists::dukuhOf(t_desa7->currentText())); });
}

void Frm_pindah::wireKeys() {
    // Sends Enter on to the next box. The target is asked for when the key is pressed, and a
    // target that is disabled at that moment leaves the focus where it is: from the postcode box,
    // Enter does nothing until the timer has enabled Command1. The handler keeps its own copy of
    // next, since it outlives this method.
    const auto enterTo = [](QWidget* box, std::function<QWidget*()> next) {
        ui::KeyHandlers::of(box)->onKeyPress([next](QChar& ch) {
            if (ch != QLatin1Char('\r')) return;
            if (QWidget* w = next(); w && w->isEnabled()) w->setFocus();
        });
    };
    // An empty box does not start a look-up, so Enter there has no effect. The check is needed
    // because Proses itself is also reached from the button and from Form_Activate.
    ui::KeyHandlers::of(txt_Induk)->onKeyPress([this](QChar& ch) {
        if (ch == QLatin1Char('\r') && !txt_Induk->text().isEmpty()) Proses();
    });
    ui::KeyHandlers::of(txt_KTP)->onKeyPress([this](QChar& ch) { ktpKeyPress(ch); });
    enterTo(txt_sebab, [this] { return t_neg7; });
    enterTo(t_neg7, [this] { return t_prop7; });
    enterTo(t_prop7, [this] { return t_kab7; });
    enterTo(t_kab7, [this] { return t_kec7; });
    // Moving on takes the focus from the district box, which makes eventFilter call aDesa. The
    // village list is therefore renewed before anything can be typed into it.
    enterTo(t_kec7, [this] { return t_desa7; });
    enterTo(t_desa7, [this] { return t_dukuh7; });
    enterTo(t_dukuh7, [this] { return t_rt7; });
    enterTo(t_rt7, [this] { return t_rw7; });
    enterTo(t_rw7, [this] { return t_al7; });
    enterTo(t_pos7an, [this] { return Command1; });
    // The line break is discarded whether or not Command1 can take the focus, so an incomplete
    // entry does not put a second line into the street. Enter passes over the postcode box; Tab
    // reaches it.
    ui::KeyHandlers::of(t_al7)->onKeyPress([this](QChar& ch) {
        if (ch != QLatin1Char('\r')) return;
        ch = QChar();   // one line: Enter moves on
        if (Command1->isEnabled()) Command1->setFocus();
    });
    // Handled on release, when the date box has already dealt with the key. Besides Enter, the
    // arrow and page keys also count as finishing the date and lead on to the reason.
    ui::KeyHandlers::of(txt_tglpindah)->onKeyUp([this](int& key, int) {
        if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Up &&
            key != Qt::Key_Down && key != Qt::Key_PageUp && key != Qt::Key_PageDown)
            return;
        // An invalid date keeps the focus in the box after the message, which shows today's date
        // as a pattern: 5 March 2024 appears as 05-03-2024. The timer also holds back saving while
        // the date is invalid.
        if (!txt_tglpindah->value().isValid()) {
            ui::msgBox(QStringLiteral("Format tanggal salah isikan dengan format ") +
                           text::format(sys::today(), QStringLiteral("dd-mm-yyyy")),
                       ui::OKOnly);
            return;
        }
        txt_sebab->setFocus();
    });
}

void Frm_pindah::openStreet(bool open) {
    streetOpen_ = open;
    placeStreet();
}

void Frm_pindah::placeStreet() {
    // The slot's position is relative to its group box, while the street box is placed relative to
    // the form, so it has to be converted. A slot at (100, 200) in a group box at (600, 150) gives
    // (700, 350). Position and width follow the slot, and only the height depends on streetOpen_.
    const QRect slot(alSlot_->mapTo(this, QPoint(0, 0)), alSlot_->size());
    t_al7->setGeometry(slot.x(), slot.y(), slot.width(), streetOpen_ ? kAlOpen : kAlRest);
    // Above the group box it stands in, or a click on it lands on the box.
    t_al7->raise();
}

bool Frm_pindah::eventFilter(QObject* watched, QEvent* event) {
    // Closing the form also takes the focus away. The test keeps that last FocusOut from clearing
    // the village and reading the settings file while the form is being unloaded.
    if (watched == t_kec7 && event->type() == QEvent::FocusOut && !isUnloading()) aDesa();
    if (watched == t_al7) {
        // Both events are needed: a click on a box that already has the focus brings no FocusIn.
        // When both arrive for one click, the second call merely sets the same geometry again.
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::FocusIn)
            openStreet(true);
        else if (event->type() == QEvent::FocusOut)
            openStreet(false);
    }
    if (watched == alSlot_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        placeStreet();
    // The filter only observes. The events go on to the base class, so the watched widgets still
    // react to focus, clicks and resizing in their usual way.
    return ui::Form::eventFilter(watched, event);
}
