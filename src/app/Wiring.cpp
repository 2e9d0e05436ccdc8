#include "app/Wiring.h"

#include "common/ResultGrid.h"
#include "platform/ui/Forms.h"
#include "reports/frm_laporan.h"

#include "register/Agi.h"
#include "register/ResidentMenus.h"
#include "shell/TaxHost.h"

namespace appwiring {

void wireProgram() {
    menutargets::setProgram([] {
        menutargets::Table t = menuTable();
        addTaxTargets(t);
        return t;
    });
    // The tax forms reach the main program through its host.
    taxhost::install(taxhost::mainProgramHost());
    gate::setWiring([](std::vector<gate::Action>& t) {
        wireGate(t);
        wireEventGate(t);
        wireViewGate(t);
        wireTaxGate(t);
        wireVoterGate(t);
    });
    residentmenu::setLetterWiring(wireResidentLetters);
    wireBrowser();
    wireViews();
    agi::setProgramWiring([] {
        wirePickerLetters();
        wirePickerEvents();
        wirePickerForms();
        wirePickerVoters();
    });
    // The result grid of the statistical reports takes a report's hand-over before it shows.
    resultgrid::setOpener([](const resultgrid::HandOver& h) {
        auto* grid = forms::get<frm_laporan>();
        grid->serahkan(h);
        grid->show();
    });
}

}  // namespace appwiring
