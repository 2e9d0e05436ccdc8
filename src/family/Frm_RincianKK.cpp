/*
 * Shows one family card: the head in the header, the members in a grid and the selected member in
 * a side panel, with a search and hand-overs to other forms. The card number in l_inde drives it:
 * RinciKK reads the matching residents into rows_, sorts them and binds the grid, and current_ is
 * the index into rows_ that the panel and the commands work on. Timer1 copies that row to the
 * panel, so whatever moves the row need not refresh the panel itself. A change to rows_ must be
 * followed by bindGrid, which brings the grid and current_ back in step. RinciKK may unload the
 * form, so its callers test isUnloading() before going on.
 */
#include "family/Frm_RincianKK.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

#include "common/IdBoxes.h"
#include "common/KtpApplication.h"
#include "common/Layouts.h"
#include "common/Numbering.h"
#include "common/PersonRules.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Placement.h"
#include "platform/ui/Timer.h"
#include "shell/Frm_Pasword.h"
#include "shell/MenuTargets.h"
#include "shell/Menu_Utama.h"

namespace {

const char kPrompt[] = "Isikan dulu Nomor KK yang akan dilihat";
const char kTooltipNoKK[] = "Lihat Rincian nomor KK lain";
// The grid's least width, whatever the names.
constexpr int kGridLeast = 520;

// A position outside the row gives a null QVariant. The empty row that setingan() returns after a
// failure can therefore be read without a size check.
QVariant at(const std::vector<QVariant>& row, int field) {
    return field >= 0 && field < int(row.size()) ? row[size_t(field)] : QVariant();
}

// The grid's 47 columns: caption and the position of the family grid row it shows.
std::vector<ui::GridColumn> gridColumns() {
    using namespace Penduduk;
    // This table sets the order on the screen only. RinciKK stores each value at its Penduduk
    // position, and the panel and the search read by that position, so moving a line here does not
    // affect them.
    const std::pair<int, const char*> c[] = {
        {UrutKK, "NO Urut KK"}, {NoInduk, "NO Induk"}, {KTP, "NO KTP"},
        {GelarDepan, "Gelar Depan"}, {Nama, "NAMA"}, {GelarBelakang, "Gelar belakang"},
        {TempatLahir, "Tempat Lahir"}, {TanggalLahir, "Tanggal Lahir"},
        {NoAkteKelahiran, "No. Akte Kelahiran"}, {JenisKelamin, "Kelamin"},
        {GolDarah, "Gol.Darah"}, {Agama, "Agama"}, {Status, "Status"},
        {NoStatus, "No.Surat Status"}, {Alamat, "Alamat"}, {RT, "RT"}, {RW, "RW"},
        {Dukuh, "Dukuh"}, {Desa, "Desa"}, {Kecamatan, "Kecamatan"}, {Propinsi, "Propinsi"},
        {KodePOS, "Kode POS"}, {Pendidikan, "Pendidikan"}, {SekolahTerakhir, "Tempat Didik"},
        {Pekerjaan, "Pekerjaan"}, {TempatKerja, "Tempat Kerja"}, {Suku, "Suku"},
        {Kewargaan, "Kewarganegaraan"}, {NoSBKRI, "No. SBKRI"}, {SKGantiNama, "SK Ganti Nama"},
        {NamaLama, "NAMA LAMA"}, {NoSKPPT, "NO SKPPT"}, {NoIndukAsing, "No.Induk Org.Asing"},
        {KelainanKhusus, "Kelainan Khusus"}, {StatusTinggal, "Keberadaan"},
        {TinggalSekarang, "Tempat Tinggal"}, {NamaBapak, "Nama Ayah"},
        {NoIndukBapak, "NIK AYAH"}, {NoKTPBapak, "KTP Ayah"}, {AlamatBapak, "Alamat Ayah"},
        {NamaIbu, "Nama Ibu"}, {NIKIbu, "NIK IBU"}, {NoIndukIbu, "KTP Ibu"},
        {AlamatIbu, "Alamat Ibu"}, {PosisiDalamKK, "Posisi di KK"},
        {FolderPhotoDanTTD, "Folder Photo"}, {FilePhoto, "File Photo"},
    };
    // Each column takes the widest value of the members in sight (the grid's own sizing).
    std::vector<ui::GridColumn> out;
    for (const auto& [field, caption] : c) out.push_back({field, QString::fromUtf8(caption)});
    return out;
}

QLabel* label(QWidget* parent, const char* name, const QString& caption) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(QString::fromUtf8(name));
    return l;
}

// The boxes are read-only because Timer1_Timer writes their text from the current row; typed text
// would be overwritten.
QLineEdit* box(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromUtf8(name));
    e->setReadOnly(true);
    e->setMinimumWidth(230);
    return e;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption,
                    const QString& tip = {}) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromUtf8(name));
    if (!tip.isEmpty()) b->setToolTip(tip);
    return b;
}

}  // namespace

Frm_RincianKK::Frm_RincianKK() {
    setObjectName(QStringLiteral("Frm_RincianKK"));
    setCaption(QStringLiteral("Rincian Kartu Keluarga"));
    // The controls come first, because wireEvents connects to the widgets and needs their pointers
    // set.
    buildControls();
    wireEvents();
}

Frm_RincianKK::~Frm_RincianKK() = default;

// The result can be null, so every caller tests it before use.
Menu_Utama* Frm_RincianKK::menu() { return forms::find<Menu_Utama>(); }

// ---------------------------------------------------------------------------------------------
// Controls

void Frm_RincianKK::buildControls() {
    auto* top = new QVBoxLayout(this);

    // Header: title, card number, head of family and photo.
    auto* header = new QGridLayout;
    l_judul1 = label(this, "l_judul1", QStringLiteral("DATABASE KARTU KELUARGA"));
    QFont big = l_judul1->font();
    // The size is taken from the label's own font, so the title follows the system's setting: a 9
    // point font becomes 13.
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    l_judul1->setFont(big);
    L_NOKK = label(this, "L_NOKK", {});
    QFont noFont = L_NOKK->font();
    noFont.setPointSize(noFont.pointSize() + 2);
    noFont.setBold(true);
    L_NOKK->setFont(noFont);
    for (QLabel* l : {l_judul1, L_NOKK}) l->setCursor(Qt::PointingHandCursor);
    header->addWidget(l_judul1, 0, 0, 1, 4);
    header->addWidget(L_NOKK, 1, 0, 1, 4);
    Label19 = label(this, "Label19", QStringLiteral("Nama "));
    l_namakk = label(this, "l_namakk", {});
    Label12 = label(this, "Label12", QStringLiteral("Alamat"));
    l_alamatkk = label(this, "l_alamatkk", {});
    Label13 = label(this, "Label13", QStringLiteral("Desa"));
    l_desakk = label(this, "l_desakk", {});
    Label14 = label(this, "Label14", QStringLiteral("Kecamatan"));
    l_keckk = label(this, "l_keckk", {});
    Label15 = label(this, "Label15", QStringLiteral("Kabupaten"));
    l_kabkk = label(this, "l_kabkk", {});
    Label20 = label(this, "Label20", QStringLiteral("Propinsi"));
    l_prokk = label(this, "l_prokk", {});
    Label21 = label(this, "Label21", QStringLiteral("Kode Pos"));
    l_kodekk = label(this, "l_kodekk", {});
    const std::pair<QLabel*, QLabel*> pairs[] = {{Label19, l_namakk}, {Label12, l_alamatkk},
                                                 {Label13, l_desakk}, {Label14, l_keckk},
                                                 {Label15, l_kabkk},  {Label20, l_prokk},
                                                 {Label21, l_kodekk}};
    int r = 2;
    // The seven pairs fill two blocks side by side, both starting at grid row 2. The first four go
    // to column 0, the others to column 2. "Propinsi" is the sixth pair: r is 7, so it lands in
    // row 3, column 2, with its value in column 3.
    for (const auto& [caption, value] : pairs) {
        const int col = (r - 2) < 4 ? 0 : 2;
        const int row = (r - 2) < 4 ? r : r - 4;
        header->addWidget(caption, row, col);
        header->addWidget(value, row, col + 1);
        QFont f = value->font();
        f.setBold(true);
        value->setFont(f);
        ++r;
    }
    Image2 = new ui::PictureBox(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setToolTip(QStringLiteral("Foto Kepala Keluarga"));
    Image2->setFixedSize(90, 110);
    Image2->setStretch(true);
    Image2->setFrameShape(QFrame::Box);
    header->addWidget(Image2, 0, 4, 6, 1, Qt::AlignRight | Qt::AlignTop);
    header->setColumnStretch(1, 1);
    header->setColumnStretch(3, 1);
    top->addLayout(header);

    // Grid and member panel side by side.
    auto* middle = new QHBoxLayout;
    DBGrid1 = new ui::BoundGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // This width is only the floor; widenGridToTheName raises it once the columns have been
    // measured.
    DBGrid1->setMinimumSize(kGridLeast, 260);
    middle->addWidget(DBGrid1, 3);

    auto* panel = new QGroupBox(this);
    auto* pg = new QGridLayout(panel);
    // The member's fields, shown whole; the name with its titles, the age, the work, the
    // address and the parents are lines made of several fields.
    const db::TableLayout& resident = layouts::penduduk();
    l_nama = ui::notStored(box(panel, "l_nama"));
    l_kelamin = ui::bindField(box(panel, "l_kelamin"), resident, Penduduk::KTP);   // the NIK
    idboxes::nik({l_kelamin});
    Text6 = ui::bindField(box(panel, "Text6"), resident, Penduduk::NoInduk);
    Text5 = ui::bindField(box(panel, "Text5"), resident, Penduduk::TempatLahir);
    l_usia = ui::notStored(box(panel, "l_usia"));
    l_agama = ui::bindField(box(panel, "l_agama"), resident, Penduduk::Agama);
    l_kerja = ui::notStored(box(panel, "l_kerja"));
    Text1 = ui::bindField(box(panel, "Text1"), resident, Penduduk::Pendidikan);
    Text2 = ui::bindField(box(panel, "Text2"), resident, Penduduk::Status);
    Text3 = ui::bindField(box(panel, "Text3"), resident, Penduduk::GolDarah);
    Text4 = ui::bindField(box(panel, "Text4"), resident, Penduduk::JenisKelamin);
    l_alamat = ui::notStored(box(panel, "l_alamat"));
    l_ortu = ui::notStored(box(panel, "l_ortu"));
    Text7 = ui::bindField(box(panel, "Text7"), resident, Penduduk::TandaCek);
    // TandaCek is drawn in a symbol font, so the stored character appears as a sign and not as a
    // letter.
    Text7->setFont(QFont(QStringLiteral("Wingdings 2")));
    const std::pair<const char*, QLineEdit*> rowsOfPanel[] = {
        {"Nama", l_nama},        {"N I K", l_kelamin},   {"Induk", Text6},
        {"Tem Lair", Text5},     {"Usia", l_usia},       {"Agama", l_agama},
        {"Pekerjaan", l_kerja},  {"Pedidikan", Text1},   {"Status", Text2},
        {"Gol. Darah", Text3},   {"    Kelamin", Text4}, {"Alamat", l_alamat},
        {"Orang tua", l_ortu},   {"Penandaan chek data", Text7},
    };
    // These object names run parallel to rowsOfPanel and are read with the same index: entry 2
    // names the caption "Induk" Label18. A row added to rowsOfPanel needs a name at the same place
    // here, or the loop reads past the end of this array.
    const char* captionNames[] = {"Label1",  "Label3",  "Label18", "Label17", "Label4",
                                  "Label5",  "Label6",  "Label9",  "Label10", "Label11",
                                  "Label16", "Label2",  "Label7",  "Label22"};
    int pr = 0;
    for (const auto& [caption, value] : rowsOfPanel) {
        pg->addWidget(label(panel, captionNames[pr], QString::fromUtf8(caption)), pr, 0);
        pg->addWidget(value, pr, 1);
        ++pr;
    }
    Image1 = new ui::PictureBox(panel);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setToolTip(QStringLiteral("Foto penduduk terpilih"));
    Image1->setFixedSize(110, 135);
    Image1->setStretch(true);
    Image1->setFrameShape(QFrame::Box);
    Image1->setCursor(Qt::PointingHandCursor);
    pg->addWidget(Image1, 0, 2, 6, 1, Qt::AlignTop);
    middle->addWidget(panel, 2);
    top->addLayout(middle, 1);

    // Search and output.
    auto* search = new QHBoxLayout;
    auto* lbl_cari = label(this, "lbl_cari", QStringLiteral("Karacter yang dicari"));
    Txt_cari = ui::notStored(new QLineEdit(this));   // the text sought
    Txt_cari->setObjectName(QStringLiteral("Txt_cari"));
    Txt_cari->setToolTip(QStringLiteral(
        "Isikan yang akan dicari dan Tekan Enter untuk melihat data berikutnya"));
    auto* Lbl_ocari = label(this, "Lbl_ocari", QStringLiteral("Obyek yang dicari"));
    const QString pickTip = QStringLiteral(
        "Pilih golongan yang dicari dengan klik anak panah disampingnya");
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setToolTip(pickTip);
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setToolTip(pickTip);
    // Combo2 stays hidden: it holds the column position for each name in Combo1, at the same
    // index, and Txt_cari_KeyUp reads it from there.
    Combo2->setVisible(false);
    auto* Label8 = label(this, "Label8", QStringLiteral("Penanggung Jawab Out data"));
    Check1 = new ui::CheckBox3(QString(), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setToolTip(QStringLiteral("Mencetak Penanggungjawab output data"));
    Combo4 = new QComboBox(this);
    Combo4->setObjectName(QStringLiteral("Combo4"));
    Combo4->setEditable(true);
    ui::notStored(Combo4);   // the signer printed, kept nowhere
    Combo4->setToolTip(QStringLiteral("Penanggung jawab Output data"));
    // Timer1_Timer opens this box while Check1 is ticked and closes it again otherwise.
    Combo4->setEnabled(false);
    Combo4->setMinimumWidth(180);
    search->addWidget(lbl_cari);
    search->addWidget(Txt_cari, 1);
    search->addWidget(Lbl_ocari);
    search->addWidget(Combo1);
    search->addWidget(Combo2);
    search->addSpacing(16);
    search->addWidget(Label8);
    search->addWidget(Check1);
    search->addWidget(Combo4);
    top->addLayout(search);

    // Buttons.
    auto* buttons = new QHBoxLayout;
    c_kk = button(this, "c_kk", QStringLiteral("Cetak KK"), QStringLiteral("Menampilkan Database KK"));
    Command1 = button(this, "Command1", QStringLiteral("Blanko Permohonan KK"),
                      QStringLiteral("Mencetk Blanko Permohonan  KK"));
    Command2 = button(this, "Command2", QStringLiteral("Pembetulan Data"),
                      QStringLiteral("Membetulkan data terpilih"));
    Command3 = button(this, "Command3", QStringLiteral("Profil Warga"),
                      QStringLiteral("Menampilkan rincian profil pribadi data terpilih"));
    Command5 = button(this, "Command5", QStringLiteral("Chek KTP"));
    Command4 = button(this, "Command4", QStringLiteral("Keluar"),
                      QStringLiteral("Keluar dari dialog Kartu Keluarga"));
    for (QPushButton* b : {c_kk, Command1, Command2, Command3, Command5}) buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(Command4);
    top->addLayout(buttons);
    // Both buttons wait for a click in the grid; DBGrid1_Click enables them.
    Command2->setEnabled(false);
    Command3->setEnabled(false);

    // This invisible label carries the card number. Form_Activate takes an empty text to mean that
    // no card has been named yet.
    l_inde = label(this, "l_inde", {});
    l_inde->setVisible(false);
    Timer1 = new ui::Timer(this, [this] { Timer1_Timer(); }, 150, true);
    resize(1000, 620);
}

void Frm_RincianKK::wireEvents() {
    connect(c_kk, &QPushButton::clicked, this, [this] { c_kk_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { GantiKK(); });
    connect(Command3, &QPushButton::clicked, this, [this] { PROFILe(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    // A column that widens to a member's value widens the grid with it, up to the name.
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        // Sections can also change size while bindRows sets the columns up for the first time.
        // gridBound_ is still false then, and bindGrid does the measuring itself once the columns
        // are complete.
        if (gridBound_) widenGridToTheName();
    });
    connect(DBGrid1, &QAbstractItemView::clicked, this, [this] { DBGrid1_Click(); });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { DBGrid1_DblClick(); });
    connect(DBGrid1, &ui::BoundGrid::rowSelected, this, [this](long long index) {
        // bindGrid and setCurrentIndex raise syncing_ while they change the grid, so a signal
        // caused by their own calls does not overwrite current_. Only a row chosen in the grid
        // gets through.
        if (!syncing_) current_ = index;
    });
    // The grid's row action: a key typed on the current row (Tab still moves on).
    ui::KeyHandlers::of(DBGrid1)->onKeyPress([this](QChar& ch) {
        if (ch == QLatin1Char('\t')) return;
        ch = QChar(0);
        DBGrid1_RowAction();
    });
    ui::KeyHandlers::of(Txt_cari)->onKeyUp([this](int& key, int) {
        // Txt_cari_KeyUp tests for 27 and 13, which are not the values of Qt::Key_Escape and
        // Qt::Key_Return. Both Enter keys become 13; any other key passes with its Qt value.
        int code = key;
        if (key == Qt::Key_Escape) code = 27;
        else if (key == Qt::Key_Return || key == Qt::Key_Enter) code = 13;
        Txt_cari_KeyUp(code);
    });
    // Qt sends activated even when the user picks the entry already chosen, and
    // currentIndexChanged also when code sets the index. A new pick raises both, so Combo1_Click
    // runs twice and must give the same result each time.
    connect(Combo1, qOverload<int>(&QComboBox::activated), this, [this] { Combo1_Click(); });
    connect(Combo1, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int i) {
        if (i >= 0) Combo1_Click();
    });
    // A QLabel has no clicked signal, so clicks on the title, the card number and the member's
    // photo are caught in eventFilter.
    for (QWidget* w : {static_cast<QWidget*>(l_judul1), static_cast<QWidget*>(L_NOKK),
                       static_cast<QWidget*>(Image1)})
        w->installEventFilter(this);
}

bool Frm_RincianKK::eventFilter(QObject* watched, QEvent* event) {
    // The type is tested before the cast, since only a mouse event may be read as a QMouseEvent.
    // Returning true below ends the handling of the event; everything else goes on to the base
    // class.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == l_judul1 || watched == L_NOKK) {
            new_noKK();
            return true;
        }
        if (watched == Image1) {
            Image1_Click();
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Loading, activation, closing

void Frm_RincianKK::Form_Load() {
    bindGrid();
    // The placeholder until a card with a head is shown.
    showPlaceholder();
}

db::Database& Frm_RincianKK::openDb(std::shared_ptr<db::Database>& slot, const char* file) const {
    // The database is opened at the first use and kept in the slot. If opening throws, the slot
    // stays empty and the next call tries again.
    if (!slot) slot = db::Database::open(sys::mapPath(QString::fromUtf8(file)));
    return *slot;
}

std::vector<QVariant> Frm_RincianKK::setingan() const {
    try {
        // The method is const, yet the first call has to fill setting_, hence the cast. A database
        // error is logged and ends in an empty row, so callers see missing settings and no
        // exception.
        auto& self = *const_cast<Frm_RincianKK*>(this);
        openDb(self.setting_, dbfile::Setting);
        return settingRows_.setingan(self.setting_);
    } catch (const db::Error& e) {
        qWarning() << "family card: settings not readable:" << e.message();
    }
    return {};
}

QString Frm_RincianKK::seting(int field) const { return db::textAt(setingan(), field); }

// Runs again whenever the user comes back to the view, so each step must bear repeating. A card
// number already in l_inde skips step 4, and then RinciKK is not called from here. opened_
// separates the first activation, which takes the defaults, from later ones, which keep the
// clerk's choices.
void Frm_RincianKK::Form_Activate() {
    Menu_Utama* m = menu();
    // 1. Region terms beside the head's village, district, regency and province.
    if (m) {
        Label13->setText(m->panel(14));
        Label14->setText(m->toolbar4(2));
        Label15->setText(m->toolbar4(5));
        Label20->setText(m->toolbar4(7));
    }
    // 2.
    L_NOKK->setToolTip(QString::fromUtf8(kTooltipNoKK));
    l_judul1->setToolTip(QString::fromUtf8(kTooltipNoKK));
    // 3. The main menu waits behind the view.
    if (m) {
        // Form_Unload takes both settings back, except when the view was opened from the resident
        // form.
        m->setEnabled(false);
        m->setFormState(ui::WindowState::Minimized);
    }
    const std::vector<QVariant> set = setingan();
    photoFolder_ = db::textAt(set, Setingan::FolderPhoto);
    // 4. Opened bare: the view asks for the card itself.
    if (l_inde->text().isEmpty()) {
        // The timer stops before the prompt, so that no tick runs on a card number still being
        // asked for. Leaving the prompt empty closes the view, and the timer then stays off.
        Timer1->setEnabled(false);
        l_inde->setText(ui::inputBox(QString::fromUtf8(kPrompt), QStringLiteral("Pekok Pencarian"),
                                     db::textAt(set, Setingan::AwalanKK)));
        if (l_inde->text().isEmpty()) {
            unload();
            return;
        }
        // Form_Unload reads this flag: any value other than "dt_log" brings the main menu back.
        if (m) m->dt_logTag = QStringLiteral("KK on");
        RinciKK();
        // RinciKK unloads the form when the register cannot be read. Without this test the timer
        // would start again on a view that is closing.
        if (isUnloading()) return;
        Timer1->setEnabled(true);
    }
    // 5. Search columns, the default one chosen when the view opens; coming back to it keeps
    // the column and the person responsible the clerk chose.
    const int chosenColumn = opened_ ? Combo1->currentIndex() : -1;
    const QString chosenSigner = opened_ ? Combo4->currentText() : QString();
    // With signals on, filling the list would run Combo1_Click, which moves the focus to the
    // search box and sets Combo2 while it is still being filled.
    Combo1->blockSignals(true);
    Combo1->clear();
    Combo2->clear();
    try {
        const auto db = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Setting)));
        for (const auto& row : db->select(QString::fromUtf8(Pencarian::Table))) {
            Combo1->addItem(db::textAt(row, Pencarian::Nama));
            Combo2->addItem(db::textAt(row, Pencarian::Kolom));
        }
    } catch (const db::Error& e) {
        // No list rather than one of blanks; a damaged settings file is told.
        Combo1->clear();
        Combo2->clear();
        if (!ui::reportIfDamaged(e)) qWarning() << "family card: search columns not readable:" << e.message();
    }
    // Neither chooser stands on an entry until the default column is chosen (a pick-only box
    // chooses its first entry by itself when it is filled).
    Combo1->setCurrentIndex(-1);
    Combo2->setCurrentIndex(-1);
    Combo1->blockSignals(false);
    const QVariant kolom = at(set, Setingan::KolomCari);
    // The clerk's column comes first, then the one stored in the settings, else none. The index is
    // checked against the list: a stored 7 with five entries leaves nothing chosen. Signals are on
    // again by now, so setCurrentIndex reaches Combo1_Click, which moves Combo2 to the same entry.
    const long long k = chosenColumn >= 0 ? chosenColumn : kolom.isNull() ? -1 : db::asInteger(kolom);
    if (k >= 0 && k < Combo1->count()) Combo1->setCurrentIndex(int(k));
    // 6. The persons responsible for the prints; the village head first.
    Combo4->clear();
    for (int field : {int(Setingan::KepalaDesa), int(Setingan::Sekdes),
                      int(Setingan::KabagKependudukan), int(Setingan::KabagKeuangan),
                      int(Setingan::KabagKesejahteraan), int(Setingan::KabagPembangunan),
                      int(Setingan::KaurUmum)})
        Combo4->addItem(db::textAt(set, field));
    Combo4->setCurrentIndex(0);
    if (opened_) ui::showComboText(Combo4, chosenSigner);
    opened_ = true;
}

void Frm_RincianKK::Form_Unload(int&) {
    Menu_Utama* m = menu();
    if (m) {
        if (m->dt_logTag == QLatin1String("dt_log")) {
            // Opened by the resident form's family-card command: back to it.
            m->setFormState(ui::WindowState::Minimized);
            if (ui::Form* f = menutargets::get(QStringLiteral("Frm_IsiPenduduk"))) f->show();
        } else {
            // "KK on", and any opening that left no flag: the main menu comes back.
            m->setFormState(ui::WindowState::Maximized);
            m->setEnabled(true);
        }
    }
    // Emptying the rows goes through bindGrid, so the grid is cleared and current_ becomes -1 as
    // well.
    clearRows();
}

void Frm_RincianKK::Command4_Click() {
    // "PENDUDUK" is kept; any other value becomes "SEMUA" before the view closes. Escape in the
    // search box and an empty prompt close the view without this step.
    if (Menu_Utama* m = menu())
        if (m->L_SETAKTIVE != QLatin1String("PENDUDUK")) m->L_SETAKTIVE = QStringLiteral("SEMUA");
    unload();
}

void Frm_RincianKK::new_noKK() {
    // The timer copies l_inde to the header and must rest while the number changes. The present
    // number is offered as the default; an empty answer closes the whole view and does not return
    // to the old card.
    Timer1->setEnabled(false);
    l_inde->setText(ui::inputBox(QString::fromUtf8(kPrompt), QStringLiteral("Pokok Pencarian"),
                                 L_NOKK->text()));
    if (l_inde->text().isEmpty()) {
        unload();
        return;
    }
    clearRows();
    l_namakk->clear();
    // The timer writes these boxes only while there is a current row. They are emptied here so
    // that a number without members does not keep their old text.
    for (QLineEdit* b : {l_nama, l_kelamin, l_usia, l_agama, l_kerja, l_alamat, l_ortu}) b->clear();
    RinciKK();
    if (isUnloading()) return;
    Timer1->setEnabled(true);
}

// ---------------------------------------------------------------------------------------------
// Loading a card

QString Frm_RincianKK::sortKey(const QVariant& urutKK, const QString& noKK, const QString& induk) {
    // The number in the card is padded to six digits so that a comparison of texts gives the order
    // of the numbers: "2" becomes "000002" and "10" becomes "000010", while unpadded "10" would
    // come before "2". A null number, or one longer than six characters, keeps the twenty zeros
    // and sorts ahead of number 1.
    const QString zeros(20, QLatin1Char('0'));
    QString order = zeros;
    if (!urutKK.isNull()) {
        const QString u = db::asText(urutKK);
        if (u.size() <= 6) order = zeros.left(6 - u.size()) + u;
    }
    // The members of one card share noKK, so equal numbers are put in order by induk. The key is
    // cut at 50 characters.
    return (order + noKK + induk).left(50);
}

void Frm_RincianKK::bindGrid() {
    // New rows can move the grid's own selection. syncing_ keeps that away from current_, which is
    // set once at the end, when grid and rows_ agree again.
    syncing_ = true;
    // The columns are bound once; a card after that replaces the rows alone.
    if (gridBound_) {
        DBGrid1->replaceRows(rows_);
    } else {
        DBGrid1->bindRows(rows_, gridColumns());
        gridBound_ = true;
        widenGridToTheName();
    }
    syncing_ = false;
    // A new card starts on its first member; a card without members has no current row. syncing_
    // is lowered before this call because setCurrentIndex raises and lowers it itself.
    setCurrentIndex(rows_.empty() ? -1 : 0);
}

// The grid is wide enough to show its columns up to the whole of the member's name; the window
// grows with it as far as the screen's work area lets it (its frame included). A longer name
// scrolls the grid: the window's buttons and close box stay in sight.
void Frm_RincianKK::widenGridToTheName() {
    const auto* model = DBGrid1->model();
    // The column is found by its caption, which must match the "NAMA" in gridColumns exactly;
    // "NAMA LAMA" does not count. With the present table that is column 4, so the first five
    // columns are added up. Under another caption the method would return without widening
    // anything.
    int last = -1;
    for (int c = 0; c < model->columnCount(); ++c)
        if (model->headerData(c, Qt::Horizontal).toString() == QLatin1String("NAMA")) last = c;
    if (last < 0) return;
    // Everything that takes width beside the columns counts too. With a frame of 1, a scroll bar
    // of 16, a row header of 20 and five columns of 100, need is 2 + 16 + 20 + 500 = 538, which is
    // more than the floor of 520.
    int need = 2 * DBGrid1->frameWidth() + DBGrid1->verticalScrollBar()->sizeHint().width();
    if (!DBGrid1->verticalHeader()->isHidden()) need += DBGrid1->verticalHeader()->sizeHint().width();
    for (int c = 0; c <= last; ++c)
        if (!DBGrid1->isColumnHidden(c)) need += DBGrid1->columnWidth(c);
    DBGrid1->setMinimumWidth(std::max(DBGrid1->minimumWidth(), need));
    // The layouts measured again with the grid's new width (each caches its own).
    const auto remeasure = [this] {
        for (QLayout* l : findChildren<QLayout*>()) l->invalidate();
    };
    remeasure();
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QMargins frame = ui::frameReserve();
    // Without a screen to ask, room is 0 and both limits below are skipped.
    const int room = s ? s->availableGeometry().width() - frame.left() - frame.right() : 0;
    if (room > 0) {
        // The window cannot get narrower than its layout allows, so the excess is taken from the
        // grid: a least width of 1400 on 1366 of room takes 34 off the grid's minimum, though
        // never below kGridLeast.
        const int over = minimumSizeHint().width() - room;
        if (over > 0) {
            DBGrid1->setMinimumWidth(std::max(kGridLeast, DBGrid1->minimumWidth() - over));
            remeasure();
        }
    }
    int wanted = sizeHint().width();
    if (room > 0) wanted = std::min(wanted, room);
    // The window only grows here; a width the user has made larger is left alone.
    if (width() < wanted) resize(wanted, height());
}

void Frm_RincianKK::setCurrentIndex(long long index) {
    // An index outside rows_ becomes -1, which means no current row: with four members, both 4 and
    // -1 give -1. Apart from a selection in the grid, current_ is set here, so the check holds for
    // all callers.
    current_ = index >= 0 && index < (long long)rows_.size() ? index : -1;
    syncing_ = true;
    DBGrid1->setCurrentRowIndex(current_);
    syncing_ = false;
}

void Frm_RincianKK::clearRows() {
    rows_.clear();
    bindGrid();
}

void Frm_RincianKK::showPlaceholder() {
    const QString path = common::placeholderPhoto();
    // A missing file has no valid time. The test below then fails, and the picture is loaded again
    // or the box cleared.
    const QDateTime time = QFileInfo(path).lastModified();
    // Every card shows it first: the box already showing the unchanged file keeps it.
    if (Image2->hasPicture() && Image2->path() == path && time.isValid() && time == placeholderTime_) return;
    placeholderTime_ = time;
    if (!Image2->load(path)) Image2->clearPicture();
}

void Frm_RincianKK::clearHeader() {
    for (QLabel* l : {l_namakk, l_alamatkk, l_desakk, l_keckk, l_kabkk, l_prokk, l_kodekk})
        l->clear();
    showPlaceholder();
}

// Takes the register's own row and not the shortened one of the grid. RinciKK calls it while
// reading, so it can run more than once for a card, and each call must replace all that the
// previous one wrote.
void Frm_RincianKK::showHead(const std::vector<QVariant>& r) {
    using namespace Penduduk;
    L_NOKK->setText(db::textAt(r, NoKK));
    const QString depan = db::textAt(r, GelarDepan);
    // The front title brings its own blank only when there is one: "Drs.", "Ani" and "S.H." give
    // "Drs. Ani S.H.", and without the first the text starts at the name.
    l_namakk->setText((depan.isEmpty() ? QString() : depan + QLatin1Char(' ')) + db::textAt(r, Nama) +
                      QLatin1Char(' ') + db::textAt(r, GelarBelakang));
    Menu_Utama* m = menu();
    l_alamatkk->setText((m ? m->panel(13) : QString()) + QLatin1Char(' ') + db::textAt(r, Dukuh) +
                        QStringLiteral(" RT") + db::textAt(r, RT) + QStringLiteral(" RW") + db::textAt(r, RW));
    l_desakk->setText(db::textAt(r, Desa));
    l_keckk->setText(db::textAt(r, Kecamatan));
    l_kabkk->setText(db::textAt(r, Kabupaten));
    l_prokk->setText(db::textAt(r, Propinsi));
    l_kodekk->setText(db::textAt(r, KodePOS));
    // The placeholder goes in before the photo is looked up, which covers a head without a photo.
    // A photo that fails to load puts it back.
    showPlaceholder();
    const QString photo =
        common::photoPath(db::textAt(r, FolderPhotoDanTTD), db::textAt(r, FilePhoto), photoFolder_);
    if (!photo.isEmpty() && !Image2->load(photo)) showPlaceholder();
}

void Frm_RincianKK::RinciKK() {
    if (isUnloading()) return;
    // Whatever the view showed before: the grid, the header and the head's photo start empty,
    // so a card without a head never shows the previous card's head.
    rows_.clear();
    clearHeader();
    L_NOKK->setText(l_inde->text());
    const QString noKK = l_inde->text();
    const std::vector<QVariant> set = setingan();
    photoFolder_ = db::textAt(set, Setingan::FolderPhoto);
    // A null head position in the settings matches no member, so the header then stays empty.
    const QVariant headCode = at(set, Setingan::PosisiKepalaKeluarga);

    std::vector<std::vector<QVariant>> members;
    try {
        // Exact comparison (case and blanks count), in the register's stored order.
        members = openDb(penduduk_, dbfile::Penduduk)
                      .select(QString::fromUtf8(Penduduk::Table), db::Criteria::eq(Penduduk::NoKK, noKK));
    } catch (const db::Error& e) {
        // rows_ was emptied above; binding it now clears the old card from the grid before the
        // message opens. The unload that follows is what callers detect with isUnloading().
        bindGrid();
        ui::msgBox(QStringLiteral("Maaf data tidak kami temukan\r\n") +
                       QString::fromUtf8(dbfile::Penduduk) + QStringLiteral(": ") + e.message(),
                   ui::Critical | ui::OKOnly, QStringLiteral("PEMBERITAHUAN"));
        unload();
        return;
    }
    const int width = TemplatePenduduk::FieldCount;
    for (const auto& r : members) {
        // The grid row has its own width but keeps the register's positions, so one field number
        // serves for both. Fields that are not copied stay null.
        std::vector<QVariant> row(static_cast<size_t>(width));
        // The sort below reads the key from position 0, so Kunci has to stay the first field of
        // this layout.
        row[TemplatePenduduk::Kunci] =
            sortKey(at(r, Penduduk::UrutKK), db::textAt(r, Penduduk::NoKK), db::textAt(r, Penduduk::NoInduk));
        for (int f : {int(Penduduk::NoInduk), int(Penduduk::KTP), int(Penduduk::NoKK)})
            row[size_t(f)] = at(r, f);
        const QVariant urut = at(r, Penduduk::UrutKK);
        // The sort key is made from the stored text, while the grid gets the number that
        // leadingValue takes from it. A null stays null.
        if (!urut.isNull()) row[Penduduk::UrutKK] = numbering::leadingValue(db::asText(urut));
        // The loop copies an unbroken run of fields under the same number on both sides. The two
        // layouts must therefore agree from Nama to AnakYangKe.
        for (int f = Penduduk::Nama; f <= Penduduk::AnakYangKe; ++f) row[size_t(f)] = at(r, f);
        // Every member with the head's position passes here: the last one in the register wins.
        const QVariant pos = at(r, Penduduk::PosisiDalamKK);
        // The two codes are compared as text, so the fields need not have the same type. A null on
        // either side is never a head.
        if (!pos.isNull() && !headCode.isNull() && db::asText(pos) == db::asText(headCode))
            showHead(r);
        rows_.push_back(std::move(row));
    }
    // The sort is stable: members with equal keys keep the order in which the register gave them.
    std::stable_sort(rows_.begin(), rows_.end(), [](const auto& a, const auto& b) {
        return db::asText(a[0]).compare(db::asText(b[0]), Qt::CaseInsensitive) < 0;
    });
    // Forgetting the last photo makes the next tick read the file again, even when the new card's
    // path is the same, as after a reload of one card.
    lastPhotoSet_ = false;
    bindGrid();
}

// ---------------------------------------------------------------------------------------------
// Member panel

const std::vector<QVariant>* Frm_RincianKK::currentRowData() const {
    if (current_ < 0 || current_ >= (long long)rows_.size()) return nullptr;
    // The pointer leads into rows_ and holds only until rows_ changes. Callers use it at once or
    // copy the row.
    return &rows_[size_t(current_)];
}

bool Frm_RincianKK::requireCurrent() {
    if (currentRowData()) return true;
    ui::msgBox(QStringLiteral("Pilih Data Dulu"), ui::Critical | ui::OKOnly);
    return false;
}

// Polls the state and waits for no event: a row moved by mouse, key or search shows at the next
// tick. Without a current row the texts are not written, and only the photo goes back to the
// placeholder.
void Frm_RincianKK::Timer1_Timer() {
    using namespace Penduduk;
    // 1. The responsible person is offered while the box is ticked.
    Combo4->setEnabled(Check1->value() == 1);
    // 2.
    L_NOKK->setText(l_inde->text());
    const std::vector<QVariant>* cur = currentRowData();
    QString picture;
    if (cur) {
        const auto& r = *cur;
        // 4. Name with its titles.
        QString nama = db::textAt(r, Nama);
        // The panel puts a comma before the back title, unlike the header: "Ani" with "S.H." and
        // "Drs." becomes "Drs. Ani, S.H.". A missing title adds neither comma nor blank.
        if (!db::textAt(r, GelarBelakang).isEmpty()) nama += QStringLiteral(", ") + db::textAt(r, GelarBelakang);
        if (!db::textAt(r, GelarDepan).isEmpty()) nama = db::textAt(r, GelarDepan) + QLatin1Char(' ') + nama;
        l_nama->setText(nama);
        l_kelamin->setText(db::textAt(r, KTP));
        Text5->setText(db::textAt(r, TempatLahir));
        // 7. Birth date and the plain difference of the years.
        const QDate lahir = at(r, TanggalLahir).toDate();
        // Only the years are subtracted, so someone born on 31 December 2000 counts as 1 on 1
        // January 2001. Without a valid birth date the number is left out.
        const QString usia =
            lahir.isValid() ? QString::number(sys::today().year() - lahir.year()) : QString();
        l_usia->setText(text::format(lahir, QStringLiteral("dd-mm-yyyy")) + QStringLiteral(" / ") +
                        usia + QStringLiteral(" Tahun"));
        l_agama->setText(db::textAt(r, Agama));
        l_kerja->setText(db::textAt(r, Pekerjaan) + QLatin1Char(' ') + db::textAt(r, TempatKerja));
        l_alamat->setText(db::textAt(r, RT) + QLatin1Char('/') + db::textAt(r, RW) + QLatin1Char(' ') +
                          db::textAt(r, Dukuh));
        l_ortu->setText(db::textAt(r, NamaBapak) + QStringLiteral(" + ") + db::textAt(r, NamaIbu));
        Text1->setText(db::textAt(r, Pendidikan));
        Text2->setText(db::textAt(r, Status));
        Text3->setText(db::textAt(r, GolDarah));
        Text4->setText(db::textAt(r, JenisKelamin));
        Text6->setText(db::textAt(r, NoInduk));
        Text7->setText(db::textAt(r, TandaCek));
        picture = common::photoPath(db::textAt(r, FolderPhotoDanTTD), db::textAt(r, FilePhoto), photoFolder_);
    }
    // 13, 14. The photo, else the placeholder; read again only when the file changes.
    if (picture.isEmpty()) picture = common::placeholderPhoto();
    // Without this comparison the image would be read from the disk at every tick.
    if (!lastPhotoSet_ || picture != lastPhoto_) {
        if (!Image1->load(picture) && !Image1->load(common::placeholderPhoto()))
            Image1->clearPicture();
        // The path wanted is remembered even if its file failed to load and the placeholder is
        // showing, so a broken photo is not tried again at each tick.
        lastPhoto_ = picture;
        lastPhotoSet_ = true;
    }
}

void Frm_RincianKK::Image1_Click() {
    if (QClipboard* c = QApplication::clipboard()) c->setImage(Image1->picture());
}

// ---------------------------------------------------------------------------------------------
// Grid events and search

void Frm_RincianKK::DBGrid1_Click() {
    // bindGrid makes the first member current without a click, and the buttons do not follow from
    // that. The change of head therefore checks the current row again in proseskk.
    Command3->setEnabled(true);
    Command2->setEnabled(true);
}

void Frm_RincianKK::DBGrid1_DblClick() { Command5_Click(); }

void Frm_RincianKK::DBGrid1_RowAction() { GantiKK(); }

void Frm_RincianKK::Combo1_Click() {
    Txt_cari->setFocus();
    // The same index must stand in both boxes, because the search takes the column position from
    // Combo2 and the wording of its question from Combo1.
    Combo2->setCurrentIndex(Combo1->currentIndex());
}

// Runs at every key released in the search box, so the grid follows the text as it is typed. Each
// run starts at the first row. Enter alone goes on to further hits, after a question at each one.
void Frm_RincianKK::Txt_cari_KeyUp(int keyCode) {
    if (keyCode == 27) {
        unload();
        return;
    }
    // An empty box ends the search here and leaves the current row where it is.
    if (Txt_cari->text().isEmpty()) return;
    const QString typed = Txt_cari->text().trimmed().toUpper();
    const long long field = numbering::leadingValue(Combo2->currentText());
    for (long long i = 0; i < (long long)rows_.size(); ++i) {
        // A column position beyond the row's end gives a null value, so rows_ is not read past its
        // end.
        QVariant v = field < (long long)rows_[size_t(i)].size() ? rows_[size_t(i)][size_t(field)]
                                                                : QVariant();
        // Dates are turned into their short text first, so that the typed beginning is compared
        // with a written date.
        if (v.typeId() == QMetaType::QDate) v = text::shortDate(v.toDate());
        if (!common::passesPrefix(v, typed)) continue;
        setCurrentIndex(i);
        // Suppose rows 0 and 3 match. Any key but Enter stops at row 0. Enter also stops there and
        // asks; Yes moves on to row 3 and asks again, and a second Yes runs out of hits and leaves
        // no current row.
        if (keyCode != 13) return;
        const QString prefix = db::asText(v).left(typed.size()).toUpper();
        const ui::Answer a = ui::msgBox(QStringLiteral("Ingin lihat yang ") + Combo1->currentText() +
                                            QStringLiteral(" dgn huruf depan") + prefix +
                                            QStringLiteral("\r\n pada data berikutnya"),
                                        ui::YesNo | ui::Information, QStringLiteral("Pertanyaan"));
        if (a != ui::Answer::Yes) return;
    }
    // No (further) hit: the grid stands past its last row.
    setCurrentIndex(-1);
}

// ---------------------------------------------------------------------------------------------
// Change of head of family

void Frm_RincianKK::GantiKK() {
    // The tag "Noadm" goes straight to the change; any other value opens the password window,
    // which is told by l_index what it was opened for.
    if (dt_keyTag == QLatin1String("Noadm")) {
        proseskk();
        return;
    }
    // The timer rests while the password window is open. proseskk starts it again on each path
    // that leaves this view open.
    Timer1->setEnabled(false);
    auto* gate = forms::get<Frm_Pasword>();
    gate->show();
    gate->l_index->setText(QStringLiteral("Gantikk"));
}

void Frm_RincianKK::proseskk() {
    Menu_Utama* m = menu();
    if (m && m->residentOnly()) {
        ui::msgBox(QStringLiteral("Maaf, Perubahan tidak diizinkan"), ui::Critical | ui::OKOnly,
                   QStringLiteral("BELUM IZIN"));
        Timer1->setEnabled(true);
        return;
    }
    if (!requireCurrent()) {
        Timer1->setEnabled(true);
        return;
    }
    // A copy and not the pointer, so that the values stay valid whatever happens to rows_ while
    // the other form opens.
    const std::vector<QVariant> member = *currentRowData();
    const QString induk = db::textAt(member, Penduduk::NoInduk);
    // The resident form is reached by its name, its controls by findChild and its values by
    // properties. A renamed control gives no error at build time: findChild returns null and that
    // step is skipped.
    ui::Form* f = menutargets::get(QStringLiteral("Frm_IsiPenduduk"));
    if (!f) {
        Timer1->setEnabled(true);
        return;
    }
    // The mode and the way back go in before the resident form is shown: its activation
    // reads the mode.
    if (auto* kode = f->findChild<QLabel*>(QStringLiteral("l_kode")))
        kode->setText(QStringLiteral("gantikk"));
    f->setProperty("gantikkInduk", induk);
    f->setProperty("dt_logTag", db::textAt(member, Penduduk::NoKK));
    if (auto* box = f->findChild<QLineEdit*>(QStringLiteral("txt_Induk"))) box->setText(induk);
    f->show();
    if (auto* cari = f->findChild<QPushButton*>(QStringLiteral("CAri"))) cari->setEnabled(false);
    // The number is written a second time after show(), so it stands in the box whatever the
    // form's activation did to it.
    if (auto* box = f->findChild<QLineEdit*>(QStringLiteral("txt_Induk"))) box->setText(induk);
    if (m) {
        // The old text of panel 3 is saved in l_umum before "KK" replaces it; in the other order
        // it would be lost.
        m->l_umum = m->panel(3);
        m->setPanel(3, QStringLiteral("KK"));
    }
    if (auto* box = f->findChild<QLineEdit*>(QStringLiteral("txt_KTP")))
        box->setText(seting(Setingan::AwalanNIK));
    // The method is called by name, so Proses has to be a slot or marked as invokable; otherwise
    // Qt reports a warning and nothing runs. The direct connection makes it finish before unload()
    // closes this view.
    QMetaObject::invokeMethod(f, "Proses", Qt::DirectConnection);
    unload();
}

// ---------------------------------------------------------------------------------------------
// Identity-card application of the current member

void Frm_RincianKK::Command5_Click() {
    // The button and a double click in the grid both end here. Without a current row the user gets
    // the message and no check starts; otherwise only the member's NoInduk is passed on.
    if (!requireCurrent()) return;
    ktp::check(db::textAt(*currentRowData(), Penduduk::NoInduk));
}
