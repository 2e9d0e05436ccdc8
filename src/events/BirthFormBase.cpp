/*
 * Drives the steps that two derived entry forms have in common, with the text of l_kode as the
 * state that decides which step may run. Activation takes it from "New" through "OK" to "UNLOAD",
 * and a completed save sets "NoSave". A save goes from saveAndPrint to the derived saveRows and
 * then to ctk_Word, with letter_ and takenNumber_ carrying the result across; openLetter uses them
 * up. Parent data comes in by two routes, parentLookup and serahOrangTua, which meet in
 * writeParent. Settings for NIK, photo folder and family card are all read through one row cache.
 */
#include "events/BirthFormBase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "common/FormFiles.h"
#include "common/HariPasaran.h"
#include "common/IdNumbers.h"
#include "common/Layouts.h"
#include "common/LetterNumber.h"
#include "common/WordMerge.h"
#include "events/EventStep.h"
#include "events/HamletLists.h"
#include "events/OrangTua.h"
#include "platform/db/Database.h"
#include "platform/sys/Paths.h"
#include "platform/text/Dates.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keys.h"
#include "shell/Frm_Pasword.h"
#include "shell/Menu_Utama.h"
#include "shell/MenuTargets.h"

namespace events {

BirthFormBase::~BirthFormBase() = default;

Menu_Utama* BirthFormBase::menu() { return forms::find<Menu_Utama>(); }

void BirthFormBase::Command4_Click() { unload(); }

// Undoes what mainWindowWaits did. The main window is looked up afresh and may be gone, in which
// case there is nothing to restore.
void BirthFormBase::Form_Unload(int&) {
    if (Menu_Utama* m = menu()) {
        m->setEnabled(true);
        m->setFormState(ui::WindowState::Maximized);
    }
}

// ---------------------------------------------------------------------------------------------
// Data files

db::Database* BirthFormBase::penduduk() { return formfiles::openOnce(penduduk_, dbfile::Penduduk); }

db::Database* BirthFormBase::setting() { return formfiles::openOnce(setting_, dbfile::Setting); }

std::vector<QVariant> BirthFormBase::setingRow() {
    // Called for its side effect: it opens the file into setting_, which the next line hands to
    // the row cache.
    setting();
    return settingRows_.setingan(setting_);
}

// Fetches the row through the cache on each call, so two calls may see different states of the
// file unless a hold is in place, as in parentLookup.
QString BirthFormBase::seting(int f) { return orangtua::field(setingRow(), f); }

QString BirthFormBase::parentNik(const QLineEdit* box) {
    return common::typedNumber(box->text(), seting(Setingan::AwalanNIK));
}

// ---------------------------------------------------------------------------------------------
// Activation

void BirthFormBase::mainWindowWaits(Menu_Utama* m) {
    // Stands outside the null test because showRegionTerms makes its own.
    showRegionTerms(m);
    if (m) {
        m->setEnabled(false);
        m->setFormState(ui::WindowState::Minimized);
    }
}

bool BirthFormBase::putGateUp(const QString& code, std::initializer_list<QComboBox*> emptied) {
    // Any other state means the gate has already been up for this opening, so the caller goes on
    // with its activation.
    if (l_kode->text() != QLatin1String("New")) return false;
    auto* gate = forms::get<Frm_Pasword>();
    gate->show();
    gate->l_index->setText(code);
    setEnabled(false);
    for (QComboBox* c : emptied) {
        // clear() removes the items; the edit text is then emptied separately, so that typed text
        // matching no item does not stay behind.
        c->clear();
        c->setEditText(QString());
    }
    // From here on putGateUp returns false, and the next activation falls to applyDefaultsOnce.
    l_kode->setText(QStringLiteral("OK"));
    return true;
}

bool BirthFormBase::applyDefaultsOnce() {
    if (l_kode->text() != QLatin1String("OK")) return false;
    // An exception from the defaults is swallowed by step, and the state moves on either way: the
    // defaults are attempted once per opening, not again at each activation.
    step([&] { proSesawal(); });
    l_kode->setText(QStringLiteral("UNLOAD"));
    return true;
}

std::vector<QVariant> BirthFormBase::setKelahiranRow() {
    std::vector<QVariant> row;
    // row is assigned only after a successful read, so a file that does not open, an empty table
    // and an exception all give the caller the same empty vector.
    step([&] {
        if (db::Database* st = setting()) {
            const auto rows = st->select(QString::fromUtf8(SetKelahiran::Table), {}, {}, 1);
            if (!rows.empty()) row = rows.front();
        }
    });
    return row;
}

// ---------------------------------------------------------------------------------------------
// Save and letter

void BirthFormBase::saveAndPrint(const char* templ, const char* missing, const QString& failedText) {
    if (Menu_Utama* m = menu(); m && m->refusedForRole()) return;
    // Checked before saveRows because that is where a letter number is taken; stopping here uses
    // up no number.
    if (!common::templateReady(QString::fromUtf8(templ))) {
        ui::msgBox(QString::fromUtf8(missing), ui::Critical | ui::OKOnly, QStringLiteral("ERROR SYSTEM"));
        return;
    }
    QString failure;
    // Both members are cleared before the attempt, so that neither a letter nor a number of an
    // earlier save can be taken for this one's.
    letter_.reset();
    takenNumber_ = 0;
    try {
        // A false return with an empty failure text ends the save without a message. Exceptions
        // other than db::CommitUnknown are not caught here and pass to the caller.
        if (!saveRows(&failure)) {
            letter_.reset();   // not committed: no letter carries it
            if (!failure.isEmpty())
                ui::msgBox(failedText + failure, ui::Critical | ui::OKOnly, QStringLiteral("PERINGATAN"));
            return;
        }
    } catch (const db::CommitUnknown& e) {
        // Perhaps saved: no letter, and the form stays as typed for the clerk to look. Saved
        // again, it is refused by its register number, which the register holds then.
        letter_.reset();
        ui::msgBox(db::failureText({failedText, {}, letternumber::mayBeTaken(takenNumber_)}, e),
                   ui::Critical | ui::OKOnly, QStringLiteral("PERINGATAN"));
        return;
    }
    // Reached only after saveRows returned true. "NoSave" matches neither "New" nor "OK", so a
    // later activation brings back neither the gate nor the defaults, and the disabled button
    // keeps the same entry from being saved twice.
    l_kode->setText(QStringLiteral("NoSave"));
    Simpan->setEnabled(false);
    ctk_Word();
}

void BirthFormBase::openLetter(const char* templ, const char* mergeFile, const char* missing) {
    Menu_Utama* m = menu();
    if (m) m->setFormState(ui::WindowState::Minimized);
    // Taken into a local before the form is unloaded. Moving from an optional leaves it engaged
    // with a moved-from value, hence the explicit reset: a second call then finds letter_ empty
    // and goes by the merge file.
    const std::optional<office::MergeRecord> letter = std::move(letter_);
    letter_.reset();
    unload();
    if (letter)
        common::wordMerge(QString::fromUtf8(templ), *letter, QString::fromUtf8(missing), false,
                          letternumber::takenNotMade(takenNumber_));
    else
        common::wordMerge(QString::fromUtf8(templ), QString::fromUtf8(mergeFile), QString::fromUtf8(missing));
    // Form_Unload has maximised the main window in the meantime, so it is minimised a second time,
    // through a fresh look-up because it may no longer exist.
    if ((m = menu())) m->setFormState(ui::WindowState::Minimized);
}

// ---------------------------------------------------------------------------------------------
// Parents

namespace {

// Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter, so both are listed.
bool isLookupKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down ||
           key == Qt::Key_PageDown || key == Qt::Key_Up || key == Qt::Key_PageUp;
}

}  // namespace

void BirthFormBase::wireParentKeys() {
    for (QLineEdit* box : {txt_indukbpk, txt_ktpbpk, txt_indukibu, txt_ktpibu})
        ui::KeyHandlers::of(box)->onKeyUp([this, box](int& key, int) {
            if (ui::pressedIn(box, key) && isLookupKey(key)) parentLookup(box);
        });
}

void BirthFormBase::parentLookup(QLineEdit* box) {
    namespace P = Penduduk;
    // The settings read while the parent is looked up and shown are one state of setting.mdb.
    std::optional<db::RowCache::Hold> oneState;
    // Opens the file first, so that setting_ is filled when the hold is taken on it. The hold
    // lasts until this method returns and so covers the photo folder read in writeParent and the
    // card prefix read in offerParentKK.
    setting();
    settingRows_.hold(setting_, oneState);
    // The two flags encode the four boxes. For example txt_ktpibu gives bapak false and byInduk
    // false: a mother searched by NIK, with the focus going to txt_namaibu.
    const bool bapak = box == txt_indukbpk || box == txt_ktpbpk;
    const bool byInduk = box == txt_indukbpk || box == txt_indukibu;
    // Done before the search, so the focus has left the box even when the register cannot be
    // opened or no row is found.
    moveFocus(byInduk ? static_cast<QWidget*>(bapak ? txt_ktpbpk : txt_ktpibu)
                      : (bapak ? txt_namabpk : txt_namaibu));
    db::Database* d = penduduk();
    if (!d) return;
    std::vector<orangtua::Row> found;
    // If the search throws, found stays empty and the loop below does nothing; the parent's boxes
    // keep their contents.
    step([&] { found = orangtua::find(*d, byInduk, box->text()); });
    for (const auto& row : found) {
        // With several rows each one overwrites the one before, so the boxes end up showing the
        // last. byInduk doubles as rewriteKtp: a search by register number fills in the NIK, a
        // search by NIK leaves the typed one alone.
        writeParent(bapak, row, orangtua::fullName(row), parentAddress(row), byInduk, true);
        parentFound(bapak);
        offerParentKK(bapak, orangtua::field(row, P::NoKK));
        moveFocus(bapak ? static_cast<QWidget*>(txt_ktpibu) : txt_nokk);
    }
}

void BirthFormBase::writeParent(bool bapak, const std::vector<QVariant>& row, const QString& name,
                                const QString& addressLine, bool rewriteKtp, bool asReporter) {
    namespace P = Penduduk;
    using orangtua::field;
    ui::PictureBox* photo = bapak ? Image1 : Image2;
    // Cleared before loading, so that a parent without a loadable picture does not appear with the
    // previous parent's photo.
    photo->clearPicture();
    (bapak ? txt_indukbpk : txt_indukibu)->setText(field(row, P::NoInduk));
    if (rewriteKtp) (bapak ? txt_ktpbpk : txt_ktpibu)->setText(field(row, P::KTP));
    (bapak ? txt_namabpk : txt_namaibu)->setText(name);
    if (bapak && asReporter) txt_pelapor->setText(name);
    (bapak ? txt_wargabpk : txt_wargaibu)->setEditText(field(row, P::Kewargaan));
    (bapak ? txt_tempatbpk : txt_tempatibu)->setEditText(field(row, P::TempatLahir));
    (bapak ? txt_tanggalbpk : txt_tanggalibu)->setText(orangtua::dateText(row));
    QLineEdit* alamat = bapak ? txt_alamatbpk : txt_alamatibu;
    alamat->setText(addressLine);
    alamat->setCursorPosition(0);   // a long address reads from its start
    orangtua::loadPhoto(photo, row, seting(Setingan::FolderPhoto));
    // Comes last, so an override finds the boxes already filled and can adjust them.
    parentWritten(bapak, row);
}

// Both parents' cards are offered into the same txt_nokk, as the child belongs to one family card.
void BirthFormBase::offerParentKK(bool bapak, const QString& parentKK, orangtua::KKOffer from) {
    orangtua::offerKK(bapak, txt_nokk, parentKK, seting(Setingan::AwalanKK), from);
}

void BirthFormBase::serahOrangTua(bool bapak, const std::vector<QVariant>& row, const QString& addressLine) {
    namespace P = Penduduk;
    // Unlike the look-up, this always rewrites the NIK, since nothing was typed to find the row,
    // and leaves the reporter's name as it is.
    writeParent(bapak, row, handedOverName(bapak, row), addressLine, true, false);
    // A parent without a card number offers nothing.
    if (P::NoKK < int(row.size()) && !row[P::NoKK].isNull())
        offerParentKK(bapak, orangtua::field(row, P::NoKK), orangtua::KKOffer::HandOver);
    show();
    parentHandedOver();
}

// ---------------------------------------------------------------------------------------------
// Steps alike on both forms

void BirthFormBase::ruDukuh() {
    // The RT box goes along because its list depends on the RW, which changes with the hamlet;
    // ruRw refills the RT list alone.
    events::fillRwOfHamlet(penduduk(), txt_dukuh, txt_rw, txt_rt);
    moveFocus(txt_rw);
}

void BirthFormBase::ruRw() {
    events::fillRtOfRw(penduduk(), txt_dukuh, txt_rw, txt_rt);
    moveFocus(txt_rt);
}

void BirthFormBase::moveFocus(QWidget* target) {
    // isVisible() is also false while a parent widget is hidden, so before the form is shown this
    // does nothing. A null target is accepted.
    if (target && target->isEnabled() && target->isVisible()) target->setFocus();
}

void BirthFormBase::openPicker(const QString& mode, QWidget* focusAfter) {
    step([&] {
        ui::Form* picker = menutargets::get(QStringLiteral("Frm_cari"));
        if (!picker) return;
        // The label is found by its Qt object name, not by a member. The mode is written before
        // show(), so the picker already has it when it appears.
        if (auto* l = picker->findChild<QLabel*>(QStringLiteral("l_index"))) l->setText(mode);
        picker->show();
    });
    // Outside step, so the focus moves even when the picker could not be found or shown.
    moveFocus(focusAfter);
}

void BirthFormBase::parentDateEnter(QLineEdit* box, QWidget* next) {
    const QDate d = text::readDate(box->text());
    if (!d.isValid()) {
        ui::msgBox(QStringLiteral("Maaf, Pengisian Tanggal belum benar"), ui::Critical | ui::OKOnly,
                   QStringLiteral("PERINGATAN !"));
        return;
    }
    box->setText(text::shortDate(d));
    moveFocus(next);
}

void BirthFormBase::showRegionTerms(Menu_Utama* m) {
    // Without a main window the captions stay as the derived form built them.
    if (!m) return;
    Label35->setText(m->panel(13));
    Label31->setText(m->toolbar4(8));
    Label9->setText(m->toolbar4(6));
    Label5->setText(m->toolbar4(3));
    Label37->setText(m->toolbar4(1));
}

void BirthFormBase::showBirthDay() {
    const QDate born = txt_tgllhr->value();
    // Worked out whether or not Check1 is ticked, since Label50 shows it in both cases; the tick
    // decides only about l_pasaran.
    const QString pasaran = hariPasaran(born);
    l_pasaran->setText(Check1->isChecked() ? pasaran : QString());
    Label50->setText(QStringLiteral("Lahir pada hari\r\n") +
                     text::format(born, QStringLiteral("dddd")) + QLatin1Char(' ') + pasaran +
                     QStringLiteral("\r\n") + text::format(born, QStringLiteral("dd mmmm yyyy")));
}

// The stillbirth register is laid out as the birth register where both hold the same thing.
static_assert(int(Lahirmati::NoKK) == int(Kelahiran::NoKK) && int(Lahirmati::TanggalLahir) == int(Kelahiran::TanggalLahir) &&
              int(Lahirmati::RT) == int(Kelahiran::RT) && int(Lahirmati::KodePOS) == int(Kelahiran::KodePOS) &&
              int(Lahirmati::TempatBersalin) == int(Kelahiran::TempatBersalin) &&
              int(Lahirmati::Penolong) == int(Kelahiran::Penolong) &&
              int(Lahirmati::NoIndukBapak) == int(Kelahiran::NoIndukBapak) &&
              int(Lahirmati::AlamatIbu) == int(Kelahiran::AlamatIbu) &&
              int(Lahirmati::PosisiDalamKK) == int(Kelahiran::PosisiDalamKK) &&
              int(Lahirmati::TglRekam) == int(Kelahiran::TglRekam) && int(Lahirmati::Pencatat) == int(Kelahiran::Pencatat) &&
              int(Lahirmati::HubunganPelapor) == int(Kelahiran::HubunganPelapor) &&
              int(Lahirmati::AnakKe) == int(Kelahiran::AnakKe));

// Uses the Kelahiran positions for both registers, which the assertion above ties together at
// compile time. The vector must already be long enough for every position used, because operator[]
// neither grows nor checks it. The child's name and sex are not set here and remain the caller's
// part.
void BirthFormBase::writeSharedFields(std::vector<QVariant>& r, int posisi, const QDateTime& now) {
    namespace K = Kelahiran;
    Menu_Utama* m = menu();
    r[K::NoKK] = txt_nokk->text();
    r[K::UrutKK] = txt_urutkk->currentText();
    r[K::JenisLahir] = c_kelahiran->currentText();
    r[K::AnakKeDalamLahir] = c_anakke->currentText();
    r[K::TempatLahir] = txt_tempatlhr->currentText();
    // Stored as a date value from the picker, whereas the parents' dates below go in as the text
    // of their boxes.
    r[K::TanggalLahir] = txt_tgllhr->value();
    r[K::RT] = txt_rt->currentText();
    r[K::RW] = txt_rw->currentText();
    r[K::Dukuh] = txt_dukuh->currentText();
    r[K::Desa] = txt_desa->text();
    r[K::Kecamatan] = txt_kecamatan->text();
    r[K::Kabupaten] = txt_kabupaten->text();
    r[K::Propinsi] = txt_propinsi->text();
    r[K::KodePOS] = txt_kodepos->text();
    r[K::TempatBersalin] = c_bersalin->currentText();
    r[K::Penolong] = c_penolong->currentText();
    r[K::NoIndukBapak] = txt_indukbpk->text();
    // Goes through parentNik rather than the raw text, so a box holding just the proposed prefix
    // is not stored as a number.
    r[K::NIKBapak] = parentNik(txt_ktpbpk);
    r[K::NamaBapak] = txt_namabpk->text().toUpper();
    r[K::WargaBapak] = txt_wargabpk->currentText();
    r[K::TempatLahirBapak] = txt_tempatbpk->currentText();
    r[K::TanggalLahirBapak] = txt_tanggalbpk->text();
    r[K::AlamatBapak] = txt_alamatbpk->text();
    r[K::NoIndukIbu] = txt_indukibu->text();
    r[K::NIKIbu] = parentNik(txt_ktpibu);
    r[K::NamaIbu] = txt_namaibu->text().toUpper();
    r[K::WargaIbu] = txt_wargaibu->currentText();
    r[K::TempatLahirIbu] = txt_tempatibu->currentText();
    r[K::TanggalLahirIbu] = txt_tanggalibu->text();
    r[K::AlamatIbu] = txt_alamatibu->text();
    // Comes from the caller as a number; the text of txt_posisi is not consulted here.
    r[K::PosisiDalamKK] = posisi;
    // Date and time are taken from the same now, so a save around midnight cannot pair one day's
    // date with another day's time.
    r[K::TglRekam] = now.date();
    r[K::JamRekam] = now.time();
    // Without a main window the operator is stored as an empty string and the row is still
    // completed.
    r[K::Pencatat] = m ? m->panel(3) : QString();
    r[K::HubunganPelapor] = txt_hubpelapor->currentText();
    r[K::AnakKe] = txt_anak->currentText();
}

}  // namespace events
