#pragma once
// The drive, folder and file lists of the choosers (import, archive, picture browser, tools).
//
//   DriveList   the drives of the office, sys::officeDrives() as the system names them ("C:" is
//               sys::driveC(), "D:" the folder drive_d beside it, when it exists), each the
//               folder mapPath gives its root. drive() is the root folder of the chosen drive;
//               none is chosen while the folder shown lies on no drive (the program folder).
//   FolderList  the folder chosen on a drive: ".." (except at the drive's root) and the
//               sub-folders; a double-click (or Enter) opens one. path() is the folder.
//   FileList    the files of one folder that match its pattern, one selected at a time.
//               Patterns match regardless of case and several are joined by ";" ("*.do*"
//               lists a.doc, b.DOCX and c.DOT; "*.jpg;*.bmp" both kinds). The pattern is also
//               the Qt property "pattern", so a caller that finds the list by name can set it.
//
// Every change made by code runs the change handler at once, exactly as the user's does:
// setDrive() emits DriveList::changed, setPath() emits FolderList::changed, and the file list's
// setPath()/setPattern() re-read the folder. A value set again unchanged does nothing (a timer
// may keep setting the same folder and pattern): the file list re-reads only when its folder or
// its pattern changed, or when refresh() asks for it.
//
// Wiring of the usual chooser (the form's own handlers may run in between):
//     connect(Drive1, &ui::DriveList::changed, [..](const QString& root) { Dir1->setPath(root); });
//     connect(Dir1, &ui::FolderList::changed, [..](const QString& dir) { File1->setPath(dir); });
// or ui::linkLists(Drive1, Dir1, File1), which does the same.
//
// Paths are folders of this machine, cleaned ("/" as separator, no trailing "/" except at "/").
// joinPath(folder, name) puts exactly one "/" between them, also at a root.

#include <QComboBox>
#include <QListWidget>
#include <QString>
#include <QStringList>

namespace ui {

// folder + "/" + name with exactly one separator (a root folder already ends in one).
QString joinPath(const QString& folder, const QString& name);

// True when the file name matches one of the ";"-separated wildcard patterns, regardless of
// case ("*" any run, "?" one character). An empty pattern matches every file, as "*.*" does.
bool matchesPattern(const QString& fileName, const QString& pattern);

class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget* parent = nullptr);

    // Lists the drives again (a stick put in); the chosen drive stays when it is still there.
    void refresh();

    // Root folder of the chosen drive; empty when there is no drive.
    QString drive() const;
    // Chooses the drive that holds `path` (the drive whose root is the longest start of it) and
    // runs `changed` when the choice moved. False, and nothing changes, when no drive holds it.
    bool setDrive(const QString& path);
    // The root of the drive that holds `path`, empty when none does.
    QString driveOf(const QString& path) const;
    // Every drive root, in list order.
    QStringList drives() const;
    // No drive chosen: the folder shown lies on none (the program folder). A drive chosen next,
    // by the user or by code, runs `changed`.
    void showNone();

signals:
    // The chosen drive changed (by the user or by code); `root` is its root folder.
    void changed(const QString& root);
    // The user chose a drive that cannot be read (no medium in it): the list went back to the
    // drive it showed before and `changed` did not run.
    void unreadable(const QString& root);

private:
    void userChose(int index);
    int indexOf(const QString& path) const;
    int current_ = -1;
    bool none_ = false;
};

class FolderList : public QListWidget {
    Q_OBJECT
public:
    explicit FolderList(QWidget* parent = nullptr);

    // The folder shown; empty until a path is set.
    QString path() const { return path_; }
    // Shows the folder and runs `changed` when it differs from the one shown. False, and
    // nothing changes, when it is no folder that can be read.
    bool setPath(const QString& folder);
    // The top of the walk: ".." is offered below it only (DriveList roots; "/" when unset).
    // Setting a path outside the top moves the top to that path's filesystem root.
    void setTop(const QString& root);
    QString top() const { return top_; }
    // Lists the sub-folders again, without a change.
    void refresh();

signals:
    void changed(const QString& folder);

private:
    void open(QListWidgetItem* item);
    void fill();
    QString path_;
    QString top_ = QStringLiteral("/");
};

class FileList : public QListWidget {
    Q_OBJECT
    Q_PROPERTY(QString pattern READ pattern WRITE setPattern)
public:
    explicit FileList(QWidget* parent = nullptr);

    QString path() const { return path_; }
    // Lists the matching files of the folder when it differs from the folder listed.
    void setPath(const QString& folder);
    QString pattern() const { return pattern_; }
    // Lists the folder again with the pattern when it differs from the pattern in use.
    void setPattern(const QString& pattern);
    // Reads the folder again (new or removed files); the selection stays on the same name.
    void refresh();

    // Name (with kind, without folder) of the selected file; empty when none is selected.
    QString fileName() const;
    // Selects the file of that name (case-blind); false when the list has none.
    bool setFileName(const QString& name);
    // Every listed name, in list order (names sorted case-blind).
    QStringList fileNames() const;

signals:
    // A file was clicked, or Enter/double-click chose it.
    void clicked(const QString& name);
    void chosen(const QString& name);

private:
    QString path_;
    QString pattern_ = QStringLiteral("*.*");
};

// The top of the folder walk for a folder: the root of the drive that holds it, else the program
// folder when it lies there (on no drive of the office), else empty.
QString topOf(const DriveList* drive, const QString& path);

// Drive change -> folder list at that drive's root; folder change -> file list on that folder.
// Also puts the lists where `start` is (drive, top, folder, files). Each list keeps its own
// change signal, so the form's handlers still run.
void linkLists(DriveList* drive, FolderList* folder, FileList* files, const QString& start = {});

// A drive chosen that cannot be read is told ("Drive X tidak dapat dibaca", titled PERINGATAN);
// the list has gone back to the drive it showed.
void tellUnreadable(DriveList* drive);

// The place on this machine of a folder or file the clerk typed into a box (sys::mapTypedPath).
// A drive that is not there is told ("Drive D: tidak ada ...", titled PERINGATAN) and gives an
// empty path, as does an empty box (which tells nothing).
QString typedPath(const QString& typed);

}  // namespace ui
