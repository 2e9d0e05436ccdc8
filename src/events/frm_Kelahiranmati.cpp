// The stillbirth form: controls, opening behind the gate, lists and defaults, the timer, the
// keyboard flow and the parents' look-ups.

#include "events/frm_Kelahiranmati.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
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
#include "common/Numbering.h"
#include "common/RwRtLists.h"
#include "common/Proposals.h"
#include "events/EventStep.h"
#include "events/OrangTua.h"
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

namespace P = Penduduk;



using orangtua::field;

}  // namespace

frm_Kelahiranmati::frm_Kelahiranmati() {
    setObjectName(QStringLiteral("frm_Kelahiranmati"));
    setCaption(QStringLiteral("Data Lair Mati"));
    // Comes first because wireKeys attaches its handlers to the boxes made here. Called the other
    // way round, it would work on pointers not yet set.
    buildControls();
    wireKeys();
    // Created last: its tick reads the name, date and family card boxes and switches the save
    // button, so all of them must exist before it can run.
    Timer1 = new ui::Timer(this, [this] { Timer1_Timer(); }, 150);
    Timer1->setObjectName(QStringLiteral("Timer1"));
}

frm_Kelahiranmati::~frm_Kelahiranmati() = default;


// ---------------------------------------------------------------------------------------------
// Controls

void frm_Kelahiranmati::buildControls() {
    namespace L = Lahirmati;
    // Boxes made with the stillbirth layout and a field index belong to that field of the table.
    // The sex and position boxes are made without one and marked notStored, because the register
    // keeps a value derived from their choice and not their text.
    const ui::FormBuilder make(this);
    const db::TableLayout& stillbirth = layouts::lahirmati();

    // A hidden label that holds the state of the form. While it reads "New", Form_Activate puts
    // today's date in; when it reads "NoSave", the timer keeps the save button disabled.
    l_kode = make.label("l_kode", QStringLiteral("New"));
    l_kode->hide();
    l_pasaran = make.label("l_pasaran", {});
    l_pasaran->hide();
    // Hidden as well; the timer copies the child's name into it on each tick.
    l_nam = make.label("l_nam", {});
    l_nam->hide();
    Label50 = make.label("Label50", {});
    Label50->setAlignment(Qt::AlignCenter);
    Label35 = make.label("Label35", QStringLiteral("Dukuh"));
    Label37 = make.label("Label37", QStringLiteral("Desa"));
    Label5 = make.label("Label5", QStringLiteral("Kec."));
    Label9 = make.label("Label9", QStringLiteral("Kab."));
    Label31 = make.label("Label31", QStringLiteral("Prop."));

    TXT_NAMA = make.line("TXT_NAMA", stillbirth, L::Nama);
    txt_tempatlhr = make.combo("txt_tempatlhr", stillbirth, L::TempatLahir);
    txt_tgllhr = make.date("txt_tgllhr");
    // Form_Activate replaces this value with today's date as long as l_kode still reads "New".
    txt_tgllhr->setValue(QDate(2009, 5, 31));   // design value
    c_kelahiran = make.combo("c_kelahiran", stillbirth, L::JenisLahir);
    c_anakke = make.combo("c_anakke", stillbirth, L::AnakKeDalamLahir);
    c_bersalin = make.combo("c_bersalin", stillbirth, L::TempatBersalin);
    c_penolong = make.combo("c_penolong", stillbirth, L::Penolong);
    txt_anak = make.combo("txt_anak", stillbirth, L::AnakKe);
    TXT_ALAMAT = make.line("TXT_ALAMAT", stillbirth, L::Alamat);
    txt_dukuh = make.combo("txt_dukuh", stillbirth, L::Dukuh);
    txt_rw = make.combo("txt_rw", stillbirth, L::RW);
    txt_rt = make.combo("txt_rt", stillbirth, L::RT);
    txt_desa = make.line("txt_desa", stillbirth, L::Desa);
    txt_kecamatan = make.line("txt_kecamatan", stillbirth, L::Kecamatan);
    txt_kabupaten = make.line("txt_kabupaten", stillbirth, L::Kabupaten);
    txt_propinsi = make.line("txt_propinsi", stillbirth, L::Propinsi);
    txt_kodepos = make.line("txt_kodepos", stillbirth, L::KodePOS);
    txt_sebab = make.combo("txt_sebab", stillbirth, L::SebabMati);
    txt_penentu = make.combo("txt_penentu", stillbirth, L::PenentuMati);
    txt_kubur = make.combo("txt_kubur", stillbirth, L::Penguburan);
    txt_lamamati = make.combo("txt_lamamati", stillbirth, L::LamaKandungan);
    // The entries are padded to two digits, "01" to "10", so i = 3 gives "03". This list is fixed
    // here, whereas fillLists takes its lists from the settings file.
    for (int i = 1; i <= 10; ++i) txt_lamamati->addItem(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
    // A combo box that gets its first item selects it by itself. The choice is taken back so that
    // the box starts empty and no duration is entered unnoticed.
    txt_lamamati->setCurrentIndex(-1);
    txt_kelamin = ui::notStored(make.combo("txt_kelamin"));   // its first letter's code is kept

    txt_indukbpk = make.line("txt_indukbpk", stillbirth, L::NoIndukBapak);
    txt_ktpbpk = make.line("txt_ktpbpk", stillbirth, L::NIKBapak);
    txt_namabpk = make.line("txt_namabpk", stillbirth, L::NamaBapak);
    txt_wargabpk = make.combo("txt_wargabpk", stillbirth, L::WargaBapak);
    txt_tempatbpk = make.combo("txt_tempatbpk", stillbirth, L::TempatLahirBapak);
    txt_tanggalbpk = make.line("txt_tanggalbpk", stillbirth, L::TanggalLahirBapak);
    txt_alamatbpk = make.line("txt_alamatbpk", stillbirth, L::AlamatBapak);
    txt_indukibu = make.line("txt_indukibu", stillbirth, L::NoIndukIbu);
    txt_ktpibu = make.line("txt_ktpibu", stillbirth, L::NIKIbu);
    txt_namaibu = make.line("txt_namaibu", stillbirth, L::NamaIbu);
    txt_wargaibu = make.combo("txt_wargaibu", stillbirth, L::WargaIbu);
    txt_tempatibu = make.combo("txt_tempatibu", stillbirth, L::TempatLahirIbu);
    txt_tanggalibu = make.line("txt_tanggalibu", stillbirth, L::TanggalLahirIbu);
    txt_alamatibu = make.line("txt_alamatibu", stillbirth, L::AlamatIbu);
    Image1 = make.picture("Image1");
    Image2 = make.picture("Image2");
    // The fixed size keeps a loaded photo from stretching or shrinking the parent's group.
    for (ui::PictureBox* p : {Image1, Image2}) p->setFixedSize(90, 110);

    txt_nokk = make.line("txt_nokk", stillbirth, L::NoKK);
    idboxes::nik({txt_ktpbpk, txt_ktpibu, txt_nokk});
    txt_urutkk = make.combo("txt_urutkk", stillbirth, L::UrutKK);
    txt_urutkk->setToolTip(QStringLiteral("Nomor urut dalam nomor KK "));
    // The box offers only the positions for a baby, so its index is not a place in the whole list;
    // orangtua::posisiPlace translates between the two.
    txt_posisi = ui::notStored(make.combo("txt_posisi"));   // its entry's place is kept
    txt_posisi->setToolTip(QStringLiteral("Hubungungan dengan kepala Keluarga"));
    txt_pelapor = make.line("txt_pelapor", stillbirth, L::Pelapor);
    txt_hubpelapor = make.combo("txt_hubpelapor", stillbirth, L::HubunganPelapor);
    Check1 = make.check("Check1", QStringLiteral("Hari Pasaran ikut dalam Surat Kelahiran"));
    Check1->setChecked(true);

    Command1 = make.button("Command1", QStringLiteral("Data Ayah"));
    Command2 = make.button("Command2", QStringLiteral("Data Ibu"));
    Command6 = make.button("Command6", QStringLiteral("Automatis"),
                      QStringLiteral("Mencari urutan outomatis nomor urut dalam KK"));
    Simpan = make.button("Simpan", QStringLiteral("Simpan"), QStringLiteral("Menyimpan pengisian data"));
    Command4 = make.button("Command4", QStringLiteral("Keluar"), QStringLiteral("Keluar dari menu Lair Mati"));

    // Two panels: the child on the left, the parents, family and reporter on the right.
    auto* root = new QHBoxLayout(this);
    auto* left = new QGroupBox(QStringLiteral("Data Bayi"), this);
    left->setObjectName(QStringLiteral("FrameBayi"));
    auto* g = new QGridLayout(left);
    // r is the next free grid row. The last widget of each row advances it; without that the
    // following row would be laid over this one.
    int r = 0;
    g->addWidget(Label50, r++, 0, 1, 4);
    // For a row with a single box, which spans the three columns that two pairs share in the other
    // rows.
    auto row2 = [&](QWidget* caption, QWidget* box) {
        g->addWidget(caption, r, 0);
        g->addWidget(box, r++, 1, 1, 3);
    };
    row2(make.caption(QStringLiteral("Nama")), TXT_NAMA);
    g->addWidget(make.caption(QStringLiteral("Tempat lahir")), r, 0);
    g->addWidget(txt_tempatlhr, r, 1);
    g->addWidget(make.caption(QStringLiteral("Tgl lahir")), r, 2);
    g->addWidget(txt_tgllhr, r++, 3);
    g->addWidget(make.caption(QStringLiteral("Kelahiran")), r, 0);
    g->addWidget(c_kelahiran, r, 1);
    g->addWidget(make.caption(QStringLiteral("lahiran yang ke")), r, 2);
    g->addWidget(c_anakke, r++, 3);
    row2(make.caption(QStringLiteral("Tempat Bersalin")), c_bersalin);
    row2(make.caption(QStringLiteral("Penolong Kelahiran")), c_penolong);
    row2(make.caption(QStringLiteral("Anak  yang ke")), txt_anak);
    row2(make.caption(QStringLiteral("Alamat")), TXT_ALAMAT);
    row2(Label35, txt_dukuh);
    g->addWidget(make.caption(QStringLiteral("RW")), r, 0);
    g->addWidget(txt_rw, r, 1);
    g->addWidget(make.caption(QStringLiteral("RT")), r, 2);
    g->addWidget(txt_rt, r++, 3);
    g->addWidget(Label37, r, 0);
    g->addWidget(txt_desa, r, 1);
    g->addWidget(Label5, r, 2);
    g->addWidget(txt_kecamatan, r++, 3);
    g->addWidget(Label9, r, 0);
    g->addWidget(txt_kabupaten, r, 1);
    g->addWidget(Label31, r, 2);
    g->addWidget(txt_propinsi, r++, 3);
    row2(make.caption(QStringLiteral("Kode Pos")), txt_kodepos);
    row2(make.caption(QStringLiteral("Sebab-sebab meninggal")), txt_sebab);
    row2(make.caption(QStringLiteral("Penentu meninggal")), txt_penentu);
    row2(make.caption(QStringLiteral("Cara penguburan")), txt_kubur);
    g->addWidget(make.caption(QStringLiteral("Lama dlm Kandungan")), r, 0);
    g->addWidget(txt_lamamati, r, 1);
    g->addWidget(make.caption(QStringLiteral("Bulan")), r++, 2);
    row2(make.caption(QStringLiteral("Jenis Kelamin")), txt_kelamin);
    // r now points below the last row. Its stretch takes the spare height, so the rows above stay
    // close together when the window grows.
    g->setRowStretch(r, 1);
    root->addWidget(left, 1);

    auto* right = new QVBoxLayout;
    root->addLayout(right, 1);
    // Builds the group of one parent and appends it to the right column, so both parents get the
    // same layout and the order of the calls decides which stands on top. The boxes were made
    // above and are only placed here.
    auto parent = [&](const QString& title, QLineEdit* induk, QLineEdit* ktp, QLineEdit* nama,
                      QComboBox* warga, QComboBox* tempat, QLineEdit* tanggal, QLineEdit* alamat,
                      ui::PictureBox* photo, QPushButton* pick) {
        auto* box = new QGroupBox(title, this);
        auto* l = new QGridLayout(box);
        int i = 0;
        l->addWidget(make.caption(QStringLiteral("No. Induk")), i, 0);
        l->addWidget(induk, i, 1);
        l->addWidget(pick, i++, 2);
        // The order of this array is the order of the rows on the screen. The register number is
        // not in it because its row shares the width with the picker button.
        const std::pair<QString, QWidget*> rows[] = {
            {QStringLiteral("No. KTP"), ktp}, {QStringLiteral("Nama "), nama},
            {QStringLiteral("Kewargaan"), warga}, {QStringLiteral("Tempat lahir"), tempat},
            {QStringLiteral("Tanggal lahir"), tanggal}, {QStringLiteral("Alamat"), alamat}};
        for (const auto& [c, w] : rows) {
            l->addWidget(make.caption(c), i, 0);
            l->addWidget(w, i++, 1, 1, 2);
        }
        // Must follow the loop: i then equals the rows used, 1 for the register number plus 6 from
        // the array, so the photo spans all 7 in column 3.
        l->addWidget(photo, 0, 3, i, 1, Qt::AlignTop);
        right->addWidget(box);
    };
    parent(QStringLiteral("Ayah"), txt_indukbpk, txt_ktpbpk, txt_namabpk, txt_wargabpk,
           txt_tempatbpk, txt_tanggalbpk, txt_alamatbpk, Image1, Command1);
    parent(QStringLiteral("Ibu"), txt_indukibu, txt_ktpibu, txt_namaibu, txt_wargaibu,
           txt_tempatibu, txt_tanggalibu, txt_alamatibu, Image2, Command2);
    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    {
        auto* l = new QGridLayout(Frame2);
        l->addWidget(make.caption(QStringLiteral("No. Kartu Keluarga")), 0, 0);
        l->addWidget(txt_nokk, 0, 1, 1, 2);
        l->addWidget(make.caption(QStringLiteral("No Urut KK")), 1, 0);
        l->addWidget(txt_urutkk, 1, 1);
        l->addWidget(Command6, 1, 2);
        l->addWidget(make.caption(QStringLiteral("Posisi dlm Kluarga")), 2, 0);
        l->addWidget(txt_posisi, 2, 1, 1, 2);
        l->addWidget(make.caption(QStringLiteral("Pelapor")), 3, 0);
        l->addWidget(txt_pelapor, 3, 1, 1, 2);
        l->addWidget(make.caption(QStringLiteral("Hubungan pelapor")), 4, 0);
        l->addWidget(txt_hubpelapor, 4, 1, 1, 2);
        l->addWidget(Check1, 5, 0, 1, 3);
    }
    right->addWidget(Frame2);
    // The stretch lies between the family group and the buttons and pushes the buttons to the
    // bottom edge.
    right->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Simpan);
    buttons->addWidget(Command4);
    right->addLayout(buttons);

    // Passing the form as context object ends these connections with the form, so no handler runs
    // on a destroyed one.
    connect(Simpan, &QPushButton::clicked, this, [this] { Simpan_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { AUTOURUTKK(); });
    // The two picker buttons differ only in the text and in the register number box they pass,
    // which tell the father's call from the mother's.
    connect(Command1, &QPushButton::clicked, this,
            [this] { openPicker(QStringLiteral("Data Lahir Mati Bapak"), txt_indukbpk); });
    connect(Command2, &QPushButton::clicked, this,
            [this] { openPicker(QStringLiteral("Data Lahir Mati Ibu"), txt_indukibu); });
    ui::onComboClick(c_kelahiran, [this] { AnaKe(); });
    // Choosing a hamlet or an RW runs the same methods as Enter in these boxes, wired in wireKeys.
    // The birth type differs: there Enter only moves the focus.
    ui::onComboClick(txt_dukuh, [this] { ruDukuh(); });
    ui::onComboClick(txt_rw, [this] { ruRw(); });
    // Without this the filter below would not see the mouse presses in the father's name box.
    txt_namabpk->installEventFilter(this);
}

bool frm_Kelahiranmati::eventFilter(QObject* watched, QEvent* event) {
    // A press of a mouse button in the father's name box makes him the reporter and replaces what
    // the reporter box held. The event still goes on to the base class, so the click also acts in
    // the name box as usual.
    if (event->type() == QEvent::MouseButtonPress && watched == txt_namabpk)
        txt_pelapor->setText(txt_namabpk->text());
    return ui::Form::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Data files





// ---------------------------------------------------------------------------------------------
// Opening, activation, closing

void frm_Kelahiranmati::Form_Load() { resize(1100, 720); }

// Runs again each time the form is activated, so its steps guard themselves: the date by l_kode,
// the proposals by what the boxes hold, the lists by listsFilled_ and the defaults by
// applyDefaultsOnce.
void frm_Kelahiranmati::Form_Activate() {
    mainWindowWaits(menu());
    const auto s = setingRow();
    // Today's date at the first activation only: a date the user picked stays.
    if (l_kode->text() == QLatin1String("New")) txt_tgllhr->setValue(sys::now().date());
    // Coming back to the form changes nothing the clerk typed: the settings' values go only
    // into boxes that are empty or that nobody typed in.
    proposals::intoEmpty({txt_nokk}, field(s, Setingan::AwalanKK));
    // Has to come before fillLists, because the hamlet list is selected by the village text that
    // stands in txt_desa at that moment.
    proposals::region(txt_desa, txt_kecamatan, txt_kabupaten, txt_propinsi, s);

    // When this returns true the activation ends here, and the lists, the postal code and the
    // defaults wait for a later one. The date, the card prefix and the region have been proposed
    // by then.
    if (putGateUp(QStringLiteral("Lahirmati"),
                  {txt_kelamin, txt_dukuh, txt_posisi, txt_tempatlhr, txt_tempatbpk, txt_tempatibu,
                   txt_wargabpk, txt_wargaibu, c_bersalin, c_kelahiran, c_anakke, c_penolong,
                   txt_hubpelapor}))
        return;
    // The lists once per opening, after the gate.
    if (!listsFilled_) {
        // The lists must be filled before the defaults are applied, since a default is a position
        // in a list and finds nothing in an empty one.
        fillLists();
        // Set only after fillLists has returned; if an exception leaves it, the next activation
        // fills the lists again.
        listsFilled_ = true;
    }
    proposals::intoEmpty({txt_kodepos}, field(s, Setingan::KodePos));
    // The focus moves only when applyDefaultsOnce returns true. Otherwise the cursor stays where
    // the clerk left it.
    if (applyDefaultsOnce()) moveFocus(TXT_NAMA);   // the entry starts with the child's name
}

// Fills the boxes whose entries come from the settings file; without that file they stay as they
// are. Each list has a step of its own, so a list that cannot be read does not hold up those after
// it.
void frm_Kelahiranmati::fillLists() {
    db::Database* st = setting();
    if (!st) return;
    step([&] { ui::fillCombo(c_penolong, *st, lists::lahirPenolong()); });
    step([&] { ui::fillCombo(c_bersalin, *st, lists::lahirTempat()); });
    step([&] { ui::fillCombo(c_kelahiran, *st, lists::lahiran()); });
    // Child, father and mother choose their birthplace from the same list, so one step covers the
    // three boxes.
    step([&] {
        for (QComboBox* c : {txt_tempatlhr, txt_tempatbpk, txt_tempatibu})
            ui::fillCombo(c, *st, lists::kabupaten());
    });
    step([&] { ui::fillCombo(txt_kelamin, *st, lists::jenisKelamin()); });
    step([&] {
        for (QComboBox* c : {txt_wargabpk, txt_wargaibu}) ui::fillCombo(c, *st, lists::warganegara());
    });
    // The village compared exactly: a hamlet written under the village in other letters is
    // not offered.
    step([&] { ui::fillCombo(txt_dukuh, *st, lists::dukuhOf(txt_desa->text(), Qt::CaseSensitive)); });
    // The order in the card, the order within the birth and the order among the children share one
    // list of numbers. The child's position gets the shorter list for a baby, while the reporter's
    // relation gets the whole list, so equal indexes in these two boxes need not mean the same
    // entry.
    step([&] {
        for (QComboBox* c : {txt_urutkk, c_anakke, txt_anak}) ui::fillCombo(c, *st, lists::posisiNomor());
        ui::fillCombo(txt_posisi, *st, lists::posisiBayi());
        ui::fillCombo(txt_hubpelapor, *st, lists::posisi());
    });
    step([&] { ui::fillCombo(txt_sebab, *st, lists::meninggalAlasan()); });
    step([&] { ui::fillCombo(txt_kubur, *st, lists::penguburan()); });
    step([&] { ui::fillCombo(txt_penentu, *st, lists::meninggalPenentu()); });
}

// Entry defaults of "Set Kelahiran": a position outside its list costs only its own box, and
// the birth-type rule runs in any case.
void frm_Kelahiranmati::proSesawal() {
    // The row holds positions, not texts. Each pair below names a box and the field with its
    // position, and one field may serve several boxes, as the birthplace does for child and
    // parents.
    const std::vector<QVariant> row = setKelahiranRow();
    using namespace SetKelahiran;
    step([&] {
        entrydefaults::apply(row, {
            {txt_tempatlhr, TempatLahir},
            {txt_tempatbpk, TempatLahir},
            {txt_tempatibu, TempatLahir},
            {txt_wargabpk, Warga},
            {txt_wargaibu, Warga},
            {txt_dukuh, Dukuh},
            {txt_kelamin, Kelamin},
            {txt_posisi, Posisi},
            {c_kelahiran, SetKelahiran::Kelahiran},
            {txt_anak, AnakKe},
            {c_bersalin, Bersalin},
            {c_penolong, Penolong},
        }, entrydefaults::Outside::Keeps);
    });
    // Runs after the step because it reads the birth type the defaults have just set. c_anakke has
    // no default of its own; whether it is open depends on that type.
    AnaKe();
}



// ---------------------------------------------------------------------------------------------
// Timer

void frm_Kelahiranmati::Timer1_Timer() {
    l_nam->setText(TXT_NAMA->text());
    // Needs the names of child, father and mother and a valid date. The names are not trimmed, so
    // a single blank already counts as filled.
    const bool complete = !TXT_NAMA->text().isEmpty() && !txt_namabpk->text().isEmpty() &&
                          !txt_namaibu->text().isEmpty() && txt_tgllhr->value().isValid();
    // Decided anew on each tick, so enabling or disabling the button elsewhere lasts only until
    // the next one. "NoSave" outweighs a complete entry.
    Simpan->setEnabled(complete && l_kode->text() != QLatin1String("NoSave"));
    // A card box that was emptied gets the prefix back, while one with some text is left alone.
    // The prefix matters to orangtua::offerKK, which takes a box holding just the prefix as free
    // for the parent's card.
    if (txt_nokk->text().isEmpty()) step([&] { txt_nokk->setText(seting(Setingan::AwalanKK)); });
    showBirthDay();
}

// ---------------------------------------------------------------------------------------------
// Birth type, order in the family card, hamlet lists

void frm_Kelahiranmati::AnaKe() {
    // Opened first, so the box stays usable when there is no settings file, when the read fails or
    // when the typed birth type is not in the list.
    c_anakke->setEnabled(true);
    step([&] {
        db::Database* st = setting();
        if (!st) return;
        // Looks for the chosen birth type by its exact name and locks the box only if that row
        // forbids an order number.
        for (const auto& row : st->select(QString::fromUtf8(lookup::Lahiran::Table))) {
            if (db::asText(row[lookup::Lahiran::Nama]) != c_kelahiran->currentText()) continue;
            const QVariant free = row[lookup::Lahiran::Aktif];
            // A null flag counts as open, and so does a value other than 0: only a stored 0 goes
            // on to the lock.
            if (free.isNull() || db::asInteger(free) != 0) continue;
            c_anakke->setEnabled(false);
            // Choice and text are both removed, so no order number from an earlier birth type
            // stays behind in the locked box.
            c_anakke->setCurrentIndex(-1);
            c_anakke->setEditText(QString());
        }
    });
}

void frm_Kelahiranmati::AUTOURUTKK() {
    // The number is worked out for the card that stands in txt_nokk now. When there is no
    // proposal, the box is emptied, so an order number from another card does not remain.
    const std::optional<long long> next = numbering::proposedUrutKK(penduduk_, txt_nokk->text());
    txt_urutkk->setEditText(next ? QString::number(*next) : QString());
    moveFocus(txt_posisi);
    // Order number 1 also chooses the second entry of the position list. The count is checked
    // because index 1 exists only from two entries on; with other numbers the position is left to
    // the clerk.
    if (txt_urutkk->currentText() == QLatin1String("1") && txt_posisi->count() > 1)
        ui::setListIndex(txt_posisi, 1);
}



// ---------------------------------------------------------------------------------------------
// Keys


void frm_Kelahiranmati::wireKeys() {
    // A key release acts only in the box where that key went down (ui::pressedIn).
    const auto onEnter = [](QWidget* box, std::function<void()> action) {
        // Only the carriage return acts. The character is passed by reference but not changed, so
        // other keys reach the box as typed.
        ui::KeyHandlers::of(box)->onKeyPress([action](QChar& ch) {
            if (ch == QLatin1Char('\r')) action();
        });
    };
    // The handlers outlive this method, so they hold the next box by value; a reference to the
    // parameter would be dangling by the time a key is pressed.
    const auto chain = [&](QWidget* box, QWidget* next) { onEnter(box, [this, next] { moveFocus(next); }); };
    // Works like chain and also turns the text into capitals. That happens on Enter only: a name
    // left with the mouse keeps the letters as typed.
    const auto upper = [&](QLineEdit* box, QWidget* next) {
        onEnter(box, [this, box, next] {
            moveFocus(next);
            box->setText(box->text().toUpper());
        });
    };
    upper(TXT_NAMA, txt_tempatlhr);
    chain(txt_tempatlhr, txt_tgllhr);
    chain(txt_anak, TXT_ALAMAT);
    chain(TXT_ALAMAT, txt_dukuh);
    // A hamlet typed by hand is thus handled like one picked from the list. The same goes for the
    // RW in the next line.
    onEnter(txt_dukuh, [this] { ruDukuh(); });
    onEnter(txt_rw, [this] { ruRw(); });
    // The box is tested when the key is pressed and not while wiring, because AnaKe may have
    // locked it since. With a birth type whose flag is 0 the focus skips c_anakke and goes to the
    // place of delivery.
    onEnter(c_kelahiran, [this] { moveFocus(c_anakke->isEnabled() ? c_anakke : c_bersalin); });
    chain(c_anakke, c_bersalin);
    chain(c_bersalin, c_penolong);
    upper(txt_namabpk, txt_wargabpk);
    chain(txt_wargabpk, txt_tempatbpk);
    chain(txt_tempatbpk, txt_tanggalbpk);
    // The parents' dates are plain text boxes, so Enter goes through parentDateEnter, which gets
    // the box itself and the one that follows it.
    onEnter(txt_tanggalbpk, [this] { parentDateEnter(txt_tanggalbpk, txt_alamatbpk); });
    chain(txt_alamatbpk, txt_indukibu);
    upper(txt_namaibu, txt_wargaibu);
    chain(txt_wargaibu, txt_tempatibu);
    chain(txt_tempatibu, txt_tanggalibu);
    onEnter(txt_tanggalibu, [this] { parentDateEnter(txt_tanggalibu, txt_alamatibu); });
    chain(txt_alamatibu, txt_nokk);
    chain(txt_nokk, txt_urutkk);
    chain(txt_urutkk, txt_posisi);
    chain(txt_posisi, txt_pelapor);
    upper(txt_pelapor, txt_hubpelapor);
    // The chain ends at the save button, which the timer enables only for a complete entry.
    chain(txt_hubpelapor, Simpan);
    ui::KeyHandlers::of(txt_kelamin)->onKeyUp([this](int& key, int) {
        // Enter may move the focus on the way down, so its release can arrive in a box where it
        // was not pressed. Without this test such a release would bring up the message although
        // nobody typed here.
        if (!ui::pressedIn(txt_kelamin, key)) return;
        ui::msgBox(QStringLiteral("Pilih dengan Klik aza"), ui::Critical | ui::OKOnly,
                   QStringLiteral("Informasi"));
    });
    wireParentKeys();
}
