#pragma once
// The tax payment program's host of the shared tax forms: its own main window, the title "PBB",
// the key word (the logged-in user's password or the office's tax key word), the receipt
// header form, and the tax program's variant of the reset form.

#include "shell/TaxHost.h"

#include <memory>

namespace taxprogram {

std::unique_ptr<taxhost::Host> host();

}  // namespace taxprogram
