// The voter entry form: taking a resident (Proses), the age rule, the NIK look-up, the
// duplicate check, saving a voter and the automatic take-over.

#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <map>
#include <utility>
#include <stdexcept>

#include "common/HariPasaran.h"
#include "common/Layouts.h"
#include "common/NikSearch.h"
#include "common/Numbering.h"
#include "common/PersonRules.h"
#include "common/PictureTarget.h"
#include "common/Voters.h"
#include "platform/sys/Clock.h"
#include "platform/text/Dates.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Timer.h"
#include "shell/MenuTargets.h"
#include "shell/Menu_Utama.h"
#include "voters/VoterStep.h"
#include "voters/frm_isiDPT.h"

using voters::step;

namespace {

namespace P = Penduduk;
// Takes a resident from the register into the form, tests whether he may vote and stores him as a
// voter. Proses leads the search: it sends a partial NIK to indekKTP, which completes it and calls
// Proses again, then fills the boxes through copyResident and applies the age, occupation and
// entry date rules. Saving starts in Simpan_Click, where CEK_DATA asks about duplicates and
// Simpandata checks the boxes and writes. The methods talk through members and captions:
// keepNumber marks a proposed number, askedAbout_ holds the duplicates asked about, and the titles
// of Frame3 and Frame4 carry the automatic mode and the refusal.
const QString kCrLf = QStringLiteral("\r\n");

QDate dateOf(const QVariant& v) {
    // A stored date may arrive as a date, a date with time or plain text; the time part is dropped
    // and text goes through text::readDate.
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    return text::readDate(db::asText(v));
}

QString dateShown(const QVariant& v) {
    // A value that is no readable date is shown as stored, so the message still tells the clerk
    // what the register holds.
    const QDate d = dateOf(v);
    return d.isValid() ? text::shortDate(d) : db::asText(v);
}

// The first row (in table order) of a table matching one of two equalities.
std::vector<QVariant> firstOf(db::Database& d, const char* table, int f1, const QString& v1,
                              int f2, const QString& v2) {
    // Stays empty when neither equality matches, which is what the callers test for.
    std::vector<QVariant> best;
    long long bestId = -1;
    // The names come from the file's own layout by position, so f1 and f2 are field positions in
    // that table and not names.
    const auto& fields = d.layout(QString::fromUtf8(table)).fields;
    // Each equality is asked by itself and the lower rowid wins: if v1 is met at row 40 and v2 at
    // row 12, row 12 is returned, although v1 is asked first.
    for (auto [f, v] : {std::pair{f1, v1}, std::pair{f2, v2}}) {
        const auto rows = d.query(QStringLiteral("SELECT rowid FROM \"%1\" WHERE \"%2\" = ? ORDER BY rowid LIMIT 1")
                                      .arg(QString::fromUtf8(table), fields.at(f).name),
                                  {v});
        if (rows.empty()) continue;
        const long long id = db::asInteger(rows.front()[0]);
        if (bestId < 0 || id < bestId) bestId = id;
    }
    if (bestId < 0) return best;
    const auto rows = d.query(QStringLiteral("SELECT * FROM \"%1\" WHERE rowid = ?").arg(QString::fromUtf8(table)),
                              {bestId});
    if (rows.empty()) return best;
    best = rows.front();
    // The query returns values in their stored form; each is converted by its field's type. The
    // double bound covers a row and a layout of different length.
    for (size_t i = 0; i < best.size() && i < fields.size(); ++i)
        best[i] = db::fromStored(best[i], fields[i].type);
    return best;
}

long long firstRowid(db::Database& d, int field, const QString& value) {
    const auto rows = d.query(QStringLiteral("SELECT rowid FROM \"%1\" WHERE \"%2\" = ? ORDER BY rowid LIMIT 1")
                                  .arg(QString::fromUtf8(P::Table), layouts::penduduk().fields.at(field).name),
                              {value});
    // Row ids found here are compared by the caller, with -1 standing for no match, so a caller
    // must test for it before taking the lower of two.
    return rows.empty() ? -1 : db::asInteger(rows.front()[0]);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Taking a resident

void frm_isiDPT::Proses() {
    // Nothing reaches the form before the gate admitted it.
    if (!admitted_) return;
    // Proses calls itself after adding the prefix and is called back by indekKTP. Counted from 0,
    // depths 0 to 8 run, which makes nine nested calls; the tenth returns at once.
    if (prosesDepth_ > 8) return;   // prefixing and completion never repeat endlessly
    ++prosesDepth_;
    // The destructor takes the count back on each way out, exceptions included. A return that
    // missed it would leave the count raised, and after a few searches Proses would refuse to run.
    struct Depth {
        int& d;
        ~Depth() { --d; }
    } depth{prosesDepth_};

    // A number proposed by Enter in the empty number box is no register number: the NIK alone
    // is searched.
    if (keepNumber == QLatin1String("Akhir")) txt_Induk->clear();

    const auto s = setingRow();
    const QString prefix = Setingan::AwalanNIK < int(s.size()) ? db::asText(s[Setingan::AwalanNIK]) : QString();
    // Without a stored length, n is the length of the entry itself, so whatever was typed counts
    // as a full NIK and the look-up of step 1 is passed over.
    const bool lengthKnown = Setingan::PanjangNIK < int(s.size()) && !s[Setingan::PanjangNIK].isNull();
    const int n = lengthKnown ? int(numbering::leadingValue(db::asText(s[Setingan::PanjangNIK])))
                              : int(txt_KTP->text().size());
    // Step 3 cuts the entry to n less the prefix length; with a negative count QString::left
    // returns the whole text and nothing would be cut. When no length is set, an entry shorter
    // than the prefix ends here too.
    if (n < prefix.size()) {
        ui::msgBox(QStringLiteral("Panjang NIK pada setingan lebih pendek dari kode wilayah"),
                   ui::Critical, QStringLiteral("PERINGATAN !"));
        return;
    }
    // 1. A partial NIK goes to the look-up.
    if (txt_Induk->text().isEmpty() && txt_KTP->text().size() != n) {
        // Only an entry without a number goes this way; with a number in txt_Induk the search can
        // run on that, whatever the length of the NIK.
        indekKTP();
        return;
    }
    // 2. Nothing to search by.
    if (txt_Induk->text().isEmpty() && txt_KTP->text().mid(prefix.size()).isEmpty()) {
        ui::msgBox(QStringLiteral("Maaf, Pokok pencarian data belum diisikan"), ui::Critical,
                   QStringLiteral("PERINGATAN !"));
        return;
    }
    // 3. The region prefix in front of a short entry. A NIK of full length is searched as
    // typed: a newcomer from another region carries that region's code, not the village's.
    if (!txt_KTP->text().startsWith(prefix) && txt_KTP->text().size() < n) {
        // Step 1 has already taken the short entries without a number, so a number is present
        // here. With n 16 and a prefix of 6, an entry of 12 characters keeps its first 10 and
        // becomes 16 long, while one of 5 becomes 11.
        txt_KTP->setText(prefix + txt_KTP->text().left(n - prefix.size()));
        txt_KTP->setFocus();
        // The second pass finds the prefix in place, skips this step and goes on to the search.
        Proses();
        return;
    }
    // 4. Search.
    step([&] { RubahNomor(); });
    // With the mark no longer "Akhir", the next key press in the NIK box clears txt_Induk again.
    keepNumber = QStringLiteral("Agama");
    std::vector<QVariant> row;
    step([&] {
        db::Database* d = penduduk();
        if (!d) return;
        // NIK and number are looked up separately, and the row that stands first in the register
        // is taken: with the NIK at row 30 and the number at row 12, row 12 is used.
        long long byNik = firstRowid(*d, P::KTP, txt_KTP->text());
        const long long byInduk = firstRowid(*d, P::NoInduk, txt_Induk->text());
        // A register row holding the bare prefix as its NIK, met before the number's row,
        // does not stand for the person searched.
        if (txt_KTP->text() == prefix && byNik >= 0 && (byInduk < 0 || byNik < byInduk)) {
            // The suffix makes the NIK match nothing. Step 5 reads the box again, so without it
            // the bare prefix could also pick a dead or departed person; when the number does find
            // a row, copyResident overwrites the box.
            txt_KTP->setText(txt_KTP->text() + QStringLiteral("@@@"));
            byNik = -1;
        }
        long long id = byNik;
        if (byInduk >= 0 && (id < 0 || byInduk < id)) id = byInduk;
        // Leaving here keeps row empty, and that is how the code below knows that nobody was
        // found.
        if (id < 0) return;
        const auto rows = d->query(QStringLiteral("SELECT * FROM \"PENDUDUK\" WHERE rowid = ?"), {id});
        if (rows.empty()) return;
        row = rows.front();
        const auto& fields = layouts::penduduk().fields;
        // The values are converted by the register layout before use, since the rules and boxes
        // below expect dates as dates.
        for (size_t i = 0; i < row.size() && i < fields.size(); ++i)
            row[i] = db::fromStored(row[i], fields[i].type);
    });

    if (row.empty()) {
        // 5. Dead or departed.
        if (Check2->isChecked()) {
            db::Database* d = penduduk();
            std::vector<QVariant> dead, gone;
            if (d) {
                // NoInduk, KTP and Nama are read here with the register's field positions, so the
                // tables of the dead and the departed must keep these fields in the same places.
                // The dead are searched first: a person in both tables is reported as dead.
                step([&] { dead = firstOf(*d, Meninggal::Table, P::NoInduk, txt_Induk->text(), P::KTP, txt_KTP->text()); });
                if (!dead.empty()) {
                    ui::msgBox(QStringLiteral("Maaf, NIK ") + db::textAt(dead, P::KTP) + QStringLiteral(" an. ") +
                                   db::textAt(dead, P::Nama) + kCrLf + QStringLiteral("Telah meninggal") + kCrLf +
                                   text::format(dateOf(dead.at(Meninggal::TanggalMeninggal)),
                                                QStringLiteral("dddd, dd mmmm yyyy")) +
                                   kCrLf + QStringLiteral("Di ") + db::textAt(dead, Meninggal::TempatMeninggal) + kCrLf +
                                   QStringLiteral("Karena ") + db::textAt(dead, Meninggal::SebabMeninggal),
                               ui::Critical);
                    // Returns without proposing a number. Where neither table knows the person, or
                    // Check2 is off, the flow goes on to step 9 instead.
                    return;
                }
                step([&] { gone = firstOf(*d, Pindah::Table, P::NoInduk, txt_Induk->text(), P::KTP, txt_KTP->text()); });
                if (!gone.empty()) {
                    ui::msgBox(QStringLiteral("Maaf, NIK ") + db::textAt(gone, P::KTP) + QStringLiteral(" an. ") +
                                   db::textAt(gone, P::Nama) + kCrLf + QStringLiteral("Telah pindah") + kCrLf +
                                   text::format(dateOf(gone.at(Pindah::TglPindah)),
                                                QStringLiteral("dddd, dd mmmm yyyy")) +
                                   QStringLiteral(" alasan ") + db::textAt(gone, Pindah::AlasanPindah) + kCrLf +
                                   db::textAt(gone, Pindah::Tujuan),
                               ui::Critical);
                    return;
                }
            }
        }
    } else {
        // 6. Copy, first part.
        copyResident(row, false);
        // 7. Excluded occupation.
        std::optional<QString> excluded;
        // The occupation is read from its box and not from the row, so copyResident must have run
        // before this.
        step([&] {
            if (db::Database* d = settingDll()) excluded = voters::excludedBy(*d, txt_pekerjaan->currentText());
        });
        if (excluded) {
            ui::msgBox(QStringLiteral("Maaf, NIK ") + db::textAt(row, P::KTP) + QStringLiteral(" an. ") +
                           db::textAt(row, P::Nama) + kCrLf +
                           QStringLiteral(" dalam pengecualian karena memiliki pekerjaan sbg ") + *excluded,
                       ui::Critical);
            // The boxes are already filled at this point and have to be emptied again, or the
            // excluded resident would stay in the form.
            bersih();
            return;
        }
        // 8. The remaining rules.
        Command5->setEnabled(true);
        // Enabled before the age rule and the closing step, because step 9 moves the focus to
        // Simpan only when it is enabled, as do the RW and remark boxes.
        Simpan->setEnabled(true);
        step([&] { LAIR(); });
        // LAIR returns no result; when it turns a resident away it clears the form. A name and a
        // birth date that are both gone are read as that refusal, while a resident who merely
        // lacks a birth date still has his name and goes on to the entry limit.
        const bool refused = TXT_NAMA->text().isEmpty() && txt_tgllhr->value().isNull();
        // Must come before showPictures, which reads the folder from this box.
        if (txt_folder->text().isEmpty()) txt_folder->setText(seting(Setingan::FolderPhoto));
        step([&] { showPictures(); });
        // A resident the age rule has just turned away is not asked about again.
        if (!refused && voters::pastEntryLimit(row.at(P::TglMasukDs), txt_btgl->text())) {
            QString panel14;
            if (Menu_Utama* m = menu()) panel14 = m->panel(14);
            const ui::Answer a = ui::msgBox(
                QStringLiteral("Maaf, NIK ") + db::textAt(row, P::KTP) + QStringLiteral(" an. ") + db::textAt(row, P::Nama) +
                    kCrLf + QStringLiteral(" administrasi masuk ") + panel14 + QStringLiteral(" pada tgl ") +
                    dateShown(row.at(P::TglMasukDs)) +
                    QStringLiteral(" sehingga belum memenuhi syarat untuk menjadi pemilih") + kCrLf + kCrLf +
                    QStringLiteral("Apakah ingin mengulang") + kCrLf +
                    ui::explainButtons({{ui::Answer::Yes, QStringLiteral("Mengulang")},
                                        {ui::Answer::No, QStringLiteral("Berlanjut")}}),
                ui::YesNo | ui::Critical | ui::NoGoesOn, QStringLiteral("Penekanan"));
            // Yes empties the form and ends here; with No the resident stays in the boxes and gets
            // a number like the others, so the clerk can override the entry limit.
            if (a == ui::Answer::Yes) {
                bersih();
                return;
            }
        }
    }
    // 9. Closing: the next voter list number.
    step([&] { indukAkir(); });
    // The order of the two focus moves matters: the NIK box gets the focus first, and Simpan takes
    // it over below if a resident is in the form and saving is possible.
    if (!txt_Induk->text().isEmpty()) txt_KTP->setFocus();
    if (!txt_KTP->text().isEmpty()) {
        // A number box whose leading value is 0 holds no usable number, so one is proposed again
        // and then put through RubahNomor.
        if (numbering::leadingValue(txt_Induk->text()) == 0) {
            step([&] { indukAkir(); });
            step([&] { RubahNomor(); });
        }
        if (Simpan->isEnabled()) Simpan->setFocus();
    }
}

// The register row into the boxes; a field without value empties its box.
void frm_isiDPT::copyResident(const std::vector<QVariant>& row, bool) {
    const auto text = [&](QLineEdit* e, int f) { e->setText(db::textAt(row, f)); };
    const auto list = [&](QComboBox* c, int f) {
        // The selection is dropped first, so that the item of the previous resident does not stay
        // chosen when the new text is empty or not in the list.
        c->setCurrentIndex(-1);
        ui::setComboText(c, db::textAt(row, f));
    };
    // The register's NIK replaces what was typed, including the "@@@" that Proses may have added.
    // The register's own number is not copied: txt_Induk is left for the voter number that
    // indukAkir proposes.
    text(txt_KTP, P::KTP);
    text(txt_nokk, P::NoKK);
    list(txt_urutkk, P::UrutKK);
    text(TXT_NAMA, P::Nama);
    list(txt_gelardpn, P::GelarDepan);
    list(txt_gelarblk, P::GelarBelakang);
    list(txt_tempatlhr, P::TempatLahir);
    // A row too short to hold the field gives a null date, which LAIR treats like a birth date
    // that was not filled in.
    txt_tgllhr->setValue(P::TanggalLahir < int(row.size()) ? dateOf(row[P::TanggalLahir]) : QDate());
    step([&] {
        int pos = -1;
        // The register holds a code and the box a list position. A code without a position in the
        // box selects nothing, and Simpandata turns the position back into a code.
        if (db::Database* st = setting()) pos = voters::sexPosition(*st, db::textAt(row, P::JenisKelamin));
        ui::setListIndex(txt_kelamin, pos >= 0 && pos < txt_kelamin->count() ? pos : -1);
    });
    text(txt_noakte, P::NoAkteKelahiran);
    list(txt_agama, P::Agama);
    list(txt_status, P::Status);
    text(txt_nostatus, P::NoStatus);
    text(TXT_ALAMAT, P::Alamat);
    text(txt_rt, P::RT);
    text(txt_rw, P::RW);
    list(txt_dukuh, P::Dukuh);
    text(txt_desa, P::Desa);
    text(txt_kecamatan, P::Kecamatan);
    text(txt_kabupaten, P::Kabupaten);
    text(txt_propinsi, P::Propinsi);
    text(txt_kodepos, P::KodePOS);
    list(txt_pendidikan, P::Pendidikan);
    text(txt_tempatdidik, P::SekolahTerakhir);
    list(txt_pekerjaan, P::Pekerjaan);
    text(txt_tempatkerja, P::TempatKerja);
    list(txt_warga, P::Kewargaan);
    list(txt_suku, P::Suku);
    text(txt_nosbkri, P::NoSBKRI);
    text(txt_skgantinama, P::SKGantiNama);
    text(txt_namalama, P::NamaLama);
    text(txt_skppt, P::NoSKPPT);
    text(txt_NIOasing, P::NoIndukAsing);
    text(txt_kelainan, P::KelainanKhusus);
    list(txt_tmptinggal, P::StatusTinggal);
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
        const long long pos = numbering::leadingValue(db::textAt(row, P::PosisiDalamKK));
        // Stored as a list position; one outside the list, such as 12 in a list of 10, selects
        // nothing.
        ui::setListIndex(txt_posisi, pos >= 0 && pos < txt_posisi->count() ? int(pos) : -1);
    }
    text(txt_folder, P::FolderPhotoDanTTD);
    // The stored file name is split over two boxes, name and kind. showPictures joins them with a
    // dot, and Simpandata through residentphoto::storedName, so both boxes must be filled
    // together.
    const voters::FileName photo = voters::splitFile(db::textAt(row, P::FilePhoto));
    txt_file->setText(photo.name);
    ui::setComboText(txt_exe, photo.kind);
    const voters::FileName sign = voters::splitFile(db::textAt(row, P::FileTTD));
    txt_ttd->setText(sign.name);
    ui::setComboText(txt_ettd, sign.kind);
    text(txt_ket1, P::Keterangan);
}

// Both pictures are cleared before anything is loaded. A resident without a photo, or whose file
// is not found, then shows an empty box and not the face of the one before.
void frm_isiDPT::showPictures() {
    Image1->clearPicture();
    Image2->clearPicture();
    const QString folder = seting(Setingan::FolderPhoto);
    const auto show = [&](ui::PictureBox* box, const QString& name, const QString& kind) {
        if (name.isEmpty()) return;
        // Both the resident's own folder and the one from the settings are handed over; an empty
        // result means there is nothing to load.
        const QString path = common::photoPath(txt_folder->text(), name + QLatin1Char('.') + kind, folder);
        if (!path.isEmpty()) box->load(path);
    };
    show(Image1, txt_file->text(), txt_exe->currentText());
    show(Image2, txt_ttd->text(), txt_ettd->currentText());
}

// ---------------------------------------------------------------------------------------------
// Age rule

void frm_isiDPT::LAIR() {
    const QDate born = txt_tgllhr->value();
    // A missing birth date is reported by an exception, so callers have to be ready for one; the
    // key handlers of the date box catch it and show their own message.
    if (!born.isValid()) throw std::runtime_error("no birth date");
    QString pasaran;
    step([&] { pasaran = hariPasaran(born); });
    const int r = int(numbering::leadingValue(txt_uspat->text()));
    // The age is counted on the reference date in TXT_TGLSET and not on today, so a change of that
    // box changes the result the next time the rule runs.
    const voters::Age age = voters::ageAt(born, text::readDate(TXT_TGLSET->text().trimmed()), r);
    const QString years = age.years ? QString::number(*age.years) : QString();
    const QString line = QStringLiteral("lahir pada ") + text::dayName(born) + QLatin1Char(' ') + pasaran +
                         QStringLiteral(", ") + text::format(born, QStringLiteral("dd mmmm yyyy")) +
                         QStringLiteral(" sekarang berumur ") + years + QStringLiteral(" Thn");
    l_info->setText(line);
    // txt_darah holds the age here, and Simpandata stores its text as Dpt::Umur. The age saved is
    // therefore the one from the last run of this rule, unless the box was edited since.
    txt_darah->setEditText(years);
    if (!age.underAge) return;
    // In the automatic mode someone under age is dropped without a message, since a question box
    // would stop the run.
    if (Frame3->title() == QLatin1String("oto")) {
        bersih();
        return;
    }
    // The message has to be built before bersih, because it takes the name from the box that is
    // then cleared.
    ui::msgBox(QStringLiteral("MAAF, saudara ") + TXT_NAMA->text() + kCrLf + line + kCrLf +
                   QStringLiteral("Usia masih kurang ") + age.shortfall + QStringLiteral(" untuk mencapai ") +
                   txt_uspat->text() + QStringLiteral(" tahun") + kCrLf + kCrLf +
                   QStringLiteral("Silahkan ulangi kembali"),
               ui::Critical, QStringLiteral("KESALAHAN USIA"));
    bersih();
    txt_KTP->setFocus();
}

// ---------------------------------------------------------------------------------------------
// NIK look-up

void frm_isiDPT::indekKTP() {
    const auto s = setingRow();
    const QString p = Setingan::AwalanNIK < int(s.size()) ? db::asText(s[Setingan::AwalanNIK]) : QString();
    QString typed = txt_KTP->text();
    // 1. The region prefix in front.
    if (!typed.startsWith(p)) {
        // An entry shorter than the prefix, or one without settings to take a prefix from, cannot
        // be completed: the clerk gets a sample entry and lands in the birth date box.
        if (s.empty() || typed.size() < p.size()) {
            ui::msgBox(QStringLiteral("Nomor KTP kode wilayah + tgl + bln + thn ") + kCrLf +
                           QStringLiteral("Contoh : 990101150885 lalu Enter"),
                       ui::Critical, QStringLiteral("PERINGATAN"));
            txt_tgllhr->setFocus();
            return;
        }
        // The length stays the same: with a prefix of 6, an entry of 10 characters keeps its first
        // 4 behind the prefix. An entry exactly as long as the prefix is replaced by it
        // altogether.
        typed = p + typed.left(typed.size() - p.size());
        txt_KTP->setText(typed);
    }
    std::optional<long long> n;
    // Left without a value when the setting has none, so that lookUp can tell an unknown length
    // from a length of 0.
    if (Setingan::PanjangNIK < int(s.size()) && !s[Setingan::PanjangNIK].isNull())
        n = numbering::leadingValue(db::asText(s[Setingan::PanjangNIK]));
    // A register that cannot be read finds nobody, which is no "nobody": nothing is completed.
    const std::optional<nik::SearchResult> result = nik::lookUp(penduduk_, typed, n);
    if (!result) return;
    const nik::SearchResult& found = *result;
    if (found.candidates.size() >= 2) {
        ui::Form* list = menutargets::get(QStringLiteral("frm_isipendudukktp"));
        // Tested before this form is disabled; a missing list form would otherwise leave the clerk
        // with a window that takes no input.
        if (!list) return;
        setEnabled(false);
        // The method is called by its name, so a renamed showFor or another argument type shows
        // only at run time. The direct connection runs it before this line returns. This form is
        // disabled meanwhile and is not enabled again here.
        QMetaObject::invokeMethod(list, "showFor", Qt::DirectConnection, Q_ARG(QWidget*, this),
                                  Q_ARG(QString, QStringLiteral("KTP")));
        return;
    }
    // With one candidate or none, the entry is completed and searched at once. If it is still not
    // of full length, Proses comes back here, until its depth limit ends the round.
    txt_KTP->setText(nik::completed(typed, found));
    Proses();
}

// ---------------------------------------------------------------------------------------------
// Duplicate check and saving

void frm_isiDPT::CEK_DATA() {
    // An empty askedAbout_ means that no comparison took place, and Simpandata then leaves out its
    // second look. An empty list inside it means something else: the voters were compared and
    // nobody was alike.
    askedAbout_.reset();
    db::Database* d = dpt();
    if (!d) return;
    std::vector<std::vector<QVariant>> rows;
    step([&] {
        const voters::Entry entry{txt_KTP->text(), TXT_NAMA->text(), txt_tempatlhr->currentText(), txt_tgllhr->value()};
        // The ids are read before the rows. A voter recorded between the two reads can then be
        // missing from the ids but not wrongly counted as asked about, so Simpandata still notices
        // him.
        std::vector<long long> ids = voters::duplicateIds(*d, entry);
        rows = voters::duplicates(*d, entry);
        // Stored last, so that a failure in either read leaves the member empty.
        askedAbout_ = std::move(ids);
    });
    QString term;
    if (Menu_Utama* m = menu()) term = m->panel(13);
    for (const auto& row : rows) {
        const QString voter = QStringLiteral("TPS ") + db::textAt(row, Dpt::TPS) + QStringLiteral(", ") + db::textAt(row, Dpt::NoDaftar) +
                              QStringLiteral(" yakni ") + db::textAt(row, P::KTP) + QStringLiteral(" , ") + db::textAt(row, P::Nama) +
                              QStringLiteral(" , ") + db::textAt(row, P::TempatLahir) + QStringLiteral(", ") +
                              dateShown(row.at(P::TanggalLahir)) + QStringLiteral(" Alamat ") + term +
                              QLatin1Char(' ') + db::textAt(row, P::Dukuh) + QStringLiteral(" RT") + db::textAt(row, P::RT) +
                              QStringLiteral(" RW") + db::textAt(row, P::RW);
        const QString entry = QStringLiteral("TPS ") + TPS->text() + QStringLiteral(", ") + txt_Induk->text() +
                              QStringLiteral(" yakni ") + txt_KTP->text() + QStringLiteral(", ") + TXT_NAMA->text() +
                              QStringLiteral(", ") + txt_tempatlhr->currentText() + QStringLiteral(", ") +
                              txt_tgllhr->displayedText() + QStringLiteral(" Alamat ") + term + QLatin1Char(' ') +
                              txt_dukuh->currentText() + QStringLiteral(" RT") + txt_rt->text() +
                              QStringLiteral(" RW") + txt_rw->text();
        const ui::Answer a = ui::msgBox(
            QStringLiteral("Maaf, data anda kok sama ya ...  ") + kCrLf + voter + kCrLf + kCrLf +
                QStringLiteral("Sama dengan ") + kCrLf + kCrLf + entry + kCrLf + kCrLf + kCrLf +
                QStringLiteral("Apa pingin mengulangi?") + kCrLf +
                ui::explainButtons({{ui::Answer::Yes, QStringLiteral("tidak kerekam dan mengulang isi data lagi")},
                                    {ui::Answer::No, QStringLiteral("Memaksa untuk di rekam")}}),
            ui::YesNo | ui::Critical | ui::NoGoesOn, QStringLiteral("PERINGATAN"));
        // The title of Frame4 is the answer handed to Simpan_Click. One Yes is enough to refuse
        // the voter, and a later No does not take it back; the remaining duplicates are still
        // shown.
        if (a == ui::Answer::Yes) Frame4->setTitle(QStringLiteral("Kembar"));
    }
}

void frm_isiDPT::Simpan_Click() {
    CEK_DATA();
    // The title is emptied again before leaving, or the next voter would be refused without a
    // question. With No to each question the title stays as it was, and the voter goes on to
    // Simpandata.
    if (Frame4->title() == QLatin1String("Kembar")) {
        askedAbout_.reset();
        Frame4->setTitle(QString());
        bersih();
        return;
    }
    Simpandata();
}

void frm_isiDPT::Simpandata() {
    // In the automatic mode the checks of steps 1 to 3 return without a message, and the order key
    // is built from hamlet, RW, RT and number in place of station and number.
    const bool oto = Frame3->title() == QLatin1String("oto");
    Menu_Utama* m = menu();
    // 1. Hamlet.
    if (txt_dukuh->currentText().isEmpty()) {
        if (!oto)
            ui::msgBox(QStringLiteral("Maaf, ") + (m ? m->panel(13) : QString()) + QStringLiteral(" harus diisi"),
                       ui::Critical, QStringLiteral("PERINGATAN!"));
        return;
    }
    // 2. Search basis (settings the disk cannot read are told as such).
    bool notRead = false;
    const auto s = setingRow(&notRead);
    if (notRead) return;
    const bool hasPrefix = Setingan::AwalanNIK < int(s.size()) && !s[Setingan::AwalanNIK].isNull();
    const QString prefix = hasPrefix ? db::asText(s[Setingan::AwalanNIK]) : QString();
    // A setting without a prefix value blocks the save, because the NIK cannot be judged then.
    // With a prefix of 6 characters the NIK needs at least 7.
    if (txt_Induk->text().isEmpty() || txt_KTP->text().size() <= prefix.size() || !hasPrefix) {
        if (!oto)
            ui::msgBox(QStringLiteral("Dasar Pencarian data belum ditemukan"), ui::Critical,
                       QStringLiteral("PERINGATAN !"));
        return;
    }
    // 3. Completeness.
    for (const QString& v : {txt_Induk->text(), TXT_NAMA->text(), txt_tempatlhr->currentText(),
                             txt_kelamin->currentText(), txt_status->currentText(), txt_rt->text(),
                             txt_rw->text(), txt_dukuh->currentText()}) {
        // The date is tested along with each text, so an invalid one already ends the first round.
        if (v.isEmpty() || !txt_tgllhr->value().isValid()) {
            if (!oto)
                ui::msgBox(QStringLiteral("Pengisian data belum komplit"), ui::Critical,
                           QStringLiteral("PERINGATAN !"));
            return;
        }
    }
    // 4, 5. The voter record.
    std::vector<QVariant> r(P::FieldCount);
    // Voter rows share the register's field positions, and the Dpt names stand for the places that
    // mean something else in a voter row. The key and number set here are provisional: both are
    // written again once the final number is known.
    r[Dpt::Kunci] = oto ? voters::autoOrderKey(txt_dukuh->currentText(), txt_rw->text(), txt_rt->text(),
                                               txt_Induk->text())
                        : voters::orderKey(TPS->text(), txt_Induk->text());
    r[Dpt::NoDaftar] = txt_Induk->text();
    r[P::KTP] = txt_KTP->text();
    r[P::NoKK] = txt_nokk->text();
    r[P::UrutKK] = txt_urutkk->currentText();
    r[P::Nama] = TXT_NAMA->text();
    r[P::GelarDepan] = txt_gelardpn->currentText();
    r[P::GelarBelakang] = txt_gelarblk->currentText();
    r[P::TempatLahir] = txt_tempatlhr->currentText();
    r[P::TanggalLahir] = txt_tgllhr->value();
    step([&] {
        if (db::Database* st = setting()) {
            // The code is stored, not the text shown. Without a selection the field becomes an
            // empty text; if the settings cannot be opened it stays without a value.
            const int pos = ui::listIndex(txt_kelamin);
            r[P::JenisKelamin] = pos >= 0 ? voters::sexCode(*st, pos) : QString();
        }
    });
    r[Dpt::Umur] = txt_darah->currentText();
    r[Dpt::TPS] = TPS->text();
    r[P::Agama] = txt_agama->currentText();
    r[P::Status] = txt_status->currentText();
    r[P::NoStatus] = txt_nostatus->text();
    r[P::Alamat] = TXT_ALAMAT->text();
    r[P::RT] = txt_rt->text();
    r[P::RW] = txt_rw->text();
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
    r[P::NoSBKRI] = txt_nosbkri->text();
    r[P::SKGantiNama] = txt_skgantinama->text();
    r[P::NamaLama] = txt_namalama->text();
    r[P::NoSKPPT] = txt_skppt->text();
    r[P::NoIndukAsing] = txt_NIOasing->text();
    r[P::KelainanKhusus] = txt_kelainan->text();
    r[P::StatusTinggal] = txt_tmptinggal->currentText();
    r[P::TinggalSekarang] = txt_tempatskrg->text();
    r[P::PosisiDalamKK] = ui::listIndex(txt_posisi);
    r[P::FolderPhotoDanTTD] = txt_folder->text();
    r[P::FilePhoto] = residentphoto::storedName(txt_file->text(), txt_exe->currentText());
    // Taken once, so that the date and the time stored cannot fall on two sides of midnight. The
    // entry date field gets the day of saving here, not the day the resident came to the village.
    const QDateTime now = sys::now();
    r[P::TglMasukDs] = now.date();
    r[P::JamMasuk] = now;
    r[P::Pencatat] = m ? m->panel(3) : QString();
    r[P::FileTTD] = residentphoto::storedName(txt_ttd->text(), txt_ettd->currentText());
    r[P::Keterangan] = txt_ket1->text();
    db::Database* held = dpt();
    const QString proposed = txt_Induk->text();
    // The settings the clerk changed go with the voter: the station the voter is stored under.
    const auto changes = boundChanges();
    // Both are copied before the attempt: the shown values to put back when the save fails, and
    // the typed ones for boundCollided if the settings were changed elsewhere.
    const db::ShownRow shownBefore = bound_.shown();
    const common::BoundRow::Typing typed = bound_.typing();
    bool collided = false;
    QString taken = proposed;
    // The list is taken out of the member, so it serves one save only; a later save has to go
    // through CEK_DATA again to get a new one.
    const std::optional<std::vector<long long>> asked = std::exchange(askedAbout_, std::nullopt);
    std::vector<QVariant> recorded;   // the same person, recorded by another computer meanwhile
    try {
        // Thrown inside the try, so that a voter file which cannot be opened is told in the same
        // way as a failed write.
        if (!held) throw db::Error(QStringLiteral("File ") + QString::fromUtf8(dbfile::Dpt) +
                                   QStringLiteral(" tidak dapat dibuka"));
        std::optional<long long> width;
        step([&] {
            if (db::Database* st = setting()) width = numbering::registerWidth(*st);
        });
        // The number is taken in the transaction that stores it: another computer may have
        // stored the one proposed here since it was proposed.
        const db::DatabasePtr own = changes.empty() ? nullptr : withSettings();
        // The separate connection is used only when settings have to be written with the voter. It
        // is declared before the transaction and so outlives it, since C++ destroys locals in
        // reverse order.
        db::Database* d = own ? own.get() : held;
        db::Transaction tx(*d);
        // The duplicate question's look again, in the transaction that stores the voter: another
        // computer may have recorded the same person since it was asked (or as it was asked).
        if (asked) {
            for (long long id : voters::duplicateIds(*d, {txt_KTP->text(), TXT_NAMA->text(),
                                                          txt_tempatlhr->currentText(), txt_tgllhr->value()})) {
                // The binary search needs the ids in ascending order, so duplicateIds must deliver
                // them sorted. If 4 and 9 were asked about and 4, 9 and 15 are found now, the
                // first two are skipped and 15 is the newcomer.
                if (std::binary_search(asked->begin(), asked->end(), id)) continue;
                const auto rows = d->query(QStringLiteral("SELECT * FROM \"%1\" WHERE rowid = ?")
                                               .arg(QString::fromUtf8(Dpt::Table)),
                                           {id});
                if (!rows.empty()) recorded = rows.front();
                // One newcomer is enough to stop the save; the others come up when the clerk saves
                // again.
                break;
            }
        }
        if (recorded.empty()) {
            // takeNumber may return another number than the one proposed. The number field and the
            // order key are therefore filled from its result, or the voter would be sorted under a
            // number he does not have.
            taken = voters::takeNumber(*d, TPS->text(), proposed, width);
            r[Dpt::NoDaftar] = taken;
            r[Dpt::Kunci] = oto ? voters::autoOrderKey(txt_dukuh->currentText(), txt_rw->text(), txt_rt->text(), taken)
                                : voters::orderKey(TPS->text(), taken);
            d->insert(QString::fromUtf8(Dpt::Table), r);
            // A collision over the settings does not stop the voter: the result is only
            // remembered, and the commit below still stores him. The clerk is told once the
            // transaction is over.
            collided = !writeBound(*d, changes);
            tx.commit();
        }
    } catch (const db::Error& e) {
        bound_.setShown(shownBefore);   // what the files hold of the settings is what they held
        // The voter stays on screen, so nothing typed is lost.
        ui::msgBox(db::failureText({QStringLiteral("Data pemilih gagal disimpan") + kCrLf, {},
                                    kCrLf + TXT_NAMA->text() + QStringLiteral(" mungkin sudah tercatat dengan No. Daftar ") +
                                        taken + QStringLiteral(" TPS ") + TPS->text() + u'.'},
                                   e),
                   ui::Critical, QStringLiteral("PERINGATAN !"));
        return;
    }
    if (collided) boundCollided(typed);
    if (!recorded.empty()) {
        // Nothing stored; the voter stays on screen, and the next save asks about the one recorded.
        const auto& fields = layouts::dpt().fields;
        const auto at = [&](int f) {
            // The row comes straight from the query in its stored form, so each field is converted
            // here; one the row is too short for gives an empty text.
            return f < int(recorded.size()) ? db::asText(db::fromStored(recorded[size_t(f)], fields[size_t(f)].type))
                                            : QString();
        };
        ui::msgBox(QStringLiteral("Maaf, ") + TXT_NAMA->text() + QStringLiteral(" baru saja direkam dari komputer lain "
                                                                         "sebagai pemilih TPS ") +
                       at(Dpt::TPS) + QStringLiteral(" No. Daftar ") + at(Dpt::NoDaftar) + QStringLiteral(".") + kCrLf +
                       QStringLiteral("Tidak disimpan lagi; simpan sekali lagi untuk memeriksanya."),
                   ui::Exclamation, QStringLiteral("PERINGATAN !"));
        // The form is left filled on purpose of the message above: Simpan_Click runs CEK_DATA
        // anew, which then finds the voter just recorded and asks about him.
        return;
    }
    if (taken != proposed) {
        // The number the form proposed was stored meanwhile by another computer; a number the
        // clerk typed was one the list holds already.
        const bool typed = numbering::leadingValue(proposed) != numbering::leadingValue(proposedNumber_) ||
                           TPS->text() != proposedTps_;
        // Shown after the voter is stored, for instance when 12 was proposed and 13 was taken. The
        // wording depends on whether the number or the station still matches what the form had
        // proposed.
        ui::msgBox(QStringLiteral("No. Daftar ") + proposed + QStringLiteral(" TPS ") + TPS->text() +
                       (typed ? QStringLiteral(" yang diisikan sudah dipakai pemilih lain.")
                              : QStringLiteral(" sudah dipakai dari komputer lain.")) +
                       kCrLf + TXT_NAMA->text() + QStringLiteral(" disimpan dengan No. Daftar ") + taken,
                   ui::Information, QStringLiteral("Pemberitahuan"));
    }
    // 6. The next voter.
    bersih();
    // Runs after bersih, so that the new number goes into the cleared form, and after the commit,
    // so that the voter just stored is in the list already.
    step([&] { indukAkir(); });
    txt_KTP->setFocus();
}
