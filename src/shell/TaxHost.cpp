/*
 * Gives shared forms one replaceable Host object through which they reach the program that runs
 * them. install() swaps the object in a single process-wide slot, and current() reads it, falling
 * back to a host that refuses everything when the slot is empty. Holding and releasing act on the
 * main window the current host reports, and do nothing when it reports none. Key words are checked
 * in desa.msg through UserStore, where an exception counts as no match.
 */
#include "shell/TaxHost.h"

#include "common/LayoutsDesaMsg.h"
#include "platform/db/Database.h"
#include "platform/ui/Forms.h"
#include "shell/Menu_Utama.h"
#include "shell/UserStore.h"

#include <QCoreApplication>

namespace taxhost {

namespace {

class NoHost : public Host {
public:
    ui::Form* mainWindow() const override { return nullptr; }
    QString programTitle() const override { return QCoreApplication::applicationName(); }
    bool keyWordMatches(const QString&) const override { return false; }
    bool showReceiptSettings() override { return false; }
    bool isTaxProgram() const override { return false; }
};

// Built on first use, so it is ready even when a static initialiser elsewhere calls install().
std::unique_ptr<Host>& slot() {
    static std::unique_ptr<Host> host;
    return host;
}

class MainProgramHost : public Host {
public:
    ui::Form* mainWindow() const override { return forms::find<Menu_Utama>(); }
    QString programTitle() const override { return QCoreApplication::applicationName(); }
    bool keyWordMatches(const QString& typed) const override {
        if (typed.isEmpty()) return false;
        if (taxKeyWordMatches(typed)) return true;
        const Menu_Utama* m = forms::find<Menu_Utama>();
        // Without a main window or with an id below zero there is no user row to compare with, so
        // only the tax key word could have passed.
        if (!m || m->l_userId < 0) return false;
        try {
            UserStore store = UserStore::open();
            // The row of the accepted login; another user's password (even one whose name
            // differs only in letter case) does not pass.
            for (const UserStore::User& u : store.users())
                if (u.id == m->l_userId)
                    return UserStore::MatchPassword(u.text(DesaSystem::KataKunci), typed);
        } catch (const std::exception&) {
        }
        return false;
    }
    bool showReceiptSettings() override { return false; }
    bool isTaxProgram() const override { return false; }
};

}  // namespace

std::unique_ptr<Host> install(std::unique_ptr<Host> host) {
    // The old host is moved out first; assigning straight away would destroy it and leave nothing
    // to return.
    std::unique_ptr<Host> previous = std::move(slot());
    slot() = std::move(host);
    return previous;
}

Host& current() {
    static NoHost none;
    // The reference points at the installed object, whose ownership install() hands to its caller,
    // so do not keep it across a change of host.
    return slot() ? *slot() : none;
}

void holdMainWindow() {
    if (ui::Form* w = current().mainWindow()) {
        w->setEnabled(false);
        w->setFormState(ui::WindowState::Minimized);
    }
}

void releaseMainWindow() {
    if (ui::Form* w = current().mainWindow()) {
        w->setEnabled(true);
        w->setFormState(ui::WindowState::Maximized);
    }
}

std::unique_ptr<Host> mainProgramHost() { return std::make_unique<MainProgramHost>(); }

bool taxKeyWordMatches(const QString& typed) {
    if (typed.isEmpty()) return false;
    try {
        UserStore store = UserStore::open();
        return store.CheckMasterPassword(QString::fromUtf8(DesaMaster::KunciPajak), typed);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace taxhost
