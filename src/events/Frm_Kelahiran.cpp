// The birth form: controls, opening behind the gate, lists and defaults, the timer, the numbering
// aids (register number, birth number, NIK, order in the family card), the RW and RT lists, the
// photo naming mode and the clearing procedure.

#include "events/Frm_Kelahiran.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/HariPasaran.h"
#include "common/EntryDefaults.h"
#include "common/IdBoxes.h"
#include "common/Layouts.h"
#include "common/LayoutsLookup.h"
#include "common/Lists.h"
#include "common/NikSearch.h"
#include "common/Proposals.h"
#include "common/Numbering.h"
#include "common/RwRtLists.h"
#include "events/EventStep.h"
#include "events/NewResidentNik.h"
#include "events/OrangTua.h"
#include "events/PhotoFileMode.h"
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
#include "platform/ui/Timer.h"
#include "shell/Frm_Pasword.h"
#include "shell/Menu_Utama.h"

using events::step;

// The order matters: wireEvents() connects the controls that buildControls() creates, and the
// timer comes last so that its handler finds every box it reads already in place. Timer1_Timer()
// is called through a lambda that holds this form, which is also handed to the timer as its first
// argument.
Frm_Kelahiran::Frm_Kelahiran() {
    setObjectName(QStringLiteral("Frm_Kelahiran"));
    setCaption(QStringLiteral("Memasukkan data Kelahiran"));
    buildControls();
    wireEvents();
    wireKeys();
    Timer1 = new ui::Timer(this, [this] { Timer1_Timer(); }, 150);
    Timer1->setObjectName(QStringLiteral("Timer1"));
}

Frm_Kelahiran::~Frm_Kelahiran() = default;


// ---------------------------------------------------------------------------------------------
// Controls

void Frm_Kelahiran::buildControls() {
    namespace K = Kelahiran;
    const ui::FormBuilder make(this);
    const db::TableLayout& birth = layouts::kelahiran();
    const db::TableLayout& witnesses = layouts::saksiLahir();

    // This hidden label carries the form's state rather than text for the clerk. "New" makes
    // Form_Activate() put today's date in both date boxes, and "NoSave" makes Timer1_Timer() keep
    // the Simpan button off. Changing either word means changing those comparisons too.
    l_kode = make.label("l_kode", QStringLiteral("New"));
    l_kode->hide();
    l_pasaran = make.label("l_pasaran", {});
    l_pasaran->hide();
    l_nam = make.label("l_nam", {});
    // font() hands back a copy, so the changes take effect only through setFont() below. The size
    // is relative to the form's own font: 9 points would become 13.
    QFont big = l_nam->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    l_nam->setFont(big);
    Label50 = make.label("Label50", {});
    Label50->setAlignment(Qt::AlignCenter);
    Label35 = make.label("Label35", QStringLiteral("Dukuh"));
    Label31 = make.label("Label31", QStringLiteral("Propinsi"));
    Label9 = make.label("Label9", QStringLiteral("Kabupaten"));
    Label5 = make.label("Label5", QStringLiteral("Kecamatan"));
    Label37 = make.label("Label37", QStringLiteral("Desa"));

    // The child.
    txt_Induk = make.line("txt_Induk", birth, K::NoInduk,
                     QStringLiteral("Isikan Nomor Induk Desa lalu Enter; tapi sebaiknya pilih induk terakhir"));
    txt_KTP = make.line("txt_KTP", birth, K::KTP,
                   QStringLiteral("kosongkan aza [nanti otomatis berdasar tgl lahir & jenis kelamin"));
    txt_nokk = make.line("txt_nokk", birth, K::NoKK, QStringLiteral("Isikan Nomor KK lalu Enter"));
    txt_urutkk = make.combo("txt_urutkk", birth, K::UrutKK);
    txt_KTP->setMinimumWidth(150);
    txt_nama = make.line("txt_nama", birth, K::Nama);
    txt_tempatlhr = make.combo("txt_tempatlhr", birth, K::TempatLahir);
    txt_tgllhr = make.date("txt_tgllhr");
    txt_jamlair = make.line("txt_jamlair");
    ui::makeTimeBox(txt_jamlair);   // typing replaces the proposed time
    ui::bindField(txt_jamlair, birth, K::JamLahir);   // in front of the time's own rule
    txt_kelamin = ui::notStored(make.combo("txt_kelamin"));   // its entry's code is kept
    txt_darah = make.combo("txt_darah", birth, K::GolDarah);
    txt_noakte = make.line("txt_noakte", birth, K::NoAkteKelahiran);
    txt_agama = make.combo("txt_agama", birth, K::Agama);
    txt_status = make.combo("txt_status", birth, K::Status);
    txt_nostatus = make.line("txt_nostatus", birth, K::NoStatus);
    txt_alamat = make.line("txt_alamat", birth, K::Alamat);
    txt_rt = make.combo("txt_rt", birth, K::RT);
    txt_rw = make.combo("txt_rw", birth, K::RW);
    txt_dukuh = make.combo("txt_dukuh", birth, K::Dukuh);
    txt_desa = make.line("txt_desa", birth, K::Desa);
    txt_kecamatan = make.line("txt_kecamatan", birth, K::Kecamatan);
    txt_kabupaten = make.line("txt_kabupaten", birth, K::Kabupaten);
    txt_propinsi = make.line("txt_propinsi", birth, K::Propinsi);
    txt_kodepos = make.line("txt_kodepos", birth, K::KodePOS);
    txt_pendidikan = make.combo("txt_pendidikan", birth, K::Pendidikan);
    txt_tempatdidik = make.line("txt_tempatdidik", birth, K::SekolahTerakhir);
    txt_pekerjaan = make.combo("txt_pekerjaan", birth, K::Pekerjaan);
    txt_tempatkerja = make.line("txt_tempatkerja", birth, K::TempatKerja);
    txt_warga = make.combo("txt_warga", birth, K::Kewargaan);
    txt_suku = make.combo("txt_suku", birth, K::Suku);
    txt_nosbkri = make.line("txt_nosbkri", birth, K::Berat);
    txt_kelainan = make.combo("txt_kelainan", birth, K::Kelainan);
    txt_posisi = ui::notStored(make.combo("txt_posisi"));   // its entry's place is kept
    txt_anak = make.combo("txt_anak", birth, K::AnakKe);
    c_kelahiran = make.combo("c_kelahiran", birth, K::JenisLahir);
    c_anakke = make.combo("c_anakke", birth, K::AnakKeDalamLahir);
    c_bersalin = make.combo("c_bersalin", birth, K::TempatBersalin);
    c_penolong = make.combo("c_penolong", birth, K::Penolong);
    tgl_nikah = make.date("tgl_nikah");

    // Files.
    txt_folder = make.line("txt_folder", birth, K::FolderPhoto, QStringLiteral("Folder Photo"));
    // Photo and signature are each entered in two boxes, the name here and the kind of file in the
    // combo beside it, and both boxes of a pair are tied to the same field. The pairs travel
    // together into photoFileNames() and photoFileModeClick(), so a new box for either file has to
    // be added there as well.
    txt_file = make.line("txt_file", birth, K::FilePhoto, QStringLiteral("File Photo"));
    txt_exe = make.combo("txt_exe", birth, K::FilePhoto);
    txt_ttd = make.line("txt_ttd", birth, K::FileTTD, QStringLiteral("File Tanda tangan"));
    txt_ettd = make.combo("txt_ettd", birth, K::FileTTD);
    c_utofile = make.check3("c_utofile", QStringLiteral("File Photo Automatis "));
    c_utofile->setToolTip(QStringLiteral("Membuat seting file foto dan ttd secara  automatis"));

    // Parents.
    txt_indukbpk = make.line("txt_indukbpk", birth, K::NoIndukBapak,
                         QStringLiteral("Isikan Induk orang tua laki - laki lalu Enter"));
    txt_ktpbpk = make.line("txt_ktpbpk", birth, K::NIKBapak,
                       QStringLiteral("Isikan KTP orang tua laki - laki lalu Enter"));
    txt_namabpk = make.line("txt_namabpk", birth, K::NamaBapak);
    txt_wargabpk = make.combo("txt_wargabpk", birth, K::WargaBapak);
    txt_tempatbpk = make.combo("txt_tempatbpk", birth, K::TempatLahirBapak);
    txt_tanggalbpk = make.line("txt_tanggalbpk", birth, K::TanggalLahirBapak);
    txt_alamatbpk = make.line("txt_alamatbpk", birth, K::AlamatBapak);
    txt_indukibu = make.line("txt_indukibu", birth, K::NoIndukIbu,
                         QStringLiteral("Isikan Induk orang tua Perempuan lalu Enter"));
    txt_ktpibu = make.line("txt_ktpibu", birth, K::NIKIbu,
                       QStringLiteral("Isikan KTP orang tua Perempuan lalu Enter"));
    txt_namaibu = make.line("txt_namaibu", birth, K::NamaIbu);
    txt_wargaibu = make.combo("txt_wargaibu", birth, K::WargaIbu);
    txt_tempatibu = make.combo("txt_tempatibu", birth, K::TempatLahirIbu);
    txt_tanggalibu = make.line("txt_tanggalibu", birth, K::TanggalLahirIbu);
    txt_alamatibu = make.line("txt_alamatibu", birth, K::AlamatIbu);
    Image1 = make.picture("Image1");
    Image2 = make.picture("Image2");
    // A fixed size keeps the parents' column from shifting when photos of different sizes are
    // shown.
    for (ui::PictureBox* p : {Image1, Image2}) p->setFixedSize(90, 110);

    // Reporter and witnesses.
    const QString max50 = QStringLiteral("Keterangan diisi maksimal 50 carakter");
    txt_nikpelapor = make.line("txt_nikpelapor", birth, K::NIKPelapor, max50);
    txt_pelapor = make.line("txt_pelapor", birth, K::Pelapor, max50);
    txt_hubpelapor = make.combo("txt_hubpelapor", birth, K::HubunganPelapor);
    txt_tmplap = make.line("txt_tmplap", witnesses, SaksiLahir::TempatLahirPelapor, max50);
    txt_tgllap = make.line("txt_tgllap", witnesses, SaksiLahir::TanggalLahirPelapor, max50);
    txt_kerjalap = make.line("txt_kerjalap", witnesses, SaksiLahir::PekerjaanPelapor, max50);
    txt_almlap = make.line("txt_almlap", witnesses, SaksiLahir::AlamatPelapor, max50);
    // These four hold the reporter's details for the witness table and get no place in the layout
    // below, so they are hidden instead of lying loose on the form.
    for (QLineEdit* hidden : {txt_tmplap, txt_tgllap, txt_kerjalap, txt_almlap}) hidden->hide();
    txt_niksaksi1 = make.line("txt_niksaksi1", witnesses, SaksiLahir::NIKSaksi1, max50);
    txt_namasaksi1 = make.line("txt_namasaksi1", witnesses, SaksiLahir::NamaSaksi1, max50);
    txt_niksaksi2 = make.line("txt_niksaksi2", witnesses, SaksiLahir::NIKSaksi2, max50);
    txt_namasaksi2 = make.line("txt_namasaksi2", witnesses, SaksiLahir::NamaSaksi2, max50);
    idboxes::nik({txt_KTP, txt_nokk, txt_ktpbpk, txt_ktpibu, txt_nikpelapor, txt_niksaksi1, txt_niksaksi2});
    idboxes::photoFiles({txt_file, txt_ttd});
    // A whole NIK stays readable in the narrow reporter column.
    for (QLineEdit* nik : {txt_nikpelapor, txt_niksaksi1, txt_niksaksi2}) nik->setMinimumWidth(150);

    // Buttons.
    Simpan = make.button("Simpan", QStringLiteral("Simpan"),
                    QStringLiteral("Simpan pengisian data yang dilanjutkan dengan mencetak suat kelahiran"));
    Command9 = make.button("Command9", QStringLiteral("Cetak Ulang"),
                      QStringLiteral("Mencetak Surat Kelahiran dengan data terakir yang dibuka."));
    Command4 = make.button("Command4", QStringLiteral("Keluar"), QStringLiteral("Keluar dari menu kelahiran"));
    Command5 = make.button("Command5", QStringLiteral("cari IndekKTP"),
                      QStringLiteral("Membuat Indek KTP dalam 1 Desa berdasarkan Tgl lahir"));
    Command6 = make.button("Command6", QStringLiteral("Automatis"),
                      QStringLiteral("Automatis memilih nomor urut dalam no KK yang diisikan"));
    cmd_akir = make.button("cmd_akir", QStringLiteral("Induk Terakhir"), QStringLiteral("Cari Nomor Induk Terakhir"));
    Command1 = make.button("Command1", QStringLiteral("Data Ayah"), QStringLiteral("Cari data Orang tua Laki - laki"));
    Command2 = make.button("Command2", QStringLiteral("Data Ibu"), QStringLiteral("Cari data Orang tua perempuan"));
    Command3 = make.button("Command3", QStringLiteral("Pelapor"));
    Command7 = make.button("Command7", QStringLiteral("SAKSI I"));
    Command8 = make.button("Command8", QStringLiteral("SAKSI II"));
    Check1 = make.check("Check1", QStringLiteral("Hari Pasaran ikut dalam Surat Kelahiran"));
    Check1->setChecked(true);

    // Layout: the child on the left, parents in the middle, reporter and witnesses on the right.
    auto* root = new QVBoxLayout(this);
    root->addWidget(l_nam);
    auto* columns = new QHBoxLayout;
    root->addLayout(columns, 1);

    auto grid = [](QWidget* parent, const char* name, const QString& title) {
        auto* g = new QGroupBox(title, parent);
        g->setObjectName(QString::fromUtf8(name));
        return g;
    };
    // Narrow margins: three columns of boxes share the office laptop's screen.
    const auto narrow = [](QLayout* l) { l->setContentsMargins(6, 6, 6, 6); };
    // A caption goes into the given column and its box into the next one, spread over span
    // columns. With column 0 and a span of 2, the caption stands in column 0 and the box covers
    // columns 1 and 2; with the default span, column 2 stays free for a button or a second box.
    auto add = [](QGridLayout* l, int row, int col, QWidget* caption, QWidget* box, int span = 1) {
        l->addWidget(caption, row, col);
        l->addWidget(box, row, col + 1, 1, span);
    };

    // The child's boxes in their entry order, two to a row where they are short, so that the
    // column fits the office laptop's screen.
    Frame1 = grid(this, "Frame1", QStringLiteral("Data Bayi"));
    auto* child = new QGridLayout(Frame1);
    narrow(child);
    child->setVerticalSpacing(2);
    // Caption and box share the single cell in column 2, which lets a second field stand in a row
    // whose columns 0 and 1 are already taken. It uses the builder by reference, so it may not
    // outlive this method.
    const auto beside = [&](QGridLayout* l, int row, const QString& caption, QWidget* box) {
        auto* h = new QHBoxLayout;
        h->addWidget(make.caption(caption));
        h->addWidget(box, 1);
        l->addLayout(h, row, 2);
    };
    // The counter r is raised by the last item of each row. The register number is added at row 0
    // with plain r, its button then takes row 0 with r++, and the NIK starts at row 1. Raising r
    // in both calls would push the button one row down, and raising it in neither would lay two
    // rows over each other.
    int r = 0;
    add(child, r, 0, make.caption(QStringLiteral("No. Induk")), txt_Induk);
    child->addWidget(cmd_akir, r++, 2);
    add(child, r, 0, make.caption(QStringLiteral("N I K")), txt_KTP);
    child->addWidget(Command5, r++, 2);
    add(child, r++, 0, make.caption(QStringLiteral("Nama")), txt_nama, 2);
    add(child, r++, 0, make.caption(QStringLiteral("Tempat Lahir")), txt_tempatlhr, 2);
    add(child, r, 0, make.caption(QStringLiteral("Tanggal Lahir")), txt_tgllhr);
    child->addWidget(txt_jamlair, r++, 2);
    add(child, r, 0, make.caption(QStringLiteral("Kelahiran")), c_kelahiran);
    beside(child, r++, QStringLiteral("lahiran yg ke"), c_anakke);
    add(child, r++, 0, make.caption(QStringLiteral("Tempat Bersalin")), c_bersalin, 2);
    add(child, r++, 0, make.caption(QStringLiteral("Penolong")), c_penolong, 2);
    add(child, r, 0, make.caption(QStringLiteral("No. Akte")), txt_noakte);
    beside(child, r++, QStringLiteral("Anak  yang ke"), txt_anak);
    add(child, r++, 0, Label35, txt_dukuh, 2);
    {
        auto* h = new QHBoxLayout;
        h->addWidget(make.caption(QStringLiteral("RW")));
        h->addWidget(txt_rw);
        h->addWidget(make.caption(QStringLiteral("RT")));
        h->addWidget(txt_rt);
        child->addWidget(make.caption(QStringLiteral("RW / RT")), r, 0);
        child->addLayout(h, r++, 1, 1, 2);
    }
    add(child, r++, 0, make.caption(QStringLiteral("Alamat")), txt_alamat, 2);
    {
        // The region comes from the settings; the rows are there to be read.
        auto* h = new QHBoxLayout;
        h->addWidget(txt_desa, 1);
        h->addWidget(Label5);
        h->addWidget(txt_kecamatan, 1);
        child->addWidget(Label37, r, 0);
        child->addLayout(h, r++, 1, 1, 2);
        auto* h2 = new QHBoxLayout;
        h2->addWidget(txt_kabupaten, 1);
        h2->addWidget(Label31);
        h2->addWidget(txt_propinsi, 1);
        child->addWidget(Label9, r, 0);
        child->addLayout(h2, r++, 1, 1, 2);
    }
    add(child, r, 0, make.caption(QStringLiteral("Kode Pos")), txt_kodepos);
    beside(child, r++, QStringLiteral("Gol. Darah"), txt_darah);
    add(child, r, 0, make.caption(QStringLiteral("Pekerjaan")), txt_pekerjaan);
    child->addWidget(txt_tempatkerja, r++, 2);
    add(child, r, 0, make.caption(QStringLiteral("Status")), txt_status);
    child->addWidget(txt_nostatus, r++, 2);
    add(child, r, 0, make.caption(QStringLiteral("Pendidikan")), txt_pendidikan);
    child->addWidget(txt_tempatdidik, r++, 2);
    add(child, r, 0, make.caption(QStringLiteral("Agama")), txt_agama);
    beside(child, r++, QStringLiteral("Suku"), txt_suku);
    add(child, r, 0, make.caption(QStringLiteral("Jenis Kelamin")), txt_kelamin);
    beside(child, r++, QStringLiteral("Warga"), txt_warga);
    {
        auto* h = new QHBoxLayout;
        h->addWidget(txt_nosbkri);
        h->addWidget(make.caption(QStringLiteral("Kg")));
        child->addWidget(make.caption(QStringLiteral("Berat")), r, 0);
        // r stays as it is here because the special-condition box still belongs to this row; the
        // beside() call below closes it.
        child->addLayout(h, r, 1);
    }
    beside(child, r++, QStringLiteral("Kelainan"), txt_kelainan);
    // The stretch factors of the three columns are 4, 4 and 3, so the reporter and witness column
    // gets the smallest share of the width.
    columns->addWidget(Frame1, 4);

    auto* middle = new QVBoxLayout;
    columns->addLayout(middle, 4);
    // Father and mother get the same group box from one lambda; only the boxes, the photo and the
    // pick button differ. The boxes exist already and are merely placed here, so a new parent
    // field needs its control made above, a parameter here and an argument in both calls.
    auto parentBox = [&](const char* name, const QString& title, QLineEdit* induk, QLineEdit* ktp,
                         QLineEdit* nama, QComboBox* warga, QComboBox* tempat, QLineEdit* tanggal,
                         QLineEdit* alamat, ui::PictureBox* photo, QPushButton* pick) {
        auto* g = grid(this, name, title);
        auto* l = new QGridLayout(g);
        narrow(l);
        int row = 0;
        add(l, row, 0, make.caption(QStringLiteral("No. Induk")), induk);
        l->addWidget(pick, row++, 2);
        add(l, row++, 0, make.caption(QStringLiteral("N I K")), ktp, 2);
        add(l, row++, 0, make.caption(QStringLiteral("Nama")), nama, 2);
        add(l, row++, 0, make.caption(QStringLiteral("Kewarganegaraan")), warga, 2);
        add(l, row++, 0, make.caption(QStringLiteral("Tempat Lahir")), tempat, 2);
        add(l, row++, 0, make.caption(QStringLiteral("Tgl Lahir")), tanggal, 2);
        add(l, row++, 0, make.caption(QStringLiteral("Alamat")), alamat, 2);
        // This comes after the rows because row now holds their number. Seven rows were added, so
        // the photo starts at row 0 in column 3 and spans rows 0 to 6. A row added below this line
        // would not be covered by it.
        l->addWidget(photo, 0, 3, row, 1, Qt::AlignTop);
        middle->addWidget(g);
    };
    parentBox("FrameBapak", QStringLiteral("Ayah"), txt_indukbpk, txt_ktpbpk, txt_namabpk,
              txt_wargabpk, txt_tempatbpk, txt_tanggalbpk, txt_alamatbpk, Image1, Command1);
    parentBox("FrameIbu", QStringLiteral("Ibu"), txt_indukibu, txt_ktpibu, txt_namaibu,
              txt_wargaibu, txt_tempatibu, txt_tanggalibu, txt_alamatibu, Image2, Command2);
    {
        auto* g = grid(this, "FrameIbuNikah", QString());
        auto* l = new QGridLayout(g);
        narrow(l);
        add(l, 0, 0, make.caption(QStringLiteral("Tanggal pernikahan ibu bayi")), tgl_nikah);
        middle->addWidget(g);
    }
    Frame2 = grid(this, "Frame2", QString());
    {
        auto* l = new QGridLayout(Frame2);
        narrow(l);
        add(l, 0, 0, make.caption(QStringLiteral("No. KK")), txt_nokk);
        add(l, 1, 0, make.caption(QStringLiteral("Urut dlm KK")), txt_urutkk);
        l->addWidget(Command6, 1, 2);
        add(l, 2, 0, make.caption(QStringLiteral("Posisi dlm Keluarga")), txt_posisi, 2);
    }
    middle->addWidget(Frame2);
    middle->addStretch(1);

    auto* right = new QVBoxLayout;
    columns->addLayout(right, 3);
    right->addWidget(Label50);   // the day of birth with its market day
    {
        auto* g = grid(this, "FramePelapor", QStringLiteral(" Pelapor"));
        auto* l = new QGridLayout(g);
        narrow(l);
        add(l, 0, 0, make.caption(QStringLiteral("N I K")), txt_nikpelapor);
        l->addWidget(Command3, 0, 2);
        add(l, 1, 0, make.caption(QStringLiteral("Nama")), txt_pelapor, 2);
        add(l, 2, 0, make.caption(QStringLiteral("Hubungan dg bayi")), txt_hubpelapor, 2);
        right->addWidget(g);
    }
    // Both witnesses share this frame. Unlike parentBox(), it adds its group to the right-hand
    // column, so the order of the two calls is the order on the screen.
    auto witness = [&](const char* name, const QString& title, QLineEdit* nik, QLineEdit* nama,
                       QPushButton* pick) {
        auto* g = grid(this, name, title);
        auto* l = new QGridLayout(g);
        narrow(l);
        add(l, 0, 0, make.caption(QStringLiteral("N I K")), nik);
        l->addWidget(pick, 0, 2);
        add(l, 1, 0, make.caption(QStringLiteral("Nama")), nama, 2);
        right->addWidget(g);
    };
    witness("FrameSaksi1", QStringLiteral("SAKSI I"), txt_niksaksi1, txt_namasaksi1, Command7);
    witness("FrameSaksi2", QStringLiteral("SAKSI II"), txt_niksaksi2, txt_namasaksi2, Command8);
    {
        auto* g = grid(this, "FrameFile", QStringLiteral("File Photo dan Tanda Tangan"));
        auto* l = new QGridLayout(g);
        narrow(l);
        add(l, 0, 0, make.caption(QStringLiteral("Folder")), txt_folder, 2);
        add(l, 1, 0, make.caption(QStringLiteral("Photo")), txt_file);
        l->addWidget(txt_exe, 1, 2);
        add(l, 2, 0, make.caption(QStringLiteral("TTD")), txt_ttd);
        l->addWidget(txt_ettd, 2, 2);
        l->addWidget(c_utofile, 3, 0, 1, 3);
        right->addWidget(g);
    }
    right->addWidget(Check1);
    right->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {Simpan, Command9, Command4}) buttons->addWidget(b);
    right->addLayout(buttons);
}

// Each button and list is joined to its handler here. The parent, reporter and witness buttons all
// go through openPicker(), which gets a word for the purpose and the box the search belongs to.
// Those words are plain strings that no compiler checks, so one changed here must be changed
// wherever it is compared.
void Frm_Kelahiran::wireEvents() {
    connect(Simpan, &QPushButton::clicked, this, [this] { Simpan_Click(); });
    connect(Command9, &QPushButton::clicked, this, [this] { Command9_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { indekKTP(); });
    connect(Command6, &QPushButton::clicked, this, [this] { AUTOURUTKK(); });
    connect(cmd_akir, &QPushButton::clicked, this, [this] { autoInduk(); });
    connect(Command1, &QPushButton::clicked, this,
            [this] { openPicker(QStringLiteral("Data Lahir Bapak"), txt_indukbpk); });
    connect(Command2, &QPushButton::clicked, this,
            [this] { openPicker(QStringLiteral("Data Lahir Ibu"), txt_indukibu); });
    connect(Command3, &QPushButton::clicked, this,
            [this] { openPicker(QStringLiteral("LAHIRLAPOR"), txt_nikpelapor); });
    connect(Command7, &QPushButton::clicked, this,
            [this] { openPicker(QStringLiteral("LAHIRSAKSI1"), txt_niksaksi1); });
    connect(Command8, &QPushButton::clicked, this,
            [this] { openPicker(QStringLiteral("LAHIRSAKSI2"), txt_niksaksi2); });
    // stateChanged also fires when code sets the box, not just when the clerk clicks it.
    // Form_Activate() therefore raises utofileSetting_ around its own change, and the handler
    // passes that flag on.
    connect(c_utofile, &QCheckBox::stateChanged, this, [this] { c_utofile_Click(); });
    // The kind of birth decides whether the order within the birth may be chosen, so AnaKe() runs
    // again at each choice.
    ui::onComboClick(c_kelahiran, [this] { AnaKe(); });
    ui::onComboClick(txt_dukuh, [this] { ruDukuh(); });
    ui::onComboClick(txt_rw, [this] { ruRw(); });
    // Choosing an entry in one of these four lists sends the focus on to the box that completes
    // it, such as the school after the education.
    ui::onComboClick(txt_rt, [this] { moveFocus(txt_alamat); });
    ui::onComboClick(txt_pekerjaan, [this] { moveFocus(txt_tempatkerja); });
    ui::onComboClick(txt_status, [this] { moveFocus(txt_nostatus); });
    ui::onComboClick(txt_pendidikan, [this] { moveFocus(txt_tempatdidik); });
    // Leaving the date box or the sex box builds the NIK.
    txt_tgllhr->installEventFilter(this);
    txt_kelamin->installEventFilter(this);
    // The father's name is watched for a mouse press, not for losing the focus; eventFilter()
    // tells the cases apart by event type and by box.
    txt_namabpk->installEventFilter(this);
}

bool Frm_Kelahiran::eventFilter(QObject* watched, QEvent* event) {
    // Focus is also lost while the form is being hidden or unloaded. Without these two checks,
    // indekKTP() could then change the NIK or put up its message about the date on a form that is
    // going away.
    if (event->type() == QEvent::FocusOut && isVisible() && !isUnloading()) {
        // A day its month does not have builds no NIK: the date box says so itself.
        if ((watched == txt_tgllhr || watched == txt_kelamin) && !txt_tgllhr->isImpossible())
            indekKTP();
    }
    // A mouse press in the father's name box makes him the reporter, replacing whatever name stood
    // there. The reporter's NIK is not touched by this.
    if (event->type() == QEvent::MouseButtonPress && watched == txt_namabpk)
        txt_pelapor->setText(txt_namabpk->text());
    // The event is passed on to the base class even when it was acted on above, so the boxes keep
    // their normal focus and mouse behaviour.
    return ui::Form::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Data files





// ---------------------------------------------------------------------------------------------
// Opening, activation, closing

void Frm_Kelahiran::Form_Load() {
    resize(1280, 760);
}

// This runs each time the form becomes active, so every step has to bear being repeated. Some fill
// empty boxes only, some depend on the "New" mark or on listsFilled_, and the list refills put
// back the text that was shown. The order counts too: the region is set before the lists because
// the hamlet list is read for the village name in txt_desa.
void Frm_Kelahiran::Form_Activate() {
    // 1, 3. Region terms; the main menu waits behind the form.
    mainWindowWaits(menu());
    // 2. Time of birth.
    if (txt_jamlair->text().isEmpty())
        txt_jamlair->setText(sys::now().time().toString(QStringLiteral("HH:mm:ss")));
    const std::vector<QVariant> s = setingRow();
    // A settings row that is empty or shorter than expected yields an empty text for the field
    // instead of a read past the end of the row.
    const auto set = [&](int f) { return f < int(s.size()) ? db::asText(s[f]) : QString(); };
    // 4. Dates, at the first activation of an opening only.
    if (l_kode->text() == QLatin1String("New")) {
        txt_tgllhr->setValue(sys::now().date());
        tgl_nikah->setValue(sys::now().date());
    }
    // Coming back to the form changes nothing the clerk typed or a parent's look-up showed: the
    // settings' values below go only into boxes that are empty or that nobody typed in.
    // 5, 6. Number prefixes.
    proposals::intoEmpty({txt_nokk}, set(Setingan::AwalanKK));
    // The NIK boxes of the child and both parents start with the same prefix. Since a box with
    // text is skipped, a NIK already typed or looked up survives a return to the form.
    proposals::intoEmpty({txt_KTP, txt_ktpbpk, txt_ktpibu}, set(Setingan::AwalanNIK));
    // 7. The child's address carries the village's own region.
    proposals::region(txt_desa, txt_kecamatan, txt_kabupaten, txt_propinsi, s);

    // 8. The gate, at the first activation of each opening.
    if (putGateUp(QStringLiteral("Lahir"),
                  {txt_kelamin, txt_dukuh, txt_darah, txt_pekerjaan, txt_status, txt_posisi,
                   txt_pendidikan, txt_agama, txt_ettd, txt_exe, txt_warga, txt_suku, txt_tempatlhr,
                   txt_tempatbpk, txt_tempatibu, txt_wargabpk, txt_wargaibu, c_bersalin,
                   c_kelahiran, c_anakke, c_penolong, txt_hubpelapor}))
        return;

    // From here on the gate has let the call through; while putGateUp() returns true, neither
    // lists nor defaults nor a register number are set. A null database skips the list steps,
    // while the settings' proposals below are still made.
    db::Database* st = setting();
    // 9. Lists rebuilt at every activation, keeping what they show.
    if (st) {
        // The text is read before the list is rebuilt and put back afterwards, because filling
        // replaces the entries it belonged to. In the other order, the clerk's choice would be
        // lost whenever the form is activated again.
        const auto refill = [&](QComboBox* c, const ui::ListSource& src) {
            step([&] {
                const QString shown = c->currentText();
                ui::fillCombo(c, *st, src);
                ui::setComboText(c, shown);
            });
        };
        refill(c_penolong, lists::lahirPenolong());
        refill(c_bersalin, lists::lahirTempat());
        refill(c_kelahiran, lists::lahiran());
        for (QComboBox* c : {txt_tempatlhr, txt_tempatbpk, txt_tempatibu})
            refill(c, lists::kabupaten());
    }
    // 10. Photo folder and naming mode.
    proposals::intoEmpty({txt_folder}, set(Setingan::FolderPhoto));
    step([&] {
        // The flag is up only while the setting is written into the box. That change reaches
        // c_utofile_Click() through stateChanged, and the flag lets the mode handler tell it from
        // a click by the clerk. It has to come down again right after, or later clicks would count
        // as the setting's.
        utofileSetting_ = true;
        c_utofile->setValue(int(db::asInteger(Setingan::FileOtomatis < int(s.size())
                                                  ? s[Setingan::FileOtomatis] : QVariant())));
        utofileSetting_ = false;
    });
    // 11. Lists filled once per opening, and the three selections of the settings.
    if (st && !listsFilled_) {
        // The filling stands before the defaults of step 13 because proSesawal() picks entries by
        // their position, and a position means nothing in a list that is still empty.
        fillOncePerOpening();
        // The mark is set only when there was a database to fill from. Without one it stays down,
        // and the next activation tries again.
        listsFilled_ = true;
    }
    // The file kinds and the citizenship of the settings, for boxes that show none.
    step([&] { proposals::listEntry(txt_exe, s, Setingan::ExistensiPhoto); });
    step([&] { proposals::listEntry(txt_ettd, s, Setingan::ExistensiTTD); });
    step([&] { proposals::listEntry(txt_warga, s, Setingan::WargaAwal); });
    // 12. Postcode.
    proposals::intoEmpty({txt_kodepos}, set(Setingan::KodePos));
    // 13. Entry defaults, once per opening.
    applyDefaultsOnce();
    // 14. The next register number for an empty box, which keeps the focus with the proposal
    // selected: Enter takes it and moves on to the name, typing replaces it.
    if (txt_Induk->text().isEmpty()) {
        // autoInduk() ends by moving the focus to the name, so the focus is brought back here
        // after the call and not before it. If no number could be proposed, the box stays empty
        // and the next activation asks again.
        autoInduk();
        moveFocus(txt_Induk);
        txt_Induk->selectAll();
    }
    // 15. Special conditions.
    if (st) {
        step([&] {
            const QString shown = txt_kelainan->currentText();
            ui::fillCombo(txt_kelainan, *st, lists::kelainan());
            ui::setComboText(txt_kelainan, shown);
        });
    }
}

void Frm_Kelahiran::fillOncePerOpening() {
    db::Database* st = setting();
    // Leaving here fills nothing. The caller checks for the database as well, so this guards calls
    // from elsewhere.
    if (!st) return;
    step([&] { ui::fillCombo(txt_kelamin, *st, lists::jenisKelamin()); });
    // Only the hamlets of the village now shown in txt_desa are listed, so that box must be filled
    // first, as Form_Activate() does. A village changed later does not refill this list by itself.
    step([&] { ui::fillCombo(txt_dukuh, *st, lists::dukuhOf(txt_desa->text())); });
    step([&] { ui::fillCombo(txt_darah, *st, lists::golonganDarah()); });
    step([&] { ui::fillCombo(txt_pekerjaan, *st, lists::pekerjaan()); });
    step([&] { ui::fillCombo(txt_status, *st, lists::status()); });
    // The order in the family card, the order within the birth and the child's number all offer
    // the same list of numbers. The newborn's position comes from posisiBayi(), a list of its own,
    // while the reporter's relation uses posisi(), the list selectPosisiKepala() looks places up
    // in.
    step([&] {
        ui::fillCombo(txt_urutkk, *st, lists::posisiNomor());
        ui::fillCombo(c_anakke, *st, lists::posisiNomor());
        ui::fillCombo(txt_anak, *st, lists::posisiNomor());
        ui::fillCombo(txt_posisi, *st, lists::posisiBayi());
        ui::fillCombo(txt_hubpelapor, *st, lists::posisi());
    });
    step([&] { ui::fillCombo(txt_pendidikan, *st, lists::sekolah()); });
    step([&] { ui::fillCombo(txt_agama, *st, lists::agama()); });
    step([&] {
        ui::fillCombo(txt_exe, *st, lists::existensiFile());
        ui::fillCombo(txt_ettd, *st, lists::existensiFile());
    });
    step([&] {
        for (QComboBox* c : {txt_warga, txt_wargabpk, txt_wargaibu})
            ui::fillCombo(c, *st, lists::warganegara());
    });
    step([&] { ui::fillCombo(txt_suku, *st, lists::suku()); });
}

// Entry defaults: each field of "Set Kelahiran" holds a position in its box's list. A position
// outside the list costs its own box only; the birth number is computed in any case.
void Frm_Kelahiran::proSesawal() {
    const std::vector<QVariant> row = setKelahiranRow();
    using namespace SetKelahiran;
    step([&] {
        // One field may serve several boxes: the place of birth goes to child, father and mother,
        // and so does the citizenship. The kind of birth is written with its full name because
        // Kelahiran alone also names the namespace of the birth table's fields, and the using line
        // above would make it ambiguous.
        entrydefaults::apply(row, {
            {txt_agama, Agama},
            {txt_suku, Suku},
            {txt_tempatlhr, TempatLahir},
            {txt_tempatbpk, TempatLahir},
            {txt_tempatibu, TempatLahir},
            {txt_warga, Warga},
            {txt_wargabpk, Warga},
            {txt_wargaibu, Warga},
            {txt_dukuh, Dukuh},
            {txt_status, Status},
            {txt_pendidikan, Pendidikan},
            {txt_kelamin, Kelamin},
            {txt_pekerjaan, Pekerjaan},
            {txt_darah, Darah},
            {txt_posisi, Posisi},
            {c_kelahiran, SetKelahiran::Kelahiran},
            {txt_anak, AnakKe},
            {c_bersalin, Bersalin},
            {c_penolong, Penolong},
        }, entrydefaults::Outside::Keeps);
    });
    // This comes after the defaults because it reads the kind of birth they may just have
    // selected. Run earlier, it would lock or free the order within the birth by the old kind.
    AnaKe();
}



// ---------------------------------------------------------------------------------------------
// Timer

void Frm_Kelahiran::Timer1_Timer() {
    // The timer looks at the boxes at every tick instead of following each box's own signal.
    // Buttons, file names and the heading thus catch up however a value arrived: typed, picked, or
    // set by a look-up or by bersih().
    l_nam->setText(txt_nama->text());
    step([&] {
        // The parents can be searched only once the child has a register number; emptying that box
        // turns both buttons off again at the next tick.
        const bool induk = !txt_Induk->text().isEmpty();
        Command1->setEnabled(induk);
        Command2->setEnabled(induk);
    });
    step([&] {
        // The file names are derived from the register number and the NIK, so they are worked out
        // again at each tick while those two may still change.
        events::photoFileNames({c_utofile, txt_file, txt_ttd, txt_exe, txt_ettd}, txt_Induk->text(),
                               txt_KTP->text());
    });
    step([&] {
        // A record counts as complete with the names of child, father and mother and a valid date
        // of birth. Other boxes, the NIK and the register number among them, do not hold up saving
        // here.
        const bool complete = !txt_nama->text().isEmpty() && !txt_namabpk->text().isEmpty() &&
                              !txt_namaibu->text().isEmpty() && txt_tgllhr->value().isValid();
        Simpan->setEnabled(l_kode->text() != QLatin1String("NoSave") && complete);
        // Reprinting is offered while the form is incomplete, such as just after clearing, and it
        // does not look at l_kode. With "NoSave" and all four values present, both buttons are
        // therefore off.
        Command9->setEnabled(!complete);
    });
    // The settings are asked for only when one of the two boxes is empty, which spares most ticks
    // that work. A box the clerk empties gets its prefix back at the next tick, so neither stays
    // blank as long as the settings hold a prefix for it.
    if (txt_KTP->text().isEmpty() || txt_nokk->text().isEmpty()) {
        const auto s = setingRow();
        if (!s.empty()) {
            if (txt_KTP->text().isEmpty()) txt_KTP->setText(db::asText(s[Setingan::AwalanNIK]));
            if (txt_nokk->text().isEmpty()) txt_nokk->setText(db::asText(s[Setingan::AwalanKK]));
        }
    }
    showBirthDay();
}

// ---------------------------------------------------------------------------------------------
// Register number, birth number

void Frm_Kelahiran::autoInduk() {
    // A register that could not be read proposes no number.
    const std::optional<long long> next = numbering::proposedInduk(penduduk_);
    const QString n = next ? QString::number(*next) : QString();
    // The bare number goes in first, so it remains as the proposal when there is no database or no
    // width to pad it to. With no proposal at all, the box is emptied, even if it held a number
    // before.
    txt_Induk->setText(n);
    if (next)
        step([&] {
            db::Database* st = setting();
            // The width asked for is capped at the number's length plus ten. For "57", a width of
            // 6 is used as it is, while a width of 40 becomes 12, which keeps an odd setting from
            // filling the box with zeros.
            const std::optional<long long> width = st ? numbering::registerWidth(*st) : std::nullopt;
            // At most ten zeros go in front.
            if (width) txt_Induk->setText(numbering::rubahNomor(n, std::min<long long>(*width, n.size() + 10)));
        });
    moveFocus(txt_nama);
}

// The kind of birth is looked up by its name in the lookup table. Its row says whether the clerk
// chooses the order within the birth or whether it is fixed, in which case the box is locked and
// filled from the row.
void Frm_Kelahiran::AnaKe() {
    // The box is freed before anything is looked up, so a missing database or a kind that is not
    // in the table leaves it open to the clerk. Its text is left alone, so a number fixed by the
    // former kind stays until it is changed.
    c_anakke->setEnabled(true);
    step([&] {
        db::Database* st = setting();
        if (!st) return;
        for (const auto& row : st->select(QString::fromUtf8(lookup::Lahiran::Table))) {
            if (db::asText(row[lookup::Lahiran::Nama]) != c_kelahiran->currentText()) continue;
            const QVariant free = row[lookup::Lahiran::Aktif];
            if (free.isNull() || db::asInteger(free) != 0) continue;   // Yes (or empty): chosen
            // Reaching this line means that Aktif is exactly 0. The loop does not stop here: if
            // several rows bear the same name, one such row is enough to lock the box, and the
            // last of them with an order supplies the number.
            c_anakke->setEnabled(false);
            if (!row[lookup::Lahiran::Urutan].isNull())
                c_anakke->setEditText(db::asText(row[lookup::Lahiran::Urutan]));
        }
    });
}

// ---------------------------------------------------------------------------------------------
// NIK

void Frm_Kelahiran::indekKTP() {
    const QDate born = txt_tgllhr->value();
    // Without a date there is nothing to build the NIK from, so the clerk is told and sent to the
    // date box, and txt_KTP keeps its text. Leaving the sex box while the date is still empty ends
    // here too.
    if (!born.isValid()) {
        ui::msgBox(QStringLiteral("Isikan Tanggal kelahiran dengan benar lalu ENTER"),
                   ui::Critical | ui::OKOnly, QStringLiteral("PERINGATAN"));
        txt_tgllhr->setFocus();
        return;
    }
    const auto s = setingRow();
    // In contrast to quickKTP(), the register is handed over along with the settings, the date and
    // the sex. The sex is taken from the text shown in the box, so it should be chosen before the
    // NIK is built.
    events::fillNewNik(txt_KTP, s, penduduk_, born, nik::isMan(txt_kelamin->currentText()));
}

// Enter in the sex box: prefix and birth part at once, without the register.
void Frm_Kelahiran::quickKTP() {
    QString text = seting(Setingan::AwalanNIK);
    const QDate born = txt_tgllhr->value();
    // Without a valid date the birth part is left off, and the box gets the prefix alone. Either
    // way the line below replaces the whole text, including a number typed by hand.
    if (born.isValid()) text += nik::birthPart(born, nik::isMan(txt_kelamin->currentText()));
    txt_KTP->setText(text);
}

// ---------------------------------------------------------------------------------------------
// Order in the family card

void Frm_Kelahiran::AUTOURUTKK() {
    // The proposal depends on the family card number as it stands in the box, so that number has
    // to be entered before the button is pressed.
    const std::optional<long long> next = numbering::proposedUrutKK(penduduk_, txt_nokk->text());
    txt_urutkk->setEditText(next ? QString::number(*next) : QString());
    moveFocus(txt_posisi);
    // The order must already be in txt_urutkk, because selectPosisiKepala() reads it from there.
    // When no proposal came back the box has been emptied, and the position is left as it was.
    if (next) step([&] { selectPosisiKepala(); });
}

// Setingan 26 is the head's place in the whole position list; the newborn's box offers part of
// that list, so the head is selected by its name when the order is the head's code.
void Frm_Kelahiran::selectPosisiKepala() {
    const QString code = seting(Setingan::PosisiKepalaKeluarga);
    // The two are compared as texts, not as numbers: a setting of "01" would not match an order of
    // "1". An empty setting ends here as well, so that it cannot match an empty order box.
    if (code.isEmpty() || txt_urutkk->currentText() != code) return;
    db::Database* st = setting();
    if (!st) return;
    const QStringList whole = ui::listEntries(*st, lists::posisi());
    // The same setting now serves as a place counted from 0. With "1", an order of 1 passes the
    // check above, and the second entry of the whole list gives the name to look for.
    const int place = code.toInt();
    if (place < 0 || place >= whole.size()) return;
    // The newborn's box has its own numbering, so the place found in the whole list cannot be used
    // as its index. If the box does not offer that name, findText() gives -1 and the present
    // choice stays.
    const int pos = txt_posisi->findText(whole[place]);
    if (pos >= 0) ui::setListIndex(txt_posisi, pos);
}

// The place of the chosen position in the whole list "Posisi Dalam Keluarga" (PENDUDUK 48);
// -1 when none is chosen.
int Frm_Kelahiran::posisiWholeListPlace() const {
    // The cast is needed because setting() is not const, while callers expect this query to leave
    // the form unchanged.
    db::Database* st = const_cast<Frm_Kelahiran*>(this)->setting();
    if (!st) return -1;
    try {
        // A failed read of the list ends in the -1 below, the same answer as for a missing
        // database or no choice. Callers cannot tell these cases apart and must not use -1 as a
        // place.
        return orangtua::posisiPlace(txt_posisi, *st);
    } catch (const db::Error&) {
        return -1;
    }
}

// ---------------------------------------------------------------------------------------------
// Hamlet, RW and RT



// ---------------------------------------------------------------------------------------------
// Photo and signature naming mode

void Frm_Kelahiran::c_utofile_Click() {
    // The click of the clerk and the value set by Form_Activate() both arrive here;
    // utofileSetting_ goes along so that the handler can treat them differently.
    events::photoFileModeClick({c_utofile, txt_file, txt_ttd, txt_exe, txt_ettd}, Frame1Caption,
                               utofileSetting_, setting_);
}

// ---------------------------------------------------------------------------------------------
// Clearing

void Frm_Kelahiran::bersih() {
    // Clearing works in two stages: the boxes are emptied or set back to their prefixes, then the
    // entry defaults are laid over them. The region, postcode, photo folder, reporter and witness
    // boxes are not emptied here.
    const auto s = setingRow();
    const auto set = [&](int f) { return f < int(s.size()) ? db::asText(s[f]) : QString(); };
    txt_Induk->clear();
    // The NIK boxes and the family card number go back to their prefixes instead of to nothing,
    // the same values Form_Activate() proposes for empty boxes.
    txt_KTP->setText(set(Setingan::AwalanNIK));
    txt_nokk->setText(set(Setingan::AwalanKK));
    txt_urutkk->setEditText(QString());
    txt_nama->clear();
    txt_tempatlhr->setEditText(QString());
    // An empty QDate is not valid, so the timer finds the record incomplete and keeps Simpan off
    // until a date is entered again.
    txt_tgllhr->setValue(QDate());
    for (QComboBox* c : {txt_kelamin, txt_darah, txt_agama, txt_status, txt_rt, txt_rw, txt_dukuh,
                         txt_pendidikan, txt_pekerjaan, txt_warga, txt_suku, txt_kelainan}) {
        // Index and text of an editable list are separate: setEditText() alone would leave the old
        // entry current behind an empty text. Both are reset so that neither the shown text nor
        // the index carries over to the next child.
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    for (QLineEdit* e : {txt_noakte, txt_nostatus, txt_alamat, txt_tempatdidik, txt_tempatkerja})
        e->clear();
    txt_namabpk->clear();
    txt_indukbpk->clear();
    txt_ktpbpk->setText(set(Setingan::AwalanNIK));
    txt_tanggalbpk->clear();
    txt_alamatbpk->clear();
    txt_namaibu->clear();
    txt_ktpibu->setText(set(Setingan::AwalanNIK));
    txt_indukibu->clear();
    txt_tanggalibu->clear();
    txt_alamatibu->clear();
    // The position goes back to the first entry instead of to none. The count is checked first
    // because clearing may happen before the list has been filled.
    if (txt_posisi->count() > 0) ui::setListIndex(txt_posisi, 0);
    txt_ttd->clear();
    txt_file->clear();
    // The button goes off at once instead of at the next tick, so the emptied form cannot be saved
    // in between.
    Simpan->setEnabled(false);
    // The defaults have to come last, since the clearing above would wipe them out again. This
    // call also runs AnaKe(), which sets the order within the birth to fit the default kind.
    proSesawal();
}
