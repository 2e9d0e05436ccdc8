/*
 * Carries list positions between a defaults row and combo boxes. Both apply and selects read a
 * field through storedPosition, so they agree on what counts as a position, and values writes text
 * that apply can read back.
 */
#include "common/EntryDefaults.h"

#include <QComboBox>

#include <cmath>
#include <optional>

#include "platform/db/Database.h"
#include "platform/ui/Combo.h"

namespace entrydefaults {

namespace {

std::optional<int> storedPosition(const std::vector<QVariant>& row, int field) {
    if (field < 0 || field >= int(row.size()) || row[size_t(field)].isNull()) return std::nullopt;
    const QString stored = db::asText(row[size_t(field)]).trimmed();
    if (stored.isEmpty()) return std::nullopt;
    bool ok = false;
    const int whole = stored.toInt(&ok);
    if (ok) return whole;
    const double d = stored.toDouble(&ok);
    // "2.0" gives 2 and "2.5" gives nothing; the size limit keeps the cast within int.
    if (ok && std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e9) return int(d);
    return std::nullopt;
}

}  // namespace

void apply(const std::vector<QVariant>& row, const std::vector<Box>& boxes, Outside outside) {
    for (const Box& b : boxes) {
        const std::optional<int> position = storedPosition(row, b.field);
        if (!position) continue;
        const bool inList = *position >= 0 && *position < b.box->count();
        // With Keeps, position 7 in a list of five is skipped, while -1 still reaches
        // setListIndex.
        if (!inList && *position != -1 && outside == Outside::Keeps) continue;
        ui::setListIndex(b.box, *position);
    }
}

bool selects(const std::vector<QVariant>& row, const Box& b) {
    const std::optional<int> position = storedPosition(row, b.field);
    return position && *position >= 0 && *position < b.box->count();
}

std::vector<std::pair<int, QVariant>> values(const std::vector<Box>& boxes) {
    std::vector<std::pair<int, QVariant>> out;
    for (const Box& b : boxes) {
        // Tested first, so an empty box is stored as no default rather than as -1.
        if (b.box->currentText().isEmpty()) out.emplace_back(b.field, QString());
        else out.emplace_back(b.field, QString::number(ui::listIndex(b.box)));
    }
    return out;
}

}  // namespace entrydefaults
