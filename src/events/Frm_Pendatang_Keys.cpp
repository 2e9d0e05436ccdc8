// The arrival form: the keyboard flow, the duplicate check of the typed numbers, the parent
// look-up, the pickers and their hand-overs, and the followers' entry on the resident form.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <stdexcept>

#include "common/FormFiles.h"
#include "common/Layouts.h"
#include "common/Lists.h"
#include "common/Numbering.h"
#include "events/EventKeys.h"
#include "events/EventStep.h"
#include "events/Frm_Pendatang.h"
#include "events/OrangTua.h"
#include "platform/db/Database.h"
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

using events::isEnter;
// The keys that finish an entry in the date pickers and in the parents' number boxes: Enter, and
// the arrows and page keys. Other keys, digits included, start neither a date check nor a look-up.
bool isDateKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Up ||
           key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
}

// A control of the resident form by its name; a missing one ends only the step that needs it.
template <class T>
T* child(QObject* form, const char* name) {
    // The type is part of the search: a control with the right name but another class counts as
    // missing, and so does a null form. Call it inside a step, which contains the exception;
    // outside one it would end the whole handler.
    T* c = form ? form->findChild<T*>(QString::fromUtf8(name)) : nullptr;
    if (!c) throw std::runtime_error(std::string("no control ") + name);
    return c;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Keyboard flow

void Frm_Pendatang::wireKeys() {
    // A key release acts only in the box where that key went down (ui::pressedIn), so one Enter
    // is one step.

    const auto onEnter = [](QWidget* box, std::function<void()> action) {
        // The origin's boxes of several lines take no line break from Enter (it would be stored
        // in the card number or the name): Enter only moves on.
        const bool swallow = qobject_cast<ui::RichTextBox*>(box) != nullptr;
        ui::KeyHandlers::of(box)->onKeyPress([action, swallow](QChar& ch) {
            if (!isEnter(ch)) return;
            if (swallow) ch = QChar();
            action();
        });
    };
    // The inner handler copies next, because it runs long after wireKeys has returned and its
    // local variables are gone.
    const auto chain = [&](QWidget* box, QWidget* next) {
        onEnter(box, [this, next] { moveFocus(next); });
    };

    // Register number and NIK.
    onEnter(txt_Induk, [this] {
        // An empty box asks for the next free number; a typed one is checked against the register
        // instead.
        if (txt_Induk->text().isEmpty()) indukAkir();
        else Proses();
    });
    // Each key that goes down and comes up here sets the NIK back to the default prefix, so a NIK
    // typed earlier is lost. The register number therefore has to be entered before the NIK.
    ui::KeyHandlers::of(txt_Induk)->onKeyUp([this](int& key, int) {
        if (!ui::pressedIn(txt_Induk, key)) return;
        txt_KTP->setText(seting(Setingan::AwalanNIK));
    });
    onEnter(txt_KTP, [this] {
        // Only the length is compared: with a prefix of four characters, five or more count as a
        // typed NIK and are checked. A box holding no more than the prefix asks for a register
        // number instead.
        if (txt_KTP->text().size() > seting(Setingan::AwalanNIK).size()) Proses();
        else indukAkir();
    });
    ui::KeyHandlers::of(txt_KTP)->onKeyUp([this](int& key, int) {
        if (!ui::pressedIn(txt_KTP, key)) return;
        // The first key in this box turns the mark from "1" to "2". indekKTP proposes a NIK only
        // while the mark is "1", so from here on the clerk's own number is not replaced by a
        // proposal.
        if (Label1->text().endsWith(QLatin1Char('1'))) Label1->setText(QStringLiteral("No. KTP        2"));
    });

    // The person.
    onEnter(TXT_NAMA, [this] {
        moveFocus(txt_gelardpn);
        TXT_NAMA->setText(TXT_NAMA->text().toUpper());
    });
    chain(txt_gelardpn, txt_gelarblk);
    chain(txt_gelarblk, txt_tempatlhr);
    // The chain pauses at the birth date: the picker moves on from its key release, through
    // birthDateKey, which leads to txt_noakte only with a valid date.
    chain(txt_tempatlhr, txt_tgllhr);
    chain(txt_noakte, txt_darah);
    chain(txt_darah, txt_kelamin);
    onEnter(txt_kelamin, [this] {
        // The proposal is renewed here as well as after the birth date, so that a later change in
        // either box still reaches the proposed NIK.
        indekKTP();
        moveFocus(txt_pekerjaan);
    });
    chain(txt_pekerjaan, txt_tempatkerja);
    chain(txt_tempatkerja, txt_status);
    chain(txt_status, txt_nostatus);
    chain(txt_nostatus, txt_pendidikan);
    chain(txt_pendidikan, txt_tempatdidik);
    chain(txt_tempatdidik, txt_agama);
    chain(txt_agama, txt_suku);
    chain(txt_suku, txt_warga);
    chain(txt_warga, txt_kelainan);
    // From here the parents' number boxes take over: they have no Enter link of their own, and
    // parentLookup moves the focus when the key comes up.
    chain(txt_kelainan, txt_indukbpk);
    onEnter(txt_namabpk, [this] {
        moveFocus(txt_alamatbpk);
        txt_namabpk->setText(txt_namabpk->text().toUpper());
    });
    chain(txt_alamatbpk, txt_indukibu);
    onEnter(txt_namaibu, [this] {
        moveFocus(txt_alamatibu);
        txt_namaibu->setText(txt_namaibu->text().toUpper());
    });
    chain(txt_alamatibu, txt_tglSurat);
    chain(txt_nosurat, txt_alasan);
    chain(txt_alasan, t_neg7);
    // A side path: no Enter link set here leads into txt_nosbkri, but once the clerk is in it the
    // path rejoins the main one at the letter date.
    chain(txt_nosbkri, txt_skppt);
    chain(txt_skppt, txt_NIOasing);
    chain(txt_NIOasing, txt_tglSurat);
    chain(txt_tempatasal, Command1);
    // The hamlet and the RW refill the list that depends on them instead of simply moving on: the
    // RW list belongs to the hamlet, the RT list to the hamlet and RW together.
    onEnter(txt_dukuh, [this] { ruDukuh(); });
    onEnter(txt_rw, [this] { ruRw(); });
    chain(txt_rt, TXT_ALAMAT);
    chain(TXT_ALAMAT, txt_nokk);
    chain(txt_nokk, txt_urutkk);
    onEnter(txt_urutkk, [this] {
        // Only an empty order is proposed; one the clerk typed is kept.
        if (txt_urutkk->currentText().isEmpty()) AUTOURUTKK();
        moveFocus(txt_posisi);
    });
    chain(txt_posisi, txt_ket1);
    ui::KeyHandlers::of(txt_ket1)->onKeyPress([this](QChar& ch) {
        // This is the text before the pressed key is added. With 49 characters the key still
        // passes and makes 50; with 50 the next key brings the message and is swallowed. The cut
        // to 50 shortens only a text that became longer in another way, such as by pasting.
        const QString text = txt_ket1->text();
        if (text.size() > 49) {
            ui::msgBox(QStringLiteral("Maaf, pengisian telah ") + QString::number(text.size()) +
                           QStringLiteral(" karakter\r\nPengisian terpotong 50 caracter dari kiri"),
                       ui::Critical | ui::OKOnly, QStringLiteral("PEMBERITAHUAN"));
            txt_ket1->setText(text.left(50));
            // Read before ch is cleared, since isEnter looks at ch; otherwise Enter in a full box
            // would no longer move on.
            const bool enter = isEnter(ch);
            ch = QChar();
            if (enter) moveFocus(txt_rumah);
            return;
        }
        if (isEnter(ch)) moveFocus(txt_rumah);
    });
    onEnter(txt_rumah, [this] {
        // Enter does not save. It only puts the focus on the save button, and a disabled button is
        // answered with the message that the entry is incomplete.
        if (Simpan->isEnabled()) {
            Simpan->setFocus();
            return;
        }
        ui::msgBox(QStringLiteral("Pengisian data belum lengkap"), ui::Critical | ui::OKOnly,
                   QStringLiteral("PERINGATAN"));
    });
    onEnter(txt_tglnikah, [this] { marriageDateEnter(); });

    // Date pickers: the date keys read the date when they come up.
    ui::KeyHandlers::of(txt_tgllhr)->onKeyUp([this](int& key, int) {
        if (isDateKey(key) && ui::pressedIn(txt_tgllhr, key)) birthDateKey();
    });
    ui::KeyHandlers::of(txt_tglSurat)->onKeyUp([this](int& key, int) {
        if (isDateKey(key) && ui::pressedIn(txt_tglSurat, key)) letterDateKey();
    });

    // Parents: a look-up when a date key comes up in a number box.
    for (QLineEdit* box : {txt_indukbpk, txt_ktpbpk, txt_indukibu, txt_ktpibu}) {
        // box is copied into the handler, as the loop variable is gone when the key comes up;
        // parentLookup tells from this pointer which parent and which number are meant.
        ui::KeyHandlers::of(box)->onKeyUp([this, box](int& key, int) {
            if (isDateKey(key) && ui::pressedIn(box, key)) parentLookup(box);
        });
    }

    // Origin.
    chain(t_prop7, t_kab7);
    chain(t_kab7, t_kec7);
    chain(t_kec7, t_desa7);
    chain(t_desa7, t_dukuh7);
    chain(t_dukuh7, t_rt7);
    chain(t_rt7, t_rw7);
    chain(t_rw7, t_al7);
    chain(t_al7, t_kkasal);
    chain(t_kkasal, t_nkkasal);
    chain(t_nkkasal, nik_kkASAL);
    // The origin comes before the new address: its last box leads to the hamlet in the village,
    // from where the path runs through the address to the family card.
    chain(nik_kkASAL, txt_dukuh);
}

void Frm_Pendatang::birthDateKey() {
    const QDate d = txt_tgllhr->value();
    // An invalid date keeps the clerk in the picker, and no NIK is proposed from it.
    if (!d.isValid()) {
        ui::msgBox(QStringLiteral("Maaf, Pengisian Tanggal belum benar"), ui::Critical | ui::OKOnly,
                   QStringLiteral("PERINGATAN !"));
        moveFocus(txt_tgllhr);
        return;
    }
    indekKTP();
    moveFocus(txt_noakte);
}

void Frm_Pendatang::letterDateKey() {
    // The focus moves on first and comes back when the date is not valid. Unlike the birth date,
    // this gives no message.
    moveFocus(txt_nosurat);
    if (!txt_tglSurat->value().isValid()) moveFocus(txt_tglSurat);
}

void Frm_Pendatang::marriageDateEnter() {
    // A text that reads as a date is rewritten in one form, so 5 March 2010 becomes "05-03-2010".
    // Any other text stays as typed, without a message.
    const QDate d = text::readDate(txt_tglnikah->text());
    if (d.isValid()) txt_tglnikah->setText(text::format(d, QStringLiteral("dd-mm-yyyy")));
}

// ---------------------------------------------------------------------------------------------
// Duplicate check

void Frm_Pendatang::Proses() {
    // The default prefix alone does not count as a NIK. It is cut off by length, so with the
    // prefix "3301" the text "33010512" leaves "0512", and a box holding just "3301" leaves
    // nothing. The search is refused only when the register number is empty as well.
    const QString prefix = seting(Setingan::AwalanNIK);
    const QString typed = txt_KTP->text().mid(prefix.size());
    if (typed.isEmpty() && txt_Induk->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Maaf, Pokok pencarian data belum diisikan"), ui::Critical | ui::OKOnly,
                   QStringLiteral("PERINGATAN !"));
        return;
    }
    // Has to come before the search: the register number is compared as text, so an unpadded
    // number would miss the padded one in the register.
    RubahNomor();
    step([&] {
        db::Database* d = penduduk();
        if (!d) return;
        const QString t = QString::fromUtf8(P::Table);
        // Either number in use is enough for the message. A duplicate does not end the procedure:
        // indukAkir puts a new register number in place of the typed one and the focus rules below
        // still run. They also run when the register cannot be read, as only this step ends then.
        const bool byInduk = d->count(t, db::Criteria::eq(P::NoInduk, txt_Induk->text())) > 0;
        const bool byNik = d->count(t, db::Criteria::eq(P::KTP, txt_KTP->text())) > 0;
        if (byInduk || byNik) {
            ui::msgBox(QStringLiteral("Data telah ada\r\nChek No Induk atau No KTPnya\r\nSilahkan ulangi kembali"),
                       ui::Critical | ui::OKOnly, QStringLiteral("Peringatan ... !"));
            indukAkir();
        }
    });
    if (!txt_Induk->text().isEmpty()) moveFocus(txt_KTP);
    // When both boxes are filled this second choice of focus overrides the first. A register
    // number that reads as 0 is replaced by the next free one, padded again, and the clerk goes on
    // to the name; with a real number the clerk goes to the letter date.
    if (!txt_KTP->text().isEmpty()) {
        if (numbering::leadingValue(txt_Induk->text()) == 0) {
            indukAkir();
            RubahNomor();
            moveFocus(TXT_NAMA);
        } else {
            moveFocus(txt_tglSurat);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Parents

QString Frm_Pendatang::parentAddressLine(const std::vector<QVariant>& row) const {
    return orangtua::addressLine(row);
}

void Frm_Pendatang::parentLookup(QLineEdit* box) {
    const bool bapak = box == txt_indukbpk || box == txt_ktpbpk;
    const bool byInduk = box == txt_indukbpk || box == txt_indukibu;
    QLineEdit* induk = bapak ? txt_indukbpk : txt_indukibu;
    QLineEdit* ktp = bapak ? txt_ktpbpk : txt_ktpibu;
    QLineEdit* nama = bapak ? txt_namabpk : txt_namaibu;
    QLineEdit* alamat = bapak ? txt_alamatbpk : txt_alamatibu;
    // Moved before the search, so the clerk gets on to the next box even when nobody is found or
    // the register cannot be read.
    moveFocus(byInduk ? ktp : nama);
    std::vector<std::vector<QVariant>> found;
    step([&] {
        if (db::Database* d = penduduk()) found = orangtua::find(*d, byInduk, box->text());
    });
    // A box that shows its text already is left as it is.
    for (const auto& row : found) {
        step([&] {
            // The NIK is filled in only after a search by register number; after a search by NIK
            // the box already holds what the clerk typed. A row without a family card leaves
            // txt_nokk as it stands. If several rows are found, each overwrites the one before and
            // the last remains.
            ui::setText(induk, db::textAt(row, P::NoInduk));
            if (byInduk) ui::setText(ktp, db::textAt(row, P::KTP));
            if (!row[P::NoKK].isNull()) ui::setText(txt_nokk, db::textAt(row, P::NoKK));
        });
        step([&] { ui::setText(nama, orangtua::fullName(row)); });
        step([&] { ui::setText(alamat, parentAddressLine(row)); });
        // After the card number, because the proposed order depends on the card now in txt_nokk.
        AUTOURUTKK();
        // Replaces the focus set before the search: a father found leads on to the mother's NIK, a
        // mother found to the family card.
        moveFocus(bapak ? static_cast<QWidget*>(txt_ktpibu) : txt_nokk);
    }
}

// ---------------------------------------------------------------------------------------------
// Pickers and their hand-overs

void Frm_Pendatang::openPicker(const QString& mode, QWidget* focusFirst) {
    // Done while this form is still enabled, since a disabled window cannot take the focus.
    moveFocus(focusFirst);
    step([&] {
        // Tested before the form is disabled. Without a picker nothing would call
        // restoreFromPicker, and the form would stay locked.
        ui::Form* picker = menutargets::get(QStringLiteral("Frm_cari"));
        if (!picker) return;
        setEnabled(false);
        if (auto* l = picker->findChild<QLabel*>(QStringLiteral("l_index"))) l->setText(mode);
        picker->show();
    });
}

void Frm_Pendatang::restoreFromPicker() {
    setEnabled(true);
    show();
}

void Frm_Pendatang::serahPendatang(const std::vector<QVariant>& row, const QString& prefixNIK) {
    txt_Induk->setText(db::textAt(row, P::NoInduk));
    txt_KTP->setText(prefixNIK);
    Proses();
    show();
}

void Frm_Pendatang::serahNoKK(const std::vector<QVariant>& row) {
    // An empty row leaves the card number alone, but the order is still proposed anew for the card
    // in the box.
    if (!row.empty()) txt_nokk->setText(db::textAt(row, P::NoKK));
    AUTOURUTKK();
}

void Frm_Pendatang::serahOrangTua(bool bapak, const std::vector<QVariant>& row,
                                  const QString& nameWithTitles, const QString& addressLine,
                                  const QString& prefixKK) {
    (bapak ? txt_indukbpk : txt_indukibu)->setText(db::textAt(row, P::NoInduk));
    (bapak ? txt_ktpbpk : txt_ktpibu)->setText(db::textAt(row, P::KTP));
    (bapak ? txt_namabpk : txt_namaibu)->setText(nameWithTitles);
    (bapak ? txt_alamatbpk : txt_alamatibu)->setText(addressLine);
    // The card is taken only while the box holds the default prefix alone.
    if (!prefixKK.isEmpty() && txt_nokk->text() == prefixKK) {
        // The order is renewed only together with the card, so a card and order entered by the
        // clerk both stay. parentLookup is less strict: it takes any card that the found row has.
        txt_nokk->setText(db::textAt(row, P::NoKK));
        AUTOURUTKK();
    }
    show();
}

// ---------------------------------------------------------------------------------------------
// Certificate before the save

void Frm_Pendatang::Command8_Click() {
    // The question tells the clerk to fill in the data first. Yes goes back to the form; any other
    // answer prints the certificate from the boxes as they stand, without saving.
    if (ui::msgBox(QStringLiteral("Waduh duh\r\nIsikan datanya dulu deh"), ui::YesNo | ui::NoGoesOn) == ui::Answer::Yes)
        return;
    ketDatang();
}

// ---------------------------------------------------------------------------------------------
// Followers: the resident form takes one follower at a time in its mode "DATANG".

void Frm_Pendatang::Command9_Click() {
    ui::Form* r = menutargets::get(QStringLiteral("Frm_IsiPenduduk"));
    if (!r) return;
    // 1. The mode is set before the form's activation runs.
    step([&] { child<QLabel>(r, "l_kode")->setText(QStringLiteral("DATANG")); });
    // 2. Show it.
    r->show();
    // 3, 4. The follower's place in the arrival.
    // The followers of this arrival (an arrival open in another program counts its own).
    const std::vector<std::vector<QVariant>> waiting = followers();
    // The place of the new follower: with two waiting, the button reads 3.
    const long long c = 1 + (long long)waiting.size();
    step([&] { child<QPushButton>(r, "Command3")->setText(QString::number(c)); });
    // 5. The register number: one above every number given, the head's and the waiting
    // followers' included.
    step([&] { QMetaObject::invokeMethod(r, "indukAkir", Qt::DirectConnection); });
    // A register that could not be read proposes no number (told once, by the resident form's
    // proposal or here).
    step([&] {
        // The highest of three sources plus one: the register, the newcomer's number in this form
        // and the waiting followers. With 120 in the register, 121 for the newcomer and 122
        // waiting, the follower gets 123. Without the last two, numbers not yet saved would be
        // given out twice.
        long long highest = 0;
        if (!numbering::propose(numbering::Proposal::Induk, [&] {
                highest = numbering::highestInduk(formfiles::opened(penduduk_, dbfile::Penduduk));
            })) {
            child<QLineEdit>(r, "txt_Induk")->clear();
            return;
        }
        highest = std::max(highest, numbering::leadingValue(txt_Induk->text()));
        for (const auto& w : waiting) highest = std::max(highest, numbering::leadingValue(db::textAt(w, P::NoInduk)));
        QString next = QString::number(highest + 1);
        // A step within the step: if the width cannot be read from the settings, the plain number
        // is still entered.
        step([&] {
            if (db::Database* st = setting())
                if (const auto width = numbering::registerWidth(*st)) next = numbering::rubahNomor(next, *width);
        });
        child<QLineEdit>(r, "txt_Induk")->setText(next);
    });
    // 6. The save button parks the follower.
    step([&] { child<QPushButton>(r, "Simpan")->setText(QStringLiteral("Masukan Data")); });
    // 7. What has no meaning for a follower.
    for (const char* name : {"C_hapus", "Command5", "CAri", "Command1", "Command2"})
        step([&] { child<QWidget>(r, name)->setEnabled(false); });
    step([&] { child<QWidget>(r, "txt_KTP")->setEnabled(false); });
    for (const char* name : {"da1", "Mpdk2", "Mpdk20", "sur1", "Mpdk53"})
        step([&] { child<QMenu>(r, name)->menuAction()->setEnabled(false); });
    // 8. The follower's NIK from the place of origin.
    step([&] {
        QLineEdit* ktp = child<QLineEdit>(r, "txt_KTP");
        const QString answer = ui::inputBox(QStringLiteral("Isikan Nomor KTP/NIK asal"),
                                            QStringLiteral("Pembetulan Nomor KTP"), ktp->text());
        // Despite its name the flag only says that the answer is a number. An answer equal to
        // zero, such as "0" or "000", keeps the NIK in the box. Everything else replaces it,
        // including text that is no number; an empty answer empties the box.
        bool zero = false;
        const double v = answer.trimmed().toDouble(&zero);
        if (!(zero && v == 0)) ktp->setText(answer);
    });
    // 9, 10. The head's family card.
    step([&] { child<QLineEdit>(r, "txt_nokk")->setText(txt_nokk->text()); });
    step([&] { child<QWidget>(r, "TXT_NAMA")->setFocus(); });
    // 11. The order: one above the card's members, the head and the waiting followers.
    step([&] {
        // Starts from the newcomer's order on this form, which the card in the register may not
        // have yet.
        long long highest = numbering::leadingValue(txt_urutkk->currentText());
        const std::optional<long long> next = numbering::proposedUrutKK(penduduk_, txt_nokk->text());
        if (!next) {
            child<QComboBox>(r, "txt_urutkk")->setEditText(QString());
            return;
        }
        // proposedUrutKK gives the next free order, so one less is the highest already taken on
        // the card.
        highest = std::max(highest, *next - 1);
        for (const auto& w : waiting) highest = std::max(highest, numbering::leadingValue(db::textAt(w, P::UrutKK)));
        // Order 1 is kept for the head. With an empty card, no order in the box and nobody
        // waiting, the first follower gets 2; with the newcomer at 1 and followers at 2 and 3
        // waiting, the next gets 4.
        if (highest < 1) highest = 1;
        child<QComboBox>(r, "txt_urutkk")->setEditText(QString::number(highest + 1));
    });
    // 12. The new home's address.
    for (const char* name : {"txt_dukuh", "txt_rw", "txt_rt"})
        step([&] {
            // Both forms give these boxes the same object names, so one name finds the source and
            // the target. Renaming a box on either form ends this copy.
            ui::setComboText(child<QComboBox>(r, name), child<QComboBox>(this, name)->currentText());
        });
    for (const char* name : {"txt_desa", "txt_kecamatan", "txt_kabupaten", "txt_propinsi"})
        step([&] {
            child<QLineEdit>(r, name)->setText(child<QLineEdit>(this, name)->text());
        });
    // 13. File kinds, postcode and photo folder of the village.
    const auto s = setingRow();
    // A settings row that is empty or shorter than expected gives an empty text instead of a read
    // past its end.
    const auto set = [&](int f) { return f < int(s.size()) ? db::asText(s[f]) : QString(); };
    step([&] {
        // The setting holds a position in the list, not the file kind itself. A position outside
        // the list leaves the resident form's choice unchanged.
        const long long pos = numbering::leadingValue(set(Setingan::ExistensiPhoto));
        QComboBox* exe = child<QComboBox>(r, "txt_exe");
        if (pos >= 0 && pos < exe->count()) ui::setListIndex(exe, int(pos));
    });
    step([&] {
        const long long pos = numbering::leadingValue(set(Setingan::ExistensiTTD));
        QComboBox* ettd = child<QComboBox>(r, "txt_ettd");
        if (pos >= 0 && pos < ettd->count()) ui::setListIndex(ettd, int(pos));
    });
    step([&] { child<QLineEdit>(r, "txt_kodepos")->setText(set(Setingan::KodePos)); });
    step([&] { child<QLineEdit>(r, "txt_folder")->setText(set(Setingan::FolderPhoto)); });
}
