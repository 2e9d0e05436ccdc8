/*
 * Fills the boxes of a person form one after another from their lists in the settings database.
 * Every box passes through the same lambda, which catches its own failures.
 */
#include "common/PersonLists.h"

#include <QComboBox>

#include "common/Lists.h"
#include "platform/ui/Combo.h"

namespace personlists {

void fill(const db::Database& setting, const Boxes& b, Shown shown) {
    const auto one = [&](QComboBox* box, const ui::ListSource& source) {
        if (!box) return;
        try {
            // Read before the fill, which replaces what the box shows; setEditText can put back a
            // text that is not among the entries.
            const QString text = box->currentText();
            ui::fillCombo(box, setting, source);
            if (shown == Shown::Kept) box->setEditText(text);
        } catch (...) {
            // An unreadable list leaves its box as it was.
        }
    };
    one(b.gelarDepan, lists::gelarDepan());
    one(b.gelarBelakang, lists::gelarBelakang());
    one(b.kelamin, lists::jenisKelamin());
    // Tested here too, so that no hamlet list is asked for when the form has no such box.
    if (b.dukuh) one(b.dukuh, lists::dukuhOf(b.desa));
    one(b.darah, lists::golonganDarah());
    one(b.pekerjaan, lists::pekerjaan());
    one(b.status, lists::status());
    one(b.posisi, lists::posisi());
    one(b.urutKK, lists::posisiNomor());
    one(b.pendidikan, lists::sekolah());
    one(b.agama, lists::agama());
    one(b.warga, lists::warganegara());
    one(b.suku, lists::suku());
    one(b.tempatTinggal, lists::keberadaan());
    one(b.tempatLahir, lists::kabupaten());
    one(b.photoKind, lists::existensiFile());
    one(b.signatureKind, lists::existensiFile());
}

}  // namespace personlists
