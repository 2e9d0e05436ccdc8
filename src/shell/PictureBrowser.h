#pragma once
// Showing the picture browser ("frm_picture") with a mode, as the resident form and the arrival
// form do: the mode goes into its `l_index`, the target file into its `l_file`, its toolbar
// button "Set Awal" (`aset_a1`) is disabled, and only then is it shown, so its activation sees
// the mode. A browser already open takes the new mode over the one it had. Returns false, and
// shows nothing, when the browser is not part of the program.

#include <QString>

namespace picturebrowser {

bool open(const QString& mode, const QString& target);

}  // namespace picturebrowser
