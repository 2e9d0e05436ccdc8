// The main program's own saves in the table of saves on a failing disk (failing_saves.h): the
// user list, the section passwords and the settings the main window asks for itself.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <QAction>

#include "accessories/frm_picture.h"
#include "common/LayoutsNjop.h"
#include "common/LayoutsSmall.h"
#include "common/LayoutsSppt.h"
#include "failing_saves.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Combo.h"
#include "shell/Frm_Pasword.h"
#include "shell/Frm_aturkunci1.h"
#include "shell/MenuTargets.h"
#include "shell/Menu_Utama.h"
#include "shell/UserStore.h"
#include "shell/frm_User.h"
#include "shell/frm_setcomapl.h"
#include "shell/shella_office.h"

namespace {

using namespace failingsaves;

const QStringList kPasswords = {QString::fromUtf8(TempOffice::Password), QStringLiteral("b1"),  QStringLiteral("lama"),
                                QStringLiteral("baru"), QStringLiteral("pajak lama"), QStringLiteral("pajak baru"),
                                QStringLiteral("Sistem#2")};

struct Users : On<shella::Office> {
    frm_User* f = nullptr;
    // The list past its gate, as the system password leaves it.
    void admitted() {
        f = forms::get<frm_User>();
        f->show();
        if (auto* gate = forms::find<Frm_Pasword>()) {
            gate->txt_pasword->setText(QString::fromUtf8(TempOffice::Password));
            gate->keRja();
        }
        for (QPushButton* b : {f->Command2, f->Command1, f->Command3, f->Command4}) b->setEnabled(true);
        boxes->clear();
    }
    void type(const QString& user, const QString& old, const QString& pass) {
        f->txt_user->setText(user);
        f->Txt_old->setText(old);
        f->txt_new->setText(pass);
        f->txt_kunci->setText(pass);
    }
    QString stored() override { return dump(*open(dbfile::DesaMsg), {DesaSystem::Table}, kPasswords); }
    bool typed(const char* user, const char* pass) const {
        return forms::find<frm_User>() == f && f->txt_user->text() == QLatin1String(user) &&
               f->txt_new->text() == QLatin1String(pass);
    }
};

// A new user of the list.
struct NewUser : Users {
    void prepare() override {
        admitted();
        f->Command1_Click();
        type(QStringLiteral("budi"), QString(), QStringLiteral("b1"));
        f->txt_kasir->setText(QStringLiteral("Budi Santoso"));
        ui::setComboText(f->txt_aktiv, QStringLiteral("Semua"));
    }
    void press() override { f->C_OK_Click(); }
    bool kept() override { return typed("budi", "b1"); }
};

// A user's password changed after the old one was checked.
struct PasswordChange : Users {
    void prepare() override {
        addUser(QStringLiteral("sri"), UserStore::MakeVerifier(QStringLiteral("lama")), QStringLiteral("/p/sri.jpg"),
                QStringLiteral("Sri Rahayu"), QStringLiteral("Semua"), QStringLiteral("Ya"));
        admitted();
        f->Command4_Click();
        type(QStringLiteral("sri"), QStringLiteral("lama"), QStringLiteral("baru"));
        QTest::keyClick(f->txt_kunci, Qt::Key_Return);   // checks the old password
    }
    void press() override { f->C_OK_Click(); }
    bool kept() override { return typed("sri", "baru"); }
};

// A user deleted after the question.
struct UserDeletion : Users {
    void prepare() override {
        addUser(QStringLiteral("dua"), UserStore::MakeVerifier(QStringLiteral("lama")));
        admitted();
        f->DBGrid1->setCurrentRowIndex(1);
        boxes->push(ui::Answer::Yes);
    }
    void press() override { f->Command3_Click(); }
    bool kept() override { return forms::find<frm_User>() == f && listedAgain(*f->DBGrid1, 2, *boxes); }
};

// The colour of the main window's title for the chosen user.
struct TitleColour : Users {
    void prepare() override {
        admitted();
        f->DBGrid1->setCurrentRowIndex(0);
        boxes->pushColor(QColor(0, 0, 255));
    }
    void press() override { f->cmd_kirim_Click(); }
    bool kept() override { return forms::find<frm_User>() == f; }
};

// The section passwords and the tax program's user, written as the window closes; a failed
// write keeps it open with what was typed.
struct SectionPasswords : On<shella::Office> {
    Frm_aturkunci1* f = nullptr;
    void prepare() override {
        QFile::remove(office->path(QString::fromUtf8(dbfile::NjopSystem)));
        auto njop = db::Database::open(office->path(QString::fromUtf8(dbfile::NjopSystem)), true);
        njop->createTable(layouts::njopSystem());
        std::vector<QVariant> row(NjopSystem::FieldCount);
        row[NjopSystem::User] = QStringLiteral("pbb");
        row[NjopSystem::Code] = QStringLiteral("pajak lama");
        row[NjopSystem::CetakKwitansi] = 1;
        njop->insert(QString::fromUtf8(NjopSystem::Table), row);
        f = forms::get<Frm_aturkunci1>();
        f->show();
        f->Text1->setText(QStringLiteral("Sistem#2"));
        f->Text5->setText(QStringLiteral("pajak baru"));
    }
    void press() override { f->unload(); }
    QString stored() override {
        return dump(*open(dbfile::DesaMsg), {DesaKey::Table}, kPasswords) +
               dump(*open(dbfile::NjopSystem), {NjopSystem::Table}, kPasswords);
    }
    bool kept() override {
        return forms::find<Frm_aturkunci1>() == f && f->Text1->text() == "Sistem#2" && f->Text5->text() == "pajak baru";
    }
};

// Settings the main window asks for in an input box of its own.
struct MenuSetting : On<shella::Office> {
    Menu_Utama* m = nullptr;
    void shown() {
        m = forms::get<Menu_Utama>();
        m->show();
        m->activate();
        boxes->clear();
    }
    // The item chosen again and its box cancelled: whether it offered what the file holds.
    bool offeredAgain(const char* item, const char* file, const char* table, int field) {
        const auto rows = open(file)->select(QString::fromUtf8(table), {}, {}, 1);
        const QString held = rows.empty() ? QString() : db::asText(rows.front()[field]);
        // The save's own answer stays queued when its box never came (the file read first failed).
        boxes->clearQueue();
        const size_t before = boxes->boxes.size();
        boxes->pushCancel();
        m->chooseItem(QString::fromUtf8(item));
        return boxes->boxes.size() == before + 1 && boxes->last().defaultText == held;
    }
};

// The width of the register numbers.
struct RegisterNumberWidth : MenuSetting {
    void prepare() override {
        shown();
        boxes->pushText(QStringLiteral("8"));
    }
    void press() override { m->chooseItem(QStringLiteral("digit_st")); }
    QString stored() override { return dump(*open(dbfile::Setting), {Setingan::Table}); }
    // The answer was the box's, which is gone: asked again, the box offers the stored width.
    bool kept() override { return offeredAgain("digit_st", dbfile::Setting, Setingan::Table, Setingan::DigitInduk); }
};

// The place of the applications' toolbar.
struct ToolbarPlace : MenuSetting {
    bool wasVisible = false;
    void prepare() override {
        setKey(DesaKey::AplikasiTampil, 0);
        shown();
        wasVisible = m->toolbar(3)->isVisible();
        boxes->pushText(QStringLiteral("2"));
    }
    void press() override { m->chooseItem(QStringLiteral("aplbar_apl")); }
    QString stored() override { return dump(*open(dbfile::DesaMsg), {DesaKey::Table}, kPasswords); }
    // A place not stored leaves the toolbar as it stood.
    bool kept() override { return m->toolbar(3)->isVisible() == wasVisible; }
};

// The tax region code, asked with the payment form loaded behind it.
struct TaxRegionCode : MenuSetting {
    void prepare() override {
        shown();
        boxes->pushText(QStringLiteral("32.02.011"));
    }
    void press() override { m->chooseItem(QStringLiteral("setpbb01")); }
    QString stored() override { return dump(*open(SpptSeting::File), {SpptSeting::Table}); }
    // The answer was the box's, which is gone: asked again, the box offers the stored code.
    bool kept() override { return offeredAgain("setpbb01", SpptSeting::File, SpptSeting::Table, SpptSeting::KodeWilayah); }
};

// The companion programs' menu terms and commands, written as the form closes; a failed write
// keeps it open with them.
struct CompanionCommands : On<shella::Office> {
    frm_setcomapl* f = nullptr;
    void prepare() override {
        forms::get<Menu_Utama>();
        f = forms::get<frm_setcomapl>();
        f->show();
        f->Text[1]->setText(QStringLiteral("Administrasi &Umum"));
        f->Text[2]->setText(QStringLiteral("adm.exe /baru"));
    }
    void press() override { f->unload(); }
    QString stored() override { return dump(*open(dbfile::Comapl), {ComaplMenu::Table}); }
    bool kept() override {
        ui::flushDeletedForms();
        return forms::find<frm_setcomapl>() == f && f->Text[2]->text() == "adm.exe /baru";
    }
};

// The logged-in user's desktop picture, chosen in the picture browser.
struct DesktopPicture : On<shella::Office> {
    frm_picture* b = nullptr;
    void prepare() override {
        Menu_Utama* m = forms::get<Menu_Utama>();
        m->l_userId = UserStore::open().users().front().id;
        m->l_kunci = QString::fromUtf8(TempOffice::Password);
        b = static_cast<frm_picture*>(menutargets::get(QStringLiteral("frm_picture")));
        b->show();
        b->Text1_Enter();   // offers the store without a previewed file
        b->Text1->setText(QStringLiteral("/gambar/desa.png"));
    }
    void press() override { b->aset_a2->trigger(); }
    QString stored() override { return dump(*open(dbfile::DesaMsg), {DesaSystem::Table}, kPasswords); }
    bool kept() override { return forms::find<frm_picture>() == b && b->Text1->text() == "/gambar/desa.png"; }
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Shell, FailingSave,
                         ::testing::Values(row<NewUser>("NewUser"), row<PasswordChange>("PasswordChange"),
                                           row<UserDeletion>("UserDeletion"), row<TitleColour>("TitleColour"),
                                           row<SectionPasswords>("SectionPasswords"),
                                           row<RegisterNumberWidth>("RegisterNumberWidth"), row<ToolbarPlace>("ToolbarPlace"),
                                           row<TaxRegionCode>("TaxRegionCode"), row<CompanionCommands>("CompanionCommands"),
                                           row<DesktopPicture>("DesktopPicture")),
                         nameOf);
