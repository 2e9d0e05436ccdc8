// Every window of the programs on the common office laptop's screen (1366x768): opened as the menu
// opens it, each stands whole on the screen with its title bar, so that every box and button can
// be reached. A picture of each is kept in the build folder's screens/forms/ to be looked at.

#include "road_fixture.h"

#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include "platform/ui/Dialogs.h"
#include "shell/MenuTargets.h"
#include "support/XInput.h"
#include "support/XSession.h"
#include "taxprogram/Kunci.h"
#include "taxprogram/Menu_Utama.h"
#include "taxprogram/frm_seting.h"
#include "taxprogram/kunciganti.h"
#include "tools/blangkoktp/frm_formatktp.h"
#include "tools/convert/FRM_DEPAN.h"
#include "tools/convert/frm_cekdt.h"
#include "tools/convert/frm_pilihan1.h"
#include "tools/hapus/Form1.h"
#include "tools/tampilset/Frm_setmenu1.h"
#include "tools/wilset/Menu_Seting.h"
#include "tools/wilset/frm_UbahIstilah.h"

namespace {

using road::Road;

class Windows : public Road {
protected:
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
        const QRect screen(0, 0, xsession::ScreenWidth, xsession::ScreenHeight);
        if (screen.contains(frame)) return {};
        return QStringLiteral("%1 %2x%3 at %4,%5 (title bar %6)")
            .arg(name)
            .arg(frame.width())
            .arg(frame.height())
            .arg(frame.x())
            .arg(frame.y())
            .arg(f.top);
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
    const std::vector<std::pair<const char*, std::function<ui::Form*()>>> others = {
        {"pbb_Menu_Utama", [] { return forms::get<taxprogram::Menu_Utama>(); }},
        {"pbb_Kunci", [] { return forms::get<taxprogram::Kunci>(); }},
        {"pbb_frm_seting", [] { return forms::get<taxprogram::frm_seting>(); }},
        {"pbb_kunciganti", [] { return forms::get<taxprogram::kunciganti>(); }},
        {"frm_formatktp", [] { return forms::get<blangkoktp::frm_formatktp>(); }},
        {"FRM_DEPAN", [] { return forms::get<convert::FRM_DEPAN>(); }},
        {"frm_cekdt", [] { return forms::get<convert::frm_cekdt>(); }},
        {"frm_pilihan1", [] { return forms::get<convert::frm_pilihan1>(); }},
        {"hapus_Form1", [] { return forms::get<hapus::Form1>(); }},
        {"Frm_setmenu1", [] { return forms::get<tampilset::Frm_setmenu1>(); }},
        {"Menu_Seting", [] { return forms::get<wilset::Menu_Seting>(); }},
        {"frm_UbahIstilah", [] { return forms::get<wilset::frm_UbahIstilah>(); }},
    };
    for (const auto& [name, make] : others) {
        const QString m = misfit(QString::fromLatin1(name), make());
        if (!m.isEmpty()) misfits << m;
        forms::unloadAll();
        road::settle();
    }
    EXPECT_TRUE(misfits.isEmpty()) << "windows that do not fit 1366x768:\n" << misfits.join('\n').toStdString();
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

}  // namespace
