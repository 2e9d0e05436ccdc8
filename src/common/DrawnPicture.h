#pragma once
// The shell's windows draw their pictures in code, so the program needs no picture files for
// them: each is painted with smooth edges on a transparent canvas.

#include <functional>

class QImage;
class QPainter;

namespace shellpaint {

QImage drawn(int width, int height, const std::function<void(QPainter&)>& draw);

}  // namespace shellpaint
