// The forms of the program that the main menu, its toolbars and the other forms reach by name.
// A subsystem's form joins with one line here when it is built; until then the menu items and
// buttons that lead to it stay disabled.
#include "app/Wiring.h"

#include "shell/MenuTargets.h"
#include "platform/ui/Forms.h"
#include "events/Frm_Kelahiran.h"
#include "events/Frm_Pendatang.h"
#include "events/frm_Kelahiranmati.h"
#include "events/Frm_pindah.h"
#include "events/Frm_Meninggal.h"
#include "register/frm_isipendudukktp.h"
#include "settings/SET_DefaPddk.h"
#include "settings/Set_defaultlair.h"
#include "settings/frm_Setbackupfile.h"
#include "settings/frm_setsystem.h"
#include "numbering/frm_setSurat.h"
#include "numbering/frm_atursurat.h"
#include "numbering/LogViews.h"
#include "settings/LookupListForms.h"
#include "register/Frm_IsiPenduduk.h"
#include "register/Agi.h"
#include "common/Layouts.h"
#include "platform/sys/Clock.h"
#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"
#include "letters/Frm_data.h"
#include "letters/LetterMenu.h"
#include "letters/DirectItems.h"
#include "letters/frm_datacerai.h"
#include "letters/Frm_meninggalket.h"
#include "letters/frm_datan.h"
#include "letters/frm_datapergi.h"
#include "shell/Menu_Utama.h"
#include "platform/ui/Dialogs.h"
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include "register/Frm_Rubahfoto.h"
#include "exchange/ImportWindow.h"
#include "exchange/frm_importpnddk.h"
#include "exchange/frm_importsimades.h"
#include "register/Frm_SetingKK.h"
#include "register/Frm_cari.h"
#include "register/frm_Caricepat.h"
#include "family/Frm_RincianKK.h"
#include "reports/FRM_LaporanShow.h"
#include "reports/PeriodReportForms.h"
#include "reports/FRM_KRETING.h"
#include "reports/frm_kreteria.h"
#include "reports/frm_laporan.h"
#include "reports/frm_LAPCHEK.h"
#include "reports/frm_mutasi.h"
#include "reports/frm_exportshow.h"
#include "reports/frm_lapshow.h"
#include "views/Frm_lihatkelahiran.h"
#include "views/frm_lihatlahirmati.h"
#include "views/frm_lihatmati.h"
#include "views/frm_lihatPendatang.h"
#include "views/frm_lihatpindah.h"
#include "views/Frm_Carikata.h"
#include "shell/Frm_Pasword.h"
#include "shell/Frm_aturkunci1.h"
#include "shell/Wellcom.h"
#include "shell/frm_User.h"
#include "shell/frm_setcomapl.h"
#include "books/isi_jornal.h"
#include "books/Frm_IsiPerk.h"
#include "books/Frm_cariperk.h"
#include "books/LedgerDisplay.h"
#include "books/frm_lapbk.h"
#include "books/frm_lapkas.h"
#include "books/BookSettings.h"
#include "voters/FRM_CARITPS.h"
#include "voters/FRM_ISIPENBAR.h"
#include "voters/frm_hapusdpt.h"
#include "voters/frm_isiDPT.h"
#include "accessories/frmAbout.h"
#include "accessories/Telpon.h"
#include "accessories/frm_Kalkulator.h"
#include "accessories/frm_picture.h"
#include "accessories/tanggalan.h"
#include "archive/DocRegisterForms.h"
#include "archive/frm_docseting.h"

namespace appwiring {

namespace {

// Builds the table that turns a form's name into a function opening it, and wires two kinds of
// handler around the resident form. Its letter menu items are connected and enabled one by one,
// and some of them only when the table knows the target form. The residents chosen in the picker
// are handed over under a mode name to a letter form that must still be open. The handlers look up
// their target forms when they run, not when they are wired. The table's names must be in place
// before wireResidentLetters runs, because it asks for them at that moment.
template <class T>
ui::Form* open() {
    // The pointer converts to the base class here, which gives the entries one common function
    // type whatever form they stand for.
    return forms::get<T>();
}

}  // namespace

// The entries hold functions, so building the table creates no form; a form is fetched only when
// its entry is called. The key is what other code passes as plain text, for example "Frm_pindah"
// in wireResidentLetters. A key changed here alone still compiles, but isWired then no longer
// finds it and the item stays off.
menutargets::Table menuTable() {
    return {
        {QStringLiteral("Wellcom"), open<Wellcom>},
        {QStringLiteral("Frm_Pasword"), open<Frm_Pasword>},
        // The accessories.
        {QStringLiteral("frmAbout"), open<frmAbout>},
        {QStringLiteral("tanggalan"), open<tanggalan>},
        {QStringLiteral("Telpon"), open<Telpon>},
        {QStringLiteral("frm_Kalkulator"), open<frm_Kalkulator>},
        {QStringLiteral("frm_picture"), open<frm_picture>},
        // The voter list.
        {QStringLiteral("frm_isiDPT"), open<frm_isiDPT>},
        {QStringLiteral("frm_hapusdpt"), open<frm_hapusdpt>},
        {QStringLiteral("FRM_CARITPS"), open<FRM_CARITPS>},
        {QStringLiteral("FRM_ISIPENBAR"), open<FRM_ISIPENBAR>},
        {QStringLiteral("frm_setcomapl"), open<frm_setcomapl>},
        {QStringLiteral("frm_User"), open<frm_User>},
        {QStringLiteral("Frm_aturkunci1"), open<Frm_aturkunci1>},
        // Entry defaults and system settings.
        {QStringLiteral("SET_DefaPddk"), open<SET_DefaPddk>},
        {QStringLiteral("Set_defaultlair"), open<Set_defaultlair>},
        {QStringLiteral("frm_setsystem"), open<frm_setsystem>},
        {QStringLiteral("frm_setSurat"), open<frm_setSurat>},
        {QStringLiteral("frm_atursurat"), open<frm_atursurat>},
        // Log views.
        {QStringLiteral("frm_log"), open<frm_log>},
        {QStringLiteral("frm_logkusus"), open<frm_logkusus>},
        {QStringLiteral("frm_logp"), open<frm_logp>},
        {QStringLiteral("frm_logdata"), open<frm_logdata>},
        {QStringLiteral("frm_Setbackupfile"), open<frm_Setbackupfile>},
        {QStringLiteral("Frm_IsiPenduduk"), open<Frm_IsiPenduduk>},
        // Resident letters.
        {QStringLiteral("Frm_data"), open<Frm_data>},
        {QStringLiteral("frm_datacerai"), open<frm_datacerai>},
        {QStringLiteral("Frm_meninggalket"), open<Frm_meninggalket>},
        {QStringLiteral("frm_datan"), open<frm_datan>},
        {QStringLiteral("frm_datapergi"), open<frm_datapergi>},
        {QStringLiteral("Frm_SetingKK"), open<Frm_SetingKK>},
        {QStringLiteral("Frm_Rubahfoto"), open<Frm_Rubahfoto>},
        {QStringLiteral("Frm_cari"), open<Frm_cari>},
        {QStringLiteral("frm_Caricepat"), open<frm_Caricepat>},
        // Register events.
        {QStringLiteral("Frm_Kelahiran"), open<Frm_Kelahiran>},
        {QStringLiteral("frm_Kelahiranmati"), open<frm_Kelahiranmati>},
        {QStringLiteral("Frm_Pendatang"), open<Frm_Pendatang>},
        {QStringLiteral("Frm_pindah"), open<Frm_pindah>},
        {QStringLiteral("Frm_Meninggal"), open<Frm_Meninggal>},
        // The NIK candidates, shown by the event forms.
        {QStringLiteral("frm_isipendudukktp"), open<frm_isipendudukktp>},
        // Event list views.
        {QStringLiteral("Frm_lihatkelahiran"), open<Frm_lihatkelahiran>},
        {QStringLiteral("frm_lihatlahirmati"), open<frm_lihatlahirmati>},
        {QStringLiteral("frm_lihatmati"), open<frm_lihatmati>},
        {QStringLiteral("frm_lihatPendatang"), open<frm_lihatPendatang>},
        {QStringLiteral("frm_lihatpindah"), open<frm_lihatpindah>},
        {QStringLiteral("Frm_Carikata"), open<Frm_Carikata>},
        // Family card view.
        {QStringLiteral("Frm_RincianKK"), open<Frm_RincianKK>},
        // Count by criterion and its result window.
        {QStringLiteral("frm_kreteria"), open<frm_kreteria>},
        {QStringLiteral("FRM_LaporanShow"), open<FRM_LaporanShow>},
        {QStringLiteral("frm_laporan"), open<frm_laporan>},
        {QStringLiteral("frm_LAPCHEK"), open<frm_LAPCHEK>},
        // The multi-criteria report.
        {QStringLiteral("FRM_KRETING"), open<FRM_KRETING>},
        {QStringLiteral("frm_exportshow"), open<frm_exportshow>},
        // The data import.
        {QStringLiteral("frm_importpnddk"), open<frm_importpnddk>},
        {QStringLiteral("frm_importshow"), open<frm_importshow>},
        {QStringLiteral("Frm_importdpt"), open<Frm_importdpt>},
        {QStringLiteral("frm_importsimades"), open<frm_importsimades>},
        // Period reports of the event registers.
        {QStringLiteral("frm_lappindah"), open<frm_lappindah>},
        {QStringLiteral("frm_lapmati"), open<frm_lapmati>},
        {QStringLiteral("frm_lapdatang"), open<frm_lapdatang>},
        {QStringLiteral("frm_LapLair"), open<frm_LapLair>},
        {QStringLiteral("frm_laplairmati"), open<frm_laplairmati>},
        // The monthly population report.
        {QStringLiteral("frm_mutasi"), open<frm_mutasi>},
        // The report launcher.
        {QStringLiteral("frm_lapshow"), open<frm_lapshow>},
        // The lookup list forms.
        {QStringLiteral("Set_Kabupaten"), open<Set_Kabupaten>},
        {QStringLiteral("set_Kecamatan"), open<set_Kecamatan>},
        {QStringLiteral("Set_deSa"), open<Set_deSa>},
        {QStringLiteral("set_dukuh"), open<set_dukuh>},
        {QStringLiteral("Set_Gelardpn"), open<Set_Gelardpn>},
        {QStringLiteral("set_gelarblk"), open<set_gelarblk>},
        {QStringLiteral("set_keberadaan"), open<set_keberadaan>},
        {QStringLiteral("set_Melahirkan"), open<set_Melahirkan>},
        {QStringLiteral("set_Penolong"), open<set_Penolong>},
        {QStringLiteral("set_lahiran"), open<set_lahiran>},
        {QStringLiteral("Set_Status"), open<Set_Status>},
        {QStringLiteral("set_agama"), open<set_agama>},
        {QStringLiteral("set_darah"), open<set_darah>},
        {QStringLiteral("set_kerjaan"), open<set_kerjaan>},
        {QStringLiteral("Set_sekolah"), open<Set_sekolah>},
        {QStringLiteral("set_kewargaan"), open<set_kewargaan>},
        {QStringLiteral("set_kelainan"), open<set_kelainan>},
        {QStringLiteral("Set_Suku"), open<Set_Suku>},
        {QStringLiteral("set_posisiku"), open<set_posisiku>},
        {QStringLiteral("Set_Existensi"), open<Set_Existensi>},
        {QStringLiteral("set_tempatmati"), open<set_tempatmati>},
        {QStringLiteral("Set_sebabmati"), open<Set_sebabmati>},
        {QStringLiteral("Set_Carakubur"), open<Set_Carakubur>},
        {QStringLiteral("set_penentumati"), open<set_penentumati>},
        {QStringLiteral("set_alasanpindah"), open<set_alasanpindah>},
        // The village books.
        {QStringLiteral("isi_jornal"), open<isi_jornal>},
        {QStringLiteral("Frm_IsiPerk"), open<Frm_IsiPerk>},
        {QStringLiteral("Frm_cariperk"), open<Frm_cariperk>},
        {QStringLiteral("Frm_Setdigitbuku"), open<Frm_Setdigitbuku>},
        {QStringLiteral("frm_setaperk"), open<frm_setaperk>},
        {QStringLiteral("frm_rencbk"), open<frm_rencbk>},
        {QStringLiteral("Frm_Saldokas"), open<Frm_Saldokas>},
        {QStringLiteral("frm_perkreset"), open<frm_perkreset>},
        // The ledger displays.
        {QStringLiteral("Frm_Dispbkharian"), open<Frm_Dispbkharian>},
        {QStringLiteral("Frm_Dispbkbesar"), open<Frm_Dispbkbesar>},
        {QStringLiteral("Frm_Dispbkbantu"), open<Frm_Dispbkbantu>},
        // The financial reports.
        {QStringLiteral("frm_lapbk"), open<frm_lapbk>},
        {QStringLiteral("frm_lapkas"), open<frm_lapkas>},
        // The document archive.
        {QStringLiteral("frm_docpribadi1"), open<frm_docpribadi1>},
        {QStringLiteral("frm_docpribadi2"), open<frm_docpribadi2>},
        {QStringLiteral("frm_docpribadi3"), open<frm_docpribadi3>},
        {QStringLiteral("frm_docpribadi4"), open<frm_docpribadi4>},
        {QStringLiteral("frm_docpribadi5"), open<frm_docpribadi5>},
        {QStringLiteral("Frm_doccam"), open<Frm_doccam>},
        {QStringLiteral("frm_docund"), open<frm_docund>},
        {QStringLiteral("Frm_DocKwitansi"), open<Frm_DocKwitansi>},
        {QStringLiteral("frm_docusulan"), open<frm_docusulan>},
        {QStringLiteral("Frm_docperdes"), open<Frm_docperdes>},
        {QStringLiteral("frm_docPerijinan"), open<frm_docPerijinan>},
        {QStringLiteral("frm_doclain"), open<frm_doclain>},
        {QStringLiteral("frm_excelhadir"), open<frm_excelhadir>},
        {QStringLiteral("frm_excellain"), open<frm_excellain>},
        {QStringLiteral("Frm_bacaProgram"), open<Frm_bacaProgram>},
        {QStringLiteral("frm_docseting"), open<frm_docseting>},
    };

}

namespace {

// Ties a menu item to a step on the resident form and turns the item on. It adds a connection at
// each call, so an item wired twice for the same form would run its step twice per click.
void connect(QAction* item, Frm_IsiPenduduk& f, std::function<void(Frm_IsiPenduduk&)> run) {
    // Callers pass the result of findChild unchecked, so an item the form does not have is skipped
    // here.
    if (!item) return;
    // The form is also the context object of the connection: Qt drops the connection when the form
    // is destroyed, so the captured reference is not used after that. The step is copied into the
    // handler because the parameter ends with this call.
    QObject::connect(item, &QAction::triggered, &f, [&f, run] { run(f); });
    // An item is enabled only once it has a handler, so a click on an enabled item has something
    // to run.
    item->setEnabled(true);
}

// "Ke&lahiran", "&Pindah Tempat", "Ke&matian": the event forms, for every role but the
// population-only one. Departure and death take the resident's NIK and register number in mode
// "New" before they become active.
void eventItem(Frm_IsiPenduduk& f, QAction* item, const char* target, bool handsOver) {
    // The handler keeps this copy of the name and looks the form up again at each click.
    const QString name = QString::fromLatin1(target);
    if (!item || !menutargets::isWired(name)) return;   // stays off until its form is built
    connect(item, f, [name, handsOver](Frm_IsiPenduduk& r) {
        // The role is read at the click and not at wiring time, so the item itself stays enabled
        // for the population-only role and answers with the message. The return comes before
        // anything is read or closed, which leaves the resident form as it was.
        if (Menu_Utama* m = forms::find<Menu_Utama>(); m && m->residentOnly()) {
            ui::msgBox(QStringLiteral("Maaf, tidak memiliki hak liciensy"), ui::OK | ui::Critical,
                       QStringLiteral("ERROR USER"));
            return;
        }
        // Both numbers are copied out before r.unload() can run, so the hand-over does not depend
        // on the resident form's boxes still being there.
        const QString ktp = r.txt_KTP->text();
        const QString induk = r.txt_Induk->text();
        // A birth concerns a person not yet in the register, so nothing is handed over: the
        // resident form is closed first and the event form then opens without these numbers.
        if (!handsOver) {
            r.unload();
            if (ui::Form* t = menutargets::get(name)) t->show();
            return;
        }
        // Here the target is fetched before the resident form is closed. If there is none, the
        // handler stops and the resident stays on screen.
        ui::Form* t = menutargets::get(name);
        if (!t) return;
        // Only the base type of the form is known here, so its widgets are found by object name,
        // and one that a form lacks is passed over. The mode is written first, then the NIK, then
        // the register number, and the form is shown only after all three.
        if (auto* l = t->findChild<QLabel*>(QStringLiteral("l_kode"))) l->setText(QStringLiteral("New"));
        if (auto* e = t->findChild<QLineEdit*>(QStringLiteral("txt_KTP"))) e->setText(ktp);
        if (auto* e = t->findChild<QLineEdit*>(QStringLiteral("txt_Induk"))) e->setText(induk);
        t->show();
        // Closing the resident form is the last step, when its values have been passed on and the
        // event form is already shown.
        r.unload();
    });
}

}  // namespace

// Wires one resident form, so it belongs to the setup of each new form and should run once for it.
// The items come from three sources: the dialog entries of the letter menu, two items with
// handlers of their own, and items that depend on a form from the table.
void wireResidentLetters(Frm_IsiPenduduk& f) {
    for (const lettermenu::DialogEntry& e : lettermenu::dialogEntries()) {
        // The entry's text serves twice: as the object name of the menu item and as the name given
        // to lettermenu::open. The two must therefore stay the same. An item not found gives null,
        // which connect ignores.
        QAction* item = f.findChild<QAction*>(e.item);
        const QString name = e.item;
        connect(item, f, [name](Frm_IsiPenduduk& r) { lettermenu::open(r, name); });
    }
    // "Keterangan Wali &Hakim": made at once, without the dialog.
    connect(f.sur1035a, f, [](Frm_IsiPenduduk& r) { r.sur1035a_Click(); });
    // "Surat Permohonan &Cerai".
    connect(f.sur5001, f, [](Frm_IsiPenduduk& r) { frm_datacerai::sur5001_Click(r); });
    // Items whose forms belong to other parts of the program: offered once those are built.
    const auto byTarget = [&f](QAction* item, const char* target, void (*run)(ui::Form&)) {
        // The check is made once, during wiring. A target that becomes known later does not enable
        // the item on a form already wired. The handler stored by connect captures only the
        // function pointer, so it does not depend on this local helper after the function returns.
        if (menutargets::isWired(QString::fromLatin1(target)))
            connect(item, f, [run](Frm_IsiPenduduk& r) { run(r); });
    };
    // The name must match a key of the table, while the function after it does the work; the name
    // serves only for the check.
    byTarget(f.snmn_st, "frm_datan", directitems::snmn_st);
    byTarget(f.sur1020, "Frm_meninggalket", directitems::sur1020);
    byTarget(f.skb_st, "frm_datapergi", directitems::skb_st);
    // The last argument decides the order of the click: with false the resident form closes first
    // and nothing is passed, with true the event form is filled and shown before the resident form
    // closes.
    eventItem(f, f.sur1ap1, "Frm_Kelahiran", false);
    eventItem(f, f.sur1ap2, "Frm_pindah", true);
    eventItem(f, f.sur1ap3, "Frm_Meninggal", true);
}

}  // namespace appwiring

// ---- picker hand-overs into the letter forms


namespace appwiring {

namespace {

namespace P = Penduduk;

// The letter form of a mode, when it is still open; otherwise the hand-over is refused with a
// message (a form made anew would hold the person but not its letter).
template <class T>
T* openLetterForm(const char* what) {
    // Uses find and not get, so that no form is created. A form that exists but is hidden counts
    // as closed too.
    T* f = forms::find<T>();
    if (f && f->isVisible()) return f;
    // The text passed in is the Indonesian name of the form and replaces %1 at the start of the
    // message. The user has been told by the time null is returned, so callers just stop.
    ui::msgBox(QStringLiteral("%1 sudah ditutup: data penduduk tidak dipindahkan.").arg(QString::fromUtf8(what)),
               ui::OK | ui::Exclamation);
    return nullptr;
}

// Writes values into the numbered boxes of the open letter dialog. Each pair is a row and its
// text, and the row must be from 1 to 6. Boxes whose row is not listed keep what they hold.
void toDialog(const agi::Resident& r, const std::vector<std::pair<int, QString>>& rows) {
    Frm_data* d = openLetterForm<Frm_data>("Formulir data surat");
    if (!d) return;
    QLineEdit* boxes[] = {d->tpas1, d->tpas2, d->tpas3, d->tpas4, d->tpas5, d->tpas6};
    // Rows count from 1 and the array from 0: row 4 goes to boxes[3], which is tpas4.
    for (const auto& [row, value] : rows) boxes[row - 1]->setText(value);
    d->show();
}

// Fills one parent's half of the birth letter: the father uses tpas1 and tpas2, the mother tpas3
// and tpas4. The other half is not touched, so the parents can be chosen in either order.
void parentOfBirth(const agi::Resident& r, bool father) {
    Frm_data* d = forms::find<Frm_data>();
    if (!d || !d->isVisible()) {
        // Called for its message alone: the condition above is the one it tests itself, so its
        // result is null here and can be dropped.
        openLetterForm<Frm_data>("Formulir data surat");
        return;
    }
    (father ? d->tpas1 : d->tpas3)->setText(r.birthLine());
    (father ? d->tpas2 : d->tpas4)->setText(r.text(P::Pekerjaan));
    // The address and NIK of the parent have their boxes on the resident form, not in the dialog.
    // If that form is not open, they are left out and the dialog is still filled.
    if (Frm_IsiPenduduk* f = forms::find<Frm_IsiPenduduk>()) {
        (father ? f->txt_alamatbpk : f->txt_alamatibu)->setText(r.addressLine());
        (father ? f->txt_ktpbpk : f->txt_ktpibu)->setText(r.text(P::KTP));
    }
    d->show();
}

// Fills one side of the divorce application, the boxes ending in 1 for the husband and in 2 for
// the wife. Religion and occupation go in through setEditText, so a value that is not in the box's
// list is shown as well.
void spouse(const agi::Resident& r, bool husband) {
    frm_datacerai* f = openLetterForm<frm_datacerai>("Formulir permohonan cerai");
    if (!f) return;
    QLineEdit* nama = husband ? f->txt_nama1 : f->txt_nama2;
    nama->setText(r.nameWithTitles());
    (husband ? f->TXT_NIK1 : f->TXT_NIK2)->setText(r.text(P::KTP));
    (husband ? f->txt_agama1 : f->txt_agama2)->setEditText(r.text(P::Agama));
    // The date starts out invalid and stays so when the row is too short to have the column. A
    // value that is a date is taken directly; anything else is read as ISO text such as
    // 1980-05-17, and text of another form leaves the date invalid.
    QDate born;
    if (P::TanggalLahir < int(r.row.size())) {
        const QVariant v = r.row[P::TanggalLahir];
        born = v.typeId() == QMetaType::QDate ? v.toDate() : QDate::fromString(r.text(P::TanggalLahir), Qt::ISODate);
    }
    // The number is the difference of the calendar years, 44 for 1980 and 2024. Without a valid
    // date it is an empty text, and the birth line then ends in " / " with nothing after it.
    const QString age = born.isValid()
                            ? text::formatNumber(sys::today().year() - born.year(), QStringLiteral("#,#"))
                            : QString();
    (husband ? f->txt_ttl1 : f->txt_ttl2)->setText(r.birthLine() + QStringLiteral(" / ") + age);
    (husband ? f->txt_kerja1 : f->txt_kerja2)->setEditText(r.text(P::Pekerjaan));
    (husband ? f->txt_alamat1 : f->txt_alamat2)->setText(r.addressLine());
    // A hit of the word search leaves the family-card boxes as they are.
    if (!r.fromWordSearch) {
        // The card number goes into the chosen person's own box; the other box is only read, for
        // the comparison below.
        QLineEdit* mine = husband ? f->txt_nokk1 : f->txt_nokk2;
        QLineEdit* other = husband ? f->txt_nokk2 : f->txt_nokk1;
        mine->setText(r.text(P::NoKK));
        // The notice needs a number on the other side, so the first spouse chosen raises none
        // while the other box is empty. With 111 in one box and 222 in the other it appears; with
        // 111 in both it does not. It only informs: both numbers stay and the form is shown
        // afterwards.
        if (!other->text().isEmpty() && other->text() != mine->text())
            ui::msgBox(QStringLiteral("Wah wah apa gak tinggal satu kluarga looooo"), ui::OK);
    }
    f->show();
    // The focus is set after the form is shown and goes to the name just filled, so the user
    // continues on that spouse's side.
    nama->setFocus();
}

}  // namespace

// Registers one handler per picker mode. The mode text is the key under which the picker finds the
// handler, so it must match the text used where the picker is opened. The handlers capture nothing
// and find their form at the time of the hand-over.
void wirePickerLetters() {
    agi::wire(QStringLiteral("Surketlaira"), [](const agi::Resident& r) { parentOfBirth(r, true); });
    agi::wire(QStringLiteral("Surketlairi"), [](const agi::Resident& r) { parentOfBirth(r, false); });
    // The row numbers follow the order of the boxes in this letter's dialog. Only four are filled;
    // tpas5 and tpas6 keep their content.
    agi::wire(QStringLiteral("Ketsekolah"), [](const agi::Resident& r) {
        toDialog(r, {{1, r.nameWithTitles()}, {2, r.birthLine()}, {3, r.text(P::Agama)}, {4, r.addressLine()}});
    });
    // The same six values as for "WaliN" but in another order: the NIK is in row 2 here and in row
    // 6 there. The lists cannot be shared or swapped.
    agi::wire(QStringLiteral("imuniSasi"), [](const agi::Resident& r) {
        toDialog(r, {{1, r.nameWithTitles()}, {2, r.text(P::KTP)}, {3, r.birthLine()}, {4, r.text(P::Agama)},
                     {5, r.text(P::Pekerjaan)}, {6, r.addressLine()}});
    });
    agi::wire(QStringLiteral("WaliN"), [](const agi::Resident& r) {
        toDialog(r, {{1, r.nameWithTitles()}, {2, r.birthLine()}, {3, r.text(P::Agama)}, {4, r.text(P::Pekerjaan)},
                     {5, r.addressLine()}, {6, r.text(P::KTP)}});
    });
    // The flag picks the side: CERAI1 fills the husband's boxes, CERAI2 the wife's.
    agi::wire(QStringLiteral("CERAI1"), [](const agi::Resident& r) { spouse(r, true); });
    agi::wire(QStringLiteral("CERAI2"), [](const agi::Resident& r) { spouse(r, false); });
}

}  // namespace appwiring
