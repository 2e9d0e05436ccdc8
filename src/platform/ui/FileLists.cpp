/*
 * Fills a drive box, a folder list and a file list from the disk and keeps them in step through
 * their change signals. Folder paths are made absolute and cleaned before they are stored or
 * compared, so that the test for "lies below" can work on plain text. A drive chosen moves the
 * folder list to its root, and a folder change goes on to the file list and back to the drive box.
 * That ring comes to rest because a setter given the value it already holds emits nothing.
 */
#include "platform/ui/FileLists.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QRegularExpression>

#include "platform/sys/Paths.h"
#include "platform/ui/Dialogs.h"

namespace ui {

namespace {

// Also resolves ".." by text and drops a trailing "/": "/srv/c/a/../b/" becomes "/srv/c/b". Empty
// stays empty, which FileList::setPath() needs to mean "no folder".
QString clean(const QString& path) {
    if (path.isEmpty()) return path;
    return QDir::cleanPath(QDir::fromNativeSeparators(path));
}

// True when `path` is `root` or lies below it.
bool isUnder(const QString& path, const QString& root) {
    if (root.isEmpty()) return false;
    if (path.compare(root, Qt::CaseSensitive) == 0) return true;
    // The "/" at the end keeps a neighbour out: root "/srv/c" holds "/srv/c/x" but not "/srv/cd".
    // The root "/" has its slash already; a second one would match nothing.
    const QString prefix = root.endsWith(u'/') ? root : root + u'/';
    return path.startsWith(prefix);
}

// On a folder the execute right is the right to enter it; with the read right alone the names
// could be listed but nothing below them reached.
bool readableFolder(const QString& path) {
    const QFileInfo info(path);
    return info.isDir() && info.isReadable() && info.isExecutable();
}

// "*.jpg; *.bmp" gives two expressions; blanks around a part and empty parts are dropped. A
// pattern of nothing but ";" gives an empty list, which matches() takes as every file.
QList<QRegularExpression> patterns(const QString& pattern) {
    QList<QRegularExpression> out;
    for (QString p : pattern.split(u';', Qt::SkipEmptyParts)) {
        p = p.trimmed();
        if (p.isEmpty()) continue;
        // "*.*" means every file, also one without a dot, as on the office's machines.
        if (p == QLatin1String("*.*")) p = QStringLiteral("*");
        out << QRegularExpression(
            QRegularExpression::wildcardToRegularExpression(p, QRegularExpression::UnanchoredWildcardConversion),
            QRegularExpression::CaseInsensitiveOption);
    }
    return out;
}

bool matches(const QString& name, const QList<QRegularExpression>& res) {
    if (res.isEmpty()) return true;
    for (const QRegularExpression& re : res) {
        const QRegularExpressionMatch m = re.match(name);
        // The expressions are unanchored, so a hit may cover just a part of the name and is
        // checked for its length: "*.do" finds "a.do" in "a.doc", 4 characters of 5, and is
        // refused.
        if (m.hasMatch() && m.capturedStart() == 0 && m.capturedLength() == name.size()) return true;
    }
    return false;
}

}  // namespace

QString joinPath(const QString& folder, const QString& name) {
    if (folder.isEmpty()) return name;
    if (folder.endsWith(u'/') || folder.endsWith(u'\\')) return folder + name;
    return folder + u'/' + name;
}

bool matchesPattern(const QString& fileName, const QString& pattern) {
    return matches(fileName, patterns(pattern));
}

// ---------------------------------------------------------------------------------------------
// DriveList

DriveList::DriveList(QWidget* parent) : QComboBox(parent) {
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(12);
    refresh();
    // activated comes from the user's choice and not from setCurrentIndex(), so a choice made by
    // code does not pass through userChose().
    connect(this, &QComboBox::activated, this, [this](int index) { userChose(index); });
}

void DriveList::refresh() {
    // The root is kept rather than the index, and read before clear() empties the items: when D:
    // is gone, E: moves from index 2 to 1 and is still found by its root.
    const QString was = drive();
    const QSignalBlocker block(this);
    clear();
    // The office's drives, as the system names them and as every path it is given maps them:
    // C: and each drive whose folder stands beside it. This machine's own folders are none.
    for (const QChar letter : sys::officeDrives()) {
        const QString name = QString(letter) + u':';
        const QString root = clean(sys::mapPath(name + u'\\'));
        if (QFileInfo(root).isDir()) addItem(name, root);
    }
    current_ = was.isEmpty() ? -1 : indexOf(was);
    // A folder outside every drive (the program folder) keeps the list on no drive.
    if (current_ < 0 && count() > 0 && !none_) current_ = 0;
    setCurrentIndex(current_);
}

// Emits nothing. none_ keeps a later refresh() from falling back to the first drive, and current_
// at -1 makes whichever drive is chosen next count as a change.
void DriveList::showNone() {
    none_ = true;
    current_ = -1;
    const QSignalBlocker block(this);
    setCurrentIndex(-1);
}

// Reads current_, the last choice accepted, and not the box's own index, which has already moved
// when userChose() starts.
QString DriveList::drive() const {
    return current_ >= 0 && current_ < count() ? itemData(current_).toString() : QString();
}

QStringList DriveList::drives() const {
    QStringList out;
    for (int i = 0; i < count(); ++i) out << itemData(i).toString();
    return out;
}

// The longest root wins where one drive's folder lies inside another's: with roots "/srv/c" and
// "/srv/c/data", the path "/srv/c/data/x" belongs to the second. Gives -1 when no root holds the
// path.
int DriveList::indexOf(const QString& path) const {
    const QString p = clean(QFileInfo(path).absoluteFilePath());
    int best = -1, bestLength = -1;
    for (int i = 0; i < count(); ++i) {
        const QString root = itemData(i).toString();
        if (isUnder(p, root) && root.size() > bestLength) {
            best = i;
            bestLength = int(root.size());
        }
    }
    return best;
}

QString DriveList::driveOf(const QString& path) const {
    const int i = indexOf(path);
    return i < 0 ? QString() : itemData(i).toString();
}

bool DriveList::setDrive(const QString& path) {
    const int i = indexOf(path);
    if (i < 0) return false;
    none_ = false;
    setCurrentIndex(i);
    if (i == current_) return true;
    // current_ is set before the signal, so that a handler asking drive() gets the new root.
    current_ = i;
    emit changed(drive());
    return true;
}

void DriveList::userChose(int index) {
    if (index == current_) return;
    const QString root = itemData(index).toString();
    if (!readableFolder(root)) {
        // The box already shows the refused drive; this puts it back, to no drive at all when
        // current_ is -1.
        setCurrentIndex(current_);
        emit unreadable(root);
        return;
    }
    current_ = index;
    none_ = false;
    emit changed(root);
}

// ---------------------------------------------------------------------------------------------
// FolderList

FolderList::FolderList(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { open(item); });
}

void FolderList::setTop(const QString& root) {
    top_ = root.isEmpty() ? QStringLiteral("/") : clean(QFileInfo(root).absoluteFilePath());
    // The folder shown must lie at or below the top, or ".." would never meet it: with "/srv/d/x"
    // shown, a top of "/srv/c" becomes "/". No signal is sent, so handlers of changed may call
    // this.
    if (!path_.isEmpty() && !isUnder(path_, top_)) top_ = QStringLiteral("/");
    fill();
}

bool FolderList::setPath(const QString& folder) {
    if (folder.isEmpty()) return false;
    const QString p = clean(QFileInfo(folder).absoluteFilePath());
    if (!readableFolder(p)) return false;
    if (!isUnder(p, top_)) top_ = QStringLiteral("/");
    if (p == path_) return true;
    // The path and the list are both new before changed runs, since handlers read them and may
    // call setTop() from there.
    path_ = p;
    fill();
    emit changed(path_);
    return true;
}

void FolderList::refresh() { fill(); }

void FolderList::fill() {
    clear();
    if (path_.isEmpty()) return;
    const QDir dir(path_);
    if (path_ != top_ && !dir.isRoot()) addItem(QStringLiteral(".."));
    // Hidden folders are left out, as QDir::Hidden is not asked for; FileList does ask for it and
    // shows hidden files.
    addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
}

void FolderList::open(QListWidgetItem* item) {
    if (!item || path_.isEmpty()) return;
    // The name is copied because setPath() refills the list, which deletes the item.
    const QString name = item->text();
    const QString target = name == QLatin1String("..") ? QFileInfo(path_).absolutePath()
                                                       : joinPath(path_, name);
    setPath(target);   // an unreadable folder leaves the list where it was
}

// ---------------------------------------------------------------------------------------------
// FileList

FileList::FileList(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        emit clicked(item->text());
    });
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        emit chosen(item->text());
    });
}

void FileList::setPath(const QString& folder) {
    // An empty folder skips QFileInfo and leaves the list empty. A folder that does not exist is
    // accepted too and lists nothing.
    const QString p = clean(folder.isEmpty() ? folder : QFileInfo(folder).absoluteFilePath());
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
    // Read before clear() drops the selection. The name is looked up again after a change of
    // folder as well, so a file of the same name there becomes the selected one.
    const QString selected = fileName();
    const QSignalBlocker block(this);
    clear();
    if (path_.isEmpty()) return;
    const auto res = patterns(pattern_);
    const QDir dir(path_);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase))
        if (matches(name, res)) addItem(name);
    if (!selected.isEmpty()) setFileName(selected);
}

QString FileList::fileName() const {
    const QListWidgetItem* item = currentItem();
    // The current item alone is not enough: a list can have a current row that is not selected.
    return item && item->isSelected() ? item->text() : QString();
}

bool FileList::setFileName(const QString& name) {
    for (int i = 0; i < count(); ++i) {
        if (item(i)->text().compare(name, Qt::CaseInsensitive) == 0) {
            setCurrentRow(i);
            item(i)->setSelected(true);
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

// ---------------------------------------------------------------------------------------------

QString topOf(const DriveList* drive, const QString& path) {
    const QString root = drive ? drive->driveOf(path) : QString();
    if (!root.isEmpty()) return root;
    const QString program = clean(sys::programDir());
    return isUnder(clean(QFileInfo(path).absoluteFilePath()), program) ? program : QString();
}

void linkLists(DriveList* drive, FolderList* folder, FileList* files, const QString& start) {
    if (drive && folder) {
        QObject::connect(drive, &DriveList::changed, folder, [folder](const QString& root) {
            // The top opens to "/" first and narrows last, once the folder lies below it. From
            // "/srv/c/x" to a drive at "/srv/d", setTop("/srv/d") would not hold before setPath()
            // has moved there.
            folder->setTop(QString());
            folder->setPath(root);
            folder->setTop(root);
        });
        // A folder set by code on another drive takes the drive list along, without walking the
        // folder list back to that drive's root; one on no drive (the program folder) leaves the
        // list on none and the walk inside the program folder.
        QObject::connect(folder, &FolderList::changed, drive, [drive, folder](const QString& path) {
            const QString root = drive->driveOf(path);
            if (root.isEmpty()) {
                drive->showNone();
                const QString top = topOf(drive, path);
                // A top of "/" counts as not yet narrowed. A narrower one that already holds the
                // path is left alone.
                if (!top.isEmpty() && (!isUnder(path, folder->top()) || folder->top() == QLatin1String("/")))
                    folder->setTop(top);
                return;
            }
            if (root != drive->drive()) {
                // With the signals blocked, a form's own handler of DriveList::changed does not
                // run for this move either.
                const QSignalBlocker block(drive);
                drive->setDrive(path);
            }
            if (!isUnder(path, folder->top()) || folder->top() == QLatin1String("/")) folder->setTop(root);
        });
    }
    if (folder && files)
        QObject::connect(folder, &FolderList::changed, files, [files](const QString& path) { files->setPath(path); });
    if (!start.isEmpty() && folder) {
        // The connections stand by now, so this one call also sets the drive box and the file
        // list. A start that cannot be read gives way to the chosen drive's root.
        if (!folder->setPath(start) && drive) folder->setPath(drive->drive());
    } else if (drive && folder && folder->path().isEmpty()) {
        folder->setPath(drive->drive());
    }
    // Needed when the folder list already showed its folder before the linking: setPath() then
    // emits nothing and the file list would stay empty.
    if (files && folder && files->path().isEmpty()) files->setPath(folder->path());
}

void tellUnreadable(DriveList* drive) {
    QObject::connect(drive, &DriveList::unreadable, drive, [](const QString& root) {
        ui::msgBox(QStringLiteral("Drive ") + QDir::toNativeSeparators(root) + QStringLiteral(" tidak dapat dibaca"),
                   ui::OK | ui::Exclamation, QStringLiteral("PERINGATAN"));
    });
}

QString typedPath(const QString& typed) {
    const sys::TypedPath p = sys::mapTypedPath(typed);
    // The typed text goes in with the last arg(), so a "%1" inside it is shown as typed and not
    // replaced.
    if (!p.missingDrive.isNull())
        ui::msgBox(QStringLiteral("Drive %1: tidak ada di komputer ini:\r\n%2").arg(p.missingDrive).arg(typed),
                   ui::OK | ui::Exclamation, QStringLiteral("PERINGATAN"));
    return p.path;
}

}  // namespace ui
