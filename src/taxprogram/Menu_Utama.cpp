/*
 * Builds the main window from fixed tables and sends the menu items, toolbar buttons and picture
 * popup through choose(), which ends the program, swaps the picture, asks the key word or opens a
 * form. The object names given to the actions are the strings choose() compares, so tables and
 * code must agree on them. The window also keeps the login state: activation shows the login until
 * logIn() stores the verifier, which the tax host later reads back when keyWordPassed() asks it to
 * judge an answer.
 */
#include "taxprogram/Menu_Utama.h"

#include "common/LeftCopies.h"

#include "platform/sys/Paths.h"
#include "platform/sys/WholeFile.h"
#include "platform/sys/WriteFault.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "shell/MenuTargets.h"
#include "shell/TaxHost.h"
#include "taxprogram/Kunci.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <map>

namespace taxprogram {

namespace {

// One fixed name whatever the kind of image chosen: changePicture() copies a jpg, bmp or gif over
// it, and showPicture() finds out the format from the content.
const QString kPicture = QStringLiteral("pbb.lgo");

// What each item opens; an empty form: the item acts itself.
struct Entry {
    // Becomes the action's object name and the argument of choose(); "aKeluar", "z9000" and
    // "a9002" are also spelled out there, so renaming one here means renaming it there.
    const char* name;
    const char* caption;
    const char* menu;   // the menu it is in; empty: the menu bar itself
    const char* form;
};
// Items appear in this order within their menu. A non-empty `menu` must be one of the names in
// kMenus: the constructor looks it up in a map, and an unlisted name would give a null menu to add
// to.
const Entry kMenu[] = {
    {"a1001", "Memasukkan data dan ganti tarif PBB", "a1000", "Isi_NJOP"},
    {"a2001", "Pembayaran PBB", "a2000", "Isi_BayarNJOP"},
    {"a3001", "Melihat data", "a3000", "frm_carisppt"},
    {"a3002", "Laporan", "a3000", "frm_lapnjop"},
    {"a9004", "Seting Organisasi", "a9001", "frm_seting"},
    {"z9000", "Ganti Pasword", "a9001", "kunciganti"},
    {"a9002", "Mengenulkan tarif pajak", "a9001", "frm_reset"},
    {"a9003", "Daftar Kelompok", "a9001", "frm_klmSPPT"},
    {"m800", "Tentang", "", "frmAbout"},
    {"aKeluar", "Keluar", "", ""},
};
const std::pair<const char*, const char*> kMenus[] = {
    {"a1000", "Master"}, {"a2000", "Pembayaran"}, {"a3000", "Display"}, {"a9001", "Setingan"}};
// An entry with an empty key becomes a separator; its caption, form and icon are then not used.
struct Button {
    const char* key;
    const char* caption;
    const char* form;
    QStyle::StandardPixmap icon;
};
const Button kButtons[] = {
    {"abayarpajak", "Pembayaran Pajak", "Isi_BayarNJOP", QStyle::SP_DialogApplyButton},
    {"tb_mwp", "Melihat WP", "frm_carisppt", QStyle::SP_FileDialogContentsView},
    {"", "", "", QStyle::SP_CustomBase},
    {"alap", "Laporan", "frm_lapnjop", QStyle::SP_FileDialogDetailedView},
    {"", "", "", QStyle::SP_CustomBase},
    {"ametu", "Keluar", "", QStyle::SP_DialogCloseButton},
};

// Both tables lead to the same form names: "a2001" and "abayarpajak" each give "Isi_BayarNJOP". An
// unknown name, or an item that acts itself, gives an empty string.
QString formOf(const QString& name) {
    for (const Entry& e : kMenu)
        if (name == QLatin1String(e.name)) return QString::fromUtf8(e.form);
    for (const Button& b : kButtons)
        if (b.key[0] && name == QLatin1String(b.key)) return QString::fromUtf8(b.form);
    return {};
}

}  // namespace

Menu_Utama::Menu_Utama() {
    setObjectName(QStringLiteral("Menu_Utama"));
    setCaption(QStringLiteral("Aplikasi Pembayaran PBB oleh PAMULO"));
    MenuBar = new QMenuBar(this);
    MenuBar->setObjectName(QStringLiteral("MenuBar"));
    // Needed only while the items are added; the menu bar owns the menus.
    std::map<QString, QMenu*> menus;
    for (const auto& [name, caption] : kMenus) {
        QMenu* m = MenuBar->addMenu(QString::fromUtf8(caption));
        m->setObjectName(QString::fromUtf8(name));
        // item() searches for actions, not menus, so the menu's own action carries the name too
        // and item("a1000") finds it.
        m->menuAction()->setObjectName(QString::fromUtf8(name));
        menus[QString::fromUtf8(name)] = m;
    }
    for (const Entry& e : kMenu) {
        // An empty menu name puts the item straight on the bar, as with "m800" and "aKeluar".
        QAction* a = e.menu[0] ? menus[QString::fromUtf8(e.menu)]->addAction(QString::fromUtf8(e.caption))
                               : MenuBar->addAction(QString::fromUtf8(e.caption));
        const QString name = QString::fromUtf8(e.name);
        a->setObjectName(name);
        // A form that is not part of the program is not offered.
        if (e.form[0]) a->setEnabled(menutargets::isWired(QString::fromUtf8(e.form)));
        // The name is captured by value because the local string is gone when the item is chosen.
        connect(a, &QAction::triggered, this, [this, name] { choose(name); });
    }
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const Button& b : kButtons) {
        if (!b.key[0]) {
            Toolbar1->addSeparator();   // the two buttons without a key do nothing
            continue;
        }
        QAction* a = Toolbar1->addAction(style()->standardIcon(b.icon), QString::fromUtf8(b.caption));
        const QString key = QString::fromUtf8(b.key);
        a->setObjectName(key);
        // A button without a form, "ametu", stays enabled because choose() handles it itself.
        if (b.form[0]) a->setEnabled(menutargets::isWired(QString::fromUtf8(b.form)));
        connect(a, &QAction::triggered, this, [this, key] { choose(key); });
    }
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    // With this policy the label emits customContextMenuRequested instead of handling the right
    // click. The position arrives in label coordinates, hence mapToGlobal before the popup is
    // shown.
    Image1->setContextMenuPolicy(Qt::CustomContextMenu);
    mn_pop = new QMenu(QStringLiteral("Popmenu"), this);
    mn_pop->setObjectName(QStringLiteral("mn_pop"));
    QAction* gbr = mn_pop->addAction(QStringLiteral("Mengganti Gambar Tampilan"));
    gbr->setObjectName(QStringLiteral("mn_gbr"));
    connect(gbr, &QAction::triggered, this, [this] { choose(QStringLiteral("mn_gbr")); });
    connect(Image1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { mn_pop->popup(Image1->mapToGlobal(at)); });

    // This green shows wherever Image1 has no picture to cover it.
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0, 96, 64));
    setPalette(p);
    setAutoFillBackground(true);
    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(0, 0, 0, 0);
    all->setSpacing(0);
    all->setMenuBar(MenuBar);
    all->addWidget(Toolbar1);
    // The stretch of 1 gives the picture the height the menu bar and toolbar leave over.
    all->addWidget(Image1, 1);
    resize(1000, 700);
    setFormState(ui::WindowState::Maximized);
    // What a killed program left half written (a receipt, a report) goes at this start too.
    leftcopies::removeAtStart();
}

// The search covers the menus, the toolbar and the popup, since they all descend from this window;
// an unknown name gives null.
QAction* Menu_Utama::item(const QString& name) const { return findChild<QAction*>(name); }

// The verifier is set before the flag, and the tax host reads it only when the flag is set.
// Nothing in this class clears the flag again.
void Menu_Utama::logIn(const QString& storedCode) {
    kunci_ = storedCode;
    loggedIn_ = true;
}

// Runs at each activation, so the login comes back whenever the user returns to this window
// without having logged in. The picture file is read again as well.
void Menu_Utama::Form_Activate() {
    if (!loggedIn_) forms::get<Kunci>()->show();
    showPicture();
}

void Menu_Utama::resizeEvent(QResizeEvent* e) {
    ui::Form::resizeEvent(e);
    showPicture();
}

// A file that is absent or cannot be decoded leaves Image1 as it is, without a message.
void Menu_Utama::showPicture() {
    const QString path = sys::mapPath(kPicture);
    if (!QFileInfo::exists(path)) return;
    QImageReader reader(path);
    // The suffix "lgo" names no image format, so the reader must look at the bytes.
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (!image.isNull()) Image1->setPixmap(QPixmap::fromImage(image));
}

// The answer goes to the tax host unchanged, which compares it with the logged-in user's password
// and then with the office's key word.
bool Menu_Utama::keyWordPassed() {
    const QString answer = ui::inputBox(QStringLiteral("Isikan Kata kunci"), QStringLiteral("PBB"));
    return taxhost::current().keyWordMatches(answer);
}

// A form that is already open but hidden behind others is brought to the front by raise() and
// activate().
void Menu_Utama::open(const QString& form) {
    ui::Form* f = menutargets::get(form);
    if (!f) return;
    f->show();
    f->raise();
    f->activate();
}

// Names with their own behaviour are handled first and return; the others are looked up by
// formOf(). "a2001", for instance, passes all four tests, becomes "Isi_BayarNJOP" and is opened.
void Menu_Utama::choose(const QString& name) {
    if (name == QLatin1String("aKeluar") || name == QLatin1String("ametu")) {
        ui::endProgram();
        return;
    }
    if (name == QLatin1String("mn_gbr")) {
        changePicture();
        return;
    }
    if (name == QLatin1String("z9000")) {
        if (keyWordPassed()) open(QStringLiteral("kunciganti"));
        return;
    }
    // Two steps stand before the reset form: the key word, then a question whose default is the
    // second button, No, so that pressing Enter at once does not go on.
    if (name == QLatin1String("a9002")) {
        if (!keyWordPassed()) return;
        // The warning's own sentences first; then what each button does, as every question
        // before a wipe says it.
        if (ui::msgBox(QStringLiteral("Yakinkah anda ingin menghapus beberapa data?\r\n"
                                      "Sebaiknya backup/copy file SPPT.mdb dulu\r\n\r\n") +
                           ui::explainButtons({{ui::Answer::Yes, QStringLiteral("Lanjut ke pengosongan tarif PBB")},
                                               {ui::Answer::No, QStringLiteral("Batal, tidak ada yang dikosongkan")}}),
                       ui::YesNo | ui::Critical | ui::DefaultButton2, QStringLiteral("AWAS BAHAYA...!!")) ==
            ui::Answer::Yes)
            open(QStringLiteral("frm_reset"));
        // Returns after a No as well: formOf() knows "frm_reset" for this name and the general
        // path below would open it without asking.
        return;
    }
    const QString form = formOf(name);
    // Tested again here because choose() is public and can be called by name, past a disabled
    // action.
    if (!form.isEmpty() && menutargets::isWired(form)) open(form);
}

void Menu_Utama::changePicture() {
    const QString chosen = ui::openFileName(QStringLiteral("Membuka File"), QString(),
                                            QStringLiteral("jpg, bmp, gif (*.jpg *.jpeg *.bmp *.gif)"));
    if (!chosen.isEmpty()) {
        // Put in place whole, readable by every desk whatever the chosen file's permissions. A
        // copy that fails leaves the old picture as it was, and the clerk hears why.
        QString why;
        // Filled by copyIn() when the copy fails; its reason is preferred for the message, and
        // `why` is used when it is not set.
        sys::WriteFailure failure;
        if (!sys::copyIn(chosen, sys::mapPath(kPicture), true, &why, &failure))
            ui::msgBox(QStringLiteral("Gambar tampilan tidak dapat diganti, gambar yang lama tetap dipakai:\n") +
                           (failure ? failure.reason() : why),
                       ui::OKOnly | ui::Critical, QStringLiteral("PBB"));
    }
    ui::msgBox(QStringLiteral("Program akan ditutup, jika terjadi file error restart komputer"),
               ui::OKOnly | ui::Critical, QStringLiteral("PBB"));
    ui::endProgram();
}

}  // namespace taxprogram
