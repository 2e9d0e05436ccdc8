#include "common/IdBoxes.h"

#include "platform/ui/Fit.h"

namespace idboxes {

namespace {
void fit(std::initializer_list<QWidget*> boxes, const char* widest) {
    for (QWidget* box : boxes) ui::fitWidthForText(box, QString::fromLatin1(widest));
}
}  // namespace

void nik(std::initializer_list<QWidget*> boxes) { fit(boxes, WidestNik); }
void nop(std::initializer_list<QWidget*> boxes) { fit(boxes, WidestNop); }
void photoFiles(std::initializer_list<QWidget*> boxes) { fit(boxes, WidestPhotoFile); }

}  // namespace idboxes
