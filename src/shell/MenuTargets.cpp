/*
 * Finds form openers by name in one shared table, filled by the installed builder and changeable
 * at run time.
 */
#include "shell/MenuTargets.h"

namespace menutargets {

namespace {

std::function<Table()>& program() {
    static std::function<Table()> p;
    return p;
}

Table programTable() { return program() ? program()() : Table{}; }

Table& table() {
    static Table t = programTable();
    return t;
}

}  // namespace

bool isWired(const QString& form) { return !form.isEmpty() && table().count(form) > 0; }

ui::Form* get(const QString& form) {
    // find() rather than [], which would insert an empty opener and make isWired() true.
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

// Replaces the whole map, so earlier wire() and unwire() changes are lost.
void reset() { table() = programTable(); }

void setProgram(std::function<Table()> forms) {
    program() = std::move(forms);
    reset();
}

}  // namespace menutargets
