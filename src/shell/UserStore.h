#pragma once
// The users and section passwords of desa.msg (`system`, `Key`, `Master`) and the password
// rules that every check of a typed password goes through. Stored passwords are verifiers;
// a plain value of an old file is accepted as it stands and replaced by its verifier at its
// first match. A table that cannot be read throws db::Error; callers count that as a check
// not met.

#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

namespace db {
class Database;
using DatabasePtr = std::shared_ptr<Database>;
}

// The file the store works on when none is given.
inline constexpr const char kDesaMsgFile[] = "desa.msg";

class UserStore {
public:
    // The sections of the gate, valued as their field of `Key`.
    enum Section : int { System = 0, Population = 1, Finance = 3, Tax = 4 };

    // A row of `system`: its rowid and every field by position (DesaSystem::...).
    struct User {
        long long id = -1;
        std::vector<QVariant> fields;
        QString text(int pos) const;      // null -> ""
        bool isNull(int pos) const;
    };

    explicit UserStore(db::DatabasePtr desaMsg);
    // desa.msg of the program folder; db::Error when it cannot be opened.
    static UserStore open();
    db::Database& database() const { return *db_; }
    db::DatabasePtr databasePtr() const { return db_; }

    // A new verifier with a fresh salt; std::runtime_error when the random source fails
    // (the write that asked for it must then not happen).
    static QString MakeVerifier(const QString& password);
    // Verifier: digest of typed with the stored salt equals the stored digest (a damaged
    // verifier matches nothing). Plain: equal character for character.
    static bool MatchPassword(const QString& stored, const QString& typed);
    static bool isVerifier(const QString& stored);

    // First row in table order whose user name equals `user` exactly and whose password
    // matches; a plain password found is replaced by its verifier before returning.
    std::optional<User> FindLoginUser(const QString& user, const QString& password);

    // Typed text against one section field of the `Key` row; a matching plain value is
    // replaced by its verifier. False when there is no `Key` row.
    bool CheckSectionPassword(Section section, const QString& typed);
    // Typed text = population password immediately followed by the register number (the
    // number compared without regard to letter case); an empty number never matches.
    bool CheckPopulationPasswordWithRegisterNumber(const QString& typed,
                                                   const QString& registerNumber);
    // A master password of the gate (DesaMaster::Umum, User1, User2): true when it is set
    // (not empty) and the typed text matches it.
    bool CheckMasterPassword(const QString& kode, const QString& typed);

    // Field 2 of the user row := verifier of the new password. db::Error when the row is gone.
    void SetUserPassword(long long userId, const QString& newPassword);
    // Field 3 of the user row (the desktop picture) := picture. db::Error when the row is gone.
    void SetUserPicture(long long userId, const QString& picture);
    // That field of the `Key` row := verifier of the new password.
    void SetSectionPassword(Section section, const QString& newPassword);
    // Keeps `Key` field 4 in step with the tax program's password: writes its verifier only
    // when the stored value does not already match; an empty one is kept empty. Returns true
    // when it wrote.
    bool SyncTaxPassword(const QString& taxPassword);

    // The first row, other than those of `except`, that holds the user name `name` (field 1,
    // exactly, as the login compares it) with a password that `password` matches. The login
    // takes the first row whose name and password fit, so a row that would come to hold a name
    // and password another one has already (added, or given them by a change) could never log
    // in as itself. Rows of one name with passwords of their own are users of their own. A write
    // that must not make such a twin asks this in its own transaction. db::Error when the table
    // cannot be read.
    std::optional<User> HolderOf(const QString& name, const QString& password,
                                 const std::vector<long long>& except = {});

    // Adds a user row (every field by position, DesaSystem::...) unless HolderOf finds its user
    // name (field 1) with `password`. The look and the insert are one transaction, so two lists
    // adding one user at once make one. Returns the user who is there already (nothing
    // written), or nothing once the row is added. db::Error when the write fails.
    std::optional<User> AddUser(const std::vector<QVariant>& row, const QString& password);

    // Every user row, in table order.
    std::vector<User> users() const;
    long long userCount() const;

private:
    bool checkKeyField(int field, const QString& typed);
    void setUserField(long long userId, int field, const QString& value);
    db::DatabasePtr db_;
};

// A password check that could not be carried out for another reason than a damaged or held
// file (those are told by ui::reportDamaged): it admits nobody, but nobody typed a wrong
// password either. "Kata Kunci tidak dapat diperiksa: <why>" under the caller's title.
void tellPasswordNotChecked(const QString& why, const QString& title);
