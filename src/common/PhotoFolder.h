#pragma once
// Where the photo and signature files of a resident row lie. In the office: a stored folder text
// (PENDUDUK field 49, the photo folder of the settings) names a folder only inside the office (on
// one of its drives, C: or another beside it such as D:, or in the program folder), for every
// form that reads or writes a picture through it. When a register leaves the office
// and comes back: the register export moves them below its month folder by the row's folder
// text, and the data import looks for them there below the folder of the chosen export file.
// One rule for both, so that every picture comes back. Names and folders from another program's
// file are stored only when they pass the rules here.

#include <QString>

namespace photofolder {

// A folder text of the register as a path inside `root`: a drive ("C:") is dropped and every
// part must be a plain name (letters, digits, "-", "_", one dot). Empty when a part is not.
// An empty folder text is the root itself.
QString inside(const QString& root, const QString& folderText);

// A file name stored in a row as a single name inside its folder: no folder part, not "." or
// "..". Names the office typed with blanks or several dots pass; a path does not.
bool isSingleName(const QString& name);

// The folder of this office that a folder text names (sys::mapPath: "C:\FOTO" on drive C:,
// "D:\FOTO" on the office's drive D:, a relative name below the program folder); empty when the
// text climbs out with "..", names an absolute folder of this machine or a drive that is not
// there, so that a file from elsewhere never writes outside the office's folders, nor where no
// form of the office reads a picture.
QString officeFolder(const QString& folderText);
// Why officeFolder names no folder for a folder text, in the words of folderRefusal; empty when
// it names one or the text is empty. Judged from the text (and whether a drive is there).
QString officeFolderRefusal(const QString& folderText);

// The folder of this office that a stored picture folder text names: on a drive of the office or
// in the program folder (sys::mapPathInOffice), as the forms write pictures there. Empty when
// the text is empty or leads anywhere else ("/home/x", "..\\..\\..", a drive that is not there),
// or when the folder lies behind a link (sys/Links.h): no picture is read or written through one.
QString storedFolder(const QString& folderText);

// Why a photo folder a clerk chose or typed is not stored, in the words the forms tell it ("Folder
// foto /home/x harus berada di drive C: atau D:", naming the office's drives; "Folder foto D:\FOTO
// adalah tautan, tidak dipakai"): a folder outside the office, or behind a link (storedFolder),
// would show no picture. Empty when it may be stored; an empty text is not asked here.
QString choiceRefusal(const QString& folderText);

// A picture file of a folder found by storedFolder: a plain file name (sys::isSafeFileName)
// inside it, not a link. Empty when either fails. Whether the file is there is not asked.
QString fileIn(const QString& dir, const QString& fileName);
// fileIn(storedFolder(folderText), fileName).
QString storedFile(const QString& folderText, const QString& fileName);

// Why a picture name or folder from another program's file is not stored, in the words of the
// import's report; empty when it may be stored. A name must be a single name (isSingleName)
// ("nama ..\\x bukan nama berkas"); a folder must lie in the office (storedFolder) ("folder
// /home/x di luar folder kantor"), judged from the text (sys::inOffice), as a long file names
// its folder in every row. Nothing (empty or blanks) passes both.
QString nameRefusal(const QString& name);
QString folderRefusal(const QString& folderText);

}  // namespace photofolder
