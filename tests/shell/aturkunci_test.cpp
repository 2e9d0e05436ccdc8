// The section passwords: nothing shown, what closing stores, and the tax password that follows
// the tax payment program's user (written once per change).

#include <QFile>
#include <QLineEdit>

#include "common/LayoutsNjop.h"
#include "shell/Frm_aturkunci1.h"
#include "common/Tunggu_Sebentar.h"
#include "shell/UserStore.h"
#include "shella_office.h"

namespace shella {
namespace {

// Drives the section-password form against the database files of the fixture's office and checks
// what is stored afterwards as well as what is shown. A test opens the form, types into its boxes,
// may make the form active again, and unloads it; unloading stores the typed passwords, while
// opening and activating bring the tax section in step with the tax program's user. The files are
// the shared state: SetUp must seed the tax user before the form opens, and keyRow(), taxUser()
// and check() read the outcome back. Messages raised on the way are collected in boxes.
class SectionPasswords : public Office {
protected:
    void SetUp() override {
        Office::SetUp();
        // The tax payment program's users; the installer does not deliver this file (yet).
        QFile::remove(office->path(QString::fromUtf8(dbfile::NjopSystem)));
        // The file was removed just before, so this open has to create it, and createTable meets
        // no table from an earlier setup.
        auto njop = db::Database::open(office->path(QString::fromUtf8(dbfile::NjopSystem)), true);
        njop->createTable(layouts::njopSystem());
        // Fields that are not set below stay null QVariants.
        std::vector<QVariant> row(NjopSystem::FieldCount);
        row[NjopSystem::User] = QStringLiteral("pbb");
        // Plain text on purpose: the tests can then tell a password left alone from one that the
        // form replaced by a verifier.
        row[NjopSystem::Code] = QStringLiteral("pajak lama");
        // A marker outside the password fields, read back later to show that a password change
        // updates the row and does not rebuild it.
        row[NjopSystem::CetakKwitansi] = 1;
        njop->insert(QString::fromUtf8(NjopSystem::Table), row);
    }

    // Opens the file anew on each call, so it sees what the form has written. It needs at least
    // one row, as at(0) has nothing to return otherwise.
    std::vector<QVariant> taxUser() const {
        return open(dbfile::NjopSystem)->select(QString::fromUtf8(NjopSystem::Table), {}, {}, 1).at(0);
    }
    Frm_aturkunci1* openForm() {
        // A form unloaded earlier in the same test may still await deletion; flushing it first
        // makes the next use start with a fresh form.
        ui::flushDeletedForms();
        auto* f = forms::get<Frm_aturkunci1>();
        f->show();
        return f;
    }
    // Another form in front and back again: the form becomes active once more.
    static void reactivate(Frm_aturkunci1* f) {
        forms::get<Tunggu_Sebentar>()->show();
        forms::unload<Tunggu_Sebentar>();
        f->activate();
    }
    static bool check(UserStore::Section s, const char* typed) {
        // The store is opened for each check, so the answer comes from the file and not from a
        // state kept since before the form wrote.
        return UserStore::open().CheckSectionPassword(s, QString::fromUtf8(typed));
    }
};

TEST_F(SectionPasswords, NothingStoredIsShown) {
    auto* f = openForm();
    EXPECT_EQ(f->caption(), QStringLiteral("Pengaturan kunci pengguna"));
    for (QLineEdit* b : {f->Text1, f->Text2, f->Text3, f->Text5}) {
        EXPECT_TRUE(b->text().isEmpty()) << b->objectName().toStdString();
        EXPECT_EQ(b->echoMode(), QLineEdit::Password);
    }
    // The user's name is no secret and is the one stored value the form shows.
    EXPECT_EQ(f->Text4->text(), QStringLiteral("pbb"));
}

TEST_F(SectionPasswords, OpeningAndClosingWithoutTypingChangesNoPassword) {
    // Taken before the form opens, because opening already writes the tax section. That is also
    // why the tax field is missing from the comparison loop below.
    const auto before = keyRow();
    auto* f = openForm();
    // The tax section follows the tax program's password, written once.
    const QString tax = db::asText(keyRow()[DesaKey::Pajak]);
    EXPECT_TRUE(UserStore::MatchPassword(tax, QStringLiteral("pajak lama")));
    reactivate(f);
    // The stored text is compared, not just the password: a password that still matches would not
    // reveal that it had been written again.
    EXPECT_EQ(db::asText(keyRow()[DesaKey::Pajak]), tax) << "no second write";
    EXPECT_TRUE(f->unload());
    const auto after = keyRow();
    for (int field : {DesaKey::Sistem, DesaKey::Kependudukan, DesaKey::Keuangan})
        EXPECT_EQ(db::asText(after[field]), db::asText(before[field])) << field;
    // The sync runs from the tax program to the section here, so the source keeps its plain text.
    EXPECT_EQ(db::asText(taxUser()[NjopSystem::Code]), QStringLiteral("pajak lama"));
    EXPECT_EQ(db::asText(taxUser()[NjopSystem::User]), QStringLiteral("pbb"));
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_F(SectionPasswords, TypedSectionPasswordsAreStoredAsVerifiersOnClosing) {
    auto* f = openForm();
    // Text1 is the system section and Text3 finance. Text2, population, is left empty to show that
    // an empty box means no change.
    f->Text1->setText(QStringLiteral("sistem baru"));
    f->Text3->setText(QStringLiteral("uang baru"));
    EXPECT_TRUE(f->unload());
    EXPECT_TRUE(UserStore::isVerifier(db::asText(keyRow()[DesaKey::Keuangan])));
    EXPECT_TRUE(check(UserStore::Finance, "uang baru"));
    EXPECT_FALSE(check(UserStore::Finance, TempOffice::Password));
    EXPECT_TRUE(check(UserStore::System, "sistem baru"));
    EXPECT_TRUE(check(UserStore::Population, TempOffice::Password)) << "an empty box leaves its password";
}

TEST_F(SectionPasswords, ANewTaxPasswordReachesBothProgramsAtOnce) {
    auto* f = openForm();
    f->Text5->setText(QStringLiteral("pajak baru"));
    EXPECT_TRUE(f->unload());
    // The typed tax password goes into the tax program's file as a verifier too, replacing the
    // plain text from SetUp.
    const QString code = db::asText(taxUser()[NjopSystem::Code]);
    EXPECT_TRUE(UserStore::isVerifier(code));
    EXPECT_TRUE(UserStore::MatchPassword(code, QStringLiteral("pajak baru")));
    EXPECT_TRUE(check(UserStore::Tax, "pajak baru"));
    EXPECT_FALSE(check(UserStore::Tax, "pajak lama"));
    EXPECT_EQ(db::asInteger(taxUser()[NjopSystem::CetakKwitansi]), 1) << "other fields untouched";

    // Opened again: the box is empty and the sections stay in step without a write.
    const QString tax = db::asText(keyRow()[DesaKey::Pajak]);
    auto* again = openForm();
    EXPECT_TRUE(again->Text5->text().isEmpty());
    EXPECT_TRUE(check(UserStore::Tax, "pajak baru"));
    // Both stored texts are compared with their values from before the reopening, so a rewrite on
    // either side would show.
    EXPECT_EQ(db::asText(taxUser()[NjopSystem::Code]), code);
    EXPECT_EQ(db::asText(keyRow()[DesaKey::Pajak]), tax) << "no second write";
}

TEST_F(SectionPasswords, ATypedTaxPasswordIsSyncedOncePerChange) {
    auto* f = openForm();
    f->Text5->setText(QStringLiteral("ketik"));
    // No unload here: becoming active is enough to store the typed tax password.
    reactivate(f);
    const QString first = db::asText(keyRow()[DesaKey::Pajak]);
    EXPECT_TRUE(UserStore::MatchPassword(first, QStringLiteral("ketik")));
    reactivate(f);
    EXPECT_EQ(db::asText(keyRow()[DesaKey::Pajak]), first);
}

// A verifier cannot be turned back into its password, so the form has to copy it unchanged; making
// a verifier of it would lock out "dari pbb".
TEST_F(SectionPasswords, AVerifierOfTheTaxProgramIsTakenOverAsItIs) {
    const QString code = UserStore::MakeVerifier(QStringLiteral("dari pbb"));
    // The empty condition addresses the whole table, which holds the single row from SetUp.
    open(dbfile::NjopSystem)->update(QString::fromUtf8(NjopSystem::Table), {}, {{NjopSystem::Code, code}});
    openForm();
    EXPECT_EQ(db::asText(keyRow()[DesaKey::Pajak]), code);
    EXPECT_TRUE(check(UserStore::Tax, "dari pbb"));
}

TEST_F(SectionPasswords, ClearingTheTaxUserStoresAnEmptyName) {
    auto* f = openForm();
    f->Text4->clear();
    EXPECT_TRUE(f->unload());
    // Unlike an empty password box, an empty name is stored. QString() equals both a null and an
    // empty text, so either passes.
    EXPECT_EQ(db::asText(taxUser()[NjopSystem::User]), QString());
    EXPECT_EQ(db::asText(taxUser()[NjopSystem::Code]), QStringLiteral("pajak lama"));
}

TEST_F(SectionPasswords, WithoutTheTaxProgramsFileOnlyTheSectionsAreKept) {
    // SetUp has created the file, so it must go before the form opens and decides whether the tax
    // boxes are enabled.
    QFile::remove(office->path(QString::fromUtf8(dbfile::NjopSystem)));
    const QString taxBefore = db::asText(keyRow()[DesaKey::Pajak]);
    auto* f = openForm();
    EXPECT_FALSE(f->Text4->isEnabled());
    EXPECT_FALSE(f->Text5->isEnabled());
    EXPECT_EQ(db::asText(keyRow()[DesaKey::Pajak]), taxBefore);
    f->Text2->setText(QStringLiteral("pend"));
    EXPECT_TRUE(f->unload());
    EXPECT_TRUE(check(UserStore::Population, "pend"));
    // Neither opening nor closing may create the tax program's file as a side effect.
    EXPECT_FALSE(QFileInfo::exists(office->path(QString::fromUtf8(dbfile::NjopSystem))));
}

TEST_F(SectionPasswords, AFailedWriteKeepsTheFormOpenWithWhatWasTyped) {
    auto* f = openForm();
    f->Text1->setText(QStringLiteral("baru"));
    // Without random bytes no verifier can be made, which fails the write without touching the
    // file.
    password::setRandomSource([](unsigned char*, int) { return false; });
    EXPECT_FALSE(f->unload());
    // The source is global to the process: it must be put back before the second unload and before
    // later tests.
    password::setRandomSource({});
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().icon, int(ui::Critical));
    EXPECT_EQ(f->Text1->text(), QStringLiteral("baru"));
    EXPECT_TRUE(check(UserStore::System, TempOffice::Password));
    // The text still in the box is enough for the retry; nothing is typed again.
    EXPECT_TRUE(f->unload());
    EXPECT_TRUE(check(UserStore::System, "baru"));
}

// desa.msg that cannot be opened: closing says so and keeps the window open with what was
// typed; once the boxes are emptied the window closes.
TEST_F(SectionPasswords, AnUnreadableFileKeepsTheWindowOpenWithWhatWasTyped) {
    {
        // The block around this ends the QFile's life, so the junk is written and the file closed
        // before the form reads it.
        QFile file(office->path(QString::fromUtf8(dbfile::DesaMsg)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(4096, 'x'));
    }
    auto* f = openForm();
    f->Text2->setText(QStringLiteral("pend baru"));
    EXPECT_FALSE(f->unload());
    // One box in total, so opening the form on the damaged file raised none; closing did.
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_TRUE(boxes->last().text.startsWith(QStringLiteral("Maaf, kata kunci gagal disimpan\ndesa.msg")))
        << boxes->last().text.toStdString();
    EXPECT_EQ(forms::find<Frm_aturkunci1>(), f);
    EXPECT_EQ(f->Text2->text(), QStringLiteral("pend baru"));
    f->Text2->clear();
    EXPECT_TRUE(f->unload());
    // With the boxes empty there is nothing to store, so closing succeeds and adds no second
    // message.
    EXPECT_EQ(boxes->boxes.size(), 1u);
}

}  // namespace
}  // namespace shella
