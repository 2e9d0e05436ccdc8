#pragma once
// The style part of a workbook (xl/styles.xml): fonts, borders, number formats and cell
// formats. A change to a cell's look derives a new cell format from the cell's own, and an
// identical font, border or format already there is reused rather than added again.

#include "platform/office/Workbook.h"
#include "platform/office/Xml.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace office::detail {

class Styles {
public:
    struct Change {
        std::optional<bool> bold, italic, underline;
        std::optional<double> size;
        std::optional<QString> fontName;
        std::optional<HAlign> hAlign;
        std::optional<VAlign> vAlign;
        std::optional<bool> wrap;
        std::optional<bool> shrink;   // shrink to fit
        std::optional<QString> numberFormat;
        bool left = false, right = false, top = false, bottom = false;   // thin lines to add
        bool noBorders = false;   // every line removed first (then the lines above are added)
        bool empty() const {
            return !bold && !italic && !underline && !size && !fontName && !hAlign && !vAlign &&
                   !wrap && !shrink && !numberFormat && !left && !right && !top && !bottom && !noBorders;
        }
    };

    // Empty data: the styles of a new workbook.
    bool load(const QByteArray& xml);
    QByteArray save();
    bool changed() const { return changed_; }

    // The cell format that is `xf` with `change` applied.
    int derive(int xf, const Change& change);
    int xfCount() const { return int(xfs_.size()); }
    // True when cells of this format show their number as a date (or a time).
    bool isDate(int xf) const;
    QString numberFormatOf(int xf) const;
    // Whether cells of this format wrap their text, or shrink it to fit their width.
    bool wraps(int xf) const;
    bool shrinks(int xf) const;
    // The font of cells of this format.
    struct FontFace {
        QString family;
        double size = 11;
        bool bold = false, italic = false;
    };
    FontFace faceOf(int xf) const;

    static Change changeOf(const CellStyle& style);
    static bool isDateFormatCode(const QString& code);

private:
    int intern(pugi::xml_node list, pugi::xml_node candidate,
               std::unordered_map<std::string, int>& keys, std::vector<pugi::xml_node>& items);
    int numberFormatId(const QString& code);
    void index();
    int deriveNew(int xf, const Change& change);
    static std::string keyOfChange(int xf, const Change& change);

    pugi::xml_document doc_;
    Ns ns_;
    pugi::xml_node root_, numFmts_, fonts_, borders_, cellXfs_;
    std::vector<pugi::xml_node> fontList_, borderList_, xfs_;
    std::unordered_map<std::string, int> fontKeys_, borderKeys_, xfKeys_;
    std::unordered_map<int, QString> customFormats_;
    std::unordered_map<std::string, int> derived_;   // (format, change) -> derived format
    bool changed_ = false;
    // Per cell format: bit 0 known, bit 1 wraps, bit 2 shrinks (streamed rows ask per cell).
    mutable std::vector<unsigned char> alignment_;
    unsigned char alignmentOf(int xf) const;
    mutable std::vector<std::optional<FontFace>> faces_;   // by cell format, as read
};

}  // namespace office::detail
