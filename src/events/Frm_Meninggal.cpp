// The death form: controls, opening behind the gate, the one-time set-up, the timer, the
// buttons, the clearing procedure and the keys of the death boxes.

#include "events/Frm_Meninggal.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/FormFiles.h"
#include "common/IdBoxes.h"
#include "common/Layouts.h"
#include "common/Lists.h"
#include "common/Proposals.h"
#include "events/EventKeys.h"
#include "events/EventStep.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/text/Dates.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Controls.h"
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

// Turns a UTF-8 literal into a QString; the builders in buildControls() pass their object names
// through it.
QString q(const char* s) { return QString::fromUtf8(s); }

using events::isEnter;

}  // namespace

// The order matters. wireEvents() and wireKeys() take the control pointers that buildControls()
// fills, so they must run after it. The timer comes last because its tick reads the death boxes
// and writes the buttons and the clock. No data file is opened here: lists and proposed values
// wait for the first Form_Activate().
Frm_Meninggal::Frm_Meninggal() {
    setObjectName(QStringLiteral("Frm_Meninggal"));
    setCaption(QStringLiteral("Data Warga Meninggal"));
    buildControls();
    wireEvents();
    wireKeys();
    Timer1 = new ui::Timer(this, [this] { Timer1_Timer(); }, 150);
    Timer1->setObjectName(QStringLiteral("Timer1"));
}

Frm_Meninggal::~Frm_Meninggal() = default;

// Looks the main menu up anew at each call instead of keeping a pointer. The result can be null,
// so callers test it before use, as Form_Activate() and Form_Unload() do.
Menu_Utama* Frm_Meninggal::menu() { return forms::find<Menu_Utama>(); }

// ---------------------------------------------------------------------------------------------
// Controls

void Frm_Meninggal::buildControls() {
    namespace P = Penduduk;
    namespace M = Meninggal;
    // Each stored box is bound to a column of one of these three layouts. bindField() hands the
    // box back, so a control is created, named and bound in one expression. A box with no column
    // of its own goes through notStored() instead.
    const db::TableLayout& resident = layouts::penduduk();
    const db::TableLayout& death = layouts::meninggal();
    const db::TableLayout& witnesses = layouts::saksiMati();
    // These small builders make every control a child of the form and give it an object name equal
    // to its member name. Other code can reach controls by that name, as openPicker() does with
    // the picker's l_index, so a renamed control must keep both in step.
    auto label = [this](const char* name, const QString& caption) {
        auto* l = new QLabel(caption, this);
        l->setObjectName(q(name));
        return l;
    };
    auto line = [this](const char* name, const QString& tip = {}) {
        auto* e = new QLineEdit(this);
        e->setObjectName(q(name));
        if (!tip.isEmpty()) e->setToolTip(tip);
        return e;
    };
    // The width follows a minimum of eight characters and not the longest entry. Without the size
    // policy, one long list entry would widen its grid column and push the right half of the form
    // aside.
    auto combo = [this](const char* name) {
        auto* c = new QComboBox(this);
        c->setObjectName(q(name));
        ui::prepareCombo(c, ui::ComboStyle::Dropdown);
        c->setMinimumContentsLength(8);
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        return c;
    };
    auto button = [this](const char* name, const QString& caption, const QString& tip = {}) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(q(name));
        if (!tip.isEmpty()) b->setToolTip(tip);
        return b;
    };

    // A hidden label used as the opening state. "New" makes the next Form_Activate() go through
    // the password step; "OK" skips it. Form_Activate(), gateAdmitted() and openPicker() all write
    // "OK".
    l_kode = label("l_kode", QStringLiteral("New"));
    l_kode->hide();
    l_tanggal = label("l_tanggal", {});
    l_hari = label("l_hari", QStringLiteral("Minggu Pahing"));
    l_jam = ui::FormBuilder(this).clock("l_jam");
    // These two captions are only defaults. Form_Activate() replaces them with the region terms
    // held by the main menu, and they stay as written here when there is no menu.
    Label35 = label("Label35", QStringLiteral("Dukuh"));
    Label37 = label("Label37", QStringLiteral("Desa"));

    txt_KTP = ui::bindField(line("txt_KTP", QStringLiteral("Isikan Nomor KTP lalu Enter")), resident, P::KTP);
    txt_Induk = ui::bindField(line("txt_Induk", QStringLiteral("Isikan No Induk Desa lalu Enter")),
                              resident, P::NoInduk);
    CAri = button("CAri", QStringLiteral("Mencari"), QStringLiteral("Mencari data yang meninggal"));
    Command3 = button("Command3", QStringLiteral("Proses"),
                      QStringLiteral("Memproses atas pengisian No.Induk atau No.KTP"));
    Command2 = button("Command2", QStringLiteral("Hidupkan Kolom"),
                      QStringLiteral("Melakukan pembetulan dengan menghidupkan kolom yang dimatikan"));

    txt_nokk = ui::bindField(line("txt_nokk"), resident, P::NoKK);
    txt_urutkk = ui::bindField(combo("txt_urutkk"), resident, P::UrutKK);
    TXT_NAMA = ui::bindField(line("TXT_NAMA"), resident, P::Nama);
    txt_gelardpn = ui::bindField(combo("txt_gelardpn"), resident, P::GelarDepan);
    txt_gelarblk = ui::bindField(combo("txt_gelarblk"), resident, P::GelarBelakang);
    txt_tempatlhr = ui::bindField(combo("txt_tempatlhr"), resident, P::TempatLahir);
    txt_tgllhr = ui::bindField(line("txt_tgllhr"), resident, P::TanggalLahir);
    txt_kelamin = ui::notStored(combo("txt_kelamin"));   // the list's name of the stored code
    txt_darah = ui::bindField(combo("txt_darah"), resident, P::GolDarah);
    txt_noakte = ui::bindField(line("txt_noakte"), resident, P::NoAkteKelahiran);
    txt_agama = ui::bindField(combo("txt_agama"), resident, P::Agama);
    txt_status = ui::bindField(combo("txt_status"), resident, P::Status);
    txt_nostatus = ui::bindField(line("txt_nostatus", QStringLiteral("Nomor Surat Kawin / Cerai")),
                                 resident, P::NoStatus);
    TXT_ALAMAT = ui::bindField(line("TXT_ALAMAT"), resident, P::Alamat);
    txt_rt = ui::bindField(line("txt_rt"), resident, P::RT);
    txt_rw = ui::bindField(line("txt_rw"), resident, P::RW);
    txt_dukuh = ui::bindField(combo("txt_dukuh"), resident, P::Dukuh);
    txt_desa = ui::bindField(line("txt_desa"), resident, P::Desa);
    txt_kecamatan = ui::bindField(line("txt_kecamatan"), resident, P::Kecamatan);
    txt_kabupaten = ui::bindField(line("txt_kabupaten"), resident, P::Kabupaten);
    txt_propinsi = ui::bindField(line("txt_propinsi"), resident, P::Propinsi);
    txt_kodepos = ui::bindField(line("txt_kodepos"), resident, P::KodePOS);
    txt_pendidikan = ui::bindField(combo("txt_pendidikan"), resident, P::Pendidikan);
    txt_tempatdidik = ui::bindField(line("txt_tempatdidik", QStringLiteral("Nama Sekolahan Terakhir")),
                                    resident, P::SekolahTerakhir);
    txt_pekerjaan = ui::bindField(combo("txt_pekerjaan"), resident, P::Pekerjaan);
    txt_tempatkerja = ui::bindField(line("txt_tempatkerja", QStringLiteral("Tempat Bekerja")),
                                    resident, P::TempatKerja);
    txt_warga = ui::bindField(combo("txt_warga"), resident, P::Kewargaan);
    txt_suku = ui::bindField(combo("txt_suku"), resident, P::Suku);
    txt_nosbkri = ui::bindField(line("txt_nosbkri"), resident, P::NoSBKRI);
    txt_skgantinama = ui::bindField(line("txt_skgantinama"), resident, P::SKGantiNama);
    txt_namalama = ui::bindField(line("txt_namalama"), resident, P::NamaLama);
    txt_skppt = ui::bindField(line("txt_skppt"), resident, P::NoSKPPT);
    txt_NIOasing = ui::bindField(line("txt_NIOasing"), resident, P::NoIndukAsing);
    txt_kelainan = ui::bindField(line("txt_kelainan"), resident, P::KelainanKhusus);
    txt_tmptinggal = ui::bindField(combo("txt_tmptinggal"), resident, P::StatusTinggal);
    txt_tempatskrg = ui::bindField(line("txt_tempatskrg"), resident, P::TinggalSekarang);
    txt_namabpk = ui::bindField(line("txt_namabpk"), resident, P::NamaBapak);
    txt_indukbpk = ui::bindField(line("txt_indukbpk"), resident, P::NoIndukBapak);
    txt_ktpbpk = ui::bindField(line("txt_ktpbpk"), resident, P::NoKTPBapak);
    txt_alamatbpk = ui::bindField(line("txt_alamatbpk"), resident, P::AlamatBapak);
    txt_namaibu = ui::bindField(line("txt_namaibu"), resident, P::NamaIbu);
    txt_ktpibu = ui::bindField(line("txt_ktpibu"), resident, P::NIKIbu);
    txt_indukibu = ui::bindField(line("txt_indukibu"), resident, P::NoIndukIbu);
    txt_alamatibu = ui::bindField(line("txt_alamatibu"), resident, P::AlamatIbu);
    txt_posisi = ui::notStored(combo("txt_posisi"));   // the entry at the stored place
    txt_folder = ui::bindField(line("txt_folder"), resident, P::FolderPhotoDanTTD);
    // No step of the form keeps the remark.
    txt_ket1 = ui::notStored(line("txt_ket1", QStringLiteral("Keterangan diisi maksimal 50 carakter")));
    // The photo and the signature each have two boxes bound to the same column: txt_file and
    // txt_exe to FilePhoto, txt_ttd and txt_ettd to FileTTD. A change to either column's binding
    // therefore concerns two controls.
    txt_file = ui::bindField(line("txt_file"), resident, P::FilePhoto);
    txt_exe = ui::bindField(combo("txt_exe"), resident, P::FilePhoto);
    txt_ttd = ui::bindField(line("txt_ttd"), resident, P::FileTTD);
    txt_ettd = ui::bindField(combo("txt_ettd"), resident, P::FileTTD);
    // The list's type is spelled out because it mixes QLineEdit and QComboBox pointers, and a
    // plain braced list could not deduce a common type. The boxes are hidden but still hold
    // values.
    for (QWidget* w : std::initializer_list<QWidget*>{txt_file, txt_exe, txt_ttd, txt_ettd}) w->hide();
    Image1 = new ui::PictureBox(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setToolTip(QStringLiteral("Photo "));
    Image1->setFixedSize(110, 135);
    Image1->setStretch(true);
    Image1->setFrameShape(QFrame::Box);
    Image2 = new ui::PictureBox(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setToolTip(QStringLiteral("Tanda Tangan"));
    // The signature picture is hidden and takes no place in any layout below, yet it exists for
    // the whole life of the form, so bersih() can clear it without a test.
    Image2->hide();

    txt_tglmati = new ui::DatePicker(this);
    txt_tglmati->setObjectName(QStringLiteral("txt_tglmati"));
    // An empty date is a real state here: bersih() writes an invalid QDate to mean "not filled
    // in". Timer1_Timer() then counts the date as missing and dateOfDeathKey() refuses to move on.
    txt_tglmati->setAllowEmpty(true);
    txt_tglmati->setValue(QDate(2009, 5, 31));   // design date: replaced by the first activation
    txt_jammati = ui::bindField(line("txt_jammati"), death, M::JamMeninggal);
    ui::selectOnFocus(txt_jammati);   // free text: typing replaces the proposed time
    // These four lists stay empty until the first Form_Activate(), because their rows come from
    // the settings database, which is not open yet.
    txt_ninggal = ui::bindField(combo("txt_ninggal"), death, M::TempatMeninggal);
    txt_sebab = ui::bindField(combo("txt_sebab"), death, M::SebabMeninggal);
    txt_penentu = ui::bindField(combo("txt_penentu"), death, M::Penentu);
    txt_kubur = ui::bindField(combo("txt_kubur"), death, M::Penguburan);

    // The reporter's data is split over two tables. The name and the relation belong to the death
    // row, while the NIK, birth place, birth date, work and address belong to the witnesses row.
    // Whoever adds a reporter field must pick the matching layout.
    txt_nikpelapor = ui::bindField(line("txt_nikpelapor"), witnesses, SaksiMati::NIKPelapor);
    txt_pelapor = ui::bindField(line("txt_pelapor"), death, M::Pelapor);
    txt_hubungan = ui::bindField(combo("txt_hubungan"), death, M::HubunganPelapor);
    txt_tmplap = ui::bindField(line("txt_tmplap"), witnesses, SaksiMati::TempatLahirPelapor);
    txt_tgllap = ui::bindField(line("txt_tgllap"), witnesses, SaksiMati::TanggalLahirPelapor);
    txt_kerjalap = ui::bindField(line("txt_kerjalap"), witnesses, SaksiMati::PekerjaanPelapor);
    txt_almlap = ui::bindField(line("txt_almlap"), witnesses, SaksiMati::AlamatPelapor);
    // The reporter's birth data, work and address are not shown for typing. They are bound to
    // their columns like visible boxes but get no place in the layout.
    for (QLineEdit* hidden : {txt_tmplap, txt_tgllap, txt_kerjalap, txt_almlap}) hidden->hide();
    txt_niksaksi1 = ui::bindField(line("txt_niksaksi1"), witnesses, SaksiMati::NIKSaksi1);
    txt_namasaksi1 = ui::bindField(line("txt_namasaksi1"), witnesses, SaksiMati::NamaSaksi1);
    txt_niksaksi2 = ui::bindField(line("txt_niksaksi2"), witnesses, SaksiMati::NIKSaksi2);
    txt_namasaksi2 = ui::bindField(line("txt_namasaksi2"), witnesses, SaksiMati::NamaSaksi2);
    // The family card number takes the same treatment as the six NIK boxes, so one call covers all
    // seven.
    idboxes::nik({txt_KTP, txt_nokk, txt_ktpbpk, txt_ktpibu, txt_nikpelapor, txt_niksaksi1, txt_niksaksi2});
    idboxes::photoFiles({txt_file, txt_ttd});
    Command1 = button("Command1", QStringLiteral("Pelapor"), QStringLiteral("Cari data Pelapor"));
    Command6 = button("Command6", QStringLiteral("Saksi 1"), QStringLiteral("Cari data Saksi ke-1"));
    Command7 = button("Command7", QStringLiteral("Saksi 2"), QStringLiteral("Cari data Saksi ke-2"));

    Simpan = button("Simpan", QStringLiteral("Simpan"),
                    QStringLiteral("Simpan pengisian data dilanjutkan mencetak Surat Kematian"));
    // Saving starts off. Timer1_Timer() turns it on once the required death boxes are filled and
    // no letter is owed, so nothing else needs to watch those boxes.
    Simpan->setEnabled(false);
    c_edit = button("c_edit", QStringLiteral("Simpan Pembetulan"));
    c_edit->setEnabled(false);
    Command4 = button("Command4", QStringLiteral("Keluar"), QStringLiteral("Keluar dari Menu Meninggal"));
    Command5 = button("Command5", QStringLiteral("Keterangan kematian"),
                      QStringLiteral("Membuat Surat Keterangan Kematian"));
    Command9 = button("Command9", QStringLiteral("Cetak Ulang"),
                      QStringLiteral("Cetak Format Surat Kematian dengan data terakir yang dibuka."));

    // Layout: the deceased on the left, the death and the people who report it on the right.
    auto* root = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("DATA WARGA MENINGGAL"), this);
    QFont big = title->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    title->setFont(big);
    head->addWidget(title, 1);
    head->addWidget(label("Label42", QStringLiteral("Hari ini")));
    head->addWidget(l_hari);
    head->addWidget(l_tanggal);
    head->addWidget(l_jam);
    root->addLayout(head);
    auto* columns = new QHBoxLayout;
    root->addLayout(columns, 1);

    // The group boxes are created as children of the form. A control later added to a group's
    // layout is moved by Qt under that group box, so it is then a grandchild of the form; a
    // recursive findChild() still finds it by name.
    auto group = [this](const char* name, const QString& caption) {
        auto* g = new QGroupBox(caption, this);
        g->setObjectName(q(name));
        return g;
    };
    auto cap = [this](const QString& text) { return new QLabel(text, this); };
    // Places a caption and its box side by side: the caption in col, the box from col + 1 over
    // span columns. With col 0 and span 3, as for TXT_NAMA, the caption takes column 0 and the box
    // columns 1 to 3, the full width of the four-column grid.
    auto add = [&](QGridLayout* l, int row, int col, const QString& caption, QWidget* box,
                   int span = 1) {
        l->addWidget(cap(caption), row, col);
        l->addWidget(box, row, col + 1, 1, span);
    };

    // The deceased.
    auto* person = group("Frame1", QStringLiteral("Data yang meninggal"));
    auto* pl = new QGridLayout(person);
    // The running row of the person grid. The left pair of a row passes r and the last item passes
    // r++. After the search line r is 1, so the card number and the KK sequence number both land
    // in row 1 and the name in row 2. Moving a line means moving its ++ too, or two boxes will
    // share a cell.
    int r = 0;
    {
        auto* find = new QHBoxLayout;
        find->addWidget(cap(QStringLiteral("NIK")));
        find->addWidget(txt_KTP, 2);
        find->addWidget(cap(QStringLiteral("No. Induk")));
        find->addWidget(txt_Induk, 1);
        find->addWidget(Command3);
        find->addWidget(CAri);
        // The search line is a layout of its own laid over all four columns, so its boxes and
        // buttons are not held to the column widths of the rows beneath.
        pl->addLayout(find, r++, 0, 1, 4);
    }
    add(pl, r, 0, QStringLiteral("Kartu Keluarga No"), txt_nokk);
    add(pl, r++, 2, QStringLiteral("No Urut KK"), txt_urutkk);
    add(pl, r++, 0, QStringLiteral("Nama"), TXT_NAMA, 3);
    add(pl, r, 0, QStringLiteral("Gelar Depan"), txt_gelardpn);
    add(pl, r++, 2, QStringLiteral("Gelar Belakang"), txt_gelarblk);
    add(pl, r, 0, QStringLiteral("Tempat lahir"), txt_tempatlhr);
    add(pl, r++, 2, QStringLiteral("Tgl lahir"), txt_tgllhr);
    add(pl, r, 0, QStringLiteral("J. Kelamin"), txt_kelamin);
    add(pl, r++, 2, QStringLiteral("Gol Darah"), txt_darah);
    add(pl, r, 0, QStringLiteral("No Akte Kelahiran"), txt_noakte);
    add(pl, r++, 2, QStringLiteral("A g a m a"), txt_agama);
    add(pl, r, 0, QStringLiteral("S t a t u s "), txt_status);
    // No caption here: the box belongs to the status on its left and fills columns 2 and 3. The
    // school, workplace and present address boxes further down are placed the same way.
    pl->addWidget(txt_nostatus, r++, 2, 1, 2);
    add(pl, r++, 0, QStringLiteral("Alamat"), TXT_ALAMAT, 3);
    add(pl, r, 0, QStringLiteral("RT"), txt_rt);
    add(pl, r++, 2, QStringLiteral("RW"), txt_rw);
    pl->addWidget(Label35, r, 0);
    pl->addWidget(txt_dukuh, r, 1);
    pl->addWidget(Label37, r, 2);
    pl->addWidget(txt_desa, r++, 3);
    add(pl, r, 0, QStringLiteral("Kec."), txt_kecamatan);
    add(pl, r++, 2, QStringLiteral("Kab."), txt_kabupaten);
    add(pl, r, 0, QStringLiteral("Prop."), txt_propinsi);
    add(pl, r++, 2, QStringLiteral("Kode Pos"), txt_kodepos);
    add(pl, r, 0, QStringLiteral("Pendidikan "), txt_pendidikan);
    pl->addWidget(txt_tempatdidik, r++, 2, 1, 2);
    add(pl, r, 0, QStringLiteral("Pekerjaan"), txt_pekerjaan);
    pl->addWidget(txt_tempatkerja, r++, 2, 1, 2);
    add(pl, r, 0, QStringLiteral("warganegara"), txt_warga);
    add(pl, r++, 2, QStringLiteral("Suku"), txt_suku);
    add(pl, r, 0, QStringLiteral("No.SBKRI"), txt_nosbkri);
    add(pl, r++, 2, QStringLiteral("No.SK Ganti nama"), txt_skgantinama);
    add(pl, r, 0, QStringLiteral("Nama lama"), txt_namalama);
    add(pl, r++, 2, QStringLiteral("No.SKPPT"), txt_skppt);
    add(pl, r, 0, QStringLiteral("NI Org Asing"), txt_NIOasing);
    add(pl, r++, 2, QStringLiteral("Kelainan Khusus"), txt_kelainan);
    add(pl, r, 0, QStringLiteral("Tempat Tinggal "), txt_tmptinggal);
    pl->addWidget(txt_tempatskrg, r++, 2, 1, 2);
    add(pl, r, 0, QStringLiteral("Posisi dlm Keluarga"), txt_posisi);
    add(pl, r++, 2, QStringLiteral("Folder Photo"), txt_folder);
    add(pl, r++, 0, QStringLiteral("Keterangan"), txt_ket1, 3);
    auto* left = new QHBoxLayout;
    left->addWidget(person, 1);
    auto* photoColumn = new QVBoxLayout;
    photoColumn->addWidget(Image1);
    photoColumn->addWidget(Command2);
    photoColumn->addStretch(1);
    left->addLayout(photoColumn);
    // Spare width is shared 3 to 2 between the deceased's half and the death half, which gets its
    // factor where the right column is added.
    columns->addLayout(left, 3);

    // The death, the reporter and the witnesses.
    auto* right = new QVBoxLayout;
    columns->addLayout(right, 2);
    {
        auto* g = group("FrameMati", QString());
        auto* l = new QGridLayout(g);
        add(l, 0, 0, QStringLiteral("Tanggal meninggal"), txt_tglmati);
        add(l, 1, 0, QStringLiteral("Jam"), txt_jammati);
        add(l, 2, 0, QStringLiteral("Tempat Meninggal"), txt_ninggal);
        add(l, 3, 0, QStringLiteral("Sebab-sebab meninggal"), txt_sebab);
        add(l, 4, 0, QStringLiteral("Penentu meninggal"), txt_penentu);
        add(l, 5, 0, QStringLiteral("Cara penguburan"), txt_kubur);
        right->addWidget(g);
    }
    {
        auto* g = group("FramePelapor", QStringLiteral("Pelapor"));
        auto* l = new QGridLayout(g);
        add(l, 0, 0, QStringLiteral("NIK/No.KTP"), txt_nikpelapor);
        l->addWidget(Command1, 0, 2);
        add(l, 1, 0, QStringLiteral("Nama"), txt_pelapor, 2);
        add(l, 2, 0, QStringLiteral("Hubungan dg yg mati"), txt_hubungan, 2);
        right->addWidget(g);
    }
    // This helper and the one for the parents capture by reference, which is fine only because
    // they are called before buildControls() returns. They must not be kept or handed to a signal.
    auto witness = [&](const char* name, const QString& nikCaption, QLineEdit* nik,
                       QLineEdit* nama, QPushButton* pick) {
        auto* g = group(name, QString());
        auto* l = new QGridLayout(g);
        add(l, 0, 0, nikCaption, nik);
        l->addWidget(pick, 0, 2);
        add(l, 1, 0, QStringLiteral("Nama"), nama, 2);
        right->addWidget(g);
    };
    witness("FrameSaksi1", QStringLiteral("NIK Saksi 1"), txt_niksaksi1, txt_namasaksi1, Command6);
    witness("FrameSaksi2", QStringLiteral("NIK Saksi 2"), txt_niksaksi2, txt_namasaksi2, Command7);
    // The parents come with the deceased's row; they stand here, where the page has room.
    auto* parents = new QHBoxLayout;
    // The card caption is a parameter because the two groups word it differently; the other three
    // captions are common to both.
    auto parent = [&](const char* name, const QString& caption, QLineEdit* nama, QLineEdit* induk,
                      QLineEdit* ktp, QLineEdit* alamat, const QString& ktpCaption) {
        auto* g = group(name, caption);
        auto* l = new QGridLayout(g);
        add(l, 0, 0, QStringLiteral("Nama "), nama);
        add(l, 1, 0, QStringLiteral("No. Induk"), induk);
        add(l, 2, 0, ktpCaption, ktp);
        add(l, 3, 0, QStringLiteral("Alamat"), alamat);
        parents->addWidget(g);
    };
    parent("FrameAyah", QStringLiteral("Data Ayah"), txt_namabpk, txt_indukbpk, txt_ktpbpk,
           txt_alamatbpk, QStringLiteral("No. KTP"));
    parent("FrameIbu", QStringLiteral("Data Ibu"), txt_namaibu, txt_indukibu, txt_ktpibu,
           txt_alamatibu, QStringLiteral("KTP"));
    right->addLayout(parents);
    right->addStretch(1);
    auto* buttons = new QGridLayout;
    buttons->addWidget(Simpan, 0, 0);
    buttons->addWidget(Command9, 0, 1);
    buttons->addWidget(c_edit, 1, 0);
    buttons->addWidget(Command5, 1, 1);
    buttons->addWidget(Command4, 2, 1);
    right->addLayout(buttons);
}

// Each connection names the form as its context, so Qt drops it when the form is destroyed and no
// lambda can run on a dead form. Command3 calls Proses(), the same lookup that Form_Activate()
// starts by itself for a full NIK.
void Frm_Meninggal::wireEvents() {
    connect(Simpan, &QPushButton::clicked, this, [this] { Simpan_Click(); });
    connect(CAri, &QPushButton::clicked, this, [this] { CAri_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Proses(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { unload(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command9, &QPushButton::clicked, this, [this] { Command9_Click(); });
    // The three person buttons share one picker and differ only in the mode text, which the picker
    // receives through its l_index label. The text is a key between two forms, so a change must be
    // made on both sides.
    connect(Command1, &QPushButton::clicked, this, [this] { openPicker(QStringLiteral("PELAPOR MATI")); });
    connect(Command6, &QPushButton::clicked, this, [this] { openPicker(QStringLiteral("SAKSI1 MATI")); });
    connect(Command7, &QPushButton::clicked, this, [this] { openPicker(QStringLiteral("SAKSI2 MATI")); });
}

// ---------------------------------------------------------------------------------------------
// Data files

db::Database* Frm_Meninggal::penduduk() { return formfiles::openOnce(penduduk_, dbfile::Penduduk); }

// Opened at the first need and then kept in setting_ for the later calls. The result can be null;
// Form_Activate() fills its lists only when it is not.
db::Database* Frm_Meninggal::setting() { return formfiles::openOnce(setting_, dbfile::Setting); }

// The call to setting() is made for its side effect: it must fill setting_ before the row reader
// is given that member. Callers check the row's length before taking a field, so an empty row
// reads as empty texts.
std::vector<QVariant> Frm_Meninggal::setingRow() {
    setting();
    return settingRows_.setingan(setting_);
}

// Fetches the whole row for one field. Code that needs several fields takes the row once and
// indexes it, as Form_Activate() and bersih() do.
QString Frm_Meninggal::seting(int field) { return db::textAt(setingRow(), field); }

// ---------------------------------------------------------------------------------------------
// Opening, activation, closing

void Frm_Meninggal::Form_Load() {
    resize(1280, 760);
}

// Runs again whenever the form is activated, for instance from gateAdmitted(), so every step must
// bear repeating. The password hangs on l_kode and gateAsked_, the date, time and lists on
// deathListsFilled_, the relation list on its own row count, and the proposals fill empty boxes
// only.
void Frm_Meninggal::Form_Activate() {
    Menu_Utama* m = menu();
    // Read once so that the date shown, the proposed date of death and the proposed time belong to
    // the same moment, even when the form opens around midnight.
    const QDateTime now = sys::now();
    // 1-5. Region terms, today's date and day; the main menu waits behind the form.
    if (m) {
        Label35->setText(m->panel(13));
        Label37->setText(m->toolbar4(1));
        // The menu stays disabled, and minimized from a few lines further on, until Form_Unload()
        // gives it back.
        m->setEnabled(false);
    }
    l_tanggal->setText(text::format(now.date(), QStringLiteral("dd mmm yyyy")));
    if (m) {
        l_hari->setText(m->panel(4) + QLatin1Char(' ') + m->panel(5));
        m->setFormState(ui::WindowState::Minimized);
    }
    // 6. The password, once per loading, whichever way the opener wrote the mode.
    if (l_kode->text() == QLatin1String("New")) {
        l_kode->setText(QStringLiteral("OK"));
        // gateAsked_ keeps the password to one request even if an opener writes "New" into l_kode
        // again; in that case the label just returns to "OK". Both marks are set before the gate
        // is shown, so an activation that arrives while it opens does not ask twice.
        if (!gateAsked_) {
            gateAsked_ = true;
            auto* gate = forms::get<Frm_Pasword>();
            gate->show();
            gate->l_index->setText(QStringLiteral("Mati"));
            // The form stays disabled until gateAdmitted() enables it. There is no return here:
            // the lists and proposals below are prepared while the gate is still open.
            setEnabled(false);
        }
    }
    db::Database* st = setting();
    // 7. One-time set-up of this loading: date and time of death and the four death lists.
    if (!deathListsFilled_) {
        // Set before the work, so that a later activation neither puts today's date and the
        // current time over what the clerk entered nor refills the lists.
        deathListsFilled_ = true;
        txt_tglmati->setValue(now.date());
        txt_jammati->setText(text::timeText(now.time()));
        if (st) {
            step([&] { ui::fillCombo(txt_ninggal, *st, lists::meninggalTempat()); });
            step([&] { ui::fillCombo(txt_sebab, *st, lists::meninggalAlasan()); });
            step([&] { ui::fillCombo(txt_kubur, *st, lists::penguburan()); });
            step([&] { ui::fillCombo(txt_penentu, *st, lists::meninggalPenentu()); });
            step([&] { ui::fillCombo(txt_posisi, *st, lists::posisi()); });
        }
    }
    const std::vector<QVariant> s = setingRow();
    // A field beyond the end of the row gives an empty text. With an empty row the size is 0, so
    // every index fails the test and the steps below see "" instead of reading out of bounds.
    const auto set = [&](int f) { return f < int(s.size()) ? db::asText(s[f]) : QString(); };
    // Coming back to the form changes nothing the clerk typed nor what the deceased's record
    // shows: the settings' values below go only into empty boxes, and none at all while a
    // resident is shown.
    const bool proposes = !foundRowId_;
    // 8. Number prefixes.
    if (proposes) {
        proposals::intoEmpty({txt_nokk}, set(Setingan::AwalanKK));
        proposals::intoEmpty({txt_KTP, txt_ktpbpk, txt_ktpibu}, set(Setingan::AwalanNIK));
        // 9. The village's own region.
        proposals::region(txt_desa, txt_kecamatan, txt_kabupaten, txt_propinsi, s);
    }
    // 10. The relation box offers its rows whenever a death is entered.
    if (st && txt_hubungan->count() == 0) {
        step([&] {
            const QString shown = txt_hubungan->currentText();
            ui::fillCombo(txt_hubungan, *st, lists::posisi());
            ui::setComboText(txt_hubungan, shown);
        });
    }
    // 11, 12. Person boxes locked; photo folder and postcode.
    isMati();
    if (proposes) {
        proposals::intoEmpty({txt_folder}, set(Setingan::FolderPhoto));
        proposals::intoEmpty({txt_kodepos}, set(Setingan::KodePos));
    }
    // 13. A full NIK in the box brings its resident: one handed over by the picker; the
    // resident shown already is not looked up again over what the clerk typed.
    step([&] {
        // An empty or non-numeric setting converts to 0, and length > 0 then switches the
        // automatic lookup off. Say the length is 16 and the prefix has 4 digits: the bare prefix
        // has size 4 and starts nothing, while a 16-digit number handed over calls Proses(). If
        // foundRowId_ is set and the number equals foundKtp_, the lookup is skipped.
        const long long length = set(Setingan::PanjangNIK).toLongLong();
        if (length > 0 && txt_KTP->text().size() == length && !(foundRowId_ && txt_KTP->text() == foundKtp_))
            Proses();
    });
}

// Undoes what Form_Activate() did to the main menu; without it the menu would stay disabled and
// minimized after this form is gone. The argument is left unnamed because this form does not use
// it to refuse closing.
void Frm_Meninggal::Form_Unload(int&) {
    if (Menu_Utama* m = menu()) {
        m->setEnabled(true);
        m->setFormState(ui::WindowState::Maximized);
    }
}

// ---------------------------------------------------------------------------------------------
// Buttons and timer

void Frm_Meninggal::openPicker(const QString& mode) {
    // The tick is stopped while the picker is open, so the button states, the clock and the
    // refilling of empty number boxes all pause. pickerClosed() starts it again.
    Timer1->setEnabled(false);
    step([&] {
        ui::Form* picker = menutargets::get(QStringLiteral("Frm_cari"));
        if (!picker) return;
        // The mode is written before the picker is shown, so it is already in place when the
        // picker opens. A picker without that label is shown all the same.
        if (auto* l = picker->findChild<QLabel*>(QStringLiteral("l_index"))) l->setText(mode);
        picker->show();
    });
    // The deceased is picked with the form still usable; a reporter or witness with it waiting.
    if (mode != QLatin1String("Kematian")) setEnabled(false);
    // Returning from the picker activates this form again; "OK" keeps that activation out of the
    // password step.
    l_kode->setText(QStringLiteral("OK"));
}

// Called when the password is accepted. The marks are set before activate(), so the activation
// does not raise the gate again. The form must be enabled before the focus is set, since Qt gives
// no focus to a disabled widget, and the focus comes last so that the steps of the activation
// cannot move it.
void Frm_Meninggal::gateAdmitted() {
    gateAsked_ = true;
    if (l_kode->text() == QLatin1String("New")) l_kode->setText(QStringLiteral("OK"));
    show();
    setEnabled(true);
    activate();
    txt_KTP->setFocus();
}

void Frm_Meninggal::CAri_Click() {
    // The focus is set before the picker opens, so the NIK box is the form's focus widget when the
    // clerk comes back to this window.
    txt_KTP->setFocus();
    openPicker(QStringLiteral("Kematian"));
}

// The counterpart of openPicker(): it restarts the timer and makes the form usable again. After a
// search for the deceased the form was never disabled by openPicker(), and enabling it once more
// changes nothing.
void Frm_Meninggal::pickerClosed() {
    Timer1->setEnabled(true);
    setFormState(ui::WindowState::Normal);
    setEnabled(true);
}

void Frm_Meninggal::Command2_Click() {
    // The name box stands for the whole set of person boxes. If it is enabled, all are locked and
    // the button offers "Hidupkan Kolom"; if not, they are opened and it offers "Matikan Kolom".
    // The caption names the next action, not the present state. isMati() and isHidup() must both
    // keep switching TXT_NAMA, or the button sticks on one side.
    if (TXT_NAMA->isEnabled()) {
        isMati();
        Command2->setText(QStringLiteral("Hidupkan Kolom"));
    } else {
        isHidup();
        Command2->setText(QStringLiteral("Matikan Kolom"));
    }
}

// The certificate form is shown first and learns its caller after; this form stays enabled.
void Frm_Meninggal::Command5_Click() {
    ui::Form* f = menutargets::get(QStringLiteral("Frm_meninggalket"));
    if (!f) return;
    f->show();
    // The form is known here only as a ui::Form, so the caller's mark is set by property name and
    // needs no include of the form's own type.
    f->setProperty("dt_agamaTag", QStringLiteral("mati"));
}

// Goes straight to ctk_Word() without passing through Simpan_Click().
void Frm_Meninggal::Command9_Click() { ctk_Word(); }

// The tick polls the boxes, so no change signal has to be connected for each of them. Simpan and
// Command9 are set as opposites. All seven values present and no letter owed: Simpan on, Command9
// off. Burial empty, or owedLetter_ set: Simpan off, Command9 on.
void Frm_Meninggal::Timer1_Timer() {
    step([&] {
        // These are the values a save waits for: date, place, cause, who determined it, burial,
        // reporter and relation. The time of death and the witnesses are not among them, so
        // leaving those empty does not hold the button back.
        const bool missing = !txt_tglmati->value().isValid() || txt_ninggal->currentText().isEmpty() ||
                             txt_sebab->currentText().isEmpty() || txt_penentu->currentText().isEmpty() ||
                             txt_kubur->currentText().isEmpty() || txt_pelapor->text().isEmpty() ||
                             txt_hubungan->currentText().isEmpty();
        Simpan->setEnabled(!missing && !owedLetter_);
        Command9->setEnabled(missing || owedLetter_);
    });
    l_jam->setText(text::timeText(sys::now().time()));
    // The settings row is fetched only when one of the two boxes is empty, which spares the read
    // on the other ticks. A clerk who wipes a number completely sees the prefix return at the next
    // tick. Text of any length is left alone.
    if (txt_KTP->text().isEmpty() || txt_nokk->text().isEmpty()) {
        const auto s = setingRow();
        const auto set = [&](int f) { return f < int(s.size()) ? db::asText(s[f]) : QString(); };
        if (txt_KTP->text().isEmpty()) txt_KTP->setText(set(Setingan::AwalanNIK));
        if (txt_nokk->text().isEmpty()) txt_nokk->setText(set(Setingan::AwalanKK));
    }
}

// ---------------------------------------------------------------------------------------------
// Clearing

void Frm_Meninggal::bersih() {
    // The row is taken first because the number boxes go back to their prefixes, not to empty.
    // That is the state a newly opened form offers, and the clerk can type on from there.
    const auto s = setingRow();
    const auto set = [&](int f) { return f < int(s.size()) ? db::asText(s[f]) : QString(); };
    txt_Induk->clear();
    txt_KTP->setText(set(Setingan::AwalanNIK));
    txt_nokk->setText(set(Setingan::AwalanKK));
    for (QComboBox* c : {txt_urutkk, txt_gelardpn, txt_gelarblk, txt_tempatlhr, txt_kelamin, txt_darah,
                         txt_agama, txt_status, txt_dukuh, txt_pendidikan, txt_pekerjaan, txt_warga,
                         txt_suku, txt_tmptinggal, txt_posisi}) {
        // Dropping the selected entry and clearing the edit text are both done because a box may
        // show text that is not one of its rows. The rows themselves stay, so the lists need no
        // refill.
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    for (QLineEdit* e : {TXT_NAMA, txt_tgllhr, txt_noakte, txt_nostatus, TXT_ALAMAT, txt_rt, txt_rw,
                         txt_tempatdidik, txt_tempatkerja, txt_nosbkri, txt_skgantinama, txt_namalama,
                         txt_skppt, txt_NIOasing, txt_kelainan, txt_tempatskrg, txt_indukbpk,
                         txt_namabpk, txt_alamatbpk, txt_namaibu, txt_indukibu, txt_alamatibu,
                         txt_ttd, txt_file, txt_ket1})
        e->clear();
    // The parents' card numbers return to the NIK prefix like the deceased's own, which is why
    // they are absent from the list of boxes cleared above.
    txt_ktpbpk->setText(set(Setingan::AwalanNIK));
    txt_ktpibu->setText(set(Setingan::AwalanNIK));
    for (QComboBox* c : {txt_ninggal, txt_sebab, txt_penentu, txt_kubur, txt_hubungan}) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    // An invalid date empties the picker, which its setAllowEmpty(true) permits. Today's date is
    // not proposed again by the next activation, because deathListsFilled_ is still set.
    txt_tglmati->setValue(QDate());
    txt_pelapor->clear();
    Image1->clearPicture();
    Image2->clearPicture();
    // Switched off here at once, so there is no moment before the next tick in which the emptied
    // form could still be saved.
    Simpan->setEnabled(false);
    // With no letter owed any more, Timer1_Timer() decides about Simpan from the boxes alone
    // again.
    owedLetter_.reset();
    endFound();
}

// ---------------------------------------------------------------------------------------------
// Keys of the death boxes

void Frm_Meninggal::moveFocus(QWidget* target) {
    // Qt would not focus a disabled box, and a hidden one would take the keys out of sight. For
    // these targets, and for null, the focus stays where it is.
    if (target && target->isEnabled() && target->isVisible()) target->setFocus();
}

// Leaves the date box only with a valid date. An empty or unreadable date brings the warning, and
// the clerk stays in the box.
void Frm_Meninggal::dateOfDeathKey() {
    const QDate d = txt_tglmati->value();
    if (!d.isValid()) {
        ui::msgBox(QStringLiteral("Maaf, Pengisian Tanggal belum benar"), ui::Critical | ui::OKOnly,
                   QStringLiteral("PERINGATAN !"));
        return;
    }
    txt_tglmati->setValue(d);
    moveFocus(txt_jammati);
    txt_jammati->selectAll();   // typing replaces the proposed time
}

void Frm_Meninggal::wireKeys() {
    // A key release acts only in the box where that key went down (ui::pressedIn).
    const auto chain = [this](QWidget* box, QWidget* next) {
        // The handler runs long after wireKeys() has returned, so next is captured by value; a
        // reference to the parameter would dangle. The character is only looked at, not changed.
        ui::KeyHandlers::of(box)->onKeyPress([this, next](QChar& ch) {
            if (isEnter(ch)) moveFocus(next);
        });
    };
    // Enter walks the death boxes from top to bottom: time, place, cause, who determined it,
    // burial, then the reporter's NIK. Each box knows only its successor, so a box put in between
    // needs the link before it changed as well.
    chain(txt_jammati, txt_ninggal);
    chain(txt_ninggal, txt_sebab);
    chain(txt_sebab, txt_penentu);
    chain(txt_penentu, txt_kubur);
    chain(txt_kubur, txt_nikpelapor);
    // The date box acts on release, unlike the chain above, which acts on the key press. By then
    // the picker has already handled the key.
    ui::KeyHandlers::of(txt_tglmati)->onKeyUp([this](int& key, int) {
        // Take the Enter that closes the warning of dateOfDeathKey(): it goes down in the message
        // box, and its release may arrive here. Without this test that release would check the
        // date again and bring the same warning back.
        if (!ui::pressedIn(txt_tglmati, key)) return;
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter ||
            key == Qt::Key_PageUp || key == Qt::Key_PageDown)
            dateOfDeathKey();
    });
    wireFindKeys();
}
