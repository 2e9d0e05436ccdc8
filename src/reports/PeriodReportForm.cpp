/*
 * Runs the window that counts one register's rows over a period under chosen criteria; member_
 * supplies the register, its fields and its texts. Loading opens the two databases, the first
 * activation fills the boxes, and later events keep the dependent lists in step. The count button
 * leads to keRja(), which gathers the criteria, reads everything, and writes counters and detail
 * rows in one transaction. A global run then offers the recap workbook, while a detailed one hands
 * its result to the grid and closes the window. The hidden labels and counts_ carry the last run's
 * result to these two exits.
 */
#include "reports/PeriodReportForm.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "common/Layouts.h"
#include "common/LayoutsLookup.h"
#include "common/RecapWorkbook.h"
#include "common/ResultGrid.h"
#include "common/WorkRows.h"
#include "common/RwRtLists.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Combo.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keys.h"
#include "shell/MenuTargets.h"
#include "shell/Menu_Utama.h"

namespace reports {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const char kLongDate[] = "dd mmmm yyyy";

QString longDate(const QDate& d) { return text::format(d, QString::fromUtf8(kLongDate)); }

// The lists of the criteria boxes: the box, its table and the field it offers.
struct ListBox {
    // A pointer to member, so that one static table serves whichever window is being filled; it is
    // applied as this->*l.box.
    QComboBox* PeriodReportForm::*box;
    const char* table;
    int field;
};

// The sex boxes are missing here because two of them must be filled in step, and the address boxes
// because their lists come from the register and not from the lookup tables.
const ListBox kLists[] = {
    {&PeriodReportForm::txt_agama, lookup::Agama::Table, lookup::Agama::Nama},
    {&PeriodReportForm::txt_pendidikan, lookup::Sekolah::Table, lookup::Sekolah::Nama},
    {&PeriodReportForm::txt_pekerjaan, lookup::Pekerjaan::Table, lookup::Pekerjaan::Nama},
    {&PeriodReportForm::txt_status, lookup::Status::Table, lookup::Status::Nama},
    {&PeriodReportForm::txt_darah, lookup::GolonganDarah::Table, lookup::GolonganDarah::Nama},
    {&PeriodReportForm::txt_depan, lookup::GelarDepan::Table, lookup::GelarDepan::Nama},
    {&PeriodReportForm::txt_belakang, lookup::GelarBelakang::Table, lookup::GelarBelakang::Nama},
    {&PeriodReportForm::txt_kk, lookup::PosisiDalamKeluarga::Table, lookup::PosisiDalamKeluarga::Nama},
};

QProgressBar* bar(QWidget* parent, const char* name, Qt::Orientation o) {
    auto* b = new QProgressBar(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setOrientation(o);
    b->setRange(0, 100);
    b->setValue(0);
    b->setTextVisible(false);
    return b;
}

// A bound that holds a whole number as a whole (blanks around it allowed).
std::optional<int> wholeNumber(const QString& t) {
    // The whole text has to be a number that fits an int: " 17 " gives 17, while "17 th", "17.5"
    // and an empty box give nullopt.
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    return n;
}

}  // namespace

// Only the widgets are made here. The databases are opened in Form_Load(), so nothing built in the
// constructor may rely on them.
PeriodReportForm::PeriodReportForm(const PeriodMember& member) : member_(member) {
    setObjectName(QString::fromUtf8(member.form));
    setCaption(QString::fromUtf8(member.caption));
    build();
}

PeriodReportForm::~PeriodReportForm() = default;

// Creates the widgets, places them in a grid and connects the handlers last. Qt's default tab
// order follows the order of construction, so moving a creation line can also change how the focus
// travels.
void PeriodReportForm::build() {
    ui::FormBuilder make(this);
    // Every box is a condition of the count: no table keeps it.
    txt_tgllap = ui::notStored(make.line("txt_tgllap"));
    tglakir = ui::notStored(make.line("tglakir"));
    auto* Label1 = make.label("Label1", QStringLiteral("  Alamat"));
    Label3 = make.label("Label3", QStringLiteral("Dukuh"));
    txt_dukuh = ui::notStored(make.combo("txt_dukuh"));
    txt_rw = ui::notStored(make.combo("txt_rw"));
    txt_rt = ui::notStored(make.combo("txt_rt"));
    Label4 = make.label("Label4", QString::fromUtf8(member_.ageBand));
    txt_awAL = ui::notStored(make.combo("txt_awAL"));
    txt_AKIR = ui::notStored(make.combo("txt_AKIR"));
    // Radio buttons with the same parent exclude each other, so checking one unchecks the other.
    // The run asks only Option2; Option1 stands for its opposite.
    Option1 = new QRadioButton(QStringLiteral("Tahun"), this);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option1->setChecked(true);
    Option2 = new QRadioButton(QStringLiteral("Tanggal lahir"), this);
    Option2->setObjectName(QStringLiteral("Option2"));
    txt_kelamin = ui::notStored(make.combo("txt_kelamin"));
    TXT_JK = ui::notStored(make.combo("TXT_JK"));
    TXT_JK->hide();   // under txt_kelamin; the run reads only txt_kelamin
    txt_agama = ui::notStored(make.combo("txt_agama"));
    txt_pendidikan = ui::notStored(make.combo("txt_pendidikan"));
    txt_pekerjaan = ui::notStored(make.combo("txt_pekerjaan"));
    txt_status = ui::notStored(make.combo("txt_status"));
    txt_darah = ui::notStored(make.combo("txt_darah"));
    txt_depan = ui::notStored(make.combo("txt_depan"));
    txt_belakang = ui::notStored(make.combo("txt_belakang"));
    txt_kk = ui::notStored(make.combo("txt_kk"));
    txt_laporan = ui::notStored(make.combo("txt_laporan"));
    Command2 = make.button("Command2", QString::fromUtf8(member_.listCaption));
    Command1 = make.button("Command1", QStringLiteral("Hitung"));
    ProgressBar1 = bar(this, "ProgressBar1", Qt::Horizontal);
    ProgressBar2 = bar(this, "ProgressBar2", Qt::Vertical);
    // l_jml and l_dc are never shown: they hold the last run's count and criteria text, which the
    // recap and the grid take from here.
    l_jml = make.label("l_jml", QStringLiteral("0"));
    l_jml->hide();
    l_dc = make.label("l_dc");
    l_dc->hide();

    auto* g = new QGridLayout;
    int row = 0;
    // Adds one captioned row and raises row. A single box spans both value columns; with a second
    // one they share them.
    const auto line = [&](const QString& caption, QWidget* w, QWidget* w2 = nullptr) {
        g->addWidget(make.caption(caption), row, 0);
        if (w2) {
            g->addWidget(w, row, 1);
            g->addWidget(w2, row, 2);
        } else {
            g->addWidget(w, row, 1, 1, 2);
        }
        ++row;
    };
    line(QStringLiteral("Laporan mulai "), txt_tgllap);
    line(QStringLiteral("                 sampai"), tglakir);
    // In the rows placed by hand, the last widget of a grid row raises row, so the widgets before
    // it stand beside it.
    g->addWidget(Label1, row++, 0, 1, 3);
    g->addWidget(Label3, row, 0);
    g->addWidget(txt_dukuh, row++, 1, 1, 2);
    // The captions stand over the two boxes of their row.
    g->addWidget(make.label("Label2", QStringLiteral("RW") + QString(31, u' ') + QStringLiteral("RT")),
                 row++, 1, 1, 2);
    g->addWidget(txt_rw, row, 1);
    g->addWidget(txt_rt, row++, 2);
    g->addWidget(Label4, row++, 0, 1, 3);
    g->addWidget(make.label("Label5", QStringLiteral("Mulai") + QString(27, u' ') + QStringLiteral("s/d")),
                 row++, 1, 1, 2);
    g->addWidget(txt_awAL, row, 1);
    g->addWidget(txt_AKIR, row++, 2);
    line(QStringLiteral("Kreteria Perhitungan"), Option1, Option2);
    line(QStringLiteral("Jenis Kelamin"), txt_kelamin);
    line(QStringLiteral("Agama"), txt_agama);
    line(QStringLiteral("Pendidikan"), txt_pendidikan);
    line(QStringLiteral("Pekerjaan"), txt_pekerjaan);
    line(QStringLiteral("Status"), txt_status);
    line(QStringLiteral("Golongan Darah"), txt_darah);
    line(QStringLiteral("Gelar Depan Nama"), txt_depan);
    line(QStringLiteral("Gelar Blakang Nama"), txt_belakang);
    line(QStringLiteral("Jumlah KK"), txt_kk);
    line(QStringLiteral("Laporan"), txt_laporan);
    g->addWidget(Command2, row, 0);
    g->addWidget(Command1, row++, 2);
    g->addWidget(ProgressBar1, row++, 0, 1, 3);
    auto* outer = new QHBoxLayout(this);
    outer->addLayout(g, 1);
    outer->addWidget(ProgressBar2);

    // A QLineEdit has no click signal, so the two date boxes report their mouse presses through
    // the event filter.
    txt_tgllap->installEventFilter(this);
    tglakir->installEventFilter(this);
    // Connected to the keyboard as well as to the list, since a lower age can also be typed and
    // the upper box has to follow.
    ui::KeyHandlers::of(txt_awAL)->onKeyUp([this](int&, int) { txt_awAL_Click(); });
    ui::onComboClick(txt_awAL, [this] { txt_awAL_Click(); });
    ui::onComboClick(txt_dukuh, [this] { txt_dukuh_Click(); });
    ui::onComboClick(txt_rw, [this] { txt_rw_Click(); });
    ui::onComboClick(txt_kelamin, [this] { txt_kelamin_Click(); });
    ui::onComboClick(TXT_JK, [this] { TXT_JK_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

// May be null when the main menu is not open; the users of it test for that.
Menu_Utama* PeriodReportForm::menu() const { return forms::find<Menu_Utama>(); }

// --- Loading ----------------------------------------------------------------------------

void PeriodReportForm::Form_Load() {
    // The main menu is disabled and minimized while this window is open. Form_Unload() reverses
    // both, so the two have to stay a pair.
    if (Menu_Utama* m = menu()) {
        m->setEnabled(false);
        m->setFormState(ui::WindowState::Minimized);
    }
    try {
        // The register's layout is checked before anything reads it by field number.
        events_ = db::Database::open(sys::mapPath(QString::fromUtf8(member_.file)));
        events_->require(member_.layout());
        setting_ = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Setting)));
    } catch (const std::exception& e) {
        // The general message appears only when the damage report has not already dealt with the
        // error.
        if (!ui::reportIfDamaged(e))
            ui::msgBox(QString::fromUtf8(e.what()), ui::Critical, QStringLiteral("PERINGATAN !"));
        // Dropped also when only the settings file failed, so the form does not go on with one of
        // its two databases.
        events_.reset();
    }
}

void PeriodReportForm::Form_Unload(int&) {
    if (Menu_Utama* m = menu()) {
        m->setEnabled(true);
        m->setFormState(ui::WindowState::Maximized);
    }
}

void PeriodReportForm::Form_Activate() {
    // The lists and the defaults when the form opens; the criteria typed since stay when the
    // clerk comes back (from the list view, another window).
    if (opened_) return;
    // Stays 0 when the databases did not open. The window then closes without the "no data"
    // message, because Form_Load() has already told of the failure.
    long long events = 0;
    if (ready()) {
        try {
            events = events_->count(QString::fromUtf8(member_.table));
        } catch (const std::exception& e) {
            ui::reportIfDamaged(e);
        }
    }
    if (events == 0) {
        if (ready())
            ui::msgBox(QStringLiteral("Maaf, data belum ada"), ui::Critical, QStringLiteral("PERINGATAN !"));
        unload();
        return;
    }
    // Set only once the register has proved to hold rows; from then on activation returns at its
    // first line.
    opened_ = true;
    // Two boxes are not in this list: LISUMUR() fills txt_AKIR, and txt_laporan gets its two kinds
    // at the end.
    for (QComboBox* c : {txt_rt, txt_rw, txt_dukuh, txt_kelamin, TXT_JK, txt_agama, txt_pendidikan,
                         txt_pekerjaan, txt_status, txt_darah, txt_depan, txt_belakang, txt_kk,
                         txt_awAL})
        ui::setComboItems(c, {});
    txt_awAL->addItem(QStringLiteral("Semua"));
    if (Menu_Utama* m = menu()) Label3->setText(m->panel(13));
    txt_tgllap->setText(longDate(sys::today()));
    tglakir->setText(txt_tgllap->text());
    // Reads the end date from tglakir, so both date boxes have to be set before this call.
    LISUMUR();
    try {
        // Each hamlet once, in the order of first appearance, kept in memory.
        ui::setComboItems(txt_dukuh, counting::hamlets(*events_, QString::fromUtf8(member_.table)));
        // Both sex boxes are filled together from one table, so the same position means the same
        // sex in each. The click handlers, which copy the position across, depend on it.
        ui::fillCombos(*setting_, QString::fromUtf8(lookup::JenisKelamin::Table),
                       {{txt_kelamin, lookup::JenisKelamin::Nama}, {TXT_JK, lookup::JenisKelamin::Kode}});
        for (const ListBox& l : kLists)
            ui::fillCombo(this->*l.box, *setting_, QString::fromUtf8(l.table), l.field);
    } catch (const std::exception& e) {
        ui::reportIfDamaged(e);
    }
    // Outside the try block, so the report kind can be chosen even if a lookup list failed to
    // load. Position 1 makes "Rinci" the default.
    ui::setComboItems(txt_laporan, {QStringLiteral("Global"), QStringLiteral("Rinci")});
    ui::setListIndex(txt_laporan, 1);
}

// --- Events -----------------------------------------------------------------------------

bool PeriodReportForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == txt_tgllap) txt_tgllap_Click();
        else if (watched == tglakir) tglakir_Click();
    } else if (event->type() == QEvent::KeyPress && watched == txt_tgllap) {
        // Qt reports the main Return key and the keypad's Enter as two different keys.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) LISUMUR();
    }
    // The filter only listens: each event goes on to the base class, so the press still reaches
    // the box.
    return ui::Form::eventFilter(watched, event);
}

void PeriodReportForm::dateError() {
    ui::msgBox(QStringLiteral("Format tanggal salah") + kCrLf +
                   QStringLiteral("Isikan dengan format TANGGAL-BULAN-TAHUN"),
               ui::Critical, QStringLiteral("Kesalahan Tanggal"));
}

// Offers the present date in its short form, or the raw text when that is not a date. An answer
// that cannot be read puts today into the box, and the age list is then left as it was.
void PeriodReportForm::txt_tgllap_Click() {
    const QDate shown = text::readDate(txt_tgllap->text());
    const QString offer = shown.isValid() ? text::shortDate(shown) : txt_tgllap->text();
    const QString answer = ui::inputBox(QStringLiteral("Isikan tanggal awal pelaporan"),
                                        QStringLiteral("TANGGAL LAPORAN"), offer);
    const QDate d = text::readDate(answer);
    if (!d.isValid()) {
        dateError();
        txt_tgllap->setText(longDate(sys::today()));
        return;
    }
    txt_tgllap->setText(longDate(d));
    // The rebuild also puts the lower age back to "Semua", so where member_ asks for it an age
    // chosen earlier is lost.
    if (member_.startRebuildsAges) LISUMUR();
}

void PeriodReportForm::tglakir_Click() {
    const QDate shown = text::readDate(tglakir->text());
    const QString offer = shown.isValid() ? text::shortDate(shown) : tglakir->text();
    const QString answer = ui::inputBox(QStringLiteral("Isikan tanggal terakhir pelaporan"),
                                        QStringLiteral("TANGGAL LAPORAN"), offer);
    // The start is read as well, because the end is compared with it. If either cannot be read,
    // the end box goes back to today and the start box is left alone.
    const QDate start = text::readDate(txt_tgllap->text());
    const QDate end = text::readDate(answer);
    if (!start.isValid() || !end.isValid()) {
        dateError();
        tglakir->setText(longDate(sys::today()));
        return;
    }
    // An end on or before the start makes the period the start day alone.
    tglakir->setText(start < end ? longDate(end) : txt_tgllap->text());
    // The greatest age is measured at the end date, so the list has to follow each change of it.
    LISUMUR();
}

void PeriodReportForm::txt_awAL_Click() {
    // The upper bound has no meaning when all ages count. Only the first five letters are
    // compared, in any case, which is the same test as allAges(); the two have to agree.
    txt_AKIR->setEnabled(txt_awAL->currentText().left(5).toUpper() != QLatin1String("SEMUA"));
}

// RW and RT both depend on the hamlet, so both lists are emptied before anything can fail. Only RW
// is refilled here; RT waits until an RW is chosen.
void PeriodReportForm::txt_dukuh_Click() {
    ui::setComboItems(txt_rt, {});
    ui::setComboItems(txt_rw, {});
    if (!ready()) return;
    try {
        ui::setComboItems(txt_rw, rwrt::rwOf(*events_, txt_dukuh->currentText(),
                                             QString::fromUtf8(member_.table)));
    } catch (const std::exception& e) {
        ui::reportIfDamaged(e);
    }
}

// An RT number can occur in several RWs, so the list is asked for with the hamlet and the RW
// together.
void PeriodReportForm::txt_rw_Click() {
    ui::setComboItems(txt_rt, {});
    if (!ready()) return;
    try {
        ui::setComboItems(txt_rt, rwrt::rtOf(*events_, txt_dukuh->currentText(), txt_rw->currentText(),
                                             QString::fromUtf8(member_.table)));
    } catch (const std::exception& e) {
        ui::reportIfDamaged(e);
    }
}

void PeriodReportForm::txt_kelamin_Click() {
    // The test for a different index ends the exchange between the two boxes: once they agree,
    // neither handler sets the other again. The bound check guards against lists of unequal
    // length. Without a selection the index is -1, which passes the check and is handed on.
    const int i = txt_kelamin->currentIndex();
    if (TXT_JK->currentIndex() != i && i < TXT_JK->count()) ui::setListIndex(TXT_JK, i);
}

void PeriodReportForm::TXT_JK_Click() {
    const int i = TXT_JK->currentIndex();
    if (txt_kelamin->currentIndex() != i && i < txt_kelamin->count()) ui::setListIndex(txt_kelamin, i);
}

void PeriodReportForm::Command1_Click() { keRja(); }

void PeriodReportForm::Command2_Click() {
    // The list view is looked up by its name in member_; when no such form is found, the button
    // does nothing.
    if (ui::Form* f = menutargets::get(QString::fromUtf8(member_.listView))) f->show();
}

// --- Public procedures ------------------------------------------------------------------

void PeriodReportForm::setBars(int percent) {
    // Painted at once: the run does not hand control back to the event loop midway.
    ProgressBar1->setValue(percent);
    ProgressBar2->setValue(percent);
    ProgressBar1->repaint();
    ProgressBar2->repaint();
}

// Rebuilds the two age lists from 0 to the greatest age at the end date. A greatest age of 3 gives
// "Semua", 0, 1, 2, 3 below and 0 to 3 above. If the register cannot be read, 0 is the only number
// offered; if the end date cannot be read, the old lists stay.
void PeriodReportForm::LISUMUR() {
    const QDate end = text::readDate(tglakir->text());
    if (!end.isValid()) {
        dateError();
        return;
    }
    int greatest = 0;
    if (ready()) {
        try {
            ProgressBar2->setValue(50);
            greatest = counting::greatestAge(*events_, end, QString::fromUtf8(member_.table));
        } catch (const std::exception& e) {
            ui::reportIfDamaged(e);
        }
    }
    QStringList ages;
    for (int a = 0; a <= greatest; ++a) ages << QString::number(a);
    ui::setComboItems(txt_awAL, QStringList{QStringLiteral("Semua")} + ages);
    ui::setComboItems(txt_AKIR, ages);
    ui::setListIndex(txt_awAL, 0);
    ProgressBar2->setValue(0);
}

bool PeriodReportForm::allAges() const {
    return txt_awAL->currentText().left(5).toUpper() == QLatin1String("SEMUA");
}

// Puts the chosen criteria into words for the recap and the grid; empty boxes are left out, the
// age part is always there. RT 01, RW 02, all ages and religion Islam give "RT01  RW02  Usianya
// Semua, Islam".
QString PeriodReportForm::criteriaLine() const {
    QString c;
    const auto set = [](const QComboBox* b) { return !b->currentText().isEmpty(); };
    const auto text = [](const QComboBox* b) { return b->currentText(); };
    if (set(txt_rt)) c += QStringLiteral("RT") + text(txt_rt) + QStringLiteral("  ");
    if (set(txt_rw)) c += QStringLiteral("RW") + text(txt_rw) + QStringLiteral("  ");
    if (set(txt_dukuh))
        c += (menu() ? menu()->panel(13) : QString()) + QStringLiteral(" ") + text(txt_dukuh) +
             QStringLiteral(", ");
    c += QStringLiteral("Usianya ") + text(txt_awAL);
    if (text(txt_awAL) != QLatin1String("Semua")) c += QStringLiteral("-") + text(txt_AKIR);
    c += QStringLiteral(", ");
    for (const QComboBox* b : {txt_kelamin, txt_agama, txt_pendidikan, txt_pekerjaan, txt_status})
        if (set(b)) c += text(b) + QStringLiteral(", ");
    if (set(txt_darah)) c += QStringLiteral("Gol.Darah ") + text(txt_darah) + QStringLiteral(", ");
    if (set(txt_depan) || set(txt_belakang))
        c += text(txt_depan) + text(txt_belakang) + QStringLiteral(", ");
    if (set(txt_kk)) c += text(txt_kk) + QStringLiteral(", ");
    // From the age on, each part ends with a comma and a blank, so exactly two characters are
    // surplus. A new part with another ending would lose text here.
    c.chop(2);
    // Splits into two lines at a fixed place, even inside a word: 60 characters become 55 and 5,
    // while exactly 55 stay on one line.
    if (c.size() > 55) c = c.left(55) + kCrLf + c.mid(55);
    return c;
}

// Turns the boxes into the conditions of the run. On nullopt the message has already been shown,
// so the caller only has to stop.
std::optional<counting::Criteria> PeriodReportForm::criteria() {
    const QDate from = text::readDate(txt_tgllap->text());
    const QDate to = text::readDate(tglakir->text());
    if (!from.isValid() || !to.isValid()) {
        dateError();
        return std::nullopt;
    }
    counting::Criteria c;
    c.layout = &member_.layout();
    c.positionField = member_.positionField;
    c.period = counting::Criteria::Period{member_.periodField, from, to};
    // With "Semua" c.age stays unset and the upper box is not read, so its content cannot stop the
    // run.
    if (!allAges()) {
        // Unlike the lower bound, the upper one is refused unless it is a whole number: reading a
        // blank as 0 would silently ask for ages up to 0.
        const std::optional<int> high = wholeNumber(txt_AKIR->currentText());
        if (!high) {
            ui::msgBox(QStringLiteral("Isikan batas umur dengan angka"), ui::Exclamation,
                       QStringLiteral("PERINGATAN !"));
            return std::nullopt;
        }
        // The lowest age is the number the text begins with, 0 when none.
        c.age = counting::AgeRange{int(text::wholeNumber(txt_awAL->currentText())), *high,
                                   Option2->isChecked()};
        // A register with an age field measures each person at that row's own date, for example
        // the day of death. The others use the period's last day for all rows.
        if (member_.ageField >= 0) c.ageDateField = member_.ageField;
        else c.ageDate = to;
    }
    // The field numbers are those of Penduduk whichever register is counted, so the registers have
    // to keep these fields in the same places. Boxes left blank are passed on too, with an empty
    // text.
    const std::pair<QComboBox*, int> prefixes[] = {
        {txt_depan, Penduduk::GelarDepan},   {txt_belakang, Penduduk::GelarBelakang},
        {txt_darah, Penduduk::GolDarah},     {txt_agama, Penduduk::Agama},
        {txt_status, Penduduk::Status},      {txt_rt, Penduduk::RT},
        {txt_rw, Penduduk::RW},              {txt_dukuh, Penduduk::Dukuh},
        {txt_pendidikan, Penduduk::Pendidikan}, {txt_pekerjaan, Penduduk::Pekerjaan},
    };
    for (const auto& [box, field] : prefixes) c.prefixes.push_back({field, box->currentText()});
    c.sexLetter = txt_kelamin->currentText();
    // The family position goes in as a place in the list and not as text, so it depends on the
    // order in which the lookup table was listed.
    if (!txt_kk->currentText().isEmpty()) c.position = ui::listIndex(txt_kk);
    return c;
}

// Runs in three stages: check the boxes, read and then write under one try, and present the
// result. Any early return leaves the stored counters and the grid's rows as they were.
void PeriodReportForm::keRja() {
    if (txt_laporan->currentText().isEmpty()) {
        ui::msgBox(QStringLiteral("Pilih Dulu jenis Laporan yang disajikan") + kCrLf +
                       QStringLiteral("GLOBAL = Hanya melihat jumlahnya") + kCrLf +
                       QStringLiteral("RINCI  = Melihat data secara rinci"),
                   ui::Critical);
        txt_laporan->setFocus();
        return;
    }
    const std::optional<counting::Criteria> c = criteria();
    if (!c || !ready()) return;
    // Set before the run because both ways of presenting the result read the text back from this
    // label.
    l_dc->setText(criteriaLine());
    // Only the exact kind hands detail rows to the grid; any other kind counts.
    const bool rinci = txt_laporan->currentText() == QLatin1String("Rinci");
    const QString table = QString::fromUtf8(member_.table);
    long long found = 0;
    setBars(0);
    try {
        // Everything is read first; the counters and the detail rows are then written together.
        const counting::Filter f = counting::filterOf(*c);
        // Stays empty for a global run; the later tests on it skip the detail rows.
        std::optional<resultgrid::DetailStage> stage;
        if (rinci) {
            // The detail rows use the filter made from the same criteria that listCounts()
            // receives below, so the rows and the counters describe one selection.
            stage.emplace(*setting_, events_->path(), table,
                          counting::detailExpressions(member_.layout(), member_.detail), f.where,
                          f.params);
            found = stage->rows();
        }
        setBars(10);
        // The count of a global run is the pass's own: the selection is read once.
        long long passed = 0;
        // The pass moves the bars from 10 to 90: 50 percent of it shows as 10 + 50 * 8 / 10 = 50.
        // The rest is left for the writing, and 100 is shown only after the commit.
        const auto counts = counting::listCounts(*events_, *setting_, table, *c,
                                                 [this](int p) { setBars(10 + p * 8 / 10); },
                                                 counting::kRecapBlocks, &passed);
        if (!rinci) found = passed;
        const QString prn = QStringLiteral("prn");
        // The detail rows are this program's grid's, in place of its earlier ones; another
        // program's grid keeps its rows.
        const std::shared_ptr<common::WorkRows> rows = resultgrid::detailRows();
        if (rinci) {
            const QString prnPath = sys::mapPath(QString::fromUtf8(dbfile::PendudukPrn));
            resultgrid::takeDetailTable(*rows, prnPath);
            // The detail file is attached to the settings connection before the transaction
            // starts, so one transaction covers the counters and the rows. A run that failed
            // midway skips the detach further down, so the name may still be attached from then.
            if (!setting_->isAttached(prn)) setting_->attach(prnPath, prn);
        }
        {
            // An exception in this block passes over the commit and what follows it, so counts_
            // still belongs to the last run that succeeded.
            db::Transaction tx(*setting_);
            counting::writeListCounts(*setting_, counts);
            db::RowIds written;
            if (stage) written = stage->replace(prn + u'.' + QString::fromUtf8(TemplatePenduduk::Table), *rows);
            tx.commit();
            // The row ids are adopted only after the commit; before it they could name rows that
            // never come to exist.
            if (stage) resultgrid::DetailStage::adopt(*rows, written);
            counts_ = counts;
        }
        // Placed after the inner block, whose end closes the transaction, so the file is not
        // detached while still in use by it.
        if (setting_->isAttached(prn)) setting_->detach(prn);
        setBars(100);
    } catch (const std::exception& e) {
        setBars(0);
        // Nothing was written (or a commit that may have been, told so): no count is told, no
        // recap offered and no grid shown.
        if (!ui::reportIfDamaged(e))
            ui::msgBox(db::failureText(QStringLiteral("Laporan tidak dapat dibuat: "), e), ui::Critical,
                       QStringLiteral("Pemberitahuan"));
        return;
    }
    // The number is stored as text because the recap takes it from this label.
    l_jml->setText(QString::number(found));
    if (!rinci) {
        const QString text = QStringLiteral("Data diketemu sebanyak ") +
                             text::formatNumber(double(found), QStringLiteral("#,#")) +
                             QStringLiteral(" orang");
        // The recap uses l_jml, l_dc and counts_, all set by now. Whatever the answer, the window
        // stays open for another run.
        if (ui::msgBox(text, ui::YesNo | ui::Exclamation, QStringLiteral("Penawaran")) == ui::Answer::Yes)
            lap_excel();
        setBars(0);
        return;
    }
    setBars(0);
    resultgrid::HandOver h;
    h.count = found;
    h.criteria = l_dc->text();
    // The titles in member_ end with a blank, which separates them from the first date.
    h.title = QString::fromUtf8(member_.title) + txt_tgllap->text() + QStringLiteral(" s/d ") +
              tglakir->text();
    h.perKK = false;
    // The report date is the period's first day, the same date that heads the recap.
    h.reportDate = text::readDate(txt_tgllap->text());
    h.counts = counts_;
    resultgrid::show(h);
    // Comes last, since the hand-over above is still filled from this window's boxes.
    unload();
}

void PeriodReportForm::lap_excel() {
    // The recap of the counters this window's last run wrote, dated by the period's first day.
    Menu_Utama* m = menu();
    const common::RecapMember member{QStringLiteral("Laporan.xls"), false, txt_tgllap->text()};
    // Without the main menu its terms go in as empty texts. Before any successful run counts_ is
    // empty, and a null pointer is passed instead of an empty set of counters.
    common::lap_excel(member, {l_jml->text(), l_dc->text(), m ? m->toolbar4(5) : QString(),
                               m ? m->toolbar4(2) : QString(), m ? m->panel(14) : QString(),
                               windowTitle(), counts_.empty() ? nullptr : &counts_});
}

}  // namespace reports
