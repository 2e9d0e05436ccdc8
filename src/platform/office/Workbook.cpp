/*
 * Reads, changes and writes spreadsheet packages: a zip of XML parts tied together by
 * relationships and content types. Opening fills a Package, from which Impl::load takes the
 * workbook part, its relationships, types and styles and makes a Sheet per worksheet; a sheet's
 * own XML is parsed later, by ensureLoaded. Edits stay in these objects with flags beside them,
 * and Impl::write moves what changed back into the package before the package goes to disk.
 * Streamed sheets take another way, through a deflated temporary file. The helpers in front turn
 * part names into targets and dates into serial numbers, and back.
 */
#include "platform/office/Workbook.h"

#include "platform/office/WorkbookImpl.h"
#include "platform/sys/Launcher.h"

#include <QDebug>
#include <QFileInfo>

namespace office {

using namespace detail;

// ---------------------------------------------------------------------------------------------
// Relationships and content types

namespace detail {

namespace {
const char kNewRels[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"/>";
}

// The relationships of a part lie in a "_rels" folder beside it: "xl/workbook.xml" gives
// "xl/_rels/workbook.xml.rels", and the empty name, which stands for the package itself, gives
// "_rels/.rels".
QString relsPartOf(const QString& part) {
    qsizetype slash = part.lastIndexOf('/');
    QString dir = slash < 0 ? QString() : part.left(slash + 1);
    return dir + QStringLiteral("_rels/") + part.mid(slash + 1) + QStringLiteral(".rels");
}

// Turns a relationship target into a part name without a leading slash. With base "xl/worksheets",
// "../drawings/drawing1.xml" becomes "xl/drawings/drawing1.xml"; a target that starts with a slash
// counts from the package root and ignores base. A ".." above the root is dropped.
QString resolvePart(const QString& base, const QString& target) {
    QString t = target;
    QStringList parts;
    if (t.startsWith('/')) {
        t = t.mid(1);
    } else if (!base.isEmpty()) {
        parts = base.split('/', Qt::SkipEmptyParts);
    }
    for (const QString& seg : t.split('/', Qt::SkipEmptyParts)) {
        if (seg == QLatin1String("..")) {
            if (!parts.isEmpty()) parts.removeLast();
        } else if (seg != QLatin1String(".")) {
            parts << seg;
        }
    }
    return parts.join('/');
}

// The reverse of resolvePart: from "xl/worksheets" to "xl/drawings/drawing1.xml" one folder is
// common, so one ".." is followed by "drawings/drawing1.xml". The last segment of toPart is kept
// out of the comparison because it is the file and must stay in the result.
QString relativeTarget(const QString& fromBase, const QString& toPart) {
    QStringList from = fromBase.split('/', Qt::SkipEmptyParts);
    QStringList to = toPart.split('/', Qt::SkipEmptyParts);
    int common = 0;
    while (common < from.size() && common < to.size() - 1 && from[common] == to[common]) ++common;
    QStringList out;
    for (int i = common; i < from.size(); ++i) out << QStringLiteral("..");
    for (int i = common; i < to.size(); ++i) out << to[i];
    return out.join('/');
}

// Keeps the name under which the package already holds the part, so that save() replaces that part
// and adds no second one. Missing or unreadable data becomes an empty list in memory; changed is
// not set for it, so nothing is written until a relationship is added or removed.
void Rels::load(const Package& pkg, const QString& ownerPart) {
    partName = relsPartOf(ownerPart);
    qsizetype slash = ownerPart.lastIndexOf('/');
    base = slash < 0 ? QString() : ownerPart.left(slash);
    QString stored = pkg.find(partName);
    if (!stored.isEmpty()) partName = stored;
    QByteArray data = pkg.get(partName);
    if (data.isEmpty() || !parseXml(doc, data)) {
        doc.reset();
        parseXml(doc, kNewRels);
    }
}

// Empty both for an unknown id and for an external target, which is an address and not a part of
// the package.
QString Rels::targetOf(const QString& id) const {
    for (pugi::xml_node r : doc.document_element().children()) {
        if (attr(r, "Id") != id) continue;
        if (attr(r, "TargetMode") == QLatin1String("External")) return {};
        return resolvePart(base, attr(r, "Target"));
    }
    return {};
}

// Compares the end of the type after a slash, so the long address in front of it does not matter.
// The first match wins.
QString Rels::idOfType(const QString& typeSuffix) const {
    for (pugi::xml_node r : doc.document_element().children())
        if (attr(r, "Type").endsWith('/' + typeSuffix)) return attr(r, "Id");
    return {};
}

// Takes the lowest free id: with rId1 and rId3 in use the new one is rId2. An id that was removed
// can therefore come back, so whatever referred to it must be gone by then.
QString Rels::add(const QString& typeSuffix, const QString& targetPart) {
    QSet<QString> used;
    for (pugi::xml_node r : doc.document_element().children()) used.insert(attr(r, "Id"));
    int n = 1;
    while (used.contains(QStringLiteral("rId%1").arg(n))) ++n;
    QString id = QStringLiteral("rId%1").arg(n);
    pugi::xml_node r = doc.document_element().append_child("Relationship");
    setAttr(r, "Id", id);
    setAttr(r, "Type", QString::fromLatin1(kRelTypeBase) + typeSuffix);
    setAttr(r, "Target", relativeTarget(base, targetPart));
    changed = true;
    return id;
}

// Takes away the entry alone; the part it points to and that part's content type are the caller's
// to remove, as write() does for the calculation chain. The loop ends at the removal because the
// node it stands on no longer exists.
void Rels::remove(const QString& id) {
    for (pugi::xml_node r : doc.document_element().children()) {
        if (attr(r, "Id") == id) {
            doc.document_element().remove_child(r);
            changed = true;
            return;
        }
    }
}

// An unchanged list is not written, which leaves the bytes of the opened file as they were.
void Rels::save(Package& pkg) {
    if (!changed) return;
    pkg.set(partName, writeXml(doc));
    changed = false;
}

void ContentTypes::load(const Package& pkg) {
    QByteArray data = pkg.get(QStringLiteral("[Content_Types].xml"));
    if (data.isEmpty() || !parseXml(doc, data)) {
        doc.reset();
        parseXml(doc, "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                      "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                      "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                      "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>");
        // Unlike a missing relationship list, the replacement must reach the package: a package
        // has to have this part.
        changed = true;
    }
}

// An extension that is already listed keeps its type, even when that differs from the one asked
// for.
void ContentTypes::ensureDefault(const QString& ext, const QString& type) {
    pugi::xml_node root = doc.document_element();
    for (pugi::xml_node n : root.children("Default"))
        if (attr(n, "Extension").compare(ext, Qt::CaseInsensitive) == 0) return;
    // Defaults come before overrides.
    pugi::xml_node firstOverride = root.child("Override");
    pugi::xml_node n = firstOverride ? root.insert_child_before("Default", firstOverride)
                                     : root.append_child("Default");
    setAttr(n, "Extension", ext);
    setAttr(n, "ContentType", type);
    changed = true;
}

// Part names have no leading slash in this code but carry one in the content types, hence the '/'
// put in front. Names compare without regard to case, as the package format wants, and an entry
// that already has the type does not mark the list as changed.
void ContentTypes::setOverride(const QString& part, const QString& type) {
    QString name = '/' + part;
    pugi::xml_node root = doc.document_element();
    for (pugi::xml_node n : root.children("Override")) {
        if (attr(n, "PartName").compare(name, Qt::CaseInsensitive) == 0) {
            if (attr(n, "ContentType") != type) {
                setAttr(n, "ContentType", type);
                changed = true;
            }
            return;
        }
    }
    pugi::xml_node n = root.append_child("Override");
    setAttr(n, "PartName", name);
    setAttr(n, "ContentType", type);
    changed = true;
}

void ContentTypes::removeOverride(const QString& part) {
    QString name = '/' + part;
    pugi::xml_node root = doc.document_element();
    for (pugi::xml_node n : root.children("Override")) {
        if (attr(n, "PartName").compare(name, Qt::CaseInsensitive) == 0) {
            root.remove_child(n);
            changed = true;
            return;
        }
    }
}

QString ContentTypes::overrideOf(const QString& part) const {
    QString name = '/' + part;
    for (pugi::xml_node n : doc.document_element().children("Override"))
        if (attr(n, "PartName").compare(name, Qt::CaseInsensitive) == 0) return attr(n, "ContentType");
    return {};
}

void ContentTypes::save(Package& pkg) {
    if (!changed) return;
    pkg.set(QStringLiteral("[Content_Types].xml"), writeXml(doc));
    changed = false;
}

// Days as the spreadsheet program counts them. In the 1904 system 1 January 1904 is 0. In the 1900
// system 1 January 1900 is 1, 28 February 1900 is 59 and 1 March 1900 is 61; the missing 60 is why
// the starting day moves from 31 to 30 December 1899.
double serialOf(const QDate& d, bool date1904) {
    if (date1904) return double(QDate(1904, 1, 1).daysTo(d));
    // The day the office's files keep a time alone on is day 0 of the spreadsheet program.
    if (d == kZeroDay) return 0;
    // The spreadsheet program counts a 29 February 1900 that never was.
    if (d < QDate(1900, 3, 1)) return double(QDate(1899, 12, 31).daysTo(d));
    return double(QDate(1899, 12, 30).daysTo(d));
}

// The time of day is the fraction of the serial: noon on 1 March 1900 gives 61.5 in the 1900
// system.
double serialOf(const QDateTime& dt, bool date1904) {
    return serialOf(dt.date(), date1904) + dt.time().msecsSinceStartOfDay() / 86400000.0;
}

// A time alone is put on kZeroDay, for which serialOf counts 0 days in the 1900 system, so 18:00
// is stored as 0.75.
QDateTime dateTimeOfValue(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::QTime: return QDateTime(kZeroDay, value.toTime());
    case QMetaType::QDate: return QDateTime(value.toDate(), QTime(0, 0));
    default: return value.toDateTime();
    }
}

// Chooses the format by what the value holds: a date-time on kZeroDay is shown as a time, one at
// midnight as a date. The check for kZeroDay comes first, so midnight on that day is still a time.
const char* formatOfDateValue(const QVariant& value) {
    if (value.typeId() == QMetaType::QTime) return kTimeFormat;
    if (value.typeId() != QMetaType::QDateTime) return kShortDateFormat;
    const QDateTime dt = value.toDateTime();
    if (dt.date() == kZeroDay) return kTimeFormat;
    return dt.time() == QTime(0, 0) ? kShortDateFormat : kDateTimeFormat;
}

// The reverse of serialOf. The result is a QDate for a whole number, else a QDateTime: 61 gives 1
// March 1900 and 61.5 the same day at 12:00. Numbers outside the range of dates come back as plain
// numbers; 2958465 is 31 December 9999 in the 1900 system.
QVariant dateOfSerial(double serial, bool date1904) {
    if (serial < 0 || serial > 2958465) return serial;
    qint64 days = qint64(std::floor(serial));
    double frac = serial - double(days);
    QDate d;
    if (date1904) d = QDate(1904, 1, 1).addDays(days);
    else if (days == 0) d = kZeroDay;   // a time alone
    else if (days < 61) d = QDate(1899, 12, 31).addDays(days);
    else d = QDate(1899, 12, 30).addDays(days);
    // Rounding to milliseconds removes the error of the fraction. It can reach a full day, as with
    // 0.9999999999, which makes 86400000; QTime has no such value, so the result becomes midnight
    // of the next day.
    qint64 ms = qint64(std::llround(frac * 86400000.0));
    if (ms == 0) return d;
    if (ms >= 86400000) return QDateTime(d.addDays(1), QTime(0, 0));
    return QDateTime(d, QTime::fromMSecsSinceStartOfDay(int(ms)));
}

}  // namespace detail

// ---------------------------------------------------------------------------------------------
// Workbook

namespace {

// Holds no sheet yet; saveAs adds one if none was added before, because a workbook needs at least
// one.
const char kNewWorkbook[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
    "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
    "<workbookPr/><bookViews><workbookView/></bookViews><sheets/><calcPr calcId=\"0\"/></workbook>";

const char kRootRels[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"xl/workbook.xml\"/></Relationships>";

const char kWorkbookType[] = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml";
const char kTemplateType[] = "application/vnd.openxmlformats-officedocument.spreadsheetml.template.main+xml";
const char kStylesType[] = "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml";

// The schema fixes the order of the workbook element's children. childInOrder gets this list so
// that an element it creates lands in its proper place.
constexpr std::initializer_list<const char*> kWorkbookOrder = {
    "fileVersion", "fileSharing", "workbookPr", "workbookProtection", "bookViews", "sheets",
    "functionGroups", "externalReferences", "definedNames", "calcPr", "oleSize",
    "customWorkbookViews", "pivotCaches", "smartTagPr", "smartTagTypes", "webPublishing",
    "fileRecoveryPr", "webPublishObjects", "extLst"};

// The rules of the spreadsheet program for a sheet's name, whose limit is 31 characters. Whether
// the name is already taken is checked in addSheet.
bool validSheetName(const QString& name) {
    if (name.isEmpty() || name.size() > 31) return false;
    if (name.startsWith('\'') || name.endsWith('\'')) return false;
    for (QChar c : name)
        if (QStringLiteral(":\\/?*[]").contains(c)) return false;
    return true;
}

}  // namespace

// Builds the state from pkg, which must be filled before. Sheets go first because they hold nodes
// of wb, which is reset below; Sheet pointers handed out earlier are invalid afterwards. The style
// caches go too, since their numbers belong to the former styles.
bool Workbook::Impl::load() {
    sheets.clear();
    streams.clear();
    stringsLoaded = false;
    sharedStrings.clear();
    formatStyles.clear();
    wrappedStyles.clear();

    // The usual place, used unless the package's own relationships name another part.
    workbookPart = QStringLiteral("xl/workbook.xml");
    {
        Rels root;
        root.load(pkg, QString());   // "_rels/.rels"
        root.partName = QStringLiteral("_rels/.rels");
        QByteArray data = pkg.get(root.partName);
        if (!data.isEmpty() && parseXml(root.doc, data)) {
            QString id = root.idOfType(QStringLiteral("officeDocument"));
            QString target = id.isEmpty() ? QString() : root.targetOf(id);
            if (!target.isEmpty()) workbookPart = target;
        }
    }
    QString stored = pkg.find(workbookPart);
    if (stored.isEmpty()) {
        error = QStringLiteral("not a workbook (no %1)").arg(workbookPart);
        return false;
    }
    workbookPart = stored;
    wb.reset();
    if (!parseXml(wb, pkg.get(workbookPart))) {
        error = QStringLiteral("%1 cannot be read").arg(workbookPart);
        return false;
    }
    pugi::xml_node root = wb.document_element();
    // A file may write its elements with a prefix, so names are built through ns and not compared
    // as bare words.
    ns = nsOf(root, kSpreadsheetNs);
    if (root.name() != ns.q("workbook")) {
        error = QStringLiteral("not a workbook");
        return false;
    }
    Ns r = nsOf(root, kRelNs);
    relId = r.q("id");
    // An XML attribute without a prefix belongs to no namespace, so a default namespace is of no
    // use for the id attribute that ties a sheet to its part.
    if (r.prefix.empty()) {
        // The relationship namespace must have a prefix of its own.
        if (!root.attribute("xmlns:r")) root.append_attribute("xmlns:r") = kRelNs;
        relId = "r:id";
    }
    rels = std::make_unique<Rels>();
    rels->load(pkg, workbookPart);
    types.load(pkg);

    // A template opened as a workbook becomes an ordinary workbook.
    if (types.overrideOf(workbookPart) == QLatin1String(kTemplateType))
        types.setOverride(workbookPart, kWorkbookType);

    QString sid = rels->idOfType(QStringLiteral("styles"));
    stylesPart = sid.isEmpty() ? QString() : rels->targetOf(sid);
    QByteArray stylesData = stylesPart.isEmpty() ? QByteArray() : pkg.get(stylesPart);
    if (!styles.load(stylesData)) {
        error = QStringLiteral("the styles of the workbook cannot be read");
        return false;
    }
    // A workbook without styles gets a part beside the workbook part, such as "xl/styles.xml".
    // Here just the relationship and the type are entered; write() stores the content because the
    // package does not have the part yet.
    if (stylesPart.isEmpty()) {
        stylesPart = resolvePart(rels->base, QStringLiteral("styles.xml"));
        rels->add(QStringLiteral("styles"), stylesPart);
        types.setOverride(stylesPart, kStylesType);
    }

    pugi::xml_node pr = child(root, ns, "workbookPr");
    QString d1904 = attr(pr, "date1904");
    // An XML boolean can be written either way.
    date1904 = d1904 == QLatin1String("1") || d1904 == QLatin1String("true");

    pugi::xml_node sheetsEl = childInOrder(root, ns, "sheets", kWorkbookOrder);
    const std::string sheetName_ = ns.q("sheet");
    // Chart sheets and other kinds get no Sheet object. They stay in the XML, so sheetNames()
    // lists them while sheet() returns nullptr for them.
    for (pugi::xml_node s : sheetsEl.children(sheetName_.c_str())) {
        QString id = attr(s, relId.c_str());
        QString part = rels->targetOf(id);
        bool worksheet = false;
        for (pugi::xml_node rel : rels->doc.document_element().children())
            if (attr(rel, "Id") == id) worksheet = attr(rel, "Type").endsWith(QStringLiteral("/worksheet"));
        if (worksheet && !part.isEmpty()) makeSheet(s, pkg.find(part).isEmpty() ? part : pkg.find(part));
    }
    return true;
}

// A new workbook is a small package read by load(), so new and opened files share one path.
// wbChanged has the workbook part written at the first save.
void Workbook::Impl::makeNew() {
    pkg = Package();
    pkg.set(QStringLiteral("[Content_Types].xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
            "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
            "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
            "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
            "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
            "</Types>");
    pkg.set(QStringLiteral("_rels/.rels"), kRootRels);
    pkg.set(QStringLiteral("xl/workbook.xml"), kNewWorkbook);
    load();
    wbChanged = true;
}

// The sheet is not parsed here. The vector owns it through a unique_ptr, so the returned pointer
// stays valid as more sheets are added, until load() clears them.
Sheet* Workbook::Impl::makeSheet(pugi::xml_node sheetEl, const QString& part) {
    auto impl = std::make_unique<Sheet::Impl>();
    impl->book = this;
    impl->sheetEl = sheetEl;
    impl->part = part;
    std::unique_ptr<Sheet> s(new Sheet(std::move(impl)));
    s->d->self = s.get();
    sheets.push_back(std::move(s));
    return sheets.back().get();
}

// The pattern holds %1 for the number, counted from 1. The sheets are asked as well as the package
// because a drawing part may have its name before write() stores it.
QString Workbook::Impl::uniquePart(const QString& pattern) {
    for (int n = 1;; ++n) {
        QString p = pattern.arg(n);
        if (!pkg.has(p)) {
            bool taken = false;
            for (auto& s : sheets) taken = taken || s->d->part.compare(p, Qt::CaseInsensitive) == 0 ||
                                       s->d->drawingPart.compare(p, Qt::CaseInsensitive) == 0;
            if (!taken) return p;
        }
    }
}

// Cells refer to these strings by position, so an entry without text still takes its place in the
// list.
const std::vector<QString>& Workbook::Impl::strings() {
    if (stringsLoaded) return sharedStrings;
    // Set before reading, so a missing or unreadable table is not tried again; the list then stays
    // empty.
    stringsLoaded = true;
    QString id = rels->idOfType(QStringLiteral("sharedStrings"));
    if (id.isEmpty()) return sharedStrings;
    pugi::xml_document sst;
    if (!parseXml(sst, pkg.get(rels->targetOf(id)))) return sharedStrings;
    Ns sn = nsOf(sst.document_element(), kSpreadsheetNs);
    std::string t = sn.q("t"), r = sn.q("r");
    const std::string siName_ = sn.q("si");
    for (pugi::xml_node si : sst.document_element().children(siName_.c_str())) {
        QString s;
        for (pugi::xml_node c : si.children()) {
            // Plain text lies directly in the entry, formatted text in runs: the runs "Ab" and "c"
            // make "Abc". Other children, such as phonetic hints, are left out.
            if (c.name() == t) s += QString::fromUtf8(c.text().get());
            else if (c.name() == r) s += QString::fromUtf8(c.child(t.c_str()).text().get());
        }
        sharedStrings.push_back(decodeOfficeEscapes(s));
    }
    return sharedStrings;
}

int Workbook::Impl::defaultDateStyle() {
    return formatStyle(QString::fromLatin1(kShortDateFormat));
}

// The style with this number format on top of style 0. The cache saves deriving it anew for each
// cell written.
int Workbook::Impl::formatStyle(const QString& numberFormat) {
    auto it = formatStyles.find(numberFormat);
    if (it != formatStyles.end()) return it->second;
    Styles::Change c;
    c.numberFormat = numberFormat;
    return formatStyles[numberFormat] = styles.derive(0, c);
}

// Cached by the style it starts from, since the wrapped style keeps everything else of that one.
int Workbook::Impl::wrappedStyle(int style) {
    auto it = wrappedStyles.find(style);
    if (it != wrappedStyles.end()) return it->second;
    Styles::Change c;
    c.wrap = true;
    return wrappedStyles[style] = styles.derive(style, c);
}

// Brings the parts in pkg up to date, then writes the package. The order matters: sheets first,
// because they decide whether the calculation chain goes; relationships and content types last,
// because the earlier steps change both. Flags are cleared before the file is written, but the
// parts are then in pkg, so a save after a failed one still carries them.
bool Workbook::Impl::write(const QString& target) {
    bool anySheetChanged = false;
    for (auto& st : streams) {
        if (!st->d->finish()) {
            error = QStringLiteral("the rows of sheet %1 could not be written").arg(st->d->sheet->name());
            return false;
        }
        const DeflatedFile& packed = *st->d->file;
        pkg.setDeflatedFile(st->d->sheet->d->part, packed.fileName(), packed.crc(), packed.size());
        anySheetChanged = true;
    }
    for (auto& s : sheets) {
        Sheet::Impl& si = *s->d;
        // The drawing goes before the sheet's relationships, so a relationship that saveDrawing
        // adds is still written.
        if (si.drawingChanged) si.saveDrawing(pkg);
        if (si.rels) si.rels->save(pkg);
        // The rows of a streamed sheet were handed over above from its file; serializing the sheet
        // here would replace them. Sheets that were not loaded or not changed keep the part they
        // have.
        if (si.stream || !si.loaded || !si.modified) continue;
        si.prepareForSave();
        pkg.set(si.part, si.serialize());
        si.modified = false;
        anySheetChanged = true;
    }
    if (anySheetChanged) {
        // The calculation chain lists formula cells by place; the program rebuilds it, and
        // recalculates the template's formulas over the new values when the file opens.
        QString cid = rels->idOfType(QStringLiteral("calcChain"));
        if (!cid.isEmpty()) {
            // The target must be read before the relationship is removed. Part, type and
            // relationship go together, else one of them would name something that is not there.
            QString cpart = rels->targetOf(cid);
            pkg.remove(cpart);
            types.removeOverride(cpart);
            rels->remove(cid);
        }
        pugi::xml_node calc = childInOrder(wb.document_element(), ns, "calcPr", kWorkbookOrder);
        setAttr(calc, "fullCalcOnLoad", "1");
        wbChanged = true;
    }
    if (styles.changed() || !pkg.has(stylesPart)) pkg.set(stylesPart, styles.save());
    if (wbChanged) pkg.set(workbookPart, writeXml(wb));
    wbChanged = false;
    rels->save(pkg);
    types.save(pkg);
    if (!pkg.write(target, &error, &writeFailure)) return false;
    // Set after success alone, so a failed save to a new place leaves save() with the former file.
    path = target;
    return true;
}

Workbook::Workbook() : d(std::make_unique<Impl>()) { d->makeNew(); }

// Defined here, where Impl is a complete type, as the unique_ptr needs to delete it.
Workbook::~Workbook() = default;

bool Workbook::open(const QString& path) {
    d->error.clear();
    // Read into a package of its own, so a file that cannot be read leaves the present workbook
    // untouched. One that can be read but is no workbook replaces it with a new, empty one, and
    // errorString() tells why.
    Package pkg;
    const bool read = pkg.read(path, &d->error);
    d->unreadable = pkg.unreadable();
    if (!read) return false;
    d->pkg = std::move(pkg);
    if (!d->load()) {
        d->makeNew();
        return false;
    }
    d->path = QFileInfo(path).absoluteFilePath();
    return true;
}

// Read from the XML, in the order of the tabs and including sheets that have no Sheet object.
QStringList Workbook::sheetNames() const {
    QStringList out;
    pugi::xml_node sheetsEl = child(d->wb.document_element(), d->ns, "sheets");
    const std::string sheetName_ = d->ns.q("sheet");
    for (pugi::xml_node s : sheetsEl.children(sheetName_.c_str())) out << attr(s, "name");
    return out;
}

Sheet* Workbook::sheet(const QString& name) {
    for (auto& s : d->sheets)
        if (s->name().compare(name, Qt::CaseInsensitive) == 0) return s.get();
    return nullptr;
}

// Counts from 0 over sheetNames(), not over d->sheets: with a chart sheet in second place, index 2
// is still the third tab, and index 1 gives nullptr.
Sheet* Workbook::sheet(int index) {
    QStringList names = sheetNames();
    return index >= 0 && index < names.size() ? sheet(names[index]) : nullptr;
}

// A name that is not valid or already taken is replaced without an error, so callers that need the
// name must ask the sheet for it. The search starts at the count plus one: with "Sheet1", "Data"
// and "Sheet4" it tries Sheet4, finds it taken and uses Sheet5.
Sheet* Workbook::addSheet(const QString& wanted) {
    QStringList names = sheetNames();
    auto taken = [&](const QString& n) {
        for (const QString& e : names)
            if (e.compare(n, Qt::CaseInsensitive) == 0) return true;
        return false;
    };
    QString name = wanted;
    if (!validSheetName(name) || taken(name)) {
        int n = names.size() + 1;
        while (taken(QStringLiteral("Sheet%1").arg(n))) ++n;
        name = QStringLiteral("Sheet%1").arg(n);
    }
    QString part = d->uniquePart(QStringLiteral("xl/worksheets/sheet%1.xml"));
    // One sheet alone is marked as selected; several selected tabs would open as a group, in which
    // typing changes them together.
    bool first = d->sheets.empty();
    QByteArray xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        "<dimension ref=\"A1\"/><sheetViews><sheetView " +
        QByteArray(first ? "tabSelected=\"1\" " : "") +
        "workbookViewId=\"0\"/></sheetViews><sheetFormatPr defaultRowHeight=\"15\"/><sheetData/>"
        "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/>"
        "</worksheet>";
    // A sheet exists through four entries that must agree: its part, the relationship, the content
    // type and the sheet element that carries the relationship's id.
    d->pkg.set(part, xml);
    QString id = d->rels->add(QStringLiteral("worksheet"), part);
    d->types.setOverride(part, kWorksheetType);

    pugi::xml_node sheetsEl = childInOrder(d->wb.document_element(), d->ns, "sheets", kWorkbookOrder);
    // One above the highest id and not the count, since ids may have gaps: 1 and 5 give 6.
    long long maxId = 0;
    const std::string sheetName_ = d->ns.q("sheet");
    for (pugi::xml_node s : sheetsEl.children(sheetName_.c_str()))
        maxId = std::max(maxId, s.attribute("sheetId").as_llong());
    pugi::xml_node el = sheetsEl.append_child(d->ns.q("sheet").c_str());
    setAttr(el, "name", name);
    setAttr(el, "sheetId", maxId + 1);
    setAttr(el, d->relId.c_str(), id);
    d->wbChanged = true;
    Sheet* s = d->makeSheet(el, part);
    s->d->ensureLoaded();
    s->d->modified = true;
    return s;
}

// Opens a sheet for rows written one after another, without holding them in the document. A
// missing sheet is added; for a sheet that already streams the same stream is returned and
// startRow has no effect.
SheetStream* Workbook::streamSheet(const QString& name, int startRow) {
    Sheet* s = sheet(name);
    if (!s) s = addSheet(name);
    if (!s || !s->d->ensureLoaded() || s->d->stream) return s ? s->d->stream : nullptr;
    auto impl = std::make_unique<SheetStream::Impl>();
    impl->book = d.get();
    impl->sheet = s;
    std::unique_ptr<SheetStream> st(new SheetStream(std::move(impl)));
    SheetStream::Impl& si = *st->d;
    si.file = std::make_unique<DeflatedFile>();
    if (!si.file->open()) {
        d->error = QStringLiteral("no temporary file for the rows of sheet %1").arg(name);
        return nullptr;
    }
    si.buffer.reserve((size_t(1) << 20) + (size_t(1) << 18));
    // The sheet as it stands, split at the end of its rows: what comes before is written now,
    // the rest when the stream ends.
    Sheet::Impl& sh = *s->d;
    sh.prepareForSave();
    // The dimension names the range in use, which is not known yet when this first piece of the
    // sheet is written, and the element is optional.
    if (pugi::xml_node dim = child(sh.ws, sh.ns, "dimension")) sh.ws.remove_child(dim);
    int last = sh.rows.empty() ? 0 : sh.rows.rbegin()->first;
    // Rows must follow each other in rising order, so the stream starts after the rows already
    // there: with a last row of 5, startRow 3 gives 6 and startRow 10 gives 10.
    si.next = std::max(startRow, last + 1);
    const char marker[] = "rukama-stream-rows";
    // The marker stands behind the last row and shows where to cut the text. It also makes an
    // empty sheetData come out as an opening and a closing tag, between which the rows can go. It
    // is removed from the document once the text is made.
    sh.sheetData.append_child(pugi::node_pcdata).set_value(marker);
    QByteArray xml = writeXml(sh.doc);
    qsizetype at = xml.indexOf(marker);
    si.buffer.append(xml.constData(), size_t(at));
    sh.sheetData.remove_child(sh.sheetData.last_child());
    // From here on write() takes this sheet's part from the stream's file.
    sh.stream = st.get();
    sh.modified = true;
    si.flush(true);
    d->streams.push_back(std::move(st));
    return d->streams.back().get();
}

// Counts from style 0, so equal requests do not depend on what a cell had before.
int Workbook::style(const CellStyle& style) {
    return d->styles.derive(0, Styles::changeOf(style));
}

// Clears the results of the former save first. The path is made absolute, so a later save()
// reaches the same file even if the working directory has changed.
bool Workbook::saveAs(const QString& path) {
    d->error.clear();
    d->writeFailure = {};
    if (d->sheets.empty()) addSheet();
    return d->write(QFileInfo(path).absoluteFilePath());
}

bool Workbook::save() {
    if (d->path.isEmpty()) {
        d->error = QStringLiteral("the workbook has no file yet");
        return false;
    }
    return saveAs(d->path);
}

QString Workbook::path() const { return d->path; }

// Saves first, because the other program reads the file from disk. With an empty path the
// workbook's own file is used. False can also mean that the file was saved but not opened; it then
// stays where it is.
bool Workbook::show(const QString& path) {
    if (!path.isEmpty() ? !saveAs(path) : !save()) return false;
    if (sys::Launcher::instance().openDocument(d->path) == sys::Opening::NotOpened) {
        d->error = QStringLiteral("no spreadsheet program opened %1").arg(d->path);
        return false;
    }
    return true;
}

QString Workbook::errorString() const { return d->error; }
bool Workbook::unreadable() const { return d->unreadable; }

// Belongs to the latest saveAs, which resets it at its start.
sys::WriteFailure Workbook::writeFailure() const { return d->writeFailure; }

}  // namespace office
