/*
 * Decides whether a click on the photo or the signature may attach a picture at once or has to
 * pass the password gate first. Both clicks ask withoutGate; a yes leads straight to attach, a no
 * opens the gate with a code that tells photo from signature. attach checks the boxes and the
 * target path before it opens the picture browser.
 */
#include "register/ResidentPhoto.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "common/Layouts.h"
#include "common/Lists.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "register/Frm_IsiPenduduk.h"
#include "shell/Frm_Pasword.h"
#include "shell/PictureBrowser.h"

namespace residentphoto {
namespace {

const QString kTitle = QStringLiteral("Seting Photo");

// A resident with this register number or NIK is in the register.
bool onFile(const QString& induk, const QString& ktp) {
    try {
        auto d = db::Database::open(sys::mapPath(QString::fromLatin1(dbfile::Penduduk)));
        const QString t = QString::fromLatin1(Penduduk::Table);
        // An empty number is not looked up, so a blank box cannot match rows whose own number is
        // blank. The NIK is tried only when the register number found nobody.
        if (!induk.isEmpty() && d->count(t, db::Criteria::eq(Penduduk::NoInduk, induk)) > 0)
            return true;
        return !ktp.isEmpty() && d->count(t, db::Criteria::eq(Penduduk::KTP, ktp)) > 0;
    } catch (const std::exception&) {
        return true;   // unknown: ask the gate
    }
}

void askGate(const QString& code) {
    auto* gate = forms::get<Frm_Pasword>();
    gate->show();
    gate->l_index->setText(code);
}

void attach(Frm_IsiPenduduk& f, Kind kind) {
    const bool photo = kind == Kind::Photo;
    // Only the name and the register number are tested here; an unusable folder, file name or kind
    // shows as an empty target below, with the reason in why.
    if (f.TXT_NAMA->text().isEmpty() || f.txt_Induk->text().isEmpty()) {
        ui::msgBox(photo ? QStringLiteral("Isikan data yang potonya akan dipanggil")
                         : QStringLiteral("Isikan data yang tanda tangannyanya akan dipanggil"),
                   ui::Critical, kTitle);
        return;
    }
    QString why;
    const QString target = targetPath(f.txt_folder->text(),
                                      photo ? f.txt_file->text() : f.txt_ttd->text(),
                                      photo ? f.txt_exe->currentText() : f.txt_ettd->currentText(),
                                      fileKinds(), &why);
    if (target.isEmpty()) {
        ui::msgBox(why, ui::Critical, kTitle);
        return;
    }
    // The picture browser copies the chosen file to the checked target and sets the box.
    picturebrowser::open(photo ? QStringLiteral("foto") : QStringLiteral("ttd"), target);
}

}  // namespace

// Read afresh on each click, from the cheapest test to the dearest: PENDUDUK is opened only when
// neither mode applies and dt_catatanTag is "1". A register that cannot be read counts as holding
// the resident, so the gate is asked.
bool withoutGate(Frm_IsiPenduduk& f) {
    const QString mode = f.l_kode->text();
    if (mode == QLatin1String("DataAwal")) return true;
    // Without the isEmpty test, an unset gantikkInduk would equal an empty txt_Induk and skip the
    // gate.
    if (mode == QLatin1String("gantikk") && !f.gantikkInduk.isEmpty() &&
        f.txt_Induk->text() == f.gantikkInduk)
        return true;
    // A new entry may attach at once, unless its numbers are those of a resident on file.
    return f.dt_catatanTag == QLatin1String("1") &&
           !onFile(f.txt_Induk->text(), f.txt_KTP->text());
}

void Image1_Click(Frm_IsiPenduduk& f) {
    if (withoutGate(f)) setpoto(f);
    else askGate(QStringLiteral("foto1"));
}

void Image2_Click(Frm_IsiPenduduk& f) {
    if (withoutGate(f)) setttd(f);
    else askGate(QStringLiteral("ttd1"));
}

// Neither this nor setttd asks withoutGate again: whoever calls them must have settled that
// already.
void setpoto(Frm_IsiPenduduk& f) { attach(f, Kind::Photo); }

void setttd(Frm_IsiPenduduk& f) { attach(f, Kind::Signature); }

}  // namespace residentphoto
