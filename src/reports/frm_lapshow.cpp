/*
 * Builds the tabbed report launcher from one static table and turns each press into an action on
 * another window. The constructor makes one button per table row and places it by name; a press
 * goes through click(), which finds the row again and hands it to run(). By the row's action,
 * run() shows the target window, flags it or invokes its method by name and, unless the action
 * says otherwise, closes the launcher; the monthly report and the companion program have handlers
 * of their own. Which buttons are on is worked out at construction, load and activation.
 */
#include "reports/frm_lapshow.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

#include "platform/sys/Clock.h"
#include "platform/sys/Launcher.h"
#include "platform/sys/Paths.h"
#include "platform/text/Dates.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Timer.h"
#include "shell/MenuTargets.h"
#include "shell/Toolbars.h"
#include "common/Tunggu_Sebentar.h"

namespace {

// Background colours of the buttons.
const QColor kGreen(192, 255, 192);
const QColor kPink(255, 192, 255);
const QColor kOrange(255, 224, 192);
const QColor kCyan(128, 255, 255);
const QColor kBlue(192, 192, 255);
const QColor kYellow(255, 255, 0);

// Colours of the pictures, one per kind of report.
constexpr unsigned kEvents = 0x2E7D32;
constexpr unsigned kLists = 0x1565C0;
constexpr unsigned kCounts = 0xEF6C00;
constexpr unsigned kMonthly = 0x00838F;
constexpr unsigned kBooks = 0x6A1B9A;
constexpr unsigned kTax = 0xC62828;
constexpr unsigned kVoters = 0x546E7A;

// These must equal the positions in which the constructor adds the tabs. Positions 2 and 3 have no
// constant because no table row uses them.
constexpr int kPopulation = 0;
constexpr int kFinance = 1;
constexpr int kVotersTab = 4;

using A = frm_lapshow::Action;

// Sizes of the buttons: the large ones, the thin list buttons under them.
constexpr int kWide = 168;
// The tall button at the right end of the first tab derives its height from these two, so a change
// here carries over to it.
constexpr int kTall = 92;
constexpr int kThin = 32;

// Style sheet form of a colour, in decimal: kGreen gives "rgb(192, 255, 192)". The alpha part is
// dropped.
QString rgb(const QColor& c) {
    return QStringLiteral("rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// The name becomes the object name, which button() later searches for, so it has to match the
// table row exactly. The parent owns the button.
QToolButton* pictureButton(QWidget* parent, const char* name, const QString& caption,
                           const QString& tip, const QColor& colour, const char* glyph,
                           unsigned picture, bool thin) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(caption);
    b->setToolTip(tip);
    // Filled just to have the icon drawn: name, glyph and picture colour carry a value, the other
    // members stay blank.
    const toolbars::Button look{name, "", "", false, "", glyph, picture};
    b->setIcon(toolbars::makeIcon(look));
    b->setIconSize(thin ? QSize(20, 20) : QSize(40, 40));
    b->setToolButtonStyle(thin ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonTextUnderIcon);
    // The caption whole: the style sheet's bold face, border and padding are not in the
    // button's own size hint.
    QFont bold = b->font();
    bold.setBold(true);
    // Width needed by the bold caption, plus 24 for border and padding and, on a thin button, 26
    // for the icon beside the text. A caption 150 pixels wide needs 174 on a large button, more
    // than kWide; one of 130 needs 154 and gets 168, while on a thin button it needs 180.
    const int text = QFontMetrics(bold).horizontalAdvance(caption) + (thin ? 20 + 6 : 0) + 24;
    b->setMinimumSize(std::max(kWide, text), thin ? kThin : kTall);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    b->setFocusPolicy(Qt::StrongFocus);
    // The disabled rule is needed because the first rule sets the colours for every state: without
    // it a button that is off would look like one that is on.
    b->setStyleSheet(QStringLiteral("QToolButton { background-color: %1; border: 1px solid rgb(112, 112, 112);"
                                    " border-radius: 4px; padding: 3px; font-weight: bold; }"
                                    "QToolButton:hover { border: 2px solid rgb(0, 0, 128); }"
                                    "QToolButton:pressed { padding-top: 5px; }"
                                    "QToolButton:disabled { background-color: rgb(228, 228, 228);"
                                    " color: rgb(140, 140, 140); }")
                         .arg(rgb(colour)));
    return b;
}

QLabel* redLabel(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0); font-weight: bold;"));
    return l;
}

}  // namespace

// Built at the first call and kept for the life of the program, so references to its rows stay
// valid after the launcher has closed; run() relies on this. Names must be unique: with a
// duplicate, the constructor's map would keep the last button and click() would run the first row.
// A new row also needs a place in one of the constructor's layouts, since the loop there makes the
// button but does not position it.
const std::vector<frm_lapshow::LaunchButton>& frm_lapshow::buttons() {
    // clang-format off
    static const std::vector<LaunchButton> table = {
        {"Command1", kPopulation, "Laporan Kelahiran", "Melihat Data Kelahiran dengan kreteria tertentu", kGreen, A::Open, "frm_LapLair", "Lh", kEvents},
        {"Command2", kPopulation, "Laporan Meninggal", "Menampilkan warga meninggal dengan kreteria tertentu", kGreen, A::Open, "frm_lapmati", "Mn", kEvents},
        {"Command3", kPopulation, "Laporan Pendatang", "Menampilkan data pendatang dengan kreteria tertentu", kGreen, A::Open, "frm_lapdatang", "Dt", kEvents},
        {"Command4", kPopulation, "Laporan Pindah", "Menampilkan data pindah dengan kreteria tertentu", kGreen, A::Open, "frm_lappindah", "Pi", kEvents},
        {"Command16", kPopulation, "Laporan Lahir Mati", "Menampilkan dta lahir mati dengan kreteria tertentu", kGreen, A::Open, "frm_laplairmati", "LM", kEvents},
        {"Command24", kPopulation, "Rekap Mutasi ", "Menjalankan program rekapitulasi mutasi penduduk", kGreen, A::Companion, "", "RM", kMonthly},
        {"Command17", kPopulation, "Lihat Data Kelahiran", "Menampilkan data rekaman kelahiran", kPink, A::OpenList, "Frm_lihatkelahiran", "Lh", kLists},
        {"Command18", kPopulation, "Lihat Semua Data Meninggal", "Menampilkan data rekaman Meninggal", kPink, A::OpenList, "frm_lihatmati", "Mn", kLists},
        {"Command19", kPopulation, "Lihat Data Pendatang", "Menampilkan data rekaman pendatang", kPink, A::OpenList, "frm_lihatPendatang", "Dt", kLists},
        {"Command20", kPopulation, "Lihat Data Pindah", "Menampilkan data rekaman pindah", kPink, A::OpenList, "frm_lihatpindah", "Pi", kLists},
        {"Command21", kPopulation, "Lihat Data Lahir Mati", "Menampilkan data rekaman lahir mati", kPink, A::OpenList, "frm_lihatlahirmati", "LM", kLists},
        {"Command5", kPopulation, "Laporan Jumlah Global", "Melihat jumlah warga dengan kategori/kelompok tertentu", kOrange, A::Open, "frm_kreteria", "\xce\xa3", kCounts},
        {"Command6", kPopulation, "Laporan Bersyarat", "Melihat Data warga dengan kreteria tertentu", kOrange, A::Open, "FRM_KRETING", "Kr", kCounts},
        {"Command22", kPopulation, "Laporan Chek data", "Melihat data yang telah diberi tanda chek validasi", kOrange, A::Open, "frm_LAPCHEK", "\xe2\x9c\x93", kCounts},
        {"Command7", kPopulation, "Laporan Bulanan", "Laporan kependudukan akhir bulan", kCyan, A::Monthly, "frm_mutasi", "Bl", kMonthly},
        {"Command11", kFinance, "Buku Harian", "Melihat laporan buku harian", kGreen, A::Open, "Frm_Dispbkharian", "BH", kBooks},
        {"Command10", kFinance, "Buku Bantu", "Melihat laporan buku bantu", kOrange, A::Open, "Frm_Dispbkbantu", "BB", kBooks},
        {"Command9", kFinance, "Buku Besar", "Melihat laporan buku besar", kPink, A::Open, "Frm_Dispbkbesar", "BS", kBooks},
        {"Command12", kFinance, "Laporan Realisasi Anggaran", "Melihat pencapaian target", kBlue, A::RunClose, "frm_lapbk", "RA", kBooks},
        {"Command23", kFinance, "Laporan Kas", "Laporan kas", kCyan, A::RunStay, "frm_lapkas", "Ks", kBooks},
        {"Command13", kFinance, "Laporan PBB", "Laporan pembayaran PBB", kGreen, A::Open, "frm_lapnjop", "Rp", kTax},
        {"Command15", kVotersTab, "Daftar Pemilih", "", kGreen, A::Open, "FRM_CARITPS", "DP", kVoters},
        {"Command14", kVotersTab, "Rekapitulasi Pemilih", "", kYellow, A::Open, "FRM_ISIPENBAR", "RP", kVoters},
    };
    // clang-format on
    return table;
}

QString frm_lapshow::companionFile() { return QStringLiteral("RekapMutasi.dll"); }

frm_lapshow::frm_lapshow() {
    setObjectName(QStringLiteral("frm_lapshow"));
    setCaption(QStringLiteral("Laporan"));

    Label3 = redLabel(this, "Label3", QString());
    Command8 = new QToolButton(this);
    Command8->setObjectName(QStringLiteral("Command8"));
    Command8->setIcon(toolbars::makeIcon({"Command8", "", "", false, "", "X", 0xB71C1C}));
    Command8->setIconSize(QSize(28, 28));
    Command8->setAutoRaise(true);
    Command8->setStyleSheet(QStringLiteral("QToolButton { background-color: white; border: none; }"));

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // The pages are made without a parent; addTab takes them over. The order of the addTab calls
    // sets the tab positions, so "Pemilih", added fifth, is position 4, as kVotersTab expects.
    auto* population = new QWidget;
    auto* finance = new QWidget;
    auto* land = new QWidget;
    auto* admin = new QWidget;
    auto* voters = new QWidget;
    SSTab1->addTab(population, QStringLiteral("Kependudukan"));
    SSTab1->addTab(finance, QStringLiteral("Keuangan"));
    SSTab1->addTab(land, QStringLiteral("Pertanahan"));
    SSTab1->addTab(admin, QStringLiteral("Administrasi"));
    SSTab1->addTab(voters, QStringLiteral("Pemilih"));

    Frame1 = new QGroupBox(QStringLiteral("Laporan Keuangan"), finance);
    Frame1->setObjectName(QStringLiteral("Frame1"));

    // Used during construction alone, to place the buttons by name. Later lookups go through
    // button().
    std::map<QString, QToolButton*> made;
    for (const LaunchButton& b : buttons()) {
        const QString name = QString::fromLatin1(b.name);
        const bool thin = b.action == A::OpenList;
        // A row whose tab is neither finance nor voters lands on the population page.
        QWidget* parent = b.tab == kFinance ? finance : b.tab == kVotersTab ? voters : population;
        QToolButton* w = pictureButton(parent, b.name, QString::fromUtf8(b.caption),
                                       QString::fromUtf8(b.tip), b.colour, b.glyph, b.picture, thin);
        // The lambda keeps its own copy of the name, as the local one ends with this pass of the
        // loop. Going through click() gives a real press and a call from code the same checks.
        connect(w, &QToolButton::clicked, this, [this, name] { click(name); });
        made[name] = w;
    }
    // Throws std::out_of_range for a name the table does not have, so renaming a row in buttons()
    // without changing the layout code below makes the constructor fail.
    const auto at = [&made](const char* n) { return made.at(QString::fromLatin1(n)); };

    // "Kependudukan": the period reports over their list views, the counts below; the companion
    // program and the monthly report at the right end.
    auto* pg = new QGridLayout(population);
    pg->setHorizontalSpacing(8);
    pg->setVerticalSpacing(6);
    const char* reportsRow[] = {"Command1", "Command2", "Command3", "Command4", "Command16"};
    const char* listsRow[] = {"Command17", "Command18", "Command19", "Command20", "Command21"};
    // Each column pairs a period report with the list view of the same kind under it: column 1
    // holds Command2 above Command18. The two arrays must therefore keep the same order.
    for (int c = 0; c < 5; ++c) {
        pg->addWidget(at(reportsRow[c]), 0, c);
        pg->addWidget(at(listsRow[c]), 1, c);
    }
    QToolButton* rekap = at("Command24");
    // As high as the two rows it spans: 92 + 32 + 6 = 130, the 6 being the vertical spacing set
    // above. The expanding policy lets it fill both rows, where the fixed height from
    // pictureButton would not.
    rekap->setMinimumHeight(kTall + kThin + 6);
    rekap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    pg->addWidget(rekap, 0, 6, 2, 1);
    pg->setRowMinimumHeight(2, 14);
    pg->addWidget(at("Command5"), 3, 0);
    pg->addWidget(at("Command6"), 3, 1);
    pg->addWidget(at("Command22"), 3, 2);
    pg->addWidget(at("Command7"), 3, 6);
    // Column 5 stays empty and sets the right-hand buttons apart, as row 2 does between the upper
    // and lower groups. The stretch on empty row 4 takes the spare height, so the rows above keep
    // together at the top.
    pg->setColumnMinimumWidth(5, 16);
    pg->setRowStretch(4, 1);

    // "Keuangan": the three ledgers and the budget report in a frame, cash and tax below.
    auto* fg = new QHBoxLayout(Frame1);
    // The buttons were created as children of the page; adding them to the frame's layout makes
    // the frame their parent. button() still finds them, because its search goes down through
    // nested widgets.
    for (const char* n : {"Command11", "Command10", "Command9", "Command12"}) fg->addWidget(at(n));
    auto* below = new QHBoxLayout;
    // Replaces the expanding width set by pictureButton, so that the stretch between the two takes
    // the spare room and they stand at opposite ends.
    for (const char* n : {"Command23", "Command13"}) at(n)->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    below->addWidget(at("Command23"));
    below->addStretch(1);
    below->addWidget(at("Command13"));
    auto* fl = new QVBoxLayout(finance);
    fl->addWidget(Frame1);
    fl->addLayout(below);
    fl->addStretch(1);

    Label1 = redLabel(land, "Label1", QStringLiteral("Belum ada program"));
    (new QVBoxLayout(land))->addWidget(Label1, 0, Qt::AlignLeft | Qt::AlignTop);
    Label2 = redLabel(admin, "Label2", QStringLiteral("Belum ada program"));
    (new QVBoxLayout(admin))->addWidget(Label2, 0, Qt::AlignLeft | Qt::AlignTop);

    auto* vg = new QGridLayout(voters);
    vg->addWidget(at("Command15"), 0, 0);
    vg->addWidget(at("Command14"), 0, 1);
    // Empty column 2 and row 1 take the spare room, which keeps the two buttons in the top left
    // corner.
    vg->setColumnStretch(2, 1);
    vg->setRowStretch(1, 1);

    Label4 = new QLabel(
        QStringLiteral("Laporan harus dicetak setiap tutup bulan atau awal bulan berjalan sebelum  ada "
                       "transaksi.  Program melaporkan sampai dengan keadaan data terakhir. Tidak ada "
                       "fasilitas tanggal recall/panggilan ulang."),
        this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setWordWrap(true);

    auto* top = new QHBoxLayout;
    top->addWidget(Label3, 1);
    top->addWidget(Command8);
    auto* v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addWidget(SSTab1, 1);
    v->addWidget(Label4);

    Timer1 = new ui::Timer(this, [this] { Timer1_Timer(); }, 150);
    connect(Command8, &QToolButton::clicked, this, [this] { Command8_Click(); });
    SSTab1->setCurrentIndex(0);
    // Has to come after the loop that makes the buttons, since it looks them up among the
    // children.
    enableByWiring();
}

frm_lapshow::~frm_lapshow() = default;

// The search is recursive, so buttons on the tab pages and in the frame are found from the form
// itself.
QToolButton* frm_lapshow::button(const QString& name) const {
    if (name == QLatin1String("Command8")) return Command8;
    return findChild<QToolButton*>(name);
}

// Repeated on load and on activation, so a button follows a change in what is wired without the
// launcher being rebuilt. The state set here also governs click(), which refuses a button that is
// off.
void frm_lapshow::enableByWiring() {
    for (const LaunchButton& b : buttons()) {
        QToolButton* w = button(QString::fromLatin1(b.name));
        if (!w) continue;
        // The companion program is looked for when pressed; everything else needs its window.
        w->setEnabled(b.action == A::Companion || menutargets::isWired(QString::fromLatin1(b.target)));
    }
}

void frm_lapshow::Form_Load() { enableByWiring(); }

// The date is read at each activation, so a launcher left open past midnight shows the new day
// when the user comes back to it.
void frm_lapshow::Form_Activate() {
    Label3->setText(QStringLiteral("Laporan per tanggal ") +
                    text::format(sys::today(), QStringLiteral("dd mmmm yyyy")));
    enableByWiring();
}

// Catches closings that did not go through closeLauncher() or Command8_Click(). The cancel
// argument is not touched, so this form does not hold up its own closing.
void frm_lapshow::Form_Unload(int&) { Timer1->setEnabled(false); }

void frm_lapshow::click(const QString& name) {
    // The close button has no row in the table, so it is dealt with before the lookup.
    if (name == QLatin1String("Command8")) {
        Command8_Click();
        return;
    }
    QToolButton* w = button(name);
    if (!w || !w->isEnabled()) return;
    for (const LaunchButton& b : buttons())
        if (name == QLatin1String(b.name)) return run(b);
}

// The timer stops first, so that no tick raises the launcher over the window just shown. Code that
// runs after this call uses locals, the static table and the forms registry, not members of the
// launcher; keep it that way, as the form is being unloaded.
void frm_lapshow::closeLauncher() {
    Timer1->setEnabled(false);
    unload();
}

// Companion and Monthly leave before the lookup: the first has an empty target, the second must
// close the launcher before its report is shown.
void frm_lapshow::run(const LaunchButton& b) {
    if (b.action == A::Companion) return Command24_Click();
    if (b.action == A::Monthly) return Command7_Click();
    // A guarded pointer, because showing the window runs its own handlers and these may close it
    // again. It then turns null, hence the repeated tests below. With no window at all the
    // launcher simply stays open.
    QPointer<ui::Form> target = menutargets::get(QString::fromLatin1(b.target));
    if (!target) return;
    target->show();
    switch (b.action) {
    case A::OpenList:
        // The view reads its flag when it closes: "lapshow" brings the launcher back.
        if (target)
            if (auto* flag = target->findChild<QLabel*>(QStringLiteral("dt_cari")))
                flag->setText(QStringLiteral("lapshow"));
        closeLauncher();
        break;
    case A::Open:
        closeLauncher();
        break;
    // The direct call returns when "Proses" has ended, so under RunClose the launcher closes after
    // the report is made, not during it. The method is found by its name at run time: renaming it
    // in a report would still compile here, but the call would no longer reach it.
    case A::RunClose:
    case A::RunStay:
        // The report makes its workbook and closes itself.
        if (target) QMetaObject::invokeMethod(target.data(), "Proses", Qt::DirectConnection);
        if (b.action == A::RunClose) closeLauncher();
        break;
    default:
        break;
    }
}

void frm_lapshow::Command7_Click() {
    const QString name = QStringLiteral("frm_mutasi");
    // click() has made this test through the button's state, but this handler is public and may be
    // called directly. When it fails the launcher stays open.
    if (!menutargets::isWired(name)) return;
    // The waiting window stays until the run ends.
    forms::get<Tunggu_Sebentar>()->show();
    closeLauncher();
    QPointer<ui::Form> report = menutargets::get(name);
    if (report) {
        // Shown first, so that its activation has set its defaults; then the current month
        // (never the whole year) and year, unattended: the run ends by closing the report.
        report->show();
        const QDate today = sys::today();
        // A direct call, so the line that removes the waiting window is reached after the run has
        // ended. The method name and the two int arguments must match the report's declaration, as
        // they are matched at run time. In March the month passed is 3.
        QMetaObject::invokeMethod(report.data(), "runMonth", Qt::DirectConnection,
                                  Q_ARG(int, today.month()), Q_ARG(int, today.year()));
    }
    // The run closes it at its end; a run that could not start leaves none behind.
    forms::unload<Tunggu_Sebentar>();
}

void frm_lapshow::Command8_Click() {
    Timer1->setEnabled(false);
    unload();
}

// Looked for at each press, so a file put in place while the launcher is open is found without
// reopening it. A missing file and one that will not start get different messages; the launcher
// stays open either way.
void frm_lapshow::Command24_Click() {
    const QString file = companionFile();
    if (!sys::fileExists(file)) {
        ui::msgBox(QStringLiteral("File pendukung belum diketumukan"), ui::OKOnly);
        return;
    }
    if (!sys::Launcher::instance().startProgram(sys::mapPath(file), {}, sys::WindowStyle::Normal))
        ui::msgBox(QStringLiteral("Maaf, program ") + file + QStringLiteral(" tidak bisa dijalankan"),
                   ui::Critical);
}

void frm_lapshow::Timer1_Timer() {
    // Kept in front of the program's own windows while it is open: raised, never activated,
    // and only while the program is the one the user works in, so it never covers another
    // program's window (the companion program it started, the spreadsheet of the cash report)
    // nor takes the keys from the window being typed in.
    if (!isVisible() || isUnloading()) return;
    if (QGuiApplication::applicationState() != Qt::ApplicationActive) return;
    raise();
}
