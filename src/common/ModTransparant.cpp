/*
 * Checks the alpha range, then applies the colour key and the opacity to the form, each under its
 * own flag bit.
 */
#include "common/ModTransparant.h"

#include <QColor>

#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"

namespace ModTransparant {

void Transparan(ui::Form* window, long keyColour, int alpha, int flags) {
    // Tested whatever the flags, so a bad alpha stops the colour key too.
    if (alpha < 0 || alpha > 255) {
        ui::msgBox(QStringLiteral("Overflow Source : Rukama"), ui::OK);
        return;
    }
    if (!window) return;
    if (flags & UseKeyColour) {
        const QColor key(int(keyColour & 0xFF), int((keyColour >> 8) & 0xFF),
                         int((keyColour >> 16) & 0xFF));
        window->setSeeThroughColor(key);
    }
    if (flags & UseAlpha) window->setOpacity(alpha / 255.0);
}

}  // namespace ModTransparant
