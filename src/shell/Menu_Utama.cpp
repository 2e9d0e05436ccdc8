/*
 * Builds and runs the main window: its menus and toolbars come from tables, and a click ends in a
 * form, the password gate, another program or the end of the run. Menu clicks meet in mnu_Click,
 * which dispatches on the item's Act and leaves special cases to runDialogItem; toolbar clicks go
 * by the button's key. Form_Load opens the recordsets that activation and logging use, and
 * Form_Activate renews captions, title and dates. Panel and toolbar4 texts are state shared with
 * other forms, joined into the window title by refreshCaption. CARIFILE checks the needed files
 * and applies the stored toolbar settings.
 */
#include "common/TitleLook.h"
#include "shell/Menu_Utama.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QStatusBar>
#include <QToolBar>

#include <map>

#include "common/ExportFile.h"
#include "common/HariPasaran.h"
#include "common/LeftCopies.h"
#include "common/Layouts.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Launcher.h"
#include "platform/sys/Paths.h"
#include "platform/sys/WholeFile.h"
#include "platform/text/Dates.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/LabelFit.h"
#include "platform/ui/Timer.h"
#include "shell/Frm_Pasword.h"
#include "shell/GateActions.h"
#include "common/LayoutsSppt.h"
#include "shell/MenuTargets.h"
#include "shell/MenuTree.h"
#include "shell/ProgramLog.h"
#include "shell/Programs.h"
#include "shell/Toolbars.h"
#include "shell/frm_setcomapl.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Design texts of the status-bar panels; panels 13 to 15 are the default region terms.
QString designPanel(int n) {
    switch (n) {
    case 1: return QStringLiteral("Loading  .....");
    case 13: return QStringLiteral("Dukuh");
    case 14: return QStringLiteral("Desa");
    case 15: return QStringLiteral("Kepala Desa");
    default: return {};
    }
}

// Design captions of the hidden region-terms toolbar: the default region terms.
QString designToolbar4(int n) {
    // Slot 0 is a filler, so a term's number is its index: 2 gives "Kecamatan", 5 "Kabupaten", 7
    // "Propinsi". refreshListCaptions and refreshCaption ask for these terms by number, so the
    // order must not change.
    static const char* const captions[] = {"",      "Ds.",       "Kecamatan", "Kec.",
                                           "Camat", "Kabupaten", "Kab.",      "Propinsi",
                                           "Prop.", "Kamituwo",  "Bupati"};
    return (n >= 1 && n <= 10) ? QString::fromUtf8(captions[n]) : QString();
}

// Design widths of the status-bar panels in twips; 1 means the panel only holds text.
int panelWidthTwips(int n) {
    // Panels 2 and 9 to 15 fall to the default and get no place on the bar; buildStatusBar hides
    // their labels. The other widths are turned into pixels there and serve as minimum widths, so
    // a longer text can still widen its panel.
    switch (n) {
    case 1: return 1500;
    case 3: return 50;
    case 4: return 1440;
    case 5: return 1500;
    case 6: return 2000;
    case 7: return 1500;
    case 8: return 1440;
    default: return 1;
    }
}

// The title of the design: "Bookman Old Style" 36 point bold; title red, shadow yellow.
constexpr int kTitleTopTwips = 2340;
// Starts 60 twips below the title, 2340 + 60 = 2400, the same distance refreshTitle keeps through
// kShadowOffsetTwips when it reads another top from the settings.
constexpr int kShadowTopTwips = 2400;
constexpr int kTitleHeightTwips = 3375;
constexpr int kShadowOffsetTwips = 60;
// Window widths of the activation's rules.
constexpr int kWideTwips = 13360;
// The picture rule compares with "more than", the toolbar rule with "at least": at exactly 12200
// twips the picture keeps the size it last had, at exactly 13360 the window counts as wide.
constexpr int kPictureTwips = 12200;

using titlelook::fromWindowsColor;
using titlelook::toBool;

// Turns a null field into an exception, so that a missing value leaves refreshTitle by the same
// way as an unreadable one instead of being applied as an empty text.
QString nonNullText(const QVariant& v) {
    if (v.isNull()) throw std::runtime_error("null");
    return db::asText(v);
}

void setForeground(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

// The desktop picture of the design: a quiet gradient, replaced by the user's picture.
QImage designPicture() {
    QImage img(1280, 800, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, img.height());
    g.setColorAt(0, QColor(0x0D, 0x47, 0x3A));
    g.setColorAt(1, QColor(0x05, 0x24, 0x2E));
    p.fillRect(img.rect(), g);
    QRadialGradient glow(img.width() * 0.5, img.height() * 0.42, img.width() * 0.55);
    glow.setColorAt(0, QColor(255, 255, 255, 46));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(img.rect(), glow);
    // Ends painting before the image is handed back; otherwise the painter would still be active
    // on it while it is returned.
    p.end();
    return img;
}

}  // namespace

// The pointers to menus, actions and labels in here own nothing: Qt deletes these objects through
// their parents when the window goes.
struct Menu_Utama::Ui {
    // Keyed by the table's item name. Sub-menus appear here too, with the action that stands for
    // them in the menu above, and separators as well, so every item of the table has an entry
    // after buildMenus.
    std::map<QString, QAction*> items;
    std::map<QString, QMenu*> menus;
    // Entry i of a toolbar's list belongs to entry i of its table, separators and hidden buttons
    // included. refreshEnabled and the look-ups by number depend on this pairing.
    std::array<std::vector<QAction*>, 4> buttons;   // index 1..3
    // Positions by toolbar number, 0 meaning the design place. Slot 1 keeps its 0: setToolbarAlign
    // refuses toolbar 1, and placeToolbars puts it at the top without asking.
    std::array<int, 4> align{0, 0, 0, 0};
    QWidget* desktop = nullptr;
    QBoxLayout* top = nullptr;
    QBoxLayout* bottom = nullptr;
    QBoxLayout* left = nullptr;
    QBoxLayout* right = nullptr;
    // Sized so that panel numbers 1 to 15 index it directly; slot 0 stays null. The braces set all
    // pointers to null, which setPanel and updateClock test.
    std::array<QLabel*, 16> panelLabels{};
    ui::Timer* clock = nullptr;
    int titleTop = kTitleTopTwips;
    int shadowTop = kShadowTopTwips;
    int shadowLeft = 0;
    // The title's face as designed or as the display settings give it; the title shows it
    // stepped down where its text would not stand whole.
    QFont titleFace;
};

// ---------------------------------------------------------------------------------------------
// Controls

Menu_Utama::Menu_Utama() : ui_(std::make_unique<Ui>()) {
    setObjectName(QStringLiteral("Menu_Utama"));
    setCaption(QStringLiteral("Program Kependudukan"));
    for (int i = 1; i <= 15; ++i) panels_[i] = designPanel(i);
    for (int i = 1; i <= 10; ++i) toolbar4_[i] = designToolbar4(i);

    // Stacks the window from top to bottom: menu bar, top area, the middle row with left area,
    // desktop and right area, bottom area, status bar. The four areas start empty and are the
    // places between which placeToolbars moves the toolbars.
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    MenuBar = new QMenuBar(this);
    MenuBar->setObjectName(QStringLiteral("MenuBar"));
    MenuBar->setNativeMenuBar(false);
    root->addWidget(MenuBar);

    ui_->top = new QVBoxLayout;
    ui_->top->setSpacing(0);
    root->addLayout(ui_->top);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(0);
    ui_->left = new QHBoxLayout;
    ui_->left->setSpacing(0);
    ui_->right = new QHBoxLayout;
    ui_->right->setSpacing(0);
    ui_->desktop = new QWidget(this);
    ui_->desktop->setObjectName(QStringLiteral("desktop"));
    ui_->desktop->setAutoFillBackground(true);
    QPalette dp = ui_->desktop->palette();
    dp.setColor(QPalette::Window, QColor(0x05, 0x24, 0x2E));
    ui_->desktop->setPalette(dp);
    // The picture and the title are placed by hand and belong to no layout, so the desktop's
    // resize events, caught in eventFilter, are what keeps them fitted.
    ui_->desktop->installEventFilter(this);
    middle->addLayout(ui_->left);
    middle->addWidget(ui_->desktop, 1);
    middle->addLayout(ui_->right);
    root->addLayout(middle, 1);

    ui_->bottom = new QVBoxLayout;
    ui_->bottom->setSpacing(0);
    root->addLayout(ui_->bottom);

    // The desktop picture with the title and its shadow in front of it.
    Image1 = new ui::PictureBox(ui_->desktop);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setStretch(true);
    Image1->setPicture(designPicture());
    Image1->installEventFilter(this);
    QFont titleFont(QStringLiteral("Bookman Old Style"));
    titleFont.setPointSize(36);
    titleFont.setBold(true);
    l_layar1 = new QLabel(ui_->desktop);
    l_layar1->setObjectName(QStringLiteral("l_layar1"));
    l_tdes = new QLabel(ui_->desktop);
    l_tdes->setObjectName(QStringLiteral("l_tdes"));
    for (QLabel* l : {l_layar1, l_tdes}) {
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setAttribute(Qt::WA_TranslucentBackground);
        l->setAutoFillBackground(false);
        l->setTextFormat(Qt::PlainText);
        // A long region name wraps, and the face steps down, rather than running off the
        // window's edges.
        l->setWordWrap(true);
        l->setFont(titleFont);
    }
    ui_->titleFace = titleFont;
    setForeground(l_tdes, QColor(255, 0, 0));
    setForeground(l_layar1, QColor(255, 255, 0));
    // Mouse events go through the shadow to what lies beneath it, while the title catches its own
    // through the filter. A double click or a right click therefore works over the text as it does
    // over the picture.
    l_layar1->setAttribute(Qt::WA_TransparentForMouseEvents);
    l_tdes->installEventFilter(this);
    l_layar1->raise();
    // Raised last, the title lies over its shadow, and both lie over Image1.
    l_tdes->raise();

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    root->addWidget(StatusBar1);

    // The order matters: buildStatusBar reads the panel texts set above, placeToolbars needs the
    // three toolbars, and refreshEnabled needs the item map and the button lists that buildMenus
    // and buildToolbars fill.
    buildMenus();
    buildToolbars();
    buildStatusBar();
    placeToolbars();
    refreshEnabled();

    ui_->clock = new ui::Timer(this, [this] { updateClock(); }, 1000);
    updateClock();
    resize(1024, 700);
}

// Defaulted here and not in the header because the unique_ptr to Ui can be destroyed only where Ui
// is a complete type.
Menu_Utama::~Menu_Utama() = default;

void Menu_Utama::buildMenus() {
    // Slot n holds the menu last made at level n, and an item goes into the slot one level up.
    // pndk1 fills slot 0, mskdt_st is added to it and fills slot 1, pda_st goes into slot 1, and
    // later cw at level 1 returns to slot 0. This works because a parent stands before its
    // children in the table.
    std::vector<QMenu*> open(5, nullptr);   // the menu of each level being filled
    for (const menutree::Item& it : menutree::items()) {
        const QString name = QString::fromLatin1(it.name);
        const QString caption = QString::fromUtf8(it.caption);
        QAction* action = nullptr;
        if (menutree::hasChildren(name) || it.act == menutree::Act::SubMenu) {
            auto* menu = new QMenu(caption, this);
            menu->setObjectName(name);
            ui_->menus[name] = menu;
            action = menu->menuAction();
            if (it.level == 0) {
                // Pop is kept for the right mouse button and not put on the bar. A hidden
                // top-level menu such as tnh00 is built and filled all the same, so its items can
                // be found by menuItem although nothing on the bar leads to them.
                if (name == QLatin1String("Pop")) Pop = menu;
                else if (!it.hidden) MenuBar->addMenu(menu);
            } else {
                open[it.level - 1]->addMenu(menu);
            }
            open[it.level] = menu;
        } else if (it.level == 0) {
            action = MenuBar->addAction(caption);   // "&Selesai": an item of the bar itself
        } else if (it.act == menutree::Act::Separator) {
            action = open[it.level - 1]->addSeparator();   // a line only: styles draw a separator's text
        } else {
            action = open[it.level - 1]->addAction(caption);
        }
        action->setObjectName(name);
        if (it.hidden) action->setVisible(false);
        if (it.shortcut[0]) {
            action->setShortcut(QKeySequence(QString::fromLatin1(it.shortcut)));
            action->setShortcutContext(Qt::WindowShortcut);
            addAction(action);   // chosen from anywhere in the window, menu closed
        }
        // Qt flips the check mark of a checkable action before it emits triggered, so
        // toolbarOption finds it already changed and sets it back when the choice is cancelled.
        if (it.act == menutree::Act::ToolbarOption) action->setCheckable(true);
        // Sub-menus and separators have no click to handle. The name is captured by value because
        // the loop's copy is gone when the click comes.
        if (it.act != menutree::Act::SubMenu && it.act != menutree::Act::Separator)
            connect(action, &QAction::triggered, this, [this, name] { mnu_Click(name); });
        ui_->items[name] = action;
    }
}

void Menu_Utama::buildToolbars() {
    const char* names[] = {"", "Toolbar1", "Toolbar2", "Toolbar3"};
    for (int t = 1; t <= 3; ++t) {
        auto* bar = new QToolBar(this);
        bar->setObjectName(QString::fromLatin1(names[t]));
        bar->setMovable(false);
        bar->setFloatable(false);
        bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        bar->setIconSize(t == 1 ? QSize(26, 26) : QSize(20, 20));
        QFont small = bar->font();
        small.setPointSizeF(small.pointSizeF() * 0.85);
        bar->setFont(small);
        for (const toolbars::Button& b : toolbars::buttons(t)) {
            QAction* a = nullptr;
            if (b.separator()) {
                a = bar->addSeparator();
            } else {
                a = bar->addAction(toolbars::makeIcon(b), QString::fromUtf8(b.caption));
                a->setObjectName(QString::fromLatin1(b.key));
                a->setToolTip(QString::fromUtf8(b.tooltip));
                const QString key = QString::fromLatin1(b.key);
                connect(a, &QAction::triggered, this, [this, t, key] {
                    if (t == 1) Toolbar1_ButtonClick(key);
                    else if (t == 2) Toolbar2_ButtonClick(key);
                    else Toolbar3_ButtonClick(key);
                });
            }
            if (b.hidden) a->setVisible(false);
            ui_->buttons[t].push_back(a);
        }
        if (t == 1) Toolbar1 = bar;
        else if (t == 2) Toolbar2 = bar;
        else Toolbar3 = bar;
    }
    toolbarButton(2, 4)->setText(toolbars::game4ShortCaption());
}

void Menu_Utama::buildStatusBar() {
    for (int n = 1; n <= 15; ++n) {
        auto* l = new QLabel(panels_[n], StatusBar1);
        l->setObjectName(QStringLiteral("Panel%1").arg(n));
        const int twips = panelWidthTwips(n);
        if (twips <= 1) {
            l->hide();   // holds text for other forms only
        } else {
            l->setMinimumWidth(twips / kTwipsPerPixel);
            if (n != 1 && n != 3) {
                l->setFrameShape(QFrame::Panel);
                l->setFrameShadow(QFrame::Sunken);
            }
            l->setContentsMargins(4, 0, 4, 0);
            // Panel 7 gets the stretch, so it takes up the spare width and pushes the clock in
            // panel 8 to the right end.
            StatusBar1->addWidget(l, n == 7 ? 1 : 0);
        }
        ui_->panelLabels[n] = l;
    }
}

void Menu_Utama::placeToolbars() {
    QToolBar* bars[] = {nullptr, Toolbar1, Toolbar2, Toolbar3};
    for (int t = 1; t <= 3; ++t) {
        // Which area holds a toolbar at the moment is not remembered, so it is taken out of all
        // four; removing a widget from a layout that does not contain it does nothing.
        for (QBoxLayout* area : {ui_->top, ui_->bottom, ui_->left, ui_->right})
            area->removeWidget(bars[t]);
    }
    // The main toolbar stays at the top; the other two go where their position says, and
    // "Default" is where the design puts them, under the main toolbar.
    for (int t : {1, 3, 2}) {
        // The order 1, 3, 2 decides the stacking when toolbars share an area: with both others at
        // Default, the applications toolbar lies between the main one and the games one.
        const int align = t == 1 ? toolbars::Top : ui_->align[t];
        QBoxLayout* area = ui_->top;
        Qt::Orientation o = Qt::Horizontal;
        switch (align) {
        case toolbars::Bottom: area = ui_->bottom; break;
        case toolbars::Left: area = ui_->left; o = Qt::Vertical; break;
        case toolbars::Right: area = ui_->right; o = Qt::Vertical; break;
        default: break;
        }
        bars[t]->setOrientation(o);
        area->addWidget(bars[t]);
    }
}

// Sets whether things can be clicked and leaves their visibility alone. It can run as often as
// wanted, since each call works the state out anew from the tables.
void Menu_Utama::refreshEnabled() {
    for (const menutree::Item& it : menutree::items()) {
        QAction* a = ui_->items[QString::fromLatin1(it.name)];
        if (a) a->setEnabled(menutree::isAvailable(it));
    }
    for (int t = 1; t <= 3; ++t) {
        const auto& table = toolbars::buttons(t);
        for (size_t i = 0; i < table.size(); ++i) {
            const char* target = table[i].target;
            // An empty target means the button opens no form, so it stays enabled; one with a
            // target needs that form to be wired.
            ui_->buttons[t][i]->setEnabled(!target[0] ||
                                           menutargets::isWired(QString::fromLatin1(target)));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Shared state

QString Menu_Utama::panel(int n) const {
    return (n >= 1 && n <= 15) ? panels_[n] : QString();
}

// Numbers outside 1 to 15 are dropped silently. The text is stored for panels whose label is
// hidden too, and panel returns the stored text and not what the label shows.
void Menu_Utama::setPanel(int n, const QString& text) {
    if (n < 1 || n > 15) return;
    panels_[n] = text;
    // Panel 8 shows the clock; its text is scratch for other forms.
    if (n != 8 && ui_ && ui_->panelLabels[n]) ui_->panelLabels[n]->setText(text);
}

QString Menu_Utama::toolbar4(int n) const {
    return (n >= 1 && n <= 10) ? toolbar4_[n] : QString();
}

void Menu_Utama::setToolbar4(int n, const QString& caption) {
    if (n >= 1 && n <= 10) toolbar4_[n] = caption;
}

// Returns nullptr for an unknown name. Callers in this file use the result directly for names
// written out in the code, such as desa_st, so renaming an item in the table has to be followed
// here.
QAction* Menu_Utama::menuItem(const QString& name) const {
    const auto it = ui_->items.find(name);
    return it == ui_->items.end() ? nullptr : it->second;
}

QMenu* Menu_Utama::subMenu(const QString& name) const {
    const auto it = ui_->menus.find(name);
    return it == ui_->menus.end() ? nullptr : it->second;
}

// Numbers count from 1 and include separators and hidden buttons: toolbarButton(2, 4) is list[3].
// A number beyond the list gives nullptr.
QAction* Menu_Utama::toolbarButton(int toolbar, int index) const {
    if (toolbar < 1 || toolbar > 3) return nullptr;
    const auto& list = ui_->buttons[toolbar];
    return (index >= 1 && index <= int(list.size())) ? list[index - 1] : nullptr;
}

// An empty key is refused first because separators are stored without a name, and the comparison
// would return the first of them.
QAction* Menu_Utama::toolbarButton(int toolbar, const QString& key) const {
    if (toolbar < 1 || toolbar > 3 || key.isEmpty()) return nullptr;
    for (QAction* a : ui_->buttons[toolbar])
        if (a->objectName() == key) return a;
    return nullptr;
}

int Menu_Utama::toolbarButtonCount(int toolbar) const {
    return (toolbar >= 1 && toolbar <= 3) ? int(ui_->buttons[toolbar].size()) : 0;
}

QToolBar* Menu_Utama::toolbar(int n) const {
    return n == 1 ? Toolbar1 : n == 2 ? Toolbar2 : n == 3 ? Toolbar3 : nullptr;
}

int Menu_Utama::toolbarAlign(int toolbar) const {
    return (toolbar >= 1 && toolbar <= 3) ? ui_->align[toolbar] : 0;
}

// Ignores the main toolbar and any position outside the known range, which lets CARIFILE pass on
// what it made of the stored text without testing it.
void Menu_Utama::setToolbarAlign(int toolbar, int align) {
    if (toolbar < 2 || toolbar > 3 || align < toolbars::Default || align > toolbars::Right) return;
    ui_->align[toolbar] = align;
    placeToolbars();
}

int Menu_Utama::widthTwips() const { return width() * kTwipsPerPixel; }

void Menu_Utama::showWideToolbars() {
    for (int i : {12, 13, 14, 15}) toolbarButton(1, i)->setVisible(true);
    toolbarButton(2, 4)->setText(toolbars::game4LongCaption());
    for (int i = 16; i <= 20; ++i) toolbarButton(2, i)->setVisible(true);
}

void Menu_Utama::setTitleColor(const QColor& color) { setForeground(l_tdes, color); }

QColor Menu_Utama::titleColor() const { return l_tdes->palette().color(QPalette::WindowText); }

// ---------------------------------------------------------------------------------------------
// Loading

void Menu_Utama::Form_Load() {
    // Turns a failure to open into a null recordset, so that one bad file does not keep the window
    // from loading. Code that uses the three members tests for null first: without dt_log_ another
    // form of append writes the log row, and without dt_docdllset_ the archive captions stay as
    // they are.
    auto openTable = [](const char* file, const char* table) -> std::unique_ptr<db::Recordset> {
        try {
            auto database = db::Database::open(sys::mapPath(QString::fromUtf8(file)));
            return std::make_unique<db::Recordset>(database, QString::fromUtf8(table));
        } catch (const std::exception&) {
            return nullptr;
        }
    };
    dt_seting_ = openTable(dbfile::Setting, Setingan::Table);
    dt_log_ = openTable(dbfile::Desalog, LogProgram::Table);
    dt_docdllset_ = openTable(dbfile::Doc, DocSeting::Table);
    leftcopies::removeAtStart();
}

// ---------------------------------------------------------------------------------------------
// Activation

void Menu_Utama::Form_Activate() {
    refreshEnabled();
    // Every step by itself: a step that fails is passed over and the next one runs; a damaged
    // file it met is named.
    auto step = [](auto&& f) {
        try {
            f();
        } catch (...) {
            ui::reportIfDamaged();
        }
    };
    step([this] { refreshListCaptions(); });
    step([this] { refreshLettersCaption(); });
    step([this] { refreshArchiveItems(); });
    step([this] { applyToolbarWidth(); });
    step([this] { refreshPicture(); });
    step([this] { layoutTitle(); });
    step([this] { refreshTitle(); });
    step([this] { refreshCaption(); });
    step([this] { removeExportFile(); });
    step([this] { refreshDatePanels(); });
    step([this] {
        // The resident-only role works in the resident form: bring it back.
        if (residentOnly()) openForm(QStringLiteral("Frm_IsiPenduduk"));
    });
}

void Menu_Utama::refreshListCaptions() {
    // Replaces the stored captions with the region's own terms. With the design terms desa_st
    // reads "Daftar Desa" and kec_st "Daftar Kecamatan"; the access key marked in the table is
    // lost unless the term carries an "&".
    const QString daftar = QStringLiteral("Daftar ");
    menuItem(QStringLiteral("desa_st"))->setText(daftar + panel(14));
    menuItem(QStringLiteral("dukuh_st"))->setText(daftar + panel(13));
    menuItem(QStringLiteral("kec_st"))->setText(daftar + toolbar4(2));
    menuItem(QStringLiteral("kab_st"))->setText(daftar + toolbar4(5));
}

void Menu_Utama::refreshLettersCaption() {
    // The caption comes from the row the settings form stands on; reading it loads the form.
    frm_setcomapl* settings = forms::get<frm_setcomapl>();
    // Reads the row again, so a caption saved since the last activation is seen. Without a caption
    // in it the item keeps the text it has.
    settings->requery();
    if (const auto caption = settings->menuCaption())
        menuItem(QStringLiteral("au1000_st"))->setText(*caption);
}

void Menu_Utama::refreshArchiveItems() {
    if (!dt_docdllset_) return;
    // The recordset stays open after Form_Load, so it is read again before use. An empty table
    // leaves captions and items as they are.
    dt_docdllset_->requery();
    dt_docdllset_->moveFirst();
    if (!dt_docdllset_->hasCurrent()) return;
    for (const menutree::ArchiveItem& a : menutree::archiveItems()) {
        QAction* item = menuItem(QString::fromLatin1(a.name));
        try {
            const QVariant v = dt_docdllset_->field(a.field);
            // A null field keeps the present text, an empty one clears it. With null, Md00106
            // still reads "Ket", while Md00111, whose text in the table is empty, stays empty and
            // is hidden by the next loop.
            if (!v.isNull()) item->setText(db::asText(v));
        } catch (const std::exception& e) {
            ui::reportIfDamaged(e);
        }
    }
    // Hidden once, an item stays hidden for the run.
    for (const menutree::ArchiveItem& a : menutree::archiveItems()) {
        QAction* item = menuItem(QString::fromLatin1(a.name));
        if (item->text().isEmpty()) item->setVisible(false);
    }
}

void Menu_Utama::applyToolbarWidth() {
    // The numbers below are positions counted from 1 with separators included, so inserting an
    // entry into a toolbar table shifts them. Showing a button here also overrides a hidden mark
    // in its table entry.
    const bool wide = widthTwips() >= kWideTwips;
    if (!wide) {
        for (int i : {13, 14, 12}) toolbarButton(1, i)->setVisible(false);
        toolbarButton(2, 4)->setText(toolbars::game4ShortCaption());
        for (int i = 16; i <= 20; ++i) toolbarButton(2, i)->setVisible(false);
        for (int i : {15, 17, 18, 13, 14}) toolbarButton(3, i)->setVisible(false);
    } else {
        for (int i : {13, 14, 15, 12, 17}) toolbarButton(1, i)->setVisible(true);
        toolbarButton(2, 4)->setText(toolbars::game4LongCaption());
        for (int i = 16; i <= 20; ++i) toolbarButton(2, i)->setVisible(true);
        for (int i : {15, 17, 18, 13, 14}) toolbarButton(3, i)->setVisible(true);
    }
}

void Menu_Utama::refreshPicture() {
    if (widthTwips() > kPictureTwips) Image1->setGeometry(ui_->desktop->rect());
}

void Menu_Utama::layoutTitle() {
    const int w = ui_->desktop->width();
    // Both labels span the full desktop width and centre their text, so the shadow's offset is
    // made by moving its whole label to the right and down.
    const int h = kTitleHeightTwips / kTwipsPerPixel;
    l_tdes->setGeometry(0, ui_->titleTop / kTwipsPerPixel, w, h);
    l_layar1->setGeometry(ui_->shadowLeft / kTwipsPerPixel, ui_->shadowTop / kTwipsPerPixel, w, h);
    // The title and its shadow in one face: the largest at which the title stands whole.
    const QFont face = ui::fittingFace(l_tdes, ui_->titleFace);
    for (QLabel* l : {l_tdes, l_layar1})
        if (l->font() != face) l->setFont(face);
}

void Menu_Utama::setTitleText(const QString& text) {
    l_tdes->setText(text);
    l_layar1->setText(text);
    layoutTitle();
}

void Menu_Utama::refreshTitle() {
    try {
        const QString file = sys::mapPath(QString::fromUtf8(dbfile::DesaST));
        // A missing file, a missing row and an unusable value all throw, so they leave by the same
        // handler and the lines after it still run.
        if (!sys::fileExists(file)) throw std::runtime_error("no title settings");
        db::Recordset rs(db::Database::open(file), QString::fromUtf8(DesaTampil::Table));
        if (!rs.hasCurrent()) throw std::runtime_error("no row");
        // In this order; the first value that cannot be applied ends the step. The settings
        // apply to the face of the design or of the settings read before, not to a face the
        // title stepped down to.
        for (QLabel* l : {l_tdes, l_layar1}) l->setFont(ui_->titleFace);
        for (QLabel* l : {l_tdes, l_layar1}) {
            QFont f = l->font();
            f.setFamily(nonNullText(rs.field(DesaTampil::JenisHuruf)));
            // The font is set after each value, so values read before a failure stay in force. If
            // the size is null, the title has the new family with its old size; the shadow was not
            // reached yet, and layoutTitle later brings both to one face.
            l->setFont(f);
            const double size = db::asNumber(rs.field(DesaTampil::UkuranHuruf));
            if (rs.isNull(DesaTampil::UkuranHuruf) || size <= 0) throw std::runtime_error("size");
            f.setPointSizeF(size);
            l->setFont(f);
            f.setBold(toBool(rs.field(DesaTampil::HurufTebal)));
            l->setFont(f);
            f.setItalic(toBool(rs.field(DesaTampil::HurufMiring)));
            l->setFont(f);
        }
        if (rs.isNull(DesaTampil::WarnaBayangan)) throw std::runtime_error("colour");
        setForeground(l_layar1, fromWindowsColor(rs.integer(DesaTampil::WarnaBayangan)));
        if (rs.isNull(DesaTampil::BatasAtas)) throw std::runtime_error("top");
        // One stored number moves both: a top of 2000 puts the title at 2000 and the shadow at
        // 2060. Neither changes if an earlier value failed.
        const int top = int(rs.integer(DesaTampil::BatasAtas));
        ui_->titleTop = top;
        ui_->shadowTop = top + kShadowOffsetTwips;
    } catch (...) {
        ui::reportIfDamaged();
    }
    // Taken from the label after success and failure alike, so a partly applied set becomes the
    // starting face for layoutTitle and for the next reading.
    ui_->titleFace = l_tdes->font();
    ui_->shadowLeft = kShadowOffsetTwips;   // in any case
    layoutTitle();
}

void Menu_Utama::refreshCaption() {
    const QChar b = QLatin1Char(' ');
    // Only the three version numbers go through placeholders. The names are joined on afterwards,
    // so a percent sign in one of them is not read as a placeholder.
    setCaption(QStringLiteral("Program Zirovoze Rukama Versi ") +
               QStringLiteral("%1.%2.%3")
                   .arg(programlog::kVersionMajor)
                   .arg(programlog::kVersionMinor)
                   .arg(programlog::kVersionRevision) +
               QStringLiteral(" untuk ") + panel(14) + b + sys_desa + b + toolbar4(2) + b +
               sys_kec + b + toolbar4(5) + b + sys_kab + b + toolbar4(7) + b + sys_prop);
}

void Menu_Utama::removeExportFile() {
    const QString file = QString::fromUtf8(exportfile::Name);
    if (sys::length(file) <= 0) return;
    // After a transfer the export file may hold the only copy of the residents: it goes only
    // once a whole dated copy of it exists.
    QString why;
    if (exportfile::secure(&why)) {
        sys::removeFile(file);
        return;
    }
    // Told once a run: the file stays until a later activation can copy it.
    if (exportFileKept_) return;
    // Set before the box opens, because closing a box can activate the window again and bring this
    // step round a second time.
    exportFileKept_ = true;
    ui::msgBox(why + QStringLiteral(": file Penduduk.des tidak dihapus"), ui::Critical,
               QStringLiteral("PEMBERITAHUAN"));
}

void Menu_Utama::refreshDatePanels() {
    // The date is taken once, so the three panels agree even when midnight falls between them. The
    // clock's timer does not renew them; activation does.
    const QDate today = sys::today();
    setPanel(4, text::format(today, QStringLiteral("dddd")));
    setPanel(5, hariPasaran(today));
    setPanel(6, text::format(today, QStringLiteral("dd mmmm yyyy")));
}

void Menu_Utama::updateClock() {
    // Writes to the label and not to panels_[8], so the text another form has left in panel 8
    // survives the clock.
    if (QLabel* l = ui_->panelLabels[8]) l->setText(text::timeText(sys::now().time()));
}

bool Menu_Utama::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_->desktop && event->type() == QEvent::Resize) {
        // The picture follows the desktop on a window wide enough for it.
        if (widthTwips() > kPictureTwips || Image1->size().isEmpty())
            Image1->setGeometry(ui_->desktop->rect());
        // Runs at every resize of the desktop whatever the window's width, since the labels take
        // its width and the face has to be fitted again.
        layoutTitle();
    } else if (watched == Image1 || watched == l_tdes) {
        // Returning true ends the event here. A double click also brings releases of the button;
        // Image1_MouseUp acts on the right button alone, so those of the left one change nothing.
        if (event->type() == QEvent::MouseButtonDblClick) {
            Image1_DblClick();
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* me = static_cast<QMouseEvent*>(event);
            Image1_MouseUp(me->button(), me->globalPosition().toPoint());
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

void Menu_Utama::Image1_DblClick() { openForm(QStringLiteral("frm_picture")); }

void Menu_Utama::Image1_MouseUp(Qt::MouseButton button, const QPoint& globalPos) {
    if (button == Qt::RightButton && Pop) Pop->popup(globalPos);
}

// ---------------------------------------------------------------------------------------------
// Closing

bool Menu_Utama::writeLog(const QString& text) {
    // Prefers the recordset opened by Form_Load and otherwise uses the form of append that works
    // without one. The result says whether the row was written: metu and barshut stay open without
    // it, while ntek_Click and the closing of the window go on regardless.
    if (dt_log_) return programlog::append(*dt_log_, text);
    return programlog::append(text);
}

void Menu_Utama::Form_QueryUnload(int& cancel, ui::UnloadMode mode) {
    // Every closing of the window ends the program with its own log row; a failing row is
    // passed over.
    writeLog(QString::fromUtf8(programlog::kControlClose));
    ui::endProgram();
}

void Menu_Utama::ntek_Click() {
    writeLog(QString::fromUtf8(programlog::kMenuSelesai));
    ui::endProgram();
}

void Menu_Utama::metu() {
    if (!writeLog(QString::fromUtf8(programlog::kToolbarKeluar))) {
        ui::msgBox(QStringLiteral("Pendukung belum ada"), ui::Critical, QStringLiteral("Error File"));
        return;
    }
    ui::endProgram();
}

void Menu_Utama::barshut() {
    const auto failed = [] {
        ui::msgBox(QStringLiteral("Maaf, Pendukung belum lengkap"), ui::Critical,
                   QStringLiteral("Info Error"));
    };
    // Without a way to power the machine off nothing is logged: the row would claim a
    // shut-down that cannot happen.
    if (sys::Launcher::instance().toolCommand(sys::Tool::ShutDown).isEmpty()) return failed();
    // The row is written before the tool starts, since afterwards the machine may go down at any
    // moment. The program ends itself only once the tool has started.
    if (!writeLog(QString::fromUtf8(programlog::kShutdown))) return failed();
    if (!sys::Launcher::instance().startTool(sys::Tool::ShutDown, {}, sys::WindowStyle::Minimized))
        return failed();
    ui::endProgram();
}

// ---------------------------------------------------------------------------------------------
// Menu items

void Menu_Utama::chooseItem(const QString& name) {
    // Takes the same way as a click: trigger emits triggered, which leads to mnu_Click. An unknown
    // or greyed item does nothing.
    QAction* a = menuItem(name);
    if (a && a->isEnabled()) a->trigger();
}

void Menu_Utama::openForm(const QString& form) {
    ui::Form* f = menutargets::get(form);
    // A form that is not available is passed over without a message, so callers that owe the user
    // one test isWired first. raise and activate bring forward a form that was already open behind
    // others.
    if (!f) return;
    f->show();
    f->raise();
    f->activate();
}

void Menu_Utama::showGate(const QString& code) {
    // One password form serves the gate actions, and the code in l_index tells it which one was
    // asked for. It is written at each request, replacing the code of the one before.
    auto* gate = forms::get<Frm_Pasword>();
    gate->show();
    gate->l_index->setText(code);
}

bool Menu_Utama::refusedForRole() {
    // Asking and telling are one step: the message appears together with the answer, so callers
    // ask at the moment of refusal and stop on true.
    if (!residentOnly()) return false;
    ui::msgBox(QStringLiteral("Maaf, perubahan data tidak kami izinkan"), ui::Critical | ui::OKOnly,
               QStringLiteral("PERINGATAN"));
    return true;
}

// Receives clicks from the menu bar, the popup and the shortcuts alike. The name leads back to the
// table, where act, target and code decide what happens, so giving an Open item another form needs
// a change in the table only.
void Menu_Utama::mnu_Click(const QString& name) {
    const menutree::Item* it = menutree::find(name);
    if (!it) return;
    const QString target = QString::fromLatin1(it->target);
    const QString code = QString::fromLatin1(it->code);
    switch (it->act) {
    case menutree::Act::Open:
    case menutree::Act::ChangeUser:
        openForm(target);
        break;
    case menutree::Act::Gate:
        showGate(code);
        break;
    case menutree::Act::RoleGate:
        if (!refusedForRole()) showGate(code);
        break;
    case menutree::Act::End:
        ntek_Click();
        break;
    case menutree::Act::Program:
        // Names with a start routine of their own come first. The others go to startCompanion when
        // companionFile knows a file for the name, and to startMenuTool when it does not, so the
        // order of the tests matters. au1000_st and pop20 share a routine and differ in the flag.
        if (name == QLatin1String("liyo1_st")) programs::startHapus();
        else if (name == QLatin1String("au1000_st")) programs::startAdministrasiUmum(true);
        else if (name == QLatin1String("pop20")) programs::startAdministrasiUmum(false);
        else if (name == QLatin1String("au3101_st") || name == QLatin1String("pop21"))
            programs::startAparatur(*this);
        else if (name == QLatin1String("pend162")) programs::startAplikasiLain(*this);
        else if (!programs::companionFile(name).isEmpty()) programs::startCompanion(name);
        else programs::startMenuTool(name);
        break;
    case menutree::Act::ToolbarOption:
        toolbarOption(name == QLatin1String("aplbar_apl") ? 3 : 2);
        break;
    case menutree::Act::Dialog:
        runDialogItem(name);
        break;
    case menutree::Act::SubMenu:
    case menutree::Act::Separator:
    case menutree::Act::None:
        break;
    }
}

void Menu_Utama::toolbarOption(int toolbar) {
    const int shownField = toolbar == 3 ? DesaKey::AplikasiTampil : DesaKey::HiburanTampil;
    const int placeField = toolbar == 3 ? DesaKey::AplikasiLetak : DesaKey::HiburanLetak;
    QAction* check = menuItem(toolbar == 3 ? QStringLiteral("aplbar_apl") : QStringLiteral("aplbarhib"));
    QToolBar* bar = this->toolbar(toolbar);
    bool writing = false;
    try {
        db::Recordset key(db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::DesaMsg))),
                          QString::fromUtf8(DesaKey::Table));
        if (!key.hasCurrent()) return;
        // The stored flag and not the toolbar on screen decides the direction: 1 means it is shown
        // and will be hidden, another value asks for a position and shows it.
        if (key.number(shownField) == 1) {
            // Hidden once the file holds it, so that the toolbar shows what the next start shows.
            writing = true;
            key.edit();
            key.setField(shownField, 0);
            key.update();
            bar->setVisible(false);
            check->setChecked(false);
            return;
        }
        const QString stored = key.text(placeField);
        const std::optional<QString> answer = ui::inputBoxOrCancel(
            QStringLiteral("Isikan nomor setingan posisi tolbar") + kCrLf +
                QStringLiteral("0=Default") + kCrLf + QStringLiteral("1=Diatas") + kCrLf +
                QStringLiteral("2=Dibawah") + kCrLf + QStringLiteral("3=Dikiri") + kCrLf +
                QStringLiteral("4=Dikanan"),
            QStringLiteral("Set tolbar"), stored.isEmpty() ? QStringLiteral("0") : stored);
        // Cancelled or empty: the toolbar stays hidden and nothing is stored.
        if (!answer || answer->isEmpty()) {
            check->setChecked(false);
            return;
        }
        // Blanks around the digit are dropped, then exactly one character from 0 to 4 is accepted:
        // " 3 " passes as 3, while "7" and "12" end in the message with nothing stored.
        const QString typed = answer->trimmed();
        // Only the five positions themselves are taken.
        const bool valid = typed.size() == 1 && typed[0] >= QLatin1Char('0') &&
                           typed[0] <= QLatin1Char('4');
        const int align = valid ? toolbars::alignFromText(typed) : -1;
        if (align < 0) {
            check->setChecked(false);
            ui::msgBox(QStringLiteral("Posisi tolbar hanya bisa 0 sampai 4"), ui::Exclamation,
                       QStringLiteral("Set tolbar"));
            return;
        }
        writing = true;
        // Position and shown flag go into one edit, so the row does not end up with one and not
        // the other. The screen changes after update has returned; a failure before that leaves
        // the toolbar as it was.
        key.edit();
        key.setField(placeField, typed);
        key.setField(shownField, 1);
        key.update();
        setToolbarAlign(toolbar, align);
        bar->setVisible(true);
        check->setChecked(true);
    } catch (const std::exception& e) {
        // desa.msg unreadable or not written: the toolbar keeps its state; the check mark
        // follows it. Either is told: a setting that cannot be read now is not passed over.
        if (!ui::reportIfDamaged(e))
            ui::msgBox(db::failureText(writing ? QStringLiteral("Setingan tolbar tidak tersimpan:\n")
                                               : QStringLiteral("Setingan tolbar tidak dapat dibaca:\n"),
                                       e),
                       ui::Critical, QStringLiteral("Set tolbar"));
        // isHidden tells whether the toolbar itself was hidden. isVisible would also be false when
        // the window around it is not shown, and the mark would then be wrong.
        check->setChecked(!bar->isHidden());
    }
}

void Menu_Utama::runDialogItem(const QString& name) {
    // The target forms are known here as plain ui::Form, so their controls are reached by object
    // name. A form or control that is not there gives nullptr, and setCaptionOf then does nothing.
    const auto control = [](ui::Form* f, const char* objectName) -> QWidget* {
        return f ? f->findChild<QWidget*>(QString::fromLatin1(objectName)) : nullptr;
    };
    const auto setCaptionOf = [&](ui::Form* f, const char* objectName, const QString& text) {
        QWidget* w = control(f, objectName);
        if (auto* l = qobject_cast<QLabel*>(w)) l->setText(text);
        else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(text);
        else if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(text);
    };
    const auto callProcedure = [](ui::Form* f, const char* procedure) {
        if (f) QMetaObject::invokeMethod(f, procedure, Qt::DirectConnection);
    };
    // The warning reads as advice, yet "Ya" goes on to the wipe: what each button does is said
    // under it, as the other questions before a wipe say it.
    const auto warnThenGate = [this](const QString& warning, const QString& onYes, const QString& code,
                                     int defaultButton) {
        const QString text = warning + kCrLf + kCrLf +
                             ui::explainButtons({{ui::Answer::Yes, onYes},
                                                 {ui::Answer::No, QStringLiteral("Batal, tidak ada yang dikosongkan")}});
        // Yes opens the password form and nothing more; the wipe itself waits behind the gate.
        // Another answer leaves everything as it is.
        if (ui::msgBox(text, ui::YesNo | ui::Critical | defaultButton, QStringLiteral("AWAS BAHAYA")) ==
            ui::Answer::Yes)
            showGate(code);
    };

    if (name == QLatin1String("cw")) {
        // The same steps as the ca1 button of toolbar 1: minimise, open, then relabel Command4 as
        // "Ke Menu". A change to one belongs in both.
        setFormState(ui::WindowState::Minimized);
        ui::Form* f = menutargets::get(QStringLiteral("Frm_cari"));
        openForm(QStringLiteral("Frm_cari"));
        setCaptionOf(f, "Command4", QStringLiteral("Ke Menu"));
    } else if (name == QLatin1String("tamp1_st")) {
        // Set before the form is opened, so the value is there when the form comes up. tam2_st
        // opens the same form without setting it.
        L_BANTU = QStringLiteral("KRETERIA");
        openForm(QStringLiteral("FRM_KRETING"));
    } else if (name == QLatin1String("pend171")) {
        // Emptying the register is refused to the role that may only view it.
        if (refusedForRole()) return;
        const ui::Answer a = ui::msgBox(
            QStringLiteral("Semua data akan dieksport/dipindahkan dan data kependudukan akan "
                           "kosong kembali") +
                kCrLf + QStringLiteral("Yakinkah data akan di eksport ?"),
            // Emptying the register is never the answer of a hurried Enter.
            ui::YesNo | ui::Exclamation | ui::DefaultButton2, QStringLiteral("PENENTUAN"));
        if (a != ui::Answer::Yes) return;
        // An earlier export still lying there keeps a whole dated copy before it is replaced.
        QString why;
        if (!exportfile::prepare(&why)) {
            ui::msgBox(why + QStringLiteral(": data tidak dieksport"), ui::Critical, QStringLiteral("PENENTUAN"));
            return;
        }
        openForm(QStringLiteral("frm_exportshow"));
    } else if (name == QLatin1String("Uang1006") || name == QLatin1String("Uang1006a")) {
        const QString form = name == QLatin1String("Uang1006") ? QStringLiteral("frm_lapbk")
                                                               : QStringLiteral("frm_lapkas");
        openForm(form);
        callProcedure(menutargets::get(form), "Proses");
    } else if (name == QLatin1String("uang1005")) {
        warnThenGate(QStringLiteral("Sebaiknya silahkan backup/copy file PEMBUKUAN.MDB dulu"),
                     QStringLiteral("Lanjut ke tutup anggaran / pengosongan data pembukuan"),
                     QStringLiteral("Anggarnol"), ui::DefaultButton1);
    } else if (name == QLatin1String("pbb5_st")) {
        // The way to wiping the tax data stands on "Tidak".
        warnThenGate(QStringLiteral("Sebaiknya silahkan backup/copy file SPPT.MDB dulu"),
                     QStringLiteral("Lanjut ke pengosongan tarif PBB"),
                     QStringLiteral("resetsppt"), ui::DefaultButton2);
    } else if (name == QLatin1String("apl7_st_2") || name == QLatin1String("apl8_st2")) {
        // The mode first: the dialog's activation reads it.
        setCaptionOf(menutargets::get(QStringLiteral("frm_dialogcopi")), "l_indek",
                     name == QLatin1String("apl7_st_2") ? QStringLiteral("masuk pbb")
                                                        : QStringLiteral("keluar pbb"));
        openForm(QStringLiteral("frm_dialogcopi"));
    } else if (name == QLatin1String("digit_st")) {
        try {
            if (!dt_seting_) return;
            dt_seting_->requery();
            dt_seting_->moveFirst();
            const QString current = dt_seting_->text(Setingan::DigitInduk);
            const QString answer = ui::inputBox(QStringLiteral("Banyaknya diget Nomor Induk"),
                                                QStringLiteral("PENENTUAN"), current);
            if (answer.isEmpty()) return;
            // An answer the field cannot hold is passed over; the stored value stays.
            try {
                // A trial conversion to the field's own type, made before edit, so an unsuitable
                // answer leaves no half-open edit behind.
                db::toStored(answer, dt_seting_->layout().at(Setingan::DigitInduk).type);
            } catch (const db::Error&) {
                return;
            }
            dt_seting_->edit();
            dt_seting_->setField(Setingan::DigitInduk, answer);
            dt_seting_->update();
        } catch (const std::exception& e) {
            // A write the disk refused is told; the stored value stays.
            try { if (dt_seting_->editing()) dt_seting_->cancelUpdate(); } catch (...) {}
            // An edit still open is cancelled above before the message appears. dt_seting_ is not
            // null here, because nothing in the block can throw before its test.
            if (!ui::reportIfDamaged(e))
                ui::msgBox(db::failureText(QStringLiteral("Banyaknya digit Nomor Induk tidak tersimpan:\n"), e),
                           ui::Critical, QStringLiteral("PENENTUAN"));
        }
    } else if (name == QLatin1String("KTP_st") || name == QLatin1String("AKK1") ||
               name == QLatin1String("klm_st")) {
        // One form serves three items; the text in l_defa tells them apart and is set before the
        // form is shown.
        ui::Form* f = menutargets::get(QStringLiteral("Frm_SetingKK"));
        if (!f) return;
        if (name == QLatin1String("KTP_st")) {
            setCaptionOf(f, "l_defa", QStringLiteral("Default KTP"));
            // Of the three items only KTP_st touches this field: it is enabled and given a frame
            // and the normal background, so that it looks like a field to type in.
            if (auto* t = qobject_cast<QLineEdit*>(control(f, "Text1"))) {
                t->setEnabled(true);
                t->setFrame(true);
                QPalette p = t->palette();
                p.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
                t->setPalette(p);
            }
            setCaptionOf(f, "Label1", QStringLiteral("Banyak Caracter NO.KTP"));
        } else if (name == QLatin1String("AKK1")) {
            setCaptionOf(f, "l_defa", QStringLiteral("Default KK"));
        } else {
            setCaptionOf(f, "l_defa", QStringLiteral("Default penandaan CEK DATA"));
            if (QWidget* t = control(f, "txt_defa")) {
                QFont font(QStringLiteral("Wingdings 2"));
                font.setPointSize(20);
                font.setBold(true);
                t->setFont(font);
                t->setToolTip(QStringLiteral("Pengisian tanda maksimal 2 karakter"));
            }
        }
        openForm(QStringLiteral("Frm_SetingKK"));
    } else if (name == QLatin1String("setpbb01")) {
        // The tax payment form is loaded, not shown, as the owner of the region code.
        if (!menutargets::get(QStringLiteral("Frm_SPPT_bayar"))) return;
        bool writing = false;
        try {
            db::Recordset rs(
                db::Database::open(sys::mapPath(QString::fromUtf8(SpptSeting::File))),
                QString::fromUtf8(SpptSeting::Table));
            const QString answer =
                ui::inputBox(QStringLiteral("Isikan Nomor kode wilayah"),
                             QStringLiteral("Set Wilayah"),
                             rs.hasCurrent() ? rs.text(SpptSeting::KodeWilayah) : QString());
            if (answer.isEmpty() || !rs.hasCurrent()) return;
            writing = true;
            rs.edit();
            rs.setField(SpptSeting::KodeWilayah, answer);
            rs.update();
        } catch (const std::exception& e) {
            // A tax file that cannot be read is passed over; a write it refused is told.
            if (writing && !ui::reportIfDamaged(e))
                ui::msgBox(db::failureText(QStringLiteral("Kode wilayah tidak tersimpan:\n"), e), ui::Critical,
                           QStringLiteral("Set Wilayah"));
        }
    } else if (name == QLatin1String("doc1_st")) {
        const QString editor = QString::fromUtf8(gate::kSuntingSuratProgram);
        // Asked in this order: the editor must exist, the role must be allowed, and only then does
        // the password form open. A missing editor is thus told to the resident-only role as well.
        if (!programs::directoryTest(editor)) {
            ui::msgBox(QStringLiteral("Maaf, File ") + editor.toUpper() +
                           QStringLiteral(" tidak bisa ditemukan"),
                       ui::OKOnly);
            return;
        }
        if (refusedForRole()) return;
        showGate(QStringLiteral("Suntingsurat"));
        forms::get<Frm_Pasword>()->Label1->setText(QStringLiteral("ISI KUNCI SYSTEM"));
    } else if (name == QLatin1String("menu1004_st")) {
        // The question asks whether the user is in doubt: "No" goes on.
        const ui::Answer a = ui::msgBox(
            QStringLiteral("Apakah anda ragu untuk mengapus data Pemilih?") + kCrLf + kCrLf +
                QStringLiteral("Sebaiknya copy / backup dulu file DPT.mdb") + kCrLf + kCrLf +
                ui::explainButtons({{ui::Answer::Yes, QStringLiteral("Ragu, batal, tidak ada yang dihapus")},
                                    {ui::Answer::No, QStringLiteral("Tidak ragu, lanjut ke penghapusan daftar pemilih")}}),
            ui::YesNo | ui::Exclamation | ui::NoGoesOn, QStringLiteral("MINTA KEPASTIAN"));
        if (a == ui::Answer::No) openForm(QStringLiteral("frm_hapusdpt"));
    } else if (name == QLatin1String("apl503")) {
        const ui::Answer a =
            ui::msgBox(QStringLiteral("Menambah data Daftar Pemilih dari File DPT lain"),
                       ui::YesNo | ui::Exclamation, QStringLiteral("PENENTUAN"));
        if (a != ui::Answer::Yes) return;
        ui::Form* f = menutargets::get(QStringLiteral("frm_importpnddk"));
        QObject* files = f ? f->findChild<QObject*>(QStringLiteral("File1")) : nullptr;
        QLabel* mode = f ? f->findChild<QLabel*>(QStringLiteral("l_index")) : nullptr;
        // setProperty answers true only for a property the class declares, so this tests the file
        // list as well as setting its pattern. Everything is checked before the form is shown.
        if (!files || !mode || !files->setProperty("pattern", QStringLiteral("*.mdb"))) {
            ui::msgBox(QStringLiteral("File tidak diketemukan"), ui::OKOnly);
            return;
        }
        openForm(QStringLiteral("frm_importpnddk"));
        // Written after opening, so the mode set here stands over one the form may set while it
        // comes up. pend163 follows the same steps with its own mode.
        mode->setText(QStringLiteral("DPT"));
    } else if (name == QLatin1String("pend163")) {
        // The other village system's register: the chooser in its mode "SIMADES", listing the
        // Access files that system exports (the chooser opens on its own exports, "*.dsa").
        ui::Form* f = menutargets::get(QStringLiteral("frm_importpnddk"));
        QObject* files = f ? f->findChild<QObject*>(QStringLiteral("File1")) : nullptr;
        QLabel* mode = f ? f->findChild<QLabel*>(QStringLiteral("l_index")) : nullptr;
        if (!files || !mode || !files->setProperty("pattern", QStringLiteral("*.mdb"))) {
            ui::msgBox(QStringLiteral("File tidak diketemukan"), ui::OKOnly);
            return;
        }
        openForm(QStringLiteral("frm_importpnddk"));
        mode->setText(QStringLiteral("SIMADES"));
    }
}

// ---------------------------------------------------------------------------------------------
// Toolbars

void Menu_Utama::Toolbar1_ButtonClick(const QString& key) {
    const auto failed = [] {
        ui::msgBox(QStringLiteral("Pendukung belum ada"), ui::Critical, QStringLiteral("Error File"));
    };
    // Keys with an action of their own are handled first; the rest are looked up in the toolbar's
    // table and open the form named there. A key with no target there does nothing.
    if (key == QLatin1String("metu")) return metu();
    if (key == QLatin1String("barhps")) return programs::startHapus();
    if (key == QLatin1String("barban")) {
        if (!programs::startHelp()) failed();
        return;
    }
    if (key == QLatin1String("pbb_bar")) {
        setFormState(ui::WindowState::Minimized);
        // Three outcomes: started leaves the window minimised, none installed leads to the
        // password form with a code of its own, and a failed start gives the message.
        switch (programs::startPbb()) {
        case programs::PbbStart::Started: break;
        case programs::PbbStart::NoneInstalled: showGate(QStringLiteral("qvkzpaq")); break;
        case programs::PbbStart::Failed: failed(); break;
        }
        return;
    }
    for (const toolbars::Button& b : toolbars::toolbar1()) {
        if (key != QLatin1String(b.key) || !b.target[0]) continue;
        const QString form = QString::fromLatin1(b.target);
        // Tested here because openForm passes over a missing form in silence, while this click is
        // to end in a message.
        if (!menutargets::isWired(form)) return failed();
        if (key == QLatin1String("ca1")) setFormState(ui::WindowState::Minimized);
        try {
            openForm(form);
        } catch (...) {
            return failed();
        }
        if (key == QLatin1String("ca1")) {
            ui::Form* f = menutargets::get(form);
            if (auto* b4 = f->findChild<QAbstractButton*>(QStringLiteral("Command4")))
                b4->setText(QStringLiteral("Ke Menu"));
        }
        return;
    }
}

void Menu_Utama::Toolbar2_ButtonClick(const QString& key) {
    // A missing game starts nothing and says nothing.
    programs::startGame(key);
}

void Menu_Utama::Toolbar3_ButtonClick(const QString& key) {
    const auto failed = [] {
        ui::msgBox(QStringLiteral("Maaf, Pendukung belum lengkap"), ui::Critical,
                   QStringLiteral("Info Error"));
    };
    using T = sys::Tool;
    using S = sys::WindowStyle;
    // Tools started straight from a key: the key gives the tool and how its window opens. A new
    // button of this kind needs a line here and an entry in the toolbar's table. The map is built
    // at the first click and kept.
    static const std::map<QString, std::pair<T, S>> tools = {
        {QStringLiteral("barexplorer"), {T::FileExplorer, S::Maximized}},
        {QStringLiteral("barkeyboard"), {T::OnScreenKeyboard, S::Normal}},
        {QStringLiteral("bardvd"), {T::DvdPlayer, S::Normal}},
        {QStringLiteral("barjet"), {T::AudioPlayer, S::Normal}},
        {QStringLiteral("barplayer"), {T::MediaPlayer, S::Normal}},
        {QStringLiteral("barwinamp"), {T::Winamp, S::Normal}},
        {QStringLiteral("barword"), {T::WordProcessor, S::Normal}},
        {QStringLiteral("barnote"), {T::Notepad, S::Maximized}},
        {QStringLiteral("barwordpad"), {T::WordPad, S::Maximized}},
        {QStringLiteral("barpain"), {T::Paint, S::Maximized}},
        {QStringLiteral("barclean"), {T::DiskCleaner, S::Normal}},
        {QStringLiteral("b_etas"), {T::TaskManager, S::Normal}},
    };
    if (key == QLatin1String("barshut")) return barshut();
    if (key == QLatin1String("barkalkulator")) {
        if (!programs::startCalculator()) failed();
        return;
    }
    // A missing spreadsheet or presentation program opens nothing, without a message.
    if (key == QLatin1String("barexcel")) {
        sys::Launcher::instance().startTool(T::Spreadsheet, {}, S::Normal);
        return;
    }
    if (key == QLatin1String("barpoin")) {
        sys::Launcher::instance().startTool(T::Presentation, {}, S::Normal);
        return;
    }
    if (const auto it = tools.find(key); it != tools.end()) {
        if (!sys::Launcher::instance().startTool(it->second.first, {}, it->second.second)) failed();
        return;
    }
    // Reached by keys that are neither a tool nor a special case: those with a form open it, the
    // others do nothing.
    for (const toolbars::Button& b : toolbars::toolbar3()) {
        if (key != QLatin1String(b.key) || !b.target[0]) continue;
        const QString form = QString::fromLatin1(b.target);
        if (!menutargets::isWired(form)) return failed();
        try {
            openForm(form);
        } catch (...) {
            failed();
        }
        return;
    }
}

// ---------------------------------------------------------------------------------------------
// The installation check

bool Menu_Utama::CARIFILE() {
    // Shows the step number in the title, ends the program and returns false, so that a check can
    // write return fail(12). The false still counts: it tells the caller of CARIFILE that the
    // check failed.
    const auto fail = [](int step) {
        ui::msgBox(QStringLiteral("Install Program belum komplit") + kCrLf +
                       QStringLiteral("Silahkan hubungi Programer") + kCrLf +
                       QStringLiteral("Pamulo "),
                   ui::Critical, QStringLiteral("KESALAHAN SYSTEM ") + QString::number(step));
        ui::endProgram();
        return false;
    };

    sys::removeFile(QStringLiteral("LAPORAN.XLS"));

    struct Required {
        // Appears in the message and names the failing check: a missing SETTING.MDB gives
        // "KESALAHAN SYSTEM 11". The number 12 is used again below when desa.msg is there but has
        // no row or cannot be read.
        int step;
        const char* file;   // nullptr: part of the program itself
    };
    static const Required required[] = {
        {10, "PENDUDUK.MDB"},
        {11, "SETTING.MDB"},
        {12, "Desa.msg"},
        {14, "Telepon.mdb"},
        {16, "SHOW.MDB"},
        {20, "C:\\WINDOWS\\KETERANGAN.MDB"},
        {70, nullptr},   // the calendar control: the program's own calendar
    };
    for (const Required& r : required) {
        // A negative length is taken as missing, so an empty file passes this test. The pointer is
        // tested first, as the entry with step 70 names no file. The first missing file ends the
        // check.
        if (r.file && sys::length(QString::fromUtf8(r.file)) < 0) return fail(r.step);
    }

    // The stored display options of the games and applications toolbars.
    for (;;) {
        // Goes round again only after Retry; the other ways out return. The handler for a file in
        // use stands before the general one, because the first that matches is taken.
        try {
            // Held by another program, it is told at once, not after the busy timeout.
            const db::BriefWait brief;
            // Opened while brief exists, so the short wait covers both the opening and the
            // reading, and it is over before a message box waits for an answer.
            db::Recordset key(db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::DesaMsg))),
                              QString::fromUtf8(DesaKey::Table));
            if (!key.hasCurrent()) return fail(12);
            const bool games = key.number(DesaKey::HiburanTampil) == 1;
            Toolbar2->setVisible(games);
            // setChecked does not emit triggered, so the mark follows the stored value without
            // starting toolbarOption.
            menuItem(QStringLiteral("aplbarhib"))->setChecked(games);
            const bool apps = key.number(DesaKey::AplikasiTampil) == 1;
            Toolbar3->setVisible(apps);
            menuItem(QStringLiteral("aplbar_apl"))->setChecked(apps);
            // An empty position keeps the design place; one outside 0-4 is not applied.
            const QString gamesAt = key.text(DesaKey::HiburanLetak);
            // A stored position is applied to a hidden toolbar too, so it is already in its place
            // when it is shown later.
            if (!gamesAt.isEmpty()) setToolbarAlign(2, toolbars::alignFromText(gamesAt));
            const QString appsAt = key.text(DesaKey::AplikasiLetak);
            if (!appsAt.isEmpty()) setToolbarAlign(3, toolbars::alignFromText(appsAt));
            return true;
        } catch (const db::FileInUse& e) {
            // Another program is writing desa.msg at this moment: nothing of the installation is
            // missing. The clerk tries again once it is done, or goes on with the toolbars as
            // they were designed.
            if (ui::msgBox(e.message(), ui::Critical | ui::RetryCancel, QStringLiteral("Berkas data")) ==
                ui::Answer::Retry)
                continue;
            return true;
        } catch (const std::exception& e) {
            // A damaged desa.msg is named first: the installation message alone does not say
            // which file or what is wrong with it.
            ui::reportIfDamaged(e);
            return fail(12);
        }
    }
}
