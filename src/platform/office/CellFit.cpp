/*
 * Works out how many lines a text takes in a wrapped cell and how high a row must be to show them.
 * wrappedLines splits the text at its line breaks and lets paragraphLines wrap each part with
 * metrics that metricsOf keeps per face. Without a GUI application nothing is measured, and only
 * the breaks count.
 */
#include "platform/office/CellFit.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>

#include <cmath>
#include <memory>
#include <unordered_map>

namespace office::detail {

namespace {

// Texts are measured at 720 dots per inch, where hinting changes widths least.
constexpr double kDpi = 720.0;

// Qt needs a QGuiApplication before fonts are used; a plain QCoreApplication, or none at all,
// gives false.
bool fontsAtHand() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

const QFontMetricsF* metricsOf(const Face& face) {
    if (!fontsAtHand()) return nullptr;
    // Each thread has its own cache and needs no lock. The metrics sit behind unique_ptr, so a
    // pointer handed out stays good when the map grows.
    static thread_local std::unordered_map<QString, std::unique_ptr<QFontMetricsF>> cache;
    const QString key = face.family + u'|' + QString::number(face.size) + (face.bold ? u'b' : u'-') +
                        (face.italic ? u'i' : u'-');
    auto& m = cache[key];
    if (!m) {
        static thread_local QImage device = [] {
            QImage img(1, 1, QImage::Format_ARGB32);
            // 720 / 0.0254 is about 28346 dots per metre, the unit QImage takes.
            const int dpm = int(std::lround(kDpi / 0.0254));
            img.setDotsPerMeterX(dpm);
            img.setDotsPerMeterY(dpm);
            return img;
        }();
        QFont f(face.family.isEmpty() ? QStringLiteral("Calibri") : face.family);
        f.setPointSizeF(face.size > 0 ? face.size : 11);
        f.setBold(face.bold);
        f.setItalic(face.italic);
        m = std::make_unique<QFontMetricsF>(f, &device);
    }
    return m.get();
}

// The lines one paragraph (no line break in it) takes at this width.
int paragraphLines(QStringView text, const QFontMetricsF& fm, double room) {
    // Pixels at 720 dots per inch become points: 500 pixels are 50 points.
    const auto width = [&](QStringView s) { return fm.horizontalAdvance(s.toString()) * 72.0 / kDpi; };
    if (text.trimmed().isEmpty() || width(text) <= room) return 1;
    // Counts finished lines, while line holds the open one. With room 50, words of 30, 15 and 20
    // and a blank of 3, the first two fit (48), the third does not (71), and the result is 2.
    int lines = 0;
    QString line;
    const auto breakLong = [&] {
        // A word wider than the area alone goes on at the character that reaches the edge.
        while (line.size() > 1 && width(line) > room) {
            // At least one character is taken, so the loop ends even when a single one is wider
            // than the room.
            qsizetype fit = 1;
            while (fit < line.size() && width(QStringView(line).left(fit + 1)) <= room) ++fit;
            ++lines;
            line = line.mid(fit);
        }
    };
    for (QStringView word : text.split(u' ', Qt::SkipEmptyParts)) {
        const QString candidate = line.isEmpty() ? word.toString() : line + u' ' + word.toString();
        if (width(candidate) <= room) {
            line = candidate;
            continue;
        }
        if (!line.isEmpty()) ++lines;
        line = word.toString();
        // What is left of a broken word stays in line, and the next word may join it.
        breakLong();
    }
    return lines + (line.isEmpty() ? 0 : 1);
}

}  // namespace

double textWidth(const QString& text, const Face& face) {
    const QFontMetricsF* fm = metricsOf(face);
    return fm ? fm->horizontalAdvance(text) * 72.0 / kDpi : 0;
}

int wrappedLines(const QString& text, const Face& face, double widthPoints) {
    const QStringView all(text);
    // Null for no width or no fonts; each paragraph then counts as one line.
    const QFontMetricsF* fm = widthPoints > 0 ? metricsOf(face) : nullptr;
    int lines = 0;
    for (QStringView paragraph : all.split(u'\n')) {
        if (paragraph.endsWith(u'\r')) paragraph.chop(1);
        lines += fm ? paragraphLines(paragraph, *fm, widthPoints) : 1;
    }
    return std::max(lines, 1);
}

double rowHeightFor(int lines, double size) {
    // Whole screen pixels (0.75 point) of 1.3 times the font's height in pixels a line, up to
    // the tallest row the program allows.
    const double pixels = std::ceil(size * 4.0 / 3.0 * 1.3 - 1e-9);
    return std::min(std::max(lines, 1) * pixels * 0.75, kTallestRow);
}

// Size 11 needs 13.75 points a line, less than the 15 rowHeightFor gives.
double leastHeightFor(int lines, double size) { return std::max(lines, 1) * size * 1.25; }

// A stored width of 10 gives 65 pixels, or 48.75 points. Very narrow columns give 0, not a
// negative room.
double textAreaOf(double storedWidth) { return std::max(0.0, storedWidth * 7.0 - 5.0) * 0.75; }

}  // namespace office::detail
