#pragma once
// Window transparency: makes the pixels of one colour of a form see-through (flags 1) and/or
// sets the opacity of the whole window (flags 2), as the forms with a coloured background call
// it on themselves when they load or activate.

namespace ui {
class Form;
}

namespace ModTransparant {

// Key colour as the system writes colours: red in the low byte, then green, then blue
// (&HFFFF is yellow, &HFF0000 blue). alpha 0..255; anything else is reported in a message box
// ("Overflow Source : Rukama") and changes nothing.
void Transparan(ui::Form* window, long keyColour, int alpha, int flags);

inline constexpr int UseKeyColour = 1;
inline constexpr int UseAlpha = 2;

}  // namespace ModTransparant

using ModTransparant::Transparan;
