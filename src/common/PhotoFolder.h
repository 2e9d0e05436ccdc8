#pragma once
// Where the photo and signature files of a resident row lie. A folder text of the register
// (PENDUDUK field 49, the photo folder of the settings) is read one way by every form that shows
// or writes a picture through it, by the register export, the data import and the converter
// (judge): a folder on one of the office's drives ("C:\FOTO", "D:\Foto Warga" while drive D:
// stands beside drive C:, as the drive lists show it) or below the program folder ("FOTO"), also
// as this machine names them; blanks and dots inside a folder's name are a name, as on Windows.
// Not a folder of the office: a text that climbs with "..", a folder of this machine outside the
// office, a drive the office does not have. An empty text names no folder: the readers take the
// photo folder of the settings for it.
//
// When a register leaves the office and comes back: the register export moves the pictures below
// its month folder, a level for each drive ("drive_c\FOTO", "drive_d\Foto Warga"), a folder of
// the program folder as it is ("FOTO"), a row without a folder's in the month folder itself
// (exported); the data import looks for them there below the folder of the chosen export file,
// and in an export made before drives had a level by the text alone (inside). Names and folders
// from another program's file are stored only when they pass the rules here.

#include <QChar>
#include <QString>
#include <QStringList>

namespace photofolder {

// What a folder text names.
struct Folder {
    QString text;        // as stored
    QString path;        // the folder on this machine (sys::mapPath; the disk is not asked whether
                         // it is there); empty when the text is empty or refused
    QChar drive;         // its drive in capitals ("C", "D"); null for a folder of the program folder
    QStringList parts;   // its folders below the drive's root or the program folder, as spelled
    QString why;         // why it is no folder of the office ("di luar folder kantor", "drive E:
                         // tidak ada"); empty otherwise
    bool noDrive = false;   // refused for a drive that is not there (the picture is nowhere)
    bool isEmpty() const { return path.isEmpty() && why.isEmpty(); }
};

// The one judge of a folder text, from the text alone but for whether a drive's folder is there,
// so that a long run of rows costs no look at the disk.
Folder judge(const QString& folderText);

// Why a folder text names no folder of the office, in the words of the import's and the
// converter's reports ("folder ..\x di luar folder kantor", "folder E:\FOTO: drive E: tidak
// ada"); empty when it names one or is empty.
QString folderRefusal(const QString& folderText);

// Where the register export keeps the pictures of a folder (judged, not refused) below its month
// folder `root`: "drive_c/FOTO" for C:\FOTO, the parts alone for a folder of the program folder,
// the root itself for an empty text.
QString exported(const QString& root, const Folder& folder);
// Whether an export's folder `root` holds its pictures under a level for each drive (a
// "drive_<letter>" folder in it); an export made before holds them by the text alone (inside).
bool hasDriveLevels(const QString& root);
// A folder text as a path inside `root`, a drive ("C:") dropped: how an export made before
// drives had a level, and another village system's folder, hold pictures. Empty when the text
// climbs with ".." or is an absolute folder of a machine. An empty text is the root itself.
QString inside(const QString& root, const QString& folderText);

// A file name stored in a row as a single name inside its folder: no folder part, not "." or
// "..". Names the office typed with blanks or several dots pass; a path does not.
bool isSingleName(const QString& name);

// The folder of this office that a stored picture folder text names (judge), for the forms that
// read and write pictures there. Empty when the text is empty or names no folder of the office,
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

// Why a picture name from another program's file is not stored, in the words of the import's
// report; empty when it may be stored. A name must be a single name (isSingleName) ("nama ..\\x
// bukan nama berkas"). Nothing (empty or blanks) passes.
QString nameRefusal(const QString& name);

}  // namespace photofolder
