// The death certificate form: controls, activation, the look-up of the deceased, the keyboard
// flow, the witness pickers and their hand-over, and the numbered certificate.

#include "letters/Frm_meninggalket.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/IdBoxes.h"
#include "common/Layouts.h"
#include "common/LetterNumber.h"
#include "common/Lists.h"
#include "common/WordMerge.h"
#include "platform/db/Database.h"
#include "platform/office/MergeRecord.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/text/Dates.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keys.h"
#include "shell/MenuTargets.h"
#include "shell/Menu_Utama.h"

namespace {

namespace P = Penduduk;

// The same name goes to the template test and to the merge in ctk_Word, so the template tested is
// the one the letter is made from.
const char kTemplate[] = "2007022135.des";
// First line of the failure messages writeLetter builds; the closing line break puts the reason on
// a line of its own.
const QString kNotMade = QStringLiteral("Surat tidak dibuat; tidak ada yang disimpan.\r\n");
const char kMissing[] = "Pendukung belum ketemu";
// Name under which writeLetter attaches the Keterangan database to its connection.
// writeMergeRecord gets the same name, so the two uses must stay equal.
const char kMerge[] = "merge";
// Start value of the date boxes made by buildControls. Form_Activate takes a box that still holds
// it as not filled in yet and puts today there.
const QDate kDesignDate(2009, 6, 1);

QString q(const char* s) { return QString::fromUtf8(s); }

// Reads a date cell of a register row, whether it arrives as a real date or as ISO text such as
// "2009-06-01". A row too short for column f and text that is no ISO date both give an invalid
// QDate, so callers need no test of their own before the call.
QDate dateField(const std::vector<QVariant>& row, int f) {
    if (f >= int(row.size())) return {};
    const QVariant v = row[f];
    return v.typeId() == QMetaType::QDate ? v.toDate() : QDate::fromString(db::asText(v), Qt::ISODate);
}

// Runs f and swallows whatever it throws, so a failing look-up or list ends that step alone and
// the code after it still runs. What f changed before the throw stays changed; put work that must
// succeed or be reported outside it.
template <class F>
void step(F&& f) {
    try {
        f();
    } catch (...) {
    }
}

// Looked up anew at each call and null when the main menu is not found, so callers test the result
// before using it.
Menu_Utama* menu() { return forms::find<Menu_Utama>(); }

}  // namespace

Frm_meninggalket::Frm_meninggalket() {
    setObjectName(QStringLiteral("Frm_meninggalket"));
    setCaption(QStringLiteral("Surat Keterangan Meninggal"));
    // The controls must exist before wireKeys, which hangs its key handlers on the boxes created
    // here.
    buildControls();
    wireKeys();
}

Frm_meninggalket::~Frm_meninggalket() = default;

// Works in three passes: the makers create the named controls as children of the form, the layouts
// then move them into their group boxes, and the clicks are connected last. Qt's parent ownership
// deletes the controls with the form, so none is deleted by hand.
void Frm_meninggalket::buildControls() {
    auto line = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(q(name));
        return e;
    };
    auto combo = [this](const char* name) {
        auto* c = new QComboBox(this);
        c->setObjectName(q(name));
        ui::prepareCombo(c, ui::ComboStyle::Dropdown);
        c->setMinimumContentsLength(10);
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        return c;
    };
    auto date = [this](const char* name) {
        auto* d = new ui::DatePicker(this);
        d->setObjectName(q(name));
        d->setValue(kDesignDate);
        return d;
    };
    auto button = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(q(name));
        return b;
    };
    auto label = [this](const char* name, const QString& caption) {
        auto* l = new QLabel(caption, this);
        l->setObjectName(q(name));
        return l;
    };

    // What the letter prints goes into its merge record, whole; the number, the place of birth
    // and the schooling only show the register's fields.
    const db::TableLayout& merge = layouts::officeAddressList();
    const db::TableLayout& resident = layouts::penduduk();
    txt_Induk = ui::bindField(line("txt_Induk"), resident, Penduduk::NoInduk);
    // The number given with `merge` is the position writeLetter fills from the same box: 21 here
    // and {21, ...} there. When a field moves, change both places.
    txt_KTP = ui::bindField(line("txt_KTP"), merge, 21);
    TXT_NAMA = ui::bindField(line("TXT_NAMA"), merge, 8);
    txt_tempatlhr = ui::bindField(combo("txt_tempatlhr"), resident, Penduduk::TempatLahir);
    txt_tgllhr = date("txt_tgllhr");
    // Hamlet, RT and RW share field 15 because writeLetter joins the three into that single
    // address. The witnesses' boxes do the same with fields 37 and 43.
    txt_dukuh = ui::bindField(combo("txt_dukuh"), merge, 15);
    txt_rt = ui::bindField(line("txt_rt"), merge, 15);
    txt_rw = ui::bindField(line("txt_rw"), merge, 15);
    txt_kelamin = ui::notStored(combo("txt_kelamin"));   // its first letter finds the list's name
    txt_pekerjaan = ui::bindField(combo("txt_pekerjaan"), merge, 13);
    txt_agama = ui::bindField(combo("txt_agama"), merge, 11);
    txt_pendidikan = ui::bindField(combo("txt_pendidikan"), resident, Penduduk::Pendidikan);
    Label35 = label("Label35", QStringLiteral("Dukuh"));
    Label7 = label("Label7", QStringLiteral("Dukuh"));
    Label13 = label("Label13", QStringLiteral("Dukuh"));
    txt_tglmati = date("txt_tglmati");
    txt_tempatmati = ui::bindField(combo("txt_tempatmati"), merge, 25);
    txt_Sebabmati = ui::bindField(line("txt_Sebabmati"), merge, 26);
    txt_nama1 = ui::bindField(line("txt_nama1"), merge, 36);
    TXT_NIK1 = ui::bindField(line("TXT_NIK1"), merge, 35);
    txt_tempat1 = ui::bindField(combo("txt_tempat1"), merge, 39);
    txt_tgl1 = date("txt_tgl1");
    txt_dukuh1 = ui::bindField(combo("txt_dukuh1"), merge, 37);
    txt_rt1 = ui::bindField(line("txt_rt1"), merge, 37);
    txt_rw1 = ui::bindField(line("txt_rw1"), merge, 37);
    txt_pekerjaan1 = ui::bindField(combo("txt_pekerjaan1"), merge, 46);
    txt_nama2 = ui::bindField(line("txt_nama2"), merge, 42);
    TXT_NIK2 = ui::bindField(line("TXT_NIK2"), merge, 41);
    idboxes::nik({txt_KTP, TXT_NIK1, TXT_NIK2});
    txt_tempat2 = ui::bindField(combo("txt_tempat2"), merge, 45);
    txt_tgl2 = date("txt_tgl2");
    txt_dukuh2 = ui::bindField(combo("txt_dukuh2"), merge, 43);
    txt_rt2 = ui::bindField(line("txt_rt2"), merge, 43);
    txt_rw2 = ui::bindField(line("txt_rw2"), merge, 43);
    txt_pekerjaan2 = ui::bindField(combo("txt_pekerjaan2"), merge, 47);
    TXT_KEPERLUAN = ui::bindField(line("TXT_KEPERLUAN"), merge, 28);
    CAri = button("CAri", QStringLiteral("Mencari"));
    Command1 = button("Command1", QStringLiteral("Memanggil"));
    Command2 = button("Command2", QStringLiteral("Memanggil"));
    Command3 = button("Command3", QStringLiteral("Mencetak"));
    // The deaths list it opens is not part of the program yet.
    CAri->setEnabled(menutargets::isWired(QStringLiteral("frm_lihatmati")));

    auto* root = new QVBoxLayout(this);
    auto cap = [this](const QString& t) { return new QLabel(t, this); };
    // Places a caption at `col` and its box at `col + 1`, so a pair takes two grid columns: a call
    // with column 2 fills columns 2 and 3, which leaves column 4 for a button.
    auto add = [&](QGridLayout* l, int row, int col, QWidget* caption, QWidget* box) {
        l->addWidget(caption, row, col);
        l->addWidget(box, row, col + 1);
    };
    {
        auto* g = new QGroupBox(QStringLiteral("Yang meninggal"), this);
        g->setObjectName(QStringLiteral("Frame1"));
        auto* l = new QGridLayout(g);
        add(l, 0, 0, cap(QStringLiteral("No. Induk")), txt_Induk);
        add(l, 0, 2, cap(QStringLiteral("No. KTP")), txt_KTP);
        l->addWidget(CAri, 0, 4);
        add(l, 1, 0, cap(QStringLiteral("Nama")), TXT_NAMA);
        add(l, 1, 2, cap(QStringLiteral("J. Kelamin")), txt_kelamin);
        add(l, 2, 0, cap(QStringLiteral("Tempat lahir")), txt_tempatlhr);
        add(l, 2, 2, cap(QStringLiteral("Tgl lahir")), txt_tgllhr);
        add(l, 3, 0, Label35, txt_dukuh);
        auto* rtrw = new QHBoxLayout;
        rtrw->addWidget(cap(QStringLiteral("RT")));
        rtrw->addWidget(txt_rt);
        rtrw->addWidget(cap(QStringLiteral("RW")));
        rtrw->addWidget(txt_rw);
        // RT and RW sit in one nested row across columns 2 and 3, so the two short boxes do not
        // need grid columns of their own.
        l->addLayout(rtrw, 3, 2, 1, 2);
        add(l, 4, 0, cap(QStringLiteral("Pekerjaan")), txt_pekerjaan);
        add(l, 4, 2, cap(QStringLiteral("A g a m a")), txt_agama);
        add(l, 5, 0, cap(QStringLiteral("Pendidikan")), txt_pendidikan);
        root->addWidget(g);
    }
    {
        auto* g = new QGroupBox(QString(), this);
        g->setObjectName(QStringLiteral("Frame2"));
        auto* l = new QGridLayout(g);
        add(l, 0, 0, cap(QStringLiteral("Tanggal meninggal")), txt_tglmati);
        add(l, 0, 2, cap(QStringLiteral("Tempat meninggal")), txt_tempatmati);
        l->addWidget(cap(QStringLiteral("Sebab meninggal")), 1, 0);
        l->addWidget(txt_Sebabmati, 1, 1, 1, 3);
        // The place of death gets as much room as the date: its entries are long.
        l->setColumnStretch(1, 1);
        l->setColumnStretch(3, 1);
        root->addWidget(g);
    }
    // Lays out one witness group from controls that already exist. Both witnesses go through it,
    // so a change of the arrangement here reaches both; the arguments must belong to the same
    // witness, since nothing checks that they match.
    auto witness = [&](const char* name, const QString& title, QLineEdit* nama, QLineEdit* nik,
                       QComboBox* tempat, ui::DatePicker* tgl, QLabel* dukuhLabel, QComboBox* dukuh,
                       QLineEdit* rt, QLineEdit* rw, QComboBox* kerja, QPushButton* pick) {
        auto* g = new QGroupBox(title, this);
        g->setObjectName(q(name));
        auto* l = new QGridLayout(g);
        add(l, 0, 0, cap(QStringLiteral("Nama")), nama);
        add(l, 0, 2, cap(QStringLiteral("NIK")), nik);
        l->addWidget(pick, 0, 4);
        add(l, 1, 0, cap(QStringLiteral("Tempat lahir")), tempat);
        add(l, 1, 2, cap(QStringLiteral("Tgl lahir")), tgl);
        add(l, 2, 0, cap(QStringLiteral("Pekerjaan")), kerja);
        add(l, 2, 2, dukuhLabel, dukuh);
        auto* rtrw = new QHBoxLayout;
        rtrw->addWidget(cap(QStringLiteral("RT")));
        rtrw->addWidget(rt);
        rtrw->addWidget(cap(QStringLiteral("RW")));
        rtrw->addWidget(rw);
        l->addLayout(rtrw, 3, 2, 1, 2);
        root->addWidget(g);
    };
    witness("Frame3", QStringLiteral("Saksi 1"), txt_nama1, TXT_NIK1, txt_tempat1, txt_tgl1, Label7,
            txt_dukuh1, txt_rt1, txt_rw1, txt_pekerjaan1, Command1);
    witness("Frame4", QStringLiteral("Saksi2"), txt_nama2, TXT_NIK2, txt_tempat2, txt_tgl2, Label13,
            txt_dukuh2, txt_rt2, txt_rw2, txt_pekerjaan2, Command2);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(cap(QStringLiteral("Keperluan")));
    bottom->addWidget(TXT_KEPERLUAN, 1);
    bottom->addWidget(Command3);
    root->addLayout(bottom);

    connect(CAri, &QPushButton::clicked, this, [this] { CAri_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { ctk_Word(); });
}

void Frm_meninggalket::Form_Load() { resize(820, 720); }

db::Database* Frm_meninggalket::setting() {
    // Opened at the first call and kept in setting_, which owns it; callers get a plain pointer
    // and must not delete it. After a failed opening setting_ is still empty, so null is returned
    // now and the next call tries again.
    if (!setting_) {
        try {
            setting_ = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Setting)));
        } catch (const db::Error&) {
            return nullptr;
        }
    }
    return setting_.get();
}

const db::DatabasePtr& Frm_meninggalket::penduduk() {
    // Unlike setting(), this lets an opening error out to the caller. Proses calls it inside step,
    // where the error ends the look-up without a message.
    if (!penduduk_) penduduk_ = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Penduduk)));
    return penduduk_;
}

// The first row of the settings table, or an empty vector when the database cannot be opened, the
// table has no rows or the reading throws. writeLetter therefore goes on without the village's
// letterhead data instead of stopping.
std::vector<QVariant> Frm_meninggalket::setingRow() {
    std::vector<QVariant> row;
    step([&] {
        if (db::Database* s = setting()) {
            const auto rows = s->select(QString::fromUtf8(Setingan::Table), {}, {}, 1);
            if (!rows.empty()) row = rows.front().values();
        }
    });
    return row;
}

// ---------------------------------------------------------------------------------------------
// Activation

void Frm_meninggalket::Form_Activate() {
    Menu_Utama* m = menu();
    // The main menu's panel 13 supplies the local word for the hamlet, which replaces the "Dukuh"
    // of the three captions. writeLetter reads the same panel for the addresses, so form and
    // letter use one word; without the menu it is empty in both.
    const QString dukuhTerm = m ? m->panel(13) : QString();
    for (QLabel* l : {Label35, Label7, Label13}) l->setText(dukuhTerm);
    // Today in the date pickers, once per loading: a date chosen later, even 1 June 2009, stays.
    if (!datesSet_) {
        datesSet_ = true;
        // A box filled before the first activation, by a look-up or a witness hand-over for
        // instance, no longer holds the start value and is left alone.
        for (ui::DatePicker* d : {txt_tgllhr, txt_tgl1, txt_tgl2, txt_tglmati})
            if (d->value() == kDesignDate) d->setValue(sys::today());
    }
    db::Database* st = setting();
    // Captions and dates are set above this return, so they work without the settings database.
    // The lists stay unfilled then, and the next activation tries again.
    if (!st) return;
    // Each group of lists is loaded while its guard box is empty; a box keeps its text.
    const auto load = [&](QComboBox* guard, std::initializer_list<QComboBox*> boxes, const ui::ListSource& src) {
        // One box speaks for its whole group: with text in txt_dukuh, the hamlet lists of both
        // witnesses are not reloaded either. While the guard stays empty, a later activation loads
        // the group again.
        if (!guard->currentText().isEmpty()) return;
        for (QComboBox* c : boxes)
            step([&] {
                // The text is read before filling and put back after it, so that loading the list
                // does not cost what a box already shows. The step is per box, so one failure
                // leaves the others to be filled.
                const QString shown = c->currentText();
                ui::fillCombo(c, *st, src);
                ui::setComboText(c, shown);
            });
    };
    load(txt_pendidikan, {txt_pendidikan}, lists::sekolah());
    load(txt_dukuh, {txt_dukuh, txt_dukuh1, txt_dukuh2}, lists::dukuhOf(m ? m->sys_desa : QString()));
    load(txt_tempatlhr, {txt_tempatlhr, txt_tempat1, txt_tempat2}, lists::kabupaten());
    load(txt_kelamin, {txt_kelamin}, lists::jenisKelamin());
    load(txt_tempatmati, {txt_tempatmati}, lists::meninggalTempat());
    load(txt_pekerjaan, {txt_pekerjaan, txt_pekerjaan1, txt_pekerjaan2}, lists::pekerjaan());
    load(txt_agama, {txt_agama}, lists::agama());
    CAri->setEnabled(menutargets::isWired(QStringLiteral("frm_lihatmati")));
}

// ---------------------------------------------------------------------------------------------
// Look-up

// The last register row (in stored order) with the register number or the NIK typed; nothing
// changes when there is none.
void Frm_meninggalket::Proses() {
    // The focus moves before the search, so Enter leads on to the name even when no row is found
    // and the user types the data by hand.
    moveFocus(TXT_NAMA);
    // Shared by both look-ups below: the rowid of the best match so far and its values without
    // that rowid.
    std::optional<std::pair<long long, std::vector<QVariant>>> found;
    step([&] {
        const db::DatabasePtr& d = penduduk();
        const db::TableLayout layout = d->layout(QString::fromUtf8(P::Table));
        // The last row (in stored order) holding the value, read by one statement.
        const auto last = [&](int f, const QString& value) {
            // An empty box is not searched; otherwise an empty KTP would match a register row
            // whose KTP is empty too.
            if (value.isEmpty()) return;
            const QString c = db::quotedName(layout.at(f).name);
            // The value is bound twice, once per comparison. The second uses the column's own
            // collation, so by default SQLite also demands equal case; the first adds a NOCASE
            // comparison, which an index of that collation can serve. The column name cannot be
            // bound and is therefore quoted into the text.
            const auto rows = d->query(QStringLiteral("SELECT rowid, * FROM %1 WHERE %2 = ? COLLATE NOCASE AND %2 = ? "
                                                      "ORDER BY rowid DESC LIMIT 1")
                                           .arg(db::quotedName(QString::fromUtf8(P::Table)), c),
                                       {value, value});
            if (rows.empty()) return;
            const long long id = rows.front()[0].toLongLong();
            // The higher rowid wins across both searches. If the register number finds row 120 and
            // the KTP row 95, then 95 <= 120 and row 120 stays; a KTP match at row 130 would
            // replace it.
            if (found && id <= found->first) return;
            std::vector<QVariant> row;
            // Column 0 of the result is the rowid, so result column i belongs to layout field i -
            // 1: column 1 is converted with the type of field 0. The second bound stops at the
            // layout's last field if the table has more columns.
            for (size_t i = 1; i < rows.front().size() && i - 1 < layout.fields.size(); ++i)
                row.push_back(db::fromStored(rows.front()[int(i)], layout.fields[i - 1].type));
            found = std::make_pair(id, std::move(row));
        };
        last(P::NoInduk, txt_Induk->text());
        last(P::KTP, txt_KTP->text());
    });
    if (!found) return;
    const std::vector<QVariant>& row = found->second;
    // Both keys are rewritten from the row found. When they named different persons, the form ends
    // up showing one person's pair and not a mixture.
    ui::setText(txt_Induk, db::textAt(row, P::NoInduk));
    ui::setText(txt_KTP, db::textAt(row, P::KTP));
    ui::setText(TXT_NAMA, db::textAt(row, P::Nama));
    ui::setComboText(txt_tempatlhr, db::textAt(row, P::TempatLahir));
    txt_tgllhr->setValue(dateField(row, P::TanggalLahir));
    // The register holds a code, which the list turns into the name shown. The loop has no break,
    // so the last matching row decides; without a match the box keeps its text. A failure here
    // does not stop the fields below from being filled.
    step([&] {
        if (!setting()) return;
        for (const auto& k : settingRows_.rows(setting_, layouts::lookupList(lookup::JenisKelamin::Table)))
            if (db::textAt(k, lookup::JenisKelamin::Kode) == db::textAt(row, P::JenisKelamin))
                ui::setComboText(txt_kelamin, db::textAt(k, lookup::JenisKelamin::Nama));
    });
    ui::setComboText(txt_agama, db::textAt(row, P::Agama));
    ui::setText(txt_rt, db::textAt(row, P::RT));
    ui::setText(txt_rw, db::textAt(row, P::RW));
    ui::setComboText(txt_dukuh, db::textAt(row, P::Dukuh));
    ui::setComboText(txt_pendidikan, db::textAt(row, P::Pendidikan));
    ui::setComboText(txt_pekerjaan, db::textAt(row, P::Pekerjaan));
}

// ---------------------------------------------------------------------------------------------
// Buttons and hand-over

void Frm_meninggalket::minimiseCaller() {
    // dt_agamaTag tells which form this one works for: "penduduk" or "mati". Any other value,
    // empty included, minimises nothing. The mapping is repeated in restoreCaller, so a new caller
    // must be added to both.
    const char* caller = dt_agamaTag == QLatin1String("penduduk") ? "Frm_IsiPenduduk"
                         : dt_agamaTag == QLatin1String("mati")   ? "Frm_Meninggal"
                                                                   : nullptr;
    if (!caller) return;
    if (ui::Form* f = forms::findNamed(caller)) f->setFormState(ui::WindowState::Minimized);
}

// Takes the tag as an argument and does not read the member, because ctk_Word calls it after
// unload with a copy made before.
void Frm_meninggalket::restoreCaller(const QString& flag) {
    const char* caller = flag == QLatin1String("penduduk") ? "Frm_IsiPenduduk"
                         : flag == QLatin1String("mati")   ? "Frm_Meninggal"
                                                            : nullptr;
    if (!caller) return;
    if (ui::Form* f = forms::findNamed(caller)) f->setFormState(ui::WindowState::Normal);
}

void Frm_meninggalket::CAri_Click() {
    minimiseCaller();
    ui::Form* list = menutargets::get(QStringLiteral("frm_lihatmati"));
    if (list) {
        list->show();
        // The list's c_masuk button is looked up by object name; a list without one is still
        // shown.
        if (auto* b = list->findChild<QPushButton*>(QStringLiteral("c_masuk"))) b->setEnabled(true);
    }
    moveFocus(Command1);
}

// Shows the shared person picker and writes the mode into its l_index label. The focus moves
// outside the step, so it goes on even when the picker is not available or throws.
void Frm_meninggalket::openPicker(const QString& mode, QWidget* focusAfter) {
    minimiseCaller();
    step([&] {
        ui::Form* picker = menutargets::get(QStringLiteral("Frm_cari"));
        if (!picker) return;
        picker->show();
        if (auto* l = picker->findChild<QLabel*>(QStringLiteral("l_index"))) l->setText(mode);
    });
    moveFocus(focusAfter);
}

// The digit closing the mode tells the witnesses apart. The focus goes to the following button,
// from the first witness to the second and from there to printing.
void Frm_meninggalket::Command1_Click() { openPicker(QStringLiteral("SAKSIMATI1"), Command2); }
void Frm_meninggalket::Command2_Click() { openPicker(QStringLiteral("SAKSIMATI2"), Command3); }

// Every box of the witness is written, empty ones too, so nothing of an earlier witness stays.
void Frm_meninggalket::serahSaksi(int which, const std::vector<QVariant>& row) {
    // 1 selects the first witness; any other number writes to the second.
    const bool one = which == 1;
    // The name is built outwards: the rear title is appended first, then the front title is set
    // before the result. "Ani" with "S.H." and "Dr." becomes "Ani, S.H." and then "Dr. Ani, S.H.";
    // an empty title adds neither comma nor space.
    QString nama = db::textAt(row, P::Nama);
    if (!db::textAt(row, P::GelarBelakang).isEmpty()) nama += QStringLiteral(", ") + db::textAt(row, P::GelarBelakang);
    if (!db::textAt(row, P::GelarDepan).isEmpty()) nama = db::textAt(row, P::GelarDepan) + QLatin1Char(' ') + nama;
    (one ? TXT_NIK1 : TXT_NIK2)->setText(db::textAt(row, P::KTP));
    (one ? txt_nama1 : txt_nama2)->setText(nama);
    ui::setComboText(one ? txt_tempat1 : txt_tempat2, db::textAt(row, P::TempatLahir));
    (one ? txt_tgl1 : txt_tgl2)->setValue(dateField(row, P::TanggalLahir));
    ui::setComboText(one ? txt_dukuh1 : txt_dukuh2, db::textAt(row, P::Dukuh));
    (one ? txt_rt1 : txt_rt2)->setText(db::textAt(row, P::RT));
    (one ? txt_rw1 : txt_rw2)->setText(db::textAt(row, P::RW));
    ui::setComboText(one ? txt_pekerjaan1 : txt_pekerjaan2, db::textAt(row, P::Pekerjaan));
}

// ---------------------------------------------------------------------------------------------
// Keys

void Frm_meninggalket::moveFocus(QWidget* target) {
    // A null, disabled or hidden target is ignored and the focus stays where it was, so callers
    // may pass a button that is switched off.
    if (target && target->isEnabled() && target->isVisible()) target->setFocus();
}

// An invalid date brings the warning and returns before the focus moves, so the user stays in the
// box until the date is right.
void Frm_meninggalket::dateEnter(ui::DatePicker* box, QWidget* next) {
    const QDate d = box->value();
    if (!d.isValid()) {
        ui::msgBox(QStringLiteral("Maaf, Pengisian Tanggal belum benar"), ui::Critical | ui::OKOnly,
                   QStringLiteral("PERINGATAN !"));
        return;
    }
    box->setValue(d);
    moveFocus(next);
}

void Frm_meninggalket::wireKeys() {
    const auto onEnter = [](QWidget* box, std::function<void()> action) {
        // Reacts to carriage return alone and leaves other characters as they are. The action is
        // captured by value because it runs long after wireKeys has returned; the same holds for
        // the `next` pointers in the helpers below.
        ui::KeyHandlers::of(box)->onKeyPress([action](QChar& ch) {
            if (ch == QLatin1Char('\r')) action();
        });
    };
    const auto chain = [&](QWidget* box, QWidget* next) { onEnter(box, [this, next] { moveFocus(next); }); };
    const auto dateChain = [&](ui::DatePicker* box, QWidget* next) {
        onEnter(box, [this, box, next] { dateEnter(box, next); });
    };
    // Picking an entry with the mouse leads on just as Enter does, so a combo box normally needs
    // both chain and pick with the same target.
    const auto pick = [this](QComboBox* box, QWidget* next) {
        ui::onComboClick(box, [this, next] { moveFocus(next); });
    };
    // Either key box starts the same look-up, which searches by both; Proses moves the focus
    // itself, so these two have no chain.
    onEnter(txt_Induk, [this] { Proses(); });
    onEnter(txt_KTP, [this] { Proses(); });
    chain(TXT_NAMA, txt_tempatlhr);
    chain(txt_tempatlhr, txt_tgllhr);
    pick(txt_tempatlhr, txt_tgllhr);
    dateChain(txt_tgllhr, txt_dukuh);
    chain(txt_dukuh, txt_rt);
    pick(txt_dukuh, txt_rt);
    chain(txt_rt, txt_rw);
    // The chain sets its own order and does not follow the grid: the sex stands in the second row
    // but comes after RW. For a witness, the job likewise comes between the birth date and the
    // hamlet.
    chain(txt_rw, txt_kelamin);
    chain(txt_kelamin, txt_pekerjaan);
    pick(txt_kelamin, txt_pekerjaan);
    chain(txt_pekerjaan, txt_agama);
    pick(txt_pekerjaan, txt_agama);
    chain(txt_agama, txt_pendidikan);
    pick(txt_agama, txt_pendidikan);
    chain(txt_pendidikan, txt_tglmati);
    pick(txt_pendidikan, txt_tglmati);
    dateChain(txt_tglmati, txt_tempatmati);
    chain(txt_tempatmati, txt_Sebabmati);
    pick(txt_tempatmati, txt_Sebabmati);
    chain(txt_Sebabmati, txt_nama1);
    chain(txt_nama1, TXT_NIK1);
    chain(TXT_NIK1, txt_tempat1);
    chain(txt_tempat1, txt_tgl1);
    pick(txt_tempat1, txt_tgl1);
    dateChain(txt_tgl1, txt_pekerjaan1);
    chain(txt_pekerjaan1, txt_dukuh1);
    pick(txt_pekerjaan1, txt_dukuh1);
    chain(txt_dukuh1, txt_rt1);
    pick(txt_dukuh1, txt_rt1);
    chain(txt_rt1, txt_rw1);
    // Goes past the picker button straight to the second witness, so both can be typed without
    // leaving the keyboard.
    chain(txt_rw1, txt_nama2);
    chain(txt_nama2, TXT_NIK2);
    chain(TXT_NIK2, txt_tempat2);
    chain(txt_tempat2, txt_tgl2);
    pick(txt_tempat2, txt_tgl2);
    dateChain(txt_tgl2, txt_pekerjaan2);
    chain(txt_pekerjaan2, txt_dukuh2);
    pick(txt_pekerjaan2, txt_dukuh2);
    chain(txt_dukuh2, txt_rt2);
    pick(txt_dukuh2, txt_rt2);
    chain(txt_rt2, txt_rw2);
    chain(txt_rw2, TXT_KEPERLUAN);
    // Enter in the last box puts the focus on the print button but does not press it; printing
    // remains a separate action.
    chain(TXT_KEPERLUAN, Command3);
}

// ---------------------------------------------------------------------------------------------
// The certificate

void Frm_meninggalket::ctk_Word() {
    const QString templ = QString::fromUtf8(kTemplate);
    // Tested before writeLetter, so a missing template uses up no letter number and leaves the
    // form open with its data.
    if (!common::templateReady(templ)) {
        ui::msgBox(QString::fromUtf8(kMissing), ui::Critical | ui::OKOnly, QStringLiteral("ERROR SYSTEM"));
        return;
    }
    QString failure;
    office::MergeRecord letter;
    long long number = 0;
    // Must come before unload, since it reads the boxes. On failure the form stays open and the
    // user can try again.
    if (!writeLetter(&failure, &letter, &number)) {
        ui::msgBox(failure, ui::Critical | ui::OKOnly, QStringLiteral("ERROR SYSTEM"));
        return;
    }
    if (Menu_Utama* m = menu()) m->setFormState(ui::WindowState::Minimized);
    // Copied while the form is still loaded. After unload the code works with locals and this
    // copy, not with members; keep it so when adding steps below.
    const QString flag = dt_agamaTag;
    unload();
    // The number is already committed here and a failing merge does not give it back, so the text
    // built from it by takenNotMade goes along.
    common::wordMerge(templ, letter, QString::fromUtf8(kMissing), false, letternumber::takenNotMade(number));
    restoreCaller(flag);
}

// The counter of the type, its log row and the merge record, in one transaction.
bool Frm_meninggalket::writeLetter(QString* failure, office::MergeRecord* letter, long long* number) {
    Menu_Utama* m = menu();
    // The clock is read once, so the number's log, the letter's dates and the witnesses' ages
    // agree even when midnight passes meanwhile.
    const QDateTime now = sys::now();
    const std::vector<QVariant> s = setingRow();
    const QString dukuhTerm = m ? m->panel(13) : QString();
    const QChar b = QLatin1Char(' ');
    // Declared outside the try so that the catch can see it: it is still 0 if the failure came
    // before a number was returned.
    long long nomor = 0;
    try {
        auto d = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Desalog)));
        // Attaching puts both database files on one connection, which lets the single transaction
        // below cover the counter and the merge record together.
        d->attach(sys::mapPath(QString::fromUtf8(dbfile::Keterangan)), QString::fromUtf8(kMerge));
        // Chosen before the transaction starts, so a setting that points to no counter ends with
        // its message before anything is written.
        const std::optional<int> counter = letternumber::counterChoice(*d, {}, JenisSurat::KeteranganKematian);
        if (!counter) {
            *failure = kNotMade + QStringLiteral("Pengaturan nomor surat \"Keterangan kematian\" tidak menunjuk penghitung 1 sampai 23.");
            return false;
        }
        // The sex written out: the last "Jenis Kelamin" row whose code is the box's first letter.
        QString kelamin;
        // Without the settings database, or when no code matches, the sex stays empty and the
        // letter is still written. The comparison is exact: a box beginning with "l" does not find
        // the code "L".
        if (db::Database* st = setting()) {
            const QString code = txt_kelamin->currentText().left(1);
            for (const auto& k : st->select(QString::fromUtf8(lookup::JenisKelamin::Table)))
                if (db::asText(k[lookup::JenisKelamin::Kode]) == code)
                    kelamin = db::asText(k[lookup::JenisKelamin::Nama]);
        }
        db::Transaction tx(*d);
        nomor = letternumber::take(*d, {}, *counter, QStringLiteral("Surat Keterangan Kematian ") + TXT_NAMA->text(),
                                   *counter, now);
        const QString indexCode = letternumber::indexCode(*d, {}, JenisSurat::KeteranganKematian);
        const QDate born = txt_tgllhr->value();
        const QDate died = txt_tglmati->value();
        // An invalid QDate has year 0, so without the test a missing birth date and a death in
        // 2009 would print the age 2009. The field is left null instead. The same value fills
        // fields 22 and 27.
        const QVariant age = born.isValid() && died.isValid() ? QVariant(died.year() - born.year()) : QVariant();
        // Witness ages are counted to the day of the letter, not to the date of death, and are
        // null without a birth date.
        const auto witnessAge = [&](const QDate& d1) {
            return d1.isValid() ? QVariant(now.date().year() - d1.year()) : QVariant();
        };
        const auto witnessBirth = [&](QComboBox* place, const QDate& d1) {
            return place->currentText() + QStringLiteral(", ") + text::shortDate(d1);
        };
        const QDate t1 = txt_tgl1->value();
        const QDate t2 = txt_tgl2->value();
        // Pairs of merge field position and value. Positions left out, such as 12 and 14, get no
        // value here. The addresses differ in order: the deceased's begins with RT and RW, as in
        // "RT01 RW02" followed by the hamlet, while a witness's begins with the hamlet.
        const std::vector<std::pair<int, QVariant>> f = {
            {0, m ? m->sys_kab : QString()},
            {1, m ? m->sys_kec : QString()},
            {2, m ? m->sys_desa : QString()},
            {3, db::textAt(s, Setingan::DesaKop4)},
            {4, db::textAt(s, Setingan::AlamatDesa)},
            {5, db::textAt(s, Setingan::KepalaDesa)},
            {6, QString::number(nomor)},
            {7, text::format(now.date(), QStringLiteral(" dd mmmm yyyy"))},
            {8, TXT_NAMA->text()},
            {9, text::format(born, QStringLiteral("DD MMMM YYYY"))},
            {10, kelamin},
            {11, txt_agama->currentText()},
            {13, txt_pekerjaan->currentText()},
            {15, QStringLiteral("RT") + txt_rt->text() + QStringLiteral(" RW") + txt_rw->text() + b + dukuhTerm + b +
                     txt_dukuh->currentText()},
            {18, text::format(now.date(), QStringLiteral("MM"))},
            {19, now.date().year()},
            {20, text::format(now.date(), QStringLiteral("dddd, dd mmMM YYYY"))},
            {21, txt_KTP->text()},
            {22, age},
            {23, text::format(died, QStringLiteral("DddD"))},
            {24, text::format(died, QStringLiteral("DD mmmm yyyy"))},
            {25, txt_tempatmati->currentText()},
            {26, txt_Sebabmati->text()},
            {27, age},
            {28, TXT_KEPERLUAN->text()},
            {31, txt_KTP->text()},
            {33, db::textAt(s, Setingan::KodeSurat)},
            {34, text::shortDate(t1)},
            {35, TXT_NIK1->text()},
            {36, txt_nama1->text()},
            {37, dukuhTerm + b + txt_dukuh1->currentText() + QStringLiteral(" RT") + txt_rt1->text() +
                     QStringLiteral(" RW") + txt_rw1->text()},
            {38, witnessAge(t1)},
            {39, witnessBirth(txt_tempat1, t1)},
            {40, text::shortDate(t2)},
            {41, TXT_NIK2->text()},
            {42, txt_nama2->text()},
            {43, dukuhTerm + b + txt_dukuh2->currentText() + QStringLiteral(" RT") + txt_rt2->text() +
                     QStringLiteral(" RW") + txt_rw2->text()},
            {44, witnessAge(t2)},
            {45, witnessBirth(txt_tempat2, t2)},
            {46, txt_pekerjaan1->currentText()},
            {47, txt_pekerjaan2->currentText()},
            {70, indexCode},
        };
        *letter = letternumber::writeMergeRecord(*d, QString::fromUtf8(kMerge), f);
        // The caller receives the number after the commit, so a number handed back with true
        // belongs to a stored letter.
        tx.commit();
        *number = nomor;
        return true;
    } catch (const db::Error& e) {
        *failure = db::failureText({kNotMade, {}, letternumber::mayBeTaken(nomor)}, e);
    }
    // Reached from the catch alone, with the message already set. Exceptions other than db::Error
    // are not caught and pass on to the caller.
    return false;
}
