/*
 * Takes the resident's data from the boxes of one form and puts it into dialogs fetched through
 * menutargets::get. Controls are found by object name on both sides, so the forms need no
 * knowledge of each other's classes, but a renamed control is no longer found. An item whose
 * target cannot be fetched ends there without a message. The marriage and travel items refuse to
 * go on until a resident is shown.
 */
#include "letters/DirectItems.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>

#include "common/LetterProducers.h"
#include "letters/LetterMenu.h"
#include "platform/text/Dates.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "shell/MenuTargets.h"
#include "shell/Menu_Utama.h"

namespace directitems {

namespace {

QString text(const ui::Form& f, const char* name) { return lettermenu::boxText(f, name); }

// Only the first letter counts, in either case: "Laki-laki" and "l" are male, and an empty box is
// not.
bool male(const ui::Form& resident) {
    return text(resident, "txt_kelamin").left(1).toUpper() == QLatin1String("L");
}

}  // namespace

bool setBoxText(ui::Form& form, const char* name, const QString& value) {
    const QString n = QString::fromLatin1(name);
    if (auto* e = form.findChild<QLineEdit*>(n)) {
        e->setText(value);
    } else if (auto* c = form.findChild<QComboBox*>(n)) {
        c->setEditText(value);
    } else if (auto* l = form.findChild<QLabel*>(n)) {
        l->setText(value);
    } else if (auto* g = form.findChild<QGroupBox*>(n)) {
        g->setTitle(value);
    } else {
        return false;
    }
    return true;
}

// For a status of KAWIN or NIKAH the clerk must confirm first; only then is the box for the former
// spouse enabled and labelled, with the wife's wording for a man. Any other answer than Yes ends
// the item before a letter is begun.
void snmn_st(ui::Form& resident) {
    const QString status = text(resident, "txt_status").toUpper();
    const bool man = male(resident);
    ui::Form* datan = nullptr;
    if (status == QLatin1String("KAWIN") || status == QLatin1String("NIKAH")) {
        if (ui::msgBox(QStringLiteral("Masak sih mau kawin lagi....?\nCek Status ") + text(resident, "TXT_NAMA"),
                       ui::YesNo, QStringLiteral("Chek data")) != ui::Answer::Yes)
            return;
        datan = menutargets::get(QStringLiteral("frm_datan"));
        if (!datan) return;
        if (auto* box = datan->findChild<QWidget*>(QStringLiteral("txt_suami"))) box->setEnabled(true);
        setBoxText(*datan, "Label29", man ? QStringLiteral("Nama Istri yg dulu") : QStringLiteral("Nama Suami yg dulu"));
    }
    if (!lettermenu::residentShown(resident)) {
        ui::msgBox(QStringLiteral("Siapa lo yang mau Nikah?"), ui::OK | ui::Critical, QStringLiteral("Kesalahan"));
        return;
    }
    // Direct connections run both methods to their end before the dialog is fetched and filled.
    QMetaObject::invokeMethod(&resident, "beginLetter", Qt::DirectConnection);
    QMetaObject::invokeMethod(&resident, "isiword", Qt::DirectConnection);
    if (!datan) datan = menutargets::get(QStringLiteral("frm_datan"));
    if (!datan) return;
    datan->show();
    Menu_Utama* m = forms::find<Menu_Utama>();
    // Without an open main menu each term is empty, and the blanks around it stay in the address.
    const auto term = [m](bool panel, int n) { return m ? (panel ? m->panel(n) : m->toolbar4(n)) : QString(); };
    const QChar b = QLatin1Char(' ');
    // With RT 2 and RW 5 the address starts "RT2/5", followed by a term before each of hamlet,
    // village, district and regency.
    const QString alamat = QStringLiteral("RT") + text(resident, "txt_rt") + QLatin1Char('/') + text(resident, "txt_rw") +
                           b + term(true, 13) + b + text(resident, "txt_dukuh") + b + term(false, 1) + b +
                           text(resident, "txt_desa") + b + term(false, 3) + b + text(resident, "txt_kecamatan") +
                           b + term(false, 6) + b + text(resident, "txt_kabupaten");
    setBoxText(*datan, "txt_nama1", text(resident, "TXT_NAMA"));
    setBoxText(*datan, "txt_agama1", text(resident, "txt_agama"));
    setBoxText(*datan, "txt_alamat1", alamat);
    setBoxText(*datan, "txt_kerja1", text(resident, "txt_pekerjaan"));
    // Without a valid birth date the place is not written either; the box keeps what it had.
    if (auto* born = resident.findChild<ui::DatePicker*>(QStringLiteral("txt_tgllhr")); born && born->value().isValid())
        setBoxText(*datan, "txt_ttl1", text(resident, "txt_tempatlhr") + QStringLiteral(", ") +
                                           text::format(born->value(), QStringLiteral("dd mmmm yyyy")));
    // The frame titles are replaced for a man only; otherwise the dialog's own titles stand.
    if (man) {
        setBoxText(*datan, "Frame1", QStringLiteral("DATA CALON PENGANTIN PUTRA"));
        setBoxText(*datan, "Frame2", QStringLiteral("DATA BAPAK CALON PENGANTIN PUTRA"));
        setBoxText(*datan, "Frame3", QStringLiteral("DATA IBU CALON PENGANTIN PUTRA"));
        setBoxText(*datan, "Frame4", QStringLiteral("DATA CALON PENGANTIN PUTRI"));
    }
}

void sur1020(ui::Form&) {
    ui::Form* f = menutargets::get(QStringLiteral("Frm_meninggalket"));
    if (!f) return;
    f->show();
    f->setProperty("dt_agamaTag", QStringLiteral("penduduk"));
}

void skb_st(ui::Form& resident) {
    if (!lettermenu::residentShown(resident)) {
        ui::msgBox(QStringLiteral("Data belum diisikan"), ui::OK | ui::Critical, QStringLiteral("Kesalahan"));
        return;
    }
    ui::Form* f = menutargets::get(QStringLiteral("frm_datapergi"));
    if (!f) return;
    // The traveller's card and the letter key are there before the dialog first activates.
    f->setProperty("dt_pendudukTag", text(resident, "txt_nokk"));
    setBoxText(*f, "l_index", QStringLiteral("Pergi"));
    f->setCaption(QStringLiteral("Surat Keterangan Bepergian"));
    f->show();
    const QString code = letterproducers::indexCode(7);
    // A null code leaves the resident's l_surset as it was, while an empty code that is not null
    // would overwrite it.
    if (!code.isNull()) setBoxText(resident, "l_surset", code);
}

}  // namespace directitems
