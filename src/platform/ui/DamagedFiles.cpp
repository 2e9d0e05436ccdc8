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
    forgetToldInThisAction();
}

namespace {

// What a failure that is no damage is told by, once in one action: the file the disk cannot read
// now, or the words of any other failure.
QString toldBy(const std::exception& e) {
    if (const auto* u = dynamic_cast<const db::Unreadable*>(&e)) return u->file();
    return QString::fromUtf8(e.what());
}

// Whether `key` was told in this action; it counts as told from now.
bool toldThisTurn(const QString& key) {
    QStringList& shown = shownThisTurn();
    if (shown.contains(key, Qt::CaseInsensitive)) return true;
    if (shown.isEmpty()) afterAction([] { shownThisTurn().clear(); });
    shown << key;
    return false;
}

}  // namespace

void reportNotRead(const QString& lead, const std::exception& e, const QString& title) {
    if (reportIfDamaged(e)) return;
    if (quietDepth() > 0 || boxOpen() || toldInThisAction(QString::fromUtf8(e.what())) || toldThisTurn(toldBy(e)))
        return;
    msgBox(lead + QString::fromUtf8(e.what()), Critical | OKOnly, title);
}

bool readOrTell(const QString& lead, const QString& title, const std::function<void()>& read) {
    try {
        read();
        return true;
    } catch (const std::exception& e) {
        reportNotRead(lead, e, title);
    }
    return false;
}

void reportUnreadable(const std::exception& e) {
    if (reportIfDamaged(e)) return;
    if (quietDepth() > 0 || boxOpen() || unreadableThisTurn()) return;
    // A file the disk cannot read, told already by a step of this action (a write it refused, a
    // number not proposed from it), is not told again for its list.
    if (dynamic_cast<const db::Unreadable*>(&e) &&
        (toldInThisAction(QString::fromUtf8(e.what())) || toldThisTurn(toldBy(e))))
        return;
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
