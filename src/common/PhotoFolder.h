#pragma once
// Where the photo and signature files of a resident row lie when a register leaves the office
// and comes back: the register export moves them below its month folder by the row's folder
// text (PENDUDUK field 49), and the data import looks for them there below the folder of the
// chosen export file. One rule for both, so that every picture comes back.

#include <QString>

namespace photofolder {

// A folder text of the register as a path inside `root`: a drive ("C:") is dropped and every
// part must be a plain name (letters, digits, "-", "_", one dot). Empty when a part is not.
// An empty folder text is the root itself.
QString inside(const QString& root, const QString& folderText);

// A file name stored in a row as a single name inside its folder: no folder part, not "." or
// "..". Names the office typed with blanks or several dots pass; a path does not.
bool isSingleName(const QString& name);

// The folder of this office that a folder text names (sys::mapPath: "C:\FOTO" on drive C:, a
// relative name below the program folder); empty when the text climbs out with ".." or names
// an absolute folder of this machine, so that a file from elsewhere never writes outside the
// office's folders.
QString officeFolder(const QString& folderText);

}  // namespace photofolder
