#pragma once
// Generated resident registers for the benchmarks: one database file per size, made once per
// process in a temporary folder, with the tables and indexes of an office's penduduk.mdb; every
// resident names the photo folder C:\FOTO and one in ten a photo and a signature in it
// (namePictures), which each office folder holds (officeFolder).

#include <QString>
#include <QStringList>

namespace bench {

struct Register {
    QString path;          // penduduk.mdb of this size
    int rows = 0;
    QStringList induk;     // register numbers, NIK prefixes (region + birth part) and name
    QStringList nikPrefix; // prefixes of residents picked at random, for the finds
    QStringList namePrefix;
};

const Register& generatedRegister(int rows);

// A fresh office folder as the installer makes it (every database with its lists and logs, the
// templates), with the generated register of that size as its penduduk.mdb and its residents'
// pictures in the photo folder C:\FOTO (one resident in ten names a photo and a signature, and
// one in 25 of those has none on disk); the current folder becomes its program folder and
// RUKAMA_DRIVE_C its drive_c. Returns the program folder.
QString officeFolder(int rows);

// Makes a program folder made by officeFolder current again, with its drive_c.
void enterOffice(const QString& program);

// Pictures as an office that takes them has them, in the register file at `path` (table
// PENDUDUK, or another of its layout): every resident names the photo folder `folderText` (a
// folder as the rows store it, "C:\FOTO"), as every save writes it, and every `every`-th (by
// rowid) a photo "<NIK>.jpg" and a signature "<NIK>T.jpg" in it. The rows that name pictures.
long long namePictures(const QString& path, const QString& folderText, int every = 10,
                       const QString& table = QStringLiteral("PENDUDUK"));
// Where writePictures puts a row's pictures: below its root, the folder text's folder inside it
// with the drive dropped, as an office's drive holds it (photofolder::inside); below its root as
// the register export lays them out, a level for each drive (photofolder::exported); or where
// the office keeps them (photofolder::judge), the root taking a row without a folder of its own.
enum class PictureLayout { Inside, Exported, Office };
// The picture files the rows of that file name, written where `layout` puts them, each a small
// JPEG of bytes of its own (pictureBytes); a name that is no plain file name, or a row whose
// folder text names a folder of another machine ("/home/x") or climbs out (".."), gets none, and
// so does one row in `missing` of those that name one (0: none missing), as a picture deleted by
// hand: the middle one of each `missing`, so that round row numbers keep theirs. The files
// written.
long long writePictures(const QString& path, const QString& root, int missing = 0,
                        const QString& table = QStringLiteral("PENDUDUK"), PictureLayout layout = PictureLayout::Inside);
// The bytes writePictures gives a file of that name.
QByteArray pictureBytes(const QString& name);

// Every file below a folder, by its path inside it, with its bytes' digest ("FOTO/a.jpg 1a2b"),
// sorted: to compare the files two sides left.
QStringList filesBelow(const QString& folder);

// Passes the password gate a form opened behind (the office folder's section password typed
// and accepted), as the user does; nothing when no gate is open.
void passGate();

// The forms need an application (offscreen), boxes that never wait and a launcher that starts
// nothing; made once per process.
void ensureApplication();

}  // namespace bench
