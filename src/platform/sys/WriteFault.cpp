/*
 * Sorts a system error number into a small set of write faults and words each one in Indonesian
 * for the user. writeFailure pairs the fault with the path, and reason() looks at the disk when it
 * is called, so its text follows the file's state at that moment. Removed, Link and Unread never
 * come out of faultOf.
 */
#include "platform/sys/WriteFault.h"

#include <QDir>
#include <QFileInfo>

#include "platform/sys/Links.h"
#include "platform/sys/Paths.h"

#include <cerrno>

namespace sys {

WriteFault faultOf(int errorNumber) {
    switch (errorNumber) {
    case 0:
    case EEXIST: return WriteFault::None;   // a name another file has: no fault of the disk
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return WriteFault::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS: return WriteFault::NotWritable;
    case EBUSY:
    case ETXTBSY: return WriteFault::Held;
    default: return WriteFault::Other;
    }
}

WriteFailure writeFailure(int errorNumber, const QString& path) {
    return WriteFailure{faultOf(errorNumber), path};
}

QString WriteFailure::reason() const {
    const QFileInfo fi(path);
    switch (fault) {
    case WriteFault::DiskFull: return QStringLiteral("disk penuh");
    case WriteFault::NotWritable:
        // A file of its own that takes no writing, else its folder.
        if (fi.isFile() && !fi.isWritable())
            return QStringLiteral("berkas %1 hanya dapat dibaca").arg(fi.fileName());
        // Also reached when the file does not exist yet, as isFile() is then false and the folder
        // is named.
        return shownFolder(fi.absolutePath()) + QStringLiteral(" tidak dapat ditulisi");
    case WriteFault::Held: return QStringLiteral("berkas %1 sedang dipakai program lain").arg(fi.fileName());
    case WriteFault::Removed:
        return QStringLiteral("berkas %1 dihapus atau dipindahkan sebelum selesai ditulis").arg(fi.fileName());
    case WriteFault::Link: return linkLeft(path, QStringLiteral("disalin"));
    case WriteFault::Unread:
        return QStringLiteral("berkas %1 tidak dapat dibaca saat ini: disk tidak dapat membacanya").arg(fi.fileName());
    case WriteFault::Other: return QStringLiteral("disk gagal menulisnya");
    case WriteFault::None: break;
    }
    // Reached for None, which breaks out of the switch.
    return {};
}

}  // namespace sys
