#pragma once
// The file chooser of the register forms: a drive list, a folder list and a file list.
//
//   DriveList   the office's drive C: (sys::driveC()) and the mounted volumes of this machine;
//               drive() is the root folder of the chosen drive.
//   FolderList  the folder shown: ".." (except at the top of the walk) and its sub-folders; a
//               double-click (or Enter) opens one. path() is the folder.
//   FileList    the files of one folder whose names match the pattern, regardless of case
//               ("*.do*" lists a.doc, b.DOCX and c.DOT; several patterns joined by ";"), one
//               selected at a time; a double-click (or Enter) chooses it.
//
// A change made by code runs the change signal as the user's does; a value set again unchanged
// does nothing, so the form's timer may keep setting the same folder and pattern without the
// folder being read again.
//
// Paths are folders of this machine, "/" as separator, no trailing "/" except at a root.

#include <QComboBox>
#include <QListWidget>
#include <QString>
#include <QStringList>

namespace archive {

// folder + "/" + name with exactly one separator (a root folder already ends in one).
QString joinPath(const QString& folder, const QString& name);

// True when the file name matches one of the ";"-separated wildcard patterns, regardless of
// case; an empty pattern matches every file.
bool matchesPattern(const QString& fileName, const QString& pattern);

class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget* parent = nullptr);

    QString drive() const;                        // root of the chosen drive; "" when none
    QStringList drives() const;                   // every root, in list order
    QString driveOf(const QString& path) const;   // the root holding the path; "" when none
    // Chooses the drive holding `path`; runs `changed` when the choice moved. False when no
    // drive holds it.
    bool setDrive(const QString& path);

signals:
    void changed(const QString& root);
    // The user chose a drive that cannot be read: the list went back to the drive before.
    void unreadable(const QString& root);

private:
    void userChose(int index);
    int current_ = -1;
};

class FolderList : public QListWidget {
    Q_OBJECT
public:
    explicit FolderList(QWidget* parent = nullptr);

    QString path() const { return path_; }
    // Shows the folder; runs `changed` when it differs from the one shown. False, and nothing
    // changes, when it is no folder that can be read.
    bool setPath(const QString& folder);
    // The top of the walk: ".." is offered below it only.
    void setTop(const QString& root);
    QString top() const { return top_; }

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
public:
    explicit FileList(QWidget* parent = nullptr);

    QString path() const { return path_; }
    void setPath(const QString& folder);       // re-read only when it differs
    QString pattern() const { return pattern_; }
    void setPattern(const QString& pattern);   // re-read only when it differs
    void refresh();                            // reads the folder again

    QString fileName() const;                  // the selected file; "" when none
    bool setFileName(const QString& name);     // selects it (case-blind); false when not listed
    QStringList fileNames() const;             // every listed name, sorted case-blind

signals:
    void chosen(const QString& name);

private:
    QString path_;
    QString pattern_ = QStringLiteral("*.*");
};

}  // namespace archive
