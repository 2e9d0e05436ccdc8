#pragma once
// The NIK proposed for a resident who joins the register through an event form (a newborn, a
// newcomer): the region prefix and birth part at once, then the whole NIK with the next serial.

#include <QVariant>

#include <memory>
#include <vector>

class QDate;
class QLineEdit;
namespace db { class Database; }

namespace events {

// Fills `ktp` from the Setingan row `seting` (region prefix and NIK length) and the birth date
// and sex. The box first gets prefix + birth part; then the NIK with its serial, read from the
// register through the form's connection `penduduk` (opened into it when not yet). A register
// that cannot be read leaves the front part and says why (no serial is guessed); every serial up
// to 9999 taken leaves it too, and says so. The birth date must be valid.
void fillNewNik(QLineEdit* ktp, const std::vector<QVariant>& seting, std::shared_ptr<db::Database>& penduduk,
                const QDate& born, bool man);

}  // namespace events
