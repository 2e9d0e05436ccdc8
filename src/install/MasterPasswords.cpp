/*
 * Checks the system password kept in desa.msg and, once it matches, stores or empties one master
 * password there. setMasterPassword runs in a fixed order: read the stored system password,
 * compare it, check the code, make the verifiers, then write everything in one transaction. Each
 * refusal returns before the first write. A damaged database file is passed on as an exception
 * instead of being turned into a result.
 */
#include "install/MasterPasswords.h"

#include "common/Layouts.h"
#include "common/Password.h"
#include "install/Delivered.h"
#include "platform/db/Database.h"

#include <QFileInfo>

namespace install {

// Also the list of codes setMasterPassword accepts: the delivered defaults, then two more that are
// not among them.
QStringList masterCodes() {
    QStringList codes;
    for (const MasterDefault& m : masterDefaults()) codes << QString::fromUtf8(m.kode);
    codes << QString::fromUtf8(DesaMaster::KunciPajak) << QString::fromUtf8(DesaMaster::LoginPbb);
    return codes;
}

// False also covers a file that cannot be opened and a key table without rows, so it does not
// prove that the typed text was wrong.
bool systemPasswordMatches(const QString& programDir, const QString& typed) {
    try {
        db::DatabasePtr d =
            db::Database::open(programDir + QLatin1Char('/') + QString::fromUtf8(dbfile::DesaMsg));
        const auto key = d->select(DesaKey::Table, {}, {}, 1);
        if (key.empty()) return false;
        const QString stored = db::asText(key[0][DesaKey::Sistem]);
        return !stored.isEmpty() && password::matchPassword(stored, typed);
    } catch (const db::DamagedFile&) {
        throw;   // told as such, never taken for a wrong password
    } catch (const db::Error&) {
        return false;
    }
}

// Only opening and reading turn a db::Error into NoOffice; one raised during the later writes
// reaches the caller.
MasterChange setMasterPassword(const QString& programDir, const QString& kode,
                               const QString& systemPassword, const QString& newPassword,
                               int iterations) {
    const QString path = programDir + QLatin1Char('/') + QString::fromUtf8(dbfile::DesaMsg);
    if (!QFileInfo(path).isFile()) return MasterChange::NoOffice;
    db::DatabasePtr d;
    QString stored;
    try {
        d = db::Database::open(path);
        const auto key = d->select(DesaKey::Table, {}, {}, 1);
        if (key.empty()) return MasterChange::NoOffice;
        stored = db::asText(key[0][DesaKey::Sistem]);
    } catch (const db::DamagedFile&) {
        throw;   // the caller shows which file lacks what
    } catch (const db::Error&) {
        return MasterChange::NoOffice;
    }

    // An empty system password guards nothing, so it cannot open this door either.
    if (stored.isEmpty() || !password::matchPassword(stored, systemPassword))
        return MasterChange::WrongPassword;
    // Comes after the password check, so a caller with both a wrong password and an unknown code
    // gets WrongPassword and learns nothing about the codes.
    if (!masterCodes().contains(kode)) return MasterChange::UnknownCode;

    // Verifiers are made before anything is written, so a failing random source writes nothing.
    const QString master = newPassword.isEmpty() ? QString()
                                                 : password::makeVerifier(newPassword, iterations);
    // The typed password has just matched the stored plain text, so a verifier made from it stands
    // for the same password. Empty means the stored value already is a verifier and stays as it
    // is.
    const QString upgraded = password::isVerifier(stored)
                                 ? QString()
                                 : password::makeVerifier(systemPassword, iterations);

    db::Transaction tx(*d);
    if (!d->hasTable(DesaMaster::Table)) d->createTable(layouts::desaMaster());
    // A missing row is added with just its code; the update below then sets the password the same
    // way for old and new rows.
    if (d->count(DesaMaster::Table, db::Criteria::eq(DesaMaster::Kode, kode)) == 0) {
        std::vector<QVariant> row(DesaMaster::FieldCount);
        row[DesaMaster::Kode] = kode;
        d->insert(DesaMaster::Table, row);
    }
    d->update(DesaMaster::Table, db::Criteria::eq(DesaMaster::Kode, kode),
              {{DesaMaster::Sandi, master}});
    // Happens when a master password is cleared too, not only when one is set.
    if (!upgraded.isEmpty())
        d->update(DesaKey::Table, {}, {{DesaKey::Sistem, upgraded}});
    tx.commit();
    return newPassword.isEmpty() ? MasterChange::Cleared : MasterChange::Changed;
}

}  // namespace install
