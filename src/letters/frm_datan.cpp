// The marriage-requirement letter form: controls, activation, the keyboard flow, the date of the
// marriage, the picker hand-over and the numbered letter.

#include "letters/frm_datan.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

#include "common/Layouts.h"
#include "common/LetterNumber.h"
#include "common/LetterProducers.h"
#include "common/Lists.h"
#include "common/ResidentMerge.h"
#include "common/WordMerge.h"
#include "platform/db/Database.h"
#include "platform/office/MergeRecord.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/text/Dates.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keys.h"
#include "shell/MenuTargets.h"
#include "shell/Menu_Utama.h"

namespace {

namespace P = Penduduk;

// The same name goes to templateReady and to wordMerge in Command1_Click, so the template that was
// checked is the one merged.
const char kTemplate[] = "2007022103.des";
// Heads both failure messages of writeLetter and ends in a line break, so the reason starts on a
// line of its own. It may only be used where the transaction was not committed, because it tells
// the clerk that nothing was stored.
const QString kNotMade = QStringLiteral("Surat tidak dibuat; tidak ada yang disimpan.\r\n");
const char kMissing[] = "Pendukung Pergi Kawin belum ketemu";

QString q(const char* s) { return QString::fromUtf8(s); }

// Runs f and swallows whatever it throws. The statements of f after the throw are skipped and the
// caller goes on, so things that may fail independently belong in separate steps. Anything the
// clerk must hear about cannot go through here.
template <class F>
void step(F&& f) {
    try {
        f();
    } catch (...) {
    }
}

// The name is a dbfile constant and goes through sys::mapPath before the opening. A failure comes
// out as an exception: the callers run inside step(), except writeLetter, which catches db::Error
// for its letter database.
db::DatabasePtr openFile(const char* name) {
    return db::Database::open(sys::mapPath(QString::fromUtf8(name)));
}

}  // namespace

// wireKeys captures the control pointers by value, so it has to run after buildControls; before
// that they are all nullptr.
frm_datan::frm_datan() {
    setObjectName(QStringLiteral("frm_datan"));
    setCaption(QStringLiteral("Surat Model N"));
    buildControls();
    wireKeys();
}

frm_datan::~frm_datan() = default;

// These five accessors turn a group number into its control. The number runs from 1 to 4 and g - 1
// indexes the array directly, without a range check. The arrays are made from the members at each
// call, so the accessors give real controls only once buildControls has run.
QLineEdit* frm_datan::nama(int g) const { return std::array{txt_nama1, txt_nama2, txt_nama3, txt_nama4}[g - 1]; }
QLineEdit* frm_datan::ttl(int g) const { return std::array{txt_ttl1, txt_ttl2, txt_ttl3, txt_ttl4}[g - 1]; }
QComboBox* frm_datan::agama(int g) const { return std::array{txt_agama1, txt_agama2, txt_agama3, txt_agama4}[g - 1]; }
QComboBox* frm_datan::kerja(int g) const { return std::array{txt_kerja1, txt_kerja2, txt_kerja3, txt_kerja4}[g - 1]; }
QLineEdit* frm_datan::alamat(int g) const { return std::array{txt_alamat1, txt_alamat2, txt_alamat3, txt_alamat4}[g - 1]; }

// Creates the controls as children of the form, ties the stored ones to their merge positions,
// lays them out and connects the buttons. A position given here has to agree with the one
// writeLetter puts the same box into.
void frm_datan::buildControls() {
    auto line = [this](const QString& name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        return e;
    };
    // The width is set by a minimum of 12 characters and not by the entries, so the lists that
    // Form_Activate loads later cannot stretch the form.
    auto combo = [this](const QString& name) {
        auto* c = new QComboBox(this);
        c->setObjectName(name);
        ui::prepareCombo(c, ui::ComboStyle::Dropdown);
        c->setMinimumContentsLength(12);
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        return c;
    };
    auto button = [this](const char* name, const QString& caption, const QString& tip = {}) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(q(name));
        if (!tip.isEmpty()) b->setToolTip(tip);
        return b;
    };
    // Pointers to the member pointers, so that the loop below can assign the members themselves.
    // The layout loop further down reads the same arrays, and index i means group i + 1 in all of
    // them.
    QLineEdit** names[] = {&txt_nama1, &txt_nama2, &txt_nama3, &txt_nama4};
    QLineEdit** ttls[] = {&txt_ttl1, &txt_ttl2, &txt_ttl3, &txt_ttl4};
    QComboBox** agamas[] = {&txt_agama1, &txt_agama2, &txt_agama3, &txt_agama4};
    QComboBox** kerjas[] = {&txt_kerja1, &txt_kerja2, &txt_kerja3, &txt_kerja4};
    QLineEdit** alamats[] = {&txt_alamat1, &txt_alamat2, &txt_alamat3, &txt_alamat4};
    // Every box goes into the letter's merge record, whole: each person's name, birth, religion,
    // work and address at these positions.
    const db::TableLayout& merge = layouts::officeAddressList();
    // One row for each group, in the column order name, birth, religion, work, address. Groups 2
    // to 4 are evenly spaced, six apart from 34, and writeLetter computes their positions by that
    // rule; group 1 has gaps and is written there position by position.
    const int merged[4][5] = {
        {8, 9, 11, 13, 15}, {34, 35, 36, 37, 38}, {40, 41, 42, 43, 44}, {46, 47, 48, 49, 50}};
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        *names[i] = ui::bindField(line(QStringLiteral("txt_nama") + n), merge, merged[i][0]);
        *ttls[i] = ui::bindField(line(QStringLiteral("txt_ttl") + n), merge, merged[i][1]);
        *agamas[i] = ui::bindField(combo(QStringLiteral("txt_agama") + n), merge, merged[i][2]);
        *kerjas[i] = ui::bindField(combo(QStringLiteral("txt_kerja") + n), merge, merged[i][3]);
        *alamats[i] = ui::bindField(line(QStringLiteral("txt_alamat") + n), merge, merged[i][4]);
    }
    txt_suami = ui::bindField(line(QStringLiteral("txt_suami")), merge, 76);
    txt_suami->setEnabled(false);
    Label29 = new QLabel(QStringLiteral("Nama"), this);
    Label29->setObjectName(QStringLiteral("Label29"));
    TXT_ORTU = ui::bindField(line(QStringLiteral("TXT_ORTU")), merge, 51);
    // Not bound because the text of this box is not what goes into the record: writeLetter reads
    // it as a date and puts a newly formatted, upper-case text at 53.
    Text2 = ui::notStored(line(QStringLiteral("Text2")));   // a date, printed in words
    Text1 = ui::bindField(line(QStringLiteral("Text1")), merge, 52);
    Text3 = ui::bindField(line(QStringLiteral("Text3")), merge, 54);
    l_kodesurat = new QLabel(this);
    l_kodesurat->setObjectName(QStringLiteral("l_kodesurat"));
    txt_nosurat = ui::notStored(line(QStringLiteral("txt_nosurat")));   // the letter's number
    txt_nosurat->setMaximumWidth(80);
    Label27 = new QLabel(this);
    Label27->setObjectName(QStringLiteral("Label27"));
    Command1 = button("Command1", QStringLiteral("Berlanjut"),
                      QStringLiteral("Melanjutkan ke perintah berikutnya [ke MS Word]"));
    Command2 = button("Command2", QStringLiteral("Kembali"));
    Command3 = button("Command3", QStringLiteral("Cari"));
    Command4 = button("Command4", QStringLiteral("Cari"));
    Command5 = button("Command5", QStringLiteral("Cari"));

    auto* root = new QVBoxLayout(this);
    const QString captions[] = {QStringLiteral("Data Calon Penganten Putri"), QStringLiteral("Bapak Penganten Putri"),
                                QStringLiteral("Ibu Pengantin Putri"), QStringLiteral("Data Calon Penganten Putra")};
    QGroupBox** frames[] = {&Frame1, &Frame2, &Frame3, &Frame4};
    // The buttons exist already, so plain pointers will do here. Group 1 has none, and the null
    // entry makes the layout loop leave its column empty.
    QPushButton* picks[] = {nullptr, Command3, Command4, Command5};
    auto cap = [this](const QString& t) { return new QLabel(t, this); };
    for (int i = 0; i < 4; ++i) {
        auto* g = new QGroupBox(captions[i], this);
        g->setObjectName(QStringLiteral("Frame") + QString::number(i + 1));
        *frames[i] = g;
        // Columns are caption, box, "Cari", caption, box; the address spans the last four. Adding
        // a control to this layout moves it from the form to the group box as its parent. Lookups
        // by object name still find it, because findChild searches the whole tree.
        auto* l = new QGridLayout(g);
        l->addWidget(cap(QStringLiteral("Nama")), 0, 0);
        l->addWidget(*names[i], 0, 1);
        if (picks[i]) l->addWidget(picks[i], 0, 2);
        l->addWidget(cap(QStringLiteral("Tempat, tgl lahir")), 0, 3);
        l->addWidget(*ttls[i], 0, 4);
        l->addWidget(cap(QStringLiteral("Agama")), 1, 0);
        l->addWidget(*agamas[i], 1, 1);
        l->addWidget(cap(QStringLiteral("Pekerjaan")), 1, 3);
        l->addWidget(*kerjas[i], 1, 4);
        l->addWidget(cap(QStringLiteral("Alamat")), 2, 0);
        l->addWidget(*alamats[i], 2, 1, 1, 4);
        // Only the first and last groups have a fourth row: the former spouse belongs to the
        // resident and the parent's name to the partner.
        if (i == 0) {
            l->addWidget(Label29, 3, 0);
            l->addWidget(txt_suami, 3, 1, 1, 4);
        } else if (i == 3) {
            l->addWidget(cap(QStringLiteral("Nama ORANG TUA")), 3, 0);
            l->addWidget(TXT_ORTU, 3, 1, 1, 4);
        }
        root->addWidget(g);
    }
    auto* bottom = new QHBoxLayout;
    auto* marriage = new QGroupBox(QString(), this);
    auto* ml = new QGridLayout(marriage);
    ml->addWidget(cap(QStringLiteral("Tanggal Pernikahan")), 0, 0);
    ml->addWidget(Text2, 0, 1);
    ml->addWidget(cap(QStringLiteral("Hari Pernikahan")), 1, 0);
    ml->addWidget(Text1, 1, 1);
    ml->addWidget(cap(QStringLiteral("Jam Pernikahan")), 2, 0);
    ml->addWidget(Text3, 2, 1);
    bottom->addWidget(marriage, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);
    buttons->addStretch(1);
    bottom->addLayout(buttons);
    root->addLayout(bottom);
    auto* number = new QHBoxLayout;
    number->addWidget(cap(QStringLiteral("No.Surat")));
    number->addWidget(l_kodesurat);
    number->addWidget(cap(QStringLiteral("/")));
    number->addWidget(txt_nosurat);
    number->addWidget(Label27);
    number->addStretch(1);
    root->addLayout(number);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    // Leaving this way writes nothing and takes no number, since both happen only in writeLetter.
    connect(Command2, &QPushButton::clicked, this, [this] { unload(); });
    connect(Command3, &QPushButton::clicked, this, [this] { openPicker(QStringLiteral("Ayahmanten")); });
    connect(Command4, &QPushButton::clicked, this, [this] { openPicker(QStringLiteral("Ibumanten")); });
    connect(Command5, &QPushButton::clicked, this, [this] { openPicker(QStringLiteral("MantenPutra")); });
}

void frm_datan::Form_Load() { resize(860, 760); }

// ---------------------------------------------------------------------------------------------
// Activation

void frm_datan::Form_Activate() {
    // The resident block the opener put in hand, kept for the letter.
    if (!opened_) {
        // The flag lets only the first activation copy the block. inHand() is shared with other
        // letter forms, so copying it again on a return from the picker could bring in fields that
        // belong to another letter.
        opened_ = true;
        block_ = residentmerge::inHand().fields;
    }
    // Asked for again at each activation, so the proposal follows numbers taken meanwhile. It
    // replaces whatever stands in the box, which costs nothing, as the letter does not read the
    // box.
    txt_nosurat->setText(letterproducers::proposal(JenisSurat::Lain1));
    // The index code and the area code have a step each, so when one file cannot be read the other
    // label is still filled.
    step([&] { l_kodesurat->setText(letternumber::indexCode(*openFile(dbfile::Desalog), {}, JenisSurat::Lain1)); });
    step([&] {
        auto st = openFile(dbfile::Setting);
        // Only the front row of the settings is used. A code of "474" in 2031 would show as "474
        // /2031"; without a row the label stays as it was.
        const auto rows = st->select(QString::fromUtf8(Setingan::Table), {}, {}, 1);
        if (!rows.empty())
            Label27->setText(db::textAt(rows.front().values(), Setingan::KodeSurat) + QStringLiteral(" /") +
                             QString::number(sys::today().year()));
    });
    // The religion and occupation lists, once per opening.
    if (listsFilled_) return;
    // Set before the reading, so a failed attempt is not repeated at each later activation. The
    // boxes then keep the text they have.
    listsFilled_ = true;
    step([&] {
        auto st = openFile(dbfile::Setting);
        for (int g = 1; g <= 4; ++g) {
            for (auto [box, src] : {std::pair{agama(g), lists::agama()}, std::pair{kerja(g), lists::pekerjaan()}}) {
                // The text is saved before the list is filled and set again afterwards, so that
                // filling cannot cost a value that the opener or the picker has already put in the
                // box.
                const QString shown = box->currentText();
                ui::fillCombo(box, *st, src);
                ui::setComboText(box, shown);
            }
        }
    });
}

// ---------------------------------------------------------------------------------------------
// Keys, the marriage date, the pickers

void frm_datan::moveFocus(QWidget* target) {
    // A missing, disabled or hidden target leaves the focus where it is. A control counts as
    // visible only while its form is shown, so a caller that may find the form hidden has to show
    // it first.
    if (target && target->isEnabled() && target->isVisible()) target->setFocus();
}

// Sets up two routes through the form that must stay in step: the Enter key, box by box, and the
// Tab order given to setEntryOrder. A new box has to be added to both.
void frm_datan::wireKeys() {
    // Enter arrives as a carriage return. The character is left unchanged, so the handler only
    // adds the move to the next control.
    const auto chain = [this](QWidget* box, QWidget* next) {
        ui::KeyHandlers::of(box)->onKeyPress([this, next](QChar& ch) {
            if (ch == QLatin1Char('\r')) moveFocus(next);
        });
    };
    for (int g = 1; g <= 4; ++g) {
        chain(nama(g), ttl(g));
        chain(ttl(g), agama(g));
        chain(agama(g), kerja(g));
        // Choosing an entry from the list moves on just as Enter does, here and for the occupation
        // below.
        ui::onComboClick(agama(g), [this, g] { moveFocus(kerja(g)); });
        chain(kerja(g), alamat(g));
        ui::onComboClick(kerja(g), [this, g] { moveFocus(alamat(g)); });
        // The last box of a group leads to the name of the next one. For group 4 the condition
        // picks TXT_ORTU, so nama(5), which would index past the array, is not evaluated.
        chain(alamat(g), g < 4 ? static_cast<QWidget*>(nama(g + 1)) : TXT_ORTU);
    }
    chain(TXT_ORTU, Text2);
    // The date box stands outside chain() because Enter must pass the check in Text2_Enter before
    // the focus moves. While the clerk types, the weekday appears as soon as the text reads as a
    // date; until then Text1 is left alone.
    ui::KeyHandlers::of(Text2)
        ->onKeyPress([this](QChar& ch) {
            if (ch == QLatin1Char('\r')) Text2_Enter();
        })
        ->onKeyUp([this](int&, int) {
            const QDate d = text::readDate(Text2->text());
            if (d.isValid()) Text1->setText(text::dayName(d).toUpper());
        });
    chain(Text1, Text3);
    chain(Text3, Command1);

    // Tab follows the Enter chain; a group's "Cari" button stands just ahead of its name box.
    QList<QWidget*> order;
    // Indexed by g - 1, with a null entry for group 1, which has no picker.
    const QList<QWidget*> picks = {nullptr, Command3, Command4, Command5};
    for (int g = 1; g <= 4; ++g) {
        if (picks[g - 1]) order << picks[g - 1];
        order << nama(g) << ttl(g) << agama(g) << kerja(g) << alamat(g);
    }
    order << TXT_ORTU << Text2 << Text1 << Text3 << Command1;
    setEntryOrder(order);
}

// Accepts the date only if text::readDate understands it. A wrong one brings the message and
// leaves both the text and the focus, so the clerk can correct it in place.
void frm_datan::Text2_Enter() {
    const QDate d = text::readDate(Text2->text());
    if (!d.isValid()) {
        ui::msgBox(QStringLiteral("Pengisian tanggal salah, ulangi lagi"), ui::Critical | ui::OKOnly,
                   QStringLiteral("ERROR TANGGAL"));
        return;
    }
    // The box is rewritten in the long form, and writeLetter reads it again with text::readDate.
    // The format chosen here therefore has to remain one that readDate understands.
    Text2->setText(text::format(d, QStringLiteral("dd mmmm yyyy")));
    Text1->setText(text::dayName(d).toUpper());
    moveFocus(Text1);
}

// Opens the shared resident picker and tells it through its l_index label for whom the search is;
// the choice comes back through serahOrangTua. If the picker cannot be had, nothing happens and
// the clerk can still type the person in.
void frm_datan::openPicker(const QString& mode) {
    step([&] {
        ui::Form* picker = menutargets::get(QStringLiteral("Frm_cari"));
        if (!picker) return;
        picker->show();
        if (auto* l = picker->findChild<QLabel*>(QStringLiteral("l_index"))) l->setText(mode);
    });
}

// Every box of the group is written, empty ones too.
void frm_datan::serahOrangTua(int group, const std::vector<QVariant>& row, const QString& addressLine) {
    // The title behind the name is added first and the one in front last. "Drs.", "Budi" and "SH"
    // give "Drs. Budi, SH"; an empty title adds neither comma nor space.
    QString name = db::textAt(row, P::Nama);
    if (!db::textAt(row, P::GelarBelakang).isEmpty()) name += QStringLiteral(", ") + db::textAt(row, P::GelarBelakang);
    if (!db::textAt(row, P::GelarDepan).isEmpty()) name = db::textAt(row, P::GelarDepan) + QLatin1Char(' ') + name;
    nama(group)->setText(name);
    ui::setComboText(agama(group), db::textAt(row, P::Agama));
    QDate born;
    // A row too short to hold the column leaves born invalid and is not read past its end. The
    // value may be a real date or ISO text such as 1980-05-17.
    if (P::TanggalLahir < int(row.size())) {
        const QVariant v = row[P::TanggalLahir];
        born = v.typeId() == QMetaType::QDate ? v.toDate() : QDate::fromString(db::asText(v), Qt::ISODate);
    }
    ttl(group)->setText(db::textAt(row, P::TempatLahir) + QStringLiteral(", ") +
                        text::format(born, QStringLiteral("dd mmmm yyyy")));
    ui::setComboText(kerja(group), db::textAt(row, P::Pekerjaan));
    alamat(group)->setText(addressLine);
    // The form must be visible before moveFocus, which ignores hidden controls.
    show();
    moveFocus(nama(group));
}

// ---------------------------------------------------------------------------------------------
// The letter

void frm_datan::Command1_Click() {
    // The order matters: check the template, write the rows, close the form, then merge. Checking
    // first means that a missing template costs no number.
    const QString templ = QString::fromUtf8(kTemplate);
    if (!common::templateReady(templ)) {
        ui::msgBox(QString::fromUtf8(kMissing), ui::Critical | ui::OKOnly, QStringLiteral("ERROR SYSTEM"));
        unload();
        return;
    }
    QString failure;
    office::MergeRecord letter;
    long long number = 0;
    // On failure the form stays open with everything typed, so the clerk can try again without
    // entering it anew.
    if (!writeLetter(&failure, &letter, &number)) {
        ui::msgBox(failure, ui::Critical | ui::OKOnly, QStringLiteral("ERROR SYSTEM"));
        return;
    }
    // From here on only locals and a new lookup of the main menu are used. All that the merge
    // needs has to be in letter, templ and number by now.
    unload();
    // The number is committed at this point, so the message handed over for a failed merge has to
    // name it as taken.
    common::wordMerge(templ, letter, QString::fromUtf8(kMissing), false, letternumber::takenNotMade(number));
    if (Menu_Utama* m = forms::find<Menu_Utama>()) m->setFormState(ui::WindowState::Minimized);
}

// The counter of the type, its log row and the merge record (the resident block of the opening
// and every field of this letter, empty where no value forms), in one transaction.
bool frm_datan::writeLetter(QString* failure, office::MergeRecord* letter, long long* number) {
    // One reading of the clock serves both the log row and the year at 19, so the two cannot fall
    // on different sides of midnight.
    const QDateTime now = sys::now();
    std::vector<QVariant> s;
    step([&] {
        const auto rows = openFile(dbfile::Setting)->select(QString::fromUtf8(Setingan::Table), {}, {}, 1);
        if (!rows.empty()) s = rows.front().values();
    });
    // The sex as the resident form shows it; the block's when that form is closed.
    QString kelamin = block_.count(10) ? db::asText(block_.at(10)) : QString();
    if (ui::Form* r = forms::findNamed("Frm_IsiPenduduk"))
        if (auto* k = r->findChild<QComboBox*>(QStringLiteral("txt_kelamin"))) kelamin = k->currentText();
    // Only the first letter counts, in either case: a text starting with L makes the partner
    // "Istri" and the resident "Suami", P the reverse. Anything else, an empty text included,
    // prints both words with a slash.
    const QString first = kelamin.left(1).toUpper();
    const QString partner = first == QLatin1String("L") ? QStringLiteral("Istri")
                            : first == QLatin1String("P") ? QStringLiteral("Suami")
                                                          : QStringLiteral("Istri/Suami");
    const QString self = first == QLatin1String("L") ? QStringLiteral("Suami")
                         : first == QLatin1String("P") ? QStringLiteral("Istri")
                                                       : QStringLiteral("Suami/Istri");
    const QDate married = text::readDate(Text2->text());
    // Declared outside the try so that the handler can pass it on; it is still 0 when the failure
    // came before a number was taken.
    long long nomor = 0;
    try {
        auto d = openFile(dbfile::Desalog);
        // The merge file is attached to the connection of the letter log, so that the counter, the
        // log row and the merge record fall under one transaction. It is done before that
        // transaction begins.
        d->attach(sys::mapPath(QString::fromUtf8(dbfile::Keterangan)), QStringLiteral("merge"));
        const std::optional<int> counter = letternumber::counterChoice(*d, {}, JenisSurat::Lain1);
        // No counter set for this letter type is refused before the transaction starts, so there
        // is nothing to undo.
        if (!counter) {
            *failure = kNotMade + QStringLiteral("Pengaturan nomor surat \"Permohonan Nikah (Model N)\" tidak menunjuk penghitung 1 sampai 23.");
            return false;
        }
        db::Transaction tx(*d);
        nomor = letternumber::take(
            *d, {}, *counter,
            QStringLiteral("Persyaratan Nikah ") + txt_nama1->text() + QStringLiteral(" + ") + txt_nama4->text(),
            *counter, now);
        // Works on a copy: positions not put below keep the resident's value, and block_ itself
        // stays as it was for another try after a failure.
        residentmerge::Fields f = block_;
        const auto put = [&](int pos, const QVariant& v) { f[pos] = v; };
        put(5, db::textAt(s, Setingan::KepalaDesa));
        put(6, QString::number(nomor));
        put(8, txt_nama1->text());
        put(9, txt_ttl1->text());
        put(10, kelamin);
        put(11, txt_agama1->currentText());
        put(13, txt_kerja1->currentText());
        put(15, txt_alamat1->text());
        put(29, db::textAt(s, Setingan::AwalanKepalaDesa));
        // The number's area code and year as the form shows them beside the number.
        put(19, now.date().year());
        put(33, db::textAt(s, Setingan::KodeSurat));
        for (int g = 2; g <= 4; ++g) {
            // Group 3, for example, gives 34 + 1 * 6 = 40 and fills 40 to 44. The sixth position
            // of each step, such as 39 or 45, is not touched here.
            const int base = 34 + (g - 2) * 6;   // 34, 40, 46
            put(base, nama(g)->text());
            put(base + 1, ttl(g)->text());
            put(base + 2, agama(g)->currentText());
            put(base + 3, kerja(g)->currentText());
            put(base + 4, alamat(g)->text());
        }
        put(51, TXT_ORTU->text());
        put(52, Text1->text());
        // An unreadable date does not stop the letter; the position is written empty, so no
        // earlier date can remain in it.
        put(53, married.isValid() ? text::format(married, QStringLiteral("DD MMMM YYYY")).toUpper() : QString());
        put(54, Text3->text());
        put(70, letternumber::indexCode(*d, {}, JenisSurat::Lain1));
        put(71, db::textAt(s, Setingan::NIPKepalaDesa));
        // Written whether or not the opener enabled the box; a disabled box still gives its text.
        put(76, txt_suami->text());
        put(77, partner);
        put(78, self);
        *letter = residentmerge::write(*d, QStringLiteral("merge"), f);
        // Last of all the writing. If the commit throws, *letter is already filled but the result
        // is false, so the caller may use it only after true.
        tx.commit();
        *number = nomor;
        return true;
    } catch (const db::Error& e) {
        *failure = db::failureText({kNotMade, {}, letternumber::mayBeTaken(nomor)}, e);
    }
    // Reached only by way of the handler above. Exceptions other than db::Error are not turned
    // into a message and pass to the caller.
    return false;
}
