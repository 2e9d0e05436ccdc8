// Every window of the programs on the common office laptop's screen (1366x768) above a task bar of
// 40 px: opened as the menu opens it, each stands whole in the work area with its title bar and
// every control in sight, so that every box and button can be reached. A picture of each is kept
// in the build folder's screens/forms/ to be looked at.

#include "road_fixture.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include "accessories/Telpon_isi.h"
#include "accessories/frmAbout.h"
#include "common/Tunggu_Sebentar.h"
#include "platform/ui/Dialogs.h"
#include "shell/MenuTargets.h"
#include "support/OtherForms.h"
#include "support/XInput.h"
#include "support/XSession.h"

namespace {

using road::Road;

class Windows : public Road {
protected:
    // An office desktop has a task bar: the forms are measured against the room it leaves.
    void SetUp() override {
        Road::SetUp();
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
    static QRect workArea() { return QRect(0, 0, xsession::ScreenWidth, xsession::ScreenHeight - kPanel); }

    // The controls of the form that stand partly past its edges (a window shrunk to the work area
    // cuts them off); controls in a scrolled list or view scroll into sight and are left.
    static QStringList cutControls(QWidget* form) {
        QStringList cut;
        for (QWidget* w : form->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(form) || w->isWindow()) continue;
            const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                                 qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
                                 qobject_cast<QAbstractScrollArea*>(w);
            if (!control) continue;
            bool scrolled = false;
            for (QWidget* up = w->parentWidget(); up && up != form && !scrolled; up = up->parentWidget()) {
                auto* area = qobject_cast<QAbstractScrollArea*>(up->parentWidget());
                scrolled = area && area->viewport() == up;
            }
            if (scrolled) continue;
            const QRect whole(w->mapTo(form, QPoint(0, 0)), w->size());
            const QRect seen = whole & form->rect();
            // A control wholly past the edges stands there by the form's design (a key catcher,
            // a button pressed from the keyboard only): out of sight on purpose, not cut off.
            if (!seen.isEmpty() && seen != whole)
                cut << QStringLiteral("%1 (%2x%3, %4x%5 in sight)")
                           .arg(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName())
                           .arg(w->width()).arg(w->height()).arg(seen.width()).arg(seen.height());
        }
        return cut;
    }

    // Shows the form, keeps its picture and says where it stands when it does not fit.
    QString misfit(const QString& name, ui::Form* shown) {
        QPointer<ui::Form> form = shown;   // a form may close itself as it opens
        if (!form) return {};
        form->show();
        road::settle();
        road::waitFor([form] { return !form || !form->isVisible() || QTest::qWaitForWindowExposed(form, 50); });
        if (!form || !form->isVisible()) return {};
        // A form behind the password gate fills its lists once admitted: it is measured then.
        if (auto* gate = forms::find<Frm_Pasword>(); gate && gate->isVisible()) {
            road::waitFor([gate] { return QApplication::activeWindow() == gate; });
            road::click(gate->txt_pasword);
            road::keys(QString::fromUtf8(TempOffice::Password));
            road::enter();
            ui::flushDeletedForms();
            if (!form || !form->isVisible()) return {};
        }
        road::settle(100);   // the window manager frames and places it
        const QPoint at = xinput::screenPosition(form);
        const xinput::Frame f = xinput::frameOf(form);
        const QRect frame(at.x() - f.left, at.y() - f.top, form->width() + f.left + f.right,
                          form->height() + f.top + f.bottom);
        const QString dir = TempOffice::buildDir() + QStringLiteral("/screens/forms");
        QDir().mkpath(dir);
        QGuiApplication::primaryScreen()->grabWindow(0).save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
        const QStringList cut = cutControls(form);
        if (workArea().contains(frame) && cut.isEmpty()) return {};
        return QStringLiteral("%1 %2x%3 at %4,%5 (title bar %6)%7")
            .arg(name)
            .arg(frame.width())
            .arg(frame.height())
            .arg(frame.x())
            .arg(frame.y())
            .arg(f.top)
            .arg(cut.isEmpty() ? QString() : QStringLiteral(", cut: ") + cut.join(QStringLiteral(", ")));
    }
};

TEST_F(Windows, EveryFormStandsWholeOnTheScreen) {
    // Forms open here without the state their callers give them; whatever they say is answered.
    boxes->onUnexpected = nullptr;
    QStringList misfits;
    for (const QString& name : menutargets::wired()) {
        const QString m = misfit(name, menutargets::get(name));
        if (!m.isEmpty()) misfits << m;
        forms::unloadAll();
        road::settle();
    }
    const auto others = support::formsOutsideTheMenus();
    for (const auto& [name, make] : others) {
        const QString m = misfit(QString::fromLatin1(name), make());
        if (!m.isEmpty()) misfits << m;
        forms::unloadAll();
        road::settle();
    }
    EXPECT_TRUE(misfits.isEmpty()) << "windows that do not fit the work area of 1366x768 above a 40 px panel:\n" << misfits.join('\n').toStdString();
}

// A message box stands at least as wide as its title in the title bar's bold face with the frame's
// icon and buttons beside it (each about as wide as the bar is high): a short text under a long
// title ("KESALAHAN SYSTEM 11", where the step's number tells which file is missing) shows the
// whole title.
TEST_F(Windows, MessageBoxesShowTheirWholeTitle) {
    struct Case {
        const char* text;
        int style;
        const char* title;
    };
    const Case cases[] = {
        {"File tidak ada", ui::OKOnly | ui::Critical, "KESALAHAN SYSTEM 11"},
        {"Isi Nama", ui::OKOnly | ui::Exclamation, "PERINGATAN"},
        {"Hapus?", ui::YesNo | ui::Question, "Pertanyaan"},
        {"", ui::OKOnly, "KESALAHAN SYSTEM 11"},
    };
    for (const Case& c : cases) {
        const QString title = QString::fromUtf8(c.title);
        QString misfit;
        bool seen = false;
        QTimer look;
        look.setInterval(20);
        QObject::connect(&look, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || QApplication::activeWindow() != box) return;
            look.stop();
            road::settle(100);   // framed by the window manager
            const xinput::Frame f = xinput::frameOf(box);
            QFont bar = box->font();
            bar.setBold(true);
            const int need = QFontMetrics(bar).horizontalAdvance(title) + 4 * std::max(f.top, 16);
            const int width = box->width() + f.left + f.right;
            if (width < need) misfit = QStringLiteral("%1 wide, its title needs %2").arg(width).arg(need);
            seen = true;
            xinput::key(Qt::Key_Return);
        });
        look.start();
        ui::QtDialogs().message(QString::fromUtf8(c.text), c.style, title);
        EXPECT_TRUE(seen) << c.title << ": the box did not come to the front";
        EXPECT_TRUE(misfit.isEmpty()) << c.title << " over \"" << c.text << "\": " << misfit.toStdString();
    }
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

}  // namespace
