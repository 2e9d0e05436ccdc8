/*
 * Takes the text of the NIK box to one resident or to a list of candidates. The region prefix
 * comes from the settings file, and the same connection is used again for the NIK length that
 * bounds the search. The search result then decides between the match list and a completed number
 * passed on to Proses.
 */
#include "register/ResidentNik.h"

#include <QLineEdit>

#include "common/Layouts.h"
#include "common/NikSearch.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "register/Frm_IsiPenduduk.h"
#include "register/frm_isipendudukktp.h"

#include <QLabel>

namespace residentnik {

void indekKTP(Frm_IsiPenduduk& f) {
    db::DatabasePtr setting, penduduk;
    std::optional<QString> prefix;
    try {
        setting = db::Database::open(sys::mapPath(QString::fromLatin1(dbfile::Setting)));
        prefix = nik::regionPrefix(*setting);
    } catch (const std::exception&) {
        prefix.reset();
    }
    // A settings file that fails to open and a missing prefix both end here, so below this block
    // setting is an open connection and may be dereferenced.
    if (!prefix) {
        ui::msgBox(QStringLiteral("Nomor KTP kode wilayah + tgl + bln + thn \n"
                                  "Contoh : 990101150885 lalu Enter"),
                   ui::Critical, QStringLiteral("PERINGATAN"));
        if (f.txt_tgllhr) f.txt_tgllhr->setFocus();
        return;
    }
    const QString text = nik::prefixToFront(f.txt_KTP->text(), *prefix);
    // The reordered text goes back into the box before the search, so it stays there even when the
    // search gives no result.
    f.txt_KTP->setText(text);

    std::optional<long long> length;
    try { length = nik::nikLength(*setting); } catch (const std::exception&) {}
    // A register that cannot be read finds nobody, which is no "nobody": nothing is completed.
    const std::optional<nik::SearchResult> result = nik::lookUp(penduduk, text, length);
    if (!result) return;
    const nik::SearchResult& found = *result;

    if (found.candidates.size() >= 2) {
        f.setEnabled(false);
        forms::get<frm_isipendudukktp>()->showFor(&f, QStringLiteral("penduduk"));
        return;
    }
    // Reached with one candidate or none.
    f.txt_KTP->setText(nik::completed(text, found));
    f.Proses();
}

}  // namespace residentnik
