/*
 * Adds, counts, resizes and deletes the pictures of a worksheet by editing the sheet's drawing
 * part as an XML tree. loadDrawing brings that part into memory once, or makes a new one on
 * request, and the other operations work on this shared tree and its relationships. A picture is
 * known by the position of its anchor among the anchors directly under the drawing's root, so
 * deleting one shifts those after it. Edits only mark the drawing and the sheet as changed;
 * saveDrawing later puts the tree and the relationships into a package.
 */
#include "platform/office/WorkbookImpl.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <cstring>

namespace office {

using namespace detail;

namespace {

const char kDrawingNs[] = "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing";
const char kDrawingMainNs[] = "http://schemas.openxmlformats.org/drawingml/2006/main";
// An inch has 914400 EMU, the length unit of the drawing format: 914400 / 72 = 12700 for a point,
// 914400 / 96 = 9525 for a pixel.
constexpr double kEmuPerPoint = 12700.0;
constexpr double kEmuPerPixel = 9525.0;   // at 96 dots per inch

bool isAnchor(pugi::xml_node n) {
    const char* l = localName(n.name());
    return n.type() == pugi::node_element &&
           (std::strcmp(l, "twoCellAnchor") == 0 || std::strcmp(l, "oneCellAnchor") == 0 ||
            std::strcmp(l, "absoluteAnchor") == 0);
}

// Looks at direct children only, unlike collectLocal. Without a match the result is a null node,
// from which pugixml reads attributes as 0 or empty.
pugi::xml_node findLocal(pugi::xml_node parent, const char* local) {
    for (pugi::xml_node c : parent.children())
        if (c.type() == pugi::node_element && std::strcmp(localName(c.name()), local) == 0) return c;
    return {};
}

// Every element of that local name under n, in document order.
void collectLocal(pugi::xml_node n, const char* local, std::vector<pugi::xml_node>& out) {
    for (pugi::xml_node c : n.children()) {
        if (c.type() != pugi::node_element) continue;
        if (std::strcmp(localName(c.name()), local) == 0) out.push_back(c);
        // Goes down into matches too, so an outer element comes before those of the same name
        // inside it.
        collectLocal(c, local, out);
    }
}

struct Picture {
    QByteArray data;
    QString ext, type;
    QSize size;
};

bool loadPicture(const QString& path, Picture* pic) {
    QImageReader reader(path);
    // The bytes decide, not the file name: a JPEG called photo.png still gets the jpeg extension
    // and content type.
    reader.setDecideFormatFromContent(true);
    QByteArray format = reader.format().toLower();
    QSize size = reader.size();
    // These go in byte for byte, so a JPEG is not compressed a second time and a GIF keeps its
    // frames.
    if (format == "png" || format == "jpeg" || format == "jpg" || format == "gif") {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return false;
        pic->data = f.readAll();
        // If the reader cannot tell the size from the file, the image is decoded just to learn it.
        if (!size.isValid()) size = QImage::fromData(pic->data).size();
        if (format == "png") { pic->ext = "png"; pic->type = "image/png"; }
        else if (format == "gif") { pic->ext = "gif"; pic->type = "image/gif"; }
        else { pic->ext = "jpeg"; pic->type = "image/jpeg"; }
    } else {
        // Other kinds (bitmaps, icons) go in as PNG, which every spreadsheet program shows.
        QImage img = reader.read();
        if (img.isNull()) return false;
        QBuffer buf(&pic->data);
        buf.open(QIODevice::WriteOnly);
        if (!img.save(&buf, "PNG")) return false;
        size = img.size();
        pic->ext = "png";
        pic->type = "image/png";
    }
    // pastePicture divides by the pixel height, so a picture without a positive size is refused
    // here.
    if (!size.isValid() || size.isEmpty()) return false;
    pic->size = size;
    return true;
}

}  // namespace

// Returns whether drawing, drawingPart and drawingRels can be used. With create false, a sheet
// without a readable drawing gives false and gets no new part. Once drawingLoaded is set, further
// calls return at once and so keep the edits made in memory.
bool Sheet::Impl::loadDrawing(bool create) {
    if (drawingLoaded) return true;
    if (!ensureLoaded()) return false;
    Ns r = nsOf(ws, kRelNs);
    pugi::xml_node dr = child(ws, ns, "drawing");
    if (dr) {
        std::string idAttr = r.q("id");
        if (r.prefix.empty()) idAttr = "r:id";
        QString target = sheetRels().targetOf(attr(dr, idAttr.c_str()));
        if (!target.isEmpty() && parseXml(drawing, book->pkg.get(target))) {
            drawingPart = book->pkg.find(target).isEmpty() ? target : book->pkg.find(target);
            drawingRels = std::make_unique<Rels>();
            drawingRels->load(book->pkg, drawingPart);
            drawingLoaded = true;
            return true;
        }
        ws.remove_child(dr);   // a drawing that cannot be read is replaced by a new one
    }
    if (!create) return false;
    // Clears what a failed parse may have left before the empty root goes in.
    drawing.reset();
    parseXml(drawing, QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                                 "<xdr:wsDr xmlns:xdr=\"") + kDrawingNs + "\" xmlns:a=\"" + kDrawingMainNs +
                                 "\"/>");
    drawingPart = book->uniquePart(QStringLiteral("xl/drawings/drawing%1.xml"));
    drawingRels = std::make_unique<Rels>();
    drawingRels->load(book->pkg, drawingPart);
    QString id = sheetRels().add(QStringLiteral("drawing"), drawingPart);
    // An attribute without a prefix belongs to no namespace, so a prefix must be declared on the
    // worksheet before the id is written.
    if (r.prefix.empty()) {
        if (!ws.attribute("xmlns:r")) ws.append_attribute("xmlns:r") = kRelNs;
        r.prefix = "r";
    }
    // The worksheet schema fixes the order of its children, so the element is placed by
    // kWorksheetOrder and not simply appended.
    pugi::xml_node el = childInOrder(ws, ns, "drawing", kWorksheetOrder);
    setAttr(el, r.q("id").c_str(), id);
    book->types.setOverride(drawingPart, kDrawingType);
    drawingLoaded = true;
    drawingChanged = true;
    modified = true;
    return true;
}

// The nodes are handles into drawing, so edits through them change the tree itself. A sheet
// without a drawing gives an empty list, and the index checks of the callers then fail before they
// touch the drawing.
std::vector<pugi::xml_node> Sheet::Impl::pictureAnchors() {
    std::vector<pugi::xml_node> out;
    if (!loadDrawing(false)) return out;
    for (pugi::xml_node n : drawing.document_element().children())
        if (isAnchor(n)) out.push_back(n);
    return out;
}

void Sheet::Impl::saveDrawing(Package& pkg) {
    if (!drawingLoaded) return;
    pkg.set(drawingPart, writeXml(drawing));
    if (drawingRels) drawingRels->save(pkg);
    drawingChanged = false;
}

// Returns the index of the new picture, or -1. The image is read before loadDrawing(true), so a
// file that is no picture does not leave an empty drawing behind. A heightPoints of 0 or less
// keeps the pixel size.
int Sheet::pastePicture(int row, int col, const QString& imagePath, double heightPoints) {
    if (!Range(row, col).valid()) return -1;
    Picture pic;
    if (!loadPicture(imagePath, &pic)) return -1;
    if (!d->loadDrawing(true)) return -1;
    Workbook::Impl& b = *d->book;

    QString media = b.uniquePart(QStringLiteral("xl/media/image%1.") + pic.ext);
    b.pkg.set(media, pic.data);
    b.types.ensureDefault(pic.ext, pic.type);
    QString rid = d->drawingRels->add(QStringLiteral("image"), media);

    double cx = pic.size.width() * kEmuPerPixel, cy = pic.size.height() * kEmuPerPixel;
    // The width follows the height and must be scaled while cy still has the old one. 200 by 100
    // pixels are 1905000 by 952500; at 150 points h is 1905000 and cx becomes 1905000 * 1905000 /
    // 952500 = 3810000.
    if (heightPoints > 0) {
        double h = heightPoints * kEmuPerPoint;
        cx = cx * h / cy;
        cy = h;
    }
    long long ecx = (long long)std::llround(cx), ecy = (long long)std::llround(cy);

    pugi::xml_node root = d->drawing.document_element();
    Ns x = nsOf(root, kDrawingNs);
    std::vector<pugi::xml_node> ids;
    collectLocal(root, "cNvPr", ids);
    // Shape ids must differ within a drawing: with 2 and 5 taken the new one is 6, and an empty
    // drawing starts at 1.
    long long nextId = 1;
    for (pugi::xml_node n : ids) nextId = std::max(nextId, n.attribute("id").as_llong() + 1);
    // Counted before the append, because the new anchor goes last: after three anchors its index
    // is 3.
    int count = 0;
    for (pugi::xml_node n : root.children()) count += isAnchor(n) ? 1 : 0;

    auto q = [&](const char* l) { return x.q(l); };
    // QString::arg fills the lowest numbers still present, so the calls must follow the numbering;
    // the unused 15 and 16 do no harm. The file name goes in with the last call, which replaces
    // its arguments all at once, so a %23 inside a name is not taken for a placeholder. Cells
    // count from 0 in the markup: C5 is written as column 2, row 4.
    QString frag = QStringLiteral(
        "<%1>"
        "<%2><%3>%17</%3><%4>0</%4><%5>%18</%5><%6>0</%6></%2>"
        "<%7 cx=\"%19\" cy=\"%20\"/>"
        "<%8 xmlns:a=\"%23\" xmlns:r=\"%24\">"
        "<%9><%10 id=\"%21\" name=\"Picture %21\" descr=\"%22\"/><%11><a:picLocks noChangeAspect=\"1\"/></%11></%9>"
        "<%12><a:blip r:embed=\"%25\"/><a:stretch><a:fillRect/></a:stretch></%12>"
        "<%13><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"%19\" cy=\"%20\"/></a:xfrm>"
        "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></%13>"
        "</%8><%14/></%1>")
        .arg(QString::fromStdString(q("oneCellAnchor")), QString::fromStdString(q("from")),
             QString::fromStdString(q("col")), QString::fromStdString(q("colOff")),
             QString::fromStdString(q("row")), QString::fromStdString(q("rowOff")),
             QString::fromStdString(q("ext")), QString::fromStdString(q("pic")),
             QString::fromStdString(q("nvPicPr")))
        .arg(QString::fromStdString(q("cNvPr")), QString::fromStdString(q("cNvPicPr")),
             QString::fromStdString(q("blipFill")), QString::fromStdString(q("spPr")),
             QString::fromStdString(q("clientData")))
        .arg(col - 1)
        .arg(row - 1)
        .arg(ecx)
        .arg(ecy)
        .arg(nextId)
        .arg(QString(QFileInfo(imagePath).fileName()).toHtmlEscaped(), QString::fromLatin1(kDrawingMainNs),
             QString::fromLatin1(kRelNs), rid);
    QByteArray bytes = frag.toUtf8();
    pugi::xml_parse_result res = root.append_buffer(bytes.constData(), size_t(bytes.size()));
    if (!res) return -1;
    d->drawingChanged = true;
    d->modified = true;
    return count;
}

int Sheet::pictureCount() const { return int(d->pictureAnchors().size()); }

bool Sheet::deletePicture(int index) {
    auto anchors = d->pictureAnchors();
    if (index < 0 || index >= int(anchors.size())) return false;
    pugi::xml_node a = anchors[size_t(index)];
    // The picture's relationship goes with it; the media part may serve another picture.
    std::vector<pugi::xml_node> blips;
    collectLocal(a, "blip", blips);
    QStringList removed;
    // The ids are copied out now, since the nodes are gone once the anchor is removed.
    for (pugi::xml_node bl : blips)
        for (pugi::xml_attribute at : bl.attributes())
            if (std::strcmp(localName(at.name()), "embed") == 0) removed << QString::fromUtf8(at.value());
    a.parent().remove_child(a);
    std::vector<pugi::xml_node> rest;
    collectLocal(d->drawing.document_element(), "blip", rest);
    // A relationship stays while another blip embeds the same id, or that picture would lose its
    // image.
    for (const QString& id : removed) {
        bool used = false;
        for (pugi::xml_node bl : rest)
            for (pugi::xml_attribute at : bl.attributes())
                used = used || (std::strcmp(localName(at.name()), "embed") == 0 && id == QString::fromUtf8(at.value()));
        if (!used) d->drawingRels->remove(id);
    }
    d->drawingChanged = true;
    d->modified = true;
    return true;
}

// Scales the width along with the height. A bad index, a height of 0 or less, or a shape without a
// positive size gives false and changes nothing.
bool Sheet::setPictureHeight(int index, double points) {
    auto anchors = d->pictureAnchors();
    if (index < 0 || index >= int(anchors.size()) || points <= 0) return false;
    pugi::xml_node a = anchors[size_t(index)];
    Ns x = nsOf(d->drawing.document_element(), kDrawingNs);
    // The shape's own size, from its transform.
    std::vector<pugi::xml_node> xfrms;
    collectLocal(a, "xfrm", xfrms);
    pugi::xml_node ext = xfrms.empty() ? pugi::xml_node() : findLocal(xfrms.front(), "ext");
    pugi::xml_node anchorExt = findLocal(a, "ext");
    double cx = ext ? ext.attribute("cx").as_double() : anchorExt.attribute("cx").as_double();
    double cy = ext ? ext.attribute("cy").as_double() : anchorExt.attribute("cy").as_double();
    if (cx <= 0 || cy <= 0) return false;
    // With cx 1905000, cy 952500 and 30 points, ny is 381000 and nx is 1905000 * 381000 / 952500 =
    // 762000.
    double ny = points * kEmuPerPoint, nx = cx * ny / cy;
    long long ex = std::llround(nx), ey = std::llround(ny);
    if (std::strcmp(localName(a.name()), "twoCellAnchor") == 0) {
        // A shape held by two cells takes its size from them: it becomes held by one cell.
        a.set_name(x.q("oneCellAnchor").c_str());
        a.remove_attribute("editAs");
        if (pugi::xml_node to = findLocal(a, "to")) a.remove_child(to);
        pugi::xml_node from = findLocal(a, "from");
        // A one-cell anchor needs a size of its own, and the schema wants it right after the from
        // element.
        anchorExt = a.insert_child_after(x.q("ext").c_str(), from);
    }
    if (anchorExt) {
        setAttr(anchorExt, "cx", ex);
        setAttr(anchorExt, "cy", ey);
    }
    if (ext) {
        setAttr(ext, "cx", ex);
        setAttr(ext, "cy", ey);
    }
    d->drawingChanged = true;
    d->modified = true;
    return true;
}

}  // namespace office
