#pragma once
// The yearly letter-number reset, run by the login once per accepted password, before the
// login writes its program-log row:
//   prolog(Label3);   // Label3: the login's message line (may be null)
// First login: records the year and opens the letter-numbering and system settings forms; when
// that login's role is confined to the resident form (the main window's role flag), the forms
// wait instead for the next login of another role, which opens them once.
// First login of a new year: asks, then zeroes the counters and empties the letter and program
// logs (their rows are kept in the archive tables of desalog.dll first). A stored year later
// than today's resets nothing and says so. Then the photo folder in use reaches status panel
// 11 of the main window.

#include <functional>

class QLabel;

void prolog(QLabel* Label3 = nullptr);

namespace yearlyreset {
// The settings forms opened at the first login; empty until their subsystems set them
// (tests set them to observe the calls).
std::function<void()>& frmSetSuratOpener();
std::function<void()>& frmSetsystemOpener();
// Rows of `Data` above which the reset empties the change log.
inline constexpr long long kDataLimit = 4000;
}  // namespace yearlyreset
