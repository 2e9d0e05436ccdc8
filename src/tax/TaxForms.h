#pragma once
// Small steps the tax forms share: the report of a failed read or write, the focus of a box,
// the short date and time of the payment desks.

#include <QString>

#include <exception>

class QWidget;

namespace taxforms {

// A failed read or write of a tax file: a damaged file is reported as such, anything else as
// "Data pajak tidak tersimpan" (when `writing`) or "Data pajak tidak dapat dibaca" with the
// engine's reason: nothing was written. A commit whose rows may be in the file all the same is
// told in the data layer's words, followed by `unsure` (where the clerk looks).
void reportFailure(const std::exception& e, bool writing, const QString& unsure = {});
// A failed deletion, told as one: "Data pajak tidak terhapus" with the reason, in the same way.
void reportDeleteFailure(const std::exception& e);

// Gives a box the focus (a disabled box is passed over, as the forms always did).
void focus(QWidget* w);

}  // namespace taxforms
