/*
 * Collects the two sides of a divorce application and produces its letter. The resident form's
 * item enters through sur5001_Click, which takes over the resident's merge block and fills one
 * side; the other side is typed, picked or filled by a second click of the item. Each activation
 * refreshes the number, index code and area line. Command1_Click lays the boxes over a copy of the
 * stored block and hands the result to the letter producer, so the block has to be set before that
 * button can give a complete letter.
 */
#include "letters/frm_datacerai.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/IdBoxes.h"
#include "common/Layouts.h"
#include "common/LayoutsLookup.h"
#include "common/LetterProducers.h"
#include "common/WordMerge.h"
#include "letters/LetterMenu.h"
#include "platform/db/Database.h"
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

// Serves the proposal and the index code shown on the form. The letter itself goes through the
// producer "s_cerai", yet Label26 carries this type's index code into field 70, so the two have to
// stand for the same letter.
constexpr int kType = 23;   // lain2, "Pengajuan Perceraian"

// Returns the whole first row, so one read serves several fields. A database error or an empty
// table gives an empty vector, on which the callers still use db::textAt.
std::vector<QVariant> setinganRow() {
    try {
        auto d = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Setting)));
        auto rows = d->select(QString::fromUtf8(Setingan::Table), {}, {}, 1);
        if (!rows.empty()) return rows.front();
    } catch (const db::Error&) {
    }
    return {};
}

// Takes the first column of a lookup table. On a database error the list comes back empty, the
// combo box keeps a count of 0 and the next activation tries again.
QStringList listOf(const char* table) {
    QStringList out;
    try {
        auto d = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Setting)));
        for (const auto& row : d->select(QString::fromUtf8(table))) out << db::asText(row[0]);
    } catch (const db::Error&) {
    }
    return out;
}

}  // namespace

frm_datacerai::frm_datacerai() {
    setObjectName(QStringLiteral("frm_datacerai"));
    setCaption(QStringLiteral("Data yang mengajukan cerai"));
    // These helpers make the form the Qt parent, which deletes the widgets, so the destructor has
    // nothing to do. The object name is what a lookup by name, such as lettermenu::boxText, needs
    // to find a box.
    const auto edit = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    const auto combo = [this](const char* name) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        ui::prepareCombo(c, ui::ComboStyle::Dropdown);
        return c;
    };
    const auto button = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    // What the letter prints goes into its merge record, whole; the family cards only show the
    // register's numbers.
    const db::TableLayout& merge = layouts::officeAddressList();
    const db::TableLayout& resident = layouts::penduduk();
    // The merge column given here is the index Command1_Click writes the same box to: TXT_NIK1 is
    // bound to 31 and goes into f[31], txt_agama2 to 37 and f[37]. Change both places together, or
    // a box is bound to one column and printed from another.
    TXT_NIK1 = ui::bindField(edit("TXT_NIK1"), merge, 31);
    txt_nama1 = ui::bindField(edit("txt_nama1"), merge, 8);
    txt_ttl1 = ui::bindField(edit("txt_ttl1"), merge, 9);
    txt_agama1 = ui::bindField(combo("txt_agama1"), merge, 11);
    txt_kerja1 = ui::bindField(combo("txt_kerja1"), merge, 13);
    txt_alamat1 = ui::bindField(edit("txt_alamat1"), merge, 15);
    txt_nokk1 = ui::bindField(edit("txt_nokk1"), resident, Penduduk::NoKK);
    TXT_NIK2 = ui::bindField(edit("TXT_NIK2"), merge, 35);
    txt_nama2 = ui::bindField(edit("txt_nama2"), merge, 36);
    txt_ttl2 = ui::bindField(edit("txt_ttl2"), merge, 38);
    txt_agama2 = ui::bindField(combo("txt_agama2"), merge, 37);
    txt_kerja2 = ui::bindField(combo("txt_kerja2"), merge, 39);
    txt_alamat2 = ui::bindField(edit("txt_alamat2"), merge, 40);
    txt_nokk2 = ui::bindField(edit("txt_nokk2"), resident, Penduduk::NoKK);
    idboxes::nik({TXT_NIK1, txt_nokk1, TXT_NIK2, txt_nokk2});
    Command4 = button("Command4", QStringLiteral("Panggil data Suami"));
    Command3 = button("Command3", QStringLiteral("Panggil data Istri"));
    Text1 = ui::bindField(edit("Text1"), merge, 22);
    Text2 = ui::bindField(edit("Text2"), merge, 23);
    Text3 = ui::bindField(edit("Text3"), merge, 24);
    Text4 = ui::bindField(edit("Text4"), merge, 25);
    int n = 1;
    for (QLineEdit* t : {Text1, Text2, Text3, Text4})
        t->setToolTip(QStringLiteral("Alasan %1").arg(n++));
    Label26 = new QLabel(this);
    Label26->setObjectName(QStringLiteral("Label26"));
    Label28 = new QLabel(QStringLiteral("/"), this);
    Label28->setObjectName(QStringLiteral("Label28"));
    txt_nosurat = ui::notStored(edit("txt_nosurat"));   // the letter's number
    // Display only: Command1_Click does not read this box, so its text never reaches the letter
    // from here.
    txt_nosurat->setReadOnly(true);
    txt_nosurat->setMaximumWidth(90);
    Label27 = new QLabel(this);
    Label27->setObjectName(QStringLiteral("Label27"));
    Command1 = button("Command1", QStringLiteral("Berlanjut"));
    Command2 = button("Command2", QStringLiteral("Kembali"));

    // Builds one side's group from boxes that already exist. The layout moves them under the group
    // box, but they remain descendants of the form, so a recursive findChild still reaches them.
    // The picker button shares the row of the family card number.
    const auto side = [this](const QString& title, QLineEdit* nik, QLineEdit* nama, QLineEdit* ttl,
                             QComboBox* agama, QComboBox* kerja, QLineEdit* alamat, QLineEdit* kk,
                             QPushButton* pick) {
        auto* box = new QGroupBox(title, this);
        auto* form = new QFormLayout(box);
        form->addRow(QStringLiteral("N I K"), nik);
        form->addRow(QStringLiteral("Nama"), nama);
        form->addRow(QStringLiteral("Tempat, tgl lahir"), ttl);
        form->addRow(QStringLiteral("Agama"), agama);
        form->addRow(QStringLiteral("Pekerjaan"), kerja);
        form->addRow(QStringLiteral("Alamat"), alamat);
        auto* kkRow = new QHBoxLayout;
        kkRow->addWidget(kk);
        kkRow->addWidget(pick);
        form->addRow(QStringLiteral("No. KK"), kkRow);
        return box;
    };
    auto* reasons = new QGroupBox(QStringLiteral("ALASAN CERAI"), this);
    auto* reasonsLayout = new QVBoxLayout(reasons);
    for (QLineEdit* t : {Text1, Text2, Text3, Text4}) reasonsLayout->addWidget(t);
    auto* number = new QHBoxLayout;
    number->addWidget(new QLabel(QStringLiteral("No.Surat"), this));
    number->addWidget(Label26);
    number->addWidget(Label28);
    number->addWidget(txt_nosurat);
    number->addWidget(Label27);
    number->addStretch();
    number->addWidget(Command2);
    number->addWidget(Command1);
    auto* all = new QVBoxLayout(this);
    all->addWidget(side(QStringLiteral("Data SUAMI"), TXT_NIK1, txt_nama1, txt_ttl1, txt_agama1,
                        txt_kerja1, txt_alamat1, txt_nokk1, Command4));
    all->addWidget(side(QStringLiteral("Data ISTRI"), TXT_NIK2, txt_nama2, txt_ttl2, txt_agama2,
                        txt_kerja2, txt_alamat2, txt_nokk2, Command3));
    all->addWidget(reasons);
    all->addLayout(number);
    resize(640, 620);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    // Enter moves on; a pick in three of the lists does the same.
    const std::pair<QWidget*, QWidget*> chain[] = {
        {txt_ttl1, txt_agama1}, {txt_agama1, txt_kerja1}, {txt_kerja1, txt_alamat1},
        {txt_alamat1, txt_nama2}, {txt_nama2, txt_ttl2}, {txt_ttl2, txt_agama2},
        {txt_agama2, txt_kerja2}, {txt_kerja2, txt_alamat2}, {txt_alamat2, Command1}};
    // Enter skips the family card boxes: from txt_alamat1 it goes to txt_nama2, and from
    // txt_alamat2 to the button Command1.
    for (const auto& [from, to] : chain) {
        // A plain copy, because a lambda cannot capture a structured binding before C++20. The
        // handler holds just the widget pointer, so it does not depend on the local array, which
        // ends with the constructor.
        QWidget* target = to;
        ui::KeyHandlers::of(from)->onKeyDown([target](int& key, int) {
            if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
            // key is a reference: zeroing it hands 0 back to the caller in place of Enter, once
            // the focus is about to move.
            key = 0;
            target->setFocus();
        });
    }
    ui::onComboClick(txt_agama1, [this] { txt_kerja1->setFocus(); });
    ui::onComboClick(txt_kerja1, [this] { txt_alamat1->setFocus(); });
    ui::onComboClick(txt_agama2, [this] { txt_kerja2->setFocus(); });
}

frm_datacerai::~frm_datacerai() = default;

// Runs at each activation, so coming back from the picker or another form renews the number and
// the labels. The lists are filled just while a combo box is still empty.
void frm_datacerai::Form_Activate() {
    const QString proposal = letterproducers::proposal(kType);
    txt_nosurat->setText(proposal);
    Label26->setText(letterproducers::indexCode(kType));
    // With area code "X" in 2024 the label reads "X /2024".
    Label27->setText(db::textAt(setinganRow(), Setingan::KodeSurat) + QStringLiteral(" /") +
                     QString::number(sys::today().year()));
    const QStringList agama = listOf(lookup::Agama::Table);
    const QStringList kerja = listOf(lookup::Pekerjaan::Table);
    for (QComboBox* c : {txt_agama1, txt_agama2})
        if (c->count() == 0) {
            // Adding items to an empty combo box selects the first one and overwrites the edit
            // text. sur5001_Click may have written a religion or occupation before the lists
            // arrive, so the text is saved and put back.
            const QString typed = c->currentText();
            c->addItems(agama);
            c->setEditText(typed);
        }
    for (QComboBox* c : {txt_kerja1, txt_kerja2})
        if (c->count() == 0) {
            const QString typed = c->currentText();
            c->addItems(kerja);
            c->setEditText(typed);
        }
}

// Static, because the item belongs to the resident form and this form may not exist yet. A later
// click overwrites one side and leaves the other as it stands, which is how two residents can be
// brought in one after the other.
void frm_datacerai::sur5001_Click(ui::Form& resident) {
    if (!lettermenu::residentShown(resident)) {
        ui::msgBox(QStringLiteral("Siapa lo yang mau cerai?"), ui::OK | ui::Critical,
                   QStringLiteral("Kesalahan"));
        return;
    }
    // Called by name, since the resident form's class is not known here. The direct connection
    // runs both calls to their end before the next line, which block needs: it is copied from
    // inHand() straight after them.
    QMetaObject::invokeMethod(&resident, "beginLetter", Qt::DirectConnection);
    QMetaObject::invokeMethod(&resident, "isiword", Qt::DirectConnection);
    frm_datacerai* f = forms::get<frm_datacerai>();
    f->block = residentmerge::inHand().fields;
    // Emptied after the copy, so the shared block does not linger for another letter; this form
    // now holds its own.
    residentmerge::inHand() = {};
    f->show();
    const auto text = [&resident](const char* name) { return lettermenu::boxText(resident, name); };
    // "Laki-laki" and "laki-laki" both give "L" and choose side 1. Another text, an empty box
    // included, chooses side 2.
    const bool husband = text("txt_kelamin").left(1).toUpper() == QLatin1String("L");
    // Gives "place, date". Without a date picker of that name the text ends after the comma and
    // blank. The local lambda text does not hide the namespace: a name before :: is looked up
    // without regard to variables.
    QString ttl = text("txt_tempatlhr") + QStringLiteral(", ");
    if (auto* born = resident.findChild<ui::DatePicker*>(QStringLiteral("txt_tgllhr")))
        ttl += text::shortDate(born->value());
    Menu_Utama* m = forms::find<Menu_Utama>();
    // The regional terms come from two places in the main menu, the panels (true) or toolbar4
    // (false). Without a main menu each term is empty.
    const auto term = [m](bool panel, int n) { return m ? (panel ? m->panel(n) : m->toolbar4(n)) : QString(); };
    const QChar b = QLatin1Char(' ');
    // With hamlet "A", RT "02" and RW "05" the middle part reads "A RT02 RW05". Empty parts keep
    // their separating blanks.
    const QString alamat = term(true, 13) + b + text("txt_dukuh") + QStringLiteral(" RT") + text("txt_rt") +
                           QStringLiteral(" RW") + text("txt_rw") + b + term(false, 1) + b + text("txt_desa") +
                           b + term(false, 3) + b + text("txt_kecamatan") + b + term(false, 6) + b +
                           text("txt_kabupaten");
    (husband ? f->txt_nokk1 : f->txt_nokk2)->setText(text("txt_nokk"));
    (husband ? f->txt_nama1 : f->txt_nama2)->setText(text("TXT_NAMA"));
    (husband ? f->TXT_NIK1 : f->TXT_NIK2)->setText(text("txt_KTP"));
    (husband ? f->txt_agama1 : f->txt_agama2)->setEditText(text("txt_agama"));
    (husband ? f->txt_ttl1 : f->txt_ttl2)->setText(ttl);
    (husband ? f->txt_kerja1 : f->txt_kerja2)->setEditText(text("txt_pekerjaan"));
    (husband ? f->txt_alamat1 : f->txt_alamat2)->setText(alamat);
}

void frm_datacerai::Command1_Click() {
    const letterproducers::Producer* p = letterproducers::find(QStringLiteral("s_cerai"));
    const std::vector<QVariant> s = setinganRow();
    letterproducers::Letter letter;
    // Works on a copy: block stays as the item left it, so a second press after a failure starts
    // from the same values. Indexes not assigned below keep what the block holds.
    letter.fields = block;
    residentmerge::Fields& f = letter.fields;
    f[5] = db::textAt(s, Setingan::KepalaDesa);
    f[8] = txt_nama1->text();
    f[9] = txt_ttl1->text();
    // Fixed, because fields 8 to 15 describe side 1, which is the husband's whichever resident was
    // brought in first.
    f[10] = QStringLiteral("Laki-laki");
    f[11] = txt_agama1->currentText();
    f[13] = txt_kerja1->currentText();
    f[15] = txt_alamat1->text();
    f[22] = Text1->text();
    f[23] = Text2->text();
    f[24] = Text3->text();
    f[25] = Text4->text();
    f[29] = db::textAt(s, Setingan::AwalanKepalaDesa);
    // Cleared on purpose of the copy: otherwise the block's own value at 30 would go along with
    // the letter.
    f[30] = QString();
    f[31] = TXT_NIK1->text();
    f[35] = TXT_NIK2->text();
    f[36] = txt_nama2->text();
    f[37] = txt_agama2->currentText();
    f[38] = txt_ttl2->text();
    f[39] = txt_kerja2->currentText();
    f[40] = txt_alamat2->text();
    // Read from the label, which Form_Activate fills; the form must have been activated before
    // this runs.
    f[70] = Label26->text();
    f[71] = db::textAt(s, Setingan::NIPKepalaDesa);
    // The log names both sides, husband first: the producer's title, then "A + B".
    letter.logText = QString::fromUtf8(p->logTitle) + txt_nama1->text() + QStringLiteral(" + ") +
                     txt_nama2->text();
    // Checked before produce() runs. The form closes after a success and also when the template is
    // not ready; after another failure it stays open with what was entered.
    const bool templateMissing = !common::templateReady(QString::fromUtf8(p->templ));
    if (letterproducers::produce(*p, letter) || templateMissing) {
        unload();
        // Nothing after unload() touches this form's boxes; the main menu is looked up afresh and
        // minimised if it exists.
        if (Menu_Utama* m = forms::find<Menu_Utama>()) m->setFormState(ui::WindowState::Minimized);
    }
}

void frm_datacerai::Command2_Click() { unload(); }

// The mode written into the picker's l_index says which side asked. An unknown target ends the
// call quietly, and a picker without that label is still shown, just without the mode.
void frm_datacerai::openPicker(const char* mode) {
    ui::Form* cari = menutargets::get(QStringLiteral("Frm_cari"));
    if (!cari) return;
    cari->show();
    if (auto* l = cari->findChild<QLabel*>(QStringLiteral("l_index")))
        l->setText(QString::fromLatin1(mode));
}

// The button numbers run against the sides: Command4 asks for the husband (CERAI1), Command3 for
// the wife (CERAI2).
void frm_datacerai::Command4_Click() { openPicker("CERAI1"); }
void frm_datacerai::Command3_Click() { openPicker("CERAI2"); }
