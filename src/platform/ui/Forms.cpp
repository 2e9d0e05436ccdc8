/*
 * Keeps the list of live forms, at most one entry per type, and the flag that the program has
 * ended. Entries hold guarded pointers, so a form destroyed elsewhere reads as null instead of
 * dangling, and lookups skip it.
 */
#include "platform/ui/Forms.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <algorithm>

#include "platform/sys/Launcher.h"

namespace forms {

namespace {

struct Entry {
    std::type_index type;
    QPointer<ui::Form> form;
};

std::vector<Entry>& registry() {
    static std::vector<Entry> r;
    return r;
}

}  // namespace

namespace detail {

// A form being unloaded counts as absent, so a new instance can be registered while the old one
// awaits deletion.
ui::Form* find(std::type_index type) {
    for (const Entry& e : registry())
        if (e.type == type && e.form && !e.form->isUnloading()) return e.form.data();
    return nullptr;
}

void add(std::type_index type, ui::Form* form) {
    auto& r = registry();
    r.erase(std::remove_if(r.begin(), r.end(), [type](const Entry& e) { return e.type == type; }),
            r.end());
    r.push_back({type, form});
}

}  // namespace detail

std::vector<ui::Form*> all() {
    std::vector<ui::Form*> out;
    for (const Entry& e : registry())
        if (e.form && !e.form->isUnloading()) out.push_back(e.form.data());
    return out;
}

ui::Form* findNamed(const char* name) {
    for (ui::Form* f : all())
        if (qstrcmp(f->metaObject()->className(), name) == 0 ||
            f->objectName() == QLatin1String(name))
            return f;
    return nullptr;
}

// Also sweeps out entries whose form is already gone.
void forget(ui::Form* form) {
    auto& r = registry();
    r.erase(std::remove_if(r.begin(), r.end(),
                           [form](const Entry& e) { return e.form.isNull() || e.form == form; }),
            r.end());
}

void unloadAll() {
    ui::ActiveForm::reset();
    std::vector<Entry> list;
    // The registry is emptied before any form is deleted, so code run by a destructor cannot
    // change the list being walked. A form already deleted along with its parent reads as null
    // here, and deleting null does nothing.
    list.swap(registry());
    // Latest first: a form made by another goes before its maker.
    for (auto it = list.rbegin(); it != list.rend(); ++it) delete it->form.data();
    ui::flushDeletedForms();
    ui::ActiveForm::reset();
    ui::clearProgramEnded();
}

}  // namespace forms

namespace ui {

namespace {
bool& endedFlag() {
    static bool ended = false;
    return ended;
}
}  // namespace

void endProgram(int code) {
    // Set first: ending may close windows, and their closing handlers must not run.
    endedFlag() = true;
    sys::Launcher::instance().endProgram(code);
}

bool programEnded() {
    return endedFlag();
}

void clearProgramEnded() {
    endedFlag() = false;
}

void flushDeletedForms() {
    // Carries out pending deleteLater() calls at once, for all objects and not just forms, without
    // waiting for the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace ui
