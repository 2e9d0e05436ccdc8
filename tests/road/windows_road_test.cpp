// Every window of the programs on the common office laptop's screen (1366x768) above a task bar of
// 40 px: opened as the menu opens it, each stands whole in the work area with its title bar and
// every control in sight, so that every box and button can be reached; and the same on the screen
// of 1366x728 without a panel (ctest runs the walks once more with RUKAMA_SCREEN=1366x728, and once
// on that screen without a window manager). A picture of each is kept in the build folder's
// screens/forms-768/ (or -728/, -728-bare/) to be looked at.

#include "road_fixture.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "accessories/Telpon_isi.h"
#include "exchange/ImportWindow.h"
#include "exchange/frm_importpnddk.h"
#include "numbering/LogViews.h"
#include "events/Frm_pindah.h"
#include "family/Frm_RincianKK.h"
#include "register/Frm_IsiPenduduk.h"
#include "register/Frm_cari.h"
#include "common/LayoutsSppt.h"
#include "tax/Frm_SPPT_bayar.h"
#include "tax/SpptRecordPanel.h"
#include "tax/frm_lapnjop.h"
#include "tax/frm_lapnjop2.h"
#include "shell/PictureBrowser.h"
#include "support/ResidentRow.h"
#include "accessories/frmAbout.h"
#include "common/ExcelTemplate.h"
#include "common/Tunggu_Sebentar.h"
#include "platform/ui/Dialogs.h"
#include "reports/PeriodReportForm.h"
#include "tools/convert/frm_pilihan1.h"
#include "shell/MenuTargets.h"
#include "support/GridSight.h"
#include "support/RoadDialogs.h"
#include "support/OtherForms.h"
#include "support/XInput.h"
#include "support/XSession.h"

namespace {

using road::Road;
using road::Row;

class Windows : public Road {
protected:
    // An office desktop has a task bar: the forms are measured against the room it leaves.
    void SetUp() override {
        Road::SetUp();
        if (panel() == 0) return;
        ASSERT_TRUE(xsession::reservePanel(kPanel)) << "the window manager took no room for a panel";
        ASSERT_TRUE(road::waitFor([] { return QGuiApplication::primaryScreen()->availableGeometry() == workArea(); }))
            << "the program does not see the panel's room taken";
    }
    void TearDown() override {
        forms::unloadAll();
        xsession::removePanel();
        Road::TearDown();
    }
    static constexpr int kPanel = 40;
    // The laptop's screen of 768 rows has the panel along its bottom; the screen of 728 rows is the
    // same room without one (the window manager then has no strip to keep free).
    static int panel() { return xsession::screenHeight() > 728 ? kPanel : 0; }
    static QRect workArea() { return QRect(0, 0, xsession::screenWidth(), xsession::screenHeight() - panel()); }

    // The controls of the form that stand partly past its edges (a window shrunk to the work area
    // cuts them off); controls in a scrolled list or view scroll into sight and are left.
    static QStringList cutControls(QWidget* form) {
        QStringList cut;
        for (QWidget* w : form->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(form) || w->isWindow()) continue;
            if (!isControl(w)) continue;
            bool scrolled = false;
            for (QWidget* up = w->parentWidget(); up && up != form && !scrolled; up = up->parentWidget()) {
                auto* area = qobject_cast<QAbstractScrollArea*>(up->parentWidget());
                scrolled = area && area->viewport() == up;
            }
            if (scrolled) continue;
            const QRect whole(w->mapTo(form, QPoint(0, 0)), w->size());
            const QRect seen = whole & form->rect();
            // A control wholly past the edges is cut off as well (a window the window manager
            // shrank to the screen hides its lowest rows whole), unless the form keeps it out of
            // sight on purpose (a key catcher, a button pressed from the keyboard only): those
            // are named here.
            if (seen.isEmpty() && keptOutOfSight.count(form->objectName() + QLatin1Char('.') + nameOf(w))) continue;
            if (seen != whole)
                cut << QStringLiteral("%1 (%2x%3, %4x%5 in sight)")
                           .arg(nameOf(w))
                           .arg(w->width()).arg(w->height()).arg(seen.width()).arg(seen.height());
        }
        return cut;
    }

    // The family card view of the card `kk` opened as the menu opens it, standing on the screen;
    // null when it did not come up.
    QPointer<ui::Form> openFamilyCard(const char* kk) {
        boxes->pushText(QString::fromLatin1(kk));
        QPointer<ui::Form> form = menutargets::get(QStringLiteral("Frm_RincianKK"));
        if (!form) return nullptr;
        form->show();
        if (!road::waitFor([&] { return form && form->isVisible() && QTest::qWaitForWindowExposed(form, 50); }))
            return nullptr;
        road::settle(100);
        return form;
    }
    // The column of a grid headed "NAMA"; -1 when it has none.
    static int nameColumn(const QTableView* grid) {
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            if (grid->model()->headerData(c, Qt::Horizontal).toString() == QLatin1String("NAMA")) return c;
        return -1;
    }

    // Controls that forms place past their edges by design: the gate's OK and Cancel serve Enter
    // and Escape, the calculator's entry takes the keys its display shows.
    inline static const std::set<QString> keptOutOfSight = {
        QStringLiteral("Frm_Pasword.C_OK"), QStringLiteral("Frm_Pasword.Command1"),
        QStringLiteral("frm_Kalkulator.txt_play")};

    // Starters that close as they open the window they hand on to.
    const std::map<QString, const char*> handsOn = {{QStringLiteral("frm_cekdt"), "FRM_DEPAN"}};

    // The boxes, buttons, check boxes, grids and lists a person clicks; the parts a control is
    // made of (a combo box's line, a grid's headers and scroll bars) are the control's own.
    static bool isControl(const QWidget* w) {
        return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
               qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
               qobject_cast<const QAbstractScrollArea*>(w);
    }
    static QString nameOf(const QWidget* w) {
        return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    }

    // Pairs of shown controls of which one covers part of the other.
    static QStringList overlaps(QWidget* form) {
        std::vector<std::pair<QWidget*, QRect>> shown;
        for (QWidget* w : form->findChildren<QWidget*>()) {
            if (!isControl(w) || w->isWindow() || !w->isVisibleTo(form)) continue;
            bool part = false;   // inside another control: that control's own part
            for (QWidget* up = w->parentWidget(); up && up != form && !part; up = up->parentWidget())
                part = isControl(up);
            if (part) continue;
            QRect seen(w->mapTo(form, QPoint(0, 0)), w->size());   // as far as its frames show it
            for (QWidget* up = w->parentWidget(); up && up != form; up = up->parentWidget())
                seen &= QRect(up->mapTo(form, QPoint(0, 0)), up->size());
            if (!seen.isEmpty()) shown.push_back({w, seen});
        }
        QStringList found;
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j) {
                const QRect both = shown[i].second & shown[j].second;
                if (both.isEmpty()) continue;
                found << QStringLiteral("%1 over %2 (%3x%4 at %5,%6)")
                             .arg(nameOf(shown[i].first), nameOf(shown[j].first))
                             .arg(both.width()).arg(both.height()).arg(both.x()).arg(both.y());
            }
        return found;
    }

    // Shows the form, keeps its picture and says where it stands when it does not fit, which of
    // its controls cover each other, or that it could not be opened and measured.
    QString misfit(const QString& name, ui::Form* shown) {
        QPointer<ui::Form> form = shown;   // a form may close itself as it opens
        if (!form) return name + QStringLiteral(": no form to open");
        form->show();
        road::settle();
        const auto gateShown = [] {
            auto* gate = forms::find<Frm_Pasword>();
            return gate && gate->isVisible();
        };
        road::waitFor([&] {
            return gateShown() || !form || !form->isVisible() || QTest::qWaitForWindowExposed(form, 50);
        });
        // A form behind the password gate steps aside for it; admitted, the gate shows the form
        // (or a new instance of it), which fills its lists then and is measured then.
        if (gateShown()) {
            auto* gate = forms::find<Frm_Pasword>();
            road::waitFor([gate] { return QApplication::activeWindow() == gate; });
            road::click(gate->txt_pasword);
            road::keys(QString::fromUtf8(TempOffice::Password));
            road::enter();
            ui::flushDeletedForms();
            form = forms::findNamed(name.toLatin1().constData());
            road::waitFor([&] { return !form || !form->isVisible() || QTest::qWaitForWindowExposed(form, 50); });
            if (!form || !form->isVisible())
                return name + QStringLiteral(": not in sight after its gate was answered, not measured");
        }
        // A starter that hands on to the window it opens: that window is measured.
        if (const auto on = handsOn.find(name); on != handsOn.end() && (!form || !form->isVisible())) {
            form = forms::findNamed(on->second);
            road::waitFor([&] { return !form || !form->isVisible() || QTest::qWaitForWindowExposed(form, 50); });
        }
        if (!form || !form->isVisible()) return name + QStringLiteral(": not in sight after it was opened, not measured");
        return standing(name, form);
    }

    // Where a window in sight stands, as the X server has it once the window manager has framed
    // and placed it: nothing when it stands whole in the work area with its controls in sight and
    // apart; else what is wrong. A picture of the screen is kept under the window's name.
    // The resident form as F3 opens it over the main window, showing the resident AHMAD (register
    // number 1, typed); nothing when it did not come.
    static Frm_IsiPenduduk* residentShown(Menu_Utama* m) {
        road::shortcut(m, Qt::Key_F3);
        auto* f = forms::find<Frm_IsiPenduduk>();
        EXPECT_NE(f, nullptr) << "F3 opened no resident form";
        if (!f) return nullptr;
        road::click(f->txt_Induk);
        road::keys(QStringLiteral("1"));
        road::enter();
        EXPECT_EQ(f->TXT_NAMA->text(), "AHMAD");
        return f->TXT_NAMA->text() == QLatin1String("AHMAD") ? f : nullptr;
    }

    // The window's frame on the screen, as the X server has it once the window manager has framed
    // and placed it and it stands still (a window fitted to the screen moves on its own a moment).
    static QRect settledFrame(QWidget* window) { return road::settledFrame(window); }

    QString standing(const QString& name, QWidget* window) {
        const QRect frame = settledFrame(window);
        const xinput::Frame f = xinput::frameOf(window);
        // On a desktop without a window manager the pictures go to a folder of their own.
        const QString dir = TempOffice::buildDir() + QStringLiteral("/screens/forms-") +
                            QString::number(xsession::screenHeight()) +
                            (qgetenv("RUKAMA_OWN_DISPLAY") == "bare" ? QStringLiteral("-bare") : QString());
        QDir().mkpath(dir);
        QGuiApplication::primaryScreen()->grabWindow(0).save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
        const QStringList cut = cutControls(window);
        const QStringList over = overlaps(window);
        if (workArea().contains(frame) && cut.isEmpty() && over.isEmpty()) return {};
        return QStringLiteral("%1 %2x%3 at %4,%5 (title bar %6)%7%8")
            .arg(name)
            .arg(frame.width())
            .arg(frame.height())
            .arg(frame.x())
            .arg(frame.y())
            .arg(f.top)
            .arg(cut.isEmpty() ? QString() : QStringLiteral(", cut: ") + cut.join(QStringLiteral(", ")))
            .arg(over.isEmpty() ? QString() : QStringLiteral(", covering: ") + over.join(QStringLiteral(", ")));
    }
};

TEST_F(Windows, EveryFormStandsWholeOnTheScreen) {
    // Forms open here as their menu item opens them; whatever else they say is answered.
    boxes->onUnexpected = nullptr;
    // What the callers of some forms give them first, given here the same way: the card the
    // clerk types at the family card's prompt; an event of each kind for the period reports,
    // which open only over events; the workbook and sheet the converter's first window chose.
    for (const reports::PeriodMember& m : reports::periodMembers()) {
        auto events = office->open(QString::fromUtf8(m.file));
        std::vector<QVariant> row(m.layout().fields.size());
        row[size_t(m.periodField)] = QDate(2026, 2, 10);
        events->insert(QString::fromUtf8(m.table), row);
    }
    common::LapExcel lap = common::lap_template("Convertxls.dll", "Isian Warga",
                                                common::OpenMode::CopyItself, "Penduduk");
    ASSERT_TRUE(lap.templateCopied());
    lap.write(2, 5, "DEWI LESTARI");
    ASSERT_EQ(common::lap_tampil(lap), common::Tampil::Opened);
    const QString workbook = lap.writtenPath();
    const std::map<QString, std::function<void(ui::Form*)>> given = {
        {QStringLiteral("Frm_RincianKK"), [this](ui::Form*) { boxes->pushText(QStringLiteral("3202000000000009")); }},
        {QStringLiteral("frm_pilihan1"),
         [workbook](ui::Form* f) { static_cast<convert::frm_pilihan1*>(f)->setSource(workbook, QStringLiteral("Penduduk")); }},
    };
    // Windows that show only while they work and close themselves when done: nothing stays on
    // the screen to be measured.
    const std::map<QString, const char*> passing = {
        {QStringLiteral("FRM_ISIPENBAR"), "writes the voters' recap under its progress bar and closes"},
        {QStringLiteral("Menu_Seting"), "replaces the region lists under its progress bar and ends its program"},
    };
    QStringList misfits;
    const auto walk = [&](const QString& name, const std::function<ui::Form*()>& make) {
        if (passing.count(name)) return;
        ui::Form* f = make();
        if (const auto g = given.find(name); f && g != given.end()) g->second(f);
        const QString m = misfit(name, f);
        if (!m.isEmpty()) misfits << m;
        forms::unloadAll();
        ui::clearProgramEnded();
        road::settle();
    };
    for (const QString& name : menutargets::wired()) walk(name, [name] { return menutargets::get(name); });
    for (const auto& [name, make] : support::formsOutsideTheMenus()) walk(QString::fromLatin1(name), make);
    EXPECT_TRUE(misfits.isEmpty())
        << "windows that do not stand whole in the work area of " << xsession::screenWidth() << "x"
        << xsession::screenHeight() << (panel() ? " above a 40 px panel" : "")
        << ", that cover part of each other's controls, or that could not be measured:\n"
        << misfits.join('\n').toStdString();
}

// The dialogs and previews as the clerk meets them, each opened over the form that opens it and in
// the state its work leaves it, stand whole in the work area: the resident form with a resident,
// its letter dialogs (the general certificate, the divorce application), the picture browser it
// opens for the photo, its message, input and file boxes, the import preview after a transfer
// with its list of verdicts, and the group view of the letter log.
TEST_F(Windows, EveryDialogAndPreviewStandsWholeOnTheScreen) {
    boxes->onUnexpected = nullptr;
    QStringList misfits;
    const auto measure = [&](const QString& name, QWidget* w) {
        if (!w || !w->isVisible()) {
            misfits << name + QStringLiteral(": not in sight, not measured");
            return;
        }
        (void)QTest::qWaitForWindowExposed(w);
        if (const QString m = standing(name, w); !m.isEmpty()) misfits << m;
    };
    // A box of the program's own (not a form): measured while it is open, then answered.
    const auto measureBox = [&](const QString& name, const std::function<void()>& open, int answer = Qt::Key_Escape) {
        bool seen = false;
        QTimer look;
        look.setInterval(20);
        QObject::connect(&look, &QTimer::timeout, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box || !road::hasTheKeyboard(box)) return;
            look.stop();
            seen = true;
            measure(name, box);
            xinput::key(answer);
        });
        look.start();
        open();
        if (!seen) misfits << name + QStringLiteral(": did not come to the front, not measured");
    };

    // The letter log's rows and another office's export, for the views that show them.
    log->remove(QString::fromUtf8(LogSurat::Table), {});
    for (int i = 0; i < 30; ++i)
        log->insert(QString::fromUtf8(LogSurat::Table),
                    {QDate(2026, 1, 5).addDays(i), QString::number(i + 1),
                     QStringLiteral("Surat Keterangan Penduduk AHMAD NIK.3202101508850003"), 9, QTime(8, 5)});
    const QString folder = office->path(QStringLiteral("kiriman"));
    QDir().mkpath(folder);
    {
        auto d = db::Database::open(folder + QStringLiteral("/kiriman.dsa"), true);
        d->createTable(layouts::penduduk());
        for (int i = 1; i <= 12; ++i)
            ResidentRow(QString::number(i).rightJustified(6, QLatin1Char('0')))
                .set(Penduduk::Nama, QStringLiteral("WARGA KIRIMAN %1").arg(i))
                .set(Penduduk::KTP, QStringLiteral("32021111111100") + QString::number(i).rightJustified(2, QLatin1Char('0')))
                .insertInto(*d);
    }

    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    auto* f = residentShown(m);
    ASSERT_NE(f, nullptr);
    measure(QStringLiteral("Frm_IsiPenduduk with a resident"), f);

    // Its letter dialogs, from its letter menu.
    const std::pair<const char*, QAction*> letters[] = {{"Frm_data", f->sur2}, {"frm_datacerai", f->sur5001}};
    for (const auto& [name, item] : letters) {
        ASSERT_TRUE(road::choose(f->MenuBar, {f->sur1->menuAction(), item}));
        ui::Form* d = forms::findNamed(name);
        measure(QString::fromUtf8(name) + QStringLiteral(" over the resident form"), d);
        if (d) d->unload();
        ui::flushDeletedForms();
        f->setEnabled(true);
        f->activate();
        road::settle();
    }

    // The picture browser for the resident's photo, as the resident form opens it.
    ASSERT_TRUE(picturebrowser::open(QStringLiteral("foto"), office->path(QStringLiteral("program/foto.jpg"))));
    ui::Form* picture = forms::findNamed("frm_picture");
    measure(QStringLiteral("frm_picture over the resident form"), picture);
    if (picture) picture->unload();
    ui::flushDeletedForms();
    f->activate();
    road::settle();

    // The boxes of the program over the resident form.
    measureBox(QStringLiteral("message box"), [] {
        ui::QtDialogs().message(QStringLiteral("Data tidak dimasukkan:\nNIK sudah ada"), ui::OKOnly | ui::Critical,
                                QStringLiteral("PERINGATAN"));
    });
    // The converter's question over headers that all differ from the layout: a line for each.
    measureBox(QStringLiteral("message box of many lines"), [] {
        QStringList differ;
        for (int c = 1; c <= 55; ++c)
            differ << QStringLiteral("Kolom %1: \"KOLOM %1\", seharusnya \"Nama Kolom %1\"").arg(c);
        ui::QtDialogs().message(QStringLiteral("Judul kolom berikut tidak sesuai dengan susunan data yang diharapkan:\n") +
                                    differ.join(u'\n') +
                                    QStringLiteral("\n\nData dimasukkan menurut letak kolomnya. Tetap dilanjutkan?"),
                                ui::YesNo | ui::Exclamation, QStringLiteral("Konversi"));
    }, Qt::Key_Return);
    measureBox(QStringLiteral("input box"), [] {
        ui::QtDialogs().input(QStringLiteral("Isikan tanggal awal pelaporan"), QStringLiteral("TANGGAL LAPORAN"),
                              QStringLiteral("01-03-2026"));
    });
    measureBox(QStringLiteral("file chooser"), [this] {
        ui::QtDialogs().openFileName(QStringLiteral("Pilih gambar"), office->programDir(), QStringLiteral("Gambar (*.jpg)"));
    });
    f->unload();
    ui::flushDeletedForms();
    road::settle();

    // The import preview after a transfer, its verdicts listed.
    m->setEnabled(true);
    m->activate();
    road::choose(m, {"pndk1", "pend16", "pend161"});   // "&Kependudukan" > "&Import" > "Data Pendudu&k"
    auto* chooser = forms::find<frm_importpnddk>();
    ASSERT_NE(chooser, nullptr) << "the menu opened no chooser";
    walkTo(chooser->Dir1, folder);
    road::clickEntry(chooser->File1, QStringLiteral("kiriman.dsa"));
    road::click(chooser->Command1);
    auto* preview = forms::find<frm_importshow>();
    ASSERT_NE(preview, nullptr) << boxes->describe().toStdString();
    measure(QStringLiteral("frm_importshow before the transfer"), preview);
    road::click(preview->Command1);
    ASSERT_TRUE(road::waitFor([preview] { return preview->DBGrid2->isVisible(); })) << "no verdicts listed";
    measure(QStringLiteral("frm_importshow after the transfer"), preview);
    forms::unloadAll();
    ui::flushDeletedForms();
    road::settle();

    // The letter log and the group view of a letter's group over it.
    m = logIn();
    ASSERT_NE(m, nullptr);
    road::choose(m, {"aptam_st", "mp11000", "mp11001"});   // Tambahan > Log > Surat - menyurat
    auto* letterLog = forms::find<frm_log>();
    ASSERT_NE(letterLog, nullptr);
    measure(QStringLiteral("frm_log"), letterLog);
    road::clickCell(letterLog->DBGrid1, 2, 0);
    ASSERT_TRUE(road::waitFor([&] { return letterLog->Command5->isEnabled(); }));
    road::click(letterLog->Command5);
    measure(QStringLiteral("frm_logkusus over the letter log"), forms::find<frm_logkusus>());

    EXPECT_TRUE(misfits.isEmpty())
        << "dialogs and previews that do not stand whole in the work area of " << xsession::screenWidth() << "x"
        << xsession::screenHeight() << (panel() ? " above a 40 px panel" : "") << ":\n"
        << misfits.join('\n').toStdString();
}

// A new office's first login shows the letter-number settings and the village settings by
// themselves, not from a menu: each stands whole in the work area above the task bar with its
// title bar and controls, as the menus' forms do.
TEST_F(Windows, TheFirstLoginsSettingsFormsStandWholeOnTheScreen) {
    log->update(QString::fromUtf8(NomorSurat::Table), {}, {{NomorSurat::Tahun, 0}});
    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    for (const char* name : {"frm_setSurat", "frm_setsystem"}) {
        QPointer<ui::Form> form = forms::findNamed(name);
        ASSERT_TRUE(form && form->isVisible()) << name << " is not shown";
        ASSERT_TRUE(road::waitFor([&] { return form && QTest::qWaitForWindowExposed(form, 50); })) << name;
        EXPECT_EQ(standing(QString::fromLatin1(name) + QStringLiteral("-first"), form), QString());
    }
}

// A window placed anew stands in the middle of the work area, its frame as far from the panel as
// from the screen's top, not where the window manager alone would put it (a free corner, flush with
// the bottom edge above the panel): the divorce form and the picture browser over the resident
// form, the follower picker over the departure form, the correction form over the family card, and
// the tax report window, also as it comes back from the dated report.
TEST_F(Windows, AWindowPlacedAnewStandsInTheMiddleOfTheWorkArea) {
    QStringList offCentre;
    const auto look = [&](const QString& name, QWidget* w) {
        if (!w || !road::waitFor([w] { return w->isVisible() && QTest::qWaitForWindowExposed(w, 50); })) {
            offCentre << name + QStringLiteral(": not in sight");
            return;
        }
        const QRect frame = settledFrame(w);
        const QRect room = workArea();
        const int left = frame.left() - room.left(), right = room.right() - frame.right();
        const int top = frame.top() - room.top(), bottom = room.bottom() - frame.bottom();
        if (std::abs(left - right) > 2 || std::abs(top - bottom) > 2)
            offCentre << QStringLiteral("%1: %2x%3 at %4,%5, %6 px from the left, %7 from the right, %8 from the "
                                        "top, %9 above the work area's bottom")
                             .arg(name)
                             .arg(frame.width()).arg(frame.height()).arg(frame.x()).arg(frame.y())
                             .arg(left).arg(right).arg(top).arg(bottom);
    };
    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    auto* f = residentShown(m);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(road::choose(f->MenuBar, {f->sur1->menuAction(), f->sur5001}));
    ui::Form* divorce = forms::findNamed("frm_datacerai");
    look(QStringLiteral("frm_datacerai"), divorce);
    if (divorce) divorce->unload();
    ui::flushDeletedForms();
    f->setEnabled(true);
    f->activate();
    ASSERT_TRUE(picturebrowser::open(QStringLiteral("foto"), office->path(QStringLiteral("program/foto.jpg"))));
    ui::Form* picture = forms::findNamed("frm_picture");
    look(QStringLiteral("frm_picture"), picture);
    if (picture) picture->unload();
    f->unload();
    ui::flushDeletedForms();

    auto* depart = forms::get<Frm_pindah>();
    depart->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(depart));
    depart->Command1_Click();   // "Pengikut"
    look(QStringLiteral("Frm_cari picking a follower"), forms::find<Frm_cari>());
    forms::unloadAll();
    ui::flushDeletedForms();

    boxes->pushText(QStringLiteral("3202000000000009"));
    auto* card = forms::get<Frm_RincianKK>();
    card->show();
    ASSERT_TRUE(road::waitFor([card] { return card->isVisible() && QTest::qWaitForWindowExposed(card, 50); }))
        << boxes->describe().toStdString();
    ASSERT_TRUE(road::clickCell(card->DBGrid1, 0, 0));   // a member
    ASSERT_TRUE(road::waitFor([card] { return card->Command2->isEnabled(); }));
    road::click(card->Command2);   // "Pembetulan Data"
    auto* gate = forms::find<Frm_Pasword>();
    ASSERT_NE(gate, nullptr) << "no password gate";
    ASSERT_TRUE(road::waitFor([gate] { return QApplication::activeWindow() == gate; }));
    road::click(gate->txt_pasword);
    road::keys(QString::fromUtf8(TempOffice::Password));
    road::enter();
    ui::flushDeletedForms();
    look(QStringLiteral("Frm_IsiPenduduk correcting a member"), forms::find<Frm_IsiPenduduk>());
    forms::unloadAll();
    ui::flushDeletedForms();

    auto* reports = forms::get<frm_lapnjop>();
    reports->show();
    look(QStringLiteral("frm_lapnjop"), reports);
    road::click(reports->Command4);   // "Rincian pembayar per tanggal"
    auto* dated = forms::find<frm_lapnjop2>();
    look(QStringLiteral("frm_lapnjop2"), dated);
    if (dated) road::closeWindow(dated);
    ui::flushDeletedForms();
    look(QStringLiteral("frm_lapnjop back from the dated report"), reports);

    EXPECT_TRUE(offCentre.isEmpty()) << "windows placed anew out of the middle of the work area of "
                                     << xsession::screenWidth() << "x" << xsession::screenHeight()
                                     << (panel() ? " above a 40 px panel" : "") << ":\n"
                                     << offCentre.join('\n').toStdString();
}

// A desktop session starting: the program shows a window at the screen's top left before the window
// manager runs, and the manager, once it runs, frames the window around it where it stands, which
// puts the title bar above the screen. Framed, the window is placed again:
// it stands whole with its title bar.
TEST_F(Windows, AFormShownBeforeTheWindowManagerRunsStandsWholeOnceFramed) {
    ASSERT_TRUE(xsession::stopManager());
    struct Restart {
        ~Restart() { xsession::startManager(); }   // for the roads after this one, whatever happens here
    } restart;
    auto* form = forms::get<Frm_cari>();
    form->move(0, 0);   // its place, at the screen's top left
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    road::settle(100);
    ASSERT_EQ(xinput::screenPosition(form), QPoint(0, 0)) << "nothing frames or moves it without a manager";
    ASSERT_TRUE(xsession::startManager());
    ASSERT_TRUE(road::waitFor([form] { return xinput::frameOf(form).top > 0; })) << "the manager framed it";
    const QString misfit = standing(QStringLiteral("Frm_cari framed after it was shown"), form);
    EXPECT_TRUE(misfit.isEmpty()) << misfit.toStdString();
}

// A window the clerk drags partly below the screen's bottom on purpose (to read what lies under it)
// stays where he let it go: only a window being placed is kept on the screen, not one he moves.
TEST_F(Windows, AFormTheClerkDragsPartlyOffTheScreenStaysWhereHeLeftIt) {
    auto* form = forms::get<Frm_cari>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    const QString misfit = standing(QStringLiteral("Frm_cari"), form);
    ASSERT_TRUE(misfit.isEmpty()) << misfit.toStdString();
    road::settle(1000);   // the clerk looks at it before he reaches for its title bar
    const xinput::Frame f = xinput::frameOf(form);
    const auto bottom = [&] { return xinput::screenPosition(form).y() + form->height() + f.bottom; };
    const int past = 150;
    xinput::dragByTitleBar(form, QPoint(0, workArea().bottom() + 1 - bottom() + past));
    road::settle(200);
    const QPoint left = xinput::screenPosition(form);
    road::settle(1000);
    EXPECT_GT(bottom(), workArea().bottom() + 1 + past / 2) << "the window was put back on the screen";
    EXPECT_EQ(xinput::screenPosition(form), left) << "the window moved after the clerk let it go";
}

// The family card view opened from the menu on the office screen shows its members' names whole
// in the grid: the columns up to "NAMA" stand inside the grid's visible part.
TEST_F(Windows, TheFamilyCardGridShowsTheMembersNamesWhole) {
    // Values of the widths that were cut a few pixels short.
    pdd->update(QString::fromUtf8(Penduduk::Table), db::Criteria::eq(Penduduk::NoInduk, "000001"),
                {{Penduduk::Nama, "SARIMAN WIRYO DIHARJO"}, {Penduduk::NoAkteKelahiran, "3302-LT-18081996-0175"},
                 {Penduduk::Pekerjaan, "KARYAWAN SWASTA"}, {Penduduk::NoStatus, "232/KUA/V/1992"}});
    QPointer<ui::Form> form = openFamilyCard("3202000000000009");
    ASSERT_TRUE(form) << boxes->describe().toStdString();
    auto* grid = form->findChild<QTableView*>(QStringLiteral("DBGrid1"));
    ASSERT_TRUE(grid);
    const int name = nameColumn(grid);
    ASSERT_GE(name, 0);
    EXPECT_EQ(grid->horizontalScrollBar()->value(), 0);
    const int right = grid->columnViewportPosition(name) + grid->columnWidth(name);
    EXPECT_LE(right, grid->viewport()->width()) << "the name column ends at " << right << " of a grid "
                                                << grid->viewport()->width() << " wide";
    EXPECT_TRUE(workArea().contains(form->frameGeometry())) << "the window stands on the screen";
    // Every value of the members stands whole in its column, the identity numbers too.
    const QStringList cut = support::cutInSight(grid);
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
}

// A member named with 73 letters: the family card view still stands whole in the work area, its
// buttons and close box in sight; the grid scrolls to the name instead, which then stands whole
// in it. Escape in the search box (where the view opens) closes the view, and so does "Keluar".
TEST_F(Windows, TheFamilyCardOfALongNameStaysOnTheScreen) {
    const QString longName = QStringLiteral("RADEN AYU SITI NURHALIZAH KUSUMAWARDHANI PUSPITASARI WIJAYAKUSUMA NINGRUM");
    ASSERT_EQ(longName.size(), 73);
    pdd->update(QString::fromUtf8(Penduduk::Table), db::Criteria::eq(Penduduk::NoInduk, "000002"),
                {{Penduduk::Nama, longName}});
    // The head's name heads the view with his titles.
    pdd->update(QString::fromUtf8(Penduduk::Table), db::Criteria::eq(Penduduk::NoInduk, "000001"),
                {{Penduduk::Nama, longName}, {Penduduk::GelarDepan, "PROF. DR. IR."},
                 {Penduduk::GelarBelakang, "S.H., M.HUM., PH.D."}});
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "Keluar");
        QPointer<ui::Form> form = openFamilyCard("3202000000000009");
        ASSERT_TRUE(form) << boxes->describe().toStdString();
        const QString misfit = standing(QStringLiteral("Frm_RincianKK of a long name"), form);
        EXPECT_TRUE(misfit.isEmpty()) << misfit.toStdString();
        auto* grid = form->findChild<QTableView*>(QStringLiteral("DBGrid1"));
        ASSERT_TRUE(grid);
        const int name = nameColumn(grid);
        ASSERT_GE(name, 0);
        EXPECT_LE(grid->columnWidth(name), grid->viewport()->width()) << "the name fits the grid when scrolled to";
        const QStringList cut = support::cutInSight(grid);
        EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
        if (escape) {
            EXPECT_EQ(road::focus(), form->findChild<QLineEdit*>(QStringLiteral("Txt_cari")));
            road::key(Qt::Key_Escape);
        } else {
            road::click(form->findChild<QPushButton*>(QStringLiteral("Command4")));
        }
        EXPECT_TRUE(road::waitFor([&] { return !form || !form->isVisible(); })) << "the view is still open";
        forms::unloadAll();
        ui::flushDeletedForms();
    }
}

// A message box and an input box stand at least as wide as the title their title bar shows (the
// box's own followed by the program's name, as in "TANGGAL LAPORAN — Rukama") in the bar's bold
// face with the frame's icon and buttons beside it (each about as wide as the bar is high): a
// short text under a long title ("KESALAHAN SYSTEM 11", where the step's number tells which file is
// missing) shows the whole title.
TEST_F(Windows, MessageAndInputBoxesShowTheirWholeTitle) {
    // The program's name, as the program sets it: the window manager shows it after every title.
    const QString programName = QGuiApplication::applicationDisplayName();
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Rukama"));
    struct Case {
        bool input;
        const char* text;
        int style;
        const char* title;
    };
    const Case cases[] = {
        {false, "File tidak ada", ui::OKOnly | ui::Critical, "KESALAHAN SYSTEM 11"},
        {false, "Isi Nama", ui::OKOnly | ui::Exclamation, "PERINGATAN"},
        {false, "Hapus?", ui::YesNo | ui::Question, "Pertanyaan"},
        {false, "", ui::OKOnly, "KESALAHAN SYSTEM 11"},
        {false, "Masak sih mau kawin lagi....?\nCek Status AHMAD", ui::YesNo, "Chek data"},
        {true, "Isikan tanggal awal pelaporan", 0, "TANGGAL LAPORAN"},
        {true, "Nomor", 0, "Nomor Surat Keterangan Pindah"},
    };
    for (const Case& c : cases) {
        const QString title = QString::fromUtf8(c.title);
        const QString shown = title + QStringLiteral(" \u2014 Rukama");
        QString misfit;
        bool seen = false;
        QTimer look;
        look.setInterval(20);
        QObject::connect(&look, &QTimer::timeout, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box || !road::hasTheKeyboard(box)) return;
            look.stop();
            road::settle(100);   // framed by the window manager
            const xinput::Frame f = xinput::frameOf(box);
            QFont bar = box->font();
            bar.setBold(true);
            const int need = QFontMetrics(bar).horizontalAdvance(shown) + 4 * std::max(f.top, 16);
            const int width = box->width() + f.left + f.right;
            if (box->windowTitle() != title) misfit = QStringLiteral("titled \"%1\"").arg(box->windowTitle());
            else if (width < need) misfit = QStringLiteral("%1 wide, its title needs %2").arg(width).arg(need);
            const QString dir = TempOffice::buildDir() + QStringLiteral("/screens/boxes");
            QDir().mkpath(dir);
            QGuiApplication::primaryScreen()->grabWindow(0).save(dir + QLatin1Char('/') + title + QStringLiteral(".png"));
            seen = true;
            xinput::key(Qt::Key_Return);
        });
        look.start();
        if (c.input) ui::QtDialogs().input(QString::fromUtf8(c.text), title, QStringLiteral("01-03-2026"));
        else ui::QtDialogs().message(QString::fromUtf8(c.text), c.style, title);
        EXPECT_TRUE(seen) << c.title << ": the box did not come to the front";
        EXPECT_TRUE(misfit.isEmpty()) << c.title << " over \"" << c.text << "\": " << misfit.toStdString();
    }
    QGuiApplication::setApplicationDisplayName(programName);
}

// The forms whose background is see-through on a composited desktop show their own background
// colour on a desktop without one (this one: openbox draws no see-through windows), never black.
TEST_F(Windows, SeeThroughBackgroundsShowTheirOwnColourWithoutACompositor) {
    const std::vector<std::pair<const char*, std::function<ui::Form*()>>> windows = {
        {"Telpon_isi", [] { return forms::get<Telpon_isi>(); }},
        {"Tunggu_Sebentar", [] { return forms::get<Tunggu_Sebentar>(); }},
        {"frmAbout", [] { return forms::get<frmAbout>(); }},
    };
    for (const auto& [name, make] : windows) {
        ui::Form* w = make();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w)) << name;
        road::settle(200);   // drawn
        const QColor own = w->palette().color(QPalette::Window);
        const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        const QPoint at = xinput::screenPosition(w);
        // A corner of the window, inside its margins: background only.
        const QColor seen = screen.pixelColor(at + QPoint(2, 2));
        EXPECT_EQ(seen.name().toStdString(), own.name().toStdString()) << name << "'s background";
        forms::unloadAll();
        road::settle();
    }
}

// The warnings before the year's books are closed and before the tax rates are wiped read as
// advice ("Sebaiknya ... backup/copy ... dulu"), yet "Ya" goes on to the wipe: under the warning
// the box says what "Ya" and "Tidak" do, and it stands whole in the work area. "Tidak" ends there;
// "Ya" puts up the password gate of the wipe.
TEST_F(Windows, TheWipesWarningsSayWhatTheirButtonsDoAndStandWhole) {
    auto* keys = dynamic_cast<road::RoadDialogs*>(boxes);
    ASSERT_NE(keys, nullptr) << "the boxes are not answered from the keyboard";
    QStringList misfits, shown;
    keys->whileInFront = [&](QWidget* box) {
        if (const QString m = standing(QStringLiteral("warning"), box); !m.isEmpty()) misfits << m;
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) shown << label->text();
    };
    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    const struct {
        QStringList item;
        const char* warning;
        const char* gate;
        const char* form;   // the wipe's form, behind its gate
    } cases[] = {
        {{"uang1000", "uang1005"}, "Sebaiknya silahkan backup/copy file PEMBUKUAN.MDB dulu", "Anggarnol",
         "frm_perkreset"},
        {{"pbb00", "pbb1m_st", "pbb5_st"}, "Sebaiknya silahkan backup/copy file SPPT.MDB dulu", "resetsppt",
         "frm_resetSPPT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.warning);
        for (const ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
            shown.clear();
            boxes->push(answer);
            ASSERT_TRUE(road::choose(m, c.item));
            ASSERT_EQ(shown.size(), 1) << "no warning came: " << boxes->describe().toStdString();
            QStringList lines = shown.front().split(u'\n');
            for (QString& l : lines) l = l.trimmed();
            EXPECT_EQ(lines.front(), c.warning) << "the warning stands first";
            const auto says = [&](const char* word) {
                return std::any_of(lines.begin(), lines.end(),
                                   [&](const QString& l) { return l.startsWith(QString::fromUtf8(word) + " = "); });
            };
            EXPECT_TRUE(says("Ya") && says("Tidak")) << "the buttons are not explained:\n"
                                                      << shown.front().toStdString();
            auto* gate = forms::find<Frm_Pasword>();
            if (answer == ui::Answer::No) {
                EXPECT_EQ(gate, nullptr) << "\"Tidak\" went on to the gate";
                continue;
            }
            passGate(c.gate);
            QPointer<ui::Form> wipe = forms::findNamed(c.form);
            ASSERT_TRUE(wipe && road::waitFor([&] { return wipe && wipe->isVisible(); })) << c.form;
            road::closeWindow(wipe);
            ui::flushDeletedForms();
            ASSERT_TRUE(road::waitFor([m] { return m->isEnabled() && ui::ActiveForm::current() == m; }));
        }
    }
    keys->whileInFront = nullptr;
    EXPECT_TRUE(misfits.isEmpty()) << misfits.join('\n').toStdString();
}

// The payment desk (F8's window, behind its password gate) opens in the middle of the work area
// and stays there as wide as it opened while a bill is shown, the cash typed and the change given:
// its big display keeps room for the largest amount the cash box is made for, and shows it whole.
TEST_F(Windows, ThePaymentDeskOpensCentredAndKeepsItsWidthAsItsDisplayChanges) {
    auto sp = office->open(QString::fromUtf8(dbfile::Sppt));
    Row bill(SpptMaster::FieldCount);
    bill[SpptMaster::No_SPPT] = QStringLiteral("33.01.001.002-0001.0");
    bill[SpptMaster::Nama] = QStringLiteral("BUDI");
    bill[SpptMaster::AlamatWP] = QStringLiteral("RT 002 RW 001");
    bill[SpptMaster::TarifPajak] = 525000;
    bill[SpptMaster::TglBayar] = QString();
    sp->insert(SpptMaster::Table, bill);
    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    road::choose(m, {"pbb00", "pbb3_st"});   // "P&BB" > "Pem&bayaran PBB"
    passGate("byrsppt");
    auto* d = forms::find<Frm_SPPT_bayar>();
    ASSERT_TRUE(d && road::waitFor([d] { return d->isVisible() && QTest::qWaitForWindowExposed(d, 50); }));
    const QRect opened = road::settledFrame(d);
    // Down the screen a few pixels may part the halves: the desk steps aside for its gate before
    // the window manager has framed it, so it was centred with the frame this desktop was seen to
    // draw, not with its own.
    EXPECT_EQ(road::offCentre(opened, workArea(), QSize(2, 8)).toStdString(), "")
        << "the desk does not stand in the middle";
    EXPECT_TRUE(workArea().contains(opened));
    const auto whole = [d] {
        return QFontMetrics(d->l_layar->font()).horizontalAdvance(d->l_layar->text()) <=
               d->l_layar->contentsRect().width();
    };
    const struct {
        const char* what;
        std::function<void()> step;
        const char* display;
    } steps[] = {
        {"the bill", [&] { road::click(d->rec->txt_nosppt); road::keys(QStringLiteral("33.01.001.002-0001.0")); road::enter(); },
         ""},
        {"the cash", [] { road::keys(QStringLiteral("999.999.999.999")); }, "999.999.999.999"},
        {"the change", [] { road::enter(); }, "999.999.474.999"},
    };
    for (const auto& s : steps) {
        s.step();
        if (*s.display) {
            EXPECT_EQ(d->l_layar->text(), s.display) << s.what;
        }
        EXPECT_TRUE(whole()) << s.what << ": the display shows " << d->l_layar->text().toStdString() << " cut, "
                             << d->l_layar->contentsRect().width() << " px wide";
        const QRect now = road::settledFrame(d);
        EXPECT_EQ(now, opened) << s.what << ": the desk moved or changed its width: " << now.width() << "x"
                               << now.height() << " at " << now.x() << "," << now.y() << ", opened "
                               << opened.width() << "x" << opened.height() << " at " << opened.x() << ","
                               << opened.y();
    }
    EXPECT_EQ(d->rec->t_namawp->text(), "BUDI");
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

// The converter's report of forty rows taken with notes (four long notes each) stands whole in
// the work area, its OK button in sight: its text scrolls inside the box, every line of it there.
TEST_F(Windows, TheConvertersReportOfManyNotedRowsStandsWholeAndScrolls) {
    auto* keys = dynamic_cast<road::RoadDialogs*>(boxes);
    ASSERT_NE(keys, nullptr) << "the boxes are not answered from the keyboard";
    common::LapExcel lap = common::lap_template("Convertxls.dll", "Isian Warga",
                                                common::OpenMode::CopyItself, "Penduduk");
    ASSERT_TRUE(lap.templateCopied());
    for (int r = 2; r < 42; ++r) {
        lap.write(r, 1, QStringLiteral("%1").arg(r + 100, 6, 10, QLatin1Char('0')));
        lap.write(r, 5, QStringLiteral("WARGA KE %1").arg(r));
        lap.write(r, 9, QStringLiteral("tanggal lahir belum diketahui"));
        lap.write(r, 36, QStringLiteral("anak kandung"));
        lap.write(r, 40, QStringLiteral("awal bulan lalu"));
        lap.write(r, 41, QStringLiteral("kedua"));
    }
    ASSERT_EQ(common::lap_tampil(lap), common::Tampil::Opened);
    QString misfit, shownText;
    bool seen = false;
    keys->whileInFront = [&](QWidget* box) {
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (!label || !label->text().contains(QStringLiteral("Dimasukkan dengan catatan"))) return;
        seen = true;
        shownText = label->text();
        misfit = standing(QStringLiteral("the converter's report"), box);
    };
    auto* f = forms::get<convert::frm_pilihan1>();
    f->setSource(lap.writtenPath(), QStringLiteral("Penduduk"));
    f->show();
    ASSERT_TRUE(road::waitFor([f] { return f->isVisible() && QTest::qWaitForWindowExposed(f, 50); }));
    road::click(f->Command1);
    road::settle();
    keys->whileInFront = nullptr;
    ASSERT_TRUE(seen) << boxes->describe().toStdString();
    EXPECT_EQ(misfit.toStdString(), "");
    EXPECT_EQ(shownText, boxes->last().text) << "the box shows the whole report";
    EXPECT_TRUE(shownText.contains(QStringLiteral("Dimasukkan dengan catatan (40 baris)")));
}

}  // namespace

// The main window that a form sends to the task bar (the resident search, F1) comes back from the
// task bar as large as it was: a maximised window stays maximised.
TEST_F(Windows, TheMainWindowAFormSendsToTheTaskBarComesBackAsLargeAsItWas) {
    Menu_Utama* m = logIn();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(road::waitFor([m] { return m->isMaximized(); })) << "the main window is not maximised";
    road::settle(300);
    const QRect before = m->frameGeometry();
    road::shortcut(m, Qt::Key_F1);
    ASSERT_TRUE(road::waitFor([m] { return m->isMinimized(); })) << "the search left the main window up";
    road::fromTaskbar(m);
    ASSERT_TRUE(road::waitFor([m] { return !m->isMinimized() && m->isVisible(); }));
    road::settle(500);
    EXPECT_TRUE(m->isMaximized());
    EXPECT_EQ(m->frameGeometry(), before);
}
