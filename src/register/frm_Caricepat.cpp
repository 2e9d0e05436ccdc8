/*
 * Finds residents by the beginning of their name and hands the chosen one to the resident form.
 * Typing drives the search: with Check1 ticked the grid follows the text at each key release,
 * otherwise Enter starts it and any edit empties the grid. isiP takes the register number of the
 * current row, fills the resident form with it, runs Proses there and closes this window. The
 * register connection is opened by the first search and kept in penduduk_ for later ones.
 */
#include "register/frm_Caricepat.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Layouts.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Timer.h"
#include "register/Frm_IsiPenduduk.h"
#include "register/Frm_cari.h"

namespace P = Penduduk;

namespace {

const QString kManual = QStringLiteral("Isikan Nama yang dicari           kemudian Enter");
const QString kAutomatic = QStringLiteral("Isikan nama yang dicari           [>3 huruf atomatis tampil]");

std::vector<ui::GridColumn> columns() {
    // Room for a 16-digit NIK and a whole name; RT and RW need only three digits.
    const auto w = ui::widthForChars;
    return {{P::NoInduk, QStringLiteral("INDUK"), w(8)},
            {P::KTP, QStringLiteral("NO KTP"), w(18)},
            {P::Nama, QStringLiteral("NAMA"), w(28)},
            {P::TempatLahir, QStringLiteral("TEMPAT"), w(14)},
            {P::TanggalLahir, QStringLiteral("tgl lahir"), w(11)},
            {P::RT, QStringLiteral("RT"), w(4)},
            {P::RW, QStringLiteral("RW"), w(4)},
            {P::Dukuh, QStringLiteral("DUKUH"), w(14)},
            {P::Alamat, QStringLiteral("ALAMAT"), w(22)}};
}

}  // namespace

frm_Caricepat::frm_Caricepat() {
    setObjectName(QStringLiteral("frm_Caricepat"));
    setCaption(QStringLiteral("Mencari Data Kependudukan"));
    auto* outer = new QVBoxLayout(this);
    Label1 = new QLabel(kManual, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text1 = ui::notStored(new QLineEdit(this));   // the start of the names sought
    Text1->setObjectName(QStringLiteral("Text1"));
    Check1 = new QCheckBox(QStringLiteral("Atomatis lihat setiap > 3 huruf"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Command1 = new QPushButton(QStringLiteral("Masukkan ke rincian Penduduk"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // Stays disabled until a row is clicked in the grid.
    Command1->setEnabled(false);
    DBGrid1 = new ui::BoundGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setStyleSheet(QStringLiteral("QTableView { background-color: rgb(255, 255, 192); }"));

    auto* top = new QHBoxLayout;
    auto* box = new QVBoxLayout;
    box->addWidget(Label1);
    box->addWidget(Text1);
    top->addLayout(box, 1);
    top->addWidget(Check1);
    top->addWidget(Command1);
    outer->addLayout(top);
    outer->addWidget(DBGrid1, 1);

    ui::KeyHandlers::of(Text1)->onKeyUp([this](int& key, int) { Text1_KeyUp(key); });
    connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(DBGrid1, &QAbstractItemView::clicked, this, [this] { DBGrid1_Click(); });
    // Any key but Tab takes the current row over into the resident form. The character is set to
    // null first, so the grid does not get it as typed input.
    ui::KeyHandlers::of(DBGrid1)->onKeyPress([this](QChar& ch) {
        if (ch == QLatin1Char('\t')) return;   // Tab moves on, it types nothing
        ch = QChar(0);
        DBGrid1_KeyPress();
    });
}

frm_Caricepat::~frm_Caricepat() = default;

void frm_Caricepat::Form_Load() { resize(900, 420); }

void frm_Caricepat::Form_Activate() {
    // An open Frm_cari is closed whenever this window becomes active, so the two searches do not
    // stay open side by side.
    if (auto* search = forms::find<Frm_cari>()) search->unload();
    Text1->setFocus();
}

// Also runs at the end of isiP through unload, so the timer is started after a hand-over as well
// as after a plain close.
void frm_Caricepat::Form_Unload(int& cancel) {
    bersih();
    // The resident form's screen state runs again (loading the form when it was not loaded).
    Frm_IsiPenduduk* f = forms::get<Frm_IsiPenduduk>();
    if (f->Timer1) f->Timer1->setEnabled(true);
}

// ---- search

void frm_Caricepat::prosesCari() {
    // The old rows go first: if opening or binding fails below, the grid is left empty instead of
    // showing the matches of an earlier text.
    bersih();
    try {
        // When the open throws, penduduk_ stays null and the next search tries again.
        if (!penduduk_)
            penduduk_ = db::Database::open(sys::mapPath(QString::fromLatin1(dbfile::Penduduk)));
        // The text as typed, blanks included, is the beginning of the name (letter case
        // ignored); it is a bound value, so quotes, "%" and "_" are plain characters.
        const auto shown = columns();
        // The returned fields are dropped. The calls are made before the grid is bound, so an
        // error raised for one of the columns goes to the handlers below with the grid still
        // empty.
        for (const ui::GridColumn& c : shown) penduduk_->field(QString::fromLatin1(P::Table), c.field);
        DBGrid1->bindTable(penduduk_, QString::fromLatin1(P::Table), shown,
                           db::Criteria::prefix(P::Nama, Text1->text()));
        // With the first match made current, a key press in the grid can take it over without a
        // click.
        if (DBGrid1->rowCount() > 0) DBGrid1->setCurrentRowIndex(0);
    } catch (const db::DamagedFile& e) {
        ui::reportDamaged(e);
    } catch (const db::Error& e) {
        ui::msgBox(e.message(), ui::Critical, QStringLiteral("Mencari Data Kependudukan"));
    }
}

void frm_Caricepat::bersih() { DBGrid1->emptyRows(); }

long long frm_Caricepat::rowCount() const { return DBGrid1->rowCount(); }

void frm_Caricepat::isiP() {
    const QString induk = db::asText(DBGrid1->currentValue(P::NoInduk));
    // The value above is read before this test but used only after it, so without a current row
    // nothing is handed over and this window stays open.
    if (DBGrid1->currentRowIndex() < 0) {
        ui::msgBox(QStringLiteral("Belum ada data penduduk yang dipilih"), ui::Information,
                   QStringLiteral("Pemberitahuan"));
        return;
    }
    // Stays empty when the settings cannot be read or hold no row; the hand-over goes on all the
    // same, because the resident is passed by register number.
    QString awalan;
    try {
        auto setting = db::Database::open(sys::mapPath(QString::fromLatin1(dbfile::Setting)));
        const auto rows = setting->select(QString::fromLatin1(Setingan::Table), {}, {}, 1);
        if (!rows.empty()) awalan = db::asText(rows[0][Setingan::AwalanNIK]);
    } catch (const db::Error& e) {
        ui::reportIfDamaged(e);
    }
    Frm_IsiPenduduk* f = forms::get<Frm_IsiPenduduk>();
    f->show();
    // Both boxes are emptied before either is filled, so the new prefix never stands beside the
    // register number of the resident shown earlier. The NIK box gets only the prefix, not the NIK
    // of the picked row.
    f->txt_KTP->clear();
    f->txt_Induk->clear();
    f->txt_KTP->setText(awalan);
    f->txt_Induk->setText(induk);
    // Runs once both boxes are filled. This window is unloaded last, as the register number came
    // from its grid.
    f->Proses();
    unload();
}

// ---- events

void frm_Caricepat::Text1_KeyUp(int key) {
    // In automatic mode the length alone decides, whichever key was released: "An" (2 characters)
    // empties the grid, "Ani" (3) searches. Blanks count as characters too.
    if (Check1->isChecked()) {
        if (Text1->text().size() > 2)
            prosesCari();
        else
            bersih();
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        prosesCari();
    }
}

void frm_Caricepat::Text1_Change() {
    // In manual mode this keeps rows of an earlier text from standing under a changed one until
    // Enter is pressed. In automatic mode Text1_KeyUp refreshes or empties the grid itself.
    if (!Check1->isChecked()) bersih();
}

// Only the caption changes here; the rows stay as they are until the next key or edit.
void frm_Caricepat::Check1_Click() { Label1->setText(Check1->isChecked() ? kAutomatic : kManual); }

void frm_Caricepat::DBGrid1_Click() {
    // With Data1Tag set to "mati" a click leaves the button as it is. Nothing in this code
    // disables the button again when the rows are emptied.
    if (Data1Tag != QLatin1String("mati")) Command1->setEnabled(true);
}

void frm_Caricepat::DBGrid1_KeyPress() { isiP(); }
