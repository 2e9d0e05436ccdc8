#pragma once
// The files a long run brings into the office one after another (the data import's pictures,
// the register export's copies of them), put on disk together instead of one by one. Each is
// written into a hidden file beside its name (FileBeside) and named only once all its bytes are
// written, never over a file of that name; the run then syncs them all, and the folders naming
// them, in one pass before the step that makes them the office's (the commit of the rows that
// name them). A killed run leaves each name whole or not there; a run past its commit has every
// file on disk. A power cut before the sync may leave a file of the run short under its name,
// one no committed row names: the next run finds it there with other bytes and leaves it.
//
//   sys::NewFiles files;
//   if (!files.copy(from, target, &why)) ...          // for each file
//   if (!files.sync(&why)) ...                        // then the commit

#include <QSet>
#include <QString>
#include <QStringList>

#include "platform/sys/WriteFault.h"

namespace sys {

class NewFiles {
public:
    // Copies the file `from` as the new file `target` (paths of this machine; the target's folder
    // is there, and the caller has looked for links on the way), read once, with the permissions
    // of a file the program makes. False with the reason when it could not be read or written or
    // a file of that name is there by then: that one is left as it is.
    bool copy(const QString& from, const QString& target, QString* why = nullptr, WriteFailure* failure = nullptr);
    // A file of the run's that is there already (the same bytes, left by a run cut off before
    // its end): synced with the others.
    void keep(const QString& path);
    // Puts every file written or kept, and the folders that name them, on disk. False with the
    // reason of the first that fails.
    bool sync(QString* why = nullptr);

private:
    QStringList files_;
    QSet<QString> folders_;
};

}  // namespace sys
