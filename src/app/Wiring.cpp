#include "app/Wiring.h"

#include "register/Agi.h"
#include "register/ResidentMenus.h"

namespace appwiring {

void wireProgram() {
    menutargets::setProgram(menuTable);
    gate::setWiring([](std::vector<gate::Action>& t) {
        wireGate(t);
        wireEventGate(t);
    });
    residentmenu::setLetterWiring(wireResidentLetters);
    agi::setProgramWiring([] {
        wirePickerLetters();
        wirePickerEvents();
        wirePickerForms();
    });
}

}  // namespace appwiring
