/*
 * Builds the resident number in two stages, so that the box already holds its front part while the
 * register is consulted. Prefix and length come from the settings row, the serial from nik::build,
 * which runs inside numbering::propose.
 */
#include "events/NewResidentNik.h"

#include "common/FormFiles.h"
#include "common/Layouts.h"
#include "common/NikSearch.h"
#include "common/Numbering.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"

#include <QDate>
#include <QLineEdit>

#include <optional>

namespace events {

void fillNewNik(QLineEdit* ktp, const std::vector<QVariant>& s, db::DatabasePtr& penduduk, const QDate& born,
                bool man) {
    const QString prefix = Setingan::AwalanNIK < int(s.size()) ? db::asText(s[Setingan::AwalanNIK]) : QString();
    // Stays without a value when the row is too short or the field is null, and is handed to
    // nik::build like that.
    std::optional<long long> length;
    if (Setingan::PanjangNIK < int(s.size()) && !s[Setingan::PanjangNIK].isNull())
        length = numbering::leadingValue(db::asText(s[Setingan::PanjangNIK]));
    // Written before the register is touched: both early returns below leave this text standing.
    ktp->setText(prefix + nik::birthPart(born, man));
    nik::NewNik built;
    if (!numbering::propose(numbering::Proposal::Nik, [&] {
            built = nik::build(formfiles::opened(penduduk, dbfile::Penduduk), prefix, born, man, length);
        }))
        return;
    if (built.exhausted) {
        ui::msgBox(QStringLiteral("Nomor urut NIK ") + built.built +
                       QStringLiteral(" sudah sampai 9999; NIK tidak dapat dibuat otomatis"),
                   ui::Critical | ui::OKOnly, QStringLiteral("PERINGATAN"));
        return;
    }
    ktp->setText(built.nik);
}

}  // namespace events
