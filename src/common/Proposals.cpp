/*
 * Fills boxes of an entry form with defaults, each function having its own test for a box that may
 * still be changed: empty text, no typing by the clerk, or a list that shows nothing. The settings
 * row comes from the caller, and an empty one changes nothing.
 */
#include "common/Proposals.h"

#include <QComboBox>
#include <QLineEdit>

#include "common/Layouts.h"
#include "platform/db/Database.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Controls.h"

namespace proposals {

void intoEmpty(std::initializer_list<QLineEdit*> boxes, const QString& text) {
    for (QLineEdit* box : boxes)
        if (box->text().isEmpty()) box->setText(text);
}

void region(QLineEdit* desa, QLineEdit* kecamatan, QLineEdit* kabupaten, QLineEdit* propinsi,
            const std::vector<QVariant>& setingan) {
    const std::pair<QLineEdit*, int> boxes[] = {{desa, Setingan::Desa},
                                                {kecamatan, Setingan::Kecamatan},
                                                {kabupaten, Setingan::Kabupaten},
                                                {propinsi, Setingan::Propinsi}};
    if (setingan.empty()) return;   // no settings: the boxes keep what they show
    // The test is the modified flag, not emptiness, so text the program put there earlier is
    // replaced.
    for (const auto& [box, field] : boxes)
        if (!box->isModified()) ui::setText(box, db::textAt(setingan, field));
}

void listEntry(QComboBox* box, const std::vector<QVariant>& setingan, int field) {
    if (!box->currentText().isEmpty() || field >= int(setingan.size())) return;
    const QVariant v = setingan[size_t(field)];
    // Turned away before the number is read, so a blank setting cannot pass for position 0.
    if (v.isNull() || db::asText(v).trimmed().isEmpty()) return;
    const long long pos = db::asInteger(v);
    // With 5 entries, positions 0 to 4 are taken; 5 or -1 leaves the box as it is.
    if (pos >= 0 && pos < box->count()) ui::setListIndex(box, int(pos));
}

}  // namespace proposals
