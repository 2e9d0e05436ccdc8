#pragma once
// Where a person's photo or signature file is written and read: a folder, a file name and a
// kind typed or stored in boxes. The name may hold letters, digits, "-" and "_" only, the kind
// must be an entry of the list "Existensi File" (in any letter case), the folder must lie on a
// drive of the office (C:, or D: and any other beside it) or in its program folder, and the path
// must stay inside the photo folder.
// Shared by the resident form and the arrival form; storedName by every form that stores a
// resident's picture names.

#include <QString>
#include <QStringList>

namespace residentphoto {

// The checked target: folder/name.kind, or empty with the refusal in *why.
QString targetPath(const QString& folder, const QString& name, const QString& kind,
                   const QStringList& kinds, QString* why);

// The picture file a stored folder, name and kind point at, for showing it: inside the folder
// and with a plain name (the same rule as targetPath), or empty when it would leave the folder.
QString shownPath(const QString& folder, const QString& name, const QString& kind);

// The name a row stores for a picture: the file name, ".", the kind. A name without a kind, or
// a kind without a name, names no file, so nothing is stored: a resident without a picture is
// not given the name of one (the forms fill the name boxes from the NIK for every resident).
// Nor is a name that is a path ("../x", "a:b", photofolder::isSingleName), as a number box
// holding one would give it: no row names a file outside its folder.
QString storedName(const QString& name, const QString& kind);
// Why storedName stores nothing for a name and kind both given: the name is a path, in the
// import's words ("nama ../x.jpg bukan nama berkas"); empty when it stores them or when either
// is missing (no picture, nothing to tell).
QString nameRefusal(const QString& name, const QString& kind);
// After a save that stored its row: tells the clerk the picture names it left unstored, each as
// "<what> <nameRefusal>" ("foto nama ../x.jpg bukan nama berkas"); nothing when there are none.
void tellUnstoredNames(const QStringList& refused);
// Whether a stored name names no file: empty, or a name or kind missing ("3202...T.", ".jpg"),
// as rows saved before the rule above may hold.
bool namesNoFile(const QString& stored);

// The entries of "Existensi File" in list order.
QStringList fileKinds();

}  // namespace residentphoto
