// The departure form: finding the leaving resident (register number, whole or partial NIK, the
// search window), the head of the family card, and the followers.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/EntryDefaults.h"
#include "common/FormFiles.h"
#include "common/Layouts.h"
#include "common/LayoutsLookup.h"
#include "common/NikSearch.h"
#include "common/Numbering.h"
#include "common/PersonRules.h"
#include "events/EventStep.h"
#include "events/Frm_pindah.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/text/Dates.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Combo.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DamagedFiles.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "shell/MenuTargets.h"
#include "shell/Menu_Utama.h"

using events::step;

namespace {

namespace P = Penduduk;

// A file name split at its last dot: the name and the kind ("" when there is no dot).
std::pair<QString, QString> splitName(const QString& file) {
    // Splits at the last dot only: "budi.2.jpg" gives "budi.2" and "jpg". A name ending in a dot
    // gives an empty kind, just like a name without a dot. loadPictures puts the two parts
    // together again.
    const int dot = file.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) return {file, QString()};
    return {file.left(dot), file.mid(dot + 1)};
}

const QString kKesalahan = QStringLiteral("KESALAHAN");

}  // namespace

// ---------------------------------------------------------------------------------------------
// Register number and NIK boxes

void Frm_pindah::RubahNomor() {
    // The width from the settings row the form keeps (a look-up reads it once).
    const std::vector<QVariant> s = setingRow();
    // Without a settings row, or with a NULL width, the number stays exactly as typed.
    if (int(s.size()) <= Setingan::DigitInduk || s[Setingan::DigitInduk].isNull()) return;
    const long long width = numbering::leadingValue(db::asText(s[Setingan::DigitInduk]));
    // The cap counts from the typed text, so an overlarge width setting cannot flood the box:
    // "123" with a width of 6 is padded to 6 characters, with a width of 500 to 13.
    const QString typed = txt_Induk->text();
    // At most ten zeros go in front.
    ui::setText(txt_Induk, numbering::rubahNomor(typed, std::min<long long>(width, typed.size() + 10)));
}

// Enter starts the look-up, while any other character only empties the register-number box. A key
// that carries no character changes nothing.
void Frm_pindah::ktpKeyPress(QChar ch) {
    if (ch.isNull()) return;
    // Proses prefers a register number over the NIK. A number left from an earlier resident would
    // win over the NIK being typed, so it goes at the first character, Enter included.
    txt_Induk->clear();
    if (ch != QLatin1Char('\r')) return;
    const auto s = setingRow();
    const QString prefix = db::textAt(s, Setingan::AwalanNIK);
    const QString typed = txt_KTP->text();
    // A box no longer than the region prefix names nobody yet, so Enter does nothing.
    if (typed.size() <= prefix.size()) return;
    const long long length = numbering::leadingValue(db::textAt(s, Setingan::PanjangNIK));
    // Only a NIK of exactly the set length goes straight to the look-up. With a length of 16, ten
    // characters go to LisKTP, and so do seventeen.
    if (typed.size() == length)
        Proses();
    else
        LisKTP();
}

// Puts the region prefix in front, searches for NIKs that fit the box, and then either shows the
// candidates (two or more) or completes the box and goes on to Proses.
void Frm_pindah::LisKTP() {
    const auto s = setingRow();
    const QString prefix = db::textAt(s, Setingan::AwalanNIK);
    // Stays without a value when the setting is empty, so the search can tell "no length set" from
    // a length of 0.
    std::optional<long long> length;
    if (!db::textAt(s, Setingan::PanjangNIK).isEmpty())
        length = numbering::leadingValue(db::textAt(s, Setingan::PanjangNIK));
    // Worked example with the prefix "3301": "1234567" keeps its first three characters and
    // becomes "3301123", the same length as before. "12" is shorter than the prefix, keeps nothing
    // and becomes "3301".
    QString box = txt_KTP->text();
    // The region prefix goes to the front, taking the place of the box's last characters.
    if (!box.startsWith(prefix)) box = prefix + box.left(std::max<int>(0, box.size() - prefix.size()));
    // Written back before the search, so the prefixed text stays in the box even when the search
    // fails.
    txt_KTP->setText(box);
    // A register that cannot be read finds nobody, which is no "nobody": nothing is completed.
    nik::SearchResult found;
    // The rowids of the candidate rows written below. They and the database pointer are declared
    // out here because the clean-up after the search needs both.
    std::vector<long long> written;
    db::Database* d = nullptr;
    // Opening, searching and writing the candidates count as one attempt: a failure in any of them
    // ends the look-up here, before the box is completed or Proses can report that nobody was
    // found.
    if (!ui::readOrTell(QString::fromUtf8(nik::kLookUpFailed), QStringLiteral("PERINGATAN"), [&] {
            d = &formfiles::opened(penduduk_, dbfile::Penduduk);
            found = nik::search(*d, box, length);
            written = nik::writeCandidates(*d, found.candidates);
        }))
        return;
    // This search's candidates: the table also holds what look-ups of other programs wrote.
    if (found.candidates.size() >= 2) {
        // The candidates are only shown: the user types the NIK wanted.
        step([&] {
            // The list form is reached by name, and its showFor is called by name and argument
            // types as well. A changed signature there would not stop the build; the call would
            // simply fail at run time.
            ui::Form* list = menutargets::get(QStringLiteral("frm_isipendudukktp"));
            if (!list) return;
            QMetaObject::invokeMethod(list, "showFor", Qt::DirectConnection, Q_ARG(QWidget*, this),
                                      Q_ARG(QString, QStringLiteral("mati")));
        });
        // The candidate rows stay in the table on this road, and Proses does not run.
        return;
    }
    // One candidate or none gets here. Both go on to Proses, which tells the user when no row
    // matches.
    txt_KTP->setText(nik::completed(box, found));
    // The candidate row this search wrote goes again (another program's stay).
    step([&] {
        // Deletes by the rowids just written, one at a time, and not by emptying the table. The
        // table name has to be put into the text because SQL binds values only; the rowid is
        // bound.
        for (long long id : written)
            d->exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?")
                        .arg(db::quotedName(QString::fromUtf8(TemplateMeninggal::Table))),
                    {id});
    });
    // The look-up goes by the completed NIK only while txt_Induk is empty or has the value 0. On
    // the way through ktpKeyPress the box has already been cleared.
    Proses();
}

void Frm_pindah::CAri_Click() {
    step([&] {
        ui::Form* picker = menutargets::get(QStringLiteral("Frm_cari"));
        if (!picker) return;
        // The label is looked up by its object name. If it were renamed, the picker would still
        // open, but without being told which hand-over to use.
        if (auto* l = picker->findChild<QLabel*>(QStringLiteral("l_index"))) l->setText(QStringLiteral("Pindah"));
        picker->show();
    });
    txt_KTP->setFocus();
}

// ---------------------------------------------------------------------------------------------
// Look-up

void Frm_pindah::Proses() {
    // The settings and lists read while one resident is looked up and shown are one state of
    // setting.mdb: its change stamp is asked once, not at every read.
    std::optional<db::RowCache::Hold> oneState;
    // Called for its effect, not its result: setting_ is handed to hold() on the next line and has
    // to be opened by then.
    setting();
    // oneState lives until Proses returns, so the hold also covers the reads in
    // applyEntryDefaults, showResident and nKK. Declaring it in a narrower scope would end it too
    // early.
    settingRows_.hold(setting_, oneState);
    const auto s = setingRow();
    const QString prefix = db::textAt(s, Setingan::AwalanNIK);
    // 1. Nothing to look for.
    if (txt_Induk->text().isEmpty() && txt_KTP->text().size() <= prefix.size()) {
        // A NIK box holding just the region prefix counts as empty here, the same measure
        // ktpKeyPress uses.
        ui::msgBox(QStringLiteral("Maaf, Pokok pencarian data belum diisikan"),
                   ui::Critical | ui::OKOnly, QStringLiteral("PERINGATAN !"));
        return;
    }
    // 2., 3. The padded number and the entry defaults.
    RubahNomor();
    // Has to come before the resident is shown, since showResident writes over the same lists. The
    // other way round, defaults would replace the resident's own data.
    applyEntryDefaults();
    // 4. The first row of the register number, or of the NIK when the number is 0 (a number of
    // value 0 never names a resident).
    const QString induk = txt_Induk->text();
    // When both boxes are filled, the number decides: "000123" has the value 123 and is searched
    // as the padded text "000123". An empty box or "000000" has the value 0, and the NIK is used.
    const bool byNumber = numbering::leadingValue(induk) != 0;
    std::vector<QVariant> row;
    // -1 means no row was found; the test after the step relies on it.
    long long rowId = -1;
    step([&] {
        if (!penduduk()) return;
        const auto found = penduduk_->first(QString::fromUtf8(P::Table),
                                            byNumber ? db::Criteria::eq(P::NoInduk, induk)
                                                     : db::Criteria::eq(P::KTP, txt_KTP->text()));
        if (!found) return;
        rowId = found->first;
        row = found->second.values();
    });
    if (rowId >= 0) {
        // 5. The resident is shown and marked.
        showResident(row);
        // The mark is taken from the row as read, not from the boxes, so editing the boxes later
        // does not change which resident is marked or which numbers it held.
        foundRowId_ = rowId;
        foundInduk_ = db::textAt(row, P::NoInduk);
        foundKtp_ = db::textAt(row, P::KTP);
        // Kept as a QVariant so that a missing position stays distinct from position 0. The size
        // test covers a row with fewer fields than expected.
        foundPosisi_ = P::PosisiDalamKK < int(row.size()) ? row[P::PosisiDalamKK] : QVariant();
    } else {
        // 6. Nothing is cleared.
        ui::msgBox(QStringLiteral("Data tidak kami temukan"), ui::OKOnly);
    }
    // 7. A NIK found nowhere leaves the number box to the user.
    if (!txt_KTP->text().isEmpty() && numbering::leadingValue(txt_Induk->text()) == 0) {
        // Padding an empty box can leave nothing but zeros in it. They are removed so that the
        // user can type a number straight away.
        txt_Induk->clear();
        txt_Induk->setFocus();
    }
    // 8. - 10.
    if (txt_folder->text().isEmpty()) txt_folder->setText(db::textAt(s, Setingan::FolderPhoto));
    // Reads the folder and file boxes, so it has to follow both showResident and the folder
    // fallback above.
    loadPictures();
    // Needs the card number that showResident put into txt_nokk.
    nKK();
}

void Frm_pindah::applyEntryDefaults() {
    if (!setting()) return;
    std::vector<QVariant> row;
    step([&] {
        // Just the first row of the table is asked for, through the same kept settings rows that
        // Proses holds in one state.
        const auto rows = settingRows_.rows(setting_, layouts::setPenduduk(), 1);
        if (!rows.empty()) row = rows.front();
    });
    using namespace SetPenduduk;
    entrydefaults::apply(row,
                         {{txt_agama, Agama}, {txt_suku, Suku}, {txt_tempatlhr, TempatLahir},
                          {txt_warga, Warga}, {txt_dukuh, Dukuh}, {txt_status, Status},
                          {txt_pendidikan, Pendidikan}, {txt_kelamin, Kelamin},
                          {txt_pekerjaan, Pekerjaan}, {txt_darah, Darah}, {txt_posisi, Posisi},
                          {txt_tmptinggal, TempatTinggal}},
                         entrydefaults::Outside::Keeps);
}

// Every box receives its field (a box that shows it already is left as it is); a list shows the
// stored text with no entry chosen.
void Frm_pindah::showResident(const std::vector<QVariant>& row) {
    const auto put = [&](QLineEdit* e, int f) { ui::setText(e, db::textAt(row, f)); };
    const auto edit = [](QComboBox* c, const QString& text) {
        // An equal text is skipped so that the box raises no needless change signals.
        if (c->currentText() != text) c->setEditText(text);
    };
    const auto putC = [&](QComboBox* c, int f) {
        // The index goes first: on an editable list, setting it to -1 also empties the text, so
        // doing it after edit() would wipe the stored value just shown.
        if (c->currentIndex() != -1) c->setCurrentIndex(-1);
        edit(c, db::textAt(row, f));
    };
    put(txt_Induk, P::NoInduk);
    put(txt_KTP, P::KTP);
    put(txt_nokk, P::NoKK);
    putC(txt_urutkk, P::UrutKK);
    put(TXT_NAMA, P::Nama);
    putC(txt_gelardpn, P::GelarDepan);
    putC(txt_gelarblk, P::GelarBelakang);
    putC(txt_tempatlhr, P::TempatLahir);
    {
        const QVariant born = P::TanggalLahir < int(row.size()) ? row[P::TanggalLahir] : QVariant();
        // A real date is used directly, anything else is read from its text. A text that is no
        // date is shown as stored instead of leaving the box blank. In this format "mm" is the
        // month, so 7 May 1980 shows as "07-05-1980".
        const QDate d = born.typeId() == QMetaType::QDate ? born.toDate() : text::readDate(db::asText(born));
        ui::setText(txt_tgllhr, d.isValid() ? text::format(d, QStringLiteral("dd-mm-yyyy")) : db::asText(born));
    }
    // The sex: the list entry whose code is the stored one (the last of several).
    step([&] {
        if (!setting()) return;
        for (const auto& k : settingRows_.rows(setting_, layouts::lookupList(lookup::JenisKelamin::Table))) {
            if (db::textAt(k, lookup::JenisKelamin::Kode) != db::textAt(row, P::JenisKelamin)) continue;
            // The list row's Nomor is used directly as the index in txt_kelamin, so it counts from
            // 0.
            const int pos = int(db::asInteger(k.size() > size_t(lookup::JenisKelamin::Nomor) ? k[lookup::JenisKelamin::Nomor]
                                                                                           : QVariant()));
            // With two entries in the list only 0 and 1 are accepted; any other Nomor leaves the
            // selection alone.
            if (pos >= 0 && pos < txt_kelamin->count()) ui::setListIndex(txt_kelamin, pos);
        }
    });
    putC(txt_darah, P::GolDarah);
    put(txt_noakte, P::NoAkteKelahiran);
    putC(txt_agama, P::Agama);
    putC(txt_status, P::Status);
    put(txt_nostatus, P::NoStatus);
    put(TXT_ALAMAT, P::Alamat);
    put(txt_rt, P::RT);
    put(txt_rw, P::RW);
    putC(txt_dukuh, P::Dukuh);
    put(txt_desa, P::Desa);
    put(txt_kecamatan, P::Kecamatan);
    put(txt_kabupaten, P::Kabupaten);
    put(txt_propinsi, P::Propinsi);
    put(txt_kodepos, P::KodePOS);
    putC(txt_pendidikan, P::Pendidikan);
    put(txt_tempatdidik, P::SekolahTerakhir);
    putC(txt_pekerjaan, P::Pekerjaan);
    put(txt_tempatkerja, P::TempatKerja);
    putC(txt_warga, P::Kewargaan);
    putC(txt_suku, P::Suku);
    put(txt_nosbkri, P::NoSBKRI);
    put(txt_skgantinama, P::SKGantiNama);
    put(txt_namalama, P::NamaLama);
    put(txt_skppt, P::NoSKPPT);
    put(txt_NIOasing, P::NoIndukAsing);
    put(txt_kelainan, P::KelainanKhusus);
    putC(txt_tmptinggal, P::StatusTinggal);
    put(txt_tempatskrg, P::TinggalSekarang);
    put(txt_namabpk, P::NamaBapak);
    put(txt_indukbpk, P::NoIndukBapak);
    put(txt_ktpbpk, P::NoKTPBapak);
    put(txt_alamatbpk, P::AlamatBapak);
    put(txt_namaibu, P::NamaIbu);
    put(txt_ktpibu, P::NIKIbu);
    put(txt_indukibu, P::NoIndukIbu);
    put(txt_alamatibu, P::AlamatIbu);
    {
        const QVariant pos = P::PosisiDalamKK < int(row.size()) ? row[P::PosisiDalamKK] : QVariant();
        // The stored position is itself the list index: 0 picks the first entry. NULL, a negative
        // number or one past the end shows no entry.
        const int place = pos.isNull() ? -1 : int(db::asInteger(pos));
        ui::setListIndex(txt_posisi, place >= 0 && place < txt_posisi->count() ? place : -1);
    }
    put(txt_folder, P::FolderPhotoDanTTD);
    // The name and its kind have separate boxes. The kind goes through edit() alone, without
    // resetting the list's index first.
    const auto [file, exe] = splitName(db::textAt(row, P::FilePhoto));
    ui::setText(txt_file, file);
    edit(txt_exe, exe);
    const auto [ttd, ettd] = splitName(db::textAt(row, P::FileTTD));
    ui::setText(txt_ttd, ttd);
    edit(txt_ettd, ettd);
}

void Frm_pindah::loadPictures() {
    // Both pictures are cleared before anything is loaded, so a resident without a photo or
    // signature does not appear with those of the one shown before.
    Image1->clearPicture();
    Image2->clearPicture();
    const QString folder = txt_folder->text();
    const auto load = [&](ui::PictureBox* box, const QString& name, const QString& kind) {
        if (name.isEmpty()) return;
        // "budi" with the kind "jpg" becomes "budi.jpg"; with an empty kind the name is used
        // alone, without a trailing dot.
        const QString path = common::photoPath(folder, kind.isEmpty() ? name : name + QLatin1Char('.') + kind, {});
        if (!path.isEmpty()) box->load(path);
    };
    load(Image1, txt_file->text(), txt_exe->currentText());
    load(Image2, txt_ttd->text(), txt_ettd->currentText());
}

// Finds the head by comparing each member's position on the card with the position code the
// settings name for a head. Without that setting, the head's NIK and name are left as they stand.
void Frm_pindah::nKK() {
    const QString kepala = seting(Setingan::PosisiKepalaKeluarga).trimmed();
    if (kepala.isEmpty()) return;
    const long long code = numbering::leadingValue(kepala);
    step([&] {
        db::Database* d = penduduk();
        if (!d) return;
        // The members of the card in stored order (the card compared exactly), their NIK, name
        // and place alone.
        const auto column = [](int f) { return db::quotedName(layouts::penduduk().fields[size_t(f)].name); };
        // A row that passes the plain test also passes the NOCASE one, so the plain test decides;
        // the other can let SQLite use an index kept with NOCASE. One argument fills %5 wherever
        // it appears, but each ? needs its own value, hence the card number twice.
        const auto members = d->query(QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %5 = ? COLLATE NOCASE AND %5 = ? "
                                                     "ORDER BY rowid")
                                          .arg(column(P::KTP), column(P::Nama), column(P::PosisiDalamKK),
                                               db::quotedName(QString::fromUtf8(P::Table)), column(P::NoKK)),
                                      {txt_nokk->text(), txt_nokk->text()});
        for (const auto& r : members) {
            // NULL is ruled out before the conversion, so a member without a position cannot pass
            // for one with code 0.
            if (r[2].isNull() || db::asInteger(r[2]) != code) continue;
            // The loop does not stop at the first match: if the rows 12 and 40 both carry the
            // head's code, the one from row 40 is shown.
            NIK_KK->setText(db::asText(r[0]));
            txt_NamaKK->setText(db::asText(r[1]));
        }
    });
}

// ---------------------------------------------------------------------------------------------
// Followers

void Frm_pindah::Command1_Click() {
    step([&] {
        ui::Form* picker = menutargets::get(QStringLiteral("Frm_cari"));
        if (!picker) return;
        // Uses the same picker as CAri_Click, told apart by this label alone. It is written at
        // each opening because the picker may still hold the other mode.
        if (auto* l = picker->findChild<QLabel*>(QStringLiteral("l_index"))) l->setText(QStringLiteral("Pengikut"));
        picker->show();
    });
}

// Followers come only through here: a member of the leaving resident's family card, not the
// leaving resident, listed once.
void Frm_pindah::prosesIkut() {
    // Comes before all else, because a damaged register must not be written to.
    if (!registerSound()) return;
    db::Database* d = penduduk();
    if (!d) return;
    const QString induk = l_idikut->text();
    std::vector<QVariant> row;
    step([&] {
        const auto rows = d->select(QString::fromUtf8(P::Table), db::Criteria::eq(P::NoInduk, induk), {}, 1);
        if (!rows.empty()) row = rows.front().values();
    });
    // A number that matches no resident ends here without a message.
    if (row.empty()) return;
    // The card and, below, the register number are compared with the boxes as they stand on the
    // form, so the resident has to be looked up before followers are picked.
    if (db::textAt(row, P::NoKK) != txt_nokk->text()) {
        ui::msgBox(QStringLiteral("Maaf, data yang anda pilih tidak terdapat dalam KK ") + txt_nokk->text(),
                   ui::Critical | ui::OKOnly, kKesalahan);
        return;
    }
    if (db::textAt(row, P::NoInduk) == txt_Induk->text()) {
        ui::msgBox(QStringLiteral("Maaf, ini orang yang minta pindah"), ui::Critical | ui::OKOnly, kKesalahan);
        return;
    }
    // Reading the list and adding to it share one handler, so a database failure in either is
    // shown to the user with its reason.
    try {
        // Listed once in this departure's list (a departure open in another program has its own).
        bool listed = false;
        for (const auto& f : followers_.values(penduduk_))
            if (db::textAt(f, P::NoInduk) == induk) listed = true;
        if (listed) {
            ui::msgBox(QStringLiteral("Maaf, ") + db::textAt(row, P::Nama) +
                           QStringLiteral(" sudah terdaftar sebagai pengikut"),
                       ui::Critical | ui::OKOnly, kKesalahan);
            return;
        }
        std::vector<QVariant> r(P::FieldCount);
        // Copies the fields up to and including FilePhoto. A shorter row leaves the rest NULL
        // instead of reading past its end.
        for (int i = 0; i <= P::FilePhoto && i < int(row.size()); ++i) r[i] = row[i];
        // The clock is read once, so date and time belong to the same moment even around midnight.
        // They are set after the copy and describe this listing, not the resident's own entry.
        const QDateTime now = sys::now();
        r[P::TglMasukDs] = now.date();
        r[P::JamMasuk] = now;
        Menu_Utama* m = menu();
        // The clerk comes from the main menu's panel; without a main menu the field is an empty
        // text.
        r[P::Pencatat] = m ? m->panel(3) : QString();
        r[P::FileTTD] = db::textAt(row, P::FileTTD);
        followers_.add(*d, r);
    } catch (const db::Error& e) {
        ui::msgBox(db::failureText(QStringLiteral("Maaf, pengikut tidak dapat didaftar:\r\n"), e),
                   ui::Critical | ui::OKOnly, kKesalahan);
    }
    // Also runs after a failed add, so the grid shows what the table really holds. The refusals
    // above return earlier, as they change nothing.
    refreshFollowers();
}

void Frm_pindah::refreshFollowers() {
    if (!penduduk()) return;
    // The order here is the order of the grid's columns. Each value is picked by its field number,
    // so a column can be moved or given another caption without touching the stored rows.
    static const std::pair<int, const char*> columns[] = {
        {P::UrutKK, "Urut KK"}, {P::NoInduk, "NO Induk"}, {P::KTP, "NO KTP"},
        {P::GelarDepan, "Gelar Depan"}, {P::Nama, "NAMA"}, {P::GelarBelakang, "Gelar belakang"},
        {P::TempatLahir, "Tempat Lahir"}, {P::TanggalLahir, "Tanggal Lahir"},
        {P::NoAkteKelahiran, "No. Akte Kelahiran"}, {P::JenisKelamin, "Kelamin"},
        {P::GolDarah, "Gol.Darah"}, {P::Agama, "Agama"}, {P::Status, "Status"},
        {P::NoStatus, "No.Surat Status"}, {P::Alamat, "Alamat"}, {P::RT, "RT"}, {P::RW, "RW"},
        {P::Dukuh, "Dukuh"}, {P::Desa, "Desa"}, {P::Kecamatan, "Kecamatan"},
        {P::Propinsi, "Propinsi"}, {P::KodePOS, "Kode POS"}, {P::Pendidikan, "Pendidikan"},
        {P::SekolahTerakhir, "Tempat Didik"}, {P::Pekerjaan, "Pekerjaan"},
        {P::TempatKerja, "Tempat Kerja"}, {P::Suku, "Suku"}, {P::Kewargaan, "Kewarganegaraan"},
        {P::NoSBKRI, "No. SBKRI"}, {P::SKGantiNama, "SK Ganti Nama"}, {P::NamaLama, "NAMA LAMA"},
        {P::NoSKPPT, "NO SKPPT"}, {P::NoIndukAsing, "No.Induk Org.Asing"},
        {P::KelainanKhusus, "Kelainan Khusus"}, {P::StatusTinggal, "Keberadaan"},
        {P::TinggalSekarang, "Tempat Tinggal"}, {P::NamaBapak, "Nama Ayah"},
        {P::NoIndukBapak, "NIK AYAH"}, {P::NoKTPBapak, "KTP Ayah"}, {P::AlamatBapak, "Alamat Ayah"},
        {P::NamaIbu, "Nama Ibu"}, {P::NIKIbu, "NIK IBU"}, {P::NoIndukIbu, "KTP Ibu"},
        {P::AlamatIbu, "Alamat Ibu"}, {P::PosisiDalamKK, "Posisi di KK"},
        {P::FolderPhotoDanTTD, "Folder Photo"}, {P::FilePhoto, "File Photo"},
    };
    std::vector<ui::GridColumn> cols;
    for (const auto& [field, caption] : columns) cols.push_back({field, QString::fromUtf8(caption)});
    // The followers this form listed, as they stand in the table.
    step([&] {
        std::vector<std::vector<QVariant>> shown;
        shownFollowers_.clear();
        for (const auto& [id, row] : followers_.rows(penduduk_)) {
            // Filled in the same pass as the grid's rows, so both share one index. With the rowids
            // 7 and 9 listed, the second grid row (index 1) stands for rowid 9. Command7_Click
            // depends on this, so sorting or filtering one without the other would delete the
            // wrong follower.
            shownFollowers_.push_back(id);
            shown.push_back(row.values());
        }
        DBGrid1->bindRows(std::move(shown), cols);
    });
}

void Frm_pindah::DBGrid1_Click() {
    // Removal becomes available only after a click in a grid that has rows.
    if (DBGrid1->rowCount() > 0) Command7->setEnabled(true);
    t_al7->clearFocus();
}

void Frm_pindah::Command7_Click() {
    // Switched off again at once, so each removal needs a new click in the grid.
    Command7->setEnabled(false);
    const long long at = DBGrid1->currentRowIndex();
    // Turns the grid row into its rowid. No current row, or an index beyond the list, gives -1,
    // and nothing is removed.
    const long long id = at >= 0 && at < (long long)shownFollowers_.size() ? shownFollowers_[size_t(at)] : -1;
    step([&] {
        db::Database* d = penduduk();
        if (!d || id < 0) return;
        // Takes the person off the followers' list only; the resident's own row in the register is
        // not touched.
        followers_.remove(*d, id);
    });
    // Reads the list again so that grid and rowids match once more before the next removal.
    refreshFollowers();
}
