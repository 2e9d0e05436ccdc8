/*
 * Edits the office's own settings row: its region names, address, letter codes and officials. row_
 * fills the boxes in Form_Load, and saveBound writes them back when the form loses focus or
 * closes. The four region names live in hidden text boxes, each behind a pick list; choosing a
 * name or entering a code updates the text box first, then its partner and the lists below it.
 * KodLok is the centre of this cascade and runs whenever Text1 or Text2 changes, even while the
 * row is being loaded. The buttons at the foot and in the middle open related settings forms or
 * start a separate program.
 */
#include "settings/frm_setsystem.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Layouts.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Launcher.h"
#include "platform/sys/Paths.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Combo.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keys.h"
#include "settings/frm_Setbackupfile.h"
#include "shell/MenuTargets.h"
#include "shell/Menu_Utama.h"

namespace {

namespace KW = wilayah::KodeWilayah;
// A marker rather than a name: the constructor puts it into Combo4, and KodLok takes it as the
// sign that the province list has not been filled yet.
const QString kDesign4 = QStringLiteral("Combo4");

// Opens the file anew at each call, so callers hold a database only as long as their own statement
// or variable lasts.
db::DatabasePtr open(const char* file) { return db::Database::open(sys::mapPath(QString::fromUtf8(file))); }
bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
// Province and regency codes are compared by their numeric value ("07" is "7").
bool sameNumber(const QString& a, const QString& b) {
    // The blank test keeps a row without a code from matching on a numeric value of nothing. "07"
    // and " 7" are equal here, which a text comparison would deny.
    return !a.trimmed().isEmpty() && text::val(a) == text::val(b);
}

// The parent owns the control. The object name matters beyond display, since forms here look up
// each other's controls by it, as Command3_Click does.
QLineEdit* lineEdit(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromUtf8(name));
    return e;
}
QComboBox* comboBox(QWidget* parent, const char* name) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromUtf8(name));
    ui::prepareCombo(c, ui::ComboStyle::Dropdown);
    return c;
}
// Plain captions in the grid pass no name; the labels kept as members do, because their text is
// replaced later.
QLabel* label(QWidget* parent, const QString& caption, const char* name = nullptr) {
    auto* l = new QLabel(caption, parent);
    if (name) l->setObjectName(QString::fromUtf8(name));
    return l;
}
void setText(QComboBox* box, const QString& text) { ui::setComboText(box, text); }

}  // namespace

// Works in a fixed order: controls, layout, events, and last the bound row. The handlers and
// bound() use the member pointers, so these must all be set before either comes into play.
frm_setsystem::frm_setsystem() {
    setObjectName(QStringLiteral("frm_setsystem"));
    setCaption(QStringLiteral("Seting"));

    Label1 = label(this, QStringLiteral("Propinsi"), "Label1");
    Label2 = label(this, QStringLiteral("Kabupaten"), "Label2");
    Label3 = label(this, QStringLiteral("Kecamatan"), "Label3");
    Label4 = label(this, QStringLiteral("Desa"), "Label4");
    // The region codes are shown beside the names (no table keeps them here); each pick list
    // hands its name to the bound box behind it.
    l_kprop = ui::notStored(lineEdit(this, "l_kprop"));
    l_kkab = ui::notStored(lineEdit(this, "l_kkab"));
    l_kkec = ui::notStored(lineEdit(this, "l_kkec"));
    l_kdes = ui::notStored(lineEdit(this, "l_kdes"));
    // The layout field is attached to the pick list, but bound() lists Text1 to Text4 and not
    // Combo4 to Combo7. A chosen name therefore reaches the settings row through the hidden box
    // that the click handler fills.
    Combo4 = ui::bindField(comboBox(this, "Combo4"), layouts::setingan(), Setingan::Propinsi);
    Combo5 = ui::bindField(comboBox(this, "Combo5"), layouts::setingan(), Setingan::Kabupaten);
    Combo6 = ui::bindField(comboBox(this, "Combo6"), layouts::setingan(), Setingan::Kecamatan);
    Combo7 = ui::bindField(comboBox(this, "Combo7"), layouts::setingan(), Setingan::Desa);
    // Put in before the events are connected, so the marker can't be taken for a choice by
    // Combo4_Click.
    Combo4->setEditText(kDesign4);
    Text1 = lineEdit(this, "Text1");
    Text2 = lineEdit(this, "Text2");
    Text3 = lineEdit(this, "Text3");
    Text4 = lineEdit(this, "Text4");
    // The pick list stands in front of its bound box.
    for (QLineEdit* t : {Text1, Text2, Text3, Text4}) t->hide();
    for (QLineEdit* c : {l_kprop, l_kkab, l_kkec, l_kdes}) c->setMaximumWidth(70);

    Text5 = lineEdit(this, "Text5");
    Text6 = lineEdit(this, "Text6");
    Text7 = lineEdit(this, "Text7");
    Text24 = lineEdit(this, "Text24");
    Text15 = lineEdit(this, "Text15");
    Text15->setToolTip(QStringLiteral("Kode Desa"));
    Text23 = lineEdit(this, "Text23");
    Text23->setToolTip(QStringLiteral("Kode Kecamatan"));
    Text8 = lineEdit(this, "Text8");
    Text9 = lineEdit(this, "Text9");
    Text10 = lineEdit(this, "Text10");
    Text11 = lineEdit(this, "Text11");
    Text12 = lineEdit(this, "Text12");
    Text13 = lineEdit(this, "Text13");
    Text14 = lineEdit(this, "Text14");
    Text16 = lineEdit(this, "Text16");
    Text17 = lineEdit(this, "Text17");
    Text18 = lineEdit(this, "Text18");
    Text19 = lineEdit(this, "Text19");
    Text20 = lineEdit(this, "Text20");
    Text21 = lineEdit(this, "Text21");
    Text22 = lineEdit(this, "Text22");
    Combo2 = comboBox(this, "Combo2");
    // The blank entry stands for no prefix; it is two spaces, not an empty string.
    ui::setComboItems(Combo2, {QStringLiteral("  "), QStringLiteral("Pj")});
    Combo2->setMaximumWidth(60);
    Label8 = label(this, QStringLiteral("Kades/Lurah"), "Label8");
    Label17 = label(this, QStringLiteral("/"), "Label17");
    Combo1 = ui::notStored(comboBox(this, "Combo1"));   // the terms are shown, not changed here
    Combo1->setToolTip(QStringLiteral("Istilah Instansi Pengguna"));
    // Built-in terms that serve until Form_Activate finds a non-empty list in the database; they
    // remain if that read fails.
    ui::setComboItems(Combo1, {QStringLiteral("Desa"), QStringLiteral("Kampung"),
                               QStringLiteral("Kelurahan"), QStringLiteral("Banjar")});
    Combo3 = ui::notStored(comboBox(this, "Combo3"));
    Combo3->setToolTip(QStringLiteral("Istilah Instansi Pengguna"));
    auto button = [this](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromUtf8(name));
        return b;
    };
    Command1 = button("Command1", "Seting Backup File");
    Command2 = button("Command2", "Pengaturan Tampilan Menu Utama");
    Command3 = button("Command3", "Merubah seting Default KTP");
    Command4 = button("Command4", "Merubah seting Default KK");
    Command5 = button("Command5", "Mengatur Penunjuk KOP surat");

    // --- Layout, row by row ---
    auto* root = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    int r = 0;
    // One line for each region level: caption, code, pick list and hidden name box. The last two
    // are put into the same grid cells, which works because the text box is hidden.
    const std::tuple<QLabel*, QLineEdit*, QComboBox*, QLineEdit*> regions[] = {
        {Label1, l_kprop, Combo4, Text1}, {Label2, l_kkab, Combo5, Text2},
        {Label3, l_kkec, Combo6, Text3}, {Label4, l_kdes, Combo7, Text4}};
    for (const auto& [lab, code, pick, text] : regions) {
        g->addWidget(lab, r, 0);
        g->addWidget(code, r, 1);
        g->addWidget(pick, r, 2, 1, 3);
        g->addWidget(text, r, 2, 1, 3);
        ++r;
    }
    g->addWidget(label(this, QStringLiteral("Sebagai baris kop bawah")), r, 0);
    // r counts the grid rows. It is raised in the last call that places something on a row, so a
    // control added to a row has to go before the call with r++.
    g->addWidget(Text5, r++, 1, 1, 4);
    g->addWidget(label(this, QStringLiteral("Alamat Lengkap")), r, 0);
    g->addWidget(Text6, r++, 1, 1, 4);
    g->addWidget(label(this, QStringLiteral("Kodepos")), r, 0);
    g->addWidget(Text7, r, 1, 1, 2);
    g->addWidget(label(this, QStringLiteral("Nomor Telpon")), r, 3);
    g->addWidget(Text24, r++, 4);
    auto* kopButtons = new QHBoxLayout;
    for (QPushButton* b : {Command3, Command4, Command5}) kopButtons->addWidget(b);
    g->addLayout(kopButtons, r++, 0, 1, 5);
    auto* surat = new QHBoxLayout;
    surat->addWidget(label(this, QStringLiteral("470/         /")));
    surat->addWidget(Text15);
    surat->addWidget(Label17);
    g->addWidget(label(this, QStringLiteral("Kode Desa dlm Surat Menyurat")), r, 0);
    g->addLayout(surat, r++, 1, 1, 4);
    g->addWidget(label(this, QStringLiteral("Kode Wilayah Kecamatan")), r, 0);
    g->addWidget(Text23, r, 1, 1, 2);
    g->addWidget(label(this, QStringLiteral("Istilah Instansi")), r, 3);
    g->addWidget(Combo1, r++, 4);
    g->addWidget(label(this, QStringLiteral("Istilah Wilayah Bagian")), r, 3);
    g->addWidget(Combo3, r++, 4);
    QFont bold = font();
    bold.setBold(true);
    const char* headers[] = {"Jabatan", "Nama", "NIP / NIAP"};
    for (int i = 0; i < 3; ++i) {
        QLabel* h = label(this, QString::fromUtf8(headers[i]));
        h->setFont(bold);
        // Spreads the three headings over the five-column grid: 0, 1 and 2 go to columns 0, 2 and
        // 4, above the columns that the officials' rows use.
        g->addWidget(h, r, i == 0 ? 0 : (i == 1 ? 2 : 4));
    }
    ++r;
    auto* kades = new QHBoxLayout;
    kades->addWidget(Label8);
    kades->addWidget(Combo2);
    g->addLayout(kades, r, 0, 1, 2);
    g->addWidget(Text8, r, 2, 1, 2);
    g->addWidget(Text16, r++, 4);
    // Box numbers don't follow the order on screen: Text14 stands for Kesra and Text12 for Umum.
    // The pairs must agree with bound(), or a name would be stored under another office.
    const std::tuple<const char*, QLineEdit*, QLineEdit*> officials[] = {
        {"Sekretaris Desa", Text9, Text17}, {"Kaur Pemerintahan", Text10, Text18},
        {"Kaur Keuangan", Text11, Text19}, {"Kaur Kesra", Text14, Text20},
        {"Kaur Pembangunan", Text13, Text21}, {"Kaur Umum", Text12, Text22}};
    for (const auto& [caption, name, nip] : officials) {
        g->addWidget(label(this, QString::fromUtf8(caption)), r, 0, 1, 2);
        g->addWidget(name, r, 2, 1, 2);
        g->addWidget(nip, r++, 4);
    }
    g->setColumnStretch(2, 2);
    g->setColumnStretch(4, 1);
    g->setColumnMinimumWidth(4, 170);
    root->addLayout(g);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Command1);
    bottom->addWidget(Command2);
    root->addLayout(bottom);
    resize(680, 640);

    // --- Events ---
    connect(Text1, &QLineEdit::textChanged, this, [this] { KodLok(); });
    connect(Text2, &QLineEdit::textChanged, this, [this] { KodLok(); });
    ui::onComboClick(Combo4, [this] { Combo4_Click(); });
    ui::onComboClick(Combo5, [this] { Combo5_Click(); });
    ui::onComboClick(Combo6, [this] { Combo6_Click(); });
    ui::onComboClick(Combo7, [this] { Combo7_Click(); });
    for (QLineEdit* code : {l_kprop, l_kkab, l_kkec, l_kdes}) {
        // Enter looks up the name for the code and then blanks the character so that it isn't
        // handled further. For province and regency the pick list is afterwards set from the
        // hidden box on any key, not just Enter; the two lower levels set theirs inside kodeEnter.
        ui::KeyHandlers::of(code)->onKeyPress([this, code](QChar& ch) {
            if (ch == u'\r') {
                kodeEnter(code);
                ch = QChar();
            }
            if (code == l_kprop) setText(Combo4, Text1->text());
            if (code == l_kkab) setText(Combo5, Text2->text());
        });
    }
    // Both mouse choice and released keys lead to the refusal, because an editable box can be
    // changed either way.
    for (QComboBox* term : {Combo1, Combo3}) {
        ui::onComboClick(term, [this, term] { istilahDiubah(term); });
        ui::KeyHandlers::of(term)->onKeyUp([this, term](int&, int) { istilahDiubah(term); });
    }
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    // Built from bound(), the same table that saveBound walks, so what is loaded and what is saved
    // can't drift apart.
    std::vector<common::BoundRow::Box> boxes;
    for (const auto& [w, field] : bound()) boxes.push_back({w, field});
    row_ = common::BoundRow(layouts::setingan(), std::move(boxes));
}

frm_setsystem::~frm_setsystem() = default;

// The single list of which box holds which settings field. A new stored control has to be added
// here, otherwise it is neither filled nor written. The codes l_kprop to l_kdes and the terms
// Combo1 and Combo3 are absent on purpose of their marking as not stored.
std::vector<std::pair<QWidget*, int>> frm_setsystem::bound() const {
    using namespace Setingan;
    return {{Text1, Propinsi}, {Text2, Kabupaten}, {Text3, Kecamatan}, {Text4, Desa},
            {Text5, DesaKop4}, {Text6, AlamatDesa}, {Text7, KodePos}, {Text24, Setingan::Telepon},
            {Text15, KodeSurat}, {Text23, KodeWilayah}, {Combo2, AwalanKepalaDesa},
            {Text8, KepalaDesa}, {Text16, NIPKepalaDesa}, {Text9, Sekdes}, {Text17, NIPCarik},
            {Text10, KabagKependudukan}, {Text18, NIPPemerintahan}, {Text11, KabagKeuangan},
            {Text19, NIPKeuangan}, {Text14, KabagKesejahteraan}, {Text20, NIPKesra},
            {Text13, KabagPembangunan}, {Text21, NIPPembangunan}, {Text12, KaurUmum},
            {Text22, NIPUmum}};
}

// Expects a line edit or a combo box. The cast is unchecked, so bound() must not hold another kind
// of widget; at present Combo2 is its one combo box.
static QString boxText(QWidget* w) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    return static_cast<QComboBox*>(w)->currentText();
}

// Clears the results of an earlier load first, since loadFailure_ and damaged_ later steer
// saveBound and Form_Unload.
void frm_setsystem::Form_Load() {
    loadFailure_.clear();
    damaged_ = false;
    // Text1 and Text2 run KodLok as the row fills them.
    try {
        row_.show(*open(dbfile::Setting), QString::fromUtf8(Setingan::Table));
    } catch (const std::exception& e) {
        // A settings row of a damaged or older file is told and then left alone: the form shows it
        // no further and writes nothing back.
        damaged_ = ui::reportIfDamaged(e);
        // The text is kept because the failure matters again later: saveBound gives it as the
        // reason if the user has typed something that can't be stored.
        loadFailure_ = QString::fromUtf8(e.what());
        row_.setShown({});
    }
}

// Only the boxes changed since they were filled (typed, or set by the cascade) are written, as
// a bound box does, and only while their fields hold what the boxes showed: a field another form
// changed meanwhile keeps its new value, and one the user changed too is told.
bool frm_setsystem::saveBound() {
    // Returns true if nothing had to be written or the write succeeded, and false after a message
    // has been shown, so callers don't report again. All bound boxes are collected, changed or
    // not, and row_ sorts out what to write.
    std::vector<std::pair<int, QVariant>> boxes;
    bool changed = false;
    for (const auto& [w, field] : bound()) {
        boxes.emplace_back(field, boxText(w));
        changed = changed || row_.changed({w, field});
    }
    // Leaves before any file is opened, which keeps the call cheap enough to run at each loss of
    // focus.
    if (!changed) return true;
    // The reason is either the load error kept by Form_Load or, when the load raised none, a table
    // without rows.
    if (row_.empty()) {
        // No row to write into: what was typed stays in the boxes, and the user is told why.
        const QString why = !loadFailure_.isEmpty()
                                ? loadFailure_
                                : QString::fromUtf8(dbfile::Setting) + QStringLiteral(": tabel ") +
                                      QString::fromUtf8(Setingan::Table) + QStringLiteral(" kosong");
        ui::msgBox(QStringLiteral("Maaf, seting tidak tersimpan:\n") + why, ui::Critical,
                   QStringLiteral("Kesalahan"));
        return false;
    }
    try {
        // A false result is a collision and not an error: a field changed here was changed
        // elsewhere too. It falls through to the common return false below the catch.
        if (row_.save(*open(dbfile::Setting), QString::fromUtf8(Setingan::Table), boxes)) return true;
        ui::msgBox(QStringLiteral("Maaf, seting tidak tersimpan:\n") + common::BoundRow::collisionText(),
                   ui::Critical, QStringLiteral("Kesalahan"));
    } catch (const std::exception& e) {
        // A row changed elsewhere says itself that nothing was saved.
        ui::msgBox(dynamic_cast<const db::RowChanged*>(&e)
                       ? QString::fromUtf8(e.what())
                       : db::failureText(QStringLiteral("Maaf, seting tidak tersimpan:\n"), e),
                   ui::Critical, QStringLiteral("Kesalahan"));
    }
    return false;
}

// A failed write keeps the form open with what was typed, so it can be saved once the file is
// free again; a damaged or older settings file never takes it, so the form closes after saying so.
void frm_setsystem::Form_Unload(int& cancel) {
    // Three outcomes: a successful or needless save closes the form; a failed one with a sound
    // file sets cancel and keeps it open; a failed one with damaged_ set lets it close, since
    // trying again could not help.
    if (!saveBound() && !damaged_) cancel = 1;
}

// The form leaves the main window usable: what was typed is in the row before the user works
// elsewhere, and is not lost when the program is ended from there with this form still open.
void frm_setsystem::Form_Deactivate() { saveBound(); }

// Runs at each return to the form. Captions and terms are refreshed every time because they come
// from the main window and the database, while the region codes are looked up only once.
void frm_setsystem::Form_Activate() {
    Label17->setText(QStringLiteral("/") + QString::number(sys::today().year()));
    // If the main window isn't found, the captions given in the constructor stay.
    if (Menu_Utama* menu = forms::find<Menu_Utama>()) {
        Label1->setText(menu->toolbar4(7));
        Label2->setText(menu->toolbar4(5));
        Label3->setText(menu->toolbar4(2));
        Label4->setText(menu->panel(14));
        Label8->setText(menu->panel(15));
    }
    try {
        auto vezi = open(dbfile::VeziZode);
        const QStringList desa = ui::listEntries(*vezi, {QString::fromUtf8(Isdes::Table), Isdes::Istilah});
        // An empty table keeps the entries already in the list, so the box isn't left without a
        // choice.
        if (!desa.isEmpty()) ui::setComboItems(Combo1, desa);
        const QStringList dusun = ui::listEntries(*vezi, {QString::fromUtf8(Isdus::Table), Isdus::Istilah});
        if (!dusun.isEmpty()) ui::setComboItems(Combo3, dusun);
    } catch (const std::exception& e) {
        ui::reportIfDamaged(e);
    }
    // Comes after the lists are filled, so that the terms in force are what the boxes finally
    // show, whatever the refill did to their text.
    if (Menu_Utama* menu = forms::find<Menu_Utama>()) {
        setText(Combo1, menu->panel(14));
        setText(Combo3, menu->panel(13));
    }
    // The region codes follow the names shown when the form opens; afterwards every change of
    // a name brings its code, and coming back to the form keeps a code the clerk typed.
    if (codesShown_) return;
    // Set before the call, so the lookup belongs to the first activation even if it finds nothing.
    codesShown_ = true;
    KodLok();
}

// The region file is optional. Without it the district and village steps are skipped, and callers
// test this first because kodeWilayah opens the file without asking.
bool frm_setsystem::haveKodeWilayah() const {
    return sys::fileExists(QString::fromUtf8(dbfile::DesaDbsSet));
}

// Rows of Kode_Wilayah whose first `fields` names equal Text1.. (letter case ignored).
std::vector<db::Row> frm_setsystem::kodeWilayah(int fields) const {
    // The loop index serves both as column number and as index into names, so the first four
    // columns must be province, regency, district and village in that order. With fields 2 the
    // filter is column 0 = Text1 and column 1 = Text2, giving all villages of the regency; more
    // than 4 would run past the array.
    const QLineEdit* names[] = {Text1, Text2, Text3, Text4};
    db::Criteria c;
    for (int i = 0; i < fields; ++i) c.and_(i, db::Op::EqNoCase, names[i]->text());
    return open(dbfile::DesaDbsSet)->select(QString::fromUtf8(KW::Table), c);
}

// Finds the codes for the names in the hidden boxes and brings the pick lists into line with them.
// Province goes first because the regency list is filtered by the code it leaves in l_kprop. An
// error ends the whole pass, so later levels keep what they showed.
void frm_setsystem::KodLok() {
    try {
        if (!Text1->text().isEmpty()) {
            // Emptied before the search, so a name missing from the table ends with no code
            // instead of the code of the previous name.
            l_kprop->clear();
            // Read before the loop and before Combo4 is given the name further down; after that
            // the marker is gone and later passes leave the list alone.
            const bool fill = Combo4->currentText() == kDesign4;
            QStringList names;
            for (const auto& row : open(dbfile::Settatik)->select(QString::fromUtf8(wilayah::Propinsi::Table))) {
                const QString name = db::asText(row[wilayah::Propinsi::Nama]);
                if (sameName(name, Text1->text())) l_kprop->setText(db::asText(row[wilayah::Propinsi::Kode]));
                names << name;
            }
            if (fill) ui::setComboItems(Combo4, names);
        }
        if (!Text2->text().isEmpty()) {
            auto setting = open(dbfile::Setting);
            // Same pattern as for the province, except that the sign for an unfilled list is an
            // empty Combo5.
            l_kkab->clear();
            const bool fill = Combo5->currentText().isEmpty();
            QStringList names;
            for (const auto& row : setting->select(QString::fromUtf8(lookup::Kabupaten::Table))) {
                const QString name = db::asText(row[lookup::Kabupaten::Nama]);
                if (sameName(name, Text2->text())) l_kkab->setText(db::asText(row[lookup::Kabupaten::Kode]));
                // Keeps the regencies of the current province only. With "33" in l_kprop a row of
                // province 33 is added and one of 34 is not; with no province code found, the
                // filter has no real code to match.
                if (sameNumber(db::asText(row[lookup::Kabupaten::KodePropinsi]), l_kprop->text()))
                    names << name;
            }
            if (fill) ui::setComboItems(Combo5, names);
        }
        // The pick lists stand in front, so they have to repeat the hidden names after each
        // change; this also replaces the marker in Combo4.
        setText(Combo4, Text1->text());
        setText(Combo5, Text2->text());
        setText(Combo6, Text3->text());
        // An existing district code is left alone, which is what preserves a code typed by the
        // clerk. The test is made once, so filling the box in the first round doesn't stop the
        // loop.
        if (l_kkec->text().isEmpty() && haveKodeWilayah()) {
            // Three names select one row for each village of the district. The district code is
            // the same in them, whereas the village code is taken only from the row whose village
            // equals Text4.
            for (const auto& row : kodeWilayah(3)) {
                l_kkec->setText(db::asText(row[KW::KodeKecamatan]));
                setText(Combo7, Text4->text());
                if (sameName(db::asText(row[KW::Desa]), Text4->text()))
                    l_kdes->setText(db::asText(row[KW::KodeDesa]));
            }
        }
    } catch (const std::exception& e) {
        ui::reportIfDamaged(e);
    }
}

// Takes over the chosen province, then rebuilds the regency list for it. The order counts: KodLok
// must have set l_kprop before the rows are filtered by it.
void frm_setsystem::Combo4_Click() {
    Text1->setText(Combo4->currentText());
    // A different name has already run KodLok through textChanged; this call covers choosing the
    // name that Text1 held before, which gives no signal.
    KodLok();
    // Must follow KodLok, which writes the old regency name back into Combo5.
    Combo5->clear();
    Combo5->setEditText(QString());
    try {
        if (!Text2->text().isEmpty()) {
            // The old regency code belongs to the former province and would be misleading beside
            // the new one.
            l_kkab->clear();
            QStringList names;
            for (const auto& row : open(dbfile::Setting)->select(QString::fromUtf8(lookup::Kabupaten::Table)))
                if (sameNumber(db::asText(row[lookup::Kabupaten::KodePropinsi]), l_kprop->text()))
                    names << db::asText(row[lookup::Kabupaten::Nama]);
            ui::setComboItems(Combo5, names);
        }
    } catch (const std::exception& e) {
        ui::reportIfDamaged(e);
    }
}

// Stores the regency and refreshes its code through KodLok, then offers its districts if the
// region file is present.
void frm_setsystem::Combo5_Click() {
    Text2->setText(Combo5->currentText());
    KodLok();
    if (!haveKodeWilayah()) return;
    try {
        QStringList districts;
        for (const auto& row : kodeWilayah(2)) {
            const QString name = db::asText(row[KW::Kecamatan]);
            // The rows are one for each village, so a district name comes many times. Comparing
            // with the last name alone removes neighbours: A, A, B gives A, B, but A, B, A would
            // keep both A. It relies on the rows of a district standing together.
            if (districts.isEmpty() || districts.back() != name) districts << name;
        }
        ui::setComboItems(Combo6, districts);
    } catch (const std::exception& e) {
        ui::reportIfDamaged(e);
    }
}

// Text3 doesn't start KodLok, so this handler sets the district code itself, in the same pass that
// gathers the villages.
void frm_setsystem::Combo6_Click() {
    Text3->setText(Combo6->currentText());
    if (!haveKodeWilayah()) return;
    try {
        QStringList villages;
        for (const auto& row : kodeWilayah(3)) {
            // Written once for each row; the rows share one district, so the repetition doesn't
            // change the result.
            l_kkec->setText(db::asText(row[KW::KodeKecamatan]));
            const QString name = db::asText(row[KW::Desa]);
            if (villages.isEmpty() || villages.back() != name) villages << name;
        }
        ui::setComboItems(Combo7, villages);
    } catch (const std::exception& e) {
        ui::reportIfDamaged(e);
    }
}

// With all four names as filter the rows narrow down to the chosen village, whose code is then
// shown.
void frm_setsystem::Combo7_Click() {
    Text4->setText(Combo7->currentText());
    if (!haveKodeWilayah()) return;
    try {
        for (const auto& row : kodeWilayah(4)) l_kdes->setText(db::asText(row[KW::KodeDesa]));
    } catch (const std::exception& e) {
        ui::reportIfDamaged(e);
    }
}

// The reverse of the click handlers: takes the code typed in the given box and finds its name.
// Each level relies on the names above it, so codes are meant to be entered from province down to
// village.
void frm_setsystem::kodeEnter(QLineEdit* box) {
    try {
        if (box == l_kprop) {
            // Compared by value, so typing "7" finds a province stored as "07". Setting Text1 to a
            // new name then starts KodLok, which replaces the typed text with the stored form of
            // the code.
            for (const auto& row : open(dbfile::Settatik)->select(QString::fromUtf8(wilayah::Propinsi::Table)))
                if (sameNumber(db::asText(row[wilayah::Propinsi::Kode]), l_kprop->text()))
                    Text1->setText(db::asText(row[wilayah::Propinsi::Nama]));
        } else if (box == l_kkab) {
            // A regency code is tested together with its province, because the number alone may
            // occur in more than one of them.
            for (const auto& row : open(dbfile::Setting)->select(QString::fromUtf8(lookup::Kabupaten::Table)))
                if (sameNumber(db::asText(row[lookup::Kabupaten::KodePropinsi]), l_kprop->text()) &&
                    sameNumber(db::asText(row[lookup::Kabupaten::Kode]), l_kkab->text()))
                    Text2->setText(db::asText(row[lookup::Kabupaten::Nama]));
        } else if (box == l_kkec && haveKodeWilayah()) {
            QStringList villages;
            // Only province and regency are used as filter, since the district is what is being
            // looked for. Its code is compared as text, unlike the two levels above: "07" and "7"
            // are different here.
            for (const auto& row : kodeWilayah(2)) {
                if (!sameName(db::asText(row[KW::KodeKecamatan]), l_kkec->text())) continue;
                Text3->setText(db::asText(row[KW::Kecamatan]));
                const QString name = db::asText(row[KW::Desa]);
                if (villages.isEmpty() || villages.back() != name) villages << name;
            }
            // The list is replaced even if no district matched and is then empty; Combo6 is set
            // from Text3, which in that case still has its earlier name.
            ui::setComboItems(Combo7, villages);
            setText(Combo6, Text3->text());
        } else if (box == l_kdes && haveKodeWilayah()) {
            // The village code is looked up within the district named in Text3, again as text, and
            // a match updates the hidden box and the pick list together.
            for (const auto& row : kodeWilayah(3)) {
                if (!sameName(db::asText(row[KW::KodeDesa]), l_kdes->text())) continue;
                Text4->setText(db::asText(row[KW::Desa]));
                setText(Combo7, Text4->text());
            }
        }
    } catch (const std::exception& e) {
        ui::reportIfDamaged(e);
    }
}

// Refuses the change by message and colour; the text in the box isn't restored at once. It has no
// lasting effect because neither box is in bound(), and the next activation sets both terms again
// from the main window, if that is found.
void frm_setsystem::istilahDiubah(QComboBox* box) {
    ui::msgBox(QStringLiteral("Maaf, Perubahan seting ini terproteksi programer"), ui::OKOnly);
    box->setStyleSheet(QStringLiteral("color: rgb(255, 192, 128);"));
}

void frm_setsystem::Command1_Click() { forms::get<frm_Setbackupfile>()->show(); }

// The program is looked for first, and without it the button does nothing.
void frm_setsystem::Command2_Click() {
    const QString tool = QStringLiteral("Tampilset.dll");
    if (sys::fileExists(tool))
        sys::Launcher::instance().startProgram(tool, {}, sys::WindowStyle::Maximized);
}

// Reuses the form for KK numbers for KTP numbers by changing its captions and values before it is
// shown. The controls are found by name and each one is tested, so a control that isn't there is
// skipped. The codes are joined as text, which keeps leading zeros: "33", "07" and "12" give
// "330712".
void frm_setsystem::Command3_Click() {
    ui::Form* f = menutargets::get(QStringLiteral("Frm_SetingKK"));
    if (!f) return;
    if (auto* l = f->findChild<QLabel*>(QStringLiteral("l_defa"))) l->setText(QStringLiteral("Default KTP"));
    if (auto* t = f->findChild<QLineEdit*>(QStringLiteral("Text1"))) {
        // Makes the box usable and gives it the look of a normal input field, dropping any style
        // sheet it had.
        t->setEnabled(true);
        t->setFrame(true);
        t->setStyleSheet(QString());
    }
    if (auto* l = f->findChild<QLabel*>(QStringLiteral("Label1")))
        l->setText(QStringLiteral("Banyak Caracter NO.KTP"));
    // The region codes joined, a proposal for the NIK prefix.
    if (auto* t = f->findChild<QLineEdit*>(QStringLiteral("txt_defa")))
        t->setText(l_kprop->text() + l_kkab->text() + l_kkec->text());
    f->show();
}

// Opens the same form for its own purpose, so the heading is all that is set here.
void frm_setsystem::Command4_Click() {
    ui::Form* f = menutargets::get(QStringLiteral("Frm_SetingKK"));
    if (!f) return;
    if (auto* l = f->findChild<QLabel*>(QStringLiteral("l_defa"))) l->setText(QStringLiteral("Default KK"));
    f->show();
}

// Nothing happens if the menu knows no form of that name.
void frm_setsystem::Command5_Click() {
    if (ui::Form* f = menutargets::get(QStringLiteral("frm_atursurat"))) f->show();
}
