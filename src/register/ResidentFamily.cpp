// The resident form's way to the family card of the resident shown, and its identity-card
// application.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "common/KtpApplication.h"
#include "platform/office/MergeRecord.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"
#include "register/Frm_IsiPenduduk.h"
#include "register/ResidentMenus.h"
#include "shell/MenuTargets.h"
#include "shell/Menu_Utama.h"

namespace residentmenu {

void lihatKk(Frm_IsiPenduduk& f) {
    Menu_Utama* m = Frm_IsiPenduduk::menu();
    // Closing the view brings this form back.
    if (m) m->dt_logTag = QStringLiteral("dt_log");
    const QString name = QStringLiteral("Frm_RincianKK");
    if (f.txt_nokk->text().isEmpty() || f.txt_Induk->text().isEmpty() ||
        f.TXT_NAMA->text().isEmpty()) {
        // Nobody to take the card from: the view asks for the number itself.
        if (ui::Form* kk = menutargets::get(name)) kk->show();
        return;
    }
    // A view still showing a card is closed first, so the card below is the only one.
    if (ui::Form* open = forms::findNamed("Frm_RincianKK")) {
        auto* l = open->findChild<QLabel*>(QStringLiteral("l_inde"));
        if (l && !l->text().isEmpty()) open->unload();
    }
    const QString noKK = f.txt_nokk->text();
    // This form goes first (the view's closing shows it again). The resident-only role keeps
    // it loaded, hidden: its closing would end the program.
    if (m && m->residentOnly())
        f.hide();
    else
        f.unload();
    ui::Form* kk = menutargets::get(name);
    if (!kk) return;
    if (auto* l = kk->findChild<QLabel*>(QStringLiteral("l_inde"))) l->setText(noKK);
    kk->show();
    QMetaObject::invokeMethod(kk, "RinciKK", Qt::DirectConnection);
}

void surkp1_Click(Frm_IsiPenduduk& f) {
    ktp::Applicant a;
    a.induk = f.txt_Induk->text();
    a.nik = f.txt_KTP->text();
    a.noKK = f.txt_nokk->text();
    a.nama = f.TXT_NAMA->text();
    a.tempatLahir = f.txt_tempatlhr->currentText();
    a.tanggalLahir = f.txt_tgllhr->value();
    a.kelamin = f.txt_kelamin->currentText();
    a.darah = f.txt_darah->currentText();
    a.agama = f.txt_agama->currentText();
    a.status = f.txt_status->currentText();
    a.alamat = f.TXT_ALAMAT->text();
    a.rt = f.txt_rt->currentText();
    a.rw = f.txt_rw->currentText();
    a.dukuh = f.txt_dukuh->currentText();
    a.pendidikan = f.txt_pendidikan->currentText();
    a.pekerjaan = f.txt_pekerjaan->currentText();
    // The application is recorded first; the block and the blank follow only a stored row.
    if (!ktp::record(a)) return;
    Menu_Utama* m = Frm_IsiPenduduk::menu();
    ktp::Region region;
    if (m) region = {m->sys_kab, m->sys_kec, m->sys_desa};
    office::MergeRecord block;
    if (!ktp::writeBlock(a, region, &block)) return;
    if (ktp::handOver(block) == ktp::HandOver::BlankForm && m)
        m->setFormState(ui::WindowState::Minimized);
}

}  // namespace residentmenu
