// The death form: finding the deceased (register number, NIK, partial NIK), locking the person
// boxes, the reporter's look-up and details, the witness boxes and the picker hand-overs.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/EntryDefaults.h"
#include "common/Layouts.h"
#include "common/NikSearch.h"
#include "common/Numbering.h"
#include "common/PhotoFolder.h"
#include "events/EventKeys.h"
#include "events/EventStep.h"
#include "events/Frm_Meninggal.h"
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

using events::isBack;
using events::isForward;
bool isSearchKey(int key) { return isForward(key) || isBack(key); }

// A stored file name split at its last dot: the name and the kind ("foto.jpeg": "foto", "jpeg").
std::pair<QString, QString> splitFile(const QString& file) {
    const int dot = file.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) return {file, QString()};
    return {file.left(dot), file.mid(dot + 1)};
}

// First row of the living register (stored order) whose field equals the value: its rowid and
// its fields, read by one statement.
std::optional<std::pair<long long, std::vector<QVariant>>> firstWhere(const db::DatabasePtr& d, int f,
                                                                     const QString& value) {
    const auto found = d->first(QString::fromUtf8(P::Table), db::Criteria::eq(f, value));
    if (!found) return std::nullopt;
    return std::make_pair(found->first, found->second.values());
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Register number and look-up

// Zeros in front up to the register-number width, at most ten of them.
void Frm_Meninggal::RubahNomor() { ui::setText(txt_Induk, paddedNumber()); }

QString Frm_Meninggal::paddedNumber() {
    QString padded = txt_Induk->text();
    step([&] {
        const std::vector<QVariant> s = setingRow();
        if (int(s.size()) <= Setingan::DigitInduk || s[Setingan::DigitInduk].isNull()) return;
        const std::optional<long long> width = numbering::leadingValue(db::asText(s[Setingan::DigitInduk]));
        if (!width) return;
        const QString t = txt_Induk->text();
        if (t.size() > *width) return;
        padded = numbering::rubahNomor(t, std::min<long long>(*width, t.size() + 10));
    });
    return padded;
}

void Frm_Meninggal::applyEntryDefaults() {
    if (!setting()) return;
    std::vector<QVariant> row;
    step([&] {
        const auto rows = settingRows_.rows(setting_, layouts::setPenduduk(), 1);
        if (!rows.empty()) row = rows.front();
    });
    using namespace SetPenduduk;
    entrydefaults::apply(row, {{txt_agama, Agama}, {txt_suku, Suku}, {txt_tempatlhr, TempatLahir},
                               {txt_warga, Warga}, {txt_dukuh, Dukuh}, {txt_status, Status},
                               {txt_pendidikan, Pendidikan}, {txt_kelamin, Kelamin},
                               {txt_pekerjaan, Pekerjaan}, {txt_darah, Darah}, {txt_posisi, Posisi},
                               {txt_tmptinggal, TempatTinggal}},
                         entrydefaults::Outside::Keeps);
}

void Frm_Meninggal::endFound() {
    c_edit->setEnabled(false);
    foundRowId_.reset();
    foundInduk_.clear();
    foundKtp_.clear();
}

void Frm_Meninggal::Proses() {
    owedLetter_.reset();   // another look-up: the form no longer shows the deceased it recorded
    // The settings and lists read while one resident is looked up and shown are one state of
    // setting.mdb: its change stamp is asked once, not at every read.
    std::optional<db::RowCache::Hold> oneState;
    setting();
    settingRows_.hold(setting_, oneState);
    const QString prefix = seting(Setingan::AwalanNIK);
    // 1. Nothing to search.
    if (txt_KTP->text().size() <= prefix.size() && txt_Induk->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Maaf, Pokok pencarian data belum diisikan"), ui::Critical | ui::OKOnly,
                   QStringLiteral("PERINGATAN !"));
        return;
    }
    // 2, 3. Zero fill and entry defaults. The filled number goes into its box with the outcome:
    // a resident found shows his own number there (the one looked for, or his by the NIK).
    const QString induk = paddedNumber();
    step([&] { applyEntryDefaults(); });
    // 4. The first row with the register number, or (number 0) with the NIK.
    std::optional<std::pair<long long, std::vector<QVariant>>> found;
    step([&] {
        db::Database* d = penduduk();
        if (!d) return;
        const db::DatabasePtr dp = penduduk_;
        found = firstWhere(dp, P::NoInduk, induk);
        if (numbering::leadingValue(induk) == 0) {
            const auto byNik = firstWhere(dp, P::KTP, txt_KTP->text());
            if (byNik && (!found || byNik->first < found->first)) found = byNik;
        }
    });
    // 5. The resident on the form; nobody found ends the found state.
    if (found) {
        showRow(found->second);
        foundRowId_ = found->first;
        foundInduk_ = db::textAt(found->second, P::NoInduk);
        foundKtp_ = db::textAt(found->second, P::KTP);
        c_edit->setEnabled(true);
    } else {
        ui::setText(txt_Induk, induk);
        endFound();
    }
    // 6. Focus.
    if (!txt_Induk->text().isEmpty()) moveFocus(txt_tglmati);
    if (!txt_KTP->text().isEmpty()) {
        if (numbering::leadingValue(txt_Induk->text()) == 0 && !found) {
            txt_Induk->clear();
            moveFocus(txt_Induk);
        } else {
            moveFocus(txt_tglmati);
        }
    }
    // 7. Pictures.
    if (txt_folder->text().isEmpty()) txt_folder->setText(seting(Setingan::FolderPhoto));
    showPictures();
}

// Every person box receives its field, an empty one too, so nothing of an earlier resident stays
// (a box that shows the text already is left as it is).
void Frm_Meninggal::showRow(const std::vector<QVariant>& row) {
    const auto text = [&](QLineEdit* box, int f) { ui::setText(box, db::textAt(row, f)); };
    const auto combo = [&](QComboBox* box, int f) { ui::setComboText(box, db::textAt(row, f)); };
    text(txt_Induk, P::NoInduk);
    text(txt_KTP, P::KTP);
    text(txt_nokk, P::NoKK);
    combo(txt_urutkk, P::UrutKK);
    text(TXT_NAMA, P::Nama);
    combo(txt_gelardpn, P::GelarDepan);
    combo(txt_gelarblk, P::GelarBelakang);
    combo(txt_tempatlhr, P::TempatLahir);
    ui::setText(txt_tgllhr, orangtua::dateText(row));
    // The sex as shown: the name of the (last) row of "Jenis Kelamin" with the stored code.
    QString kelamin;
    step([&] {
        for (const auto& k : settingRows_.rows(setting_, layouts::lookupList(lookup::JenisKelamin::Table)))
            if (db::textAt(k, lookup::JenisKelamin::Kode) == db::textAt(row, P::JenisKelamin))
                kelamin = db::textAt(k, lookup::JenisKelamin::Nama);
    });
    ui::setComboText(txt_kelamin, kelamin);
    combo(txt_darah, P::GolDarah);
    text(txt_noakte, P::NoAkteKelahiran);
    combo(txt_agama, P::Agama);
    combo(txt_status, P::Status);
    text(txt_nostatus, P::NoStatus);
    text(TXT_ALAMAT, P::Alamat);
    text(txt_rt, P::RT);
    text(txt_rw, P::RW);
    combo(txt_dukuh, P::Dukuh);
    text(txt_desa, P::Desa);
    text(txt_kecamatan, P::Kecamatan);
    text(txt_kabupaten, P::Kabupaten);
    text(txt_propinsi, P::Propinsi);
    text(txt_kodepos, P::KodePOS);
    combo(txt_pendidikan, P::Pendidikan);
    text(txt_tempatdidik, P::SekolahTerakhir);
    combo(txt_pekerjaan, P::Pekerjaan);
    text(txt_tempatkerja, P::TempatKerja);
    combo(txt_warga, P::Kewargaan);
    combo(txt_suku, P::Suku);
    text(txt_nosbkri, P::NoSBKRI);
    text(txt_skgantinama, P::SKGantiNama);
    text(txt_namalama, P::NamaLama);
    text(txt_skppt, P::NoSKPPT);
    text(txt_NIOasing, P::NoIndukAsing);
    text(txt_kelainan, P::KelainanKhusus);
    combo(txt_tmptinggal, P::StatusTinggal);
    text(txt_tempatskrg, P::TinggalSekarang);
    text(txt_namabpk, P::NamaBapak);
    text(txt_indukbpk, P::NoIndukBapak);
    text(txt_ktpbpk, P::NoKTPBapak);
    text(txt_alamatbpk, P::AlamatBapak);
    text(txt_namaibu, P::NamaIbu);
    text(txt_ktpibu, P::NIKIbu);
    text(txt_indukibu, P::NoIndukIbu);
    text(txt_alamatibu, P::AlamatIbu);
    {
        const QVariant pos = P::PosisiDalamKK < int(row.size()) ? row[P::PosisiDalamKK] : QVariant();
        const long long place = pos.isNull() ? -1 : db::asInteger(pos);
        if (place >= 0 && place < txt_posisi->count()) ui::setListIndex(txt_posisi, int(place));
        else ui::setListIndex(txt_posisi, -1);
    }
    // A resident without a folder of his own shows the office's photo folder (written by the
    // look-up anyway), not an empty box in between.
    const QString folder = db::textAt(row, P::FolderPhotoDanTTD);
    ui::setText(txt_folder, folder.isEmpty() ? seting(Setingan::FolderPhoto) : folder);
    const auto [file, exe] = splitFile(db::textAt(row, P::FilePhoto));
    ui::setText(txt_file, file);
    ui::setComboText(txt_exe, exe);
    const auto [ttd, ettd] = splitFile(db::textAt(row, P::FileTTD));
    ui::setText(txt_ttd, ttd);
    ui::setComboText(txt_ettd, ettd);
    dt_saksiTag = db::textAt(row, P::AnakYangKe);
}

void Frm_Meninggal::showPictures() {
    Image1->clearPicture();
    Image2->clearPicture();
    const auto show = [&](ui::PictureBox* box, const QString& name, const QString& kind) {
        step([&] {
            if (name.isEmpty()) return;
            const QString path = photofolder::storedFile(txt_folder->text(), name + QLatin1Char('.') + kind);
            if (path.isEmpty()) return;
            const QImage image = ui::PictureBox::readImage(path);
            if (!image.isNull()) box->setPicture(image);
        });
    };
    show(Image1, txt_file->text(), txt_exe->currentText());
    show(Image2, txt_ttd->text(), txt_ettd->currentText());
}

// ---------------------------------------------------------------------------------------------
// Locking the person boxes

QList<QWidget*> Frm_Meninggal::personBoxes() const {
    return {txt_nokk, txt_urutkk, TXT_NAMA, txt_gelardpn, txt_gelarblk, txt_tempatlhr, txt_tgllhr,
            txt_kelamin, txt_darah, txt_noakte, txt_agama, txt_status, txt_nostatus, TXT_ALAMAT,
            txt_rt, txt_rw, txt_dukuh, txt_desa, txt_kecamatan, txt_kabupaten, txt_propinsi,
            txt_kodepos, txt_pendidikan, txt_tempatdidik, txt_pekerjaan, txt_tempatkerja, txt_warga,
            txt_suku, txt_nosbkri, txt_skgantinama, txt_namalama, txt_skppt, txt_NIOasing,
            txt_kelainan, txt_tmptinggal, txt_tempatskrg, txt_indukbpk, txt_namabpk, txt_ktpbpk,
            txt_alamatbpk, txt_namaibu, txt_ktpibu, txt_indukibu, txt_alamatibu, txt_posisi, txt_ket1};
}

void Frm_Meninggal::isMati() {
    for (QWidget* w : personBoxes()) w->setEnabled(false);
}

void Frm_Meninggal::isHidup() {
    for (QWidget* w : personBoxes()) w->setEnabled(true);
}

// ---------------------------------------------------------------------------------------------
// Partial NIK

void Frm_Meninggal::LisKTP() {
    // One state of setting.mdb for the search and the look-up that follows it.
    std::optional<db::RowCache::Hold> oneState;
    setting();
    settingRows_.hold(setting_, oneState);
    const QString prefix = seting(Setingan::AwalanNIK);
    // 1. The prefix goes in front.
    const QString typed = txt_KTP->text();
    if (!typed.startsWith(prefix)) {
        if (typed.size() < prefix.size()) {
            ui::msgBox(QStringLiteral("Nomor KTP kode wilayah + tgl + bln + thn \r\nContoh : 990101150885 lalu Enter"),
                       ui::Critical | ui::OKOnly, QStringLiteral("PERINGATAN"));
            moveFocus(txt_tgllhr);
            return;
        }
        txt_KTP->setText(prefix + typed.left(typed.size() - prefix.size()));
    }
    // The NIK length of the settings (none when the field is empty).
    std::optional<long long> length;
    step([&] {
        const std::vector<QVariant> s = setingRow();
        if (int(s.size()) > Setingan::PanjangNIK && !s[Setingan::PanjangNIK].isNull())
            length = numbering::leadingValue(db::asText(s[Setingan::PanjangNIK]));
    });
    // 2-4. The residents whose NIK begins with the box.
    const QString b = txt_KTP->text();
    // A register that cannot be read finds nobody, which is no "nobody": nothing is completed.
    const std::optional<nik::SearchResult> result = nik::lookUp(penduduk_, b, length);
    if (!result) return;
    const nik::SearchResult& found = *result;
    // 5. Two or more: the read-only list; the user types the whole NIK.
    if (found.candidates.size() >= 2) {
        step([&] {
            ui::Form* list = menutargets::get(QStringLiteral("frm_isipendudukktp"));
            if (!list) return;
            QMetaObject::invokeMethod(list, "showFor", Qt::DirectConnection, Q_ARG(QWidget*, this),
                                      Q_ARG(QString, QStringLiteral("mati")));
        });
        return;
    }
    // 6. One or none: the box completed and looked up.
    txt_KTP->setText(nik::completed(b, found));
    Proses();
}

// ---------------------------------------------------------------------------------------------
// Keys of the number boxes, the reporter and the witnesses

void Frm_Meninggal::wireFindKeys() {
    ui::KeyHandlers::of(txt_Induk)
        ->onKeyPress([this](QChar& ch) {
            if (ch == QLatin1Char('\r') && !txt_Induk->text().isEmpty()) Proses();
        })
        ->onKeyUp([this](int& key, int) {
            if (!ui::pressedIn(txt_Induk, key) || key == Qt::Key_Return || key == Qt::Key_Enter) return;
            txt_KTP->setText(seting(Setingan::AwalanNIK));
            endFound();
        });
    ui::KeyHandlers::of(txt_KTP)->onKeyUp([this](int& key, int) {
        if (!ui::pressedIn(txt_KTP, key)) return;
        txt_Induk->clear();
        if (!isSearchKey(key)) {
            endFound();
            return;
        }
        const auto s = setingRow();
        const long long length = Setingan::PanjangNIK < int(s.size()) ? numbering::leadingValue(db::asText(s[Setingan::PanjangNIK])) : 0;
        const QString prefix = Setingan::AwalanNIK < int(s.size()) ? db::asText(s[Setingan::AwalanNIK]) : QString();
        if (txt_KTP->text().size() != length) LisKTP();
        else if (txt_KTP->text().size() > prefix.size()) Proses();
    });

    ui::KeyHandlers::of(txt_nikpelapor)->onKeyUp([this](int& key, int) {
        if (ui::pressedIn(txt_nikpelapor, key) && isForward(key)) reporterLookup();
    });
    ui::KeyHandlers::of(txt_pelapor)->onKeyUp([this](int& key, int) {
        if (!ui::pressedIn(txt_pelapor, key)) return;
        if (isForward(key)) {
            txt_pelapor->setText(txt_pelapor->text().toUpper());
            moveFocus(txt_hubungan);
        } else if (isBack(key)) {
            moveFocus(txt_nikpelapor);
        }
    });
    ui::KeyHandlers::of(txt_hubungan)->onKeyPress([this](QChar& ch) {
        if (ch != QLatin1Char('\r')) return;
        Timer1_Timer();   // the state of Simpan as the boxes stand now
        if (Simpan->isEnabled()) {
            moveFocus(txt_niksaksi1);
        } else {
            ui::msgBox(QStringLiteral("Pengisian data belum lengkap"), ui::Critical | ui::OKOnly,
                       QStringLiteral("PERINGATAN"));
        }
    });
    struct W { QLineEdit* box; QWidget* next; QWidget* back; };
    const W witnesses[] = {{txt_niksaksi1, txt_namasaksi1, nullptr},
                           {txt_namasaksi1, txt_niksaksi2, txt_niksaksi1},
                           {txt_niksaksi2, txt_namasaksi2, txt_namasaksi1},
                           {txt_namasaksi2, Simpan, txt_niksaksi2}};
    for (const W& w : witnesses)
        ui::KeyHandlers::of(w.box)->onKeyUp([this, w](int& key, int) {
            if (!ui::pressedIn(w.box, key)) return;
            LAP_kOSONG();
            if (isForward(key)) moveFocus(w.next);
            else if (isBack(key) && w.back) moveFocus(w.back);
        });
}

QString Frm_Meninggal::reporterAddress(const std::vector<QVariant>& row) {
    Menu_Utama* m = menu();
    const QChar b = QLatin1Char(' ');
    const auto term = [m](bool panel, int n) { return m ? (panel ? m->panel(n) : m->toolbar4(n)) : QString(); };
    return term(true, 13) + b + db::textAt(row, P::Dukuh) + QStringLiteral(" RT") + db::textAt(row, P::RT) +
           QStringLiteral(" RW") + db::textAt(row, P::RW) + b + term(true, 14) + b + db::textAt(row, P::Desa) + b +
           term(false, 3) + b + db::textAt(row, P::Kecamatan) + b + term(false, 6) + b +
           db::textAt(row, P::Kabupaten) + b + db::textAt(row, P::Propinsi);
}

void Frm_Meninggal::reporterLookup() {
    step([&] {
        db::Database* d = penduduk();
        if (!d) return;
        const auto rows = d->select(QString::fromUtf8(P::Table),
                                    db::Criteria::eq(P::KTP, txt_nikpelapor->text()), {}, 1);
        if (rows.empty()) return;
        serahPelapor(rows.front().values(), reporterAddress(rows.front().values()));
    });
    moveFocus(txt_pelapor);
}

void Frm_Meninggal::serahPelapor(const std::vector<QVariant>& row, const QString& addressLine) {
    ui::setText(txt_nikpelapor, db::textAt(row, P::KTP));
    ui::setText(txt_pelapor, db::textAt(row, P::Nama));
    ui::setText(txt_tmplap, db::textAt(row, P::TempatLahir));
    ui::setText(txt_tgllap, orangtua::dateText(row));
    ui::setText(txt_kerjalap, db::textAt(row, P::Pekerjaan));
    ui::setText(txt_almlap, addressLine);
}

void Frm_Meninggal::serahSaksi(int which, const std::vector<QVariant>& row) {
    (which == 1 ? txt_niksaksi1 : txt_niksaksi2)->setText(db::textAt(row, P::KTP));
    (which == 1 ? txt_namasaksi1 : txt_namasaksi2)->setText(db::textAt(row, P::Nama));
}

void Frm_Meninggal::LAP_kOSONG() {
    struct Ask { QLineEdit* box; const char* prompt; };
    const Ask asks[] = {{txt_tmplap, "Isikan TEMPAT LAHIR Pelapor"},
                        {txt_tgllap, "Isikan TANGGAL LAHIR Pelapor"},
                        {txt_kerjalap, "Isikan PEKERJAAN Pelapor"},
                        {txt_almlap, "Isikan ALAMAT LENGKAP Pelapor"}};
    for (const Ask& a : asks)
        if (a.box->text().isEmpty()) a.box->setText(ui::inputBox(QString::fromUtf8(a.prompt)));
}
