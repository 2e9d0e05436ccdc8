#pragma once
// The registry of forms: one instance per form class, created on first use and destroyed on
// unload, as the system's forms behave.
//
//   auto* f = forms::get<Frm_cari>();   // the instance; created (and Form_Load run) if needed
//   f->txt_Induk->setText(x);           // fill before showing: Form_Load has already run
//   f->showFrom(this);
//   forms::find<Frm_cari>()             // the instance or nullptr, never creates
//   forms::unload<Frm_cari>()           // same as f->unload(); next get makes a fresh one
//   forms::unloadAll()                  // test teardown: destroys all, no closing handler
//
// Keyed by type: a family of like forms with parameters gets one small subclass per form the
// system names (class Frm_Agama : public LookupListForm { ... }), so each has its own instance.
//
// Ending the program: ui::endProgram(code) asks sys::Launcher to end the program at once and
// from then on no form runs Form_QueryUnload / Form_Unload (the system's "end at once").

#include <QList>

#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/ui/Form.h"

namespace forms {

namespace detail {
ui::Form* find(std::type_index type);
void add(std::type_index type, ui::Form* form);
}  // namespace detail

template <class T>
T* find() {
    return static_cast<T*>(detail::find(std::type_index(typeid(T))));
}

template <class T>
T* get() {
    if (T* existing = find<T>()) return existing;
    T* form = new T();
    detail::add(std::type_index(typeid(T)), form);
    form->load();
    return form;
}

// Unloads the instance if there is one; false when there is none or a handler cancelled.
template <class T>
bool unload() {
    T* form = find<T>();
    return form ? form->unload() : false;
}

// Every loaded form, in the order they were created.
std::vector<ui::Form*> all();

// A loaded form by the name the system gives it, as its class name or its object name (a form
// of another subsystem is reached by name); nullptr when none is loaded.
ui::Form* findNamed(const char* name);

// Removes a form from the registry (done by Form::unload and Form's destructor).
void forget(ui::Form* form);

// Destroys every registered form now, runs no closing handler, forgets the active form and
// clears the "program ended" flag. Meant for test teardown.
void unloadAll();

}  // namespace forms

namespace ui {

// Ends the program at once: records the request with sys::Launcher and from then on skips
// every form's closing handlers.
void endProgram(int code = 0);
bool programEnded();
void clearProgramEnded();   // tests

// Runs the deletions that unload() left for later (tests that check an instance is gone).
void flushDeletedForms();

}  // namespace ui
