/*
 * Builds a fixed-size, frameless waiting window in the centre of the primary screen. The
 * constructor gives it a picture painted in code, so it has something to show before Form_Load
 * runs. Form_Load then swaps in the picture from disk if it can be read, and makes the yellow
 * background the key colour.
 */
#include "common/Tunggu_Sebentar.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/sys/Paths.h"
#include "platform/ui/Controls.h"
#include "common/DrawnPicture.h"
#include "common/ModTransparant.h"

namespace {
// 12195 x 5160 twips at 15 twips a pixel.
constexpr int kWidth = 813;
constexpr int kHeight = 344;
// The palette's yellow as a packed number, 255 red + 256 * 255 green. The two must stay equal, or
// the key colour no longer matches the background.
constexpr long kYellow = 0xFFFF;
}  // namespace

QImage Tunggu_Sebentar::storedPicture() {
    return shellpaint::drawn(560, 200, [&](QPainter& p) {
        p.setPen(QPen(QColor(0, 64, 128), 4));
        p.setBrush(QColor(255, 255, 255));
        p.drawRoundedRect(QRectF(4, 4, 552, 192), 24, 24);
        QFont big(QStringLiteral("DejaVu Sans"), 30, QFont::Bold);
        p.setFont(big);
        p.setPen(QColor(0, 64, 128));
        p.drawText(QRectF(4, 20, 552, 90), Qt::AlignCenter, QStringLiteral("Tunggu Sebentar"));
        QFont small(QStringLiteral("DejaVu Sans"), 14);
        p.setFont(small);
        p.drawText(QRectF(4, 110, 552, 60), Qt::AlignCenter,
                   QStringLiteral("Data sedang diproses, mohon ditunggu....."));
    });
}

Tunggu_Sebentar::Tunggu_Sebentar() {
    setObjectName(QStringLiteral("Tunggu_Sebentar"));
    setCaption(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 0));
    setPalette(pal);
    // The size is set before the move below, which centres the form by its own rect().
    setFixedSize(kWidth, kHeight);

    Image1 = new ui::PictureBox(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPicture(storedPicture());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Image1);

    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

Tunggu_Sebentar::~Tunggu_Sebentar() = default;

void Tunggu_Sebentar::Form_Load() {
    const QString gif = sys::mapPath(QStringLiteral("Tunggu.gif"));
    const QImage image = ui::PictureBox::readImage(gif);
    // An unreadable or absent file gives a null image, and the painted picture stays.
    if (!image.isNull()) Image1->setPicture(image);
    Transparan(this, kYellow, 0, ModTransparant::UseKeyColour);
}
