// The login form: accepted, refused, the fourth refusal, cancel, roles, change of user and the
// plain passwords of an old desa.msg.

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

#include "accessories/frmAbout.h"
#include "common/LayoutsSmall.h"
#include "platform/sys/Launcher.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Timer.h"
#include "shell/Menu_Utama.h"
#include "shell/UserStore.h"
#include "shell/Wellcom.h"
#include "shellb_office.h"

namespace shellb {
namespace {

using Login = Office;

Wellcom* showLogin() {
    auto* w = forms::get<Wellcom>();
    w->show();
    return w;
}

// What a person does: the user name, Tab, the password, Enter.
void typeLogin(Wellcom* w, const QString& user, const QString& pass) {
    w->txt_user->setFocus();
    ui::typeText(user);
    ui::sendKey(Qt::Key_Tab);
    ui::typeText(pass);
    ui::sendKey(Qt::Key_Return);
}

QString expectedSukses(const QString& user, const QString& op) {
    return QStringLiteral("Sukses membuka Rukama tercinta versi 1.1.4 dengan user %1 ; %2")
        .arg(user, op);
}

TEST_F(Login, TypedUserTabPasswordEnterOpensTheMainMenu) {
    // Region terms of the office, so that the title shows they were read from VeziZode.dll.
    open(dbfile::VeziZode)->update(QString::fromUtf8(IsdlmDesa::Table), {},
                                   {{IsdlmDesa::Kecamatan, QStringLiteral("Distrik")},
                                    {IsdlmDesa::Dusun, QStringLiteral("Dukuh")}});
    Wellcom* w = showLogin();
    Menu_Utama* menu = forms::find<Menu_Utama>();
    ASSERT_NE(menu, nullptr) << "the login loads the main menu";
    EXPECT_FALSE(menu->isEnabled());
    EXPECT_TRUE(w->Timer1->isEnabled());

    typeLogin(w, adminUser(), adminPassword());

    EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
    EXPECT_EQ(forms::find<Wellcom>(), nullptr) << "the login unloads itself";
    EXPECT_TRUE(menu->isVisible());
    // The first login of a new office opens the letter-number settings, which hold the main
    // window until they close, and the system settings.
    ui::Form* setSurat = forms::findNamed("frm_setSurat");
    ASSERT_NE(setSurat, nullptr);
    EXPECT_TRUE(setSurat->isVisible());
    ASSERT_NE(forms::findNamed("frm_setsystem"), nullptr);
    // The about box that the login loads and unloads last leaves the main window enabled.
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_EQ(forms::find<frmAbout>(), nullptr);
    EXPECT_EQ(menu->formState(), ui::WindowState::Minimized);
    setSurat->unload(ui::UnloadMode::ControlMenu);
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_EQ(menu->formState(), ui::WindowState::Maximized);
    EXPECT_EQ(menu->sys_desa, "SUKAMAJU");
    EXPECT_EQ(menu->sys_kec, "CIKEMBAR");
    EXPECT_EQ(menu->sys_kab, "SUKABUMI");
    EXPECT_EQ(menu->sys_prop, "JAWA BARAT");
    EXPECT_EQ(menu->sys_negara, "Indonesia");
    EXPECT_EQ(menu->l_user, "ADMIN");
    EXPECT_EQ(menu->l_kunci, adminPassword());
    EXPECT_EQ(menu->panel(3), adminOperator());
    EXPECT_EQ(menu->panel(13), "Dukuh");
    EXPECT_EQ(menu->panel(14), "Desa");
    EXPECT_EQ(menu->toolbar4(2), "Distrik");
    EXPECT_EQ(menu->toolbar4(9), "Kepala Dusun");
    const QString title = QStringLiteral(
        "Desa SUKAMAJU\r\nDistrik CIKEMBAR\r\nKabupaten SUKABUMI\r\nPropinsi JAWA BARAT");
    EXPECT_EQ(menu->l_tdes->text(), title);
    EXPECT_EQ(menu->l_layar1->text(), title);
    EXPECT_EQ(menu->L_SETAKTIVE, "SEMUA");
    EXPECT_EQ(programLog(), QStringList{expectedSukses("ADMIN", adminOperator())});
    // The yearly reset ran: the numbering year is recorded at the first login.
    const auto nomor = open(dbfile::Desalog)->select(QString::fromUtf8(NomorSurat::Table));
    ASSERT_EQ(nomor.size(), 1u);
    EXPECT_EQ(db::asInteger(nomor[0][NomorSurat::Tahun]), 2026);
    EXPECT_FALSE(ui::programEnded());
}

TEST_F(Login, ImageAndButtonRunTheCheckToo) {
    Wellcom* w = showLogin();
    w->txt_user->setText(adminUser());
    w->txt_kunci->setText(adminPassword());
    w->Command1->click();
    EXPECT_EQ(forms::find<Wellcom>(), nullptr);
    EXPECT_EQ(programLog().size(), 1);
}

TEST_F(Login, RefusedChecksShowTheMessageOnTheFormAndEmptyTheBoxes) {
    addUser(QStringLiteral("sri"), QStringLiteral("melati"), QStringLiteral("Sri"),
            QStringLiteral("Semua"));
    struct Case { const char* user; const char* pass; };
    const Case cases[] = {
        {"Admin", "Rahasia-123"},     // user name in other letter case
        {"admin ", "Rahasia-123"},    // trailing blank
        {"admin", "rahasia-123"},     // password in other letter case
        {"admin", "Rahasia-123 "},    // password with a blank added
        {"admin", "melati"},          // the password of another row
    };
    for (const Case& c : cases) {
        forms::unloadAll();
        Wellcom* w = showLogin();
        typeLogin(w, QString::fromUtf8(c.user), QString::fromUtf8(c.pass));
        SCOPED_TRACE(std::string(c.user) + " / " + c.pass);
        ASSERT_EQ(forms::find<Wellcom>(), w) << "a refusal keeps the login";
        // Still there after the Enter key came up in the user box.
        EXPECT_EQ(w->Label3->text(), "Maaf, anda mengisikan Kata Kunci salah");
        EXPECT_TRUE(w->txt_user->text().isEmpty());
        EXPECT_TRUE(w->txt_kunci->text().isEmpty());
        EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget() : w->focusWidget(),
                  w->txt_user);
        EXPECT_TRUE(w->Timer1->isEnabled());
        EXPECT_EQ(w->attempts(), 1);
        EXPECT_FALSE(forms::find<Menu_Utama>()->isEnabled());
    }
    EXPECT_TRUE(boxes->boxes.empty()) << "a refusal shows no message box";
    EXPECT_TRUE(programLog().isEmpty());
}

TEST_F(Login, EnterInTheUserBoxWithoutPasswordOnlyMovesOn) {
    Wellcom* w = showLogin();
    w->txt_user->setFocus();
    ui::typeText(adminUser());
    ui::sendKey(Qt::Key_Return);
    EXPECT_EQ(w->attempts(), 0);
    EXPECT_EQ(w->focusWidget(), w->txt_kunci);
    // With a password in the box, Enter in the user box runs the check.
    w->txt_kunci->setText(adminPassword());
    w->txt_user->setFocus();
    ui::sendKey(Qt::Key_Return);
    EXPECT_EQ(forms::find<Wellcom>(), nullptr);
}

TEST_F(Login, FourthRefusalWritesItsRowAndEnds) {
    Wellcom* w = showLogin();
    for (int i = 1; i <= 3; ++i) {
        typeLogin(w, adminUser(), QStringLiteral("salah"));
        ASSERT_FALSE(ui::programEnded()) << "refusal " << i;
        EXPECT_EQ(w->attempts(), i);
    }
    EXPECT_TRUE(programLog().isEmpty());
    typeLogin(w, adminUser(), QStringLiteral("salah"));
    EXPECT_TRUE(ui::programEnded());
    EXPECT_TRUE(launcher->ended());
    EXPECT_EQ(programLog(), QStringList{"Membuka dengan pasword salah"});
}

// A check that cannot be carried out at all (the users' file gone): no wrong password, no
// attempt counted, nothing logged, the program goes on and what was typed stays.
TEST_F(Login, ACheckThatCannotRunIsNoWrongPassword) {
    Wellcom* w = showLogin();
    ASSERT_TRUE(QFile::remove(office->path(QString::fromUtf8(dbfile::DesaMsg))));
    for (int i = 0; i < 5; ++i) {
        boxes->clear();
        w->txt_user->setText(adminUser());
        w->txt_kunci->setText(QStringLiteral("rahasia"));
        w->Command1->click();
        ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
        EXPECT_TRUE(boxes->boxes[0].text.startsWith("Kata Kunci tidak dapat diperiksa: "))
            << boxes->boxes[0].text.toStdString();
    }
    EXPECT_FALSE(ui::programEnded());
    EXPECT_EQ(w->attempts(), 0);
    EXPECT_NE(w->Label3->text(), "Maaf, anda mengisikan Kata Kunci salah");
    EXPECT_EQ(w->txt_kunci->text(), "rahasia");
    EXPECT_FALSE(programLog().contains("Membuka dengan pasword salah"));
}

TEST_F(Login, AFourthCheckThatIsRightIsAccepted) {
    Wellcom* w = showLogin();
    for (int i = 0; i < 3; ++i) typeLogin(w, adminUser(), QStringLiteral("x"));
    typeLogin(w, adminUser(), adminPassword());
    EXPECT_FALSE(ui::programEnded());
    EXPECT_EQ(programLog(), QStringList{expectedSukses("ADMIN", adminOperator())});
}

TEST_F(Login, CancelWritesItsRowAndEnds) {
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way == 0 ? "Batal" : "picture");
        forms::unloadAll();
        ui::clearProgramEnded();
        launcher->starts.clear();
        Wellcom* w = showLogin();
        if (way == 0)
            w->Command2->click();
        else
            w->batal();
        EXPECT_TRUE(ui::programEnded());
        EXPECT_TRUE(launcher->ended());
    }
    EXPECT_EQ(programLog(),
              (QStringList{"Membatalkan membuka Program Rukama tercinta versi 1.1.4",
                           "Membatalkan membuka Program Rukama tercinta versi 1.1.4"}));
}

TEST_F(Login, ALoginThatRestartsTheNumbersLeavesOnlyItsOwnRow) {
    auto d = open(dbfile::Desalog);
    d->update(QString::fromUtf8(NomorSurat::Table), {}, {{NomorSurat::Tahun, 2025}});
    for (const char* text : {"Sukses membuka lama", "Program sukses ditutup dengan menu"})
        d->insert(QString::fromUtf8(LogProgram::Table),
                  {QDate(2025, 12, 30), QTime(9, 0), QString::fromUtf8(text)});
    boxes->push(ui::Answer::Yes);   // "Yakinkah semua registrasi nomor surat dimulai dari 0 lagi?"
    typeLogin(showLogin(), adminUser(), adminPassword());
    EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
    EXPECT_EQ(programLog(), QStringList{expectedSukses("ADMIN", adminOperator())});
    EXPECT_EQ(d->count(QString::fromUtf8(ArsipLog::ProgramTable)), 2) << "the old rows are kept";
}

TEST_F(Login, ResidentOnlyUserThenAnAllFunctionsUser) {
    // Not the office's first login: no settings form waits for the second user.
    open(dbfile::Desalog)->update(QString::fromUtf8(NomorSurat::Table), {}, {{NomorSurat::Tahun, 2026}});
    addUser(QStringLiteral("loket"), QStringLiteral("warga1"), QStringLiteral("Tini"),
            QStringLiteral("penduduk"));
    int residentFormShown = 0;
    Wellcom::residentFormOpener() = [&] { ++residentFormShown; };

    typeLogin(showLogin(), QStringLiteral("loket"), QStringLiteral("warga1"));
    Menu_Utama* menu = forms::find<Menu_Utama>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(residentFormShown, 1);
    EXPECT_EQ(menu->L_SETAKTIVE, "PENDUDUK");
    EXPECT_FALSE(menu->isEnabled());
    EXPECT_EQ(menu->formState(), ui::WindowState::Minimized);
    EXPECT_EQ(menu->panel(3), "TINI");

    // Change of user: the login over the running program.
    Wellcom* again = showLogin();
    EXPECT_EQ(again->attempts(), 0);
    EXPECT_FALSE(menu->isEnabled());
    typeLogin(again, adminUser(), adminPassword());
    EXPECT_EQ(forms::find<Menu_Utama>(), menu) << "the same main window goes on";
    EXPECT_EQ(menu->L_SETAKTIVE, "SEMUA") << "the role comes from this login alone";
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_EQ(menu->formState(), ui::WindowState::Maximized);
    EXPECT_EQ(menu->panel(3), adminOperator());
    EXPECT_EQ(menu->l_user, "ADMIN");
    EXPECT_EQ(residentFormShown, 1);
    EXPECT_EQ(programLog(), (QStringList{expectedSukses("LOKET", "TINI"),
                                         expectedSukses("ADMIN", adminOperator())}));
}

// The office's first login by a user confined to the resident form: the year is recorded and the
// system settings stay closed, through a change of user too; the next login of a user who may
// use them, after the program was started again, opens them once.
TEST_F(Login, AResidentOnlyFirstLoginLeavesTheSettingsForTheNextUserWhoMayUseThem) {
    addUser(QStringLiteral("loket"), QStringLiteral("warga1"), QStringLiteral("Tini"),
            QStringLiteral("penduduk"));
    int residentFormShown = 0;
    Wellcom::residentFormOpener() = [&] { ++residentFormShown; };
    const auto settingsOpen = [] {
        return QStringList{forms::findNamed("frm_setSurat") ? "frm_setSurat" : "",
                           forms::findNamed("frm_setsystem") ? "frm_setsystem" : ""};
    };
    const QStringList none{"", ""};
    const QStringList both{"frm_setSurat", "frm_setsystem"};
    const auto year = [this] {
        return db::asInteger(open(dbfile::Desalog)->select(QString::fromUtf8(NomorSurat::Table)).at(0)[NomorSurat::Tahun]);
    };
    ASSERT_EQ(year(), 0) << "a new office";

    typeLogin(showLogin(), QStringLiteral("loket"), QStringLiteral("warga1"));
    Menu_Utama* menu = forms::find<Menu_Utama>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
    EXPECT_EQ(residentFormShown, 1);
    EXPECT_TRUE(menu->residentOnly());
    EXPECT_EQ(settingsOpen(), none);
    EXPECT_EQ(year(), 2026) << "the year is recorded all the same";
    // A change of user to the same role: still closed.
    typeLogin(showLogin(), QStringLiteral("loket"), QStringLiteral("warga1"));
    EXPECT_EQ(settingsOpen(), none);

    // The program started again, by a user of all functions: the settings open, once.
    forms::unloadAll();
    ui::flushDeletedForms();
    ui::clearProgramEnded();
    typeLogin(showLogin(), adminUser(), adminPassword());
    EXPECT_TRUE(boxes->unanswered().empty()) << boxes->describe().toStdString();
    EXPECT_EQ(forms::find<Wellcom>(), nullptr);
    EXPECT_EQ(forms::find<Menu_Utama>()->L_SETAKTIVE, "SEMUA");
    EXPECT_EQ(settingsOpen(), both);
    EXPECT_TRUE(forms::findNamed("frm_setSurat")->isVisible());
    EXPECT_EQ(year(), 2026);

    forms::unloadAll();
    ui::flushDeletedForms();
    ui::clearProgramEnded();
    typeLogin(showLogin(), adminUser(), adminPassword());
    EXPECT_EQ(settingsOpen(), none) << "opened once";
    EXPECT_TRUE(forms::find<Menu_Utama>()->isEnabled());
}

TEST_F(Login, ChangeOfUserCancelledEndsTheProgram) {
    // Not the office's first login: no settings form holds the main window.
    open(dbfile::Desalog)->update(QString::fromUtf8(NomorSurat::Table), {}, {{NomorSurat::Tahun, 2026}});
    typeLogin(showLogin(), adminUser(), adminPassword());
    Menu_Utama* menu = forms::find<Menu_Utama>();
    ASSERT_TRUE(menu->isEnabled());
    Wellcom* again = showLogin();
    EXPECT_FALSE(menu->isEnabled()) << "the login disables the running main menu";
    again->Command2->click();
    EXPECT_TRUE(ui::programEnded());
    EXPECT_EQ(programLog().last(), "Membatalkan membuka Program Rukama tercinta versi 1.1.4");
}

TEST_F(Login, IdentityChoiceAndTitleColour) {
    struct Case {
        const char* user;
        QVariant identity;
        bool titled;
    };
    const Case cases[] = {
        {"u1", QStringLiteral("ya"), true},
        {"u2", QStringLiteral("YA"), true},
        {"u3", QVariant(), true},
        {"u4", QStringLiteral("Tidak"), false},
        {"u5", QStringLiteral(""), false},
    };
    for (const Case& c : cases)
        addUser(QString::fromUtf8(c.user), QStringLiteral("pw"), QStringLiteral("Op"),
                QStringLiteral("Semua"), c.identity, 255 + 256 * 128);   // red 255, green 128
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        typeLogin(showLogin(), QString::fromUtf8(c.user), QStringLiteral("pw"));
        Menu_Utama* menu = forms::find<Menu_Utama>();
        ASSERT_EQ(forms::find<Wellcom>(), nullptr);
        EXPECT_EQ(menu->l_tdes->text().isEmpty(), !c.titled);
        EXPECT_EQ(menu->l_layar1->text(), menu->l_tdes->text());
        EXPECT_EQ(menu->l_tdes->palette().color(QPalette::WindowText), QColor(255, 128, 0));
    }
}

TEST_F(Login, OperatorNameNullKeepsThePanelEmptyClearsIt) {
    addUser(QStringLiteral("kosong"), QStringLiteral("pw"), QStringLiteral(""),
            QStringLiteral("Semua"));
    addUser(QStringLiteral("tanpa"), QStringLiteral("pw"), QVariant(), QStringLiteral("Semua"));
    typeLogin(showLogin(), adminUser(), adminPassword());
    Menu_Utama* menu = forms::find<Menu_Utama>();
    typeLogin(showLogin(), QStringLiteral("tanpa"), QStringLiteral("pw"));
    EXPECT_EQ(menu->panel(3), adminOperator()) << "a null operator name leaves the panel as it was";
    typeLogin(showLogin(), QStringLiteral("kosong"), QStringLiteral("pw"));
    EXPECT_EQ(menu->panel(3), "");
    const QStringList log = programLog();
    ASSERT_EQ(log.size(), 3);
    EXPECT_EQ(log[1], expectedSukses("TANPA", adminOperator()));
    EXPECT_TRUE(log[2].endsWith(" ; "));
}

TEST_F(Login, SameUserNameWithTwoPasswordsGivesEachItsRow) {
    addUser(QStringLiteral("desa"), QStringLiteral("satu"), QStringLiteral("Pertama"),
            QStringLiteral("Semua"));
    addUser(QStringLiteral("desa"), QStringLiteral("dua"), QStringLiteral("Kedua"),
            QStringLiteral("Semua"));
    typeLogin(showLogin(), QStringLiteral("desa"), QStringLiteral("dua"));
    EXPECT_EQ(forms::find<Menu_Utama>()->panel(3), "KEDUA");
    typeLogin(showLogin(), QStringLiteral("desa"), QStringLiteral("satu"));
    EXPECT_EQ(forms::find<Menu_Utama>()->panel(3), "PERTAMA");
}

TEST_F(Login, PlainPasswordOfAnOldFileLogsInOnceThenIsAVerifier) {
    addUser(QStringLiteral("lama"), QStringLiteral("kunci lama"), QStringLiteral("Lama"),
            QStringLiteral("Semua"), QStringLiteral("Ya"), QVariant(), /*asVerifier=*/false);
    auto storedOf = [this] {
        for (const auto& row : open(dbfile::DesaMsg)->select(QString::fromUtf8(DesaSystem::Table)))
            if (db::asText(row[DesaSystem::Pengguna]) == "lama")
                return db::asText(row[DesaSystem::KataKunci]);
        return QString();
    };
    ASSERT_EQ(storedOf(), "kunci lama");
    typeLogin(showLogin(), QStringLiteral("lama"), QStringLiteral("kunci lama"));
    ASSERT_EQ(forms::find<Wellcom>(), nullptr);
    const QString stored = storedOf();
    EXPECT_TRUE(password::isVerifier(stored)) << stored.toStdString();
    EXPECT_FALSE(stored.contains("kunci lama"));
    typeLogin(showLogin(), QStringLiteral("lama"), QStringLiteral("kunci lama"));
    EXPECT_EQ(forms::find<Wellcom>(), nullptr) << "the same password still logs in";
    typeLogin(showLogin(), QStringLiteral("lama"), QStringLiteral("Kunci lama"));
    EXPECT_NE(forms::find<Wellcom>(), nullptr);
}

TEST_F(Login, ANullOrEmptyStoredPasswordAdmitsNothing) {
    // An old desa.msg may hold users without a password: such a row is no way in, not even
    // with an empty password, and is left as it is (no verifier of "" is made for it).
    const QVariant stored[] = {QVariant(), QStringLiteral("")};
    for (int i = 0; i < 2; ++i)
        insertUser(QStringLiteral("tanpa%1").arg(i), stored[i], QStringLiteral("Op"),
                   QStringLiteral("Semua"), QStringLiteral("Ya"));
    for (int i = 0; i < 2; ++i) {
        const QString user = QStringLiteral("tanpa%1").arg(i);
        for (const QString& typed : {QString(), QStringLiteral(" "), QStringLiteral("x")}) {
            SCOPED_TRACE(user.toStdString() + " / '" + typed.toStdString() + "'");
            forms::unloadAll();
            Wellcom* w = showLogin();
            w->txt_user->setText(user);
            w->txt_kunci->setText(typed);
            w->Command1->click();
            ASSERT_EQ(forms::find<Wellcom>(), w) << "refused";
            EXPECT_EQ(w->Label3->text(), "Maaf, anda mengisikan Kata Kunci salah");
            EXPECT_EQ(w->attempts(), 1);
        }
    }
    EXPECT_TRUE(programLog().isEmpty());
    for (const auto& row : open(dbfile::DesaMsg)->select(QString::fromUtf8(DesaSystem::Table))) {
        if (db::asText(row[DesaSystem::Pengguna]).startsWith("tanpa")) {
            EXPECT_TRUE(db::asText(row[DesaSystem::KataKunci]).isEmpty());
        }
    }
}

TEST_F(Login, ADamagedSettingOrRegionWordsFileIsNamedOnceAndTheLoginGoesOn) {
    // The village names (setting.mdb) and the region words (VeziZode.dll) the accepted login
    // reads for the title: a damaged file is named, once, and the program still opens.
    struct Case {
        const char* file;
        const char* table;   // nullptr: the whole file is no database
    };
    const Case cases[] = {
        {dbfile::Setting, nullptr},
        {dbfile::Setting, Setingan::Table},
        {dbfile::VeziZode, nullptr},
        {dbfile::VeziZode, IsdlmDesa::Table},
    };
    const QString setting = office->path(QString::fromUtf8(dbfile::Setting));
    const QString vezi = office->path(QString::fromUtf8(dbfile::VeziZode));
    ASSERT_TRUE(QFile::copy(setting, setting + ".baik"));
    ASSERT_TRUE(QFile::copy(vezi, vezi + ".baik"));
    for (const Case& c : cases) {
        const QString path = office->path(QString::fromUtf8(c.file));
        SCOPED_TRACE(std::string(c.file) + " " + (c.table ? c.table : "no database"));
        forms::unloadAll();
        ui::flushDeletedForms();
        ui::forgetReportedDamage();
        boxes->clear();
        for (const QString& p : {setting, vezi}) {
            QFile::remove(p);
            ASSERT_TRUE(QFile::copy(p + ".baik", p));
        }
        if (c.table) {
            open(c.file)->dropTable(QString::fromUtf8(c.table));
        } else {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("bukan database sama sekali, rusak");
        }
        typeLogin(showLogin(), adminUser(), adminPassword());
        EXPECT_EQ(forms::find<Wellcom>(), nullptr) << "the login is accepted";
        // Expected: one box, naming the file.
        EXPECT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
        if (!boxes->boxes.empty()) {
            EXPECT_TRUE(boxes->boxes[0].text.startsWith(QStringLiteral("Berkas %1 rusak").arg(c.file)))
                << boxes->boxes[0].text.toStdString();
        }
        EXPECT_EQ(programLog().last(), expectedSukses("ADMIN", adminOperator()));
    }
}

TEST_F(Login, ADamagedComaplIsNamedOnceAtLoginAndAMissingOneIsNot) {
    // The command file of the general administration program gives the letters item its
    // caption: the main window reads it at every activation, the first one right after the login.
    const struct {
        const char* what;
        std::function<void(const QString&)> spoil;
        QString told;   // empty: no box
    } cases[] = {
        {"no database",
         [](const QString& path) {
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write(QByteArray("bukan database sama sekali, rusak\n").repeated(50));
         },
         QStringLiteral("Berkas comapl.dll rusak atau versi lama: bukan berkas database")},
        {"no table",
         [this](const QString&) { open("comapl.dll")->dropTable(QString::fromUtf8(ComaplMenu::Table)); },
         QStringLiteral("Berkas comapl.dll rusak atau versi lama: tabel \"%1\" tidak ada").arg(ComaplMenu::Table)},
        {"missing", [](const QString& path) { ASSERT_TRUE(QFile::remove(path)); }, QString()},
    };
    const QString comapl = office->path(QStringLiteral("comapl.dll"));
    ASSERT_TRUE(QFile::copy(comapl, comapl + ".baik"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forms::unloadAll();
        ui::flushDeletedForms();
        ui::forgetReportedDamage();
        boxes->clear();
        QFile::remove(comapl);
        ASSERT_TRUE(QFile::copy(comapl + ".baik", comapl));
        c.spoil(comapl);
        typeLogin(showLogin(), adminUser(), adminPassword());
        EXPECT_EQ(forms::find<Wellcom>(), nullptr) << "the login is accepted";
        Menu_Utama* m = forms::find<Menu_Utama>();
        ASSERT_NE(m, nullptr);
        // Every return to the main window reads the caption again, a new action each: named once
        // all the same.
        QCoreApplication::processEvents();
        ui::ActiveForm::activate(nullptr);
        m->activate();
        if (c.told.isEmpty()) {
            EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
        } else {
            ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
            EXPECT_EQ(boxes->boxes[0].text, c.told);
            EXPECT_EQ(boxes->boxes[0].title, "Berkas data");
        }
        EXPECT_EQ(programLog().last(), expectedSukses("ADMIN", adminOperator()));
    }
}

TEST_F(Login, TimerBringsTheLoginBackInFront) {
    Wellcom* w = showLogin();
    Menu_Utama* menu = forms::find<Menu_Utama>();
    menu->setEnabled(true);
    menu->show();
    menu->activate();
    ASSERT_FALSE(w->isActiveForm());
    w->Timer1->tick();
    EXPECT_TRUE(w->isActiveForm());
    EXPECT_FALSE(menu->isEnabled()) << "its activation disables the main menu again";
}

TEST_F(Login, AMessageOfTheCheckStaysInFrontOfTheLogin) {
    Wellcom* w = showLogin();
    Menu_Utama* menu = forms::find<Menu_Utama>();
    // The users' file cannot be read: the check says so in a message box, while the timer that
    // keeps the login in front goes on ticking behind it.
    open(dbfile::DesaMsg)->dropTable(QString::fromUtf8(DesaSystem::Table));
    int ticks = 0;
    boxes->whileOpen = [&](const ui::ScriptedDialogs::Box&) {
        EXPECT_TRUE(ui::boxOpen());
        menu->setEnabled(true);
        menu->show();
        menu->activate();
        w->Timer1->tick();
        ++ticks;
        EXPECT_FALSE(w->isActiveForm()) << "the login came up over the message";
    };
    typeLogin(w, adminUser(), adminPassword());
    boxes->whileOpen = {};
    EXPECT_EQ(ticks, 1);
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().text, "Berkas desa.msg rusak atau versi lama: tabel \"system\" tidak ada");
    EXPECT_FALSE(ui::boxOpen());
    // Once the box is answered the timer brings the login back in front.
    w->Timer1->tick();
    EXPECT_TRUE(w->isActiveForm());
    EXPECT_EQ(w->attempts(), 0);
}

TEST_F(Login, DesktopPictureOfTheUser) {
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    const QString file = office->path(QStringLiteral("latar.png"));
    ASSERT_TRUE(img.save(file, "PNG"));
    // A picture under another extension is read by its content.
    ASSERT_TRUE(QFile::copy(file, office->path(QStringLiteral("latar.gbr"))));
    auto setPicture = [this](const QString& path) {
        open(dbfile::DesaMsg)->update(QString::fromUtf8(DesaSystem::Table), {},
                                      {{DesaSystem::Gambar, path}});
    };
    setPicture(office->path(QStringLiteral("latar.gbr")));
    typeLogin(showLogin(), adminUser(), adminPassword());
    Menu_Utama* menu = forms::find<Menu_Utama>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->Image1->path(), office->path(QStringLiteral("latar.gbr")));
    EXPECT_EQ(menu->Image1->picture().pixelColor(5, 5), QColor(Qt::darkGreen));

    // A file that cannot be read, or a single blank, leaves the picture as it was.
    for (const QString& bad : {office->path(QStringLiteral("tidak-ada.jpg")), QStringLiteral(" ")}) {
        setPicture(bad);
        typeLogin(showLogin(), adminUser(), adminPassword());
        ASSERT_EQ(forms::find<Wellcom>(), nullptr);
        EXPECT_EQ(menu->Image1->path(), office->path(QStringLiteral("latar.gbr")));
        EXPECT_TRUE(menu->Image1->hasPicture());
    }
}


TEST_F(Login, OpeningSoundPlaysAtEachActivationWhenInstalled) {
    sys::RecordingLauncher& launcher = office->launcher();
    launcher.installedTools = {sys::Tool::SoundPlayer};
    auto soundStarts = [&launcher] {
        int n = 0;
        for (const auto& s : launcher.starts)
            if (s.kind == sys::RecordingLauncher::Start::ToolStart && s.tool == sys::Tool::SoundPlayer) ++n;
        return n;
    };
    Wellcom* w = showLogin();
    EXPECT_EQ(soundStarts(), 0) << "no Pembuka.wma, no sound";

    QFile f(office->path(QStringLiteral("Pembuka.wma")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("RIFF");
    f.close();
    Menu_Utama* menu = forms::find<Menu_Utama>();
    menu->setEnabled(true);
    menu->show();
    menu->activate();
    w->Timer1->tick();   // the login comes back in front: a new activation
    ASSERT_EQ(soundStarts(), 1);
    const auto& start = launcher.starts.back();
    EXPECT_EQ(start.args, QStringList{office->path(QStringLiteral("Pembuka.wma"))});
}

}  // namespace
}  // namespace shellb
