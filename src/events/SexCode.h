#pragma once
// The sex code a new resident's register row gets from the sex box of an event form.

#include <QString>

#include <optional>

namespace db { class Database; }

namespace events {

// "Jenis Kelamin" field 2 of the (last) row whose number (field 0) is the box's chosen place;
// none when no row has that number or the settings file is not open (the field stays empty).
// A settings file that cannot be read throws.
std::optional<QString> sexCodeOfPlace(db::Database* setting, int place);

}  // namespace events
