/*
 * Fills and drives three list widgets that together choose a file: one for drives, one for the
 * folders of a path, one for the files matching a pattern. They hold no reference to one another;
 * a choice leaves each as a signal, and the next list is moved through its setter. Paths given to
 * the setters are first made absolute and tidy, so that the same folder compares equal as text and
 * setting it again does nothing. The drive list is read once, at construction, while folders and
 * files are read anew when their path changes.
 */
#include "archive/Chooser.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>

#include <algorithm>

#include "platform/sys/Paths.h"

namespace archive {

namespace {

// Empty stays empty, because QFileInfo leaves absoluteFilePath() undefined for an empty path.
// Symbolic links are not resolved, so two routes to one folder remain different paths.
QString clean(const QString& path) {
    if (path.isEmpty()) return {};
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// True when `path` is `root` or lies below it.
bool under(const QString& path, const QString& root) {
    if (root.isEmpty()) return false;
    if (path == root) return true;
    // The closing slash keeps "/data/ab" from counting as below "/data/a". The root "/" has its
    // slash already; a second one would match nothing.
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    return path.startsWith(prefix);
}

}  // namespace

QString joinPath(const QString& folder, const QString& name) {
    // Only a root such as "/" ends in a slash after tidying; this avoids "//name".
    if (folder.endsWith(QLatin1Char('/'))) return folder + name;
    return folder + QLatin1Char('/') + name;
}

bool matchesPattern(const QString& fileName, const QString& pattern) {
    // One matching part is enough: "*.xl*;*.rtf" takes "a.XLS" and "b.rtf". A pattern with no
    // parts takes every name.
    const QStringList parts = pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (parts.isEmpty()) return true;
    for (QString p : parts) {
        p = p.trimmed();
        // Handled apart because the wildcard "*.*" would demand a dot and hide names such as
        // "README".
        if (p == QLatin1String("*.*") || p == QLatin1String("*")) return true;
        const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(p),
                                    QRegularExpression::CaseInsensitiveOption);
        if (re.match(fileName).hasMatch()) return true;
    }
    return false;
}

// --- Drives ---

DriveList::DriveList(QWidget* parent) : QComboBox(parent) {
    QStringList roots;
    const QString c = clean(sys::driveC());
    if (!c.isEmpty() && QFileInfo(c).isDir()) {
        addItem(QStringLiteral("c: [") + QDir::toNativeSeparators(c) + QLatin1Char(']'), c);
        roots << c;
    }
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        if (!v.isValid() || !v.isReady()) continue;
        const QString root = clean(v.rootPath());
        // The folder standing for c: was entered first, so a volume mounted at that same place is
        // not listed twice.
        if (root.isEmpty() || roots.contains(root)) continue;
        roots << root;
        addItem(root, root);
    }
    // activated comes only from the user's own choice, so setDrive does not pass through
    // userChose.
    connect(this, &QComboBox::activated, this, [this](int i) { userChose(i); });
}

QString DriveList::drive() const { return current_ >= 0 ? itemData(current_).toString() : QString(); }

QStringList DriveList::drives() const {
    QStringList out;
    for (int i = 0; i < count(); ++i) out << itemData(i).toString();
    return out;
}

// The longest root wins: with "/" and "/media/usb" listed, "/media/usb/x" lies under both and
// belongs to the second. Empty when no drive holds the path.
QString DriveList::driveOf(const QString& path) const {
    const QString p = clean(path);
    QString best;
    for (const QString& root : drives())
        if (under(p, root) && root.size() > best.size()) best = root;
    return best;
}

bool DriveList::setDrive(const QString& path) {
    const int index = drives().indexOf(driveOf(path));
    if (index < 0) return false;
    if (index == current_) return true;
    current_ = index;
    {
        // The blocker silences every signal of this box, so its block must close before changed is
        // emitted.
        const QSignalBlocker quiet(this);
        setCurrentIndex(index);
    }
    emit changed(drive());
    return true;
}

void DriveList::userChose(int index) {
    if (index == current_) return;
    const QString root = itemData(index).toString();
    // The volume may have gone since the list was built. The box then returns to the previous
    // drive before unreadable is emitted, and current_ is untouched.
    if (!QFileInfo(root).isDir() || !QFileInfo(root).isReadable()) {
        {
            const QSignalBlocker quiet(this);
            setCurrentIndex(current_);
        }
        emit unreadable(root);
        return;
    }
    current_ = index;
    emit changed(root);
}

// --- Folders ---

FolderList::FolderList(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { open(item); });
}

bool FolderList::setPath(const QString& folder) {
    const QString p = clean(folder);
    const QFileInfo fi(p);
    if (p.isEmpty() || !fi.isDir() || !fi.isReadable()) return false;
    if (p == path_) return true;
    // A path outside the top would have no way up; the top falls back to "/" before fill() decides
    // about the ".." entry.
    if (!under(p, top_)) top_ = QStringLiteral("/");
    path_ = p;
    fill();
    emit changed(path_);
    return true;
}

void FolderList::setTop(const QString& root) {
    top_ = clean(root).isEmpty() ? QStringLiteral("/") : clean(root);
    if (!path_.isEmpty()) fill();
}

void FolderList::fill() {
    clear();
    if (path_ != top_ && under(path_, top_)) addItem(QStringLiteral(".."));
    QDir dir(path_);
    addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
}

void FolderList::open(QListWidgetItem* item) {
    if (!item) return;
    const QString name = item->text();
    // fill() deletes the items, so the clicked one must not be used after setPath; its text was
    // copied above.
    if (name == QLatin1String("..")) setPath(QFileInfo(path_).absolutePath());
    else setPath(joinPath(path_, name));
}

// --- Files ---

FileList::FileList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { if (item) emit chosen(item->text()); });
}

void FileList::setPath(const QString& folder) {
    const QString p = clean(folder);
    if (p == path_) return;
    path_ = p;
    refresh();
}

void FileList::setPattern(const QString& pattern) {
    if (pattern == pattern_) return;
    pattern_ = pattern;
    refresh();
}

void FileList::refresh() {
    // Read before clear(), which drops the selection; it is set again by name if the file is still
    // listed.
    const QString selected = fileName();
    clear();
    if (path_.isEmpty()) return;
    QStringList names;
    for (const QString& name :
         QDir(path_).entryList(QDir::Files | QDir::System, QDir::Name | QDir::IgnoreCase))
        if (matchesPattern(name, pattern_)) names << name;
    addItems(names);
    if (!selected.isEmpty()) setFileName(selected);
}

QString FileList::fileName() const {
    const QListWidgetItem* item = currentItem();
    // A current item can be merely focused without being selected; that counts as no choice.
    return item && item->isSelected() ? item->text() : QString();
}

bool FileList::setFileName(const QString& name) {
    for (int i = 0; i < count(); ++i) {
        if (item(i)->text().compare(name, Qt::CaseInsensitive) == 0) {
            setCurrentRow(i);
            return true;
        }
    }
    return false;
}

QStringList FileList::fileNames() const {
    QStringList out;
    for (int i = 0; i < count(); ++i) out << item(i)->text();
    return out;
}

}  // namespace archive
