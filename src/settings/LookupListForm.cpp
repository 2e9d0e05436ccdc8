/*
 * Runs a grid with add, correct, delete and close buttons over one lookup table, steered by the
 * LookupMember it is given. Form_Load opens the table twice on one database handle: as dt_, which
 * holds the current row and takes the writes, and as the bound grid. A row selected in the grid
 * moves dt_; after a write or deletion refreshGrid moves the grid to dt_, with syncing_ set so
 * that the two do not chase each other. The button handlers choose the questions by kind and pass
 * the answers to write() as field and value pairs. Corrections start in cmd_betul_Click, which
 * takes the row snapshot that write() hands to edit().
 */
#include "settings/LookupListForm.h"

#include <QFont>
#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>
#include <stdexcept>

#include "common/Layouts.h"
#include "common/ListCarriers.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "platform/text/Numbers.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Timer.h"
#include "shell/Menu_Utama.h"

namespace settings {

namespace {

const QString kTitle = QStringLiteral("Pertanyaan ");

QString u(const char* s) { return QString::fromUtf8(s); }

// A number as a text field keeps it: whole numbers without a decimal part.
QVariant numberValue(double n) {
    // 8.0 equals its own integer cast and goes on as the integer 8; 8.5 does not and stays a
    // double.
    if (n == double((long long)n)) return (long long)n;
    return n;
}

QPushButton* colourButton(QWidget* parent, const char* name, const char* caption, const char* rgb) {
    auto* b = new QPushButton(u(caption), parent);
    b->setObjectName(u(name));
    QFont f(QStringLiteral("Arial"), 12);
    f.setBold(true);
    b->setFont(f);
    b->setStyleSheet(QStringLiteral("QPushButton { background-color: rgb(%1); padding: 6px; }")
                         .arg(u(rgb)));
    b->setMinimumHeight(36);
    return b;
}

}  // namespace

// Takes the last row met, not the highest number: rows holding 3, 9 and 4 in field 0 give 5. The
// search moves `rs`, to the last row under the Last rules and past the end under the Stepping
// rules, so a caller must not count on the current row afterwards.
double nextRunningNumber(db::Recordset& rs, Numbering rule) {
    const bool text = rule == Numbering::LastText || rule == Numbering::SteppingText;
    // Stays unset when no row was met, which keeps that case apart from a row whose field 0 is
    // null.
    std::optional<QVariant> kept;
    if (rule == Numbering::LastText || rule == Numbering::LastValue) {
        if (!rs.empty()) {
            rs.moveLast();
            kept = rs.field(0);
        }
    } else {
        // Stepping from the current row to the end; a current row already past the end
        // meets no row.
        if (!rs.empty() && !rs.eof()) {
            // Before the first row there is no field to read, so stepping begins at row one.
            if (rs.bof()) rs.moveFirst();
            // The current row is read before the loop steps on. When it is already the last row
            // the loop body never runs, and its number is the one that counts.
            if (rs.hasCurrent()) kept = rs.field(0);
            for (rs.moveNext(); !rs.eof(); rs.moveNext()) kept = rs.field(0);
        }
    }
    // No row met: numbering starts at 1.
    if (!kept) return 1;
    return (text ? text::val(db::asText(*kept)) : db::asNumber(*kept)) + 1;
}

// member_ is a reference, so the member must outlive the form; lookupMember() hands out entries of
// a static table, which do. Only the controls are made here, and the table is opened later in
// Form_Load.
LookupListForm::LookupListForm(const LookupMember& member) : member_(member) {
    setObjectName(u(member.form));
    build();
}

// Defined here and not in the header, where db::Recordset is only declared: destroying the
// unique_ptr needs the complete type.
LookupListForm::~LookupListForm() = default;

void LookupListForm::build() {
    setCaption(u(member_.caption));
    auto* top = new QVBoxLayout(this);
    auto* buttons = new QGridLayout();
    cmd_tambah = colourButton(this, "cmd_tambah", "Menambah", "128, 128, 255");
    cmd_betul = colourButton(this, "cmd_betul", "Pembetulan", "128, 255, 128");
    // Without canDelete the pointer stays null, so each later use of cmd_hapus in build() tests it
    // first.
    if (member_.canDelete) cmd_hapus = colourButton(this, "cmd_hapus", "Menghapus", "255, 128, 128");
    Cmd_Keluar = colourButton(this, "Cmd_Keluar", "Keluar", "255, 192, 255");
    buttons->addWidget(cmd_tambah, 0, 0);
    // A list without deletion leaves this cell empty; the other three buttons keep their places.
    if (cmd_hapus) buttons->addWidget(cmd_hapus, 0, 1);
    buttons->addWidget(cmd_betul, 1, 0);
    buttons->addWidget(Cmd_Keluar, 1, 1);
    top->addLayout(buttons);
    DBGrid1 = new ui::BoundGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->verticalHeader()->setVisible(true);   // the record selector
    DBGrid1->verticalHeader()->setFixedWidth(34);
    // The last column fills the remaining width, which is why openData sets widths for the columns
    // before it only.
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Stretch 1 gives the grid the height gained when the window grows, while the buttons keep
    // theirs.
    top->addWidget(DBGrid1, 1);
    resize(560, 440);

    connect(cmd_tambah, &QPushButton::clicked, this, [this] { cmd_tambah_Click(); });
    connect(cmd_betul, &QPushButton::clicked, this, [this] { cmd_betul_Click(); });
    if (cmd_hapus) connect(cmd_hapus, &QPushButton::clicked, this, [this] { cmd_hapus_Click(); });
    connect(Cmd_Keluar, &QPushButton::clicked, this, [this] { Cmd_Keluar_Click(); });
    connect(DBGrid1, &ui::BoundGrid::rowSelected, this, [this](long long i) { gridRowSelected(i); });
    Timer1 = new ui::Timer(this, [this] { Timer1_Timer(); }, 150);
}

// --- Loading ---

void LookupListForm::Form_Load() {
    // openData reports a database error itself and returns, so the menu is disabled even when the
    // list could not be opened; Form_Unload enables it again in both cases.
    openData();
    if (member_.disablesMenu)
        if (Menu_Utama* menu = forms::find<Menu_Utama>()) menu->setEnabled(false);
}

// Tests the same member setting as Form_Load, so a form that left the menu alone does not enable
// one that another form has disabled.
void LookupListForm::Form_Unload(int&) {
    if (member_.disablesMenu)
        if (Menu_Utama* menu = forms::find<Menu_Utama>()) menu->setEnabled(true);
}

// Fills dt_ and the grid from the same table through the same db_. Grid row numbers are used as
// positions in dt_, so the two must list the rows in the same order.
void LookupListForm::openData() {
    try {
        db_ = db::Database::open(sys::mapPath(u(dbfile::Setting)));
        dt_ = std::make_unique<db::Recordset>(db_, u(member_.table));
    } catch (const db::Error& e) {
        // A null dt_ marks the list as not open; hasCurrent(), write(), refreshGrid() and
        // gridRowSelected() test for it.
        dt_.reset();
        ui::msgBox(e.message(), ui::Critical, QStringLiteral("KESALAHAN"));
        return;
    }
    std::vector<ui::GridColumn> columns;
    for (const LookupColumn& c : member_.grid) {
        ui::GridColumn g;
        // Columns are found by field name, so their order on screen need not follow the order of
        // the fields in the table.
        g.field = dt_->layout().indexOf(u(c.field));
        g.caption = u(c.heading);
        if (c.yesNo)
            g.format = [](const QVariant& v) {
                // Any number other than zero counts as set, so 1 and -1 both read "Ya".
                return db::asNumber(v) != 0 ? QStringLiteral("Ya") : QStringLiteral("Tidak");
            };
        columns.push_back(std::move(g));
    }
    // While this is set gridRowSelected returns at once, so a selection signal raised by filling
    // the grid or choosing its first row does not move dt_.
    syncing_ = true;
    DBGrid1->bindTable(db_, u(member_.table), std::move(columns));
    if (DBGrid1->rowCount() > 0) DBGrid1->setCurrentRowIndex(0);
    syncing_ = false;
    // The value column gets the room; the last column takes what is left.
    const int n = int(member_.grid.size());
    // The loop stops before the last column. The regency list gets 70, 90 and 200 from its member;
    // a two-column list without widths gets 320 for its first column; three columns without widths
    // would get 470 / 3 = 156 each for the first two. A single column is left wholly to the
    // stretch.
    for (int c = 0; c + 1 < n; ++c)
        DBGrid1->setColumnWidth(c, member_.grid[size_t(c)].width > 0 ? member_.grid[size_t(c)].width
                                   : n == 2                        ? 320
                                                                   : 470 / n);
}

// --- The grid and the data source ---

void LookupListForm::gridRowSelected(long long index) {
    // A negative index stands for no selection, the value refreshGrid itself passes when dt_ has
    // no current row; dt_ then stays where it is.
    if (syncing_ || !dt_ || index < 0) return;
    dt_->moveTo(index);
}

// The opposite direction to gridRowSelected: dt_ leads and the grid follows. Run after a write or
// deletion, it reloads the rows and selects the one dt_ now stands on.
void LookupListForm::refreshGrid() {
    if (!dt_) return;
    syncing_ = true;
    DBGrid1->refresh();
    DBGrid1->setCurrentRowIndex(dt_->hasCurrent() ? dt_->position() : -1);
    syncing_ = false;
}

bool LookupListForm::hasCurrent() const { return dt_ && dt_->hasCurrent(); }

// A field that cannot be read gives the same empty text as a missing row, so a question then opens
// with an empty box instead of failing.
QString LookupListForm::current(int field) const {
    if (!hasCurrent()) return {};
    try {
        return dt_->text(field);
    } catch (const db::Error&) {
        return {};
    }
}

// Callers take an empty answer to a required question as a wish to stop and write nothing, so a
// required name cannot be blanked through these boxes.
QString LookupListForm::ask(const QString& prompt, const QString& defaultText) {
    return ui::inputBox(prompt, kTitle, defaultText);
}

// The word for a hamlet comes from the main menu's panel 13 while that form exists; "Dukuh" serves
// when it does not.
QString LookupListForm::dusunTerm() const {
    if (Menu_Utama* menu = forms::find<Menu_Utama>()) return menu->panel(13);
    return QStringLiteral("Dukuh");
}

// The single way from the answers to the table, shared by the add and correct steps of every kind.
// Values are set in the order given, and fields not in the list are not touched here.
void LookupListForm::write(bool adding, const std::vector<std::pair<int, QVariant>>& fields) {
    if (!dt_) return;
    // A correction needs a current row; an addition does not, so it also works on an empty list.
    if (!adding && !dt_->hasCurrent()) return;
    try {
        // The correction branch passes shown_, so cmd_betul_Click must have set it for this row
        // before the questions were asked.
        if (adding) dt_->addNew();
        else dt_->edit(shown_);
        for (const auto& [field, value] : fields) dt_->setField(field, value);
        // Ends the addition or edit begun above; an error at any step up to here leads to the
        // catch, which cancels it.
        dt_->update();
    } catch (const db::Error& e) {
        // A refused value must not leave a half-written row behind a silent "done".
        try {
            // Cancelling can fail too. That second error is dropped so that the message below
            // still tells why the write was refused.
            dt_->cancelUpdate();
        } catch (const db::Error&) {
        }
        ui::msgBox(db::failureText(QStringLiteral("Data tidak dapat disimpan: "), e), ui::Critical,
                   QStringLiteral("KESALAHAN"));
    }
    // Reached after a failure as well, so the grid is reloaded from the table whether or not the
    // write went through.
    refreshGrid();
}

// --- Events ---

void LookupListForm::cmd_tambah_Click() {
    // There is no default branch, so a compiler can warn when a new LookupKind is not handled
    // here.
    switch (member_.kind) {
    case LookupKind::OneValue: addOneValue(); break;
    case LookupKind::Dukuh: addDukuh(); break;
    case LookupKind::Desa: addDesa(); break;
    case LookupKind::Kecamatan: addKecamatan(); break;
    case LookupKind::Kabupaten: kabupaten(true); break;
    case LookupKind::Lahiran: addLahiran(); break;
    case LookupKind::Posisi: addPosisi(); break;
    }
}

void LookupListForm::cmd_betul_Click() {
    // A correction needs a row to correct: on an empty list (or after a deletion) nothing
    // is asked and nothing changes.
    if (!hasCurrent()) return;
    // The questions offer the row as it reads now; a change saved elsewhere before the answers
    // refuses the correction instead of being written over.
    try {
        shown_ = dt_->shown();
    } catch (const db::Error&) {
        // Clears the snapshot, so that one left from an earlier correction is not applied to this
        // row.
        shown_ = {};
    }
    switch (member_.kind) {
    case LookupKind::OneValue: editOneValue(); break;
    case LookupKind::Dukuh: editDukuh(); break;
    case LookupKind::Desa: editDesa(); break;
    case LookupKind::Kecamatan: editKecamatan(); break;
    case LookupKind::Kabupaten: kabupaten(false); break;
    case LookupKind::Lahiran: editLahiran(); break;
    case LookupKind::Posisi: editPosisi(); break;
    }
}

// Stored positions of a list (defaults, residents) name entries by place, so a deletion is
// asked first rather than done at a click. The question names the entry as the list shows it,
// and only that entry goes: one changed or deleted elsewhere meanwhile (its place perhaps taken
// by a new entry) is refused.
void LookupListForm::cmd_hapus_Click() {
    // The handler is public and can be called without a button, so canDelete is tested here too.
    if (!member_.canDelete || !hasCurrent()) return;
    // The snapshot comes from the grid, since that is the text the user is looking at; dt_
    // supplies the name only when the grid has no row to give.
    const db::ShownRow shown = DBGrid1->shownRow(dt_->position());
    const QString value = shown.empty() ? current(member_.valueField) : db::textAt(shown.values, member_.valueField);
    // DefaultButton2 puts the default on "No", so pressing Enter at once deletes nothing.
    if (ui::msgBox(carriersNote(value) + QStringLiteral("Apakah \"%1\" akan dihapus dari daftar ?").arg(value),
                   ui::YesNo | ui::Question | ui::DefaultButton2,
                   QStringLiteral("PERTANYAAN")) != ui::Answer::Yes)
        return;
    try {
        dt_->deleteCurrent(shown);
    } catch (const db::Error& e) {
        ui::msgBox(db::failureText(QStringLiteral("Data tidak dapat dihapus: "), e), ui::Critical,
                   QStringLiteral("KESALAHAN"));
    }
    refreshGrid();
}

// What the deletion leaves behind in the register: the residents who carry the entry keep its
// text, which no entry of the list then stands for. Empty when no one carries it.
QString LookupListForm::carriersNote(const QString& value) const {
    const QString crlf = QStringLiteral("\r\n");
    std::vector<QVariant> entry;
    try {
        // The entry is handed over as all its fields in table order, so the index in the vector is
        // the field number.
        for (int f = 0; f < dt_->fieldCount(); ++f) entry.push_back(dt_->field(f));
        auto penduduk = db::Database::open(sys::mapPath(u(dbfile::Penduduk)));
        const auto c = listcarriers::ofEntry(*penduduk, *db_, u(member_.table), entry);
        // No note when there is no result, when the count is zero, or when keptByAnother is set.
        if (!c || c->residents == 0 || c->keptByAnother) return {};
        QString note = QStringLiteral("\"%1\" tercatat pada %2 penduduk; data mereka tidak berubah.")
                           .arg(value, text::formatNumber(double(c->residents), QStringLiteral("#,#")));
        if (c->recap)
            note += crlf + QStringLiteral("Sesudah dihapus, mereka dihitung sebagai \"Data Kosong / salah\" "
                                          "pada rekapitulasi laporan.");
        return note + crlf;
    } catch (const std::exception& e) {
        // A failed count does not stop the deletion: the reason becomes part of the question, and
        // the user decides knowing the number is unknown.
        return QStringLiteral("Jumlah penduduk yang tercatat dengan \"%1\" tidak dapat dihitung: ").arg(value) +
               QString::fromUtf8(e.what()) + crlf;
    }
}

void LookupListForm::Cmd_Keluar_Click() { unload(); }

void LookupListForm::Timer1_Timer() { setFormState(ui::WindowState::Normal); }

// --- One value ---

void LookupListForm::addOneValue() {
    const QString answer = ask(u(member_.addPrompt));
    // Stopping here comes before nextRunningNumber, which moves dt_; a cancelled addition thus
    // leaves the current row alone.
    if (answer.isEmpty()) return;
    std::vector<std::pair<int, QVariant>> f;
    // With "7" in field 0 of the last row the new row gets 8, and numberValue keeps it from being
    // written with a decimal part.
    if (member_.numbering != Numbering::None)
        f.push_back({0, numberValue(nextRunningNumber(*dt_, member_.numbering))});
    f.push_back({member_.valueField, answer});
    // A new entry starts as active; the member with flagIsZero gets the number 0 in its flag
    // field.
    if (member_.flagField >= 0)
        f.push_back({member_.flagField, member_.flagIsZero ? QVariant(0) : QVariant(true)});
    write(true, f);
}

// Field 0 is left out, so the entry keeps its running number. The flag is written again, so an
// entry shown as "Tidak" turns to "Ya" when its name is corrected.
void LookupListForm::editOneValue() {
    const QString answer = ask(u(member_.editPrompt), current(member_.valueField));
    if (answer.isEmpty()) return;
    std::vector<std::pair<int, QVariant>> f = {{member_.valueField, answer}};
    if (member_.flagField >= 0)
        f.push_back({member_.flagField, member_.flagIsZero ? QVariant(0) : QVariant(true)});
    write(false, f);
}

// --- Hamlets ---

void LookupListForm::addDukuh() {
    using namespace lookup::Dukuh;
    const QString dukuh = ask(QStringLiteral("Masukkan Nama ") + dusunTerm() + QStringLiteral(" baru"));
    const QString desa = ask(QStringLiteral("Masukkan Nama Desa tambahan"));
    if (dukuh.isEmpty() || desa.isEmpty()) return;
    // The key is the village followed by the hamlet: "DesaA" and "DukuhB" give "DesaADukuhB".
    // editDukuh rebuilds it the same way, so key and names change together.
    write(true, {{Kunci, desa + dukuh}, {Nama, dukuh}, {NamaDesa, desa}});
}

void LookupListForm::editDukuh() {
    using namespace lookup::Dukuh;
    const QString dukuh = ask(QStringLiteral("Masukkan Nama ") + dusunTerm() +
                                  QStringLiteral(" yang diganti atau betuli"),
                              current(Nama));
    const QString desa = ask(QStringLiteral("Masukkan Nama Desa yang diganti atau betuli"),
                             current(NamaDesa));
    if (dukuh.isEmpty() || desa.isEmpty()) return;
    write(false, {{Kunci, desa + dukuh}, {Nama, dukuh}, {NamaDesa, desa}});
}

// --- Villages ---

void LookupListForm::addDesa() {
    using namespace lookup::Desa;
    const QString desa = ask(QStringLiteral("Masukkan Nama Desa yang ditambahkan"));
    const QString kec = ask(QStringLiteral("Masukkan Nama Kecamatan yang ditambahkan"));
    const QString kab = ask(QStringLiteral("Masukkan Nama Kabupaten yang desanya ditambahkan"));
    if (desa.isEmpty() || kec.isEmpty() || kab.isEmpty()) return;
    // Regency, district and village are joined in that order and cut to KunciMaks characters. The
    // regency and district also go, joined, into one field: "KabA" and "KecB" become "KabAKecB".
    write(true, {{Kunci, (kab + kec + desa).left(KunciMaks)}, {Nama, desa},
                 {KabupatenKecamatan, kab + kec}});
}

void LookupListForm::editDesa() {
    using namespace lookup::Desa;
    const QString desa = ask(QStringLiteral("Masukkan Nama Desa yang diganti atau betuli"),
                             current(Nama));
    // The box offers the joined regency and district, such as "KabAKecB", because the row keeps
    // them in one field. The answer replaces both parts, and the key is built from it.
    const QString kabkec = ask(QStringLiteral("Masukkan Nama Kecamatan yang diganti atau betuli"),
                               current(KabupatenKecamatan));
    if (desa.isEmpty() || kabkec.isEmpty()) return;
    write(false, {{Kunci, kabkec + desa}, {Nama, desa}, {KabupatenKecamatan, kabkec}});
}

// --- Districts ---

void LookupListForm::addKecamatan() {
    using namespace lookup::Kecamatan;
    const QString kec = ask(QStringLiteral("Masukkan Nama Kecamatan yang dimasukkan atau yang ditambahkan"));
    const QString kab = ask(QStringLiteral("Masukkan Nama Kabupaten kecamatan ") + kec);
    // Only the district is required; with an empty regency the key is the district name alone.
    if (kec.isEmpty()) return;
    write(true, {{Kunci, (kab + kec).left(KunciMaks)}, {Nama, kec}, {NamaKabupaten, kab}});
}

void LookupListForm::editKecamatan() {
    using namespace lookup::Kecamatan;
    const QString key = current(Kunci);
    const QString oldKec = current(Nama);
    const QString kec = ask(QStringLiteral("Ganti Nama Kecamatan"), oldKec);
    // The regency of the row: its own field, else the part of the key before the district.
    QString kab;
    QString kabDefault = current(NamaKabupaten);
    const bool fromKey = kabDefault.isEmpty();
    // The key holds the regency followed by the district, so cutting the district's length off its
    // end leaves the regency: "KabAKecB" has 8 characters and "KecB" 4, and the first 4 give
    // "KabA".
    if (fromKey && key.size() >= oldKec.size()) kabDefault = key.left(key.size() - oldKec.size());
    // With no regency field and a key shorter than the district name there is nothing to offer:
    // the question is skipped and the regency is saved empty.
    if (!fromKey || key.size() >= oldKec.size())
        kab = ask(QStringLiteral("Ganti Nama Kabupaten"), kabDefault);
    if (kec.isEmpty()) return;
    write(false, {{Kunci, kab + kec}, {Nama, kec}, {NamaKabupaten, kab}});
}

// --- Regencies ---

void LookupListForm::kabupaten(bool adding) {
    using namespace lookup::Kabupaten;
    // A new regency starts from the values of the row selected in the grid (empty boxes on an
    // empty list).
    const QString kode = ask(QStringLiteral("Masukkan Kode Index Kabupaten"), current(Kode));
    const QString prop = ask(QStringLiteral("Masukkan Kode Index Propinsi"), current(KodePropinsi));
    const QString nama = ask(QStringLiteral("Masukkan Nama Kabupaten"), current(Nama));
    const QString jenis =
        ask(QStringLiteral("Masukkan Alokasi Kabupaten / Kota / Kotamadya"), current(Jenis));
    // The comparison is kept as an int, so 1 or 0 is stored. Both area questions are put afresh,
    // without showing what the row holds now.
    const int area = ui::msgBox(QStringLiteral("Apakah Dimasukkan ke Area System ?"),
                                ui::YesNo | ui::Information,
                                QStringLiteral("PERTANYAAN")) == ui::Answer::Yes;
    const int terpencil = ui::msgBox(QStringLiteral("Apakah masuk ke Area Daerah Terpencil ?"),
                                     ui::YesNo | ui::Information,
                                     QStringLiteral("PERTANYAAN")) == ui::Answer::Yes;
    // The type of area may stay empty; the two codes and the name may not.
    if (kode.isEmpty() || prop.isEmpty() || nama.isEmpty()) return;
    write(adding, {{Kode, kode}, {KodePropinsi, prop}, {Nama, nama}, {Jenis, jenis},
                   {AreaSystem, area}, {Terpencil, terpencil}});
}

// --- Kinds of birth ---

void LookupListForm::addLahiran() {
    using namespace lookup::Lahiran;
    const QString kind = ask(QStringLiteral("Masukkan Tawaran Kelahiran anak"));
    const QString order = ask(QStringLiteral("Masukkan urutan kelahiran yang ditambahkan"));
    // The order may be left empty and is then stored so; only the kind of birth is required.
    if (kind.isEmpty()) return;
    write(true, {{Nama, kind}, {Aktif, true}, {Urutan, order}});
}

// The order is offered as it stands and kept when the box is left empty: a correction of the
// name alone must not wipe the order the birth form fills in.
void LookupListForm::editLahiran() {
    using namespace lookup::Lahiran;
    const QString kind =
        ask(QStringLiteral("Masukkan Daftar Yang dilahirkan yang diganti atau betuli"), current(Nama));
    // Only a correction asks about the flag; addLahiran sets it to true.
    const bool choose = ui::msgBox(QStringLiteral("Apakah Jumlah Kelahiran akan diaktifkan"),
                                   ui::YesNo | ui::Information,
                                   QStringLiteral("PENAWARAN")) == ui::Answer::Yes;
    const QString oldOrder = current(Urutan);
    const QString order = ask(QStringLiteral("Masukkan urutan kelahiran yang dibetuli"), oldOrder);
    if (kind.isEmpty()) return;
    write(false, {{Nama, kind}, {Aktif, choose}, {Urutan, order.isEmpty() ? oldOrder : order}});
}

// --- Positions in the family ---

// The list only grows at its end; field 0 is the new row's place counted from 1.
void LookupListForm::addPosisi() {
    using namespace lookup::PosisiDalamKeluarga;
    const QString answer = ask(QStringLiteral("Masukkan Tawaran daftar Posisi dalam KK yang ditambahkan"));
    if (answer.isEmpty() || !dt_) return;
    long long place = 0;
    try {
        // The place comes from the number of rows, not from field 0 of the last row: 11 rows give
        // 12. This holds because the form offers no deletion for this list.
        place = dt_->database().count(u(Table));
    } catch (const db::Error&) {
        place = dt_->recordCount();
    }
    write(true, {{Nomor, place + 1}, {Nama, answer}, {Aktif, true}});
}

void LookupListForm::editPosisi() {
    using namespace lookup::PosisiDalamKeluarga;
    const QString answer =
        ask(QStringLiteral("Masukkan Seting daftar Posisi dalam KK yang diganti atau betuli"),
            current(Nama));
    if (answer.isEmpty()) return;
    // Nomor is not written, so the entry keeps its place, by which stored positions refer to it.
    write(false, {{Nama, answer}, {Aktif, true}});
}

}  // namespace settings
