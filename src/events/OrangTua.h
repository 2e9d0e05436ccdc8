#pragma once
// The parents of a birth or a stillbirth, shared by the two forms: finding a parent in the
// register, the name with titles, the address line, the photo and the offer of the parent's
// family card for the child.

#include <QString>
#include <QVariant>

#include <vector>

class QComboBox;
class QLineEdit;
namespace db { class Database; }
namespace ui { class PictureBox; }

namespace orangtua {

using Row = std::vector<QVariant>;

// A field of a row as text; "" when the row is shorter.
QString field(const Row& row, int f);

// Every PENDUDUK row of the parent, in register order: by register number the numeric values
// are compared (12 finds 000012; a row without a number never matches), by NIK the exact text.
std::vector<Row> find(db::Database& penduduk, bool byInduk, const QString& text);

// The register searches of the birth letter: the name of the head of a family card (the first
// member, in register order, whose position is the head's place, Setingan 26; "" when none) and
// the first resident holding a register number exactly as written (empty when none).
QString kepalaKeluarga(db::Database& penduduk, const QString& noKK, long long headPlace);
Row residentByInduk(db::Database& penduduk, const QString& induk);

// Front title and blank, the name, `beforeBackTitle` (a comma and a blank) and the back title;
// a missing title leaves out its separator.
QString fullName(const Row& row, const QString& beforeBackTitle = QStringLiteral(", "));
// The birth date as the date boxes show it, "DD-MM-YYYY" ("" when there is none).
QString dateText(const Row& row);
// Hamlet term, hamlet, RT, RW, village, district and regency with their short terms of the main
// window, cut to 100 characters. The village follows the RW after a blank on the birth and
// arrival forms, after ", " on the stillbirth form.
enum class VillageAfter { Blank, Comma };
QString addressLine(const Row& row, VillageAfter join = VillageAfter::Blank);
// The photo: the file of field 50 in the photo folder, then in the resident's own folder; a
// file that is missing or no picture leaves what the box shows. Names that would leave their
// folder are not read.
void loadPhoto(ui::PictureBox* photo, const Row& row, const QString& photoFolder);

// The family-card offer: a child's box holding only the default prefix takes the parent's card
// at once; another number is kept unless the user answers Yes to the question "Penawaran". The
// question's last line names the number kept: after a look-up "... yang diisikan" (the mother's
// "... yang telah diisikan") and the number; after the picker's hand-over the number alone.
enum class KKOffer { LookUp, HandOver };
void offerKK(bool bapak, QLineEdit* nokk, const QString& parentKK, const QString& prefixKK,
             KKOffer from = KKOffer::LookUp);

// The place of a position box's chosen entry in the whole list "Posisi Dalam Keluarga" (what
// the registers store; the box may offer only part of the list); -1 when none is chosen.
int posisiPlace(const QComboBox* box, db::Database& setting);

}  // namespace orangtua
