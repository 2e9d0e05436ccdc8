/*
 * Runs a caller's drawing code on a cleared image and returns it.
 */
#include "common/DrawnPicture.h"

#include <QImage>
#include <QPainter>

namespace shellpaint {

QImage drawn(int width, int height, const std::function<void(QPainter&)>& draw) {
    QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        // Its block ends the painter before the image is returned.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p);
    }
    return img;
}

}  // namespace shellpaint
