/*
 * Keeps the rows of the system table through a UserStore: one button opens an addition, another a
 * correction, the entry boxes collect the values, and saving writes them and reads the grid again.
 * Much of the state lives in the controls: Command2 enabled means admitted, Txt_old enabled means
 * a change, c_pil enabled means that OK saves. A change takes two steps: edit_pas checks the old
 * password, fills the boxes and remembers the rows, then new_PAS compares those rows with the
 * table before it writes. Until admission an event filter on the child widgets swallows clicks and
 * keys and brings the gate forward.
 */
#include "shell/frm_User.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Layouts.h"
#include "platform/db/Database.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Combo.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FieldBox.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keys.h"
#include "shell/Frm_Pasword.h"
#include "shell/Frm_aturkunci1.h"
#include "shell/Menu_Utama.h"
#include "shell/ProgramLog.h"
#include "shell/UserStore.h"

namespace {

// Besides filling the panel, this colour hides Label28 and Txt_old by painting them in it, so the
// panel and those two must go on sharing it.
const QColor kPanel(128, 255, 128);
const QColor kYellow(255, 255, 0);
const QString kTitle = QStringLiteral("ERROR PASSWORD");
const QString kSystem = QString::fromUtf8(DesaSystem::Table);

// Password mode replaces the typed text on screen; the style sheet only picks the character shown,
// code 42, an asterisk.
void setMasked(QLineEdit* box) {
    box->setEchoMode(QLineEdit::Password);
    box->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
}

// The palette is copied, changed in one role and set back, so the box keeps its other colours.
// Without the frame and in the panel's colour a box can no longer be seen.
void paintBox(QLineEdit* box, const QColor& background, bool border) {
    box->setFrame(border);
    QPalette p = box->palette();
    p.setColor(QPalette::Base, background);
    box->setPalette(p);
}

void paintLabel(QLabel* label, const QColor& colour) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

// A colour as the system stores it: red + 256 green + 65536 blue.
long long colourValue(const QColor& c) {
    // The LL factors make the sum 64 bits wide, the type setField is given later. Red 255, green
    // 128, blue 0 gives 255 + 32768 + 0 = 33023; white gives 16777215 and black 0.
    return (long long)c.red() + 256LL * c.green() + 65536LL * c.blue();
}

// The list entry a stored value stands for: null identity means "Ya"; "ya" any case is "Ya".
QString identityEntry(const UserStore::User& u) {
    if (u.isNull(DesaSystem::Identitas)) return QStringLiteral("Ya");
    const QString v = u.text(DesaSystem::Identitas);
    if (v.compare(QStringLiteral("Ya"), Qt::CaseInsensitive) == 0) return QStringLiteral("Ya");
    // A stored value that is neither word comes back unchanged: "TIDAK" gives "Tidak", but "x"
    // stays "x".
    return v.compare(QStringLiteral("Tidak"), Qt::CaseInsensitive) == 0 ? QStringLiteral("Tidak") : v;
}

// A user name that another row has with this password already: nothing is written, what was
// typed stays, the password selected for another one.
void tellTwin(frm_User* f) {
    ui::msgBox(QStringLiteral("Maaf, user dengan nama dan kata kunci ini sudah ada.\n"
                              "Silahkan pakai kata kunci lain"),
               ui::OK | ui::Exclamation, kTitle);
    // With the whole password selected, the next key typed replaces it.
    f->txt_new->setFocus();
    f->txt_new->selectAll();
}

QString roleEntry(const UserStore::User& u) {
    // Only "penduduk", in any case, gives "Penduduk"; any other text, an empty one included, is
    // shown as "Semua".
    return u.text(DesaSystem::Peran).toUpper() == QLatin1String("PENDUDUK") ? QStringLiteral("Penduduk")
                                                                           : QStringLiteral("Semua");
}

}  // namespace

// Descriptions and patterns alternate between the bars: eight parts, four pairs. Command5_Click
// walks them in twos, so a new entry needs both its parts.
QString frm_User::pictureFilter() {
    return QStringLiteral("File Gambar (*.jpg, *.gif, *.bmp)|*.jpg;*.gif;*.bmp|File Bitmap (*.bmp)|*.bmp|"
                          " File jpeg Bitmap (*.jpg)|*.jpg|File CompuServe Bitmap (*.gif)|*.gif");
}

frm_User::frm_User() {
    setObjectName(QStringLiteral("frm_User"));
    setCaption(QStringLiteral("Seting User"));
    buildUi();
}

// Defaulted here and not in the header, where UserStore is only declared: the unique_ptr needs the
// complete type to delete it.
frm_User::~frm_User() = default;

// Runs once, from the constructor. The order matters at the end: the handlers and the event filter
// can only be attached to controls that exist by then.
void frm_User::buildUi() {
    auto box = [this](QWidget* parent, const char* name) {
        auto* b = new QLineEdit(parent);
        b->setObjectName(QString::fromUtf8(name));
        return b;
    };
    auto button = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromUtf8(name));
        return b;
    };
    auto label = [](QWidget* parent, const QString& caption) { return new QLabel(caption, parent); };

    DBGrid1 = new ui::BoundGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));

    panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("panel"));
    // A child widget does not paint its Window colour by itself; without this the green set below
    // would not show.
    panel->setAutoFillBackground(true);
    QPalette pp = panel->palette();
    pp.setColor(QPalette::Window, kPanel);
    panel->setPalette(pp);

    // The passwords are compared with, or kept as, verifiers: never as typed.
    const db::TableLayout& users = layouts::desaSystem();
    txt_user = ui::bindField(box(panel, "txt_user"), users, DesaSystem::Pengguna);
    Txt_old = ui::notStored(box(panel, "Txt_old"));
    txt_new = ui::notStored(box(panel, "txt_new"));
    txt_kunci = ui::notStored(box(panel, "txt_kunci"));
    txt_file = ui::bindField(box(panel, "txt_file"), users, DesaSystem::Gambar);
    txt_kasir = ui::bindField(box(panel, "txt_kasir"), users, DesaSystem::Operator);
    Label28 = label(panel, QStringLiteral("Old Password"));
    Label28->setObjectName(QStringLiteral("Label28"));
    Command5 = new QPushButton(QStringLiteral("..."), panel);
    Command5->setObjectName(QStringLiteral("Command5"));
    Command5->setToolTip(QStringLiteral("Cari file gambar"));
    c_pil = new QComboBox(panel);
    c_pil->setObjectName(QStringLiteral("c_pil"));
    ui::prepareCombo(c_pil, ui::ComboStyle::DropdownList);
    ui::setComboItems(c_pil, {QStringLiteral("Ya"), QStringLiteral("Tidak")});
    ui::setComboText(c_pil, QStringLiteral("Ya"));
    txt_aktiv = new QComboBox(panel);
    txt_aktiv->setObjectName(QStringLiteral("txt_aktiv"));
    ui::prepareCombo(txt_aktiv, ui::ComboStyle::DropdownList);
    ui::setComboItems(txt_aktiv, {QStringLiteral("Semua"), QStringLiteral("Penduduk")});
    ui::setComboText(txt_aktiv, QStringLiteral("Penduduk"));

    auto* g = new QGridLayout(panel);
    // r is the grid row. The last widget of a row carries r++, which moves on to the next. Boxes
    // span columns 1 and 2, except txt_file, which leaves column 2 to its "..." button.
    int r = 0;
    g->addWidget(label(panel, QStringLiteral("New User ")), r, 0);
    g->addWidget(txt_user, r++, 1, 1, 2);
    g->addWidget(Label28, r, 0);
    g->addWidget(Txt_old, r++, 1, 1, 2);
    g->addWidget(label(panel, QStringLiteral("New Password")), r, 0);
    g->addWidget(txt_new, r++, 1, 1, 2);
    g->addWidget(label(panel, QStringLiteral("Konfrim")), r, 0);
    g->addWidget(txt_kunci, r++, 1, 1, 2);
    g->addWidget(label(panel, QStringLiteral("File Desktop")), r, 0);
    g->addWidget(txt_file, r, 1);
    g->addWidget(Command5, r++, 2);
    g->addWidget(label(panel, QStringLiteral("Identitas ")), r, 0);
    g->addWidget(c_pil, r++, 1, 1, 2);
    g->addWidget(label(panel, QStringLiteral("Nama Operator")), r, 0);
    g->addWidget(txt_kasir, r++, 1, 1, 2);
    g->addWidget(label(panel, QStringLiteral("Program aktive")), r, 0);
    g->addWidget(txt_aktiv, r++, 1, 1, 2);

    C_OK = button("C_OK", QStringLiteral("OK"));
    c_batal = button("c_batal", QStringLiteral("Batal"));
    Command1 = button("Command1", QStringLiteral("Tambah baru"));
    Command4 = button("Command4", QStringLiteral("Pembetulan"));
    Command3 = button("Command3", QStringLiteral("Hapus"));
    Command2 = button("Command2", QStringLiteral("Keluar"));
    Command6 = button("Command6", QStringLiteral("Kata Kunci perbagian"));
    cmd_kirim = button("cmd_kirim", QStringLiteral("Ganti warna huruf Tampilan di Menu Utama"));

    l_w = new QLabel(QStringLiteral("&H000000FF&"), this);
    l_w->setObjectName(QStringLiteral("l_w"));
    l_w->hide();
    // A hidden label used as a flag: "BSO" until Command5_Click writes "MATI" into it, which
    // Form_Unload reads.
    L_BSO = new QLabel(QStringLiteral("BSO"), this);
    L_BSO->setObjectName(QStringLiteral("L_BSO"));
    L_BSO->hide();

    auto* okRow = new QHBoxLayout;
    okRow->addWidget(C_OK);
    okRow->addWidget(c_batal);
    auto* left = new QVBoxLayout;
    left->addWidget(panel);
    left->addLayout(okRow);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Command1, Command4, Command3, Command6, Command2}) buttons->addWidget(b);
    auto* right = new QVBoxLayout;
    right->addWidget(DBGrid1, 1);
    right->addWidget(cmd_kirim);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(right, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(top, 1);
    outer->addLayout(buttons);
    resize(820, 420);

    // Not admitted: the design state.
    for (QPushButton* b : {Command1, Command4, Command3, Command2}) b->setEnabled(false);
    // This button waits for more than admission: eventFilter enables it when the grid first gets
    // the focus, as the colour goes to the grid's current row.
    cmd_kirim->setEnabled(false);
    // Box and label start out in the panel's colour, so they are not seen until Command4_Click
    // paints them for a change.
    paintBox(Txt_old, kPanel, true);
    paintLabel(Label28, kPanel);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(cmd_kirim, &QPushButton::clicked, this, [this] { cmd_kirim_Click(); });
    connect(C_OK, &QPushButton::clicked, this, [this] { C_OK_Click(); });
    connect(c_batal, &QPushButton::clicked, this, [this] { c_batal_Click(); });

    // Qt tells the main Enter key (Key_Return) from the one on the number pad (Key_Enter), so both
    // are tested. f is captured by value because the handler outlives this call.
    auto onEnter = [](QWidget* w, std::function<void()> f) {
        ui::KeyHandlers::of(w)->onKeyDown([f](int& key, int) {
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                key = 0;
                f();
            }
        });
    };
    // The later setFocus wins: in a change the cursor goes to the old password, in an addition,
    // where Txt_old is disabled, straight to the new one.
    onEnter(txt_user, [this] {
        txt_new->setFocus();
        if (Txt_old->isEnabled()) Txt_old->setFocus();
    });
    onEnter(Txt_old, [this] { txt_new->setFocus(); });
    onEnter(txt_new, [this] { txt_kunci->setFocus(); });
    // In a change, Enter here checks the old password, and edit_pas then opens the remaining
    // boxes. In an addition those are open already, so the cursor just moves on.
    onEnter(txt_kunci, [this] {
        if (Txt_old->isEnabled()) edit_pas();
        else txt_file->setFocus();
    });
    onEnter(txt_file, [this] { txt_kasir->setFocus(); });
    // Enter in the operator box saves at once, without passing through C_OK_Click.
    onEnter(txt_kasir, [this] { new_PAS(); });

    // Until admitted every click and key only brings the gate back in front.
    const auto children = findChildren<QWidget*>();
    // The list holds only the widgets made so far, which is why this comes last: a control created
    // after it would take input before admission.
    for (QWidget* w : children) w->installEventFilter(this);
    // Mouse presses on a scrolling view arrive at its viewport, not at the view itself. Installing
    // the same filter a second time on one object does not make it run twice.
    DBGrid1->viewport()->installEventFilter(this);
}

// A store that cannot be opened leaves store_ null and the form still opens, with an unbound grid.
// Every method that uses store_ must therefore test it first, as those below do.
void frm_User::Form_Load() {
    try {
        store_ = std::make_unique<UserStore>(UserStore::open());
    } catch (const std::exception&) {
        store_.reset();
    }
    refreshGrid();
}

void frm_User::refreshGrid() {
    if (!store_) return;
    // Read before bindTable so the selection can be put back afterwards. It is a position, not a
    // user: after a deletion it points at whoever moved up into that place.
    const long long current = DBGrid1->currentRowIndex();
    try {
        DBGrid1->bindTable(store_->databasePtr(), kSystem,
                           {{DesaSystem::NamaTampil, QStringLiteral("Kasir yang bertugas"), 150},
                            // Users may share a name: the operator tells them apart.
                            {DesaSystem::Operator, QStringLiteral("Nama Operator"), 150},
                            {DesaSystem::Gambar, QStringLiteral("Tampilan"), 200},
                            {DesaSystem::Identitas, QStringLiteral("Identitas")},
                            {DesaSystem::WarnaJudul, QStringLiteral("Warna")}});
    } catch (const db::Error& e) {
        // Told as any list that cannot be read again, once: the users stay as stored.
        ui::reportUnreadable(e);
        return;
    }
    // std::clamp needs its lower bound not above its upper one, so an empty list, whose upper
    // bound would be -1, has to be left out. With index 4 current in five rows and one deleted,
    // the bound is 3 and the last row is selected; an index of -1 becomes 0.
    if (DBGrid1->rowCount() > 0)
        DBGrid1->setCurrentRowIndex(std::clamp<long long>(current, 0, DBGrid1->rowCount() - 1));
}

// The state of the "Keluar" button is the admission itself. Enabling Command2 anywhere else would
// open the form without the gate.
bool frm_User::admitted() const { return Command2->isEnabled(); }

// Can run many times while the form is open; each step sets a state and does not toggle one, so
// repeating it changes nothing more.
void frm_User::Form_Activate() {
    if (!admitted()) {
        auto* gate = forms::get<Frm_Pasword>();
        gate->show();
        // This text names to the gate the form it is to admit.
        gate->l_index->setText(QStringLiteral("USER"));
    }
    // The user name is masked along with the three password boxes.
    for (QLineEdit* b : {txt_user, txt_new, Txt_old, txt_kunci}) setMasked(b);
    // The main menu is put out of reach while this form is in use; Form_Unload reverses both
    // settings, so the two places must be changed together.
    if (Menu_Utama* menu = forms::find<Menu_Utama>()) {
        menu->setEnabled(false);
        menu->setFormState(ui::WindowState::Minimized);
    }
}

// cancel is left as it came, so this form does not hold up its closing. The main menu is given
// back first, before the message below waits for an answer.
void frm_User::Form_Unload(int& cancel) {
    if (Menu_Utama* menu = forms::find<Menu_Utama>()) {
        menu->setEnabled(true);
        menu->setFormState(ui::WindowState::Maximized);
    }
    // Once Command5_Click has set the flag, closing this form ends the whole program. The log row
    // has to be written before endProgram.
    if (L_BSO->text() == QLatin1String("MATI")) {
        ui::msgBox(QStringLiteral("Maaf, program akan otomatis ditutup silahkan buka kembali"),
                   ui::OK | ui::Critical, QStringLiteral("Masalah di Memori"));
        // Like every way of ending the program, this one leaves its row in the program log.
        programlog::append(QString::fromUtf8(programlog::kUserListEnds));
        ui::endProgram();
    }
}

// Returning true swallows the event. Other kinds, such as painting and mouse release, pass even
// before admission; a release without its press does not click a button.
bool frm_User::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends this in place of the second press of a quick pair, so it needs its own case, or a
    // double click would get through.
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
        if (!admitted()) {
            // The event is swallowed whether or not a gate is found, so a missing gate does not
            // open the form.
            if (Frm_Pasword* gate = forms::find<Frm_Pasword>()) {
                gate->show();
                gate->raise();
                gate->activate();
            }
            return true;
        }
        break;
    case QEvent::FocusIn:
        if (watched == DBGrid1) cmd_kirim->setEnabled(true);
        break;
    default:
        break;
    }
    return ui::Form::eventFilter(watched, event);
}

void frm_User::showError(const QString& what, const std::exception& e) {
    // The line break is added here, so callers pass their sentence without one.
    ui::msgBox(db::failureText({what + QStringLiteral("\n")}, e), ui::OK | ui::Critical, kTitle);
}

// --- Buttons ---

void frm_User::Command1_Click() {
    // Opening c_pil here is what sends OK straight to new_PAS.
    for (QWidget* w : std::initializer_list<QWidget*>{txt_user, txt_kunci, txt_new, txt_file, c_pil, txt_kasir})
        w->setEnabled(true);
    // A disabled Txt_old is what tells new_PAS that this is an addition.
    Txt_old->setEnabled(false);
    // Painted away, not hidden: the box keeps its place in the layout, so the rows below do not
    // move.
    paintBox(Txt_old, kPanel, false);
    paintLabel(Label28, kPanel);
    rowLoaded_ = false;
    txt_user->setFocus();
    setFormState(ui::WindowState::Maximized);
}

void frm_User::Command4_Click() {
    // An enabled Txt_old marks the entry as a change, for edit_pas, new_PAS and the Enter handlers
    // alike.
    for (QWidget* w : std::initializer_list<QWidget*>{txt_user, Txt_old, txt_kunci, txt_new}) w->setEnabled(true);
    paintBox(Txt_old, kYellow, true);
    paintLabel(Label28, palette().color(QPalette::ButtonText));
    // False until edit_pas has accepted the old password; as long as it is, new_PAS must not take
    // the boxes and lists for the user's stored values.
    rowLoaded_ = false;
    txt_user->setFocus();
    setFormState(ui::WindowState::Maximized);
    // These stay closed until the old password is proved. With c_pil among them, the next OK goes
    // to edit_pas and not to new_PAS.
    for (QWidget* w : std::initializer_list<QWidget*>{txt_file, c_pil, txt_kasir}) w->setEnabled(false);
}

void frm_User::Command3_Click() {
    if (!store_) return;
    // Taken with the values the grid shows, not just the row id, so that removeShown can tell
    // whether the stored row is still the one the question was about.
    const db::ShownRow shown = DBGrid1->shownRow(DBGrid1->currentRowIndex());
    if (shown.empty()) {
        // A user chosen whom the disk cannot give back: the list read again says so.
        if (DBGrid1->currentRowIndex() >= 0) refreshGrid();
        return;
    }
    // Without a user nobody could log in again: the last one is never deleted, by this list or
    // by another computer's deleting meanwhile (the count is taken in the deletion's transaction).
    const auto tellLast = [] {
        ui::msgBox(QStringLiteral("Maaf, pemakai terakhir tidak dapat dihapus"), ui::OK | ui::Exclamation,
                   QStringLiteral("Hapus Pemakai"));
    };
    try {
        // Counted before asking, so that the question is not put in vain, and again after it,
        // since the answer may take a while. The transaction starts only after the answer and is
        // not held open meanwhile.
        if (store_->userCount() <= 1) return tellLast();
        // Users of one name are told apart by their operator, as the list shows them.
        QString name = db::textAt(shown.values, DesaSystem::NamaTampil);
        // A user "kasir" with operator "pagi" is asked about as "kasir (operator pagi)"; with a
        // blank operator only the name appears.
        if (const QString op = db::textAt(shown.values, DesaSystem::Operator); !op.trimmed().isEmpty())
            name += QStringLiteral(" (operator ") + op + u')';
        // The second button, No, is the default, so pressing Enter without reading deletes nobody.
        if (ui::msgBox(QStringLiteral("Yakin pemakai ") + name + QStringLiteral(" akan dihapus?"),
                       ui::YesNo | ui::Question | ui::DefaultButton2,
                       QStringLiteral("Hapus Pemakai")) != ui::Answer::Yes)
            return;
        db::Database& database = store_->database();
        db::Transaction tx(database);
        if (store_->userCount() <= 1) {
            // Nothing was written; the commit just ends the transaction before the message waits
            // for the user.
            tx.commit();
            tellLast();
        } else {
            // Only the user the question named goes (one changed or deleted elsewhere is refused).
            database.removeShown(kSystem, shown);
            tx.commit();
        }
    } catch (const std::exception& e) {
        showError(QStringLiteral("Maaf, pemakai gagal dihapus"), e);
    }
    // Reached after a failure too, so the list shows what is really stored. A "No" has returned
    // before this.
    refreshGrid();
}

void frm_User::Command2_Click() { unload(); }

void frm_User::Command5_Click() {
    // The system's filter, "description|patterns|...", as the chooser reads it.
    const QStringList parts = pictureFilter().split(u'|');
    QStringList filters;
    // Qt wants "text (patterns)" with spaces between the patterns and ";;" between the entries:
    // "*.jpg;*.gif;*.bmp" becomes "*.jpg *.gif *.bmp". Testing i + 1 leaves out a last description
    // that has no pattern.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << parts[i] + QStringLiteral(" (") + QString(parts[i + 1]).replace(u';', u' ') + u')';
    const QString chosen = ui::openFileName(QStringLiteral("Menentukan file Desktop Rozizivo Reza"),
                                            QString(), filters.join(QStringLiteral(";;")));
    if (!chosen.isEmpty()) lastPicture_ = chosen;
    txt_file->setText(lastPicture_);
    L_BSO->setText(QStringLiteral("MATI"));
}

void frm_User::Command6_Click() { forms::get<Frm_aturkunci1>()->show(); }

void frm_User::cmd_kirim_Click() {
    const std::optional<QColor> chosen = ui::chooseColor();
    // No value means that the colour dialog was cancelled.
    if (!chosen) return;
    const long long value = colourValue(*chosen);
    if (value == 0) return;   // black cannot be chosen
    l_w->setText(QString::number(value));
    const long long id = DBGrid1->currentRowId();
    if (!store_ || id < 0) return;
    // Shows the new colour in the main menu at once, if that form and its label exist; the table
    // is written after this.
    if (Menu_Utama* menu = forms::find<Menu_Utama>(); menu && menu->l_tdes) {
        QPalette p = menu->l_tdes->palette();
        p.setColor(QPalette::WindowText, *chosen);
        menu->l_tdes->setPalette(p);
    }
    try {
        db::Recordset rs(store_->databasePtr(), kSystem);
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            // In a for loop continue still runs moveNext, so the search goes on. If the row has
            // been deleted elsewhere, the loop reaches the end and writes nothing.
            if (rs.currentId() != id) continue;
            rs.edit();
            rs.setField(DesaSystem::WarnaJudul, value);
            rs.update();
            break;
        }
    } catch (const std::exception& e) {
        showError(QStringLiteral("Maaf, warna gagal disimpan"), e);
    }
    refreshGrid();
}

// In an addition c_pil is open and OK saves. In a change Command4_Click closes it and edit_pas
// opens it again, so the first OK checks the old password and the second one saves.
void frm_User::C_OK_Click() {
    if (c_pil->isEnabled()) new_PAS();
    else edit_pas();
}

// Only the window size and the focus change; the boxes keep their text.
void frm_User::c_batal_Click() {
    setFormState(ui::WindowState::Normal);
    if (Command2->isEnabled()) Command2->setFocus();
}

// --- Public procedures ---

void frm_User::bersih() {
    // The lists c_pil and txt_aktiv are not reset and keep their last choice.
    for (QLineEdit* b : {txt_user, txt_new, txt_kunci, Txt_old, txt_file, txt_kasir}) b->clear();
    // The flag and the remembered rows belong together: rowLoaded_ without shownUsers_ would make
    // new_PAS refuse every row as changed.
    rowLoaded_ = false;
    shownUsers_.clear();
    // The focus goes to "Tambah baru"; a caller that wants it elsewhere must set it after this
    // call, as edit_pas does.
    if (Command1->isEnabled() && Command1->isVisible()) Command1->setFocus();
}

// The first half of a change: finds the rows whose name and old password fit, opens the closed
// boxes and fills them. It writes nothing to the table.
void frm_User::edit_pas() {
    if (!Txt_old->isEnabled() || !store_) return;
    const QString user = txt_user->text();
    const QString old = Txt_old->text();
    bool found = false;
    shownUsers_.clear();
    try {
        for (const UserStore::User& u : store_->users()) {
            // The name must match exactly, upper and lower case included. Several rows may pass
            // both tests: each is remembered, and the boxes end up with the values of the last.
            if (u.text(DesaSystem::Pengguna) != user) continue;
            if (!UserStore::MatchPassword(u.text(DesaSystem::KataKunci), old)) continue;
            found = true;
            db::ShownRow shown = store_->database().shownRow(kSystem, u.id);
            // The six fields that new_PAS matches on or writes from the entry. The title colour,
            // which is set apart from the entry, is not among them.
            shown.fields = {DesaSystem::Pengguna, DesaSystem::KataKunci, DesaSystem::Gambar, DesaSystem::Identitas,
                            DesaSystem::Operator, DesaSystem::Peran};
            shownUsers_.push_back(std::move(shown));
            for (QWidget* w : std::initializer_list<QWidget*>{txt_file, c_pil, txt_kasir}) w->setEnabled(true);
            txt_file->setText(u.text(DesaSystem::Gambar));
            ui::setComboText(c_pil, identityEntry(u));
            txt_kasir->setText(u.text(DesaSystem::Operator));
            // The role is shown too, so that saving the change keeps it.
            ui::setComboText(txt_aktiv, roleEntry(u));
        }
    } catch (const std::exception& e) {
        // The users that cannot be read now are told so, never a wrong password; the boxes stay.
        shownUsers_.clear();
        showError(QStringLiteral("Kata kunci tidak dapat diperiksa:"), e);
        return;
    }
    if (found) {
        // Set only after the whole list was read without a failure, so shownUsers_ holds every row
        // that matched.
        rowLoaded_ = true;
        c_pil->setFocus();
        return;
    }
    // The same answer for an unknown name and a wrong password.
    ui::msgBox(QStringLiteral("Maaf, pembetulan salah"), ui::OK | ui::Critical, kTitle);
    bersih();
    txt_user->setFocus();
}

// Saves the entry, as a change or an addition depending on whether Txt_old is enabled. Only a
// successful write reaches the end, where the window shrinks and the boxes are emptied. Unequal
// passwords or a wrong old one clear the entry too, while an empty password, an empty name or a
// twin leaves it for correction.
void frm_User::new_PAS() {
    Command4->setEnabled(true);
    Command3->setEnabled(true);
    Command1->setEnabled(true);
    // Two empty boxes are equal and pass here, which is why emptiness is tested separately below.
    if (txt_kunci->text() != txt_new->text()) {
        ui::msgBox(QStringLiteral("Maaf, anda mengisikan kunci salah silahkan ulangi lagi"),
                   ui::OK | ui::Information, kTitle);
        bersih();
        return;
    }
    if (!store_) return;
    const QString user = txt_user->text();
    const QString password = txt_new->text();
    if (password.isEmpty()) {
        // An empty password would let anyone in under this name; the boxes keep what was typed.
        ui::msgBox(QStringLiteral("Maaf, kata kunci belum diisi"), ui::OK | ui::Exclamation, kTitle);
        txt_new->setFocus();
        return;
    }
    db::Database& database = store_->database();

    if (Txt_old->isEnabled()) {
        // A change: every row of this user name whose password is the old one.
        std::vector<long long> ids;
        try {
            // The rows are looked up again from the boxes as they are now, since the name or the
            // old password may have been retyped after edit_pas.
            for (const UserStore::User& u : store_->users())
                if (u.text(DesaSystem::Pengguna) == user &&
                    UserStore::MatchPassword(u.text(DesaSystem::KataKunci), Txt_old->text()))
                    ids.push_back(u.id);
        } catch (const std::exception& e) {
            showError(QStringLiteral("Kata kunci tidak dapat diperiksa:"), e);
            return;
        }
        if (ids.empty()) {
            ui::msgBox(QStringLiteral("Maaf, pembetulan salah"), ui::OK | ui::Critical, kTitle);
            bersih();
            return;
        }
        // Declared outside the try so that tellTwin runs after the transaction is gone: none stays
        // open while its message waits.
        bool twin = false;
        try {
            db::Transaction tx(database);
            // The boxes showed the user's rows: a row changed elsewhere since (its password
            // too) is not written over.
            if (rowLoaded_) {
                for (long long id : ids) {
                    const auto shown = std::find_if(shownUsers_.begin(), shownUsers_.end(),
                                                    [id](const db::ShownRow& r) { return r.rowid == id; });
                    // This row fits the name and old password but was not among those edit_pas
                    // showed, for instance because it was added since. The throw leaves before the
                    // commit, so nothing is kept.
                    if (shown == shownUsers_.end()) throw db::RowChanged();
                    database.requireShown(kSystem, *shown);
                }
            }
            // Another row of this name with the new password would be this user's twin: the
            // login would take the first of them for both, and the other could never log in.
            // Refused as an addition is, in the transaction that writes.
            twin = store_->HolderOf(user, password, ids).has_value();
            if (!twin) {   // a twin: rolled back, nothing written
                for (long long id : ids) store_->SetUserPassword(id, password);
                db::Recordset rs(store_->databasePtr(), kSystem);
                for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
                    if (std::find(ids.begin(), ids.end(), rs.currentId()) == ids.end()) continue;
                    rs.edit();
                    // Pengguna already equals user, as the rows were chosen by it; only the
                    // displayed name has to be brought in line.
                    rs.setField(DesaSystem::NamaTampil, user);
                    // The boxes hold the user's own values only once the old password has been
                    // checked; before that, a box left empty (and the lists) keep what is stored.
                    if (rowLoaded_ || !txt_file->text().isEmpty()) rs.setField(DesaSystem::Gambar, txt_file->text());
                    if (rowLoaded_) rs.setField(DesaSystem::Identitas, c_pil->currentText());
                    if (rowLoaded_ || !txt_kasir->text().isEmpty())
                        rs.setField(DesaSystem::Operator, txt_kasir->text());
                    if (rowLoaded_) rs.setField(DesaSystem::Peran, txt_aktiv->currentText());
                    rs.update();
                }
                // The password and the other fields become valid together; a throw anywhere before
                // this undoes both.
                tx.commit();
            }
        } catch (const std::exception& e) {
            showError(QStringLiteral("Maaf, data pemakai gagal disimpan"), e);
            refreshGrid();
            return;
        }
        if (twin) {
            refreshGrid();
            tellTwin(this);
            return;
        }
    } else {
        if (user.isEmpty()) {
            // A nameless user would let anyone in with an empty name.
            ui::msgBox(QStringLiteral("Maaf, nama user belum diisi"), ui::OK | ui::Exclamation, kTitle);
            txt_user->setFocus();
            return;
        }
        // Users may share a name, each with a password of its own; the same name with the same
        // password is that user already. It is looked up in the transaction that adds the user,
        // as another list (another computer) may add it at the same time.
        std::optional<UserStore::User> holder;
        try {
            // One slot for each field of the table. Those not set below, the title colour among
            // them, stay null.
            std::vector<QVariant> row(DesaSystem::FieldCount);
            row[DesaSystem::NamaTampil] = user;
            row[DesaSystem::Pengguna] = user;
            row[DesaSystem::KataKunci] = UserStore::MakeVerifier(password);
            row[DesaSystem::Gambar] = txt_file->text();
            row[DesaSystem::Identitas] = c_pil->currentText();
            row[DesaSystem::Operator] = txt_kasir->text();
            row[DesaSystem::Peran] = txt_aktiv->currentText();
            // A returned user is the one already there, and then nothing was added; an empty
            // result means the row was written. The typed password goes along because the row
            // holds only its verifier.
            holder = store_->AddUser(row, password);
        } catch (const std::exception& e) {
            showError(QStringLiteral("Maaf, data pemakai gagal disimpan"), e);
            return;
        }
        if (holder) {
            refreshGrid();   // the list shows the user who is there
            tellTwin(this);
            return;
        }
    }
    setFormState(ui::WindowState::Normal);
    bersih();
    refreshGrid();
}
