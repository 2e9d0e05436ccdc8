#pragma once
// A file written whole or not at all: the new content goes into a hidden file beside its target
// (".<name>.XXXXXX"), which is synced to disk, renamed over the target and the folder synced in
// turn. After a power cut or a killed program the target is either the old file or the whole
// new one; a hidden file left by a killed copy is removed at the next start.
//
// FileBeside is the one maker of the program's hidden files beside a file: the copies, the
// workbooks and letters being written, the scratch snapshot of the tax file copy-in. Their one
// form, "." + the target's name + "." + six letters or digits (a database's "-journal" beside
// it), is exactly what isLeftCopy and the start-up sweep take.
//
//   sys::FileBeside part(target);
//   ... write part.path() ...
//   if (!part.putInPlace(&why)) ...          // otherwise the hidden file goes with `part`

#include <QString>

#include <functional>

#include "platform/sys/WriteFault.h"
#include <memory>

namespace sys {

// The permissions a file created plainly gets (0666 less the umask of the program), as the
// other programs and computers of the office expect to find the files it writes.
unsigned plainFileMode();

class FileBeside {
public:
    // Makes the empty hidden file beside targetPath (a path of this machine), with the
    // permissions of a plainly created file (the target it is put in place of ends with them),
    // and marks it in use for as long as this object lives, so that a start-up of another
    // program leaves it.
    explicit FileBeside(const QString& targetPath);
    ~FileBeside();   // removes the hidden file (and a journal beside it) unless put in place
    FileBeside(const FileBeside&) = delete;
    FileBeside& operator=(const FileBeside&) = delete;

    bool ok() const { return !path_.isEmpty(); }
    const QString& path() const { return path_; }
    // Another file of the same folder to be put in place of (a kept file that takes the next
    // free name when the one it was made beside was taken meanwhile).
    void retarget(const QString& targetPath);
    // Whether it has been renamed in place (also when the folder's sync after it failed).
    bool placed() const { return placed_; }
    // Marks the hidden file in use again after another write put a new file under its name: the
    // mark belongs to the file it was taken on. A FileBeside put in place of this one's hidden
    // file hands its own mark over as it is renamed, so that this is needed only after a writer
    // that renames a file of its own over it.
    void markAgain();
    // Why the hidden file could not be made (when !ok()).
    const WriteFailure& failure() const { return failure_; }
    // Syncs the file, renames it over the target and syncs the folder. False with the reason,
    // and what kept it from being written when the system says. With replace false a target
    // that exists by then, even one another program has just put there, is left and refused.
    // With sync false neither the file nor the folder is synced: for a run that syncs the files it
    // put in place together (NewFiles).
    bool putInPlace(QString* why = nullptr, WriteFailure* failure = nullptr, bool replace = true, bool sync = true);

private:
    // Put in place of another FileBeside's hidden file: that one keeps this one's mark.
    void handMarkOn();
    // Whether the hidden file was taken away before it was named: told so when it was.
    bool vanished(WriteFailure* failure, QString* why) const;

    QString target_;
    QString path_;
    std::shared_ptr<void> inUse_;
    WriteFailure failure_;
    bool placed_ = false;
};

// Copies the bytes of `from` whole to `to` (paths of this machine) through a FileBeside, with
// the permissions of `from`. An existing `to` is replaced only when overwrite is set. A write
// that failed for a reason the clerk can act on (disk full, folder not writable) is put into
// `failure`.
bool copyWhole(const QString& from, const QString& to, bool overwrite, QString* why = nullptr,
               WriteFailure* failure = nullptr);

// As copyWhole, for a file brought into the office folder from elsewhere (an imported photo, a
// picture the clerk chose): it ends with the permissions of a file the program makes, not those
// of its source, so that every desk of the office can read it. Without overwrite an existing
// `to` is refused up to the moment the copy is put in place. With sync false it is not synced
// here (NewFiles syncs a run's copies together).
bool copyIn(const QString& from, const QString& to, bool overwrite, QString* why = nullptr,
            WriteFailure* failure = nullptr, bool sync = true);

// fsync of a file, or of a folder (its names); false with errno telling why not.
bool syncPath(const QString& path, bool folder);

// Writes `bytes` over what the file at `path` (a path of this machine: the hidden file a
// FileBeside made) holds, made when missing, through the disk's calls (DiskCalls.h); false with
// what kept it from being written in `failure`.
bool writeBytes(const QString& path, const QByteArray& bytes, WriteFailure* failure = nullptr);

// Whether two files hold the same bytes (both readable, same length, same content).
bool sameBytes(const QString& a, const QString& b);

// Whether a file name is of the form of the hidden files a FileBeside makes, or of a journal
// beside one.
bool isLeftCopy(const QString& fileName);
// Removes the hidden files that killed copies left in `dir` (a path of this machine), and in
// its sub-folders when recursive; one that another copy is still writing stays (it is marked in
// use, or it is made beside a hidden file that is). Returns how many were removed.
int removeLeftCopies(const QString& dir, bool recursive);

// The named file steps of long runs (a copy written, a copy in place, a transfer committed) and
// of letters and workbooks (a new document from its template, a package written).
// Tests set a hook to stop the program at a chosen step; the program sets none.
void setStepHook(std::function<void(const char* step)> hook);
void reachedStep(const char* step);

}  // namespace sys
