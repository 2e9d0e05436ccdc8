/*
 * Keeps one letter document in memory as a package, fills its merge fields from a record, and
 * saves, shows or prints it. Opening a template or a document loads the package; merging rewrites
 * its parts in memory only, and nothing reaches the disk until one of the save calls or a show or
 * print that needs a file. An empty path means the letter has no file yet, and the changed flag
 * tells whether an existing file is behind the package. Failures return false, zero or an empty
 * string, with details kept for the error getters.
 */
#include "platform/office/Letter.h"

#include "platform/office/DocxMerge.h"
#include "platform/office/MergeRecord.h"
#include "platform/office/Package.h"
#include "platform/office/Xml.h"
#include "platform/sys/Launcher.h"
#include "platform/sys/NumberedFile.h"
#include "platform/sys/Paths.h"
#include "platform/sys/WholeFile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>

namespace office {

using namespace detail;

namespace {

// Content types of the main part. write() turns either template type into the document type.
const char kDocumentType[] = "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
const char kTemplateType[] = "application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml";
const char kMacroTemplateType[] = "application/vnd.ms-word.template.macroEnabledTemplate.main+xml";

}  // namespace

// State behind the public class. path decides where save() writes and whether show() and print()
// must first make a new file.
struct Letter::Impl {
    Package pkg;
    bool open = false;
    QString path;
    QString base;          // name of new files: the template's name without its kind
    QString mainPart;
    QString error;
    bool unreadable = false;     // the last file read: the disk could not read it
    bool changed = false;        // merged since it was last written or opened
    sys::WriteFailure failure;   // of the last write
    sys::Opening opening = sys::Opening::NotOpened;   // of the last show

    bool load(const QString& file);
    QStringList textParts() const;
    void dropDataSource();
    bool write(const QString& target);
    // The path of a letter written whole and then named (empty: none).
    QString named(const sys::TakenFile& made);
};

// Reads into a local package and moves it into place only when the main part exists and parses, so
// a failed load leaves open false and pkg untouched.
bool Letter::Impl::load(const QString& file) {
    open = false;
    error.clear();
    Package p;
    const bool read = p.read(file, &error);
    // Taken before the early return, so the caller can still tell a disk failure from a file of
    // the wrong kind.
    unreadable = p.unreadable();
    if (!read) return false;
    // Used when the package relationships cannot be parsed or name no main document.
    QString main = QStringLiteral("word/document.xml");
    pugi::xml_document rels;
    if (parseXml(rels, p.get(QStringLiteral("_rels/.rels")))) {
        for (pugi::xml_node r : rels.document_element().children())
            if (attr(r, "Type").endsWith(QStringLiteral("/officeDocument"))) {
                QString t = attr(r, "Target");
                // A target may be written from the package root: "/word/document.xml" becomes
                // "word/document.xml", the form in which parts are looked up.
                main = t.startsWith('/') ? t.mid(1) : t;
            }
    }
    pugi::xml_document doc;
    if (!p.has(main) || !parseXml(doc, p.get(main))) {
        error = QStringLiteral("%1 is not a letter document").arg(file);
        return false;
    }
    pkg = std::move(p);
    mainPart = pkg.find(main);
    open = true;
    changed = false;
    return true;
}

// The main part comes first, then headers, footers and notes. "word/header2.xml" matches and
// "word/styles.xml" does not. The main part is excluded from the loop so it is never merged or
// counted twice.
QStringList Letter::Impl::textParts() const {
    static const QRegularExpression re(
        QStringLiteral("^word/(header\\d*|footer\\d*|footnotes|endnotes)\\.xml$"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList out{mainPart};
    for (const QString& n : pkg.names())
        if (re.match(n).hasMatch() && n != mainPart) out << n;
    return out;
}

// A merged letter stands on its own: the link to the merge data goes, so that opening it
// asks nothing.
void Letter::Impl::dropDataSource() {
    QString settingsPart = pkg.find(QStringLiteral("word/settings.xml"));
    if (settingsPart.isEmpty()) return;
    pugi::xml_document s;
    if (!parseXml(s, pkg.get(settingsPart))) return;
    Ns w = nsOf(s.document_element(), kWordNs);
    pugi::xml_node mm = s.document_element().child(w.q("mailMerge").c_str());
    if (mm) {
        s.document_element().remove_child(mm);
        // Written back only when something was removed, which leaves the part as it was otherwise.
        pkg.set(settingsPart, writeXml(s));
    }
    QString relsPart = pkg.find(QStringLiteral("word/_rels/settings.xml.rels"));
    pugi::xml_document rels;
    if (relsPart.isEmpty() || !parseXml(rels, pkg.get(relsPart))) return;
    // A local flag for the relationships alone; it hides the member of the same name, which is
    // about the whole letter.
    bool changed = false;
    for (pugi::xml_node r = rels.document_element().first_child(); r;) {
        // Fetched before a possible removal, after which r can no longer lead to its sibling.
        pugi::xml_node next = r.next_sibling();
        QString type = attr(r, "Type");
        if (type.endsWith(QStringLiteral("/mailMergeSource")) ||
            type.endsWith(QStringLiteral("/mailMergeHeaderSource")) ||
            type.endsWith(QStringLiteral("/recipientData"))) {
            rels.document_element().remove_child(r);
            changed = true;
        }
        r = next;
    }
    if (changed) pkg.set(relsPart, writeXml(rels));
}

// Settles path after a save through a temporary file, where write() has set path to that file's
// name. There are three outcomes: the file has its name; it has none and made brings its own
// error; or the error came from write() and is reworded for the final name. With path left empty,
// the next show() or print() saves anew.
QString Letter::Impl::named(const sys::TakenFile& made) {
    // The hidden file it was written as is gone: the letter is its named file, or none yet.
    path = made.path.isEmpty() ? QString() : QFileInfo(made.path).absoluteFilePath();
    if (made.path.isEmpty() && !made.error.isEmpty()) {
        failure = made.failure;
        error = made.error;
    } else if (made.path.isEmpty()) {
        // What the write said of the hidden file, said of the letter's own name.
        failure = made.named(failure);
        error = made.named(error);
    }
    return path;
}

bool Letter::Impl::write(const QString& target) {
    failure = {};
    if (!open) {
        error = QStringLiteral("no document is open");
        return false;
    }
    // A document made from a template is an ordinary document.
    pugi::xml_document types;
    if (parseXml(types, pkg.get(QStringLiteral("[Content_Types].xml")))) {
        bool changed = false;
        for (pugi::xml_node o : types.document_element().children("Override")) {
            QString t = attr(o, "ContentType");
            // Part names in the type list begin with a slash, mainPart does not. Only the main
            // part's entry is changed.
            if (attr(o, "PartName") == '/' + mainPart && (t == QLatin1String(kTemplateType) || t == QLatin1String(kMacroTemplateType))) {
                setAttr(o, "ContentType", kDocumentType);
                changed = true;
            }
        }
        if (changed) pkg.set(QStringLiteral("[Content_Types].xml"), writeXml(types));
    }
    // On failure path and changed keep their values, so the letter still counts as unsaved.
    if (!pkg.write(target, &error, &failure)) return false;
    path = QFileInfo(target).absoluteFilePath();
    changed = false;
    return true;
}

Letter::Letter() : d(std::make_unique<Impl>()) {}
Letter::~Letter() = default;

// Leaves path empty, so save() refuses and show() makes a new file; the template itself is not
// written over. The base name drops only the last suffix: "Surat.Tugas.dotx" gives "Surat.Tugas".
bool Letter::addFromTemplate(const QString& templatePath) {
    close();
    if (!d->load(templatePath)) return false;
    d->path.clear();
    d->base = QFileInfo(templatePath).completeBaseName();
    if (d->base.isEmpty()) d->base = QStringLiteral("Surat");
    sys::reachedStep("letter from template");
    return true;
}

// Unlike a template, the opened file becomes the letter's own, and save() writes over it.
bool Letter::open(const QString& path) {
    close();
    if (!d->load(path)) return false;
    d->path = QFileInfo(path).absoluteFilePath();
    d->base = QFileInfo(path).completeBaseName();
    return true;
}

bool Letter::openDataSource(const QString& databasePath, const QString& table) {
    if (!d->open) return false;
    QString err;
    MergeRecord rec = MergeRecord::fromDatabase(databasePath, table, &err);
    if (!err.isEmpty()) {
        d->error = err;
        qWarning() << "office: merge record of" << databasePath << "cannot be read:" << err;
    }
    // Runs even when reading the record failed. Fields the record does not have become empty, and
    // the false result tells the caller.
    merge(rec);
    return err.isEmpty();
}

// Returns the number of places filled in all text parts. Filled fields are gone from the package,
// so a second merge finds only what is left.
int Letter::merge(const MergeRecord& record) {
    if (!d->open) return 0;
    int total = 0;
    auto valueOf = [&](const FieldInstruction& f) {
        const MergeRecord::Field* field = record.find(f.name);
        // A name the record does not know gives empty text, so the field disappears from the
        // letter.
        if (!field) return QString();
        return fieldText(f, MergeRecord::display(field->value, field->type), field->value);
    };
    for (const QString& part : d->textParts()) {
        pugi::xml_document doc;
        // A part that does not parse is passed over and stays as it is; the others are still
        // merged.
        if (!parseXml(doc, d->pkg.get(part))) continue;
        const int n = mergeTemplate(doc, valueOf);
        if (n) d->pkg.set(part, writeXml(doc));
        total += n;
    }
    d->dropDataSource();
    // Set even when nothing was replaced, since the data source link may have been removed.
    d->changed = true;
    return total;
}

QString Letter::saveNew(const QString& folder, const QString& baseName) {
    if (!d->open) return {};
    const QString dir = folder.isEmpty() ? sys::programDir() : folder;
    // Written whole before it bears its number: a killed program leaves no empty letter under a
    // number, only its hidden file, and the next letter takes the number.
    d->error.clear();
    d->failure = {};
    // write() is called with the temporary name, and named() then replaces path and the messages
    // with those of the final file.
    return d->named(sys::writeNumberedFile(dir, baseName.isEmpty() ? d->base : baseName, QStringLiteral("docx"),
                                           [&](const QString& path) { return d->write(path); }));
}

QString Letter::saveFresh(const QString& path) {
    if (!d->open) return {};
    d->error.clear();
    d->failure = {};
    return d->named(sys::writeFreshFile(path, [&](const QString& p) { return d->write(p); }));
}

// The target becomes the letter's path, so later calls to save() go there.
bool Letter::saveAs(const QString& path) { return d->write(path); }

bool Letter::save() {
    if (d->path.isEmpty()) {
        d->error = QStringLiteral("the document has no file yet");
        return false;
    }
    return d->write(d->path);
}

bool Letter::show(const QString& folder) {
    if (!d->open) return false;
    // A letter on disk as it stands is shown from there, not written again.
    if (d->path.isEmpty() ? saveNew(folder).isEmpty() : d->changed && !save()) return false;
    // Needs a path, which the step above has ensured: either a new file was made or the existing
    // one is up to date.
    d->opening = sys::Launcher::instance().openDocument(d->path);
    if (d->opening == sys::Opening::NotOpened) {
        d->error = QStringLiteral("no word processor opened %1").arg(d->path);
        return false;
    }
    return true;
}

bool Letter::print() {
    if (!d->open) return false;
    // Without a file, a new one must be made in the default folder. With one, it is rewritten only
    // if merged since the last write, and a failure of either stops the printing.
    if (d->path.isEmpty() ? saveNew().isEmpty() : d->changed && !save()) return false;
    if (!sys::Launcher::instance().printDocument(d->path)) {
        d->error = QStringLiteral("%1 could not be printed").arg(d->path);
        return false;
    }
    return true;
}

// Leaves the error and the last write and opening results in place, so they can still be asked for
// afterwards.
void Letter::close() {
    d->pkg = Package();
    d->open = false;
    d->path.clear();
    d->mainPart.clear();
}

bool Letter::isOpen() const { return d->open; }
QString Letter::path() const { return d->path; }
QString Letter::errorString() const { return d->error; }
bool Letter::unreadable() const { return d->unreadable; }
sys::WriteFailure Letter::writeFailure() const { return d->failure; }
sys::Opening Letter::opening() const { return d->opening; }

QString Letter::text() const {
    if (!d->open) return {};
    pugi::xml_document doc;
    if (!parseXml(doc, d->pkg.get(d->mainPart))) return {};
    QString t = plainText(doc);
    // Every paragraph ends with a line break, so the last one is cut: "A\nB\n" becomes "A\nB".
    // Headers, footers and notes are not part of this text.
    if (t.endsWith('\n')) t.chop(1);
    return t;
}

// Looks at the same parts as merge(), but counts fields only, not markers written as plain text.
int Letter::mergeFieldCount() const {
    if (!d->open) return 0;
    int n = 0;
    for (const QString& part : d->textParts()) {
        pugi::xml_document doc;
        if (parseXml(doc, d->pkg.get(part))) n += countMergeFields(doc);
    }
    return n;
}

}  // namespace office
