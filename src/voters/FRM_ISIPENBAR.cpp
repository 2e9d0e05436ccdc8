/*
 * Runs the whole voter recap from the window's activation: it collects the region names from the
 * main menu, opens the voter database, lets voters::writeRecap() fill the workbook while a
 * callback moves the bar, then tells a failure and unloads. The path of the last workbook sits in
 * a function-local static, so it can be read after the window that wrote it has gone.
 */
#include "voters/FRM_ISIPENBAR.h"

#include <QProgressBar>
#include <QVBoxLayout>

#include "common/Voters.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "shell/Menu_Utama.h"
#include "voters/VoterWorkbooks.h"

namespace {
QString& lastPath() {
    static QString p;
    return p;
}
}  // namespace

FRM_ISIPENBAR::FRM_ISIPENBAR() {
    setObjectName(QStringLiteral("FRM_ISIPENBAR"));
    setWindowFlag(Qt::FramelessWindowHint);
    auto* l = new QVBoxLayout(this);
    PROG1 = new QProgressBar(this);
    PROG1->setObjectName(QStringLiteral("PROG1"));
    PROG1->setRange(0, 100);
    PROG1->setValue(0);
    l->addWidget(PROG1);
    resize(420, 60);
}

FRM_ISIPENBAR::~FRM_ISIPENBAR() = default;

QString FRM_ISIPENBAR::lastWorkbook() { return lastPath(); }

void FRM_ISIPENBAR::Form_Activate() {
    // Cleared first, so lastWorkbook() never answers with the path of an earlier run when this one
    // fails.
    lastPath().clear();
    voters::RecapTerms terms;
    if (Menu_Utama* m = forms::find<Menu_Utama>()) {
        terms.istilahDesa = m->panel(14);
        terms.desa = m->sys_desa;
        terms.istilahKecamatan = m->toolbar4(2);
        terms.kecamatan = m->sys_kec;
    }
    voters::Result r;
    try {
        db::DatabasePtr dpt = db::Database::open(sys::mapPath(QString::fromLatin1(dbfile::Dpt)));
        r = voters::writeRecap(*dpt, terms, [this](int percent) {
            PROG1->setValue(percent);
            // The recap runs inside this handler and blocks the event loop; repaint() draws the
            // new value at once instead of queuing it.
            PROG1->repaint();
        });
    } catch (const db::Error& e) {
        if (!ui::reportIfDamaged(e)) {
            r.message = QString::fromLatin1(dbfile::Dpt) + QStringLiteral(": ") + e.message();
            r.title = QStringLiteral("Rekapitulasi Pemilih");
        }
    }
    PROG1->setValue(0);
    lastPath() = r.path;
    if (!r.message.isEmpty())
        ui::msgBox(r.message, ui::Critical, r.title);
    else if (r.tampil == common::Tampil::NotOpened)
        common::tellNotOpened(r.path, QStringLiteral("Rekapitulasi Pemilih"));
    unload();
}
