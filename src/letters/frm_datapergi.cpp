/*
 * Gathers the purpose, destination, length, signer and companions of a resident's travel letter
 * and hands them to the open resident form, which is then called to carry the letter on. The
 * companion grid is the only store of the companions: the picker's choice enters it through
 * prosesIkut, and keRja reads it back. keRja makes its checks first, then puts its fields into the
 * shared residentmerge::inHand() and calls isiword and, depending on the mode, s_pergi on the
 * resident form. That form is disabled from loading to unloading, and both ends also empty the
 * companion list.
 */
#include "letters/frm_datapergi.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Layouts.h"
#include "common/LetterProducers.h"
#include "common/ResidentMerge.h"
#include "common/WordMerge.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/text/Dates.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Combo.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/Forms.h"
#include "shell/MenuTargets.h"
#include "shell/Menu_Utama.h"

namespace {

// This list, kSignerNips and kPositions run in parallel: one index means the same office in all
// three, and Combo2_Click relies on it. An office added or moved in one has to be added or moved
// in the others.
const int kSignerNames[] = {Setingan::KepalaDesa, Setingan::Sekdes, Setingan::KabagKependudukan,
                            Setingan::KabagKeuangan, Setingan::KabagKesejahteraan,
                            Setingan::KabagPembangunan, Setingan::KaurUmum};
const int kSignerNips[] = {Setingan::NIPKepalaDesa, Setingan::NIPCarik, Setingan::NIPPemerintahan,
                           Setingan::NIPKeuangan, Setingan::NIPKesra, Setingan::NIPPembangunan,
                           Setingan::NIPUmum};
// Index 0 is special, since keRja treats it as the village head signing in person. The other texts
// are also printed in the letter as the signer's position.
const char* const kPositions[] = {"Kepala Desa", "Sekretaris Desa", "Kaur Pemerintahan",
                                  "Kaur Keuangan", "Kaur Kesra", "Kaur Pembangunan", "Kaur Umum"};

const QString kValidity = QStringLiteral("dddd, dd mmmm yyyy");
const QString kTemplate = QStringLiteral("2007022105.des");
const QString kKesalahan = QStringLiteral("KESALAHAN");
// Tied to the five slots that keRja writes. Slot k takes positions 28 + 6k to 33 + 6k, so slot 5
// ends at 63, just short of the count at 65; a higher limit needs other positions in the record
// too.
constexpr int kMaxCompanions = 5;

// Gives the first settings row, or an empty vector when there is none or the file cannot be read.
// Callers therefore have to read it through db::textAt and not by index.
std::vector<QVariant> setinganRow() {
    try {
        auto d = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Setting)));
        auto rows = d->select(QString::fromUtf8(Setingan::Table), {}, {}, 1);
        if (!rows.empty()) return rows.front();
    } catch (const db::Error& e) {
        ui::reportIfDamaged(e);
    }
    return {};
}

// Looked up anew at each use and not kept, because the form may be closed in the meantime; the
// result may be null.
ui::Form* residentForm() { return forms::findNamed("Frm_IsiPenduduk"); }

// A closed form, a missing box and an empty box all give the same empty string.
QString residentText(const char* box) {
    ui::Form* r = residentForm();
    auto* e = r ? r->findChild<QLineEdit*>(QString::fromUtf8(box)) : nullptr;
    return e ? e->text() : QString();
}

// Only real date values count. Null or text gives an invalid date, which callers must test for.
QDate dateOf(const QVariant& v) {
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    return QDate();
}

// The 31 columns of the companion grid: caption, field and, for the columns whose values are
// longer than a default column, the characters shown whole (0: default width).
std::vector<ui::GridColumn> companionColumns() {
    // The field is an index into the companion row, which follows the numbering of the resident
    // table. The entries stand in display order, so a column can be moved without changing where
    // its value is read.
    struct Column {
        const char* caption;
        int field;
        int chars;
    };
    const Column c[] = {
        {"NO Urut KK", 4, 0}, {"NO Induk", 1, 0}, {"NO KTP", 2, 17}, {"Gelar Depan", 6, 0},
        {"NAMA", 5, 24}, {"Gelar belakang", 7, 0}, {"Tempat Lahir", 8, 0}, {"Tanggal Lahir", 9, 0},
        {"Usia", 12, 0}, {"Kelamin", 10, 0}, {"Hubungan dlm keluarga", 47, 20}, {"Gol.Darah", 11, 0},
        {"Agama", 13, 0}, {"Status", 14, 0}, {"Alamat", 16, 24}, {"RT", 17, 0}, {"RW", 18, 0},
        {"Dukuh", 19, 0}, {"Desa", 20, 0}, {"Kecamatan", 21, 0}, {"Propinsi", 23, 0},
        {"Kode POS", 24, 0}, {"Pendidikan", 25, 0}, {"Tempat Didik", 26, 0}, {"Pekerjaan", 27, 0},
        {"Tempat Kerja", 28, 0}, {"Suku", 30, 0}, {"Kewarganegaraan", 29, 0},
        {"Kelainan Khusus", 37, 0}, {"Nama Ayah", 40, 24}, {"Nama Ibu", 44, 24}};
    std::vector<ui::GridColumn> out;
    // A character count of 0 becomes a width of -1, which asks for the default column.
    for (const Column& col : c)
        out.push_back({col.field, QString::fromUtf8(col.caption), col.chars ? ui::widthForChars(col.chars) : -1});
    return out;
}

}  // namespace

// Builds and connects everything once. What depends on the settings or the day is filled in later
// by Form_Load and Form_Activate.
frm_datapergi::frm_datapergi() {
    setObjectName(QStringLiteral("frm_datapergi"));
    // Customizing the window hints drops the default title bar buttons and leaves the close
    // button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    // Object names are how forms reach each other's controls here, as residentText does, so they
    // must be kept. The helper returns a plain QWidget, and the casts below restore the type just
    // created.
    const auto named = [](QWidget* w, const char* name) {
        w->setObjectName(QString::fromUtf8(name));
        return w;
    };
    // The purpose, the note and the days go into the letter's merge record, whole.
    const db::TableLayout& merge = layouts::officeAddressList();
    // Of these three boxes keRja puts only the days among the merge fields itself; the purpose and
    // the note travel as properties of the resident form.
    txt_keperluan = ui::bindField(static_cast<QLineEdit*>(named(new QLineEdit(this), "txt_keperluan")), merge, 16);
    txt_catatan = ui::bindField(static_cast<QLineEdit*>(named(new QLineEdit(this), "txt_catatan")), merge, 17);
    txt_hari = ui::bindField(static_cast<QLineEdit*>(named(new QLineEdit(this), "txt_hari")), merge, 28);
    txt_hari->setToolTip(QStringLiteral("Isikan lamanya (...hari)"));
    txt_hari->setFixedWidth(60);
    l_awal = static_cast<QLabel*>(named(new QLabel(this), "l_awal"));
    l_akir = static_cast<QLabel*>(named(new QLabel(this), "l_akir"));
    Label4 = static_cast<QLabel*>(named(new QLabel(this), "Label4"));
    l_index = static_cast<QLabel*>(named(new QLabel(this), "l_index"));
    // Hidden because it carries a mode and is not meant for the clerk: keRja calls s_pergi only
    // when it reads "Pergi".
    l_index->hide();
    Combo2 = static_cast<QComboBox*>(named(new QComboBox(this), "Combo2"));
    // The positions are fixed and filled once, while the names and staff numbers beside them are
    // loaded again at each activation.
    for (const char* p : kPositions) Combo2->addItem(QString::fromUtf8(p));
    Combo1 = static_cast<QComboBox*>(named(new QComboBox(this), "Combo1"));
    Combo3 = static_cast<QComboBox*>(named(new QComboBox(this), "Combo3"));
    Command8 = static_cast<QPushButton*>(named(new QPushButton(QStringLiteral("Masukkan data pengikut"), this), "Command8"));
    Command2 = static_cast<QPushButton*>(named(new QPushButton(QStringLiteral("Kembali"), this), "Command2"));
    Command1 = static_cast<QPushButton*>(named(new QPushButton(QStringLiteral("Berlanjut"), this), "Command1"));
    DBGrid1 = new ui::BoundGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    QPalette red = DBGrid1->palette();
    red.setColor(QPalette::Text, Qt::red);
    DBGrid1->setPalette(red);
    // The rows can be edited in place, and keRja takes the companions from the grid, not from the
    // register.
    DBGrid1->setEditable(true);

    auto* form = new QGridLayout;
    form->addWidget(new QLabel(QStringLiteral("Keperluan pergi"), this), 0, 0);
    form->addWidget(txt_keperluan, 0, 1, 1, 3);
    form->addWidget(new QLabel(QStringLiteral("Alamat Tujuan"), this), 1, 0);
    form->addWidget(txt_catatan, 1, 1, 1, 3);
    auto* days = new QHBoxLayout;
    days->addWidget(new QLabel(QStringLiteral("Selama"), this));
    days->addWidget(txt_hari);
    days->addWidget(new QLabel(QStringLiteral("hari  mulai"), this));
    days->addWidget(l_awal);
    days->addWidget(new QLabel(QStringLiteral("s.d"), this));
    days->addWidget(l_akir, 1);
    form->addLayout(days, 2, 0, 1, 4);
    form->addWidget(new QLabel(QStringLiteral("Penanggung jawab"), this), 3, 0);
    form->addWidget(Combo2, 3, 1);
    form->addWidget(Combo1, 3, 2);
    form->addWidget(Combo3, 3, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command8);
    buttons->addStretch(1);
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);
    auto* heading = new QHBoxLayout;
    heading->addWidget(new QLabel(QStringLiteral("PENGIKUT"), this));
    heading->addWidget(Label4);
    heading->addStretch(1);
    auto* v = new QVBoxLayout(this);
    v->addLayout(form);
    v->addLayout(buttons);
    v->addLayout(heading);
    v->addWidget(DBGrid1, 1);
    v->addWidget(l_index);
    resize(820, 520);

    connect(txt_keperluan, &QLineEdit::returnPressed, this, [this] { txt_catatan->setFocus(); });
    connect(txt_catatan, &QLineEdit::returnPressed, this, [this] { txt_hari->setFocus(); });
    connect(txt_hari, &QLineEdit::returnPressed, this, [this] { keRja(); });
    // textEdited comes only from typing, not from setText, so code that sets the days has to call
    // txt_hari_KeyUp itself, as Form_Activate does.
    connect(txt_hari, &QLineEdit::textEdited, this, [this] { txt_hari_KeyUp(); });
    // Likewise activated comes only from the user's choice; setting the index in code does not
    // bring the signer along.
    connect(Combo2, &QComboBox::activated, this, [this] { Combo2_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
    connect(DBGrid1, &ui::BoundGrid::writeFailed, this, [this] {
        ui::msgBox(DBGrid1->failureText({QStringLiteral("Perubahan tidak dapat disimpan:\n")}), ui::OKOnly | ui::Critical,
                   kKesalahan);
    });
}

frm_datapergi::~frm_datapergi() = default;

// The resident form is locked while the dialog is open, so the traveller that prosesIkut and keRja
// work with cannot be changed underneath. Form_Unload unlocks it.
void frm_datapergi::Form_Load() {
    if (ui::Form* r = residentForm()) r->setEnabled(false);
    l_awal->setText(text::format(sys::today(), kValidity));
    // A list left by an earlier opening is never taken for this traveller's companions.
    clearCompanions();
}

void frm_datapergi::Form_Activate() {
    const std::vector<QVariant> s = setinganRow();
    // The officials' names and staff numbers as the settings hold them now, each list at the
    // entry it stood on. The signer and the day count are proposed when the dialog opens; coming
    // back to it (from the companion picker) keeps what the clerk chose and typed.
    const int name = Combo1->currentIndex(), nip = Combo3->currentIndex();
    // The two indexes were read above, before the lists are replaced here, because replacing the
    // items may lose the selection.
    QStringList names, nips;
    for (int f : kSignerNames) names << db::textAt(s, f);
    for (int f : kSignerNips) nips << db::textAt(s, f);
    ui::setComboItems(Combo1, names);
    ui::setComboItems(Combo3, nips);
    // On a return only the names and staff numbers go back to their entries; the position and the
    // days were not touched and need nothing.
    if (opened_) {
        Combo1->setCurrentIndex(name);
        Combo3->setCurrentIndex(nip);
        return;
    }
    opened_ = true;
    Combo1->setCurrentIndex(0);
    Combo2->setCurrentIndex(0);
    // Called by hand because setCurrentIndex does not raise the signal. The signer lists must be
    // filled by now, as the method ignores an index beyond their count.
    Combo2_Click();
    Combo3->setCurrentIndex(0);
    txt_hari->setText(db::textAt(s, Setingan::MasaBerlakuSurat));
    txt_hari_KeyUp();   // the end date of the days proposed
}

// Undoes the lock of Form_Load however the dialog is closed. The resident form may be gone by
// then, hence the test.
void frm_datapergi::Form_Unload(int&) {
    if (ui::Form* r = residentForm()) r->setEnabled(true);
    if (Menu_Utama* m = forms::find<Menu_Utama>()) m->setFormState(ui::WindowState::Minimized);
    clearCompanions();
}

// Empties the grid but keeps its columns, closes the register and forgets the family positions.
// The position list and its flag are reset together: with the flag left set, the emptied list
// would not be read again.
void frm_datapergi::clearCompanions() {
    DBGrid1->bindRows({}, companionColumns());
    Label4->clear();
    register_.reset();
    positions_.clear();
    positionsRead_ = false;
}

long long frm_datapergi::companionCount() const { return DBGrid1->rowCount(); }

// The row is brought to full length, so that the fixed indexes used by the callers exist even if
// the grid gives a shorter one. Rows count from 0.
std::vector<QVariant> frm_datapergi::companion(long long row) const {
    std::vector<QVariant> r = DBGrid1->row(row);
    r.resize(CompanionFields);
    return r;
}

void frm_datapergi::showCount() {
    Label4->setText(QString::number(companionCount()) + QStringLiteral(" Orang"));
}

// Selects the name and staff number at the index of the chosen position. The tests leave a list
// alone that has no such entry. A name picked by hand afterwards stays until another position is
// chosen.
void frm_datapergi::Combo2_Click() {
    const int i = Combo2->currentIndex();
    if (i >= 0 && i < Combo1->count()) Combo1->setCurrentIndex(i);
    if (i >= 0 && i < Combo3->count()) Combo3->setCurrentIndex(i);
}

void frm_datapergi::txt_hari_KeyUp() {
    // An end beyond the calendar is shown as "-", never a stop.
    const std::optional<QDate> end = residentmerge::validUntil(sys::today(), txt_hari->text());
    l_akir->setText(end ? text::format(*end, kValidity) : QStringLiteral("-"));
}

void frm_datapergi::Command1_Click() {
    // Without a number of days the letter would have no length to state, so the clerk is sent back
    // to the box and nothing is started.
    if (txt_hari->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Silahkan isi berapa hari lamanya berlakunya surat"),
                   ui::OKOnly | ui::Exclamation, QStringLiteral("PEMBERITAHUAN"));
        txt_hari->setFocus();
        return;
    }
    keRja();
}

void frm_datapergi::Command2_Click() { unload(); }

void frm_datapergi::Command8_Click() {
    ui::Form* cari = menutargets::get(QStringLiteral("Frm_cari"));
    if (!cari) return;
    // The mode before the showing: the picker's activation captions its hand-over button by it.
    if (auto* l = cari->findChild<QLabel*>(QStringLiteral("l_index"))) l->setText(QStringLiteral("Pergi"));
    cari->show();
}

// Adds the resident picked as a companion. dt_tempTag must hold the resident's number and
// dt_pendudukTag the family card number before the call. A person without a card, with another
// card, identical to the traveller or already listed is refused with a message, and the list stays
// as it was.
void frm_datapergi::prosesIkut() {
    const QString induk = dt_tempTag;
    const QString card = dt_pendudukTag;
    const QString traveller = residentText("txt_Induk");
    std::vector<db::Row> found;
    try {
        // The register stays open between picks and is closed by clearCompanions. After an error
        // the handle is dropped, so the next pick opens it afresh; found is then empty and the
        // loop below does nothing.
        if (!register_) register_ = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Penduduk)));
        found = register_->select(QString::fromUtf8(Penduduk::Table), db::Criteria::eq(Penduduk::NoInduk, induk));
    } catch (const db::Error& e) {
        register_.reset();
        if (!ui::reportIfDamaged(e))
            ui::msgBox(QStringLiteral("Data penduduk tidak dapat dibaca:\n") + e.message(),
                       ui::OKOnly | ui::Critical, kKesalahan);
    }
    // The names of the family positions are read only once somebody was found. The flag is set
    // before the attempt, so an unreadable list is not tried again for each companion.
    if (!found.empty() && !positionsRead_) {
        positionsRead_ = true;
        try {
            auto s = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Setting)));
            for (const auto& r : s->select(QString::fromUtf8(lookup::PosisiDalamKeluarga::Table)))
                positions_ << db::asText(r[lookup::PosisiDalamKeluarga::Nama]);
        } catch (const db::Error& e) {
            ui::reportIfDamaged(e);   // no list: the position stays empty
        }
    }
    const QStringList& names = positions_;
    for (const db::Row& row : found) {
        const std::vector<QVariant>& r = row.values();
        const QVariant kk = r[Penduduk::NoKK];
        // Tested before the comparison, because an empty card number would otherwise match an
        // empty dt_pendudukTag. It also gives the clerk the more exact message.
        if (kk.isNull() || db::asText(kk).isEmpty()) {
            ui::msgBox(QStringLiteral("Maaf, data yang anda pilih belum mempunyai No KK"),
                       ui::OKOnly | ui::Critical, kKesalahan);
            continue;
        }
        if (db::asText(kk) != card) {
            ui::msgBox(QStringLiteral("Maaf, data yang anda pilih tidak terdapat dalam KK ") + card,
                       ui::OKOnly | ui::Critical, kKesalahan);
            continue;
        }
        if (db::asText(r[Penduduk::NoInduk]) == traveller) {
            ui::msgBox(QStringLiteral("Maaf, ini orang yang minta akan pergi"), ui::OKOnly | ui::Critical,
                       kKesalahan);
            continue;
        }
        // Numbers are compared as text, and the loop ends at the first match. The grid is asked
        // each time, so a row added earlier in this same call counts too.
        bool listed = false;
        for (long long i = 0; i < companionCount() && !listed; ++i)
            listed = db::asText(companion(i)[Penduduk::NoInduk]) == db::asText(r[Penduduk::NoInduk]);
        if (listed) {
            ui::msgBox(QStringLiteral("Maaf, data yang anda pilih sudah ada dalam daftar pengikut"),
                       ui::OKOnly | ui::Critical, kKesalahan);
            continue;
        }
        // Starts with null in each field; what is not copied or computed below stays null.
        std::vector<QVariant> c(CompanionFields);
        // A key made from the resident's number: 123 becomes "a123". The test for listed persons
        // keeps it from occurring twice.
        c[0] = QStringLiteral("a") + db::asText(r[Penduduk::NoInduk]);
        for (int f = 1; f <= 10; ++f) c[size_t(f)] = r[size_t(f)];
        for (int f = 13; f <= 30; ++f) c[size_t(f)] = r[size_t(f)];
        const QDate born = dateOf(r[Penduduk::TanggalLahir]);
        // The age is the difference of the calendar years, without regard to month and day: born
        // in 2000 and picked in 2031 gives "31 Th". Without a birth date only " Th" is left.
        c[Usia] = (born.isValid() ? QString::number(sys::today().year() - born.year()) : QString()) +
                  QStringLiteral(" Th");
        // The stored position is a zero-based index into the names in the order they were read, so
        // 2 takes the third. Null is excluded by itself so that it cannot pass for 0; a negative,
        // fractional or too large number leaves the relation empty.
        const double k = db::asNumber(r[Penduduk::PosisiDalamKK]);
        if (!r[Penduduk::PosisiDalamKK].isNull() && k >= 0 && k == double(qint64(k)) && k < names.size())
            c[Hubungan] = names.at(int(k));
        DBGrid1->addRow(c);
    }
    // Runs after refusals and read errors as well, so the label always agrees with the grid.
    showCount();
    DBGrid1->refresh();
}

void frm_datapergi::keRja() {
    // Everything that refuses the letter comes before anything is written.
    const long long n = companionCount();
    // Too many companions are refused, not cut off, and the dialog stays open so that the list can
    // be shortened.
    if (n > kMaxCompanions) {
        ui::msgBox(QStringLiteral("Maaf, data yang mampu kami kelola cuman 5. Selebihnya mohon diisikan manual"),
                   ui::OKOnly | ui::Critical, QStringLiteral("INFORMASI"));
        return;
    }
    // A missing template cannot be mended from this dialog, so it closes, and nothing has been
    // handed over yet.
    if (!common::templateReady(kTemplate)) {
        ui::msgBox(QStringLiteral("Pendukung Surat Keterangan belum ketemu"), ui::OKOnly | ui::Critical,
                   QStringLiteral("ERROR SYSTEM"));
        unload();
        return;
    }
    ui::Form* r = residentForm();
    if (!r) {
        ui::msgBox(QStringLiteral("Data penduduk tidak sedang ditampilkan: surat tidak dibuat."),
                   ui::OKOnly | ui::Critical, QStringLiteral("Kesalahan"));
        return;
    }
    // The purpose, the note and the days are left on the resident form as properties whose names
    // do not tell their content. They are set before isiword and s_pergi are called.
    r->setProperty("dt_darahTag", txt_keperluan->text());
    r->setProperty("dt_dukuhTag", txt_catatan->text());
    r->setProperty("dt_fileTag", txt_hari->text());
    r->show();

    residentmerge::Fields fields;
    fields[5] = Combo1->currentText();
    // Five companion slots; those of companions not there are written empty, so the letter
    // never shows a companion of an earlier letter.
    for (int k = 1; k <= 5; ++k) {
        if (k > n) {
            // With two companions, k = 3 empties positions 46 to 51, and the slots after it follow
            // in the same way.
            for (int f = 28; f <= 33; ++f) fields[f + 6 * k] = QString();
            continue;
        }
        // Slots count from 1 and grid rows from 0. The first companion fills 34 to 39 and the
        // fifth 58 to 63.
        const std::vector<QVariant> c = companion(k - 1);
        fields[28 + 6 * k] = QString::number(k);
        fields[29 + 6 * k] = db::asText(c[Penduduk::KTP]);
        fields[30 + 6 * k] = db::asText(c[Penduduk::Nama]);
        fields[31 + 6 * k] = db::asText(c[Penduduk::JenisKelamin]);
        fields[32 + 6 * k] = db::asText(c[Usia]);
        fields[33 + 6 * k] = db::asText(c[Hubungan]);
    }
    fields[28] = txt_hari->text();
    fields[65] = QString::number(n);   // "0" when nobody goes along: the letter reads "0 orang"
    // The head signs with the prefix from the settings and no further title. Anyone else signs
    // with "an" and the position shown in Combo2, so 29 and 30 always have to be set as a pair.
    if (Combo2->currentIndex() == 0) {
        fields[29] = db::textAt(setinganRow(), Setingan::AwalanKepalaDesa);
        fields[30] = QString();
    } else {
        fields[29] = QStringLiteral("an");
        fields[30] = Combo2->currentText();
    }
    fields[70] = letterproducers::indexCode(JenisSurat::KeteranganBepergian);
    fields[71] = Combo3->currentText();
    // Replaces the whole shared block, so nothing of an earlier letter remains in it. The fields
    // are moved out and must not be used after this line. It has to stand before isiword.
    residentmerge::inHand() = {std::move(fields), QString()};
    // Called by name, so the resident form must offer the method to Qt's meta-object system. The
    // direct connection makes it finish before the next line runs.
    QMetaObject::invokeMethod(r, "isiword", Qt::DirectConnection);
    if (l_index->text() == QLatin1String("Pergi"))
        QMetaObject::invokeMethod(r, "s_pergi", Qt::DirectConnection);
    // Last, because the mode label and the resident form are still needed above; closing unlocks
    // that form and empties the companion list.
    unload();
}
