// The resident form: saving (one transaction over the change-log row and the register row),
// deleting into "Data yang dihapus", and clearing the form.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <tuple>

#include "common/IdNumbers.h"
#include "common/Layouts.h"
#include "common/Numbering.h"
#include "common/PictureTarget.h"
#include "common/RegisterIds.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/text/Dates.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "register/Frm_IsiPenduduk.h"
#include "register/Frm_IsiPenduduk_Lists.h"
#include "register/ResidentNik.h"
#include "register/ResidentMenus.h"
#include "register/DtPenDatang.h"
#include "register/ResidentStep.h"
#include "shell/Frm_Pasword.h"
#include "shell/Menu_Utama.h"

namespace {

using resident::step;

const char kLogAlias[] = "desalog";

bool is(const QLabel* l, const char* mode) { return l->text() == QLatin1String(mode); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Role and gate

bool Frm_IsiPenduduk::refuseForRole() {
    Menu_Utama* m = menu();
    if (!m || !m->residentOnly()) return false;
    ui::msgBox(QStringLiteral("Maaf, perubahan data tidak kami izinkan"), ui::Critical | ui::OKOnly,
               QStringLiteral("PERINGATAN"));
    return true;
}

// The family-card view lets its own member be saved or deleted without the gate; any other
// number typed into the form afterwards goes through the gate as usual.
bool Frm_IsiPenduduk::gantikkOpenedThis() const {
    return is(l_kode, "gantikk") && !gantikkInduk.isEmpty() && txt_Induk->text() == gantikkInduk &&
           shownRowId.has_value();
}

// ---------------------------------------------------------------------------------------------
// Saving

void Frm_IsiPenduduk::MENUSIMPAN() {
    if (refuseForRole()) return;
    if (gantikkOpenedThis()) {
        c_edit->setEnabled(true);
        Simpandata();
        return;
    }
    if (c_edit->isEnabled()) {
        askGate(QStringLiteral("savePenduduk"));
        setEnabled(false);
        return;
    }
    if (is(l_kode, "DATANG")) {
        residentarrival::DtPenDatang(*this);   // parked for the arrival form, not the register
        return;
    }
    if (is(l_kode, "DataAwal")) {
        Simpandata();
        return;
    }
    askGate(QStringLiteral("savePenduduk"));
    setEnabled(false);
}

QString Frm_IsiPenduduk::pictureNameToStore(int field, const QString& name, const QString& kind) const {
    if (c_edit->isEnabled() && shownRowId && field < int(shownValues_.size())) {
        const QString stored = db::asText(shownValues_[field]);
        if (!residentphoto::namesNoFile(stored) && sys::isSafeFileName(stored) &&
            pictureBoxes(stored) == std::pair{name, kind})
            return stored;
    }
    return residentphoto::storedName(name, kind);
}

void Frm_IsiPenduduk::Simpandata() {
    if (refuseForRole()) return;
    Menu_Utama* m = menu();
    const QString dukuhTerm = m ? m->panel(13) : QStringLiteral("Dukuh");
    // 1. Hamlet.
    if (txt_dukuh->currentText().isEmpty()) {
        ui::msgBox(QStringLiteral("Maaf, ") + dukuhTerm + QStringLiteral(" harus diisi"),
                   ui::Critical | ui::OKOnly, QStringLiteral("PERINGATAN!"));
        return;
    }
    // 2. Search basis.
    if (txt_Induk->text().isEmpty() || txt_KTP->text().size() <= awalanNIK().size()) {
        ui::msgBox(QStringLiteral("Dasar Pencarian data belum ditemukan"), ui::Critical | ui::OKOnly,
                   QStringLiteral("PERINGATAN !"));
        return;
    }
    // The NIK and the family-card number are digits, at most sixteen: nothing else typed is
    // saved. A shown resident's own value, left as it was, is not the clerk's slip.
    // A number box holding only the region prefix proposed for it holds no number.
    const QString noKK = common::typedNumber(txt_nokk->text(), seting(Setingan::AwalanKK));
    const QString nikBapak = common::typedNumber(txt_ktpbpk->text(), awalanNIK());
    const QString nikIbu = common::typedNumber(txt_ktpibu->text(), awalanNIK());
    for (const auto& [box, what, shown] :
         {std::tuple{txt_KTP, QStringLiteral("NIK"), shownKtp_},
          std::tuple{txt_nokk, QStringLiteral("No. KK"), shownNoKK_}}) {
        if (box == txt_nokk && noKK.isEmpty()) continue;   // no family card yet
        if (shownRowId && box->text() == shown) continue;
        if (!common::isIdNumber(box->text())) {
            ui::msgBox(common::idNumberRefusal(what), ui::Critical | ui::OKOnly,
                       QStringLiteral("PERINGATAN !"));
            box->setFocus();
            return;
        }
    }
    // 3. Completeness.
    {
        bool incomplete = !txt_tgllhr->value().isValid();
        for (QLineEdit* e : {txt_Induk, TXT_NAMA, txt_namabpk, txt_namaibu})
            if (e->text().isEmpty()) incomplete = true;
        for (QComboBox* c : {txt_urutkk, txt_tempatlhr, txt_kelamin, txt_status, txt_rt, txt_rw,
                             txt_dukuh, txt_pendidikan, txt_pekerjaan, txt_warga, txt_suku,
                             txt_posisi})
            if (c->currentText().isEmpty()) incomplete = true;
        if (incomplete) {
            ui::msgBox(QStringLiteral("Pengisian data belum komplit"), ui::Critical | ui::OKOnly,
                       QStringLiteral("PERINGATAN !"));
            return;
        }
    }

    const bool koreksi = c_edit->isEnabled();
    const QDateTime now = sys::now();
    const QString pencatat = m ? m->panel(3) : QString();

    // 5. Marriage document: "dd-mm-yyyy number". The boxes keep what was typed until the save
    // has succeeded.
    QString noStatus = txt_nostatus->text();
    {
        QDate nikah = text::parseDate(txt_tglnikah->text());
        if (!nikah.isValid()) nikah = text::readDate(txt_tglnikah->text());
        if (nikah.isValid()) noStatus = text::shortDate(nikah) + QLatin1Char(' ') + noStatus;
    }
    // Sex code: "Jenis Kelamin" field 2 of the row whose field 0 is the chosen position. A list
    // that cannot be read stops the save: a correction would silently keep the old code.
    std::optional<QString> kelamin;
    try {
        db::Database* s = setting();
        if (!s) throw db::Error(QString::fromUtf8(dbfile::Setting) + QStringLiteral(" tidak dapat dibuka"));
        const int chosen = ui::listIndex(txt_kelamin);
        for (const auto& k : s->select(residentlists::kelamin().table))
            if (int(k.size()) > lookup::JenisKelamin::Kode && !k[lookup::JenisKelamin::Nomor].isNull() &&
                db::asInteger(k[lookup::JenisKelamin::Nomor]) == chosen)
                kelamin = db::asText(k[lookup::JenisKelamin::Kode]);
    } catch (const std::exception& e) {
        ui::msgBox(db::failureText(QStringLiteral("Maaf, data tidak tersimpan:\r\n"), e),
                   ui::Critical | ui::OKOnly, QStringLiteral("PERINGATAN !"));
        return;
    }
    const QString tandaCek = seting(Setingan::TandaCek);

    // 9. The row's values by position.
    using namespace Penduduk;
    std::vector<std::pair<int, QVariant>> values = {
        {KodeRekam, txt_Induk->text()},
        {NoInduk, txt_Induk->text()},
        {KTP, txt_KTP->text()},
        {NoKK, noKK},
        {UrutKK, txt_urutkk->currentText()},
        {Nama, koreksi ? TXT_NAMA->text().toUpper() : TXT_NAMA->text()},
        {GelarDepan, txt_gelardpn->currentText()},
        {GelarBelakang, txt_gelarblk->currentText()},
        {TempatLahir, txt_tempatlhr->currentText()},
        {TanggalLahir, txt_tgllhr->value()},
        {GolDarah, txt_darah->currentText()},
        {NoAkteKelahiran, txt_noakte->text()},
        {Agama, txt_agama->currentText()},
        {Status, txt_status->currentText()},
        {NoStatus, noStatus},
        {Alamat, TXT_ALAMAT->text()},
        {RT, txt_rt->currentText()},
        {RW, txt_rw->currentText()},
        {Dukuh, txt_dukuh->currentText()},
        {Desa, txt_desa->text()},
        {Kecamatan, txt_kecamatan->text()},
        {Kabupaten, txt_kabupaten->text()},
        {Propinsi, txt_propinsi->text()},
        {KodePOS, txt_kodepos->text()},
        {Pendidikan, txt_pendidikan->currentText()},
        {SekolahTerakhir, txt_tempatdidik->text()},
        {Pekerjaan, txt_pekerjaan->currentText()},
        {TempatKerja, txt_tempatkerja->text()},
        {Kewargaan, txt_warga->currentText()},
        {Suku, txt_suku->currentText()},
        {NoSBKRI, txt_nosbkri->text()},
        {SKGantiNama, txt_skgantinama->text()},
        {NamaLama, txt_namalama->text()},
        {NoSKPPT, txt_skppt->text()},
        {NoIndukAsing, txt_NIOasing->text()},
        {KelainanKhusus, txt_kelainan->currentText()},
        {StatusTinggal, txt_tmptinggal->currentText()},
        {TinggalSekarang, txt_tempatskrg->text()},
        {NamaBapak, txt_namabpk->text().toUpper()},
        {NoIndukBapak, txt_indukbpk->text()},
        {NoKTPBapak, nikBapak},
        {AlamatBapak, txt_alamatbpk->text()},
        {NamaIbu, txt_namaibu->text().toUpper()},
        {NIKIbu, nikIbu},
        {NoIndukIbu, txt_indukibu->text()},
        {AlamatIbu, txt_alamatibu->text()},
        {PosisiDalamKK, ui::listIndex(txt_posisi)},
        {FolderPhotoDanTTD, txt_folder->text()},
        {FilePhoto, pictureNameToStore(FilePhoto, txt_file->text(), txt_exe->currentText())},
        {Pencatat, pencatat},
        {FileTTD, pictureNameToStore(FileTTD, txt_ttd->text(), txt_ettd->currentText())},
        {Keterangan, txt_ket1->text()},
        {TandaCek, tandaCek},
    };
    if (kelamin) values.push_back({JenisKelamin, *kelamin});
    // A picture name that is a path (the boxes follow a NIK another program stored so) is not
    // stored: the clerk hears it once the row is saved, in the import's words.
    QStringList unnamed;
    for (const auto& [field, what, name, kind] :
         {std::tuple{FilePhoto, QStringLiteral("foto"), txt_file->text(), txt_exe->currentText()},
          std::tuple{FileTTD, QStringLiteral("tanda tangan"), txt_ttd->text(), txt_ettd->currentText()}})
        if (pictureNameToStore(field, name, kind).isEmpty())
            if (const QString why = residentphoto::nameRefusal(name, kind); !why.isEmpty()) unnamed << what + u' ' + why;
    if (koreksi) {
        values.push_back({JamMasuk, QDateTime(now.date(), QTime(0, 0))});
    } else {
        values.push_back({TglMasukDs, now.date()});
        values.push_back({JamMasuk, now.time()});
    }

    // 4, 7, 8. The change-log row and the register row are one transaction: either both are
    // written or neither, and the form keeps what was typed when anything fails.
    QString failure;
    try {
        db::Database* d = penduduk();
        if (!d) throw db::Error(QStringLiteral("penduduk.mdb tidak dapat dibuka"));
        const QString alias = QString::fromUtf8(kLogAlias);
        if (!d->isAttached(alias))
            d->attach(sys::mapPath(QString::fromUtf8(dbfile::Desalog)), alias);
        db::Transaction tx(*d);
        d->insert(alias + QLatin1Char('.') + QString::fromUtf8(LogData::Table),
                  {now.date(), txt_Induk->text() + txt_KTP->text(),
                   QStringLiteral("Perubahan data ") + TXT_NAMA->text() + QStringLiteral(" RT") +
                       txt_rt->currentText() + QLatin1Char('/') + txt_rw->currentText() +
                       QLatin1Char(' ') + dukuhTerm + QLatin1Char(' ') +
                       txt_dukuh->currentText(),
                   QVariant(), now.time()});
        if (koreksi) {
            // The correction rewrites the one row that was shown, found again by its rowid, and
            // only while it holds still what was shown: a change saved elsewhere meanwhile is
            // not wiped out.
            bool found = false;
            if (shownRowId && shownField_ >= 0) {
                db::Recordset rs(penduduk_, QString::fromUtf8(Table),
                                 db::Criteria::eq(shownField_, shownValue_));
                for (; !rs.eof(); rs.moveNext()) {
                    if (rs.currentId() != *shownRowId) continue;
                    rs.edit(db::ShownRow{*shownRowId, shownValues_, {}});
                    for (const auto& [pos, v] : values) rs.setField(pos, v);
                    rs.update();
                    found = true;
                    break;
                }
            }
            if (!found) throw db::RowChanged();
        } else {
            // Another program may have given these numbers away since they were proposed.
            registerids::ensureFree(*d, txt_Induk->text(), txt_KTP->text());
            std::vector<QVariant> row(FieldCount);
            for (const auto& [pos, v] : values) row[pos] = v;
            d->insert(QString::fromUtf8(Table), row);
        }
        tx.commit();
    } catch (const std::exception& e) {
        failure = db::failureText(QStringLiteral("Maaf, data tidak tersimpan:\r\n"), e);
    }
    if (!failure.isEmpty()) {
        ui::msgBox(failure,
                   ui::Critical | ui::OKOnly, QStringLiteral("PERINGATAN !"));
        return;
    }

    residentphoto::tellUnstoredNames(unnamed);

    // 10. Afterwards.
    if (m && m->panel(3) == QLatin1String("KK")) {
        unload();
        return;
    }
    c_edit->setEnabled(false);
    RESIK();
    txt_KTP->setFocus();
}

// ---------------------------------------------------------------------------------------------
// Deleting

void Frm_IsiPenduduk::hAPUSDATA() {
    // 1. Search basis: both numbers, and a resident read from the register with them. Numbers
    // typed without a look-up name nobody this form could delete, so the clerk is told instead
    // of a deletion that does nothing. A resident this form has just deleted is not told again.
    const bool nobodyLookedUp = !shownRowId && shownField_ < 0;
    if (txt_Induk->text().isEmpty() || txt_KTP->text().size() <= awalanNIK().size() || nobodyLookedUp) {
        ui::msgBox(QStringLiteral("Dasar Pencarian data belum ditemukan"), ui::Critical | ui::OKOnly,
                   QStringLiteral("PERINGATAN !"));
        return;
    }
    // 2. Confirmation.
    if (ui::msgBox(QStringLiteral("Apakah yakin data ") + TXT_NAMA->text() +
                       QStringLiteral(" akan dihapus"),
                   ui::YesNo | ui::Information, QStringLiteral("Konfirmasi")) != ui::Answer::Yes)
        return;
    // 3. Only the row that is shown moves, and only while it holds what was shown (one changed
    // elsewhere meanwhile is refused): copy and removal in one transaction.
    if (!shownRowId || shownField_ < 0) return;
    QString failure;
    try {
        db::Database* d = penduduk();
        if (!d) return;
        db::Transaction tx(*d);
        db::Recordset rs(penduduk_, QString::fromUtf8(Penduduk::Table),
                         db::Criteria::eq(shownField_, shownValue_));
        bool moved = false;
        for (; !rs.eof(); rs.moveNext()) {
            if (rs.currentId() != *shownRowId) continue;
            std::vector<QVariant> copy(Penduduk::FieldCount);
            const std::vector<QVariant> row = rs.row();
            for (int pos = Penduduk::NoInduk; pos <= Penduduk::Keterangan; ++pos)
                copy[pos] = row[pos];
            d->insert(QString::fromUtf8(DataYangDihapus::Table), copy);
            rs.deleteCurrent(db::ShownRow{*shownRowId, shownValues_, {}});
            moved = true;
            break;
        }
        if (!moved) return;   // deleted already: nothing to do, nothing to report
        tx.commit();
        shownRowId.reset();
    } catch (const db::Error& e) {
        failure = db::failureText({QStringLiteral("Maaf, data tidak terhapus:\r\n")}, e);
    }
    if (!failure.isEmpty()) ui::msgBox(failure, ui::Critical | ui::OKOnly, QStringLiteral("PERINGATAN !"));
}

// ---------------------------------------------------------------------------------------------
// Clearing

void Frm_IsiPenduduk::bersih() { bersihFor(false); }

void Frm_IsiPenduduk::bersihFor(bool residentFollows) {
    // Boxes are written only where they change (ui::setText, ui::clearCombo): a look-up clears
    // and fills the whole form, and a box written with what it holds is laid out for nothing.
    dt_catatanTag = QStringLiteral("1");
    // Clearing ends the correction of the resident that was shown.
    shownRowId.reset();
    shownField_ = -1;
    shownValue_.clear();
    shownValues_.clear();
    // A resident shown next locks the number keys and opens the correction again at once:
    // those stay as they are until then, instead of being switched twice.
    if (!residentFollows) {
        c_edit->setEnabled(false);
        Mpdk60->menuAction()->setEnabled(false);
        for (QWidget* w : std::initializer_list<QWidget*>{txt_Induk, txt_KTP, Command3, cmd_akir})
            w->setEnabled(true);
    }
    l_info->clear();
    // The hamlet, RW and RT are emptied all the same: the entry defaults that follow choose a
    // hamlet only in an empty box, and choosing it fills the RW and RT lists. With no hamlet
    // to choose, the resident's own that follows is all the boxes show.
    if (txt_dukuh->isEnabled() && (!residentFollows || hamletDefaultSelects()))
        for (QComboBox* c : {txt_rt, txt_rw, txt_dukuh}) ui::clearCombo(c);
    if (residentFollows) {
        Check3->setChecked(false);
        Simpan->setEnabled(false);
        C_hapus->setEnabled(false);
        entryDefaults(true);
        return;
    }
    if (!Check1->isChecked()) ui::setText(txt_nokk, {});
    ui::setText(TXT_NAMA, {});
    txt_tgllhr->setValue(sys::today());
    for (QComboBox* c : {txt_urutkk, txt_gelardpn, txt_gelarblk, txt_tempatlhr, txt_kelamin,
                         txt_darah, txt_agama, txt_status})
        ui::clearCombo(c);
    ui::setText(txt_noakte, {});
    ui::setText(txt_nostatus, {});
    // The marriage-letter date goes with the letter number: a new person starts without it.
    ui::setText(txt_tglnikah, {});
    ui::setText(TXT_ALAMAT, {});
    for (QComboBox* c : {txt_pendidikan, txt_pekerjaan, txt_warga, txt_suku, txt_kelainan,
                         txt_tmptinggal})
        ui::clearCombo(c);
    for (QLineEdit* e : {txt_tempatdidik, txt_tempatkerja, txt_nosbkri, txt_skgantinama,
                         txt_namalama, txt_skppt, txt_NIOasing, txt_tempatskrg})
        ui::setText(e, {});
    if (!Check3->isChecked()) {
        for (QLineEdit* e : {txt_indukbpk, txt_namabpk, txt_alamatbpk, txt_namaibu, txt_indukibu,
                             txt_alamatibu})
            ui::setText(e, {});
        const QString prefix = awalanNIK();
        ui::setText(txt_ktpbpk, prefix);
        ui::setText(txt_ktpibu, prefix);
    }
    Check3->setChecked(false);
    if (txt_posisi->count() > 0) {
        txt_posisi->setCurrentIndex(0);
    } else if (!txt_posisi->currentText().isEmpty()) {
        txt_posisi->setEditText(QString());
    }
    ui::setText(txt_ttd, {});
    ui::setText(txt_file, {});
    ui::setText(txt_ket1, {});
    Simpan->setEnabled(false);
    C_hapus->setEnabled(false);
    Image1->clearPicture();
    Image2->clearPicture();
    DEFASET();
}

void Frm_IsiPenduduk::RESIK() {
    txt_Induk->clear();
    txt_KTP->clear();
    bersih();
}

// ---------------------------------------------------------------------------------------------
// Recent items and the NIK search: the form's procedures over the shared routines.

void Frm_IsiPenduduk::RecSurat() { residentmenu::RecSurat(*this, desalog()); }
void Frm_IsiPenduduk::RecData() { residentmenu::RecData(*this, desalog()); }
void Frm_IsiPenduduk::indekKTP() { residentnik::indekKTP(*this); }
