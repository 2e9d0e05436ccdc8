#pragma once
// Wiring of the program: which forms the menu and the other forms reach by name, and the steps
// of the gate's codes. It lives above every subsystem, so no subsystem includes another.

#include <vector>

#include "register/Agi.h"
#include "shell/GateActions.h"
#include "shell/MenuTargets.h"

class Frm_IsiPenduduk;

namespace appwiring {

// The forms reachable by their system names.
menutargets::Table menuTable();
// Fills in the steps of the gate's codes whose forms are part of the program.
void wireGate(std::vector<gate::Action>& table);

// Connects and enables the letter items of a new resident form's "&Surat Menyurat" menu.
void wireResidentLetters(Frm_IsiPenduduk& form);
// The picker modes whose targets are letter forms.
void wirePickerLetters();

// The register events: their gate steps and the picker's hand-overs into their forms.
void wireEventGate(std::vector<gate::Action>& table);
void wirePickerEvents();

// The event list views: the correction codes of the gate.
void wireViewGate(std::vector<gate::Action>& table);
// The hand-overs of the event list views into the event forms.
void wireViews();
// The word-search result browser: its opening by "Cari Kata" and its hand-over.
void wireBrowser();

// The picker modes whose targets are other forms of the program (the family card view).
void wirePickerForms();

// The land and building tax: its forms by name and the steps of its gate codes.
void addTaxTargets(menutargets::Table& table);
void wireTaxGate(std::vector<gate::Action>& table);

// Installs all of them; the program calls it before its first form, the test runner before any test.
// The voter list: its gate codes and the picker's hand-over into the voter entry form.
void wireVoterGate(std::vector<gate::Action>& table);
void wirePickerVoters();

void wireProgram();

// The tax payment program ("pbb"): its table of forms and its host of the tax forms.
void wirePbbProgram();
// Its start: the wiring, then its main window, whose first activation shows the login.
void startPbb();

}  // namespace appwiring
