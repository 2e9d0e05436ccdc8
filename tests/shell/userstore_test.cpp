// The users and section passwords of desa.msg: verifiers, the upgrade of plain values of old
// files, exact user names, duplicates, the register-number pair and the tax password sync.

#include "shell/UserStore.h"
#include "shella_office.h"

namespace shella {
namespace {

class UserStoreTest : public Office {
protected:
    void SetUp() override {
        Office::SetUp();
        store = std::make_unique<UserStore>(UserStore::open());
    }
    void TearDown() override {
        store.reset();
        password::setRandomSource({});
        Office::TearDown();
    }
    QString storedPassword(long long id) const {
        for (const auto& u : store->users())
            if (u.id == id) return u.text(DesaSystem::KataKunci);
        return QStringLiteral("<none>");
    }
    std::unique_ptr<UserStore> store;
};

TEST_F(UserStoreTest, VerifiersHaveFreshSaltsAndMatchOnlyTheirPassword) {
    const QString a = UserStore::MakeVerifier(QStringLiteral("Kunci 1"));
    const QString b = UserStore::MakeVerifier(QStringLiteral("Kunci 1"));
    EXPECT_NE(a, b);
    EXPECT_TRUE(UserStore::isVerifier(a));
    EXPECT_TRUE(UserStore::MatchPassword(a, QStringLiteral("Kunci 1")));
    EXPECT_TRUE(UserStore::MatchPassword(b, QStringLiteral("Kunci 1")));
    EXPECT_FALSE(UserStore::MatchPassword(a, QStringLiteral("kunci 1")));
    EXPECT_FALSE(UserStore::MatchPassword(a, QStringLiteral("Kunci 1 ")));
    // Plain values compare exactly; an empty stored value is no password and matches nothing.
    EXPECT_TRUE(UserStore::MatchPassword(QStringLiteral("abc"), QStringLiteral("abc")));
    EXPECT_FALSE(UserStore::MatchPassword(QStringLiteral("abc"), QStringLiteral("ABC")));
    EXPECT_FALSE(UserStore::MatchPassword(QString(), QString()));
    EXPECT_FALSE(UserStore::MatchPassword(QString(), QStringLiteral(" ")));
    // A damaged verifier matches nothing, not even its own text.
    const QString damaged = QString::fromUtf8(password::Marker) + QStringLiteral("1000$@@@$###");
    EXPECT_FALSE(UserStore::MatchPassword(damaged, damaged));
    EXPECT_FALSE(UserStore::MatchPassword(damaged, QString()));
}

TEST_F(UserStoreTest, TheInstalledUserLogsInWithExactNameOnly) {
    const auto found = store->FindLoginUser(QString::fromUtf8(TempOffice::User),
                                            QString::fromUtf8(TempOffice::Password));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->text(DesaSystem::Pengguna), QString::fromUtf8(TempOffice::User));
    EXPECT_FALSE(store->FindLoginUser(QStringLiteral("Admin"), QString::fromUtf8(TempOffice::Password)));
    EXPECT_FALSE(store->FindLoginUser(QStringLiteral("admin "), QString::fromUtf8(TempOffice::Password)));
    EXPECT_FALSE(store->FindLoginUser(QString::fromUtf8(TempOffice::User), QStringLiteral("salah")));
}

TEST_F(UserStoreTest, APlainPasswordLogsInAndIsReplacedByItsVerifierOnce) {
    addUser(QStringLiteral("lama"), QStringLiteral("sandi lama"));
    const auto first = store->FindLoginUser(QStringLiteral("lama"), QStringLiteral("sandi lama"));
    ASSERT_TRUE(first);
    const QString upgraded = storedPassword(first->id);
    EXPECT_TRUE(UserStore::isVerifier(upgraded));
    EXPECT_TRUE(UserStore::MatchPassword(upgraded, QStringLiteral("sandi lama")));

    const auto second = store->FindLoginUser(QStringLiteral("lama"), QStringLiteral("sandi lama"));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->id, first->id);
    EXPECT_EQ(storedPassword(first->id), upgraded) << "a verifier is not made again";
    // A refused try does not touch a plain value.
    addUser(QStringLiteral("lain"), QStringLiteral("xyz"));
    EXPECT_FALSE(store->FindLoginUser(QStringLiteral("lain"), QStringLiteral("XYZ")));
    EXPECT_EQ(db::asText(users().back()[DesaSystem::KataKunci]), QStringLiteral("xyz"));
}

TEST_F(UserStoreTest, RowsWithTheSameNameEachLogInWithTheirOwnPassword) {
    addUser(QStringLiteral("kasir"), UserStore::MakeVerifier(QStringLiteral("satu")), {}, QStringLiteral("Ani"));
    addUser(QStringLiteral("kasir"), UserStore::MakeVerifier(QStringLiteral("dua")), {}, QStringLiteral("Budi"));
    const auto a = store->FindLoginUser(QStringLiteral("kasir"), QStringLiteral("satu"));
    const auto b = store->FindLoginUser(QStringLiteral("kasir"), QStringLiteral("dua"));
    ASSERT_TRUE(a && b);
    EXPECT_NE(a->id, b->id);
    EXPECT_EQ(a->text(DesaSystem::Operator), QStringLiteral("Ani"));
    EXPECT_EQ(b->text(DesaSystem::Operator), QStringLiteral("Budi"));
}

TEST_F(UserStoreTest, SectionPasswordsMatchTheirOwnFieldAndPlainOnesAreUpgraded) {
    setKey(DesaKey::Keuangan, QStringLiteral("uang"));
    EXPECT_FALSE(store->CheckSectionPassword(UserStore::Finance, QStringLiteral("Uang")));
    EXPECT_EQ(db::asText(keyRow()[DesaKey::Keuangan]), QStringLiteral("uang"));
    EXPECT_TRUE(store->CheckSectionPassword(UserStore::Finance, QStringLiteral("uang")));
    const QString stored = db::asText(keyRow()[DesaKey::Keuangan]);
    EXPECT_TRUE(UserStore::isVerifier(stored));
    EXPECT_TRUE(store->CheckSectionPassword(UserStore::Finance, QStringLiteral("uang")));
    EXPECT_FALSE(store->CheckSectionPassword(UserStore::System, QStringLiteral("uang")));

    store->SetSectionPassword(UserStore::System, QStringLiteral("baru"));
    EXPECT_TRUE(UserStore::isVerifier(db::asText(keyRow()[DesaKey::Sistem])));
    EXPECT_TRUE(store->CheckSectionPassword(UserStore::System, QStringLiteral("baru")));
    EXPECT_FALSE(store->CheckSectionPassword(UserStore::System, QString::fromUtf8(TempOffice::Password)));
}

TEST_F(UserStoreTest, PopulationPasswordFollowedByTheRegisterNumber) {
    setKey(DesaKey::Kependudukan, UserStore::MakeVerifier(QStringLiteral("pend")));
    struct Case { const char* typed; const char* number; bool admitted; };
    const Case cases[] = {
        {"pend0012", "0012", true},
        {"pend", "0012", false},
        {"pend0013", "0012", false},
        {"PEND0012", "0012", false},      // the password's letter case counts
        {"penda12", "A12", true},         // the number's does not
        {"pend0012", "", false},          // no register number: nothing to check against
        {"0012", "0012", false},
        {"xpend0012", "0012", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(store->CheckPopulationPasswordWithRegisterNumber(QString::fromUtf8(c.typed),
                                                                   QString::fromUtf8(c.number)),
                  c.admitted)
            << c.typed << " / " << c.number;
}

TEST_F(UserStoreTest, APlainPopulationPasswordIsUpgradedByTheRegisterNumberCheck) {
    setKey(DesaKey::Kependudukan, QStringLiteral("pend"));
    EXPECT_TRUE(store->CheckPopulationPasswordWithRegisterNumber(QStringLiteral("pend0012"), QStringLiteral("0012")));
    EXPECT_TRUE(UserStore::isVerifier(db::asText(keyRow()[DesaKey::Kependudukan])));
    EXPECT_TRUE(store->CheckSectionPassword(UserStore::Population, QStringLiteral("pend")));
}

TEST_F(UserStoreTest, TaxPasswordSyncWritesOnlyWhenItNoLongerMatches) {
    setKey(DesaKey::Pajak, UserStore::MakeVerifier(QStringLiteral("pajak lama")));
    EXPECT_TRUE(store->SyncTaxPassword(QStringLiteral("pajak baru")));
    const QString after = db::asText(keyRow()[DesaKey::Pajak]);
    EXPECT_TRUE(UserStore::MatchPassword(after, QStringLiteral("pajak baru")));
    EXPECT_FALSE(store->SyncTaxPassword(QStringLiteral("pajak baru")));
    EXPECT_EQ(db::asText(keyRow()[DesaKey::Pajak]), after);
    EXPECT_TRUE(store->CheckSectionPassword(UserStore::Tax, QStringLiteral("pajak baru")));
    EXPECT_FALSE(store->CheckSectionPassword(UserStore::Tax, QStringLiteral("pajak lama")));
}

TEST_F(UserStoreTest, AnEmptyTaxPasswordIsKeptInStepAsEmptyNotAsAPassword) {
    // The tax program without a password switches the tax section off; it never becomes a
    // verifier that an empty entry would pass.
    setKey(DesaKey::Pajak, UserStore::MakeVerifier(QStringLiteral("pajak lama")));
    EXPECT_TRUE(store->SyncTaxPassword(QString()));
    EXPECT_TRUE(db::asText(keyRow()[DesaKey::Pajak]).isEmpty());
    EXPECT_FALSE(store->SyncTaxPassword(QString())) << "no second write";
    EXPECT_FALSE(store->CheckSectionPassword(UserStore::Tax, QString()));
    EXPECT_FALSE(store->CheckSectionPassword(UserStore::Tax, QStringLiteral("pajak lama")));
}

TEST_F(UserStoreTest, AFailedRandomSourceWritesNothing) {
    const QString before = db::asText(keyRow()[DesaKey::Sistem]);
    password::setRandomSource([](unsigned char*, int) { return false; });
    EXPECT_THROW(store->SetSectionPassword(UserStore::System, QStringLiteral("baru")), std::exception);
    const long long id = store->users().front().id;
    const QString userBefore = storedPassword(id);
    EXPECT_THROW(store->SetUserPassword(id, QStringLiteral("baru")), std::exception);
    EXPECT_EQ(db::asText(keyRow()[DesaKey::Sistem]), before);
    EXPECT_EQ(storedPassword(id), userBefore);
    // A plain value that matched stays plain (and keeps working) when no verifier can be made.
    setKey(DesaKey::Keuangan, QStringLiteral("uang"));
    EXPECT_TRUE(store->CheckSectionPassword(UserStore::Finance, QStringLiteral("uang")));
    EXPECT_EQ(db::asText(keyRow()[DesaKey::Keuangan]), QStringLiteral("uang"));
}

TEST_F(UserStoreTest, SetUserPasswordStoresAVerifier) {
    const long long id = store->users().front().id;
    store->SetUserPassword(id, QStringLiteral("ganti"));
    EXPECT_TRUE(UserStore::isVerifier(storedPassword(id)));
    EXPECT_TRUE(store->FindLoginUser(QString::fromUtf8(TempOffice::User), QStringLiteral("ganti")));
    EXPECT_FALSE(store->FindLoginUser(QString::fromUtf8(TempOffice::User), QString::fromUtf8(TempOffice::Password)));
    EXPECT_THROW(store->SetUserPassword(id + 1000, QStringLiteral("x")), db::Error);
}

TEST_F(UserStoreTest, MasterPasswordsAreDeliveredAsVerifiersAndCanBeSwitchedOff) {
    auto desa = open(dbfile::DesaMsg);
    for (const auto& row : desa->select(QString::fromUtf8(DesaMaster::Table))) {
        // The tax key word and the tax program's master login are delivered switched off.
        if (db::asText(row[DesaMaster::Kode]) == QLatin1String(DesaMaster::KunciPajak) ||
            db::asText(row[DesaMaster::Kode]) == QLatin1String(DesaMaster::LoginPbb)) {
            EXPECT_EQ(db::asText(row[DesaMaster::Sandi]), QString());
            continue;
        }
        EXPECT_TRUE(UserStore::isVerifier(db::asText(row[DesaMaster::Sandi])))
            << db::asText(row[DesaMaster::Kode]).toStdString();
    }
    EXPECT_TRUE(store->CheckMasterPassword(QString::fromUtf8(DesaMaster::Umum), QStringLiteral("%71")));
    EXPECT_TRUE(store->CheckMasterPassword(QString::fromUtf8(DesaMaster::User1), QStringLiteral("pINTU mASUKAN")));
    EXPECT_TRUE(store->CheckMasterPassword(QString::fromUtf8(DesaMaster::User2), QStringLiteral("%71&")));
    EXPECT_FALSE(store->CheckMasterPassword(QString::fromUtf8(DesaMaster::User1), QStringLiteral("%71")));
    desa->update(QString::fromUtf8(DesaMaster::Table),
                 db::Criteria::eq(DesaMaster::Kode, QString::fromUtf8(DesaMaster::Umum)),
                 {{DesaMaster::Sandi, QString()}});
    EXPECT_FALSE(store->CheckMasterPassword(QString::fromUtf8(DesaMaster::Umum), QStringLiteral("%71")));
    EXPECT_FALSE(store->CheckMasterPassword(QString::fromUtf8(DesaMaster::Umum), QString()));
}

}  // namespace
}  // namespace shella
