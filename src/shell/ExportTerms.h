#pragma once
// The region terms and names of the main window that the register exports write (empty when
// the main window is not open).

#include "common/RegisterExport.h"

namespace menuterms {

common::ExportTerms exportTerms();

}  // namespace menuterms
