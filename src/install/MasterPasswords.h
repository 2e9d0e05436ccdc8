#pragma once
// Changing or switching off a master password of the password gate (desa.msg `Master`),
// guarded by the system password (`Key` field 0).

#include <QString>
#include <QStringList>

namespace install {

enum class MasterChange {
    Changed,         // the new password is stored as a verifier
    Cleared,         // emptied: the master password admits nothing any more
    WrongPassword,   // the system password did not match; nothing written
    UnknownCode,     // no such master password; nothing written
    NoOffice,        // desa.msg is missing or unreadable; nothing written
};

// The codes of the master passwords, in the order they are delivered.
QStringList masterCodes();

// True when typed matches the system password of the office (an empty stored password
// matches nothing here).
bool systemPasswordMatches(const QString& programDir, const QString& typed);

// programDir: the office's program folder. An empty newPassword switches the master password
// off. A plain system password of an old file that matches is replaced by its verifier.
// Throws password::RandomError (nothing written) when no verifier can be made.
MasterChange setMasterPassword(const QString& programDir, const QString& kode,
                               const QString& systemPassword, const QString& newPassword,
                               int iterations = 0);

}  // namespace install
