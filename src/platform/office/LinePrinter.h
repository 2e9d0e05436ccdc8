#pragma once
// The default printer driven line by line, without a print dialog: set the font, its size and
// bold; set the orientation (kept for every later printout of the run); print lines made of
// text items, each following the text before it or placed at a character column; end the
// document. Column 1 is the left edge of the printable area and a column counts average
// character widths of the current font. An item whose column the line has already passed starts
// at that column on the next line; text past the right edge is cut off (unless it is printed as
// a text that must stand whole); a line that no longer fits goes to the top of the next page by
// itself.
//
// The printout is laid out, written as one PDF and handed to the desktop's print command
// (sys::Launcher::printDocument) as one job. The laid-out pages stay readable afterwards, so
// that a caller (and a test) sees what went onto paper.

#include <QString>
#include <memory>

#include "platform/sys/WriteFault.h"
#include <vector>

namespace office {

enum class Orientation { Portrait, Landscape };

class LinePrinter {
public:
    // One piece of text as it lands on a page. Positions are in points from the top left of
    // the printable area.
    struct Placed {
        QString text;       // the item's whole text
        QString shown;      // the characters that fit left of the right edge
        double x = 0;
        double y = 0;       // top of the line
        int line = 0;       // line number on its page, from 1
        QString family;
        double size = 0;    // as printed: a text that must stand whole may be smaller
        bool bold = false;
    };
    struct Page {
        Orientation orientation = Orientation::Portrait;
        double width = 0;   // printable area, points
        double height = 0;
        std::vector<Placed> items;
        int lines = 0;      // lines used on the page, empty ones included
        // The texts of one line, left to right, each item's shown part (tests read pages so).
        QStringList lineTexts(int line) const;
    };

    LinePrinter();
    ~LinePrinter();
    LinePrinter(const LinePrinter&) = delete;
    LinePrinter& operator=(const LinePrinter&) = delete;

    // Font of the following items; a new printout starts with the run's last settings.
    void setFont(const QString& family);
    void setSize(double points);
    void setBold(bool bold);
    // Orientation of this and every later printout of the run (the printer keeps it).
    void setOrientation(Orientation orientation);

    // Items of the current line.
    void text(const QString& text);                 // follows the text before it
    // A text that must stand whole on its line, such as a heading of long region names: it
    // follows the text before it as text() does, in a smaller size when the current one would
    // take it past the right edge (never below 6 points; past that it is cut off as any text).
    void wholeText(const QString& text);
    void at(int column, const QString& text);       // starts at a character column (from 1)
    // Ends the current line; with nothing on it, prints an empty line of the current font.
    void endLine();
    // Ends the current line (when it holds anything) and goes on at the top of a new page.
    void newPage();

    // Lays out every line, writes the PDF to `pdfPath` and hands it to the print command as
    // one job. False when the file cannot be written or the job is refused (error() says
    // which); the PDF stays in place either way.
    bool endDoc(const QString& pdfPath);
    // The two steps of endDoc: the PDF laid out and written; the written PDF handed to the
    // print command.
    bool writePdf(const QString& pdfPath);
    bool print(const QString& pdfPath);
    QString error() const;
    // What kept the last PDF from being written, when the disk refused it; none else.
    sys::WriteFailure writeFailure() const;

    // The pages laid out by endDoc.
    const std::vector<Page>& pages() const;

    // The pages of the run's last printout, kept after its printer object has gone.
    static const std::vector<Page>& lastPages();
    // The settings the run's printer holds (tests start each case from the defaults).
    static void resetRun();
    static Orientation runOrientation();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace office
