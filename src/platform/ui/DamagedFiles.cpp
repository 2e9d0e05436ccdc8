#include "platform/ui/DamagedFiles.h"

#include "platform/db/Database.h"
#include "platform/ui/AfterAction.h"
#include "platform/ui/Dialogs.h"

#include <QStringList>

namespace ui {
namespace {

// The files told since the program last returned to its event loop.
QStringList& shownThisTurn() {
    static QStringList shown;
    return shown;
}

// Whether a list that cannot be read again was told since the program last returned to its
// event loop.
bool& unreadableThisTurn() {
    static bool told = false;
    return told;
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
    // One message per file in one action: the places after the first that read the same file
    // (other tables of it, too) tell nothing new.
    const QString text = e.message();
    QStringList& shown = shownThisTurn();
    if (shown.contains(e.file(), Qt::CaseInsensitive)) return;
    // The messages are forgotten once the action is over. A message box runs a loop of its own:
    // the box of the first report is no end of the action, so the places after it that read the
    // same file tell nothing again.
    if (shown.isEmpty()) afterAction([] { shownThisTurn().clear(); });
    shown << e.file();
    msgBox(text, Critical, QStringLiteral("Berkas data"));
}

void forgetReportedDamage() {
    shownThisTurn().clear();
    unreadableThisTurn() = false;
}

void reportUnreadable(const std::exception& e) {
    if (reportIfDamaged(e)) return;
    if (quietDepth() > 0 || boxOpen() || unreadableThisTurn()) return;
    unreadableThisTurn() = true;
    afterAction([] { unreadableThisTurn() = false; });
    msgBox(QStringLiteral("Daftar tidak dapat dibaca lagi; isinya tidak ditampilkan sampai berkasnya dapat dibaca:\n") +
               QString::fromUtf8(e.what()),
           Critical, QStringLiteral("PERINGATAN"));
}

bool readAgain(const std::function<void()>& read) {
    try {
        read();
        return true;
    } catch (const std::exception& e) {
        reportUnreadable(e);
    }
    return false;
}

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
