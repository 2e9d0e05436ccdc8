// The report launcher: its buttons against stand-ins of the windows they open (which button is
// offered, what each does to its window and whether the launcher closes), the companion
// program, the date line, the close button and the timer.

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <map>

#include "monthly_fixture.h"
#include "reports/frm_lapshow.h"
#include "platform/ui/Timer.h"
#include "common/Tunggu_Sebentar.h"

namespace {

// Stands for a window the launcher opens: the flag label of the list views and a record of the
// calls made on it.
class Target : public ui::Form {
    Q_OBJECT
public:
    explicit Target(const QString& name) {
        setObjectName(name);
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("dt_cari"));
    }
    QString label(const char* n) const { return findChild<QLabel*>(QString::fromLatin1(n))->text(); }

    Q_INVOKABLE void Proses() {
        ++prosesCalls;
        prosesWhileVisible = isVisible();
        // The budget and cash reports close themselves when their workbook is made.
        unload();
    }
    // The monthly report's unattended run of one month.
    Q_INVOKABLE void runMonth(int m, int y) {
        ++prosesCalls;
        prosesWhileVisible = isVisible();
        month = m;
        year = y;
        auto* wait = forms::find<Tunggu_Sebentar>();
        waitingShown = wait && wait->isVisible();
        launcherGone = !forms::find<frm_lapshow>() || forms::find<frm_lapshow>()->isUnloading();
    }

    int prosesCalls = 0;
    bool prosesWhileVisible = false;
    int month = -1, year = -1;
    bool waitingShown = false, launcherGone = false;
};

class Launcher : public rpt::ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        // Only the launcher is the program's own here: every target stands in or is missing.
        for (const frm_lapshow::LaunchButton& b : frm_lapshow::buttons())
            menutargets::unwire(QString::fromLatin1(b.target));
    }
    void TearDown() override {
        for (auto& [name, t] : targets)
            if (t) t->unload();
        ui::flushDeletedForms();
        ReportTest::TearDown();
    }
    // Wires a stand-in under the target's name; the same instance until it is unloaded.
    void standIn(const QString& name) {
        menutargets::wire(name, [this, name]() -> ui::Form* {
            QPointer<Target>& t = targets[name];
            if (!t) {
                t = new Target(name);
                t->load();
            }
            return t.data();
        });
    }
    Target* target(const QString& name) {
        auto it = targets.find(name);
        return it == targets.end() ? nullptr : it->second.data();
    }
    frm_lapshow* open() {
        auto* l = forms::get<frm_lapshow>();
        l->show();
        return l;
    }
    static bool gone(frm_lapshow* l) { return !forms::find<frm_lapshow>() || l->isUnloading(); }

    std::map<QString, QPointer<Target>> targets;
};

}  // namespace

TEST_F(Launcher, EachButtonIsOfferedOnlyWhileItsWindowIsWired) {
    frm_lapshow* l = open();
    for (const auto& b : frm_lapshow::buttons()) {
        SCOPED_TRACE(b.name);
        QToolButton* w = l->button(QString::fromLatin1(b.name));
        ASSERT_NE(w, nullptr);
        // The companion program is looked for when pressed.
        EXPECT_EQ(w->isEnabled(), b.action == frm_lapshow::Action::Companion);
        // Pressing a button that is off opens nothing and keeps the launcher.
        if (b.action == frm_lapshow::Action::Companion) continue;
        l->click(QString::fromLatin1(b.name));
        EXPECT_FALSE(gone(l));
    }
    EXPECT_EQ(forms::find<Tunggu_Sebentar>(), nullptr);
    for (const auto& b : frm_lapshow::buttons())
        if (b.target[0]) standIn(QString::fromLatin1(b.target));
    // Wired while the launcher is open: offered at its next activation.
    l->enableByWiring();
    for (const auto& b : frm_lapshow::buttons())
        EXPECT_TRUE(l->button(QString::fromLatin1(b.name))->isEnabled()) << b.name;
}

TEST_F(Launcher, ButtonsOpenTheirWindowsAndCloseTheLauncher) {
    struct Case {
        const char* button;
        const char* target;
        bool listFlag;       // "lapshow" written into the view's dt_cari
        int proses;          // calls of the window's Proses
        bool launcherStays;
    } cases[] = {
        {"Command1", "frm_LapLair", false, 0, false},
        {"Command2", "frm_lapmati", false, 0, false},
        {"Command3", "frm_lapdatang", false, 0, false},
        {"Command4", "frm_lappindah", false, 0, false},
        {"Command16", "frm_laplairmati", false, 0, false},
        {"Command17", "Frm_lihatkelahiran", true, 0, false},
        {"Command18", "frm_lihatmati", true, 0, false},
        {"Command19", "frm_lihatPendatang", true, 0, false},
        {"Command20", "frm_lihatpindah", true, 0, false},
        {"Command21", "frm_lihatlahirmati", true, 0, false},
        {"Command5", "frm_kreteria", false, 0, false},
        {"Command6", "FRM_KRETING", false, 0, false},
        {"Command22", "frm_LAPCHEK", false, 0, false},
        {"Command11", "Frm_Dispbkharian", false, 0, false},
        {"Command10", "Frm_Dispbkbantu", false, 0, false},
        {"Command9", "Frm_Dispbkbesar", false, 0, false},
        {"Command12", "frm_lapbk", false, 1, false},
        {"Command23", "frm_lapkas", false, 1, true},
        {"Command13", "frm_lapnjop", false, 0, false},
        {"Command15", "FRM_CARITPS", false, 0, false},
        {"Command14", "FRM_ISIPENBAR", false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        const QString name = QString::fromLatin1(c.target);
        standIn(name);
        frm_lapshow* l = open();
        ASSERT_TRUE(l->button(QString::fromLatin1(c.button))->isEnabled());
        // A list view opened before with another flag takes the launcher's.
        if (c.listFlag) {
            menutargets::get(name)->findChild<QLabel*>(QStringLiteral("dt_cari"))->setText("pdk");
        }
        QTest::mouseClick(l->button(QString::fromLatin1(c.button)), Qt::LeftButton);
        Target* t = target(name);
        ASSERT_NE(t, nullptr) << "nothing opened";
        EXPECT_EQ(t->prosesCalls, c.proses);
        if (c.proses) {
            EXPECT_TRUE(t->prosesWhileVisible);
        } else {
            EXPECT_TRUE(t->isVisible());
            EXPECT_TRUE(t->isActiveForm());
            EXPECT_EQ(t->label("dt_cari"), c.listFlag ? "lapshow" : "");
        }
        EXPECT_EQ(!gone(l), c.launcherStays);
        EXPECT_EQ(l->Timer1->isRunning(), c.launcherStays);
        if (t && !t->isUnloading()) t->unload();
        if (!gone(l)) l->unload();
        ui::flushDeletedForms();
        menutargets::unwire(name);
    }
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

TEST_F(Launcher, MonthlyReportRunsForTheCurrentMonthUnattended) {
    standIn(QStringLiteral("frm_mutasi"));
    for (const QDate& day : {QDate(2010, 6, 15), QDate(2026, 1, 1), QDate(2026, 12, 31)}) {
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
        office->clock().set(QDateTime(day, QTime(23, 59)));
        frm_lapshow* l = open();
        ASSERT_TRUE(l->button(QStringLiteral("Command7"))->isEnabled());
        QTest::mouseClick(l->button(QStringLiteral("Command7")), Qt::LeftButton);
        Target* m = target(QStringLiteral("frm_mutasi"));
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->prosesCalls, 1);
        EXPECT_TRUE(m->prosesWhileVisible);
        EXPECT_EQ(m->year, day.year());
        EXPECT_EQ(m->month, day.month());   // never 0, the whole year
        EXPECT_TRUE(m->waitingShown) << "no waiting window during the run";
        EXPECT_TRUE(m->launcherGone) << "the launcher was still open during the run";
        EXPECT_EQ(forms::find<Tunggu_Sebentar>(), nullptr);
        m->unload();
        ui::flushDeletedForms();
    }
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

TEST_F(Launcher, MonthlyReportThatCannotRunLeavesNoWaitingWindow) {
    // A window under the report's name without its unattended run.
    menutargets::wire(QStringLiteral("frm_mutasi"), [] {
        static QPointer<ui::Form> bare;
        if (!bare) {
            bare = new ui::Form;
            bare->setObjectName(QStringLiteral("frm_mutasi"));
        }
        return bare.data();
    });
    frm_lapshow* l = open();
    l->click(QStringLiteral("Command7"));
    ui::flushDeletedForms();
    auto* wait = forms::find<Tunggu_Sebentar>();
    EXPECT_TRUE(!wait || !wait->isVisible());
    if (ui::Form* f = menutargets::get(QStringLiteral("frm_mutasi"))) f->unload();
}

TEST_F(Launcher, CompanionProgramStartsWhenItsFileIsThere) {
    frm_lapshow* l = open();
    const QString file = frm_lapshow::companionFile();
    // Without its file: one OK box without a title of its own; nothing started, nothing changed.
    QFile::remove(office->path(file));
    boxes->push(ui::Answer::Ok);
    QTest::mouseClick(l->button(QStringLiteral("Command24")), Qt::LeftButton);
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "File pendukung belum diketumukan");
    EXPECT_EQ(boxes->last().buttons, ui::OKOnly);
    EXPECT_EQ(boxes->last().title, "");
    EXPECT_TRUE(office->launcher().starts.empty());
    EXPECT_FALSE(gone(l));
    EXPECT_TRUE(l->Timer1->isRunning());

    // With it: started as a program, without arguments, in a normal window; the launcher stays.
    QFile f(office->path(file));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    QTest::mouseClick(l->button(QStringLiteral("Command24")), Qt::LeftButton);
    EXPECT_EQ(boxes->boxes.size(), 1u);
    ASSERT_EQ(office->launcher().starts.size(), 1u);
    const auto& s = office->launcher().starts[0];
    EXPECT_EQ(s.kind, sys::RecordingLauncher::Start::Program);
    EXPECT_EQ(QFileInfo(s.target).canonicalFilePath(), QFileInfo(office->path(file)).canonicalFilePath());
    EXPECT_TRUE(s.args.isEmpty());
    EXPECT_EQ(s.style, sys::WindowStyle::Normal);
    EXPECT_FALSE(gone(l));

    // A file that cannot be started is reported.
    office->launcher().succeed = false;
    boxes->push(ui::Answer::Ok);
    l->click(QStringLiteral("Command24"));
    ASSERT_EQ(boxes->boxes.size(), 2u);
    EXPECT_EQ(boxes->last().text, "Maaf, program " + file + " tidak bisa dijalankan");
    EXPECT_FALSE(gone(l));
}

TEST_F(Launcher, WindowDateLineCloseAndTimer) {
    office->clock().set(QDateTime(QDate(2026, 3, 2), QTime(8, 0)));
    frm_lapshow* l = open();
    EXPECT_EQ(l->caption(), "Laporan");
    EXPECT_EQ(l->Label3->text(), "Laporan per tanggal 02 Maret 2026");
    EXPECT_EQ(l->SSTab1->currentIndex(), 0);
    QStringList tabs;
    for (int i = 0; i < l->SSTab1->count(); ++i) tabs << l->SSTab1->tabText(i);
    EXPECT_EQ(tabs, QStringList({"Kependudukan", "Keuangan", "Pertanahan", "Administrasi", "Pemilih"}));
    // Each button on its tab; the land and administration tabs hold only their notice.
    for (const auto& b : frm_lapshow::buttons())
        EXPECT_TRUE(l->SSTab1->widget(b.tab)->isAncestorOf(l->button(QString::fromLatin1(b.name)))) << b.name;
    for (int tab : {2, 3}) {
        EXPECT_TRUE(l->SSTab1->widget(tab)->findChildren<QToolButton*>().isEmpty());
        const auto labels = l->SSTab1->widget(tab)->findChildren<QLabel*>();
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels[0]->text(), "Belum ada program");
    }
    EXPECT_TRUE(l->Frame1->isAncestorOf(l->button(QStringLiteral("Command12"))));
    EXPECT_FALSE(l->Frame1->isAncestorOf(l->button(QStringLiteral("Command23"))));
    EXPECT_TRUE(l->Label4->text().contains("berjalan sebelum  ada transaksi.  Program"));
    EXPECT_TRUE(l->Command8->text().isEmpty());
    EXPECT_TRUE(l->Command8->toolTip().isEmpty());

    // Opening it again shows the same window.
    EXPECT_EQ(menutargets::get(QStringLiteral("frm_lapshow")), l);
    // The date line is written at every activation.
    office->clock().set(QDateTime(QDate(2026, 4, 9), QTime(8, 0)));
    standIn(QStringLiteral("other"));
    menutargets::get(QStringLiteral("other"))->show();
    l->activate();
    EXPECT_EQ(l->Label3->text(), "Laporan per tanggal 09 April 2026");

    // The timer runs every 150 ms; its tick never takes the activation from another window.
    EXPECT_EQ(l->Timer1->interval(), 150);
    EXPECT_TRUE(l->Timer1->isRunning());
    Target* other = target(QStringLiteral("other"));
    other->show();
    other->activate();
    office->clock().set(QDateTime(QDate(2026, 5, 1), QTime(8, 0)));
    l->Timer1->tick();
    EXPECT_TRUE(other->isActiveForm());
    EXPECT_TRUE(l->isVisible());
    EXPECT_EQ(l->Label3->text(), "Laporan per tanggal 09 April 2026");

    // The close button stops the timer and closes the launcher; the main window is untouched.
    menu()->setFormState(ui::WindowState::Minimized);
    QTest::mouseClick(l->Command8, Qt::LeftButton);
    EXPECT_TRUE(gone(l));
    EXPECT_FALSE(l->Timer1->isRunning());
    EXPECT_EQ(menu()->formState(), ui::WindowState::Minimized);
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

// The monthly button against the real monthly report: the current month's report made and
// saved without the month warning, the report and the waiting window closed.
class LauncherMonthly : public rpt::MonthlyTest {};

TEST_F(LauncherMonthly, CurrentMonthMadeWithoutWarning) {
    auto* l = forms::get<frm_lapshow>();
    l->show();
    ASSERT_TRUE(l->button(QStringLiteral("Command7"))->isEnabled());
    QTest::mouseClick(l->button(QStringLiteral("Command7")), Qt::LeftButton);
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    ui::flushDeletedForms();
    // The fixture's today is 15 June 2010.
    EXPECT_TRUE(QFileInfo::exists(office->path(QStringLiteral("DataLaporan/Laporan Juni 2010.xlsx"))));
    EXPECT_EQ(forms::find<frm_mutasi>(), nullptr);
    EXPECT_EQ(forms::find<frm_lapshow>(), nullptr);
    EXPECT_EQ(forms::find<Tunggu_Sebentar>(), nullptr);
}

#include "launcher_test.moc"
