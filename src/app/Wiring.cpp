#include "app/Wiring.h"

#include "register/Agi.h"
#include "register/ResidentMenus.h"

namespace appwiring {

void wireProgram() {
    menutargets::setProgram(menuTable);
    gate::setWiring(wireGate);
    residentmenu::setLetterWiring(wireResidentLetters);
    agi::setProgramWiring(wirePickerLetters);
}

}  // namespace appwiring
