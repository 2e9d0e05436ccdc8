#include "app/Wiring.h"

namespace appwiring {

void wireProgram() {
    menutargets::setProgram(menuTable);
    gate::setWiring(wireGate);
}

}  // namespace appwiring
