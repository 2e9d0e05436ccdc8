// The tax payment program: its start and login, its users, its menu with the key-word prompts,
// the receipt header, and the launcher "pbb.exe" of a fresh office folder.
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "accessories/frmAbout.h"
#include "app/Wiring.h"
#include "common/BoundRow.h"
#include "common/Layouts.h"
#include "common/LayoutsDesaMsg.h"
#include "common/LayoutsNjop.h"
#include "common/LayoutsSppt.h"
#include "common/Password.h"
#include "platform/db/Database.h"
#include "platform/sys/Launcher.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keys.h"
#include "platform/ui/ScriptedDialogs.h"
#include "shell/MenuTargets.h"
#include "shell/TaxHost.h"
#include "support/DiskRefusal.h"
#include "support/FileModes.h"
#include "support/TempOffice.h"
#include "tax/Isi_BayarNJOP.h"
#include "tax/Isi_NJOP.h"
#include "tax/frm_resetSPPT.h"
#include "taxprogram/Kunci.h"
#include "taxprogram/Menu_Utama.h"
#include "taxprogram/frm_seting.h"
#include "taxprogram/kunciganti.h"

namespace {

using taxprogram::Kunci;
using taxprogram::Menu_Utama;

QString s(const char* v) { return QString::fromUtf8(v); }

class Pbb : public OfficeTest {
protected:
    void SetUp() override {
        OfficeTest::SetUp();
        ui::clearProgramEnded();
        boxes = &office->dialogs();
        njop = office->open(QString::fromUtf8(dbfile::NjopSystem));
        desa = office->open(QString::fromUtf8(dbfile::DesaMsg));
        previous = taxhost::install(nullptr);
        appwiring::startPbb();
        menu = forms::find<Menu_Utama>();
    }
    void TearDown() override {
        forms::unloadAll();
        ui::clearProgramEnded();
        appwiring::wireProgram();   // the test runner's program again
        njop.reset();
        desa.reset();
        OfficeTest::TearDown();
    }
    Kunci* login() const { return forms::find<Kunci>(); }
    // The user name, Enter, the password, Enter, and Enter on "LANJUT".
    void typeLogin(const QString& user, const QString& pass) {
        Kunci* k = login();
        ASSERT_NE(k, nullptr);
        k->t_njop->setFocus();
        k->t_njop->clear();
        ui::typeText(user);
        ui::sendKey(Qt::Key_Return);
        EXPECT_EQ(ui::keyTarget(), k->Text1) << "Enter moves on, it does not check";
        k->Text1->clear();
        ui::typeText(pass);
        ui::sendKey(Qt::Key_Return);
        EXPECT_EQ(ui::keyTarget(), k->Command1);
        k->Command1->click();
        ui::flushDeletedForms();
    }
    QString firstCode() const {
        return njop->query(QStringLiteral("SELECT \"code\" FROM \"system\" ORDER BY rowid LIMIT 1"))[0][0].toString();
    }
    void setFirstRow(const QVariant& user, const QVariant& code) {
        njop->exec(QStringLiteral("UPDATE \"system\" SET \"user\" = ?, \"code\" = ? "
                                  "WHERE rowid = (SELECT min(rowid) FROM \"system\")"),
                   {user, code});
    }
    void addUser(const QString& user, const QString& pass) {
        std::vector<QVariant> row(NjopSystem::FieldCount);
        row[NjopSystem::User] = user;
        row[NjopSystem::Code] = password::makeVerifier(pass);
        row[NjopSystem::CetakKwitansi] = 1;
        njop->insert(QString::fromUtf8(NjopSystem::Table), row);
    }
    void setMaster(const char* kode, const QString& secret) {
        desa->update(QString::fromUtf8(DesaMaster::Table), db::Criteria::eq(DesaMaster::Kode, s(kode)),
                     {{DesaMaster::Sandi, secret.isEmpty() ? QString() : password::makeVerifier(secret)}});
    }
    void logInAsAdmin() {
        typeLogin(s(TempOffice::User), s(TempOffice::Password));
        ASSERT_TRUE(menu->loggedIn()) << boxes->describe().toStdString();
    }

    ui::ScriptedDialogs* boxes = nullptr;
    db::DatabasePtr njop, desa;
    Menu_Utama* menu = nullptr;
    std::unique_ptr<taxhost::Host> previous;
};

TEST_F(Pbb, StartsWithTheLoginInFrontOfItsMainWindow) {
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), "Menu_Utama");
    EXPECT_EQ(menu->windowTitle(), "Aplikasi Pembayaran PBB oleh PAMULO");
    ASSERT_NE(login(), nullptr);
    EXPECT_TRUE(login()->isVisible());
    EXPECT_FALSE(menu->isEnabled());
    EXPECT_EQ(menu->formState(), ui::WindowState::Minimized);
    EXPECT_EQ(taxhost::current().programTitle(), "PBB");
    EXPECT_TRUE(taxhost::current().isTaxProgram());
    EXPECT_EQ(taxhost::current().mainWindow(), menu);
}

// A receipt a killed program left half written, as its hidden file, goes at this program's start
// too, not only at the main program's.
TEST_F(Pbb, ItsStartTakesTheHiddenFilesAKilledProgramLeft) {
    forms::unloadAll();
    ui::flushDeletedForms();
    const QString left = office->path(s(".Kwitansi-1.docx.Ab12Cd"));
    {
        QFile f(left);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("separuh");
    }
    appwiring::startPbb();
    EXPECT_NE(forms::find<Menu_Utama>(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(left));
}

TEST_F(Pbb, LoginCases) {
    const QString right = s(TempOffice::Password);
    addUser(s("kedua"), s("dua"));
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::vector<std::pair<QString, QString>> typed;   // the attempts
        bool loggedIn;
        bool ended;
        int messages;
    };
    const std::vector<Case> cases = {
        {"right", {}, {{s(TempOffice::User), right}}, true, false, 0},
        {"wrong once, then right", {}, {{s(TempOffice::User), s("salah")}, {s(TempOffice::User), right}}, true, false, 1},
        {"wrong twice ends", {}, {{s(TempOffice::User), s("x")}, {s(TempOffice::User), s("y")}}, false, true, 1},
        {"user name in other case", {}, {{s("ADMIN"), right}}, false, false, 1},
        {"second row", {}, {{s("kedua"), s("dua")}}, false, false, 1},
        {"master login unset", {}, {{s("induk"), s("rahasia")}}, false, false, 1},
        {"master login set", [&] { setMaster(DesaMaster::LoginPbb, DesaMaster::loginText(s("induk"), s("rahasia"))); },
         {{s("induk"), s("rahasia")}}, true, false, 0},
        {"master login, other name", [&] { setMaster(DesaMaster::LoginPbb, DesaMaster::loginText(s("induk"), s("rahasia"))); },
         {{s("Induk"), s("rahasia")}}, false, false, 1},
        // Last: it leaves the first row without a password, which is no way in.
        {"first row's password empty", [&] { setFirstRow(s(TempOffice::User), s("")); },
         {{s(TempOffice::User), QString()}}, false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forms::unloadAll();
        ui::clearProgramEnded();
        boxes->clear();
        setMaster(DesaMaster::LoginPbb, QString());
        if (c.arrange) c.arrange();
        appwiring::startPbb();
        menu = forms::find<Menu_Utama>();
        for (const auto& [u, p] : c.typed) {
            if (!login() || ui::programEnded()) break;
            typeLogin(u, p);
        }
        EXPECT_EQ(menu->loggedIn(), c.loggedIn);
        EXPECT_EQ(ui::programEnded(), c.ended);
        EXPECT_EQ(int(boxes->boxes.size()), c.messages) << boxes->describe().toStdString();
        if (c.messages > 0) {
            EXPECT_EQ(boxes->boxes[0].text, "Maaf om.... salah tu pasworde, ulangi lagi dong...!");
            EXPECT_EQ(boxes->boxes[0].title, "Error Pasword");
        }
        if (c.loggedIn) {
            EXPECT_EQ(login(), nullptr);
            EXPECT_TRUE(menu->isEnabled());
            EXPECT_EQ(menu->formState(), ui::WindowState::Maximized);
            // The key label holds the first row's stored verifier, also after the master login.
            EXPECT_EQ(menu->l_kunci(), firstCode());
            EXPECT_TRUE(password::isVerifier(menu->l_kunci()));
        } else if (!c.ended) {
            ASSERT_NE(login(), nullptr);
            EXPECT_EQ(login()->t_njop->text(), c.typed.back().first) << "the boxes stay as they were";
        }
    }
}

TEST_F(Pbb, APlainPasswordOfAnOldFileIsUpgradedAndAnEmptyTableAdmitsNobody) {
    setFirstRow(s("lama"), s("polos"));
    typeLogin(s("lama"), s("polos"));
    ASSERT_TRUE(menu->loggedIn());
    EXPECT_TRUE(password::isVerifier(firstCode()));
    EXPECT_TRUE(password::matchPassword(firstCode(), s("polos")));
    EXPECT_EQ(menu->l_kunci(), firstCode());

    // No user at all: even the master login only lets the window go; the login comes back.
    forms::unloadAll();
    njop->remove(QString::fromUtf8(NjopSystem::Table), {});
    setMaster(DesaMaster::LoginPbb, DesaMaster::loginText(s("induk"), s("rahasia")));
    appwiring::startPbb();
    menu = forms::find<Menu_Utama>();
    Kunci* first = login();
    typeLogin(s("induk"), s("rahasia"));
    EXPECT_FALSE(menu->loggedIn());
    // The login let the window go; the window's activation shows a fresh login at once.
    ASSERT_NE(login(), nullptr);
    EXPECT_EQ(login()->attempts(), 1);
    EXPECT_TRUE(login()->t_njop->text().isEmpty());
    (void)first;
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

TEST_F(Pbb, KeyWordPromptsPassWithTheUsersPasswordOrTheTaxKeyWord) {
    logInAsAdmin();
    // "Ganti Pasword": a wrong answer opens nothing and says nothing.
    boxes->pushText(s("rahasia-123"));
    menu->choose(s("z9000"));
    EXPECT_EQ(forms::find<taxprogram::kunciganti>(), nullptr);
    EXPECT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, "Isikan Kata kunci");
    EXPECT_EQ(boxes->last().title, "PBB");
    boxes->pushText(s(TempOffice::Password));
    menu->choose(s("z9000"));
    ASSERT_NE(forms::find<taxprogram::kunciganti>(), nullptr);
    // "Mengenulkan tarif pajak" with the tax key word: the warning, No does nothing, Yes opens
    // the tax program's reset form.
    setMaster(DesaMaster::KunciPajak, s("pajak"));
    boxes->pushText(s("pajak"));
    boxes->push(ui::Answer::No);
    menu->choose(s("a9002"));
    EXPECT_EQ(boxes->last().text, "Yakinkah anda ingin menghapus beberapa data?\r\nSebaiknya backup/copy file SPPT.mdb dulu"
                                  "\r\n\r\nYa = Lanjut ke pengosongan tarif PBB\r\nTidak = Batal, tidak ada yang dikosongkan");
    EXPECT_EQ(boxes->last().title, "AWAS BAHAYA...!!");
    EXPECT_EQ(boxes->last().defaultButton, 1) << "the warning before the wipe stands on \"Tidak\"";
    EXPECT_EQ(forms::find<frm_resetSPPT>(), nullptr);
    boxes->pushText(s("pajak"));
    boxes->push(ui::Answer::Yes);
    menu->choose(s("a9002"));
    ASSERT_NE(forms::find<frm_resetSPPT>(), nullptr);
    EXPECT_TRUE(forms::find<frm_resetSPPT>()->isVisible());
    EXPECT_TRUE(boxes->unanswered().empty());
}

TEST_F(Pbb, UsersGridMasksEveryPasswordAndStoresATypedOneAsItsVerifier) {
    logInAsAdmin();
    addUser(s("kedua"), s("ab"));
    auto* g = forms::get<taxprogram::kunciganti>();
    g->show();
    ASSERT_EQ(g->DBGrid1->rowCount(), 2);
    EXPECT_EQ(g->DBGrid1->item(0, 0)->text(), s(TempOffice::User));
    for (int r = 0; r < 2; ++r) EXPECT_EQ(g->DBGrid1->item(r, 1)->text(), taxprogram::kunciganti::mask());
    g->DBGrid1->item(1, 1)->setText(s("baru-sekali"));
    EXPECT_EQ(g->DBGrid1->item(1, 1)->text(), taxprogram::kunciganti::mask());
    const auto rows = njop->query(QStringLiteral("SELECT \"code\" FROM \"system\" ORDER BY rowid"));
    EXPECT_TRUE(password::matchPassword(rows[1][0].toString(), s("baru-sekali")));
    EXPECT_TRUE(password::isVerifier(rows[1][0].toString()));
    g->DBGrid1->item(1, 0)->setText(s("ketiga"));
    EXPECT_EQ(njop->query(QStringLiteral("SELECT \"user\" FROM \"system\" ORDER BY rowid"))[1][0].toString(), "ketiga");
    EXPECT_EQ(njop->select(QString::fromUtf8(NjopSystem::Table)).size(), 2u) << "no row added or deleted";
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
}

// Two clerks on one office folder: the users grid of this program shows the second user; before
// this clerk's cell is written, the other program changes that user (his name, his password) or
// deletes him and adds another, who gets his rowid. Nothing is written into the row, the clerk is
// told, and the row shows what it holds now, so that a cell typed again is written.
TEST_F(Pbb, UsersGridWritesACellOnlyWhileItsRowHoldsWhatWasShown) {
    logInAsAdmin();
    struct Case {
        const char* what;
        const char* other;   // the other program's statements
        int column;          // the cell typed into
        const char* shownAfter;
    };
    const Case cases[] = {
        {"name changed", "UPDATE \"system\" SET \"user\" = 'diganti' WHERE \"user\" = 'kedua'", 0, "diganti"},
        {"password changed", "UPDATE \"system\" SET \"code\" = 'lain' WHERE \"user\" = 'kedua'", 1, "kedua"},
        {"deleted, its rowid given to another",
         "DELETE FROM \"system\" WHERE \"user\" = 'kedua'; "
         "INSERT INTO \"system\" (\"user\", \"code\") VALUES ('ketiga', 'tiga')",
         0, "ketiga"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        njop->exec(QStringLiteral("DELETE FROM \"system\" WHERE rowid > (SELECT min(rowid) FROM \"system\")"));
        addUser(s("kedua"), s("dua"));
        boxes->clear();
        auto* g = forms::get<taxprogram::kunciganti>();
        g->show();
        ASSERT_EQ(g->DBGrid1->rowCount(), 2);
        ASSERT_EQ(g->DBGrid1->item(1, 0)->text(), s("kedua"));
        const auto before = njop->query(QStringLiteral("SELECT rowid, \"user\", \"code\" FROM \"system\" ORDER BY rowid"));
        auto other = db::Database::open(office->path(QString::fromUtf8(dbfile::NjopSystem)));
        other->exec(s(c.other));
        const auto meanwhile = njop->query(QStringLiteral("SELECT rowid, \"user\", \"code\" FROM \"system\" ORDER BY rowid"));
        ASSERT_EQ(meanwhile.size(), 2u);
        ASSERT_EQ(meanwhile[1][0], before[1][0]) << "the row the grid shows has the same rowid";

        g->DBGrid1->item(1, c.column)->setText(s("dari-sini"));
        EXPECT_EQ(njop->query(QStringLiteral("SELECT rowid, \"user\", \"code\" FROM \"system\" ORDER BY rowid")), meanwhile)
            << "nothing written";
        ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
        EXPECT_EQ(boxes->last().text, "Maaf, data pemakai tidak tersimpan:\n" + db::RowChanged().message());
        EXPECT_FALSE(boxes->last().unexpected);
        EXPECT_EQ(g->DBGrid1->item(1, 0)->text(), s(c.shownAfter));
        EXPECT_EQ(g->DBGrid1->item(1, 1)->text(), taxprogram::kunciganti::mask());

        // The row as it is now shown takes the cell typed again.
        boxes->clear();
        g->DBGrid1->item(1, c.column)->setText(s("dari-sini"));
        EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
        const auto now = njop->query(QStringLiteral("SELECT \"user\", \"code\" FROM \"system\" ORDER BY rowid"));
        if (c.column == 0) EXPECT_EQ(now[1][0].toString(), "dari-sini");
        else EXPECT_TRUE(password::matchPassword(now[1][1].toString(), s("dari-sini")));
        g->unload();
        ui::flushDeletedForms();
    }
}

TEST_F(Pbb, MenuAndToolbarOpenTheTaxFormsWhichHoldThisWindow) {
    logInAsAdmin();
    for (const char* name : {"a1001", "a2001", "a3001", "a3002", "a9003", "a9004", "z9000", "a9002",
                             "aKeluar", "abayarpajak", "tb_mwp", "alap", "ametu", "mn_gbr", "m800"}) {
        QAction* a = menu->item(s(name));
        ASSERT_NE(a, nullptr) << name;
        EXPECT_TRUE(a->isEnabled()) << name;
    }
    menu->item(s("a1001"))->trigger();
    auto* entry = forms::find<Isi_NJOP>();
    ASSERT_TRUE(entry && entry->isVisible());
    EXPECT_FALSE(menu->isEnabled());
    entry->unload();
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_EQ(menu->formState(), ui::WindowState::Maximized);
    menu->item(s("abayarpajak"))->trigger();
    ASSERT_NE(forms::find<Isi_BayarNJOP>(), nullptr);
    EXPECT_TRUE(boxes->boxes.empty()) << "no password at this desk: " << boxes->describe().toStdString();
    menu->item(s("ametu"))->trigger();
    EXPECT_TRUE(ui::programEnded());
}

TEST_F(Pbb, AboutBoxHoldsThisWindowAndItsFeedbackLabelStartsTheRepresentative) {
    logInAsAdmin();
    auto& launcher = office->launcher();
    menu->item(s("m800"))->trigger();
    frmAbout* about = forms::find<frmAbout>();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_TRUE(about->isTaxProgram());
    EXPECT_FALSE(menu->isEnabled()) << "the main window takes no input while the box is loaded";
    EXPECT_EQ(about->caption(), "Tentang PBB");
    EXPECT_EQ(about->lblTitle->text(), "Aplikasi Pembayaran PBB manual");
    EXPECT_EQ(about->lblVersion->text(), "Version 1.1.4");
    const QStringList lines = about->lblDescription->text().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], "Program ini dibuat Oleh");
    EXPECT_EQ(lines[1], "PAMULO");
    EXPECT_EQ(lines[5], "PBB.pdf");
    const QStringList feedback = about->lblDisclaimer->text().split(QStringLiteral("\r\n"));
    ASSERT_EQ(feedback.size(), 3);
    EXPECT_EQ(feedback[0], "Kritik dan saran :");
    EXPECT_TRUE(feedback[2].startsWith(QStringLiteral("email : ")));
    // No menu, no help, manual or readme.
    EXPECT_EQ(about->mtentang_10, nullptr);
    EXPECT_EQ(about->Picture1, nullptr);
    about->Form_MouseUp(Qt::RightButton, QPoint(5, 5));
    EXPECT_TRUE(launcher.starts.empty());

    // The representative program: missing, the box stays; present, it starts and the box closes.
    about->lblDisclaimer_Click();
    EXPECT_TRUE(launcher.starts.empty());
    EXPECT_NE(forms::find<frmAbout>(), nullptr);
    QFile exe(office->path(frmAbout::representativeFile()));
    ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
    exe.close();
    about->lblDisclaimer_Click();
    ASSERT_EQ(launcher.starts.size(), 1u);
    EXPECT_TRUE(launcher.starts[0].target.endsWith(QStringLiteral("/Perwakilan.exe")));
    EXPECT_EQ(launcher.starts[0].style, sys::WindowStyle::Maximized);
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<frmAbout>(), nullptr);
    EXPECT_TRUE(menu->isEnabled());

    // System information without the tool: said, and the box closes.
    menu->choose(s("m800"));
    forms::find<frmAbout>()->Image4_Click();
    EXPECT_EQ(boxes->last().text, "Saat ini System Information tidak ada");
    ui::flushDeletedForms();
    EXPECT_EQ(forms::find<frmAbout>(), nullptr);
    EXPECT_TRUE(menu->isEnabled());
}

TEST_F(Pbb, ReceiptHeaderIsEditedHereAndOfferedWhenTheReceiptFindsItEmpty) {
    logInAsAdmin();
    auto kw = office->open(QString::fromUtf8(dbfile::KwitansiKasir));
    kw->exec(QStringLiteral("UPDATE \"Office Address List\" SET \"Kabupaten\" = ''"));
    // A batch to close with its receipt: the header is empty, so the settings form comes.
    auto* pay = forms::get<Isi_BayarNJOP>();
    pay->show();
    pay->t_stor->setEditText(s("Pak RT"));
    auto sppt = office->open(QString::fromUtf8(dbfile::Sppt));
    std::vector<QVariant> bill(SpptMaster::FieldCount);
    bill[SpptMaster::No_SPPT] = s("N1");
    bill[SpptMaster::Nama] = s("AMIN");
    bill[SpptMaster::TarifPajak] = 1000;
    bill[SpptMaster::TglBayar] = s("");
    sppt->insert(SpptMaster::Table, bill);
    pay->t_njop->setText(s("N1"));
    pay->Proses();
    pay->cmd_simpan_Click();
    EXPECT_FALSE(pay->kWitansi());
    EXPECT_EQ(boxes->last().text, "Seting dulu baru cetak ulang");
    auto* set = forms::find<taxprogram::frm_seting>();
    ASSERT_TRUE(set && set->isVisible());
    set->Text[0]->setText(s("PEMERINTAH KABUPATEN SUKABUMI"));
    set->Text[4]->setText(s("SITI"));
    set->unload();
    const auto row = kw->query(QStringLiteral("SELECT \"Kabupaten\", \"Petugas\" FROM \"Office Address List\""));
    ASSERT_EQ(row.size(), 1u);
    EXPECT_EQ(row[0][0].toString(), "PEMERINTAH KABUPATEN SUKABUMI");
    EXPECT_EQ(row[0][1].toString(), "SITI");
    boxes->clear();
    EXPECT_TRUE(pay->kWitansi()) << boxes->describe().toStdString();
}

// Two clerks on one office folder: the other program (a connection of its own) changes the officer
// and the first letterhead line while this clerk changes the first line too; a receipt writes its
// record into the row meanwhile. The write-back (as he leaves the form) writes nothing and tells him; the officer's box
// shows the other's name, his line stays as typed; closing then writes his line, knowingly, and
// keeps the other's officer and the receipt's record.
TEST_F(Pbb, ReceiptHeaderChangedElsewhereTooIsToldAndTheTypingKept) {
    logInAsAdmin();
    auto kw = office->open(QString::fromUtf8(dbfile::KwitansiKasir));
    kw->exec(QStringLiteral("UPDATE \"Office Address List\" SET \"Kabupaten\" = 'KAB LAMA', \"Petugas\" = 'ANI'"));
    auto* set = forms::get<taxprogram::frm_seting>();
    set->show();
    ASSERT_EQ(set->Text[0]->text(), s("KAB LAMA"));
    auto other = db::Database::open(office->path(QString::fromUtf8(dbfile::KwitansiKasir)));
    other->exec(QStringLiteral("UPDATE \"Office Address List\" SET \"Kabupaten\" = 'KAB LAIN', \"Petugas\" = 'BUDI', "
                               "\"NoBukti\" = 7"));
    set->Text[0]->setText(s("KAB BARU"));
    EXPECT_FALSE(set->saveBound());
    ASSERT_EQ(boxes->boxes.size(), 1u) << boxes->describe().toStdString();
    EXPECT_EQ(boxes->last().text, "Maaf, seting tidak tersimpan:\n" + common::BoundRow::collisionText());
    const auto stored = [&] {
        return kw->query(QStringLiteral("SELECT \"Kabupaten\", \"Petugas\", \"NoBukti\" FROM \"Office Address List\""))
            .at(0);
    };
    EXPECT_EQ(stored()[0].toString(), "KAB LAIN");
    EXPECT_EQ(set->Text[0]->text(), s("KAB BARU"));
    EXPECT_EQ(set->Text[4]->text(), s("BUDI"));

    boxes->clear();
    EXPECT_TRUE(set->unload());
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->describe().toStdString();
    EXPECT_EQ(stored()[0].toString(), "KAB BARU");
    EXPECT_EQ(stored()[1].toString(), "BUDI");
    EXPECT_EQ(stored()[2].toLongLong(), 7);
}

// The launcher the main menu's "PBB" starts runs the installed program in the program folder.
TEST_F(Pbb, TheLauncherOfAFreshOfficeStartsTheProgram) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(s("QT_QPA_PLATFORM"), s("offscreen"));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(office->programDir());
    p.start(office->path(s("pbb.exe")), {});
    ASSERT_TRUE(p.waitForStarted(5000));
    // Still running after a while: the login is waiting for its user.
    EXPECT_FALSE(p.waitForFinished(2500)) << p.readAllStandardError().toStdString();
    EXPECT_EQ(p.state(), QProcess::Running);
    p.kill();
    p.waitForFinished();
}

}  // namespace

namespace {

// The main window's picture chosen from a file readable by its owner alone is put in place as a
// file the program makes, for every desk to show; the program then ends as it says.
TEST_F(Pbb, APictureChosenForTheMainWindowIsWrittenForEveryDesk) {
    logInAsAdmin();
    const support::Umask mask(022);
    const QString chosen = office->dir() + s("/gambar.jpg");
    {
        QImage img(20, 10, QImage::Format_RGB32);
        img.fill(Qt::darkBlue);
        ASSERT_TRUE(img.save(chosen, "JPG"));
    }
    ASSERT_TRUE(QFile::setPermissions(chosen, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    boxes->pushFile(chosen);
    boxes->push(ui::Answer::Ok);
    menu->choose(s("mn_gbr"));
    const QString picture = sys::mapPath(s("pbb.lgo"));
    QFile a(chosen), b(picture);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
    EXPECT_EQ(support::modeOf(picture), support::plainlyCreatedMode(office->dir() + s("/polos")));
    EXPECT_EQ(boxes->last().text, "Program akan ditutup, jika terjadi file error restart komputer");
    EXPECT_TRUE(ui::programEnded());
}

// A picture that cannot be put in place (the disk full, the program folder not writable) is
// told; the picture the window had stays, whole, and the program then ends as it says.
TEST_F(Pbb, APictureThatCannotBeCopiedIsToldAndTheOldOneStays) {
    logInAsAdmin();
    const QString picture = sys::mapPath(s("pbb.lgo"));
    const QByteArray old(100, 'x');
    {
        QFile f(picture);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    const QString chosen = office->dir() + s("/gambar.jpg");
    {
        QFile f(chosen);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(64 * 1024, 'g'));
    }
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full ? "disk full" : "folder not writable");
        ui::clearProgramEnded();
        boxes->clear();
        boxes->pushFile(chosen);
        boxes->push(ui::Answer::Ok);
        boxes->push(ui::Answer::Ok);
        {
            const DiskRefusal refusal(full, 4096, office->programDir());
            ASSERT_TRUE(refusal.refuses());
            menu->choose(s("mn_gbr"));
        }
        const auto told = boxes->ofKind(ui::BoxKind::Message);
        ASSERT_EQ(told.size(), 2u) << boxes->describe().toStdString();
        EXPECT_TRUE(told[0].text.startsWith(s("Gambar tampilan tidak dapat diganti, gambar yang lama tetap dipakai:\n")))
            << told[0].text.toStdString();
        EXPECT_TRUE(told[0].text.contains(full ? s("disk penuh") : s("tidak dapat ditulisi"))) << told[0].text.toStdString();
        EXPECT_EQ(told[0].icon, ui::Critical);
        EXPECT_EQ(told[1].text, "Program akan ditutup, jika terjadi file error restart komputer");
        QFile f(picture);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), old);
        EXPECT_TRUE(ui::programEnded());
    }
}

}  // namespace
