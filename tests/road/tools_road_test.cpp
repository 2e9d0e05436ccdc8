// The companion tools on the road, from the main program's menus to the tool's own form: the
// resident form's "Permohonan KTP" starts the identity-card blank tool, whose kind button opens
// the filled blank; "&Hapus Backupan Rukama" starts the backup-deletion tool, which deletes a
// dated backup; the system settings' title-look button starts the title look tool, whose new
// look the main menu shows when it is active again.
//
// Each tool is a program of its own: the main program hands it over through its launcher in the
// program folder (recorded here, and checked to start that tool's executable); the test then
// opens the tool's start form from its library as the tool's main() does.

#include "road_fixture.h"
#include "support/XInput.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPalette>

#include "common/BackupSet.h"
#include "common/LayoutsSmall.h"
#include "install/Catalogue.h"
#include "platform/office/Cells.h"
#include "platform/office/Workbook.h"
#include "platform/ui/FileLists.h"
#include "register/Frm_IsiPenduduk.h"
#include "settings/frm_setsystem.h"
#include "shell/UserStore.h"
#include "tools/blangkoktp/frm_formatktp.h"
#include "tools/hapus/Form1.h"
#include "tools/tampilset/Frm_setmenu1.h"

namespace {

using road::Road;

class ToolsRoad : public Road {
protected:
    void SetUp() override {
        Road::SetUp();
    }
    void TearDown() override {
        ui::clearProgramEnded();
        Road::TearDown();
    }
    // Screens of the tools, looked at by the developer.
    static void look(QWidget* w, const QString& name) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        shot(w, name);
    }

    // The main program handed over to the tool of `file`: one program started, the launcher in
    // the program folder, which runs that tool's executable.
    void expectHandedOver(const char* file, sys::WindowStyle style) {
        const auto& starts = office->launcher().starts;
        ASSERT_FALSE(starts.empty()) << "nothing was started";
        const auto& s = starts.back();
        EXPECT_EQ(s.kind, sys::RecordingLauncher::Start::Program);
        EXPECT_EQ(QFileInfo(s.target).canonicalFilePath(),
                  QFileInfo(office->path(QString::fromLatin1(file))).canonicalFilePath());
        EXPECT_TRUE(s.args.isEmpty());
        EXPECT_EQ(s.style, style);
        QString executable;
        for (const install::Companion& c : install::companions())
            if (QString::fromLatin1(c.file) == QString::fromLatin1(file)) executable = QString::fromLatin1(c.executable);
        ASSERT_FALSE(executable.isEmpty()) << file;
        QFile launcher(office->path(QString::fromLatin1(file)));
        ASSERT_TRUE(launcher.open(QIODevice::ReadOnly)) << file;
        EXPECT_TRUE(QString::fromUtf8(launcher.readAll()).contains(QLatin1Char('/') + executable + QLatin1Char('\'')))
            << file << " does not run " << executable.toStdString();
    }

    // A menu of a form's own menu bar opened with the mouse and its item clicked.
    static void chooseInForm(QMenuBar* bar, QMenu* menu, QAction* item) {
        road::choose(bar, {menu->menuAction(), item});
    }

    // A tool's first window, shown as the tool's program starts it; it takes the keyboard.
    static void start(ui::Form* f) {
        f->show();
        EXPECT_TRUE(road::waitFor([f] { return QApplication::activeWindow() == f; })) << "the tool is not in front";
    }

    static QString cell(office::Sheet* s, const char* at) {
        int r = 0, c = 0;
        office::parseCell(QString::fromLatin1(at), &r, &c);
        return s ? s->value(r, c).toString() : QStringLiteral("<no sheet>");
    }
};

TEST_F(ToolsRoad, PermohonanKtpThenAKindOpensTheFilledBlank) {
    // The RW head of the resident's hamlet, for the RT/RW option.
    auto per = office->open(QString::fromUtf8(dbfile::Perangkat));
    per->remove(QString::fromUtf8(Perangkat::Table), {});
    std::vector<QVariant> head(Perangkat::FieldCount);
    head[Perangkat::Nama] = QStringLiteral("PAK RW SATU");
    head[Perangkat::Dukuh] = QStringLiteral("Krajan");
    head[Perangkat::RW] = QStringLiteral("1");
    per->insert(QString::fromUtf8(Perangkat::Table), head);

    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    shortcut(m, Qt::Key_F3);
    auto* p = forms::find<Frm_IsiPenduduk>();
    ASSERT_NE(p, nullptr) << "F3 opened no resident form";
    click(p->txt_Induk);
    enter(QStringLiteral("1"));
    ASSERT_EQ(p->TXT_NAMA->text(), "AHMAD");

    // "&Surat Menyurat" > "Permohonan KTP": the registration number asked, the tool started.
    boxes->pushText(QStringLiteral("REG-0301"));
    chooseInForm(p->MenuBar, p->sur1, p->surkp1);
    expectHandedOver("Blangkoktp.dll", sys::WindowStyle::Normal);
    EXPECT_TRUE(documentsOpened().isEmpty()) << "the blank comes from the tool";

    // The tool: its form, the secretary as signer, the RT/RW heads ticked, an extension.
    auto* f = forms::get<blangkoktp::frm_formatktp>();
    start(f);
    EXPECT_EQ(f->Combo4->currentText(), "Lama / Sudah ada");
    EXPECT_EQ(f->Label1->text(), "NoMOR KK 3202000000000009");
    pick(f->Combo2, QStringLiteral("Sekretaris Desa"));
    if (!f->Check1->isChecked()) click(f->Check1);
    ASSERT_TRUE(f->Check1->isChecked());
    look(f, QStringLiteral("blangkoktp_frm_formatktp"));
    click(f->Command3);   // "PENGAJUAN KTP PERPANJANGAN"

    // The blank opens in the spreadsheet program, filled for AHMAD; the tool has ended.
    const QStringList docs = documentsOpened();
    ASSERT_EQ(docs.size(), 1) << boxes->describe().toStdString();
    EXPECT_TRUE(office->launcher().ended());
    office::Workbook book;
    ASSERT_TRUE(book.open(docs.front()));
    office::Sheet* ktp = book.sheet(QStringLiteral("KTP"));
    office::Sheet* lama = book.sheet(QStringLiteral("Lama"));
    ASSERT_TRUE(ktp && lama);
    EXPECT_EQ(cell(ktp, "O14"), "X");
    EXPECT_EQ(cell(ktp, "H14"), "");
    EXPECT_EQ(cell(ktp, "A17"), "AHMAD");
    EXPECT_EQ(cell(ktp, "A19"), "3202000000000009");
    EXPECT_EQ(cell(ktp, "A21"), "3202101508850003");
    EXPECT_EQ(cell(ktp, "D24"), "DUKUH KRAJAN");
    EXPECT_EQ(cell(ktp, "F26"), "003");
    EXPECT_EQ(cell(ktp, "P26"), "001");
    EXPECT_EQ(cell(ktp, "O12"), "SUKAMAJU");
    EXPECT_EQ(cell(ktp, "Y35"), "Mengetahui an. Kepala Desa SUKAMAJU");
    EXPECT_EQ(cell(ktp, "Y36"), "Sekretaris Desa");
    EXPECT_EQ(cell(lama, "A18"), "SUKABUMI");
    EXPECT_EQ(cell(lama, "D15"), "X") << "a man";
    EXPECT_EQ(cell(lama, "D37"), "PAK RW SATU");
    EXPECT_EQ(cell(lama, "D14"), "AHMAD") << "the head of his family";
    EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
}

// The identity-card blank tool's form is a fixed dialog: it asks for no minimise or maximise, and
// the window manager offers neither maximising nor resizing; Escape from the keyboard closes it as its
// close box does, which ends the tool.
TEST_F(ToolsRoad, TheKtpBlankIsAFixedDialogThatEscapeCloses) {
    auto* f = forms::get<blangkoktp::frm_formatktp>();
    start(f);
    road::settle();
    EXPECT_FALSE(f->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(f->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(f->minimumSize(), f->maximumSize()) << "a fixed size";
    EXPECT_FALSE(xinput::asksForMinimiseOrMaximise(f));
    const QStringList actions = xinput::atomsOf(f, "_NET_WM_ALLOWED_ACTIONS");
    EXPECT_TRUE(actions.contains(QStringLiteral("_NET_WM_ACTION_CLOSE"))) << actions.join(' ').toStdString();
    // (the window manager offers minimising to every window whatever it is asked for)
    for (const char* refused : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"})
        EXPECT_FALSE(actions.contains(QString::fromLatin1(refused))) << refused << " in " << actions.join(' ').toStdString();
    // The keyboard in the signer's box, as the form opens with it; Escape there closes the form.
    click(f->Combo2);
    if (f->Combo2->view()->isVisible()) key(Qt::Key_Escape);   // the list the click opened
    ASSERT_TRUE(road::waitFor([f] { return !f->Combo2->view()->isVisible(); }));
    ASSERT_NE(forms::find<blangkoktp::frm_formatktp>(), nullptr) << "the list's Escape closes the list only";
    key(Qt::Key_Escape);
    EXPECT_TRUE(road::waitFor([] {
        auto* open = forms::find<blangkoktp::frm_formatktp>();
        return !open || !open->isVisible();
    })) << "Escape did not close the form";
    EXPECT_TRUE(office->launcher().ended());
    EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
}

TEST_F(ToolsRoad, HapusBackupanDeletesADatedBackup) {
    const QString backup = office->path(QStringLiteral("Backup"));
    const QString day = backup + QStringLiteral("/2026-03-01-080000");
    const QString kept = backup + QStringLiteral("/2026-03-02-080000");
    for (const QString& folder : {day, kept}) {
        ASSERT_TRUE(QDir().mkpath(folder));
        for (const backupset::File& b : backupset::files()) {
            QFile copy(folder + QLatin1Char('/') + QString::fromUtf8(b.backup));
            ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
            copy.write("x");
        }
    }

    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    chooseWithMouse(m, {"aptam_st", "apl_st", "liyo1_st"});   // "&Tambahan" > "&Aplikasi " > "&Hapus Backupan Rukama"
    expectHandedOver("hapus.dll", sys::WindowStyle::Normal);

    // The tool: the backup folder shown, the dated folder opened with a double-click.
    auto* f = forms::get<hapus::Form1>();
    start(f);
    EXPECT_EQ(QFileInfo(f->Dir1->path()).canonicalFilePath(), QFileInfo(backup).canonicalFilePath());
    EXPECT_FALSE(f->Command1->isEnabled());
    look(f, QStringLiteral("hapus_Form1_backup"));
    const auto found = f->Dir1->findItems(QStringLiteral("2026-03-01-080000"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << "the dated folder is not listed";
    road::clickEntry(f->Dir1, QStringLiteral("2026-03-01-080000"), true);
    ASSERT_EQ(QFileInfo(f->Dir1->path()).canonicalFilePath(), QFileInfo(day).canonicalFilePath());
    EXPECT_TRUE(f->l_folder->text().endsWith(QStringLiteral("Backup/2026-03-01-080000"))) << "the folder is written above";
    // "HAPUS" comes on at the timer's next tick.
    ASSERT_TRUE(road::waitFor([&] { return f->Command1->isEnabled(); })) << "HAPUS stays off";
    look(f, QStringLiteral("hapus_Form1_dated"));

    boxes->push(ui::Answer::Yes);
    click(f->Command1);
    ASSERT_GE(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().title, "Penentuan");
    EXPECT_FALSE(QFileInfo::exists(day)) << "the dated backup is gone";
    EXPECT_EQ(QDir(kept).entryList(QDir::Files).size(), qsizetype(backupset::files().size())) << "the other backup stays";
    EXPECT_EQ(QFileInfo(f->Dir1->path()).canonicalFilePath(), QFileInfo(backup).canonicalFilePath());
    ASSERT_TRUE(road::waitFor([&] { return !f->Command1->isEnabled(); }));
    EXPECT_TRUE(f->Dir1->findItems(QStringLiteral("2026-03-01-080000"), Qt::MatchExactly).isEmpty());

    road::closeWindow(f);
    EXPECT_TRUE(office->launcher().ended());
    EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
}

TEST_F(ToolsRoad, ANewTitleLookShowsOnTheMainMenu) {
    UserStore::open().SetSectionPassword(UserStore::System, QString::fromUtf8(TempOffice::Password));
    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    look(m, QStringLiteral("tampilset_menu_before"));
    const int topBefore = m->l_tdes->y();

    // "&Pengaturan" > "Pengaturan &System", its password, then "Pengaturan Tampilan Menu Utama".
    chooseWithMouse(m, {"atr1", "asys_st"});
    passGate("setsys");
    auto* sys = forms::find<frm_setsystem>();
    ASSERT_NE(sys, nullptr) << "no system settings";
    ASSERT_TRUE(road::waitFor([&] { return sys->isVisible(); }));
    click(sys->Command2);
    expectHandedOver("Tampilset.dll", sys::WindowStyle::Maximized);

    // The tool: a font and a shadow colour chosen in their dialogs, the top typed.
    auto* f = forms::get<tampilset::Frm_setmenu1>();
    start(f);
    // A tool window (which task bars leave out), no minimise or maximise asked for.
    road::settle();
    EXPECT_FALSE(xinput::asksForMinimiseOrMaximise(f));
    EXPECT_TRUE(xinput::atomsOf(f, "_NET_WM_WINDOW_TYPE").contains(QStringLiteral("_NET_WM_WINDOW_TYPE_UTILITY")))
        << xinput::atomsOf(f, "_NET_WM_WINDOW_TYPE").join(' ').toStdString();
    QFont serif(QStringLiteral("DejaVu Serif"));
    serif.setPointSizeF(28);
    serif.setBold(false);
    serif.setItalic(true);
    boxes->pushFont(serif);
    click(f->Command1);
    boxes->pushColor(QColor(0, 128, 0));
    click(f->Command2);
    retype(f->t_letak, QStringLiteral("1200"));
    EXPECT_EQ(f->label1->y(), 1200 / 15) << "the preview follows the typed top";
    look(f, QStringLiteral("tampilset_Frm_setmenu1"));
    road::closeWindow(f);   // the window's close box stores the look and ends the tool
    EXPECT_TRUE(office->launcher().ended());
    ui::clearProgramEnded();

    // Back on the main menu: it is active again and draws the title in the new look.
    road::closeWindow(sys);
    ui::flushDeletedForms();
    EXPECT_TRUE(road::waitFor([m] { return QApplication::activeWindow() == m; }));
    EXPECT_EQ(m->l_tdes->font().family(), "DejaVu Serif");
    EXPECT_DOUBLE_EQ(m->l_tdes->font().pointSizeF(), 28);
    EXPECT_TRUE(m->l_tdes->font().italic());
    EXPECT_FALSE(m->l_tdes->font().bold());
    EXPECT_EQ(m->l_layar1->font().family(), "DejaVu Serif");
    EXPECT_EQ(m->l_layar1->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    EXPECT_EQ(m->l_tdes->y(), 1200 / 15);
    EXPECT_NE(m->l_tdes->y(), topBefore);
    EXPECT_GT(m->l_layar1->y(), m->l_tdes->y()) << "the shadow below the title";
    look(m, QStringLiteral("tampilset_menu_after"));
    EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
}

}  // namespace
