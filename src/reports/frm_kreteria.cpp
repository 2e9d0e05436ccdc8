/*
 * Counts the residents of the village or of one hamlet by a chosen criterion and shows the
 * resulting rows in FRM_LaporanShow. keRja fixes the scope, has Jrec count it, empties rows_ and
 * starts the procedure of the criterion; that procedure appends its rows through member or umur,
 * and Satu shows them before the form unloads. For "Semua", semUa runs every procedure over the
 * same rows_ and calls Satu once at the end. Two hidden labels carry state between these steps:
 * l_JumlahRec the count of the scope, l_inde the sign that all criteria are being run.
 */
#include "reports/frm_kreteria.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "common/Layouts.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Timer.h"
#include "reports/FRM_LaporanShow.h"
#include "shell/Menu_Utama.h"

namespace {

// The texts of the criterion box. keRja, c_ria_Click, Timer1_Timer and Status compare the box with
// them literally, so a changed wording must be changed there too. The first entry is the one
// setDefaults selects.
const QStringList& criteria() {
    static const QStringList c = {
        QStringLiteral("Semua"), QStringLiteral("Jenis Kelamin"), QStringLiteral("Usia"),
        QStringLiteral("Pekerjaan"), QStringLiteral("Pendidikan"), QStringLiteral("Status"),
        QStringLiteral("Agama"), QStringLiteral("Golongan Darah"),
        QStringLiteral("Posisi dalam Keluarga"), QStringLiteral("Gelar Depan Nama"),
        QStringLiteral("Gelar Belakang Nama")};
    return c;
}

// A condition of the report: no table keeps it.
QComboBox* combo(QWidget* parent, const char* name, const QString& text) {
    auto* c = ui::notStored(new QComboBox(parent));
    c->setObjectName(QString::fromLatin1(name));
    ui::prepareCombo(c, ui::ComboStyle::Dropdown);
    c->setEditText(text);
    return c;
}

QProgressBar* bar(QWidget* parent, const char* name) {
    auto* b = new QProgressBar(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setRange(0, 100);
    b->setValue(0);
    b->setTextVisible(false);
    return b;
}

// A bound that holds a number: its text begins with a digit once blanks are passed.
bool holdsNumber(const QString& t) {
    // "35" and " 7 th" pass; an empty text, "-5" and "abc" do not.
    const QString s = t.trimmed();
    return !s.isEmpty() && s[0].isDigit();
}

}  // namespace

frm_kreteria::frm_kreteria() {
    setObjectName(QStringLiteral("frm_kreteria"));
    setCaption(QStringLiteral("Melihat data berdasar Kreteria"));
    Label4 = new QLabel(QStringLiteral("Laporan s/d tanggal"), this);
    txt_tgllap = new ui::DatePicker(this);
    txt_tgllap->setObjectName(QStringLiteral("txt_tgllap"));
    // The age counts and the report title use the date without testing it, so the picker must not
    // be left empty.
    txt_tgllap->setAllowEmpty(false);
    Label2 = new QLabel(QStringLiteral("Data dilihat dalam Lingkup"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    c_dukuh = combo(this, "c_dukuh", QStringLiteral("Desa"));
    Label3 = new QLabel(QStringLiteral("Jenis Kreteri yang di lihat"), this);
    c_ria = combo(this, "c_ria", QStringLiteral("Semua"));
    tawal = combo(this, "tawal", QStringLiteral("0"));
    takir = combo(this, "takir", QStringLiteral("0"));
    auto* Label1 = new QLabel(QStringLiteral("s/d"), this);
    Label5 = new QLabel(QStringLiteral("Dasar Perhitungan Usia"), this);
    Option1 = new QRadioButton(QStringLiteral("Tahun"), this);
    Option1->setObjectName(QStringLiteral("Option1"));
    // Radio buttons under one parent exclude each other, so umur needs to ask only Option2 which
    // basis is chosen.
    Option1->setChecked(true);
    Option2 = new QRadioButton(QStringLiteral("Tanggal"), this);
    Option2->setObjectName(QStringLiteral("Option2"));
    Command2 = new QPushButton(QStringLiteral("Info Jumlah Penduduk"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    C_RIN = new QPushButton(QStringLiteral("Rinci"), this);
    C_RIN->setObjectName(QStringLiteral("C_RIN"));
    Command1 = new QPushButton(QStringLiteral("Hitung"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // Never shown: it keeps the count Jrec made, for Command2_Click and input to read back as a
    // number.
    l_JumlahRec = new QLabel(QStringLiteral("0"), this);
    l_JumlahRec->setObjectName(QStringLiteral("l_JumlahRec"));
    l_JumlahRec->hide();
    // Also hidden. It stays empty until semUa writes "Semua" into it, and while it is empty each
    // criterion shows its own report.
    l_inde = new QLabel(this);
    l_inde->setObjectName(QStringLiteral("l_inde"));
    l_inde->hide();
    ProgressBar2 = bar(this, "ProgressBar2");
    ProgressBar1 = bar(this, "ProgressBar1");

    auto* g = new QGridLayout(this);
    g->addWidget(Label4, 0, 0);
    g->addWidget(txt_tgllap, 0, 1, 1, 3);
    g->addWidget(Label2, 1, 0);
    g->addWidget(c_dukuh, 1, 1, 1, 3);
    g->addWidget(Label3, 2, 0);
    g->addWidget(c_ria, 2, 1, 1, 3);
    g->addWidget(tawal, 3, 1);
    g->addWidget(Label1, 3, 2);
    g->addWidget(takir, 3, 3);
    g->addWidget(Label5, 4, 0);
    g->addWidget(Option1, 4, 1);
    g->addWidget(Option2, 4, 3);
    g->addWidget(Command2, 5, 0);
    g->addWidget(C_RIN, 5, 1);
    g->addWidget(Command1, 5, 3);
    g->addWidget(ProgressBar2, 6, 0, 1, 4);
    g->addWidget(ProgressBar1, 7, 0, 1, 4);
    // Sizes are kept in twips, 15 to the pixel at 96 dpi, so the width of 7725 becomes 515 pixels.
    resize(7725 / 15, heightTwips_ / 15);

    ui::onComboClick(c_dukuh, [this] { c_dukuh_Click(); });
    ui::onComboClick(c_ria, [this] { c_ria_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(C_RIN, &QPushButton::clicked, this, [this] { C_RIN_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    // Both age boxes send their key presses through eventFilter, which moves the focus on Enter.
    tawal->installEventFilter(this);
    takir->installEventFilter(this);
    Timer1 = new ui::Timer(this, [this] { Timer1_Timer(); }, 150);
}

frm_kreteria::~frm_kreteria() = default;

Menu_Utama* frm_kreteria::menu() const { return forms::find<Menu_Utama>(); }

// Serves both as the first entry of the scope box and as the text that recognizes the village
// later, so both uses must build it here. With sys_desa "X" it is "Desa X".
QString frm_kreteria::villageEntry() const {
    Menu_Utama* m = menu();
    return QStringLiteral("Desa ") + (m ? m->sys_desa : QString());
}

// Changes the height only and keeps the current width: 3270 twips give 218 pixels, 4350 give 290.
void frm_kreteria::setHeightTwips(int twips) {
    heightTwips_ = twips;
    resize(width(), twips / 15);
}

// --- Loading ----------------------------------------------------------------------------

void frm_kreteria::Form_Load() {
    if (Menu_Utama* m = menu()) {
        // The main window takes no input while this form is open; Form_Unload enables it again.
        m->setEnabled(false);
        m->setFormState(ui::WindowState::Minimized);
    }
    try {
        penduduk_ = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Penduduk)));
        setting_ = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Setting)));
        penduduk_->require(layouts::penduduk());
    } catch (const std::exception& e) {
        ui::reportIfDamaged(e);
        // A register that cannot be opened or does not fit the expected layout is not kept, and
        // the form opens without it.
        penduduk_.reset();
    }
}

void frm_kreteria::Form_Unload(int&) {
    if (Menu_Utama* m = menu()) m->setEnabled(true);
}

void frm_kreteria::Form_Activate() {
    if (opened_) return;   // the choices of the clerk stay when he comes back
    // Set before the defaults are filled in, so they are applied once even if reading the hamlets
    // fails.
    opened_ = true;
    setDefaults();
}

void frm_kreteria::setDefaults() {
    txt_tgllap->setValue(sys::today());
    c_dukuh->clear();
    // Added before the hamlets so that index 0, selected below, is the village. It is also the one
    // entry left when the hamlets cannot be read.
    c_dukuh->addItem(villageEntry());
    // The hamlets are kept in memory: no working table of another report is touched.
    if (ready()) {
        try {
            c_dukuh->addItems(counting::hamlets(*penduduk_));
        } catch (const std::exception& e) {
            ui::reportIfDamaged(e);
        }
    }
    ProgressBar2->setValue(0);
    ui::setListIndex(c_dukuh, 0);
    ui::setComboItems(c_ria, criteria());
    ui::setListIndex(c_ria, 0);
    setHeightTwips(3270);
}

// --- Events -----------------------------------------------------------------------------

void frm_kreteria::setScopeFlag(const QString& scopeText) {
    // The village is the village entry itself: a hamlet named "Desa ..." stays a hamlet.
    scopeFlag_ = scopeText == villageEntry() ? QString() : scopeText;
}

// The flag has to be set before Jrec, which hands it to the count as the hamlet; the other way
// round the previous scope would be counted.
void frm_kreteria::c_dukuh_Click() {
    setScopeFlag(c_dukuh->currentText());
    Jrec();
}

void frm_kreteria::c_ria_Click() {
    const QString t = c_ria->currentText();
    if (t == QLatin1String("Usia")) {
        // Enabled here and not left to the timer, because a disabled box cannot take the focus it
        // is given below.
        tawal->setEnabled(true);
        takir->setEnabled(true);
        LISUMUR();
        c_ria->setFocus();
        tawal->setFocus();
    }
    if (c_ria->currentText() == QLatin1String("Semua")) {
        // A run of all criteria counts ages from these bounds: it starts at 0, and Status later
        // raises the last age to that of the oldest resident.
        tawal->setEditText(QStringLiteral("0"));
        takir->setEditText(QStringLiteral("0"));
    }
}

// Goes by the text in the criterion box at each tick, so a typed "Usia" opens the age boxes as a
// chosen one does.
void frm_kreteria::Timer1_Timer() {
    const bool usia = c_ria->currentText() == QLatin1String("Usia");
    tawal->setEnabled(usia);
    takir->setEnabled(usia);
}

bool frm_kreteria::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return and the keypad's Enter are separate keys in Qt. Either leads from the first age
        // to the last and from there to the count button; the event still goes on to the base
        // class.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == tawal) takir->setFocus();
            else if (watched == takir) Command1->setFocus();
        }
    }
    return ui::Form::eventFilter(watched, event);
}

// Runs the same count as C_RIN_Click; the two differ in the flag they set and in the taller form
// here.
void frm_kreteria::Command1_Click() {
    kelaminFlag_ = QStringLiteral("NO");
    setHeightTwips(4350);
    keRja();
}

void frm_kreteria::C_RIN_Click() {
    kelaminFlag_ = QStringLiteral("YES");
    keRja();
}

// Tells the number Jrec left in the hidden label and counts nothing itself.
void frm_kreteria::Command2_Click() {
    const QString scope = c_dukuh->currentText();
    // The village text already begins with "Desa"; a hamlet is only a name, so the text of the
    // main window's panel 13 is put before it.
    const QString region = scopeFlag_.isEmpty()
                               ? scope
                               : (menu() ? menu()->panel(13) : QString()) + QStringLiteral(" ") + scope;
    ui::msgBox(QStringLiteral("Jumlah Penduduk di Wilayah ") + region + QStringLiteral(" sebanyak ") +
                   text::formatNumber(double(text::wholeNumber(l_JumlahRec->text())),
                                      QStringLiteral("#.#")) +
                   QStringLiteral(" jiwa"),
               ui::Exclamation, QStringLiteral("INFO JUMLAH PENDUDUK"));
}

// --- Public procedures ------------------------------------------------------------------

void frm_kreteria::Jrec() {
    // Zero first, so that a failed count leaves "0" and not the number of the scope before.
    l_JumlahRec->setText(QStringLiteral("0"));
    if (!ready()) return;
    try {
        long long n = 0;
        // The village takes the count of the whole register; a hamlet is counted by the flag set
        // from the scope box.
        if (l_inde->text().toUpper() == QLatin1String("SEMUA") ||
            c_dukuh->currentText() == villageEntry())
            n = counting::registerCount(*penduduk_);
        else
            n = counting::scopeCount(*penduduk_, counting::Scope{scopeFlag_});
        l_JumlahRec->setText(QString::number(n));
    } catch (const std::exception& e) {
        ui::reportIfDamaged(e);
    }
}

// Offers the same ages in both boxes, from 0 to the greatest age on the report date. A greatest
// age of 3 gives 0, 1, 2, 3; when it cannot be read, only 0 is offered.
void frm_kreteria::LISUMUR() {
    setHeightTwips(3870);
    int greatest = 0;
    if (ready()) {
        try {
            greatest = counting::greatestAge(*penduduk_, txt_tgllap->value());
        } catch (const std::exception& e) {
            ui::reportIfDamaged(e);
        }
    }
    QStringList ages;
    for (int a = 0; a <= greatest; ++a) ages << QString::number(a);
    ui::setComboItems(tawal, ages);
    ui::setComboItems(takir, ages);
    ProgressBar2->setValue(0);
    setHeightTwips(3270);
}

void frm_kreteria::keRja() {
    const QString criterion = c_ria->currentText();
    // A single age count needs a last age to count to.
    if (criterion == QLatin1String("Usia") && !holdsNumber(takir->currentText())) {
        ui::msgBox(QStringLiteral("Isikan batas umur dengan angka"), ui::Exclamation,
                   QStringLiteral("PERINGATAN !"));
        // Leaves before the scope, the rows or the boxes are touched, and the form stays open for
        // the correction.
        return;
    }
    // Taken from the box again, since a typed scope need not have passed through c_dukuh_Click.
    setScopeFlag(c_dukuh->currentText());
    // The closing rows use the count of the scope actually counted, typed or chosen.
    Jrec();
    tawal->setEnabled(false);
    takir->setEnabled(false);
    // The procedures only append, so rows of an earlier count would otherwise end up in this
    // report.
    rows_.clear();
    using M = counting::Member;
    // The text must match exactly. One that matches no criterion counts nothing, and the form
    // closes without a report.
    if (criterion == QLatin1String("Semua")) semUa();
    else if (criterion == QLatin1String("Jenis Kelamin")) LP();
    else if (criterion == QLatin1String("Pekerjaan")) pekerjaan();
    else if (criterion == QLatin1String("Pendidikan")) Pendidikan();
    else if (criterion == QLatin1String("Usia")) umur();
    else if (criterion == counting::criterionText(M::Status)) Status();
    else if (criterion == QLatin1String("Agama")) Agama();
    else if (criterion == QLatin1String("Golongan Darah")) darah();
    else if (criterion == QLatin1String("Posisi dalam Keluarga")) posisi();
    else if (criterion == QLatin1String("Gelar Depan Nama")) gelardpn();
    else if (criterion == QLatin1String("Gelar Belakang Nama")) GELARBLK();
    // Comes last because the procedures above still read the form's boxes and rows_; by now Satu
    // has shown the report.
    unload();
}

void frm_kreteria::semUa() {
    setCaption(QStringLiteral("Tunggu sedang MEMBACA ......."));
    // Must be set before the first procedure runs: it keeps member and umur from showing a report
    // after each criterion.
    l_inde->setText(QStringLiteral("Semua"));
    // The order of the calls is the order of the sections in the report. Status also has to
    // precede umur, because it raises the last age that umur counts to.
    Status();
    pekerjaan();
    LP();
    Pendidikan();
    Agama();
    darah();
    posisi();
    GELARBLK();
    gelardpn();
    umur();
    Satu();
}

void frm_kreteria::Satu() {
    const QString date = text::shortDate(txt_tgllap->value());
    const QString scope = c_dukuh->currentText();
    // For the village "Desa X" and all criteria the title ends in "berdasarkan Wilayah Desa X
    // Jenis Semua"; a hamlet gets the panel text before its name.
    QString title = QStringLiteral("Pencarian s/d tgl ") + date + QStringLiteral(" berdasarkan Wilayah ");
    if (!scopeFlag_.isEmpty()) title += (menu() ? menu()->panel(13) : QString()) + QStringLiteral(" ");
    title += scope + QStringLiteral(" Jenis ") + c_ria->currentText();
    setHeightTwips(3165);
    FRM_LaporanShow* show = forms::get<FRM_LaporanShow>();
    // The report gets its title and rows before it becomes visible.
    show->tampilkan(title, rows_);
    show->show();
}

// Gathers the scope as it stands at the call. An empty hamlet means the whole village, and the
// count is the one Jrec wrote, so Jrec must have run for the same scope.
counting::Input frm_kreteria::input() const {
    counting::Input in;
    in.scope.hamlet = scopeFlag_;
    in.scopeText = c_dukuh->currentText();
    in.scopeCount = text::wholeNumber(l_JumlahRec->text());
    return in;
}

// Takes the rows by value and moves them to the end of rows_, so the sections already gathered
// stay in place and no text is copied.
void frm_kreteria::append(counting::CountRows more) {
    rows_.insert(rows_.end(), std::make_move_iterator(more.begin()),
                 std::make_move_iterator(more.end()));
}

// The common path of all criteria except age: label, count, append, and the report when this
// criterion runs alone.
void frm_kreteria::member(counting::Member m) {
    const QString caption = counting::labelCaption(m);
    if (!caption.isEmpty()) Label2->setText(caption);
    if (ready()) {
        try {
            // Rows are appended only once tally has returned, so a count that fails adds no
            // partial section. In a run of all criteria the remaining ones still go on.
            append(counting::tally(*penduduk_, *setting_, m, input(),
                                   [this](int p) { ProgressBar1->setValue(p); }));
        } catch (const std::exception& e) {
            ui::reportIfDamaged(e);
        }
    }
    if (m == counting::Member::Pekerjaan) Label2->setText(QStringLiteral("Pekerjaan"));
    ProgressBar1->setValue(0);
    ProgressBar2->setValue(0);
    if (l_inde->text() != QLatin1String("Semua")) Satu();
}

void frm_kreteria::Status() {
    // In a run of all criteria the last age reaches the oldest resident of the register.
    if (c_ria->currentText().left(5) == QLatin1String("Semua") && ready()) {
        try {
            const int greatest = counting::greatestAge(*penduduk_, txt_tgllap->value());
            // Raises the last age but never lowers it: with 97 as the greatest age, "0" becomes
            // "97" and "120" stays.
            if (greatest > text::val(takir->currentText()))
                takir->setEditText(QString::number(greatest));
        } catch (const std::exception& e) {
            ui::reportIfDamaged(e);
        }
    }
    member(counting::Member::Status);
}
void frm_kreteria::pekerjaan() { member(counting::Member::Pekerjaan); }
void frm_kreteria::Pendidikan() { member(counting::Member::Pendidikan); }
void frm_kreteria::LP() { member(counting::Member::LP); }
void frm_kreteria::darah() { member(counting::Member::Darah); }
void frm_kreteria::Agama() { member(counting::Member::Agama); }
void frm_kreteria::posisi() { member(counting::Member::Posisi); }
void frm_kreteria::GELARBLK() { member(counting::Member::GelarBelakang); }
void frm_kreteria::gelardpn() { member(counting::Member::GelarDepan); }

// Stands apart from member because an age count also needs the report date, the basis of the age
// and the two bounds.
void frm_kreteria::umur() {
    Label2->setText(QStringLiteral("Berdasarkan Usia"));
    if (ready()) {
        try {
            const int first = int(text::wholeNumber(tawal->currentText()));
            // Read only now, so that in a run of all criteria it is the value Status may have
            // raised.
            const int last = int(text::wholeNumber(takir->currentText()));
            append(counting::tallyAge(*penduduk_, input(), txt_tgllap->value(),
                                      Option2->isChecked(), first, last,
                                      c_ria->currentText().toUpper() == QLatin1String("SEMUA"),
                                      [this](int p) { ProgressBar1->setValue(p); }));
        } catch (const std::exception& e) {
            ui::reportIfDamaged(e);
        }
    }
    ProgressBar1->setValue(0);
    ProgressBar2->setValue(0);
    // In a run of all criteria the report is left to semUa, which calls Satu right after this last
    // section.
    if (l_inde->text() != QLatin1String("Semua")) Satu();
}
