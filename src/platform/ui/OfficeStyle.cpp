/*
 * Wraps Qt's Fusion style and changes two of its answers, the height of single-line controls and
 * the vertical gap between layout rows; everything else passes through to Fusion.
 */
#include "platform/ui/OfficeStyle.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace ui {

namespace {

class OfficeStyle : public QProxyStyle {
public:
    OfficeStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        switch (type) {
        case CT_LineEdit:
        case CT_ComboBox:
        case CT_SpinBox:
        case CT_PushButton:
            // Only lowers the height: with a font 16 pixels high the cap is 24, so a 30-pixel box
            // becomes 24 and a 20-pixel one stays 20. Without an option there is no font to
            // measure, and Fusion's height stands.
            if (option) size.setHeight(std::min(size.height(), lineHeight(*option)));
            break;
        default:
            break;
        }
        return size;
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        switch (metric) {
        case PM_LayoutVerticalSpacing: return 4;
        default: return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

private:
    // One line of text with a thin frame around it.
    static int lineHeight(const QStyleOption& option) { return option.fontMetrics.height() + 8; }
};

}  // namespace

void installOfficeStyle() { QApplication::setStyle(new OfficeStyle); }

}  // namespace ui
