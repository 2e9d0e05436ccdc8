#pragma once
// A name of its own for every file a program writes for a clerk to open or print, so that two
// programs writing at once on one office folder never write, show or print each other's file.
//
// - A file kept beside the others (a merged letter, a printout, a recap named by the time, a
//   backup) is written whole beside the names first, then takes the first name no file has by
//   then, as a second name of the written file, never in place of one made meanwhile:
//   writeNumberedFile ("<base>-<n>.<kind>", n from 1), writeNewFile ("<base>.<kind>", else
//   "<base>-2.<kind>", ...), writeFreshFile (that one name or none). A name never shows a file
//   that is not whole: a program killed while writing leaves only its hidden file, which the
//   next start sweeps (removeLeftCopies), and the next file takes the number it did not.
// - A picture named by the time is taken when it is made, before it is written: takeOwnedFile
//   gives this program's own picture of that second again, to be written over.
// - A working copy, written again at every use (a report's "Laporan.xlsx"), gets its plain name
//   unless another running program holds that file: takeWorkingFile. A program holds each
//   working copy it took until it ends or takes that name again, through any write that puts a
//   new file in its place (FileBeside). A file of the name that no running program holds (left
//   by a program that ended or was killed) is written over, and numbered copies left so go.
//
//   const sys::TakenFile made = sys::writeNewFile(folder, "Rekap PBB 20260105-101500", "xlsx",
//                                                 [&](const QString& path) { return book.saveAs(path); });
//   if (made.path.isEmpty()) ... made.failure ... (or the writer's own error)
//   const sys::TakenFile copy = sys::takeWorkingFile(folder, "Laporan", "xlsx");
//   ... a write that failed: sys::giveBack(copy.path);

#include <QString>

#include <functional>
#include <memory>

#include "platform/sys/WriteFault.h"

namespace sys {

struct TakenFile {
    QString path;            // the file made or taken (a path of this machine); empty when none
    WriteFailure failure;    // why not, when the system said (the name it tried in its path)
    QString error;           // why not, for the caller's own message
    // A kept file's writer that failed wrote the hidden file `written` for the name `name`: what
    // it says of the one is said of the other, the file the clerk knows.
    QString written;
    QString name;
    QString named(QString text) const;
    WriteFailure named(WriteFailure f) const {
        if (!written.isEmpty() && f.path == written) f.path = name;
        return f;
    }
};

// Writes the whole file at the path it is given (a hidden file of the folder): false when it
// could not, its own error standing.
using FileWriter = std::function<bool(const QString& path)>;

// A kept file written whole, then named (the folder is made when it is missing). No path when
// the writer failed (error empty: the writer's own stands), when no name could be given
// (failure and error say why), or, for writeFreshFile, when a file has that name already
// (nothing failed: a file kept once, the first run's stays). The name is given after the
// writer's last step, so what it wrote may not name its own file.
TakenFile writeNumberedFile(const QString& folder, const QString& base, const QString& kind, const FileWriter& write);
TakenFile writeNewFile(const QString& folder, const QString& base, const QString& kind, const FileWriter& write);
TakenFile writeFreshFile(const QString& path, const FileWriter& write);
// "<base>.<kind>", else "<base>-2.<kind>", ...; a file this program made under the name and
// still holds is taken again and written over (a picture saved twice within one second);
// another program's is kept. Made empty and held when it is new.
TakenFile takeOwnedFile(const QString& folder, const QString& base, const QString& kind);

// "<folder>/<base>.<kind>" (kind may be empty: no dot), else "<base>1.<kind>", "<base>2.<kind>",
// ...: the first that this program holds or no running program does, and that `busy` does not
// refuse (the office program that shows it has it open). The file is made empty when it is
// missing. Numbered copies of the name that no other running program holds and `busy` does not
// refuse are removed first.
TakenFile takeWorkingFile(const QString& folder, const QString& base, const QString& kind,
                          const std::function<bool(const QString& path)>& busy = {});

// A name taken whose file could not be written: the file made for it goes when it is empty (a
// working copy of an earlier run keeps what it holds), and this program lets go of it.
void giveBack(const QString& path);

// The working copies one running program holds. The program has one; a test stands another
// running program up beside it by letting a holder of its own act while that program's forms
// work. A holder that ends lets go of every name, as the end of a program does.
class NameHolder {
public:
    NameHolder();
    ~NameHolder();
    NameHolder(const NameHolder&) = delete;
    NameHolder& operator=(const NameHolder&) = delete;

    static NameHolder& current();

    class ActingFor {
    public:
        explicit ActingFor(NameHolder& holder);
        ~ActingFor();
        ActingFor(const ActingFor&) = delete;
        ActingFor& operator=(const ActingFor&) = delete;

    private:
        NameHolder* previous_;
    };

    struct Impl;
    Impl& names() { return *d; }

private:
    std::unique_ptr<Impl> d;
};

// For the writers that put a new file in place of another (FileBeside): called before the new
// file is renamed over `target`, it prepares this program's hold on the new file when `target`
// is a working copy this program holds (nullptr otherwise); keepHolding, once the rename is
// done, makes it the hold on the name. Between the two the old file's hold keeps the name.
std::shared_ptr<void> holdForReplacement(const QString& target, const QString& newFile);
void keepHolding(const QString& target, const std::shared_ptr<void>& prepared);

}  // namespace sys
