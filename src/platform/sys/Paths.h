#pragma once
// The program folder, the folder that stands for drive C: and file operations that match
// names without regard to letter case, as the office's files were named on Windows.

#include <QDateTime>
#include <QList>
#include <QString>

namespace sys {

struct WriteFailure;   // WriteFault.h

// The program folder: the current folder, where every program of the system is started.
QString programDir();

// The folder standing for drive C: RUKAMA_DRIVE_C when set, else "drive_c" beside the
// program folder.
QString driveC();

// Maps a path as the system writes it onto this machine:
//  - "C:\intel\lair.mdb", "c:\windows\keterangan.mdb", "c:\keterangan.mdb" -> under driveC();
//  - a bare name or relative path ("penduduk.mdb", "Backup\x") -> under programDir();
//  - an absolute path of this machine stays as it is.
// Each existing component is matched without regard to case; missing ones keep their spelling.
QString mapPath(const QString& systemPath);

// A folder or file a clerk typed into a box, in the system's form ("C:\PBB2026", "Backup\x")
// or as a path of this machine, mapped as mapPath maps it: the one reading of every such box.
// A drive other than C: is a drive of the office only while its folder stands beside drive C:
// (drive_d for D:, as the drive lists show it); a path on a drive that is not there maps
// nowhere, so that nothing is written in its stead.
struct TypedPath {
    QString path;        // the place on this machine; empty when nothing was typed or no drive
    QChar missingDrive;  // the letter (in capitals) of a drive that is not there; null otherwise
};
TypedPath mapTypedPath(const QString& typed);

// The letters of the office's drives, in capitals: C, then in letter order each drive whose
// folder stands beside drive C: (drive_d for D:), as the drive lists show them.
QList<QChar> officeDrives();

// Whether a folder or file typed or stored in the office's data (a photo folder) lies inside the
// office: on one of its drives (officeDrives) or in the program folder. Judged from the text
// alone, but for whether a drive's folder is there, so that a long run of rows costs no look at
// the disk. Not inside: a path that leads out of them ("..\..\etc", "/etc") or names a drive
// that is not there.
bool inOffice(const QString& systemPath);

// mapPath for such a folder when it lies inside the office (inOffice); empty otherwise.
QString mapPathInOffice(const QString& systemPath);

// The folder of the office that holds `machinePath` (a clean absolute path of this machine): the
// deepest of the program folder, the folder standing for drive C: and a drive folder beside it
// (drive_d). Empty for a path outside them.
QString officeRoot(const QString& machinePath);

// The reverse of mapPath, for a folder or file chosen on this machine (a folder list) that the
// system stores or shows as it names paths: under the folder standing for drive C: (or beside
// it as drive_<letter>) "C:\FOTO"; under the program folder the relative name ("FOTO",
// "Backup\x"; the program folder itself "."), which mapPath reads back. Any other path of this
// machine is returned as it is.
QString systemPath(const QString& machinePath);

// How a message names a file or folder of this machine, as the office names it: on a drive of
// the office "C:\PBB2026\SPPT.mdb" ("D:\..." beside it); in the program folder by its name
// there, as the system writes it ("Laporan.xlsx", "Backup\dpt-20260105-101500.mdb"), the
// program folder itself "folder program"; any other path as this machine names it. The one
// way back from a path of this machine to the words a clerk reads.
QString shownPath(const QString& machinePath);
// A folder named so after the word "folder": "folder C:\PBB2026", "folder Backup", "folder
// program" for the program folder itself.
QString shownFolder(const QString& machinePath);

// Same as mapPath; named for readers who only look a file up.
inline QString findFile(const QString& systemPath) { return mapPath(systemPath); }

bool exists(const QString& systemPath);            // a file or folder
bool fileExists(const QString& systemPath);        // a regular file
qint64 length(const QString& systemPath);          // -1 when missing
QDateTime lastWrite(const QString& systemPath);    // invalid when missing
// A copy whose writing failed for a reason the clerk can act on (disk full, folder not
// writable) puts it into `failure`.
bool copyFile(const QString& from, const QString& to, bool overwrite = true,
              WriteFailure* failure = nullptr);
bool renameFile(const QString& from, const QString& to);
// A copy, a removal or a new folder never goes from or through a link (Links.h): refused then.
bool removeFile(const QString& systemPath);
bool makeDir(const QString& systemPath);           // with parents; true when it exists after

// True when name is a plain file name: letters, digits, "-", "_" and at most one dot before
// the kind. Used before a typed or stored name becomes part of a path.
bool isSafeFileName(const QString& name);
// dir + "/" + name when name is safe and the result stays inside dir; empty otherwise.
QString safeJoin(const QString& dir, const QString& name);

}  // namespace sys
