/*
 * Joins a picture's name and kind with a dot and makes of them a path to write, a name to store or
 * a path to show. targetPath is the strictest, with its own character rule and the list of kinds;
 * storedName accepts any single file name, and shownPath leaves the tests to photofolder. Refusals
 * come back as texts for the user.
 */
#include "common/PictureTarget.h"

#include "common/Layouts.h"
#include "common/Lists.h"
#include "common/PhotoFolder.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Dialogs.h"

namespace residentphoto {
namespace {

bool plainName(const QString& name) {
    if (name.isEmpty()) return false;
    // Only ASCII letters count, so an accented letter is refused. A dot is refused too, which
    // leaves targetPath's file name with just the one it adds.
    for (QChar c : name) {
        const bool ok = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                        (c >= u'0' && c <= u'9') || c == u'-' || c == u'_';
        if (!ok) return false;
    }
    return true;
}

}  // namespace

QStringList fileKinds() {
    try {
        auto d = db::Database::open(sys::mapPath(QString::fromLatin1(dbfile::Setting)));
        return ui::listEntries(*d, lists::existensiFile());
    } catch (const std::exception&) {
        // With an empty list targetPath refuses every kind, so an unreadable settings file means
        // no picture path is given.
        return {};
    }
}

QString targetPath(const QString& folder, const QString& name, const QString& kind,
                   const QStringList& kinds, QString* why) {
    auto refuse = [why](const QString& text) {
        if (why) *why = text;
        return QString();
    };
    if (!plainName(name))
        return refuse(QStringLiteral("Nama file \"") + name +
                      QStringLiteral("\" hanya boleh berisi huruf, angka, \"-\" dan \"_\""));
    // File kinds are matched without regard to case: "jpg" is the list's "JPG".
    if (!plainName(kind) || !kinds.contains(kind, Qt::CaseInsensitive))
        return refuse(QStringLiteral("Jenis file \"") + kind +
                      QStringLiteral("\" tidak ada dalam daftar Existensi File"));
    if (folder.trimmed().isEmpty())
        return refuse(QStringLiteral("Folder foto belum ditentukan"));
    // This why hides the parameter of the same name, but refuse captured the caller's pointer and
    // still writes there.
    if (const QString why = photofolder::choiceRefusal(folder); !why.isEmpty()) return refuse(why);
    // The folder has just passed choiceRefusal, so it lies in the office and not behind a link.
    const QString dir = photofolder::storedFolder(folder);
    const QString path = sys::safeJoin(dir, name + u'.' + kind);
    if (path.isEmpty())
        return refuse(QStringLiteral("File harus berada di dalam folder foto ") + folder);
    return path;
}

QString storedName(const QString& name, const QString& kind) {
    // Half a name is not stored: "foto" without a kind would become "foto.", which namesNoFile
    // counts as no file.
    if (name.trimmed().isEmpty() || kind.trimmed().isEmpty()) return {};
    const QString stored = name + u'.' + kind;
    return photofolder::isSingleName(stored) ? stored : QString();
}

QString nameRefusal(const QString& name, const QString& kind) {
    // Nothing is refused here, though storedName is empty as well: there was no complete name to
    // lose.
    if (name.trimmed().isEmpty() || kind.trimmed().isEmpty()) return {};
    return photofolder::nameRefusal(name + u'.' + kind);
}

void tellUnstoredNames(const QStringList& refused) {
    if (refused.isEmpty()) return;
    ui::msgBox(QStringLiteral("Data tersimpan, tetapi nama file foto dan tanda tangan berikut tidak disimpan:\r\n") +
                   refused.join(QStringLiteral("\r\n")),
               ui::Exclamation | ui::OKOnly, QStringLiteral("PERINGATAN !"));
}

bool namesNoFile(const QString& stored) {
    const QString s = stored.trimmed();
    // "foto." and ".jpg" lack one half and name no file. "foto" has no dot, so lastIndexOf gives
    // -1 and it counts as a file name.
    return s.isEmpty() || s.endsWith(u'.') || s.lastIndexOf(u'.') == 0;
}

QString shownPath(const QString& folder, const QString& name, const QString& kind) {
    return photofolder::storedFile(folder, name + u'.' + kind);
}

}  // namespace residentphoto
