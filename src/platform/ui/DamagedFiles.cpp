#include "platform/ui/DamagedFiles.h"

#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>
#include <QStringList>
#include <QThread>
#include <QTimer>

namespace ui {
namespace {

// The files told since the program last returned to its event loop.
QStringList& shownThisTurn() {
    static QStringList shown;
    return shown;
}

int& quietDepth() {
    static int depth = 0;
    return depth;
}

// The messages are forgotten once the program is back in the event loop the action ran from.
// A message box runs a loop of its own: the box of the first report is no end of the action,
// so the places after it that read the same file tell nothing again.
void forgetWhenBack(int level) {
    QCoreApplication* app = QCoreApplication::instance();
    if (app && (QThread::currentThread()->loopLevel() > level || boxOpen())) {
        QTimer::singleShot(20, app, [level] { forgetWhenBack(level); });
        return;
    }
    shownThisTurn().clear();
}

}  // namespace

QuietDamage::QuietDamage() { ++quietDepth(); }
QuietDamage::~QuietDamage() { --quietDepth(); }

void reportDamaged(const db::DamagedFile& e) {
    if (quietDepth() > 0 || boxOpen()) return;
    // One message per file in one action: the places after the first that read the same file
    // (other tables of it, too) tell nothing new.
    const QString text = e.message();
    QStringList& shown = shownThisTurn();
    if (shown.contains(e.file(), Qt::CaseInsensitive)) return;
    if (shown.isEmpty() && QCoreApplication::instance()) {
        const int level = QThread::currentThread()->loopLevel();
        QTimer::singleShot(0, QCoreApplication::instance(), [level] { forgetWhenBack(level); });
    }
    shown << e.file();
    msgBox(text, Critical, QStringLiteral("Berkas data"));
}

void forgetReportedDamage() { shownThisTurn().clear(); }

bool reportIfDamaged(const std::exception& e) {
    const auto* damaged = dynamic_cast<const db::DamagedFile*>(&e);
    if (!damaged) return false;
    reportDamaged(*damaged);
    return true;
}

bool reportIfDamaged() {
    try {
        throw;
    } catch (const db::DamagedFile& e) {
        reportDamaged(e);
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace ui
