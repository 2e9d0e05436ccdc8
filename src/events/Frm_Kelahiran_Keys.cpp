// The birth form: the keyboard flow, the parent and reporter look-ups, the family-card offer,
// the witness prompts, the pickers and their hand-overs.

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/Layouts.h"
#include "common/Numbering.h"
#include "events/EventKeys.h"
#include "events/EventStep.h"
#include "events/Frm_Kelahiran.h"
#include "events/OrangTua.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "platform/text/Dates.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Keys.h"
#include "shell/MenuTargets.h"
#include "shell/Menu_Utama.h"

using events::step;

namespace {

namespace P = Penduduk;

using events::isBack;
using events::isEnter;
using events::isForward;

using orangtua::field;

using orangtua::dateText;
using orangtua::fullName;

}  // namespace



// ---------------------------------------------------------------------------------------------
// Keyboard flow

void Frm_Kelahiran::wireKeys() {
    // A key release acts only in the box where that key went down (ui::pressedIn).

    const auto onEnter = [](QWidget* box, std::function<void()> action) {
        // The action is copied into the handler, so it outlives this function's locals. Characters
        // other than Enter have no effect here.
        ui::KeyHandlers::of(box)->onKeyPress([action](QChar& ch) {
            if (isEnter(ch)) action();
        });
    };
    // Both box pointers are read while the chain is being wired and then copied into the handler.
    // The controls start out as nullptr in the class, so they must have been created before
    // wireKeys runs.
    const auto chain = [&](QWidget* box, QWidget* next) {
        onEnter(box, [this, next] { moveFocus(next); });
    };

    onEnter(txt_Induk, [this] { autoInduk(); });
    onEnter(txt_KTP, [this] {
        // Only an empty register number is filled here. One that was typed or proposed earlier
        // stays as it is.
        if (txt_Induk->text().isEmpty()) autoInduk();
        moveFocus(txt_nama);
    });
    // There is no Enter test on the press: each character typed runs the check, so the message
    // comes back until both numbers are filled.
    ui::KeyHandlers::of(txt_nama)
        ->onKeyPress([this](QChar&) { namaWarning(); })
        ->onKeyUp([this](int& key, int) {
            // Enter in txt_KTP moves the focus here on the press, so its release arrives in this
            // box. Without this test, a release that counts as forward would run straight on to
            // txt_tempatlhr and skip the name.
            if (!ui::pressedIn(txt_nama, key)) return;
            if (isForward(key)) {
                moveFocus(txt_tempatlhr);
                // Only the forward key changes the box to capitals. saveRows capitalises the name
                // again for the birth and resident rows, so a name left by mouse is stored the
                // same way there; the witness row and the letter take the box as it stands.
                txt_nama->setText(txt_nama->text().toUpper());
            } else if (isBack(key)) {
                moveFocus(txt_KTP);
            }
        });
    chain(txt_tempatlhr, txt_tgllhr);
    chain(c_kelahiran, c_anakke);
    chain(c_anakke, c_bersalin);
    chain(c_bersalin, c_penolong);
    chain(c_penolong, txt_noakte);
    chain(txt_noakte, txt_anak);
    chain(txt_anak, txt_dukuh);
    onEnter(txt_dukuh, [this] { ruDukuh(); });
    onEnter(txt_rw, [this] { ruRw(); });
    chain(txt_rt, txt_alamat);
    chain(txt_alamat, txt_darah);
    chain(txt_darah, txt_pekerjaan);
    chain(txt_pekerjaan, txt_tempatkerja);
    chain(txt_tempatkerja, txt_status);
    chain(txt_status, txt_nostatus);
    chain(txt_pendidikan, txt_pelapor);
    chain(txt_tempatdidik, txt_agama);
    chain(txt_agama, txt_suku);
    chain(txt_suku, txt_kelamin);
    // Enter acts on the press and moves the focus away, so its release goes to txt_warga and does
    // not raise the message below. A key that is both pressed and released in this box does raise
    // it.
    ui::KeyHandlers::of(txt_kelamin)
        ->onKeyPress([this](QChar& ch) {
            if (!isEnter(ch)) return;
            quickKTP();
            moveFocus(txt_warga);
        })
        ->onKeyUp([this](int& key, int) {
            if (!ui::pressedIn(txt_kelamin, key)) return;
            ui::msgBox(QStringLiteral("Pilih dengan Klik aza"), ui::Critical | ui::OKOnly,
                       QStringLiteral("Informasi"));
        });
    chain(txt_warga, txt_nosbkri);
    chain(txt_nosbkri, txt_kelainan);
    chain(txt_kelainan, txt_indukbpk);

    wireParentKeys();
    onEnter(txt_namabpk, [this] { parentNameEnter(true); });
    onEnter(txt_namaibu, [this] { parentNameEnter(false); });
    chain(txt_wargabpk, txt_tempatbpk);
    chain(txt_tempatbpk, txt_tanggalbpk);
    onEnter(txt_tanggalbpk, [this] { parentDateEnter(txt_tanggalbpk, txt_alamatbpk); });
    chain(txt_alamatbpk, txt_indukibu);
    chain(txt_wargaibu, txt_tempatibu);
    chain(txt_tempatibu, txt_tanggalibu);
    onEnter(txt_tanggalibu, [this] { parentDateEnter(txt_tanggalibu, txt_alamatibu); });
    chain(txt_alamatibu, txt_nokk);
    // The order depends on the card number, so it is requested again at each Enter in this box,
    // before the focus reaches txt_urutkk.
    onEnter(txt_nokk, [this] {
        AUTOURUTKK();
        moveFocus(txt_urutkk);
    });
    // Here the order is requested only when the box is empty, so one that was typed or chosen
    // survives Enter.
    onEnter(txt_urutkk, [this] {
        if (txt_urutkk->currentText().isEmpty()) AUTOURUTKK();
        moveFocus(txt_posisi);
    });
    // Any key press in this box enables the buttons; Enter additionally moves on. The "NoSave"
    // test keeps Simpan from being switched on again here after a written save, which would let
    // the same child be saved twice.
    ui::KeyHandlers::of(txt_posisi)->onKeyPress([this](QChar& ch) {
        if (isEnter(ch)) moveFocus(txt_nikpelapor);
        Command5->setEnabled(true);
        if (l_kode->text() != QLatin1String("NoSave")) Simpan->setEnabled(true);
    });

    // Forward and back keys do the same thing: both run the look-up, which ends by moving the
    // focus to txt_pelapor.
    ui::KeyHandlers::of(txt_nikpelapor)->onKeyUp([this](int& key, int) {
        if (ui::pressedIn(txt_nikpelapor, key) && (isForward(key) || isBack(key))) reporterLookup();
    });
    onEnter(txt_pelapor, [this] {
        moveFocus(txt_hubpelapor);
        txt_pelapor->setText(txt_pelapor->text().toUpper());
    });
    ui::KeyHandlers::of(txt_hubpelapor)->onKeyUp([this](int& key, int) {
        if (ui::pressedIn(txt_hubpelapor, key) && isForward(key)) moveFocus(txt_niksaksi1);
    });
    // One row per witness box with its forward and back targets. A null back target means the back
    // key moves nowhere from that box.
    struct W { QLineEdit* box; QWidget* next; QWidget* back; };
    const W witnesses[] = {{txt_niksaksi1, txt_namasaksi1, nullptr},
                           {txt_namasaksi1, txt_niksaksi2, txt_niksaksi1},
                           {txt_niksaksi2, txt_namasaksi2, txt_namasaksi1},
                           {txt_namasaksi2, Simpan, txt_niksaksi2}};
    // Each handler captures its row by value because the table is local to this function. Every
    // accepted key release first asks for the reporter's missing details, and only then moves the
    // focus.
    for (const W& w : witnesses)
        ui::KeyHandlers::of(w.box)->onKeyUp([this, w](int& key, int) {
            if (!ui::pressedIn(w.box, key)) return;
            LAP_kOSONG();
            if (isForward(key)) moveFocus(w.next);
            else if (isBack(key) && w.back) moveFocus(w.back);
        });
}

// Either number being empty is enough for the message. It does not cancel the key, so the
// character still reaches the name.
void Frm_Kelahiran::namaWarning() {
    if (!txt_Induk->text().isEmpty() && !txt_KTP->text().isEmpty()) return;
    ui::msgBox(QStringLiteral("Nomor induk dan KTP harus diisi"), ui::Critical | ui::OKOnly,
               QStringLiteral("PERINGATAN"));
}

// ---------------------------------------------------------------------------------------------
// Parents

// The mother's marriage-letter number comes with her.
void Frm_Kelahiran::parentWritten(bool bapak, const std::vector<QVariant>& row) {
    // A father's row leaves the stored number untouched. Simpan_Click quotes it when it refuses
    // the marriage date.
    if (!bapak) dt_keteranganTag = field(row, P::NoStatus);
}

// A parent found by a look-up: the order in the family card before the card is offered.
void Frm_Kelahiran::parentFound(bool) { step([&] { AUTOURUTKK(); }); }

// A parent handed over by the picker: the order in the family card the child now has.
void Frm_Kelahiran::parentHandedOver() { AUTOURUTKK(); }

// The card number travels through a property of Frame2 so that infokkbpk and infokkibu, which take
// no card argument, can run the same offer.
void Frm_Kelahiran::offerParentKK(bool bapak, const QString& parentKK, orangtua::KKOffer from) {
    Frame2->setProperty("kk", parentKK);
    offerKK(bapak, from);
}

// The found parent's card waits in Frame2's "kk" until the offer has been made.
void Frm_Kelahiran::offerKK(bool bapak, orangtua::KKOffer from) {
    const QString parent = Frame2->property("kk").toString();
    const QString prefix = seting(Setingan::AwalanKK);
    // The frame shows the parent's card while the question about it is asked; a card taken
    // or kept without a question leaves the frame as it is.
    const bool asks = txt_nokk->text() != prefix && txt_nokk->text() != parent;
    // With prefix 33, a box holding just 33 asks nothing, and neither does one already holding the
    // parent's number. A box holding 3301 against a parent's 3302 does ask, with 3302 as the frame
    // title until the offer returns.
    if (asks) Frame2->setTitle(parent);
    orangtua::offerKK(bapak, txt_nokk, parent, prefix, from);
    if (asks) Frame2->setTitle(QString());
    // Emptied so that a later offer cannot pick up the card of a parent found earlier.
    Frame2->setProperty("kk", QString());
}

void Frm_Kelahiran::infokkbpk() { offerKK(true); }
void Frm_Kelahiran::infokkibu() { offerKK(false); }

// Capitalises the parent's name and, when that parent has no register number yet, opens the quick
// search with the name filled in.
void Frm_Kelahiran::parentNameEnter(bool bapak) {
    QLineEdit* nama = bapak ? txt_namabpk : txt_namaibu;
    moveFocus(bapak ? txt_wargabpk : txt_wargaibu);
    nama->setText(nama->text().toUpper());
    // A filled register number means the parent is already identified, so no search is opened.
    if (!(bapak ? txt_indukbpk : txt_indukibu)->text().isEmpty()) return;
    step([&] {
        ui::Form* quick = menutargets::get(QStringLiteral("frm_Caricepat"));
        if (!quick) return;
        quick->show();
        if (auto* t = quick->findChild<QLineEdit*>(QStringLiteral("Text1"))) t->setText(nama->text());
        if (auto* b = quick->findChild<QPushButton*>(QStringLiteral("Command1"))) b->setEnabled(false);
        quick->setProperty("Data1Tag", QStringLiteral("mati"));
        // The method is called by name because only the general form type is known here. The
        // direct connection runs it before this call returns, so Text1 has to hold the name
        // beforehand.
        QMetaObject::invokeMethod(quick, "prosesCari", Qt::DirectConnection);
    });
}


// ---------------------------------------------------------------------------------------------
// Reporter and witnesses

void Frm_Kelahiran::reporterLookup() {
    // A return inside the step leaves only the lambda: with no database or no matching NIK, the
    // boxes keep what was typed and the focus still moves to txt_pelapor.
    step([&] {
        db::Database* d = penduduk();
        if (!d) return;
        const auto rows = d->select(QString::fromUtf8(P::Table),
                                    db::Criteria::eq(P::KTP, txt_nikpelapor->text()), {}, 1);
        if (rows.empty()) return;
        const auto& row = rows.front();
        Menu_Utama* m = menu();
        const QChar b = QLatin1Char(' ');
        // Builds the address from the main window's region terms and the row's values. RT 02 and
        // RW 01 give " RT02 RW01" after the hamlet. Without a main window the terms are empty but
        // the separating blanks remain.
        const QString line =
            (m ? m->panel(13) : QString()) + b + field(row, P::Dukuh) + QStringLiteral(" RT") +
            field(row, P::RT) + QStringLiteral(" RW") + field(row, P::RW) + b +
            (m ? m->toolbar4(1) : QString()) + b + field(row, P::Desa) + b +
            (m ? m->toolbar4(3) : QString()) + b + field(row, P::Kecamatan) + b +
            (m ? m->toolbar4(6) : QString()) + b + field(row, P::Kabupaten) + b +
            field(row, P::Propinsi);
        // The details filled below are the ones LAP_kOSONG would otherwise ask for. A detail that
        // is empty in the register row is still asked for later.
        txt_pelapor->setText(field(row, P::Nama));
        txt_tmplap->setText(field(row, P::TempatLahir));
        txt_tgllap->setText(dateText(row));
        txt_kerjalap->setText(field(row, P::Pekerjaan));
        txt_almlap->setText(line);
    });
    moveFocus(txt_pelapor);
}

// Boxes that already have text are skipped. An answer left empty leaves its box empty, so the
// question returns at the next accepted key release in a witness box.
void Frm_Kelahiran::LAP_kOSONG() {
    struct Ask { QLineEdit* box; const char* prompt; };
    const Ask asks[] = {{txt_tmplap, "Isikan Tempat Lahir Pelapor"},
                        {txt_tgllap, "Isikan Tanggal Lahir Pelapor"},
                        {txt_kerjalap, "Isikan Pekerjaan Pelapor"},
                        {txt_almlap, "Isikan Alamat Pelapor"}};
    for (const Ask& a : asks)
        if (a.box->text().isEmpty())
            a.box->setText(ui::inputBox(QString::fromUtf8(a.prompt)));
}

// ---------------------------------------------------------------------------------------------
// Pickers and their hand-overs


void Frm_Kelahiran::serahPelapor(const std::vector<QVariant>& row, const QString& addressLine) {
    // Fills the same boxes as reporterLookup, but takes the address line ready-made and leaves the
    // focus alone.
    txt_nikpelapor->setText(field(row, P::KTP));
    txt_pelapor->setText(field(row, P::Nama));
    txt_tmplap->setText(field(row, P::TempatLahir));
    txt_tgllap->setText(dateText(row));
    txt_kerjalap->setText(field(row, P::Pekerjaan));
    txt_almlap->setText(addressLine);
}

// Any value of which other than 1 addresses the second witness.
void Frm_Kelahiran::serahSaksi(int which, const std::vector<QVariant>& row) {
    (which == 1 ? txt_niksaksi1 : txt_niksaksi2)->setText(field(row, P::KTP));
    (which == 1 ? txt_namasaksi1 : txt_namasaksi2)->setText(field(row, P::Nama));
}
