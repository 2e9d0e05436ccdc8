/*
 * Turns the chosen register row into a Resident and hands it to the form that asked, through a
 * table of modes looked up by their exact text. residentOf gathers the row, the settings and the
 * region words; a mode's branch then writes them into the caller's boxes, and its restore brings
 * the caller back. The table is built on first use and shared by find, wire and reset, so wiring
 * changes what later look-ups return. Wiring given to setProgramWiring is run at once and again
 * after a reset.
 */
#include "register/Agi.h"

#include <QLineEdit>

#include "common/Layouts.h"
#include "platform/db/Database.h"
#include "platform/text/Dates.h"
#include "platform/ui/Forms.h"
#include "register/Frm_IsiPenduduk.h"
#include "shell/Menu_Utama.h"

namespace agi {

namespace P = Penduduk;

QString Resident::text(int field) const {
    // Rows may be shorter than the layout: a position outside the row reads as an empty text
    // instead of reaching past the vector.
    return field >= 0 && field < int(row.size()) ? db::asText(row[field]) : QString();
}

QString Resident::seting(int field) const {
    return field >= 0 && field < int(setingan.size()) ? db::asText(setingan[field]) : QString();
}

QString Resident::nameWithTitles() const {
    // The back title is appended before the front one goes ahead of the result: name NAMA, front
    // Dr, back SH gives "Dr NAMA, SH", and without titles just the name.
    QString name = text(P::Nama);
    if (!text(P::GelarBelakang).isEmpty()) name += QStringLiteral(", ") + text(P::GelarBelakang);
    if (!text(P::GelarDepan).isEmpty()) name = text(P::GelarDepan) + QLatin1Char(' ') + name;
    return name;
}

QString Resident::birthLine() const {
    QDate born;
    if (P::TanggalLahir < int(row.size())) {
        const QVariant v = row[P::TanggalLahir];
        // The date comes either as a QDate or as ISO text (year-month-day); a text that does not
        // parse leaves born invalid, and so does a row too short to hold it.
        born = v.typeId() == QMetaType::QDate ? v.toDate() : QDate::fromString(text(P::TanggalLahir), Qt::ISODate);
    }
    return text(P::TempatLahir) + QStringLiteral(", ") + ::text::format(born, QStringLiteral("dd mmmm yyyy"));
}

QString Resident::addressLine() const {
    const QChar b = QLatin1Char(' ');
    return istilahDukuh + b + text(P::Dukuh) + QStringLiteral(" RT") + text(P::RT) +
           QStringLiteral(" RW") + text(P::RW) + b + istilahDesa + b + text(P::Desa) + b +
           singkatKecamatan + b + text(P::Kecamatan) + b + singkatKabupaten + b +
           text(P::Kabupaten) + b + text(P::Propinsi);
}

Resident residentOf(std::vector<QVariant> row, std::vector<QVariant> setingan) {
    Resident r;
    r.row = std::move(row);
    r.setingan = std::move(setingan);
    // Without a main window the four terms stay empty, and addressLine then has only blanks where
    // they would stand.
    if (Menu_Utama* m = forms::find<Menu_Utama>()) {
        r.istilahDukuh = m->panel(13);
        r.istilahDesa = m->panel(14);
        r.singkatKecamatan = m->toolbar4(3);
        r.singkatKabupaten = m->toolbar4(6);
    }
    return r;
}

namespace {

// ---- the resident form and its parent boxes

Frm_IsiPenduduk* residentForm() { return forms::get<Frm_IsiPenduduk>(); }

void masterKependudukan(const Resident& r) {
    Frm_IsiPenduduk* f = residentForm();
    f->show();
    // Both number boxes are filled before Proses runs: the chosen register number, and in the NIK
    // box only the prefix from the settings, which replaces any number of an earlier person.
    f->txt_Induk->setText(r.text(P::NoInduk));
    f->txt_KTP->setText(r.seting(Setingan::AwalanNIK));
    f->Proses();
}

void parent(const Resident& r, bool father) {
    Frm_IsiPenduduk* f = residentForm();
    (father ? f->txt_indukbpk : f->txt_indukibu)->setText(r.text(P::NoInduk));
    (father ? f->txt_ktpbpk : f->txt_ktpibu)->setText(r.text(P::KTP));
    (father ? f->txt_namabpk : f->txt_namaibu)->setText(r.nameWithTitles());
    (father ? f->txt_alamatbpk : f->txt_alamatibu)->setText(r.addressLine());
    f->show();
}

// The resident form minimised and disabled itself to open the picker.
void restoreResidentForm() {
    Frm_IsiPenduduk* f = forms::find<Frm_IsiPenduduk>();
    // A form that is gone needs no bringing back. Enabling comes before setFocus below, as Qt
    // gives no focus to a disabled widget.
    if (!f) return;
    f->setFormState(ui::WindowState::Normal);
    f->setEnabled(true);
    f->txt_KTP->setFocus();
}

std::vector<Mode> programModes() {
    const auto m = [](const char* text, const char* target, const char* procedure, bool shows) {
        return Mode{QString::fromUtf8(text), QString::fromUtf8(target),
                    QString::fromUtf8(procedure), shows, {}, {}};
    };
    std::vector<Mode> t = {
        m("Surketlaira", "Frm_data", "", true),
        m("Surketlairi", "Frm_data", "", true),
        m("CERAI1", "frm_datacerai", "", true),
        m("CERAI2", "frm_datacerai", "", true),
        m("SAKSI1 MATI", "Frm_Meninggal", "", true),
        m("SAKSI2 MATI", "Frm_Meninggal", "", true),
        m("PELAPOR MATI", "Frm_Meninggal", "", true),
        m("LAHIRLAPOR", "Frm_Kelahiran", "", false),
        m("LAHIRSAKSI1", "Frm_Kelahiran", "", false),
        m("LAHIRSAKSI2", "Frm_Kelahiran", "", false),
        m("Ketsekolah", "Frm_data", "", true),
        m("imuniSasi", "Frm_data", "", true),
        m("WaliN", "Frm_data", "", true),
        m("Ayahmanten", "frm_datan", "", true),
        m("Ibumanten", "frm_datan", "", true),
        m("MantenPutra", "frm_datan", "", true),
        m("SAKSIMATI1", "Frm_meninggalket", "", false),
        m("SAKSIMATI2", "Frm_meninggalket", "", false),
        m("Pergi", "frm_datapergi", "prosesIkut", true),
        m("DPT", "frm_isiDPT", "Proses", true),
        m("Lihat PerKK", "Frm_RincianKK", "RinciKK", true),
        m("Pindah", "Frm_pindah", "Proses", true),
        m("Pengikut", "Frm_pindah", "prosesIkut", true),
        m("Master Kependudukan", "Frm_IsiPenduduk", "Proses", true),
        m("Data Bapak", "Frm_IsiPenduduk", "", true),
        m("Data Ibu", "Frm_IsiPenduduk", "", true),
        m("Data Lahir Mati Bapak", "frm_Kelahiranmati", "", true),
        m("Data Lahir Mati Ibu", "frm_Kelahiranmati", "", true),
        m("Data Lahir Bapak", "Frm_Kelahiran", "AUTOURUTKK", true),
        m("Data Lahir Ibu", "Frm_Kelahiran", "AUTOURUTKK", true),
        m("Kematian", "Frm_Meninggal", "Proses", true),
        m("Pendatang", "Frm_Pendatang", "Proses", true),
        m("Pendatangnokk", "Frm_Pendatang", "AUTOURUTKK", false),
        m("Bapak Pendatang", "Frm_Pendatang", "AUTOURUTKK", true),
        m("Ibu Pendatang", "Frm_Pendatang", "AUTOURUTKK", true),
    };
    // Only these three modes get their branch here; the others keep an empty one until wire() is
    // called with their text.
    for (Mode& mode : t) {
        if (mode.text == QLatin1String("Master Kependudukan")) {
            mode.branch = masterKependudukan;
            mode.restore = restoreResidentForm;
        } else if (mode.text == QLatin1String("Data Bapak")) {
            mode.branch = [](const Resident& r) { parent(r, true); };
            mode.restore = restoreResidentForm;
        } else if (mode.text == QLatin1String("Data Ibu")) {
            mode.branch = [](const Resident& r) { parent(r, false); };
            mode.restore = restoreResidentForm;
        }
    }
    return t;
}

std::vector<Mode>& table() {
    static std::vector<Mode> t = programModes();
    return t;
}

}  // namespace

const std::vector<Mode>& modes() { return table(); }

const Mode* find(const QString& text) {
    // The pointer leads into the shared table: wire() changes the entry in place, while reset()
    // replaces the vector, after which an earlier pointer must not be used.
    for (const Mode& m : table())
        if (m.text == text) return &m;
    return nullptr;
}

bool isWired(const QString& text) {
    const Mode* m = find(text);
    return m && m->branch;
}

bool wire(const QString& text, Branch branch, Restore restore) {
    for (Mode& m : table()) {
        if (m.text != text) continue;
        // Both functions are replaced together, so leaving out restore drops the one set before.
        m.branch = std::move(branch);
        m.restore = std::move(restore);
        return true;
    }
    return false;
}

namespace {
std::function<void()>& programWiring() {
    static std::function<void()> w;
    return w;
}
}  // namespace

void reset() {
    // The plain table goes in first; wiring run before it would be overwritten.
    table() = programModes();
    if (programWiring()) programWiring()();
}

void setProgramWiring(std::function<void()> wiring) {
    // An empty function ends the wiring for later resets but leaves the branches already in the
    // table.
    programWiring() = std::move(wiring);
    if (programWiring()) programWiring()();
}

}  // namespace agi
