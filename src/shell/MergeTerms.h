#pragma once
// The region names, terms and titles a merge record takes from the main window.

#include "common/ResidentMerge.h"

class Menu_Utama;

namespace shellterms {

// Empty terms when there is no main window.
residentmerge::Terms mergeTerms(const Menu_Utama* m);

}  // namespace shellterms
