/*
 * Checks and changes the passwords kept in desa.msg through one shared database handle. Login,
 * section, master and twin checks all end in MatchPassword, which passes the stored and the typed
 * text to the password module. Login and section checks also turn a matching plain value into a
 * verifier. The password setters make the new verifier before they start an edit, and cancel that
 * edit before passing a write error on.
 */
#include "shell/UserStore.h"

#include "common/LayoutsDesaMsg.h"
#include "common/Password.h"
#include "platform/db/Database.h"
#include "platform/db/InsertUnless.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Dialogs.h"

#include <algorithm>

namespace {

const QString kSystem = QString::fromUtf8(DesaSystem::Table);
const QString kKey = QString::fromUtf8(DesaKey::Table);
const QString kMaster = QString::fromUtf8(DesaMaster::Table);

// Replaces a plain value that has just matched by its verifier. A failure (no random bytes, a
// column too narrow in an old file, a locked file) leaves the plain value: it keeps working
// and is tried again at the next match.
void upgrade(db::Recordset& rs, int field, const QString& typed) {
    try {
        const QString verifier = UserStore::MakeVerifier(typed);
        rs.edit();
        rs.setField(field, verifier);
        rs.update();
    } catch (const std::exception&) {
        // Drops the half-made edit so the caller can go on with the row. The inner catch keeps a
        // second failure from turning a password that matched into an error.
        try { if (rs.editing()) rs.cancelUpdate(); } catch (...) {}
    }
}

}  // namespace

// A position outside the row reads as a null field does, here and in isNull(), so a short row
// gives empty text instead of an access past its end.
QString UserStore::User::text(int pos) const {
    return pos >= 0 && pos < int(fields.size()) ? db::asText(fields[pos]) : QString();
}

bool UserStore::User::isNull(int pos) const {
    return pos < 0 || pos >= int(fields.size()) || fields[pos].isNull();
}

UserStore::UserStore(db::DatabasePtr desaMsg) : db_(std::move(desaMsg)) {}

UserStore UserStore::open() {
    return UserStore(db::Database::open(sys::mapPath(QString::fromUtf8(kDesaMsgFile))));
}

QString UserStore::MakeVerifier(const QString& password) {
    return password::makeVerifier(password);
}

bool UserStore::MatchPassword(const QString& stored, const QString& typed) {
    return password::matchPassword(stored, typed);
}

bool UserStore::isVerifier(const QString& stored) {
    return password::isVerifier(stored);
}

std::optional<UserStore::User> UserStore::FindLoginUser(const QString& user,
                                                        const QString& password) {
    // An accepted login reads every field of its row: a table cut short is a damaged file,
    // never a user without picture, role or operator name.
    db_->require(layouts::desaSystem());
    db::Recordset rs(db_, kSystem);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        // The comparison is exact, so "Budi" and "BUDI" are different users.
        if (rs.text(DesaSystem::Pengguna) != user) continue;
        const QString stored = rs.text(DesaSystem::KataKunci);
        // A wrong password only passes over this row: a later row may hold the same name with
        // another password.
        if (!MatchPassword(stored, password)) continue;
        if (!isVerifier(stored)) upgrade(rs, DesaSystem::KataKunci, password);
        return User{rs.currentId(), rs.row()};
    }
    return std::nullopt;
}

// Looks at the first row of `Key` only. The upgrade has to follow the match, because only then is
// the typed text known to be the password.
bool UserStore::checkKeyField(int field, const QString& typed) {
    db::Recordset rs(db_, kKey);
    if (rs.empty()) return false;
    rs.moveFirst();
    const QString stored = rs.text(field);
    if (!MatchPassword(stored, typed)) return false;
    if (!isVerifier(stored)) upgrade(rs, field, typed);
    return true;
}

bool UserStore::CheckSectionPassword(Section section, const QString& typed) {
    // Section values are field positions, so the cast is the whole lookup: Tax reads field 4.
    // Renumbering the enum would check a different password.
    return checkKeyField(int(section), typed);
}

bool UserStore::CheckPopulationPasswordWithRegisterNumber(const QString& typed,
                                                          const QString& registerNumber) {
    // Without a register number the pair cannot be checked: refuse rather than let the
    // population password alone pass.
    if (registerNumber.isEmpty() || typed.size() < registerNumber.size()) return false;
    // The text is split from its end. With register number "3201", "rahasia3201" is cut at 11 - 4
    // = 7, and "rahasia" goes on to the field check.
    const qsizetype cut = typed.size() - registerNumber.size();
    if (typed.mid(cut).compare(registerNumber, Qt::CaseInsensitive) != 0) return false;
    return checkKeyField(DesaKey::Kependudukan, typed.left(cut));
}

bool UserStore::CheckMasterPassword(const QString& kode, const QString& typed) {
    // A file without this table counts as one with no master password set.
    if (!db_->hasTable(kMaster)) return false;
    const auto rows = db_->select(kMaster, db::Criteria::eq(DesaMaster::Kode, kode));
    for (const auto& row : rows) {
        const QString stored = db::asText(row.at(DesaMaster::Sandi));
        // An empty value switches the master password off; it never admits anything.
        if (!stored.isEmpty() && MatchPassword(stored, typed)) return true;
    }
    return false;
}

void UserStore::SetUserPassword(long long userId, const QString& newPassword) {
    setUserField(userId, DesaSystem::KataKunci, MakeVerifier(newPassword));
}

void UserStore::SetUserPicture(long long userId, const QString& picture) {
    setUserField(userId, DesaSystem::Gambar, picture);
}

// Finds the row by its rowid, which stays right when several users share a name. Reaching the end
// throws, so that a caller cannot take a missing row for a saved change.
void UserStore::setUserField(long long userId, int field, const QString& value) {
    db::Recordset rs(db_, kSystem);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        if (rs.currentId() != userId) continue;
        rs.edit();
        rs.setField(field, value);
        try {
            rs.update();
        } catch (...) {
            rs.cancelUpdate();
            throw;
        }
        return;
    }
    throw db::Error(QStringLiteral("Pemakai tidak ditemukan"));
}

void UserStore::SetSectionPassword(Section section, const QString& newPassword) {
    const QString verifier = MakeVerifier(newPassword);
    db::Recordset rs(db_, kKey);
    if (rs.empty()) throw db::Error(QStringLiteral("Tabel Key kosong"));
    rs.moveFirst();
    rs.edit();
    rs.setField(int(section), verifier);
    try {
        rs.update();
    } catch (...) {
        rs.cancelUpdate();
        throw;
    }
}

bool UserStore::SyncTaxPassword(const QString& taxPassword) {
    db::Recordset rs(db_, kKey);
    if (rs.empty()) return false;
    rs.moveFirst();
    // An empty tax password is kept empty (off): a verifier of "" would admit an empty entry.
    const QString stored = rs.text(DesaKey::Pajak);
    // A match leaves the file untouched. The stored text cannot be compared with a newly made
    // verifier instead, because a fresh salt makes each one different and every call would write.
    if (taxPassword.isEmpty() ? stored.isEmpty() : MatchPassword(stored, taxPassword)) return false;
    const QString verifier = taxPassword.isEmpty() ? QString() : MakeVerifier(taxPassword);
    rs.edit();
    rs.setField(DesaKey::Pajak, verifier);
    try {
        rs.update();
    } catch (...) {
        rs.cancelUpdate();
        throw;
    }
    return true;
}

std::optional<UserStore::User> UserStore::HolderOf(const QString& name, const QString& password,
                                                   const std::vector<long long>& except) {
    db::Recordset rs(db_, kSystem, db::Criteria::eq(DesaSystem::Pengguna, name));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        // A caller changing a user passes that user's own rowid here, or the search could report
        // the row as its own twin.
        if (std::find(except.begin(), except.end(), rs.currentId()) != except.end()) continue;
        if (MatchPassword(rs.text(DesaSystem::KataKunci), password)) return User{rs.currentId(), rs.row()};
    }
    return std::nullopt;
}

std::optional<UserStore::User> UserStore::AddUser(const std::vector<QVariant>& row, const QString& password) {
    // at() throws when the row is too short to hold a name, before anything is looked up or
    // written.
    const QString name = db::asText(row.at(DesaSystem::Pengguna));
    // The password is passed as typed text, since HolderOf has to match it against stored
    // verifiers.
    return db::insertUnless(*db_, kSystem, row, [&] { return HolderOf(name, password); });
}

// Each User keeps its own copy of the fields, so the list stays usable after the recordset is
// gone.
std::vector<UserStore::User> UserStore::users() const {
    std::vector<User> out;
    db::Recordset rs(db_, kSystem);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) out.push_back(User{rs.currentId(), rs.row()});
    return out;
}

long long UserStore::userCount() const {
    return db_->count(kSystem);
}

// An empty reason gives the sentence without its colon, for callers that caught something carrying
// no message.
void tellPasswordNotChecked(const QString& why, const QString& title) {
    ui::msgBox(why.isEmpty() ? QStringLiteral("Kata Kunci tidak dapat diperiksa")
                             : QStringLiteral("Kata Kunci tidak dapat diperiksa: %1").arg(why),
               ui::Critical, title);
}
