#pragma once
// Field positions the main menu needs of tables whose owners are later subsystems.

// sppt.mdb `Seting` (the tax subsystem owns it): field 0 the region code of the tax objects.
namespace SpptSeting {
inline constexpr const char File[] = "sppt.mdb";
inline constexpr const char Table[] = "Seting";
enum : int { KodeWilayah = 0 };
}  // namespace SpptSeting
