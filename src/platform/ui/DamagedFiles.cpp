#include "platform/ui/DamagedFiles.h"

#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>

namespace ui {
namespace {

// Messages shown since the program last returned to its event loop.
QStringList& shownThisTurn() {
    static QStringList shown;
    return shown;
}

int& quietDepth() {
    static int depth = 0;
    return depth;
}

}  // namespace

QuietDamage::QuietDamage() { ++quietDepth(); }
QuietDamage::~QuietDamage() { --quietDepth(); }

void reportDamaged(const db::DamagedFile& e) {
    if (quietDepth() > 0 || boxOpen()) return;
    const QString text = e.message();
    QStringList& shown = shownThisTurn();
    if (shown.contains(text)) return;
    if (shown.isEmpty() && QCoreApplication::instance())
        QTimer::singleShot(0, QCoreApplication::instance(), [] { shownThisTurn().clear(); });
    shown << text;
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
