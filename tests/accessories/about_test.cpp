// The about box of the main program: its title lines from the main window, the main window held
// while it is loaded, its actions through the launcher and its popup menu.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>

#include <gtest/gtest.h>

#include "accessories/frmAbout.h"
#include "platform/sys/Launcher.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/Timer.h"
#include "shell/Menu_Utama.h"
#include "support/TempOffice.h"

namespace {

// Fixture for the box tests. The launcher and dialog pointers are borrowed from the office that
// OfficeTest holds, and the menu comes from the forms registry, so all three are taken afresh in
// SetUp and nothing here deletes them.
class About : public OfficeTest {
protected:
    // The base must run first, because the office it provides is where the launcher and the
    // dialogs come from. The main window is shown before any box opens, so that a test can watch
    // it being disabled and enabled.
    void SetUp() override {
        OfficeTest::SetUp();
        launcher = &office->launcher();
        boxes = &office->dialogs();
        menu = forms::get<Menu_Utama>();
        menu->show();
    }
    // Forms go before the base teardown, the reverse of SetUp, so that no form outlives the office
    // it worked with.
    void TearDown() override {
        forms::unloadAll();
        OfficeTest::TearDown();
    }
    // Hands back the registered box, loading one if there is none. The pointer is good only until
    // that box is unloaded, so take a new one from each call.
    frmAbout* open() {
        auto* f = forms::get<frmAbout>();
        f->show();
        return f;
    }
    // Deletion of an unloaded form is deferred, so the pending ones are flushed before the lookup.
    // It uses find, not get, as get would load a box and make the answer true every time. After
    // this call a pointer to a closed box is dangling.
    bool loaded() {
        ui::flushDeletedForms();
        return forms::find<frmAbout>() != nullptr;
    }
    // Replaces any earlier content of that name in the office folder. The bytes are on disk on
    // return, as the QFile closes when it goes out of scope. A failed ASSERT here leaves only this
    // helper; the calling test goes on.
    void writeFile(const QString& name, const QByteArray& bytes = "x") {
        QFile f(office->path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    sys::RecordingLauncher* launcher = nullptr;
    ui::ScriptedDialogs* boxes = nullptr;
    Menu_Utama* menu = nullptr;
};

// The title holds its whole text at the longest names of the delivered region lists: every word
// and every line stands inside the label, none cut at its edge.
TEST_F(About, TheTitleHoldsTheLongestRegionNamesWhole) {
    // These are the words put before the village, district and regency names. They are set before
    // the box opens, as the title is read straight afterwards.
    menu->setPanel(14, QStringLiteral("Desa"));
    menu->setToolbar4(3, QStringLiteral("Kec."));
    menu->setToolbar4(6, QStringLiteral("Kab."));
    const struct {
        const char* desa;
        const char* kec;
        const char* kab;
    } cases[] = {
        {"KAMPUANG TANJUANG KOTO MAMBANG SUNGAI DURIAN", "BUAY PEMATANG RIBU RANAU TENGAH",
         "KOTA ADMINISTRASI JAKARTA SELATAN"},
        {"SUKAMAJU", "CIKEMBAR", "KEPULAUAN SIAU TAGULANDANG BIARO"},
        {"SUKAMAJU", "CIKEMBAR", "SUKABUMI"},
    };
    for (const auto& c : cases) {
        menu->sys_desa = QString::fromUtf8(c.desa);
        menu->sys_kec = QString::fromUtf8(c.kec);
        menu->sys_kab = QString::fromUtf8(c.kab);
        frmAbout* f = open();
        QLabel* t = f->lblTitle;
        // Makes sure the title was built from this row's names before it is measured; a title left
        // from the row before would end in another name.
        ASSERT_TRUE(t->text().endsWith(QString::fromUtf8(c.kab)));
        const QFontMetrics fm(t->font());
        const QRect room = t->contentsRect();
        // The measurement must lay the text out as the label does. Without the wrap flag a long
        // line would be measured unbroken and seem too wide although the label wraps it.
        const int flags = int(t->alignment()) | (t->wordWrap() ? int(Qt::TextWordWrap) : 0);
        // The returned rectangle is not clipped to the room: text that does not fit gives a larger
        // one, and the contains check then fails.
        const QRect need = fm.boundingRect(room, flags, t->text());
        EXPECT_TRUE(room.contains(need)) << c.kab << ": the title needs " << need.width() << "x"
                                         << need.height() << " in " << room.width() << "x" << room.height();
        // Keeps the fit from being reached by shrinking the font without limit. A font sized in
        // pixels reports -1 here and fails too.
        EXPECT_GE(t->font().pointSizeF(), 7.0) << c.kab << ": still readable";
        // The box has to be gone before the next row, or open() would return this one with its old
        // title.
        f->Image1_Click();
        ASSERT_FALSE(loaded());
    }
}

TEST_F(About, NamesTheProgramTheVillageAndTheMakerAndHoldsTheMainWindow) {
    menu->setPanel(14, QStringLiteral("Desa"));
    menu->setToolbar4(3, QStringLiteral("Kec."));
    menu->setToolbar4(6, QStringLiteral("Kab."));
    menu->sys_desa = QStringLiteral("SUKAMAJU");
    menu->sys_kec = QStringLiteral("CIKEMBAR");
    menu->sys_kab = QStringLiteral("SUKABUMI");
    frmAbout* f = open();
    EXPECT_FALSE(f->isTaxProgram());
    EXPECT_EQ(f->lblTitle->text(),
              "Program Rukama\r\nteruntuk Desa SUKAMAJU\r\n Kec. CIKEMBAR Kab. SUKABUMI");
    EXPECT_EQ(f->lblVersion->text(), "Versi 1.1.4");
    const QStringList lines = f->lblDescription->text().split(QStringLiteral("\r\n"));
    // Fatal, since the lines are indexed up to 6 below.
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], "Program ini dibuat Oleh");
    EXPECT_EQ(lines[1], "P A M U L O");
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("email:")));
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], "Informasi lanjut silahkan baca");
    EXPECT_EQ(lines[6], "Rukama.hlp atau Rukama.pdf");
    EXPECT_EQ(f->Label2->text(), f->lblDescription->text());
    EXPECT_EQ(f->seeThroughColor(), QColor(0, 0, 255)) << "the blue background is see-through";
    EXPECT_TRUE(f->Timer1->isRunning());
    EXPECT_EQ(f->Timer1->interval(), 150);

    EXPECT_FALSE(menu->isEnabled()) << "the main window takes no input while the box is loaded";
    // The tick is called directly, so the test does not wait for the 150 ms interval.
    f->Timer1->tick();   // shows the box again, nothing else
    EXPECT_TRUE(f->isVisible());
    f->Image1_Click();
    EXPECT_FALSE(loaded());
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_TRUE(boxes->boxes.empty());

    // Loaded again after it was unloaded: the load steps run again.
    frmAbout* again = open();
    EXPECT_FALSE(menu->isEnabled());
    EXPECT_EQ(again->lblVersion->text(), "Versi 1.1.4");
}

TEST_F(About, TitleWithoutRegionTermsKeepsItsBlanks) {
    // With empty terms only the blanks around them remain: "teruntuk Desa SUKAMAJU" becomes
    // "teruntuk  SUKAMAJU" with two blanks, and the last line starts with two.
    menu->setPanel(14, QString());
    for (int n : {3, 6}) menu->setToolbar4(n, QString());
    menu->sys_desa = QStringLiteral("SUKAMAJU");
    menu->sys_kec = QStringLiteral("CIKEMBAR");
    menu->sys_kab = QStringLiteral("SUKABUMI");
    EXPECT_EQ(open()->lblTitle->text(),
              "Program Rukama\r\nteruntuk  SUKAMAJU\r\n  CIKEMBAR  SUKABUMI");
}

TEST_F(About, ActionsStartThroughTheLauncherAndCloseAsEachSays) {
    using Kind = sys::RecordingLauncher::Start::Kind;
    // One row of the table. The kind, target and style are read only when startsSomething is true;
    // in other rows they are fillers. A null message means that no dialog at all may appear.
    struct Case {
        const char* what;
        std::function<void(frmAbout*)> act;
        std::function<void()> prepare;   // files and tools present
        bool startsSomething;
        Kind kind;
        QString target;                  // end of the target
        sys::WindowStyle style;
        bool closes;
        const char* message;
    };
    // Assigns the list instead of adding to it, so the chosen tool is the only one present.
    const auto installed = [this](sys::Tool t) { return [this, t] { launcher->installedTools = {t}; }; };
    const auto file = [this](const char* name) {
        return [this, name] { writeFile(QString::fromUtf8(name)); };
    };
    const auto nothing = [] {};
    // Triggers the menu action, while other rows call the picture handlers directly; the table
    // thus covers both ways in.
    const auto item = [](const char* n) {
        return [n](frmAbout* f) { f->menuItem(QString::fromUtf8(n))->trigger(); };
    };
    // A missing target does not always have the same result: without the editor the box stays open
    // silently, without system information it closes with a message, and without diagnostics it
    // closes silently.
    const Case cases[] = {
        {"readme", item("mtentang_13"), installed(sys::Tool::Notepad), true, Kind::ToolStart,
         "Notepad", sys::WindowStyle::Maximized, true, nullptr},
        {"readme button, no editor", [](frmAbout* f) { f->Picture4_Click(); }, nothing, false,
         Kind::ToolStart, "", sys::WindowStyle::Normal, false, nullptr},
        {"help file", item("mtentang_11"),
         [&] { file("rukama.hlp")(); installed(sys::Tool::HelpViewer)(); }, true, Kind::ToolStart,
         "HelpViewer", sys::WindowStyle::Normal, false, nullptr},
        {"help button", [](frmAbout* f) { f->Picture3_Click(); },
         [&] { file("rukama.hlp")(); installed(sys::Tool::HelpViewer)(); }, true, Kind::ToolStart,
         "HelpViewer", sys::WindowStyle::Normal, false, nullptr},
        {"manual", item("mtentang_12"), file("Rukama.pdf"), true, Kind::Document, "/Rukama.pdf",
         sys::WindowStyle::Normal, true, nullptr},
        {"manual missing", [](frmAbout* f) { f->Picture1_Click(); }, nothing, false, Kind::Document,
         "", sys::WindowStyle::Normal, false, nullptr},
        {"representative", item("mtentang_14"), file("Perwakilan.exe"), true, Kind::Program,
         "/Perwakilan.exe", sys::WindowStyle::Maximized, true, nullptr},
        {"representative missing", item("mtentang_14"), nothing, false, Kind::Program, "",
         sys::WindowStyle::Normal, false, nullptr},
        {"system information", item("mtentang_15"), installed(sys::Tool::SystemInfo), true,
         Kind::ToolStart, "SystemInfo", sys::WindowStyle::Normal, true, nullptr},
        {"system information missing", [](frmAbout* f) { f->Image4_Click(); }, nothing, false,
         Kind::ToolStart, "", sys::WindowStyle::Normal, true, "Saat ini System Information tidak ada"},
        {"diagnostics", item("mtentang_16"), installed(sys::Tool::Diagnostics), true,
         Kind::ToolStart, "Diagnostics", sys::WindowStyle::Normal, true, nullptr},
        {"diagnostics missing", [](frmAbout* f) { f->Image3_Click(); }, nothing, false,
         Kind::ToolStart, "", sys::WindowStyle::Normal, true, nullptr},
        {"close", item("mtentang_2m5"), nothing, false, Kind::ToolStart, "",
         sys::WindowStyle::Normal, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one office folder, so what an earlier row left must go. Otherwise "manual
        // missing" would find the Rukama.pdf written for "manual". Removing a file that is absent
        // does no harm.
        for (const char* n : {"rukama.hlp", "Rukama.pdf", "Perwakilan.exe"})
            QFile::remove(office->path(QString::fromUtf8(n)));
        launcher->installedTools.clear();
        launcher->starts.clear();
        boxes->boxes.clear();
        c.prepare();
        frmAbout* f = open();
        c.act(f);
        if (c.startsSomething) {
            // Fatal, because starts[0] is read next; it also catches an action that starts twice.
            ASSERT_EQ(launcher->starts.size(), 1u);
            const auto& s = launcher->starts[0];
            EXPECT_EQ(s.kind, c.kind);
            EXPECT_TRUE(s.target.endsWith(c.target)) << s.target.toStdString();
            EXPECT_EQ(s.style, c.style);
        } else {
            EXPECT_TRUE(launcher->starts.empty());
        }
        // loaded() may delete the box, so f is not touched from here on. The main window must be
        // enabled exactly when the box has closed.
        EXPECT_EQ(!loaded(), c.closes);
        EXPECT_EQ(menu->isEnabled(), c.closes);
        if (c.message) {
            ASSERT_EQ(boxes->boxes.size(), 1u);
            EXPECT_EQ(boxes->last().text, c.message);
            EXPECT_EQ(boxes->last().title, "");
        } else {
            EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
        }
        // Rows that keep the box open would otherwise hand the same box to the next open().
        forms::unload<frmAbout>();
        ui::flushDeletedForms();
    }
    // The readme is the text file of the program folder.
    launcher->installedTools = {sys::Tool::Notepad};
    launcher->starts.clear();
    open()->Picture4_Click();
    ASSERT_EQ(launcher->starts.size(), 1u);
    // The path is passed as one argument although the file name holds a blank.
    ASSERT_EQ(launcher->starts[0].args.size(), 1);
    EXPECT_TRUE(launcher->starts[0].args[0].endsWith(QStringLiteral("/baca rukama.txt")));
}

TEST_F(About, LeftOrRightButtonOpensThePopupMenuOthersDoNot) {
    frmAbout* f = open();
    ASSERT_NE(f->mtentang_10, nullptr);
    EXPECT_EQ(f->mtentang_10->title(), "Petunjuk");
    QStringList captions;
    // Separators are written as "-", so the comparison checks the grouping as well as the order.
    for (QAction* a : f->mtentang_10->actions()) captions << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(captions, (QStringList{"Rukama.txt", "Rukama.hlp", "Rukama.pdf", "-",
                                     "Perwakilan yang di tunjuk", "-", "Melihat informasi System",
                                     "Melihat Informasi Komputer", "-", "Keluar"}));
    f->Form_MouseUp(Qt::MiddleButton, QPoint(10, 10));
    EXPECT_FALSE(f->mtentang_10->isVisible());
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) {
        f->Form_MouseUp(b, QPoint(10, 10));
        EXPECT_TRUE(f->mtentang_10->isVisible());
        // Hidden again so that the right button's check cannot pass on the menu the left button
        // opened.
        f->mtentang_10->hide();
    }
}

TEST_F(About, TheRepresentativeFilesPictureBecomesTheBackground) {
    // The odd little size serves as a mark: a picture of 8 by 6 can be told from the stored one.
    QImage img(8, 6, QImage::Format_RGB32);
    img.fill(Qt::green);
    // The format is named outright, so saving does not depend on the extension of the file name.
    ASSERT_TRUE(img.save(office->path(frmAbout::representativeFile()), "BMP"));
    frmAbout* f = open();
    ASSERT_TRUE(f->Image2->hasPicture());
    EXPECT_EQ(f->Image2->picture().size(), QSize(8, 6));
    // Unloaded so that the next open() loads a new box and looks at the replaced file; f is stale
    // until it is assigned again.
    f->unload();
    // A file that is no picture leaves the stored photograph.
    writeFile(frmAbout::representativeFile(), "MZ not a picture");
    f = open();
    EXPECT_TRUE(f->Image2->hasPicture());
    // Together with the check above, this rules out both an empty background and the earlier 8 by
    // 6 picture being kept.
    EXPECT_NE(f->Image2->picture().size(), QSize(8, 6));
}

}  // namespace
