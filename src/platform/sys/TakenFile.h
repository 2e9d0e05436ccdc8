#pragma once
// A name of its own for every file a program writes for a clerk to open or print, so that two
// programs writing at once on one office folder never write, show or print each other's file.
// The name is taken when the file is made, by the making itself, before anything is written:
//
// - A file kept beside the others (a merged letter, a printout, a recap or a picture named by
//   the time, a backup) gets a name no file has yet: takeNumberedFile ("<base>-<n>.<kind>", n
//   from 1), takeNewFile ("<base>.<kind>", else "<base>-2.<kind>", ...), takeFreshFile (that
//   one name or none); takeOwnedFile also takes one of this program's own again.
// - A working copy, written again at every use (a report's "Laporan.xlsx"), gets its plain name
//   unless another running program holds that file: takeWorkingFile. A program holds each
//   working copy it took until it ends or takes that name again, through any write that puts a
//   new file in its place (FileBeside). A file of the name that no running program holds (left
//   by a program that ended or was killed) is written over, and numbered copies left so go.
//
//   const sys::TakenFile made = sys::takeNewFile(folder, "Rekap PBB 20260105-101500", "xlsx");
//   if (made.path.isEmpty()) ... made.failure ...   // otherwise write made.path
//   ... a write that failed: sys::giveBack(made.path);

#include <QString>

#include <functional>
#include <memory>

#include "platform/sys/WriteFault.h"

namespace sys {

struct TakenFile {
    QString path;            // the file made or taken (a path of this machine); empty when none
    WriteFailure failure;    // why not, when the system said (the name it tried in its path)
    QString error;           // why not, for the caller's own message
};

// The folder is made when it is missing.
TakenFile takeNumberedFile(const QString& folder, const QString& base, const QString& kind);
TakenFile takeNewFile(const QString& folder, const QString& base, const QString& kind);
// As takeNewFile, but a file this program made under the name and still holds is taken again
// and written over (a picture saved twice within one second); another program's is kept.
TakenFile takeOwnedFile(const QString& folder, const QString& base, const QString& kind);
// Exactly `path` (a file kept once: the first run's stays), made empty when no file has that
// name yet; no path when one has, or when it cannot be made (failure says why).
TakenFile takeFreshFile(const QString& path);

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
