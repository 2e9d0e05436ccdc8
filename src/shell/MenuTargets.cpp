#include "shell/MenuTargets.h"

#include <map>

#include "platform/ui/Forms.h"
#include "shell/Frm_Pasword.h"
#include "shell/Frm_aturkunci1.h"
#include "shell/Wellcom.h"
#include "shell/frm_User.h"
#include "shell/frm_setcomapl.h"

namespace menutargets {

namespace {

template <class T>
ui::Form* open() {
    return forms::get<T>();
}

// The forms of the program that the menu and the toolbars open. A later subsystem adds its
// form here when it is built; until then the items that lead to it stay disabled.
std::map<QString, Opener> programTable() {
    return {
        {QStringLiteral("Wellcom"), open<Wellcom>},
        {QStringLiteral("Frm_Pasword"), open<Frm_Pasword>},
        {QStringLiteral("frm_setcomapl"), open<frm_setcomapl>},
        {QStringLiteral("frm_User"), open<frm_User>},
        {QStringLiteral("Frm_aturkunci1"), open<Frm_aturkunci1>},
    };
}

std::map<QString, Opener>& table() {
    static std::map<QString, Opener> t = programTable();
    return t;
}

}  // namespace

bool isWired(const QString& form) { return !form.isEmpty() && table().count(form) > 0; }

ui::Form* get(const QString& form) {
    const auto it = table().find(form);
    return it == table().end() ? nullptr : it->second();
}

QStringList wired() {
    QStringList out;
    for (const auto& [name, opener] : table()) out << name;
    return out;
}

void wire(const QString& form, Opener opener) { table()[form] = std::move(opener); }

void unwire(const QString& form) { table().erase(form); }

void reset() { table() = programTable(); }

}  // namespace menutargets
