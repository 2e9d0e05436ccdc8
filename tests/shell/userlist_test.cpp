// The user list: the gate before any input, adding, changing (role, picture and operator kept),
// deleting with a question and never the last user, the title colour, the desktop picture and
// what closing does.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "platform/ui/BoundGrid.h"
#include "platform/ui/Combo.h"
#include "shell/Frm_Pasword.h"
#include "shell/GateActions.h"
#include "shell/Menu_Utama.h"
#include "shell/ProgramLog.h"
#include "shell/UserStore.h"
#include "shell/frm_User.h"
#include "shella_office.h"
#include "support/PerhapsWritten.h"
#include "support/LateCommit.h"

namespace shella {
namespace {

class UserList : public Office {
protected:
    void SetUp() override {
        Office::SetUp();
        menu = forms::get<Menu_Utama>();
    }

    frm_User* openList() {
        auto* f = forms::get<frm_User>();
        f->show();
        return f;
    }
    // What the gate does once it admits "USER".
    static void admit(frm_User* f) {
        for (QPushButton* b : {f->Command2, f->Command1, f->Command3, f->Command4}) b->setEnabled(true);
    }
    // The list as the gate leaves it once the system password was given.
    frm_User* admittedList() {
        auto* f = openList();
        if (auto* gate = forms::find<Frm_Pasword>()) {
            gate->txt_pasword->setText(QString::fromUtf8(TempOffice::Password));
            gate->keRja();
        }
        admit(f);
        boxes->clear();
        return f;
    }
    static void type(frm_User* f, const QString& user, const QString& old, const QString& pass,
                     const QString& again) {
        f->txt_user->setText(user);
        f->Txt_old->setText(old);
        f->txt_new->setText(pass);
        f->txt_kunci->setText(again);
    }
    std::vector<QVariant> userRow(const QString& name) const {
        for (const auto& row : users())
            if (db::asText(row[DesaSystem::Pengguna]) == name) return row;
        return {};
    }
    static QString verifierOf(const char* pass) { return UserStore::MakeVerifier(QString::fromUtf8(pass)); }
    static bool matches(const std::vector<QVariant>& row, const char* pass) {
        return !row.empty() && UserStore::MatchPassword(db::asText(row[DesaSystem::KataKunci]), QString::fromUtf8(pass));
    }

    Menu_Utama* menu = nullptr;
};

TEST_F(UserList, OpeningAsksTheGateForUserAndPutsTheMenuAway) {
    auto* f = openList();
    auto* gate = forms::find<Frm_Pasword>();
    ASSERT_NE(gate, nullptr);
    EXPECT_TRUE(gate->isVisible());
    EXPECT_EQ(gate->l_index->text(), QStringLiteral("USER"));
    EXPECT_FALSE(menu->isEnabled());
    EXPECT_EQ(menu->formState(), ui::WindowState::Minimized);
    for (QLineEdit* b : {f->txt_user, f->txt_new, f->Txt_old, f->txt_kunci})
        EXPECT_EQ(b->echoMode(), QLineEdit::Password) << b->objectName().toStdString();
    for (QPushButton* b : {f->Command1, f->Command2, f->Command3, f->Command4}) EXPECT_FALSE(b->isEnabled());
    // The grid shows the users without their passwords.
    EXPECT_EQ(f->DBGrid1->rowCount(), 1);
    EXPECT_EQ(f->DBGrid1->model()->columnCount(), 5);
    EXPECT_EQ(f->DBGrid1->cellText(0, 0), QString::fromUtf8(TempOffice::User));
}

TEST_F(UserList, BeforeAdmissionTheFormTakesNoInput) {
    auto* f = openList();
    f->txt_new->setText(QStringLiteral("a"));
    f->txt_kunci->setText(QStringLiteral("b"));
    QTest::mouseClick(f->C_OK, Qt::LeftButton);
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(f->txt_new->text(), QStringLiteral("a"));
}

TEST_F(UserList, TheGateAdmitsWithTheSystemPassword) {
    auto* f = openList();
    auto* gate = forms::find<Frm_Pasword>();
    gate->txt_pasword->setText(QString::fromUtf8(TempOffice::Password));
    gate->keRja();
    ui::flushDeletedForms();
    ASSERT_EQ(forms::find<frm_User>(), f);
    EXPECT_TRUE(f->Command2->isEnabled());
    EXPECT_TRUE(f->Command1->isEnabled());
    EXPECT_TRUE(f->admitted());
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    auto* still = forms::find<Frm_Pasword>();
    EXPECT_TRUE(still == nullptr || !still->isVisible()) << "the gate has closed";
    EXPECT_TRUE(f->isActiveForm());
    // Admitted, the form takes its own input.
    f->Command1_Click();
    f->txt_new->setText(QStringLiteral("a"));
    f->txt_kunci->setText(QStringLiteral("b"));
    QTest::mouseClick(f->C_OK, Qt::LeftButton);
    EXPECT_EQ(boxes->boxes.size(), 1u);
}

TEST_F(UserList, ARefusedOrCancelledGateClosesTheList) {
    openList();
    auto* gate = forms::find<Frm_Pasword>();
    gate->txt_pasword->setText(QStringLiteral("salah"));
    gate->keRja();
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<frm_User>(), nullptr);
    EXPECT_TRUE(menu->isEnabled()) << "closing the list gives the menu back";
    openList();
    forms::find<Frm_Pasword>()->tutup();
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<frm_User>(), nullptr);
}

TEST_F(UserList, AddingStoresTheUserWithAVerifier) {
    auto* f = admittedList();
    f->Command1_Click();
    EXPECT_FALSE(f->Txt_old->isEnabled());
    EXPECT_EQ(f->formState(), ui::WindowState::Maximized);
    type(f, QStringLiteral("budi"), QString(), QStringLiteral("b1"), QStringLiteral("b1"));
    f->txt_file->setText(QStringLiteral("/gambar/a.jpg"));
    ui::setComboText(f->c_pil, QStringLiteral("Tidak"));
    f->txt_kasir->setText(QStringLiteral("Budi Santoso"));
    ui::setComboText(f->txt_aktiv, QStringLiteral("Semua"));
    f->C_OK_Click();

    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    const auto row = userRow(QStringLiteral("budi"));
    ASSERT_FALSE(row.empty());
    EXPECT_EQ(db::asText(row[DesaSystem::NamaTampil]), QStringLiteral("budi"));
    EXPECT_TRUE(UserStore::isVerifier(db::asText(row[DesaSystem::KataKunci])));
    EXPECT_TRUE(matches(row, "b1"));
    EXPECT_EQ(db::asText(row[DesaSystem::Gambar]), QStringLiteral("/gambar/a.jpg"));
    EXPECT_EQ(db::asText(row[DesaSystem::Identitas]), QStringLiteral("Tidak"));
    EXPECT_EQ(db::asText(row[DesaSystem::Operator]), QStringLiteral("Budi Santoso"));
    EXPECT_EQ(db::asText(row[DesaSystem::Peran]), QStringLiteral("Semua"));
    for (int i = 5; i <= 10; ++i) EXPECT_TRUE(row[i].isNull()) << i;
    EXPECT_TRUE(f->txt_user->text().isEmpty());
    EXPECT_TRUE(f->txt_new->text().isEmpty());
    EXPECT_EQ(f->formState(), ui::WindowState::Normal);
    EXPECT_EQ(f->DBGrid1->rowCount(), 2);
    EXPECT_TRUE(UserStore::open().FindLoginUser(QStringLiteral("budi"), QStringLiteral("b1")));
}

// A change of a user whose file cannot be read back after a failed write: perhaps stored, told in
// the data layer's words, never under "data pemakai gagal disimpan".
TEST_F(UserList, AChangePerhapsStoredIsToldInTheDataLayersWords) {
    addUser(QStringLiteral("dua"), verifierOf("x"));
    FailingWrites disk;   // before the list opens its file
    auto* f = admittedList();
    const QString told = support::toldWhenPerhapsWritten(disk, *boxes, [&] {
        type(f, QStringLiteral("dua"), QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("y"));
        f->C_OK_Click();
    });
    EXPECT_TRUE(told.startsWith("Data mungkin sudah tersimpan")) << told.toStdString();
    EXPECT_FALSE(told.contains("gagal disimpan")) << told.toStdString();
}

TEST_F(UserList, ARepetitionThatDiffersIsRefused) {
    auto* f = admittedList();
    f->Command1_Click();
    type(f, QStringLiteral("budi"), QString(), QStringLiteral("Rahasia"), QStringLiteral("rahasia"));
    f->txt_kasir->setText(QStringLiteral("Budi"));
    f->C_OK_Click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, QStringLiteral("Maaf, anda mengisikan kunci salah silahkan ulangi lagi"));
    EXPECT_EQ(boxes->last().title, QStringLiteral("ERROR PASSWORD"));
    EXPECT_EQ(boxes->last().icon, int(ui::Information));
    EXPECT_TRUE(userRow(QStringLiteral("budi")).empty());
    EXPECT_TRUE(f->txt_user->text().isEmpty());
    EXPECT_TRUE(f->txt_kasir->text().isEmpty());
}

TEST_F(UserList, AUserWithoutANameIsNotAdded) {
    auto* f = admittedList();
    f->Command1_Click();
    type(f, QString(), QString(), QStringLiteral("x"), QStringLiteral("x"));
    f->C_OK_Click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(users().size(), 1u);
}

// Two clerks on one office folder, each adding the new user "budi" with the password "rahasia"
// in the user list of his own program (a second list stands for the other's): the other one
// saved first, or is in the middle of saving (its row written, not yet committed) when this
// clerk saves. One user is made, the other's; this clerk is told, nothing of his is written and
// what he typed stays for another password. A name that differs only in its letters' case is
// another user, as the login tells them.
TEST_F(UserList, TwoListsAddingOneUserMakeOne) {
    const auto fill = [](frm_User* f, const QString& name, const QString& operatorName) {
        f->Command1_Click();
        type(f, name, QString(), QStringLiteral("rahasia"), QStringLiteral("rahasia"));
        f->txt_kasir->setText(operatorName);
    };
    enum class Other { SavedFirst, SavingMeanwhile };
    for (Other other : {Other::SavedFirst, Other::SavingMeanwhile}) {
        SCOPED_TRACE(other == Other::SavedFirst ? "saved first" : "saving meanwhile");
        open(dbfile::DesaMsg)->remove(QString::fromUtf8(DesaSystem::Table),
                                      db::Criteria::eq(DesaSystem::Pengguna, QStringLiteral("budi")));
        auto* a = admittedList();
        fill(a, QStringLiteral("budi"), QStringLiteral("Budi dari A"));
        if (other == Other::SavedFirst) {
            QPointer<frm_User> b = new frm_User();
            admit(b);
            b->show();
            fill(b, QStringLiteral("budi"), QStringLiteral("Budi dari B"));
            b->C_OK_Click();
            ASSERT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
            a->C_OK_Click();
            if (b) b->unload();
        } else {
            support::LateCommit saving(office->path(QString::fromUtf8(dbfile::DesaMsg)),
                                       QStringLiteral("INSERT INTO \"system\" (\"kasir yang bertugas\", \"Pengguna\", "
                                                      "\"Kata Kunci\", \"Operator\") VALUES ('budi', 'budi', 'rahasia', "
                                                      "'Budi dari B')"));
            ASSERT_TRUE(saving.written());
            a->C_OK_Click();
        }
        std::vector<std::vector<QVariant>> budi;
        for (const auto& row : users())
            if (db::asText(row[DesaSystem::Pengguna]) == QLatin1String("budi")) budi.push_back(row.values());
        ASSERT_EQ(budi.size(), 1u);
        EXPECT_EQ(db::asText(budi[0][DesaSystem::Operator]), QStringLiteral("Budi dari B"));
        ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
        EXPECT_EQ(boxes->last().text, QStringLiteral("Maaf, user dengan nama dan kata kunci ini sudah ada.\n"
                                                     "Silahkan pakai kata kunci lain"));
        EXPECT_EQ(boxes->last().title, QStringLiteral("ERROR PASSWORD"));
        EXPECT_FALSE(boxes->last().unexpected);
        EXPECT_EQ(a->txt_user->text(), QStringLiteral("budi"));
        EXPECT_EQ(a->txt_new->text(), QStringLiteral("rahasia"));
        EXPECT_EQ(a->txt_kunci->text(), QStringLiteral("rahasia"));
        EXPECT_EQ(a->txt_kasir->text(), QStringLiteral("Budi dari A"));
        EXPECT_EQ(a->formState(), ui::WindowState::Maximized) << "the entry stays open";
        EXPECT_EQ(a->DBGrid1->rowCount(), 2) << "the list shows the user who is there";
        boxes->clear();

        // Another name from the same boxes is added.
        a->txt_user->setText(QStringLiteral("Budi"));
        a->C_OK_Click();
        EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
        EXPECT_FALSE(userRow(QStringLiteral("Budi")).empty());
        open(dbfile::DesaMsg)->remove(QString::fromUtf8(DesaSystem::Table),
                                      db::Criteria::eq(DesaSystem::Pengguna, QStringLiteral("Budi")));
        forms::unloadAll();
        menu = forms::get<Menu_Utama>();
    }
}

// Users may share a name, each with a password of its own (the office's two clerks "kasir"):
// the list adds the second, the login takes each password to its own row, a change with one
// password changes that row alone, the list shows both and deletes the one chosen. The name
// with a password one of them has already is that user, and is not added again.
TEST_F(UserList, TwoUsersOfOneNameEachWithItsOwnPassword) {
    auto* f = admittedList();
    for (const char* pass : {"pagi", "sore"}) {
        f->Command1_Click();
        type(f, QStringLiteral("kasir"), QString(), QString::fromUtf8(pass), QString::fromUtf8(pass));
        f->txt_kasir->setText(QStringLiteral("Kasir ") + QString::fromUtf8(pass));
        f->C_OK_Click();
        ASSERT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    }
    const auto operatorOf = [](const QString& pass) {
        const auto user = UserStore::open().FindLoginUser(QStringLiteral("kasir"), pass);
        return user ? user->text(DesaSystem::Operator) : QStringLiteral("(nobody)");
    };
    EXPECT_EQ(operatorOf("pagi"), "Kasir pagi");
    EXPECT_EQ(operatorOf("sore"), "Kasir sore");
    EXPECT_EQ(operatorOf("malam"), "(nobody)");
    ASSERT_EQ(f->DBGrid1->rowCount(), 3);
    EXPECT_EQ(f->DBGrid1->cellText(1, 0), "kasir");
    EXPECT_EQ(f->DBGrid1->cellText(2, 0), "kasir");

    // The same name with a password one of them has: told, nothing added, the typing kept.
    f->Command1_Click();
    type(f, QStringLiteral("kasir"), QString(), QStringLiteral("sore"), QStringLiteral("sore"));
    f->C_OK_Click();
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().text, "Maaf, user dengan nama dan kata kunci ini sudah ada.\nSilahkan pakai kata kunci lain");
    EXPECT_EQ(users().size(), 3u);
    EXPECT_EQ(f->txt_user->text(), "kasir");
    boxes->clear();
    f->bersih();

    // A change with the evening password changes the evening clerk alone.
    f->Command4_Click();
    type(f, QStringLiteral("kasir"), QStringLiteral("sore"), QStringLiteral("malam"), QStringLiteral("malam"));
    QTest::keyClick(f->txt_kunci, Qt::Key_Return);   // checks the old password
    EXPECT_EQ(f->txt_kasir->text(), "Kasir sore");
    f->C_OK_Click();
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(operatorOf("pagi"), "Kasir pagi");
    EXPECT_EQ(operatorOf("malam"), "Kasir sore");
    EXPECT_EQ(operatorOf("sore"), "(nobody)");

    // Deleting the morning clerk's row leaves the evening clerk.
    f->DBGrid1->setCurrentRowIndex(1);
    boxes->push(ui::Answer::Yes);
    f->Command3_Click();
    EXPECT_EQ(boxes->last().text, "Yakin pemakai kasir (operator Kasir pagi) akan dihapus?");
    EXPECT_EQ(operatorOf("pagi"), "(nobody)");
    EXPECT_EQ(operatorOf("malam"), "Kasir sore");
    EXPECT_EQ(f->DBGrid1->rowCount(), 2);
}

// Two users "budi", the head with every right and the clerk with the resident forms only. A
// change of either's password to the other's would leave two rows that open with one password,
// and the login would take the first for both: it is refused as the addition refuses the same
// name and password, whether the old password was checked first or the change saved at once,
// and nothing is written. What was typed stays for another password, which is then taken. The
// list and its deletion question tell the two apart by their operator.
TEST_F(UserList, AChangeNeverMakesOneUserTheTwinOfAnother) {
    const auto twoBudis = [this] {
        open(dbfile::DesaMsg)->remove(QString::fromUtf8(DesaSystem::Table),
                                      db::Criteria::eq(DesaSystem::Pengguna, QStringLiteral("budi")));
        addUser(QStringLiteral("budi"), verifierOf("kepala"), {}, QStringLiteral("Budi Kepala"), QStringLiteral("Semua"));
        addUser(QStringLiteral("budi"), verifierOf("staf"), {}, QStringLiteral("Budi Staf"), QStringLiteral("Penduduk"));
    };
    const auto login = [](const QString& pass) {
        const auto u = UserStore::open().FindLoginUser(QStringLiteral("budi"), pass);
        return u ? u->text(DesaSystem::Operator) + u'/' + u->text(DesaSystem::Peran) : QStringLiteral("(nobody)");
    };
    struct Case {
        QString old, taken;    // his password, the other budi's
        bool checkedFirst;     // "Pembetulan" and Enter in the repetition box before OK
        QString him, other;    // who each logs in as
    };
    const Case cases[] = {{"kepala", "staf", true, "Budi Kepala/Semua", "Budi Staf/Penduduk"},
                          {"staf", "kepala", false, "Budi Staf/Penduduk", "Budi Kepala/Semua"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.old.toStdString());
        twoBudis();
        auto* f = admittedList();
        if (c.checkedFirst) QTest::mouseClick(f->Command4, Qt::LeftButton);
        QTest::keyClicks(f->txt_user, QStringLiteral("budi"));
        QTest::keyClicks(f->Txt_old, c.old);
        QTest::keyClicks(f->txt_new, c.taken);
        QTest::keyClicks(f->txt_kunci, c.taken);
        if (c.checkedFirst) {
            QTest::keyClick(f->txt_kunci, Qt::Key_Return);   // checks the old password, shows the row
            ASSERT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
        }
        QTest::mouseClick(f->C_OK, Qt::LeftButton);

        ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
        EXPECT_EQ(boxes->last().text, "Maaf, user dengan nama dan kata kunci ini sudah ada.\nSilahkan pakai kata kunci lain");
        EXPECT_EQ(boxes->last().title, "ERROR PASSWORD");
        EXPECT_EQ(boxes->last().icon, int(ui::Exclamation));
        EXPECT_EQ(login(c.old), c.him);
        EXPECT_EQ(login(c.taken), c.other);
        EXPECT_EQ(users().size(), 3u);
        EXPECT_EQ(f->txt_user->text(), "budi");
        EXPECT_EQ(f->Txt_old->text(), c.old);
        EXPECT_EQ(f->txt_new->text(), c.taken);
        EXPECT_EQ(f->focusWidget(), f->txt_new);
        boxes->clear();

        // A password of his own from the same boxes is taken, for this budi alone.
        f->txt_new->clear();
        f->txt_kunci->clear();
        QTest::keyClicks(f->txt_new, QStringLiteral("baru"));
        QTest::keyClicks(f->txt_kunci, QStringLiteral("baru"));
        QTest::mouseClick(f->C_OK, Qt::LeftButton);
        EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
        EXPECT_EQ(login("baru"), c.him);
        EXPECT_EQ(login(c.taken), c.other);
        EXPECT_EQ(login(c.old), "(nobody)");
        forms::unloadAll();
        menu = forms::get<Menu_Utama>();
    }

    // The list shows each budi with his operator, and the deletion question names him so.
    twoBudis();
    auto* f = admittedList();
    ASSERT_EQ(f->DBGrid1->rowCount(), 3);
    EXPECT_EQ(f->DBGrid1->model()->headerData(1, Qt::Horizontal).toString(), "Nama Operator");
    EXPECT_EQ(f->DBGrid1->cellText(1, 0), "budi");
    EXPECT_EQ(f->DBGrid1->cellText(1, 1), "Budi Kepala");
    EXPECT_EQ(f->DBGrid1->cellText(2, 0), "budi");
    EXPECT_EQ(f->DBGrid1->cellText(2, 1), "Budi Staf");
    f->DBGrid1->setCurrentRowIndex(2);
    boxes->push(ui::Answer::No);
    QTest::mouseClick(f->Command3, Qt::LeftButton);
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().text, "Yakin pemakai budi (operator Budi Staf) akan dihapus?");
    EXPECT_EQ(users().size(), 3u);
}

// An empty password is refused for a new user and for a change; the boxes keep what was
// typed. A user stored with an empty password by an older program is no way in at all.
TEST_F(UserList, AnEmptyPasswordIsRefusedAndAnOldEmptyOneAdmitsNobody) {
    addUser(QStringLiteral("sri"), verifierOf("lama"), {}, QStringLiteral("Sri"), QStringLiteral("Semua"));
    for (const bool change : {false, true}) {
        auto* f = admittedList();
        if (!change) f->Command1_Click();   // admitted: OK changes at once
        const QString user = change ? QStringLiteral("sri") : QStringLiteral("budi");
        type(f, user, change ? QStringLiteral("lama") : QString(), QString(), QString());
        f->txt_kasir->setText(QStringLiteral("Operator"));
        boxes->clear();
        f->C_OK_Click();
        ASSERT_EQ(boxes->boxes.size(), 1u) << change;
        EXPECT_EQ(boxes->last().text, QStringLiteral("Maaf, kata kunci belum diisi"));
        EXPECT_EQ(f->txt_user->text(), user);
        EXPECT_EQ(f->txt_kasir->text(), QStringLiteral("Operator"));
        EXPECT_EQ(f->focusWidget(), f->txt_new);
    }
    EXPECT_TRUE(userRow(QStringLiteral("budi")).empty());
    EXPECT_TRUE(matches(userRow(QStringLiteral("sri")), "lama"));

    addUser(QStringLiteral("lawas"), QString(), {}, QStringLiteral("Lawas"), QStringLiteral("Semua"));
    EXPECT_FALSE(UserStore::open().FindLoginUser(QStringLiteral("lawas"), QString()));
    EXPECT_FALSE(UserStore::open().FindLoginUser(QStringLiteral("lawas"), QStringLiteral("x")));
}

TEST_F(UserList, AChangeAfterTheCheckKeepsRolePictureAndOperator) {
    addUser(QStringLiteral("sri"), verifierOf("lama"), QStringLiteral("/p/sri.jpg"), QStringLiteral("Sri Rahayu"),
            QStringLiteral("Semua"), QStringLiteral("Ya"));
    auto* f = admittedList();
    f->Command4_Click();
    EXPECT_TRUE(f->Txt_old->isEnabled());
    EXPECT_FALSE(f->c_pil->isEnabled());
    EXPECT_FALSE(f->txt_file->isEnabled());
    type(f, QStringLiteral("sri"), QStringLiteral("lama"), QStringLiteral("baru"), QStringLiteral("baru"));
    QTest::keyClick(f->txt_kunci, Qt::Key_Return);   // checks the old password
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_TRUE(f->c_pil->isEnabled());
    EXPECT_EQ(f->txt_file->text(), QStringLiteral("/p/sri.jpg"));
    EXPECT_EQ(f->txt_kasir->text(), QStringLiteral("Sri Rahayu"));
    EXPECT_EQ(f->c_pil->currentText(), QStringLiteral("Ya"));
    EXPECT_EQ(f->txt_aktiv->currentText(), QStringLiteral("Semua"));
    f->C_OK_Click();

    const auto row = userRow(QStringLiteral("sri"));
    EXPECT_TRUE(matches(row, "baru"));
    EXPECT_FALSE(matches(row, "lama"));
    EXPECT_EQ(db::asText(row[DesaSystem::Peran]), QStringLiteral("Semua"));
    EXPECT_EQ(db::asText(row[DesaSystem::Gambar]), QStringLiteral("/p/sri.jpg"));
    EXPECT_EQ(db::asText(row[DesaSystem::Operator]), QStringLiteral("Sri Rahayu"));
    EXPECT_EQ(db::asText(row[DesaSystem::Identitas]), QStringLiteral("Ya"));
    EXPECT_EQ(users().size(), 2u);
}

TEST_F(UserList, AChangeSavedStraightAwayKeepsWhatWasNotTyped) {
    addUser(QStringLiteral("sri"), verifierOf("lama"), QStringLiteral("/p/sri.jpg"), QStringLiteral("Sri"),
            QStringLiteral("Semua"), QVariant());
    auto* f = admittedList();
    // Admitted: the old password box is enabled and OK saves at once.
    ASSERT_TRUE(f->Txt_old->isEnabled());
    ASSERT_TRUE(f->c_pil->isEnabled());
    type(f, QStringLiteral("sri"), QStringLiteral("lama"), QStringLiteral("baru"), QStringLiteral("baru"));
    f->C_OK_Click();
    const auto row = userRow(QStringLiteral("sri"));
    EXPECT_TRUE(matches(row, "baru"));
    EXPECT_EQ(db::asText(row[DesaSystem::Peran]), QStringLiteral("Semua"));
    EXPECT_EQ(db::asText(row[DesaSystem::Gambar]), QStringLiteral("/p/sri.jpg"));
    EXPECT_EQ(db::asText(row[DesaSystem::Operator]), QStringLiteral("Sri"));
    EXPECT_TRUE(row[DesaSystem::Identitas].isNull());
}

// The boxes showed the user's row after the old password was checked; another computer's user
// list changed that row before the save: the change is refused and writes nothing, the
// password included.
TEST_F(UserList, AChangeOfAUserChangedElsewhereSinceItWasShownIsRefused) {
    addUser(QStringLiteral("sri"), verifierOf("lama"), QStringLiteral("/p/sri.jpg"), QStringLiteral("Sri Rahayu"),
            QStringLiteral("Semua"), QStringLiteral("Ya"));
    auto* f = admittedList();
    f->Command4_Click();
    type(f, QStringLiteral("sri"), QStringLiteral("lama"), QStringLiteral("baru"), QStringLiteral("baru"));
    QTest::keyClick(f->txt_kunci, Qt::Key_Return);   // checks the old password, shows the row
    ASSERT_EQ(f->txt_kasir->text(), QStringLiteral("Sri Rahayu"));
    open(dbfile::DesaMsg)->update(QString::fromUtf8(DesaSystem::Table),
                                  db::Criteria::eq(DesaSystem::Pengguna, QStringLiteral("sri")),
                                  {{DesaSystem::Operator, QStringLiteral("Sri R.")}});
    f->txt_kasir->setText(QStringLiteral("Sri Rahayu, S.Pd"));
    f->C_OK_Click();
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_TRUE(boxes->last().text.startsWith(QStringLiteral("Maaf, data pemakai gagal disimpan\nData ini sudah "
                                                             "diubah atau dihapus dari komputer lain")));
    const auto row = userRow(QStringLiteral("sri"));
    EXPECT_TRUE(matches(row, "lama"));
    EXPECT_EQ(db::asText(row[DesaSystem::Operator]), QStringLiteral("Sri R."));
}

TEST_F(UserList, AWrongOldPasswordIsRefused) {
    addUser(QStringLiteral("sri"), verifierOf("lama"), {}, QStringLiteral("Sri"), QStringLiteral("Semua"));
    auto* f = admittedList();
    f->Command4_Click();
    type(f, QStringLiteral("sri"), QStringLiteral("salah"), QStringLiteral("baru"), QStringLiteral("baru"));
    QTest::keyClick(f->txt_kunci, Qt::Key_Return);
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, QStringLiteral("Maaf, pembetulan salah"));
    EXPECT_EQ(boxes->last().title, QStringLiteral("ERROR PASSWORD"));
    EXPECT_EQ(boxes->last().icon, int(ui::Critical));
    EXPECT_TRUE(f->txt_user->text().isEmpty());
    EXPECT_TRUE(f->Txt_old->text().isEmpty());
    EXPECT_EQ(f->focusWidget(), f->txt_user);
    EXPECT_FALSE(f->c_pil->isEnabled());
    // The user name is exact too, and a save with a wrong old password changes nothing.
    f->Command1_Click();
    f->Command4_Click();
    ui::setComboText(f->txt_aktiv, QStringLiteral("Penduduk"));
    f->c_pil->setEnabled(true);
    type(f, QStringLiteral("Sri"), QStringLiteral("lama"), QStringLiteral("baru"), QStringLiteral("baru"));
    f->C_OK_Click();
    EXPECT_EQ(boxes->last().text, QStringLiteral("Maaf, pembetulan salah"));
    EXPECT_TRUE(matches(userRow(QStringLiteral("sri")), "lama"));
}

TEST_F(UserList, AddingAfterAFailedChangeWorks) {
    auto* f = admittedList();
    f->Command4_Click();
    type(f, QStringLiteral("nobody"), QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("y"));
    f->edit_pas();
    f->Command1_Click();
    EXPECT_TRUE(f->txt_file->isEnabled());
    EXPECT_TRUE(f->c_pil->isEnabled());
    EXPECT_TRUE(f->txt_kasir->isEnabled());
    type(f, QStringLiteral("baru"), QString(), QStringLiteral("k"), QStringLiteral("k"));
    f->C_OK_Click();
    EXPECT_TRUE(matches(userRow(QStringLiteral("baru")), "k"));
}

TEST_F(UserList, TwoRowsWithTheSameNameAndPasswordAreBothChanged) {
    addUser(QStringLiteral("kembar"), verifierOf("sama"), {}, QStringLiteral("A"), QStringLiteral("Semua"));
    addUser(QStringLiteral("kembar"), verifierOf("sama"), {}, QStringLiteral("B"), QStringLiteral("Penduduk"));
    auto* f = admittedList();
    type(f, QStringLiteral("kembar"), QStringLiteral("sama"), QStringLiteral("lain"), QStringLiteral("lain"));
    f->C_OK_Click();
    int changed = 0;
    for (const auto& row : users()) {
        if (db::asText(row[DesaSystem::Pengguna]) != QLatin1String("kembar")) continue;
        EXPECT_TRUE(matches(row, "lain"));
        ++changed;
    }
    EXPECT_EQ(changed, 2);
    // Each keeps its own role and operator.
    const auto all = users();
    EXPECT_EQ(db::asText(all[1][DesaSystem::Peran]), QStringLiteral("Semua"));
    EXPECT_EQ(db::asText(all[2][DesaSystem::Peran]), QStringLiteral("Penduduk"));
    EXPECT_EQ(db::asText(all[2][DesaSystem::Operator]), QStringLiteral("B"));
}

TEST_F(UserList, DeletingAsksFirstAndNeverTakesTheLastUser) {
    addUser(QStringLiteral("dua"), verifierOf("x"));
    auto* f = admittedList();
    ASSERT_EQ(f->DBGrid1->rowCount(), 2);
    f->DBGrid1->setCurrentRowIndex(1);
    boxes->push(ui::Answer::No);
    f->Command3_Click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().buttons, int(ui::YesNo));
    EXPECT_EQ(users().size(), 2u);

    boxes->push(ui::Answer::Yes);
    f->Command3_Click();
    ASSERT_EQ(users().size(), 1u);
    EXPECT_EQ(db::asText(users()[0][DesaSystem::Pengguna]), QString::fromUtf8(TempOffice::User));
    EXPECT_EQ(f->DBGrid1->rowCount(), 1);

    boxes->clear();
    f->DBGrid1->setCurrentRowIndex(0);
    f->Command3_Click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, QStringLiteral("Maaf, pemakai terakhir tidak dapat dihapus"));
    EXPECT_FALSE(boxes->last().unexpected);
    EXPECT_EQ(users().size(), 1u);
}

// Two clerks on one office folder, each with the user list open (a second list stands for the
// other program's). A asks to delete one user; while the question waits, B deletes the other:
// A's "Ya" deletes nobody, since the last user is never deleted, and says so.
TEST_F(UserList, TheLastUserIsNeverDeletedWhateverAnotherListDeletesMeanwhile) {
    addUser(QStringLiteral("kedua"), verifierOf("x"));
    auto* a = admittedList();
    QPointer<frm_User> b = new frm_User();
    admit(b);
    b->show();
    a->DBGrid1->setCurrentRowIndex(1);
    ASSERT_EQ(a->DBGrid1->cellText(1, 0), QStringLiteral("kedua"));
    b->DBGrid1->setCurrentRowIndex(0);
    boxes->push(ui::Answer::Yes);   // B's question
    boxes->push(ui::Answer::Yes);   // A's question
    bool otherDeleted = false;
    boxes->whileOpen = [&](const ui::ScriptedDialogs::Box& box) {
        if (otherDeleted || !box.text.contains(QStringLiteral("kedua"))) return;
        otherDeleted = true;
        b->Command3_Click();
    };
    a->Command3_Click();
    boxes->whileOpen = {};
    ASSERT_TRUE(otherDeleted);
    ASSERT_EQ(boxes->boxes.size(), 3u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->boxes[0].text, QStringLiteral("Yakin pemakai kedua akan dihapus?"));
    EXPECT_EQ(boxes->boxes[2].text, QStringLiteral("Maaf, pemakai terakhir tidak dapat dihapus"));
    const auto left = users();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(db::asText(left[0][DesaSystem::Pengguna]), QStringLiteral("kedua"));
    if (b) b->unload();
}

// The user the question names is the one the list shows: one deleted elsewhere meanwhile, its
// place (and rowid) taken by a new user, is not deleted in its stead.
TEST_F(UserList, DeletingTakesOnlyTheUserTheListShowed) {
    addUser(QStringLiteral("kedua"), verifierOf("x"));
    auto* a = admittedList();
    a->DBGrid1->setCurrentRowIndex(1);
    ASSERT_EQ(a->DBGrid1->cellText(1, 0), QStringLiteral("kedua"));
    QPointer<frm_User> b = new frm_User();
    admit(b);
    b->show();
    b->DBGrid1->setCurrentRowIndex(1);
    boxes->push(ui::Answer::Yes);
    b->Command3_Click();
    addUser(QStringLiteral("ketiga"), verifierOf("y"));   // as the other list adds one
    ASSERT_EQ(users().size(), 2u);

    boxes->clear();
    boxes->push(ui::Answer::Yes);
    a->Command3_Click();
    ASSERT_EQ(boxes->boxes.size(), 2u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->boxes[0].text, QStringLiteral("Yakin pemakai kedua akan dihapus?"));
    EXPECT_TRUE(boxes->boxes[1].text.startsWith(QStringLiteral("Maaf, pemakai gagal dihapus\n") +
                                                db::RowChanged().message()))
        << boxes->boxes[1].text.toStdString();
    ASSERT_EQ(users().size(), 2u);
    EXPECT_EQ(db::asText(users()[1][DesaSystem::Pengguna]), QStringLiteral("ketiga"));
    if (b) b->unload();
}

TEST_F(UserList, TheColourButtonColoursTheTitleAndStoresTheValue) {
    auto* f = admittedList();
    f->DBGrid1->setCurrentRowIndex(0);
    EXPECT_FALSE(f->cmd_kirim->isEnabled());
    boxes->pushColor(Qt::black);
    f->cmd_kirim_Click();
    EXPECT_EQ(f->l_w->text(), QStringLiteral("&H000000FF&"));
    EXPECT_TRUE(users()[0][DesaSystem::WarnaJudul].isNull());

    boxes->pushColor(QColor(0, 0, 255));
    f->cmd_kirim_Click();
    EXPECT_EQ(f->l_w->text(), QStringLiteral("16711680"));
    EXPECT_EQ(db::asInteger(users()[0][DesaSystem::WarnaJudul]), 16711680);
    ASSERT_NE(menu->l_tdes, nullptr);
    EXPECT_EQ(menu->l_tdes->palette().color(QPalette::WindowText), QColor(0, 0, 255));
}

TEST_F(UserList, ChoosingADesktopPictureFillsTheBoxAndMarksTheForm) {
    auto* f = admittedList();
    boxes->pushFile(QStringLiteral("/gambar/sawah.jpg"));
    f->Command5_Click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().title, QStringLiteral("Menentukan file Desktop Rozizivo Reza"));
    EXPECT_TRUE(boxes->last().filter.contains(QStringLiteral("*.jpg *.gif *.bmp")));
    EXPECT_EQ(f->txt_file->text(), QStringLiteral("/gambar/sawah.jpg"));
    EXPECT_EQ(f->L_BSO->text(), QStringLiteral("MATI"));
    boxes->pushCancel();
    f->txt_file->clear();
    f->Command5_Click();
    EXPECT_EQ(f->txt_file->text(), QStringLiteral("/gambar/sawah.jpg")) << "the path last chosen";
}

TEST_F(UserList, ClosingGivesTheMenuBack) {
    auto* f = admittedList();
    f->Command2_Click();
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_EQ(menu->formState(), ui::WindowState::Maximized);
    EXPECT_FALSE(launcher->ended());
    EXPECT_TRUE(programLog().isEmpty());
}

TEST_F(UserList, ClosingAfterAPictureWasChosenEndsTheProgramWithItsLogRow) {
    auto* f = admittedList();
    boxes->pushFile(QStringLiteral("/gambar/sawah.jpg"));
    f->Command5_Click();
    boxes->clear();
    f->Command2_Click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, QStringLiteral("Maaf, program akan otomatis ditutup silahkan buka kembali"));
    EXPECT_EQ(boxes->last().title, QStringLiteral("Masalah di Memori"));
    EXPECT_EQ(boxes->last().icon, int(ui::Critical));
    EXPECT_EQ(programLog(), QStringList{QString::fromUtf8(programlog::kUserListEnds)});
    EXPECT_TRUE(launcher->ended());
}

}  // namespace
}  // namespace shella
