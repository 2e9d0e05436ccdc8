// The birth form: the save and the birth letter. The change-log row, the birth register row,
// the witness row, the newborn's resident row, the letter number with its log row and the
// letter's merge record are one transaction over the files involved: all are written or none.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/Layouts.h"
#include "common/LetterNumber.h"
#include "common/Numbering.h"
#include "common/PictureTarget.h"
#include "common/RegisterIds.h"
#include "common/WordMerge.h"
#include "events/EventStep.h"
#include "events/Frm_Kelahiran.h"
#include "events/OrangTua.h"
#include "events/SexCode.h"
#include "events/RowText.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Paths.h"
#include "platform/text/Dates.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "shell/Menu_Utama.h"

using events::step;
using events::attachedTable;

namespace {

namespace P = Penduduk;
namespace K = Kelahiran;

// Used by both the save and the reprint, so the two open the same letter.
const char kTemplate[] = "2007022131.des";
const char kMissing[] = "Pendukung Lampiran A-3 belum ketemu";
// Names under which saveRows attaches the other database files. The table references and the
// letter-number calls reach those files through them, so the attaching and the later use must
// share one constant.
const char kLog[] = "desalog";
const char kSaksi[] = "saksi";
const char kMerge[] = "merge";

// Age as the letter gives it: this year minus the year of birth.
QString withAge(const QString& place, const QString& born, int thisYear) {
    // An unreadable birth date empties the whole text, place included. The age counts calendar
    // years only: someone born in December 1990 is given as 34 throughout 2024, even before the
    // birthday.
    const QDate d = text::readDate(born);
    if (!d.isValid()) return {};
    return place + QStringLiteral(", ") + born + QStringLiteral(" Umur : ") +
           QString::number(thisYear - d.year()) + QStringLiteral("th");
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Save

void Frm_Kelahiran::Simpan_Click() {
    // 1. No register number: nothing to save. Nor without a birth date (the button is off
    // then; a press that came first saves nothing): a day its month does not have is said.
    if (txt_Induk->text().isEmpty()) return;
    if (txt_tgllhr->refuseImpossible() || !txt_tgllhr->value().isValid()) return;
    // 2. The mother's marriage date must have been entered.
    const QDateTime now = sys::now();
    // Today's date counts as not entered. On 5 March a marriage date of 5 March of the same year
    // stops the save, while 4 March lets it go on.
    if (tgl_nikah->value() == now.date()) {
        QString text = QStringLiteral("Tolong isi tanggal nikah ibunya dengan benar\r\n");
        // The number is known only if the mother came from a look-up or the picker; for a mother
        // typed by hand the line is left out.
        if (!dt_keteranganTag.isEmpty())
            text += QStringLiteral("\r\ndistatus ibu bayi tercatat ") + dt_keteranganTag;
        text += QStringLiteral("\r\nData yg anda isikan ") +
                text::format(tgl_nikah->value(), QStringLiteral("dddd, dd mmmm yyyy"));
        ui::msgBox(text, ui::Critical | ui::OKOnly);
        return;
    }
    // 3-5. The restricted role, the template, the rows, then the letter from the record just
    // written.
    saveAndPrint(kTemplate, kMissing, QStringLiteral("Maaf, data kelahiran tidak tersimpan:\r\n"));
}

// Writes every row of the save and of the numbered letter in one transaction. False with the
// reason in *failure (empty when the user has been told already).
bool Frm_Kelahiran::saveRows(QString* failure) {
    // The main window may be absent. The terms and the recorder's name are then empty text, and
    // the save still goes on.
    Menu_Utama* m = menu();
    // The clock is read once for the whole save, so the log, both register rows and the letter
    // carry the same moment even if midnight passes meanwhile.
    const QDateTime now = sys::now();
    const QString dukuhTerm = m ? m->panel(13) : QString();
    const QString pencatat = m ? m->panel(3) : QString();
    const std::vector<QVariant> s = setingRow();
    const QString induk = txt_Induk->text();
    const QString ktp = txt_KTP->text();
    const int posisi = posisiWholeListPlace();

    try {
        // Runs ahead of the transaction, so the merge file is in place before it is attached
        // below.
        common::ensureMergeFile(QString::fromUtf8(dbfile::Lair));
        auto d = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Penduduk)));
        // The other files are attached to the one resident connection before the transaction
        // opens; that is what lets a single commit cover the log, the witnesses, the merge record
        // and the register.
        d->attach(sys::mapPath(QString::fromUtf8(dbfile::Desalog)), QString::fromUtf8(kLog));
        d->attach(sys::mapPath(QString::fromUtf8(dbfile::Saksi)), QString::fromUtf8(kSaksi));
        d->attach(sys::mapPath(QString::fromUtf8(dbfile::Lair)), QString::fromUtf8(kMerge));
        db::Transaction tx(*d);

        // The number and the NIK must still be free when the rows are written.
        registerids::ensureFree(*d, induk, ktp);

        // The code comes from the chosen place in the list, not from the text shown. When there is
        // none, the sex column stays null in both register rows.
        const std::optional<QString> kelamin = events::sexCodeOfPlace(setting(), ui::listIndex(txt_kelamin));
        // The stored file names are worked out once, so the birth row and the resident row cannot
        // differ in them.
        const QString filePhoto = residentphoto::storedName(txt_file->text(), txt_exe->currentText());
        const QString fileTTD = residentphoto::storedName(txt_ttd->text(), txt_ettd->currentText());

        // Change log.
        d->insert(attachedTable(kLog, LogData::Table),
                  {now.date(), induk + ktp,
                   QStringLiteral("Penambahan kelahiran ") + txt_nama->text() + QStringLiteral(" RT") +
                       txt_rt->currentText() + QLatin1Char('/') + txt_rw->currentText() +
                       QLatin1Char(' ') + dukuhTerm + QLatin1Char(' ') + txt_dukuh->currentText(),
                   QVariant(), now.time()});

        // Birth register.
        {
            // The row starts with every column null and is filled by column position, so the order
            // of the assignments is free and a column nobody sets is written as null.
            std::vector<QVariant> r(K::FieldCount);
            // The register number doubles as the record code, here and in the resident row.
            r[K::KodeRekam] = induk;
            r[K::NoInduk] = induk;
            r[K::KTP] = ktp;
            // Called before the assignments below, so where both set the same column, the value
            // below is the one that stands.
            writeSharedFields(r, posisi, now);
            r[K::Nama] = txt_nama->text().toUpper();
            if (kelamin) r[K::JenisKelamin] = *kelamin;
            r[K::GolDarah] = txt_darah->currentText();
            r[K::NoAkteKelahiran] = txt_noakte->text();
            r[K::Agama] = txt_agama->currentText();
            r[K::Status] = txt_status->currentText();
            r[K::NoStatus] = txt_nostatus->text();
            r[K::Alamat] = txt_alamat->text();
            r[K::Pendidikan] = txt_pendidikan->currentText();
            r[K::SekolahTerakhir] = txt_tempatdidik->text();
            r[K::Pekerjaan] = txt_pekerjaan->currentText();
            r[K::TempatKerja] = txt_tempatkerja->text();
            r[K::Kewargaan] = txt_warga->currentText();
            r[K::Suku] = txt_suku->currentText();
            // The weight comes from txt_nosbkri, whatever that name suggests. It goes to the birth
            // register and the letter; the resident row is given no weight.
            r[K::Berat] = txt_nosbkri->text();
            r[K::Kelainan] = txt_kelainan->currentText();
            r[K::FolderPhoto] = txt_folder->text();
            r[K::FilePhoto] = filePhoto;
            r[K::FileTTD] = fileTTD;
            // Stored in capitals here, whereas the witness row and the letter take the reporter's
            // name as it stands in the box.
            r[K::Pelapor] = txt_pelapor->text().toUpper();
            r[K::NIKPelapor] = txt_nikpelapor->text();
            r[K::JamLahir] = txt_jamlair->text();
            d->insert(QString::fromUtf8(K::Table), r);
        }

        // Reporter and witnesses, as typed.
        d->insert(attachedTable(kSaksi, SaksiLahir::Table),
                  {induk, txt_nama->text(), txt_nikpelapor->text(), txt_pelapor->text(),
                   txt_tmplap->text(), txt_tgllap->text(), txt_kerjalap->text(), txt_almlap->text(),
                   txt_niksaksi1->text(), txt_namasaksi1->text(), txt_niksaksi2->text(),
                   txt_namasaksi2->text()});

        // The newborn joins the register.
        {
            // Uses the resident table's own column positions. The P and K constants belong to
            // different layouts, so an index from one must not be used in a row of the other.
            std::vector<QVariant> r(P::FieldCount);
            r[P::KodeRekam] = induk;
            r[P::NoInduk] = induk;
            r[P::KTP] = ktp;
            r[P::NoKK] = txt_nokk->text();
            r[P::UrutKK] = txt_urutkk->currentText();
            r[P::Nama] = txt_nama->text().toUpper();
            r[P::TempatLahir] = txt_tempatlhr->currentText();
            r[P::TanggalLahir] = txt_tgllhr->value();
            if (kelamin) r[P::JenisKelamin] = *kelamin;
            r[P::GolDarah] = txt_darah->currentText();
            r[P::NoAkteKelahiran] = txt_noakte->text();
            r[P::Agama] = txt_agama->currentText();
            r[P::Status] = txt_status->currentText();
            r[P::NoStatus] = txt_nostatus->text();
            r[P::Alamat] = txt_alamat->text();
            r[P::RT] = txt_rt->currentText();
            r[P::RW] = txt_rw->currentText();
            r[P::Dukuh] = txt_dukuh->currentText();
            r[P::Desa] = txt_desa->text();
            r[P::Kecamatan] = txt_kecamatan->text();
            r[P::Kabupaten] = txt_kabupaten->text();
            r[P::Propinsi] = txt_propinsi->text();
            r[P::KodePOS] = txt_kodepos->text();
            r[P::Pendidikan] = txt_pendidikan->currentText();
            r[P::SekolahTerakhir] = txt_tempatdidik->text();
            r[P::Pekerjaan] = txt_pekerjaan->currentText();
            r[P::TempatKerja] = txt_tempatkerja->text();
            r[P::Kewargaan] = txt_warga->currentText();
            r[P::Suku] = txt_suku->currentText();
            r[P::KelainanKhusus] = txt_kelainan->currentText();
            r[P::NamaBapak] = txt_namabpk->text().toUpper();
            r[P::NoIndukBapak] = txt_indukbpk->text();
            // Read through parentNik, as the letter does for fields 56 and 69, so the register and
            // the letter show the same NIK. The mother's NIK below is handled alike.
            r[P::NoKTPBapak] = parentNik(txt_ktpbpk);
            r[P::AlamatBapak] = txt_alamatbpk->text();
            r[P::NamaIbu] = txt_namaibu->text().toUpper();
            r[P::NIKIbu] = parentNik(txt_ktpibu);
            r[P::NoIndukIbu] = txt_indukibu->text();
            r[P::AlamatIbu] = txt_alamatibu->text();
            // Stores the numeric place computed at the top, the same value that was passed on for
            // the birth row, not the text of the box.
            r[P::PosisiDalamKK] = posisi;
            r[P::FolderPhotoDanTTD] = txt_folder->text();
            r[P::FilePhoto] = filePhoto;
            // Entry date and time repeat those of the change-log row, since both come from the
            // same clock reading.
            r[P::TglMasukDs] = now.date();
            r[P::JamMasuk] = now.time();
            r[P::Pencatat] = pencatat;
            r[P::FileTTD] = fileTTD;
            r[P::TandaCek] = db::textAt(s, Setingan::TandaCek);
            r[P::AnakYangKe] = txt_anak->currentText();
            d->insert(QString::fromUtf8(P::Table), r);
        }

        // The letter's number, its log row and its merge record.
        const QString logAlias = QString::fromUtf8(kLog);
        // Selects the counter of birth letters; its text form also goes into the call below. The
        // number is taken inside the transaction, so a save that fails does not use one up.
        const int counter = JenisSurat::Kelahiran;
        const long long nomor = letternumber::take(*d, logAlias, counter,
                                                   QStringLiteral("Surat kelahiran ") + txt_nama->text(),
                                                   QString::number(counter), now);
        // Set before the commit, so it is sure to stand for a written letter only once this
        // function has returned true.
        takenNumber_ = nomor;
        const QString indexCode = letternumber::indexCode(*d, logAlias, JenisSurat::Kelahiran);

        // Register searches of the letter: the head of the family, the mother, the father.
        const QString kepala = orangtua::kepalaKeluarga(
            *d, txt_nokk->text(), numbering::leadingValue(db::textAt(s, Setingan::PosisiKepalaKeluarga)));
        // The newborn's row is already inserted on this connection, so these searches see the
        // register with the child in it. The parents' rows supply only occupation, region and
        // ethnic group (fields 57 to 68); their names, addresses and ages come from the form.
        const orangtua::Row ibu = orangtua::residentByInduk(*d, txt_indukibu->text());
        const orangtua::Row bapak = orangtua::residentByInduk(*d, txt_indukbpk->text());

        // In these formats mm is the month, not minutes: for 7 March 2024, field 18 becomes "03"
        // and field 19 "2024".
        const QString full = QStringLiteral("dddd, dd mmmm yyyy");
        const QDate born = txt_tgllhr->value();
        // Each pair is a field number of the merge record and its value. The numbers have gaps: 17
        // and 24 to 31 get no value here, and 57 to 68 are added by the loop below. A field left
        // out of this list has to be added under its own number, without shifting the others.
        std::vector<std::pair<int, QVariant>> f = {
            {0, m ? m->sys_kab : QString()},
            {1, m ? m->sys_kec : QString()},
            {2, m ? m->sys_desa : QString()},
            {3, db::textAt(s, Setingan::DesaKop4)},
            {4, db::textAt(s, Setingan::AlamatDesa)},
            {5, db::textAt(s, Setingan::KepalaDesa)},
            {6, QString::number(nomor)},
            {7, text::format(now.date(), QStringLiteral(" dd mmmm yyyy"))},
            {8, txt_nama->text()},
            {9, text::format(born, QStringLiteral("dd mmmm yyyy"))},
            {10, txt_kelamin->currentText()},
            {11, c_kelahiran->currentText()},
            {12, c_anakke->currentText()},
            {13, c_bersalin->currentText()},
            {14, c_penolong->currentText()},
            {15, txt_tempatlhr->currentText()},
            {16, txt_nosbkri->text()},
            {18, text::format(now.date(), QStringLiteral("mm"))},
            {19, text::format(now.date(), QStringLiteral("yyyy"))},
            {20, text::format(now.date(), full)},
            {21, text::format(now.date(), full)},
            {22, text::format(born, QStringLiteral("dddd")) + QLatin1Char(' ') + l_pasaran->text()},
            {23, c_bersalin->currentText()},
            {32, kepala},
            {33, db::textAt(s, Setingan::KodeSurat)},
            {34, txt_namaibu->text()},
            {35, txt_alamatibu->text()},
            {36, withAge(txt_tempatibu->currentText(), txt_tanggalibu->text(), now.date().year())},
            {37, txt_wargaibu->currentText()},
            {38, txt_namabpk->text()},
            {39, txt_alamatbpk->text()},
            {40, withAge(txt_tempatbpk->currentText(), txt_tanggalbpk->text(), now.date().year())},
            {41, txt_wargabpk->currentText()},
            {42, txt_nokk->text()},
            {43, txt_pelapor->text()},
            {44, txt_hubpelapor->currentText()},
            {45, txt_jamlair->text()},
            {46, txt_nikpelapor->text()},
            {47, txt_pelapor->text()},
            {48, txt_tmplap->text()},
            {49, txt_tgllap->text()},
            {50, txt_kerjalap->text()},
            {51, txt_almlap->text()},
            {52, txt_niksaksi1->text()},
            {53, txt_namasaksi1->text()},
            {54, txt_niksaksi2->text()},
            {55, txt_namasaksi2->text()},
            {56, parentNik(txt_ktpibu)},
            {69, parentNik(txt_ktpbpk)},
            {70, indexCode},
            {71, ktp},
            {72, txt_kodepos->text()},
            {73, text::format(tgl_nikah->value(), full)},
        };
        // The order decides the field numbers: the mother's values take 57 to 62 and the father's
        // 63 to 68. Kecamatan, at index 2, therefore lands in 59 and 65. A seventh entry would not
        // fit, as the mother's would fall on 63 and the father's on 69, which already holds his
        // NIK.
        const int region[] = {P::Pekerjaan, P::Desa, P::Kecamatan, P::Kabupaten, P::Propinsi, P::Suku};
        for (int i = 0; i < 6; ++i) {
            f.push_back({57 + i, db::textAt(ibu, region[i])});
            f.push_back({63 + i, db::textAt(bapak, region[i])});
        }
        // Built last, because it needs the letter number, the index code and the register
        // searches. Like takenNumber_, it is set before the commit.
        letter_ = letternumber::writeMergeRecord(*d, QString::fromUtf8(kMerge), f);
        // Up to here nothing is permanent. An exception from any step above skips this line, and
        // none of the rows is kept.
        tx.commit();
        return true;
    } catch (const db::CommitUnknown&) {
        // Returning false would tell the user that nothing was saved, which is not known here.
        // Rethrowing from this handler also keeps the handlers below from turning it into an
        // ordinary failure.
        throw;   // told by saveAndPrint: the rows may be in
    } catch (const db::Error& e) {
        *failure = e.message();
    } catch (const std::exception& e) {
        *failure = QString::fromUtf8(e.what());
    }
    // Reached only through the two handlers that fill in the reason; success has already returned
    // from inside the try block.
    return false;
}

// ---------------------------------------------------------------------------------------------
// Letter

void Frm_Kelahiran::Command9_Click() { ctk_Word(); }

// Numbered letter (after a save, Command9 disabled): its rows were written with the save.
// Reprint (Command9 enabled): one log row, then the letter as the last numbered one left it.
void Frm_Kelahiran::ctk_Word() {
    const QString templ = QString::fromUtf8(kTemplate);
    // The button's enabled state is the only switch between the two kinds of letter, so it has to
    // be set correctly before this function is called.
    if (Command9->isEnabled()) {
        // Checked before the log is opened, so a missing template leaves no log row for a reprint
        // that never happened.
        if (!common::templateReady(templ)) {
            ui::msgBox(QString::fromUtf8(kMissing), ui::Critical | ui::OKOnly, QStringLiteral("ERROR SYSTEM"));
            return;
        }
        try {
            auto log = db::Database::open(sys::mapPath(QString::fromUtf8(dbfile::Desalog)));
            db::Transaction tx(*log);
            // A reprint takes no new letter number; it only adds a log row. The alias is empty
            // because the log file is opened directly here, whereas saveRows reaches it as an
            // attached file.
            letternumber::logRow(*log, {}, QStringLiteral("\u00e2\u00e2\u00e2"),
                                 QStringLiteral("Cetak Blanko Surat kelahiran "),
                                 QStringLiteral("1\u00e2"), sys::now());
            // Committed before the letter is opened, so the reprint is on record even if opening
            // it fails.
            tx.commit();
        } catch (const db::Error& e) {
            ui::msgBox(db::failureText(QStringLiteral("Maaf, catatan surat tidak tersimpan:\r\n"), e),
                       ui::Critical | ui::OKOnly, QStringLiteral("PERINGATAN"));
            // Without its log row the reprint is not opened at all.
            return;
        }
    }
    // Both paths end here. The reprint has written no merge record of its own, and the numbered
    // letter has not passed the template check above, which belongs to the reprint.
    openLetter(kTemplate, dbfile::Lair, kMissing);
}
