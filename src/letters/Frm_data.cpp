/*
 * Collects the additional data of a letter and hands it to the resident form, whose methods are
 * then called by name. The hidden l_index holds the letter's key, which steers the Enter path, the
 * picker's mode and the producer. The resident form is disabled on loading and enabled again on
 * unloading. keRja checks the template, gathers the numbered merge fields, leaves them in
 * residentmerge::inHand, calls the resident form and unloads the dialog. The two text boxes lie
 * outside the layout over placeholder widgets, and the event filter keeps them in place and lets
 * them grow while in use.
 */
#include "letters/Frm_data.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWindow>

#include "common/Layouts.h"
#include "common/LetterProducers.h"
#include "common/ResidentMerge.h"
#include "common/WordMerge.h"
#include "platform/db/Database.h"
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

// The names, the staff numbers and positions() share one order, because Combo2_Click copies the
// index of Combo2 to the other two lists. Index 1, for example, is Sekdes here, NIPCarik below and
// "Sekretaris Desa" in the positions. An entry added to one list needs its partner at the same
// place in the others.
const int kSignerNames[] = {Setingan::KepalaDesa, Setingan::Sekdes, Setingan::KabagKependudukan,
                            Setingan::KabagKeuangan, Setingan::KabagKesejahteraan,
                            Setingan::KabagPembangunan, Setingan::KaurUmum};
const int kSignerNips[] = {Setingan::NIPKepalaDesa, Setingan::NIPCarik, Setingan::NIPPemerintahan,
                           Setingan::NIPKeuangan, Setingan::NIPKesra, Setingan::NIPPembangunan,
                           Setingan::NIPUmum};

// The first entry has a special role: keRja compares the chosen text with it to tell the village
// head from those who sign on his behalf.
const QStringList& positions() {
    static const QStringList p = {
        QStringLiteral("Kepala Desa"),      QStringLiteral("Sekretaris Desa"),
        QStringLiteral("Kaur Pemerintahan"), QStringLiteral("Kaur Keuangan"),
        QStringLiteral("Kaur Kesra"),       QStringLiteral("Kaur Pembangunan"),
        QStringLiteral("Kaur Umum")};
    return p;
}

// Reads at most one settings row. A database error is swallowed and gives the same empty row as a
// table without rows, so the dialog opens in both cases.
std::vector<QVariant> setinganRow() {
    try {
        auto d = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Setting)));
        auto rows = d->select(QString::fromUtf8(Setingan::Table), {}, {}, 1);
        if (!rows.empty()) return rows.front();
    } catch (const db::Error&) {
    }
    return {};
}

const QString kValidity = QStringLiteral("dddd, dd mmmm yyyy");

// The validity prompt; its blanks leave room for the day box and the first day.
const QString kValidityPrompt = QStringLiteral("Masa berlaku") + QString(32, u' ') + QStringLiteral("hari") +
                                QString(2, u' ') + QStringLiteral("mulai") + QString(12, u' ');
// Both strings must stay exact beginnings of kValidityPrompt, since placeValidity measures their
// widths to find where the day box and the first day belong. A change of wording or blanks in the
// prompt has to be made here too.
const QString kBeforeDays = QStringLiteral("Masa berlaku ");
const QString kBeforeStart = QStringLiteral("Masa berlaku") + QString(32, u' ') + QStringLiteral("hari  mulai ");

// Converts twips, 1440 to the inch, to pixels; adding 720 rounds to the nearest. At 96 dpi, 495
// gives 33 pixels and 1500 gives 100.
int twips(const QWidget* w, int t) { return (t * w->logicalDpiY() + 720) / 1440; }
constexpr int kBoxTwips = 495;
constexpr int kGrownTwips = 1500;

ui::Form* residentForm() { return forms::findNamed("Frm_IsiPenduduk"); }

}  // namespace

// The order is tied to the producers array in producerOf: both have fifteen entries, and a key
// without a partner there would index past the array's end.
const QStringList& Frm_data::keys() {
    static const QStringList k = {
        QStringLiteral("Keterangan"), QStringLiteral("SKCK"),       QStringLiteral("Ketlair"),
        QStringLiteral("PergiKwn"),   QStringLiteral("Penduduk"),   QStringLiteral("JPS"),
        QStringLiteral("Tidak Mampu"), QStringLiteral("Imunisasi"), QStringLiteral("hilang"),
        QStringLiteral("Ramai"),      QStringLiteral("usaha"),      QStringLiteral("Ketwali"),
        QStringLiteral("Ketsekolah"), QStringLiteral("DuplikatNikah"), QStringLiteral("tauRamai")};
    return k;
}

// "Ketlair" is at index 2 and gives "S_ketLair". The comparison is case-sensitive, and an unknown
// key gives an empty name, with which keRja calls no producer. The name also serves as the method
// name for invokeMethod, so its spelling must match the method exactly.
QString Frm_data::producerOf(const QString& key) {
    static const char* const producers[] = {
        "S_KETERANGAN", "S_SKCK", "S_ketLair", "S_pergiKwn", "S_Penduduk", "S_JPS", "S_TMampu",
        "S_IMUNISASI", "S_Hilang", "S_ramai", "S_Usaha", "s_ketwali", "s_ketsekolah",
        "s_duplikatnikah", "s_tauramai"};
    const int i = keys().indexOf(key);
    return i < 0 ? QString() : QString::fromLatin1(producers[i]);
}

Frm_data::Frm_data() {
    setObjectName(QStringLiteral("Frm_data"));
    const auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    const auto edit = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    const auto button = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    // Every box goes into the letter's merge record, whole.
    const db::TableLayout& merge = layouts::officeAddressList();
    Label1 = label("Label1", QStringLiteral("Keperluan"));
    txt_keperluan = new QPlainTextEdit(this);
    txt_keperluan->setObjectName(QStringLiteral("txt_keperluan"));
    Label2 = label("Label2", QStringLiteral("Catatan"));
    txt_catatan = new QPlainTextEdit(this);
    txt_catatan->setObjectName(QStringLiteral("txt_catatan"));
    // These empty widgets go into the grid instead of the text boxes. The boxes stay free of the
    // layout, so growing one covers the rows below without pushing them down.
    keperluanPlace_ = new QWidget(this);
    catatanPlace_ = new QWidget(this);
    // The places only hold the boxes' room in the layout: a click goes through them to the box.
    for (QWidget* place : {keperluanPlace_, catatanPlace_}) {
        place->setFixedHeight(twips(this, kBoxTwips));
        place->setAttribute(Qt::WA_TransparentForMouseEvents);
        place->lower();
        place->installEventFilter(this);
    }
    for (QPlainTextEdit* t : {txt_keperluan, txt_catatan}) {
        t->setTabChangesFocus(true);
        t->installEventFilter(this);
        // A press on the grown part of the box may be meant for a box it covers.
        t->viewport()->installEventFilter(this);
        t->verticalScrollBar()->installEventFilter(this);
        // The caret and the selection move with the user's work in the box (a text that the
        // letter menu writes into it does not open it).
        const auto working = [this, t] {
            if (focusWidget() == t) placeBox(t, true);
        };
        connect(t, &QPlainTextEdit::cursorPositionChanged, this, working);
        connect(t, &QPlainTextEdit::selectionChanged, this, working);
    }
    Command2 = button("Command2", QStringLiteral("Kembali"));
    Command2->setToolTip(QStringLiteral("batal membuat surat - menyurat"));
    Command1 = button("Command1", QStringLiteral("Berlanjut"));
    Command1->setToolTip(QStringLiteral("Melanjutkan ke perintah berikutnya [ke MS Word]"));
    Label3 = label("Label3", kValidityPrompt);
    // The field numbers given to bindField are those under which keRja fills the record: 28 for
    // the days, 30 for the position, 5 and 71 for name and staff number, 22 to 27 for the person
    // rows. Change them in both places.
    txt_hari = ui::bindField(edit("txt_hari"), merge, 28);
    txt_hari->setToolTip(QStringLiteral("Isikan lamanya (...hari)"));
    l_awal = label("l_awal", {});
    // As children of the label, the day box and the first day lie over the blanks of its text and
    // move with it. No layout manages them; placeValidity sets their geometry.
    txt_hari->setParent(Label3);
    l_awal->setParent(Label3);
    Label3->setMinimumHeight(txt_hari->sizeHint().height());
    // One box high: the days box inside it takes the label's height.
    Label3->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    Label3->installEventFilter(this);
    Label6 = label("Label6", QStringLiteral("s.d"));
    l_akir = label("l_akir", {});
    Label13 = label("Label13", QStringLiteral("No.Surat"));
    txt_nosurat = ui::notStored(edit("txt_nosurat"));   // the letter's number, read as a number
    Label12 = label("Label12", QStringLiteral("Penanggung jawab"));
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    ui::prepareCombo(Combo2, ui::ComboStyle::Dropdown);
    ui::bindField(Combo2, merge, 30);
    ui::setComboItems(Combo2, positions());
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    ui::prepareCombo(Combo1, ui::ComboStyle::Dropdown);
    ui::bindField(Combo1, merge, 5);
    // The name, like the staff number below, is not chosen by hand: it follows the position picked
    // in Combo2.
    Combo1->setEnabled(false);
    Combo3 = new QComboBox(this);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    ui::prepareCombo(Combo3, ui::ComboStyle::Dropdown);
    ui::bindField(Combo3, merge, 71);
    Combo3->setEnabled(false);

    personSection = new QWidget(this);
    Label10 = label("Label10", QStringLiteral("Data calon Suami/Istri"));
    Label5 = label("Label5", QStringLiteral("Nama"));
    Label11 = label("Label11", QStringLiteral("NIK"));
    Label4 = label("Label4", QStringLiteral("TTL"));
    Label8 = label("Label8", QStringLiteral("Agama"));
    Label7 = label("Label7", QStringLiteral("Pekerjaan"));
    Label9 = label("Label9", QStringLiteral("Alamat"));
    tpas1 = ui::bindField(edit("tpas1"), merge, 22);
    tpas2 = ui::bindField(edit("tpas2"), merge, 23);
    tpas3 = ui::bindField(edit("tpas3"), merge, 24);
    tpas4 = ui::bindField(edit("tpas4"), merge, 25);
    tpas5 = ui::bindField(edit("tpas5"), merge, 26);
    tpas6 = ui::bindField(edit("tpas6"), merge, 27);
    CAri = button("CAri", QStringLiteral("Mencari"));
    Command3 = button("Command3", QStringLiteral("Mencari"));
    // The person boxes and search buttons start disabled. Showing rows with setPersonRows does not
    // enable them, and the Enter path passes over disabled boxes.
    for (QWidget* w : {static_cast<QWidget*>(tpas1), static_cast<QWidget*>(tpas2),
                       static_cast<QWidget*>(tpas3), static_cast<QWidget*>(tpas4),
                       static_cast<QWidget*>(tpas5), static_cast<QWidget*>(tpas6),
                       static_cast<QWidget*>(CAri), static_cast<QWidget*>(Command3)})
        w->setEnabled(false);
    // Not a caption but the key of the letter. The initial text is not in keys(), so producerOf
    // finds nothing until a real key is written here.
    l_index = label("l_index", QStringLiteral("Label3"));
    l_index->hide();

    // Layout: purpose and note, validity, number, signer, then the person section.
    auto* top = new QGridLayout;
    top->addWidget(Label1, 0, 0);
    top->addWidget(Label2, 0, 1);
    top->addWidget(keperluanPlace_, 1, 0);
    top->addWidget(catatanPlace_, 1, 1);
    auto* validity = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(Label3), static_cast<QWidget*>(Label6),
                       static_cast<QWidget*>(l_akir)})
        validity->addWidget(w);
    validity->addStretch();
    txt_nosurat->setMinimumWidth(90);
    txt_nosurat->setMaximumWidth(140);
    auto* number = new QHBoxLayout;
    number->addWidget(Label13);
    number->addWidget(txt_nosurat);
    number->addStretch();
    auto* signer = new QHBoxLayout;
    signer->addWidget(Label12);
    signer->addWidget(Combo2, 2);
    signer->addWidget(Combo1, 3);
    signer->addWidget(Combo3, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);
    auto* person = new QGridLayout(personSection);
    person->setContentsMargins(0, 0, 0, 0);
    person->addWidget(Label10, 0, 0, 1, 3);
    QLabel* prompts[] = {Label5, Label11, Label4, Label8, Label7, Label9};
    for (int i = 0; i < 6; ++i) {
        Label10->setParent(personSection);
        prompts[i]->setParent(personSection);
        row(i + 1)->setParent(personSection);
        prompts[i]->setMinimumWidth(130);
        person->addWidget(prompts[i], i + 1, 0);
        person->addWidget(row(i + 1), i + 1, 1);
    }
    CAri->setParent(personSection);
    Command3->setParent(personSection);
    // The buttons sit beside row 1 (name) and row 3 (TTL), the same rows at which setPersonRows
    // starts to show them.
    person->addWidget(CAri, 1, 2);
    person->addWidget(Command3, 3, 2);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addLayout(validity);
    all->addLayout(number);
    all->addLayout(signer);
    all->addWidget(personSection);
    all->addStretch(1);   // a window taller than its rows keeps them together above the buttons
    all->addLayout(buttons);
    // Comes after the layouts are built, because it ends in adjustSize; the resize below must
    // follow it, or the starting size would be lost.
    setPersonRows(0);
    resize(820, 280);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(CAri, &QPushButton::clicked, this, [this] { CAri_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    // Both signals are needed: activated also fires when the clerk picks the entry already
    // current, and currentIndexChanged also fires when code changes the index.
    connect(Combo2, qOverload<int>(&QComboBox::activated), this, [this](int) { Combo2_Click(); });
    connect(Combo2, &QComboBox::currentIndexChanged, this, [this](int) { Combo2_Click(); });
    connect(Combo1, qOverload<int>(&QComboBox::activated), this,
            [this](int) { Combo1->setCurrentIndex(Combo2->currentIndex()); });
    // On key up the box already contains the typed character, so the end date is worked out from
    // the new text.
    ui::KeyHandlers::of(txt_hari)->onKeyUp([this](int&, int) { updateEnd(); });
    for (QWidget* box : {static_cast<QWidget*>(txt_hari), static_cast<QWidget*>(tpas1),
                         static_cast<QWidget*>(tpas2), static_cast<QWidget*>(tpas3),
                         static_cast<QWidget*>(tpas4), static_cast<QWidget*>(tpas5),
                         static_cast<QWidget*>(tpas6)})
        ui::KeyHandlers::of(box)->onKeyDown([this, box](int& key, int) {
            // Key_Return is the main Enter key, Key_Enter the one on the keypad.
            if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
            key = 0;
            enterIn(box);
        });
}

Frm_data::~Frm_data() = default;

// When the layout moves or resizes a place, its box follows and keeps its grown or small state;
// losing the focus makes it small again. A press is swallowed only if giveWay has passed it on.
// Everything else, including events handled here without a return, goes on to the base class.
bool Frm_data::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type t = event->type();
    if ((watched == keperluanPlace_ || watched == catatanPlace_) &&
        (t == QEvent::Move || t == QEvent::Resize)) {
        QPlainTextEdit* box = watched == keperluanPlace_ ? txt_keperluan : txt_catatan;
        placeBox(box, box->property("grown").toBool());
    } else if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick) {
        for (QPlainTextEdit* box : {txt_keperluan, txt_catatan})
            if ((watched == box->viewport() || watched == box->verticalScrollBar()) &&
                giveWay(box, static_cast<QWidget*>(watched), static_cast<QMouseEvent*>(event)))
                return true;
    } else if ((watched == txt_keperluan || watched == txt_catatan) && t == QEvent::FocusOut) {
        placeBox(static_cast<QPlainTextEdit*>(watched), false);
    } else if (watched == Label3 && (t == QEvent::Resize || t == QEvent::Show)) {
        placeValidity();
    }
    return ui::Form::eventFilter(watched, event);
}

// The "grown" property set here is what eventFilter and coveredTaker read, so the size should be
// changed only through this method. The top left corner and the width stay those of the place; a
// grown box is raised, or the rows beneath could be drawn over it.
void Frm_data::placeBox(QPlainTextEdit* box, bool grown) {
    const QWidget* place = box == txt_keperluan ? keperluanPlace_ : catatanPlace_;
    box->setProperty("grown", grown);
    box->setGeometry(place->x(), place->y(), place->width(),
                     grown ? twips(this, kGrownTwips) : place->height());
    if (grown) box->raise();
}

// Finds the widget that a press at this point, in the dialog's coordinates, would reach if the box
// were small. Gives null when the box is not grown or the point lies in its own place, where the
// press belongs to the box itself.
QWidget* Frm_data::coveredTaker(QPlainTextEdit* box, QPoint at) {
    const QWidget* place = box == txt_keperluan ? keperluanPlace_ : catatanPlace_;
    if (!box->property("grown").toBool() || place->geometry().contains(at)) return nullptr;
    // What lies under the box at that point, as if the box were not there.
    box->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    QWidget* under = childAt(at);
    // childAt passes over widgets transparent to the mouse; the attribute must be cleared again at
    // once, or the box would get no more clicks.
    box->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    // Climbs from the innermost widget to the first enabled one that takes focus by clicking.
    // Labels and empty ground give null, and the press then stays with the text box.
    for (QWidget* w = under; w && w != this; w = w->parentWidget())
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus)) return w;
    return nullptr;
}

bool Frm_data::giveWay(QPlainTextEdit* box, QWidget* pressed, QMouseEvent* press) {
    // The press arrives in the coordinates of the viewport or scroll bar and is converted to the
    // dialog's, which coveredTaker and the window expect.
    const QPoint at = pressed->mapTo(this, press->position().toPoint());
    QWindow* window = windowHandle();
    if (!window || !coveredTaker(box, at)) return false;
    // The box gives way, and the press goes through the window again, to the box it was meant
    // for (which so also receives the release and takes the focus).
    placeBox(box, false);
    QMouseEvent again(QEvent::MouseButtonPress, QPointF(at), QPointF(at), press->globalPosition(),
                      press->button(), press->buttons(), press->modifiers(), press->pointingDevice());
    QCoreApplication::sendEvent(window, &again);
    return true;
}

// Lays the day box and the first day over the blanks of the prompt by measuring its text in the
// label's font. The day box starts one blank after "Masa berlaku" and is 30 blanks wide, which
// leaves one of the 32 blanks before "hari".
void Frm_data::placeValidity() {
    const QFontMetrics fm = Label3->fontMetrics();
    const int x = Label3->contentsRect().left() + Label3->margin();
    const int h = Label3->height();
    const int days = fm.horizontalAdvance(kBeforeDays);
    txt_hari->setGeometry(x + days, 0, fm.horizontalAdvance(QString(30, u' ')), h);
    const int start = x + fm.horizontalAdvance(kBeforeStart);
    const int width = l_awal->sizeHint().width();
    l_awal->setGeometry(start, 0, width, h);
    // The first day may be longer than the blanks left for it.
    const int needed = start + width;
    // The width is only ever raised. Raising it can resize the label, which brings eventFilter
    // back here; the comparison ends that round trip.
    if (Label3->minimumWidth() < needed) Label3->setMinimumWidth(needed);
}

// Rows count from 1, in step with the person grid and the merge fields; other numbers give null,
// which the callers do not check because they stay within 1 to 6.
QLineEdit* Frm_data::row(int n) const {
    switch (n) {
    case 1: return tpas1;
    case 2: return tpas2;
    case 3: return tpas3;
    case 4: return tpas4;
    case 5: return tpas5;
    case 6: return tpas6;
    default: return nullptr;
    }
}

// Shows the first rows of the person section in the order name, NIK, TTL, religion, occupation,
// address. With 3, the first three rows and both search buttons appear; with 0, the whole section
// is hidden. The prompts must stay in the same order as row().
void Frm_data::setPersonRows(int rows) {
    personRows_ = rows;
    personSection->setVisible(rows > 0);
    QLabel* prompts[] = {Label5, Label11, Label4, Label8, Label7, Label9};
    for (int i = 0; i < 6; ++i) {
        prompts[i]->setVisible(i < rows);
        row(i + 1)->setVisible(i < rows);
    }
    CAri->setVisible(rows >= 1);
    Command3->setVisible(rows >= 3);
    adjustSize();
}

void Frm_data::Form_Load() {
    if (ui::Form* r = residentForm()) r->setEnabled(false);
    start_ = sys::today();
    l_awal->setText(text::format(start_, kValidity));
    // The width of l_awal depends on its text, so it is placed anew once the date is set.
    placeValidity();
}

void Frm_data::Form_Activate() {
    const std::vector<QVariant> s = setinganRow();
    // The officials' names and staff numbers as the settings hold them now; a name or number
    // shown stays. The signer and the day count are proposed when the dialog opens; coming back
    // to it (from the picker) keeps what the clerk chose and typed.
    QStringList names, nips;
    for (int f : kSignerNames) names << db::textAt(s, f);
    for (int f : kSignerNips) nips << db::textAt(s, f);
    ui::refillCombo(Combo1, names);
    ui::refillCombo(Combo3, nips);
    // Activation happens repeatedly; everything below this line runs only the first time.
    if (opened_) return;
    opened_ = true;
    Combo2->setCurrentIndex(0);
    // Called directly because setCurrentIndex sends no signal if index 0 was already current, and
    // the refilled name and number lists must match it.
    Combo2_Click();
    txt_hari->setText(db::textAt(s, Setingan::MasaBerlakuSurat));
    // Text set by code causes no key event, so the end date is worked out here.
    updateEnd();
}

// Undoes the disabling done in Form_Load. The dialog should therefore be closed through unload, as
// its own methods do, or the resident form could stay locked.
void Frm_data::Form_Unload(int&) {
    if (ui::Form* r = residentForm()) r->setEnabled(true);
    if (Menu_Utama* m = forms::find<Menu_Utama>()) m->setFormState(ui::WindowState::Minimized);
}

// No choice (-1), or an index beyond a list's end, leaves that list's current entry alone.
void Frm_data::Combo2_Click() {
    const int i = Combo2->currentIndex();
    if (i >= 0 && i < Combo1->count()) Combo1->setCurrentIndex(i);
    if (i >= 0 && i < Combo3->count()) Combo3->setCurrentIndex(i);
}

// A day count from which no end date follows shows "-" in place of the date.
void Frm_data::updateEnd() {
    const std::optional<QDate> end = residentmerge::validUntil(sys::today(), txt_hari->text());
    l_akir->setText(end ? text::format(*end, kValidity) : QStringLiteral("-"));
}

// Enter moves on or makes the letter, depending on the key. For "Ketlair" and "Imunisasi" it goes
// from the day count into the person rows; for other keys it makes the letter at once. "Ramai"
// makes it from the first row, provided a day count is there.
void Frm_data::enterIn(QWidget* box) {
    const QString key = l_index->text();
    // Focuses the first target that is both visible and enabled; if none is, the focus stays where
    // it was.
    const auto focusFirst = [](std::initializer_list<QWidget*> targets) {
        for (QWidget* w : targets)
            if (w->isVisible() && w->isEnabled()) {
                w->setFocus();
                return;
            }
    };
    if (box == txt_hari) {
        if (key == QLatin1String("Ketlair") || key == QLatin1String("Imunisasi"))
            focusFirst({tpas1});
        else
            keRja();
    } else if (box == tpas1) {
        if (key == QLatin1String("Ramai")) {
            if (dayCountGiven()) keRja();
        } else {
            focusFirst({tpas2});
        }
    } else if (box == tpas2) {
        focusFirst({tpas3});
    } else if (box == tpas3) {
        focusFirst({tpas4});
    } else if (box == tpas4) {
        // The later targets cover shorter sections: with four rows shown, tpas5 and tpas6 are
        // hidden and the focus lands on Command1.
        focusFirst({tpas5, tpas6, Command1});
    } else if (box == tpas5) {
        focusFirst({tpas6, Command1});
    } else if (box == tpas6) {
        keRja();
    }
}

// Tests only that the box is not empty, not that it holds a number. When it is empty, the clerk is
// told and the focus goes there, so a caller that gets false just stops.
bool Frm_data::dayCountGiven() {
    if (!txt_hari->text().isEmpty()) return true;
    ui::msgBox(QStringLiteral("Silahkan isi berapa hari lamanya berlakunya surat"),
               ui::OK | ui::Exclamation, QStringLiteral("PEMBERITAHUAN"));
    txt_hari->setFocus();
    return false;
}

void Frm_data::Command1_Click() {
    if (dayCountGiven()) keRja();
}

void Frm_data::Command2_Click() { unload(); }

// The mode goes into the picker's own l_index after it is shown; null leaves that label as it is.
// Nothing happens if the picker cannot be fetched.
void Frm_data::openPicker(const char* mode) {
    ui::Form* cari = menutargets::get(QStringLiteral("Frm_cari"));
    if (!cari) return;
    cari->show();
    Command1->setFocus();
    if (!mode) return;
    if (auto* l = cari->findChild<QLabel*>(QStringLiteral("l_index")))
        l->setText(QString::fromLatin1(mode));
}

void Frm_data::CAri_Click() {
    const QString key = l_index->text();
    if (key == QLatin1String("Ketsekolah")) {
        openPicker("Ketsekolah");
        // Has to follow openPicker, which leaves the focus on Command1.
        tpas5->setFocus();
    } else if (key == QLatin1String("Imunisasi")) {
        openPicker("imuniSasi");
    } else if (key == QLatin1String("Ketwali")) {
        openPicker("WaliN");
    } else if (key == QLatin1String("Ketlair")) {
        openPicker("Surketlaira");
    } else {
        openPicker(nullptr);
    }
}

void Frm_data::Command3_Click() {
    // For "Ketlair" the two search buttons open the picker in different modes, "Surketlaira" from
    // the first row and "Surketlairi" from the third, so the picker can tell them apart.
    openPicker(l_index->text() == QLatin1String("Ketlair") ? "Surketlairi" : nullptr);
}

// Makes the letter in a fixed order: template, date question, resident form, then fields and
// calls. A missing template closes the dialog; a bad date or an absent resident form leaves it
// open with the input kept. Nothing is written to the resident form before these checks are
// passed.
void Frm_data::keRja() {
    const QString key = l_index->text();
    const QString producer = producerOf(key);
    // The template before anything else: a letter that cannot be made writes nothing.
    if (const letterproducers::Producer* p = letterproducers::find(producer)) {
        if (!common::templateReady(QString::fromUtf8(p->templ))) {
            ui::msgBox(QString::fromUtf8(p->missing), ui::OK | ui::Critical,
                       QStringLiteral("ERROR SYSTEM"));
            unload();
            return;
        }
    }
    residentmerge::Fields fields;
    if (key == QLatin1String("tauRamai")) {
        const std::optional<QString> answer =
            ui::inputBoxOrCancel(QStringLiteral("Isikan Tanggal pelaksanaan keramaian"),
                                 QStringLiteral("TANGGAL"), text::shortDate(sys::today()));
        // Cancelling the question counts as an invalid date and ends in the same message.
        const QDate date = answer ? text::readDate(*answer) : QDate();
        if (!date.isValid()) {
            ui::msgBox(QStringLiteral("Pengisian tanggal salah"), ui::OK | ui::Critical);
            return;   // the dialog stays as the user left it
        }
        fields[34] = text::format(date, QStringLiteral("DDDD"));
        fields[35] = text::format(date, QStringLiteral("DD MMMM YYYY"));
    }
    ui::Form* r = residentForm();
    if (!r) {
        ui::msgBox(QStringLiteral("Data penduduk tidak sedang ditampilkan: surat tidak dibuat."),
                   ui::OK | ui::Critical, QStringLiteral("Kesalahan"));
        return;
    }
    if (auto* l = r->findChild<QLabel*>(QStringLiteral("l_nosurat"))) l->setText(txt_nosurat->text());
    // The purpose, the note and the day count also travel as dynamic properties of the resident
    // form, besides the merge fields below.
    r->setProperty("dt_darahTag", txt_keperluan->toPlainText());
    r->setProperty("dt_dukuhTag", txt_catatan->toPlainText());
    r->setProperty("dt_fileTag", txt_hari->text());
    r->show();

    fields[5] = Combo1->currentText();
    fields[71] = Combo3->currentText();
    fields[16] = txt_keperluan->toPlainText();
    fields[17] = txt_catatan->toPlainText();
    // Row 1 goes to field 22 and row 6 to field 27.
    for (int i = 1; i <= 6; ++i) fields[21 + i] = row(i)->text();
    fields[28] = txt_hari->text();
    // Both index and text must match the first position. The village head signs with the prefix
    // from the settings and no position in field 30; for "Kaur Umum", field 29 becomes "an" and
    // field 30 "Kaur Umum".
    const bool head = Combo2->currentIndex() == 0 && Combo2->currentText() == positions().front();
    if (head) {
        fields[29] = db::textAt(setinganRow(), Setingan::AwalanKepalaDesa);
        fields[30] = QString();
    } else {
        fields[29] = QStringLiteral("an");
        fields[30] = Combo2->currentText();
    }
    // Filled before the calls below, which run at once and get no arguments. The move empties the
    // local fields, so nothing may be read from them afterwards.
    residentmerge::inHand() = {std::move(fields), proposedNumber};
    QMetaObject::invokeMethod(r, "isiword", Qt::DirectConnection);
    // With an unknown key isiword still runs, but no producer follows it.
    if (!producer.isEmpty())
        QMetaObject::invokeMethod(r, producer.toLatin1().constData(), Qt::DirectConnection);
    unload();
}
