/*
 * Counts the residents who meet several criteria at once and passes the result on. Form_Load opens
 * the register and the settings, and the first Form_Activate either sets the form up or hands over
 * to another form, steered by the word in the menu's L_BANTU. keRja then turns the boxes into
 * counting::Criteria, runs the count and keeps the counters in counts_. A "Rinci" run closes this
 * form and opens the result grid, while another kind stays here and offers the recap workbook. An
 * empty box means no condition, which is why the filling code blanks the text afterwards.
 */
#include "reports/FRM_KRETING.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QRegularExpression>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

#include "common/Layouts.h"
#include "common/LayoutsLookup.h"
#include "common/Lists.h"
#include "common/RecapWorkbook.h"
#include "common/ResultGrid.h"
#include "common/RwRtLists.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/Forms.h"
#include "reports/frm_kreteria.h"
#include "shell/Menu_Utama.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// A condition of the report: no table keeps it.
QComboBox* combo(QWidget* parent, const char* name) {
    auto* c = ui::notStored(new QComboBox(parent));
    c->setObjectName(QString::fromLatin1(name));
    ui::prepareCombo(c, ui::ComboStyle::Dropdown);
    return c;
}

QLabel* label(QWidget* parent, const char* name, const char* caption) {
    auto* l = new QLabel(QString::fromUtf8(caption), parent);
    if (name) l->setObjectName(QString::fromLatin1(name));
    return l;
}

QProgressBar* bar(QWidget* parent, const char* name, Qt::Orientation o) {
    auto* b = new QProgressBar(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setOrientation(o);
    b->setRange(0, 100);
    b->setValue(0);
    b->setTextVisible(false);
    return b;
}

// "Semua" in any case at the start of the lowest age: no age condition.
bool isSemua(const QString& t) {
    // Five letters are compared, so "semua umur" counts as well. An empty box does not: it goes on
    // to boundOf, finds no number and makes criteria() refuse the run.
    return t.left(5).toUpper() == QLatin1String("SEMUA");
}

// The decimal number a box begins with, leading blanks skipped, a decimal point allowed
// ("17.5" is 17.5, not 17); none when it begins with no digit.
std::optional<double> boundOf(const QString& t) {
    // Text after the number is ignored: "20 th" gives 20 and ".5" gives 0.5, while "-3" and "abc"
    // give none.
    static const QRegularExpression number(QStringLiteral("^\\s*(\\d+(?:\\.\\d*)?|\\.\\d+)"));
    const QRegularExpressionMatch m = number.match(t);
    if (!m.hasMatch()) return std::nullopt;
    // Larger numbers are cut to the cap, so "250000" becomes 100000.
    return std::min(100000.0, m.captured(1).toDouble());
}

}  // namespace

FRM_KRETING::FRM_KRETING() {
    setObjectName(QStringLiteral("FRM_KRETING"));
    setCaption(QStringLiteral("Melihat data berdasar Kreteria Bertingkat"));
    Label16 = label(this, "Label16", "Laporan s/d Tanggal ");
    txt_tgllap = new ui::DatePicker(this);
    txt_tgllap->setObjectName(QStringLiteral("txt_tgllap"));
    txt_tgllap->setAllowEmpty(false);
    // A start value: the first Form_Activate replaces it with today's date.
    txt_tgllap->setValue(QDate(2009, 6, 1));
    Label1 = label(this, "Label1", "Alamat");
    Label3 = label(this, "Label3", "Dukuh");
    txt_dukuh = combo(this, "txt_dukuh");
    Label2 = label(this, "Label2", "RW");
    txt_rw = combo(this, "txt_rw");
    auto* rtCaption = label(this, nullptr, "RT");
    txt_rt = combo(this, "txt_rt");
    Label4 = label(this, "Label4", "Umur");
    Label5 = label(this, "Label5", "Mulai");
    txt_awAL = combo(this, "txt_awAL");
    auto* sd = label(this, nullptr, "s/d");
    txt_AKIR = combo(this, "txt_AKIR");
    // Matches the starting choice "Semua", which needs no highest age; txt_awAL_Click changes the
    // state later.
    txt_AKIR->setEnabled(false);
    Label17 = label(this, "Label17", "Kreteria Perhitungan");
    Option1 = new QRadioButton(QStringLiteral("Tahun"), this);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option1->setChecked(true);
    Option2 = new QRadioButton(QStringLiteral("Tanggal lahir"), this);
    Option2->setObjectName(QStringLiteral("Option2"));
    txt_kelamin = combo(this, "txt_kelamin");
    TXT_JK = combo(this, "TXT_JK");
    TXT_JK->hide();
    txt_agama = combo(this, "txt_agama");
    txt_pendidikan = combo(this, "txt_pendidikan");
    txt_pekerjaan = combo(this, "txt_pekerjaan");
    txt_status = combo(this, "txt_status");
    txt_darah = combo(this, "txt_darah");
    txt_depan = combo(this, "txt_depan");
    txt_belakang = combo(this, "txt_belakang");
    txt_kelainan = combo(this, "txt_kelainan");
    txt_kk = combo(this, "txt_kk");
    txt_laporan = combo(this, "txt_laporan");
    Command2 = new QPushButton(QStringLiteral("Jml Semua"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setToolTip(QStringLiteral("Menghitung tanpa memperhatikan syarat kreteria di atas"));
    Command1 = new QPushButton(QStringLiteral("Hitung"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setToolTip(QStringLiteral("Menghitung Kreteria yang ditentukan di atas"));
    l_jml = label(this, "l_jml", "0");
    l_dc = label(this, "l_dc", "");
    l_dc->setWordWrap(true);
    ProgressBar1 = bar(this, "ProgressBar1", Qt::Horizontal);
    ProgressBar2 = bar(this, "ProgressBar2", Qt::Vertical);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->hide();   // outside the visible window: the recap's picture

    auto* g = new QGridLayout();
    // The row moves on with the last widget of a line, so a widget added to a line must go before
    // the one that has row++.
    int row = 0;
    g->addWidget(Label16, row, 0);
    g->addWidget(txt_tgllap, row++, 1, 1, 3);
    auto* address = new QHBoxLayout();
    address->addWidget(Label1);
    address->addWidget(Label3);
    g->addLayout(address, row, 0);
    g->addWidget(txt_dukuh, row++, 1, 1, 3);
    g->addWidget(Label2, row, 0, Qt::AlignRight);
    g->addWidget(txt_rw, row, 1);
    g->addWidget(rtCaption, row, 2, Qt::AlignRight);
    g->addWidget(txt_rt, row++, 3);
    g->addWidget(Label4, row, 0);
    auto* from = new QHBoxLayout();
    from->addWidget(Label5);
    from->addWidget(txt_awAL, 1);
    g->addLayout(from, row, 1);
    g->addWidget(sd, row, 2, Qt::AlignRight);
    g->addWidget(txt_AKIR, row++, 3);
    g->addWidget(Label17, row, 0);
    g->addWidget(Option1, row, 1);
    g->addWidget(Option2, row++, 3);
    const std::pair<const char*, QComboBox*> boxes[] = {
        {"Jenis Kelamin", txt_kelamin},     {"Agama", txt_agama},
        {"Pendidikan", txt_pendidikan},     {"Pekerjaan", txt_pekerjaan},
        {"Status", txt_status},             {"Golongan Darah", txt_darah},
        {"Gelar Depan Nama", txt_depan},    {"Gelar Blakang Nama", txt_belakang},
        {"Kelainan Khusus", txt_kelainan},  {"Jumlah KK", txt_kk},
        {"Laporan", txt_laporan}};
    // Runs in step with boxes: the ninth caption, "Kelainan Khusus", gets the ninth name,
    // "Label20". A box inserted above needs its name at the same place here, and a missing name
    // would make names[i++] read past the end.
    const char* names[] = {"Label6", "Label7", "Label8", "Label9", "Label10", "Label11",
                           "Label12", "Label13", "Label20", "Label14", "Label15"};
    int i = 0;
    for (const auto& [caption, box] : boxes) {
        g->addWidget(label(this, names[i++], caption), row, 0);
        g->addWidget(box, row++, 1, 1, 3);
    }
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(l_jml);
    buttons->addStretch(1);
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);
    g->addLayout(buttons, row++, 0, 1, 4);
    g->addWidget(ProgressBar1, row++, 0, 1, 4);
    g->addWidget(l_dc, row++, 0, 1, 4);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    auto* outer = new QHBoxLayout(this);
    outer->addLayout(g, 1);
    outer->addWidget(ProgressBar2);
    resize(560, 640);

    // The tab order follows the boxes from top to bottom.
    setEntryOrder({txt_dukuh, txt_rw, txt_rt, txt_awAL, txt_AKIR, txt_kelamin, txt_agama, txt_pendidikan,
                   txt_pekerjaan, txt_status, txt_darah, txt_depan, txt_belakang, txt_kelainan, txt_kk,
                   txt_laporan});

    // The region boxes cascade downwards: a hamlet refills the RW list, and an RW refills the RT
    // list.
    ui::onComboClick(txt_dukuh, [this] { txt_dukuh_Click(); });
    ui::onComboClick(txt_rw, [this] { txt_rw_Click(); });
    ui::onComboClick(txt_awAL, [this] { txt_awAL_Click(); });
    // A typed lowest age sets the highest age's state as it is typed.
    connect(txt_awAL, &QComboBox::editTextChanged, this, [this] { txt_awAL_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    // Lets eventFilter catch Enter in the date box and rebuild the age lists.
    txt_tgllap->installEventFilter(this);
}

FRM_KRETING::~FRM_KRETING() = default;

// Null when the menu is not loaded, so callers test it before use.
Menu_Utama* FRM_KRETING::menu() const { return forms::find<Menu_Utama>(); }

// --- Loading ----------------------------------------------------------------------------

void FRM_KRETING::Form_Load() {
    // The menu is disabled and minimized while this form is open; Form_Unload undoes both, and the
    // two must stay a pair.
    if (Menu_Utama* m = menu()) {
        m->setEnabled(false);
        m->setFormState(ui::WindowState::Minimized);
    }
    try {
        // A failure at any step, also one in the settings file alone, drops the register again.
        // The form still opens, and keRja tells the user when a run is asked for.
        penduduk_ = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Penduduk)));
        penduduk_->require(layouts::penduduk());
        setting_ = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Setting)));
    } catch (const std::exception& e) {
        ui::reportIfDamaged(e);
        penduduk_.reset();
    }
}

void FRM_KRETING::Form_Unload(int&) {
    if (Menu_Utama* m = menu()) {
        m->setEnabled(true);
        m->setFormState(ui::WindowState::Maximized);
    }
}

void FRM_KRETING::Form_Activate() {
    Menu_Utama* m = menu();
    // A search set up already keeps the criteria typed into it when the clerk comes back (from
    // the result grid, another window); only a hand-over to the criterion form still goes on.
    if (setUp_ && !(m && m->L_BANTU == QLatin1String("KRETERIA"))) return;
    for (QComboBox* b : {txt_rt, txt_rw, txt_dukuh, txt_kelamin, txt_agama, txt_pendidikan,
                         txt_pekerjaan, txt_status, txt_darah, txt_depan, txt_belakang, txt_kk,
                         txt_awAL}) {
        b->clear();
        b->setEditText(QString());
    }
    txt_awAL->addItem(QStringLiteral("Semua"));
    // The menu's panel 13 holds the local word for the hamlet level; criteriaLine puts the same
    // word before the hamlet's name.
    if (m) Label3->setText(m->panel(13));
    const QString logo = QString::fromUtf8(common::kRecapLogo);
    if (sys::fileExists(logo)) {
        const QImage picture(sys::mapPath(logo));
        if (!picture.isNull()) Image1->setPixmap(QPixmap::fromImage(picture));
    }
    // Must come before setUp(), because LISUMUR works out the ages as at this date.
    txt_tgllap->setValue(sys::today());
    // The mailbox: only a fresh instance that finds "kreting" sets itself up.
    if (m && m->L_BANTU != QLatin1String("kreting")) {
        // The word is replaced before the criterion form is shown, so the request is used up once.
        // The return matters: this form has been unloaded and must not go on to set itself up.
        if (m->L_BANTU == QLatin1String("KRETERIA")) {
            m->L_BANTU = QStringLiteral("1");
            unload();
            forms::get<frm_kreteria>()->show();
            return;
        }
        // The word is left for the next instance, whose first activation then passes the test
        // above and sets itself up. Without it, that instance would find another word and replace
        // itself in turn.
        m->L_BANTU = QStringLiteral("kreting");
        unload();
        forms::get<FRM_KRETING>()->show();
        return;
    }
    // Uses up the word, so a later instance does not take it for its own.
    if (m) m->L_BANTU = QStringLiteral("1");
    setUp();
    // From here on a return to the window leaves the boxes alone; set any earlier, it would claim
    // a form that is not filled yet.
    setUp_ = true;
}

// Runs after Form_Activate has set the report date. A register that cannot be read leaves the
// hamlet list empty, and the rest of the form is still filled.
void FRM_KRETING::setUp() {
    LISUMUR();
    QStringList hamlets;
    if (ready()) {
        try {
            // Each hamlet once, in the order first met; an empty one is no hamlet.
            for (const QString& h : counting::hamlets(*penduduk_))
                if (!h.isEmpty()) hamlets << h;
        } catch (const std::exception& e) {
            ui::reportIfDamaged(e);
        }
    }
    ui::setComboItems(txt_dukuh, hamlets);
    // Filling may leave an entry in the box, and criteria() would take that as a condition.
    txt_dukuh->setEditText(QString());
    fillLists();
    ui::setComboItems(txt_laporan, {QStringLiteral("Global"), QStringLiteral("Rinci")});
    // Place 1 is "Rinci", so a run lists the residents unless "Global" is chosen.
    ui::setListIndex(txt_laporan, 1);
}

void FRM_KRETING::fillLists() {
    // Pairs a box with the settings list that fills it; a new criterion with a list needs a line
    // here.
    const std::pair<QComboBox*, ui::ListSource> lists[] = {
        {txt_kelamin, lists::jenisKelamin()},
        {TXT_JK, ui::ListSource{QString::fromUtf8(lookup::JenisKelamin::Table),
                                lookup::JenisKelamin::Kode}},
        {txt_agama, lists::agama()},
        {txt_pendidikan, lists::sekolah()},
        {txt_pekerjaan, lists::pekerjaan()},
        {txt_status, lists::status()},
        {txt_darah, lists::golonganDarah()},
        {txt_depan, lists::gelarDepan()},
        {txt_belakang, lists::gelarBelakang()},
        {txt_kk, lists::posisi()},
        {txt_kelainan, lists::kelainan()}};
    for (const auto& [box, source] : lists) {
        box->clear();
        if (setting_) {
            // The try stands inside the loop, so one unreadable list does not keep the following
            // ones from being filled.
            try {
                ui::fillCombo(box, *setting_, source);
            } catch (const std::exception& e) {
                // A list that cannot be read stays empty; the criterion is then typed or unset.
                ui::reportIfDamaged(e);
            }
        }
        // Also done when nothing was filled, so the form starts without conditions from these
        // lists.
        box->setEditText(QString());
    }
}

// --- Region cascade and ages -------------------------------------------------------------

void FRM_KRETING::txt_dukuh_Click() {
    // A new hamlet voids both levels below it. RT stays empty until an RW is chosen, since
    // txt_rw_Click is what fills it.
    ui::clearCombo(txt_rt);
    txt_rt->clear();
    txt_rw->clear();
    QStringList rws;
    if (ready()) {
        try {
            rws = rwrt::rwOf(*penduduk_, txt_dukuh->currentText());
        } catch (const std::exception& e) {
            ui::reportIfDamaged(e);
        }
    }
    ui::setComboItems(txt_rw, rws);
    // No RW is preselected: choosing the hamlet alone counts the whole hamlet.
    txt_rw->setEditText(QString());
}

void FRM_KRETING::txt_rw_Click() {
    // The old RT goes first, because it belongs to the RW chosen before. The new list is read for
    // the hamlet and the RW together.
    txt_rt->clear();
    QStringList rts;
    if (ready()) {
        try {
            rts = rwrt::rtOf(*penduduk_, txt_dukuh->currentText(), txt_rw->currentText());
        } catch (const std::exception& e) {
            ui::reportIfDamaged(e);
        }
    }
    ui::setComboItems(txt_rt, rts);
    txt_rt->setEditText(QString());
}

// Runs on a choice and on typed text alike: "Semu" enables the highest age, "Semua" disables it. A
// value left in the disabled box does no harm, as criteria() reads neither age box then.
void FRM_KRETING::txt_awAL_Click() { txt_AKIR->setEnabled(!isSemua(txt_awAL->currentText())); }

// Rebuilds both age lists for the report date and puts the choice back to "Semua", so ages picked
// earlier are lost.
void FRM_KRETING::LISUMUR() {
    const QDate at = txt_tgllap->value();
    // Leaves before either list is touched, so the former ages stay when the date is not valid.
    if (!at.isValid()) {
        ui::msgBox(QStringLiteral("Format tanggal salah") + kCrLf +
                       QStringLiteral("Isikan dengan format TANGGAL-BULAN-TAHUN"),
                   ui::Critical, QStringLiteral("Kesalahan Tanggal"));
        return;
    }
    int oldest = 0;
    if (ready()) {
        try {
            oldest = counting::greatestAge(*penduduk_, at);
        } catch (const std::exception& e) {
            ui::reportIfDamaged(e);
        }
    }
    QStringList ages;
    // Both ends are included: an oldest age of 97 gives the 98 entries "0" to "97". With no
    // readable register the list is just "0".
    for (int a = 0; a <= oldest; ++a) ages << QString::number(a);
    ui::setComboItems(txt_AKIR, ages);
    txt_AKIR->setEditText(QString());
    // "Semua" takes place 0, so an age stands one place further down here than in txt_AKIR: age 5
    // is at place 6.
    ui::setComboItems(txt_awAL, QStringList{QStringLiteral("Semua")} + ages);
    ui::setListIndex(txt_awAL, 0);
    // Called directly, so the highest age's state is right whether or not the choice above raised
    // an event.
    txt_awAL_Click();
    ProgressBar2->setValue(0);
}

bool FRM_KRETING::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txt_tgllap && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Both Enter keys count, the main one and the keypad's. The key is taken here and does not
        // reach the date box.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            LISUMUR();
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

// --- The run -----------------------------------------------------------------------------

bool FRM_KRETING::allAges() const { return isSemua(txt_awAL->currentText()); }

// Describes the chosen conditions in words for the result. RT "01", RW "02", hamlet "Krajan" under
// the word "Dukuh", ages "Semua" and religion "Islam" give "RT01  RW02  Dukuh Krajan, Usianya
// Semua, Islam".
QString FRM_KRETING::criteriaLine() const {
    QString dc;
    const auto text = [](QComboBox* b) { return b->currentText(); };
    if (!text(txt_rt).isEmpty()) dc += QStringLiteral("RT") + text(txt_rt) + QStringLiteral("  ");
    if (!text(txt_rw).isEmpty()) dc += QStringLiteral("RW") + text(txt_rw) + QStringLiteral("  ");
    if (!text(txt_dukuh).isEmpty())
        dc += (menu() ? menu()->panel(13) : Label3->text()) + u' ' + text(txt_dukuh) + QStringLiteral(", ");
    if (allAges())
        dc += QStringLiteral("Usianya Semua, ");
    else
        dc += QStringLiteral("Usianya ") + text(txt_awAL) + u'-' + text(txt_AKIR) + QStringLiteral(", ");
    for (QComboBox* b : {txt_kelamin, txt_agama, txt_pendidikan, txt_pekerjaan, txt_status})
        if (!text(b).isEmpty()) dc += text(b) + QStringLiteral(", ");
    if (!text(txt_darah).isEmpty()) dc += QStringLiteral("Gol.Darah ") + text(txt_darah) + QStringLiteral(", ");
    if (!text(txt_depan).isEmpty() || !text(txt_belakang).isEmpty())
        dc += text(txt_depan) + text(txt_belakang) + QStringLiteral(", ");
    for (QComboBox* b : {txt_kelainan, txt_kk})
        if (!text(b).isEmpty()) dc += text(b) + QStringLiteral(", ");
    // Takes off the last comma and blank. The age part is added in either case and ends in them,
    // as do the parts after it, so no text is cut even when the other boxes are empty.
    dc.chop(2);
    return dc;
}

// Puts in one break at most, by count and not at a word: 55 characters stay as they are, while 130
// become lines of 55 and 75.
QString FRM_KRETING::withBreak(const QString& line) {
    if (line.size() <= 55) return line;
    return line.left(55) + kCrLf + line.mid(55);
}

// Reads the boxes into one set of conditions. Returns nothing when an age limit has no number; the
// user has been told by then, so the caller just stops.
std::optional<counting::Criteria> FRM_KRETING::criteria() {
    counting::Criteria c;
    if (!allAges()) {
        const std::optional<double> low = boundOf(txt_awAL->currentText());
        const std::optional<double> high = boundOf(txt_AKIR->currentText());
        // Both limits are needed once the lowest age is not "Semua": "17" with an empty highest
        // age is refused.
        if (!low || !high) {
            ui::msgBox(QStringLiteral("Isikan batas umur dengan angka"), ui::Exclamation,
                       QStringLiteral("PERINGATAN !"));
            return std::nullopt;
        }
        // The last value is true for counting by "Tanggal lahir" and false for "Tahun".
        c.age = counting::AgeRange{*low, *high, Option2->isChecked()};
    }
    const std::pair<QComboBox*, int> prefixes[] = {
        {txt_depan, Penduduk::GelarDepan},  {txt_belakang, Penduduk::GelarBelakang},
        {txt_darah, Penduduk::GolDarah},    {txt_agama, Penduduk::Agama},
        {txt_status, Penduduk::Status},     {txt_rt, Penduduk::RT},
        {txt_rw, Penduduk::RW},             {txt_dukuh, Penduduk::Dukuh},
        {txt_pendidikan, Penduduk::Pendidikan}, {txt_pekerjaan, Penduduk::Pekerjaan},
        {txt_kelainan, Penduduk::KelainanKhusus}};
    // The text goes over as it stands, typed or chosen, with its register field. An empty box is
    // left out and so sets no condition.
    for (const auto& [box, field] : prefixes)
        if (!box->currentText().isEmpty()) c.prefixes.push_back({field, box->currentText()});
    // Handed over without a test, so an unset box arrives as an empty text.
    c.sexLetter = txt_kelamin->currentText();
    // The position is the chosen entry's place; a typed name that is no entry is -1.
    if (!txt_kk->currentText().isEmpty()) c.position = ui::listIndex(txt_kk);
    c.reportDate = txt_tgllap->value();
    return c;
}

void FRM_KRETING::setBars(int percent) {
    // Painted at once: the run does not let other events in midway.
    for (QProgressBar* b : {ProgressBar1, ProgressBar2}) {
        b->setValue(percent);
        if (b->isVisible()) b->repaint();
    }
}

// Checks the input, counts, then shows the result. The conditions and the caption are fixed before
// the count starts, and the labels change after it succeeds, so a refused or failed run leaves the
// last result on the form.
void FRM_KRETING::keRja() {
    const QString kind = txt_laporan->currentText();
    // An empty kind is refused before anything is read. Any text other than exactly "Rinci" runs
    // as a global count, so "rinci" typed in small letters does too.
    if (kind.toUpper().isEmpty()) {
        ui::msgBox(QStringLiteral("Pilih Dulu jenis Laporan yang disajikan") + kCrLf +
                       QStringLiteral("GLOBAL = Hanya melihat jumlahnya") + kCrLf +
                       QStringLiteral("RINCI  = Melihat data secara rinci"),
                   ui::Critical);
        txt_laporan->setFocus();
        return;
    }
    const std::optional<counting::Criteria> c = criteria();
    if (!c) return;
    const QString caption = withBreak(criteriaLine());
    // Only a run that hands its residents to the result grid lists them.
    const bool rinci = kind == QLatin1String("Rinci");
    long long found = 0;
    setBars(0);
    try {
        // Thrown inside the try, so files that are not open leave by the same way as a failed
        // count: bars at 0 and one message.
        if (!ready()) throw db::Error(QStringLiteral("penduduk.mdb / setting.mdb tidak terbuka"));
        counting::RunOptions options{10, rinci};
        // The run fills this form's own counters, which the recap or the result grid receives
        // afterwards.
        options.counts = &counts_;
        // The callback reports progress in percent, which fits the bars' range of 0 to 100.
        found = counting::run(*penduduk_, *setting_, sys::mapPath(QString::fromUtf8(dbfile::PendudukPrn)),
                              *c, options, [this](int p) { setBars(p); });
    } catch (const std::exception& e) {
        // Nothing was written: the counters and the detail rows of the last run stay (a commit
        // that may have written them is told in its own words).
        setBars(0);
        // The general message is left out when the damaged-file report has already told the user,
        // so one failure does not bring two messages.
        if (!ui::reportIfDamaged(e))
            ui::msgBox(db::failureText(QStringLiteral("Hasil perhitungan tidak dapat disimpan ke setting.mdb dan ") +
                                           QString::fromUtf8(dbfile::PendudukPrn) + QStringLiteral(": "),
                                       e),
                       ui::Critical, QStringLiteral("PERINGATAN !"));
        return;
    }
    // The labels must be set before lap_excel, which reads the count and the conditions from them.
    l_dc->setText(caption);
    l_jml->setText(QString::number(found));
    if (!rinci) {
        const ui::Answer a = ui::msgBox(
            QStringLiteral("Data diketemu sebanyak ") +
                text::formatNumber(double(found), QStringLiteral("#,#")) + QStringLiteral(" orang") +
                kCrLf + QStringLiteral("Apa pingin menampilkan laporan?"),
            ui::YesNo | ui::Exclamation, QStringLiteral("Penawaran"));
        // The form stays open on either answer, ready for another count.
        if (a == ui::Answer::Yes) lap_excel();
        setBars(0);
        return;
    }
    setBars(0);
    // Everything the grid needs is gathered in a local before unload(), because counts_ belongs to
    // this form. The grid is shown last, after Form_Unload has restored the menu.
    resultgrid::HandOver h;
    h.count = found;
    h.criteria = caption;
    h.reportDate = c->reportDate;
    h.counts = counts_;
    unload();
    resultgrid::show(h);
}

void FRM_KRETING::lap_excel() {
    // Takes the result from the labels, so it belongs after a finished run. Without the menu its
    // texts go over empty, and empty counters are passed as a null pointer.
    Menu_Utama* m = menu();
    common::lap_excel({QStringLiteral("LapGlobal"), true, txt_tgllap->value()},
                      {l_jml->text(), l_dc->text(), m ? m->toolbar4(5) : QString(),
                       m ? m->toolbar4(2) : QString(), m ? m->panel(14) : QString(), caption(),
                       counts_.empty() ? nullptr : &counts_});
}

// --- Buttons -----------------------------------------------------------------------------

void FRM_KRETING::Command1_Click() { keRja(); }

// Passes none of this form's conditions on: the other form does the counting with its own boxes.
void FRM_KRETING::Command2_Click() {
    // The one-criterion count over the whole register; this window stays beneath.
    auto* f = forms::get<frm_kreteria>();
    // Shown first, so its opening is over before the defaults are set, and the run then starts
    // from those defaults.
    f->show();
    f->setDefaults();   // every criterion for the whole village, whatever was chosen there
    f->keRja();
}
