#include "platform/office/LinePrinter.h"

#include "platform/sys/Launcher.h"
#include "platform/sys/WholeFile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>

namespace office {

namespace {

// Device units per point: the PDF is laid out at 720 dots per inch.
constexpr int kResolution = 720;
constexpr double kUnitsPerPoint = kResolution / 72.0;
// The unprintable edge of an ordinary office printer, a quarter inch all round.
constexpr double kMarginPoints = 18.0;

struct FontState {
    QString family = QStringLiteral("Arial");
    double size = 10.0;
    bool bold = false;
};

// What the run's printer holds between printouts.
struct RunState {
    FontState font;
    Orientation orientation = Orientation::Portrait;
};

std::vector<LinePrinter::Page>& lastLaidOut() {
    static std::vector<LinePrinter::Page> pages;
    return pages;
}

RunState& run() {
    static RunState state;
    return state;
}

QFont fontOf(const FontState& s) {
    QFont f(s.family);
    f.setPointSizeF(s.size);
    f.setBold(s.bold);
    return f;
}

// The average character width of a font as the printer counts columns: the frequency-weighted
// mean of the lower-case letters and the blank (the classic average width a font's metrics
// table carries), so that columns land where they land on office printers.
double averageWidth(const QFontMetricsF& fm) {
    static const std::pair<char, int> weights[] = {
        {'a', 64}, {'b', 14}, {'c', 27}, {'d', 35}, {'e', 100}, {'f', 20}, {'g', 14}, {'h', 42},
        {'i', 63}, {'j', 3},  {'k', 6},  {'l', 35}, {'m', 20},  {'n', 56}, {'o', 56}, {'p', 17},
        {'q', 4},  {'r', 49}, {'s', 56}, {'t', 71}, {'u', 31},  {'v', 10}, {'w', 18}, {'x', 3},
        {'y', 18}, {'z', 2},  {' ', 166}};
    double sum = 0;
    for (const auto& [c, w] : weights) sum += fm.horizontalAdvance(QChar::fromLatin1(c)) * w;
    return sum / 1000.0;
}

struct Command {
    enum Kind { Follow, Column, EndLine, NewPage } kind;
    QString text;
    int column = 1;
    FontState font;
    bool whole = false;   // printed smaller rather than cut off at the right edge
};

// The smallest size a text that must stand whole is printed in.
constexpr double kSmallestWholeSize = 6.0;

}  // namespace

QStringList LinePrinter::Page::lineTexts(int line) const {
    std::vector<const Placed*> on;
    for (const Placed& p : items)
        if (p.line == line) on.push_back(&p);
    std::stable_sort(on.begin(), on.end(), [](auto a, auto b) { return a->x < b->x; });
    QStringList out;
    for (const Placed* p : on) out << p->shown;
    return out;
}

struct LinePrinter::Impl {
    FontState font = run().font;
    std::vector<Command> commands;
    std::vector<Page> pages;
    QString error;
    sys::WriteFailure failure;   // of the last PDF written
};

LinePrinter::LinePrinter() : d(std::make_unique<Impl>()) {}
LinePrinter::~LinePrinter() = default;

void LinePrinter::setFont(const QString& family) { d->font.family = family; run().font = d->font; }
void LinePrinter::setSize(double points) { d->font.size = points; run().font = d->font; }
void LinePrinter::setBold(bool bold) { d->font.bold = bold; run().font = d->font; }
void LinePrinter::setOrientation(Orientation orientation) { run().orientation = orientation; }

void LinePrinter::text(const QString& text) {
    d->commands.push_back({Command::Follow, text, 1, d->font});
}

void LinePrinter::wholeText(const QString& text) {
    d->commands.push_back({Command::Follow, text, 1, d->font, true});
}

void LinePrinter::at(int column, const QString& text) {
    d->commands.push_back({Command::Column, text, std::max(1, column), d->font});
}

void LinePrinter::endLine() { d->commands.push_back({Command::EndLine, {}, 1, d->font}); }
void LinePrinter::newPage() { d->commands.push_back({Command::NewPage, {}, 1, d->font}); }

QString LinePrinter::error() const { return d->error; }
sys::WriteFailure LinePrinter::writeFailure() const { return d->failure; }
const std::vector<LinePrinter::Page>& LinePrinter::pages() const { return d->pages; }

void LinePrinter::resetRun() {
    run() = RunState();
    lastLaidOut().clear();
}
const std::vector<LinePrinter::Page>& LinePrinter::lastPages() { return lastLaidOut(); }
Orientation LinePrinter::runOrientation() { return run().orientation; }

bool LinePrinter::endDoc(const QString& pdfPath) { return writePdf(pdfPath) && print(pdfPath); }

bool LinePrinter::writePdf(const QString& pdfPath) {
    d->pages.clear();
    d->error.clear();
    d->failure = {};
    const QFileInfo target(pdfPath);
    QDir().mkpath(target.absolutePath());

    const Orientation orientation = run().orientation;
    // Made in memory, then written through the disk's calls as every kept file is.
    QBuffer made;
    made.open(QIODevice::WriteOnly);
    QPdfWriter writer(&made);
    writer.setResolution(kResolution);
    writer.setCreator(QStringLiteral("Rukama"));
    const QPageLayout layout(QPageSize(QPageSize::A4),
                             orientation == Orientation::Landscape ? QPageLayout::Landscape
                                                                   : QPageLayout::Portrait,
                             QMarginsF(kMarginPoints, kMarginPoints, kMarginPoints, kMarginPoints),
                             QPageLayout::Point);
    writer.setPageLayout(layout);
    const QRectF area = layout.paintRect(QPageLayout::Point);

    // Layout, in points from the top left of the printable area.
    auto newPage = [&] {
        Page p;
        p.orientation = orientation;
        p.width = area.width();
        p.height = area.height();
        d->pages.push_back(p);
    };
    newPage();
    double y = 0;
    std::vector<Placed> line;
    double cursor = 0;   // where the next following item starts
    // Metrics and the column width per font, measured once per printout, and the width of
    // every text measured in it (printouts repeat their labels, rules and prefixes of cut-off
    // rules line after line).
    struct Measured {
        QFontMetricsF fm;
        double average;
        QHash<QString, double> widths;
        double width(const QString& text) {
            auto it = widths.constFind(text);
            if (it != widths.cend()) return *it;
            const double w = fm.horizontalAdvance(text);
            widths.insert(text, w);
            return w;
        }
    };
    std::map<QString, std::unique_ptr<Measured>> measured;
    FontState lastFont;
    Measured* lastMeasured = nullptr;
    auto measure = [&](const FontState& f) -> Measured& {
        if (lastMeasured && f.bold == lastFont.bold && f.size == lastFont.size && f.family == lastFont.family)
            return *lastMeasured;
        const QString key = f.family + u'|' + QString::number(f.size) + (f.bold ? u'b' : u'r');
        auto& m = measured[key];
        if (!m) {
            QFontMetricsF fm(fontOf(f), &writer);
            const double avg = averageWidth(fm);
            m = std::make_unique<Measured>(Measured{fm, avg, {}});
        }
        lastFont = f;
        lastMeasured = m.get();
        return *m;
    };
    auto metrics = [&](const FontState& f) -> const QFontMetricsF& { return measure(f).fm; };
    auto flush = [&](const FontState& current) {
        double height = metrics(current).lineSpacing() / kUnitsPerPoint;
        if (!line.empty()) {
            height = 0;
            for (const Placed& p : line) {
                FontState f{p.family, p.size, p.bold};
                height = std::max(height, metrics(f).lineSpacing() / kUnitsPerPoint);
            }
        }
        Page* page = &d->pages.back();
        if (page->lines > 0 && y + height > page->height + 1e-6) {
            newPage();
            page = &d->pages.back();
            y = 0;
        }
        ++page->lines;
        for (Placed& p : line) {
            p.y = y;
            p.line = page->lines;
            page->items.push_back(std::move(p));
        }
        line.clear();
        y += height;
        cursor = 0;
    };
    bool open = false;   // the current line holds an item or was started
    for (const Command& c : d->commands) {
        if (c.kind == Command::EndLine) {
            flush(c.font);
            open = false;
            continue;
        }
        if (c.kind == Command::NewPage) {
            if (open || !line.empty()) flush(c.font);
            open = false;
            newPage();
            y = 0;
            continue;
        }
        Measured* mf = &measure(c.font);
        double x = cursor;
        if (c.kind == Command::Column) {
            x = (c.column - 1) * mf->average / kUnitsPerPoint;
            if (cursor > x + 1e-6) flush(c.font);   // the line has passed the column
        }
        const double room = area.width() - x;
        FontState font = c.font;
        if (c.whole && mf->width(c.text) / kUnitsPerPoint > room + 1e-6) {
            // Half a point smaller at a time from the size the room suggests, until it fits.
            const double wide = mf->width(c.text) / kUnitsPerPoint;
            double size = std::floor(c.font.size * room / wide * 2.0) / 2.0;
            for (;; size -= 0.5) {
                font.size = std::max(size, kSmallestWholeSize);
                mf = &measure(font);
                if (font.size <= kSmallestWholeSize || mf->width(c.text) / kUnitsPerPoint <= room + 1e-6) break;
            }
        }
        Placed p;
        p.text = c.text;
        p.x = x;
        p.family = font.family;
        p.size = font.size;
        p.bold = font.bold;
        // Cut off at the right edge, character by character.
        const double whole = mf->width(c.text) / kUnitsPerPoint;
        int fit = int(c.text.size());
        if (whole > room + 1e-6) {
            // The longest start that fits, found by halving.
            int lo = 0, hi = int(c.text.size());
            while (lo < hi) {
                const int mid = (lo + hi + 1) / 2;
                if (mf->width(c.text.left(mid)) / kUnitsPerPoint <= room + 1e-6) lo = mid;
                else hi = mid - 1;
            }
            fit = lo;
        }
        p.shown = c.text.left(fit);
        cursor = x + whole;
        line.push_back(std::move(p));
        open = true;
    }
    if (open) flush(d->font);
    lastLaidOut() = d->pages;

    // Drawing.
    QPainter painter;
    if (!painter.begin(&writer)) {
        d->error = QStringLiteral("%1 could not be written").arg(pdfPath);
        return false;
    }
    const QRectF clip(0, 0, area.width() * kUnitsPerPoint, area.height() * kUnitsPerPoint);
    for (size_t i = 0; i < d->pages.size(); ++i) {
        if (i > 0) writer.newPage();
        painter.setClipRect(clip);
        std::optional<FontState> current;   // the painter's font on this page
        for (const Placed& p : d->pages[i].items) {
            const FontState fs{p.family, p.size, p.bold};
            if (!current || fs.bold != current->bold || fs.size != current->size || fs.family != current->family) {
                painter.setFont(fontOf(fs));
                current = fs;
            }
            if (p.shown.isEmpty()) continue;   // wholly past the right edge
            painter.drawText(QPointF(p.x * kUnitsPerPoint, p.y * kUnitsPerPoint + metrics(fs).ascent()),
                             p.text);
        }
    }
    if (!painter.end()) {
        d->error = QStringLiteral("%1 could not be written").arg(pdfPath);
        return false;
    }
    if (!sys::writeBytes(target.absoluteFilePath(), made.data(), &d->failure)) {
        d->error = QStringLiteral("%1 could not be written").arg(pdfPath);
        return false;
    }
    return true;
}

bool LinePrinter::print(const QString& pdfPath) {
    d->error.clear();
    const QFileInfo target(pdfPath);
    if (!sys::Launcher::instance().printDocument(target.absoluteFilePath())) {
        d->error = QStringLiteral("%1 could not be handed to the printer").arg(pdfPath);
        return false;
    }
    return true;
}

}  // namespace office
